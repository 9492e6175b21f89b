/*
 * Lets the user browse to a file and runs copies with a progress bar. aturFolder is where the
 * lists meet: a chosen drive or folder ends there, and it sets folder_, the drive, the folder list
 * and the file list in that order. tujuanBerkas turns the folder and a typed name into a target
 * path. The copy itself is a callback, run either on the window's own thread or on a worker, with
 * TampilSalin holding the window disabled for the duration in both cases.
 */
#include "ui/daftar_berkas.h"

#include <atomic>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStorageInfo>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "core/galat.h"
#include "ui/baris_aktif.h"
#include "ui/pesan.h"
#include "ui/tahan_masukan.h"

namespace selvantar {
namespace {
// Item role for the full path behind a Dir1 row, whose text is indented and mostly just the
// folder's name.
constexpr int peranPath = Qt::UserRole;
}

QStringList DaftarBerkas::drive()
{
    // The root stays first: aturFolder falls back to index 0 when no entry matches.
    QStringList hasil{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        const QString akar = s.rootPath();
        // Removable and network media; not the system's own pseudo file systems.
        if (s.isValid() && s.isReady() &&
            (akar.startsWith(QStringLiteral("/media/")) || akar.startsWith(QStringLiteral("/mnt/")) ||
             akar.startsWith(QStringLiteral("/run/media/"))) &&
            !hasil.contains(akar))
            hasil << akar;
    }
    return hasil;
}

// Only the drive list is filled here. folder_ is empty and the other two lists stay blank until
// aturFolder is called.
DaftarBerkas::DaftarBerkas(QWidget* induk, const QStringList& pola) : QObject(induk), pola_(pola)
{
    Drive1 = new QComboBox(induk);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->addItems(drive());
    Dir1 = new QListWidget(induk);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new QListWidget(induk);
    File1->setObjectName(QStringLiteral("File1"));

    // textActivated comes from a user's choice only, so the setCurrentIndex in aturFolder does not
    // lead back into aturDrive.
    connect(Drive1, &QComboBox::textActivated, this, &DaftarBerkas::aturDrive);
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { aturFolder(item->data(peranPath).toString()); });
    ui::ikutiBarisAktif(File1, [this](int baris) { emit fileDiklik(pathFile(File1->item(baris)->text())); });
}

void DaftarBerkas::aturDrive(const QString& drive) { aturFolder(drive); }

void DaftarBerkas::aturFolder(const QString& folder)
{
    const QString bersih = QDir::cleanPath(QDir(folder).absolutePath());
    // A folder that is gone leaves folder_ and the lists as they were, and folderBerubah is not
    // emitted.
    if (!QDir(bersih).exists())
        return;
    folder_ = bersih;
    // The drive whose root is the longest start of the folder.
    int pilih = 0;
    qsizetype panjang = -1;
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString akar = Drive1->itemText(i);
        // The added slash makes the match end at a folder boundary, so "/media/usb" does not claim
        // "/media/usb2". For "/media/usb/data" both "/" (1 character) and "/media/usb" (10) match,
        // and the longer wins.
        const bool di = bersih == akar || bersih.startsWith(akar.endsWith(QLatin1Char('/')) ? akar : akar + QLatin1Char('/'));
        if (di && akar.size() > panjang) {
            pilih = i;
            panjang = akar.size();
        }
    }
    // Must come before isiFolder, which takes the top of its path from the drive list's current
    // text.
    Drive1->setCurrentIndex(pilih);
    isiFolder();
    isiFile();
    emit folderBerubah(folder_);
}

void DaftarBerkas::isiFolder()
{
    Dir1->clear();
    const QString akar = Drive1->currentText();
    // The path from the drive's root down to the folder, then its sub-folders.
    QStringList jalan;
    // Climbs from folder_ to the drive's root, prepending each step so the list reads from the top
    // down. A failed cdUp also ends the loop, so it stops even if the root is never met.
    for (QDir d(folder_);; ) {
        jalan.prepend(d.absolutePath());
        if (QDir::cleanPath(d.absolutePath()) == QDir::cleanPath(akar) || !d.cdUp())
            break;
    }
    int tingkat = 0;
    for (const QString& p : jalan) {
        // The first entry keeps its full path, since dirName of "/" is empty. With drive
        // "/media/usb" and folder "/media/usb/a/b" the rows are "/media/usb", "a" and "b",
        // indented 0, 2 and 4 spaces, and sub-folders get 6.
        const QString nama = tingkat == 0 ? p : QDir(p).dirName();
        auto* item = new QListWidgetItem(QString(tingkat * 2, QLatin1Char(' ')) + nama, Dir1);
        item->setData(peranPath, p);
        ++tingkat;
    }
    // The last row is the current folder only at this moment, before the sub-folders are appended.
    Dir1->setCurrentRow(Dir1->count() - 1);
    const QDir kini(folder_);
    for (const QString& sub : kini.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(tingkat * 2, QLatin1Char(' ')) + sub, Dir1);
        item->setData(peranPath, kini.filePath(sub));
    }
}

