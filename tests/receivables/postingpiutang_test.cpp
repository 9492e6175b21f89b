// The batch settlement window offscreen: the ticked list and its totals, the recap that
// freezes it and enables posting, the posting and its messages, the search, the recap's page
// model and the export sheet; then its instalment variant.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/jam.h"
#include "core/sql.h"
#include "platform/report/pratinjau.h"
#include "receivables/windows/postingpiutang.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "ui/daftar_centang.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

// Passed to the window and to the direct recap call in RekapDanEkspor, so both work on the same
// scratch rows.
const QString kUser = QStringLiteral("01");

// Fixture of the settlement window: a real window on its own database, driven through its widgets,
// with the messages it raises collected in rekam.
class JendelaPosting : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        // The rows are chosen for the tests below: "007" must keep its zeros in the export, "gula"
        // and "GULA" try the search and the sorting, and none of the three has a salesman or a due
        // date.
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, nama_sales) VALUES "
            "('C01', 'Toko Sinar', '01.121', 'Piutang Dagang', 'Budi');"
            "INSERT INTO perusahaan (kode, nama, ketua, lt) VALUES ('P', 'PT Contoh', 'Ani', 'Disiapkan,');"
            "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, no_ref, debet, kredit, "
            "sisa, status) VALUES "
            "('007', '2026-03-01', 'C01', 'Toko Sinar', 'Jual gula', 'ST1', 100, 0, 100, 'b'),"
            "('RN2', '2026-03-02', 'C01', 'Toko Sinar', 'Jual kopi', 'ST2', 250, 0, 250, 'b'),"
            "('RN3', '2026-03-03', 'C01', 'Toko Sinar', 'Jual GULA pasir', 'ST3', 650, 0, 650, 'b')"));
        // Created after the clock and the rows are set, because the window already shows the next
        // receipt number when it opens.
        w = new postingpiutang(d.db(), kUser);
    }
    void TearDown() override
    {
        // The window works on the connection of d, so it must be gone before the fixture's members
        // are destroyed, which happens after TearDown.
        delete w;
        jam::setel({});
    }

    uji::DatabaseUji d;
    postingpiutang* w = nullptr;
    ui::PerekamPesan rekam;
};

TEST_F(JendelaPosting, CentangRekapPostingDanKeadaanTombol)
{
    EXPECT_EQ(w->txtnomor->text(), QStringLiteral("RY0326010001"));
    EXPECT_FALSE(w->Command3->isEnabled());
    // With nothing listed there is nothing to freeze: the recap button only gives a message, and
    // posting stays disabled.
    w->Command2->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral(" Tidak ada data...."));

    w->Command6->click();
    ASSERT_EQ(w->ListView1->jumlahBaris(), 3);
    // The total of the ticked balances: 100 + 250 + 650 = 1000.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1,000.00"));
    // Rows count from 0, so this unticks RN2: the total drops by 250 to 750 and two rows stay
    // ticked.
    w->ListView1->setCentang(1, false);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("750.00"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("2"));
    w->Check1->click();  // untick all, then tick all again but RN2
    EXPECT_EQ(w->Text3->text(), QStringLiteral("0"));
    w->Check1->click();
    w->ListView1->setCentang(1, false);
    EXPECT_EQ(w->Text3->text(), QStringLiteral("2"));

    // From here the recap is fixed. List, filter frame and tick-all box are disabled so that what
    // is posted cannot drift from what was printed.
    w->Command2->click();
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_FALSE(w->ListView1->isEnabled());
    EXPECT_FALSE(w->Frame1->isEnabled());
    EXPECT_FALSE(w->Check1->isEnabled());
    ASSERT_EQ(w->rekap().size(), 2);
    EXPECT_NE(platform::laporan::pratinjauTerbuka(QStringLiteral("PostingLunas")), nullptr);

    // Clears the earlier messages so that the size check counts only what this click raises.
    rekam.bersihkan();
    // No cash account has been chosen, so posting stops with a message; the recap stays valid and
    // the next click can still post it.
    w->Command3->click();
    ASSERT_EQ(rekam.semua().size(), 1);
    EXPECT_EQ(rekam.semua()[0].teks, QStringLiteral("Masih ada data yang belum diisi!"));
    EXPECT_EQ(rekam.semua()[0].judul, QStringLiteral("Pesan"));

    w->txtkode->setText(QStringLiteral("01.111"));
    w->txtnama->setText(QStringLiteral("Kas"));
    rekam.bersihkan();
    w->Command3->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Posting Selesai !"));
    // Only the two ticked receivables are settled; RN2 keeps status 'b'.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nomor || status FROM piutang ORDER BY nomor")),
              (QStringList{"007l", "RN2b", "RN3l"}));
    // Both buttons go off after a posting, so the same recap cannot be sent again from this
    // window.
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_FALSE(w->Command3->isEnabled());
    // The posting used numbers 0001 and 0002 for its two receipts, so the window offers 0003.
    EXPECT_EQ(w->txtnomor->text(), QStringLiteral("RY0326010003"));
}

