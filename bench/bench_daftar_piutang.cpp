// Receivable list speed: the open receivables of a date range holding 200,000 of 1,000,000
// receivables, read by the list service (every row and its total), against one bare indexed
// query giving the same rows and total. Prints both times (the median of three alternating runs)
// and the ratio service / bare SQL.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include <QSqlQuery>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/galat.h"
#include "receivables/daftar_pos.h"

using namespace selvantar;

namespace {

const int kPiutang = bench::ukuran(1000000);
constexpr int kHari = 1000;  // receivables spread evenly over these days
const QDate kDari(2024, 3, 1);
const QDate kSampai = kDari.addDays(kHari / 5 - 1);  // a fifth of the days: 200,000 receivables

const QString& fixture()
{
    static const bench::BerkasJurnal f(
        QStringLiteral(R"(
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {PIUTANG} - 1)
            INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, keterangan, no_ref,
                                 debet, kredit, sisa, status)
              SELECT printf('RN%07d', i), date('2024-01-01', '+' || (i % {HARI}) || ' days'),
                     date('2024-02-01', '+' || (i % {HARI}) || ' days'), printf('C%04d', i % 1000),
                     'Pelanggan ' || (i % 1000), 'Penjualan ' || i, 'ST' || i,
                     1000 + i % 997 * 1.25, CASE WHEN i % 10 = 0 THEN 1000 + i % 997 * 1.25 ELSE i % 3 * 100 END,
                     CASE WHEN i % 10 = 0 THEN 0 ELSE 1000 + i % 997 * 1.25 - i % 3 * 100 END,
                     CASE WHEN i % 10 = 0 THEN 'l' ELSE 'b' END FROM n;
            COMMIT
        )")
            .replace(QStringLiteral("{PIUTANG}"), QString::number(kPiutang))
            .replace(QStringLiteral("{HARI}"), QString::number(kHari)));
    return f.path();
}

struct Hasil {
    int baris = 0;
    double total = 0;
};

Hasil layanan(const QSqlDatabase& db)
{
    const auto d = daftar_pos::dokumen(db, daftar_pos::Sisi::Piutang, false, kDari, kSampai);
    return {int(d.baris.size()), d.total};
}

// The same rows in one bare query on the index of (status, tanggal), every value read.
Hasil polos(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, debet, kredit, sisa, "
                             "jatuh_tempo FROM piutang WHERE status = 'b' AND tanggal BETWEEN ? AND ?"));
    q.addBindValue(kDari.toString(Qt::ISODate));
    q.addBindValue(kSampai.toString(Qt::ISODate));
    if (!q.exec())
        throw Galat(q.lastError().text());
    Hasil h;
    while (q.next()) {
        for (int k = 0; k < 9; ++k)
            benchmark::DoNotOptimize(q.value(k));
        h.total += q.value(7).toDouble();
        ++h.baris;
    }
    return h;
}

bench::Waktu detik[2];
Hasil hasil[2];

void BM_DaftarTerbuka(benchmark::State& state)
{
    for (auto _ : state) {
        bench::Salinan s(fixture());
        std::vector<bench::Waktu> a, b;
        for (int i = 0; i < 3; ++i) {
            a.push_back(bench::ukur([&] { hasil[0] = layanan(s.db()); }));
            b.push_back(bench::ukur([&] { hasil[1] = polos(s.db()); }));
        }
        detik[0] = bench::median(a);
        detik[1] = bench::median(b);
        if (hasil[0].baris != hasil[1].baris || std::abs(hasil[0].total - hasil[1].total) > 0.5)
            state.SkipWithError("the service and the bare query disagree");
        state.SetIterationTime(detik[0].dinding);
        state.counters["rasio"] = detik[0].dinding / detik[1].dinding;
    }
}

BENCHMARK(BM_DaftarTerbuka)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, kPiutang, "piutang", [] { fixture(); }, [] {
        std::printf("Daftar piutang terbuka (%d baris, total %.2f): layanan %.0f ms, SQL polos %.0f ms, %s\n",
                    hasil[0].baris, hasil[0].total, detik[0].dinding * 1000, detik[1].dinding * 1000,
                    bench::rasioTarget("Daftar piutang terbuka", "satu query polos berindeks, baris dan total yang sama",
                                       detik[0], detik[1], 2)
                        .constData());
    });
}
