// Ledger reports between dates over a company file of 1,000,000 journal lines, each with its
// journal header: the journal recap (a13) and the profit and loss between two days (a25) over the
// year 2023 against the bare grouped SUM of the same lines, and the ledgers of every account (a5)
// over June 2023 against one indexed select of the same lines with their headers. The report's rows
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
const QDate kAwalBulan(2023, 6, 1);
const QDate kAkhirBulan(2023, 6, 30);

// The statements' journal with one header per journal number.
const QString& berkas()
{
    static const bench::BerkasJurnal f(
        bench::skripJurnalBerpasangan(bench::kBarisLaporan,
                                      QStringLiteral("printf('GL%04d01%04d', i / 2 / 9999 % 10000, i / 2 % 9999 + 1)")) +
        QStringLiteral("; INSERT INTO hjurnal (nomor, tanggal, keterangan, no_ref, kode) "
                       "SELECT nomor, MIN(tanggal), 'Jurnal ' || nomor, 'R' || nomor, 'um' FROM djurnal GROUP BY nomor"));
    return f.path();
}

struct Waktu {
    double polos = 0.0, baris = 0.0, susun = 0.0;
};

std::vector<std::pair<std::string, Waktu>>& hasil()
{
    static std::vector<std::pair<std::string, Waktu>> semua;
    return semua;
}

// Runs a bare query to its last row.
void polos(const QSqlDatabase& db, const char* teks, const QVariantList& nilai)
{
    bench::Perintah p(db, teks);
    QSqlQuery& q = p(nilai);
    int n = 0;
    while (q.next())
        ++n;
    benchmark::DoNotOptimize(n);
}

template <typename P, typename L>
void ukur(benchmark::State& state, const char* nama, P dasar, L laporan)
{
    for (auto _ : state) {
        std::vector<Waktu> putaran;
        for (int i = 0; i < 3; ++i) {
            bench::Salinan s(berkas());
            dasar(s.db());
            Waktu w;
            w.polos = bench::waktu([&] { dasar(s.db()); });
            const reports::BingkaiCetak bingkai(s.db());
            std::optional<platform::laporan::Laporan> l;
            w.baris = bench::waktu([&] { l.emplace(laporan(s.db(), bingkai)); });
            w.susun = bench::waktu([&] { benchmark::DoNotOptimize(l->susun().jumlahHalaman()); });
            putaran.push_back(w);
        }
        std::sort(putaran.begin(), putaran.end(),
                  [](const Waktu& a, const Waktu& b) { return a.baris / a.polos < b.baris / b.polos; });
        const Waktu& m = putaran[1];
        state.SetIterationTime(m.baris);
        state.counters["rasio"] = m.baris / m.polos;
        hasil().emplace_back(nama, m);
    }
}

void BM_RekapJurnal(benchmark::State& state)
{
    ukur(
        state, "Rekap jurnal setahun (a13)",
        [](const QSqlDatabase& db) {
            polos(db,
                  "SELECT perkiraan, deskripsi, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal >= ? AND tanggal < ? "
                  "GROUP BY perkiraan, deskripsi",
                  {"2023-01-01", "2024-01-01"});
        },
        [](const QSqlDatabase&, const reports::BingkaiCetak& bingkai) {
            return reports::laporanJurnal(bingkai, reports::LaporanJurnal::Rekap, kAwalTahun, kAkhirTahun,
                                          "01/01/2023", "31/12/2023");
        });
}

void BM_RugiLabaHarian(benchmark::State& state)
{
    ukur(
        state, "Rugi laba antara dua tanggal, setahun (a25)",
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
    ukur(
        state, "Buku bantu semua perkiraan, sebulan (a5)",
        [](const QSqlDatabase& db) {
            polos(db,
                  "SELECT j.nomor, j.tanggal, j.perkiraan, j.deskripsi, j.debet, j.kredit, j.debet - j.kredit, j.saldo, "
                  "h.keterangan, h.kode, h.no_ref FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                  "WHERE j.tanggal >= ? AND j.tanggal < ?",
                  {"2023-06-01", "2023-07-01"});
        },
        [](const QSqlDatabase&, const reports::BingkaiCetak& bingkai) {
            return reports::laporanJurnal(bingkai, reports::LaporanJurnal::BukuBantu, kAwalBulan, kAkhirBulan,
                                          "01/06/2023", "30/06/2023");
        });
}

BENCHMARK(BM_RekapJurnal)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RugiLabaHarian)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BukuBantuSemua)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, bench::kBarisLaporan, "baris jurnal", [] { berkas(); }, [] {
        for (const auto& [judul, w] : hasil())
            std::printf("%s: %.3f s, SELECT polos %.3f s, rasio %.2f (target <= 2); tata letak halaman %.1f ms\n",
                        judul.c_str(), w.baris, w.polos, w.baris / w.polos, w.susun * 1000);
    });
}
