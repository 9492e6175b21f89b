#pragma once
// Thin helpers over QSqlQuery: every statement with outside values binds them as
// parameters, and a failing statement throws GalatDatabase with the engine's text.
#include <initializer_list>
#include <optional>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

namespace selvantar::sql {

// Prepares and runs one statement with positional "?" parameters; throws on failure.
QSqlQuery jalankan(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai = {});

// The first column of the first row, or an empty optional when there is no row.
std::optional<QVariant> satuNilai(const QSqlDatabase& db, const QString& perintah,
                                  const QVariantList& nilai = {});

// Number of rows the last statement changed.
int jumlahBerubah(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai = {});

bool adaTabel(const QSqlDatabase& db, const QString& tabel);

// A LIKE pattern (used with ESCAPE '\') matching any text that contains `teks`; the text's own
// "%", "_" and "\" match themselves.
QString polaMengandung(const QString& teks);

}  // namespace selvantar::sql
