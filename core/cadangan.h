#pragma once
// The newest backup of each company file, remembered beside the program in "Cadangan.txt" (one
// line per company file: its path and its backup's, each in double quotes, separated by a TAB),
// so that a company file found damaged at start can be replaced by it without first opening
// anything else.
#include <functional>
#include <optional>
#include <QDateTime>
#include <QString>

namespace selvantar::cadangan {

inline constexpr const char* namaFile = "Cadangan.txt";

// Remembers `pathCadangan` as the newest backup of `pathDatabase`. A failure to write it costs
// only the offer at start; the backup itself stands, so it is logged, not thrown.
void catat(const QString& folderProgram, const QString& pathDatabase, const QString& pathCadangan);

// The newest backup remembered for `pathDatabase`, when that file still exists.
std::optional<QString> terakhir(const QString& folderProgram, const QString& pathDatabase);

// The steps of a restore, in their order; `pakai` names each as it begins it.
enum class LangkahPulih { Menyalin, Mengunci, Mencatat, Menamai, MenulisLokasi, Selesai };

// How "Pakai Cadangan" ended.
struct Pemulihan {
    QString path;              // the file to work in from now on
    bool sudahDiganti = false;  // the damaged file had already been replaced (maybe by another
                                // program): nothing was copied, the start is led to that file
};

// Puts the backup back as a new company file beside the damaged one (which stays as it is for
// whoever examines it), named "<name>-pulih-<yyyyMMdd-HHmmss>.db", makes "Lokasi.txt" name it and
// returns its path. The copy is checked as every copy is, and keeps the damaged file's mode.
// A restore is one step for everyone who shares the file:
//   - the copy is written as "<that name>.memulihkan", which nothing opens;
//   - then, under the damaged file's write lock (a colleague's save in progress ends first), the
//     note "<file>.diganti" is written beside it, only when none stands there yet: of two
//     programs restoring the same file, the first to write the note wins and the other removes
//     its copy and is led to the winner's file (`sudahDiganti`);
//   - only then does the copy take its name, and "Lokasi.txt" name it.
// Cut off anywhere, it leaves either no restore (the next start removes the copy) or a note that
// every start and every save meets, and the first start to meet it gives the copy its name.
// `langkah` is told as each step begins. Throws GalatDatabase.
Pemulihan pakai(const QString& folderProgram, const QString& pathCadangan, const QString& pathRusak,
                const std::function<void(LangkahPulih)>& langkah = {});

// A restored file that took the place of a company file.
struct Pengganti {
    QString path;              // beside the replaced file, reached by the same path as it
    QString cadangan;          // the backup it was made from
    QDateTime waktuCadangan;   // when that backup was made; invalid when the note does not say
};

// The file a restore put in the place of `pathDatabase`, when one did: a note "<file>.diganti"
// beside it names it (by its name: the restored file is always made in the same folder, which
// other machines reach by other paths). Programs that still have the replaced file open take no
// save into it (no start works in it again), and a start that "Lokasi.txt" points at it opens the
// restored file (`database::buka`). A note whose file is gone (moved back under the old name,
// say) stops nothing: none is returned, and the next start removes it (`rapikanPemulihan`).
std::optional<Pengganti> pengganti(const QString& pathDatabase);

// The file to work in instead of `pathDatabase`: the last of the restored files that replaced it
// in turn, given its name first when a restore was cut off before it; otherwise none.
std::optional<Pengganti> penggantiTerakhir(const QString& pathDatabase);

// What a restored file holds, for every message that leads to it: the backup's data, from when,
// and that what was saved after it must be entered again.
QString teksIsi(const Pengganti& pengganti);

// The text of a refusal in a file a restore replaced: both files, what the restored one holds,
// then `akibat` (what was not done and what to do).
QString pesanDiganti(const QString& pathDatabase, const Pengganti& pengganti, const QString& akibat);

// A backup of `pathDatabase` is refused (GalatData, saying why) once a restore replaced it: the
// copy would hold the abandoned file, not the shop's books.
void periksaBolehDicadangkan(const QString& pathDatabase);

// At start, before the company file is opened, in the folder of the file "Lokasi.txt" names: a
// restore cut off after its note was written is finished (the copy takes its name); the copy of
// one cut off before, and the scratch file of a copy cut off, go; a note whose file is gone is
// removed. Copies of restores still running stay. Returns how many unfinished restores were removed.
int rapikanPemulihan(const QString& folderProgram);

}  // namespace selvantar::cadangan
