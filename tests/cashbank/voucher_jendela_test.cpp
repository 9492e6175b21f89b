// The voucher windows offscreen: the top-up from the customer entry window, the voucher card
// and its printout, and the collective grant with its recap, posting, reset and export.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "cashbank/voucher.h"
#include "cashbank/windows/KartuV.h"
#include "cashbank/windows/daftar.h"
#include "cashbank/windows/postingvoucher.h"
#include "cashbank/windows/tambahvoucher.h"
#include "core/database.h"
#include "core/sesi.h"
#include "masterdata/pelanggan.h"
#include "masterdata/windows/Isipelanggan.h"
#include "platform/report/pratinjau.h"
#include "tests/cashbank/voucher_uji.h"
#include "tests/ledger/akun_uji.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/pemulihan_lain.h"
#include "ui/daftar_centang.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

// Shared fixture for the window tests: a database per test, the logged-in session, and a recorder
// that keeps the message texts and answers the questions. The windows work on d.db(), so they have
// to be gone before d is destroyed.
class JendelaVoucher : public ::testing::Test {
protected:
    void SetUp() override { uji::mulaiHariUji(sesi); }
    // Runs while the members still exist, so windows waiting for deletion go before the database
    // they use. The clock override is then cleared so the fixed day does not reach the next test.
    void TearDown() override
    {
        uji::hapusTertunda();
        jam::setel({});
    }
    QString nilai(const QString& perintah) const { return uji::nilai(d.db(), perintah); }
    // Journal counter of user 01. Tests read it before and after a save: it must stay put on a
    // refusal and rise by one for a journal that is stored.
    int gl() const { return nilai(QStringLiteral("SELECT GL FROM hitung WHERE user_id = '01'")).toInt(); }

    uji::DatabaseUji d;
    Sesi sesi;
    ui::PerekamPesan perekam;
};

