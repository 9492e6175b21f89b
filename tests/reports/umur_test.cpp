// Open receivables and payables: the three age buckets of a chosen day, the five columns of
// today's ageing per active partner, the open totals per partner and per salesman; each against
// a direct SQL sum and on the page model.
#include <gtest/gtest.h>

#include <cmath>

#include "core/jam.h"
#include "core/sql.h"
#include "platform/report/halaman.h"
#include "reports/bingkai.h"
#include "reports/umur.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using reports::Mitra;
using reports::TotalTerbuka;
namespace lp = platform::laporan;

namespace {

// Formats an amount as the pages print it, with English separators and two decimals: 1030 becomes
// 1,030.00.
QString uang(double n) { return QLocale(QLocale::English).toString(n, 'f', 2); }

// The tests insert their own partners and items through the helpers below, then compare the report
// functions with hand-worked amounts or a direct SQL sum. The day of ageing is passed in as an
// argument, so no clock is set here.
class Umur : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Emptied first, so the sums taken over a whole table cover nothing but the rows of the
        // running test.
        d.jalankan(QStringLiteral("DELETE FROM pelanggan; DELETE FROM pemasok; DELETE FROM piutang; DELETE FROM hutang"));
    }

    // A status2 of 'a' makes the partner active; the tests use 'ta' for one that the ageing per
    // partner must leave out.
    void pelanggan(const QString& kode, const QString& nama, const QString& status2 = QStringLiteral("a"),
                   const QString& sales = {})
    {
        sql::jalankan(d.db(), QStringLiteral("INSERT INTO pelanggan (kode, nama, status2, nama_sales) VALUES (?, ?, ?, ?)"),
                      {kode, nama, status2, sales});
    }
    void pemasok(const QString& kode, const QString& nama, const QString& status2 = QStringLiteral("a"))
    {
        sql::jalankan(d.db(), QStringLiteral("INSERT INTO pemasok (kode, nama, status2) VALUES (?, ?, ?)"),
                      {kode, nama, status2});
    }
    // An open item; `jatuhTempo` null for none.
    void piutang(const QString& nomor, const QString& kode, const QVariant& jatuhTempo, double sisa,
                 const QString& status = QStringLiteral("b"), const QString& tanggal = QStringLiteral("2020-01-01"),
                 const QString& sales = {})
    {
        // The amount is bound twice, as debit and as balance, with a credit of 0, so the two
        // agree. The stored name is "Nama " plus the code, different from the partner's own name,
        // so a printed name shows which table it came from.
        sql::jalankan(d.db(),
                      QStringLiteral("INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, "
                                     "keterangan, debet, kredit, sisa, status, sales) "
                                     "VALUES (?, ?, ?, ?, ?, 'ket', ?, 0, ?, ?, ?)"),
                      {nomor, tanggal, jatuhTempo, kode, QStringLiteral("Nama ") + kode, sisa, sisa, status, sales});
    }
    // The balance is not passed but worked out as credit less debit: 100 and 40 store 60. Equal
    // amounts give 0, as the settled items here have.
    void hutang(const QString& nomor, const QString& kode, const QString& nama, const QVariant& jatuhTempo,
                double kredit, double debet, const QString& status = QStringLiteral("b"),
                const QString& tanggal = QStringLiteral("2020-01-01"))
    {
        sql::jalankan(d.db(),
                      QStringLiteral("INSERT INTO hutang (nomor, tanggal, jatuh_tempo, kode_pemasok, nama_pemasok, "
                                     "keterangan, kredit, debet, sisa, status) VALUES (?, ?, ?, ?, ?, 'ket', ?, ?, ?, ?)"),
                      {nomor, tanggal, jatuhTempo, kode, nama, kredit, debet, kredit - debet, status});
    }
    // The independent side of a comparison: a single value straight from SQL, or 0 when the query
    // gives no value.
    double jumlah(const QString& perintah, const QVariantList& nilai = {})
    {
        return sql::satuNilai(d.db(), perintah, nilai).value_or(0).toDouble();
    }
    // Keeps the row order of the data, so a comparison with a list also checks the sorting unless
    // the caller sorts first.
    static QStringList kolom(const lp::DataLaporan& data, const QString& nama)
    {
        QStringList hasil;
        for (int i = 0; i < data.jumlahBaris(); ++i)
            hasil << data.nilai(i, nama).toString();
        return hasil;
    }

    uji::DatabaseUji d;
};

const QDate k31Maret(2023, 3, 31);

