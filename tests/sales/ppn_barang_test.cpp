// VAT that follows the item: an invoice mixing VAT-free goods ("NON-BKP") with taxable ones
// charges its VAT on the taxable lines only; a return gives back the VAT its lines carried; the
// e-Faktur file holds only what VAT was charged on. Invoices saved before lines knew their goods'
// flag keep what their lines carry.
#include <gtest/gtest.h>

#include "core/dokumen.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/skema.h"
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
    penjualan::Retur returObh(const QString& nomor, double jumlah,
                              const QString& nomorJual = QStringLiteral("ST1226010001")) const
    {
        penjualan::Retur r;
        r.nomor = nomor;
        r.tanggal = kJam.date();
        r.kodePelanggan = QStringLiteral("C001");
        r.namaPelanggan = QStringLiteral("Apotek Sehat");
        r.nomorJual = nomorJual;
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

// An invoice of the version that kept its VAT on the header alone: its taxed lines are the one set
// of its items its VAT is a whole percent of, whatever the items' flags say now, and they carry it
// by their totals; a VAT typed by hand that fits no set leaves the lines as the upgrade shared it.
TEST_F(PpnBarang, FakturLamaPpnDariBarangYangCocok)
{
    const struct {
        double ppn;
        const char* baris;  // each line's VAT and mark after the upgrade
        double kembali;     // the VAT 2 BTL of OBH01 give back
    } kasus[] = {
        {18975.25, "PCT01|0.00|n OBH01|15592.50|y VTC01|3382.75|y", 3118.5},          // 11 % of the taxable goods
        {27445.36, "PCT01|8470.11|y OBH01|15592.50|y VTC01|3382.75|y", 3118.5},        // 11 % of all goods
        {20000, "PCT01|6172.34|y OBH01|11362.58|y VTC01|2465.08|y", 2272.52},          // no whole percent of any
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.ppn);
        d.jalankan(QStringLiteral("DELETE FROM hpenjualan; DELETE FROM dpenjualan"));
        const QString nomor = penjualan::simpan(d.db(), kUser, campuran(), kJam).nomor;
        // Its lines as that version left them, the VAT typed on its header, opened by this one.
        d.jalankan(QStringLiteral("UPDATE dpenjualan SET bkp = NULL, ppn = 0, hpp = 0, ppn_terpisah = 'n';"
                                  "UPDATE hpenjualan SET ppn = %1, totals = total + %1;"
                                  "DELETE FROM migrasi_terpasang WHERE nama = '20261217-ppn-hpp-baris-jual.sql'")
                       .arg(k.ppn, 0, 'f', 2));
        uji::tulisBarisLama(d.db(), QString());
        EXPECT_EQ(baris(QStringLiteral("SELECT kode, printf('%.2f', ppn), bkp FROM dpenjualan ORDER BY ID")).join(' '),
                  QString::fromLatin1(k.baris));
        EXPECT_DOUBLE_EQ(returObh(QStringLiteral("SR1226010001"), 2, nomor).ppn, k.kembali);
    }
}

// Sales an older program writes after the upgrade are decided at the next opening by the same rule;
// one whose VAT fits no set of its goods is named by its returns and its tax export, never booked
// as untaxed.
TEST_F(PpnBarang, FakturLamaSetelahDibukaDiputuskanAtauDisebut)
{
    penjualan::simpan(d.db(), kUser, campuran(), kJam);
    d.jalankan(QStringLiteral("INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, total, ppn, totals, "
                              "piutang, hpp) SELECT ID + 1, 'ST1226010002', tanggal, kode_pelanggan, pelanggan, total, ppn, "
                              "totals, totals, 100000 FROM hpenjualan;"
                              "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, total, ppn, totals, "
                              "piutang, hpp) SELECT ID + 2, 'ST1226010003', tanggal, kode_pelanggan, pelanggan, total, 20000, "
                              "total + 20000, total + 20000, 100000 FROM hpenjualan WHERE nomor = 'ST1226010001';"
                              "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, "
                              "jml_kembali, sisa, konversi, harga_bersih) SELECT n.nomor, d.kode, d.nama, d.jumlah, d.satuan, "
                              "d.satuan2, d.satuan3, d.harga, d.total, 0, d.sisa, d.konversi, d.harga_bersih FROM dpenjualan d, "
                              "(SELECT 'ST1226010002' AS nomor UNION ALL SELECT 'ST1226010003') n ORDER BY n.nomor, d.ID"));
    skema::putuskanSaatDibuka(d.db());
    EXPECT_EQ(baris(QStringLiteral("SELECT kode, printf('%.2f', ppn), bkp, printf('%.2f', hpp) FROM dpenjualan "
                                   "WHERE nomor = 'ST1226010002' ORDER BY rowid")),
              (QStringList{"PCT01|0.00|n|30861.72", "OBH01|15592.50|y|56812.89", "VTC01|3382.75|y|12325.39"}));
    EXPECT_DOUBLE_EQ(returObh(QStringLiteral("SR1226010001"), 2, QStringLiteral("ST1226010002")).ppn, 3118.5);
    EXPECT_EQ(baris(QStringLiteral("SELECT jenis, nomor, fakta FROM fakta_belum_pasti")),
              QStringList{"penjualan|ST1226010003|bkp"});
    try {
        returObh(QStringLiteral("SR1226010001"), 2, QStringLiteral("ST1226010003"));
        ADD_FAILURE() << "a return took an undecided line's VAT";
    } catch (const dokumen::Ditolak& g) {
        EXPECT_TRUE(g.pesan().contains(QLatin1String("PPN baris Penjualan ST1226010003 belum pasti"))) << qPrintable(g.pesan());
    }
    const efaktur::Ekspor e = efaktur::susun(
        d.db(), {{QStringLiteral("ST1226010002"), true}, {QStringLiteral("ST1226010003"), true}}, 2600000001LL);
    EXPECT_EQ(QString::fromLatin1(e.isi).count(QStringLiteral("\r\nFK,")), 1);
    ASSERT_EQ(e.dilewati.size(), 1);
    EXPECT_TRUE(e.dilewati[0].startsWith(QLatin1String("ST1226010003: PPN baris Penjualan ST1226010003 belum pasti")))
        << qPrintable(e.dilewati[0]);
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
