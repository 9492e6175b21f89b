#pragma once
// Shared behaviour of entry windows: Enter moves on like Tab, numeric boxes swallow keys that
// cannot be part of a number. One call per window installs them.
#include <functional>
#include <initializer_list>
#include <utility>
#include <QList>

class QChar;
class QLineEdit;
class QWidget;

namespace selvantar::ui {

// Which characters a numeric box takes besides digits and Backspace.
enum class SaringAngka {
    Polos,       // digits only
    TitikMinus,  // "." and "-" (amounts and quantities)
    Minus,       // "-" only
    Titik,       // "." only
};

// True when a typed character may go into a box with this filter.
bool karakterDiterima(QChar c, SaringAngka jenis);

// Enter (or the keypad's Enter) in any entry box of the window moves the focus to the next
// box in tab order. Boxes in `kecuali` keep their Enter (they run a command, or hold lines).
// Call once the window's controls exist.
void pasangEnterSebagaiTab(QWidget* jendela, const QList<QWidget*>& kecuali = {});

// How a numeric box shows the number it read once the user leaves it.
enum class BentukAngka {
    Tetap,    // as typed: digit codes, and numbers the window formats itself
    Standar,  // the "Standard" amount: "150.000" becomes "150.00", "1500" becomes "1,500.00"
    Ringkas,  // a quantity without trailing zeros: "5.000" becomes "5", "2.50" becomes "2.5"
};

// True for a number in "Standard" form ("," groups thousands, "." marks the decimals) or the
// start of one ("", "-", "12.").
bool awalAngkaStandar(const QString& teks);

// Makes the box swallow characters the filter refuses; navigation and Backspace pass. An edit
// (typed or pasted) that no longer reads as a "Standard" number ("16.000.00", "12-5"), or that
// would read beyond the amount ceiling, is taken back with a message: the box never holds a
// number that the window would read as something else. Leaving the box rewrites its text in
// `bentuk`, so that what it read is what it shows; text left unfinished ("-") is refused with
// a message and the box takes the focus back.
void pasangSaringAngka(QLineEdit* kotak, SaringAngka jenis = SaringAngka::TitikMinus,
                       BentukAngka bentuk = BentukAngka::Tetap);

// The characters a box given pasangSaringAngka takes from now on: a quantity box takes "-" only
// while its document may hold a line below 0 (an adjustment).
void gantiSaringAngka(QLineEdit* kotak, SaringAngka jenis);

// A numeric entry box named `nama` that starts with `teks`: right-aligned, with
// pasangSaringAngka(`saring`, `bentuk`), its whole text selected whenever it is entered.
QLineEdit* kotakAngka(const QString& nama, const QString& teks, QWidget* induk, BentukAngka bentuk,
                      SaringAngka saring = SaringAngka::TitikMinus);

// A read-only box named `nama` for an amount the window works out: right-aligned, "0.00"
// until the window sets it.
QLineEdit* kotakJumlah(const QString& nama, QWidget* induk);

// The message for text that is not a number in "Standard" form.
QString pesanAngkaTidakTerbaca();

// True when every shown numeric box of the window (one given pasangSaringAngka) reads as a
// number. Otherwise says so, gives the first such box the focus and returns false: a box left
// with "-" by a click on "Simpan" is refused before the save reads it as 0. The save helpers of
// ui/simpan_ui.h call it first.
bool periksaKotakAngka(QWidget* jendela);

// Text lengths and sizes of a window. Each box of `panjang` (a line edit, an editable combo box,
// or a box of several lines, which is cut back to it) takes at most its length; every other box
// the user types in that has no length yet takes `panjang::lain`. Combo boxes keep the width of `lebarCombo` characters whatever their
// entries hold, so a long name in the file cannot push the window's controls out of sight.
// Call once the window's controls exist.
void batasiIsian(QWidget* jendela, std::initializer_list<std::pair<QWidget*, int>> panjang = {});

// The width, in characters, of every combo box of a window limited by batasiIsian.
inline constexpr int lebarCombo = 15;

// A partner's code box that only its picker fills: Enter runs `bukaPemilih`, Tab and Backtab
// move on, every other key (and the context menu's paste) is discarded.
void pasangKodeDariPemilih(QLineEdit* kotak, std::function<void()> bukaPemilih);

// The box's whole text is selected whenever the box is entered, by key or by mouse.
void pasangPilihSemua(QWidget* kotak);

// Places a top-level window in the middle of its screen, at its current or preferred size.
void tengahkanDiLayar(QWidget* jendela);

}  // namespace selvantar::ui
