// Recompute speed over a company file of 1,000,000 journal lines, each recompute in its own save
// (the save lock, one transaction, synced to disk at the end), as the balance window runs it, each
// against the bare SQL that does the same work on the same file:
// - the quick recompute (`hitung_ulang_total`) re-sums every account: against one bare
//   "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal GROUP BY perkiraan" just before it on
//   the same copy (target <= 2x);
// - the full recompute (`hitungUlangPenuh`) rewrites every line's running balance and every
//   account's totals: against the same rewrite in a bare transaction on a second copy, one UPDATE
//   of the lines by a window function and one of the accounts from their sums (target <= 2x).
//   Both copies must end with the same balances.
// Three rounds on fresh copies; the round of the median ratio is reported.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QSqlQuery>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/saldo.h"

using namespace selvantar;

namespace {

const int kBaris = bench::ukuran(1000000);
const QString kUser = QStringLiteral("01");

// Four lines to a journal number.
const QString& fixture()
{
    static const bench::BerkasJurnal f(bench::skripJurnalBerpasangan(
        kBaris, QStringLiteral("printf('GL%04d01%04d', i / 2 / 9999 % 10000, i / 2 % 9999 + 1)")));
    return f.path();
}

void jumlahPolos(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal "
                                                   "GROUP BY perkiraan"));
    benchmark::DoNotOptimize(bench::bacaSemua(q));
}

// Every line's running balance in date and entry order, on its account's side (debit for the
// numbers "01", "05" and "06"), and every account's debit and credit totals.
void tulisUlangPolos(const QSqlDatabase& db)
{
    sql::jalankan(db, QStringLiteral("BEGIN IMMEDIATE"));
    sql::jalankan(db, QStringLiteral("UPDATE djurnal SET saldo = w.s FROM ("
                                     "SELECT ID, CASE WHEN substr(perkiraan, 1, 2) IN ('01', '05', '06') THEN d - k "
                                     "ELSE k - d END AS s FROM (SELECT ID, perkiraan, TOTAL(debet) OVER urut AS d, "
                                     "TOTAL(kredit) OVER urut AS k FROM djurnal "
                                     "WINDOW urut AS (PARTITION BY perkiraan ORDER BY tanggal, ID))) w "
                                     "WHERE djurnal.ID = w.ID"));
    sql::jalankan(db, QStringLiteral("UPDATE coa SET debet1 = round(t.d, 2), kredit1 = round(t.k, 2) FROM ("
                                     "SELECT perkiraan, TOTAL(debet) AS d, TOTAL(kredit) AS k FROM djurnal "
                                     "GROUP BY perkiraan) t WHERE coa.perkiraan = t.perkiraan"));
    sql::jalankan(db, QStringLiteral("COMMIT"));
}

// What both ways of the full recompute must leave alike: the lines' balances and the accounts'
// debit totals, summed. (The credit totals differ on the current-year-profit account, which the
// posting rule also moves by the profit; a cheap step the bare rewrite leaves out.)
QString jejak(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT round(TOTAL(saldo), 2) || ' ' || "
                                                   "(SELECT round(TOTAL(debet1), 2) FROM coa) FROM djurnal"));
    q.next();
    return q.value(0).toString();
}

struct Cara {
    const char* nama;
    const char* pembanding;
    std::function<void(const QSqlDatabase&)> polos;
    bool polosMenulis;  // the baseline writes: it runs on a copy of its own
    std::function<void(Simpanan&)> hitung;
};

struct Hasil {
    const Cara* cara;
    bench::Waktu layanan;
    bench::Waktu sql;
};
std::vector<Hasil> hasil;

void jalankan(benchmark::State& state, const Cara& cara)
{
    for (auto _ : state) {
        std::vector<Hasil> putaran;
        for (int i = 0; i < 3; ++i) {
            bench::Salinan s(fixture());
            std::optional<bench::Salinan> lain;
            if (cara.polosMenulis)
                lain.emplace(fixture());
            Hasil h{&cara, {}, {}};
            h.sql = bench::ukur([&] { cara.polos(lain ? lain->db() : s.db()); });
            h.layanan = bench::ukur([&] {
                Simpanan simpan(s.db(), kUser);
                cara.hitung(simpan);
                simpan.selesai();
            });
            if (lain && jejak(s.db()) != jejak(lain->db()))
                throw Galat(QStringLiteral("hasil berbeda: %1 | %2").arg(jejak(s.db()), jejak(lain->db())));
            putaran.push_back(h);
        }
        std::sort(putaran.begin(), putaran.end(), [](const Hasil& a, const Hasil& b) {
            return a.layanan.dinding / a.sql.dinding < b.layanan.dinding / b.sql.dinding;
        });
        const Hasil& m = putaran[1];
        state.SetIterationTime(m.layanan.dinding);
        state.counters["rasio"] = m.layanan.dinding / m.sql.dinding;
        hasil.push_back(m);
    }
}

const Cara kCepat{"Hitung ulang cepat", "SELECT polos GROUP BY perkiraan", jumlahPolos, false,
                  [](Simpanan& s) { ledger::hitung_ulang_total(s, hak::saldoPerkiraan); }};
const Cara kPenuh{"Hitung ulang penuh", "tulis ulang polos: UPDATE jendela semua baris, total perkiraan",
                  tulisUlangPolos, true, [](Simpanan& s) { ledger::hitungUlangPenuh(s); }};

void BM_HitungUlangCepat(benchmark::State& state) { jalankan(state, kCepat); }

void BM_HitungUlangPenuh(benchmark::State& state) { jalankan(state, kPenuh); }

BENCHMARK(BM_HitungUlangCepat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitungUlangPenuh)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, kBaris, "baris jurnal", [] { fixture(); }, [] {
        for (const Hasil& h : hasil)
            std::printf("%s: %.2f s (CPU %.2f s), %s %.2f s (CPU %.2f s), %s\n", h.cara->nama, h.layanan.dinding,
                        h.layanan.cpu, h.cara->pembanding, h.sql.dinding, h.sql.cpu,
                        bench::rasioTarget(h.cara->nama, h.cara->pembanding, h.layanan, h.sql, 2).constData());
    });
}
