#pragma once
// The report list's dispatcher: carries out the dispatch table (reports/daftar_laporan.h) for a
// chosen code. A parameter window opens by name through the main window and shows the report's
// button and the table's settings; a window still open from an earlier dispatch is first put back
// as it opened (every report button hidden, captions, frames, width and lists as designed), so
// one button stands at its place. The immediate prints are operations registered here by the
// issues that build them; a code whose window or print is missing does nothing.
#include <functional>
#include <QString>

class QWidget;

namespace selvantar {
class Laporan;
}

namespace selvantar::reports_ui {

// A report the report list prints at once, with the list's frame, progress bar and connection.
using OperasiCetak = std::function<void(Laporan& daftar)>;

void daftarCetak(const QString& operasi, OperasiCetak cetak);
bool adaCetak(const QString& operasi);

// True when dispatching the code does something: a code of the table whose window or print
// operation is in the program.
bool bisaDikirim(const QString& kode);

// Runs a code: the group's right, then the table's entry. Unknown codes do nothing.
void kirimLaporan(Laporan& daftar, const QString& kode);

// Puts a parameter window back as it opened, undoing what earlier dispatches set on it.
void pulihkanJendela(QWidget* jendela);

}  // namespace selvantar::reports_ui
