#pragma once
// Windows are opened by name: each windows library registers its own, and the main window,
// the launcher and any window that opens a window of a higher folder go through here. A name
// with nothing registered yet is shown disabled by the caller.
#include <functional>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QObject;
class QWidget;

namespace selvantar {
struct Sesi;
}

namespace selvantar::ui {

struct KonteksJendela {
    Sesi* sesi = nullptr;
    QWidget* induk = nullptr;
    QVariantMap nilai;  // whatever the opener hands over (a mode, a record's key)
};

using PembuatJendela = std::function<QWidget*(const KonteksJendela&)>;

void daftarJendela(const QString& nama, PembuatJendela pembuat);
bool adaJendela(const QString& nama);
QStringList namaJendela();

// A new window of that name, or nullptr when none is registered.
QWidget* buatJendela(const QString& nama, const KonteksJendela& konteks);

// How one window opens another by name. The main window installs its own way (inside its work
// area, bringing forward the window of that name when it is open) for as long as `pemilik`
// lives; `atur` runs on the window before it shows.
using Atur = std::function<void(QWidget*)>;
using PembukaJendela = std::function<QWidget*(const QString& nama, const Atur& atur)>;
void setPembukaJendela(QObject* pemilik, PembukaJendela pembuka);

// Opens the window of that name through the installed way; without one, the open top-level
// window of that name is brought forward, or a new one from the registry (with `konteks`) is
// shown on its own. Null when nothing is registered under the name.
QWidget* bukaJendela(const QString& nama, const KonteksJendela& konteks, const Atur& atur = {});

}  // namespace selvantar::ui
