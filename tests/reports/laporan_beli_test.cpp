// The purchase document reports on the real schema: which documents each lists (type, period,
// order found, open orders, documents without lines), the footer sums of the direct purchases
// against SQL over their headers, the captions, and a report run from the date-range window.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "core/database.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "reports/bingkai.h"
#include "reports/laporan_beli.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/daftar.h"
#include "reports/windows/pengirim.h"
#include "tests/reports/jendela_uji.h"
#include "tests/support/database_uji.h"
#include "ledger/perawatan.h"
#include "ui/pesan.h"

using namespace selvantar;
namespace lp = platform::laporan;
using reports::LaporanBeli;

namespace {

const QDate kAwal(2025, 3, 1);
const QDate kAkhir(2025, 3, 31);

class LaporanPembelian : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.jalankan(QStringLiteral(
            "INSERT INTO perusahaan (kode, nama) VALUES ('P1', 'PT Maju');"
            // Direct purchases: two of the period (the later one first in the table), one without
            // lines, one of the month before; receipts from a found and a missing order; an adjustment.
            "INSERT INTO hpembelian (nomor, tanggal, tipe, pemasok, no_ref, no_po, total, biaya_kirim, ppn, totals, "
            "uang_muka, uang_muka2, hutang) VALUES "
            "('PT1', '2025-03-02', 'bl', 'Abadi', 'R1', NULL, 600, 25, 60, 685, 100, 0, 585),"
            "('PT2', '2025-03-01', 'bl', 'Jaya', 'R2', NULL, 40, 0, 4, 44, 44, 0, 0),"
            "('PT3', '2025-03-03', 'bl', 'Jaya', 'R3', NULL, 70, 5, 7, 82, 0, 0, 82),"
            "('PT4', '2025-02-28', 'bl', 'Jaya', 'R4', NULL, 10, 0, 1, 11, 11, 0, 0),"
            "('PT5', '2025-03-02', 'do', 'Abadi', NULL, 'PO1', 300, 10, 0, 310, 50, 200, 60),"
            "('PT6', '2025-03-02', 'do', 'Abadi', NULL, 'PO9', 90, 0, 0, 90, 90, 0, 0),"
            "('PT7', '2025-03-31', 'p', 'Jaya', 'PT2', NULL, 1500.5, 0, 0, 1500.5, 0, 0, 1500.5);"
            "INSERT INTO dpembelian (nomor, kode, nama, jumlah, satuan, harga, total) VALUES "
            "('PT1', 'A', 'Apel', 1, 'kg', 100, 100), ('PT1', 'B', 'Beras', 2, 'kg', 150, 300),"
            "('PT1', 'C', 'Cabai', 4, 'kg', 50, 200), ('PT2', 'A', 'Apel', 1, 'kg', 40, 40),"
            "('PT4', 'A', 'Apel', 1, 'kg', 10, 10), ('PT5', 'D', 'Dus', 3, 'pcs', 100, 300),"
            "('PT6', 'E', 'Ember', 1, 'pcs', 90, 90), ('PT7', 'F', 'Field', 1, 'pcs', 1500.5, 1500.5);"
            "INSERT INTO hrbeli (nomor, tanggal, pemasok, no_trans, total, biaya_kirim, ppn, totals) VALUES "
            "('RB1', '2025-03-04', 'Abadi', 'PT1', 150, 0, 15, 165), ('RB2', '2025-04-01', 'Abadi', 'PT1', 50, 0, 5, 55);"
            "INSERT INTO drbeli (nomor, kode, nama, jumlah, satuan, harga, total) VALUES "
            "('RB1', 'A', 'Apel', 1, 'kg', 100, 100), ('RB1', 'C', 'Cabai', 1, 'kg', 50, 50), ('RB2', 'C', 'Cabai', 1, 'kg', 50, 50);"
            // Orders: open in the period, delivered in the period, open before it, open without lines.
            "INSERT INTO horbeli (no_po, tanggal, nama_pemasok, masa, total, biaya_kirim, totals, uang_muka2, sisa2, status) "
            "VALUES ('PO1', '2025-03-10', 'Abadi', 14, 500, 10, 510, 200, 310, 'b'),"
            "('PO2', '2025-03-11', 'Jaya', 7, 40, 0, 40, 0, 40, 's'),"
            "('PO3', '2025-02-10', 'Jaya', 7, 40, 0, 40, 0, 40, 'b'),"
            "('PO4', '2025-03-12', 'Jaya', 7, 0, 0, 0, 0, 0, 'b');"
            "INSERT INTO dorbeli (no_po, kode_barang, nama_barang, jumlah_order, satuan1, jumlah_terima, satuan2, sisa, "
            "satuan3, harga, total) VALUES "
            "('PO1', 'D', 'Dus', 5, 'pcs', 3, 'pcs', 2, 'pcs', 100, 500), ('PO1', 'G', 'Gula', 1.5, 'kg', 0, 'kg', 1.5, 'kg', 0, 0),"
            "('PO2', 'A', 'Apel', 1, 'kg', 1, 'kg', 0, 'kg', 40, 40), ('PO3', 'A', 'Apel', 1, 'kg', 0, 'kg', 1, 'kg', 40, 40)"));
    }

    lp::Dokumen susun(LaporanBeli jenis, const reports::PilihanBeli& p = {"01/03/2025", "31/03/2025", {}, {}},
                      const QDate& dari = kAwal, const QDate& sampai = kAkhir) const
    {
        const reports::BingkaiCetak bingkai(d.db());
        return reports::laporanBeli(bingkai, jenis, dari, sampai, p).susun();
    }

    uji::DatabaseUji d;
};

