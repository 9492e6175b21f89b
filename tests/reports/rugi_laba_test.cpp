// Profit and loss, the report list's statements from the running totals and the two-period
// comparatives: their figures on the statements' fixture, agreement with the ledger's past
// balances and with a full recompute, the failures that stop a statement, and their layouts on
// the page model.
#include <gtest/gtest.h>

#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/akun.h"
#include "ledger/saldo.h"
#include "platform/report/halaman.h"
#include "reports/bingkai.h"
#include "reports/neraca.h"
#include "tests/reports/jendela_uji.h"
#include "tests/reports/neraca_uji.h"

using namespace selvantar;
using namespace selvantar::uji_neraca;
using reports::AkunLaporan;
using reports::Komparasi;
using reports::Periode;

namespace {

// Wraps the statements under test for the cases below, on the ledger that the Neraca fixture sets
// up. Its March 2024 gives most expected values: sales 100, cost of goods 60 and expenses 10, so a
// profit of 30, with cash at 90 and inventory at 440.
class RugiLaba : public Neraca {
protected:
    // Takes month and year as the text a user picks, the month padded as in " 3"; bacaPeriode
    // turns them into a Periode. The result holds both the account rows and the profit.
    reports::RugiLaba a3(const QString& bulan, const QString& tahun)
    {
        return reports::rugiLabaBulan(d.db(), reports::bacaPeriode(bulan, tahun));
    }
    // Needs today's date because the current month is answered from the running totals and an
    // earlier month from the journal. The call also writes: it sets kode2 of the profit account in
    // coa.
    QVector<AkunLaporan> a12a(const QString& bulan, const QString& tahun)
    {
        return reports::rugiLabaAkumulasi(d.db(), reports::bacaPeriode(bulan, tahun), jam::hariIni());
    }
    // The two periods land in fixed places: pertama fills each row's kredit and total1, kedua
    // fills debet and total2. Swapping the arguments swaps the columns on the page.
    reports::HasilKomparatif komparatif(Komparasi jenis, const Periode& pertama, const Periode& kedua)
    {
        return reports::komparatif(d.db(), jenis, pertama, kedua);
    }
    // Reads the mark straight from the table, to see what a statement left there. The result is
    // dereferenced at once, so perkiraan must be an account that exists in coa.
    QString kode2(const QString& perkiraan)
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT kode2 FROM coa WHERE perkiraan = ?"), {perkiraan})->toString();
    }
    // Rebuilds the running totals in coa from the journal, replacing amounts that a test wrote
    // there by hand. selesai() comes last, so it is not reached when the recompute throws.
    void hitungUlang()
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::hitungUlangPenuh(s);
        s.selesai();
    }

    // The message of a statement that stops.
    template <typename F>
    QString galat(F hitung)
    {
        // Only GalatData counts as a statement that stops; an exception of another type leaves
        // this method and fails the test.
        try {
            hitung();
        } catch (const GalatData& g) {
            return g.pesan();
        }
        // Differs from every expected message, so a statement that wrongly runs through shows up
        // as a readable mismatch.
        return QStringLiteral("(no error)");
    }
};

// Expected when a journal line names a heading account such as 01.100 instead of a detail account;
// the message carries the account's number.
const QString kBukanDetail = QStringLiteral("Nomor perkiraan \"01.100\" tidak ada di daftar perkiraan detail !");
// Expected when the 'rl' row of penghubung is gone and a statement has to place the profit on its
// account.
const QString kTanpaRl = QStringLiteral("Ada masalah pada setup RUGI LABA !");

}  // namespace

