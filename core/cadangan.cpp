#include "core/cadangan.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "core/berkas_database.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/lokasi.h"

namespace selvantar::cadangan {
namespace {

QString pathCatatan(const QString& folderProgram) { return QDir(folderProgram).filePath(QString::fromLatin1(namaFile)); }

QString berkutip(const QString& path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

// A restored copy before "Lokasi.txt" names it.
constexpr const char* akhiranBelumSelesai = ".memulihkan";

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

QString pathDiganti(const QString& pathDatabase) { return pathDatabase + QStringLiteral(".diganti"); }

// Marks the file as replaced by `penggantinya`, put on the disk before the write lock goes.
void tandaiDiganti(const QString& pathDatabase, const QString& penggantinya)
{
    QSaveFile f(pathDiganti(pathDatabase));
    if (f.open(QIODevice::WriteOnly) && f.write((QFileInfo(penggantinya).absoluteFilePath() + QStringLiteral("\n")).toUtf8()) > 0 &&
        f.commit())
        return;
    qWarning().noquote() << "Catatan file diganti tidak dapat ditulis:" << f.fileName() << f.errorString();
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

QString pakai(const QString& folderProgram, const QString& pathCadangan, const QString& pathRusak)
{
    const QFileInfo rusak(pathRusak);
    const QString nama = QStringLiteral("%1-pulih-%2%3")
                             .arg(rusak.completeBaseName(), jam::sekarang().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                                  QString::fromLatin1(berkas_database::ekstensi));
    const QString tujuan = rusak.absoluteDir().filePath(nama);
    const QString belum = tujuan + QLatin1String(akhiranBelumSelesai);
    // The restored file takes the company file's place: it is shared with whom that file was.
    berkas_database::salin(pathCadangan, belum, {}, pathRusak);
    // From here until the note is written no colleague's save gets into the damaged file.
    const KunciTulis kunci(pathRusak);
    if (!lokasi::tulis(folderProgram, tujuan)) {
        QFile::remove(belum);
        throw GalatData(
            QStringLiteral("Lokasi.txt tidak dapat ditulis di %1").arg(QDir::toNativeSeparators(folderProgram)));
    }
    if (!QFile::rename(belum, tujuan))
        throw GalatDatabase(QStringLiteral("Salinan cadangan tidak dapat dinamai %1").arg(QDir::toNativeSeparators(tujuan)));
    tandaiDiganti(pathRusak, tujuan);
    return tujuan;
}

std::optional<QString> pengganti(const QString& pathDatabase)
{
    QFile catatan(pathDiganti(pathDatabase));
    if (!catatan.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    const QString path = QString::fromUtf8(catatan.readLine(4096)).trimmed();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> penggantiTerakhir(const QString& pathDatabase)
{
    std::optional<QString> hasil;
    QString kini = pathDatabase;
    // A restored file may itself be replaced later; a note that leads back is not followed round.
    for (int langkah = 0; langkah < 20; ++langkah) {
        const std::optional<QString> berikut = pengganti(kini);
        if (!berikut || !QFileInfo(*berikut).isFile() || berkas_database::fileSama(*berikut, pathDatabase))
            break;
        hasil = kini = *berikut;
    }
    return hasil;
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
    int dihapus = 0;
    const QString pola = QStringLiteral("*-pulih-*%1%2").arg(QString::fromLatin1(berkas_database::ekstensi),
                                                             QLatin1String(akhiranBelumSelesai));
    for (const QFileInfo& info : folder.entryInfoList({pola}, QDir::Files | QDir::Hidden)) {
        const QString tujuan = info.absoluteFilePath().chopped(qsizetype(qstrlen(akhiranBelumSelesai)));
        // Cut off between naming it in Lokasi.txt and the rename: the restore is finished.
        if (berkas_database::fileSama(tujuan, *dipakai) && !QFileInfo::exists(tujuan) &&
            QFile::rename(info.absoluteFilePath(), tujuan))
            continue;
        if (QFile::remove(info.absoluteFilePath()))
            ++dihapus;
    }
    return dihapus;
}

}  // namespace selvantar::cadangan
