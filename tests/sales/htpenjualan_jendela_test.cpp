// The sales list offscreen (range, click, picks, reprint, transfer mode) and the invoice page's
// preview, reload of the last preview, merge and print.
#include <gtest/gtest.h>

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/angka.h"
#include "core/jam.h"
#include "core/sql.h"
#include "sales/windows/Htpenjualan.h"
#include "sales/windows/daftar.h"
#include "sales/windows/Tpenjualan.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/receivables/cetak_uji.h"
#include "tests/support/database_uji.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using H = Tpenjualan::Halaman;

namespace {

// Drives the sales list and the invoice page as real widgets over a small seeded test database and
// checks what they show, print and hand to each other. A test opens a window through the fixture,
// works its buttons, keys or rows, then reads the boxes, the grids, the recorded messages or the
// preview document. The windows share one database and one session, so rows or rights changed by a
// test are what the next window or refill works from. The list must be filled with its button
// before a row can be picked, and a pick goes into the invoice window handed to it.
class JendelaDaftarJual : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The seeded numbers run against their IDs (ID 1 is ...0002, ID 2 is ...0001), so a list
        // in ID order would fail the order checks. The third invoice, of 6 March, lies outside the
        // range the tests show.
        uji::mulaiHariUji(sesi);
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, alamat) VALUES ('C01', 'Toko Sinar', '01.121', "
            "'Piutang Dagang', 'Jl. Melati');"
            "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, keterangan, cara_bayar, total, "
            "biaya_kirim, ppn, totals, uang_muka) VALUES "
            "(1, 'ST0326010002', '2026-03-04', 'C01', 'Toko Sinar', 'Pagi', 'Kas', 2000, 100, 200, 2300, 300),"
            "(2, 'ST0326010001', '2026-03-04', 'C01', 'Toko Sinar', 'Siang', 'Kas', 500, 0, 0, 500, 500),"
            "(3, 'ST0326010003', '2026-03-06', 'C01', 'Toko Sinar', '-', 'Kas', 1, 0, 0, 1, 1);"
            "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, sisa) VALUES "
            "(1, 'ST0326010002', 'A1', 'Apel', 2, 'PCS', 'PCS', 'PCS', 1000, 2000, 2),"
            "(2, 'ST0326010001', 'A1', 'Apel', 1, 'PCS', 'PCS', 'PCS', 500, 500, 1);"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, hpp, harga_jual, harga_jualBig, Status) VALUES "
            "('A1', 'Apel', 'PCS', 'DUS', 12, 600, 1000, 11000, 'Aktif');"
        "UPDATE dpenjualan SET bkp = CASE WHEN IFNULL(ppn, 0) <> 0 THEN 'y' ELSE 'n' END WHERE bkp IS NULL"));
    }
    void TearDown() override
    {
        // The list goes first because it was given a raw pointer to the invoice window. Left to
        // the members' own destruction, which runs in reverse order of declaration, the invoice
        // window would go before the list.
        daftar.reset();
        jual.reset();
        uji::hapusTertunda();
        // Takes back the clock setting, which is not held by the fixture and would otherwise carry
        // over into later tests.
        jam::setel({});
    }

    // `untuk` selects the mode, mostly by the name of the button that is to be offered, and is
    // applied before the window is shown. A second call destroys the list of the first one, so a
    // reference kept from earlier must not be used after it.
    Htpenjualan& bukaDaftar(const QString& untuk = {}, Tpenjualan* pemanggil = nullptr)
    {
        daftar = std::make_unique<Htpenjualan>(d.db(), sesi, pemanggil);
        daftar->siapkan(untuk);
        daftar->show();
        return *daftar;
    }

    // As with the list, a second call replaces the window and ends the life of the earlier
    // reference.
    Tpenjualan& bukaJual()
    {
        jual = std::make_unique<Tpenjualan>(d.db(), sesi);
        jual->show();
        return *jual;
    }

    // The list from 4 to 5 March shown and the row of `nomor` clicked.
    void klik(Htpenjualan& h, const QString& nomor)
    {
        // Only the lower end of the range is set; the upper end stays as the window opened with
        // it.
        h.DTPicker1->setDate(QDate(2026, 3, 4));
        h.Command1->click();
        for (int r = 0; r < h.ListView1->model()->rowCount(); ++r)
            if (h.ListView1->model()->index(r, 0).data().toString() == nomor) {
                h.ListView1->selectRow(r);
                // The detail is asked for directly, so it is filled even when selecting the row
                // changes nothing in the view. A number that is not listed selects no row and
                // raises no failure here; the caller's checks have to catch it.
                h.tampilDetail(r);
            }
    }

    QStringList kolom(const QTableView* v, int k) const
    {
        QStringList hasil;
        for (int r = 0; r < v->model()->rowCount(); ++r)
            hasil << v->model()->index(r, k).data().toString();
        return hasil;
    }

    // Declared before the windows, so that it is destroyed after them: they work on its connection
    // to the end.
    uji::DatabaseUji d;
    Sesi sesi;
    std::unique_ptr<Htpenjualan> daftar;
    std::unique_ptr<Tpenjualan> jual;
    // Collects the messages the windows show, and answers their yes/no questions with what
    // jawabBerikut was given beforehand.
    ui::PerekamPesan rekam;
};