// Follows one month through rugiLabaBulan and then through both page layouts, with a month that
// has lines, the current month, an empty month and a regrouped account.
TEST_F(RugiLaba, BulananDariJurnalBulanItuSaja)
{
    // A line after today in May: the current month is read from the journal too, up to its end.
    jurnal(QDate(2024, 5, 20), {{kKas, {}, 7, 0}, {kPenjualan, {}, 0, 7}});
    // Falls just past the end of May: were the upper bound missing, May's sales would read 7 + 9 =
    // 16 instead of 7.
    jurnal(QDate(2024, 6, 2), {{kKas, {}, 9, 0}, {kPenjualan, {}, 0, 9}});

    const reports::RugiLaba maret = a3(" 3", "2024");
    struct Harap {
        QString perkiraan;
        double saldo;
    };
    // In the monthly statement costs and expenses are positive like revenue; the accumulated one
    // gives them a minus sign. The profit is therefore 100 - 60 - 10 = 30, not the sum of the
    // rows.
    for (const Harap& h : {Harap{kPenjualan, 100}, Harap{kHpp, 60}, Harap{kGaji, 10}, Harap{kKas, 0}})
        EXPECT_TRUE(dekat(cari(maret.akun, h.perkiraan).saldo, h.saldo)) << h.perkiraan.toStdString();
    EXPECT_TRUE(dekat(maret.laba, 30));
    // Balance-sheet accounts take no part, their lines in the month notwithstanding.
    EXPECT_TRUE(dekat(cari(maret.akun, kKas).debet, 0));

    const reports::RugiLaba mei = a3(" 5", "2024");
    EXPECT_TRUE(dekat(cari(mei.akun, kPenjualan).saldo, 7));
    EXPECT_TRUE(dekat(mei.laba, 7));

    // A month without lines is no error: the accounts still come back, with zeros, and the page
    // prints a profit of 0.00.
    const reports::RugiLaba kosong = a3(" 4", "2024");
    EXPECT_TRUE(std::all_of(kosong.akun.cbegin(), kosong.akun.cend(),
                            [](const AkunLaporan& a) { return dekat(a.saldo, 0) && dekat(a.debet, 0) && dekat(a.kredit, 0); }));
    EXPECT_TRUE(dekat(kosong.laba, 0));

    // A "04" account of another group: no figure, yet its lines count in the profit.
    d.jalankan(QStringLiteral("UPDATE coa SET grup = 'LAINNYA' WHERE perkiraan = '04.111'"));
    // The row's figure depends on the group, the profit does not: worked out from the rows it
    // would now be 0 - 60 - 10 = -70.
    const reports::RugiLaba lain = a3(" 3", "2024");
    EXPECT_TRUE(dekat(cari(lain.akun, kPenjualan).saldo, 0));
    EXPECT_TRUE(dekat(lain.laba, 30));

    // The page: the profit-and-loss accounts, their group totals and the profit in "Standard".
    reports::BingkaiCetak bingkai(d.db());
    // maret was computed before the UPDATE above, so its rows still carry the old group and sales
    // print under PENDAPATAN with 100.00.
    const auto dok = reports::laporanRugiLaba(bingkai, maret, " 3", "2024").susun();
    EXPECT_EQ(dok.teksDari("Label10"), QStringList{"30.00"});
    EXPECT_EQ(dok.teksDari("Label12"), QStringList{" 3"});
    EXPECT_EQ(dok.teksDari("Text5"), (QStringList{"PENDAPATAN", "BEBAN POKOK PENJUALAN", "BEBAN USAHA"}));
    EXPECT_EQ(dok.teksDari("Function3"), (QStringList{"100.00", "60.00", "10.00"}));
    EXPECT_EQ(dok.teksDari("Text1").first(), kPenjualan);
    EXPECT_FALSE(dok.teksDari("Text1").contains(kKas));
    EXPECT_TRUE(dok.halaman.last().ada("Laba Bulan Ini  =  Pendapatan - HPP - Biaya"));
    EXPECT_EQ(reports::laporanRugiLaba(bingkai, kosong, " 4", "2024").susun().teksDari("Label10"), QStringList{"0.00"});

    const auto grup = reports::laporanRugiLabaGrup(bingkai, maret, " 3", "2024").susun();
    EXPECT_EQ(grup.teksDari("txtSak"), (QStringList{"PENDAPATAN", "BEBAN POKOK PENJUALAN", "BEBAN USAHA"}));
    EXPECT_EQ(grup.teksDari("sumSaldoSak"), (QStringList{"100.00", "60.00", "10.00"}));
    EXPECT_EQ(grup.teksDari("Label10"), QStringList{"30.00"});
}

