// Cashier import speed: a day of 2,000 pending sales with 20,000 lines over 1,000 items imported
// with `imporHari` into a company file holding 1,000,000 journal lines and 100,000 sales in the
// cashier history, against the same statements in one bare transaction on a copy of the same file
// (the reads, the sales documents, both journals with their accounts' running totals, the cash
// receipt, the counters, the marks, the move to history and the last-import day). Prints the
// median of three rounds and the ratio service / bare SQL.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include <QSqlQuery>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/galat.h"
#include "core/jam.h"
#include "integration/impor_kasir.h"

using namespace selvantar;

namespace {

// Builds one fixture file on first use, then in every round gives two fresh copies of it to the
// two contenders: imporHari on one, imporPolos on the other. Only those two calls run under
// bench::ukur; copying and comparing stay outside the clock. After each round ringkasan must give
// equal totals for both copies, or the run ends with an exception. The times land in detik, which
// BM_ImporKasir fills and the printing callback in main reads, so the report has figures only once
// the benchmark has run.
const int kJurnal = bench::ukuran(1000000);
const int kHistori = bench::ukuran(100000);
const int kJual = bench::ukuran(2000);
// Not passed through bench::ukuran like the other sizes, so every sale keeps ten lines at whatever
// size is run, and a sale's total stays 10 * 625.25 = 6252.50.
constexpr int kBarisPerJual = 10;
const int kBarang = bench::ukuran(1000);
constexpr int kPutaran = 3;
const QString kUser = QStringLiteral("01");
const QDate kHari(2025, 3, 1);
// Differs from the day of the sales on purpose of the data: the sales documents keep 2025-03-01,
// while both journals and the cash receipt are dated 2025-03-02.
const QDate kTanggalJurnal(2025, 3, 2);
const QString kKeterangan = QStringLiteral("Penjualan 01/03/2025");

// Items on three revenue accounts, each line costed at its item's average cost; every sale paid in
// cash, to the cent, without change.
const QString& fixture()
{
    static const bench::BerkasJurnal f(
        bench::skripJurnalBerpasangan(kJurnal, QStringLiteral("printf('GL0120%02d%04d', i / 9999 % 100, i % 9999 + 1)")) +
        QStringLiteral(R"(;
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {BARANG} - 1)
            INSERT INTO barang (kode, nama, nunit, bunit, konversi, hpp, perkiraan_pendapatan, deskripsi_pendapatan,
                                perkiraan_hpp, deskripsi_hpp, perkiraan_barang, deskripsi_barang)
              SELECT printf('B%04d', i), printf('Barang %04d', i), 'PCS', 'DUS', 12, 400.1,
                     CASE i % 3 WHEN 0 THEN '04.111' WHEN 1 THEN '04.112' ELSE '04.114' END, 'Pendapatan',
                     '05.111', 'HPP', '01.131', 'Persediaan' FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {HISTORI} - 1)
            INSERT INTO TBL_TRANSAKSIHIS (KD_TRANSAKSI, KD_KASIR, TGL_TRANSAKSI, total, Status, status2, no_jurnal)
              SELECT printf('H%07d', i), 'K1', date('2020-01-01', '+' || (i / 60) || ' days'), 1000, 's', 'a',
                     'GL0120010001' FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {HISTORI} - 1)
            INSERT INTO TDL_DETAILTRANSAKSIHIS (KD_TRANSAKSI, kode, nama, HARGA_BARANG, JUMLAH_BARANG, satuan, Status)
              SELECT printf('H%07d', i), printf('B%04d', i % {BARANG}), 'Barang', 1000, 1, 'PCS', 's' FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {JUAL} - 1)
            INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, KD_COUNTER, KD_KASIR, TGL_TRANSAKSI, kd_pelanggan, pelanggan,
                                       total, cara_bayar, pembayaran, Dibayar, KEMBALI, hpp, Status, status2, closing)
              SELECT printf('T%05d', i), 'C1', 'K1', '2025-03-01', 'UMUM', 'UMUM', {BARIS} * 625.25, 'Kas',
                     {BARIS} * 625.25, {BARIS} * 625.25, 0, {BARIS} * 400.1, 'b', 'a', 's' FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {JUAL} * {BARIS} - 1)
            INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, HARGA_BARANG, discount,
                                             hpp, ppn, konsinyasi, waktu, sisa, Status)
              SELECT printf('T%05d', i / {BARIS}), printf('B%04d', i * 7 % {BARANG}), 'Barang', 1, 'PCS', 625.25, 0,
                     400.1, 0, 'n', '10:00:00', 900, 's' FROM n;
            INSERT INTO tambahan (Status, aplikasi) VALUES ('im', '28/02/25');
            COMMIT
        )")
            .replace(QStringLiteral("{BARANG}"), QString::number(kBarang))
            .replace(QStringLiteral("{HISTORI}"), QString::number(kHistori))
            .replace(QStringLiteral("{JUAL}"), QString::number(kJual))
            .replace(QStringLiteral("{BARIS}"), QString::number(kBarisPerJual)));
    return f.path();
}

