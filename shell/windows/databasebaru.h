#pragma once
// "Database Baru": a new company database from the template, filled for the business type the
// user picks; the program then works in it (now and at the next start, through "Lokasi.txt") and
// the first-time setup wizard starts.
#include <QSqlDatabase>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace selvantar {
class DaftarBerkas;
struct Sesi;

class databasebaru : public QWidget {
    Q_OBJECT
public:
    databasebaru(const QSqlDatabase& db, Sesi& sesi, QWidget* induk = nullptr);

    DaftarBerkas* berkas;
    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;
    QLineEdit* Text1;  // the new file's name
    QLineEdit* Text3;  // business-type name (shown only)
    QLineEdit* Text2;  // business-type code
    QPushButton* Command1;   // "Pilih"
    QPushButton* cmdsimpan;  // "Simpan"
    QPushButton* Command3;   // "Batal"
    QProgressBar* P1;

signals:
    // The program works in the new file from now on.
    void berkasBaruDipakai();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pilihJenis();
    void simpan();

    QSqlDatabase db_;
    Sesi& sesi_;
};

}  // namespace selvantar
