#pragma once
// The report list's order status prints: every purchase order of one status with its lines, whatever
// its date, one group per order with its three totals. An order without lines is not printed.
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

}  // namespace selvantar::reports
