// The customer windows offscreen: "Isi Data Pelanggan", "Daftar Pelanggan", "Pelanggan Tidak
// Aktif", the picker "Pilih Pelanggan" and "Password Pelanggan", driven through their named
// controls.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/angka.h"
#include "core/database.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "core/setup_awal.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "masterdata/kode.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/windows/Dpelanggan.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "masterdata/windows/Dsales.h"
#include "masterdata/windows/Isipelanggan.h"
#include "masterdata/windows/Isisales.h"
#include "tests/support/dua_pengguna.h"
#include "tests/support/fokus_uji.h"
#include "masterdata/windows/PLGTA.h"
#include "masterdata/windows/PasKasir.h"
#include "masterdata/windows/daftar.h"
#include "platform/spreadsheet/xlsx.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "ui/baris_grid.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// The three customers seeded here cover the states the windows tell apart: C01 is active, unused
// and without a password, C02 is active, in use (Status 'p') and has a password, C03 is inactive
// (status2 'ta'). Most tests open the list, press its buttons and compare the recorded messages
// and the stored rows.
class JendelaPelanggan : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before any window is opened, because the windows take today's date from here on;
        // the tests expect 5 March 2026.
        uji::mulaiHariUji(sesi);
        d.jalankan(QStringLiteral(
            "INSERT INTO salesman (kodes, namas) VALUES ('SL01', 'Rudi Hartono');"
            "INSERT INTO pelanggan (kode, nama, alamat, kota, telepon, fax, tgl_registrasi, batas_kredit, perkiraan, "
            "deskripsi, kode_sales, nama_sales, npwp, voucher, pass, Status, status2) VALUES "
            "('C01', 'Toko Sinar', 'Jl. A 1', 'Bandung', '0812', '022-1', '2026-01-02', 2500000, '01.121', "
            "'Piutang Dagang', 'SL01', 'Rudi Hartono', '01.234', 5000, '', 'b', 'a'),"
            "('C02', 'Warung Yati', 'Jl. B 2', 'Cimahi', '022-9', '-', '2026-01-03', 0, '01.121', 'Piutang Dagang', "
            "'SL01', 'Rudi Hartono', '-', 0, 'rahasia', 'p', 'a'),"
            "('C03', 'Toko Lama', '-', '-', '-', '-', '2025-01-01', 0, '01.121', 'Piutang Dagang', 'SL01', "
            "'Rudi Hartono', '-', 0, '', 'b', 'ta')"));
    }
    // The clock is shared by the whole test program, so the set time is cleared again for the
    // tests that follow.
    void TearDown() override { jam::setel({}); }

    // The list gets a pointer to the fixture's session, not a copy. Tests that need cashier mode
    // set sesi.kasir first and then open a new list.
    std::unique_ptr<Dpelanggan> bukaDaftar() { return std::make_unique<Dpelanggan>(d.db(), &sesi); }
    // "Isi baru" of the list: its entry window, empty.
    static Isipelanggan* isiBaru(Dpelanggan& w)
    {
        // The result is null when the button opened no entry window, so callers check it before
        // using it.
        w.Command1->click();
        return w.isian();
    }

    QString nilai(const QString& perintah) const { return uji::nilai(d.db(), perintah); }
    // Adds one receivable. Status "b" is an open one, the default here, and "l" a settled one,
    // which the windows leave out of their sums.
    void piutang(const QString& kode, const QString& tanggal, const QString& jatuhTempo, const QString& nomor,
                 double sisa, const QString& status = QStringLiteral("b"))
    {
        uji::tambahPiutang(d.db(), kode, tanggal, jatuhTempo, nomor, sisa, status);
    }

    Sesi sesi;
    uji::DatabaseUji d;
};

}  // namespace

