#pragma once
// "Reset": gives the save lock back after a save that failed or was cut off, and records who
// did it and why.
#include <QSqlDatabase>
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace selvantar {
struct Sesi;

class multiuser : public QWidget {
    Q_OBJECT
public:
    multiuser(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    QPushButton* Command1;  // "Reset"
    QPushButton* Command3;  // "Catatan Reset"
    QGroupBox* Frame2;      // "Catatan Kesalahan"
    QLineEdit* Text1;       // the reason
    QPushButton* Command2;  // "OK"

private:
    void reset();

    QSqlDatabase db_;
    QString userId_;
};

}  // namespace selvantar
