// The statement period windows: their lists and defaults, the a17 frames through the report list,
// the statement buttons refusing a bad period, and the statements shown from the buttons and from
// the report list's immediate prints.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/database.h"
#include "core/jam.h"
#include "shell/windows/MDIForm1.h"
#include "platform/report/pratinjau.h"
#include "reports/windows/FLaporan9.h"
#include "reports/windows/Flaporan.h"
#include "reports/windows/Flaporan4.h"
#include "reports/windows/Laporan.h"
#include "reports/windows/daftar.h"
#include "reports/windows/pengirim.h"
#include "tests/reports/jendela_uji.h"
#include "tests/reports/neraca_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/fokus_uji.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

// Collects the entries exactly as stored. The leading space of the months and years is kept, and
// the tests check for it.
QStringList isi(const QComboBox* c)
{
    QStringList hasil;
    for (int i = 0; i < c->count(); ++i)
        hasil << c->itemText(i);
    return hasil;
}

using uji_laporan::bukaDaftarLaporan;

// The clock stands in December 2024, which decides the preselected month and year and the ends of
// the year lists. The global connection is not opened here, so the tests that build the main
// window do that themselves.
class JendelaPeriode : public ::testing::Test {
protected:
    void SetUp() override { jam::setel(QDateTime(QDate(2024, 12, 10), QTime(9, 0))); }
    void TearDown() override { jam::setel({}); }
    uji::DatabaseUji d;
};

}  // namespace

TEST_F(JendelaPeriode, DaftarBulanTahunDanTeksAwal)
{
    Flaporan f(d.db());
    EXPECT_EQ(f.windowTitle(), "Laporan");
    EXPECT_EQ(f.Combo1->currentText(), " 12");
    // The year is shown without the leading space its list entry has (" 2024"), so text and entry
    // must not be compared without trimming.
    EXPECT_EQ(f.Combo2->currentText(), "2024");
    EXPECT_EQ(isi(f.Combo1).first(), " 1");
    EXPECT_EQ(isi(f.Combo1).size(), 12);
    // The list runs from three years before the clock's year to one year after it: 2024 gives 2021
    // to 2025.
    EXPECT_EQ(isi(f.Combo2), (QStringList{" 2021", " 2022", " 2023", " 2024", " 2025"}));
    // Apart from Command2, the buttons all lie on the same spot with the same caption and start
    // hidden. Whoever opens the window must show just the one that belongs to the chosen report,
    // or they cover each other.
    for (QPushButton* b : f.findChildren<QPushButton*>()) {
        if (b == f.Command2)
            continue;
        EXPECT_EQ(b->text(), "OK");
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_EQ(b->geometry(), f.Command3->geometry());
    }
    // Pins the number the loop went through: eleven stacked buttons and Command2. A new button has
    // to be counted here.
    EXPECT_EQ(f.findChildren<QPushButton*>().size(), 12);

    FLaporan9 f9(d.db());
    EXPECT_EQ(f9.windowTitle(), "Pilih Periode Fiskal");
    // Both year lists of the comparative window start at the fixed year 2005 and end with the
    // clock's year, with no year after it.
    for (QComboBox* tahun : {f9.Combo2, f9.Combo4}) {
        EXPECT_EQ(isi(tahun).first(), " 2005");
        EXPECT_EQ(isi(tahun).last(), " 2024");
        EXPECT_EQ(tahun->currentText(), "2024");
    }
    EXPECT_EQ(f9.Combo3->currentText(), " 12");
    EXPECT_TRUE(f9.Command3->isHidden());
}

