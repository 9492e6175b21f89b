#pragma once
// Display names of the six account classes (`psak`), copied into every account's `sak` and
// into the class rows of the grouped statements (`coakelompok`).
#include <QSqlDatabase>
#include <QStringList>

namespace selvantar {
class Simpanan;
}

namespace selvantar::ledger {

// The six display names in the order of akun::semuaKelas(); a class without a row gives "".
QStringList bacaNamaGrup(const QSqlDatabase& db);

// Stores the six names (same order) in `psak`, in `sak` of every account of each class and in
// `coakelompok`; accounts and rows whose class is none of the six keep theirs. Throws GalatData
// "Masih ada data yang belum diisi!" when a name is empty, before anything is written.
void simpanNamaGrup(Simpanan& simpanan, const QStringList& nama);

}  // namespace selvantar::ledger
