/*
 * Drives the cashier import window through its own widgets against a test database, then compares
 * the recorded messages, the widgets and the tables. A run has a fixed order: Command3 updates the
 * stock card, cmdCekData checks the chosen day, and cmdsimpan imports it, refusing while either
 * step is outstanding. Choosing another day asks for both steps again. One fixture opens the
 * window directly, a second builds on it with a sale ready to import, and a third goes through the
 * main window. Sales and settings are written before the window opens, because it loads its days
 * and gives its first messages while opening.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/database.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/pengaturan.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/Menu.h"
#include "shell/windows/Optimasi2.h"
#include "shell/windows/daftar.h"
#include "integration/windows/JRetail.h"
#include "integration/windows/daftar.h"
#include "integration/windows/model_kasir.h"
#include "tests/integration/kasir_uji.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

// The opening words of the message shown when the save lock is taken. Tests compare this start and
// the number of lines, not the rest of the text.
const QString kPesanKunci = QStringLiteral("User lain sedang melakukan penyimpanan.");

// Base for the tests that open the window without a main window. It fixes the clock, the user and
// two stocked items, and leaves opening to the test so that sales can be added first.
class JendelaKasir : public ::testing::Test {
protected:
    JendelaKasir()
    {
        // A window without pending sales falls back to the current day, so the clock must stand
        // still for 10/03/2025 to be expected.
        jam::setel(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
        sesi.namaUser = QStringLiteral("ADMIN");
        sesi.userId = QStringLiteral("01");
        // B1 has two units, PCS and DUS, with a conversion of 12; B2 has PCS for both and a
        // conversion of 1. A line in a unit outside these is refused by the data check.
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, keluar, perkiraan_pendapatan, "
            "perkiraan_hpp, perkiraan_barang) VALUES "
            "('B1', 'Gula', 'PCS', 'DUS', 12, 100, 0, '04.111', '05.111', '01.131'), "
            "('B2', 'Teh', 'PCS', 'PCS', 1, 50, 0, '04.111', '05.111', '01.131')"));
    }
    // The clock setting lives outside the fixture, so it is emptied here rather than left for the
    // next test.
    ~JendelaKasir() override { jam::setel({}); }

    QSqlDatabase db() const { return d.db(); }
    // Each call builds a new window on the same database, which lets a test change a setting and
    // open again to see its effect.
    std::unique_ptr<JRetail> buka() const { return std::make_unique<JRetail>(db(), sesi); }
    void saklar(const QString& kunci, const QString& isi) const
    {
        pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, kunci, isi);
    }
    static QStringList isiCombo(const QComboBox* c)
    {
        QStringList hasil;
        for (int i = 0; i < c->count(); ++i)
            hasil << c->itemText(i);
        return hasil;
    }
    // Collects one column from top to bottom as the grid's own text, so amounts are compared with
    // their formatting, such as "300.00".
    static QStringList kolomGrid(const ModelKasir* m, int kolom)
    {
        QStringList hasil;
        for (int r = 0; r < m->rowCount(); ++r)
            hasil << m->teks(r, kolom);
        return hasil;
    }
    // Setting the index from code does not emit activated, which Qt reserves for a choice by the
    // user, so the signal is sent by hand. This also lets a test choose the current day once more.
    static void pilih(JRetail& w, int i)
    {
        w.Combo1->setCurrentIndex(i);
        emit w.Combo1->activated(i);
    }
    // Joins the first column's rows with commas, so a whole column is compared as one string such
    // as "s,x,s,x". The uji:: prefix is needed because this member hides the helper of the same
    // name.
    QString kolom(const QString& perintah) const { return uji::kolom(db(), perintah).join(QLatin1Char(',')); }

    Sesi sesi;
    DatabaseUji d;
};

}  // namespace

TEST_F(JendelaKasir, MuatDenganAturanClosing)
{
    // The stored text is read day first: 05/03/25 is shown in Label10 as 05-Mar-2025.
    pengaturan::tulis(db(), pengaturan::Bentuk::Nilai, QStringLiteral("im"), QStringLiteral("05/03/25"));
    saklar(QStringLiteral("closing"), QStringLiteral("y"));
    // 1 March has a closed sale of K1 and an open one of K2; 2 March has just an open one of K1.
    // That gives one message for each open cashier and day, and leaves 1 March as the single day
    // offered.
    tambahJual(db(), {.kode = "T1", .tanggal = "2025-03-01", .kasir = "K1", .closing = "s"});
    tambahJual(db(), {.kode = "T2", .tanggal = "2025-03-01", .kasir = "K2", .closing = "b"});
    tambahJual(db(), {.kode = "T3", .tanggal = "2025-03-02", .kasir = "K1", .closing = "b"});

    // The recorder must exist before the window, since the closing messages come while it opens.
    ui::PerekamPesan perekam;
    auto w = buka();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Transaksi Selvantar Cashier"));
    EXPECT_EQ(w->Label10->text(), QStringLiteral("05-Mar-2025"));
    ASSERT_EQ(perekam.semua().size(), 2);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("01/03/2025"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Kasir : K2 belum tutup penjualan"));
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Peringatan);
    EXPECT_EQ(perekam.semua()[1].teks, QStringLiteral("02/03/2025"));
    EXPECT_EQ(perekam.semua()[1].judul, QStringLiteral("Kasir : K1 belum tutup penjualan"));
    EXPECT_EQ(isiCombo(w->Combo1), QStringList{"01/03/2025"});
    // The offered day shows all its pending sales, closed or not.
    EXPECT_EQ(kolomGrid(w->modelHari(), 1), (QStringList{"T1", "T2"}));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("01/03/2025"));
    EXPECT_TRUE(w->adaPenjualan());
    EXPECT_TRUE(w->cmdsimpan->isEnabled());

    // With the rule off the same three sales give no message, and both days are offered.
    saklar(QStringLiteral("closing"), QStringLiteral("n"));
    perekam.bersihkan();
    auto tanpaAturan = buka();
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_EQ(isiCombo(tanpaAturan->Combo1), (QStringList{"01/03/2025", "02/03/2025"}));
}

TEST_F(JendelaKasir, TanpaHariTertundaHariIniSiapDiperiksa)
{
    ui::PerekamPesan perekam;
    auto w = buka();
    EXPECT_EQ(w->Combo1->count(), 0);
    EXPECT_EQ(w->modelHari()->rowCount(), 0);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("10/03/2025"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("10/03/2025"));
    // Without a pending day the description keeps its first word and the space, with no date after
    // it.
    EXPECT_EQ(w->txtket->text(), QStringLiteral("Penjualan "));
    EXPECT_TRUE(w->Label10->text().isEmpty());
    EXPECT_FALSE(w->adaPenjualan());
    EXPECT_FALSE(w->cmdsimpan->isEnabled());
    // The two preparations stay available although there is nothing to import; just the import
    // button is off.
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_TRUE(w->cmdCekData->isEnabled());
    EXPECT_EQ(w->persiapan().hari(), QDate(2025, 3, 10));
    EXPECT_TRUE(perekam.semua().isEmpty());
    // focusWidget() of the window names the child that would have the focus, so this works without
    // showing the window.
    EXPECT_EQ(w->focusWidget(), w->txtket);

    // The journal date follows its picker.
    w->DTPicker2->setDate(QDate(2025, 3, 11));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("11/03/2025"));
}

TEST_F(JendelaKasir, GridHariDanDetail)
{
    tambahJual(db(), {.kode = "T1", .total = 1000.0});
    // The date carries a time of day, yet the sale belongs to 1 March with the others: 1000 +
    // 2500.50 + 0 gives the 3,500.50 expected below.
    tambahJual(db(), {.kode = "T2", .tanggal = "2025-03-01 10:00:00", .total = 2500.5});
    tambahJual(db(), {.kode = "T3", .total = 0.0});
    // The mark has a leading space on purpose: the row must turn red all the same.
    sql::jalankan(db(), QStringLiteral("UPDATE TBL_TRANSAKSI SET status2 = ' t' WHERE KD_TRANSAKSI = 'T2'"));
    tambahBaris(db(), "T1", "B2", 2.0, 300.0);
    tambahBaris(db(), "T1", "B1", 1.0, 400.0);
    // One transaction around the 250 inserts avoids a commit for each line. Copies of a
    // QSqlDatabase share one connection, so the inserts made through other handles fall inside it.
    QSqlDatabase(db()).transaction();
    for (int i = 0; i < 250; ++i)
        tambahBaris(db(), "T2", "B1", 1.0, 10.0);
    QSqlDatabase(db()).commit();

    ui::PerekamPesan perekam;
    auto w = buka();
    EXPECT_EQ(w->Text2->text(), QStringLiteral("3,500.50"));
    EXPECT_EQ(w->txtket->text(), QStringLiteral("Penjualan 01/03/2025"));
    const ModelKasir* hari = w->modelHari();
    ASSERT_EQ(hari->rowCount(), 3);
    EXPECT_EQ(hari->teks(1, 2), QStringLiteral("01/03/2025"));
    EXPECT_EQ(hari->teks(1, 5), QStringLiteral("2,500.50"));
    EXPECT_EQ(hari->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Kode Transaksi"));
    EXPECT_TRUE(w->flexgrid->isColumnHidden(0));
    EXPECT_TRUE(w->flexgrid->isColumnHidden(3));
    EXPECT_EQ(hari->data(hari->index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(255, 192, 192));
    // The colour is given to visible cells of a marked row; column 0 is hidden and gets none, and
    // neither does the unmarked row 0.
    EXPECT_FALSE(hari->data(hari->index(1, 0), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(hari->data(hari->index(0, 1), Qt::BackgroundRole).isValid());

    // An item view takes its mouse events on the viewport, and visualRect() is in viewport
    // coordinates, so the two fit together.
    QTest::mouseClick(w->flexgrid->viewport(), Qt::LeftButton, {},
                      w->flexgrid->visualRect(hari->index(0, 1)).center());
    const ModelKasir* detail = w->modelDetail();
    // Lines keep the order in which they were written, not that of their codes. Column 7 is
    // quantity times price, 2 x 300 = 600 and 1 x 400 = 400, and Text4 is their sum.
    EXPECT_EQ(kolomGrid(detail, 2), (QStringList{"B2", "B1"}));
    EXPECT_EQ(kolomGrid(detail, 6), (QStringList{"300.00", "400.00"}));
    EXPECT_EQ(kolomGrid(detail, 7), (QStringList{"600.00", "400.00"}));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("1,000.00"));

    // Down shows the row it moves to: every line, none cut off.
    w->flexgrid->setFocus();
    QTest::keyClick(w->flexgrid, Qt::Key_Down);
    EXPECT_EQ(w->flexgrid->currentIndex().row(), 1);
    EXPECT_EQ(detail->rowCount(), 250);
    // The sum comes from the lines, 250 x 1 x 10 = 2500, and not from the sale's own total of
    // 2,500.50.
    EXPECT_EQ(w->Text4->text(), QStringLiteral("2,500.00"));

    // T3 has no lines. The message must come with an emptied grid and sum, or the lines of T2
    // would seem to belong to T3.
    QTest::keyClick(w->flexgrid, Qt::Key_Down);
    EXPECT_EQ(perekam.teks(), QStringList{" Tidak ada detail penjualan ... "});
    EXPECT_EQ(detail->rowCount(), 0);
    EXPECT_EQ(w->Text4->text(), QStringLiteral("0.00"));

    QTest::keyClick(w->flexgrid, Qt::Key_Up);
    EXPECT_EQ(w->flexgrid->currentIndex().row(), 1);
    EXPECT_EQ(detail->rowCount(), 250);
}

TEST_F(JendelaKasir, UpdateKartuSemuaHariBalanceHariTerpilih)
{
    // Two days with one known and one unknown item each. T1 balances, 2 x 500 + 0 = 1000; T2 does
    // not, its lines giving 7 against a total of 5.
    tambahJual(db(), {.kode = "T1", .total = 1000.0});
    tambahJual(db(), {.kode = "T2", .tanggal = "2025-03-02", .total = 5.0});
    tambahBaris(db(), "T1", "B1", 2.0, 500.0);
    tambahBaris(db(), "T1", "X9", 1.0, 0.0);
    tambahBaris(db(), "T2", "B2", 1.0, 7.0);
    tambahBaris(db(), "T2", "X8", 1.0, 0.0);

    ui::PerekamPesan perekam;
    auto w = buka();
    w->Command3->click();
    EXPECT_EQ(perekam.teks(), (QStringList{"Barang dengan kode : X9, nama : BARANG X9 sudah dihapus!",
                                           "Barang dengan kode : X8, nama : BARANG X8 sudah dihapus!",
                                           "Proses Update Selesai !"}));
    // The card takes the lines of both days: s marks a line that was put on it, x one whose item
    // was not found.
    EXPECT_EQ(kolom(QStringLiteral("SELECT Status FROM TDL_DETAILTRANSAKSI ORDER BY ID")), QStringLiteral("s,x,s,x"));
    EXPECT_EQ(kolom(QStringLiteral("SELECT inv_code || ':' || CAST(keluar AS INTEGER) FROM keluar_masuk2 WHERE no_ref LIKE 'T%' "
                                   "ORDER BY id")),
              QStringLiteral("B1:2,B2:1"));
    // Only the chosen day is marked.
    EXPECT_EQ(kolom(QStringLiteral("SELECT IFNULL(status2, '-') FROM TBL_TRANSAKSI ORDER BY rowid")),
              QStringLiteral("a,-"));
    // Check1 tells that an update has run, while Command3 tells whether the chosen day still needs
    // one. That is why the box stays ticked below when another day enables the button again.
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_TRUE(w->cmdCekData->isEnabled());
    EXPECT_FALSE(w->Label14->isHidden());
    EXPECT_EQ(w->Label14->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Label15->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(w->P1->isHidden());
    EXPECT_TRUE(w->Label8->isHidden());
    // The update takes the save lock while it works; y means it has been given back.
    EXPECT_EQ(sql::satuNilai(db(), QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'"))->toString(),
              QStringLiteral("y"));

    // Another day asks for the update again; with nothing else pending it names again the lines
    // whose items are missing, which wait with their sales, and checks that day.
    pilih(*w, 1);
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_TRUE(w->Check1->isChecked());
    perekam.bersihkan();
    w->Command3->click();
    EXPECT_EQ(perekam.teks(), (QStringList{"Barang dengan kode : X9, nama : BARANG X9 sudah dihapus!",
                                           "Barang dengan kode : X8, nama : BARANG X8 sudah dihapus!",
                                           "Proses Update Selesai !"}));
    // T1 keeps its a from the first run, and the unbalanced T2 now gets t, the mark that colours
    // its row red.
    EXPECT_EQ(kolom(QStringLiteral("SELECT status2 FROM TBL_TRANSAKSI ORDER BY rowid")), QStringLiteral("a,t"));
    EXPECT_EQ(w->modelHari()->merah(0), true);
    EXPECT_FALSE(w->Command3->isEnabled());
}

TEST_F(JendelaKasir, UpdateKartuSaatKunciTerpakai)
{
    tambahJual(db(), {.kode = "T1", .total = 1000.0});
    tambahBaris(db(), "T1", "B1", 2.0, 500.0);
    // An n in this row means that someone holds the save lock, so the window must act as if
    // another user were saving.
    sql::jalankan(db(), QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));

    ui::PerekamPesan perekam;
    auto w = buka();
    w->Command3->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.terakhir().startsWith(kPesanKunci)) << perekam.terakhir().toStdString();
    EXPECT_EQ(perekam.terakhir().split(QLatin1Char('\n')).size(), 4);
    // A refused update leaves no trace: the line keeps its b, the sale gets no mark and the card
    // no row, so the same button can be pressed again later.
    EXPECT_EQ(kolom(QStringLiteral("SELECT Status FROM TDL_DETAILTRANSAKSI")), QStringLiteral("b"));
    EXPECT_EQ(kolom(QStringLiteral("SELECT IFNULL(status2, '-') FROM TBL_TRANSAKSI")), QStringLiteral("-"));
    EXPECT_EQ(kolom(QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2 WHERE no_ref = 'T1'")), QStringLiteral("0"));
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_TRUE(w->Command1->isEnabled());
}

TEST_F(JendelaKasir, CekDataDoubleLaluBersih)
{
    // The codes differ in case alone and must still count as the same code.
    tambahJual(db(), {.kode = "T001"});
    tambahJual(db(), {.kode = "t001"});
    tambahJual(db(), {.kode = "T002", .tanggal = "2025-03-02", .total = 10.0, .pembayaran = 10.0, .dibayar = 10.0});
    // Status s stands for a sale already imported, so this twin must not block the pending T002.
    tambahJual(db(), {.kode = "T002", .tanggal = "2025-03-02", .status = "s"});
    // The checked sales need lines, for a sale without them is refused on its own account and
    // would change the message.
    for (const char* kode : {"T001", "T002"})
        tambahBaris(db(), QString::fromLatin1(kode), QStringLiteral("B1"), 1.0, 10.0);

    ui::PerekamPesan perekam;
    auto w = buka();
    w->cmdCekData->click();
    // Either spelling may be the one shown, so the label is compared in capitals.
    EXPECT_EQ(w->Label11->text().toUpper(), QStringLiteral("T001"));
    EXPECT_FALSE(w->Label11->isHidden());
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.terakhir(),
              QStringLiteral("Ada masalah data transaksi double, silahkan kontak tim support Selvantar\n"
                             "Kode transaksi yang sudah dipakai penjualan lain: T001"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    EXPECT_TRUE(w->cmdCekData->isEnabled());
    EXPECT_TRUE(w->Label8->isHidden());

    // An imported twin does not count.
    pilih(*w, 1);
    perekam.bersihkan();
    w->cmdCekData->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah benar. Proses import bisa dilanjutkan"});
    EXPECT_FALSE(w->cmdCekData->isEnabled());
    EXPECT_FALSE(w->persiapan().perluCekData());

    // Any other day, from the list or the sale-date picker, asks for both again.
    pilih(*w, 0);
    EXPECT_TRUE(w->cmdCekData->isEnabled());
    EXPECT_TRUE(w->Command3->isEnabled());
    // Brings the day back to a checked state, so that the picker below has something to reset.
    pilih(*w, 1);
    w->cmdCekData->click();
    EXPECT_FALSE(w->cmdCekData->isEnabled());
    w->DTPicker1->setDate(QDate(2025, 3, 1));
    EXPECT_TRUE(w->cmdCekData->isEnabled());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("01/03/2025"));
    EXPECT_EQ(w->txtket->text(), QStringLiteral("Penjualan 01/03/2025"));
    EXPECT_EQ(kolomGrid(w->modelHari(), 1), (QStringList{"T001", "t001"}));
    EXPECT_EQ(w->persiapan().hari(), QDate(2025, 3, 1));
}

// Through the main window: the menu item and the launcher area follow right 37; "Backup" opens
// the backup window with its plain copy button.
class JendelaKasirUtama : public ::testing::Test {
protected:
    JendelaKasirUtama()
    {
        // The windows of both parts are registered before masuk() builds the main window that
        // opens them.
        daftarJendelaCore();
        daftarJendelaIntegration();
        // An empty result means the file was opened; a value would be the error. It is the same
        // file the fixture's test database uses, so both see the same rows.
        EXPECT_FALSE(database::bukaFile(d.path()).has_value());
    }
    ~JendelaKasirUtama() override
    {
        m.reset();
        // Windows that were closed may wait for deleteLater(). A plain processEvents() need not
        // carry that out, so the deletions are sent explicitly, in several rounds because one
        // deletion can post another.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        database::tutup({});
    }
    // Logs in with every right granted, or with just right 37 withheld. A second call replaces the
    // main window, so pointers taken from the earlier one are dead afterwards.
    void masuk(bool hak37)
    {
        m = std::make_unique<MDIForm1>(database::koneksi(), QStringLiteral("ADMIN"));
        m->sesi().userId = QStringLiteral("01");
        QString hak(hak::jumlahPosisi, QLatin1Char('1'));
        // Rights are numbered from 1 and the string from 0, so right 37 is at index 36.
        if (!hak37)
            hak[36] = QLatin1Char('0');
        m->sesi().hak = hak;
        // Changing the string does not touch the menus by itself; this call applies it.
        m->terapkanHak();
        m->show();
    }
    // Finds a window by its type below the main window. One that was closed but not yet deleted is
    // still found, so the visibility test makes it count as not open.
    template <typename T>
    T* terbuka() const
    {
        T* w = m->findChild<T*>();
        return w && w->isVisible() ? w : nullptr;
    }

    DatabaseUji d;
    std::unique_ptr<MDIForm1> m;
};

TEST_F(JendelaKasirUtama, HakMenuDanBackup)
{
    ui::PerekamPesan perekam;
    masuk(false);
    EXPECT_FALSE(m->item(QStringLiteral("m15"))->isEnabled());
    auto* menu = m->findChild<Menu*>();
    ASSERT_TRUE(menu);
    // Without the right the launcher area disappears, while the menu item stays in place and is
    // merely disabled.
    EXPECT_TRUE(menu->area(10)->isHidden());

    masuk(true);
    // Looked up again because masuk() has just replaced the main window and its children.
    menu = m->findChild<Menu*>();
    EXPECT_TRUE(m->item(QStringLiteral("m15"))->isEnabled());
    EXPECT_FALSE(menu->area(10)->isHidden());
    EXPECT_TRUE(menu->area(10)->isEnabled());

    // QAction::trigger() does nothing on a disabled action, so this also depends on the right
    // granted above.
    m->item(QStringLiteral("m15"))->trigger();
    auto* w = terbuka<JRetail>();
    ASSERT_TRUE(w);
    w->Command2->click();
    auto* cadangan = terbuka<Optimasi2>();
    ASSERT_TRUE(cadangan);
    EXPECT_TRUE(cadangan->CmdSimpan3->isVisible());
    EXPECT_FALSE(cadangan->cmdsimpan->isVisible());
    EXPECT_FALSE(cadangan->CmdSimpan2->isVisible());

    w->Command1->click();
    EXPECT_FALSE(terbuka<JRetail>());
}

// The import run from the window: its checks before the save, the question about unbalanced
// sales, and what the window shows after it.
class JendelaImpor : public JendelaKasir {
protected:
    JendelaImpor()
    {
        // Sets cost and posting accounts for the items, so an import can post its journals. T1, a
        // balanced sale of 100 on 28 February, is then present in each test of this fixture.
        d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.111', perkiraan_hpp = '05.111', "
                                  "perkiraan_barang = '01.131', hpp = 10"));
        jual("T1", "2025-02-28", 100);
    }
    // Writes a sale with one line of B1. A negative nilaiBaris, as by default, makes the line
    // equal to the total; jual(..., 50, 60) gives a total of 50 against a line of 60, an
    // unbalanced sale.
    void jual(const QString& kode, const QString& tanggal, double total, double nilaiBaris = -1)
    {
        tambahJual(db(), {.kode = kode, .tanggal = tanggal, .total = total, .pembayaran = total, .dibayar = total});
        tambahBaris(db(), kode, QStringLiteral("B1"), 1.0, nilaiBaris < 0 ? total : nilaiBaris);
    }
    // The window with the first day prepared: the stock card updated and the data checked.
    std::unique_ptr<JRetail> siap(ui::PerekamPesan& perekam) const
    {
        auto w = buka();
        w->Command3->click();
        w->cmdCekData->click();
        // Drops what the preparation said, including complaints, so a test that expects one of
        // them must press the button again.
        perekam.bersihkan();
        return w;
    }
    // Row counts of journals, sales and sale history in one string: "0 0 0" means that nothing was
    // written, and "2 1 1" is what one imported sale leaves.
    QString tertulis() const
    {
        return kolom(QStringLiteral("SELECT (SELECT COUNT(*) FROM hjurnal) || ' ' || (SELECT COUNT(*) FROM hpenjualan) "
                                    "|| ' ' || (SELECT COUNT(*) FROM TBL_TRANSAKSIHIS)"));
    }
};

TEST_F(JendelaImpor, ChecksBeforeTheSave)
{
    ui::PerekamPesan perekam;
    {
        // A missing cash link is told, then the first guard stops the run.
        sql::jalankan(db(), QStringLiteral("UPDATE penghubung1 SET nomor = '09.999' WHERE kode = 'kas'"));
        auto w = buka();
        perekam.bersihkan();
        // The button does not wait for the preparations; they are demanded when it is pressed.
        EXPECT_TRUE(w->cmdsimpan->isEnabled());
        w->cmdsimpan->click();
        EXPECT_EQ(perekam.teks(), (QStringList{"Ada masalah pada setup Kas Kecil di Selvantar Cashier !",
                                               "Pastikan Anda sudah melakukan update kartu terlebih dahulu!"}));
        // An unknown account number is reported but does not stop the link check, which ticks its
        // box. An empty link, further below, ends the run and leaves the box unticked.
        EXPECT_TRUE(w->Check2->isChecked());
        // With the card updated the first guard lets the run pass, and the one for the data check
        // answers next.
        w->Command3->click();
        perekam.bersihkan();
        w->cmdsimpan->click();
        EXPECT_EQ(perekam.teks(), (QStringList{"Ada masalah pada setup Kas Kecil di Selvantar Cashier !",
                                               "Pastikan Anda sudah cek data import terlebih dahulu!"}));
        sql::jalankan(db(), QStringLiteral("UPDATE penghubung1 SET nomor = '01.111' WHERE kode = 'kas'"));
    }
    {
        auto w = siap(perekam);
        w->txtket->clear();
        // Moves the focus away first, so the check below proves that the refusal brought it to the
        // description.
        w->Combo1->setFocus();
        w->cmdsimpan->click();
        EXPECT_EQ(perekam.teks(), QStringList{"Keterangan harus diisi!"});
        EXPECT_EQ(w->focusWidget(), w->txtket);

        perekam.bersihkan();
        w->txtket->setText(QStringLiteral("Penjualan"));
        sql::jalankan(db(), QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
        w->cmdsimpan->click();
        ASSERT_EQ(perekam.semua().size(), 1);
        EXPECT_TRUE(perekam.terakhir().startsWith(kPesanKunci));
        EXPECT_EQ(perekam.terakhir().split(QLatin1Char('\n')).size(), 4);
        // Freed by hand, since the refused run never held the lock and does not release it for its
        // holder.
        sql::jalankan(db(), QStringLiteral("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'"));

        perekam.bersihkan();
        // NULL stands for a link that was never set up, unlike the number 09.999 above, which is
        // set but unknown.
        sql::jalankan(db(), QStringLiteral("UPDATE penghubung1 SET nomor = NULL WHERE kode = 'dbt'"));
        w->cmdsimpan->click();
        EXPECT_EQ(perekam.teks(), QStringList{"Masih ada setup penghubung yang kosong !"});
        EXPECT_FALSE(w->Check2->isChecked());
        sql::jalankan(db(), QStringLiteral("UPDATE penghubung1 SET nomor = '01.112' WHERE kode = 'dbt'"));

        // The cashier program wrote a line after the checks: both are needed again.
        perekam.bersihkan();
        // The price of 0 keeps T1 balanced, so the refusal can come from nothing but the new line.
        // The import looks at the tables again and does not rely on the earlier button presses.
        tambahBaris(db(), QStringLiteral("T1"), QStringLiteral("B2"), 1.0, 0.0);
        w->cmdsimpan->click();
        EXPECT_EQ(perekam.teks(), QStringList{"Pastikan Anda sudah melakukan update kartu terlebih dahulu!"});
        EXPECT_TRUE(w->Command3->isEnabled());
        EXPECT_TRUE(w->cmdCekData->isEnabled());
        EXPECT_TRUE(w->cmdsimpan->isEnabled());
        EXPECT_EQ(tertulis(), QStringLiteral("0 0 0"));
        // A refused run must free the lock, or later saves would be turned away.
        EXPECT_EQ(kolom(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")), QStringLiteral("y"));
    }
}

// "Cek Data" names a sale the import would refuse, and the import stays refused until it is put right.
TEST_F(JendelaImpor, CekDataNamesASaleTheImportWouldRefuse)
{
    // B1 knows PCS and DUS, so KG cannot be converted.
    sql::jalankan(db(), QStringLiteral("UPDATE TDL_DETAILTRANSAKSI SET satuan = 'KG' WHERE KD_TRANSAKSI = 'T1'"));
    ui::PerekamPesan perekam;
    auto w = buka();
    w->Command3->click();
    perekam.bersihkan();
    w->cmdCekData->click();
    EXPECT_EQ(perekam.teks(),
              QStringList{"Penjualan T1 tidak dapat diimpor: Satuan KG tidak dikenal untuk barang dengan kode : B1 !"});
    EXPECT_EQ(w->Label11->text(), QStringLiteral("T1"));
    EXPECT_TRUE(w->cmdCekData->isEnabled());
    perekam.bersihkan();
    // The failed check does not count as done, so the import stops at its second guard; the card
    // update before it did succeed.
    w->cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Pastikan Anda sudah cek data import terlebih dahulu!"});
    EXPECT_EQ(tertulis(), QStringLiteral("0 0 0"));
}

// A line whose item code the file did not find ('B1 ', a space too many) keeps its sale out of
// the import; once the till puts the code right, the next "Update Kartu" puts its goods on the
// card before the sale is imported.
TEST_F(JendelaImpor, ALineWhoseItemWasNotFoundReachesTheCardBeforeItsSale)
{
    jual("T2", "2025-02-28", 100);
    sql::jalankan(db(), QStringLiteral("UPDATE TDL_DETAILTRANSAKSI SET kode = 'B1 ' WHERE KD_TRANSAKSI = 'T2'"));
    ui::PerekamPesan perekam;
    auto w = buka();
    perekam.bersihkan();
    w->Command3->click();
    // The space before the comma is the one in the stored code, shown as it stands.
    EXPECT_EQ(perekam.teks(), (QStringList{"Barang dengan kode : B1 , nama : BARANG B1 sudah dihapus!",
                                           "Proses Update Selesai !"}));
    perekam.bersihkan();
    w->cmdCekData->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("Penjualan T2 tidak dapat diimpor: "))) << perekam.terakhir().toStdString();

    sql::jalankan(db(), QStringLiteral("UPDATE TDL_DETAILTRANSAKSI SET kode = 'B1' WHERE KD_TRANSAKSI = 'T2'"));
    // Choosing the same day again is what makes the window ask for the card update once more.
    pilih(*w, 0);
    perekam.bersihkan();
    w->Command3->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Proses Update Selesai !"});
    perekam.bersihkan();
    w->cmdCekData->click();
    // Return in the description starts the import, just as the button does.
    QTest::keyClick(w->txtket, Qt::Key_Return);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Proses import selesai !"));
    // T1 appears once although the update ran twice: lines already on the card are skipped, and
    // the second run adds just the corrected one.
    EXPECT_EQ(kolom(QStringLiteral("SELECT no_ref || ' ' || keluar FROM keluar_masuk2 ORDER BY id")),
              QStringLiteral("T1 1.0,T2 1.0"));
    EXPECT_EQ(kolom(QStringLiteral("SELECT keluar FROM barang WHERE kode = 'B1'")), QStringLiteral("2"));
    EXPECT_EQ(kolom(QStringLiteral("SELECT COUNT(*) FROM TBL_TRANSAKSIHIS")), QStringLiteral("2"));
}

// Values the till wrote that cannot be a sale, named by "Cek Data" as they stand: a price below 0
// by less than a cent (beside a real line it would take a million pieces out at cost), and a
// consignment line's supplier's share below 0 (a claim on the supplier for selling its goods).
TEST_F(JendelaImpor, CekDataNamesAPriceOrShareBelow0ByAnyAmount)
{
    // Makes B2 a consignment item of supplier S1, which the second case needs for its line to name
    // a real supplier.
    d.jalankan(QStringLiteral("INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S1', 'Penitip', "
                              "'02.111', 'Hutang'); UPDATE barang SET konsinyasi = 'y', kd_pemasok = 'S1' "
                              "WHERE kode = 'B2'"));
    // At two decimals -0.004 would become zero, so the check has to look at the stored value, and
    // the message quotes it unrounded. In the second case the price of 12000 is fine and just the
    // share is below 0.
    const struct {
        const char* nama;
        const char* baris;
        QString pesan;
    } kasus[] = {
        {"price", "('T1', 'B2', 'Teh', 1000000, 'PCS', -0.004, 0, 'n', NULL)",
         "Penjualan T1 tidak dapat diimpor: Penjualan T1 : nilai di bawah 0 di kolom HARGA_BARANG barang B2 "
         "(\"-0.004\") !"},
        {"supplier's share", "('T1', 'B2', 'Teh', 2, 'PCS', 12000, -18000, 'y', 'S1')",
         "Penjualan T1 tidak dapat diimpor: Penjualan T1 : nilai di bawah 0 di kolom hpp barang B2 (\"-18000\") !"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        // Removes the line of the case before, so that each message has a single cause; T1 keeps
        // its good B1 line.
        sql::jalankan(db(), QStringLiteral("DELETE FROM TDL_DETAILTRANSAKSI WHERE kode = 'B2'"));
        sql::jalankan(db(), QStringLiteral("INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, "
                                           "satuan, HARGA_BARANG, hpp, konsinyasi, kd_pemasok) VALUES %1")
                                .arg(QLatin1String(k.baris)));
        ui::PerekamPesan perekam;
        auto w = buka();
        w->Command3->click();
        perekam.bersihkan();
        w->cmdCekData->click();
        EXPECT_EQ(perekam.teks(), QStringList{k.pesan});
        EXPECT_TRUE(w->cmdCekData->isEnabled());
        perekam.bersihkan();
        // The key must meet the same guard as the button, or it would be a way round the check.
        QTest::keyClick(w->txtket, Qt::Key_Return);
        EXPECT_EQ(perekam.teks(), QStringList{"Pastikan Anda sudah cek data import terlebih dahulu!"});
        EXPECT_EQ(tertulis(), QStringLiteral("0 0 0"));
    }
}

TEST_F(JendelaImpor, ImportAndTheNextDay)
{
    // A second pending day, to see where the window goes once the first is done.
    jual("T2", "2025-03-01", 50);
    // A missing voucher link says nothing; nothing here needs it.
    sql::jalankan(db(), QStringLiteral("UPDATE penghubung1 SET nomor = '09.999' WHERE kode = 'vch'"));
    ui::PerekamPesan perekam;
    auto w = siap(perekam);
    EXPECT_EQ(w->txtket->text(), QStringLiteral("Penjualan 28/02/2025"));
    QTest::keyClick(w->txtket, Qt::Key_Return);
    EXPECT_EQ(perekam.teks(), QStringList{"Proses import selesai !"});
    // One imported day leaves two journals, one sale and one history row. T2 has added nothing
    // yet.
    EXPECT_EQ(tertulis(), QStringLiteral("2 1 1"));
    EXPECT_EQ(kolom(QStringLiteral("SELECT DISTINCT keterangan FROM hjurnal")), QStringLiteral("Penjualan 28/02/2025"));
    EXPECT_EQ(w->Label10->text(), QStringLiteral("28-Feb-2025"));
    EXPECT_EQ(w->Label8->text(), QStringLiteral(" Import Sukses ... "));
    // The boxes listed here are cleared for the next day, while Check1 keeps telling that an
    // update has run.
    for (QCheckBox* c : {w->Check2, w->Check3, w->Check5, w->Check9, w->Check10})
        EXPECT_FALSE(c->isChecked());
    EXPECT_TRUE(w->Check1->isChecked());
    // The next day is chosen: its sales shown, its preparations asked for, the import offered.
    EXPECT_EQ(isiCombo(w->Combo1), QStringList{"01/03/2025"});
    EXPECT_EQ(kolomGrid(w->modelHari(), 1), QStringList{"T2"});
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_TRUE(w->cmdsimpan->isEnabled());

    perekam.bersihkan();
    // Both preparations are repeated, because those of the first day do not carry over to the
    // second.
    w->Command3->click();
    w->cmdCekData->click();
    w->cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Proses import selesai !"));
    EXPECT_EQ(w->Combo1->count(), 0);
    EXPECT_FALSE(w->cmdsimpan->isEnabled());
    EXPECT_EQ(w->modelHari()->rowCount(), 0);
    // After the last day the description is empty, unlike a window opened without pending days,
    // which starts with "Penjualan ".
    EXPECT_TRUE(w->txtket->text().isEmpty());
}

TEST_F(JendelaImpor, UnbalancedSalesAskFirst)
{
    // A line of 60 against a total of 50, beside the balanced T1 of the fixture.
    jual("T2", "2025-02-28", 50, 60);
    ui::PerekamPesan perekam;
    auto w = siap(perekam);
    // The answer is queued before the click, because the question is asked and answered while
    // click() runs.
    perekam.jawabBerikut(true);
    w->cmdsimpan->click();
    ASSERT_EQ(perekam.semua().size(), 2);
    // The question names the unbalanced sale that stays pending whatever the answer.
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral(" Ditemukan data tanpa detail atau data tidak balance... , "
                                                      "Apakah Anda ingin mengimport data yang BENAR saja ?  \n"
                                                      "Jika Tidak: penjualan yang balance diimpor; 1 penjualan tidak "
                                                      "balance tetap menunggu: T2."));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("PESAN"));
    EXPECT_EQ(perekam.terakhir(),
              QStringLiteral("Proses import selesai !\nPenjualan tidak balance tidak diimpor dan tetap menunggu: T2"));
    // Balanced T1 has left the pending table, and T2 keeps its day in the list.
    EXPECT_EQ(kolom(QStringLiteral("SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI")), QStringLiteral("T2"));
    EXPECT_EQ(isiCombo(w->Combo1), QStringList{"28/02/2025"});

    // Yes again: nothing balanced is left.
    w->Command3->click();
    w->cmdCekData->click();
    perekam.bersihkan();
    perekam.jawabBerikut(true);
    w->cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Semua data yang balance sudah di import ... "));
    // The closing message carries the default title, where the question had its own.
    EXPECT_EQ(perekam.semua().last().judul, ui::judulBawaan());
    EXPECT_TRUE(w->cmdsimpan->isEnabled());

    // No: an unbalanced sale would unbalance the sales journal, so it stays pending and is named.
    perekam.bersihkan();
    perekam.jawabBerikut(false);
    // No new preparation is needed here: the run before imported nothing, so the day still counts
    // as updated and checked.
    w->cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(),
              QStringLiteral("Penjualan tidak balance tidak diimpor dan tetap menunggu: T2"));
    EXPECT_EQ(kolom(QStringLiteral("SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI WHERE Status = 'b'")), QStringLiteral("T2"));
}

// Cek Data refuses a repeat from another day and a sale without lines; a failed run leaves no
// phase box ticked, for nothing of it was kept.
TEST_F(JendelaImpor, CrossDayRepeatsLinelessSalesAndAFailedRun)
{
    jual("T2", "2025-03-01", 50);
    // Renames just the sale, not its line, so that 1 March holds a code that T1 of 28 February
    // already uses.
    sql::jalankan(db(), QStringLiteral("UPDATE TBL_TRANSAKSI SET KD_TRANSAKSI = 'T1' WHERE KD_TRANSAKSI = 'T2'"));
    tambahJual(db(), {.kode = "T3", .tanggal = "2025-02-28"});
    ui::PerekamPesan perekam;
    auto w = siap(perekam);
    // siap() has already pressed this once and thrown the message away; the second press brings it
    // back.
    w->cmdCekData->click();
    // Both problems go into one message, each on its own line, and the double sales come first.
    EXPECT_EQ(perekam.teks(), QStringList{"Ada masalah data transaksi double, silahkan kontak tim support Selvantar\n"
                                          "Kode transaksi yang sudah dipakai penjualan lain: T1\n"
                                          "Penjualan tanpa detail tidak dapat diimpor: T3"});
    EXPECT_TRUE(w->cmdCekData->isEnabled());
    perekam.bersihkan();
    w->cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Pastikan Anda sudah cek data import terlebih dahulu!"});

    // Only the sale without lines left: told without the double lead.
    sql::jalankan(db(), QStringLiteral("DELETE FROM TBL_TRANSAKSI WHERE TGL_TRANSAKSI = '2025-03-01'"));
    perekam.bersihkan();
    w->cmdCekData->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Penjualan tanpa detail tidak dapat diimpor: T3"});
    EXPECT_EQ(w->Label11->text(), QStringLiteral("T3"));

    // A clean day whose journal cannot be posted: the run fails after its first phases.
    sql::jalankan(db(), QStringLiteral("DELETE FROM TBL_TRANSAKSI WHERE KD_TRANSAKSI = 'T3'"));
    // The data check does not look at this account, so the day passes it and the error appears
    // when the journal is posted.
    sql::jalankan(db(), QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '09.999'"));
    // Chooses the day again so that both preparations can be run on the changed data.
    pilih(*w, 0);
    w->Command3->click();
    w->cmdCekData->click();
    perekam.bersihkan();
    w->cmdsimpan->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.terakhir().contains(QStringLiteral("09.999"))) << perekam.terakhir().toStdString();
    // What the run wrote before the error must be undone with it, so the three counts stay at
    // zero.
    EXPECT_EQ(tertulis(), QStringLiteral("0 0 0"));
    for (QCheckBox* c : {w->Check3, w->Check4, w->Check5, w->Check6, w->Check7, w->Check8, w->Check9, w->Check10})
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
}
