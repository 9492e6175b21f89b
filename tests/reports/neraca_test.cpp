// Statement figures on the template chart: netting, the balance sheet with its profit, the trial
// balance with its mark, the current-month shortcut, the period texts and labels, agreement with
// the ledger's past balances, and the three layouts on the page model.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <QMap>
#include <QSqlQuery>

#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/akun.h"
#include "ledger/posting.h"
#include "ledger/saldo.h"
#include "reports/bingkai.h"
#include "reports/neraca.h"
#include "tests/reports/neraca_uji.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using namespace selvantar::uji_neraca;
using reports::AkunLaporan;
using reports::Periode;

namespace {

// The totals of the balance-sheet accounts, as the balance sheet prints them.
reports::DebetKredit total(const QVector<AkunLaporan>& akun)
{
    // Sums as they stand, with no netting between accounts, so the two sides can be compared for
    // balance.
    reports::DebetKredit t;
    for (const AkunLaporan& a : akun) {
        // Rows with another kode are left out. Without this skip, the sales, cost and expense
        // accounts would be added on top of the profit that already contains them.
        if (a.kode != QLatin1String("n"))
            continue;
        t.debet += a.debet;
        t.kredit += a.kredit;
    }
    return t;
}

// Every row of the chart as text, to see that a statement left it alone.
QStringList isiBagan(const QSqlDatabase& db)
{
    // The fixed order lets two snapshots be compared row by row by index. Callers also use
    // startsWith() with an account number, so perkiraan has to be the first column of the text.
    return uji::baris(db, QStringLiteral("SELECT * FROM coa ORDER BY perkiraan"));
}

// Reads the mark that a trial balance run leaves on an account. The account has to exist, since
// the result is dereferenced directly.
QString kode2(const QSqlDatabase& db, const QString& perkiraan)
{
    return sql::satuNilai(db, QStringLiteral("SELECT kode2 FROM coa WHERE perkiraan = ?"), {perkiraan})->toString();
}

}  // namespace

// Netting keeps the difference on the larger side and puts 0 on the other: 30 debit against 100
// credit gives 0 and 70.
TEST(Netto, SisiYangLebihBesarMenyimpanSelisih)
{
    struct Kasus {
        double debet, kredit, hasilDebet, hasilKredit;
    };
    // One case for each outcome: credit larger, debit larger, and equal sides, which leave 0 on
    // both.
    for (const Kasus& k : {Kasus{30, 100, 0, 70}, Kasus{100, 30, 70, 0}, Kasus{50, 50, 0, 0}}) {
        const reports::DebetKredit n = reports::neto(k.debet, k.kredit);
        EXPECT_TRUE(dekat(n.debet, k.hasilDebet) && dekat(n.kredit, k.hasilKredit)) << k.debet << " / " << k.kredit;
    }
}

// Covers the way from the typed month and year to a period, and from a period to its printed
// labels.
TEST(PeriodeLaporan, TeksBulanDanLabelAkhirBulan)
{
    // The Indonesian short names, with the last day of each month in a year that is not a leap
    // year.
    const QStringList label{"31 Jan", "28 Feb", "31 Mar", "30 Apr", "31 Mei", "30 Jun",
                            "31 Jul", "31 Ags", "30 Sep", "31 Okt", "30 Nov", "31 Des"};
    // The month text carries a leading space, " 1" to " 12", which the parser has to accept.
    for (int b = 1; b <= 12; ++b)
        EXPECT_EQ(reports::labelAkhirBulan(reports::bacaPeriode(QStringLiteral(" %1").arg(b), "2023")), label[b - 1]);
    // 2024 is a leap year, so February ends on the 29th. The space before the year is accepted as
    // well.
    EXPECT_EQ(reports::labelAkhirBulan(reports::bacaPeriode(" 2", " 2024")), "29 Feb");
    EXPECT_EQ(reports::labelAkhirBulan(reports::bacaPeriode("3", "2024")), "31 Mar");

    // Refused are a month above 12, text that is no number, an empty month, month 0, a two-digit
    // year, a year with a letter in it and an empty year.
    for (const auto& [bulan, tahun] : QList<QPair<QString, QString>>{
             {"13", "2024"}, {"x", "2024"}, {"", "2024"}, {" 0", "2024"}, {" 3", "24"}, {" 3", "20x4"}, {" 3", ""}}) {
        // The failure line is reached when nothing was thrown. It does not stop the test, so the
        // remaining pairs are still tried.
        try {
            reports::bacaPeriode(bulan, tahun);
            ADD_FAILURE() << "accepted " << bulan.toStdString() << " " << tahun.toStdString();
        } catch (const GalatData& g) {
            // Each bad pair gives the same message, whether the month or the year is at fault.
            EXPECT_EQ(g.pesan(), "Bulan atau tahun tidak valid !");
        }
    }

    // The as-of label: today's date for the current month, else the month's end.
    const QDate hariIni(2024, 5, 15);
    // Today is passed in, so the result does not depend on the clock. May 2024 is the month of
    // that date and gives the day itself; April gives its last day.
    EXPECT_EQ(reports::labelPerTanggal({5, 2024}, hariIni), "15/Mei-");
    EXPECT_EQ(reports::labelPerTanggal({4, 2024}, hariIni), "30 Apr");
    // The comparatives' month-end labels.
    EXPECT_EQ(reports::labelAkhirBulan({12, 2024}, QLatin1Char('-')), "31-Des");
    // The separator changes, but the leap-year rule still applies.
    EXPECT_EQ(reports::labelAkhirBulan({2, 2024}, QLatin1Char('-')), "29-Feb");
}

