// The item list "Daftar Barang" offscreen: layouts, filters, searches, row actions and keys, the
// printout `barang`, the doubled-code check and the setup wizard's item step.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "core/angka.h"
#include "core/database.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "core/setup_awal.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "masterdata/daftar_barang.h"
#include "masterdata/windows/Dbarang.h"
#include "masterdata/windows/Dbarang3.h"
#include "masterdata/windows/daftar.h"
#include "masterdata/windows/model_barang.h"
#include "platform/report/pratinjau.h"
#include "platform/spreadsheet/xlsx.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// Windows of the item folder that other work provides, stood in for by plain widgets that
// remember what they were opened with.
struct Pengganti {
    // The two lists run in step: nilai[i] holds the values given to the window named nama[i].
    QStringList nama;
    QList<QVariantMap> nilai;

    // Registers one factory for each name, in place of the one there before. Each factory keeps a
    // pointer to this object, so no window may be opened through it once the object is gone.
    void daftarkan(const QStringList& jendela)
    {
        for (const QString& n : jendela)
            ui::daftarJendela(n, [this, n](const ui::KonteksJendela& k) -> QWidget* {
                nama.append(n);
                nilai.append(k.nilai);
                auto* w = new QWidget;
                w->setObjectName(n);
                return w;
            });
    }
    // The stand-ins make way again; the windows of this folder are its own once more.
    static void lepaskan(const QStringList& jendela)
    {
        // The order matters. Empty factories go in first, so no name keeps one that points to a
        // dead object; the folder's own registration then puts its windows over them. The other
        // way round it would be wiped out again.
        for (const QString& n : jendela)
            ui::daftarJendela(n, [](const ui::KonteksJendela&) -> QWidget* { return nullptr; });
        daftarJendelaMasterdata();
    }
};

// A new-item window as the setup step has it: it tells when it saved an item.
class IsiBarangPengganti : public QWidget {
    Q_OBJECT
signals:
    // The list window cannot know this class, so the link rests on the signal's name and its empty
    // parameter list. Renaming it here would cut the setup step off from the save.
    void langkahSetupSelesai();
};

// The windows that the item list opens. One list serves both registering and releasing, so a name
// added here is also released after each test.
const QStringList jendelaBarang = {QStringLiteral("Isibarang"), QStringLiteral("Kbarang"),
                                   QStringLiteral("Kbarang2"),  QStringLiteral("Isibarang2"),
                                   QStringLiteral("DBTA"),      QStringLiteral("ubahhargajual"),
                                   QStringLiteral("Kartubarang")};

// Fixture for the item list: a session, a database with four items, and helpers that read the list
// through its model. Tests change sesi before calling buka(), since the layout and the rights are
// taken from it when the window is built.
class JendelaDbarang : public ::testing::Test {
protected:
    void SetUp() override
    {
        uji::mulaiHariUji(sesi);
        // Each row is there for a case. B02 is inserted before B01 so that sorting by code shows;
        // 10.125 and 0.135 are rounding ties; S1 and S2 share one name; department D1 exists in
        // two groups; B04 is inactive. The caption 'Expired ' ends in a blank that has to survive.
        d.jalankan(QStringLiteral(
            "INSERT INTO pemasok (kode, nama) VALUES ('CASH', 'CASH'), ('S1', 'PT Sumber'), ('S2', 'PT Sumber');"
            "INSERT INTO TBL_GROUP (KD_GROUP, NM_GROUP) VALUES ('G1', 'MINUMAN');"
            "INSERT INTO TBL_DEPT (CODE_DEPT, CODE_GROUP, NAMA_DEPT) VALUES ('D1', 'G1', 'BOTOL'), ('D2', 'G1', 'KALENG'),"
            " ('D1', '999', 'LAIN');"
            "INSERT INTO tambahan (aplikasi, Status) VALUES ('Kode Pemasok', 'k1'), ('Kode Letak Rak', 'k2'),"
            " ('Expired ', 'k3');"
            "INSERT INTO barang (kode, nama, barcode, nunit, jumlah_akhir, jumlah_etalase, harga_jual, harga_jual1, "
            " harga_jual2, deskripsi_barang, kd_pemasok, konsinyasi, KD_GROUP, kd_dept, keterangan1, keterangan2, Status)"
            " VALUES "
            "('B02', 'Teh', '8991234567890', 'PCS', 10.125, 2, 6500, 6300, 6000, 'Persediaan', 'S1', 'n', 'G1', 'D1',"
            "  'RAK1', 'X', 'Aktif'),"
            "('B01', 'Gula', '8990000000001', 'KG', 40, 0.135, 16000, 15500, 15000, 'Persediaan', 'CASH', 'y', 'G1', 'D2',"
            "  'RAK2', '', 'Aktif'),"
            "('B03', 'Kopi', '', 'PCS', 3, 0, 2500, 0, 0, 'Persediaan Lain', 'S1', 'n', '999', 'D1', '', '', 'Aktif'),"
            "('B04', 'Lama', '', 'PCS', 0, 0, 100, 0, 0, 'Persediaan', 'S1', 'n', 'G1', 'D1', 'RAK1', '', "
            "  'Tidak Aktif')"));
    }
    // The clock and the window registry belong to the whole process, so both are put back here, or
    // the next test would start with this one's.
    void TearDown() override
    {
        jam::setel({});
        Pengganti::lepaskan(jendelaBarang);
    }

    // Passes no opener, so the window has to open others through the registry itself. The session
    // goes in as a pointer to the fixture's member.
    std::unique_ptr<Dbarang> buka(bool setup = false) { return std::make_unique<Dbarang>(d.db(), &sesi, nullptr, setup); }

