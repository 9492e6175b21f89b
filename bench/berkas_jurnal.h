#pragma once
// What the benchmarks share: a company file filled once with many journal lines (built with the
// journal indexes dropped and made again at the end, as a bulk load wants) and fresh copies of
// it, opened as the program opens a company file, one per measured run; and the main() of a
// benchmark over such a file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <QTemporaryDir>

#include <unistd.h>

#include "bench/hasil.h"
#include "bench/ukuran.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/skema.h"
#include "core/sql.h"
#include "tests/support/database_uji.h"

namespace selvantar::bench {

class BerkasJurnal {
public:
    // Runs `skrip` (statements separated by ";") on a fresh template company file.
    explicit BerkasJurnal(const QString& skrip)
    {
        uji::DatabaseUji d;
        const QSqlDatabase db = d.db();
        sql::jalankan(db, QStringLiteral("PRAGMA synchronous = OFF"));
        for (const char* ix : {"ix_djurnal_nomor", "ix_djurnal_perkiraan", "ix_djurnal_tanggal", "ix_djurnal_saldo",
                               "ux_hjurnal_nomor", "ix_hjurnal_tanggal"})
            sql::jalankan(db, QStringLiteral("DROP INDEX %1").arg(QLatin1String(ix)));
        skema::jalankanSkrip(db, skrip);
        skema::terapkan(db);  // the indexes again
        sql::jalankan(db, QStringLiteral("INSERT OR IGNORE INTO hitung (user_id) VALUES ('02'), ('03'), ('04'), "
                                         "('05'), ('06'), ('07'), ('08'), ('09')"));
        // The clerks are accounting users with every right, as the saves ask.
        for (int u = 2; u <= 9; ++u)
            sql::jalankan(db,
                          QStringLiteral("INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) "
                                         "SELECT 'KASIR%1', '0%1', \"Password\", Flag, 'a' FROM user1 WHERE user_id = '01'")
                              .arg(u));
        path_ = dir_.filePath(QStringLiteral("fixture.db"));
        if (!QFile::copy(d.path(), path_))
            throw Galat(QStringLiteral("fixture tidak dapat disalin"));
    }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// A script for BerkasJurnal: a company's journal of `baris` lines in balanced pairs over six years
// from 2020, every line on a detail account (the profit account included now and then), amounts
// with cents. `nomor` is the SQL expression, of the pair's index `i`, that numbers its two lines.
inline QString skripJurnalBerpasangan(int baris, const QString& nomor)
{
    return QStringLiteral(R"(
            CREATE TEMP TABLE akun AS
              SELECT ROW_NUMBER() OVER (ORDER BY perkiraan) - 1 AS k, perkiraan, deskripsi
              FROM coa WHERE tingkat = 'D';
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {N} / 2 - 1)
            INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid)
              SELECT {NOMOR},
                     date('2020-01-01', '+' || (i * 2190 / ({N} / 2)) || ' days'), a.perkiraan, a.deskripsi,
                     CASE WHEN s = 0 THEN 100 + (i % 997) * 1.37 ELSE 0 END,
                     CASE WHEN s = 1 THEN 100 + (i % 997) * 1.37 ELSE 0 END, 'Belum'
              FROM n, (SELECT 0 AS s UNION ALL SELECT 1)
              JOIN akun a ON a.k = (i * 7 + s * 13) % (SELECT COUNT(*) FROM akun);
            COMMIT;
            DROP TABLE akun
        )")
        .replace(QStringLiteral("{NOMOR}"), nomor)
        .replace(QStringLiteral("{N}"), QString::number(baris));
}

// The books of a shop of some years, as the compression meets them: skripJurnalBerpasangan's
// 1,000,000 journal lines with a header to each journal, 50,000 sales invoices of three lines each
// and 300,000 stock-log rows over the same six years (every count scaled by SKALA_BENCH), cut off
// by the compression at the end of the fifth year. No line's stored running balance is right.
inline const int kBarisBukuToko = ukuran(1000000);
inline const QDate kBatasBukuToko(2024, 12, 31);

