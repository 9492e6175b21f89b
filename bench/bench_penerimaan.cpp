// Customer receipts: 20,000 receipts in cash, each settling 5 receivables of one customer, saved one
// by one through the receipt save service into a company file that already holds 1,000,000 journal
// lines and 200,000 receivables, against the same rows written as bare prepared SQL in a
// transaction of their own. Prints receipts per second and the ratio service / bare SQL.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <QSqlQuery>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "receivables/pelunasan.h"

using namespace selvantar;

namespace {

// Receipt i settles receivables i * 5 to i * 5 + 4, so kPenerimaan * kPerPenerimaan must not
// exceed kPiutang. At full size 20,000 * 5 = 100,000 of the 200,000 receivables are touched, and
// no receivable is paid by two receipts.
const int kPenerimaan = bench::ukuran(20000);
const int kBarisLama = bench::ukuran(1000000);
const int kPiutang = bench::ukuran(200000);
// The fixture's SQL spells this number out as i / 5 and %1 / 5. Changing it here alone would make
// a receipt mix receivables of different customers.
constexpr int kPerPenerimaan = 5;
const QString kKas = QStringLiteral("01.111");
const QString kPiutangDagang = QStringLiteral("01.121");

// Receivable j belongs to customer j / 5 and is worth 1000 + j % 50; every customer has an account.
const QString& fixture()
{
    // The static local is built on the first call, and later calls return the same path. arg()
    // replaces only the lowest-numbered marker, so both %1 places get the receivable count while
    // printf formats such as %07d stay intact. The latest receivable date is 1 January plus 58
    // days, 28 February 2026, so no receipt is dated before the receivable it pays.
    static const bench::BerkasJurnal f(
        QStringLiteral(R"(
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1)
            INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, keterangan, no_ref,
                                 debet, kredit, sisa, angs, angs_ke, nilai_pot, status)
              SELECT printf('RN0126%07d', i), date('2026-01-01', '+' || (i % 59) || ' days'), '2026-04-30',
                     printf('C%05d', i / 5), printf('Pelanggan %05d', i / 5), printf('Faktur %d', i),
                     printf('SJ%07d', i), 1000 + i % 50, 0, 1000 + i % 50, 0, 0, 0, 'b'
              FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 / 5 - 1)
            INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi)
              SELECT printf('C%05d', i), printf('Pelanggan %05d', i), '01.121', 'Piutang Dagang' FROM n;
            COMMIT;
        )")
                .arg(kPiutang)
        + bench::skripJurnalBerpasangan(kBarisLama, QStringLiteral("printf('GL0120%02d%04d', i / 9999 % 100, "
                                                                   "i % 9999 + 1)")));
    return f.path();
}

class Salinan : public bench::Salinan {
public:
    Salinan() : bench::Salinan(fixture()) {}
};

// Receipt i: customer i's five receivables, the first paid in full, the others in part.
pelunasan::Pelunasan penerimaan(int i)
{
    pelunasan::Pelunasan p;
    // The same number for every receipt. SqlPolos ignores it and draws its own from the counter.
    p.nomorDiLayar = QStringLiteral("RY0326010001");
    // i % 28 keeps the date within 1 to 28 March 2026, which agrees with the fixed 0326 in the
    // numbers SqlPolos builds.
    p.tanggal = QDate(2026, 3, 1).addDays(i % 28);
    // Zero-padded to five digits to match the fixture's printf('C%05d'): customer 7 is C00007.
    p.kodeMitra = QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0'));
    p.namaMitra = QStringLiteral("Pelanggan %1").arg(i, 5, 10, QLatin1Char('0'));
    p.keterangan = QStringLiteral("Terima dari ") + p.namaMitra;
    for (int k = 0; k < kPerPenerimaan; ++k) {
        // Receipt 3 takes receivables 15 to 19, which the fixture gives to customer 3 because j /
        // 5 is 3 for each of them.
        const int j = i * kPerPenerimaan + k;
        // The first amount repeats the fixture's formula for the opening balance, so it leaves
        // exactly zero. For receipt 3 that is 1015, plus four times 250.25, a total of 2016;
        // receivable 16 keeps 1016 - 250.25 = 765.75.
        p.baris.append({QStringLiteral("RN0126%1").arg(j, 7, 10, QLatin1Char('0')),
                        QStringLiteral("SJ%1").arg(j, 7, 10, QLatin1Char('0')), QStringLiteral("Faktur %1").arg(j),
                        k == 0 ? 1000.0 + j % 50 : 250.25});
    }
    return p;
}

