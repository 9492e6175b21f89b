#pragma once
// What the statement benchmarks share: the company file of 1,000,000 journal lines they read, each
// statement computed and laid out into pages against its bare grouped SUMs on fresh copies of it,
// and the summary line per statement.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <QSqlRecord>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "reports/bingkai.h"

namespace selvantar::bench {

inline const int kBarisLaporan = ukuran(1000000);

// The statements' journal in balanced pairs over six years from 2020, as a script.
inline QString skripJurnalLaporan()
{
    return skripJurnalBerpasangan(kBarisLaporan,
                                  QStringLiteral("printf('GL%04d01%04d', i / 2 / 9999 % 10000, i / 2 % 9999 + 1)"));
}

// Sales of 2023 added to a file, for the sales reports: `faktur` documents spread over the year,
// four in five direct sales of 5 lines, the others adjustments of 2 lines that a direct sales
// report leaves out.
inline QString skripPenjualanLangsung(int faktur)
{
    // Put together rather than with arg(): the script's printf() formats hold '%'.
    const QString n = QString::number(faktur);
    return QStringLiteral(R"(;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < )") + n + QStringLiteral(R"( - 1)
            INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, sales, keterangan, no_ref, cara_bayar,
                                    tipe, total, biaya_kirim, ppn, totals, uang_muka, piutang)
              SELECT i + 1, printf('ST%02d23%04d', i % 12 + 1, i), date('2023-01-01', '+' || (i * 365 / )") + n +
           QStringLiteral(R"() || ' days'),
                     printf('C%04d', i % 1000), printf('Pelanggan %d', i % 1000), 'Bayu', 'Penjualan', '-', 'Tunai',
                     CASE WHEN i % 5 = 4 THEN 'p' ELSE 'jl' END, 500, 10, 50, 560, 300, 260
              FROM n;
            INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, harga, total, ppn, bkp, ppn_terpisah)
              SELECT (h.ID - 1) * 5 + k, h.nomor, printf('BRG%04d', (h.ID * 7 + k) % 5000), 'Barang', k, 'pcs', 100, 100 * k,
                     h.ppn * 100 * k / CASE WHEN h.tipe = 'jl' THEN 1500 ELSE 300 END, 'y', 'y'
              FROM hpenjualan h, (SELECT 1 AS k UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5)
              WHERE h.tipe = 'jl' OR k <= 2
        )");
}

// The statements' file, built once.
inline const QString& berkasLaporan()
{
    static const BerkasJurnal f(skripJurnalLaporan());
    return f.path();
}

// A report against its bare-SQL baseline on fresh copies of the file `berkas`: three rounds, each
// reading the file into the page cache with one unmeasured run of the baseline before both are
// measured; the round of the median ratio. `polos` and `laporan` get the copy's connection.
template <typename P, typename L>
inline DuaWaktu laporanBanding(const QString& berkas, P polos, L laporan)
{
    std::vector<DuaWaktu> putaran;
    for (int i = 0; i < 3; ++i) {
        Salinan s(berkas);
        polos(s.db());
        DuaWaktu w;
        w.polos = ukur([&] { polos(s.db()); });
        w.layanan = ukur([&] { laporan(s.db()); });
        putaran.push_back(w);
    }
    std::sort(putaran.begin(), putaran.end(),
              [](const DuaWaktu& a, const DuaWaktu& b) {
                  return a.layanan.dinding / a.polos.dinding < b.layanan.dinding / b.polos.dinding;
              });
    return putaran[1];
}

// A baseline's grouped SUM over the journal lines dated in [dari, sampai), run and read to its
// last row; `saringan` adds to its WHERE (a fixed text). Done as well as one knows how: a span of
// more than a month (or everything before a day) reads most lines whatever the index, so it names
// the covering index by account and date, which gives the sums without a table lookup per line
// and in account order, as the reports do; within a month the date index reads only its lines.
// Left to the planner, which has no figures of the file, the date index would win any range.
inline void jumlahPolos(const QSqlDatabase& db, const QString& dari, const QString& sampai, const char* saringan = "")
{
    const QDate awal = QDate::fromString(dari, Qt::ISODate);
    const QDate akhir = QDate::fromString(sampai, Qt::ISODate);
    const bool panjang = !awal.isValid() || !akhir.isValid() || awal.daysTo(akhir) > 31;
    const QByteArray teks = QByteArray("SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal") +
                            (panjang ? " INDEXED BY ix_djurnal_saldo" : "") + " WHERE tanggal >= ? AND tanggal < ?" +
                            saringan + " GROUP BY perkiraan";
    Perintah jumlah(db, teks.constData());
    QSqlQuery& q = jumlah({dari, sampai});
    int n = 0;
    while (q.next())
        ++n;
    benchmark::DoNotOptimize(n);
}

inline std::vector<std::pair<std::string, DuaWaktu>>& hasilLaporan()
{
    static std::vector<std::pair<std::string, DuaWaktu>> semua;
    return semua;
}

// One statement's benchmark: `polos(db)` its baseline, `laporan(db, bingkai)` the report ready to
// lay out.
template <typename P, typename L>
void ukurLaporan(benchmark::State& state, const char* nama, P polos, L laporan)
{
    for (auto _ : state) {
        const DuaWaktu m = laporanBanding(berkasLaporan(), polos, [&](const QSqlDatabase& db) {
            const reports::BingkaiCetak bingkai(db);
            const auto dokumen = laporan(db, bingkai).susun();
            benchmark::DoNotOptimize(dokumen.jumlahHalaman());
        });
        state.SetIterationTime(m.layanan.dinding);
        state.counters["rasio"] = m.layanan.dinding / m.polos.dinding;
        hasilLaporan().emplace_back(nama, m);
    }
}

// One summary line per statement measured.
inline void cetakHasilLaporan()
{
    for (const auto& [judul, h] : hasilLaporan())
        std::printf("%s: %.3f s, SELECT polos %.3f s, %s\n", judul.c_str(), h.layanan.dinding, h.polos.dinding,
                    rasioTarget(judul, "query polos berindeks, jumlah yang sama", h.layanan, h.polos, 2).constData());
}

// main() of a statement benchmark.
inline int jalankanBenchmarkLaporan(int& argc, char** argv)
{
    return jalankanBenchmark(argc, argv, kBarisLaporan, "baris jurnal", [] { berkasLaporan(); }, cetakHasilLaporan);
}

// The preview's page-by-page layout of a report whose rows are read: page 1 (bound and laid out),
// the slowest of the later pages asked for (the next, the middle one before the page count is back,
// the last after it), and the page count over every row as the preview's other thread works it out.
struct WaktuBertahap {
    double pertama = 0.0, lain = 0.0, hitung = 0.0;
    int halaman = 0;
};

inline WaktuBertahap ukurBertahap(const platform::laporan::Laporan& l)
{
    WaktuBertahap w;
    std::optional<platform::laporan::SusunanBertahap> s;
    w.pertama = waktu([&] { s.emplace(l.susunBertahap()); });
    QList<int> awal;
    w.hitung = waktu([&] { awal = s->tugasHitung()(); });
    w.halaman = int(awal.size());
    for (int i : {1, w.halaman / 2})
        if (i > 0 && i < w.halaman)
            w.lain = std::max(w.lain, waktu([&] { benchmark::DoNotOptimize(s->halaman(i).teks.size()); }));
    s->terimaHitungan(awal);
    w.lain = std::max(w.lain, waktu([&] { benchmark::DoNotOptimize(s->halaman(w.halaman - 1).teks.size()); }));
    return w;
}

// The line that says them: time to the first page counts from the start of the reading of the rows.
inline std::string teksBertahap(const WaktuBertahap& w, const Waktu& baris, const Waktu& polos)
{
    char teks[200];
    std::snprintf(teks, sizeof teks, "halaman pertama %.3f s (%.2fx SELECT polos), halaman lain <= %.1f ms, hitung %d halaman %.1f ms",
                  baris.dinding + w.pertama, (baris.dinding + w.pertama) / polos.dinding, w.lain * 1000, w.halaman,
                  w.hitung * 1000);
    return teks;
}

// The timings of a report whose rows are measured apart from their page layout: the bare query,
// the rows ready to lay out, the whole page layout, and the preview's page-by-page layout.
struct WaktuTataLetak {
    Waktu polos, baris;
    double susun = 0.0;
    WaktuBertahap bertahap;
    double targetPertama = 0.0;  // of the first page against the bare query; 0: none
};

// The first page's time over the bare query's: the rows read and page 1 laid out.
inline double rasioPertama(const WaktuTataLetak& w) { return (w.baris.dinding + w.bertahap.pertama) / w.polos.dinding; }

// One summary line of such a report; a first page with a target is noted for the run's table too.
inline void cetakTataLetak(const std::string& judul, const WaktuTataLetak& w)
{
    std::printf("%s: %.3f s, SELECT polos %.3f s, %s; tata letak halaman %.1f ms; %s\n", judul.c_str(),
                w.baris.dinding, w.polos.dinding,
                rasioTarget(judul, "satu query polos berindeks, baris yang sama", w.baris, w.polos, 2).constData(),
                w.susun * 1000, teksBertahap(w.bertahap, w.baris, w.polos).c_str());
    if (w.targetPertama > 0)
        catatAngka(judul + ": halaman pertama", "satu query polos berindeks, baris yang sama", rasioPertama(w),
                   w.targetPertama);
}

inline std::vector<std::pair<std::string, WaktuTataLetak>>& hasilTataLetak()
{
    static std::vector<std::pair<std::string, WaktuTataLetak>> semua;
    return semua;
}

// A bare query run to its last row, forward only, every value of every row read, as the reports
// read theirs.
inline void bacaPolos(const QSqlDatabase& db, const char* teks, const QVariantList& nilai)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QString::fromLatin1(teks)))
        throw Galat(q.lastError().text());
    jalankanPerintah(q, nilai);
    const int kolom = q.record().count();
    int n = 0;
    while (q.next())
        for (int k = 0; k < kolom; ++k)
            n += q.value(k).isValid();
    benchmark::DoNotOptimize(n);
}

