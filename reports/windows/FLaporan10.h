#pragma once
// "Pilih": the open receivables of one salesman, one line per customer. The list holds the
// salesmen written on open receivables; with none, " Belum ada data !" is said and the list
// stays empty.
#include <QSqlDatabase>
#include <QWidget>

#include "reports/bingkai.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace selvantar {

class FLaporan10 : public QWidget {
    Q_OBJECT
public:
    explicit FLaporan10(const QSqlDatabase& db, QWidget* induk = nullptr);

    // Said after the window is made, so the message stands over it.
    void isiSales();
    void Piutsales_Click();

    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* Piutsales;
    QPushButton* Command2;

private:
    reports::BingkaiCetak bingkai_;
};

}  // namespace selvantar
