#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/jam.h"
#include "platform/report/lukis.h"
#include "platform/report/pratinjau.h"
#include "tests/platform/alat_uji.h"
#include "ui/pesan.h"
#include "tests/support/database_uji.h"
#include "tests/support/gaya_uji.h"

using namespace selvantar;
using namespace selvantar::platform::laporan;

namespace {

// A portrait A4 page holding only `t`, as a picture at `dpi`.
QImage gambarSatuTeks(const TeksHalaman& t, double dpi)
{
    Dokumen dok;
    dok.kertas = QSizeF(11906, 16838);
    Halaman h;
    h.teks = {t};
    dok.halaman = {h};
    return gambarHalaman(dok, 0, dpi);
}

class JendelaPratinjau : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        uji::isiBarisContoh(d.db(), 250);
    }
    void TearDown() override
    {
        jam::setel({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Pratinjau"))
                delete w;
    }

    Laporan laporan() const
    {
        Laporan r = Laporan::muat(QStringLiteral("contoh_grup"));
        r.setData(uji::dataContoh(d.db()));
        r.setTeks(QStringLiteral("Label2"), QStringLiteral("PT Sumber Rejeki"));
        return r;
    }

    uji::DatabaseUji d;
};

TEST_F(JendelaPratinjau, TampilTanpaModalDenganNavigasiDanZoom)
{
    QWidget induk;
    Pratinjau* p = tampilkan(&induk, QStringLiteral("contoh_grup"), uji::dataContoh(d.db()),
                             {{QStringLiteral("Label2"), QStringLiteral("PT Sumber Rejeki")}});
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(p->isModal());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Contoh Laporan Bergrup"));
    EXPECT_EQ(p->lblHalaman->text(), QStringLiteral("Halaman 1 dari 7"));
    EXPECT_FALSE(p->cmdSebelum->isEnabled());

    QTest::mouseClick(p->cmdBerikut, Qt::LeftButton);
    QTest::mouseClick(p->cmdBerikut, Qt::LeftButton);
    EXPECT_EQ(p->halaman(), 2);
    EXPECT_EQ(p->lblHalaman->text(), QStringLiteral("Halaman 3 dari 7"));
    QTest::mouseClick(p->cmdAkhir, Qt::LeftButton);
    EXPECT_EQ(p->halaman(), 6);
    EXPECT_FALSE(p->cmdBerikut->isEnabled());
    QTest::keyClick(p, Qt::Key_PageUp);
    EXPECT_EQ(p->halaman(), 5);

    auto* kertas = p->findChild<QLabel*>(QStringLiteral("kertas"));
    ASSERT_NE(kertas, nullptr);
    const int lebar100 = kertas->pixmap().width();
    p->cboZoom->setCurrentIndex(p->cboZoom->findData(200));
    EXPECT_EQ(p->zoom(), 200);
    EXPECT_NEAR(kertas->pixmap().width(), 2 * lebar100, 2);

    // Showing the same layout again refills the same window, back on its first page.
    Pratinjau* lagi = tampilkan(&induk, laporan());
    EXPECT_EQ(lagi, p);
    EXPECT_EQ(p->halaman(), 0);
    EXPECT_EQ(pratinjauTerbuka(QStringLiteral("contoh_grup")), p);

    QTest::mouseClick(p->cmdTutup, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pratinjauTerbuka(QStringLiteral("contoh_grup")), nullptr);
}

// Scrolled to the foot of a page, the next page (by button or key) and the one before show from
// their top; staying on a page keeps the scroll.
TEST_F(JendelaPratinjau, HalamanLainMulaiDariAtas)
{
    QWidget induk;
    Pratinjau* p = tampilkan(&induk, laporan());
    ASSERT_NE(p, nullptr);
    p->resize(700, 400);
    QApplication::processEvents();
    auto* gulir = p->findChild<QScrollArea*>();
    ASSERT_TRUE(gulir);
    QScrollBar* tegak = gulir->verticalScrollBar();
    ASSERT_GT(tegak->maximum(), 0);
    for (const std::function<void()>& pindah : std::initializer_list<std::function<void()>>{
             [p] { QTest::mouseClick(p->cmdBerikut, Qt::LeftButton); },
             [p] { QTest::keyClick(p, Qt::Key_PageDown); }, [p] { QTest::mouseClick(p->cmdSebelum, Qt::LeftButton); },
             [p] { QTest::mouseClick(p->cmdAkhir, Qt::LeftButton); }}) {
        tegak->setValue(tegak->maximum());
        const int sebelum = p->halaman();
        pindah();
        EXPECT_NE(p->halaman(), sebelum);
        EXPECT_EQ(tegak->value(), 0) << "page " << p->halaman() + 1;
    }
    tegak->setValue(tegak->maximum());
    QTest::mouseClick(p->cmdBerikut, Qt::LeftButton);  // on the last page already
    EXPECT_EQ(tegak->value(), tegak->maximum());
}

// "Simpan PDF..." proposes the report's title as the file name.
TEST(NamaPdf, JudulLaporan)
{
    const struct {
        const char* nama;
        const char* judul;
        const char* berkas;
    } kasus[] = {
        {"DataReport6", "Neraca", "Neraca.pdf"},
        {"DataReport6", "Laba / Rugi: 03/2026", "Laba Rugi 03 2026.pdf"},
        {"DataReport6", "  ", "DataReport6.pdf"},
        {"", "", "Laporan.pdf"},
    };
    for (const auto& k : kasus) {
        Dokumen d;
        d.nama = QString::fromUtf8(k.nama);
        d.judul = QString::fromUtf8(k.judul);
        EXPECT_EQ(namaBerkasPdf(d), QString::fromUtf8(k.berkas)) << k.judul;
    }
}

TEST_F(JendelaPratinjau, GambarHalamanBerisiTinta)
{
    const Dokumen dok = laporan().susun();
    const QImage g = gambarHalaman(dok, 0, 72);
    EXPECT_EQ(g.width(), qRound(11906 / 20.0));
    int gelap = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            gelap += qGray(g.pixel(x, y)) < 128;
    EXPECT_GT(gelap, 1000);
}

TEST_F(JendelaPratinjau, PdfBerisiTeksLaporan)
{
    QTemporaryDir dir;
    const QString berkas = dir.filePath(QStringLiteral("contoh.pdf"));
    simpanPdf(laporan(), berkas);
    QFile f(berkas);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    // The company's figures: the owner's alone.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    if (!uji::adaAlat(QStringLiteral("pdftotext")) || !uji::adaAlat(QStringLiteral("pdftoppm")))
        GTEST_SKIP() << "pdftotext/pdftoppm tidak terpasang";
    EXPECT_TRUE(uji::jalankanAlat(QStringLiteral("pdftoppm"),
                                  {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), QStringLiteral("-f"),
                                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), berkas,
                                   dir.filePath(QStringLiteral("hal"))}));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("hal-1.png"))));

    QByteArray teks;
    ASSERT_TRUE(uji::jalankanAlat(QStringLiteral("pdftotext"), {berkas, QStringLiteral("-")}, &teks));
    const QString isi = QString::fromUtf8(teks);
    for (const char* harap : {"LAPORAN CONTOH BERGRUP", "PT Sumber Rejeki", "Halaman 1 dari 7", "Halaman 7 dari 7",
                              "Barang nomor 249", "(100.00)", "Total Seluruhnya :"})
        EXPECT_TRUE(isi.contains(QString::fromLatin1(harap))) << harap;
    EXPECT_EQ(isi.count(QLatin1Char('\f')), 7);  // one form feed per page
}