    static QStringList kolom(const Dbarang& w, int k)
    {
        QStringList isi;
        for (int r = 0; r < w.model()->rowCount(); ++r)
            isi << w.model()->teks(r, k);
        return isi;
    }
    // Starts at column 1 because column 0 is hidden in the list.
    static QStringList judul(const Dbarang& w)
    {
        QStringList j;
        for (int k = 1; k < w.model()->columnCount(); ++k)
            j << w.model()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
        return j;
    }
    static void pilihBaris(Dbarang& w, int r) { w.flexgrid->setCurrentIndex(w.model()->index(r, 1)); }
    // Reads one value straight from the database, to check what was stored apart from what the
    // window shows. No row gives an empty text, which differs from the "0" of a count.
    QString nilai(const QString& perintah, const QVariantList& v = {}) const
    {
        const auto n = sql::satuNilai(d.db(), perintah, v);
        return n ? n->toString() : QString();
    }

    Sesi sesi;
    uji::DatabaseUji d;
};

}  // namespace

TEST_F(JendelaDbarang, TerdaftarDanDibukaDariMenuUtama)
{
    daftarJendelaMasterdata();
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("Dbarang")));
    Pengganti p;
    p.daftarkan({QStringLiteral("Kbarang")});
    ui::PerekamPesan perekam;
    // The registered windows use the program's shared connection.
    ASSERT_FALSE(database::bukaFile(d.path()));
    {
        // The main window lives in its own block so that it is destroyed before the shared
        // connection is closed below.
        MDIForm1 utama(d.db(), QStringLiteral("ADMIN"));
        uji::masukDenganSemuaHak(utama);
        utama.item(QStringLiteral("m71"))->trigger();
        auto* w = qobject_cast<Dbarang*>(utama.mdiArea->activeSubWindow()->widget());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Daftar Barang"));
        EXPECT_TRUE(w->Command5->isHidden());
        // An item's window opens inside the main window with the item's code, a fresh one each time.
        pilihBaris(*w, 1);
        // The list is in code order, so row 1 is B02 and row 0 is B01.
        w->cmdedit->click();
        pilihBaris(*w, 0);
        w->cmdedit->click();
        // An assertion that stops the test, as the next lines index into the list.
        ASSERT_EQ(p.nilai.size(), 2);
        EXPECT_EQ(p.nilai[0].value(QStringLiteral("kode")).toString(), QStringLiteral("B02"));
        EXPECT_EQ(p.nilai[1].value(QStringLiteral("kode")).toString(), QStringLiteral("B01"));
        int terbuka = 0;
        // Counts the subwindows by object name. Two must be open at once: the second edit may not
        // reuse or replace the first window.
        for (QMdiSubWindow* sub : utama.mdiArea->subWindowList())
            terbuka += sub->widget() && sub->widget()->objectName() == QLatin1String("Kbarang");
        EXPECT_EQ(terbuka, 2);
        utama.close();
    }
    database::tutup(QString::fromLatin1(QSqlDatabase::defaultConnection));
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
}

TEST_F(JendelaDbarang, TataNormalDanKasir)
{
    ui::PerekamPesan perekam;
    auto w = buka();
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_FALSE(w->tataKasir());
    // The normal layout uses five columns. The sixth has an empty heading and is hidden, since the
    // model has the same number of columns in both layouts.
    EXPECT_EQ(judul(*w), (QStringList{"Kode Barang", "Nama Barang", "Jumlah", "Satuan", "Harga Jual", ""}));
    EXPECT_TRUE(w->flexgrid->isColumnHidden(0));
    EXPECT_TRUE(w->flexgrid->isColumnHidden(6));
    // Active items only, by code; quantities rounded halves to even.
    EXPECT_EQ(kolom(*w, 1), (QStringList{"B01", "B02", "B03"}));
    EXPECT_EQ(kolom(*w, 3), (QStringList{"40", "10.12", "3"}));
    EXPECT_EQ(kolom(*w, 5), (QStringList{"16,000.00", "6,500.00", "2,500.00"}));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("3"));
    EXPECT_FALSE(w->cmdetalase->isEnabled());
    EXPECT_FALSE(w->Frame6->isHidden());
    EXPECT_TRUE(w->Frame4->isHidden());
    EXPECT_TRUE(w->Frame5->isHidden());
    EXPECT_TRUE(w->Option7->isChecked());
    EXPECT_TRUE(w->Option1->isChecked());

    Pengganti p;
    p.daftarkan(jendelaBarang);
    // The layout is chosen when a window is built, so a second one is opened after the change of
    // session.
    sesi.kasir = true;
    auto k = buka();
    EXPECT_TRUE(k->tataKasir());
    EXPECT_EQ(judul(*k), (QStringList{"Kode Barang", "Nama Barang", "Gudang", "Etalase", "Satuan", "Harga Jual"}));
    // 0.135 is halfway between 0.13 and 0.14 and goes to the even digit, 0.14.
    EXPECT_EQ(kolom(*k, 4), (QStringList{"0.14", "2", "0"}));
    EXPECT_EQ(kolom(*k, 6), (QStringList{"16,000.00", "6,500.00", "2,500.00"}));
    EXPECT_TRUE(k->cmdetalase->isEnabled());
    EXPECT_TRUE(k->Frame6->isHidden());
    EXPECT_FALSE(k->Frame4->isHidden());

    // The public fills lay the list out as they say, whatever the mode.
    k->isi_data();
    // The session still has the cashier add-on, yet isi_data() switches to the normal layout. The
    // two konsi fills choose a layout in the same way and keep only consignment items, which here
    // is B01 alone.
    EXPECT_FALSE(k->tataKasir());
    k->isi_data1konsi();
    EXPECT_TRUE(k->tataKasir());
    EXPECT_EQ(kolom(*k, 1), QStringList{"B01"});
    k->isi_datakonsi();
    EXPECT_FALSE(k->tataKasir());
    EXPECT_EQ(k->Text2->text(), QStringLiteral("1"));
}

