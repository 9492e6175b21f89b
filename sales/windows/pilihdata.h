#pragma once
// "Lokasi Database": the choice of the other company database of a transfer of sales, with the
// push ("Transfer", after an invoice for another warehouse is saved) and the pull ("Ambil", from
// the sales list's transfer mode). Both buttons are hidden and disabled; the opener shows the
// one it needs, and a click on a file enables it.
#include <memory>
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace selvantar {

class DaftarBerkas;
namespace transfer {
class DatabaseLain;
}

class pilihdata : public QWidget {
    Q_OBJECT
public:
    pilihdata(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // "Transfer" shown for the invoice `nomor`.
    void siapkanTransfer(const QString& nomor);
    // "Ambil" shown.
    void siapkanAmbil();

    // The push and the pull.
    void transfer();
    void ambil();

    DaftarBerkas* berkas;
    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;
    QLineEdit* Textdata;
    QLineEdit* tnomor;
    QProgressBar* P1;
    QPushButton* Command1;  // "Transfer"
    QPushButton* Command3;  // "Ambil"
    QPushButton* Command2;  // "Batal"

signals:
    // Sales were pulled into this database.
    void diambil();

private:
    void pilihFile(const QString& path);
    // The chosen file opened; nothing, said, when it cannot be used.
    std::unique_ptr<transfer::DatabaseLain> bukaLain();

    QSqlDatabase db_;
    Sesi sesi_;
};

}  // namespace selvantar
