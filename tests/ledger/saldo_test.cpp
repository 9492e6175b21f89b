#include <gtest/gtest.h>

#include <cmath>
#include <QMap>
#include <QSqlQuery>

#include "core/hak.h"
#include "core/angka.h"
#include "core/dibatalkan.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "ledger/saldo.h"
#include "tests/support/database_uji.h"
#include "tests/support/jam_potongan_uji.h"

#include <sqlite3.h>

using namespace selvantar;

namespace {

const QString kKas = QStringLiteral("01.111");
const QString kBank = QStringLiteral("01.112");
const QString kHutang = QStringLiteral("02.111");
const QString kModal = QStringLiteral("03.111");
const QString kLaba = QStringLiteral("03.122");  // named by the 'rl' link
const QString kPenjualan = QStringLiteral("04.111");
const QString kHpp = QStringLiteral("05.111");
const QString kGaji = QStringLiteral("06.121");
const QString kSewa = QStringLiteral("06.123");

struct Total {
    double debet1 = 0, kredit1 = 0, saldo1 = 0;
};

// Totals of every account of the chart.
QMap<QString, Total> semuaTotal(const QSqlDatabase& db)
{
    QMap<QString, Total> hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan, debet1, kredit1, saldo1 FROM coa"));
    while (q.next())
        hasil.insert(q.value(0).toString(), {q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()});
    return hasil;
}

Total total(const QSqlDatabase& db, const QString& perkiraan) { return semuaTotal(db).value(perkiraan); }

bool dekat(double a, double b) { return std::fabs(a - b) < 1e-6; }

void harapSama(const QMap<QString, Total>& harap, const QMap<QString, Total>& hasil)
{
    ASSERT_EQ(harap.keys(), hasil.keys());
    for (auto it = harap.cbegin(); it != harap.cend(); ++it) {
        const Total& t = hasil[it.key()];
        EXPECT_TRUE(dekat(t.debet1, it->debet1)) << it.key().toStdString() << " debet1 " << t.debet1 << " vs " << it->debet1;
        EXPECT_TRUE(dekat(t.kredit1, it->kredit1)) << it.key().toStdString() << " kredit1 " << t.kredit1 << " vs " << it->kredit1;
        EXPECT_TRUE(dekat(t.saldo1, it->saldo1)) << it.key().toStdString() << " saldo1 " << t.saldo1 << " vs " << it->saldo1;
    }
}

class Saldo : public ::testing::Test {
protected:
    void SetUp() override { jam::setel(QDateTime(QDate(2026, 3, 15), QTime(10, 0))); }
    void TearDown() override { jam::setel({}); }

    void jurnal(const QDate& tanggal, QList<ledger::BarisJurnal> baris)
    {
        ledger::Jurnal j;
        j.tanggal = tanggal;
        j.kode = QStringLiteral("um");
        j.keterangan = QStringLiteral("uji");
        j.baris = std::move(baris);
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::tulisJurnal(s, j);
        s.selesai();
    }

    // Journals on purpose out of date order, with lines on the profit account itself before and
    // after the last revenue, cost or expense line, and odd amounts.
    void isiBuku()
    {
        jurnal(QDate(2026, 1, 10), {{kKas, {}, 5000000, 0}, {kModal, {}, 0, 5000000}});
        jurnal(QDate(2026, 2, 3), {{kKas, {}, 1250.75, 0}, {kPenjualan, {}, 0, 1250.75}});
        jurnal(QDate(2025, 12, 30), {{kHpp, {}, 700.10, 0}, {kKas, {}, 0, 700.10}});
        jurnal(QDate(2026, 1, 5), {{kLaba, {}, 300, 0}, {kKas, {}, 0, 300}});
        jurnal(QDate(2026, 2, 3), {{kGaji, {}, 410.33, 0}, {kBank, {}, 0, 410.33}});
        jurnal(QDate(2026, 3, 1), {{kBank, {}, 2000, 0}, {kHutang, {}, 0, 2000}});
        jurnal(QDate(2026, 1, 20), {{kSewa, {}, 99.99, 0}, {kPenjualan, {}, 15, 0}, {kKas, {}, 0, 114.99}});
        // The profit account again, after the last profit-and-loss line: its credit then adds to kredit1.
        jurnal(QDate(2026, 2, 28), {{kKas, {}, 120, 0}, {kLaba, {}, 0, 120}});
        jurnal(QDate(2026, 2, 28), {{kLaba, {}, 40, 0}, {kKas, {}, 0, 40}});
    }

