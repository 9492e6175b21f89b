// The sales profit reports, the recaps per partner, the reward and the sales chart on the real
// schema: their rows against direct SQL, the page models behind the date-range window's buttons
// with their messages, and the chart window offscreen.
#include <gtest/gtest.h>

#include <QChartView>
#include <QBarSeries>
#include <QBarSet>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/sql.h"
#include "platform/capture/gambar.h"
#include "platform/report/pratinjau.h"
#include "reports/bingkai.h"
#include "reports/grafik_jual.h"
#include "reports/laba_jual.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/GrafikJual.h"
#include "reports/windows/laba_jual_ui.h"
#include "tests/reports/jendela_uji.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;
namespace lp = platform::laporan;
using reports::LabaJual;

namespace {

const QDate kMaret1(2025, 3, 1);
const QDate kMaret31(2025, 3, 31);

// The rows of `data` in `kolom`, joined by "|" as uji::baris joins a query's, amounts to cents.
QStringList teksData(const lp::DataLaporan& data, const QStringList& kolom)
{
    QStringList hasil;
    for (int i = 0; i < data.jumlahBaris(); ++i) {
        QStringList sel;
        for (const QString& k : kolom) {
            const QVariant v = data.nilai(i, k);
            sel << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString());
        }
        hasil << sel.join(QLatin1Char('|'));
    }
    return hasil;
}

class LabaJualUji : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2025, 4, 15), QTime(9, 0)));
        // C1 now with Sari; C2 moved from Sari to Tono since its sale; "X1A10009" is a number of
        // another length whose user part is still A1. The later sale of C1 comes first in the table.
        // The lines as an earlier version stored them, taking their VAT facts from their sales.
        uji::tulisBarisLama(d.db(), QStringLiteral(
            "DELETE FROM pelanggan; DELETE FROM user1; DELETE FROM hpenjualan; DELETE FROM dpenjualan;"
            "DELETE FROM hpembelian;"
            "INSERT INTO user1 (\"User\", user_id) VALUES ('ADMIN', '01'), ('Budi', 'A1');"
            "INSERT INTO pelanggan (kode, nama, kode_sales, nama_sales) VALUES "
            "('C1', 'Citra', 'S1', 'Sari'), ('C2', 'Dewi', 'S2', 'Tono'), ('C3', 'Eko', 'S1', 'Sari');"
            "INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, pelanggan, sales, total, hpp, ppn, biaya_kirim, "
            "totals, uang_muka, piutang, voucher, Disc, tipe) VALUES "
            "('ST0325010002', '2025-03-10', 'C1', 'Citra Baru', 'Tono', 20000, 5000, 0, 0, 20000, 0, 20000, 0, 0, 'p'),"
            "('ST0325A10007', '2025-03-05', 'C1', 'Citra', 'Sari', 111000, 80000, 11000, 500, 111500, 100000, 11500, 1000, 250, 'jl'),"
            "('ST0325010001', '2025-03-02', 'C2', 'Dewi', 'Sari', 50000, 30000, 0, 0, 50000, 50000, 0, 0, 100, 'do'),"
            "('X1A10009', '2025-03-08', 'C2', 'Dewi', 'Tono', 7000, 1000, 0, 0, 7000, 7000, 0, 0, 0, 'jl'),"
            "('AB123', '2025-03-07', 'C3', 'Eko', 'Sari', 1000, 400, 0, 0, 1000, 0, 1000, 0, 0, 'jl'),"
            "('ST0425A10001', '2025-04-01', 'C3', 'Eko', 'Sari', 9999, 1, 0, 0, 9999, 0, 9999, 0, 0, 'jl');"
            "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, total, ppn, hpp) VALUES "
            "('ST0325A10007', 'B1', 'Beras', 1, 111000, 11000, 80000), ('ST0325A10007', 'B2', 'Gula', 2, 5000, 0, 3000),"
            "('ST0325010001', 'B1', 'Beras', 1, 50000, 0, 30000), ('ST0425A10001', 'B2', 'Gula', 1, 9999, 0, 1);"
            // The goods are marked VAT-free: their lines without VAT are "Non BKP".
            "INSERT INTO barang (kode, nama, ppn) VALUES ('B1', 'Beras', 'n'), ('B2', 'Gula', 'n');"
            "INSERT INTO hpembelian (nomor, tanggal, kode_pemasok, pemasok, total, biaya_kirim, totals, uang_muka, hutang, ppn, tipe) VALUES "
            "('PT0325010003', '2025-03-09', 'S9', 'Abadi Jaya', 300, 0, 300, 300, 0, 0, 'x'),"
            "('PT0325010001', '2025-03-03', 'S9', 'Abadi', 1000, 10, 1110, 500, 610, 100, 'b'),"
            "('PT0325010002', '2025-03-04', 'S1', 'Bumi', 2000, 0, 2200, 0, 2200, 200, 'o')"));
    }
    void TearDown() override { jam::setel({}); }

    reports::BingkaiCetak bingkai() const { return reports::BingkaiCetak(d.db()); }

    uji::DatabaseUji d;
};