// Binds the two placeholders of a half-open range, from the day itself up to but without the next
// day. The dates compare as text, so a value such as 2025-03-01 10:00:00 would still fall inside.
QVariantList rentang() { return {kHari.toString(Qt::ISODate), kHari.addDays(1).toString(Qt::ISODate)}; }

// The same import in bare SQL: every value of this day known up front (cash sales only, own
// stock, the accounts' classes and the profit account), statements prepared once.
void imporPolos(const QSqlDatabase& db)
{
    // The whole function is timed, so preparing these statements counts against the bare SQL too.
    // They are set up before s.mulai(), which leaves only the running of them inside the
    // transaction.
    bench::SimpanPolos s(db);
    // The loop below reads these columns by position, so a column added or moved here shifts the
    // numbers passed to q.value there.
    bench::Perintah kepala(db, "SELECT KD_TRANSAKSI, TGL_TRANSAKSI, kd_pelanggan, pelanggan, cara_bayar, total, "
                               "pembayaran, Dibayar, KEMBALI, nilaidiscglobal, voucher, ppn, hpp FROM TBL_TRANSAKSI "
                               "WHERE Status = 'b' AND TGL_TRANSAKSI >= ? AND TGL_TRANSAKSI < ? ORDER BY rowid");
    // The join brings in each item's three accounts, and would silently drop a line whose item is
    // not in barang; the fixture takes every code modulo the item count, so none is lost. The
    // inner query looks for Status 'b' and therefore has to run before the sales are marked 's'.
    bench::Perintah baris(db, "SELECT d.KD_TRANSAKSI, d.kode, d.nama, d.satuan, d.JUMLAH_BARANG, d.HARGA_BARANG, "
                              "d.hpp, d.ppn, d.konsinyasi, b.perkiraan_pendapatan, b.perkiraan_hpp, b.perkiraan_barang "
                              "FROM TDL_DETAILTRANSAKSI d JOIN barang b ON b.kode = d.kode WHERE d.KD_TRANSAKSI IN "
                              "(SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI WHERE Status = 'b' AND TGL_TRANSAKSI >= ? "
                              "AND TGL_TRANSAKSI < ?) ORDER BY d.ID");
    // Twelve values are bound around the fixed ones. Receivable is a constant 0 because every sale
    // of the fixture is paid in full in cash.
    bench::Perintah dokumen(db, "INSERT INTO hpenjualan (nomor, tanggal, keterangan, kode_pelanggan, pelanggan, total, "
                                "ppn, Disc, voucher, totals, cara_bayar, tipe, no_ref, piutang, uang_muka, hpp) "
                                "VALUES (?, ?, 'Penjualan', ?, ?, ?, ?, ?, ?, ?, ?, 'jl', '-', 0, ?, ?)");
    bench::Perintah barisDokumen(db, "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, harga, jml_kembali, sisa, "
                                     "satuan, satuan2, satuan3, hpp, ppn, konsinyasi, total) "
                                     "VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?)");
    bench::Perintah jurnal(db, "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, Status) "
                               "VALUES (?, ?, 'Import', ?, 0, ?, '')");
    bench::Perintah kas(db, "INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, debet, tipe, perkiraan, "
                            "deskripsi) VALUES (?, ?, ?, 'retail', ?, 'i', '01.111', 'Kas')");
    bench::Perintah barisKas(db, "INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, kredit) "
                                 "VALUES (?, ?, 'retail', 'retail', ?)");
    auto naikGl = bench::naikPenghitung(db, "GL");
    auto naikKm = bench::naikPenghitung(db, "KM");
    // Document numbers carry the month and year of the current day, not of the journal date. A run
    // in March 2025 would give numbers starting with GL0325, followed by the user and the
    // counter's sequence.
    const QString hariIni = jam::hariIni().toString(QStringLiteral("MMyy"));
    const QString tanggal = kTanggalJurnal.toString(Qt::ISODate);
    const QString laba = QStringLiteral("03.122");

    s.mulai();
    double kasJumlah = 0;
    // Amounts are gathered per account, so 20,000 lines shrink to a few journal lines. The ordered
    // map also writes them in account order, the same way on each run.
    std::map<QString, double> pendapatan, hpp, persediaan;
    {
        QSqlQuery& q = kepala(rentang());
        while (q.next()) {
            const double total = q.value(5).toDouble();
            kasJumlah += q.value(6).toDouble();
            dokumen({q.value(0), q.value(1), q.value(2), q.value(3), total, q.value(11), q.value(9), q.value(10),
                     total + q.value(10).toDouble(), q.value(4), q.value(6), q.value(12)});
        }
    }
    {
        QSqlQuery& q = baris(rentang());
        while (q.next()) {
            const double jumlah = q.value(4).toDouble();
            // Price times quantity is the full line value here, since the fixture gives each line
            // a discount of 0. The ten lines of a sale add up to its total, which is what lets the
            // sales journal balance.
            const double nilai = q.value(5).toDouble() * jumlah;
            barisDokumen({q.value(0), q.value(1), q.value(2), jumlah, q.value(5), jumlah, q.value(3), q.value(3),
                          q.value(3), q.value(6), q.value(7), q.value(8), nilai});
            pendapatan[q.value(9).toString()] += nilai;
            // The stored hpp is added as the amount of the whole line, without the quantity, which
            // is 1 on each line. With 20,000 lines the cost comes to 20,000 * 400.1 = 8,002,000.
            hpp[q.value(10).toString()] += q.value(6).toDouble();
            persediaan[q.value(11).toString()] += q.value(6).toDouble();
        }
    }
    // The first of two GL numbers. It is drawn before the cash receipt because the receipt names
    // this journal as its reference.
    const QString nomorJual = QStringLiteral("GL") + hariIni + kUser + bench::urutan(*naikGl, kUser);
    jurnal({nomorJual, tanggal, kKeterangan, QStringLiteral("pj")});
    // Cash is debited once with the sum of all payments, 2,000 * 6252.50 = 12,505,000 at full
    // size. The revenue credits further down add up to the same amount.
    s.barisJurnal(nomorJual, tanggal, QStringLiteral("01.111"), QStringLiteral("Kas"), kasJumlah, 0,
                  QStringLiteral("Belum"), true);
    const QString nomorKas = QStringLiteral("KM") + hariIni + kUser + bench::urutan(*naikKm, kUser);
    kas({nomorKas, tanggal, nomorJual, kasJumlah});
    barisKas({nomorKas, tanggal, kasJumlah});
    // Revenue grows on the credit side, hence false, and the profit account is passed along
    // because revenue moves it. Cash and inventory lines leave that argument out.
    for (const auto& [akun, nilai] : pendapatan)
        s.barisJurnal(nomorJual, tanggal, akun, QStringLiteral("Pendapatan"), 0, nilai, QStringLiteral("Belum"), false,
                      laba);
    // The same counter steps again, so the cost journal gets its own number. It debits cost and
    // credits inventory with equal sums, as both maps were fed the same hpp values.
    const QString nomorHpp = QStringLiteral("GL") + hariIni + kUser + bench::urutan(*naikGl, kUser);
    jurnal({nomorHpp, tanggal, kKeterangan, QStringLiteral("hpp")});
    for (const auto& [akun, nilai] : hpp)
        s.barisJurnal(nomorHpp, tanggal, akun, QStringLiteral("HPP"), nilai, 0, QStringLiteral("Belum"), true, laba);
    for (const auto& [akun, nilai] : persediaan)
        s.barisJurnal(nomorHpp, tanggal, akun, QStringLiteral("Persediaan"), 0, nilai, QStringLiteral("Belum"), true);

    // Selects by the mark 's', not 'b', so it matches the day's sales only after the UPDATE below
    // has run. The four statements that move the day to history all rely on it.
    const QString dipilih = QStringLiteral("Status = 's' AND TGL_TRANSAKSI >= ? AND TGL_TRANSAKSI < ?");
    // Finds the lines' sales through TBL_TRANSAKSI, so the lines must be copied and deleted while
    // their sales are still there.
    const QString kode = QStringLiteral("SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI WHERE ") + dipilih;
    // Written once and put into both the INSERT and the SELECT, so the two lists cannot fall out
    // of step. The journal number is added apart, as the pending table does not supply it.
    const QString kolomKepala = QStringLiteral(
        "KD_TRANSAKSI, KD_COUNTER, KD_KASIR, KD_SALES, TGL_TRANSAKSI, pembayaran, Dibayar, waktu, KEMBALI, harian, "
        "bulanan, nilaidiscglobal, kembalidisc, voucher, total, kd_pelanggan, Status, pelanggan, hpp, cara_bayar, "
        "keterangan, keterangan2, ppn, status2");
    const QString kolomBaris = QStringLiteral(
        "KD_TRANSAKSI, kode, nama, HARGA_BARANG, discount, JUMLAH_BARANG, barcode, harian, bulanan, retur, satuan, "
        "Status, hpp, ppn, konsinyasi, kd_pemasok");
    sql::jalankan(db, QStringLiteral("UPDATE TBL_TRANSAKSI SET Status = 's' WHERE Status = 'b' AND TGL_TRANSAKSI >= ? "
                                     "AND TGL_TRANSAKSI < ?"),
                  rentang());
    // The journal number is bound first because its placeholder stands in the select list, ahead
    // of the two dates in the WHERE clause. History keeps the number of the cost journal, not of
    // the sales journal.
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO TBL_TRANSAKSIHIS (%1, no_jurnal) SELECT %1, ? FROM TBL_TRANSAKSI WHERE %2")
                      .arg(kolomKepala, dipilih),
                  QVariantList{nomorHpp} + rentang());
    // The ID is left out of the column list, and sorting by it inserts the lines into history in
    // their old order.
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO TDL_DETAILTRANSAKSIHIS (%1) SELECT %1 FROM TDL_DETAILTRANSAKSI "
                                 "WHERE KD_TRANSAKSI IN (%2) ORDER BY ID")
                      .arg(kolomBaris, kode),
                  rentang());
    // Lines go before their sales. With the order reversed the inner query would come back empty
    // and the lines would stay behind.
    sql::jalankan(db, QStringLiteral("DELETE FROM TDL_DETAILTRANSAKSI WHERE KD_TRANSAKSI IN (%1)").arg(kode), rentang());
    sql::jalankan(db, QStringLiteral("DELETE FROM TBL_TRANSAKSI WHERE ") + dipilih, rentang());
    // Stored as day, month and two-digit year, so 28/02/25 from the fixture becomes 01/03/25.
    sql::jalankan(db, QStringLiteral("UPDATE tambahan SET aplikasi = ? WHERE Status = 'im'"),
                  {kHari.toString(QStringLiteral("dd/MM/yy"))});
    s.selesai();
}