    void acak()
    {
        // Drifted totals: what a recompute has to repair.
        d.jalankan(QStringLiteral("UPDATE coa SET debet1 = 12, kredit1 = 34, saldo1 = 56"));
    }

    template <typename F>
    void simpan(F f)
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        f(s);
        s.selesai();
    }

    uji::DatabaseUji d;
};

// The running balance of each line of an account in date and entry order, on the side of its prefix.
QList<std::pair<double, double>> saldoBaris(const QSqlDatabase& db, const QString& perkiraan, bool sisiDebet)
{
    QList<std::pair<double, double>> hasil;  // stored, expected
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT debet, kredit, saldo FROM djurnal WHERE perkiraan = ? "
                                               "ORDER BY tanggal, ID"),
                                {perkiraan});
    double d = 0, k = 0;
    while (q.next()) {
        d += q.value(0).toDouble();
        k += q.value(1).toDouble();
        hasil.append({q.value(2).toDouble(), sisiDebet ? d - k : k - d});
    }
    return hasil;
}

}  // namespace

TEST_F(Saldo, HitungUlangPenuhSamaDenganPostingBarisDemiBaris)
{
    isiBuku();
    const QMap<QString, Total> harap = semuaTotal(d.db());
    // The profit account shows the posting rule's quirk: kredit1 is not its credits plus the profit.
    EXPECT_TRUE(angka::sama(harap[kLaba].kredit1, 1250.75 - 15 - 700.10 - 410.33 - 99.99 - 300 + 120));
    EXPECT_TRUE(angka::sama(harap[kLaba].saldo1, 1250.75 - 15 - 700.10 - 410.33 - 99.99 - 300 + 120 - 40));
    EXPECT_TRUE(angka::sama(harap[kLaba].debet1, 340));

    acak();
    simpan([](Simpanan& s) { ledger::hitungUlangPenuh(s); });
    harapSama(harap, semuaTotal(d.db()));

    for (const QString& p : {kKas, kBank, kHutang, kModal, kLaba, kPenjualan, kHpp, kGaji}) {
        const auto baris = saldoBaris(d.db(), p, p.startsWith(QLatin1String("01")) || p.startsWith(QLatin1String("05")) ||
                                                     p.startsWith(QLatin1String("06")));
        ASSERT_FALSE(baris.isEmpty());
        for (const auto& [tersimpan, harapan] : baris)
            EXPECT_TRUE(dekat(tersimpan, harapan)) << p.toStdString() << " " << tersimpan << " vs " << harapan;
    }
}

TEST_F(Saldo, HitungUlangPenuhMengenolkanAkunTanpaBarisDanMenyimpanGrupAsing)
{
    isiBuku();
    // Lines deleted behind the totals' back, an account of no known class with its own balance.
    d.jalankan(QStringLiteral("DELETE FROM djurnal WHERE perkiraan = '02.111';"
                              "INSERT INTO coa (perkiraan, deskripsi, tingkat, grup, saldo1) VALUES ('07.100', 'Lain', 'D', 'LAIN', 77);"
                              "INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES ('X', '2026-01-01', '07.100', 5, 1)"));
    simpan([](Simpanan& s) { ledger::hitungUlangPenuh(s); });
    const Total hutang = total(d.db(), kHutang);
    EXPECT_EQ(angka::standar(hutang.saldo1), QStringLiteral("0.00"));
    EXPECT_EQ(hutang.debet1, 0.0);
    EXPECT_EQ(hutang.kredit1, 0.0);
    const Total lain = total(d.db(), QStringLiteral("07.100"));
    EXPECT_DOUBLE_EQ(lain.debet1, 5);
    EXPECT_DOUBLE_EQ(lain.kredit1, 1);
    EXPECT_DOUBLE_EQ(lain.saldo1, 77);
}

