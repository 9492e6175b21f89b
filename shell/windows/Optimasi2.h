#pragma once
// "Meng-Copy Database": a checked copy of the database in use under a chosen folder and name.
// Three save buttons share one place; the opener shows the one of its purpose (by name), and the
// window hides the other two:
//   - `cmdsimpan` (as designed; the compression intro, through `rancangan`): after the copy the
//     compression window `Optimasi3` opens;
//   - `CmdSimpan3` (menu "B&ackUp Database", the cashier import): the window just closes;
//   - `CmdSimpan2` (the delete-all-journals window; " Butuh Saran?" is hidden with it): the opener
//     connects to `tersalin()` to unlock its deletion.
// Only a copy that passed the integrity check says "Database sudah dicopy !", emits `tersalin()`
// and goes on; a failure says so and the window stays open.
#include <QSqlDatabase>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace selvantar {
class DaftarBerkas;
struct Sesi;

class Optimasi2 : public QWidget {
    Q_OBJECT
public:
    // `sesi`, when given, is asked for the backup right again at the copy.
    explicit Optimasi2(const QSqlDatabase& db, QWidget* induk = nullptr, Sesi* sesi = nullptr);

    // Back to the designed save button, for an opener that finds the window open in another mode.
    void rancangan();

    DaftarBerkas* berkas;
    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;
    QLineEdit* Text1;       // the backup's name
    QPushButton* Command1;  // " Butuh Saran?"
    QGroupBox* Frame4;      // "Saran"
    QPushButton* Command2;  // "OK" of the advice
    QPushButton* cmdsimpan;   // "Simpan", then the compression
    QPushButton* CmdSimpan2;  // "Simpan", for the delete-all-journals window
    QPushButton* CmdSimpan3;  // "Simpan", then close
    QPushButton* Command3;    // "Batal"
    QProgressBar* P1;

signals:
    // The copy is made and checked.
    void tersalin();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    enum class Lanjut { Kompres, Tutup };
    void simpan(Lanjut lanjut);
    void pakaiTombol(QPushButton* simpan);

    QSqlDatabase db_;
    Sesi* sesi_;
};

}  // namespace selvantar
