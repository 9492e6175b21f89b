// The line entry of "Transaksi Penjualan" offscreen: code and barcode lookup, units and prices,
// the discount box, the stock and order checks, the editors' walk down the grid and the checks
// of a whole invoice and return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "core/pengaturan.h"
#include "masterdata/windows/Dbarang3.h"
#include "sales/windows/Tpenjualan.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/fokus_uji.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"

using namespace selvantar;
using namespace selvantar::uji;
using H = Tpenjualan::Halaman;

namespace {

// Sends Return straight to the given box, whichever widget has the focus, so a test can skip steps
// of the walk, for example accept a line with Enter on the price right after the code.
void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

// Each test gets a fresh database, session and message recorder, and opens the window itself with
// buka(). Whatever the window must find at its start, such as a setting, a right or the check
// status, is therefore set before that call.
class BarisTpenjualan : public ::testing::Test {
protected:
    void SetUp() override
    {
        mulaiHariUji(sesi);
        // The numbers are picked to land on edges. Apel has a 12-character code beside a
        // 13-character barcode, and its stock of 30 pieces holds two boxes of 12 but not three
        // (36). Bayam has no barcode. X9 is inactive, with the same price of 20 for both of its
        // units.
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, barcode, nunit, bunit, konversi, hpp, harga_jual, harga_jual1, harga_jual2, "
            "harga_jualBig, harga_jualBig2, harga_jualBig3, jumlah_akhir, Status) VALUES "
            "('123456789012', 'Apel', '1234567890123', 'PCS', 'DUS', 12, 600, 1000, 950, 900, 11000, 10500, 10000, "
            "30, 'Aktif'),"
            "('B2', 'Bayam', '', 'PCS', 'IKAT', 5, 200, 250, 240, 230, 1200, 1150, 1100, 100, 'Aktif'),"
            "('X9', 'Lama', '', 'PCS', 'DUS', 1, 10, 20, 20, 20, 20, 20, 20, 5, 'Tidak Aktif')"));
        // Sets the length at which typed text counts as a barcode: 12 characters are still looked
        // up as a code, 13 as a barcode.
        pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("barcode"), QStringLiteral("13"));
    }
    void TearDown() override
    {
        // The window goes first, while the database and the session it was built from still exist.
        w.reset();
        hapusTertunda();
        jam::setel({});
    }

    // Must run before sel() or a direct use of w, which is null until then. The window is made
    // active so that focus moves between its boxes can be followed.
    Tpenjualan& buka()
    {
        w = std::make_unique<Tpenjualan>(d.db(), sesi);
        w->show();
        QApplication::setActiveWindow(w.get());
        return *w;
    }

    // Reads the grid's cell, not the edit box lying over it, so a match proves that the value was
    // written to the line. Lines count from 1 here, while setCurrentCell on the table counts from
    // 0.
    QString sel(int baris, int kolom, H h = H::Faktur) const { return w->editor(h)->teks(baris, kolom); }

    // The text is set in one go, without key events, and only the Enter starts the lookup. Focus
    // is put on the box first, so a later check of the focus shows where the lookup moved it.
    void ketikKode(QLineEdit* kotak, const QString& kode)
    {
        kotak->setFocus();
        kotak->setText(kode);
        enter(kotak);
    }

    DatabaseUji d;
    Sesi sesi;
    // Declared after the database and the session, so it would also be destroyed before them if
    // TearDown did not reset it.
    std::unique_ptr<Tpenjualan> w;
    // Keeps the messages the window raises, in order, for the tests to read. Questions are
    // answered in advance through jawabBerikut().
    ui::PerekamPesan rekam;
};

