// "Mutasi Barang" and "Daftar Mutasi" offscreen: the stock line grid's keys, check, deletes and
// line limit on the transfer window, the save with its number and refusals, the note, and the
// transfer list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/windows/Dbarang3.h"
#include "platform/report/pratinjau.h"
#include "stock/windows/DMutasi.h"
#include "stock/windows/GridStok.h"
#include "stock/windows/Mutasi.h"
#include "stock/windows/daftar.h"
#include "tests/masterdata/gerak_uji.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"
#include "tests/support/dua_pengguna.h"
#include "tests/support/fokus_uji.h"
#include "tests/ui/tutup_uji.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

// The key goes straight to the given widget, whether or not it has the focus, so most tests can
// drive the grid's boxes without making the window active first.
void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

const QString pesanLebih = QStringLiteral("Jumlah pengambilan melebihi stok yang tersedia!");

// Opens the transfer window on a database with three known items and a fixed day. In the expected
// stocks the warehouse comes first and the shelf second: A1 starts at 24|2 with 12 PCS to the DUS,
// B2 at 3|0 without a barcode, and C3 is inactive. Tests enter lines through the grid's boxes,
// then read the outcome from the grid, the recorded messages and the tables.
class JendelaMutasi : public ::testing::Test {
protected:
    // The expected figures below rest on this seed. A1 costs 1,500 a PCS and sells at 1,800, so
    // the two prices can be told apart in a line, and 2 DUS are exactly its 24 in the warehouse.
    // Changing a quantity or a cost here changes the sums in most of the tests.
    void SetUp() override
    {
        mulaiHariUji(sesi);
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, jumlah_etalase, hpp, harga_jual,"
            " barcode, Status) VALUES"
            " ('A1', 'Gula', 'PCS', 'DUS', 12, 24, 2, 1500, 1800, '8991234567890', 'Aktif'),"
            " ('B2', 'Teh', 'PCS', 'PCS', 1, 3, 0, 200, 250, NULL, 'Aktif'),"
            " ('C3', 'Lama', 'PCS', 'PCS', 1, 9, 0, 50, 60, '8990000000003', 'Tidak Aktif')"));
    }
    void TearDown() override
    {
        // The window is destroyed while the database and session it was given still exist, and
        // before the clock is set back, so that the test day does not carry over into later tests.
        w.reset();
        hapusTertunda();
        jam::setel({});
    }

    // The returned reference holds until the next call or until w is reset. On a second call the
    // new window is built before the old one is destroyed, so a test that must not have two at
    // once resets w itself first.
    Mutasi& buka()
    {
        w = std::make_unique<Mutasi>(d.db(), sesi);
        w->show();
        return *w;
    }

    // A line typed as the user does: the key and Enter, the quantity and Enter, the unit as set
    // and Enter (the stock check), the value as priced and Enter.
    static void ketikBaris(Mutasi& m, const QString& kunci, const QString& jumlah, const QString& satuan = {})
    {
        // Setting the text alone commits nothing here; the Enter after each box does. With satuan
        // empty the unit stays as the code lookup filled it in. The last Enter moves the grid to
        // the next line, so repeated calls add lines one below the other.
        GridStok* g = m.grid;
        g->tkode->setText(kunci);
        enter(g->tkode);
        g->txtjumlah->setText(jumlah);
        enter(g->txtjumlah);
        if (!satuan.isEmpty())
            g->Text1->setText(satuan);
        enter(g->Text1);
        enter(g->jual);
    }

    static void klikBaris(Mutasi& m, int baris)
    {
        m.grid->flexgrid->setCurrentCell(baris - 1, GridStok::KKode);
        emit m.grid->flexgrid->cellClicked(baris - 1, GridStok::KKode);
    }

    // Gives the warehouse and the shelf joined by a bar, such as "24|2". An unknown code gives an
    // empty string, because value(0) on an empty list does not fail.
    QString stok(const char* kode) const
    {
        return uji::baris(d.db(), QStringLiteral("SELECT jumlah_akhir, jumlah_etalase FROM barang WHERE kode = ?"),
                          {QString::fromLatin1(kode)})
            .value(0);
    }

    // Reads the counter the transfer numbers are drawn from. It is 0 until a save succeeds, which
    // lets a test see that a refused or failed save used up no number.
    int ct() const { return nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::CT); }

    // Members are destroyed in reverse order, so the window, declared last, goes before the
    // recorder, the database and the session. Keep w at the end.
    Sesi sesi;
    DatabaseUji d;
    ui::PerekamPesan perekam;
    std::unique_ptr<Mutasi> w;
};

}  // namespace

