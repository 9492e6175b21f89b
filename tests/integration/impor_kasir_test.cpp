#include <gtest/gtest.h>

#include <limits>

#include <functional>
#include <memory>
#include <utility>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "integration/impor_kasir.h"
#include "integration/kasir.h"
#include "core/hak.h"
#include "core/nomor_dokumen.h"
#include "masterdata/kartu_barang.h"
#include "masterdata/pelanggan.h"
#include "purchases/pembelian.h"
#include "purchases/retur_beli.h"
#include "ledger/jurnal.h"
#include "ledger/perawatan.h"
#include "ledger/saldo.h"
#include "receivables/pelunasan.h"
#include "receivables/pos_terbuka.h"
#include "sales/daftar_jual.h"
#include "sales/retur.h"
#include "tests/integration/kasir_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"
#include "tests/support/persediaan_uji.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

const QDate kHari(2025, 2, 28);
const QString kTanggal = QStringLiteral("2025-02-28");

// Every account's totals as text, to compare before and after.
QStringList totalAkun(const QSqlDatabase& db)
{
    return baris(db, QStringLiteral("SELECT perkiraan, round(debet1, 2), round(kredit1, 2), round(saldo1, 2) FROM coa "
                                    "ORDER BY perkiraan"));
}

class ImporKasir : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
        baru();
    }
    void TearDown() override { jam::setel(QDateTime()); }

    // A fresh company file with the items, customers and supplier the sales name (a table of
    // cases takes one per case).
    void baru()
    {
        d.reset();
        d = std::make_unique<DatabaseUji>();
        d->jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, perkiraan_pendapatan, deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp, "
            "perkiraan_barang, deskripsi_barang, nunit, bunit, konversi, hpp) VALUES "
            "('A', 'Apel', '04.111', 'Penjualan', '05.111', 'HPP', '01.131', 'Persediaan', 'PCS', 'DUS', 12, 15),"
            "('B', 'Bola', '04.111', 'Penjualan', '05.111', 'HPP', '01.131', 'Persediaan', 'PCS', 'PCS', 1, 12.5),"
            "('K', 'Kopi titipan', '04.114', 'Lain', '05.111', 'HPP', '01.131', 'Persediaan', 'PCS', 'PCS', 1, 0),"
            "('X', 'Rusak', '09.999', 'Tidak ada', '05.111', 'HPP', '01.131', 'Persediaan', 'PCS', 'PCS', 1, 0);"
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko Satu', '01.121', 'Piutang'),"
            "('C02', 'Tanpa Akun', '', '');"
            "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'Penitip', '02.111', 'Hutang');"
            "UPDATE hitung SET GL = 41, KM = 6 WHERE user_id = '01'"));
    }

    QSqlDatabase db() const { return d->db(); }

    // A cash sale paid exactly.
    void jualKas(const QString& kode, double total, const QString& kdPelanggan = QStringLiteral("UMUM"))
    {
        tambahJual(db(), {.kode = kode, .tanggal = kTanggal, .total = total, .kdPelanggan = kdPelanggan,
                          .pembayaran = total, .dibayar = total});
    }

    // The sales journal stage alone, inside a save it may leave unfinished.
    kasir::HasilJurnalPenjualan jalankan(bool selesai = true)
    {
        Simpanan s(db(), QStringLiteral("01"));
        ledger::Pembukuan pembukuan(s);
        const kasir::DataImpor data = kasir::bacaImpor(db(), kHari, kasir::Pilihan::SemuaTertunda);
        const auto hasil =
            kasir::tulisJurnalPenjualan(s, pembukuan, data, QStringLiteral("Penjualan 28-02-2025"), QDate(2025, 3, 1));
        if (selesai)
            s.selesai();
        return hasil;
    }

    // The sales journal stage's lines and the number of cash receipts, read inside its save, which
    // then rolls back: odd cashier figures make a journal that does not balance, which no save
    // may commit, and its composition is still shown.
    std::pair<QStringList, QString> jurnalDalamSimpan()
    {
        Simpanan s(db(), QStringLiteral("01"));
        ledger::Pembukuan pembukuan(s);
        const kasir::DataImpor data = kasir::bacaImpor(db(), kHari, kasir::Pilihan::SemuaTertunda);
        const auto hasil =
            kasir::tulisJurnalPenjualan(s, pembukuan, data, QStringLiteral("Penjualan 28-02-2025"), QDate(2025, 3, 1));
        return {barisJurnal(hasil.nomorJurnal), kolom(db(), "SELECT COUNT(*) FROM hkasbank").value(0)};
    }

    // The journal's lines as "account|debet|kredit", in the order written.
    QStringList barisJurnal(const QString& nomor) const
    {
        return baris(db(), QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = ? ORDER BY ID"),
                     {nomor});
    }

    QString gagal(const std::function<void()>& kerja) const
    {
        try {
            kerja();
        } catch (const GalatData& g) {
            return g.pesan();
        }
        return QStringLiteral("(no refusal)");
    }

    std::unique_ptr<DatabaseUji> d;
};

TEST_F(ImporKasir, CashSalesMakeOneCashLineAndOneCashReceipt)
{
    jualKas("T1", 100);
    jualKas("T2", 150);
    jualKas("T3", 200);
    tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
    tambahBaris(db(), {.jual = "T2", .kode = "A", .harga = 150});
    tambahBaris(db(), {.jual = "T3", .kode = "B", .jumlah = 2, .harga = 100});
    const auto hasil = jalankan();

    // Numbers take today's month (March) whatever the sales' day; GL 41 → 0042, KM 6 → 0007.
    EXPECT_EQ(hasil.nomorJurnal, "GL0325010042");
    EXPECT_EQ(hasil.nomorKas, "KM0325010007");
    EXPECT_EQ(kolom(db(), "SELECT GL || ' ' || KM FROM hitung WHERE user_id = '01'"), QStringList{"42 7"});
    EXPECT_EQ(barisJurnal(hasil.nomorJurnal), (QStringList{"01.111|450|0", "04.111|0|450"}));
    EXPECT_EQ(baris(db(), "SELECT tanggal, no_ref, keterangan, kode, jumlah FROM hjurnal"),
              QStringList{"2025-03-01|Import|Penjualan 28-02-2025|pj|0"});
    EXPECT_EQ(baris(db(), "SELECT nomor, tanggal, no_ref, keterangan, debet, kredit, tipe, perkiraan FROM hkasbank"),
              QStringList{"KM0325010007|2025-03-01|GL0325010042|retail|450|0|i|01.111"});
    EXPECT_EQ(baris(db(), "SELECT nomor, perkiraan, deskripsi, debet, kredit FROM dkasbank"),
              QStringList{"KM0325010007|retail|retail|0|450"});
    EXPECT_EQ(kolom(db(), "SELECT DISTINCT valid FROM djurnal"), QStringList{"Belum"});
}

TEST_F(ImporKasir, CustomerLines)
{
    struct Jual {
        QString cara;
        double total, pembayaran, dibayar, kembali;
    };
    struct Kasus {
        const char* nama;
        QVector<Jual> jual;
        QStringList harap;  // lines other than revenue, in order
    };
    const QVector<Kasus> kasus = {
        {"credit sale", {{"Hutang", 300, 0, 0, -300}}, {"01.121|300|0"}},
        {"two credit sales of one customer", {{"Hutang", 300, 0, 0, -300}, {"Hutang", 300, 0, 0, -300}},
         {"01.121|600|0"}},
        {"short cash payment", {{"Kas", 100, 70, 70, -30}}, {"01.121|30|0", "01.111|70|0"}},
        // A shortfall that the money handed over does not show: the figures disagree.
        {"paid in full whatever the change", {{"Kas", 100, 100, 120, -5}}, {"01.121|5|0", "01.111|100|0"}},
        {"overpaid without change", {{"Kas", 95, 100, 100, 0}}, {"01.121|0|5", "01.111|100|0"}},
        // 10,000 handed over for 7,215, 2,000 given back: 785 left with the shop, 8,000 kept.
        {"change partly left with the shop", {{"Kas", 7215, 8000, 10000, 2000}}, {"01.121|0|785", "01.111|8000|0"}},
        // The same, with the money booked as if all the change had been given: the drawer holds 785
        // more than the sale says.
        {"change partly left, money booked short", {{"Kas", 7215, 7215, 10000, 2000}},
         {"01.121|0|785", "01.111|7215|0"}},
        {"left owing, paid in full at once", {{"Hutang", 100, 0, 100, 0}}, {"01.111|100|0"}},
        {"change first", {{"Kas", 100, 105, 120, 15}, {"Kas", 100, 70, 70, -30}},
         {"01.121|30|5", "01.111|175|0"}},
        {"change last", {{"Kas", 100, 70, 70, -30}, {"Kas", 100, 105, 120, 15}},
         {"01.121|30|5", "01.111|175|0"}},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        baru();
        int n = 0;
        for (const Jual& j : k.jual) {
            const QString kode = QStringLiteral("T%1").arg(++n);
            tambahJual(db(), {.kode = kode, .tanggal = kTanggal, .total = j.total, .kdPelanggan = "C01",
                              .caraBayar = j.cara, .pembayaran = j.pembayaran, .dibayar = j.dibayar,
                              .kembali = j.kembali});
            tambahBaris(db(), {.jual = kode, .kode = "A", .harga = j.total});
        }
        auto [lines, kas] = jurnalDalamSimpan();
        double selisih = 0;
        for (const QString& l : lines)
            selisih += l.section('|', 1, 1).toDouble() - l.section('|', 2, 2).toDouble();
        lines.removeLast();  // the revenue line
        EXPECT_EQ(lines, k.harap);
        EXPECT_EQ(kas, k.harap.last().startsWith("01.111") ? "1" : "0");
        // Figures whose journal does not balance are never committed.
        if (!angka::sama(selisih, 0))
            EXPECT_THROW(jalankan(), dokumen::Ditolak);
        else
            EXPECT_NO_THROW(jalankan());
    }
}

TEST_F(ImporKasir, PaymentKindsDiscountVoucherAndVat)
{
    pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "statusppn", "y");
    pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "includeppn", "n");
    // Cards only, a credit sale with a payment no line carries, a discount and a voucher.
    tambahJual(db(), {.kode = "D1", .tanggal = kTanggal, .total = 100, .caraBayar = "Debit", .pembayaran = 100,
                      .dibayar = 100});
    tambahJual(db(), {.kode = "K1", .tanggal = kTanggal, .total = 110, .ppn = 10, .caraBayar = "Kredit",
                      .pembayaran = 110, .dibayar = 110});
    tambahJual(db(), {.kode = "H1", .tanggal = kTanggal, .total = 90, .voucher = 10, .kdPelanggan = "C01",
                      .caraBayar = "Hutang", .pembayaran = 7, .dibayar = 0, .kembali = -90, .nilaidiscglobal = 5});
    tambahBaris(db(), {.jual = "D1", .kode = "A", .harga = 100});
    tambahBaris(db(), {.jual = "K1", .kode = "B", .harga = 100, .ppn = 10});  // VAT on top of the price
    tambahBaris(db(), {.jual = "H1", .kode = "A", .harga = 105});
    const auto hasil = jalankan();
    EXPECT_TRUE(hasil.nomorKas.isEmpty());
    EXPECT_EQ(kolom(db(), "SELECT COUNT(*) FROM hkasbank"), QStringList{"0"});
    EXPECT_EQ(kolom(db(), "SELECT KM FROM hitung"), QStringList{"6"});
    EXPECT_EQ(barisJurnal(hasil.nomorJurnal),
              (QStringList{"01.121|90|0", "01.112|100|0", "01.124|110|0", "04.113|5|0", "02.132|10|0",
                           "04.111|0|305", "02.121|0|10"}));
}

// A sale with a discount on its whole: its lines keep the price printed and carry their share of
// the discount as the net price, so a return of all of it gives back what was paid.
TEST_F(ImporKasir, DiscountOnTheWholeSaleIsSharedOverItsLines)
{
    tambahJual(db(), {.kode = "G1", .tanggal = kTanggal, .total = 99900, .ppn = 9900, .pembayaran = 99900,
                      .dibayar = 99900, .nilaidiscglobal = 10000});
    tambahBaris(db(), {.jual = "G1", .kode = "A", .jumlah = 6, .harga = 10000});
    tambahBaris(db(), {.jual = "G1", .kode = "B", .jumlah = 4, .harga = 10000});
    Simpanan s(db(), QStringLiteral("01"));
    kasir::tulisDokumenPenjualan(s, kasir::bacaImpor(db(), kHari, kasir::Pilihan::SemuaTertunda));
    s.selesai();
    EXPECT_EQ(kolom(db(), "SELECT CAST(harga AS INTEGER) || '|' || CAST(harga_bersih AS INTEGER) FROM dpenjualan "
                          "ORDER BY rowid"),
              (QStringList{"10000|9000", "10000|9000"}));
    const std::optional<penjualan::PenjualanRetur> p = penjualan::bacaPenjualanRetur(db(), QStringLiteral("G1"));
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->baris[0].total + p->baris[1].total, 90000);
    EXPECT_DOUBLE_EQ(p->ppn, 9900);
}

TEST_F(ImporKasir, AllOnCreditWritesNoPaymentLine)
{
    tambahJual(db(), {.kode = "H1", .tanggal = kTanggal, .total = 95, .kdPelanggan = "C01", .caraBayar = "Hutang",
                      .kembali = -95, .nilaidiscglobal = 5});
    tambahBaris(db(), {.jual = "H1", .kode = "A", .harga = 100});
    const auto hasil = jalankan();
    EXPECT_EQ(barisJurnal(hasil.nomorJurnal), (QStringList{"01.121|95|0", "04.113|5|0", "04.111|0|100"}));
    EXPECT_TRUE(hasil.nomorKas.isEmpty());
}

// Consignment lines are checked in ItemsShareARevenueLineAndConsignmentSplitsIntoMarginAndShare.
TEST_F(ImporKasir, RevenueFollowsTheVatIncludedSetting)
{
    struct Kasus {
        const char* include;
        QString pendapatan;
    };
    for (const Kasus& k : {Kasus{"n", "04.111|0|110"}, Kasus{"y", "04.111|0|100"}}) {
        SCOPED_TRACE(k.include);
        baru();
        pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "statusppn", "y");
        pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "includeppn", k.include);
        // The line's 10 VAT is in its price when VAT is included, on top of it when not.
        const double total = QLatin1String(k.include) == "n" ? 120 : 110;
        tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = total, .ppn = 10, .pembayaran = total,
                          .dibayar = total});
        tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 110, .ppn = 10});
        EXPECT_EQ(barisJurnal(jalankan().nomorJurnal).at(1), k.pendapatan);
    }
}

