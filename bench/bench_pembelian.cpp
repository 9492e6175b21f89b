// Purchase saving speed: 20,000 purchases of 5 lines (items on two inventory accounts, freight and
// VAT, every second one on credit), each saved on its own through the purchase save, into a
// company file that already holds 1,000,000 journal lines and 200,000 stock-log rows, against the
// same rows written by bare prepared SQL that knows every account and unit up front. Prints
// purchases per second and the ratio service / bare SQL.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include <QSqlQuery>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/galat.h"
#include "core/jam.h"
#include "purchases/pembelian.h"

using namespace selvantar;
using pembelian::BarisPembelian;

namespace {

const int kPembelian = bench::ukuran(20000);
const int kBarisLama = bench::ukuran(1000000);
const int kKartuLama = bench::ukuran(200000);
const int kBarang = bench::ukuran(1000);
const int kPemasok = bench::ukuran(100);
constexpr int kBarisPerPembelian = 5;
// Small units in one big unit. The fixture, the prices in pembelianKe() and the bare SQL share
// this value and would disagree on stock and cost if one used another.
constexpr double kKonversi = 12;

// The template's accounts, and a second inventory account the fixture adds.
const QString kPersediaan[2] = {QStringLiteral("01.131"), QStringLiteral("01.132")};
const QString kKas = QStringLiteral("01.111");
const QString kHutang = QStringLiteral("02.111");
const QString kOngkir = QStringLiteral("05.113");
const QString kPpn = QStringLiteral("01.141");
const QString kLaba = QStringLiteral("03.122");

// Items alternate between the two inventory accounts; each has a small and a big unit.
QString kodeBarang(int k) { return QStringLiteral("B%1").arg(k, 4, 10, QLatin1Char('0')); }
// Must give the same split as the CASE i % 2 in the fixture, because the bare SQL finds an item's
// account through this function and never reads it from the file. Item B0007 gives 1, that is
// 01.132.
int akunBarang(int k) { return k % 2; }

const QString& fixture()
{
    // The second inventory account is a copy of the 01.131 row under a new number and name, so it
    // inherits that row's grouping. Each item starts with 100 pieces at a cost of 900 to 949. The
    // placeholders are replaced by name because the % signs of the printf formats would collide
    // with QString::arg().
    static const bench::BerkasJurnal f(
        bench::skripJurnalBerpasangan(kBarisLama, QStringLiteral("printf('GL0120%02d%04d', i / 9999 % 100, i % 9999 + 1)")) +
        QStringLiteral(R"(;
            INSERT INTO coa (perkiraan, deskripsi, tingkat, grup, grup2, grup3, sak, kode, kode2, tahun)
              SELECT '01.132', 'Persediaan Bahan', tingkat, grup, grup2, grup3, sak, kode, kode2, tahun
              FROM coa WHERE perkiraan = '01.131';
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {PEMASOK} - 1)
            INSERT INTO pemasok (kode, nama, perkiraan, deskripsi)
              SELECT printf('S%03d', i), 'Pemasok ' || i, '02.111', 'Hutang Dagang' FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {BARANG} - 1)
            INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, hpp, perkiraan_barang,
                                deskripsi_barang)
              SELECT printf('B%04d', i), 'Barang ' || i, 'PCS', 'DUS', {KONVERSI}, 100, 900 + i % 50,
                     CASE i % 2 WHEN 0 THEN '01.131' ELSE '01.132' END,
                     CASE i % 2 WHEN 0 THEN 'Persediaan Barang Dagang' ELSE 'Persediaan Bahan' END FROM n;
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {KARTU} - 1)
            INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, keluar, harga, sisa)
              SELECT printf('B%04d', i % {BARANG}), date('2020-01-01', '+' || (i * 2190 / {KARTU}) || ' days'),
                     'ST' || i, 'Barang ' || (i % {BARANG}), 'Pelanggan', 'PCS', '10:00:00', 0, 1, 1000, 100
              FROM n;
            COMMIT
        )")
            .replace(QStringLiteral("{PEMASOK}"), QString::number(kPemasok))
            .replace(QStringLiteral("{BARANG}"), QString::number(kBarang))
            .replace(QStringLiteral("{KARTU}"), QString::number(kKartuLama))
            .replace(QStringLiteral("{KONVERSI}"), QString::number(kKonversi)));
    return f.path();
}

// The time of day every save runs at: the program's clock is fixed so the stock log's time is the
// same as the bare SQL's.
const QString kWaktu = QStringLiteral("10:15:00");