TEST_F(LabaJualUji, SemuaPenjualanPerTanggalDanJumlahnyaSamaDenganSql)
{
    const lp::DataLaporan data = reports::barisLabaJual(d.db(), LabaJual::Semua, kMaret1, kMaret31);
    // Every kind of sale of the period, by date, what it was sold for after the discount on its
    // whole (`Disc`: 100 and 250), laba = that − hpp.
    EXPECT_EQ(teksData(data, {"nomor", "tanggal", "total", "hpp", "laba"}),
              (QStringList{"ST0325010001|2025-03-02|49900.00|30000.00|19900.00",
                           "ST0325A10007|2025-03-05|110750.00|80000.00|30750.00",
                           "AB123|2025-03-07|1000.00|400.00|600.00", "X1A10009|2025-03-08|7000.00|1000.00|6000.00",
                           "ST0325010002|2025-03-10|20000.00|5000.00|15000.00"}));

    const reports::PilihanLaba ya{"01/03/2025", "31/03/2025", true, {}, {}};
    const lp::Dokumen dok = reports::laporanLabaJual(bingkai(), LabaJual::Semua, kMaret1, kMaret31, ya).susun();
    const auto jumlahSql = [&](const char* kolom) {
        const QString perintah =
            QStringLiteral("SELECT SUM(%1) FROM hpenjualan WHERE tanggal BETWEEN '2025-03-01' AND '2025-03-31'")
                .arg(QLatin1String(kolom));
        return angka::standar(sql::satuNilai(d.db(), perintah).value().toDouble());
    };
    EXPECT_EQ(dok.teksDari("Function2"), QStringList{jumlahSql("total - Disc")});
    EXPECT_EQ(dok.teksDari("Function3"), QStringList{jumlahSql("hpp")});
    EXPECT_EQ(dok.teksDari("Function1"), QStringList{jumlahSql("total - Disc - hpp")});
    EXPECT_EQ(dok.teksDari("Label6"), QStringList{"01/03/2025"});
    EXPECT_EQ(dok.teksDari("Text8").size(), 5);
    EXPECT_EQ(dok.teksDari("Label9"), QStringList{"HPP"});

    // "Tidak": no cost or profit caption, rule, field or sum; the totals stay.
    reports::PilihanLaba tidak = ya;
    tidak.denganHpp = false;
    const lp::Dokumen tanpa = reports::laporanLabaJual(bingkai(), LabaJual::Semua, kMaret1, kMaret31, tidak).susun();
    for (const char* e : {"Label9", "Label13", "Text7", "Text8", "Function1", "Function3"})
        EXPECT_TRUE(tanpa.teksDari(QLatin1String(e)).isEmpty()) << e;
    EXPECT_EQ(tanpa.teksDari("Function2"), dok.teksDari("Function2"));
    EXPECT_EQ(tanpa.teksDari("Text4").size(), 5);
    EXPECT_LT(tanpa.halaman[0].garis.size(), dok.halaman[0].garis.size());
}

TEST_F(LabaJualUji, PerUserDanPerSales)
{
    // d13: the user part of the number, the two characters before its last four; a number of
    // another length forms a second group.
    const lp::DataLaporan user = reports::barisLabaJual(d.db(), LabaJual::User, kMaret1, kMaret31, "a1");
    EXPECT_EQ(teksData(user, {"nomor", "kduser"}), (QStringList{"ST0325A10007|1", "X1A10009|0"}));
    const reports::PilihanLaba p{"01/03/2025", "31/03/2025", true, "Budi", "A1"};
    const lp::Dokumen dokUser = reports::laporanLabaJual(bingkai(), LabaJual::User, kMaret1, kMaret31, p).susun();
    EXPECT_EQ(dokUser.teksDari("Label16"), QStringList{"Nama User            :"});
    EXPECT_EQ(dokUser.teksDari("Label11"), QStringList{"Laporan Penjualan per User"});
    EXPECT_EQ(dokUser.teksDari("Label17"), QStringList{"Budi"});
    EXPECT_EQ(dokUser.teksDari("Function2"), (QStringList{"110,750.00", "7,000.00"}));
    EXPECT_EQ(dokUser.teksDari("Function5"), QStringList{"117,750.00"});

    // d8: the sales of "Sari" grouped by the customer's current salesman; C2 has moved to Tono.
    const lp::DataLaporan sales = reports::barisLabaJual(d.db(), LabaJual::Sales, kMaret1, kMaret31, "Sari");
    EXPECT_EQ(teksData(sales, {"nomor", "nsales", "kode"}),
              (QStringList{"ST0325010001|Tono|S2", "ST0325A10007|Sari|S1", "AB123|Sari|S1"}));
    reports::PilihanLaba s{"01/03/2025", "31/03/2025", false, "Sari", {}};
    const lp::Dokumen dokSales = reports::laporanLabaJual(bingkai(), LabaJual::Sales, kMaret1, kMaret31, s).susun();
    EXPECT_EQ(dokSales.teksDari("Function2"), (QStringList{"49,900.00", "111,750.00"}));
    EXPECT_EQ(dokSales.teksDari("Label16"), QStringList{"Nama Salesman       :"});
    for (const char* e : {"Function1", "Function3", "Function4", "Function6", "Text7", "Label13"})
        EXPECT_TRUE(dokSales.teksDari(QLatin1String(e)).isEmpty()) << e;
    EXPECT_EQ(dokSales.teksDari("Function5"), QStringList{"161,650.00"});
}

