// Item ranking speed, on a company file of 1,000,000 journal lines, 50,000 items and a month of
// 200,000 stock-log rows over 5,000 of them (sales, purchases and returns mixed, every row with a
// quantity out): the best buy of all users and the ranking of one attribute value by quantity
// out, each against one grouped SQL query giving the same counts and sums per item. Median of
// three rounds on fresh copies of the file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include <QSqlQuery>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "reports/peringkat.h"

using namespace selvantar;

namespace {

// Times two item rankings by the reports service, each against one grouped query on the same data.
// The fixture is built once, and each round of the benchmark opens a fresh copy of it, runs one
// query unmeasured, then times bare query and service call in turn and throws if they return
// different numbers of items. The timings collect in a shared array, from which the closing
// callback in main prints medians, so the rounds must have run before that report.
const int kBarisLama = bench::ukuran(1000000);
const int kBarang = bench::ukuran(50000);
const int kKartu = bench::ukuran(200000);
constexpr int kPutaran = 3;

const QString& fixture()
{
    // Member calls bind tighter than +, so the replace calls touch only the second script, whose
    // leading semicolon ends the journal script before it. Stock row i goes to item i * 7 % 5000;
    // 7 and 5000 share no factor, so 200,000 rows give 40 to each of 5,000 items. The day offset i
    // * 31 / 200000 runs from 0 to 30, which keeps the rows within 1 to 31 March.
    static const bench::BerkasJurnal f(
        bench::skripJurnalBerpasangan(kBarisLama, QStringLiteral("printf('GL0120%02d%04d', i / 9999 % 100, i % 9999 + 1)")) +
        QStringLiteral(R"(;
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {BARANG} - 1)
            INSERT INTO barang (kode, nama, nunit, jumlah_akhir, jumlah_etalase, keterangan1)
              SELECT printf('B%05d', i), printf('Barang %05d', i), 'PCS', i % 40, i % 3,
                     CASE i % 4 WHEN 0 THEN 'Merah' WHEN 1 THEN 'Biru' ELSE 'Hijau' END FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {KARTU} - 1)
            INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, keluar, harga, sisa)
              SELECT printf('B%05d', i * 7 % 5000), date('2025-03-01', '+' || (i * 31 / {KARTU}) || ' days'),
                     CASE i % 3 WHEN 0 THEN printf('ST0325%02d%04d', i % 5, i % 9999) WHEN 1 THEN printf('KS%08d', i)
                                ELSE printf('PT0325%02d%04d', i % 5, i % 9999) END,
                     'Barang', 'Pelanggan', 'PCS', '10:00:00', i % 2, 1 + i % 4, 1000 + i % 7, 100
              FROM n;
            COMMIT
        )")
            .replace(QStringLiteral("{BARANG}"), QString::number(kBarang))
            .replace(QStringLiteral("{KARTU}"), QString::number(kKartu)));
    return f.path();
}

// The grouped baseline: one row per item, read to the last; returns how many.
int grupPolos(const QSqlDatabase& db, const char* perintah, const QVariantList& nilai)
{
    bench::Perintah q(db, perintah);
    return bench::bacaSemua(q(nilai));
}

