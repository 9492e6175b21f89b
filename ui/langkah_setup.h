#pragma once
// How the first-time setup wizard and its five step windows work together.
//
// The wizard (`SETUP1`) opens a step window by its registry name through the main window and then,
// on that window, found by name:
//   - calls its `modeSetup()` when it has one (a Q_INVOKABLE or slot: the item and customer
//     lists), so the guided mode comes from the wizard's own opening only, never from the
//     wizard flag;
//   - makes the step's continue button visible (the `tampilkan` list below; for the salesman
//     list also "Isi baru"), leaving its enabled state as the window has it;
//   - disables the buttons whose caption (without "&", blanks trimmed, any case) is in `matikan`,
//     among the buttons of that window itself (not of other windows it owns);
//   - unlocks the line edits named in `bukaKunci`;
//   - connects the window's signal `langkahSetupSelesai()`, when it has one, to the checklist,
//     which then reads the steps' rows again (a step shows "sudah" only once its data is saved).
// It does the same on a step window that is already open. `Sesi::setup` is on while the wizard
// runs (set by the login or by a new database); the wizard does not change it when it opens a step.
//
// A step window, for its part:
//   - takes "my continue button is visible" as "opened by the wizard";
//   - emits `langkahSetupSelesai()` when its continue button is pressed (then closes), and when it
//     closes by any other means with the continue button visible (the salesman and customer lists
//     also outside the wizard; the company window and the item list only while `Sesi::setup` is on);
//   - on closing applies the closing rule: `setup_awal::akhiriWizard(db, sesi)` for the company,
//     item, salesman and customer windows, `tutupDaftarPemasok` below for the supplier list;
//   - its entry window's save marks the step's `ceksetup` row with `setup_awal::tandaiSelesai`
//     inside the save, and enables the list's continue button when it is visible.
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

class QAbstractButton;
class QObject;
class QWidget;

namespace selvantar {
struct Sesi;
}

namespace selvantar::langkah_setup {

struct Langkah {
    QString nama;           // the `ceksetup` row
    QString teks;           // the checklist's text
    QString tombolIsi;      // the checklist's "Isi disini" button
    QString label;          // the checklist's "belum"/"sudah" label
    QString jendela;        // the step window's registry name
    QStringList tampilkan;  // shown, continue button first
    QStringList matikan;    // captions of the buttons disabled
    QStringList bukaKunci;  // line edits made editable
};

// The five steps in checklist order.
const QVector<Langkah>& semua();
const Langkah* cari(const QString& nama);

// Applies the step's changes to its window (see above); returns the buttons it disabled.
QList<QAbstractButton*> jadikanLangkah(QWidget* jendela, const Langkah& langkah);

// Opens the step's window from the wizard window `dari` (inside its main window) as a wizard
// step; `penerima`'s `slot` (a SLOT() signature) gets the window's `langkahSetupSelesai()`. Null
// when the window is not available. Once `dari` is gone (the wizard is over) the buttons the step
// disabled work again, so a step window left open can still be closed.
QWidget* buka(QWidget* dari, const Langkah& langkah, QObject* penerima = nullptr, const char* slot = nullptr);

// The supplier list's closing rule. While the wizard runs: without a saved supplier the wizard
// just ends (setup_awal::akhiriWizard); with one, the 'setup' row is marked done, the company window and the
// item, salesman and customer lists close and the closing page `SETUP2` opens. Either way the
// wizard ends. True when the list may then set its checklist label (every case but the first).
bool tutupDaftarPemasok(QWidget* daftar, const QSqlDatabase& db, Sesi& sesi);

}  // namespace selvantar::langkah_setup
