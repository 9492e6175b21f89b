/*
 * Exercises the search for journals whose debit and credit lines differ by more than 10, first
 * through the ledger functions and then through the window that shows and prints the result. The
 * tests write headers and lines with plain SQL, so that unbalanced and headerless journals can
 * exist at all. A search stores what it finds under the user's id, and the read function, the grid
 * check and the printed report work from that result, so a search has to come before a read. The
 * clock is fixed and messages are recorded, which lets the window tests compare exact dates and
 * texts.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/jam.h"
#include "core/sesi.h"
#include "core/sql.h"
#include "ledger/jurnal_salah.h"
#include "ledger/windows/JurnalSalah.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

class CekBalance : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window test depends on this moment twice: its start date field opens on 31/03/2026,
        // and the printed report carries "31/03/2026 16:45".
        jam::setel(QDateTime(QDate(2026, 3, 31), QTime(16, 45)));
        sesi.userId = QStringLiteral("01");
    }
    // The clock is set through a free function and not held by the fixture, so the setting would
    // outlive the test if it were not cleared here.
    void TearDown() override { jam::setel({}); }

    // A header dated `tanggal` with one line per amount (positive: debit, negative: credit),
    // each line dated `tanggalBaris` (the header's date when empty).
    void jurnal(const QString& nomor, const QString& tanggal, const QList<double>& jumlah,
                const QString& tanggalBaris = {}) const
    {
        // Reference and description are derived from the number, so a test can tell which header a
        // result came from: "B" gives "R-B" and "Ket B".
        sql::jalankan(d.db(), QStringLiteral("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan) VALUES (?, ?, ?, ?)"),
                      {nomor, tanggal, QStringLiteral("R-") + nomor, QStringLiteral("Ket ") + nomor});
        // An amount of 0 still writes a line, with 0 on both sides.
        for (const double j : jumlah)
            sql::jalankan(d.db(),
                          QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit, valid) "
                                         "VALUES (?, ?, '01.111', ?, ?, 'Belum')"),
                          {nomor, tanggalBaris.isEmpty() ? tanggal : tanggalBaris, j > 0 ? j : 0.0, j < 0 ? -j : 0.0});
    }

    // Joins number and signed difference, so that one list comparison covers which journals were
    // found, their order and their amounts: 110.01 against 100 becomes "B=10.01".
    static QStringList ringkas(const QList<ledger::JurnalTidakBalance>& daftar)
    {
        QStringList hasil;
        for (const auto& j : daftar)
            hasil << j.nomor + QLatin1Char('=') + QString::number(j.selisih, 'f', 2);
        return hasil;
    }

    uji::DatabaseUji d;
    Sesi sesi;
    ui::PerekamPesan perekam;
};

}  // namespace

TEST_F(CekBalance, SelisihLebihDariSepuluhDenganPresisiGanda)
{
    const QString t = QStringLiteral("2026-03-15");
    jurnal(QStringLiteral("A"), t, {110, -100});                              // exactly 10
    jurnal(QStringLiteral("B"), t, {110.01, -100});                           // 10.01
    jurnal(QStringLiteral("C"), t, {100, -110.01});                           // −10.01
    jurnal(QStringLiteral("D"), t, {100000000.25, -100000000.00});            // 0.25
    // In single precision, numbers of this size lie 8 apart: the debit would become 100000008, the
    // difference 8, and the journal would slip under the limit.
    jurnal(QStringLiteral("E"), t, {100000010.01, -100000000.00});            // 10.01 at a size floats lose
    jurnal(QStringLiteral("F"), t, {33.34, 33.33, 33.34, -90});               // 10.01 over three lines
    jurnal(QStringLiteral("G"), t, {500, -500});
    jurnal(QStringLiteral("H"), t, {50, -50}, QStringLiteral("2026-04-01"));  // lines outside: 0 and 0
    jurnal(QStringLiteral("I"), t, {60, 0});                                  // debit lines only inside
    sql::jalankan(d.db(), QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, kredit) "
                                         "VALUES ('I', '2026-04-01', '01.111', 60)"));
    jurnal(QStringLiteral("J"), QStringLiteral("2026-02-28"), {99, 0});       // header outside the range
    // Compared as text, this value sorts after "2026-03-31", so an upper bound on the bare date
    // would lose the journal.
    jurnal(QStringLiteral("K"), QStringLiteral("2026-03-31 10:00:00"), {20}); // on the last day, with a time

    const auto hasil = ledger::cariJurnalTidakBalance(d.db(), sesi.userId, QDate(2026, 3, 1), QDate(2026, 3, 31));
    // Eleven journals were written and J lies outside the range. The count takes in balanced
    // journals too, H included, although none of its lines are in the range.
    EXPECT_EQ(hasil.jumlahJurnal, 10);
    EXPECT_EQ(ringkas(hasil.tidakBalance),
              (QStringList{"B=10.01", "C=-10.01", "E=10.01", "F=10.01", "I=60.00", "K=20.00"}));
    // Stops the test here on an empty list, since the checks below index its first element.
    ASSERT_FALSE(hasil.tidakBalance.isEmpty());
    EXPECT_EQ(hasil.tidakBalance[0].tanggal, QDate(2026, 3, 15));
    EXPECT_EQ(hasil.tidakBalance[0].noRef, QStringLiteral("R-B"));
    EXPECT_EQ(hasil.tidakBalance[0].keterangan, QStringLiteral("Ket B"));
    EXPECT_EQ(ringkas(ledger::bacaJurnalTidakBalance(d.db(), sesi.userId)), ringkas(hasil.tidakBalance));
}

// Search results share one table and are kept apart by user id, so two users can search at the
// same time without disturbing each other.
TEST_F(CekBalance, BarisSementaraMilikPenggunanya)
{
    jurnal(QStringLiteral("B"), QStringLiteral("2026-03-15"), {110.01, -100});
    ledger::cariJurnalTidakBalance(d.db(), QStringLiteral("01"), QDate(2026, 3, 1), QDate(2026, 3, 31));
    ledger::cariJurnalTidakBalance(d.db(), QStringLiteral("02"), QDate(2026, 3, 1), QDate(2026, 3, 31));
    // Another user's empty search leaves the first user's rows; one's own new search replaces them.
    const auto kosong = ledger::cariJurnalTidakBalance(d.db(), QStringLiteral("02"), QDate(2026, 1, 1), QDate(2026, 1, 2));
    // A count of 0 says that no journal lies in the range at all, which an empty result list alone
    // could not tell from a range of balanced journals.
    EXPECT_EQ(kosong.jumlahJurnal, 0);
    EXPECT_TRUE(ledger::bacaJurnalTidakBalance(d.db(), QStringLiteral("02")).isEmpty());
    EXPECT_EQ(ringkas(ledger::bacaJurnalTidakBalance(d.db(), QStringLiteral("01"))), QStringList{"B=10.01"});
    ledger::cariJurnalTidakBalance(d.db(), QStringLiteral("01"), QDate(2026, 3, 1), QDate(2026, 3, 31));
    // User 01 has now run the same search twice. Rows that were added instead of replaced would
    // give 2.
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM Jurnalsalah WHERE user_id = '01'"))->toInt(), 1);
}

// The search for lines without a header returns no value when each line has one, and otherwise the
// lowest number among the orphans.
TEST_F(CekBalance, BarisTanpaKepalaPertamaMenurutNomor)
{
    jurnal(QStringLiteral("GL0326010001"), QStringLiteral("2026-03-15"), {10, -10});
    EXPECT_EQ(ledger::cariBarisTanpaKepala(d.db()), std::nullopt);
    // A header whose number differs only in case is the line's header.
    sql::jalankan(d.db(), QStringLiteral("UPDATE hjurnal SET nomor = 'gl0326010001'"));
    EXPECT_EQ(ledger::cariBarisTanpaKepala(d.db()), std::nullopt);

    // The higher number goes in first, so a search that followed insertion order would return
    // GL0326019999 and fail.
    sql::jalankan(d.db(), QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet) VALUES "
                                         "('GL0326019999', '2026-03-15', '01.111', 1),"
                                         "('GL0326010500', '2026-03-15', '01.111', 1)"));
    EXPECT_EQ(ledger::cariBarisTanpaKepala(d.db()), QStringLiteral("GL0326010500"));
}

TEST_F(CekBalance, JendelaMenampilkanDanMencetak)
{
    jurnal(QStringLiteral("GL0326010007"), QStringLiteral("2026-03-15"), {1234.5, -100});
    jurnal(QStringLiteral("GL0326010008"), QStringLiteral("2026-03-16"), {10, -10});
    JurnalSalah w(d.db(), sesi);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Jurnal Tidak Balance"));
    EXPECT_FALSE(w.Command3->isEnabled());
    // The window is not shown in this test, so isVisible() would be false for any of its widgets.
    // isHidden() tells whether the button itself was hidden.
    EXPECT_TRUE(w.Command2->isHidden());
    EXPECT_EQ(w.DTPicker1->date(), QDate(2026, 3, 31));

    w.DTPicker1->setDate(QDate(2026, 3, 1));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(perekam.teks().isEmpty());
    // Without a row, item(0, 0) would be a null pointer, so the test must stop here if the grid is
    // empty.
    ASSERT_EQ(w.flexgrid->rowCount(), 1);
    EXPECT_EQ(w.flexgrid->item(0, 0)->text(), QStringLiteral("GL0326010007"));
    EXPECT_EQ(w.flexgrid->item(0, 1)->text(), QStringLiteral("15/03/2026"));
    // 1234.5 less 100, with two decimals. The printed report shows the same difference in whole
    // units, and there the half goes up to 1,135.
    EXPECT_EQ(w.flexgrid->item(0, 4)->text(), QStringLiteral("1,134.50"));
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_TRUE(w.P1->isHidden());

    // The report is built from the rows stored by the search, not from the grid, so it needs only
    // the user's id and a search made before.
    const auto dok = JurnalSalah::laporanCetak(ledger::bacaJurnalTidakBalance(d.db(), sesi.userId)).susun();
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Jurnal Tidak Balance")));
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("31/03/2026 16:45")));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"GL0326010007"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTanggal")), QStringList{"15/03/2026"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNoRef")), QStringList{"R-GL0326010007"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSelisih")), QStringList{"1,135"});

    // Only balanced journals: said so, and nothing left to print.
    w.DTPicker1->setDate(QDate(2026, 3, 16));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList{"Tidak ada jurnal yang tidak balance !"});
    EXPECT_EQ(perekam.semua().last().judul, ui::judulBawaan());
    EXPECT_EQ(w.flexgrid->rowCount(), 0);
    EXPECT_FALSE(w.Command3->isEnabled());

    // No journal in the range: the search ends without a word.
    perekam.bersihkan();
    w.DTPicker1->setDate(QDate(2026, 3, 20));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(perekam.teks().isEmpty());
}

TEST_F(CekBalance, PerintahTersembunyiMencariBarisYatim)
{
    jurnal(QStringLiteral("GL0326010001"), QStringLiteral("2026-03-15"), {10, -10});
    sql::jalankan(d.db(), QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet) "
                                         "VALUES ('GL0326010002', '2026-03-15', '01.111', 1)"));
    JurnalSalah w(d.db(), sesi);
    // isVisible() is true only if the parent window is on screen as well, so this test, unlike the
    // one above, has to show it.
    w.show();
    QTest::mouseDClick(w.Label3, Qt::LeftButton);
    ASSERT_TRUE(w.Command2->isVisible());

    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList{"GL0326010002 Forever Alone "});
    // Finding an orphan leaves the button in place, so the search can be repeated after the line
    // is dealt with. Only a search that finds nothing hides it again, as checked at the end.
    EXPECT_TRUE(w.Command2->isVisible());

    sql::jalankan(d.db(), QStringLiteral("DELETE FROM djurnal WHERE nomor = 'GL0326010002'"));
    perekam.bersihkan();
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList{"tidak ada djurnal yang Forever Alone"});
    EXPECT_EQ(perekam.semua().last().judul, ui::judulBawaan());
    EXPECT_FALSE(w.Command2->isVisible());
}
