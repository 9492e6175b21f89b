#pragma once
// "Membetulkan Tabel Bank": the maintenance window that repairs bank book rows whose date holds
// only a time of day. It has no menu entry; the link-account window opens it by name.
// "PROSES 1" repairs the headers, "PROSES 2" the lines; each is one save and ends with "sudah".
#include <QSqlDatabase>
#include <QString>
#include <QWidget>

class QPushButton;

namespace selvantar {
class Simpanan;
}

namespace selvantar {

class Pembetulan : public QWidget {
    Q_OBJECT
public:
    Pembetulan(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    QPushButton* Command1;  // "PROSES 1"
    QPushButton* Command2;  // "PROSES 2"

private:
    void proses(int (*betulkan)(Simpanan&));

    QSqlDatabase db_;
    QString userId_;
};

}  // namespace selvantar