TEST_F(ImporKasir, ItemsShareARevenueLineAndConsignmentSplitsIntoMarginAndShare)
{
    jualKas("T1", 160);
    jualKas("T2", 100);
    tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 20});
    tambahBaris(db(), {.jual = "T1", .kode = "B", .jumlah = 2, .harga = 20});
    tambahBaris(db(), {.jual = "T1", .kode = "A", .jumlah = 0, .harga = 999});  // quantity 0: nothing
    tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
    tambahBaris(db(), {.jual = "T2", .kode = "K", .harga = 100, .hpp = 80, .konsinyasi = "y", .pemasok = "S01"});
    const QStringList sebelum = totalAkun(db());
    const double laba0 = sql::satuNilai(db(), "SELECT saldo1 FROM coa WHERE perkiraan = '03.122'")->toDouble();
    const auto hasil = jalankan();
    EXPECT_EQ(barisJurnal(hasil.nomorJurnal),
              (QStringList{"01.111|260|0", "04.111|0|160", "04.114|0|20", "02.111|0|80"}));
    // The supplier's share is a payable: the profit rises by the revenue and the margin only.
    EXPECT_DOUBLE_EQ(sql::satuNilai(db(), "SELECT saldo1 FROM coa WHERE perkiraan = '03.122'")->toDouble() - laba0,
                     180);
    EXPECT_NE(totalAkun(db()), sebelum);
}

// A consignment line whose price holds its VAT: the margin is what the line brings in less the
// VAT inside it and the supplier's share, as an own line's revenue leaves its VAT out.
TEST_F(ImporKasir, ConsignmentMarginLeavesTheVatOut)
{
    struct Kasus {
        const char* include;
        double total, ppn;
        QStringList harap;
    };
    const Kasus kasus[] = {
        {"y", 12000, 1189.19, {"01.111|12000|0", "04.114|0|1810.81", "02.111|0|9000", "02.121|0|1189.19"}},
        {"n", 13200, 1200, {"01.111|13200|0", "04.114|0|3000", "02.111|0|9000", "02.121|0|1200"}},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.include);
        baru();
        pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "statusppn", "y");
        pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "includeppn", k.include);
        tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = k.total, .ppn = k.ppn, .pembayaran = k.total,
                          .dibayar = k.total});
        tambahBaris(db(), {.jual = "T1", .kode = "K", .harga = 12000, .hpp = 9000, .ppn = k.ppn, .konsinyasi = "y",
                           .pemasok = "S01"});
        kasir::cek_balance(db(), kHari);
        ASSERT_EQ(kolom(db(), "SELECT status2 FROM TBL_TRANSAKSI"), QStringList{"a"});
        EXPECT_TRUE(kasir::cekData(db(), kHari).bersih()) << kasir::cekData(db(), kHari).uraian().toStdString();
        const QString nomor = jalankan().nomorJurnal;
        EXPECT_EQ(baris(db(), "SELECT perkiraan, round(debet, 2), round(kredit, 2) FROM djurnal WHERE nomor = ? "
                              "ORDER BY ID", {nomor}),
                  k.harap);
    }
}

TEST_F(ImporKasir, DiscountAndVoucherFollowTheGroupRuleAndMatchARecompute)
{
    tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = 85, .voucher = 10, .pembayaran = 85,
                      .dibayar = 85, .nilaidiscglobal = 5});
    tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100, .diskon = 5});
    jalankan();
    EXPECT_EQ(baris(db(), "SELECT perkiraan, debet1, kredit1, saldo1 FROM coa WHERE perkiraan IN "
                          "('04.113', '02.132', '03.122', '04.111', '01.111') ORDER BY perkiraan"),
              (QStringList{"01.111|85|0|85", "02.132|10|0|-10", "03.122|0|95|95", "04.111|0|100|100",
                           "04.113|5|0|-5"}));
    const QStringList sebelum = totalAkun(db());
    Simpanan s(db(), QStringLiteral("01"));
    ledger::hitungUlangPenuh(s);
    s.selesai();
    EXPECT_EQ(totalAkun(db()), sebelum);
}

TEST_F(ImporKasir, BalancedSalesGiveABalancedJournal)
{
    struct Kasus {
        const char* nama;
        const char* include;
        JualKasir jual;
        BarisKasir baris;
    };
    const QVector<Kasus> kasus = {
        {"plain", "y", {.total = 100.1, .pembayaran = 100.1, .dibayar = 100.1}, {.harga = 100.1}},
        {"line discount", "y", {.total = 95, .pembayaran = 95, .dibayar = 100, .kembali = 5, .nilaidiscglobal = 5},
         {.harga = 100, .diskon = 5}},
        {"VAT on top", "n", {.total = 110, .ppn = 10, .pembayaran = 110, .dibayar = 110}, {.harga = 100, .ppn = 10}},
        {"VAT included", "y", {.total = 110, .ppn = 10, .pembayaran = 110, .dibayar = 110}, {.harga = 110, .ppn = 10}},
        {"voucher", "y", {.total = 90, .voucher = 10, .pembayaran = 90, .dibayar = 90}, {.harga = 100}},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        baru();
        pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "statusppn", "y");
        pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "includeppn", k.include);
        for (const QString kode : {"T1", "T2"}) {
            JualKasir j = k.jual;
            j.kode = kode;
            j.tanggal = kTanggal;
            tambahJual(db(), j);
            BarisKasir b = k.baris;
            b.jual = kode;
            b.kode = "A";
            tambahBaris(db(), b);
        }
        jalankan();
        EXPECT_EQ(kolom(db(), "SELECT round(SUM(debet), 2) = round(SUM(kredit), 2) FROM djurnal"), QStringList{"1"});
        EXPECT_EQ(kolom(db(), "SELECT round(SUM(debet1), 2) = round(SUM(kredit1), 2) FROM coa WHERE tingkat = 'D' "
                              "AND perkiraan <> '03.122'"),
                  QStringList{"1"});
    }
}

TEST_F(ImporKasir, RefusalsLeaveNothingOfTheStage)
{
    struct Kasus {
        const char* nama;
        std::function<void()> siapkan;
        QString pesan;
    };
    const QVector<Kasus> kasus = {
        {"deleted item",
         [&] { tambahBaris(db(), {.jual = "T1", .kode = "hilang", .harga = 10}); },
         "Barang dengan kode : HILANG ,nama : BARANG HILANG sudah dihapus!"},
        {"deleted consignment item",
         [&] { tambahBaris(db(), {.jual = "T1", .kode = "q", .harga = 10, .konsinyasi = "y", .pemasok = "S01"}); },
         "Barang dengan kode : Q ,nama : BARANG Q sudah dihapus!"},
        {"missing supplier",
         [&] { tambahBaris(db(), {.jual = "T1", .kode = "K", .harga = 10, .konsinyasi = "y", .pemasok = "S9"}); },
         "Pemasok dengan kode : S9 tidak ada di daftar pemasok!"},
        {"missing customer",
         [&] {
             tambahJual(db(), {.kode = "H1", .tanggal = kTanggal, .total = 50, .kdPelanggan = "C9",
                               .caraBayar = "Hutang", .kembali = -50});
         },
         "Pelanggan dengan kode : C9 tidak ada di daftar pelanggan!"},
        {"customer without account",
         [&] {
             tambahJual(db(), {.kode = "H1", .tanggal = kTanggal, .total = 50, .kdPelanggan = "C02",
                               .caraBayar = "Hutang", .kembali = -50});
         },
         "Pelanggan dengan kode : C02 belum mempunyai perkiraan!"},
        {"empty change", [&] { d->jalankan("UPDATE TBL_TRANSAKSI SET KEMBALI = NULL WHERE KD_TRANSAKSI = 'T1'"); },
         "Penjualan T1 masih ada nilai yang kosong !"},
        {"unknown consignment flag",
         [&] { tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 10, .konsinyasi = "?"}); },
         "Penjualan T1 : barang A tidak jelas konsinyasi atau bukan (\"?\")!"},
        {"revenue account not in the chart", [&] { tambahBaris(db(), {.jual = "T1", .kode = "X", .harga = 10}); },
         "Nomor perkiraan \"09.999\" tidak ada di daftar perkiraan !"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        baru();
        jualKas("T1", 100);
        tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
        k.siapkan();
        const QStringList akun = totalAkun(db());
        EXPECT_EQ(gagal([&] { jalankan(false); }), k.pesan);
        EXPECT_EQ(totalAkun(db()), akun);
        EXPECT_EQ(kolom(db(), "SELECT (SELECT COUNT(*) FROM hjurnal) + (SELECT COUNT(*) FROM djurnal) + "
                              "(SELECT COUNT(*) FROM hkasbank) + (SELECT COUNT(*) FROM dkasbank)"),
                  QStringList{"0"});
        EXPECT_EQ(kolom(db(), "SELECT GL || ' ' || KM FROM hitung"), QStringList{"41 6"});
        EXPECT_TRUE(kunciBebas(db()));
    }
}

TEST_F(ImporKasir, HistoryTakesTheDaysImportedSalesWithEveryLine)
{
    tambahJual(db(), {.kode = "S1", .tanggal = kTanggal, .total = 10, .status = "s", .voucher = 1, .ppn = 2,
                      .pembayaran = 3, .dibayar = 4, .kembali = 5, .nilaidiscglobal = 6, .hpp = 7});
    tambahJual(db(), {.kode = "S2", .tanggal = kTanggal, .total = 20, .status = "s"});
    tambahJual(db(), {.kode = "B1", .tanggal = kTanggal, .total = 30});                     // pending
    tambahJual(db(), {.kode = "S3", .tanggal = "2025-03-01", .total = 40, .status = "s"});  // another day
    d->jalankan("UPDATE TBL_TRANSAKSI SET KD_SALES = 'SL', waktu = '10:01', harian = 'h', bulanan = 'b', "
               "keterangan = 'k1', keterangan2 = 'k2', status2 = 'a', kembalidisc = 0.5");
    tambahBaris(db(), {.jual = "S1", .kode = "A", .jumlah = 2, .harga = 5, .hpp = 3, .ppn = 1, .diskon = 0.25});
    tambahBaris(db(), {.jual = "S1", .kode = "gone", .harga = 1, .konsinyasi = "y", .pemasok = "S01", .status = "x"});
    tambahBaris(db(), {.jual = "B1", .kode = "A", .harga = 30});
    tambahBaris(db(), {.jual = "S3", .kode = "A", .harga = 40});
    d->jalankan("UPDATE TDL_DETAILTRANSAKSI SET barcode = '899', harian = 'h', bulanan = 'b', retur = 'r'");
    const QString kepala = QStringLiteral(
        "KD_TRANSAKSI, KD_COUNTER, KD_KASIR, KD_SALES, TGL_TRANSAKSI, pembayaran, Dibayar, waktu, KEMBALI, harian, "
        "bulanan, nilaidiscglobal, kembalidisc, voucher, total, kd_pelanggan, Status, pelanggan, hpp, cara_bayar, "
        "keterangan, keterangan2, ppn, status2");
    const QString garis = QStringLiteral(
        "KD_TRANSAKSI, kode, nama, HARGA_BARANG, discount, JUMLAH_BARANG, barcode, harian, bulanan, retur, satuan, "
        "Status, hpp, ppn, konsinyasi, kd_pemasok");
    const QStringList kepalaAsal = baris(
        db(), QStringLiteral("SELECT %1 FROM TBL_TRANSAKSI WHERE KD_TRANSAKSI IN ('S1', 'S2') ORDER BY rowid").arg(kepala));
    const QStringList barisAsal = baris(
        db(), QStringLiteral("SELECT %1 FROM TDL_DETAILTRANSAKSI WHERE KD_TRANSAKSI = 'S1' ORDER BY ID").arg(garis));

    Simpanan s(db(), QStringLiteral("01"));
    EXPECT_EQ(kasir::pindah_histori(s, kHari, QStringLiteral("GL0325010043")), 2);
    s.selesai();

    EXPECT_EQ(baris(db(), QStringLiteral("SELECT %1 FROM TBL_TRANSAKSIHIS ORDER BY rowid").arg(kepala)), kepalaAsal);
    EXPECT_EQ(kolom(db(), "SELECT DISTINCT no_jurnal FROM TBL_TRANSAKSIHIS"), QStringList{"GL0325010043"});
    EXPECT_EQ(baris(db(), QStringLiteral("SELECT %1 FROM TDL_DETAILTRANSAKSIHIS ORDER BY rowid").arg(garis)),
              barisAsal);
    EXPECT_EQ(kolom(db(), "SELECT Status FROM TDL_DETAILTRANSAKSIHIS ORDER BY rowid"), (QStringList{"b", "x"}));
    EXPECT_EQ(kolom(db(), "SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI ORDER BY rowid"), (QStringList{"B1", "S3"}));
    EXPECT_EQ(kolom(db(), "SELECT KD_TRANSAKSI FROM TDL_DETAILTRANSAKSI ORDER BY ID"), (QStringList{"B1", "S3"}));
}

// ---- The whole run ----

TEST(PisahPiutang, ByChangePaymentAndTotal)
{
    struct Kasus {
        double kembali, dibayar, total, piutang, uangMuka;
    };
    for (const Kasus& k : {Kasus{-250, 750, 1000, 250, 750}, Kasus{0, 0, 120, 120, 0}, Kasus{0, 70, 120, 50, 70},
                           Kasus{5, 100, 95, 0, 95}, Kasus{0, 100, 95, -5, 100}, Kasus{2000, 10000, 7215, -785, 8000},
                           Kasus{5, 0, -10, -5, -5}}) {
        const kasir::PisahPiutang p = kasir::pisahPiutang(k.kembali, k.dibayar, k.total);
        EXPECT_DOUBLE_EQ(p.piutang, k.piutang) << k.kembali << " " << k.total;
        EXPECT_DOUBLE_EQ(p.uangMuka, k.uangMuka) << k.kembali << " " << k.total;
    }
}

class ImporHari : public ImporKasir {
protected:
    kasir::HasilImpor impor(kasir::Pilihan pilihan = kasir::Pilihan::SemuaTertunda)
    {
        return kasir::imporHari(db(), QStringLiteral("01"),
                                {kHari, QDate(2025, 3, 1), QStringLiteral("Penjualan 28-02-2025"), pilihan});
    }
    // The lines of the day as the stock card update leaves them.
    void kartuDiupdate() { d->jalankan("UPDATE TDL_DETAILTRANSAKSI SET Status = 's' WHERE Status = 'b'"); }

    // The import refuses the day as "Cek Data" did (`uraian`) and writes nothing.
    void imporDitolakSeperti(const QString& uraian)
    {
        const QStringList sebelum = isiBuku();
        try {
            impor();
            ADD_FAILURE() << "no refusal";
        } catch (const kasir::BelumSiap& b) {
            EXPECT_EQ(b.pesan(), kasir::pesanBelumCekData() + QLatin1Char('\n') + uraian);
        }
        EXPECT_EQ(isiBuku(), sebelum);
    }

    // Opens the file again as the program does: its schema and migrations, then the facts decided
    // at every opening.
    void bukaLagi()
    {
        skema::terapkan(db());
        skema::putuskan(db(), QStringLiteral("konversi-baris-kasir.sql"));
        skema::putuskan(db(), QStringLiteral("pemasok-baris-jual.sql"));
    }

