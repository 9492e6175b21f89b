// Batch settlement speed: listing 200,000 open receivables (the user's scratch rows rebuilt and
// read back) and posting 9,000 of them in one run through the settlement service, against the
// same statements in bare prepared SQL on a copy of the same file. Prints both times and the
// ratios service / bare SQL.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <QSqlQuery>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/galat.h"
#include "receivables/posting_lunas.h"

using namespace selvantar;

namespace {

// Measures two steps of batch settlement, each through the service and as bare SQL: rebuilding and
// reading the user's list of open receivables, and posting a recap of them as paid. Both
// benchmarks take two copies of one fixture, because each side writes to its file and must start
// from the same rows. Wall times go into two small arrays, service first and bare SQL second,
// which the closing callback in main prints with their ratios after the runs.
const int kPiutang = bench::ukuran(200000);
// Each settled receivable takes a receipt number, and one user's save numbers at most 9,999 a month.
const int kPosting = bench::ukuran(9000);
// At full size each customer has 200 receivables, as receivable i belongs to customer i % 1000.
const int kPelanggan = bench::ukuran(1000);
const QString kUser = QStringLiteral("01");
const QString kKas = QStringLiteral("01.111");
// The fixture gives this same account to every customer, and postingPolos credits it.
const QString kPiutangDagang = QStringLiteral("01.121");

const QString& fixture()
{
    // Every receivable is open with something left to pay: debet is at least 1000 and kredit at
    // most 200. For i = 5, debet is 1000 + 5 * 1.25 = 1006.25, kredit 200 and sisa 806.25. The
    // brackets in 'Sales ' || (i % 20) are needed, since || binds tighter than % in SQLite.
    static const bench::BerkasJurnal f(
        QStringLiteral(R"(
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {PELANGGAN} - 1)
            INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, nama_sales)
              SELECT printf('C%04d', i), 'Pelanggan ' || i, '01.121', 'Piutang Dagang', 'Sales ' || (i % 20) FROM n;
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {PIUTANG} - 1)
            INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, keterangan, no_ref,
                                 debet, kredit, sisa, status, sales)
              SELECT printf('RN%06d', i), date('2024-01-01', '+' || (i % 700) || ' days'),
                     date('2024-02-01', '+' || (i % 700) || ' days'), printf('C%04d', i % {PELANGGAN}),
                     'Pelanggan ' || (i % {PELANGGAN}), 'Penjualan ' || i, 'ST' || i,
                     1000 + i % 997 * 1.25, i % 3 * 100, 1000 + i % 997 * 1.25 - i % 3 * 100, 'b',
                     'Sales ' || (i % 20) FROM n;
            COMMIT
        )")
            .replace(QStringLiteral("{PELANGGAN}"), QString::number(kPelanggan))
            .replace(QStringLiteral("{PIUTANG}"), QString::number(kPiutang)));
    return f.path();
}

// The recap: the first receivables in the list's order, as they are stored.
QVector<posting_lunas::Piutang> rekap(const QSqlDatabase& db)
{
    QVector<posting_lunas::Piutang> hasil;
    // Customer and date alone leave ties: receivables 0 and 7000 share both, and rowid settles
    // their order. At full size the limit of 9,000 takes all receivables of the first 45
    // customers.
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT nomor, tanggal, no_ref, kode_pelanggan, nama_pelanggan, "
                                                   "keterangan, debet, kredit, sisa FROM piutang WHERE status = 'b' "
                                                   "ORDER BY kode_pelanggan, tanggal, rowid LIMIT ?"),
                                {kPosting});
    while (q.next())
        hasil << posting_lunas::Piutang{q.value(0).toString(), QDate::fromString(q.value(1).toString(), Qt::ISODate),
                                        q.value(2).toString(),  q.value(3).toString(),
                                        q.value(4).toString(),  q.value(5).toString(),
                                        q.value(6).toDouble(),  q.value(7).toDouble(),
                                        q.value(8).toDouble()};
    return hasil;
}

// Every value of every listed row read, as the list does.
double bacaDaftar(QSqlQuery& q)
{
    // Adding up the text lengths forces each value to be fetched and converted, and gives the
    // caller a result to hand to DoNotOptimize.
    double jumlah = 0;
    while (q.next())
        for (int k = 0; k < 15; ++k)
            jumlah += q.value(k).toString().size();
    return jumlah;
}

