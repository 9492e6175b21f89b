#pragma once
// The report list's order status prints: every purchase or sales order of one status with its
// lines, whatever its date, one group per order with its three totals. An order without lines is
// not printed.
#include <QSqlDatabase>

#include "platform/report/laporan.h"

namespace selvantar::reports {

class BingkaiCetak;

enum class JenisOrder {
    Beli,  // purchase orders (`horbeli`, `dorbeli`), the supplier as `pemasok`
    Jual,  // sales orders (`horjual`, `dorjual`), the customer as `pelanggan`
};

enum class StatusOrder {
    Dikirim,      // 's', delivered in full (c5 `obelirs`, d5 `ojualrs`)
    Kadaluwarsa,  // 'k', expired (c6 `obelirk`, d6 `ojualrk`)
};

// The orders and their lines by date, number and line entry. Throws GalatDatabase.
platform::laporan::DataLaporan barisOrder(const QSqlDatabase& db, JenisOrder jenis, StatusOrder status);
// Ready to show, with the company name and the signature block. Throws GalatLaporan.
platform::laporan::Laporan laporanOrder(const BingkaiCetak& bingkai, JenisOrder jenis, StatusOrder status);

}  // namespace selvantar::reports
