#include "ui/simpan_ui.h"

#include <exception>
#include <optional>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QTimer>

#include "core/dibatalkan.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/log_program.h"
#include "core/simpan.h"
#include "core/tanda_pemulihan.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/tahan_masukan.h"

namespace selvantar::ui {
namespace {

// The file the program works on (the shared connection's), when one is open.
QString fileDipakai()
{
    const QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(QSqlDatabase::defaultConnection), false);
    return db.isValid() && db.isOpen() ? db.databaseName() : QString();
}

QString teksMenunggu(const QString& path, const QString& oleh, qint64 detik)
{
    return QStringLiteral("Menunggu pemulihan file database dari cadangan (\"Pakai Cadangan\") oleh %1: sudah %2 "
                          "detik.\n%3\n\nPenyimpanan dilanjutkan sendiri begitu pemulihan selesai, ke dalam file yang "
                          "sudah dipulihkan. Jangan tutup program.")
        .arg(oleh)
        .arg(detik)
        .arg(QDir::toNativeSeparators(path));
}

// Another program's restore of the file at `path` runs: a box says so, naming who restores and the
// seconds waited so far, while the event loop turns (windows repaint, timers run) and the user's
// input to every other window is held back, so that nothing else starts meanwhile. Returns once no
// restore runs, or past `batas` (the save then meets the restore and is refused naming it); false
// when the user gave the wait up ("Batal").
bool tungguPemulihan(QWidget* induk, const QString& path, const QDeadlineTimer& batas)
{
    std::optional<QString> oleh =
        tanda_pemulihan::olehProgramLain(path) ? tanda_pemulihan::pemulih(path) : std::nullopt;
    if (!oleh || batas.hasExpired())
        return true;
    QProgressDialog kotak(teksMenunggu(path, *oleh, 0), QStringLiteral("Batal"), 0, 0, induk);
    kotak.setObjectName(QStringLiteral("menungguPemulihan"));
    kotak.setWindowTitle(QStringLiteral("Pesan"));
    kotak.setWindowModality(Qt::NonModal);
    kotak.setAutoReset(false);
    kotak.setAutoClose(false);
    const TahanMasukan tahan(&kotak);
    QElapsedTimer jam;
    jam.start();
    QEventLoop tunggu;
    bool batal = false;
    QTimer lihat;
    lihat.setInterval(250);
    QObject::connect(&lihat, &QTimer::timeout, &tunggu, [&] {
        if (batas.hasExpired() || !tanda_pemulihan::olehProgramLain(path)) {
            tunggu.quit();
            return;
        }
        if (const std::optional<QString> kini = tanda_pemulihan::pemulih(path))
            oleh = kini;
        kotak.setLabelText(teksMenunggu(path, *oleh, jam.elapsed() / 1000));
    });
    QObject::connect(&kotak, &QProgressDialog::canceled, &tunggu, [&] {
        batal = true;
        tunggu.quit();
    });
    kotak.show();
    lihat.start();
    tunggu.exec();
    return !batal;
}

}  // namespace

// A save that met a restore once it had begun runs again from its start when the restore is over,
// if nothing of it was stored: its checks read the file as it was before the restore.
bool simpanMelewatiPemulihan(QWidget* induk, const std::function<void()>& aksi)
{
    const QDeadlineTimer batas(tanda_pemulihan::tungguMaksMs);
    QString path = fileDipakai();
    for (;;) {
        if (!path.isEmpty() && !tungguPemulihan(induk, path, batas))
            return false;
        const PemulihanDitungguPemanggil penanti;
        try {
            aksi();
            return true;
        } catch (const FileDipakai& f) {
            const QString dipulihkan = f.pathPemulihan();
            // This program's own restore never ends while one of its saves waits.
            const bool milikSendiri =
                !tanda_pemulihan::olehProgramLain(dipulihkan) && tanda_pemulihan::berjalan(dipulihkan).has_value();
            if (dipulihkan.isEmpty() || penanti.adaYangDisimpan() || batas.hasExpired() || milikSendiri)
                throw;
            path = dipulihkan;
        }
    }
}

bool jalankanSimpan(QWidget* induk, const std::function<void()>& aksi, const QString& pesanSukses,
                    const QString& pesanGagal, const QString& judulGagal)
{
    const auto gagal = [&](const QString& alasan) {
        pesan(induk, pesanGagal.isEmpty() ? alasan : pesanGagal + QLatin1Char('\n') + alasan, judulGagal,
              Ikon::Kritis);
    };
    if (!periksaKotakAngka(induk))
        return false;
    try {
        if (!simpanMelewatiPemulihan(induk, aksi))
            return false;
    } catch (const KunciTerpakai& k) {
        pesan(induk, k.pesan(), QStringLiteral("Pesan"), Ikon::Peringatan);
        return false;
    } catch (const GalatData& g) {
        pesan(induk, g.pesan(), QStringLiteral("Pesan"), Ikon::Informasi);
        return false;
    } catch (const Galat& g) {
        gagal(g.pesan());
        return false;
    } catch (const std::exception& e) {
        // Not one of ours, so not worded for the user: the text goes to the log.
        qWarning().noquote() << "Penyimpanan gagal:" << QString::fromLocal8Bit(e.what());
        gagal(QStringLiteral("Terjadi kesalahan. ") + logprogram::rujukan());
        return false;
    }
    if (!pesanSukses.isEmpty())
        pesan(induk, pesanSukses);
    return true;
}

bool jalankanSimpan(QWidget* induk, const QSqlDatabase& db, const QString& userId,
                    const std::function<void(Simpanan&)>& tulis, const QString& pesanSukses,
                    const QString& pesanGagal)
{
    return jalankanSimpan(
        induk,
        [&] {
            Simpanan s(db, userId);
            tulis(s);
            s.selesai();
        },
        pesanSukses, pesanGagal);
}

bool jalankanSimpanAtau(QWidget* induk, const std::function<void()>& aksi, const QString& pesanGagal)
{
    if (!periksaKotakAngka(induk))
        return false;
    try {
        if (!simpanMelewatiPemulihan(induk, aksi))
            return false;
    } catch (const KunciTerpakai& k) {
        pesan(induk, k.pesan(), QStringLiteral("Pesan"), Ikon::Peringatan);
        return false;
    } catch (const dokumen::Ditolak& d) {
        // A refusal met under the lock says what another user changed; the fixed text would not.
        pesan(induk, d.pesan(), QStringLiteral("Pesan"));
        return false;
    } catch (const Galat&) {
        pesan(induk, pesanGagal, judulBawaan());
        return false;
    }
    return true;
}

bool jalankanAtauLapor(QWidget* induk, const std::function<void()>& aksi)
{
    try {
        aksi();
    } catch (const Dibatalkan&) {
        return false;
    } catch (const Galat& g) {
        pesan(induk, g.pesan(), QStringLiteral("Pesan"), Ikon::Kritis);
        return false;
    }
    return true;
}

}  // namespace selvantar::ui
