// The giro dialogs offscreen, opened by stand-in document windows of each kind: "Isi BG" with its
// amounts and checks, "BG" with each window's pair of buttons, "Pilih BG" over the register's
// received giros, and the giro handed only to the window that opened the chain.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/Dbg.h"
#include "cashbank/windows/databg.h"
#include "cashbank/windows/pbg.h"
#include "core/angka.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "tests/cashbank/giro_uji.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

// A document window with a giro frame: what the dialogs write into it and hand it.
struct JendelaDokumen {
    // Both boxes are children of w, so Qt deletes them together with it. w is declared before the
    // two pointers and therefore already exists when they are created.
    JendelaDokumen()
    {
        Text8 = new QLineEdit(&w);
        Text9 = new QLineEdit(&w);
    }

    // Opens the chain the way a real document would, with two callbacks: one takes the finished
    // giro at "OK", the other takes the value and the rest as they change. Both capture this, so
    // the object must stay where it is while the chain is open. An omitted date is passed on as a
    // null QDate.
    QWidget* buka(PemanggilGiro jenis, double jumlah, const QSqlDatabase& db, const QDate& tanggal = {})
    {
        return bukaGiro(&w, jenis, jumlah,
                        {[this](const giro::BayarGiro& g) {
                             // A later giro overwrites the one before it, and the counter below
                             // tells the two deliveries apart.
                             giro = g;
                             ++jumlahOk;
                         },
                         [this](double nilai, double sisa) {
                             // Written in the same standard number format the dialog shows, so the
                             // tests can compare plain strings such as "1,200,000.00".
                             Text8->setText(angka::standar(nilai));
                             Text9->setText(angka::standar(sisa));
                         }},
                        db, tanggal);
    }

    QWidget w;
    QLineEdit* Text8;
    QLineEdit* Text9;
    // Empty until the first "OK" and not reset by buka(). In a test that opens the window several
    // times, a filled value alone does not show which opening delivered it.
    std::optional<giro::BayarGiro> giro;
    int jumlahOk = 0;
};

// The names of the shown buttons among `tombol`.
QStringList tampak(const QList<QPushButton*>& tombol)
{
    // isHidden() looks at the button's own flag, while isVisible() is false as well when the
    // parent is not shown. The names come out in the order of the list given.
    QStringList nama;
    for (QPushButton* t : tombol)
        if (!t->isHidden())
            nama << t->objectName();
    return nama;
}

// Gives each test its own database with one bank and five giros, and a set working day. The static
// helpers drive whichever dialog is open, because the dialogs are reached through their aktif()
// functions and not through the window that opened them.
class DialogGiro : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests rely on this day being 5 March 2026: a giro opened without a document date is
        // expected to show 05/03/2026.
        uji::mulaiHariUji(sesi);
        // The single bank the picker can offer at the start. Its account 01.112 must come back in
        // the account box once the bank is picked.
        d.jalankan(QStringLiteral(
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES "
            "('BCA', 'Bank BCA', '01.112', 'Bank BCA', '111')"));
        // Of the five giros just BG-A and BG-C carry "mb", the status the list shows, so row 0 is
        // BG-A and row 1 is BG-C. The others check that the filter leaves them out. The value
        // 900000.5 has an exact binary form, so the tests can compare it with EXPECT_EQ.
        uji::tambahGiro(d.db(), QStringLiteral("GM0326010001"), QStringLiteral("BG-A"), QStringLiteral("mb"), 700000);
        uji::tambahGiro(d.db(), QStringLiteral("GM0326010002"), QStringLiteral("BG-B"), QStringLiteral("ms"), 100);
        uji::tambahGiro(d.db(), QStringLiteral("GM0326010003"), QStringLiteral("BG-C"), QStringLiteral("mb"), 900000.5);
        uji::tambahGiro(d.db(), QStringLiteral("GK0326010004"), QStringLiteral("BG-D"), QStringLiteral("kb"), 200);
        uji::tambahGiro(d.db(), QStringLiteral("GM0326010005"), QStringLiteral("BG-E"), QStringLiteral("mp"), 300);
        // Each giro gets a bank name built from its own number, for example "Bank BG-C", so a bank
        // taken from the wrong row would show.
        d.jalankan(QStringLiteral("UPDATE bg SET Bank = 'Bank ' || no_bg"));
    }
    void TearDown() override
    {
        // Dialogs waiting for deletion go first, while the database member still exists; gtest
        // destroys the fixture's members after TearDown. The clock is then reset so the set day
        // does not reach the next test.
        uji::hapusTertunda();
        jam::setel({});
    }

    // The dialog shown now, or a failure.
    static databg* dialog()
    {
        // EXPECT is used because gtest's ASSERT macros need a function returning void. The pointer
        // may therefore be null, and callers that go on to use it check it themselves.
        databg* g = databg::aktif();
        EXPECT_TRUE(g && g->isVisible()) << "Isi BG is not shown";
        return g;
    }

    // "Ambil Dari Daftar" of the window's chooser, then the list's row `baris` picked by Enter.
    static void ambilDariDaftar(PemanggilGiro jenis, int baris)
    {
        // A failed ASSERT here leaves just this helper, not the test that called it, so callers
        // look at dialog() afterwards before going on.
        ASSERT_TRUE(pbg::aktif());
        pbg::aktif()->tombolAmbil(jenis)->click();
        // The click leaves deletions and other deferred work pending; it has to run before the
        // list is looked up.
        uji::hapusTertunda();
        Dbg* daftar = Dbg::aktif();
        ASSERT_TRUE(daftar);
        // The list opens with row 0 current, so pressing Down `baris` times lands on that row: 0
        // stays on BG-A, 1 moves to BG-C.
        for (int i = 0; i < baris; ++i)
            QTest::keyClick(daftar->flexgrid, Qt::Key_Down);
        QTest::keyClick(daftar->flexgrid, Qt::Key_Return);
        uji::hapusTertunda();
    }

    static void isiNomorBank(databg* g)
    {
        // Fills the two fields that have no default in a new giro and without which "OK" refuses
        // the data.
        g->txtnomor->setText(QStringLiteral("BG-100"));
        g->txtbank->setText(QStringLiteral("Bank Jaya"));
    }

    // A value typed and Enter pressed in its box.
    static void ketikNilai(databg* g, const QString& teks)
    {
        // setText puts the raw text in at once, without the key-by-key filtering that typing goes
        // through. Return then makes the dialog reformat the value, work out the rest and move the
        // focus.
        g->Text1->setText(teks);
        g->Text1->setFocus();
        QTest::keyClick(g->Text1, Qt::Key_Return);
    }

    Sesi sesi;
    // Declared last, so it is destroyed first, while the session is still there.
    uji::DatabaseUji d;
};

