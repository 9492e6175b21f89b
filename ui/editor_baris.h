#pragma once
// The floating line editors of a document grid: text boxes (and a remove-line button "X") laid
// over the cells of the grid's current row, so that a document's lines are typed row by row.
// One EditorBaris per grid; it owns the grid's line state (ui::AturanBaris), so two pages of one
// window, or two windows, never share a current row or a line count.
//
// What it does for the window:
// - keeps the boxes over the current row: a click (or an arrow key) on the grid makes that row
//   current, never more than one row below the last line (ikatGrid's rule), shows the boxes
//   there and loads them from the row's cells;
// - when the grid scrolls (wheel, scroll bar, resize) the boxes stay with the current row: shown
//   while the row is in view, hidden while it is not (the focus then waits on the grid and
//   returns to the box when the row comes back);
// - a box marked `salinSaatKetik` writes every change of its text into its cell at once;
// - terima(): the window has checked the Enter and written the line's cells; the line is counted,
//   the boxes move one row down (they go down until the current row is `ambang` rows below the
//   top visible row, from then on the grid scrolls one row per line), are loaded from the new
//   row, barisBerubah() is emitted for the totals and the first box gets the focus;
// - a number box (given ui::pasangSaringAngka before the editor is made) selects its whole text
//   when entered, and keeps it selected when clicked until something is typed (pasangPilihSemua);
// - Esc in a box typed into gives it back what it held when it was loaded or entered (its cell
//   too, for a box copied while typed) and stays in it; Esc in a box left as it was goes on to
//   the window (which closes, asking first when something is unsaved);
// - "X" removes the current line (on the first empty row: the last line), moves the lines
//   below it up and emits barisBerubah().
// The window keeps its own rules: which key accepts, what is checked, how an amount is formatted,
// what the totals are.
//
// Usage (a cash page: account over column 1, amount over column 3, "X" over column 0):
//
//     editor_ = new ui::EditorBaris({.grid = flexgrid,
//                                    .kotak = {{tkode, 1, true}, {txtjumlah, 3, true}},
//                                    .tombolHapus = tombol,
//                                    .kolomHapus = 0,
//                                    .kolomData = {1, 2, 3},
//                                    .ambang = 7,  // the bank page: 6
//                                    .barisMaks = 199},
//                                   this);
//     connect(editor_, &ui::EditorBaris::barisBerubah, this, &Tkas::hitungTotal);
//     // "Transaksi Baru": editor_->kosongkan(); editor_->tampilkan();
//     // Enter in txtjumlah, once the amount and the account are checked:
//     //     const int r = editor_->aturan().barisAktif();
//     //     editor_->tulis(r, 1, tkode->text());
//     //     editor_->tulis(r, 3, angka::standar(nilai));
//     //     editor_->terima();
//     // Totals and the save read lines 1 .. editor_->aturan().jumlahBaris() with teks(r, kolom).
//     // A picker that fills the current line takes &editor_->aturan().
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "ui/baris_grid.h"

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace selvantar::ui {

// The grid of a document's lines: `barisMaks` rows under the headings, numbered from 1 in column
// 0, every second row in the button-face colour, nothing edited or selected in the grid itself
// (the floating editors do that). Widths in twips, 15 to the pixel.
QTableWidget* gridBaris(const QString& nama, const QStringList& judul, const QList<int>& lebarTwip, int barisMaks,
                        QWidget* induk);

class EditorBaris : public QObject {
    Q_OBJECT
public:
    struct Kotak {
        QLineEdit* kotak = nullptr;
        int kolom = 0;                // the grid column it lies over
        bool salinSaatKetik = false;  // every change of its text goes into its cell at once
    };
    struct Susunan {
        QTableWidget* grid = nullptr;  // row 0 is line 1; the boxes become children of its viewport
        QList<Kotak> kotak;            // the first one gets the focus after a line is accepted
        QAbstractButton* tombolHapus = nullptr;  // "X"; may be absent
        int kolomHapus = 0;                      // the column "X" lies over
        QList<int> kolomData;  // the columns that make a line: what "X" moves up and kosongkan() empties
        int ambang = 7;        // the current row goes down to the top visible row + ambang, then the grid scrolls
        int barisMaks = 0;     // the last line row (the grid has exactly that many rows); 0: the grid grows
    };

    explicit EditorBaris(const Susunan& susunan, QObject* induk = nullptr);

    AturanBaris& aturan() { return aturan_; }
    const AturanBaris& aturan() const { return aturan_; }

    // A new or cleared document: the line cells emptied, line 1 current, the grid at its top.
    // The boxes keep their shown or hidden state.
    void kosongkan();
    // The window has written lines 1..jumlah with tulis(): line `barisKini` current (1: the grid
    // at its top; jumlah + 1: ready for the next line, the grid scrolled to it).
    void muat(int jumlah, int barisKini = 1);

    // Shows the boxes over the current row (while the row is in view) or hides them.
    void tampilkan();
    void sembunyikan();
    bool tampil() const { return tampil_; }

    // A stored document being edited: the current row stays among its lines, Enter on the last
    // line stays there, "X" is hidden and removes nothing.
    void setBarisTetap(bool tetap);

    // The text of a cell; `baris` counts lines from 1.
    QString teks(int baris, int kolom) const;
    // Writes a cell, adding rows to a growing grid; a cell under a right-aligned box is right-aligned.
    void tulis(int baris, int kolom, const QString& teks);

    // The current line was accepted (see above).
    void terima();
    // "X": removes the current line (see above).
    void hapusBaris();

    // The first row in view, counted from 1.
    int barisAtas() const;

signals:
    // Lines were accepted or removed: the window recomputes its totals.
    void barisBerubah();
    // Line `baris` was removed by "X" (before barisBerubah): a window that keeps its lines as
    // values removes its own.
    void barisDihapus(int baris);
    // Every line was emptied (kosongkan).
    void dikosongkan();

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    bool ketikanKeKotak(const QKeyEvent* tombol);
    bool batalkanKetikan(QLineEdit* kotak, const QKeyEvent* tombol);
    void dipilihDiGrid();
    void pindahKe(int baris);
    void pastikanBaris(int baris);
    void lihatBaris();
    void muatKotak();
    void letakkan();

    Susunan s_;
    AturanBaris aturan_;
    bool tampil_ = false;
    bool barisTetap_ = false;
    bool memuat_ = false;              // the boxes are being loaded from their cells: nothing to copy back
    QPointer<QWidget> fokusTertunda_;  // the box that had the focus when its row scrolled out of view
    QHash<const QLineEdit*, QString> asli_;  // what each box held when it was loaded or entered
};

}  // namespace selvantar::ui