TEST_F(LabaJualUji, PerBarangBkpDanNonBkp)
{
    using reports::JenisBkp;
    // Both items are marked VAT-free (the fixture); its lines carry no mark (as the cashier's): the
    // one sold with VAT counts as taxable, those without VAT as their items are marked.
    const QStringList kolom{"kode", "nama", "jumlah", "ppn", "hpp", "total", "laba"};
    const auto sql = [&](const char* saring) {
        return uji::baris(d.db(), QStringLiteral("SELECT d.kode, d.nama, printf('%.2f', SUM(d.jumlah)), printf('%.2f', SUM(d.ppn)), "
                                                 "printf('%.2f', SUM(d.hpp)), printf('%.2f', SUM(d.total)), "
                                                 "printf('%.2f', SUM(d.total - d.hpp - d.ppn)) FROM dpenjualan d "
                                                 "JOIN hpenjualan h ON h.nomor = d.nomor WHERE %1 h.tanggal "
                                                 "BETWEEN '2025-03-01' AND '2025-03-31' GROUP BY d.kode ORDER BY d.kode")
                                      .arg(QLatin1String(saring)));
    };
    const QStringList bkp = teksData(reports::barisLabaBarang(d.db(), JenisBkp::Bkp, kMaret1, kMaret31), kolom);
    // The taxed line of 111,000 with 11,000 tax and a cost of 80,000 earns 20,000.
    EXPECT_EQ(bkp, QStringList{"B1|Beras|1.00|11000.00|80000.00|111000.00|20000.00"});
    EXPECT_EQ(bkp, sql("d.ppn <> 0 AND"));
    // The same sale's untaxed line and the item sold both ways.
    EXPECT_EQ(teksData(reports::barisLabaBarang(d.db(), JenisBkp::NonBkp, kMaret1, kMaret31), kolom),
              sql("d.ppn = 0 AND"));
    EXPECT_EQ(sql("d.ppn = 0 AND").size(), 2);
    EXPECT_EQ(teksData(reports::barisLabaBarang(d.db(), JenisBkp::Semua, kMaret1, kMaret31), kolom), sql(""));

    const lp::Dokumen dok = reports::laporanLabaBarang(bingkai(), reports::barisLabaBarang(d.db(), JenisBkp::NonBkp, kMaret1, kMaret31),
                                                       JenisBkp::NonBkp, "01/03/2025", "31/03/2025")
                                .susun();
    EXPECT_EQ(dok.teksDari("Label27"), QStringList{"Non BKP"});
    EXPECT_EQ(dok.teksDari("Function4"), QStringList{"22,000.00"});
}

// A sale an older program wrote whose VAT fits none of its goods is named by the item reports of
// its period, never counted as untaxed; another period's report is made as ever.
TEST_F(LabaJualUji, PerBarangMenyebutPenjualanYangBelumPasti)
{
    using reports::JenisBkp;
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, pelanggan, total, hpp, ppn, totals, tipe) VALUES "
        "('ST0325010011', '2025-03-20', 'C3', 'Eko', 45000, 30000, 5000, 50000, 'jl');"
        "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, total) VALUES "
        "('ST0325010011', 'B1', 'Beras', 2, 32000), ('ST0325010011', 'B2', 'Gula', 2, 13000)"));
    for (JenisBkp jenis : {JenisBkp::Semua, JenisBkp::Bkp, JenisBkp::NonBkp}) {
        try {
            reports::barisLabaBarang(d.db(), jenis, kMaret1, kMaret31);
            ADD_FAILURE() << "counted an undecided sale";
        } catch (const GalatData& g) {
            EXPECT_TRUE(g.pesan().contains(QLatin1String("PPN baris Penjualan ST0325010011 belum pasti"))) << qPrintable(g.pesan());
        }
    }
    EXPECT_NO_THROW(reports::barisLabaBarang(d.db(), JenisBkp::Semua, QDate(2025, 4, 1), QDate(2025, 4, 30)));
}