TEST_F(Saldo, HitungUlangCepat)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES "
        "('A', '2026-01-01', '01.111', 2000.1234, 0), ('A', '2026-01-02', '01.111', 0, 765.5556),"
        "('B', '2026-01-01', '04.111', 10, 1010.004),"   // revenue 1000.004 -> 1000.00
        "('B', '2026-01-01', '05.111', 300.555, 0),"     // cost 300.555 -> 300.56 (or .55 by binary)
        "('B', '2026-01-01', '06.121', 99.994, 0),"      // expense 99.99
        "('C', '2026-01-01', '03.122', 0, 5000);"         // straight onto the profit account: replaced
        "UPDATE coa SET debet1 = 1, kredit1 = 2, saldo1 = 3 WHERE perkiraan = '01.112';"
        "UPDATE djurnal SET saldo = 42"));
    bool berjalan = false;
    simpan([&](Simpanan& s) { berjalan = ledger::hitung_ulang_total(s, hak::saldoPerkiraan); });
    EXPECT_TRUE(berjalan);

    const Total kas = total(d.db(), kKas);
    EXPECT_DOUBLE_EQ(kas.debet1, 2000.1234);
    EXPECT_DOUBLE_EQ(kas.kredit1, 765.5556);
    EXPECT_DOUBLE_EQ(kas.saldo1, 1234.57);

    const double hpp = total(d.db(), kHpp).saldo1;
    const double gaji = total(d.db(), kGaji).saldo1;
    const double penjualan = total(d.db(), kPenjualan).saldo1;
    EXPECT_DOUBLE_EQ(gaji, 99.99);
    EXPECT_DOUBLE_EQ(penjualan, 1000.0);
    const Total laba = total(d.db(), kLaba);
    EXPECT_DOUBLE_EQ(laba.debet1, hpp + gaji);
    EXPECT_DOUBLE_EQ(laba.kredit1, penjualan);
    EXPECT_DOUBLE_EQ(laba.saldo1, penjualan - hpp - gaji);

    // No lines: totals kept. Line balances untouched.
    const Total bank = total(d.db(), kBank);
    EXPECT_EQ(std::vector<double>({bank.debet1, bank.kredit1, bank.saldo1}), std::vector<double>({1, 2, 3}));
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE saldo <> 42"))->toInt(), 0);
}

TEST_F(Saldo, HitungUlangCepatTanpaBarisTidakMengubahApaPun)
{
    acak();
    const QMap<QString, Total> sebelum = semuaTotal(d.db());
    bool berjalan = true;
    simpan([&](Simpanan& s) { berjalan = ledger::hitung_ulang_total(s, hak::saldoPerkiraan); });
    EXPECT_FALSE(berjalan);
    harapSama(sebelum, semuaTotal(d.db()));
}

TEST_F(Saldo, TanpaLinkLabaSemuaDibatalkan)
{
    isiBuku();
    acak();
    d.jalankan(QStringLiteral("UPDATE djurnal SET saldo = 9; DELETE FROM penghubung WHERE kode = 'rl'"));
    const QMap<QString, Total> sebelum = semuaTotal(d.db());
    for (bool penuh : {true, false}) {
        try {
            Simpanan s(d.db(), QStringLiteral("01"));
            if (penuh)
                ledger::hitungUlangPenuh(s);
            else
                ledger::hitung_ulang_total(s, hak::saldoPerkiraan);
            s.selesai();
            ADD_FAILURE() << "no failure";
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), ledger::pesanLinkLabaRugi());
        }
        harapSama(sebelum, semuaTotal(d.db()));
        EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE saldo <> 9"))->toInt(), 0);
        EXPECT_TRUE(kunciBebas(d.db()));
    }
}

TEST_F(Saldo, HitungUlangSatuPerkiraanSamaDenganHitungUlangPenuh)
{
    isiBuku();
    d.jalankan(QStringLiteral("DELETE FROM djurnal WHERE perkiraan = '04.111' AND debet = 15"));
    simpan([](Simpanan& s) { ledger::hitungUlangPenuh(s); });
    const QMap<QString, Total> penuh = semuaTotal(d.db());

    for (const QString& p : {kKas, kLaba, kPenjualan, kHutang}) {
        acak();
        d.jalankan(QStringLiteral("UPDATE djurnal SET saldo = 0"));
        simpan([&](Simpanan& s) { ledger::hitung_ulang_perkiraan(s, hak::bukuBantu, p); });
        const QMap<QString, Total> hasil = semuaTotal(d.db());
        harapSama({{p, penuh[p]}}, {{p, hasil[p]}});
        // Other accounts are not touched, nor other accounts' lines.
        EXPECT_DOUBLE_EQ(hasil[kModal].saldo1, 56);
        EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE perkiraan <> ? AND saldo <> 0"),
                                 {p})->toInt(), 0);
        for (const auto& [tersimpan, harapan] : saldoBaris(d.db(), p, p.startsWith(QLatin1String("01"))))
            EXPECT_TRUE(dekat(tersimpan, harapan)) << p.toStdString();
    }

    Simpanan s(d.db(), QStringLiteral("01"));
    EXPECT_THROW(ledger::hitung_ulang_perkiraan(s, hak::bukuBantu, QStringLiteral("09.999")), GalatData);
}