// The balance sheet accumulates from the first journal line to the end of the chosen month, so the
// 2023 entry counts in March 2024. The result of sales, cost and expenses appears on the account
// named by the 'rl' link, although no line was posted there.
TEST_F(Neraca, SampaiAkhirBulanDenganTahunLaluDanLabaDiAkunRl)
{
    // Taken before any statement runs, for the comparison at the end of the test.
    const QStringList bagan = isiBagan(d.db());
    QVector<AkunLaporan> akun = a1(" 3", "2024");
    // Cash is 100 received less 10 paid, netted to the debit side.
    EXPECT_TRUE(dekat(cari(akun, kKas).debet, 90));
    // 500 bought in 2023 less 60 sold in March 2024.
    EXPECT_TRUE(dekat(cari(akun, kPersediaan).debet, 440));
    EXPECT_TRUE(dekat(cari(akun, kModal).kredit, 500));
    // Sales 100 less cost 60 less wages 10.
    EXPECT_TRUE(dekat(cari(akun, kLaba).kredit, 30));
    // Debit is 90 + 440 and credit is 500 + 30, so the profit is what makes the sheet balance.
    EXPECT_TRUE(dekat(total(akun).debet, 530) && dekat(total(akun).kredit, 530));

    // A loss stays a negative credit of the profit account.
    jurnal(QDate(2024, 3, 25), {{kGaji, {}, 200, 0}, {kKas, {}, 0, 200}});
    // Profit falls from 30 to 30 − 200 = −170, and cash from 90 to −110.
    akun = a1(" 3", "2024");
    EXPECT_TRUE(dekat(cari(akun, kLaba).kredit, -170));
    EXPECT_TRUE(dekat(cari(akun, kLaba).debet, 0));
    // Unlike the loss, overdrawn cash changes sides: it shows as 110 credit.
    EXPECT_TRUE(dekat(cari(akun, kKas).kredit, 110) && dekat(cari(akun, kKas).debet, 0));
    // Debit is inventory 440 alone. Credit is 500 + 110 − 170 = 440, so the negative credit keeps
    // both sides equal.
    EXPECT_TRUE(dekat(total(akun).debet, 440) && dekat(total(akun).kredit, 440));

    // Before any line: every figure 0 and no profit.
    for (const AkunLaporan& a : a1(" 12", "2022"))
        EXPECT_TRUE(dekat(a.debet, 0) && dekat(a.kredit, 0)) << a.perkiraan.toStdString();

    // Both results are dropped: the calls are made for what they might write to the chart, here
    // with the shortcut off and then through the trial balance.
    a1(" 3", "2024", false);
    a2(" 3", "2024");
    // The chart is untouched but for the new journal's totals (the mark was already there).
    const QStringList sesudah = isiBagan(d.db());
    EXPECT_EQ(sesudah.size(), bagan.size());
    // Cash and wages are exempt because the 25 March journal moved their running totals, and the
    // profit account because the trial balance writes its mark there.
    for (int i = 0; i < bagan.size(); ++i)
        if (!bagan[i].startsWith(kKas) && !bagan[i].startsWith(kGaji) && !bagan[i].startsWith(kLaba))
            EXPECT_EQ(sesudah[i], bagan[i]);
}

