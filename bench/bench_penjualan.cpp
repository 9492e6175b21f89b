// Sales invoice saving speed: 20,000 invoices of 5 lines (items on two revenue accounts, freight
// and VAT; paid in cash, through the bank or left on credit in turn), each saved on its own through
// the invoice save, into a company file that already holds 1,000,000 journal lines, 5,000 items and
// 200,000 stock-log rows, against the same rows written by bare prepared SQL that knows every
// account, unit and cost up front. Prints invoices per second and the ratio service / bare SQL.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <QSqlQuery>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/galat.h"
#include "sales/faktur.h"

using namespace selvantar;
using penjualan::BarisFaktur;

namespace {

const int kFaktur = bench::ukuran(20000);
const int kBarisLama = bench::ukuran(1000000);
const int kKartuLama = bench::ukuran(200000);
// At 5,000 items and 20,000 invoices each item appears on exactly 20 lines. Even at 9 big units a
// line that is at most 20 * 9 * 12 = 2,160 small units, far below the fixture's opening stock of
// 100,000.
const int kBarang = bench::ukuran(5000);
const int kPelanggan = bench::ukuran(100);
constexpr int kBarisPerFaktur = 5;
// Small units in one big unit. The fixture's item rows, the price of the first invoice line and
// kecil() all use it, so the three stay in step.
constexpr double kKonversi = 12;
// An invoice takes two journal numbers (the sale and its cost of goods), so the invoices are
// spread over users within their months' 9,999 numbers.
QString penggunaKe(int i) { return bench::penggunaKe(i, 2); }
// A fixed time handed to the service. SqlPolos writes the same time as the literal 10:15:00 in its
// stock-log rows, so the two have to change together.
const QDateTime kJam(QDate(2026, 3, 28), QTime(10, 15));

// The template's accounts, and a second revenue account the fixture adds.
const QString kPendapatan[2] = {QStringLiteral("04.111"), QStringLiteral("04.115")};
const QString kKas = QStringLiteral("01.111");
const QString kBank = QStringLiteral("01.112");
const QString kPiutang = QStringLiteral("01.121");
const QString kOngkir = QStringLiteral("04.114");
const QString kPpn = QStringLiteral("02.121");
const QString kHpp = QStringLiteral("05.111");
const QString kPersediaan = QStringLiteral("01.131");
// Goes along as an extra argument with the journal lines for freight, revenue and cost of goods,
// but not with those for cash, bank, receivables, VAT or stock.
const QString kLaba = QStringLiteral("03.122");

// Items alternate between the two revenue accounts; each has a small and a big unit.
QString kodeBarang(int k) { return QStringLiteral("B%1").arg(k, 4, 10, QLatin1Char('0')); }
// Index into kPendapatan. It must agree with the CASE i % 2 in the fixture, because SqlPolos uses
// it instead of reading the item's account.
int akunBarang(int k) { return k % 2; }
// The same formula as the fixture's hpp column, so SqlPolos knows the cost without a query: item
// 37 costs 937 per small unit.
double hppBarang(int k) { return 900 + k % 50; }

const QString& fixture()
{
    // The SQL opens with a semicolon to end the journal script it is appended to. Named places
    // such as {BARANG} are filled by replace(), which leaves the printf formats alone. Account
    // 04.115 is a copy of the row of 04.111 under a new code and description. The stock log is
    // spread over 2,190 days from 1 January 2020, about 91 rows a day at full size, so it ends
    // before the first invoice date.
    static const bench::BerkasJurnal f(
        bench::skripJurnalBerpasangan(kBarisLama, QStringLiteral("printf('GL0120%02d%04d', i / 9999 % 100, i % 9999 + 1)")) +
        QStringLiteral(R"(;
            INSERT INTO coa (perkiraan, deskripsi, tingkat, grup, grup2, grup3, sak, kode, kode2, tahun)
              SELECT '04.115', 'Penjualan Jasa', tingkat, grup, grup2, grup3, sak, kode, kode2, tahun
              FROM coa WHERE perkiraan = '04.111';
            INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek)
              VALUES ('BCA', 'Bank BCA', '01.112', 'Bank BCA', '123');
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {PELANGGAN} - 1)
            INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi)
              SELECT printf('C%03d', i), 'Pelanggan ' || i, '01.121', 'Piutang Dagang' FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {BARANG} - 1)
            INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, hpp, perkiraan_pendapatan,
                                deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp, perkiraan_barang, deskripsi_barang)
              SELECT printf('B%04d', i), 'Barang ' || i, 'PCS', 'DUS', {KONVERSI}, 100000, 900 + i % 50,
                     CASE i % 2 WHEN 0 THEN '04.111' ELSE '04.115' END,
                     CASE i % 2 WHEN 0 THEN 'Penjualan Barang Dagang' ELSE 'Penjualan Jasa' END,
                     '05.111', 'Harga Pokok Penjualan', '01.131', 'Persediaan Barang Dagang' FROM n;
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {KARTU} - 1)
            INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, keluar, harga, sisa)
              SELECT printf('B%04d', i % {BARANG}), date('2020-01-01', '+' || (i * 2190 / {KARTU}) || ' days'),
                     'PT' || i, 'Barang ' || (i % {BARANG}), 'Pemasok', 'PCS', '10:00:00', 1, 0, 1000, 100
              FROM n;
            COMMIT
        )")
            .replace(QStringLiteral("{PELANGGAN}"), QString::number(kPelanggan))
            .replace(QStringLiteral("{BARANG}"), QString::number(kBarang))
            .replace(QStringLiteral("{KARTU}"), QString::number(kKartuLama))
            .replace(QStringLiteral("{KONVERSI}"), QString::number(kKonversi)));
    return f.path();
}