// The title click refreshes the salesmen once per opening; a second click only rebuilds the list.
TEST_F(JendelaPosting, SegarkanSalesSekaliPerPembukaan)
{
    // The rows start without a salesman; the first click fills all of them from their customer and
    // also builds the list.
    QTest::mouseClick(w->Label1, Qt::LeftButton);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT DISTINCT sales FROM piutang")), QStringList{"Budi"});
    EXPECT_EQ(w->ListView1->jumlahBaris(), 3);
    // Sets a trap for the second click: another refresh would write "Cici" to all four rows,
    // including the new RN4, which has no salesman.
    d.jalankan(QStringLiteral("UPDATE pelanggan SET nama_sales = 'Cici';"
                              "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, keterangan, debet, sisa, status) "
                              "VALUES ('RN4', '2026-03-04', 'C01', 'Baru', 5, 5, 'b')"));
    QTest::mouseClick(w->Label1, Qt::LeftButton);
    // IFNULL makes the empty salesman of RN4 visible as '-'. The old rows still say Budi, so no
    // refresh took place, yet RN4 shows up in the rebuilt list.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT DISTINCT IFNULL(sales, '-') FROM piutang ORDER BY 1")),
              (QStringList{"-", "Budi"}));
    EXPECT_EQ(w->ListView1->jumlahBaris(), 4);
}

TEST_F(JendelaPosting, CariLanjutSampaiHabisLaluDariAtas)
{
    w->Command6->click();
    // Matches row 0, "Jual gula", and row 2, "Jual GULA pasir", so the search must ignore case.
    w->Text5->setText(QStringLiteral("gula"));
    const auto enter = [this] { QTest::keyClick(w->Text5, Qt::Key_Return); };
    // Gives the selected row, or -1 when none or several are selected, so a search that adds to
    // the selection fails as well.
    const auto terpilih = [this] {
        const auto rows = w->ListView1->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows[0].row() : -1;
    };
    enter();
    EXPECT_EQ(terpilih(), 0);
    enter();
    EXPECT_EQ(terpilih(), 2);
    EXPECT_TRUE(rekam.semua().isEmpty());
    // No match is left below row 2. The search says so instead of wrapping silently, and the next
    // Enter starts again from the top.
    enter();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data tidak ditemukan"));
    enter();
    EXPECT_EQ(terpilih(), 0);
}

TEST_F(JendelaPosting, UrutkanKolomDanBalikKlikKedua)
{
    w->Command6->click();
    w->ListView1->urutkan(4);
    // Ascending order here is case-sensitive: "G" sorts before "g". Ignoring case would put "Jual
    // gula" first.
    EXPECT_EQ(w->ListView1->teks(0, 4), QStringLiteral("Jual GULA pasir"));
    // The second call on the same column reverses the order, which brings "Jual kopi" to the top.
    w->ListView1->urutkan(4);
    EXPECT_EQ(w->ListView1->teks(0, 4), QStringLiteral("Jual kopi"));
}

