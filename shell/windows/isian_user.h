#pragma once
// Entry boxes and the save of the add-user and change-password windows.
#include <functional>
#include <optional>

#include "core/pengguna.h"

class QLineEdit;
class QWidget;

namespace selvantar::isianuser {

// A named box of at most `panjang` characters, shown as "*" when it holds a password.
QLineEdit* kotak(QWidget* induk, const char* nama, int panjang, bool sandi);

// Enter in the repetition box first compares it with the new password: when they differ it
// says so, empties the repetition and keeps the focus there; when equal the focus moves on.
// The window keeps `ulangi` out of its Enter-as-Tab.
void pasangUlangi(QLineEdit* sandiBaru, QLineEdit* ulangi);

// Runs the save through the save helper without a success message. A refusal is not shown but
// handed back, for the window to say it and put the focus where it belongs. True when saved.
bool simpan(QWidget* jendela, const std::function<void()>& aksi, std::optional<pengguna::Alasan>& alasan);

}  // namespace selvantar::isianuser
