#pragma once
// "Hapus Jurnal": deletes every journal header and line of the file. Two things guard it: the
// maintenance password, then a copy of the database made through the backup window during this
// opening. Account totals and counters are left as they are.
#include <functional>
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
    // How the window opens the backup window by name (the main window's way, `atur` running on
    // the window first). Without it the backup window comes from the registry on its own.
    using PembukaJendela = std::function<QWidget*(const QString& nama, const std::function<void(QWidget*)>& atur)>;

    HapusJurnal(const QSqlDatabase& db, const Sesi& sesi, PembukaJendela bukaJendela = {}, QWidget* induk = nullptr);

    // Enter in the password box: the password accepted enables "BackUp Data".
    void periksaSandi();

    // The backup window has copied the database: "Hapus Jurnal" becomes usable.
    void cadanganSelesai();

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
    PembukaJendela bukaJendela_;
};

}  // namespace selvantar
