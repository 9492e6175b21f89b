#pragma once
// Writing a worksheet (platform/spreadsheet/lembar.h) as an .xlsx workbook and opening it in
// the desktop's spreadsheet program.
#include <functional>
#include <QString>

#include "core/galat.h"
#include "platform/spreadsheet/lembar.h"

namespace selvantar::platform::lembar {

class GalatLembar : public Galat {
public:
    using Galat::Galat;
};

// Writes the workbook with its one sheet. Throws GalatLembar when the file cannot be written.
void tulisXlsx(const Lembar& lembar, const QString& berkas);

// Opens a file with the desktop's program for it; true when that program was started.
using Pembuka = std::function<bool(const QString& berkas)>;
bool buka(const QString& berkas);
// Replaces the opener (tests); an empty one gives the desktop's back.
void setPembuka(Pembuka pembuka);

// What an export did: the file it wrote (empty when none could be written) and whether the
// spreadsheet program opened it.
struct HasilEkspor {
    QString berkas;
    bool dibuka = false;
};

// The export's last step: writes the sheet to a new .xlsx file in the user's temporary folder
// and opens it in the spreadsheet program. A file that no program opened is moved to the
// user's documents folder (where it stays found), and its place there is given back.
HasilEkspor ekspor(const Lembar& lembar);

}  // namespace selvantar::platform::lembar
