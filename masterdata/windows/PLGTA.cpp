/*
 * Sets up the shared inactive list for customers, with its own name column heading and window
 * title.
 */
#include "masterdata/windows/PLGTA.h"

namespace selvantar {

PLGTA::PLGTA(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : DaftarTidakAktif(db, userId, mitra::Jenis::Pelanggan, QStringLiteral("Nama Pelanggan"), induk)
{
    setObjectName(QStringLiteral("PLGTA"));
    setWindowTitle(QStringLiteral("Pelanggan Tidak Aktif"));
}

}  // namespace selvantar
