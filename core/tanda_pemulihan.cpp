#include "core/tanda_pemulihan.h"

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSysInfo>

namespace selvantar::tanda_pemulihan {
namespace {

// A lock of the given kind on the whole mark. An open file description's own lock (not the
// process's), so that another look at the mark from this process, which opens and closes it, never
// drops the restore's lock, and two restorers of one process exclude each other too.
struct flock seluruh(short jenis)
{
    struct flock f {};
    f.l_type = jenis;
    f.l_whence = SEEK_SET;
    return f;
}

// The mark opened for a look, or -1 when it is not there (or cannot be read: then nobody can be
// told of its restore, and nothing is tidied).
int bukaTanda(const QString& pathDatabase)
{
    return ::open(QFile::encodeName(pathTanda(pathDatabase)).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

// A restorer holds the mark open as `fd`.
bool dipegang(int fd)
{
    struct flock f = seluruh(F_WRLCK);
    return ::fcntl(fd, F_OFD_GETLK, &f) == 0 && f.l_type == F_WRLCK;
}

// `fd` is still the mark at its path: a restore ending, or a start tidying, removes the mark under
// its lock, and whoever opened the removed one before must not take it for the mark.
bool masihDiPath(int fd, const QString& path)
{
    struct stat a {};
    struct stat b {};
    return ::fstat(fd, &a) == 0 && ::stat(QFile::encodeName(path).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

struct Pemegang {
    qint64 pid = 0;
    QString mesin;
};

// Who wrote the mark: its first line the process id, its third the machine (the shape the
// program's lock files have, which an earlier version of the program wrote here too).
Pemegang baca(int fd)
{
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    const QList<QByteArray> baris = f.read(4096).split('\n');
    return {baris.value(0).trimmed().toLongLong(), QString::fromUtf8(baris.value(2).trimmed())};
}

// The restore that holds the mark now, when one does.
std::optional<Pemegang> pemegang(const QString& pathDatabase)
{
    const int fd = bukaTanda(pathDatabase);
    if (fd < 0)
        return std::nullopt;
    std::optional<Pemegang> p;
    if (dipegang(fd))
        p = baca(fd);
    ::close(fd);
    return p;
}

}  // namespace

QString pathTanda(const QString& pathDatabase) { return pathDatabase + QStringLiteral(".sedang-dipulihkan"); }

Tanda::Tanda(const QString& pathDatabase) : path_(pathTanda(pathDatabase))
{
    const QByteArray path = QFile::encodeName(path_);
    // Another restorer's mark (two restores pressed together) is waited for a moment; the restore
    // then meets that restorer at the file's lock, which it holds as long.
    for (int coba = 0; coba < 100; ++coba) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0)
            break;
        struct flock f = seluruh(F_WRLCK);
        if (::fcntl(fd, F_OFD_SETLK, &f) == 0 && masihDiPath(fd, path_)) {
            const QByteArray isi = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                   QCoreApplication::applicationName().toUtf8() + '\n' +
                                   QSysInfo::machineHostName().toUtf8() + '\n';
            if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, isi.constData(), size_t(isi.size()), 0) == isi.size()) {
                fd_ = fd;
                return;
            }
        }
        ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    qWarning().noquote() << "Tanda pemulihan tidak dapat dibuat:" << path_;
}

Tanda::~Tanda()
{
    if (fd_ < 0)
        return;
    // Removed while still locked: nobody takes it for live in between.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
}

std::optional<QString> pemulih(const QString& pathDatabase)
{
    const std::optional<Pemegang> p = pemegang(pathDatabase);
    if (!p)
        return std::nullopt;
    return QStringLiteral("program di komputer %1").arg(p->mesin.isEmpty() ? QStringLiteral("lain") : p->mesin);
}

std::optional<QString> berjalan(const QString& pathDatabase)
{
    const std::optional<QString> oleh = pemulih(pathDatabase);
    if (!oleh)
        return std::nullopt;
    return QStringLiteral("File database sedang dipulihkan dari cadangan (\"Pakai Cadangan\") oleh %1. Tunggu sampai "
                          "pemulihan selesai, lalu coba lagi: sesudahnya file berisi data cadangan, dan yang disimpan "
                          "sesudah cadangan itu dibuat perlu dimasukkan lagi.")
        .arg(*oleh);
}

bool olehProgramLain(const QString& pathDatabase)
{
    const std::optional<Pemegang> p = pemegang(pathDatabase);
    return p && (p->mesin != QSysInfo::machineHostName() || p->pid != QCoreApplication::applicationPid());
}

bool terputus(const QString& pathDatabase)
{
    const int fd = bukaTanda(pathDatabase);
    if (fd < 0)
        return false;
    const bool lepas = !dipegang(fd);
    ::close(fd);
    return lepas;
}

void rapikan(const QString& pathDatabase)
{
    const int fd = bukaTanda(pathDatabase);
    if (fd < 0)
        return;
    // A shared lock keeps a restorer from taking the mark while it goes; one that holds it now
    // keeps it.
    struct flock f = seluruh(F_RDLCK);
    if (::fcntl(fd, F_OFD_SETLK, &f) == 0 && masihDiPath(fd, pathTanda(pathDatabase)))
        ::unlink(QFile::encodeName(pathTanda(pathDatabase)).constData());
    ::close(fd);
}

}  // namespace selvantar::tanda_pemulihan
