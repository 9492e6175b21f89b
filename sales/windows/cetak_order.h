#pragma once
// The order print `ojualreport` ("Slip Order Penjualan"), as the order page prints an order just
// saved and as the order list reprints one.
#include <optional>
#include <QSqlDatabase>
#include <QString>

#include "core/perusahaan.h"
#include "platform/report/laporan.h"

namespace selvantar::cetak_order {

struct Pilihan {
    // The order list's reprint: "Bayar Uang Muka" 0 and "Uang Muka Terbayar" every down payment
    // of the order up to the row (`totals` − `sisa2`); prices always print.
    bool ulang = false;
    // The order page holds a further down payment: the heading "Pembayaran Uang Muka" and
    // "Uang Muka Terbayar" = that payment plus what was paid before.
    bool lanjutan = false;
    double terbayar = 0;
    QString labelBiaya;  // the freight caption
    std::optional<data_perusahaan::Data> perusahaan;
};

// The report of order row `noSo`, ready to show. The setting 'cetakharga' "n" hides the price
// and line-total columns of a print that is not a reprint.
platform::laporan::Laporan laporan(const QSqlDatabase& db, const QString& noSo, const Pilihan& p);

}  // namespace selvantar::cetak_order
