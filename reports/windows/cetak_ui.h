#pragma once
// Showing a report through the printing frame: its rows read, the layout filled and shown in its
// one preview (a re-run refills it). A failing query or layout is said (title "Pesan") and no
// preview opens.
#include <functional>
#include <QMap>
#include <QString>

#include "platform/report/data.h"
#include "reports/bingkai.h"

class QWidget;

namespace selvantar::reports_ui {

// `baris` reads the report's rows. True when the preview is shown.
bool tampilkanLaporan(QWidget* induk, const reports::BingkaiCetak& bingkai, const QString& layout,
                      const std::function<platform::laporan::DataLaporan()>& baris,
                      const QMap<QString, QString>& teks = {}, const QString& labelNama = QStringLiteral("Label2"));

}  // namespace selvantar::reports_ui
