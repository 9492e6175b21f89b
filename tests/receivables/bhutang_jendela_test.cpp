// "Pembayaran Hutang" offscreen: the payment page through its named controls, the supplier
// picker and the page it fills, the amount editor with its balance check, "Bayar Semua", the giro
// dialogs, what "Simpan" says and stores; the payable page with its job; the window from the menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "cashbank/windows/Dbg.h"
#include "cashbank/pencairan.h"
#include "cashbank/windows/databg.h"
#include "cashbank/windows/pbg.h"
#include "core/database.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/Menu.h"
#include "masterdata/windows/DPemasok2.h"
#include "receivables/windows/bhutang.h"
#include "tests/receivables/cetak_uji.h"
#include "receivables/windows/daftar.h"
#include "receivables/windows/halaman_manual.h"
#include "tests/cashbank/dialog_giro_uji.h"
#include "tests/cashbank/giro_uji.h"
#include "tests/ledger/akun_uji.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/fokus_uji.h"
#include "tests/ui/tutup_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

// Sends Return straight to the given widget, whether or not it holds the focus, so a test can
// commit an editor's text without steering the focus there first.
void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

// Each test starts from a fresh database with supplier S01 owing four open bills, S02 owing
// nothing, one job and known number counters. A test opens the window with buka(), fills it
// through its controls with the helpers below, then compares three things: what the page shows,
// what perekam noted of the messages, and what the tables hold. Data a test adds for the window to
// show has to be in place before the supplier is picked.
class JendelaBhutang : public ::testing::Test {
protected:
    void SetUp() override
    {
        mulaiHariUji(sesi);
        // The counters hold the last number used, so the next one is a step higher: PY = 4 makes
        // the first payment PY0326010005 and JC = 2 the first job entry JC0326010003. PN stands at
        // 10, so a new payable becomes PN0326010011 and cannot collide with the seeded bills 0001
        // to 0004 or the credit 0009.
        d.jalankan(QStringLiteral(
            "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'CV Maju', '02.111', 'Hutang'), "
            "('S02', 'CV Lunas', '02.111', 'Hutang');"
            "INSERT INTO job (kode, nama, grup) VALUES ('J1', 'Gedung A', 'PROYEK');"
            "UPDATE hitung SET PY = 4, PN = 10, GL = 10, KM = 2, BM = 1, GM = 0, JC = 2 WHERE user_id = '01'"));
        // The four bills add up to 1,100 and fall on 1 to 4 March, so list line n is PN032601000n.
        // Their balances all differ, which lets an expected figure point to one line. Changing an
        // amount here shifts the totals expected in nearly every test.
        const double sisa[] = {500, 300, 200, 100};
        for (int i = 0; i < 4; ++i)
            sql::jalankan(d.db(),
                          QStringLiteral("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, keterangan, "
                                         "no_ref, kredit, debet, sisa, status) VALUES (?, ?, 'S01', 'CV Maju', ?, ?, "
                                         "?, 0, ?, 'b')"),
                          {QStringLiteral("PN032601000%1").arg(i + 1), QStringLiteral("2026-03-0%1").arg(i + 1),
                           QStringLiteral("Beli %1").arg(i + 1), QStringLiteral("PB-%1").arg(i + 1), sisa[i], sisa[i]});
    }
    void TearDown() override
    {
        // The window goes first, while the database and session it was given still exist; the
        // pending deletions are then run so that no dialog is carried over into the next test.
        w.reset();
        hapusTertunda();
        jam::setel({});
    }

    bhutang& buka()
    {
        // A second call replaces the window held in w, so a reference from an earlier call dangles
        // afterwards. The fixture owns the window; tests only borrow it.
        w = std::make_unique<bhutang>(d.db(), sesi);
        w->show();
        return *w;
    }

    // The supplier of list row `baris` (0 S01, 1 S02) picked through "q".
    void pilihPemasok(bhutang& b, int baris = 0)
    {
        // The picker is reached through DPemasok2::aktif() because the click does not return it.
        // An ASSERT in this helper ends only the helper, so the test itself goes on after a
        // failure. The deletions run at the end keep a used picker from being found as the active
        // one later.
        b.Command2->click();
        DPemasok2* p = DPemasok2::aktif();
        ASSERT_TRUE(p);
        pilihBaris(p->flexgrid, baris);
        p->cmdpilih2->click();
        hapusTertunda();
    }

    // An amount typed in the editor on line `baris`, with Enter.
    void bayarDi(bhutang& b, int baris, const QString& teks, bool denganEnter = true)
    {
        // `baris` counts from 1 as barisAktif() does, while the grid counts from 0, hence the
        // minus one. Emitting cellClicked does not move the current cell, so that is set as well.
        // The check before typing stops an amount from landing on another line.
        emit b.FlexGrid->cellClicked(baris - 1, bhutang::KBayar);
        b.FlexGrid->setCurrentCell(baris - 1, bhutang::KBayar);
        ASSERT_EQ(b.barisAktif(), baris);
        b.bayar->setText(teks);
        if (denganEnter)
            enter(b.bayar);
    }