// The script for BerkasJurnal that writes them.
inline QString skripBukuToko()
{
    return skripJurnalBerpasangan(kBarisBukuToko, QStringLiteral("printf('GL%04d01%06d', i / 2 / 9999 % 10000, i)")) +
           QStringLiteral(R"(;
            BEGIN;
            INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode)
              SELECT nomor, MIN(tanggal), '-', 'Jurnal', TOTAL(debet), 'um' FROM djurnal GROUP BY nomor;
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {JUAL} - 1)
            INSERT INTO hpenjualan (nomor, tanggal)
              SELECT printf('ST%06d', i), date('2020-01-01', '+' || (i * 2190 / {JUAL}) || ' days') FROM n;
            INSERT INTO dpenjualan (nomor, kode) SELECT nomor, 'BRG' || k FROM hpenjualan,
              (SELECT 1 AS k UNION ALL SELECT 2 UNION ALL SELECT 3);
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {KARTU} - 1)
            INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, masuk)
              SELECT 'BRG' || (i % 500), date('2020-01-01', '+' || (i * 2190 / {KARTU}) || ' days'), 'ST' || i, 1 FROM n;
            COMMIT
        )")
               .replace(QStringLiteral("{JUAL}"), QString::number(ukuran(50000)))
               .replace(QStringLiteral("{KARTU}"), QString::number(ukuran(300000)));
}

// A company file of those books, built once per program.
inline const QString& berkasBukuToko()
{
    static const BerkasJurnal f(skripBukuToko());
    return f.path();
}

// A fresh copy of a company file, open on a connection of its own.
class Salinan {
public:
    explicit Salinan(const QString& asal)
    {
        const QString path = dir_.filePath(QStringLiteral("data.db"));
        QFile::copy(asal, path);
        // Let the copy reach the disk first, so its write-back does not slow the syncs measured.
        ::sync();
        if (auto alasan = database::bukaFile(path, nama_))
            throw Galat(*alasan);
    }
    ~Salinan() { database::tutup(nama_); }
    Salinan(const Salinan&) = delete;
    Salinan& operator=(const Salinan&) = delete;
    QSqlDatabase db() const { return QSqlDatabase::database(nama_); }

private:
    QTemporaryDir dir_;
    QString nama_ = QStringLiteral("bench%1").arg(++jumlah_);
    static inline int jumlah_ = 0;
};

// A statement of a bare-SQL baseline, prepared once; Galat when it does not prepare.
inline std::unique_ptr<QSqlQuery> siapkanPerintah(const QSqlDatabase& db, const char* teks)
{
    auto q = std::make_unique<QSqlQuery>(db);
    if (!q->prepare(QString::fromLatin1(teks)))
        throw Galat(q->lastError().text());
    return q;
}

// Runs a prepared statement with these values bound in order; Galat when it fails.
inline void jalankanPerintah(QSqlQuery& q, const QVariantList& nilai)
{
    for (int i = 0; i < nilai.size(); ++i)
        q.bindValue(i, nilai[i]);
    if (!q.exec())
        throw Galat(q.lastError().text());
}

// A statement of a bare-SQL baseline: prepared once, run with positional values.
class Perintah {
public:
    Perintah(const QSqlDatabase& db, const char* teks) : q_(db)
    {
        if (!q_.prepare(QString::fromLatin1(teks)))
            throw Galat(q_.lastError().text());
    }
    QSqlQuery& operator()(const QVariantList& nilai = {})
    {
        for (int i = 0; i < nilai.size(); ++i)
            q_.bindValue(i, nilai[i]);
        if (!q_.exec())
            throw Galat(q_.lastError().text());
        return q_;
    }

private:
    QSqlQuery q_;
};

