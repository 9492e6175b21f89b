#include "core/cadangan.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include "core/berkas_database.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/lokasi.h"

namespace selvantar::cadangan {
namespace {

QString pathCatatan(const QString& folderProgram) { return QDir(folderProgram).filePath(QString::fromLatin1(namaFile)); }

QString berkutip(const QString& path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

// A restored copy before it takes its name.
constexpr const char* akhiranBelumSelesai = ".memulihkan";

QString belumSelesai(const QString& tujuan) { return tujuan + QLatin1String(akhiranBelumSelesai); }

QString pathDiganti(const QString& pathDatabase) { return pathDatabase + QStringLiteral(".diganti"); }

// Held by a restore from before its copy is made until it is done, so that a start running
// meanwhile leaves the copy alone. One whose program is gone is stale at once; one from another
// machine when it is older than copies' locks are.
std::unique_ptr<QLockFile> kunciPemulihan(const QString& tujuan)
{
    auto kunci = std::make_unique<QLockFile>(belumSelesai(tujuan) + QStringLiteral(".kunci"));
    kunci->setStaleLockTime(berkas_database::kunciBasiMenit * 60 * 1000);
    return kunci;
}

// What a note says: the restored file's name (the first line holds its path as the restorer
// reached it; only the name counts), then the backup's path and when it was made.
struct IsiCatatan {
    QString nama;
    QString cadangan;
    QDateTime waktu;
};

QByteArray tulisanCatatan(const QString& tujuan, const QString& pathCadangan)
{
    const QDateTime waktu = QFileInfo(pathCadangan).lastModified().toUTC();
    return (QFileInfo(tujuan).absoluteFilePath() + QLatin1Char('\n') + QFileInfo(pathCadangan).absoluteFilePath() +
            QLatin1Char('\n') + waktu.toString(Qt::ISODate) + QLatin1Char('\n'))
        .toUtf8();
}

std::optional<IsiCatatan> bacaCatatan(const QString& pathDatabase)
{
    QFile catatan(pathDiganti(pathDatabase));
    if (!catatan.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    const QStringList baris = QString::fromUtf8(catatan.read(16384)).split(QLatin1Char('\n'));
    const QString nama = QFileInfo(baris.value(0).trimmed()).fileName();
    if (nama.isEmpty())
        return std::nullopt;
    return IsiCatatan{nama, baris.value(1).trimmed(), QDateTime::fromString(baris.value(2).trimmed(), Qt::ISODate)};
}

// Gives a restored copy its name once a note names it. Whichever program meets the note first
// does it; the copy was whole and checked before the note was written.
bool selesaikan(const QString& tujuan)
{
    return QFileInfo(tujuan).isFile() || QFile::rename(belumSelesai(tujuan), tujuan) || QFileInfo(tujuan).isFile();
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the note only when none stands: whole, on the disk, and in one step (a link to a file
// already written), so that two restores of one file cannot both win and nobody reads half a
// note. False when a note was there. Throws GalatDatabase when none can be written.
bool tulisCatatanBaru(const QString& pathDatabase, const QByteArray& isi)
{
    const QString path = pathDiganti(pathDatabase);
    const QByteArray nama = QFile::encodeName(path);
    const auto gagal = [&](int err) {
        throw GalatDatabase(QStringLiteral("Catatan file diganti tidak dapat ditulis: %1 (%2)")
                                .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(err))));
    };
    QTemporaryFile sementara(path + QStringLiteral(".XXXXXX"));
    if (!sementara.open() || sementara.write(isi) != isi.size() || !sementara.flush() || ::fsync(sementara.handle()) != 0)
        gagal(errno);
    if (::link(QFile::encodeName(sementara.fileName()).constData(), nama.constData()) == 0) {
        syncFolder(QFileInfo(path).absolutePath());
        return true;
    }
    if (errno == EEXIST)
        return false;
    // A shared folder without hard links: made only when absent, then written.
    const int fd = ::open(nama.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        gagal(errno);
    }
    const bool ditulis = ::write(fd, isi.constData(), size_t(isi.size())) == isi.size() && ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    if (!ditulis) {
        QFile::remove(path);
        gagal(err);
    }
    syncFolder(QFileInfo(path).absolutePath());
    return true;
}

// A note that leads nowhere (its file and that file's unfinished copy both gone) is removed.
bool hapusCatatanMati(const QString& pathDatabase)
{
    if (!bacaCatatan(pathDatabase) || pengganti(pathDatabase))
        return false;
    qWarning().noquote() << "Catatan file diganti dihapus: file penggantinya tidak ada lagi:" << pathDiganti(pathDatabase);
    return QFile::remove(pathDiganti(pathDatabase));
}

// "<name>-pulih-<time>.db" beside the damaged file, or with "-2", "-3"... when that name is taken
// (two restores in one second): its lock is held from here on.
QString namaBaru(const QFileInfo& rusak, std::unique_ptr<QLockFile>& kunci)
{
    const QString dasar = QStringLiteral("%1-pulih-%2")
                              .arg(rusak.completeBaseName(), jam::sekarang().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    for (int n = 1;; ++n) {
        const QString tujuan = rusak.absoluteDir().filePath(
            (n == 1 ? dasar : QStringLiteral("%1-%2").arg(dasar).arg(n)) + QString::fromLatin1(berkas_database::ekstensi));
        kunci = kunciPemulihan(tujuan);
        if (kunci->tryLock(0) && !QFileInfo::exists(tujuan) && !QFileInfo::exists(belumSelesai(tujuan)))
            return tujuan;
        kunci->unlock();
    }
}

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

// The write lock of a company file for as long as this lives: a save that runs now ends first,
// and the next waits. A file too damaged to be locked, or one held past the busy wait, is
// marked all the same.
class KunciTulis {
public:
    explicit KunciTulis(const QString& path) : nama_(QStringLiteral("cadangan_kunci_tulis"))
    {
        // Never made: a connection to a path that is gone would create an empty file there.
        if (!QFileInfo(path).isFile())
            return;
        QSqlDatabase db = database::sambung(path, nama_);
        QSqlQuery q(db.open() ? db : QSqlDatabase());
        if (!db.isOpen() || !q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            qWarning().noquote() << "File yang diganti tidak dapat dikunci:" << path << db.lastError().text()
                                 << q.lastError().text();
    }
    ~KunciTulis()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(nama_, false);
            if (db.isOpen())
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        }
        database::tutup(nama_);
    }
    KunciTulis(const KunciTulis&) = delete;
    KunciTulis& operator=(const KunciTulis&) = delete;

private:
    QString nama_;
};

}  // namespace

void catat(const QString& folderProgram, const QString& pathDatabase, const QString& pathCadangan)
{
    QList<std::pair<QString, QString>> isi = baca(folderProgram);
    isi.removeIf([&](const auto& baris) { return berkas_database::fileSama(baris.first, pathDatabase); });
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

Pemulihan pakai(const QString& folderProgram, const QString& pathCadangan, const QString& pathRusak,
               const std::function<void(LangkahPulih)>& langkah)
{
    const auto lapor = [&](LangkahPulih l) {
        if (langkah)
            langkah(l);
    };
    // Replaced already (a colleague restored it first): no second restored file.
    if (const std::optional<Pengganti> ada = penggantiTerakhir(pathRusak))
        return {ada->path, true};
    std::unique_ptr<QLockFile> kunciSalinan;
    const QString tujuan = namaBaru(QFileInfo(pathRusak), kunciSalinan);
    const QString belum = belumSelesai(tujuan);
    auto hapusSalinan = qScopeGuard([&] {
        if (!QFileInfo::exists(tujuan))
            QFile::remove(belum);
    });
    lapor(LangkahPulih::Menyalin);
    // The restored file takes the company file's place: it is shared with whom that file was.
    berkas_database::salin(pathCadangan, belum, [&](qint64, qint64) { lapor(LangkahPulih::Menyalin); }, pathRusak);
    lapor(LangkahPulih::Mengunci);
    // From here until the note is written no colleague's save gets into the damaged file.
    const KunciTulis kunci(pathRusak);
    lapor(LangkahPulih::Mencatat);
    hapusCatatanMati(pathRusak);
    if (!tulisCatatanBaru(pathRusak, tulisanCatatan(tujuan, pathCadangan))) {
        if (const std::optional<Pengganti> ada = penggantiTerakhir(pathRusak))
            return {ada->path, true};
        throw GalatDatabase(
            QStringLiteral("File ini sedang dipulihkan program lain: %1").arg(QDir::toNativeSeparators(pathRusak)));
    }
    // The note names the copy now: cut off from here, the next start finishes the restore.
    hapusSalinan.dismiss();
    lapor(LangkahPulih::Menamai);
    if (!selesaikan(tujuan))
        throw GalatDatabase(QStringLiteral("Salinan cadangan tidak dapat dinamai %1").arg(QDir::toNativeSeparators(tujuan)));
    syncFolder(QFileInfo(tujuan).absolutePath());
    lapor(LangkahPulih::MenulisLokasi);
    // Should it fail, the note still leads the next start here (and that start says so).
    if (!lokasi::tulis(folderProgram, tujuan))
        qWarning().noquote() << "Lokasi.txt tidak dapat ditulis di" << folderProgram;
    lapor(LangkahPulih::Selesai);
    return {tujuan, false};
}

std::optional<Pengganti> pengganti(const QString& pathDatabase)
{
    const std::optional<IsiCatatan> isi = bacaCatatan(pathDatabase);
    if (!isi)
        return std::nullopt;
    const QString path = QFileInfo(pathDatabase).absoluteDir().filePath(isi->nama);
    if (!QFileInfo::exists(path) && !QFileInfo::exists(belumSelesai(path)))
        return std::nullopt;
    return Pengganti{path, isi->cadangan, isi->waktu};
}

std::optional<Pengganti> penggantiTerakhir(const QString& pathDatabase)
{
    std::optional<Pengganti> hasil;
    QString kini = pathDatabase;
    // A restored file may itself be replaced later; a note that leads back is not followed round.
    for (int langkah = 0; langkah < 20; ++langkah) {
        const std::optional<Pengganti> berikut = pengganti(kini);
        if (!berikut || !selesaikan(berikut->path) || berkas_database::fileSama(berikut->path, pathDatabase))
            break;
        hasil = berikut;
        kini = berikut->path;
    }
    return hasil;
}

QString teksIsi(const Pengganti& pengganti)
{
    const QString dari = pengganti.waktuCadangan.isValid()
                             ? QStringLiteral(" (%1)").arg(pengganti.waktuCadangan.toLocalTime().toString(
                                   QStringLiteral("dd/MM/yyyy HH:mm")))
                             : QString();
    const QString cadangan = pengganti.cadangan.isEmpty() ? QStringLiteral(" yang dipakai")
                                                          : QStringLiteral(" ") + QDir::toNativeSeparators(pengganti.cadangan);
    return QStringLiteral("File pengganti itu berisi data cadangan%1%2: yang disimpan sesudah cadangan itu dibuat tidak "
                          "ada di dalamnya dan perlu dimasukkan lagi.")
        .arg(cadangan, dari);
}

QString pesanDiganti(const QString& pathDatabase, const Pengganti& pengganti, const QString& akibat)
{
    return QStringLiteral("File database ini sudah diganti dengan cadangan (\"Pakai Cadangan\"):\n%1\n"
                          "File yang dipakai sekarang:\n%2\n%3\n%4")
        .arg(QDir::toNativeSeparators(pathDatabase), QDir::toNativeSeparators(pengganti.path), teksIsi(pengganti), akibat);
}

void periksaBolehDicadangkan(const QString& pathDatabase)
{
    if (const std::optional<Pengganti> p = pengganti(pathDatabase))
        throw GalatData(pesanDiganti(pathDatabase, *p,
                                     QStringLiteral("Backup tidak dibuat: file ini tidak dipakai lagi. Tutup program lalu "
                                                    "buka lagi: program akan membuka file pengganti itu, lalu buat backup "
                                                    "dari sana.")));
}

int rapikanPemulihan(const QString& folderProgram)
{
    const std::optional<QString> dipakai = lokasi::baca(folderProgram);
    if (!dipakai)
        return 0;
    const QDir folder = QFileInfo(*dipakai).absoluteDir();
    if (!folder.exists())
        return 0;
    berkas_database::bersihkanSementara(folder.absolutePath());
    // The restored files the notes in this folder name.
    QStringList dicatat;
    for (const QFileInfo& info : folder.entryInfoList({QStringLiteral("*.diganti")}, QDir::Files | QDir::Hidden)) {
        const QString pathDatabase = info.absoluteFilePath().chopped(qsizetype(qstrlen(".diganti")));
        if (hapusCatatanMati(pathDatabase))
            continue;
        if (const std::optional<IsiCatatan> isi = bacaCatatan(pathDatabase))
            dicatat << isi->nama;
    }
    int dihapus = 0;
    // Each unfinished copy, and each lock a restore cut off during its copy left without one.
    const QString ekor = QString::fromLatin1(berkas_database::ekstensi) + QLatin1String(akhiranBelumSelesai);
    QStringList tujuan;
    for (const QString& nama : folder.entryList({QStringLiteral("*-pulih-*") + ekor, QStringLiteral("*-pulih-*") + ekor +
                                                                                        QStringLiteral(".kunci")},
                                                QDir::Files | QDir::Hidden))
        tujuan << folder.absoluteFilePath(nama.left(nama.lastIndexOf(QLatin1String(akhiranBelumSelesai))));
    tujuan.removeDuplicates();
    for (const QString& t : std::as_const(tujuan)) {
        const auto kunci = kunciPemulihan(t);
        // A restore still running.
        if (!kunci->tryLock(0))
            continue;
        // Cut off after its note: the restore is finished. Before it: nothing names the copy.
        if (dicatat.contains(QFileInfo(t).fileName()))
            selesaikan(t);
        else if (QFile::remove(belumSelesai(t)))
            ++dihapus;
        kunci->unlock();
    }
    return dihapus;
}

}  // namespace selvantar::cadangan
