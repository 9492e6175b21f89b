#pragma once
// Re-stock of a single item: the user finds the item, types the quantity found at one location,
// and the difference is booked at the item's average cost against a gain or loss account. The
// posting is one save: a general journal, the location's quantity set to the count, one
// stock-log row and a re-stock document (`hstock`/`dstock`) under an "RS" number.
//
//     Simpanan s(db, sesi.userId);
//     const restock::Hasil h = restock::posting(s, r);   // r as the posting window shows it
//     s.selesai();
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVector>

#include "masterdata/kartu_stok.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::restock {

using Lokasi = kartu::Lokasi;

// ---- The re-stock list ----

enum class Cari { Kode, Nama };

// One active item as the list shows it for one location.
struct Baris {
    QString kode;
    QString nama;
    QString nunit;
    double jumlah = 0;    // the location's quantity
    double hitungan = 0;  // its last count (`manual` / `manual_e`)
    double selisih = 0;   // the stored difference (`beda` / `beda_e`)
    double stokTotal = 0; // warehouse + shelf
};

// The code length from which a key typed for a code search is looked up among the barcodes:
// the 'barcode' setting, or 13 when its row is missing or holds no number.
int panjangBarcode(const QSqlDatabase& db);

// The active items whose code (a key of `panjangBarcode` characters or more: barcode) or name
// contains the trimmed key, in the database's order; an empty key lists them all. `%`, `_` and
// quotes in the key match themselves.
QVector<Baris> cari(const QSqlDatabase& db, Cari cara, Lokasi lokasi, const QString& kunci);

// ---- The posting ----

// Gain: more counted than recorded; loss: less.
enum class Posisi { Laba, Rugi };

struct ReStock {
    QString nomorJurnal;  // the "GL" number shown
    QString nomorRs;      // the "RS" number shown
    QDate tanggal;
    QString perkiraan;    // the gain or loss account
    QString namaPerkiraan;
    QString keterangan;
    Posisi posisi = Posisi::Laba;
    Lokasi lokasi = Lokasi::Gudang;
    QString kode;
    QString nama;
    QString satuan;
    double jumlah = 0;  // Q, the quantity moved, positive
    double harga = 0;   // P, the average cost as shown
    double stokTotal = 0;  // S, the item's stock on hand (warehouse + shelf) as the list read it
    QString namaUser;
    QString waktu;      // kartu::teksWaktu of the window's clock
};

// T: the line's value as the window shows it, Q × P to two decimals.
double total(double jumlah, double harga);

struct Hasil {
    QString nomorJurnal;  // as stored
    QString nomorRs;      // as stored
    double total = 0;
    double sisa = 0;      // stock on hand after the posting, as logged
};

// Posts the re-stock inside the save: the journal ("um", "Re-Stock"; gain: Dr the item's
// inventory account, Cr the chosen account; loss: Dr the chosen account, Cr inventory, each
// line through the posting rule), the location's quantity ± Q with its count made equal to it
// and its difference 0, the stock log (`masuk` or `keluar` Q, reference the journal number),
// and the re-stock header and line. Both numbers keep the month of the shown ones and take
// their sequence from the counters now. Throws GalatData for an item that is not there, an
// account that is missing, a quantity Q not above 0, or a loss that would leave the location
// below 0 (a count below 0, opname::pesanHitunganMinus); nothing is written. Refused (dokumen::Ditolak, nothing written) when the item's stock on
// hand is no longer `stokTotal`: the list it was worked from is out of date.
Hasil posting(Simpanan& s, const ReStock& r);

// ---- The note ----

// The lines of one re-stock document with its header, in line order: nomor, tanggal,
// perkiraan_no, perkiraan_desc, posisi, lokasi, keterangan, kode, nama, jumlah, satuan, harga,
// total.
QSqlQuery bacaNota(const QSqlDatabase& db, const QString& nomorRs);

}  // namespace selvantar::restock