// In the Indonesian number style the page model and the PDF show "1.234,56" and "(100,00)".
TEST_F(JendelaPratinjau, GayaIndonesiaDiHalamanDanPdf)
{
    uji::GayaUji gaya(angka::GayaAngka::Indonesia);
    const Dokumen dok = laporan().susun();
    EXPECT_TRUE(dok.teksDari(QStringLiteral("txtJumlah")).contains(QStringLiteral("(100,00)")));
    const QStringList total = dok.teksDari(QStringLiteral("sumSemua"));
    ASSERT_EQ(total.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{3})+,[0-9]{2}$")).match(total.first()).hasMatch())
        << total.first().toStdString();

    QTemporaryDir dir;
    const QString berkas = dir.filePath(QStringLiteral("contoh.pdf"));
    simpanPdf(laporan(), berkas);
    if (!uji::adaAlat(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdftotext tidak terpasang";
    QByteArray teks;
    ASSERT_TRUE(uji::jalankanAlat(QStringLiteral("pdftotext"), {berkas, QStringLiteral("-")}, &teks));
    const QString isi = QString::fromUtf8(teks);
    EXPECT_TRUE(isi.contains(QStringLiteral("(100,00)")));
    EXPECT_TRUE(isi.contains(total.first())) << total.first().toStdString();
}

TEST_F(JendelaPratinjau, CetakKePrinterSemuaHalaman)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("cetak.pdf")));
    Laporan r = laporan();
    r.setLanskap(true);
    const Dokumen dok = r.susun();
    cetak(dok, printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    if (!uji::adaAlat(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdftotext tidak terpasang";
    QByteArray teks;
    ASSERT_TRUE(uji::jalankanAlat(QStringLiteral("pdftotext"), {dir.filePath(QStringLiteral("cetak.pdf")), QStringLiteral("-")},
                                  &teks));
    EXPECT_EQ(QString::fromUtf8(teks).count(QLatin1Char('\f')), dok.jumlahHalaman());
}

// The rows of the sample layout, enough of them for a few hundred pages.
DataLaporan dataPanjang(int jumlah)
{
    DataLaporan data({QStringLiteral("wilayah"), QStringLiteral("kota"), QStringLiteral("kode"), QStringLiteral("nama"),
                      QStringLiteral("jumlah")});
    for (int i = 0; i < jumlah; ++i)
        data.tambah({QStringLiteral("W%1").arg(i % 2), QStringLiteral("Kota %1").arg(i % 5), QStringLiteral("K%1").arg(i),
                     QStringLiteral("Barang nomor %1").arg(i), i % 1000});
    return data;
}

int halamanPdf(const QString& berkas)
{
    QByteArray teks;
    if (!uji::jalankanAlat(QStringLiteral("pdftotext"), {berkas, QStringLiteral("-")}, &teks))
        return -1;
    return int(QString::fromUtf8(teks).count(QLatin1Char('\f')));
}

// A PDF and a print are painted page by page on another thread: the progress bar with "Batal"
// shows at once, the pages can still be turned meanwhile, and no other print starts before it ends.
TEST_F(JendelaPratinjau, PdfDanCetakDiLatarDenganKemajuan)
{
    Laporan r = Laporan::muat(QStringLiteral("contoh_grup"));
    r.setData(dataPanjang(8000));
    QWidget induk;
    Pratinjau* p = tampilkan(&induk, r);
    QTemporaryDir dir;
    const QString berkas = dir.filePath(QStringLiteral("panjang.pdf"));
    p->simpanPdfKe(berkas);
    QProgressDialog* kemajuan = p->kemajuanCetak();
    ASSERT_TRUE(kemajuan);
    EXPECT_EQ(kemajuan->labelText(), QStringLiteral("Menyimpan PDF..."));
    auto* batal = kemajuan->findChild<QPushButton*>();
    ASSERT_TRUE(batal);
    EXPECT_EQ(batal->text(), QStringLiteral("Batal"));
    const int jumlah = kemajuan->maximum();
    EXPECT_GT(jumlah, 100);
    EXPECT_TRUE(p->jumlahDiketahui());
    EXPECT_FALSE(p->cmdPdf->isEnabled());
    EXPECT_FALSE(p->cmdCetak->isEnabled());
    QTest::mouseClick(p->cmdBerikut, Qt::LeftButton);
    EXPECT_EQ(p->halaman(), 1);
    p->simpanPdfKe(dir.filePath(QStringLiteral("lagi.pdf")));  // not while this one is painted
    EXPECT_EQ(p->kemajuanCetak(), kemajuan);

    QTRY_VERIFY_WITH_TIMEOUT(!p->kemajuanCetak(), 120000);
    EXPECT_TRUE(p->cmdPdf->isEnabled());
    EXPECT_TRUE(QFile::exists(berkas));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("lagi.pdf"))));

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    const QString cetakan = dir.filePath(QStringLiteral("cetak.pdf"));
    printer->setOutputFileName(cetakan);
    p->cetakKe(std::move(printer));
    ASSERT_TRUE(p->kemajuanCetak());
    EXPECT_EQ(p->kemajuanCetak()->labelText(), QStringLiteral("Mencetak laporan..."));
    QTRY_VERIFY_WITH_TIMEOUT(!p->kemajuanCetak(), 120000);

    if (!uji::adaAlat(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdftotext tidak terpasang";
    EXPECT_EQ(halamanPdf(berkas), jumlah);
    EXPECT_EQ(halamanPdf(cetakan), jumlah);
}

// "Batal" stops the painting and leaves the file as it was; a file that cannot be written is said.
TEST_F(JendelaPratinjau, PdfDibatalkanAtauGagal)
{
    ui::PerekamPesan perekam;
    Laporan r = Laporan::muat(QStringLiteral("contoh_grup"));
    r.setData(dataPanjang(8000));
    QWidget induk;
    Pratinjau* p = tampilkan(&induk, r);
    QTemporaryDir dir;
    const QString berkas = dir.filePath(QStringLiteral("lama.pdf"));
    {
        QFile f(berkas);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("lama");
    }
    p->simpanPdfKe(berkas);
    ASSERT_TRUE(p->kemajuanCetak());
    auto* batal = p->kemajuanCetak()->findChild<QPushButton*>();
    ASSERT_TRUE(batal);
    batal->click();
    QTRY_VERIFY_WITH_TIMEOUT(!p->kemajuanCetak(), 120000);
    QFile f(berkas);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("lama"));
    EXPECT_TRUE(perekam.semua().isEmpty());

    const QString salah = dir.filePath(QStringLiteral("tidak-ada/laporan.pdf"));
    p->simpanPdfKe(salah);
    QTRY_VERIFY_WITH_TIMEOUT(!p->kemajuanCetak(), 120000);
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("File PDF \"%1\" tidak dapat ditulis.").arg(salah)});
}

