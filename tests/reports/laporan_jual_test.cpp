// The sales document reports of the date-range window and the report list's sales order status
// prints, on the real schema: which documents each lists, the document and report footers
// against direct sums, the labels each sets, and the window's refusal without a customer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "core/angka.h"
#include "core/simpan.h"
#include "core/database.h"
#include "shell/windows/MDIForm1.h"
#include "platform/report/pratinjau.h"
#include "reports/bingkai.h"
#include "reports/laporan_jual.h"
#include "reports/laporan_order.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/daftar.h"
#include "reports/windows/pengirim.h"
#include "tests/reports/jendela_uji.h"
#include "tests/support/database_uji.h"
#include "ledger/perawatan.h"
#include "ui/pesan.h"

using namespace selvantar;
namespace lp = platform::laporan;
using reports::LaporanJual;

namespace {

const QDate kAwal(2025, 3, 1);
const QDate kAkhir(2025, 3, 31);

class LaporanJualUji : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.jalankan(QStringLiteral(
            "INSERT INTO perusahaan (kode, nama) VALUES ('P1', 'PT Maju');"
            // Sales of March (ST6 has no lines), one before and one after the period.
            "INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, pelanggan, sales, keterangan, no_ref, no_so, tipe, "
            "total, biaya_kirim, ppn, totals, uang_muka, uang_muka2, piutang) VALUES "
            "('ST2', '2025-03-01', 'C01', 'Toko Satu', 'Bayu', 'Kirim pagi', 'R1', NULL, 'jl', 600, 25, 60, 685, 500, 0, 185),"
            "('ST1', '2025-03-02', 'O''Neil', 'Toko Kutip', 'bayu', '', 'R2', NULL, 'jl', 100, 0, 10, 110, 110, 0, 0),"
            "('ST3', '2025-03-02 10:15:00', 'C01', 'Toko Satu', 'Bayu', '', '-', 'SO1', 'do', 200, 5, 0, 205, 50, 100, 55),"
            "('ST4', '2025-03-03', 'C01', 'Toko Satu', 'Eko', '', '-', 'SO9', 'do', 40, 0, 0, 40, 40, 0, 0),"
            "('ST5', '2025-03-31', 'C01', 'Toko Satu', 'Bayu', '', 'ST2', NULL, 'p', -30, 0, -3, -33, 0, 0, -33),"
            "('ST6', '2025-03-05', 'C01', 'Toko Satu', 'Bayu', '', '-', NULL, 'jl', 70, 0, 0, 70, 0, 0, 70),"
            "('ST7', '2025-02-28', 'C01', 'Toko Satu', 'Bayu', '', '-', NULL, 'jl', 10, 0, 0, 10, 10, 0, 0),"
            "('ST8', '2025-04-01', 'C01', 'Toko Satu', 'Bayu', '', '-', NULL, 'jl', 20, 0, 0, 20, 20, 0, 0);"
            "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, satuan, harga, total) VALUES "
            "('ST2', 'A', 'Apel', 1, 'kg', 100, 100), ('ST2', 'B', 'Beras', 2, 'kg', 150, 300),"
            "('ST2', 'C', 'Cabai', 4, 'kg', 50, 200), ('ST1', 'A', 'Apel', 1, 'kg', 100, 100),"
            "('ST3', 'B', 'Beras', 1, 'kg', 200, 200), ('ST4', 'C', 'Cabai', 1, 'kg', 40, 40),"
            "('ST5', 'A', 'Apel', -1, 'kg', 30, -30), ('ST7', 'A', 'Apel', 1, 'kg', 10, 10), ('ST8', 'A', 'Apel', 1, 'kg', 20, 20);"
            // Returns: RJ2 has no lines, RJ3 is after the period.
            "INSERT INTO hrjual (nomor, tanggal, no_trans, keterangan, pelanggan, cara_bayar, total, biaya_kirim, totals, ppn) "
            "VALUES ('RJ1', '2025-03-10', 'ST2', 'Rusak', 'Toko Satu', 'Kas', 150, 5, 170, 15),"
            "('RJ2', '2025-03-11', '-', '', 'Toko Satu', 'Kas', 9, 0, 9, 0),"
            "('RJ3', '2025-04-10', '-', '', 'Toko Satu', 'Kas', 8, 0, 8, 0);"
            "INSERT INTO drjual (nomor, kode, nama, jumlah, satuan, harga, total) VALUES "
            "('RJ1', 'B', 'Beras', 1, 'kg', 150, 100), ('RJ1', 'C', 'Cabai', 1, 'kg', 50, 50), ('RJ3', 'A', 'Apel', 1, 'kg', 8, 8);"
            // Orders: SO1 open in the period, SO2 delivered, SO3 expired, SO4 superseded, SO5 open
            // before the period, SO6 open without lines.
            "INSERT INTO horjual (no_so, tanggal, nama_pelanggan, masa, status, total, biaya_kirim, totals, uang_muka2, sisa2) "
            "VALUES ('SO1', '2025-03-02', 'Toko Satu', '7', 'b', 300, 10, 310, 100, 210),"
            "('SO2', '2020-01-05', 'Toko Dua', '3', 's', 600, 25, 625, 0, 625),"
            "('SO3', '2025-03-03', 'Toko Tiga', '3', 'k', 40, 0, 40, 0, 40),"
            "('SO4', '2025-03-04', 'Toko Satu', '3', 'p', 12, 0, 12, 0, 12),"
            "('SO5', '2025-02-27', 'Toko Satu', '3', 'b', 11, 0, 11, 0, 11),"
            "('SO6', '2025-03-05', 'Toko Satu', '3', 'b', 13, 0, 13, 0, 13);"
            "INSERT INTO dorjual (no_so, kode_barang, nama_barang, jumlah_order, satuan1, jumlah_kirim, satuan2, sisa, "
            "satuan3, harga, total) VALUES "
            "('SO1', 'A', 'Apel', 5, 'kg', 2, 'kg', 3, 'kg', 20, 100), ('SO1', 'B', 'Beras', 10, 'sak', 0, 'sak', 10, 'sak', 20, 200),"
            "('SO2', 'A', 'Apel', 1, 'kg', 1, 'kg', 0, 'kg', 100, 100), ('SO2', 'B', 'Beras', 2, 'kg', 2, 'kg', 0, 'kg', 150, 300),"
            "('SO2', 'C', 'Cabai', 4, 'kg', 4, 'kg', 0, 'kg', 50, 200), ('SO3', 'A', 'Apel', 1, 'kg', 0, 'kg', 1, 'kg', 40, 40),"
            "('SO4', 'A', 'Apel', 1, 'kg', 0, 'kg', 1, 'kg', 12, 12), ('SO5', 'A', 'Apel', 1, 'kg', 0, 'kg', 1, 'kg', 11, 11)"));
    }

    lp::Dokumen susun(LaporanJual jenis, const QString& kode = {}, const QString& nama = {}) const
    {
        const reports::BingkaiCetak bingkai(d.db());
        const reports::PilihanJual p{"01/03/2025", "31/03/2025", kode, nama, "Ongkos", "Pajak"};
        return reports::laporanJual(bingkai, jenis, kAwal, kAkhir, p).susun();
    }
    // A direct sum of the headers in `tabel` that have lines in `baris`, each once.
    QString jumlah(const char* tabel, const char* baris, const QString& kolom, const QString& saringan) const
    {
        const QString teks = uji::kolom(d.db(), QStringLiteral("SELECT TOTAL(h.%1) FROM %2 h WHERE %3 AND h.tanggal >= "
                                                               "'2025-03-01' AND h.tanggal < '2025-04-01' AND EXISTS "
                                                               "(SELECT 1 FROM %4 d WHERE d.nomor = h.nomor)")
                                                    .arg(kolom, QLatin1String(tabel), saringan, QLatin1String(baris)))
                                 .value(0);
        return angka::standar(teks.toDouble());
    }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(LaporanJualUji, PenjualanLangsungPerDokumen)
{
    const lp::Dokumen dok = susun(LaporanJual::Langsung);
    EXPECT_EQ(dok.judul, QStringLiteral("Penjualan Langsung"));
    // Only direct sales of the period with lines, by date; lines in entry order.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), (QStringList{"ST2", "ST1"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKode")), (QStringList{"A", "B", "C", "A"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTotal")), (QStringList{"100.00", "300.00", "200.00", "100.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTanggal")), (QStringList{"01/03/2025", "02/03/2025"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtPelanggan")), (QStringList{"Toko Satu", "Toko Kutip"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKeterangan")).value(0), QStringLiteral("Kirim pagi"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTotals")), (QStringList{"685.00", "110.00"}));
    const lp::Halaman& h = dok.halaman[0];
    EXPECT_TRUE(h.ada(QStringLiteral("Total Penjualan     :")));
    EXPECT_TRUE(h.ada(QStringLiteral("Laporan Harian Transaksi Penjualan Langsung")));
    // The charge and tax captions of the settings in both footers; the customer labels hidden.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label20")), (QStringList{"Ongkos", "Ongkos"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label40")), (QStringList{"Pajak", "Pajak"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label29")), QStringList{"Ongkos"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label41")), QStringList{"Pajak"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label2")), QStringList{"PT Maju"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"01/03/2025"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label8")), QStringList{"31/03/2025"});
    EXPECT_TRUE(dok.teksDari(QStringLiteral("Label39")).isEmpty());
    EXPECT_FALSE(dok.teksDari(QStringLiteral("lbllt")).isEmpty());
}

