// The giro windows offscreen: "Isi Data BG" saving received and issued giros, and "Daftar BG"
// with its five lists, totals, searches and the bank of an issued giro set through the picker.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "cashbank/giro.h"
#include "cashbank/windows/BG.h"
#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/Isibg.h"
#include "cashbank/windows/daftar.h"
#include "core/angka.h"
#include "core/database.h"
#include "core/simpan.h"
#include "shell/windows/MDIForm1.h"
#include "masterdata/windows/DPemasok2.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "tests/cashbank/giro_uji.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

using namespace selvantar;
using giro::Status;

namespace {

// Spelled out in full and not taken from the program, so any change to the wording the user sees
// fails the lock test.
const QString pesanKunci = QStringLiteral(
    "User lain sedang melakukan penyimpanan.\nTunggu beberapa saat lagi !!\n"
    "Jika tidak ada user lain yang sedang menyimpan,\nAnda perlu melakukan proses RESET dari MENU LAIN-LAIN.");

// Each test works real windows on its own database. There is one customer, one supplier and two
// banks, so the row a picker starts on is known.
class JendelaGiro : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected dates and numbers, such as 05/03/2026 and GM0326010001, rest on the day set
        // here, so TearDown() gives the clock back.
        uji::mulaiHariUji(sesi);
        // The bank picker lists these in this order, BCA on row 0 and MDR on row 1; pilihBank()
        // below selects banks by those rows.
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama) VALUES ('C01', 'Toko Satu');"
            "INSERT INTO pemasok (kode, nama) VALUES ('S01', 'Pemasok Satu');"
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES "
            "('BCA', 'Bank BCA', '01.112', 'Bank BCA', '111'), ('MDR', 'Bank Mandiri', '01.113', 'Bank Mandiri', '222')"));
    }
    void TearDown() override
    {
        // Windows waiting to be deleted go now, while the database and the session they refer to
        // still exist; the fixture's members are destroyed only after this.
        uji::hapusTertunda();
        jam::setel({});
    }

    QString gm() const { return uji::nilai(d.db(), QStringLiteral("SELECT GM FROM hitung WHERE user_id = '01'")); }
    int jumlahGiro() const { return uji::nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM bg")).toInt(); }

    // A hidden column is given as "-", so one comparison checks the titles, their order and which
    // columns the user cannot see.
    static QStringList judul(const QTableView* g)
    {
        QStringList hasil;
        for (int k = 0; k < g->model()->columnCount(); ++k)
            hasil << (g->isColumnHidden(k) ? QStringLiteral("-") : g->model()->headerData(k, Qt::Horizontal).toString());
        return hasil;
    }
    // Hidden columns are read too. That is why a row starts with the giro's number, such as "M1",
    // where the titles show "-".
    static QStringList baris(const QTableView* g, int r)
    {
        QStringList hasil;
        for (int k = 0; k < g->model()->columnCount(); ++k)
            hasil << g->model()->index(r, k).data().toString();
        return hasil;
    }

    Sesi sesi;
    uji::DatabaseUji d;
};