TEST_F(JendelaPosting, RekapDanEkspor)
{
    w->Command6->click();
    w->ListView1->setCentang(1, false);

    // The recap's page model: the ticked rows, the total, the date, the filter and the signatures.
    QStringList ya{"007", "RN3"};
    // Called directly and not through the button, so the window is not frozen and the export below
    // still works from the live ticks.
    const auto rekap = posting_lunas::tandai_posting(d.db(), kUser, ya, {"RN2"});
    // susun builds the pages as data, so the printed texts can be read by field name without a
    // printer or a preview.
    const auto dok = rekapPostingLunas(d.db(), rekap, QStringLiteral("05-Mar-2026"), QStringLiteral("Semua")).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSisa")), (QStringList{"100.00", "650.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList{"750.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label9")), QStringList{"05-Mar-2026"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label14")), QStringList{"Semua"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblKetua")), QStringList{"Ani"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lbllt")), QStringList{"Disiapkan,"});

    // Rows and columns of the sheet count from 1: row 1 holds the headings, rows 2 and 3 the
    // ticked receivables 007 and RN3, and row 4 the totals. The unticked RN2 is left out.
    const auto l = w->eksporLembar();
    QStringList judul;
    for (int k = 1; k <= 15; ++k)
        judul << l.nilai(1, k).toString();
    EXPECT_EQ(judul, (QStringList{"NO", "TANGGAL", "NO REFF", "NO ANG", "NAMA", "KETERANGAN", "TOTAL PIUTANG",
                                  "TERBAYAR", "SISA PIUTANG", "POTONGAN", "JANGKA WAKTU", "ANGS KE", "JATUH TEMPO",
                                  "NOMOR", "BAGIAN"}));
    EXPECT_TRUE(l.sel(1, 1).tebal);
    EXPECT_EQ(l.nilai(2, 14), QVariant(QStringLiteral("007")));  // text, leading zeros kept
    // Dates are dates in the sheet; a receivable without a due date leaves its cell empty.
    EXPECT_EQ(l.nilai(2, 2), QVariant(QDate(2026, 3, 1)));
    EXPECT_EQ(l.nilai(3, 2), QVariant(QDate(2026, 3, 3)));
    EXPECT_EQ(l.nilai(2, 13).toString(), QString());
    // Amounts are numbers the sheet can add, with the number format.
    for (int k = 7; k <= 10; ++k) {
        // Checks the stored type and not only the text, because an amount written as text would
        // look right but could not be summed in the sheet.
        EXPECT_EQ(l.nilai(2, k).typeId(), QMetaType::Double) << k;
        EXPECT_EQ(l.sel(2, k).formatAngka, QStringLiteral("#,##0.00")) << k;
    }
    EXPECT_EQ(l.nilai(2, 9), QVariant(100.0));
    // The running number is numeric too, unlike the receivable's number in column 14.
    EXPECT_EQ(l.nilai(2, 1), QVariant(1.0));
    EXPECT_EQ(l.nilai(3, 14), QVariant(QStringLiteral("RN3")));
    // The open balances of the two exported rows: 100 + 650 = 750.
    EXPECT_EQ(l.nilai(4, 5), QVariant(750.0));
    EXPECT_EQ(l.nilai(4, 6), QVariant(0.0));
    EXPECT_EQ(l.sel(4, 5).formatAngka, QStringLiteral("#,##0.00"));
    EXPECT_EQ(l.lebarKolom(5), 35);
    EXPECT_TRUE(l.sel(2, 14).rumus.isEmpty());
}

}  // namespace