// A long report shows page 1 at once; its page count is worked out on another thread while the
// window answers, and the window says so until it is known.
TEST_F(JendelaPratinjau, HalamanPertamaLangsungJumlahHalamanMenyusul)
{
    DataLaporan data({QStringLiteral("wilayah"), QStringLiteral("kota"), QStringLiteral("kode"), QStringLiteral("nama"),
                      QStringLiteral("jumlah")});
    for (int i = 0; i < 30000; ++i)
        data.tambah({QStringLiteral("W%1").arg(i % 2), QStringLiteral("Kota %1").arg(i % 5), QStringLiteral("K%1").arg(i),
                     QStringLiteral("Barang nomor %1").arg(i), i % 1000});
    Laporan r = Laporan::muat(QStringLiteral("contoh_grup"));
    r.setData(data);
    const Dokumen penuh = r.susun();

    QWidget induk;
    Pratinjau* p = tampilkan(&induk, r);
    EXPECT_EQ(p->lblHalaman->text(), QStringLiteral("Halaman 1 dari \u2026"));
    EXPECT_FALSE(p->jumlahDiketahui());
    EXPECT_FALSE(p->lblHitung->isHidden());
    EXPECT_FALSE(p->cmdAkhir->isEnabled());
    EXPECT_TRUE(p->cmdBerikut->isEnabled());
    QTest::mouseClick(p->cmdBerikut, Qt::LeftButton);
    EXPECT_EQ(p->halaman(), 1);

    const QString jumlah = QString::number(penuh.jumlahHalaman());
    QTRY_COMPARE(p->lblHalaman->text(), QStringLiteral("Halaman 2 dari %1").arg(jumlah));
    EXPECT_TRUE(p->lblHitung->isHidden());
    QTest::mouseClick(p->cmdAkhir, Qt::LeftButton);
    EXPECT_EQ(p->halaman(), penuh.jumlahHalaman() - 1);
    EXPECT_FALSE(p->cmdBerikut->isEnabled());

    // Printing takes every page, as the whole layout gives them.
    const Dokumen& dok = p->dokumen();
    ASSERT_EQ(dok.jumlahHalaman(), penuh.jumlahHalaman());
    for (int i : {0, 1, penuh.jumlahHalaman() - 1})
        EXPECT_EQ(dok.halaman[i].semuaTeks(), penuh.halaman[i].semuaTeks()) << i;

    // A count still running for a report shown before is not taken for the one shown now.
    tampilkan(&induk, r);
    tampilkan(&induk, laporan());
    EXPECT_EQ(p->lblHalaman->text(), QStringLiteral("Halaman 1 dari 7"));
    QTest::qWait(200);
    EXPECT_EQ(p->lblHalaman->text(), QStringLiteral("Halaman 1 dari 7"));
}

}  // namespace

