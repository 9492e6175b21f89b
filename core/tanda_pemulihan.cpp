#include "core/tanda_pemulihan.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <signal.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

namespace selvantar::tanda_pemulihan {
namespace {

// A mark of another machine not touched for this long belongs to a restore that was cut off.
constexpr qint64 basiDetik = 120;

std::filesystem::path pathAsli(const QString& path) { return std::filesystem::path(QFile::encodeName(path).toStdString()); }

struct Pemegang {
    qint64 pid = 0;
    QString mesin;
};

// Who holds the mark, when it is there and names someone.
std::optional<Pemegang> pemegang(const QString& pathDatabase)
{
    const QString tanda = pathTanda(pathDatabase);
    if (!QFileInfo::exists(tanda))
        return std::nullopt;
    Pemegang p;
    QString aplikasi;
    if (!QLockFile(tanda).getLockInfo(&p.pid, &p.mesin, &aplikasi))
        return std::nullopt;
    return p;
}

bool hidup(const QString& pathDatabase, const Pemegang& p)
{
    if (p.mesin == QSysInfo::machineHostName())
        return p.pid > 0 && (::kill(pid_t(p.pid), 0) == 0 || errno == EPERM);
    const QDateTime disentuh = QFileInfo(pathTanda(pathDatabase)).lastModified();
    return disentuh.isValid() && disentuh.secsTo(QDateTime::currentDateTime()) < basiDetik;
}

}  // namespace

QString pathTanda(const QString& pathDatabase) { return pathDatabase + QStringLiteral(".sedang-dipulihkan"); }

Tanda::Tanda(const QString& pathDatabase) : kunci_(std::make_unique<QLockFile>(pathTanda(pathDatabase))), path_(pathTanda(pathDatabase))
{
    // One left by a restore cut off goes; a restore of a colleague running now is met at the file's
    // lock, which it holds.
    kunci_->setStaleLockTime(int(basiDetik * 1000));
    if (!kunci_->tryLock(1000))
        qWarning().noquote() << "Tanda pemulihan tidak dapat dibuat:" << path_;
}

Tanda::~Tanda() { kunci_->unlock(); }

void Tanda::segarkan()
{
    std::error_code ec;
    std::filesystem::last_write_time(pathAsli(path_), std::filesystem::file_time_type::clock::now(), ec);
}

std::optional<QString> berjalan(const QString& pathDatabase)
{
    const std::optional<Pemegang> p = pemegang(pathDatabase);
    if (!p || !hidup(pathDatabase, *p))
        return std::nullopt;
    return QStringLiteral("File database sedang dipulihkan dari cadangan (\"Pakai Cadangan\") oleh program di komputer "
                          "%1. Tunggu sampai pemulihan selesai, lalu coba lagi: sesudahnya file berisi data cadangan, dan "
                          "yang disimpan sesudah cadangan itu dibuat perlu dimasukkan lagi.")
        .arg(p->mesin);
}

std::optional<QString> pemulih(const QString& pathDatabase)
{
    const std::optional<Pemegang> p = pemegang(pathDatabase);
    if (!p || !hidup(pathDatabase, *p))
        return std::nullopt;
    return QStringLiteral("program di komputer %1").arg(p->mesin);
}

bool olehProgramLain(const QString& pathDatabase)
{
    const std::optional<Pemegang> p = pemegang(pathDatabase);
    if (!p || !hidup(pathDatabase, *p))
        return false;
    return p->mesin != QSysInfo::machineHostName() || p->pid != QCoreApplication::applicationPid();
}

bool terputus(const QString& pathDatabase)
{
    if (!QFileInfo::exists(pathTanda(pathDatabase)))
        return false;
    const std::optional<Pemegang> p = pemegang(pathDatabase);
    return !p || !hidup(pathDatabase, *p);
}

void rapikan(const QString& pathDatabase)
{
    if (terputus(pathDatabase))
        QFile::remove(pathTanda(pathDatabase));
}

}  // namespace selvantar::tanda_pemulihan
