// The worksheet, the annual statements, the budget comparisons and the daily balance sheet: their
// figures on the statements' fixture, agreement with the balance sheet and the ledger's past
// balances over a generated journal, the failures that stop them, and their layouts on the page
// model.
#include <gtest/gtest.h>

#include "core/galat.h"
#include "core/jam.h"
#include "ledger/akun.h"
#include "ledger/saldo.h"
#include "platform/report/halaman.h"
#include "reports/bingkai.h"
#include "reports/neraca.h"
#include "tests/reports/neraca_uji.h"

using namespace selvantar;
using namespace selvantar::uji_neraca;
using reports::AkunLaporan;
using reports::Lajur;
using reports::Periode;

namespace {

class NeracaLajur : public Neraca {
protected:
    QVector<AkunLaporan> lajur(Lajur jenis, const Periode& p) { return reports::neracaLajur(d.db(), jenis, p, jam::hariIni()); }
    QVector<AkunLaporan> a14(int bulan, int tahun) { return lajur(Lajur::Bulanan, {bulan, tahun}); }
    QVector<AkunLaporan> harian(const QDate& tanggal) { return reports::neracaHarian(d.db(), tanggal, jam::hariIni()); }
};

// Six figures of a worksheet row: opening, movement, closing.
struct Enam {
    QString perkiraan;
    double debet3, kredit3, debet2, kredit2, debet, kredit;
};

void periksa(const QVector<AkunLaporan>& akun, const QList<Enam>& harap)
{
    for (const Enam& h : harap) {
        const AkunLaporan& a = cari(akun, h.perkiraan);
        const double nyata[] = {a.debet3, a.kredit3, a.debet2, a.kredit2, a.debet, a.kredit};
        const double ingin[] = {h.debet3, h.kredit3, h.debet2, h.kredit2, h.debet, h.kredit};
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(dekat(nyata[i], ingin[i])) << h.perkiraan.toStdString() << " column " << i << ": " << nyata[i];
    }
}

// The closing figures of two runs agree account by account, `kecuali` aside.
void samaPenutup(const QVector<AkunLaporan>& a, const QVector<AkunLaporan>& b, const QString& kecuali = {})
{
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].perkiraan == kecuali)
            continue;
        EXPECT_TRUE(dekat(a[i].debet, b[i].debet) && dekat(a[i].kredit, b[i].kredit)) << a[i].perkiraan.toStdString();
    }
}

}  // namespace

TEST_F(NeracaLajur, BulanMaretSaldoAwalMutasiAkhir)
{
    // The template's profit account carries the trial balance's mark.
    const QVector<AkunLaporan> maret = a14(3, 2024);
    periksa(maret, {{kPersediaan, 500, 0, 0, 60, 440, 0},
                    {kKas, 0, 0, 100, 10, 90, 0},
                    {kModal, 0, 500, 0, 0, 0, 500},
                    {kPenjualan, 0, 0, 0, 100, 0, 100},
                    {kHpp, 0, 0, 60, 0, 60, 0},
                    {kLaba, 0, 0, 0, 30, 0, 30}});

    // April has no line: no movement, opening equal to closing; the profit to its end stays.
    periksa(a14(4, 2024), {{kPersediaan, 440, 0, 0, 0, 440, 0}, {kKas, 90, 0, 0, 0, 90, 0}, {kLaba, 0, 30, 0, 0, 0, 30}});

    // The page: the marked profit account is computed but not printed; groups by code and class.
    reports::BingkaiCetak bingkai(d.db());
    const auto dok = reports::laporanNeracaLajur(bingkai, Lajur::Bulanan, maret,
                                                 reports::labelLajur(Lajur::Bulanan, {3, 2024}, jam::hariIni()), "2024")
                         .susun();
    EXPECT_FALSE(dok.teksDari("Text1").contains(kLaba));
    EXPECT_TRUE(dok.teksDari("Text1").contains(kModal));
    EXPECT_EQ(dok.teksDari("Label6").first(), QString{"Laporan Neraca Lajur"});
    EXPECT_EQ(dok.teksDari("Label12").first(), QString{"31 Mar"});
    EXPECT_EQ(dok.teksDari("Label14").first(), QString{"2024"});
    EXPECT_EQ(dok.teksDari("Text10"), (QStringList{"ASET", "LIABILITAS", "EKUITAS", "PENDAPATAN", "BEBAN POKOK PENJUALAN", "BEBAN USAHA"}));
    // Grand totals: opening 500 / 500, movement 170 / 170, closing 600 / 600 (the profit not printed).
    const QList<QPair<QString, QString>> total{{"Function1", "500.00"},  {"Function2", "500.00"},
                                               {"Function23", "170.00"}, {"Function24", "170.00"},
                                               {"Function25", "600.00"}, {"Function26", "600.00"}};
    for (const auto& [nama, nilai] : total)
        EXPECT_EQ(dok.teksDari(nama), QStringList{nilai}) << nama.toStdString();
    EXPECT_TRUE(dok.halaman.last().ada("Disiapkan,"));
}

