#pragma once
#include <QMap>
#include <QStringList>

#include "platform/report/data.h"

class QProgressBar;
class QWidget;

namespace selvantar {

namespace reports {
class BingkaiCetak;
struct PermintaanPeringkat;
}  // namespace reports

// Registers the item, partner and stock reports: the lists the report list prints at once, the
// stock, ranking and slow-moving buttons of the date-range window, and the item card, price list
// and attribute windows.
void daftarLaporanStok();

// A layout filled with `data`, `teks` set and the labels `tampil` shown, in its preview. A failure
// is said (title "Pesan"); false then.
bool tampilkanDengan(QWidget* induk, const reports::BingkaiCetak& bingkai, const QString& layout,
                     platform::laporan::DataLaporan data, const QMap<QString, QString>& teks,
                     const QStringList& tampil = {});

// A ranking run of a report window: its notice, the fold with `p1` busy, then "Belum ada data !"
// when nothing counted, else a notice per code missing from the item master and the ranking's
// layout with `teks` and the labels `tampil` shown.
void tampilkanPeringkat(QWidget* induk, const reports::BingkaiCetak& bingkai, QProgressBar* p1,
                        const reports::PermintaanPeringkat& p, const QMap<QString, QString>& teks,
                        const QStringList& tampil = {});

}  // namespace selvantar
