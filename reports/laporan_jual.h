#pragma once
// The sales document reports over a period (both days included): direct sales, the sales of one
// customer or of one salesman, deliveries from sales orders, adjustments, returns and open sales
// orders. Each is one bound query joining header and lines, so a document without lines is in no
// report; its layout groups the lines per document. Nothing is written.
#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include "platform/report/laporan.h"

namespace selvantar::reports {

class BingkaiCetak;

enum class LaporanJual {
    Langsung,           // d1 `juallr`: direct sales ('jl')
    LangsungPelanggan,  // d17 `juallr`: one customer's direct sales
    Pelanggan,          // d11 `juallR2`: every sale of one customer
    Salesman,           // d19 `juallR2`: every sale whose salesman name is exactly the one given
    DariOrder,          // d2 `jualor`: deliveries ('do'), their order kept or deleted
    Penyesuaian,        // d9 `jualpr`: adjustments ('p')
    Retur,              // d7 `rjualr`: sales returns
    Order,              // d3 `ojualr`: open orders ('b') with prices and totals
    DetailOrder,        // d4 `ojualr2`: open orders with ordered, delivered and remaining quantities
};

// What a report shows besides its rows, as the window has it.
struct PilihanJual {
    QString mulai, sampai;         // the period's texts
    QString kode, nama;            // the customer (code as typed) or the salesman (`nama`)
    QString biayaKirim, ppn;       // the captions of the additional charge and the tax
};

// The rows the layout binds, in document order (date, number) and line entry order; `saring` is
// the customer code or the salesman name where the report has one. Throws GalatDatabase.
platform::laporan::DataLaporan barisLaporanJual(const QSqlDatabase& db, LaporanJual jenis, const QDate& dari,
                                                const QDate& sampai, const QString& saring = {});
// Ready to show with the company name, the period, the signatures and the report's own labels.
// Throws GalatDatabase or GalatLaporan.
platform::laporan::Laporan laporanJual(const BingkaiCetak& bingkai, LaporanJual jenis, const QDate& dari,
                                       const QDate& sampai, const PilihanJual& pilihan);

// The customer or salesman the report needs is chosen by its code.
bool perluKodeMitra(LaporanJual jenis);

}  // namespace selvantar::reports