// Follows one sales giro of 1,200,000 through an equal, a smaller and a larger value. The steps
// build on each other: the dialog stays open through both refusals and keeps what was typed.
TEST_F(DialogGiro, SisaBayarPerkiraanDanNilaiMelebihi)
{
    ui::PerekamPesan perekam;
    JendelaDokumen jual;
    jual.buka(PemanggilGiro::Penjualan, 1200000, d.db());
    databg* g = dialog();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Isi BG"));
    EXPECT_EQ(g->Label6->text(), QStringLiteral("Data BG"));
    // The value starts at the full amount due, so the rest is 1,200,000 - 1,200,000 = 0 and the
    // button for the rest's account is disabled.
    EXPECT_EQ(g->Text1->text(), QStringLiteral("1,200,000.00"));
    EXPECT_EQ(g->Text3->text(), QStringLiteral("1,200,000.00"));
    EXPECT_EQ(g->Text4->text(), QStringLiteral("0.00"));
    EXPECT_EQ(g->text2->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(g->txtbank->text(), QString());
    EXPECT_FALSE(g->txtnamabank->isVisible());
    EXPECT_FALSE(g->Command4->isVisible());
    EXPECT_FALSE(g->Label9->isVisible());
    EXPECT_FALSE(g->Command3->isEnabled());
    // Opening alone already reports value and rest to the document window, before anything is
    // typed.
    EXPECT_EQ(jual.Text8->text(), QStringLiteral("1,200,000.00"));
    EXPECT_EQ(jual.Text9->text(), QStringLiteral("0.00"));

    // Enter on the whole value goes on to "OK"; letters never reach the value; Enter on a part
    // rewrites it and goes on to the account that takes the rest.
    isiNomorBank(g);
    ketikNilai(g, QStringLiteral("1200000"));
    EXPECT_EQ(g->focusWidget(), g->Command1);
    g->Text1->setFocus();
    // That selection is made through the event loop. If it were still pending, it could select the
    // first digits typed below and the next key would replace them.
    QCoreApplication::processEvents();  // the box's select-all on entering
    g->Text1->clear();
    // One digit, a refused letter and six zeros: with the "a" dropped the box holds 1000000.
    QTest::keyClicks(g->Text1, QStringLiteral("1a000000"));
    EXPECT_EQ(g->Text1->text(), QStringLiteral("1000000"));
    EXPECT_EQ(perekam.teks(), QStringList{ui::pesanJumlahTidakTerbaca()});  // the "a", refused with a word
    perekam.bersihkan();
    // The rest becomes 1,200,000 - 1,000,000 = 200,000. It is above zero, so the account button is
    // enabled and takes the focus instead of "OK".
    QTest::keyClick(g->Text1, Qt::Key_Return);
    EXPECT_EQ(g->Text1->text(), QStringLiteral("1,000,000.00"));
    EXPECT_EQ(g->focusWidget(), g->Command3);
    EXPECT_EQ(g->Text4->text(), QStringLiteral("200,000.00"));
    EXPECT_TRUE(g->Command3->isEnabled());
    EXPECT_EQ(jual.Text8->text(), QStringLiteral("1,000,000.00"));
    EXPECT_EQ(jual.Text9->text(), QStringLiteral("200,000.00"));

    // There is a rest of 200,000 but no account for it yet, so "OK" must refuse and leave the
    // dialog open. The recorder was emptied after the letter's message, which is why exactly one
    // message is expected.
    g->Command1->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral(" Perkiraan harus diisi"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    EXPECT_TRUE(g->isVisible());

    // The rest is 1,200,000 - 1,300,000 = -100,000. A negative rest has no account to go to, so
    // the button is disabled, and "OK" refuses the excess itself.
    ketikNilai(g, QStringLiteral("1300000"));
    EXPECT_FALSE(g->Command3->isEnabled());
    EXPECT_EQ(g->Text4->text(), QStringLiteral("-100,000.00"));
    g->Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Nilai BG Tidak boleh melebihi Jumlah Bayar "));
    EXPECT_TRUE(g->isVisible());
    // Neither of the two refusals may have reached the document window.
    EXPECT_EQ(jual.jumlahOk, 0);

    // The rest's account comes from the picker of asset accounts.
    ketikNilai(g, QStringLiteral("1000000"));
    g->Command3->click();
    Dperkiraan_sok* akun = Dperkiraan_sok::aktif();
    ASSERT_TRUE(akun);
    const QStringList grup = uji::kolomGrid(akun->ListView1, 2);
    // Without this an empty grid would pass the next check, since 0 equals 0.
    ASSERT_FALSE(grup.isEmpty());
    EXPECT_EQ(grup.count(QStringLiteral("AKTIVA")), grup.size()) << grup.join(QLatin1Char(' ')).toStdString();
    uji::pilihAkunDiPemilih(QStringLiteral("01.111"));
    EXPECT_EQ(g->txtkode->text(), QStringLiteral("01.111"));
    EXPECT_EQ(g->txtnama->text(), QStringLiteral("Kas"));
    // Earlier refusals are dropped, so any message found next belongs to this "OK".
    perekam.bersihkan();
    g->Command1->click();
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(g->isVisible());
    ASSERT_TRUE(jual.giro);
    EXPECT_EQ(jual.giro->noBg, QStringLiteral("BG-100"));
    EXPECT_EQ(jual.giro->bank, QStringLiteral("Bank Jaya"));
    EXPECT_EQ(jual.giro->tglCair, QDate(2026, 3, 5));
    EXPECT_EQ(jual.giro->nilai, 1000000.0);
    EXPECT_EQ(jual.giro->jumlahBayar, 1200000.0);
    EXPECT_EQ(jual.giro->akunSisa, QStringLiteral("01.111"));
    EXPECT_FALSE(jual.giro->diteruskan());

    // Equal to the amount due: no rest, no account, even one left from the last giro.
    jual.buka(PemanggilGiro::Penjualan, 500000, d.db());
    g = dialog();
    isiNomorBank(g);
    EXPECT_EQ(g->Text4->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(g->Command3->isEnabled());
    g->Command1->click();
    // jual.giro was already filled by the first giro, so the count of two is what proves the
    // second one arrived.
    EXPECT_EQ(jual.jumlahOk, 2);
    EXPECT_EQ(jual.giro->akunSisa, QString());
}

TEST_F(DialogGiro, DataKosongDitolak)
{
    ui::PerekamPesan perekam;
    JendelaDokumen terima;
    // Each case spoils one field of an otherwise complete form, so the refusal can be traced to
    // that field. The last two leave text in the value box that is not empty but holds no number.
    const std::pair<const char*, std::function<void(databg*)>> kasus[] = {
        {"no. BG", [](databg* g) { g->txtnomor->setText(QStringLiteral("  ")); }},
        {"bank", [](databg* g) { g->txtbank->clear(); }},
        {"tgl. cair", [](databg* g) { g->text2->clear(); }},
        {"nilai", [](databg* g) { g->Text1->clear(); }},
        {"jumlah bayar", [](databg* g) { g->Text3->clear(); }},
        {"nilai -", [](databg* g) { g->Text1->setText(QStringLiteral("-")); }},
        {"nilai .", [](databg* g) { g->Text1->setText(QStringLiteral(".")); }},
    };
    for (const auto& [nama, kosongkan] : kasus) {
        SCOPED_TRACE(nama);
        // Reopening restores the defaults, so the field emptied in the previous round is filled
        // again.
        terima.buka(PemanggilGiro::TerimaPiutang, 250000, d.db());
        databg* g = dialog();
        ASSERT_TRUE(g);
        isiNomorBank(g);
        // With an account present, the missing-account message cannot be the one that answers.
        g->txtkode->setText(QStringLiteral("01.111"));
        kosongkan(g);
        // Emptied after the field is spoiled, so the comparison covers just what "OK" says.
        perekam.bersihkan();
        g->Command1->click();
        EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral(" Data harus dilengkapi!")});
        EXPECT_EQ(perekam.semua().value(0).judul, QStringLiteral("Pesan"));
        EXPECT_TRUE(g->isVisible());
    }
    EXPECT_EQ(terima.jumlahOk, 0);
}

// A purchase goes through all three dialogs: the chooser, the register's list and the giro form.
// The test follows one giro from its row in the list to the record handed to the window.
TEST_F(DialogGiro, DaftarBgMeneruskanGiroBarisTerpilih)
{
    ui::PerekamPesan perekam;
    JendelaDokumen beli;
    beli.buka(PemanggilGiro::Pembelian, 2000000, d.db());
    pbg* pilih = pbg::aktif();
    ASSERT_TRUE(pilih);
    EXPECT_EQ(pilih->windowTitle(), QStringLiteral("BG"));
    pilih->tombolAmbil(PemanggilGiro::Pembelian)->click();
    uji::hapusTertunda();
    // Choosing a source closes the chooser; it does not stay open behind the list.
    EXPECT_FALSE(pbg::aktif());

    Dbg* daftar = Dbg::aktif();
    ASSERT_TRUE(daftar);
    EXPECT_EQ(daftar->windowTitle(), QStringLiteral("Pilih BG"));
    EXPECT_EQ(tampak({daftar->Command1, daftar->Command2, daftar->Command3, daftar->Command4, daftar->Command5}),
              QStringList{QStringLiteral("Command1")});
    // Only the received giros not yet cleared, the register number hidden.
    EXPECT_TRUE(daftar->flexgrid->isColumnHidden(0));
    QStringList judul;
    // Starts at 1 because column 0 holds the hidden register number.
    for (int k = 1; k < 5; ++k)
        judul << daftar->flexgrid->model()->headerData(k, Qt::Horizontal).toString();
    EXPECT_EQ(judul, (QStringList{"No. BG", "Nama Bank", "Jumlah", "Tgl. Cair"}));
    EXPECT_EQ(uji::kolomGrid(daftar->flexgrid, 1), (QStringList{"BG-A", "BG-C"}));
    EXPECT_EQ(uji::kolomGrid(daftar->flexgrid, 3), (QStringList{"700,000.00", "900,000.50"}));
    EXPECT_EQ(uji::kolomGrid(daftar->flexgrid, 4), (QStringList{"01/04/2026", "01/04/2026"}));
    EXPECT_EQ(daftar->flexgrid->currentIndex().row(), 0);

    // Down moves from row 0 to row 1, so Return picks BG-C and not the row that was current on
    // opening.
    QTest::keyClick(daftar->flexgrid, Qt::Key_Down);
    QTest::keyClick(daftar->flexgrid, Qt::Key_Return);
    uji::hapusTertunda();
    EXPECT_FALSE(Dbg::aktif());
    databg* g = dialog();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->txtnomor->text(), QStringLiteral("BG-C"));
    EXPECT_EQ(g->txtbank->text(), QStringLiteral("Bank BG-C"));
    EXPECT_EQ(g->Text1->text(), QStringLiteral("900,000.50"));
    EXPECT_EQ(g->Text3->text(), QStringLiteral("2,000,000.00"));
    // 2,000,000 due less the giro's 900,000.50 leaves 1,099,999.50, and the document window must
    // receive the same figure.
    EXPECT_EQ(g->Text4->text(), QStringLiteral("1,099,999.50"));
    EXPECT_EQ(beli.Text9->text(), QStringLiteral("1,099,999.50"));
    EXPECT_EQ(g->Label9->text(), QStringLiteral("Transfer BG - Pembelian"));
    EXPECT_TRUE(g->Label9->isVisible());

    // The rest is not zero, so "OK" needs an account before it hands anything over.
    g->txtkode->setText(QStringLiteral("01.111"));
    g->Command1->click();
    ASSERT_TRUE(beli.giro);
    // The hidden register number travels with the picked row and is what marks the giro as passed
    // on.
    EXPECT_EQ(beli.giro->nomorDiteruskan, QStringLiteral("GM0326010003"));
    EXPECT_EQ(beli.giro->noBg, QStringLiteral("BG-C"));
    EXPECT_EQ(beli.giro->nilai, 900000.5);
    EXPECT_EQ(beli.giro->akunSisa, QStringLiteral("01.111"));
}