TEST_F(LaporanJualUji, JumlahAkhirSamaDenganJumlahKepalaDokumen)
{
    struct Kasus {
        LaporanJual jenis;
        QString kode;
        const char* tabel;
        const char* baris;
        QString saringan;
        QList<QPair<QString, QString>> jumlah;  // sum field -> header column
    };
    const QList<QPair<QString, QString>> jual{{"sumTotalh", "total"}, {"sumBiayaKirim", "biaya_kirim"},
                                              {"sumPpn", "ppn"},       {"sumTotals", "totals"},
                                              {"sumUangMuka", "uang_muka"}, {"sumPiutang", "piutang"}};
    // What paid a sale counts the part of an order's down payment it used (ST3: 50 paid, 100 of
    // the down payment).
    QList<QPair<QString, QString>> jualDariOrder = jual;
    jualDariOrder[4].second = QStringLiteral(
        "uang_muka + CASE WHEN h.uang_muka2 = 0 THEN 0 ELSE MIN(h.totals - h.uang_muka, h.uang_muka2) END");
    const QList<Kasus> kasus{
        {LaporanJual::Langsung, {}, "hpenjualan", "dpenjualan", "h.tipe = 'jl'", jual},
        {LaporanJual::Pelanggan, "C01", "hpenjualan", "dpenjualan", "h.kode_pelanggan = 'C01'", jualDariOrder},
        {LaporanJual::Retur, {}, "hrjual", "drjual", "1",
         {{"sumTotalh", "total"}, {"sumBiayaKirim", "biaya_kirim"}, {"sumPpn", "ppn"}, {"sumTotals", "totals"}}},
    };
    for (const Kasus& k : kasus) {
        const lp::Dokumen dok = susun(k.jenis, k.kode, QStringLiteral("Nama"));
        for (const auto& [field, kolom] : k.jumlah)
            EXPECT_EQ(dok.teksDari(field), QStringList{jumlah(k.tabel, k.baris, kolom, k.saringan)})
                << int(k.jenis) << " " << field.toStdString();
    }
    // The three-line sale counts once: 685 + 110.
    EXPECT_EQ(susun(LaporanJual::Langsung).teksDari(QStringLiteral("sumTotals")), QStringList{"795.00"});
}

