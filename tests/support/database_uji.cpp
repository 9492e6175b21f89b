#include "tests/support/database_uji.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include "core/database.h"
#include "core/galat.h"
#include "core/rahasia.h"
#include "core/skema.h"
#include "core/sql.h"

namespace selvantar::uji {
namespace {
QString namaBaru()
{
    static std::atomic<int> n{0};
    return QStringLiteral("uji_%1").arg(++n);
}

// The seed files of data/<sub> whose folder's schema the test links, by name.
QStringList fileSeed(const QString& sub)
{
    const QDir folder(QStringLiteral(SELVANTAR_DATA_DIR) + QLatin1Char('/') + sub);
    QStringList hasil;
    // "<nn>-<folder>.sql" seeds the tables of that folder: a test that does not link the folder
    // has not got its tables.
    for (const QString& nama : folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        if (QFile::exists(QStringLiteral(":/skema/") + nama))
            hasil << folder.filePath(nama);
    return hasil;
}

QStringList subSeed(DatabaseUji::Isi isi)
{
    switch (isi) {
    case DatabaseUji::Isi::Kosong: return {};
    case DatabaseUji::Isi::Template: return {QStringLiteral("template")};
    case DatabaseUji::Isi::Sample: return {QStringLiteral("template"), QStringLiteral("sample")};
    }
    return {};
}

// A new file as `isi` asks, made once per build of a test program and copied for each test after:
// making one runs a few hundred statements with a sync per commit, most of what a short test took.
// It is named by what goes into it (the schema and migrations the program links, the triggers the
// schema makes in code, the seed files, the database password), so a change to any of them makes a
// new one.
QString fileAwal(DatabaseUji::Isi isi)
{
    QCryptographicHash sidik(QCryptographicHash::Sha256);
    const auto tambahFile = [&](const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw Galat(QStringLiteral("tidak dapat membaca %1").arg(path));
        sidik.addData(path.toUtf8());
        sidik.addData(f.readAll());
    };
    for (const char* folder : {":/skema", ":/migrasi"}) {
        QStringList isiFolder;
        for (QDirIterator it(QString::fromLatin1(folder), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            isiFolder << it.next();
        isiFolder.sort();
        for (const QString& path : std::as_const(isiFolder))
            tambahFile(path);
    }
    for (const QString& sub : subSeed(isi))
        for (const QString& path : fileSeed(sub))
            tambahFile(path);
    sidik.addData(skema::sidik().toUtf8());
    sidik.addData(rahasia::sandiDatabase().toUtf8());
    const QDir folder(QStringLiteral(SELVANTAR_UJI_AWAL));
    const QString path = folder.filePath(QString::fromLatin1(sidik.result().toHex()) + QStringLiteral(".db"));
    if (QFile::exists(path))
        return path;

    // Made beside and renamed, so that tests starting at once never copy half a file.
    folder.mkpath(QStringLiteral("."));
    QTemporaryFile baru(folder.filePath(QStringLiteral("baru-XXXXXX.db")));
    if (!baru.open())
        throw Galat(QStringLiteral("tidak dapat membuat %1").arg(baru.fileTemplate()));
    baru.close();
    QFile::remove(baru.fileName());
    const QString nama = namaBaru() + QStringLiteral("_awal");
    {
        QSqlDatabase db = database::buatFile(baru.fileName(), nama);
        for (const QString& sub : subSeed(isi))
            isiSeed(db, sub);
    }
    database::tutup(nama);
    // The system's rename, which puts the new file in place at once even when another test made
    // it first: QFile::rename then falls back to writing over the existing file, truncating it
    // while another test copies it (that test then found no tables).
    std::error_code galat;
    std::filesystem::rename(QFile::encodeName(baru.fileName()).toStdString(), QFile::encodeName(path).toStdString(), galat);
    if (galat && !QFile::exists(path))
        throw Galat(QStringLiteral("tidak dapat menyimpan %1").arg(path));
    return path;
}
}  // namespace

void isiSeed(const QSqlDatabase& db, const QString& sub)
{
    for (const QString& path : fileSeed(sub)) {
        QFile f(path);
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

namespace {

// The page size and `tabel`'s root page of the file at `path`.
std::pair<int, int> halamanAkar(const QString& path, const QString& tabel)
{
    const QString nama = QStringLiteral("halaman_akar");
    std::pair<int, int> hasil;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA page_size")) && q.next());
        hasil.first = q.value(0).toInt();
        EXPECT_TRUE(q.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?")));
        q.addBindValue(tabel);
        EXPECT_TRUE(q.exec() && q.next());
        hasil.second = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(nama);
    return hasil;
}

// Writes a page kind no b-tree page has over page `halaman`, and moves the file's change counter.
void rusakkanHalamanKe(const QString& path, int besar, int halaman)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(qint64(halaman - 1) * besar);
    f.write(QByteArray(1, '\xff'));
    f.seek(24);
    const quint32 penghitung = qFromBigEndian<quint32>(f.read(4).constData());
    QByteArray baru(4, '\0');
    qToBigEndian<quint32>(penghitung + 1, baru.data());
    f.seek(24);
    f.write(baru);
}

}  // namespace

void rusakkanHalaman(const QString& path, const QString& tabel)
{
    const auto [besar, akar] = halamanAkar(path, tabel);
    rusakkanHalamanKe(path, besar, akar);
}

void rusakkanHalamanTengah(const QString& path, const QString& tabel)
{
    const auto [besar, akar] = halamanAkar(path, tabel);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    f.seek(qint64(akar - 1) * besar);
    const QByteArray halaman = f.read(besar);
    f.close();
    // An interior page of a table's b-tree (kind 5): its cells, each a child's page number and a
    // key, are listed by the two-byte offsets after its 12-byte header.
    ASSERT_EQ(quint8(halaman[0]), 5) << "the table fills one page only";
    const int sel = qFromBigEndian<quint16>(halaman.constData() + 3);
    const int tengah = qFromBigEndian<quint16>(halaman.constData() + 12 + 2 * (sel / 2));
    const int anak = int(qFromBigEndian<quint32>(halaman.constData() + tengah));
    rusakkanHalamanKe(path, besar, anak);
}

void barisTanpaIndeks(const QString& path)
{
    const QString lain = path + QStringLiteral(".lain");
    ASSERT_TRUE(QFile::copy(path, lain));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("baris_tanpa_indeks"));
        db.setDatabaseName(lain);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("INSERT INTO pelanggan (kode, nama) VALUES ('C999', 'Pelanggan Baru')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("baris_tanpa_indeks"));
    const auto [besar, akar] = halamanAkar(path, QStringLiteral("pelanggan"));
    QFile dari(lain);
    QFile ke(path);
    ASSERT_TRUE(dari.open(QIODevice::ReadOnly) && ke.open(QIODevice::ReadWrite));
    dari.seek(qint64(akar - 1) * besar);
    ke.seek(qint64(akar - 1) * besar);
    ke.write(dari.read(besar));
    dari.close();
    QFile::remove(lain);
}

int modeFile(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

UmaskSementara::UmaskSementara(unsigned umask) : lama_(::umask(mode_t(umask))) {}

UmaskSementara::~UmaskSementara() { ::umask(mode_t(lama_)); }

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
    if (!QFile::copy(fileAwal(isi), path_))
        throw Galat(QStringLiteral("tidak dapat menyalin ke %1").arg(path_));
    if (!database::sambung(path_, nama_).open())
        throw Galat(QStringLiteral("tidak dapat membuka %1").arg(path_));
}

DatabaseUji::~DatabaseUji()
{
    for (const QString& s : sambungan_)
        database::tutup(s);
    database::tutup(nama_);
}

QSqlDatabase DatabaseUji::db() const { return QSqlDatabase::database(nama_); }

void DatabaseUji::jalankan(const QString& skrip) const { skema::jalankanSkrip(db(), skrip); }

QStringList tulisBerkasLama(const QSqlDatabase& db, const QString& skrip)
{
    const QStringList aturan = kolom(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' "
                                                        "AND name LIKE 'tolak%' ORDER BY name"));
    for (const QString& nama : aturan)
        sql::jalankan(db, QStringLiteral("DROP TRIGGER %1").arg(nama));
    skema::jalankanSkrip(db, skrip);
    skema::terapkan(db);
    return aturan;
}

void tulisBarisLama(const QSqlDatabase& db, const QString& skrip)
{
    skema::jalankanSkrip(db, skrip);
    sql::jalankan(db, QStringLiteral("DELETE FROM migrasi_terpasang WHERE nama LIKE '20261218-ppn-%' OR nama LIKE '20261219-ppn-%'"));
    skema::terapkan(db);
}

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
