#pragma once
// "Nomor Perkiraan": the accounts of each class on its own tab, and the commands that add, edit
// and delete them through the account entry window.
#include <QList>
#include <QPointer>
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "ledger/windows/IsiPerkiraan.h"
#include "ui/registri.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace selvantar {

class perkiraan : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    perkiraan(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // Refills the list of a tab (0 for "01" ... 5 for "06").
    void isiDaftar(int tab);
    // The tab in view refilled.
    void segarkanDaftar() override;
    // The entry window this list opened last (null when closed).
    IsiPerkiraan* isian() const { return isian_; }

    QTabWidget* SSTab1;
    QList<QTreeWidget*> ListView;  // ListView1 ... ListView6
    QList<QLabel*> Label;          // Label1 ... Label6: the class display names
    QLabel* Label7;
    QLineEdit* Text1;              // hidden: the account selected
    QPushButton* Command1;         // "Isi baru"
    QPushButton* cmdkoreksi;       // "Edit"
    QPushButton* cmdhapus;         // "Hapus"
    QPushButton* Command7;         // "Keluar"

private:
    IsiPerkiraan* bukaIsian();
    void isiBaru();
    void edit();
    void hapus();
    void setelahSimpan();
    QString terpilih() const;

    QSqlDatabase db_;
    Sesi sesi_;
    QPointer<IsiPerkiraan> isian_;
};

}  // namespace selvantar
