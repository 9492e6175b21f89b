// Cashier day speed, on a company file holding 1,000,000 history lines of imported cashier sales
// and one day of 5,000 pending sales with 50,000 lines over 1,000 items: loading the day's sales,
// the day's balance check and the stock card update of every pending line, each against the same
// result in bare prepared SQL on a copy of the same file. Prints the median of three rounds and
// the ratios service / bare SQL.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include <QHash>
#include <QSqlQuery>

#include "core/hak.h"
#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "integration/kasir.h"
#include "masterdata/kartu_barang.h"

using namespace selvantar;

namespace {

// Times three steps in a row on the same pair of file copies: loading the day, checking its
// balance and posting its lines to the stock card. The service works on copy a and the bare
// functions hariPolos, balancePolos and kartuPolos on copy b. Later steps therefore run on a file
// the earlier ones have touched, the same way on both sides. The figures go to detik by step, side
// and round; BM_HariKasir turns their medians into ratios and main prints one line per step.
const int kHistori = bench::ukuran(1000000);
const int kJual = bench::ukuran(5000);
// Fixed instead of scaled, since the sale totals in the fixture and the expected number of card
// lines are both worked out from it.
constexpr int kBarisPerJual = 10;
const int kBarang = bench::ukuran(1000);
constexpr int kPutaran = 3;
const QString kUser = QStringLiteral("01");
const QDate kHari(2025, 3, 1);

const QString& fixture()
{
    // Every third line is one DUS at 1250.50, the others two PCS at 625.25, so each line is worth
    // 1250.50 less a discount of 0.50. Ten lines give a sale total of 12,500. Each fiftieth sale
    // gets 999 instead, which puts 100 of 5,000 out of balance and makes both results of the check
    // occur. Both the sales and their lines start with Status 'b'.
    static const bench::BerkasJurnal f(
        QStringLiteral(R"(
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {BARANG} - 1)
            INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, keluar)
              SELECT printf('B%04d', i), printf('Barang %04d', i), 'PCS', 'DUS', 12, 1000, 0 FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {HISTORI} / 10 - 1)
            INSERT INTO TBL_TRANSAKSIHIS (KD_TRANSAKSI, KD_KASIR, TGL_TRANSAKSI, total, Status, status2, no_jurnal)
              SELECT printf('H%07d', i), 'K1', date('2020-01-01', '+' || (i / 60) || ' days'), 1000, 's', 'a',
                     'GL0120010001' FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {HISTORI} - 1)
            INSERT INTO TDL_DETAILTRANSAKSIHIS (KD_TRANSAKSI, kode, nama, HARGA_BARANG, JUMLAH_BARANG, satuan, Status)
              SELECT printf('H%07d', i / 10), printf('B%04d', i % {BARANG}), 'Barang', 100, 1, 'PCS', 's' FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {JUAL} - 1)
            INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, KD_COUNTER, KD_KASIR, TGL_TRANSAKSI, kd_pelanggan, pelanggan,
                                       total, cara_bayar, pembayaran, Dibayar, KEMBALI, kembalidisc, voucher, ppn,
                                       Status, closing)
              SELECT printf('T%05d', i), 'C1', 'K1', '2025-03-01', 'UMUM', 'UMUM',
                     CASE WHEN i % 50 = 0 THEN 999 ELSE {BARIS} * 1250.5 - {BARIS} * 0.5 END, 'Kas', 0, 0, 0, 0, 0,
                     0, 'b', 's' FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {JUAL} * {BARIS} - 1)
            INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, HARGA_BARANG, discount,
                                             waktu, sisa, Status)
              SELECT printf('T%05d', i / {BARIS}), printf('B%04d', i * 7 % {BARANG}), 'Barang',
                     CASE WHEN i % 3 = 0 THEN 1 ELSE 2 END, CASE WHEN i % 3 = 0 THEN 'DUS' ELSE 'PCS' END,
                     CASE WHEN i % 3 = 0 THEN 1250.5 ELSE 625.25 END, 0.5, '10:00:00', 900, 'b' FROM n;
            COMMIT
        )")
            .replace(QStringLiteral("{BARANG}"), QString::number(kBarang))
            .replace(QStringLiteral("{HISTORI}"), QString::number(kHistori))
            .replace(QStringLiteral("{JUAL}"), QString::number(kJual))
            .replace(QStringLiteral("{BARIS}"), QString::number(kBarisPerJual)));
    return f.path();
}