TEST_F(JendelaDbarang, ArsirPalingBanyakLimaRatusBaris)
{
    // Status is not given, and all 600 rows are still listed, so the default of that column has to
    // count as active.
    d.jalankan(QStringLiteral("DELETE FROM barang;"
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                              "INSERT INTO barang (kode, nama) SELECT printf('K%04d', i), 'Barang ' || i FROM n"));
    auto w = buka();
    ASSERT_EQ(w->model()->rowCount(), 600);
    const auto arsir = [&](int r) { return w->model()->index(r, 1).data(Qt::BackgroundRole).isValid(); };
    // Grid rows 2, 4, ... up to 499 (the 500 first rows less the last): list rows 1, 3, ... 497.
    EXPECT_FALSE(arsir(0));
    EXPECT_TRUE(arsir(1));
    EXPECT_FALSE(arsir(2));
    // List row r is grid row r + 1. Row 497 is grid row 498, the last even one within 499; row 499
    // would be grid row 500, just past the limit.
    EXPECT_TRUE(arsir(497));
    EXPECT_FALSE(arsir(499));
    EXPECT_FALSE(arsir(501));
}

// Opens the list on databases that each lack one kind of data and checks the notice, the row count
// and that the window stays usable. The last case keeps the departments but points the items to
// one that does not exist, which gives the same message as having no group.
TEST_F(JendelaDbarang, PesanSaatDataBelumAda)
{
    struct Kasus {
        const char* nama;
        const char* skrip;
        QString pesan;
        int baris;  // rows listed at opening
    };
    const Kasus kasus[] = {
        // A company with no item yet (a new one) is nothing wrong: the list opens empty, unannounced.
        {"tanpa barang", "DELETE FROM barang", QString(), 0},
        {"tanpa pemasok", "DELETE FROM pemasok", QStringLiteral(" Belum ada data pemasok !"), 0},
        {"tanpa grup", "DELETE FROM TBL_GROUP", QStringLiteral(" Belum ada data grup barang !"), 0},
        {"tanpa dept", "UPDATE barang SET kd_dept = 'X'", QStringLiteral(" Belum ada data grup barang !"), 0},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        // Each case gets a fresh copy, so the deletions of one do not reach the next or the
        // fixture's own database.
        uji::DatabaseUji lain;
        lain.jalankan(QStringLiteral("ATTACH DATABASE '%1' AS asal").arg(d.path()));
        // The group and department tables are emptied before the copy, so that rows a new database
        // may bring along do not mix with the fixture's. SELECT * works because both files have
        // the same tables and columns.
        lain.jalankan(QStringLiteral("DELETE FROM TBL_GROUP; DELETE FROM TBL_DEPT;"
                                     "INSERT INTO barang SELECT * FROM asal.barang;"
                                     "INSERT INTO pemasok SELECT * FROM asal.pemasok;"
                                     "INSERT INTO TBL_GROUP SELECT * FROM asal.TBL_GROUP;"
                                     "INSERT INTO TBL_DEPT SELECT * FROM asal.TBL_DEPT;"
                                     "DETACH DATABASE asal"));
        lain.jalankan(QString::fromLatin1(k.skrip));
        // Has to stand before the window, because the notice is given while the constructor runs.
        ui::PerekamPesan perekam;
        Dbarang w(lain.db(), &sesi);
        EXPECT_EQ(perekam.teks(), k.pesan.isEmpty() ? QStringList() : QStringList{k.pesan});
        if (!k.pesan.isEmpty()) {
            ASSERT_EQ(perekam.semua().size(), 1);
            EXPECT_EQ(perekam.semua().first().judul, QStringLiteral("Pesan"));
        }
        EXPECT_EQ(w.model()->rowCount(), k.baris);
        EXPECT_EQ(w.Text2->text(), QStringLiteral("0"));
        // The buttons still work: "Refresh" lists the items there are.
        perekam.bersihkan();
        // "Refresh" does not repeat the notice, even where the table is still empty.
        w.cmdrefresh->click();
        EXPECT_TRUE(perekam.semua().isEmpty());
    }
}

TEST_F(JendelaDbarang, SaringanPerOpsi)
{
    sesi.kasir = true;  // the note and group selectors show in the cashier layout
    ui::PerekamPesan perekam;
    auto w = buka();
    EXPECT_FALSE(w->Combo1->isEnabled());

    // Choosing an option filters at once; no button is pressed in this test.
    w->Option2->setChecked(true);
    EXPECT_EQ(kolom(*w, 1), QStringList{"B01"});
    EXPECT_EQ(w->teksSaringan(), QStringLiteral("Konsinyasi"));

    w->Option3->setChecked(true);
    EXPECT_TRUE(w->Combo1->isEnabled());
    EXPECT_FALSE(w->ComboPemasok->isEnabled());
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("Persediaan"));
    // The description is compared as a whole: B03 with "Persediaan Lain" is left out although it
    // begins with the same word. B04 fits but is inactive.
    EXPECT_EQ(kolom(*w, 1), (QStringList{"B01", "B02"}));
    w->Combo1->setCurrentIndex(1);
    EXPECT_EQ(kolom(*w, 1), QStringList{"B03"});
    EXPECT_EQ(w->Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(w->teksSaringan(), QStringLiteral("Persediaan Lain"));

    // The supplier by its name: the first supplier of that name.
    w->Option4->setChecked(true);
    // Only the selectors of the chosen option are enabled, so moving to another option switches
    // the former ones off.
    EXPECT_FALSE(w->Combo1->isEnabled());
    w->ComboPemasok->setCurrentText(QStringLiteral("PT Sumber"));
    // Two suppliers are called "PT Sumber". The name leads to S1, the code that B02 and B03 carry.
    EXPECT_EQ(kolom(*w, 1), (QStringList{"B02", "B03"}));
    w->ComboPemasok->setCurrentText(QStringLiteral("CASH"));
    EXPECT_EQ(kolom(*w, 1), QStringList{"B01"});

    // Notes: the captions of k1..k3, the values of the chosen note.
    w->Option5->setChecked(true);
    EXPECT_EQ(w->Combo2->count(), 3);
    EXPECT_EQ(w->Combo2->itemText(2), QStringLiteral("Expired "));
    // The first value is taken by itself and the list follows. RAK1 is also on B04, which stays
    // out as inactive.
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("RAK1"));
    EXPECT_EQ(kolom(*w, 1), QStringList{"B02"});
    w->Combo3->setCurrentText(QStringLiteral("RAK2"));
    EXPECT_EQ(kolom(*w, 1), QStringList{"B01"});
    EXPECT_EQ(w->teksSaringan(), QStringLiteral("Kode Pemasok RAK2"));
    w->Combo2->setCurrentIndex(1);
    // The second note has one value, "X". The empty note of B01 is not offered as a choice.
    EXPECT_EQ(w->Combo3->count(), 1);
    EXPECT_EQ(kolom(*w, 1), QStringList{"B02"});
    EXPECT_TRUE(perekam.semua().isEmpty());
    // A note no item has: said, and the list stays.
    w->Combo2->setCurrentIndex(2);
    EXPECT_EQ(perekam.teks(), QStringList{" Belum ada data grup barang !"});
    EXPECT_EQ(kolom(*w, 1), QStringList{"B02"});
    // Cleared so that the check after the group filter sees only messages from that part.
    perekam.bersihkan();

    // Group and department: a department of the chosen group only.
    w->OptionGroup->setChecked(true);
    EXPECT_EQ(w->ComboGroup->currentText(), QStringLiteral("MINUMAN"));
    // BOTOL and KALENG belong to G1. LAIN has the code D1 too, but in group 999, so it is not
    // offered.
    EXPECT_EQ(w->ComboDept->count(), 2);
    // Group and department are tested together: B03 has department D1 as well, but under another
    // group.
    EXPECT_EQ(kolom(*w, 1), QStringList{"B02"});
    w->ComboDept->setCurrentText(QStringLiteral("KALENG"));
    EXPECT_EQ(kolom(*w, 1), QStringList{"B01"});
    EXPECT_EQ(w->teksSaringan(), QStringLiteral("Group - MINUMAN & Dept - KALENG"));
    EXPECT_TRUE(perekam.semua().isEmpty());

    // "Semua" lists everything again and clears the search text.
    w->Text1->setText(QStringLiteral("x"));
    w->Option1->setChecked(true);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("3"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_FALSE(w->cmdcari->isEnabled());
    EXPECT_FALSE(w->OptionGroup->isChecked());
    EXPECT_FALSE(w->ComboGroup->isEnabled());
}