    // S01 left with its first bill (500) and a credit of 800 (an order's unused down payment), the
    // window open on them.
    bhutang& bukaDenganKredit()
    {
        d.jalankan(QStringLiteral(
            "DELETE FROM hutang WHERE nomor IN ('PN0326010002', 'PN0326010003', 'PN0326010004');"
            "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, keterangan, no_ref, kredit, debet, sisa, "
            "status) VALUES ('PN0326010009', '2026-03-02', 'S01', 'CV Maju', 'Sisa uang muka order PO1', 'PO1', -800, "
            "0, -800, 'b')"));
        bhutang& b = buka();
        pilihPemasok(b);
        return b;
    }

    // The payable page shown through "Jenis Transaksi".
    static HalamanManual& halamanHutang(bhutang& b)
    {
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so
        // the signal is sent by hand. The tests do the same for Combo2.
        b.Combo1->setCurrentIndex(0);
        emit b.Combo1->activated(0);
        return *b.Frame1h;
    }

    // Amounts joined with || in SQLite come out as text with a decimal part, which is why expected
    // values read 800.0 and not 800.
    QString satu(const QString& perintah) const { return nilai(d.db(), perintah); }

    // Members are destroyed in reverse order, so w goes before the recorder, database and session
    // it works with; keep it last. perekam holds the messages shown: terakhir() gives the latest,
    // semua() all with their titles, and bersihkan() empties it before a step whose own message
    // matters.
    Sesi sesi;
    DatabaseUji d;
    ui::PerekamPesan perekam;
    std::unique_ptr<bhutang> w;
};

}  // namespace

// A payment typed and not saved asks before the window closes.
TEST_F(JendelaBhutang, TanyaSebelumTutup)
{
    // The steps handed over are: open the window and name its close button, leave an amount typed,
    // save, and count the page's lines. The later steps go through w and not through a kept
    // reference, since every buka() replaces the window.
    ujiTanyaTutup({[&] {
                       bhutang& b = buka();
                       return std::pair<QWidget*, QPushButton*>{&b, b.cmdkeluar};
                   },
                   [&] {
                       pilihPemasok(*w);
                       bayarDi(*w, 1, QStringLiteral("500"));
                   },
                   [&] { w->cmdsimpan->click(); }, [&] { return w->jumlahBaris(); }},
                  perekam);
}

