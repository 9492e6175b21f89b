// What the marks of changed days cost the long writes: the full recompute ("Daftar Saldo", every
// line's stored balance wrong, so it rewrites them all), the compression's sales and stock-log
// steps and the journal recap, each as its window runs it (in short saves), over the compression's
// file of 1,000,000 journal lines, 50,000 sales and 300,000 stock-log rows (cut-off at the end of
// the fifth year). Each runs on one fresh copy as the file is and on another with the triggers
// that mark the days dropped; the ratio with against without (target <= 1.1). Three rounds, the
// order of the two copies alternating; the median ratio of each job is kept.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/berkas_jurnal.h"
#include "core/sql.h"
#include "ledger/perawatan.h"
#include "ledger/saldo.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

const QString kUser = QStringLiteral("01");

struct Pekerjaan {
    const char* nama;
    std::function<void(const QSqlDatabase&)> jalankan;
};

// In the order the shop meets them: the recompute first, while every balance is wrong.
const std::vector<Pekerjaan>& pekerjaan()
{
    static const std::vector<Pekerjaan> daftar = {
        {"Hitung ulang penuh bertahap, semua saldo baris salah",
         [](const QSqlDatabase& db) { ledger::hitungUlangPenuhBertahap(db, kUser); }},
        {"Kompresi langkah penjualan",
         [](const QSqlDatabase& db) {
             ledger::hapusLangkahBertahap(db, kUser, ledger::LangkahKompresi::Penjualan, bench::kBatasBukuToko);
         }},
        {"Kompresi langkah kartu persediaan",
         [](const QSqlDatabase& db) {
             ledger::hapusLangkahBertahap(db, kUser, ledger::LangkahKompresi::KartuPersediaan, bench::kBatasBukuToko);
         }},
        {"Rekap jurnal bertahap",
         [](const QSqlDatabase& db) {
             ledger::rekapJurnalBertahap(db, kUser, bench::kBatasBukuToko, QStringLiteral("GL0125010001"));
         }},
    };
    return daftar;
}

void buangTandaTanggal(const QSqlDatabase& db)
{
    for (const QString& nama : uji::kolom(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' "
                                                             "AND name LIKE 'tandai_tanggal_%'")))
        sql::jalankan(db, QStringLiteral("DROP TRIGGER \"%1\"").arg(nama));
}

struct Hasil {
    bench::Waktu dengan;
    bench::Waktu tanpa;
    double rasio() const { return dengan.dinding / tanpa.dinding; }
};
std::vector<Hasil> hasil;

void BM_TandaTanggal(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::vector<Hasil>> putaran(pekerjaan().size());
        for (int i = 0; i < 3; ++i) {
            bench::Salinan dengan(bench::berkasBukuToko());
            bench::Salinan tanpa(bench::berkasBukuToko());
            buangTandaTanggal(tanpa.db());
            for (size_t p = 0; p < pekerjaan().size(); ++p) {
                Hasil h;
                const auto jalan = [&](const bench::Salinan& s) {
                    return bench::ukur([&] { pekerjaan()[p].jalankan(s.db()); });
                };
                if (i % 2 == 0) {
                    h.dengan = jalan(dengan);
                    h.tanpa = jalan(tanpa);
                } else {
                    h.tanpa = jalan(tanpa);
                    h.dengan = jalan(dengan);
                }
                putaran[p].push_back(h);
            }
        }
        double semua = 0;
        for (auto& p : putaran) {
            std::sort(p.begin(), p.end(), [](const Hasil& a, const Hasil& b) { return a.rasio() < b.rasio(); });
            hasil.push_back(p[1]);
            semua += p[1].dengan.dinding;
        }
        state.SetIterationTime(semua);
    }
}

BENCHMARK(BM_TandaTanggal)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    const auto siapkan = [] { bench::berkasBukuToko(); };
    return bench::jalankanBenchmark(argc, argv, bench::kBarisBukuToko, "baris jurnal", siapkan, [] {
        for (size_t p = 0; p < hasil.size() && p < pekerjaan().size(); ++p) {
            const Hasil& h = hasil[p];
            std::printf("%s: %.2f s (CPU %.2f s) dengan tanda hari, %.2f s (CPU %.2f s) tanpa, %s\n", pekerjaan()[p].nama,
                        h.dengan.dinding, h.dengan.cpu, h.tanpa.dinding, h.tanpa.cpu,
                        bench::rasioTarget(pekerjaan()[p].nama, "sama tanpa trigger tanda hari", h.dengan, h.tanpa, 1.1)
                            .constData());
        }
    });
}
