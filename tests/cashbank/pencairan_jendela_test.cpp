// Clearing giros from "Daftar BG" offscreen: the received giro through "Pencairan BG" into the
// cash or a bank, the issued giro from its bank with its question and messages, the "Cairkan"
// buttons following their lists, and the day everything is dated.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "cashbank/pencairan.h"
#include "cashbank/windows/BG.h"
#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/bgcair.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "tests/cashbank/giro_uji.h"
#include "tests/ledger/akun_uji.h"
#include "tests/masterdata/mitra_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

using namespace selvantar;

namespace {

// Drives the giro window BG and its clearing window bgcair with clicks and keys, then compares
// what the widgets show with the rows stored. BG fills its lists when it is built and when
// refreshed, so a test adds its giros before either. From there the path is the same: a row made
// current, a "Cairkan" button, for received giros the bgcair window and perhaps the Dbank picker,
// then the save. A recorder takes the place of message boxes and must exist before the click that
// raises one. Refusals are checked by comparing a snapshot of everything written, taken before and
// after.
class JendelaPencairan : public ::testing::Test {
protected:
    // The windows take their user from `sesi`, so it is set up before any of them is built. BCA is
    // the bank that the picker offers in its first row, and its account 01.112 is what the bank
    // postings below expect.
    void SetUp() override
    {
        uji::mulaiHariUji(sesi);
        d.jalankan(QStringLiteral("INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES "
                                  "('BCA', 'Bank BCA', '01.112', 'Bank BCA', '111')"));
    }
    // Windows still waiting for deletion go while the database member exists, since TearDown runs
    // before the fixture's members are destroyed. Resetting the clock keeps a time set by one test
    // out of the next.
    void TearDown() override
    {
        uji::hapusTertunda();
        jam::setel({});
    }

    QString nilai(const QString& perintah) const { return uji::nilai(d.db(), perintah); }
    QStringList kolom(const QString& perintah) const { return uji::kolom(d.db(), perintah); }
    // An issued giro drawn on BCA's account (or on no account).
    void tambahGiroKeluar(const QString& nomor, const QString& noBg, double jumlah, bool adaBank = true) const
    {
        // The customer argument is left out, so the row also carries the default "Pelanggan C"
        // beside its supplier.
        uji::tambahGiro(d.db(), nomor, noBg, QStringLiteral("kb"), jumlah, QStringLiteral("Pemasok S"));
        if (adaBank)
            sql::jalankan(d.db(),
                          QStringLiteral("UPDATE bg SET Bank = 'BCA', nama_bank = 'Bank BCA', perkiraan = '01.112', "
                                         "deskripsi = 'Bank BCA' WHERE nomor = ?"),
                          {nomor});
    }
    // The received list's row `baris` chosen and its "Cairkan" clicked.
    bgcair* bukaPencairan(BG& w, int baris)
    {
        // The button acts on the current row, so the row is chosen before the click.
        uji::pilihBaris(w.flexgrid, baris);
        w.Command1->click();
        // The clearing window is a child of BG, which owns it; the result is null if none opened.
        // An earlier one not yet deleted could be found instead, so a test runs the pending
        // deletions before opening another.
        return w.findChild<bgcair*>();
    }
    // Lines of the journals, one "no_ref account debet kredit" each.
    QStringList barisJurnal() const
    {
        // The rowid order is the order of posting, which the expected lists rely on. Amounts are
        // stored as reals, so joined into text they read "995000.0".
        return kolom(QStringLiteral("SELECT h.no_ref || ' ' || d.perkiraan || ' ' || d.debet || ' ' || d.kredit FROM "
                                    "djurnal d JOIN hjurnal h ON h.nomor = d.nomor ORDER BY d.rowid"));
    }

