#include "core/berkas_database.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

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

#include "core/database.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::berkas_database {
namespace {

// Pages copied per backup step: small enough for the progress to move, large enough to be quick.
constexpr int halamanPerLangkah = 1024;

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
            database::tutup(nama_);
            throw GalatDatabase(QStringLiteral("Database tidak dapat dibuka: %1").arg(path));
        }
    }
    ~Sambungan() { database::tutup(nama_); }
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
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || ::fsync(f.handle()) != 0)
        throw GalatDatabase(QStringLiteral("File %1 tidak dapat ditulis ke disk.").arg(path));
}

// SQLite's quick check of a file; `berdetak` is called now and then while it runs. It reads every
// page once: the b-trees, their records, free pages and the NOT NULL and CHECK rules, which is
// what a copy can get wrong. It does not match each index against its table: a copy takes the
// source's pages as they are, so that would check the source, not the copy, and costs ten times
// as much on a large file.
std::optional<QString> periksa(const QString& path, const std::function<void()>& berdetak)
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
        const bool jalan = q.exec(QStringLiteral("PRAGMA quick_check"));
        if (berdetak)
            sqlite3_progress_handler(s.handle(), 0, nullptr, nullptr);
        if (!jalan) {
            qWarning().noquote() << "Pemeriksaan file gagal:" << q.lastError().text();
            return QStringLiteral("file tidak dapat diperiksa");
        }
        if (!q.next())
            return QStringLiteral("tidak ada jawaban");
        const QString jawaban = q.value(0).toString();
        if (jawaban != QLatin1String("ok")) {
            qWarning().noquote() << "Pemeriksaan file:" << jawaban;
            return QStringLiteral("isi file rusak");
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
        if (!kunci_->tryLock(0))
            throw GalatDatabase(QStringLiteral("File %1 tidak dapat ditulis.").arg(tujuan));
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
            throw GalatDatabase(QStringLiteral("File %1 tidak dapat ditulis: %2")
                                    .arg(tujuan, QString::fromLocal8Bit(ec.message().c_str())));
        path_.clear();
    }

private:
    QString path_;
    std::unique_ptr<QLockFile> kunci_;
    QElapsedTimer disegarkan_;
};

// The engine's text of a failed copy goes to the log; the user reads `pesan`.
[[noreturn]] void gagalSalin(const QString& pesan, const char* keterangan)
{
    qWarning().noquote() << pesan << QString::fromUtf8(keterangan);
    throw GalatDatabase(pesan);
}

// The online backup of one file into another, under one read transaction on the source.
void salinKe(const QString& sumber, const QString& tujuan, const Kemajuan& kemajuan)
{
    if (!QFileInfo(sumber).isFile())
        throw GalatDatabase(QStringLiteral("File database tidak ada: %1").arg(sumber));
    // A copy is asked for by hand and may wait longer than a save for busy writers to let go.
    // Opened for writing too, so that a journal left by a crashed writer is rolled back first.
    Sambungan asal(sumber, false, 60000);
    // The read transaction keeps every page of the copy from one state of the file: writers of
    // other connections wait for it instead of making the backup start over.
    sql::jalankan(asal.db(), QStringLiteral("BEGIN"));
    const qint64 ukuranHalaman = sql::satuNilai(asal.db(), QStringLiteral("PRAGMA page_size"))->toLongLong();
    sql::satuNilai(asal.db(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));

    Sambungan hasil(tujuan, false);
    // The scratch file needs no journal and no flush per step: it is flushed once below, after
    // the source is free again, and it is thrown away if anything fails.
    sql::jalankan(hasil.db(), QStringLiteral("PRAGMA journal_mode = OFF"));
    sql::jalankan(hasil.db(), QStringLiteral("PRAGMA synchronous = OFF"));
    sqlite3* dst = hasil.handle();
    sqlite3_backup* backup = sqlite3_backup_init(dst, "main", asal.handle(), "main");
    if (!backup)
        gagalSalin(QStringLiteral("Penyalinan tidak dapat dimulai."), sqlite3_errmsg(dst));
    int rc = SQLITE_OK;
    int sibuk = 0;
    do {
        rc = sqlite3_backup_step(backup, halamanPerLangkah);
        if (kemajuan) {
            const qint64 semua = sqlite3_backup_pagecount(backup);
            kemajuan((semua - sqlite3_backup_remaining(backup)) * ukuranHalaman, semua * ukuranHalaman);
        }
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (++sibuk > 200)
                break;
            QThread::msleep(50);
        }
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    const int akhir = sqlite3_backup_finish(backup);
    QSqlQuery(asal.db()).exec(QStringLiteral("COMMIT"));
    if (rc != SQLITE_DONE)
        gagalSalin(QStringLiteral("Penyalinan gagal."), sqlite3_errstr(rc));
    if (akhir != SQLITE_OK)
        gagalSalin(QStringLiteral("Penyalinan gagal."), sqlite3_errmsg(dst));
}

// The five pairs of the template fill, in the order they are filled. Names come from this list
// only.
struct PasanganTemplate {
    const char* tabel;
    const char* tabelTemplate;
    const char* kolom;  // copied
    const char* nol;    // set to 0 (null when none)
    const char* urut;
    // The rows name accounts of the chart: a new chart empties them even without rows of its own.
    bool menamaiPerkiraan = false;
};

