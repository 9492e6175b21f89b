#pragma once
// Shared behaviour of entry windows: Enter moves on like Tab, numeric boxes swallow keys that
// cannot be part of a number. One call per window installs them.
#include <functional>
#include <optional>
#include <initializer_list>
#include <utility>
#include <QList>

class QChar;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QSize;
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
// box in tab order. Boxes in `kecuali` keep their Enter (they run a command, or hold lines), and
// so do boxes given pasangEnterKeBaris.
// Call once the window's controls exist.
void pasangEnterSebagaiTab(QWidget* jendela, const QList<QWidget*>& kecuali = {});

// Enter in a box of `akhir`, the last boxes of a document's header in their order (check boxes
// and options among them keep their state), goes on to the next of them, and from the last to
// `baris`, the box where the document's line is typed (the item code box of the line grid, or the
// amount box over the first open item); a box hidden or disabled is passed, and with none left
// the focus moves on like Tab. A character typed on a check box or option among them goes on to
// `baris`, so a code typed after one Enter too few is not lost. Before or after
// pasangEnterSebagaiTab alike.
void pasangEnterKeBaris(const QList<QWidget*>& akhir, QWidget* baris);

// True for a key press of Enter (or the keypad's Enter) without other modifiers.
bool tombolEnter(const QEvent* event);

// From now on Enter on a focused push or tool button presses it, in every window and dialog of
// the program (Qt does so only in a QDialog). Once for the program.
void pasangEnterMenekanTombol();

// Enter (or the keypad's Enter) in `daftar`, a picker's list, runs `pilih`: the highlighted row is
// taken as a double click takes it.
void pasangEnterMemilih(QWidget* daftar, std::function<void()> pilih);

// How a numeric box shows the number it read once the user leaves it, and so how it reads.
enum class BentukAngka {
    Tetap,    // as typed: digit codes, and numbers the window formats itself
    Standar,  // a money box: read by angka::bacaJumlah ("15.000" is fifteen thousand, "Rp 5.000"
              // five thousand) and shown as the "Standard" amount ("15.000,00")
    Ringkas,  // a quantity, read by angka::bacaKuantitas in the style in use and shown without
              // thousands or trailing zeros: in the Indonesian style "1.500" becomes "1500" and
              // "1,50" becomes "1,5"
};

// True for a number in "Standard" form, in either style ("1,234.5" or "1.234,5"), or the start
// of one ("", "-", "12.").
bool awalAngkaStandar(const QString& teks);

// Makes the box swallow characters the filter refuses; navigation and Backspace pass. A money
// box (BentukAngka::Standar) takes ".", "," and a leading "Rp" whatever its filter, which only
// says whether it takes "-". A key a money or quantity box refuses is refused with a message.
//
// An edit (typed or pasted) that no longer reads as a number nor the start of one ("16.000.00"
// in a money box, "1.000.5" in a quantity), or would read beyond the amount ceiling: a money
// or quantity box says so once and keeps what was typed, which neither leaving the box nor a
// save passes, so no shorter number is left behind; a box of another form takes the edit back.
//
// Leaving the box, or Enter or Tab in it, rewrites its text in `bentuk` before the window's
// own handlers see the key or the leaving, so that what it read is what it shows and what the
// window reads; text that reads as no number is refused with a message on leaving (the box takes
// the focus back), and Enter in such a money box goes no further than the message.
void pasangSaringAngka(QLineEdit* kotak, SaringAngka jenis = SaringAngka::TitikMinus,
                       BentukAngka bentuk = BentukAngka::Tetap);

// The characters a box given pasangSaringAngka takes from now on: a quantity box takes "-" only
// while its document may hold a line below 0 (an adjustment).
void gantiSaringAngka(QLineEdit* kotak, SaringAngka jenis);

// What a grid cell that follows box `kotak` as it is typed shows for `teks`: a money box's amount
// in the standard form ("16.000" is 16,000.00), none while the text reads as no amount, so that
// no total is counted from a number the box does not hold; any other box's text as it stands.
std::optional<QString> teksUntukSel(const QLineEdit* kotak, const QString& teks);

// Reads a box given pasangSaringAngka the way the box reads, whatever holds the focus and
// whether or not it was left; other boxes through angka::baca. ok is false for text that reads
// as no number or beyond the ceiling.
double bacaKotak(const QLineEdit* kotak, bool* ok = nullptr);