// One top-up window is taken through typing, the two refusals, a failed save, a declined question
// and finally the save. The steps build on each other: the amount -50000 entered before the failed
// save is still in the box for the last click.
TEST_F(JendelaVoucher, TambahVoucherMenulisSaldoKeJendelaPelanggan)
{
    uji::tambahPelangganVoucher(d.db(), QStringLiteral("C01"), QStringLiteral("Toko Sinar"), 200000);
    Isipelanggan isi(d.db(), sesi);
    const QVariantMap dari{{"kode", "C01"}, {"nama", "Toko Sinar"}, {"voucher", 200000.0}};
    // The customer window is handed over as the last argument, and the new balance is written back
    // into it after the save. The top-up window is still read after it closes, so closing must not
    // delete it on the spot.
    auto* w = new tambahvoucher(d.db(), sesi.userId, dari, &isi);
    w->show();
    EXPECT_EQ(w->Text3->text(), QStringLiteral("200,000.00"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->Text5->text(), QStringLiteral("05/03/2026"));
    w->Text4->clear();
    // The letter is dropped and reported once, while the minus and the dot are accepted as typed.
    // The text is left unformatted until the field is left; there "-50.000" is read as fifty
    // thousand and becomes "-50,000.00".
    QTest::keyClicks(w->Text4, QStringLiteral("-50.000x"));  // thousands typed with a dot; no letters
    EXPECT_EQ(w->Text4->text(), QStringLiteral("-50.000"));
    EXPECT_EQ(perekam.teks(), QStringList{ui::pesanJumlahTidakTerbaca()});
    perekam.bersihkan();
    uji::tinggalkan(w->Text4);
    EXPECT_EQ(w->Text4->text(), QStringLiteral("-50,000.00"));

    // Nothing, or a correction past the balance: said before the question, nothing stored.
    for (const auto& [teks, pesan] :
         {std::pair{QStringLiteral("0"), voucher::pesanTambahNol()},
          std::pair{QStringLiteral("-250000"), voucher::pesanSaldoMinus(QStringLiteral("C01"), 200000)}}) {
        // With a balance of 200,000, a correction of -250000 would end at -50,000. Comparing the
        // whole message list with a single entry proves that the question was not asked as well.
        w->Text4->setText(teks);
        perekam.bersihkan();
        w->Command1->click();
        EXPECT_EQ(perekam.teks(), QStringList{pesan}) << teks.toStdString();
        EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM voucher")), QStringLiteral("0"));
        EXPECT_TRUE(w->isVisible());
    }
    // An allowed correction: 200,000 - 50,000 leaves 150,000, so from here on a failure can only
    // come from the link or from the answer.
    w->Text4->setText(QStringLiteral("-50000"));
    perekam.bersihkan();

    // Without the 'bvc' link: the message, nothing stored, the window still open.
    d.jalankan(QStringLiteral("UPDATE penghubung1 SET kode = 'xbvc' WHERE kode = 'bvc'"));
    // Read before the failing click, so the same starting value shows both that the failure takes
    // no journal number and that the later save takes exactly one.
    const int glAwal = gl();
    w->Command1->click();
    // Unlike the amount checks above, the missing link shows up at the save, so the question comes
    // first and the failure message second.
    EXPECT_EQ(perekam.teks(), (QStringList{QStringLiteral("Apakah Anda akan menambahkan nilai ini kedalam Voucher "
                                                          "pelanggan ini?"),
                                           voucher::pesanGagal()}));
    EXPECT_EQ(perekam.semua().last().judul, ui::judulBawaan());
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM voucher")), QStringLiteral("0"));
    EXPECT_EQ(gl(), glAwal);
    EXPECT_TRUE(w->isVisible());

    // The link was renamed rather than deleted, so it can be put back here with the same account
    // and the window can be tried again.
    d.jalankan(QStringLiteral("UPDATE penghubung1 SET kode = 'bvc' WHERE kode = 'xbvc'"));
    perekam.bersihkan();
    // The prepared No holds for one question. The second click below has no prepared answer and
    // goes through to the save.
    perekam.jawabBerikut(false);
    w->Command1->click();  // No: nothing
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM voucher")), QStringLiteral("0"));
    w->Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Voucher berhasil di tambahkan"));
    // The customer window is not reloaded by the test; the figure 200,000 - 50,000 got there from
    // the top-up window itself.
    EXPECT_EQ(isi.txtvoucher->text(), QStringLiteral("150,000.00"));
    EXPECT_DOUBLE_EQ(uji::saldoVoucher(d.db(), QStringLiteral("C01")), 150000);
    // Four refused or failed clicks and one No came before this save, yet the counter moved by
    // one.
    EXPECT_EQ(gl(), glAwal + 1);
    EXPECT_FALSE(w->isVisible());
}

// "+" of the customer entry window opens the top-up under the user logged in there.
TEST_F(JendelaVoucher, TombolTambahMembawaLogin)
{
    daftarJendelaCashbank();
    // Opens the program's own default connection on the same file as d, since the customer window
    // here runs on database::koneksi(). A true result means failure, hence ASSERT_FALSE. The test
    // keeps reading through d.db().
    ASSERT_FALSE(database::bukaFile(d.path()));
    uji::tambahPelangganVoucher(d.db(), QStringLiteral("C01"), QStringLiteral("Toko Sinar"), 200000);
    // Has to be set before the customer window is built from the session; the "+" button is
    // expected to be enabled under it.
    sesi.kasir = true;
    {
        // The inner block ends the window's life before the default connection is closed below. A
        // connection must not be removed while objects still use it.
        Isipelanggan isi(database::koneksi(), sesi);
        isi.modeEdit(*pelanggan::baca(d.db(), QStringLiteral("C01")));
        ASSERT_TRUE(isi.Command3->isEnabled());
        isi.Command3->click();
        // The top-up window is created by the click, not by the test, so it is looked up as a
        // child of the customer window. A null here means that the click opened nothing.
        auto* w = isi.findChild<tambahvoucher*>();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Text3->text(), QStringLiteral("200,000.00"));
        w->Text4->setText(QStringLiteral("1000"));
        w->Command1->click();
        EXPECT_EQ(isi.txtvoucher->text(), QStringLiteral("201,000.00"));
        // The journal number carries month 03, year 26 and user 01 after "GL", so the prefix shows
        // that the login of the customer window reached the save.
        EXPECT_TRUE(nilai(QStringLiteral("SELECT nomor FROM voucher")).startsWith(QStringLiteral("GL032601")));
        uji::hapusTertunda();
    }
    database::tutup(QString::fromLatin1(QSqlDatabase::defaultConnection));
}

