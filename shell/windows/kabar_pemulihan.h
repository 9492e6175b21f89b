#pragma once
// Tells the user of this program, once, of each restore ("Pakai Cadangan") of the company file
// made by another program while this one held the file, or since this user last worked in it:
// the file now holds a backup's data, and what was saved after that backup must be entered again.
// What was told is remembered per company file in the user's settings.
#include <QSqlDatabase>
#include <QString>

class QObject;
class QWidget;

namespace selvantar::kabar_pemulihan {

// Remembers the restore `kode` as told for the file at `pathDatabase` (the restorer's own program
// said it already).
void ingat(const QString& pathDatabase, const QString& kode);

// Looks at the newest restore of the file `db` works on: one not yet told is said and remembered.
// A file this user never worked in before is only remembered: its old restores are no news. A
// file that cannot be read now is looked at again next time.
void periksa(QWidget* induk, const QSqlDatabase& db);

// Looks every few seconds at the file the shared connection works on, through a connection of its
// own that never waits long for a busy file (a restore under way holds it).
void pasang(QObject* pemilik);

}  // namespace selvantar::kabar_pemulihan