TEST_F(BarisTpenjualan, KodeAtauBarcode)
{
    Tpenjualan& t = buka();
    ketikKode(t.tkode, QStringLiteral("123456789012"));
    EXPECT_EQ(sel(1, Tpenjualan::KNama), QStringLiteral("Apel"));
    EXPECT_EQ(sel(1, Tpenjualan::KHarga), QStringLiteral("1,000.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KHargaAwal), QStringLiteral("1,000.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KSatuan), QStringLiteral("PCS"));
    EXPECT_EQ(t.txtjumlah->text(), QStringLiteral("1"));
    // One entry for each of the item's two units, PCS and DUS.
    EXPECT_EQ(t.List1->count(), 2);
    EXPECT_EQ(t.focusWidget(), t.tnama);
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("1,000.00"));

    enter(t.tnama);
    enter(t.txtjumlah);
    enter(t.Text1);
    enter(t.jual);
    ASSERT_EQ(t.editor(H::Faktur)->aturan().barisAktif(), 2);
    ketikKode(t.tkode, QStringLiteral("1234567890123"));
    // The 13-character barcode is replaced in the box by the item's code, so the line stores the
    // code whichever of the two was typed.
    EXPECT_EQ(t.tkode->text(), QStringLiteral("123456789012"));
    EXPECT_EQ(sel(2, Tpenjualan::KKode), QStringLiteral("123456789012"));

    // An inactive item: the message, nothing written.
    t.cmdbaru->click();
    // Two characters are fewer than 13, so this is a lookup by code. It does find the item, and
    // the status then stops it before a line is counted.
    ketikKode(t.tkode, QStringLiteral("X9"));
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Status barang TIDAK AKTIF"));
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(t.editor(H::Faktur)->aturan().jumlahBaris(), 0);
    EXPECT_TRUE(sel(1, Tpenjualan::KKode).isEmpty());

    // Unknown or empty: the item picker with the invoice's button.
    ketikKode(t.tkode, QStringLiteral("TIDAKADA"));
    ASSERT_TRUE(Dbarang3::aktif());
    EXPECT_FALSE(Dbarang3::aktif()->tjual->isHidden());
    // The order and the return open the same picker, each with its own button showing: ojual for
    // the order, rjual for the return.
    ketikKode(t.tkode1, QString());
    EXPECT_FALSE(Dbarang3::aktif()->ojual->isHidden());
    ketikKode(t.tkodeR, QString());
    EXPECT_FALSE(Dbarang3::aktif()->rjual->isHidden());
}

// A quantity typed at once after Enter on the code is the line's quantity, as on a purchase, and
// the name stays the item's; a letter typed there edits the name as before.
TEST_F(BarisTpenjualan, JumlahDiketikSetelahKodeBukanNama)
{
    Tpenjualan& t = buka();
    ketikKode(t.tkode, QStringLiteral("B2"));
    ASSERT_EQ(t.focusWidget(), t.tnama);
    // Pending events are handled before the first key, as they would be between two keystrokes of
    // a person typing.
    QCoreApplication::processEvents();
    // The keys go one by one to whichever box has the focus. The "2" moves the focus from the name
    // to the quantity, and the "5" has to follow it there to make 25.
    ketikPerTombol(QStringLiteral("25"));
    EXPECT_EQ(t.focusWidget(), t.txtjumlah);
    EXPECT_EQ(t.txtjumlah->text(), QStringLiteral("25"));
    EXPECT_EQ(sel(1, Tpenjualan::KNama), QStringLiteral("Bayam"));
    enter(t.txtjumlah);
    enter(t.Text1);
    enter(t.jual);
    EXPECT_EQ(sel(1, Tpenjualan::KJumlah), QStringLiteral("25"));
    EXPECT_EQ(sel(1, Tpenjualan::KNama), QStringLiteral("Bayam"));

    ketikKode(t.tkode, QStringLiteral("B2"));
    QCoreApplication::processEvents();
    // The first key decides. After the "B" the keyboard stays in the name, so the "2" at the end
    // belongs to the name and does not jump to the quantity. The grid shows the new name without
    // an Enter.
    ketikPerTombol(QStringLiteral("Bayam 2"));
    EXPECT_EQ(t.focusWidget(), t.tnama);
    EXPECT_EQ(sel(2, Tpenjualan::KNama), QStringLiteral("Bayam 2"));
}

TEST_F(BarisTpenjualan, TanpaSettingBarcodeSelaluBarcode)
{
    // With this setting empty, even the two characters of "B2" are looked up as a barcode. No item
    // has that barcode, so the picker opens and no line is written, while Apel's real barcode
    // still finds its item.
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("barcode"), QString());
    Tpenjualan& t = buka();
    ketikKode(t.tkode, QStringLiteral("B2"));
    EXPECT_TRUE(Dbarang3::aktif());
    EXPECT_EQ(t.editor(H::Faktur)->aturan().jumlahBaris(), 0);
    ketikKode(t.tkode, QStringLiteral("1234567890123"));
    EXPECT_EQ(sel(1, Tpenjualan::KKode), QStringLiteral("123456789012"));
}

