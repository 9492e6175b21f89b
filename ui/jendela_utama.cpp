/*
 * Maps a window's widget to its main-window interface through one function-local table shared by
 * registering, removing and lookup; the table owns neither pointer, so an entry must go before its
 * objects do.
 */
#include "ui/jendela_utama.h"

#include <QHash>
#include <QWidget>

#include "core/sesi.h"

namespace selvantar::ui {
namespace {

QHash<const QWidget*, JendelaUtama*>& terdaftar()
{
    static QHash<const QWidget*, JendelaUtama*> semua;
    return semua;
}

}  // namespace

void JendelaUtama::aturDaftarPembelian(QWidget* daftar, const Sesi& sesi)
{
    // The right only switches the button on; without it the button keeps the state the list gave
    // it.
    if (sesi.CEditHpp)
        if (auto* cek = daftar->findChild<QWidget*>(QStringLiteral("cmd_cek")))
            cek->setEnabled(true);
    if (auto* etalase = daftar->findChild<QWidget*>(QStringLiteral("cmdEtalase"))) {
        const bool tampil = sesi.kasir && sesi.CEtalase;
        etalase->setVisible(tampil);
        if (tampil)
            etalase->setEnabled(false);
    }
}

void daftarkanJendelaUtama(QWidget* jendela, JendelaUtama* utama) { terdaftar().insert(jendela, utama); }

void lepasJendelaUtama(QWidget* jendela) { terdaftar().remove(jendela); }

JendelaUtama* jendelaUtama(const QWidget* jendela) { return jendela ? terdaftar().value(jendela) : nullptr; }

}  // namespace selvantar::ui