TEST_F(Saldo, SaldoPeriodeDanBerjalan)
{
    isiBuku();
    d.jalankan(QStringLiteral("UPDATE coa SET saldo = 55"));  // another user's report figures
    EXPECT_TRUE(ledger::periodeBerjalan(3, 2026, jam::hariIni()));
    EXPECT_FALSE(ledger::periodeBerjalan(2, 2026, jam::hariIni()));
    EXPECT_FALSE(ledger::periodeBerjalan(3, 2025, jam::hariIni()));

    QList<std::pair<int, int>> kemajuan;
    const auto feb = ledger::saldoPeriode(d.db(), 2, 2026, [&](int i, int n, const QString&, const QString&) {
        kemajuan.append({i, n});
    });
    QMap<QString, double> saldo;
    for (const ledger::SaldoAkun& a : feb) {
        EXPECT_EQ(a.tingkat, QStringLiteral("D"));
        saldo.insert(a.perkiraan, a.saldo);
    }
    // Up to the end of February, December 2025 included; March's bank line left out.
    EXPECT_TRUE(angka::sama(saldo[kKas], 5000000 + 1250.75 - 700.10 - 300 - 114.99 + 120 - 40));
    EXPECT_TRUE(angka::sama(saldo[kBank], -410.33));
    EXPECT_TRUE(angka::sama(saldo[kHutang], 0));
    EXPECT_TRUE(angka::sama(saldo[kPenjualan], 1250.75 - 15));
    EXPECT_TRUE(angka::sama(saldo[kHpp], 700.10));
    // The profit account: only the lines posted to it.
    EXPECT_TRUE(angka::sama(saldo[kLaba], -300 + 120 - 40));
    EXPECT_EQ(kemajuan.last(), std::make_pair(int(feb.size()), int(feb.size())));

    // Before the first line: all zero.
    for (const ledger::SaldoAkun& a : ledger::saldoPeriode(d.db(), 11, 2025))
        EXPECT_EQ(angka::standar(a.saldo), QStringLiteral("0.00")) << a.perkiraan.toStdString();

    // The current period lists saldo1 as posted; nothing was written for the past periods.
    const auto berjalan = ledger::saldoBerjalan(d.db());
    EXPECT_EQ(berjalan.size(), feb.size());
    for (const ledger::SaldoAkun& a : berjalan)
        EXPECT_DOUBLE_EQ(a.saldo, total(d.db(), a.perkiraan).saldo1);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM coa WHERE saldo <> 55"))->toInt(), 0);
}

TEST_F(Saldo, KemajuanPerAkunDenganNomorDanNama)
{
    isiBuku();
    QStringList label;
    int terakhir = -1, semua = -1;
    simpan([&](Simpanan& s) {
        ledger::hitungUlangPenuh(s, [&](int i, int n, const QString& p, const QString& nama) {
            EXPECT_GE(i, terakhir);
            terakhir = i;
            semua = n;
            if (!p.isEmpty())
                label << p + QLatin1Char(' ') + nama;
        });
    });
    EXPECT_EQ(terakhir, semua);
    EXPECT_TRUE(label.contains(QStringLiteral("01.111 Kas")));
}

// The recompute in short saves lets another connection save between its blocks, and its totals
// come from the lines as they stand at its end, that save's lines included.
TEST_F(Saldo, HitungUlangBertahapMemberiJalanSimpananLain)
{
    isiBuku();
    acak();
    const QSqlDatabase lain = d.sambungan(QStringLiteral("lain"), 200);
    bool disimpan = false;
    ledger::hitungUlangPenuhBertahap(d.db(), QStringLiteral("01"), [&](int i, int n, const QString& p, const QString&) {
        // Between two blocks of lines, the lock free: the other user's sale goes in at once.
        if (disimpan || !p.isEmpty() || i == 0 || i == n)
            return;
        ledger::Jurnal j;
        j.tanggal = QDate(2026, 3, 15);
        j.kode = QStringLiteral("um");
        j.keterangan = QStringLiteral("lain");
        j.baris = {{kKas, {}, 777.25, 0}, {kPenjualan, {}, 0, 777.25}};
        Simpanan s(lain, QStringLiteral("01"));
        ledger::tulisJurnal(s, j);
        s.selesai();
        disimpan = true;
    });
    ASSERT_TRUE(disimpan);
    for (const QString& p : {kBank, kModal, kHpp})
        for (const auto& [tersimpan, harapan] : saldoBaris(d.db(), p, p != kModal))
            EXPECT_TRUE(dekat(tersimpan, harapan)) << p.toStdString();
    const QMap<QString, Total> bertahap = semuaTotal(d.db());
    EXPECT_TRUE(angka::sama(bertahap[kPenjualan].kredit1, 1250.75 + 777.25));
    simpan([](Simpanan& s) { ledger::hitungUlangPenuh(s); });
    harapSama(semuaTotal(d.db()), bertahap);
}