bench::Waktu detikDaftar[2];
bench::Waktu detikPosting[2];

void BM_Daftar(benchmark::State& state)
{
    for (auto _ : state) {
        // Both sides replace the user's rows in temp_report, so each needs its own file.
        bench::Salinan a(fixture());
        bench::Salinan b(fixture());
        detikDaftar[0] = bench::ukur([&] {
            posting_lunas::isiDaftar(a.db(), kUser, {});
            QSqlQuery q = sql::jalankan(a.db(), posting_lunas::perintahDaftar(), {kUser});
            benchmark::DoNotOptimize(bacaDaftar(q));
        });
        detikDaftar[1] = bench::ukur([&] {
            const QSqlDatabase db = b.db();
            // The delete and the insert share one transaction; without it each would commit on its
            // own and add a commit to the bare time.
            sql::jalankan(db, QStringLiteral("BEGIN IMMEDIATE"));
            // Clearing the user's earlier rows first keeps the list from holding them twice.
            sql::jalankan(db, QStringLiteral("DELETE FROM temp_report WHERE user_id = ?"), {kUser});
            // The select list is matched to the columns by position: one user, ten t, five n and
            // five c values, so a column added on one side needs its partner on the other. The
            // ORDER BY decides the order in which rows are inserted.
            sql::jalankan(db, QStringLiteral(
                                  "INSERT INTO temp_report (user_id, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, n1, n2, "
                                  "n3, n4, n5, c1, c2, c3, c4, c5) SELECT ?, tanggal, nomor, no_ref, kode_pelanggan, "
                                  "nama_pelanggan, keterangan, jatuh_tempo, sales, '', '', debet, kredit, sisa, "
                                  "nilai_pot, angs, angs_ke, 0, 0, 0, 0 FROM piutang WHERE status = 'b' "
                                  "ORDER BY kode_pelanggan, tanggal, rowid"),
                          {kUser});
            sql::jalankan(db, QStringLiteral("COMMIT"));
            // The read-back uses the service's own select, so the two sides differ only in how the
            // scratch rows are rebuilt.
            QSqlQuery q = sql::jalankan(db, posting_lunas::perintahDaftar(), {kUser});
            benchmark::DoNotOptimize(bacaDaftar(q));
        });
        state.SetIterationTime(detikDaftar[0].dinding);
        // Service time over bare time: above 1 means the service was slower.
        state.counters["rasio"] = detikDaftar[0].dinding / detikDaftar[1].dinding;
    }
}