TEST_F(JendelaDaftarJual, RentangKlikDanCetakUlang)
{
    Htpenjualan& h = bukaDaftar(QStringLiteral("Command4"));
    EXPECT_TRUE(h.Command4->isVisible());
    EXPECT_FALSE(h.cmdpilih->isVisible());
    EXPECT_EQ(h.ListView1->model()->rowCount(), 0);
    // Before any click: nothing to print.
    h.cmd_cetak->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral(" ada kesalahan proses , silahkan di ulangi ... "));

    h.DTPicker1->setDate(QDate(2026, 3, 4));
    EXPECT_EQ(h.ListView1->model()->rowCount(), 0);  // a date alone does not refill
    h.Command1->click();
    // Ordered by number, and without ST0326010003, whose date is after the range.
    EXPECT_EQ(kolom(h.ListView1, 0), (QStringList{"ST0326010001", "ST0326010002"}));
    klik(h, QStringLiteral("ST0326010002"));
    EXPECT_EQ(h.Text3->text(), QStringLiteral("ST0326010002"));
    // Goods 2,000 + freight 100 + VAT 200 = 2,300; less the 300 already paid, 2,000 is left in the
    // next check.
    EXPECT_EQ(h.totals->text(), QStringLiteral("2,300.00"));
    EXPECT_EQ(h.txtsisa->text(), QStringLiteral("2,000.00"));
    EXPECT_EQ(h.flexgrid->item(0, 1)->text(), QStringLiteral("A1"));
    EXPECT_EQ(h.flexgrid->item(0, 6)->text(), QStringLiteral("2,000.00"));

    h.Command4->click();
    const platform::laporan::Dokumen dok = uji::pratinjau(QStringLiteral("DataReport1"));
    // An assertion that stops the test, since the label checks after it have no use without a
    // page.
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label7")), QStringList{"Surat Jalan"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label69")), QStringList{"ADMIN"});
}

// The detail, the number box and "Cetak Ulang" follow the row the arrow keys move to, not the
// row first clicked.
TEST_F(JendelaDaftarJual, DetailDanCetakUlangMengikutiBarisTerpilih)
{
    Htpenjualan& h = bukaDaftar(QStringLiteral("Command4"));
    h.DTPicker1->setDate(QDate(2026, 3, 4));
    h.Command1->click();
    ASSERT_EQ(kolom(h.ListView1, 0), (QStringList{"ST0326010001", "ST0326010002"}));
    QTableView* v = h.ListView1;
    // Mouse events of an item view arrive at its viewport, so the click is sent there, at the
    // middle of a cell of the first row. This goes through the view's own signals, unlike the
    // helper `klik`.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 1)).center());
    EXPECT_EQ(h.Text3->text(), QStringLiteral("ST0326010001"));
    QTest::keyClick(v, Qt::Key_Down);
    ASSERT_EQ(v->currentIndex().row(), 1);
    EXPECT_EQ(h.Text3->text(), QStringLiteral("ST0326010002"));
    EXPECT_DOUBLE_EQ(angka::baca(h.totals->text()), 2300.0);
    EXPECT_EQ(h.flexgrid->item(0, 1)->text(), QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(angka::baca(h.flexgrid->item(0, 6)->text()), 2000.0);

    h.cmd_cetak->click();
    const platform::laporan::Dokumen dok = uji::pratinjau(QStringLiteral("DataReport1"));
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    const QString teks = dok.halaman.first().semuaTeks().join(QLatin1Char('\n'));
    EXPECT_TRUE(teks.contains(QStringLiteral("ST0326010002"))) << qPrintable(teks);
    // The first clicked number must be absent too: a print that still held the old row would show
    // it.
    EXPECT_FALSE(teks.contains(QStringLiteral("ST0326010001")));

    // A click on the row already highlighted shows it again.
    QTest::keyClick(v, Qt::Key_Up);
    EXPECT_EQ(h.Text3->text(), QStringLiteral("ST0326010001"));
    // The box is emptied so that the number can only come back through the click. The current row
    // does not change here, so a detail tied to row changes alone would leave it empty.
    h.Text3->clear();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 1)).center());
    EXPECT_EQ(h.Text3->text(), QStringLiteral("ST0326010001"));
}