// Buckets go by due date alone: 0 to 29 days, 30 to 60, and more than 60. Items not yet due,
// without a due date or settled are in none of them.
TEST_F(Umur, EmberPerTanggalMenurutJatuhTempo)
{
    pelanggan("C1", "Citra");
    pelanggan("C2", "Dewi");
    // Due date -> bucket on 31 March 2023; the document dates lie anywhere.
    piutang("R-0", "C1", "2023-03-31", 1, "b", "2023-03-31");
    // From 2 March to 31 March is 29 days, the last day of the first bucket; one day earlier, R-30
    // opens the second. The amounts are powers of two, so a wrong sum tells which item was added
    // or lost.
    piutang("R-29", "C1", "2023-03-02", 2, "b", "2022-01-01");
    piutang("R-30", "C1", "2023-03-01", 4, "b", "2023-04-15");
    // 30 January is 60 days back and still in the second bucket; 29 January is 61 days back and
    // starts the third.
    piutang("R-60", "C2", "2023-01-30", 8);
    piutang("R-61", "C2", "2023-01-29", 16);
    // Due the day after the chosen day, an age of -1, so it must not slip into the first bucket.
    piutang("R-neg", "C2", "2023-04-01", 32);
    piutang("R-tanpa", "C2", QVariant(), 64);
    // An empty text is a different stored value from NULL, and both have to count as no due date.
    piutang("R-kosong", "C2", QString(""), 128);
    piutang("R-lunas", "C1", "2023-03-20", 256, "l");

    // Sorted here because this step checks only which items a bucket holds, not their order.
    const auto nomor = [&](int ember) {
        QStringList n = kolom(reports::umurPerTanggal(d.db(), Mitra::Piutang, ember, k31Maret), "nomor");
        n.sort();
        return n;
    };
    EXPECT_EQ(nomor(1), (QStringList{"R-0", "R-29"}));
    EXPECT_EQ(nomor(2), (QStringList{"R-30", "R-60"}));
    EXPECT_EQ(nomor(3), (QStringList{"R-61"}));

    // Each bucket's total is the direct sum by julianday; C1 and C2 are each in two reports with
    // that bucket's subtotal only.
    const QString langsung = QStringLiteral(
        "SELECT TOTAL(sisa) FROM piutang WHERE status = 'b' AND julianday('2023-03-31') - julianday(jatuh_tempo) %1");
    // julianday() gives NULL for an empty or missing due date and a comparison with NULL is not
    // true, so the direct sum leaves those two items out as the report must.
    const QStringList batas{">= 0 AND julianday('2023-03-31') - julianday(jatuh_tempo) < 30",
                            ">= 30 AND julianday('2023-03-31') - julianday(jatuh_tempo) <= 60", "> 60"};
    d.jalankan(QStringLiteral("DELETE FROM perusahaan; INSERT INTO perusahaan (kode, nama, ketua) VALUES ('01', 'PT Uji', 'Dodi')"));
    reports::BingkaiCetak bingkai(d.db());
    // Bucket 1 holds only C1, 1 + 2 = 3; bucket 2 holds 4 for C1 and 8 for C2; bucket 3 holds only
    // C2 with 16. A partner without an item in the bucket gets no subtotal line.
    const QList<QStringList> subtotal{{uang(3)}, {uang(4), uang(8)}, {uang(16)}};
    for (int ember = 1; ember <= 3; ++ember) {
        const lp::Dokumen dok =
            reports::laporanUmurPerTanggal(bingkai, Mitra::Piutang, ember, k31Maret, "31/03/2023").susun();
        EXPECT_EQ(dok.teksDari("Function1"), subtotal[ember - 1]) << ember;
        EXPECT_EQ(dok.teksDari("Function2"), QStringList{uang(jumlah(langsung.arg(batas[ember - 1])))}) << ember;
        EXPECT_EQ(dok.teksDari("Label6").first(), QString("31/03/2023"));
        EXPECT_EQ(dok.teksDari("Label2").first(), QString("PT Uji"));
        EXPECT_EQ(dok.teksDari("lblKetua"), QStringList{"Dodi"});
    }
    const lp::Dokumen dok = reports::laporanUmurPerTanggal(bingkai, Mitra::Piutang, 2, k31Maret, "31/03/2023").susun();
    EXPECT_EQ(dok.judul, QString("Laporan Umur Piutang"));
    EXPECT_EQ(dok.teksDari("Label1").first(), QString("Laporan Umur Piutang  (Jatuh tempo antara 30 sampai 60 hari) "));
    EXPECT_EQ(dok.teksDari("txtKode"), (QStringList{"C1", "C2"}));
    EXPECT_EQ(dok.teksDari("txtJatuhTempo"), (QStringList{"01/03/2023", "30/01/2023"}));
    // R-30 is dated 15 April, after the chosen day, and is still listed: the document date is
    // printed but does not select.
    EXPECT_EQ(dok.teksDari("txtTanggal"), (QStringList{"15/04/2023", "01/01/2020"}));
}

