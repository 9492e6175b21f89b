#include "core/database.h"

#include <atomic>

#include <QDir>
#include <QFileInfo>

#include "core/berkas_database.h"
#include "core/galat.h"
#include "core/lokasi.h"
#include "core/rahasia.h"
#include "core/skema.h"

namespace selvantar::database {
namespace {

QString namaAtauBawaan(const QString& nama)
{
    return nama.isEmpty() ? QString::fromLatin1(QSqlDatabase::defaultConnection) : nama;
}

QSqlDatabase sambung(const QString& path, const QString& nama)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), namaAtauBawaan(nama));
    db.setDatabaseName(path);
    // A second writer waits for the first instead of failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    return db;
}

}  // namespace

void tutup(const QString& namaKoneksi)
{
    const QString nama = namaAtauBawaan(namaKoneksi);
    {
        QSqlDatabase db = QSqlDatabase::database(nama, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(nama);
}

std::optional<QString> bukaFile(const QString& path, const QString& namaKoneksi, QStringList* catatan)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QStringLiteral("File database tidak ada: %1").arg(path);
    std::optional<QString> alasan;
    {
        QSqlDatabase db = sambung(path, namaKoneksi);
        if (!db.open()) {
            alasan = QStringLiteral("Database tidak dapat dibuka: %1").arg(path);
        } else if (!skema::milikProgram(db, rahasia::sandiDatabase())) {
            alasan = QStringLiteral("Bukan database program ini atau password berbeda: %1").arg(path);
        } else {
            try {
                const QStringList dariSkema = skema::terapkan(db);
                if (catatan)
                    *catatan << dariSkema;
            } catch (const Galat& g) {
                alasan = g.pesan();
            }
        }
    }
    if (alasan)
        tutup(namaKoneksi);
    return alasan;
}

QSqlDatabase buatFile(const QString& path, const QString& namaKoneksi)
{
    if (QFileInfo::exists(path))
        throw GalatDatabase(QStringLiteral("File sudah ada: %1").arg(path));
    QSqlDatabase db = sambung(path, namaKoneksi);
    if (!db.open())
        throw GalatDatabase(QStringLiteral("Database tidak dapat dibuat: %1").arg(path));
    skema::terapkan(db);
    skema::tandaiMilikProgram(db, rahasia::sandiDatabase());
    return db;
}

FileLain::FileLain(const QSqlDatabase& dipakai, const QString& path)
{
    static std::atomic<int> n{0};
    nama_ = QStringLiteral("file_lain_%1").arg(++n);
    if (berkas_database::fileSama(path, dipakai.databaseName()))
        throw GalatData(QStringLiteral("Database yang sedang dipakai tidak dapat dipilih !"));
    if (const std::optional<QString> alasan = bukaFile(path, nama_))
        throw GalatData(*alasan);
}

FileLain::~FileLain() { tutup(nama_); }

QSqlDatabase FileLain::db() const { return QSqlDatabase::database(nama_, false); }

PilihanDatabase buka(const QString& folderProgram)
{
    QSqlDatabase ada = QSqlDatabase::database(QString::fromLatin1(QSqlDatabase::defaultConnection), false);
    if (ada.isValid() && ada.isOpen())
        return {ada.databaseName(), false};

    QStringList catatan;
    if (const auto path = lokasi::baca(folderProgram); path && !bukaFile(*path, {}, &catatan))
        return {*path, false, catatan};

    // The sample database beside the program; one that exists but cannot be used counts as missing.
    const QString contoh = QDir(folderProgram).filePath(QString::fromLatin1(namaContoh));
    catatan.clear();
    if (!bukaFile(contoh, {}, &catatan))
        return {contoh, true, catatan};
    return {{}, true};
}

QSqlDatabase koneksi() { return QSqlDatabase::database(); }

std::optional<QString> ganti(const QString& path)
{
    const QString periksa = QStringLiteral("database_ganti");
    if (auto alasan = bukaFile(path, periksa))
        return alasan;
    tutup(periksa);

    // The connection keeps its name and its handles; only the file behind it changes.
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(QSqlDatabase::defaultConnection), false);
    if (!db.isValid())
        return bukaFile(path);
    const QString lama = db.databaseName();
    db.close();
    db.setDatabaseName(path);
    if (db.open())
        return std::nullopt;
    db.setDatabaseName(lama);
    db.open();
    return QStringLiteral("Database tidak dapat dibuka: %1").arg(path);
}

}  // namespace selvantar::database
