// The choosers of a return's open item offscreen, opened by a stand-in for the return page that
// fills its fields from the pick as the sales and purchase windows do.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/angka.h"
#include "core/sql.h"
#include "receivables/windows/Dhutang.h"
#include "receivables/windows/Dpiutang.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

// Choosers that close are destroyed through deferred deletion, and no event loop runs here to
// carry that out. Call this before checking aktif() or a QPointer, or the closed chooser may still
// be found.
void hapusTertunda() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Reads the model rather than the view, so hidden columns can be read too and rows come in the
// model's order. Values are the display text, which is why amounts compare as "300.00".
QStringList kolomGrid(const QTableView* grid, int kolom)
{
    QStringList hasil;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        hasil << grid->model()->index(r, kolom).data().toString();
    return hasil;
}

// The return page's fields the chooser fills.
struct HalamanRetur : QWidget {
    // Starts as "t" so that a test can tell a field nobody filled from one that was filled or
    // emptied.
    QLineEdit nomor{QStringLiteral("t")};  // txtpiutangR / txthutangR
    QLineEdit tanggal;                      // TglPiut
    QLineEdit sisa;                         // pSisa / hSisa
    QLineEdit noRef;                        // pNoref / hNoref
    // Counts the picks that arrived: 0 proves a refusal or a plain close, 1 that a pick was
    // delivered once.
    int diterima = 0;

    PemilihPos::Penerima penerima()
    {
        // The lambda keeps a pointer to this page, so the page must outlive any chooser that could
        // still call it.
        return [this](const PemilihPos::Terpilih& t) {
            ++diterima;
            nomor.setText(t.nomor);
            // A pick without a date, as the payable chooser gives, leaves the field empty.
            tanggal.setText(t.tanggal.isValid() ? t.tanggal.toString(Qt::ISODate) : QString());
            sisa.setText(angka::standar(t.sisa));
            noRef.setText(t.noRef);
        };
    }
};

class PemilihPosUji : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Listed by date, then number; another partner's and settled items never show.
        d.jalankan(QStringLiteral(
            "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, no_ref, keterangan, sisa, status) VALUES "
            "('RN0326010003', '2026-03-02', 'C01', 'ST3', 'c', 250, 'b'),"
            "('RN0326010002', '2026-03-01', 'C01', 'ST2', 'b', 500, 'b'),"
            "('RN0326010001', '2026-03-01', 'C01', 'ST1', 'a', 300, 'b'),"
            "('RN0326010004', '2026-03-01', 'C02', 'ST4', 'd', 900, 'b'),"
            "('RN0326010005', '2026-02-01', 'C01', 'ST5', 'e', 900, 'l');"
            "INSERT INTO hutang (nomor, tanggal, kode_pemasok, no_ref, keterangan, sisa, status) VALUES "
            "('PN0326010002', '2026-03-03', 'S01', 'PT2', 'Beli kedua', 80, 'b'),"
            "('PN0326010001', '2026-03-03', 'S01', 'PT1', 'Beli pertama', 120.50, 'b')"));
    }
    // Runs before the fixture's members are destroyed, so choosers waiting for deletion go while
    // the database still exists.
    void TearDown() override { hapusTertunda(); }

    uji::DatabaseUji d;
};

