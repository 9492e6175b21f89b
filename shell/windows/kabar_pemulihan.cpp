#include "shell/windows/kabar_pemulihan.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include "core/cadangan.h"
#include "core/database.h"
#include "core/galat.h"
#include "ui/pesan.h"

namespace selvantar::kabar_pemulihan {
namespace {

// How often a running program looks, in ms; and how long one look waits for a busy file.
constexpr int setiapMs = 5000;
constexpr int tungguMs = 100;

QString kunci(const QString& pathDatabase)
{
    const QFileInfo info(pathDatabase);
    const QString path = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    return QStringLiteral("Pemulihan/") + QString::fromLatin1(QUrl::toPercentEncoding(path));
}

// Kept in the user's settings, beside the main window's place.
const QString organisasi = QStringLiteral("Selvantar");

void lihatFileDipakai()
{
    const QString path = database::koneksi().databaseName();
    if (!database::koneksi().isOpen() || path.isEmpty())
        return;
    const QString nama = QStringLiteral("kabar_pemulihan");
    {
        QSqlDatabase db = database::sambung(path, nama, tungguMs);
        db.setConnectOptions(db.connectOptions() + QStringLiteral(";QSQLITE_OPEN_READONLY"));
        if (db.open())
            periksa(QApplication::activeWindow(), db);
    }
    database::tutup(nama);
}

}  // namespace

void ingat(const QString& pathDatabase, const QString& kode)
{
    QSettings(organisasi, QCoreApplication::applicationName()).setValue(kunci(pathDatabase), kode);
}

void periksa(QWidget* induk, const QSqlDatabase& db)
{
    std::optional<cadangan::Pemulihan> terakhir;
    try {
        terakhir = cadangan::pemulihanTerakhir(db);
    } catch (const Galat&) {
        return;
    }
    const QString kode = terakhir ? terakhir->kode : QString();
    const QString k = kunci(db.databaseName());
    QSettings s(organisasi, QCoreApplication::applicationName());
    const bool dikenal = s.contains(k);
    if (dikenal && s.value(k).toString() == kode)
        return;
    // Remembered before it is said: a look while the message is up says nothing again.
    s.setValue(k, kode);
    s.sync();
    if (dikenal && terakhir)
        ui::pesan(induk, cadangan::teksPemulihan(*terakhir), ui::judulBawaan(), ui::Ikon::Peringatan);
}

void pasang(QObject* pemilik)
{
    auto* jam = new QTimer(pemilik);
    QObject::connect(jam, &QTimer::timeout, jam, &lihatFileDipakai);
    jam->start(setiapMs);
}

}  // namespace selvantar::kabar_pemulihan