    // What an opening may not move: journals, running totals, stock card rows, open items.
    QStringList bukuTerbuka() const
    {
        QStringList hasil;
        for (const char* t : {"coa", "hjurnal", "djurnal", "keluar_masuk2", "piutang", "hutang"})
            hasil += baris(db(), QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t)));
        return hasil;
    }

    // Everything the run writes, to compare before and after a failed run.
    QStringList isiBuku() const
    {
        QStringList hasil = totalAkun(db());
        for (const char* t : {"hjurnal", "djurnal", "hkasbank", "dkasbank", "hpenjualan", "dpenjualan",
                              "TBL_TRANSAKSI", "TDL_DETAILTRANSAKSI", "TBL_TRANSAKSIHIS", "TDL_DETAILTRANSAKSIHIS",
                              "hitung", "status", "tambahan"})
            hasil += baris(db(), QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t)));
        return hasil;
    }
};

TEST_F(ImporHari, SalesDocumentsCarryTheCashierValues)
{
    // The till charges VAT inside its prices.
    pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "statusppn", "y");
    pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "includeppn", "y");
    // The 10 paid with the voucher is paid with the sale (`uang_muka`), so the sales list owes nothing.
    tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = 100, .voucher = 10, .ppn = 9,
                      .pelanggan = "Umum", .kdPelanggan = "C01", .pembayaran = 100, .dibayar = 100,
                      .nilaidiscglobal = 5, .hpp = 57.5});
    tambahBaris(db(), {.jual = "T1", .kode = "A", .jumlah = 3, .harga = 25, .hpp = 45, .ppn = 9, .diskon = 5});
    tambahBaris(db(), {.jual = "T1", .kode = "B", .jumlah = 1, .harga = 40, .hpp = 12.5});
    kartuDiupdate();
    impor();
    EXPECT_EQ(baris(db(), "SELECT nomor, tanggal, keterangan, kode_pelanggan, pelanggan, total, ppn, Disc, voucher, "
                          "totals, cara_bayar, tipe, no_ref, piutang, uang_muka, hpp, sales FROM hpenjualan"),
              QStringList{"T1|2025-02-28|Penjualan|C01|Umum|106|9|5|10|110|Kas|jl|-|0|110|57.5|"});
    // A line's total is what it was sold for: A's 3 at 25 less its own discount of 5.
    EXPECT_EQ(baris(db(), "SELECT nomor, kode, jumlah, harga, jml_kembali, sisa, satuan, satuan2, satuan3, hpp, ppn, "
                          "konsinyasi, total, Disc FROM dpenjualan ORDER BY rowid"),
              (QStringList{"T1|A|3|25|0|3|PCS|PCS|PCS|45|9|n|70|", "T1|B|1|40|0|1|PCS|PCS|PCS|12.5|0|n|40|"}));
}

// The goods leave at the items' average cost (A 15, B 12.5), also those the cashier program
// costed at 0: one line per account.
TEST_F(ImporHari, CostJournalAtAverageCostPerAccount)
{
    jualKas("T1", 130);
    jualKas("T2", 100);
    tambahBaris(db(), {.jual = "T1", .kode = "A", .jumlah = 2, .harga = 50, .hpp = 30});
    tambahBaris(db(), {.jual = "T1", .kode = "B", .harga = 30, .hpp = 12.5});
    tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 0, .hpp = 0});
    // A consignment-only sale: no cost line, still imported and moved.
    tambahBaris(db(), {.jual = "T2", .kode = "K", .harga = 100, .hpp = 80, .konsinyasi = "y", .pemasok = "S01"});
    kartuDiupdate();
    const kasir::HasilImpor hasil = impor();
    EXPECT_EQ(hasil.penjualan, 2);
    EXPECT_EQ(hasil.nomorJurnal, "GL0325010042");
    EXPECT_EQ(hasil.nomorHpp, "GL0325010043");
    EXPECT_EQ(kolom(db(), "SELECT GL || ' ' || KM FROM hitung"), QStringList{"43 7"});
    EXPECT_EQ(baris(db(), "SELECT kode, no_ref, keterangan, tanggal FROM hjurnal WHERE nomor = 'GL0325010043'"),
              QStringList{"hpp|Import|Penjualan 28-02-2025|2025-03-01"});
    EXPECT_EQ(barisJurnal(hasil.nomorHpp), (QStringList{"05.111|57.5|0", "01.131|0|57.5"}));
    EXPECT_EQ(kolom(db(), "SELECT KD_TRANSAKSI || ' ' || no_jurnal FROM TBL_TRANSAKSIHIS ORDER BY rowid"),
              (QStringList{"T1 GL0325010043", "T2 GL0325010043"}));
    EXPECT_EQ(kolom(db(), "SELECT COUNT(*) FROM TBL_TRANSAKSI"), QStringList{"0"});
    EXPECT_EQ(pengaturan::baca(db(), pengaturan::Bentuk::Nilai, "im").value_or(QString()), "28/02/25");
    EXPECT_TRUE(kasir::daftarHari(db(), false).isEmpty());
    EXPECT_TRUE(kunciBebas(db()));
}

TEST_F(ImporHari, BalancedOnlyLeavesProblemSalesPending)
{
    jualKas("T1", 100);
    jualKas("T2", 50);
    jualKas("T3", 30);
    tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
    tambahBaris(db(), {.jual = "T2", .kode = "B", .harga = 40});
    tambahBaris(db(), {.jual = "T3", .kode = "A", .harga = 35});
    kartuDiupdate();
    d->jalankan("UPDATE TBL_TRANSAKSI SET status2 = CASE KD_TRANSAKSI WHEN 'T1' THEN 'a' ELSE 't' END");
    EXPECT_EQ(impor(kasir::Pilihan::HanyaBalance).penjualan, 1);
    EXPECT_EQ(kolom(db(), "SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI"), (QStringList{"T2", "T3"}));
    EXPECT_EQ(kasir::daftarHari(db(), false), QVector<QDate>{kHari});
    // Nothing balanced is left: nothing written, the lock free.
    const QStringList sebelum = isiBuku();
    try {
        impor(kasir::Pilihan::HanyaBalance);
        ADD_FAILURE() << "no refusal";
    } catch (const kasir::TidakAdaPenjualan& t) {
        EXPECT_EQ(t.pesan(), " Semua data yang balance sudah di import ... ");
    }
    EXPECT_EQ(isiBuku(), sebelum);
    // "No" takes every pending sale but the unbalanced ones, which would unbalance the sales
    // journal: here none is left, and the refusal names them.
    try {
        impor();
        ADD_FAILURE() << "no refusal";
    } catch (const kasir::TidakAdaPenjualan& t) {
        EXPECT_EQ(t.pesan(), "Penjualan tidak balance tidak diimpor dan tetap menunggu: T2, T3");
    }
    EXPECT_EQ(isiBuku(), sebelum);
    // Once the cashier's sale is put right and checked again, it is imported.
    d->jalankan("UPDATE TBL_TRANSAKSI SET total = 40, pembayaran = 40, Dibayar = 40, status2 = 'a' WHERE KD_TRANSAKSI = 'T2'");
    const kasir::HasilImpor hasil = impor();
    EXPECT_EQ(hasil.penjualan, 1);
    EXPECT_EQ(hasil.tertunda, QStringList{"T3"});
    EXPECT_EQ(kolom(db(), "SELECT nomor FROM hpenjualan ORDER BY rowid"), (QStringList{"T1", "T2"}));
    try {
        impor(kasir::Pilihan::HanyaBalance);
        ADD_FAILURE() << "no refusal";
    } catch (const kasir::TidakAdaPenjualan& t) {
        EXPECT_EQ(t.pesan(), " Semua data yang balance sudah di import ... ");
    }
}

TEST_F(ImporHari, TheDayIsCheckedAgainUnderTheLock)
{
    jualKas("T1", 100);
    tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
    // A line the cashier program wrote after the stock card update.
    for (const auto& [siapkan, pesan] :
         {std::pair<QString, QString>{"SELECT 1", kasir::pesanBelumUpdateKartu()},
          std::pair<QString, QString>{"UPDATE TDL_DETAILTRANSAKSI SET Status = 's';"
                                      "INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, TGL_TRANSAKSI) VALUES ('t1', '2025-02-28')",
                                      kasir::pesanBelumCekData() +
                                          "\nKode transaksi yang sudah dipakai penjualan lain: T1"},
          // The same code on another day, or a sale without lines.
          std::pair<QString, QString>{"UPDATE TBL_TRANSAKSI SET TGL_TRANSAKSI = '2025-03-05' WHERE KD_TRANSAKSI = 't1' "
                                      "COLLATE BINARY",
                                      kasir::pesanBelumCekData() +
                                          "\nKode transaksi yang sudah dipakai penjualan lain: T1"},
          std::pair<QString, QString>{"DELETE FROM TBL_TRANSAKSI WHERE TGL_TRANSAKSI = '2025-03-05';"
                                      "INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, TGL_TRANSAKSI) VALUES ('T9', '2025-02-28')",
                                      kasir::pesanBelumCekData() + "\nPenjualan tanpa detail tidak dapat diimpor: T9"}}) {
        d->jalankan(siapkan);
        const QStringList sebelum = isiBuku();
        try {
            impor();
            ADD_FAILURE() << "no refusal";
        } catch (const kasir::BelumSiap& b) {
            EXPECT_EQ(b.pesan(), pesan);
        }
        EXPECT_EQ(isiBuku(), sebelum);
    }
}

// Two windows on one day: A shows its pending sales, then the day changes under A (B imports
// some or all of them, or a new sale reaches the stock card); A's import of what it showed is
// refused, naming the day and the sales that changed.
TEST_F(ImporHari, ADayThatChangedSinceItWasShownIsRefused)
{
    struct Kasus {
        const char* nama;
        std::function<void(const QSqlDatabase&)> olehB;
        QStringList disebut;
    };
    const auto imporB = [](kasir::Pilihan pilihan) {
        return [pilihan](const QSqlDatabase& b) {
            kasir::imporHari(b, QStringLiteral("01"), {kHari, QDate(2025, 3, 1), QStringLiteral("Oleh B"), pilihan});
        };
    };
    const Kasus kasus[] = {
        {"B imported the balanced sale", imporB(kasir::Pilihan::HanyaBalance), {"28-02-2025", "T1"}},
        {"B put T2 right and imported the whole day",
         [&](const QSqlDatabase& b) {
             sql::jalankan(b, QStringLiteral("UPDATE TBL_TRANSAKSI SET total = 40, pembayaran = 40, Dibayar = 40, "
                                             "status2 = 'a' WHERE KD_TRANSAKSI = 'T2'"));
             imporB(kasir::Pilihan::SemuaTertunda)(b);
         },
         {"28-02-2025", "T1", "T2"}},
        {"a new sale reached the card",
         [](const QSqlDatabase& b) {
             tambahJual(b, {.kode = "T3", .tanggal = kTanggal, .total = 20, .pembayaran = 20, .dibayar = 20});
             tambahBaris(b, {.jual = "T3", .kode = "A", .harga = 20, .status = "s"});
         },
         {"28-02-2025", "T3"}},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        baru();
        jualKas("T1", 100);
        jualKas("T2", 50);
        tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
        tambahBaris(db(), {.jual = "T2", .kode = "B", .harga = 40});
        kartuDiupdate();
        d->jalankan("UPDATE TBL_TRANSAKSI SET status2 = CASE KD_TRANSAKSI WHEN 'T1' THEN 'a' ELSE 't' END");
        DuaPengguna dua(*d);
        QStringList dilihat;
        for (const kasir::Penjualan& p : kasir::penjualanHari(dua.a, kHari).penjualan)
            dilihat << p.kdTransaksi;
        k.olehB(dua.b);
        harusDitolak(
            dua.a,
            [&] {
                kasir::imporHari(dua.a, QStringLiteral("01"),
                                 {kHari, QDate(2025, 3, 1), QStringLiteral("Oleh A"), kasir::Pilihan::SemuaTertunda,
                                  dilihat});
            },
            k.disebut);
    }
}

TEST_F(ImporHari, AFailureInAnyStageLeavesEverythingAsItWas)
{
    struct Kasus {
        const char* nama;
        QString rusak, pulih;
    };
    const QVector<Kasus> kasus = {
        {"revenue account missing", "UPDATE barang SET perkiraan_pendapatan = '09.999' WHERE kode = 'B'",
         "UPDATE barang SET perkiraan_pendapatan = '04.111' WHERE kode = 'B'"},
        {"item deleted", "UPDATE barang SET kode = 'B-lama' WHERE kode = 'B'",
         "UPDATE barang SET kode = 'B' WHERE kode = 'B-lama'"},
        {"history insert fails",
         "CREATE TRIGGER gagal_histori BEFORE INSERT ON TBL_TRANSAKSIHIS BEGIN SELECT RAISE(ABORT, 'disk penuh'); END",
         "DROP TRIGGER gagal_histori"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        baru();
        jualKas("T1", 100);
        tambahJual(db(), {.kode = "T2", .tanggal = kTanggal, .total = 60, .kdPelanggan = "C01", .caraBayar = "Hutang",
                          .kembali = -60});
        tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100, .hpp = 70});
        tambahBaris(db(), {.jual = "T2", .kode = "B", .harga = 60, .hpp = 45});
        kartuDiupdate();
        sql::jalankan(db(), k.rusak);
        const QStringList sebelum = isiBuku();
        EXPECT_THROW(impor(), Galat);
        EXPECT_EQ(isiBuku(), sebelum);
        EXPECT_TRUE(kunciBebas(db()));
        sql::jalankan(db(), k.pulih);
        EXPECT_EQ(impor().penjualan, 2);
        EXPECT_EQ(kolom(db(), "SELECT COUNT(*) || ' ' || COUNT(DISTINCT KD_TRANSAKSI) FROM TBL_TRANSAKSIHIS"),
                  QStringList{"2 2"});
        EXPECT_EQ(kolom(db(), "SELECT COUNT(*) FROM hpenjualan"), QStringList{"2"});
        EXPECT_EQ(kolom(db(), "SELECT GL FROM hitung"), QStringList{"43"});
    }
}

TEST_F(ImporHari, ADayOfBalancedSalesBalancesAndMatchesARecompute)
{
    pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "statusppn", "y");
    pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "includeppn", "n");
    tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = 89.5, .voucher = 10, .ppn = 9.5, .kdPelanggan = "C01",
                      .pembayaran = 89.5, .dibayar = 100, .kembali = 10.5, .nilaidiscglobal = 5});
    tambahBaris(db(), {.jual = "T1", .kode = "A", .jumlah = 2, .harga = 30, .hpp = 41.25, .ppn = 6, .diskon = 5});
    tambahBaris(db(), {.jual = "T1", .kode = "B", .harga = 35, .hpp = 20, .ppn = 3.5});
    tambahJual(db(), {.kode = "T2", .tanggal = kTanggal, .total = 80, .kdPelanggan = "C01", .caraBayar = "Hutang",
                      .kembali = -80});
    tambahBaris(db(), {.jual = "T2", .kode = "K", .harga = 80, .hpp = 64, .konsinyasi = "y", .pemasok = "S01"});
    tambahJual(db(), {.kode = "T3", .tanggal = kTanggal, .total = 33.3, .caraBayar = "Debit", .pembayaran = 33.3,
                      .dibayar = 33.3});
    tambahBaris(db(), {.jual = "T3", .kode = "B", .jumlah = 3, .harga = 11.1, .hpp = 9.99});
    kartuDiupdate();
    const kasir::HasilImpor hasil = impor();
    for (const QString& nomor : {hasil.nomorJurnal, hasil.nomorHpp})
        EXPECT_EQ(kolom(db(), QStringLiteral("SELECT round(SUM(debet), 2) = round(SUM(kredit), 2) FROM djurnal "
                                             "WHERE nomor = '%1'").arg(nomor)),
                  QStringList{"1"}) << nomor.toStdString();
    EXPECT_EQ(kolom(db(), "SELECT COUNT(*) FROM hpenjualan h JOIN TBL_TRANSAKSIHIS t ON t.KD_TRANSAKSI = h.nomor"),
              QStringList{"3"});
    const QStringList akun = totalAkun(db());
    Simpanan s(db(), QStringLiteral("01"));
    ledger::hitungUlangPenuh(s);
    s.selesai();
    EXPECT_EQ(totalAkun(db()), akun);
}

}  // namespace