constexpr PasanganTemplate pasanganTemplate[] = {
    {"coa", "coa_template", "perkiraan, deskripsi, tingkat, grup, grup2, grup3, saldo, kode, kode2, tahun, Link, sak",
     "debet, kredit, saldo1, saldo2, saldo3, debet1, kredit1, debet2, kredit2, debet3, kredit3, "
     "b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12",
     "perkiraan"},
    {"penghubung", "penghubung_template", "kode, perkiraan, deskripsi", nullptr, "kode", true},
    {"penghubung1", "penghubung1_template", "kode, nomor, deskripsi", nullptr, "kode", true},
    {"TBL_DEPT", "TBL_DEPT_template", "CODE_DEPT, CODE_GROUP, NAMA_DEPT, JUMLAH_BARANG", nullptr, "CODE_DEPT"},
    {"TBL_GROUP", "TBL_GROUP_template", "KD_GROUP, NM_GROUP, JUMLAH_DEPT, JUMLAH_BARANG", nullptr, "KD_GROUP"},
};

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
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

std::optional<QString> periksaUtuh(const QString& path) { return periksa(path, {}); }

void salin(const QString& sumber, const QString& tujuan, const Kemajuan& kemajuan)
{
    if (fileSama(sumber, tujuan))
        throw GalatDatabase(QStringLiteral("File tujuan sama dengan database asal."));
    FileSementara sementara(tujuan);
    salinKe(sumber, sementara.path(), sementara.kemajuan(kemajuan));
    sementara.selesaikan(tujuan, kemajuan);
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

void isiTemplate(const QSqlDatabase& db, const QString& kodecoa)
{
    dalamTransaksi(db, [&] {
        std::vector<const PasanganTemplate*> diisi;
        for (const PasanganTemplate& p : pasanganTemplate) {
            const auto ada = sql::satuNilai(
                db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kodecoa = ?").arg(QLatin1String(p.tabelTemplate)),
                {kodecoa});
            if (ada && ada->toInt() > 0)
                diisi.push_back(&p);
        }
        // Emptied last to first: the file refuses to delete an account a link account still names.
        const bool baganBaru = !diisi.empty() && diisi.front() == &pasanganTemplate[0];
        for (auto it = std::rbegin(pasanganTemplate); it != std::rend(pasanganTemplate); ++it)
            if (std::find(diisi.begin(), diisi.end(), &*it) != diisi.end() || (baganBaru && it->menamaiPerkiraan))
                sql::jalankan(db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(it->tabel)));
        for (const PasanganTemplate* pasangan : diisi) {
            const PasanganTemplate& p = *pasangan;
            const QString tabel = QString::fromLatin1(p.tabel);
            const QString tabelTemplate = QString::fromLatin1(p.tabelTemplate);
            const QString kolom = QString::fromLatin1(p.kolom);
            QString kolomTujuan = kolom;
            QString nilai = kolom;
            if (p.nol) {
                const QStringList nol = QString::fromLatin1(p.nol).split(QStringLiteral(", "));
                kolomTujuan += QStringLiteral(", ") + nol.join(QStringLiteral(", "));
                nilai += QStringLiteral(", ") + QStringList(nol.size(), QStringLiteral("0")).join(QStringLiteral(", "));
            }
            sql::jalankan(db,
                          QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE kodecoa = ? ORDER BY %5")
                              .arg(tabel, kolomTujuan, nilai, tabelTemplate, QString::fromLatin1(p.urut)),
                          {kodecoa});
        }
    });
}

void buatDariTemplate(const QString& pathTemplate, const QString& tujuan, const QString& kodecoa,
                      const Kemajuan& kemajuan)
{
    if (!QFileInfo(pathTemplate).isFile())
        throw GalatDatabase(QStringLiteral("Database template tidak ditemukan: %1").arg(pathTemplate));
    if (fileSama(pathTemplate, tujuan))
        throw GalatDatabase(QStringLiteral("File tujuan sama dengan database template."));
    FileSementara sementara(tujuan);
    salinKe(pathTemplate, sementara.path(), sementara.kemajuan(kemajuan));
    // The fill runs only on the fresh copy, on a connection of its own.
    const QString nama = namaKoneksiBaru();
    if (const auto alasan = database::bukaFile(sementara.path(), nama))
        throw GalatDatabase(*alasan);
    try {
        isiTemplate(QSqlDatabase::database(nama, false), kodecoa);
    } catch (...) {
        database::tutup(nama);
        throw;
    }
    database::tutup(nama);
    sementara.selesaikan(tujuan, kemajuan);
}

QList<JenisUsaha> daftarJenisUsaha(const QSqlDatabase& db)
{
    QList<JenisUsaha> hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT kode, file, jenis, id, keterangan FROM jenisusaha ORDER BY kode"));
    while (q.next())
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toString()});
    return hasil;
}

std::optional<JenisUsaha> jenisUsaha(const QSqlDatabase& db, const QString& kode)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT kode, file, jenis, id, keterangan FROM jenisusaha WHERE kode = ? ORDER BY rowid LIMIT 1"),
        {kode});
    if (!q.next())
        return std::nullopt;
    return JenisUsaha{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toString()};
}

}  // namespace selvantar::berkas_database