// A user's counter numbers at most 9,999 documents of a kind a month, and a save refuses a number
// already used, so a benchmark that saves more spreads its documents over users "01" to "09" in
// turn, as a shop with several clerks does: the i-th document, taking `nomorPerDokumen` numbers of
// its busiest counter, is saved by user penggunaKe(i, nomorPerDokumen). Every fixture holds the
// counter rows of these users.
inline QString penggunaKe(int i, int nomorPerDokumen = 1)
{
    return QStringLiteral("0%1").arg(1 + i * nomorPerDokumen / 9000);
}

// A prepared statement that raises the user's counter `kolom` the way the save helper does (9999 is
// followed by 1) and returns its new value; for a bare-SQL baseline.
inline std::unique_ptr<QSqlQuery> naikPenghitung(const QSqlDatabase& db, const char* kolom)
{
    const QByteArray teks = QStringLiteral("UPDATE hitung SET %1 = CASE WHEN %1 + 1 >= 10000 THEN 1 ELSE %1 + 1 END "
                                           "WHERE user_id = ? RETURNING %1")
                                .arg(QLatin1String(kolom))
                                .toLatin1();
    return siapkanPerintah(db, teks.constData());
}

// Raises a counter prepared by naikPenghitung and gives the four-digit sequence of the number it makes.
inline QString urutan(QSqlQuery& naik, const QString& userId)
{
    jalankanPerintah(naik, {userId});
    naik.next();
    const int baru = naik.value(0).toInt();
    naik.finish();
    return QStringLiteral("%1").arg(baru, 4, 10, QLatin1Char('0'));
}

// Wall and processor seconds of a piece of work. On a busy machine the wall time also waits for
// the processor and the disk; the processor time (of the whole process) does not.
struct Waktu {
    double dinding = 0.0;
    double cpu = 0.0;
    Waktu& operator+=(const Waktu& w)
    {
        dinding += w.dinding;
        cpu += w.cpu;
        return *this;
    }
};

template <typename F>
Waktu ukur(F f)
{
    const std::clock_t c0 = std::clock();
    const auto awal = std::chrono::steady_clock::now();
    f();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - awal).count(),
            double(std::clock() - c0) / CLOCKS_PER_SEC};
}

// Seconds that `f` takes.
template <typename F>
double waktu(F f)
{
    return ukur(f).dinding;
}

// The median of some runs' wall seconds, and of their processor seconds on their own.
inline Waktu median(std::vector<Waktu> w)
{
    Waktu m;
    std::sort(w.begin(), w.end(), [](const Waktu& a, const Waktu& b) { return a.dinding < b.dinding; });
    m.dinding = w[w.size() / 2].dinding;
    std::sort(w.begin(), w.end(), [](const Waktu& a, const Waktu& b) { return a.cpu < b.cpu; });
    m.cpu = w[w.size() / 2].cpu;
    return m;
}

// "rasio <wall> (prosesor <cpu>)": a service's time against its bare-SQL baseline's, both ways.
inline QByteArray rasio(const Waktu& layanan, const Waktu& polos)
{
    return QStringLiteral("rasio %1 (prosesor %2)")
        .arg(layanan.dinding / polos.dinding, 0, 'f', 2)
        .arg(layanan.cpu / polos.cpu, 0, 'f', 2)
        .toLatin1();
}

// The same text with the figure's target, "rasio 1.14 (prosesor 1.25) (target <= 1.5)", the figure
// noted for the run's table (bench/hasil.h): `angka` names it, `pembanding` says its baseline.
inline QByteArray rasioTarget(const std::string& angka, const std::string& pembanding, const Waktu& layanan,
                              const Waktu& polos, double target)
{
    catatAngka(angka, pembanding, layanan.dinding / polos.dinding, target);
    return rasio(layanan, polos) + QStringLiteral(" (target <= %1)").arg(target).toLatin1();
}