// A report against its baseline on fresh copies of `berkas`: three rounds, each after one
// unmeasured baseline run that brings the file into the page cache, then the baseline and the
// report by turns on that copy; the round of the median ratio of the rows ready to lay out
// (`laporan(db, bingkai)`) to the baseline (`dasar(db)`), with the page layout timed beside (its
// median over the rounds). `targetPertama` (0: none) is the first page's target in the table.
template <typename P, typename L>
void ukurBarisDanTataLetak(benchmark::State& state, const QString& berkas, const char* nama, P dasar, L laporan,
                           double targetPertama = 0.0)
{
    for (auto _ : state) {
        std::vector<WaktuTataLetak> putaran;
        for (int i = 0; i < 3; ++i) {
            Salinan s(berkas);
            dasar(s.db());
            WaktuTataLetak w;
            w.polos = ukur([&] { dasar(s.db()); });
            const reports::BingkaiCetak bingkai(s.db());
            std::optional<platform::laporan::Laporan> l;
            w.baris = ukur([&] { l.emplace(laporan(s.db(), bingkai)); });
            // The preview first, as a user sees it before printing the whole report. (The other
            // way round, each round's whole layout followed the round before's preview and
            // measured up to twice as slow as when laid out alone.)
            w.bertahap = ukurBertahap(*l);
            w.susun = waktu([&] { benchmark::DoNotOptimize(l->susun().jumlahHalaman()); });
            putaran.push_back(w);
        }
        // The whole layout varies most from round to round (it allocates every page at once): its
        // median over the rounds stands beside the round of the median ratio.
        std::vector<double> susun;
        for (const WaktuTataLetak& w : putaran)
            susun.push_back(w.susun);
        std::sort(susun.begin(), susun.end());
        std::sort(putaran.begin(), putaran.end(), [](const WaktuTataLetak& a, const WaktuTataLetak& b) {
            return a.baris.dinding / a.polos.dinding < b.baris.dinding / b.polos.dinding;
        });
        WaktuTataLetak& m = putaran[1];
        m.susun = susun[1];
        m.targetPertama = targetPertama;
        state.SetIterationTime(m.baris.dinding);
        state.counters["rasio"] = m.baris.dinding / m.polos.dinding;
        hasilTataLetak().emplace_back(nama, m);
    }
}

// main() of such a benchmark; `siapkan` builds its file.
inline int jalankanBenchmarkTataLetak(int& argc, char** argv, const std::function<void()>& siapkan)
{
    return jalankanBenchmark(argc, argv, kBarisLaporan, "baris jurnal", siapkan, [] {
        for (const auto& [judul, w] : hasilTataLetak())
            cetakTataLetak(judul, w);
    });
}

}  // namespace selvantar::bench
