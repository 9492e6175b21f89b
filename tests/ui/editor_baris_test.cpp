#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <QFontMetrics>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include "tests/support/fokus_uji.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/tanya_tutup.h"

using namespace selvantar;

namespace {

// A page like the cash page: account (copied while typed) over column 1, amount over column 3,
// "X" over column 0, which holds the row numbers.
struct Halaman {
    // `angka`: the amount box is a money box (ui::pasangSaringAngka), as the windows' are.
    explicit Halaman(int ambang, int barisMaks = 199, int tinggi = 420, bool angka = false)
    {
        auto* tata = new QVBoxLayout(&jendela);
        grid = new QTableWidget(0, 4, &jendela);
        grid->verticalHeader()->hide();
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->verticalHeader()->setDefaultSectionSize(20);
        tata->addWidget(grid);
        akun = new QLineEdit(&jendela);
        jumlah = new QLineEdit(&jendela);
        jumlah->setAlignment(Qt::AlignRight);
        if (angka)
            ui::pasangSaringAngka(jumlah, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
        hapus = new QPushButton(QStringLiteral("X"), &jendela);
        editor = new ui::EditorBaris({.grid = grid,
                                      .kotak = {{akun, 1, true}, {jumlah, 3, true}},
                                      .tombolHapus = hapus,
                                      .kolomHapus = 0,
                                      .kolomData = {1, 2, 3},
                                      .ambang = ambang,
                                      .barisMaks = barisMaks},
                                     &jendela);
        for (int r = 0; r < grid->rowCount(); ++r)
            grid->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        jendela.resize(520, tinggi);
        jendela.show();
        editor->kosongkan();
        editor->tampilkan();
        akun->setFocus();
    }

    // A line typed into the boxes and accepted, as the window does on Enter.
    void isi(const QString& nomor, const QString& nilai)
    {
        akun->setText(nomor);
        jumlah->setText(nilai);
        editor->terima();
    }

    QRect sel(int baris, int kolom) const { return grid->visualRect(grid->model()->index(baris - 1, kolom)); }
    int barisTerlihat() const { return grid->viewport()->height() / grid->rowHeight(0); }

    QWidget jendela;
    QTableWidget* grid;
    QLineEdit* akun;
    QLineEdit* jumlah;
    QPushButton* hapus;
    ui::EditorBaris* editor;
};

}  // namespace

TEST(EditorBaris, TurunSampaiAmbangLaluGridMenggulir)
{
    // The cash page's threshold and the bank page's, in a grid showing more rows than either,
    // and a grid showing fewer rows than the threshold.
    for (const auto& [ambang, tinggi] : {std::pair{7, 420}, std::pair{6, 420}, std::pair{7, 130}}) {
        SCOPED_TRACE(QStringLiteral("ambang %1, tinggi %2").arg(ambang).arg(tinggi).toStdString());
        Halaman h(ambang, 199, tinggi);
        const bool luas = h.barisTerlihat() > ambang + 1;
        ASSERT_EQ(luas, tinggi == 420) << h.barisTerlihat();
        for (int i = 1; i <= 25; ++i) {
            h.isi(QStringLiteral("01.%1").arg(i), QString::number(i));
            const int aktif = h.editor->aturan().barisAktif();
            ASSERT_EQ(aktif, i + 1);
            if (luas)  // down to the threshold, then one row of scrolling per line
                EXPECT_EQ(h.editor->barisAtas(), std::max(1, aktif - ambang)) << i;
            EXPECT_EQ(h.akun->geometry(), h.sel(aktif, 1)) << i;
            EXPECT_EQ(h.jumlah->geometry(), h.sel(aktif, 3)) << i;
            EXPECT_EQ(h.hapus->geometry(), h.sel(aktif, 0)) << i;
            EXPECT_TRUE(h.grid->viewport()->rect().contains(h.sel(aktif, 1))) << i;
            EXPECT_TRUE(h.akun->isVisible() && h.jumlah->isVisible() && h.hapus->isVisible()) << i;
            EXPECT_TRUE(h.akun->text().isEmpty());
            EXPECT_EQ(h.jendela.focusWidget(), h.akun);
        }
        EXPECT_EQ(h.editor->aturan().jumlahBaris(), 25);
        EXPECT_EQ(h.editor->teks(25, 1), QStringLiteral("01.25"));
        EXPECT_EQ(h.editor->teks(25, 3), QStringLiteral("25"));
        EXPECT_EQ(h.editor->teks(25, 0), QStringLiteral("25"));
    }
}

TEST(EditorBaris, KlikDiBawahBarisTerakhirDanSalinSaatKetik)
{
    Halaman h(7);
    h.isi(QStringLiteral("01.111"), QStringLiteral("100.00"));
    h.isi(QStringLiteral("04.111"), QStringLiteral("200.00"));
    h.isi(QStringLiteral("06.121"), QStringLiteral("300.00"));
    EXPECT_EQ(h.grid->item(1, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));

    // Far below the lines: the first empty row, "X" disabled.
    QTest::mouseClick(h.grid->viewport(), Qt::LeftButton, {}, h.sel(10, 2).center());
    EXPECT_EQ(h.editor->aturan().barisAktif(), 4);
    EXPECT_EQ(h.grid->currentRow(), 3);
    EXPECT_EQ(h.akun->geometry(), h.sel(4, 1));
    EXPECT_FALSE(h.hapus->isEnabled());

    // A line above: the boxes take its cells, "X" enabled; what is typed reaches the cells at once.
    QTest::mouseClick(h.grid->viewport(), Qt::LeftButton, {}, h.sel(2, 2).center());
    EXPECT_EQ(h.editor->aturan().barisAktif(), 2);
    EXPECT_EQ(h.akun->text(), QStringLiteral("04.111"));
    EXPECT_EQ(h.jumlah->text(), QStringLiteral("200.00"));
    EXPECT_TRUE(h.hapus->isEnabled());
    h.jumlah->setText(QStringLiteral("250"));
    EXPECT_EQ(h.editor->teks(2, 3), QStringLiteral("250"));
    EXPECT_EQ(h.editor->aturan().jumlahBaris(), 3);

    // Enter on a filled line moves on through the lines, loading the next one.
    h.editor->terima();
    EXPECT_EQ(h.editor->aturan().barisAktif(), 3);
    EXPECT_EQ(h.akun->text(), QStringLiteral("06.121"));
    EXPECT_EQ(h.editor->aturan().jumlahBaris(), 3);
}

// A line's amount corrected by one click on its cell and typing (the box selecting its text on
// entry, as the windows' amount boxes do): the first key typed is kept. Esc gives the box and
// its cell back what they held and stays in the window; Esc once more goes on to the window,
// which asks before it drops its lines.
TEST(EditorBaris, SelDiklikLagiKetikanUtuhEscMembatalkan)
{
    Halaman h(7);
    ui::pasangPilihSemua(h.jumlah);
    ui::PerekamPesan rekam;
    ui::tanyaSebelumTutup(&h.jendela, [&h] { return h.editor->aturan().jumlahBaris() > 0; });
    h.isi(QStringLiteral("01.111"), QStringLiteral("100.00"));
    h.isi(QStringLiteral("04.111"), QStringLiteral("200.00"));
    h.jendela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h.jendela));

    QTest::mouseClick(h.grid->viewport(), Qt::LeftButton, {}, h.sel(1, 3).center());
    QCoreApplication::processEvents();
    uji::ketikPerTombol(QStringLiteral("75"));
    EXPECT_EQ(h.jumlah->text(), QStringLiteral("75"));
    EXPECT_EQ(h.editor->teks(1, 3), QStringLiteral("75"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(rekam.semua().isEmpty());
    EXPECT_TRUE(h.jendela.isVisible());
    EXPECT_EQ(h.jumlah->text(), QStringLiteral("100.00"));
    EXPECT_EQ(h.editor->teks(1, 3), QStringLiteral("100.00"));

    rekam.jawabBerikut(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(rekam.teks(), QStringList{ui::teksBelumDisimpan()});
    EXPECT_TRUE(h.jendela.isVisible());
}

// A line's amount box showing "0.00" takes the typed amount whole however it was reached and
// clicked or double-clicked: never "1000000.00" from 100000 typed in front of the zero, nor
// "0.100000" from it typed over the decimals. Once typing has begun, a
// click places the cursor as usual.
TEST(EditorBaris, SelAngkaMenerimaKetikanUtuhBagaimanaPunDicapai)
{
    ui::PerekamPesan rekam;  // an amount misread is said in a box; here it is recorded
    const auto klik = [](QLineEdit* k) {
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(3, k->height() / 2));
        QCoreApplication::processEvents();
    };
    // A person's double click: the first click, the box settling (it selects what it shows on
    // entry), then the second click, which the box takes as a double click.
    const auto dobelDiDesimal = [](QLineEdit* k) {
        const QPoint titik(k->width() - 4, k->height() / 2);
        QTest::mouseClick(k, Qt::LeftButton, {}, titik);
        QCoreApplication::processEvents();
        QTest::mousePress(k, Qt::LeftButton, {}, titik);
        QMouseEvent dobel(QEvent::MouseButtonDblClick, QPointF(titik), QPointF(k->mapToGlobal(titik)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(k, &dobel);
        QTest::mouseRelease(k, Qt::LeftButton, {}, titik);
        QCoreApplication::processEvents();
    };
    const struct {
        const char* cara;
        std::function<void(Halaman&)> capai;
    } kasus[] = {
        {"Tab, then a click", [&](Halaman& h) { QTest::keyClick(h.akun, Qt::Key_Tab); klik(h.jumlah); }},
        {"Enter (the window moves the focus), then a click",
         [&](Halaman& h) { h.jumlah->setFocus(Qt::OtherFocusReason); QCoreApplication::processEvents(); klik(h.jumlah); }},
        {"a click", [&](Halaman& h) { klik(h.jumlah); }},
        {"a click, and a click again", [&](Halaman& h) { klik(h.jumlah); klik(h.jumlah); }},
        // A double click on the decimals selects the word under the pointer, the "00".
        {"Tab, then a double click on the decimals",
         [&](Halaman& h) { QTest::keyClick(h.akun, Qt::Key_Tab); dobelDiDesimal(h.jumlah); }},
        {"a double click on the decimals", [&](Halaman& h) { dobelDiDesimal(h.jumlah); }},
        // The first click opens the cell's box under the pointer, the second lands in it.
        {"a double click on the cell's decimals",
         [&](Halaman& h) {
             const QRect sel = h.sel(1, 3);
             QTest::mouseClick(h.grid->viewport(), Qt::LeftButton, {}, QPoint(sel.right() - 3, sel.center().y()));
             QCoreApplication::processEvents();
             dobelDiDesimal(h.jumlah);
         }},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.cara);
        Halaman h(7, 199, 420, true);
        h.jendela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&h.jendela));
        h.jumlah->setText(QStringLiteral("0.00"));
        h.akun->setFocus();
        k.capai(h);
        ASSERT_EQ(QApplication::focusWidget(), h.jumlah);
        uji::ketikPerTombol(QStringLiteral("100000"));
        EXPECT_EQ(h.jumlah->text(), QStringLiteral("100000"));
        EXPECT_EQ(h.editor->teks(1, 3), QStringLiteral("100,000.00"));
    }

    Halaman h(7, 199, 420, true);
    h.jendela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h.jendela));
    klik(h.jumlah);
    uji::ketikPerTombol(QStringLiteral("100"));
    klik(h.jumlah);
    uji::ketikPerTombol(QStringLiteral("2"));
    EXPECT_EQ(h.jumlah->text(), QStringLiteral("2100"));
}

