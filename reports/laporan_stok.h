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
    // A stock value list: its rows carry `jumlah_total` and `hpp`, and `total` is left for
    // isiNilaiStok.
    bool nilaiStok = false;
};

// The rows of the report, read through the frame; a stock value list's lines valued by
// isiNilaiStok. Throws GalatDatabase.
platform::laporan::DataLaporan baris(const BingkaiCetak& bingkai, const PerintahLaporan& p);

// Each row's `total` (added when missing) as the books value the item: its `jumlah_total` at its
// `hpp`, to the cent (barang::nilaiStok). So a stock list's totals are the sums of the lines it
// prints, and equal the inventory accounts. GalatData for rows without those two columns.
void isiNilaiStok(platform::laporan::DataLaporan& data);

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

// The dated labels of the count sheet (`Label8` the last stock close "DD-MMM-YYYY", none without
// one; `Label11` today "DD/MMM/YYYY") and of the minimum-stock list (`Label16` today
// "DD/MMMM/YYYY").
QMap<QString, QString> teksOpname(const QSqlDatabase& db, const QDate& hariIni);
QMap<QString, QString> teksMinimum(const QDate& hariIni);

// ---- The stock lists of one item attribute value ----

enum class Lokasi { Semua, Gudang, Etalase };

// The distinct values of an attribute column (keterangan1..3) of the items. Throws
// GalatDatabase, or GalatData for another column.
QStringList nilaiAtribut(const QSqlDatabase& db, const QString& kolom);

// Items with stock whose attribute `kolom` (keterangan1..3) is `nilai`, trimmed, grouped by stock
// account, for `pBarangOpt`; inactive items too. GalatData for another column.
PerintahLaporan perintahStokAtribut(const QString& kolom, const QString& nilai);
// The count sheet of the active items of that value (trimmed), for `stockopname`.
PerintahLaporan perintahOpnameAtribut(const QString& kolom, const QString& nilai);
// The active items of that value (as given) below their minimum at the location, for `pBarangSM`.
PerintahLaporan perintahMinimumAtribut(Lokasi lokasi, const QString& kolom, const QString& nilai);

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
