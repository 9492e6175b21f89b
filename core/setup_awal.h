#pragma once
// The first-time setup checklist `ceksetup`: one row per step ('setup', 'perusahaan', 'barang',
// 'salesman', 'pelanggan', 'pemasok'), 'b' open and 's' done.
#include <QSqlDatabase>
#include <QString>

namespace selvantar::setup_awal {

// Marks one step done.
void tandaiSelesai(const QSqlDatabase& db, const QString& langkah);

// Marks every step still open done: the wizard ends for good.
void selesaikanSemua(const QSqlDatabase& db);

// The step is done ('s'); false for an open or missing step.
bool selesai(const QSqlDatabase& db, const QString& langkah);

}  // namespace selvantar::setup_awal
