#include "reports/windows/cetak_ui.h"

#include "platform/report/pratinjau.h"
#include "ui/simpan_ui.h"

namespace selvantar::reports_ui {

bool tampilkanLaporan(QWidget* induk, const reports::BingkaiCetak& bingkai, const QString& layout,
                      const std::function<platform::laporan::DataLaporan()>& baris,
                      const QMap<QString, QString>& teks, const QString& labelNama)
{
    return ui::jalankanAtauLapor(induk, [&] {
        platform::laporan::tampilkan(induk, bingkai.siapkan(layout, baris(), teks, labelNama));
    });
}

}  // namespace selvantar::reports_ui