// One cash payment from the empty page to the stored rows: what is enabled at the start, a
// supplier refused and another taken, an amount refused and corrected, then the save with its
// payment, balances, journal and cash entry.
TEST_F(JendelaBhutang, BayarKasLewatPemilih)
{
    bhutang& b = buka();
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Pembayaran Hutang"));
    EXPECT_EQ(b.Combo1->currentText(), QStringLiteral("Pembayaran Hutang"));
    EXPECT_EQ(b.Frame1->title(), QStringLiteral("Isi Pembayaran Hutang"));
    // The number is PY, then 0326 for the month and year, user 01, and 0005 as one more than the
    // counter's 4.
    EXPECT_EQ(b.txtnomor->text(), QStringLiteral("PY0326010005"));
    EXPECT_EQ(b.Frame1h->nomorJc->text(), QStringLiteral("JC0326010003"));
    EXPECT_FALSE(b.cmdBayarSemua->isVisible());
    EXPECT_FALSE(b.cmdBuatTagihan->isVisible());
    // Command6 prints a saved payment, so it stays off until there is one.
    for (QPushButton* t : {b.Command6})
        EXPECT_FALSE(t->isEnabled()) << t->objectName().toStdString();
    EXPECT_TRUE(b.Command7->isEnabled());
    // Compared with the registry and not with a fixed value: other tests in this program register
    // windows, so the answer depends on which of them ran before.
    EXPECT_EQ(b.Command10->isEnabled(), ui::adaJendela(QStringLiteral("Flaporan2")));
    // "Reminder" works once the due-date list is registered.
    EXPECT_EQ(b.Command13->isEnabled(), ui::adaJendela(QStringLiteral("Bhutang2")));

    // A supplier without open payables: said, the picker stays, the page unchanged.
    b.Command2->click();
    // pilihPemasok() is not used here because the picker must survive the refusal. The same
    // pointer p serves the second pick, and pending deletions are run only after that one
    // succeeds.
    DPemasok2* p = DPemasok2::aktif();
    ASSERT_TRUE(p);
    // Row 1 is S02, for which SetUp stores no payable.
    pilihBaris(p->flexgrid, 1);
    p->cmdpilih2->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Tidak ada hutang pada pemasok tersebut!"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("PESAN"));
    EXPECT_TRUE(b.txtkode->text().isEmpty());
    pilihBaris(p->flexgrid, 0);
    p->cmdpilih2->click();
    hapusTertunda();

    EXPECT_EQ(b.txtkode->text(), QStringLiteral("S01"));
    EXPECT_EQ(b.txtket->text(), QStringLiteral("Bayar ke CV Maju"));
    EXPECT_EQ(b.jumlahBaris(), 4);
    // The grid has more rows than there are payables: 14 rows, of which jumlahBaris() counts the 4
    // filled ones. Use jumlahBaris(), not rowCount(), to find the last payable.
    EXPECT_EQ(b.FlexGrid->rowCount(), 14);
    EXPECT_EQ(b.FlexGrid->horizontalHeaderItem(3)->text(), QStringLiteral("Jumlah Hutang"));
    EXPECT_EQ(b.FlexGrid->horizontalHeaderItem(6)->text(), QStringLiteral("Nomor"));
    EXPECT_EQ(b.sel(1, bhutang::KRef), QStringLiteral("PB-1"));
    // Stored as 2026-03-02, shown with the day first.
    EXPECT_EQ(b.sel(2, bhutang::KTanggal), QStringLiteral("02/03/2026"));
    EXPECT_EQ(b.sel(2, bhutang::KNomor), QStringLiteral("PN0326010002"));
    EXPECT_EQ(b.thutang->text(), QStringLiteral("1,100.00"));
    EXPECT_EQ(b.tbayar->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(b.cmdBayarSemua->isVisible());
    EXPECT_TRUE(b.bayar->isVisible());
    EXPECT_EQ(b.focusWidget(), b.txtket);

    // Above the balance: said without a title, the editor keeps the focus, balance and totals stay.
    perekam.bersihkan();
    // 600 against a balance of 500. The refused text stays in the editor, but neither the line's
    // balance nor the total takes it in.
    bayarDi(b, 1, QStringLiteral("600"));
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Jumlah bayar lebih besar, silahkan di rubah"));
    EXPECT_EQ(perekam.semua().last().judul, ui::judulBawaan());
    EXPECT_EQ(b.focusWidget(), b.bayar);
    EXPECT_EQ(b.barisAktif(), 1);
    EXPECT_EQ(b.sel(1, bhutang::KSisa), QStringLiteral("500.00"));
    EXPECT_EQ(b.tbayar->text(), QStringLiteral("0.00"));
    // Saved as it stands: refused the same way, nothing written.
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Jumlah bayar lebih besar, silahkan di rubah"));
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM bhutang")), QStringLiteral("0"));

    bayarDi(b, 1, QStringLiteral("500"));
    bayarDi(b, 2, QStringLiteral("300"));
    // 500 + 300 = 800 paid, and 1,100 - 800 = 300 still owed.
    EXPECT_EQ(b.tbayar->text(), QStringLiteral("800.00"));
    EXPECT_EQ(b.shutang->text(), QStringLiteral("300.00"));
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_FALSE(b.cmdsimpan->isEnabled());
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || jumlah || '|' || cara_bayar FROM bhutang")),
              QStringLiteral("PY0326010005|800.0|Kas"));
    // A bill paid down to 0 turns from 'b' to 'l'. The two that got no amount keep both their
    // balance and their 'b'.
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT nomor || ' ' || sisa || ' ' || status FROM hutang ORDER BY nomor")),
              (QStringList{"PN0326010001 0.0 l", "PN0326010002 0.0 l", "PN0326010003 200.0 b",
                           "PN0326010004 100.0 b"}));
    // Journal and cash entry carry the same 800 as the payment, and the journal refers back to it
    // by its PY number.
    EXPECT_EQ(satu(QStringLiteral("SELECT kode || '|' || no_ref || '|' || jumlah FROM hjurnal")),
              QStringLiteral("ht|PY0326010005|800.0"));
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || tipe || '|' || kredit FROM hkasbank")),
              QStringLiteral("KK0326010003|o|800.0"));
    harapHitungUlangTetap(d.db());
}

// The payment shares the receipt's road: Enter from the description ends where the first
// payable's amount is typed once the supplier's payables are listed; before that, with the amount
// box hidden, it moves on past it.
TEST_F(JendelaBhutang, EnterDariKepalaSampaiJumlahBayarBarisPertama)
{
    bhutang& b = buka();
    // Without an active window QApplication::focusWidget() is null and hasFocus() is false for
    // every widget, so the checks below would prove nothing.
    QApplication::setActiveWindow(&b);
    b.txtket->setFocus();
    enter(b.txtket);
    EXPECT_NE(QApplication::focusWidget(), b.txtket);
    EXPECT_FALSE(b.bayar->hasFocus());

    pilihPemasok(b);
    EXPECT_TRUE(uji::enterSampai(b.txtket, b.bayar));
    // No cell was clicked in this test, so the editor has reached the first payable by itself.
    EXPECT_EQ(b.barisAktif(), 1);
}