// Pending "T001" on one day (line A, 100) and "T001" on the next (line B, 50): neither day may be
// imported, for the lines of one would join the other sale.
TEST_F(ImporHari, ACodeRepeatedOnAnotherDayIsRefused)
{
    jualKas("T001", 100);
    tambahJual(db(), {.kode = "T001", .tanggal = "2025-03-01", .total = 50, .pembayaran = 50, .dibayar = 50});
    tambahBaris(db(), {.jual = "T001", .kode = "A", .harga = 100});
    tambahBaris(db(), {.jual = "T001", .kode = "B", .harga = 50});
    kartuDiupdate();
    const QStringList sebelum = isiBuku();
    for (const QDate& hari : {kHari, QDate(2025, 3, 1)}) {
        EXPECT_EQ(kasir::kodeDouble(db(), hari), QStringList{"T001"});
        try {
            kasir::imporHari(db(), QStringLiteral("01"), {hari, QDate(2025, 3, 1), QStringLiteral("Penjualan")});
            ADD_FAILURE() << "no refusal";
        } catch (const kasir::BelumSiap& b) {
            EXPECT_TRUE(b.pesan().contains(QStringLiteral("T001"))) << b.pesan().toStdString();
        }
        EXPECT_EQ(isiBuku(), sebelum);
    }
    // A code an earlier import took (history or sales document) is refused too.
    sql::jalankan(db(), "DELETE FROM TBL_TRANSAKSI WHERE TGL_TRANSAKSI = '2025-03-01'");
    sql::jalankan(db(), "INSERT INTO hpenjualan (nomor, tanggal) VALUES ('t001', '2025-01-31')");
    EXPECT_EQ(kasir::kodeDouble(db(), kHari), QStringList{"T001"});
}

// Amounts and texts from the cashier tables: one that no book can hold refuses the whole day,
// naming the sale and the reason, as "Cek Data" does before it.
TEST_F(ImporHari, ImpossibleAmountsAndLongTextsRefuseTheDay)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Kasus {
        const char* nama;
        QString siapkan;
        QVariantList nilai;
        QString awal;
    };
    for (const Kasus& k : {
             Kasus{"total", "UPDATE TBL_TRANSAKSI SET total = ?, pembayaran = ?", {1e20, 1e20},
                   "Penjualan T1 : nilai terlalu besar di kolom total (\"1e+20\"), pembayaran (\"1e+20\") !"},
             Kasus{"payment inf", "UPDATE TBL_TRANSAKSI SET pembayaran = ?", {inf},
                   "Penjualan T1 : nilai terlalu besar di kolom pembayaran (\"inf\") !"},
             Kasus{"price", "UPDATE TDL_DETAILTRANSAKSI SET HARGA_BARANG = ?", {-inf},
                   "Penjualan T1 : nilai terlalu besar di kolom HARGA_BARANG barang A (\"-inf\") !"},
             Kasus{"price x quantity", "UPDATE TDL_DETAILTRANSAKSI SET HARGA_BARANG = ?, JUMLAH_BARANG = ?",
                   {1e7, 1e7},
                   "Penjualan T1 : nilai terlalu besar di kolom JUMLAH_BARANG × HARGA_BARANG barang A "
                   "(\"10000000 × 10000000\") !"},
             Kasus{"customer name", "UPDATE TBL_TRANSAKSI SET pelanggan = ?", {QString(51, 'n')},
                   "Data terlalu panjang !"},
             Kasus{"item name", "UPDATE TDL_DETAILTRANSAKSI SET nama = ?", {QString(51, 'n')}, "Data terlalu panjang !"},
             Kasus{"unit", "UPDATE TDL_DETAILTRANSAKSI SET satuan = ?", {QString(11, 'u')}, "Data terlalu panjang !"},
         }) {
        baru();
        jualKas("T1", 100);
        tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
        kartuDiupdate();
        sql::jalankan(db(), k.siapkan, k.nilai);
        const QStringList sebelum = isiBuku();
        const QString pesan = gagal([&] { impor(); });
        EXPECT_TRUE(pesan.contains(QStringLiteral("Penjualan T1 tidak dapat diimpor: ") + k.awal))
            << k.nama << ": " << pesan.toStdString();
        EXPECT_EQ(isiBuku(), sebelum) << k.nama;
        // The run's own check, for a run whose day passed "Cek Data" before the change.
        const QString masuk = gagal([&] { kasir::periksaMasuk(kasir::bacaImpor(db(), kHari, kasir::Pilihan::SemuaTertunda)); });
        EXPECT_TRUE(masuk.startsWith(k.awal) && masuk.endsWith(QStringLiteral("Penjualan T1")))
            << k.nama << ": " << masuk.toStdString();
    }
}

// The run tells each of its preparation steps; the question before "No" names the unbalanced sales,
// which stay pending, and the run that follows leaves them out and names them: no sales journal is
// stored unbalanced.
TEST_F(ImporHari, ProgressTextsAndTheUnbalancedSalesLeftPending)
{
    jualKas("T1", 100);
    jualKas("T2", 50);
    tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
    tambahBaris(db(), {.jual = "T2", .kode = "B", .harga = 40});
    kartuDiupdate();
    kasir::cek_balance(db(), kHari);
    const kasir::SelisihSemua selisih = kasir::selisihJikaSemua(db(), kHari);
    EXPECT_EQ(selisih.tidakBalance, 1);
    EXPECT_EQ(selisih.uraian(),
              QStringLiteral("Jika Tidak: penjualan yang balance diimpor; 1 penjualan tidak balance tetap menunggu: T2."));

    QStringList fase;
    const kasir::HasilImpor hasil =
        kasir::imporHari(db(), QStringLiteral("01"), {kHari, QDate(2025, 3, 1), QStringLiteral("Penjualan")},
                         [&](const QString& f, const QString&, int, int) {
                             if (fase.isEmpty() || fase.last() != f)
                                 fase << f;
                         });
    EXPECT_EQ(hasil.penjualan, 1);
    EXPECT_EQ(hasil.tertunda, QStringList{"T2"});
    EXPECT_EQ(uji::kolom(db(), QStringLiteral("SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI WHERE Status = 'b'")),
              QStringList{"T2"});
    EXPECT_EQ(uji::kolom(db(), QStringLiteral("SELECT nomor FROM hpenjualan")), QStringList{"T1"});
    EXPECT_TRUE(uji::kolom(db(), QStringLiteral("SELECT nomor FROM djurnal GROUP BY nomor "
                                                "HAVING abs(round(TOTAL(debet) - TOTAL(kredit), 2)) >= 0.01"))
                    .isEmpty());
    ASSERT_GE(fase.size(), 5);
    EXPECT_EQ(fase.mid(0, 5), (QStringList{"Check data Kas Bank ...", "Check data Barang ...", "Check data Jurnal ...",
                                           "Check data Pelanggan ...", "Cari data yang siap di Import ..."}));
}

namespace {

// The sample company's two pending cashier days. Its opening inventory is the stock before them
// (the cashier program has taken them off the stock cards already), so importing them brings the
// inventory account to the stock value, to the cent, and the books still balance. Each imported
// sale and line has its number: the pick of an imported sale for a return follows its lines and
// offers what was paid for them: B005's own discount of 500 stays on B005.
TEST(ContohKasir, ImporMembawaPersediaanKeNilaiStok)
{
    jam::setel(QDateTime(QDate(2026, 1, 21), QTime(17, 0)));
    uji::DatabaseUji d{uji::DatabaseUji::Isi::Sample};
    const auto angkaDari = [&](const char* perintah) { return sql::satuNilai(d.db(), QLatin1String(perintah))->toDouble(); };
    const char* persediaan = "SELECT saldo1 FROM coa WHERE perkiraan = '01.131'";
    const char* nilaiStok = "SELECT TOTAL(round((jumlah_akhir + jumlah_etalase) * hpp, 2)) FROM barang";
    const double tertunda = angkaDari("SELECT TOTAL(d.hpp) FROM TDL_DETAILTRANSAKSI d JOIN TBL_TRANSAKSI t "
                                      "ON t.KD_TRANSAKSI = d.KD_TRANSAKSI WHERE t.Status = 'b' AND d.konsinyasi = 'n'");
    EXPECT_DOUBLE_EQ(tertunda, 104000);
    EXPECT_DOUBLE_EQ(angkaDari(persediaan) - angkaDari(nilaiStok), tertunda);

    for (const QDate& hari : {QDate(2026, 1, 20), QDate(2026, 1, 21)})
        kasir::imporHari(d.db(), QStringLiteral("01"), {hari, hari, QStringLiteral("Penjualan kasir")});
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT COUNT(*) FROM TBL_TRANSAKSI")), QStringList{"0"});
    EXPECT_TRUE(uji::persediaanSamaNilaiStok(d.db()));
    EXPECT_DOUBLE_EQ(angkaDari(persediaan), 1328000);
    EXPECT_TRUE(uji::kolom(d.db(), QStringLiteral("SELECT nomor FROM djurnal GROUP BY nomor "
                                                  "HAVING abs(round(TOTAL(debet) - TOTAL(kredit), 2)) >= 0.01"))
                    .isEmpty());
    const QStringList akun = totalAkun(d.db());
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::hitungUlangPenuh(s);
        s.selesai();
    }
    EXPECT_EQ(totalAkun(d.db()), akun);

    // Numbered after every sale and line before them, in the order imported.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nomor || ' ' || ID FROM hpenjualan ORDER BY rowid")),
              (QStringList{"K1-260120-0001 1", "K1-260120-0002 2", "K1-260121-0001 3"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT kode || ' ' || ID || ' ' || CAST(konversi AS INTEGER) FROM dpenjualan "
                                                "ORDER BY rowid")),
              (QStringList{"B001 1 12", "B003 2 1", "B002 3 6", "B004 4 12", "B005 5 24"}));
    const auto jual = penjualan::bacaPenjualanRetur(d.db(), QStringLiteral("K1-260121-0001"));
    ASSERT_TRUE(jual);
    QStringList dipilih;
    for (const penjualan::BarisRetur& b : jual->baris)
        dipilih << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(b.kode, angka::polos(b.jumlah), b.satuan, angka::polos(b.harga, 2))
                       .arg(b.idJual);
    EXPECT_EQ(dipilih, (QStringList{"B004 2 PCS 4000 4", "B005 2 BTL 3250 5"}));
    jam::setel({});
}

}  // namespace

// ---- What a day leaves with customers and suppliers, and what a return gives back ----

namespace {

// A sale left owing with money handed over: the money is a payment line (a "Hutang" sale's on the
// cash account, in the day's cash receipt), the rest the customer's open receivable, which the
// receipts window offers. Both written as the contract says.
TEST_F(ImporHari, MoneyHandedOverWithASaleLeftOwing)
{
    struct Kasus {
        const char* nama;
        QString cara;
        double total, pembayaran, dibayar, kembali;
        QStringList harap;  // the sales journal
        QString kas;        // the day's cash receipt
        double piutang;     // left with the customer: owed, or below 0 in the customer's favour
    };
    const Kasus kasus[] = {
        {"credit sale, paid part", "Hutang", 111, 20, 20, -91, {"01.121|91|0", "01.111|20|0", "04.111|0|111"}, "20", 91},
        {"credit sale, handed over only", "Hutang", 65, 0, 20, -45, {"01.121|45|0", "01.111|20|0", "04.111|0|65"},
         "20", 45},
        {"credit card paid short", "Kredit", 65, 50, 50, -15, {"01.121|15|0", "01.124|50|0", "04.111|0|65"}, "", 15},
        {"change partly left with the shop", "Kas", 7215, 8000, 10000, 2000,
         {"01.121|0|785", "01.111|8000|0", "04.111|0|7215"}, "8000", -785},
        {"left owing, paid in full at once", "Hutang", 65, 0, 65, 0, {"01.111|65|0", "04.111|0|65"}, "65", 0},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        baru();
        tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = k.total, .kdPelanggan = "C01",
                          .caraBayar = k.cara, .pembayaran = k.pembayaran, .dibayar = k.dibayar, .kembali = k.kembali});
        tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = k.total});
        kartuDiupdate();
        EXPECT_TRUE(kasir::cekData(db(), kHari).bersih()) << kasir::cekData(db(), kHari).uraian().toStdString();
        const kasir::HasilImpor hasil = impor();
        EXPECT_EQ(barisJurnal(hasil.nomorJurnal), k.harap);
        EXPECT_EQ(kolom(db(), "SELECT debet FROM hkasbank"), k.kas.isEmpty() ? QStringList{} : QStringList{k.kas});
        EXPECT_EQ(baris(db(), "SELECT piutang, uang_muka FROM hpenjualan"),
                  QStringList{QStringLiteral("%1|%2").arg(k.piutang).arg(k.total - k.piutang)});
        EXPECT_EQ(kolom(db(), "SELECT sisa FROM piutang WHERE no_ref = 'T1'"),
                  k.piutang == 0 ? QStringList{} : QStringList{QString::number(k.piutang)});
        const auto terbuka = pelunasan::bacaTerbuka(db(), pos_terbuka::Sisi::Piutang, QStringLiteral("C01"));
        ASSERT_EQ(terbuka.size(), k.piutang == 0 ? 0 : 1);
        if (terbuka.isEmpty())
            continue;
        EXPECT_EQ(terbuka[0].noRef, "T1");
        EXPECT_DOUBLE_EQ(terbuka[0].sisa, k.piutang);
        EXPECT_EQ(terbuka[0].tanggal, kHari);
    }
}