// Start of the day included, start of the next day excluded, in the order the two placeholders
// expect.
QVariantList rentang() { return {kHari.toString(Qt::ISODate), kHari.addDays(1).toString(Qt::ISODate)}; }

// The day's rows and their sum in one indexed query.
double hariPolos(const QSqlDatabase& db)
{
    bench::Perintah q(db, "SELECT KD_COUNTER, KD_TRANSAKSI, TGL_TRANSAKSI, kd_pelanggan, pelanggan, total, cara_bayar, "
                          "Status, status2, kembalidisc, voucher FROM TBL_TRANSAKSI WHERE Status = 'b' "
                          "AND TGL_TRANSAKSI >= ? AND TGL_TRANSAKSI < ? ORDER BY rowid");
    QSqlQuery& r = q(rentang());
    // Adding up the totals makes the loop fetch a value from each row instead of merely stepping
    // over it.
    double jumlah = 0;
    int n = 0;
    while (r.next()) {
        jumlah += r.value(5).toDouble();
        ++n;
    }
    // The same completeness test as on the service side, so neither way can win by returning fewer
    // sales.
    if (n != kJual)
        throw Galat(QStringLiteral("hari tidak lengkap"));
    return jumlah;
}

// The per-sale sums in one query, then the same UPDATEs, in a bare transaction.
void balancePolos(const QSqlDatabase& db)
{
    bench::SimpanPolos s(db);
    // The left join keeps a sale without lines, with a count of 0, and TOTAL then gives 0.0 where
    // SUM would give NULL. Discount and value are rounded line by line before they are added.
    // There is no filter on Status, so each sale of the day is checked.
    bench::Perintah jumlah(db, "SELECT t.rowid, t.total + t.kembalidisc + t.voucher, COUNT(d.ID), "
                               "TOTAL(round(d.discount, 2)), TOTAL(round(d.HARGA_BARANG * d.JUMLAH_BARANG, 2)) "
                               "FROM TBL_TRANSAKSI t LEFT JOIN TDL_DETAILTRANSAKSI d ON d.KD_TRANSAKSI = t.KD_TRANSAKSI "
                               "WHERE t.TGL_TRANSAKSI >= ? AND t.TGL_TRANSAKSI < ? GROUP BY t.rowid ORDER BY t.rowid");
    bench::Perintah tandai(db, "UPDATE TBL_TRANSAKSI SET status2 = ? WHERE rowid = ?");
    s.mulai();
    // Results are collected first and written afterwards, so that TBL_TRANSAKSI is not updated
    // while the query is still reading from it.
    QVector<std::pair<qint64, bool>> hasil;
    QSqlQuery& q = jumlah(rentang());
    while (q.next())
        hasil.append({q.value(0).toLongLong(),
                      q.value(2).toInt() > 0 && angka::sama(q.value(1).toDouble() + q.value(3).toDouble(),
                                                            q.value(4).toDouble())});
    // Ends the read before the updates start on the same table.
    q.finish();
    for (const auto& [rowid, balance] : hasil)
        tandai({balance ? QStringLiteral("a") : QStringLiteral("t"), rowid});
    s.selesai();
}