// A numeric entry box named `nama` that starts with `teks`: right-aligned, with
// pasangSaringAngka(`saring`, `bentuk`), its whole text selected whenever it is entered.
QLineEdit* kotakAngka(const QString& nama, const QString& teks, QWidget* induk, BentukAngka bentuk,
                      SaringAngka saring = SaringAngka::TitikMinus);

// A read-only box named `nama` for an amount the window works out: right-aligned, "0.00"
// until the window sets it.
QLineEdit* kotakJumlah(const QString& nama, QWidget* induk);

// The message for text that is not a number in a box of digits, and in a money box, which names
// an example of each form it takes. A quantity box names the text (angka::pesanKuantitasTidakTerbaca).
QString pesanAngkaTidakTerbaca();
QString pesanJumlahTidakTerbaca();
// The message for "-" typed in a money or quantity box that takes no sign.
QString pesanTidakBolehNegatif();

// The message a box given pasangSaringAngka gives for the text it holds: the ceiling's, or
// its kind's pesan...TidakTerbaca.
QString pesanKotakTidakTerbaca(const QLineEdit* kotak);

// True when every shown numeric box of the window (one given pasangSaringAngka) reads as a
// number; each such box is first rewritten as leaving it would, so that a save clicked while a
// box still holds "150.000" reads 150,000. Otherwise says so, gives the first such box the focus
// and returns false: a box left with "-" by a click on "Simpan" is refused before the save reads
// it as 0. The save helpers of ui/simpan_ui.h call it first.
bool periksaKotakAngka(QWidget* jendela);

// Text lengths and sizes of a window. Each box of `panjang` (a line edit, an editable combo box,
// or a box of several lines, which is cut back to it) takes at most its length; every other box
// the user types in that has no length yet takes `panjang::lain`. Combo boxes keep the width of `lebarCombo` characters whatever their
// entries hold, so a long name in the file cannot push the window's controls out of sight.
// Call once the window's controls exist.
void batasiIsian(QWidget* jendela, std::initializer_list<std::pair<QWidget*, int>> panjang = {});

// The width, in characters, of every combo box of a window limited by batasiIsian.
inline constexpr int lebarCombo = 15;

// A partner's code box of a document: a code may be typed, and Enter hands the typed text
// (trimmed, empty when none) to `cari`, which opens the picker on it and takes the partner of
// that code. What was typed never stands in the box as a partner by itself: Enter, and leaving
// the box, first put back the code the box held before the typing (the picker then fills it).
// A code typed and left without Enter is looked up the same way, just after the box is left.
// Such a box keeps its own Enter: pasangEnterSebagaiTab, whenever it is called, passes it by.
void pasangKodeDiketik(QLineEdit* kotak, std::function<void(const QString& kode)> cari);
inline constexpr const char* tandaKodeDiketik = "selvantarKodeDiketik";

// "/" typed into a document line's empty code box (or over its whole text, selected): the lines
// are done, as "/" in the sales window's item code says, and the keyboard goes on to what follows
// them. Codes may hold "/" after their first character.
bool akhirBaris(const QLineEdit* kotak, const QKeyEvent* tombol);

// The box's whole text is selected whenever the box is entered, by key or by mouse. A number box
// (one given pasangSaringAngka) keeps its whole number selected when clicked while it has the
// focus, until something is typed into it: the number typed then replaces the one shown, however
// the box was reached. A second call for the same box adds nothing.
void pasangPilihSemua(QWidget* kotak);

// True for a box given pasangSaringAngka.
bool kotakAngkaTerpasang(const QWidget* kotak);

// Places a top-level window in the middle of its screen, at its current or preferred size.
void tengahkanDiLayar(QWidget* jendela);

// Moves `jendela` back inside the room it has, keeping its size: a window of the program's area
// inside that area, any other window inside its screen's available area (the taskbar left
// free). One larger than its room stands at the room's top left corner. A maximized, full-screen
// or pop-up window is left alone.
void masukkanKeLayar(QWidget* jendela);

// From now on every window, and every window of the program's area, is moved back inside its
// room (masukkanKeLayar) as it shows and whenever it grows, so that no control of a window that
// opened low on the screen and then grew ends below the screen's edge. Once for the program.
void pasangJagaDiLayar();

// The room a window has for its contents: inside the MDI area that holds it (less a window
// frame and title), otherwise on its screen; a window's preferred size stays within it.
QSize ruangJendela(const QWidget* jendela);

}  // namespace selvantar::ui
