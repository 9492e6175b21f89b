// The receivable, payable, cash, bank, giro and voucher reports on the real schema: their rows and
// page models against direct SQL, the partner open-items window and the date-range window's
// buttons offscreen with their messages.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

#include "core/angka.h"
#include "core/database.h"
#include "core/jam.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "reports/bingkai.h"
#include "reports/laporan_pos.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/Flaporan7.h"
#include "reports/windows/daftar.h"
#include "reports/windows/pengirim.h"
#include "tests/reports/jendela_uji.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;
namespace lp = platform::laporan;
using pos_terbuka::Sisi;
using reports::LaporanPos;

namespace {

// The default period of the laporan helper. The seed puts rows on both sides of it, such as P4 in
// January and K3 in April, so a report that ignores its dates lists too much.
const QDate kMaret1(2024, 3, 1);
const QDate kMaret31(2024, 3, 31);

// Holds one set of partner, cash, bank, giro and voucher rows that the tests below share. Most
// checks go through laporan(), which composes a document for a report kind, and then read its
// fields by name; some totals are compared with jumlahSql() on the same tables. The window tests
// click buttons instead and fetch the print by window name. Expected values are tied to the seed,
// so a new row may shift several tests.
class LaporanPosUji : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is pinned outside the seeded months so results do not depend on the day of the
        // run. The setting outlives the fixture object, which is why TearDown resets it.
        jam::setel(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
        // Several rows exist to tell right from nearly right. R1's lines add up to 270 while its
        // header says 300, so a total shows which table it came from. R3 has no lines at all. P4
        // carries an older name under the same code C1. HB1 and HB2 keep their lines in dkasbank,
        // next to those of the cash vouchers.
        d.jalankan(QStringLiteral(
            "DELETE FROM pelanggan; DELETE FROM piutang; DELETE FROM dtrpiutang; DELETE FROM hutang;"
            "DELETE FROM dtrhutang; DELETE FROM bpiutang; DELETE FROM dbpiutang; DELETE FROM bank;"
            "DELETE FROM bg; DELETE FROM voucher;"
            "INSERT INTO pelanggan (kode, nama, nama_sales) VALUES ('C1', 'Citra', 'Sari'), ('C2', 'Dewi', 'Tono');"
            "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, no_ref, debet, kredit, sisa, status) VALUES "
            "('P1', '2024-03-05', 'C1', 'Citra', 'Jual', 'F1', 100, 0, 100, 'b'),"
            "('P2', '2024-03-06', 'C1', 'Citra', 'Jual', 'F2', 50, 50, 0, 'l'),"
            "('P3', '2024-04-01', 'C1', 'Citra', 'Jual', 'F3', 70, 20, 50, 'b'),"
            "('P4', '2024-01-02', 'C1', 'CITRA LAMA', 'Awal', 'F0', 10, 0, 10, 'b');"
            "INSERT INTO dtrpiutang (nomor, nama_pelanggan, keterangan, debet) VALUES "
            "('P1', 'Citra', 'Barang A', 60), ('P1', 'Citra', 'Barang B', 40), ('P2', 'Citra', 'C', 50), ('P3', 'Citra', 'D', 70);"
            "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, kredit, debet, sisa, status) VALUES "
            "('H1', '2024-03-05', 'S1', 'Abadi', 'B1', 90, 0, 90, 'b'), ('H2', '2024-03-06', 'S1', 'Abadi', 'B2', 15, 15, 0, 'l');"
            "INSERT INTO dtrhutang (nomor, nama_pemasok, keterangan, kredit) VALUES ('H1', 'Abadi', 'Beli', 90), ('H2', 'Abadi', 'Beli', 15);"
            "INSERT INTO bpiutang (nomor, tanggal, kode_pelanggan, pelanggan, jumlah, cara_bayar, keterangan) VALUES "
            "('R1', '2024-03-10', 'C1', 'Citra', 300, 'Tunai', 'Bayar'), ('R2', '2024-03-11', 'C2', 'Dewi', 40, 'Bank', 'Bayar'),"
            "('R3', '2024-03-12', 'C2', 'Dewi', 99, 'Tunai', 'Tanpa baris');"
            "INSERT INTO dbpiutang (nomor, no_ref, keterangan, jumlah, sebelumnya, sisa, tanggal_st) VALUES "
            "('R1', 'P7', 'a', 100, 100, 0, '2024-02-01'), ('R1', 'P8', 'b', 120, 150, 30, '2024-02-02'),"
            "('R1', 'P9', 'c', 50, 50, 0, '2024-02-03'), ('R2', 'P5', 'd', 40, 40, 0, '2024-02-04');"
            "INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, tipe) VALUES "
            "('K1', '2024-03-05', 'X', 'Terima', 'i'), ('K2', '2024-03-06', 'Y', 'Keluar', 'o'), ('K3', '2024-04-06', 'Z', 'Nanti', 'i');"
            "INSERT INTO dkasbank (nomor, perkiraan, deskripsi, debet, kredit) VALUES "
            "('K1', '04.111', 'Penjualan', 0, 10), ('K1', '04.211', 'Lain', 0, 20.5), ('K2', '06.121', 'Gaji', 5, 0),"
            "('K3', '04.111', 'Penjualan', 0, 7), ('HB1', '04.111', 'Penjualan', 0, 70), ('HB2', '04.111', 'Penjualan', 0, 30);"
            "INSERT INTO bank (kode, nama, no_rek, perkiraan) VALUES ('B1', 'BCA', '123', '01.112'), ('B2', 'BNI', '456', '01.113');"
            "INSERT INTO hbank (nomor, tanggal, keterangan, tipe, kode_bank, nama_bank) VALUES "
            "('HB1', '2024-03-05', 'Setor', 'i', 'B1', 'BCA'), ('HB2', '2024-03-05', 'Setor', 'i', 'B2', 'BNI');"
            "INSERT INTO bg (nomor, no_bg, Bank, tgl_terima, tgl_cair, jumlah, status) VALUES "
            "('G1', 'BG1', 'BCA', '2024-03-05', '2024-05-01', 500, 'mb'), ('G2', 'BG2', 'BNI', '2024-03-06', '2024-04-10', 200, 'ms'),"
            "('G3', 'BG3', 'BCA', '2024-03-07', '2024-05-01', 300, 'kb');"
            "INSERT INTO voucher (tanggal, nomor, kode_pelanggan, ket, Mutasi, sisa) VALUES "
            "('2024-02-01', 'V1', 'C1', 'Awal', 30000, 30000), ('2024-03-02', 'V2', 'C1', 'Isi', 50000, 80000),"
            "('2024-03-09', 'V3', 'C1', 'Pakai', -20000, 60000)"));
    }
    void TearDown() override { jam::setel({}); }

