#pragma once
// Controls and behaviour shared by the item and partner windows (besides ui/kontrol.h).
#include <functional>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <optional>

#include "masterdata/pemasok.h"

class QEvent;
class QPushButton;
class QTableView;

namespace selvantar::kendali {

inline QRadioButton* opsi(const QString& nama, const QString& teks, QWidget* induk)
{
    auto* o = new QRadioButton(teks, induk);
    o->setObjectName(nama);
    return o;
}

// A column width given in twips, in pixels at 15 twips to the pixel for digits 6 pixels wide,
// grown with the font the widget uses.
int lebarTwip(const QWidget* w, int twip);

// A read-only list grid: whole rows selected one at a time, no row numbers.
void aturGrid(QTableView* grid);

// A key press of Enter (either key).
bool tombolEnter(const QEvent* event);

// The box lost its focus to another control of its window, not to a message box or a popup.
bool meninggalkan(const QEvent* event);

// The used-code message (title "PESAN"); the focus goes back to the code box.
void tolakKode(QLineEdit* kotakKode);

// The search of the supplier lists: the active (or inactive) suppliers whose code or name holds
// the search text. When none does: "Data Tidak Ditemukan!" (no title), the search text selected
// and focused, and no result.
std::optional<QVector<pemasok::Pemasok>> cariPemasok(const QSqlDatabase& db, bool aktif, pemasok::Cari cara,
                                                     QLineEdit* teksCari);

// ---- Pickers ----

// A pick button: "Pilih", hidden until the picker's opener shows it.
QPushButton* tombolPilih(const QString& nama, QWidget* induk);

// The search controls of a picker: the text under "judul" with "Mulai cari" beside it, and the
// methods "Berdasar Kode" and "Berdasar Nama" (`Option1`, `Option2`, the name chosen) below.
struct PencarianPemilih {
    QLineEdit* teks = nullptr;
    QRadioButton* kode = nullptr;
    QRadioButton* nama = nullptr;
    QPushButton* cari = nullptr;
};

// Lays a picker out: its grid over a frame with the search controls, and below them `kiri` on
// the left, the pick buttons (one place for all; only one ever shows) and `keluar` on the right.
// "Mulai cari" is enabled only while the search text is not empty; a change of the grid's row
// runs `pindah`, a double click `pilih`. Call once the grid has its model.
PencarianPemilih susunPemilih(QWidget* pemilih, QTableView* grid, const QString& judul, const QString& namaTeks,
                              const QString& namaCari, QPushButton* kiri, const QList<QPushButton*>& pilihan,
                              QPushButton* keluar, const std::function<void(int)>& pindah,
                              const std::function<void()>& pilih);

}  // namespace selvantar::kendali