TEST_F(JendelaPeriode, TeksPeriodeSalahDitolakTanpaLaporan)
{
    Flaporan f(d.db());
    ui::PerekamPesan perekam;
    // Three ways to be wrong: a month out of range, a month that is no number, and a good month
    // with an unreadable year. setEditText() types them in, since the lists do not offer them.
    for (const auto& [bulan, tahun] : QList<QPair<QString, QString>>{{"13", "2024"}, {"x", "2024"}, {" 3", "abcd"}}) {
        f.Combo1->setEditText(bulan);
        f.Combo2->setEditText(tahun);
        perekam.bersihkan();
        // The handlers are called directly, because their buttons are hidden until the report list
        // shows one.
        f.Command3_Click();
        f.Command5_Click();
        f.Command4_Click();
        f.btnrlsubgrup_Click();
        f.Command1_Click();
        // Five handlers give exactly five messages, so each one refuses once and does not go on to
        // a second complaint.
        EXPECT_EQ(perekam.teks(), QStringList(5, "Bulan atau tahun tidak valid !"));
    }
    // A refused run must not leave its button disabled, or the user could not correct the period
    // and try again.
    EXPECT_TRUE(f.Command3->isEnabled());

    // The comparatives check both periods.
    FLaporan9 f9(d.db());
    // Only the month of the second period is spoilt; the first keeps its defaults. The message
    // therefore proves that the second period is read too.
    f9.Combo3->setEditText(QStringLiteral("13"));
    perekam.bersihkan();
    f9.Command1_Click();
    EXPECT_EQ(perekam.teks(), QStringList{"Bulan atau tahun tidak valid !"});
    EXPECT_EQ(platform::laporan::pratinjauTerbuka(QStringLiteral("DataReport6")), nullptr);
}

TEST_F(JendelaPeriode, DaftarLaporanMenampilkanTombolDanBingkai)
{
    daftarJendelaReports();
    ASSERT_FALSE(database::bukaFile(d.path()));
    MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
    Laporan* daftar = bukaDaftarLaporan(m);
    ASSERT_TRUE(daftar);
    // Finds a subwindow by the object name of its widget, whichever one is active, and returns
    // null when there is none. The callers assert on the result before using it.
    const auto terbuka = [&](const QString& nama) -> QWidget* {
        for (QMdiSubWindow* s : m.mdiArea->subWindowList())
            if (s->widget() && s->widget()->objectName() == nama)
                return s->widget();
        return nullptr;
    };
    EXPECT_TRUE(reports_ui::bisaDikirim(QStringLiteral("a1")));
    // For a17 the period frame is hidden and the other frame is placed at x = 104. The next
    // dispatch has to undo this.
    reports_ui::kirimLaporan(*daftar, QStringLiteral("a17"));
    auto* f = qobject_cast<Flaporan*>(terbuka(QStringLiteral("Flaporan")));
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->Frame2->isVisibleTo(f));
    EXPECT_EQ(f->Frame3->x(), 104);
    EXPECT_TRUE(f->btnperubahanmodal->isVisibleTo(f));

    // The pointer from the a17 dispatch is used again on purpose: the same open window has to
    // change over, with the frame back and the a17 button hidden.
    reports_ui::kirimLaporan(*daftar, QStringLiteral("a1"));
    EXPECT_TRUE(f->Frame2->isVisibleTo(f));
    EXPECT_TRUE(f->Command3->isVisibleTo(f));
    EXPECT_FALSE(f->btnperubahanmodal->isVisibleTo(f));

    reports_ui::kirimLaporan(*daftar, QStringLiteral("a18"));
    auto* f9 = qobject_cast<FLaporan9*>(terbuka(QStringLiteral("FLaporan9")));
    ASSERT_TRUE(f9);
    EXPECT_TRUE(f9->Command1->isVisibleTo(f9));
}

// A report by keyboard alone: Tab leaves the report list for "Tampilkan", and in the period
// windows Enter goes from the month through the year to the report's shown "OK".
TEST_F(JendelaPeriode, DaftarDanPeriodeLewatKeyboard)
{
    daftarJendelaReports();
    ASSERT_FALSE(database::bukaFile(d.path()));
    MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
    Laporan* daftar = bukaDaftarLaporan(m);
    ASSERT_TRUE(daftar);
    // Follows the focus for a single step from the report grid. It must leave the grid for the
    // button instead of moving on to the next cell.
    const QList<QWidget*> tab = uji::jalurFokus(daftar->flexgrid[0], false, 1);
    ASSERT_EQ(tab.size(), 1);
    EXPECT_EQ(tab.first(), daftar->Command1) << uji::namaJalur(tab).toStdString();

    const auto terbuka = [&](const QString& nama) -> QWidget* {
        for (QMdiSubWindow* s : m.mdiArea->subWindowList())
            if (s->widget() && s->widget()->objectName() == nama)
                return s->widget();
        return nullptr;
    };
    // Both windows are opened through the dispatcher, so that the "OK" button of the report is
    // visible and can take the focus.
    reports_ui::kirimLaporan(*daftar, QStringLiteral("a1"));
    auto* f = qobject_cast<Flaporan*>(terbuka(QStringLiteral("Flaporan")));
    reports_ui::kirimLaporan(*daftar, QStringLiteral("a18"));
    auto* f9 = qobject_cast<FLaporan9*>(terbuka(QStringLiteral("FLaporan9")));
    ASSERT_TRUE(f && f9);
    // Each entry pairs the month field where the walk starts with the button where it must end.
    const struct {
        QWidget* dari;
        QWidget* ok;
    } jalan[] = {{f->Combo1, f->Command3}, {f9->Combo1, f9->Command1}};
    for (const auto& j : jalan) {
        const QList<QWidget*> jalur = uji::jalurEnter(j.dari, j.ok, 6);
        // An empty path has no last element, so the test stops here before last() is called.
        ASSERT_FALSE(jalur.isEmpty());
        EXPECT_EQ(jalur.last(), j.ok) << uji::namaJalur(jalur).toStdString();
    }
}

