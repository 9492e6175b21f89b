#include "core/cadangan.h"

#include <chrono>
#include <future>
#include <memory>

#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QUuid>

#include "core/berkas_database.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/lokasi.h"
#include "core/rahasia.h"
#include "core/skema.h"
#include "core/sql.h"
#include "core/tanda_pemulihan.h"

namespace selvantar::cadangan {
namespace {

QString pathCatatan(const QString& folderProgram) { return QDir(folderProgram).filePath(QString::fromLatin1(namaFile)); }

QString berkutip(const QString& path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

QString asli(const QString& path) { return QDir::toNativeSeparators(path); }

// (company file, backup) pairs as stored.
QList<std::pair<QString, QString>> baca(const QString& folderProgram)
{
    QList<std::pair<QString, QString>> hasil;
    QFile f(pathCatatan(folderProgram));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return hasil;
    while (!f.atEnd()) {
        const QStringList bagian = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char('\t'));
        if (bagian.size() == 2)
            hasil.append({lokasi::fieldPertama(bagian[0]), lokasi::fieldPertama(bagian[1])});
    }
    return hasil;
}

const QString tidakTerbaca = QStringLiteral("?");

// Whether `kini`, the restore the file records now, was made since the program met the damage.
// A witness that read the file tells by the restore it saw; one that could not, by when it looked.
bool dipulihkanSejak(const Pemulihan& kini, const Saksi& saksi)
{
    if (kini.kode == tidakTerbaca || kini.kode == saksi.pemulihanTerakhir)
        return false;
    if (saksi.pemulihanTerakhir != tidakTerbaca || !saksi.ditemui.isValid() || !kini.waktu.isValid())
        return true;
    return kini.waktu >= saksi.ditemui;
}

// A connection of its own, removed when this goes.
class Sambungan {
public:
    Sambungan(const QString& path, const QString& nama, bool bacaSaja, int tungguMs = database::tungguBawaan)
        : nama_(nama)
    {
        QSqlDatabase db = database::sambung(path, nama_, tungguMs);
        if (bacaSaja)
            db.setConnectOptions(db.connectOptions() + QStringLiteral(";QSQLITE_OPEN_READONLY"));
        db.open();
    }
    ~Sambungan() { database::tutup(nama_); }
    Sambungan(const Sambungan&) = delete;
    Sambungan& operator=(const Sambungan&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(nama_, false); }

private:
    QString nama_;
};

// The newest restore of a file that may be damaged: `tidakTerbaca` in its code when it cannot be read.
std::optional<Pemulihan> bacaPemulihan(const QSqlDatabase& db)
{
    try {
        if (db.isOpen())
            return pemulihanTerakhir(db);
    } catch (const Galat& g) {
        qWarning().noquote() << "Catatan pemulihan tidak dapat dibaca:" << db.databaseName() << g.pesan();
    }
    Pemulihan p;
    p.kode = tidakTerbaca;
    return p;
}

// The full check of the file at `path` on a thread of its own, `berdetak` told every tenth of a
// second meanwhile: the engine says nothing while its first pass walks every page of the file,
// which on a large backup takes minutes, and the window must go on showing that the restore lives.
std::optional<QString> periksaMenyeluruh(const QString& path, const std::function<void()>& berdetak)
{
    std::future<std::optional<QString>> hasil =
        std::async(std::launch::async, [path] { return berkas_database::periksaUtuh(path, true); });
    while (hasil.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
        berdetak();
    return hasil.get();
}

// What the file records of every restore since its backup's: the copy of the damaged file each kept
// and when it was done (UTC); nothing when that cannot be read.
std::optional<QList<std::pair<QString, QDateTime>>> pemulihanTercatat(const QSqlDatabase& db)
{
    try {
        if (!db.isOpen())
            return std::nullopt;
        QList<std::pair<QString, QDateTime>> hasil;
        if (!sql::adaTabel(db, QStringLiteral("pemulihan")))
            return hasil;
        QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT salinan_rusak, waktu FROM pemulihan"));
        while (sql::lanjut(q))
            hasil.append({q.value(0).toString(), QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs).toUTC()});
        return hasil;
    } catch (const Galat& g) {
        qWarning().noquote() << "Catatan pemulihan tidak dapat dibaca:" << db.databaseName() << g.pesan();
        return std::nullopt;
    }
}

// When the copy of the damaged file at `salinan` was begun, from the time in its name (UTC);
// invalid when its name holds none.
QDateTime waktuSalinan(const QString& salinan)
{
    static const QRegularExpression waktu(QStringLiteral("-rusak-(\\d{8}-\\d{6})"));
    const QRegularExpressionMatch m = waktu.match(QFileInfo(salinan).fileName());
    if (!m.hasMatch())
        return {};
    const QDateTime w = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
    return w.isValid() ? w.toUTC() : w;
}

// What becomes of the copy of the damaged file that a restore cut off left.
enum class NasibSalinan {
    Tetap,     // its restore got in: the file records it, and so it stays, as every restore's does
    Sebut,     // it may hold what nothing else does: it stays and the user is told where
    Hapus,     // its restore never got in and nothing replaced the file since: the file holds the same
};

NasibSalinan nasibSalinan(const QString& salinan, const std::optional<QList<std::pair<QString, QDateTime>>>& tercatat)
{
    // A name reserved for a copy never made holds nothing.
    if (QFileInfo(salinan).size() == 0)
        return NasibSalinan::Hapus;
    if (!tercatat)
        return NasibSalinan::Sebut;
    const QDateTime dibuat = waktuSalinan(salinan);
    bool digantiSesudahnya = !dibuat.isValid();
    for (const auto& [dicatat, waktu] : *tercatat) {
        if (berkas_database::fileSama(dicatat, salinan))
            return NasibSalinan::Tetap;
        // A later restore (its record is written before it takes the file, to the millisecond,
        // where the copy's name keeps the second) put another file in its place.
        if (!waktu.isValid() || waktu.addSecs(1) > dibuat)
            digantiSesudahnya = true;
    }
    return digantiSesudahnya ? NasibSalinan::Sebut : NasibSalinan::Hapus;
}

// The copy of the backup that goes into the damaged file, made ready: checked, this program's
// file, brought up to its schema and holding the restore's row.
Pemulihan siapkan(const QString& siap, const QString& pathCadangan, const QString& pathRusak, const QString& oleh,
                  const QString& salinanRusak, const std::function<void()>& berdetak)
{
    // The full check, whatever the damaged file owed: every program trusts what is installed, and
    // an index apart from its table (which the quick check does not see) answers look-ups wrongly.
    if (const std::optional<QString> keluhan = periksaMenyeluruh(siap, berdetak))
        throw GalatDatabase(QStringLiteral("File cadangan %1 tidak utuh: %2. Cadangan itu tidak dipasang; file database "
                                           "%3 tidak diubah.\nPakai cadangan lain: salin cadangan yang baik ke %1, lalu "
                                           "buka program lagi.")
                                .arg(asli(pathCadangan), *keluhan, asli(pathRusak)),
                            SebabGagal::Rusak);
    const QFileInfo cadangan(pathCadangan);
    const Pemulihan baru{QUuid::createUuid().toString(QUuid::WithoutBraces),
                         jam::sekarang().toUTC(),
                         cadangan.absoluteFilePath(),
                         cadangan.lastModified().toUTC(),
                         oleh,
                         salinanRusak};
    const Sambungan s(siap, QStringLiteral("cadangan_siapkan"), false);
    const QSqlDatabase db = s.db();
    if (!db.isOpen() || !skema::milikProgram(db, rahasia::sandiDatabase()))
        throw GalatDatabase(
            QStringLiteral("File cadangan %1 bukan database program ini, atau sandi databasenya lain.").arg(asli(pathCadangan)),
            SebabGagal::BukanMilik);
    // Before the first write: a trigger of the backup's would run in it, and in every save after.
    // A newer version's backup first: its own tables may differ from ours, and that is why.
    if (const QStringList asing = skema::migrasiAsing(db); !asing.isEmpty())
        throw GalatDatabase(QStringLiteral("File cadangan %1 %2. Cadangan itu tidak dipasang; file database %3 tidak "
                                           "diubah.\nPasang cadangan itu dengan program versi yang lebih baru.")
                                .arg(asli(pathCadangan), skema::teksMigrasiAsing(asing), asli(pathRusak)),
                            SebabGagal::BukanMilik);
    if (const QStringList asing = skema::objekAsing(db); !asing.isEmpty())
        throw GalatDatabase(QStringLiteral("File cadangan %1 %2. Cadangan itu tidak dipasang; file database %3 tidak "
                                           "diubah.\nPakai cadangan lain: salin cadangan yang baik ke %1, lalu buka "
                                           "program lagi.")
                                .arg(asli(pathCadangan), skema::teksObjekAsing(asing), asli(pathRusak)),
                            SebabGagal::BukanMilik);
    if (!skema::terkini(db))
        skema::terapkan(db);
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO pemulihan (kode, waktu, cadangan, waktu_cadangan, oleh, salinan_rusak) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
                  {baru.kode, baru.waktu.toString(Qt::ISODateWithMs), baru.cadangan,
                   baru.waktuCadangan.toString(Qt::ISODate), baru.oleh, baru.salinanRusak});
    return baru;
}

// What the user is told when the damaged file cannot take the backup: why, and what to do.
GalatDatabase tidakDapatDipasang(const QString& pathRusak, const QString& pathCadangan, SebabGagal sebab)
{
    if (sebab == SebabGagal::Sibuk)
        return GalatDatabase(QStringLiteral("File database %1 sedang dipakai program lain: cadangan belum dipasang. Coba "
                                            "lagi sebentar lagi.")
                                 .arg(asli(pathRusak)),
                             sebab);
    const QString mengapa = sebab == SebabGagal::Lain ? QStringLiteral("kesalahan database") : sql::teksSebab(sebab);
    return GalatDatabase(
        QStringLiteral("Cadangan tidak dapat dipasang ke dalam file database %1 (%2). File itu tidak diubah.\nTutup "
                       "program di semua komputer yang memakai file itu, pindahkan file itu ke folder lain, salin file "
                       "cadangan %3 ke tempatnya dengan nama yang sama, lalu buka program lagi.")
            .arg(asli(pathRusak), mengapa, asli(pathCadangan)),
        sebab);
}

// The backup's pages going into the damaged file through the engine's online backup. From its
// first step it holds the file's write lock (an exclusive one: readers wait too) until it is done
// or given up, and the connection to the file stays usable for a look under that lock: the lock
// belongs to a transaction the connection opened itself, which a statement's end does not close.
class Pemasang {
public:
    Pemasang(const QString& siap, const QString& pathRusak, const QString& pathCadangan)
        : tujuan_(pathRusak, QStringLiteral("cadangan_pasang"), false), pathRusak_(pathRusak), pathCadangan_(pathCadangan)
    {
        if (sqlite3_open_v2(QFile::encodeName(siap).constData(), &asal_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw GalatDatabase(QStringLiteral("File cadangan tidak dapat dibuka: %1").arg(asli(pathCadangan)));
        const QSqlDatabase db = tujuan_.db();
        sqlite3* h = sql::mesin(db);
        if (!db.isOpen() || !h)
            throw tidakDapatDipasang(pathRusak, pathCadangan, sql::sebabMesin(db.lastError().nativeErrorCode().toInt()));
        sql::jalankan(db, QStringLiteral("BEGIN"));
        cadangan_ = sqlite3_backup_init(h, "main", asal_, "main");
        if (!cadangan_)
            gagal(sqlite3_extended_errcode(h));
        const int rc = sqlite3_backup_step(cadangan_, 0);
        if (rc != SQLITE_OK && rc != SQLITE_DONE)
            gagal(rc);
    }
    ~Pemasang()
    {
        if (cadangan_)
            sqlite3_backup_finish(cadangan_);
        QSqlQuery(tujuan_.db()).exec(QStringLiteral("ROLLBACK"));
        sqlite3_close(asal_);
    }
    Pemasang(const Pemasang&) = delete;
    Pemasang& operator=(const Pemasang&) = delete;

    QSqlDatabase db() const { return tujuan_.db(); }

    // Every page of the backup written into the file, a piece at a time (`sela` is told after
    // each), and committed. The lock stays from one piece to the next: the only hold of the file
    // the restore makes.
    void pasang(const std::function<void()>& sela)
    {
        constexpr int halamanPerPotong = 256;
        int rc = SQLITE_OK;
        while ((rc = sqlite3_backup_step(cadangan_, halamanPerPotong)) == SQLITE_OK)
            sela();
        if (rc != SQLITE_DONE)
            gagal(rc);
        const int akhir = sqlite3_backup_finish(cadangan_);
        cadangan_ = nullptr;
        if (akhir != SQLITE_OK)
            gagal(akhir);
    }

private:
    [[noreturn]] void gagal(int kode)
    {
        qWarning().noquote() << "Cadangan tidak dapat dipasang:" << pathRusak_ << kode
                             << QString::fromUtf8(sqlite3_errstr(kode));
        throw tidakDapatDipasang(pathRusak_, pathCadangan_, sql::sebabMesin(kode));
    }

    Sambungan tujuan_;
    QString pathRusak_;
    QString pathCadangan_;
    sqlite3* asal_ = nullptr;
    sqlite3_backup* cadangan_ = nullptr;
};

// Beside the damaged file's copy while its restore runs.
const QString akhiranKunci = QStringLiteral(".kunci");

// How often the damaged file's copy is taken again when colleagues saved between the copy and the
// lock, before it is brought up to date under the lock.
constexpr int salinUlangMaks = 2;

// The damaged file byte for byte beside it, "<name>-rusak-<yyyyMMdd-HHmmss>.db" ("-2", "-3"... when
// that is taken), with a lock beside it ("<copy>.kunci") until the restore has ended. The name is
// the restore's own from the moment it is chosen: its lock is taken first (made exclusively), then
// the copy is created exclusively, so that two restorers pressed in the same second never share a
// copy. A restore removes only the copy it made, and only when its backup did not go in; one a
// restore cut off left is known by its stale lock (`rapikanTerputus`).
class SalinanRusak {
public:
    explicit SalinanRusak(const QString& pathRusak) : pathRusak_(pathRusak)
    {
        const QFileInfo rusak(pathRusak);
        const QString dasar = QStringLiteral("%1-rusak-%2")
                                  .arg(rusak.completeBaseName(), jam::sekarang().toString(QStringLiteral("yyyyMMdd-HHmmss")));
        for (int n = 1; n <= 1000; ++n) {
            const QString path = rusak.absoluteDir().filePath((n == 1 ? dasar : QStringLiteral("%1-%2").arg(dasar).arg(n)) +
                                                              QString::fromLatin1(berkas_database::ekstensi));
            // A name with a copy or a lock is another restore's, running or cut off: its stale lock
            // is left for the start to judge that copy by.
            if (QFileInfo::exists(path) || QFileInfo::exists(path + akhiranKunci))
                continue;
            auto kunci = std::make_unique<QLockFile>(path + akhiranKunci);
            kunci->setStaleLockTime(berkas_database::kunciBasiMenit * 60 * 1000);
            if (!kunci->tryLock(0))
                continue;
            QFile dipesan(path);
            if (dipesan.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                path_ = path;
                kunci_ = std::move(kunci);
                return;
            }
            kunci->unlock();
        }
        throw GalatDatabase(QStringLiteral("Salinan file database yang rusak tidak dapat dibuat di samping %1: cadangan "
                                           "belum dipasang.")
                                .arg(asli(pathRusak)));
    }
    ~SalinanRusak()
    {
        if (!disimpan_)
            QFile::remove(path_);
        kunci_->unlock();
    }
    SalinanRusak(const SalinanRusak&) = delete;
    SalinanRusak& operator=(const SalinanRusak&) = delete;

    const QString& path() const { return path_; }

    // Taken without holding the file (colleagues save meanwhile, between short holds), the first
    // time whole, then brought up to date: its change counter, to be compared under the lock.
    void ambil(const berkas_database::Kemajuan& kemajuan)
    {
        penghitung_ = penghitung_.isNull() ? berkas_database::salinApaAdanya(pathRusak_, path_, kemajuan)
                                           : berkas_database::perbaruiSalinan(pathRusak_, path_);
    }
    // Nobody wrote the file since it was copied; `db` holds the file.
    bool masihSama(const QSqlDatabase& db) const { return berkas_database::penghitungPerubahan(db) == penghitung_; }
    // Brought up to date under the lock `db` holds: only what colleagues changed is written.
    void ambilDiBawahKunci(const QSqlDatabase& db) { berkas_database::perbaruiSalinan(db, path_); }
    void simpan() { disimpan_ = true; }

private:
    QString pathRusak_;
    QString path_;
    std::unique_ptr<QLockFile> kunci_;
    QByteArray penghitung_;
    bool disimpan_ = false;
};

}  // namespace

void catat(const QString& folderProgram, const QString& pathDatabase, const QString& pathCadangan)
{
    QList<std::pair<QString, QString>> isi = baca(folderProgram);
    isi.removeIf([&](const auto& baris) {
        return berkas_database::fileSama(baris.first, pathDatabase) || !QFileInfo(baris.second).isFile();
    });
    isi.append({QFileInfo(pathDatabase).absoluteFilePath(), QFileInfo(pathCadangan).absoluteFilePath()});
    QSaveFile f(pathCatatan(folderProgram));
    if (f.open(QIODevice::WriteOnly)) {
        for (const auto& [database, cadangan] : isi)
            f.write((berkutip(database) + QLatin1Char('\t') + berkutip(cadangan) + QStringLiteral("\r\n")).toUtf8());
        if (f.commit())
            return;
    }
    qWarning().noquote() << "Catatan cadangan tidak dapat ditulis:" << f.errorString();
}

std::optional<QString> terakhir(const QString& folderProgram, const QString& pathDatabase)
{
    for (const auto& [database, cadangan] : baca(folderProgram))
        if (berkas_database::fileSama(database, pathDatabase) && QFileInfo(cadangan).isFile())
            return cadangan;
    return std::nullopt;
}

std::optional<Pemulihan> pemulihanTerakhir(const QSqlDatabase& db)
{
    if (!sql::adaTabel(db, QStringLiteral("pemulihan")))
        return std::nullopt;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT kode, waktu, cadangan, waktu_cadangan, oleh, salinan_rusak "
                                                   "FROM pemulihan ORDER BY id DESC LIMIT 1"));
    if (!sql::lanjut(q))
        return std::nullopt;
    const auto waktu = [&](int kolom) {
        QDateTime w = QDateTime::fromString(q.value(kolom).toString(), Qt::ISODateWithMs);
        if (w.isValid())
            w = w.toUTC();
        return w;
    };
    return Pemulihan{q.value(0).toString(), waktu(1), q.value(2).toString(), waktu(3), q.value(4).toString(),
                     q.value(5).toString()};
}

