// The receivable and payable lists and the due-date reminders offscreen: the open and settled
// lists of a date range on both sides, the overdue colour, the document lines, the deletion of a
// settled document, the items due on a day, the move of a due date and the print's page model.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include "core/database.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "shell/windows/Reminder.h"
#include "platform/report/pratinjau.h"
#include "receivables/windows/Bpiutang2.h"
#include "receivables/windows/Htpiutang.h"
#include "receivables/windows/bhutang.h"
#include "receivables/windows/bpiutang.h"
#include "receivables/windows/daftar.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"
#include "ui/pesan.h"

using namespace selvantar;
using daftar_pos::Sisi;

namespace {

// Drives the list, reminder and editor windows offscreen: a test stores items with item(), sets or
// clicks the widgets, then reads back both the widgets and the tables. The clock is held at
// kHariIni, so the default date range, the overdue colour and the due items come out the same on
// every run. rekam collects the messages the windows give and supplies the answers to their
// questions. The last two tests open windows through their registration and work on the
// application's own connection, which they open on the test database and close at the end.
const QString kUser = QStringLiteral("01");
// Due dates in the tests are chosen around this day: the 9th is overdue, the 10th is due today and
// the 11th is still to come.
const QDate kHariIni(2026, 3, 10);

// Gives each test its own database object and message recorder, a fixed clock, and helpers that
// hide the column differences between receivables and payables.
class DaftarPos : public ::testing::Test {
protected:
    // The clock has to be set before a window is made, because the windows take their starting day
    // from it when they are constructed.
    void SetUp() override { jam::setel(QDateTime(kHariIni, QTime(9, 0))); }
    // The clock setting lives outside the fixture, so without this it would carry over into tests
    // that run later in the same process.
    void TearDown() override { jam::setel({}); }

    // An item of either side: `jumlah` its amount, `bayar` settled so far.
    void item(Sisi sisi, const QString& nomor, const QString& tanggal, double jumlah, double bayar,
              const QString& jatuhTempo, const QString& status = "b")
    {
        // The sides mirror each other: a receivable has its amount in debet and its settlements in
        // kredit, a payable the other way round.
        const bool p = sisi == Sisi::Piutang;
        // Only the table and column names are put into the text, the values are bound. The balance
        // is worked out here, so 1000 with 400 paid is stored with 600 left. The status is not
        // derived from it: a settled item must be passed "l" explicitly.
        sql::jalankan(d.db(),
                      QStringLiteral("INSERT INTO %1 (nomor, tanggal, jatuh_tempo, %2, %3, keterangan, %4, %5, sisa, "
                                     "status) VALUES (?, ?, ?, 'K1', 'Mitra Satu', ?, ?, ?, ?, ?)")
                          .arg(p ? "piutang" : "hutang", p ? "kode_pelanggan" : "kode_pemasok",
                               p ? "nama_pelanggan" : "nama_pemasok", p ? "debet" : "kredit", p ? "kredit" : "debet"),
                      {nomor, tanggal, jatuhTempo, "Ket " + nomor, jumlah, bayar, jumlah - bayar, status});
    }

    // Reads the text as displayed, so the expectations cover the number format too.
    static QString sel(QTableView* v, int baris, int kolom)
    {
        return v->model()->index(baris, kolom).data().toString();
    }
    static bool merah(QTableView* v, int baris)
    {
        // Looks only at the first cell of the row. A cell without a foreground colour gives a
        // default QBrush, which is black, so it counts as not red.
        return v->model()->index(baris, 0).data(Qt::ForegroundRole).value<QBrush>().color() == Qt::red;
    }