// Follows the search by code, barcode and name through one window, including what stays on screen
// after a failed search and what "Refresh" resets.
TEST_F(JendelaDbarang, CariKodeBarcodeDanNama)
{
    ui::PerekamPesan perekam;
    auto w = buka();
    EXPECT_FALSE(w->cmdcari->isEnabled());
    w->Option6->setChecked(true);
    // 12 characters look in the codes: no code holds them.
    w->Text1->setText(QStringLiteral(" 899123456789 "));
    // The text is the first 12 digits of B02's barcode. A search in the barcodes would find it, so
    // the failure below shows that the length, taken without the outer blanks, decides where to
    // look.
    EXPECT_TRUE(w->cmdcari->isEnabled());
    w->cmdcari->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data Tidak Ditemukan!"});
    EXPECT_EQ(perekam.semua().first().judul, QStringLiteral("Pesan"));
    // The rows stay, the count says none.
    EXPECT_EQ(w->model()->rowCount(), 3);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("0"));
    // The whole text is selected, so the next typing replaces it.
    EXPECT_EQ(w->Text1->selectedText(), w->Text1->text());
    perekam.bersihkan();
    // 13 characters look in the barcodes.
    w->Text1->setText(QStringLiteral("8991234567890"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_EQ(kolom(*w, 1), QStringList{"B02"});
    EXPECT_EQ(w->Text2->text(), QStringLiteral("1"));
    w->Text1->setText(QStringLiteral("b0"));
    w->cmdcari->click();
    EXPECT_EQ(kolom(*w, 1), (QStringList{"B01", "B02", "B03"}));
    // A search by code shades the rows, unlike the search by name further down.
    EXPECT_TRUE(w->model()->index(1, 1).data(Qt::BackgroundRole).isValid());
    // By name; an apostrophe is only a character; no shading.
    w->Option7->setChecked(true);
    w->Text1->setText(QStringLiteral("o"));
    w->cmdcari->click();
    EXPECT_EQ(kolom(*w, 1), QStringList{"B03"});
    w->Text1->setText(QStringLiteral("e"));
    w->cmdcari->click();
    EXPECT_EQ(kolom(*w, 1), QStringList{"B02"});
    // The doubled apostrophe is SQL's way to write one, so the stored name is Jum'at. B06 without
    // it must not be found by "m'a".
    d.jalankan(QStringLiteral("INSERT INTO barang (kode, nama) VALUES ('B05', 'Jum''at'), ('B06', 'Jumat')"));
    w->Text1->setText(QStringLiteral("m'a"));
    w->cmdcari->click();
    EXPECT_EQ(kolom(*w, 1), QStringList{"B05"});
    w->Text1->setText(QStringLiteral("a"));
    w->cmdcari->click();
    // "a" finds Gula, Jum'at and Jumat, so row 1 does exist and the absent background is not just
    // that of an invalid index.
    EXPECT_FALSE(w->model()->index(1, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(perekam.semua().isEmpty());

    // "Refresh": the full list by mode, the search text cleared, "Semua" chosen.
    w->Option2->setChecked(true);
    w->Text1->setText(QStringLiteral("x"));
    w->cmdrefresh->click();
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_FALSE(w->cmdcari->isEnabled());
    // The three active items from the start plus B05 and B06.
    EXPECT_EQ(w->Text2->text(), QStringLiteral("5"));

    // Space on a method moves to the search text.
    w->show();
    // hasFocus() is true only inside the active window, so the window is shown and activated
    // before the key is sent.
    QApplication::setActiveWindow(w.get());
    w->Option6->setFocus();
    QTest::keyClick(w->Option6, Qt::Key_Space);
    EXPECT_TRUE(w->Option6->isChecked());
    EXPECT_TRUE(w->Text1->hasFocus());
}

TEST_F(JendelaDbarang, TombolDanTombolGridMembukaJendelaBarang)
{
    Pengganti p;
    p.daftarkan(jendelaBarang);
    sesi.kasir = true;
    ui::PerekamPesan perekam;
    QStringList dibuka;
    QList<QVariantMap> nilai;
    // This opener records the request and opens nothing. It takes the place of the registry, and
    // the list has to cope with the null it returns.
    auto w = std::make_unique<Dbarang>(d.db(), &sesi, [&](const QString& nama, const QVariantMap& v) -> QWidget* {
        dibuka << nama;
        nilai << v;
        return nullptr;
    });
    pilihBaris(*w, 1);
    w->cmdedit->click();
    w->cmdkartu->click();
    w->cmdhpp->click();
    w->cmdhargajual->click();
    w->cmdetalase->click();
    w->cmdisi->click();
    w->cmdtidakaktif->click();
    // Follows the order of the clicks above; the checks on nilai below use the same positions.
    EXPECT_EQ(dibuka, (QStringList{"Kbarang", "Kartubarang", "Kbarang2", "ubahhargajual", "Isibarang2", "Isibarang",
                                   "DBTA"}));
    // The first five act on the current row and pass its code. The new-item window at index 5 gets
    // no values at all.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(nilai[i].value(QStringLiteral("kode")).toString(), QStringLiteral("B02"));
    // Adjusting the shelf of an existing item must not be marked as new. A value not given at all
    // would read as false too.
    EXPECT_FALSE(nilai[4].value(QStringLiteral("baru")).toBool());
    EXPECT_TRUE(nilai[5].isEmpty());

    // The grid's letters and its double click.
    dibuka.clear();
    w->show();
    QApplication::setActiveWindow(w.get());
    // The letters on the grid stand for new, edit, card and inactive list, and press the same
    // commands as the buttons.
    for (Qt::Key k : {Qt::Key_I, Qt::Key_E, Qt::Key_K, Qt::Key_T})
        QTest::keyClick(w->flexgrid, k);
    pilihBaris(*w, 0);
    emit w->flexgrid->doubleClicked(w->model()->index(0, 1));
    EXPECT_EQ(dibuka, (QStringList{"Isibarang", "Kbarang", "Kartubarang", "DBTA", "Kartubarang"}));
    // nilai was not cleared along with dibuka, so the newest entry is read from its end.
    EXPECT_EQ(nilai.last().value(QStringLiteral("kode")).toString(), QStringLiteral("B01"));
    w->flexgrid->setFocus();
    QTest::keyClick(w->flexgrid, Qt::Key_Space);
    // Space moves the focus away from the grid.
    EXPECT_FALSE(w->flexgrid->hasFocus());

    // Alt and the letter press the command from the search box too, typing nothing there.
    dibuka.clear();
    w->Text1->setFocus();
    QTest::keyClick(w->Text1, Qt::Key_I, Qt::AltModifier);
    QTest::keyClick(w->Text1, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(dibuka, (QStringList{"Isibarang", "Kbarang"}));

    // With no item in the list the row actions do nothing.
    dibuka.clear();
    w->Text1->setText(QStringLiteral("tidak ada"));
    w->Option7->setChecked(true);
    // With every item inactive, "Refresh" leaves an empty list and so no current row for the
    // commands below.
    d.jalankan(QStringLiteral("UPDATE barang SET Status = 'Tidak Aktif'"));
    w->cmdrefresh->click();
    ASSERT_EQ(w->model()->rowCount(), 0);
    w->cmdedit->click();
    w->cmdkartu->click();
    w->cmdhargajual->click();
    w->cmdhapus->click();
    EXPECT_TRUE(dibuka.isEmpty());
    // The delete button does not even ask for confirmation when there is no row to delete.
    EXPECT_TRUE(perekam.semua().isEmpty());
}

TEST_F(JendelaDbarang, HakEditHppDanJendelaSendiri)
{
    Pengganti p;
    p.daftarkan(jendelaBarang);
    sesi.CEditHpp = false;
    auto w = buka();
    // One right governs both the cost price and the selling price buttons; editing the item stays
    // possible.
    EXPECT_FALSE(w->cmdhpp->isEnabled());
    EXPECT_FALSE(w->cmdhargajual->isEnabled());
    EXPECT_TRUE(w->cmdedit->isEnabled());

    // The list opens its windows itself when no main window opens them.
    pilihBaris(*w, 2);
    w->cmdkartu->click();
    ASSERT_EQ(p.nama, QStringList{"Kartubarang"});
    EXPECT_EQ(p.nilai.first().value(QStringLiteral("kode")).toString(), QStringLiteral("B03"));
    // The window opened this way is a top-level widget outside the list, so it is found by its
    // object name and closed, or it would stay open into the next tests.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("Kartubarang"))
            t->close();
}

TEST_F(JendelaDbarang, HapusBarang)
{
    // C1 has nothing against its deletion. C2 has shelf stock, C3 a detail row with status 'b',
    // and C4 a detail row with status 's' whose transaction T2 still has 'b'. Each of the last
    // three runs into a different refusal.
    d.jalankan(QStringLiteral(
        "INSERT INTO barang (kode, nama, jumlah_akhir, jumlah_etalase) VALUES ('C1', 'Kosong', 0, 0),"
        " ('C2', 'Etalase', 0, 2), ('C3', 'Kasir', 0, 0), ('C4', 'Impor', 0, 0);"
        "INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, Status) VALUES ('T1', 'C3', 'b'), ('T2', 'C4', 's');"
        "INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, Status) VALUES ('T2', 'b')"));
    ui::PerekamPesan perekam;
    auto w = buka();
    // Selects the item by its code, lines up the answer and presses delete. The answer must be set
    // before the click, because the question is asked and answered while the click runs. A code
    // not in the list would leave the former row selected.
    const auto hapus = [&](const QString& kode, bool ya) {
        perekam.bersihkan();
        for (int r = 0; r < w->model()->rowCount(); ++r)
            if (w->model()->baris(r).kode == kode)
                pilihBaris(*w, r);
        perekam.jawabBerikut(ya);
        w->cmdhapus->click();
    };
    hapus(QStringLiteral("C1"), false);
    EXPECT_EQ(perekam.semua().first().teks, QStringLiteral("Anda yakin ingin menghapus data ini?"));
    EXPECT_EQ(perekam.semua().first().judul, QStringLiteral("Konfirmasi"));
    // After the answer no, the item is still stored.
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM barang WHERE kode = 'C1'")), QStringLiteral("1"));

    const std::pair<const char*, const char*> tolak[] = {
        {"C2", "Tidak bisa dihapus. Persediaan barang di gudang / etalase masih ada !"},
        {"C3", "Tidak bisa dihapus. Data jumlah barang masih belum di-Update ! "},
        {"C4", "Tidak bisa dihapus. Masih ada transaksi barang yang belum di-Import !"},
    };
    for (const auto& [kode, pesan] : tolak) {
        SCOPED_TRACE(kode);
        hapus(QString::fromLatin1(kode), true);
        // Entry 0 is the confirmation, entry 1 the refusal, so the stock and transaction checks
        // come after the user has agreed. value() gives an empty text if there was no second
        // message.
        EXPECT_EQ(perekam.teks().value(1), QString::fromLatin1(pesan));
        EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM barang WHERE kode = ?"), {QString::fromLatin1(kode)}),
                  QStringLiteral("1"));
    }

    hapus(QStringLiteral("C1"), true);
    // Only the question was recorded: a deletion that works adds no further notice.
    EXPECT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM barang WHERE kode = 'C1'")), QStringLiteral("0"));
    // The list shows the active items left, without the inactive ones.
    EXPECT_FALSE(kolom(*w, 1).contains(QStringLiteral("C1")));
    EXPECT_FALSE(kolom(*w, 1).contains(QStringLiteral("B04")));

    // The last item gone: said so. The cashier rows go first, as the file keeps an item they name.
    d.jalankan(QStringLiteral("DELETE FROM TDL_DETAILTRANSAKSI; DELETE FROM TBL_TRANSAKSI;"
                              "DELETE FROM barang WHERE kode <> 'B03'; UPDATE barang SET jumlah_akhir = 0"));
    // The rows were changed behind the window's back, so the list is read again. The stock of B03
    // was 3 and is now 0, as the stock check would otherwise refuse it.
    w->segarkan();
    hapus(QStringLiteral("B03"), true);
    EXPECT_EQ(perekam.teks().value(1), QStringLiteral("Tidak ada data ! "));
    EXPECT_EQ(perekam.semua().value(1).judul, QStringLiteral("Pesan"));
    EXPECT_EQ(w->model()->rowCount(), 0);
}

TEST_F(JendelaDbarang, CekKodeDouble)
{
    // A file from before codes were kept unique.
    d.jalankan(QStringLiteral("DROP INDEX ix_barang_kode;"
                              "INSERT INTO barang (kode, nama, Status) VALUES ('A1', 'Satu', 'Aktif'),"
                              " ('a1', 'Dua', 'Tidak Aktif')"));
    ui::PerekamPesan perekam;
    auto w = buka();
    // The check is hidden in normal use and appears on a double click on Label1.
    EXPECT_TRUE(w->cmdcekkode->isHidden());
    uji::klikGanda(w->Label1);
    EXPECT_FALSE(w->cmdcekkode->isHidden());
    EXPECT_FALSE(w->Label4->isHidden());
    w->cmdcekkode->click();
    // A1 and a1 count as the same code although they differ in case and one of them is inactive.
    EXPECT_EQ(perekam.teks(), QStringList{"Cek Kode = A1"});
    // The label keeps the last code looked at. B04 is the highest code and inactive, so the check
    // goes through the whole table, not just the listed items.
    EXPECT_EQ(w->Label4->text(), QStringLiteral("B04"));
    EXPECT_TRUE(w->cmdcekkode->isHidden());
    EXPECT_TRUE(w->Label4->isHidden());
}

TEST_F(JendelaDbarang, CetakKeLayoutBarang)
{
    using namespace platform::laporan;
    d.jalankan(QStringLiteral("INSERT INTO perusahaan (nama) VALUES ('TOKO UJI');"
                              "INSERT INTO temp_report (user_id, t1) VALUES ('02', 'milik 02'), ('01', 'lama')"));
    ui::PerekamPesan perekam;
    auto w = buka();
    // Builds the pages without showing them, so their texts can be read box by box.
    Dokumen dok = w->laporanCetak().susun();
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    EXPECT_EQ(dok.judul, QStringLiteral("Daftar Barang"));
    const Halaman& h = dok.halaman.first();
    for (const char* teks : {"Nama Perusahaan :", "TOKO UJI", "Nama Laporan       :", "Laporan Daftar Barang ",
                             "Filter                        :", "Semua", "No.", "Nama Barang", "Kode", "Jumlah",
                             "Unit", "Harga Jual", "Disiapkan,", "Diperiksa,", "Disetujui,",
                             "(                                      )"})
        EXPECT_TRUE(h.ada(QString::fromLatin1(teks))) << teks;
    EXPECT_EQ(dok.teksDari(QStringLiteral("Text1")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Text2")), (QStringList{"Gula", "Teh", "Kopi"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Text3")), (QStringList{"B01", "B02", "B03"}));
    // The printout has two fixed decimals where the list shows "40" and "3". The tie 10.125 is
    // rounded to 10.12 in both.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Text4")), (QStringList{"40.00", "10.12", "3.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Text5")), (QStringList{"KG", "PCS", "PCS"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Text7")), (QStringList{"16,000.00", "6,500.00", "2,500.00"}));
    // Normal layout: no shelf quantity.
    EXPECT_TRUE(dok.teksDari(QStringLiteral("Text6")).isEmpty());
    // The scratch rows are this user's; another user's stay.
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'")), QStringLiteral("3"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT t1 FROM temp_report WHERE user_id = '02'")), QStringLiteral("milik 02"));
    // In SQL a sum with a NULL in it is NULL, which nilai() would give as an empty text. "0"
    // therefore shows that the three unused columns hold values.
    EXPECT_EQ(nilai(QStringLiteral("SELECT n5 + c1 + c5 FROM temp_report WHERE user_id = '01' AND n1 = 2")),
              QStringLiteral("0"));
    EXPECT_TRUE(w->P1->isHidden());

    // Cashier layout with the group filter.
    sesi.kasir = true;
    auto k = buka();
    k->OptionGroup->setChecked(true);
    dok = k->laporanCetak().susun();
    // The filter line of the printout takes the text of the chosen group and department, and the
    // rows are those of the filtered list.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label10")), QStringList{"Group - MINUMAN & Dept - BOTOL"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Text6")), QStringList{"2.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Text3")), QStringList{"B02"});

    // The button shows the preview; a failure is said.
    k->cmdcetak->click();
    // The preview is looked up by the name of its layout. It is closed and its posted delete is
    // run before the next step.
    Pratinjau* p = pratinjauTerbuka(QStringLiteral("barang"));
    ASSERT_NE(p, nullptr);
    p->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(perekam.semua().isEmpty());
    // Without the scratch table the printout cannot be prepared. The failure has to end in a
    // message, with P1 hidden again.
    d.jalankan(QStringLiteral("DROP TABLE temp_report"));
    k->cmdcetak->click();
    EXPECT_EQ(perekam.teks(), QStringList{" Preview gagal, Kode : Temporary Report "});
    EXPECT_TRUE(k->P1->isHidden());
}

TEST_F(JendelaDbarang, EksporKeExcel)
{
    auto w = buka();
    // The sheet is built from the rows alone, so it can be checked without writing a file. Its
    // rows and columns count from 1 and row 1 holds the headings, so the second item, B02, stands
    // in row 3.
    const platform::lembar::Lembar l = Dbarang::lembarEkspor(w->model()->semua());
    EXPECT_EQ(l.nilai(1, 1).toString(), QStringLiteral("NO"));
    EXPECT_EQ(l.nilai(1, 15).toString(), QStringLiteral("BAGIAN"));
    EXPECT_TRUE(l.sel(1, 9).tebal);
    EXPECT_EQ(l.sel(1, 15).warnaIsi, platform::lembar::kWarnaJudul);
    EXPECT_DOUBLE_EQ(l.lebarKolom(1), 7);
    EXPECT_DOUBLE_EQ(l.lebarKolom(5), 35);
    EXPECT_DOUBLE_EQ(l.lebarKolom(14), 15);
    EXPECT_DOUBLE_EQ(l.lebarKolom(15), 25);
    EXPECT_EQ(l.nilai(3, 2).toString(), QStringLiteral("B02"));
    // The barcode has all its 13 digits as text, while the price in column 6 is read as a number.
    EXPECT_EQ(l.nilai(3, 3).toString(), QStringLiteral("8991234567890"));
    EXPECT_DOUBLE_EQ(l.nilai(3, 6).toDouble(), 6300);
    // One heading row and the three active items.
    EXPECT_EQ(l.jumlahBaris(), 4);

    QStringList dibuka;
    // Takes the place of the program that would open the finished file. It refers to the local
    // list dibuka, so it is reset right after the click.
    platform::lembar::setPembuka([&](const QString& berkas) {
        dibuka << berkas;
        return true;
    });
    w->cmdexcel->click();
    platform::lembar::setPembuka({});
    EXPECT_EQ(dibuka.size(), 1);
}

TEST_F(JendelaDbarang, LangkahSetup)
{
    Pengganti p;
    p.daftarkan(jendelaBarang);
    sesi.setup = true;
    // Both the session flag and the constructor's argument mark the setup step here. In this state
    // the new-item button is the way forward, and "Lanjutkan" shows but stays off until an item is
    // saved.
    auto w = buka(true);
    EXPECT_FALSE(w->Command5->isHidden());
    EXPECT_FALSE(w->Command5->isEnabled());
    for (QPushButton* b : {w->cmdcari, w->cmdhpp, w->cmdrefresh, w->cmdetalase, w->cmdhapus, w->cmdedit, w->cmdkartu,
                           w->cmdkeluar})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(w->cmdisi->isEnabled());
    w->Text1->setText(QStringLiteral("x"));
    // Typing normally enables the search button; during the setup step it must not.
    EXPECT_FALSE(w->cmdcari->isEnabled());

    // The new-item window opens as the setup step; its save turns "Lanjutkan" on.
    QList<QVariantMap> diberi;
    // Follows the window weakly, so it turns null if the window is deleted when closed.
    QPointer<IsiBarangPengganti> isian;
    ui::daftarJendela(QStringLiteral("Isibarang"), [&](const ui::KonteksJendela& k) -> QWidget* {
        diberi << k.nilai;
        isian = new IsiBarangPengganti;
        return isian;
    });
    w->cmdisi->click();
    ASSERT_TRUE(isian);
    EXPECT_TRUE(diberi.value(0).value(QStringLiteral("setup")).toBool());
    emit isian->langkahSetupSelesai();
    EXPECT_TRUE(w->Command5->isEnabled());
    isian->close();
    // Switched off by hand so that the next check proves the second way of turning it on.
    w->Command5->setEnabled(false);
    // Saved elsewhere: the list shows the new item and "Lanjutkan" comes on as well.
    d.jalankan(QStringLiteral("INSERT INTO barang (kode, nama) VALUES ('B09', 'Baru')"));
    // Static, so a window that saved an item can reach the open list without holding a pointer to
    // it. True stands for a new item.
    Dbarang::setelahSimpan(true);
    EXPECT_TRUE(w->Command5->isEnabled());
    // The three active items and the new B09.
    EXPECT_EQ(w->Text2->text(), QStringLiteral("4"));

    QSignalSpy langkah(w.get(), &Dbarang::langkahSetupSelesai);
    w->show();
    w->Command5->click();
    // One click does all of it: the signal goes out exactly once, the list closes and the step
    // "barang" is marked as done.
    EXPECT_EQ(langkah.count(), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(setup_awal::selesai(d.db(), QStringLiteral("barang")));
    // Closed during the wizard: the wizard over, no step marked done but the one saved.
    EXPECT_FALSE(sesi.setup);
    EXPECT_EQ(nilai(QStringLiteral("SELECT group_concat(nama) FROM ceksetup WHERE Status = 's'")), QStringLiteral("setup,barang"));

    // Outside the wizard closing changes nothing in the checklist.
    d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 'b'"));
    // Built without the setup argument, so closing it must neither send the signal nor touch the
    // six rows just set to 'b'.
    auto biasa = buka();
    QSignalSpy tanpa(biasa.get(), &Dbarang::langkahSetupSelesai);
    biasa->show();
    biasa->cmdkeluar->click();
    EXPECT_EQ(tanpa.count(), 0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM ceksetup WHERE Status = 'b'")), QStringLiteral("6"));
    // Saving an existing item refreshes without "Lanjutkan".
    auto lagi = buka(true);
    // The window is in its setup form again, so the button stays off because of the argument
    // false, not because of the layout.
    Dbarang::setelahSimpan(false);
    EXPECT_FALSE(lagi->Command5->isEnabled());
}

TEST_F(JendelaDbarang, DaftarLimaPuluhRibuBarangCepat)
{
    // The names count down while the codes count up, so the two orders are opposite. Every 50th
    // item is inactive, which leaves 49,000 to list. Suppliers, departments and notes are spread
    // by remainders, so each filter has many rows to find.
    d.jalankan(QStringLiteral(
        "DELETE FROM barang;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
        "INSERT INTO barang (kode, nama, barcode, jumlah_akhir, jumlah_etalase, harga_jual, deskripsi_barang, "
        "kd_pemasok, konsinyasi, KD_GROUP, kd_dept, keterangan1, Status) "
        "SELECT printf('K%06d', i), 'Barang nomor ' || (50000 - i), printf('89%011d', i), i % 97, i % 5, i * 10.5, "
        "'Persediaan ' || (i % 7), CASE WHEN i % 3 = 0 THEN 'S1' ELSE 'CASH' END, CASE WHEN i % 10 = 0 THEN 'y' ELSE "
        "'n' END, 'G1', CASE WHEN i % 2 = 0 THEN 'D1' ELSE 'D2' END, 'RAK' || (i % 20), "
        "CASE WHEN i % 50 = 0 THEN 'Tidak Aktif' ELSE 'Aktif' END FROM n"));
    sesi.kasir = true;
    ui::PerekamPesan perekam;
    // Processor time of this process, so that other tests running beside it do not count.
    const std::clock_t mulai = std::clock();
    auto w = buka();
    w->show();
    QCoreApplication::processEvents();
    // From here on the name buka means this number and hides the fixture's method, so the window
    // has to be opened above. Multiplying by 1000 before the division keeps the milliseconds that
    // whole seconds would lose.
    const long buka = static_cast<long>((std::clock() - mulai) * 1000 / CLOCKS_PER_SEC);
    EXPECT_EQ(w->model()->rowCount(), 49000);

    const std::clock_t saring = std::clock();
    // A run of filters as a user would make them: supplier, group, search by code, then everything
    // again. Events are processed after each step, so the work it posts is counted too.
    w->Option4->setChecked(true);
    w->ComboPemasok->setCurrentText(QStringLiteral("PT Sumber"));
    QCoreApplication::processEvents();
    w->OptionGroup->setChecked(true);
    QCoreApplication::processEvents();
    w->Option6->setChecked(true);
    w->Text1->setText(QStringLiteral("K0001"));
    w->cmdcari->click();
    QCoreApplication::processEvents();
    w->Option1->setChecked(true);
    QCoreApplication::processEvents();
    const long lain = static_cast<long>((std::clock() - saring) * 1000 / CLOCKS_PER_SEC);
    // "Semua" came last, so the full list is back whatever the filters before it had left.
    EXPECT_EQ(w->model()->rowCount(), 49000);
    EXPECT_TRUE(perekam.semua().isEmpty());
    uji::catatWaktu("JendelaDbarang: 50.000 barang dibuka (ms prosesor)", buka, 2500, "2,5 s prosesor");
    uji::catatWaktu("JendelaDbarang: saringan dan pencarian (ms prosesor)", lain, 4000, "4 s prosesor");
}

TEST(DaftarBarang, BulatGenapDanTeksJumlah)
{
    using daftar_barang::bulatGenap2;
    using daftar_barang::teksJumlah;
    EXPECT_DOUBLE_EQ(bulatGenap2(0.125), 0.12);
    EXPECT_DOUBLE_EQ(bulatGenap2(0.135), 0.14);
    // As a binary number 2.675 is slightly below the tie and plain rounding could give 2.67. Here
    // it counts as the decimal tie it is written as and goes to the even 2.68.
    EXPECT_DOUBLE_EQ(bulatGenap2(2.675), 2.68);
    // The same rule below zero: -1.005 lies between -1.00 and -1.01, and the even digit is 0.
    EXPECT_DOUBLE_EQ(bulatGenap2(-1.005), -1.0);
    EXPECT_DOUBLE_EQ(bulatGenap2(1.126), 1.13);
    EXPECT_EQ(teksJumlah(12), QStringLiteral("12"));
    EXPECT_EQ(teksJumlah(12.5), QStringLiteral("12.5"));
    // At most two decimals and no thousands separators, unlike the prices in the list.
    EXPECT_EQ(teksJumlah(1234567.891), QStringLiteral("1234567.89"));
    // The value rounds to zero and must lose its sign, or the list would show "-0".
    EXPECT_EQ(teksJumlah(-0.001), QStringLiteral("0"));
    EXPECT_EQ(teksJumlah(-3.25), QStringLiteral("-3.25"));
}

#include "dbarang_test.moc"