TEST_F(JendelaPelanggan, KolomGridDaftarDanIsiBarisnya)
{
    // The seeded row leaves these three columns unset. With values in them, the row compared below
    // shows that each text lands under its own heading.
    d.jalankan(QStringLiteral("UPDATE pelanggan SET kontak = 'Budi', email = 'a@b.c', kodepos = '40111' "
                              "WHERE kode = 'C01'"));
    auto w = bukaDaftar();
    EXPECT_EQ(uji::judulGrid(w->flexgrid),
              (QStringList{"Kontak", "Kode Pelanggan", "Nama Pelanggan", "Tgl. Registrasi", "Batas Kredit", "Kode Sales",
                           "Nama Sales", "Voucher", "Alamat", "Kota", "Telepon", "Fax", "Email", "Kodepos"}));
    // Only columns 1 to 6 are visible. The others still hold data, so the row compared next
    // includes them, in the order of the headings.
    EXPECT_EQ(uji::kolomTersembunyi(w->flexgrid), (QList<int>{0, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(uji::barisGrid(w->flexgrid, 0),
              (QStringList{"Budi", "C01", "Toko Sinar", "02/01/2026", "2,500,000.00", "SL01", "Rudi Hartono", "5,000.00",
                           "Jl. A 1", "Bandung", "0812", "022-1", "a@b.c", "40111"}));
    // The two amount columns, credit limit and voucher, carry an alignment of their own; the text
    // column 5 checked after them carries none.
    for (int k : {4, 7})
        EXPECT_TRUE(w->flexgrid->model()->index(0, k).data(Qt::TextAlignmentRole).isValid()) << k;
    EXPECT_FALSE(w->flexgrid->model()->index(0, 5).data(Qt::TextAlignmentRole).isValid());
}

// Follows one list from opening through selection and search, then opens a second one in cashier
// mode. C03 is inactive and must not appear in either the list or a search.
TEST_F(JendelaPelanggan, DaftarMenampilkanPelangganAktifMenurutModeKasir)
{
    // Collects the messages shown from here on, so that their texts can be compared in order.
    ui::PerekamPesan perekam;
    auto w = bukaDaftar();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Daftar Pelanggan"));
    EXPECT_EQ(uji::kolomGrid(w->flexgrid, 1), (QStringList{QStringLiteral("C01"), QStringLiteral("C02")}));
    EXPECT_EQ(w->flexgrid->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Kode Sales"));
    EXPECT_EQ(w->flexgrid->model()->index(0, 3).data().toString(), QStringLiteral("02/01/2026"));
    EXPECT_EQ(w->flexgrid->model()->index(0, 4).data().toString(), QStringLiteral("2,500,000.00"));
    EXPECT_EQ(w->flexgrid->model()->index(0, 6).data().toString(), QStringLiteral("Rudi Hartono"));
    EXPECT_TRUE(w->flexgrid->isColumnHidden(0));
    EXPECT_TRUE(w->flexgrid->isColumnHidden(7));  // no voucher outside cashier mode
    // Nothing has been selected yet, so the address shown is that of the first row, C01. Selecting
    // row 1 then has to bring up the details of C02.
    EXPECT_EQ(w->txtalamat->text(), QStringLiteral("Jl. A 1"));
    uji::pilihBaris(w->flexgrid, 1);
    EXPECT_EQ(w->txtkota->text(), QStringLiteral("Cimahi"));
    for (QPushButton* b : {w->Command5, w->Command7, w->Command8})
        EXPECT_FALSE(b->isVisibleTo(w.get())) << b->objectName().toStdString();
    // The doors to later windows stay off while those windows are not there.
    for (QPushButton* b : {w->Command6, w->cmdkartuv, w->Command9})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

    // Search by name; an inactive customer is not found and the grid keeps its rows.
    w->Option2->setChecked(true);
    // Part of the name in another case is enough: "yati" finds "Warung Yati".
    w->Text1->setText(QStringLiteral("yati"));
    w->Command2->click();
    EXPECT_EQ(uji::kolomGrid(w->flexgrid, 1), QStringList{QStringLiteral("C02")});
    w->Text1->setText(QStringLiteral("Lama"));
    // Enter in the search box does the same as the search button.
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Data Tidak Ditemukan!")});
    EXPECT_EQ(uji::kolomGrid(w->flexgrid, 1), QStringList{QStringLiteral("C02")});

    // Set only now, so the list opened before and the one opened next differ in this one thing:
    // the voucher column is visible in the second.
    sesi.kasir = true;
    auto kasir = bukaDaftar();
    EXPECT_FALSE(kasir->flexgrid->isColumnHidden(7));
    EXPECT_EQ(kasir->flexgrid->model()->index(0, 7).data().toString(), QStringLiteral("5,000.00"));
}

// Takes one customer through all refusals to the save. Each step mends just what the last message
// named, so the order of the messages is also the order in which the form checks: code, empty
// boxes, salesman.
TEST_F(JendelaPelanggan, SimpanPelangganBaru)
{
    ui::PerekamPesan perekam;
    auto w = bukaDaftar();
    // The step's button appears but stays off, although customers are already in the table; it
    // comes on only after the save at the end of the test.
    w->modeSetup();
    EXPECT_TRUE(w->Command5->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Command5->isEnabled());
    w->Command1->click();
    Isipelanggan* isi = w->isian();
    ASSERT_TRUE(isi);
    EXPECT_EQ(isi->windowTitle(), QStringLiteral("Isi Data Pelanggan"));
    EXPECT_EQ(isi->txtkode->maxLength(), 25);
    EXPECT_EQ(isi->kodes->maxLength(), 12);
    EXPECT_EQ(isi->Text1->text(), QStringLiteral("-"));
    EXPECT_EQ(isi->txttanggal->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(isi->txtNPWP->text(), QStringLiteral("-"));
    EXPECT_TRUE(isi->cmdsimpan->isVisibleTo(isi));
    // The casts give the elements one common type; without them the braced list of different
    // widget classes has no type the loop could use.
    for (QWidget* t : {static_cast<QWidget*>(isi->cmdupdate), static_cast<QWidget*>(isi->Frame1),
                       static_cast<QWidget*>(isi->txtvoucher), static_cast<QWidget*>(isi->Command3)})
        EXPECT_FALSE(t->isVisibleTo(isi)) << t->objectName().toStdString();

    // An inactive customer's code, in another case, is used.
    isi->txtkode->setText(QStringLiteral("c03"));
    // The code is checked when the box is left, not only at the save. "c03" meets the inactive
    // C03, so the check ignores case and counts inactive customers as well.
    uji::tinggalkan(isi->txtkode);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, kode::pesanDipakai());
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("PESAN"));

    // A required box emptied.
    perekam.bersihkan();
    isi->txtkode->setText(QStringLiteral("C10"));
    isi->txtnama->setText(QStringLiteral("Toko Baru"));
    // Two boxes are now unfit, the e-mail and the account that was never picked. Only one message
    // comes, and it names the one that stands first in the form.
    isi->txtemail->clear();
    isi->cmdsimpan->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    // The first empty box in the form's order: the account, picked by its lookup button.
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Data harus dilengkapi ! \nNo. Perk. belum diisi."));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));

    // The account from the picker's AKTIVA accounts; still no salesman.
    isi->txtemail->setText(QStringLiteral("-"));
    isi->Command1->click();
    // A fatal failure inside a helper ends only the helper. The wrapper makes it end the test as
    // well, before the code below reads boxes that were not filled.
    ASSERT_NO_FATAL_FAILURE(uji::pilihAkunDiPemilih(QStringLiteral("01.121")));
    EXPECT_EQ(isi->deskripsi->text(), QStringLiteral("Piutang Dagang"));
    perekam.bersihkan();
    isi->cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Data Salesman harus diisi / di pilih ! ")});
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    // Still the three seeded customers: none of the refused saves wrote anything.
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM pelanggan")), QStringLiteral("3"));

    // The salesman from the salesman picker.
    isi->Command2->click();
    // The picker is asked for after the click that opens it and checked before use, because the
    // pointer is null when none is open.
    Dsales* sales = Dsales::pemilih();
    ASSERT_TRUE(sales);
    EXPECT_TRUE(sales->Command1->isVisibleTo(sales));
    EXPECT_TRUE(sales->Command3->isVisibleTo(sales));
    EXPECT_FALSE(sales->Command5->isVisibleTo(sales));
    // The signal is sent directly, which picks the first row without needing a mouse position in a
    // window that is not on screen.
    emit sales->ListView1->doubleClicked(sales->ListView1->model()->index(0, 0));
    EXPECT_EQ(isi->kodes->text(), QStringLiteral("SL01"));
    EXPECT_EQ(isi->namas->text(), QStringLiteral("Rudi Hartono"));
    // The pick made, Enter goes on from the box after "...", not into the picker again.
    EXPECT_EQ(isi->focusWidget(), isi->txtNPWP);

    perekam.bersihkan();
    isi->txtbarcode->setText(QStringLiteral("8991"));
    isi->txtalamat->setPlainText(QStringLiteral("Jl. Baru 5\nBlok C"));
    isi->cmdsimpan->click();
    // The one save text of the program, under "Pesan".
    ASSERT_EQ(perekam.teks(), QStringList{QStringLiteral("Data sudah disimpan !")});
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    // Read the joined text from left to right: Status 'b', status2 'a', voucher 0.0, an empty
    // password between the brackets, SL01, barcode 8991, the address with its line break, and the
    // date 2026-03-05.
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status || status2 || voucher || '[' || pass || ']' || kode_sales || "
                                   "barcode || alamat || tgl_registrasi FROM pelanggan WHERE kode = 'C10'")),
              QStringLiteral("ba0.0[]SL018991Jl. Baru 5\nBlok C2026-03-05"));
    // The code just saved is kept in tambahan under 'pl'; the form shows the same code in Text1
    // further down.
    EXPECT_EQ(nilai(QStringLiteral("SELECT aplikasi FROM tambahan WHERE Status = 'pl'")), QStringLiteral("C10"));
    // The save itself marks the customer step of the setup as done, without the step's button
    // being pressed.
    EXPECT_TRUE(setup_awal::selesai(d.db(), QStringLiteral("pelanggan")));
    // The next customer's code goes where it is typed.
    EXPECT_EQ(isi->focusWidget(), isi->txtkode);

    // Emptied for the next customer; the list shows the new one and its step can go on.
    for (QLineEdit* k : {isi->txtkode, isi->txtnama, isi->txtperkiraan, isi->deskripsi, isi->kodes, isi->namas})
        EXPECT_TRUE(k->text().isEmpty()) << k->objectName().toStdString();
    EXPECT_EQ(isi->txtbarcode->text(), QStringLiteral("-"));
    EXPECT_EQ(isi->txtalamat->toPlainText(), QStringLiteral("-"));
    EXPECT_EQ(isi->txtbataskredit->text(), QStringLiteral("0.00"));
    EXPECT_EQ(isi->Text1->text(), QStringLiteral("C10"));
    EXPECT_TRUE(uji::kolomGrid(w->flexgrid, 1).contains(QStringLiteral("C10")));
    EXPECT_TRUE(w->Command5->isEnabled());
}

