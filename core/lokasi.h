#pragma once
// "Lokasi.txt": one line holding the company database's path in double quotes, then CR LF.
#include <optional>
#include <QString>

namespace selvantar::lokasi {

inline constexpr const char* namaFile = "Lokasi.txt";

// The program's folder, where "Lokasi.txt", the sample database and the template "New/data.db"
// lie: the executable's folder unless a test set another.
QString folderProgram();
void setelFolderProgram(const QString& folder);

// The template database a new company database is copied from.
QString pathTemplate();

// The first field of the file's text: the text between the first pair of quotes, or, on a
// line without quotes, the text up to the first comma or the line's end, without blanks.
QString fieldPertama(const QString& isi);

// Reads the first field of "Lokasi.txt" in the given folder; empty optional when the file is
// missing, unreadable, not a plain file (a folder, a pipe, a device: none is waited on or read
// to its end) or its first field is empty. Only the file's first kilobytes are read.
std::optional<QString> baca(const QString& folderProgram);

// Writes the path, trimmed and quoted, followed by CR LF; replaces the file atomically: through a
// file "Lokasi.txt.XXXXXX" beside it that is renamed onto it.
bool tulis(const QString& folderProgram, const QString& pathDatabase);

// Removes the "Lokasi.txt.XXXXXX" files that a write cut off at its rename left in the program's
// folder (older than a minute: a write of another running program takes far less). Returns how
// many went.
int bersihkanSisa(const QString& folderProgram);

}  // namespace selvantar::lokasi
