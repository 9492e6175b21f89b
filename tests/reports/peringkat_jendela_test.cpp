// The ranking and attribute windows offscreen: the date-range window's ranking and slow-moving
// buttons and the attribute window "Laporan per Option", opened through the report list, each
// through its named controls, with what they said and the previews they showed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "core/database.h"
#include "core/jam.h"
#include "shell/windows/MDIForm1.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/Laporan.h"
#include "reports/windows/daftar.h"
#include "reports/windows/flaporan_ket.h"
#include "reports/windows/pengirim.h"
#include "tests/reports/jendela_uji.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;
using uji_laporan::bukaDaftarLaporan;
using uji_laporan::tertutup;

namespace {

// Each test opens the real main window and reaches the report window through the report list by
// its code. It then works the controls and checks recorded messages and previews.
class JendelaPeringkat : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the date that the windows take as today, which one report also prints.
        jam::setel(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
        // Sets up the cases the tests need: A has stock below its minimum and one sale, B has
        // stock and no sale, and Z was sold but has no row in barang. The k1 to k3 settings are
        // removed, so a test that wants attributes calls atribut().
        d.jalankan(QStringLiteral(
            "DELETE FROM barang; DELETE FROM keluar_masuk2; DELETE FROM tambahan WHERE Status IN ('k1', 'k2', 'k3');"
            "DELETE FROM perusahaan; INSERT INTO perusahaan (kode, nama) VALUES ('01', 'PT Maju');"
            "INSERT INTO barang (kode, nama, jumlah_akhir, jumlah_etalase, keterangan1, keterangan2, stok_min) VALUES "
            "('A', 'Kopi', 5, 2, 'Merah', 'Besar', 10), ('B', 'Teh', 1, 0, 'Biru', 'Kecil', 0);"
            "INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, satuan, masuk, keluar, harga) VALUES "
            "('A', '2025-03-02', 'ST0325010001', 'Kopi', 'PCS', 0, 2, 100), ('Z', '2025-03-03', 'ST0325010002', 'Lain', 'PCS', 0, 1, 100)"));
        daftarJendelaReports();
        // A fatal failure here keeps the test body from running without an open file.
        ASSERT_FALSE(database::bukaFile(d.path()));
    }
    void TearDown() override { jam::setel({}); }

    // Opens the window for a report code and returns it as the expected type, or null if no such
    // window appeared; callers therefore assert the result before using it.
    template <typename W>
    W* buka(const QString& kode)
    {
        // The main window is kept in the fixture, because the returned pointer is good only while
        // it lives. A second call would replace it.
        m = std::make_unique<MDIForm1>(d.db(), QStringLiteral("ADMIN"));
        daftar = bukaDaftarLaporan(*m);
        reports_ui::kirimLaporan(*daftar, kode);
        // The report list sits in the same area, so the cast picks out the window by its type.
        for (QMdiSubWindow* s : m->mdiArea->subWindowList())
            if (auto* w = qobject_cast<W*>(s->widget()))
                return w;
        return nullptr;
    }
    void atribut()
    {
        // Must run before buka(), since the window looks for these names while opening. k1 names
        // the attribute held in keterangan1 and k2 the one in keterangan2.
        d.jalankan(QStringLiteral("INSERT INTO tambahan (aplikasi, Status) VALUES ('Warna', 'k1'), ('Ukuran', 'k2'), ('Merek', 'k3')"));
    }

    uji::DatabaseUji d;
    // Declared after the database, so it is destroyed first and the windows go before the
    // connection they use.
    std::unique_ptr<MDIForm1> m;
    // Null until buka() sets it; a test can then send a further code to the same list.
    Laporan* daftar = nullptr;
};

}  // namespace

// The start date decides both results: from 1 March there are sales to rank, from 10 March there
// are none.
TEST_F(JendelaPeringkat, BestBuyDanSlowDiJendelaPeriode)
{
    // Created before the window, so that messages said while it opens are recorded too.
    ui::PerekamPesan perekam;
    auto* w = buka<Flaporan2>(QStringLiteral("d14"));
    ASSERT_TRUE(w);
    w->DTPicker1->setDate(QDate(2025, 3, 1));
    w->tombolLaporan(QStringLiteral("JBest"))->click();
    // value(0) gives an empty text when nothing was said, so the check fails without an index
    // error.
    EXPECT_EQ(perekam.teks().value(0), QStringLiteral(" Pastikan Anda sudah melakukan update kartu ,untuk hasil yang lebih valid..."));
    const platform::laporan::Dokumen dok = tertutup(QStringLiteral("KMBarang4"));
    // Z was sold in the period as well, but is missing from the item table and gets no line.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtkode")), QStringList{"A"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"01/03/2025"});

    // A period without sales: said, nothing shown.
    perekam.bersihkan();
    // The sales are dated 2 and 3 March, so this start leaves both out.
    w->DTPicker1->setDate(QDate(2025, 3, 10));
    w->tombolLaporan(QStringLiteral("JBest"))->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Belum ada data !"));
    // This holds because the earlier preview of the same name was closed when tertutup() read it.
    EXPECT_EQ(platform::laporan::pratinjauTerbuka(QStringLiteral("KMBarang4")), nullptr);

    // The slow-moving list: B has stock and no sale.
    w->tombolLaporan(QStringLiteral("cmdSlow"))->click();
    const platform::laporan::Dokumen slow = tertutup(QStringLiteral("pbarangr2"));
    EXPECT_EQ(slow.teksDari(QStringLiteral("Label4")), QStringList{"Slow Moving Inventory"});
    EXPECT_EQ(slow.teksDari(QStringLiteral("Label24")), QStringList{"10/03/2025"});
    EXPECT_EQ(slow.teksDari(QStringLiteral("Label18")), QStringList{"Periode :"});
    // A is listed beside B because its one sale, on 2 March, lies before the 10 March start.
    EXPECT_EQ(slow.teksDari(QStringLiteral("txtkode")), QStringList({"A", "B"}));
}