// A line is "BKP" as it was marked when it was saved, with VAT or without: taxable goods invoiced
// without VAT stay "BKP", VAT-free goods "Non BKP". Lines saved without the mark (the fixture's
// others) took theirs from their sale when the file was opened.
TEST_F(LabaJualUji, PerBarangMenurutTandaBarangPadaBaris)
{
    using reports::JenisBkp;
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, pelanggan, total, hpp, ppn, totals, tipe) VALUES "
        "('ST0325010010', '2025-03-14', 'C3', 'Eko', 12000, 10000, 0, 12000, 'jl');"
        "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, satuan, total, ppn, hpp, ppn_terpisah, bkp) VALUES "
        "('ST0325010010', 'K7', 'Kecap', 1, 'PCS', 5000, 0, 4000, 'y', 'y'),"
        "('ST0325010010', 'K8', 'Kedelai', 1, 'PCS', 7000, 0, 6000, 'y', 'n')"));
    const auto kode = [&](JenisBkp jenis) {
        return teksData(reports::barisLabaBarang(d.db(), jenis, kMaret1, kMaret31), {"kode"});
    };
    EXPECT_TRUE(kode(JenisBkp::Bkp).contains(QStringLiteral("K7")));
    EXPECT_FALSE(kode(JenisBkp::Bkp).contains(QStringLiteral("K8")));
    EXPECT_TRUE(kode(JenisBkp::NonBkp).contains(QStringLiteral("K8")));
    EXPECT_FALSE(kode(JenisBkp::NonBkp).contains(QStringLiteral("K7")));
    EXPECT_TRUE(kode(JenisBkp::Bkp).contains(QStringLiteral("B1")));

    // A cashier line without VAT is "Non BKP", whatever its item's flag: the till charged it none.
    uji::tulisBarisLama(d.db(), QStringLiteral(
        "INSERT INTO barang (kode, nama, ppn) VALUES ('R1', 'Beras Curah', 'n'), ('T1', 'Teh', 'y');"
        "INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, pelanggan, total, hpp, ppn, totals, tipe) VALUES "
        "('K0325010001', '2025-03-15', 'C3', 'Eko', 9000, 7000, 0, 9000, 'jl');"
        "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, satuan, total, ppn, hpp) VALUES "
        "('K0325010001', 'R1', 'Beras Curah', 1, 'KG', 5000, 0, 4000),"
        "('K0325010001', 'T1', 'Teh', 1, 'PCS', 4000, 0, 3000)"));
    EXPECT_TRUE(kode(JenisBkp::NonBkp).contains(QStringLiteral("R1")));
    EXPECT_FALSE(kode(JenisBkp::Bkp).contains(QStringLiteral("R1")));
    EXPECT_TRUE(kode(JenisBkp::NonBkp).contains(QStringLiteral("T1")));
    EXPECT_FALSE(kode(JenisBkp::Bkp).contains(QStringLiteral("T1")));
}

TEST_F(LabaJualUji, RekapPerMitraSamaDenganGroupBy)
{
    const lp::DataLaporan jual = reports::barisRekap(d.db(), reports::Rekap::Penjualan, kMaret1, kMaret31);
    const QStringList kolom{"t1", "t2", "t3", "n1", "n2", "n3", "n4", "n5", "c1", "c2", "c3"};
    // In code order; the name from the first sale by date, not the first row of the table.
    EXPECT_EQ(teksData(jual, {"t1", "t2", "t3"}), (QStringList{"1|C1|Citra", "2|C2|Dewi", "3|C3|Eko"}));
    EXPECT_EQ(teksData(jual, kolom.mid(3)),
              uji::baris(d.db(), QStringLiteral(
                  "SELECT printf('%.2f', SUM(total)), printf('%.2f', SUM(biaya_kirim)), printf('%.2f', SUM(totals)), "
                  "printf('%.2f', SUM(uang_muka)), printf('%.2f', SUM(piutang)), printf('%.2f', SUM(ppn)), "
                  "printf('%.2f', SUM(voucher)), printf('%.2f', SUM(Disc)) FROM hpenjualan "
                  "WHERE tanggal BETWEEN '2025-03-01' AND '2025-03-31' GROUP BY kode_pelanggan ORDER BY kode_pelanggan")));

    const lp::DataLaporan beli = reports::barisRekap(d.db(), reports::Rekap::Pembelian, kMaret1, kMaret31);
    EXPECT_EQ(teksData(beli, {"c2", "t2", "t3", "n1", "n2", "n3", "n4", "n5", "c1"}),
              (QStringList{"1|S1|Bumi|2000.00|0.00|2200.00|0.00|2200.00|200.00",
                           "2|S9|Abadi|1300.00|10.00|1410.00|800.00|610.00|100.00"}));

    const lp::Dokumen dok = reports::laporanRekap(bingkai(), reports::Rekap::Penjualan, jual, "01/03/2025", "31/03/2025").susun();
    EXPECT_TRUE(dok.lanskap);
    EXPECT_EQ(dok.teksDari("Text3"), (QStringList{"Citra", "Dewi", "Eko"}));
    EXPECT_EQ(dok.teksDari("Function5"), QStringList{"189,500"});  // Total (n3)

    // A period with no document (its start after its end).
    EXPECT_EQ(reports::barisRekap(d.db(), reports::Rekap::Pembelian, kMaret31, kMaret1).jumlahBaris(), 0);
}