// The payables side of the same report uses the same buckets but prints only the supplier's
// subtotal, with no grand total.
TEST_F(Umur, EmberHutangTanpaTotalAkhir)
{
    pemasok("S1", "Abadi");
    hutang("P-10", "S1", "Abadi", "2023-03-21", 100, 40);
    hutang("P-45", "S1", "Abadi", "2023-02-14", 70, 0);
    hutang("P-lunas", "S1", "Abadi", "2023-03-21", 50, 50, "l");
    reports::BingkaiCetak bingkai(d.db());
    const lp::Dokumen dok = reports::laporanUmurPerTanggal(bingkai, Mitra::Hutang, 1, k31Maret, "31/03/2023").susun();
    EXPECT_EQ(dok.teksDari("txtNomor"), QStringList{"P-10"});
    EXPECT_EQ(dok.teksDari("Function1"), QStringList{uang(60)});
    EXPECT_TRUE(dok.teksDari("Function2").isEmpty());
    EXPECT_EQ(dok.judul, QString("Laporan Umur Hutang"));
    // Due on 14 February, P-45 is 14 + 31 = 45 days old, which puts it in the second bucket.
    EXPECT_EQ(kolom(reports::umurPerTanggal(d.db(), Mitra::Hutang, 2, k31Maret), "nomor"), QStringList{"P-45"});
}

// The columns hold items not past due, then 1 to 29, 30 to 59, 60 to 89, and 90 days or more. Day
// 60 opens a new column here, while the report for a chosen day still counts it in its middle
// bucket.
TEST_F(Umur, LimaKolomHariIni)
{
    const QDate t(2024, 5, 15);
    pelanggan("C9", "Zaki");
    // Days past due -> column (0 based), amounts in powers of two so each sum names its items.
    const QList<QPair<int, int>> kasus{{-3, 0}, {0, 0}, {1, 1}, {29, 1}, {30, 2}, {59, 2}, {60, 3}, {89, 3}, {90, 4}};
    double harap[5] = {0, 0, 0, 0, 0};
    double nilai = 1;
    for (const auto& [hari, kolom] : kasus) {
        // A negative age gives a date in the future: -3 is due on 18 May and belongs to the first
        // column with the items due today.
        piutang(QStringLiteral("R%1").arg(hari), "C9", t.addDays(-hari).toString(Qt::ISODate), nilai);
        harap[kolom] += nilai;
        nilai *= 2;
    }
    // Unlike the buckets of a chosen day, this ageing keeps an item without a due date, in the
    // oldest column. That column becomes 256 + 512 = 768, and all five add up to 1023.
    piutang("R-tanpa", "C9", QVariant(), nilai);
    harap[4] += nilai;
    // Settled and due today; if status were ignored, the first column would be 5003 and not 3.
    piutang("R-lunas", "C9", t.toString(Qt::ISODate), 5000, "l");

    const QList<reports::BarisUmur> umur = reports::umurMitra(d.db(), Mitra::Piutang, t);
    ASSERT_EQ(umur.size(), 1);
    double total = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(umur[0].kolom[i], harap[i]) << i;
        total += harap[i];
    }
    EXPECT_DOUBLE_EQ(umur[0].total, total);

    // The report footer sums equal the direct SQL sum over the open items of active partners.
    pelanggan("C8", "Yuni");
    // An inactive customer with an open item of 9, there to show that the footer leaves such a
    // partner out.
    pelanggan("C7", "Xena", "ta");
    piutang("R-yuni", "C8", "2024-01-01", 7);
    piutang("R-xena", "C7", "2024-01-01", 9);
    reports::BingkaiCetak bingkai(d.db());
    // The ageing is worked out again, because the list taken above was read before Yuni and Xena
    // were added.
    const lp::Dokumen dok = reports::laporanUmurMitra(bingkai, Mitra::Piutang, reports::umurMitra(d.db(), Mitra::Piutang, t),
                                                      "15/05/2024")
                                .susun();
    // Both sides should come to 1023 + 7 = 1030, without Xena's 9.
    EXPECT_EQ(dok.teksDari("Function6"),
              QStringList{uang(jumlah("SELECT TOTAL(i.sisa) FROM piutang i JOIN pelanggan p ON p.kode = i.kode_pelanggan "
                                      "WHERE i.status = 'b' AND p.status2 = 'a'"))});
    // Yuni's item is 135 days past due, so the oldest column grows from 768 to 775.
    EXPECT_EQ(dok.teksDari("Function5"), QStringList{uang(harap[4] + 7)});
    EXPECT_EQ(dok.teksDari("txtNama"), (QStringList{"Yuni", "Zaki"}));
    EXPECT_EQ(dok.teksDari("Label6").first(), QString("15/05/2024"));
    EXPECT_EQ(dok.judul, QString("Umur Piutang (AR Aging)"));
}