// Closing with a transfer entered and not saved asks first (tests/ui/tutup_uji.h).
TEST_F(JendelaMutasi, TanyaSebelumTutup)
{
    // The steps are: open a window, enter something unsaved, save it, and count the lines left.
    // The later steps go through w rather than a captured reference, because opening again
    // replaces the window and would leave such a reference dangling.
    ujiTanyaTutup({[&] {
                       Mutasi& m = buka();
                       return std::pair<QWidget*, QPushButton*>{&m, m.cmdkeluar};
                   },
                   [&] { ketikBaris(*w, QStringLiteral("A1"), QStringLiteral("1")); },
                   [&] {
                       // The save refuses a transfer without a remark, so the remark is filled in
                       // before the click.
                       w->txtket->setText(QStringLiteral("Isi rak depan"));
                       w->cmdsimpan->click();
                   },
                   [&] { return w->grid->jumlahBaris(); }},
                  perekam);
}

// Typed by keyboard from the reference, Enter walks the header and the direction (left as chosen,
// either one) and ends in the first line's code box, never on a button.
TEST_F(JendelaMutasi, EnterDariKepalaSampaiKodeBarisPertama)
{
    Mutasi& m = buka();
    for (QRadioButton* arah : {m.Option1, m.Option2}) {
        arah->click();
        EXPECT_TRUE(uji::enterSampai(m.txtref, m.grid->tkode));
        EXPECT_TRUE(arah->isChecked());
        // A code typed at once after the remark's Enter, the direction still ahead, reaches the
        // code box and leaves the direction as it was.
        m.txtket->setFocus();
        // The direction buttons lie between the remark and the code box, so after this Enter one
        // of them has the focus. The "A" is sent to that button and must be passed on to the code
        // box; events are then processed so that any pending focus change is done before "1" goes
        // to whichever widget has the focus. Only if both keys arrive does the box read "A1".
        QTest::keyClick(m.txtket, Qt::Key_Return);
        QWidget* pilihan = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<QRadioButton*>(pilihan));
        QTest::keyClick(pilihan, 'A');
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        EXPECT_EQ(QApplication::focusWidget(), m.grid->tkode);
        EXPECT_EQ(m.grid->tkode->text(), QStringLiteral("A1"));
        EXPECT_TRUE(arah->isChecked());
        // Emptied so that the pass for the other direction starts from a blank code box.
        m.grid->tkode->clear();
    }
}

// The window opens in "No. Ref." with its "-" selected: a reference typed at once replaces it.
TEST_F(JendelaMutasi, NoRefDiketikMenggantiTandaKosong)
{
    Mutasi& m = buka();
    // focusWidget() reports a widget of the active window only, so the window is made active
    // before the focus is checked.
    QApplication::setActiveWindow(&m);
    // The first pass tests the window as opened, the second the state after "new". Had the "-" not
    // been selected, the typed text would be added to it instead of replacing it.
    for (int kali = 0; kali < 2; ++kali) {
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), m.txtref);
        EXPECT_EQ(m.txtref->text(), QStringLiteral("-"));
        QTest::keyClicks(m.txtref, QStringLiteral("MUT-01"));
        EXPECT_EQ(m.txtref->text(), QStringLiteral("MUT-01"));
        // And again on a new transfer.
        m.txtref->setText(QStringLiteral("-"));
        // Setting the text just before dropped any selection, so the selection the second pass
        // relies on must come from this click.
        m.cmdbaru->click();
    }
}

// The direction decides the two leading letters, GE from warehouse to shelf and EG back, while the
// digits stay the same. Switching to and fro must not draw a number: after two changes it still
// ends in 0001.
TEST_F(JendelaMutasi, TerbukaDanArahMenentukanNomor)
{
    daftarJendelaStock();
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("Mutasi")));
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("DMutasi")));

    Mutasi& m = buka();
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Mutasi Barang"));
    EXPECT_TRUE(m.Option1->isChecked());
    EXPECT_EQ(m.txtnomor->text(), QStringLiteral("GE0326010001"));
    EXPECT_EQ(m.txtref->text(), QStringLiteral("-"));
    EXPECT_EQ(m.txttotal->text(), QStringLiteral("0.00"));
    EXPECT_EQ(m.Text2->text(), QStringLiteral("05/03/2026"));
    EXPECT_TRUE(m.cmdsimpan->isEnabled());
    EXPECT_FALSE(m.CmdCetak->isEnabled());
    QTableWidget* g = m.grid->flexgrid;
    ASSERT_EQ(g->rowCount(), 199);
    ASSERT_EQ(g->columnCount(), 9);
    EXPECT_EQ(g->horizontalHeaderItem(5)->text(), QStringLiteral("Harga Satuan"));
    EXPECT_TRUE(g->isColumnHidden(GridStok::KBarcode));
    EXPECT_TRUE(g->isColumnHidden(GridStok::KHpp));
    EXPECT_EQ(g->item(198, 0)->text(), QStringLiteral("199"));
    EXPECT_TRUE(m.grid->tkode->isVisible());
    EXPECT_FALSE(m.grid->tombol->isEnabled());

    m.Option2->click();
    EXPECT_EQ(m.txtnomor->text(), QStringLiteral("EG0326010001"));
    m.Option1->click();
    EXPECT_EQ(m.txtnomor->text(), QStringLiteral("GE0326010001"));
    EXPECT_TRUE(perekam.teks().isEmpty());
}

