#pragma once
// "Login": the first window of the program. A known accounting user with the right password
// opens the main window with the login state and the user's rights applied.
#include <chrono>
#include <functional>

#include <QPointer>
#include <QSqlDatabase>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace selvantar {
class MDIForm1;
class frmSplash;

class frmuser : public QWidget {
    Q_OBJECT
public:
    explicit frmuser(const QSqlDatabase& db, QWidget* induk = nullptr);

    QLineEdit* txtuser;      // at most 20 characters
    QLineEdit* txtpassword;  // shown as "*", at most 12 characters
    QPushButton* Command1;   // "OK"
    QPushButton* Command2;   // "Batal"
    QLabel* Picture1;

    // The login check ("OK", or Enter in the password box): taken once what is left of the pause
    // after the name's last refused tries (login::sisaJeda) has run, with the boxes and "OK"
    // greyed meanwhile ("Batal" still ends it); a refusal starts the next pause (see
    // shell/windows/jeda_sandi.h).
    void Command1_Click();

    // The main window opened by a successful login; null before.
    MDIForm1* utama() const;
    frmSplash* splash() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void periksaSekarang();
    void masuk(const QString& userId, const QString& flag);
    void tolak();
    void tahan(std::chrono::milliseconds jeda, std::function<void()> lanjut);

    QSqlDatabase db_;
    QPointer<MDIForm1> utama_;
    QPointer<frmSplash> splash_;
    bool splashDitampilkan_ = false;
    bool ditahan_ = false;  // a pause before or after a check is not over
    bool dibatalkan_ = false;  // "Batal" was pressed
};

}  // namespace selvantar
