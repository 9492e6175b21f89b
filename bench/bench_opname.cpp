// Stock count speed, on a company file of 1,000,000 journal lines, 200,000 stock-log rows and
// 50,000 items on two inventory accounts: posting a recap of 5,000 differences (surpluses and
// shortages in turn) through the posting service, and closing the stock period of all items,
// each against the same statements in bare prepared SQL on a copy of the same file. Prints the
// median of three rounds and the ratios service / bare SQL.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include <QHash>
#include <QSqlQuery>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "masterdata/barang.h"
#include "stock/opname.h"

using namespace selvantar;

namespace {

// kSelisih must not exceed kBarang: differences are given to items 0 to kSelisih - 1, and the
// benchmark throws when the posting reports another number of lines.
const int kBarisLama = bench::ukuran(1000000);
const int kKartuLama = bench::ukuran(200000);
const int kBarang = bench::ukuran(50000);
const int kSelisih = bench::ukuran(5000);
constexpr int kPutaran = 3;
// The fixture writes the recap rows with the literal user '01', so this value has to match it, or
// both postings would find no recap to work on.
const QString kUser = QStringLiteral("01");
const QString kPendapatan = QStringLiteral("04.212");
const QString kBiaya = QStringLiteral("05.112");
const QString kLaba = QStringLiteral("03.122");

// The first kSelisih items carry a counted difference: +3 for even ones, −2 for odd ones; the
// user's recap of them is in the file, as the recap leaves it.
const QString& fixture()
{
    // Item 0 is counted at 103 against 100 and item 1 at 98, which gives recap amounts of 900 * 3
    // = 2700 debit and 901.25 * 2 = 1802.5 credit. The sign follows i % 2 but the account i / 2 %
    // 2, so each account receives surpluses and shortages. The recap is inserted by nama, kode,
    // and its rowid keeps that order for the bare posting. The 'op' row in tambahan is the one the
    // close updates.
    static const bench::BerkasJurnal f(
        bench::skripJurnalBerpasangan(kBarisLama, QStringLiteral("printf('GL0120%02d%04d', i / 9999 % 100, i % 9999 + 1)")) +
        QStringLiteral(R"(;
            INSERT INTO coa (perkiraan, deskripsi, tingkat, grup, grup2, grup3, sak, kode, kode2, tahun)
              SELECT '01.132', 'Persediaan Bahan', tingkat, grup, grup2, grup3, sak, kode, kode2, tahun
              FROM coa WHERE perkiraan = '01.131';
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {BARANG} - 1)
            INSERT INTO barang (kode, nama, nunit, jumlah_akhir, jumlah_etalase, jumlah_beli, total_beli, masuk, keluar,
                                manual, beda, hpp, perkiraan_barang, deskripsi_barang)
              SELECT printf('B%05d', i), printf('Barang %05d', i), 'PCS', 100, 20, 10, 9000, 10, 5,
                     CASE WHEN i < {SELISIH} THEN 100 + CASE i % 2 WHEN 0 THEN 3 ELSE -2 END ELSE 0 END,
                     CASE WHEN i < {SELISIH} THEN CASE i % 2 WHEN 0 THEN 3 ELSE -2 END ELSE 0 END,
                     900 + i % 50 * 1.25,
                     CASE i / 2 % 2 WHEN 0 THEN '01.131' ELSE '01.132' END,
                     CASE i / 2 % 2 WHEN 0 THEN 'Persediaan Barang Dagang' ELSE 'Persediaan Bahan' END FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {KARTU} - 1)
            INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, keluar, harga, sisa)
              SELECT printf('B%05d', i % {BARANG}), date('2020-01-01', '+' || (i * 2190 / {KARTU}) || ' days'),
                     'ST' || i, printf('Barang %05d', i % {BARANG}), 'Pelanggan', 'PCS', '10:00:00', 0, 1, 1000, 100
              FROM n;
            INSERT INTO penyesuaian (user_id, kode, nama, satuan, komputer, manual, selisih, hpp, "Group", jumlah, debet,
                                     kredit)
              SELECT '01', kode, nama, nunit, jumlah_akhir, manual, beda, hpp, deskripsi_barang,
                     jumlah_akhir + jumlah_etalase, CASE WHEN beda > 0 THEN hpp * beda ELSE 0 END,
                     CASE WHEN beda > 0 THEN 0 ELSE -(hpp * beda) END
              FROM barang WHERE beda <> 0 ORDER BY nama, kode;
            INSERT INTO tambahan (aplikasi, Status) VALUES ('01/01/26', 'op');
            COMMIT
        )")
            .replace(QStringLiteral("{BARANG}"), QString::number(kBarang))
            .replace(QStringLiteral("{SELISIH}"), QString::number(kSelisih))
            .replace(QStringLiteral("{KARTU}"), QString::number(kKartuLama)));
    return f.path();
}

