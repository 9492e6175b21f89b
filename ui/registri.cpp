#include "ui/registri.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "core/hak.h"
#include "core/sesi.h"
#include "ui/pesan.h"

namespace selvantar::ui {
namespace {
QHash<QString, PembuatJendela>& daftar()
{
    static QHash<QString, PembuatJendela> semua;
    return semua;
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
    if (it == daftar().constEnd() || !bolehBuka(nama, konteks))
        return nullptr;
    QWidget* w = (*it)(konteks);
    if (w)
        w->setObjectName(nama);
    return w;
}

bool bolehBuka(const QString& nama, const KonteksJendela& konteks)
{
    const Sesi* sesi = konteks.sesi;
    if (!sesi || !sesi->hakBerlaku || hak::jendelaDitolak(sesi->hak, nama, konteks.nilai) == 0)
        return true;
    pesan(konteks.induk, hak::pesanTanpaHak());
    return false;
}

void segarkanBilaDaftar(QWidget* jendela)
{
    if (auto* daftar = dynamic_cast<DaftarSegar*>(jendela))
        daftar->segarkanDaftar();
}

void segarkanDaftarTerbuka(const QString& nama)
{
    // Gathered first: a list that re-reads may open or close widgets of its own.
    QList<QPointer<QWidget>> daftar;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == nama && dynamic_cast<DaftarSegar*>(w))
            daftar << w;
    for (const QPointer<QWidget>& w : daftar)
        if (w)
            segarkanBilaDaftar(w);
}

}  // namespace selvantar::ui
