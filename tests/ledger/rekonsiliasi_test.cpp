/*
 * Checks the reconciliation of an account's ledger lines, first through the functions that list
 * and mark them and then through the window where a user ticks them. The fixture supplies ten
 * lines around a fixed date; a line carries 'Belum' until it is reconciled and 'Sudah' afterwards.
 * Listing comes first, and the listed rows, amounts included, are what the marking receives inside
 * a Simpanan that ends with selesai(). Several tests change the data or the save lock between
 * those two steps to see how a stale list or a busy lock is handled.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "core/jam.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/rekonsiliasi.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "ledger/windows/valid.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

const QString kBank = QStringLiteral("01.112");

// Holds one database, one session and one message recorder per test. The expected IDs, dates and
// counts below all depend on the rows inserted in SetUp, so a new row there can shift several
// tests.
class Rekonsiliasi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be set before a window is built: both date pickers are expected to open on this
        // day.
        jam::setel(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        sesi.userId = QStringLiteral("01");
        // IDs 1..10 in this order.
        d.jalankan(QStringLiteral(
            "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan) VALUES "
            "('GL0326010001', '2026-03-01', 'BM-1', 'Setoran'),"
            "('GL0326010002', '2026-03-10', 'BK-2', 'Biaya bank'),"
            "('GL0226010001', '2026-02-28', 'BM-0', 'Lama'),"
            "('GL0326010003', '2026-03-11', 'BM-3', 'Besok'),"
            "('GL0326010004', '2026-03-05', 'X', 'Lain');"
            "INSERT INTO djurnal (ID, nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid) VALUES "
            "(1, 'GL0226010001', '2026-02-28', '01.112', 'Bank BCA', 5, 0, 'Belum'),"
            "(2, 'GL0326010001', '2026-03-01', '01.112', 'Bank BCA', 100, 0, 'Belum'),"
            "(3, 'GL0326010001', '2026-03-01', '01.112', 'Bank BCA', 0, 40, 'Belum'),"
            "(4, 'GL0326010002', '2026-03-10 15:30:00', '01.112', 'Bank BCA', 0, 2.5, 'Belum'),"
            "(5, 'GL0326010003', '2026-03-11', '01.112', 'Bank BCA', 7, 0, 'Belum'),"
            "(6, 'GL0326010004', '2026-03-05', '01.112', 'Bank BCA', 8, 0, 'Sudah'),"
            "(7, 'GL0326010004', '2026-03-05', '01.112', 'Bank BCA', 9, 0, 'Valid'),"
            "(8, 'GL0326010004', '2026-03-05', '01.112', 'Bank BCA', 10, 0, ''),"
            "(9, 'GL0326010004', '2026-03-05', '01.111', 'Kas', 11, 0, 'Belum'),"
            "(10, 'GL9999', '2026-03-05', '01.112', 'Bank BCA', 12, 0, 'Belum')"));
    }
    void TearDown() override
    {
        // Carries out pending deleteLater() calls now, as no event loop runs here. The fixture's
        // members are destroyed only after TearDown, so the database still exists while those
        // objects go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        jam::setel({});
    }

    // Gives one "ID=mark" text per line in ID order, so the entry for ID n is at index n - 1. A
    // NULL mark and an empty one look the same, as in "8=".
    QStringList tanda() const
    {
        QStringList hasil;
        QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT ID || '=' || IFNULL(valid, '') FROM djurnal ORDER BY ID"));
        while (q.next())
            hasil << q.value(0).toString();
        return hasil;
    }

    // Keeps the order of the rows, so comparing the result also checks how the listing sorts.
    static QList<qint64> idDari(const QList<ledger::BarisRekonsiliasi>& baris)
    {
        QList<qint64> id;
        for (const auto& b : baris)
            id << b.id;
        return id;
    }

    uji::DatabaseUji d;
    Sesi sesi;
    ui::PerekamPesan perekam;
};

}  // namespace

TEST_F(Rekonsiliasi, BarisBelumDalamRentangInklusif)
{
    const auto baris = ledger::barisBelumRekonsiliasi(d.db(), kBank, QDate(2026, 3, 1), QDate(2026, 3, 10));
    // The day before and after the range, other marks, another account and a line without a
    // header stay out; two lines of one journal are two rows.
    EXPECT_EQ(idDari(baris), (QList<qint64>{2, 3, 4}));
    // Stops the test here if the count is off, before the rows are indexed.
    ASSERT_EQ(baris.size(), 3);
    EXPECT_EQ(baris[0].nomor, QStringLiteral("GL0326010001"));
    EXPECT_EQ(baris[0].noRef, QStringLiteral("BM-1"));
    EXPECT_EQ(baris[0].keterangan, QStringLiteral("Setoran"));
    EXPECT_DOUBLE_EQ(baris[0].debet.toDouble(), 100.0);
    EXPECT_EQ(baris[2].tanggal, QDate(2026, 3, 10));
    EXPECT_DOUBLE_EQ(baris[2].kredit.toDouble(), 2.5);

    // An empty account number matches nothing, even over the whole year; it does not mean all
    // accounts.
    EXPECT_TRUE(ledger::barisBelumRekonsiliasi(d.db(), QString(), QDate(2026, 1, 1), QDate(2026, 12, 31)).isEmpty());
}

TEST_F(Rekonsiliasi, TandaiHanyaBarisYangDicentangDanMasihBelum)
{
    const auto daftar = ledger::barisBelumRekonsiliasi(d.db(), kBank, QDate(2026, 3, 1), QDate(2026, 3, 10));
    ASSERT_EQ(idDari(daftar), (QList<qint64>{2, 3, 4}));
    // Line 6 was listed before another user reconciled it: it is left alone.
    ledger::BarisRekonsiliasi sudah = daftar[0];
    // ID 6 is given its stored debit of 8, and the copied credit is already 0, so the amounts
    // agree and the mark 'Sudah' is what has to keep it out of the count.
    sudah.id = 6;
    sudah.debet = 8;
    Simpanan s(d.db(), QStringLiteral("01"));
    EXPECT_EQ(ledger::tandaiRekonsiliasi(s, kBank, {daftar[1], daftar[0], sudah}), 2);
    s.selesai();
    EXPECT_EQ(tanda(), (QStringList{"1=Belum", "2=Sudah", "3=Sudah", "4=Belum", "5=Belum", "6=Sudah", "7=Valid",
                                    "8=", "9=Belum", "10=Belum"}));
}

// A line ticked against the amounts listed: when another user changed them (an edit of the
// journal) or took the line away, the whole save is refused.
TEST_F(Rekonsiliasi, BarisBerubahSejakDidaftarDitolak)
{
    // B's edit keeps the journal balanced, as any save must.
    const struct {
        const char* kasus;
        // Statements parted by ';' and run one at a time, with none at the end because split()
        // would then yield an empty one. Debits and credits stay equal: 160 each after the edit,
        // 40 each after the deletion.
        const char* ubah;
    } kasus[] = {
        {"jumlah diedit", "UPDATE djurnal SET debet = 120 WHERE ID = 2;UPDATE djurnal SET kredit = 120 WHERE ID = 4"},
        {"baris dihapus", "DELETE FROM djurnal WHERE ID = 2;DELETE FROM djurnal WHERE ID = 4"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kasus);
        // A new database for each case, so that the edit of the first does not reach the second;
        // the fixture's own rows play no part.
        uji::DatabaseUji db;
        db.jalankan(QStringLiteral("INSERT INTO hjurnal (nomor, tanggal) VALUES ('GL0326010001', '2026-03-01');"
                                   "INSERT INTO djurnal (ID, nomor, tanggal, perkiraan, debet, kredit, valid) VALUES "
                                   "(2, 'GL0326010001', '2026-03-01', '01.112', 100, 0, 'Belum'),"
                                   "(3, 'GL0326010001', '2026-03-01', '01.112', 0, 40, 'Belum'),"
                                   "(4, 'GL0326010001', '2026-03-01', '04.111', 0, 100, 'Belum'),"
                                   "(5, 'GL0326010001', '2026-03-01', '06.126', 40, 0, 'Belum')"));
        uji::DuaPengguna dua(db);
        const auto dilihatA = ledger::barisBelumRekonsiliasi(dua.a, kBank, QDate(2026, 3, 1), QDate(2026, 3, 1));
        ASSERT_EQ(dilihatA.size(), 2);
        uji::simpanSebagai(dua.b, QStringLiteral("02"), [&](Simpanan&) {
            for (const QString& perintah : QString::fromLatin1(k.ubah).split(QLatin1Char(';')))
                sql::jalankan(dua.b, perintah);
        });
        uji::harusDitolak(
            dua.a,
            [&] {
                uji::simpanSebagai(dua.a, QStringLiteral("01"),
                                   [&](Simpanan& s) { ledger::tandaiRekonsiliasi(s, kBank, dilihatA); });
            },
            QStringLiteral("GL0326010001"));
    }
}

TEST_F(Rekonsiliasi, JendelaValidMenandaiYangDicentang)
{
    valid w(d.db(), sesi);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Rekonsiliasi"));
    EXPECT_EQ(w.DTPicker1->date(), QDate(2026, 3, 10));
    EXPECT_EQ(w.DTPicker2->date(), QDate(2026, 3, 10));
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);  // no account yet

    // DTPicker2 is the start of the range and DTPicker1 the end, which stays on 10 March. Filling
    // in the account afterwards is enough to load the list, with no button pressed.
    w.DTPicker2->setDate(QDate(2026, 3, 1));
    w.txtkode->setText(kBank);
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 3);
    // Use this pointer only before the click below: saving reloads the list, and the row may no
    // longer exist.
    const QTreeWidgetItem* pertama = w.ListView1->topLevelItem(0);
    EXPECT_EQ(pertama->text(0), QStringLiteral("01/03/2026"));
    EXPECT_EQ(pertama->text(1), QStringLiteral("GL0326010001"));
    EXPECT_EQ(pertama->text(4), QStringLiteral("100.00"));
    EXPECT_EQ(pertama->text(5), QStringLiteral("0.00"));

    w.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w.ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    QTest::mouseClick(w.cmdsimpan, Qt::LeftButton);

    EXPECT_TRUE(perekam.teks().isEmpty());
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(1), QStringLiteral("GL0326010002"));
    EXPECT_EQ(tanda().mid(1, 3), (QStringList{"2=Sudah", "3=Sudah", "4=Belum"}));
    // 'y' means that the save lock is free again; the next test sets 'n' to hold it.
    EXPECT_TRUE(sql::satuNilai(d.db(), QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'"))
                    ->toString() == QStringLiteral("y"));
}

TEST_F(Rekonsiliasi, KunciTerpakaiTidakMenandai)
{
    valid w(d.db(), sesi);
    w.DTPicker2->setDate(QDate(2026, 3, 1));
    w.txtkode->setText(kBank);
    w.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // Taken after the list is loaded and ticked, so it is the save that meets the held lock.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));

    QTest::mouseClick(w.cmdsimpan, Qt::LeftButton);

    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("User lain sedang melakukan penyimpanan.")));
    EXPECT_EQ(tanda()[1], QStringLiteral("2=Belum"));
    // A refused save leaves the list as it was, so the user can try again.
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 3);
}

TEST_F(Rekonsiliasi, PemilihPerkiraanMengisiNomorDanNama)
{
    valid w(d.db(), sesi);
    w.show();
    w.DTPicker2->setDate(QDate(2026, 3, 1));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // The picker opened by the click is reached through aktif(), which has to be checked for null
    // before use.
    Dperkiraan_sok* p = Dperkiraan_sok::aktif();
    ASSERT_NE(p, nullptr);
    // Option1 goes with a search by account number, which is what Text3 receives.
    p->Option1->setChecked(true);
    p->Text3->setText(kBank);
    p->cari();
    p->pilih();

    EXPECT_EQ(w.txtkode->text(), kBank);
    EXPECT_EQ(w.txtnama->text(), QStringLiteral("Bank BCA"));
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 3);
}