// Both ways must leave the same books: the day moved, two journals and the accounts' totals.
QStringList ringkasan(const QSqlDatabase& db)
{
    QStringList hasil;
    // Sums are rounded to cents because the two ways may add the same doubles in a different order
    // and differ in the last digits. Each query is an aggregate and returns exactly one row, even
    // over an empty table.
    for (const char* q : {"SELECT COUNT(*) FROM TBL_TRANSAKSIHIS", "SELECT COUNT(*) FROM TDL_DETAILTRANSAKSIHIS",
                          "SELECT COUNT(*) FROM TBL_TRANSAKSI", "SELECT COUNT(*) FROM dpenjualan",
                          "SELECT round(SUM(debet), 2) || ' ' || round(SUM(kredit), 2) FROM djurnal",
                          "SELECT round(SUM(saldo1), 2) FROM coa", "SELECT round(SUM(debet), 2) FROM hkasbank"}) {
        QSqlQuery r = sql::jalankan(db, QString::fromLatin1(q));
        r.next();
        hasil << r.value(0).toString();
    }
    return hasil;
}

bench::Waktu median(const std::array<bench::Waktu, kPutaran>& w) { return bench::median({w.begin(), w.end()}); }

std::array<bench::Waktu, kPutaran> detik[2];  // [service, bare SQL]