QString teksPemulihan(const Pemulihan& p)
{
    const auto tampil = [](const QDateTime& w) {
        return w.isValid() ? w.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QStringLiteral("?");
    };
    QString teks = QStringLiteral("File database ini sudah dipulihkan dari cadangan (\"Pakai Cadangan\") oleh %1 pada %2.\n"
                                  "Isinya sekarang data cadangan %3 (%4): yang disimpan sesudah cadangan itu dibuat tidak "
                                  "ada di dalamnya dan perlu dimasukkan lagi.")
                       .arg(p.oleh, tampil(p.waktu), asli(p.cadangan), tampil(p.waktuCadangan));
    if (!p.salinanRusak.isEmpty())
        teks += QStringLiteral("\nFile sebelum dipulihkan disimpan di %1.").arg(asli(p.salinanRusak));
    return teks;
}

Saksi saksi(const QString& pathRusak, int tungguMs)
{
    const QDateTime ditemui = jam::sekarang().toUTC();
    const Sambungan s(pathRusak, QStringLiteral("cadangan_saksi"), true, tungguMs);
    const std::optional<Pemulihan> p = bacaPemulihan(s.db());
    return {p ? p->kode : QString(), ditemui};
}

bool lebihBaruDariYangDipakai(const QString& milikSendiri, const Pemulihan& pemulihan)
{
    if (berkas_database::fileSama(milikSendiri, pemulihan.cadangan))
        return false;
    if (!pemulihan.waktuCadangan.isValid())
        return true;
    return QFileInfo(milikSendiri).lastModified().toSecsSinceEpoch() > pemulihan.waktuCadangan.toSecsSinceEpoch();
}

