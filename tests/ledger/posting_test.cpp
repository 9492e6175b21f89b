/*
 * Posts journals and single lines to a test chart and compares the stored debit, credit and
 * balance of the accounts with worked figures. The work runs inside a Simpanan, which has to reach
 * selesai before its results count; the fixture's helpers wrap that sequence for whole journals
 * and for lone lines. Beside the account itself, the tests follow the profit account, which moves
 * with income and cost lines. The remaining tests cover numbering, the stored journal rows, and
 * saves that stop halfway and must leave the database as it was.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

// Reads the first value of the query as a whole number. The result is dereferenced unchecked, so
// the query has to yield a value, as a COUNT does.
int hitung(const QSqlDatabase& db, const QString& perintah)
{
    return sql::satuNilai(db, perintah)->toInt();
}

// Starts each test from known totals and a fixed clock. Cash holds 2000 debit, 500 credit and a
// balance of 1500; the profit account holds 70, 500 and 430.
class Posting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Numbers taken from the counter carry the clock's month, so it is fixed in March 2026.
        // The journals are dated a day earlier, which shows that the stored date is the journal's
        // own.
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        // Earlier postings, so the profit account's debit and credit differ from its balance.
        d.jalankan(QStringLiteral("UPDATE coa SET debet1 = 70, kredit1 = 500, saldo1 = 430 WHERE perkiraan = '03.122';"
                                  "UPDATE coa SET debet1 = 2000, kredit1 = 500, saldo1 = 1500 WHERE perkiraan = '01.111'"));
    }
    // The clock setting lies outside the fixture and would otherwise carry over into later tests.
    void TearDown() override { jam::setel({}); }

    // Writes a whole journal in one save and returns the number it received. If tulisJurnal
    // throws, selesai is skipped and the save ends unfinished; the test of failed journals relies
    // on that path.
    QString simpan(const ledger::Jurnal& j)
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        const QString nomor = ledger::tulisJurnal(s, j);
        s.selesai();
        return nomor;
    }
    // Posts one line in a save of its own, without a balancing line, so its effect on the account
    // and on the profit account can be seen alone.
    void posting(const QString& perkiraan, double debet, double kredit)
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::posting_baris(s, perkiraan, debet, kredit);
        s.selesai();
    }
    // Builds a journal whose total is the sum of its debits: lines of 1000 debit, 900 credit and
    // 100 credit give 1000. The number is left empty, so by default the counter supplies it.
    static ledger::Jurnal jurnal(QList<ledger::BarisJurnal> baris)
    {
        ledger::Jurnal j;
        j.tanggal = QDate(2026, 3, 4);
        j.noRef = QStringLiteral("REF-1");
        j.keterangan = QStringLiteral("Uji");
        j.kode = QStringLiteral("um");
        j.status = QStringLiteral("e");
        j.baris = std::move(baris);
        for (const auto& b : j.baris)
            j.jumlah += b.debet;
        return j;
    }

    uji::DatabaseUji d;
};

}  // namespace

// Cash goes from 2000 to 3000 debit and from 1500 to 2500 in balance. The profit account's credit
// ends at 1430, the new balance, and not at 1500, which adding 1000 to the old credit would give.
TEST_F(Posting, PendapatanTunaiMenggerakkanLabaBerjalan)
{
    simpan(jurnal({{kKas, QStringLiteral("Kas"), 1000, 0}, {kPenjualan, QStringLiteral("Penjualan"), 0, 1000}}));
    harapTotal(d.db(), kKas, {3000, 500, 2500});
    harapTotal(d.db(), kPenjualan, {0, 1000, 1000});
    // saldo1 +1,000; kredit1 becomes the new saldo1; debet1 stays.
    harapTotal(d.db(), kLaba, {70, 1430, 1430});
}

// Covers the side on which each class counts its balance and whether it moves profit. Receivables
// credited with 300 go to -300, while payables with 100 debit and 400 credit go to 300. Income and
// cost lines move profit by credit less debit; balance-sheet accounts leave it alone. An unknown
// class collects debit and credit, but its balance stays at 0.
TEST_F(Posting, AturanPerKelas)
{
    // An account whose class name is none of the six (the test is case-sensitive).
    d.jalankan(QStringLiteral(
        "INSERT INTO coa (perkiraan, deskripsi, tingkat, grup) VALUES ('01.901', 'Kelas huruf kecil', 'D', 'Aktiva');"
        "INSERT INTO coa (perkiraan, deskripsi, tingkat, grup) VALUES ('09.001', 'Kelas lain', 'D', 'LAINNYA')"));
    const struct {
        QString perkiraan;
        double debet, kredit;
        Total harap;       // the account's move from zero
        double labaSaldo;  // the profit account's saldo1 move
    } kasus[] = {
        {kGaji, 300, 0, {300, 0, 300}, -300},
        {kHpp, 250, 0, {250, 0, 250}, -250},
        {kPenjualan, 40, 100, {40, 100, 60}, 60},
        {kPiutang, 0, 300, {0, 300, -300}, 0},
        {kHutang, 100, 400, {100, 400, 300}, 0},
        {kModal, 0, 900, {0, 900, 900}, 0},
        {QStringLiteral("01.901"), 80, 20, {80, 20, 0}, 0},
        {QStringLiteral("09.001"), 0, 55, {0, 55, 0}, 0},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.perkiraan.toStdString());
        // Read anew in each round because the profit builds up from case to case: 430 falls to 130
        // after the wages, to -120 after the cost of goods, and rises to -60 after the sale.
        const Total laba = total(d.db(), kLaba);
        posting(k.perkiraan, k.debet, k.kredit);
        harapTotal(d.db(), k.perkiraan, k.harap);
        const double saldoLaba = laba.saldo1 + k.labaSaldo;
        // A line that does not touch profit must leave the whole row alone; otherwise debit stays
        // and credit and balance both take the new balance.
        if (k.labaSaldo == 0)
            harapTotal(d.db(), kLaba, laba);
        else
            harapTotal(d.db(), kLaba, {laba.debet1, saldoLaba, saldoLaba});
    }
}

// The opposite of cash income: cash credit rises from 500 to 800 and its balance falls to 1200,
// while profit drops by 300, from 430 to 130.
TEST_F(Posting, BiayaTunaiMenurunkanLaba)
{
    simpan(jurnal({{kGaji, QStringLiteral("Gaji"), 300, 0}, {kKas, QStringLiteral("Kas"), 0, 300}}));
    harapTotal(d.db(), kGaji, {300, 0, 300});
    harapTotal(d.db(), kKas, {2000, 800, 1200});
    harapTotal(d.db(), kLaba, {70, 130, 130});
}

// Checks that reversing, changing and splitting a line reach the same totals as posting the final
// amounts directly.
TEST_F(Posting, BalikUbahDanPecahSamaDenganSekali)
{
    const Total kas0 = total(d.db(), kKas);
    const Total jual0 = total(d.db(), kPenjualan);
    const Total laba0 = total(d.db(), kLaba);

    // A line written and then reversed leaves every total as it was; a line carrying both
    // sides goes back whole.
    {
        // The inner block ends this save before the totals are read and before the next one is
        // opened on the same database.
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::Pembukuan p(s);
        p.posting_baris(kPenjualan, 0, 1000);
        p.posting_baris(kKas, 1000, 0);
        p.posting_baris(kKas, 25, 40);
        p.balikBaris(kPenjualan, 0, 1000);
        p.balikBaris(kKas, 1000, 0);
        p.balikBaris(kKas, 25, 40);
        s.selesai();
    }
    harapTotal(d.db(), kKas, kas0);
    harapTotal(d.db(), kPenjualan, jual0);
    // The profit account's balance is back; its credit follows the balance, as the rule sets it.
    harapTotal(d.db(), kLaba, {laba0.debet1, laba0.saldo1, laba0.saldo1});

    // A stored debit changed from 500.00 to 450.00 on a debit-normal account.
    posting(kGaji, 500, 0);
    const Total gaji = total(d.db(), kGaji);
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        // Only the difference may remain: debit and balance fall by 50 and the credit is
        // unchanged.
        ledger::Pembukuan(s).ubahBaris(kGaji, 500, 0, 450, 0);
        s.selesai();
    }
    harapTotal(d.db(), kGaji, {gaji.debet1 - 50, gaji.kredit1, gaji.saldo1 - 50});

    // (d, 0) then (0, c) stores exactly what (d, c) stores, the profit account included.
    uji::DatabaseUji sekali;
    {
        Simpanan s(sekali.db(), QStringLiteral("01"));
        ledger::posting_baris(s, kHpp, 123.45, 23.40);
        s.selesai();
    }
    const Total labaSebelum = total(d.db(), kLaba);
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::Pembukuan p(s);
        p.posting_baris(kHpp, 123.45, 0);
        p.posting_baris(kHpp, 0, 23.40);
        s.selesai();
    }
    harapTotal(d.db(), kHpp, total(sekali.db(), kHpp));
    const Total laba = total(d.db(), kLaba);
    // Compares the move in this database with the plain balance in the other, whose profit account
    // starts from zero. The two amounts have no exact binary form, hence angka::sama instead of
    // ==.
    EXPECT_TRUE(angka::sama(laba.saldo1 - labaSebelum.saldo1, total(sekali.db(), kLaba).saldo1));
    EXPECT_TRUE(angka::sama(laba.kredit1, laba.saldo1));
    EXPECT_TRUE(angka::sama(laba.debet1, labaSebelum.debet1));
}

// Follows the counter from 41: the first save takes 0042, the second 0043. The number shown in the
// second journal lends only its month; its own 0042 is not used again.
TEST_F(Posting, JurnalDitulisUtuhDenganNomorDariPenghitung)
{
    d.jalankan(QStringLiteral("UPDATE hitung SET GL = 41 WHERE user_id = '01'"));
    auto j = jurnal({{kKas, QStringLiteral("Kas"), 1000, 0},
                     {kPenjualan, QStringLiteral("Penjualan"), 0, 900},
                     {QStringLiteral("02.121"), QStringLiteral("PPN Keluaran"), 0, 100}});
    // No number shown: this month's; a number shown from February keeps February.
    EXPECT_EQ(simpan(j), QStringLiteral("GL0326010042"));
    j.nomor = QStringLiteral("GL0226010042");
    EXPECT_EQ(simpan(j), QStringLiteral("GL0226010043"));
    EXPECT_EQ(hitung(d.db(), QStringLiteral("SELECT GL FROM hitung WHERE user_id = '01'")), 43);

    QSqlQuery h = sql::jalankan(d.db(), QStringLiteral("SELECT tanggal, no_ref, keterangan, jumlah, kode, Status "
                                                       "FROM hjurnal WHERE nomor = 'GL0326010042'"));
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString(), QStringLiteral("2026-03-04"));
    EXPECT_EQ(h.value(1).toString(), QStringLiteral("REF-1"));
    EXPECT_EQ(h.value(2).toString(), QStringLiteral("Uji"));
    EXPECT_DOUBLE_EQ(h.value(3).toDouble(), 1000);
    EXPECT_EQ(h.value(4).toString(), QStringLiteral("um"));
    EXPECT_EQ(h.value(5).toString(), QStringLiteral("e"));

    // Ordered by ID, so the list below also proves that the lines were stored in the order given.
    QSqlQuery b = sql::jalankan(d.db(), QStringLiteral("SELECT tanggal, perkiraan, deskripsi, debet, kredit, valid "
                                                       "FROM djurnal WHERE nomor = 'GL0326010042' ORDER BY ID"));
    QStringList urutan;
    while (b.next()) {
        EXPECT_EQ(b.value(0).toString(), QStringLiteral("2026-03-04"));
        EXPECT_EQ(b.value(5).toString(), QStringLiteral("Belum"));
        urutan << b.value(1).toString();
    }
    EXPECT_EQ(urutan, (QStringList{kKas, kPenjualan, QStringLiteral("02.121")}));

    // A number already taken in the save is used as given; no counter moves.
    j.nomor = QStringLiteral("GL0326019999");
    j.penomoran = ledger::Jurnal::Penomoran::SudahDiambil;
    // clear leaves a null QString, which could reach the database as NULL; the count below accepts
    // only the empty string.
    j.kode.clear();
    j.status.clear();
    EXPECT_EQ(simpan(j), QStringLiteral("GL0326019999"));
    EXPECT_EQ(hitung(d.db(), QStringLiteral("SELECT GL FROM hitung WHERE user_id = '01'")), 43);
    // A journal of no kind keeps '' (not NULL) in its kind and status.
    EXPECT_EQ(hitung(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal WHERE nomor = 'GL0326019999' "
                                            "AND kode = '' AND Status = ''")),
              1);

    // Lines re-entered under a kept header add no header.
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::Pembukuan(s).tulisBaris(QStringLiteral("GL0326019999"), QDate(2026, 3, 6),
                                        {{kGaji, QStringLiteral("Gaji"), 10, 0}, {kKas, QStringLiteral("Kas"), 0, 10}});
        s.selesai();
    }
    EXPECT_EQ(hitung(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal WHERE nomor = 'GL0326019999'")), 1);
    // The three lines of the journal plus the two added here.
    EXPECT_EQ(hitung(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE nomor = 'GL0326019999'")), 5);
}

// A save may fail after some of its lines are already posted. The header, the lines, the counter,
// the status row and the totals must then all read as before it.
TEST_F(Posting, JurnalGagalTidakMeninggalkanApaPun)
{
    // Returns the message of the failed save, or an empty string if it went through. Only
    // GalatData is caught, so any other exception fails the test.
    const auto gagal = [&](const ledger::Jurnal& j) -> QString {
        try {
            simpan(j);
        } catch (const GalatData& g) {
            return g.pesan();
        }
        return {};
    };
    // The expected totals are those set in SetUp, so this may only be called while no save has
    // succeeded.
    const auto utuh = [&] {
        EXPECT_EQ(hitung(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")), 0);
        EXPECT_EQ(hitung(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal")), 0);
        EXPECT_EQ(hitung(d.db(), QStringLiteral("SELECT GL FROM hitung WHERE user_id = '01'")), 0);
        EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'"))
                      ->toString(),
                  QStringLiteral("y"));
        harapTotal(d.db(), kKas, {2000, 500, 1500});
        harapTotal(d.db(), kLaba, {70, 500, 430});
        harapTotal(d.db(), kPenjualan, {});
    };

    // An account that does not exist, after lines that do.
    const auto tanpaAkun = jurnal({{kKas, QStringLiteral("Kas"), 1000, 0},
                                   {kPenjualan, QStringLiteral("Penjualan"), 0, 600},
                                   {QStringLiteral("04.999"), QStringLiteral("?"), 0, 400}});
    EXPECT_EQ(gagal(tanpaAkun), QStringLiteral("Nomor perkiraan \"04.999\" tidak ada di daftar perkiraan !"));
    utuh();

    const auto pendapatan =
        jurnal({{kKas, QStringLiteral("Kas"), 1000, 0}, {kPenjualan, QStringLiteral("Penjualan"), 0, 1000}});
    // The link names an account that is gone.
    d.jalankan(QStringLiteral("UPDATE penghubung SET perkiraan = '03.999' WHERE kode = 'rl'"));
    EXPECT_EQ(gagal(pendapatan), QStringLiteral("Ada masalah pada setup RUGI LABA !"));
    utuh();
    // No link row at all.
    d.jalankan(QStringLiteral("DELETE FROM penghubung WHERE kode = 'rl'"));
    EXPECT_EQ(gagal(pendapatan), QStringLiteral("Ada masalah pada setup RUGI LABA !"));
    utuh();

    // Without the link, a journal of balance-sheet accounts only still saves.
    EXPECT_TRUE(gagal(jurnal({{kKas, QStringLiteral("Kas"), 50, 0}, {kModal, QStringLiteral("Modal"), 0, 50}}))
                    .isEmpty());
    harapTotal(d.db(), kModal, {0, 50, 50});
}

// A line written with 01.kas2 must reach the account stored as 01.KAS2. Account numbers thus
// ignore case, unlike the class names, where 'Aktiva' is not AKTIVA.
TEST_F(Posting, NomorPerkiraanTanpaMembedakanHuruf)
{
    d.jalankan(QStringLiteral("INSERT INTO coa (perkiraan, deskripsi, tingkat, grup) VALUES ('01.KAS2', 'Kas Kecil', 'D', 'AKTIVA')"));
    posting(QStringLiteral("01.kas2"), 75, 0);
    harapTotal(d.db(), QStringLiteral("01.KAS2"), {75, 0, 75});
}
