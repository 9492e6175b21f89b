// The save helper against the same statements in a bare SQLite transaction, on one file:
// one save = a header, 4 lines and a counter.
#include <benchmark/benchmark.h>

#include <QSqlQuery>

#include "bench/pasangan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

// Neither table has a key or index, so rows with a repeated number are accepted; BM_SimpanSqlPolos
// relies on that.
void siapkan(const uji::DatabaseUji& d)
{
    d.jalankan(QStringLiteral("CREATE TABLE hdok (nomor TEXT, tanggal TEXT, jumlah REAL);"
                              "CREATE TABLE ddok (nomor TEXT, baris INTEGER, jumlah REAL)"));
}

// Both benchmarks write through this function, so their document rows cost the same. It opens no
// transaction itself: the caller must already be inside one, or each of the five inserts would
// commit alone. The four lines of 1000 add up to the header's 4000.
void tulisDokumen(const QSqlDatabase& db, const QString& nomor)
{
    sql::jalankan(db, QStringLiteral("INSERT INTO hdok (nomor, tanggal, jumlah) VALUES (?, ?, ?)"),
                  {nomor, QStringLiteral("2026-03-05"), 4000.0});
    for (int i = 1; i <= 4; ++i)
        sql::jalankan(db, QStringLiteral("INSERT INTO ddok (nomor, baris, jumlah) VALUES (?, ?, ?)"),
                      {nomor, i, 1000.0});
}

void BM_SimpanDenganHelper(benchmark::State& state)
{
    uji::DatabaseUji d;
    siapkan(d);
    const QSqlDatabase db = d.db();
    for (auto _ : state) {
        Simpanan s(db, QStringLiteral("01"));
        // The rows are written under the number that ambilNomor returns, not under the literal
        // passed to it, so it has to be called before them.
        tulisDokumen(db, s.ambilNomor(QStringLiteral("GL0326010001")));
        s.selesai();
    }
}

void BM_SimpanSqlPolos(benchmark::State& state)
{
    uji::DatabaseUji d;
    siapkan(d);
    const QSqlDatabase db = d.db();
    for (auto _ : state) {
        // IMMEDIATE takes SQLite's write lock at the start, not at the first insert.
        sql::jalankan(db, QStringLiteral("BEGIN IMMEDIATE"));
        tulisDokumen(db, QStringLiteral("GL0326010001"));
        // Needs a hitung row for user 01; without one the UPDATE changes nothing and still
        // succeeds.
        sql::jalankan(db, QStringLiteral("UPDATE hitung SET GL = GL + 1 WHERE user_id = ?"), {QStringLiteral("01")});
        sql::jalankan(db, QStringLiteral("COMMIT"));
    }
}

}  // namespace

// With no fixed iteration count the library may call the function several times to find one; each
// call starts on a new database.
BENCHMARK(BM_SimpanDenganHelper)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimpanSqlPolos)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::jalankanPasangan(argc, argv,
                                   {{"Simpan dengan helper", "BM_SimpanDenganHelper", "BM_SimpanSqlPolos",
                                     "pernyataan yang sama dalam transaksi polos", 0}});
}