TEST_F(DialogGiro, DaftarKosongTidakMemilihApaApa)
{
    // Moves both listed giros to a status the list leaves out, so it opens without rows.
    d.jalankan(QStringLiteral("UPDATE bg SET Status = 'ms' WHERE Status = 'mb'"));
    JendelaDokumen hutang;
    hutang.buka(PemanggilGiro::BayarHutang, 1000, d.db());
    pbg::aktif()->tombolAmbil(PemanggilGiro::BayarHutang)->click();
    uji::hapusTertunda();
    Dbg* daftar = Dbg::aktif();
    ASSERT_TRUE(daftar);
    EXPECT_EQ(daftar->flexgrid->model()->rowCount(), 0);
    // With no row to pick, neither Return nor the pick button may close the list or open the giro
    // form. Cancelling is what ends it.
    daftar->flexgrid->setFocus();
    QTest::keyClick(daftar->flexgrid, Qt::Key_Return);
    daftar->Command4->click();
    EXPECT_EQ(Dbg::aktif(), daftar);
    EXPECT_FALSE(databg::aktif());
    daftar->cmdbatal->click();
    uji::hapusTertunda();
    EXPECT_FALSE(Dbg::aktif());
    EXPECT_EQ(hutang.jumlahOk, 0);
}

TEST_F(DialogGiro, TombolDanKeteranganTiapPemanggil)
{
    // The order of the rows matters, because an empty label9 means the caption of the row before.
    // Bayar hutang stands twice for that reason: it must first keep "Transfer BG - Penjualan" and
    // later "Transfer BG - Piutang".
    struct Kasus {
        PemanggilGiro jenis;
        QStringList tombolPbg;  // "Ambil Dari Daftar", "Buat BG Baru"
        QString pilihDbg;
        QString label9;  // empty: left as it was
    };
    const Kasus kasus[] = {
        {PemanggilGiro::Pembelian, {"Command1", "Command7"}, "Command1", "Transfer BG - Pembelian"},
        {PemanggilGiro::ReturPenjualan, {"Command4", "Command2"}, "Command3", "Transfer BG - Penjualan"},
        {PemanggilGiro::BayarHutang, {"Command5", "Command9"}, "Command4", {}},
        {PemanggilGiro::OrderPembelian, {"Command3", "Command8"}, "Command2", "Transfer BG - Pembelian"},
        {PemanggilGiro::PiutangManual, {"Command6", "Command10"}, "Command5", "Transfer BG - Piutang"},
        {PemanggilGiro::BayarHutang, {"Command5", "Command9"}, "Command4", {}},
    };
    // One window throughout: the dialog lives with the window that opened it last.
    JendelaDokumen w;
    QString label9Sebelum;
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.pilihDbg.toStdString());
        w.buka(k.jenis, 1000000, d.db());
        pbg* p = pbg::aktif();
        ASSERT_TRUE(p);
        QStringList ditampilkan = tampak(p->findChildren<QPushButton*>());
        QStringList harapan = k.tombolPbg;
        // findChildren returns the buttons in the order the dialog holds them, which need not be
        // that of the table, so both lists are sorted.
        ditampilkan.sort();
        harapan.sort();
        EXPECT_EQ(ditampilkan, harapan);
        EXPECT_EQ(p->tombolAmbil(k.jenis)->objectName(), k.tombolPbg[0]);
        EXPECT_EQ(p->tombolAmbil(k.jenis)->text(), QStringLiteral("Ambil Dari Daftar"));
        EXPECT_EQ(p->tombolBaru(k.jenis)->text(), QStringLiteral("Buat BG Baru"));
        p->tombolAmbil(k.jenis)->click();
        uji::hapusTertunda();
        ASSERT_TRUE(Dbg::aktif());
        EXPECT_EQ(tampak(Dbg::aktif()->findChildren<QPushButton*>()), (QStringList{k.pilihDbg, "cmdbatal"}));
        Dbg::aktif()->tombolPilih(k.jenis)->click();
        uji::hapusTertunda();
        databg* g = dialog();
        ASSERT_TRUE(g);
        // A hidden caption counts as empty, whatever text it still holds.
        const QString label9 = g->Label9->isVisible() ? g->Label9->text() : QString();
        EXPECT_EQ(label9, k.label9.isEmpty() ? label9Sebelum : k.label9);
        label9Sebelum = label9;
        // Row 0 is BG-A with 700,000, which leaves 300,000 of the 1,000,000 due, so an account is
        // needed.
        g->txtkode->setText(QStringLiteral("01.111"));
        g->Command1->click();
        ASSERT_TRUE(w.giro);
        EXPECT_EQ(w.giro->nomorDiteruskan, QStringLiteral("GM0326010001"));
    }

    // A received giro is never one passed on: every window's opening drops the caption a pick
    // left, and the boxes the pick locked take typing again.
    for (const PemanggilGiro jenis : {PemanggilGiro::ReturPembelian, PemanggilGiro::HutangManual,
                                      PemanggilGiro::Penjualan, PemanggilGiro::TerimaPiutang,
                                      PemanggilGiro::OrderPenjualan}) {
        // Each round first makes a pick that shows the caption and locks the boxes; otherwise
        // there would be nothing for the next opening to undo. The 1,000 due is far below the
        // giro's value, but that matters at "OK", which is not pressed here.
        w.buka(PemanggilGiro::ReturPenjualan, 1000, d.db());
        pbg::aktif()->tombolAmbil(PemanggilGiro::ReturPenjualan)->click();
        uji::hapusTertunda();
        Dbg::aktif()->Command3->click();
        uji::hapusTertunda();
        ASSERT_TRUE(dialog()->Label9->isVisible());
        w.buka(jenis, 1000, d.db());
        EXPECT_FALSE(dialog()->Label9->isVisible()) << int(jenis);
        EXPECT_EQ(dialog()->txtnomor->text(), QString());
        for (QLineEdit* k : {dialog()->txtnomor, dialog()->txtbank, dialog()->Text1})
            EXPECT_FALSE(k->isReadOnly()) << int(jenis) << k->objectName().toStdString();
    }
}

