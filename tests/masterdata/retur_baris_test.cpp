// The rules both sides' returns share: a stored line's rest counted with its own box size, the
// price a picked line keeps, and the freight and VAT that come back with the goods.
#include <gtest/gtest.h>

#include "masterdata/retur_baris.h"

namespace selvantar {
namespace {

using retur_baris::SisaBaris;

barang::Barang dus(double konversi = 12)
{
    barang::Barang b;
    b.kode = QStringLiteral("A1");
    b.nunit = QStringLiteral("PCS");
    b.bunit = QStringLiteral("DUS");
    b.konversi = konversi;
    return b;
}

// What comes back, by the unit returned and the unit the line's rest is counted in; the line's
// own box size counts, whatever the item's box holds now.
TEST(ReturBaris, KurangiSisaDenganKonversiBaris)
{
    const QString N = QStringLiteral("PCS");
    const QString B = QStringLiteral("DUS");
    const struct {
        const char* nama;
        SisaBaris awal;  // jumlah, satuan, satuan3, jmlKembali, sisa, konversi
        double itemKonversi;
        double q;
        QString u;
        bool berubah;
        SisaBaris akhir;
    } kasus[] = {
        {"kecil atas kecil", {10, N, N, 2, 8, 12}, 12, 3, N, true, {10, N, N, 5, 5, 12}},
        {"kecil atas besar, dihitung kecil", {2, B, N, 6, 18, 12}, 12, 3, N, true, {2, B, N, 9, 15, 12}},
        {"kecil atas besar, dihitung besar", {3, B, B, 1, 2, 12}, 12, 3, N, true, {3, B, N, 15, 21, 12}},
        {"besar atas besar", {3, B, B, 1, 2, 12}, 12, 1, B, true, {3, B, B, 2, 1, 12}},
        {"besar atas hitungan kecil", {3, B, N, 6, 30, 12}, 12, 1, B, true, {3, B, N, 18, 18, 12}},
        {"besar atas kecil", {30, N, N, 0, 30, 12}, 12, 2, B, true, {30, N, N, 24, 6, 12}},
        // The box changed from 12 to 10 after the sale: 6 PCS of 2 DUS leave 18, not 14.
        {"kotak berubah", {2, B, B, 0, 2, 12}, 10, 6, N, true, {2, B, N, 6, 18, 12}},
        {"satuan asing", {30, N, N, 0, 30, 12}, 12, 2, QStringLiteral("KG"), false, {30, N, N, 0, 30, 12}},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        SisaBaris l = k.awal;
        EXPECT_EQ(retur_baris::kurangiSisa(l, dus(k.itemKonversi), k.u, k.q, true), k.berubah);
        EXPECT_DOUBLE_EQ(l.jmlKembali, k.akhir.jmlKembali);
        EXPECT_DOUBLE_EQ(l.sisa, k.akhir.sisa);
        EXPECT_EQ(l.satuan3, k.akhir.satuan3);
    }
    // An adjustment lowers the rest and leaves what came back.
    SisaBaris l{24, N, N, 0, 24, 1};
    retur_baris::kurangiSisa(l, dus(), N, 4, false);
    EXPECT_DOUBLE_EQ(l.sisa, 20);
    EXPECT_DOUBLE_EQ(l.jmlKembali, 0);
}

TEST(ReturBaris, TawaranDanHargaDipilih)
{
    // 2 DUS at 186,000.00 (box 12) with 6 PCS back: 18 PCS at 15,500.00.
    SisaBaris b{2, QStringLiteral("DUS"), QStringLiteral("PCS"), 6, 18, 12};
    retur_baris::Tawaran t = retur_baris::tawaranSisa(b, 186000, dus(10));
    EXPECT_DOUBLE_EQ(t.jumlah, 18);
    EXPECT_EQ(t.satuan, QStringLiteral("PCS"));
    EXPECT_DOUBLE_EQ(t.harga, 15500);
    // Nothing back yet, the box now 10: the rest comes in small units by the line's box.
    b = {2, QStringLiteral("DUS"), QStringLiteral("DUS"), 0, 2, 12};
    t = retur_baris::tawaranSisa(b, 186000, dus(10));
    EXPECT_DOUBLE_EQ(t.jumlah, 24);
    EXPECT_EQ(t.satuan, QStringLiteral("PCS"));
    EXPECT_DOUBLE_EQ(t.harga, 15500);
    t = retur_baris::tawaranSisa(b, 186000, dus(12));
    EXPECT_DOUBLE_EQ(t.jumlah, 2);
    EXPECT_DOUBLE_EQ(t.harga, 186000);

    // A picked line keeps its price when its quantity or unit changes, never the item's.
    const retur_baris::Dipilih d{QStringLiteral("DUS"), 186000, 12};
    EXPECT_DOUBLE_EQ(*retur_baris::hargaDipilih(dus(10), d, QStringLiteral("DUS")), 186000);
    EXPECT_DOUBLE_EQ(*retur_baris::hargaDipilih(dus(10), d, QStringLiteral("PCS")), 15500);
    EXPECT_FALSE(retur_baris::hargaDipilih(dus(), d, QStringLiteral("KG")));
}

// Freight and VAT of parts: in proportion, never above what is left, the last part the rest.
TEST(ReturBaris, BagiBebanSampaiHabis)
{
    retur_baris::Dokumen d;
    d.ada = true;
    d.biayaKirim = 1000.01;
    d.ppn = 950.62;
    d.nilaiBarang = d.sisaBarang = 8641.99;  // 7 × 1,234.57
    const double bagian[] = {2469.14, 2469.14, 3703.71};
    const double harapKirim[] = {285.72, 285.72, 428.57};
    const double harapPpn[] = {271.61, 271.61, 407.40};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const retur_baris::Beban b = retur_baris::bagiBeban(d, bagian[i]);
        EXPECT_DOUBLE_EQ(b.biayaKirim, harapKirim[i]);
        EXPECT_DOUBLE_EQ(b.ppn, harapPpn[i]);
        d.sisaBarang -= bagian[i];
        d.kembaliBiayaKirim += b.biayaKirim;
        d.kembaliPpn += b.ppn;
    }
    // Nothing left, nothing more; a line's own VAT is held to what is left.
    EXPECT_DOUBLE_EQ(retur_baris::bagiBeban(d, 100).biayaKirim, 0);
    d = {true, 0, 1.49, 15, 5, 0, 1.00};
    EXPECT_DOUBLE_EQ(retur_baris::bagiBeban(d, {5, 0.50}).ppn, 0.49);
    d.sisaBarang = 10;
    EXPECT_DOUBLE_EQ(retur_baris::bagiBeban(d, {5, 0.50}).ppn, 0.49);
    EXPECT_FALSE(retur_baris::bagiBeban(retur_baris::Dokumen{}, 5).adaDokumen);
}

}  // namespace
}  // namespace selvantar