// A file saved before kept a delivery's rest below 0 when a larger down payment paid it (the part
// it did not use). The recaps per customer and per supplier sum what each document left owed: 0
// for those, a direct sale's rest as stored, a credit note's negative rest as stored.
TEST_F(LabaJualUji, RekapSisaDariUangMukaTidakNegatif)
{
    d.jalankan(QStringLiteral(
        "DELETE FROM hpenjualan; DELETE FROM hpembelian;"
        "INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, pelanggan, tipe, total, totals, uang_muka, "
        "uang_muka2, piutang) VALUES "
        "('ST1', '2025-03-10', 'C1', 'Citra', 'do', 39000, 39000, 0, 150000, -111000),"
        "('ST2', '2025-03-11', 'C1', 'Citra', 'jl', 65000, 65000, 0, 0, 65000),"
        "('ST3', '2025-03-12', 'C2', 'Dewi', 'do', 26000, 26000, 0, 50000, -24000),"
        "('ST4', '2025-03-12', 'C2', 'Dewi', 'p', -3000, -3000, 0, 0, -3000);"
        "INSERT INTO hpembelian (nomor, tanggal, kode_pemasok, pemasok, tipe, total, totals, uang_muka, uang_muka2, "
        "hutang) VALUES ('PT1', '2025-03-10', 'S1', 'Bumi', 'do', 10000, 10000, 0, 12000, -2000),"
        "('PT2', '2025-03-11', 'S1', 'Bumi', 'bl', 30000, 30000, 0, 0, 30000)"));
    EXPECT_EQ(teksData(reports::barisRekap(d.db(), reports::Rekap::Penjualan, kMaret1, kMaret31), {"t2", "n5"}),
              (QStringList{"C1|65000.00", "C2|-3000.00"}));
    EXPECT_EQ(teksData(reports::barisRekap(d.db(), reports::Rekap::Pembelian, kMaret1, kMaret31), {"t2", "n5"}),
              QStringList{"S1|30000.00"});
}

TEST_F(LabaJualUji, RewardDibagiMenurutPenjualan)
{
    d.jalankan(QStringLiteral(
        "DELETE FROM hpenjualan;"
        "INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, pelanggan, total) VALUES "
        "('J1', '2025-03-01', 'C2', 'Dewi', 2), ('J2', '2025-03-02', 'C1', 'Citra', 1), ('J3', '2025-03-03', 'C2', 'Dewi', 1)"));
    const lp::DataLaporan r = reports::barisReward(d.db(), 1000000, kMaret1, kMaret31);
    EXPECT_EQ(teksData(r, {"t1", "t2", "t3", "n1", "n5"}),
              (QStringList{"1|C1|Citra|1.00|250000.00", "2|C2|Dewi|3.00|750000.00"}));
    // A negative amount gives negative shares.
    EXPECT_EQ(teksData(reports::barisReward(d.db(), -400, kMaret1, kMaret31), {"n5"}), (QStringList{"-100.00", "-300.00"}));

    // Past 2^24 the shares still add up to the pool.
    d.jalankan(QStringLiteral("UPDATE hpenjualan SET total = total * 16777217.37"));
    const lp::DataLaporan besar = reports::barisReward(d.db(), 123456789.01, kMaret1, kMaret31);
    EXPECT_NEAR(besar.nilai(0, "n5").toDouble() + besar.nilai(1, "n5").toDouble(), 123456789.01, 1e-6);

    const lp::Dokumen dok = reports::laporanReward(bingkai(), r, "1,000,000.00", "01/03/2025", "31/03/2025").susun();
    EXPECT_EQ(dok.teksDari("Label20"), QStringList{"1,000,000.00"});
    EXPECT_EQ(dok.teksDari("Text5"), (QStringList{"250,000", "750,000"}));
    EXPECT_EQ(dok.teksDari("Function2"), QStringList{"1,000,000"});
    EXPECT_EQ(dok.halaman[0].kotak.size(), 2 * 6);  // a boxed row per customer, the receipt cell too

    // Sales summing to 0 cannot be shared.
    d.jalankan(QStringLiteral("UPDATE hpenjualan SET total = CASE nomor WHEN 'J1' THEN 2 ELSE -1 END"));
    EXPECT_THROW(reports::barisReward(d.db(), 1000, kMaret1, kMaret31), GalatData);
}

