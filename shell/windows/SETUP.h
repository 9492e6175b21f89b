#pragma once
// "Selamat Datang": the first page of the first-time setup wizard; "OK" leads to the checklist.
#include <QWidget>

class QPushButton;

namespace selvantar {

class SETUP : public QWidget {
    Q_OBJECT
public:
    explicit SETUP(QWidget* induk = nullptr);

    QPushButton* Command1;  // "OK"
};

}  // namespace selvantar
