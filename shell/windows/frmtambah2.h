#pragma once
// "Tambah User (kasir)": a user of the companion cashier program, with its 23 rights.
#include "shell/windows/frmtambah.h"

namespace selvantar {

class frmtambah2 : public TambahUser {
    Q_OBJECT
public:
    frmtambah2(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);
};

}  // namespace selvantar
