#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "platform/capture/gambar.h"
#include "ui/baris_grid.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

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

TEST(Formulir, KotakAngkaMenolakTeksYangTakTerbaca)
{
    QWidget jendela;
    auto* tata = new QVBoxLayout(&jendela);
    auto* harga = new QLineEdit(&jendela);
    auto* lain = new QLineEdit(&jendela);
    tata->addWidget(harga);
    tata->addWidget(lain);
    ui::pasangSaringAngka(harga, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
    jendela.show();
    QApplication::setActiveWindow(&jendela);
    ui::PerekamPesan perekam;

    // Typed in local habits: the edit that makes the text unreadable is taken back, with a word.
    const struct {
        const char* ketik;
        const char* tersisa;
        bool ditolak;
    } kasus[] = {
        {"16.000.00", "16.00000", true},  // the second "." is refused; the rest is typed on
        {"1.500.000", "1.500000", true},
        {"12-5", "125", true},
        {"-12.5", "-12.5", false},
        {"1500", "1500", false},
    };
    for (const auto& k : kasus) {
        harga->clear();
        harga->setFocus();
        perekam.bersihkan();
        QTest::keyClicks(harga, QString::fromLatin1(k.ketik));
        EXPECT_EQ(harga->text(), QString::fromLatin1(k.tersisa)) << k.ketik;
        EXPECT_EQ(!perekam.semua().isEmpty(), k.ditolak) << k.ketik;
        if (k.ditolak)
            EXPECT_EQ(perekam.terakhir(), ui::pesanAngkaTidakTerbaca());
    }
    // A paste is held to the same rule.
    harga->setText(QStringLiteral("5"));
    harga->selectAll();
    perekam.bersihkan();
    harga->insert(QStringLiteral("Rp 5.000.000"));
    EXPECT_EQ(harga->text(), QStringLiteral("5"));
    EXPECT_EQ(perekam.terakhir(), ui::pesanAngkaTidakTerbaca());
}

TEST(Formulir, KotakAngkaMenampilkanYangDibacaSaatDitinggalkan)
{
    QWidget jendela;
    auto* tata = new QVBoxLayout(&jendela);
    auto* jumlah = new QLineEdit(&jendela);
    auto* qty = new QLineEdit(&jendela);
    auto* kode = new QLineEdit(&jendela);
    auto* lain = new QLineEdit(&jendela);
    for (QLineEdit* k : {jumlah, qty, kode, lain})
        tata->addWidget(k);
    ui::pasangSaringAngka(jumlah, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
    ui::pasangSaringAngka(qty, ui::SaringAngka::TitikMinus, ui::BentukAngka::Ringkas);
    ui::pasangSaringAngka(kode, ui::SaringAngka::Polos);
    jendela.show();
    QApplication::setActiveWindow(&jendela);
    ui::PerekamPesan perekam;

    const struct {
        QLineEdit* kotak;
        const char* ketik;
        const char* tampil;
    } kasus[] = {
        {jumlah, "150.000", "150.00"}, {jumlah, "1500000", "1,500,000.00"}, {jumlah, "-2.5", "-2.50"},
        {qty, "5.000", "5"},           {qty, "2.50", "2.5"},                {kode, "0012", "0012"},
    };
    for (const auto& k : kasus) {
        k.kotak->clear();
        k.kotak->setFocus();
        QTest::keyClicks(k.kotak, QString::fromLatin1(k.ketik));
        // Left by a click elsewhere, not by Enter.
        QTest::mouseClick(lain, Qt::LeftButton);
        EXPECT_TRUE(lain->hasFocus());
        EXPECT_EQ(k.kotak->text(), QString::fromLatin1(k.tampil)) << k.ketik;
    }
    EXPECT_TRUE(perekam.semua().isEmpty());

    // Only the start of a number: refused on leaving, and the box takes the focus back.
    jumlah->clear();
    jumlah->setFocus();
    QTest::keyClicks(jumlah, QStringLiteral("-"));
    QTest::mouseClick(lain, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(jumlah->hasFocus());
    EXPECT_EQ(perekam.terakhir(), ui::pesanAngkaTidakTerbaca());
}

TEST(Formulir, SimpanMenolakKotakAngkaYangBelumSelesai)
{
    // "-" typed in an amount and "Simpan" clicked at once: the save never runs to read it as 0.
    QWidget jendela;
    auto* tata = new QVBoxLayout(&jendela);
    auto* jumlah = new QLineEdit(&jendela);
    auto* tersembunyi = new QLineEdit(&jendela);  // a page not shown holds no number to save
    auto* simpan = new QPushButton(QStringLiteral("Simpan"), &jendela);
    tata->addWidget(jumlah);
    tata->addWidget(tersembunyi);
    tata->addWidget(simpan);
    ui::pasangSaringAngka(jumlah, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
    ui::pasangSaringAngka(tersembunyi);
    tersembunyi->setText(QStringLiteral("-"));
    tersembunyi->hide();
    int disimpan = 0;
    QObject::connect(simpan, &QPushButton::clicked, &jendela,
                     [&] { ui::jalankanSimpan(&jendela, [&] { ++disimpan; }, QString()); });
    jendela.show();
    QApplication::setActiveWindow(&jendela);
    ui::PerekamPesan perekam;

    jumlah->setFocus();
    QTest::keyClicks(jumlah, QStringLiteral("-"));
    QTest::mouseClick(simpan, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(disimpan, 0);
    EXPECT_EQ(perekam.teks(), QStringList{ui::pesanAngkaTidakTerbaca()});  // said once, not twice
    EXPECT_TRUE(jumlah->hasFocus());

    QTest::keyClicks(jumlah, QStringLiteral("5"));
    QTest::mouseClick(simpan, Qt::LeftButton);
    EXPECT_EQ(disimpan, 1);
    EXPECT_EQ(jumlah->text(), QStringLiteral("5.00"));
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