// A customer needs a salesman: with none that fits in the list, the salesman picker's "Isi baru"
// enters one while the customer stays as typed; the salesman saved stands chosen, its entry
// closes, and Enter hands it to the customer.
TEST_F(JendelaPelanggan, PemilihSalesmanIsiBaru)
{
    ui::PerekamPesan perekam;
    auto w = bukaDaftar();
    Isipelanggan* isi = isiBaru(*w);
    ASSERT_TRUE(isi);
    isi->txtkode->setText(QStringLiteral("C10"));
    isi->txtnama->setText(QStringLiteral("Toko Baru"));
    isi->Command2->click();
    Dsales* sales = Dsales::pemilih();
    ASSERT_TRUE(sales);
    ASSERT_TRUE(sales->Command3->isVisibleTo(sales));
    EXPECT_EQ(sales->Command3->text(), QStringLiteral("Isi baru"));
    sales->Command3->click();
    // Held by a QPointer because the entry window closes after the save and may be deleted then; a
    // plain pointer could not be tested afterwards.
    QPointer<Isisales> baru = sales->isian();
    ASSERT_TRUE(baru);
    // Focus and the Enter handling need an active window, and offscreen nothing activates it by
    // itself.
    QApplication::setActiveWindow(baru);
    baru->txtkode->setFocus();
    QTest::keyClicks(baru->txtkode, QStringLiteral("SL02"));
    QTest::keyClick(baru->txtkode, Qt::Key_Return);
    QTest::keyClicks(baru->txtnama, QStringLiteral("Sari Dewi"));
    baru->Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    // Either outcome counts as closed: the window object is gone, or it still exists but is
    // hidden.
    EXPECT_TRUE(!baru || !baru->isVisible());
    EXPECT_EQ(sales->Text1->text(), QStringLiteral("SL02"));
    // Nothing is selected by hand here. That SL02 arrives in the customer shows that the new
    // salesman was already the current row.
    QTest::keyClick(sales->ListView1, Qt::Key_Return);
    EXPECT_EQ(isi->kodes->text(), QStringLiteral("SL02"));
    EXPECT_EQ(isi->namas->text(), QStringLiteral("Sari Dewi"));
    EXPECT_EQ(isi->txtnama->text(), QStringLiteral("Toko Baru"));
    // The account is still missing at this point, and the save would stop at it.
    isi->Command1->click();
    ASSERT_NO_FATAL_FAILURE(uji::pilihAkunDiPemilih(QStringLiteral("01.121")));
    perekam.bersihkan();
    isi->cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Data sudah disimpan !")});
    // Code and name of the salesman are both stored in the customer's own row, so both are
    // compared.
    EXPECT_EQ(nilai(QStringLiteral("SELECT kode_sales || '/' || nama_sales FROM pelanggan WHERE kode = 'C10'")),
              QStringLiteral("SL02/Sari Dewi"));
}

// Enter in the address moves on, as in every other box (and as the supplier's does): typed by
// keyboard, the city lands in the city box, not on a second line of the address.
TEST_F(JendelaPelanggan, EnterDiAlamatPindahKotak)
{
    // The entry window works without a list behind it, so it is made directly from the connection
    // and the session.
    Isipelanggan isi(d.db(), sesi);
    isi.show();
    QApplication::setActiveWindow(&isi);
    isi.txtalamat->setFocus();
    // The box does not start empty. With its content selected, the typed address replaces it
    // instead of being added to it.
    isi.txtalamat->selectAll();
    QTest::keyClicks(isi.txtalamat, QStringLiteral("Jl. Pasar 3"));
    QTest::keyClick(isi.txtalamat, Qt::Key_Return);
    // A QPlainTextEdit starts a new line on Enter by itself. The text without a line break shows
    // that the key was taken for moving on.
    EXPECT_EQ(isi.txtalamat->toPlainText(), QStringLiteral("Jl. Pasar 3"));
    EXPECT_EQ(QApplication::focusWidget(), isi.txtkota);
    // Sets the focus again, so that the step from city to province is tested even if the step
    // before it failed.
    isi.txtkota->setFocus();
    QTest::keyClick(isi.txtkota, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), isi.txtpropinsi);
}

