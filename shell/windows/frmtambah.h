#pragma once
// "Tambah User" and, through the same form, "Tambah User (kasir)": name, id, password twice and
// the rights boxes; "Simpan" adds the user with its counters row and closes the window. Closing
// it with something typed and not added asks first.
#include <QList>
#include <QSqlDatabase>
#include <QWidget>

#include "core/pengguna.h"
#include "ui/tanya_tutup.h"

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace selvantar {
struct Sesi;

class TambahUser : public QWidget {
    Q_OBJECT
public:
    QLineEdit* txtuser;        // "Nama User", at most 20 characters
    QLineEdit* txtid;          // "User ID", at most 2 characters
    QLineEdit* baru1;          // "Password ", shown as "*"
    QLineEdit* baru2;          // "Ulangi Password"
    QList<QCheckBox*> Check1;  // one box per rights position, box 0 first
    QPushButton* Command2;     // checks or clears every box
    QPushButton* Command1;     // "Simpan"
    QPushButton* Command3;     // "Keluar"

    void Command1_Click();

protected:
    TambahUser(const QSqlDatabase& db, const Sesi& sesi, pengguna::Kelompok kelompok, const QString& judul,
               QWidget* induk);
    bool eventFilter(QObject* objek, QEvent* event) override;

    QHBoxLayout* barisTombol_;

private:
    void tolak(pengguna::Alasan alasan);

    QSqlDatabase db_;
    QString userIdSesi_;
    pengguna::Kelompok kelompok_;
    // Closing with a user typed and not added asks first.
    ui::IsianTercatat tercatat_{this};
};

class frmtambah : public TambahUser {
    Q_OBJECT
public:
    frmtambah(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    QPushButton* Command4;  // "Tidak bisa semua"

private:
    void toggle();
};

}  // namespace selvantar
