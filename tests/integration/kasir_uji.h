#pragma once
// Cashier program sales for the tests: a header and its lines as that program writes them.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include "core/sql.h"

namespace selvantar::uji {

struct JualKasir {
    QString kode;
    QString tanggal = QStringLiteral("2025-03-01");
    QVariant total = 0.0;
    QString kasir = QStringLiteral("K1");
    QString closing = QStringLiteral("s");
    QString status = QStringLiteral("b");
    QVariant kembalidisc = 0.0;
    QVariant voucher = 0.0;
    QVariant ppn = 0.0;
    QString pelanggan = QStringLiteral("UMUM");
};

inline void tambahJual(const QSqlDatabase& db, const JualKasir& j)
{
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, KD_COUNTER, KD_KASIR, TGL_TRANSAKSI, "
                                 "kd_pelanggan, pelanggan, total, cara_bayar, kembalidisc, voucher, ppn, Status, "
                                 "closing) VALUES (?, 'C1', ?, ?, 'UMUM', ?, ?, 'Kas', ?, ?, ?, ?, ?)"),
                  {j.kode, j.kasir, j.tanggal, j.pelanggan, j.total, j.kembalidisc, j.voucher, j.ppn, j.status,
                   j.closing});
}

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

}  // namespace selvantar::uji