// The codes run against the names, Z01 for Abadi and A01 for Budi, so sorting by code would be
// noticed.
TEST_F(Umur, MitraAktifMenurutNama)
{
    const QDate t(2024, 5, 15);
    pemasok("Z01", "Abadi");
    pemasok("A01", "Budi");
    pemasok("M01", "Cakra", "ta");
    hutang("P1", "A01", "Budi", "2024-05-01", 100, 25);
    hutang("P2", "A01", "Budi", "2024-05-01", 80, 80, "l");
    hutang("P3", "M01", "Cakra", "2024-05-01", 10, 0);
    const QList<reports::BarisUmur> umur = reports::umurMitra(d.db(), Mitra::Hutang, t);
    ASSERT_EQ(umur.size(), 2);
    EXPECT_EQ(umur[0].nama, QString("Abadi"));
    // An active partner without open items still gets a row, with zeros.
    EXPECT_DOUBLE_EQ(umur[0].total, 0);
    EXPECT_EQ(umur[1].nama, QString("Budi"));
    // 1 May is 14 days before the chosen day, so the balance of 100 - 25 lands in the column for 1
    // to 29 days.
    EXPECT_DOUBLE_EQ(umur[1].kolom[1], 75);
    EXPECT_DOUBLE_EQ(umur[1].total, 75);
    const lp::DataLaporan baris = reports::barisUmurMitra(umur);
    // The first column is a running number in list order, starting at 1, and has nothing to do
    // with the partner's code.
    EXPECT_EQ(kolom(baris, "c1"), (QStringList{"1", "2"}));
    EXPECT_EQ(kolom(baris, "t1"), (QStringList{"Z01", "A01"}));

    d.jalankan(QStringLiteral("UPDATE pemasok SET status2 = 'ta'"));
    // With no active partner the list is empty even though open items remain.
    EXPECT_TRUE(reports::umurMitra(d.db(), Mitra::Hutang, t).isEmpty());
}

// Two customers share the name Citra, so the groups must be kept apart by code.
TEST_F(Umur, TotalTerbukaPerMitra)
{
    pelanggan("C1", "Citra");
    pelanggan("C2", "Citra");
    piutang("R3", "C1", "2024-02-01", 30, "b", "2024-01-20");
    // Its balance is 0 but its status is still 'b', and status alone decides: it is listed. It is
    // also inserted after R3 and must be printed before it.
    piutang("R1", "C1", "2024-02-01", 0, "b", "2024-01-05");
    piutang("R2", "C2", "2024-02-01", 20, "b", "2024-01-10");
    piutang("R9", "C1", "2024-02-01", 90, "l", "2024-01-01");
    reports::BingkaiCetak bingkai(d.db());
    const QString hari = reports::tanggalTotalTerbuka(QDate(2024, 5, 15));
    EXPECT_EQ(hari, QString("15/05/2024"));  // the year in four digits, as the other reports print it
    // The result is the same in both orders, because customers of equal name fall back to their
    // code.
    for (bool urutNama : {false, true}) {
        const lp::Dokumen dok = reports::laporanTotalTerbuka(bingkai, TotalTerbuka::PiutangDetail, urutNama, hari).susun();
        EXPECT_EQ(dok.teksDari("txtNomor"), (QStringList{"R1", "R3", "R2"}));
        EXPECT_EQ(dok.teksDari("txtKode"), (QStringList{"C1", "C2"}));
        EXPECT_EQ(dok.teksDari("Function1"), (QStringList{uang(30), uang(20)}));
        EXPECT_EQ(dok.teksDari("Function2"),
                  QStringList{uang(jumlah("SELECT TOTAL(sisa) FROM piutang WHERE status = 'b'"))});
        EXPECT_EQ(dok.teksDari("Label6").first(), hari);
    }
}