// A customer with an open receivable cannot be made inactive, and the refusal holds back the whole
// update, not just the status. After the receivable is settled the same update goes through, and
// the inactive window then brings the customer back.
TEST_F(JendelaPelanggan, UpdateDanNonaktifSelamaAdaPiutang)
{
    ui::PerekamPesan perekam;
    piutang(QStringLiteral("C01"), QStringLiteral("2026-03-01"), QStringLiteral("J1"), QStringLiteral("2026-04-01"),
            1000);
    // Gives C01 a used state and a password, values that the form does not show, so that the row
    // compared after the update proves they were left alone.
    sql::jalankan(d.db(), QStringLiteral("UPDATE pelanggan SET Status = 'p', pass = 'kunci' WHERE kode = 'C01'"));
    auto w = bukaDaftar();
    emit w->flexgrid->doubleClicked(w->flexgrid->model()->index(0, 1));
    Isipelanggan* isi = w->isian();
    ASSERT_TRUE(isi);
    uji::harapModeEdit(isi);
    EXPECT_FALSE(isi->txtvoucher->isVisibleTo(isi));  // not in cashier mode
    EXPECT_EQ(isi->namas->text(), QStringLiteral("Rudi Hartono"));
    EXPECT_EQ(isi->txtNPWP->text(), QStringLiteral("01.234"));

    isi->txtnama->setText(QStringLiteral("Toko Sinar Baru"));
    ASSERT_NO_FATAL_FAILURE(uji::nonaktifDitolak(isi, perekam,
                                                 QStringLiteral(" Maaf Pelanggan ini masih memiliki Piutang, Tidak bisa di Non Aktifkan... ")));
    // "Toko Sinara" is the old name followed by status2 'a': neither the new name nor the inactive
    // state was written.
    EXPECT_EQ(nilai(QStringLiteral("SELECT nama || status2 FROM pelanggan WHERE kode = 'C01'")),
              QStringLiteral("Toko Sinara"));
    EXPECT_EQ(w->isian(), isi);  // still open

    // Settled: the customer goes inactive; code, state, voucher and password stay.
    sql::jalankan(d.db(), QStringLiteral("UPDATE piutang SET status = 'l'"));
    perekam.bersihkan();
    // Pressed again with nothing changed in the form, so the new name and the choice of inactive
    // are still those of the refused attempt.
    isi->cmdupdate->click();
    EXPECT_TRUE(perekam.semua().isEmpty());
    // Reads as code C01, name "Toko Sinar Baru", Status 'p', status2 'ta', voucher 5000.0 and
    // password "kunci".
    EXPECT_EQ(nilai(QStringLiteral("SELECT kode || nama || Status || status2 || voucher || pass FROM pelanggan "
                                   "WHERE kode = 'C01'")),
              QStringLiteral("C01Toko Sinar Barupta5000.0kunci"));
    // A window closed with deleteLater is only destroyed when the pending deletions run; until
    // then isian() could still give the old pointer.
    uji::hapusTertunda();
    EXPECT_FALSE(w->isian());
    EXPECT_EQ(uji::kolomGrid(w->flexgrid, 1), QStringList{QStringLiteral("C02")});
    Dpelanggan2 pemilih(d.db());
    EXPECT_EQ(uji::kolomGrid(pemilih.flexgrid, 1), QStringList{QStringLiteral("C02")});

    // "Pelanggan Tidak Aktif" brings it back without asking.
    w->cmdkeluar->click();
    // On the list this button opens the window of inactive customers.
    PLGTA* ta = w->tidakAktif();
    ASSERT_TRUE(ta);
    EXPECT_EQ(ta->windowTitle(), QStringLiteral("Pelanggan Tidak Aktif"));
    EXPECT_EQ(ta->flexgrid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nama Pelanggan"));
    EXPECT_EQ(uji::kolomGrid(ta->flexgrid, 0), (QStringList{QStringLiteral("C01"), QStringLiteral("C03")}));
    // Acts on the current row, which is the first one, C01. The customer moves from this grid to
    // the open list without a reload by hand.
    ta->Command1->click();
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_EQ(uji::kolomGrid(ta->flexgrid, 0), QStringList{QStringLiteral("C03")});
    EXPECT_EQ(uji::kolomGrid(w->flexgrid, 1), (QStringList{QStringLiteral("C01"), QStringLiteral("C02")}));

    // In cashier mode the voucher shows in edit mode; its "+" waits for the top-up window.
    sesi.kasir = true;
    auto kasir = bukaDaftar();
    kasir->cmdkoreksi->click();
    Isipelanggan* isiKasir = kasir->isian();
    ASSERT_TRUE(isiKasir);
    EXPECT_TRUE(isiKasir->txtvoucher->isVisibleTo(isiKasir));
    EXPECT_EQ(isiKasir->txtvoucher->text(), QStringLiteral("5,000.00"));
    // The button depends on a window registered under "tambahvoucher"; in the test that registers
    // one, it is enabled.
    EXPECT_FALSE(isiKasir->Command3->isEnabled());
    // "Isi baru" on the same window: new mode again, emptied.
    kasir->Command1->click();
    // The same pointer means that the open entry window is used again, not a second one opened. It
    // has to drop the edit mode and the customer it showed.
    EXPECT_EQ(kasir->isian(), isiKasir);
    EXPECT_FALSE(isiKasir->txtvoucher->isVisibleTo(isiKasir));
    EXPECT_TRUE(isiKasir->txtkode->text().isEmpty());
    isiKasir->close();
}

TEST_F(JendelaPelanggan, HapusHanyaYangBelumDipakai)
{
    ui::PerekamPesan perekam;
    auto w = bukaDaftar();
    // Status 'p' marks C02 as used, and that is what stands against deleting it; C01 has 'b' and
    // can go.
    uji::pilihBaris(w->flexgrid, 1);  // C02, used
    ASSERT_NO_FATAL_FAILURE(uji::hapusDitolak(w.get(), perekam));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM pelanggan")), QStringLiteral("3"));

    perekam.bersihkan();
    uji::pilihBaris(w->flexgrid, 0);
    w->cmdhapus->click();
    // Deleting C01 takes exactly one message; no second one reports that it is done.
    EXPECT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(nilai(QStringLiteral("SELECT group_concat(kode) FROM pelanggan ORDER BY kode")),
              QStringLiteral("C02,C03"));
    // The deleted row was the current one, so the list moves on to the customer that is left in
    // its place.
    EXPECT_EQ(w->pelangganKini()->kode, QStringLiteral("C02"));
}

TEST_F(JendelaPelanggan, CekDataDouble)
{
    ui::PerekamPesan perekam;
    // "a1 " differs from "A1" only in case and in the blank at its end, so the plain texts are
    // unequal, but the check must treat them as the same code.
    d.jalankan(QStringLiteral("DELETE FROM pelanggan;"
                              "INSERT INTO pelanggan (kode, nama) VALUES ('A1', 'Satu'), ('B2', 'Dua'), ('a1 ', 'Tiga')"));
    auto w = bukaDaftar();
    // The check button is hidden until the label is double-clicked, and it hides itself again once
    // the check has run.
    uji::klikGanda(w->Label1);
    EXPECT_TRUE(w->Command7->isVisibleTo(w.get()));
    w->Command7->click();
    // The message gives the second of the two codes exactly as stored, with its trailing blank.
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Cek Kode = a1 ")});
    EXPECT_FALSE(w->Command7->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Label10->isVisibleTo(w.get()));
}

// Builds the sheet directly from two customers first, to look into single cells, and then lets the
// list's own button write a file.
TEST_F(JendelaPelanggan, EksporDenganJumlahPiutang)
{
    // The code has leading zeros and the fax number too; both would be lost if the sheet stored
    // them as numbers.
    d.jalankan(QStringLiteral("INSERT INTO pelanggan (kode, nama, fax, tgl_registrasi, voucher, deskripsi, npwp) "
                              "VALUES ('007', 'Tujuh', '0227', '2026-02-01', 1250.5, 'Piutang Dagang', '99.1')"));
    piutang(QStringLiteral("C01"), QStringLiteral("2026-03-01"), QStringLiteral("2026-04-01"), QStringLiteral("J1"),
            1000);
    // Booked under "c01" in lower case, yet it belongs to C01: 1000 + 2500.25 = 3500.25. The
    // settled 900 of J3 is not added.
    piutang(QStringLiteral("c01"), QStringLiteral("2026-03-02"), QStringLiteral("2026-04-01"), QStringLiteral("J2"),
            2500.25);
    piutang(QStringLiteral("C01"), QStringLiteral("2026-01-02"), QStringLiteral("2026-02-01"), QStringLiteral("J3"),
            900, QStringLiteral("l"));
    const auto l = Dpelanggan::lembarEkspor({*pelanggan::baca(d.db(), QStringLiteral("007")),
                                             *pelanggan::baca(d.db(), QStringLiteral("C01"))},
                                            pelanggan::sisaPiutangTerbuka(d.db()), true);
    EXPECT_EQ(l.nilai(1, 1).toString(), QStringLiteral("DAFTAR PELANGGAN"));
    EXPECT_EQ(l.sel(1, 1).huruf, QStringLiteral("Verdana"));
    EXPECT_TRUE(l.sel(1, 1).tebal);
    QStringList judul;
    // Cells are counted from 1. Row 1 holds the title, row 2 the headings, and the customers start
    // at row 3. The joined text ends in '|' because the sixteenth heading is empty.
    for (int k = 1; k <= 16; ++k)
        judul << l.nilai(2, k).toString();
    EXPECT_EQ(judul.join(QLatin1Char('|')),
              QStringLiteral("KODE|NAMA|TGL REG|BATAS KREDIT|KODE SALES|NAMA SALES|ALAMAT|KOTA|FAX|EMAIL|KODE POS|"
                             "PIUTANG|VOUCHER|PENGHUBUNG|NPWP|"));
    // Codes and fax numbers stay text.
    EXPECT_EQ(l.nilai(3, 1).typeId(), QMetaType::QString);
    EXPECT_EQ(l.nilai(3, 1).toString(), QStringLiteral("007"));
    EXPECT_EQ(l.nilai(3, 9).typeId(), QMetaType::QString);
    // The date goes into the cell as a date, not as formatted text.
    EXPECT_EQ(l.nilai(3, 3), QVariant(QDate(2026, 2, 1)));
    // No open receivable: 0.00.
    EXPECT_DOUBLE_EQ(l.nilai(3, 12).toDouble(), 0);
    EXPECT_EQ(l.sel(3, 12).formatAngka, QStringLiteral("#,##0.00"));
    EXPECT_DOUBLE_EQ(l.nilai(3, 13).toDouble(), 1250.5);
    EXPECT_EQ(l.nilai(3, 15).toString(), QStringLiteral("99.1"));
    EXPECT_DOUBLE_EQ(l.nilai(4, 12).toDouble(), 3500.25);
    EXPECT_EQ(l.nilai(4, 14).toString(), QStringLiteral("Piutang Dagang"));
    EXPECT_TRUE(l.sel(4, 15).otomatis);
    EXPECT_FALSE(l.sel(2, 1).otomatis);

    // The button writes the list as it stands: a search result only.
    auto w = bukaDaftar();
    // "C0" matches C01 and C02 but not 007, so the export has to hold 2 customers, the number
    // handed to the helper.
    w->Text1->setText(QStringLiteral("C0"));
    w->Command2->click();
    ui::PerekamPesan perekam;
    ASSERT_NO_FATAL_FAILURE(uji::eksporTanpaFormatOtomatis(w.get(), perekam, 2));
}

// ---- the picker ----

TEST_F(JendelaPelanggan, PemilihFakturMembawaBatasKreditDanPiutang)
{
    // Due on 4 March, the day before the test's today, so J1 is overdue. J2, due on 5 April, is
    // open but not overdue, and the settled J0 counts nowhere: 150,000 open in all, 100,000 of it
    // overdue.
    piutang(QStringLiteral("C01"), QStringLiteral("2026-02-01"), QStringLiteral("2026-03-04"), QStringLiteral("J1"),
            100000);
    piutang(QStringLiteral("C01"), QStringLiteral("2026-03-01"), QStringLiteral("2026-04-05"), QStringLiteral("J2"),
            50000);
    piutang(QStringLiteral("C01"), QStringLiteral("2026-01-01"), QStringLiteral("2026-02-01"), QStringLiteral("J0"),
            777, QStringLiteral("l"));
    // Two separate callers, so that the second can take over the picker that the first one opened.
    QWidget order, faktur;
    QStringList diterima;
    Dpelanggan2* p1 = Dpelanggan2::buka(&order, Dpelanggan2::Pilih::Order, [&](const Dpelanggan2::Terpilih& t) {
        diterima << QStringLiteral("order:") + t.kode;
    }, sesi, d.db());
    EXPECT_EQ(p1->windowTitle(), QStringLiteral("Pilih Pelanggan"));
    EXPECT_EQ(p1->Option2->text(), QStringLiteral("Berdasar Nama "));
    EXPECT_TRUE(p1->Option2->isChecked());
    EXPECT_TRUE(p1->Command1->isVisibleTo(p1));
    EXPECT_FALSE(p1->cmdpilih->isVisibleTo(p1));
    EXPECT_EQ(p1->cmdpilih->toolTip(), QStringLiteral(" Tombol untuk memilih nama pelanggan yang di sorot di atas "));
    EXPECT_EQ(uji::kolomGrid(p1->flexgrid, 1), (QStringList{QStringLiteral("C01"), QStringLiteral("C02")}));
    EXPECT_TRUE(p1->flexgrid->isColumnHidden(0));
    EXPECT_TRUE(p1->flexgrid->isColumnHidden(3));

    // The invoice takes the picker over; the order's pick never arrives.
    QPointer<Dpelanggan2> lama(p1);
    Dpelanggan2::Faktur f;
    // There is one picker at a time. Opening it for the invoice replaces the one for the order,
    // and the order's callback is dropped with it.
    Dpelanggan2* p2 = Dpelanggan2::bukaFaktur(&faktur, [&](const Dpelanggan2::Faktur& t) {
        diterima << QStringLiteral("faktur:") + t.kode;
        f = t;
    }, sesi, d.db());
    // The first picker is only gone after the pending deletions have run, so they are run before
    // it is checked.
    uji::hapusTertunda();
    EXPECT_FALSE(lama);
    EXPECT_EQ(Dpelanggan2::aktif(), p2);
    EXPECT_EQ(p2->Text1->text(), QStringLiteral("C01"));  // the first one, untouched
    EXPECT_EQ(p2->Text4->text(), QStringLiteral("Rudi Hartono"));
    QTest::keyClick(p2->flexgrid, Qt::Key_Return);
    // One entry only: the order's callback, which would have added "order:C01", was not called.
    EXPECT_EQ(diterima, QStringList{QStringLiteral("faktur:C01")});
    EXPECT_EQ(f.nama, QStringLiteral("Toko Sinar"));
    EXPECT_EQ(f.namaSales, QStringLiteral("Rudi Hartono"));
    EXPECT_EQ(angka::standar(f.batasKredit), QStringLiteral("2,500,000.00"));
    EXPECT_EQ(angka::standar(f.piutang), QStringLiteral("150,000.00"));
    EXPECT_EQ(angka::standar(f.piutangJatuhTempo), QStringLiteral("100,000.00"));
    uji::hapusTertunda();
    EXPECT_FALSE(Dpelanggan2::aktif());

    // A customer without receivables, found by name.
    ui::PerekamPesan perekam;
    Dpelanggan2* p3 = Dpelanggan2::bukaFaktur(&faktur, [&](const Dpelanggan2::Faktur& t) { f = t; }, sesi, d.db());
    // "Toko Lama" fits the text but is inactive, so the search reports nothing found and the grid
    // keeps its two rows.
    p3->Text3->setText(QStringLiteral("lama"));  // inactive
    QTest::keyClick(p3->Text3, Qt::Key_Return);
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Data Tidak Ditemukan!")});
    EXPECT_EQ(p3->flexgrid->model()->rowCount(), 2);
    p3->Text3->setText(QStringLiteral("yati"));
    p3->Command3->click();
    EXPECT_EQ(uji::kolomGrid(p3->flexgrid, 1), QStringList{QStringLiteral("C02")});
    p3->cmdpilih->click();
    EXPECT_EQ(f.kode, QStringLiteral("C02"));
    // No receivables give a plain zero for both sums, and the credit data of the customer picked
    // before does not linger.
    EXPECT_EQ(angka::standar(f.piutang), QStringLiteral("0.00"));
    EXPECT_EQ(angka::standar(f.piutangJatuhTempo), QStringLiteral("0.00"));
}

namespace {

// The receipt page of the receivables window, as far as the receipt pick fills it.
struct HalamanTerima : QWidget {
    HalamanTerima()
    {
        // Child widgets that are members of their parent are destroyed before the parent's QWidget
        // part and take themselves off its list of children, so they are not deleted a second
        // time. The other boxes get no parent because only their texts are read.
        for (QWidget* w : {static_cast<QWidget*>(&flexgrid), static_cast<QWidget*>(&bayar),
                           static_cast<QWidget*>(&cmdsimpan)})
            w->setParent(this);
        resize(800, 400);
        flexgrid.resize(780, 300);
        // isVisible() is true only when the parent is shown too; without this the check on bayar
        // would fail even when the picker shows it.
        show();
    }
    // Hands out the addresses of the members in the order the picker's struct lists them. They are
    // valid only as long as this page lives, so the page must outlive the callback that uses them.
    Dpelanggan2::HalamanTerima kendali()
    {
        return {&flexgrid, &txtkode, &txtnama, &txtket, &tpiutang, &tbayar, &spiutang, &bayar, &cmdsimpan, &baris};
    }
    // Starts with no rows and ten columns; the rows come with the pick.
    QTableWidget flexgrid{0, 10};
    QLineEdit txtkode, txtnama, txtket, tpiutang, tbayar, spiutang, bayar;
    QPushButton cmdsimpan;
    ui::AturanBaris baris;
};

}  // namespace

// Fills the receipt page three times: with several open receivables, with amounts large enough to
// show rounding errors, and with none at all, where the page must lose the rows of the customer
// before.
TEST_F(JendelaPelanggan, PemilihPenerimaanMengisiHalamanTerima)
{
    // J3, J1 and J2 are entered out of order on purpose; the page has to list them by date as J1,
    // J2, J3.
    piutang(QStringLiteral("C01"), QStringLiteral("2026-03-03"), QStringLiteral("2026-04-01"), QStringLiteral("J3"),
            3000);
    piutang(QStringLiteral("C01"), QStringLiteral("2026-03-01"), QStringLiteral("2026-04-01"), QStringLiteral("J1"),
            1000);
    piutang(QStringLiteral("C01"), QStringLiteral("2026-03-02"), QStringLiteral("2026-04-01"), QStringLiteral("J2"),
            2000.5);
    piutang(QStringLiteral("C01"), QStringLiteral("2026-01-01"), QStringLiteral("2026-02-01"), QStringLiteral("J0"),
            400, QStringLiteral("l"));
    ui::PerekamPesan perekam;
    HalamanTerima h;
    // The same callback serves all three picks, so each one fills a page that still holds what the
    // last one left.
    const auto terima = [&](const Dpelanggan2::Tagihan& t) { Dpelanggan2::isiHalamanTerima(h.kendali(), t); };
    Dpelanggan2* p = Dpelanggan2::bukaTerima(&h, terima, sesi, d.db());
    EXPECT_TRUE(p->cmdpilih2->isVisibleTo(p));
    emit p->flexgrid->doubleClicked(p->flexgrid->model()->index(0, 1));
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_EQ(h.baris.jumlahBaris(), 3);
    EXPECT_EQ(h.baris.barisAktif(), 1);
    // Thirteen rows: the three receivables first, then ten spare rows whose cells read as empty
    // text.
    EXPECT_EQ(uji::kolomGrid(&h.flexgrid, 6),
              (QStringList{QStringLiteral("J1"), QStringLiteral("J2"), QStringLiteral("J3")} + QStringList(10, QString())));
    // In a fresh pick nothing is paid yet, so the paid column holds 0.00 and the remainder equals
    // the amount owed.
    EXPECT_EQ(uji::kolomGrid(&h.flexgrid, 4).mid(0, 3), QStringList(3, QStringLiteral("0.00")));
    EXPECT_EQ(h.flexgrid.item(0, 0)->text(), QStringLiteral("01/03/2026"));
    EXPECT_EQ(h.flexgrid.item(1, 1)->text(), QStringLiteral("REF-J2"));
    EXPECT_EQ(h.flexgrid.item(1, 3)->text(), QStringLiteral("2,000.50"));
    EXPECT_EQ(h.flexgrid.item(1, 5)->text(), QStringLiteral("2,000.50"));
    EXPECT_EQ(h.flexgrid.item(1, 9)->text(), QStringLiteral("0.00"));
    QStringList judul;
    for (int k = 0; k < 10; ++k)
        judul << h.flexgrid.horizontalHeaderItem(k)->text();
    EXPECT_EQ(judul.join(QLatin1Char('|')), QStringLiteral("Tanggal|No. Referensi|Keterangan|Jumlah Piutang|Jumlah "
                                                           "Bayar|Sisa Piutang|Nomor|Waktu|Angs Ke|Potongan"));
    EXPECT_EQ(h.txtkode.text(), QStringLiteral("C01"));
    EXPECT_EQ(h.txtket.text(), QStringLiteral("Terima dari Toko Sinar"));
    // 1,000 + 2,000.50 + 3,000 = 6,000.50; the settled 400 of J0 is left out.
    EXPECT_EQ(h.tpiutang.text(), QStringLiteral("6,000.50"));
    EXPECT_EQ(h.spiutang.text(), QStringLiteral("6,000.50"));
    EXPECT_EQ(h.tbayar.text(), QStringLiteral("0.00"));
    EXPECT_EQ(h.bayar.text(), QStringLiteral("0.00"));
    EXPECT_TRUE(h.bayar.isVisible());
    EXPECT_TRUE(h.cmdsimpan.isEnabled());
    uji::hapusTertunda();
    EXPECT_FALSE(Dpelanggan2::aktif());

    // Large amounts add up to the cent.
    piutang(QStringLiteral("C02"), QStringLiteral("2026-03-01"), QStringLiteral("2026-04-01"), QStringLiteral("B1"),
            100000000.25);
    piutang(QStringLiteral("C02"), QStringLiteral("2026-03-02"), QStringLiteral("2026-04-01"), QStringLiteral("B2"),
            23456789.25);
    p = Dpelanggan2::bukaTerima(&h, terima, sesi, d.db());
    uji::pilihBaris(p->flexgrid, 1);
    p->cmdpilih2->click();
    // 100,000,000.25 + 23,456,789.25 = 123,456,789.50. A sum kept in single precision could not
    // hold this many digits.
    EXPECT_EQ(h.tpiutang.text(), QStringLiteral("123,456,789.50"));

    // None open: said, and the page is emptied for this customer all the same.
    d.jalankan(QStringLiteral("UPDATE piutang SET status = 'l' WHERE kode_pelanggan = 'C02'"));
    p = Dpelanggan2::bukaTerima(&h, terima, sesi, d.db());
    uji::pilihBaris(p->flexgrid, 1);
    p->cmdpilih2->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Tidak ada piutang pada pelanggan tersebut!"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("PESAN"));
    EXPECT_EQ(h.txtkode.text(), QStringLiteral("C02"));
    // Only the ten spare rows are left, and the cell that held the first number has no item any
    // more.
    EXPECT_EQ(h.flexgrid.rowCount(), 10);
    EXPECT_FALSE(h.flexgrid.item(0, 6));
    EXPECT_EQ(h.tpiutang.text(), QStringLiteral("0.00"));
    EXPECT_EQ(h.baris.jumlahBaris(), 0);
    // With nothing to receive, the payment box is hidden and the save button is off, so the
    // emptied page cannot be saved.
    EXPECT_FALSE(h.bayar.isVisible());
    EXPECT_FALSE(h.cmdsimpan.isEnabled());
    uji::hapusTertunda();
    EXPECT_FALSE(Dpelanggan2::aktif());
}

TEST_F(JendelaPelanggan, PemilihIsiBaruMenambahPelanggan)
{
    ui::PerekamPesan perekam;
    QWidget pemanggil;
    // The callback does nothing, as this test is about the entry window opened from the picker and
    // not about a pick.
    Dpelanggan2* p = Dpelanggan2::buka(&pemanggil, Dpelanggan2::Pilih::Giro, [](const Dpelanggan2::Terpilih&) {}, sesi, d.db());
    auto daftar = bukaDaftar();  // an open customer list follows the save
    p->Command9->click();
    // The entry window is not reached through the list here, so the one that is open is asked for
    // from the class itself.
    Isipelanggan* isi = Isipelanggan::terbuka();
    ASSERT_TRUE(isi);
    EXPECT_FALSE(isi->modeEditAktif());
    isi->txtkode->setText(QStringLiteral("C00"));
    isi->txtnama->setText(QStringLiteral("Lewat Pemilih"));
    isi->txtperkiraan->setText(QStringLiteral("01.121"));
    isi->kodes->setText(QStringLiteral("SL01"));
    isi->namas->setText(QStringLiteral("Rudi Hartono"));
    isi->cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    // C00 sorts before C01, so it has to be the first row, both in the picker and in the list that
    // was merely open beside it.
    EXPECT_EQ(uji::kolomGrid(p->flexgrid, 1).first(), QStringLiteral("C00"));
    EXPECT_EQ(uji::kolomGrid(daftar->flexgrid, 1).first(), QStringLiteral("C00"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM pelanggan WHERE kode = 'C00'")), QStringLiteral("1"));

    // The entry window saves as the opener's user: once the administrator cuts the sales right,
    // or removes the user, the same entry saves nothing and says why.
    for (const QString& ubahPengguna :
         {QStringLiteral("UPDATE user1 SET Flag = substr(Flag, 1, 3) || '0' || substr(Flag, 5) WHERE user_id = '01'"),
          QStringLiteral("DELETE FROM user1 WHERE user_id = '01'")}) {
        d.jalankan(ubahPengguna);
        // Filled again in each round, since the successful save before the loop left the form
        // empty.
        isi->txtkode->setText(QStringLiteral("C0X"));
        isi->txtnama->setText(QStringLiteral("Tanpa Hak"));
        isi->txtperkiraan->setText(QStringLiteral("01.121"));
        isi->kodes->setText(QStringLiteral("SL01"));
        isi->namas->setText(QStringLiteral("Rudi Hartono"));
        // The state of the database before the refused save; the same value afterwards shows that
        // no table was changed, not only pelanggan.
        const auto sebelum = uji::sidikBerkas(d.db());
        isi->cmdsimpan->click();
        EXPECT_TRUE(perekam.terakhir().contains(hak::pesanSimpanDitolak(hak::penjualan))) << perekam.terakhir().toStdString();
        EXPECT_EQ(uji::sidikBerkas(d.db()), sebelum);
    }
    isi->close();
    p->close();
}

// ---- the cashier password ----

TEST_F(JendelaPelanggan, TombolPasswordMengikutiPengaturan)
{
    struct Kasus {
        const char* retail;
        const char* pascas;
        bool tampil;
    };
    for (const Kasus& k : {Kasus{"y", "y", true}, Kasus{"y", "n", false}, Kasus{"n", "y", false},
                           Kasus{"y", nullptr, false}}) {
        // Removes the rows of the case before, so that the last case really has no pascas row at
        // all.
        d.jalankan(QStringLiteral("DELETE FROM tambahan WHERE aplikasi IN ('retail', 'pascas')"));
        sql::jalankan(d.db(), QStringLiteral("INSERT INTO tambahan (aplikasi, Status) VALUES ('retail', ?)"),
                      {QString::fromLatin1(k.retail)});
        if (k.pascas)
            sql::jalankan(d.db(), QStringLiteral("INSERT INTO tambahan (aplikasi, Status) VALUES ('pascas', ?)"),
                          {QString::fromLatin1(k.pascas)});
        auto w = bukaDaftar();
        EXPECT_EQ(w->Command8->isVisibleTo(w.get()), k.tampil) << k.retail << (k.pascas ? k.pascas : "-");
    }
}

// Goes through the password change of a customer who has one and then opens the window for a
// customer who has none. The new password can be typed only after the old one has been accepted.
TEST_F(JendelaPelanggan, PasswordPelanggan)
{
    d.jalankan(QStringLiteral("UPDATE tambahan SET Status = 'y' WHERE aplikasi = 'retail';"
                              "INSERT INTO tambahan (aplikasi, Status) VALUES ('pascas', 'y')"));
    ui::PerekamPesan perekam;
    auto w = bukaDaftar();
    ASSERT_TRUE(w->Command8->isVisibleTo(w.get()));
    EXPECT_EQ(w->Command8->toolTip(), QStringLiteral(" Password untuk transaksi piutang di Selvantar Cashier"));

    // C02 has a password: the old one first.
    uji::pilihBaris(w->flexgrid, 1);
    w->Command8->click();
    PasKasir* s = w->sandi();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Password Pelanggan"));
    EXPECT_EQ(s->Text3->text(), QStringLiteral("C02"));
    EXPECT_EQ(s->Text4->text(), QStringLiteral("Warung Yati"));
    for (QLineEdit* k : {s->Text1, s->Text2}) {
        EXPECT_EQ(k->echoMode(), QLineEdit::Password);
        EXPECT_EQ(k->maxLength(), 15);
    }
    EXPECT_TRUE(s->Text1->isVisibleTo(s));
    EXPECT_FALSE(s->Text2->isEnabled());
    EXPECT_FALSE(s->cmdsimpan->isEnabled());

    QTest::keyClicks(s->Text1, QStringLiteral("salah"));
    // Enter checks the old password. After the wrong one, the new box and the save button must
    // both stay off.
    QTest::keyClick(s->Text1, Qt::Key_Return);
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral(" Password salah... ")});
    EXPECT_EQ(perekam.semua()[0].judul, ui::judulBawaan());
    EXPECT_FALSE(s->Text2->isEnabled());
    EXPECT_FALSE(s->cmdsimpan->isEnabled());

    perekam.bersihkan();
    // Blanks around the old password are not held against the user: " rahasia " is accepted for
    // "rahasia".
    s->Text1->setText(QStringLiteral(" rahasia "));
    QTest::keyClick(s->Text1, Qt::Key_Return);
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_TRUE(s->Text2->isEnabled());
    EXPECT_TRUE(s->cmdsimpan->isEnabled());

    // No keeps the old password; Yes stores the new one as typed.
    s->Text2->setText(QStringLiteral(" baru 1"));
    // Applies to the next question only; the save further down is answered with yes again.
    perekam.jawabBerikut(false);
    s->cmdsimpan->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Yakin ingin mengganti password dengan yang baru ?"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Tanya);
    // Read before the second attempt, so it shows that answering no left the stored password
    // alone.
    EXPECT_EQ(nilai(QStringLiteral("SELECT pass FROM pelanggan WHERE kode = 'C02'")), QStringLiteral("rahasia"));
    perekam.bersihkan();
    s->cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), (QStringList{QStringLiteral("Yakin ingin mengganti password dengan yang baru ?"),
                                           QStringLiteral(" Password baru sudah disimpan... ")}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT pass FROM pelanggan WHERE kode = 'C02'")), QStringLiteral(" baru 1"));
    // The window closes itself after the save; once the pending deletion has run, the list no
    // longer has one.
    uji::hapusTertunda();
    EXPECT_FALSE(w->sandi());

    // C01 has none: no old password asked.
    uji::pilihBaris(w->flexgrid, 0);
    w->Command8->click();
    s = w->sandi();
    ASSERT_TRUE(s);
    // With an empty stored password the old box and its label are hidden, and the new password can
    // be typed at once.
    EXPECT_FALSE(s->Text1->isVisibleTo(s));
    EXPECT_FALSE(s->Label3->isVisibleTo(s));
    EXPECT_TRUE(s->Text2->isEnabled());
    EXPECT_TRUE(s->cmdsimpan->isEnabled());
    s->close();
}

// ---- the setup wizard and the main window ----

TEST_F(JendelaPelanggan, LangkahSetup)
{
    ui::PerekamPesan perekam;
    // Makes the windows known by name, which buatJendela needs in order to create "Dpelanggan".
    daftarJendelaMasterdata();
    // The registered list uses the program's shared connection.
    ASSERT_FALSE(database::bukaFile(d.path()));
    sesi.setup = true;
    // Both the session and the values passed along say that this is the setup, as when the wizard
    // opens the step.
    QWidget* dibuat = ui::buatJendela(QStringLiteral("Dpelanggan"), {&sesi, nullptr, {{QStringLiteral("setup"), true}}});
    // The window has no parent, so the unique_ptr owns it. If the cast fails it holds null, and
    // the check below ends the test.
    std::unique_ptr<Dpelanggan> w(qobject_cast<Dpelanggan*>(dibuat));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->flexgrid->model()->rowCount(), 2);
    EXPECT_TRUE(w->Command5->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Command5->isEnabled());
    // During the step the list offers only the entry of new customers: searching, deleting,
    // correcting and the other doors are off.
    for (QPushButton* b : {w->Command2, w->Command3, w->cmdhapus, w->cmdkoreksi, w->cmdkeluar})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w->Command1->isEnabled());

    // Closing it during the wizard ends the wizard (no step marked done) and reports back.
    QSignalSpy langkah(w.get(), &Dpelanggan::langkahSetupSelesai);
    w->close();
    EXPECT_FALSE(sesi.setup);
    // The one entry marked 's' is "setup", the wizard as a whole. "pelanggan" is not among them,
    // so the step does not count as done.
    EXPECT_EQ(nilai(QStringLiteral("SELECT group_concat(nama) FROM ceksetup WHERE Status = 's'")), QStringLiteral("setup"));
    EXPECT_EQ(langkah.count(), 1);

    // Outside the wizard and without the step's button, closing changes nothing.
    d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 'b'"));
    auto biasa = bukaDaftar();
    EXPECT_FALSE(biasa->Command5->isVisibleTo(biasa.get()));
    QSignalSpy tanpaLangkah(biasa.get(), &Dpelanggan::langkahSetupSelesai);
    biasa->close();
    EXPECT_EQ(tanpaLangkah.count(), 0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM ceksetup WHERE Status = 's'")), QStringLiteral("0"));
    // The window works on the shared connection, so it is destroyed before that connection is
    // closed.
    w.reset();
    database::tutup(QString::fromLatin1(QSqlDatabase::defaultConnection));
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
}

