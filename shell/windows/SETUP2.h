#pragma once
// "Setup Awal Selesai": the wizard's closing page, shown when the supplier list closes after a
// supplier was saved during the wizard.
#include <QWidget>

class QPushButton;

namespace selvantar {

class SETUP2 : public QWidget {
    Q_OBJECT
public:
    explicit SETUP2(QWidget* induk = nullptr);

    QPushButton* Command1;  // "OK"
};

}  // namespace selvantar