    Sesi sesi;
    uji::DatabaseUji d;
};

// Two equal giros take the two ways through the fee box: confirmed with Enter, and typed but left
// unconfirmed. Both must post 1,000,000 - 5,000 = 995,000 into the cash.
TEST_F(JendelaPencairan, MasukKeKasBiayaDenganAtauTanpaEnter)
{
    uji::tambahGiro(d.db(), QStringLiteral("GM1"), QStringLiteral("BG-001"), QStringLiteral("mb"), 1000000);
    uji::tambahGiro(d.db(), QStringLiteral("GM2"), QStringLiteral("BG-002"), QStringLiteral("mb"), 1000000);
    ui::PerekamPesan perekam;
    BG w(d.db(), sesi.userId);
    w.show();
    ASSERT_TRUE(w.Command1->isEnabled());

    // The QPointer turns null once the window is deleted, which is how the test later knows that
    // it closed.
    QPointer<bgcair> c = bukaPencairan(w, 0);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Pencairan BG"));
    EXPECT_EQ(c->text1->text(), QStringLiteral("BG-001"));
    EXPECT_TRUE(c->text1->isReadOnly() && c->text2->isReadOnly());
    EXPECT_EQ(c->text2->text(), QStringLiteral("1,000,000.00"));
    EXPECT_EQ(c->Text3->text(), QStringLiteral("GM1"));
    EXPECT_EQ(c->Text4->text(), QStringLiteral("05/03/26"));
    EXPECT_EQ(c->Text5->text(), QStringLiteral("0.00"));  // the Standard zero, as every amount
    EXPECT_TRUE(c->Command2->isVisible());
    EXPECT_TRUE(c->optkas->isChecked());
    EXPECT_FALSE(c->Frame3->isVisible());

    // Only digits, "-" and "." go in; Enter twice shows the same amount cleared.
    c->Text5->setFocus();
    // Without the selection the keys would go into the "0.00" already there instead of replacing
    // it.
    c->Text5->selectAll();
    QTest::keyClicks(c->Text5, QStringLiteral("5a000"));
    EXPECT_EQ(c->Text5->text(), QStringLiteral("5000"));
    EXPECT_EQ(perekam.teks(), QStringList{ui::pesanJumlahTidakTerbaca()});  // the "a", refused with a word
    perekam.bersihkan();
    // The net must come from the giro's own amount each time. Taken from the net already shown,
    // the second Enter would give 990,000.00.
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(c->Text5, Qt::Key_Return);
        EXPECT_EQ(c->Text5->text(), QStringLiteral("5,000.00"));
        EXPECT_EQ(c->text2->text(), QStringLiteral("995,000.00"));
    }
    // The window is deleted through the event loop, so the pending deletions have to run before
    // the pointer can be seen as null.
    c->Command2->click();
    uji::hapusTertunda();
    EXPECT_FALSE(c);  // closed, saying it stored

    // The second giro with the fee typed but never confirmed: the same postings.
    c = bukaPencairan(w, 0);
    ASSERT_TRUE(c);
    // Row 0 is now GM2: the save made the list drop the cleared GM1 without a refresh from the
    // test.
    EXPECT_EQ(c->Text3->text(), QStringLiteral("GM2"));
    c->Text5->setText(QStringLiteral("5000"));
    // Setting the text does not recompute the net, which still shows the full amount. The save
    // therefore has to read the fee box itself and not rely on what is displayed.
    EXPECT_EQ(c->text2->text(), QStringLiteral("1,000,000.00"));
    perekam.bersihkan();
    c->Command2->click();
    uji::hapusTertunda();
    EXPECT_FALSE(c);
    EXPECT_EQ(perekam.teks(), QStringList{ui::teksSudahDisimpan()});  // the save says it stored

