// The line rules of the sales grids without a widget: the lookup key, unit prices by basis and
// unit, the discount chain, the stock and order checks, the whole-document checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <QElapsedTimer>

#include "core/galat.h"
#include "core/sql.h"
#include "sales/baris_jual.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"

using namespace selvantar;
using namespace selvantar::baris_jual;

namespace {

// An item built in memory, without a database. Its box prices are all below twelve times the piece
// price (12,000, 11,400 and 10,800), so a price multiplied up from the piece could not pass for
// the stored one. The stock of 30 lies between two and three boxes.
barang::Barang barangUji()
{
    barang::Barang b;
    b.kode = QStringLiteral("A1");
    b.nunit = QStringLiteral("PCS");
    b.bunit = QStringLiteral("DUS");
    b.konversi = 12;
    b.hpp = 600;
    b.hargaJual = 1000, b.hargaJual1 = 950, b.hargaJual2 = 900;
    b.hargaJualBig = 11000, b.hargaJualBig2 = 10500, b.hargaJualBig3 = 10000;
    b.jumlahAkhir = 30;
    return b;
}

}  // namespace

TEST(BarisJual, KunciPencarian)
{
    EXPECT_EQ(kunciFaktur(QStringLiteral("123456789012"), 13), Kunci::Kode);
    EXPECT_EQ(kunciFaktur(QStringLiteral("1234567890123"), 13), Kunci::Barcode);
    // Blanks around the text do not count. With them it has 4 characters and would be a barcode at
    // a limit of 3, without them it has 2 and is a code.
    EXPECT_EQ(kunciFaktur(QStringLiteral(" A1 "), 3), Kunci::Kode);
    // With a limit of 0 no text is short enough to be a code.
    EXPECT_EQ(kunciFaktur(QStringLiteral("A1"), 0), Kunci::Barcode);
    // The return takes no limit from outside: 12 characters are a code and 13 a barcode, whatever
    // the setting says.
    EXPECT_EQ(kunciRetur(QStringLiteral("123456789012")), Kunci::Kode);
    EXPECT_EQ(kunciRetur(QStringLiteral("1234567890123")), Kunci::Barcode);
}

TEST(BarisJual, CariDiCacheTermasukApostrof)
{
    uji::DatabaseUji d(uji::DatabaseUji::Isi::Kosong);
    d.jalankan(QStringLiteral("INSERT INTO barang (kode, nama, barcode) VALUES ('A1', 'Apel', '8991234567890'),"
                              "('O''K', 'Oke', '')"));
    const CacheBarang c = CacheBarang::baca(d.db());
    // The key ignores case and the blank at the end. ASSERT is used because the next lines read
    // through the result, which is null when nothing is found.
    ASSERT_TRUE(cari(c, QStringLiteral("a1 "), Kunci::Kode));
    EXPECT_EQ(cari(c, QStringLiteral("a1"), Kunci::Kode)->nama, QStringLiteral("Apel"));
    EXPECT_EQ(cari(c, QStringLiteral("8991234567890"), Kunci::Barcode)->kode, QStringLiteral("A1"));
    // Codes and barcodes are searched apart, so a barcode looked up as a code finds nothing.
    EXPECT_FALSE(cari(c, QStringLiteral("8991234567890"), Kunci::Kode));
    // The doubled quote in the INSERT is SQL's way to write one apostrophe, so the stored code is
    // O'K and is found under exactly that text.
    EXPECT_EQ(cari(c, QStringLiteral("O'K"), Kunci::Kode)->nama, QStringLiteral("Oke"));
    EXPECT_FALSE(cari(c, QString(), Kunci::Barcode));  // the empty barcodes are no key
}

