// Stock report speed, on a company file of 1,000,000 journal lines, 50,000 items on two
// inventory accounts (every tenth consigned) and 200,000 stock-log rows of one item over six
// years: the stock value list grouped by account (all 50,000 items) and the item card of that
// item over the whole six years, each as the rows handed to its layout against one bare query
// on the same index returning the same rows, read to the last row. The page layout of each is
// timed beside it. Median of three rounds on fresh copies of the file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include <QSqlQuery>

#include "bench/berkas_jurnal.h"
#include "bench/laporan_bench.h"
#include "bench/ukuran.h"
#include "masterdata/kartu_barang.h"
#include "reports/bingkai.h"
#include "reports/laporan_stok.h"

using namespace selvantar;
namespace lp = platform::laporan;

namespace {

// The fixture and the checks share these sizes. kBarang must stay above 7, or item B00007 would
// not exist and the EXISTS in kartuPolos would drop its whole card.
const int kBarisLama = bench::ukuran(1000000);
const int kBarang = bench::ukuran(50000);
const int kKartu = bench::ukuran(200000);
constexpr int kPutaran = 3;
const QString kItem = QStringLiteral("B00007");

const QString& fixture()
{
    // Named placeholders are filled with replace() because QString::arg() would take the %05 of a
    // printf format for one of its own markers. Names come from i * 7919 modulo the item count, so
    // name order differs from code order: with 50,000 items, item 7 is 'Barang 05433'. The account
    // turns on i / 2 % 2, so consigned items (i % 10 = 0) land on both accounts. Log dates end
    // 2189 days after 2020-01-01, on 2025-12-29.
    static const bench::BerkasJurnal f(
        bench::skripJurnalBerpasangan(kBarisLama, QStringLiteral("printf('GL0120%02d%04d', i / 9999 % 100, i % 9999 + 1)")) +
        QStringLiteral(R"(;
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {BARANG} - 1)
            INSERT INTO barang (kode, nama, nunit, jumlah_akhir, jumlah_etalase, hpp, konsinyasi, perkiraan_barang,
                                deskripsi_barang)
              SELECT printf('B%05d', i), printf('Barang %05d', (i * 7919) % {BARANG}), 'PCS', i % 40, i % 3,
                     900 + i % 50 * 1.25, CASE WHEN i % 10 = 0 THEN 'y' ELSE 'n' END,
                     CASE i / 2 % 2 WHEN 0 THEN '01.131' ELSE '01.132' END,
                     CASE i / 2 % 2 WHEN 0 THEN 'Persediaan Barang Dagang' ELSE 'Persediaan Bahan' END FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {KARTU} - 1)
            INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, keluar, harga, sisa)
              SELECT '{ITEM}', date('2020-01-01', '+' || (i * 2190 / {KARTU}) || ' days'), 'ST' || i, 'Barang',
                     'Pelanggan', 'PCS', '10:00:00', i % 2 * 3, 1, 1000, 100 + i % 50
              FROM n;
            COMMIT
        )")
            .replace(QStringLiteral("{BARANG}"), QString::number(kBarang))
            .replace(QStringLiteral("{KARTU}"), QString::number(kKartu))
            .replace(QStringLiteral("{ITEM}"), kItem));
    return f.path();
}

// Returns the number of rows read, which the benchmark compares with the report's. Items with
// nothing in either stock column are left out: i % 40 and i % 3 are both zero when i is a multiple
// of 120, so 417 of 50,000 items drop out and 49,583 remain.
int stokPolos(const QSqlDatabase& db)
{
    bench::Perintah q(db, "SELECT kode, nama, (jumlah_akhir + jumlah_etalase) AS jumlah_total, nunit, hpp, perkiraan_barang, "
                          "deskripsi_barang, (jumlah_akhir + jumlah_etalase) * hpp AS total FROM barang "
                          "WHERE (jumlah_akhir + jumlah_etalase) <> 0 ORDER BY nama, kode");
    return bench::bacaSemua(q());
}

int kartuPolos(const QSqlDatabase& db)
{
    // BETWEEN includes both ends. The bounds repeat the period of permintaanKartu() and must
    // change together with it, since the two row counts are compared.
    bench::Perintah q(db, "SELECT k.tanggal, k.no_ref, k.masuk, k.keluar, k.namaP, k.sisa, k.waktu FROM keluar_masuk2 k "
                          "WHERE k.inv_code = ? AND k.tanggal BETWEEN ? AND ? "
                          "AND EXISTS (SELECT 1 FROM barang b WHERE b.kode = k.inv_code) ORDER BY k.id");
    return bench::bacaSemua(q({kItem, QStringLiteral("2020-01-01"), QStringLiteral("2025-12-31")}));
}

kartu::PermintaanCetak permintaanKartu()
{
    kartu::PermintaanCetak p;
    p.kode = kItem;
    p.urutan = kartu::Urutan::Periode;
    p.mulai = QDate(2020, 1, 1);
    p.sampai = QDate(2025, 12, 31);
    return p;
}

// Figures of one report in one round, in seconds. bench::Waktu is written in full because this
// struct hides that name inside the namespace.
struct Waktu {
    bench::Waktu layanan, polos;
    double tataLetak = 0;
    bench::WaktuBertahap bertahap;
};

// The array comes by value, so sorting leaves the caller's order alone. kPutaran must be odd for
// the element at kPutaran / 2 to be the middle one: of three it is index 1.
double median(std::array<double, kPutaran> w)
{
    std::sort(w.begin(), w.end());
    return w[kPutaran / 2];
}

