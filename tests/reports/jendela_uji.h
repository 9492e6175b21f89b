#pragma once
// What the report window tests share: the report list opened from the main window with every
// right, and a shown report's page model read from its preview, which is then closed.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/windows/MDIForm1.h"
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

}  // namespace selvantar::uji_laporan