// Alternates passed-on and newly issued giros in one window, so that whatever one kind leaves in
// the reused dialog would show up in the next.
TEST_F(DialogGiro, BuatBgBaruSetelahAmbilDariDaftar)
{
    ui::PerekamPesan perekam;
    JendelaDokumen retur;
    retur.buka(PemanggilGiro::ReturPenjualan, 1000000, d.db());
    ambilDariDaftar(PemanggilGiro::ReturPenjualan, 1);
    databg* g = dialog();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Label9->text(), QStringLiteral("Transfer BG - Penjualan"));
    // A date unlike both the day and the giro's own due date, so it is easy to recognise if it
    // carries over to the next giro.
    g->DTPicker2->setDate(QDate(2026, 4, 20));
    g->txtkode->setText(QStringLiteral("01.111"));
    g->txtnama->setText(QStringLiteral("Kas"));
    g->Command1->click();
    ASSERT_TRUE(retur.giro && retur.giro->diteruskan());

    retur.buka(PemanggilGiro::ReturPenjualan, 800000, d.db());
    ASSERT_TRUE(pbg::aktif());
    pbg::aktif()->tombolBaru(PemanggilGiro::ReturPenjualan)->click();
    uji::hapusTertunda();
    EXPECT_FALSE(pbg::aktif());
    g = dialog();
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->Label9->isVisible());
    // The type is spelled out because the list mixes several widget classes, from which the
    // compiler cannot deduce a common pointer type.
    for (QWidget* w : std::initializer_list<QWidget*>{g->txtnamabank, g->Command4, g->txtperkiraan, g->txtdeskripsi,
                                                      g->Label8})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    // The account boxes belong here too: "01.111" and "Kas" from the giro before must be gone.
    for (QLineEdit* k : {g->txtnamabank, g->txtperkiraan, g->txtdeskripsi, g->txtnomor, g->txtbank, g->txtkode,
                         g->txtnama})
        EXPECT_EQ(k->text(), QString()) << k->objectName().toStdString();
    EXPECT_EQ(g->Text1->text(), QStringLiteral("800,000.00"));
    EXPECT_EQ(g->Text3->text(), QStringLiteral("800,000.00"));
    EXPECT_EQ(g->Text4->text(), QStringLiteral("0.00"));
    // A new giro starts on the day (the stand-in window gives no date), not on the last giro's date.
    EXPECT_EQ(g->text2->text(), QStringLiteral("05/03/2026"));
    g->DTPicker2->setDate(QDate(2026, 4, 20));

    // The company's own bank through the bank picker.
    g->Command4->click();
    Dbank* bank = Dbank::aktif();
    ASSERT_TRUE(bank);
    // isVisibleTo asks whether the button would show inside the picker, whatever the state of the
    // picker itself.
    EXPECT_TRUE(bank->tombolPilih(Dbank::Pilih::DataGiro)->isVisibleTo(bank));
    bank->tombolPilih(Dbank::Pilih::DataGiro)->click();
    EXPECT_EQ(g->txtbank->text(), QStringLiteral("BCA"));
    EXPECT_EQ(g->txtnamabank->text(), QStringLiteral("Bank BCA"));
    EXPECT_EQ(g->txtperkiraan->text(), QStringLiteral("01.112"));
    EXPECT_EQ(g->txtdeskripsi->text(), QStringLiteral("Bank BCA"));
    g->txtnomor->setText(QStringLiteral("BG-900"));

    // A code typed over the picked bank: the name and account follow it, and one the bank list
    // does not hold shows none and is refused at "OK".
    d.jalankan(QStringLiteral("INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES "
                              "('MDR', 'Bank Mandiri', '01.113', 'Bank Mandiri')"));
    // The selection makes the typed code replace "BCA" instead of being added to it. Real key
    // presses are sent because the lookup has to follow the typing.
    g->txtbank->selectAll();
    QTest::keyClicks(g->txtbank, QStringLiteral("MDR"));
    EXPECT_EQ(g->txtnamabank->text(), QStringLiteral("Bank Mandiri"));
    EXPECT_EQ(g->txtperkiraan->text(), QStringLiteral("01.113"));
    // One more key turns the known MDR into the unknown MDRX, and the name and account of MDR must
    // disappear at once.
    QTest::keyClicks(g->txtbank, QStringLiteral("X"));
    for (QLineEdit* k : {g->txtnamabank, g->txtperkiraan, g->txtdeskripsi})
        EXPECT_EQ(k->text(), QString()) << k->objectName().toStdString();
    // The counter already includes the giro passed on earlier, so the check compares with its
    // present value and not with zero.
    const int okSebelum = retur.jumlahOk;
    g->Command1->click();
    EXPECT_EQ(perekam.teks(), QStringList{giro::pesanBankTidakAda(QStringLiteral("MDRX"))});
    EXPECT_EQ(retur.jumlahOk, okSebelum);
    perekam.bersihkan();
    g->txtbank->selectAll();
    // The lookup ignores case, but the code is handed over as typed: the giro below carries "bca"
    // with the name "Bank BCA".
    QTest::keyClicks(g->txtbank, QStringLiteral("bca"));
    EXPECT_EQ(g->txtnamabank->text(), QStringLiteral("Bank BCA"));
    EXPECT_EQ(g->txtperkiraan->text(), QStringLiteral("01.112"));
    // The value equals the 800,000 due, so there is no rest and the empty account box is accepted.
    g->Command1->click();
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(retur.giro);
    EXPECT_FALSE(retur.giro->diteruskan());
    EXPECT_EQ(retur.giro->noBg, QStringLiteral("BG-900"));
    EXPECT_EQ(retur.giro->bank, QStringLiteral("bca"));
    EXPECT_EQ(retur.giro->namaBank, QStringLiteral("Bank BCA"));
    EXPECT_EQ(retur.giro->perkiraan, QStringLiteral("01.112"));
    EXPECT_EQ(retur.giro->tglCair, QDate(2026, 4, 20));
    EXPECT_EQ(retur.giro->nilai, 800000.0);

    // A received giro passed on after it shows its own due date and the drawer's bank, with no bank
    // name or account of the company's giro before it.
    retur.buka(PemanggilGiro::ReturPenjualan, 900000.5, d.db());
    ambilDariDaftar(PemanggilGiro::ReturPenjualan, 1);
    g = dialog();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->txtnomor->text(), QStringLiteral("BG-C"));
    EXPECT_EQ(g->txtbank->text(), QStringLiteral("Bank BG-C"));
    EXPECT_EQ(g->text2->text(), QStringLiteral("01/04/2026"));
    for (QLineEdit* k : {g->txtnamabank, g->txtperkiraan, g->txtdeskripsi}) {
        EXPECT_FALSE(k->isVisible()) << k->objectName().toStdString();
        // The hidden boxes may hold some default text, so the check is that the company bank's
        // name is gone, not that they are empty.
        EXPECT_NE(k->text(), QStringLiteral("Bank BCA")) << k->objectName().toStdString();
    }
    EXPECT_FALSE(g->Command4->isVisible());
    // The amount due was set to the giro's own 900,000.50, so the rest is zero and no account is
    // needed.
    g->Command1->click();
    ASSERT_TRUE(retur.giro && retur.giro->diteruskan());
    EXPECT_EQ(retur.giro->tglCair, QDate(2026, 4, 1));

    // A new received giro of a document dated otherwise starts on the document's date.
    JendelaDokumen faktur;
    // The document's date, 2 March, takes the place of the working day, 5 March, as the starting
    // date.
    faktur.buka(PemanggilGiro::Penjualan, 5000, d.db(), QDate(2026, 3, 2));
    EXPECT_EQ(dialog()->text2->text(), QStringLiteral("02/03/2026"));
    dialog()->Command2->click();
    uji::hapusTertunda();

    // "Batal": the next opening starts from the defaults.
    retur.buka(PemanggilGiro::ReturPembelian, 1000, d.db());
    dialog()->Command2->click();
    uji::hapusTertunda();
    EXPECT_FALSE(databg::aktif());
    retur.buka(PemanggilGiro::ReturPembelian, 1000, d.db());
    g = dialog();
    EXPECT_EQ(g->text2->text(), QStringLiteral("05/03/2026"));
    EXPECT_FALSE(g->txtnamabank->isVisible());
    // A window whose giros do not use the company's own bank gets "-" in the hidden name box,
    // unlike the empty box of a new issued giro.
    EXPECT_EQ(g->txtnamabank->text(), QStringLiteral("-"));
}