// Right-aligned totals whose amounts are wider than their columns (a year's tens of billions in
// columns sized for a month's, side by side): each is printed smaller, inside its own column, so
// two neighbours never run together.
TEST(GambarHalaman, TeksLebarDikecilkanDalamKotaknya)
{
    const double dpi = 144;
    for (const char* isi : {"19.855.797.800,00", "124.099.481.210,00", "7,00"}) {
        SCOPED_TRACE(isi);
        TeksHalaman t;
        t.kotak = QRectF(6550, 1000, 1250, 240);
        t.isi = QString::fromLatin1(isi);
        t.huruf.tebal = true;
        t.rata = Rata::Kanan;
        const QImage g = gambarSatuTeks(t, dpi);
        const auto tinta = [&](double dariTwip, double sampaiTwip) {
            int gelap = 0;
            for (int y = int(900 * dpi / 1440); y < int(1340 * dpi / 1440); ++y)
                for (int x = int(dariTwip * dpi / 1440); x < int(sampaiTwip * dpi / 1440); ++x)
                    gelap += qGray(g.pixel(x, y)) < 160;
            return gelap;
        };
        EXPECT_GT(tinta(6550, 7800), 20);
        EXPECT_EQ(tinta(0, 6530), 0);
        EXPECT_EQ(tinta(7820, 11906), 0);
    }
}

