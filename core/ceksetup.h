#pragma once
// The first-time setup checklist (`ceksetup`): one row per step, 'b' open and 's' done. The
// entry windows mark their step when they save; the step windows close the checklist when they
// close while the wizard runs.
#include <QSqlDatabase>
#include <QString>

namespace selvantar::ceksetup {

// The step's row reads 's'.
bool selesai(const QSqlDatabase& db, const QString& langkah);

// Sets the step's row to 's'.
void tandai(const QSqlDatabase& db, const QString& langkah);

// Sets every row still 'b' to 's' ('setup' included): the wizard is over.
void tutupSemua(const QSqlDatabase& db);

}  // namespace selvantar::ceksetup
