#pragma once
// Open receivables and payables as reports: the ageing of one day in three buckets (items listed
// under their partner), the ageing of today in five columns per active partner, the open totals
// per partner and per salesman. Everything is read per run; nothing is written.
//
//     lp::DataLaporan baris = reports::umurPerTanggal(db, reports::Mitra::Piutang, 1, hari);
//     QList<reports::BarisUmur> umur = reports::umurMitra(db, reports::Mitra::Hutang, jam::hariIni());
#include <functional>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "platform/report/data.h"
#include "platform/report/laporan.h"

namespace selvantar::reports {

class BingkaiCetak;

// Whose open items: customers' receivables or suppliers' payables.
enum class Mitra { Piutang, Hutang };

// The items open on `hari` whose age (days from the due date to `hari`) lies in the bucket:
// 1 = [0, 30), 2 = [30, 60], 3 = more than 60. Items without a due date have no age. Columns
// nomor, tanggal, nama, kode, keterangan, sisa, jatuh_tempo, status, by partner code and name.
platform::laporan::DataLaporan umurPerTanggal(const QSqlDatabase& db, Mitra mitra, int ember, const QDate& hari);
// The layout of a bucket: datareport7/71/72 for receivables, uhutang/uhutangb/uhutangc for payables.
QString layoutUmurPerTanggal(Mitra mitra, int ember);

// The bucket's report of `hari` with `teksHari` (the day as the window shows it) in Label6.
platform::laporan::Laporan laporanUmurPerTanggal(const BingkaiCetak& bingkai, Mitra mitra, int ember, const QDate& hari,
                                                 const QString& teksHari);

// One active partner's open balance spread by days past due on a day.
struct BarisUmur {
    QString kode;
    QString nama;
    double kolom[5] = {0, 0, 0, 0, 0};  // "Belum Tempo", "0-30", "30-60", "60-90", ">90"
    double total = 0.0;
};

// Every active partner (status2 'a') by name, with the sums of `sisa` of its open items by days
// past due d on `hariIni`: d < 1, 1-29, 30-59, 60-89, 90 or more or no due date. One grouped
// query over the open items. Throws GalatDatabase.
QList<BarisUmur> umurMitra(const QSqlDatabase& db, Mitra mitra, const QDate& hariIni);
// The rows as the ageing layouts bind them: c1 the position from 1, t1 the code, t2 the name,
// n1..n5 the columns, c2 the total.
platform::laporan::DataLaporan barisUmurMitra(const QList<BarisUmur>& umur);
QString layoutUmurMitra(Mitra mitra);  // CetakARAge or CetakAPAge
QString pesanTidakAdaData();           // " Tidak ada data"
// The ageing report of the rows with `teksTanggal` (the print date) in Label6.
platform::laporan::Laporan laporanUmurMitra(const BingkaiCetak& bingkai, Mitra mitra, const QList<BarisUmur>& umur,
                                            const QString& teksTanggal);

// The open-totals reports of the order window.
enum class TotalTerbuka {
    HutangDetail,      // every open payable under its supplier, by date
    HutangRingkas,     // one line per supplier: amounts, payments, remainders
    PiutangDetail,     // every open receivable under its customer, by date
    PiutangRingkas,    // one line per customer
};
// The open documents ('b', whatever their `sisa`) grouped by code then name, or by name then
// code when `urutNama`. Columns as the report's layout binds them (kode, nama, nomor, ...).
platform::laporan::DataLaporan totalTerbuka(const QSqlDatabase& db, TotalTerbuka laporan, bool urutNama);
QString layoutTotalTerbuka(TotalTerbuka laporan);
// The report with `teksTanggal` (today as "DD/MM/YY") in Label6.
platform::laporan::Laporan laporanTotalTerbuka(const BingkaiCetak& bingkai, TotalTerbuka laporan, bool urutNama,
                                               const QString& teksTanggal);

// The salesmen written on open receivables, by name.
QStringList salesPiutangTerbuka(const QSqlDatabase& db);
QString pesanBelumAdaData();  // " Belum ada data !"
// The open receivables whose `sales` is `sales`, of customers that exist, each with its
// customer's current salesman in `sales`; grouped by salesman, code and name.
platform::laporan::DataLaporan piutangPerSales(const QSqlDatabase& db, const QString& sales);
platform::laporan::Laporan laporanPiutangPerSales(const BingkaiCetak& bingkai, const QString& sales,
                                                  const QString& teksTanggal);
// Today as the open-totals reports head it: "DD/MM/YYYY", the year in four digits as every
// other report prints it.
QString tanggalTotalTerbuka(const QDate& hariIni);

}  // namespace selvantar::reports
