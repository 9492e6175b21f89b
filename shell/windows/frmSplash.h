#pragma once
// The branding window shown above the login for about 2.4 seconds, and by "Info Versi" until
// its picture is clicked.
#include <QWidget>

class QLabel;
class QTimer;

namespace selvantar {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* induk = nullptr);

    QLabel* Image1;  // the picture; a click closes the window
    QLabel* Label3;  // "1" keeps the window open until the picture is clicked
    QTimer* Timer1;  // 150 ms

    // One tick of the timer: closes the window on the 16th tick unless `Label3` reads "1".
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    int hitungan_ = 0;
};

}  // namespace selvantar