TEST_F(PemilihPosUji, DpiutangMenyerahkanBarisYangDiperiksa)
{
    HalamanRetur halaman;
    ui::PerekamPesan perekam;
    // A rest of 500 against items of 300, 500 and 250 in listed order: the first is too small and
    // the second exactly equal.
    Dpiutang* p = Dpiutang::buka(&halaman, QStringLiteral("C01"), 500, halaman.penerima(), d.db());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Daftar Piutang"));
    EXPECT_EQ(p->objectName(), QStringLiteral("Dpiutang"));
    EXPECT_EQ(kolomGrid(p->flexgrid, 1),
              (QStringList{"RN0326010001", "RN0326010002", "RN0326010003"}));
    EXPECT_EQ(kolomGrid(p->flexgrid, 2), (QStringList{"300.00", "500.00", "250.00"}));
    EXPECT_EQ(p->flexgrid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nomor"));
    EXPECT_EQ(p->flexgrid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Jumlah"));
    for (int k : {0, 3, 4})
        EXPECT_TRUE(p->flexgrid->isColumnHidden(k)) << k;
    // Five columns with three hidden leaves just number and amount in view.
    EXPECT_EQ(p->flexgrid->model()->columnCount(), 5);
    // The first item is preselected in the holder fields.
    EXPECT_EQ(p->Text1->text(), QStringLiteral("RN0326010001"));
    EXPECT_EQ(p->Text4->text(), QStringLiteral("ST1"));

    // The first item is 300, smaller than the rest of 500: refused, and the chooser stays.
    p->cmdpilih->click();
    // An assertion that ends the test here, since the lines below index the first message.
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks.split(QLatin1Char('\n')),
              (QStringList{"  Jumlah piutang yang dipilih tidak boleh lebih kecil. ",
                           "Jika tidak ada yang lebih besar, piutang akan disimpan ",
                           "                      dalam jumlah negatif !"}));
    EXPECT_EQ(perekam.semua()[0].judul, ui::judulBawaan());
    EXPECT_EQ(halaman.diterima, 0);
    EXPECT_EQ(Dpiutang::aktif(), p);

    // Down to the item equal to the rest, then Enter: it reaches the return page.
    p->flexgrid->setFocus();
    // Moving the current row refills the holder fields, and the pick is taken from that row. 500
    // against a rest of 500 is not smaller, so it passes.
    QTest::keyClick(p->flexgrid, Qt::Key_Down);
    EXPECT_EQ(p->Text1->text(), QStringLiteral("RN0326010002"));
    EXPECT_EQ(p->Text3->text(), QStringLiteral("500.00"));
    QTest::keyClick(p->flexgrid, Qt::Key_Return);
    EXPECT_EQ(halaman.diterima, 1);
    EXPECT_EQ(halaman.nomor.text(), QStringLiteral("RN0326010002"));
    EXPECT_EQ(halaman.tanggal.text(), QStringLiteral("2026-03-01"));
    EXPECT_EQ(halaman.sisa.text(), QStringLiteral("500.00"));
    EXPECT_EQ(halaman.noRef.text(), QStringLiteral("ST2"));
    hapusTertunda();
    EXPECT_FALSE(Dpiutang::aktif());
}

TEST_F(PemilihPosUji, DpiutangPilihTanpaKlikDanKeluar)
{
    HalamanRetur halaman;
    ui::PerekamPesan perekam;
    // One cent over the first item: refused; exactly its amount: taken without a click.
    Dpiutang* p = Dpiutang::buka(&halaman, QStringLiteral("C01"), 300.01, halaman.penerima(), d.db());
    p->cmdpilih->click();
    EXPECT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(halaman.diterima, 0);
    p->cmdkeluar->click();
    hapusTertunda();
    EXPECT_FALSE(Dpiutang::aktif());
    // Still the starting "t": closing without choosing hands nothing to the page.
    EXPECT_EQ(halaman.nomor.text(), QStringLiteral("t"));

    // 300.004 is above 300, yet it is accepted because the two agree to the cent, while 300.01
    // above was refused.
    Dpiutang::buka(&halaman, QStringLiteral("C01"), 300.004, halaman.penerima(), d.db())->cmdpilih->click();
    EXPECT_EQ(halaman.nomor.text(), QStringLiteral("RN0326010001"));
    EXPECT_EQ(halaman.sisa.text(), QStringLiteral("300.00"));
}

// Opening again for another page closes the first chooser; its pick never arrives.
TEST_F(PemilihPosUji, SatuTerbukaUntukPembukaTerakhir)
{
    HalamanRetur pertama, kedua;
    // A QPointer turns null when its object is deleted, so the check below can look at the old
    // chooser without touching freed memory.
    QPointer<Dpiutang> lama = Dpiutang::buka(&pertama, QStringLiteral("C01"), 1, pertama.penerima(), d.db());
    Dpiutang* baru = Dpiutang::buka(&kedua, QStringLiteral("C01"), 1, kedua.penerima(), d.db());
    hapusTertunda();
    EXPECT_FALSE(lama);
    EXPECT_EQ(Dpiutang::aktif(), baru);
    // A payable chooser is a kind of its own.
    Dhutang* h = Dhutang::buka(&pertama, QStringLiteral("S01"), 1, pertama.penerima(), d.db());
    // Opening the payable chooser leaves the receivable one active, as each class tracks its own
    // open window.
    EXPECT_EQ(Dpiutang::aktif(), baru);
    // Row 2 is the 250 item, the last by date. Column 1 is used because a hidden column has no
    // area to click, and visualRect is in viewport coordinates, so the events go to the viewport.
    const QPoint titik = baru->flexgrid->visualRect(baru->flexgrid->model()->index(2, 1)).center();
    QTest::mouseClick(baru->flexgrid->viewport(), Qt::LeftButton, {}, titik);
    // The click makes the row current and the double click picks it; 250 covers the rest of 1.
    QTest::mouseDClick(baru->flexgrid->viewport(), Qt::LeftButton, {}, titik);
    EXPECT_EQ(kedua.nomor.text(), QStringLiteral("RN0326010003"));
    // This page opened both the replaced receivable chooser and the payable one still open, and
    // neither may deliver to it.
    EXPECT_EQ(pertama.diterima, 0);
    // Still open and holding a callback into pertama, so it is closed before that page goes out of
    // scope.
    h->close();
}

TEST_F(PemilihPosUji, DhutangDenganKeteranganTanpaTanggal)
{
    HalamanRetur halaman;
    ui::PerekamPesan perekam;
    // With a rest of 100, the 120.50 item covers it and the 80 one does not.
    Dhutang* p = Dhutang::buka(&halaman, QStringLiteral("S01"), 100, halaman.penerima(), d.db());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Daftar Hutang"));
    // Both items share a date, so the number alone decides the order.
    EXPECT_EQ(kolomGrid(p->flexgrid, 1), (QStringList{"PN0326010001", "PN0326010002"}));
    EXPECT_EQ(kolomGrid(p->flexgrid, 5), (QStringList{"Beli pertama", "Beli kedua"}));
    EXPECT_FALSE(p->flexgrid->isColumnHidden(5));
    EXPECT_TRUE(p->flexgrid->model()->headerData(5, Qt::Horizontal).toString().isEmpty());

    // A click on the second (80): refused with the payable's lines.
    QTest::mouseClick(p->flexgrid->viewport(), Qt::LeftButton, {},
                      p->flexgrid->visualRect(p->flexgrid->model()->index(1, 1)).center());
    EXPECT_EQ(p->Text1->text(), QStringLiteral("PN0326010002"));
    p->cmdpilih->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    const QStringList baris = perekam.semua()[0].teks.split(QLatin1Char('\n'));
    EXPECT_EQ(baris.mid(0, 2), (QStringList{"  Jumlah hutang yang dipilih tidak boleh lebih kecil. ",
                                            "Jika tidak ada yang lebih besar, hutang akan disimpan "}));

    // Back from the second row to the first, where 120.50 is enough.
    QTest::keyClick(p->flexgrid, Qt::Key_Up);
    p->cmdpilih->click();
    EXPECT_EQ(halaman.nomor.text(), QStringLiteral("PN0326010001"));
    EXPECT_EQ(halaman.sisa.text(), QStringLiteral("120.50"));
    EXPECT_EQ(halaman.noRef.text(), QStringLiteral("PT1"));
    // The stored item has a date, but the payable pick carries none, so the page's field stays
    // empty.
    EXPECT_TRUE(halaman.tanggal.text().isEmpty());
}

}  // namespace