    uji::DatabaseUji d;
    // Records each message with its text and title, so tests can check both what was said and that
    // nothing was said.
    ui::PerekamPesan rekam;
};

// The same window on both sides: amounts, paid, balances, totals, overdue rows and the
// settled tab.
TEST_F(DaftarPos, DaftarTerbukaDanLunasKeduaSisi)
{
    for (const Sisi sisi : {Sisi::Piutang, Sisi::Hutang}) {
        SCOPED_TRACE(sisi == Sisi::Piutang ? "piutang" : "hutang");
        // Both passes of the loop use the same database and the same document numbers, so the rows
        // of the first pass must go before the second.
        d.jalankan(QStringLiteral("DELETE FROM piutang; DELETE FROM hutang; DELETE FROM dtrpiutang"));
        item(sisi, "D1", "2026-03-02", 1000000, 400000, "2026-03-09");
        // The stored date carries a time, which must not keep the item out of the date range.
        item(sisi, "D2", "2026-03-03 14:00:00", 500, 0, "2026-03-10");
        item(sisi, "D3", "2026-03-04", 300, 0, "2026-03-11");
        item(sisi, "D4", "2026-03-05", 700, 700, "2026-03-01", "l");
        item(sisi, "D5", "2026-02-27", 900, 0, "2026-03-01");  // before the range
        // Both sides are held through the Htpiutang type, so every check below uses the same
        // members whichever window was made.
        std::unique_ptr<Htpiutang> w(sisi == Sisi::Piutang ? new Htpiutang(d.db(), kUser)
                                                           : new Hthutang(d.db(), kUser));
        // The range starts as today, 10 March, and none of the items is dated that day.
        EXPECT_EQ(w->ListView1->model()->rowCount(), 0);  // today's range
        EXPECT_EQ(w->totals->text(), QStringLiteral("0.00"));
        EXPECT_FALSE(w->cmdhapus->isEnabled());

        // Setting the dates is enough to refill the list; no button is pressed before it is read.
        w->DTPicker1->setDate(QDate(2026, 3, 1));
        w->DTPicker2->setDate(QDate(2026, 3, 5));
        EXPECT_EQ(w->Text1->text(), QStringLiteral("01/03/2026"));
        QTableView* v = w->ListView1;
        // D1, D2 and D3 remain: D4 is settled and D5 is dated before the range.
        ASSERT_EQ(v->model()->rowCount(), 3);
        EXPECT_EQ(v->model()->headerData(5, Qt::Horizontal).toString(),
                  sisi == Sisi::Piutang ? QStringLiteral("Jumlah Piutang") : QStringLiteral("Jumlah Hutang"));
        EXPECT_EQ(sel(v, 0, 0), QStringLiteral("D1"));
        EXPECT_EQ(sel(v, 0, 5), QStringLiteral("1,000,000.00"));
        EXPECT_EQ(sel(v, 0, 6), QStringLiteral("400,000.00"));
        EXPECT_EQ(sel(v, 0, 7), QStringLiteral("600,000.00"));
        // The total adds the balances, not the amounts: 600,000 + 500 + 300 = 600,800.
        EXPECT_EQ(w->totals->text(), QStringLiteral("600,800.00"));
        EXPECT_TRUE(merah(v, 0));   // due yesterday
        EXPECT_TRUE(merah(v, 1));   // due today
        EXPECT_FALSE(merah(v, 2));  // due tomorrow
        // The line is stored after the list was filled, so the detail view has to read it when the
        // document is shown.
        sql::jalankan(d.db(), QStringLiteral("INSERT INTO %1 (nomor, no_ref, %2) VALUES ('D1', 'X', 1000000)")
                                  .arg(sisi == Sisi::Piutang ? "dtrpiutang" : "dtrhutang",
                                       sisi == Sisi::Piutang ? "debet" : "kredit"));
        w->tampilDetail(v, 0);
        EXPECT_EQ(w->txttotal->text(), QStringLiteral("1,000,000.00"));

        // Deleting is offered only on the settled tab, and the total follows the tab in front.
        // Going back must restore both.
        w->SSTab1->setCurrentIndex(1);
        EXPECT_TRUE(w->cmdhapus->isEnabled());
        ASSERT_EQ(w->ListView2->model()->rowCount(), 1);
        EXPECT_EQ(sel(w->ListView2, 0, 5), QStringLiteral("700.00"));
        // On this tab the total is made of amounts: the settled D4 has a balance of 0 but counts
        // with its 700.
        EXPECT_EQ(w->totals->text(), QStringLiteral("700.00"));
        w->SSTab1->setCurrentIndex(0);
        EXPECT_FALSE(w->cmdhapus->isEnabled());
        EXPECT_EQ(w->totals->text(), QStringLiteral("600,800.00"));
    }
    // Filling lists, changing tabs and showing lines must not raise a message on either side.
    EXPECT_TRUE(rekam.semua().isEmpty());
}

// Deleting a settled receivable removes the item and its own lines. The receipt that paid it, the
// other document and the account totals must come through unchanged.
TEST_F(DaftarPos, DetailDanHapusDokumenLunas)
{
    // Both items are dated today, so they fall in the window's starting range and the dates need
    // no change.
    item(Sisi::Piutang, "RN1", "2026-03-10", 200.80, 200.80, "2026-03-20", "l");
    item(Sisi::Piutang, "RN2", "2026-03-10", 50, 0, "2026-03-20");
    // The two lines of RN1 make up its amount, 100.40 + 100.40 = 200.80. The line of RN2 and the
    // receipt RY1 are there to show that the deletion leaves them alone.
    d.jalankan(QStringLiteral(
        "INSERT INTO dtrpiutang (nomor, no_ref, keterangan, debet, tgl_tagih) VALUES "
        "('RN1', 'A', 'satu', 100.40, '2026-03-20'), ('RN1', 'B', 'dua', 100.40, '2026-03-20'),"
        "('RN2', 'C', 'tiga', 50, '2026-03-20');"
        "INSERT INTO bpiutang (nomor, kode_pelanggan, jumlah) VALUES ('RY1', 'K1', 200.80);"
        "INSERT INTO dbpiutang (nomor, no_ref, jumlah) VALUES ('RY1', 'A', 200.80)"));
    // Taken before the window does anything, for comparison after the deletion.
    const QStringList akun = uji::semuaTotalTeks(d.db());
    Htpiutang w(d.db(), kUser);
    w.SSTab1->setCurrentIndex(1);
    w.tampilDetail(w.ListView2, 0);
    EXPECT_EQ(w.flexgrid->rowCount(), 2);
    // Grid rows count from 0 without the heading, so row 1 is the second line of the document.
    EXPECT_EQ(w.flexgrid->item(1, 2)->text(), QStringLiteral("100.40"));
    EXPECT_EQ(w.txttotal->text(), QStringLiteral("200.80"));

    // Nothing selected: nothing asked, nothing deleted; "No" deletes nothing either.
    w.cmdhapus->click();
    EXPECT_TRUE(rekam.semua().isEmpty());
    w.ListView2->selectRow(0);
    // The answer must be set before the click, because the question is asked and answered while
    // the click is handled.
    rekam.jawabBerikut(false);
    w.cmdhapus->click();
    // Exactly one message so far: the click without a selection asked nothing.
    ASSERT_EQ(rekam.semua().size(), 1);
    EXPECT_EQ(rekam.semua()[0].teks, QStringLiteral("Anda yakin ingin menghapus data ini?"));
    EXPECT_EQ(rekam.semua()[0].judul, QStringLiteral("Konfirmasi"));
    // By now the detail grid has been emptied although the answer was "No", while the three stored
    // lines are all still there.
    EXPECT_EQ(w.flexgrid->rowCount(), 0);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT COUNT(*) FROM dtrpiutang")), QStringList{"3"});

    w.ListView2->selectRow(0);
    // The refusal set earlier applied to one question only. Without a new one the question is
    // answered with yes and the deletion goes ahead.
    w.cmdhapus->click();
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nomor FROM piutang")), QStringList{"RN2"});
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nomor FROM dtrpiutang")), QStringList{"RN2"});
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT COUNT(*) FROM bpiutang")), QStringList{"1"});
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT COUNT(*) FROM dbpiutang")), QStringList{"1"});
    EXPECT_EQ(uji::semuaTotalTeks(d.db()), akun);
    // The window refreshes its list and total after deleting, with no further action from the
    // user.
    EXPECT_EQ(w.ListView2->model()->rowCount(), 0);
    EXPECT_EQ(w.totals->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(kunciBebas(d.db()));

    // An open document is never deleted, even asked for directly.
    Simpanan s(d.db(), kUser);
    // Calls the function without the window, which shows that the refusal of open items is made in
    // the function itself and does not rest on the button being disabled.
    EXPECT_THROW(daftar_pos::hapusLunas(s, Sisi::Piutang, "RN2"), GalatData);
}

// Two users on one document of the lists: A reads the list, B deletes the settled document or
// settles the open one, A's delete or due-date move is refused naming it, nothing written.
TEST_F(DaftarPos, DuaPenggunaDokumenBerubah)
{
    item(Sisi::Piutang, "RN1", "2026-03-01", 100, 100, "2026-03-10", "l");
    item(Sisi::Hutang, "PN2", "2026-03-02", 250, 0, "2026-03-10");
    // Each case pairs B's change, as SQL, with A's action on the same document. alasan is the part
    // of the refusal that names the document.
    const struct {
        const char* nama;
        const char* ubahB;
        std::function<void(Simpanan&)> simpanA;
        const char* alasan;
    } kasus[] = {
        {"delete a settled document deleted meanwhile", "DELETE FROM piutang WHERE nomor = 'RN1'",
         [](Simpanan& s) { daftar_pos::hapusLunas(s, Sisi::Piutang, QStringLiteral("RN1")); }, "Piutang lunas RN1"},
        {"move the due date of an item settled meanwhile",
         "UPDATE hutang SET debet = 250, sisa = 0, status = 'l' WHERE nomor = 'PN2'",
         [](Simpanan& s) { daftar_pos::ubahJatuhTempo(s, Sisi::Hutang, QStringLiteral("PN2"), QDate(2026, 4, 1)); },
         "Hutang PN2"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        // A new pair of connections is opened for each case on the shared database. The cases
        // touch different documents, so B's deletion of RN1 does not disturb the one about PN2.
        uji::DuaPengguna dua(d);
        {
            // The inner block ends B's save completely before A starts, so A meets a finished
            // change and not one still in progress.
            Simpanan s(dua.b, kUser);
            sql::jalankan(dua.b, QString::fromUtf8(k.ubahB));
            s.selesai();
        }
        // Runs A's save on its own connection and expects it to be refused for the given reason.
        // If the action wrongly succeeded, selesai() would complete it and the test would fail.
        uji::harusDitolak(
            dua.a,
            [&] {
                Simpanan s(dua.a, kUser);
                k.simpanA(s);
                s.selesai();
            },
            QString::fromUtf8(k.alasan));
    }
}

// The reminder lists open items due on one chosen day. RN3 is due that day but settled and RN4 is
// due two days later, so only RN1 and RN2 appear.
TEST_F(DaftarPos, ReminderJatuhTempoSatuHari)
{
    item(Sisi::Piutang, "RN1", "2026-03-01", 1000, 400, "2026-03-10");
    item(Sisi::Piutang, "RN2", "2026-03-02", 250, 0, "2026-03-10 08:00:00");
    item(Sisi::Piutang, "RN3", "2026-03-03", 90, 90, "2026-03-10", "l");
    item(Sisi::Piutang, "RN4", "2026-03-04", 70, 0, "2026-03-12");
    // The line's billing date equals the item's due date at first, so the check after the move can
    // tell whether only the item was changed.
    d.jalankan(QStringLiteral("INSERT INTO dtrpiutang (nomor, debet, tgl_tagih) VALUES ('RN1', 1000, '2026-03-10')"));
    Bpiutang2 w(d.db(), kUser);
    EXPECT_EQ(w.Label5->text(), QStringLiteral("REMINDER PIUTANG"));
    EXPECT_EQ(w.Command1->text(), QStringLiteral("Reschdle"));
    // This label puts the month first, unlike the day-first dates in the other windows: 03/10/2026
    // is 10 March.
    EXPECT_EQ(w.Label2->text(), QStringLiteral("03/10/2026"));
    // The cells of the first row are read next, and item() gives null for a row that does not
    // exist, so the test must stop here when the count is wrong.
    ASSERT_EQ(w.flexgrid->rowCount(), 2);
    QStringList baris;
    for (int k = 0; k < 8; ++k)
        baris << w.flexgrid->item(0, k)->text();
    // The amount shown is what is still owed: RN1 was 1000 with 400 paid, so 600.00 stands in both
    // places and the original amount does not appear.
    EXPECT_EQ(baris, (QStringList{"2026-03-01", "RN1", "Mitra Satu", "Ket RN1", "600.00", "0.00", "600.00",
                                  "2026-03-10"}));
    // Sum of the open balances, 600 + 250, with RN2 counted although its due date carries a time.
    EXPECT_EQ(w.tpiutang->text(), QStringLiteral("850.00"));
    EXPECT_EQ(w.flexgrid->item(1, 0)->background(), w.palette().button());
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_TRUE(w.Command3->isEnabled());

    // Nothing chosen yet.
    EXPECT_EQ(w.reschedule(), nullptr);
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Pilih dulu transaksi yang akan di-edit !"));
    EXPECT_EQ(rekam.semua().last().judul, ui::judulBawaan());

    // Moved to the listed day itself, it stays.
    w.flexgrid->setCurrentCell(0, 1);
    BhutangJT* jt = w.reschedule();
    ASSERT_NE(jt, nullptr);
    EXPECT_EQ(jt->txtnomor->text(), QStringLiteral("RN1"));
    EXPECT_EQ(jt->Text2->text(), QStringLiteral("2026-03-10"));
    // isVisibleTo() tells whether the button would show when its window does, so the check does
    // not depend on the window being on screen.
    EXPECT_TRUE(jt->CPiutang->isVisibleTo(jt));
    EXPECT_FALSE(jt->CHutang->isVisibleTo(jt));
    jt->DTPicker1->setDate(kHariIni);
    jt->CPiutang->click();
    EXPECT_EQ(w.flexgrid->rowCount(), 2);

    // Moved away, it leaves the list and the total drops by its balance; the lines keep their
    // billing date.
    w.flexgrid->setCurrentCell(0, 1);
    // A new editor is requested for the second move, and the pointer from the first one is not
    // used again.
    jt = w.reschedule();
    jt->DTPicker1->setDate(QDate(2026, 3, 17));
    jt->CPiutang->click();
    // baris() gives the columns of a row joined by "|". Only the due date has moved; the balance
    // and the open status are as before.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT jatuh_tempo, sisa, status FROM piutang WHERE nomor = 'RN1'")),
              QStringList{"2026-03-17|600|b"});
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT tgl_tagih FROM dtrpiutang")), QStringList{"2026-03-10"});
    ASSERT_EQ(w.flexgrid->rowCount(), 1);
    EXPECT_EQ(w.tpiutang->text(), QStringLiteral("250.00"));

    // Another day: Label2 keeps today; a day without items disables both commands.
    w.DTPicker1->setDate(QDate(2026, 3, 11));
    // An empty day by design: RN2 is due on the 10th, RN4 on the 12th and RN1 now on the 17th.
    w.Command2->click();
    EXPECT_EQ(w.flexgrid->rowCount(), 0);
    EXPECT_EQ(w.tpiutang->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(w.Command3->isEnabled());
    EXPECT_EQ(w.Label2->text(), QStringLiteral("03/10/2026"));
}

// An item that is no longer open cannot be moved: the refusal names it, the editor stays,
// nothing changes.
TEST_F(DaftarPos, UbahJatuhTempoGagal)
{
    item(Sisi::Hutang, "PN1", "2026-03-01", 100, 0, "2026-03-10");
    Bhutang2 w(d.db(), kUser);
    EXPECT_EQ(w.Label5->text(), QStringLiteral("REMINDER HUTANG"));
    EXPECT_EQ(w.Command1->text(), QStringLiteral("ReSchdle"));
    // The payables reminder shows its total in thutang. The pointer is checked before it is used,
    // so a missing field ends the test instead of crashing it.
    ASSERT_NE(w.thutang, nullptr);
    EXPECT_EQ(w.thutang->text(), QStringLiteral("100.00"));
    w.flexgrid->setCurrentCell(0, 1);
    BhutangJT* jt = w.reschedule();
    EXPECT_TRUE(jt->CHutang->isVisibleTo(jt));
    // The item is settled after the editor was opened. The editor still shows it as open, so the
    // state has to be checked again when saving.
    d.jalankan(QStringLiteral("UPDATE hutang SET status = 'l'"));
    jt->DTPicker1->setDate(QDate(2026, 4, 1));
    jt->CHutang->click();
    // Only the beginning of the message is compared, so any words after it may change freely.
    EXPECT_TRUE(rekam.terakhir().startsWith(QStringLiteral("Hutang PN1 sudah tidak terbuka lagi")))
        << rekam.terakhir().toStdString();
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("Pesan"));
    // The editor stays open after the refusal and the stored date is the old one.
    EXPECT_FALSE(jt->isHidden());
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT jatuh_tempo FROM hutang")), QStringList{"2026-03-10"});
    // A refused save must release its lock too, or the document would stay blocked for the next
    // user.
    EXPECT_TRUE(kunciBebas(d.db()));
}

// The print: company lines, the date, the amounts paid under "Bayar", the balances and their sum,
// the signature labels from the company row ("-" stays "-").
TEST_F(DaftarPos, CetakReminder)
{
    d.jalankan(QStringLiteral("INSERT INTO perusahaan (kode, nama, alamat, telepon, ketua, no_ketua, manajer, lt) "
                              "VALUES ('P', 'PT Contoh', 'Jl. Mawar 1', '021-555', 'Ani', '-', 'Budi', 'Dibuat,')"));
    item(Sisi::Piutang, "RN1", "2026-03-01", 1000, 400, "2026-03-10");
    item(Sisi::Piutang, "RN2", "2026-03-02", 2500, 0, "2026-03-10");
    // The report is laid out directly, without a separate step for the signatures, so
    // cetakReminder() has to fill them itself. The date is passed as text and printed as given.
    const auto dok =
        cetakReminder(d.db(), daftar_pos::jatuhTempo(d.db(), Sisi::Piutang, kHariIni), QStringLiteral("10/03/2026"))
            .susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label20")), QStringList{"PT Contoh"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label21")), QStringList{"Jl. Mawar 1"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label56")), QStringList{"021-555"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label4")), QStringList{"10/03/2026"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label1")), QStringList{"Daftar Tagihan"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTanggal")), (QStringList{"01/03/2026", "02/03/2026"}));
    // Amounts print without decimals here, and an item with nothing paid prints "0", not a blank.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtBayar")), (QStringList{"400", "0"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSisa")), (QStringList{"600", "2,500"}));
    // The sum of the balances, 600 + 2500 = 3100.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList{"3,100"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblKetua")), QStringList{"Ani"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblNoKetua")), QStringList{"-"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblManajer")), QStringList{"Budi"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lbllt")), QStringList{"Dibuat,"});

    Bpiutang2 w(d.db(), kUser);
    w.Command3->click();
    // The button must end in an open preview, which is looked up by the name of its layout.
    EXPECT_NE(platform::laporan::pratinjauTerbuka(QStringLiteral("ctkreminder")), nullptr);
}