// The date-range window's buttons with their messages.
class TombolLabaUji : public LabaJualUji {
protected:
    void SetUp() override
    {
        LabaJualUji::SetUp();
        reports_ui::daftarLaporanLaba();
        w = std::make_unique<Flaporan2>(d.db(), QStringLiteral("01"));
        w->DTPicker1->setDate(kMaret1);
        w->DTPicker2->setDate(kMaret31);
    }
    void klik(const char* tombol) { w->tombolLaporan(QLatin1String(tombol))->click(); }

    ui::PerekamPesan perekam;
    std::unique_ptr<Flaporan2> w;
};

TEST_F(TombolLabaUji, TombolMenampilkanLaporanAtauPesan)
{
    w->Option2->setChecked(true);  // "Tidak"
    klik("Command1");
    const lp::Dokumen d12 = uji_laporan::tertutup(QStringLiteral("DataReport81"));
    EXPECT_EQ(d12.teksDari("Label6"), QStringList{w->Text1->text()});
    EXPECT_TRUE(d12.teksDari("Function1").isEmpty());

    w->Combo3->setEditText(QStringLiteral("Siapa"));
    klik("Command5");
    EXPECT_EQ(perekam.teks(), QStringList{"User tidak terdaftar ! "});
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(platform::laporan::pratinjauTerbuka(QStringLiteral("DataReport8")), nullptr);
    w->Combo3->setEditText(QStringLiteral("budi"));
    klik("Command5");
    EXPECT_EQ(uji_laporan::tertutup(QStringLiteral("DataReport8")).teksDari("Function5"), QStringList{"117,750.00"});

    w->Combo1->addItem(QStringLiteral("Sari"));
    klik("psales2");
    EXPECT_EQ(uji_laporan::tertutup(QStringLiteral("DataReport8")).teksDari("Label17"), QStringList{"Sari"});

    w->OptBKP->setChecked(true);
    klik("cmdbkp");
    EXPECT_EQ(uji_laporan::tertutup(QStringLiteral("KMBarangBkp")).teksDari("Label27"), QStringList{"BKP"});
    klik("Command7");
    EXPECT_EQ(uji_laporan::tertutup(QStringLiteral("beliperpem")).teksDari("Text1"), (QStringList{"1", "2"}));

    // No document in the period: "Belum ada data !", nothing shown.
    perekam.bersihkan();
    w->DTPicker1->setDate(QDate(2020, 1, 1));
    w->DTPicker2->setDate(QDate(2020, 1, 31));
    for (const char* t : {"cmdbkp", "Command6", "Command7"})
        klik(t);
    EXPECT_EQ(perekam.teks(), QStringList(3, QStringLiteral("Belum ada data !")));
    for (const char* l : {"KMBarangBkp", "jualperpel", "beliperpem"})
        EXPECT_EQ(platform::laporan::pratinjauTerbuka(QLatin1String(l)), nullptr) << l;
}

TEST_F(TombolLabaUji, RewardMintaNilaiDanMenolakPenjualanNol)
{
    w->show();
    w->txtkode->show();  // as the report list's dispatcher shows it for this report
    w->txtkode->setText(QStringLiteral("0.00"));
    klik("Command11");
    EXPECT_EQ(perekam.teks(), QStringList{" Anda belum memasukkan nilai Rewards... "});
    EXPECT_EQ(w->focusWidget(), w->txtkode);

    perekam.bersihkan();
    w->txtkode->setText(QStringLiteral("1,000,000.00"));
    klik("Command11");
    EXPECT_TRUE(perekam.teks().isEmpty());
    const lp::Dokumen dok = uji_laporan::tertutup(QStringLiteral("JualPerPel1"));
    EXPECT_EQ(dok.teksDari("Label20"), QStringList{"1,000,000.00"});
    EXPECT_EQ(dok.teksDari("Function2"), QStringList{"1,000,000"});

    d.jalankan(QStringLiteral("UPDATE hpenjualan SET total = 0"));
    klik("Command11");
    EXPECT_EQ(perekam.teks(), QStringList{" Total penjualan periode ini 0, reward tidak bisa dibagi !"});
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(platform::laporan::pratinjauTerbuka(QStringLiteral("JualPerPel1")), nullptr);
}

// ---- The sales chart ----

class GrafikUji : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
        d.jalankan(QStringLiteral(
            "DELETE FROM pelanggan; DELETE FROM user1; DELETE FROM hpenjualan;"
            "INSERT INTO user1 (\"User\", user_id) VALUES ('ADMIN', '01'), ('Budi', 'A1');"
            "INSERT INTO pelanggan (kode, nama) VALUES ('C1', 'Citra'), ('C2', 'Dewi');"
            "INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, total) VALUES "
            "('ST0225010001', '2025-02-03', 'C1', 1500000), ('ST0225A10001', '2025-02-03', 'C2', 250000.5),"
            "('ST0225010002', '2025-02-28', 'C1', -100000), ('ST0225010003', '2025-02-14', 'C1', 0),"
            "('ST0325A10002', '2025-03-01', 'C2', 3000000), ('ST1225010009', '2025-12-31 10:00:00', 'C1', 7000000),"
            "('ST0224010001', '2024-02-03', 'C1', 999)"));
        w = std::make_unique<GrafikJual>(d.db());
        w->isiDaftar({"Citra", "Dewi"}, {"ADMIN", "Budi"});
    }
    void TearDown() override { jam::setel({}); }

    double sqlJuta(const QString& saring) const
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT COALESCE(SUM(total), 0) FROM hpenjualan WHERE ") + saring)
                   ->toDouble() /
               1000000.0;
    }

    uji::DatabaseUji d;
    std::unique_ptr<GrafikJual> w;
};