// An issued giro typed by keyboard: the bank's code and Enter go on to the clearing date past "q",
// and so does a pick from the bank list, which a code the list does not hold opens; Enter never
// comes back to "q" to open the list again and again.
TEST_F(DialogGiro, GiroKeluarBankEnterKeTanggalCair)
{
    ui::PerekamPesan perekam;
    JendelaDokumen retur;
    retur.buka(PemanggilGiro::ReturPenjualan, 800000, d.db());
    ASSERT_TRUE(pbg::aktif());
    pbg::aktif()->tombolBaru(PemanggilGiro::ReturPenjualan)->click();
    uji::hapusTertunda();
    databg* g = dialog();
    ASSERT_TRUE(g);
    // The dialog is made the active window so that focus moves between its boxes as it would for a
    // user at the keyboard.
    QApplication::setActiveWindow(g);
    g->txtnomor->setFocus();
    QTest::keyClicks(g->txtnomor, QStringLiteral("BG-K001"));
    QTest::keyClick(g->txtnomor, Qt::Key_Return);
    // An ASSERT, because the bank's code is typed next and would mean nothing if the focus had
    // gone elsewhere.
    ASSERT_EQ(g->focusWidget(), g->txtbank);
    QTest::keyClicks(g->txtbank, QStringLiteral("BCA"));
    QTest::keyClick(g->txtbank, Qt::Key_Return);
    uji::hapusTertunda();
    EXPECT_EQ(g->txtnamabank->text(), QStringLiteral("Bank BCA"));
    // A known code is settled from the typing alone, so Enter must not open the bank list.
    EXPECT_FALSE(Dbank::aktif());
    EXPECT_EQ(g->focusWidget(), g->DTPicker2);

    g->txtbank->setFocus();
    g->txtbank->selectAll();
    // No bank has the code ZZ, so Enter opens the list, and the pick replaces the typed code with
    // BCA and its account.
    QTest::keyClicks(g->txtbank, QStringLiteral("ZZ"));
    QTest::keyClick(g->txtbank, Qt::Key_Return);
    Dbank* bank = Dbank::aktif();
    ASSERT_TRUE(bank);
    bank->tombolPilih(Dbank::Pilih::DataGiro)->click();
    uji::hapusTertunda();
    EXPECT_EQ(g->txtbank->text(), QStringLiteral("BCA"));
    EXPECT_EQ(g->txtperkiraan->text(), QStringLiteral("01.112"));
    EXPECT_EQ(g->focusWidget(), g->DTPicker2);
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
}

