#pragma once
// What the files of the purchase window (TPembelian*.cpp) share: the frames' names in `Combo1`,
// the lists it opens by name, its grids' columns and limits and the messages more than one frame
// gives.
#include <QCoreApplication>
#include <QString>

#include "masterdata/barang.h"

namespace selvantar::jendela_beli {

inline const QString teksBeli = QStringLiteral("Transaksi Pembelian");
inline const QString teksOrder = QStringLiteral("Order Pembelian");
inline const QString teksRetur = QStringLiteral("Retur Pembelian");

// Windows of other folders this one opens by name.
inline const QString namaDaftarOrder = QStringLiteral("Hopembelian");
inline const QString namaDaftarPembelian = QStringLiteral("Htpembelian");
inline const QString namaDaftarPenjualan = QStringLiteral("Htpenjualan");

// Line rows of every grid; the row after the last would be the 200th line.
inline constexpr int barisMaks = 199;
// Twips per pixel for the widths of the grids.
inline constexpr int twipsPerPiksel = 15;

// Columns of the purchase grid (the order and return grids stop at KTotal).
enum Kolom { KNo, KKode, KNama, KJumlah, KSatuan, KHarga, KTotal, KDpp, KPpn };

inline QString pesanJumlahKosong() { return QStringLiteral("jumlah harus diisi ..."); }

inline QString pesanCekStokDulu() { return QStringLiteral("Tekan \"Cek Jmlh Stok\" terlebih dahulu !"); }

inline QString pesanBarisPenuh() { return QStringLiteral("Jumlah baris transaksi sudah mencapai batas 199 baris !"); }

}  // namespace selvantar::jendela_beli