// Follows one transfer from the typed code to the printed note and on to the next transfer. The 2
// DUS take all of the warehouse's 24 PCS, the largest quantity the stock check lets through.
TEST_F(JendelaMutasi, DuaDusKeEtalaseDisimpanLaluDicetak)
{
    Mutasi& m = buka();
    GridStok* g = m.grid;
    // Typed in lower case on purpose: the lookup finds the item and puts its code back in
    // capitals. The line starts as 1 PCS at the cost of 1,500, not at the selling price of 1,800.
    g->tkode->setText(QStringLiteral("a1"));
    enter(g->tkode);
    EXPECT_EQ(g->tkode->text(), QStringLiteral("A1"));
    EXPECT_EQ(g->sel(1, GridStok::KNama), QStringLiteral("Gula"));
    EXPECT_EQ(g->sel(1, GridStok::KHarga), QStringLiteral("1,500.00"));
    EXPECT_EQ(g->txtjumlah->text(), QStringLiteral("1"));
    EXPECT_EQ(g->Text1->text(), QStringLiteral("PCS"));
    EXPECT_EQ(m.txttotal->text(), QStringLiteral("1,500.00"));

    g->txtjumlah->setText(QStringLiteral("2"));
    enter(g->txtjumlah);
    // The unit from its list: Down opens it, moving in it copies, Enter checks the stock.
    QTest::keyClick(g->Text1, Qt::Key_Down);
    // The list opens on the current unit, PCS, so one Down reaches DUS. Its price is 12 x 1,500 =
    // 18,000, and two of them make 36,000.
    ASSERT_TRUE(g->List1->isVisible());
    QTest::keyClick(g->List1, Qt::Key_Down);
    EXPECT_EQ(g->Text1->text(), QStringLiteral("DUS"));
    enter(g->List1);
    EXPECT_FALSE(g->List1->isVisible());
    EXPECT_EQ(g->sel(1, GridStok::KHarga), QStringLiteral("18,000.00"));
    EXPECT_EQ(g->sel(1, GridStok::KTotal), QStringLiteral("36,000.00"));
    enter(g->jual);
    EXPECT_EQ(g->jumlahBaris(), 1);
    // The active line is already the second, empty one, while the count covers filled lines only.
    EXPECT_EQ(g->barisAktif(), 2);
    EXPECT_EQ(m.txttotal->text(), QStringLiteral("36,000.00"));
    EXPECT_TRUE(perekam.teks().isEmpty());

    // Without a description nothing is written.
    m.cmdsimpan->click();
    // The refusal must leave no trace: no header row, and the counter still at 0, so the later
    // save gets the number the window has been showing.
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Masih ada data yang belum diisi!"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hmutasi")), QStringLiteral("0"));
    EXPECT_EQ(ct(), 0);

    m.txtket->setText(QStringLiteral("Isi rak depan"));
    m.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    // 2 DUS are 24 PCS, so the warehouse goes from 24 to 0 and the shelf from 2 to 26. The line
    // itself is stored as entered, 2 DUS. The cost of the item stays at 1,500 and keluar_masuk2
    // gets no row.
    EXPECT_EQ(stok("A1"), QStringLiteral("0|26"));
    EXPECT_EQ(ct(), 1);
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT nomor, tanggal, no_ref, ket FROM hmutasi")),
              QStringList{QStringLiteral("GE0326010001|2026-03-05|-|Isi rak depan")});
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, nama, jumlah, satuan, barcode FROM dmutasi")),
              QStringList{QStringLiteral("A1|Gula|2|DUS|8991234567890")});
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT hpp FROM barang WHERE kode = 'A1'")), QStringLiteral("1500"));
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2")), QStringLiteral("0"));
    // The two buttons swap once the transfer is stored: it cannot be saved a second time by
    // another click, and only now can it be printed.
    EXPECT_FALSE(m.cmdsimpan->isEnabled());
    EXPECT_TRUE(m.CmdCetak->isEnabled());

    m.CmdCetak->click();
    // The preview is found by its report name. The test deletes it below, once the texts have been
    // read.
    platform::laporan::Pratinjau* p = platform::laporan::pratinjauTerbuka(QStringLiteral("CtkMutasi"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dokumen().judul, QStringLiteral("Data Mutasi"));
    ASSERT_EQ(p->dokumen().jumlahHalaman(), 1);
    const QStringList teks = p->dokumen().halaman[0].semuaTeks();
    EXPECT_TRUE(teks.contains(QStringLiteral("Nota Mutasi")));
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("Label2")), QStringList{QStringLiteral("GE0326010001")});
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("Label48")), QStringList{QStringLiteral("Isi rak depan")});
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("txtSatuan")), QStringList{QStringLiteral("DUS")});
    EXPECT_FALSE(teks.contains(QStringLiteral("18,000.00")));  // no prices
    EXPECT_FALSE(teks.contains(QStringLiteral("36,000.00")));
    delete p;

    // A new transfer keeps the direction and the date, and numbers on.
    m.cmdbaru->click();
    EXPECT_EQ(m.txtnomor->text(), QStringLiteral("GE0326010002"));
    EXPECT_EQ(m.grid->jumlahBaris(), 0);
    EXPECT_TRUE(m.txtket->text().isEmpty());
}