TEST(EditorBaris, HapusBaris)
{
    Halaman h(7);
    QSignalSpy berubah(h.editor, &ui::EditorBaris::barisBerubah);
    h.isi(QStringLiteral("01.111"), QStringLiteral("1"));
    h.isi(QStringLiteral("04.111"), QStringLiteral("2"));
    h.isi(QStringLiteral("06.121"), QStringLiteral("3"));
    h.grid->setItem(1, 2, new QTableWidgetItem(QStringLiteral("Penjualan")));
    berubah.clear();

    // "X" on the first line: the others move up, the row numbers stay.
    h.grid->setCurrentCell(0, 1);
    h.hapus->click();
    EXPECT_EQ(berubah.count(), 1);
    EXPECT_EQ(h.editor->aturan().jumlahBaris(), 2);
    EXPECT_EQ(h.editor->aturan().barisAktif(), 1);
    EXPECT_EQ(h.editor->teks(1, 1), QStringLiteral("04.111"));
    EXPECT_EQ(h.editor->teks(1, 2), QStringLiteral("Penjualan"));
    EXPECT_EQ(h.editor->teks(2, 3), QStringLiteral("3"));
    EXPECT_TRUE(h.editor->teks(3, 1).isEmpty());
    EXPECT_EQ(h.editor->teks(3, 0), QStringLiteral("3"));
    EXPECT_EQ(h.akun->text(), QStringLiteral("04.111"));
    EXPECT_TRUE(h.hapus->isEnabled());

    // "X" on the last line: the boxes stay on the row, now the first empty one, "X" disabled.
    h.grid->setCurrentCell(1, 1);
    h.hapus->click();
    EXPECT_EQ(h.editor->aturan().jumlahBaris(), 1);
    EXPECT_EQ(h.editor->aturan().barisAktif(), 2);
    EXPECT_TRUE(h.akun->text().isEmpty());
    EXPECT_FALSE(h.hapus->isEnabled());

    // On the first empty row "X" takes the last line; the boxes follow, so no gap opens.
    h.hapus->setEnabled(true);
    h.hapus->click();
    EXPECT_EQ(h.editor->aturan().jumlahBaris(), 0);
    EXPECT_EQ(h.editor->aturan().barisAktif(), 1);
    EXPECT_EQ(h.akun->geometry(), h.sel(1, 1));
    h.hapus->click();  // nothing left to remove
    EXPECT_EQ(h.editor->aturan().jumlahBaris(), 0);
}