// A colleague's restore of the file, running at the click or begun while the question is read:
// the top-up waits for it in the box naming it, the window answering, then lands once, with the
// usual messages only.
TEST_F(JendelaVoucher, TambahMenungguPemulihanRekan)
{
    uji::tambahPelangganVoucher(d.db(), QStringLiteral("C01"), QStringLiteral("Toko Sinar"), 200000);
    Isipelanggan isi(d.db(), sesi);
    // The program's busy wait, short here.
    sql::jalankan(d.db(), QStringLiteral("PRAGMA busy_timeout = 50"));
    // The first round has the restore running before the click, the second starts it when the
    // question appears. Both use the same customer, so their amounts add up in the checks after
    // the loop.
    for (const bool saatDitanya : {false, true}) {
        SCOPED_TRACE(saatDitanya ? "restore begins at the question" : "restore runs at the click");
        // Both rounds hand over 200,000, although 201,000 is stored by the second one. The final
        // 202,000 therefore also shows that the save adds to the stored balance and not to the one
        // on screen.
        const QVariantMap dari{{"kode", "C01"}, {"nama", "Toko Sinar"}, {"voucher", 200000.0}};
        auto* w = new tambahvoucher(d.db(), sesi.userId, dari, &isi);
        w->show();
        w->Text4->setText(QStringLiteral("1000"));
        perekam.bersihkan();
        // The returned text is that of the waiting box. Passing the recorder ties the start of the
        // restore to the question; a null pointer leaves it tied to the click.
        const QString kotak =
            uji::klikSaatPemulihan(d.path(), [&] { w->Command1->click(); }, saatDitanya ? &perekam : nullptr);
        EXPECT_TRUE(kotak.startsWith(QStringLiteral("Menunggu pemulihan file database"))) << kotak.toStdString();
        EXPECT_EQ(perekam.teks(), (QStringList{QStringLiteral("Apakah Anda akan menambahkan nilai ini kedalam Voucher "
                                                              "pelanggan ini?"),
                                               QStringLiteral(" Voucher berhasil di tambahkan")}));
        EXPECT_FALSE(w->isVisible());
        uji::hapusTertunda();
    }
    // 200,000 + 1,000 + 1,000, with two movement rows: each waiting click was saved once, neither
    // lost nor repeated.
    EXPECT_DOUBLE_EQ(uji::saldoVoucher(d.db(), QStringLiteral("C01")), 202000);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM voucher")), QStringLiteral("2"));
}

// The card on screen and its printout are checked against the same two movements. The opening
// balance is not stored anywhere; it is worked back from the first row, while the closing balance
// is the remainder in the last.
TEST_F(JendelaVoucher, KartuVoucherDanCetakannya)
{
    // The first row leaves 150,000 after adding 50,000, so the period opened at 100,000. The
    // second takes away 150,000 and leaves 0.
    d.jalankan(QStringLiteral(
        "INSERT INTO voucher (nomor, tanggal, kode_pelanggan, ket, Mutasi, sisa) VALUES "
        "('GL1', '2026-03-02', 'C01', 'Topup Voucher', 50000, 150000), "
        "('GL2', '2026-03-03', 'C01', 'Reset Voucher', -150000, 0)"));
    KartuV w(d.db(), {{"kode", "C01"}, {"nama", "Toko Sinar"}, {"tanggal", QDate(2026, 3, 5)}});
    EXPECT_EQ(w.flexgrid->rowCount(), 0);  // nothing until "Tampilkan"
    w.DTPicker1->setDate(QDate(2026, 3, 1));
    w.ComButtonEx1->click();
    ASSERT_EQ(w.flexgrid->rowCount(), 2);
    EXPECT_EQ(uji::kolomGrid(w.flexgrid, 3), (QStringList{"Topup Voucher", "Reset Voucher"}));
    EXPECT_EQ(w.flexgrid->item(0, 4)->text(), QStringLiteral("50,000.00"));
    // Opening 150,000 - 50,000 = 100,000; movements 50,000 - 150,000 = -100,000; closing 0. The
    // three boxes must add up.
    EXPECT_EQ(w.Text3->text(), QStringLiteral("100,000.00"));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("-100,000.00"));
    EXPECT_EQ(w.Text5->text(), QStringLiteral("0.00"));

    // Starting on 4 March leaves out both rows. An empty result gives a message and keeps the
    // former rows and totals on screen, so the two rows and the 100,000 must still be there.
    w.DTPicker1->setDate(QDate(2026, 3, 4));
    w.ComButtonEx1->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Tidak ada kartu voucher pada pelanggan ini!")});
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("PESAN"));
    EXPECT_EQ(w.flexgrid->rowCount(), 2);
    EXPECT_EQ(w.Text3->text(), QStringLiteral("100,000.00"));

    // The print: by id; the closing 0 printed empty; "-" without rows.
    const auto dok = kartuVoucher(d.db(), QStringLiteral("C01"), QStringLiteral("Toko Sinar"), QDate(2026, 3, 1),
                                  QDate(2026, 3, 5))
                         .susun();
    // The printout shows whole amounts, where the grid shows the same figures with two decimals.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtMutasi")), (QStringList{"50,000", "-150,000"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label28")), QStringList{"100,000"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label29")), QStringList{""});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label16")), QStringList{"C01"});
    const auto kosong = kartuVoucher(d.db(), QStringLiteral("C01"), {}, QDate(2026, 3, 4), QDate(2026, 3, 5)).susun();
    EXPECT_EQ(kosong.teksDari(QStringLiteral("Label28")), QStringList{"-"});
    EXPECT_EQ(kosong.teksDari(QStringLiteral("Label29")), QStringList{"-"});
}