// Checks both bounds of the current month, and that the year is compared as well as the month,
// then the page that prints sub-group sums in place of accounts.
TEST_F(RugiLaba, BulanIniHanyaBulanDanTahunHariIni)
{
    // Makes March 2024 the current month, so that the fixture's figures serve for this statement.
    jam::setel(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    // Takes the month's expense of 10 away, leaving 100 - 60 = 40. The two lines added next must
    // stay out: with the month alone compared, sales would be 1099, and with the day before the
    // month let in, expenses would be 5.
    d.jalankan(QStringLiteral("DELETE FROM djurnal WHERE tanggal = '2024-03-20'"));
    jurnal(QDate(2023, 3, 10), {{kKas, {}, 999, 0}, {kPenjualan, {}, 0, 999}});
    jurnal(QDate(2024, 2, 29), {{kGaji, {}, 5, 0}, {kKas, {}, 0, 5}});

    const QDate hariIni = jam::hariIni();
    const reports::RugiLaba r = reports::rugiLabaBulan(d.db(), {hariIni.month(), hariIni.year()});
    EXPECT_TRUE(dekat(cari(r.akun, kPenjualan).saldo, 100));
    EXPECT_TRUE(dekat(cari(r.akun, kHpp).saldo, 60));
    EXPECT_TRUE(dekat(cari(r.akun, kGaji).saldo, 0));

    reports::BingkaiCetak bingkai(d.db());
    const auto dok = reports::laporanRugiLabaBulanIni(bingkai, r, hariIni).susun();
    EXPECT_EQ(dok.teksDari("Label10"), QStringList{"40.00"});
    EXPECT_EQ(dok.teksDari("Label12"), QStringList{"3"});
    EXPECT_EQ(dok.teksDari("Label14"), QStringList{"2024"});
    // One line per sub-group with its accounts' sums, no account lines.
    EXPECT_TRUE(dok.teksDari("Text1").isEmpty());
    // Titles and sums are read as two lists in the same print order, so a title's position finds
    // its sum. The title has to be on the page, as indexOf gives -1 otherwise.
    const QStringList subgrup = dok.teksDari("txtTotalSubgrup");
    EXPECT_EQ(subgrup.first(), "PENJUALAN");
    EXPECT_EQ(dok.teksDari("sumSaldoSubgrup")[subgrup.indexOf("PENJUALAN")], "100.00");
    EXPECT_EQ(dok.teksDari("sumSaldoSubgrup")[subgrup.indexOf("HARGA POKOK BARANG DAGANG")], "60.00");
    EXPECT_EQ(dok.teksDari("txtGrup").first(), "PENDAPATAN USAHA");
    // A group whose accounts are all zero keeps its line, here the expenses with 0.00.
    EXPECT_EQ(dok.teksDari("sumSaldoSak"), (QStringList{"100.00", "60.00", "0.00"}));
    // The caption and TOTAL have to stand together on one page, whichever page that is; finding
    // them on two different pages does not count.
    bool labaBulanIni = false;
    for (const auto& h : dok.halaman)
        labaBulanIni = labaBulanIni || (h.ada("Laba Bulan Ini  =  Pendapatan - HPP - Biaya") && h.ada("TOTAL"));
    EXPECT_TRUE(labaBulanIni);
}

TEST_F(RugiLaba, AkumulasiDenganTahunLaluDanPintasanBulanIni)
{
    // Set before the first call, so that the "d" read back below can only have been written by the
    // statement.
    d.jalankan(QStringLiteral("UPDATE coa SET kode2 = 'a' WHERE perkiraan = '03.122'"));
    const QVector<AkunLaporan> maret = a12a(" 3", "2024");
    struct Harap {
        QString perkiraan;
        double saldo3;
    };
    // saldo3 is signed by its effect on the profit, so the page's Function1 is a plain sum: 100 -
    // 60 - 10 = 30.
    for (const Harap& h : {Harap{kPenjualan, 100}, Harap{kHpp, -60}, Harap{kGaji, -10}})
        EXPECT_TRUE(dekat(cari(maret, h.perkiraan).saldo3, h.saldo3)) << h.perkiraan.toStdString();
    // The profit account is marked whatever its code held, and never printed.
    EXPECT_EQ(kode2(kLaba), "d");

    reports::BingkaiCetak bingkai(d.db());
    const auto dok = reports::laporanRugiLabaAkumulasi(bingkai, maret, "31 Mar", "2024").susun();
    EXPECT_EQ(dok.teksDari("Function1"), QStringList{"30.00"});
    EXPECT_EQ(dok.teksDari("Text5"), (QStringList{"PENDAPATAN", "BEBAN POKOK PENJUALAN", "BEBAN USAHA"}));
    EXPECT_EQ(dok.teksDari("Function3"), (QStringList{"100.00", "-60.00", "-10.00"}));
    EXPECT_FALSE(dok.teksDari("Text1").contains(kLaba));
    EXPECT_FALSE(dok.teksDari("Text1").contains(kKas));
    EXPECT_EQ(dok.teksDari("Label12"), QStringList{"31 Mar"});
    EXPECT_TRUE(dok.halaman.first().ada("Nama Koperasi      :"));
    EXPECT_TRUE(dok.halaman.last().ada("Laba sampai dengan bulan ini :"));

    // Earlier years count: a 2023 sale is in March 2024's figures.
    jurnal(QDate(2023, 8, 1), {{kKas, {}, 50, 0}, {kPenjualan, {}, 0, 50}});
    // Accumulated sales are now 100 + 50 = 150. The checks below build on this line, so their
    // order matters.
    EXPECT_TRUE(dekat(cari(a12a(" 3", "2024"), kPenjualan).saldo3, 150));

    // The current month: the running totals, a line after today included, and today's label.
    jurnal(QDate(2024, 6, 3), {{kKas, {}, 25, 0}, {kPenjualan, {}, 0, 25}});
    // Running totals carry no dates, so the June line counts in May: 150 + 25 = 175. April is read
    // from the journal up to its own end and stays at 150.
    EXPECT_TRUE(dekat(cari(a12a(" 5", "2024"), kPenjualan).saldo3, 175));
    // For the current month the label takes today's day, 15 May, rather than the last day of the
    // month.
    EXPECT_EQ(reports::labelPerTanggal({5, 2024}, jam::hariIni()), "15/Mei-");
    EXPECT_TRUE(dekat(cari(a12a(" 4", "2024"), kPenjualan).saldo3, 150));
}

// Compares both profit-and-loss statements with the ledger's own period balances, so the test
// needs no fixed figures and holds for whatever jurnalAcak writes.
TEST_F(RugiLaba, SesuaiSaldoPeriodeBukuBesar)
{
    jurnalAcak();
    // Keys the balances at a period's end by account number, so that rows of a statement can be
    // looked up in them.
    const auto saldo = [&](const Periode& p) {
        QHash<QString, ledger::SaldoAkun> hasil;
        for (const ledger::SaldoAkun& s : ledger::saldoPeriode(d.db(), p.bulan, p.tahun))
            hasil.insert(s.perkiraan, s);
        return hasil;
    };
    // All four lie before the current month, which would be answered from the running totals.
    // January 2024 also tests the step back over a year's end.
    for (const Periode p : {Periode{3, 2024}, Periode{1, 2024}, Periode{12, 2023}, Periode{7, 2023}}) {
        const QVector<AkunLaporan> akumulasi = reports::rugiLabaAkumulasi(d.db(), p, jam::hariIni());
        const reports::RugiLaba bulanan = reports::rugiLabaBulan(d.db(), p);
        const auto sekarang = saldo(p);
        // The balances one month earlier; for January that is December of the year before. The
        // difference between the two ends is the month's own movement.
        const auto sebelum = saldo(p.bulan == 1 ? Periode{12, p.tahun - 1} : Periode{p.bulan - 1, p.tahun});
        double laba = 0;
        for (const AkunLaporan& a : akumulasi) {
            if (!akun::labaRugi(a.grup))
                continue;
            // sekarang is const, so QHash's operator[] returns a value, a default one for an
            // account it lacks; binding it to the reference keeps it alive for the loop body.
            const ledger::SaldoAkun& s = sekarang[a.perkiraan];
            // Revenue positive, cost of goods and expenses negative.
            const double tanda = a.grup == QLatin1String("PENDAPATAN") ? 1 : -1;
            EXPECT_NEAR(a.saldo3, tanda * s.saldo, 1e-6) << a.perkiraan.toStdString();
            const double gerak = s.saldo - sebelum[a.perkiraan].saldo;
            // The monthly saldo is compared without the sign, while the profit adds the signed
            // movement: revenue raises it, costs and expenses lower it.
            EXPECT_NEAR(cari(bulanan.akun, a.perkiraan).saldo, gerak, 1e-6) << a.perkiraan.toStdString();
            laba += tanda * gerak;
        }
        EXPECT_NEAR(bulanan.laba, laba, 1e-6) << p.bulan << "/" << p.tahun;
    }
}

TEST_F(RugiLaba, DaftarLaporanDariTotalBerjalan)
{
    // Writes totals past the journal to get two cases: an asset with more credit than debit, and
    // an account whose sides cancel out. They last until hitungUlang() below.
    d.jalankan(QStringLiteral("UPDATE coa SET debet1 = 30, kredit1 = 100 WHERE perkiraan = '01.121';"
                              "UPDATE coa SET debet1 = 45, kredit1 = 45 WHERE perkiraan = '01.112';"
                              "UPDATE coa SET kode2 = '1' WHERE perkiraan = '03.122'"));
    const QVector<AkunLaporan> a7 = reports::neracaBerjalan(d.db());
    const QVector<AkunLaporan> a9 = reports::neracaPercobaanBerjalan(d.db());
    struct Harap {
        QString perkiraan;
        double debet7, kredit7, debet9, kredit9;
    };
    // The balance sheet nets each account to one side, so 30 against 100 becomes a credit of 70
    // and 45 against 45 becomes nothing. The trial balance keeps both sides as they are.
    for (const Harap& h : {Harap{"01.121", 0, 70, 30, 100}, Harap{"01.112", 0, 0, 45, 45}}) {
        EXPECT_TRUE(dekat(cari(a7, h.perkiraan).debet, h.debet7) && dekat(cari(a7, h.perkiraan).kredit, h.kredit7))
            << h.perkiraan.toStdString();
        EXPECT_TRUE(dekat(cari(a9, h.perkiraan).debet, h.debet9) && dekat(cari(a9, h.perkiraan).kredit, h.kredit9))
            << h.perkiraan.toStdString();
    }
    EXPECT_EQ(kode2(kLaba), "d");
    EXPECT_EQ(cari(a9, kLaba).kode2, "d");

    // After a full recompute, every figure of a9 is its account's running totals and the sums of
    // its journal lines (the profit account aside); a7 nets them.
    hitungUlang();
    const QVector<AkunLaporan> bersih9 = reports::neracaPercobaanBerjalan(d.db());
    const QVector<AkunLaporan> bersih7 = reports::neracaBerjalan(d.db());
    for (const AkunLaporan& a : bersih9) {
        // uji::baris joins a row's columns with "|", hence the split into debit and credit.
        const QStringList langsung =
            uji::baris(d.db(), QStringLiteral("SELECT debet1, kredit1 FROM coa WHERE perkiraan = ?"), {a.perkiraan});
        ASSERT_EQ(langsung.size(), 1);
        const QStringList dk = langsung.first().split(QLatin1Char('|'));
        EXPECT_TRUE(dekat(a.debet, dk.value(0).toDouble()) && dekat(a.kredit, dk.value(1).toDouble()))
            << a.perkiraan.toStdString();
        const reports::DebetKredit n = reports::neto(a.debet, a.kredit);
        EXPECT_TRUE(dekat(cari(bersih7, a.perkiraan).debet, n.debet) && dekat(cari(bersih7, a.perkiraan).kredit, n.kredit));
        // The profit account is left out here because its figure is the computed profit, not the
        // sum of journal lines booked on it.
        if (a.perkiraan == kLaba)
            continue;
        QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT TOTAL(debet), TOTAL(kredit) FROM djurnal WHERE perkiraan = ?"),
                                    {a.perkiraan});
        q.next();
        EXPECT_TRUE(dekat(a.debet, q.value(0).toDouble()) && dekat(a.kredit, q.value(1).toDouble()))
            << a.perkiraan.toStdString();
    }

    // Pages: a9 lists every account but the marked one under its headings; a7 one line per
    // sub-group.
    reports::BingkaiCetak bingkai(d.db());
    const auto percobaan = reports::laporanNeracaPercobaanBerjalan(bingkai, bersih9, jam::hariIni()).susun();
    EXPECT_EQ(percobaan.teksDari("txtSak"),
              (QStringList{"ASET", "LIABILITAS", "EKUITAS", "PENDAPATAN", "BEBAN POKOK PENJUALAN", "BEBAN USAHA"}));
    EXPECT_EQ(percobaan.teksDari("txtGrup").first(), "AKTIVA LANCAR");
    EXPECT_EQ(percobaan.teksDari("txtSubgrup").first(), "KAS DAN BANK");
    EXPECT_EQ(percobaan.teksDari("Text1").first(), kKas);
    EXPECT_FALSE(percobaan.teksDari("Text1").contains(kLaba));
    EXPECT_TRUE(percobaan.teksDari("Text1").contains(kPenjualan));
    EXPECT_EQ(percobaan.teksDari("Function1"), percobaan.teksDari("Function2"));
    // Gross movements, not balances: netted, each side would be 600 (90 + 440 + 60 + 10 against
    // 500 + 100). The profit of 30 is in neither, since its account is not listed and the revenue
    // and expense accounts already hold it.
    EXPECT_EQ(percobaan.teksDari("Function1"), QStringList{"670.00"});
    EXPECT_EQ(percobaan.teksDari("Label12").first(), "5");
    bool total = false;
    for (const auto& h : percobaan.halaman)
        total = total || (h.ada("TOTAL") && h.ada("Total :"));
    EXPECT_TRUE(total);

    const auto neraca = reports::laporanNeracaBerjalan(bingkai, bersih7, jam::hariIni()).susun();
    EXPECT_TRUE(neraca.teksDari("Text1").isEmpty());
    const QStringList subgrup = neraca.teksDari("txtTotalSubgrup");
    EXPECT_EQ(neraca.teksDari("sumDebetSubgrup")[subgrup.indexOf("KAS DAN BANK")], "90.00");
    EXPECT_EQ(neraca.teksDari("sumDebetSubgrup")[subgrup.indexOf("PERSEDIAAN")], "440.00");
    EXPECT_EQ(neraca.teksDari("txtPerkiraanSubgrup").first(), "01.110");
    EXPECT_EQ(neraca.teksDari("sumDebetSak").first(), "530.00");
    // Here the profit account does count: assets 90 + 440 = 530 equal capital 500 plus profit 30.
    EXPECT_EQ(neraca.teksDari("Function1"), QStringList{"530.00"});
    EXPECT_EQ(neraca.teksDari("Function2"), QStringList{"530.00"});
    EXPECT_EQ(neraca.teksDari("txtSak"), (QStringList{"ASET", "LIABILITAS", "EKUITAS"}));
}