// How invoice i is paid: in cash, through the bank, or left on credit, in turn.
enum class Bayar { Kas, Bank, Kredit };
// The cast relies on the order of the enumerators: 0 is cash, 1 bank, 2 credit. Invoice 4 gives 4
// % 3 = 1 and goes through the bank.
Bayar bayarKe(int i) { return static_cast<Bayar>(i % 3); }

// Invoice i as the sales window would hand it over. The first line is in the big unit.
penjualan::Faktur fakturKe(int i)
{
    penjualan::Faktur f;
    // Identical on every invoice. SqlPolos does not use it and takes its number from the counters.
    f.nomor = QStringLiteral("ST0326010001");
    f.tanggal = QDate(2026, 3, 1).addDays(i % 28);
    f.jatuhTempo = f.tanggal.addDays(30);
    f.keterangan = QStringLiteral("Penjualan %1").arg(i);
    f.kodePelanggan = QStringLiteral("C%1").arg(i % kPelanggan, 3, 10, QLatin1Char('0'));
    f.namaPelanggan = QStringLiteral("Pelanggan %1").arg(i % kPelanggan);
    f.sales = QStringLiteral("Sales");
    for (int j = 0; j < kBarisPerFaktur; ++j) {
        // Invoice 1 gets items 5, 42, 79, 116 and 153. With 5,000 items the steps of 37 never meet
        // within one invoice, so its five lines are five different items.
        const int k = (i * kBarisPerFaktur + j * 37) % kBarang;
        BarisFaktur b;
        b.kode = kodeBarang(k);
        b.nama = QStringLiteral("Barang %1").arg(k);
        // Quantities run from 1 to 9; the first line of invoice 1 has 1 + 1 % 9 = 2.
        b.jumlah = 1 + (i + j) % 9;
        b.satuan = j == 0 ? QStringLiteral("DUS") : QStringLiteral("PCS");
        // The price is per unit sold, so the big-unit line costs twelve times the small-unit
        // price. For item 5 that is 12 * (1500 + 5 * 10.25) = 18,615, and two of them come to
        // 37,230.
        b.harga = b.hargaAsli = (j == 0 ? kKonversi : 1) * (1500 + (k % 50) * 10.25);
        b.total = b.jumlah * b.harga;
        f.baris << b;
        f.total += b.total;
    }
    f.biayaKirim = 5000;
    // The tax is a tenth of the goods alone; freight is added after it. Goods of 100,000 give
    // 10,000 tax and a grand total of 115,000.
    f.ppn = f.total / 10;
    f.totals = f.total + f.biayaKirim + f.ppn;
    // Bank and cash are both paid in full, so the bank case sets its own fields and then shares
    // the cash assignment. A credit invoice has its whole total left open instead, so the amount
    // is either paid or open and never split.
    switch (bayarKe(i)) {
    case Bayar::Bank:
        f.caraBayar = penjualan::CaraBayar::Bank;
        f.bank = bank::Databank{QStringLiteral("BCA"), QStringLiteral("Bank BCA"), QStringLiteral("123"), kBank,
                                QStringLiteral("Bank BCA")};
        [[fallthrough]];
    case Bayar::Kas:
        f.bayar = f.totals;
        break;
    case Bayar::Kredit:
        f.sisa = f.totals;
        break;
    }
    return f;
}