double angkaCetak(const QString& teks) { return QString(teks).remove(QLatin1Char(',')).toDouble(); }

}  // namespace

TEST_F(LaporanPembelian, PembelianLangsungPerDokumenDenganKeterangannya)
{
    const lp::Dokumen dok = susun(LaporanBeli::Langsung, {"01/03/2025", "31/03/2025", "Ongkos Angkut", "PPN Masukan"});
    // Type 'bl' of the period with lines, by date: one group per purchase, its lines in entry order.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), (QStringList{"PT2", "PT1"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTanggal")), (QStringList{"01/03/2025", "02/03/2025"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNoRef")), (QStringList{"R2", "R1"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtMitra")), (QStringList{"Jaya", "Abadi"}));
    // The six detail fields: code, name, quantity, unit, price, line total.
    for (const auto& [elemen, isi] : std::initializer_list<std::pair<const char*, QStringList>>{
             {"txtKode", {"A", "A", "B", "C"}},
             {"txtNama", {"Apel", "Apel", "Beras", "Cabai"}},
             {"txtJumlah", {"1.00", "1.00", "2.00", "4.00"}},
             {"txtSatuan", {"kg", "kg", "kg", "kg"}},
             {"txtHarga", {"40.00", "100.00", "150.00", "50.00"}},
             {"txtTotal", {"40.00", "100.00", "300.00", "200.00"}}})
        EXPECT_EQ(dok.teksDari(QLatin1String(elemen)), isi) << elemen;
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSisa")), (QStringList{"0.00", "585.00"}));
    // The purchase captions of the settings in both footers; the period and the company above.
    for (const char* label : {"Label20", "Label28"})
        EXPECT_EQ(dok.teksDari(QLatin1String(label)).value(0), QStringLiteral("Ongkos Angkut")) << label;
    for (const char* label : {"Label33", "Label38"})
        EXPECT_EQ(dok.teksDari(QLatin1String(label)).value(0), QStringLiteral("PPN Masukan")) << label;
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label20")).size(), 2);
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label2")), QStringList{"PT Maju"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"01/03/2025"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label8")), QStringList{"31/03/2025"});
    EXPECT_EQ(dok.judul, QStringLiteral("Transaksi Pembelian Langsung"));
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Laporan Harian Transaksi Pembelian Langsung")));
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Total Pembelian    :")));

    // A period without purchases: the headers and footers, the detail still bound.
    const lp::Dokumen kosong = susun(LaporanBeli::Langsung, {"01/01/2025", "31/01/2025", "B", "P"}, QDate(2025, 1, 1),
                                     QDate(2025, 1, 31));
    EXPECT_EQ(kosong.jumlahHalaman(), 1);
    EXPECT_TRUE(kosong.teksDari(QStringLiteral("txtKode")).isEmpty());
    EXPECT_EQ(kosong.teksDari(QStringLiteral("Function1")), QStringList{"0.00"});
    EXPECT_EQ(kosong.teksDari(QStringLiteral("Label28")), QStringList{"B"});
}