    // Composes a report on the fixture's database, for March 2024 with no selection unless told
    // otherwise. The document is returned by value, so the print frame can end with the call.
    lp::Dokumen laporan(LaporanPos jenis, const reports::PilihanPos& p = {}, const QDate& dari = kMaret1,
                        const QDate& sampai = kMaret31) const
    {
        const reports::BingkaiCetak bingkai(d.db());
        return reports::laporanPos(bingkai, jenis, dari, sampai, p).susun();
    }
    // Turns a single SQL number into report text, for example 30.5 into "30.50", so it can be
    // compared with a printed field. The query must yield a value, because the result is
    // dereferenced directly.
    QString jumlahSql(const QString& perintah) const
    {
        return angka::standar(sql::satuNilai(d.db(), perintah)->toDouble());
    }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(LaporanPosUji, DokumenTerbukaPeriodeIni)
{
    lp::Dokumen dok = laporan(LaporanPos::Piutang);
    // P1 is the one open receivable in March: P2 is settled ('l'), P3 falls in April and P4 in
    // January.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"P1"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtJumlah")), (QStringList{"60.00", "40.00"}));
    // The group total comes from P1's two lines, 60 + 40. The grand total below must agree with a
    // sum over the joined lines.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList{"100.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function2")),
              QStringList{jumlahSql("SELECT SUM(d.debet) FROM dtrpiutang d JOIN piutang p ON p.nomor = d.nomor "
                                    "WHERE p.status = 'b' AND p.tanggal BETWEEN '2024-03-01' AND '2024-03-31'")});
    dok = laporan(LaporanPos::Hutang);
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"H1"});
    // H2 is settled, so its 15 stays out; with it the total would be 105.00.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function2")), QStringList{"90.00"});
}