void DaftarBerkas::isiFile()
{
    File1->clear();
    File1->addItems(QDir(folder_).entryList(pola_, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString DaftarBerkas::pathFile(const QString& nama) const { return QDir(folder_).filePath(nama); }

namespace {

// The bar's range and value for a copy's progress.
void tunjukkan(QProgressBar* bar, qint64 selesai, qint64 total)
{
    if (total == berkas_database::memeriksa) {
        // The check has no measure: the bar moves without end and says what is being done.
        bar->setFormat(QStringLiteral("memeriksa"));
        bar->setRange(0, 0);
        return;
    }
    bar->resetFormat();
    bar->setRange(0, 1000);
    // Scaled to thousandths because the bar takes int while the counts are qint64: 3 of 8 gives
    // 375. A total of 0 shows 0 instead of dividing by it.
    bar->setValue(total > 0 ? static_cast<int>(selesai * 1000 / total) : 0);
}

// The bar shown and the window closed to input while a copy runs; as it was once the copy ends.
class TampilSalin {
public:
    TampilSalin(QWidget* jendela, QProgressBar* bar) : jendela_(jendela), bar_(bar)
    {
        jendela_->setEnabled(false);
        tunjukkan(bar_, 0, 0);
        bar_->show();
    }
    // Being a destructor, this also runs when the copy throws, so the window does not stay
    // disabled.
    ~TampilSalin()
    {
        bar_->hide();
        bar_->resetFormat();
        bar_->setRange(0, 1000);
        jendela_->setEnabled(true);
    }
    // A second object would hide the bar and enable the window while the first copy still runs.
    TampilSalin(const TampilSalin&) = delete;
    TampilSalin& operator=(const TampilSalin&) = delete;

private:
    QWidget* jendela_;
    QProgressBar* bar_;
};

}  // namespace

void salinDenganKemajuan(QWidget* jendela, QProgressBar* bar,
                         const std::function<void(const berkas_database::Kemajuan&)>& salin)
{
    const TampilSalin tampil(jendela, bar);
    salin([bar](qint64 selesai, qint64 total) {
        tunjukkan(bar, selesai, total);
        // Repaint only: input waits, so nothing else writes to the file while it is being read.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

std::optional<QString> tujuanBerkas(QWidget* jendela, const DaftarBerkas& berkas, QLineEdit* nama,
                                    const QString& dipakai)
{
    QString tujuan;
    try {
        tujuan = berkas_database::pathDariNama(berkas.folder(), nama->text());
    } catch (const Galat& g) {
        ui::pesan(jendela, g.pesan());
        nama->setFocus();
        nama->selectAll();
        return std::nullopt;
    }
    // Tested before the overwrite question, so the database in use is refused outright and never
    // offered for replacement.
    if (berkas_database::fileSama(tujuan, dipakai)) {
        ui::pesan(jendela, QStringLiteral("Database yang sedang dipakai tidak boleh ditimpa !"));
        return std::nullopt;
    }
    if (QFileInfo::exists(tujuan) &&
        !ui::konfirmasi(jendela, QStringLiteral("File %1 sudah ada. Apakah Anda ingin menimpanya ?").arg(tujuan)))
        return std::nullopt;
    return tujuan;
}

bool salinAtauLapor(QWidget* jendela, QProgressBar* bar, const QString& gagal,
                    const std::function<void(const berkas_database::Kemajuan&)>& salin)
{
    try {
        // When the catch below runs, unwinding has already destroyed TampilSalin, so the message
        // opens over an enabled window. Errors other than Galat pass on to the caller.
        salinDenganKemajuan(jendela, bar, salin);
    } catch (const Galat& g) {
        ui::pesan(jendela, gagal + g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return false;
    }
    return true;
}

bool salinDiLatarAtauLapor(QWidget* jendela, QProgressBar* bar, const QString& gagal,
                           const std::function<void(const berkas_database::Kemajuan&)>& salin)
{
    // What the copy's thread tells the window's: the last progress, and how it ended.
    std::atomic<qint64> selesai{0};
    std::atomic<qint64> total{0};
    // Needs no lock: the worker writes it, and this thread reads it only after wait has returned.
    std::optional<QString> galat;
    std::unique_ptr<QThread> kerja(QThread::create([&] {
        // An exception does not cross threads by itself, so its text is carried over in galat.
        try {
            salin([&](qint64 s, qint64 t) {
                selesai = s;
                total = t;
            });
        } catch (const Galat& g) {
            galat = g.pesan();
        } catch (const std::exception& e) {
            galat = QString::fromLocal8Bit(e.what());
        }
    }));
    {
        // The inner block ends before the outcome is reported, so the bar is hidden and the window
        // enabled again by the time a message appears.
        const TampilSalin tampil(jendela, bar);
        const ui::TahanMasukan tolak;
        QEventLoop tunggu;
        // Connected before start so that a very short copy is not missed. The signal comes from
        // the worker and is queued to this thread, where exec picks it up even if the copy ended
        // first.
        QObject::connect(kerja.get(), &QThread::finished, &tunggu, &QEventLoop::quit);
        QTimer jam;
        // The worker only stores numbers; the widget is touched from the window's thread, at each
        // tick.
        QObject::connect(&jam, &QTimer::timeout, bar, [&] { tunjukkan(bar, selesai, total); });
        jam.start(50);
        kerja->start();
        tunggu.exec();
        // finished is emitted just before the thread really ends, and a QThread must not be
        // destroyed while running.
        kerja->wait();
    }
    if (galat) {
        ui::pesan(jendela, gagal + *galat, QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return false;
    }
    return true;
}

}  // namespace selvantar
