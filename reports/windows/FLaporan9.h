#pragma once
// "Pilih Periode Fiskal": two periods side by side for the comparative statements. The report list
// shows it with one of its stacked "OK" buttons made visible; each computes its statement from the
// four lists (first period above, second below) and shows it. The statement buttons are disabled
// while one computes.
#include <QList>
#include <QSqlDatabase>
#include <QWidget>

#include "reports/bingkai.h"
#include "reports/neraca.h"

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

    void Command1_Click();  // comparative balance sheet
    void Command4_Click();  // comparative monthly profit and loss
    void Command5_Click();  // comparative accumulated profit and loss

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
    void jalankan(reports::Komparasi jenis);

    QSqlDatabase db_;
    reports::BingkaiCetak bingkai_;
    QList<QPushButton*> tombolLaporan_;
};

}  // namespace selvantar