// The giro's value typed by keyboard the way it is written, "150.000", and "Simpan" clicked
// straight away: stored as 150,000.00 and shown so before the form clears. A 0.00 giro is
// refused and the form kept; text that reads as no number is never saved as 0.00.
TEST_F(JendelaGiro, NilaiBgDibacaSepertiDitulis)
{
    // Takes down the message boxes the windows raise, so a test can compare their text and choose
    // the answer to a question.
    ui::PerekamPesan perekam;
    Isibg w(d.db(), sesi);
    w.show();
    w.activateWindow();
    // Leaving a box only formats it if the focus really moves, and that needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QStringList tampil;  // what the box showed while the save ran
    // A successful save clears the form, so the formatted amount is gone by the time the click
    // returns. Each text the box passes through is collected instead.
    QObject::connect(w.txtjumlah, &QLineEdit::textChanged, &w, [&](const QString& t) { tampil << t; });

    // Works as a user would: the click brings the focus and the selection makes the typed text
    // replace the old one. With an empty `teks` nothing is typed and the box keeps what it had.
    const auto ketik = [&](const QString& teks) {
        QTest::mouseClick(w.txtjumlah, Qt::LeftButton);
        w.txtjumlah->selectAll();
        QTest::keyClicks(w.txtjumlah, teks);
    };
    w.txtnomor->setText(QStringLiteral("BG-150"));
    // The dot groups thousands here, so the giro is worth 150,000 and not 150.
    ketik(QStringLiteral("150.000"));
    // A mouse click takes the focus out of the amount box on its way to the button;
    // QPushButton::click() would leave it there.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(uji::nilai(d.db(), QStringLiteral("SELECT jumlah FROM bg WHERE no_bg = 'BG-150'")).toDouble(),
                     150000);
    EXPECT_TRUE(tampil.contains(QStringLiteral("150,000.00")));

    // 0, typed or left as the form starts: refused, nothing stored, the form as it was.
    for (const QString& nol : {QStringLiteral("0"), QStringLiteral("0,00"), QString()}) {
        // Cleared on each pass, because the messages are compared as a whole list that must hold
        // exactly one refusal.
        perekam.bersihkan();
        w.txtnomor->setText(QStringLiteral("BG-0"));
        ketik(nol);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        EXPECT_EQ(perekam.teks(), QStringList{giro::pesanNilaiKosong()}) << nol.toStdString();
        // The one giro is BG-150 from the first save.
        EXPECT_EQ(jumlahGiro(), 1);
        EXPECT_EQ(w.txtnomor->text(), QStringLiteral("BG-0"));
        // The focus returns to the amount, so the user can correct it at once.
        EXPECT_TRUE(w.txtjumlah->hasFocus());
    }

    // "1.500.000" is one and a half million, not 1.50; a lone "-" is refused, not stored as 0.
    perekam.bersihkan();
    ketik(QStringLiteral("1.500.000"));
    // Clicking another box leaves the amount, which is when the text is read and rewritten.
    QTest::mouseClick(w.txtbank, Qt::LeftButton);
    EXPECT_EQ(w.txtjumlah->text(), QStringLiteral("1,500,000.00"));
    // Set directly and followed by click(), so the text reaches the save without the focus leaving
    // the box first.
    w.txtjumlah->setText(QStringLiteral("-"));
    w.Command1->click();
    EXPECT_EQ(perekam.teks(), QStringList{ui::pesanJumlahTidakTerbaca()});
    EXPECT_EQ(jumlahGiro(), 1);

    // Typed as the box cannot read it: kept as typed, refused at the save.
    perekam.bersihkan();
    // Two digits after the second dot fit neither thousands, which need three, nor a single
    // decimal sign.
    ketik(QStringLiteral("1.500.00"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // Lets queued events run first, so the text is checked after anything that might still rewrite
    // it.
    QCoreApplication::processEvents();
    EXPECT_EQ(perekam.terakhir(), ui::pesanJumlahTidakTerbaca());
    EXPECT_EQ(w.txtjumlah->text(), QStringLiteral("1.500.00"));
    EXPECT_EQ(jumlahGiro(), 1);
}

// The clearing date is typed where the focus lands after the receipt date: the picker, never the
// read-only copy beside it; the typed date is the one stored.
TEST_F(JendelaGiro, TglCairDiketik)
{
    ui::PerekamPesan perekam;
    Isibg w(d.db(), sesi);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtnomor->setText(QStringLiteral("BG-18"));
    w.txtjumlah->setText(QStringLiteral("150,000.00"));
    // The test starts on the receipt date and lets Enter choose the next field, since the order of
    // the fields is what is being checked.
    w.DTPicker1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.DTPicker1, Qt::Key_Return);
    // keyClicks() sends its keys to the widget it is given wherever the focus is, so the focus has
    // to be checked before typing.
    ASSERT_EQ(QApplication::focusWidget(), w.DTPicker2);
    // The digits fill day, month and year in turn without separators: 18, 12, 2026.
    QTest::keyClicks(w.DTPicker2, QStringLiteral("18122026"));
    QTest::keyClick(w.DTPicker2, Qt::Key_Return);
    // The read-only copy follows the picker, though nothing was typed into it.
    EXPECT_EQ(w.text2->text(), QStringLiteral("18/12/2026"));
    w.Command1->click();
    EXPECT_EQ(uji::nilai(d.db(), QStringLiteral("SELECT tgl_cair FROM bg WHERE no_bg = 'BG-18'")),
              QStringLiteral("2026-12-18"));
}