// The filter keeps the ST numbers and the KS ones, which are 10 characters long (KS plus 8
// digits), and drops the PT ones, which have 12. An item's 40 rows fall on all three kinds, so at
// full size 5,000 groups come back.
int bestBuyPolos(const QSqlDatabase& db)
{
    return grupPolos(db, "SELECT k.inv_code, MIN(k.nama), SUM(k.masuk), SUM(k.keluar), COUNT(*), SUM(k.harga * k.keluar), "
                         "MIN(b.jumlah_akhir), MIN(b.jumlah_etalase) FROM barang b JOIN keluar_masuk2 k ON b.kode = k.inv_code "
                         "WHERE (k.no_ref LIKE 'ST%' OR length(k.no_ref) = 10) AND k.tanggal BETWEEN ? AND ? "
                         "GROUP BY k.inv_code",
                     {QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31")});
}

// Merah is given to items whose number divides by 4, so 1,250 of the 5,000 items with stock rows
// qualify at full size. Their rows all have i % 4 = 0 and thus quantity out 1, which makes 40 per
// item.
int kuantitasPolos(const QSqlDatabase& db)
{
    return grupPolos(db, "SELECT k.inv_code, MIN(k.nama), SUM(k.masuk), SUM(k.keluar) FROM barang b JOIN keluar_masuk2 k "
                         "ON b.kode = k.inv_code WHERE b.keterangan1 = ? AND k.tanggal BETWEEN ? AND ? GROUP BY k.inv_code",
                     {QStringLiteral("Merah"), QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31")});
}

// Period, column and value must stay equal to those bound in the two bare queries, or the item
// counts compared in BM_Peringkat will differ.
int layanan(const QSqlDatabase& db, reports::JenisPeringkat jenis)
{
    reports::PermintaanPeringkat p;
    p.jenis = jenis;
    p.mulai = QDate(2025, 3, 1);
    p.sampai = QDate(2025, 3, 31);
    p.kolom = QStringLiteral("keterangan1");
    p.nilai = QStringLiteral("Merah");
    return int(reports::peringkat(db, p).baris.size());
}

bench::Waktu median(const std::array<bench::Waktu, kPutaran>& w) { return bench::median({w.begin(), w.end()}); }

std::array<bench::Waktu, kPutaran> detik[2][2];  // [best buy, quantity][service, bare SQL]

void BM_Peringkat(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < kPutaran; ++i) {
            // The copy is declared before the connection taken from it, so it is destroyed after
            // it.
            bench::Salinan s(fixture());
            const QSqlDatabase db = s.db();
            bestBuyPolos(db);  // into the page cache
            int polos = 0, hasil = 0;
            // The count leaves the timed lambda through a captured reference, so the comparison
            // below stays outside the measurement.
            detik[0][1][i] = bench::ukur([&] { polos = bestBuyPolos(db); });
            detik[0][0][i] = bench::ukur([&] { hasil = layanan(db, reports::JenisPeringkat::BestBuy); });
            if (polos != hasil)
                throw Galat(QStringLiteral("best buy: jumlah barang berbeda"));
            detik[1][1][i] = bench::ukur([&] { polos = kuantitasPolos(db); });
            detik[1][0][i] = bench::ukur([&] { hasil = layanan(db, reports::JenisPeringkat::Kuantitas); });
            if (polos != hasil)
                throw Galat(QStringLiteral("kuantitas: jumlah barang berbeda"));
        }
        // The framework gets only the service's best buy median, in seconds; the other three
        // medians appear just in main's report.
        state.SetIterationTime(median(detik[0][0]).dinding);
    }
}

// Manual time makes the framework use the value from SetIterationTime, which leaves out copying
// the file and the unmeasured query. One iteration is enough because the rounds are repeated
// inside it.
BENCHMARK(BM_Peringkat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, kBarisLama, "baris jurnal", [] { fixture(); }, [] {
        const char* apa[2] = {"Best buy (d14), 200.000 baris kartu", "Terbanyak per keterangan (b8), 200.000 baris kartu"};
        // k picks both the label and the first index of detik, so the labels must keep the order
        // best buy, then quantity.
        for (int k = 0; k < 2; ++k)
            std::printf("%s: layanan %.0f ms, SQL polos %.0f ms, %s (median %d putaran)\n", apa[k],
                        median(detik[k][0]).dinding * 1000, median(detik[k][1]).dinding * 1000,
                        bench::rasioTarget(apa[k], "satu query polos berkelompok, jumlah yang sama per barang",
                                           median(detik[k][0]), median(detik[k][1]), 2)
                            .constData(),
                        kPutaran);
    });
}
