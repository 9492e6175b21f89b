// Opens a company file as this version of the program does (which brings it up to this
// version's schema) and closes it: what a shop's first computer does when it is upgraded before
// the others. Run by tulis.sh against the build of the repository it stands in.
#include <cstdio>

#include <QCoreApplication>

#include "core/database.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "pakai: buka_berkas <file.db>\n");
        return 2;
    }
    if (const std::optional<QString> g = selvantar::database::bukaFile(QString::fromLocal8Bit(argv[1]), QStringLiteral("buka"))) {
        std::fprintf(stderr, "buka_berkas: %s\n", qPrintable(*g));
        return 1;
    }
    selvantar::database::tutup(QStringLiteral("buka"));
    return 0;
}
