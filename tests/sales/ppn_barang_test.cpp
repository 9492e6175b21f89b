// VAT that follows the item: an invoice mixing VAT-free goods ("NON-BKP") with taxable ones
// charges its VAT on the taxable lines only; a return gives back the VAT its lines carried; the
// e-Faktur file holds only what VAT was charged on. Invoices saved before lines knew their goods'
// flag keep what their lines carry.
#include <gtest/gtest.h>

#include "core/galat.h"
#include "core/jam.h"
#include "core/sql.h"
#include "sales/efaktur.h"
#include "sales/faktur.h"
#include "sales/retur.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

const QString kUser = QStringLiteral("01");
const QDateTime kJam(QDate(2026, 12, 17), QTime(10, 0, 0));

class PpnBarang : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(kJam);
        // PCT01 is VAT-free, OBH01 marked taxable, VTC01 never got the flag (taxable).
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, alamat, npwp) VALUES ('C001', 'Apotek Sehat', "
            "'01.121', 'Piutang Dagang', 'Jl. Pandanaran 45', '01.234.567.8-901.000');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, hpp, ppn, "
            "perkiraan_pendapatan, deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp, perkiraan_barang, "
            "deskripsi_barang) VALUES "
            "('PCT01', 'Paracetamol', 'STRIP', 'BOX', 10, 500, 3250.5, 'n', '04.111', 'Penjualan Barang Dagang', "
            "'05.111', 'Harga Pokok Penjualan', '01.131', 'Persediaan Barang Dagang'),"
            "('OBH01', 'OBH Sirup', 'BTL', 'KRT', 24, 240, 12375.25, 'y', '04.111', 'Penjualan Barang Dagang', "
            "'05.111', 'Harga Pokok Penjualan', '01.131', 'Persediaan Barang Dagang'),"
            "('VTC01', 'Vitamin C', 'STRIP', 'BOX', 10, 300, 8500.75, NULL, '04.111', 'Penjualan Barang Dagang', "
            "'05.111', 'Harga Pokok Penjualan', '01.131', 'Persediaan Barang Dagang')"));
    }
    void TearDown() override { jam::setel({}); }

    // Goods 249,503.25, of which 172,502.25 taxable; VAT 11 % of those, 18,975.25; paid in cash.
    static penjualan::Faktur campuran()
    {
        penjualan::Faktur f;
        f.nomor = QStringLiteral("ST1226010001");
        f.tanggal = kJam.date();
        f.jatuhTempo = kJam.date();
        f.kodePelanggan = QStringLiteral("C001");
        f.namaPelanggan = QStringLiteral("Apotek Sehat");
        f.keterangan = QStringLiteral("-");
        f.baris = {{"PCT01", "Paracetamol", 2, "BOX", 38500.5, 77001, "", 38500.5},
                   {"OBH01", "OBH Sirup", 10, "BTL", 14175, 141750, "10", 15750},
                   {"VTC01", "Vitamin C", 3, "STRIP", 10250.75, 30752.25, "", 10250.75}};
        f.total = 249503.25;
        f.ppn = 18975.25;
        f.totals = f.bayar = f.total + f.ppn;
        return f;
    }

    // `jumlah` BTL of OBH01 back against the sale, its value kept as the customer's credit, the
    // freight and VAT what the sale says they carry.
    penjualan::Retur returObh(const QString& nomor, double jumlah) const
    {
        penjualan::Retur r;
        r.nomor = nomor;
        r.tanggal = kJam.date();
        r.kodePelanggan = QStringLiteral("C001");
        r.namaPelanggan = QStringLiteral("Apotek Sehat");
        r.nomorJual = QStringLiteral("ST1226010001");
        const std::optional<penjualan::PenjualanRetur> p = penjualan::bacaPenjualanRetur(d.db(), r.nomorJual);
        for (penjualan::BarisRetur b : p->baris) {
            if (b.kode == QStringLiteral("OBH01")) {
                b.jumlah = jumlah;
                b.total = b.harga * jumlah;
                r.baris << b;
            }
        }
        r.total = penjualan::nilaiBarangRetur(r.baris);
        const retur_baris::Beban beban =
            penjualan::bebanRetur(d.db(), r.nomorJual, penjualan::kembaliRetur(d.db(), r.nomorJual, r.baris));
        r.biayaKirim = beban.biayaKirim;
        r.ppn = beban.ppn;
        r.totals = r.sisa = r.total + r.biayaKirim + r.ppn;
        r.nomorPiutang = QStringLiteral("t");
        return r;
    }

    QStringList baris(const QString& perintah) const { return uji::baris(d.db(), perintah); }

    uji::DatabaseUji d;
};

TEST_F(PpnBarang, PpnFakturHanyaPadaBarisKenaPpn)
{
    const penjualan::Tersimpan t = penjualan::simpan(d.db(), kUser, campuran(), kJam);
    EXPECT_EQ(baris(QStringLiteral("SELECT kode, printf('%.2f', ppn), bkp FROM dpenjualan ORDER BY ID")),
              (QStringList{"PCT01|0.00|n", "OBH01|15592.50|y", "VTC01|3382.75|y"}));
    EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = '%1' AND "
                                   "perkiraan = '02.121'")
                        .arg(t.nomorJurnal)),
              QStringList{"02.121|0|18975.25"});
    uji::harapHitungUlangTetap(d.db());
}

