// The direct sales report (d1) over the company file of 1,000,000 journal lines with 200,000 sale
// lines of 2023 added (40,000 direct sales of 5 lines) beside 20,000 lines of adjustments that the
// report leaves out: the rows and sums of 2023 ready to lay out against one indexed query returning
// the same rows (target <= 2x), and the profit per item of 2023 against one grouped query of the
// same sums (its first page: target <= 1.2), the page layout timed beside. Three rounds on fresh copies; the
// round of the median ratio.
#include <benchmark/benchmark.h>

#include "bench/laporan_bench.h"
#include "reports/laba_jual.h"
#include "reports/laporan_jual.h"

using namespace selvantar;

namespace {

const QString& berkas()
{
    static const bench::BerkasJurnal f(bench::skripJurnalLaporan() + bench::skripPenjualanLangsung(bench::ukuran(50000)));
    return f.path();
}

void BM_PenjualanLangsung(benchmark::State& state)
{
    bench::ukurBarisDanTataLetak(
        state, berkas(), "Penjualan langsung setahun (d1)",
        [](const QSqlDatabase& db) {
            bench::bacaPolos(db,
                             "SELECT h.nomor, h.tanggal, h.no_ref, h.keterangan, h.cara_bayar, h.total, h.biaya_kirim, "
                             "h.ppn, h.totals, h.uang_muka, h.piutang, h.pelanggan, d.kode, d.nama, d.jumlah, d.satuan, "
                             "d.harga, d.total, h.tipe FROM dpenjualan d INNER JOIN hpenjualan h ON d.nomor = h.nomor "
                             "WHERE h.tipe = 'jl' AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid",
                             {"2023-01-01", "2024-01-01"});
        },
        [](const QSqlDatabase&, const reports::BingkaiCetak& bingkai) {
            return reports::laporanJual(bingkai, reports::LaporanJual::Langsung, QDate(2023, 1, 1), QDate(2023, 12, 31),
                                        {"01/01/2023", "31/12/2023", {}, {}, "Biaya Kirim", "PPN"});
        });
}

void BM_LabaBarang(benchmark::State& state)
{
    bench::ukurBarisDanTataLetak(
        state, berkas(), "Laba per barang setahun",
        [](const QSqlDatabase& db) {
            bench::bacaPolos(
                db,
                "SELECT d.kode, d.nama, SUM(d.jumlah * CASE WHEN d.satuan = b.bunit AND NOT d.satuan = "
                "IFNULL(b.nunit, '') THEN CASE WHEN d.konversi > 0 THEN d.konversi ELSE MAX(b.konversi, 1) END "
                "ELSE 1 END), SUM(d.ppn), SUM(d.hpp), SUM(d.total), "
                "SUM(d.total - d.hpp - CASE WHEN d.ppn_terpisah = 'y' THEN 0 ELSE d.ppn END - CASE WHEN d.harga_bersih <> 0 "
                "AND d.total - CASE WHEN d.ppn_terpisah = 'y' THEN 0 ELSE d.ppn END - d.harga_bersih * d.jumlah >= 0.005 "
                "THEN d.total - CASE WHEN d.ppn_terpisah = 'y' THEN 0 ELSE d.ppn END - d.harga_bersih * d.jumlah ELSE 0 END) "
                "FROM dpenjualan d INNER JOIN hpenjualan h ON d.nomor = h.nomor LEFT JOIN barang b ON b.kode = d.kode "
                "WHERE h.tanggal >= ? AND h.tanggal < ? GROUP BY d.kode, d.nama ORDER BY d.kode, d.nama",
                {"2023-01-01", "2024-01-01"});
        },
        [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
            return reports::laporanLabaBarang(
                bingkai, reports::barisLabaBarang(db, reports::JenisBkp::Semua, QDate(2023, 1, 1), QDate(2023, 12, 31)),
                reports::JenisBkp::Semua, "01/01/2023", "31/12/2023");
        },
        1.2);
}

BENCHMARK(BM_PenjualanLangsung)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabaBarang)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmarkTataLetak(argc, argv, [] { berkas(); });
}
