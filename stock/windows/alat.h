#pragma once
// Behaviour shared by the stock windows.
class QKeyEvent;
class QLineEdit;
class QString;
class QWidget;

namespace selvantar::stok_ui {

// The key filter of a count box: a typed character that cannot be part of a number (digits,
// the decimal point and the minus sign can) is dropped with "Harus angka!" (title "pesan").
// True when the key was dropped; moving keys, Backspace and shortcuts pass.
bool tolakBukanAngka(QWidget* induk, const QKeyEvent* tombol);

// Shows the count box floating over a grid cell loaded with the cell's text, focused with all
// of it selected. `memuat` is set meanwhile, so the window does not take the loading for typing.
void muatKotak(QLineEdit* kotak, const QString& teks, bool& memuat);

// The window opens maximized: once its frame (a sub-window of the main window, or its own) is
// up the first time it is shown.
void bukaMaksimal(QWidget* jendela);

}  // namespace selvantar::stok_ui
