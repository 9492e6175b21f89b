#include "core/database.h"

#include <atomic>
#include <memory>

#include <limits>

#include <sys/stat.h>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QStorageInfo>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>

#include "core/berkas_database.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/lokasi.h"
#include "core/rahasia.h"
#include "core/skema.h"
#include "core/sql.h"

namespace selvantar::database {
namespace {

QString namaAtauBawaan(const QString& nama)
{
    return nama.isEmpty() ? QString::fromLatin1(QSqlDatabase::defaultConnection) : nama;
}


// A rollback journal with content beside the file: the engine replays it at the first read. It may
// be this file's own, left by a crash, or one copied there with another file's.
bool adaJurnalTertinggal(const QString& path)
{
    return QFileInfo(path + QStringLiteral("-journal")).size() > 0;
}

// A writer holds the file now (the engine's own test: a lock on its reserved byte), so its
// journal is alive and the engine leaves it alone. Read from the kernel's list of locks: opening
// the file here and closing it again would drop the locks this program's connections hold on it.
bool sedangDitulis(const QString& path)
{
    constexpr qint64 byteReserved = 0x40000001;
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    QFile daftar(QStringLiteral("/proc/locks"));
    if (!daftar.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray inode = ':' + QByteArray::number(quint64(info.st_ino));
    // "1: POSIX  ADVISORY  WRITE 1234 08:01:5678 1073741825 1073741825"
    for (const QByteArray& baris : daftar.readAll().split('\n')) {
        QList<QByteArray> kolom = baris.simplified().split(' ');
        kolom.removeAll("->");  // a waiter's line, listed under the lock it waits for
        if (kolom.size() < 8 || !kolom[5].endsWith(inode))
            continue;
        const qint64 awal = kolom[6].toLongLong();
        const qint64 akhir = kolom[7] == "EOF" ? std::numeric_limits<qint64>::max() : kolom[7].toLongLong();
        if (awal <= byteReserved && byteReserved <= akhir)
            return true;
    }
    return false;
}

// The quick check reads every page but does not match the indexes against their tables; a
// replayed journal of another file can leave them apart, which only the full check sees.
bool lulusPeriksa(const QSqlDatabase& db, bool menyeluruh)
{
    const QString perintah = menyeluruh ? QStringLiteral("PRAGMA integrity_check(1)") : QStringLiteral("PRAGMA quick_check(1)");
    return sql::satuNilai(db, perintah).value_or(QVariant()).toString() == QLatin1String("ok");
}

// The file and its folder can be written: the engine writes its journal beside the file.
bool dapatDitulis(const QString& path)
{
    const QFileInfo info(path);
    return info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
}

// Less room than a save needs for its journal and new pages.
bool diskPenuh(const QString& path)
{
    constexpr qint64 ruangMinimum = 1024 * 1024;
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    return disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < ruangMinimum;
}

// A path that is there but is no plain file: a folder, or a pipe or device that the engine would
// wait on or read without end. Named as such, never opened.
std::optional<GagalBuka> bukanFileBiasa(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return std::nullopt;
    const QString apa = info.isDir() ? QStringLiteral("sebuah folder") : QStringLiteral("pipa (FIFO) atau perangkat");
    return GagalBuka{SebabGagal::Lain,
                     QStringLiteral("Bukan file database, melainkan %1: %2").arg(apa, QDir::toNativeSeparators(path))};
}

const QString sisipanSalinan = QStringLiteral("-sebelum-dibuka-");
const QString akhiranJurnal = QStringLiteral("-journal");
const QString akhiranKunci = QStringLiteral(".kunci");

// Held beside the copies while an opening runs: a lock whose program is gone marks copies that an
// opening cut off left behind.
std::unique_ptr<QLockFile> kunciSalinan(const QString& salinan)
{
    auto kunci = std::make_unique<QLockFile>(salinan + akhiranKunci);
    kunci->setStaleLockTime(berkas_database::kunciBasiMenit * 60 * 1000);
    return kunci;
}

// Both files hold the same bytes (read a piece at a time).
bool isiSama(const QString& a, const QString& b)
{
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    constexpr qint64 sepotong = 1 << 20;
    while (!fa.atEnd())
        if (fa.read(sepotong) != fb.read(sepotong))
            return false;
    return true;
}

void hapusSalinan(const QString& salinan)
{
    QFile::remove(salinan + akhiranJurnal);
    QFile::remove(salinan);
}

// The file and the journal lying beside it, copied as they were before the engine replays the
// journal at the first read, so that whoever examines a file the replay changed has the pair
// that did it. Beside the file: "<name>-sebelum-dibuka-<yyyyMMdd-HHmmss>.db" and its "-journal",
// with a lock file while the opening runs.
class SalinanSebelumDibuka {
public:
    explicit SalinanSebelumDibuka(const QString& path) : path_(path)
    {
        const QFileInfo info(path);
        ukuran_ = info.size();
        waktu_ = info.lastModified();
        const QString salinan = info.absoluteDir().filePath(
            QStringLiteral("%1%2%3%4")
                .arg(info.completeBaseName(), sisipanSalinan,
                     jam::sekarang().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                     QString::fromLatin1(berkas_database::ekstensi)));
        kunci_ = kunciSalinan(salinan);
        if (kunci_->tryLock(0) && QFile::copy(path, salinan)) {
            if (QFile::copy(path + akhiranJurnal, salinan + akhiranJurnal))
                salinan_ = salinan;
            else
                QFile::remove(salinan);
        }
        if (salinan_.isEmpty()) {
            kunci_->unlock();
            qWarning().noquote() << "Salinan sebelum dibuka tidak dapat dibuat:" << salinan;
        }
    }
    ~SalinanSebelumDibuka()
    {
        if (!simpan_ && !salinan_.isEmpty())
            hapusSalinan(salinan_);
        kunci_->unlock();
    }
    SalinanSebelumDibuka(const SalinanSebelumDibuka&) = delete;
    SalinanSebelumDibuka& operator=(const SalinanSebelumDibuka&) = delete;

    // The replay changed the file. A file's own journal of a save cut off before it wrote a page
    // puts back the pages it already holds: the time moves, the contents do not.
    bool berubah() const
    {
        const QFileInfo kini(path_);
        if (kini.size() != ukuran_)
            return true;
        if (kini.lastModified() == waktu_)
            return false;
        return salinan_.isEmpty() || !isiSama(path_, salinan_);
    }
    // Keeps the copies and says where; without them the text says the file was changed all the same.
    QString simpan()
    {
        simpan_ = true;
        return salinan_.isEmpty()
                   ? QStringLiteral("File ini diubah saat dibuka: jurnal yang tertinggal di sampingnya diterapkan. "
                                    "Salinan sebelum dibuka tidak dapat dibuat.")
                   : QStringLiteral("File ini diubah saat dibuka: jurnal yang tertinggal di sampingnya diterapkan. "
                                    "Salinan file dan jurnalnya sebelum dibuka: %1")
                         .arg(QDir::toNativeSeparators(salinan_));
    }
    // The file came out damaged: the copies are kept and the failure's text says so.
    void catatDi(GagalBuka& gagal)
    {
        gagal.teks += QLatin1Char('\n') + simpan();
        gagal.diubahSaatDibuka = true;
    }

private:
    QString path_;
    qint64 ukuran_ = 0;
    QDateTime waktu_;
    QString salinan_;
    std::unique_ptr<QLockFile> kunci_;
    bool simpan_ = false;
};

GagalBuka gagalKarena(SebabGagal sebab, const QString& path)
{
    QString teks = sql::teksSebab(sebab);
    if (!teks.isEmpty())
        teks[0] = teks[0].toUpper();
    if (sebab == SebabGagal::Lain)
        teks = QStringLiteral("Database tidak dapat dibuka");
    return {sebab, QStringLiteral("%1: %2").arg(teks, QDir::toNativeSeparators(path))};
}

// Why the file cannot be worked on, reading only unless its schema is behind this program's.
std::optional<GagalBuka> periksaDanTerapkan(const QSqlDatabase& db, const QString& path, bool adaJurnal,
                                            bool diterapkan, QStringList& catatan)
{
    try {
        if (!skema::milikProgram(db, rahasia::sandiDatabase()))
            return gagalKarena(SebabGagal::BukanMilik, path);
        // A journal a writer still holds was not replayed: the quick look is enough then.
        if (adaJurnal && !lulusPeriksa(db, diterapkan))
            return gagalKarena(SebabGagal::Rusak, path);
        if (!dapatDitulis(path))
            return gagalKarena(SebabGagal::HanyaBaca, path);
        if (diskPenuh(path))
            return gagalKarena(SebabGagal::DiskPenuh, path);
        if (!skema::terkini(db))
            catatan << skema::terapkan(db);
    } catch (const FileDipakai&) {
        return gagalKarena(SebabGagal::Sibuk, path);
    } catch (const GalatDatabase& g) {
        return gagalKarena(g.sebab(), path);
    } catch (const Galat& g) {
        return GagalBuka{SebabGagal::Lain, g.pesan()};
    }
    return std::nullopt;
}

}  // namespace

QSqlDatabase sambung(const QString& path, const QString& nama, int tungguMs)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), namaAtauBawaan(nama));
    db.setDatabaseName(path);
    // A second writer waits for the first instead of failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(tungguMs));
    return db;
}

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