TEST(BarisJual, HargaMenurutDasarDanSatuan)
{
    const barang::Barang b = barangUji();
    struct Kasus {
        DasarHarga dasar;
        const char* satuan;
        std::optional<double> harga;
    };
    // The cost of a box is worked out (600 x 12 = 7,200), while the selling prices of the box come
    // from their own fields. Units match regardless of case, as "dus" shows, and a unit that is
    // neither of the item's two has no price.
    const Kasus kasus[] = {
        {DasarHarga::Hpp, "PCS", 600},      {DasarHarga::Hpp, "dus", 7200},     {DasarHarga::Cover, "PCS", 1000},
        {DasarHarga::Cover, "DUS", 11000},  {DasarHarga::H1, "PCS", 950},       {DasarHarga::H1, "DUS", 10500},
        {DasarHarga::H2, "PCS", 900},       {DasarHarga::H2, "DUS", 10000},     {DasarHarga::H1, "LUSIN", std::nullopt},
    };
    for (const Kasus& k : kasus)
        EXPECT_EQ(hargaSatuan(b, k.dasar, QString::fromLatin1(k.satuan)), k.harga) << k.satuan;
    // Order and return know no price basis and use the cover price.
    EXPECT_EQ(hargaSatuanOrderRetur(b, QStringLiteral("DUS")), 11000);
    // Only a price strictly under the cost counts: 600 itself is not below it. For the box the
    // limit is 7,200, so 7,000 is. A unit the item does not have is not reported, even at a price
    // of 1.
    EXPECT_TRUE(dibawahHpp(b, QStringLiteral("PCS"), 599.99));
    EXPECT_FALSE(dibawahHpp(b, QStringLiteral("PCS"), 600));
    EXPECT_TRUE(dibawahHpp(b, QStringLiteral("DUS"), 7000));
    EXPECT_FALSE(dibawahHpp(b, QStringLiteral("LUSIN"), 1));
}