namespace {

// The instalment variant of the same window: the filter ticks, the plan editor, its recap and
// its posting.
class JendelaAngsuran : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        // The plans give instalments of 1200 / 12 = 100 for RN1 and 1000 / 4 = 250 for RN2. RN3
        // has no plan and so an instalment of 0. The two salesmen and three dates let the filters
        // tell the rows apart.
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, nama_sales) VALUES "
            "('C01', 'Toko Sinar', '01.121', 'Piutang Dagang', 'Budi'), ('C02', 'Toko Bulan', '01.121', "
            "'Piutang Dagang', 'Ani');"
            "INSERT INTO perusahaan (kode, nama, alamat, telepon, fax, ketua, lt) VALUES "
            "('P', 'PT Contoh', 'Jl. Mawar 1', '021-555', 'Badan Hukum', 'Ani', 'Disiapkan,');"
            "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, debet, kredit, sisa, "
            "angs, angs_ke, status, sales) VALUES "
            "('RN1', '2026-03-01', 'C01', 'Toko Sinar', 'Cicilan kulkas', 1200, 0, 1200, 12, 0, 'b', 'Budi'),"
            "('RN2', '2026-03-02', 'C02', 'Toko Bulan', 'Cicilan TV', 1000, 0, 1000, 4, 0, 'b', 'Ani'),"
            "('RN3', '2026-03-04', 'C02', 'Toko Bulan', 'Faktur biasa', 500, 0, 500, 0, 0, 'b', 'Ani')"));
        w = new postingAngsPiutang(d.db(), kUser);
        // Shown so that the list is laid out and its rows have positions klikGanda can click on.
        w->show();
    }
    void TearDown() override
    {
        delete w;
        jam::setel({});
    }

    // Double-clicks a row as a user would, through the viewport. The single click comes first so
    // that the same cell has already been pressed. On an empty list the index is invalid and the
    // click hits no row.
    void klikGanda(int baris)
    {
        const QPoint titik = w->ListView1->visualRect(w->ListView1->model()->index(baris, 3)).center();
        QTest::mouseClick(w->ListView1->viewport(), Qt::LeftButton, {}, titik);
        QTest::mouseDClick(w->ListView1->viewport(), Qt::LeftButton, {}, titik);
    }

    uji::DatabaseUji d;
    // Held as the base type: the variant is built by its own class, but its widgets are members of
    // postingpiutang.
    postingpiutang* w = nullptr;
    ui::PerekamPesan rekam;
};

