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
#include <functional>
#include <QString>

class QWidget;

namespace selvantar::ui {

QString teksBelumDisimpan();

// Watches `jendela`'s close: while `belumDisimpan()` holds, the close waits for a Yes.
void tanyaSebelumTutup(QWidget* jendela, std::function<bool()> belumDisimpan);

// From now on Esc closes every picker and entry dialog (a window of the Qt::Dialog kind) that no
// field of it took the key for, without choosing. Once for the program.
void pasangEscMenutupDialog();

}  // namespace selvantar::ui