// The number shown while typing is only a forecast. It read 0001, but the counter moved to 1
// before the save, which therefore draws 0002 and puts it in the box too. EG takes from the shelf:
// 2 PCS leave it at 0 and bring the warehouse to 26.
TEST_F(JendelaMutasi, NomorDariPenghitungSaatSimpan)
{
    Mutasi& m = buka();
    m.Option2->click();
    ketikBaris(m, QStringLiteral("A1"), QStringLiteral("2"));
    m.txtket->setText(QStringLiteral("Kembali"));
    // A costing number drawn meanwhile on the same counter.
    nomor::tambahHitung(d.db(), QStringLiteral("01"), nomor::Penghitung::CT);
    m.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(m.txtnomor->text(), QStringLiteral("EG0326010002"));
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT nomor FROM hmutasi")), QStringLiteral("EG0326010002"));
    EXPECT_EQ(stok("A1"), QStringLiteral("26|0"));
}

TEST_F(JendelaMutasi, GagalSimpanMembatalkanSemuanya)
{
    Mutasi& m = buka();
    ketikBaris(m, QStringLiteral("A1"), QStringLiteral("1"));
    m.txtket->setText(QStringLiteral("x"));
    // Dropping the line table after the line is entered makes the save itself fail. Header,
    // counter and both stocks must then stand as before and no lock may be left behind, while the
    // button stays enabled and the number unchanged so that the user can try again.
    d.jalankan(QStringLiteral("DROP TABLE dmutasi"));
    m.cmdsimpan->click();
    ASSERT_FALSE(perekam.semua().isEmpty());
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Tulis pesan dibawah ini !!"));
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hmutasi")), QStringLiteral("0"));
    EXPECT_EQ(ct(), 0);
    EXPECT_EQ(stok("A1"), QStringLiteral("24|2"));
    EXPECT_TRUE(kunciBebas(d.db()));
    EXPECT_TRUE(m.cmdsimpan->isEnabled());
    EXPECT_EQ(m.txtnomor->text(), QStringLiteral("GE0326010001"));
}

