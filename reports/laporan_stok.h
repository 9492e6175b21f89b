#pragma once
// The item, partner and stock reports: the lists the report list prints at once, the stock
// documents of a period (transfers, re-stocks) and the price lists of one item group. Each is
// one bound query whose rows fill its layout; grouped layouts group the rows themselves, so a
// query only orders them.
#include <optional>
#include <QDate>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/report/laporan.h"

namespace selvantar::reports {

class BingkaiCetak;

// A report's layout and the statement of its rows with the values to bind.
struct PerintahLaporan {
    QString layout;
    QString perintah;
    QVariantList nilai;
};

// ---- The lists the report list prints at once ----

// The operations, in the report list's order: daftar_barang, daftar_pelanggan, daftar_pemasok,
// persediaan_barang, persediaan_per_perkiraan, persediaan_konsinyasi, stok_minimum,
// cetak_stock_opname.
QStringList operasiDaftar();
// The query of one operation; an empty layout for a name that is none of them.
PerintahLaporan perintahDaftar(const QString& operasi);
// The list ready to show: its rows, the company name, the signatures and its dated labels
// (the minimum-stock list's print date, the count sheet's last close and today). Throws
// GalatDatabase, or GalatData for an unknown operation.
platform::laporan::Laporan laporanDaftar(const BingkaiCetak& bingkai, const QString& operasi, const QDate& hariIni);

// ---- Stock documents of a period ----

// Which transfers: all, those from the warehouse to the shelf ("GE…"), or back ("EG…").
enum class ArahMutasi { Semua, DariGudang, DariEtalase };

// The transfer lines dated mulai..sampai, grouped per transfer in `pMutasi`.
PerintahLaporan perintahMutasi(const QDate& mulai, const QDate& sampai, ArahMutasi arah);
// The re-stock lines of documents dated mulai..sampai for `laprestock`: grouped per document
// and line values, the totals summing the lines themselves.
PerintahLaporan perintahRestock(const QDate& mulai, const QDate& sampai);

// The component lines of assembling documents dated mulai..sampai, one group per document with
// its product, in `PAssembling`; with a group name, only that group's documents, in
// `PAssemblingOpt`.
PerintahLaporan perintahAssembling(const QDate& mulai, const QDate& sampai, const std::optional<QString>& grup = {});
// The item lines of costing documents dated mulai..sampai, grouped per document in `pCosting`.
PerintahLaporan perintahCosting(const QDate& mulai, const QDate& sampai);
// The sale lines allowed below cost dated mulai..sampai, in the order they were logged, for
// `dbarangrg`.
PerintahLaporan perintahJualRugi(const QDate& mulai, const QDate& sampai);

// ---- Price lists of one item group ----

enum class DaftarHarga { HargaBeli, HargaJual, Perbandingan };
enum class UrutHarga { Nama, Margin };

// The active items whose stock-account description is `grup`: purchase prices by code,
// selling prices by name, or the comparison with the margin over the average cost (blank when
// that cost is 0) of the items with a purchase price, by name or by margin (blank ones last).
PerintahLaporan perintahHarga(DaftarHarga daftar, const QString& grup, UrutHarga urut = UrutHarga::Nama);
// Every distinct stock-account description of the items, as stored. Throws GalatDatabase.
QStringList grupBarang(const QSqlDatabase& db);

}  // namespace selvantar::reports