TEST_F(JendelaAngsuran, CentangSaringan)
{
    EXPECT_EQ(w->objectName(), QStringLiteral("postingAngsPiutang"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Posting Angsuran Piutang"));
    EXPECT_TRUE(w->chkSemua->isChecked());
    // These widgets of the settlement window do not exist in this variant and stay null, so shared
    // code has to check before using them.
    EXPECT_EQ(w->Option1, nullptr);
    EXPECT_EQ(w->Command2, nullptr);
    EXPECT_FALSE(w->Combo1->isEnabled());
    EXPECT_FALSE(w->Combo2->isEnabled());
    EXPECT_FALSE(w->DTPicker2->isEnabled());
    // The recap button is available from the start, while posting waits for a recap.
    EXPECT_TRUE(w->cmdCetakRekapAngs->isEnabled());
    EXPECT_FALSE(w->cmdPostingAngs->isEnabled());

    // "Salesman" clears "Semua"; "Semua" ticked again leaves "Salesman" ticked but its box off.
    w->chkSales->click();
    EXPECT_FALSE(w->chkSemua->isChecked());
    EXPECT_TRUE(w->Combo2->isEnabled());
    w->chkSemua->click();
    EXPECT_FALSE(w->Combo2->isEnabled());
    // "Pelanggan" clears both and keeps its own box enabled, with the customer's name.
    w->chkPelanggan->click();
    EXPECT_FALSE(w->chkSemua->isChecked());
    EXPECT_FALSE(w->chkSales->isChecked());
    EXPECT_TRUE(w->Combo1->isEnabled());
    EXPECT_FALSE(w->Combo2->isEnabled());
    EXPECT_FALSE(w->Label2->isHidden());
    // C01 is the customer whose name the label shows right after the tick, before anything is
    // chosen in the box.
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Toko Sinar"));

    // Salesman and the date range together; a combination not offered lists nothing.
    w->chkPelanggan->click();
    // Unticking the customer just before leaves all the ticks clear, so only salesman and date
    // range apply from here.
    w->chkSales->click();
    w->chkTgl->click();
    w->Combo2->setCurrentText(QStringLiteral("Ani"));
    w->DTPicker2->setDate(QDate(2026, 3, 1));
    // The range ends on 3 March, which drops Ani's RN3 of 4 March; RN1 is in range but belongs to
    // Budi. That leaves RN2.
    w->DTPicker3->setDate(QDate(2026, 3, 3));
    w->Command6->click();
    ASSERT_EQ(w->ListView1->jumlahBaris(), 1);
    EXPECT_EQ(w->ListView1->teks(0, 9), QStringLiteral("RN2"));
    // The filter text names only the salesman, even though the date range is ticked too.
    EXPECT_EQ(w->teksSaringan(), QStringLiteral("Ani"));
    w->chkPelanggan->click();
    w->Command6->click();
    // The customer tick makes a combination that is not offered. The list is emptied and does not
    // keep the previous row, so the recap button finds no data.
    EXPECT_EQ(w->ListView1->jumlahBaris(), 0);
    w->cmdCetakRekapAngs->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral(" Tidak ada data...."));
}

TEST_F(JendelaAngsuran, UbahJangkaWaktu)
{
    // Nothing has been listed yet, so the double click gives a message and the plan editor stays
    // closed.
    klikGanda(0);
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data belum ada"));
    EXPECT_TRUE(w->Frame7->isHidden());

    w->Command6->click();
    ASSERT_EQ(w->ListView1->jumlahBaris(), 3);
    EXPECT_EQ(w->ListView1->teks(0, 11), QStringLiteral("100.00"));
    EXPECT_EQ(w->ListView1->teks(2, 11), QStringLiteral("0.00"));  // no plan
    // The sum of the ticked instalments: 100 + 250 + 0 = 350.
    EXPECT_EQ(w->txtPotPiut->text(), QStringLiteral("350.00"));
    klikGanda(0);
    ASSERT_FALSE(w->Frame7->isHidden());
    EXPECT_EQ(w->lblNoJK->text(), QStringLiteral("RN1"));
    EXPECT_EQ(w->txtJk->text(), QStringLiteral("12"));
    EXPECT_EQ(w->txtAngske->text(), QStringLiteral("0"));

    struct Kasus {
        QString jk, ke, pesan;
    };
    // An empty field counts as 0 and gets the message for zero, while a fraction or a letter is
    // reported as wrong data. Both fields are covered.
    for (const Kasus& k : {Kasus{"", "1", "Tidak boleh diisi 0 !!!"}, Kasus{"6", "0", "Tidak boleh diisi 0 !!!"},
                           Kasus{"2.5", "1", "Data Salah"}, Kasus{"6", "x", "Data Salah"}}) {
        rekam.bersihkan();
        w->txtJk->setText(k.jk);
        w->txtAngske->setText(k.ke);
        w->ComUpdate->click();
        ASSERT_EQ(rekam.semua().size(), 1) << k.jk.toStdString();
        EXPECT_EQ(rekam.semua()[0].teks, k.pesan);
        // The editor stays open after a refusal so that the entry can be corrected.
        EXPECT_FALSE(w->Frame7->isHidden());
    }
    EXPECT_EQ(rekam.semua()[0].judul, ui::judulBawaan());
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT angs, angs_ke, nilai_pot FROM piutang WHERE nomor = 'RN1'")),
              QStringList{"12|0|100"});

    rekam.bersihkan();
    // A valid change is silent: the instalment becomes 1200 / 6 = 200, the editor closes, and the
    // listed row is updated without listing again.
    w->txtJk->setText(QStringLiteral("6"));
    w->txtAngske->setText(QStringLiteral("1"));
    w->ComUpdate->click();
    EXPECT_TRUE(rekam.semua().isEmpty());
    EXPECT_TRUE(w->Frame7->isHidden());
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT angs, angs_ke, nilai_pot FROM piutang WHERE nomor = 'RN1'")),
              QStringList{"6|1|200"});
    EXPECT_EQ(w->ListView1->teks(0, 11), QStringLiteral("200.00"));
    EXPECT_EQ(w->ListView1->teks(0, 12), QStringLiteral("6"));
    EXPECT_EQ(w->ListView1->teks(0, 13), QStringLiteral("1"));
    // Adding up the rows now would give 200 + 250 = 450.
    EXPECT_EQ(w->txtPotPiut->text(), QStringLiteral("350.00"));  // until the ticks change

    // Settled by another user since the list was read: the refusal names it, nothing changes.
    d.jalankan(QStringLiteral("UPDATE piutang SET kredit = debet, sisa = 0, status = 'l' WHERE nomor = 'RN1'"));
    // The list still shows RN1 as open, so the editor opens on a stale row and only the save can
    // notice the settlement.
    klikGanda(0);
    rekam.bersihkan();
    // Only the term is typed. The instalment number was filled in by the double click with the
    // saved 1, so the entry passes the check for zero.
    w->txtJk->setText(QStringLiteral("4"));
    w->ComUpdate->click();
    ASSERT_EQ(rekam.semua().size(), 1);
    EXPECT_TRUE(rekam.semua()[0].teks.startsWith(QStringLiteral("Piutang RN1 sudah tidak terbuka lagi")))
        << rekam.semua()[0].teks.toStdString();
    EXPECT_FALSE(w->Frame7->isHidden());
    // The plan saved earlier remains; the refused term of 4 is not stored.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT angs, angs_ke FROM piutang WHERE nomor = 'RN1'")),
              QStringList{"6|1"});
}

