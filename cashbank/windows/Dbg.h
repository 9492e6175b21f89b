#pragma once
// "Pilih BG": the received giros not yet cleared, from which a window that gives a giro picks
// the one it passes on. The first is highlighted; the arrow keys move, and Enter, a double-click
// or the window's "Pilih" fills "Isi BG" with the highlighted giro and closes the list.
#include <QVector>
#include <QWidget>

#include "cashbank/giro.h"
#include "cashbank/windows/rantai_giro.h"

class QPushButton;
class QTableView;

namespace selvantar {

class ModelDaftar;

class Dbg : public QWidget {
    Q_OBJECT
public:
    // The list for the chain's window (one of the five that give a giro), with its "Pilih"
    // shown. An earlier list is closed. Null, with " Maaf keterbatasan Hak Akses... " said over
    // the window, when the chain's user may not pass received giros on (giro::hakTeruskan).
    static Dbg* buka(const RantaiGiro& rantai);

    // The list open now, or null.
    static Dbg* aktif();

    // The list read from the register, every "Pilih" hidden, serving no window.
    explicit Dbg(const QSqlDatabase& db, QWidget* induk = nullptr);

    // The window it serves now (null when none).
    const QWidget* pemanggil() const { return rantai_.pemanggil; }

    // The window's "Pilih".
    QPushButton* tombolPilih(PemanggilGiro p) const;

    // Enter or a double-click: the shown "Pilih"; nothing on an empty list.
    void pilihDariDaftar();

    QTableView* flexgrid;
    QPushButton* Command1;  // purchase
    QPushButton* Command2;  // purchase order
    QPushButton* Command3;  // sales return
    QPushButton* Command4;  // payment to a supplier
    QPushButton* Command5;  // receivable entered by hand
    QPushButton* cmdbatal;  // "Batal"

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    // A "Pilih": the highlighted giro into "Isi BG", passed on.
    void pilih();

    ModelDaftar* model_;
    giro::Daftar daftar_;
    RantaiGiro rantai_;
};

}  // namespace selvantar