std::optional<GagalBuka> bukaFileRinci(const QString& path, const QString& namaKoneksi, QStringList* catatan,
                                       int tungguMs, QString* diubah)
{
    if (auto bukan = bukanFileBiasa(path))
        return bukan;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return gagalKarena(SebabGagal::TidakAda, path);
    const bool adaJurnal = adaJurnalTertinggal(path);
    // A journal that the engine will replay (no writer holds it) is copied with the file first.
    std::optional<SalinanSebelumDibuka> salinan;
    if (adaJurnal && !sedangDitulis(path))
        salinan.emplace(path);
    std::optional<GagalBuka> gagal;
    {
        QSqlDatabase db = sambung(path, namaKoneksi, tungguMs);
        QStringList dariSkema;
        if (!db.open())
            gagal = gagalKarena(sql::sebabMesin(db.lastError().nativeErrorCode().toInt()), path);
        else
            gagal = periksaDanTerapkan(db, path, adaJurnal, salinan.has_value(), dariSkema);
        if (!gagal && tungguMs != tungguBawaan) {
            // A short wait was for the opening only; the work waits as every connection does.
            db.close();
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(tungguBawaan));
            if (!db.open())
                gagal = gagalKarena(sql::sebabMesin(db.lastError().nativeErrorCode().toInt()), path);
        }
        if (catatan)
            *catatan << dariSkema;
    }
    if (gagal && salinan && gagal->sebab == SebabGagal::Rusak && salinan->berubah())
        salinan->catatDi(*gagal);
    // A sound file the replay changed opens, and the pair that changed it stays for whoever
    // wants to know what the replay did.
    if (!gagal && salinan && salinan->berubah()) {
        const QString teks = salinan->simpan();
        qWarning().noquote() << teks;
        if (diubah)
            *diubah = teks;
    }
    if (gagal) {
        qWarning().noquote() << "Database tidak dibuka:" << gagal->teks;
        tutup(namaKoneksi);
    }
    return gagal;
}

