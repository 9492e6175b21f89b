#pragma once
// "Regional Setting": how this machine's user wants numbers shown and read, Indonesian
// ("1.234.567,50") or with a comma for thousands ("1,234,567.50").
#include <QWidget>

class QPushButton;
class QRadioButton;

namespace selvantar {

class RegionalSetting : public QWidget {
    Q_OBJECT
public:
    explicit RegionalSetting(QWidget* induk = nullptr);

    QRadioButton* optIndonesia;
    QRadioButton* optInggris;
    QPushButton* cmdsimpan;  // "Simpan"
    QPushButton* cmdkeluar;  // "Keluar"

private:
    void simpan();
};

}  // namespace selvantar
