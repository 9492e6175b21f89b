// The ageing and open-totals windows: the as-of-date window's ageing buttons, the report list's
// immediate ageing prints, the order window and the salesman window, each through its named
// controls, its previews read back as page models.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <QComboBox>
#include <QCoreApplication>
#include <QProgressBar>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QDateEdit>
#include <QLineEdit>

#include "core/database.h"
#include "core/jam.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "platform/report/pratinjau.h"
#include "reports/windows/FLaporan10.h"
#include "reports/windows/Flaporan4.h"
#include "reports/windows/Laporan.h"
#include "reports/windows/daftar.h"
#include "reports/windows/pengirim.h"
#include "reports/windows/pilihurut.h"
#include "tests/reports/jendela_uji.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;
namespace lp = platform::laporan;

namespace {

// The fixture fixes the day and empties the partner and open-item tables, so a test decides for
// itself whether a window meets no data or the one receivable and one payable of isi(). Expected
// texts can then be constants.
class JendelaUmur : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ages are counted from this day and the windows print it as 15/05/2024; with the real
        // clock the buckets would shift from one day to the next.
        jam::setel(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
        d.jalankan(QStringLiteral("DELETE FROM pelanggan; DELETE FROM pemasok; DELETE FROM piutang; DELETE FROM hutang"));
        daftarJendelaReports();
    }
    // The clock is set through a free function and outlives the fixture, so the fixed time is
    // taken back before another test runs.
    void TearDown() override { jam::setel({}); }

    void isi()
    {
        // On 15 May 2024 R1 is 15 days past due and P1 75 days, with a balance of 90 - 20 = 70. R1
        // carries the salesman Tono while its customer carries Sari, which lets the salesman tests
        // tell the two columns apart.
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, status2, nama_sales) VALUES ('C1', 'Citra', 'a', 'Sari');"
            "INSERT INTO pemasok (kode, nama, status2) VALUES ('S1', 'Abadi', 'a');"
            "INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, sisa, status, sales) "
            "VALUES ('R1', '2024-01-01', '2024-04-30', 'C1', 'Citra', 100, 'b', 'Tono');"
            "INSERT INTO hutang (nomor, tanggal, jatuh_tempo, kode_pemasok, nama_pemasok, kredit, debet, sisa, status) "
            "VALUES ('P1', '2024-01-01', '2024-03-01', 'S1', 'Abadi', 90, 20, 70, 'b')"));
    }

    uji::DatabaseUji d;
};

using uji_laporan::bukaDaftarLaporan;
using uji_laporan::tertutup;

// Finds the first MDI child whose widget is a W, or null when none is open. The window still
// belongs to the main window; callers must not delete it.
template <typename W>
W* terbuka(MDIForm1& m)
{
    for (QMdiSubWindow* s : m.mdiArea->subWindowList())
        if (auto* w = qobject_cast<W*>(s->widget()))
            return w;
    return nullptr;
}

}  // namespace

TEST_F(JendelaUmur, TombolUmurFlaporan4)
{
    isi();
    Flaporan4 f(d.db());
    f.DTPicker1->setDate(QDate(2024, 5, 15));
    // click() does nothing on a disabled button, so this is checked before the previews are
    // expected.
    for (QPushButton* b : {f.upiutang1, f.upiutang2, f.upiutang3, f.uhutang1, f.uhutang2, f.uhutang3})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    f.upiutang1->show();
    f.upiutang1->click();
    lp::Dokumen dok = tertutup(QStringLiteral("datareport7"));
    EXPECT_EQ(dok.teksDari("txtNomor"), QStringList{"R1"});
    EXPECT_EQ(dok.teksDari("Label6"), QStringList{"15/05/2024"});
    f.uhutang3->show();
    f.uhutang3->click();
    dok = tertutup(QStringLiteral("uhutangc"));
    // P1 is 75 days past due, so it falls in the bucket of more than 60 days and prints its
    // balance, not its credit of 90.
    EXPECT_EQ(dok.teksDari("Function1"), QStringList{"70.00"});
    // "Sampai Tanggal     :               :" and the date print whole, side by side.
    EXPECT_EQ(uji_laporan::tidakUtuh(dok.halaman.first()), QStringList());
    // click() needs an enabled button, not a visible one, so this one works without show(). P1
    // lies outside the first bucket and no document number is printed.
    f.uhutang1->click();
    EXPECT_TRUE(tertutup(QStringLiteral("uhutang")).teksDari("txtNomor").isEmpty());
}

