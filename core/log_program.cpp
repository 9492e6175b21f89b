#include "core/log_program.h"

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

// The log where the user's folder cannot be written (read-only, full, not there).
QString pathCadangan() { return QDir::temp().absoluteFilePath(QStringLiteral("selvantar.log")); }

// The log opened for appending: the file set up, or else the one in the temporary folder, which
// then stays the log. False, and marked, when neither can be written.
bool bukaLog(Keadaan& k, QFile& f)
{
    f.setFileName(k.path);
    if (f.open(QIODevice::Append | QIODevice::Text))
        return true;
    if (k.path != pathCadangan()) {
        k.path = pathCadangan();
        f.setFileName(k.path);
        if (f.open(QIODevice::Append | QIODevice::Text))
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
