#include "core/berkas_database.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

#include "core/galat.h"
#include "core/bergiliran.h"
#include "core/database.h"
#include "core/sql.h"

namespace selvantar::berkas_database {
namespace {

// Bytes copied or compared per step: small enough for the progress to move, large enough to be
// quick.
constexpr qint64 bytePerLangkah = 1 << 20;

// How long one round of the snapshot may keep other users from saving, before it lets them in
// and goes on; after `putaranTerbatas` rounds cut short by a save in between, the next round
// runs to its end.
constexpr qint64 tahanBacaMs = 800;
constexpr int putaranTerbatas = 3;

// Why a file could not be written, as the user can act on it.
QString sebabTulis(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("disk tujuan sudah penuh");
    case EACCES:
    case EPERM:
        return QStringLiteral("tidak ada izin menulis di folder tujuan");
    case EROFS:
        return QStringLiteral("disk tujuan hanya dapat dibaca (read-only)");
    default:
        return QStringLiteral("kesalahan sistem: %1").arg(QString::fromLocal8Bit(std::strerror(err)));
    }
}

SebabGagal sebabGagalTulis(int err)
{
    if (err == ENOSPC || err == EDQUOT)
        return SebabGagal::DiskPenuh;
    if (err == EACCES || err == EPERM || err == EROFS)
        return SebabGagal::HanyaBaca;
    return SebabGagal::Lain;
}

// A copy that could not be written names why and the folder it was written to.
[[noreturn]] void gagalTulis(int err, const QString& path)
{
    const QString pesan = QStringLiteral("Penyalinan gagal: %1 (folder %2).")
                              .arg(sebabTulis(err), QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    qWarning().noquote() << pesan << QString::fromLocal8Bit(std::strerror(err));
    throw GalatDatabase(pesan, sebabGagalTulis(err));
}

QString namaKoneksiBaru()
{
    static std::atomic<int> n{0};
    return QStringLiteral("berkas_database_%1").arg(++n);
}

// A connection of its own to one file, removed again when it goes out of scope.
class Sambungan {
public:
    // `tungguMs`: how long a busy file is waited for.
    Sambungan(const QString& path, bool bacaSaja, int tungguMs = 10000) : nama_(namaKoneksiBaru())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama_);
        db.setDatabaseName(path);
        QString opsi = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(tungguMs);
        if (bacaSaja)
            opsi += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(opsi);
        if (!db.open()) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(nama_);
            throw GalatDatabase(QStringLiteral("Database tidak dapat dibuka: %1").arg(path));
        }
    }
    ~Sambungan()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(nama_, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(nama_);
    }
    Sambungan(const Sambungan&) = delete;
    Sambungan& operator=(const Sambungan&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(nama_, false); }

    // The engine's own handle: the Qt driver and this file use the same SQLite library.
    sqlite3* handle() const
    {
        sqlite3* h = sql::mesin(db());
        if (!h)
            throw GalatDatabase(QStringLiteral("Driver database tidak mendukung penyalinan."));
        return h;
    }

private:
    QString nama_;
};

std::filesystem::path pathAsli(const QString& path) { return std::filesystem::path(QFile::encodeName(path).toStdString()); }

// Scratch files are hidden, named after the target and end in this; a lock file beside each
// (the same name plus `akhiranKunci`) says that a copy is still writing it.
const QString akhiranSementara = QStringLiteral(".sementara");
const QString akhiranKunci = QStringLiteral(".kunci");

// ".<target name>.<random>.sementara", the target being a database file, or one with a word after
// its extension while it is not in place yet (a restore's ".db.memulihkan"): the pattern of this
// program's scratch files and nothing else.
bool namaSementara(const QString& nama)
{
    static const QRegularExpression pola(
        QStringLiteral("^\\..+%1(\\.[a-z]+)?\\.[0-9a-z]+\\.sementara$").arg(QRegularExpression::escape(QLatin1String(ekstensi))),
        QRegularExpression::CaseInsensitiveOption);
    return pola.match(nama).hasMatch();
}

