/*
 * Reads and writes key-value rows of `tambahan`, where the Bentuk argument decides which of two
 * columns is the key and which the value. The statements take their columns from kolomKunci and
 * kolomIsi, and reading and updating both pick the lowest rowid, so a duplicated key gives back
 * what was last written to it.
 */
#include "core/pengaturan.h"

#include "core/sql.h"

namespace selvantar::pengaturan {
namespace {

// Column names come from this fixed pair only.
QString kolomKunci(Bentuk b) { return b == Bentuk::Saklar ? QStringLiteral("aplikasi") : QStringLiteral("Status"); }
QString kolomIsi(Bentuk b) { return b == Bentuk::Saklar ? QStringLiteral("Status") : QStringLiteral("aplikasi"); }

}  // namespace

std::optional<QString> baca(const QSqlDatabase& db, Bentuk bentuk, const QString& kunci)
{
    const auto v = sql::satuNilai(
        db, QStringLiteral("SELECT %1 FROM tambahan WHERE %2 = ? ORDER BY rowid LIMIT 1").arg(kolomIsi(bentuk), kolomKunci(bentuk)),
        {kunci});
    if (!v)
        return std::nullopt;
    return v->toString();
}

bool aktif(const QSqlDatabase& db, const QString& kunci)
{
    // A missing row gives an empty optional, which never equals a string, so it reads as off.
    return baca(db, Bentuk::Saklar, kunci) == QStringLiteral("y");
}

bool ubah(const QSqlDatabase& db, Bentuk bentuk, const QString& kunci, const QString& isi)
{
    return sql::jumlahBerubah(db,
                              QStringLiteral("UPDATE tambahan SET %1 = ? WHERE rowid = "
                                             "(SELECT rowid FROM tambahan WHERE %2 = ? ORDER BY rowid LIMIT 1)")
                                  .arg(kolomIsi(bentuk), kolomKunci(bentuk)),
                              {isi, kunci}) > 0;
}

void tulis(const QSqlDatabase& db, Bentuk bentuk, const QString& kunci, const QString& isi)
{
    // The update goes first because its false result is the sign that the key has no row and one
    // must be inserted.
    if (!ubah(db, bentuk, kunci, isi))
        sql::jalankan(db, QStringLiteral("INSERT INTO tambahan (%1, %2) VALUES (?, ?)").arg(kolomKunci(bentuk), kolomIsi(bentuk)),
                      {kunci, isi});
}

bool pastikan(const QSqlDatabase& db, Bentuk bentuk, const QString& kunci, const QString& bawaan)
{
    // Test and insert are one statement, so no other connection can add the key in between; an
    // existing value stays.
    return sql::jumlahBerubah(db,
                              QStringLiteral("INSERT INTO tambahan (%1, %2) SELECT ?, ? "
                                             "WHERE NOT EXISTS (SELECT 1 FROM tambahan WHERE %1 = ?)")
                                  .arg(kolomKunci(bentuk), kolomIsi(bentuk)),
                              {kunci, bawaan, kunci}) > 0;
}

}  // namespace selvantar::pengaturan
