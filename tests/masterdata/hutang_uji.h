#pragma once
// Payables and receivables for the partner tests: the note and reference follow the number.
#include <QSqlDatabase>
#include <QString>

#include "core/sql.h"

namespace selvantar::uji {

inline void tambahHutang(const QSqlDatabase& db, const QString& kode, const QString& tanggal, const QString& nomor,
                         double sisa, const QString& status = QStringLiteral("b"))
{
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO hutang (kode_pemasok, tanggal, nomor, keterangan, no_ref, sisa, status) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {kode, tanggal, nomor, QStringLiteral("Faktur ") + nomor, QStringLiteral("REF-") + nomor, sisa, status});
}

// A receivable of a customer, due on `jatuhTempo`.
inline void tambahPiutang(const QSqlDatabase& db, const QString& kode, const QString& tanggal,
                          const QString& jatuhTempo, const QString& nomor, double sisa,
                          const QString& status = QStringLiteral("b"))
{
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO piutang (kode_pelanggan, tanggal, jatuh_tempo, nomor, keterangan, no_ref, "
                                 "sisa, status) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {kode, tanggal, jatuhTempo, nomor, QStringLiteral("Faktur ") + nomor, QStringLiteral("REF-") + nomor,
                   sisa, status});
}

}  // namespace selvantar::uji
