// Direct purchase report over the company file of 1,000,000 journal lines with 200,000 purchase
// lines added over 2023 (40,000 direct purchases of 5 lines): the purchases of 2023 (c1), their rows
// and sums ready to lay out against one indexed query returning the same rows (target <= 2x), the
// page layout timed beside. Three rounds on fresh copies; the round of the median ratio.
#include <benchmark/benchmark.h>

#include "bench/laporan_bench.h"
#include "bench/ukuran.h"
#include "reports/laporan_beli.h"

using namespace selvantar;

namespace {

const QString& berkas()
{
    static const bench::BerkasJurnal f(
        bench::skripJurnalLaporan() +
        QStringLiteral(R"(;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {N} - 1)
            INSERT INTO hpembelian (nomor, tanggal, tipe, kode_pemasok, pemasok, no_ref, cara_bayar, total, biaya_kirim,
                                    ppn, totals, uang_muka, hutang)
              SELECT printf('PT%06d', i), date('2023-01-01', '+' || (i * 365 / {N}) || ' days'), 'bl',
                     printf('S%03d', i % 500), printf('Pemasok %d', i % 500), printf('F%d', i), 'Kredit',
                     500 + i % 97, 10, 50 + i % 9, 560 + i % 97 + i % 9, 100, 460 + i % 97 + i % 9
              FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {N} * 5 - 1)
            INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, sisa)
              SELECT i + 1, printf('PT%06d', i / 5), printf('B%05d', i % 5000), printf('Barang %05d', i % 5000),
                     1 + i % 7, 'PCS', 'PCS', 'PCS', 100 + i % 13, (1 + i % 7) * (100 + i % 13), 1 + i % 7
              FROM n
        )")
            .replace(QStringLiteral("{N}"), QString::number(bench::ukuran(40000))));
    return f.path();
}

void BM_PembelianLangsung(benchmark::State& state)
{
    bench::ukurBarisDanTataLetak(
        state, berkas(), "Pembelian langsung setahun (c1)",
        [](const QSqlDatabase& db) {
            bench::bacaPolos(db,
                             "SELECT d.kode, d.nama, d.jumlah, d.satuan, d.harga, d.total, h.nomor, h.tanggal, h.no_ref, "
                             "h.cara_bayar, h.total, h.biaya_kirim, h.totals, h.uang_muka, h.ppn, h.hutang, h.pemasok, "
                             "h.tipe FROM dpembelian d INNER JOIN hpembelian h ON d.nomor = h.nomor "
                             "WHERE h.tipe = 'bl' AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid",
                             {"2023-01-01", "2024-01-01"});
        },
        [](const QSqlDatabase&, const reports::BingkaiCetak& bingkai) {
            return reports::laporanBeli(bingkai, reports::LaporanBeli::Langsung, QDate(2023, 1, 1), QDate(2023, 12, 31),
                                        {"01/01/2023", "31/12/2023", "Biaya Kirim", "PPN"});
        });
}

BENCHMARK(BM_PembelianLangsung)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmarkTataLetak(argc, argv, [] { berkas(); });
}
