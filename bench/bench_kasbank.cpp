// Cash and bank voucher saves: 20,000 vouchers of 5 lines each (cash and bank, receipts and
// payments in turn) saved one by one through the voucher save service into a company file that
// already holds 1,000,000 journal lines, against the same rows written as bare prepared SQL in a
// transaction of their own. Prints vouchers per second and the ratio service / bare SQL.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <QSqlQuery>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "cashbank/transaksi.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"

using namespace selvantar;
using kasbank::Arah;
using kasbank::Buku;

namespace {

// Saves the same generated vouchers in two ways on two copies of one fixture file: through
// kasbank::simpanTransaksi and through SqlPolos. voucher(i) depends on i alone, so both sides
// write equal input without sharing any state. BM_SimpanVoucher lets bench::bergantian alternate
// the two in blocks and stores the times in layanan and polos, from which main prints. The fixture
// is built at its first use and afterwards only copied.
const int kVoucher = bench::ukuran(20000);
const int kBarisLama = bench::ukuran(1000000);
const QString kKas = QStringLiteral("01.111");
// Has to match the account of the bank BCA that the fixture inserts, since the bare SQL writes
// this constant instead of looking the bank up.
const QString kBank = QStringLiteral("01.112");
const QString kLaba = QStringLiteral("03.122");

// Receipts take revenue and receivable lines, payments expense and payable lines.
struct Akun {
    const char* perkiraan;
    const char* deskripsi;
    bool labaRugi;    // revenue or expense: moves the profit account
    // True when the account's balance grows on the debit side. Handed to barisJurnal together with
    // the amounts.
    bool debetNormal;
};
const Akun kMasuk[] = {{"04.111", "Penjualan Barang Dagang", true, false}, {"01.121", "Piutang Dagang", false, true}};
const Akun kKeluar[] = {{"06.121", "Biaya Gaji Karyawan", true, true}, {"02.111", "Hutang Dagang", false, false}};

const QString& fixture()
{
    static const bench::BerkasJurnal f(
        QStringLiteral("INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES "
                       "('BCA', 'Bank BCA', '01.112', 'Bank BCA', '0123');")
        + bench::skripJurnalBerpasangan(kBarisLama, QStringLiteral("printf('GL0120%02d%04d', i / 9999 % 100, "
                                                                   "i % 9999 + 1)")));
    return f.path();
}

class Salinan : public bench::Salinan {
public:
    Salinan() : bench::Salinan(fixture()) {}
};

kasbank::Transaksi voucher(int i)
{
    kasbank::Transaksi t;
    // Four kinds in rotation: for i % 4 of 0 to 3 a cash receipt, a cash payment, a bank receipt
    // and a bank payment.
    t.buku = i % 4 < 2 ? Buku::Kas : Buku::Bank;
    t.arah = i % 2 == 0 ? Arah::Masuk : Arah::Keluar;
    t.nomorDiLayar = kasbank::prefix(t.buku, t.arah) + QStringLiteral("0326010001");
    // Keeps every date between 1 and 28 March 2026, which fits the fixed 0326 in the document
    // numbers.
    t.tanggal = QDate(2026, 3, 1).addDays(i % 28);
    t.noRef = QStringLiteral("REF%1").arg(i);
    t.keterangan = QStringLiteral("Voucher");
    if (t.buku == Buku::Bank)
        t.kodeBank = QStringLiteral("BCA");
    const Akun* akun = t.arah == Arah::Masuk ? kMasuk : kKeluar;
    for (int k = 0; k < 5; ++k) {
        const Akun& a = akun[k % 2];
        t.baris.append({QLatin1String(a.perkiraan), QLatin1String(a.deskripsi), 100.0 + (i + k) % 97 * 12.5});
    }
    return t;
}

// What the service writes, as hand-written SQL.
class SqlPolos : public bench::SimpanPolos {
public:
    explicit SqlPolos(const QSqlDatabase& db)
        : SimpanPolos(db),
          naikKm_(bench::naikPenghitung(db, "KM")),
          naikBm_(bench::naikPenghitung(db, "BM")),
          naikGl_(bench::naikPenghitung(db, "GL")),
          kas_(bench::siapkanPerintah(db, "INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, debet, kredit, "
                                          "tipe, perkiraan, deskripsi) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")),
          bank_(bench::siapkanPerintah(db, "INSERT INTO hbank (nomor, tanggal, no_ref, keterangan, debet, kredit, "
                                           "tipe, kode_bank, nama_bank, perkiraan, deskripsi) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")),
          bukuBaris_(bench::siapkanPerintah(db, "INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, debet, "
                                                "kredit) VALUES (?, ?, ?, ?, ?, ?)")),
          header_(bench::siapkanPerintah(db, "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode) "
                                             "VALUES (?, ?, ?, ?, ?, ?)"))
    {
    }