TEST(BarisJual, DiskonBerantai)
{
    Diskon d{1000, {}};
    d = tambahDiskon(d, QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(d.harga, 900);
    EXPECT_EQ(d.rantai, QStringLiteral("10"));
    // The second percentage works on 900, not on the first price, and gives 855. The chain keeps
    // the percentages as typed, joined by a colon.
    d = tambahDiskon(d, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(d.harga, 855);
    EXPECT_EQ(d.rantai, QStringLiteral("10:5"));
    d = tambahDiskon({100, {}}, QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(d.harga, 87.5);
}

// A percentage outside 0 to 100 (150 typed for 15) is refused; 100 itself gives the line away.
TEST(BarisJual, DiskonDiLuarBatasDitolak)
{
    for (const char* p : {"150", "100.01", "-10"}) {
        SCOPED_TRACE(p);
        try {
            tambahDiskon({8000, QStringLiteral("10")}, QString::fromLatin1(p));
            // Reached only if nothing was thrown. It marks the test as failed but lets the loop
            // try the remaining values.
            ADD_FAILURE() << "accepted";
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), QStringLiteral("Diskon harus antara 0 dan 100 % !"));
        }
    }
    const Diskon semua = tambahDiskon({8000, {}}, QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(semua.harga, 0);
    EXPECT_EQ(semua.rantai, QStringLiteral("100"));
}

TEST(BarisJual, StokDanSisaOrder)
{
    barang::Barang b = barangUji();
    EXPECT_TRUE(melebihiStok(b, QStringLiteral("DUS"), 3));  // 36 > 30
    b.jumlahAkhir = 36;
    EXPECT_FALSE(melebihiStok(b, QStringLiteral("DUS"), 3));
    b.jumlahAkhir = 2.5;
    EXPECT_FALSE(melebihiStok(b, QStringLiteral("PCS"), 2.5));  // a fraction equal to the stock
    // The comparison leaves no margin that would hide an excess of 0.0000001.
    EXPECT_TRUE(melebihiStok(b, QStringLiteral("PCS"), 2.5000001));

    uji::DatabaseUji d(uji::DatabaseUji::Isi::Kosong);
    // The same order also holds another item, and the same item also stands in another order with
    // a different rest, so the lookup has to match both the order number and the code.
    d.jalankan(QStringLiteral("INSERT INTO dorjual (no_so, kode_barang, sisa, satuan3) VALUES "
                              "('SO1', 'B9', 1, 'PCS'), ('SO1', 'A1', 3, 'DUS'), ('SO2', 'A1', 1, 'PCS')"));
    const auto s = sisaOrder(d.db(), QStringLiteral("SO1"), QStringLiteral("a1"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->satuan, QStringLiteral("DUS"));
    // 3 DUS are 36 pieces, so 40 is too many and 36 is not. The item's stock is only 2.5 at this
    // point, which shows that this check does not look at the stock.
    EXPECT_TRUE(melebihiOrder(b, *s, QStringLiteral("PCS"), 40));
    EXPECT_FALSE(melebihiOrder(b, *s, QStringLiteral("PCS"), 36));
    EXPECT_FALSE(sisaOrder(d.db(), QStringLiteral("SO3"), QStringLiteral("A1")));
}

TEST(BarisJual, CekSeluruhFakturDanRetur)
{
    uji::DatabaseUji d(uji::DatabaseUji::Isi::Kosong);
    d.jalankan(QStringLiteral(
        "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, Status) VALUES "
        "('A1', 'Apel', 'PCS', 'DUS', 12, 30, 'Aktif'), ('B2', 'Bayam', 'PCS', 'IKAT', 5, 4, 'Tidak Aktif')"));
    const QVector<Baris> baris = {{QStringLiteral("A1"), 3, QStringLiteral("DUS")},
                                  {QStringLiteral("B2"), 5, QStringLiteral("PCS")},
                                  {QStringLiteral("B2"), 9, QStringLiteral("KARUNG")},
                                  {QStringLiteral("A1"), 30, QStringLiteral("PCS")}};
    HasilStok h = cekStokFaktur(d.db(), baris);
    EXPECT_EQ(h.kurang, (QVector<int>{0, 1}));
    EXPECT_EQ(h.namaKurang, (QStringList{"Apel", "Bayam"}));
    EXPECT_TRUE(h.hilang.isEmpty());
    EXPECT_EQ(h.diperiksa, 4);

    h = cekStokFaktur(d.db(), {{QStringLiteral("A1"), 1, QStringLiteral("PCS")}, {QStringLiteral("ZZ"), 1, {}}});
    EXPECT_EQ(h.hilang, QStringLiteral("ZZ"));
    // The check ends at the code it cannot find, and only the line before it is counted.
    EXPECT_EQ(h.diperiksa, 1);

    HasilStatus s = cekStatusRetur(d.db(), baris);
    EXPECT_EQ(s.kodeTidakAktif, QStringLiteral("B2"));
    EXPECT_EQ(s.namaTidakAktif, QStringLiteral("Bayam"));
    // Quantity and unit play no part in the status check, so they may be left empty here.
    s = cekStatusRetur(d.db(), {{QStringLiteral("A1"), 1, {}}, {QStringLiteral("ZZ"), 1, {}}});
    EXPECT_TRUE(s.kodeTidakAktif.isEmpty());
    EXPECT_EQ(s.hilang, QStringLiteral("ZZ"));
    EXPECT_EQ(pesanBarangHilang(QStringLiteral("ZZ")), QStringLiteral("Data barang dengan kode ZZ tidak ditemukan!"));
}

TEST(BarisJual, CacheLimaPuluhRibuBarangCepat)
{
    uji::DatabaseUji d(uji::DatabaseUji::Isi::Kosong);
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
        "INSERT INTO barang (kode, nama, barcode, harga_jual) SELECT 'K' || i, 'Barang ' || i, '899' || (1000000000 + i), i "
        "FROM n"));
    // The baseline, measured in this run: the bare query over the same rows, every column read.
    QElapsedTimer t;
    t.start();
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT kode, nama, hpp, harga_jual, harga_beli, nunit, bunit, "
                                                       "konversi, status, barcode, jumlah_akhir, harga_jual1, harga_jual2, "
                                                       "harga_jualBig, harga_jualBig2, harga_jualBig3 FROM barang"));
    // Every value is fetched, so that the baseline includes the cost of reading the columns and
    // not just of stepping through the rows.
    while (q.next())
        for (int k = 0; k < 16; ++k)
            q.value(k);
    q.finish();
    // restart() returns the time so far and begins the next measurement at once, so each figure
    // covers one step only.
    const qint64 msBaku = t.restart();
    const CacheBarang c = CacheBarang::baca(d.db());
    const qint64 msBaca = t.restart();
    EXPECT_EQ(c.jumlah(), 50000);
    for (int i = 1; i <= 50000; i += 50) {
        // The codes are stored with a capital K and looked up with a small one, so the time
        // includes the matching regardless of case.
        ASSERT_TRUE(cari(c, QStringLiteral("k%1").arg(i), Kunci::Kode));
        ASSERT_TRUE(cari(c, QStringLiteral("899%1").arg(1000000000 + i), Kunci::Barcode));
    }
    const qint64 msCari = t.elapsed();
    std::printf("50,000 items cached in %lld ms (bare query %lld ms), 2,000 look-ups in %lld ms\n",
                static_cast<long long>(msBaca), static_cast<long long>(msBaku), static_cast<long long>(msCari));
    // The limit moves with the speed of the machine: if the bare query takes 100 ms, the cache may
    // take 1,300 ms. The fixed second keeps small variations from deciding the result on a fast
    // one.
    uji::catatWaktu("BarisJual: cache 50.000 barang (ms)", msBaca, 3 * msBaku + 1000, "3 x query polos + 1 s");
    // Looked up by key, not by a walk over the items: 2,000 look-ups of each kind cost less than
    // reading the items once (a walk would compare 200 million keys).
    uji::catatWaktu("BarisJual: 4.000 pencarian (ms)", msCari, std::max<qint64>(msBaca, 1), "membaca cache sekali");
}
