#pragma once
// What the benchmarks share: a company file filled once with many journal lines (built with the
// journal indexes dropped and made again at the end, as a bulk load wants) and fresh copies of
// it, opened as the program opens a company file, one per measured run; and the main() of a
// benchmark over such a file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

#include <unistd.h>

#include "core/database.h"
#include "core/galat.h"
#include "core/skema.h"
#include "core/sql.h"
#include "tests/support/database_uji.h"

namespace selvantar::bench {

class BerkasJurnal {
public:
    // Runs `skrip` (statements separated by ";") on a fresh template company file.
    explicit BerkasJurnal(const QString& skrip)
    {
        uji::DatabaseUji d;
        const QSqlDatabase db = d.db();
        sql::jalankan(db, QStringLiteral("PRAGMA synchronous = OFF"));
        for (const char* ix : {"ix_djurnal_nomor", "ix_djurnal_perkiraan", "ix_djurnal_tanggal", "ix_hjurnal_nomor",
                               "ix_hjurnal_tanggal"})
            sql::jalankan(db, QStringLiteral("DROP INDEX %1").arg(QLatin1String(ix)));
        skema::jalankanSkrip(db, skrip);
        skema::terapkan(db);  // the indexes again
        path_ = dir_.filePath(QStringLiteral("fixture.db"));
        if (!QFile::copy(d.path(), path_))
            throw Galat(QStringLiteral("fixture tidak dapat disalin"));
    }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// A fresh copy of a company file, open on a connection of its own.
class Salinan {
public:
    explicit Salinan(const QString& asal)
    {
        const QString path = dir_.filePath(QStringLiteral("data.db"));
        QFile::copy(asal, path);
        // Let the copy reach the disk first, so its write-back does not slow the syncs measured.
        ::sync();
        if (auto alasan = database::bukaFile(path, nama_))
            throw Galat(*alasan);
    }
    ~Salinan() { database::tutup(nama_); }
    Salinan(const Salinan&) = delete;
    Salinan& operator=(const Salinan&) = delete;
    QSqlDatabase db() const { return QSqlDatabase::database(nama_); }

private:
    QTemporaryDir dir_;
    QString nama_ = QStringLiteral("bench%1").arg(++jumlah_);
    static inline int jumlah_ = 0;
};

// The whole main() of a benchmark over a journal file: `siapkan` builds the file first, after a
// line saying how many rows it gets (`baris` of `apa`), as that takes a while; then the benchmarks
// named on the command line run and `lapor` prints their summary. A file that cannot be built, or a
// benchmark that throws, ends the run with the reason.
inline int jalankanBenchmark(int& argc, char** argv, int baris, const char* apa, const std::function<void()>& siapkan,
                             const std::function<void()>& lapor)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        std::printf("Menyiapkan %d %s...\n", baris, apa);
        std::fflush(stdout);
        siapkan();
        benchmark::RunSpecifiedBenchmarks();
    } catch (const Galat& g) {
        std::fprintf(stderr, "%s\n", g.pesan().toLocal8Bit().constData());
        return 1;
    }
    benchmark::Shutdown();
    lapor();
    return 0;
}

}  // namespace selvantar::bench
