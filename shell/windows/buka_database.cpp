#include "shell/windows/buka_database.h"

#include <functional>
#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>

#include "core/berkas_database.h"
#include "core/cadangan.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/lokasi.h"
#include "core/skema.h"
#include "shell/windows/kabar_pemulihan.h"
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
                QStringLiteral("Memeriksa keutuhan file database:\n%1\n\nFile ini belum lulus pemeriksaan keutuhan "
                               "sejak jurnal yang tertinggal di sampingnya diterapkan atau sejak program menemui "
                               "kerusakan di dalamnya. Pada file yang besar pemeriksaan ini dapat memakan beberapa menit. "
                               "Jangan tutup program.")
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

// The restore the user asked for ended; what the file holds now is said. When a colleague restored
// it first, from an older backup than the user's own, the user is told that too.
void laporPemulihan(QWidget* induk, const cadangan::HasilPulih& hasil, const QString& pathRusak, const QString& milikSendiri)
{
    kabar_pemulihan::ingat(pathRusak, hasil.pemulihan.kode);
    if (hasil.dipasang) {
        ui::pesan(induk, QStringLiteral("Cadangan dipasang ke dalam file database %1.\n%2")
                             .arg(QDir::toNativeSeparators(pathRusak), cadangan::teksPemulihan(hasil.pemulihan)),
                  judul(), ui::Ikon::Informasi);
        return;
    }
    QString teks = QStringLiteral("Cadangan Anda tidak dipasang: file ini sudah dipulihkan lebih dulu.\n") +
                   cadangan::teksPemulihan(hasil.pemulihan);
    if (cadangan::lebihBaruDariYangDipakai(milikSendiri, hasil.pemulihan)) {
        // Newer within the minute the used backup is shown with: the seconds tell them apart.
        const QDateTime waktuSendiri = QFileInfo(milikSendiri).lastModified();
        const QString menit = QStringLiteral("dd/MM/yyyy HH:mm");
        const bool menitSama = hasil.pemulihan.waktuCadangan.toLocalTime().toString(menit) == waktuSendiri.toString(menit);
        teks += QStringLiteral("\nCadangan Anda (%1, %2) lebih baru dari yang dipakai; datanya tidak ada di file ini.")
                    .arg(QDir::toNativeSeparators(milikSendiri),
                         waktuSendiri.toString(menitSama ? menit + QStringLiteral(":ss") : menit));
    }
    ui::pesan(induk, teks, judul(), ui::Ikon::Peringatan);
}

// What "Pakai Cadangan" is doing at a step, for its window.
QString teksLangkah(cadangan::LangkahPulih l)
{
    switch (l) {
    case cadangan::LangkahPulih::Menyiapkan:
        return QStringLiteral("Memeriksa keutuhan cadangan (pemeriksaan menyeluruh: setiap halaman, dan setiap indeks "
                              "dicocokkan dengan tabelnya). Pada file yang besar ini dapat memakan beberapa menit.");
    case cadangan::LangkahPulih::MenyimpanRusak:
        return QStringLiteral("Menyimpan salinan file database yang rusak di sampingnya.");
    case cadangan::LangkahPulih::Mengunci:
    case cadangan::LangkahPulih::Memasang:
        return QStringLiteral("Menulis isi cadangan ke dalam file database.");
    case cadangan::LangkahPulih::Selesai:
        break;
    }
    return {};
}