// Adds customers for the collective grant and keeps the window under test in w. Three are listed,
// with balances 0, 10,000 and 25,000. A test may close w and put a new window there, as TearDown
// closes whichever one w points to.
class JendelaPostingVoucher : public JendelaVoucher {
protected:
    void SetUp() override
    {
        // The base part comes first because the window is built from the session it prepares.
        JendelaVoucher::SetUp();
        uji::tambahPelangganVoucher(d.db(), QStringLiteral("C01"), QStringLiteral("Toko Sinar"), 0);
        uji::tambahPelangganVoucher(d.db(), QStringLiteral("C02"), QStringLiteral("Warung Yati"), 10000);
        uji::tambahPelangganVoucher(d.db(), QStringLiteral("007"), QStringLiteral("Toko Lama"), 25000,
                                    QStringLiteral("Budi"));
        // Status 'ta' keeps this customer off the list. Its odd balance of 9 makes any unwanted
        // grant or reset show up.
        uji::tambahPelangganVoucher(d.db(), QStringLiteral("C09"), QStringLiteral("Toko Tutup"), 9, QStringLiteral("Budi"),
                                    QStringLiteral("ta"));
        // The list and the recap go through temp_report, which users share; this row of user 02
        // must survive the work of user 01.
        d.jalankan(QStringLiteral("INSERT INTO temp_report (user_id, t1) VALUES ('02', 'milik user lain')"));
        w = new postingvoucher(d.db(), sesi.userId);
        w->show();
    }
    void TearDown() override
    {
        // Closed before the base TearDown, which clears pending deletions and must come last.
        w->close();
        JendelaVoucher::TearDown();
    }
    void tampilkan(const QString& nominal)
    {
        w->Text7->setText(nominal);
        w->Command6->click();
    }
    postingvoucher* w = nullptr;
};