// "Cek Data" names each sale the import would refuse, with why; the import refuses the day with
// the same words and writes nothing. A good sale beside it is not named.
TEST_F(ImporHari, CekDataNamesEverySaleTheImportWouldRefuse)
{
    struct Kasus {
        const char* nama;
        std::function<void()> jual;
        QString alasan;
    };
    // A line of `kode` whose item's `kolom` account was left empty.
    const auto barisTanpaAkun = [&](const char* kode, const char* kolom, const char* konsinyasi = "n") {
        sql::jalankan(db(), QStringLiteral("UPDATE barang SET %1 = '' WHERE kode = ?").arg(QLatin1String(kolom)),
                      {QString::fromLatin1(kode)});
        jualKas("T1", 100);
        tambahBaris(db(), {.jual = "T1", .kode = kode, .harga = 100, .hpp = 60, .konsinyasi = konsinyasi,
                           .pemasok = "S01"});
    };
    const auto tanpaAkun = [](const QString& barang, const QString& kotak) {
        return QStringLiteral("Barang %1 belum mempunyai perkiraan %2.\nIsi perkiraan %2 di Koreksi Data Barang "
                              "(Persediaan Barang, Edit), lalu simpan transaksi ini lagi. Data belum disimpan.")
            .arg(barang, kotak);
    };
    const Kasus kasus[] = {
        // An item stored without one of its accounts is named with the box to fill.
        {"item without a revenue account", [&] { barisTanpaAkun("B", "perkiraan_pendapatan"); },
         tanpaAkun("B Bola", "Pendapatan")},
        {"item without a cost account", [&] { barisTanpaAkun("B", "perkiraan_hpp"); }, tanpaAkun("B Bola", "HPP")},
        {"item without an inventory account", [&] { barisTanpaAkun("B", "perkiraan_barang"); },
         tanpaAkun("B Bola", "Persediaan")},
        {"consignment item without a revenue account", [&] { barisTanpaAkun("K", "perkiraan_pendapatan", "y"); },
         tanpaAkun("K Kopi titipan", "Pendapatan")},
        {"change that does not match the money handed over",
         [&] {
             tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = 100, .kdPelanggan = "C01",
                               .pembayaran = 100, .dibayar = 120, .kembali = -5});
             tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
         },
         "jurnalnya tidak seimbang: debet dan kredit selisih 5.00 !"},
        {"unit the item does not have",
         [&] {
             jualKas("T1", 6.5);
             tambahBaris(db(), "T1", "B", 1.0, 6.5, 0.0, "KG");
         },
         "Satuan KG tidak dikenal untuk barang dengan kode : B !"},
        {"voucher of a customer not on file",
         [&] {
             tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = 90, .voucher = 10, .pembayaran = 90,
                               .dibayar = 90});
             tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
         },
         "Pelanggan dengan kode : UMUM tidak ada di daftar pelanggan!"},
        {"item not on file",
         [&] {
             jualKas("T1", 10);
             tambahBaris(db(), {.jual = "T1", .kode = "Q", .harga = 10});
         },
         "Barang dengan kode : Q ,nama : BARANG Q sudah dihapus!"},
        // Amounts a till wrote as text, which would read as 0: a supplier's share dropped from
        // the payable and booked as revenue, a line's VAT or stock left, a header's voucher.
        {"supplier's share written as text",
         [&] {
             jualKas("T1", 12000);
             tambahBaris(db(), {.jual = "T1", .kode = "K", .harga = 12000, .hpp = 9000, .konsinyasi = "y",
                                .pemasok = "S01"});
             d->jalankan("UPDATE TDL_DETAILTRANSAKSI SET hpp = '9.000,00' WHERE KD_TRANSAKSI = 'T1'");
         },
         "Penjualan T1 : nilai bukan angka di kolom hpp barang K (\"9.000,00\") !"},
        {"a line's VAT and stock left as text and empty",
         [&] {
             jualKas("T1", 100);
             tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
             d->jalankan("UPDATE TDL_DETAILTRANSAKSI SET ppn = 'abc', sisa = '' WHERE KD_TRANSAKSI = 'T1'");
         },
         "Penjualan T1 : nilai bukan angka di kolom ppn barang A (\"abc\"), sisa barang A (\"\") !"},
        {"header amount as text",
         [&] {
             jualKas("T1", 100);
             tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
             d->jalankan("UPDATE TBL_TRANSAKSI SET voucher = '10,00' WHERE KD_TRANSAKSI = 'T1'");
         },
         "Penjualan T1 : nilai bukan angka di kolom voucher (\"10,00\") !"},
        // Amounts the balance check reads: it holds the sale as "tidak balance", and the values
        // are still named, as every reader of them names them.
        {"quantity as text, held by the balance check",
         [&] {
             jualKas("T1", 100);
             tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
             d->jalankan("UPDATE TDL_DETAILTRANSAKSI SET JUMLAH_BARANG = '1,0' WHERE KD_TRANSAKSI = 'T1'");
             kasir::cek_balance(db(), kHari);
         },
         "Penjualan T1 : nilai bukan angka di kolom JUMLAH_BARANG barang A (\"1,0\") !"},
        {"a total past the ceiling and a quantity below 0, held by the balance check",
         [&] {
             jualKas("T1", 100);
             tambahBaris(db(), {.jual = "T1", .kode = "A", .jumlah = -1, .harga = 100});
             d->jalankan("UPDATE TBL_TRANSAKSI SET total = 1e308, kembalidisc = 'x' WHERE KD_TRANSAKSI = 'T1'");
             kasir::cek_balance(db(), kHari);
         },
         "Penjualan T1 : nilai bukan angka di kolom kembalidisc (\"x\"); nilai terlalu besar di kolom total "
         "(\"1e+308\"); nilai di bawah 0 di kolom JUMLAH_BARANG barang A (\"-1\") !"},
        // Figures that agree with each other but mean no sale: a price and total below 0 would
        // book money and goods both leaving (or a receivable below 0 on a sale left owing), a
        // voucher below 0 would grant the customer voucher balance.
        {"a price and total below 0 that agree",
         [&] {
             tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = -13000, .pembayaran = -13000,
                               .dibayar = -13000});
             tambahBaris(db(), {.jual = "T1", .kode = "B", .jumlah = 2, .harga = -6500, .hpp = 25});
         },
         "Penjualan T1 : nilai di bawah 0 di kolom total (\"-13000\"), HARGA_BARANG barang B (\"-6500\") !"},
        {"left owing with a total below 0",
         [&] {
             tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = -13000, .kdPelanggan = "C01",
                               .caraBayar = "Hutang"});
             tambahBaris(db(), {.jual = "T1", .kode = "B", .jumlah = 2, .harga = -6500, .hpp = 25});
         },
         "Penjualan T1 : nilai di bawah 0 di kolom total (\"-13000\"), HARGA_BARANG barang B (\"-6500\") !"},
        // Below 0 by less than a cent: 1,000,000 × −0.004 would take a million pieces out at cost
        // beside a sale worth 4,000 less.
        {"a quantity and a price below 0 by less than a cent",
         [&] {
             jualKas("T1", 9000);
             tambahBaris(db(), {.jual = "T1", .kode = "B", .jumlah = 2, .harga = 6500, .hpp = 25});
             tambahBaris(db(), {.jual = "T1", .kode = "B", .jumlah = 1e6, .harga = -0.004});
             tambahBaris(db(), {.jual = "T1", .kode = "B", .jumlah = -0.004, .harga = 6500});
         },
         "Penjualan T1 : nilai di bawah 0 di kolom HARGA_BARANG barang B (\"-0.004\"), JUMLAH_BARANG barang B "
         "(\"-0.004\") !"},
        // The supplier's share is what the shop owes for the goods sold: below 0 it would book a
        // claim on the supplier and more revenue than the sale.
        {"a supplier's share below 0",
         [&] {
             jualKas("T1", 24000);
             tambahBaris(db(), {.jual = "T1", .kode = "K", .jumlah = 2, .harga = 12000, .hpp = -18000,
                                .konsinyasi = "y", .pemasok = "S01"});
         },
         "Penjualan T1 : nilai di bawah 0 di kolom hpp barang K (\"-18000\") !"},
        // The stock card update found no item for the line: booked, its goods would never reach
        // the card. The next update carries it once the item is there.
        {"a line the stock card update found no item for",
         [&] {
             jualKas("T1", 100);
             tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100, .status = "x"});
         },
         "Barang dengan kode : A belum masuk kartu stok, jalankan Update Kartu lagi !"},
        {"voucher below 0",
         [&] {
             tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = 14000, .voucher = -1000,
                               .kdPelanggan = "C01", .pembayaran = 14000, .dibayar = 14000});
             tambahBaris(db(), {.jual = "T1", .kode = "B", .jumlah = 2, .harga = 6500, .hpp = 25});
         },
         "Penjualan T1 : nilai di bawah 0 di kolom voucher (\"-1000\") !"},
        {"quantity × price past the ceiling, each within it",
         [&] {
             jualKas("T1", 100);
             tambahBaris(db(), {.jual = "T1", .kode = "B", .jumlah = 1e6, .harga = 1e7});
         },
         "Penjualan T1 : nilai terlalu besar di kolom JUMLAH_BARANG × HARGA_BARANG barang B "
         "(\"1000000 × 10000000\") !"},
        {"empty total, held by the balance check",
         [&] {
             jualKas("T1", 100);
             tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
             d->jalankan("UPDATE TBL_TRANSAKSI SET total = NULL WHERE KD_TRANSAKSI = 'T1'");
             kasir::cek_balance(db(), kHari);
         },
         "Penjualan T1 masih ada nilai yang kosong !"},
        {"payment as text",
         [&] {
             jualKas("T1", 100);
             tambahBaris(db(), {.jual = "T1", .kode = "A", .harga = 100});
             d->jalankan("UPDATE TBL_TRANSAKSI SET pembayaran = 'abc' WHERE KD_TRANSAKSI = 'T1'");
         },
         "Penjualan T1 : nilai bukan angka di kolom pembayaran (\"abc\") !"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        baru();
        jualKas("T0", 100);
        tambahBaris(db(), {.jual = "T0", .kode = "A", .harga = 100});
        k.jual();
        kartuDiupdate();
        const kasir::HasilCekData cek = kasir::cekData(db(), kHari);
        ASSERT_EQ(cek.ditolak.size(), 1);
        EXPECT_EQ(cek.ditolak[0].kode, "T1");
        EXPECT_EQ(cek.ditolak[0].alasan, k.alasan) << cek.ditolak[0].alasan.toStdString();
        EXPECT_EQ(cek.kodeTerakhir(), "T1");
        const QString uraian = QStringLiteral("Penjualan T1 tidak dapat diimpor: ") + k.alasan;
        EXPECT_EQ(cek.uraian(), uraian);
        imporDitolakSeperti(uraian);
    }
}

// Two sales each within the ceiling whose day's lines, merged per account, go over it: "Cek Data"
// refuses the day, saying why, as the import does; nothing is written.
TEST_F(ImporHari, CekDataRefusesADayWhoseJournalGoesOverTheCeiling)
{
    for (const QString kode : {"T1", "T2"}) {
        tambahJual(db(), {.kode = kode, .tanggal = kTanggal, .total = 6e11, .caraBayar = "Debit", .pembayaran = 6e11,
                          .dibayar = 6e11});
        tambahBaris(db(), {.jual = kode, .kode = "B", .harga = 6e11, .hpp = 1});
    }
    kartuDiupdate();
    const kasir::HasilCekData cek = kasir::cekData(db(), kHari);
    EXPECT_FALSE(cek.bersih());
    EXPECT_TRUE(cek.ditolak.isEmpty());
    const QString uraian =
        QStringLiteral("Jurnal gabungan penjualan tanggal tersebut tidak dapat diimpor: ") + angka::pesanTerlaluBesar();
    EXPECT_EQ(cek.uraian(), uraian);
    imporDitolakSeperti(uraian);
}

// A return of a cashier sale, picked whole on the return page, offers each line at what it was
// paid: its own discount on it, the change discount shared by value, and the VAT only once (taken
// out of a VAT-included price, then given back with the sale's VAT share).
TEST_F(ImporHari, ReturnsOfCashierSalesGiveBackWhatTheLineWasPaid)
{
    struct Baris {
        QString kode;
        double jumlah, harga, diskon, ppn;
        double hargaBersih;  // offered per unit
        double ppnSatu;      // VAT a return of one unit carries back
    };
    struct Kasus {
        const char* nama;
        const char* include;
        double total, ppn, kembalidisc;
        QVector<Baris> baris;
    };
    const Kasus kasus[] = {
        // 1 of 2 bought for 32,500 with VAT in the price comes back at 32,500.
        {"VAT included", "y", 65000, 6441.44, 0, {{"B", 2, 34000, 3000, 6441.44, 29279.28, 3220.72}}},
        // B001's own 1,000 stays on it; the 500 change discount is shared by value; VAT on top.
        {"VAT on top, line and change discounts", "n", 41125, 4125, 500,
         {{"A", 2, 16000, 1000, 3410, 15293.33, 1705}, {"B", 1, 6500, 0, 715, 6413.33, 715}}},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        baru();
        pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "statusppn", "y");
        pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "includeppn", k.include);
        double diskon = k.kembalidisc;
        for (const Baris& b : k.baris) {
            tambahBaris(db(), {.jual = "T1", .kode = b.kode, .jumlah = b.jumlah, .harga = b.harga, .ppn = b.ppn,
                               .diskon = b.diskon});
            diskon += b.diskon;
        }
        tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = k.total, .kembalidisc = k.kembalidisc,
                          .ppn = k.ppn, .caraBayar = "Debit", .pembayaran = k.total, .dibayar = k.total,
                          .nilaidiscglobal = diskon});
        kartuDiupdate();
        kasir::cek_balance(db(), kHari);
        ASSERT_EQ(kolom(db(), "SELECT status2 FROM TBL_TRANSAKSI"), QStringList{"a"});
        impor();

        const std::optional<penjualan::PenjualanRetur> p = penjualan::bacaPenjualanRetur(db(), QStringLiteral("T1"));
        ASSERT_TRUE(p);
        ASSERT_EQ(p->baris.size(), k.baris.size());
        double semua = p->ppn;
        for (int i = 0; i < k.baris.size(); ++i) {
            const Baris& b = k.baris[i];
            SCOPED_TRACE(b.kode.toStdString());
            EXPECT_NEAR(p->baris[i].harga, b.hargaBersih, 0.005);
            EXPECT_DOUBLE_EQ(penjualan::bebanRetur(db(), "T1", b.hargaBersih).ppn, b.ppnSatu);
            semua += p->baris[i].total;
        }
        // Everything returned gives back exactly what was paid.
        EXPECT_NEAR(semua, k.total, 0.005);
    }
}

