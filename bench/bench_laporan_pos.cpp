// Receipt and cash reports over the company file of 1,000,000 journal lines with 100,000 receipt
// lines (20,000 receipts of 5 settled receivables) and 100,000 cash-receipt lines (20,000
// documents of 5 lines) added over 2023: the receipts from customers (f3) and the cash receipts
// (g1) of 2023, their rows and sums ready to lay out against one indexed query returning the same
// rows (target <= 2x), the page layout timed beside. Three rounds on fresh copies; the round of the
// median ratio.
#include <benchmark/benchmark.h>

#include "bench/laporan_bench.h"
#include "bench/ukuran.h"
#include "reports/laporan_pos.h"

using namespace selvantar;

namespace {

// The fixture's dates run from day 0 to day 364: with 20,000 receipts the last one gets 19999 *
// 365 / 20000 = 364, which is 2023-12-31. So each seeded row falls inside this period.
const QDate kAwal(2023, 1, 1);
const QDate kAkhir(2023, 12, 31);

const QString& berkas()
{
    // Built once, on the first call. The replace() binds to the appended literal alone, not to the
    // script before it. Detail rows number {N} * 5 and take their header from i / 5, so rows 5 to
    // 9 belong to BP000001 and each header gets five lines whatever size is set. The leading
    // semicolon ends the last statement of the script before it.
    static const bench::BerkasJurnal f(
        bench::skripJurnalLaporan() +
        QStringLiteral(R"(;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {N} - 1)
            INSERT INTO bpiutang (nomor, tanggal, kode_pelanggan, pelanggan, jumlah, cara_bayar, keterangan, status)
              SELECT printf('BP%06d', i), date('2023-01-01', '+' || (i * 365 / {N}) || ' days'),
                     printf('C%04d', i % 1000), printf('Pelanggan %d', i % 1000), 500 + i % 97, 'Tunai', 'Bayar', 'l'
              FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {N} * 5 - 1)
            INSERT INTO dbpiutang (nomor, no_ref, keterangan, jumlah, sebelumnya, sisa, tanggal_st)
              SELECT printf('BP%06d', i / 5), printf('PJ%06d', i), 'Lunas', 100 + i % 13, 100 + i % 13, 0, '2022-12-01'
              FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {N} - 1)
            INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, tipe)
              SELECT printf('KM%06d', i), date('2023-01-01', '+' || (i * 365 / {N}) || ' days'), printf('R%d', i),
                     'Terima kas', 'i'
              FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {N} * 5 - 1)
            INSERT INTO dkasbank (nomor, perkiraan, deskripsi, debet, kredit)
              SELECT printf('KM%06d', i / 5), '04.111', 'Penjualan', 0, 10 + i % 17
              FROM n
        )")
            .replace(QStringLiteral("{N}"), QString::number(bench::ukuran(20000))));
    return f.path();
}

void BM_PenerimaanPiutang(benchmark::State& state)
{
    bench::ukurBarisDanTataLetak(
        state, berkas(), "Penerimaan piutang setahun (f3)",
        [](const QSqlDatabase& db) {
            // The upper bound is exclusive, so it stands for the report's inclusive 31 December.
            // Dates are ISO text and compare in calendar order. Sorting by d.rowid last keeps the
            // lines of one receipt in the order they were inserted.
            bench::bacaPolos(db,
                             "SELECT b.nomor, b.tanggal, b.kode_pelanggan, b.jumlah, b.keterangan, b.pelanggan, b.status, "
                             "b.cara_bayar, d.no_ref, d.jumlah, d.keterangan FROM bpiutang b INNER JOIN dbpiutang d "
                             "ON b.nomor = d.nomor WHERE b.tanggal >= ? AND b.tanggal < ? ORDER BY b.tanggal, b.nomor, d.rowid",
                             {"2023-01-01", "2024-01-01"});
        },
        [](const QSqlDatabase&, const reports::BingkaiCetak& bingkai) {
            // The period is given twice, as dates and as display text; a change of kAwal or kAkhir
            // needs the texts and the bounds of the bare query changed with it.
            return reports::laporanPos(bingkai, reports::LaporanPos::BayarPiutang, kAwal, kAkhir,
                                       {"01/01/2023", "31/12/2023", {}, {}, {}});
        });
}

void BM_KasMasuk(benchmark::State& state)
{
    bench::ukurBarisDanTataLetak(
        state, berkas(), "Kas masuk setahun (g1)",
        [](const QSqlDatabase& db) {
            // The fixture writes these documents with tipe 'i' and puts the amount in kredit with
            // debet 0, so kredit alone carries the figure here.
            bench::bacaPolos(db,
                             "SELECT h.nomor, h.keterangan, h.tanggal, h.no_ref, h.tipe, d.perkiraan, d.deskripsi, "
                             "d.kredit FROM hkasbank h INNER JOIN dkasbank d ON h.nomor = d.nomor "
                             "WHERE h.tipe = 'i' AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid",
                             {"2023-01-01", "2024-01-01"});
        },
        [](const QSqlDatabase&, const reports::BingkaiCetak& bingkai) {
            return reports::laporanPos(bingkai, reports::LaporanPos::KasMasuk, kAwal, kAkhir,
                                       {"01/01/2023", "31/12/2023", {}, {}, {}});
        });
}

// Manual time makes the library report what the measuring code hands to the state, so copying the
// file between rounds need not count. A single iteration is enough because the rounds are run
// inside it.
BENCHMARK(BM_PenerimaanPiutang)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KasMasuk)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The harness decides when the lambda builds the file; later calls of berkas() just return the
    // path.
    return bench::jalankanBenchmarkTataLetak(argc, argv, [] { berkas(); });
}