// Follows the required order of buttons: "Tampilkan" builds the list, the recap freezes it and
// enables posting, and posting disables both. Totals, export and stored balances are checked at
// the stage where each becomes final.
TEST_F(JendelaPostingVoucher, DaftarRekapDanPosting)
{
    EXPECT_EQ(w->Label8->text(), QStringLiteral("05-Mar-2026"));
    EXPECT_EQ(w->Text5->text(), uji::kBvc);
    EXPECT_EQ(w->txtkode->text(), uji::kVch);
    EXPECT_FALSE(w->Combo2->isEnabled());
    EXPECT_FALSE(w->Command3->isEnabled());
    const QString nomorAwal = w->txtnomor->text();

    tampilkan(QStringLiteral("50,000.00"));
    // Three rows ticked: 0 + 10,000 + 25,000 = 35,000 held, 3 x 50,000 = 150,000 granted, 185,000
    // afterwards.
    EXPECT_EQ(w->Text3->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("35,000.00"));
    EXPECT_EQ(w->Text8->text(), QStringLiteral("150,000.00"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("185,000.00"));
    w->ListView1->setCentang(0, false);
    EXPECT_EQ(w->Text3->text(), QStringLiteral("2"));
    w->Check1->click();  // clears: every row unticked
    // The second click ticks all rows, including the one unticked by hand above, so the count
    // returns to 3 and not to 2.
    w->Check1->click();
    EXPECT_EQ(w->Text3->text(), QStringLiteral("3"));

    // The export: ticked rows, codes as text, the totals under E to G.
    const auto l = w->eksporLembar();
    QStringList judul;
    for (int k = 1; k <= 7; ++k)
        judul << l.nilai(1, k).toString();
    EXPECT_EQ(judul, (QStringList{"No", "Kode", "Nama", "Salesman", "Saldo Voucher", "Tambah Voucher",
                                  "Saldo Setelah Posting"}));
    // Row 1 holds the headings and 007 sorts first, so it is in row 2. Comparing with a string
    // variant makes sure that the leading zeros are not lost to a number.
    EXPECT_EQ(l.nilai(2, 2), QVariant(QStringLiteral("007")));
    // Amounts are numbers the sheet can add, with the number format.
    EXPECT_EQ(l.nilai(2, 5), QVariant(25000.0));
    EXPECT_EQ(l.sel(2, 5).formatAngka, QStringLiteral("#,##0.00"));
    // The totals follow one heading row and three customers, hence row 5.
    EXPECT_EQ(l.nilai(5, 5), QVariant(35000.0));
    EXPECT_EQ(l.nilai(5, 7), QVariant(185000.0));
    EXPECT_EQ(l.sel(5, 7).formatAngka, QStringLiteral("#,##0.00"));

    // The recap locks the list, the reset and the nominal, so that what is posted afterwards
    // cannot differ from what was printed.
    w->Command2->click();
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_FALSE(w->ListView1->isEnabled());
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_TRUE(w->Text7->isReadOnly());
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'")), QStringLiteral("1"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'")), QStringLiteral("3"));
    const auto rekap = rekapPostVoucher({{"C01", "Toko Sinar", "Andi", 0, 50000, 50000}}, "05-Mar-2026", "50,000.00")
                           .susun();
    EXPECT_EQ(rekap.teksDari(QStringLiteral("Function3")), QStringList{"50,000.00"});
    EXPECT_EQ(rekap.teksDari(QStringLiteral("Label14")), QStringList{"50,000.00"});

    // Taken just before the posting, as the grant is expected to lower this account by the full 3
    // x 50,000.
    const uji::Total rl = uji::total(d.db(), uji::kLaba);
    perekam.bersihkan();
    w->Command3->click();
    EXPECT_EQ(perekam.teks(), (QStringList{QStringLiteral(" Apakah yakin ingin melakukan posting penambahan voucher ? "),
                                           QStringLiteral(" Posting Voucher Selesai...")}));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, voucher FROM pelanggan WHERE status2 = 'a' ORDER BY kode")),
              (QStringList{"007|75000", "C01|50000", "C02|60000"}));
    // The number shown when the window opened is the one stored, and the three customers share it.
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM voucher WHERE nomor = '") + nomorAwal +
                    QStringLiteral("' AND ket = 'Posting Voucher' AND Mutasi = 50000")),
              QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(uji::total(d.db(), uji::kLaba).saldo1, rl.saldo1 - 150000);
    // A fresh number is shown for the next grant, and with both buttons off the same list cannot
    // be posted again by another click.
    EXPECT_NE(w->txtnomor->text(), nomorAwal);
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Command2->isEnabled());
    uji::harapHitungUlangTetap(d.db());
}

