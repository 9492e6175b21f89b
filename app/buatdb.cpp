// Builds a company database file from the compiled-in schema and the seed SQL of the given
// folders (every *.sql in each, by name). Used by the build for the sample and template files.
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/database.h"
#include "core/galat.h"
#include "core/skema.h"

using namespace selvantar;

// Builds the database under a temporary name beside the target and moves it into place only after
// the last script has run. Folders are taken in the order given and the scripts of a folder in
// name order, so a later seed can rely on rows of an earlier one. A failure thrown as Galat closes
// the connection, deletes the temporary file and returns 1; a call without a target returns 2.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arg = app.arguments();
    if (arg.size() < 2) {
        std::fprintf(stderr, "pakai: buatdb <file.db> [folder-seed ...]\n");
        return 2;
    }
    const QString tujuan = QFileInfo(arg[1]).absoluteFilePath();
    const QString sementara = tujuan + QStringLiteral(".baru");
    QDir().mkpath(QFileInfo(tujuan).absolutePath());
    QFile::remove(sementara);
    try {
        {
            // The handle is confined to this inner block so that it is destroyed before tutup
            // closes the connection by its name.
            QSqlDatabase db = database::buatFile(sementara, QStringLiteral("buatdb"));
            for (int i = 2; i < arg.size(); ++i) {
                const QDir folder(arg[i]);
                for (const QString& nama : folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
                    QFile f(folder.filePath(nama));
                    if (!f.open(QIODevice::ReadOnly))
                        throw Galat(QStringLiteral("tidak dapat membaca %1").arg(f.fileName()));
                    try {
                        skema::jalankanSkrip(db, QString::fromUtf8(f.readAll()));
                    } catch (const Galat& g) {
                        throw Galat(QStringLiteral("%1: %2").arg(f.fileName(), g.pesan()));
                    }
                }
            }
        }
        database::tutup(QStringLiteral("buatdb"));
        // QFile::rename refuses to overwrite an existing file, so the old target has to go first.
        QFile::remove(tujuan);
        if (!QFile::rename(sementara, tujuan))
            throw Galat(QStringLiteral("tidak dapat menulis %1").arg(tujuan));
    } catch (const Galat& g) {
        database::tutup(QStringLiteral("buatdb"));
        QFile::remove(sementara);
        std::fprintf(stderr, "buatdb: %s\n", qPrintable(g.pesan()));
        return 1;
    }
    return 0;
}
