// The sample company a new user starts on: its opening journal makes the books agree with the
// stock, so its balance sheet balances, its inventory account equals the stock value and the cost
// of the cashier sales waiting for their import (the cashier program took them off the stock
// already; their import books the cost), and a first sale leaves no account and no stock below
// zero.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QHash>
#include <QSqlQuery>

#include "core/hak.h"
#include "core/angka.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/kartu_barang.h"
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
    // its running total and by its journal lines, equals the stock it carries at average cost and
    // the cost of its items' cashier sales not yet imported.
    void bukuSesuaiStok() const
    {
        harusSeimbang(reports::neracaBerjalan(d.db()), "running totals");
        harusSeimbang(reports::neraca(d.db(), {1, 2026}, kHari, false), "January's journal");
        QSqlQuery q = sql::jalankan(
            d.db(), QStringLiteral("SELECT b.perkiraan_barang, TOTAL((b.jumlah_akhir + b.jumlah_etalase) * b.hpp) + "
                                   "(SELECT TOTAL(t.hpp) FROM TDL_DETAILTRANSAKSI t JOIN TBL_TRANSAKSI j "
                                   "ON j.KD_TRANSAKSI = t.KD_TRANSAKSI JOIN barang x ON x.kode = t.kode "
                                   "WHERE j.Status = 'b' AND t.konsinyasi = 'n' "
                                   "AND x.perkiraan_barang = b.perkiraan_barang) "
                                   "FROM barang b GROUP BY b.perkiraan_barang"));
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
    // The inventory account stands above the stock value by the pending cashier sales' cost.
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT saldo1 FROM coa WHERE perkiraan = '01.131'")) -
                         nilai(QStringLiteral("SELECT TOTAL((jumlah_akhir + jumlah_etalase) * hpp) FROM barang")),
                     104000);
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

// The sample's stock agrees with itself: each pending cashier line carries the item's stock after
// its sale (the stock on hand), the stock sheet's receipts other than purchases are never negative,
// the sheet adds up (opening + in - out = on hand) as the sample comes and once "Update Kartu" has
// carried any cashier lines, and each item's stock card runs row by row to the stock on hand.
TEST_F(PerusahaanContoh, StokKasirDanLembarStokSesuai)
{
    const QString lembarTidakSesuai = QStringLiteral(
        "SELECT kode, jumlah_awal, masuk, keluar, jumlah_akhir + jumlah_etalase FROM barang WHERE status = 'Aktif' "
        "AND abs(jumlah_awal + masuk - keluar - jumlah_akhir - jumlah_etalase) > 0.000001");
    EXPECT_EQ(uji::baris(d.db(), lembarTidakSesuai), QStringList());
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT t.kode, t.sisa, b.jumlah_akhir + b.jumlah_etalase FROM "
                                                "TDL_DETAILTRANSAKSI t JOIN barang b ON b.kode = t.kode "
                                                "WHERE t.Status = 'b' AND t.sisa <> b.jumlah_akhir + b.jumlah_etalase")),
              QStringList());
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT kode FROM barang WHERE masuk - jumlah_beli < 0")), QStringList());
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        kartu::updateKartuKasir(s, hak::daftarBarang);
        s.selesai();
    }
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT COUNT(*) FROM TDL_DETAILTRANSAKSI WHERE Status = 'b'")),
              QStringList{"0"});
    // The stock sheet's columns: opening, in, out, on hand.
    EXPECT_EQ(uji::baris(d.db(), lembarTidakSesuai), QStringList());
    // Each card row moves from the one before it; the last ends at the stock on hand.
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT k.inv_code, k.masuk, k.keluar, k.sisa, "
                                                       "b.jumlah_akhir + b.jumlah_etalase FROM keluar_masuk2 k "
                                                       "JOIN barang b ON b.kode = k.inv_code ORDER BY k.inv_code, k.rowid"));
    QHash<QString, double> terakhir;
    QHash<QString, double> diTangan;
    while (q.next()) {
        const QString kode = q.value(0).toString();
        const double sisa = q.value(3).toDouble();
        if (terakhir.contains(kode))
            EXPECT_NEAR(terakhir[kode] + q.value(1).toDouble() - q.value(2).toDouble(), sisa, 1e-6) << kode.toStdString();
        terakhir[kode] = sisa;
        diTangan[kode] = q.value(4).toDouble();
    }
    EXPECT_EQ(terakhir.size(), 5);
    for (auto i = terakhir.cbegin(); i != terakhir.cend(); ++i)
        EXPECT_NEAR(i.value(), diTangan[i.key()], 1e-6) << i.key().toStdString();
    bukuSesuaiStok();
}
