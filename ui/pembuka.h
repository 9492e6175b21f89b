#pragma once
// Opening a window by name from another window: inside the main window the first one belongs to,
// like the main window's menu opens it; a window with no main window (a tool, a test) opens the
// other as a window of its own.
#include <functional>
#include <QString>

class QWidget;

namespace selvantar {
namespace ui {
class JendelaUtama;
}

// The main window a window belongs to, if any.
ui::JendelaUtama* utamaDari(QWidget* jendela);

// Opens (or brings forward) the window registered under `nama`; `atur` runs on it first. Null
// when nothing is registered under that name.
QWidget* bukaDari(QWidget* dari, const QString& nama, const std::function<void(QWidget*)>& atur = {});

}  // namespace selvantar
