#pragma once
// "Ubah Password": a user of either group changes the password by giving the old one.
#include <chrono>
#include <functional>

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

    // "Simpan": the old password is checked as "Login" checks one, after what is left of the
    // name's pause has run, with one answer for an unknown name and a wrong password and the same
    // growing pause after it (shell/windows/jeda_sandi.h).
    void Command1_Click();

private:
    void simpanSekarang();
    void tahan(std::chrono::milliseconds jeda, std::function<void()> lanjut);

    QSqlDatabase db_;
    QString userIdSesi_;
    bool ditahan_ = false;  // a pause before or after a check is not over
};

}  // namespace selvantar