// Goes through one window's whole cycle: a received giro entered mostly by keyboard, an issued one
// after it, and then the first one passed on. The steps build on each other, as the numbers and
// the kept dates come from the save before.
TEST_F(JendelaGiro, IsiBgMenyimpanMasukLaluKeluar)
{
    ui::PerekamPesan perekam;
    Isibg w(d.db(), sesi);
    w.show();
    // The number is only a preview of the next one; the counter moves when the giro is saved.
    EXPECT_EQ(w.nomor->text(), QStringLiteral("GM0326010001"));
    EXPECT_EQ(w.Label7->text(), QStringLiteral("Pelanggan"));
    EXPECT_EQ(w.txtjumlah->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("05/03/2026"));
    // Received giros offer the customer button and issued ones the supplier button, never both;
    // choosing "BG Keluar" below swaps them.
    EXPECT_TRUE(w.Command3->isVisible());
    EXPECT_FALSE(w.Command4->isVisible());

    w.txtref->setText(QStringLiteral("REF-1"));
    w.txtnomor->setText(QStringLiteral("BG-777"));
    w.txtnomor->setFocus();
    QTest::keyClick(w.txtnomor, Qt::Key_Return);
    // The window's own focusWidget() is asked, not the application's, because this test does not
    // wait for the window to become active.
    EXPECT_EQ(w.focusWidget(), w.Command3);
    QTest::keyClick(w.Command3, Qt::Key_Return);
    // Looks up the picker that the button opened; the ASSERT stops the test before a null pointer
    // is used.
    Dpelanggan2* pelanggan = Dpelanggan2::aktif();
    ASSERT_TRUE(pelanggan);
    // isVisibleTo() tells whether the button is hidden within the picker, even if the picker
    // itself is not on screen.
    EXPECT_TRUE(pelanggan->tombolPilih(Dpelanggan2::Pilih::Giro)->isVisibleTo(pelanggan));
    pelanggan->tombolPilih(Dpelanggan2::Pilih::Giro)->click();
    EXPECT_EQ(w.txtkode->text(), QStringLiteral("C01"));
    EXPECT_EQ(w.txtnama->text(), QStringLiteral("Toko Satu"));
    EXPECT_EQ(w.focusWidget(), w.txtbank);
    w.txtbank->setText(QStringLiteral("Bank Jaya"));
    // A single dot followed by one digit is a decimal sign, so this becomes 1,500,000.50, unlike
    // the "150.000" of the test above.
    w.txtjumlah->setText(QStringLiteral("1500000.5"));
    w.txtjumlah->setFocus();
    QTest::keyClick(w.txtjumlah, Qt::Key_Return);
    EXPECT_EQ(w.txtjumlah->text(), QStringLiteral("1,500,000.50"));
    w.DTPicker1->setDate(QDate(2026, 3, 2));
    w.DTPicker2->setDate(QDate(2026, 4, 30));
    EXPECT_EQ(w.text2->text(), QStringLiteral("30/04/2026"));
    w.Command1->click();

    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
    // The row's columns are joined by "|", so two bars together are an empty column. The typed
    // bank name lands right after the giro's own number, the supplier's columns stay empty, and
    // the status is 'mb'.
    EXPECT_EQ(uji::barisGiro(d.db(), QStringLiteral("GM0326010001")),
              QStringLiteral("BG-777|Bank Jaya||C01|Toko Satu|||2026-03-02|2026-04-30||1500000.5|||i|REF-1|mb"));
    EXPECT_EQ(gm(), QStringLiteral("1"));
    // Entering a giro only registers it; no journal is written.
    EXPECT_EQ(uji::nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")), QStringLiteral("0"));
    // Ready for the next giro, the dates kept.
    EXPECT_EQ(w.nomor->text(), QStringLiteral("GM0326010002"));
    for (QLineEdit* k : {w.txtref, w.txtnomor, w.txtbank, w.txtkode, w.txtnama})
        EXPECT_TRUE(k->text().isEmpty()) << k->objectName().toStdString();
    // The cleared box holds "0", while a newly opened window shows "0.00".
    EXPECT_EQ(w.txtjumlah->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("02/03/2026"));
    EXPECT_EQ(w.focusWidget(), w.txtref);

    // "BG Keluar": the supplier picker, GK from the same counter; afterwards back on "BG Masuk".
    w.Option2->click();
    EXPECT_EQ(w.nomor->text(), QStringLiteral("GK0326010002"));
    EXPECT_EQ(w.Label7->text(), QStringLiteral("Pemasok"));
    EXPECT_FALSE(w.Command3->isVisible());
    w.Command4->click();
    DPemasok2* pemasok = DPemasok2::aktif();
    ASSERT_TRUE(pemasok);
    pemasok->tombolPilih(DPemasok2::Pilih::Giro)->click();
    w.txtjumlah->setText(QStringLiteral("250"));
    w.Command1->click();
    // No giro number, bank or reference was filled in, so those columns are empty. The dates are
    // the ones kept from the received giro, and the status is 'kb'.
    EXPECT_EQ(uji::barisGiro(d.db(), QStringLiteral("GK0326010002")),
              QStringLiteral("|||||S01|Pemasok Satu|2026-03-02|2026-04-30||250.0|||o||kb"));
    EXPECT_EQ(gm(), QStringLiteral("2"));
    // After an issued giro the window returns to "BG Masuk" by itself, with the next number, 0003,
    // already showing.
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_EQ(w.nomor->text(), QStringLiteral("GM0326010003"));
    EXPECT_TRUE(w.Command3->isVisible());

    // The received giro passed on keeps who gave it; nobody is recorded as its new holder.
    Simpanan s(d.db(), sesi.userId);
    giro::teruskan(s, QStringLiteral("GM0326010001"), 1500000.5);
    s.selesai();
    // Compared with the row as first saved, only the status differs: 'mb' has become 'mp'.
    EXPECT_EQ(uji::barisGiro(d.db(), QStringLiteral("GM0326010001")),
              QStringLiteral("BG-777|Bank Jaya||C01|Toko Satu|||2026-03-02|2026-04-30||1500000.5|||i|REF-1|mp"));
}

// An amount alone is enough to save a giro. The two failures that follow must use no number and
// store no row.
TEST_F(JendelaGiro, IsiBgKosongTersimpanKunciTidak)
{
    ui::PerekamPesan perekam;
    Isibg w(d.db(), sesi);
    w.txtjumlah->setText(QStringLiteral("5"));
    w.Command1->click();
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
    // Dates left alone are stored as the day of the test, both for receipt and for clearing.
    EXPECT_EQ(uji::barisGiro(d.db(), QStringLiteral("GM0326010001")),
              QStringLiteral("|||||||2026-03-05|2026-03-05||5.0|||i||mb"));

    // The lock taken: said, nothing written, the counter and the window as they were.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    // In the status table 'n' marks the lock as held and 'y' as free. The form is filled again
    // because the save before cleared it.
    w.txtnomor->setText(QStringLiteral("X"));
    w.txtjumlah->setText(QStringLiteral("5"));
    w.Command1->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, pesanKunci);
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    EXPECT_EQ(jumlahGiro(), 1);
    EXPECT_EQ(gm(), QStringLiteral("1"));
    // Still 0002, the number previewed after the first save, since the refused save took none.
    EXPECT_EQ(w.nomor->text(), QStringLiteral("GM0326010002"));
    EXPECT_EQ(w.txtnomor->text(), QStringLiteral("X"));

    // Any other failure: "Proses penyimpanan gagal!", no number used.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'"));
    // The trigger makes the insert into bg fail while the lock is free, so the failure comes from
    // inside the save and not from the lock.
    sql::jalankan(d.db(), QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON bg BEGIN SELECT RAISE(ABORT, 'rusak'); END"));
    perekam.bersihkan();
    // The amount needs no retyping, because the refused save left the form filled.
    w.Command1->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.semua()[0].teks.startsWith(QStringLiteral("Proses penyimpanan gagal!")));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    EXPECT_EQ(gm(), QStringLiteral("1"));
    EXPECT_EQ(jumlahGiro(), 1);
}

