#pragma once
// What the report window tests share: the report list opened from the main window with every
// right, and a shown report's page model read from its preview, which is then closed.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>

#include "shell/windows/MDIForm1.h"
#include "platform/report/lukis.h"
#include "platform/report/pratinjau.h"
#include "reports/windows/Laporan.h"

namespace selvantar::uji_laporan {

inline Laporan* bukaDaftarLaporan(MDIForm1& m)
{
    m.sesi().userId = QStringLiteral("01");
    m.sesi().hak = QString(59, QLatin1Char('1'));
    m.terapkanHak();
    m.show();
    m.item(QStringLiteral("m85"))->trigger();
    return qobject_cast<Laporan*>(m.mdiArea->activeSubWindow()->widget());
}

inline platform::laporan::Dokumen tertutup(const QString& layout)
{
    platform::laporan::Pratinjau* p = platform::laporan::pratinjauTerbuka(layout);
    if (!p) {
        ADD_FAILURE() << "no preview of " << layout.toStdString();
        return {};
    }
    platform::laporan::Dokumen dok = p->dokumen();
    delete p;
    return dok;
}

// The texts of a page that do not print whole at their layout's size (shrunk or cut to fit their
// box), then those printed over a neighbour on their row, each as `name "text"`.
inline QStringList tidakUtuh(const platform::laporan::Halaman& halaman)
{
    namespace lp = platform::laporan;
    // One device pixel a twip, as the layouts measure.
    QImage twip(1, 1, QImage::Format_RGB32);
    twip.setDotsPerMeterX(int(1440 / 0.0254 + 0.5));
    twip.setDotsPerMeterY(int(1440 / 0.0254 + 0.5));
    const auto nama = [](const lp::TeksHalaman& t) { return QStringLiteral("%1 \"%2\"").arg(t.nama, t.isi); };
    QStringList hasil;
    // Where each text's ink stands along its row.
    QList<std::pair<const lp::TeksHalaman*, std::pair<double, double>>> tinta;
    for (const lp::TeksHalaman& t : halaman.teks) {
        if (t.isi.trimmed().isEmpty())
            continue;
        const lp::TeksTercetak c = lp::teksDalamKotak(t, t.kotak.width(), &twip);
        if (c.isi != t.isi || c.huruf.pointSizeF() != t.huruf.ukuran)
            hasil << nama(t);
        const double lebar = QFontMetricsF(c.huruf, &twip).horizontalAdvance(c.isi.trimmed());
        const double kiri = t.rata == lp::Rata::Kanan    ? t.kotak.right() - lebar
                            : t.rata == lp::Rata::Tengah ? t.kotak.center().x() - lebar / 2
                                                         : t.kotak.left();
        tinta.append({&t, {kiri, kiri + lebar}});
    }
    for (qsizetype i = 0; i < tinta.size(); ++i)
        for (qsizetype j = i + 1; j < tinta.size(); ++j) {
            const auto& [a, da] = tinta[i];
            const auto& [b, db] = tinta[j];
            const bool sebaris = a->kotak.top() < b->kotak.bottom() && b->kotak.top() < a->kotak.bottom();
            if (sebaris && da.first < db.second && db.first < da.second)
                hasil << nama(*a) + QStringLiteral(" / ") + nama(*b);
        }
    return hasil;
}

}  // namespace selvantar::uji_laporan
