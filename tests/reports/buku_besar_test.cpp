// The ledger reports between two dates on the real schema: the general ledger by day and the
// account flow of one account, the journal, its recap, the ledgers of every account and the profit
// and loss between two days, each checked on its rows against direct SQL and on its page model.
#include <gtest/gtest.h>

#include <utility>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "ledger/saldo.h"
#include "reports/bingkai.h"
#include "reports/buku_besar.h"
#include "reports/neraca.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
namespace lp = platform::laporan;
using reports::LaporanAkun;
using reports::LaporanJurnal;

namespace {

using uji::kBank;
using uji::kGaji;
using uji::kHpp;
using uji::kHutang;
using uji::kKas;
using uji::kModal;
using uji::kPenjualan;

// Both bounds belong to the period: the profit test posts wages of 200 on 31 March and finds them
// in the result. The February and April journals of the tests lie outside it.
const QDate kMaret1(2024, 3, 1);
const QDate kMaret31(2024, 3, 31);

// GoogleTest builds a new object of this class for each test, so each one starts with its own
// database in d and no journal of another test can change its sums.
class BukuBesar : public ::testing::Test {
protected:
    // The clock is set before the test body runs, so nothing that asks jam for the time depends on
    // the day the tests run. TearDown passes an empty QDateTime, so that the fixed time is not
    // left behind for the next test.
    void SetUp() override { jam::setel(QDateTime(QDate(2024, 5, 15), QTime(10, 0))); }
    void TearDown() override { jam::setel({}); }

    // Each line of the list reads account, description, debit, credit. The list is taken by value
    // because it is moved on into the helper. The journal number comes back, and the tests that
    // check or change numbers need it.
    QString jurnal(const QDate& tanggal, QList<ledger::BarisJurnal> baris, const QString& keterangan = {})
    {
        return uji::tulisJurnal(d.db(), tanggal, std::move(baris), keterangan);
    }

    // The rows of a report as "column=value" texts, amounts to two decimals.
    static QStringList teks(const lp::DataLaporan& data, const QStringList& kolom)
    {
        // An empty kolom stands for all columns of the data in their own order; that is how
        // langsung() calls it. A named list picks and orders the columns, so it must follow the
        // SELECT it is compared with.
        QStringList hasil;
        for (int r = 0; r < data.jumlahBaris(); ++r) {
            QStringList sel;
            for (const QString& k : kolom.isEmpty() ? data.kolom() : kolom) {
                const QVariant v = data.nilai(r, k);
                // Only values of type double get two decimals, so 112.5 becomes "112.50"; anything
                // else goes through toString(). A column that arrives as a double on one side and
                // as an integer or text on the other would therefore compare unequal.
                sel << (v.typeId() == QMetaType::Double ? angka::standar(v.toDouble()) : v.toString());
            }
            hasil << sel.join(QLatin1Char('|'));
        }
        return hasil;
    }
    // The same texts from a direct query.
    QStringList langsung(const QString& perintah, const QVariantList& nilai = {}) const
    {
        // The result is read by position, without column names, so a query may leave its sums
        // without an alias. Its column order alone decides the text that is compared.
        QSqlQuery q = sql::jalankan(d.db(), perintah, nilai);
        return teks(lp::DataLaporan::dariQuery(q), {});
    }