TEST_F(LaporanJualUji, PelangganDanSalesman)
{
    // d11: every type of the customer with lines, its name in the page header and the captions set.
    lp::Dokumen dok = susun(LaporanJual::Pelanggan, QStringLiteral("C01"), QStringLiteral("Toko Satu"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), (QStringList{"ST2", "ST3", "ST4", "ST5"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label24")), QStringList{"Toko Satu"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label45")).value(0), QStringLiteral("Pajak"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label46")), QStringList{"Pajak"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label30")), QStringList{"Ongkos"});
    EXPECT_TRUE(dok.teksDari(QStringLiteral("text4")).isEmpty());
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Pelanggan             :")));

    // A code with a quote finds its sales (d11, d17); d17 shows the customer labels.
    EXPECT_EQ(susun(LaporanJual::Pelanggan, QStringLiteral("O'Neil")).teksDari(QStringLiteral("txtNomor")),
              QStringList{"ST1"});
    dok = susun(LaporanJual::LangsungPelanggan, QStringLiteral("O'Neil"), QStringLiteral("Toko Kutip"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"ST1"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label39")), QStringList{"Toko Kutip"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label38")), QStringList{"Pelanggan  :"});
    // The design captions stay.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label20")), QStringList{"Biaya Kirim"});
    // d17 with no code: headers and footers only.
    dok = susun(LaporanJual::LangsungPelanggan);
    EXPECT_TRUE(dok.teksDari(QStringLiteral("txtNomor")).isEmpty());
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label2")), QStringList{"PT Maju"});
    EXPECT_FALSE(dok.teksDari(QStringLiteral("lbllt")).isEmpty());

    // d19: the salesman's name exactly as written, the customer in each group header.
    dok = susun(LaporanJual::Salesman, QStringLiteral("SL1"), QStringLiteral("Bayu"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), (QStringList{"ST2", "ST3", "ST5"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("text4")), (QStringList{"Toko Satu", "Toko Satu", "Toko Satu"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label18")), QStringList{"Salesman"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label24")), QStringList{"Bayu"});
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Laporan Harian Transaksi Penjualan  (Per Pelanggan)")));
}

