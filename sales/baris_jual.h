#pragma once
// The rules of one line of the sales window's grids, without a widget: which item a typed code
// names, the unit price of a line, the discount chain, the checks against the warehouse stock
// and an order's remaining quantity, the checks of a whole invoice and a return, and the
// numbered messages of a failing step. Quantities and percentages stay doubles throughout.
#include <optional>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "masterdata/barang.h"
#include "sales/cache_barang.h"

namespace selvantar::baris_jual {

// ---- finding the item -----------------------------------------------------------------------

enum class Kunci { Kode, Barcode };

// The invoice: a trimmed code shorter than the 'barcode' length is a code, anything longer a
// barcode (so with no length every code is a barcode). The return: 13 characters or more.
Kunci kunciFaktur(const QString& kode, int panjangBarcode);
Kunci kunciRetur(const QString& kode);
inline constexpr int panjangBarcodeRetur = 13;

// The item the trimmed text names by that key in the window's items, or null.
const barang::Barang* cari(const CacheBarang& cache, const QString& kode, Kunci kunci);

// ---- prices ---------------------------------------------------------------------------------

// The invoice's price basis ("Multi Gudang").
enum class DasarHarga { Hpp, Cover, H1, H2 };

// The basis price of the item's small or big unit: "HPP" `hpp` or `hpp` × `konversi`; the
// others the selling prices of levels 1 to 3, whose big-unit prices run one ahead.
double hargaDasar(const barang::Barang& b, DasarHarga dasar, bool besar);

// `tunit`: the basis price of the unit the line names; none for a unit that is neither of the
// item's (the line keeps its price).
std::optional<double> hargaSatuan(const barang::Barang& b, DasarHarga dasar, const QString& satuan);

// `tunito`, `tunitr`: the order and return pages ignore the basis: `harga_jual`, `harga_jualBig`.
std::optional<double> hargaSatuanOrderRetur(const barang::Barang& b, const QString& satuan);

// A price below cost: below `hpp` in the small unit, below `hpp` × `konversi` in the big unit;
// never in another unit.
bool dibawahHpp(const barang::Barang& b, const QString& satuan, double harga);

// ---- discounts ------------------------------------------------------------------------------

// One Enter in the discount box: the price less `persen` percent, and the chain with the
// percentage as typed appended ("10", then "10:5"). A percentage outside 0 to 100 is refused
// (GalatData), so a typo such as 150 for 15 never prices the line below 0.
struct Diskon {
    double harga = 0;
    QString rantai;
};
Diskon tambahDiskon(const Diskon& kini, const QString& persen);

// ---- stock and order checks -----------------------------------------------------------------

// The line's quantity in small units.
double jumlahKecil(const barang::Barang& b, const QString& satuan, double jumlah);

// `cek_stok`: the line takes more than the warehouse holds.
bool melebihiStok(const barang::Barang& b, const QString& satuan, double jumlah);

// An order's line still to deliver: `sisa` in the unit `satuan3`.
struct SisaOrder {
    double sisa = 0;
    QString satuan;
};
// The first line of order `noSo` for the item; none when the order has no such line.
std::optional<SisaOrder> sisaOrder(const QSqlDatabase& db, const QString& noSo, const QString& kode);
// `cek_order`: the line takes more than the order has left (both in small units).
bool melebihiOrder(const barang::Barang& b, const SisaOrder& s, const QString& satuan, double jumlah);

// A line of a grid as the whole-document checks read it.
struct Baris {
    QString kode;
    double jumlah = 0;
    QString satuan;
};

// "Cek Jmlh Stok": the lines, in order, each short of stock with its item's name. A line whose
// item is gone stops the check there (`hilang` holds its code). Items are read afresh.
struct HasilStok {
    QVector<int> kurang;  // line indexes (from 0) of the short lines
    QStringList namaKurang;
    QString hilang;
    int diperiksa = 0;  // lines checked before it stopped
};
HasilStok cekStokFaktur(const QSqlDatabase& db, const QVector<Baris>& baris);

// "Cek Barang": the first line whose item is inactive, or whose item is gone.
struct HasilStatus {
    QString kodeTidakAktif;
    QString namaTidakAktif;
    QString hilang;
};
HasilStatus cekStatusRetur(const QSqlDatabase& db, const QVector<Baris>& baris);

// ---- messages -------------------------------------------------------------------------------

// The numbered message of a failing step, 1 to 9, as each step says it.
QString pesanGagal(int nomor);
QString pesanBarangHilang(const QString& kode);  // "Data barang dengan kode … tidak ditemukan!"

}  // namespace selvantar::baris_jual