// Each list shows the giros of one status and totals only those. No giro is given the status 'ks',
// so the fourth list also covers an empty list with its "0.00".
TEST_F(JendelaGiro, DaftarBgLimaDaftarDenganTotal)
{
    uji::tambahGiro(d.db(), QStringLiteral("M1"), QStringLiteral("B-1"), QStringLiteral("mb"), 1000.25);
    uji::tambahGiro(d.db(), QStringLiteral("M2"), QStringLiteral("B-2"), QStringLiteral("mb"), 2000);
    uji::tambahGiro(d.db(), QStringLiteral("S1"), QStringLiteral("B-3"), QStringLiteral("ms"), 300);
    uji::tambahGiro(d.db(), QStringLiteral("K1"), QStringLiteral("B-4"), QStringLiteral("kb"), 400, QStringLiteral("Pemasok"));
    uji::tambahGiro(d.db(), QStringLiteral("P1"), QStringLiteral("B-5"), QStringLiteral("mp"), 500);
    ui::PerekamPesan perekam;
    BG w(d.db(), sesi.userId);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Daftar BG"));
    EXPECT_EQ(w.Text6->text(), QStringLiteral("05/03/26"));
    EXPECT_TRUE(w.Text6->isHidden());

    // One list as it should look: its grid and total box, its titles with "-" for hidden columns,
    // and its rows with the hidden values included.
    struct Kasus {
        Status status;
        QTableView* grid;
        QLineEdit* total;
        QStringList judul;
        QList<QStringList> baris;
        QString jumlah;
    };
    // The lists do not share one layout: the amount is column 7 in the first list, 8 in the third
    // and 6 in the last. The first total is 1,000.25 + 2,000.00 = 3,000.25.
    const Kasus semua[] = {
        {Status::MasukBelumCair, w.flexgrid, w.Text1,
         {"-", "No. BG", "Nama Bank", "Pelanggan", "Kode ", "Tgl.Terima", "Tgl.Cair", "Jumlah"},
         {{"M1", "B-1", "", "Pelanggan C", "C", "01/03/2026", "01/04/2026", "1,000.25"},
          {"M2", "B-2", "", "Pelanggan C", "C", "01/03/2026", "01/04/2026", "2,000.00"}},
         "3,000.25"},
        {Status::MasukSudahCair, w.flexgrid2, w.Text2,
         {"-", "No. BG", "Nama Bank", "Pelanggan", "Kode", "Tgl Cair", "Dicairkan", "Jumlah"},
         {{"S1", "B-3", "", "Pelanggan C", "C", "01/04/2026", "", "300.00"}},
         "300.00"},
        {Status::KeluarBelumCair, w.flexgrid3, w.Text3,
         {"-", "No. BG", "Kode Bank", "Nama Bank", "Pemasok", "Kode", "Tgl Keluar", "Tgl Cair", "Jumlah", "-", "-"},
         {{"K1", "B-4", "", "", "Pemasok", "", "01/03/2026", "01/04/2026", "400.00", "", ""}},
         "400.00"},
        {Status::KeluarSudahCair, w.flexgrid4, w.Text4,
         {"-", "No. BG", "Kode Bank", "Nama Bank", "Pemasok", "Kode", "Tgl Cair", "Dicairkan", "Jumlah"},
         {},
         "0.00"},
        {Status::MasukDiteruskan, w.flexgrid5, w.Text5,
         {"-", "No. BG", "Nama Bank", "Pelanggan", "Kode Pelanggan", "Tgl Cair", "Jumlah"},
         {{"P1", "B-5", "", "Pelanggan C", "C", "01/04/2026", "500.00"}},
         "500.00"},
    };
    for (const Kasus& k : semua) {
        SCOPED_TRACE(giro::kode(k.status).toStdString());
        EXPECT_EQ(w.grid(k.status), k.grid);
        EXPECT_EQ(judul(k.grid), k.judul);
        // A wrong row count ends the test here, before rows that may not exist are compared one by
        // one.
        ASSERT_EQ(k.grid->model()->rowCount(), k.baris.size());
        for (int r = 0; r < k.baris.size(); ++r)
            EXPECT_EQ(baris(k.grid, r), k.baris[r]);
        EXPECT_EQ(k.total->text(), k.jumlah);
    }
    // Both uncleared lists hold giros: both "Cairkan" enabled.
    EXPECT_EQ(w.Command1->text(), QStringLiteral("Cairkan"));
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_TRUE(w.Command2->isEnabled());

    // Each outer tab opens on its uncleared list.
    w.SSTab2->setCurrentIndex(2);
    // SSTab3 is the outer tab. Moving it to 1 puts SSTab2 back on its first page, and moving it
    // back to 0 does the same for SSTab1.
    w.SSTab3->setCurrentIndex(1);
    EXPECT_EQ(w.SSTab2->currentIndex(), 0);
    w.SSTab1->setCurrentIndex(1);
    w.SSTab3->setCurrentIndex(0);
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
}