// VAT typed on goods that are all VAT-free has nothing to sit on: refused, nothing written.
TEST_F(PpnBarang, PpnAtasBarangBebasPpnSajaDitolak)
{
    penjualan::Faktur f = campuran();
    f.baris = {f.baris[0]};
    f.total = 77001;
    f.ppn = 8470.11;
    f.totals = f.bayar = f.total + f.ppn;
    try {
        penjualan::simpan(d.db(), kUser, f, kJam);
        ADD_FAILURE() << "saved VAT on VAT-free goods";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), penjualan::pesanPpnTanpaBkp());
    }
    EXPECT_EQ(baris(QStringLiteral("SELECT COUNT(*) FROM hpenjualan")), QStringList{"0"});
    f.ppn = 0;
    f.totals = f.bayar = f.total;
    EXPECT_NO_THROW(penjualan::simpan(d.db(), kUser, f, kJam));
}

// 2 BTL of OBH01 (28,350.00) give back their 11 %, 3,118.50; the rest of the line gives back
// exactly what the line still carried, and nothing of the VAT-free line is ever VAT.
TEST_F(PpnBarang, ReturMengembalikanPpnBarisnya)
{
    penjualan::simpan(d.db(), kUser, campuran(), kJam);
    const penjualan::Retur r = returObh(QStringLiteral("SR1226010001"), 2);
    EXPECT_DOUBLE_EQ(r.total, 28350);
    EXPECT_DOUBLE_EQ(r.ppn, 3118.5);
    const penjualan::ReturTersimpan t = penjualan::simpanRetur(d.db(), kUser, r, kJam);
    EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = '%1' ORDER BY rowid")
                        .arg(t.nomorJurnal)),
              (QStringList{"04.111|28350|0", "02.121|3118.5|0", "01.121|0|31468.5"}));
    // The customer's credit: a receivable of −31,468.50.
    EXPECT_EQ(baris(QStringLiteral("SELECT printf('%.2f', sisa) FROM piutang WHERE nomor = '%1'").arg(t.nomorPiutang)),
              QStringList{"-31468.50"});

    // The last 8 BTL take the line's VAT that is left: 15,592.50 − 3,118.50.
    const penjualan::Retur sisa = returObh(QStringLiteral("SR1226010002"), 8);
    EXPECT_DOUBLE_EQ(sisa.ppn, 12474);
    penjualan::simpanRetur(d.db(), kUser, sisa, kJam);
    // The whole sale picked again offers the VAT-free and the VAT line with what they carried.
    EXPECT_DOUBLE_EQ(penjualan::bacaPenjualanRetur(d.db(), QStringLiteral("ST1226010001"))->ppn, 3382.75);
    uji::harapHitungUlangTetap(d.db());
}

// An invoice saved before its lines knew their goods' flag shared its VAT over every line: a
// return gives back what the line carried, as it did.
TEST_F(PpnBarang, FakturLamaTetapMenurutBarisnya)
{
    penjualan::Faktur f = campuran();
    penjualan::simpan(d.db(), kUser, f, kJam);
    // Its lines as that version left them, opened by this one.
    d.jalankan(QStringLiteral("UPDATE dpenjualan SET bkp = NULL, ppn = 0, hpp = 0;"
                              "DELETE FROM migrasi_terpasang WHERE nama = '20261217-ppn-hpp-baris-jual.sql'"));
    uji::tulisBarisLama(d.db(), QString());
    EXPECT_DOUBLE_EQ(returObh(QStringLiteral("SR1226010001"), 2).ppn, 2156.08);
}

// The tax invoice leaves the VAT-free line out: the FK row's DPP is the taxable goods (its VAT
// 11 % of them), each OF row's VAT the FK row's rate of its DPP, and the rows add up to the FK
// row. An invoice of VAT-free goods only is no tax invoice.
TEST_F(PpnBarang, EfakturHanyaBarisKenaPpn)
{
    penjualan::simpan(d.db(), kUser, campuran(), kJam);
    penjualan::Faktur bebas = campuran();
    bebas.nomor = QStringLiteral("ST1226010002");
    bebas.baris = {bebas.baris[0]};
    bebas.total = 77001;
    bebas.ppn = 0;
    bebas.totals = bebas.bayar = bebas.total;
    const QString nomorBebas = penjualan::simpan(d.db(), kUser, bebas, kJam).nomor;
    const efaktur::Ekspor e =
        efaktur::susun(d.db(), {{QStringLiteral("ST1226010001"), true}, {nomorBebas, true}}, 2600000001LL);
    const QStringList rows = QString::fromLatin1(e.isi).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).mid(3);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].section(QLatin1Char(','), 10, 11), QStringLiteral("172502,18975"));
    double dpp = 0, ppn = 0;
    for (const QString& of : rows.mid(1)) {
        const double dppBaris = of.section(QLatin1Char(','), 7, 7).toDouble();
        const double ppnBaris = of.section(QLatin1Char(','), 8, 8).toDouble();
        EXPECT_NEAR(ppnBaris, dppBaris * 18975 / 172502, 0.01) << of.toStdString();
        dpp += dppBaris;
        ppn += ppnBaris;
    }
    EXPECT_EQ(rows[1].section(QLatin1Char(','), 1, 1) + rows[2].section(QLatin1Char(','), 1, 1),
              QStringLiteral("OBH01VTC01"));
    EXPECT_NEAR(dpp, 172502, 1e-6);
    EXPECT_NEAR(ppn, 18975, 1e-6);
    EXPECT_EQ(e.dilewati, QStringList{nomorBebas + QStringLiteral(": semua barangnya NON-BKP (tidak kena PPN)")});
}

}  // namespace