    uji::DatabaseUji d;
};

// Three cash journals on 5 March must fold into one row: debit 100 + 12.5 = 112.50, credit 30,
// movement 82.50. The 9th gives 0 − 40 = −40, and the journal of 2 April falls outside the period.
TEST_F(BukuBesar, BukuBesarSatuBarisPerHariSamaDenganGroupBy)
{
    jurnal(QDate(2024, 3, 5), {{kKas, {}, 100, 0}, {kPenjualan, {}, 0, 100}});
    jurnal(QDate(2024, 3, 5), {{kKas, {}, 0, 30}, {kBank, {}, 30, 0}});
    jurnal(QDate(2024, 3, 5), {{kKas, {}, 12.5, 0}, {kModal, {}, 0, 12.5}});
    jurnal(QDate(2024, 3, 9), {{kKas, {}, 0, 40}, {kGaji, {}, 40, 0}});
    jurnal(QDate(2024, 4, 2), {{kKas, {}, 7, 0}, {kModal, {}, 0, 7}});
    // A line without its journal header stays out.
    d.jalankan(QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) "
                              "VALUES ('X1', '2024-03-09', '01.111', 999, 0)"));

    // The order is that of the direct SELECT below; a column moved here alone would break that
    // comparison.
    const QStringList kolom{"tanggal", "debet", "kredit", "mutasi"};
    const lp::DataLaporan baris = reports::barisLaporanAkun(d.db(), LaporanAkun::BukuBesar, kKas, kMaret1, kMaret31);
    EXPECT_EQ(teks(baris, kolom), (QStringList{"2024-03-05|112.50|30.00|82.50", "2024-03-09|0.00|40.00|-40.00"}));
    // The JOIN on hjurnal drops line X1, which has no header. Without it the debit of 9 March
    // would read 999.00 instead of 0.00.
    EXPECT_EQ(teks(baris, kolom),
              langsung(QStringLiteral("SELECT j.tanggal, SUM(j.debet), SUM(j.kredit), SUM(j.debet) - SUM(j.kredit) "
                                      "FROM djurnal j JOIN hjurnal h ON h.nomor = j.nomor WHERE j.perkiraan = ? "
                                      "AND j.tanggal BETWEEN '2024-03-01' AND '2024-03-31' GROUP BY j.tanggal"),
                       QVariantList{kKas}));

    const reports::BingkaiCetak bingkai(d.db());
    // The period is passed twice, as dates and as ready-made texts. The texts come back in the
    // labels as they were given: Label16 holds the account and Label8 the end date.
    const lp::Dokumen dok =
        reports::laporanAkun(bingkai, LaporanAkun::BukuBesar, kMaret1, kMaret31,
                             {QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"), kKas, QStringLiteral("Kas")})
            .susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTanggal")), (QStringList{"05/03/2024", "09/03/2024"}));
    // On the page a negative amount stands in brackets without a minus sign, while the rows
    // checked above keep −40.00.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtMutasi")), (QStringList{"82.50", "(40.00)"}));
    // The total of the movements is 82.50 − 40.00 = 42.50. The debit total in Function1 stays at
    // 112.50, since the second day has no debit.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function3")), QStringList{"42.50"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList{"112.50"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label16")), QStringList{kKas});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label8")), QStringList{"31/03/2024"});

    // A credit account's movement is still debit − credit; no account gives no line.
    EXPECT_EQ(teks(reports::barisLaporanAkun(d.db(), LaporanAkun::BukuBesar, kPenjualan, kMaret1, kMaret31), kolom),
              QStringList{"2024-03-05|0.00|100.00|-100.00"});
    // An empty account must not be taken as "all accounts": the March journals are still there,
    // and yet no row may come back.
    EXPECT_EQ(reports::barisLaporanAkun(d.db(), LaporanAkun::BukuBesar, QString(), kMaret1, kMaret31).jumlahBaris(), 0);
}

// The flow of an account is read from the other lines of its journals. Each cash line is paired
// with each line of the same journal on another account, so two cash lines and two sales lines
// make 2 × 2 = 4 rows.
TEST_F(BukuBesar, ArusPerkiraanBarisLawanJurnalnya)
{
    // Cash on two lines of one journal: its counter lines come twice.
    jurnal(QDate(2024, 3, 5), {{kKas, {}, 60, 0}, {kKas, {}, 40, 0}, {kPenjualan, QStringLiteral("Jual A"), 0, 70},
                               {kPenjualan, QStringLiteral("Jual B"), 0, 30}});
    // Only on cash: adds nothing.
    jurnal(QDate(2024, 3, 6), {{kKas, {}, 5, 0}, {kKas, {}, 0, 5}});
    // Here cash is credited, so the counter line is a debit of 25 and its flow comes out as 0 − 25
    // = −25.
    jurnal(QDate(2024, 3, 7), {{kGaji, {}, 25, 0}, {kKas, {}, 0, 25}});
    // Another account's journal, and a cash journal outside the range.
    jurnal(QDate(2024, 3, 8), {{kBank, {}, 9, 0}, {kModal, {}, 0, 9}});
    jurnal(QDate(2024, 4, 1), {{kKas, {}, 3, 0}, {kModal, {}, 0, 3}});

    const lp::DataLaporan baris = reports::barisLaporanAkun(d.db(), LaporanAkun::Arus, kKas, kMaret1, kMaret31);
    QStringList lawan = teks(baris, {"t3", "t4", "n1", "n2", "n3"});
    // Sorted before comparing, so the check does not depend on the order in which the rows come
    // back. The doubled rows then stand next to each other.
    lawan.sort();
    EXPECT_EQ(lawan, (QStringList{"04.111|Jual A|0.00|70.00|70.00", "04.111|Jual A|0.00|70.00|70.00",
                                  "04.111|Jual B|0.00|30.00|30.00", "04.111|Jual B|0.00|30.00|30.00",
                                  "06.121||25.00|0.00|-25.00"}));

    const reports::BingkaiCetak bingkai(d.db());
    const lp::Dokumen dok = reports::laporanAkun(bingkai, LaporanAkun::Arus, kMaret1, kMaret31,
                                                 {QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"), kKas,
                                                  QStringLiteral("Kas")})
                                .susun();
    // One line per counter account and description, in account order.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtPerkiraan")), (QStringList{"04.111", "04.111", "06.121"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtDeskripsi")), (QStringList{"Jual A", "Jual B", ""}));
    // The page adds up the doubled rows: Jual A is 2 × 70 = 140, Jual B is 2 × 30 = 60, and the
    // wages line remains at −25.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function3")), (QStringList{"140.00", "60.00", "(25.00)"}));
    // The self-join repeats the pairing of the report. Its condition on unequal accounts leaves
    // out the journal of 6 March, where both lines are on cash, and the sum is 140 + 60 − 25 =
    // 175.
    const double mutasi = sql::satuNilai(d.db(),
                                         QStringLiteral("SELECT SUM(l.kredit - l.debet) FROM djurnal j "
                                                        "JOIN djurnal l ON l.nomor = j.nomor AND l.perkiraan <> j.perkiraan "
                                                        "WHERE j.perkiraan = ? AND j.tanggal BETWEEN '2024-03-01' AND '2024-03-31'"),
                                         {kKas})
                              ->toDouble();
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function6")), QStringList{angka::standar(mutasi)});
    // The fixed figure stands beside the computed one, so a mistake shared by the report and the
    // direct query would still show.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function6")), QStringList{"175.00"});
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Mutasi  :")));
}

// Rows are grouped by account and description together. The two sales journals carry different
// descriptions, so that account gets two lines, while the cash lines, all without a description,
// fall into one.
TEST_F(BukuBesar, RekapJurnalPerAkunDanDeskripsi)
{
    jurnal(QDate(2024, 3, 5), {{kKas, {}, 100, 0}, {kPenjualan, QStringLiteral("Jual"), 0, 100}});
    jurnal(QDate(2024, 3, 6), {{kHutang, {}, 50, 0}, {kKas, {}, 0, 50}});
    jurnal(QDate(2024, 3, 7), {{kKas, {}, 0, 300}, {kBank, {}, 300, 0}});
    jurnal(QDate(2024, 3, 8), {{kPenjualan, QStringLiteral("Jual lain"), 0, 20}, {kKas, {}, 20, 0}});
    jurnal(QDate(2024, 4, 8), {{kKas, {}, 1, 0}, {kModal, {}, 0, 1}});

    const QStringList kolom{"perkiraan", "deskripsi", "debet", "kredit", "mutasi"};
    const lp::DataLaporan baris = reports::barisLaporanJurnal(d.db(), LaporanJurnal::Rekap, kMaret1, kMaret31);
    // The lists are compared with their order, so the rows must come sorted by account and then by
    // description, as in the ORDER BY of the direct query.
    EXPECT_EQ(teks(baris, kolom),
              langsung(QStringLiteral("SELECT perkiraan, deskripsi, SUM(debet), SUM(kredit), SUM(debet) - SUM(kredit) "
                                      "FROM djurnal WHERE tanggal BETWEEN '2024-03-01' AND '2024-03-31' "
                                      "GROUP BY perkiraan, deskripsi ORDER BY perkiraan, deskripsi")));

    const reports::BingkaiCetak bingkai(d.db());
    const lp::Dokumen dok = reports::laporanJurnal(bingkai, LaporanJurnal::Rekap, kMaret1, kMaret31,
                                                   QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"))
                                .susun();
    // Cash credited 350 and debited 120; sales under two descriptions.
    const QStringList akun = dok.teksDari(QStringLiteral("txtPerkiraan"));
    const QStringList mutasi = dok.teksDari(QStringLiteral("Function3"));
    // The two lists are read side by side below, the position found in one being used as index in
    // the other. Unequal lengths stop the test before that index is used.
    ASSERT_EQ(akun.size(), mutasi.size());
    EXPECT_EQ(akun.count(kPenjualan), 2);
    // Cash has debits of 100 + 20 = 120 and credits of 50 + 300 = 350, so its movement is −230. It
    // has just one line here, so the first match of indexOf is the right one.
    EXPECT_EQ(mutasi[akun.indexOf(kKas)], QStringLiteral("(230.00)"));
    // The debits of the four March journals are 100 + 50 + 300 + 20 = 470, and since each journal
    // balances, the credits in Function5 give the same figure.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function4")), QStringList{"470.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function5")), QStringList{"470.00"});
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Laporan Rekap Jurnal")));

    // A period without lines: no line at all; a start after the end selects nothing.
    EXPECT_EQ(reports::barisLaporanJurnal(d.db(), LaporanJurnal::Rekap, QDate(2024, 2, 1), QDate(2024, 2, 29)).jumlahBaris(), 0);
    // The bounds are not swapped when they come in the wrong order: no date is both on or after 31
    // March and on or before 1 March.
    EXPECT_EQ(reports::barisLaporanJurnal(d.db(), LaporanJurnal::Rekap, kMaret31, kMaret1).jumlahBaris(), 0);
}

TEST_F(BukuBesar, RekapJurnalKreditMelebihiDebetDalamKurung)
{
    jurnal(QDate(2024, 3, 5), {{kKas, {}, 0, 250}, {kBank, {}, 250, 0}});
    const reports::BingkaiCetak bingkai(d.db());
    // The two heading texts are empty and the lines still come out, so it is the dates that select
    // them.
    const lp::Dokumen dok = reports::laporanJurnal(bingkai, LaporanJurnal::Rekap, kMaret1, kMaret31, {}, {}).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function3")), (QStringList{"(250.00)", "250.00"}));
}

TEST_F(BukuBesar, JurnalHarianSatuGrupPerJurnal)
{
    // The returned numbers are kept, since the page must show one number per journal, in the order
    // of the two dates.
    const QString a = jurnal(QDate(2024, 3, 5), {{kKas, {}, 100, 0}, {kPenjualan, {}, 0, 100}}, QStringLiteral("Jual"));
    const QString b = jurnal(QDate(2024, 3, 6), {{kGaji, {}, 40, 0}, {kHpp, {}, 10, 0}, {kKas, {}, 0, 50}},
                             QStringLiteral("Bayar"));
    // X1 has no row in hjurnal. If it were taken in, the page would show a third journal and a
    // sixth account line.
    d.jalankan(QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) "
                              "VALUES ('X1', '2024-03-09', '01.111', 999, 0)"));

    const reports::BingkaiCetak bingkai(d.db());
    const lp::Dokumen dok = reports::laporanJurnal(bingkai, LaporanJurnal::Harian, kMaret1, kMaret31,
                                                   QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"))
                                .susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), (QStringList{a, b}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKeterangan")), (QStringList{"Jual", "Bayar"}));
    // One debit sum per journal: 100 for the first, 40 + 10 = 50 for the second, which its single
    // cash credit of 50 matches.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), (QStringList{"100.00", "50.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function2")), (QStringList{"100.00", "50.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtPerkiraan")).size(), 5);
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"01/03/2024"});
}

