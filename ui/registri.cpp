#include "ui/registri.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace selvantar::ui {
namespace {
QHash<QString, PembuatJendela>& daftar()
{
    static QHash<QString, PembuatJendela> semua;
    return semua;
}

struct Pembuka {
    QPointer<QObject> pemilik;
    PembukaJendela buka;
};

Pembuka& pembuka()
{
    static Pembuka p;
    return p;
}
}  // namespace

void daftarJendela(const QString& nama, PembuatJendela pembuat) { daftar().insert(nama, std::move(pembuat)); }

bool adaJendela(const QString& nama) { return daftar().contains(nama); }

QStringList namaJendela()
{
    QStringList hasil = daftar().keys();
    hasil.sort();
    return hasil;
}

QWidget* buatJendela(const QString& nama, const KonteksJendela& konteks)
{
    const auto it = daftar().constFind(nama);
    if (it == daftar().constEnd())
        return nullptr;
    QWidget* w = (*it)(konteks);
    if (w)
        w->setObjectName(nama);
    return w;
}

}  // namespace selvantar::ui

namespace selvantar::ui {

void setPembukaJendela(QObject* pemilik, PembukaJendela buka) { pembuka() = {pemilik, std::move(buka)}; }

QWidget* bukaJendela(const QString& nama, const KonteksJendela& konteks, const Atur& atur)
{
    const Pembuka& p = pembuka();
    if (p.pemilik && p.buka)
        return p.buka(nama, atur);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == nama && w->isVisible()) {
            if (atur)
                atur(w);
            w->raise();
            w->activateWindow();
            return w;
        }
    }
    QWidget* w = buatJendela(nama, konteks);
    if (!w)
        return nullptr;
    // A window of its own, owned by the opener when there is one.
    if (!w->isWindow())
        w->setWindowFlag(Qt::Window, true);
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (atur)
        atur(w);
    w->show();
    return w;
}

}  // namespace selvantar::ui
