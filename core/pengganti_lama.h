#pragma once
// Notes "<file>.diganti" that the previous version of the program left beside a company file it
// replaced by a restored copy ("<name>-pulih-<time>.db" in the same folder). Restores no longer
// make them: a restore now goes into the company file itself. A start whose "Lokasi.txt" names a
// file with such a note still follows it once, to the restored file, since that is where the
// shop's work went on; its "Lokasi.txt" then names that file and the note is not met again.
#include <optional>
#include <QDateTime>
#include <QString>

#include "core/galat.h"

namespace selvantar::pengganti_lama {

// A restored file that took the place of a company file.
struct Pengganti {
    QString path;              // beside the replaced file, reached by the same path as it
    QString cadangan;          // the backup it was made from
    QDateTime waktuCadangan;   // when that backup was made; invalid when the note does not say
};

// The file to work in instead of `pathDatabase`: the last of the restored files that replaced it
// in turn (the note names it by its name in the same folder), given its name first when the
// previous version's restore was cut off before it ("<name>.memulihkan"); otherwise none. A note
// whose file is gone leads nowhere. A note that is there but cannot be read (the previous version
// wrote it for its own user alone) is never taken as no note: where the shop's work went on is
// not known, so CatatanTakTerbaca is thrown and nothing should be opened.
std::optional<Pengganti> penggantiTerakhir(const QString& pathDatabase);

// Says which note could not be read, the file it stands beside, the restored files found beside
// that file, and what to do.
class CatatanTakTerbaca : public Galat {
public:
    CatatanTakTerbaca(const QString& catatan, const QString& pathDatabase);
};

// What a restored file holds, for the message that leads to it: the backup's data, from when,
// and that what was saved after it must be entered again.
QString teksIsi(const Pengganti& pengganti);

}  // namespace selvantar::pengganti_lama
