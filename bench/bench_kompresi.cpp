// Compression speed: the fourteen purge steps and the journal recap, each in its own save as the
// compression window runs them, over a company file of 1,000,000 journal lines (500,000
// journals over six years), 50,000 sales invoices with three lines each and 300,000 stock-log
// rows, with the cut-off at the end of the fifth year. Besides the time it reports the longest
// pause between two progress reports: the window repaints at each, so that pause is the longest
// the window goes without showing progress. Then the deletion of every journal of the same file.
// Three rounds on fresh copies; the median is kept.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/perawatan.h"

using namespace selvantar;

namespace {

const int kBaris = bench::kBarisBukuToko;
const QString kUser = QStringLiteral("01");
const QDate kBatas = bench::kBatasBukuToko;

// A journal of two lines to a number, with its headers, beside the sales and stock-log rows.
const QString& fixture() { return bench::berkasBukuToko(); }

using Jam = std::chrono::steady_clock;

struct Hasil {
    double dinding = 0.0;  // seconds
    double cpu = 0.0;
    double jedaTerlama = 0.0;  // seconds between two progress reports (or a save's start or end)
    std::string di;            // where that pause ended
    int laporan = 0;
};

Hasil kompresi(const QSqlDatabase& db)
{
    Hasil h;
    Jam::time_point terakhir = Jam::now();
    const auto detak = [&](const char* di) {
        const auto kini = Jam::now();
        const double jeda = std::chrono::duration<double>(kini - terakhir).count();
        if (jeda > h.jedaTerlama) {
            h.jedaTerlama = jeda;
            h.di = di;
        }
        terakhir = kini;
        ++h.laporan;
    };
    const std::clock_t c0 = std::clock();
    const auto t0 = Jam::now();
    for (int l = 1; l <= ledger::kJumlahLangkah; ++l) {
        detak("awal langkah");
        Simpanan s(db, kUser);
        ledger::hapusLangkah(s, static_cast<ledger::LangkahKompresi>(l), kBatas,
                             [&](const ledger::KemajuanHapus&) { detak("langkah"); });
        s.selesai();
        detak("simpan langkah");
    }
    {
        Simpanan s(db, kUser);
        ledger::rekapJurnal(s, kBatas, QStringLiteral("GL0125010001"), [&](int, int) { detak("rekap"); });
        s.selesai();
        detak("simpan rekap");
    }
    h.dinding = std::chrono::duration<double>(Jam::now() - t0).count();
    h.cpu = double(std::clock() - c0) / CLOCKS_PER_SEC;
    return h;
}

std::vector<Hasil> hasil;

void BM_Kompresi(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<Hasil> putaran;
        for (int i = 0; i < 3; ++i) {
            bench::Salinan s(fixture());
            putaran.push_back(kompresi(s.db()));
        }
        std::sort(putaran.begin(), putaran.end(), [](const Hasil& a, const Hasil& b) { return a.dinding < b.dinding; });
        state.SetIterationTime(putaran[1].dinding);
        hasil.push_back(putaran[1]);
    }
}

BENCHMARK(BM_Kompresi)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Deleting every journal of the same file, as "Hapus Jurnal" does it: one save.
double hapusSemua = 0.0;

void BM_HapusSemuaJurnal(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<double> putaran;
        for (int i = 0; i < 3; ++i) {
            bench::Salinan s(fixture());
            const auto t0 = Jam::now();
            Simpanan simpan(s.db(), kUser);
            ledger::hapusSemuaJurnal(simpan);
            simpan.selesai();
            putaran.push_back(std::chrono::duration<double>(Jam::now() - t0).count());
        }
        std::sort(putaran.begin(), putaran.end());
        state.SetIterationTime(putaran[1]);
        hapusSemua = putaran[1];
    }
}

BENCHMARK(BM_HapusSemuaJurnal)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, kBaris, "baris jurnal", [] { fixture(); }, [] {
        for (const Hasil& h : hasil)
            std::printf("Kompresi %d baris jurnal: %.2f s (CPU %.2f s), %d laporan kemajuan, jeda terlama %.3f s (%s)\n",
                        kBaris, h.dinding, h.cpu, h.laporan, h.jedaTerlama, h.di.c_str());
        std::printf("Hapus semua jurnal (%d baris): %.2f s\n", kBaris, hapusSemua);
    });
}
