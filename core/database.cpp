#include "core/database.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QScopeGuard>

#include "core/berkas_database.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/lokasi.h"
#include "core/pengganti_lama.h"
#include "core/rahasia.h"
#include "core/skema.h"
#include "core/sql.h"
#include "core/tanda_pemulihan.h"

namespace selvantar::database {
namespace {

QString namaAtauBawaan(const QString& nama)
{
    return nama.isEmpty() ? QString::fromLatin1(QSqlDatabase::defaultConnection) : nama;
}



const QString akhiranJurnal = QStringLiteral("-journal");

// What lies beside the file as its rollback journal.
enum class Jurnal {
    // None, or one that a colleague's save under way holds: alive, and the engine leaves it alone.
    Tidak,
    // One whose header was never written (its first byte is zero): a save cut off before it
    // changed a page of the file, so the file is as it was, or a colleague's save that has not
    // written a page yet. The engine neither replays nor removes it.
    Diabaikan,
    // A hot one, which the engine replays at the first read: this file's own, left by a crash, or
    // one copied there with another file's.
    Diputar,
};

bool kepalaJurnalKosong(const QString& path)
{
    QFile jurnal(path + akhiranJurnal);
    char pertama = 1;
    return jurnal.open(QIODevice::ReadOnly) && jurnal.read(&pertama, 1) == 1 && pertama == 0;
}

// Judged by the engine's own rule while a shared lock on the file keeps every save from starting
// or ending: a journal is hot when it is there, not empty, its header written and no save holds
// the file. Looks taken one after another without that lock let a colleague's commit end between
// them and pass its live journal off as a crash's. The look runs on a connection that may not
// write, so that the engine answers a hot journal with SQLITE_READONLY_ROLLBACK instead of
// replaying it before the opening has copied it. A file kept busy past `tungguMs` is being saved
// to, which is no crash either.
Jurnal jurnalDiSamping(const QString& path, int tungguMs)
{
    if (QFileInfo(path + akhiranJurnal).size() <= 0)
        return Jurnal::Tidak;
    static std::atomic<int> n{0};
    const QString nama = QStringLiteral("lihat_jurnal_%1").arg(++n);
    Jurnal jurnal = Jurnal::Tidak;
    {
        QSqlDatabase db = sambung(path, nama, tungguMs);
        db.setConnectOptions(db.connectOptions() + QStringLiteral(";QSQLITE_OPEN_READONLY"));
        if (sqlite3* h = db.open() ? sql::mesin(db) : nullptr) {
            if (sqlite3_exec(h, "BEGIN; SELECT COUNT(*) FROM sqlite_master;", nullptr, nullptr, nullptr) == SQLITE_OK) {
                if (kepalaJurnalKosong(path))
                    jurnal = Jurnal::Diabaikan;
            } else if (sqlite3_extended_errcode(h) == SQLITE_READONLY_ROLLBACK) {
                jurnal = Jurnal::Diputar;
            }
            sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    tutup(nama);
    return jurnal;
}

// A journal the engine ignores holds nothing the file needs (its pages were never written into the
// file): it is removed, so that no opening after this one needs to look at it. Only under the
// file's write lock: a colleague's save starting now writes its journal under the same name.
void hapusJurnalDiabaikan(const QString& path);

// Beside a file that owes the full integrity check: written before a journal is replayed and
// removed once the check passes, so that a start cut off during the check, or one the user ended
// at the "rusak" message, leaves the next start to check the file again.
QString tandaPeriksa(const QString& path) { return path + QStringLiteral(".perlu-diperiksa"); }

// A connection's wait for a busy file: its own wait first, then on while a colleague's restore of
// the file runs. A child of the connection's driver, so it goes with the connection.
class PenungguPemulihan : public QObject {
public:
    explicit PenungguPemulihan(QSqlDriver* driver) : QObject(driver) {}

    QString path;
    int tungguMs = tungguBawaan;
    int maksMs = tanda_pemulihan::tungguMaksMs;
    std::function<void()> saatMenunggu;

    static int tunggu(void* p, int kali)
    {
        auto* w = static_cast<PenungguPemulihan*>(p);
        if (kali == 0) {
            w->jam_.start();
            w->dilihat_ = -1;
            w->diberitahu_ = false;
        }
        const qint64 lewat = w->jam_.elapsed();
        if (lewat < w->tungguMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(10, kali + 1)));
            return 1;
        }
        // The mark is looked at now and then, not at every turn.
        if (w->dilihat_ < 0 || lewat - w->dilihat_ >= 100) {
            w->dilihat_ = lewat;
            w->pemulihan_ = tanda_pemulihan::berjalan(w->path).has_value();
        }
        if (!w->pemulihan_ || lewat >= w->maksMs)
            return 0;
        if (!w->diberitahu_) {
            w->diberitahu_ = true;
            qWarning().noquote() << "Menunggu pemulihan file database oleh rekan:" << w->path;
            if (w->saatMenunggu)
                w->saatMenunggu();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return 1;
    }

private:
    QElapsedTimer jam_;
    qint64 dilihat_ = -1;
    bool pemulihan_ = false;
    bool diberitahu_ = false;
};

// Written and put on the disk before whatever made it owed goes on (a replay, the user's next
// click), so that no crash between them loses it.
void tandaiPerluPeriksa(const QString& path, const QString& sebab)
{
    QFile tanda(tandaPeriksa(path));
    if (!tanda.open(QIODevice::WriteOnly) ||
        tanda.write(QStringLiteral("%1 %2; pemeriksaan keutuhan belum selesai.\n")
                        .arg(sebab, jam::sekarang().toString(Qt::ISODate))
                        .toUtf8()) < 0 ||
        !tanda.flush() || ::fsync(tanda.handle()) != 0)
        qWarning().noquote() << "Tanda pemeriksaan tidak dapat ditulis:" << tanda.fileName();
}

// The full check: the quick one reads every page but does not match the indexes against their
// tables, and a replayed journal of another file can leave them apart. On a large file it takes
// minutes: `sela` is told every few thousand steps.
bool lulusPeriksa(const QSqlDatabase& db, const SelaPeriksa& sela)
{
    sqlite3* h = sela ? sql::mesin(db) : nullptr;
    if (h) {
        sela();
        sqlite3_progress_handler(
            h, 20000, [](void* f) { return ((*static_cast<const SelaPeriksa*>(f))(), 0); },
            const_cast<SelaPeriksa*>(&sela));
    }
    std::optional<QVariant> hasil;
    try {
        hasil = sql::satuNilai(db, QStringLiteral("PRAGMA integrity_check(1)"));
    } catch (...) {
        if (h)
            sqlite3_progress_handler(h, 0, nullptr, nullptr);
        throw;
    }
    if (h)
        sqlite3_progress_handler(h, 0, nullptr, nullptr);
    return hasil.value_or(QVariant()).toString() == QLatin1String("ok");
}

// The check of the file at `path`, run on a copy of it: the check holds the file it reads for its
// whole length (half a minute and more on a large file), which would keep a colleague's save from
// committing meanwhile and refuse it; the copy holds it only for short rounds. Where no copy can
// be made beside the file (no room for it), the check the file owes runs on the file itself on
// `db`, as the only way to open it.
bool lulusPeriksaPadaSalinan(const QSqlDatabase& db, const QString& path, const SelaPeriksa& sela)
{
    if (sela)
        sela();
    bool lulus = false;
    try {
        berkas_database::denganSalinan(
            path,
            [&](qint64, qint64) {
                if (sela)
                    sela();
            },
            [&](const QString& salinan) {
                const QString nama = db.connectionName() + QStringLiteral("_periksa");
                const auto tutupNanti = qScopeGuard([&] { tutup(nama); });
                QSqlDatabase s = sambung(salinan, nama);
                s.setConnectOptions(s.connectOptions() + QStringLiteral(";QSQLITE_OPEN_READONLY"));
                if (!s.open())
                    throw GalatDatabase(QStringLiteral("Salinan tidak dapat dibuka: %1").arg(salinan));
                lulus = lulusPeriksa(s, sela);
            });
    } catch (const GalatDatabase& g) {
        qWarning().noquote() << "Pemeriksaan keutuhan pada salinan tidak dapat dijalankan:" << g.pesan()
                             << "- file diperiksa langsung.";
        return lulusPeriksa(db, sela);
    }
    return lulus;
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

// A plain copy, no more open than its source and the umask allow (QFile::copy gives it the
// source's permissions).
bool salinSebagaiSalinan(const QString& sumber, const QString& tujuan)
{
    if (!QFile::copy(sumber, tujuan))
        return false;
    if (::chmod(QFile::encodeName(tujuan).constData(), berkas_database::modeSalinan(sumber)) == 0)
        return true;
    QFile::remove(tujuan);
    return false;
}

void hapusSalinan(const QString& salinan)
{
    QFile::remove(salinan + akhiranJurnal);
    QFile::remove(salinan);
}

// The copies from before earlier openings of the file at `path` that those openings kept, other
// than `kecuali`. Copies with a lock beside them belong to an opening running now, or to one cut
// off, which `rapikanSalinanTerputus` tidies.
QStringList salinanTersimpan(const QString& path, const QString& kecuali)
{
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    QStringList hasil;
    const QString pola = info.completeBaseName() + sisipanSalinan + QLatin1Char('*') +
                         QString::fromLatin1(berkas_database::ekstensi);
    for (const QString& nama : dir.entryList({pola}, QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString salinan = dir.filePath(nama);
        if (salinan != kecuali && !QFileInfo::exists(salinan + akhiranKunci))
            hasil << salinan;
    }
    return hasil;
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
        if (kunci_->tryLock(0) && salinSebagaiSalinan(path, salinan)) {
            if (salinSebagaiSalinan(path + akhiranJurnal, salinan + akhiranJurnal))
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
    // A sound file: the replay undid a save cut off half-way, as the engine does after a crash.
    // The copies are kept and the user told, in his words, that the save must be done again.
    QString simpanSetelahDibatalkan()
    {
        return QStringLiteral("Penyimpanan terakhir di file ini terhenti sebelum selesai (program tertutup atau "
                              "komputer mati saat menyimpan) dan sudah dibatalkan saat file dibuka: data yang sedang "
                              "disimpan saat itu tidak ada di file. Periksa transaksi terakhir dan simpan sekali lagi.") +
               QLatin1Char(' ') + teksSalinan(simpan());
    }
    // The file came out damaged: the copies are kept and the failure's text says so.
    void catatDi(GagalBuka& gagal)
    {
        gagal.teks += QStringLiteral("\nFile ini diubah saat dibuka: jurnal yang tertinggal di sampingnya diterapkan. ") +
                      teksSalinan(simpan());
        gagal.diubahSaatDibuka = true;
    }

private:
    // Keeps these copies, and of the file's copies from earlier openings none: the newest pair
    // holds what the last replay changed, and each crash would otherwise leave a full-size pair.
    // Returns where they are; empty when none could be made.
    QString simpan()
    {
        simpan_ = true;
        if (!salinan_.isEmpty())
            for (const QString& lama : salinanTersimpan(path_, salinan_))
                hapusSalinan(lama);
        return salinan_;
    }
    static QString teksSalinan(const QString& salinan)
    {
        return salinan.isEmpty() ? QStringLiteral("Salinan sebelum dibuka tidak dapat dibuat.")
                                 : QStringLiteral("Salinan file dan jurnalnya sebelum dibuka: %1")
                                       .arg(QDir::toNativeSeparators(salinan));
    }

    QString path_;
    qint64 ukuran_ = 0;
    QDateTime waktu_;
    QString salinan_;
    std::unique_ptr<QLockFile> kunci_;
    bool simpan_ = false;
};

GagalBuka gagalKarena(SebabGagal sebab, const QString& path)
{
    // Held by a colleague's restore: the user waits for that, not for a save.
    if (sebab == SebabGagal::Sibuk)
        if (const std::optional<QString> pemulihan = tanda_pemulihan::berjalan(path))
            return {sebab, QStringLiteral("%1\n%2").arg(*pemulihan, QDir::toNativeSeparators(path))};
    QString teks = sql::teksSebab(sebab);
    if (!teks.isEmpty())
        teks[0] = teks[0].toUpper();
    if (sebab == SebabGagal::Lain)
        teks = QStringLiteral("Database tidak dapat dibuka");
    return {sebab, QStringLiteral("%1: %2").arg(teks, QDir::toNativeSeparators(path))};
}

// A file holding objects another program put in is not opened: any of them could act in the
// next save, with the authority of whoever saves.
QString pesanObjekAsing(const QString& path, const QStringList& asing)
{
    return QStringLiteral("File database %1 %2, jadi file itu tidak dibuka dan tidak diubah.\nBila file ini dibuat oleh "
                          "program versi yang lebih baru, buka dengan versi itu. Bila tidak, pakai cadangan yang baik "
                          "atau hubungi tim support Selvantar.")
        .arg(QDir::toNativeSeparators(path), skema::teksObjekAsing(asing));
}

// A file a newer version wrote is not opened: this one would write its rows in an older shape, and
// leave empty what the newer one keeps.
QString pesanVersiBaru(const QString& path, const QStringList& asing)
{
    return QStringLiteral("File database %1 %2, jadi file itu tidak dibuka dan tidak diubah.\nBuka file itu dengan "
                          "program versi yang lebih baru, atau pasang versi itu di komputer ini.")
        .arg(QDir::toNativeSeparators(path), skema::teksMigrasiAsing(asing));
}

// Why the file cannot be worked on, reading only unless its schema is behind this program's or an
// older program left facts to decide (skema::putuskanSaatDibuka); the file's full check first when
// it owes one. Nothing is written to a file holding objects this program did not make, or one a
// newer version wrote.
std::optional<GagalBuka> periksaDanTerapkan(const QSqlDatabase& db, const QString& path, bool periksa,
                                            const SelaPeriksa& sela, QStringList& catatan)
{
    try {
        if (!skema::milikProgram(db, rahasia::sandiDatabase()))
            return gagalKarena(SebabGagal::BukanMilik, path);
        if (const QStringList asing = skema::migrasiAsing(db); !asing.isEmpty())
            return GagalBuka{SebabGagal::BukanMilik, pesanVersiBaru(path, asing)};
        if (periksa && !lulusPeriksaPadaSalinan(db, path, sela))
            return gagalKarena(SebabGagal::Rusak, path);
        if (periksa)
            QFile::remove(tandaPeriksa(path));
        if (const QStringList asing = skema::objekAsing(db); !asing.isEmpty())
            return GagalBuka{SebabGagal::BukanMilik, pesanObjekAsing(path, asing)};
        if (!dapatDitulis(path))
            return gagalKarena(SebabGagal::HanyaBaca, path);
        if (diskPenuh(path))
            return gagalKarena(SebabGagal::DiskPenuh, path);
        if (!skema::terkini(db))
            catatan << skema::terapkan(db);
        else
            skema::putuskanSaatDibuka(db);
        if (const QString belum = skema::pesanBelumPasti(skema::faktaBelumPasti(db)); !belum.isEmpty())
            qWarning().noquote() << belum;
    } catch (const FileDipakai&) {
        return gagalKarena(SebabGagal::Sibuk, path);
    } catch (const GalatDatabase& g) {
        return gagalKarena(g.sebab(), path);
    } catch (const Galat& g) {
        return GagalBuka{SebabGagal::Lain, g.pesan()};
    }
    return std::nullopt;
}

// The start was pointed at a file a restore of the previous version replaced, and opens the
// restored file instead.
QString pesanPindah(const QString& lama, const pengganti_lama::Pengganti& baru, bool lokasiDitulis)
{
    return QStringLiteral("File database %1 sudah diganti dengan cadangan (\"Pakai Cadangan\"). Program memakai file "
                          "penggantinya:\n%2\n%3\n%4")
        .arg(QDir::toNativeSeparators(lama), QDir::toNativeSeparators(baru.path), pengganti_lama::teksIsi(baru),
             lokasiDitulis ? QStringLiteral("Lokasi.txt sekarang menunjuk file itu.")
                           : QStringLiteral("Lokasi.txt tidak dapat diubah: pilih file itu lewat \"Ubah Lokasi Database\"."));
}

}  // namespace

bool perluPeriksa(const QString& path) { return QFileInfo::exists(tandaPeriksa(path)); }

void tandaiRusak(const QString& path)
{
    // Only a database file: one that is none at all (a file chosen by mistake, a header written
    // over) is refused by every opening already, and no mark is left beside a stranger's file.
    // Once is enough: a file met damaged meets it at every statement that reads there.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3", 16) || perluPeriksa(path))
        return;
    tandaiPerluPeriksa(path, QStringLiteral("Perintah database menemui kerusakan"));
}

void lunasPeriksa(const QString& path)
{
    if (perluPeriksa(path) && !QFile::remove(tandaPeriksa(path)))
        qWarning().noquote() << "Tanda pemeriksaan tidak dapat dihapus:" << tandaPeriksa(path);
}

void tungguPemulihan(const QSqlDatabase& db, int tungguMs, int maksMs, const std::function<void()>& saatMenunggu)
{
    sqlite3* h = sql::mesin(db);
    if (!h || !db.driver())
        return;
    PenungguPemulihan* w = nullptr;
    for (QObject* anak : db.driver()->children())
        if (auto* ada = dynamic_cast<PenungguPemulihan*>(anak))
            w = ada;
    if (!w)
        w = new PenungguPemulihan(db.driver());
    w->path = db.databaseName();
    w->tungguMs = tungguMs;
    w->maksMs = maksMs < 0 ? tanda_pemulihan::tungguMaksMs : maksMs;
    w->saatMenunggu = saatMenunggu;
    sqlite3_busy_handler(h, &PenungguPemulihan::tunggu, w);
}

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

namespace {

void hapusJurnalDiabaikan(const QString& path)
{
    const QString nama = QStringLiteral("hapus_jurnal");
    {
        QSqlDatabase db = sambung(path, nama, 0);
        QSqlQuery q = db.open() ? QSqlQuery(db) : QSqlQuery();
        // The journal is looked at again under the lock: a save may have come and gone meanwhile.
        if (db.isOpen() && q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            if (kepalaJurnalKosong(path) && !QFile::remove(path + akhiranJurnal))
                qWarning().noquote() << "Jurnal yang diabaikan tidak dapat dihapus:" << path + akhiranJurnal;
            q.exec(QStringLiteral("ROLLBACK"));
        }
    }
    tutup(nama);
}

}  // namespace

std::optional<GagalBuka> bukaFileRinci(const QString& path, const QString& namaKoneksi, QStringList* catatan,
                                       int tungguMs, QString* diubah, const SelaPeriksa& sela)
{
    if (auto bukan = bukanFileBiasa(path))
        return bukan;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return gagalKarena(SebabGagal::TidakAda, path);
    const Jurnal jurnal = jurnalDiSamping(path, tungguMs);
    if (jurnal == Jurnal::Diabaikan)
        hapusJurnalDiabaikan(path);
    // A journal that the engine will replay is copied with the file first, and the file is
    // marked as owing the full check until it passes.
    std::optional<SalinanSebelumDibuka> salinan;
    if (jurnal == Jurnal::Diputar) {
        tandaiPerluPeriksa(path, QStringLiteral("Jurnal diterapkan saat dibuka"));
        // Except the journal of a restore cut off ("Pakai Cadangan" holds the file while it writes,
        // so a hot journal beside its mark is its own): the replay only puts back the damaged file
        // it was replacing, and a copy of the file and that journal would hold nothing more, at
        // twice the file's size.
        if (!tanda_pemulihan::terputus(path))
            salinan.emplace(path);
    }
    // A colleague's save under way is left to finish: nothing says the file is damaged.
    const bool periksa = QFileInfo::exists(tandaPeriksa(path));
    std::optional<GagalBuka> gagal;
    {
        QSqlDatabase db = sambung(path, namaKoneksi, tungguMs);
        QStringList dariSkema;
        if (!db.open())
            gagal = gagalKarena(sql::sebabMesin(db.lastError().nativeErrorCode().toInt()), path);
        else
            gagal = periksaDanTerapkan(db, path, periksa, sela, dariSkema);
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
        const QString teks = salinan->simpanSetelahDibatalkan();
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

PilihanDatabase buka(const QString& folderProgram, int tungguMs, const SelaPeriksa& sela)
{
    QSqlDatabase ada = QSqlDatabase::database(QString::fromLatin1(QSqlDatabase::defaultConnection), false);
    if (ada.isValid() && ada.isOpen())
        return {ada.databaseName(), berkas_database::fileSama(ada.databaseName(), pathContoh(folderProgram))};

    std::optional<QString> path = lokasi::baca(folderProgram);
    // A path that names nothing gives the sample; one that names a folder, a pipe or a device is
    // refused below, naming it.
    if (!path || !QFileInfo::exists(*path))
        return bukaContoh(folderProgram);
    PilihanDatabase hasil;
    std::optional<pengganti_lama::Pengganti> pengganti;
    try {
        pengganti = pengganti_lama::penggantiTerakhir(*path);
    } catch (const pengganti_lama::CatatanTakTerbaca& g) {
        // Which file the shop works in is not known: nothing is opened.
        qWarning().noquote() << g.pesan();
        hasil.gagal = GagalBuka{SebabGagal::Lain, g.pesan()};
        return hasil;
    }
    if (pengganti) {
        hasil.pindah = pesanPindah(*path, *pengganti, lokasi::tulis(folderProgram, pengganti->path));
        qWarning().noquote() << hasil.pindah;
        path = pengganti->path;
    }
    hasil.gagal = bukaFileRinci(*path, {}, &hasil.catatan, tungguMs, &hasil.diubahSaatDibuka, sela);
    if (!hasil.gagal) {
        hasil.path = *path;
        hasil.belumPasti = skema::pesanBelumPasti(skema::faktaBelumPasti(koneksi()));
    }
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
