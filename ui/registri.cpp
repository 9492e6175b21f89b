#include "ui/registri.h"

#include <QHash>
#include <QWidget>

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
    if (it == daftar().constEnd())
        return nullptr;
    QWidget* w = (*it)(konteks);
    if (w)
        w->setObjectName(nama);
    return w;
}

}  // namespace selvantar::ui
