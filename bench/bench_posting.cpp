// Posting speed: 20,000 journals of 4 lines each (9,000 when all go in one save), posted through the journal service into a
// company file that already holds 1,000,000 journal lines, against the same inserts and
// updates written as bare prepared SQL. The first pair saves each journal on its own (its own
// transaction with the save lock and the GL counter, synced to disk), as the windows save them;
// the second posts all of them in one save, which leaves out the disk syncs and shows the
// service's own cost. Both print journals per second and the ratio service / bare SQL.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include <QSqlQuery>

#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"

using namespace selvantar;

namespace {

const int kJurnal = bench::ukuran(20000);
// All in one save is one user's save, within the 9,999 journal numbers of its month.
const int kJurnalSatuSimpan = bench::ukuran(9000);
const int kBarisLama = bench::ukuran(1000000);
const QString kUser = QStringLiteral("01");

// Accounts of one sale: cost of goods against stock, cash against revenue.
const QString kHpp = QStringLiteral("05.111");
const QString kPersediaan = QStringLiteral("01.131");
const QString kKas = QStringLiteral("01.111");
const QString kPenjualan = QStringLiteral("04.111");
const QString kLaba = QStringLiteral("03.122");

double nilaiJual(int i) { return 1000.0 + (i % 97) * 12.5; }
double nilaiHpp(int i) { return 700.0 + (i % 89) * 8.25; }

// The company file with its earlier lines, built once and copied for every run.
const QString& fixture()
{
    static const bench::BerkasJurnal f(QStringLiteral(R"(
            CREATE TEMP TABLE akun_d AS
              SELECT ROW_NUMBER() OVER (ORDER BY perkiraan) - 1 AS k, perkiraan, deskripsi
              FROM coa WHERE tingkat = 'D' AND kode2 <> 'd';
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {N} / 4 - 1)
            INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, Status)
              SELECT printf('GL0120%02d%04d', i / 9999 % 100, i % 9999 + 1), date('2020-01-01', '+' || (i / 150) || ' days'),
                     'REF' || i, 'Jurnal lama', 1000, 'um', '' FROM n;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {N} - 1)
            INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid)
              SELECT printf('GL0120%02d%04d', i / 4 / 9999 % 100, i / 4 % 9999 + 1),
                     date('2020-01-01', '+' || (i / 600) || ' days'), a.perkiraan, a.deskripsi,
                     CASE WHEN i % 2 = 0 THEN 1000 ELSE 0 END, CASE WHEN i % 2 = 1 THEN 1000 ELSE 0 END, 'Belum'
              FROM n JOIN akun_d a ON a.k = (i * 7) % (SELECT COUNT(*) FROM akun_d);
            COMMIT;
            DROP TABLE akun_d
        )").replace(QStringLiteral("{N}"), QString::number(kBarisLama)));
    return f.path();
}

// A fresh copy of the fixture, opened as the program opens a company file.
class Salinan : public bench::Salinan {
public:
    Salinan() : bench::Salinan(fixture()) {}
};

ledger::Jurnal jurnal(int i)
{
    ledger::Jurnal j;
    j.tanggal = QDate(2026, 3, 1).addDays(i % 28);
    j.noRef = QStringLiteral("ST%1").arg(i);
    j.keterangan = QStringLiteral("Penjualan tunai");
    j.kode = QStringLiteral("pj");
    j.jumlah = nilaiJual(i) + nilaiHpp(i);
    j.baris = {{kKas, QStringLiteral("Kas"), nilaiJual(i), 0},
               {kPenjualan, QStringLiteral("Penjualan Barang Dagang"), 0, nilaiJual(i)},
               {kHpp, QStringLiteral("Harga Pokok Penjualan"), nilaiHpp(i), 0},
               {kPersediaan, QStringLiteral("Persediaan Barang Dagang"), 0, nilaiHpp(i)}};
    return j;
}

// What the service writes, as hand-written SQL.
class SqlPolos : public bench::SimpanPolos {
public:
    explicit SqlPolos(const QSqlDatabase& db)
        : SimpanPolos(db),
          bacaGl_(bench::siapkanPerintah(db, "SELECT GL FROM hitung WHERE user_id = ?")),
          naikGl_(bench::siapkanPerintah(
              db, "UPDATE hitung SET GL = CASE WHEN GL + 1 >= 10000 THEN 1 ELSE GL + 1 END WHERE user_id = ?")),
          header_(bench::siapkanPerintah(db, "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, "
                                             "Status) VALUES (?, ?, ?, ?, ?, ?, ?)"))
    {
    }