// The core's "Reminder" with nothing due says so, then opens the receivables reminder.
TEST_F(DaftarPos, TombolReminderMembukaDaftar)
{
    // The windows have to be registered first, since the "Reminder" of the core opens the list
    // through that registration.
    daftarJendelaReceivables();
    // bukaFile() returns a value only when opening fails. It opens the application's own
    // connection on the test file, which is needed because the window is given database::koneksi()
    // and not the fixture's connection.
    ASSERT_FALSE(database::bukaFile(d.path()).has_value());
    {
        Reminder r(database::koneksi(), Sesi{});
        r.Command2->click();
        EXPECT_EQ(rekam.teks(), QStringList{"Tidak ada piutang yang ditagih hari ini !"});
        bool dibuka = false;
        // The reminder opens as a window of its own, so it is searched among the top-level
        // widgets. The test deletes it here so that it is gone before the connection is closed.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<Bpiutang2*>(w)) {
                // The payables reminder also passes the cast to Bpiutang2, so the heading is what
                // proves that the receivables side was opened.
                dibuka = b->Label5->text() == QStringLiteral("REMINDER PIUTANG");
                delete b;
            }
        EXPECT_TRUE(dibuka);
    }
    // Closed only after the block above has destroyed the window that uses the connection.
    database::tutup({});
}

