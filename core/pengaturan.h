#pragma once
// The settings rows of `tambahan`. Two shapes share the table: a switch row names its key in
// `aplikasi` and holds its value in `Status`; a value row names its key in `Status` and holds
// its value in `aplikasi`. Keys are unique by convention only: readers and writers take the
// first row of a key.
#include <optional>
#include <QSqlDatabase>
#include <QString>

namespace selvantar::pengaturan {

enum class Bentuk {
    Saklar,  // key in `aplikasi`, value in `Status`
    Nilai,   // key in `Status`, value in `aplikasi`
};

// The value of the first row of the key; empty optional without a row.
std::optional<QString> baca(const QSqlDatabase& db, Bentuk bentuk, const QString& kunci);

// A switch is on only when its value is exactly "y"; a missing row is off.
bool aktif(const QSqlDatabase& db, const QString& kunci);

// Writes the value into the first row of the key, adding the row when there is none.
void tulis(const QSqlDatabase& db, Bentuk bentuk, const QString& kunci, const QString& isi);

// Writes the value into the first row of the key; false (nothing written) without a row.
bool ubah(const QSqlDatabase& db, Bentuk bentuk, const QString& kunci, const QString& isi);

// Adds the row with its default when the key has none; true when it was added.
bool pastikan(const QSqlDatabase& db, Bentuk bentuk, const QString& kunci, const QString& bawaan);

inline QString yaTidak(bool ya) { return ya ? QStringLiteral("y") : QStringLiteral("n"); }

}  // namespace selvantar::pengaturan