// "Bayar Semua" completes a page already partly typed: it fills the lines without an amount and
// leaves the typed ones alone, even a negative one. The save is then tried with the lock taken and
// again with it free.
TEST_F(JendelaBhutang, BayarSemuaDanNegatif)
{
    bhutang& b = buka();
    pilihPemasok(b);
    bayarDi(b, 1, QStringLiteral("100"));
    // A negative payment raises what is owed: 300 - (-50) = 350.
    bayarDi(b, 2, QStringLiteral("-50"));
    EXPECT_EQ(b.sel(2, bhutang::KSisa), QStringLiteral("350.00"));
    emit b.FlexGrid->cellClicked(2, bhutang::KBayar);
    b.FlexGrid->setCurrentCell(2, bhutang::KBayar);
    ASSERT_EQ(b.barisAktif(), 3);
    b.cmdBayarSemua->click();
    EXPECT_FALSE(b.bayar->isVisible());
    EXPECT_EQ(b.sel(1, bhutang::KBayar), QStringLiteral("100.00"));
    EXPECT_EQ(b.sel(2, bhutang::KBayar), QStringLiteral("-50.00"));
    EXPECT_EQ(b.sel(3, bhutang::KBayar), QStringLiteral("200.00"));
    EXPECT_EQ(b.sel(4, bhutang::KBayar), QStringLiteral("100.00"));
    EXPECT_EQ(b.sel(4, bhutang::KSisa), QStringLiteral("0.00"));
    // 100 - 50 + 200 + 100 = 350 paid; 1,100 - 350 = 750 remains, which is the 400 and 350 left on
    // the first two lines.
    EXPECT_EQ(b.tbayar->text(), QStringLiteral("350.00"));
    EXPECT_EQ(b.shutang->text(), QStringLiteral("750.00"));

    // The save lock taken: its message, nothing written.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    b.cmdsimpan->click();
    // Only the start of the message is compared, so its remaining text may change freely.
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("User lain sedang melakukan penyimpanan.")));
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM bhutang")), QStringLiteral("0"));
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'"));
    // Nothing is typed again: the refused save must have kept the amounts on the page.
    b.cmdsimpan->click();
    // 500 - 100 = 400 and 300 + 50 = 350; the two lines filled by the button end at 0.
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT printf('%.2f', sisa) FROM hutang ORDER BY nomor")),
              (QStringList{"400.00", "350.00", "0.00", "0.00"}));
}

// A giro received earlier is passed on to the supplier. It is worth 700 and the payment is 1,000,
// so the other 300 has to come out of the bank account named in the giro dialog.
TEST_F(JendelaBhutang, GiroDiteruskan)
{
    tambahGiro(d.db(), QStringLiteral("GM0326019999"), QStringLiteral("X-1"), QStringLiteral("mb"), 700);
    bhutang& b = buka();
    pilihPemasok(b);
    // Giro with nothing paid: back to cash.
    b.Combo2->setCurrentIndex(2);
    // The giro amount comes from the page total, so with a total of 0 the choice is undone and
    // both controls for the way of paying return to cash.
    emit b.Combo2->activated(2);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Jumlah pembayaran tidak boleh nol !"));
    EXPECT_EQ(b.Combo2->currentIndex(), 0);
    EXPECT_TRUE(b.optkas->isChecked());

    bayarDi(b, 1, QStringLiteral("500"));
    bayarDi(b, 2, QStringLiteral("300"));
    bayarDi(b, 3, QStringLiteral("200"));
    b.Combo2->setCurrentIndex(2);
    emit b.Combo2->activated(2);
    // Paying out by giro first opens the chooser pbg; its Command5 opens the list, whose Command4
    // takes the giro into the data dialog. Each dialog is fetched through its own aktif() once the
    // step before has opened it.
    ASSERT_TRUE(pbg::aktif());
    pbg::aktif()->Command5->click();
    Dbg* daftar = Dbg::aktif();
    ASSERT_TRUE(daftar);
    daftar->Command4->click();
    databg* g = databg::aktif();
    ASSERT_TRUE(g);
    // The dialog shows the amount to be paid, 1,000, not the giro's 700.
    EXPECT_EQ(g->Text3->text(), QStringLiteral("1,000.00"));
    // Filled in only when the listed giro brings no bank name of its own.
    if (g->txtbank->text().isEmpty())
        g->txtbank->setText(QStringLiteral("Bank Jaya"));
    // This account takes the difference of 300 and returns as the last journal line below.
    g->txtkode->setText(kBank);
    g->txtnama->setText(QStringLiteral("Bank BCA"));
    g->Command1->click();
    EXPECT_TRUE(b.optbaru->isChecked());
    EXPECT_EQ(b.Text7->text(), QStringLiteral("GM0326019999"));
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    // Debit 1,000 on the payable equals credit 700 on received giros plus credit 300 on the bank.
    // Ordering by rowid checks the order of writing too.
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM djurnal ORDER BY "
                                           "rowid")),
              (QStringList{"02.111 1000.0 0.0", kGiroMasuk + " 0.0 700.0", kBank + " 0.0 300.0"}));
    // The same giro moves from 'mb' to 'mp'; passing it on adds no second row to bg.
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT nomor || ' ' || Status FROM bg")),
              QStringList{"GM0326019999 mp"});
    harapHitungUlangTetap(d.db());
}

