/*
 * Gives each statement test a database with a handful of known postings under a pinned date, so
 * that expected figures can be worked out by hand. The fixture sets the clock first, then posts
 * its entries through the journal writer; a test may add more before it asks for a statement. The
 * a1() and a2() shortcuts turn period texts into a statement as of the pinned date, and the free
 * helpers look up and compare the resulting rows.
 */
#pragma once
// The statements' fixture on the template chart, posted through the journal writer so that the
// running totals exist: 2023: 01.131 Dr 500 / 03.111 Cr 500; March 2024: 01.111 Dr 100 / 04.111 Cr
// 100, 05.111 Dr 60 / 01.131 Cr 60, 06.121 Dr 10 / 01.111 Cr 10; today 15 May 2024.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <QSqlQuery>

#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "reports/neraca.h"
#include "tests/support/database_uji.h"

namespace selvantar::uji_neraca {

using reports::AkunLaporan;

// These numbers must exist as detail accounts in the template chart, or posting to them and
// looking them up will fail.
const QString kKas = QStringLiteral("01.111");
const QString kPersediaan = QStringLiteral("01.131");
const QString kModal = QStringLiteral("03.111");
const QString kLaba = QStringLiteral("03.122");  // named by the 'rl' link
const QString kPenjualan = QStringLiteral("04.111");
const QString kHpp = QStringLiteral("05.111");
const QString kGaji = QStringLiteral("06.121");

// An absolute tolerance far below one cent, which absorbs the rounding of summed doubles.
inline bool dekat(double a, double b) { return std::fabs(a - b) < 1e-6; }

// Returns a reference into the list, so a caller that keeps it must keep the list too. A missing
// account fails the test but lets it run on with an empty row.
inline const AkunLaporan& cari(const QVector<AkunLaporan>& akun, const QString& perkiraan)
{
    for (const AkunLaporan& a : akun)
        if (a.perkiraan == perkiraan)
            return a;
    // Static, so the reference stays valid after the return.
    static const AkunLaporan kosong;
    ADD_FAILURE() << "no account " << perkiraan.toStdString();
    return kosong;
}

// For checking absence, where cari() would record a failure.
inline bool ada(const QVector<AkunLaporan>& akun, const QString& perkiraan)
{
    return std::any_of(akun.cbegin(), akun.cend(), [&](const AkunLaporan& a) { return a.perkiraan == perkiraan; });
}

class Neraca : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the postings and before any statement, since a1() and a2() take today from
        // this clock.
        jam::setel(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
        // The one entry of the earlier year: it separates statements that accumulate from those
        // that cover a single year.
        jurnal(QDate(2023, 6, 1), {{kPersediaan, {}, 500, 0}, {kModal, {}, 0, 500}});
        jurnal(QDate(2024, 3, 5), {{kKas, {}, 100, 0}, {kPenjualan, {}, 0, 100}});
        jurnal(QDate(2024, 3, 5), {{kHpp, {}, 60, 0}, {kPersediaan, {}, 0, 60}});
        jurnal(QDate(2024, 3, 20), {{kGaji, {}, 10, 0}, {kKas, {}, 0, 10}});
    }
    // The clock is shared by the whole program, so the pinned time must not stay behind for the
    // next test.
    void TearDown() override { jam::setel({}); }

    // Posts one entry in a Simpanan of its own, finished before returning, so a statement can be
    // read right after. Callers pass lines whose debits and credits are equal.
    void jurnal(const QDate& tanggal, QList<ledger::BarisJurnal> baris)
    {
        ledger::Jurnal j;
        j.tanggal = tanggal;
        j.kode = QStringLiteral("um");
        j.baris = std::move(baris);
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::tulisJurnal(s, j);
        s.selesai();
    }

    // A generated journal of 700 entries over 2023 and the first months of 2024, none on the
    // profit account.
    void jurnalAcak()
    {
        // The profit account 03.122 is left out because the statement fills it with the computed
        // profit.
        const QStringList akunAcak{"01.111", "01.112", "01.121", "01.131", "02.111", "02.121", "03.111",
                                   "04.111", "04.211", "05.111", "05.112", "06.121", "06.123"};
        // A fixed seed, with plain remainders instead of library distributions, gives the same
        // journal on every run and platform.
        std::mt19937 acak(7);
        // One Simpanan spans all 700 entries and is finished once at the end.
        Simpanan s(d.db(), QStringLiteral("01"));
        for (int n = 0; n < 700; ++n) {
            ledger::Jurnal j;
            // Adds 0 to 479 days, so the last possible date is 24 April 2024, before the pinned
            // today.
            j.tanggal = QDate(2023, 1, 1).addDays(int(acak() % 480));
            j.kode = QStringLiteral("um");
            double jumlah = 0;
            for (int k = 0; k < 3; ++k) {
                // An amount from 0.00 to 999.99 in whole cents.
                const double nilai = double(acak() % 100000) / 100.0;
                jumlah += nilai;
                j.baris.append({akunAcak[int(acak() % akunAcak.size())], {}, nilai, 0});
            }
            // One credit for the sum of the three debits balances the entry: 10.50 + 20.00 + 0.25
            // is matched by 30.75.
            j.baris.append({akunAcak[int(acak() % akunAcak.size())], {}, 0, jumlah});
            ledger::tulisJurnal(s, j);
        }
        s.selesai();
    }

    // With pintasan false, the current month is summed from the journal instead of the running
    // totals.
    QVector<AkunLaporan> a1(const QString& bulan, const QString& tahun, bool pintasan = true)
    {
        return reports::neraca(d.db(), reports::bacaPeriode(bulan, tahun), jam::hariIni(), pintasan);
    }
    QVector<AkunLaporan> a2(const QString& bulan, const QString& tahun)
    {
        return reports::neracaPercobaan(d.db(), reports::bacaPeriode(bulan, tahun), jam::hariIni());
    }

    // The test framework builds a new fixture for each test, so postings do not carry over.
    uji::DatabaseUji d;
};

}  // namespace selvantar::uji_neraca