// Two document windows compete for the same dialogs. Values, rest and the finished giro must go to
// the window that opened last, and the other must keep what it had.
TEST_F(DialogGiro, HanyaPembukaTerakhirYangMenerima)
{
    JendelaDokumen jual, beli;
    beli.buka(PemanggilGiro::Pembelian, 300000, d.db());
    ASSERT_TRUE(pbg::aktif());
    // jual has opened nothing yet, so ending its chain must leave the chooser of beli alone.
    akhiriRantaiGiro(&jual.w);
    uji::hapusTertunda();
    EXPECT_TRUE(pbg::aktif());  // only the window's own chain ends
    akhiriRantaiGiro(&beli.w);
    uji::hapusTertunda();
    EXPECT_FALSE(pbg::aktif());
    beli.buka(PemanggilGiro::Pembelian, 300000, d.db());
    // Another window's opening ends the first one's chain.
    jual.buka(PemanggilGiro::Penjualan, 100000, d.db());
    uji::hapusTertunda();
    EXPECT_FALSE(pbg::aktif());
    EXPECT_EQ(jual.Text8->text(), QStringLiteral("100,000.00"));

    // Marker words: a number found in these boxes later can only have been written by an opening
    // or typing that follows.
    beli.Text8->setText(QStringLiteral("beli"));
    beli.Text9->setText(QStringLiteral("beli"));
    jual.buka(PemanggilGiro::Penjualan, 100000, d.db());
    databg* g = dialog();
    ASSERT_TRUE(g);
    beli.buka(PemanggilGiro::HutangManual, 400000, d.db());
    // Both windows are served by the same dialog object; the second opening takes it over and
    // redirects what it reports.
    EXPECT_EQ(dialog(), g);
    EXPECT_EQ(beli.Text8->text(), QStringLiteral("400,000.00"));
    // 400,000 - 350,000 = 50,000 goes to beli, while jual still shows the figures from its own
    // opening.
    ketikNilai(g, QStringLiteral("350000"));
    EXPECT_EQ(beli.Text9->text(), QStringLiteral("50,000.00"));
    EXPECT_EQ(jual.Text8->text(), QStringLiteral("100,000.00"));
    EXPECT_EQ(jual.Text9->text(), QStringLiteral("0.00"));
    isiNomorBank(g);
    g->txtkode->setText(QStringLiteral("01.111"));
    g->Command1->click();
    EXPECT_EQ(beli.jumlahOk, 1);
    EXPECT_EQ(jual.jumlahOk, 0);
    EXPECT_FALSE(jual.giro);

    // The first window's dialog, interrupted by the second's chooser, gives it nothing.
    jual.buka(PemanggilGiro::OrderPenjualan, 100000, d.db());
    isiNomorBank(dialog());
    // Leaves a rest of 100,000 - 90,000 = 10,000, which enables the button that opens the account
    // picker.
    ketikNilai(g, QStringLiteral("90000"));
    g->Command3->click();
    ASSERT_TRUE(Dperkiraan_sok::aktif());
    // This kind starts with the chooser, so the form and the account picker opened from it must
    // both close.
    beli.buka(PemanggilGiro::BayarHutang, 50000, d.db());
    uji::hapusTertunda();
    EXPECT_FALSE(g->isVisible());
    EXPECT_FALSE(Dperkiraan_sok::aktif());
    // g is used after the pending deletions have run, so the interrupted dialog has to be hidden
    // and not destroyed. click() also works on a hidden button, which lets the test press "OK" and
    // show that nothing reaches jual.
    g->txtkode->setText(QStringLiteral("01.111"));
    g->Command1->click();
    EXPECT_EQ(jual.jumlahOk, 0);
}

}  // namespace

