/*
 * Checks the balance list, the subsidiary ledger and the budget window against a small set of
 * journals whose sums can be worked out by hand. The fixture pins the clock to 15 March 2026 and
 * catches exported files instead of opening them. Journals are written through the program's own
 * posting, then a window is built on the same database and driven by clicks, keys and emitted
 * signals. Results are read from widgets, from export sheets and print documents built in memory,
 * and from the tables. Where a test must show that nothing was rebuilt, it first plants impossible
 * values and looks for them afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "core/angka.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "ledger/windows/Anggaran.h"
#include "ledger/windows/Bbantu.h"
#include "ledger/windows/DSaldo.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "ledger/windows/daftar.h"
#include "platform/report/pratinjau.h"
#include "platform/spreadsheet/xlsx.h"
#include "tests/support/database_uji.h"
#include "tests/support/gaya_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
namespace lb = platform::lembar;

namespace {

// The first two digits give the class, which is what the class filter and the export's subtotals
// go by.
const QString kKas = QStringLiteral("01.111");
const QString kHutang = QStringLiteral("02.111");
const QString kPenjualan = QStringLiteral("04.111");
const QString kGaji = QStringLiteral("06.121");
// No journal here posts to this account; its balance comes from the result of the income and
// expense accounts.
const QString kLaba = QStringLiteral("03.122");

// The clock and the export opener are program-wide settings, so the constructor sets them and the
// destructor must put them back for the tests that follow.
class JendelaSaldo : public ::testing::Test {
protected:
    JendelaSaldo()
    {
        // The windows take their default month, year and day from this clock, so it is set before
        // any window is built. All the March journals of isiBuku() lie before this day.
        jam::setel(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        sesi.userId = QStringLiteral("01");
        // Stands in for opening the exported file: the path is kept for the checks and for
        // removal, and true reports success to the export.
        lb::setPembuka([this](const QString& berkas) {
            dibuka << berkas;
            return true;
        });
    }
    ~JendelaSaldo() override
    {
        // The opener holds this fixture's address, so it is taken out before the object goes away.
        lb::setPembuka({});
        // as_const keeps the range loop from detaching the shared list.
        for (const QString& b : std::as_const(dibuka))
            QFile::remove(b);
        jam::setel({});
    }

    // Posts one journal through the ledger code, so the account totals kept in coa move together
    // with the djurnal lines. Each line is account, name, debit, credit, and the result is the
    // number given to the journal.
    QString jurnal(const QDate& tanggal, QList<ledger::BarisJurnal> baris, const QString& ref = QStringLiteral("REF"))
    {
        ledger::Jurnal j;
        j.tanggal = tanggal;
        j.kode = QStringLiteral("um");
        j.noRef = ref;
        j.keterangan = QStringLiteral("Jurnal ") + ref;
        j.baris = std::move(baris);
        Simpanan s(d.db(), QStringLiteral("01"));
        const QString nomor = ledger::tulisJurnal(s, j);
        s.selesai();
        return nomor;
    }

    // Credit 1,000.00 on the payable before March, 500.00 inside it; a sale and a wage in March.
    void isiBuku()
    {
        // Over the three journals cash ends at 1000 + 500 + 2000 - 500 = 3,000.00 and the payable
        // at 1,500.00. The profit is 1,800.00 of sales less 300.00 of wages, so 1,500.00.
        jurnal(QDate(2026, 2, 1), {{kKas, QStringLiteral("Kas"), 1000, 0}, {kHutang, QStringLiteral("Hutang Dagang"), 0, 1000}},
               QStringLiteral("A"));
        jurnal(QDate(2026, 3, 10), {{kKas, QStringLiteral("Kas"), 500, 0}, {kHutang, QStringLiteral("Hutang Dagang"), 0, 500}},
               QStringLiteral("B"));
        // Both sides add up to 2,300.00: 2000 + 300 in debit, 1800 + 500 in credit. Cash appears
        // twice, so the journal has four lines on three accounts.
        jurnal(QDate(2026, 3, 11), {{kKas, QStringLiteral("Kas"), 2000, 0},
                                    {kPenjualan, QStringLiteral("Penjualan"), 0, 1800},
                                    {kGaji, QStringLiteral("Gaji"), 300, 0},
                                    {kKas, QStringLiteral("Kas"), 0, 500}},
               QStringLiteral("C"));
    }

    // Gives the balance as displayed, from column 3. The marker for a missing row keeps "not
    // listed" apart from a listed "0.00".
    static QString saldoDi(const QTreeWidget* daftar, const QString& perkiraan)
    {
        for (int i = 0; i < daftar->topLevelItemCount(); ++i)
            if (daftar->topLevelItem(i)->text(0) == perkiraan)
                return daftar->topLevelItem(i)->text(3);
        return QStringLiteral("<tidak ada>");
    }

    // Only moves the current row, which the buttons of the window then work on; an unknown number
    // leaves the choice as it was.
    static void pilihBaris(QTreeWidget* daftar, const QString& perkiraan)
    {
        for (int i = 0; i < daftar->topLevelItemCount(); ++i)
            if (daftar->topLevelItem(i)->text(0) == perkiraan)
                daftar->setCurrentItem(daftar->topLevelItem(i));
    }

    // Picks an account by its number in the picker the window opened.
    static void pilihLewatPemilih(const QString& perkiraan)
    {
        // The picker must already have been opened by a button. A failed ASSERT here leaves only
        // this helper, so the calling test runs on and fails at its own checks.
        Dperkiraan_sok* p = Dperkiraan_sok::aktif();
        ASSERT_NE(p, nullptr);
        p->Option1->setChecked(true);
        p->Text3->setText(perkiraan);
        p->cari();
        p->pilih();
    }

    // The names run against the order: DTPicker2 is the start of the range and DTPicker1 its end.
    static void rentang(Bbantu& w, const QDate& dari, const QDate& sampai)
    {
        w.DTPicker2->setDate(dari);
        w.DTPicker1->setDate(sampai);
    }

    uji::DatabaseUji d;
    Sesi sesi;
    ui::PerekamPesan perekam;
    // Paths of the files exported during the test, in order; the destructor deletes them.
    QStringList dibuka;
};

}  // namespace

TEST_F(JendelaSaldo, TerdaftarDenganNama)
{
    // Registration has to come first, since the registry is asked for the windows by name.
    daftarJendelaLedger();
    for (const char* nama : {"DSaldo", "perkiraan", "Bbantu", "Anggaran"})
        EXPECT_TRUE(ui::adaJendela(QString::fromLatin1(nama))) << nama;
}

TEST_F(JendelaSaldo, DaftarSaldoPeriodeBerjalanDanLalu)
{
    // The journals are posted before the window is built, because it shows its balances right from
    // construction.
    isiBuku();
    DSaldo w(d.db(), sesi);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Daftar Saldo"));
    // The lists start on the pinned month and year. Combo2 runs from January at index 0, so index
    // 1 below is February.
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("3"));
    EXPECT_EQ(w.Combo3->currentText(), QStringLiteral("2026"));
    EXPECT_EQ(w.Combo3->itemText(0), QStringLiteral("2005"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Semua"));
    EXPECT_EQ(saldoDi(w.ListView1, kKas), QStringLiteral("3,000.00"));
    EXPECT_EQ(saldoDi(w.ListView1, kLaba), QStringLiteral("1,500.00"));  // posted profit included
    EXPECT_EQ(saldoDi(w.ListView1, QStringLiteral("01.100")), QStringLiteral("<tidak ada>"));  // detail only

    // February: only the first journal; the profit account has no line of its own.
    w.Combo2->setCurrentIndex(1);
    // Only journal A of 1 February counts here, 1,000.00 on each side; the March journals must not
    // leak into the earlier period.
    EXPECT_EQ(saldoDi(w.ListView1, kKas), QStringLiteral("1,000.00"));
    EXPECT_EQ(saldoDi(w.ListView1, kHutang), QStringLiteral("1,000.00"));
    EXPECT_EQ(saldoDi(w.ListView1, kLaba), QStringLiteral("0.00"));
    EXPECT_TRUE(w.P1->isHidden());

    // One class of the period shown, then every class again.
    w.Combo1->setCurrentIndex(2);  // Hutang
    // In Combo1 index 0 is "Semua" and the index of a class equals its number, so 2 leaves only
    // accounts starting with "02".
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
        EXPECT_TRUE(w.ListView1->topLevelItem(i)->text(0).startsWith(QLatin1String("02")));
    EXPECT_EQ(saldoDi(w.ListView1, kHutang), QStringLiteral("1,000.00"));
    w.Combo1->setCurrentIndex(0);
    EXPECT_EQ(saldoDi(w.ListView1, kKas), QStringLiteral("1,000.00"));

    // A year before any line: all zero; another month puts the class list back on "Semua".
    w.Combo1->setCurrentIndex(1);
    // The class was set to 1 just before, so finding "Semua" afterwards shows that the change of
    // year reset it.
    w.Combo3->setCurrentIndex(w.Combo3->findText(QStringLiteral("2025")));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Semua"));
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
        EXPECT_EQ(w.ListView1->topLevelItem(i)->text(3), QStringLiteral("0.00"));
}

TEST_F(JendelaSaldo, HitungUlangCepatDanPenuh)
{
    isiBuku();
    // The lines of the payable deleted behind the totals' back.
    d.jalankan(QStringLiteral("DELETE FROM djurnal WHERE perkiraan = '02.111'"));
    DSaldo w(d.db(), sesi);
    // January is chosen so that the list's return to month 3 marks a finished run; after a refusal
    // it stays on 1.
    w.Combo2->setCurrentIndex(0);

    // No to the first question: nothing.
    perekam.jawabBerikut(false);
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Apakah Anda yakin ingin menghitung ulang saldo ?")});
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("1"));

    // Quick: the payable keeps its totals.
    perekam.bersihkan();
    // The answers are used in order: the first confirms the run, the second chooses between full
    // (Yes) and quick (No).
    perekam.jawabBerikut(true);
    perekam.jawabBerikut(false);
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    // Two questions and the closing message.
    ASSERT_EQ(perekam.semua().size(), 3);
    EXPECT_EQ(perekam.semua()[1].teks, QStringLiteral("Pilih Yes (Y) untuk menghitung ulang saldo per akun per transaksi \n"
                                                      "Pilih No  (N) untuk menghitung ulang total saldo akhir per akun saja "));
    EXPECT_EQ(perekam.semua()[1].judul, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Hitung ulang selesai !"));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("3"));  // back on the current period
    // The lines are gone, but the stored totals still say 1000 + 500, and the quick run does not
    // go back to the lines.
    EXPECT_EQ(saldoDi(w.ListView1, kHutang), QStringLiteral("1,500.00"));
    EXPECT_TRUE(w.P1->isHidden());

    // Full: the payable without lines goes to 0.00.
    perekam.bersihkan();
    perekam.jawabBerikut(true);
    perekam.jawabBerikut(true);
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Hitung ulang selesai !"));
    // The full run adds up the lines again: none are left for the payable, while cash still has
    // its own and stays at 3,000.00.
    EXPECT_EQ(saldoDi(w.ListView1, kHutang), QStringLiteral("0.00"));
    EXPECT_EQ(saldoDi(w.ListView1, kKas), QStringLiteral("3,000.00"));

    // Another user holds the save lock: the warning, nothing rebuilt.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan';"
                              "UPDATE coa SET saldo1 = 7 WHERE perkiraan = '01.111'"));
    perekam.bersihkan();
    // Command1 starts the full run without asking, so no answer is queued and the single message
    // is the warning.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(perekam.semua().size(), 1);
    EXPECT_NE(perekam.terakhir(), QStringLiteral("Hitung ulang selesai !"));
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT saldo1 FROM coa WHERE perkiraan = '01.111'"))->toDouble(), 7.0);
}

// "Batal" beside the progress bar stops the full recompute between its pieces: while it runs
// only "Batal" answers (a click on "Keluar" is held back), the file is as it was, the lock free,
// and the user hears that the run stopped.
TEST_F(JendelaSaldo, HitungUlangPenuhDihentikanDenganBatal)
{
    isiBuku();
    // Both the totals and the line balances get values no rebuild would produce, so even a partly
    // kept run would show.
    d.jalankan(QStringLiteral("UPDATE coa SET saldo1 = 7 WHERE perkiraan = '01.111'; UPDATE djurnal SET saldo = -1"));
    DSaldo w(d.db(), sesi);
    // isVisible() is true only for widgets in a shown window, and the checks made during the run
    // rely on it.
    w.show();
    EXPECT_TRUE(w.cmdbatal->isHidden());
    bool tampak = false;
    // The click on Command1 returns only when the run is over, so the stop has to come from inside
    // it. The timer fires as soon as the run lets events through.
    QTimer::singleShot(0, &w, [&] {
        tampak = w.cmdbatal->isVisible() && w.cmdbatal->isEnabled() && w.P1->isVisible();
        // This click must have no effect; the window still being visible after the run is the
        // proof.
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QTest::mouseClick(w.cmdbatal, Qt::LeftButton);
    });
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    EXPECT_TRUE(tampak);
    EXPECT_TRUE(w.isVisible());
    // The stop notice is the only message, so the run did not also report that it had finished.
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("Proses dihentikan."))) << perekam.terakhir().toStdString();
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT saldo1 FROM coa WHERE perkiraan = '01.111'"))->toDouble(), 7.0);
    // Counts lines whose balance is no longer -1; a single one would mean that a piece of the
    // stopped run was kept.
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE saldo <> -1"))->toInt(), 0);
    // A lock left behind would block the saves that follow, including the second run below.
    EXPECT_TRUE(kunciBebas(d.db()));
    EXPECT_TRUE(w.cmdbatal->isHidden());
    EXPECT_TRUE(w.P1->isHidden());
    EXPECT_TRUE(w.Command1->isEnabled());

    // Run again to its end, it rebuilds what the stop left.
    perekam.bersihkan();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Hitung ulang selesai !"));
    EXPECT_EQ(saldoDi(w.ListView1, kKas), QStringLiteral("3,000.00"));
}

TEST_F(JendelaSaldo, BukuBantuDariDaftarSaldoMemeriksaHak)
{
    isiBuku();
    // The right is set before each window is built, so the outcome does not depend on when the
    // window reads it.
    sesi.CBbantu = false;
    {
        DSaldo tanpaHak(d.db(), sesi);
        pilihBaris(tanpaHak.ListView1, kHutang);
        QTest::mouseClick(tanpaHak.Command5, Qt::LeftButton);
        EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Maaf keterbatasan Hak Akses... "));
        // No ledger window may have been created, not even a hidden one.
        EXPECT_EQ(tanpaHak.bukuBantu(), nullptr);
    }
    sesi.CBbantu = true;
    DSaldo w(d.db(), sesi);
    pilihBaris(w.ListView1, kHutang);
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    Bbantu* b = w.bukuBantu();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->txtkode->text(), kHutang);
    EXPECT_EQ(b->txtnama->text(), QStringLiteral("Hutang Dagang"));
    // Today only: nothing moved today, the balance is the real one.
    EXPECT_EQ(b->txtSalAwal->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(b->TxtSalAkhir->text(), QStringLiteral("1,500.00"));

    // A double-click on another row shows that account in the same window.
    pilihBaris(w.ListView1, kKas);
    // The signal is emitted directly, which reaches the same handler without working out where the
    // row lies on screen.
    emit w.ListView1->itemDoubleClicked(w.ListView1->currentItem(), 0);
    // The same pointer shows that the open ledger window was reused for the new account and no
    // second one was opened.
    EXPECT_EQ(w.bukuBantu(), b);
    EXPECT_EQ(b->txtkode->text(), kKas);

    QTest::mouseClick(w.Command4, Qt::LeftButton);
    ASSERT_NE(w.anggaran(), nullptr);
    // Opened from the button, the budget window starts without an account, even though a row is
    // current in the list.
    EXPECT_EQ(w.anggaran()->txtkode->text(), QString());
}

TEST_F(JendelaSaldo, EksporDaftarSaldoDenganSubtotal)
{
    isiBuku();
    DSaldo w(d.db(), sesi);
    // Builds the sheet in memory, so its content is checked without writing a file. The argument
    // turns on automatic cell formatting, seen below in the cell's otomatis flag.
    const lb::Lembar l = w.lembarEkspor(true);
    EXPECT_EQ(l.nilai(1, 1).toString(), QStringLiteral("DAFTAR SALDO"));
    EXPECT_EQ(l.sel(1, 1).huruf, QStringLiteral("Verdana"));
    EXPECT_TRUE(l.sel(1, 1).tebal);
    EXPECT_EQ(l.nilai(2, 1), QVariant());
    EXPECT_EQ(l.nilai(2, 2).toString(), QStringLiteral("NO.PERKIRAAN"));
    EXPECT_EQ(l.nilai(2, 4).toString(), QStringLiteral("SALDO"));
    // Row 1 is the title, row 2 the heading, and the accounts start at row 3 with class, number,
    // name and balance in columns 1 to 4.
    EXPECT_EQ(l.nilai(3, 1).toString(), QStringLiteral("AKTIVA"));
    EXPECT_EQ(l.nilai(3, 2).toString(), kKas);
    EXPECT_DOUBLE_EQ(l.nilai(3, 4).toDouble(), 3000.0);
    EXPECT_TRUE(l.sel(3, 2).otomatis);
    QStringList total;
    // Subtotals stand between the accounts, so the rows are found by the ending "Total" in column
    // 1. The same ending also catches the grand total.
    for (int r = 3; r <= l.jumlahBaris(); ++r)
        if (l.nilai(r, 1).toString().endsWith(QLatin1String("Total")))
            total << l.nilai(r, 1).toString() + QLatin1Char('=') + angka::standar(l.nilai(r, 4).toDouble());
    // Each class closes with its own sum, even when it is zero. The grand total adds all six
    // without regard to side: 3000 + 1500 + 1500 + 1800 + 0 + 300 = 8,100.00.
    EXPECT_EQ(total, (QStringList{QStringLiteral("AKTIVA Total=3,000.00"), QStringLiteral("HUTANG Total=1,500.00"),
                                  QStringLiteral("MODAL Total=1,500.00"), QStringLiteral("PENDAPATAN Total=1,800.00"),
                                  QStringLiteral("HPP Total=0.00"), QStringLiteral("BIAYA Total=300.00"),
                                  QStringLiteral("Grand Total=8,100.00")}));

    // The command asks first; an empty list writes only the title and the heading.
    perekam.jawabBerikut(false);
    QTest::mouseClick(w.Command9, Qt::LeftButton);
    EXPECT_TRUE(dibuka.isEmpty());
    // The number in the question is the count of accounts listed, without title, heading or
    // totals.
    EXPECT_EQ(perekam.terakhir(),
              QStringLiteral("Anda yakin ingin mengekspor %1 baris data ke excel? ").arg(w.ListView1->topLevelItemCount()));
    perekam.jawabBerikut(true);
    // The second question only decides the formatting, so "No" here still produces one file.
    perekam.jawabBerikut(false);
    QTest::mouseClick(w.Command9, Qt::LeftButton);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Apakah ingin menggunakan auto format cell? "));
    EXPECT_EQ(dibuka.size(), 1);

    w.ListView1->clear();
    const lb::Lembar kosong = w.lembarEkspor(false);
    EXPECT_EQ(kosong.jumlahBaris(), 2);
}

TEST_F(JendelaSaldo, BukuBantuSaldoAwalMutasiDanCetak)
{
    isiBuku();
    // The printout takes its company name and signature texts from this row.
    d.jalankan(QStringLiteral("INSERT INTO perusahaan (nama, lt, ketua, no_ketua, lb) VALUES "
                              "('TOKO UJI', 'Dibuat,', 'Ani', '001', 'Kasir')"));
    Bbantu w(d.db(), sesi);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Buku Bantu"));
    // The range is set before the account, so setAkun() loads the lines of March.
    rentang(w, QDate(2026, 3, 1), QDate(2026, 3, 31));
    w.setAkun(kHutang, QStringLiteral("Hutang Dagang"));
    // The opening balance is what was posted before 1 March, journal A with 1,000.00. The 500.00
    // credit of journal B is the only movement and gives 1,500.00 at the end.
    EXPECT_EQ(w.txtSalAwal->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(w.txtkredit->text(), QStringLiteral("500.00"));
    EXPECT_EQ(w.txtdebet->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtsaldo->text(), QStringLiteral("500.00"));
    EXPECT_EQ(w.TxtSalAkhir->text(), QStringLiteral("1,500.00"));
    // One line lies in the range; column 1 holds its date as day/month/year and column 2 its
    // reference.
    ASSERT_EQ(w.ListView1->model()->rowCount(), 1);
    EXPECT_EQ(w.ListView1->model()->index(0, 2).data().toString(), QStringLiteral("B"));
    EXPECT_EQ(w.ListView1->model()->index(0, 1).data().toString(), QStringLiteral("10/03/2026"));

    // Without running balances: the column is hidden and the lines keep their stored balance.
    const platform::laporan::Dokumen tanpa = w.laporanCetak(false).susun();
    // The document is laid out in memory, so each printed field can be read back by its name.
    ASSERT_EQ(tanpa.jumlahHalaman(), 1);
    const platform::laporan::Halaman& h = tanpa.halaman[0];
    EXPECT_TRUE(h.ada(QStringLiteral("Mutasi  :")));
    EXPECT_EQ(tanpa.teksDari(QStringLiteral("Function3")), QStringList{QStringLiteral("(500.00)")});
    EXPECT_EQ(tanpa.teksDari(QStringLiteral("Function2")), QStringList{QStringLiteral("500.00")});
    EXPECT_EQ(tanpa.teksDari(QStringLiteral("lblSaldoAwal")), QStringList{QStringLiteral("1,000.00")});
    EXPECT_EQ(tanpa.teksDari(QStringLiteral("lblSaldoAkhir")), QStringList{QStringLiteral("1,500.00")});
    EXPECT_EQ(tanpa.teksDari(QStringLiteral("lblPerusahaan")), QStringList{QStringLiteral("TOKO UJI")});
    EXPECT_EQ(tanpa.teksDari(QStringLiteral("lblKetua")), QStringList{QStringLiteral("Ani")});
    EXPECT_EQ(tanpa.teksDari(QStringLiteral("txtTanggal")), QStringList{QStringLiteral("10/03/2026")});
    // The balance field is missing from the page altogether when balances per line are not wanted.
    EXPECT_TRUE(tanpa.teksDari(QStringLiteral("txtSaldo")).isEmpty());

    // "Cetak" with Yes rebuilds the account's line balances first, then shows the printout.
    perekam.jawabBerikut(true);
    // The earlier document was built without touching the lines; this click also writes their
    // running balances to the table.
    QTest::mouseClick(w.CmdCetak, Qt::LeftButton);
    EXPECT_EQ(perekam.semua().first().teks, QStringLiteral("Pilih Yes (Y) untuk menampilkan saldo perbaris juga\n"
                                                           "Pilih No  (No) tanpa menampilkan saldo per baris"));
    // The balances run over the whole account and not just the printed range: 1000 after journal
    // A, then 1000 + 500 = 1500 after B.
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT group_concat(saldo, ';') FROM djurnal WHERE perkiraan = ? "
                                                    "ORDER BY ID"), {kHutang})->toString(),
              QStringLiteral("1000.0;1500.0"));
    // The preview is looked up by the report's name; null means none is open.
    platform::laporan::Pratinjau* p = platform::laporan::pratinjauTerbuka(QStringLiteral("rdbbantu"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("txtSaldo")), QStringList{QStringLiteral("1,500.00")});
    QTest::mouseClick(p->cmdTutup, Qt::LeftButton);
    // The closed preview is destroyed only when pending deletions are carried out; until then the
    // lookup could still find it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::laporan::pratinjauTerbuka(QStringLiteral("rdbbantu")), nullptr);

    // No account: refused after the question.
    w.setAkun(QString(), QString());
    perekam.bersihkan();
    QTest::mouseClick(w.CmdCetak, Qt::LeftButton);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Pilih perkiraan dulu !"));
}

TEST_F(JendelaSaldo, BukuBantuTanpaBarisDalamRentangDanDetailJurnal)
{
    isiBuku();
    Bbantu w(d.db(), sesi);
    rentang(w, QDate(2026, 4, 1), QDate(2026, 4, 30));
    w.setAkun(kHutang, QStringLiteral("Hutang Dagang"));
    // With no lines in April the opening balance passes unchanged to the closing one, and the
    // movements show 0.00 instead of staying blank.
    EXPECT_EQ(w.ListView1->model()->rowCount(), 0);
    EXPECT_EQ(w.txtSalAwal->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(w.txtsaldo->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtdebet->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.TxtSalAkhir->text(), QStringLiteral("1,500.00"));

    // A journal with lines on four accounts, clicked from the cash ledger.
    rentang(w, QDate(2026, 3, 11), QDate(2026, 3, 11));
    w.setAkun(kKas, QStringLiteral("Kas"));
    // Journal C touches cash twice, 2,000.00 in debit and 500.00 in credit, so one day gives two
    // rows.
    ASSERT_EQ(w.ListView1->model()->rowCount(), 2);
    // An item view receives its mouse events through the viewport, so the click goes there, at the
    // centre of the first row.
    QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, {},
                      w.ListView1->visualRect(w.ListView1->model()->index(0, 0)).center());
    // The detail shows the whole journal in posting order, also the lines on other accounts: row 1
    // is the sale and row 3 the cash credit.
    EXPECT_EQ(w.flexgrid->item(0, 0)->text(), kKas);
    EXPECT_EQ(w.flexgrid->item(1, 1)->text(), QStringLiteral("Penjualan"));
    EXPECT_EQ(w.flexgrid->item(3, 3)->text(), QStringLiteral("500.00"));
    // The grid keeps a fixed 200 rows. Cells past the last line hold no item, so code reading them
    // must expect null.
    EXPECT_EQ(w.flexgrid->item(4, 0), nullptr);
    EXPECT_EQ(w.flexgrid->rowCount(), 200);
    EXPECT_EQ(w.txtdebet2->text(), QStringLiteral("2,300.00"));
    EXPECT_EQ(w.txtkredit2->text(), QStringLiteral("2,300.00"));

    // The picker brings another account and clears the detail.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // The date range stays in force while the account changes, so the 300.00 debit below is the
    // wage of 11 March.
    pilihLewatPemilih(kGaji);
    EXPECT_EQ(w.txtkode->text(), kGaji);
    EXPECT_EQ(w.flexgrid->item(0, 0), nullptr);
    // Without a journal in the detail the totals are blank, not "0.00".
    EXPECT_EQ(w.txtdebet2->text(), QString());
    EXPECT_EQ(w.txtdebet->text(), QStringLiteral("300.00"));
}

TEST_F(JendelaSaldo, EksporBukuBantuSaldoTerakhirSamaDenganSaldoAkhir)
{
    isiBuku();
    // An opening balance with more than two decimals, carried at full precision.
    jurnal(QDate(2026, 1, 2), {{kKas, QStringLiteral("Kas"), 0.004, 0}, {kHutang, QStringLiteral("Hutang Dagang"), 0, 0.004}});
    Bbantu w(d.db(), sesi);
    rentang(w, QDate(2026, 3, 1), QDate(2026, 3, 31));
    w.setAkun(kKas, QStringLiteral("Kas"));
    const lb::Lembar l = w.lembarEkspor(true);
    EXPECT_EQ(l.nilai(1, 5).toString(), QStringLiteral("BUKU BANTU PERKIRAAN"));
    EXPECT_TRUE(l.sel(1, 5).tebal);
    EXPECT_EQ(l.nilai(2, 2).toString(), kKas);
    // Dates are dates in the sheet, so it sorts and filters them as dates.
    EXPECT_EQ(l.nilai(3, 2), QVariant(QDate(2026, 3, 1)));
    EXPECT_EQ(l.nilai(3, 4), QVariant(QDate(2026, 3, 31)));
    // Lines start at row 6, below the title, the account, the range, the opening balance and the
    // heading.
    for (int r = 6; r < 6 + w.ListView1->model()->rowCount(); ++r)
        EXPECT_EQ(l.nilai(r, 3).typeId(), QMetaType::QDate) << r;
    EXPECT_EQ(l.nilai(4, 7).toString(), QStringLiteral("SALDO AWAL :"));
    EXPECT_EQ(angka::standar(l.nilai(4, 8).toDouble()), QStringLiteral("1,000.00"));
    EXPECT_EQ(l.nilai(5, 8).toString(), QStringLiteral("SALDO"));
    // Three cash lines in March make row 8 the last one. The totals follow in row 9 and the
    // closing balance in row 10.
    const int terakhir = 6 + w.ListView1->model()->rowCount() - 1;
    ASSERT_EQ(terakhir, 8);
    EXPECT_EQ(l.nilai(terakhir + 2, 7).toString(), QStringLiteral("Saldo Akhir :"));
    EXPECT_EQ(angka::standar(l.nilai(terakhir, 8).toDouble()), QStringLiteral("3,000.00"));
    EXPECT_DOUBLE_EQ(l.nilai(terakhir, 8).toDouble(), l.nilai(terakhir + 2, 8).toDouble());
    // Compared exactly, not approximately: the sheet must carry the very amount that the window
    // shows.
    EXPECT_EQ(l.nilai(terakhir + 2, 8).toDouble(), angka::baca(w.TxtSalAkhir->text()));
    // The debits within the range, 500 + 2000.
    EXPECT_DOUBLE_EQ(l.nilai(terakhir + 1, 6).toDouble(), 2500);
    // Automatic formatting is set on the balance column and left off in column 1.
    EXPECT_TRUE(l.sel(6, 8).otomatis);
    EXPECT_FALSE(l.sel(6, 1).otomatis);
}

TEST_F(JendelaSaldo, AnggaranTahunLainKosong)
{
    Anggaran w(d.db(), sesi);
    w.show();
    // The window is made active so that the key and selection checks below see real focus
    // behaviour.
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Isi Anggaran"));
    // The year starts as that of the pinned clock.
    EXPECT_EQ(w.Text5->text(), QStringLiteral("2026"));
    EXPECT_EQ(w.flexgrid->item(0, 0)->text(), QStringLiteral("Januari"));
    EXPECT_EQ(w.flexgrid->item(11, 0)->text(), QStringLiteral("Desember"));
    // The heading is padded with 42 leading spaces, and the comparison is exact.
    EXPECT_EQ(w.flexgrid->horizontalHeaderItem(1)->text(), QString(42, QLatin1Char(' ')) + QStringLiteral("Jumlah "));

    // Before an account is chosen every key is refused.
    QTest::keyClick(w.Text1, Qt::Key_1);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Pilih perkiraan yang akan diisi !!"));
    EXPECT_EQ(w.Text1->text(), QString());

    QTest::mouseClick(w.Command3, Qt::LeftButton);
    pilihLewatPemilih(kGaji);
    EXPECT_EQ(w.txtkode->text(), kGaji);
    w.Text5->setText(QStringLiteral("2024"));
    // Enter on the year loads its twelve months and starts on January. barisAktif() counts months
    // from 1, while the rows of the grid count from 0.
    QTest::keyClick(w.Text5, Qt::Key_Return);
    EXPECT_EQ(w.barisAktif(), 1);
    // The letter is dropped while typing, so "15a00" becomes 1500, and the cell already shows it
    // before Enter.
    QTest::keyClicks(w.Text1, QStringLiteral("15a00"));
    EXPECT_EQ(w.flexgrid->item(0, 1)->text(), QStringLiteral("1,500.00"));
    QTest::keyClick(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.barisAktif(), 2);
    // The next month's amount comes up selected, so the keys that follow replace it instead of
    // adding to it.
    EXPECT_EQ(w.Text1->selectedText(), QStringLiteral("0.00"));
    QTest::keyClicks(w.Text1, QStringLiteral("-25"));
    EXPECT_EQ(w.flexgrid->item(1, 1)->text(), QStringLiteral("-25.00"));
    QTest::keyClick(w.Text1, Qt::Key_Return);
    // A negative month lowers the total: 1500 - 25 = 1,475.00.
    EXPECT_EQ(w.Text4->text(), QStringLiteral("1,475.00"));
    // December is the last month: Enter stays there.
    emit w.flexgrid->cellClicked(11, 1);
    EXPECT_EQ(w.barisAktif(), 12);
    QTest::keyClick(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.barisAktif(), 12);

    perekam.bersihkan();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    // A successful save empties the form, ready for another account.
    EXPECT_EQ(w.txtkode->text(), QString());
    EXPECT_EQ(w.flexgrid->item(0, 1)->text(), QString());
    // Months are stored in b1, b2 and so on beside tahun, in the account's own row.
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT b1 || ';' || b2 || ';' || tahun FROM coa WHERE perkiraan = ?"),
                             {kGaji})->toString(),
              QStringLiteral("1500.0;-25.0;2024"));

    // The same account for 2025: twelve zeros.
    w.txtnama->setText(QStringLiteral("Biaya Gaji Karyawan"));
    w.txtkode->setText(kGaji);
    w.Text5->setText(QStringLiteral("2025"));
    QTest::keyClick(w.Text5, Qt::Key_Return);
    // The stored row belongs to 2024, so its 1500 and -25 must not show up under 2025.
    for (int r = 0; r < 12; ++r)
        EXPECT_EQ(w.flexgrid->item(r, 1)->text(), QStringLiteral("0.00")) << r;
    EXPECT_EQ(w.Text4->text(), QStringLiteral("0.00"));

    // Saving without an account fails.
    w.txtkode->clear();
    perekam.bersihkan();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Proses penyimpanan gagal!"));
}

// A number typed in "Perkiraan" and Enter take its account as the picker would, and the months
// are typed next; a number the list does not hold opens the picker with it to look for, so
// nothing typed is swallowed without a word.
namespace {

// The budget window shown, an account's number typed into "Perkiraan" and Enter.
void ketikAkun(Anggaran& w, const QString& kode)
{
    // Without an active window setFocus() would not move the focus, and the check on where Enter
    // leads would fail.
    w.show();
    QApplication::setActiveWindow(&w);
    w.txtkode->setFocus();
    QTest::keyClicks(w.txtkode, kode);
    QTest::keyClick(w.txtkode, Qt::Key_Return);
}

}  // namespace

TEST_F(JendelaSaldo, AnggaranNomorPerkiraanDiketik)
{
    Anggaran w(d.db(), sesi);
    ketikAkun(w, kGaji);
    EXPECT_EQ(w.txtkode->text(), kGaji);
    EXPECT_FALSE(w.txtnama->text().isEmpty());
    // Enter on a known number goes straight to the amount box.
    EXPECT_EQ(QApplication::focusWidget(), w.Text1);
    // A picker that was opened and closed again would be destroyed here, so only one still open
    // could be found next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Dperkiraan_sok::aktif(), nullptr) << "taken without the list";

    w.txtkode->setFocus();
    // The old number is selected so that the typing replaces it.
    w.txtkode->selectAll();
    QTest::keyClicks(w.txtkode, QStringLiteral("99.999"));
    QTest::keyClick(w.txtkode, Qt::Key_Return);
    // The window goes back to its last valid account, while the unknown number is handed to the
    // picker's search box.
    EXPECT_EQ(w.txtkode->text(), kGaji);
    Dperkiraan_sok* p = Dperkiraan_sok::aktif();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Text3->text(), QStringLiteral("99.999"));
    p->close();
    // Removes the closed picker for good, so the next part starts without one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Typed and left by Tab without Enter: taken all the same, not dropped.
    w.txtkode->clear();
    // Both boxes are emptied, so the name found at the end can only come from leaving the field.
    w.txtnama->clear();
    w.txtkode->setFocus();
    QTest::keyClicks(w.txtkode, kGaji);
    QTest::keyClick(w.txtkode, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(w.txtkode->text(), kGaji);
    EXPECT_FALSE(w.txtnama->text().isEmpty());
}

// An account's long name reads whole beside its code.
TEST_F(JendelaSaldo, AnggaranNamaPerkiraanTerbacaUtuh)
{
    const QString nama = QStringLiteral("Biaya Listrik, Air dan Telepon Kantor");
    // The name is lengthened before the window is built, so the lookup reads the long text.
    d.jalankan(QStringLiteral("UPDATE coa SET deskripsi = '%1' WHERE perkiraan = '%2'").arg(nama, kGaji));
    Anggaran w(d.db(), sesi);
    ketikAkun(w, kGaji);
    ASSERT_EQ(w.txtnama->text(), nama);
    // Compares the text's width in the box's own font with the box's width less 8 pixels, so a
    // change of font is covered too.
    EXPECT_LT(w.txtnama->fontMetrics().horizontalAdvance(nama), w.txtnama->width() - 8);
}

// What is typed into a month is what its cell shows, the total counts and the save stores, typed
// either way in either number style; text that reads as no amount is refused, never stored as
// another number.
TEST_F(JendelaSaldo, AnggaranMenyimpanYangDiketik)
{
    // The whole course runs once per number style on the same database, so each round has to leave
    // the budget at zero for the next.
    for (const angka::GayaAngka g : {angka::GayaAngka::Indonesia, angka::GayaAngka::Inggris}) {
        // Declared before the window, so the style is in force when it is built and outlasts it at
        // the end of the round.
        uji::GayaUji gaya(g);
        Anggaran w(d.db(), sesi);
        w.show();
        QApplication::setActiveWindow(&w);
        w.txtnama->setText(QStringLiteral("Biaya Gaji Karyawan"));
        w.txtkode->setText(kGaji);
        w.Text5->setText(QStringLiteral("2026"));
        QTest::keyClick(w.Text5, Qt::Key_Return);

        // Each text has one value, whichever style is active: "15.000" is fifteen thousand,
        // "1500000.50" has two decimals, and the last two write the same amount in opposite
        // styles.
        const struct {
            const char* ketik;
            double nilai;
        } bulan[] = {{"1.000.000", 1000000}, {"15.000", 15000}, {"1500000.50", 1500000.5},
                     {"1.059.217,50", 1059217.5}, {"1,059,217.50", 1059217.5}};
        double total = 0;
        for (const auto& b : bulan) {
            QTest::keyClicks(w.Text1, QString::fromLatin1(b.ketik));
            // Enter moves to the next month, so the five texts land in rows 0 to 4 and the box
            // ends on June.
            QTest::keyClick(w.Text1, Qt::Key_Return);
            total += b.nilai;
        }
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(w.flexgrid->item(r, 1)->text(), angka::standar(bulan[r].nilai)) << r;
        // The total adds up to 4,633,435.5 and is read back as a number, because its text differs
        // between the styles.
        EXPECT_DOUBLE_EQ(angka::baca(w.Text4->text()), total);
        if (g == angka::GayaAngka::Indonesia)
            EXPECT_EQ(w.flexgrid->item(0, 1)->text(), QStringLiteral("1.000.000,00"));

        // June: no amount; Enter goes no further than the message, nor does a click on July.
        perekam.bersihkan();
        // Four digits after the point fit neither a group of thousands nor two decimals.
        QTest::keyClicks(w.Text1, QStringLiteral("1.5000"));
        QTest::keyClick(w.Text1, Qt::Key_Return);
        EXPECT_EQ(w.barisAktif(), 6);
        EXPECT_EQ(perekam.terakhir(), ui::pesanJumlahTidakTerbaca());
        emit w.flexgrid->cellClicked(6, 1);
        // The click asked for July, yet June stays active with its text kept, so the user can
        // correct it.
        EXPECT_EQ(w.barisAktif(), 6);
        EXPECT_EQ(w.Text1->text(), QStringLiteral("1.5000"));
        // On the way to "1.5000" the box held "1.500", which reads as 1500; the final zero made it
        // unreadable, and the cell kept the earlier amount.
        EXPECT_EQ(w.flexgrid->item(5, 1)->text(), angka::standar(1500)) << "the last amount the box read";
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        // One unreadable month holds back the whole save: January, though valid, is still 0 in the
        // table.
        EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT b1 FROM coa WHERE perkiraan = ?"), {kGaji})->toDouble(), 0);

        w.Text1->selectAll();
        // Replacing the refused text is enough: the same save now goes through and June is stored
        // as 2000.
        QTest::keyClicks(w.Text1, QStringLiteral("2.000"));
        perekam.bersihkan();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
        const QString tersimpan = sql::satuNilai(d.db(), QStringLiteral("SELECT b1 || ';' || b2 || ';' || b3 || ';' || b4 || "
                                                                       "';' || b5 || ';' || b6 FROM coa WHERE perkiraan = ?"),
                                                 {kGaji})->toString();
        EXPECT_EQ(tersimpan, QStringLiteral("1000000.0;15000.0;1500000.5;1059217.5;1059217.5;2000.0"));
        // Without this reset the second round would find 1000000 in b1 and fail its check that
        // nothing was saved.
        sql::jalankan(d.db(), QStringLiteral("UPDATE coa SET b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0 WHERE perkiraan = ?"),
                      {kGaji});
    }
}
