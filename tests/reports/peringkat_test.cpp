// The item rankings over the stock log and the slow-moving marks on the real schema: the fold
// rules of each ranking, checked against direct SQL sums, and the marks against a direct query.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/galat.h"
#include "core/sql.h"
#include "reports/laporan_stok.h"
#include "reports/peringkat.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using reports::BarisPeringkat;
using reports::JenisPeringkat;

namespace {

const QDate kMulai(2025, 3, 1), kSampai(2025, 3, 31);

class Peringkat : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.jalankan(QStringLiteral(
            "DELETE FROM barang; DELETE FROM keluar_masuk2;"
            "INSERT INTO barang (kode, nama, jumlah_akhir, jumlah_etalase, keterangan1, stok_min) VALUES "
            "('A', 'Kopi', 5, 2, 'Merah', 3), ('B', 'Teh', 1, 0, 'Biru', 3), ('C', 'Gula', 0, 0, 'Merah', 3), "
            "('D', 'Susu', 4, 1, 'Merah', 3), ('E', 'Air', -5, 5, 'Merah', 0)"));
    }
    // One stock-log row; rows are written in call order.
    void gerak(const QString& kode, const QString& tanggal, const QString& ref, double masuk, double keluar, double harga)
    {
        d.jalankan(QStringLiteral("INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, satuan, masuk, keluar, harga) "
                                  "VALUES ('%1', '%2', '%3', 'nama %1', 'PCS', %4, %5, %6)")
                       .arg(kode, tanggal, ref)
                       .arg(masuk)
                       .arg(keluar)
                       .arg(harga));
    }
    QList<BarisPeringkat> jalankan(JenisPeringkat jenis, const QString& userId = {}, const QString& kolom = {},
                                   const QString& nilai = {}, QStringList* tidakKetemu = nullptr)
    {
        reports::PermintaanPeringkat p;
        p.jenis = jenis;
        p.mulai = kMulai;
        p.sampai = kSampai;
        p.userId = userId;
        p.kolom = kolom;
        p.nilai = nilai;
        reports::HasilPeringkat h = reports::peringkat(d.db(), p);
        if (tidakKetemu)
            *tidakKetemu = h.tidakKetemu;
        return h.baris;
    }
    static QStringList kode(const QList<BarisPeringkat>& baris)
    {
        QStringList k;
        for (const BarisPeringkat& b : baris)
            k << b.kode;
        return k;
    }

    uji::DatabaseUji d;
};

TEST_F(Peringkat, BestBuySemuaUser)
{
    gerak("B", "2025-03-02", "ST03250101", 0, 0, 1000);   // first row counts 1 even with nothing out
    gerak("B", "2025-03-03", "ST03250102", 0, 2, 1000);
    gerak("A", "2025-03-04", "ST03250103", 0, 1, 500);
    gerak("A", "2025-03-05", "KS12345678", 0, 3, 500);    // a cashier code: 10 characters, any prefix
    gerak("A", "2025-03-06", "STX", 0, 4, 500);           // "ST" of another length
    gerak("A", "2025-03-07", "XY0325", 0, 9, 500);        // neither: not counted
    gerak("A", "2025-03-08", "ST03250104", 0, 0, 500);    // a later row without quantity: no count
    gerak("Z", "2025-03-08", "ST03250105", 0, 5, 100);    // no item row: left out
    gerak("D", "2025-04-01", "ST04250101", 0, 5, 100);    // outside the period
    gerak("D", "2025-03-09", "ST03250106", 0, 1, 100);
    gerak("D", "2025-03-10", "ST03250107", 0, 1, 100);
    gerak("D", "2025-03-11", "ST03250108", 0, 1, 100);

    const QList<BarisPeringkat> b = jalankan(JenisPeringkat::BestBuy);
    ASSERT_EQ(kode(b), QStringList({"A", "D", "B"}));  // A and D 3 times: by code; B twice
    EXPECT_DOUBLE_EQ(b[0].total, 3);
    EXPECT_DOUBLE_EQ(b[0].nilai, 500 * 8);
    EXPECT_DOUBLE_EQ(b[2].total, 2);
    EXPECT_EQ(b[0].totals, 5);
    EXPECT_EQ(b[0].etalase, 2);
    EXPECT_EQ(b[0].barcode, 7);

    // `jual` and the row counts equal a grouped query over the same rows.
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral(
        "SELECT k.inv_code, SUM(k.keluar), SUM(k.harga * k.keluar) FROM keluar_masuk2 k JOIN barang b ON b.kode = k.inv_code "
        "WHERE (k.no_ref LIKE 'ST%' OR length(k.no_ref) = 10) AND k.tanggal BETWEEN '2025-03-01' AND '2025-03-31' "
        "GROUP BY k.inv_code ORDER BY k.inv_code"));
    QMap<QString, QPair<double, double>> sql;
    while (q.next())
        sql.insert(q.value(0).toString(), {q.value(1).toDouble(), q.value(2).toDouble()});
    ASSERT_EQ(sql.size(), b.size());
    for (const BarisPeringkat& r : b) {
        EXPECT_DOUBLE_EQ(r.jual, sql[r.kode].first) << r.kode.toStdString();
        EXPECT_DOUBLE_EQ(r.nilai, sql[r.kode].second) << r.kode.toStdString();
    }
}