namespace {

QString penggunaSistem()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) {
        // The system's own name for the process's user, where the environment does not say it.
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name)
            user = QString::fromLocal8Bit(pw->pw_name);
    }
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME", QStringLiteral("?"));
    return user;
}

}  // namespace

QString pemulihSekarang() { return QStringLiteral("%1 di %2").arg(penggunaSistem(), QSysInfo::machineHostName()); }

HasilPulih pakai(const QString& pathCadangan, const QString& pathRusak, const Saksi& saksi, const QString& oleh,
                 const std::function<void(LangkahPulih)>& langkah)
{
    const auto lapor = [&](LangkahPulih l) {
        if (langkah)
            langkah(l);
    };
    lapor(LangkahPulih::Menyiapkan);
    // Never made: a connection to a path that is gone would create an empty file there.
    if (!QFileInfo(pathRusak).isFile())
        throw GalatDatabase(QStringLiteral("File database tidak ada: %1").arg(asli(pathRusak)), SebabGagal::TidakAda);
    HasilPulih hasil;
    berkas_database::denganSalinan(
        pathCadangan, [&](qint64, qint64) { lapor(LangkahPulih::Menyiapkan); },
        [&](const QString& siap) {
            SalinanRusak salinan(pathRusak);
            const Pemulihan baru =
                siapkan(siap, pathCadangan, pathRusak, oleh, salinan.path(), [&] { lapor(LangkahPulih::Menyiapkan); });
            for (int kali = 1;; ++kali) {
                lapor(LangkahPulih::MenyimpanRusak);
                try {
                    salinan.ambil([&](qint64, qint64) { lapor(LangkahPulih::MenyimpanRusak); });
                } catch (const GalatDatabase& g) {
                    if (g.sebab() != SebabGagal::Rusak)
                        throw;
                    throw tidakDapatDipasang(pathRusak, pathCadangan, SebabGagal::Rusak);
                }
                lapor(LangkahPulih::Mengunci);
                tanda_pemulihan::Tanda tanda(pathRusak);
                Pemasang pemasang(siap, pathRusak, pathCadangan);
                // Restored by a colleague since this program met the damage: that restore stands.
                const std::optional<Pemulihan> kini = bacaPemulihan(pemasang.db());
                if (kini && dipulihkanSejak(*kini, saksi)) {
                    hasil.pemulihan = *kini;
                    return;
                }
                // A colleague saved between the copy and the lock: the copy is taken again without
                // the lock, or, after a few rounds of that, brought up to date under it.
                if (!salinan.masihSama(pemasang.db())) {
                    if (kali < salinUlangMaks)
                        continue;
                    salinan.ambilDiBawahKunci(pemasang.db());
                }
                lapor(LangkahPulih::Memasang);
                pemasang.pasang([&] { lapor(LangkahPulih::Memasang); });
                salinan.simpan();
                // The file now holds the backup, which passed the full check.
                database::lunasPeriksa(pathRusak);
                hasil = {true, baru};
                return;
            }
        },
        QFileInfo(pathRusak).absolutePath());
    lapor(LangkahPulih::Selesai);
    return hasil;
}

