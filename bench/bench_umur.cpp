// Receivable ageing speed: today's ageing of 5,000 active customers (f12) over 100,000 open
// receivables added to the company file of 1,000,000 journal lines, the five sums per customer
// computed and laid out into pages, against one bare grouped SQL query giving the same five sums
// per customer on the same file, run just before it (after one unmeasured run that brings the
// file into the page cache). Three rounds on fresh copies; the medians are compared. Target: <= 2x.
#include <benchmark/benchmark.h>

#include "bench/laporan_bench.h"
#include "bench/ukuran.h"
#include "reports/umur.h"

using namespace selvantar;

namespace {

const int kPelanggan = bench::ukuran(5000);
const int kPiutang = bench::ukuran(100000);
const QDate kHariIni(2024, 6, 30);

const QString& berkasUmur()
{
    static const bench::BerkasJurnal f(
        bench::skripJurnalBerpasangan(bench::kBarisLaporan,
                                      QStringLiteral("printf('GL%04d01%04d', i / 2 / 9999 % 10000, i / 2 % 9999 + 1)")) +
        QStringLiteral(R"(;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {PELANGGAN} - 1)
            INSERT INTO pelanggan (kode, nama, status2)
              SELECT printf('C%05d', i), 'Pelanggan ' || ((i * 7919) % {PELANGGAN}), 'a' FROM n;
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {PIUTANG} - 1)
            INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, keterangan,
                                 debet, kredit, sisa, status)
              SELECT printf('RN%06d', i), date('2024-01-01', '+' || (i % 180) || ' days'),
                     CASE WHEN i % 50 = 0 THEN NULL ELSE date('2024-01-15', '+' || (i % 200) || ' days') END,
                     printf('C%05d', i % {PELANGGAN}), 'Pelanggan', 'Penjualan ' || i,
                     1000 + i % 997 * 1.25, 0, 1000 + i % 997 * 1.25, 'b' FROM n;
            COMMIT
        )")
            .replace(QStringLiteral("{PELANGGAN}"), QString::number(kPelanggan))
            .replace(QStringLiteral("{PIUTANG}"), QString::number(kPiutang)));
    return f.path();
}

// The five sums per customer in one grouped query over the open receivables.
void umurPolos(const QSqlDatabase& db)
{
    bench::Perintah umur(db, "WITH h(j) AS (SELECT julianday(?)) "
                             "SELECT kode_pelanggan, "
                             "TOTAL(CASE WHEN h.j - julianday(jatuh_tempo) < 1 THEN sisa END), "
                             "TOTAL(CASE WHEN h.j - julianday(jatuh_tempo) >= 1 AND h.j - julianday(jatuh_tempo) < 30 THEN sisa END), "
                             "TOTAL(CASE WHEN h.j - julianday(jatuh_tempo) >= 30 AND h.j - julianday(jatuh_tempo) < 60 THEN sisa END), "
                             "TOTAL(CASE WHEN h.j - julianday(jatuh_tempo) >= 60 AND h.j - julianday(jatuh_tempo) < 90 THEN sisa END), "
                             "TOTAL(CASE WHEN h.j - julianday(jatuh_tempo) >= 90 OR jatuh_tempo IS NULL THEN sisa END), "
                             "TOTAL(sisa) FROM piutang, h WHERE status = 'b' GROUP BY kode_pelanggan");
    QSqlQuery& q = umur({kHariIni.toString(Qt::ISODate)});
    double n = 0;
    while (q.next())
        n += q.value(6).toDouble();
    benchmark::DoNotOptimize(n);
}

void BM_UmurPiutang(benchmark::State& state)
{
    for (auto _ : state) {
        const bench::DuaWaktu m = bench::laporanBanding(berkasUmur(), umurPolos, [](const QSqlDatabase& db) {
            const reports::BingkaiCetak bingkai(db);
            const auto umur = reports::umurMitra(db, reports::Mitra::Piutang, kHariIni);
            const auto dokumen = reports::laporanUmurMitra(bingkai, reports::Mitra::Piutang, umur, "30/06/2024").susun();
            benchmark::DoNotOptimize(dokumen.jumlahHalaman());
        });
        state.SetIterationTime(m.layanan.dinding);
        state.counters["rasio"] = m.layanan.dinding / m.polos.dinding;
        bench::hasilLaporan().emplace_back("Umur piutang (f12)", m);
    }
}

BENCHMARK(BM_UmurPiutang)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, bench::kBarisLaporan, "baris jurnal", [] { berkasUmur(); },
                                    bench::cetakHasilLaporan);
}
