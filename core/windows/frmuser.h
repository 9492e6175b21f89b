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

    // The login check ("OK", or Enter in the password box). After a refusal the boxes and
    // buttons wait `login::jedaSetelahSalah` before they take the next try.
    void Command1_Click();

    // How that pause is waited: `lanjut` is called once it is over. A timer by default; tests
    // install one that answers at once or when they say.
    using Tunggu = std::function<void(std::chrono::milliseconds jeda, std::function<void()> lanjut)>;
    static void setTunggu(Tunggu tunggu);

    // The main window opened by a successful login; null before.
    MDIForm1* utama() const;
    frmSplash* splash() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void masuk(const QString& userId, const QString& flag);
    void tolak();
    void setBisaDiisi(bool bisa);

    QSqlDatabase db_;
    QPointer<MDIForm1> utama_;
    QPointer<frmSplash> splash_;
    bool splashDitampilkan_ = false;
    int salah_ = 0;        // refused tries in a row
    bool ditahan_ = false;  // the pause after the last one is not over
};

}  // namespace selvantar
