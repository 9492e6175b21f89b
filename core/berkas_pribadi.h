#pragma once
// Files the program writes out of the books (the e-Faktur file, a report's PDF) hold the
// company's figures and names: they are readable by their owner only, whatever the umask.
//
//     QSaveFile f(berkas);
//     if (!f.open(QIODevice::WriteOnly) || !berkas_pribadi::hanyaPemilik(f) || ...)
#include <QFileDevice>

namespace selvantar::berkas_pribadi {

// Gives the open file the owner's read and write alone; false when they cannot be set.
bool hanyaPemilik(QFileDevice& berkas);

}  // namespace selvantar::berkas_pribadi
