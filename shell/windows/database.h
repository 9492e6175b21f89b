#pragma once
// "Lokasi Database": points the program at another company database file. "Simpan" writes the
// chosen path into "Lokasi.txt" and ends the program; the next start opens that file.
//
// The window is registered and named "database"; its class has another name because
// `selvantar::database` is the connection's namespace.
#include <functional>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace selvantar {
class DaftarBerkas;

class JendelaDatabase : public QWidget {
    Q_OBJECT
public:
    explicit JendelaDatabase(QWidget* induk = nullptr);

    // How the program ends after a new location was saved; tests put something harmless here.
    static void setelKeluar(std::function<void()> keluar);

    DaftarBerkas* berkas;
    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;
    QLineEdit* Text1;       // "Lokasi database terpilih :"
    QPushButton* Command1;  // "Simpan"
    QPushButton* Command2;  // "Keluar"

private:
    void simpan();
};

}  // namespace selvantar