TEST_F(Peringkat, BestBuySatuUserDanKosong)
{
    EXPECT_TRUE(jalankan(JenisPeringkat::BestBuy).isEmpty());  // nothing counted: nothing shown
    gerak("Z", "2025-03-02", "KS01020001", 0, 1, 100);  // 5th and 6th characters "02"
    gerak("A", "2025-03-02", "ST0325020001", 0, 2, 100);  // user 02 before the last four
    gerak("A", "2025-03-03", "ST0325010001", 0, 2, 100);  // user 01
    const QList<BarisPeringkat> b = jalankan(JenisPeringkat::BestBuyUser, QStringLiteral("02"));
    ASSERT_EQ(kode(b), QStringList({"A", "Z"}));  // the item without a master row stays
    EXPECT_DOUBLE_EQ(b[0].jual, 2);
    EXPECT_FALSE(b[0].totals.has_value());
    EXPECT_EQ(reports::userDariReferensi(QStringLiteral("ST0325020001")), QStringLiteral("02"));
}

TEST_F(Peringkat, NominalDanBarangMasuk)
{
    gerak("A", "2025-03-02", "XX", 0, -1, 300);     // the first row sets the value, whatever its sign
    gerak("A", "2025-03-03", "RJ1", 0, -2, 300);    // later: only quantities out above 0
    gerak("A", "2025-03-04", "ST1", 0, 2, 400);
    gerak("B", "2025-03-05", "PT03250101", 6, 0, 700);
    gerak("B", "2025-03-06", "PT03250102", 0, 0, 700);
    gerak("B", "2025-03-07", "PT03250103", 4, 0, 750);
    gerak("C", "2025-03-08", "PT03250104", 1, 0, 50);
    gerak("D", "2025-03-08", "PT03250105", 1, 0, 60);

    const QList<BarisPeringkat> n = jalankan(JenisPeringkat::Nominal);
    ASSERT_EQ(kode(n).first(), QStringLiteral("A"));  // the others sold nothing
    const auto a = std::find_if(n.cbegin(), n.cend(), [](const BarisPeringkat& r) { return r.kode == QLatin1String("A"); });
    ASSERT_NE(a, n.cend());
    EXPECT_DOUBLE_EQ(a->jual, -1);  // every row's quantity out
    EXPECT_DOUBLE_EQ(a->total, -300 + 800);

    const QList<BarisPeringkat> m = jalankan(JenisPeringkat::BarangMasuk);
    ASSERT_EQ(kode(m), QStringList({"B", "C", "D"}));
    EXPECT_DOUBLE_EQ(m[0].total, 2);
    EXPECT_DOUBLE_EQ(m[0].beli, 10);
    EXPECT_DOUBLE_EQ(m[0].nilai, 6 * 700 + 4 * 750);
}

TEST_F(Peringkat, AtributDanKuantitas)
{
    gerak("A", "2025-03-02", "ST1", 0, 1, 100);
    gerak("B", "2025-03-02", "ST2", 0, 1, 100);
    gerak("B", "2025-03-03", "ST3", 0, 1, 100);
    gerak("Z", "2025-03-03", "ST4", 0, 1, 100);
    gerak("D", "2025-03-04", "RJ1", 3, 9, 100);  // any movement counts for the quantity ranking
    gerak("A", "2025-03-05", "PT1", 4, 0, 100);

    QStringList tidakKetemu;
    const QList<BarisPeringkat> a =
        jalankan(JenisPeringkat::Atribut, {}, QStringLiteral("keterangan1"), QStringLiteral(" Biru "), &tidakKetemu);
    EXPECT_EQ(kode(a), QStringList{"B"});  // the chosen value trimmed
    EXPECT_EQ(tidakKetemu, QStringList{"Z"});
    EXPECT_EQ(a[0].sisa, 1);

    const QList<BarisPeringkat> k = jalankan(JenisPeringkat::Kuantitas, {}, QStringLiteral("keterangan1"), QStringLiteral("Merah"));
    ASSERT_EQ(kode(k), QStringList({"D", "A"}));
    EXPECT_DOUBLE_EQ(k[0].jual, 9);
    EXPECT_DOUBLE_EQ(k[1].beli, 4);

    EXPECT_THROW(jalankan(JenisPeringkat::Kuantitas, {}, QStringLiteral("nama"), QStringLiteral("x")), GalatData);
    EXPECT_EQ(reports::kolomAtribut(QStringLiteral("k2")), QStringLiteral("keterangan2"));
    EXPECT_EQ(reports::kolomAtribut(QStringLiteral("x")), QStringLiteral("keterangan3"));
}