TEST_F(LaporanPembelian, JumlahKakiLaporanSekaliPerDokumen)
{
    // PT1 has three lines and counts once; PT3 has none and is left out.
    d.jalankan(QStringLiteral("UPDATE dpembelian SET nomor = 'PT3' WHERE nomor = 'PT4'"));
    const lp::Dokumen dok = susun(LaporanBeli::Langsung);
    const struct {
        const char* elemen;
        const char* kolom;
    } kasus[] = {{"Function1", "total"},  {"Function2", "biaya_kirim"}, {"Function3", "ppn"},
                 {"Function4", "totals"}, {"Function5", "uang_muka"},   {"Function6", "hutang"}};
    for (const auto& k : kasus) {
        const double sql = uji::kolom(d.db(), QStringLiteral("SELECT SUM(%1) FROM hpembelian h WHERE tipe = 'bl' AND "
                                                             "tanggal BETWEEN '2025-03-01' AND '2025-03-31' AND "
                                                             "EXISTS (SELECT 1 FROM dpembelian d WHERE d.nomor = h.nomor)")
                                                  .arg(QLatin1String(k.kolom)))
                               .value(0)
                               .toDouble();
        ASSERT_EQ(dok.teksDari(QLatin1String(k.elemen)).size(), 1) << k.elemen;
        EXPECT_DOUBLE_EQ(angkaCetak(dok.teksDari(QLatin1String(k.elemen)).value(0)), sql) << k.kolom;
    }
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList{"710.00"});  // 600 + 40 + 70
}

TEST_F(LaporanPembelian, DokumenYangDilaporkanTiapLaporan)
{
    const struct {
        LaporanBeli jenis;
        QStringList nomor;
    } kasus[] = {
        {LaporanBeli::DariOrder, {"PT5", "PT6"}},  // PT6's order deleted since
        {LaporanBeli::Penyesuaian, {"PT7"}},    // the last day of the period counts
        {LaporanBeli::Retur, {"RB1"}},
        {LaporanBeli::Order, {"PO1"}},          // open, of the period, with lines
        {LaporanBeli::OrderDetail, {"PO1"}},
    };
    for (const auto& k : kasus)
        EXPECT_EQ(susun(k.jenis).teksDari(QStringLiteral("txtNomor")), k.nomor) << static_cast<int>(k.jenis);
}