TEST_F(JendelaDaftarJual, PilihPenyesuaianDanRetur)
{
    Tpenjualan& t = bukaJual();
    // An old remark is put in so that the pick is seen to replace it, not just to fill an empty
    // box.
    t.txtket->setText(QStringLiteral("lama"));
    Htpenjualan& h = bukaDaftar(QStringLiteral("cmdpilih2"), &t);
    h.cmdpilih2->click();  // nothing selected: nothing happens
    EXPECT_TRUE(h.isVisible());
    klik(h, QStringLiteral("ST0326010001"));
    h.cmdpilih2->click();
    EXPECT_EQ(t.Text4->text(), QStringLiteral("ST0326010001"));
    EXPECT_EQ(t.txtkode->text() + t.txtnama->text(), QStringLiteral("C01Toko Sinar"));
    EXPECT_EQ(t.txtket->text(), QStringLiteral("Penyesuaian"));
    EXPECT_FALSE(h.isVisible());

    // This call destroys the list behind `h`; from here on only `r` is valid. The invoice window
    // stays the same and takes the second pick on its return page.
    Htpenjualan& r = bukaDaftar(QStringLiteral("cmdpilih"), &t);
    klik(r, QStringLiteral("ST0326010002"));
    r.cmdpilih->click();
    EXPECT_EQ(t.Text5R->text(), QStringLiteral("ST0326010002"));
    EXPECT_EQ(t.editor(H::Retur)->aturan().jumlahBaris(), 1);
    // The whole invoice total, with freight and VAT; the goods alone would be 2,000.00.
    EXPECT_EQ(t.totalsR->text(), QStringLiteral("2,300.00"));
    EXPECT_FALSE(r.isVisible());
}

// A return for C01 offers C01's sales only: another customer's invoice is not in the list its
// "Retur semua barang ..." opens. Without a customer the list holds every sale, as before.
TEST_F(JendelaDaftarJual, ReturHanyaPenjualanPelanggannya)
{
    // Registers the sales windows by name, which the invoice page needs to open the list itself
    // instead of being handed one by the test.
    daftarJendelaSales();
    const uji::KoneksiProgram program(d.path());  // the list, opened by name, reads the program's file
    ASSERT_TRUE(program.terbuka());
    // The other customer's invoice has the same date as C01's two, so the date range cannot be
    // what keeps it out.
    d.jalankan(QStringLiteral(
        "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C02', 'Toko Lain', '01.121', "
        "'Piutang Dagang');"
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, keterangan, cara_bayar, total, "
        "biaya_kirim, ppn, totals, uang_muka) VALUES "
        "(4, 'ST0326010004', '2026-03-04', 'C02', 'Toko Lain', '-', 'Kas', 700, 0, 0, 700, 700)"));
    Tpenjualan& t = bukaJual();
    t.Combo1->setCurrentIndex(2);
    // setCurrentIndex does not emit `activated`, which Qt sends only for a user's choice, so the
    // signal is given by hand.
    Q_EMIT t.Combo1->activated(2);
    // Ticks the box with the space key, reads the numbers from the list that opens as a child of
    // the invoice window, and puts everything back so that it can run again with another customer.
    const auto daftarDariRetur = [&t, this] {
        t.Check1->setFocus();
        QTest::keyClick(t.Check1, Qt::Key_Space);
        Htpenjualan* h = t.findChild<Htpenjualan*>();
        // ASSERT_TRUE cannot be used in a lambda that returns a value, so the check is followed by
        // an explicit return.
        EXPECT_TRUE(h);
        if (!h)
            return QStringList();
        h->DTPicker1->setDate(QDate(2026, 3, 4));
        h->Command1->click();
        const QStringList nomor = kolom(h->ListView1, 0);
        h->close();
        // Deleted at once, or the next run's findChild could return this old list instead of the
        // new one.
        delete h;
        QTest::keyClick(t.Check1, Qt::Key_Space);  // unticked again
        return nomor;
    };
    t.txtkodeR->setText(QStringLiteral("C01"));
    EXPECT_EQ(daftarDariRetur(), (QStringList{"ST0326010001", "ST0326010002"}));
    t.txtkodeR->clear();
    EXPECT_EQ(daftarDariRetur(), (QStringList{"ST0326010001", "ST0326010002", "ST0326010004"}));
}

