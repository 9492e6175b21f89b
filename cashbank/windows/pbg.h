#pragma once
// "BG": a window that gives a giro chooses between a new giro of the company's own ("Buat BG
// Baru", which fills "Isi BG") and a received giro passed on ("Ambil Dari Daftar", which opens
// "Pilih BG"). Every button is hidden but the pair of the window that opened it; either closes
// the chooser. Closing it without a choice gives the window nothing.
#include <functional>
#include <QWidget>

#include "cashbank/windows/rantai_giro.h"

class QPushButton;

namespace selvantar {

class pbg : public QWidget {
    Q_OBJECT
public:
    // The chooser for the chain's window (one of the five that give a giro), with its pair shown.
    // An earlier chooser is closed.
    static pbg* buka(const RantaiGiro& rantai);

    // The chooser open now, or null.
    static pbg* aktif();

    // A chooser with every button hidden, serving no window.
    explicit pbg(QWidget* induk = nullptr);

    // The window it serves now (null when none).
    const QWidget* pemanggil() const { return rantai_.pemanggil; }

    // The window's buttons.
    QPushButton* tombolAmbil(PemanggilGiro p) const;
    QPushButton* tombolBaru(PemanggilGiro p) const;

    // "Ambil Dari Daftar"
    QPushButton* Command1;  // purchase
    QPushButton* Command3;  // purchase order
    QPushButton* Command4;  // sales return
    QPushButton* Command5;  // payment to a supplier
    QPushButton* Command6;  // receivable entered by hand
    // "Buat BG Baru"
    QPushButton* Command7;   // purchase
    QPushButton* Command8;   // purchase order
    QPushButton* Command2;   // sales return
    QPushButton* Command9;   // payment to a supplier
    QPushButton* Command10;  // receivable entered by hand

private:
    // A choice: the next dialog of the chain for the window, and the chooser closes; when that
    // dialog is refused (the list to a user without its rights) the chooser stays for the other.
    void lanjut(const std::function<QWidget*(const RantaiGiro&)>& buka);

    RantaiGiro rantai_;
};

}  // namespace selvantar