opname::PostingSelisih akun()
{
    // The time must equal the '10:15:00' that postingPolos writes to the stock log, so that both
    // ways store the same value.
    opname::PostingSelisih p;
    p.perkiraanPendapatan = kPendapatan;
    p.namaPendapatan = QStringLiteral("Pendapatan Lain-lain");
    p.perkiraanBiaya = kBiaya;
    p.namaBiaya = QStringLiteral("Selisih Persediaan");
    p.waktu = QStringLiteral("10:15:00");
    return p;
}

// The posting's rows in bare SQL: the recap read once, the journal's lines summed per account
// in memory with every account's side known up front, one update and one log row per item.
void postingPolos(const QSqlDatabase& db)
{
    // The statements are prepared before mulai(), which keeps preparation out of the write
    // section, though it still counts in the measured time.
    bench::SimpanPolos s(db);
    const auto naikGl = bench::naikPenghitung(db, "GL");
    bench::Perintah rekap(db, "SELECT p.kode, p.nama, p.satuan, p.manual, p.selisih, p.hpp, b.perkiraan_barang, "
                              "b.deskripsi_barang FROM penyesuaian p JOIN barang b ON b.kode = p.kode "
                              "WHERE p.user_id = ? ORDER BY p.rowid");
    bench::Perintah hjurnal(db, "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, Status) "
                                "VALUES (?, ?, '-', 'Stock Opname', ?, 'py', '')");
    // A null for manual keeps the stored count through COALESCE. Surpluses pass their count,
    // shortages pass null.
    bench::Perintah barang(db, "UPDATE barang SET jumlah_akhir = jumlah_akhir + ?, masuk = masuk + ?, "
                               "keluar = keluar + ?, beda = 0, manual = COALESCE(?, manual) WHERE kode = ?");
    // The remaining stock is read from barang by the insert itself, so this statement has to run
    // after the item's update: item 0 then logs 103 + 20 = 123.
    bench::Perintah kartu(db, "INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, "
                              "keluar, harga, sisa, total) SELECT ?, ?, ?, ?, 'Stock Opname', ?, ?, ?, ?, ?, "
                              "jumlah_akhir + jumlah_etalase, ? FROM barang WHERE kode = ?");
    bench::Perintah hapus(db, "DELETE FROM penyesuaian WHERE user_id = ?");
    const QString tanggal = QStringLiteral("2026-03-05");
    s.mulai();
    // Drawn after mulai(), so the step of the counter belongs to the same transaction as the
    // journal it numbers.
    const QString gl = QStringLiteral("GL0326%1%2").arg(kUser, bench::urutan(*naikGl, kUser));

    struct Baris {
        QString kode, nama, satuan;
        double manual, selisih, hpp;
    };
    QVector<Baris> baris;
    // A hash has no stable order, so urutanAkun remembers the accounts as first met and fixes the
    // order of the journal lines. A new entry starts with both sums at zero.
    QHash<QString, std::array<double, 2>> persediaan;  // account -> surpluses, shortages
    QHash<QString, QString> namaAkun;
    QStringList urutanAkun;
    double lebih = 0, kurang = 0;
    QSqlQuery& q = rekap({kUser});
    while (q.next()) {
        const Baris b{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                      q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble()};
        const QString perkiraan = q.value(6).toString();
        if (!persediaan.contains(perkiraan)) {
            urutanAkun << perkiraan;
            namaAkun.insert(perkiraan, q.value(7).toString());
        }
        // Negative for a shortage. The sums below hold it with the sign turned, so surpluses and
        // shortages are both kept as positive amounts: 901.25 * -2 adds 1802.5 to the shortages.
        const double nilai = b.hpp * b.selisih;
        (b.selisih > 0 ? persediaan[perkiraan][0] : persediaan[perkiraan][1]) += b.selisih > 0 ? nilai : -nilai;
        (b.selisih > 0 ? lebih : kurang) += b.selisih > 0 ? nilai : -nilai;
        baris.append(b);
    }
    // Closes the read cursor before the tables it was reading are changed.
    q.finish();
    // The header amount is the total of one side of the journal. For items 0 and 1 alone,
    // inventory 2700 and expense 1802.5 are debited, income 2700 and inventory 1802.5 credited,
    // and the header shows 4502.5.
    hjurnal({gl, tanggal, lebih + kurang});
    for (const QString& a : urutanAkun)
        s.barisJurnal(gl, tanggal, a, namaAkun[a], persediaan[a][0], 0, QStringLiteral("Belum"), true);
    // The bool is true for accounts that a debit raises, such as inventory and expense, and false
    // for income. The income and expense lines also name kLaba; the inventory lines do not.
    s.barisJurnal(gl, tanggal, kPendapatan, QString(), 0, lebih, QStringLiteral("Belum"), false, kLaba);
    s.barisJurnal(gl, tanggal, kBiaya, QString(), kurang, 0, QStringLiteral("Belum"), true, kLaba);
    for (const QString& a : urutanAkun)
        s.barisJurnal(gl, tanggal, a, namaAkun[a], 0, persediaan[a][1], QStringLiteral("Belum"), true);

    // Item by item, the stock update goes first and the log row second. Movements are written as
    // positive quantities in masuk or keluar, while the log's total keeps its sign: -1802.5 for
    // item 1.
    for (const Baris& b : baris) {
        const bool tambah = b.selisih > 0;
        barang({b.selisih, tambah ? b.selisih : 0.0, tambah ? 0.0 : -b.selisih, tambah ? QVariant(b.manual) : QVariant(),
                b.kode});
        kartu({b.kode, tanggal, tambah ? QStringLiteral("StckOp") : QStringLiteral("-"), b.nama, b.satuan,
               QStringLiteral("10:15:00"), tambah ? b.selisih : 0.0, tambah ? 0.0 : -b.selisih, b.hpp,
               b.hpp * b.selisih, b.kode});
    }
    hapus({kUser});
    s.selesai();
}