// Held while a copy writes its scratch file. One from this machine whose program is gone is
// stale at once; one from another machine when it was not touched for `kunciBasiMenit` minutes.
std::unique_ptr<QLockFile> kunciSementara(const QString& path)
{
    auto kunci = std::make_unique<QLockFile>(path + akhiranKunci);
    kunci->setStaleLockTime(kunciBasiMenit * 60 * 1000);
    return kunci;
}

// How often a running copy touches its lock file: well inside `kunciBasiMenit`.
constexpr qint64 segarSetiapMs = 60 * 1000;

void hapusSementara(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Puts the file's contents on the disk before it takes the target's name.
void tulisKeDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int err = errno;
        if (fd >= 0)
            ::close(fd);
        gagalTulis(err, path);
    }
    ::close(fd);
}

// SQLite's check of a file; `berdetak` is called now and then while it runs. The quick one reads
// every page once: the b-trees, their records, free pages and the NOT NULL and CHECK rules, which
// is what a copy can get wrong. It does not match each index against its table: a copy takes the
// source's pages as they are, so that would check the source, not the copy, and costs ten times
// as much on a large file. The full one does (`penuh`), for a file that owes it: one a replayed
// journal may have left with its indexes apart from their tables.
// The engine's first complaint in the user's words where it names an index that does not match its
// table (a look-up through it answers wrongly; only the full check sees it), else as the engine
// words it, for whoever examines the file.
QString namaKerusakan(const QString& jawaban)
{
    static const QRegularExpression indeks(QStringLiteral("(?:from|in) index (\\S+)"));
    if (const QRegularExpressionMatch m = indeks.match(jawaban); m.hasMatch())
        return QStringLiteral("indeks %1 tidak cocok dengan tabelnya").arg(m.captured(1));
    return QStringLiteral("halaman file rusak: %1").arg(jawaban.section(QLatin1Char('\n'), 0, 0));
}

std::optional<QString> periksa(const QString& path, const std::function<void()>& berdetak, bool penuh = false)
{
    try {
        Sambungan s(path, true);
        struct Detak {
            static int panggil(void* f)
            {
                (*static_cast<const std::function<void()>*>(f))();
                return 0;
            }
        };
        if (berdetak)
            sqlite3_progress_handler(s.handle(), 100000, &Detak::panggil,
                                     const_cast<std::function<void()>*>(&berdetak));
        QSqlQuery q(s.db());
        const bool jalan = q.exec(penuh ? QStringLiteral("PRAGMA integrity_check(1)") : QStringLiteral("PRAGMA quick_check"));
        if (berdetak)
            sqlite3_progress_handler(s.handle(), 0, nullptr, nullptr);
        if (!jalan) {
            qWarning().noquote() << "Pemeriksaan file gagal:" << q.lastError().text();
            return QStringLiteral("file tidak dapat diperiksa");
        }
        if (!sql::lanjut(q))
            return QStringLiteral("tidak ada jawaban");
        const QString jawaban = q.value(0).toString();
        if (jawaban != QLatin1String("ok")) {
            qWarning().noquote() << "Pemeriksaan file:" << jawaban;
            return QStringLiteral("isi file rusak (%1)").arg(namaKerusakan(jawaban));
        }
        return std::nullopt;
    } catch (const Galat& g) {
        return g.pesan();
    }
}

// A scratch file beside the target, removed unless it was moved onto the target.
class FileSementara {
public:
    explicit FileSementara(const QString& tujuan)
    {
        const QFileInfo info(tujuan);
        bersihkanSementara(info.absolutePath());
        path_ = info.absoluteDir().filePath(
            QStringLiteral(".%1.%2%3")
                .arg(info.fileName(), QString::number(QRandomGenerator::global()->generate64(), 36), akhiranSementara));
        kunci_ = kunciSementara(path_);
        if (!kunci_->tryLock(0)) {
            if (kunci_->error() == QLockFile::PermissionError)
                gagalTulis(EACCES, tujuan);
            throw GalatDatabase(QStringLiteral("File %1 tidak dapat ditulis.").arg(tujuan));
        }
        disegarkan_.start();
    }
    ~FileSementara()
    {
        if (!path_.isEmpty())
            hapusSementara(path_);
        kunci_->unlock();
    }
    FileSementara(const FileSementara&) = delete;
    FileSementara& operator=(const FileSementara&) = delete;

    const QString& path() const { return path_; }