TEST_F(LaporanPosUji, PenerimaanDihitungSekaliPerBukti)
{
    // The two texts are the period as printed, and the first comes back unchanged in Label6. The
    // dates that laporan() passes separately are its March defaults.
    const lp::Dokumen dok = laporan(LaporanPos::BayarPiutang, {QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), (QStringList{"R1", "R2"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNoRef")), (QStringList{"P7", "P8", "P9", "P5"}));
    // The receipt total is the header's amount, 300 for R1, not the 270 its three lines add up to.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTotal")), (QStringList{"300.00", "40.00"}));
    // The grand total counts each receipt once: 300 + 40 = 340. Adding the header per printed line
    // would give 3 x 300 + 40 = 940. The EXISTS leaves out R3, whose 99 has no lines to print.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")),
              QStringList{jumlahSql("SELECT SUM(jumlah) FROM bpiutang b WHERE tanggal BETWEEN '2024-03-01' AND "
                                    "'2024-03-31' AND EXISTS (SELECT 1 FROM dbpiutang d WHERE d.nomor = b.nomor)")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"01/03/2024"});
}

TEST_F(LaporanPosUji, HistoriDanBukuBantuPelanggan)
{
    // The code as typed: blanks around it find nothing.
    reports::PilihanPos p{{}, {}, QStringLiteral(" C1"), QStringLiteral("Citra"), {}};
    // This report compares the code as it stands, so " C1" matches no customer. The ledger further
    // down does trim; the two behaviours are separate and both are pinned here.
    EXPECT_TRUE(laporan(LaporanPos::HistoriPiutang, p).teksDari(QStringLiteral("txtNoRef")).isEmpty());
    p.kode = QStringLiteral("C1");
    lp::Dokumen dok = laporan(LaporanPos::HistoriPiutang, p);
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNoRef")), (QStringList{"P7", "P8", "P9"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTotal")), QStringList{"300.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label24")), QStringList{"Citra"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtCara")), QStringList{"Tunai"});
    // No supplier payments are seeded in this fixture, so the payable side is checked by its title
    // and partner caption, which must print even without rows.
    dok = laporan(LaporanPos::HistoriHutang, {{}, {}, QStringLiteral("S1"), QStringLiteral("Abadi"), {}});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label4")), QStringList{"Buku Bantu Pembayaran Hutang (per Pemasok)"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label18")), QStringList{"Pemasok"});

    // The ledger of the period trims the code and lists open and settled receivables.
    const reports::BingkaiCetak bingkai(d.db());
    // "Ketik" stands for a name typed by the user. As long as rows are found, the name stored with
    // them is printed instead, hence "Citra" in Label6; the typed one appears when the period is
    // empty.
    dok = reports::laporanBukuBantuMitra(bingkai, Sisi::Piutang, QStringLiteral(" C1 "), QStringLiteral("Ketik"),
                                         reports::PeriodeMitra{kMaret1, kMaret31})
              .susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("nomor")), (QStringList{"P1", "P2"}));
    // P2 is settled, 50 - 50 = 0, and still listed, unlike in the open-items report. Amounts print
    // here without decimals, so "100" and not "100.00".
    EXPECT_EQ(dok.teksDari(QStringLiteral("sisa")), (QStringList{"100", "0"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("kredit")), (QStringList{"0", "50"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"Citra"});
    // None in the period: the name as typed.
    dok = reports::laporanBukuBantuMitra(bingkai, Sisi::Piutang, QStringLiteral("C1"), QStringLiteral("Ketik"),
                                         reports::PeriodeMitra{QDate(2023, 1, 1), QDate(2023, 1, 31)})
              .susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"Ketik"});
}

