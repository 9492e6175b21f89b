#pragma once
// The selling-price tools of the purchase list over the purchase it shows: the markup update of
// the first selling price from the average cost, the price check `CekHarga` and the shelf labels
// `dbrlabel1`. The prints go through the current user's rows of `temp_report` only.
//
//     const double p = harga_beli::persenJual(db);          // before the lock
//     Simpanan s(db, userId); harga_beli::updateHargaJual(s, kode, p); s.selesai();
//     harga_beli::tulisCekHarga(db, userId, detail.baris);
//     laporan::tampilkan(this, harga_beli::cetakCekHarga(db, userId, nomor, tanggal));
#include <functional>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include "core/dokumen.h"
#include "platform/report/laporan.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::harga_beli {

QString pesanPersenKosong();   // "Nilai persentase harga jual belum diisi !"
QString pesanUpdateSelesai();  // "Proses update harga jual selesai !"

// The markup percentage (setting 'nilaipersenjual'); GalatData pesanPersenKosong when it is
// missing, empty or not a number.
double persenJual(const QSqlDatabase& db);

// Sets `harga_jual` of each item named to barang::hargaMarkup of its average cost; nothing else
// changes. A code that names no item is passed over. Asks the purchase list's right ("Melihat
// Daftar Transaksi" of purchases) under the lock: the button is that window's.
void updateHargaJual(Simpanan& s, const QStringList& kode, double persen);

// Called now and then while scratch rows are written: rows done, rows in all.
using Kemajuan = std::function<void(int selesai, int semua)>;

// Replaces the user's scratch rows with one row per purchase line for the price check: line
// number, name, code, price as shown, quantity in the item's small unit, the captions of the
// three price levels (created when missing), the three prices and their margins over the average
// cost (unrounded; empty over a cost of 0), the cost and the stock before the purchase, in the
// small unit too. A line whose item is not an active one keeps empty item fields. One transaction.
void tulisCekHarga(const QSqlDatabase& db, const QString& userId, const QVector<dokumen::BarisDetail>& baris,
                   const Kemajuan& kemajuan = {});

// `CekHarga` over those rows, with the company's name, the purchase number and its date.
platform::laporan::Laporan cetakCekHarga(const QSqlDatabase& db, const QString& userId, const QString& nomor,
                                         const QString& tanggal);

// Replaces the user's scratch rows with one shelf label per purchase line: name, code, small
// unit, barcode and first selling price. One transaction.
void tulisGondola(const QSqlDatabase& db, const QString& userId, const QVector<dokumen::BarisDetail>& baris,
                  const Kemajuan& kemajuan = {});

// `dbrlabel1` over those rows.
platform::laporan::Laporan cetakGondola(const QSqlDatabase& db, const QString& userId);

}  // namespace selvantar::harga_beli
