#pragma once
// "Password Pelanggan": sets or changes the password the companion cashier program asks a
// customer for on credit sales. A customer with a password must first give the old one (Enter
// in its box); the boxes show only "*", and the password is never shown or logged.
#include <QSqlDatabase>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace selvantar {

class PasKasir : public QWidget {
    Q_OBJECT
public:
    // A new window for the customer, owned by `induk` and shown without blocking it: without a
    // password the old-password row is hidden and "Simpan" is on at once; with one, the new
    // password waits for the old.
    static PasKasir* buka(QWidget* induk, const QSqlDatabase& db, const QString& userId, const QString& kode,
                          const QString& nama);

    PasKasir(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    QLineEdit* Text3;  // code
    QLineEdit* Text4;  // name
    QLabel* Label3;    // "Password Lama :"
    QLineEdit* Text1;  // old password
    QLineEdit* Text2;  // new password
    QPushButton* cmdsimpan;
    QPushButton* cmdkeluar;

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void periksaLama();
    void simpan();

    QSqlDatabase db_;
    QString userId_;
};

}  // namespace selvantar
