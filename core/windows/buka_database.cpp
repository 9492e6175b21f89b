#include "core/windows/buka_database.h"

#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

#include "core/cadangan.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/lokasi.h"
#include "core/skema.h"
#include "ui/pesan.h"

namespace selvantar {
namespace {

// How long one look at a busy file waits while the wait box shows, in ms: short, so the box
// stays responsive.
constexpr int tungguSekali = 300;

enum class Langkah { Selesai, CobaLagi, Contoh, Keluar };

QString judul() { return ui::judulBawaan(); }

// Opens the file "Lokasi.txt" names as `database::buka` does. When the opening owes the file its
// full integrity check, a window says so while it runs: on a large file it takes minutes, and a
// start that looks hung is the one a user ends.
database::PilihanDatabase bukaDanPeriksa(QWidget* induk, const QString& folder, int tungguMs)
{
    std::unique_ptr<QProgressDialog> jendela;
    const auto sela = [&] {
        if (!jendela) {
            const QString path = lokasi::baca(folder).value_or(QString());
            jendela = std::make_unique<QProgressDialog>(
                QStringLiteral("Memeriksa keutuhan file database:\n%1\n\nJurnal yang tertinggal di samping file ini "
                               "diterapkan saat dibuka, dan file belum lulus pemeriksaan keutuhan. Pada file yang besar "
                               "pemeriksaan ini dapat memakan beberapa menit. Jangan tutup program.")
                    .arg(QDir::toNativeSeparators(path)),
                QString(), 0, 0, induk);
            jendela->setWindowTitle(judul());
            jendela->setWindowModality(Qt::ApplicationModal);
            jendela->setMinimumDuration(0);
            jendela->show();
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    return database::buka(folder, tungguMs, sela);
}

// Another program holds the file: say so and try again every second by itself until it is free,
// or until the user tries at once or leaves.
// `pilihan` holds the last look at the file.
Langkah tungguFileBebas(QWidget* induk, database::PilihanDatabase& pilihan, const QString& folder)
{
    const QString teks = pilihan.gagal->teks + QStringLiteral("\n\nProgram menunggu sampai file bebas, lalu membukanya sendiri.");
    const int jawab = ui::pilih(induk, teks, judul(), {QStringLiteral("Coba Lagi"), QStringLiteral("Keluar")},
                                ui::Ikon::Informasi, [&] {
                                    pilihan = bukaDanPeriksa(induk, folder, tungguSekali);
                                    return !pilihan.gagal || pilihan.gagal->sebab != SebabGagal::Sibuk;
                                });
    if (jawab == -1)
        return Langkah::Selesai;
    return jawab == 0 ? Langkah::CobaLagi : Langkah::Keluar;
}

// A damaged file is not worked on: the newest backup remembered for it is offered, put back as a
// new file beside it; the damaged one stays as it is.
Langkah tawarkanCadangan(QWidget* induk, const database::GagalBuka& gagal, const QString& pathRusak,
                         const QString& folder)
{
    const std::optional<QString> cadangan = cadangan::terakhir(folder, pathRusak);
    // Opening may have changed it already (a journal left beside it replayed): the text says so.
    QString teks = gagal.teks + (gagal.diubahSaatDibuka ? QStringLiteral("\n\nFile ini tidak dipakai.")
                                                        : QStringLiteral("\n\nFile ini tidak dipakai dan tidak diubah."));
    QStringList tombol;
    if (cadangan) {
        teks += QStringLiteral("\nCadangan terakhir: %1 (%2).\n\"Pakai Cadangan\" menyalinnya menjadi file database "
                               "baru di folder yang sama dan membukanya.")
                    .arg(QDir::toNativeSeparators(*cadangan),
                         QFileInfo(*cadangan).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        tombol << QStringLiteral("Pakai Cadangan");
    }
    tombol << QStringLiteral("Data Contoh") << QStringLiteral("Keluar");
    const QString dipilih = tombol.value(ui::pilih(induk, teks, judul(), tombol, ui::Ikon::Kritis));
    if (dipilih == QLatin1String("Pakai Cadangan")) {
        try {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const cadangan::Pemulihan hasil = cadangan::pakai(folder, *cadangan, pathRusak);
            QApplication::restoreOverrideCursor();
            // Replaced already by a colleague's restore: the next look follows it and says so.
            if (!hasil.sudahDiganti)
                if (const std::optional<cadangan::Pengganti> baru = cadangan::pengganti(pathRusak))
                    ui::pesan(induk, QStringLiteral("Cadangan disalin ke %1 dan dipakai sebagai database.\n%2")
                                         .arg(QDir::toNativeSeparators(hasil.path), cadangan::teksIsi(*baru)),
                              judul(), ui::Ikon::Informasi);
            return Langkah::CobaLagi;
        } catch (const Galat& g) {
            QApplication::restoreOverrideCursor();
            ui::pesan(induk, QStringLiteral("Cadangan tidak dapat dipakai:\n%1").arg(g.pesan()), judul(), ui::Ikon::Kritis);
            return Langkah::Keluar;
        }
    }
    return dipilih == QLatin1String("Data Contoh") ? Langkah::Contoh : Langkah::Keluar;
}

// Copies an earlier opening cut off left beside the company file or the sample: the one that may
// be needed stays and the user is told where, the others go.
void rapikanSalinanTerputus(QWidget* induk, const QString& folder)
{
    QStringList folderData{QDir(folder).absolutePath()};
    if (const std::optional<QString> path = lokasi::baca(folder)) {
        const QString folderFile = QFileInfo(*path).absolutePath();
        if (QFileInfo(folderFile).isDir() && !folderData.contains(folderFile))
            folderData.prepend(folderFile);
    }
    QStringList disimpan;
    for (const QString& f : std::as_const(folderData))
        disimpan << database::rapikanSalinanTerputus(f);
    if (!disimpan.isEmpty())
        ui::pesan(induk, database::pesanSalinanTerputus(disimpan), judul(), ui::Ikon::Peringatan);
}

// The file "Lokasi.txt" names could not be opened: the user is told which file and why, and
// chooses. The sample is never opened in its place unasked.
Langkah tanyaGagal(QWidget* induk, database::PilihanDatabase& pilihan, const QString& folder)
{
    const database::GagalBuka gagal = *pilihan.gagal;
    if (gagal.sebab == SebabGagal::Sibuk)
        return tungguFileBebas(induk, pilihan, folder);
    const std::optional<QString> path = lokasi::baca(folder);
    if (gagal.sebab == SebabGagal::Rusak && path)
        return tawarkanCadangan(induk, gagal, *path, folder);
    const int jawab = ui::pilih(induk, gagal.teks, judul(),
                                {QStringLiteral("Coba Lagi"), QStringLiteral("Data Contoh"), QStringLiteral("Keluar")},
                                ui::Ikon::Kritis);
    return jawab == 0 ? Langkah::CobaLagi : jawab == 1 ? Langkah::Contoh : Langkah::Keluar;
}

}  // namespace

bool buka_database(QWidget* induk)
{
    const QString folder = lokasi::folderProgram();
    // A "Pakai Cadangan" of an earlier run cut off on the way is finished or removed first.
    cadangan::rapikanPemulihan(folder);
    rapikanSalinanTerputus(induk, folder);
    database::PilihanDatabase pilihan = bukaDanPeriksa(induk, folder, tungguSekali);
    bool contohDipilih = false;
    while (pilihan.gagal) {
        switch (tanyaGagal(induk, pilihan, folder)) {
        case Langkah::Keluar:
            return false;
        case Langkah::Selesai:  // the wait ended by itself; `pilihan` is its last look
            break;
        case Langkah::Contoh:
            contohDipilih = true;
            pilihan = database::bukaContoh(folder);
            break;
        case Langkah::CobaLagi:
            pilihan = bukaDanPeriksa(induk, folder, tungguSekali);
            break;
        }
    }
    if (pilihan.pakaiContoh && !contohDipilih && !pilihan.path.isEmpty())
        ui::pesan(induk, QStringLiteral("Database / file Lokasi.txt tidak di temukan, Anda memakai data contoh"),
                  judul(), ui::Ikon::Informasi);
    if (pilihan.path.isEmpty()) {
        ui::pesan(induk, QStringLiteral("Database contoh tidak ditemukan "), judul(), ui::Ikon::Kritis);
        return false;
    }
    if (!pilihan.pindah.isEmpty())
        ui::pesan(induk, pilihan.pindah, judul(), ui::Ikon::Informasi);
    if (!pilihan.diubahSaatDibuka.isEmpty())
        ui::pesan(induk, pilihan.diubahSaatDibuka, judul(), ui::Ikon::Peringatan);
    // Repeats an older file holds: one message for all of them.
    if (!pilihan.catatan.isEmpty())
        ui::pesan(induk, skema::pesanDataGanda(pilihan.catatan), judul(), ui::Ikon::Peringatan);
    return true;
}

}  // namespace selvantar
