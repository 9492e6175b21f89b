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

// The export's last step: writes the sheet to a new .xlsx file in the user's temporary folder
// and opens it in the spreadsheet program. Returns the file, or an empty text when it could not
// be written or opened. Says nothing: the exports ignore the spreadsheet program's failures.
QString ekspor(const Lembar& lembar);

}  // namespace selvantar::platform::lembar