// An invoice paid from a larger down payment, as a file saved before kept it (its rest below 0):
// the customer's daily report prints it as owing nothing, and its totals leave it out.
TEST_F(LaporanJualUji, PelangganSisaDariUangMukaTidakNegatif)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, pelanggan, no_so, tipe, total, biaya_kirim, ppn, "
        "totals, uang_muka, uang_muka2, piutang) VALUES "
        "('ST9', '2025-03-04', 'C01', 'Toko Satu', 'SO1', 'do', 39000, 0, 0, 39000, 0, 150000, -111000);"
        "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, satuan, harga, total) VALUES "
        "('ST9', 'A', 'Apel', 6, 'kg', 6500, 39000)"));
    const lp::Dokumen dok = susun(LaporanJual::Pelanggan, QStringLiteral("C01"), QStringLiteral("Toko Satu"));
    const QStringList nomor = dok.teksDari(QStringLiteral("txtNomor"));
    ASSERT_TRUE(nomor.contains(QStringLiteral("ST9")));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtPiutang")).value(nomor.indexOf(QStringLiteral("ST9"))),
              QStringLiteral("0.00"));
    // Paid whole from the down payment: what paid it and its rest make its total.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtUangMuka")).value(nomor.indexOf(QStringLiteral("ST9"))),
              QStringLiteral("39,000.00"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("sumPiutang")),
              QStringList{jumlah("hpenjualan", "dpenjualan", "piutang", "h.kode_pelanggan = 'C01' AND h.nomor <> 'ST9'")});
}

TEST_F(LaporanJualUji, DokumenLainnya)
{
    struct Kasus {
        LaporanJual jenis;
        QStringList nomor;
        QString judul;
    };
    // Deliveries, ST4's order deleted since; adjustments, returns with lines, open orders of the
    // period.
    const QList<Kasus> kasus{
        {LaporanJual::DariOrder, {"ST3", "ST4"}, "Laporan Harian Transaksi Penjualan (Dari Order)"},
        {LaporanJual::Penyesuaian, {"ST5"}, "Laporan Penyesuaian Transaksi Penjualan"},
        {LaporanJual::Retur, {"RJ1"}, "Laporan Harian Retur Penjualan"},
        {LaporanJual::Order, {"SO1"}, "Laporan Harian Order Penjualan"},
        {LaporanJual::DetailOrder, {"SO1"}, "Laporan Harian Detail Order Penjualan"},
    };
    for (const Kasus& k : kasus) {
        const lp::Dokumen dok = susun(k.jenis);
        EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), k.nomor) << k.judul.toStdString();
        EXPECT_EQ(dok.judul, k.judul);
    }

    // Each delivery prints the sale's own down payment and paid amount.
    lp::Dokumen dok = susun(LaporanJual::DariOrder);
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNoRef")), (QStringList{"SO1", "SO9"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtUangMuka")), (QStringList{"100.00", "0.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtBayar")), (QStringList{"50.00", "40.00"}));
    // The return's payment and note; its footer sums.
    dok = susun(LaporanJual::Retur);
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtCaraBayar")), QStringList{"Kas"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNoRef")), QStringList{"ST2"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("sumTotals")), QStringList{"170.00"});
    // The open order with its validity and totals; its quantities with their units, unformatted.
    dok = susun(LaporanJual::Order);
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtMasa")), QStringList{"7"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSisa")), QStringList{"210.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtUangMuka")), QStringList{"100.00"});
    dok = susun(LaporanJual::DetailOrder);
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtOrder")), (QStringList{"5", "10"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKirim")), (QStringList{"2", "0"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSisa")), (QStringList{"3", "10"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSatuan3")), (QStringList{"kg", "sak"}));
}