// After a day with credit, short and overpaid sales, a voucher and a consignment line, each
// customer's open receivables, voucher balance and each supplier's payables moved as their
// accounts did; the sales list owes nothing on the voucher-paid sale.
TEST_F(ImporHari, ReceivablesVouchersAndPayablesAgreeWithTheirAccounts)
{
    d->jalankan("UPDATE pelanggan SET voucher = 25 WHERE kode = 'C01'");
    const auto jual = [&](const QString& kode, double total, QString cara, double bayar, double dibayar,
                          double kembali, double voucher = 0) {
        tambahJual(db(), {.kode = kode, .tanggal = kTanggal, .total = total, .voucher = voucher, .kdPelanggan = "c01",
                          .caraBayar = cara, .pembayaran = bayar, .dibayar = dibayar, .kembali = kembali});
        tambahBaris(db(), {.jual = kode, .kode = "A", .harga = total + voucher});
    };
    jual("T1", 60, "Hutang", 0, 0, -60);  // on credit
    jual("T2", 100, "Kas", 70, 70, -30);  // paid short
    jual("T3", 95, "Kas", 100, 100, 0);   // paid 5 too much, no change given
    jual("T4", 90, "Kas", 90, 90, 0, 10);  // 10 of it with a voucher
    jual("T6", 95, "Kas", 98, 100, 2);    // 2 of the 5 change given, 3 left with the shop
    jualKas("T5", 100);
    tambahBaris(db(), {.jual = "T5", .kode = "K", .harga = 100, .hpp = 80, .konsinyasi = "y", .pemasok = "S01"});
    kartuDiupdate();

    const auto saldo = [&](const char* akun) {
        return sql::satuNilai(db(), "SELECT saldo1 FROM coa WHERE perkiraan = ?", {QString::fromLatin1(akun)})->toDouble();
    };
    const double piutang0 = saldo("01.121"), voucher0 = saldo("02.132"), hutang0 = saldo("02.111");
    const kasir::HasilImpor hasil = impor();

    EXPECT_EQ(baris(db(), "SELECT no_ref, kode_pelanggan, nama_pelanggan, tanggal, jatuh_tempo, debet, sisa, status "
                          "FROM piutang ORDER BY rowid"),
              (QStringList{"T1|C01|Toko Satu|2025-02-28|2025-03-30|60|60|b",
                           "T2|C01|Toko Satu|2025-02-28|2025-03-30|30|30|b",
                           "T3|C01|Toko Satu|2025-02-28|2025-03-30|-5|-5|b",
                           "T6|C01|Toko Satu|2025-02-28|2025-03-30|-3|-3|b"}));
    EXPECT_DOUBLE_EQ(saldo("01.121") - piutang0,
                     sql::satuNilai(db(), "SELECT TOTAL(sisa) FROM piutang WHERE kode_pelanggan = 'C01'")->toDouble());
    // Credit taken at the till is not overdue the day it is taken, nor until its terms run out:
    // with the overdue-credit setting on, the customer may still buy on credit meanwhile.
    for (const int hari : {0, 1, kasir::tempoPiutangKasir - 1})
        EXPECT_DOUBLE_EQ(pelanggan::totalPiutang(db(), "C01", kHari.addDays(hari)).jatuhTempo, 0) << hari;
    EXPECT_DOUBLE_EQ(pelanggan::totalPiutang(db(), "C01", kHari.addDays(kasir::tempoPiutangKasir)).jatuhTempo, 82);

    EXPECT_EQ(kolom(db(), "SELECT voucher FROM pelanggan WHERE kode = 'C01'"), QStringList{"15"});
    EXPECT_EQ(baris(db(), "SELECT nomor, tanggal, kode_pelanggan, ket, Mutasi, sisa FROM voucher"),
              QStringList{hasil.nomorJurnal + "|2025-02-28|C01|Penjualan T4|-10|15"});
    // The vouchers held are a debt: spending 10 lowers it, as it lowers the balance.
    EXPECT_DOUBLE_EQ(saldo("02.132") - voucher0, -10);

    EXPECT_EQ(baris(db(), "SELECT no_ref, kode_pemasok, nama_pemasok, kredit, sisa, status FROM hutang"),
              QStringList{"T5|S01|Penitip|80|80|b"});
    EXPECT_DOUBLE_EQ(saldo("02.111") - hutang0, 80);

    const auto detail = daftar_jual::detail(db(), QStringLiteral("T4"), daftar_jual::Sumber::Sendiri);
    ASSERT_TRUE(detail);
    EXPECT_DOUBLE_EQ(detail->sisa, 0);
}

// A day of consignment lines only moves no goods of the company's own: no cost journal, and its
// sales keep the sales journal's number in the history.
TEST_F(ImporHari, NoCostJournalWithoutOwnGoods)
{
    jualKas("T1", 100);
    tambahBaris(db(), {.jual = "T1", .kode = "K", .harga = 100, .hpp = 80, .konsinyasi = "y", .pemasok = "S01"});
    kartuDiupdate();
    const kasir::HasilImpor hasil = impor();
    EXPECT_TRUE(hasil.nomorHpp.isEmpty());
    EXPECT_EQ(kolom(db(), "SELECT nomor FROM hjurnal"), QStringList{hasil.nomorJurnal});
    EXPECT_EQ(kolom(db(), "SELECT GL FROM hitung"), QStringList{"42"});
    EXPECT_EQ(kolom(db(), "SELECT no_jurnal FROM TBL_TRANSAKSIHIS"), QStringList{hasil.nomorJurnal});
}

// The cashier program costs a line of B (average 12.5, 10 left after the sale) at 12: the goods
// still leave the inventory at 12.5, and the difference lands on the cost account, so the
// inventory account stays the stock value. A receipt saved after the sale that moved the average
// (now 13) does not move what the goods left at.
TEST_F(ImporHari, GoodsLeaveTheInventoryAtTheAverageCost)
{
    struct Kasus {
        const char* nama;
        double hppKasir;
        double hppSesudah;  // the item's average at the import
        QString harap;      // the cost journal
        bool tanpaCatatan = false;  // written before the file noted the average at the sale
    };
    // A line written before the file noted the average leaves at the cost the till wrote for it,
    // or, where it wrote none, at the average of the import.
    for (const Kasus& k : {Kasus{"costed otherwise", 12, 12.5, "05.111|12.5|0"},
                           Kasus{"average moved since", 12.5, 13, "05.111|12.5|0"},
                           Kasus{"no noted cost, average moved since", 12.5, 13, "05.111|12.5|0", true},
                           Kasus{"no noted cost and none written", 0, 13, "05.111|13|0", true}}) {
        SCOPED_TRACE(k.nama);
        baru();
        d->jalankan("UPDATE barang SET jumlah_akhir = 10, hpp = 12.5 WHERE kode = 'B';"
                    "UPDATE coa SET debet1 = 137.5, saldo1 = 137.5 WHERE perkiraan = '01.131'");
        jualKas("T1", 20);
        sql::jalankan(db(),
                      "INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, HARGA_BARANG, "
                      "hpp, konsinyasi, sisa, Status) VALUES ('T1', 'B', 'Bola', 1, 'PCS', 20, ?, 'n', 10, 's')",
                      {k.hppKasir});
        if (k.tanpaCatatan)
            d->jalankan("DELETE FROM hpp_baris_kasir");
        sql::jalankan(db(), "UPDATE barang SET hpp = ? WHERE kode = 'B'", {k.hppSesudah});
        const kasir::HasilImpor hasil = impor();
        EXPECT_EQ(barisJurnal(hasil.nomorHpp).value(0), k.harap);
    }
}

// A's box went from 12 to 10 between the till's sales of one day, by a version that did not refuse
// that: T1 was written with 12 (noted by the file), T2 with 10, and T3, written by the previous
// version, noted no box, but its cost says 12 (1 DUS at 12 × 15.00). Each line counts the box it was
// written with, on the card, in "Cek Data" and in the import: the day goes through, the goods
// leave the books at what the till took off the stock, and a return of each reads its own box.
TEST_F(ImporHari, EachBigUnitLineCountsTheBoxItWasWrittenWith)
{
    d->jalankan("UPDATE barang SET jumlah_akhir = 100 WHERE kode = 'A';"
                "UPDATE coa SET debet1 = 1500, saldo1 = 1500 WHERE perkiraan = '01.131'");
    const auto jual = [&](const QString& kode, double harga, double hpp, double sisa) {
        jualKas(kode, harga);
        sql::jalankan(db(),
                      "INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, HARGA_BARANG, "
                      "hpp, konsinyasi, sisa) VALUES (?, 'A', 'Apel', 1, 'DUS', ?, ?, 'n', ?)",
                      {kode, harga, hpp, sisa});
        sql::jalankan(db(), "UPDATE barang SET jumlah_akhir = ? WHERE kode = 'A'", {sisa});
    };
    jual("T1", 200, 180, 88);
    d->jalankan("UPDATE barang SET konversi = 10 WHERE kode = 'A'");
    jual("T2", 170, 150, 78);
    jual("T3", 200, 180, 66);
    d->jalankan("UPDATE hpp_baris_kasir SET konversi = NULL WHERE ID = (SELECT MAX(ID) FROM TDL_DETAILTRANSAKSI)");
    {
        Simpanan s(db(), QStringLiteral("01"));
        EXPECT_EQ(kartu::updateKartuKasir(s, hak::imporKasir).pesan, QStringList{});
        kasir::cek_balance(db(), kHari);
        s.selesai();
    }
    EXPECT_EQ(kolom(db(), "SELECT no_ref || ' ' || keluar FROM keluar_masuk2 ORDER BY id"),
              (QStringList{"T1 12.0", "T2 10.0", "T3 12.0"}));
    const kasir::HasilCekData cek = kasir::cekData(db(), kHari);
    EXPECT_TRUE(cek.bersih()) << cek.uraian().toStdString();
    const kasir::HasilImpor hasil = impor();
    EXPECT_EQ(barisJurnal(hasil.nomorHpp), (QStringList{"05.111|510|0", "01.131|0|510"}));
    EXPECT_EQ(kolom(db(), "SELECT round(saldo1, 2) FROM coa WHERE perkiraan = '01.131'"), QStringList{"990"});
    EXPECT_EQ(kolom(db(), "SELECT nomor || ' ' || konversi FROM dpenjualan ORDER BY nomor"),
              (QStringList{"T1 12.0", "T2 10.0", "T3 12.0"}));
}

// A's box is 12 and its average 15.00 when the till sold 1 DUS (cost 180 = 12 × 15), written by an
// earlier version that noted the average beside the line, or nothing. Before this version opens the
// file, a purchase moves the average to 16. The line counts the box its own document tells: its
// cost at the average noted with it (the item's box, or a box of whole pieces), or the card row that earlier
// version wrote for it; on the card, in the import and in the sales line a return reads. Where
// the document tells none (nothing noted; a cost of 0; a cost that gives a part of a piece; a box
// an earlier opening of this release guessed), the sale is held and named
// by every step, never counted at the item's box or average of the moment. The opening itself
// moves no journal, total, card row or open item.
TEST_F(ImporHari, ABoxLineOfAnEarlierVersionCountsTheBoxItsOwnDocumentTells)
{
    struct Kasus {
        const char* nama;
        const char* berkas;  // the file as the earlier version left it, then opened by this one
        const char* hpp;     // the cost journal's first line; none: the sale is held
    };
    const char* const tanpaCatatan = "DELETE FROM hpp_baris_kasir;";
    for (const Kasus& k : {
             Kasus{"noted the average only", "UPDATE hpp_baris_kasir SET konversi = NULL", "05.111|180|0"},
             Kasus{"noted nothing", tanpaCatatan, nullptr},
             Kasus{"noted nothing, its cost 0, its box changed to 10 by the earlier version",
                   "DELETE FROM hpp_baris_kasir; UPDATE TDL_DETAILTRANSAKSI SET hpp = 0;"
                   "UPDATE barang SET konversi = 10 WHERE kode = 'A'",
                   nullptr},
             Kasus{"noted the average, its box changed to 10 by the earlier version",
                   "UPDATE hpp_baris_kasir SET konversi = NULL; UPDATE barang SET konversi = 10 WHERE kode = 'A'",
                   "05.111|180|0"},
             Kasus{"noted an average at which its cost gives a box of 11.25",
                   "UPDATE hpp_baris_kasir SET konversi = NULL, hpp = 16", nullptr},
             Kasus{"a box of 11.25 guessed by an earlier opening of this release",
                   "UPDATE hpp_baris_kasir SET hpp = NULL, konversi = 11.25;"
                   "DELETE FROM migrasi_terpasang WHERE nama = '20261218-konversi-tebakan-kasir.sql'",
                   nullptr},
             // Its cost 0 tells no box; the card row it wrote tells 12 out. Costed at the average
             // of the import, as a line that wrote no cost is.
             Kasus{"carded by the earlier version, its cost telling nothing, its box changed since",
                   "UPDATE TDL_DETAILTRANSAKSI SET hpp = 0, Status = 's'; DELETE FROM hpp_baris_kasir;"
                   "INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, satuan, waktu, keluar, harga, sisa) "
                   "VALUES ('A', '2025-02-28', 'T1', 'Apel', 'DUS', '10:00:00', 12, 16.6667, 88);"
                   "UPDATE barang SET konversi = 10 WHERE kode = 'A'",
                   "05.111|192|0"},
         }) {
        SCOPED_TRACE(k.nama);
        baru();
        d->jalankan("UPDATE barang SET jumlah_akhir = 88, hpp = 15 WHERE kode = 'A'");
        jualKas("T1", 200);
        d->jalankan("INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, HARGA_BARANG, "
                    "hpp, konsinyasi, waktu, sisa) VALUES ('T1', 'A', 'Apel', 1, 'DUS', 200, 180, 'n', '10:00:00', 88)");
        d->jalankan(QString::fromLatin1(k.berkas));
        d->jalankan("UPDATE barang SET hpp = 16 WHERE kode = 'A';"
                    "DELETE FROM migrasi_terpasang WHERE nama = '20261218-konversi-baris-kasir.sql'");
        const QStringList buku = bukuTerbuka();
        bukaLagi();
        EXPECT_EQ(bukuTerbuka(), buku);
        const QString tertahan = kartu::teksKonversiBelumPasti(QStringLiteral("T1"), QStringLiteral("DUS"),
                                                               QStringLiteral("A"));
        EXPECT_EQ(kolom(db(), "SELECT jenis || ' ' || nomor || ' ' || fakta FROM fakta_belum_pasti"),
                  k.hpp ? QStringList{} : QStringList{"kasir T1 konversi"});
        {
            Simpanan s(db(), QStringLiteral("01"));
            EXPECT_EQ(kartu::updateKartuKasir(s, hak::imporKasir).pesan,
                      k.hpp ? QStringList{} : QStringList{tertahan + ", barang dengan kode : A belum di-Update!"});
            kasir::cek_balance(db(), kHari);
            s.selesai();
        }
        if (!k.hpp) {
            // Held: nothing on the card, and "Cek Data" names it.
            EXPECT_EQ(kolom(db(), "SELECT COUNT(*) FROM keluar_masuk2 WHERE no_ref = 'T1'"), QStringList{"0"});
            EXPECT_EQ(kolom(db(), "SELECT Status FROM TDL_DETAILTRANSAKSI"), QStringList{"b"});
            d->jalankan("UPDATE TDL_DETAILTRANSAKSI SET Status = 's'");
            const kasir::HasilCekData cek = kasir::cekData(db(), kHari);
            EXPECT_TRUE(cek.uraian().contains(tertahan)) << cek.uraian().toStdString();
            imporDitolakSeperti(cek.uraian());
            continue;
        }
        EXPECT_EQ(kolom(db(), "SELECT no_ref || ' ' || keluar FROM keluar_masuk2 ORDER BY id"), QStringList{"T1 12.0"});
        const kasir::HasilCekData cek = kasir::cekData(db(), kHari);
        EXPECT_TRUE(cek.bersih()) << cek.uraian().toStdString();
        const kasir::HasilImpor hasil = impor();
        EXPECT_EQ(barisJurnal(hasil.nomorHpp).value(0), QString::fromLatin1(k.hpp));
        EXPECT_EQ(kolom(db(), "SELECT konversi FROM dpenjualan"), QStringList{"12"});
    }
}