// Words in a box drawn for two lines or more (the amount in words on a receipt) wrap at their
// words and print whole at their size; too many even at the floor, the last line that fits is cut
// with "…"; in a box of one line they stay on one line as before. The painter draws each line
// below the one before, inside the box.
TEST(GambarHalaman, KataDibungkusDalamKotakBerbaris)
{
    QImage twip(1, 1, QImage::Format_RGB32);
    twip.setDotsPerMeterX(int(1440 / 0.0254 + 0.5));
    twip.setDotsPerMeterY(int(1440 / 0.0254 + 0.5));
    const QString kata = QStringLiteral("TUJUH RATUS TUJUH PULUH TUJUH RIBU TUJUH RATUS TUJUH PULUH TUJUH RUPIAH");
    const struct {
        QString isi;
        double tinggi;
        int baris;  // 0: as many as fit at the floor
        bool dipotong;
    } kasus[] = {
        {kata, 500, 2, false},
        {kata + QLatin1Char(' ') + kata + QLatin1Char(' ') + kata, 500, 0, true},
        {kata + QLatin1Char(' ') + kata, 240, 1, true},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.isi.toStdString() + " / " + std::to_string(k.tinggi));
        TeksHalaman t;
        t.kotak = QRectF(0, 0, 5000, k.tinggi);
        t.isi = k.isi;
        const TeksTercetak c = teksDalamKotak(t, t.kotak.width(), &twip, t.kotak.height());
        const QStringList baris = c.isi.split(QLatin1Char('\n'));
        const QFontMetricsF m(c.huruf, &twip);
        EXPECT_EQ(baris.size(), k.baris ? k.baris : int(k.tinggi / m.lineSpacing())) << c.isi.toStdString();
        EXPECT_LE(baris.size() * m.lineSpacing(), k.tinggi);
        for (const QString& b : baris)
            EXPECT_LE(m.horizontalAdvance(b), t.kotak.width()) << b.toStdString();
        EXPECT_GE(c.huruf.pointSizeF(), 7);
        if (k.dipotong) {
            EXPECT_TRUE(c.isi.endsWith(QChar(0x2026))) << c.isi.toStdString();
        } else {
            EXPECT_EQ(baris.join(QLatin1Char(' ')), k.isi);
            EXPECT_EQ(c.huruf.pointSizeF(), 8);
        }
    }

    // Painted: ink in the box's second line, none below the box.
    const double dpi = 144;
    TeksHalaman t;
    t.kotak = QRectF(1000, 1000, 5000, 500);
    t.isi = kata;
    const QImage g = gambarSatuTeks(t, dpi);
    const auto tinta = [&](double dariTwip, double sampaiTwip) {
        int n = 0;
        for (int y = int(dariTwip * dpi / 1440); y < int(sampaiTwip * dpi / 1440); ++y)
            for (int x = 0; x < g.width(); ++x)
                n += qGray(g.pixel(x, y)) < 160;
        return n;
    };
    EXPECT_GT(tinta(1000, 1200), 20);
    EXPECT_GT(tinta(1220, 1500), 20);
    EXPECT_EQ(tinta(1540, 2500), 0);
}