// The same rows as hand-written SQL: statements prepared once, accounts, units, costs and sides
// known up front, the stock moved by one update per line.
class SqlPolos : public bench::SimpanPolos {
public:
    // Each statement is prepared once per object and called with its values in the order of the
    // question marks. The RN counter takes a flag and a step, so a cash or bank invoice leaves it
    // as it was. The IDs of invoice headers and lines come from MAX(ID) + 1 inside the insert, so
    // no separate query is needed for them.
    explicit SqlPolos(const QSqlDatabase& db)
        : bench::SimpanPolos(db),
          bacaHitung_(db, "SELECT ST, GL, RN FROM hitung WHERE user_id = ?"),
          naikHitung_(db, "UPDATE hitung SET ST = CASE WHEN ST + 1 >= 10000 THEN 1 ELSE ST + 1 END, "
                          "GL = CASE WHEN GL + 2 >= 10000 THEN 1 ELSE GL + 2 END, "
                          "RN = CASE WHEN ? AND RN + 1 >= 10000 THEN 1 ELSE RN + ? END WHERE user_id = ?"),
          pelanggan_(db, "UPDATE pelanggan SET Status = 'p' WHERE kode = ?"),
          hjurnal_(db, "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, Status) "
                       "VALUES (?, ?, ?, ?, ?, ?, '')"),
          piutang_(db, "INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, keterangan, "
                       "no_ref, debet, kredit, sisa, sales, status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, 'b')"),
          dtrpiutang_(db, "INSERT INTO dtrpiutang (nomor, kode_pelanggan, nama_pelanggan, no_ref, keterangan, debet, "
                          "tanggal) VALUES (?, ?, ?, ?, ?, ?, ?)"),
          hpenjualan_(db, "INSERT INTO hpenjualan (ID, nomor, tanggal, keterangan, kode_pelanggan, pelanggan, sales, "
                          "total, biaya_kirim, ppn, totals, uang_muka, uang_muka2, piutang, cara_bayar, tipe, no_ref, "
                          "hpp) VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM hpenjualan), ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                          "?, ?, 0, ?, ?, 'jl', '-', ?)"),
          dpenjualan_(db, "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, "
                          "total, Disc, hargaasli, jml_kembali, sisa) VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM "
                          "dpenjualan), ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, 0, ?)"),
          barang_(db, "UPDATE barang SET jumlah_akhir = jumlah_akhir - ?, keluar = keluar + ? WHERE kode = ?"),
          kartu_(db, "INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, "
                     "keluar, harga, sisa, total) SELECT ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, "
                     "jumlah_akhir + jumlah_etalase, 0 FROM barang WHERE kode = ?")
    {
    }

