#include "core/log_program.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace selvantar::logprogram {
namespace {

struct Keadaan {
    QMutex kunci;
    QString path;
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

// Appends one line; a file past its limit first moves to "<path>.1", replacing the older one.
void tulisBaris(Keadaan& k, const QString& baris)
{
    QFile f(k.path);
    if (f.size() >= k.batas) {
        QFile::remove(k.path + QStringLiteral(".1"));
        QFile::rename(k.path, k.path + QStringLiteral(".1"));
    }
    if (f.open(QIODevice::Append | QIODevice::Text))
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
}

QString path()
{
    Keadaan& k = keadaan();
    QMutexLocker kunci(&k.kunci);
    return k.path;
}

QString rujukan()
{
    const QString p = path();
    if (p.isEmpty())
        return QStringLiteral("Rinciannya tercatat di log program.");
    return QStringLiteral("Rinciannya tercatat di %1").arg(QDir::toNativeSeparators(p));
}

}  // namespace selvantar::logprogram
