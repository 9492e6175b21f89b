/*
 * Fills the cashier tables for tests through three small inserts: one for a sale's header and two
 * for its lines. Header and lines are tied together only by the sale code, and the line helpers do
 * not look for the header, so a test may add lines in any order or with the code in another case.
 * Every field has a usable default except the codes and a line's amounts.
 */
#pragma once
// Cashier program sales for the tests: a header and its lines as that program writes them.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include "core/sql.h"

namespace selvantar::uji {

// Callers use designated initializers, which must follow the order of declaration, so moving a
// field here breaks them.
struct JualKasir {
    QString kode;
    QString tanggal = QStringLiteral("2025-03-01");
    // QVariant lets a test pass an empty value, which is stored as NULL; the other amounts of this
    // type work alike.
    QVariant total = 0.0;
    QString kasir = QStringLiteral("K1");
    QString closing = QStringLiteral("s");
    QString status = QStringLiteral("b");
    QVariant kembalidisc = 0.0;
    QVariant voucher = 0.0;
    QVariant ppn = 0.0;
    QString pelanggan = QStringLiteral("UMUM");
    // The payment, as the import reads it.
    QString kdPelanggan = QStringLiteral("UMUM");
    QString caraBayar = QStringLiteral("Kas");
    QVariant pembayaran = 0.0;
    QVariant dibayar = 0.0;
    QVariant kembali = 0.0;
    QVariant nilaidiscglobal = 0.0;
    QVariant hpp = 0.0;
};

inline void tambahJual(const QSqlDatabase& db, const JualKasir& j)
{
    // The values are bound by position and must keep the order of the columns. The counter is the
    // fixed 'C1', so it has no value in the list.
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, KD_COUNTER, KD_KASIR, TGL_TRANSAKSI, "
                                 "kd_pelanggan, pelanggan, total, cara_bayar, kembalidisc, voucher, ppn, Status, "
                                 "closing, pembayaran, Dibayar, KEMBALI, nilaidiscglobal, hpp) "
                                 "VALUES (?, 'C1', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {j.kode, j.kasir, j.tanggal, j.kdPelanggan, j.pelanggan, j.total, j.caraBayar, j.kembalidisc,
                   j.voucher, j.ppn, j.status, j.closing, j.pembayaran, j.dibayar, j.kembali, j.nilaidiscglobal,
                   j.hpp});
}

// The short form for tests of totals. Its amounts may be NULL, and columns it does not name, such
// as hpp and konsinyasi, keep the table's defaults.
inline void tambahBaris(const QSqlDatabase& db, const QString& kodeJual, const QString& kodeBarang, QVariant jumlah,
                        QVariant harga, QVariant diskon = 0.0, const QString& satuan = QStringLiteral("PCS"),
                        const QString& status = QStringLiteral("b"))
{
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, "
                                 "HARGA_BARANG, discount, waktu, sisa, Status) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, '10:00:00', 0, ?)"),
                  {kodeJual, kodeBarang, QStringLiteral("Barang ") + kodeBarang, jumlah, satuan, harga, diskon,
                   status});
}

// A line with what the import reads of it.
struct BarisKasir {
    // The code of the sale this line belongs to; kode is the item's.
    QString jual;
    QString kode;
    // Plain doubles, so a line with a NULL amount needs the other overload.
    double jumlah = 1;
    double harga = 0;
    double hpp = 0;
    double ppn = 0;
    QString konsinyasi = QStringLiteral("n");
    QString pemasok;
    double diskon = 0;
    QString status = QStringLiteral("b");
};

inline void tambahBaris(const QSqlDatabase& db, const BarisKasir& b)
{
    // The unit is fixed at 'PCS' here; another unit needs the short form above.
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, "
                                 "HARGA_BARANG, discount, hpp, ppn, konsinyasi, kd_pemasok, waktu, sisa, Status) "
                                 "VALUES (?, ?, ?, ?, 'PCS', ?, ?, ?, ?, ?, ?, '10:00:00', 0, ?)"),
                  {b.jual, b.kode, QStringLiteral("Barang ") + b.kode, b.jumlah, b.harga, b.diskon, b.hpp, b.ppn,
                   b.konsinyasi, b.pemasok, b.status});
}

}  // namespace selvantar::uji