TEST_F(GrafikUji, DibukaTanpaMenggambar)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Grafik Penjualan"));
    EXPECT_EQ(w->Combo1->count(), 12);
    EXPECT_EQ(w->Combo1->itemText(0), QStringLiteral(" 1"));
    EXPECT_EQ(w->Combo2->itemText(0), QStringLiteral(" 2005"));
    EXPECT_EQ(w->Combo2->itemText(w->Combo2->count() - 1), QStringLiteral(" 2025"));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("3"));
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("2025"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_TRUE(w->OptSemua->isChecked());
    EXPECT_FALSE(w->Combo3->isEnabled());
    EXPECT_FALSE(w->Combo4->isEnabled());
    EXPECT_FALSE(w->txtkodepel->isVisibleTo(w.get()));
    EXPECT_EQ(w->txttotal->text(), QStringLiteral("0.00"));
    // The first of each list chosen fills its code.
    EXPECT_EQ(w->txtkodepel->text(), QStringLiteral("C1"));
    EXPECT_EQ(w->txtkodeuser->text(), QStringLiteral("01"));
    w->Combo4->setCurrentIndex(1);
    EXPECT_EQ(w->txtkodeuser->text(), QStringLiteral("A1"));

    w->OptPelanggan->setChecked(true);
    EXPECT_TRUE(w->Combo3->isEnabled());
    EXPECT_FALSE(w->Combo4->isEnabled());
    w->OptUser->setChecked(true);
    EXPECT_FALSE(w->Combo3->isEnabled());
    EXPECT_TRUE(w->Combo4->isEnabled());
    EXPECT_EQ(w->txttotal->text(), QStringLiteral("0.00"));  // no redraw
}

TEST_F(GrafikUji, BulanPerHariDanTahunPerBulanSamaDenganSql)
{
    w->Combo1->setEditText(QStringLiteral(" 2"));
    w->CmdRefresh->click();
    ASSERT_EQ(w->nilaiGrafik().size(), 31);
    EXPECT_DOUBLE_EQ(w->nilaiGrafik()[2], sqlJuta("tanggal = '2025-02-03'"));
    EXPECT_DOUBLE_EQ(w->nilaiGrafik()[27], -0.1);  // a negative total lowers its day
    EXPECT_EQ(w->nilaiGrafik()[29], 0.0);          // February has no 30th
    EXPECT_EQ(w->nilaiGrafik()[30], 0.0);
    EXPECT_EQ(w->txttotal->text(), angka::standar(sqlJuta("tanggal LIKE '2025-02%'") * 1000000.0));
    EXPECT_EQ(w->txttotal->text(), QStringLiteral("1,650,000.50"));
    auto* garis = qobject_cast<QLineSeries*>(w->MSChart1->chart()->series().value(0));
    ASSERT_TRUE(garis);
    EXPECT_EQ(garis->count(), 31);

    // Changing the month does not redraw; the options of "Bentuk" and "Perhitungan" do.
    w->Combo1->setEditText(QStringLiteral("3"));
    EXPECT_EQ(w->txttotal->text(), QStringLiteral("1,650,000.50"));
    w->Option5->setChecked(true);
    EXPECT_EQ(w->txttotal->text(), QStringLiteral("3,000,000.00"));
    auto* batang = qobject_cast<QBarSeries*>(w->MSChart1->chart()->series().value(0));
    ASSERT_TRUE(batang);
    EXPECT_EQ(batang->barSets().value(0)->count(), 31);

    w->Option2->setChecked(true);
    ASSERT_EQ(w->nilaiGrafik().size(), 12);
    for (int b = 1; b <= 12; ++b)
        EXPECT_DOUBLE_EQ(w->nilaiGrafik()[b - 1],
                         sqlJuta(QStringLiteral("substr(tanggal, 1, 7) = '2025-%1'").arg(b, 2, 10, QLatin1Char('0'))))
            << b;
    EXPECT_EQ(w->txttotal->text(), QStringLiteral("11,650,000.50"));

    // One customer; then one user by the two characters before the number's last four.
    w->OptPelanggan->setChecked(true);
    w->Combo3->setCurrentIndex(1);
    w->CmdRefresh->click();
    EXPECT_EQ(w->txttotal->text(), QStringLiteral("3,250,000.50"));
    w->OptUser->setChecked(true);
    w->Combo4->setCurrentIndex(1);
    w->CmdRefresh->click();
    EXPECT_EQ(w->txttotal->text(), QStringLiteral("3,250,000.50"));
    w->Combo4->setCurrentIndex(0);
    w->CmdRefresh->click();
    EXPECT_EQ(w->txttotal->text(), QStringLiteral("8,400,000.00"));

    // A year without sales.
    w->Combo2->setEditText(QStringLiteral("2019"));
    w->CmdRefresh->click();
    EXPECT_EQ(w->txttotal->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->nilaiGrafik(), QList<double>(12, 0.0));
}