    // The payment kind is passed beside the invoice and must be the one the invoice was built
    // with; the caller takes both from the same i. It picks the debit account and the payment
    // text, while the amounts come from the invoice.
    void simpan(const penjualan::Faktur& f, Bayar bayar, const QString& user)
    {
        mulai();
        const bool kredit = bayar == Bayar::Kredit;
        // One read fetches the three counters. The values are copied out before finish() ends the
        // result, and only then is the row updated.
        QSqlQuery& hitung = bacaHitung_({user});
        hitung.next();
        const int st = hitung.value(0).toInt();
        const int gl = hitung.value(1).toInt();
        const int rn = hitung.value(2).toInt();
        hitung.finish();
        // The credit flag is bound twice: as the condition for restarting RN and as its step of 1
        // or 0.
        naikHitung_({kredit, kredit ? 1 : 0, user});
        // The counters hold the last number used, so the new ones are the values read before the
        // update plus 1. The journals take two in a row, the sale gl + 1 and the cost of goods gl
        // + 2.
        const QString nomor = nomorDari("ST", st + 1, user);
        const QString nomorGl = nomorDari("GL", gl + 1, user);
        const QString nomorHpp = nomorDari("GL", gl + 2, user);
        const QString tanggal = f.tanggal.toString(Qt::ISODate);
        const QString belum = QStringLiteral("Belum");
        pelanggan_({f.kodePelanggan});

        hjurnal_({nomorGl, tanggal, nomor, f.keterangan, f.totals, QStringLiteral("pj")});
        // A credit invoice gets a receivable with its own number, a row in dtrpiutang and a debit
        // to the receivables account. Otherwise the debit goes to bank or cash. Either way the
        // debit equals the invoice's grand total.
        if (kredit) {
            const QString nomorRn = nomorDari("RN", rn + 1, user);
            piutang_({nomorRn, tanggal, f.jatuhTempo.toString(Qt::ISODate), f.kodePelanggan, f.namaPelanggan,
                      f.keterangan, nomor, f.sisa, f.sisa, f.sales});
            dtrpiutang_({nomorRn, f.kodePelanggan, f.namaPelanggan, f.referensi, nomor, f.sisa, tanggal});
            barisJurnal(nomorGl, tanggal, kPiutang, QString(), f.sisa, 0.0, belum, true);
        } else {
            barisJurnal(nomorGl, tanggal, bayar == Bayar::Bank ? kBank : kKas, QString(), f.bayar, 0.0, belum, true);
        }
        // The credit side starts here: freight, tax and the two revenue sums add up to the grand
        // total debited above.
        barisJurnal(nomorGl, tanggal, kOngkir, QString(), 0.0, f.biayaKirim, belum, false, kLaba);
        barisJurnal(nomorGl, tanggal, kPpn, QString(), 0.0, f.ppn, belum, false);
        // The lines are summed per revenue account first, so the journal gets two revenue lines
        // however many items the invoice has.
        double pendapatan[2] = {0, 0};
        double hpp = 0;
        for (const BarisFaktur& b : f.baris) {
            // The item number is read back from the code, B0042 giving 42, and leads to account
            // and cost without touching the item table.
            const int k = b.kode.mid(1).toInt();
            pendapatan[akunBarang(k)] += b.total;
            // Cost is kept per small unit, so the quantity is converted first: 2 big units of item
            // 5 are 24 * 905 = 21,720.
            hpp += kecil(b) * hppBarang(k);
        }
        // Neighbouring lines of an invoice alternate between odd and even items, so at 5,000 items
        // both accounts have an amount and neither line is zero.
        for (int a = 0; a < 2; ++a)
            barisJurnal(nomorGl, tanggal, kPendapatan[a], QString(), 0.0, pendapatan[a], belum, false, kLaba);

        // Stores the cost of goods as well, which is why hpp has to be summed before this insert.
        hpenjualan_({nomor, tanggal, f.keterangan, f.kodePelanggan, f.namaPelanggan, f.sales, f.total, f.biayaKirim,
                     f.ppn, f.totals, f.bayar, f.sisa,
                     kredit ? QStringLiteral("Hutang") : bayar == Bayar::Bank ? QStringLiteral("Bank")
                                                                               : QStringLiteral("Kas"),
                     hpp});
        for (const BarisFaktur& b : f.baris) {
            // The line keeps the quantity in the unit sold, and writes it a second time as the
            // remaining quantity. The unit name fills all three unit columns.
            dpenjualan_({nomor, b.kode, b.nama, b.jumlah, b.satuan, b.satuan, b.satuan, b.harga, b.total, b.hargaAsli,
                         b.jumlah});
            const double q = kecil(b);
            // Must run before the stock-log insert, which reads the item's stock from this table
            // and so records the balance left after the line.
            barang_({q, q, b.kode});
            // The price is brought down to the small unit by dividing the line amount by the small
            // quantity: 37,230 / 24 = 1,551.25.
            kartu_({b.kode, tanggal, nomor, b.nama, f.namaPelanggan, b.satuan, QStringLiteral("10:15:00"), q,
                    b.harga * b.jumlah / q, b.kode});
        }
        // The second journal moves the cost from stock to cost of goods sold, with the same amount
        // on both sides and the same invoice number as reference.
        hjurnal_({nomorHpp, tanggal, nomor, f.keterangan, hpp, QStringLiteral("hpp")});
        barisJurnal(nomorHpp, tanggal, kHpp, QString(), hpp, 0.0, belum, true, kLaba);
        barisJurnal(nomorHpp, tanggal, kPersediaan, QString(), 0.0, hpp, belum, true);
        selesai();
    }

private:
    // Quantity in small units: 2 DUS become 24, while PCS pass through unchanged. The stock
    // movement, the log and the cost all go through it.
    static double kecil(const BarisFaktur& b) { return b.satuan == QLatin1String("DUS") ? b.jumlah * kKonversi : b.jumlah; }
    // Callers pass a counter plus 1 or 2, which can run past 9999. The remainder keeps the
    // sequence between 1 and 9999: 9999 stays as it is and 10000 becomes 1.
    static QString nomorDari(const char* prefix, int urut, const QString& user)
    {
        return QStringLiteral("%10326%2%3").arg(QLatin1String(prefix), user).arg((urut - 1) % 9999 + 1, 4, 10,
                                                                                   QLatin1Char('0'));
    }
    bench::Perintah bacaHitung_, naikHitung_, pelanggan_, hjurnal_, piutang_, dtrpiutang_, hpenjualan_, dpenjualan_,
        barang_, kartu_;
};