// "X" is disabled on the first empty line however it is reached: by accepting the line above it
// after a click on that line, or by a click on the empty line itself.
TEST(EditorBaris, XMatiDiBarisKosongPertama)
{
    Halaman h(7);
    h.isi(QStringLiteral("01.111"), QStringLiteral("1"));
    h.isi(QStringLiteral("04.111"), QStringLiteral("2"));
    EXPECT_FALSE(h.hapus->isEnabled());
    h.grid->setCurrentCell(1, 1);
    EXPECT_TRUE(h.hapus->isEnabled());
    h.editor->terima();
    EXPECT_EQ(h.editor->aturan().barisAktif(), 3);
    EXPECT_FALSE(h.hapus->isEnabled());
    h.grid->setCurrentCell(0, 1);
    EXPECT_TRUE(h.hapus->isEnabled());
    h.grid->setCurrentCell(2, 1);
    EXPECT_FALSE(h.hapus->isEnabled());
}

// Every heading of a line grid reads whole, whatever width the grid was given for its column.
TEST(GridBaris, JudulTidakTerpotong)
{
    const QStringList judul{QStringLiteral("No."), QStringLiteral("Kode"), QStringLiteral("Harga Satuan"),
                            QStringLiteral("Total")};
    std::unique_ptr<QTableWidget> g(ui::gridBaris(QStringLiteral("flexgrid"), judul, {500, 900, 1200, 1700}, 5, nullptr));
    const QFontMetrics huruf(g->horizontalHeader()->font());
    for (int k = 0; k < judul.size(); ++k)
        EXPECT_GE(g->columnWidth(k), huruf.horizontalAdvance(judul[k]) + 8) << judul[k].toStdString();
    EXPECT_EQ(g->columnWidth(3), 1700 / 15);  // wide enough already: as given
}

