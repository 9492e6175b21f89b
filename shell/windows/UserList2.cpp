/*
 * Sets up the shared rights form for the cashier group, with its own title and name-column width.
 */
#include "shell/windows/UserList2.h"

namespace selvantar {

UserList2::UserList2(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : EditHak(db, sesi, pengguna::Kelompok::Kasir, QStringLiteral("Daftar User (Selvantar Cashier)"), 113, induk)
{
    setObjectName(QStringLiteral("UserList2"));
}

}  // namespace selvantar
