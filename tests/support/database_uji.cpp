#include "tests/support/database_uji.h"

#include <atomic>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/database.h"
#include "core/galat.h"
#include "core/skema.h"
#include "core/sql.h"

namespace selvantar::uji {
namespace {
QString namaBaru()
{
    static std::atomic<int> n{0};
    return QStringLiteral("uji_%1").arg(++n);
}
}  // namespace

void isiSeed(const QSqlDatabase& db, const QString& sub)
{
    const QDir folder(QStringLiteral(SELVANTAR_DATA_DIR) + QLatin1Char('/') + sub);
    for (const QString& nama : folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        // "<nn>-<folder>.sql" seeds the tables of that folder: a test that does not link the
        // folder has not got its tables.
        if (!QFile::exists(QStringLiteral(":/skema/") + nama))
            continue;
        QFile f(folder.filePath(nama));
        if (!f.open(QIODevice::ReadOnly))
            throw Galat(QStringLiteral("tidak dapat membaca %1").arg(f.fileName()));
        skema::jalankanSkrip(db, QString::fromUtf8(f.readAll()));
    }
}

KoneksiProgram::KoneksiProgram(const QString& path) : terbuka_(!database::bukaFile(path)) {}

KoneksiProgram::~KoneksiProgram() { database::tutup(QString::fromLatin1(QSqlDatabase::defaultConnection)); }

QByteArray isiFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool tulisFile(const QString& path, const QByteArray& isi)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(isi) == isi.size();
}

bool buatFileAsing(const QString& path)
{
    const QString nama = QStringLiteral("file_asing");
    bool dibuat = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama);
        db.setDatabaseName(path);
        dibuat = db.open() && QSqlQuery(db).exec(QStringLiteral("CREATE TABLE x (a)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(nama);
    return dibuat;
}

QStringList kolom(const QSqlDatabase& db, const QString& perintah)
{
    QStringList hasil;
    QSqlQuery q = sql::jalankan(db, perintah);
    while (q.next())
        hasil << q.value(0).toString();
    return hasil;
}

QStringList baris(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai)
{
    QStringList hasil;
    QSqlQuery q = sql::jalankan(db, perintah, nilai);
    while (q.next()) {
        QStringList isi;
        for (int i = 0; i < q.record().count(); ++i)
            isi << q.value(i).toString();
        hasil << isi.join(QLatin1Char('|'));
    }
    return hasil;
}

DatabaseUji::DatabaseUji(Isi isi) : path_(dir_.filePath(QStringLiteral("uji.db"))), nama_(namaBaru())
{
    QSqlDatabase db = database::buatFile(path_, nama_);
    if (isi != Isi::Kosong)
        isiSeed(db, QStringLiteral("template"));
    if (isi == Isi::Sample)
        isiSeed(db, QStringLiteral("sample"));
}

DatabaseUji::~DatabaseUji()
{
    for (const QString& s : sambungan_)
        database::tutup(s);
    database::tutup(nama_);
}

QSqlDatabase DatabaseUji::db() const { return QSqlDatabase::database(nama_); }

void DatabaseUji::jalankan(const QString& skrip) const { skema::jalankanSkrip(db(), skrip); }

QSqlDatabase DatabaseUji::sambungan(const QString& nama, int busyTimeoutMs) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama_ + nama);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    db.open();
    sambungan_ << nama_ + nama;
    return db;
}

}  // namespace selvantar::uji
