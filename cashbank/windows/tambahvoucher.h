#pragma once
// "Tambah Voucher": the top-up of one customer's voucher balance, opened by "+" of the customer
// entry window with the customer's code, name and balance ("kode", "nama", "voucher"). The
// top-up is dated on the day the window was opened; the new balance goes back to the entry
// window.
#include <QPointer>
#include <QSqlDatabase>
#include <QVariantMap>
#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace selvantar {

class Isipelanggan;

class tambahvoucher : public QWidget {
    Q_OBJECT
public:
    tambahvoucher(const QSqlDatabase& db, const QString& userId, const QVariantMap& nilai, QWidget* induk = nullptr);

    QLineEdit* Text1;  // code, name and balance as the entry window showed them
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;  // the amount to add
    QDateEdit* DTPicker1;
    QLineEdit* Text5;  // the date the top-up writes
    QPushButton* Command1;
    QPushButton* Command2;

    void tambah();

private:
    QSqlDatabase db_;
    QString userId_;
    QPointer<Isipelanggan> pemanggil_;
};

}  // namespace selvantar
