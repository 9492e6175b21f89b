/*
 * Loads the item table into memory once and answers lookups by code or barcode from there. baca
 * puts the rows in a vector and fills two hashes from lower-case keys to positions in it; the
 * lookups lower the asked text the same way and return a pointer into the vector. Such a pointer
 * must not outlive the CacheBarang it came from.
 */
#include "sales/cache_barang.h"

#include <QSqlQuery>

#include "core/sql.h"

namespace selvantar {

CacheBarang CacheBarang::baca(const QSqlDatabase& db)
{
    CacheBarang c;
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT kode, nama, hpp, harga_jual, harga_beli, nunit, bunit, konversi, status, barcode, "
                           "jumlah_akhir, harga_jual1, harga_jual2, harga_jualBig, harga_jualBig2, harga_jualBig3 "
                           "FROM barang"));
    while (sql::lanjut(q)) {
        barang::Barang b;
        b.kode = q.value(0).toString();
        b.nama = q.value(1).toString();
        b.hpp = q.value(2).toDouble();
        b.hargaJual = q.value(3).toDouble();
        b.hargaBeli = q.value(4).toDouble();
        b.nunit = q.value(5).toString();
        b.bunit = q.value(6).toString();
        b.konversi = q.value(7).toDouble();
        b.status = q.value(8).toString();
        b.jumlahAkhir = q.value(10).toDouble();
        b.hargaJual1 = q.value(11).toDouble();
        b.hargaJual2 = q.value(12).toDouble();
        b.hargaJualBig = q.value(13).toDouble();
        b.hargaJualBig2 = q.value(14).toDouble();
        b.hargaJualBig3 = q.value(15).toDouble();
        // Taken before the append, so it is the position this item is about to get.
        const int i = int(c.barang_.size());
        // The first row of a key wins, as a search from the first row finds it.
        if (!c.kode_.contains(b.kode.toLower()))
            c.kode_.insert(b.kode.toLower(), i);
        // Items without a barcode stay out of this hash, or the first of them would answer a
        // lookup of empty text. A row with a repeated key is still appended and counted by jumlah,
        // though that key leads to the earlier row.
        const QString bc = q.value(9).toString();
        if (!bc.isEmpty() && !c.barcode_.contains(bc.toLower()))
            c.barcode_.insert(bc.toLower(), i);
        c.barang_.append(std::move(b));
    }
    return c;
}

const barang::Barang* CacheBarang::kode(const QString& kode) const
{
    const auto i = kode_.constFind(kode.toLower());
    return i == kode_.cend() ? nullptr : &barang_.at(*i);
}

const barang::Barang* CacheBarang::barcode(const QString& barcode) const
{
    const auto i = barcode_.constFind(barcode.toLower());
    return i == barcode_.cend() ? nullptr : &barang_.at(*i);
}

}  // namespace selvantar
