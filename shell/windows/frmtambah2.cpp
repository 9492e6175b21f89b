/*
 * Turns the shared add-user form into the cashier variant: the base class does the entry and the
 * saving, and the constructor here fixes the group, the titles and the check-all button.
 */
#include "shell/windows/frmtambah2.h"

#include <QPushButton>

#include "shell/windows/kotak_hak.h"

namespace selvantar {

frmtambah2::frmtambah2(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : TambahUser(db, sesi, pengguna::Kelompok::Kasir, QStringLiteral("Tambah User (kasir)"), induk)
{
    setObjectName(QStringLiteral("frmtambah2"));
    Command2->setText(QStringLiteral("Cek Semua"));
    connect(Command2, &QPushButton::clicked, this, [this] {
        // Read before the caption changes, because the caption is the state; it decides both the
        // ticks and the next caption.
        const bool centang = Command2->text() == QLatin1String("Cek Semua");
        kotakhak::centangSemua(Check1, centang);
        Command2->setText(centang ? QStringLiteral("Un-Cek Semua") : QStringLiteral("Cek Semua"));
    });
}

}  // namespace selvantar
