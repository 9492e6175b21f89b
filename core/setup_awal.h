#pragma once
// The first-time setup checklist `ceksetup`: one row per step ('setup', 'perusahaan', 'barang',
// 'salesman', 'pelanggan', 'pemasok'), 'b' open and 's' done.
#include <QSqlDatabase>
#include <QString>

namespace selvantar {
struct Sesi;
}

namespace selvantar::setup_awal {

// Marks one step done.
void tandaiSelesai(const QSqlDatabase& db, const QString& langkah);

// Marks every step still open done: the wizard ends for good.
void selesaikanSemua(const QSqlDatabase& db);

// The step is done ('s'); false for an open or missing step.
bool selesai(const QSqlDatabase& db, const QString& langkah);

// What a step window does when it closes: while the wizard runs (`sesi.setup`) the wizard ends
// for good (its 'setup' row marked done, `sesi.setup` cleared). The steps keep their rows: a step
// is done only once its data was saved, so the checklist never claims a company, item or partner
// that was never entered. True when the wizard was running.
// The flag is cleared even when the database cannot be written (then GalatDatabase is thrown).
bool akhiriWizard(const QSqlDatabase& db, Sesi& sesi);

}  // namespace selvantar::setup_awal
