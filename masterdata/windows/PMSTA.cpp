#include "masterdata/windows/PMSTA.h"

namespace selvantar {

PMSTA::PMSTA(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : DaftarTidakAktif(db, userId, mitra::Jenis::Pemasok, QStringLiteral("Nama pemasok"), induk)
{
    setObjectName(QStringLiteral("PMSTA"));
    setWindowTitle(QStringLiteral("Pemasok Tidak Aktif"));
}

}  // namespace selvantar