// What the service writes, as hand-written SQL.
class SqlPolos : public bench::SimpanPolos {
public:
    // The statements are prepared here once and only get new values in simpan(). In the receivable
    // update the right-hand sides see the old row, so the status test has to repeat round(sisa -
    // ?, 2) instead of reading the new balance. RETURNING then gives the balance after the update.
    explicit SqlPolos(const QSqlDatabase& db)
        : SimpanPolos(db),
          naikRy_(bench::naikPenghitung(db, "RY")),
          naikGl_(bench::naikPenghitung(db, "GL")),
          naikKm_(bench::naikPenghitung(db, "KM")),
          lunasi_(bench::siapkanPerintah(db, "UPDATE piutang SET kredit = kredit + ?, sisa = round(sisa - ?, 2), "
                                             "status = CASE WHEN round(sisa - ?, 2) = 0 THEN 'l' ELSE status END, "
                                             "angs_ke = angs_ke + 1 WHERE nomor = ? RETURNING sisa, tanggal")),
          bayar_(bench::siapkanPerintah(db, "INSERT INTO bpiutang (nomor, tanggal, kode_pelanggan, pelanggan, jumlah, "
                                            "cara_bayar, kode_bank, no_bg, keterangan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")),
          barisBayar_(bench::siapkanPerintah(db, "INSERT INTO dbpiutang (nomor, no_ref, keterangan, jumlah, sebelumnya, "
                                                 "sisa, tanggal_st, tanggal_ry) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")),
          header_(bench::siapkanPerintah(db, "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode) "
                                             "VALUES (?, ?, ?, ?, ?, ?)")),
          kas_(bench::siapkanPerintah(db, "INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, debet, kredit, "
                                          "tipe, perkiraan, deskripsi) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")),
          bukuBaris_(bench::siapkanPerintah(db, "INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, debet, "
                                                "kredit) VALUES (?, ?, ?, ?, ?, ?)"))
    {
    }

    // Everything from the first counter step to the last cash-book row lies between mulai() and
    // selesai(), so each receipt is a transaction of its own, as it is for the service.
    void simpan(const pelunasan::Pelunasan& p, const QString& user)
    {
        // Must be set before the first urutan() call, which takes the user from this field.
        user_ = user;
        mulai();
        const QString nomor = QStringLiteral("RY0326") + user_ + urutan(*naikRy_);
        const QString tanggal = p.tanggal.toString(Qt::ISODate);
        double total = 0;
        // The detail rows wait here because the receipt's header row is inserted before them and
        // needs the total, which is known only after the last receivable has been updated.
        QVector<QVariantList> baris;
        for (const pelunasan::Baris& b : p.baris) {
            // The amount is bound three times: for the credit, the new balance and the test for a
            // settled receivable.
            bench::jalankanPerintah(*lunasi_, {b.jumlah, b.jumlah, b.jumlah, b.nomor});
            lunasi_->next();
            const double sisa = lunasi_->value(0).toDouble();
            // The earlier balance is rebuilt by adding the payment back: 765.75 + 250.25 = 1016.
            // Both returned columns must be read before finish(), which ends the result.
            baris.append({nomor, b.noRef, b.keterangan, b.jumlah, sisa + b.jumlah, sisa, lunasi_->value(1), tanggal});
            lunasi_->finish();
            total += b.jumlah;
        }
        bench::jalankanPerintah(*bayar_, {nomor, tanggal, p.kodeMitra, p.namaMitra, total, QStringLiteral("Kas"),
                                          QString(), QString(), p.keterangan.left(50)});
        for (const QVariantList& b : baris)
            bench::jalankanPerintah(*barisBayar_, b);

        const QString gl = QStringLiteral("GL0326") + user_ + urutan(*naikGl_);
        // The receipt number goes in as the reference, tying the journal to the receipt. The two
        // lines below debit cash and credit receivables with the same total, so the journal
        // balances.
        bench::jalankanPerintah(*header_, {gl, tanggal, nomor, p.keterangan.left(50), total, QStringLiteral("pt")});
        barisJurnal(gl, tanggal, kKas, QStringLiteral("Kas"), total, 0.0, QStringLiteral("Belum"), true);
        barisJurnal(gl, tanggal, kPiutangDagang, QStringLiteral("Piutang Dagang"), 0.0, total, QStringLiteral("Belum"),
                    true);
        const QString km = QStringLiteral("KM0326") + user_ + urutan(*naikKm_);
        // The cash book gets the same money once more: a header on the cash account with the
        // amount as debit, then one line on the opposite account with it as credit.
        bench::jalankanPerintah(*kas_, {km, tanggal, nomor, p.keterangan.left(50), total, 0.0, QStringLiteral("i"),
                                        kKas, QStringLiteral("Kas")});
        bench::jalankanPerintah(*bukuBaris_,
                                {km, tanggal, kPiutangDagang, QStringLiteral("Piutang Dagang"), 0.0, total});
        selesai();
    }

private:
    QString urutan(QSqlQuery& naik) const { return bench::urutan(naik, user_); }

