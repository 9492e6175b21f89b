#pragma once
// Fixtures of the report tests: rows for the sample grouped layout, and the outside tools
// (pdftotext, pdftoppm, unzip) that read what the engine wrote.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "platform/report/data.h"

namespace selvantar::uji {

// Writes `jumlah` rows into temp_report: t1 region, t2 town, t3 code, t4 name, n1 amount.
// Three regions with three towns each; the towns of region "Timur" mostly lose money.
void isiBarisContoh(const QSqlDatabase& db, int jumlah);

// The rows of temp_report under the column names of the sample layout, in print order.
platform::laporan::DataLaporan dataContoh(const QSqlDatabase& db);

// Runs a program; false (and nothing in `keluaran`) when it is missing or fails.
bool jalankanAlat(const QString& program, const QStringList& argumen, QByteArray* keluaran = nullptr);
bool adaAlat(const QString& program);

}  // namespace selvantar::uji