TEST_F(JendelaAngsuran, RekapDanPostingYangDicentangSaja)
{
    w->Command6->click();
    ASSERT_EQ(w->ListView1->jumlahBaris(), 3);
    w->ListView1->setCentang(1, false);  // RN2
    w->txtkode->setText(QStringLiteral("01.111"));
    w->txtnama->setText(QStringLiteral("Kas"));
    w->cmdCetakRekapAngs->click();
    // RN3 has no plan but is ticked, so it belongs to the recap; it is left out only when posting.
    ASSERT_EQ(w->rekap().size(), 2);
    EXPECT_TRUE(w->cmdPostingAngs->isEnabled());
    EXPECT_FALSE(w->ListView1->isEnabled());
    EXPECT_FALSE(w->Frame1->isEnabled());
    EXPECT_NE(platform::laporan::pratinjauTerbuka(QStringLiteral("PostingAngsuran")), nullptr);

    // The page model: company lines, filter, rows with "angs/angs_ke", sums and signatures.
    const auto laporan =
        rekapPostingAngsuran(d.db(), w->rekap(), QStringLiteral("05-Mar-2026"), w->teksSaringan());
    EXPECT_TRUE(laporan.tataLetak().lanskap);
    const auto dok = laporan.susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblNamaUsaha")), QStringList{"PT Contoh"});
    // This label is filled from the fax column of the company record, where the fixture stores
    // "Badan Hukum".
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblBH")), QStringList{"Badan Hukum"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblNoTelp")), QStringList{"021-555"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblAlamatUsaha")), QStringList{"Jl. Mawar 1"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label14")), QStringList{"Semua"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtPotongan")), (QStringList{"100.00", "0.00"}));
    // Term and instalments paid as they stood before the posting; a receivable without a plan
    // prints 0/0.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtAngsKe")), (QStringList{"12/0", "0/0"}));
    // The balances of the two ticked rows, 1200 + 500 = 1700. Function3 adds their instalments,
    // 100 + 0.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList{"1,700.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function3")), QStringList{"100.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblKetua")), QStringList{"Ani"});

    rekam.bersihkan();
    w->cmdPostingAngs->click();
    // Unlike the settlement window, this variant asks for confirmation first, so a complete run
    // leaves two messages, in this order.
    EXPECT_EQ(rekam.teks(),
              (QStringList{" Apakah yakin ingin melakukan Angsuran Piutang ini ? ", "Posting Selesai !"}));
    // Only RN1 moves, by 100 to 1100. RN2 was unticked, and RN3 was in the recap without an
    // instalment to post.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT nomor, sisa, angs_ke, status FROM piutang ORDER BY nomor")),
              (QStringList{"RN1|1100|1|b", "RN2|1000|0|b", "RN3|500|0|b"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT keterangan FROM hjurnal")),
              QStringList{"Posting Angsuran Piutang"});
    // Both buttons are off after the posting, so a second instalment cannot follow by clicking
    // again.
    EXPECT_FALSE(w->cmdCetakRekapAngs->isEnabled());
    EXPECT_FALSE(w->cmdPostingAngs->isEnabled());
    uji::harapHitungUlangTetap(d.db());
}

}  // namespace
