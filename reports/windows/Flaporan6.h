#pragma once
// "Laporan Keluar Masuk Barang": the stock card of one item over a period, printed on the card's
// own layout. The item comes from the item picker; the rows are those dated in the period in the
// order they were written, with the stock before the first and after the last.
#include <QSqlDatabase>
#include <QWidget>

#include "reports/bingkai.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace selvantar {

class Flaporan6 : public QWidget {
    Q_OBJECT
public:
    explicit Flaporan6(const QSqlDatabase& db, QWidget* induk = nullptr);

    void Command1_Click();  // the item picker
    void barang_Click();    // "OK": prints the card

    QLabel* Label3;
    QLineEdit* txtnama;
    QLineEdit* txtkode;
    QToolButton* Command1;
    QGroupBox* Frame2;
    QLabel* label1;
    QLineEdit* Text1;
    QDateEdit* DTPicker1;
    QLabel* Label2;
    QLineEdit* Text2;
    QDateEdit* DTPicker2;
    QPushButton* barang;
    QPushButton* Command2;

private:
    reports::BingkaiCetak bingkai_;
};

}  // namespace selvantar
