// The purchase line rules: the unit price, the VAT split, discounts, the order check and the
// stock checks.
#include <gtest/gtest.h>

#include "core/galat.h"
#include "purchases/baris_beli.h"

using namespace selvantar;
using pembelian::CekStok;

namespace {

// The item the cases here share: a DUS holds 12 PCS and the purchase price of 1500 is per PCS. The
// stock argument counts PCS too, so 20 means less than 2 DUS.
barang::Barang dus(double jumlahAkhir = 0)
{
    barang::Barang b;
    b.kode = QStringLiteral("A1");
    b.nunit = QStringLiteral("PCS");
    b.bunit = QStringLiteral("DUS");
    b.konversi = 12;
    b.hargaBeli = 1500;
    b.jumlahAkhir = jumlahAkhir;
    return b;
}

}  // namespace

TEST(BarisBeli, HargaSatuan)
{
    EXPECT_EQ(pembelian::hargaSatuan(dus(), QStringLiteral("PCS")), 1500.0);
    // The unit is matched without regard to case, and the big unit costs 12 × 1500 = 18000. A unit
    // the item does not have gives no price at all rather than zero.
    EXPECT_EQ(pembelian::hargaSatuan(dus(), QStringLiteral("dus")), 18000.0);
    EXPECT_FALSE(pembelian::hargaSatuan(dus(), QStringLiteral("KG")));
}

TEST(BarisBeli, PisahPpn)
{
    // VAT is taken out only when the price includes it and the item is taxed; otherwise the whole
    // amount stays in dpp. 3 × 33.33 = 99.99 gives 99.99 / 1.11 = 90.08 and 9.91, which still add
    // up to 99.99. Negative quantities keep their sign.
    const struct {
        double jumlah, harga, persen;
        bool inklusif, barangPpn;
        double dpp, ppn;
    } kasus[] = {
        {1, 111000, 11, true, true, 100000, 11000},  {3, 37000, 11, true, true, 100000, 11000},
        {1, 111000, 11, false, true, 111000, 0},     {1, 111000, 11, true, false, 111000, 0},
        {3, 33.33, 11, true, true, 90.08, 9.91},     {-2, 1110, 11, true, true, -2000, -220},
    };
    for (const auto& k : kasus) {
        const pembelian::Dpp d = pembelian::pisahPpn(k.jumlah, k.harga, k.persen, k.inklusif, k.barangPpn);
        EXPECT_DOUBLE_EQ(d.dpp, k.dpp) << k.jumlah << " x " << k.harga;
        EXPECT_DOUBLE_EQ(d.ppn, k.ppn) << k.jumlah << " x " << k.harga;
    }
}

TEST(BarisBeli, PotongDiskonBerantai)
{
    const double sekali = pembelian::potongDiskon(100000, 10);
    EXPECT_DOUBLE_EQ(sekali, 90000);
    // Discounts chain on the reduced amount: 5% of 90000 leaves 85500, where 15% at once would
    // leave 85000.
    EXPECT_DOUBLE_EQ(pembelian::potongDiskon(sekali, 5), 85500);
    EXPECT_DOUBLE_EQ(pembelian::potongDiskon(10, 33.333), 6.67);
    EXPECT_DOUBLE_EQ(pembelian::potongDiskon(7500, 100), 0);
    // 100% is still accepted and gives zero; anything above it or below zero throws.
    for (const double persen : {150.0, 100.01, -10.0}) {
        SCOPED_TRACE(persen);
        EXPECT_THROW(pembelian::potongDiskon(7500, persen), GalatData);
    }
}

TEST(BarisBeli, CekOrderMemotongKeSisa)
{
    const pembelian::SisaOrder lima{5, QStringLiteral("DUS")};
    const pembelian::CekOrder pas = pembelian::cekOrder(dus(), lima, 60, QStringLiteral("PCS"));
    EXPECT_TRUE(pas.lolos);
    EXPECT_TRUE(pembelian::cekOrder(dus(), lima, 5, QStringLiteral("DUS")).lolos);
    // 60.5 pieces round to 60 (halves to even), 61 do not fit.
    EXPECT_TRUE(pembelian::cekOrder(dus(), lima, 60.5, QStringLiteral("PCS")).lolos);
    const pembelian::CekOrder lebih = pembelian::cekOrder(dus(), lima, 61, QStringLiteral("PCS"));
    EXPECT_FALSE(lebih.lolos);
    // A refused quantity comes back as the order's rest in the order's own unit and price: 61 PCS
    // against 5 DUS (60 PCS) becomes 5 DUS at 18000.
    EXPECT_DOUBLE_EQ(lebih.jumlah, 5);
    EXPECT_EQ(lebih.satuan, QStringLiteral("DUS"));
    EXPECT_DOUBLE_EQ(lebih.harga, 18000);
    EXPECT_FALSE(pembelian::cekOrder(dus(), {3, QStringLiteral("PCS")}, 1, QStringLiteral("DUS")).lolos);
}

TEST(BarisBeli, StokKurang)
{
    // An adjustment is signed, so only a negative one can run short: 3 − 5 fails, 3 − 3 = 0
    // passes.
    EXPECT_TRUE(pembelian::stokKurang(CekStok::Penyesuaian, dus(3), QStringLiteral("PCS"), -5));
    EXPECT_FALSE(pembelian::stokKurang(CekStok::Penyesuaian, dus(3), QStringLiteral("PCS"), -3));
    EXPECT_FALSE(pembelian::stokKurang(CekStok::Penyesuaian, dus(0), QStringLiteral("PCS"), 5));
    EXPECT_TRUE(pembelian::stokKurang(CekStok::Penyesuaian, dus(20), QStringLiteral("DUS"), -2));
    // A return takes stock out with a positive quantity: 2 DUS need 24 PCS, so 20 is short and 24
    // is just enough. An unknown unit is not reported as short.
    EXPECT_TRUE(pembelian::stokKurang(CekStok::Retur, dus(20), QStringLiteral("DUS"), 2));
    EXPECT_FALSE(pembelian::stokKurang(CekStok::Retur, dus(24), QStringLiteral("DUS"), 2));
    EXPECT_FALSE(pembelian::stokKurang(CekStok::Retur, dus(0), QStringLiteral("KG"), 2));
}

