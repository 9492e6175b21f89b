// The item and stock report windows offscreen: the report list's immediate list prints and its
// b5 question, the transfer button of the date-range window, the item card window and the price
// list window, each through its named controls, its previews read back as page models.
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
#include "reports/daftar_laporan.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/Flaporan6.h"
#include "reports/windows/Flaporan8.h"
#include "reports/windows/Laporan.h"
#include "reports/windows/daftar.h"
#include "reports/windows/pengirim.h"
#include "tests/reports/jendela_uji.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;
using uji_laporan::bukaDaftarLaporan;
using uji_laporan::tertutup;

namespace {

// Each test starts from the same three items and one company row. The main window is built only
// when a test calls daftar(), so terbuka() may be used only after that call.
class JendelaStok : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock stands at 15 March 2025, which the period tests count on: they set only the
        // start date and expect the end date to print as 15/03/2025.
        jam::setel(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
        // Stock value is warehouse plus shelf times hpp: A is (4 + 3) x 1000 = 7,000, B is 1 x
        // 2000 = 2,000 and the consigned C is 2 x 500 = 1,000. The totals expected below rest on
        // these figures.
        d.jalankan(QStringLiteral(
            "DELETE FROM barang; DELETE FROM perusahaan; INSERT INTO perusahaan (kode, nama) VALUES ('01', 'PT Maju');"
            "INSERT INTO barang (kode, nama, jumlah_akhir, jumlah_etalase, hpp, harga_beli, harga_jual, deskripsi_barang, konsinyasi) "
            "VALUES ('A', 'Kopi', 4, 3, 1000, 900, 1250, 'Dagang', 'n'), ('B', 'Teh', 1, 0, 2000, 1900, 1500, 'Dagang', 'n'), "
            "('C', 'Gula', 2, 0, 500, 400, 600, 'Titipan', 'y')"));
        daftarJendelaReports();
        // A fatal failure here keeps the test body from running against a database that did not
        // open.
        ASSERT_FALSE(database::bukaFile(d.path()));
    }
    // An empty value takes the fixed date away again, so it does not carry over into later tests.
    void TearDown() override { jam::setel({}); }

    // Walks the sub windows of the main window and returns the first whose inner widget is a W, or
    // nullptr when none is open. The pointer belongs to the window tree, so it must not outlive m.
    template <typename W>
    W* terbuka() const
    {
        for (QMdiSubWindow* s : m->mdiArea->subWindowList())
            if (auto* w = qobject_cast<W*>(s->widget()))
                return w;
        return nullptr;
    }
    // Builds a new main window and opens the report list in it. A second call in one test would
    // destroy the first window, along with every pointer taken from it.
    Laporan* daftar()
    {
        m = std::make_unique<MDIForm1>(d.db(), QStringLiteral("ADMIN"));
        return bukaDaftarLaporan(*m);
    }

    // Declared before m on purpose: members are destroyed in reverse order, so the windows go
    // before the database they read from.
    uji::DatabaseUji d;
    std::unique_ptr<MDIForm1> m;
};

}  // namespace

TEST_F(JendelaStok, DaftarLangsungDanPertanyaanB5)
{
    Laporan* l = daftar();
    reports_ui::kirimLaporan(*l, QStringLiteral("b3"));
    const platform::laporan::Dokumen b3 = tertutup(QStringLiteral("pbarangr"));
    EXPECT_EQ(b3.teksDari(QStringLiteral("Label2")), QStringList{"PT Maju"});
    EXPECT_EQ(b3.teksDari(QStringLiteral("Function1")), QStringList{"9,000.00"});  // 7,000 + 2,000; C is consigned

    ui::PerekamPesan perekam;
    // The answer has to be queued before b5 is sent, because the question is asked and answered
    // inside that call. No leads to the pbarangkonsi layout, yes to pbarangr2.
    perekam.jawabBerikut(false);
    reports_ui::kirimLaporan(*l, QStringLiteral("b5"));
    EXPECT_EQ(perekam.terakhir(), reports::tanyaPersediaan());
    EXPECT_EQ(tertutup(QStringLiteral("pbarangkonsi")).teksDari(QStringLiteral("Function2")),
              QStringList({"1,000.00", "9,000.00"}));  // Gula, the consigned item, comes first by name
    perekam.jawabBerikut(true);
    reports_ui::kirimLaporan(*l, QStringLiteral("b5"));
    // Consigned goods count here, unlike in b3: 7,000 + 2,000 + 1,000.
    EXPECT_EQ(tertutup(QStringLiteral("pbarangr2")).teksDari(QStringLiteral("Function1")), QStringList{"10,000.00"});

    // These entries print without a window or a question in between, so sending the code is enough
    // to leave a preview behind.
    const struct {
        const char* kode;
        const char* layout;
    } langsung[] = {{"b1", "dbarangr"}, {"b7", "pBarangSM"}, {"b14", "stockopname"}, {"e1", "rpemasok"}, {"f1", "rpelanggan"}};
    for (const auto& k : langsung) {
        reports_ui::kirimLaporan(*l, QLatin1String(k.kode));
        EXPECT_EQ(tertutup(QLatin1String(k.layout)).teksDari(QStringLiteral("Label2")), QStringList{"PT Maju"}) << k.kode;
    }
}