// Purchase i as the purchase window would hand it over. The first line is in the big unit.
pembelian::Pembelian pembelianKe(int i)
{
    // Depends on i alone. Both ways call it separately for the same i and so save equal purchases.
    pembelian::Pembelian p;
    // The same text for each purchase; SqlPolos::simpan ignores it and builds its number from the
    // counter in hitung.
    p.nomor = QStringLiteral("PT0326010001");
    // At most 27 days after 1 March, so the date stays in the month that the 0326 in the document
    // numbers stands for.
    p.tanggal = QDate(2026, 3, 1).addDays(i % 28);
    p.keterangan = QStringLiteral("Pembelian %1").arg(i);
    p.kodePemasok = QStringLiteral("S%1").arg(i % kPemasok, 3, 10, QLatin1Char('0'));
    p.namaPemasok = QStringLiteral("Pemasok %1").arg(i % kPemasok);
    p.referensi = QStringLiteral("INV%1").arg(i);
    p.jatuhTempo = p.tanggal.addDays(30);
    for (int j = 0; j < kBarisPerPembelian; ++j) {
        // With 1,000 items the five steps of 37 never meet, so no item repeats within a purchase.
        // As 37 is odd, neighbouring lines alternate between even and odd items and both inventory
        // accounts are used: purchase 1 takes items 5, 42, 79, 116 and 153.
        const int k = (i * kBarisPerPembelian + j * 37) % kBarang;
        BarisPembelian b;
        b.kode = kodeBarang(k);
        b.nama = QStringLiteral("Barang %1").arg(k);
        b.jumlah = 1 + (i + j) % 9;
        b.satuan = j == 0 ? QStringLiteral("DUS") : QStringLiteral("PCS");
        // A price per unit bought, so a big unit costs twelve times the piece. For item 5 a piece
        // is 1000 + 5 * 10.25 = 1051.25 and a DUS 12615; purchase 1 takes 2 of them for 25230.
        b.harga = (j == 0 ? kKonversi : 1) * (1000 + (k % 50) * 10.25);
        b.total = b.jumlah * b.harga;
        p.baris << b;
        p.total += b.total;
    }
    p.biayaKirim = 5000;
    p.ppn = p.total / 10;
    p.totals = p.total + p.biayaKirim + p.ppn;
    const bool kredit = i % 2 == 1;
    // Odd purchases are wholly on credit, even ones wholly paid. For a paid one sisa is a number
    // minus itself, exactly zero, which is why the save can test it with != 0.
    p.bayar = kredit ? 0 : p.totals;
    p.sisa = p.totals - p.bayar;
    return p;
}

