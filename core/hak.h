#pragma once
// The accounting user's rights string: one character per position, and what a refused position
// switches off in the main window, its toolbar and its launcher. The login applies it once.
#include <QList>
#include <QSet>
#include <QString>

namespace selvantar {
struct Sesi;
}

namespace selvantar::hak {

inline constexpr int jumlahPosisi = 59;

enum class Jenis {
    Menu,       // a menu item or sub-menu of the main window, switched off
    Ikon,       // a toolbar icon, disabled
    Area,       // a launcher area, hidden
    Kotak,      // a rights box of the login state, unticked
    Pengingat,  // a launcher notice, hidden unless its position reads exactly "1"
};

struct Kendali {
    int posisi;
    Jenis jenis;
    QString nama;
};

// Every control a position governs, in position order.
const QList<Kendali>& tabel();

// Granted when the character at the position reads as a number other than 0 ("1", or "2" for a
// greyed box); a position beyond the end of the string counts as "0".
bool boleh(const QString& flag, int posisi);

// Whether the control stays on under this rights string.
bool tetapAktif(const QString& flag, const Kendali& kendali);

// Names of the controls of one kind that the rights string switches off.
QSet<QString> dimatikan(const QString& flag, Jenis jenis);

// Sets the session's rights boxes from its rights string.
void terapkanKotak(Sesi& sesi);

}  // namespace selvantar::hak
