#include "core/pengganti_lama.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "core/berkas_database.h"

namespace selvantar::pengganti_lama {
namespace {

QString belumSelesai(const QString& tujuan) { return tujuan + QStringLiteral(".memulihkan"); }

// The note's first line holds the restored file's path as the restorer reached it (only its
// name counts), then the backup's path and when it was made.
std::optional<Pengganti> pengganti(const QString& pathDatabase)
{
    QFile catatan(pathDatabase + QStringLiteral(".diganti"));
    if (!catatan.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    const QStringList baris = QString::fromUtf8(catatan.read(16384)).split(QLatin1Char('\n'));
    const QString nama = QFileInfo(baris.value(0).trimmed()).fileName();
    if (nama.isEmpty())
        return std::nullopt;
    const QString path = QFileInfo(pathDatabase).absoluteDir().filePath(nama);
    if (!QFileInfo::exists(path) && !QFileInfo::exists(belumSelesai(path)))
        return std::nullopt;
    return Pengganti{path, baris.value(1).trimmed(), QDateTime::fromString(baris.value(2).trimmed(), Qt::ISODate)};
}

// The copy was whole and checked before the note named it.
bool selesaikan(const QString& tujuan)
{
    return QFileInfo(tujuan).isFile() || QFile::rename(belumSelesai(tujuan), tujuan) || QFileInfo(tujuan).isFile();
}

}  // namespace

std::optional<Pengganti> penggantiTerakhir(const QString& pathDatabase)
{
    std::optional<Pengganti> hasil;
    QString kini = pathDatabase;
    // A restored file may itself have been replaced later; a note that leads back is not followed round.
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

}  // namespace selvantar::pengganti_lama