// Each invoice of an order shows the down payment it used, not all the order had unused when it
// was typed, and what it left on credit: one order of 160,000 paid down invoiced for 51,000 and
// then 201,500, another of 100,000 invoiced for 83,000 (its rest became the customer's credit), a
// last invoice with nothing left to use. The page's figures as the save stores them.
TEST_F(LaporanJualUji, DariOrderUangMukaYangDipakaiTiapFaktur)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO horjual (no_so, tanggal, nama_pelanggan, status) VALUES ('SO7', '2025-05-02', 'Toko Satu', 'b'),"
        " ('SO8', '2025-05-02', 'Toko Dua', 'b');"
        "INSERT INTO hpenjualan (nomor, tanggal, pelanggan, no_so, tipe, total, biaya_kirim, totals, uang_muka, "
        "uang_muka2, piutang) VALUES "
        "('ST11', '2025-05-17', 'Toko Satu', 'SO7', 'do', 39000, 12000, 51000, 0, 160000, -109000),"
        "('ST12', '2025-05-17', 'Toko Satu', 'SO7', 'do', 201500, 0, 201500, 0, 109000, 92500),"
        "('ST13', '2025-05-17', 'Toko Dua', 'SO8', 'do', 78000, 5000, 83000, 0, 100000, -17000),"
        "('ST14', '2025-05-18', 'Toko Satu', 'SO7', 'do', 260500, 0, 260500, 0, 0, 260500);"
        "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, satuan, harga, total) VALUES "
        "('ST11', 'A', 'Apel', 1, 'kg', 39000, 39000), ('ST12', 'A', 'Apel', 1, 'kg', 201500, 201500),"
        "('ST13', 'A', 'Apel', 1, 'kg', 78000, 78000), ('ST14', 'A', 'Apel', 1, 'kg', 260500, 260500)"));
    const reports::BingkaiCetak bingkai(d.db());
    const reports::PilihanJual p{"01/05/2025", "31/05/2025", {}, {}, "Ongkos", "Pajak"};
    const lp::Dokumen dok =
        reports::laporanJual(bingkai, LaporanJual::DariOrder, QDate(2025, 5, 1), QDate(2025, 5, 31), p).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), (QStringList{"ST11", "ST12", "ST13", "ST14"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtUangMuka")),
              (QStringList{"51,000.00", "109,000.00", "83,000.00", "0.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtPiutang")), (QStringList{"0.00", "92,500.00", "0.00", "260,500.00"}));
}

// A compression up to a month's end keeps a delivered order while one of its invoices is dated
// after the cut-off: the next month's report still lists that invoice. The order whose invoices
// all went goes.
TEST_F(LaporanJualUji, KompresiMenyisakanOrderYangDikirimSetelahBatas)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO horjual (no_so, kd_order, tanggal, nama_pelanggan, status) VALUES "
        "('SO7', 'SO7', '2025-03-20', 'Toko Satu', 's'), ('SO8', 'SO8', '2025-03-21', 'Toko Dua', 's');"
        "INSERT INTO hpenjualan (nomor, tanggal, pelanggan, no_so, tipe, total, totals) VALUES "
        "('ST11', '2025-03-25', 'Toko Satu', 'SO7', 'do', 10, 10), ('ST12', '2025-04-02', 'Toko Satu', 'SO7', 'do', 20, 20),"
        "('ST13', '2025-03-26', 'Toko Dua', 'SO8', 'do', 30, 30);"
        "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, satuan, harga, total) VALUES "
        "('ST11', 'A', 'Apel', 1, 'kg', 10, 10), ('ST12', 'A', 'Apel', 1, 'kg', 20, 20), ('ST13', 'A', 'Apel', 1, 'kg', 30, 30)"));
    Simpanan s(d.db(), QStringLiteral("01"));
    for (const auto langkah : {ledger::LangkahKompresi::Penjualan, ledger::LangkahKompresi::OrderJual})
        ledger::hapusLangkah(s, langkah, kAkhir);
    s.selesai();
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT no_so FROM horjual WHERE no_so IN ('SO7', 'SO8')")),
              QStringList{"SO7"});
    const reports::BingkaiCetak bingkai(d.db());
    const reports::PilihanJual p{"01/04/2025", "30/04/2025", {}, {}, "Ongkos", "Pajak"};
    EXPECT_EQ(reports::laporanJual(bingkai, LaporanJual::DariOrder, QDate(2025, 4, 1), QDate(2025, 4, 30), p)
                  .susun()
                  .teksDari(QStringLiteral("txtNomor")),
              QStringList{"ST12"});
}