std::optional<QString> bukaFile(const QString& path, const QString& namaKoneksi, QStringList* catatan)
{
    if (const auto gagal = bukaFileRinci(path, namaKoneksi, catatan))
        return gagal->teks;
    return std::nullopt;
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

PilihanDatabase buka(const QString& folderProgram, int tungguMs)
{
    QSqlDatabase ada = QSqlDatabase::database(QString::fromLatin1(QSqlDatabase::defaultConnection), false);
    if (ada.isValid() && ada.isOpen())
        return {ada.databaseName(), berkas_database::fileSama(ada.databaseName(), pathContoh(folderProgram))};

    const std::optional<QString> path = lokasi::baca(folderProgram);
    // A path that names nothing gives the sample; one that names a folder, a pipe or a device is
    // refused below, naming it.
    if (!path || !QFileInfo::exists(*path))
        return bukaContoh(folderProgram);
    PilihanDatabase hasil;
    hasil.gagal = bukaFileRinci(*path, {}, &hasil.catatan, tungguMs, &hasil.diubahSaatDibuka);
    if (!hasil.gagal)
        hasil.path = *path;
    return hasil;
}

QStringList rapikanSalinanTerputus(const QString& folder)
{
    const QDir dir(folder);
    // Per company file, the copies whose opening was cut off, oldest first (the time is in the name).
    QMap<QString, QStringList> terputus;
    const QString pola = QStringLiteral("*%1*%2%3").arg(sisipanSalinan, QString::fromLatin1(berkas_database::ekstensi),
                                                        akhiranKunci);
    for (const QString& namaKunci : dir.entryList({pola}, QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString salinan = dir.filePath(namaKunci.chopped(akhiranKunci.size()));
        const auto kunci = kunciSalinan(salinan);
        // An opening still running holds its lock: its copies stay.
        if (!kunci->tryLock(0))
            continue;
        kunci->unlock();
        if (QFileInfo::exists(salinan))
            terputus[namaKunci.section(sisipanSalinan, 0, 0)] << salinan;
    }
    QStringList disimpan;
    for (const QStringList& salinan : std::as_const(terputus)) {
        // The oldest whole pair holds the file as it was before any replay; the later ones hold
        // only what a cut-off opening had already made of it.
        bool adaYangDisimpan = false;
        for (const QString& s : salinan) {
            if (!adaYangDisimpan && QFileInfo::exists(s + akhiranJurnal)) {
                adaYangDisimpan = true;
                disimpan << s;
            } else {
                hapusSalinan(s);
            }
            QFile::remove(s + akhiranKunci);
        }
    }
    return disimpan;
}

QString pesanSalinanTerputus(const QStringList& disimpan)
{
    QStringList path;
    for (const QString& s : disimpan)
        path << QDir::toNativeSeparators(s);
    return QStringLiteral("Pembukaan database sebelumnya terhenti sebelum selesai. Salinan file dan jurnalnya dari "
                          "sebelum dibuka disimpan di:\n%1\nSalinan lain yang ditinggalkan pembukaan itu sudah "
                          "dihapus.")
        .arg(path.join(QLatin1Char('\n')));
}

QString pathContoh(const QString& folderProgram)
{
    return QDir(folderProgram).filePath(QString::fromLatin1(namaContoh));
}

PilihanDatabase bukaContoh(const QString& folderProgram)
{
    // One that exists but cannot be used counts as missing.
    PilihanDatabase hasil;
    hasil.pakaiContoh = true;
    if (!bukaFile(pathContoh(folderProgram), {}, &hasil.catatan))
        hasil.path = pathContoh(folderProgram);
    else
        hasil.catatan.clear();
    return hasil;
}

bool diContoh(const QString& folderProgram)
{
    const QSqlDatabase db = koneksi();
    return db.isOpen() && berkas_database::fileSama(db.databaseName(), pathContoh(folderProgram));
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
