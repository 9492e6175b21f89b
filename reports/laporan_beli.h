#pragma once
// The purchase document reports over a period (both days included): direct purchases, receipts
// from purchase orders, adjustments, returns and the open purchase orders, each one bound query
// of a header joined to its lines (a document without lines is in none of them), one group per
// document in its layout. Nothing is written.
#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include "platform/report/laporan.h"

namespace selvantar::reports {

class BingkaiCetak;

enum class LaporanBeli {
    Langsung,     // c1 `belilr`: lines of direct purchases ('bl')
    DariOrder,    // c2 `belior`: lines of receipts ('do'), their order kept or deleted
    Penyesuaian,  // c8 `belipr`: lines of purchase adjustments ('p')
    Retur,        // c7 `rbelir`: lines of purchase returns
    Order,        // c3 `obelir`: lines of the open orders ('b') dated in the period, with prices
    OrderDetail,  // c4 `obelir2`: the same with ordered, received and remaining quantities
};

// What a report prints besides its rows, as the window has it.
struct PilihanBeli {
    QString mulai, sampai;  // the period's texts
    QString biaya, pajak;   // the purchase additional-charge and tax captions (settings 'p1', 'p5')
};

// The rows the layout binds: documents by date and number, lines in entry order. Throws
// GalatDatabase.
platform::laporan::DataLaporan barisLaporanBeli(const QSqlDatabase& db, LaporanBeli jenis, const QDate& dari,
                                                const QDate& sampai);
// The report ready to show; the direct purchases print the captions of `pilihan` in their
// document and report footers. Throws GalatDatabase or GalatLaporan.
platform::laporan::Laporan laporanBeli(const BingkaiCetak& bingkai, LaporanBeli jenis, const QDate& dari,
                                       const QDate& sampai, const PilihanBeli& pilihan);

}  // namespace selvantar::reports
