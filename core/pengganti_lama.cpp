#include "core/pengganti_lama.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "core/berkas_database.h"

namespace selvantar::pengganti_lama {
namespace {

QString belumSelesai(const QString& tujuan) { return tujuan + QStringLiteral(".memulihkan"); }

// Whether anything stands at the note's path (a link to nowhere too), readable or not.
bool adaDiPath(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The files the previous version's restores of `pathDatabase` made beside it
// ("<name>-pulih-<time>.db", maybe still "….memulihkan"), newest first.
QStringList hasilPulihDiSamping(const QString& pathDatabase)
{
    const QFileInfo info(pathDatabase);
    const QString pola = info.completeBaseName() + QStringLiteral("-pulih-*");
    QStringList hasil;
    for (const QString& nama : info.absoluteDir().entryList({pola}, QDir::Files, QDir::Name | QDir::Reversed))
        hasil << QDir::toNativeSeparators(info.absoluteDir().filePath(nama));
    return hasil;
}

// The note's first line holds the restored file's path as the restorer reached it (only its
// name counts), then the backup's path and when it was made.
std::optional<Pengganti> pengganti(const QString& pathDatabase)
{
    QFile catatan(pathDatabase + QStringLiteral(".diganti"));
    if (!catatan.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (adaDiPath(catatan.fileName()))
            throw CatatanTakTerbaca(catatan.fileName(), pathDatabase);
        return std::nullopt;
    }
    const QByteArray isi = catatan.read(16384);
    if (catatan.error() != QFileDevice::NoError)
        throw CatatanTakTerbaca(catatan.fileName(), pathDatabase);
    const QStringList baris = QString::fromUtf8(isi).split(QLatin1Char('\n'));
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

CatatanTakTerbaca::CatatanTakTerbaca(const QString& catatan, const QString& pathDatabase)
    : Galat([&] {
          const QStringList pulih = hasilPulihDiSamping(pathDatabase);
          const QString disamping =
              pulih.isEmpty() ? QStringLiteral("Tidak ada file pengganti (\"-pulih-\") di folder yang sama.")
                              : QStringLiteral("File pengganti di folder yang sama (yang terbaru lebih dulu):\n%1")
                                    .arg(pulih.join(QLatin1Char('\n')));
          return QStringLiteral("File database %1 sudah diganti dengan cadangan (\"Pakai Cadangan\") oleh program versi "
                                "sebelumnya, tetapi catatan penggantiannya tidak dapat dibaca:\n%2\n%3\nFile database "
                                "tidak dibuka, supaya tidak ada yang disimpan di file yang sudah diganti. Minta "
                                "administrator mengizinkan semua pengguna membaca catatan itu, lalu pilih \"Coba "
                                "Lagi\"; atau buka file penggantinya lewat \"Ubah Lokasi Database\".")
              .arg(QDir::toNativeSeparators(pathDatabase), QDir::toNativeSeparators(catatan), disamping);
      }())
{
}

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