    void simpan(const kasbank::Transaksi& t, const QString& user)
    {
        // Set before any number is drawn, because the private urutan() reads the user from this
        // member.
        user_ = user;
        mulai();
        const bool masuk = t.arah == Arah::Masuk;
        const bool kas = t.buku == Buku::Kas;
        // The prefix depends on book and direction, but the counter on the book alone: cash
        // receipts and cash payments share one sequence, and so do the two kinds of bank voucher.
        const QString nomor =
            kasbank::prefix(t.buku, t.arah) + QStringLiteral("0326") + user_ + urutan(kas ? *naikKm_ : *naikBm_);
        const QString tanggal = t.tanggal.toString(Qt::ISODate);
        double total = 0;
        for (const kasbank::BarisBuku& b : t.baris)
            total += b.jumlah;
        const QString akunKas = kas ? kKas : kBank;
        const QString namaKas = kas ? QStringLiteral("Kas") : QStringLiteral("Bank BCA");
        const QString tipe = masuk ? QStringLiteral("i") : QStringLiteral("o");
        // The header and the cash or bank line carry the total on the debit side for a receipt and
        // on the credit side for a payment. The other lines take the opposite side, so the journal
        // balances.
        const double d = masuk ? total : 0.0;
        const double k = masuk ? 0.0 : total;
        if (kas)
            bench::jalankanPerintah(*kas_, {nomor, tanggal, t.noRef, t.keterangan, d, k, tipe, akunKas, namaKas});
        else
            bench::jalankanPerintah(*bank_, {nomor, tanggal, t.noRef, t.keterangan, d, k, tipe, t.kodeBank, namaKas,
                                             akunKas, namaKas});
        for (const kasbank::BarisBuku& b : t.baris)
            bench::jalankanPerintah(*bukuBaris_, {nomor, tanggal, b.perkiraan, b.deskripsi, masuk ? 0.0 : b.jumlah,
                                                  masuk ? b.jumlah : 0.0});

        const QString gl = QStringLiteral("GL0326") + user_ + urutan(*naikGl_);
        bench::jalankanPerintah(*header_, {gl, tanggal, t.noRef, t.keterangan, total, QStringLiteral("kas")});
        // Of the four kinds only a bank receipt leaves this status empty; cash in both directions
        // and bank payments get "Belum".
        barisJurnal(gl, tanggal, akunKas, namaKas, d, k, kas || !masuk ? QStringLiteral("Belum") : QString(), true);
        const Akun* daftar = masuk ? kMasuk : kKeluar;
        for (int i = 0; i < t.baris.size(); ++i) {
            const kasbank::BarisBuku& b = t.baris[i];
            const Akun& a = daftar[i % 2];
            // Here direction alone decides the status: empty for receipts, "Belum" for payments.
            // The profit account goes along only for revenue and expense lines.
            barisJurnal(gl, tanggal, b.perkiraan, b.deskripsi, masuk ? 0.0 : b.jumlah, masuk ? b.jumlah : 0.0,
                        masuk ? QString() : QStringLiteral("Belum"), a.debetNormal, a.labaRugi ? kLaba : QString());
        }
        selesai();
    }

private:
    QString urutan(QSqlQuery& naik) const { return bench::urutan(naik, user_); }

    QString user_;  // of the voucher being written

    // Members are initialized in the order of declaration, which is the order of the constructor's
    // list.
    std::unique_ptr<QSqlQuery> naikKm_, naikBm_, naikGl_, kas_, bank_, bukuBaris_, header_;
};

bench::Waktu layanan;
bench::Waktu polos;

// One save per voucher, as the window saves. Both ways run on their own copy of the fixture in
// alternating blocks of vouchers, so that a slow spell of the disk falls on both alike.
void BM_SimpanVoucher(benchmark::State& state)
{
    // At 20,000 vouchers this makes 40 blocks for each way.
    constexpr int kBlok = 500;
    for (auto _ : state) {
        Salinan a;
        Salinan b;
        const bench::DuaWaktu w = bench::bergantian(
            kVoucher, kBlok,
            [&](int awal, int akhir) {
                for (int i = awal; i < akhir; ++i) {
                    // One Simpanan per voucher, each finished by its own selesai(), so that every
                    // voucher pays for its own commit just as in SqlPolos::simpan.
                    Simpanan s(a.db(), bench::penggunaKe(i));
                    kasbank::simpanTransaksi(s, voucher(i));
                    s.selesai();
                }
            },
            [&](int awal, int akhir) {
                // Created anew for each block, so its statements are prepared once per 500
                // vouchers instead of once per voucher.
                SqlPolos p(b.db());
                for (int i = awal; i < akhir; ++i)
                    p.simpan(voucher(i), bench::penggunaKe(i));
            });
        layanan = w.layanan;
        polos = w.polos;
        state.SetIterationTime(layanan.dinding);
        // Counts per second of wall time; the printed report derives the same figures from layanan
        // and polos.
        state.counters["layanan_voucher/s"] = kVoucher / layanan.dinding;
        state.counters["sql_voucher/s"] = kVoucher / polos.dinding;
        state.counters["rasio"] = layanan.dinding / polos.dinding;
    }
}

BENCHMARK(BM_SimpanVoucher)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The printing reads the two namespace-level times, so it has something to show only after
    // BM_SimpanVoucher has filled them.
    return bench::jalankanBenchmark(argc, argv, kBarisLama, "baris jurnal lama", [] { fixture(); }, [] {
        std::printf("Voucher kas dan bank, satu simpan per voucher: layanan %.0f voucher/detik, SQL polos %.0f "
                    "voucher/detik, %s\n",
                    kVoucher / layanan.dinding, kVoucher / polos.dinding,
                    bench::rasioTarget("Voucher kas dan bank", "baris yang sama dengan SQL polos siap pakai", layanan,
                                       polos, 1.5)
                        .constData());
    });
}