namespace {

// The statements' fixture with the windows: each shown report's page model, its preview closed.
class JendelaLaporanKeuangan : public uji_neraca::Neraca {
protected:
    // Shortens the shared helper for this fixture. Closing the preview matters because several
    // buttons reuse one layout name, and a later check that no preview is open would otherwise
    // find an old one.
    static platform::laporan::Dokumen tertutup(const QString& layout) { return uji_laporan::tertutup(layout); }
};

}  // namespace

TEST_F(JendelaLaporanKeuangan, TombolFlaporanDanFLaporan9)
{
    Flaporan f(d.db());
    f.Combo1->setEditText(QStringLiteral(" 3"));
    f.Combo2->setEditText(QStringLiteral("2024"));
    // The button starts hidden, so it is shown first, as the report list would do, and then
    // clicked through its real connection.
    f.Command4->show();
    f.Command4->click();
    EXPECT_EQ(tertutup(QStringLiteral("DataReport51")).teksDari("Label10"), QStringList{"30.00"});
    f.btnrlsubgrup_Click();
    EXPECT_EQ(tertutup(QStringLiteral("GrupRugiLaba")).teksDari("Label10"), QStringList{"30.00"});
    f.Command1_Click();
    const auto akumulasi = tertutup(QStringLiteral("DataReport23"));
    // The month alone was chosen, so the report ends on its last day: 31 March.
    EXPECT_EQ(akumulasi.teksDari("Label12"), QStringList{"31 Mar"});
    EXPECT_EQ(akumulasi.teksDari("Function1"), QStringList{"30.00"});

    FLaporan9 f9(d.db());
    f9.Combo1->setEditText(QStringLiteral(" 3"));
    f9.Combo2->setEditText(QStringLiteral("2024"));
    // The second period is the earlier one, February 2024.
    f9.Combo3->setEditText(QStringLiteral(" 2"));
    f9.Combo4->setEditText(QStringLiteral(" 2024"));
    f9.Command1->show();
    f9.Command1->click();
    const auto neraca = tertutup(QStringLiteral("DataReport6"));
    // The title puts the earlier period first, although it was entered second. February ends on
    // the 29th in the leap year 2024, and the space before its year comes from the typed " 2024".
    EXPECT_EQ(neraca.teksDari("Label14"), QStringList{"29-Feb- 2024 dan 31-Mar-2024"});
    // March stands at 530 and February at 500. The difference of 30 equals the March result in the
    // income statements above.
    EXPECT_EQ(neraca.teksDari("label19"), QStringList{"530.00"});
    EXPECT_EQ(neraca.teksDari("label30"), QStringList{"500.00"});
    EXPECT_TRUE(f9.Command1->isEnabled());
    // The second comparative uses the same layout name as the balance sheet, so that preview had
    // to be closed before this one is looked up.
    f9.Command5_Click();
    EXPECT_EQ(tertutup(QStringLiteral("DataReport6")).teksDari("label31"), QStringList{"30.00"});
}