// An account's lines read a few at a time give every line the same running balance, to the last
// bit, as one read of them all: lines without a date and with an empty one, many lines of one
// day, odd cents, lines of one account far apart in entry order.
TEST_F(Saldo, HitungUlangBertahapDibacaSedikitDemiSedikitSamaPersis)
{
    isiBuku();
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) SELECT 'X' || (i / 2), "
        "CASE WHEN i % 17 = 0 THEN NULL WHEN i % 19 = 0 THEN '' WHEN i % 5 = 0 THEN '2026-02-14' "
        "ELSE date('2026-01-01', '+' || ((i * 37) % 90) || ' days') END, "
        "CASE WHEN i % 3 = 0 THEN '01.111' WHEN i % 3 = 1 THEN '04.111' ELSE '06.121' END, "
        "CASE WHEN i % 2 = 0 THEN (i * 7919 % 100003) / 100.0 + 0.1 ELSE 0 END, "
        "CASE WHEN i % 2 = 1 THEN (i * 104729 % 99991) / 100.0 + 0.07 ELSE 0 END FROM n"));
    for (const qint64 barisPerBaca : {qint64(1), qint64(3), qint64(7), barisPerBacaBergiliran}) {
        SCOPED_TRACE(barisPerBaca);
        d.jalankan(QStringLiteral("UPDATE djurnal SET saldo = -1"));
        ledger::hitungUlangPenuhBertahap(d.db(), QStringLiteral("01"), {}, {}, barisPerBaca);
        for (const QString& p : {kKas, kPenjualan, kGaji, kModal}) {
            const auto baris = saldoBaris(d.db(), p, p != kPenjualan && p != kModal);
            ASSERT_FALSE(baris.isEmpty());
            for (const auto& [tersimpan, harapan] : baris)
                EXPECT_EQ(tersimpan, harapan) << p.toStdString();
        }
    }
}

// A statement of the reading that runs past its bound (every one here, as on a machine too busy
// for any) is stopped and its lines read again in shorter pieces; the least piece, one date and
// the lines without a date are read whole the second time. Every line gets the same running
// balance, to the last bit, and after a stop the file is free: a colleague's save with almost no
// busy wait goes in.
TEST_F(Saldo, HitungUlangBertahapBacaanLewatBatasDibacaLagiLebihPendek)
{
    isiBuku();
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) SELECT 'X' || (i / 2), "
        "CASE WHEN i % 17 = 0 THEN NULL WHEN i % 5 = 0 THEN '2026-02-14' "
        "ELSE date('2026-01-01', '+' || ((i * 37) % 90) || ' days') END, "
        "CASE WHEN i % 3 = 0 THEN '01.111' WHEN i % 3 = 1 THEN '04.111' ELSE '06.121' END, "
        "CASE WHEN i % 2 = 0 THEN (i * 7919 % 100003) / 100.0 + 0.1 ELSE 0 END, "
        "CASE WHEN i % 2 = 1 THEN (i * 104729 % 99991) / 100.0 + 0.07 ELSE 0 END FROM n"));
    const QSqlDatabase lain = d.sambungan(QStringLiteral("lain"), 1);
    for (const qint64 barisPerBaca : {qint64(7), barisPerBacaBergiliran}) {
        SCOPED_TRACE(barisPerBaca);
        d.jalankan(QStringLiteral("UPDATE djurnal SET saldo = -1"));
        uji::SemuaBacaanLewatBatas lewat;
        int sebelumnya = 0;
        int disimpan = 0;
        ledger::hitungUlangPenuhBertahap(d.db(), QStringLiteral("01"), {}, [&] {
            if (lewat.dihentikan > sebelumnya) {
                Simpanan s(lain, QStringLiteral("01"));
                s.selesai();
                ++disimpan;
            }
            sebelumnya = lewat.dihentikan;
            return false;
        }, barisPerBaca);
        EXPECT_GT(lewat.dihentikan, 10);
        EXPECT_GT(disimpan, 10);
        for (const QString& p : {kKas, kPenjualan, kGaji, kModal}) {
            const auto baris = saldoBaris(d.db(), p, p != kPenjualan && p != kModal);
            ASSERT_FALSE(baris.isEmpty());
            for (const auto& [tersimpan, harapan] : baris)
                EXPECT_EQ(tersimpan, harapan) << p.toStdString();
        }
    }
    EXPECT_TRUE(kunciBebas(d.db()));
}