// A text far wider than its box (a period of two dates in a box sized for one) is shrunk only so
// far as it stays readable, then cut with "…", inside its box, and a figure then prints as a row
// of "#" rather than as a shorter number; one a little too wide is shrunk whole, and one that fits
// keeps its size. The floor is three quarters of the layout's size, never
// under 7 points (nor above the size itself).
TEST(GambarHalaman, TeksTerlaluLebarTetapTerbacaLaluDipotong)
{
    EXPECT_EQ(ukuranTerkecil(8), 7);
    EXPECT_EQ(ukuranTerkecil(12), 9);
    EXPECT_EQ(ukuranTerkecil(6), 6);

    // One device pixel a twip, as the layouts measure.
    QImage twip(1, 1, QImage::Format_RGB32);
    twip.setDotsPerMeterX(int(1440 / 0.0254 + 0.5));
    twip.setDotsPerMeterY(int(1440 / 0.0254 + 0.5));
    const struct {
        const char* isi;
        double lebar;
        bool dikecilkan;
        bool dipotong;
        bool luber = false;  // a figure too wide even at the floor: a row of "#", no digit of it
    } kasus[] = {
        {"7,00", 1250, false, false},
        {"124.099.481.210,00", 1250, true, false},
        {"30-Nov-2022 dan 31-Okt-2022", 800, true, true},
        {"Sampai Tanggal     :               :", 1500, true, true},
        {"2.334.231.480.000,00", 1127, true, false, true},
        {"-671.881.770.000,00", 1000, true, false, true},
        {"(8.511.822.600.000,00)", 1200, true, false, true},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.isi);
        TeksHalaman t;
        t.isi = QString::fromLatin1(k.isi);
        t.huruf.tebal = true;
        const TeksTercetak c = teksDalamKotak(t, k.lebar, &twip);
        EXPECT_EQ(c.huruf.pointSizeF() < 8, k.dikecilkan);
        EXPECT_GE(c.huruf.pointSizeF(), 7);
        EXPECT_TRUE(c.huruf.bold());
        EXPECT_LE(QFontMetricsF(c.huruf, &twip).horizontalAdvance(c.isi), k.lebar);
        if (k.luber) {
            EXPECT_FALSE(c.isi.isEmpty());
            EXPECT_EQ(c.isi, QString(c.isi.size(), QLatin1Char('#'))) << c.isi.toStdString();
        } else if (k.dipotong) {
            EXPECT_TRUE(c.isi.endsWith(QChar(0x2026))) << c.isi.toStdString();
            EXPECT_TRUE(t.isi.startsWith(c.isi.chopped(1))) << c.isi.toStdString();
        } else {
            EXPECT_EQ(c.isi, t.isi);
        }
    }

    // On the page: the period prints in type as tall as 7 points, not in a thin line of dots.
    const double dpi = 144;
    TeksHalaman t;
    t.kotak = QRectF(3484, 1000, 800, 240);
    t.isi = QStringLiteral("30-Nov-2022 dan 31-Okt-2022");
    const QImage g = gambarSatuTeks(t, dpi);
    int atas = g.height(), bawah = -1;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            if (qGray(g.pixel(x, y)) < 160) {
                atas = std::min(atas, y);
                bawah = std::max(bawah, y);
            }
    // Digits of 7-point type stand about 5 points tall: 10 dots at 144 dpi.
    EXPECT_GE(bawah - atas + 1, 9);
}