TEST_F(RugiLaba, KomparatifNeracaSamaDenganNeraca)
{
    const Periode maret{3, 2024};
    // The same month on both sides must give equal columns, and each must agree with the ordinary
    // balance sheet.
    const reports::HasilKomparatif sama = komparatif(Komparasi::Neraca, maret, maret);
    const QVector<AkunLaporan> neraca = a1(" 3", "2024");
    for (const QString& p : {kKas, kPersediaan, kModal, kLaba}) {
        const AkunLaporan& a = cari(sama.akun, p);
        EXPECT_TRUE(dekat(a.kredit, a.debet)) << p.toStdString();
        const AkunLaporan& n = cari(neraca, p);
        // The balance sheet has netted each account, so one of its two sides is 0 and their sum is
        // the single amount the comparative shows, such as 90 + 0 for cash.
        EXPECT_TRUE(dekat(a.kredit, n.debet + n.kredit)) << p.toStdString();
    }
    EXPECT_TRUE(dekat(cari(sama.akun, kKas).kredit, 90));
    EXPECT_TRUE(dekat(sama.total1, 530) && dekat(sama.total2, 530));
    // Profit-and-loss accounts carry their own figures; the page lists the balance sheet only.
    EXPECT_TRUE(dekat(cari(sama.akun, kHpp).kredit, 60));

    reports::BingkaiCetak bingkai(d.db());
    const auto dok = reports::laporanKomparatif(bingkai, Komparasi::Neraca, sama, {" 3", "2024", " 3", "2024"}).susun();
    EXPECT_EQ(dok.teksDari("label3"), QStringList{"Total Pasiva"});
    // label30 carries the second period's total on every comparative. The first period's goes to
    // label19 on the balance sheet and to label31 on the profit and loss, and the unused one must
    // stay empty.
    EXPECT_EQ(dok.teksDari("label19"), QStringList{"530.00"});
    EXPECT_EQ(dok.teksDari("label30"), QStringList{"530.00"});
    EXPECT_TRUE(dok.teksDari("label31").isEmpty());
    EXPECT_TRUE(dok.teksDari("Function1").isEmpty());
    EXPECT_EQ(dok.teksDari("Label6"), QStringList{"Laporan Neraca Komparatif"});
    EXPECT_EQ(dok.teksDari("Label12"), QStringList{"Per"});
    EXPECT_EQ(dok.teksDari("Label14"), QStringList{"31-Mar-2024 dan 31-Mar-2024"});
    EXPECT_EQ(dok.teksDari("Label13"), QStringList{"Bulan "});
    EXPECT_FALSE(dok.teksDari("Text1").contains(kPenjualan));

    // A line on the profit account itself counts in the liabilities and equity, while its row
    // shows the profit alone.
    jurnal(QDate(2024, 3, 25), {{kKas, {}, 5, 0}, {kLaba, {}, 0, 5}});
    // Liabilities and equity come to 500 + 30 + 5 = 535, while the profit row stays at 30.
    // December 2022 lies before all the lines and gives the empty side.
    const reports::HasilKomparatif langsung = komparatif(Komparasi::Neraca, maret, {12, 2022});
    EXPECT_TRUE(dekat(cari(langsung.akun, kLaba).kredit, 30));
    EXPECT_TRUE(dekat(langsung.total1, 535));
    // A period without lines: zeros and a total of 0.
    EXPECT_TRUE(dekat(langsung.total2, 0));
    EXPECT_TRUE(std::all_of(langsung.akun.cbegin(), langsung.akun.cend(), [](const AkunLaporan& a) { return dekat(a.debet, 0); }));
    EXPECT_EQ(reports::laporanKomparatif(bingkai, Komparasi::Neraca, langsung, {" 3", "2024", " 12", "2022"})
                  .susun()
                  .teksDari("label30"),
              QStringList{"0.00"});
}