    QString user_;  // of the voucher being written

    // Declared in the order of the constructor's initialiser list, since members are initialised
    // in declaration order.
    std::unique_ptr<QSqlQuery> naikRy_, naikGl_, naikKm_, lunasi_, bayar_, barisBayar_, header_, kas_, bukuBaris_;
};

// Filled by the benchmark and read by the closing printout in main(), which has no access to the
// benchmark's state.
bench::Waktu layanan;
bench::Waktu polos;

// One save per receipt, as the window saves. Both ways run on their own copy of the fixture in
// alternating blocks of receipts, so that a slow spell of the disk falls on both alike.
void BM_SimpanPenerimaan(benchmark::State& state)
{
    constexpr int kBlok = 500;
    for (auto _ : state) {
        // Both ways settle the same receivables, so a shared file would have them paid twice.
        // Taking the copies inside the loop lets each iteration start with unpaid receivables.
        Salinan a;
        Salinan b;
        const bench::DuaWaktu w = bench::bergantian(
            kPenerimaan, kBlok,
            [&](int awal, int akhir) {
                for (int i = awal; i < akhir; ++i) {
                    // A new Simpanan for each receipt, finished before the next begins, so no work
                    // is gathered over several receipts.
                    Simpanan s(a.db(), bench::penggunaKe(i));
                    pelunasan::simpan(s, pos_terbuka::Sisi::Piutang, penerimaan(i));
                    s.selesai();
                }
            },
            [&](int awal, int akhir) {
                // Built per block, so its statements are prepared once per 500 receipts, 40 times
                // in a full run, and not once per receipt.
                SqlPolos p(b.db());
                for (int i = awal; i < akhir; ++i)
                    p.simpan(penerimaan(i), bench::penggunaKe(i));
            });
        layanan = w.layanan;
        polos = w.polos;
        // Only the service's time is reported as the benchmark's time; the bare SQL shows up in
        // the counters.
        state.SetIterationTime(layanan.dinding);
        state.counters["layanan_penerimaan/s"] = kPenerimaan / layanan.dinding;
        state.counters["sql_penerimaan/s"] = kPenerimaan / polos.dinding;
        // Time over time, so above 1 means the service is slower: 6 s against 4 s gives 1.5.
        state.counters["rasio"] = layanan.dinding / polos.dinding;
    }
}

// One iteration already covers the whole run of receipts. UseManualTime makes the library take the
// time given to SetIterationTime, which leaves out the copying of the files.
BENCHMARK(BM_SimpanPenerimaan)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The last lambda divides by the measured times, so it makes sense only after the benchmark
    // has run. The text from rasioTarget() is a temporary that lives until printf returns, which
    // keeps the constData() pointer valid.
    return bench::jalankanBenchmark(argc, argv, kBarisLama, "baris jurnal lama", [] { fixture(); }, [] {
        std::printf("Penerimaan piutang tunai, 5 piutang per penerimaan, satu simpan per penerimaan: layanan %.0f "
                    "penerimaan/detik, SQL polos %.0f penerimaan/detik, %s\n",
                    kPenerimaan / layanan.dinding, kPenerimaan / polos.dinding,
                    bench::rasioTarget("Penerimaan piutang", "baris yang sama dengan SQL polos siap pakai", layanan,
                                       polos, 1.5)
                        .constData());
    });
}