// The trial balance covers 1 January to the end of the chosen month of one year and keeps debit
// and credit apart. When that span has figures, it also marks the profit account in the chart and
// leaves it out of the result.
TEST_F(Neraca, NeracaPercobaanTahunItuSajaTanpaNettoDanTandaRl)
{
    // A value other than "d" is put in first, so that the later "d" can come from nothing but the
    // run.
    d.jalankan(QStringLiteral("UPDATE coa SET kode2 = '1' WHERE perkiraan = '03.122'"));
    const QStringList bagan = isiBagan(d.db());

    // A year without lines: zeros, no mark in that run.
    for (const AkunLaporan& a : a2(" 3", "2021"))
        EXPECT_TRUE(dekat(a.debet, 0) && dekat(a.kredit, 0)) << a.perkiraan.toStdString();
    // With nothing in 2021 the old value stays, and so does the rest of the chart.
    EXPECT_EQ(kode2(d.db(), kLaba), "1");
    EXPECT_EQ(isiBagan(d.db()), bagan);

    const QVector<AkunLaporan> akun = a2(" 3", "2024");
    struct Harap {
        QString perkiraan;
        double debet, kredit;
    };
    // Cash keeps 100 and 10 unnetted. Inventory shows just the 60 sold and capital shows nothing,
    // because their 500 belongs to 2023.
    for (const Harap& h : {Harap{kKas, 100, 10}, Harap{kPersediaan, 0, 60}, Harap{kPenjualan, 0, 100},
                           Harap{kModal, 0, 0}}) {
        const AkunLaporan& a = cari(akun, h.perkiraan);
        EXPECT_TRUE(dekat(a.debet, h.debet) && dekat(a.kredit, h.kredit)) << h.perkiraan.toStdString();
    }
    // Every figure is the account's sum of that year's lines to the end of March.
    for (const AkunLaporan& a : akun) {
        // TOTAL gives 0 for an account without lines, where SUM would give null. The range stops
        // before 1 April, so it takes in the whole of 31 March.
        QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT TOTAL(debet), TOTAL(kredit) FROM djurnal WHERE "
                                                           "perkiraan = ? AND tanggal >= '2024-01-01' AND tanggal < '2024-04-01'"),
                                    {a.perkiraan});
        // An aggregate without GROUP BY returns exactly one row, so this step needs no check.
        q.next();
        EXPECT_TRUE(dekat(a.debet, q.value(0).toDouble()) && dekat(a.kredit, q.value(1).toDouble())) << a.perkiraan.toStdString();
    }
    EXPECT_FALSE(ada(akun, kLaba));
    // The mark has replaced the "1" set at the start.
    EXPECT_EQ(kode2(d.db(), kLaba), "d");

    // Nothing else of the chart changed.
    const QStringList sesudah = isiBagan(d.db());
    for (int i = 0; i < bagan.size(); ++i)
        if (!bagan[i].startsWith(kLaba))
            EXPECT_EQ(sesudah[i], bagan[i]);

    // "SALDO" prints the running balance.
    reports::BingkaiCetak bingkai(d.db());
    // The layout works on the figures already computed, so the period texts passed here serve the
    // printing.
    const auto dok = reports::laporanNeracaPercobaan(bingkai, akun, " 3", "2024").susun();
    EXPECT_TRUE(dok.teksDari("Text6").contains("90.00"));  // 01.111: 100 − 10
    // The debits of the three March journals: 100 + 60 + 10. The credits below add up to the same.
    EXPECT_EQ(dok.teksDari("Function1"), QStringList{"170.00"});
    EXPECT_EQ(dok.teksDari("Function2"), QStringList{"170.00"});
    EXPECT_FALSE(dok.teksDari("Text1").contains(kLaba));
}

// The clock stands at 15 May 2024, so May is the current month and may be read from the running
// totals instead of the journal.
TEST_F(Neraca, BulanBerjalanMembacaTotalBerjalan)
{
    // A line after today counts through the running totals; the grouped statement reads the
    // journal to the month's end and leaves it out.
    jurnal(QDate(2024, 6, 3), {{kKas, {}, 25, 0}, {kModal, {}, 0, 25}});
    // 90 from the fixture plus the 25 dated 3 June.
    EXPECT_TRUE(dekat(cari(a1(" 5", "2024"), kKas).debet, 115));
    // With the shortcut off, the sums stop at 31 May and the June line drops out.
    EXPECT_TRUE(dekat(cari(a1(" 5", "2024", false), kKas).debet, 90));
    const QVector<AkunLaporan> percobaan = a2(" 5", "2024");
    // The trial balance uses the running totals too: 100 + 25 debit, with the 10 credit still
    // apart.
    EXPECT_TRUE(dekat(cari(percobaan, kKas).debet, 125) && dekat(cari(percobaan, kKas).kredit, 10));
}

