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
// whoever examines it), named "<name>-pulih-<yyyyMMdd-HHmmss>.db", and returns its path. The copy
// is checked as every copy is. Throws GalatDatabase.
QString pulihkan(const QString& pathCadangan, const QString& pathRusak);

}  // namespace selvantar::cadangan
