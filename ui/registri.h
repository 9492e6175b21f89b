#pragma once
// Windows are opened by name: each windows library registers its own, and the main window,
// the launcher and any window that opens a window of a higher folder go through here. A name
// with nothing registered yet is shown disabled by the caller.
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QWidget;

namespace selvantar {
struct Sesi;
}

namespace selvantar::ui {

struct KonteksJendela {
    Sesi* sesi = nullptr;
    QWidget* induk = nullptr;
    QVariantMap nilai;  // whatever the opener hands over (a mode, a record's key)
    // A picker of a higher folder hands its pick back through here as named values ("kode",
    // "nama", ...), the opener being unable to include it.
    std::function<void(const QVariantMap&)> penerima;
};

using PembuatJendela = std::function<QWidget*(const KonteksJendela&)>;

void daftarJendela(const QString& nama, PembuatJendela pembuat);
bool adaJendela(const QString& nama);
QStringList namaJendela();

// A new window of that name, or nullptr when none is registered, the session refuses it
// (bolehBuka, which has said so) or the window could not read what it shows (the file busy
// past the wait, say: the error's own message is shown over the opener). Shown with no control of its own chosen for the focus, the
// window puts it in the first box in its tab order that takes typing (an editable, enabled box).
QWidget* buatJendela(const QString& nama, const KonteksJendela& konteks);

// Whether the logged-in user of the opener's session may open the window (core/hak.h gives the
// positions each window needs, by name and by what the opener hands over); refused, it says
// " Maaf keterbatasan Hak Akses... " over the opener. Every way into a window asks this: the
// registry does, and a window that makes a window of its own folder itself asks it first. A
// session the login has not applied rights to (none, a tool's, a test's) may open anything.
// Rights that cannot be read now (the file busy past the wait) refuse the opening, saying why.
bool bolehBuka(const QString& nama, const KonteksJendela& konteks);

// The same question for a dialog no registered name stands for: whether the session's user holds
// every one of `posisi` (read again from the file), saying " Maaf keterbatasan Hak Akses... "
// over `induk` when not.
bool bolehDenganHak(Sesi* sesi, QWidget* induk, const QList<int>& posisi);

// A list window whose rows other windows and other users change. It re-reads its rows, as its
// own refresh does (a period list keeps its period), when an opener brings it forward, so saves
// made since it was filled appear, and when a save of what it lists asks for it.
class DaftarSegar {
public:
    virtual ~DaftarSegar() = default;
    virtual void segarkanDaftar() = 0;
};

// Re-reads `jendela` when it is such a list; anything else is left alone. The main window
// calls it on a window it brings forward. A list that cannot be read now keeps its rows and says why.
void segarkanBilaDaftar(QWidget* jendela);

// Every open list window registered under `nama` re-reads (after a save of what it lists).
void segarkanDaftarTerbuka(const QString& nama);

}  // namespace selvantar::ui
