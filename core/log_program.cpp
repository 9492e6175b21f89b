#include "core/log_program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace selvantar::logprogram {
namespace {

struct Keadaan {
    QMutex kunci;
    QString path;
    // Neither the file set up nor the one in the temporary folder could be written.
    bool tidakTertulis = false;
    qint64 batas = batasBawaan;
    QtMessageHandler sebelumnya = nullptr;
    bool terpasang = false;
};

Keadaan& keadaan()
{
    static Keadaan k;
    return k;
}

QString jenis(QtMsgType t)
{
    switch (t) {
    case QtDebugMsg: return QStringLiteral("debug");
    case QtInfoMsg: return QStringLiteral("info");
    case QtWarningMsg: return QStringLiteral("peringatan");
    case QtCriticalMsg: return QStringLiteral("kritis");
    case QtFatalMsg: return QStringLiteral("fatal");
    }
    return {};
}

// A folder of this user's alone in the temporary folder, made when missing: the log goes there
// when the user's own folder cannot be written (read-only, full, not there). The temporary folder
// is shared with every user of the machine, so a folder someone else made or planted under that
// name (a link, another owner, open to others) is not used: empty then.
QString folderCadangan()
{
    const QString folder =
        QDir::temp().absoluteFilePath(QStringLiteral("selvantar-%1").arg(static_cast<qulonglong>(::geteuid())));
    const QByteArray nama = QFile::encodeName(folder);
    ::mkdir(nama.constData(), 0700);
    struct stat st {};
    if (::lstat(nama.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0)
        return {};
    return folder;
}

QString pathCadangan()
{
    const QString folder = folderCadangan();
    return folder.isEmpty() ? QString() : QDir(folder).absoluteFilePath(QStringLiteral("selvantar.log"));
}

// Opens the log for appending only as a plain file of this user's, never through a link: lines
// appended through a link planted in its place would land in whatever file it names.
bool bukaTanpaTautan(QFile& f, const QString& path)
{
    if (path.isEmpty())
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                          0600);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return false;
    }
    f.setFileName(path);
    return f.open(fd, QIODevice::Append | QIODevice::Text, QFileDevice::AutoCloseHandle);
}

// The log opened for appending: the file set up, or else the one in this user's folder in the
// temporary folder, which then stays the log. False, and marked, when neither can be written.
bool bukaLog(Keadaan& k, QFile& f)
{
    if (bukaTanpaTautan(f, k.path))
        return true;
    const QString cadangan = pathCadangan();
    if (!cadangan.isEmpty() && k.path != cadangan) {
        k.path = cadangan;
        if (bukaTanpaTautan(f, k.path))
            return true;
    }
    k.path.clear();
    k.tidakTertulis = true;
    return false;
}

// Appends one line; a file past its limit first moves to "<path>.1", replacing the older one.
void tulisBaris(Keadaan& k, const QString& baris)
{
    if (QFileInfo(k.path).size() >= k.batas) {
        QFile::remove(k.path + QStringLiteral(".1"));
        QFile::rename(k.path, k.path + QStringLiteral(".1"));
    }
    QFile f;
    if (bukaLog(k, f))
        f.write(baris.toUtf8());
}

void penangan(QtMsgType t, const QMessageLogContext& konteks, const QString& teks)
{
    Keadaan& k = keadaan();
    {
        QMutexLocker kunci(&k.kunci);
        if (!k.path.isEmpty() && t != QtDebugMsg)
            tulisBaris(k, QStringLiteral("%1 [%2] %3\n")
                              .arg(QDateTime::currentDateTime().toString(Qt::ISODate), jenis(t), teks));
    }
    if (k.sebelumnya)
        k.sebelumnya(t, konteks, teks);
}

}  // namespace

void pasang(const QString& folder, qint64 batas)
{
    Keadaan& k = keadaan();
    QDir().mkpath(folder);
    {
        QMutexLocker kunci(&k.kunci);
        k.path = QDir(folder).absoluteFilePath(QStringLiteral("selvantar.log"));
        k.batas = batas;
        k.tidakTertulis = false;
    }
    if (!k.terpasang) {
        k.sebelumnya = qInstallMessageHandler(penangan);
        k.terpasang = true;
    }
}

void lepas()
{
    Keadaan& k = keadaan();
    QMutexLocker kunci(&k.kunci);
    k.path.clear();
    k.tidakTertulis = false;
}

QString path()
{
    Keadaan& k = keadaan();
    QMutexLocker kunci(&k.kunci);
    return k.path;
}

QString rujukan()
{
    Keadaan& k = keadaan();
    QMutexLocker kunci(&k.kunci);
    // Named only once it is known to take lines: a log that cannot be written is never promised.
    QFile f;
    if (!k.path.isEmpty() && bukaLog(k, f))
        return QStringLiteral("Rinciannya tercatat di %1").arg(QDir::toNativeSeparators(k.path));
    if (k.tidakTertulis)
        return QStringLiteral("Rinciannya tidak dapat dicatat karena log program tidak dapat ditulis.");
    return QStringLiteral("Rinciannya tercatat di log program.");
}

}  // namespace selvantar::logprogram
