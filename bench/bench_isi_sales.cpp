// The salesman fill utility of the date-range report window: every one of 100,000 sales (2,000
// customers, every tenth sale of a code no customer has, every fiftieth without a code) takes
// its customer's salesman, in a company file of 1,000,000 journal lines. Through the save helper
// (the save lock, one transaction) against the same UPDATE run bare in one transaction on
// another fresh copy of the same file. Three rounds; the median ratio is kept. Target <= 1.5x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "reports/isi_sales.h"

using namespace selvantar;

namespace {

const int kBaris = bench::ukuran(1000000);
const int kPenjualan = bench::ukuran(100000);
const QString kUser = QStringLiteral("01");

const QString& fixture()
{
    static const bench::BerkasJurnal f(
        bench::skripJurnalBerpasangan(kBaris, QStringLiteral("printf('GL%04d01%04d', i / 2 / 9999 % 10000, i / 2 % 9999 + 1)")) +
        QStringLiteral(R"(;
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999)
            INSERT INTO pelanggan (kode, nama, kode_sales, nama_sales)
              SELECT printf('C%04d', i), 'Pelanggan ' || i, 'S' || (i % 20), 'Sales ' || (i % 20) FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {N} - 1)
            INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, sales)
              SELECT printf('ST%06d', i), date('2020-01-01', '+' || (i * 2190 / {N}) || ' days'),
                     CASE WHEN i % 50 = 0 THEN '' WHEN i % 10 = 0 THEN printf('X%04d', i % 2000)
                          ELSE printf('C%04d', i * 7 % 2000) END,
                     'Sales lama ' || (i % 7)
              FROM n;
            COMMIT
        )").replace(QStringLiteral("{N}"), QString::number(kPenjualan)));
    return f.path();
}

// The UPDATE as the service runs it.
const char* const kUpdate =
    "UPDATE hpenjualan SET sales = p.nama_sales FROM pelanggan AS p "
    "WHERE p.kode = hpenjualan.kode_pelanggan AND hpenjualan.kode_pelanggan <> '' "
    "AND hpenjualan.sales IS NOT p.nama_sales";

struct Hasil {
    bench::Waktu layanan;
    bench::Waktu polos;
    int berubah = 0;
};
std::vector<Hasil> hasil;

void BM_IsiSales(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<Hasil> putaran;
        for (int i = 0; i < 3; ++i) {
            Hasil h;
            {
                bench::Salinan s(fixture());
                auto mulai = bench::siapkanPerintah(s.db(), "BEGIN IMMEDIATE");
                auto ubah = bench::siapkanPerintah(s.db(), kUpdate);
                auto selesai = bench::siapkanPerintah(s.db(), "COMMIT");
                h.polos = bench::ukur([&] {
                    bench::jalankanPerintah(*mulai, {});
                    bench::jalankanPerintah(*ubah, {});
                    bench::jalankanPerintah(*selesai, {});
                });
            }
            {
                bench::Salinan s(fixture());
                h.layanan = bench::ukur([&] {
                    Simpanan simpan(s.db(), kUser);
                    h.berubah = reports::isiSalesPenjualan(simpan);
                    simpan.selesai();
                });
            }
            putaran.push_back(h);
        }
        std::sort(putaran.begin(), putaran.end(),
                  [](const Hasil& a, const Hasil& b) {
                      return a.layanan.dinding / a.polos.dinding < b.layanan.dinding / b.polos.dinding;
                  });
        state.SetIterationTime(putaran[1].layanan.dinding);
        state.counters["rasio"] = putaran[1].layanan.dinding / putaran[1].polos.dinding;
        hasil.push_back(putaran[1]);
    }
}

BENCHMARK(BM_IsiSales)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, kBaris, "baris jurnal", [] { fixture(); }, [] {
        for (const Hasil& h : hasil)
            std::printf("Isi sales (%d penjualan berubah): %.3f s, UPDATE polos %.3f s, %s\n", h.berubah,
                        h.layanan.dinding, h.polos.dinding,
                        bench::rasioTarget("Isi sales", "UPDATE yang sama dalam transaksi polos", h.layanan, h.polos, 1.5)
                            .constData());
    });
}