TEST_F(JendelaPelanggan, MenuUtamaMembukaDaftarPelanggan)
{
    ui::PerekamPesan perekam;
    daftarJendelaMasterdata();
    ASSERT_FALSE(database::bukaFile(d.path()));
    {
        // Lives in a block of its own, so that the main window and the list inside it are gone
        // before the shared connection is closed.
        MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
        uji::masukDenganSemuaHak(m);
        ASSERT_TRUE(m.item(QStringLiteral("m23"))->isEnabled());
        m.item(QStringLiteral("m23"))->trigger();
        auto* daftar = qobject_cast<Dpelanggan*>(m.mdiArea->activeSubWindow()->widget());
        ASSERT_TRUE(daftar);
        EXPECT_EQ(daftar->flexgrid->model()->rowCount(), 2);
        // Opened from the menu, the list is an ordinary one and does not show the button of the
        // setup step.
        EXPECT_FALSE(daftar->Command5->isVisibleTo(daftar));
        m.close();
    }
    database::tutup(QString::fromLatin1(QSqlDatabase::defaultConnection));
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
}

// Registers stand-ins for windows of later parts, so it comes last.
TEST_F(JendelaPelanggan, TombolJendelaLainTerbukaSetelahTerdaftar)
{
    QVariantMap kartu, grafik, voucher;
    QWidget* grafikDibuat = nullptr;
    ui::daftarJendela(QStringLiteral("KartuV"), [&](const ui::KonteksJendela& k) -> QWidget* {
        kartu = k.nilai;
        return new QWidget;
    });
    ui::daftarJendela(QStringLiteral("GrafikJual"), [&](const ui::KonteksJendela& k) -> QWidget* {
        grafik = k.nilai;
        grafikDibuat = new QWidget;
        auto* segarkan = new QPushButton(grafikDibuat);
        segarkan->setObjectName(QStringLiteral("CmdRefresh"));
        return grafikDibuat;
    });
    ui::daftarJendela(QStringLiteral("tambahvoucher"), [&](const ui::KonteksJendela& k) -> QWidget* {
        voucher = k.nilai;
        return new QWidget;
    });
    sesi.kasir = true;
    auto w = bukaDaftar();
    // The list enables a door only if its window is registered. KartuV and GrafikJual are now,
    // while the one behind Command9 is not.
    EXPECT_TRUE(w->cmdkartuv->isEnabled());
    EXPECT_FALSE(w->Command9->isEnabled());  // the collective vouchers are not there
    EXPECT_TRUE(w->Command6->isEnabled());
    w->cmdkartuv->click();
    // No row was selected by hand, so the values are those of the first customer; the date is the
    // test's today.
    EXPECT_EQ(kartu.value(QStringLiteral("kode")).toString(), QStringLiteral("C01"));
    EXPECT_EQ(kartu.value(QStringLiteral("nama")).toString(), QStringLiteral("Toko Sinar"));
    EXPECT_EQ(kartu.value(QStringLiteral("tanggal")).toDate(), QDate(2026, 3, 5));

    w->Command6->click();
    ASSERT_TRUE(grafikDibuat);
    // The chart gets the names in alphabetical order, and "Toko Lama" is among them although the
    // customer is inactive and missing from the list.
    EXPECT_EQ(grafik.value(QStringLiteral("pelanggan")).toStringList(),
              (QStringList{QStringLiteral("Toko Lama"), QStringLiteral("Toko Sinar"), QStringLiteral("Warung Yati")}));
    EXPECT_EQ(grafik.value(QStringLiteral("user")).toStringList(), QStringList{QStringLiteral("ADMIN")});

    w->cmdkoreksi->click();
    ASSERT_TRUE(w->isian());
    // Enabled here because "tambahvoucher" has been registered; the check guards the click below,
    // which would do nothing on a disabled button.
    ASSERT_TRUE(w->isian()->Command3->isEnabled());
    w->isian()->Command3->click();
    EXPECT_EQ(voucher.value(QStringLiteral("kode")).toString(), QStringLiteral("C01"));
    EXPECT_DOUBLE_EQ(voucher.value(QStringLiteral("voucher")).toDouble(), 5000);
    // Shows a new balance in the open form, formatted like the other amounts.
    w->isian()->tampilkanVoucher(7500);
    EXPECT_EQ(w->isian()->txtvoucher->text(), QStringLiteral("7,500.00"));
    w->isian()->close();

    // Without customers the chart is not opened.
    ui::PerekamPesan perekam;
    d.jalankan(QStringLiteral("DELETE FROM pelanggan"));
    // Cleared so that a non-null pointer afterwards can only mean that a second chart was opened.
    grafikDibuat = nullptr;
    w->Command6->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral(" Belum ada data pelanggan !")});
    EXPECT_FALSE(grafikDibuat);
    // Closes what is still open with the list as its parent, so that it does not stay open beyond
    // this test.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->parentWidget() == w.get())
            t->close();
}

