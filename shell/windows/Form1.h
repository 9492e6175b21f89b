#pragma once
// The question before a new company database: "Ya" opens "Database Baru".
#include <QWidget>

class QPushButton;

namespace selvantar {

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* induk = nullptr);

    QPushButton* Command1;  // "Ya"
    QPushButton* Command2;  // "Tidak "
};

}  // namespace selvantar