TEST_F(JendelaDaftarJual, ModeMutasi)
{
    d.jalankan(QStringLiteral("INSERT INTO hpenjualan2 (nomor, tanggal, pelanggan, total, cek) VALUES "
                              "('ST0326990001', '2026-03-05', 'Gudang A', 10, 'Y'), "
                              "('ST0326990002', '2026-03-05', 'Gudang A', 20, 'N')"));
    Htpenjualan& h = bukaDaftar(QStringLiteral("mutasi"));
    EXPECT_TRUE(h.Check1->isChecked());
    EXPECT_EQ(h.Label7->text(), QStringLiteral("Daftar Transaksi Mutasi Gudang"));
    EXPECT_TRUE(h.Label12->isVisible());
    EXPECT_TRUE(h.Command2->isVisible());
    // No date is set here: the range the window opens with must already hold the rows of 5 March.
    h.Command1->click();
    ASSERT_EQ(h.ListView1->model()->rowCount(), 2);
    const QModelIndex y = h.ListView1->model()->index(0, 0);
    // The 'Y' in `cek` comes out as a ticked, red row; the 'N' row below it is unticked.
    EXPECT_EQ(y.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(y.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(h.ListView1->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

TEST_F(JendelaDaftarJual, PratinjauAmbilLagiGabungDanCetak)
{
    Tpenjualan& t = bukaJual();
    EXPECT_TRUE(t.Command5->isEnabled());
    EXPECT_FALSE(t.cmdCetak->isEnabled());
    t.Command5->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral(" Pilih dulu nama pelanggan dan isi kolom keterangan!"));
    t.txtkode->setText(QStringLiteral("C01"));
    t.txtnama->setText(QStringLiteral("Toko Sinar"));

    // An empty grid: No, then Yes with nothing kept.
    rekam.jawabBerikut(false);
    t.Command5->click();
    // Compares only the last two messages, the question and what follows a No, since the earlier
    // refusal is still in the record.
    EXPECT_EQ(rekam.teks().mid(rekam.teks().size() - 2),
              (QStringList{"Apakah Anda ingin mengambil data dari preview terakhir?", "Belum ada transaksi... "}));
    rekam.jawabBerikut(true);
    t.Command5->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral(" Tidak ada data preview yang disimpan ..."));

    // Two lines of A1 at one price: merged into one; the preview shows it.
    for (int r = 1; r <= 2; ++r) {
        baris_dokumen::Baris v;
        v.kode = QStringLiteral("A1");
        v.nama = QStringLiteral("Apel");
        // Quantities 2 and 3, so the merged line has 5, and 5 x 1,000 gives the 5,000.00 checked
        // below.
        v.jumlah = r + 1;
        v.satuan = QStringLiteral("PCS");
        v.hargaAwal = v.harga = 1000;
        t.isiBaris(H::Faktur, r, v);
    }
    // isiBaris has only filled the grid rows; the editor is then told there are two lines, and the
    // totals are counted after that.
    t.editor(H::Faktur)->muat(2);
    t.htotal();
    t.Command8->click();
    EXPECT_EQ(t.editor(H::Faktur)->aturan().jumlahBaris(), 1);
    EXPECT_EQ(t.editor(H::Faktur)->teks(1, Tpenjualan::KJumlah), QStringLiteral("5"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("5,000.00"));
    t.Command5->click();
    platform::laporan::Dokumen dok = uji::pratinjau(QStringLiteral("DataReport1"));
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label20")), QStringList{"PREVIEW"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Text6")), QStringList{"5,000.00"});
    // Still the three seeded invoices: a preview does not save a sale.
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan"))->toInt(), 3);

    // "Transaksi Baru", then the last preview taken back into the empty grid and previewed.
    t.cmdbaru->click();
    // The customer is entered again because a preview without one is refused before the question
    // about the last preview is reached.
    t.txtkode->setText(QStringLiteral("C01"));
    t.txtnama->setText(QStringLiteral("Toko Sinar"));
    rekam.jawabBerikut(true);
    t.Command5->click();
    EXPECT_EQ(t.editor(H::Faktur)->aturan().jumlahBaris(), 1);
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("5,000.00"));
    dok = uji::pratinjau(QStringLiteral("DataReport1"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Text1")), QStringList{"A1"});
}

TEST_F(JendelaDaftarJual, DaftarTransaksiButuhHak)
{
    int dibuka = 0;
    // A plain widget is registered under the list's name, so the test counts openings without
    // building the real list. It is owned by the parent it is given.
    ui::daftarJendela(QStringLiteral("Htpenjualan"), [&dibuka](const ui::KonteksJendela& k) -> QWidget* {
        ++dibuka;
        return new QWidget(k.induk);
    });
    sesi.hak = QString(20, QLatin1Char('1'));
    // Every right is granted except the one at index 6, so a refusal can only be due to that one.
    sesi.hak[6] = QLatin1Char('0');
    Tpenjualan& t = bukaJual();
    t.cmdDaftarTran->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral(" Maaf keterbatasan Hak Akses... "));
    EXPECT_EQ(dibuka, 0);  // refused: no list window

    // With the right the same button opens the list.
    rekam.bersihkan();
    sesi.hak[6] = QLatin1Char('1');
    Tpenjualan& diberi = bukaJual();
    diberi.cmdDaftarTran->click();
    EXPECT_TRUE(rekam.semua().isEmpty()) << rekam.terakhir().toStdString();
    EXPECT_EQ(dibuka, 1);
}

