#pragma once
// "Edit Hak Akses" and, through the same form, "Daftar User (Selvantar Cashier)": the users of
// one group in a grid and the rights of the selected one, stored by "Simpan". No password is
// read or shown. A change takes effect at that user's next login.
#include <QList>
#include <QSqlDatabase>
#include <QWidget>

#include "core/pengguna.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace selvantar {
struct Sesi;

class EditHak : public QWidget {
    Q_OBJECT
public:
    QTableWidget* flexgrid;    // "No.", " Nama User"
    QLineEdit* txtuser;        // the selected user, read-only
    QList<QCheckBox*> Check1;  // one box per rights position, box 0 first
    QPushButton* Command1;     // "Simpan"
    QPushButton* Command2;     // "Keluar"

    void Command1_Click();

protected:
    EditHak(const QSqlDatabase& db, const Sesi& sesi, pengguna::Kelompok kelompok, const QString& judul,
            int lebarNama, QWidget* induk);

private:
    void tampilkan(int baris);

    QSqlDatabase db_;
    QString userIdSesi_;
    pengguna::Kelompok kelompok_;
    QList<pengguna::Ringkas> user_;
};

class Userlist : public EditHak {
    Q_OBJECT
public:
    Userlist(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);
};

}  // namespace selvantar
