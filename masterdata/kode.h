#pragma once
// What every entry window of items and partners says when a new code is already taken.
#include <QString>

namespace selvantar::kode {

// Title "PESAN".
inline QString pesanDipakai() { return QStringLiteral("Kode tersebut sudah dipakai,\n     Cari kode yang lain! "); }
inline QString judulDipakai() { return QStringLiteral("PESAN"); }

}  // namespace selvantar::kode
