// The amount fields of the sales window's three pages, without a widget: what follows the goods
// total, what a typed amount keeps, the rests, and the settings the window opens with.
#include <gtest/gtest.h>

#include "core/pengaturan.h"
#include "masterdata/barang.h"
#include "sales/setting_jual.h"
#include "sales/total_jual.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

TEST(TotalJual, PpnDanBiayaMengikutiPersenSaatTotalBerubah)
{
    total_jual::Faktur f;
    f.persenPpn = QStringLiteral("10");
    f.persenBiaya = QStringLiteral("2");
    total_jual::htotal(f, 1000, 1000);
    EXPECT_EQ(f.total, QStringLiteral("1,000.00"));
    EXPECT_EQ(f.ppn, QStringLiteral("100.00"));
    EXPECT_EQ(f.biaya, QStringLiteral("20.00"));
    EXPECT_EQ(f.totals, QStringLiteral("1,120.00"));
    f.bayar = QStringLiteral("300");
    total_jual::ketikBayar(f);
    EXPECT_EQ(f.bayar, QStringLiteral("300.00"));
    EXPECT_EQ(f.sisa, QStringLiteral("820.00"));

    // A typed VAT stays while the goods total's text stays, and goes back once it changes.
    f.ppn = QStringLiteral("50");
    total_jual::ketikBiayaPpn(f);
    EXPECT_EQ(f.ppn, QStringLiteral("50.00"));
    EXPECT_EQ(f.totals, QStringLiteral("1,070.00"));
    EXPECT_EQ(f.sisa, QStringLiteral("770.00"));
    total_jual::htotal(f, 1000, 1000);
    EXPECT_EQ(f.ppn, QStringLiteral("50.00"));
    total_jual::htotal(f, 2000, 2000);
    EXPECT_EQ(f.ppn, QStringLiteral("200.00"));
    EXPECT_EQ(f.totals, QStringLiteral("2,240.00"));
    EXPECT_EQ(f.sisa, QStringLiteral("1,940.00"));
}

// The VAT's percentage charges the taxable goods only, the freight's all goods; a line whose
// item turns out VAT-free after its value was counted puts the VAT back at its percentage though
// the goods total stays, and leaves the typed freight.
TEST(TotalJual, PpnAtasBarangKenaPpn)
{
    total_jual::Faktur f;
    f.persenPpn = QStringLiteral("10");
    f.persenBiaya = QStringLiteral("2");
    total_jual::htotal(f, 1250, 1250);
    EXPECT_EQ(f.ppn, QStringLiteral("125.00"));
    f.biaya = QStringLiteral("40");
    total_jual::ketikBiayaPpn(f);
    total_jual::htotal(f, 1250, 1000);
    EXPECT_EQ(f.ppn, QStringLiteral("100.00"));
    EXPECT_EQ(f.biaya, QStringLiteral("40.00"));
    EXPECT_EQ(f.totals, QStringLiteral("1,390.00"));
}

TEST(TotalJual, TotalSeluruhnyaDariAngkaYangTampil)
{
    // 10% of 0.05 rounds to 0.01 in the box; the grand total adds what the boxes show.
    total_jual::Faktur f;
    f.persenPpn = QStringLiteral("10");
    f.persenBiaya = QStringLiteral("10");
    total_jual::htotal(f, 0.05, 0.05);
    EXPECT_EQ(f.ppn, QStringLiteral("0.01"));
    EXPECT_EQ(f.totals, QStringLiteral("0.07"));
}

TEST(TotalJual, BiayaDanPpnTanpaPersenTetapSepertiDiketik)
{
    total_jual::Faktur f;
    f.persenPpn = QStringLiteral("x");  // unreadable: no percentage either
    total_jual::htotal(f, 500, 500);
    f.biaya = QStringLiteral("25");
    f.ppn = QStringLiteral("50");
    total_jual::ketikBiayaPpn(f);
    EXPECT_EQ(f.totals, QStringLiteral("575.00"));
    total_jual::htotal(f, 600, 600);
    EXPECT_EQ(f.biaya, QStringLiteral("25.00"));
    EXPECT_EQ(f.ppn, QStringLiteral("50.00"));
    EXPECT_EQ(f.totals, QStringLiteral("675.00"));
    // An emptied amount counts 0 and shows "0".
    f.bayar.clear();
    total_jual::ketikBayar(f);
    EXPECT_EQ(f.bayar, QStringLiteral("0"));
}

