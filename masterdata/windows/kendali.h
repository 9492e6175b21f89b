#pragma once
// Controls and behaviour shared by the item and partner windows (besides ui/kontrol.h).
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <optional>

#include "masterdata/pemasok.h"

class QEvent;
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

}  // namespace selvantar::kendali
