// Output-VAT export speed: listing 100,000 sales invoices (the user's scratch rows rebuilt and read
// back) and writing the e-Faktur file of 10,000 ticked invoices of 5 lines each, against bare SQL
// on a copy of the same file: the same INSERT ... SELECT and read-back, and reading the same
// invoice and line rows with two prepared queries. Prints both times and the ratios service /
// bare SQL.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <QSqlQuery>
#include <QTemporaryDir>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/galat.h"
#include "sales/efaktur.h"

using namespace selvantar;

namespace {

// Two comparisons run over one generated set of invoices: listing them, and exporting the ticked
// ones. In each, the service and the bare SQL work on separate copies of the fixture, so neither
// meets rows the other wrote. The wall times land in detikDaftar and detikEkspor, index 0 for the
// service and 1 for the bare SQL; the benchmarks fill them and the report callback in main reads
// them, so it has to run after both.
const int kFaktur = bench::ukuran(100000);
const int kEkspor = bench::ukuran(10000);
constexpr int kBaris = 5;
const int kPelanggan = bench::ukuran(1000);
const QString kUser = QStringLiteral("01");

const QString& fixture()
{
    static const bench::BerkasJurnal f(
        QStringLiteral(R"(
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {PELANGGAN} - 1)
            INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, alamat, npwp)
              SELECT printf('C%04d', i), 'Pelanggan ' || i, '01.121', 'Piutang Dagang', 'Jl. Raya ' || i,
                     printf('01.%03d.000.0-000.000', i) FROM n;
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {FAKTUR} - 1)
            INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, keterangan, cara_bayar, total,
                                    ppn, totals, piutang, Disc)
              SELECT i + 1, printf('ST%06d', i), date('2024-01-01', '+' || (i % 700) || ' days'),
                     printf('C%04d', i % {PELANGGAN}), 'Pelanggan ' || (i % {PELANGGAN}), 'Penjualan ' || i,
                     CASE i % 2 WHEN 0 THEN 'Kas' ELSE 'Kredit' END, 5000 + i % 997, 500 + i % 97,
                     5500 + i % 997 + i % 97, (i % 2) * 5500, NULL FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {FAKTUR} * {BARIS} - 1)
            INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, harga, total, ppn, bkp, ppn_terpisah)
              SELECT i + 1, printf('ST%06d', i / {BARIS}), printf('B%04d', i % 500), 'Barang & Jasa ' || (i % 500),
                     1 + i % 7, 'PCS', 1000.5, (1 + i % 7) * 1000.5, (500 + (i / {BARIS}) % 97) / {BARIS}.0, 'y', 'y'
              FROM n;
            COMMIT
        )")
            .replace(QStringLiteral("{PELANGGAN}"), QString::number(kPelanggan))
            .replace(QStringLiteral("{FAKTUR}"), QString::number(kFaktur))
            .replace(QStringLiteral("{BARIS}"), QString::number(kBaris)));
    return f.path();
}

// Every value of every listed row read, as the list does.
double bacaDaftar(QSqlQuery& q)
{
    // Adding up text lengths makes the result depend on each value read, so the conversions cannot
    // be dropped as unused work.
    double jumlah = 0;
    while (q.next())
        for (int k = 0; k < 10; ++k)
            jumlah += q.value(k).toString().size();
    return jumlah;
}

// The list as the window holds it: the first invoices by date and number, all ticked.
QVector<efaktur::Pilihan> daftarDicentang(const QSqlDatabase& db)
{
    // The scratch rows of kUser must be rebuilt before the query below, which reads them back for
    // the same user.
    efaktur::isiDaftar(db, kUser, std::nullopt);
    QSqlQuery q = sql::jalankan(db, efaktur::perintahDaftar(), {kUser});
    QVector<efaktur::Pilihan> hasil;
    // The size is tested first, so no row past the limit is fetched; a shorter list simply ends
    // the loop early.
    while (hasil.size() < kEkspor && q.next())
        hasil.append({q.value(2).toString(), true});
    return hasil;
}

// The same invoice and line rows read in bare SQL, every value of every row. Kept out of line, as
// is the service's side below, so that an instruction count (valgrind --tool=callgrind
// --toggle-collect='*bacaPolos*') can take each side alone.
[[gnu::noinline]] double bacaPolos(const QSqlDatabase& db, const QVector<efaktur::Pilihan>& daftar)
{
    // Both statements are set up once, outside the loop, and run again with each invoice number.
    bench::Perintah kepala(db, "SELECT h.tanggal, h.pelanggan, h.totals, h.ppn, h.Disc, p.npwp, p.alamat "
                               "FROM hpenjualan h JOIN pelanggan p ON p.kode = h.kode_pelanggan WHERE h.nomor = ?");
    bench::Perintah baris(db, "SELECT kode, nama, harga, jumlah, total, ppn FROM dpenjualan WHERE nomor = ?");
    double jumlah = 0;
    for (const efaktur::Pilihan& p : daftar) {
        QSqlQuery& h = kepala({p.nomor});
        while (h.next())
            for (int k = 0; k < 7; ++k)
                jumlah += h.value(k).toString().size();
        QSqlQuery& b = baris({p.nomor});
        while (b.next())
            for (int k = 0; k < 6; ++k)
                jumlah += b.value(k).toString().size();
    }
    return jumlah;
}

