#pragma once
// "Isi Data Group Assembling": a new assembling group ("Simpan", the window stays open for the
// next) or a change of one ("Update" with " Tidak Aktif", then the window closes). Both group
// lists re-read after each.
#include <QSqlDatabase>
#include <QWidget>

#include "stock/assembling.h"
#include "ui/tanya_tutup.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace selvantar {

class Isigroupassembling : public QWidget {
    Q_OBJECT
public:
    Isigroupassembling(const QSqlDatabase& db, QString userId, QWidget* induk = nullptr);

    void modeBaru();
    void modeEdit(const assembling::Grup& g);
    void simpan();
    void update();

    QLabel* Label1;     // "ISI DATA GROUP ASSEMBLING" / "EDIT DATA GROUP ASSEMBLING"
    QLineEdit* Text1;   // "Nama Group"
    QLineEdit* Text2;   // hidden: the changed group's `ID`
    QCheckBox* Check1;  // " Tidak Aktif"
    QPushButton* cmdsimpan;
    QPushButton* cmdupdate;
    QPushButton* cmdexit;

private:
    QSqlDatabase db_;
    QString userId_;
    // What the boxes held when emptied, loaded or saved.
    ui::IsianTercatat tercatat_{this};
};

}  // namespace selvantar
