#include "core/rahasia.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace selvantar::rahasia {
namespace {
QString& folder()
{
    static QString f;
    return f;
}
}  // namespace

void setelFolderProgram(const QString& f) { folder() = f; }

QString nilai(const QString& kunci)
{
    const QString nama = QStringLiteral("rahasia/") + kunci;
    if (!folder().isEmpty()) {
        const QString pathLokal = QDir(folder()).filePath(QStringLiteral("selvantar.ini"));
        if (QFile::exists(pathLokal)) {
            QSettings lokal(pathLokal, QSettings::IniFormat);
            if (lokal.contains(nama))
                return lokal.value(nama).toString();
        }
    }
    QSettings bawaan(QStringLiteral(":/core/bawaan.ini"), QSettings::IniFormat);
    return bawaan.value(nama).toString();
}

QString sandiDatabase() { return nilai(QStringLiteral("sandi_database")); }

}  // namespace selvantar::rahasia