TEST(EditorBaris, GulirMenyembunyikanLaluMengembalikan)
{
    Halaman h(7);
    for (int i = 1; i <= 3; ++i)
        h.isi(QStringLiteral("01.11%1").arg(i), QString::number(i));
    QScrollBar* gulir = h.grid->verticalScrollBar();

    // The current row scrolled out of view: the boxes are hidden and the focus waits on the grid.
    gulir->setValue(10);
    EXPECT_FALSE(h.akun->isVisible());
    EXPECT_FALSE(h.hapus->isVisible());
    EXPECT_EQ(h.jendela.focusWidget(), h.grid);

    // Back in view: the boxes over the row again, with the focus.
    gulir->setValue(1);
    EXPECT_TRUE(h.akun->isVisible());
    EXPECT_EQ(h.akun->geometry(), h.sel(4, 1));
    EXPECT_EQ(h.jendela.focusWidget(), h.akun);

    // Accepting a line brings the row into view whatever the grid shows.
    gulir->setValue(30);
    h.akun->setText(QStringLiteral("01.114"));
    h.jumlah->setText(QStringLiteral("4"));
    h.editor->terima();
    EXPECT_TRUE(h.akun->isVisible());
    EXPECT_TRUE(h.grid->viewport()->rect().contains(h.sel(5, 1)));
    EXPECT_EQ(h.editor->teks(4, 1), QStringLiteral("01.114"));
}

TEST(EditorBaris, BarisTerakhirDanBarisTetap)
{
    // Enter on the last row of the grid stores the line and stays there.
    Halaman h(7, 12);
    for (int i = 1; i <= 13; ++i)
        h.isi(QStringLiteral("01.%1").arg(i), QString::number(i));
    EXPECT_EQ(h.grid->rowCount(), 12);
    EXPECT_EQ(h.editor->aturan().jumlahBaris(), 12);
    EXPECT_EQ(h.editor->aturan().barisAktif(), 12);
    EXPECT_EQ(h.editor->teks(12, 1), QStringLiteral("01.13"));

    // A stored document's lines: the current row stays among them, nothing is removed.
    h.editor->muat(3);
    h.editor->setBarisTetap(true);
    EXPECT_FALSE(h.hapus->isVisible());
    h.grid->setCurrentCell(7, 1);
    EXPECT_EQ(h.editor->aturan().barisAktif(), 3);
    h.hapus->click();
    EXPECT_EQ(h.editor->aturan().jumlahBaris(), 3);
    h.editor->terima();
    EXPECT_EQ(h.editor->aturan().barisAktif(), 3);
    EXPECT_EQ(h.editor->aturan().jumlahBaris(), 3);

    // A new document empties the lines but keeps the row numbers.
    h.editor->kosongkan();
    EXPECT_EQ(h.editor->aturan().jumlahBaris(), 0);
    EXPECT_TRUE(h.editor->teks(1, 1).isEmpty());
    EXPECT_EQ(h.editor->teks(1, 0), QStringLiteral("1"));
}
