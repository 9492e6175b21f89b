/*
 * Tests the stock card window of one item against a small database, with the clock held on a fixed
 * day. The fixture seeds one item with three movements whose entry order differs from their date
 * order, so each test can tell which order the rows were read in. A test opens the window, sets a
 * period, clicks the window's own buttons and then reads back the boxes, the grid model and the
 * recorded messages. Printing follows the same path: the window gives a print request, which is
 * filled from the database and laid out as a document. The shading test needs only the grid model.
 */
#include <gtest/gtest.h>

#include <ctime>

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "core/jam.h"
#include "core/sesi.h"
#include "core/sql.h"
#include "masterdata/windows/Kartubarang.h"
#include "masterdata/windows/daftar.h"
#include "masterdata/windows/model_kartu.h"
#include "platform/report/pratinjau.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// Googletest builds a new fixture object for each test, so the login and database changes one test
// makes do not reach the next through these members. The clock is not a member, hence the
// TearDown.
class JendelaKartu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The day has to be set before a window is opened, because the window fills its period
        // with today's date.
        uji::mulaiHariUji(sesi);
        // By date and time the rows run id 2, 3, 1 with balances 25, 24, 20; by entry they run 1,
        // 2, 3 with 20, 25, 24. Ids are given by the insert order, and the tests rely on them, so
        // a new row belongs at the end.
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, jumlah_etalase, jumlah_awal) "
            "VALUES ('A1', 'Gula', 'PCS', 'DUS', 12, 15, 5, 12);"
            "INSERT INTO tambahan (aplikasi, Status) VALUES ('01/03/26', 'op');"
            "INSERT INTO keluar_masuk2 (inv_code, tanggal, waktu, no_ref, namaP, masuk, keluar, harga, sisa) VALUES "
            "('A1', '2026-03-05', '09:00:00', 'ST0326010001', 'Toko Ani', 0, 5, 2000, 20),"    // id 1
            "('A1', '2026-03-01', '08:00:00', 'PT0326010001', 'PT Sumber', 13, 0, 1500, 25),"  // id 2
            "('A1', '2026-03-05', '08:30:00', 'ST0326010002', 'Toko Budi', 0, 1, 2100.5, 24)"  // id 3
            ));
    }
    void TearDown() override { jam::setel({}); }

    // The code is passed in lower case on purpose: the tests expect the window to show it as A1.
    // Create the message recorder before calling this, so that a message raised while opening is
    // caught too.
    std::unique_ptr<Kartubarang> buka()
    {
        auto w = std::make_unique<Kartubarang>(d.db(), sesi);
        w->tampilkanBarang(QStringLiteral("a1"));
        return w;
    }
    // Sets the period through the date pickers, whose dates the window copies to its text boxes.
    // The tests click Command1 afterwards to display the rows.
    static void aturPeriode(Kartubarang& w, const QDate& mulai, const QDate& sampai)
    {
        w.DTPicker1->setDate(mulai);
        w.DTPicker2->setDate(sampai);
    }

    // The window is built with this login, so settings such as `kasir` must be made before buka().
    Sesi sesi;
    uji::DatabaseUji d;
};

}  // namespace

TEST_F(JendelaKartu, TerdaftarDenganNama)
{
    // Windows are found by name in a registry, which this call fills for the master-data windows.
    daftarJendelaMasterdata();
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("Kartubarang")));
}