// With no line dated after the current month, the running totals and the journal must give the
// same figures. The totals are rebuilt first, so this also checks the full recalculation.
TEST_F(Neraca, PintasanSamaDenganJurnalSetelahHitungUlang)
{
    {
        // The inner block ends the Simpanan before the statements are read.
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::hitungUlangPenuh(s);
        s.selesai();
    }
    // The two calls also write the period differently, "5" against " 5", and must still mean the
    // same month.
    const QVector<AkunLaporan> pintasan = a1("5", " 2024");
    const QVector<AkunLaporan> jurnal = a1(" 5", "2024", false);
    // Fatal on purpose: the loop indexes both lists with one counter, and a shorter second list
    // would be read past its end.
    ASSERT_EQ(pintasan.size(), jurnal.size());
    for (int i = 0; i < pintasan.size(); ++i)
        EXPECT_TRUE(dekat(pintasan[i].debet, jurnal[i].debet) && dekat(pintasan[i].kredit, jurnal[i].kredit))
            << pintasan[i].perkiraan.toStdString();
}

// Compares two independent computations, the statement and the ledger's period balance, account by
// account over a large generated journal.
TEST_F(Neraca, SesuaiSaldoPeriodeBukuBesar)
{
    jurnalAcak();
    // All five months lie before the pinned May 2024, in both years and out of order.
    for (const Periode p : {Periode{3, 2024}, Periode{12, 2023}, Periode{2, 2024}, Periode{4, 2024}, Periode{7, 2023}}) {
        const QVector<AkunLaporan> akun = reports::neraca(d.db(), p, jam::hariIni());
        // Rebuilds the profit from the ledger's balances, to be compared with the statement after
        // the loop.
        double laba = 0;
        for (const ledger::SaldoAkun& s : ledger::saldoPeriode(d.db(), p.bulan, p.tahun)) {
            // Skipped because the statement puts the computed profit here, while the ledger knows
            // just the posted lines.
            if (s.perkiraan == kLaba)
                continue;
            const AkunLaporan& a = cari(akun, s.perkiraan);
            // The statement holds two sides and the ledger one signed balance, so the sides are
            // first turned into the balance for the account's group.
            EXPECT_NEAR(akun::geserSaldo(a.grup, a.debet, a.kredit), s.saldo, 1e-6) << s.perkiraan.toStdString();
            // Revenue adds; cost of goods and expenses subtract. The fixture's entries alone would
            // give 100 − 60 − 10 = 30.
            if (s.grup == QLatin1String("PENDAPATAN"))
                laba += s.saldo;
            else if (s.grup == QLatin1String("HPP") || s.grup == QLatin1String("BIAYA"))
                laba -= s.saldo;
        }
        EXPECT_NEAR(cari(akun, kLaba).kredit, laba, 1e-6) << p.bulan << "/" << p.tahun;
    }
}

// Two faults in the data: a journal line on an account that is not a detail account stops both
// statements, while a missing profit link stops the balance sheet alone.
TEST_F(Neraca, GalatAkunBukanDetailDanTanpaLinkRl)
{
    // A line on a heading account, from an older file: the file refuses new ones.
    uji::tulisBerkasLama(d.db(), QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) "
                                                "VALUES ('X', '2024-02-01', '01.100', 5, 0)"));
    // Wrapped in std::function because each lambda has its own type and the list needs one common
    // type.
    for (const auto& hitung : {std::function<void()>([&] { a1(" 3", "2024"); }),
                               std::function<void()>([&] { a2(" 3", "2024"); })}) {
        try {
            hitung();
            ADD_FAILURE() << "no error";
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), "Nomor perkiraan \"01.100\" tidak ada di daftar perkiraan detail !");
        }
    }
    // The stray line goes first, since its error would otherwise be thrown again and hide the one
    // about the link.
    d.jalankan(QStringLiteral("DELETE FROM djurnal WHERE nomor = 'X'; DELETE FROM penghubung WHERE kode = 'rl'"));
    try {
        a1(" 3", "2024");
        ADD_FAILURE() << "no error";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), "Ada masalah pada setup RUGI LABA !");
    }
    // The trial balance prints without the mark.
    EXPECT_TRUE(dekat(cari(a2(" 3", "2024"), kKas).debet, 100));
}