namespace {

// A giro from the list is the register's paper: its number, bank and value take no typing, so
// what "OK" hands over is the register's value whatever is typed, for every window that passes
// one on; the rest goes to the account picked.
TEST_F(DialogGiro, GiroDariDaftarTidakBisaDiketik)
{
    ui::PerekamPesan perekam;
    for (const PemanggilGiro jenis : {PemanggilGiro::Pembelian, PemanggilGiro::OrderPembelian,
                                      PemanggilGiro::ReturPenjualan, PemanggilGiro::PiutangManual,
                                      PemanggilGiro::BayarHutang}) {
        SCOPED_TRACE(int(jenis));
        // A fresh window in each round, so w.giro can only be filled by this round's "OK".
        JendelaDokumen w;
        w.buka(jenis, 1000000, d.db());
        ambilDariDaftar(jenis, 1);
        databg* g = dialog();
        ASSERT_TRUE(g);
        // The text typed is a number above the 1,000,000 due: if it got into the value box, the
        // value and the rest would both change and "OK" would refuse.
        for (QLineEdit* k : {g->txtnomor, g->txtbank, g->Text1}) {
            k->setFocus();
            k->selectAll();
            QTest::keyClicks(k, QStringLiteral("1500000"));
        }
        EXPECT_EQ(g->txtnomor->text(), QStringLiteral("BG-C"));
        EXPECT_EQ(g->txtbank->text(), QStringLiteral("Bank BG-C"));
        EXPECT_EQ(g->Text1->text(), QStringLiteral("900,000.50"));
        // 1,000,000 less the register's 900,000.50 leaves 99,999.50, which is why an account is
        // filled in next.
        EXPECT_EQ(g->Text4->text(), QStringLiteral("99,999.50"));
        g->txtkode->setText(QStringLiteral("01.111"));
        g->Command1->click();
        // Keys sent to the locked boxes are ignored without a message, and the recorder is never
        // emptied in this loop, so this covers the earlier rounds too.
        EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(w.giro);
        EXPECT_EQ(w.giro->nomorDiteruskan, QStringLiteral("GM0326010003"));
        EXPECT_EQ(w.giro->nilai, 900000.5);
        EXPECT_EQ(w.giro->noBg, QStringLiteral("BG-C"));
        // Pending deletions run before w goes out of scope at the end of the round, so the next
        // one starts without leftovers.
        uji::hapusTertunda();
    }
}

}  // namespace