// Every pending line onto the card: the lines in one query, their sales and items once each in
// one query apiece (a join would look both up again for every line), then per line the item's
// counter, the card row and the line's mark.
void kartuPolos(const QSqlDatabase& db)
{
    bench::SimpanPolos s(db);
    // Takes each line with Status 'b' whatever its date, unlike the other two steps, which go by
    // the day.
    bench::Perintah baris(db, "SELECT ID, KD_TRANSAKSI, kode, nama, satuan, waktu, JUMLAH_BARANG, HARGA_BARANG, sisa "
                              "FROM TDL_DETAILTRANSAKSI WHERE Status = 'b' ORDER BY ID");
    // This query and the next pick their rows through lines that still have Status 'b'. Both must
    // be read to the end before the loop below starts marking lines 's'.
    bench::Perintah kepala(db, "SELECT KD_TRANSAKSI, TGL_TRANSAKSI, pelanggan FROM TBL_TRANSAKSI WHERE KD_TRANSAKSI IN "
                               "(SELECT KD_TRANSAKSI FROM TDL_DETAILTRANSAKSI WHERE Status = 'b')");
    bench::Perintah satuan(db, "SELECT kode, nunit, bunit, konversi FROM barang WHERE kode IN "
                               "(SELECT kode FROM TDL_DETAILTRANSAKSI WHERE Status = 'b')");
    // A counter that is still NULL is taken as 0; without that the sum would be NULL and the
    // quantity lost.
    bench::Perintah barang(db, "UPDATE barang SET keluar = COALESCE(keluar, 0) + ? WHERE kode = ?");
    bench::Perintah kartu(db, "INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, "
                              "masuk, keluar, harga, sisa, total) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, 0)");
    bench::Perintah tandai(db, "UPDATE TDL_DETAILTRANSAKSI SET Status = 's' WHERE ID = ?");
    s.mulai();
    struct Baris {
        qint64 id;
        QString kd, kode, nama, satuan, waktu;
        double jumlah, harga, sisa;
    };
    // All pending lines are held in memory, because the loop changes the Status by which the query
    // selects them.
    QVector<Baris> semua;
    QSqlQuery& q = baris();
    while (q.next())
        semua.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toString(), q.value(5).toString(), q.value(6).toDouble(), q.value(7).toDouble(),
                      q.value(8).toDouble()});
    q.finish();
    QHash<QString, std::pair<QString, QString>> jual;  // date, customer
    QSqlQuery& k = kepala();
    while (k.next())
        jual.insert(k.value(0).toString(), {k.value(1).toString(), k.value(2).toString()});
    k.finish();
    struct Satuan {
        QString nunit, bunit;
        double konversi;
    };
    QHash<QString, Satuan> item;
    QSqlQuery& u = satuan();
    while (u.next())
        item.insert(u.value(0).toString(), {u.value(1).toString(), u.value(2).toString(), u.value(3).toDouble()});
    u.finish();
    for (const Baris& b : semua) {
        // operator[] would insert an empty entry for an unknown code, which leads to a factor of 1
        // for a line that has a unit. In the fixture each line finds both its item and its sale.
        const Satuan& i = item[b.kode];
        const std::pair<QString, QString>& j = jual[b.kd];
        // The factor applies only when the line is in the item's large unit and that differs from
        // the small one. One DUS becomes 12 PCS out, at 1250.50 / 12, about 104.21 each; two PCS
        // stay 2 at 625.25. Quantity times price is thus unchanged.
        const double konversi = b.satuan == i.bunit && b.satuan != i.nunit ? i.konversi : 1.0;
        const double keluar = b.jumlah * konversi;
        barang({keluar, b.kode});
        // The sale's code serves as the card's reference, and date and customer come from the
        // sale, not the line. The unit is kept as sold, while quantity and price are in the small
        // unit.
        kartu({b.kode, j.first, b.kd, b.nama, j.second, b.satuan, b.waktu, keluar, b.harga / konversi, b.sisa});
        // Takes the line out of the pending set, so another run would not post it again.
        tandai({b.id});
    }
    s.selesai();
}

// Gives the rounds to bench::median as an iterator pair; the array is const and keeps its order by
// round.
bench::Waktu median(const std::array<bench::Waktu, kPutaran>& w) { return bench::median({w.begin(), w.end()}); }