    // Tells copies of other machines that look into this folder that this one still runs: its
    // lock file's time moves on now and then.
    void segarkan()
    {
        if (disegarkan_.elapsed() < segarSetiapMs)
            return;
        disegarkan_.restart();
        std::error_code ec;
        std::filesystem::last_write_time(pathAsli(path_ + akhiranKunci),
                                         std::filesystem::file_time_type::clock::now(), ec);
    }

    // The caller's progress, with the lock kept fresh at each step.
    Kemajuan kemajuan(const Kemajuan& lapor)
    {
        return [this, lapor](qint64 selesai, qint64 total) {
            segarkan();
            if (lapor)
                lapor(selesai, total);
        };
    }

    // The copy is written: it is put on the disk and checked, keeping the lock fresh meanwhile,
    // then moved onto the target.
    void selesaikan(const QString& tujuan, const Kemajuan& lapor)
    {
        if (lapor)
            lapor(0, memeriksa);
        tulisKeDisk(path_);
        if (const auto keluhan = periksa(path_, [this] { segarkan(); }))
            throw GalatDatabase(QStringLiteral("Hasil copy tidak utuh: %1").arg(*keluhan));
        pasang(tujuan);
    }

    // Moves the finished file onto the target in one step: readers of the target see the old
    // file or the new one, never a half-written one.
    void pasang(const QString& tujuan)
    {
        std::error_code ec;
        std::filesystem::rename(pathAsli(path_), pathAsli(tujuan), ec);
        if (ec)
            gagalTulis(ec.value(), tujuan);
        path_.clear();
    }

private:
    QString path_;
    std::unique_ptr<QLockFile> kunci_;
    QElapsedTimer disegarkan_;
};

// The engine's own handle on the main file of a connection. The copy reads through it, on the
// engine's file descriptor: opening and closing another descriptor of the file would drop every
// lock the engine holds on it in this process.
sqlite3_file* fileMesin(sqlite3* h)
{
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
        throw GalatDatabase(QStringLiteral("Driver database tidak mendukung penyalinan."));
    return f;
}

qint64 ukuranFile(sqlite3_file* f)
{
    sqlite3_int64 ukuran = 0;
    if (f->pMethods->xFileSize(f, &ukuran) != SQLITE_OK)
        throw GalatDatabase(QStringLiteral("Penyalinan gagal: file database tidak dapat dibaca."));
    return ukuran;
}

// Bytes of the source; past its end (a file that shrank meanwhile) they read as zeros.
void bacaAsal(sqlite3_file* f, QByteArray& buf, qint64 n, qint64 dari)
{
    buf.resize(n);
    const int rc = f->pMethods->xRead(f, buf.data(), int(n), dari);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        throw GalatDatabase(QStringLiteral("Penyalinan gagal: file database tidak dapat dibaca."));
}

// The permission bits of a file; the owner's alone when they cannot be read.
mode_t modeBerkas(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return S_IRUSR | S_IWUSR;
    return st.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
}

// The process's umask, read from the kernel's status of this process: setting it to read it back
// would open every file another thread creates meanwhile. Where that cannot be read, the most
// private answer.
mode_t umaskProses()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QByteArray& baris : status.readAll().split('\n'))
            if (baris.startsWith("Umask:")) {
                bool ok = false;
                const uint nilai = baris.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(nilai) & (S_IRWXU | S_IRWXG | S_IRWXO);
            }
    return S_IRWXG | S_IRWXO;
}

