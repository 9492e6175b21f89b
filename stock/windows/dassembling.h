#pragma once
// "Daftar Group Assembling": the active assembling groups by `ID`, numbered 1, 2, ... "Isi
// Baru" and "Edit" open the entry window (Isigroupassembling) for a new group or the current
// row's; "Tidak Aktif" opens the list of groups switched off (groupAssTA). Both lists re-read
// when a group is saved, changed or switched on again.
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "stock/assembling.h"
#include "ui/registri.h"

class QPushButton;
class QTableWidget;

namespace selvantar {

namespace grup_assembling {

// The grid of a group list: the hidden `ID`, "No" and "Nama Group" `lebarNama` twips wide.
QTableWidget* grid(int lebarNama, QWidget* induk);
// Fills it with the active or the inactive groups; false (said) when the read failed.
bool isi(QTableWidget* grid, const QSqlDatabase& db, bool aktif);
// The `ID` of the grid's current row, or 0 for none.
qint64 idTerpilih(const QTableWidget* grid);
// Both group lists that are open re-read.
void segarkanDaftar();

}  // namespace grup_assembling

class dassembling : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    // `userId`: the logged-in user, whose rights the group saves ask.
    dassembling(const QSqlDatabase& db, QString userId, QWidget* induk = nullptr);

    void isi_data();
    void segarkanDaftar() override { isi_data(); }

    QTableWidget* flexgrid;
    QPushButton* cmdbaru;   // "Isi Baru"
    QPushButton* cmdedit;   // "Edit"
    QPushButton* cmdta;     // "Tidak Aktif"
    QPushButton* cmdkeluar;

private:
    void isiBaru();
    void edit();
    void tidakAktif();

    QSqlDatabase db_;
    QString userId_;
};

}  // namespace selvantar