// The settlement's rows in bare SQL: receipts, their lines, the receivables closed, the counters
// and one journal of two lines, statements prepared once and every value known up front.
void postingPolos(const QSqlDatabase& db, const QVector<posting_lunas::Piutang>& r)
{
    bench::SimpanPolos s(db);
    // The statements are created once here and rerun with new values for each receivable in the
    // loop.
    bench::Perintah bacaRy(db, "SELECT RY FROM hitung WHERE user_id = ?");
    bench::Perintah naikRy(db, "UPDATE hitung SET RY = ? WHERE user_id = ?");
    bench::Perintah bayar(db, "INSERT INTO bpiutang (nomor, tanggal, kode_pelanggan, pelanggan, jumlah, cara_bayar, "
                              "kode_bank, no_bg, keterangan) VALUES (?, ?, ?, ?, ?, 'Kas', '', '', 'Auto Posting')");
    bench::Perintah baris(db, "INSERT INTO dbpiutang (nomor, no_ref, keterangan, jumlah, sebelumnya, sisa, "
                              "tanggal_st, tanggal_ry) VALUES (?, ?, ?, ?, ?, 0, ?, ?)");
    // Adding the open rest to kredit brings it up to debet: 200 + 806.25 = 1006.25 for receivable
    // 5.
    bench::Perintah lunas(db, "UPDATE piutang SET kredit = kredit + ?, sisa = 0, status = 'l' WHERE nomor = ?");
    bench::Perintah naikGl(db, "UPDATE hitung SET GL = GL + 1 WHERE user_id = ?");
    bench::Perintah hjurnal(db, "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, Status) "
                                "VALUES (?, ?, 'Auto', 'Posting Pelunasan Piutang', ?, 'pt', '')");
    const QString tanggal = QStringLiteral("2026-03-05");
    s.mulai();
    QSqlQuery& q = bacaRy({kUser});
    q.next();
    // The counter is copied out before finish(), after which the query no longer has a row to
    // read.
    int ry = q.value(0).toInt();
    q.finish();
    double total = 0;
    for (const posting_lunas::Piutang& p : r) {
        // Numbers run from 1 to 9999 and then start again: 0 gives 1, 9998 gives 9999, 9999 gives
        // 1. Up to 9,999 receipts in one run therefore get different numbers, which kPosting
        // respects.
        ry = ry % 9999 + 1;
        // For user 01 and ry = 7 this gives RY0326010007. The fixed 0326 goes with the March 2026
        // date above, so change them together.
        const QString nomor = QStringLiteral("RY0326%1%2").arg(kUser).arg(ry, 4, 10, QLatin1Char('0'));
        bayar({nomor, tanggal, p.kodePelanggan, p.namaPelanggan, p.sisa});
        baris({nomor, p.noRef, p.keterangan, p.sisa, p.sisa, p.tanggal.toString(Qt::ISODate), tanggal});
        lunas({p.sisa, p.nomor});
        total += p.sisa;
    }
    // The counter is written once, after the loop, with the last number used, instead of once per
    // receipt.
    naikRy({ry, kUser});
    naikGl({kUser});
    const QString gl = QStringLiteral("GL0326%10001").arg(kUser);
    hjurnal({gl, tanggal, total});
    // Cash is debited and receivables credited with the same total, so the one journal balances
    // for the whole run.
    s.barisJurnal(gl, tanggal, kKas, QStringLiteral("Kas"), total, 0, QStringLiteral("Belum"), true);
    s.barisJurnal(gl, tanggal, kPiutangDagang, QStringLiteral("Piutang Dagang"), 0, total, QStringLiteral("Belum"),
                  true);
    s.selesai();
}

void BM_Posting(benchmark::State& state)
{
    for (auto _ : state) {
        bench::Salinan a(fixture());
        bench::Salinan b(fixture());
        // Both recaps are read before the clocks start, and from identical copies, so the two
        // sides settle the same receivables.
        const auto ra = rekap(a.db());
        const auto rb = rekap(b.db());
        detikPosting[0] = bench::ukur([&] {
            // The date must match the one fixed in postingPolos, so that both sides write the same
            // posting day.
            posting_lunas::posting(a.db(), kUser, {ra, kKas, QStringLiteral("Kas"), QDate(2026, 3, 5),
                                                   QStringLiteral("RY0326010001")});
        });
        detikPosting[1] = bench::ukur([&] { postingPolos(b.db(), rb); });
        state.SetIterationTime(detikPosting[0].dinding);
        state.counters["rasio"] = detikPosting[0].dinding / detikPosting[1].dinding;
    }
}

BENCHMARK(BM_Daftar)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
// The single iteration matters for the report too: the arrays hold one result per side, and a
// further pass would overwrite it.
BENCHMARK(BM_Posting)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, kPiutang, "piutang terbuka", [] { fixture(); }, [] {
        // Wall times are in seconds, hence the factor 1000 for milliseconds. The text whose
        // constData() is passed is a temporary that lives until printf returns.
        std::printf("Daftar %d piutang: layanan %.0f ms, SQL polos %.0f ms, %s\n", kPiutang,
                    detikDaftar[0].dinding * 1000, detikDaftar[1].dinding * 1000,
                    bench::rasioTarget("Daftar posting piutang", "pernyataan yang sama dengan SQL polos",
                                       detikDaftar[0], detikDaftar[1], 1.5)
                        .constData());
        std::printf("Posting %d piutang: layanan %.0f ms, SQL polos %.0f ms, %s\n", kPosting,
                    detikPosting[0].dinding * 1000, detikPosting[1].dinding * 1000,
                    bench::rasioTarget("Posting pelunasan piutang", "baris yang sama dengan SQL polos siap pakai",
                                       detikPosting[0], detikPosting[1], 1.5)
                        .constData());
    });
}