TEST_F(JendelaGiro, DaftarBgBesarSemuaTampilDanTerformat)
{
    // The two recursive queries make 1200 received giros worth i × 1000.5 and 250 cleared issued
    // ones worth i × 2000, so totals and last rows can be worked out by formula.
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
        "INSERT INTO bg (nomor, no_bg, jumlah, Status) SELECT 'M' || i, 'N' || i, i * 1000.5, 'mb' FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250) "
        "INSERT INTO bg (nomor, no_bg, jumlah, Status) SELECT 'K' || i, 'N' || i, i * 2000, 'ks' FROM n"));
    BG w(d.db(), sesi.userId);
    // A model that loads its rows in batches would report fewer than 1200 here, and the user would
    // miss giros at the end of the list.
    ASSERT_EQ(w.flexgrid->model()->rowCount(), 1200);
    // The sum of 1 to 1200 is 1200 × 1201 / 2 = 720,600, which times 1000.5 gives 720,960,300.00.
    EXPECT_EQ(w.Text1->text(), angka::standar(1000.5 * 1200 * 1201 / 2));
    // The last row is giro 1200, worth 1200 × 1000.5. It shows that formatting reaches the end of
    // the list.
    EXPECT_EQ(w.flexgrid->model()->index(1199, 7).data().toString(), QStringLiteral("1,200,600.00"));
    ASSERT_EQ(w.flexgrid4->model()->rowCount(), 250);
    EXPECT_EQ(w.flexgrid4->model()->index(249, 8).data().toString(), QStringLiteral("500,000.00"));
    EXPECT_EQ(w.Text4->text(), angka::standar(2000.0 * 250 * 251 / 2));
}