TEST_F(RugiLaba, KomparatifRugiLaba)
{
    jurnal(QDate(2024, 12, 10), {{kKas, {}, 80, 0}, {kPenjualan, {}, 0, 80}});
    jurnal(QDate(2025, 1, 10), {{kKas, {}, 20, 0}, {kPenjualan, {}, 0, 20}});
    jurnal(QDate(2025, 1, 11), {{kGaji, {}, 3, 0}, {kKas, {}, 0, 3}});

    const reports::HasilKomparatif bulanan = komparatif(Komparasi::RugiLabaBulanan, {1, 2025}, {12, 2024});
    EXPECT_TRUE(dekat(cari(bulanan.akun, kPenjualan).debet, 80));   // left: December 2024
    EXPECT_TRUE(dekat(cari(bulanan.akun, kPenjualan).kredit, 20));  // right: January 2025
    EXPECT_TRUE(dekat(cari(bulanan.akun, kGaji).kredit, 3));
    EXPECT_TRUE(dekat(cari(bulanan.akun, kKas).kredit, 0));  // only "04" to "06"
    // January is 20 - 3 = 17 and December 80; neither takes in the fixture's March.
    EXPECT_TRUE(dekat(bulanan.total1, 17) && dekat(bulanan.total2, 80));

    // Accumulated: every line to each month's end, earlier years included.
    const reports::HasilKomparatif tahunan = komparatif(Komparasi::RugiLabaTahunan, {1, 2025}, {3, 2024});
    EXPECT_TRUE(dekat(cari(tahunan.akun, kPenjualan).kredit, 200));
    EXPECT_TRUE(dekat(cari(tahunan.akun, kPenjualan).debet, 100));
    // To January 2025: sales 100 + 80 + 20 = 200, less cost 60 and expenses 10 + 3, gives 127. To
    // March 2024 it is the fixture's 30.
    EXPECT_TRUE(dekat(tahunan.total1, 127) && dekat(tahunan.total2, 30));

    reports::BingkaiCetak bingkai(d.db());
    const auto dok =
        reports::laporanKomparatif(bingkai, Komparasi::RugiLabaBulanan, bulanan, {" 1", "2025", " 12", "2024"}).susun();
    EXPECT_EQ(dok.teksDari("Label6"), QStringList{"Laporan Rugi Laba Bulanan Komparatif"});
    // The second period is named first because its column stands on the left; Label9 and Label10
    // follow the same order and keep the month's padding.
    EXPECT_EQ(dok.teksDari("Label14"), QStringList{"31-Des-2024 dan 31-Jan-2025"});
    EXPECT_EQ(dok.teksDari("Label9"), QStringList{" 12/2024"});
    EXPECT_EQ(dok.teksDari("Label10"), QStringList{" 1/2025"});
    EXPECT_EQ(dok.teksDari("Label12"), QStringList{"Per "});
    EXPECT_EQ(dok.teksDari("label3"), QStringList{"R/L"});
    EXPECT_EQ(dok.teksDari("label31"), QStringList{"17.00"});
    EXPECT_EQ(dok.teksDari("label30"), QStringList{"80.00"});
    EXPECT_TRUE(dok.teksDari("label19").isEmpty());
    EXPECT_TRUE(dok.teksDari("Function1").isEmpty() && dok.teksDari("Function2").isEmpty());
    EXPECT_TRUE(dok.teksDari("Label5").isEmpty());  // no "Total" caption without its sums
    EXPECT_TRUE(dok.teksDari("Label11").isEmpty());
    // Every text prints whole at its size: the period of two dates too.
    EXPECT_EQ(uji_laporan::tidakUtuh(dok.halaman.first()), QStringList());
    EXPECT_EQ(dok.teksDari("Text5"), (QStringList{"PENDAPATAN", "BEBAN POKOK PENJUALAN", "BEBAN USAHA"}));
    // Both periods' profit stand on the "R/L" row, in the same bold type.
    const auto teks = [&](const char* nama) -> const platform::laporan::TeksHalaman* {
        // Finds the first text of that name on any page, ignoring case. The pointer leads into
        // dok, so it is good only while dok lives, and it is null when nothing matches.
        for (const platform::laporan::Halaman& h : dok.halaman)
            for (const platform::laporan::TeksHalaman& t : h.teks)
                if (t.nama.compare(QLatin1String(nama), Qt::CaseInsensitive) == 0)
                    return &t;
        return nullptr;
    };
    for (const char* nama : {"label30", "label31"}) {
        const platform::laporan::TeksHalaman* t = teks(nama);
        // Both texts must exist before their pointers are used; ASSERT ends the test here where
        // EXPECT would go on to a null pointer.
        ASSERT_TRUE(t && teks("label3")) << nama;
        EXPECT_EQ(t->kotak.top(), teks("label3")->kotak.top()) << nama;
        EXPECT_TRUE(t->huruf.tebal) << nama;
    }
    EXPECT_EQ(reports::laporanKomparatif(bingkai, Komparasi::RugiLabaTahunan, tahunan, {" 1", "2025", " 3", "2024"})
                  .susun()
                  .teksDari("Label6"),
              QStringList{"Laporan Rugi Laba Tahunan Komparatif"});
}

