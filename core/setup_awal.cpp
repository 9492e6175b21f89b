/*
 * Runs the checklist's reads and updates on the caller's connection without opening a transaction
 * here, so an update joins whatever transaction the caller holds.
 */
#include "core/setup_awal.h"

#include "core/sesi.h"
#include "core/sql.h"

namespace selvantar::setup_awal {

void tandaiSelesai(const QSqlDatabase& db, const QString& langkah)
{
    // A step without a row is not added, so `selesai` stays false for it.
    sql::jalankan(db, QStringLiteral("UPDATE ceksetup SET Status = 's' WHERE nama = ?"), {langkah});
}

void selesaikanSemua(const QSqlDatabase& db)
{
    sql::jalankan(db, QStringLiteral("UPDATE ceksetup SET Status = 's' WHERE Status = 'b'"));
}

bool selesai(const QSqlDatabase& db, const QString& langkah)
{
    // Should a name repeat, the row with the lowest rowid decides.
    const auto status =
        sql::satuNilai(db, QStringLiteral("SELECT Status FROM ceksetup WHERE nama = ? ORDER BY rowid LIMIT 1"), {langkah});
    return status && status->toString() == QLatin1String("s");
}

bool akhiriWizard(const QSqlDatabase& db, Sesi& sesi)
{
    if (!sesi.setup)
        return false;
    // Precedes the write because a throw there would skip it.
    sesi.setup = false;
    tandaiSelesai(db, QStringLiteral("setup"));
    return true;
}

}  // namespace selvantar::setup_awal
