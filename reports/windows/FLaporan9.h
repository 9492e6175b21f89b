#pragma once
// "Pilih Periode Fiskal": two periods side by side for the comparative statements. The report list
// shows it with one of its stacked "OK" buttons made visible.
#include <QSqlDatabase>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace selvantar {

class FLaporan9 : public QWidget {
    Q_OBJECT
public:
    explicit FLaporan9(const QSqlDatabase& db, QWidget* induk = nullptr);

    QGroupBox* Frame1;
    QLabel* Label1;
    QGroupBox* Frame2;
    QComboBox* Combo1;
    QGroupBox* Frame3;
    QComboBox* Combo2;
    QGroupBox* Frame5;
    QComboBox* Combo3;
    QGroupBox* Frame4;
    QComboBox* Combo4;
    QProgressBar* P1;
    QPushButton* Command2;
    QPushButton* Command1;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command3;  // no report code shows it

private:
    QSqlDatabase db_;
};

}  // namespace selvantar
