#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "platform/capture/gambar.h"
#include "ui/baris_grid.h"
#include "ui/formulir.h"

using namespace selvantar;

TEST(AturanBaris, PilihanMelewatiBarisKosongPertamaKembali)
{
    ui::AturanBaris a;
    a.mulaiBaru();
    EXPECT_EQ(a.barisAktif(), 1);
    a.barisDitulis();
    a.pilih(2);
    a.barisDitulis();
    EXPECT_EQ(a.jumlahBaris(), 2);
    const auto p = a.pilih(5);
    EXPECT_EQ(p.baris, 3);
    EXPECT_FALSE(p.bolehHapus);
    EXPECT_TRUE(a.pilih(2).bolehHapus);
    a.barisDitulis();  // rewriting a filled line adds nothing
    EXPECT_EQ(a.jumlahBaris(), 2);
    a.muat(7);
    EXPECT_EQ(a.barisAktif(), 1);
    EXPECT_EQ(a.jumlahBaris(), 7);
}

TEST(AturanBaris, GridMengikutiAturan)
{
    QTableWidget grid(10, 3);
    QPushButton hapus;
    ui::AturanBaris a;
    a.muat(2);
    ui::ikatGrid(&grid, &hapus, &a);
    grid.setCurrentCell(4, 1);  // the fifth row
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(a.barisAktif(), 3);
    EXPECT_FALSE(hapus.isEnabled());
    grid.setCurrentCell(1, 1);
    EXPECT_TRUE(hapus.isEnabled());
}

TEST(SaringAngka, KarakterDiterima)
{
    using ui::SaringAngka;
    const struct {
        char c;
        SaringAngka jenis;
        bool harap;
    } kasus[] = {
        {'7', SaringAngka::Polos, true},      {'.', SaringAngka::Polos, false},    {'-', SaringAngka::Polos, false},
        {'.', SaringAngka::TitikMinus, true}, {'-', SaringAngka::TitikMinus, true}, {'a', SaringAngka::TitikMinus, false},
        {'-', SaringAngka::Minus, true},      {'.', SaringAngka::Minus, false},    {'.', SaringAngka::Titik, true},
        {'-', SaringAngka::Titik, false},     {',', SaringAngka::TitikMinus, false}, {' ', SaringAngka::TitikMinus, false},
    };
    for (const auto& k : kasus)
        EXPECT_EQ(ui::karakterDiterima(QChar::fromLatin1(k.c), k.jenis), k.harap) << k.c;
}

TEST(Formulir, KetikDanEnterDiKotakAngka)
{
    QWidget jendela;
    auto* tata = new QVBoxLayout(&jendela);
    auto* jumlah = new QLineEdit(&jendela);
    auto* harga = new QLineEdit(&jendela);
    auto* catatan = new QLineEdit(&jendela);
    tata->addWidget(jumlah);
    tata->addWidget(harga);
    tata->addWidget(catatan);
    ui::pasangEnterSebagaiTab(&jendela, {catatan});
    ui::pasangSaringAngka(jumlah, ui::SaringAngka::Polos);
    ui::pasangSaringAngka(harga, ui::SaringAngka::TitikMinus);
    jendela.show();
    QApplication::setActiveWindow(&jendela);
    jumlah->setFocus();

    QTest::keyClicks(jumlah, QStringLiteral("1a2-.3"));
    EXPECT_EQ(jumlah->text(), QStringLiteral("123"));
    QTest::keyClicks(harga, QStringLiteral("-1x2.5"));
    EXPECT_EQ(harga->text(), QStringLiteral("-12.5"));

    QTest::keyClick(jumlah, Qt::Key_Return);
    EXPECT_TRUE(harga->hasFocus());
    QTest::keyClick(harga, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(catatan->hasFocus());
    // A box that keeps its Enter does not move on.
    QTest::keyClick(catatan, Qt::Key_Return);
    EXPECT_TRUE(catatan->hasFocus());
}

TEST(CetakGambar, Penempatan)
{
    const QSizeF a4(595, 842);
    const struct {
        QSizeF gambar;
        bool lanskap;
        QRectF area;
    } kasus[] = {
        // Wider than high: landscape; ratio 2 > 842/595, so the full width, centred up and down.
        {{1000, 500}, true, {0, (595 - 421) / 2.0, 842, 421}},
        // Wider than high but less than the page's ratio: full height, centred across.
        {{1100, 1000}, true, {(842 - 654.5) / 2.0, 0, 654.5, 595}},
        // Higher than wide: portrait, full height.
        {{300, 600}, false, {(595 - 421) / 2.0, 0, 421, 842}},
        // Square: portrait, full width.
        {{500, 500}, false, {0, (842 - 595) / 2.0, 595, 595}},
    };
    for (const auto& k : kasus) {
        const auto p = platform::hitungPenempatan(k.gambar, a4);
        EXPECT_EQ(p.lanskap, k.lanskap);
        EXPECT_NEAR(p.area.x(), k.area.x(), 0.01);
        EXPECT_NEAR(p.area.y(), k.area.y(), 0.01);
        EXPECT_NEAR(p.area.width(), k.area.width(), 0.01);
        EXPECT_NEAR(p.area.height(), k.area.height(), 0.01);
    }
}

TEST(CetakGambar, AmbilGambarJendela)
{
    QWidget w;
    w.resize(200, 100);
    w.show();
    const QPixmap p = platform::ambil_gambar_form(&w);
    EXPECT_GE(p.width(), 200);
    EXPECT_GE(p.height(), 100);
}