// "..." at No. Perk. opens on the customers' receivable account, not on the list's first row (the
// cash), so Enter takes 01.121; a customer given the cash account all the same is refused at
// "Simpan", naming it, and the picker then opens on the box's account.
TEST_F(JendelaPelanggan, PemilihPerkiraanTidakMembukaDiKas)
{
    ui::PerekamPesan perekam;
    auto w = bukaDaftar();
    Isipelanggan* isi = isiBaru(*w);
    ASSERT_TRUE(isi);
    // Enter from the credit limit reaches the account's "...", and Enter there opens the picker.
    const QList<QWidget*> jalur = uji::jalurEnter(isi->txtbataskredit, isi->Command1, 2);
    ASSERT_FALSE(jalur.isEmpty());
    EXPECT_EQ(jalur.last(), isi->Command1) << uji::namaJalur(jalur).toStdString();
    QTest::keyClick(isi->Command1, Qt::Key_Return);
    Dperkiraan_sok* p = Dperkiraan_sok::aktif();
    ASSERT_TRUE(p);
    // Makes sure that the cash account really is the first row. Otherwise getting 01.121 on Enter
    // would not prove that the picker opened further down.
    ASSERT_EQ(p->nomorTerdaftar().value(0), QStringLiteral("01.111"));
    QTest::keyClick(p->ListView1, Qt::Key_Return);
    EXPECT_EQ(isi->txtperkiraan->text(), QStringLiteral("01.121"));
    EXPECT_EQ(isi->deskripsi->text(), QStringLiteral("Piutang Dagang"));
    // The entry goes on with the box after the account.
    EXPECT_EQ(isi->focusWidget(), isi->txtkontak);

    // Ctrl+Home up to the first row, the cash, and Enter.
    isi->Command1->click();
    // Asked for again, since the earlier picker closed with its pick and its pointer must not be
    // used any more.
    p = Dperkiraan_sok::aktif();
    ASSERT_TRUE(p);
    // The box now holds 01.121, and the picker opens on it.
    EXPECT_EQ(p->pilihan().perkiraan, QStringLiteral("01.121"));
    QTest::keyClick(p->ListView1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(p->ListView1, Qt::Key_Return);
    EXPECT_EQ(isi->txtperkiraan->text(), QStringLiteral("01.111"));
    isi->txtkode->setText(QStringLiteral("C05"));
    isi->txtnama->setText(QStringLiteral("Toko Kas"));
    isi->kodes->setText(QStringLiteral("SL01"));
    isi->namas->setText(QStringLiteral("Rudi Hartono"));
    perekam.bersihkan();
    // The picker lets the cash account through; it is the save that refuses it. The salesman and
    // the name are filled in, so no other message can come first.
    isi->cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral(
                                  "Perkiraan 01.111 Kas adalah perkiraan kas, tidak dapat dipakai sebagai perkiraan "
                                  "piutang pelanggan !")});
    // The refusal came before anything was written.
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM pelanggan WHERE kode = 'C05'")), QStringLiteral("0"));

    // The box's account is where the picker opens now.
    isi->Command1->click();
    p = Dperkiraan_sok::aktif();
    ASSERT_TRUE(p);
    // The refused account is still in the box, and it wins over the usual receivable account as
    // the row the picker opens on.
    EXPECT_EQ(p->pilihan().perkiraan, QStringLiteral("01.111"));
    p->close();
}
