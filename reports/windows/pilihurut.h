#pragma once
// "Pilih urutan": the open payables and receivables totals, grouped by code then name or by name
// then code. Four stacked "Tampilkan" buttons, hidden until the report list shows one, and
// "Keluar".
#include <QSqlDatabase>
#include <QWidget>

#include "reports/bingkai.h"
#include "reports/umur.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace selvantar {

class pilihurut : public QWidget {
    Q_OBJECT
public:
    explicit pilihurut(const QSqlDatabase& db, QWidget* induk = nullptr);

    QLabel* Label1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* Command1;  // open payables with their documents
    QPushButton* Command3;  // open payables, one line per supplier
    QPushButton* Command2;  // open receivables with their documents
    QPushButton* Command4;  // open receivables, one line per customer
    QPushButton* Command5;  // "Keluar"

private:
    void tampilkan(reports::TotalTerbuka laporan);

    reports::BingkaiCetak bingkai_;
};

}  // namespace selvantar