// Each receipt of an order shows the down payment it used and what it left owed: an order of
// 150,000 paid down received for 56,000 and then 160,000, one of 12,000 received in full for
// 10,000, and a consignment receipt, which leaves the down payment for the next receipt. The
// page's figures as the save stores them.
TEST_F(LaporanPembelian, DariOrderUangMukaYangDipakaiTiapPenerimaan)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO horbeli (no_po, tanggal, nama_pemasok, status) VALUES ('PO7', '2025-05-02', 'Abadi', 'b'),"
        " ('PO8', '2025-05-02', 'Jaya', 's');"
        "INSERT INTO hpembelian (nomor, tanggal, tipe, pemasok, no_po, total, biaya_kirim, totals, uang_muka, "
        "uang_muka2, hutang, konsinyasi) VALUES "
        "('PT11', '2025-05-17', 'do', 'Abadi', 'PO7', 50000, 6000, 56000, 0, 150000, -94000, 'n'),"
        "('PT12', '2025-05-17', 'do', 'Abadi', 'PO7', 160000, 0, 160000, 0, 94000, 66000, 'n'),"
        "('PT13', '2025-05-17', 'do', 'Jaya', 'PO8', 10000, 0, 10000, 0, 12000, -2000, 'n'),"
        "('PT14', '2025-05-18', 'do', 'Abadi', 'PO7', 7000, 0, 7000, 1000, 0, 6000, 'y');"
        "INSERT INTO dpembelian (nomor, kode, nama, jumlah, satuan, harga, total) VALUES "
        "('PT11', 'D', 'Dus', 1, 'pcs', 50000, 50000), ('PT12', 'D', 'Dus', 1, 'pcs', 160000, 160000),"
        "('PT13', 'D', 'Dus', 1, 'pcs', 10000, 10000), ('PT14', 'D', 'Dus', 1, 'pcs', 7000, 7000)"));
    const lp::Dokumen dok = susun(LaporanBeli::DariOrder, {"01/05/2025", "31/05/2025", {}, {}}, QDate(2025, 5, 1),
                                  QDate(2025, 5, 31));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), (QStringList{"PT11", "PT12", "PT13", "PT14"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtUangMuka")),
              (QStringList{"56,000.00", "94,000.00", "10,000.00", "0.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSisa")), (QStringList{"0.00", "66,000.00", "0.00", "6,000.00"}));
}

// A compression up to a month's end keeps a received order while one of its receipts is dated
// after the cut-off: the next month's report still lists that receipt. The order whose receipts
// all went goes.
TEST_F(LaporanPembelian, KompresiMenyisakanOrderYangDiterimaSetelahBatas)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO horbeli (no_po, tanggal, nama_pemasok, status) VALUES ('PO7', '2025-03-20', 'Abadi', 's'),"
        " ('PO8', '2025-03-21', 'Jaya', 's');"
        "INSERT INTO hpembelian (nomor, tanggal, tipe, pemasok, no_po, total, totals) VALUES "
        "('PT11', '2025-03-25', 'do', 'Abadi', 'PO7', 10, 10), ('PT12', '2025-04-02', 'do', 'Abadi', 'PO7', 20, 20),"
        "('PT13', '2025-03-26', 'do', 'Jaya', 'PO8', 30, 30);"
        "INSERT INTO dpembelian (nomor, kode, nama, jumlah, satuan, harga, total) VALUES "
        "('PT11', 'D', 'Dus', 1, 'pcs', 10, 10), ('PT12', 'D', 'Dus', 1, 'pcs', 20, 20), ('PT13', 'D', 'Dus', 1, 'pcs', 30, 30)"));
    Simpanan s(d.db(), QStringLiteral("01"));
    for (const auto langkah : {ledger::LangkahKompresi::Pembelian, ledger::LangkahKompresi::OrderBeli})
        ledger::hapusLangkah(s, langkah, kAkhir);
    s.selesai();
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT no_po FROM horbeli WHERE no_po IN ('PO7', 'PO8')")),
              QStringList{"PO7"});
    EXPECT_EQ(susun(LaporanBeli::DariOrder, {"01/04/2025", "30/04/2025", {}, {}}, QDate(2025, 4, 1), QDate(2025, 4, 30))
                  .teksDari(QStringLiteral("txtNomor")),
              QStringList{"PT12"});
}