TEST_F(NeracaLajur, SaldoAwalDiSisiKelasnya)
{
    struct Kasus {
        QString grup;
        double debet, kredit, debet2, kredit2;  // closing and movement
        double saldo2, saldo3, debet3, kredit3;
    };
    const QList<Kasus> kasus{
        {"AKTIVA", 500, 0, 300, 100, 200, 300, 300, 0},
        // The balance changes side in the month: opening on one side, closing on the other.
        {"AKTIVA", 0, 50, 0, 150, -150, 100, 100, 0},
        {"HUTANG", 20, 0, 70, 0, -70, 50, 0, 50},
        {"PENDAPATAN", 0, 40, 0, 40, 40, 0, 0, 0},
    };
    for (const Kasus& k : kasus) {
        QVector<AkunLaporan> akun(1);
        akun[0].grup = k.grup;
        akun[0].debet = k.debet;
        akun[0].kredit = k.kredit;
        akun[0].debet2 = k.debet2;
        akun[0].kredit2 = k.kredit2;
        reports::hitungSaldoAwal(akun);
        EXPECT_TRUE(dekat(akun[0].saldo2, k.saldo2) && dekat(akun[0].saldo3, k.saldo3) && dekat(akun[0].debet3, k.debet3) &&
                    dekat(akun[0].kredit3, k.kredit3))
            << k.grup.toStdString() << " " << k.debet << "/" << k.kredit;
    }
}

TEST_F(NeracaLajur, BulanIniDariSaldoBerjalanDanLabaPresisiGanda)
{
    // Today's month: the closing figures are the running totals (here moved by hand), the
    // movement the month's lines.
    jurnal(QDate(2024, 5, 2), {{kKas, {}, 7, 0}, {kPenjualan, {}, 0, 7}});
    d.jalankan(QStringLiteral("UPDATE coa SET debet1 = debet1 + 1000 WHERE perkiraan = '01.111'"));
    const QVector<AkunLaporan> mei = a14(5, 2024);
    periksa(mei, {{kKas, 1090, 0, 7, 0, 1097, 0}});
    EXPECT_EQ(reports::labelLajur(Lajur::Bulanan, {5, 2024}, jam::hariIni()), "15/Mei-");

    // A profit beyond seven digits keeps its cents in the closing and the movement.
    jurnal(QDate(2024, 2, 10), {{kKas, {}, 123456789.12, 0}, {kPenjualan, {}, 0, 123456789.12}});
    const AkunLaporan& laba = cari(a14(2, 2024), kLaba);
    EXPECT_EQ(laba.kredit, 123456789.12);
    EXPECT_EQ(laba.kredit2, 123456789.12);
}