bench::Waktu median(const std::array<bench::Waktu, kPutaran>& w) { return bench::median({w.begin(), w.end()}); }

// Filled by BM_LaporanStok, one slot per round, and read by the printing lambda in main after the
// measurements.
std::array<Waktu, kPutaran> hasil[2];  // [stock list, item card]

void BM_LaporanStok(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < kPutaran; ++i) {
            bench::Salinan s(fixture());
            const QSqlDatabase db = s.db();
            stokPolos(db);  // into the page cache
            const reports::BingkaiCetak bingkai(db);

            Waktu& stok = hasil[0][i];
            int n = 0;
            stok.polos = bench::ukur([&] { n = stokPolos(db); });
            // Starts from an empty layout so that the report assigned inside the timed lambda
            // outlives it and can be laid out afterwards, outside the row timing.
            lp::Laporan r(lp::TataLetak{});
            stok.layanan = bench::ukur([&] {
                r = reports::laporanDaftar(bingkai, QStringLiteral("persediaan_per_perkiraan"), QDate(2026, 1, 1));
            });
            // A ratio means something only for equal work, so a differing row count aborts the run
            // instead of printing a figure.
            if (r.data().jumlahBaris() != n)
                throw Galat(QStringLiteral("baris daftar persediaan berbeda"));
            stok.tataLetak = bench::waktu([&] { benchmark::DoNotOptimize(r.susun().jumlahHalaman()); });
            stok.bertahap = bench::ukurBertahap(r);

            // This local hides the namespace of the same name, yet kartu::LaporanKartu below still
            // resolves: a name before :: is looked up among namespaces and types, not variables.
            Waktu& kartu = hasil[1][i];
            kartuPolos(db);
            kartu.polos = bench::ukur([&] { n = kartuPolos(db); });
            kartu::LaporanKartu l;
            kartu.layanan = bench::ukur([&] { l = kartu::siapkanCetak(db, permintaanKartu()); });
            // Two conditions: the service returns as many rows as the bare query, and that number
            // is the whole seeded log, which also proves that the period and the item were the
            // intended ones.
            if (l.baris.size() != n || n != kKartu)
                throw Galat(QStringLiteral("baris kartu berbeda"));
            // The window hands its rows to the layout; that is part of every page's time.
            std::optional<lp::Laporan> lk;
            // The optional lets the report be constructed inside the timed lambda and used after
            // it. Values are added by position, so the eight in tambah() must stay in the order of
            // the eight column names. The time is kept in siap and added to both the full layout
            // and the first page.
            const double siap = bench::waktu([&] {
                lp::DataLaporan data({QStringLiteral("tanggal"), QStringLiteral("no_ref"), QStringLiteral("masuk"),
                                      QStringLiteral("keluar"), QStringLiteral("nunit"), QStringLiteral("namaP"),
                                      QStringLiteral("sisa"), QStringLiteral("waktu")});
                for (const kartu::BarisCetak& b : l.baris)
                    data.tambah({b.tanggal, b.noRef, b.masuk, b.keluar, b.nunit, b.namaP, b.sisa, b.waktu});
                lk.emplace(bingkai.siapkan(QStringLiteral("kmbarang"), std::move(data)));
            });
            kartu.tataLetak = siap + bench::waktu([&] { benchmark::DoNotOptimize(lk->susun().jumlahHalaman()); });
            kartu.bertahap = bench::ukurBertahap(*lk);
            kartu.bertahap.pertama += siap;
        }
        std::array<double, kPutaran> w{};
        for (int i = 0; i < kPutaran; ++i)
            w[i] = hasil[0][i].layanan.dinding;
        // The library is given the median of the stock list alone; the item card's figures appear
        // just in the text printed by main.
        state.SetIterationTime(median(w));
    }
}

BENCHMARK(BM_LaporanStok)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, kBarisLama, "baris jurnal", [] { fixture(); }, [] {
        const char* apa[2] = {"Persediaan per perkiraan, 50.000 barang", "Kartu barang, 200.000 baris"};
        for (int k = 0; k < 2; ++k) {
            // Turns the per-round records into one array per figure. Each figure then gets its own
            // median, so the printed numbers may come from different rounds; the page count is
            // simply that of the first round.
            std::array<bench::Waktu, kPutaran> layanan{}, polos{};
            std::array<double, kPutaran> tata{}, pertama{}, lain{}, hitung{};
            for (int i = 0; i < kPutaran; ++i) {
                layanan[i] = hasil[k][i].layanan;
                polos[i] = hasil[k][i].polos;
                tata[i] = hasil[k][i].tataLetak;
                pertama[i] = hasil[k][i].bertahap.pertama;
                lain[i] = hasil[k][i].bertahap.lain;
                hitung[i] = hasil[k][i].bertahap.hitung;
            }
            bench::WaktuBertahap b{median(pertama), median(lain), median(hitung), hasil[k][0].bertahap.halaman};
            // Times are kept in seconds, hence the factor 1000. The text from rasioTarget is a
            // temporary that lives until the end of this statement, so the pointer from
            // constData() stays valid while printf reads it.
            std::printf("%s: baris %.0f ms, SQL polos %.0f ms, %s; tata letak halaman %.0f ms; %s "
                        "(median %d putaran)\n",
                        apa[k], median(layanan).dinding * 1000, median(polos).dinding * 1000,
                        bench::rasioTarget(apa[k], "satu query polos berindeks, baris yang sama", median(layanan),
                                           median(polos), 2)
                            .constData(),
                        median(tata) * 1000,
                        bench::teksBertahap(b, median(layanan), median(polos)).c_str(), kPutaran);
        }
    });
}
