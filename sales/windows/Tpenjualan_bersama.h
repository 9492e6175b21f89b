#pragma once
// What the files of the sales window (Tpenjualan*.cpp) share: the pages' names in `Combo1`, the
// lists and layouts it opens by name and the small helpers more than one page uses.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>

#include "platform/report/laporan.h"

namespace selvantar::jendela_jual {

namespace lp = platform::laporan;

inline const QString halamanFaktur = QStringLiteral("Transaksi Penjualan");
inline const QString halamanOrder = QStringLiteral("Order Penjualan");
inline const QString halamanRetur = QStringLiteral("Retur Penjualan");

// Windows of other folders and layouts this one opens by name.
inline const QString daftarOrder = QStringLiteral("Hopenjualan");
inline const QString daftarJual = QStringLiteral("Htpenjualan");
inline const QString layoutRiwayat = QStringLiteral("HistoryBayar");

inline QString teksHakTerbatas() { return QStringLiteral(" Maaf keterbatasan Hak Akses... "); }

inline bool adalahEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

}  // namespace selvantar::jendela_jual