TEST_F(LaporanJualUji, OrderJualMenurutStatus)
{
    const reports::BingkaiCetak bingkai(d.db());
    using reports::JenisOrder;
    using reports::StatusOrder;
    // Delivered whatever its date: one group, three lines, the totals once.
    lp::Dokumen dok = reports::laporanOrder(bingkai, JenisOrder::Jual, StatusOrder::Dikirim).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"SO2"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKode")), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtMitra")), QStringList{"Toko Dua"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTotalh")), QStringList{"600.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtBiayaKirim")), QStringList{"25.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTotals")), QStringList{"625.00"});
    for (const char* teks : {"Tanggal      :", "Pelanggan        :", "Total Penjualan      :",
                             "Laporan Harian Order Penjualan ( Status : Sudah Dikirim )"})
        EXPECT_TRUE(dok.halaman[0].ada(QLatin1String(teks))) << teks;
    dok = reports::laporanOrder(bingkai, JenisOrder::Jual, StatusOrder::Kadaluwarsa).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"SO3"});
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Laporan Harian Order Penjualan ( Status : Kadaluwarsa )")));

    // From the report list.
    daftarJendelaReports();
    ASSERT_FALSE(database::bukaFile(d.path()));
    MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
    Laporan* daftar = uji_laporan::bukaDaftarLaporan(m);
    ASSERT_NE(daftar, nullptr);
    reports_ui::kirimLaporan(*daftar, QStringLiteral("d5"));
    EXPECT_EQ(uji_laporan::tertutup(QStringLiteral("ojualrs")).teksDari(QStringLiteral("txtNomor")), QStringList{"SO2"});
    reports_ui::kirimLaporan(*daftar, QStringLiteral("d6"));
    EXPECT_EQ(uji_laporan::tertutup(QStringLiteral("ojualrk")).teksDari(QStringLiteral("txtNomor")), QStringList{"SO3"});
}

TEST_F(LaporanJualUji, JendelaMenolakTanpaPelanggan)
{
    daftarJendelaReports();
    Flaporan2 w(d.db(), QStringLiteral("01"));
    w.DTPicker1->setDate(kAwal);
    w.DTPicker2->setDate(kAkhir);
    ui::PerekamPesan rekam;
    for (const char* tombol : {"juall2", "JualS1"}) {
        rekam.bersihkan();
        w.tombolLaporan(QLatin1String(tombol))->click();
        ASSERT_EQ(rekam.teks(), QStringList{"Pilih pelanggan dulu !"}) << tombol;
        EXPECT_EQ(rekam.semua().first().judul, ui::judulBawaan());
        EXPECT_EQ(lp::pratinjauTerbuka(QStringLiteral("juallR2")), nullptr);
    }
    // d17 runs without a code; d1 takes the window's captions; d19 its salesman by name.
    rekam.bersihkan();
    w.tombolLaporan(QStringLiteral("jualperpelanggan"))->click();
    EXPECT_TRUE(uji_laporan::tertutup(QStringLiteral("juallr")).teksDari(QStringLiteral("txtNomor")).isEmpty());
    w.tombolLaporan(QStringLiteral("juall"))->click();
    const lp::Dokumen dok = uji_laporan::tertutup(QStringLiteral("juallr"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), (QStringList{"ST2", "ST1"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label29")), QStringList{w.Text3->text()});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{w.Text1->text()});
    w.txtkode->setText(QStringLiteral("SL1"));
    w.txtnama->setText(QStringLiteral("Bayu"));
    w.tombolLaporan(QStringLiteral("JualS1"))->click();
    EXPECT_EQ(uji_laporan::tertutup(QStringLiteral("juallR2")).teksDari(QStringLiteral("txtNomor")),
              (QStringList{"ST2", "ST3", "ST5"}));
    EXPECT_TRUE(rekam.teks().isEmpty());
}
