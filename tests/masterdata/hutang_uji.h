#pragma once
// Payables for the supplier tests: the note and reference follow the number.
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

}  // namespace selvantar::uji