// A box of 11.25 that an earlier opening of this release guessed for T1's 1 DUS (cost 180 at an
// average of 16 by then), and with which "Update Kartu" has since carried it: no box the item ever
// had. The opening clears it and the card row, which counted the same guess, tells none either:
// the sale is held and named, its card row left as it is, rather than imported at 11.25 pieces.
TEST_F(ImporHari, ABoxGuessedByAnEarlierOpeningHoldsItsSaleThoughOnTheCard)
{
    d->jalankan("UPDATE barang SET jumlah_akhir = 88, hpp = 16 WHERE kode = 'A'");
    jualKas("T1", 200);
    d->jalankan("INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, HARGA_BARANG, hpp, "
                "konsinyasi, waktu, sisa, Status) VALUES ('T1', 'A', 'Apel', 1, 'DUS', 200, 180, 'n', '10:00:00', 88, 's');"
                "UPDATE hpp_baris_kasir SET hpp = NULL, konversi = 11.25;"
                "INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, satuan, waktu, keluar, harga, sisa) "
                "VALUES ('A', '2025-02-28', 'T1', 'Apel', 'DUS', '10:00:00', 11.25, 17.7778, 88);"
                "DELETE FROM migrasi_terpasang WHERE nama = '20261218-konversi-tebakan-kasir.sql'");
    kasir::cek_balance(db(), kHari);
    const QStringList buku = bukuTerbuka();
    bukaLagi();
    EXPECT_EQ(bukuTerbuka(), buku);
    EXPECT_EQ(kolom(db(), "SELECT COALESCE(konversi, '-') FROM hpp_baris_kasir"), QStringList{"-"});
    EXPECT_EQ(kolom(db(), "SELECT jenis || ' ' || nomor || ' ' || fakta FROM fakta_belum_pasti"),
              QStringList{"kasir T1 konversi"});
    const kasir::HasilCekData cek = kasir::cekData(db(), kHari);
    EXPECT_TRUE(cek.uraian().contains(
        kartu::teksKonversiBelumPasti(QStringLiteral("T1"), QStringLiteral("DUS"), QStringLiteral("A"))))
        << cek.uraian().toStdString();
    imporDitolakSeperti(cek.uraian());
}

// T1 sold A twice at one time, 1 DUS and 2 DUS (box 12, average 15: costs 180 and 360), and an
// earlier version put both on the card (12 and 24 out) without noting their box (it noted the
// average, or nothing). Each line counts its own card row: both boxes 12, the goods leave the
// books at 36 × 15, and a return of the second line reads its box of 12.
TEST_F(ImporHari, TwoBoxLinesOfOneItemInOneSaleEachCountTheirOwnCardRow)
{
    for (const char* berkas : {"UPDATE hpp_baris_kasir SET konversi = NULL", "DELETE FROM hpp_baris_kasir"}) {
        SCOPED_TRACE(berkas);
        baru();
        d->jalankan("UPDATE barang SET jumlah_akhir = 100 WHERE kode = 'A';"
                    "UPDATE coa SET debet1 = 1500, saldo1 = 1500 WHERE perkiraan = '01.131'");
        jualKas("T1", 600);
        d->jalankan("INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, HARGA_BARANG, "
                    "hpp, konsinyasi, waktu, sisa) VALUES "
                    "('T1', 'A', 'Apel', 1, 'DUS', 200, 180, 'n', '10:00:00', 88),"
                    "('T1', 'A', 'Apel', 2, 'DUS', 200, 360, 'n', '10:00:00', 64);"
                    "UPDATE barang SET jumlah_akhir = 64 WHERE kode = 'A'");
        {
            Simpanan s(db(), QStringLiteral("01"));
            EXPECT_EQ(kartu::updateKartuKasir(s, hak::imporKasir).pesan, QStringList{});
            kasir::cek_balance(db(), kHari);
            s.selesai();
        }
        ASSERT_EQ(kolom(db(), "SELECT keluar FROM keluar_masuk2 ORDER BY id"), (QStringList{"12", "24"}));
        d->jalankan(QString::fromLatin1(berkas));
        bukaLagi();
        EXPECT_EQ(kolom(db(), "SELECT konversi FROM hpp_baris_kasir ORDER BY ID"), (QStringList{"12", "12"}));
        const kasir::HasilCekData cek = kasir::cekData(db(), kHari);
        EXPECT_TRUE(cek.bersih()) << cek.uraian().toStdString();
        const kasir::HasilImpor hasil = impor();
        EXPECT_EQ(barisJurnal(hasil.nomorHpp), (QStringList{"05.111|540|0", "01.131|0|540"}));
        EXPECT_EQ(kolom(db(), "SELECT jumlah || ' ' || konversi FROM dpenjualan ORDER BY ID"),
                  (QStringList{"1.0 12.0", "2.0 12.0"}));
    }
}

// C01 bought 2 K of S01's at the till, 12,000.00 each with 10% VAT on top, S01's share 9,000.00
// each (18,000.00 on S01's payable). One comes back, refunded in cash: the return undoes the
// sale's split for it, S01's 9,000.00 off its payable of the sale, or, when that was paid, a
// claim on S01; only the margin off revenue, the VAT as charged, and no cost journal (the goods
// were never the shop's). S01's open items then agree with its account, and a full recompute
// changes nothing.
TEST_F(ImporHari, AReturnOfAConsignmentLineUndoesTheSupplierShare)
{
    struct Kasus {
        const char* nama;
        bool dibayar;      // S01's payable of the sale paid before the return
        QStringList hutang;  // S01's open items after: sisa|status
        bool lama = false;   // the sale imported before its lines kept their supplier
        bool tanpaHistori = false;  // its cashier history taken by the compression since
    };
    const Kasus kasus[] = {
        {"payable still open", false, {"9000|b"}},
        {"payable already paid", true, {"0|l", "-9000|b"}},
        {"imported by an older version", false, {"9000|b"}, true},
        {"imported by an older version, its history compressed", false, {"9000|b"}, true, true},
        {"imported by an older version, its history compressed, payable paid", true, {"0|l", "-9000|b"}, true, true},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        baru();
        pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "statusppn", "y");
        pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, "includeppn", "n");
        tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = 26400, .ppn = 2400, .kdPelanggan = "C01",
                          .pembayaran = 26400, .dibayar = 26400});
        tambahBaris(db(), {.jual = "T1", .kode = "K", .jumlah = 2, .harga = 12000, .hpp = 18000, .ppn = 2400,
                           .konsinyasi = "y", .pemasok = "S01"});
        kartuDiupdate();
        const auto saldoHutang = [&] {
            return sql::satuNilai(db(), "SELECT saldo1 FROM coa WHERE perkiraan = '02.111'")->toDouble();
        };
        const double hutang0 = saldoHutang();
        impor();
        const QString pn = kolom(db(), "SELECT nomor FROM hutang WHERE no_ref = 'T1'").value(0);
        ASSERT_FALSE(pn.isEmpty());
        if (k.lama)
            d->jalankan("UPDATE dpenjualan SET kd_pemasok = NULL");
        if (k.tanpaHistori) {
            Simpanan s(db(), QStringLiteral("01"));
            ledger::hapusLangkah(s, ledger::LangkahKompresi::HistoriKasir, QDate(2025, 3, 31));
            s.selesai();
            ASSERT_EQ(kolom(db(), "SELECT COUNT(*) FROM TDL_DETAILTRANSAKSIHIS"), QStringList{"0"});
        }
        if (k.dibayar) {
            Simpanan s(db(), QStringLiteral("01"));
            pos_terbuka::Pembayaran bayar;
            bayar.tanggal = QDate(2025, 3, 2);
            bayar.kodeMitra = QStringLiteral("S01");
            bayar.namaMitra = QStringLiteral("Penitip");
            bayar.baris << pos_terbuka::lunasi(s, pos_terbuka::Sisi::Hutang, pn, 18000);
            pos_terbuka::tulisPembayaran(s, pos_terbuka::Sisi::Hutang, bayar);
            ledger::simpanJurnalBaru(s, {}, bayar.tanggal, QStringLiteral("-"), QStringLiteral("Bayar S01"),
                                     {{QStringLiteral("02.111"), QStringLiteral("Hutang"), 18000, 0},
                                      {QStringLiteral("01.111"), QStringLiteral("Kas"), 0, 18000}});
            s.selesai();
        }

        std::optional<penjualan::PenjualanRetur> p = penjualan::bacaPenjualanRetur(db(), QStringLiteral("T1"));
        ASSERT_TRUE(p);
        ASSERT_EQ(p->baris.size(), 1);
        penjualan::Retur r;
        r.tanggal = QDate(2025, 3, 3);
        r.nomor = nomor::berikut(db(), QStringLiteral("SR"), QStringLiteral("01"), r.tanggal);
        r.nomorJual = QStringLiteral("T1");
        r.kodePelanggan = QStringLiteral("C01");
        r.namaPelanggan = QStringLiteral("Toko Satu");
        r.keterangan = QStringLiteral("Kembali");
        r.baris = {p->baris[0]};
        r.baris[0].jumlah = 1;
        r.baris[0].total = 12000;
        r.total = 12000;
        r.ppn = penjualan::bebanRetur(db(), QStringLiteral("T1"), r.total).ppn;
        ASSERT_DOUBLE_EQ(r.ppn, 1200);
        r.totals = r.bayar = 13200;
        const penjualan::ReturTersimpan t =
            penjualan::simpanRetur(db(), QStringLiteral("01"), r, QDateTime(r.tanggal, QTime(9, 0)));

        EXPECT_EQ(barisJurnal(t.nomorJurnal),
                  (QStringList{"04.114|3000|0", "02.111|9000|0", "02.121|1200|0", "01.111|0|13200"}));
        EXPECT_TRUE(t.nomorJurnalHpp.isEmpty());
        EXPECT_EQ(baris(db(), "SELECT COUNT(*) FROM hjurnal WHERE no_ref = ?", {t.nomor}), QStringList{"1"});
        // The share taken off the open payable is a set-off by the return, not money paid out.
        EXPECT_EQ(baris(db(), "SELECT cara_bayar FROM bhutang WHERE keterangan = ?", {"retur- " + t.nomor}),
                  k.dibayar ? QStringList{} : QStringList{"Retur"});
        EXPECT_EQ(baris(db(), "SELECT round(sisa, 2), status FROM hutang WHERE kode_pemasok = 'S01' ORDER BY rowid"),
                  k.hutang);
        const double hutang =
            sql::satuNilai(db(), "SELECT TOTAL(sisa) FROM hutang WHERE kode_pemasok = 'S01'")->toDouble();
        EXPECT_DOUBLE_EQ(saldoHutang() - hutang0, hutang);
        const QStringList akun = totalAkun(db());
        Simpanan s(db(), QStringLiteral("01"));
        ledger::hitungUlangPenuh(s);
        s.selesai();
        EXPECT_EQ(totalAkun(db()), akun);
    }
}

// T1 sold S01's K (share 18,000.00) and S02's L (share 14,000.00, or 18,000.00 as well), imported
// before lines kept their supplier; the compression took its cashier history. A line's supplier is
// the one the sale's own payables name, whatever the item's record says now: while both payables
// are on file, the one whose payable is exactly that item's share and no other's. Decided at an
// opening, it holds after a payable is purged. Where the payables cannot tell (one of them purged
// before any opening decided it, or both of one amount), the return is refused, naming the sale,
// rather than charged to the supplier whose payable happens to match.
TEST_F(ImporHari, AConsignmentLineOfBeforeIsChargedToTheSupplierItsSalesPayablesName)
{
    struct Kasus {
        const char* nama;
        const char* berkas;  // what happened to the file after the import
        const char* kode;    // the item returned
        bool tolak;          // the return refused, naming the sale
        QStringList hutang;  // supplier|rest of the open items after
        double bagianL = 14000;
        bool dibukaDulu = false;  // opened by this version while both payables were on file
    };
    const QString tolakan = QStringLiteral(
        "Pemasok barang %1 pada penjualan T1 tidak dapat dipastikan: penjualan itu diimpor program versi lama tanpa "
        "kode pemasok per barang, dan hutang konsinyasi penjualan itu tidak menunjukkan pemasok barang ini (hutang "
        "pemasok lain sudah dihapus Kompresi Database, atau jumlahnya sama). Retur barang %1 dari penjualan ini tidak "
        "dapat dibukukan ke pemasoknya !");
    const char* const hapusS02 = "DELETE FROM hutang WHERE kode_pemasok = 'S02'";
    for (const Kasus& k : {
             Kasus{"both payables kept, L's record now naming S01", "UPDATE barang SET kd_pemasok = 'S01' WHERE kode = 'L'",
                   "L", false, {"S01|18000", "S02|7000"}},
             Kasus{"S02's payable purged, K returned", hapusS02, "K", true, {"S01|18000"}},
             Kasus{"S02's payable purged, L returned", hapusS02, "L", true, {"S01|18000"}},
             Kasus{"decided at an opening, S02's payable purged since, L returned", hapusS02, "L", false,
                   {"S01|18000", "S02|-7000"}, 14000, true},
             Kasus{"equal shares, both payables kept, L returned", "", "L", true, {"S01|18000", "S02|18000"}, 18000},
             Kasus{"equal shares, S02's payable purged, L returned", hapusS02, "L", true, {"S01|18000"}, 18000},
         }) {
        SCOPED_TRACE(k.nama);
        baru();
        d->jalankan("INSERT INTO barang (kode, nama, perkiraan_pendapatan, deskripsi_pendapatan, perkiraan_hpp, "
                    "deskripsi_hpp, perkiraan_barang, deskripsi_barang, nunit, bunit, konversi, konsinyasi, kd_pemasok) "
                    "VALUES ('L', 'Kacang titipan', '04.114', 'Lain', '05.111', 'HPP', '01.131', 'Persediaan', 'PCS', "
                    "'PCS', 1, 'y', 'S02');"
                    "UPDATE barang SET konsinyasi = 'y', kd_pemasok = 'S01' WHERE kode = 'K';"
                    "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S02', 'Penitip Dua', '02.111', "
                    "'Hutang')");
        tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = 44000, .kdPelanggan = "C01", .pembayaran = 44000,
                          .dibayar = 44000});
        tambahBaris(db(), {.jual = "T1", .kode = "K", .jumlah = 2, .harga = 12000, .hpp = 18000, .konsinyasi = "y",
                           .pemasok = "S01"});
        tambahBaris(db(), {.jual = "T1", .kode = "L", .jumlah = 2, .harga = 10000, .hpp = k.bagianL, .konsinyasi = "y",
                           .pemasok = "S02"});
        kartuDiupdate();
        impor();
        d->jalankan("UPDATE dpenjualan SET kd_pemasok = NULL");
        {
            Simpanan s(db(), QStringLiteral("01"));
            ledger::hapusLangkah(s, ledger::LangkahKompresi::HistoriKasir, QDate(2025, 3, 31));
            s.selesai();
        }
        if (k.dibukaDulu) {
            const QStringList buku = bukuTerbuka();
            bukaLagi();
            EXPECT_EQ(bukuTerbuka(), buku);
            EXPECT_EQ(kolom(db(), "SELECT kode || ' ' || kd_pemasok FROM dpenjualan ORDER BY ID"),
                      (QStringList{"K S01", "L S02"}));
        }
        d->jalankan(QString::fromLatin1(k.berkas));

        const std::optional<penjualan::PenjualanRetur> p = penjualan::bacaPenjualanRetur(db(), QStringLiteral("T1"));
        ASSERT_TRUE(p);
        penjualan::Retur r;
        r.tanggal = QDate(2025, 3, 3);
        r.nomor = nomor::berikut(db(), QStringLiteral("SR"), QStringLiteral("01"), r.tanggal);
        r.nomorJual = QStringLiteral("T1");
        r.kodePelanggan = QStringLiteral("C01");
        r.namaPelanggan = QStringLiteral("Toko Satu");
        r.keterangan = QStringLiteral("Kembali");
        r.baris = p->baris;
        for (penjualan::BarisRetur& b : r.baris) {
            const bool ini = b.kode == QLatin1String(k.kode);
            b.jumlah = ini ? 1 : 0;
            b.total = ini ? b.harga : 0;
            r.total += b.total;
        }
        r.totals = r.bayar = r.total;
        const QStringList sebelum = isiBuku();
        const QString ditolak = gagal([&] {
            penjualan::simpanRetur(db(), QStringLiteral("01"), r, QDateTime(r.tanggal, QTime(9, 0)));
        });
        EXPECT_EQ(ditolak, k.tolak ? tolakan.arg(QLatin1String(k.kode)) : QStringLiteral("(no refusal)"));
        if (k.tolak) {
            EXPECT_EQ(isiBuku(), sebelum);
            // The next opening names the sale.
            bukaLagi();
            EXPECT_EQ(kolom(db(), "SELECT jenis || ' ' || nomor || ' ' || fakta FROM fakta_belum_pasti"),
                      QStringList{"penjualan T1 pemasok"});
        }
        EXPECT_EQ(baris(db(), "SELECT kode_pemasok, round(TOTAL(sisa), 2) FROM hutang GROUP BY kode_pemasok "
                              "ORDER BY kode_pemasok"),
                  k.hutang);
    }
}