// Lays out one set of March figures twice, flat and grouped, and reads the texts back by control
// name.
TEST_F(Neraca, TataLetakNeracaDanNeracaGrup)
{
    reports::BingkaiCetak bingkai(d.db());
    const QVector<AkunLaporan> akun = a1(" 3", "2024");

    const auto neraca = reports::laporanNeraca(bingkai, akun, " 3", "2024").susun();
    const auto& h = neraca.halaman.first();
    EXPECT_TRUE(h.ada("Laporan Neraca"));
    // The month is printed as it was passed in, leading space included.
    EXPECT_EQ(neraca.teksDari("Label12"), QStringList{" 3"});
    EXPECT_EQ(neraca.teksDari("Label14"), QStringList{"2024"});
    EXPECT_EQ(neraca.teksDari("Text5"), (QStringList{"ASET", "LIABILITAS", "EKUITAS"}));
    EXPECT_EQ(neraca.teksDari("Function1"), QStringList{"530.00"});
    EXPECT_EQ(neraca.teksDari("Function2"), QStringList{"530.00"});
    // The sales account is in the list handed over, but it is no balance-sheet account and gets no
    // line.
    EXPECT_FALSE(neraca.teksDari("Text1").contains(kPenjualan));

    const auto grup = reports::laporanNeracaGrup(bingkai, akun, " 3", "2024").susun();
    EXPECT_EQ(grup.teksDari("txtSak"), (QStringList{"ASET", "LIABILITAS", "EKUITAS"}));
    // Groups without a single posting, such as the liabilities, are printed too.
    EXPECT_EQ(grup.teksDari("txtGrup"),
              (QStringList{"AKTIVA LANCAR", "AKTIVA TETAP", "HUTANG LANCAR", "HUTANG JANGKA PANJANG", "MODAL PEMILIK"}));
    EXPECT_EQ(grup.teksDari("txtSubgrup").first(), "KAS DAN BANK");
    EXPECT_EQ(grup.teksDari("Text1").first(), "01.111");
    // Grouping must neither lose nor repeat an account against the flat layout.
    EXPECT_EQ(grup.teksDari("Text1").size(), neraca.teksDari("Text1").size());
    // Totals of the sub-group "PERSEDIAAN", the group "AKTIVA LANCAR" and the section "ASET".
    const QStringList subgrup = grup.teksDari("txtTotalSubgrup");
    // Captions and sums come one per sub-group in the same order, so the caption's position finds
    // its sum: 500 − 60 = 440.
    EXPECT_EQ(grup.teksDari("sumDebetSubgrup")[subgrup.indexOf("PERSEDIAAN")], "440.00");
    // Current assets come first: cash 90 + inventory 440. The section total is the same, as fixed
    // assets have no postings.
    EXPECT_EQ(grup.teksDari("sumDebetGrup").first(), "530.00");
    EXPECT_EQ(grup.teksDari("sumDebetSak").first(), "530.00");
    // Equity is the last section: capital 500 + profit 30.
    EXPECT_EQ(grup.teksDari("sumKreditSak").last(), "530.00");
    EXPECT_EQ(grup.teksDari("Function1"), QStringList{"530.00"});
    EXPECT_EQ(grup.teksDari("Function2"), QStringList{"530.00"});
    // The caption and the total label have to stand together on one page, whichever page that is.
    bool adaTotal = false;
    for (const auto& hal : grup.halaman)
        adaTotal = adaTotal || (hal.ada("TOTAL") && hal.ada("Total :"));
    EXPECT_TRUE(adaTotal);

    // An account whose sub-group is missing is not printed.
    d.jalankan(QStringLiteral("UPDATE coa SET grup3 = 'TIDAK ADA' WHERE perkiraan = '01.131'"));
    // The chart is read again here, so the changed sub-group is seen.
    const QList<QVariantMap> baris = reports::barisBertingkat(d.db(), reports::akunDetail(d.db()), reports::Hierarki::Neraca);
    EXPECT_TRUE(std::none_of(baris.cbegin(), baris.cend(), [](const QVariantMap& b) { return b.value("perkiraan") == "01.131"; }));
    const QList<QVariantMap> rugiLaba = reports::barisBertingkat(d.db(), reports::akunDetail(d.db()), reports::Hierarki::RugiLaba);
    // The same account list goes in, but this hierarchy begins at sales: the asset, liability and
    // equity accounts before it are filtered out.
    EXPECT_EQ(rugiLaba.first().value("perkiraan"), kPenjualan);
}