TEST_F(BukuBesar, BukuBantuSemuaAkunSaldoTersimpan)
{
    // This journal lies before the period, so its lines are not printed, but its 500 is the
    // balance the March cash lines start from.
    jurnal(QDate(2024, 2, 5), {{kKas, {}, 500, 0}, {kModal, {}, 0, 500}});
    jurnal(QDate(2024, 3, 5), {{kKas, {}, 100, 0}, {kPenjualan, {}, 0, 100}});
    jurnal(QDate(2024, 3, 9), {{kHutang, {}, 30, 0}, {kKas, {}, 0, 30}});
    jurnal(QDate(2024, 3, 9), {{kKas, {}, 0, 20}, {kGaji, {}, 20, 0}});
    // Running totals and line balances spoilt, then rebuilt.
    d.jalankan(QStringLiteral("UPDATE djurnal SET saldo = 0; UPDATE coa SET debet1 = 7, kredit1 = 0, saldo1 = 7"));
    {
        // The rebuild has to be finished with selesai() before the report is made, as the stored
        // balances were just overwritten with 0 and 7. The inner block also ends the life of s
        // here.
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::hitungUlangPenuh(s);
        s.selesai();
    }

    const reports::BingkaiCetak bingkai(d.db());
    const lp::Laporan l = reports::laporanJurnal(bingkai, LaporanJurnal::BukuBantu, kMaret1, QDate(2024, 3, 31),
                                                 QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    const lp::Dokumen dok = l.susun();
    // The cash account's group: its lines by date, the last one's balance its running balance.
    const QStringList akun = dok.teksDari(QStringLiteral("txtPerkiraan"));
    ASSERT_TRUE(akun.contains(kKas));
    const lp::DataLaporan& data = l.data();
    for (const QString& perkiraan : {kKas, kHutang, kGaji}) {
        // The loop does not stop at the first match, so r0 ends on the last row of the account. It
        // stays −1 when the account has no row, and the ASSERT then prevents a read at that index.
        int r0 = -1;
        for (int r = 0; r < data.jumlahBaris(); ++r)
            if (data.nilai(r, QStringLiteral("perkiraan")).toString() == perkiraan)
                r0 = r;
        ASSERT_GE(r0, 0) << perkiraan.toStdString();
        EXPECT_TRUE(angka::sama(data.nilai(r0, QStringLiteral("saldo")).toDouble(),
                                uji::total(d.db(), perkiraan).saldo1))
            << perkiraan.toStdString();
    }
    // The cash balance runs 500 + 100 − 30 − 20 = 550. The field holds the balances of all
    // accounts in one list, so the test looks for the value instead of comparing the whole list.
    EXPECT_TRUE(dok.teksDari(QStringLiteral("txtSaldo")).contains(QStringLiteral("550.00")));
    // Per account: sums and movement; the cash group's movement is 100 − 50.
    EXPECT_TRUE(dok.teksDari(QStringLiteral("Function3")).contains(QStringLiteral("50.00")));
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Laporan Buku Bantu")));
}

// Two journals of one day whose numbers run against the order they were posted in (two users'
// number sequences): the lines print by number, and each "Saldo" follows from the line above it,
// on the account's side, the last one the account's balance at the period's end.
TEST_F(BukuBesar, BukuBantuSaldoMengikutiBarisYangDicetak)
{
    jurnal(QDate(2024, 2, 5), {{kKas, {}, 500, 0}, {kModal, {}, 0, 500}});
    // Posted first, this journal would give cash 600 and then 570. Once the numbers are swapped,
    // the other journal prints first and the balances must read 470 and 570.
    const QString dulu = jurnal(QDate(2024, 3, 5), {{kKas, {}, 100, 0}, {kPenjualan, {}, 0, 100}});
    const QString kemudian = jurnal(QDate(2024, 3, 5), {{kHutang, {}, 30, 0}, {kKas, {}, 0, 30}});
    // The two numbers swapped, header and lines alike.
    const QString sementara = QStringLiteral("X");
    // The swap needs a third number. If the second journal took the first one's number directly,
    // both would share it and the next UPDATE could no longer tell them apart.
    for (const auto& [dari, ke] : {std::pair{dulu, sementara}, {kemudian, dulu}, {sementara, kemudian}})
        for (const QString& ubah : {QStringLiteral("UPDATE hjurnal SET nomor = ? WHERE nomor = ?"),
                                    QStringLiteral("UPDATE djurnal SET nomor = ? WHERE nomor = ?")})
            sql::jalankan(d.db(), ubah, {ke, dari});
    {
        // The rebuild must come after the swap, because the line balances were stored while the
        // journals still had their old numbers.
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::hitungUlangPenuh(s);
        s.selesai();
    }

    const lp::DataLaporan data = reports::barisLaporanJurnal(d.db(), LaporanJurnal::BukuBantu, kMaret1, kMaret31);
    // Balances follow the side of the account: cash 500 − 30 = 470, then + 100 = 570. On the
    // payable account a debit of 30 gives −30, on sales a credit of 100 gives +100.
    EXPECT_EQ(teks(data, {QStringLiteral("perkiraan"), QStringLiteral("nomor"), QStringLiteral("debet"),
                          QStringLiteral("kredit"), QStringLiteral("saldo")}),
              (QStringList{
                         kKas + QStringLiteral("|%1|0.00|30.00|470.00").arg(dulu),
                         kKas + QStringLiteral("|%1|100.00|0.00|570.00").arg(kemudian),
                         kHutang + QStringLiteral("|%1|30.00|0.00|-30.00").arg(dulu),
                         kPenjualan + QStringLiteral("|%1|0.00|100.00|100.00").arg(kemudian),
                     }));
    // The closing balance is 500 + 100 − 30 = 570 whichever of the two journals is counted first.
    EXPECT_TRUE(angka::sama(570, uji::total(d.db(), kKas).saldo1));
}

TEST_F(BukuBesar, RugiLabaHarian)
{
    const QString kPendapatanLain = QStringLiteral("04.211");
    jurnal(QDate(2024, 3, 5), {{kKas, {}, 1000, 0}, {kPenjualan, {}, 0, 1000}});
    jurnal(QDate(2024, 3, 6), {{kPenjualan, {}, 100, 0}, {kKas, {}, 0, 100}});
    jurnal(QDate(2024, 3, 7), {{kHpp, {}, 400, 0}, {kKas, {}, 0, 400}});
    jurnal(QDate(2024, 3, 31), {{kGaji, {}, 200, 0}, {kKas, {}, 0, 200}});
    jurnal(QDate(2024, 4, 1), {{kGaji, {}, 999, 0}, {kKas, {}, 0, 999}});

    // Sales are 1000 − 100 = 900, less 400 and the 200 of 31 March, which leaves 300. The 999 of 1
    // April would turn this into a loss if the end date were not kept.
    reports::RugiLaba rl = reports::rugiLabaAntara(d.db(), kMaret1, kMaret31);
    EXPECT_TRUE(angka::sama(rl.laba, 300));
    for (const reports::AkunLaporan& a : rl.akun)
        if (a.perkiraan == kPenjualan)
            EXPECT_TRUE(angka::sama(a.saldo, 900));
    // Over the whole month it is the month's statement.
    const reports::RugiLaba bulan = reports::rugiLabaBulan(d.db(), {3, 2024});
    EXPECT_TRUE(angka::sama(bulan.laba, rl.laba));
    // Accounts are matched by position, so both statements must list the same accounts in the same
    // order.
    for (int i = 0; i < rl.akun.size(); ++i)
        EXPECT_TRUE(angka::sama(bulan.akun[i].saldo, rl.akun[i].saldo)) << rl.akun[i].perkiraan.toStdString();

    const reports::BingkaiCetak bingkai(d.db());
    lp::Dokumen dok = reports::laporanRugiLabaHarian(bingkai, rl, QStringLiteral("01/03/2024"),
                                                     QStringLiteral("31/03/2024"))
                          .susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label10")), QStringList{"300.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"Laporan Rugi Laba Harian"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label13")), QStringList{"01/03/2024"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label15")), QStringList{"Sampai"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label14")), QStringList{"31/03/2024"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label12")), QStringList{""});
    // Nothing is written to the chart.
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM coa WHERE saldo <> 0 OR debet <> 0"))->toInt(), 0);

    // More debits than credits on a revenue: negative; a "04" account of another group: 0 but in
    // the profit.
    d.jalankan(QStringLiteral("UPDATE coa SET grup = 'LAIN' WHERE perkiraan = '04.211'"));
    jurnal(QDate(2024, 6, 1), {{kPenjualan, {}, 80, 0}, {kKas, {}, 0, 80}});
    jurnal(QDate(2024, 6, 2), {{kKas, {}, 15, 0}, {kPendapatanLain, {}, 0, 15}});
    // The profit is −80 + 15 = −65. The 15 counts although the row of its account shows 0, so the
    // profit cannot be found by adding up the listed balances.
    rl = reports::rugiLabaAntara(d.db(), QDate(2024, 6, 1), QDate(2024, 6, 30));
    for (const reports::AkunLaporan& a : rl.akun) {
        if (a.perkiraan == kPenjualan)
            EXPECT_TRUE(angka::sama(a.saldo, -80));
        if (a.perkiraan == kPendapatanLain)
            EXPECT_TRUE(angka::sama(a.saldo, 0));
    }
    EXPECT_TRUE(angka::sama(rl.laba, -65));

    // No lines: every figure 0 and "0.00".
    rl = reports::rugiLabaAntara(d.db(), QDate(2025, 1, 1), QDate(2025, 1, 31));
    EXPECT_TRUE(angka::sama(rl.laba, 0));
    dok = reports::laporanRugiLabaHarian(bingkai, rl, {}, {}).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label10")), QStringList{"0.00"});

    // A line on an account that is not a detail account stops the report.
    d.jalankan(QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) "
                              "VALUES ('X1', '2025-01-09', '04.999', 0, 5)"));
    // The same period gave 0 just before, so the inserted line alone causes the exception. It has
    // no journal header, and still the check must reach it.
    EXPECT_THROW(reports::rugiLabaAntara(d.db(), QDate(2025, 1, 1), QDate(2025, 1, 31)), GalatData);
}

}  // namespace
