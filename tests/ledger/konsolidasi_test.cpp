/*
 * Exercises month-end consolidation, in which one month's movement of the linked accounts in a
 * source database becomes a single journal in a target database. The steps depend on each other:
 * hitungMutasi writes the month's sums into debet2, kredit2 and saldo2 of the source's coa,
 * akunKonsolidasi and cekLink pick the accounts from there, and konsolidasi turns them into
 * journal lines in the target. The journal number and the user's rights come from the source, the
 * account descriptions from the target. The fixture prepares both databases and fixes the clock,
 * so numbers and dates can be compared literally. The last two tests drive the same steps through
 * the window's buttons.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QPointer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "core/hak.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/konsolidasi.h"
#include "ledger/windows/Konsolidasi.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

// Keeps just the first column, so queries that check several columns join them with || into one
// string. In SQLite one NULL operand makes the whole joined string NULL, which arrives here as an
// empty entry and fails the comparison.
QStringList baris(const QSqlDatabase& db, const QString& perintah)
{
    QStringList hasil;
    QSqlQuery q = sql::jalankan(db, perintah);
    while (q.next())
        hasil << q.value(0).toString();
    return hasil;
}

// The result is dereferenced untested, so the query has to yield a value, as COUNT(*) does even on
// an empty table.
int angkaDari(const QSqlDatabase& db, const QString& perintah) { return sql::satuNilai(db, perintah)->toInt(); }

// Turns the outcome of an action into a string: the message of a thrown Galat, or an empty string
// when nothing is thrown. Comparing with QString() therefore asserts success. Exceptions of other
// types pass through and fail the test.
QString galatDari(const std::function<void()>& aksi)
{
    try {
        aksi();
    } catch (const Galat& g) {
        return g.pesan();
    }
    return {};
}

// sumber is the file the user works in, tujuan the file that receives the journal. GoogleTest
// builds a new fixture for each test, so sums and counters do not carry over from one test to the
// next.
class Konsolidasi_ : public ::testing::Test {
protected:
    // March 2026 is the month under test; journals E and F lie one day outside it on either side.
    // The linked accounts balance: debits of 700 + 50 + 300 (01.111, 02.111, 06.121) and credits
    // of 200 + 150 + 700 (01.111, 02.111, 04.111) both make 1050. 01.111 is linked to a different
    // number, 01.113, to show that lines go to the link and not to the source's own account
    // number.
    void SetUp() override
    {
        // The journal number takes its month and year from this clock, not from the journal date:
        // a journal dated 2026-03-31 still gets a number starting with GL0426.
        jam::setel(QDateTime(QDate(2026, 4, 5), QTime(8, 0)));
        sesi.userId = QStringLiteral("01");
        // An older file's rows: journal D posts to the heading account 01.110, which the file now
        // refuses.
        uji::tulisBerkasLama(sumber.db(), QStringLiteral(
            "INSERT INTO coa (perkiraan, deskripsi, tingkat, grup, saldo2) VALUES ('07.001', 'Aneh', 'D', 'LAIN', 3);"
            "UPDATE coa SET debet2 = 9 WHERE perkiraan = '01.110';"
            "UPDATE coa SET Link = '01.113' WHERE perkiraan = '01.111';"
            "UPDATE coa SET Link = '02.111' WHERE perkiraan = '02.111';"
            "UPDATE coa SET Link = '04.111' WHERE perkiraan = '04.111';"
            "UPDATE coa SET Link = '01.112' WHERE perkiraan = '01.112';"
            "UPDATE coa SET Link = '01.113' WHERE perkiraan = '01.113';"
            "UPDATE coa SET Link = '06.121' WHERE perkiraan = '06.121';"
            // Every journal balances, and so does the month of the linked accounts: the journal
            // sent to the target must balance too.
            "INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES "
            "('A', '2026-03-01', '01.111', 500, 0), ('A', '2026-03-31 17:00:00', '01.111', 200, 0),"
            "('A', '2026-03-15', '01.111', 0, 200), ('A', '2026-03-01', '04.111', 0, 700),"
            "('A', '2026-03-15', '06.121', 200, 0),"
            "('B', '2026-03-10', '02.111', 0, 150), ('B', '2026-03-11', '02.111', 50, 0),"
            "('B', '2026-03-10', '06.121', 100, 0),"
            "('C', '2026-03-12', '01.112', 300, 0), ('C', '2026-03-12', '01.112', 0, 300),"
            "('D', '2026-03-12', '01.110', 0, 4), ('D', '2026-03-12', '07.001', 4, 0),"
            "('E', '2026-02-28', '01.111', 1000, 0), ('E', '2026-02-28', '03.111', 0, 1000),"
            "('F', '2026-04-01', '01.111', 1000, 0), ('F', '2026-04-01', '03.111', 0, 1000)"));
        // The target's own counter is not the one the number comes from.
        tujuan.jalankan(QStringLiteral("UPDATE hitung SET GL = 41 WHERE user_id = '01';"
                                       "UPDATE coa SET deskripsi = 'Kas Cabang A' WHERE perkiraan = '01.113'"));
    }
    void TearDown() override
    {
        // Windows closed during a test wait for a deferred delete that no running event loop
        // delivers here. Sending it now removes them while the databases they use still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The clock is global, so the fixed time is cleared for the tests that follow.
        jam::setel({});
    }

    void hitungMaret()
    {
        Simpanan s(sumber.db(), sesi.userId);
        ledger::hitungMutasi(s, 3, 2026);
        // Ends the save, so that the sums stand in coa when the later steps read them.
        s.selesai();
    }

    QString mutasi(const QString& perkiraan) const
    {
        QSqlQuery q = sql::jalankan(sumber.db(), QStringLiteral("SELECT debet2, kredit2, saldo2 FROM coa WHERE perkiraan = ?"),
                                    {perkiraan});
        q.next();
        return QStringLiteral("%1/%2/%3").arg(q.value(0).toDouble()).arg(q.value(1).toDouble()).arg(q.value(2).toDouble());
    }

    // Reads debet1, kredit1 and saldo1, not the month columns ending in 2. TOTAL yields 0.0 where
    // SUM would yield NULL, so the joined string survives columns without values.
    QString totalTujuan() const
    {
        return baris(tujuan.db(), QStringLiteral("SELECT TOTAL(debet1) || '/' || TOTAL(kredit1) || '/' || TOTAL(saldo1) "
                                                 "FROM coa"))
            .value(0);
    }

    // The rows come in ID order, so an expected list also fixes the order of the accounts and that
    // of debit before credit within an account.
    QStringList barisTujuan() const
    {
        return baris(tujuan.db(), QStringLiteral("SELECT nomor || ' ' || tanggal || ' ' || perkiraan || ' ' || deskripsi "
                                                 "|| ' ' || debet || ' ' || kredit || ' ' || valid FROM djurnal ORDER BY ID"));
    }

    uji::DatabaseUji sumber;
    uji::DatabaseUji tujuan;
    Sesi sesi;
    // Collects the messages the windows show, in order, until bersihkan empties it.
    ui::PerekamPesan perekam;
};

}  // namespace

// The balance follows the account's normal side: debit minus credit for classes 01 and 06, credit
// minus debit for 02 and 04. So 01.111 has 700 - 200 = 500 and 02.111 has 150 - 50 = 100. The 1000
// of 28 February and the 1000 of 1 April stay out of 01.111.
TEST_F(Konsolidasi_, HitungMutasiSebulanPerAkunDetail)
{
    hitungMaret();
    // The second debit is stamped 2026-03-31 17:00:00, so the upper bound has to take in the whole
    // last day. A text comparison with '2026-03-31' alone would lose those 200 and give
    // 500/200/300.
    EXPECT_EQ(mutasi(QStringLiteral("01.111")), QStringLiteral("700/200/500"));  // both month ends counted
    EXPECT_EQ(mutasi(QStringLiteral("04.111")), QStringLiteral("0/700/700"));    // credit side
    EXPECT_EQ(mutasi(QStringLiteral("02.111")), QStringLiteral("50/150/100"));
    EXPECT_EQ(mutasi(QStringLiteral("01.112")), QStringLiteral("300/300/0"));
    EXPECT_EQ(mutasi(QStringLiteral("01.113")), QStringLiteral("0/0/0"));
    EXPECT_EQ(mutasi(QStringLiteral("06.121")), QStringLiteral("300/0/300"));
    // The 9 was put there by SetUp and is still in place although journal D credits this account
    // with 4: the heading account is neither summed nor cleared.
    EXPECT_EQ(mutasi(QStringLiteral("01.110")), QStringLiteral("9/0/0"));  // not a detail account
    EXPECT_EQ(mutasi(QStringLiteral("07.001")), QStringLiteral("4/0/3"));  // unknown class keeps its balance

    const auto akun = ledger::akunKonsolidasi(sumber.db());
    QStringList nomor;
    for (const auto& a : akun)
        nomor << a.perkiraan + QLatin1String(">") + a.link;
    // 01.112 drops out because its 300 on both sides cancel, and 01.113 because it had no
    // movement. 07.001 did move, but SetUp gave it no link. The list comes in account order, which
    // the journal lines follow.
    EXPECT_EQ(nomor, (QStringList{"01.111>01.113", "02.111>02.111", "04.111>04.111", "06.121>06.121"}));
}

// One message covers six kinds of bad target: the source itself, the source under another
// spelling, a text file, a database with the wrong tables, a missing file and an empty path.
TEST_F(Konsolidasi_, TujuanYangTidakBolehDitolak)
{
    QFile teks(tujuan.folder() + QStringLiteral("/bukan.db"));
    ASSERT_TRUE(teks.open(QIODevice::WriteOnly));
    teks.write("bukan database");
    teks.close();
    {
        // The handle lives in its own block because Qt wants the QSqlDatabase objects of a
        // connection gone before removeDatabase; otherwise it warns that the connection is still
        // in use.
        QSqlDatabase lain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lain"));
        lain.setDatabaseName(tujuan.folder() + QStringLiteral("/lain.db"));
        ASSERT_TRUE(lain.open());
        // A valid SQLite file that even has a coa table, but with a single column, so neither the
        // file format nor the table's name is enough to be accepted.
        sql::jalankan(lain, QStringLiteral("CREATE TABLE coa (perkiraan TEXT)"));
        lain.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lain"));

    const QString ditolak = QStringLiteral("Database tujuan tidak ditemukan !");
    // The added /./ names the same file with a different string, so a plain comparison of the two
    // paths would let the source through as its own target.
    const QString sendiri = QFileInfo(sumber.path()).absolutePath() + QStringLiteral("/./") +
                            QFileInfo(sumber.path()).fileName();
    for (const QString& path : {sumber.path(), sendiri, tujuan.folder() + QStringLiteral("/bukan.db"),
                                tujuan.folder() + QStringLiteral("/lain.db"), tujuan.folder() + QStringLiteral("/tidak.db"),
                                QString()}) {
        // By default SQLite creates an absent file on opening, and it notices that a file is no
        // database only when it first reads it. A successful open therefore does not prove a
        // usable target.
        EXPECT_EQ(galatDari([&] { ledger::DatabaseTujuan t(sumber.db(), path); }), ditolak) << path.toStdString();
    }
    // The counter-check: a proper target is accepted, so the refusals above come from the paths.
    EXPECT_EQ(galatDari([&] { ledger::DatabaseTujuan t(sumber.db(), tujuan.path()); }), QString());
}

TEST_F(Konsolidasi_, CekLinkMenyebutAkunPertamaYangTidakAda)
{
    ledger::DatabaseTujuan t(sumber.db(), tujuan.path());
    // Before the month is summed no account takes part.
    EXPECT_EQ(galatDari([&] { ledger::cekLink(sumber.db(), t.db()); }), QStringLiteral("Link perkiraan tujuan belum diisi !"));

    hitungMaret();
    EXPECT_EQ(galatDari([&] { ledger::cekLink(sumber.db(), t.db()); }), QString());

    // The row goes while t is already open, and the next check must notice. The account name in
    // the message has to come from the source, as the target no longer has it.
    tujuan.jalankan(QStringLiteral("DELETE FROM coa WHERE perkiraan = '02.111'"));
    EXPECT_EQ(galatDari([&] { ledger::cekLink(sumber.db(), t.db()); }),
              QStringLiteral("Perkiraan tujuan untuk perkiraan HUTANG DAGANG tidak ditemukan !"));
}

TEST_F(Konsolidasi_, JurnalDiTujuanDenganNomorDariSumber)
{
    hitungMaret();
    // Taken beforehand to show that the journal leaves the target's running balances alone; its
    // lines arrive with valid set to 'Belum'.
    const QString totalAwal = totalTujuan();
    {
        ledger::DatabaseTujuan t(sumber.db(), tujuan.path());
        // The number is made of GL, the clock's month and year 04 and 26, the user 01 and the
        // source's next counter value 0001.
        EXPECT_EQ(ledger::konsolidasi(sumber.db(), sesi.userId, t.db(), QDate(2026, 3, 31), QStringLiteral("Konsolidasi Maret")),
                  QStringLiteral("GL0426010001"));
    }
    // Nothing stands between the bars for kode, so it is stored as an empty string; a NULL would
    // have made the whole row NULL. jumlah in the header is 0 although the lines add up to 1050 a
    // side.
    EXPECT_EQ(baris(tujuan.db(), QStringLiteral("SELECT nomor || '|' || tanggal || '|' || no_ref || '|' || keterangan || '|' "
                                                "|| Status || '|' || kode || '|' || jumlah FROM hjurnal")),
              QStringList{"GL0426010001|2026-03-31|Konsolidasi|Konsolidasi Maret|ko||0.0"});
    // Gross: the month's debits and credits of an account as two lines; a balanced account sends nothing.
    EXPECT_EQ(barisTujuan(), (QStringList{"GL0426010001 2026-03-31 01.113 Kas Cabang A 700.0 0.0 Belum",
                                          "GL0426010001 2026-03-31 01.113 Kas Cabang A 0.0 200.0 Belum",
                                          "GL0426010001 2026-03-31 02.111 Hutang Dagang 50.0 0.0 Belum",
                                          "GL0426010001 2026-03-31 02.111 Hutang Dagang 0.0 150.0 Belum",
                                          "GL0426010001 2026-03-31 04.111 Penjualan Barang Dagang 0.0 700.0 Belum",
                                          "GL0426010001 2026-03-31 06.121 Biaya Gaji Karyawan 300.0 0.0 Belum"}));
    EXPECT_EQ(totalTujuan(), totalAwal);
    // The source's counter moves from 0 to 1, while the target's 41 is neither used nor changed.
    EXPECT_EQ(angkaDari(sumber.db(), QStringLiteral("SELECT GL FROM hitung WHERE user_id = '01'")), 1);
    EXPECT_EQ(angkaDari(tujuan.db(), QStringLiteral("SELECT GL FROM hitung WHERE user_id = '01'")), 41);
    // 'y' means that no save is in progress; 'n' makes konsolidasi refuse. Both files have to be
    // back at 'y' after a run that writes to both.
    EXPECT_EQ(baris(sumber.db(), QStringLiteral("SELECT Status FROM status")), QStringList{"y"});
    EXPECT_EQ(baris(tujuan.db(), QStringLiteral("SELECT Status FROM status")), QStringList{"y"});
    // The journal exists in the target only. The lines SetUp wrote to the source have no headers,
    // so this count starts at 0.
    EXPECT_EQ(angkaDari(sumber.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")), 0);

    // A second run for the same month is a second journal.
    ledger::DatabaseTujuan t(sumber.db(), tujuan.path());
    ledger::konsolidasi(sumber.db(), sesi.userId, t.db(), QDate(2026, 3, 31), QStringLiteral("Lagi"));
    EXPECT_EQ(baris(tujuan.db(), QStringLiteral("SELECT nomor FROM hjurnal ORDER BY rowid")),
              (QStringList{"GL0426010001", "GL0426010002"}));
}

// Makes konsolidasi fail in four ways on the same pair of databases and looks at the data only
// afterwards, so a trace left by one of them shows in the final counts.
TEST_F(Konsolidasi_, TidakMenulisApaPunBilaGagal)
{
    hitungMaret();
    ledger::DatabaseTujuan t(sumber.db(), tujuan.path());
    const auto jalankan = [&](const QString& ket) {
        return galatDari([&] { ledger::konsolidasi(sumber.db(), sesi.userId, t.db(), QDate(2026, 3, 31), ket); });
    };
    // Two spaces count as an empty text.
    EXPECT_EQ(jalankan(QStringLiteral("  ")), QStringLiteral("Keterangan dan tanggal harus diisi!"));
    EXPECT_EQ(galatDari([&] { ledger::konsolidasi(sumber.db(), sesi.userId, t.db(), QDate(), QStringLiteral("x")); }),
              QStringLiteral("Keterangan dan tanggal harus diisi!"));

    // Imitates another user in the middle of a save. The flag has to go back to 'y' afterwards, or
    // the next case would fail for this reason instead of its own.
    sumber.jalankan(QStringLiteral("UPDATE status SET Status = 'n'"));
    EXPECT_TRUE(jalankan(QStringLiteral("x")).startsWith(QStringLiteral("User lain sedang melakukan penyimpanan.")));
    sumber.jalankan(QStringLiteral("UPDATE status SET Status = 'y'"));

    // The last account's counterpart is missing: the three before it are not sent either.
    tujuan.jalankan(QStringLiteral("DELETE FROM coa WHERE perkiraan = '06.121'"));
    // cekLink is not called in this test: konsolidasi looks for the counterparts itself, which
    // matters when the target changes between the two steps.
    EXPECT_EQ(jalankan(QStringLiteral("x")),
              QStringLiteral("Perkiraan tujuan untuk perkiraan Biaya Gaji Karyawan tidak ditemukan !"));

    EXPECT_EQ(angkaDari(tujuan.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")), 0);
    EXPECT_EQ(angkaDari(tujuan.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal")), 0);
    // The counter still stands at 0, so a failed run uses up no number.
    EXPECT_EQ(angkaDari(sumber.db(), QStringLiteral("SELECT GL FROM hitung WHERE user_id = '01'")), 0);
    EXPECT_EQ(baris(sumber.db(), QStringLiteral("SELECT Status FROM status")), QStringList{"y"});
    EXPECT_EQ(baris(tujuan.db(), QStringLiteral("SELECT Status FROM status")), QStringList{"y"});
}

// The right is the consolidation window's, asked in the file the user is logged in to: cut there,
// or the user gone, nothing is written on either side, whatever the target's rights say.
TEST_F(Konsolidasi_, HakDitanyaDiDatabaseSumber)
{
    hitungMaret();
    // Takes the rights away from the users in the target. The consolidation at the end still
    // succeeds, which shows that these flags are not consulted.
    sql::jalankan(tujuan.db(), QStringLiteral("UPDATE user1 SET Flag = ?"), {QString(hak::jumlahPosisi, QLatin1Char('0'))});
    ledger::DatabaseTujuan t(sumber.db(), tujuan.path());
    const auto konsolidasiSebagai = [&](const QString& userId) {
        return galatDari([&] { ledger::konsolidasi(sumber.db(), userId, t.db(), QDate(2026, 3, 31), QStringLiteral("x")); });
    };
    QString flag(hak::jumlahPosisi, QLatin1Char('1'));
    // Flag holds one character per right, counted from 1, so right n sits at index n - 1. The
    // other positions stay '1', which leaves this one as the reason for the refusal.
    flag[hak::rekonsiliasi - 1] = QLatin1Char('0');
    const QString aturHak = QStringLiteral("UPDATE user1 SET Flag = ? WHERE user_id = '01'");
    sql::jalankan(sumber.db(), aturHak, {flag});
    // Taken after the flag update, which would otherwise count as a change made by konsolidasi.
    const auto sebelum = std::vector{uji::sidikBerkas(sumber.db()), uji::sidikBerkas(tujuan.db())};
    EXPECT_EQ(konsolidasiSebagai(sesi.userId), hak::pesanSimpanDitolak(hak::rekonsiliasi));
    // A user without a row is treated like one without the right and gets the same message.
    EXPECT_EQ(konsolidasiSebagai(QStringLiteral("09")), hak::pesanSimpanDitolak(hak::rekonsiliasi));
    EXPECT_TRUE((std::vector{uji::sidikBerkas(sumber.db()), uji::sidikBerkas(tujuan.db())}) == sebelum);

    sql::jalankan(sumber.db(), aturHak, {QString(hak::jumlahPosisi, QLatin1Char('1'))});
    EXPECT_EQ(konsolidasiSebagai(sesi.userId), QString());
    EXPECT_EQ(angkaDari(tujuan.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")), 1);
}

// The target's own journals may already carry the number the source's counter gives: refused,
// nothing written on either side; the user is told that a retry draws the same number, and how to
// go on, which works.
TEST_F(Konsolidasi_, NomorYangSudahAdaDiTujuanDitolak)
{
    hitungMaret();
    // With the clock in April 2026, user 01 and the counter at 0, the next number is known in
    // advance, so the target can be given a journal that already bears it.
    tujuan.jalankan(QStringLiteral("INSERT INTO hjurnal (nomor, tanggal, keterangan) "
                                   "VALUES ('GL0426010001', '2026-04-01', 'milik tujuan')"));
    ledger::DatabaseTujuan t(sumber.db(), tujuan.path());
    const auto oleh = [&](const QString& user) {
        return galatDari([&] { ledger::konsolidasi(sumber.db(), user, t.db(), QDate(2026, 3, 31), QStringLiteral("x")); });
    };
    const QString ditolak = QStringLiteral(
        "Nomor GL0426010001 sudah dipakai di database tujuan.\nKonsolidasi tidak disimpan.\n"
        "Nomor ini diambil dari nomor urut jurnal (GL) user 01 di database ini, sehingga user 01 akan mendapat nomor "
        "yang sama setiap kali mencoba lagi. Lakukan konsolidasi ini dengan login sebagai user lain.");
    EXPECT_EQ(oleh(sesi.userId), ditolak);
    // The refused run did not advance the counter, so the second attempt draws 0001 again and
    // meets the same journal.
    EXPECT_EQ(oleh(sesi.userId), ditolak);
    EXPECT_EQ(baris(tujuan.db(), QStringLiteral("SELECT keterangan FROM hjurnal")), QStringList{"milik tujuan"});
    EXPECT_EQ(angkaDari(tujuan.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal")), 0);
    EXPECT_EQ(angkaDari(sumber.db(), QStringLiteral("SELECT GL FROM hitung WHERE user_id = '01'")), 0);
    EXPECT_EQ(baris(sumber.db(), QStringLiteral("SELECT Status FROM status")), QStringList{"y"});
    EXPECT_EQ(baris(tujuan.db(), QStringLiteral("SELECT Status FROM status")), QStringList{"y"});
    // As the message says: another user goes on.
    sumber.jalankan(QStringLiteral("INSERT INTO hitung (user_id) VALUES ('02');"
                                   "INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) "
                                   "SELECT 'KASIR', '02', \"Password\", Flag, 'a' FROM user1 WHERE user_id = '01'"));
    // User 02 needed a counter row and a login row with the rights of user 01. The user is part of
    // the number, so the first one for 02, GL0426020001, does not collide with GL0426010001.
    EXPECT_EQ(oleh(QStringLiteral("02")), QString());
    EXPECT_EQ(baris(tujuan.db(), QStringLiteral("SELECT nomor FROM hjurnal WHERE no_ref = 'Konsolidasi'")),
              QStringList{"GL0426020001"});
}

TEST_F(Konsolidasi_, JendelaLimaLangkah)
{
    // Created with new because the window deletes itself on closing; an object on the stack would
    // be destroyed twice. The QPointer turns null on deletion, which is how the end of the test
    // sees that the window has closed.
    auto* w = new Konsolidasi(sumber.db(), sesi);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Konsolidasi> hidup(w);
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Konsolidasi"));
    EXPECT_EQ(w->Frame4->title(), QStringLiteral("Langkah 4.  Memastikan Link Perkiraan"));
    // The button of the last step stays disabled until step 4 has passed.
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->FrameDatabase->isVisible());
    // The date box starts on the clock's day, written day first.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("05/04/2026"));

    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList{"Pilih dulu database tujuan !"});

    // Step 2: the chooser lists the database files of a folder; a click takes the path.
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    ASSERT_TRUE(w->FrameDatabase->isVisible());
    w->bukaFolder(tujuan.folder());
    ASSERT_EQ(w->File1->count(), 1);
    w->File1->setCurrentRow(0);
    // setCurrentRow moves the selection without a click, so the click signal is emitted by hand.
    emit w->File1->itemClicked(w->File1->item(0));
    // Canonical paths are compared because a folder can be spelled in more than one way, for
    // example through a symbolic link.
    EXPECT_EQ(QFileInfo(w->Text2->text()).canonicalFilePath(), QFileInfo(tujuan.path()).canonicalFilePath());
    // Command6 confirms the choice: Text3 takes over the path from Text2 and the chooser closes.
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    EXPECT_EQ(w->Text3->text(), w->Text2->text());
    EXPECT_FALSE(w->FrameDatabase->isVisible());

    // Step 3
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    ASSERT_TRUE(w->FramePeriode->isVisible());
    // The period starts at the clock's month and year. The months begin at 1, so index 2 below
    // selects March.
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("4"));
    EXPECT_EQ(w->Combo2->itemText(0), QStringLiteral("2005"));
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("2026"));
    w->Combo1->setCurrentIndex(2);
    perekam.bersihkan();
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList{"Proses Hitung Saldo selesai !"});
    EXPECT_EQ(w->Label13->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Label14->text(), QStringLiteral("2026"));
    EXPECT_TRUE(w->Label16->isVisible());
    EXPECT_FALSE(w->FramePeriode->isVisible());
    // The button leaves the same sums in coa as hitungMaret does.
    EXPECT_EQ(mutasi(QStringLiteral("01.111")), QStringLiteral("700/200/500"));

    // Step 4
    perekam.bersihkan();
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList{"Proses selesai. Anda bisa melanjutkan proses konsolidasi ! "});
    ASSERT_TRUE(w->Command1->isEnabled());

    // Step 5
    perekam.bersihkan();
    w->txtket->setText(QStringLiteral("Maret"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList{"Proses selesai !"});
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    // Closing only posts the deletion, so hidup would still be set if the event were not delivered
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hidup.isNull());
    // The journal carries the date from the window's date box, 5 April, not a date in the month
    // that was summed.
    EXPECT_EQ(baris(tujuan.db(), QStringLiteral("SELECT keterangan || ' ' || tanggal FROM hjurnal")),
              QStringList{"Maret 2026-04-05"});
    // The same six lines as in the direct run: two each for 01.111 and 02.111, one each for 04.111
    // and 06.121.
    EXPECT_EQ(angkaDari(tujuan.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal")), 6);
}

// Sums already in coa satisfy the link check, so step 4 can pass in a window where step 3 was not
// run. The journal has to be refused all the same, as nothing chosen in this window says which
// month the sums belong to.
TEST_F(Konsolidasi_, JendelaMenolakTanpaLangkahTigaDanTujuanSendiri)
{
    hitungMaret();  // sums left from an earlier run
    Konsolidasi w(sumber.db(), sesi);
    // Entered straight into the box, past the chooser, so the refusal has to come from the check
    // in step 4.
    w.Text2->setText(sumber.path());
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList{"Database tujuan tidak ditemukan !"});
    EXPECT_FALSE(w.Command1->isEnabled());

    tujuan.jalankan(QStringLiteral("DELETE FROM coa WHERE perkiraan = '02.111'"));
    w.Text2->setText(tujuan.path());
    perekam.bersihkan();
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList{"Perkiraan tujuan untuk perkiraan HUTANG DAGANG tidak ditemukan !"});
    EXPECT_FALSE(w.Command1->isEnabled());

    tujuan.jalankan(QStringLiteral("INSERT INTO coa (perkiraan, deskripsi, tingkat, grup) "
                                   "VALUES ('02.111', 'Hutang Dagang', 'D', 'HUTANG')"));
    perekam.bersihkan();
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    ASSERT_TRUE(w.Command1->isEnabled());
    w.txtket->setText(QStringLiteral("Maret"));
    perekam.bersihkan();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // One message is expected, and not the one for success; its wording is left open. The empty
    // hjurnal below shows that nothing was sent.
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_NE(perekam.terakhir(), QStringLiteral("Proses selesai !"));
    EXPECT_EQ(angkaDari(tujuan.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")), 0);
}
