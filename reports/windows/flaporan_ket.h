#pragma once
// "Laporan" (heading "Laporan per Option"): the stock reports of the items that carry one value of
// one of the three item attributes: the stock list, the count sheet, the minimum-stock list, the
// items ranked by quantity out and the best buy of a period. The attribute captions are the
// settings 'k1'..'k3'; the report list's dispatcher shows one "Tampilkan" and the frame it needs.
#include <QSqlDatabase>
#include <QWidget>

#include "reports/bingkai.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace selvantar {

class flaporan_ket : public QWidget {
    Q_OBJECT
public:
    explicit flaporan_ket(const QSqlDatabase& db, QWidget* induk = nullptr);

    // Reads the attribute captions and values; said after the window is made, so that a missing
    // setting's message stands over it.
    void muat();
    void pilihAtribut();  // Combo1's choice: Text1, Text2, the value list shown, Text3

    void Command1_Click();     // stock list of the value
    void Command2_Click();     // count sheet of the value
    void cmd_minimum_Click();  // minimum stock of the value at the location
    void Command4_Click();     // items of the value by quantity out
    void Command3_Click();     // best buy of the value

    QLabel* Label1;
    QComboBox* Combo1;
    QLabel* Label2;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QComboBox* Combo4;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QGroupBox* Frame3;
    QDateEdit* DTPicker1;
    QLineEdit* Text4;
    QDateEdit* DTPicker2;
    QLineEdit* Text5;
    QProgressBar* P1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* cmd_minimum;
    QPushButton* Command4;
    QPushButton* Command3;
    QPushButton* cmd_keluar;

private:
    // True when an attribute is chosen; else says that the settings are missing.
    bool adaAtribut();
    QComboBox* daftarTampil() const;

    reports::BingkaiCetak bingkai_;
};

}  // namespace selvantar
