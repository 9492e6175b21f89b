#include "core/cadangan.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/berkas_database.h"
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
    berkas_database::salin(pathCadangan, belum);
    if (!lokasi::tulis(folderProgram, tujuan)) {
        QFile::remove(belum);
        throw GalatData(
            QStringLiteral("Lokasi.txt tidak dapat ditulis di %1").arg(QDir::toNativeSeparators(folderProgram)));
    }
    if (!QFile::rename(belum, tujuan))
        throw GalatDatabase(QStringLiteral("Salinan cadangan tidak dapat dinamai %1").arg(QDir::toNativeSeparators(tujuan)));
    return tujuan;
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
