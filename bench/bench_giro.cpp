// Opening the giro list: its five lists with their totals over 200,000 giros (40,000 of each
// state), against the same five queries stepped through in bare SQL, every value read and the
// amounts summed.
#include <benchmark/benchmark.h>

#include <QSqlQuery>

#include "bench/pasangan.h"
#include "bench/ukuran.h"
#include "cashbank/giro.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

// Both benchmarks query one shared database of generated giros, filled at first use. The service
// side asks giro::daftar for each state's list; the bare side builds its SELECT from the service's
// own column list and state code, so the two keep reading the same columns if a list changes. The
// pair is matched in main by the function names given as text, so renaming a benchmark means
// changing the text too.
const int jumlahGiro = bench::ukuran(200000);

// The states must cover all those the fixture writes, or the row count check in the service
// benchmark fails.
const giro::Status semuaStatus[] = {giro::Status::MasukBelumCair, giro::Status::MasukSudahCair,
                                    giro::Status::KeluarBelumCair, giro::Status::KeluarSudahCair,
                                    giro::Status::MasukDiteruskan};

const uji::DatabaseUji& databaseBesar()
{
    static const uji::DatabaseUji d;
    static bool terisi = false;
    // Without the flag, the second benchmark's call would run the insert again on the same static
    // database. The state follows i % 5: giro 7 gets 'kb' and an amount of 7 * 1000.25 = 7001.75.
    if (!terisi) {
        terisi = true;
        d.jalankan(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO bg (nomor, no_bg, Bank, nama_bank, kode_pelanggan, pelanggan, kode_pemasok, "
                       "pemasok, tgl_terima, tgl_cair, tgl_dicairkan, jumlah, perkiraan, deskripsi, no_ref, Status) "
                       "SELECT 'GM032601' || i, 'BG-' || i, 'Bank ' || (i % 7), 'Nama Bank ' || (i % 7), "
                       "'C' || (i % 500), 'Pelanggan ' || (i % 500), 'S' || (i % 300), 'Pemasok ' || (i % 300), "
                       "'2026-03-01', '2026-04-01', '2026-04-02', i * 1000.25, '01.112', 'Bank BCA', 'PJ' || i, "
                       "CASE i % 5 WHEN 0 THEN 'mb' WHEN 1 THEN 'ms' WHEN 2 THEN 'kb' WHEN 3 THEN 'ks' ELSE 'mp' END "
                       "FROM n")
                       .arg(jumlahGiro));
    }
    return d;
}

void BM_DaftarBgLimaDaftar(benchmark::State& state)
{
    // Fetched ahead of the loop, so filling the database is not timed.
    const QSqlDatabase db = databaseBesar().db();
    for (auto _ : state) {
        double total = 0;
        int baris = 0;
        for (giro::Status s : semuaStatus) {
            const giro::Daftar d = giro::daftar(db, s);
            total += d.total();
            baris += d.jumlahBaris();
        }
        benchmark::DoNotOptimize(total);
        // Each giro has exactly one state, so the five lists together must give the full count.
        if (baris != jumlahGiro)
            state.SkipWithError("not every giro listed");
    }
}

void BM_LimaQueryPolos(benchmark::State& state)
{
    const QSqlDatabase db = databaseBesar().db();
    for (auto _ : state) {
        double total = 0;
        for (giro::Status s : semuaStatus) {
            const QStringList kolom = giro::kolomDaftar(s);
            // The amount's position is looked up by name because the columns are asked for per
            // state.
            const int kolomJumlah = int(kolom.indexOf(QStringLiteral("jumlah")));
            QSqlQuery q(db);
            // Rows are stepped through once, so the query need not keep those already passed.
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT %1 FROM bg WHERE Status = ?").arg(kolom.join(QStringLiteral(", "))));
            q.addBindValue(giro::kode(s));
            q.exec();
            while (q.next()) {
                for (int k = 0; k < kolom.size(); ++k)
                    benchmark::DoNotOptimize(q.value(k));
                total += q.value(kolomJumlah).toDouble();
            }
        }
        benchmark::DoNotOptimize(total);
    }
}

}  // namespace

// Two seconds of rounds a side at full size; `make test`'s small run as much less as it is smaller.
BENCHMARK(BM_DaftarBgLimaDaftar)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2 * bench::skalaBench());
BENCHMARK(BM_LimaQueryPolos)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2 * bench::skalaBench());

int main(int argc, char** argv)
{
    return bench::jalankanPasangan(argc, argv,
                                   {{"Daftar BG, lima daftar", "BM_DaftarBgLimaDaftar", "BM_LimaQueryPolos",
                                     "lima query polos, tiap nilai dibaca dan jumlah dihitung", 0}});
}