TEST_F(RugiLaba, GalatMenghentikanLaporan)
{
    // A line on a heading account, from an older file: the file refuses new ones.
    uji::tulisBerkasLama(d.db(), QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) "
                                                "VALUES ('X', '2024-03-02', '01.100', 5, 0)"));
    // The bad line is on a balance-sheet heading, yet it stops the accumulated profit and loss
    // too. For the monthly statement it is moved to 04.100, among the accounts that statement
    // reads.
    EXPECT_EQ(galat([&] { a12a(" 3", "2024"); }), kBukanDetail);
    EXPECT_EQ(galat([&] { komparatif(Komparasi::Neraca, {3, 2024}, {3, 2024}); }), kBukanDetail);
    uji::tulisBerkasLama(d.db(), QStringLiteral("UPDATE djurnal SET perkiraan = '04.100' WHERE nomor = 'X'"));
    EXPECT_EQ(galat([&] { a3(" 3", "2024"); }),
              QStringLiteral("Nomor perkiraan \"04.100\" tidak ada di daftar perkiraan detail !"));
    // The bad line goes first, so that the next message can only come from the missing link.
    d.jalankan(QStringLiteral("DELETE FROM djurnal WHERE nomor = 'X'; DELETE FROM penghubung WHERE kode = 'rl'"));
    EXPECT_EQ(galat([&] { komparatif(Komparasi::Neraca, {3, 2024}, {4, 2024}); }), kTanpaRl);
    EXPECT_EQ(galat([&] { reports::neracaPercobaanBerjalan(d.db()); }), kTanpaRl);
    // The profit and loss place no profit: they need no link.
    EXPECT_TRUE(dekat(komparatif(Komparasi::RugiLabaBulanan, {3, 2024}, {3, 2024}).total1, 30));
    // With the bad line deleted, March is back to the fixture's sales of 100, and the missing link
    // does not stop this statement.
    EXPECT_TRUE(dekat(cari(a12a(" 3", "2024"), kPenjualan).saldo3, 100));
}
