#pragma once
// Behaviour shared by the stock windows.
class QKeyEvent;
class QWidget;

namespace selvantar::stok_ui {

// The key filter of a count box: a typed character that cannot be part of a number (digits,
// the decimal point and the minus sign can) is dropped with "Harus angka!" (title "pesan").
// True when the key was dropped; moving keys, Backspace and shortcuts pass.
bool tolakBukanAngka(QWidget* induk, const QKeyEvent* tombol);

}  // namespace selvantar::stok_ui
