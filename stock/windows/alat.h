#pragma once
// Behaviour shared by the stock windows.
#include <initializer_list>
#include <QList>
#include <QStringList>
#include <QVector>

class QDateEdit;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QString;
class QWidget;

namespace selvantar::stok_ui {

// The key filter of a count box: a typed character that cannot be part of a number (digits,
// the decimal point or comma can; a count is never below 0) is dropped with "Harus angka!" (title "pesan").
// True when the key was dropped; moving keys, Backspace and shortcuts pass.
bool tolakBukanAngka(QWidget* induk, const QKeyEvent* tombol);

// Shows the count box floating over a grid cell loaded with the cell's text, focused with all
// of it selected. `memuat` is set meanwhile, so the window does not take the loading for typing.
void muatKotak(QLineEdit* kotak, const QString& teks, bool& memuat);

// The window opens maximized: once its frame (a sub-window of the main window, or its own) is
// up the first time it is shown.
void bukaMaksimal(QWidget* jendela);

// The header of a stock document window: "No. Transaksi" (read-only), "Tanggal" with its text
// copy, "No. Ref." and "Keterangan", laid out as rows of `tata`. The date starts today.
struct KepalaDokumen {
    QLineEdit* txtnomor;
    QDateEdit* DTPicker1;
    QLineEdit* Text2;
    QLineEdit* txtref;
    QLineEdit* txtket;
    QGridLayout* tata;
};
KepalaDokumen kepalaDokumen(QWidget* jendela);

// The date range of a document list: "Dari" and "Sampai", both today, their hidden text copies
// and the button that reloads the list (`namaTombol`, "Tampilkan").
struct KisaranTanggal {
    QGroupBox* Frame1;
    QDateEdit* DTPicker1;
    QDateEdit* DTPicker2;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QPushButton* tampilkan;
};
KisaranTanggal kisaranTanggal(QWidget* jendela, const QString& namaTombol);

// A count as the count sheets show it: the plain number, without thousands separators.
QString angkaPolos(double nilai);

// The bottom row of a stock document window: its buttons, then "Total " and the total box.
QHBoxLayout* barisBawah(QWidget* jendela, std::initializer_list<QPushButton*> tombol, QLineEdit* total);

// The frame of a document window that says what the document is ("Apa itu ... ?"): the text
// wrapped in it.
QGroupBox* bantuan(const QString& judul, const QString& teks, QWidget* induk);

// A captioned frame around one list of a list window.
QGroupBox* bingkai(const QString& judul, QWidget* isi, QWidget* induk);

// A small read-only list grid: whole rows selected one at a time, no row numbers, the headings
// with their widths in twips (0 hides the column).
QTableWidget* gridDaftar(const QString& nama, const QStringList& judul, const QList<int>& lebarTwip, QWidget* induk);

// The grid holds exactly these rows, each the texts of its columns.
void isiGrid(QTableWidget* grid, const QVector<QStringList>& baris);

}  // namespace selvantar::stok_ui