// "Ambil Dari Daftar" by a user who may not pass received giros on ("Melihat Daftar BG" or
// "Mengisi Data BG" refused in the file since the login): told, nothing listed, the chooser left
// for a new giro. Granted, the giro is picked; refused again before "Simpan", the save names the
// right and the giro stays received and uncleared.
TEST_F(JendelaBhutang, AmbilDariDaftarMenanyakanHakGiro)
{
    // The giro matches the payment of 500 exactly, so no difference needs a bank account and the
    // test turns on the rights alone.
    tambahGiro(d.db(), QStringLiteral("GM0326019999"), QStringLiteral("X-1"), QStringLiteral("mb"), 500);
    d.jalankan(QStringLiteral("UPDATE bg SET Bank = 'Bank Jaya'"));
    // The session keeps every right for the whole test, while the lambda below changes only the
    // user's row in the file. A refusal therefore shows that the file was asked, over the
    // connection named here, and not the copy taken at login.
    sesi.hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
    sesi.hakBerlaku = true;
    sesi.koneksi = d.db().connectionName();
    // Positions count from 1, so position n is character n - 1. Each call starts again from all
    // rights granted: it refuses exactly one, and 0 refuses none.
    const auto tolak = [this](int posisi) {
        QString flag(hak::jumlahPosisi, QLatin1Char('1'));
        if (posisi > 0)
            flag[posisi - 1] = QLatin1Char('0');
        sql::jalankan(d.db(), QStringLiteral("UPDATE user1 SET Flag = ? WHERE user_id = '01'"), {flag});
    };
    bhutang& b = buka();
    pilihPemasok(b);
    bayarDi(b, 1, QStringLiteral("500"));
    b.Combo2->setCurrentIndex(2);
    emit b.Combo2->activated(2);
    pbg* pilih = pbg::aktif();
    ASSERT_TRUE(pilih);
    for (const int posisi : {hak::daftarGiro, hak::isiGiro}) {
        SCOPED_TRACE(posisi);
        tolak(posisi);
        perekam.bersihkan();
        pilih->Command5->click();
        // Run before the checks, so that a chooser or list merely waiting to be deleted is not
        // mistaken for one still open.
        hapusTertunda();
        EXPECT_EQ(perekam.teks(), QStringList{hak::pesanTanpaHak()});
        EXPECT_FALSE(Dbg::aktif());
        EXPECT_EQ(pbg::aktif(), pilih);
    }

    tolak(0);
    ambilGiroPertama(pilih->Command5);
    ASSERT_EQ(b.Text7->text(), QStringLiteral("GM0326019999"));

    // The right is withdrawn after the giro is already on the page, so the save has to ask again.
    // Its refusal must cover everything: giro status, payment and journal stay as they were.
    tolak(hak::isiGiro);
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), hak::pesanSimpanDitolak(hak::isiGiro));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT nomor || ' ' || Status FROM bg")), QStringList{"GM0326019999 mb"});
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM bhutang")), QStringLiteral("0"));
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM hjurnal")), QStringLiteral("0"));

    tolak(0);
    // The page still holds the payment and its giro, so once the right is back the same click
    // saves them.
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT nomor || ' ' || Status FROM bg")), QStringList{"GM0326019999 mp"});
    harapHitungUlangTetap(d.db());
}

