#include "platform/report/lukis.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStringList>
#include <QRegularExpression>
#include <QSaveFile>

#include "core/berkas_pribadi.h"
#include "platform/report/galat_laporan.h"
#include "platform/report/ukur_teks.h"

namespace selvantar::platform::laporan {

namespace {

QRectF skalakan(const QRectF& r, double s) { return {r.x() * s, r.y() * s, r.width() * s, r.height() * s}; }

QPageSize ukuranKertas(const Dokumen& d)
{
    // Points are twentieths of twips; a standard size is recognised as such (A4, Letter).
    return QPageSize(QSizeF(d.kertas.width() / 20.0, d.kertas.height() / 20.0), QPageSize::Point, QString(),
                     QPageSize::FuzzyMatch);
}

template <typename Perangkat>
void aturKertas(Perangkat& p, const Dokumen& d)
{
    p.setPageSize(ukuranKertas(d));
    p.setPageOrientation(d.lanskap ? QPageLayout::Landscape : QPageLayout::Portrait);
    p.setPageMargins(QMarginsF(0, 0, 0, 0));
}

QString namaLaporan(const Dokumen& d) { return d.judul.isEmpty() ? d.nama : d.judul; }

// A text in a box of two lines or more, wrapped at its words: at the layout's size when the lines
// fit the box's height, else shrunk as far as the floor, and at the floor the last line that fits
// cut with "…". Nothing when the box holds a single line at the layout's size.
std::optional<TeksTercetak> bungkusDalamKotak(const TeksHalaman& t, QFont huruf, double lebar, double tinggi,
                                              const QPaintDevice* perangkat)
{
    if (tinggi < 2 * QFontMetricsF(huruf, perangkat).lineSpacing())
        return std::nullopt;
    const double terkecil = ukuranTerkecil(t.huruf.ukuran);
    for (double ukuran = t.huruf.ukuran;; ukuran = std::max(terkecil, ukuran - 0.25)) {
        huruf.setPointSizeF(ukuran);
        const QFontMetricsF m(huruf, perangkat);
        const int muat = std::max(1, int(tinggi / m.lineSpacing()));
        QStringList baris = bungkusKata(t.isi.simplified(), lebar, m);
        if (baris.size() <= muat)
            return TeksTercetak{huruf, baris.join(pemisahBaris)};
        if (ukuran <= terkecil) {
            QString sisa = baris.mid(muat - 1).join(QLatin1Char(' '));
            baris = baris.first(muat - 1);
            baris << m.elidedText(sisa, Qt::ElideRight, lebar);
            return TeksTercetak{huruf, baris.join(pemisahBaris)};
        }
    }
}

// Paints the pages one by one, each laid out just before; false when `lanjut` stopped it.
bool lukisSemua(QPainter& painter, const SumberHalaman& sumber, double skala, const std::function<void()>& halamanBaru,
                const LanjutCetak& lanjut)
{
    const int n = sumber.jumlahHalaman();
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            halamanBaru();
        lukisHalaman(painter, sumber.halaman(i), skala);
        if (lanjut && !lanjut(i + 1, n))
            return false;
    }
    return true;
}

}  // namespace

bool angkaSaja(const QString& teks)
{
    static const QRegularExpression angka(QStringLiteral("^[-(]?[0-9][0-9.,]*\\)?$"));
    return angka.match(teks.trimmed()).hasMatch();
}

double ukuranTerkecil(double ukuran) { return std::min(ukuran, std::max(7.0, ukuran * 0.75)); }

TeksTercetak teksDalamKotak(const TeksHalaman& t, double lebar, const QPaintDevice* perangkat, double tinggi)
{
    TeksTercetak hasil{hurufCetak(t.huruf), t.isi};
    QFont& f = hasil.huruf;
    // A text wider than its box (a year's total of tens of billions in a column sized for a
    // month's) is printed smaller to fit, never over its neighbour's text; but only so far as it
    // stays readable, and past that it is cut with a mark that says so.
    const double lebarTeks = QFontMetricsF(f, perangkat).horizontalAdvance(t.isi);
    if (lebar <= 0 || lebarTeks <= lebar)
        return hasil;
    // Words (an amount in words on a receipt) in a box drawn for more than one line use its lines:
    // cut on one line they could state another amount.
    if (tinggi > 0 && !angkaSaja(t.isi))
        if (std::optional<TeksTercetak> dibungkus = bungkusDalamKotak(t, f, lebar, tinggi, perangkat))
            return *dibungkus;
    const double pas = t.huruf.ukuran * 0.98 * lebar / lebarTeks;
    const double terkecil = ukuranTerkecil(t.huruf.ukuran);
    if (pas >= terkecil) {
        f.setPointSizeF(pas);
        return hasil;
    }
    f.setPointSizeF(terkecil);
    const QFontMetricsF ukuran(f, perangkat);
    if (ukuran.horizontalAdvance(t.isi) <= lebar)
        return hasil;
    if (angkaSaja(t.isi)) {
        // A figure is never cut: "671.881.770.00…" reads as another, smaller number. One that does
        // not fit even so prints as a row of "#", which no one reads as a number.
        const int muat = std::max(1, int(lebar / ukuran.horizontalAdvance(QLatin1Char('#'))));
        hasil.isi = QString(std::min<int>(muat, int(t.isi.size())), QLatin1Char('#'));
        return hasil;
    }
    hasil.isi = ukuran.elidedText(hasil.isi, Qt::ElideRight, lebar);
    return hasil;
}