std::array<bench::Waktu, kPutaran> detik[3][2];  // [day, balance, card][service, bare SQL]

void BM_HariKasir(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < kPutaran; ++i) {
            // One pair of copies per round serves all three steps. The balance check writes only
            // status2 in the bare version, which the card update does not select by, so the order
            // leaves the pending lines intact.
            bench::Salinan a(fixture());
            bench::Salinan b(fixture());
            // The size check sits inside the timed call; its cost is one comparison.
            detik[0][0][i] = bench::ukur([&] {
                if (kasir::penjualanHari(a.db(), kHari).penjualan.size() != kJual)
                    throw Galat(QStringLiteral("hari tidak lengkap"));
            });
            detik[0][1][i] = bench::ukur([&] { hariPolos(b.db()); });
            detik[1][0][i] = bench::ukur([&] {
                // Unlike the load, this step writes, so it runs inside a Simpanan and its time
                // includes selesai(). The bare version likewise spans its own transaction.
                Simpanan s(a.db(), kUser);
                kasir::cek_balance(s.db(), kHari);
                s.selesai();
            });
            detik[1][1][i] = bench::ukur([&] { balancePolos(b.db()); });
            detik[2][0][i] = bench::ukur([&] {
                Simpanan s(a.db(), kUser);
                // At full size 5,000 * 10 = 50,000 lines have to be recorded; any other count
                // stops the benchmark instead of giving a ratio for partial work.
                if (kartu::updateKartuKasir(s, hak::daftarBarang).tercatat != kJual * kBarisPerJual)
                    throw Galat(QStringLiteral("kartu tidak lengkap"));
                s.selesai();
            });
            detik[2][1][i] = bench::ukur([&] { kartuPolos(b.db()); });
        }
        // The framework's time column shows the loading step alone. Balance and card appear only
        // as ratios here and in milliseconds in the printed report.
        state.SetIterationTime(median(detik[0][0]).dinding);
        state.counters["rasio_hari"] = median(detik[0][0]).dinding / median(detik[0][1]).dinding;
        state.counters["rasio_balance"] = median(detik[1][0]).dinding / median(detik[1][1]).dinding;
        state.counters["rasio_kartu"] = median(detik[2][0]).dinding / median(detik[2][1]).dinding;
    }
}

BENCHMARK(BM_HariKasir)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, kHistori, "baris histori kasir", [] { fixture(); }, [] {
        // These arrays share the index k with the first dimension of detik: day, balance, card. A
        // step added or moved has to change in all of them alike.
        const char* apa[3] = {"Memuat hari %d penjualan", "Cek balance %d penjualan", "Update kartu %d baris"};
        const char* angka[3] = {"Hari kasir: memuat penjualan", "Hari kasir: cek balance", "Hari kasir: update kartu stok"};
        const char* pembanding[3] = {"satu query polos berindeks, baris dan jumlah yang sama",
                                     "satu query jumlah per penjualan dan UPDATE yang sama, polos",
                                     "pernyataan yang sama dalam satu transaksi polos"};
        // The first two steps are counted in sales, the card update in lines, to match the wording
        // of the formats above.
        const int jumlah[3] = {kJual, kJual, kJual * kBarisPerJual};
        // Highest accepted ratios per step; the card update is held to a tighter one than the two
        // others.
        const double target[3] = {2.0, 2.0, 1.3};
        for (int k = 0; k < 3; ++k) {
            const bench::Waktu layanan = median(detik[k][0]);
            const bench::Waktu polos = median(detik[k][1]);
            // Has no line break of its own, so the next call continues the same output line.
            std::printf(apa[k], jumlah[k]);
            std::printf(": layanan %.0f ms, SQL polos %.0f ms, %s (median %d putaran)\n", layanan.dinding * 1000,
                        polos.dinding * 1000,
                        bench::rasioTarget(angka[k], pembanding[k], layanan, polos, target[k]).constData(), kPutaran);
        }
    });
}