TEST_F(JendelaGiro, DaftarBgMencariDanRefresh)
{
    uji::isiGiroCari(d.db());
    ui::PerekamPesan perekam;
    BG w(d.db(), sesi.userId);
    w.show();
    // Kept for comparison after the search, which must change the rows but neither the titles nor
    // the hidden columns.
    const QStringList judulMasuk = judul(w.flexgrid);

    // The blanks around the text are dropped on the received side, so this finds the same giros as
    // "12". The total then covers only the giros found.
    w.Text7->setText(QStringLiteral(" 12 "));
    w.Command3->click();
    EXPECT_EQ(uji::kolomGrid(w.flexgrid, 0), (QStringList{"A", "B"}));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("3.00"));
    EXPECT_EQ(judul(w.flexgrid), judulMasuk);

    // By name, by Enter; an apostrophe is plain text.
    w.Option2->click();
    // Choosing what to search by puts the focus in the search box, ready for typing.
    EXPECT_EQ(w.focusWidget(), w.Text7);
    w.Text7->setText(QStringLiteral("o'neil"));
    QTest::keyClick(w.Text7, Qt::Key_Return);
    EXPECT_EQ(uji::kolomGrid(w.flexgrid, 0), QStringList{"A"});

    // No match: an empty list, "0.00", "Cairkan" disabled; Refresh brings every giro back.
    w.Text7->setText(QStringLiteral("zz"));
    w.Command3->click();
    EXPECT_EQ(w.flexgrid->model()->rowCount(), 0);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(w.Command1->isEnabled());
    w.Command6->click();
    EXPECT_EQ(uji::kolomGrid(w.flexgrid, 0), (QStringList{"A", "B", "C", "F"}));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("39.00"));

    // The issued side searches the supplier's name, untrimmed.
    w.Option3->click();
    w.Text8->setText(QStringLiteral("O'Neil"));
    w.Command4->click();
    EXPECT_EQ(uji::kolomGrid(w.flexgrid3, 0), QStringList{"D"});
    EXPECT_EQ(w.Text3->text(), QStringLiteral("8.00"));
    w.Option4->click();
    // The trailing blank counts on this side, so nothing matches, whereas " 12 " found two giros
    // among the received ones.
    w.Text8->setText(QStringLiteral("12 "));
    w.Command4->click();
    EXPECT_EQ(w.flexgrid3->model()->rowCount(), 0);
    w.Command5->click();
    EXPECT_EQ(w.Text3->text(), QStringLiteral("72.00"));
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
}