TEST_F(JendelaStok, MutasiDariJendelaPeriode)
{
    // Both transfers lie in the period and move the same item, so only the prefix of the number
    // can tell them apart.
    d.jalankan(QStringLiteral(
        "INSERT INTO hmutasi (nomor, tanggal, ket) VALUES ('GE1', '2025-03-02', 'a'), ('EG1', '2025-03-03', 'b');"
        "INSERT INTO dmutasi (nomor, kode, nama, jumlah, satuan) VALUES ('GE1', 'A', 'Kopi', 2, 'PCS'), ('EG1', 'A', 'Kopi', 1, 'PCS')"));
    Laporan* l = daftar();
    reports_ui::kirimLaporan(*l, QStringLiteral("b13"));
    auto* w = terbuka<Flaporan2>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Frame3->isVisibleTo(w));
    // The end date is left as the window set it, which is the fixed day checked in Label8.
    w->DTPicker1->setDate(QDate(2025, 3, 1));
    w->Option5->setChecked(true);
    w->tombolLaporan(QStringLiteral("cmdMutasi"))->click();
    const platform::laporan::Dokumen dok = tertutup(QStringLiteral("pMutasi"));
    // GE1 is dropped by Option5 alone, since its date is inside the period.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"EG1"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"01/03/2025"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label8")), QStringList{"15/03/2025"});
}

TEST_F(JendelaStok, KartuBarangPerPeriode)
{
    // The 10th is entered before the 5th, so the expected order PT2, ST1 shows that rows follow
    // entry and not date.
    d.jalankan(QStringLiteral(
        "INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, masuk, keluar, sisa) VALUES "
        "('A', '2025-03-10', 'PT2', 5, 0, 15), ('A', '2025-03-05', 'ST1', 0, 4, 11)"));
    Laporan* l = daftar();
    reports_ui::kirimLaporan(*l, QStringLiteral("b6"));
    auto* w = terbuka<Flaporan6>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->barang->isVisibleTo(w));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("Kisaran Tanggal"));

    ui::PerekamPesan perekam;
    // Without an item chosen the button must only warn; the null preview below proves that nothing
    // was laid out.
    w->barang->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Pilih nama barang dulu !"));
    EXPECT_EQ(platform::laporan::pratinjauTerbuka(QStringLiteral("kmbarang")), nullptr);

    w->txtkode->setText(QStringLiteral("A"));
    w->txtnama->setText(QStringLiteral("Kopi"));
    w->DTPicker1->setDate(QDate(2025, 3, 1));
    w->barang->click();
    const platform::laporan::Dokumen dok = tertutup(QStringLiteral("kmbarang"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNoRef")), QStringList({"PT2", "ST1"}));
    // The opening stock is worked back from the first printed row, 15 + 0 - 5 = 10; the closing
    // stock is the balance of the last printed row, 11.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label28")), QStringList{"10.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label29")), QStringList{"11.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label16")), QStringList{"A"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label2")), QStringList{"PT Maju"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"01/03/2025"});
}

TEST_F(JendelaStok, DaftarHargaPerGrup)
{
    Laporan* l = daftar();
    reports_ui::kirimLaporan(*l, QStringLiteral("a11"));
    auto* w = terbuka<Flaporan8>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Cmdbanding->isVisibleTo(w));
    EXPECT_FALSE(w->CmdBeli->isVisibleTo(w));
    EXPECT_TRUE(w->Frame2->isVisibleTo(w));
    EXPECT_EQ(w->Option1->text(), QStringLiteral("Nama"));
    EXPECT_EQ(w->Option2->text(), QStringLiteral("Margin"));
    // One entry for each distinct group, Dagang and Titipan, although Dagang has two items.
    EXPECT_EQ(w->Combo1->count(), 2);

    w->Combo1->setCurrentText(QStringLiteral("Dagang"));
    w->Option2->setChecked(true);
    w->Cmdbanding->click();
    const platform::laporan::Dokumen dok = tertutup(QStringLiteral("Perbandinganharga"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label12")), QStringList{"Dagang"});
    // Lowest margin first: B is (1500 - 2000) / 2000 = -25%, A is (1250 - 1000) / 1000 = 25%.
    EXPECT_EQ(dok.halaman.value(0).teksDari(QStringLiteral("txtkode")), QStringList({"B", "A"}));  // by margin

    // The window is still open and w is still used afterwards, so b9 has to switch the existing
    // window over instead of replacing it.
    reports_ui::kirimLaporan(*l, QStringLiteral("b9"));
    EXPECT_TRUE(w->CmdBeli->isVisibleTo(w));
    w->CmdBeli->click();
    EXPECT_EQ(tertutup(QStringLiteral("pbarangr3")).teksDari(QStringLiteral("txtkode")), QStringList({"A", "B"}));
}

TEST_F(JendelaStok, TanpaGrupBarang)
{
    d.jalankan(QStringLiteral("DELETE FROM barang"));
    ui::PerekamPesan perekam;
    // The window is built directly on the database, without a main window; m stays null here, so
    // terbuka() cannot be used.
    Flaporan8 w(d.db());
    w.isiGrup();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Belum ada data grup barang !"));
    EXPECT_EQ(w.Combo1->count(), 0);
}