// An invoice paid whole from a larger down payment (39,000 of 100,000; an older file kept its
// rest below 0): "Jumlah" is what paid it, the down payment's part included, and the rest 0.
TEST_F(JendelaDaftarJual, PembayaranDariUangMuka)
{
    // The stored rest is 39,000 - 100,000 = -61,000. Shown as stored, it would put a negative rest
    // in the window and 100,000 as paid on a 39,000 invoice.
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, keterangan, cara_bayar, total, "
        "biaya_kirim, ppn, totals, uang_muka, uang_muka2, piutang, no_so, tipe) VALUES "
        "(4, 'ST0326010004', '2026-03-04', 'C01', 'Toko Sinar', '-', 'Kas', 39000, 0, 0, 39000, 0, 100000, -61000, "
        "'SO0326010001', 'do')"));
    Htpenjualan& h = bukaDaftar(QStringLiteral("Command4"));
    klik(h, QStringLiteral("ST0326010004"));
    EXPECT_EQ(h.totals->text(), QStringLiteral("39,000.00"));
    EXPECT_EQ(h.txtuangmuka->text(), QStringLiteral("39,000.00"));
    EXPECT_EQ(h.txtsisa->text(), QStringLiteral("0.00"));
    // Paid in part with it and the rest left: 10,000 cash and 15,000 of the down payment.
    d.jalankan(QStringLiteral("UPDATE hpenjualan SET uang_muka = 10000, uang_muka2 = 15000, piutang = 14000 "
                              "WHERE nomor = 'ST0326010004'"));
    // Clicking again also refills the list, so the changed row is read. Paid is 10,000 + 15,000 =
    // 25,000, and 39,000 - 25,000 leaves 14,000.
    klik(h, QStringLiteral("ST0326010004"));
    EXPECT_EQ(h.txtuangmuka->text(), QStringLiteral("25,000.00"));
    EXPECT_EQ(h.txtsisa->text(), QStringLiteral("14,000.00"));
}

}  // namespace