TEST_F(LaporanPosUji, PosTerbukaMitraTanpaTanggal)
{
    const reports::BingkaiCetak bingkai(d.db());
    // Leaving out the period switches the ledger to open items of any date. P4 from January and P3
    // from April now appear, while settled P2 drops out.
    lp::Dokumen dok = reports::laporanBukuBantuMitra(bingkai, Sisi::Piutang, QStringLiteral("C1"), {}).susun();
    // Open items only, oldest first; the code written with two names makes two groups.
    EXPECT_EQ(dok.teksDari(QStringLiteral("nomor")), (QStringList{"P4", "P1", "P3"}));
    // Function3 prints once per group: P4 under "CITRA LAMA", then P1 and P3 under "Citra".
    // Grouping by code alone would give one.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function3")).size(), 2);
    // The heading takes the name from the oldest item, P4, even though the later items use the
    // newer name.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"CITRA LAMA"});
    dok = reports::laporanBukuBantuMitra(bingkai, Sisi::Hutang, QStringLiteral("S1"), {}).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("nomor")), QStringList{"H1"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"Abadi"});
    // All paid, or no partner: headers only.
    d.jalankan(QStringLiteral("UPDATE hutang SET status = 'l'"));
    // With H1 now settled too, the ledger has no rows but still yields one page.
    dok = reports::laporanBukuBantuMitra(bingkai, Sisi::Hutang, QStringLiteral("S1"), {}).susun();
    EXPECT_TRUE(dok.teksDari(QStringLiteral("nomor")).isEmpty());
    EXPECT_EQ(dok.jumlahHalaman(), 1);
    // A null code must select nobody rather than drop the filter and list every partner.
    EXPECT_TRUE(reports::laporanBukuBantuMitra(bingkai, Sisi::Piutang, QString(), {}).susun().teksDari("nomor").isEmpty());
}

TEST_F(LaporanPosUji, PenerimaanPerSalesmanSekarang)
{
    // The last field is the salesman. "Sari" belongs to C1, so R1 is listed and C2's receipts are
    // not.
    reports::PilihanPos p{{}, {}, {}, {}, QStringLiteral("Sari")};
    EXPECT_EQ(laporan(LaporanPos::PiutangSales, p).teksDari(QStringLiteral("txtNomor")), QStringList{"R1"});
    // A customer moved to the salesman brings its earlier receipts; a quote in a name works.
    d.jalankan(QStringLiteral("UPDATE pelanggan SET nama_sales = 'Sari''s' "));
    p.pilihan = QStringLiteral("Sari's");
    lp::Dokumen dok = laporan(LaporanPos::PiutangSales, p);
    // The update has no WHERE, so C2 moves to the salesman as well and brings R2 and R3. The
    // salesman is therefore looked up on the customer as it is now. R3 is listed although it has
    // no lines, which the receipt report above leaves out.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), (QStringList{"R1", "R2", "R3"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtJumlah")), (QStringList{"300", "40", "99"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label17")), QStringList{"Sari's"});
    p.pilihan.clear();
    // An empty salesman lists nothing; it does not mean all salesmen.
    EXPECT_TRUE(laporan(LaporanPos::PiutangSales, p).teksDari(QStringLiteral("txtNomor")).isEmpty());
}