// The scratch file the copy writes, with plain writes: nothing else has it open meanwhile. It
// holds what its source holds (password hashes, the online key), so it is given the mode the
// copy asks for (`modeSalinan`), whatever an older file of that name had. Until then it is the
// owner's alone.
class FileSalinan {
public:
    // `kosongkan` false: a copy made before, brought up to date in place (`samakan`).
    FileSalinan(const QString& path, mode_t mode, bool kosongkan = true) : path_(path)
    {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | (kosongkan ? O_TRUNC : 0),
                     S_IRUSR | S_IWUSR);
        if (fd_ < 0)
            gagalTulis(errno, path_);
        if (::fchmod(fd_, mode) != 0) {
            const int err = errno;
            ::close(fd_);
            gagalTulis(err, path_);
        }
    }
    ~FileSalinan() { ::close(fd_); }
    FileSalinan(const FileSalinan&) = delete;
    FileSalinan& operator=(const FileSalinan&) = delete;

    void tulis(const QByteArray& buf, qint64 dari)
    {
        for (qint64 ditulis = 0; ditulis < buf.size();) {
            const ssize_t n = ::pwrite(fd_, buf.constData() + ditulis, size_t(buf.size() - ditulis), dari + ditulis);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                gagalTulis(n < 0 ? errno : ENOSPC, path_);
            ditulis += n;
        }
    }

    // Writes the bytes where the copy holds others; true when it already held them.
    bool samakan(const QByteArray& buf, qint64 dari)
    {
        lama_.resize(buf.size());
        qint64 dibaca = 0;
        while (dibaca < buf.size()) {
            const ssize_t n = ::pread(fd_, lama_.data() + dibaca, size_t(buf.size() - dibaca), dari + dibaca);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            dibaca += n;
        }
        if (dibaca == buf.size() && std::memcmp(lama_.constData(), buf.constData(), size_t(buf.size())) == 0)
            return true;
        tulis(buf, dari);
        return false;
    }

    void potong(qint64 ukuran)
    {
        if (::ftruncate(fd_, ukuran) != 0)
            gagalTulis(errno, path_);
    }

private:
    QString path_;
    int fd_ = -1;
    QByteArray lama_;
};

// The bytes of the source as they are now, copied without holding the file: writers go on, so the
// copy may hold pages of several states, which the snapshot below puts right.
void salinLepas(sqlite3_file* f, FileSalinan& hasil, const Kemajuan& kemajuan)
{
    const qint64 ukuran = ukuranFile(f);
    QByteArray buf;
    for (qint64 dari = 0; dari < ukuran; dari += bytePerLangkah) {
        bacaAsal(f, buf, std::min(bytePerLangkah, ukuran - dari), dari);
        hasil.tulis(buf, dari);
        if (kemajuan)
            kemajuan(dari + buf.size(), ukuran);
    }
}

// The copy made one state of the source: under a read transaction, which keeps every writer from
// changing the file, each step of the source is compared with the copy and written where they
// differ, and the copy is cut to the source's size. A round holds the file at most `tahanBacaMs`
// and then lets waiting saves in; the next round goes on where it stopped when nobody wrote
// meanwhile, and starts over when someone did. Once `putaranTerbatas` rounds were started over,
// a round runs to its end: by then the copy differs from the file in few pages, and the file is
// in the cache, so it is short.
void samakanDenganAsal(const QSqlDatabase& asal, sqlite3_file* f, FileSalinan& hasil)
{
    qint64 versi = -1;
    qint64 dari = 0;
    int diulang = 0;
    QByteArray buf;
    for (;;) {
        // The read lock is taken by reading the header's version, which needs none of the schema,
        // so a file damaged past its header is copied too. Taking it also rolls back a journal a
        // crashed writer left.
        sql::jalankan(asal, QStringLiteral("BEGIN"));
        const qint64 v = sql::satuNilai(asal, QStringLiteral("PRAGMA data_version"))->toLongLong();
        if (v != versi) {
            if (versi != -1)
                ++diulang;
            versi = v;
            dari = 0;
        }
        const bool terbatas = diulang < putaranTerbatas;
        const qint64 ukuran = ukuranFile(f);
        QElapsedTimer jam;
        jam.start();
        while (dari < ukuran && !(terbatas && jam.elapsed() >= tahanBacaMs)) {
            bacaAsal(f, buf, std::min(bytePerLangkah, ukuran - dari), dari);
            hasil.samakan(buf, dari);
            dari += buf.size();
        }
        if (dari >= ukuran) {
            hasil.potong(ukuran);
            sql::jalankan(asal, QStringLiteral("COMMIT"));
            return;
        }
        sql::jalankan(asal, QStringLiteral("COMMIT"));
        QThread::msleep(jedaSerahMs);
    }
}