TEST(TotalJual, SisaOrderDenganDanTanpaDpTerbayar)
{
    total_jual::Order o;
    o.kurang = QStringLiteral("500");
    o.kurangTampil = true;
    o.uangMuka = QStringLiteral("300");
    total_jual::htotalo(o, 2000);
    EXPECT_EQ(o.totals, QStringLiteral("2,000.00"));
    EXPECT_EQ(o.sisa, QStringLiteral("1,200.00"));
    o.kurangTampil = false;
    total_jual::hitungSisaOrder(o);
    EXPECT_EQ(o.sisa, QStringLiteral("1,700.00"));
    o.biaya = QStringLiteral("100");
    total_jual::hitungSisaOrder(o);
    EXPECT_EQ(o.totals, QStringLiteral("2,100.00"));
    EXPECT_EQ(o.sisa, QStringLiteral("1,800.00"));
}

TEST(TotalJual, ReturTidakBolehSisaNegatif)
{
    total_jual::Retur r;
    total_jual::htotalr(r, 1000);
    r.bayar = QStringLiteral("1200");
    EXPECT_FALSE(total_jual::ketikBayarRetur(r));
    EXPECT_EQ(r.bayar, QStringLiteral("0"));
    EXPECT_EQ(r.sisa, r.totals);
    EXPECT_TRUE(total_jual::adaSisaRetur(r));
    r.bayar = QStringLiteral("1000");
    EXPECT_TRUE(total_jual::ketikBayarRetur(r));
    EXPECT_EQ(r.sisa, QStringLiteral("0.00"));
    EXPECT_FALSE(total_jual::adaSisaRetur(r));
    r.ppn = QStringLiteral("100");
    r.biaya = QStringLiteral("-");  // let through by the key filter: counts 0
    total_jual::ketikBiayaPpnRetur(r);
    EXPECT_EQ(r.totals, QStringLiteral("1,100.00"));
    EXPECT_EQ(r.sisa, QStringLiteral("100.00"));
}

TEST(SettingJual, BarisHilangMemakaiBawaan)
{
    uji::DatabaseUji d(uji::DatabaseUji::Isi::Kosong);
    const setting_jual::Setting s = setting_jual::baca(d.db());
    EXPECT_FALSE(s.cekharga);
    EXPECT_FALSE(s.gudang);
    EXPECT_FALSE(s.cekStok);
    EXPECT_FALSE(s.jatuhtempo);
    EXPECT_EQ(s.panjangBarcode, 0);
    EXPECT_EQ(s.labelBiaya, QStringLiteral("Biaya Kirim"));
    EXPECT_EQ(s.labelPpn, QStringLiteral("PPN"));
    EXPECT_EQ(s.persenBiaya, QStringLiteral("0"));
    EXPECT_TRUE(setting_jual::persenTersembunyi(s.persenPpn));
}

TEST(SettingJual, BarisYangAdaDibaca)
{
    uji::DatabaseUji d(uji::DatabaseUji::Isi::Kosong);
    using pengaturan::Bentuk;
    pengaturan::tulis(d.db(), Bentuk::Saklar, QStringLiteral("gudang"), QStringLiteral("y"));
    pengaturan::tulis(d.db(), Bentuk::Saklar, QStringLiteral("cekharga"), QStringLiteral("Y"));
    pengaturan::tulis(d.db(), Bentuk::Saklar, QStringLiteral("barcode"), QStringLiteral("13 digit"));
    pengaturan::tulis(d.db(), Bentuk::Nilai, QStringLiteral("p3"), QStringLiteral("Ongkos"));
    pengaturan::tulis(d.db(), Bentuk::Nilai, QStringLiteral("p8"), QStringLiteral("11"));
    d.jalankan(QStringLiteral("INSERT INTO jumlahakhir (Status) VALUES ('n')"));
    const setting_jual::Setting s = setting_jual::baca(d.db());
    EXPECT_TRUE(s.gudang);
    EXPECT_FALSE(s.cekharga);  // only "y" switches on
    EXPECT_TRUE(s.cekStok);
    EXPECT_EQ(s.panjangBarcode, 13);
    EXPECT_EQ(s.labelBiaya, QStringLiteral("Ongkos"));
    EXPECT_EQ(s.persenPpn, QStringLiteral("11"));
    EXPECT_FALSE(setting_jual::persenTersembunyi(QStringLiteral(" 0.5 ")));
    EXPECT_TRUE(setting_jual::persenTersembunyi(QStringLiteral(" 0 ")));
    EXPECT_EQ(barang::panjangBarcodeDari(QStringLiteral("x13")), 0);
}
