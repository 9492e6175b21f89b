#pragma once
// "Pelanggan Tidak Aktif": the inactive customers, searchable by code or name, and "Aktifkan
// lagi" to make the current one active again.
#include "masterdata/windows/tidak_aktif.h"

namespace selvantar {

class PLGTA : public DaftarTidakAktif {
    Q_OBJECT
public:
    PLGTA(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);
};

}  // namespace selvantar
