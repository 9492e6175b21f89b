#pragma once
// "Daftar User (Selvantar Cashier)": the cashier users and their 23 rights.
#include "shell/windows/Userlist.h"

namespace selvantar {

class UserList2 : public EditHak {
    Q_OBJECT
public:
    UserList2(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);
};

}  // namespace selvantar