    void tulis(const ledger::Jurnal& j, const QString& user)
    {
        bench::jalankanPerintah(*bacaGl_, {user});
        bacaGl_->next();
        const int gl = bacaGl_->value(0).toInt();
        bacaGl_->finish();
        const QString nomor = QStringLiteral("GL0326%1%2").arg(user).arg((gl + 1) % 10000, 4, 10, QLatin1Char('0'));
        bench::jalankanPerintah(*naikGl_, {user});
        const QString tanggal = j.tanggal.toString(Qt::ISODate);
        bench::jalankanPerintah(*header_, {nomor, tanggal, j.noRef, j.keterangan, j.jumlah, j.kode, j.status});
        for (const ledger::BarisJurnal& b : j.baris)
            barisJurnal(nomor, tanggal, b.perkiraan, b.deskripsi, b.debet, b.kredit, b.valid, b.perkiraan != kPenjualan,
                        b.perkiraan == kPenjualan || b.perkiraan == kHpp ? kLaba : QString());
    }

private:
    std::unique_ptr<QSqlQuery> bacaGl_, naikGl_, header_;
};

struct Hasil {
    bench::Waktu layanan;
    bench::Waktu sql;
    int jurnal = kJurnal;
};
std::map<std::string, Hasil> hasil;

void lapor(benchmark::State& state, const char* nama, const Hasil& h)
{
    state.SetIterationTime(h.layanan.dinding);
    state.counters["layanan_jurnal/s"] = h.jurnal / h.layanan.dinding;
    state.counters["sql_jurnal/s"] = h.jurnal / h.sql.dinding;
    state.counters["rasio"] = h.layanan.dinding / h.sql.dinding;
    hasil[nama] = h;
}

// One save per journal, as the windows save. Both ways run on their own copy of the fixture
// in alternating blocks of journals, so that a slow spell of the disk falls on both alike.
void BM_SatuSimpanPerJurnal(benchmark::State& state)
{
    constexpr int kBlok = 500;
    for (auto _ : state) {
        Salinan a;
        Salinan b;
        Hasil h;
        for (int awal = 0; awal < kJurnal; awal += kBlok) {
            const int akhir = std::min(kJurnal, awal + kBlok);
            h.layanan += bench::ukur([&] {
                for (int i = awal; i < akhir; ++i) {
                    Simpanan s(a.db(), bench::penggunaKe(i));
                    ledger::tulisJurnal(s, jurnal(i));
                    s.selesai();
                }
            });
            h.sql += bench::ukur([&] {
                SqlPolos p(b.db());
                for (int i = awal; i < akhir; ++i) {
                    p.mulai();
                    p.tulis(jurnal(i), bench::penggunaKe(i));
                    p.selesai();
                }
            });
        }
        lapor(state, "Satu simpan per jurnal", h);
    }
}

// All journals in one save: no disk syncs in between, so this shows the service's own cost.
// Three rounds, each on fresh copies, the order switching; the medians are compared.
void BM_SemuaDalamSatuSimpan(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<bench::Waktu> layanan;
        std::vector<bench::Waktu> sql;
        for (int putaran = 0; putaran < 3; ++putaran) {
            const auto lewatLayanan = [&] {
                Salinan a;
                layanan.push_back(bench::ukur([&] {
                    Simpanan s(a.db(), kUser);
                    ledger::Pembukuan p(s);
                    for (int i = 0; i < kJurnalSatuSimpan; ++i)
                        p.tulisJurnal(jurnal(i));
                    s.selesai();
                }));
            };
            const auto lewatSql = [&] {
                Salinan b;
                sql.push_back(bench::ukur([&] {
                    SqlPolos p(b.db());
                    p.mulai();
                    for (int i = 0; i < kJurnalSatuSimpan; ++i)
                        p.tulis(jurnal(i), kUser);
                    p.selesai();
                }));
            };
            if (putaran % 2 == 0) {
                lewatLayanan();
                lewatSql();
            } else {
                lewatSql();
                lewatLayanan();
            }
        }
        lapor(state, "Semua dalam satu simpan", {bench::median(layanan), bench::median(sql), kJurnalSatuSimpan});
    }
}

BENCHMARK(BM_SatuSimpanPerJurnal)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SemuaDalamSatuSimpan)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, kBarisLama, "baris jurnal lama", [] { fixture(); }, [] {
        for (const auto& [judul, h] : hasil) {
            std::printf("%s: layanan %.0f jurnal/detik, SQL polos %.0f jurnal/detik, %s\n", judul.c_str(),
                        h.jurnal / h.layanan.dinding, h.jurnal / h.sql.dinding,
                        bench::rasioTarget("Posting jurnal: " + judul, "baris yang sama dengan SQL polos siap pakai",
                                           h.layanan, h.sql, 1.5)
                            .constData());
        }
    });
}
