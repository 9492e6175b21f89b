#pragma once
// Sales handed from one company database to another (a shop and a warehouse, each with its own
// file). The sender pushes a saved invoice into the other file's transfer tables (`hpenjualan2`,
// `dpenjualan2`, a snapshot of each line's item in `barangmulti`) and replaces that file's price
// list `barangsync` with its own selling prices. The receiver pulls every waiting sale into its
// own transfer tables, may take the price list over, and receives a pulled sale as a purchase:
// items it lacks are created from their snapshots when the sale is picked, and the purchase's
// save marks the sale received ("Y") under its lock (pembelian::terimaMutasi), refusing a sale
// another purchase received first.
//
//     transfer::DatabaseLain lain(db, path);          // GalatData when the file cannot be used
//     transfer::kirim(db, userId, lain.db(), nomor);   // push
//     const int n = transfer::ambil(db, userId, lain.db());   // pull
//
// Every write is one transaction under the save lock of the file it writes. The pull commits
// here before it deletes what it copied from the other file, so a failure between the two leaves
// sales to be pulled again, never lost ones. The user's rights are read from this file (`db`),
// where the user logged in: the push asks the sales window's (5 and 51) and writes only the
// other file; the pull, the price list and the pick ask the purchase window's (9 and 54).
// Refused: dokumen::Ditolak, nothing written in either file.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include "core/berkas_database.h"
#include "core/database.h"
#include "sales/daftar_jual.h"

namespace selvantar::transfer {

// Rows done and rows in all, for a progress bar.
using Kemajuan = berkas_database::Kemajuan;

QString pesanHarusDipilih();  // "Database harus di pilih!"

// The other company file, open on a connection of its own while this object lives, as
// database::FileLain opens it; the chosen path is trimmed first and an empty one refused with
// pesanHarusDipilih. Otherwise GalatData with the reason, nothing written.
class DatabaseLain : public database::FileLain {
public:
    DatabaseLain(const QSqlDatabase& dipakai, const QString& path);
};

// The push: the invoice `nomor` of `db` with its lines and their items' snapshots (an item of
// any status; a line whose item is gone has none) into `lain`, and `lain`'s price list replaced
// by the active items of `db`. Writes nothing in `db`; pushing twice gives two copies.
void kirim(const QSqlDatabase& db, const QString& userId, const QSqlDatabase& lain, const QString& nomor,
           const Kemajuan& kemajuan = {});

// The pull: every sale waiting in `lain` with its lines and snapshots copied into `db` (marked
// "N"), then deleted from `lain`; its price list stays. Returns how many sales came; 0 when none
// waited (nothing written).
int ambil(const QSqlDatabase& db, const QString& userId, const QSqlDatabase& lain);

// The selling prices of `lain`'s price list (`nama`, `barcode`, `harga_jual`, `harga_jual1`,
// `harga_jual2`) over the items of `db` with the same codes; codes `db` lacks are skipped. A row
// without a name, or with a price that is not a number of 0 or more within the ceiling (a text,
// NULL, infinite, negative), changes nothing and is named in `dilewati`
// ("<kode>: <reason>") when `db` holds its code.
struct HasilSinkron {
    int berubah = 0;  // items changed
    QStringList dilewati;
};
HasilSinkron sinkronHarga(const QSqlDatabase& db, const QString& userId, const QSqlDatabase& lain,
                          const Kemajuan& kemajuan = {});

// ---- receipt of a pulled sale as a purchase ----

struct BarangBaru {
    QString kode;
    QString nama;
};

struct Penerimaan {
    bool sudahDiproses = false;      // received before ("Y"): nothing was checked
    QVector<BarangBaru> barangBaru;  // items to create from their snapshots, in line order
    QVector<daftar_jual::BarisDetail> baris;
};

QString pesanSudahDiproses();  // " Transaksi ini sudah pernah di proses..."
QString pesanBarangBaru(const BarangBaru& b);
QString pesanBarangLengkap();  // " data barang lengkap, siap untuk Proses Transfer"

// The check of a pulled sale before it is received: every line's item is held here or has a
// snapshot, and the line's unit is one of the item's. GalatData with the message when it is not,
// or when this database holds no item at all.
Penerimaan periksa(const QSqlDatabase& db, const QString& nomor);

// The pick of a sale to receive, in one save: checked again under the lock and the new items
// created from their snapshots with no stock and no average cost. The sale stays waiting ("N")
// until the purchase filled from it is saved. `diperiksa` is what `periksa` told the user: a sale
// received since it said "waiting" is refused (dokumen::Ditolak). Returns what was received;
// GalatData as `periksa`, nothing written.
Penerimaan terima(const QSqlDatabase& db, const QString& userId, const QString& nomor, const Penerimaan& diperiksa);

}  // namespace selvantar::transfer