TEST_F(LaporanPosUji, KasBankDanGiro)
{
    lp::Dokumen dok = laporan(LaporanPos::KasMasuk);
    // K2 is of type 'o' and K3 lies in April, which leaves K1 with its two lines, 10 + 20.50 =
    // 30.50.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"K1"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtJumlah")), (QStringList{"10.00", "20.50"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList{"30.50"});
    // The bank vouchers HB1 and HB2 have their lines in dkasbank too. The join to hkasbank keeps
    // their 70 and 30 out of the cash total.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function2")),
              QStringList{jumlahSql("SELECT SUM(d.kredit) FROM dkasbank d JOIN hkasbank h ON h.nomor = d.nomor "
                                    "WHERE h.tipe = 'i' AND h.tanggal BETWEEN '2024-03-01' AND '2024-03-31'")});
    // Cash paid out adds up the debit column, K2's 5, where cash received adds up the credit.
    EXPECT_EQ(laporan(LaporanPos::KasKeluar).teksDari(QStringLiteral("Function2")), QStringList{"5.00"});

    // HB2 has the same date and type as HB1, so the bank name is what separates them.
    dok = laporan(LaporanPos::BankMasuk, {{}, {}, {}, {}, QStringLiteral("BCA")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"HB1"});
    // The account number is seeded on the bank row B1 and not on the voucher, so the report has to
    // reach it through the bank.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNoRek")), QStringList{"123"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label17")), QStringList{"BCA"});
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("(                                      )")));
    // Both seeded bank vouchers are of type 'i', so the outgoing report stays empty for the same
    // bank and period.
    EXPECT_TRUE(laporan(LaporanPos::BankKeluar, {{}, {}, {}, {}, QStringLiteral("BCA")}).teksDari("txtNomor").isEmpty());

    // G2 was also received in March, but its status 'ms' keeps it out of this list; G1 and G3 have
    // 'mb' and 'kb'.
    EXPECT_EQ(laporan(LaporanPos::GiroMasuk).teksDari(QStringLiteral("txtNomor")), QStringList{"G1"});
    EXPECT_EQ(laporan(LaporanPos::GiroKeluar).teksDari(QStringLiteral("txtNomor")), QStringList{"G3"});
    // Received in March and cleared in April: in April's cleared list, not in March's.
    EXPECT_TRUE(laporan(LaporanPos::GiroCair).teksDari(QStringLiteral("txtNomor")).isEmpty());
    // The cleared list goes by tgl_cair, 10 April for G2, and not by tgl_terima, 6 March.
    dok = laporan(LaporanPos::GiroCair, {}, QDate(2024, 4, 1), QDate(2024, 4, 30));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"G2"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtBank")), QStringList{"BNI"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList{"200.00"});
}

TEST_F(LaporanPosUji, JendelaFlaporan2TombolDanPesan)
{
    daftarJendelaReports();
    ASSERT_FALSE(database::bukaFile(d.path()));
    // Collects the messages that the clicks below raise, so it has to exist before the first of
    // them. Its list is compared as a whole, order included.
    ui::PerekamPesan perekam;
    Flaporan2 w(d.db(), QStringLiteral("01"));
    for (const char* t : {"piutang", "hutang", "bpiutang", "bhutang", "ByrPiutang", "byrhutang", "byrpiutang1",
                          "byrpiutang2", "BantuPiutang", "cmdkmasuk", "cmdkkeluar", "bmasuk", "bkeluar", "bgmasuk",
                          "bgkeluar", "bgcair", "KVoucher"})
        EXPECT_TRUE(w.tombolLaporan(QLatin1String(t))->isEnabled()) << t;

    // No partner has been chosen yet, so each of these clicks must end in exactly one message; an
    // extra or missing one breaks the comparison. The wording differs per button, and the leading
    // blank in the fourth text is part of it.
    for (const char* t : {"ByrPiutang", "byrpiutang1", "byrhutang", "BantuPiutang", "KVoucher"})
        w.tombolLaporan(QLatin1String(t))->click();
    EXPECT_EQ(perekam.teks(), (QStringList{"Pilih pelanggan dulu !", "Pilih pelanggan dulu !", "Pilih pemasok dulu !",
                                           " Nama Pelanggan Belum dipilih...", "Pilih nama pelanggan dulu !"}));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));

    // The receivable window's hand-over: only its button, enabled, with the customer.
    w.serahkan(QStringLiteral("byrpiutang1"), QStringLiteral("C1"), QStringLiteral("Citra"));
    // The window is never shown in this test, so isVisible() would be false for every button.
    // isVisibleTo(&w) tells whether a button would appear once the window is shown.
    EXPECT_TRUE(w.tombolLaporan(QStringLiteral("byrpiutang1"))->isVisibleTo(&w));
    EXPECT_FALSE(w.tombolLaporan(QStringLiteral("BantuPiutang"))->isVisibleTo(&w));
    // The dates must be set before the click, as the report is built from the pickers at that
    // moment. R1 of 10 March falls inside them.
    w.DTPicker1->setDate(kMaret1);
    w.DTPicker2->setDate(kMaret31);
    w.tombolLaporan(QStringLiteral("byrpiutang1"))->click();
    lp::Dokumen dok = uji_laporan::tertutup(QStringLiteral("tPiutangR4"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"R1"});

    // The voucher card: the opening before the first movement shown, the closing after the last.
    w.tombolLaporan(QStringLiteral("KVoucher"))->click();
    // The customer handed over above is still in force, so this button now prints C1's card
    // instead of asking for a customer. click() works on a hidden button as long as it is enabled.
    dok = uji_laporan::tertutup(QStringLiteral("kartuvoucher"));
    // The opening is worked back from the first movement in the period: V2 leaves 80000 after
    // adding 50000, so 30000 came before. The closing is the balance after V3, 60000.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label28")), QStringList{"30,000"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label29")), QStringList{"60,000"});
    // The movements of March add up to 50000 - 20000 = 30000, printed as "30,000".
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")),
              QStringList{lp::format(sql::satuNilai(d.db(), QStringLiteral("SELECT SUM(Mutasi) FROM voucher WHERE "
                                                                          "tanggal BETWEEN '2024-03-01' AND '2024-03-31'"))
                                         ->toDouble(),
                                     QStringLiteral("#,##0"))});
    w.DTPicker1->setDate(QDate(2024, 2, 1));
    w.DTPicker2->setDate(QDate(2024, 2, 28));
    w.tombolLaporan(QStringLiteral("KVoucher"))->click();
    dok = uji_laporan::tertutup(QStringLiteral("kartuvoucher"));
    // V1 is the first movement, 30000 with a balance of 30000, so the opening is zero. It prints
    // as empty text, not as "0".
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label28")), QStringList{""});
    w.DTPicker1->setDate(QDate(2023, 2, 1));
    w.DTPicker2->setDate(QDate(2023, 2, 28));
    w.tombolLaporan(QStringLiteral("KVoucher"))->click();
    dok = uji_laporan::tertutup(QStringLiteral("kartuvoucher"));
    // With no movement in the period, both balances print a dash. That keeps "nothing found"
    // distinct from the blank of a zero opening.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label28")), QStringList{"-"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label29")), QStringList{"-"});
}