// A payable entered by hand, where money comes in and a debt arises, with its amount also booked
// to a job. Two refusals come first, a giro without an amount and a job ticked but not picked;
// then one save writes the payable, journal, giro and job entry together.
TEST_F(JendelaBhutang, HutangManualDenganJob)
{
    // The job picker stands above this folder: a stand-in under its name keeps what it is opened with.
    static ui::KonteksJendela konteksJob;
    // The registration outlives this test, so what the function writes to has to be static; a
    // plain local would be gone when a later caller opens "DJob".
    ui::daftarJendela(QStringLiteral("DJob"), [](const ui::KonteksJendela& k) -> QWidget* {
        konteksJob = k;
        return new QWidget;
    });
    // Switched on before buka(), so that the page is built with the job frame used below.
    d.jalankan(QStringLiteral("UPDATE tambahan SET Status = 'y' WHERE aplikasi = 'jobcosting'"));
    bhutang& b = buka();
    HalamanManual& h = halamanHutang(b);
    EXPECT_TRUE(h.isVisible());
    EXPECT_FALSE(b.Frame1->isVisible());
    EXPECT_EQ(h.objectName(), QStringLiteral("Frame1h"));
    EXPECT_EQ(h.nomor->text(), QStringLiteral("PN0326010011"));
    EXPECT_EQ(h.total->text(), QStringLiteral("0.00"));
    ASSERT_TRUE(h.frameJob);
    EXPECT_TRUE(h.frameJob->isVisible());
    // The job button stays off until the allocation box is ticked.
    EXPECT_FALSE(h.pilihJob->isEnabled());

    // Giro with nothing entered: back to cash.
    b.Combo2->setCurrentIndex(2);
    emit b.Combo2->activated(2);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Lakukan transaksi terlebih dahulu !"));
    EXPECT_EQ(b.Combo2->currentIndex(), 0);

    h.pilihMitra->click();
    DPemasok2* p = DPemasok2::aktif();
    ASSERT_TRUE(p);
    // On this page the picker is confirmed with command2; the payment page uses cmdpilih2.
    EXPECT_TRUE(p->command2->isVisibleTo(p));
    p->command2->click();
    hapusTertunda();
    EXPECT_EQ(h.kode->text(), QStringLiteral("S01"));
    h.keterangan->setText(QStringLiteral("Pinjaman"));
    // Enter on the description and then on the amount completes one line and brings it into the
    // total.
    h.ketEditor->setText(QStringLiteral("Dana"));
    enter(h.ketEditor);
    h.jumlahEditor->setText(QStringLiteral("1000"));
    enter(h.jumlahEditor);
    EXPECT_EQ(h.total->text(), QStringLiteral("1,000.00"));

    // Ticked without a job: said without a title, focus on "Pilih", nothing taken.
    h.pilihAlokasi->setChecked(true);
    h.simpanTombol->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Silahkan pilih job terlebih dahulu"));
    EXPECT_EQ(perekam.semua().last().judul, ui::judulBawaan());
    EXPECT_EQ(b.focusWidget(), h.pilihJob);
    // A refused save must leave the lock free, or the next save would be turned away. The count of
    // 4 is just the seeded bills.
    EXPECT_TRUE(kunciBebas(d.db()));
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM hutang")), QStringLiteral("4"));

    // A received giro of 600 against 1000, and the job as its picker would leave it.
    b.Combo2->setCurrentIndex(2);
    emit b.Combo2->activated(2);
    // The data dialog opens at once, without the chooser, because here the giro is one we receive
    // and not one we pay with.
    databg* g = databg::aktif();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Text3->text(), QStringLiteral("1,000.00"));
    g->txtnomor->setText(QStringLiteral("BG-3"));
    g->txtbank->setText(QStringLiteral("Bank Jaya"));
    g->Text1->setText(QStringLiteral("600"));
    g->txtkode->setText(kBank);
    g->txtnama->setText(QStringLiteral("Bank BCA"));
    g->Command1->click();
    ASSERT_TRUE(h.pilihJob->isEnabled());
    h.pilihJob->click();
    // The picker is told which button opened it and is given a function to call with the choice.
    // The test calls that function itself, in the picker's place.
    EXPECT_EQ(konteksJob.nilai.value(QStringLiteral("tombol")).toString(), QStringLiteral("cmdPilihHtg"));
    ASSERT_TRUE(konteksJob.penerima);
    konteksJob.penerima({{QStringLiteral("kode"), QStringLiteral("J1")}, {QStringLiteral("nama"), QStringLiteral("Gedung A")}});
    EXPECT_EQ(h.namaJob->text(), QStringLiteral("Gedung A"));
    h.simpanTombol->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    const QString pn = h.nomor->text();
    EXPECT_EQ(satu(QStringLiteral("SELECT kredit || '|' || sisa || '|' || status FROM hutang WHERE nomor = '%1'").arg(pn)),
              QStringLiteral("1000.0|1000.0|b"));
    // Debit 600 on received giros plus debit 400 on the bank equals credit 1,000 on the payable;
    // the bank account covers what the giro falls short.
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM djurnal ORDER BY "
                                           "rowid")),
              (QStringList{kGiroMasuk + " 600.0 0.0", kBank + " 400.0 0.0", "02.111 0.0 1000.0"}));
    // The new giro is tied to the supplier and, through no_ref, to the payable. Its number follows
    // the GM counter, from 0 to 0001.
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || Status || '|' || kode_pemasok || '|' || no_ref FROM bg")),
              QStringLiteral("GM0326010001|mb|S01|") + pn);
    // The group PROYEK comes from the job's own record, as the picker handed over only code and
    // name. The job entry has its own JC number and keeps the payable's as its reference.
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || noreff || '|' || grup || '|' || total FROM jobcosting")),
              QStringLiteral("JC0326010003|") + pn + QStringLiteral("|PROYEK|1000.0"));
    harapHitungUlangTetap(d.db());

    // "Transaksi Baru": a new PN and JC number, the job emptied and unticked.
    h.baruTombol->click();
    EXPECT_EQ(h.nomorJc->text(), QStringLiteral("JC0326010004"));
    EXPECT_FALSE(h.pilihAlokasi->isChecked());
    EXPECT_TRUE(h.kodeJob->text().isEmpty());
    EXPECT_EQ(b.Combo2->currentIndex(), 0);
}