// Follows one line through changes of basis, unit, quantity and typed price. The Enter on the unit
// takes the price from the item again, while the Enter on the quantity or the price works with the
// price the line has.
TEST_F(BarisTpenjualan, SatuanDanHarga)
{
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("gudang"), QStringLiteral("y"));
    Tpenjualan& t = buka();
    t.Option2->click();  // "HPP"
    ketikKode(t.tkode, QStringLiteral("123456789012"));
    t.Text1->setText(QStringLiteral("DUS"));
    enter(t.Text1);
    // The cost price is kept per piece only, so the box costs 600 x 12 = 7,200.
    EXPECT_EQ(sel(1, Tpenjualan::KHarga), QStringLiteral("7,200.00"));
    EXPECT_EQ(t.jual->text(), QStringLiteral("7,200.00"));
    EXPECT_EQ(t.focusWidget(), t.jual);

    t.Option4->click();  // "H1"
    enter(t.Text1);
    // The box has a selling price of its own for each basis. H1 gives the stored 10,500, not
    // twelve times the piece price of 950, which would be 11,400.
    EXPECT_EQ(sel(1, Tpenjualan::KHarga), QStringLiteral("10,500.00"));
    t.txtjumlah->setText(QStringLiteral("2"));
    enter(t.txtjumlah);
    // 2 x 10,500 = 21,000. The price stays and only the total is worked out again.
    EXPECT_EQ(sel(1, Tpenjualan::KTotal), QStringLiteral("21,000.00"));
    EXPECT_EQ(t.focusWidget(), t.Text1);

    // A unit that is neither keeps the price and recomputes the total.
    t.Text1->setText(QStringLiteral("LUSIN"));
    t.txtjumlah->setText(QStringLiteral("3"));
    enter(t.txtjumlah);
    EXPECT_EQ(sel(1, Tpenjualan::KHarga), QStringLiteral("10,500.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KTotal), QStringLiteral("31,500.00"));

    // A typed price over the basis price: columns 5 and 8.
    t.Text1->setText(QStringLiteral("PCS"));
    enter(t.Text1);
    EXPECT_EQ(t.jual->text(), QStringLiteral("950.00"));
    // Typed without separators and shown as 12,000.00 after the Enter. The total follows with 3 x
    // 12,000 = 36,000.
    t.jual->setText(QStringLiteral("12000"));
    enter(t.jual);
    EXPECT_EQ(sel(1, Tpenjualan::KHarga), QStringLiteral("12,000.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KHargaAwal), QStringLiteral("12,000.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KTotal), QStringLiteral("36,000.00"));
    EXPECT_EQ(t.editor(H::Faktur)->aturan().barisAktif(), 2);

    // Confirming the unit again prices the line afresh from the basis.
    t.FlexGrid->setCurrentCell(0, 1);
    EXPECT_EQ(t.jual->text(), QStringLiteral("12,000.00"));
    enter(t.Text1);
    EXPECT_EQ(sel(1, Tpenjualan::KHarga), QStringLiteral("950.00"));

    // The unit list: Down, then Enter takes the big unit.
    t.Text1->setFocus();
    QTest::keyClick(t.Text1, Qt::Key_Down);
    ASSERT_TRUE(t.List1->isVisible());
    // Row 0 is the small unit and row 1 the big one. Enter in the list closes it, copies the unit
    // into the box and prices the line as an Enter on the unit box does.
    t.List1->setCurrentRow(1);
    enter(t.List1);
    EXPECT_FALSE(t.List1->isVisible());
    EXPECT_EQ(t.Text1->text(), QStringLiteral("DUS"));
    EXPECT_EQ(sel(1, Tpenjualan::KHarga), QStringLiteral("10,500.00"));
}

// A discount typed at the keyboard: "d", 5, Enter takes 5 % off; the next Enter, on the "0" the
// box shows again, closes the panel and takes the line, and the keyboard is on the next line.
TEST_F(BarisTpenjualan, EnterKeduaDiDiskonMenerimaBaris)
{
    Tpenjualan& t = buka();
    t.activateWindow();
    // This test asks for the application's focus widget and types wherever the focus is. Both need
    // a window that is really active, or there would be no focus widget to find.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    ketikKode(t.tkode, QStringLiteral("123456789012"));
    t.jual->setFocus();
    QTest::keyClick(t.jual, Qt::Key_D);
    ASSERT_EQ(QApplication::focusWidget(), t.diskon);
    uji::ketikPerTombol(QStringLiteral("5"));
    enter(t.diskon);
    // 1,000 less 5 % is 950. The panel stays open after this Enter so that another percentage can
    // be added to the chain.
    EXPECT_EQ(t.jual->text(), QStringLiteral("950.00"));
    ASSERT_TRUE(t.diskon->isVisible());
    // The box is back at "0", and Enter on that means "done". No zero joins the chain, which
    // reaches the grid as "5" and not "5:0".
    enter(t.diskon);
    EXPECT_FALSE(t.diskon->isVisible());
    EXPECT_EQ(sel(1, Tpenjualan::KHarga), QStringLiteral("950.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KDiskon), QStringLiteral("5"));
    EXPECT_EQ(t.editor(H::Faktur)->aturan().barisAktif(), 2);
    EXPECT_EQ(QApplication::focusWidget(), t.tkode);
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("950.00"));
}

TEST_F(BarisTpenjualan, Diskon)
{
    Tpenjualan& t = buka();
    ketikKode(t.tkode, QStringLiteral("123456789012"));
    t.jual->setFocus();
    QTest::keyClick(t.jual, Qt::Key_D);
    ASSERT_TRUE(t.diskon->isVisible());
    // Each percentage is taken from the price already reduced: 1,000 less 10 % is 900, and 900
    // less 5 % is 855. One discount of 15 % would give 850.
    for (const char* p : {"10", "5"}) {
        t.diskon->setText(QString::fromLatin1(p));
        enter(t.diskon);
    }
    EXPECT_EQ(t.jual->text(), QStringLiteral("855.00"));
    EXPECT_EQ(t.Label51->text(), QStringLiteral("10:5"));
    EXPECT_EQ(t.diskon->text(), QStringLiteral("0"));
    // Escape closes the panel but undoes nothing: the reduced price and its chain stay with the
    // line.
    QTest::keyClick(t.diskon, Qt::Key_Escape);
    EXPECT_FALSE(t.diskon->isVisible());
    EXPECT_EQ(t.Label51->text(), QStringLiteral("10:5"));
    // Opened again: from the price before discounts, with an empty chain.
    QTest::keyClick(t.jual, Qt::Key_D);
    EXPECT_EQ(t.jual->text(), QStringLiteral("1,000.00"));
    EXPECT_TRUE(t.Label51->text().isEmpty());
    for (const char* p : {"10", "5"}) {
        t.diskon->setText(QString::fromLatin1(p));
        enter(t.diskon);
    }
    // "d" inside the box closes the panel as well. The Enter on the price then writes the reduced
    // price, the chain and the price before discounts to the line, and clears the chain label for
    // the next one.
    QTest::keyClick(t.diskon, Qt::Key_D);
    enter(t.jual);
    EXPECT_EQ(sel(1, Tpenjualan::KHarga), QStringLiteral("855.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KDiskon), QStringLiteral("10:5"));
    EXPECT_EQ(sel(1, Tpenjualan::KHargaAwal), QStringLiteral("1,000.00"));
    EXPECT_TRUE(t.Label51->text().isEmpty());
}

// 150 typed for 15: refused in the box, the price and the chain as they were, the box ready again.
TEST_F(BarisTpenjualan, DiskonLebihDariSeratusDitolak)
{
    Tpenjualan& t = buka();
    ketikKode(t.tkode, QStringLiteral("123456789012"));
    t.jual->setFocus();
    QTest::keyClick(t.jual, Qt::Key_D);
    ASSERT_TRUE(t.diskon->isVisible());
    QTest::keyClicks(t.diskon, QStringLiteral("150"));
    enter(t.diskon);
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Diskon harus antara 0 dan 100 % !"));
    EXPECT_EQ(t.jual->text(), QStringLiteral("1,000.00"));
    EXPECT_TRUE(t.Label51->text().isEmpty());
    EXPECT_EQ(t.focusWidget(), t.diskon);
    // The whole text is left selected, so the 15 typed next replaces it. Without the selection the
    // new digits would be added to the old text and give another percentage.
    EXPECT_EQ(t.diskon->selectedText(), t.diskon->text());
    QTest::keyClicks(t.diskon, QStringLiteral("15"));
    enter(t.diskon);
    EXPECT_EQ(t.jual->text(), QStringLiteral("850.00"));
    EXPECT_EQ(t.Label51->text(), QStringLiteral("15"));
}

TEST_F(BarisTpenjualan, TanpaHakHargaTidakAdaDiskon)
{
    // The right is taken away before the window opens. After that "d" neither opens the panel nor
    // ends up as a letter in the price.
    sesi.EditJual = false;
    Tpenjualan& t = buka();
    ketikKode(t.tkode, QStringLiteral("123456789012"));
    t.jual->setFocus();
    QTest::keyClick(t.jual, Qt::Key_D);
    EXPECT_FALSE(t.diskon->isVisible());
    EXPECT_EQ(t.jual->text(), QStringLiteral("1,000.00"));
}

// Without the right every page's price box is locked: the order and the return book or pay out a
// selling price as the invoice does. Keys typed into it change nothing.
TEST_F(BarisTpenjualan, TanpaHakHargaTerkunciDiSetiapHalaman)
{
    sesi.EditJual = false;
    Tpenjualan& t = buka();
    for (QLineEdit* harga : {t.jual, t.jual0, t.jualR}) {
        SCOPED_TRACE(harga->objectName().toStdString());
        EXPECT_TRUE(harga->isReadOnly());
        // A read-only box still accepts setText(), so the program can go on showing prices in it.
        // Only input from the keyboard is turned away.
        harga->setText(QStringLiteral("1,000.00"));
        harga->setFocus();
        // With everything selected, a single key that got through would replace the whole price,
        // so the comparison below would show it.
        harga->selectAll();
        QTest::keyClicks(harga, QStringLiteral("9000"));
        EXPECT_EQ(harga->text(), QStringLiteral("1,000.00"));
    }
}

TEST_F(BarisTpenjualan, CekStokDanSisaOrder)
{
    // This status is what the stock check on each line needs here. CekJumlahStokSeluruhFaktur
    // leaves it alone and can enter 3 of an item with a stock of 2. The order row leaves 3 DUS to
    // deliver, which is 36 pieces.
    d.jalankan(QStringLiteral("UPDATE jumlahakhir SET Status = 'n';"
                              "INSERT INTO dorjual (no_so, kode_barang, jumlah_order, satuan1, sisa, satuan3) VALUES "
                              "('SO0326010001', '123456789012', 3, 'DUS', 3, 'DUS')"));
    Tpenjualan& t = buka();
    ketikKode(t.tkode, QStringLiteral("123456789012"));
    t.txtjumlah->setText(QStringLiteral("3"));
    t.Text1->setText(QStringLiteral("DUS"));
    // 3 DUS are 36 pieces against a stock of 30. The refused line falls back to 1 PCS at the piece
    // price, and the keyboard returns to the quantity.
    enter(t.Text1);
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Jumlah pengambilan melebihi stok yang tersedia!"));
    EXPECT_EQ(sel(1, Tpenjualan::KJumlah), QStringLiteral("1"));
    EXPECT_EQ(sel(1, Tpenjualan::KSatuan), QStringLiteral("PCS"));
    EXPECT_EQ(sel(1, Tpenjualan::KHarga), QStringLiteral("1,000.00"));
    EXPECT_EQ(t.focusWidget(), t.txtjumlah);

    // The stock changes after the code was looked up, and the code is not entered again. The check
    // therefore has to read the stock as it is now. 36 pieces against 36 pass, because only more
    // than the stock is refused.
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 36"));
    rekam.bersihkan();
    t.txtjumlah->setText(QStringLiteral("3"));
    t.Text1->setText(QStringLiteral("DUS"));
    enter(t.Text1);
    EXPECT_TRUE(rekam.semua().isEmpty());
    EXPECT_EQ(sel(1, Tpenjualan::KTotal), QStringLiteral("33,000.00"));

    // "Dari Order": the order's rest instead of the stock.
    t.cmdbaru->click();
    t.Optorder->setChecked(true);
    t.Text5->setText(QStringLiteral("SO0326010001"));
    ketikKode(t.tkode, QStringLiteral("123456789012"));
    // 40 is too much in either unit, since the order has 3 DUS or 36 pieces left. The line falls
    // back to that rest, 3 DUS at 11,000 each, and not to one piece as with the stock.
    t.txtjumlah->setText(QStringLiteral("40"));
    enter(t.Text1);
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Jumlah pengambilan melebihi sisa jumlah pesanan!"));
    EXPECT_EQ(sel(1, Tpenjualan::KJumlah), QStringLiteral("3"));
    EXPECT_EQ(sel(1, Tpenjualan::KSatuan), QStringLiteral("DUS"));
    EXPECT_EQ(sel(1, Tpenjualan::KHarga), QStringLiteral("11,000.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KTotal), QStringLiteral("33,000.00"));
    rekam.bersihkan();
    // 36 PCS are exactly the 3 DUS left, so the rest may be taken in the other unit, here at the
    // piece price: 36 x 1,000.
    t.txtjumlah->setText(QStringLiteral("36"));
    t.Text1->setText(QStringLiteral("PCS"));
    enter(t.Text1);
    EXPECT_TRUE(rekam.semua().isEmpty());
    EXPECT_EQ(sel(1, Tpenjualan::KTotal), QStringLiteral("36,000.00"));
}

TEST_F(BarisTpenjualan, EditorTurunLaluGridBergulir)
{
    Tpenjualan& t = buka();
    t.resize(1000, 900);
    ui::EditorBaris* e = t.editor(H::Faktur);
    for (int i = 1; i <= 6; ++i) {
        ketikKode(t.tkode, QStringLiteral("B2"));
        enter(t.jual);
        EXPECT_EQ(e->aturan().barisAktif(), i + 1);
        EXPECT_EQ(e->barisAtas(), i < 6 ? 1 : 2) << i;
    }
    // A click below the last line: the first empty line, "X" off.
    t.FlexGrid->setCurrentCell(20, 1);
    EXPECT_EQ(e->aturan().barisAktif(), 7);
    EXPECT_FALSE(t.tombol->isEnabled());

    // The quantity left empty.
    t.FlexGrid->setCurrentCell(0, 1);
    t.txtjumlah->setFocus();
    t.txtjumlah->clear();
    // Leaving the box is enough, no Enter is needed. The message comes when the focus moves, and a
    // 0 is put in so that the box is not left empty.
    t.Text1->setFocus();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("jumlah harus diisi ..."));
    EXPECT_EQ(t.txtjumlah->text(), QStringLiteral("0"));
}

TEST_F(BarisTpenjualan, BarisTerakhir)
{
    Tpenjualan& t = buka();
    ui::EditorBaris* e = t.editor(H::Faktur);
    // The lines are filled through the editor: tulis() sets the cell, barisDitulis() counts the
    // line and terima() moves on to the next. Lines start at 1, so there is one fewer than
    // barisGrid.
    for (int r = 1; r < Tpenjualan::barisGrid; ++r) {
        e->tulis(r, Tpenjualan::KKode, QStringLiteral("B2"));
        e->aturan().barisDitulis();
        e->terima();
    }
    ASSERT_EQ(e->aturan().barisAktif(), 199);
    ketikKode(t.tkode, QStringLiteral("B2"));
    enter(t.jual);
    EXPECT_EQ(e->aturan().jumlahBaris(), 199);
    EXPECT_EQ(e->aturan().barisAktif(), 199);
    EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("199")));
}

TEST_F(BarisTpenjualan, CekJumlahStokSeluruhFaktur)
{
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 2 WHERE kode = 'B2'"));
    Tpenjualan& t = buka();
    for (const char* k : {"B2", "123456789012"}) {
        ketikKode(t.tkode, QString::fromLatin1(k));
        t.txtjumlah->setText(QStringLiteral("3"));
        enter(t.jual);
    }
    t.cekjumlah->show();
    // "No" to the question ends the check at the short line, with a closing message that stock has
    // to be added first. The button stays for another try.
    rekam.jawabBerikut(false);
    t.cekjumlah->click();
    EXPECT_EQ(rekam.teks(), (QStringList{"Jumlah stok Bayam di gudang tidak mencukupi",
                                         "Apakah Anda ingin melanjutkan dengan item barang berikutnya ?",
                                         "Sebelum menyimpan, Anda harus melakukan transaksi untuk menambah jumlah "
                                         "stok barang yang kurang ! "}));
    EXPECT_TRUE(t.cekjumlah->isVisible());
    rekam.bersihkan();
    rekam.jawabBerikut(true);
    t.cekjumlah->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Jumlah stok mencukupi, Anda bisa melanjutkan penyimpanan !"));
    EXPECT_FALSE(t.Check4->isChecked());
    EXPECT_TRUE(t.cekjumlah->isVisible());

    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 100"));
    // The round before left the box off, so it is ticked again. With 100 of each item in stock the
    // check passes and the button disappears.
    t.Check4->setChecked(true);
    t.cekjumlah->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Jumlah stok mencukupi, Anda bisa melanjutkan penyimpanan !"));
    EXPECT_FALSE(t.cekjumlah->isVisible());
}

// A return line's quantity is refused where it is typed unless it is above 0: neither its Enter
// nor the price's takes the line. A whole-sale return's line may be set to 0.
TEST_F(BarisTpenjualan, JumlahReturDiAtasNol)
{
    Tpenjualan& t = buka();
    t.Combo1->setCurrentIndex(2);
    // setCurrentIndex() alone does not emit activated(), which Qt sends only when a user picks an
    // entry. The test sends it itself to switch to the return page.
    Q_EMIT t.Combo1->activated(2);
    ketikKode(t.tkodeR, QStringLiteral("B2"));
    for (const char* jumlah : {"-5", "0"}) {
        SCOPED_TRACE(jumlah);
        t.txtjumlahR->setText(QString::fromLatin1(jumlah));
        rekam.bersihkan();
        enter(t.txtjumlahR);
        enter(t.jualR);
        // One message comes from the Enter on the quantity and one from the Enter on the price, so
        // going straight to the price does not get round the check.
        EXPECT_EQ(rekam.teks(), (QStringList{"Jumlah retur barang B2 - Bayam harus lebih dari 0 !",
                                            "Jumlah retur barang B2 - Bayam harus lebih dari 0 !"}));
        EXPECT_EQ(t.editor(H::Retur)->aturan().barisAktif(), 1);
    }
    // The quantity box still holds the "0" from the last round of the loop. The same value that
    // was just refused is now taken.
    t.Check1->setChecked(true);
    rekam.bersihkan();
    enter(t.jualR);
    EXPECT_TRUE(rekam.teks().isEmpty());
    EXPECT_EQ(t.editor(H::Retur)->aturan().barisAktif(), 2);
}

TEST_F(BarisTpenjualan, BarisOrderDanRetur)
{
    Tpenjualan& t = buka();
    t.Combo1->setCurrentIndex(2);
    Q_EMIT t.Combo1->activated(2);
    ketikKode(t.tkodeR, QStringLiteral("1234567890123"));
    EXPECT_EQ(t.tkodeR->text(), QStringLiteral("123456789012"));
    EXPECT_EQ(sel(1, Tpenjualan::KKode, H::Retur), QStringLiteral("123456789012"));
    // On a return the code leads straight to the quantity, where the invoice stops at the name
    // first.
    EXPECT_EQ(t.focusWidget(), t.txtjumlahR);
    t.Text1R->setText(QStringLiteral("DUS"));
    enter(t.Text1R);
    EXPECT_EQ(sel(1, Tpenjualan::KHarga, H::Retur), QStringLiteral("11,000.00"));
    enter(t.jualR);
    ketikKode(t.tkodeR, QStringLiteral("X9"));  // the return takes an inactive item
    enter(t.jualR);
    // One DUS of Apel at 11,000 and one X9 at 20.
    EXPECT_EQ(t.txttotalR->text(), QStringLiteral("11,020.00"));

    t.Command7->show();
    t.Command7->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Barang Lama Kode : X9 sudah tidak aktif, aktifkan terlebih dahulu"));
    EXPECT_TRUE(t.Command7->isVisible());
    t.FlexGrid1->setFocus();
    // With the inactive item's line gone, the same check passes and hides its button.
    t.editor(H::Retur)->hapusBaris();
    t.Command7->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data barang siap silahkan melakukan retur !"));
    EXPECT_FALSE(t.Command7->isVisible());

    // The order looks a long code up as a code.
    t.Combo1->setCurrentIndex(1);
    Q_EMIT t.Combo1->activated(1);
    ketikKode(t.tkode1, QStringLiteral("123456789012"));
    EXPECT_EQ(sel(1, Tpenjualan::KNama, H::Order), QStringLiteral("Apel"));
    t.txtjumlah1->setText(QStringLiteral("2"));
    enter(t.txtjumlah1);
    EXPECT_EQ(sel(1, Tpenjualan::KTotal, H::Order), QStringLiteral("2,000.00"));
    // Unlike the return, the order refuses an inactive item just as the invoice does.
    ketikKode(t.tkode1, QStringLiteral("X9"));
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Status barang TIDAK AKTIF"));
}

}  // namespace

namespace {

// "d" on a line whose unit was changed to the box starts from the box price (5 % off 11,000.00,
// not off the piece's 1,000.00), and from a price typed over it; the line keeps its unit.
TEST_F(BarisTpenjualan, DiskonDariHargaSatuanBaris)
{
    Tpenjualan& t = buka();
    ketikKode(t.tkode, QStringLiteral("123456789012"));
    t.txtjumlah->setText(QStringLiteral("2"));
    enter(t.txtjumlah);
    t.Text1->setText(QStringLiteral("DUS"));
    enter(t.Text1);
    EXPECT_EQ(t.jual->text(), QStringLiteral("11,000.00"));
    QTest::keyClick(t.jual, Qt::Key_D);
    // Opening the panel must leave the box price alone. 5 % off 11,000 is 10,450, and the two
    // boxes come to 20,900.
    EXPECT_EQ(t.jual->text(), QStringLiteral("11,000.00"));
    t.diskon->setText(QStringLiteral("5"));
    enter(t.diskon);
    QTest::keyClick(t.diskon, Qt::Key_D);
    enter(t.jual);
    EXPECT_EQ(sel(1, Tpenjualan::KSatuan), QStringLiteral("DUS"));
    EXPECT_EQ(sel(1, Tpenjualan::KHarga), QStringLiteral("10,450.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KHargaAwal), QStringLiteral("11,000.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KDiskon), QStringLiteral("5"));
    EXPECT_EQ(sel(1, Tpenjualan::KTotal), QStringLiteral("20,900.00"));

    // A price typed over the box price, then "d": 10 % off the typed 10,000.00.
    ketikKode(t.tkode, QStringLiteral("123456789012"));
    t.Text1->setText(QStringLiteral("DUS"));
    enter(t.Text1);
    t.jual->setText(QStringLiteral("10000"));
    // The typed 10,000 has not been confirmed with Enter. "d" itself has to take it over as the
    // starting price, or the discount would be worked out from 11,000.
    QTest::keyClick(t.jual, Qt::Key_D);
    EXPECT_EQ(t.jual->text(), QStringLiteral("10,000.00"));
    t.diskon->setText(QStringLiteral("10"));
    enter(t.diskon);
    QTest::keyClick(t.diskon, Qt::Key_D);
    enter(t.jual);
    EXPECT_EQ(sel(2, Tpenjualan::KHarga), QStringLiteral("9,000.00"));
    EXPECT_EQ(sel(2, Tpenjualan::KHargaAwal), QStringLiteral("10,000.00"));
    EXPECT_EQ(sel(2, Tpenjualan::KTotal), QStringLiteral("9,000.00"));
    // The two lines together: 20,900 + 9,000.
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("29,900.00"));
}

}  // namespace

namespace {

// The unit list's arrows stay in the list: Up on its first row (Down on its last) moves nothing,
// not the line being edited, so the quantity typed next is still this line's.
TEST_F(BarisTpenjualan, PanahDaftarSatuanTetapDiBarisnya)
{
    Tpenjualan& t = buka();
    ketikKode(t.tkode, QStringLiteral("B2"));
    enter(t.jual);
    ketikKode(t.tkode, QStringLiteral("123456789012"));
    ASSERT_EQ(t.editor(H::Faktur)->aturan().barisAktif(), 2);
    for (const Qt::Key panah : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) {
        t.Text1->setFocus();
        QTest::keyClick(t.Text1, Qt::Key_Down);
        ASSERT_TRUE(t.List1->isVisible());
        QTest::keyClick(t.List1, panah);
        EXPECT_EQ(t.editor(H::Faktur)->aturan().barisAktif(), 2);
        // Enter takes the current row and closes the list, so each round has to open it again.
        enter(t.List1);
    }
    EXPECT_EQ(t.editor(H::Faktur)->aturan().barisAktif(), 2);
    EXPECT_EQ(sel(2, Tpenjualan::KSatuan), QStringLiteral("DUS"));
    t.txtjumlah->setText(QStringLiteral("3"));
    enter(t.txtjumlah);
    EXPECT_EQ(sel(1, Tpenjualan::KKode), QStringLiteral("B2"));
    EXPECT_EQ(sel(1, Tpenjualan::KJumlah), QStringLiteral("1"));
    EXPECT_EQ(sel(2, Tpenjualan::KJumlah), QStringLiteral("3"));
}

}  // namespace