// The same rows as hand-written SQL: statements prepared once, accounts, units and sides known
// up front, the stock and average cost moved by one update per line.
class SqlPolos : public bench::SimpanPolos {
public:
    // PN moves only for a credit purchase: a cash one binds false and 0 and leaves it unchanged.
    // In the stock update SQLite evaluates each right-hand side on the old row, so the new cost
    // uses the stock from before the line. With 100 on hand at 905, 24 pieces for 25230 give
    // (90500 + 25230) / 124, about 933.31.
    explicit SqlPolos(const QSqlDatabase& db)
        : bench::SimpanPolos(db),
          bacaHitung_(db, "SELECT PT, GL, PN FROM hitung WHERE user_id = ?"),
          naikHitung_(db, "UPDATE hitung SET PT = CASE WHEN PT + 1 >= 10000 THEN 1 ELSE PT + 1 END, "
                          "GL = CASE WHEN GL + 1 >= 10000 THEN 1 ELSE GL + 1 END, "
                          "PN = CASE WHEN ? AND PN + 1 >= 10000 THEN 1 ELSE PN + ? END WHERE user_id = ?"),
          pemasok_(db, "UPDATE pemasok SET Status = 'p' WHERE kode = ?"),
          hjurnal_(db, "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, Status) "
                       "VALUES (?, ?, ?, ?, ?, 'pb', '')"),
          hutang_(db, "INSERT INTO hutang (nomor, tanggal, jatuh_tempo, kode_pemasok, nama_pemasok, keterangan, "
                      "no_ref, kredit, debet, sisa, status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 'b')"),
          dtrhutang_(db, "INSERT INTO dtrhutang (nomor, kode_pemasok, nama_pemasok, no_ref, keterangan, kredit, "
                         "tanggal) VALUES (?, ?, ?, ?, ?, ?, ?)"),
          hpembelian_(db, "INSERT INTO hpembelian (nomor, tanggal, keterangan, kode_pemasok, pemasok, total, "
                          "biaya_kirim, ppn, totals, uang_muka, hutang, cara_bayar, tipe, no_ref, konsinyasi, "
                          "Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Kas', 'bl', ?, 'n', 'g')"),
          dpembelian_(db, "INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, "
                          "harga, total, jml_kembali, sisa) VALUES ((SELECT COALESCE(MAX(id), 0) + 1 FROM "
                          "dpembelian), ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
          // The cost is averaged over the stock on hand after the line (the quantity given thrice).
          barang_(db, "UPDATE barang SET hpp = CASE WHEN jumlah_akhir + jumlah_etalase + ? > 0 THEN "
                      "(hpp * (jumlah_akhir + jumlah_etalase) + ?) / (jumlah_akhir + jumlah_etalase + ?) "
                      "ELSE hpp END, jumlah_akhir = jumlah_akhir + ?, masuk = masuk + ?, "
                      "jumlah_beli = jumlah_beli + ?, total_beli = total_beli + ?, harga_beli = ?, "
                      "tgl_beli = ? WHERE kode = ?"),
          kartu_(db, "INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, "
                     "keluar, harga, sisa, total) SELECT ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, "
                     "jumlah_akhir + jumlah_etalase, 0 FROM barang WHERE kode = ?")
    {
    }

    // Writes one purchase as one transaction: counters, supplier, journal, payable when on credit,
    // then the purchase and its lines with their stock movements. Needs a row for the user in
    // hitung, since the counters are updated there and never inserted.
    void simpan(const pembelian::Pembelian& p, const QString& user)
    {
        mulai();
        const bool kredit = p.sisa != 0;
        QSqlQuery& hitung = bacaHitung_({user});
        hitung.next();
        const int pt = hitung.value(0).toInt();
        const int gl = hitung.value(1).toInt();
        const int pn = hitung.value(2).toInt();
        // Ends the read before the same row is updated. The values already copied are the old
        // ones, so the new number is the old value plus one: 41 for user 01 gives PT0326010042.
        hitung.finish();
        naikHitung_({kredit, kredit ? 1 : 0, user});
        const QString nomor = QStringLiteral("PT0326%1%2").arg(user).arg(pt % 10000 + 1, 4, 10, QLatin1Char('0'));
        const QString nomorGl = QStringLiteral("GL0326%1%2").arg(user).arg(gl % 10000 + 1, 4, 10, QLatin1Char('0'));
        const QString tanggal = p.tanggal.toString(Qt::ISODate);
        pemasok_({p.kodePemasok});

        hjurnal_({nomorGl, tanggal, nomor, p.keterangan, p.totals});
        // Inventory is debited once per account, not once per line. The account comes from the
        // digits of the code: "B0042" gives 42, an even number, so its total goes to 01.131.
        double persediaan[2] = {0, 0};
        for (const BarisPembelian& b : p.baris)
            persediaan[akunBarang(b.kode.mid(1).toInt())] += b.total;
        for (int a = 0; a < 2; ++a)
            debetBaris(nomorGl, tanggal, kPersediaan[a], persediaan[a]);
        // Freight goes through barisJurnal directly because its account also has to name kLaba,
        // which debetBaris does not pass.
        barisJurnal(nomorGl, tanggal, kOngkir, QString(), p.biayaKirim, 0.0, QStringLiteral("Belum"), true, kLaba);
        debetBaris(nomorGl, tanggal, kPpn, p.ppn);
        // One credit line closes the journal. It equals the debits before it, since goods, freight
        // and VAT add up to totals, and that amount is either wholly owed or wholly paid.
        if (kredit) {
            const QString nomorPn =
                QStringLiteral("PN0326%1%2").arg(user).arg(pn % 10000 + 1, 4, 10, QLatin1Char('0'));
            const QString jatuhTempo = p.jatuhTempo.toString(Qt::ISODate);
            hutang_({nomorPn, tanggal, jatuhTempo, p.kodePemasok, p.namaPemasok, p.keterangan, nomor,
                     p.sisa, p.sisa});
            dtrhutang_({nomorPn, p.kodePemasok, p.namaPemasok, p.referensi, nomor, p.sisa, tanggal});
            kreditBaris(nomorGl, tanggal, kHutang, p.sisa, +1);
        } else {
            kreditBaris(nomorGl, tanggal, kKas, p.bayar, -1);
        }

        hpembelian_({nomor, tanggal, p.keterangan, p.kodePemasok, p.namaPemasok, p.total, p.biayaKirim,
                     p.ppn, p.totals, p.bayar, p.sisa, p.referensi});
        // The order inside the loop matters: the log insert reads the remaining stock from barang
        // and must see it after the update of this same line.
        for (const BarisPembelian& b : p.baris) {
            dpembelian_({nomor, b.kode, b.nama, b.jumlah, b.satuan, b.satuan, b.satuan, b.harga, b.total,
                         b.jumlah});
            const double k = b.satuan == QLatin1String("DUS") ? kKonversi : 1;
            // Stock, cost and log work in small units, while dpembelian keeps the quantity and
            // price as bought. Two DUS at 12615 are stored as 2 there, and move the stock by 24 at
            // 1051.25.
            const double q = b.jumlah * k;
            // The values follow the placeholders by position: quantity, amount and quantity for
            // the cost, then the quantity for jumlah_akhir, masuk and jumlah_beli, and the amount
            // for total_beli.
            barang_({q, b.total, q, q, q, q, b.total, b.harga / k, tanggal, b.kode});
            kartu_({b.kode, tanggal, nomor, b.nama, p.namaPemasok, b.satuan, kWaktu, q, b.harga / k, b.kode});
        }
        selesai();
    }

private:
    void debetBaris(const QString& nomor, const QString& tanggal, const QString& akun, double nilai)
    {
        barisJurnal(nomor, tanggal, akun, QString(), nilai, 0.0, QStringLiteral("Belum"), true);
    }
    // sisiSaldo says which way a credit moves the account's balance: +1 for the payable, which
    // grows, and -1 for cash, which falls. It reaches barisJurnal as the flag that is true for
    // accounts raised by a debit.
    void kreditBaris(const QString& nomor, const QString& tanggal, const QString& akun, double nilai, int sisiSaldo)
    {
        barisJurnal(nomor, tanggal, akun, QString(), 0.0, nilai, QStringLiteral("Belum"), sisiSaldo < 0);
    }
    bench::Perintah bacaHitung_, naikHitung_, pemasok_, hjurnal_, hutang_, dtrhutang_,
        hpembelian_, dpembelian_, barang_, kartu_;
};

// Kept outside the benchmark so that main can print the times after the run.
bench::DuaWaktu hasil;

// One save per purchase, as the purchase window saves. Both ways run on their own copy of the
// fixture in alternating blocks, so that a slow spell of the disk falls on both alike.
void BM_SatuSimpanPerPembelian(benchmark::State& state)
{
    constexpr int kBlok = 500;
    for (auto _ : state) {
        bench::Salinan a(fixture());
        bench::Salinan b(fixture());
        const bench::DuaWaktu w = bench::bergantian(
            kPembelian, kBlok,
            [&](int awal, int akhir) {
                for (int i = awal; i < akhir; ++i)
                    pembelian::simpan(a.db(), bench::penggunaKe(i), pembelianKe(i));
            },
            [&](int awal, int akhir) {
                // The statements are prepared again for each block, so that cost is spread over up
                // to 500 purchases. The service side saves through separate calls, with the same
                // users and purchases.
                SqlPolos p(b.db());
                for (int i = awal; i < akhir; ++i)
                    p.simpan(pembelianKe(i), bench::penggunaKe(i));
            });
        // The time given to the library is the service's; the bare SQL enters through the
        // counters, which divide the number of purchases by seconds.
        state.SetIterationTime(w.layanan.dinding);
        state.counters["layanan_pembelian/s"] = kPembelian / w.layanan.dinding;
        state.counters["sql_pembelian/s"] = kPembelian / w.polos.dinding;
        state.counters["rasio"] = w.layanan.dinding / w.polos.dinding;
        hasil = w;
    }
}

BENCHMARK(BM_SatuSimpanPerPembelian)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the first save. The time is the kWaktu that the bare SQL writes to its
    // log rows.
    jam::setel(QDateTime(QDate(2026, 3, 1), QTime::fromString(kWaktu)));
    return bench::jalankanBenchmark(argc, argv, kBarisLama, "baris jurnal lama", [] { fixture(); }, [] {
        std::printf("Satu simpan per pembelian: layanan %.0f pembelian/detik, SQL polos %.0f pembelian/detik, "
                    "%s\n",
                    kPembelian / hasil.layanan.dinding, kPembelian / hasil.polos.dinding,
                    bench::rasioTarget("Simpan pembelian", "baris yang sama dengan SQL polos siap pakai", hasil.layanan,
                                       hasil.polos, 1.3)
                        .constData());
    });
}