TEST_F(JendelaLaporanKeuangan, CetakanLangsungDaftarLaporan)
{
    daftarJendelaReports();
    ASSERT_FALSE(database::bukaFile(d.path()));
    MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
    Laporan* daftar = bukaDaftarLaporan(m);
    ASSERT_TRUE(daftar);

    // These codes ask for no period and take it from the clock, so it is moved to March, the month
    // with the expected figures. The report shows "3" as its month.
    jam::setel(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    reports_ui::kirimLaporan(*daftar, QStringLiteral("a16"));
    const auto rugiLaba = tertutup(QStringLiteral("DataReport15"));
    EXPECT_EQ(rugiLaba.teksDari("Label10"), QStringList{"30.00"});
    EXPECT_EQ(rugiLaba.teksDari("Label12"), QStringList{"3"});
    reports_ui::kirimLaporan(*daftar, QStringLiteral("a7"));
    EXPECT_EQ(tertutup(QStringLiteral("DataReport14")).teksDari("Function1"), QStringList{"530.00"});

    // Without the profit link the trial balance stops with the message and shows nothing.
    d.jalankan(QStringLiteral("DELETE FROM penghubung WHERE kode = 'rl'"));
    // The recorder starts only now, so its list holds just the message of the trial balance.
    ui::PerekamPesan perekam;
    reports_ui::kirimLaporan(*daftar, QStringLiteral("a9"));
    EXPECT_EQ(perekam.teks(), QStringList{"Ada masalah pada setup RUGI LABA !"});
    EXPECT_EQ(platform::laporan::pratinjauTerbuka(QStringLiteral("grupNeracaP")), nullptr);
}

TEST_F(JendelaLaporanKeuangan, LajurTahunanDanAnggaranDariTombol)
{
    Flaporan f(d.db());
    f.Combo1->setEditText(QStringLiteral(" 3"));
    f.Combo2->setEditText(QStringLiteral("2024"));
    // An annual title left on the shared layout does not reach the worksheet.
    f.btnmutasitahunan->show();
    // The chosen month is March, yet the annual report runs to 31 December: only the year counts
    // here.
    f.btnmutasitahunan->click();
    const auto tahunan = tertutup(QStringLiteral("Report_NeracaLajur"));
    EXPECT_EQ(tahunan.teksDari("Label6").first(), "Mutasi Neraca Tahunan");
    EXPECT_EQ(tahunan.teksDari("Label12").first(), "31 Des");
    // Runs straight after the annual report on the same layout, so title and end date must be set
    // afresh: "31 Mar" in place of "31 Des".
    f.Command6_Click();
    const auto lajur = tertutup(QStringLiteral("Report_NeracaLajur"));
    EXPECT_EQ(lajur.teksDari("Label6").first(), "Laporan Neraca Lajur");
    EXPECT_EQ(lajur.teksDari("Label12").first(), "31 Mar");
    EXPECT_EQ(lajur.teksDari("Function25"), QStringList{"600.00"});

    // Both budget reports share one layout as well, and only the title tells them apart.
    f.btnanggaranRL_Click();
    EXPECT_EQ(tertutup(QStringLiteral("DataReport21")).teksDari("Label6").first(), "Laporan Rugi Laba Actual VS Budget");
    f.btnanggaranNeraca_Click();
    EXPECT_EQ(tertutup(QStringLiteral("DataReport21")).teksDari("Label6").first(), "Laporan Neraca Actual VS Budget");

    // The annual statements read only the year: a month left unreadable in the hidden list does
    // not stop them, a bad year does.
    f.Combo1->setEditText(QStringLiteral("x"));
    f.btnperubahanmodal_Click();
    EXPECT_EQ(tertutup(QStringLiteral("Report_NeracaLajur")).teksDari("Label6").first(), "Perubahan Modal (Ekuitas) Tahunan");
    ui::PerekamPesan perekam;
    // Three refusals are expected: the worksheet and the budget report because of the month "x",
    // then the annual report because of the two-digit year "24".
    f.Command6_Click();
    f.btnanggaranRL_Click();
    f.Combo2->setEditText(QStringLiteral("24"));
    f.btnmutasitahunan_Click();
    EXPECT_EQ(perekam.teks(), QStringList(3, "Bulan atau tahun tidak valid !"));
    EXPECT_EQ(platform::laporan::pratinjauTerbuka(QStringLiteral("Report_NeracaLajur")), nullptr);

    // A fresh window for today's year: today's month in the hidden list, the running totals.
    Flaporan baru(d.db());
    baru.btnmutasitahunan_Click();
    // The year is 2024 as in the first window, but the month is now May, the clock's own. The
    // heading therefore shows today, "15/Mei-", where March gave "31 Des".
    EXPECT_EQ(tertutup(QStringLiteral("Report_NeracaLajur")).teksDari("Label12").first(), "15/Mei-");

    // Without the profit link the worksheet stops with the message and shows nothing.
    d.jalankan(QStringLiteral("DELETE FROM penghubung WHERE kode = 'rl'"));
    perekam.bersihkan();
    // A valid period is put back first. With "x" and "24" still in the fields the period message
    // would come and the missing link would never be reached.
    f.Combo2->setEditText(QStringLiteral("2024"));
    f.Combo1->setEditText(QStringLiteral(" 3"));
    f.Command6_Click();
    EXPECT_EQ(perekam.teks(), QStringList{"Ada masalah pada setup RUGI LABA !"});
    EXPECT_EQ(platform::laporan::pratinjauTerbuka(QStringLiteral("Report_NeracaLajur")), nullptr);
}

TEST_F(JendelaLaporanKeuangan, NeracaHarianDanJendelaTanggal)
{
    // The registry of reports lives as long as the program: registered here, whatever ran before.
    daftarJendelaReports();
    Flaporan4 f(d.db());
    EXPECT_EQ(f.windowTitle(), "Laporan");
    EXPECT_EQ(f.label1->text(), "Sampai Tanggal");
    EXPECT_TRUE(f.Text1->isReadOnly());
    // The start date is the clock's day, 15 May 2024, which the fixture's base class provides.
    EXPECT_EQ(f.Text1->text(), "15/05/2024");
    EXPECT_EQ(f.Command2->text(), "Keluar");
    EXPECT_EQ(f.Command2->geometry(), QRect(80, 64, 65, 57));
    // Seven buttons share one place and one caption, as in the monthly window, so only one may be
    // shown at a time.
    for (QPushButton* b : {f.cmd_NeracaHarian, f.upiutang1, f.upiutang2, f.upiutang3, f.uhutang1, f.uhutang2, f.uhutang3}) {
        EXPECT_EQ(b->text(), "OK");
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_EQ(b->geometry(), QRect(16, 64, 65, 57));
    }
    // The ageing buttons are enabled once their reports are registered.
    EXPECT_TRUE(f.upiutang1->isEnabled());
    EXPECT_TRUE(f.P1->isHidden());

    // The text field is read-only and follows the date picker, so setting the picker is enough to
    // change both.
    f.DTPicker1->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(f.Text1->text(), "31/03/2024");
    f.cmd_NeracaHarian->show();
    f.cmd_NeracaHarian->click();
    const auto dok = tertutup(QStringLiteral("DataReport6"));
    EXPECT_EQ(dok.teksDari("Label12"), QStringList{"31/03/2024"});
    EXPECT_EQ(dok.teksDari("Label13"), QStringList{"Sampai"});
    EXPECT_EQ(dok.teksDari("Label6"), QStringList{"Laporan Neraca Harian"});
    // The daily balance sheet up to 31 March gives the same 530 as the monthly one for March.
    EXPECT_EQ(dok.teksDari("Function1"), QStringList{"530.00"});
    EXPECT_TRUE(f.cmd_NeracaHarian->isEnabled());
}

TEST_F(JendelaLaporanKeuangan, DaftarLaporanMembukaNeracaHarian)
{
    daftarJendelaReports();
    ASSERT_FALSE(database::bukaFile(d.path()));
    MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
    Laporan* daftar = bukaDaftarLaporan(m);
    ASSERT_TRUE(daftar);
    EXPECT_TRUE(reports_ui::bisaDikirim(QStringLiteral("a24")));
    reports_ui::kirimLaporan(*daftar, QStringLiteral("a24"));
    // The window is searched for by type; the pointer stays null if the dispatch opened none, and
    // the assertion below then ends the test.
    Flaporan4* f = nullptr;
    for (QMdiSubWindow* s : m.mdiArea->subWindowList())
        if (auto* w = qobject_cast<Flaporan4*>(s->widget()))
            f = w;
    ASSERT_TRUE(f);
    // The dispatcher replaces the window's own title "Laporan" with the name of the report, and
    // shows only the button that belongs to it.
    EXPECT_EQ(f->windowTitle(), "Laporan Neraca Harian");
    EXPECT_TRUE(f->cmd_NeracaHarian->isVisibleTo(f));
    EXPECT_FALSE(f->upiutang1->isVisibleTo(f));
}
