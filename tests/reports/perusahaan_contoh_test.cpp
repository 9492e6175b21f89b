// The sample company a new user starts on: its opening journal makes the books agree with the
// stock, so its balance sheet balances, its inventory account equals the stock value, and a
// first sale leaves no account and no stock below zero.
#include <gtest/gtest.h>

#include <QDateTime>

#include "core/angka.h"
#include "core/jam.h"
#include "core/sql.h"
#include "reports/neraca.h"
#include "sales/faktur.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

const QDate kHari(2026, 1, 20);

class PerusahaanContoh : public ::testing::Test {
protected:
    void SetUp() override { jam::setel(QDateTime(kHari, QTime(9, 0))); }
    void TearDown() override { jam::setel({}); }

    double nilai(const QString& perintah) const { return sql::satuNilai(d.db(), perintah)->toDouble(); }

    // Assets against liabilities and equity of a statement's accounts, the year's profit included.
    static void harusSeimbang(const QVector<reports::AkunLaporan>& akun, const char* laporan)
    {
        double aktiva = 0;
        double pasiva = 0;
        for (const reports::AkunLaporan& a : akun) {
            if (a.grup == QLatin1String("AKTIVA"))
                aktiva += a.debet - a.kredit;
            else if (a.grup == QLatin1String("HUTANG") || a.grup == QLatin1String("MODAL"))
                pasiva += a.kredit - a.debet;
        }
        EXPECT_GT(aktiva, 0) << laporan;
        EXPECT_TRUE(angka::sama(aktiva, pasiva)) << laporan << ": " << aktiva << " against " << pasiva;
    }

    // The books agree with the stock: both balance sheets balance, and each inventory account, by
    // its running total and by its journal lines, equals the stock it carries at average cost.
    void bukuSesuaiStok() const
    {
        harusSeimbang(reports::neracaBerjalan(d.db()), "running totals");
        harusSeimbang(reports::neraca(d.db(), {1, 2026}, kHari, false), "January's journal");
        QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT perkiraan_barang, "
                                                           "TOTAL((jumlah_akhir + jumlah_etalase) * hpp) "
                                                           "FROM barang GROUP BY perkiraan_barang"));
        int akun = 0;
        while (q.next()) {
            ++akun;
            const QString perkiraan = q.value(0).toString();
            const double stok = q.value(1).toDouble();
            const auto saldo =
                sql::satuNilai(d.db(), QStringLiteral("SELECT saldo1 FROM coa WHERE perkiraan = ?"), {perkiraan});
            ASSERT_TRUE(saldo) << perkiraan.toStdString();
            EXPECT_TRUE(angka::sama(saldo->toDouble(), stok)) << perkiraan.toStdString() << ": " << saldo->toDouble()
                                                              << " against stock " << stok;
            const auto jurnal = sql::satuNilai(
                d.db(), QStringLiteral("SELECT TOTAL(debet) - TOTAL(kredit) FROM djurnal WHERE perkiraan = ?"),
                {perkiraan});
            EXPECT_TRUE(angka::sama(jurnal->toDouble(), stok)) << perkiraan.toStdString();
        }
        EXPECT_GT(akun, 0);
    }

    uji::DatabaseUji d{uji::DatabaseUji::Isi::Sample};
};

}  // namespace

TEST_F(PerusahaanContoh, BukuSesuaiStokSejakAwal)
{
    EXPECT_GT(nilai(QStringLiteral("SELECT TOTAL((jumlah_akhir + jumlah_etalase) * hpp) FROM barang")), 0);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT keterangan FROM hjurnal"))->toString(),
              QStringLiteral("Saldo Awal"));
    bukuSesuaiStok();
    // The opening journal's number came from user 01's counter: the next one follows it.
    EXPECT_EQ(nilai(QStringLiteral("SELECT GL FROM hitung WHERE user_id = '01'")), 1);
}

TEST_F(PerusahaanContoh, PenjualanPertamaTidakMembuatMinus)
{
    penjualan::Faktur f;
    f.nomor = QStringLiteral("ST0126010001");
    f.tanggal = kHari;
    f.jatuhTempo = kHari;
    f.kodePelanggan = QStringLiteral("UMUM");
    f.namaPelanggan = QStringLiteral("UMUM");
    f.sales = QStringLiteral("SL01");
    f.keterangan = QStringLiteral("Penjualan pertama");
    f.baris = {{"B001", "Gula Pasir 1 kg", 2, "PCS", 16000, 32000, "", 16000},
               {"B002", "Minyak Goreng 2 L", 1, "DUS", 198000, 198000, "", 198000}};
    f.total = f.totals = f.bayar = 230000;
    penjualan::simpan(d.db(), QStringLiteral("01"), f, QDateTime(kHari, QTime(9, 0)));

    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM coa WHERE tingkat = 'D' AND grup = 'AKTIVA' "
                                   "AND saldo1 < 0")),
              0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM barang WHERE jumlah_akhir < 0 OR jumlah_etalase < 0")), 0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'B002'")), 6);
    bukuSesuaiStok();
}
