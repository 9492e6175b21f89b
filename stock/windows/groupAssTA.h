#pragma once
// "Group Assembling Tidak Aktif": the assembling groups switched off, by `ID`; the first
// button switches the current row's group on again, the second closes.
#include <QSqlDatabase>
#include <QWidget>

#include "ui/registri.h"

class QPushButton;
class QTableWidget;

namespace selvantar {

class groupAssTA : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    groupAssTA(const QSqlDatabase& db, QString userId, QWidget* induk = nullptr);

    void isi_data();
    void segarkanDaftar() override { isi_data(); }
    void aktifkan();

    QTableWidget* flexgrid;
    QPushButton* cmdaktif;
    QPushButton* cmdtutup;

private:
    QSqlDatabase db_;
    QString userId_;
};

}  // namespace selvantar