// A nominal changed after the list was built: the recap is refused until "Tampilkan" builds the
// list again, and the grant is then the nominal the recap printed.
TEST_F(JendelaPostingVoucher, NominalDiubahSetelahTampilkan)
{
    namespace lp = platform::laporan;
    const QString nomorAwal = w->txtnomor->text();
    tampilkan(QStringLiteral("50,000.00"));
    // Only the box changes; the rows behind it were still built with 50,000.
    w->Text7->setText(QStringLiteral("60,000.00"));
    perekam.bersihkan();
    w->Command2->click();
    EXPECT_EQ(perekam.teks(), QStringList{pesanNominalBerubah()});
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Text7->isReadOnly());
    EXPECT_TRUE(w->Command6->isEnabled());
    // A click on a disabled Qt button does nothing, so neither a journal nor a movement may
    // appear.
    w->Command3->click();
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM hjurnal")), QStringLiteral("0"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM voucher")), QStringLiteral("0"));

    w->Command6->click();
    // The list is rebuilt with the new nominal: 3 x 60,000 = 180,000.
    EXPECT_EQ(w->Text8->text(), QStringLiteral("180,000.00"));
    perekam.bersihkan();
    w->Command2->click();
    EXPECT_TRUE(perekam.teks().isEmpty());
    // Finds the preview that the recap button opened, so the printed nominal and total can be
    // compared with what is posted next.
    const lp::Pratinjau* p = lp::pratinjauTerbuka(QStringLiteral("PostVoucher"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("Label14")), QStringList{"60,000.00"});
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("Function2")), QStringList{"180,000.00"});
    w->Command3->click();
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, voucher FROM pelanggan WHERE status2 = 'a' ORDER BY kode")),
              (QStringList{"007|85000", "C01|60000", "C02|70000"}));
    // The refused recap did not use up the number shown at the start; the three rows still carry
    // it.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT COUNT(*) FROM voucher WHERE nomor = ? AND Mutasi = 60000"),
                         {nomorAwal}),
              QStringList{"3"});
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT jumlah FROM hjurnal")), QStringList{"180000"});
}

// Three windows in turn: a nominal of 0 that passes the recap but is refused at posting, a reset
// of two ticked customers, and a reset without its account link.
TEST_F(JendelaPostingVoucher, NominalNolDanReset)
{
    tampilkan(QStringLiteral("0"));
    w->Command2->click();
    perekam.bersihkan();
    w->Command3->click();
    // The single message shows that the zero nominal is caught before the posting question is
    // asked.
    EXPECT_EQ(perekam.teks(),
              QStringList{QStringLiteral("Nominal Penambahan Voucher tidak boleh Rp 0,- ! , ulangi proses dari awal ")});
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM hjurnal")), QStringLiteral("0"));
    w->close();

    // Reset of the salesman Budi's customer and of C02 with C01 unticked.
    w = new postingvoucher(d.db(), sesi.userId);
    tampilkan(QStringLiteral("0"));
    // Rows are ordered by code as 007, C01, C02, so index 1 is C01.
    w->ListView1->setCentang(1, false);  // C01
    perekam.bersihkan();
    w->Command4->click();
    EXPECT_EQ(perekam.teks(), (QStringList{QStringLiteral("Apakah Anda yakin akan me reset saldo voucher : 2 data ?"),
                                           QStringLiteral(" Reset Saldo Selesai.... ")}));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, voucher FROM pelanggan ORDER BY kode")),
              (QStringList{"007|0", "C01|0", "C02|0", "C09|9"}));
    // C01 already stood at 0, so its balance alone would not tell whether the unticking was
    // obeyed. The absence of a movement row for it does.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode_pelanggan, Mutasi FROM voucher ORDER BY id")),
              (QStringList{"007|-25000", "C02|-10000"}));
    // One journal for the whole reset, with 25,000 + 10,000 as its amount.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT keterangan, jumlah FROM hjurnal")),
              QStringList{"Reset Saldo Voucher|35000"});
    EXPECT_EQ(w->Text9->text(), QStringLiteral("0.00"));  // the list rebuilt

    // No 'vch' link: the boxes stay empty and the reset refuses.
    d.jalankan(QStringLiteral("DELETE FROM penghubung1 WHERE kode = 'vch'"));
    w->close();
    // A new window is opened after the link is deleted, so that its account boxes are filled from
    // the changed links.
    w = new postingvoucher(d.db(), sesi.userId);
    EXPECT_TRUE(w->txtkode->text().isEmpty());
    tampilkan(QStringLiteral("0"));
    perekam.bersihkan();
    w->Command4->click();
    EXPECT_EQ(perekam.terakhir(), voucher::pesanGagal());
    // The one journal is that of the earlier reset; the refused one added none.
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM hjurnal")), QStringLiteral("1"));
}

}  // namespace
