#pragma once
// The printed sales documents. Each reads its rows with one bound query and returns the report
// with its labels set; the window shows it.
//
//     lp::tampilkan(this, cetak_jual::cetakRetur(db, txtnomorR->text(), setting.labelBiaya, setting.labelPpn));
#include <QSqlDatabase>
#include <QString>

#include "platform/report/laporan.h"

namespace selvantar::cetak_jual {

// The return print's layout, "Retur Penjualan".
QString layoutRetur();

// 'cetakharga': sales documents print unit prices and line totals unless it is "n" or "N" (a
// missing row prints them).
bool cetakHarga(const QSqlDatabase& db);

// The saved return `nomor`: its header, customer and company in the page header, a line per
// return line, the goods total, freight, VAT and grand total in the footer under the window's
// captions `labelBiaya` and `labelPpn`; without 'cetakharga' the price and total columns are
// hidden. GalatData when no such return (with lines) is stored.
platform::laporan::Laporan cetakRetur(const QSqlDatabase& db, const QString& nomor, const QString& labelBiaya,
                                      const QString& labelPpn);

}  // namespace selvantar::cetak_jual
