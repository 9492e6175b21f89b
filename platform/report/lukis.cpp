#include "platform/report/lukis.h"

#include <algorithm>
#include <functional>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "platform/report/galat_laporan.h"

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

void lukisSemua(QPainter& painter, const Dokumen& d, double skala, const std::function<void()>& halamanBaru)
{
    for (int i = 0; i < d.halaman.size(); ++i) {
        if (i > 0)
            halamanBaru();
        lukisHalaman(painter, d.halaman[i], skala);
    }
}

}  // namespace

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
        QFont f(t.huruf.nama);
        f.setPointSizeF(t.huruf.ukuran);
        f.setBold(t.huruf.tebal);
        f.setItalic(t.huruf.miring);
        f.setUnderline(t.huruf.garisBawah);
        painter.setFont(f);
        const Qt::Alignment rata = t.rata == Rata::Kanan    ? Qt::AlignRight
                                   : t.rata == Rata::Tengah ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
        painter.drawText(skalakan(t.kotak, skala), int(rata | Qt::AlignTop) | Qt::TextSingleLine | Qt::TextDontClip,
                         t.isi);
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

void cetak(const Dokumen& dokumen, QPrinter& printer)
{
    printer.setFullPage(true);
    aturKertas(printer, dokumen);
    if (printer.docName().isEmpty())
        printer.setDocName(dokumen.judul.isEmpty() ? dokumen.nama : dokumen.judul);
    QPainter p;
    if (!p.begin(&printer))
        throw GalatLaporan(QStringLiteral("Laporan \"%1\" tidak dapat dicetak: printer tidak dapat dipakai.")
                               .arg(dokumen.judul.isEmpty() ? dokumen.nama : dokumen.judul));
    lukisSemua(p, dokumen, printer.resolution() / 1440.0, [&printer] { printer.newPage(); });
    p.end();
}

void simpanPdf(const Dokumen& dokumen, const QString& berkas)
{
    QSaveFile f(berkas);
    const auto gagal = [&] {
        throw GalatLaporan(QStringLiteral("File PDF \"%1\" tidak dapat ditulis.").arg(berkas));
    };
    if (!f.open(QIODevice::WriteOnly))
        gagal();
    {
        QPdfWriter pdf(&f);
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("Selvantar"));
        pdf.setTitle(dokumen.judul.isEmpty() ? dokumen.nama : dokumen.judul);
        aturKertas(pdf, dokumen);
        QPainter p;
        if (!p.begin(&pdf))
            gagal();
        lukisSemua(p, dokumen, pdf.resolution() / 1440.0, [&pdf] { pdf.newPage(); });
        p.end();
    }
    if (!f.commit())
        gagal();
}

}  // namespace selvantar::platform::laporan