    // The third character of the number picks the giro: "GM1" gives '1' and so "BG-001".
    for (const char* nomor : {"GM1", "GM2"})
        EXPECT_EQ(nilai(QStringLiteral("SELECT keterangan || '|' || jumlah FROM hjurnal WHERE no_ref = '%1'")
                            .arg(QLatin1String(nomor))),
                  QStringLiteral("Pencairan BG : BG-00%1|995000.0").arg(nomor[2]));
    // The debits add up to the giro: 995,000 to the cash and 5,000 to the fee account equal the
    // 1,000,000 credited to 01.122.
    EXPECT_EQ(barisJurnal(), (QStringList{"GM1 01.111 995000.0 0.0", "GM1 06.126 5000.0 0.0",
                                          "GM1 01.122 0.0 1000000.0", "GM2 01.111 995000.0 0.0",
                                          "GM2 06.126 5000.0 0.0", "GM2 01.122 0.0 1000000.0"}));
    // The cash book takes the net, since the fee never reaches the cash.
    EXPECT_EQ(kolom(QStringLiteral("SELECT no_ref || ' ' || debet FROM hkasbank ORDER BY rowid")),
              (QStringList{"GM1 995000.0", "GM2 995000.0"}));

    // The list re-read: the last received giro cleared, "Cairkan" disabled.
    EXPECT_EQ(w.flexgrid->model()->rowCount(), 0);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_EQ(uji::kolomGrid(w.flexgrid2, 0), (QStringList{"GM1", "GM2"}));
    EXPECT_EQ(uji::kolomGrid(w.flexgrid2, 6), (QStringList{"05/03/2026", "05/03/2026"}));
    // The cleared list adds up the giros' full amounts, 2 x 1,000,000, and not the 995,000 each
    // that was received.
    EXPECT_EQ(w.Text2->text(), QStringLiteral("2,000,000.00"));
    uji::harapHitungUlangTetap(d.db());
}

// Follows the bank choice through each state of the picker: closed without a pick, picked, hidden
// behind "Kas", and shown again.
TEST_F(JendelaPencairan, MasukKeBankLewatPemilih)
{
    uji::tambahGiro(d.db(), QStringLiteral("GM1"), QStringLiteral("BG-001"), QStringLiteral("mb"), 1000000);
    ui::PerekamPesan perekam;
    BG w(d.db(), sesi.userId);
    w.show();
    QPointer<bgcair> c = bukaPencairan(w, 0);
    ASSERT_TRUE(c);
    // Taken after the giro is added, so it stands for "nothing cleared yet"; the refusals below
    // are held against it.
    const QString kosong = uji::semuaTertulis(d.db());

    // "Bank" opens the picker; left without a pick, the save asks for the bank.
    c->optbank->click();
    EXPECT_TRUE(c->Frame3->isVisible());
    // The picker is reached through Dbank::aktif() and not as a child of the clearing window.
    Dbank* p = Dbank::aktif();
    ASSERT_TRUE(p);
    // isVisibleTo asks whether the button is hidden within the picker itself, whatever the state
    // of the picker on the screen.
    EXPECT_TRUE(p->Command5->isVisibleTo(p));
    p->cmdkeluar->click();
    uji::hapusTertunda();
    c->Command2->click();
    // One message and no more, and the window stays open, as the test goes on with the same `c`.
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Data harus dilengkapi !"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    EXPECT_EQ(uji::semuaTertulis(d.db()), kosong);

    // "q" opens it again; the pick fills the bank.
    c->Command1->click();
    ASSERT_TRUE(Dbank::aktif());
    Dbank::aktif()->ListView1->selectRow(0);
    Dbank::aktif()->Command5->click();
    uji::hapusTertunda();
    // All four fields come from the picked row. The account among them, 01.112, is the one the
    // journal debits further down.
    EXPECT_EQ((QStringList{c->txtkode->text(), c->txtnama->text(), c->tperkiraan->text(), c->tdeskripsi->text()}),
              (QStringList{"BCA", "Bank BCA", "01.112", "Bank BCA"}));
    // Back on "Kas" the bank stays, hidden.
    c->optkas->click();
    EXPECT_FALSE(c->Frame3->isVisible());
    EXPECT_EQ(c->txtkode->text(), QStringLiteral("BCA"));
    // Choosing "Bank" opens the picker even though a bank is already filled in. Closing it without
    // a pick must leave BCA in place, because the save at the end posts to it.
    c->optbank->click();
    Dbank::aktif()->cmdkeluar->click();
    uji::hapusTertunda();

    // A fee that is not a number is refused, on Enter and on the save.
    perekam.bersihkan();
    // Both characters are ones the box accepts, so filtering single keys cannot catch this; the
    // text as a whole has to be read as a number.
    c->Text5->setText(QStringLiteral("-."));
    c->Text5->setFocus();
    QTest::keyClick(c->Text5, Qt::Key_Return);  // the box itself refuses it, with the forms it takes
    EXPECT_EQ(perekam.teks(), QStringList{ui::pesanJumlahTidakTerbaca()});
    c->Command2->click();
    // The recorder was not cleared after Enter, so the second message is the one from the save.
    EXPECT_EQ(perekam.teks().size(), 2);
    EXPECT_EQ(uji::semuaTertulis(d.db()), kosong);

    // With a fee of zero no fee line is posted: the journal has two lines of 1,000,000 where a fee
    // would make it three.
    c->Text5->setText(QStringLiteral("0"));
    perekam.bersihkan();
    c->Command2->click();
    EXPECT_EQ(perekam.teks(), QStringList{ui::teksSudahDisimpan()});
    EXPECT_EQ(barisJurnal(), (QStringList{"GM1 01.112 1000000.0 0.0", "GM1 01.122 0.0 1000000.0"}));
    // The first two letters of the number tell the book and direction: BM for money into the bank.
    // The giro's full amount stands on the debit side.
    EXPECT_EQ(nilai(QStringLiteral("SELECT substr(nomor, 1, 2) || '|' || keterangan || '|' || kode_bank || '|' || "
                                   "nama_bank || '|' || perkiraan || '|' || debet FROM hbank")),
              QStringLiteral("BM|Pencairan BG|BCA|Bank BCA|01.112|1000000.0"));
    // The clearing goes into one book, so choosing the bank must leave the cash book empty.
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM hkasbank")), QStringLiteral("0"));
    uji::harapHitungUlangTetap(d.db());
}

