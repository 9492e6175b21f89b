/*
 * Turns an ordinary window into a step of the setup wizard and winds the wizard up at its end. A
 * static table describes the steps; opening one applies the table's changes to the window through
 * jadikanLangkah, then ties the window's completion signal and the re-enabling of its buttons to
 * the wizard. Windows and controls are found by name or caption, so renaming one must be matched
 * in the table. The session's setup flag decides whether closing the supplier list ends the wizard
 * or does nothing.
 */
#include "ui/langkah_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>

#include "core/sesi.h"
#include "core/setup_awal.h"
#include "ui/pembuka.h"

namespace selvantar::langkah_setup {
namespace {

QStringList daftar(std::initializer_list<const char*> nama)
{
    QStringList hasil;
    for (const char* n : nama)
        hasil << QString::fromUtf8(n);
    return hasil;
}

// Controls of the window itself, not of another window it owns (an entry window, a picker).
template <typename T>
QList<T*> kendaliSendiri(QWidget* jendela)
{
    QList<T*> hasil;
    // findChildren also goes down into windows owned by this one; their controls answer window()
    // with that other window and drop out.
    for (T* k : jendela->findChildren<T*>())
        if (k->window() == jendela->window())
            hasil << k;
    return hasil;
}

QString tanpaPintasan(const QString& teks) { return QString(teks).remove(QLatin1Char('&')).trimmed(); }

const QStringList& jendelaLangkahLain()
{
    static const QStringList nama = daftar({"perusahaan", "Dbarang", "Dsales", "Dpelanggan"});
    return nama;
}

}  // namespace

const QVector<Langkah>& semua()
{
    static const QVector<Langkah> langkah = {
        {QStringLiteral("perusahaan"), QStringLiteral("mengisi data perusahaan"), QStringLiteral("Command1"),
         QStringLiteral("Label11"), QStringLiteral("perusahaan"), daftar({"Command4"}), daftar({"Keluar"}),
         daftar({"txtkode"})},
        {QStringLiteral("barang"), QStringLiteral("mengisi data barang"), QStringLiteral("Command2"),
         QStringLiteral("Label12"), QStringLiteral("Dbarang"), daftar({"Command5"}),
         daftar({"Mulai Cari", "Cek HPP", "Refresh", "Edit Etalase", "(H)apus", "(E)dit", "(K)artu", "Keluar"}), {}},
        {QStringLiteral("salesman"), QStringLiteral("mengisi data salesman"), QStringLiteral("Command3"),
         QStringLiteral("Label13"), QStringLiteral("Dsales"), daftar({"Command5", "Command3"}),
         daftar({"Hapus", "Keluar"}), {}},
        {QStringLiteral("pelanggan"), QStringLiteral("mengisi data pelanggan"), QStringLiteral("Command4"),
         QStringLiteral("Label15"), QStringLiteral("Dpelanggan"), daftar({"Command5"}),
         daftar({"Mulai cari", "Refresh", "Hapus", "Edit", " Pelanggan Tidak Aktif"}), {}},
        {QStringLiteral("pemasok"), QStringLiteral("mengisi data pemasok"), QStringLiteral("Command6"),
         QStringLiteral("Label14"), QStringLiteral("DPemasok"), daftar({"Command6"}),
         daftar({"Mulai cari", "Refresh", "Hapus", "Edit"}), {}},
    };
    return langkah;
}

const Langkah* cari(const QString& nama)
{
    // The result points into the static table, so it stays valid and must not be freed.
    for (const Langkah& l : semua())
        if (l.nama == nama)
            return &l;
    return nullptr;
}

QList<QAbstractButton*> jadikanLangkah(QWidget* jendela, const Langkah& langkah)
{
    // A window with a guided mode of its own switches to it first; the same window opened any
    // other way stays the normal list.
    if (jendela->metaObject()->indexOfMethod("modeSetup()") >= 0)
        QMetaObject::invokeMethod(jendela, "modeSetup", Qt::DirectConnection);
    for (QWidget* w : kendaliSendiri<QWidget>(jendela))
        if (langkah.tampilkan.contains(w->objectName()))
            w->setVisible(true);
    // Both sides are trimmed before comparing: the table's " Pelanggan Tidak Aktif" starts with a
    // blank, and a caption "&Keluar" becomes "Keluar".
    QStringList matikan;
    for (const QString& teks : langkah.matikan)
        matikan << teks.trimmed();
    QList<QAbstractButton*> dimatikan;
    for (QAbstractButton* b : kendaliSendiri<QAbstractButton>(jendela))
        if (b->isEnabled() && matikan.contains(tanpaPintasan(b->text()), Qt::CaseInsensitive)) {
            // Only buttons that were enabled are listed, so the later re-enabling does not wake
            // one the window had switched off itself.
            b->setEnabled(false);
            dimatikan << b;
        }
    for (QLineEdit* e : kendaliSendiri<QLineEdit>(jendela))
        if (langkah.bukaKunci.contains(e->objectName()))
            e->setReadOnly(false);
    return dimatikan;
}

QWidget* buka(QWidget* dari, const Langkah& langkah, QObject* penerima, const char* slot)
{
    // The lambda holds references to this call's arguments, so it must run before bukaDari
    // returns.
    return bukaDari(dari, langkah.jendela, [&](QWidget* w) {
        for (QAbstractButton* b : jadikanLangkah(w, langkah))
            QObject::connect(dari, &QObject::destroyed, b, [b] { b->setEnabled(true); });
        // A step window may be open already and pass here again; the unique connection keeps the
        // slot from being called twice.
        if (penerima && slot && w->metaObject()->indexOfSignal("langkahSetupSelesai()") >= 0)
            QObject::connect(w, SIGNAL(langkahSetupSelesai()), penerima, slot, Qt::UniqueConnection);
    });
}

bool tutupDaftarPemasok(QWidget* daftar, const QSqlDatabase& db, Sesi& sesi)
{
    if (!sesi.setup)
        return true;
    if (!setup_awal::selesai(db, QStringLiteral("pemasok"))) {
        setup_awal::akhiriWizard(db, sesi);
        return false;
    }
    // Cleared before the other windows close, so their closing finds the wizard over.
    sesi.setup = false;
    setup_awal::tandaiSelesai(db, QStringLiteral("setup"));

    // Gathered first and closed afterwards, since closing one window may delete another; the
    // guarded pointer is then null and skipped.
    QList<QPointer<QWidget>> tutup;
    for (QWidget* w : QApplication::allWidgets())
        if (w != daftar && jendelaLangkahLain().contains(w->objectName()) &&
            (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())))
            tutup << w;
    for (const QPointer<QWidget>& w : tutup)
        if (w)
            w->close();

    bukaDari(daftar, QStringLiteral("SETUP2"));
    return true;
}

}  // namespace selvantar::langkah_setup