// A copy of one file into another: first the bytes as they come, with no hold on the file, then
// the snapshot that makes them one state of it, in short holds. The copy gets `mode`.
void salinKe(const QString& sumber, const QString& tujuan, mode_t mode, const Kemajuan& kemajuan)
{
    if (!QFileInfo(sumber).isFile())
        throw GalatDatabase(QStringLiteral("File database tidak ada: %1").arg(sumber));
    // A copy is asked for by hand and may wait longer than a save for busy writers to let go.
    // Opened for writing too, so that a journal left by a crashed writer is rolled back first.
    Sambungan asal(sumber, false, 60000);
    sqlite3_file* f = fileMesin(asal.handle());
    FileSalinan hasil(tujuan, mode);
    salinLepas(f, hasil, kemajuan);
    samakanDenganAsal(asal.db(), f, hasil);
}

// Where the file's header keeps its change counter, which every commit moves on.
constexpr qint64 posisiPenghitung = 24;

// The change counter a copy holds.
QByteArray penghitungSalinan(const QString& path)
{
    QFile salinan(path);
    if (salinan.open(QIODevice::ReadOnly) && salinan.seek(posisiPenghitung))
        return salinan.read(4);
    return {};
}

// A file a start found changed by a replayed journal, and not yet through the full check since,
// is not known to be whole: a copy of it could carry damage only that check sees over a good
// backup. The backup is refused, and the one already under that name stays.
void tolakBilaBelumDiperiksa(const QString& sumber, const QString& tujuan)
{
    if (!database::perluPeriksa(sumber))
        return;
    QString teks = QStringLiteral("File database %1 belum lulus pemeriksaan keutuhan: saat dibuka, jurnal yang tertinggal "
                                  "di sampingnya diterapkan, lalu pemeriksaan menemukan file itu rusak atau belum "
                                  "selesai. Salinannya bisa membawa kerusakan itu, jadi BackUp tidak dibuat.")
                       .arg(QDir::toNativeSeparators(sumber));
    if (QFileInfo::exists(tujuan))
        teks += QStringLiteral(" Cadangan %1 yang sudah ada tidak diubah.").arg(QDir::toNativeSeparators(tujuan));
    teks += QStringLiteral("\nTutup program lalu buka lagi: file akan diperiksa. Bila file itu rusak, pulihkan dari cadangan "
                           "yang baik (\"Pakai Cadangan\").");
    qWarning().noquote() << teks;
    throw GalatDatabase(teks, SebabGagal::Rusak);
}

}  // namespace

QString pathDariNama(const QString& folder, const QString& namaDiketik)
{
    QString nama = namaDiketik.trimmed();
    if (nama.isEmpty())
        throw GalatData(QStringLiteral("Nama file harus diisi !"));
    if (nama.contains(QLatin1Char('/')) || nama.contains(QLatin1Char('\\')) || nama.contains(QStringLiteral("..")))
        throw GalatData(QStringLiteral("Nama file tidak boleh berisi \"/\", \"\\\" atau \"..\" !"));
    const QString akhiran = QString::fromLatin1(ekstensi);
    if (!nama.endsWith(akhiran, Qt::CaseInsensitive))
        nama += akhiran;
    return QDir(folder).filePath(nama);
}