// S2 is stored before S1 and both are called Abadi, so neither insertion order nor the name alone
// can give the expected list.
TEST_F(Umur, TotalHutangRingkasDenganNamaKembar)
{
    pemasok("S2", "Abadi");
    pemasok("S1", "Abadi");
    pemasok("S0", "Budi");
    hutang("P1", "S2", "Abadi", "2024-02-01", 100, 30);
    hutang("P2", "S2", "Abadi", "2024-02-01", 50, 0);
    hutang("P3", "S1", "Abadi", "2024-02-01", 40, 10);
    hutang("P4", "S0", "Budi", "2024-02-01", 5, 0);
    hutang("P5", "S0", "Budi", "2024-02-01", 500, 500, "l");
    reports::BingkaiCetak bingkai(d.db());
    const lp::Dokumen dok = reports::laporanTotalTerbuka(bingkai, TotalTerbuka::HutangRingkas, true, "15/05/24").susun();
    EXPECT_EQ(dok.teksDari("txtKode"), (QStringList{"S1", "S2", "S0"}));
    // These are the credits: 100 + 50 = 150 for S2. Less the debit of 30 this leaves the 120 of
    // Function3, and 30 + 120 + 5 gives the closing 155; the settled P5 would add 500 to credit
    // and debit.
    EXPECT_EQ(dok.teksDari("Function1"), (QStringList{uang(40), uang(150), uang(5)}));
    EXPECT_EQ(dok.teksDari("Function2"), (QStringList{uang(10), uang(30), uang(0)}));
    EXPECT_EQ(dok.teksDari("Function3"), (QStringList{uang(30), uang(120), uang(5)}));
    EXPECT_EQ(dok.teksDari("Function6"), QStringList{uang(155)});
    // By code S0 comes first, whereas by name Budi stands last. The date is plain text for the
    // heading, so any string will do here.
    EXPECT_EQ(reports::laporanTotalTerbuka(bingkai, TotalTerbuka::HutangRingkas, false, "x").susun().teksDari("txtKode"),
              (QStringList{"S0", "S1", "S2"}));
    const lp::Dokumen detail = reports::laporanTotalTerbuka(bingkai, TotalTerbuka::HutangDetail, false, "x").susun();
    // The detailed form must close on the same 155 as the summary, though under another field
    // name.
    EXPECT_EQ(detail.teksDari("Function2"), QStringList{uang(155)});
}

// An open receivable is chosen by the salesman stored on it, while the heading prints the salesman
// of the customer record.
TEST_F(Umur, PiutangPerSales)
{
    pelanggan("C1", "Citra", "a", "Sari");
    piutang("R1", "C1", "2024-02-01", 10, "b", "2024-01-01", "Tono");
    piutang("R2", "C1", "2024-02-01", 15, "b", "2024-01-02", "Tono");
    piutang("R3", "C1", "2024-02-01", 20, "b", "2024-01-03", "Sari");
    // This customer code has no record. The report drops the item, so the total for Tono is 10 +
    // 15 = 25 and not 65.
    piutang("R4", "HILANG", "2024-02-01", 40, "b", "2024-01-03", "Tono");
    piutang("R5", "C1", "2024-02-01", 80, "l", "2024-01-03", "Umar");
    // Each name appears once and in alphabetical order. Umar is missing because his only item is
    // settled.
    EXPECT_EQ(reports::salesPiutangTerbuka(d.db()), (QStringList{"Sari", "Tono"}));

    reports::BingkaiCetak bingkai(d.db());
    const lp::Dokumen dok = reports::laporanPiutangPerSales(bingkai, "Tono", "15/05/24").susun();
    EXPECT_EQ(dok.teksDari("txtSales"), QStringList{"Sari"});
    EXPECT_EQ(dok.teksDari("Function1"), QStringList{uang(25)});
    EXPECT_EQ(dok.teksDari("Function2"), QStringList{uang(25)});
    EXPECT_EQ(dok.teksDari("Label6"), QStringList{"15/05/24"});
    // A salesman name is a bound value.
    EXPECT_EQ(reports::piutangPerSales(d.db(), "x' OR '1'='1").jumlahBaris(), 0);

    d.jalankan(QStringLiteral("UPDATE piutang SET status = 'l'"));
    EXPECT_TRUE(reports::salesPiutangTerbuka(d.db()).isEmpty());
}

}  // namespace
