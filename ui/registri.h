#pragma once
// Windows are opened by name: each windows library registers its own, and the main window,
// the launcher and any window that opens a window of a higher folder go through here. A name
// with nothing registered yet is shown disabled by the caller.
#include <functional>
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

// A new window of that name, or nullptr when none is registered.
QWidget* buatJendela(const QString& nama, const KonteksJendela& konteks);

}  // namespace selvantar::ui
