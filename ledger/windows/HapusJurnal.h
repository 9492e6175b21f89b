#pragma once
// "Hapus Jurnal": deletes every journal header and line of the file. Two things guard it: the
// maintenance password, then a copy of the database made through the backup window during this
// opening. Account totals and counters are left as they are.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace selvantar {

class HapusJurnal : public QWidget {
    Q_OBJECT
public:
    HapusJurnal(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // Enter in the password box: the password accepted enables "BackUp Data".
    void periksaSandi();

public slots:
    // The backup window has copied the database: "Hapus Jurnal" becomes usable.
    void cadanganSelesai();

public:

    // "Hapus Jurnal": every journal goes, then the window closes.
    void hapus();

    QLineEdit* Text1;       // the password, shown as "*"
    QPushButton* Command1;  // "BackUp Data"
    QPushButton* Command2;  // "Hapus Jurnal"
    QProgressBar* P1;

private:
    void bukaCadangan();

    QSqlDatabase db_;
    Sesi sesi_;
};

}  // namespace selvantar
