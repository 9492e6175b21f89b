#pragma once
// What the window tests of the receivable and payable printouts share: the preview a button
// opened, and a stand-in for the operational reports window that records what it was handed.
#include <QList>
#include <QVariantMap>
#include <QWidget>

#include "platform/report/pratinjau.h"
#include "ui/registri.h"

namespace selvantar::uji {

inline QList<QVariantMap>& serahanLaporan()
{
    static QList<QVariantMap> semua;
    return semua;
}

// "Flaporan2" registered as a plain window that records each opening's values.
inline void daftarLaporanPengganti()
{
    serahanLaporan().clear();
    ui::daftarJendela(QStringLiteral("Flaporan2"), [](const ui::KonteksJendela& k) -> QWidget* {
        serahanLaporan() << k.nilai;
        return new QWidget(k.induk);
    });
}

// The document of the preview open for `layout` (empty when none), the preview closed so that
// the next test starts without it.
inline platform::laporan::Dokumen pratinjau(const QString& layout)
{
    platform::laporan::Pratinjau* p = platform::laporan::pratinjauTerbuka(layout);
    if (!p)
        return {};
    platform::laporan::Dokumen d = p->dokumen();
    delete p;
    return d;
}

}  // namespace selvantar::uji