namespace {

// The texts the chart's scene draws once laid out at the window's opening size.
QStringList teksGrafik(GrafikJual& w)
{
    QCoreApplication::processEvents();
    w.MSChart1->grab();  // lays the chart out as it is painted
    QStringList teks;
    for (QGraphicsItem* i : w.MSChart1->scene()->items())
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(i))
            teks << t->toPlainText();
    return teks;
}

}  // namespace

// Every day of a month is named whole, "10" to "31" too, and every month of a year, in both shapes.
TEST_F(GrafikUji, SumbuTerbacaUtuhDiUkuranAwal)
{
    w->show();
    ASSERT_EQ(w->size(), QSize(820, 516));
    w->Combo1->setEditText(QStringLiteral(" 2"));
    w->CmdRefresh->click();
    const auto utuh = [](const QStringList& teks, int jumlah) {
        for (int i = 1; i <= jumlah; ++i)
            EXPECT_TRUE(teks.contains(QString::number(i))) << i;
        for (const QString& t : teks)
            EXPECT_FALSE(t.contains(QStringLiteral("...")) || t.contains(QChar(0x2026))) << t.toStdString();
    };
    {
        SCOPED_TRACE("bulan, garis");
        utuh(teksGrafik(*w), 31);
    }
    w->Option5->setChecked(true);
    {
        SCOPED_TRACE("bulan, batang");
        utuh(teksGrafik(*w), 31);
    }
    w->Option2->setChecked(true);
    {
        SCOPED_TRACE("tahun, batang");
        utuh(teksGrafik(*w), 12);
    }
}

TEST_F(GrafikUji, BulanBukanAngkaTidakBisaDitampilkan)
{
    ui::PerekamPesan perekam;
    w->Combo2->setEditText(QStringLiteral("dua ribu"));
    w->CmdRefresh->click();
    EXPECT_EQ(perekam.teks(), QStringList{" sementara tidak bisa di tampilkan, restrat program Anda"});
    EXPECT_THROW(reports::grafikPenjualan(d.db(), {reports::RentangGrafik::Bulan, "x", "2025", {}, {}}), GalatData);
}

TEST_F(GrafikUji, CetakGambarJendelaDitempatkanDiHalaman)
{
    w->show();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("grafik.pdf")));
    w->cetakKe(printer);
    // The window is wider than high: landscape, placed as hitungPenempatan says.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    const QPixmap gambar = w->Picture1->pixmap();
    EXPECT_GE(gambar.width(), w->width());
    EXPECT_TRUE(platform::hitungPenempatan(gambar.size(), QSizeF(595, 842)).lanskap);
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);
}

}  // namespace

// Invoice lines carry their VAT on top of their totals: it shows in "PPN" and leaves the profit
// alone, and the item's quantity adds boxes and pieces in its small unit.
TEST_F(LabaJualUji, PerBarangPpnFakturDanSatuanKecil)
{
    uji::tulisBarisLama(d.db(), QStringLiteral(
        "INSERT INTO barang (kode, nama, nunit, bunit, konversi) VALUES ('B3', 'Bata', 'BTG', 'IKAT', 12);"
        "INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, pelanggan, total, hpp, ppn, totals, tipe) VALUES "
        "('ST0325010009', '2025-03-12', 'C3', 'Eko', 1510000, 1365000, 166100, 1676100, 'jl');"
        "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, satuan, konversi, total, ppn, hpp, ppn_terpisah) VALUES "
        "('ST0325010009', 'B3', 'Bata', 2, 'IKAT', 10, 1200000, 132000, 1092000, 'y'),"
        "('ST0325010009', 'B3', 'Bata', 5, 'btg', 10, 310000, 34100, 273000, 'y')"));
    EXPECT_EQ(teksData(reports::barisLabaBarang(d.db(), reports::JenisBkp::Bkp, kMaret1, kMaret31),
                       {"kode", "jumlah", "ppn", "hpp", "total", "laba"}),
              (QStringList{"B1|1.00|11000.00|80000.00|111000.00|20000.00",
                           "B3|25.00|166100.00|1365000.00|1510000.00|145000.00"}));
}