TEST_F(JendelaUmur, DaftarLaporanMencetakUmurSeketika)
{
    ASSERT_FALSE(database::bukaFile(d.path()));
    MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
    Laporan* daftar = bukaDaftarLaporan(m);
    ASSERT_TRUE(daftar);
    EXPECT_TRUE(daftar->P1->isHidden());  // no bar standing at "0%" while nothing runs
    // The recorder must exist before the first dispatch, or the message of the empty run could not
    // be counted.
    ui::PerekamPesan perekam;
    // No active partner: said, nothing printed.
    reports_ui::kirimLaporan(*daftar, QStringLiteral("f12"));
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.terakhir(), QString(" Tidak ada data"));
    EXPECT_EQ(perekam.semua().first().judul, ui::judulBawaan());
    EXPECT_EQ(lp::pratinjauTerbuka(QStringLiteral("CetakARAge")), nullptr);
    EXPECT_TRUE(daftar->P1->isHidden());

    isi();
    // Emptied here so that the check for no messages further down covers just the two successful
    // prints.
    perekam.bersihkan();
    reports_ui::kirimLaporan(*daftar, QStringLiteral("f12"));
    lp::Dokumen dok = tertutup(QStringLiteral("CetakARAge"));
    // 15 days past due belongs to the column for 1 to 29 days, the second of the five.
    EXPECT_EQ(dok.teksDari("txtn2"), QStringList{"100.00"});
    EXPECT_EQ(dok.teksDari("Label6"), QStringList{"15/05/2024"});
    reports_ui::kirimLaporan(*daftar, QStringLiteral("e11"));
    dok = tertutup(QStringLiteral("CetakAPAge"));
    EXPECT_EQ(dok.teksDari("txtn4"), QStringList{"70.00"});  // 75 days past due
    EXPECT_EQ(dok.teksDari("txtNama"), QStringList{"Abadi"});
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_TRUE(daftar->P1->isHidden());

    // The dispatcher opens the order and salesman windows with the chosen button.
    reports_ui::kirimLaporan(*daftar, QStringLiteral("e8"));
    auto* urut = terbuka<pilihurut>(m);
    ASSERT_TRUE(urut);
    // The main window is never shown, so isVisible() would be false for both buttons;
    // isVisibleTo() asks whether the button would appear together with its window.
    EXPECT_TRUE(urut->Command3->isVisibleTo(urut));
    EXPECT_FALSE(urut->Command1->isVisibleTo(urut));
    reports_ui::kirimLaporan(*daftar, QStringLiteral("f11"));
    auto* sales = terbuka<FLaporan10>(m);
    ASSERT_TRUE(sales);
    EXPECT_TRUE(sales->Piutsales->isVisibleTo(sales));
    // The list offers the salesman stored on the open receivable, not the customer's own salesman
    // Sari.
    EXPECT_EQ(sales->Combo1->currentText(), QString("Tono"));
}

TEST_F(JendelaUmur, PilihUrutan)
{
    isi();
    pilihurut w(d.db());
    EXPECT_EQ(w.windowTitle(), QString("Pilih urutan"));
    EXPECT_EQ(w.Label1->text(), QString("Tampilan di urutkan berdasarkan"));
    EXPECT_EQ(w.Option1->text(), QString("Kode "));
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_EQ(w.Option2->text(), QString("Nama"));
    // The four buttons lie on the same spot and start hidden; the opener shows the one that
    // belongs to the chosen report.
    for (QPushButton* b : {w.Command1, w.Command2, w.Command3, w.Command4}) {
        EXPECT_EQ(b->text(), QString("Tampilkan"));
        EXPECT_TRUE(b->isHidden());
        EXPECT_EQ(b->geometry(), w.Command1->geometry());
    }
    // By keyboard: Enter on the order reaches the report's "Tampilkan"; "Keluar" closes.
    EXPECT_EQ(w.Command5->text(), QString("Keluar"));
    w.Command3->show();
    w.show();
    // Qt reports a focus widget only for the active window, so without this the focus check after
    // Enter would see null.
    QApplication::setActiveWindow(&w);
    w.Option2->setFocus();
    QTest::keyClick(w.Option2, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.Command3);
    // Set explicitly, so the print below does not depend on what the Enter key did to the option.
    w.Option2->setChecked(true);
    w.Command3->click();
    lp::Dokumen dok = tertutup(QStringLiteral("thutangr2"));
    // This report's first sum is the credit, 90, and not the open balance of 70.
    EXPECT_EQ(dok.teksDari("Function1"), QStringList{"90.00"});
    EXPECT_EQ(uji_laporan::tidakUtuh(dok.halaman.first()), QStringList());
    EXPECT_EQ(dok.teksDari("Label6"), QStringList{"15/05/2024"});
    w.Command2->click();
    EXPECT_EQ(tertutup(QStringLiteral("tpiutangr")).teksDari("txtNomor"), QStringList{"R1"});
    w.Command5->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(JendelaUmur, PilihSales)
{
    {
        // The recorder and this window live in their own block, so both are gone before the data
        // is inserted and a second window is built.
        ui::PerekamPesan perekam;
        FLaporan10 w(d.db());
        w.isiSales();
        ASSERT_EQ(perekam.semua().size(), 1);
        EXPECT_EQ(perekam.terakhir(), QString(" Belum ada data !"));
        EXPECT_EQ(perekam.semua().first().judul, QString("Pesan"));
        EXPECT_EQ(w.Combo1->count(), 0);
    }
    isi();
    FLaporan10 w(d.db());
    EXPECT_EQ(w.windowTitle(), QString("Pilih"));
    EXPECT_EQ(w.Label1->text(), QString("Pilih Sales :"));
    EXPECT_EQ(w.Command2->text(), QString("Keluar"));
    EXPECT_TRUE(w.Piutsales->isHidden());
    w.isiSales();
    EXPECT_EQ(w.Combo1->currentText(), QString("Tono"));
    w.Piutsales->show();
    w.Piutsales->click();
    const lp::Dokumen dok = tertutup(QStringLiteral("tpiutangR6"));
    // The receivable is picked by its own salesman, Tono, but the printed name comes from the
    // customer record, which says Sari.
    EXPECT_EQ(dok.teksDari("txtSales"), QStringList{"Sari"});
    EXPECT_EQ(dok.teksDari("Function2"), QStringList{"100.00"});
}
