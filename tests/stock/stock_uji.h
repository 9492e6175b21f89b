#pragma once
// The stock tests' company: a few items in two inventory-account groups (one with an apostrophe
// in its name), one of them inactive, with quantities, counts and mobile counts to reset.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QString>

#include "core/sql.h"
#include "tests/support/database_uji.h"

namespace selvantar::uji {

class BarangOpname : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Columns: kode, nama, group, warehouse, shelf, counts, mobile counts, attributes, status.
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, deskripsi_barang, jumlah_akhir, jumlah_etalase, manual, manual_e,"
            " beda, beda_e, stock_mobile, stock_mobile_e, hpp, keterangan1, keterangan2, keterangan3, Status) VALUES"
            " ('B01', 'Gula', 'KG', 'Persediaan', 5, 2, 1, 1, -4, -1, 4, 3, 100, 'RAK1', 'ATAS', '2027', 'Aktif'),"
            " ('B02', 'Beras', 'KG', 'Persediaan', 10, 0, 0, 0, 0, 0, 12, 0, 200, 'RAK2', 'ATAS', '2027', 'Aktif'),"
            " ('B03', 'Lama', 'PCS', 'Persediaan', 7, 1, 9, 9, 2, 8, 6, 6, 50, 'RAK1', 'BAWAH', '2028', 'Tidak Aktif'),"
            " ('B04', 'Kopi', 'PCS', 'Persediaan O''Neil', 3, 0, 0, 0, 0, 0, 0, 0, 75, 'RAK1', 'BAWAH', '2028',"
            "  'Aktif')"));
    }

    double angka(const QString& kode, const QString& kolom) const
    {
        // The column comes from the test's own fixed names.
        return sql::satuNilai(d.db(), QStringLiteral("SELECT %1 FROM barang WHERE kode = ?").arg(kolom), {kode})
            .value_or(QVariant())
            .toDouble();
    }

    // Every count column of every item, to compare before and after.
    QStringList semuaHitungan() const
    {
        return kolom(d.db(), QStringLiteral("SELECT kode || ':' || manual || '/' || beda || '/' || manual_e || '/' ||"
                                            " beda_e || '/' || stock_mobile || '/' || stock_mobile_e FROM barang"
                                            " ORDER BY kode"));
    }

    // `n` more active items of one group, codes X0001.. named in the same order.
    void tambahBanyak(const QString& grup, int n) const
    {
        sql::jalankan(d.db(),
                      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                     "INSERT INTO barang (kode, nama, deskripsi_barang, jumlah_akhir, jumlah_etalase, "
                                     "stock_mobile, Status) SELECT printf('X%05d', i), printf('Barang %05d', i), ?, "
                                     "i % 7, i % 3, i % 5, 'Aktif' FROM n"),
                      {n, grup});
    }

    DatabaseUji d;
};

}  // namespace selvantar::uji