// Three refusals in turn on one open window: the lock taken, the fee account not linked, and the
// giro no longer open. The window has to survive each of them.
TEST_F(JendelaPencairan, MasukDitolakTidakMenulis)
{
    uji::tambahGiro(d.db(), QStringLiteral("GM1"), QStringLiteral("BG-001"), QStringLiteral("mb"), 1000000);
    ui::PerekamPesan perekam;
    BG w(d.db(), sesi.userId);
    QPointer<bgcair> c = bukaPencairan(w, 0);
    ASSERT_TRUE(c);
    c->Text5->setText(QStringLiteral("5000"));
    const QString kosong = uji::semuaTertulis(d.db());

    // The lock taken, then no fee link: said, nothing written, the window stays.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    c->Command2->click();
    // The lock is given back before the link is removed, so the second click gets past the lock
    // and fails on the link. The fee of 5000 is what makes the 'ag' account necessary.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan';"
                              "DELETE FROM penghubung WHERE kode = 'ag'"));
    c->Command2->click();
    EXPECT_EQ(perekam.teks(), (QStringList{KunciTerpakai().pesan(), "Perkiraan penghubung ag belum diisi!"}));
    EXPECT_EQ(uji::semuaTertulis(d.db()), kosong);
    // A refused save must release the lock, or the next save would be turned away.
    EXPECT_TRUE(kunciBebas(d.db()));
    EXPECT_TRUE(c);

    // Cleared by another user meanwhile.
    d.jalankan(QStringLiteral("UPDATE bg SET Status = 'ms' WHERE nomor = 'GM1'"));
    // The 'ag' link is still missing. Without a fee there is no fee line to post, so the refusal
    // expected here is the one about the giro's status.
    c->Text5->setText(QStringLiteral("0"));
    // A new snapshot is needed because the status change above is itself part of the text
    // compared.
    const QString sebelum = uji::semuaTertulis(d.db());
    perekam.bersihkan();
    c->Command2->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.semua()[0].teks.startsWith(QStringLiteral("BG No : BG-001 sekarang berstatus")));
    EXPECT_EQ(uji::semuaTertulis(d.db()), sebelum);

    // "Batal" closes it.
    c->Command3->click();
    uji::hapusTertunda();
    EXPECT_FALSE(c);
}

