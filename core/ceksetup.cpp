/*
 * Reads and updates the setup checklist with single SQL statements, holding no state of its own.
 */
#include "core/ceksetup.h"

#include "core/sql.h"

namespace selvantar::ceksetup {

bool selesai(const QSqlDatabase& db, const QString& langkah)
{
    const auto status =
        sql::satuNilai(db, QStringLiteral("SELECT Status FROM ceksetup WHERE nama = ? ORDER BY rowid LIMIT 1"), {langkah});
    // No row means not done; 'S' counts like 's'.
    return status && status->toString().compare(QLatin1String("s"), Qt::CaseInsensitive) == 0;
}

void tandai(const QSqlDatabase& db, const QString& langkah)
{
    // Inserts nothing, so a step without a row still reads as not done.
    sql::jalankan(db, QStringLiteral("UPDATE ceksetup SET Status = 's' WHERE nama = ?"), {langkah});
}

void tutupSemua(const QSqlDatabase& db)
{
    sql::jalankan(db, QStringLiteral("UPDATE ceksetup SET Status = 's' WHERE Status = 'b'"));
}

}  // namespace selvantar::ceksetup