TEST_F(LaporanPembelian, IsiTiapTataLetak)
{
    // The receipts: the order number as their reference, the down payment and the amount paid
    // apart (PT6 paid in full, its order deleted since).
    lp::Dokumen dok = susun(LaporanBeli::DariOrder);
    EXPECT_EQ(dok.judul, QStringLiteral("Pembelian Dari Order"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNoRef")), (QStringList{"PO1", "PO9"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtUangMuka")), (QStringList{"200.00", "0.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtBayar")), (QStringList{"50.00", "90.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSisa")), (QStringList{"60.00", "0.00"}));

    // The adjustment prints its numbers as stored.
    dok = susun(LaporanBeli::Penyesuaian);
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTotal")), QStringList{"1500.5"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTotalh")), QStringList{"1500.5"});

    // The return: no tax line and no sums in the report footer.
    dok = susun(LaporanBeli::Retur);
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKode")), (QStringList{"A", "C"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTotals")), QStringList{"165.00"});
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Pemasok       :")));
    for (const QString& teks : dok.halaman[0].semuaTeks())
        EXPECT_FALSE(teks.contains(QLatin1String("PPN"))) << teks.toStdString();
    const lp::TataLetak retur = lp::TataLetak::muat(QStringLiteral("rbelir"));
    for (const lp::Elemen& e : retur.bagian[retur.cariBagian(lp::JenisBagian::KakiLaporan)].isi)
        EXPECT_NE(e.jenis, lp::JenisElemen::Jumlah) << e.nama.toStdString();

    // The open order with its prices, validity, down payment and what is left.
    dok = susun(LaporanBeli::Order);
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKode")), (QStringList{"D", "G"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtMasa")), QStringList{"14"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtUangMuka")), QStringList{"200.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSisa")), QStringList{"310.00"});
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("hari")));

    // Ordered, received and remaining quantities with their units, as stored.
    dok = susun(LaporanBeli::OrderDetail);
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Laporan Harian Detail Order Pembelian ")));
    for (const auto& [elemen, isi] : std::initializer_list<std::pair<const char*, QStringList>>{
             {"txtJumlahOrder", {"5", "1.5"}},
             {"txtSatuan1", {"pcs", "kg"}},
             {"txtJumlahTerima", {"3", "0"}},
             {"txtSatuan2", {"pcs", "kg"}},
             {"txtSisa", {"2", "1.5"}},
             {"txtSatuan3", {"pcs", "kg"}}})
        EXPECT_EQ(dok.teksDari(QLatin1String(elemen)), isi) << elemen;
}

TEST_F(LaporanPembelian, DijalankanDariJendelaLaporan)
{
    daftarJendelaReports();
    ASSERT_FALSE(database::bukaFile(d.path()));
    jam::setel(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
    d.jalankan(QStringLiteral("UPDATE tambahan SET aplikasi = 'Ongkir' WHERE status = 'p1'"));
    ui::PerekamPesan rekam;
    MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
    Laporan* daftar = uji_laporan::bukaDaftarLaporan(m);
    ASSERT_NE(daftar, nullptr);
    const struct {
        const char* kode;
        const char* tombol;
        const char* layout;
    } kasus[] = {{"c1", "belil", "belilr"}, {"c2", "belio", "belior"}, {"c8", "pbeli", "belipr"},
                 {"c7", "rbeli", "rbelir"}, {"c3", "obeli", "obelir"}, {"c4", "obeli2", "obelir2"}};
    for (const auto& k : kasus) {
        reports_ui::kirimLaporan(*daftar, QLatin1String(k.kode));
        auto* w = qobject_cast<Flaporan2*>(m.mdiArea->activeSubWindow()->widget());
        ASSERT_NE(w, nullptr) << k.kode;
        QPushButton* tombol = w->tombolLaporan(QLatin1String(k.tombol));
        ASSERT_TRUE(tombol->isVisibleTo(w) && tombol->isEnabled()) << k.tombol;
        w->DTPicker1->setDate(kAwal);
        w->DTPicker2->setDate(kAkhir);
        tombol->click();
        const lp::Dokumen dok = uji_laporan::tertutup(QLatin1String(k.layout));
        EXPECT_FALSE(dok.teksDari(QStringLiteral("txtNomor")).isEmpty()) << k.layout;
        EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"01/03/2025"}) << k.layout;
        if (QLatin1String(k.kode) == QLatin1String("c1"))
            EXPECT_EQ(dok.teksDari(QStringLiteral("Label20")).value(0), QStringLiteral("Ongkir"));
        w->parentWidget()->close();
    }
    EXPECT_EQ(rekam.teks(), QStringList());
    jam::setel({});
}