// A consignment item comes back through its sale, which tells the supplier's share: a return not
// tied to a sale is refused, saying how, and writes nothing; the compression keeps the sale while
// its payable to the supplier is open or its goods can still come back, so that the return
// through it stays possible, and takes it once neither holds.
TEST_F(ImporHari, AConsignmentItemIsReturnedThroughItsSale)
{
    d->jalankan("UPDATE barang SET konsinyasi = 'y', kd_pemasok = 'S01' WHERE kode = 'K'");
    tambahJual(db(), {.kode = "T1", .tanggal = kTanggal, .total = 24000, .kdPelanggan = "C01", .pembayaran = 24000,
                      .dibayar = 24000});
    tambahBaris(db(), {.jual = "T1", .kode = "K", .jumlah = 2, .harga = 12000, .hpp = 18000, .konsinyasi = "y",
                       .pemasok = "S01"});
    kartuDiupdate();
    impor();
    const auto retur = [&](const QString& nomorJual) {
        penjualan::Retur r;
        r.tanggal = QDate(2025, 4, 3);
        r.nomor = nomor::berikut(db(), QStringLiteral("SR"), QStringLiteral("01"), r.tanggal);
        r.nomorJual = nomorJual;
        r.kodePelanggan = QStringLiteral("C01");
        r.namaPelanggan = QStringLiteral("Toko Satu");
        r.keterangan = QStringLiteral("Kembali");
        if (nomorJual.isEmpty()) {
            r.baris = {{QStringLiteral("K"), QStringLiteral("Kopi titipan"), 1, QStringLiteral("PCS"), 12000, 12000}};
        } else {
            const std::optional<penjualan::PenjualanRetur> p = penjualan::bacaPenjualanRetur(db(), nomorJual);
            if (!p)
                throw GalatData(QStringLiteral("tidak ada penjualan ") + nomorJual);
            r.baris = {p->baris.value(0)};
            r.baris[0].jumlah = 1;
            r.baris[0].total = 12000;
        }
        r.total = r.totals = r.bayar = 12000;
        return penjualan::simpanRetur(db(), QStringLiteral("01"), r, QDateTime(r.tanggal, QTime(9, 0)));
    };
    const QStringList sebelum = isiBuku();
    EXPECT_EQ(gagal([&] { retur({}); }),
              "Barang K Kopi titipan adalah barang konsinyasi pemasok S01: returnya harus dari penjualannya, agar "
              "bagian pemasok ikut dikembalikan.\nCentang \"Retur semua barang dari sebuah transaksi penjualan yang "
              "lalu\" lalu pilih penjualannya !");
    EXPECT_EQ(isiBuku(), sebelum);
    EXPECT_EQ(kolom(db(), "SELECT COUNT(*) FROM hrjual"), QStringList{"0"});

    const auto kompres = [&] {
        Simpanan s(db(), QStringLiteral("01"));
        QStringList dilewati;
        ledger::hapusLangkah(s, ledger::LangkahKompresi::Penjualan, QDate(2025, 3, 31), {}, &dilewati);
        s.selesai();
        return dilewati;
    };
    EXPECT_EQ(kompres(), QStringList{"T1"});
    const penjualan::ReturTersimpan t = retur(QStringLiteral("T1"));
    EXPECT_EQ(barisJurnal(t.nomorJurnal), (QStringList{"04.114|3000|0", "02.111|9000|0", "01.111|0|12000"}));
    EXPECT_EQ(baris(db(), "SELECT round(sisa, 2), status FROM hutang WHERE kode_pemasok = 'S01'"),
              QStringList{"9000|b"});

    // Paid to the supplier, the sale still holds the share of the unit that can come back: kept,
    // so that its return, the one path that claims the share back, stays open; taken once
    // nothing of it can come back any more.
    d->jalankan("UPDATE hutang SET sisa = 0, debet = kredit, status = 'l'");
    EXPECT_EQ(kompres(), QStringList{"T1"});
    const penjualan::ReturTersimpan kedua = retur(QStringLiteral("T1"));
    EXPECT_EQ(barisJurnal(kedua.nomorJurnal), (QStringList{"04.114|3000|0", "02.111|9000|0", "01.111|0|12000"}));
    EXPECT_EQ(baris(db(), "SELECT round(sisa, 2), status FROM hutang WHERE kode_pemasok = 'S01' AND status = 'b'"),
              QStringList{"-9000|b"});
    EXPECT_TRUE(kompres().isEmpty());
    EXPECT_EQ(kolom(db(), "SELECT COUNT(*) FROM hpenjualan"), QStringList{"0"});
    // With no sale left to pick, the refusal says so rather than send the user to pick one.
    EXPECT_EQ(gagal([&] { retur({}); }),
              "Barang K Kopi titipan adalah barang konsinyasi pemasok S01: returnya harus dari penjualannya, agar "
              "bagian pemasok ikut dikembalikan.\nTidak ada penjualan barang ini yang masih dapat diretur (sudah "
              "diretur seluruhnya, atau dihapus Kompresi Database program versi lama), sehingga bagian pemasoknya "
              "tidak dapat dikembalikan !");
}

// ---- The inventory against the stock, whatever was saved between the till and the import ----

// B starts with 4 PCS at 30,000.00 (01.131 120,000.00). The till sells B and takes it off the
// stock as it goes, each line costed at the average it read (or at 29,000.00 where it costed
// otherwise); purchases dated before, on or after the sale's day, purchase returns and imports
// of one or two days are saved in every order. Once every day is imported the inventory account
// is the stock value to the cent, and a full recompute changes no total.
class UrutanKasir : public ImporHari {
protected:
    enum class Jenis { Jual, Beli, ReturBeli, Impor };
    struct Langkah {
        Jenis jenis;
        double jumlah = 0;
        int hari = 0;      // days from kHari: the sale's day, the purchase's date, the day imported
        double harga = 0;  // a purchase's or return's price; a sale's cost per unit when the till costed otherwise
    };

    void SetUp() override
    {
        ImporHari::SetUp();
        mulai();
    }

    void mulai()
    {
        baru();
        d->jalankan("UPDATE barang SET jumlah_akhir = 4, hpp = 30000 WHERE kode = 'B'");
        // The opening stock's value, journalled so that a recompute keeps it.
        Simpanan s(db(), QStringLiteral("01"));
        ledger::simpanJurnalBaru(s, {}, kHari.addDays(-10), QStringLiteral("-"), QStringLiteral("Saldo awal"),
                                 {{QStringLiteral("01.131"), QStringLiteral("Persediaan"), 120000, 0},
                                  {QStringLiteral("03.111"), QStringLiteral("Modal Disetor"), 0, 120000}});
        s.selesai();
        nJual = 0;
    }

    // As the cashier program sells: header and line in one go, the stock lowered, the line
    // costed at the average it reads and `sisa` the stock it left.
    void jual(const Langkah& l)
    {
        const QString kode = QStringLiteral("T%1").arg(++nJual);
        const double total = l.jumlah * 34000;
        const double hpp = sql::satuNilai(db(), "SELECT hpp FROM barang WHERE kode = 'B'")->toDouble();
        sql::jalankan(db(), "UPDATE barang SET jumlah_akhir = jumlah_akhir - ? WHERE kode = 'B'", {l.jumlah});
        const double sisa = sql::satuNilai(db(), "SELECT jumlah_akhir FROM barang WHERE kode = 'B'")->toDouble();
        tambahJual(db(), {.kode = kode, .tanggal = kHari.addDays(l.hari).toString(Qt::ISODate), .total = total,
                          .pembayaran = total, .dibayar = total});
        sql::jalankan(db(),
                      "INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, HARGA_BARANG, "
                      "hpp, konsinyasi, sisa) VALUES (?, 'B', 'Bola', ?, 'PCS', 34000, ?, 'n', ?)",
                      {kode, l.jumlah, l.jumlah * (l.harga > 0 ? l.harga : hpp), sisa});
    }

    // What a purchase and a purchase return from S01 share: the date, number and remark, and one
    // line of B at the step's quantity and price, paid or refunded whole.
    template <typename Dokumen>
    void isiDokumen(Dokumen& d, const QString& awalan, const QString& keterangan, const Langkah& l)
    {
        d.tanggal = kHari.addDays(l.hari);
        d.nomor = nomor::berikut(db(), awalan, QStringLiteral("01"), d.tanggal);
        d.keterangan = keterangan;
        d.kodePemasok = QStringLiteral("S01");
        d.namaPemasok = QStringLiteral("Penitip");
        d.baris = {{"B", "Bola", l.jumlah, "PCS", l.harga, l.jumlah * l.harga, {}, {}}};
        d.total = d.totals = l.jumlah * l.harga;
    }

    void beli(const Langkah& l)
    {
        pembelian::Pembelian p;
        isiDokumen(p, QStringLiteral("PT"), QStringLiteral("Nota datang"), l);
        p.jatuhTempo = p.tanggal;
        p.referensi = QStringLiteral("INV");
        p.bayar = p.total;
        pembelian::simpan(db(), QStringLiteral("01"), p);
    }

    void returBeli(const Langkah& l)
    {
        pembelian::ReturPembelian r;
        isiDokumen(r, QStringLiteral("PR"), QStringLiteral("Rusak"), l);
        r.refund = r.total;
        pembelian::simpanRetur(db(), QStringLiteral("01"), r);
    }

    // The day as the cashier window takes it: the stock card update with the balance check,
    // "Cek Data", then the import.
    void impor(const Langkah& l)
    {
        const QDate hari = kHari.addDays(l.hari);
        {
            Simpanan s(db(), QStringLiteral("01"));
            kartu::updateKartuKasir(s, hak::imporKasir);
            kasir::cek_balance(db(), hari);
            s.selesai();
        }
        const kasir::HasilCekData cek = kasir::cekData(db(), hari);
        ASSERT_TRUE(cek.bersih()) << cek.uraian().toStdString();
        kasir::imporHari(db(), QStringLiteral("01"), {hari, hari, QStringLiteral("Penjualan"), kasir::Pilihan::SemuaTertunda});
    }

    void jalankan(const QVector<Langkah>& langkah)
    {
        for (const Langkah& l : langkah) {
            switch (l.jenis) {
            case Jenis::Jual: jual(l); break;
            case Jenis::Beli: beli(l); break;
            case Jenis::ReturBeli: returBeli(l); break;
            case Jenis::Impor: impor(l); break;
            }
        }
    }

    int nJual = 0;
};

TEST_F(UrutanKasir, TheInventoryIsTheStockValueAfterEveryOrderOfWork)
{
    using J = Jenis;
    struct Kasus {
        const char* nama;
        QVector<Langkah> langkah;
    };
    const Langkah jual2{J::Jual, 2}, impor0{J::Impor};
    const Kasus kasus[] = {
        {"sale, import", {jual2, impor0}},
        {"sale, purchase dated before the day, import", {jual2, {J::Beli, 6, -2, 33000}, impor0}},
        {"sale, purchase dated the day, import", {jual2, {J::Beli, 6, 0, 33000}, impor0}},
        {"sale, purchase dated after the day, import", {jual2, {J::Beli, 6, 1, 33000}, impor0}},
        {"purchase dated the day, sale, import", {{J::Beli, 6, 0, 33000}, jual2, impor0}},
        {"sale, purchase dated before, sale, import",
         {jual2, {J::Beli, 6, -2, 33000}, {J::Jual, 3}, impor0}},
        {"sale costed otherwise after a purchase dated the day, import",
         {{J::Beli, 6, 0, 33000}, {J::Jual, 2, 0, 29000}, impor0}},
        {"sale costed otherwise, purchase dated before, import",
         {{J::Jual, 2, 0, 29000}, {J::Beli, 6, -2, 33000}, impor0}},
        {"sale, purchase return, import", {jual2, {J::ReturBeli, 1, 0, 33000}, impor0}},
        {"sale, purchase, return, sale, import",
         {jual2, {J::Beli, 6, -1, 33000}, {J::ReturBeli, 2, 0, 31000}, {J::Jual, 1}, impor0}},
        {"two days imported in reverse around a purchase",
         {jual2, {J::Beli, 6, -2, 33000}, {J::Jual, 3, 1}, {J::Impor, 0, 1}, impor0}},
        {"a day imported, then a purchase, then the next day",
         {jual2, impor0, {J::Beli, 6, 0, 33000}, {J::Jual, 3, 1}, {J::Impor, 0, 1}}},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        mulai();
        jalankan(k.langkah);
        EXPECT_EQ(kolom(db(), "SELECT COUNT(*) FROM TBL_TRANSAKSI"), QStringList{"0"});
        EXPECT_TRUE(uji::persediaanSamaNilaiStok(db()));
        const QStringList akun = totalAkun(db());
        Simpanan s(db(), QStringLiteral("01"));
        ledger::hitungUlangPenuh(s);
        s.selesai();
        EXPECT_EQ(totalAkun(db()), akun);
    }
}

}  // namespace
