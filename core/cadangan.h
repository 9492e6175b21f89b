#pragma once
// The newest backup of each company file, remembered beside the program in "Cadangan.txt" (one
// line per company file: its path and its backup's, each in double quotes, separated by a TAB),
// so that a company file found damaged at start can be replaced by it without first opening
// anything else.
#include <optional>
#include <QString>

namespace selvantar::cadangan {

inline constexpr const char* namaFile = "Cadangan.txt";

// Remembers `pathCadangan` as the newest backup of `pathDatabase`. A failure to write it costs
// only the offer at start; the backup itself stands, so it is logged, not thrown.
void catat(const QString& folderProgram, const QString& pathDatabase, const QString& pathCadangan);

// The newest backup remembered for `pathDatabase`, when that file still exists.
std::optional<QString> terakhir(const QString& folderProgram, const QString& pathDatabase);

// Puts the backup back as a new company file beside the damaged one (which stays as it is for
// whoever examines it), named "<name>-pulih-<yyyyMMdd-HHmmss>.db", makes "Lokasi.txt" name it and
// returns its path. The copy is checked as every copy is, and keeps the damaged file's mode. It is
// written as "<that name>.memulihkan" and takes its name only once "Lokasi.txt" names it, so a
// program cut off on the way leaves no whole copy that nothing names: the next start finishes or
// removes it (rapikanPemulihan). The damaged file is then marked as replaced (`pengganti`), under
// its write lock, so that a colleague's save in progress ends first and every later one is refused.
// Throws GalatDatabase, or GalatData when "Lokasi.txt" cannot be written (the copy then goes).
QString pakai(const QString& folderProgram, const QString& pathCadangan, const QString& pathRusak);

// The file a restore put in the place of `pathDatabase`, when one did: a note "<file>.diganti"
// beside it names it. Programs that still have the replaced file open take no save into it (no
// start works in it again), and a start that "Lokasi.txt" points at it opens the restored file
// (`database::buka`). Removing the note lets the file take saves again.
std::optional<QString> pengganti(const QString& pathDatabase);

// The file to work in instead of `pathDatabase`: the last of the restored files that replaced it
// in turn, when that is a file; otherwise none.
std::optional<QString> penggantiTerakhir(const QString& pathDatabase);

// At start, before the company file is opened, beside the file "Lokasi.txt" names: a restore cut
// off after "Lokasi.txt" named its file takes that name; any other unfinished restore, and the
// scratch file of a copy cut off, goes. Returns how many unfinished restores were removed.
int rapikanPemulihan(const QString& folderProgram);

}  // namespace selvantar::cadangan