TEST_F(JendelaMutasi, CekStokTerhadapLokasiSumber)
{
    // The flag picks the source: false checks against the warehouse's 24, true against the shelf's
    // 2. The quantity is turned into small units and rounded before it is compared: 2 DUS give 24,
    // which fits, and 2.6 PCS gives 3, which is more than 2.
    struct Kasus {
        bool etalase;
        const char* jumlah;
        const char* satuan;
        bool lebih;
    } kasus[] = {
        {false, "2", "DUS", false},   // exactly the 24 in the warehouse
        {false, "25", "PCS", true},   // one small unit more
        {true, "2.5", "PCS", false},  // rounds to 2, the shelf's quantity
        {true, "2.6", "PCS", true},
        {true, "-5", "PCS", false},
    };
    Mutasi& m = buka();
    GridStok* g = m.grid;
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(std::string(k.jumlah) + " " + k.satuan);
        (k.etalase ? m.Option2 : m.Option1)->click();
        // A new transfer clears the line of the previous case but keeps the direction just chosen,
        // which is why the direction can be clicked first.
        m.cmdbaru->click();
        perekam.bersihkan();
        g->tkode->setText(QStringLiteral("A1"));
        enter(g->tkode);
        g->txtjumlah->setText(QString::fromLatin1(k.jumlah));
        g->Text1->setText(QString::fromLatin1(k.satuan));
        enter(g->Text1);
        // A refused line falls back to 1 PCS at 1,500 and the window's total follows. An accepted
        // one keeps the quantity as typed, so 2.5 stays 2.5 in the grid although it was compared
        // as 2.
        if (k.lebih) {
            EXPECT_EQ(perekam.teks(), QStringList{pesanLebih});
            EXPECT_EQ(g->sel(1, GridStok::KJumlah), QStringLiteral("1"));
            EXPECT_EQ(g->sel(1, GridStok::KSatuan), QStringLiteral("PCS"));
            EXPECT_EQ(g->sel(1, GridStok::KHarga), QStringLiteral("1,500.00"));
            EXPECT_EQ(g->sel(1, GridStok::KTotal), QStringLiteral("1,500.00"));
            EXPECT_EQ(m.txttotal->text(), QStringLiteral("1,500.00"));
        } else {
            EXPECT_TRUE(perekam.teks().isEmpty());
            EXPECT_EQ(g->sel(1, GridStok::KJumlah), QString::fromLatin1(k.jumlah));
        }
    }

    // A unit clicked with the mouse is priced without the check.
    m.Option1->click();
    m.cmdbaru->click();
    perekam.bersihkan();
    g->tkode->setText(QStringLiteral("A1"));
    enter(g->tkode);
    g->txtjumlah->setText(QStringLiteral("3"));
    enter(g->txtjumlah);
    QTest::keyClick(g->Text1, Qt::Key_Down);
    g->List1->setCurrentRow(1);
    // Selecting a row in code does not emit itemClicked, so the click is emitted by hand. 3 DUS
    // are 36 PCS against 24 in stock, yet no message comes and the line is priced at 3 x 18,000 =
    // 54,000.
    emit g->List1->itemClicked(g->List1->item(1));
    EXPECT_TRUE(perekam.teks().isEmpty());
    EXPECT_EQ(g->sel(1, GridStok::KSatuan), QStringLiteral("DUS"));
    EXPECT_EQ(g->sel(1, GridStok::KTotal), QStringLiteral("54,000.00"));
    EXPECT_FALSE(g->List1->isVisible());
}

// One item on two lines is held to the source's stock as on one: 1 DUS and 12 PCS are the 24 in
// the warehouse; a further PCS is refused like 25 PCS on one line. Another item does not count.
TEST_F(JendelaMutasi, CekStokMenghitungBarisLainBarangSama)
{
    Mutasi& m = buka();
    GridStok* g = m.grid;
    m.Option1->click();
    ketikBaris(m, QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("DUS"));
    ketikBaris(m, QStringLiteral("A1"), QStringLiteral("12"), QStringLiteral("PCS"));
    ketikBaris(m, QStringLiteral("B2"), QStringLiteral("3"), QStringLiteral("PCS"));
    EXPECT_TRUE(perekam.teks().isEmpty()) << perekam.teks().join('|').toStdString();
    // The A1 lines above already use 12 + 12 = 24, so this single PCS makes 25 and is refused.
    // B2's 3 PCS, all it has, belong to another item and are not added in.
    g->tkode->setText(QStringLiteral("A1"));
    enter(g->tkode);
    g->txtjumlah->setText(QStringLiteral("1"));
    g->Text1->setText(QStringLiteral("PCS"));
    enter(g->Text1);
    EXPECT_EQ(perekam.teks(), QStringList{pesanLebih});
}

// With "no negative stock" the save judges the warehouse again: another user sold 2 of the 3
// the line was checked against, and "Simpan" names the item and what is left, writing nothing.
// So does a line whose unit was clicked past the check.
TEST_F(JendelaMutasi, SimpanMenilaiGudangLagi)
{
    d.jalankan(QStringLiteral("UPDATE jumlahakhir SET Status = 'n'"));
    Mutasi& m = buka();
    GridStok* g = m.grid;
    ketikBaris(m, QStringLiteral("B2"), QStringLiteral("3"));
    m.txtket->setText(QStringLiteral("Isi rak depan"));
    ASSERT_TRUE(perekam.teks().isEmpty());
    uji::DuaPengguna dua(d);
    uji::jualBarang(dua.b, QStringLiteral("B2"), 2, QDate(2026, 3, 5));
    // The fingerprint is taken after the other user's sale, so a difference could come only from
    // the refused save. That sale leaves 3 - 2 = 1 PCS, the figure the message must name.
    const auto sebelum = uji::sidikBerkas(d.db());
    m.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Jumlah stok Teh di gudang tidak mencukupi, tinggal 1 PCS !"));
    EXPECT_EQ(uji::sidikBerkas(d.db()), sebelum);
    EXPECT_EQ(stok("B2"), QStringLiteral("1|0"));

    m.cmdbaru->click();
    g->tkode->setText(QStringLiteral("A1"));
    enter(g->tkode);
    g->txtjumlah->setText(QStringLiteral("3"));
    enter(g->txtjumlah);
    QTest::keyClick(g->Text1, Qt::Key_Down);
    g->List1->setCurrentRow(1);
    // The clicked unit skips the check at the line, so 3 DUS, 36 PCS, reach the save. There they
    // are measured against the 24 in the warehouse and refused.
    emit g->List1->itemClicked(g->List1->item(1));
    m.txtket->setText(QStringLiteral("Isi rak depan"));
    m.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Jumlah stok Gula di gudang tidak mencukupi, tinggal 24 PCS !"));
    EXPECT_EQ(stok("A1"), QStringLiteral("24|2"));
}