// The "Reminder" of the receipts and of the payments window opens its side's reminder.
TEST_F(DaftarPos, ReminderDariPenerimaanDanPembayaran)
{
    daftarJendelaReceivables();
    ASSERT_FALSE(database::bukaFile(d.path()).has_value());
    {
        Sesi sesi;
        sesi.userId = kUser;
        bpiutang terima(database::koneksi(), sesi);
        bhutang bayar(database::koneksi(), sesi);
        // Each entry holds an opening window, its button and the object name of the reminder that
        // must appear.
        for (const auto& [w, tombol, nama] : {std::tuple<QWidget*, QPushButton*, QString>{&terima, terima.Command13,
                                                                                         "Bpiutang2"},
                                              {&bayar, bayar.Command13, "Bhutang2"}}) {
            ASSERT_TRUE(tombol->isEnabled()) << nama.toStdString();
            tombol->click();
            // Here the reminder is a child of the window that opened it, so it is destroyed
            // together with its parent and needs no delete.
            auto* r = w->findChild<Bpiutang2*>();
            ASSERT_NE(r, nullptr) << nama.toStdString();
            // The search by type matches the reminders of both sides, so the object name tells
            // them apart.
            EXPECT_EQ(r->objectName(), nama);
        }
    }
    database::tutup({});
}

}  // namespace