TEST_F(JendelaKartu, DibukaUntukHariIni)
{
    ui::PerekamPesan perekam;
    auto w = buka();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kartu Barang"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("A1"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("Gula"));
    // Stock on hand is jumlah_akhir plus jumlah_etalase: 15 + 5 = 20.
    EXPECT_EQ(w->Text8->text(), QStringLiteral("20"));
    EXPECT_EQ(w->Text7->text(), QStringLiteral("12"));
    EXPECT_EQ(w->Label14->text(), QStringLiteral("PCS"));
    EXPECT_EQ(w->Label15->text(), QStringLiteral("PCS"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("01-Mar-2026"));
    EXPECT_EQ(w->Txttgl1->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(w->Txttgl2->text(), QStringLiteral("05/03/2026"));

    // Today's rows by time of day; the day opens at 25 (24 + 1 out).
    ASSERT_EQ(w->model()->rowCount(), 2);
    // Id 3 was entered last but is timed 08:30, before id 1 at 09:00.
    EXPECT_EQ(w->model()->baris(0).id, 3);
    EXPECT_EQ(w->model()->data(w->model()->index(0, ModelKartu::Harga)).toString(), QStringLiteral("2,100.50"));
    EXPECT_EQ(w->model()->data(w->model()->index(0, ModelKartu::Tanggal)).toString(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(w->Text12->text(), QStringLiteral("25"));
    // 1 + 5 out; with nothing in, the net movement below is 0 - 6 = -6.
    EXPECT_EQ(w->txtkeluar->text(), QStringLiteral("6"));
    EXPECT_EQ(w->txtkeluar1->text(), QStringLiteral("6"));
    EXPECT_EQ(w->txtmasuk->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Txtmutasi->text(), QStringLiteral("-6"));
    // The closing figure is the balance stored in the last row shown, not a calculation: 25 - 6
    // would give 19.
    EXPECT_EQ(w->Text13->text(), QStringLiteral("20"));
    EXPECT_EQ(w->Label22->text(), QStringLiteral("2"));
    // No entry range at opening; the cashier update only in cashier mode.
    EXPECT_TRUE(w->Command6->isHidden());
    EXPECT_TRUE(w->Command3->isHidden());
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(perekam.semua().isEmpty());

    // A double click on the heading "Mutasi" shows it.
    QTest::mouseDClick(w->Label7, Qt::LeftButton);
    EXPECT_FALSE(w->Command3->isHidden());
}

TEST_F(JendelaKartu, TampilkanDanSmartQuery)
{
    ui::PerekamPesan perekam;
    auto w = buka();
    // Starting on the 2nd leaves out id 2, dated the 1st, though its id lies between the two rows
    // that remain. The entry range below is therefore 1 to 3 while only two rows show.
    aturPeriode(*w, QDate(2026, 3, 2), QDate(2026, 3, 31));
    EXPECT_EQ(w->Txttgl1->text(), QStringLiteral("02/03/2026"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    ASSERT_EQ(w->model()->rowCount(), 2);
    EXPECT_EQ(w->Text12->text(), QStringLiteral("25"));
    EXPECT_FALSE(w->Command6->isHidden());
    EXPECT_EQ(w->Text14->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Text15->text(), QStringLiteral("3"));

    // "No" leaves the card as it is.
    perekam.jawabBerikut(false);
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.semua().first().pertanyaan);
    EXPECT_EQ(perekam.semua().first().judul, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(w->model()->rowCount(), 2);
    // The print request follows what the grid shows, so a refused question must leave it in date
    // order.
    EXPECT_EQ(w->permintaanCetak().urutan, kartu::Urutan::Tanggal);

    // "Yes": rows 1..3 by entry, the one dated before the period in red.
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    ASSERT_EQ(w->model()->rowCount(), 3);
    EXPECT_EQ(w->model()->baris(1).id, 2);
    EXPECT_FALSE(w->model()->merah(0));
    EXPECT_TRUE(w->model()->merah(1));
    EXPECT_EQ(w->model()->data(w->model()->index(1, ModelKartu::Tanggal), Qt::BackgroundRole).value<QBrush>().color(),
              QColor(255, 0, 0));
    // The opening balance is taken back from the first row shown, now id 1: balance 20 + 5 out =
    // 25.
    EXPECT_EQ(w->Text12->text(), QStringLiteral("25"));
    EXPECT_EQ(w->txtmasuk->text(), QStringLiteral("13"));
    // Id 3 is last by entry, so its stored balance of 24 closes the card, where date order closed
    // it with 20.
    EXPECT_EQ(w->Text13->text(), QStringLiteral("24"));
    EXPECT_EQ(w->Label22->text(), QStringLiteral("3"));
    const kartu::PermintaanCetak p = w->permintaanCetak();
    EXPECT_EQ(p.urutan, kartu::Urutan::Masuk);
    EXPECT_EQ(p.idMin, 1);
    EXPECT_EQ(p.idMax, 3);
    EXPECT_EQ(p.jumlahAwal, QStringLiteral("25"));
    // The request carries the id range, so the printout also gets the row dated before the period.
    EXPECT_EQ(kartu::siapkanCetak(d.db(), p).baris.size(), 3);

    // Another date hides "Smart Query " until the next display; an empty period shows "-".
    w->Txttgl1->setText(QStringLiteral("01/04/2026"));
    EXPECT_TRUE(w->Command6->isHidden());
    w->Txttgl2->setText(QStringLiteral("30/04/2026"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->model()->rowCount(), 0);
    EXPECT_EQ(w->Text12->text(), QStringLiteral("-"));
    EXPECT_EQ(w->Text13->text(), QStringLiteral("-"));
    EXPECT_EQ(w->Label22->text(), QStringLiteral("0"));
    EXPECT_TRUE(w->Command6->isHidden());

    // A date that cannot be read is said, not passed over in silence.
    perekam.bersihkan();
    // February has no 31st, so the text has the right form but names no date.
    w->Txttgl1->setText(QStringLiteral("31/02/2026"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Tanggal tidak valid !"));
}

TEST_F(JendelaKartu, ArsirBarisGenapSampai500)
{
    ModelKartu m;
    const auto isi = [&m](int n) {
        QVector<kartu::BarisKartu> b(n);
        m.setel(b);
    };
    isi(600);
    QList<int> diarsir;
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.diarsir(r))
            diarsir << r + 1;  // grid rows count from 1
    // Even rows strictly below 500 are shaded: 2, 4, ... 498, which makes 249. Row 500 itself
    // stays plain.
    EXPECT_EQ(diarsir.size(), 249);
    EXPECT_EQ(diarsir.first(), 2);
    EXPECT_EQ(diarsir.last(), 498);
    // Model rows count from 0, so index 1 is grid row 2 and shaded, and index 2 is grid row 3 and
    // plain.
    EXPECT_TRUE(m.data(m.index(1, ModelKartu::Keterangan), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(m.data(m.index(2, ModelKartu::Keterangan), Qt::BackgroundRole).isValid());
    isi(4);
    EXPECT_TRUE(m.diarsir(1));
    // In a short grid the last row is the limit instead of 500: of four rows, row 2 is shaded and
    // row 4 is not.
    EXPECT_FALSE(m.diarsir(3));
}

TEST_F(JendelaKartu, UpdateKartuPenjualanCashier)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, TGL_TRANSAKSI, pelanggan) VALUES ('K000000001', '2026-03-05', 'UMUM');"
        "INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, satuan, waktu, JUMLAH_BARANG, HARGA_BARANG, sisa) "
        "VALUES ('K000000001', 'A1', 'Gula', 'DUS', '09:30:00', 2, 24000, 0),"
        "       ('K000000001', 'zz', 'kopi', 'PCS', '09:30:01', 1, 5000, 0)"));
    // Must come before buka(), as the button is expected to be visible as soon as the window is
    // open.
    sesi.kasir = true;
    ui::PerekamPesan perekam;
    auto w = buka();
    EXPECT_FALSE(w->Command3->isHidden());

    // The lock held by another save: nothing happens but the warning.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("User lain sedang melakukan penyimpanan.")));
    // Still the three seeded rows: the refused update wrote none of the sale's lines.
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2"))->toInt(), 3);
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'"));

    perekam.bersihkan();
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    // The missing item is named in capitals although the sale line holds "zz" and "kopi", and it
    // does not stop the run: the A1 line is still written.
    EXPECT_EQ(perekam.teks(), QStringList({QStringLiteral("Barang dengan kode : ZZ, nama : KOPI sudah dihapus!"),
                                           QStringLiteral("Proses Update Selesai !")}));
    EXPECT_EQ(perekam.semua().first().judul, QStringLiteral("Pesan"));
    EXPECT_TRUE(w->P1->isHidden());
    // The card shows the new row, after the two sales of the morning.
    ASSERT_EQ(w->model()->rowCount(), 3);
    EXPECT_EQ(w->model()->baris(2).noRef, QStringLiteral("K000000001"));
    // The card counts in the small unit: 2 DUS of 12 PCS are 24 out, and 24,000 per DUS becomes
    // 24,000 / 12 = 2,000 per PCS.
    EXPECT_DOUBLE_EQ(*w->model()->baris(2).keluar, 24);
    EXPECT_DOUBLE_EQ(*w->model()->baris(2).harga, 2000);

    // The line whose item is missing waits while its sale does, named again; once the sale's
    // other lines are all on the card, nothing else is left.
    perekam.bersihkan();
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList({QStringLiteral("Barang dengan kode : ZZ, nama : KOPI sudah dihapus!"),
                                           QStringLiteral("Proses Update Selesai !")}));
    d.jalankan(QStringLiteral("DELETE FROM TDL_DETAILTRANSAKSI WHERE kode = 'zz'"));
    perekam.bersihkan();
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList({QStringLiteral("Semua data sudah di-Update!")}));
}

TEST_F(JendelaKartu, KartuDuaRatusRibuBarisTerbukaCepat)
{
    // 200,000 rows of the item over a year, and rows of other items among them.
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 210000) "
        "INSERT INTO keluar_masuk2 (inv_code, tanggal, waktu, no_ref, namaP, masuk, keluar, harga, sisa) "
        "SELECT CASE WHEN i % 21 = 0 THEN 'B' || (i % 50) ELSE 'A1' END, "
        "date('2025-01-01', '+' || (i % 365) || ' days'), time(i % 86400, 'unixepoch'), "
        "'ST0125010001', 'Pelanggan ' || i, 0, 1, 1000, i FROM n"));
    // Every 21st of the 210,000 rows goes to another item, which leaves 200,000 for A1, plus the
    // three seeded ones: 200,003.
    const int jumlah =
        sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2 WHERE inv_code = 'A1'"))->toInt();
    ASSERT_GE(jumlah, 200000);

    ui::PerekamPesan perekam;
    auto w = buka();
    // The window must be visible, or the grid would have nothing to paint in the measured part.
    w->show();
    // Two years cover the generated rows of 2025 and the seeded ones of March 2026. Opening the
    // window falls outside the measured time.
    aturPeriode(*w, QDate(2025, 1, 1), QDate(2026, 12, 31));
    // Processor time of this process, so that other tests running beside it do not count.
    const std::clock_t mulai = std::clock();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QCoreApplication::processEvents();  // the grid paints its first screen
    // Multiplying before dividing keeps the milliseconds; the other way round, integer division
    // would cut the time to whole seconds.
    const long ms = static_cast<long>((std::clock() - mulai) * 1000 / CLOCKS_PER_SEC);
    EXPECT_EQ(w->model()->rowCount(), jumlah);
    // Reading, sorting and summing the rows takes under a second of processor time on a quiet
    // machine, but a machine busy with other work makes the same work cost up to three times as
    // much. The bound leaves room for that and still fails a query per row (200,000 small queries
    // cost about 4.5 s of processor time on their own) or work that grows with the square of the rows.
    uji::catatWaktu("JendelaKartu: 200.000 baris ditampilkan (ms prosesor)", ms, 4000, "4 s prosesor");
}

TEST_F(JendelaKartu, CetakKartuKeLayoutKmbarang)
{
    d.jalankan(QStringLiteral("INSERT INTO perusahaan (nama) VALUES ('TOKO UJI')"));
    ui::PerekamPesan perekam;
    auto w = buka();
    aturPeriode(*w, QDate(2026, 3, 1), QDate(2026, 3, 31));
    QTest::mouseClick(w->Command1, Qt::LeftButton);

    using namespace platform::laporan;
    // Lays out the same request the print button works from, without opening a preview.
    const Dokumen dok =
        Kartubarang::laporanCetak(kartu::siapkanCetak(d.db(), w->permintaanCetak())).susun();
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    const Halaman& h = dok.halaman.first();
    EXPECT_EQ(dok.judul, QStringLiteral("Laporan Keluar Masuk Barang"));
    // These names are elements of the printed layout, not widgets of the window, even where the
    // two look alike.
    const std::pair<const char*, const char*> kepala[] = {
        {"Label2", "TOKO UJI"},    {"Label4", "Laporan Keluar Masuk Barang"},
        {"Label6", "01/03/2026"},  {"Label8", "31/03/2026"},
        {"Label16", "A1"},         {"Label19", "Gula"},
        {"Label28", "12"},         {"Label29", "20"},
        {"Label21", "1"},          {"Label23", "1"},
        {"lbllt", "Disiapkan,"},   {"lblrt", "Disetujui,"}};
    // Comparing with a list of one text also fails if an element is missing from the page or
    // printed twice.
    for (const auto& [elemen, harap] : kepala)
        EXPECT_EQ(h.teksDari(QString::fromLatin1(elemen)), QStringList(QString::fromLatin1(harap))) << elemen;
    for (const char* teks : {"Periode                  :", "Halaman :", "dari", " Masuk", " Keluar", "Nomor Transaksi",
                             "Jumlah Awal : ", "Jumlah Akhir : ", "Total :"})
        EXPECT_TRUE(h.ada(QString::fromLatin1(teks))) << teks;

    // The rows by date, time, entry; the totals over them.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTanggal")),
              (QStringList{"01/03/2026", "05/03/2026", "05/03/2026"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNoRef")),
              (QStringList{"PT0326010001", "ST0326010002", "ST0326010001"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKeluar")), (QStringList{"0.00", "1.00", "5.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSisa")), (QStringList{"25.00", "24.00", "20.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSatuan")), (QStringList{"PCS", "PCS", "PCS"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtWaktu")).first(), QStringLiteral("08:00:00"));
    // Column totals over the three rows: 13 in, and 0 + 1 + 5 = 6 out.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList(QStringLiteral("13.00")));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function2")), QStringList(QStringLiteral("6.00")));

    // The button opens the preview; with no item it says so instead.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    // The open preview is looked up by its layout name; null means none is open.
    Pratinjau* p = pratinjauTerbuka(QStringLiteral("kmbarang"));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("Label16")), QStringList(QStringLiteral("A1")));
    EXPECT_TRUE(perekam.semua().isEmpty());
    QTest::mouseClick(p->cmdTutup, Qt::LeftButton);
    // Closing only posts the preview's deletion, and no event loop runs here, so it is delivered
    // by hand before the lookup below expects nothing.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pratinjauTerbuka(QStringLiteral("kmbarang")), nullptr);

    // Only the code box is emptied, and that alone must count as having no item, whatever the rest
    // of the window still shows.
    w->Text2->clear();
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList(QStringLiteral("Pilih nama barang dulu !")));
    EXPECT_EQ(pratinjauTerbuka(QStringLiteral("kmbarang")), nullptr);
}
