#pragma once
// "Setup Grup Perkiraan": the display names of the six account classes.
#include <QSqlDatabase>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace selvantar {
struct Sesi;

class sak : public QWidget {
    Q_OBJECT
public:
    sak(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    QLineEdit* Text1;  // AKTIVA
    QLineEdit* Text2;  // HUTANG
    QLineEdit* Text3;  // MODAL
    QLineEdit* Text4;  // PENDAPATAN
    QLineEdit* Text5;  // HPP
    QLineEdit* Text6;  // BIAYA
    QPushButton* CmdUpdate;
    QPushButton* cmdkeluar;

private:
    void isi();
    void perbarui();

    QSqlDatabase db_;
    QString userId_;
};

}  // namespace selvantar
