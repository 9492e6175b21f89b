#pragma once
// Controls created under the names the windows and their tests find them by.
#include <initializer_list>

#include <QString>

class QDate;
class QAbstractItemModel;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QWidget;

namespace selvantar::ui {

QPushButton* tombol(const QString& nama, const QString& teks, QWidget* induk);

// A label; `nama` only when something refers to it.
QLabel* label(const QString& teks, QWidget* induk, const QString& nama = {});

QLineEdit* kotak(const QString& nama, QWidget* induk, bool bacaSaja = false);

// A box that only shows what the window or a picker puts in it: read-only, off the keyboard's way
// and drawn on the window's own background, so that it does not look like a box to type into.
void kotakTampil(QLineEdit* kotak);
// A box that a window's mode makes shown only (kotakTampil) or open to typing again.
void kotakTampil(QLineEdit* kotak, bool tampilSaja);

// Puts the window's proposal `usulan` into `kotak`, unless the user has typed a text of their own
// there since the window last set the box: a remark typed before a document is picked is kept.
void usulkanTeks(QLineEdit* kotak, const QString& usulan);

// A frame with its caption (none for an empty one), an option, and a list that can be typed in
// or only chosen from.
QGroupBox* bingkai(const QString& nama, const QString& judul, QWidget* induk);
QRadioButton* pilihan(const QString& nama, const QString& teks, QWidget* induk);
QComboBox* daftarPilihan(const QString& nama, QWidget* induk, bool bisaDiketik);

// A date box showing DD/MM/YYYY with a calendar to drop down.
QDateEdit* pemilihTanggal(const QString& nama, QWidget* induk);

// The date format of the date boxes and of the text boxes that copy them.
inline QString formatTanggal() { return QStringLiteral("dd/MM/yyyy"); }

// A date in that format; empty for no date.
QString teksTanggal(const QDate& tanggal);

// A read-only box showing the picker's date as text; each change of the picker rewrites it. It
// takes no focus and looks read-only (kotakTampil): the picker is where a date is typed, and a
// click on the text gives the picker the keyboard with its day selected.
QLineEdit* kotakTanggal(const QString& nama, QDateEdit* pemilih, QWidget* induk);

// A date that is never before its document's date (a due date, a delivery date): `ikut` follows
// `tanggal` while the user has not set it to another day; set before it, it goes back to it with
// a word as the box is left.
void tanggalMengikuti(QDateEdit* tanggal, QDateEdit* ikut);

// The frame "Kisaran Tanggal" of the lists: "Dari" `DTPicker1` and "Sampai" `DTPicker2` in a row,
// with their hidden text copies `Text1` and `Text2`; the caller adds to the row (`tata`).
struct KisaranTanggal {
    QGroupBox* frame;
    QDateEdit* DTPicker1;
    QDateEdit* DTPicker2;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QHBoxLayout* tata;
};
KisaranTanggal kisaranTanggal(QWidget* induk);

// A list of whole rows, one selected at a time, read only, without row numbers.
QTableView* daftarBaris(const QString& nama, QAbstractItemModel* model, QWidget* induk);

// The amount columns `kolom` of a grid are wide enough for tens of millions as shown, whatever
// the font (never narrower than they are).
void kolomJumlahCukup(QTableView* grid, std::initializer_list<int> kolom);

// From now on, whenever the grid's model (set before the call) is filled or changed, each shown
// column widens to the widest text of its first rows, up to the width of a full name; it never
// narrows, so a width the user set stays. A stored value is then read whole, not cut to "PT SEM…".
void kolomMengikutiIsi(QTableView* grid);

}  // namespace selvantar::ui
