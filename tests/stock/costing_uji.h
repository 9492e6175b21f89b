#pragma once
// The costing tests' company: the template chart with a second inventory account 01.132 and a
// work-in-progress account 01.133; items A and B on 01.131 (A with a big unit and a barcode),
// C on 01.132 sold by the "BOX" of 12, an inactive item; job J-01 charged to 01.133; user "01"
// and the clock at 5 March 2026, 10:00.
#include <gtest/gtest.h>

#include <QDate>

#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/sql.h"
#include "stock/costing.h"
#include "tests/support/database_uji.h"

namespace selvantar::uji {

inline const QString kBiayaPerlengkapan = QStringLiteral("06.124");
inline const QString kPersediaanA = QStringLiteral("01.131");
inline const QString kPersediaanB = QStringLiteral("01.132");
inline const QString kBarangProses = QStringLiteral("01.133");

class CostingUji : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        d.jalankan(QStringLiteral(
            "INSERT INTO coa (perkiraan, deskripsi, tingkat, grup, grup2, grup3, sak, kode, kode2, tahun)"
            " SELECT '01.132', 'Persediaan Bahan', tingkat, grup, grup2, grup3, sak, kode, kode2, tahun"
            " FROM coa WHERE perkiraan = '01.131';"
            "INSERT INTO coa (perkiraan, deskripsi, tingkat, grup, grup2, grup3, sak, kode, kode2, tahun)"
            " SELECT '01.133', 'Barang Dalam Proses', tingkat, grup, grup2, grup3, sak, kode, kode2, tahun"
            " FROM coa WHERE perkiraan = '01.131';"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, perkiraan_barang, deskripsi_barang, jumlah_akhir,"
            " jumlah_etalase, keluar, hpp, barcode, Status) VALUES"
            " ('A', 'Kertas', 'PCS', 'DUS', 10, '01.131', 'Persediaan Barang Dagang', 10, 3, 1, 1000,"
            "  '8991234567890', 'Aktif'),"
            " ('B', 'Tinta', 'PCS', 'PCS', 1, '01.131', 'Persediaan Barang Dagang', 5, 0, 0, 500, NULL, 'Aktif'),"
            " ('C', 'Map', 'PCS', 'BOX', 12, '01.132', 'Persediaan Bahan', 30, 2, 0, 200, '', 'Aktif'),"
            " ('Z', 'Lama', 'PCS', 'PCS', 1, '01.131', 'Persediaan Barang Dagang', 9, 0, 0, 50, NULL, 'Tidak Aktif');"
            "INSERT INTO job (kode, nama, grup, kdperkiraan, nmperkiraan) VALUES"
            " ('J-01', 'Renovasi Toko', 'SIPIL', '01.133', 'Barang Dalam Proses')"));
    }
    void TearDown() override { jam::setel({}); }

    // Must-show costing: A 2 at 1,000, C 1 BOX at 2,400, B 3 at 500: 5,900.00.
    costing::Costing contoh() const
    {
        costing::Costing c;
        c.nomor = nomor::berikut(d.db(), costing::kPrefix, QStringLiteral("01"), QDate(2026, 3, 5));
        c.nomorJc = nomor::berikut(d.db(), costing::kPrefixJob, QStringLiteral("01"), QDate(2026, 3, 5));
        c.tanggal = QDate(2026, 3, 5);
        c.noRef = QStringLiteral("-");
        c.keterangan = QStringLiteral("Pemakaian kantor");
        c.perkiraan = kBiayaPerlengkapan;
        c.namaPerkiraan = QStringLiteral("Biaya Perlengkapan Kantor");
        c.kodeJob = QStringLiteral("J-01");
        c.waktu = QStringLiteral("10:00:00");
        c.baris = {{QStringLiteral("A"), QStringLiteral("Kertas"), 2, QStringLiteral("PCS"), 1000, 2000, QStringLiteral("8991234567890")},
                   {QStringLiteral("C"), QStringLiteral("Map"), 1, QStringLiteral("BOX"), 2400, 2400, QStringLiteral("-")},
                   {QStringLiteral("B"), QStringLiteral("Tinta"), 3, QStringLiteral("PCS"), 500, 1500, QStringLiteral("-")}};
        return c;
    }

    // Two items whose value leaving is not q × the unit cost shown, and a line of each: D, 10 at
    // 1.3333… (worth 13.33), 3 at "1.33" leave 13.33 − 9.33 = 4.00, not 3.99; E, 24 at 2,858.6748
    // in a LSN of 12, 1 LSN at "34,304.10". Together 34,308.10 where q × price makes 34,308.09.
    QVector<costing::Baris> barisPembulatan() const
    {
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, perkiraan_barang, deskripsi_barang, jumlah_akhir,"
            " jumlah_etalase, hpp, Status) VALUES"
            " ('D', 'Lem', 'PCS', 'PCS', 1, '01.131', 'Persediaan Barang Dagang', 10, 0, 4.0 / 3, 'Aktif'),"
            " ('E', 'Spidol', 'PCS', 'LSN', 12, '01.131', 'Persediaan Barang Dagang', 24, 0, 2858.6748, 'Aktif')"));
        return {{QStringLiteral("D"), QStringLiteral("Lem"), 3, QStringLiteral("PCS"), 1.33, 3.99, {}},
                {QStringLiteral("E"), QStringLiteral("Spidol"), 1, QStringLiteral("LSN"), 34304.10, 34304.10, {}}};
    }

    double angka(const QString& perintah, const QVariantList& nilai = {}) const
    {
        return sql::satuNilai(d.db(), perintah, nilai).value_or(QVariant()).toDouble();
    }

    int penghitung(nomor::Penghitung p) const { return nomor::baca(d.db(), QStringLiteral("01"), p); }

    DatabaseUji d;
};

}  // namespace selvantar::uji
