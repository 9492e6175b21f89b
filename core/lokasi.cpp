/*
 * Finds the program's folder and reads, writes and tidies the small file that names the company
 * database. What tulis quotes, baca takes back through fieldPertama, both in the local 8-bit
 * encoding, so the two must change together. A folder given to setelFolderProgram steers
 * folderProgram and pathTemplate; the other functions work in the folder passed to them.
 */
#include "core/lokasi.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace selvantar::lokasi {
namespace {
QString& folderDisetel()
{
    static QString folder;
    return folder;
}
}  // namespace

QString folderProgram()
{
    // An empty override counts as none, so setting an empty string brings the executable's folder
    // back.
    return folderDisetel().isEmpty() ? QCoreApplication::applicationDirPath() : folderDisetel();
}

void setelFolderProgram(const QString& folder) { folderDisetel() = folder; }

QString pathTemplate() { return QDir(folderProgram()).filePath(QStringLiteral("New/data.db")); }

QString fieldPertama(const QString& isi)
{
    const QString baris = isi.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
    const QString tanpaAwal = baris.trimmed();
    if (tanpaAwal.startsWith(QLatin1Char('"'))) {
        const qsizetype tutup = tanpaAwal.indexOf(QLatin1Char('"'), 1);
        // For "D:\x.db",1 the closing quote is at 8, so seven characters from 1 give D:\x.db; with
        // no closing quote the rest of the line is taken.
        return tutup < 0 ? tanpaAwal.mid(1) : tanpaAwal.mid(1, tutup - 1);
    }
    return baris.section(QLatin1Char(','), 0, 0).trimmed();
}

std::optional<QString> baca(const QString& folderProgram)
{
    // A path and its quotes fit many times over; a file named here never needs more.
    constexpr qint64 batasBaca = 64 * 1024;
    const QString nama = QDir(folderProgram).filePath(QString::fromLatin1(namaFile));
    // Opening a pipe waits for a writer and a device such as /dev/zero never ends: only a plain
    // file (or a link to one) is opened at all.
    if (!QFileInfo(nama).isFile())
        return std::nullopt;
    QFile f(nama);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString path = fieldPertama(QString::fromLocal8Bit(f.read(batasBaca)));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool tulis(const QString& folderProgram, const QString& pathDatabase)
{
    QSaveFile f(QDir(folderProgram).filePath(QString::fromLatin1(namaFile)));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray isi = "\"" + pathDatabase.trimmed().toLocal8Bit() + "\"\r\n";
    // A short write returns false before commit, and QSaveFile then discards its temporary file,
    // leaving the old file as it was.
    return f.write(isi) == isi.size() && f.commit();
}

int bersihkanSisa(const QString& folderProgram)
{
    static const QRegularExpression pola(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(QLatin1String(namaFile))));
    const QDateTime batas = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QDir dir(folderProgram);
    int dihapus = 0;
    // The age test comes before the removal, and a file that cannot be removed is not counted.
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden))
        if (pola.match(info.fileName()).hasMatch() && info.lastModified().toUTC() < batas &&
            QFile::remove(info.absoluteFilePath()))
            ++dihapus;
    return dihapus;
}

}  // namespace selvantar::lokasi
