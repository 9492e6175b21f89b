// The line a document window holds and its one edit rule, and the rest rule of a line returned
// in parts: where money went wrong when a line was read back from its cells.
#include <gtest/gtest.h>

#include <random>

#include "core/angka.h"
#include "masterdata/baris_dokumen.h"
#include "masterdata/retur_baris.h"
#include "tests/support/benih_uji.h"

namespace selvantar {
namespace {

using retur_baris::SisaBaris;

barang::Barang dus(double konversi = 12)
{
    barang::Barang b;
    b.kode = QStringLiteral("B001");
    b.nama = QStringLiteral("Gula");
    b.nunit = QStringLiteral("PCS");
    b.bunit = QStringLiteral("DUS");
    b.konversi = konversi;
    return b;
}

const QString N = QStringLiteral("PCS");
const QString B = QStringLiteral("DUS");

// Returns parts of `b` one after the other as the save does, each valued by the rest rule;
// the sum of what came back.
double kembalikanBagian(SisaBaris& b, double hargaBersih, const barang::Barang& item,
                        const QVector<std::pair<double, QString>>& bagian)
{
    double jumlah = 0;
    for (const auto& [q, u] : bagian) {
        jumlah += retur_baris::nilaiKembali(b, hargaBersih, item, u, q);
        EXPECT_TRUE(retur_baris::ambil(b, hargaBersih, item, u, q, true));
    }
    return angka::bulat2(jumlah);
}

// A line returned in parts, in either unit, gives back exactly what it charged; the rest before
// the last part is what that part gives.
TEST(BarisDokumen, BagianTerakhirMengambilSisa)
{
    const struct {
        const char* nama;
        SisaBaris baris;  // jumlah, satuan, satuan3, jmlKembali, sisa, konversi
        double hargaBersih;
        double itemKonversi;
        QVector<std::pair<double, QString>> bagian;
        double semua;  // what the line charged
    } kasus[] = {
        // 2 DUS at 95,000: 1 + 1 + 22 PCS (7,916.67 a piece rounded would give 190,000.08).
        {"2 DUS, 1+1+22 PCS", {2, B, B, 0, 2, 12}, 95000, 12, {{1, N}, {1, N}, {22, N}}, 190000},
        {"2 DUS, 5 PCS + 1 DUS + 7 PCS", {2, B, B, 0, 2, 12}, 95000, 12, {{5, N}, {1, B}, {7, N}}, 190000},
        // The cashier's net price 3,866.666… (2 × = 7,733.33) returned 1 + 1.
        {"harga bersih kasir 1+1", {2, N, N, 0, 2, 1}, 7733.33 / 2 + 0.0000033, 1, {{1, N}, {1, N}}, 7733.33},
        {"3 at 5.00 returned 1+1+1", {3, N, N, 0, 3, 1}, 4.5045045045, 1, {{1, N}, {1, N}, {1, N}}, 13.51},
        // The box changed 12 → 10 after the sale: the line's own box counts.
        {"kotak berubah", {2, B, B, 0, 2, 12}, 95000, 10, {{7, N}, {17, N}}, 190000},
        {"sudah sebagian", {24, N, N, 5, 19, 12}, 1000.0 / 3, 12, {{1, B}, {7, N}}, 8000},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        SisaBaris b = k.baris;
        const double dulu = k.baris.jmlKembali > 0
                                ? angka::bulat2(retur_baris::nilaiBaris(k.baris, k.hargaBersih) -
                                                retur_baris::nilaiSisa(k.baris, k.hargaBersih))
                                : 0;
        EXPECT_DOUBLE_EQ(retur_baris::nilaiBaris(k.baris, k.hargaBersih), k.semua);
        const double kembali = kembalikanBagian(b, k.hargaBersih, dus(k.itemKonversi), k.bagian);
        EXPECT_DOUBLE_EQ(angka::bulat2(dulu + kembali), k.semua);
        EXPECT_NEAR(b.sisa, 0, 1e-9);
        EXPECT_DOUBLE_EQ(retur_baris::nilaiSisa(b, k.hargaBersih), 0);
    }
    // 2 DUS at 95,000 returned 1 + 1 + 22 PCS: each piece is 1 × 7,916.666… = 7,916.67, the same
    // for both; the 23 left 182,083.33; the last part takes the rest, 174,166.66.
    SisaBaris b{2, B, B, 0, 2, 12};
    EXPECT_DOUBLE_EQ(retur_baris::nilaiKembali(b, 95000, dus(), N, 1), 7916.67);
    retur_baris::ambil(b, 95000, dus(), N, 1, true);
    EXPECT_DOUBLE_EQ(retur_baris::nilaiSisa(b, 95000), 182083.33);
    EXPECT_DOUBLE_EQ(retur_baris::nilaiKembali(b, 95000, dus(), N, 1), 7916.67);
    EXPECT_DOUBLE_EQ(retur_baris::nilaiKembali(b, 95000, dus(), N, 2), 15833.33);
    retur_baris::ambil(b, 95000, dus(), N, 1, true);
    EXPECT_DOUBLE_EQ(retur_baris::nilaiKembali(b, 95000, dus(), N, 22), 174166.66);
    // A line whose earlier parts were kept before their value was (none stored): what went is
    // valued in proportion, and the rest still adds up.
    SisaBaris lama{2, B, N, 2, 22, 12};
    EXPECT_DOUBLE_EQ(retur_baris::nilaiSisa(lama, 95000), 174166.67);
}

// Random parts of random lines never give back more than the line charged, and all of them
// exactly that.
void bagianAcakTidakMelebihi(unsigned benih);

TEST(BarisDokumen, BagianAcakTidakMelebihi)
{
    for (const unsigned benih : uji::daftarBenih("ACAK_BARIS_BENIH", {1, 20261217, 3996512458}))
        bagianAcakTidakMelebihi(benih);
}

void bagianAcakTidakMelebihi(unsigned benih)
{
    SCOPED_TRACE(testing::Message() << "ACAK_BARIS_BENIH=" << benih);
    std::mt19937 acak(benih);
    for (int n = 0; n < 2000; ++n) {
        const double k = std::uniform_int_distribution<int>(2, 24)(acak);
        const bool besar = acak() % 2;
        const double jumlah = std::uniform_int_distribution<int>(1, 5)(acak);
        const double hargaBersih = std::uniform_int_distribution<int>(1, 50000000)(acak) / 300.0;
        SisaBaris b{jumlah, besar ? B : N, besar ? B : N, 0, jumlah, k};
        const double semua = retur_baris::nilaiBaris(b, hargaBersih);
        double kembali = 0;
        double kecil = besar ? jumlah * k : jumlah;
        while (kecil > 0) {
            const double q = std::min<double>(kecil, std::uniform_int_distribution<int>(1, int(k))(acak));
            const bool dalamBesar = besar && std::fmod(q, k) == 0 && acak() % 2;
            const double nilai =
                retur_baris::nilaiKembali(b, hargaBersih, dus(k), dalamBesar ? B : N, dalamBesar ? q / k : q);
            ASSERT_TRUE(retur_baris::ambil(b, hargaBersih, dus(k), dalamBesar ? B : N, dalamBesar ? q / k : q, true));
            EXPECT_DOUBLE_EQ(nilai, angka::bulat2(nilai));
            kembali = angka::bulat2(kembali + nilai);
            ASSERT_LE(kembali, semua + 0.001);
            kecil -= q;
        }
        ASSERT_DOUBLE_EQ(kembali, semua);
    }
}

// The edit rule: "d" from the line's own unit, a unit change by the line's conversion, a quantity
// change never re-prices a line with an agreed price, the unit stays.
TEST(BarisDokumen, AturanUbah)
{
    using namespace baris_dokumen;
    // B001 PCS at 16,000, unit DUS (the list's box price 186,000), "d" 5 %.
    Baris b = dariBarang(dus(), N, 16000);
    b.jumlah = 2;
    ASSERT_TRUE(gantiSatuan(b, B, 186000));
    EXPECT_DOUBLE_EQ(dasarDiskon(b, std::nullopt), 186000);
    aturHarga(b, 176700, QStringLiteral("5"), dasarDiskon(b, 186000.0));
    EXPECT_DOUBLE_EQ(total(b), 353400);
    // "d" again restarts from the box price, not from the discounted one.
    EXPECT_DOUBLE_EQ(dasarDiskon(b, 176700.0), 186000);
    // A price typed over the box price, then "d": from the typed price.
    Baris t = dariBarang(dus(), N, 16000);
    gantiSatuan(t, B, 186000);
    EXPECT_DOUBLE_EQ(dasarDiskon(t, 100000.0), 100000);
    // A discounted DUS line without a list price changed back to PCS: both prices by the
    // line's conversion. With one, a typed line is priced afresh from it.
    Baris daftar = b;
    gantiSatuan(daftar, N, 16000);
    EXPECT_DOUBLE_EQ(daftar.harga, 16000);
    EXPECT_TRUE(daftar.diskon.isEmpty());
    gantiSatuan(b, N);
    EXPECT_EQ(b.satuan, N);
    EXPECT_DOUBLE_EQ(b.hargaAwal, 15500);
    EXPECT_DOUBLE_EQ(b.harga, 14725);

    // An order line of 2 DUS at 162,000; the quantity retyped keeps the agreed price.
    Baris o = dariBarang(dus(), B, 162000);
    o.asal = Asal::Order;
    gantiJumlah(o, 1);
    EXPECT_DOUBLE_EQ(o.harga, 162000);
    EXPECT_EQ(o.satuan, B);
    EXPECT_DOUBLE_EQ(total(o), 162000);
    gantiSatuan(o, N, 14000);  // the list's piece price does not replace the agreed one
    EXPECT_DOUBLE_EQ(o.harga, 13500);
    EXPECT_FALSE(gantiSatuan(o, QStringLiteral("KG")));

    // A whole-return line "1 DUS" (a cashier sale's net price), its quantity retyped.
    SisaBaris jual{2, B, B, 0, 2, 12};
    Baris r = dariSimpanan(dus(), jual, 198000, B, 2, 0);
    gantiJumlah(r, 1);
    EXPECT_EQ(r.satuan, B);
    EXPECT_DOUBLE_EQ(r.harga, 198000);
    EXPECT_DOUBLE_EQ(total(r), 198000);
    gantiSatuan(r, N);
    EXPECT_DOUBLE_EQ(r.harga, 16500);
    gantiJumlah(r, 5);
    EXPECT_DOUBLE_EQ(total(r), 82500);
    // A price typed over the picked one is the user's.
    aturHarga(r, 16000);
    EXPECT_DOUBLE_EQ(total(r), 80000);
}

}  // namespace
}  // namespace selvantar
