// Collective voucher grant speed: 50,000 customers granted one nominal in one run through the
// voucher service, against the same statements in bare prepared SQL on a copy of the same file.
// Prints both times and the ratio service / bare SQL.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <QSqlQuery>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "cashbank/voucher.h"
#include "core/simpan.h"

using namespace selvantar;

namespace {

const int kPelanggan = bench::ukuran(50000);
const QString kUser = QStringLiteral("01");
// The accounts of the bare posting: kBvc is debited, kVch credited, and kLaba is the profit
// account that moves with the expense.
const QString kBvc = QStringLiteral("06.113");
const QString kVch = QStringLiteral("02.132");
const QString kLaba = QStringLiteral("03.122");

// The static object owns the temporary directory, so the returned path stays valid until the
// program ends. The benchmark works on copies and leaves this file as built.
const QString& fixture()
{
    // Starting balances run from 0 to 6000: customer C000009 has 9 % 7 * 1000 = 2000. A named
    // token is replaced, which leaves the % signs of printf alone.
    static const bench::BerkasJurnal f(
        QStringLiteral(R"(
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {PELANGGAN} - 1)
            INSERT INTO pelanggan (kode, nama, nama_sales, voucher, status2)
              SELECT printf('C%06d', i), 'Pelanggan ' || i, 'Sales ' || (i % 20), i % 7 * 1000, 'a' FROM n
        )")
            .replace(QStringLiteral("{PELANGGAN}"), QString::number(kPelanggan)));
    return f.path();
}

QList<voucher::Penerima> penerima(const QSqlDatabase& db)
{
    QList<voucher::Penerima> hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT kode, nama FROM pelanggan ORDER BY kode"));
    while (q.next())
        hasil.append({q.value(0).toString(), q.value(1).toString()});
    return hasil;
}

// The grant's rows in bare SQL: the chosen customers, one journal of two lines, the movements and
// the new balances, the GL counter.
void postingPolos(const QSqlDatabase& db, const QList<voucher::Penerima>& p, double nominal)
{
    // Prepares the shared statements. Everything between mulai() and selesai() is one transaction
    // under the save lock.
    bench::SimpanPolos s(db);
    const QString tanggal = QStringLiteral("2026-03-05");
    s.mulai();
    // Must exist before the INSERT below can be prepared. It lasts as long as the connection and
    // is not emptied here, so each run needs a connection of its own, as Salinan gives.
    sql::jalankan(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS pilih "
                                     "(urut INTEGER PRIMARY KEY, kode TEXT COLLATE NOCASE UNIQUE, nama TEXT)"));
    bench::Perintah pilih(db, "INSERT OR IGNORE INTO pilih (kode, nama) VALUES (?, ?)");
    for (const voucher::Penerima& x : p)
        pilih({x.kode, x.nama});
    bench::Perintah naikGl(db, "UPDATE hitung SET GL = GL + 1 WHERE user_id = ?");
    naikGl({kUser});
    const QString gl = QStringLiteral("GL0326%10001").arg(kUser);
    // Needs distinct codes in p: pilih drops a repeated code, but this total would still count it.
    // At full size it is 50,000 * 50,000 = 2,500,000,000, beyond a 32-bit int, hence the double.
    const double jumlah = nominal * double(p.size());
    bench::Perintah hjurnal(db, "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, Status) "
                                "VALUES (?, ?, 'VC', 'Posting Voucher', ?, 'um', '')");
    hjurnal({gl, tanggal, jumlah});
    // The debit raises the balance of kBvc by jumlah and, as kLaba is given, lowers the profit
    // account's balance by the same amount.
    s.barisJurnal(gl, tanggal, kBvc, QStringLiteral("Biaya Voucher"), jumlah, 0, QStringLiteral("Belum"), true, kLaba);
    // The credit side of the same amount, so the journal balances; with debetNormal false the
    // balance of kVch rises too.
    s.barisJurnal(gl, tanggal, kVch, QStringLiteral("Saldo Voucher"), 0, jumlah, QStringLiteral("Belum"), false);
    // Has to run before the UPDATE below, because sisa is the old balance plus the grant: C000009
    // gets 2000 + 50,000 = 52,000. After the UPDATE the grant would be counted twice.
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO voucher (nomor, tanggal, kode_pelanggan, nama_pelanggan, ket, Mutasi, "
                                 "sisa) SELECT ?, ?, p.kode, v.nama, 'Posting Voucher', ?, IFNULL(p.voucher, 0) + ? "
                                 "FROM pilih v JOIN pelanggan p ON p.kode = v.kode ORDER BY v.urut"),
                  {gl, tanggal, nominal, nominal});
    sql::jalankan(db, QStringLiteral("UPDATE pelanggan SET voucher = IFNULL(voucher, 0) + ? "
                                     "WHERE kode IN (SELECT kode FROM pilih)"),
                  {nominal});
    s.selesai();
}

// Index 0 is the service and 1 the bare SQL; BM_Posting fills them and the summary in main() reads
// them.
bench::Waktu detik[2];

void BM_Posting(benchmark::State& state)
{
    for (auto _ : state) {
        // Each side gets its own fresh copy, so neither meets the other's rows, and both copies
        // are made before any timing.
        bench::Salinan a(fixture());
        bench::Salinan b(fixture());
        const auto pa = penerima(a.db());
        const auto pb = penerima(b.db());
        // Opening and finishing the save are timed too, to match the BEGIN and COMMIT in
        // postingPolos.
        detik[0] = bench::ukur([&] {
            Simpanan s(a.db(), kUser);
            voucher::posting(s, pa, 50000, QDate(2026, 3, 5), QStringLiteral("GL0326010001"));
            s.selesai();
        });
        detik[1] = bench::ukur([&] { postingPolos(b.db(), pb, 50000); });
        // Reports the service's wall time alone; the copies, the reading of recipients and the
        // baseline stay out of it.
        state.SetIterationTime(detik[0].dinding);
        state.counters["rasio"] = detik[0].dinding / detik[1].dinding;
    }
}

// UseManualTime makes the library take the time from SetIterationTime.
BENCHMARK(BM_Posting)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The first lambda builds the file before the benchmarks start; the second prints after they
    // end, when detik is filled.
    return bench::jalankanBenchmark(argc, argv, kPelanggan, "pelanggan", [] { fixture(); }, [] {
        std::printf("Posting voucher %d pelanggan: layanan %.0f ms, SQL polos %.0f ms, %s\n", kPelanggan,
                    detik[0].dinding * 1000, detik[1].dinding * 1000,
                    bench::rasioTarget("Voucher kolektif", "pernyataan yang sama dengan SQL polos siap pakai", detik[0],
                                       detik[1], 1.5)
                        .constData());
    });
}
