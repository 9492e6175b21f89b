#pragma once
// "Laporan": the open items of one customer or one supplier, whatever their date. It holds the
// partner (code and name, filled by the customer or the supplier picker, whose buttons stand at one
// place), and the two "OK" buttons, hidden at one place; the report list's dispatcher shows the
// customer's or the supplier's pair and captions the partner label.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "reports/bingkai.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace selvantar {

class Flaporan7 : public QWidget {
    Q_OBJECT
public:
    // `sesi`: the login, whose user a partner added from the pickers is saved as.
    Flaporan7(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    void LPiutang_Click();
    void LHutang_Click();

    QGroupBox* Frame1;
    QLabel* Label3;
    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QToolButton* Command2;  // customer picker
    QToolButton* Command1;  // supplier picker
    QPushButton* LPiutang;
    QPushButton* LHutang;
    QPushButton* Command3;  // "Keluar"

private:
    QSqlDatabase db_;
    Sesi sesi_;
    reports::BingkaiCetak bingkai_;
};

}  // namespace selvantar