TEST_F(Peringkat, StokPerAtribut)
{
    d.jalankan(QStringLiteral("UPDATE barang SET Status = 'Tidak' WHERE kode = 'D'"));
    const auto kodeDari = [&](const reports::PerintahLaporan& p) {
        QStringList k;
        QSqlQuery q = sql::jalankan(d.db(), p.perintah, p.nilai);
        while (q.next())
            k << q.value(QStringLiteral("kode")).toString();
        return k;
    };
    // b15: stock not summing to 0 (E's -5 + 5 left out), inactive kept, value trimmed.
    EXPECT_EQ(kodeDari(reports::perintahStokAtribut(QStringLiteral("keterangan1"), QStringLiteral(" Merah "))),
              QStringList({"A", "D"}));
    // b20: the active items of the value, with or without stock.
    EXPECT_EQ(kodeDari(reports::perintahOpnameAtribut(QStringLiteral("keterangan1"), QStringLiteral("Merah"))),
              QStringList({"E", "C", "A"}));
    // b17 by location: A has 5 + 2 against 3; C 0 below 3; E 0 at its minimum 0.
    const struct {
        reports::Lokasi lokasi;
        QStringList kode;
    } kasus[] = {{reports::Lokasi::Semua, {"C"}}, {reports::Lokasi::Gudang, {"E", "C"}}, {reports::Lokasi::Etalase, {"C", "A"}}};
    for (const auto& k : kasus)
        EXPECT_EQ(kodeDari(reports::perintahMinimumAtribut(k.lokasi, QStringLiteral("keterangan1"), QStringLiteral("Merah"))),
                  k.kode);
}

TEST_F(Peringkat, BarangSlow)
{
    gerak("A", "2025-03-02", "PT03250101", 3, 0, 100);  // a purchase only: moving
    gerak("B", "2025-03-02", "RJ032501", 1, 0, 100);    // a return only: slow
    gerak("D", "2025-03-02", "KS12345678", 0, 1, 100);  // a cashier sale: moving
    gerak("E", "2025-02-02", "ST02250101", 0, 1, 100);  // before the period
    ASSERT_TRUE(reports::tandaiSlow(d.db(), kMulai, kSampai));

    const auto daftar = [&](const QString& perintah) {
        QStringList k;
        QSqlQuery q = sql::jalankan(d.db(), perintah);
        while (q.next())
            k << q.value(0).toString();
        return k;
    };
    // Stock > 0 only (C has none, E -5 + 5); the same as items with stock and no such movement.
    EXPECT_EQ(daftar(reports::perintahSlow()), QStringList{"B"});
    EXPECT_EQ(daftar(QStringLiteral(
                  "SELECT kode FROM barang b WHERE jumlah_akhir + jumlah_etalase > 0 AND NOT EXISTS (SELECT 1 FROM "
                  "keluar_masuk2 k WHERE k.inv_code = b.kode AND k.tanggal BETWEEN '2025-03-01' AND '2025-03-31' AND "
                  "(k.no_ref LIKE 'ST%' OR k.no_ref LIKE 'PT%' OR length(k.no_ref) = 10)) ORDER BY nama")),
              QStringList{"B"});
    EXPECT_EQ(daftar(QStringLiteral("SELECT kode || slow FROM barang ORDER BY kode")),
              QStringList({"AN", "BY", "CY", "DN", "EY"}));

    // A period without movement: every item with stock listed.
    ASSERT_TRUE(reports::tandaiSlow(d.db(), QDate(2024, 1, 1), QDate(2024, 1, 31)));
    EXPECT_EQ(daftar(reports::perintahSlow()), QStringList({"A", "D", "B"}));
    // No items at all (their stock log goes first: the file keeps an item the log names).
    d.jalankan(QStringLiteral("DELETE FROM keluar_masuk2; DELETE FROM barang"));
    EXPECT_FALSE(reports::tandaiSlow(d.db(), kMulai, kSampai));
}

}  // namespace