QStringList rapikanTerputus(const QString& pathDatabase)
{
    tanda_pemulihan::rapikan(pathDatabase);
    // A journal the engine ignores holds nothing the file needs; an earlier version of the program
    // set such journals aside under this name instead of removing them.
    QFile::remove(pathDatabase + QStringLiteral("-journal.diabaikan"));
    const QFileInfo info(pathDatabase);
    const QDir dir = info.absoluteDir();
    const QString pola =
        info.completeBaseName() + QStringLiteral("-rusak-*") + QString::fromLatin1(berkas_database::ekstensi) + akhiranKunci;
    std::optional<QList<std::pair<QString, QDateTime>>> tercatat;
    bool dibaca = false;
    QStringList disimpan;
    for (const QString& namaKunci : dir.entryList({pola}, QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString salinan = dir.filePath(namaKunci.chopped(akhiranKunci.size()));
        QLockFile kunci(dir.filePath(namaKunci));
        kunci.setStaleLockTime(berkas_database::kunciBasiMenit * 60 * 1000);
        // A restore running now holds its lock: its copy stays.
        if (!kunci.tryLock(0))
            continue;
        if (!dibaca) {
            dibaca = true;
            const Sambungan s(pathDatabase, QStringLiteral("cadangan_rapikan"), true);
            tercatat = pemulihanTercatat(s.db());
        }
        if (QFileInfo::exists(salinan)) {
            switch (nasibSalinan(salinan, tercatat)) {
            case NasibSalinan::Tetap:
                break;
            case NasibSalinan::Sebut:
                disimpan << salinan;
                break;
            case NasibSalinan::Hapus:
                QFile::remove(salinan);
                break;
            }
        }
        kunci.unlock();
    }
    return disimpan;
}

QString pesanTerputus(const QStringList& disimpan)
{
    QStringList path;
    for (const QString& s : disimpan)
        path << asli(s);
    return QStringLiteral("Pemulihan dari cadangan (\"Pakai Cadangan\") sebelumnya terhenti sebelum selesai. Salinan file "
                          "database dari sebelum pemulihan itu disimpan di:\n%1")
        .arg(path.join(QLatin1Char('\n')));
}

}  // namespace selvantar::cadangan