TEST_F(NeracaLajur, SesuaiNeracaBukuBesarDanBulanSebelumnya)
{
    jurnalAcak();
    const auto saldo = [&](const Periode& p) {
        QHash<QString, double> hasil;
        for (const ledger::SaldoAkun& s : ledger::saldoPeriode(d.db(), p.bulan, p.tahun))
            hasil.insert(s.perkiraan, s.saldo);
        return hasil;
    };
    for (const Periode p : {Periode{3, 2024}, Periode{1, 2024}, Periode{7, 2023}}) {
        const QVector<AkunLaporan> lajurIni = a14(p.bulan, p.tahun);
        const QVector<AkunLaporan> neraca = a1(QStringLiteral(" %1").arg(p.bulan), QString::number(p.tahun));
        samaPenutup(lajurIni, neraca);
        const auto buku = saldo(p);
        for (const AkunLaporan& a : lajurIni)
            if (a.perkiraan != kLaba)
                EXPECT_TRUE(dekat(akun::geserSaldo(a.grup, a.debet, a.kredit), buku.value(a.perkiraan)))
                    << a.perkiraan.toStdString() << " " << p.bulan << "/" << p.tahun;

        // The opening of the month is the closing of the month before.
        const QVector<AkunLaporan> sebelum = p.bulan == 1 ? a14(12, p.tahun - 1) : a14(p.bulan - 1, p.tahun);
        for (int i = 0; i < lajurIni.size(); ++i)
            if (lajurIni[i].perkiraan != kLaba)
                EXPECT_TRUE(dekat(lajurIni[i].debet3, sebelum[i].debet) && dekat(lajurIni[i].kredit3, sebelum[i].kredit))
                    << lajurIni[i].perkiraan.toStdString();
    }

    // A year opens with the closing of the year before.
    const QVector<AkunLaporan> t2024 = lajur(Lajur::MutasiTahunan, {0, 2024});
    const QVector<AkunLaporan> t2023 = lajur(Lajur::MutasiTahunan, {0, 2023});
    for (int i = 0; i < t2024.size(); ++i)
        if (t2024[i].perkiraan != kLaba)
            EXPECT_TRUE(dekat(t2024[i].debet3, t2023[i].debet) && dekat(t2024[i].kredit3, t2023[i].kredit))
                << t2024[i].perkiraan.toStdString();
}

TEST_F(NeracaLajur, Tahunan)
{
    const QVector<AkunLaporan> t2023 = lajur(Lajur::MutasiTahunan, {0, 2023});
    periksa(t2023, {{kPersediaan, 0, 0, 500, 0, 500, 0}, {kModal, 0, 0, 0, 500, 0, 500}, {kLaba, 0, 0, 0, 0, 0, 0}});
    EXPECT_EQ(reports::labelLajur(Lajur::MutasiTahunan, {5, 2023}, jam::hariIni()), "31 Des");

    // The year 2024 from the journal (a month other than today's in the hidden list).
    periksa(lajur(Lajur::MutasiTahunan, {3, 2024}),
            {{kPersediaan, 500, 0, 0, 60, 440, 0}, {kPenjualan, 0, 0, 0, 100, 0, 100}, {kLaba, 0, 0, 0, 30, 0, 30}});

    // A year without lines: no movement and no profit of the year; opening equal to closing.
    periksa(lajur(Lajur::MutasiTahunan, {0, 2025}),
            {{kPersediaan, 440, 0, 0, 0, 440, 0}, {kPenjualan, 0, 100, 0, 0, 0, 100}, {kLaba, 0, 30, 0, 0, 0, 30}});

    // Today's month and year: the closing from the running totals, today's label.
    d.jalankan(QStringLiteral("UPDATE coa SET debet1 = debet1 + 1000 WHERE perkiraan = '01.111'"));
    periksa(lajur(Lajur::MutasiTahunan, {5, 2024}), {{kKas, 1000, 0, 100, 10, 1090, 0}});
    EXPECT_EQ(reports::labelLajur(Lajur::MutasiTahunan, {5, 2024}, jam::hariIni()), "15/Mei-");

    // The pages: each sets its title on the shared layout; the equity changes print only "03".
    reports::BingkaiCetak bingkai(d.db());
    const auto mutasi = reports::laporanNeracaLajur(bingkai, Lajur::MutasiTahunan, t2023, "31 Des", " 2023").susun();
    EXPECT_EQ(mutasi.teksDari("Label6").first(), QString{"Mutasi Neraca Tahunan"});
    EXPECT_EQ(mutasi.teksDari("Label14").first(), QString{" 2023"});
    EXPECT_TRUE(mutasi.teksDari("Text1").contains(kKas));
    d.jalankan(QStringLiteral("UPDATE coa SET kode2 = '1' WHERE perkiraan = '03.122'"));
    const auto modal = reports::laporanNeracaLajur(bingkai, Lajur::PerubahanModal, reports::neracaLajur(d.db(), Lajur::PerubahanModal, {0, 2023}, jam::hariIni()), "31 Des", "2023").susun();
    EXPECT_EQ(modal.teksDari("Label6").first(), QString{"Perubahan Modal (Ekuitas) Tahunan"});
    const QStringList nomor = modal.teksDari("Text1");
    EXPECT_TRUE(nomor.contains(kLaba));  // unmarked
    EXPECT_TRUE(std::all_of(nomor.cbegin(), nomor.cend(), [](const QString& n) { return n.startsWith("03"); }));
}