// A supplier's credit given back to us by giro: the page below 0 is a giro we receive, "Isi BG"
// for the amount given back; it is saved as a received giro from the supplier and clears into the
// cash later.
TEST_F(JendelaBhutang, KreditDikembalikanDenganGiro)
{
    bhutang& b = bukaDenganKredit();
    ASSERT_EQ(b.sel(2, bhutang::KNomor), QStringLiteral("PN0326010009"));
    b.txtket->setText(QStringLiteral("Kembali uang muka"));
    // -800 against a balance of -800 settles the credit in full and makes the page total -800.
    bayarDi(b, 2, QStringLiteral("-800"));
    b.Combo2->setCurrentIndex(2);
    emit b.Combo2->activated(2);
    // The sign of the total decides the way: below 0 the chooser is skipped, and the dialog shows
    // the amount without its minus.
    EXPECT_FALSE(pbg::aktif());
    databg* g = databg::aktif();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Text3->text(), QStringLiteral("800.00"));
    g->txtnomor->setText(QStringLiteral("BG-S1"));
    g->txtbank->setText(QStringLiteral("Bank Jaya"));
    g->Command1->click();
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    // The reverse of a normal payment: received giros are debited and the payable account
    // credited, which takes the supplier's credit of 800 off the books.
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM djurnal ORDER BY "
                                           "rowid")),
              (QStringList{kGiroMasuk + " 800.0 0.0", "02.111 0.0 800.0"}));
    EXPECT_EQ(satu(QStringLiteral("SELECT Status || '|' || jumlah || '|' || kode_pemasok FROM bg")),
              QStringLiteral("mb|800.0|S01"));
    EXPECT_EQ(satu(QStringLiteral("SELECT sisa || ' ' || status FROM hutang WHERE nomor = 'PN0326010009'")),
              QStringLiteral("0.0 l"));
    harapHitungUlangTetap(d.db());

    // Clearing runs in a save of its own, finished with selesai() before the status is read; the
    // giro goes from 'mb' to 'ms'.
    Simpanan s(d.db(), QStringLiteral("01"));
    giro::PencairanMasuk cair;
    cair.nomor = satu(QStringLiteral("SELECT nomor FROM bg"));
    cair.tanggal = QDate(2026, 3, 10);
    giro::cairkanMasuk(s, cair);
    s.selesai();
    EXPECT_EQ(satu(QStringLiteral("SELECT Status FROM bg")), QStringLiteral("ms"));
    harapHitungUlangTetap(d.db());
}

// The way a user gets there: windows registered, main window logged in with all rights, menu entry
// m51 triggered, and the payment window found as the active child.
TEST_F(JendelaBhutang, DibukaDariMenuUtama)
{
    daftarJendelaReceivables();
    // A false result means the file opened. The connection opened here is the default one, closed
    // again by name at the end.
    ASSERT_FALSE(database::bukaFile(d.path()));
    {
        // The block makes sure the main window and its children are destroyed before the default
        // connection is closed below them.
        MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
        masukDenganSemuaHak(m);
        EXPECT_TRUE(m.ikon[5]->isEnabled());
        ASSERT_TRUE(m.launcher);
        EXPECT_TRUE(m.launcher->area(17)->isEnabled());
        ASSERT_TRUE(m.item(QStringLiteral("m51"))->isEnabled());
        m.item(QStringLiteral("m51"))->trigger();
        ASSERT_TRUE(m.mdiArea->activeSubWindow());
        EXPECT_TRUE(qobject_cast<bhutang*>(m.mdiArea->activeSubWindow()->widget()));
        m.close();
    }
    database::tutup(QString::fromLatin1(QSqlDatabase::defaultConnection));
}

