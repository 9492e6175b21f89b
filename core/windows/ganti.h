#pragma once
// "Ubah Password": a user of either group changes the password by giving the old one.
#include <QSqlDatabase>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace selvantar {
struct Sesi;

class ganti : public QWidget {
    Q_OBJECT
public:
    ganti(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    QLineEdit* txtuser;      // at most 20 characters
    QLineEdit* txtPassword;  // the old password; these three shown as "*", at most 12
    QLineEdit* baru1;        // the new password
    QLineEdit* baru2;        // its repetition
    QPushButton* Command1;   // "Simpan"
    QPushButton* Command2;   // "Keluar"

    void Command1_Click();

private:
    QSqlDatabase db_;
    QString userIdSesi_;
};

}  // namespace selvantar