TEST_F(NeracaLajur, AnggaranActualLawanBudget)
{
    d.jalankan(QStringLiteral("UPDATE coa SET b3 = 150, b4 = 999, tahun = '2019' WHERE perkiraan = '04.111'"));
    d.jalankan(QStringLiteral("UPDATE coa SET b3 = 80, tahun = '2024' WHERE perkiraan = '06.123'"));
    const QVector<AkunLaporan> maret = reports::anggaran(d.db(), reports::bacaPeriode("3", "2024"));
    struct Harap {
        QString perkiraan;
        double actual, budget;
    };
    for (const Harap& h : {Harap{kPenjualan, 100, 150}, Harap{"06.123", 0, 80}, Harap{kPersediaan, 440, 0},
                           Harap{kModal, 500, 0}, Harap{kLaba, 30, 0}, Harap{kGaji, 10, 0}}) {
        const AkunLaporan& a = cari(maret, h.perkiraan);
        EXPECT_TRUE(dekat(a.debet, h.actual) && dekat(a.kredit, h.budget) && dekat(a.saldo3, h.actual - h.budget))
            << h.perkiraan.toStdString() << " " << a.debet << " " << a.kredit;
    }
    // Before any line: no profit written, budgets still shown.
    const QVector<AkunLaporan> awal = reports::anggaran(d.db(), reports::bacaPeriode(" 3", "2020"));
    EXPECT_TRUE(dekat(cari(awal, kLaba).debet, 0));
    EXPECT_TRUE(dekat(cari(awal, kPenjualan).saldo3, -150));

    reports::BingkaiCetak bingkai(d.db());
    const auto rl = reports::laporanAnggaran(bingkai, false, maret, "3", "2024").susun();
    EXPECT_EQ(rl.teksDari("Label6"), QStringList{"Laporan Rugi Laba Actual VS Budget"});
    EXPECT_EQ(rl.teksDari("Label9"), QStringList{"Actual "});
    EXPECT_EQ(rl.teksDari("Label10"), QStringList{"Anggaran"});
    EXPECT_EQ(rl.teksDari("Label16"), QStringList{"Selisih"});
    EXPECT_EQ(rl.teksDari("Label12"), QStringList{"3"});
    EXPECT_EQ(rl.teksDari("Text1").first(), kPenjualan);
    EXPECT_FALSE(rl.teksDari("Text1").contains(kKas));
    EXPECT_TRUE(rl.teksDari("Text6").contains("-50.00"));
    EXPECT_TRUE(rl.teksDari("Function1").isEmpty());
    EXPECT_TRUE(rl.teksDari("Label3").isEmpty());

    // The balance sheet: one group per class even with the marked profit account among the equity.
    const auto neraca =
        reports::laporanAnggaran(bingkai, true, reports::anggaran(d.db(), {3, 2024}), " 3", "2024").susun();
    EXPECT_EQ(neraca.teksDari("Label6"), QStringList{"Laporan Neraca Actual VS Budget"});
    EXPECT_EQ(neraca.teksDari("Text5"), (QStringList{"ASET", "LIABILITAS", "EKUITAS"}));
    EXPECT_TRUE(neraca.teksDari("Text1").contains(kLaba));
    EXPECT_FALSE(neraca.teksDari("Text1").contains(kPenjualan));
    EXPECT_TRUE(neraca.teksDari("Function2").isEmpty());
}

