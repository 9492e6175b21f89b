#pragma once
// "Pencairan BG": clears one received giro, chosen in the giro list, into the cash or a bank
// account, less the bank's fee. Everything it writes is dated the day the window was opened.
// After a clearing the window closes without a message and tells its opener (`dicairkan`).
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace selvantar {

class bgcair : public QWidget {
    Q_OBJECT
public:
    bgcair(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    // The giro handed over by the list: its register number, its own number and its value.
    void isiGiro(const QString& nomor, const QString& noBg, double jumlah);

    // Enter in the fee: the fee in the "Standard" form and the amount cleared beside it.
    void konfirmasiBiaya();
    // "Bank" or "q": the bank picker; its pick fills the bank fields.
    void pilihBank();
    // "Cairkan".
    void cairkan();

    QLineEdit* text1;  // "Nomor BG"
    QLineEdit* text2;  // "Jumlah Yang Dicairkan"
    QLineEdit* Text5;  // "Biaya Administrasi"
    QLineEdit* Text3;  // hidden: the register number
    QLineEdit* Text4;  // hidden: the day the window was opened, "DD/MM/YY"
    QRadioButton* optkas;
    QRadioButton* optbank;
    QWidget* Frame3;  // the bank, shown for "Bank"
    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QLineEdit* tperkiraan;
    QLineEdit* tdeskripsi;
    QPushButton* Command1;  // "q": the bank picker again
    QPushButton* Command2;  // "Cairkan", shown by the giro list
    QPushButton* Command3;  // "Batal"

signals:
    void dicairkan();

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    QSqlDatabase db_;
    QString userId_;
    QDate dibuka_;
    double jumlahGiro_ = 0;
};

}  // namespace selvantar
