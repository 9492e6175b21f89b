// Makes the scale files the scale benchmark reads: skala_buat FOLDER [DAYS ...]. Without days it
// makes one year (365 days, skala-365.db) and five years (1 January 2022 to 15 December 2026,
// skala-1810.db). Each file is checked after it is made; a complaint ends the run with 1.
#include <chrono>
#include <cstdio>

#include <QCoreApplication>
#include <QDir>

#include "bench/berkas_skala.h"
#include "core/database.h"
#include "core/galat.h"

using namespace selvantar;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arg = app.arguments();
    if (arg.size() < 2) {
        std::fprintf(stderr, "pakai: skala_buat FOLDER [HARI ...]\n");
        return 2;
    }
    const QDir folder(arg[1]);
    QList<int> semuaHari;
    for (qsizetype i = 2; i < arg.size(); ++i)
        semuaHari << arg[i].toInt();
    if (semuaHari.isEmpty())
        semuaHari = {365, int(bench::awalSkala().daysTo(QDate(2026, 12, 15))) + 1};
    try {
        for (const int hari : std::as_const(semuaHari)) {
            if (hari < 31) {
                std::fprintf(stderr, "paling sedikit 31 hari\n");
                return 2;
            }
            const QString path = folder.filePath(QStringLiteral("skala-%1.db").arg(hari));
            const auto t0 = std::chrono::steady_clock::now();
            bench::buatBerkasSkala(path, hari);
            const double detik = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (const auto alasan = database::bukaFile(path, QStringLiteral("periksa")))
                throw Galat(*alasan);
            const QStringList keluhan = bench::periksaBerkasSkala(QSqlDatabase::database(QStringLiteral("periksa")));
            database::tutup(QStringLiteral("periksa"));
            std::printf("%s: %d hari dibuat dalam %.1f s, %s\n", qPrintable(path), hari, detik,
                        keluhan.isEmpty() ? "lulus pemeriksaan" : qPrintable(keluhan.join(QStringLiteral("; "))));
            if (!keluhan.isEmpty())
                return 1;
        }
    } catch (const Galat& g) {
        std::fprintf(stderr, "%s\n", qPrintable(g.pesan()));
        return 1;
    }
    return 0;
}
