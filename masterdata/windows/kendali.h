#pragma once
// Controls of the item and partner windows, each carrying the name the windows give it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

class QTableView;

namespace selvantar::kendali {

inline QLineEdit* kotak(const QString& nama, QWidget* induk, bool bacaSaja = true)
{
    auto* k = new QLineEdit(induk);
    k->setObjectName(nama);
    k->setReadOnly(bacaSaja);
    return k;
}

inline QPushButton* tombol(const QString& nama, const QString& teks, QWidget* induk)
{
    auto* t = new QPushButton(teks, induk);
    t->setObjectName(nama);
    return t;
}

inline QLabel* label(const QString& teks, QWidget* induk, const QString& nama = {})
{
    auto* l = new QLabel(teks, induk);
    if (!nama.isEmpty())
        l->setObjectName(nama);
    return l;
}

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

}  // namespace selvantar::kendali
