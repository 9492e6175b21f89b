// Ledger reports between dates over a company file of 1,000,000 journal lines, each with its
// journal header: the journal recap (a13) and the profit and loss between two days (a25) over the
// year 2023 against the bare grouped SUM of the same lines, the daily journal (a4) of 2023 against
// one select of its lines with their headers in the printed order (its first page: target <= 1.2), and the ledgers of every account (a5)
// over June 2025, late in the file where the balance before it sums five years of lines, against
// the bare grouped SUM of every account's lines before June on the covering index the report
// reads them with (the balance its printed running balance starts from) and one indexed select of
// June's lines with their headers. The report's rows
// ready to lay out are measured against the baseline (target <= 2x); the page layout time is
// reported beside it. Three rounds on fresh copies, each after one unmeasured baseline run that
// brings the file into the page cache; the round of the median ratio.
#include <benchmark/benchmark.h>

#include "bench/laporan_bench.h"
#include "reports/buku_besar.h"
#include "reports/neraca.h"

using namespace selvantar;

namespace {

const QDate kAwalTahun(2023, 1, 1);
const QDate kAkhirTahun(2023, 12, 31);
const QDate kAwalBulan(2025, 6, 1);
const QDate kAkhirBulan(2025, 6, 30);

// The statements' journal with one header per journal number.
const QString& berkas()
{
    static const bench::BerkasJurnal f(
        bench::skripJurnalLaporan() +
        QStringLiteral("; INSERT INTO hjurnal (nomor, tanggal, keterangan, no_ref, kode) "
                       "SELECT nomor, MIN(tanggal), 'Jurnal ' || nomor, 'R' || nomor, 'um' FROM djurnal GROUP BY nomor"));
    return f.path();
}

void BM_RekapJurnal(benchmark::State& state)
{
    bench::ukurBarisDanTataLetak(
        state, berkas(), "Rekap jurnal setahun (a13)",
        [](const QSqlDatabase& db) {
            bench::bacaPolos(db,
                  "SELECT perkiraan, deskripsi, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal >= ? AND tanggal < ? "
                  "GROUP BY perkiraan, deskripsi",
                  {"2023-01-01", "2024-01-01"});
        },
        [](const QSqlDatabase&, const reports::BingkaiCetak& bingkai) {
            return reports::laporanJurnal(bingkai, reports::LaporanJurnal::Rekap, kAwalTahun, kAkhirTahun,
                                          "01/01/2023", "31/12/2023");
        });
}

void BM_JurnalHarian(benchmark::State& state)
{
    bench::ukurBarisDanTataLetak(
        state, berkas(), "Jurnal harian setahun (a4)",
        [](const QSqlDatabase& db) {
            bench::bacaPolos(db,
                  "SELECT j.nomor, j.tanggal, j.perkiraan, j.deskripsi, j.debet, j.kredit, h.keterangan, h.no_ref "
                  "FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor WHERE j.tanggal >= ? AND j.tanggal < ? "
                  "ORDER BY j.tanggal, j.nomor, j.ID",
                  {"2023-01-01", "2024-01-01"});
        },
        [](const QSqlDatabase&, const reports::BingkaiCetak& bingkai) {
            return reports::laporanJurnal(bingkai, reports::LaporanJurnal::Harian, kAwalTahun, kAkhirTahun,
                                          "01/01/2023", "31/12/2023");
        },
        1.2);
}

void BM_RugiLabaHarian(benchmark::State& state)
{
    bench::ukurBarisDanTataLetak(
        state, berkas(), "Rugi laba antara dua tanggal, setahun (a25)",
        [](const QSqlDatabase& db) {
            bench::jumlahPolos(db, QStringLiteral("2023-01-01"), QStringLiteral("2024-01-01"),
                               " AND perkiraan >= '04' AND perkiraan < '07'");
        },
        [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
            return reports::laporanRugiLabaHarian(bingkai, reports::rugiLabaAntara(db, kAwalTahun, kAkhirTahun),
                                                  "01/01/2023", "31/12/2023");
        });
}

void BM_BukuBantuSemua(benchmark::State& state)
{
    bench::ukurBarisDanTataLetak(
        state, berkas(), "Buku bantu semua perkiraan, sebulan (a5)",
        [](const QSqlDatabase& db) {
            // Each account's balance before the month, which the printed running balance starts from.
            bench::jumlahPolos(db, QStringLiteral("0000-00-00"), QStringLiteral("2025-06-01"));
            bench::bacaPolos(db,
                  "SELECT j.nomor, j.tanggal, j.perkiraan, j.deskripsi, j.debet, j.kredit, j.debet - j.kredit, "
                  "h.keterangan, h.kode, h.no_ref FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                  "WHERE j.tanggal >= ? AND j.tanggal < ? ORDER BY j.perkiraan, j.deskripsi, j.tanggal, j.nomor, j.ID",
                  {"2025-06-01", "2025-07-01"});
        },
        [](const QSqlDatabase&, const reports::BingkaiCetak& bingkai) {
            return reports::laporanJurnal(bingkai, reports::LaporanJurnal::BukuBantu, kAwalBulan, kAkhirBulan,
                                          "01/06/2025", "30/06/2025");
        });
}

BENCHMARK(BM_RekapJurnal)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JurnalHarian)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RugiLabaHarian)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BukuBantuSemua)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmarkTataLetak(argc, argv, [] { berkas(); });
}
