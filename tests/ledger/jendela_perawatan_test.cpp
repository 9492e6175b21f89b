// The compression window and the delete-all-journals window, driven through their named controls
// inside the main window on the program's own connection.
#include <gtest/gtest.h>

#include <QTimer>

#include <memory>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QTableView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/database.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/Optimasi2.h"
#include "shell/windows/daftar.h"
#include "ui/daftar_berkas.h"
#include "ledger/posting.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "ledger/windows/HapusJurnal.h"
#include "ledger/windows/Hjurnal.h"
#include "ledger/windows/Isijurnal.h"
#include "ledger/windows/JurnalSalah.h"
#include "ledger/windows/Optimasi3.h"
#include "ledger/windows/daftar.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

// Closing a window here ends in deleteLater(), and processEvents() alone does not deliver
// DeferredDelete events, so they are sent explicitly. Call this before checking that a QPointer
// has become null or that a window is gone.
void tutupTertunda()
{
    // Several rounds, because handling one round's events can post further deletions that are only
    // delivered in the next.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Compared as a whole, so the leading space, the space before the first line break and the
// capitals are all part of the expected text.
const QString kRekapTanya = QStringLiteral(
    " Sebelum melakukan REKAP JURNAL, Pastikan Anda sudah melakukan HITUNG ULANG SALDO \n"
    "dan memeriksa tidak ada JURNAL YANG TIDAK BALANCE,\nApakah Anda ingin melanjutkan Proses ini?");

// Each test gets a fresh database file, a fixed clock, a message recorder in place of real dialogs
// and a visible main window whose user holds every right. Windows are opened through the main
// window, driven by clicks and keys, and then judged by the recorded messages, the state of their
// controls and the rows left in the tables.
class JendelaPerawatan : public ::testing::Test {
protected:
    // The order matters: the clock is set and the file opened before the main window is built on
    // the connection, and the rights are put in the session before terapkanHak() applies them.
    JendelaPerawatan()
    {
        // Expected values depend on this date: the compression window starts with 15/03/2026, and
        // new journal numbers begin with GL0326.
        jam::setel(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        daftarJendelaCore();
        daftarJendelaLedger();
        // bukaFile() returns an optional that is filled on failure, so an empty result means the
        // file is open.
        EXPECT_FALSE(database::bukaFile(d.path()).has_value());
        m = std::make_unique<MDIForm1>(database::koneksi(), QStringLiteral("ADMIN"));
        m->sesi().userId = QStringLiteral("01");
        // One '1' for each position of the rights string, so no menu item or button used below is
        // held back by a missing right.
        m->sesi().hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
        m->terapkanHak();
        m->show();
    }
    // Windows go first, then their pending deletions, and only then the connection they work on.
    // The empty clock value comes last and ends the fixed time. The file itself belongs to d,
    // which is destroyed after this body.
    ~JendelaPerawatan() override
    {
        m.reset();
        tutupTertunda();
        database::tutup({});
        jam::setel({});
    }

    QSqlDatabase db() const { return database::koneksi(); }

    // Writes a journal the way the program does, through ledger::tulisJurnal() inside a Simpanan
    // for user 01, so account totals and the number counter move along with it. selesai() has to
    // run before the number is handed back, as it completes the save.
    QString jurnal(const QDate& tanggal, QList<ledger::BarisJurnal> baris)
    {
        ledger::Jurnal j;
        j.tanggal = tanggal;
        j.kode = QStringLiteral("um");
        j.keterangan = QStringLiteral("uji");
        j.baris = std::move(baris);
        Simpanan s(db(), QStringLiteral("01"));
        const QString nomor = ledger::tulisJurnal(s, j);
        s.selesai();
        return nomor;
    }

    // The result is dereferenced without a check, so the query must yield a row. COUNT(*) does so
    // even on an empty table.
    int hitung(const QString& perintah) const { return sql::satuNilai(db(), perintah)->toInt(); }

    // Finds a window by its class anywhere below the main window. A window that exists but is
    // hidden counts as not open and gives null, so the same call serves to prove that a window has
    // closed.
    template <typename T>
    T* terbuka() const
    {
        T* w = m->findChild<T*>();
        return w && w->isVisible() ? w : nullptr;
    }

    // Opens the compression window by its registered name and sets the cut-off date. Gives null
    // when the window could not be opened or is of another class, so callers check before using
    // it.
    Optimasi3* bukaKompresi(const QDate& batas)
    {
        auto* w = qobject_cast<Optimasi3*>(m->bukaJendela(QStringLiteral("Optimasi3")));
        if (w)
            w->DTPicker1->setDate(batas);
        return w;
    }

    // The chain from the first step over a sale, a sales return and a settled receivable, which
    // the caller makes stop at the returns (a rule of the file, or "Batal" pressed when the
    // window first answers, after the first piece). Checks where it stopped; returns what was said.
    QString rantaiBerhentiDiRetur(bool batal)
    {
        // One document for the first step, one for the returns step and one for a later step, all
        // before the cut-off of 31-12-2025. The steps in between find nothing.
        d.jalankan(QStringLiteral("INSERT INTO hpenjualan (nomor, tanggal) VALUES ('ST1', '2025-12-05');"
                                  "INSERT INTO hrjual (nomor, tanggal) VALUES ('SR1', '2025-12-05');"
                                  "INSERT INTO piutang (nomor, tanggal, status) VALUES ('P1', '2025-12-05', 'l')"));
        auto* w = bukaKompresi(QDate(2025, 12, 31));
        if (!w) {
            ADD_FAILURE() << "Optimasi3";
            return {};
        }
        w->Check1->setChecked(true);
        // Has to be queued before the click below, because that click runs the whole chain and
        // returns only when it has ended. The timer fires as soon as the running step lets events
        // through.
        if (batal)
            QTimer::singleShot(0, w->cmdbatal, [w] { w->cmdbatal->click(); });
        w->tombol[0]->click();

        // The steps that succeeded before the stop stay silent; only the stop itself is reported.
        EXPECT_EQ(perekam.semua().size(), 1);
        // value(0) gives an empty record when nothing was recorded, where an index would run past
        // the end; the check above does not leave the function.
        const QString teks = perekam.semua().value(0).teks;
        EXPECT_TRUE(teks.startsWith(QStringLiteral(" Proses hapus tidak berhasil ..... "))) << teks.toStdString();
        // Indexes 0 to 2 are the finished steps. Index 3 is the returns step that stopped, so it
        // stays available together with the eleven after it.
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(w->tombol[i]->isEnabled()) << i;
        for (int i = 3; i < 15; ++i)
            EXPECT_TRUE(w->tombol[i]->isEnabled()) << i;
        // The sale was deleted before the stop and stays deleted: the chain does not undo earlier
        // steps. The receivable is untouched because its step was never reached.
        EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM hpenjualan")), 0);
        EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM hrjual")), 1);
        EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM piutang")), 1);
        EXPECT_TRUE(kunciBebas(db()));
        EXPECT_FALSE(w->cmdbatal->isVisible());
        return teks;
    }

    // Members are destroyed in reverse order, so the database file outlives the recorder and the
    // main window.
    uji::DatabaseUji d;
    // Records every message in order and answers questions itself: yes, unless jawabBerikut() or
    // pilihBerikut() has set something else beforehand.
    ui::PerekamPesan perekam;
    std::unique_ptr<MDIForm1> m;
};

// ---- deleting all journals -------------------------------------------------------------------

// From the register's hidden button to the deletion: the password, then a checked copy made by
// the backup window in its mode for this window, then every journal goes and nothing else moves.
TEST_F(JendelaPerawatan, HapusJurnalSetelahSandiDanBackup)
{
    // Dated in two different months, because this deletion has no cut-off date and must take both.
    jurnal(QDate(2026, 1, 5), {{kKas, {}, 1000, 0}, {kModal, {}, 0, 1000}});
    jurnal(QDate(2026, 3, 1), {{kGaji, {}, 200, 0}, {kKas, {}, 0, 200}});
    // Account total and journal counter are taken before the deletion, to be compared with the
    // values after it.
    const Total kas = total(db(), kKas);
    const int gl = nomor::baca(db(), QStringLiteral("01"), nomor::Penghitung::GL);

    m->item(QStringLiteral("m11"))->trigger();
    // A QPointer, since the register closes on the click below and a plain pointer could not show
    // that.
    QPointer<Hjurnal> daftar = terbuka<Hjurnal>();
    ASSERT_TRUE(daftar);
    // The space key in this field is what enables the button that leads on to the deletion window.
    QTest::keyClick(daftar->txtdebet, Qt::Key_Space);
    ASSERT_TRUE(daftar->Command3->isEnabled());
    daftar->Command3->click();
    tutupTertunda();
    EXPECT_TRUE(daftar.isNull());
    QPointer<HapusJurnal> w = terbuka<HapusJurnal>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Hapus Jurnal"));
    EXPECT_EQ(w->Text1->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Command2->isEnabled());

    // Exact and case-sensitive.
    for (const char* salah : {"", "Peta rumbu", "peta rumbu ", "petarumbu"}) {
        // Cleared on each round so that the single message counted below belongs to this attempt.
        // The wrong entries are an empty one, one with a capital, one with a trailing space and
        // one lacking the inner space.
        perekam.bersihkan();
        w->Text1->setText(QString::fromLatin1(salah));
        QTest::keyClick(w->Text1, Qt::Key_Return);
        ASSERT_EQ(perekam.semua().size(), 1) << salah;
        EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Password Salah !"));
        EXPECT_EQ(perekam.semua()[0].judul, ui::judulBawaan());
        // The rejected entry stays in the field for correction.
        EXPECT_EQ(w->Text1->text(), QString::fromLatin1(salah));
        EXPECT_FALSE(w->Command1->isEnabled());
    }
    // The right password is accepted without a message and opens only the way to the backup;
    // deletion stays off until a copy has been made.
    perekam.bersihkan();
    w->Text1->setText(QStringLiteral("peta rumbu"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Command2->isEnabled());

    // The backup window with this window's save button and no advice; a cancelled backup unlocks
    // nothing.
    w->Command1->click();
    auto* cadangan = terbuka<Optimasi2>();
    ASSERT_TRUE(cadangan);
    EXPECT_TRUE(cadangan->CmdSimpan2->isVisible());
    EXPECT_FALSE(cadangan->cmdsimpan->isVisible());
    EXPECT_FALSE(cadangan->CmdSimpan3->isVisible());
    EXPECT_FALSE(cadangan->Command1->isVisible());
    // Closes the backup window without making a copy.
    cadangan->Command3->click();
    tutupTertunda();
    EXPECT_FALSE(w->Command2->isEnabled());

    QTemporaryDir tujuan;
    w->Command1->click();
    // Looked up again because the earlier window was closed and cadangan still pointed to it.
    cadangan = terbuka<Optimasi2>();
    ASSERT_TRUE(cadangan);
    cadangan->berkas->aturFolder(tujuan.path());
    // The name is entered without an extension; the file is expected with .db added.
    cadangan->Text1->setText(QStringLiteral("sebelum_hapus"));
    cadangan->CmdSimpan2->click();
    tutupTertunda();
    // The recorder was last cleared before the password was accepted, so this also shows that the
    // cancelled backup said nothing.
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Database sudah dicopy !")});
    EXPECT_TRUE(QFile::exists(QDir(tujuan.path()).filePath(QStringLiteral("sebelum_hapus.db"))));
    EXPECT_FALSE(terbuka<Optimasi2>());
    ASSERT_TRUE(w->Command2->isEnabled());

    perekam.bersihkan();
    w->Command2->click();
    tutupTertunda();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Proses hapus jurnal sudah selesai !"));
    EXPECT_EQ(perekam.semua()[0].judul, ui::judulBawaan());
    // The window closes itself once the deletion is done.
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM hjurnal")), 0);
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM djurnal")), 0);
    // The cash total still holds the 1000 debit and 200 credit of the deleted journals: rows are
    // removed without reversing their amounts. The journal counter keeps its value as well.
    harapTotal(db(), kKas, kas);
    EXPECT_EQ(nomor::baca(db(), QStringLiteral("01"), nomor::Penghitung::GL), gl);
    EXPECT_TRUE(kunciBebas(db()));
}

// A file without journals: the deletion still says it is done.
TEST_F(JendelaPerawatan, HapusJurnalTanpaJurnal)
{
    // Built directly, without password or buttons. cadanganSelesai() reports the backup as made
    // and comes before hapus(), the same order the buttons enforce.
    HapusJurnal w(db(), m->sesi());
    w.cadanganSelesai();
    w.hapus();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Proses hapus jurnal sudah selesai !")});
}

// ---- compression -----------------------------------------------------------------------------

TEST_F(JendelaPerawatan, KompresiDibukaSegar)
{
    // Not opened through bukaKompresi(), which would overwrite the starting date checked here.
    auto* w = qobject_cast<Optimasi3*>(m->bukaJendela(QStringLiteral("Optimasi3")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kompressi Database"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("15/03/2026"));
    w->DTPicker1->setDate(QDate(2025, 12, 31));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("31/12/2025"));
    EXPECT_FALSE(w->Check1->isChecked());
    // Stays off until the recap has run; KasBankBerantaiKeRekap shows it on afterwards.
    EXPECT_FALSE(w->Command14->isEnabled());
    EXPECT_FALSE(w->P1->isVisible());
    EXPECT_FALSE(w->P2->isVisible());
    EXPECT_FALSE(w->txtnomor->isVisible());
    // Hidden, yet already filled with the next journal number: month 03 and year 26 of the fixed
    // clock, then 01 and the sequence 0001, as no journal exists yet.
    EXPECT_EQ(w->txtnomor->text(), QStringLiteral("GL0326010001"));
    QStringList nama;
    for (QPushButton* b : w->tombol) {
        EXPECT_TRUE(b->isEnabled());
        nama << b->objectName();
    }
    // The array order is the order in which the chain runs, and it does not follow the numbers in
    // the names. The other tests address steps by these indexes, with 13 for cash and bank and 14
    // for the recap, so a change here shifts them all.
    EXPECT_EQ(nama, (QStringList{"Command4", "Command3", "Command10", "Command6", "Command9", "Command5", "Command2",
                                 "Command11", "Command7", "Command8", "Command15", "Command16", "Command13", "Command12",
                                 "Command1"}));
    EXPECT_EQ(w->tombol[13]->text(), QStringLiteral(" Transaksi Kas Bank"));
    EXPECT_EQ(w->tombol[14]->text(), QStringLiteral("Rekap Jurnal "));

    w->Command17->click();
    EXPECT_TRUE(terbuka<JurnalSalah>());
}

// A step run alone: its progress shows while it runs, its message at the end, its button and the
// cut-off are off afterwards; a step with nothing to do says so.
TEST_F(JendelaPerawatan, LangkahSendiri)
{
    // Makes ST1 to ST1200 dated exactly on the cut-off, which must be included, each with one
    // detail line. STBARU is dated one day later and must stay; it is inserted after the detail
    // lines, so it has none.
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
        "INSERT INTO hpenjualan (nomor, tanggal) SELECT 'ST' || i, '2025-12-31' FROM n;"
        "INSERT INTO dpenjualan (nomor, kode) SELECT nomor, 'BRG' FROM hpenjualan;"
        "INSERT INTO hpenjualan (nomor, tanggal) VALUES ('STBARU', '2026-01-01')"));
    auto* w = bukaKompresi(QDate(2025, 12, 31));
    ASSERT_TRUE(w);
    // The click returns only when the step is over and the bar is hidden again, so visibility and
    // highest value are caught while the bar moves.
    bool terlihat = false;
    int puncak = 0;
    QObject::connect(w->P2, &QProgressBar::valueChanged, w, [&](int nilai) {
        terlihat = terlihat || (w->P2->isVisible() && w->lbljudul->isVisible());
        puncak = std::max(puncak, nilai);
    });

    w->tombol[0]->click();
    EXPECT_EQ(perekam.teks(),
              QStringList{QStringLiteral("Data transaksi penjualan sampai dengan tanggal tersebut sudah dihapus!")});
    EXPECT_TRUE(terlihat);
    // The bar counts up to the 1200 sales to delete; STBARU is not among them.
    EXPECT_EQ(puncak, 1200);
    EXPECT_FALSE(w->P2->isVisible());
    EXPECT_FALSE(w->tombol[0]->isEnabled());
    EXPECT_FALSE(w->Frame3->isEnabled());
    EXPECT_EQ(uji::kolom(db(), QStringLiteral("SELECT nomor FROM hpenjualan")), QStringList{QStringLiteral("STBARU")});
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM dpenjualan")), 0);

    perekam.bersihkan();
    // The next step has no documents at all. It still gives its general message and still turns
    // its button off.
    w->tombol[1]->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Data sudah dihapus!")});
    EXPECT_FALSE(w->tombol[1]->isEnabled());
    EXPECT_FALSE(w->Command14->isEnabled());
}

// What the chain kept is told at its end, a sentence a step: a delivered order with a down
// payment not used, and a voucher charged to a job still open.
TEST_F(JendelaPerawatan, YangDilewatiDisebutPerLangkah)
{
    // SO1 has a credit of 2000 with no debit against it, so that down payment is unused. KK1 is
    // tied to job J1 by a jobcosting row, while KM1 has the same date but no such tie and so
    // serves as the one that must go.
    d.jalankan(QStringLiteral(
        "INSERT INTO horjual (no_so, kd_order, tanggal, status) VALUES ('SO1', 'SO1', '2025-12-05', 's');"
        "INSERT INTO jpiutang (no_ref, debet, kredit) VALUES ('SO1', 0, 2000);"
        "INSERT INTO job (kode, nama) VALUES ('J1', 'Etalase');"
        "INSERT INTO jobcosting (nomor, jenis, kode, noreff, total) VALUES ('JC1', 'BL', 'J1', 'KK1', 500);"
        "INSERT INTO hkasbank (nomor, tanggal) VALUES ('KK1', '2025-12-05'), ('KM1', '2025-12-05');"
        "INSERT INTO dkasbank (nomor, tanggal) VALUES ('KK1', '2025-12-05'), ('KM1', '2025-12-05')"));
    auto* w = bukaKompresi(QDate(2025, 12, 31));
    ASSERT_TRUE(w);
    w->Check1->setChecked(true);
    w->tombol[2]->click();
    ASSERT_FALSE(perekam.semua().isEmpty());
    // The sentences follow the order of the steps and are joined by a line break into one closing
    // message.
    EXPECT_EQ(perekam.semua().last().teks,
              QStringLiteral("Order SO1 tidak dihapus, masih memiliki uang muka yang belum terpakai.\n"
                             "Transaksi kas bank KK1 tidak dihapus, masih dibebankan ke job yang belum selesai."));
    // UNION ALL keeps duplicates, so KK1 appears twice: once for its header and once for its
    // detail line. KM1 is gone from both tables.
    EXPECT_EQ(uji::kolom(db(), QStringLiteral("SELECT nomor FROM hkasbank UNION ALL SELECT nomor FROM dkasbank")),
              (QStringList{QStringLiteral("KK1"), QStringLiteral("KK1")}));
}

// With "Jalankan langsung tombol berikutnya", cash and bank runs on into the recap (after its
// question), and only the recap speaks at the end.
TEST_F(JendelaPerawatan, KasBankBerantaiKeRekap)
{
    jurnal(QDate(2025, 12, 5), {{kKas, QStringLiteral("Kas"), 1000, 0}, {kModal, QStringLiteral("Modal"), 0, 1000}});
    // Dated after the cut-off, so the recap must leave this journal as it is, under its own
    // number.
    const QString sesudah = jurnal(QDate(2026, 1, 5), {{kGaji, {}, 200, 0}, {kKas, {}, 0, 200}});
    // The voucher is work for the cash and bank step. The sale is also old enough to be deleted,
    // but its step lies before the starting point.
    d.jalankan(QStringLiteral("INSERT INTO hkasbank (nomor, tanggal) VALUES ('KM1', '2025-12-05');"
                              "INSERT INTO dkasbank (nomor, tanggal) VALUES ('KM1', '2025-12-05');"
                              "INSERT INTO hpenjualan (nomor, tanggal) VALUES ('ST1', '2025-12-05')"));
    auto* w = bukaKompresi(QDate(2025, 12, 31));
    ASSERT_TRUE(w);
    w->Check1->setChecked(true);
    w->tombol[13]->click();

    ASSERT_EQ(perekam.semua().size(), 2);
    EXPECT_TRUE(perekam.semua()[0].pertanyaan);
    EXPECT_EQ(perekam.semua()[0].teks, kRekapTanya);
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("PESAN"));
    EXPECT_EQ(perekam.semua()[1].teks, QStringLiteral("Proses rekap jurnal sudah selesai !"));
    EXPECT_FALSE(w->tombol[13]->isEnabled());
    EXPECT_FALSE(w->tombol[14]->isEnabled());
    EXPECT_TRUE(w->tombol[0]->isEnabled());
    EXPECT_TRUE(w->Command14->isEnabled());
    // The two journals written above used the first two numbers, so the recap's journal gets 0003.
    EXPECT_EQ(w->txtnomor->text(), QStringLiteral("GL0326010003"));
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM hkasbank")) + hitung(QStringLiteral("SELECT COUNT(*) FROM dkasbank")), 0);
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM hpenjualan")), 1);  // before it in the chain
    // The December journal has been replaced by the recap's own journal, which sorts before the
    // one of 5 January.
    EXPECT_EQ(uji::kolom(db(), QStringLiteral("SELECT nomor FROM hjurnal ORDER BY tanggal")),
              (QStringList{QStringLiteral("GL0326010003"), sesudah}));

    w->Command14->click();
    tutupTertunda();
    EXPECT_FALSE(terbuka<Optimasi3>());
}

// A chain stops at a step that fails, or at the step running when "Batal" was pressed: its
// documents stay, its button stays on, the later steps and the recap do not run; the steps before
// it are done (the two with nothing to delete ask no piece), and the lock is free.
TEST_F(JendelaPerawatan, RantaiBerhentiDiLangkahGagal)
{
    // Makes the database refuse each delete of a sales return, so that step fails with a real SQL
    // error while the steps before it work normally.
    sql::jalankan(db(), QStringLiteral("CREATE TRIGGER tolak BEFORE DELETE ON hrjual BEGIN SELECT RAISE(ABORT, 'x'); END"));
    const QString teks = rantaiBerhentiDiRetur(false);
    // The sentence about being stopped belongs to a cancelled chain only; a failed step must not
    // claim it.
    EXPECT_FALSE(teks.contains(QStringLiteral("Proses dihentikan.")));
}

TEST_F(JendelaPerawatan, RantaiBerhentiSaatBatal)
{
    const QString teks = rantaiBerhentiDiRetur(true);
    EXPECT_TRUE(teks.contains(QStringLiteral("Proses dihentikan."))) << teks.toStdString();
}

// A file the previous version compressed: its opening journal "Saldo Awal" holds lines on the
// headings 01.110 and 04.100, which no window can edit or delete. "Rekap Jurnal" asks, heading by
// heading, for the detail account to move them to, picked in the account list with Enter; then
// the recap runs and no heading line is left.
TEST_F(JendelaPerawatan, RekapMemindahBarisIndukBerkasLamaKePerkiraanPilihan)
{
    // Two lines of 10000, debit and credit, so the journal balances although both lines sit on
    // headings. Its date is before the cut-off, which puts the lines in the recap's way.
    uji::tulisBerkasLama(db(), QStringLiteral(
        "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah) "
        "VALUES ('GL1125010002', '2025-11-30', '-', 'Saldo Awal', 10000);"
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid) VALUES "
        "('GL1125010002', '2025-11-30', '01.110', 'KAS DAN BANK', 10000, 0, 'Valid'),"
        "('GL1125010002', '2025-11-30', '04.100', 'PENDAPATAN USAHA', 0, 10000, 'Valid')"));
    auto* w = bukaKompresi(QDate(2025, 12, 31));
    ASSERT_TRUE(w);
    // Works on the account list that is open at the moment. A failed ASSERT leaves only this
    // lambda, not the test, so the checks after it still run.
    const auto pilihDenganEnter = [](const QString& perkiraan) {
        Dperkiraan_sok* p = Dperkiraan_sok::aktif();
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->pindahKeAkun(perkiraan));
        QTest::keyClick(p->ListView1, Qt::Key_Return);
    };
    // Queues the first choice for the question about heading 01.110. It must be set before the
    // click, which asks that question at once and then returns with the account list open.
    perekam.pilihBerikut(0);
    w->tombol[14]->click();
    // Set before Enter is pressed, because taking the first account carries the recap on straight
    // to the question about 04.100.
    perekam.pilihBerikut(0);
    pilihDenganEnter(kKas);
    pilihDenganEnter(kPenjualan);
    const QString tanya = QStringLiteral(
        "Perkiraan induk %1 masih mempunyai baris jurnal sampai tanggal 31-12-2025 (GL1125010002), yang tidak dapat "
        "dibawa ke saldo awal.\nPilih perkiraan detail kelompok %2 tempat baris itu dipindahkan, lalu rekap jurnal "
        "dilanjutkan.");
    // The recap's own question appears once, although the run was interrupted twice to pick an
    // account.
    EXPECT_EQ(perekam.teks(), (QStringList{kRekapTanya, tanya.arg(QStringLiteral("01.110 KAS DAN BANK"), QStringLiteral("AKTIVA")),
                                           tanya.arg(QStringLiteral("04.100 PENDAPATAN USAHA"), QStringLiteral("PENDAPATAN")),
                                           QStringLiteral("Proses rekap jurnal sudah selesai !")}));
    EXPECT_FALSE(w->tombol[14]->isEnabled());
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE perkiraan IN ('01.110', '04.100')")), 0);
    // Reads the recap's journal by the number shown in the window, in the order the lines were
    // written. The amounts are REAL, which SQLite turns into text as 10000.0.
    EXPECT_EQ(uji::kolom(db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM djurnal "
                                              "WHERE nomor = '") + w->txtnomor->text() + QStringLiteral("' ORDER BY ID")),
              (QStringList{QStringLiteral("01.111 10000.0 0.0"), QStringLiteral("04.111 0.0 10000.0")}));
    EXPECT_TRUE(kunciBebas(db()));
}

