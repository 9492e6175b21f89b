#pragma once
// "BackUp / Compress Database": the way into the compression, through a backup first.
#include <QWidget>

class QPushButton;

namespace selvantar {

class Optimasi : public QWidget {
    Q_OBJECT
public:
    explicit Optimasi(QWidget* induk = nullptr);

    QPushButton* Command2;  // "Lanjutkan"
    QPushButton* Command1;  // "Batal"

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;
};

}  // namespace selvantar
