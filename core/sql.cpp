#include "core/sql.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>

#include "core/galat.h"

namespace selvantar::sql {

bool fileSibuk(const QSqlError& galat)
{
    // The primary result code, also when the driver reports an extended one.
    constexpr int sqliteBusy = 5;
    constexpr int sqliteLocked = 6;
    bool ok = false;
    const int kode = galat.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (kode == sqliteBusy || kode == sqliteLocked);
}

sqlite3* mesin(const QSqlDatabase& db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

QString pesanGagal() { return QStringLiteral("Perintah database gagal. Rinciannya tercatat di log program."); }

void gagal(const QSqlError& galat)
{
    qWarning().noquote() << "Perintah database gagal:" << galat.text() << "(kode" << galat.nativeErrorCode() << ")";
    if (fileSibuk(galat))
        throw KunciTerpakai();
    throw GalatDatabase(pesanGagal());
}

QSqlQuery jalankan(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(perintah))
        gagal(q.lastError());
    for (const QVariant& v : nilai)
        q.addBindValue(v);
    if (!q.exec())
        gagal(q.lastError());
    return q;
}

QSqlQuery siapkan(const QSqlDatabase& db, const QString& perintah)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(perintah))
        gagal(q.lastError());
    return q;
}

void jalankan(QSqlQuery& q, const QVariantList& nilai)
{
    for (int i = 0; i < nilai.size(); ++i)
        q.bindValue(i, nilai[i]);
    if (!q.exec())
        gagal(q.lastError());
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