// Keeps the times of the run for the closing line printed by main().
bench::DuaWaktu hasil;

// One save per invoice, as the sales window saves. Both ways run on their own copy of the fixture
// in alternating blocks, so that a slow spell of the disk falls on both alike.
void BM_SatuSimpanPerFaktur(benchmark::State& state)
{
    for (auto _ : state) {
        // Each way needs its own file, since both draw numbers from the counters and take stock
        // from the same items. Fresh copies per iteration start again from the untouched fixture.
        bench::Salinan a(fixture());
        bench::Salinan b(fixture());
        // Created ahead of the alternating blocks, so preparing the statements falls outside both
        // lambdas. Being declared after the copy it uses, it is destroyed before that copy is.
        SqlPolos polos(b.db());
        const bench::DuaWaktu w = bench::bergantian(
            kFaktur, 500,
            [&](int awal, int akhir) {
                for (int i = awal; i < akhir; ++i)
                    penjualan::simpan(a.db(), penggunaKe(i), fakturKe(i), kJam);
            },
            [&](int awal, int akhir) {
                // Invoice, payment kind and user all come from the same i, as on the service side,
                // so both files receive matching invoices.
                for (int i = awal; i < akhir; ++i)
                    polos.simpan(fakturKe(i), bayarKe(i), penggunaKe(i));
            });
        // The library reports the service's time alone; the bare SQL appears only in the counters.
        state.SetIterationTime(w.layanan.dinding);
        state.counters["layanan_faktur/s"] = kFaktur / w.layanan.dinding;
        state.counters["sql_faktur/s"] = kFaktur / w.polos.dinding;
        // Service time divided by bare SQL time, so 1.3 means the service takes 30 percent longer.
        state.counters["rasio"] = w.layanan.dinding / w.polos.dinding;
        hasil = w;
    }
}

// A single iteration saves the full set of invoices both ways, and the manual time keeps the
// copying of the files out of the result.
BENCHMARK(BM_SatuSimpanPerFaktur)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The first lambda calls fixture() for its side effect of building the company file. The
    // second reads hasil, which holds usable times only once the benchmark has finished.
    return bench::jalankanBenchmark(argc, argv, kBarisLama, "baris jurnal lama", [] { fixture(); }, [] {
        std::printf("Satu simpan per faktur: layanan %.0f faktur/detik, SQL polos %.0f faktur/detik, "
                    "%s\n",
                    kFaktur / hasil.layanan.dinding, kFaktur / hasil.polos.dinding,
                    bench::rasioTarget("Simpan faktur penjualan", "baris yang sama dengan SQL polos siap pakai",
                                       hasil.layanan, hasil.polos, 1.3)
                        .constData());
    });
}
