#include "platform/report/ukur_teks.h"

#include <algorithm>
#include <optional>
#include <QGuiApplication>
#include <QHash>
#include <QImage>

namespace selvantar::platform::laporan {

namespace {

// Texts measured kept per thread, at most (some ten megabytes of names).
constexpr qsizetype kSimpanUkuran = 50000;

// One pixel per twip, as the layouts measure.
const QImage& perangkatTwip()
{
    thread_local const QImage twip = [] {
        QImage g(1, 1, QImage::Format_RGB32);
        const int titikPerMeter = int(1440 / 0.0254 + 0.5);
        g.setDotsPerMeterX(titikPerMeter);
        g.setDotsPerMeterY(titikPerMeter);
        return g;
    }();
    return twip;
}

bool samaHuruf(const Huruf& a, const Huruf& b)
{
    return a.nama == b.nama && a.ukuran == b.ukuran && a.tebal == b.tebal && a.miring == b.miring &&
           a.garisBawah == b.garisBawah;
}

// The metrics of a layout's font on the twip device. A report measures the same few fonts row after
// row, and looking a font up is most of the cost of measuring a short text; kept per thread, as
// the page count may be worked out on a thread of its own.
const QFontMetricsF& ukuranTwip(const Huruf& huruf)
{
    thread_local Huruf terakhir;
    thread_local std::optional<QFontMetricsF> ukuran;
    if (!ukuran || !samaHuruf(terakhir, huruf)) {
        ukuran.emplace(hurufCetak(huruf), &perangkatTwip());
        terakhir = huruf;
    }
    return *ukuran;
}

}  // namespace

QFont hurufCetak(const Huruf& huruf)
{
    QFont f(huruf.nama);
    f.setPointSizeF(huruf.ukuran);
    f.setBold(huruf.tebal);
    f.setItalic(huruf.miring);
    f.setUnderline(huruf.garisBawah);
    return f;
}

QStringList bungkusKata(const QString& teks, double lebar, const QFontMetricsF& ukuran)
{
    QStringList baris;
    QString kini;
    for (const QString& kata : teks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString coba = kini.isEmpty() ? kata : kini + QLatin1Char(' ') + kata;
        if (ukuran.horizontalAdvance(coba) <= lebar) {
            kini = coba;
            continue;
        }
        if (!kini.isEmpty())
            baris << kini;
        kini = kata;
        while (kini.size() > 1 && ukuran.horizontalAdvance(kini) > lebar) {
            qsizetype n = kini.size() - 1;
            while (n > 1 && ukuran.horizontalAdvance(kini.left(n)) > lebar)
                --n;
            baris << kini.left(n);
            kini = kini.mid(n);
        }
    }
    if (!kini.isEmpty())
        baris << kini;
    return baris;
}

double tambahanTumbuh(const QString& teks, const Huruf& huruf, double lebar)
{
    // Fonts need the window system; a program without one prints nothing either.
    if (teks.isEmpty() || lebar <= 0 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    // A name comes again row after row (a customer's every sale), and each page's end is found
    // more than once (page 1 laid out, then the page count): each text is measured once per box
    // and thread. Wrapping a text measures it a word at a time, tens of microseconds a row.
    thread_local QHash<QString, double> diukur;
    const QChar pisah(0x1f);
    const QString kunci = QString::number(lebar) + pisah + huruf.nama + pisah + QString::number(huruf.ukuran) +
                          QChar(u'0' + (huruf.tebal ? 1 : 0) + (huruf.miring ? 2 : 0) + (huruf.garisBawah ? 4 : 0)) +
                          pisah + teks;
    if (const auto it = diukur.constFind(kunci); it != diukur.cend())
        return *it;
    if (diukur.size() >= kSimpanUkuran)
        diukur.clear();
    const QFontMetricsF& m = ukuranTwip(huruf);
    // As the painter decides: a text that fits its box's width stays on one line.
    double lebih = 0;
    if (m.horizontalAdvance(teks) > lebar) {
        const qsizetype baris = bungkusKata(teks.simplified(), lebar, m).size();
        lebih = double(std::max<qsizetype>(0, baris - 1)) * m.lineSpacing();
    }
    diukur.insert(kunci, lebih);
    return lebih;
}

}  // namespace selvantar::platform::laporan