TEST_F(JendelaMutasi, KunciKodeAtauBarcode)
{
    // The setting is a length: a key of at least that many characters is looked up as a barcode, a
    // shorter one as an item code. With 13 the twelve-digit key is sought as a code, and with 0
    // "A1" is sought as a barcode; neither is found, so the picker opens.
    struct Kasus {
        const char* setting;
        const char* kunci;
        const char* kode;  // the line's code; empty: the picker opened
    } kasus[] = {
        {"13", "A1", "A1"},
        {"13", "8991234567890", "A1"},
        {"13", "899123456789", ""},  // shorter: looked up as a code
        {"0", "A1", ""},             // every key a barcode
        {"0", "8991234567890", "A1"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(std::string(k.setting) + " " + k.kunci);
        sql::jalankan(d.db(), QStringLiteral("UPDATE tambahan SET Status = ? WHERE aplikasi = 'barcode'"),
                      {QString::fromLatin1(k.setting)});
        Mutasi& m = buka();
        m.grid->tkode->setText(QString::fromLatin1(k.kunci));
        enter(m.grid->tkode);
        Dbarang3* p = Dbarang3::aktif();
        if (*k.kode) {
            EXPECT_EQ(p, nullptr);
            EXPECT_EQ(m.grid->sel(1, GridStok::KKode), QString::fromLatin1(k.kode));
            EXPECT_EQ(m.grid->jumlahBaris(), 1);
        } else {
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(p->cmdMutasi->isVisible());
            EXPECT_EQ(m.grid->jumlahBaris(), 0);
            p->close();
        }
        // Window and picker are cleared away before the next case, as a picker left over would be
        // mistaken for one that case had opened.
        w.reset();
        hapusTertunda();
    }

    // The last case left the setting at 0, under which the codes typed below would be taken for
    // barcodes.
    sql::jalankan(d.db(), QStringLiteral("UPDATE tambahan SET Status = '13' WHERE aplikasi = 'barcode'"));
    Mutasi& m = buka();
    GridStok* g = m.grid;
    g->tkode->setText(QStringLiteral("C3"));
    enter(g->tkode);
    // An inactive item is found but refused with a message, and the line stays empty instead of
    // the picker opening.
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Status barang TIDAK AKTIF")});
    EXPECT_EQ(g->jumlahBaris(), 0);
    EXPECT_TRUE(g->sel(1, GridStok::KNama).isEmpty());

    ketikBaris(m, QStringLiteral("B2"), QStringLiteral("1"));
    // B2 has no barcode in the table; the grid shows "-" for it.
    EXPECT_EQ(g->sel(1, GridStok::KBarcode), QStringLiteral("-"));
}

TEST_F(JendelaMutasi, PemilihMengisiBarisDenganHargaJual)
{
    Mutasi& m = buka();
    GridStok* g = m.grid;
    // Enter on an empty code box opens the picker. A line filled from there carries the selling
    // price, 1,800, unlike one typed by code, which starts at the cost.
    enter(g->tkode);
    Dbarang3* p = Dbarang3::aktif();
    ASSERT_NE(p, nullptr);
    pilihBaris(p->flexgrid, 0);  // Gula, by name
    p->cmdMutasi->click();
    hapusTertunda();
    EXPECT_EQ(g->tkode->text(), QStringLiteral("A1"));
    EXPECT_EQ(g->sel(1, GridStok::KHarga), QStringLiteral("1,800.00"));
    EXPECT_EQ(g->jumlahBaris(), 1);
    EXPECT_EQ(m.txttotal->text(), QStringLiteral("1,800.00"));
    // Enter on the quantity prices the line at its average cost.
    enter(g->txtjumlah);
    EXPECT_EQ(g->sel(1, GridStok::KHarga), QStringLiteral("1,500.00"));
}

TEST_F(JendelaMutasi, HapusBaris)
{
    Mutasi& m = buka();
    GridStok* g = m.grid;
    ketikBaris(m, QStringLiteral("A1"), QStringLiteral("1"));
    klikBaris(m, 1);
    EXPECT_TRUE(g->tombol->isEnabled());
    g->tombol->click();
    EXPECT_EQ(g->jumlahBaris(), 0);
    EXPECT_EQ(g->barisAktif(), 1);
    EXPECT_EQ(m.txttotal->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(g->tkode->text().isEmpty());
    EXPECT_TRUE(g->sel(1, GridStok::KKode).isEmpty());
    EXPECT_FALSE(g->tombol->isEnabled());

    ketikBaris(m, QStringLiteral("A1"), QStringLiteral("1"));
    ketikBaris(m, QStringLiteral("B2"), QStringLiteral("2"));
    ketikBaris(m, QStringLiteral("A1"), QStringLiteral("3"));
    // With the middle line deleted, the third moves up with its hidden barcode but takes the
    // number 2, and the row it left is emptied. The total is then 1 x 1,500 + 3 x 1,500 = 6,000.
    klikBaris(m, 2);
    g->tombol->click();
    EXPECT_EQ(g->jumlahBaris(), 2);
    EXPECT_EQ(g->sel(2, GridStok::KKode), QStringLiteral("A1"));
    EXPECT_EQ(g->sel(2, GridStok::KJumlah), QStringLiteral("3"));
    EXPECT_EQ(g->sel(2, GridStok::KBarcode), QStringLiteral("8991234567890"));
    EXPECT_EQ(g->sel(2, GridStok::KNo), QStringLiteral("2"));
    EXPECT_TRUE(g->sel(3, GridStok::KKode).isEmpty());
    EXPECT_EQ(g->tkode->text(), QStringLiteral("A1"));  // the line moved up is the edited one
    EXPECT_EQ(m.txttotal->text(), QStringLiteral("6,000.00"));

    // Two lines of one item move it twice.
    m.txtket->setText(QStringLiteral("dua baris"));
    m.cmdsimpan->click();
    // The remaining lines move 1 and 3 PCS of A1, so the warehouse falls from 24 to 20 and the
    // shelf rises from 2 to 6.
    EXPECT_EQ(stok("A1"), QStringLiteral("20|6"));
}

TEST_F(JendelaMutasi, Baris199DanBatasnya)
{
    Mutasi& m = buka();
    GridStok* g = m.grid;
    // The unit box is skipped, so the stock check does not run and B2's 3 in stock do not limit
    // the loop. Each line keeps the quantity 1 at a cost of 200, hence 199 x 200 = 39,800.
    for (int i = 0; i < 199; ++i) {
        g->tkode->setText(QStringLiteral("B2"));
        enter(g->tkode);
        enter(g->jual);
    }
    EXPECT_EQ(g->jumlahBaris(), 199);
    EXPECT_TRUE(perekam.teks().isEmpty());
    EXPECT_EQ(m.txttotal->text(), QStringLiteral("39,800.00"));
    // There is no 200th line.
    g->tkode->setText(QStringLiteral("A1"));
    // With the grid full, the active line stays 199. The new code therefore replaces that line's
    // item, and the count does not grow.
    enter(g->tkode);
    enter(g->jual);
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Jumlah baris transaksi sudah mencapai batas 199 baris !")});
    EXPECT_EQ(g->jumlahBaris(), 199);
    EXPECT_EQ(g->sel(199, GridStok::KKode), QStringLiteral("A1"));
}

// ---- the transfer list ----

class JendelaDaftarMutasi : public JendelaMutasi {
protected:
    // The base set-up comes first for the items and the test day. One transfer is dated the day
    // before, so it falls outside the list's opening range, and only GE0326010002 has lines.
    void SetUp() override
    {
        JendelaMutasi::SetUp();
        d.jalankan(QStringLiteral(
            "INSERT INTO hmutasi (nomor, tanggal, no_ref, ket) VALUES"
            " ('GE0326010001', '2026-03-04', '-', 'kemarin'),"
            " ('GE0326010002', '2026-03-05', 'PT0326010007', 'Dari Transaksi Pembelian'),"
            " ('EG0326010003', '2026-03-05', 'R9', 'kembali');"
            "INSERT INTO dmutasi (nomor, kode, nama, jumlah, satuan, barcode) VALUES"
            " ('GE0326010002', 'A1', 'Gula', 2, 'DUS', NULL), ('GE0326010002', 'B2', 'Teh', 1.5, 'PCS', NULL)"));
    }
};

TEST_F(JendelaDaftarMutasi, HariIniRentangDanRincian)
{
    DMutasi l(d.db());
    l.show();
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Daftar Mutasi"));
    EXPECT_EQ(kolomGrid(l.ListView1, 0), (QStringList{QStringLiteral("GE0326010002"), QStringLiteral("EG0326010003")}));
    EXPECT_EQ(kolomGrid(l.ListView1, 3),
              (QStringList{QStringLiteral("Dari Transaksi Pembelian"), QStringLiteral("kembali")}));
    EXPECT_EQ(kolomGrid(l.ListView1, 1).value(0), QStringLiteral("05/03/2026"));
    EXPECT_EQ(l.modelRincian()->rowCount(), 100);

    // Row 0 is GE0326010002, the transfer with two lines. The detail grid keeps its 100 rows
    // whatever is shown, so the third quantity is blank rather than absent.
    l.tampilRincian(0);
    ASSERT_EQ(l.modelRincian()->rowCount(), 100);
    EXPECT_EQ(kolomGrid(l.flexgrid, 2).mid(0, 3), (QStringList{QStringLiteral("2"), QStringLiteral("1.5"), QString()}));
    EXPECT_EQ(kolomGrid(l.flexgrid, 3).mid(0, 2), (QStringList{QStringLiteral("DUS"), QStringLiteral("PCS")}));

    // Only the start date is moved. From the 4th, all three transfers fall in the range; from the
    // 6th, the start lies after the end and the list is simply empty, without a message.
    l.DTPicker1->setDate(QDate(2026, 3, 4));
    l.Command1->click();
    EXPECT_EQ(l.modelKepala()->rowCount(), 3);
    l.DTPicker1->setDate(QDate(2026, 3, 6));
    l.Command1->click();
    EXPECT_EQ(l.modelKepala()->rowCount(), 0);
    EXPECT_EQ(l.Text1->text(), QStringLiteral("06/03/2026"));
    EXPECT_TRUE(perekam.teks().isEmpty());
}

TEST_F(JendelaDaftarMutasi, SeratusRibuMutasiTanpaJedaCepat)
{
    // The generated numbers end in 100001 to 200000, clear of the seeded ones. All are dated on
    // the test day, so the list holds them and the two seeded transfers of that day, 100,002 rows
    // in all.
    sql::jalankan(d.db(), QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
                                         " INSERT INTO hmutasi (nomor, tanggal, no_ref, ket) SELECT printf('GE0326%06d', 100000 + i),"
                                         " '2026-03-05', '-', 'banyak' FROM n"));
    DMutasi l(d.db());
    QElapsedTimer t;
    // The clock starts after the window is built, so only the one call that fills the list is
    // measured.
    t.start();
    l.isi_data();
    const qint64 ms = t.elapsed();
    EXPECT_EQ(l.modelKepala()->rowCount(), 100002);
    std::printf("100,000 transfers listed in %lld ms\n", static_cast<long long>(ms));
    uji::catatWaktu("JendelaDaftarMutasi: 100.000 mutasi didaftar (ms)", ms, 3000, "3 s");
}

TEST_F(JendelaMutasi, JumlahDitinggalTanpaEnterDisimpanSepertiTampil)
{
    // A quantity typed in a local habit ("2.000") and left by Tab or by a click on "Simpan"
    // instead of Enter: the box shows what it read, and the stored line and stocks follow it.
    struct Kasus {
        const char* cara;
        std::function<void(Mutasi&)> tinggalkan;
        QString stok;  // A1 in the warehouse and on the shelf afterwards
    };
    // Both cases use the same window and database, so the stocks add up and their order matters:
    // 24|2 becomes 22|4 after the first 2 PCS and 20|6 after the second.
    const QVector<Kasus> kasus = {
        {"Tab", [](Mutasi& m) { QTest::keyClick(m.grid->txtjumlah, Qt::Key_Tab); }, QStringLiteral("22|4")},
        {"klik", [](Mutasi& m) { QTest::mouseClick(m.cmdsimpan, Qt::LeftButton); }, QStringLiteral("20|6")},
    };
    Mutasi& m = buka();
    // Focus changes reach the boxes of the active window only, as on a desktop.
    QApplication::setActiveWindow(&m);
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.cara);
        m.cmdbaru->click();
        // Noted before the save so that the query below reads this case's line and not that of the
        // case before.
        const QString nomor = m.txtnomor->text();
        GridStok* g = m.grid;
        g->tkode->setText(QStringLiteral("A1"));
        enter(g->tkode);
        g->txtjumlah->selectAll();
        QTest::keyClicks(g->txtjumlah, QStringLiteral("2.000"));
        m.txtket->setText(QStringLiteral("Isi rak depan"));
        perekam.bersihkan();
        k.tinggalkan(m);
        // After Tab the transfer is still unsaved and is saved here. The mouse click has already
        // saved it and disabled the button, so the check keeps the second case from clicking
        // again.
        if (m.cmdsimpan->isEnabled())
            m.cmdsimpan->click();
        EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
        EXPECT_EQ(g->txtjumlah->text(), QStringLiteral("2"));
        EXPECT_EQ(g->sel(1, GridStok::KJumlah), QStringLiteral("2"));
        EXPECT_EQ(m.txttotal->text(), QStringLiteral("3,000.00"));
        EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, jumlah, satuan FROM dmutasi WHERE nomor = ?"),
                             {nomor}),
                  QStringList{QStringLiteral("A1|2|PCS")});
        EXPECT_EQ(stok("A1"), k.stok);
    }
}
