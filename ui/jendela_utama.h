#pragma once
// What the windows of every folder use of the main window, without knowing its class: it opens
// another window inside itself as its menu opens it. The main window implements this and
// registers itself while it lives; a window finds it as its parent (`KonteksJendela::induk`,
// `jendelaUtama`) or up its parents (`utamaDari`, ui/pembuka.h).
#include <functional>
#include <QString>
#include <QVariantMap>

class QWidget;

namespace selvantar {
struct Sesi;
}

namespace selvantar::ui {

class JendelaUtama {
public:
    virtual ~JendelaUtama() = default;

    // Opens the window registered under that name, or brings it forward when it is open; `atur`
    // runs on the window first. `nilai` goes to the registry for a window opened on one record.
    // Null when the name has no window or the user's rights refuse it (the user is told).
    virtual QWidget* bukaJendela(const QString& nama, const std::function<void(QWidget*)>& atur = {},
                                 const QVariantMap& nilai = {}) = 0;

    // The purchase list as the menu item opens it: its price check for users who see costs, its
    // transfer to the display shelf shown (not usable from there) only in cashier mode with the
    // transfer right. The purchase window opens the list the same way.
    static void aturDaftarPembelian(QWidget* daftar, const Sesi& sesi);
};

// The main window registers itself when made (`jendela` is its own widget) and takes itself off
// when it goes.
void daftarkanJendelaUtama(QWidget* jendela, JendelaUtama* utama);
void lepasJendelaUtama(QWidget* jendela);

// `jendela` as the main window it is, or null when it is none.
JendelaUtama* jendelaUtama(const QWidget* jendela);

}  // namespace selvantar::ui
