// The checked copy of a company database (backup, new database from the template): a 200 MB
// file copied through SQLite's online backup and checked, against the quick check alone.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "bench/pasangan.h"
#include "bench/ukuran.h"
#include "core/berkas_database.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

// Counts megabytes: databaseBesar() multiplies it by 1000 rows of 1000 random bytes, so the full
// size of 200 gives 200,000 rows and about 200 MB of blobs.
const int megabita = bench::ukuran(200);

const uji::DatabaseUji& databaseBesar()
{
    // One database serves both benchmarks. Each asks for it before its timed loop, so the slow
    // fill is never measured.
    static const uji::DatabaseUji d(uji::DatabaseUji::Isi::Kosong);
    static bool terisi = false;
    // The flag keeps the script to one run; a second CREATE TABLE isi on this file would fail.
    if (!terisi) {
        terisi = true;
        d.jalankan(QStringLiteral("CREATE TABLE isi (id INTEGER PRIMARY KEY, data BLOB);"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                  "INSERT INTO isi (data) SELECT randomblob(1000) FROM n")
                       .arg(megabita * 1000));
    }
    return d;
}

void BM_SalinDanPeriksa200MB(benchmark::State& state)
{
    const uji::DatabaseUji& d = databaseBesar();
    QTemporaryDir tujuan;
    const QString path = tujuan.filePath(QStringLiteral("cadangan.db"));
    for (auto _ : state) {
        berkas_database::salin(d.path(), path);
        // Clears the path, so each round writes a new file and not over the last one. The removal
        // is inside the timed loop and counts too.
        QFile::remove(path);
    }
}

void BM_PeriksaUtuhSaja200MB(benchmark::State& state)
{
    const uji::DatabaseUji& d = databaseBesar();
    for (auto _ : state)
        benchmark::DoNotOptimize(berkas_database::periksaUtuh(d.path()));
}

}  // namespace

// Wall time is reported because much of the work is waiting for the disk, which processor time
// leaves out.
BENCHMARK(BM_SalinDanPeriksa200MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PeriksaUtuhSaja200MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    return bench::jalankanPasangan(argc, argv,
                                   {{"Salin dan periksa berkas (cadangan)", "BM_SalinDanPeriksa200MB",
                                     "BM_PeriksaUtuhSaja200MB", "pemeriksaan utuh saja", 0}});
}
