#pragma once
// The program's log file: warnings and failures the user is told about only in short, kept with
// the engine's own words for whoever helps them. It lies in the user's data folder and never
// grows past its limit: the older part moves to "<name>.1".
#include <QString>
#include <QtGlobal>

namespace selvantar::logprogram {

inline constexpr qint64 batasBawaan = 1024 * 1024;

// From now on every message of the program (qWarning and worse, and qInfo) is also written to
// "selvantar.log" in `folder`, which is made when missing. Stderr keeps getting them.
void pasang(const QString& folder, qint64 batas = batasBawaan);

// Stops writing to the file (tests).
void lepas();

// The log file's path; empty when none was set up.
QString path();

// "Rinciannya tercatat di <path>." — the file set up, or the one in the temporary folder when
// that cannot be written; when neither can, that the details could not be kept; without a log
// file, in the program's output.
QString rujukan();

}  // namespace selvantar::logprogram