bool fileSama(const QString& a, const QString& b)
{
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    if (fa.exists() && fb.exists()) {
        if (fa.canonicalFilePath() == fb.canonicalFilePath())
            return true;
        // Another mount of its folder (another machine's view of a share) or a hard link reaches
        // the same file by a path no link resolves to: the file itself tells.
        struct stat sa {};
        struct stat sb {};
        return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
               sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

std::optional<QString> periksaUtuh(const QString& path, bool penuh, const std::function<void()>& berdetak)
{
    return periksa(path, berdetak, penuh);
}

mode_t modeSalinan(const QString& sumber) { return modeBerkas(sumber) & ~umaskProses(); }

void salin(const QString& sumber, const QString& tujuan, const Kemajuan& kemajuan, const QString& menggantikan)
{
    if (fileSama(sumber, tujuan))
        throw GalatDatabase(QStringLiteral("File tujuan sama dengan database asal."));
    const mode_t mode = menggantikan.isEmpty() ? modeSalinan(sumber) : modeBerkas(menggantikan);
    tolakBilaBelumDiperiksa(sumber, tujuan);
    FileSementara sementara(tujuan);
    salinKe(sumber, sementara.path(), mode, sementara.kemajuan(kemajuan));
    // Marked while it was copied: a start has just replayed a journal into it.
    tolakBilaBelumDiperiksa(sumber, tujuan);
    sementara.selesaikan(tujuan, kemajuan);
}

void denganSalinan(const QString& sumber, const Kemajuan& kemajuan, const std::function<void(const QString&)>& kerja,
                   const QString& folder)
{
    const QFileInfo asal(sumber);
    FileSementara sementara((folder.isEmpty() ? asal.absoluteDir() : QDir(folder)).filePath(asal.fileName()) +
                            QStringLiteral(".periksa"));
    salinKe(sumber, sementara.path(), S_IRUSR | S_IWUSR, sementara.kemajuan(kemajuan));
    kerja(sementara.path());
}

void salinLaluSiapkan(const QString& sumber, const QString& tujuan, const Kemajuan& kemajuan,
                      const std::function<void(const QString&)>& siapkan)
{
    if (fileSama(sumber, tujuan))
        throw GalatDatabase(QStringLiteral("File tujuan sama dengan file asal."));
    FileSementara sementara(tujuan);
    salinKe(sumber, sementara.path(), modeSalinan(sumber), sementara.kemajuan(kemajuan));
    siapkan(sementara.path());
    sementara.selesaikan(tujuan, kemajuan);
}

QByteArray salinApaAdanya(const QString& sumber, const QString& tujuan, const Kemajuan& kemajuan)
{
    FileSementara sementara(tujuan);
    salinKe(sumber, sementara.path(), modeBerkas(sumber), sementara.kemajuan(kemajuan));
    tulisKeDisk(sementara.path());
    const QByteArray penghitung = penghitungSalinan(sementara.path());
    sementara.pasang(tujuan);
    return penghitung;
}

QByteArray perbaruiSalinan(const QString& sumber, const QString& tujuan)
{
    {
        Sambungan asal(sumber, false, 60000);
        FileSalinan hasil(tujuan, modeBerkas(sumber), false);
        samakanDenganAsal(asal.db(), fileMesin(asal.handle()), hasil);
    }
    tulisKeDisk(tujuan);
    return penghitungSalinan(tujuan);
}

void perbaruiSalinan(const QSqlDatabase& db, const QString& tujuan)
{
    sqlite3* h = sql::mesin(db);
    if (!h)
        throw GalatDatabase(QStringLiteral("Driver database tidak mendukung penyalinan."));
    sqlite3_file* f = fileMesin(h);
    {
        FileSalinan hasil(tujuan, modeBerkas(db.databaseName()), false);
        const qint64 ukuran = ukuranFile(f);
        QByteArray buf;
        for (qint64 dari = 0; dari < ukuran; dari += bytePerLangkah) {
            bacaAsal(f, buf, std::min(bytePerLangkah, ukuran - dari), dari);
            hasil.samakan(buf, dari);
        }
        hasil.potong(ukuran);
    }
    tulisKeDisk(tujuan);
}

QByteArray penghitungPerubahan(const QSqlDatabase& db)
{
    sqlite3* h = sql::mesin(db);
    if (!h)
        throw GalatDatabase(QStringLiteral("Driver database tidak mendukung penyalinan."));
    QByteArray penghitung;
    bacaAsal(fileMesin(h), penghitung, 4, posisiPenghitung);
    return penghitung;
}

int bersihkanSementara(const QString& folder)
{
    const QDir dir(folder);
    // The scratch files, and lock files whose scratch file is already gone.
    QSet<QString> sisa;
    for (const QString& nama : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (namaSementara(nama))
            sisa.insert(nama);
        else if (nama.endsWith(akhiranKunci) && namaSementara(nama.chopped(akhiranKunci.size())))
            sisa.insert(nama.chopped(akhiranKunci.size()));
    }
    int dihapus = 0;
    for (const QString& nama : std::as_const(sisa)) {
        const QString path = dir.filePath(nama);
        const auto kunci = kunciSementara(path);
        // A copy that is still writing holds its lock: its file stays.
        if (!kunci->tryLock(0))
            continue;
        if (QFileInfo::exists(path))
            ++dihapus;
        hapusSementara(path);
        kunci->unlock();
    }
    return dihapus;
}

}  // namespace selvantar::berkas_database