TEST_F(JendelaGiro, DaftarBgMemilihBankGiroKeluar)
{
    uji::tambahGiro(d.db(), QStringLiteral("GK1"), QStringLiteral("K-1"), QStringLiteral("kb"), 100);
    uji::tambahGiro(d.db(), QStringLiteral("GK2"), QStringLiteral("K-2"), QStringLiteral("kb"), 200);
    ui::PerekamPesan perekam;
    BG w(d.db(), sesi.userId);
    // `baris` is the giro's row in the issued list and `barisBank` the bank's row in the picker.
    // An ASSERT that fails here leaves only this lambda, not the test.
    const auto pilihBank = [&](int baris, int barisBank) {
        w.pilihBankGiro(baris);
        Dbank* p = Dbank::aktif();
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->Command7->isVisibleTo(p));
        p->ListView1->selectRow(barisBank);
        p->Command7->click();
        // The picker is deleted only once control returns to the event loop. Doing it now lets
        // Dbank::aktif() be null before the next pick.
        uji::hapusTertunda();
    };

    // "No" opens nothing.
    perekam.jawabBerikut(false);
    // Row 1 is GK2, so the question names its giro number, K-2.
    w.pilihBankGiro(1);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("BG No : K-2 Isi / Edit Nama Bank nya?"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("KONFIRMASI"));
    EXPECT_TRUE(perekam.semua()[0].pertanyaan);
    EXPECT_FALSE(Dbank::aktif());

    // Set twice: the row holds the second bank, the list shows it.
    pilihBank(1, 0);
    EXPECT_EQ(Dbank::aktif(), nullptr);
    pilihBank(1, 1);
    // All four bank columns belong to MDR; nothing of BCA, picked first, is left in the row.
    EXPECT_EQ(uji::nilai(d.db(), QStringLiteral("SELECT Bank || '|' || nama_bank || '|' || perkiraan || '|' || "
                                                "deskripsi FROM bg WHERE nomor = 'GK2'")),
              QStringLiteral("MDR|Bank Mandiri|01.113|Bank Mandiri"));
    EXPECT_EQ(baris(w.flexgrid3, 1).mid(1, 3), (QStringList{"K-2", "MDR", "Bank Mandiri"}));
    // The bank's account and the account's name sit in the two hidden columns at the end and must
    // be refreshed with the visible ones.
    EXPECT_EQ(baris(w.flexgrid3, 1).mid(9), (QStringList{"01.113", "Bank Mandiri"}));
    // One question answered "No" and two answered "Yes"; a successful change gives no message of
    // its own.
    EXPECT_EQ(perekam.semua().size(), 3);  // the questions only

    // Cleared by another user in the meantime: refused, nothing written, the list as it is now.
    d.jalankan(QStringLiteral("UPDATE bg SET Status = 'ks' WHERE nomor = 'GK1'"));
    // A copy of the whole register, taken after the other user's change, so any write by the
    // refused pick would show.
    const QString sebelum = uji::semuaGiro(d.db());
    perekam.bersihkan();
    // The open list still shows GK1 on row 0, because the change went past the window. The status
    // therefore has to be checked again when the bank is saved.
    pilihBank(0, 1);
    // The question comes first and the refusal second.
    ASSERT_EQ(perekam.semua().size(), 2);
    EXPECT_TRUE(perekam.semua()[1].teks.startsWith(QStringLiteral("BG No : K-1 sekarang berstatus")))
        << perekam.semua()[1].teks.toStdString();
    EXPECT_EQ(uji::semuaGiro(d.db()), sebelum);
    // The refusal also reloads the list: GK1 is gone and the total falls from 300 to 200.
    EXPECT_EQ(uji::kolomGrid(w.flexgrid3, 0), QStringList{"GK2"});
    EXPECT_EQ(w.Text3->text(), QStringLiteral("200.00"));
}