// While "Pakai Cadangan" runs, a window says so: checking a large backup takes minutes, and a
// start that looks hung is the one a user ends. It names the step under way and how long the
// restore has run, comes with the first step and goes with the restore's end (it is held by the
// returned step function).
std::function<void(cadangan::LangkahPulih)> jendelaPulih(QWidget* induk, const QString& pathCadangan)
{
    struct Jendela {
        std::unique_ptr<QProgressDialog> dialog;
        QElapsedTimer jam;
    };
    auto jendela = std::make_shared<Jendela>();
    return [induk, pathCadangan, jendela](cadangan::LangkahPulih l) {
        if (l == cadangan::LangkahPulih::Selesai) {
            jendela->dialog.reset();
            return;
        }
        if (!jendela->dialog) {
            jendela->jam.start();
            jendela->dialog = std::make_unique<QProgressDialog>(QString(), QString(), 0, 0, induk);
            jendela->dialog->setWindowTitle(judul());
            jendela->dialog->setWindowModality(Qt::ApplicationModal);
            jendela->dialog->setMinimumDuration(0);
        }
        const qint64 detik = jendela->jam.elapsed() / 1000;
        jendela->dialog->setLabelText(QStringLiteral("Memasang cadangan %1 ke dalam file database.\n\n%2\n\nSudah "
                                                     "berjalan %3:%4. Jangan tutup program.")
                                          .arg(QDir::toNativeSeparators(pathCadangan), teksLangkah(l))
                                          .arg(detik / 60)
                                          .arg(detik % 60, 2, 10, QLatin1Char('0')));
        if (!jendela->dialog->isVisible())
            jendela->dialog->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

// A damaged file is not worked on: the newest backup remembered for it is offered, put into the
// file itself; the damaged file is kept as a copy beside it.
Langkah tawarkanCadangan(QWidget* induk, const database::GagalBuka& gagal, const QString& pathRusak,
                         const QString& folder)
{
    const std::optional<QString> cadangan = cadangan::terakhir(folder, pathRusak);
    // What the file showed as the damage was met: the restore runs only while it still does.
    const cadangan::Saksi saksi = cadangan::saksi(pathRusak);
    // Opening may have changed it already (a journal left beside it replayed): the text says so.
    QString teks = gagal.teks + (gagal.diubahSaatDibuka ? QStringLiteral("\n\nFile ini tidak dipakai.")
                                                        : QStringLiteral("\n\nFile ini tidak dipakai dan tidak diubah."));
    QStringList tombol;
    if (cadangan) {
        teks += QStringLiteral("\nCadangan terakhir: %1 (%2).\n\"Pakai Cadangan\" memasang isi cadangan itu ke dalam "
                               "file database ini; file yang rusak disimpan dulu sebagai salinan di sampingnya.")
                    .arg(QDir::toNativeSeparators(*cadangan),
                         QFileInfo(*cadangan).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        tombol << QStringLiteral("Pakai Cadangan");
    }
    tombol << QStringLiteral("Data Contoh") << QStringLiteral("Keluar");
    const QString dipilih = tombol.value(ui::pilih(induk, teks, judul(), tombol, ui::Ikon::Kritis));
    if (dipilih == QLatin1String("Pakai Cadangan")) {
        try {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const cadangan::HasilPulih hasil =
                cadangan::pakai(*cadangan, pathRusak, saksi, cadangan::pemulihSekarang(), jendelaPulih(induk, *cadangan));
            QApplication::restoreOverrideCursor();
            laporPemulihan(induk, hasil, pathRusak, *cadangan);
            return Langkah::CobaLagi;
        } catch (const Galat& g) {
            QApplication::restoreOverrideCursor();
            ui::pesan(induk, QStringLiteral("Cadangan tidak dapat dipakai:\n%1").arg(g.pesan()), judul(), ui::Ikon::Kritis);
            // A colleague held the file: the offer comes again at the next look.
            const auto* galatFile = dynamic_cast<const GalatDatabase*>(&g);
            return galatFile && galatFile->sebab() == SebabGagal::Sibuk ? Langkah::CobaLagi : Langkah::Keluar;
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

// What a restore cut off left beside the company file, once the opening has dealt with the file's
// journal: tidied, and a copy whose fate the file cannot tell is named.
void rapikanPemulihanTerputus(QWidget* induk, const QString& folder, const database::PilihanDatabase& pilihan)
{
    const std::optional<QString> path = lokasi::baca(folder);
    if (!path || !QFileInfo(*path).isFile() || (pilihan.gagal && pilihan.gagal->sebab == SebabGagal::Sibuk))
        return;
    const QStringList disimpan = cadangan::rapikanTerputus(*path);
    if (!disimpan.isEmpty())
        ui::pesan(induk, cadangan::pesanTerputus(disimpan), judul(), ui::Ikon::Peringatan);
}

}  // namespace

bool buka_database(QWidget* induk)
{
    const QString folder = lokasi::folderProgram();
    rapikanSalinanTerputus(induk, folder);
    database::PilihanDatabase pilihan = bukaDanPeriksa(induk, folder, tungguSekali);
    rapikanPemulihanTerputus(induk, folder, pilihan);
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
    // A restore of the file since this user last worked in it.
    kabar_pemulihan::periksa(induk, database::koneksi());
    if (!pilihan.diubahSaatDibuka.isEmpty())
        ui::pesan(induk, pilihan.diubahSaatDibuka, judul(), ui::Ikon::Peringatan);
    // Repeats an older file holds: one message for all of them.
    if (!pilihan.catatan.isEmpty())
        ui::pesan(induk, skema::pesanDataGanda(pilihan.catatan), judul(), ui::Ikon::Peringatan);
    if (!pilihan.belumPasti.isEmpty())
        ui::pesan(induk, pilihan.belumPasti, judul(), ui::Ikon::Peringatan);
    return true;
}

}  // namespace selvantar