// An issued giro has no window of its own: the question is asked from the list, and the bank
// account comes from the giro's row.
TEST_F(JendelaPencairan, KeluarDenganPertanyaanDanBank)
{
    tambahGiroKeluar(QStringLiteral("GK1"), QStringLiteral("BG-901"), 2500000);
    tambahGiroKeluar(QStringLiteral("GK2"), QStringLiteral("BG-902"), 100, false);
    ui::PerekamPesan perekam;
    BG w(d.db(), sesi.userId);
    const QString kosong = uji::semuaTertulis(d.db());
    const QString judulProgram = ui::judulBawaan();

    // The first giro is current on load: "Cairkan" asks about it at once; "No": nothing written.
    EXPECT_EQ(w.flexgrid3->currentIndex().row(), 0);
    // The answer is set before the click because the question is answered during it. It serves the
    // next question alone; without one the recorder answers yes, as the later clicks show.
    perekam.jawabBerikut(false);
    w.Command2->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("BG No : BG-901 senilai : 2,500,000.00 dicairkan?"));
    EXPECT_EQ(uji::semuaTertulis(d.db()), kosong);
    perekam.bersihkan();

    // No bank account: asked, then refused; "No": nothing more.
    uji::pilihBaris(w.flexgrid3, 1);
    w.Command2->click();
    perekam.jawabBerikut(false);
    w.Command2->click();
    // The first click gives the question and the refusal, the second its question alone, answered
    // "No".
    ASSERT_EQ(perekam.semua().size(), 3);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("BG No : BG-902 senilai : 100.00 dicairkan?"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("KONFIRMASI"));
    EXPECT_TRUE(perekam.semua()[0].pertanyaan);
    // The spaces at both ends belong to the message.
    EXPECT_EQ(perekam.semua()[1].teks, QStringLiteral(" Isi (pilih) dulu nama Bank rekening giro nya "));
    EXPECT_EQ(perekam.semua()[1].judul, judulProgram);
    EXPECT_TRUE(perekam.semua()[2].pertanyaan);
    EXPECT_EQ(uji::semuaTertulis(d.db()), kosong);

    perekam.bersihkan();
    uji::pilihBaris(w.flexgrid3, 0);
    w.Command2->click();
    ASSERT_EQ(perekam.semua().size(), 2);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("BG No : BG-901 senilai : 2,500,000.00 dicairkan?"));
    EXPECT_EQ(perekam.semua()[1].teks, QStringLiteral(" Bg Sudah dicairkan."));
    EXPECT_EQ(perekam.semua()[1].judul, judulProgram);
    // The mirror of a received giro: the issued-giro account 02.112 is debited and the bank's
    // 01.112 credited.
    EXPECT_EQ(barisJurnal(), (QStringList{"GK1 02.112 2500000.0 0.0", "GK1 01.112 0.0 2500000.0"}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT substr(nomor, 1, 2) || '|' || kredit || '|' || tipe FROM hbank")),
              QStringLiteral("BK|2500000.0|o"));
    EXPECT_EQ(uji::kolomGrid(w.flexgrid3, 0), QStringList{"GK2"});
    EXPECT_EQ(w.Text3->text(), QStringLiteral("100.00"));
    EXPECT_EQ(uji::kolomGrid(w.flexgrid4, 0), QStringList{"GK1"});
    EXPECT_EQ(w.Text4->text(), QStringLiteral("2,500,000.00"));
    // GK2 is still in the list, so the button stays enabled although GK1 has gone.
    EXPECT_TRUE(w.Command2->isEnabled());

    // Cleared by another user meanwhile: refused, the lists as the register is now.
    d.jalankan(QStringLiteral("UPDATE bg SET Bank = 'BCA', nama_bank = 'Bank BCA', perkiraan = '01.112', "
                              "deskripsi = 'Bank BCA' WHERE nomor = 'GK2'"));
    // The list is read while GK2 is still open and already has its bank account. The status
    // changes after that, so the list is out of date and the refusal can come from the status
    // alone.
    w.Command5->click();
    d.jalankan(QStringLiteral("UPDATE bg SET Status = 'ks' WHERE nomor = 'GK2'"));
    const QString sebelum = uji::semuaTertulis(d.db());
    perekam.bersihkan();
    uji::pilihBaris(w.flexgrid3, 0);
    w.Command2->click();
    ASSERT_EQ(perekam.semua().size(), 2);
    EXPECT_TRUE(perekam.semua()[1].teks.startsWith(QStringLiteral("BG No : BG-902 sekarang berstatus")));
    EXPECT_EQ(uji::semuaTertulis(d.db()), sebelum);
    // No refresh is clicked after the refusal, so the window must have read its lists again by
    // itself.
    EXPECT_EQ(w.flexgrid3->model()->rowCount(), 0);
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(uji::kolomGrid(w.flexgrid4, 0), (QStringList{"GK1", "GK2"}));
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(JendelaPencairan, CairkanMengikutiDaftar)
{
    ui::PerekamPesan perekam;
    BG w(d.db(), sesi.userId);
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(w.Command2->isEnabled());
    // Both giros are added after the window was built, so the buttons can follow them once the
    // lists are refreshed.
    uji::tambahGiro(d.db(), QStringLiteral("GM1"), QStringLiteral("BG-001"), QStringLiteral("mb"), 10);
    tambahGiroKeluar(QStringLiteral("GK1"), QStringLiteral("BG-901"), 20);
    w.Command6->click();
    w.Command5->click();
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_TRUE(w.Command2->isEnabled());
    // After a Refresh the first giro is current: "Cairkan" opens its clearing without a click.
    EXPECT_EQ(w.flexgrid->currentIndex().row(), 0);
    EXPECT_EQ(w.flexgrid3->currentIndex().row(), 0);
    QPointer<bgcair> c = w.cairkanMasuk();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Text3->text(), QStringLiteral("GM1"));
    c->close();
    // No giro matches "zz", so each search empties its list. The button must go off with it, as
    // there is no row left to clear.
    w.Text7->setText(QStringLiteral("zz"));
    w.Command3->click();
    w.Text8->setText(QStringLiteral("zz"));
    w.Command4->click();
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(w.Command2->isEnabled());
    // A search that finds nothing stays silent; on failure the texts that did appear are printed.
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
}