// The wall and processor seconds a service and its bare-SQL baseline take over documents
// 0 .. n−1, in alternating blocks of `blok` documents, so that a slow spell of the disk falls on
// both alike. Each is given the range [awal, akhir) of a block.
struct DuaWaktu {
    Waktu layanan;
    Waktu polos;
};
template <typename L, typename P>
DuaWaktu bergantian(int n, int blok, L layanan, P polos)
{
    DuaWaktu w;
    for (int awal = 0; awal < n; awal += blok) {
        const int akhir = std::min(n, awal + blok);
        w.layanan += ukur([&] { layanan(awal, akhir); });
        w.polos += ukur([&] { polos(awal, akhir); });
    }
    return w;
}

// What every bare-SQL save baseline writes around its own rows: the transaction with the save
// lock, and journal lines with their accounts' running totals, statements prepared once and every
// value known up front (the accounts' classes, the profit account), no checks.
class SimpanPolos {
public:
    explicit SimpanPolos(const QSqlDatabase& db)
        : mulai_(siapkanPerintah(db, "BEGIN IMMEDIATE")),
          selesai_(siapkanPerintah(db, "COMMIT")),
          kunci_(siapkanPerintah(db, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'")),
          lepas_(siapkanPerintah(db, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'")),
          akun_(siapkanPerintah(db, "UPDATE coa SET debet1 = round(debet1 + ?, 2), kredit1 = round(kredit1 + ?, 2), saldo1 = round(saldo1 + ?, 2) "
                                    "WHERE perkiraan = ?")),
          laba_(siapkanPerintah(db, "UPDATE coa SET saldo1 = round(saldo1 + ?, 2), kredit1 = round(saldo1 + ?, 2) WHERE perkiraan = ?")),
          baris_(siapkanPerintah(db, "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?)"))
    {
    }

    void mulai()
    {
        jalankanPerintah(*mulai_, {});
        jalankanPerintah(*kunci_, {});
    }
    void selesai()
    {
        jalankanPerintah(*lepas_, {});
        jalankanPerintah(*selesai_, {});
    }

    // One journal line: its account moves by the side of its class; `akunLaba` (when not empty)
    // is the profit account, moved because the line's account is a revenue, cost or expense.
    void barisJurnal(const QString& nomor, const QString& tanggal, const QString& perkiraan, const QString& deskripsi,
                     double debet, double kredit, const QString& valid, bool debetNormal, const QString& akunLaba = {})
    {
        jalankanPerintah(*akun_, {debet, kredit, debetNormal ? debet - kredit : kredit - debet, perkiraan});
        if (!akunLaba.isEmpty())
            jalankanPerintah(*laba_, {kredit - debet, kredit - debet, akunLaba});
        jalankanPerintah(*baris_, {nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid});
    }

private:
    std::unique_ptr<QSqlQuery> mulai_, selesai_, kunci_, lepas_, akun_, laba_, baris_;
};

// The whole main() of a benchmark over a journal file: `siapkan` builds the file first, after a
// line saying how many rows it gets (`baris` of `apa`), as that takes a while; then the benchmarks
// named on the command line run and `lapor` prints their summary. A file that cannot be built, or a
// benchmark that throws, ends the run with the reason.
// Reads every row of an executed baseline query, touching its first column; returns how many.
inline int bacaSemua(QSqlQuery& q)
{
    int n = 0;
    while (q.next()) {
        benchmark::DoNotOptimize(q.value(0));
        ++n;
    }
    return n;
}

inline int jalankanBenchmark(int& argc, char** argv, int baris, const char* apa, const std::function<void()>& siapkan,
                             const std::function<void()>& lapor)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        std::printf("Menyiapkan %d %s...\n", baris, apa);
        std::fflush(stdout);
        siapkan();
        benchmark::RunSpecifiedBenchmarks();
    } catch (const Galat& g) {
        std::fprintf(stderr, "%s\n", g.pesan().toLocal8Bit().constData());
        return 1;
    }
    benchmark::Shutdown();
    lapor();
    return 0;
}

}  // namespace selvantar::bench