// The service's side: the file built and written.
[[gnu::noinline]] void eksporLayanan(const QSqlDatabase& db, const QVector<efaktur::Pilihan>& daftar, const QString& berkas)
{
    // Composing and writing are timed together, while the bare side only reads, so the ratio
    // charges the service for the file output as well.
    const efaktur::Ekspor e = efaktur::susun(db, daftar, 1000);
    efaktur::tulis(berkas, e);
}

bench::Waktu detikDaftar[2];
bench::Waktu detikEkspor[2];

void BM_Daftar(benchmark::State& state)
{
    for (auto _ : state) {
        // The copies are made before either timer starts, so their cost is in neither figure.
        bench::Salinan a(fixture());
        bench::Salinan b(fixture());
        detikDaftar[0] = bench::ukur([&] {
            efaktur::isiDaftar(a.db(), kUser, std::nullopt);
            QSqlQuery q = sql::jalankan(a.db(), efaktur::perintahDaftar(), {kUser});
            benchmark::DoNotOptimize(bacaDaftar(q));
        });
        detikDaftar[1] = bench::ukur([&] {
            const QSqlDatabase db = b.db();
            // One transaction covers the delete and the insert, so the bare side pays for a single
            // commit. IMMEDIATE takes the write lock at the start instead of at the first write.
            sql::jalankan(db, QStringLiteral("BEGIN IMMEDIATE"));
            // The user's old rows go first; otherwise the read-back would return them along with
            // the new ones.
            sql::jalankan(db, QStringLiteral("DELETE FROM temp_report WHERE user_id = ?"), {kUser});
            sql::jalankan(db, QStringLiteral("INSERT INTO temp_report (user_id, t1, t2, t3, t4, n1, n2, n3, t5, t6) "
                                             "SELECT ?, tanggal, nomor, kode_pelanggan, pelanggan, totals, piutang, "
                                             "ppn, cara_bayar, keterangan FROM hpenjualan ORDER BY tanggal"),
                          {kUser});
            sql::jalankan(db, QStringLiteral("COMMIT"));
            QSqlQuery q = sql::jalankan(db, efaktur::perintahDaftar(), {kUser});
            benchmark::DoNotOptimize(bacaDaftar(q));
        });
        // Only the service's time is handed over as the measured time. The baseline shows through
        // the counter alone: a rasio of 2 means the service took twice as long.
        state.SetIterationTime(detikDaftar[0].dinding);
        state.counters["rasio"] = detikDaftar[0].dinding / detikDaftar[1].dinding;
    }
}

void BM_Ekspor(benchmark::State& state)
{
    // Lives as long as the function and removes itself, with the exported file in it, on return.
    QTemporaryDir folder;
    for (auto _ : state) {
        bench::Salinan a(fixture());
        bench::Salinan b(fixture());
        // Ticking is done ahead of the timers and once per copy. Both copies come from the same
        // fixture, so the two lists name the same invoices.
        const auto daftarA = daftarDicentang(a.db());
        const auto daftarB = daftarDicentang(b.db());
        const QString berkas = folder.filePath(QStringLiteral("keluaran.csv"));
        detikEkspor[0] = bench::ukur([&] { eksporLayanan(a.db(), daftarA, berkas); });
        detikEkspor[1] = bench::ukur([&] { benchmark::DoNotOptimize(bacaPolos(b.db(), daftarB)); });
        state.SetIterationTime(detikEkspor[0].dinding);
        state.counters["rasio"] = detikEkspor[0].dinding / detikEkspor[1].dinding;
    }
}

// Manual time is needed because the loop body also makes copies and runs the baseline, which
// automatic timing would count. One iteration is enough for a full comparison and leaves one set
// of times for the report.
BENCHMARK(BM_Daftar)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ekspor)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Times are held in seconds, hence the factor of 1000 for milliseconds. The text returned by
    // rasioTarget is a temporary, which lives until the printf call around it has finished, so its
    // constData pointer holds that long.
    return bench::jalankanBenchmark(argc, argv, kFaktur, "faktur penjualan", [] { fixture(); }, [] {
        std::printf("Daftar %d faktur: layanan %.0f ms, SQL polos %.0f ms, %s\n", kFaktur,
                    detikDaftar[0].dinding * 1000, detikDaftar[1].dinding * 1000,
                    bench::rasioTarget("Daftar faktur e-Faktur", "INSERT ... SELECT dan baca ulang polos",
                                       detikDaftar[0], detikDaftar[1], 2)
                        .constData());
        std::printf("Berkas %d faktur x %d baris: layanan %.0f ms, SQL polos %.0f ms, %s\n", kEkspor, kBaris,
                    detikEkspor[0].dinding * 1000, detikEkspor[1].dinding * 1000,
                    bench::rasioTarget("Berkas e-Faktur", "dua query polos membaca faktur dan barisnya",
                                       detikEkspor[0], detikEkspor[1], 2)
                        .constData());
    });
}