// A payment over three payables printed as stored; the payable by hand printed with its lines;
// the ledger and the payment history refused without a supplier, then printed and handed over.
TEST_F(JendelaBhutang, CetakanPembayaranHutang)
{
    // Registered before the window opens, because Command10 is enabled only when its report window
    // is known.
    daftarLaporanPengganti();
    bhutang& b = buka();
    b.Command7->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Nama Pemasok Belum dipilih..."));
    EXPECT_EQ(perekam.semua().last().judul, ui::judulBawaan());
    ASSERT_TRUE(b.Command10->isEnabled());
    perekam.bersihkan();
    b.Command10->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Nama Pemasok Belum dipilih..."));
    EXPECT_TRUE(serahanLaporan().isEmpty());

    pilihPemasok(b);
    b.Command7->click();
    const platform::laporan::Dokumen buku = pratinjau(QStringLiteral("tHutangR3"));
    EXPECT_EQ(buku.teksDari(QStringLiteral("Label1")), QStringList{"S01"});
    EXPECT_EQ(buku.teksDari(QStringLiteral("nomor")),
              (QStringList{"PN0326010001", "PN0326010002", "PN0326010003", "PN0326010004"}));
    // The ledger prints its total of 500 + 300 + 200 + 100 without decimals, unlike the slips
    // below.
    EXPECT_EQ(buku.teksDari(QStringLiteral("Function1")), QStringList{"1,100"});
    b.Command10->click();
    ASSERT_EQ(serahanLaporan().size(), 1);
    EXPECT_EQ(serahanLaporan().first(),
              (QVariantMap{{"tombol", "byrhutang"}, {"kode", "S01"}, {"nama", "CV Maju"}}));

    bayarDi(b, 1, QStringLiteral("500"));
    bayarDi(b, 2, QStringLiteral("300"));
    // Paid in part, 150 of 200, so the slip has to print the amounts paid and not the bills: 500 +
    // 300 + 150 = 950.
    bayarDi(b, 3, QStringLiteral("150"));
    b.cmdsimpan->click();
    ASSERT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    ASSERT_TRUE(b.Command6->isEnabled());
    b.Command6->click();
    const platform::laporan::Dokumen slip = pratinjau(QStringLiteral("DataReport5"));
    EXPECT_EQ(slip.teksDari(QStringLiteral("Label2")), QStringList{b.txtnomor->text()});
    EXPECT_EQ(slip.teksDari(QStringLiteral("djumlah")), (QStringList{"500.00", "300.00", "150.00"}));
    EXPECT_EQ(slip.teksDari(QStringLiteral("Label17")), QStringList{"950.00"});
    // Starting a new payment turns printing off again, as the page no longer shows a stored one.
    b.Command5->click();
    EXPECT_FALSE(b.Command6->isEnabled());

    HalamanManual& h = halamanHutang(b);
    EXPECT_FALSE(h.cetak->isEnabled());
    h.pilihMitra->click();
    DPemasok2* p = DPemasok2::aktif();
    ASSERT_TRUE(p);
    p->command2->click();
    hapusTertunda();
    h.keterangan->setText(QStringLiteral("Jasa angkut"));
    // Two passes give two lines: after Enter on the amount the editors stand ready for the next
    // line. The slip must list both in the order typed, with 250 + 250 = 500 as total.
    for (const char* ket : {"Truk", "Bongkar"}) {
        h.ketEditor->setText(QString::fromLatin1(ket));
        enter(h.ketEditor);
        h.jumlahEditor->setText(QStringLiteral("250"));
        enter(h.jumlahEditor);
    }
    h.simpanTombol->click();
    ASSERT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    ASSERT_TRUE(h.cetak->isEnabled());
    h.cetak->click();
    const platform::laporan::Dokumen manual = pratinjau(QStringLiteral("Datareport2"));
    EXPECT_EQ(manual.teksDari(QStringLiteral("Label2")), QStringList{h.nomor->text()});
    EXPECT_EQ(manual.teksDari(QStringLiteral("keterangan")), (QStringList{"Truk", "Bongkar"}));
    EXPECT_EQ(manual.teksDari(QStringLiteral("kredit")), (QStringList{"250.00", "250.00"}));
    EXPECT_EQ(manual.teksDari(QStringLiteral("Label17")), QStringList{"500.00"});
}

// A supplier's credit typed in part against a bill, by keyboard: more than the credit is refused
// as more than a bill is; part of it pays the bill and the rest stays the supplier's credit.
TEST_F(JendelaBhutang, KreditDipakaiSebagian)
{
    bhutang& b = bukaDenganKredit();
    ASSERT_EQ(b.sel(2, bhutang::KNomor), QStringLiteral("PN0326010009"));
    // Unlike bayarDi(), this types key by key, so the minus sign has to get through the editor's
    // own handling of keys. selectAll() makes the new text replace what the editor shows.
    const auto ketik = [&](int baris, const char* teks) {
        emit b.FlexGrid->cellClicked(baris - 1, bhutang::KBayar);
        b.FlexGrid->setCurrentCell(baris - 1, bhutang::KBayar);
        b.bayar->selectAll();
        QTest::keyClicks(b.bayar, QString::fromLatin1(teks));
        enter(b.bayar);
    };
    perekam.bersihkan();
    // More than the credit of 800 is refused, with the payable's number, its balance and the typed
    // amount in the message; the balance shown stays -800.
    ketik(2, "-900");
    EXPECT_EQ(perekam.terakhir(), pelunasan::pesanKembaliLebih(QStringLiteral("PN0326010009"), -800, -900));
    EXPECT_EQ(b.sel(2, bhutang::KSisa), QStringLiteral("-800.00"));
    perekam.bersihkan();
    // Using 500 of the credit leaves -800 + 500 = -300. Together with the 500 paid on the bill the
    // page total is 0.
    ketik(2, "-500");
    ketik(1, "500");
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_EQ(b.sel(2, bhutang::KSisa), QStringLiteral("-300.00"));
    EXPECT_EQ(b.tbayar->text(), QStringLiteral("0.00"));
    // A total of 0 is no obstacle to a cash save as long as the lines carry amounts; only the giro
    // needs a total other than 0.
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    // The bill is settled and turns 'l', while the credit stays open at -300 for a later payment.
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT nomor || ' ' || sisa || ' ' || status FROM hutang ORDER BY nomor")),
              (QStringList{"PN0326010001 0.0 l", "PN0326010009 -300.0 b"}));
    harapHitungUlangTetap(d.db());
}
