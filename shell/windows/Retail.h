#pragma once
// "Setting Aplikasi": the program-wide options in four tabs. Cashier mode saved here switches
// the main window's cashier items and the purchase list's transfer button at once.
#include <QSqlDatabase>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace selvantar {
class MDIForm1;
struct Sesi;

class Retail : public QWidget {
    Q_OBJECT
public:
    // `utama` (may be null) is told when cashier mode changes.
    Retail(const QSqlDatabase& db, Sesi& sesi, MDIForm1* utama, QWidget* induk = nullptr);

    QTabWidget* SSTab1;
    // "Properties"
    QCheckBox* Check12;
    QLineEdit* persenHarga;
    QCheckBox* Check10;
    QCheckBox* Check9;
    QCheckBox* Check2;
    QCheckBox* Check3;
    QCheckBox* Check4;
    QCheckBox* Check5;
    QCheckBox* Check6;
    QCheckBox* Check8;
    // cashier program
    QCheckBox* Check1;
    QGroupBox* Frame5;
    QCheckBox* Check11;
    QGroupBox* Frame4;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QGroupBox* Frame6;
    QLineEdit* txtket1;
    QLineEdit* txtket2;
    QLineEdit* txtket3;
    // online ledger
    QCheckBox* Check13;
    QLineEdit* Text1;
    QLineEdit* Text5;        // the access key, shown as "*"
    QToolButton* cmdLihat;   // shows the key while held down
    // "Footer Laporan"
    QLineEdit* txtKiriAtas;
    QLineEdit* txtKiriBawah;
    QLineEdit* txtTengahAtas;
    QLineEdit* txtTengahBawah;
    QLineEdit* txtKananAtas;
    QLineEdit* txtKananBawah;

    QCheckBox* Check7;
    QPushButton* cmdpilih;  // "Simpan"
    QPushButton* Command1;  // "Keluar"

private:
    void muat();
    void simpan();
    void aturBingkai(bool aktif);

    QSqlDatabase db_;
    Sesi& sesi_;
    MDIForm1* utama_;
};

}  // namespace selvantar
