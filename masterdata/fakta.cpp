#include "masterdata/fakta.h"

#include <QFile>

#include "core/galat.h"
#include "core/skema.h"

namespace selvantar::fakta {

void putuskan(const QSqlDatabase& db, const QString& nama)
{
    QFile berkas(QStringLiteral(":/putuskan/") + nama);
    // The scripts are compiled in: one that is missing is a fault of the build, never of the file.
    if (!berkas.open(QIODevice::ReadOnly))
        throw GalatDatabase(QStringLiteral("Skrip %1 tidak ada di program").arg(nama));
    skema::jalankanSkrip(db, QString::fromUtf8(berkas.readAll()));
}

}  // namespace selvantar::fakta