TEST_F(NeracaLajur, NeracaHarian)
{
    jurnal(QDate(2024, 3, 10), {{kLaba, {}, 5, 0}, {kKas, {}, 0, 5}});
    // Before the first line: nothing anywhere.
    const QVector<AkunLaporan> kosong = harian(QDate(2023, 5, 31));
    EXPECT_TRUE(std::all_of(kosong.cbegin(), kosong.cend(),
                            [](const AkunLaporan& a) { return dekat(a.debet, 0) && dekat(a.kredit, 0); }));

    // The month's last day gives the balance sheet of the month; the profit account keeps the
    // debit of its own lines and shows the profit as credit.
    const QVector<AkunLaporan> akhirMaret = harian(QDate(2024, 3, 31));
    samaPenutup(akhirMaret, a1(" 3", "2024"));
    EXPECT_TRUE(dekat(cari(akhirMaret, kLaba).debet, 5));
    EXPECT_TRUE(dekat(cari(akhirMaret, kLaba).kredit, 30));

    // The day's own lines count.
    EXPECT_TRUE(dekat(cari(harian(QDate(2024, 3, 20)), kKas).debet, 85));
    EXPECT_TRUE(dekat(cari(harian(QDate(2024, 3, 19)), kKas).debet, 95));

    // Today: the running totals.
    d.jalankan(QStringLiteral("UPDATE coa SET debet1 = debet1 + 1000 WHERE perkiraan = '01.111'"));
    EXPECT_TRUE(dekat(cari(harian(QDate(2024, 5, 15)), kKas).debet, 1085));
    EXPECT_TRUE(dekat(cari(harian(QDate(2024, 5, 14)), kKas).debet, 85));

    reports::BingkaiCetak bingkai(d.db());
    const auto dok = reports::laporanNeracaHarian(bingkai, akhirMaret, "31/03/2024").susun();
    EXPECT_EQ(dok.teksDari("Label6").first(), QString{"Laporan Neraca Harian"});
    EXPECT_EQ(dok.teksDari("Label12").first(), QString{"31/03/2024"});
    EXPECT_EQ(dok.teksDari("Label13"), QStringList{"Sampai"});
    EXPECT_EQ(dok.teksDari("Label14").first(), QString{""});
    EXPECT_EQ(dok.teksDari("Label15"), QStringList{""});
    EXPECT_FALSE(dok.teksDari("Text1").contains(kPenjualan));
    EXPECT_TRUE(dok.teksDari("Text1").contains(kLaba));
}

TEST_F(NeracaLajur, GalatMenghentikanLaporan)
{
    const auto galat = [](const auto& hitung) {
        try {
            hitung();
        } catch (const GalatData& g) {
            return g.pesan();
        }
        return QStringLiteral("(no error)");
    };
    EXPECT_EQ(galat([&] { reports::bacaTahun(" 3", "24"); }), "Bulan atau tahun tidak valid !");
    EXPECT_EQ(reports::bacaTahun("x", " 2024").tahun, 2024);
    EXPECT_EQ(reports::bacaTahun("x", " 2024").bulan, 0);

    d.jalankan(QStringLiteral("DELETE FROM penghubung WHERE kode = 'rl'"));
    const QString tanpaRl = QStringLiteral("Ada masalah pada setup RUGI LABA !");
    EXPECT_EQ(galat([&] { a14(3, 2024); }), tanpaRl);
    EXPECT_EQ(galat([&] { reports::anggaran(d.db(), {3, 2024}); }), tanpaRl);
    EXPECT_EQ(galat([&] { harian(QDate(2024, 3, 31)); }), tanpaRl);
    // Without lines nothing needs the link.
    EXPECT_EQ(galat([&] { a14(3, 2020); }), "(no error)");

    // A line on a heading account, from an older file: the file refuses new ones.
    uji::tulisBerkasLama(d.db(), QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) "
                                                "VALUES ('X1', '2024-03-02', '01.100', 1, 0)"));
    const QString bukanDetail = QStringLiteral("Nomor perkiraan \"01.100\" tidak ada di daftar perkiraan detail !");
    EXPECT_EQ(galat([&] { lajur(Lajur::MutasiTahunan, {0, 2024}); }), bukanDetail);
    EXPECT_EQ(galat([&] { reports::anggaran(d.db(), {3, 2024}); }), bukanDetail);
}
