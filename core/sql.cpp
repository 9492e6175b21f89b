#include "core/sql.h"

#include <QSqlError>

#include "core/galat.h"

namespace selvantar::sql {

QSqlQuery jalankan(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(perintah))
        throw GalatDatabase(QStringLiteral("Perintah database gagal: %1").arg(q.lastError().text()));
    for (const QVariant& v : nilai)
        q.addBindValue(v);
    if (!q.exec())
        throw GalatDatabase(QStringLiteral("Perintah database gagal: %1").arg(q.lastError().text()));
    return q;
}

std::optional<QVariant> satuNilai(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai)
{
    QSqlQuery q = jalankan(db, perintah, nilai);
    if (!q.next())
        return std::nullopt;
    return q.value(0);
}

int jumlahBerubah(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai)
{
    return jalankan(db, perintah, nilai).numRowsAffected();
}

bool adaTabel(const QSqlDatabase& db, const QString& tabel)
{
    return satuNilai(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                     {tabel}).has_value();
}

QString polaMengandung(const QString& teks)
{
    QString pola = teks;
    pola.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    pola.replace(QLatin1Char('%'), QLatin1String("\\%"));
    pola.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + pola + QLatin1Char('%');
}

}  // namespace selvantar::sql