void lukisHalaman(QPainter& painter, const Halaman& halaman, double skala)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const GarisHalaman& g : halaman.garis) {
        painter.setPen(QPen(Qt::black, std::max(1.0, g.tebal * skala), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(g.garis.p1() * skala, g.garis.p2() * skala));
    }
    for (const KotakHalaman& k : halaman.kotak) {
        painter.setPen(QPen(Qt::black, std::max(1.0, k.tebal * skala)));
        painter.drawRect(skalakan(k.kotak, skala));
    }
    painter.setPen(Qt::black);
    for (const TeksHalaman& t : halaman.teks) {
        if (t.isi.isEmpty())
            continue;
        const QRectF kotak = skalakan(t.kotak, skala);
        const TeksTercetak tercetak = teksDalamKotak(t, kotak.width(), painter.device(), kotak.height());
        painter.setFont(tercetak.huruf);
        const Qt::Alignment rata = t.rata == Rata::Kanan    ? Qt::AlignRight
                                   : t.rata == Rata::Tengah ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
        // Each line where the fitting rule measured it: one line's spacing below the one before.
        const double jarak = QFontMetricsF(tercetak.huruf, painter.device()).lineSpacing();
        const QStringList baris = tercetak.isi.split(pemisahBaris);
        for (qsizetype i = 0; i < baris.size(); ++i)
            painter.drawText(kotak.translated(0, double(i) * jarak),
                             int(rata | Qt::AlignTop) | Qt::TextSingleLine | Qt::TextDontClip, baris[i]);
    }
    painter.restore();
}

QImage gambarHalaman(const Dokumen& dokumen, int halaman, double dpi)
{
    const QSizeF ukuran = dokumen.ukuranHalaman() * (dpi / 1440.0);
    QImage gambar(std::max(1, int(ukuran.width() + 0.5)), std::max(1, int(ukuran.height() + 0.5)),
                  QImage::Format_RGB32);
    const int titikPerMeter = int(dpi / 0.0254 + 0.5);
    gambar.setDotsPerMeterX(titikPerMeter);
    gambar.setDotsPerMeterY(titikPerMeter);
    gambar.fill(Qt::white);
    if (halaman >= 0 && halaman < dokumen.halaman.size()) {
        QPainter p(&gambar);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        lukisHalaman(p, dokumen.halaman[halaman], dpi / 1440.0);
    }
    return gambar;
}

bool cetak(const SumberHalaman& sumber, QPrinter& printer, const LanjutCetak& lanjut)
{
    const Dokumen& dokumen = sumber.kepala();
    printer.setFullPage(true);
    aturKertas(printer, dokumen);
    if (printer.docName().isEmpty())
        printer.setDocName(namaLaporan(dokumen));
    QPainter p;
    if (!p.begin(&printer))
        throw GalatLaporan(
            QStringLiteral("Laporan \"%1\" tidak dapat dicetak: printer tidak dapat dipakai.").arg(namaLaporan(dokumen)));
    if (!lukisSemua(p, sumber, printer.resolution() / 1440.0, [&printer] { printer.newPage(); }, lanjut)) {
        printer.abort();
        return false;
    }
    p.end();
    return true;
}

void cetak(const Dokumen& dokumen, QPrinter& printer) { cetak(SumberHalaman(dokumen), printer); }

bool simpanPdf(const SumberHalaman& sumber, const QString& berkas, const LanjutCetak& lanjut)
{
    const Dokumen& dokumen = sumber.kepala();
    QSaveFile f(berkas);
    const auto gagal = [&] {
        throw GalatLaporan(QStringLiteral("File PDF \"%1\" tidak dapat ditulis.").arg(berkas));
    };
    if (!f.open(QIODevice::WriteOnly) || !berkas_pribadi::hanyaPemilik(f))
        gagal();
    {
        QPdfWriter pdf(&f);
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("Selvantar"));
        pdf.setTitle(namaLaporan(dokumen));
        aturKertas(pdf, dokumen);
        QPainter p;
        if (!p.begin(&pdf))
            gagal();
        if (!lukisSemua(p, sumber, pdf.resolution() / 1440.0, [&pdf] { pdf.newPage(); }, lanjut)) {
            p.end();
            f.cancelWriting();
            return false;
        }
        p.end();
    }
    if (!f.commit())
        gagal();
    return true;
}

void simpanPdf(const Dokumen& dokumen, const QString& berkas) { simpanPdf(SumberHalaman(dokumen), berkas); }

}  // namespace selvantar::platform::laporan
