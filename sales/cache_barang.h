#pragma once
// The items as the sales window read them when it opened: one query, then lookups by code and by
// barcode without going back to the file. Items created, changed or deactivated meanwhile are
// seen when the window is opened again; the stock checks read `barang` afresh instead.
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "masterdata/barang.h"

namespace selvantar {

class CacheBarang {
public:
    CacheBarang() = default;
    static CacheBarang baca(const QSqlDatabase& db);

    // The item of that code or barcode (letter case ignored), or null.
    const barang::Barang* kode(const QString& kode) const;
    const barang::Barang* barcode(const QString& barcode) const;

    int jumlah() const { return int(barang_.size()); }

private:
    QVector<barang::Barang> barang_;
    QHash<QString, int> kode_;
    QHash<QString, int> barcode_;
};

}  // namespace selvantar