TEST_F(JendelaGiro, MenuMembukaDaftarDanIsiBg)
{
    ui::PerekamPesan perekam;
    daftarJendelaCashbank();
    // bukaFile() gives back something only on failure, hence ASSERT_FALSE. It opens the fixture's
    // own file on the default connection, which is closed at the end of the test.
    ASSERT_FALSE(database::bukaFile(d.path()));
    {
        // The block destroys the main window and its children before the connection is closed, so
        // none of them still holds the database at that point.
        MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
        uji::masukDenganSemuaHak(m);
        auto* peluncur = m.findChild<QLabel*>(QStringLiteral("Label18"));
        ASSERT_TRUE(peluncur);
        EXPECT_TRUE(peluncur->isEnabled());
        for (const char* item : {"m63", "m64"}) {
            // A disabled QAction ignores trigger(), so without this check a missing right would
            // only show later as a missing window.
            ASSERT_TRUE(m.item(QLatin1String(item))->isEnabled()) << item;
            m.item(QLatin1String(item))->trigger();
        }
        // The windows are found as children of the MDI area, which also shows that the menu opened
        // them inside the main window.
        auto* daftar = m.mdiArea->findChild<BG*>();
        auto* isi = m.mdiArea->findChild<Isibg*>();
        ASSERT_TRUE(daftar && isi);
        EXPECT_EQ(isi->nomor->text(), QStringLiteral("GM0326010001"));
        // A giro saved there shows in the open list at once.
        EXPECT_EQ(daftar->flexgrid->model()->rowCount(), 0);
        isi->txtjumlah->setText(QStringLiteral("75"));
        isi->Command1->click();
        // The refresh button is not clicked; the save in one window has to reach the other by
        // itself, rows and total alike.
        EXPECT_EQ(uji::kolomGrid(daftar->flexgrid, 0), QStringList{"GM0326010001"});
        EXPECT_EQ(daftar->Text1->text(), QStringLiteral("75.00"));
        m.close();
    }
    database::tutup(QString::fromLatin1(QSqlDatabase::defaultConnection));
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
}

}  // namespace