void BM_ImporKasir(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < kPutaran; ++i) {
            // Fresh copies in every round, because an import uses up its input: a second run on
            // the same file would find no sale with Status 'b' left.
            bench::Salinan a(fixture());
            bench::Salinan b(fixture());
            detik[0][i] = bench::ukur([&] {
                const kasir::HasilImpor h =
                    kasir::imporHari(a.db(), kUser, {kHari, kTanggalJurnal, kKeterangan, kasir::Pilihan::SemuaTertunda});
                // Guards the figure itself, since an import that skipped sales would look fast.
                if (h.penjualan != kJual)
                    throw Galat(QStringLiteral("impor tidak lengkap"));
            });
            detik[1][i] = bench::ukur([&] { imporPolos(b.db()); });
            if (ringkasan(a.db()) != ringkasan(b.db()))
                throw Galat(QStringLiteral("hasil berbeda: ") + ringkasan(a.db()).join(QLatin1Char('/')) +
                            QStringLiteral(" | ") + ringkasan(b.db()).join(QLatin1Char('/')));
        }
        // The benchmark is registered with manual time, so this value, in seconds, is what the
        // framework reports. The ratio divides two medians, which may come from different rounds.
        state.SetIterationTime(median(detik[0]).dinding);
        state.counters["rasio"] = median(detik[0]).dinding / median(detik[1]).dinding;
    }
}

// One iteration is enough, as the repetition is the loop of rounds inside it.
BENCHMARK(BM_ImporKasir)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The first callback builds the fixture and the second prints. Neither captures anything: the
    // figures reach the printing through detik, and 1.5 is the target ratio.
    return bench::jalankanBenchmark(argc, argv, kJurnal, "baris jurnal", [] { fixture(); }, [] {
        std::printf("Impor %d penjualan (%d baris): layanan %.0f ms, SQL polos %.0f ms, %s (median %d putaran)\n",
                    kJual, kJual * kBarisPerJual, median(detik[0]).dinding * 1000, median(detik[1]).dinding * 1000,
                    bench::rasioTarget("Impor hari kasir", "pernyataan yang sama dalam satu transaksi polos",
                                       median(detik[0]), median(detik[1]), 1.5)
                        .constData(),
                    kPutaran);
    });
}
