// Sales report speed over the company file of 1,000,000 journal lines with 100,000 sales of 2,000
// customers added over 2023: the sales with their profit (d12) and the sales recap per customer
// (d15) of 2023, their rows ready to lay out, and the year chart of 2023, each against one
// indexed query giving the same rows or sums (target <= 2x), the page layout timed beside. Three
// rounds on fresh copies; the round of the median ratio.
#include <benchmark/benchmark.h>

#include "bench/laporan_bench.h"
#include "bench/ukuran.h"
#include "reports/grafik_jual.h"
#include "reports/laba_jual.h"

using namespace selvantar;

namespace {

const QDate kAwal(2023, 1, 1);
const QDate kAkhir(2023, 12, 31);
// Bound to both placeholders of the bare queries as a half-open range, so the upper value is the
// day after kAkhir. The reports instead take kAwal and kAkhir, both inside 2023. ISO text compares
// in date order.
const QVariantList kTahun{QStringLiteral("2023-01-01"), QStringLiteral("2024-01-01")};

// The static is built on the first call and lives to the program's end, so every caller gets the
// path of the same file.
const QString& berkas()
{
    // The leading semicolon ends the script before it. {N} also sets the spread of dates, so any N
    // stays inside 2023: with N = 100000, row 50000 gets 182 days, 2023-07-02, and number
    // ST0623070006. A number cannot repeat within a month until the month holds more than 69993
    // rows (7 * 9999). 7919 shares no factor with 2000, so each run of 2000 rows meets every
    // customer once. totals must stay total + ppn + biaya_kirim.
    static const bench::BerkasJurnal f(bench::skripJurnalLaporan() + QStringLiteral(R"(;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {N} - 1)
            INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, pelanggan, sales, total, hpp, ppn, biaya_kirim,
                                    totals, uang_muka, piutang, voucher, Disc, tipe)
              SELECT printf('ST%02d23%02d%04d', 1 + i * 12 / {N}, i % 7, i % 9999 + 1),
                     date('2023-01-01', '+' || (i * 365 / {N}) || ' days'),
                     printf('C%04d', i * 7919 % 2000), printf('Pelanggan %d', i * 7919 % 2000), 'Sari',
                     1000 + i % 997 * 13.5, 700 + i % 500, (i % 3 = 0) * 100, i % 4 * 10,
                     1000 + i % 997 * 13.5 + (i % 3 = 0) * 100 + i % 4 * 10, i % 2 * 500, 600 + i % 7, i % 5, i % 11, 'jl'
              FROM n
        )")
                                           .replace(QStringLiteral("{N}"), QString::number(bench::ukuran(100000))));
    return f.path();
}

void BM_LabaJual(benchmark::State& state)
{
    bench::ukurBarisDanTataLetak(
        state, berkas(), "Penjualan dengan laba setahun (d12), 100.000 penjualan",
        [](const QSqlDatabase& db) {
            // Profit is total less discount less hpp; IFNULL keeps a missing discount from turning
            // the whole result null.
            bench::bacaPolos(db,
                             "SELECT nomor, tanggal, pelanggan, total - IFNULL(Disc, 0), hpp, total - IFNULL(Disc, 0) - hpp "
                             "FROM hpenjualan "
                             "WHERE tanggal >= ? AND tanggal < ? ORDER BY tanggal",
                             kTahun);
        },
        [](const QSqlDatabase&, const reports::BingkaiCetak& bingkai) {
            return reports::laporanLabaJual(bingkai, reports::LabaJual::Semua, kAwal, kAkhir,
                                            {"01/01/2023", "31/12/2023", true, {}, {}});
        });
}

void BM_RekapPelanggan(benchmark::State& state)
{
    bench::ukurBarisDanTataLetak(
        state, berkas(), "Rekap penjualan per pelanggan setahun (d15), 100.000 penjualan",
        [](const QSqlDatabase& db) {
            // The MIN packs date and number of a customer's earliest sale into one value; char(1)
            // sorts below printable text, so the date decides first and the number breaks ties. As
            // it is the only MIN or MAX, SQLite takes the ungrouped pelanggan from that same row.
            bench::bacaPolos(db,
                             "SELECT kode_pelanggan, pelanggan, SUM(total), SUM(biaya_kirim), SUM(totals), "
                             "SUM(uang_muka), SUM(piutang), SUM(ppn), SUM(voucher), SUM(Disc), "
                             "MIN(tanggal || char(1) || nomor) FROM hpenjualan WHERE tanggal >= ? AND tanggal < ? "
                             "GROUP BY kode_pelanggan",
                             kTahun);
        },
        [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
            // Reading the sums and building the report both happen inside this callback, so both
            // belong to the measured work.
            return reports::laporanRekap(bingkai, reports::Rekap::Penjualan,
                                         reports::barisRekap(db, reports::Rekap::Penjualan, kAwal, kAkhir),
                                         "01/01/2023", "31/12/2023");
        },
        1.2);
}

// Filled by BM_GrafikTahun and read again by main when it prints the chart's line.
bench::DuaWaktu grafik;

void BM_GrafikTahun(benchmark::State& state)
{
    for (auto _ : state) {
        grafik = bench::laporanBanding(
            berkas(),
            [](const QSqlDatabase& db) {
                // GROUP BY 1 means the first column, the month cut from the date: 2023-07-02 gives
                // 07.
                bench::bacaPolos(db,
                                 "SELECT substr(tanggal, 6, 2), SUM(total) FROM hpenjualan "
                                 "WHERE tanggal >= ? AND tanggal < ? GROUP BY 1",
                                 kTahun);
            },
            [](const QSqlDatabase& db) {
                reports::PermintaanGrafik p;
                p.rentang = reports::RentangGrafik::Tahun;
                p.tahun = QStringLiteral(" 2023");
                // Using the total keeps the compiler from discarding the chart's computation as
                // unused.
                benchmark::DoNotOptimize(reports::grafikPenjualan(db, p).total);
            });
        // SetIterationTime takes seconds; the registration's unit only changes how they are shown.
        state.SetIterationTime(grafik.layanan.dinding);
        // Above 1 the chart is slower than the bare query: 0.030 s against 0.020 s gives 1.5.
        state.counters["rasio"] = grafik.layanan.dinding / grafik.polos.dinding;
    }
}

// One iteration is fixed because the library would otherwise repeat the body to fill its minimum
// time.
BENCHMARK(BM_LabaJual)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RekapPelanggan)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrafikTahun)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, bench::kBarisLaporan, "baris jurnal", [] { berkas(); }, [] {
        // The chart does not pass through ukurBarisDanTataLetak, so its times are printed
        // separately from grafik below.
        for (const auto& [judul, w] : bench::hasilTataLetak())
            bench::cetakTataLetak(judul, w);
        std::printf("Grafik setahun, 100.000 penjualan: %.3f s, SELECT polos %.3f s, %s\n", grafik.layanan.dinding,
                    grafik.polos.dinding,
                    bench::rasioTarget("Grafik penjualan setahun", "SUM polos per bulan berindeks tanggal",
                                       grafik.layanan, grafik.polos, 2)
                        .constData());
    });
}