TEST_F(JendelaPeringkat, BestBuyUserTidakTerdaftar)
{
    ui::PerekamPesan perekam;
    auto* w = buka<Flaporan2>(QStringLiteral("d16"));
    ASSERT_TRUE(w);
    // Types a name without choosing an entry, which is how an unknown user can get in.
    w->Combo3->setEditText(QStringLiteral("Tidak Ada"));
    w->tombolLaporan(QStringLiteral("Command8"))->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("User tidak terdaftar ! "));
}

// Without attribute names the window still opens, but says so at once and refuses to print.
TEST_F(JendelaPeringkat, TanpaSettingKeterangan)
{
    ui::PerekamPesan perekam;
    auto* w = buka<flaporan_ket>(QStringLiteral("b15"));
    ASSERT_TRUE(w);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Setting keterangan barang belum ada !"));
    // Cleared so that the second message is known to come from the click and not from opening.
    perekam.bersihkan();
    w->Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Setting keterangan barang belum ada !"));
    EXPECT_EQ(platform::laporan::pratinjauTerbuka(QStringLiteral("pBarangOpt")), nullptr);
}

// Runs several reports in one window, one after another. Each step builds on the attribute, value
// and dates left by the step before, so the order matters.
TEST_F(JendelaPeringkat, LaporanPerOption)
{
    atribut();
    ui::PerekamPesan perekam;
    auto* w = buka<flaporan_ket>(QStringLiteral("b15"));
    ASSERT_TRUE(w);
    // isVisibleTo() asks whether the control would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(w->Command1->isVisibleTo(w));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("Warna"));
    // The first attribute, k1, is read from the column keterangan1.
    EXPECT_EQ(w->Text2->text(), QStringLiteral("keterangan1"));
    w->Combo2->setCurrentText(QStringLiteral("Merah"));
    // The chosen value is copied to the text field; the report below is headed with it.
    EXPECT_EQ(w->Text3->text(), QStringLiteral("Merah"));
    w->Command1->click();
    platform::laporan::Dokumen dok = tertutup(QStringLiteral("pBarangOpt"));
    // A is Merah and B is Biru, so one item matches.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtkode")), QStringList{"A"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label16")), QStringList{"Warna"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label18")), QStringList{"Merah"});

    // The second attribute shows its own list.
    w->Combo1->setCurrentText(QStringLiteral("Ukuran"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("keterangan2"));
    // The value lists take turns: the second attribute's list replaces the first one's.
    EXPECT_TRUE(w->Combo3->isVisibleTo(w));
    EXPECT_FALSE(w->Combo2->isVisibleTo(w));

    // b17 at the warehouse: A 5 below 10.
    reports_ui::kirimLaporan(*daftar, QStringLiteral("b17"));
    // The new code went to the window already open, so w is still the right pointer and Frame2
    // appears in it.
    EXPECT_TRUE(w->Frame2->isVisibleTo(w));
    w->Combo3->setCurrentText(QStringLiteral("Besar"));
    w->Option2->setChecked(true);
    // A has 5 against a minimum of 10 and is listed.
    w->cmd_minimum->click();
    dok = tertutup(QStringLiteral("pBarangSM"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtkode")), QStringList{"A"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label8")), QStringList{"Ukuran"});
    // The pinned date, with the month written out in Indonesian.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label16")), QStringList{"15/Maret/2025"});

    // d20: the sales of the value; the item missing from the master is said.
    EXPECT_TRUE(perekam.teks().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
    // Takes in the sales of 2 and 3 March, and so the one of Z.
    w->DTPicker1->setDate(QDate(2025, 3, 1));
    w->Command3->click();
    // Looks for the text among all messages, since others may be said in the same run.
    EXPECT_TRUE(perekam.teks().contains(QStringLiteral(" gak ketemu : Z")));
    dok = tertutup(QStringLiteral("KMBarang4"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtkode")), QStringList{"A"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label27")), QStringList{"Besar"});

    // Sales in the period but none of the chosen value: an empty report, not "no data".
    perekam.bersihkan();
    // Kecil belongs to B, which has stock but no sale.
    w->Combo3->setCurrentText(QStringLiteral("Kecil"));
    w->Command3->click();
    EXPECT_FALSE(perekam.teks().contains(QStringLiteral("Belum ada data !")));
    dok = tertutup(QStringLiteral("KMBarang4"));
    // The preview opens without item lines but still names the chosen value.
    EXPECT_TRUE(dok.teksDari(QStringLiteral("txtkode")).isEmpty());
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label27")), QStringList{"Kecil"});

    // No sale at all in the period: said, nothing shown.
    perekam.bersihkan();
    // Now the period itself has no sales, which ends in a message instead of an empty report.
    w->DTPicker1->setDate(QDate(2025, 3, 10));
    w->Command3->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Belum ada data !"));
    EXPECT_EQ(platform::laporan::pratinjauTerbuka(QStringLiteral("KMBarang4")), nullptr);
}
