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
// Every command that clears or replaces what a window holds ("Transaksi Baru", another page,
// a document loaded from a list, another company file) asks the same question first:
//
//     if (!ui::bolehBuangIsian(this))
//         return;  // No: everything stays as typed
#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

class QWidget;

namespace selvantar::ui {

QString teksBelumDisimpan();

// Watches `jendela`'s close: while `belumDisimpan()` holds, the close waits for a Yes.
void tanyaSebelumTutup(QWidget* jendela, std::function<bool()> belumDisimpan);

// Whether the work `jendela` holds may be dropped: at once when the window it belongs to (itself or
// the nearest window above it that asks before closing) holds nothing unsaved, otherwise after
// the closing question's Yes. A widget under no such window holds nothing to lose.
bool bolehBuangIsian(QWidget* jendela);

// An entry window holds one record typed into its boxes (an item, a partner, an account). Its
// work is unsaved while any box, list, tick or date of it (not of a picker it opened) differs
// from what it held at the last `catat`: when the window was opened empty, a record was loaded
// into it, or what it held was saved. Made for a window, it asks before that window closes, by the
// same question as the document windows; the window calls catat() at each of those points.
class IsianTercatat {
public:
    explicit IsianTercatat(QWidget* jendela);
    IsianTercatat(const IsianTercatat&) = delete;
    IsianTercatat& operator=(const IsianTercatat&) = delete;

    void catat();
    // Nothing is unsaved before the first catat(), while the window is still being built.
    bool berubah() const;

private:
    QStringList isian() const;

    QWidget* jendela_;
    std::optional<QStringList> tercatat_;
};

// From now on Esc closes every picker and entry dialog (a window of the Qt::Dialog kind) that no
// field of it took the key for, without choosing. Once for the program.
void pasangEscMenutupDialog();

}  // namespace selvantar::ui