// The last save of the recompute in short saves takes the profit from the totals that earlier
// saves wrote from the lines: it sums no profit and loss account's lines (at five years hundreds
// of thousands, read at one moment while colleagues wait). Sales a colleague posts between the
// saves, before and after their accounts' totals were written, are counted once: the totals
// equal those of a recompute in one save.
TEST_F(Saldo, HitungUlangBertahapSimpananTerakhirTidakMenjumlahLabaRugi)
{
    isiBuku();
    acak();
    const QSqlDatabase lain = d.sambungan(QStringLiteral("lain"), 200);
    QList<QStringList> perPotongan;  // the statements run after each question between pieces
    const auto catat = [](unsigned, void* daftar, void* p, void*) -> int {
        char* teks = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p));
        static_cast<QList<QStringList>*>(daftar)->last() << QString::fromUtf8(teks);
        sqlite3_free(teks);
        return 0;
    };
    perPotongan.append(QStringList());
    sqlite3_trace_v2(sql::mesin(d.db()), SQLITE_TRACE_STMT, catat, &perPotongan);
    bool menulis = false;
    int dijual = 0;
    ledger::hitungUlangPenuhBertahap(
        d.db(), QStringLiteral("01"),
        [&](int i, int, const QString& p, const QString&) { menulis = menulis || (p.isEmpty() && i > 0); },
        [&] {
            perPotongan.append(QStringList());
            if (menulis) {
                ledger::Jurnal j;
                j.tanggal = QDate(2026, 3, 15);
                j.kode = QStringLiteral("um");
                j.baris = {{kKas, {}, 10.25, 0}, {kPenjualan, {}, 0, 10.25}};
                Simpanan s(lain, QStringLiteral("01"));
                ledger::tulisJurnal(s, j);
                s.selesai();
                ++dijual;
            }
            return false;
        },
        1);
    sqlite3_trace_v2(sql::mesin(d.db()), 0, nullptr, nullptr);
    ASSERT_GE(dijual, 2);
    const QStringList terakhir = perPotongan.last();
    ASSERT_FALSE(terakhir.isEmpty());
    for (const QString& p : {kPenjualan, kHpp, kGaji, kSewa})
        for (const QString& perintah : terakhir)
            EXPECT_FALSE(perintah.contains(QStringLiteral("FROM djurnal WHERE perkiraan = '%1'").arg(p)))
                << perintah.toStdString();
    EXPECT_TRUE(angka::sama(total(d.db(), kPenjualan).kredit1, 1250.75 + 10.25 * dijual));
    const QMap<QString, Total> bertahap = semuaTotal(d.db());
    simpan([](Simpanan& s) { ledger::hitungUlangPenuh(s); });
    harapSama(semuaTotal(d.db()), bertahap);
}

// "Batal" while the lines are being read: nothing is written, the lock is free, and the user
// hears that the run stopped.
TEST_F(Saldo, HitungUlangBertahapDihentikanSaatMembacaTidakMenulisApaPun)
{
    isiBuku();
    acak();
    d.jalankan(QStringLiteral("UPDATE djurnal SET saldo = -1"));
    const QMap<QString, Total> sebelum = semuaTotal(d.db());
    int ditanya = 0;
    EXPECT_THROW(ledger::hitungUlangPenuhBertahap(d.db(), QStringLiteral("01"), {}, [&] { return ++ditanya > 3; }, 1),
                 Dibatalkan);
    EXPECT_EQ(ditanya, 4);
    harapSama(sebelum, semuaTotal(d.db()));
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE saldo <> -1"))->toInt(), 0);
    EXPECT_TRUE(kunciBebas(d.db()));
}
