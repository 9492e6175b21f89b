#pragma once
// Customers with voucher balances, and the voucher rows read back, for the voucher tests.
#include <QSqlDatabase>
#include <QString>

#include "core/sql.h"
#include "tests/support/database_uji.h"

namespace selvantar::uji {

inline const QString kBvc = QStringLiteral("06.113");  // the 'bvc' link of the template
inline const QString kVch = QStringLiteral("02.132");  // the 'vch' link

inline void tambahPelangganVoucher(const QSqlDatabase& db, const QString& kode, const QString& nama, double voucher,
                                   const QString& sales = QStringLiteral("Andi"),
                                   const QString& status2 = QStringLiteral("a"))
{
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO pelanggan (kode, nama, nama_sales, voucher, status2) VALUES (?, ?, ?, ?, ?)"),
                  {kode, nama, sales, voucher, status2});
}

// Every voucher row: "nomor|tanggal|kode|nama|ket|Mutasi|sisa", the amounts to two decimals.
inline QStringList semuaVoucher(const QSqlDatabase& db)
{
    return baris(db, QStringLiteral("SELECT nomor, tanggal, kode_pelanggan, nama_pelanggan, ket, printf('%.2f', Mutasi), "
                                    "printf('%.2f', sisa) FROM voucher ORDER BY id"));
}

inline double saldoVoucher(const QSqlDatabase& db, const QString& kode)
{
    return sql::satuNilai(db, QStringLiteral("SELECT voucher FROM pelanggan WHERE kode = ?"), {kode})->toDouble();
}

}  // namespace selvantar::uji