// The close in bare SQL: one update of every item and the date, under the lock.
void tutupPolos(const QSqlDatabase& db)
{
    // Without a WHERE the update touches every item. Empty quantities count as zero, so an item
    // posted from 100 to 103 with 20 more in jumlah_etalase opens the new period at 123.
    bench::SimpanPolos s(db);
    bench::Perintah barang(db, "UPDATE barang SET jumlah_awal = COALESCE(jumlah_akhir, 0) + COALESCE(jumlah_etalase, 0), "
                               "jumlah_beli = 0, total_beli = 0, masuk = 0, keluar = 0");
    bench::Perintah tanggal(db, "UPDATE tambahan SET aplikasi = ? WHERE Status = 'op'");
    s.mulai();
    barang();
    tanggal({QStringLiteral("05/03/26")});
    s.selesai();
}

bench::Waktu median(const std::array<bench::Waktu, kPutaran>& w) { return bench::median({w.begin(), w.end()}); }

// The first index follows the order of the labels in main, the second puts the service before the
// bare SQL.
std::array<bench::Waktu, kPutaran> detik[2][2];  // [posting, close][service, bare SQL]

void BM_PostingDanTutup(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < kPutaran; ++i) {
            // Each way needs its own copy: posting empties the user's recap and clears beda, so a
            // second posting on the same file would have nothing to do. Within a copy the close
            // follows the posting and therefore works on the adjusted stock.
            bench::Salinan a(fixture());
            bench::Salinan b(fixture());
            // The save object is created and completed inside the lambda, so opening and
            // committing are part of the measured time. An incomplete posting throws before
            // selesai().
            detik[0][0][i] = bench::ukur([&] {
                Simpanan s(a.db(), kUser);
                const auto h = opname::postingSelisih(s, akun());
                if (!h || h->baris != kSelisih)
                    throw Galat(QStringLiteral("posting tidak lengkap"));
                s.selesai();
            });
            detik[0][1][i] = bench::ukur([&] { postingPolos(b.db()); });
            detik[1][0][i] = bench::ukur([&] {
                Simpanan s(a.db(), kUser);
                barang::tutupStok(s);
                s.selesai();
            });
            detik[1][1][i] = bench::ukur([&] { tutupPolos(b.db()); });
        }
        // The reported time is that of the posting service; the close shows up through its
        // counter. Both ratios divide one median by another and are not medians of per-round
        // ratios.
        state.SetIterationTime(median(detik[0][0]).dinding);
        state.counters["rasio_posting"] = median(detik[0][0]).dinding / median(detik[0][1]).dinding;
        state.counters["rasio_tutup"] = median(detik[1][0]).dinding / median(detik[1][1]).dinding;
    }
}

BENCHMARK(BM_PostingDanTutup)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, kBarisLama, "baris jurnal lama", [] { fixture(); }, [] {
        // These strings serve as printf formats, so each must hold exactly one %d, which the
        // matching entry of jumlah fills.
        const char* apa[2] = {"Posting %d selisih", "Tutup stock %d barang"};
        const char* angka[2] = {"Posting selisih opname", "Tutup stock"};
        const char* pembanding[2] = {"baris yang sama dengan SQL polos siap pakai", "UPDATE polos di bawah kunci"};
        const int jumlah[2] = {kSelisih, kBarang};
        for (int k = 0; k < 2; ++k) {
            std::printf(apa[k], jumlah[k]);
            std::printf(": layanan %.0f ms, SQL polos %.0f ms, %s (median %d putaran)\n",
                        median(detik[k][0]).dinding * 1000, median(detik[k][1]).dinding * 1000,
                        bench::rasioTarget(angka[k], pembanding[k], median(detik[k][0]), median(detik[k][1]), 1.5)
                            .constData(),
                        kPutaran);
        }
    });
}