TEST_F(LaporanPosUji, JendelaFlaporan7)
{
    daftarJendelaReports();
    ASSERT_FALSE(database::bukaFile(d.path()));
    MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
    Laporan* daftar = uji_laporan::bukaDaftarLaporan(m);
    ASSERT_NE(daftar, nullptr);
    reports_ui::kirimLaporan(*daftar, QStringLiteral("e9"));
    // Sending the report code leaves its window active in the MDI area, and the cast checks that
    // it is the expected type before any of its fields are used.
    auto* w = qobject_cast<Flaporan7*>(m.mdiArea->activeSubWindow()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Pemasok"));
    EXPECT_TRUE(w->LHutang->isVisibleTo(w));
    EXPECT_TRUE(w->Command1->isVisibleTo(w));
    // Code e9 sets the window up for suppliers, so the receivable button has to be hidden, or the
    // typed code could be looked up on the wrong side.
    EXPECT_FALSE(w->LPiutang->isVisibleTo(w));
    w->txtkode->setText(QStringLiteral("S1"));
    w->LHutang->click();
    EXPECT_EQ(uji_laporan::tertutup(QStringLiteral("tHutangR3")).teksDari(QStringLiteral("nomor")), QStringList{"H1"});

    reports_ui::kirimLaporan(*daftar, QStringLiteral("f9"));
    // w still points to the window opened by e9. The second code must switch that same window over
    // to customers, not open another one, for these checks to hold.
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Pelanggan"));
    EXPECT_TRUE(w->LPiutang->isVisibleTo(w));
    EXPECT_TRUE(w->Command2->isVisibleTo(w));
    EXPECT_FALSE(w->LHutang->isVisibleTo(w));
    w->txtkode->setText(QStringLiteral(" C1 "));
    w->LPiutang->click();
    // The blanks typed around the code are trimmed, and the rows match the undated ledger tested
    // above: open items of any date, oldest first.
    EXPECT_EQ(uji_laporan::tertutup(QStringLiteral("tPiutangR3")).teksDari(QStringLiteral("nomor")),
              (QStringList{"P4", "P1", "P3"}));
}