// No to the recap's question changes nothing; the recompute asks first and tells when done.
TEST_F(JendelaPerawatan, RekapDitolakDanHitungUlangSaldo)
{
    jurnal(QDate(2025, 12, 5), {{kKas, QStringLiteral("Kas"), 1000, 0}, {kModal, QStringLiteral("Modal"), 0, 1000}});
    auto* w = bukaKompresi(QDate(2025, 12, 31));
    ASSERT_TRUE(w);
    // Has to be set before the click, since the question is asked and answered within it.
    perekam.jawabBerikut(false);
    w->tombol[14]->click();
    EXPECT_EQ(perekam.teks(), QStringList{kRekapTanya});
    EXPECT_TRUE(w->tombol[14]->isEnabled());
    EXPECT_FALSE(w->Command14->isEnabled());
    // The journal's lines are written without this mark, so 0 shows that the refused recap had not
    // started marking them.
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE valid = 'Valid'")), 0);

    // Wipes the stored totals while the journal stays, so the recompute has a visible difference
    // to repair.
    sql::jalankan(db(), QStringLiteral("UPDATE coa SET debet1 = 0, kredit1 = 0, saldo1 = 0"));
    perekam.bersihkan();
    perekam.jawabBerikut(false);
    w->Command18->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Apakah Anda yakin ingin menghitung ulang saldo ?")});
    // Still zero after the refusal; the order is debit, credit, balance.
    harapTotal(db(), kKas, {0, 0, 0});

    perekam.bersihkan();
    // No answer is queued this time, so the recorder says yes.
    w->Command18->click();
    EXPECT_EQ(perekam.teks(), (QStringList{QStringLiteral("Apakah Anda yakin ingin menghitung ulang saldo ?"),
                                           QStringLiteral("Hitung ulang selesai !")}));
    // Rebuilt from the journal lines alone: 1000 debit, no credit, balance 1000.
    harapTotal(db(), kKas, {1000, 0, 1000});
    EXPECT_FALSE(w->P1->isVisible());
}

}  // namespace