// Windows opened at 23:59 are used at 00:01. What they store must carry the day they were opened,
// 5 March, and not the day of the click.
TEST_F(JendelaPencairan, TanggalHariJendelaDibuka)
{
    uji::tambahGiro(d.db(), QStringLiteral("GM1"), QStringLiteral("BG-001"), QStringLiteral("mb"), 500);
    tambahGiroKeluar(QStringLiteral("GK1"), QStringLiteral("BG-901"), 700);
    jam::setel(QDateTime(QDate(2026, 3, 5), QTime(23, 59)));
    ui::PerekamPesan perekam;
    BG w(d.db(), sesi.userId);
    QPointer<bgcair> c = bukaPencairan(w, 0);
    ASSERT_TRUE(c);
    jam::setel(QDateTime(QDate(2026, 3, 6), QTime(0, 1)));
    c->Command2->click();
    uji::pilihBaris(w.flexgrid3, 0);
    w.Command2->click();
    // UNION ALL keeps equal dates, so the rows can be counted: 2 journal headers, 4 journal lines,
    // 1 cash and 1 bank header, 2 book lines and 2 giros make 12.
    EXPECT_EQ(kolom(QStringLiteral("SELECT tanggal FROM hjurnal UNION ALL SELECT tanggal FROM djurnal UNION ALL "
                                   "SELECT tanggal FROM hkasbank UNION ALL SELECT tanggal FROM hbank UNION ALL "
                                   "SELECT tanggal FROM dkasbank UNION ALL SELECT tgl_dicairkan FROM bg")),
              QStringList(12, QStringLiteral("2026-03-05")));
    uji::harapHitungUlangTetap(d.db());
}

}  // namespace
