#pragma once
// The purchase order prints: the report list's status prints (every order of one status with its
// lines, whatever its date, one group per order with its three totals) and the open orders of a
// period. An order without lines is not printed.
#include <QDate>
#include <QSqlDatabase>

#include "platform/report/laporan.h"

namespace selvantar::reports {

class BingkaiCetak;

enum class StatusOrder {
    Dikirim,      // 's', delivered in full (c5, `obelirs`)
    Kadaluwarsa,  // 'k', expired (c6, `obelirk`)
};

// The orders and their lines by date, number and line entry. Throws GalatDatabase.
platform::laporan::DataLaporan barisOrderBeli(const QSqlDatabase& db, StatusOrder status);
// Ready to show, with the company name and the signature block. Throws GalatLaporan.
platform::laporan::Laporan laporanOrderBeli(const BingkaiCetak& bingkai, StatusOrder status);

// What an open order's lines show: prices and totals (`obelir`), or the quantities ordered,
// received and remaining with their units (`obelir2`).
enum class IsiOrder { Harga, Jumlah };

// The orders still open ('b') dated dari..sampai and their lines, by date, number and line entry,
// with the validity in days. Throws GalatDatabase.
platform::laporan::DataLaporan barisOrderBeliTerbuka(const QSqlDatabase& db, IsiOrder isi, const QDate& dari,
                                                     const QDate& sampai);

}  // namespace selvantar::reports
