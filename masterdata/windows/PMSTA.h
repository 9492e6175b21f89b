#pragma once
// "Pemasok Tidak Aktif": the inactive suppliers, searchable by code or name, and "Aktifkan lagi"
// to make the current one active again.
#include "masterdata/windows/tidak_aktif.h"

namespace selvantar {

class PMSTA : public DaftarTidakAktif {
    Q_OBJECT
public:
    PMSTA(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);
};

}  // namespace selvantar
