#pragma once
// A document window that holds lines not yet saved asks before it closes, however it is closed:
// its "Keluar", Esc (one that no field or open cell takes for itself), its close box (of its frame
// in the main window, or its own), the program closing.
// The question is "Data belum disimpan. Keluar tanpa menyimpan ?"; No keeps the window open with
// everything as typed. A window with nothing entered, or just saved, closes without a word.
//
//     ui::tanyaSebelumTutup(this, [this] { return aturan().jumlahBaris() > 0 && cmdsimpan->isEnabled(); });
//
// The window says what "not yet saved" is for it; the question and its answer are kept here.
// Every command that clears or replaces what a window holds ("Transaksi Baru", another page,
// a document loaded from a list, another company file) asks the same question first:
//
//     if (!ui::bolehBuangIsian(this))
//         return;  // No: everything stays as typed
#include <functional>
#include <QString>

class QWidget;

namespace selvantar::ui {

QString teksBelumDisimpan();

// Watches `jendela`'s close: while `belumDisimpan()` holds, the close waits for a Yes.
void tanyaSebelumTutup(QWidget* jendela, std::function<bool()> belumDisimpan);

// Whether the work `jendela` holds may be dropped: at once when the window it belongs to (itself or
// the nearest window above it that asks before closing) holds nothing unsaved, otherwise after
// the closing question's Yes. A widget under no such window holds nothing to lose.
bool bolehBuangIsian(QWidget* jendela);

// From now on Esc closes every picker and entry dialog (a window of the Qt::Dialog kind) that no
// field of it took the key for, without choosing. Once for the program.
void pasangEscMenutupDialog();

}  // namespace selvantar::ui
