// The supplier windows offscreen: "Isi Data Pemasok", "Daftar Pemasok", "Pemasok Tidak Aktif"
// and the picker "Pilih Pemasok", driven through their named controls.
#include <gtest/gtest.h>

#include <memory>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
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
#include "core/setup_awal.h"
#include "core/database.h"
#include "core/hak.h"
#include "core/jam.h"
#include "shell/windows/MDIForm1.h"
#include "core/sesi.h"
#include "core/sql.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/kode.h"
#include "masterdata/windows/DPemasok.h"
#include "masterdata/windows/DPemasok2.h"
#include "masterdata/windows/IsiPemasok.h"
#include "masterdata/windows/PMSTA.h"
#include "masterdata/windows/daftar.h"
#include "platform/spreadsheet/xlsx.h"
#include "tests/support/dua_pengguna.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/tanya_tutup.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// Drives the real supplier windows against a small seeded database and checks both what they show
// and what they write. Each test opens a window, usually the list through bukaDaftar, works its
// controls, then compares the grid, the boxes, the recorded messages and the stored rows. From the
// list, control passes to the entry window, to the inactive suppliers and back, and a save or a
// reactivation must show up again in the list's grid. The picker is tested through the callback
// that its opener hands over. Windows that close themselves are deleted later, so
// uji::hapusTertunda has to run before a test checks that they are gone.
class JendelaPemasok : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The day must be fixed, not the real one: SimpanPemasokBaru expects a new supplier to be
        // dated 05/03/2026 on screen and 2026-03-05 in the table.
        uji::mulaiHariUji(sesi);
        // The three rows differ in the two status columns, and the tests lean on that. status2 'a'
        // is active and 'ta' inactive, so P03 stays out of the list and the picker. Status 'p'
        // marks P02 as used, which blocks its deletion, while P01 with 'b' can be deleted.
        d.jalankan(QStringLiteral(
            "INSERT INTO pemasok (kode, nama, alamat, kota, telepon, tgl_registrasi, batas_kredit, perkiraan, deskripsi, "
            "Status, status2) VALUES "
            "('P01', 'PT Sumber Rejeki', 'Jl. A 1', 'Bandung', '0812', '2026-01-02', 2500000, '02.111', "
            "'Hutang Dagang', 'b', 'a'),"
            "('P02', 'CV Makmur', 'Jl. B 2', 'Cimahi', '022-1', '2026-01-03', 0, '02.111', 'Hutang Dagang', 'p', 'a'),"
            "('P03', 'UD Lama', '-', '-', '-', '2025-01-01', 0, '02.111', 'Hutang Dagang', 'b', 'ta')"));
    }
    // The clock setting lives outside the fixture, so it is put back to empty after each test;
    // otherwise a set day would carry over into the next one.
    void TearDown() override { jam::setel({}); }

    // The window gets the address of the fixture's session, not a copy, so a test can set
    // sesi.setup before opening and read what closing did to it. The caller owns the window, and
    // as a local it is destroyed before the fixture's session and database.
    std::unique_ptr<DPemasok> bukaDaftar() { return std::make_unique<DPemasok>(d.db(), &sesi); }

    // Reads one value as text straight from the database, so counts are compared as strings such
    // as "3", and several columns can be checked at once by joining them with || in the query.
    QString nilai(const QString& perintah, const QVariantList& v = {}) const { return uji::nilai(d.db(), perintah, v); }
    // A payable of a supplier: date, number, rest, status.
    void hutang(const QString& kode, const QString& tanggal, const QString& nomor, double sisa,
                const QString& status = QStringLiteral("b"))
    {
        uji::tambahHutang(d.db(), kode, tanggal, nomor, sisa, status);
    }

    Sesi sesi;
    // The windows and the direct queries both use this database's db(), so a check sees what a
    // window has just written.
    uji::DatabaseUji d;
};

}  // namespace

TEST_F(JendelaPemasok, TerdaftarDenganNama)
{
    daftarJendelaMasterdata();
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("DPemasok")));
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("Dsales")));
}

TEST_F(JendelaPemasok, DaftarMenampilkanPemasokAktifDanAlamatnya)
{
    auto w = bukaDaftar();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Daftar Pemasok"));
    // Column 1 holds the code. P03 is missing because its status2 is 'ta'.
    EXPECT_EQ(uji::kolomGrid(w->flexgrid, 1), (QStringList{QStringLiteral("P01"), QStringLiteral("P02")}));
    EXPECT_TRUE(w->flexgrid->isColumnHidden(0));
    EXPECT_EQ(w->flexgrid->model()->index(0, 4).data().toString(), QStringLiteral("2,500,000.00"));
    EXPECT_EQ(w->flexgrid->model()->index(0, 3).data().toString(), QStringLiteral("02/01/2026"));
    // No row has been clicked yet: the first supplier is current as soon as the list opens, and
    // the boxes below the grid follow the current row.
    EXPECT_EQ(w->txtalamat->text(), QStringLiteral("Jl. A 1"));
    // Every second row is shaded.
    EXPECT_FALSE(w->flexgrid->model()->index(0, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(w->flexgrid->model()->index(1, 1).data(Qt::BackgroundRole).isValid());
    uji::pilihBaris(w->flexgrid, 1);
    EXPECT_EQ(w->txtkota->text(), QStringLiteral("Cimahi"));
    // isVisibleTo asks whether a control would show if the window did, so these checks do not
    // depend on the window being on screen. Command6 belongs to the setup wizard, Command5 appears
    // only after a double click on Label1, and Command2 waits for a search text.
    EXPECT_FALSE(w->Command6->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Command5->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Command2->isEnabled());
}

TEST_F(JendelaPemasok, KolomGridDaftarDanIsiBarisnya)
{
    d.jalankan(QStringLiteral("UPDATE pemasok SET kontak = 'Budi', fax = '022-2', email = 'a@b.c', kodepos = '40111' "
                              "WHERE kode = 'P01'"));
    auto w = bukaDaftar();
    EXPECT_EQ(uji::judulGrid(w->flexgrid),
              (QStringList{"Kontak", "Kode Pemasok", "Nama Pemasok", "Tgl. Registrasi", "Batas Kredit", "Alamat", "Kota",
                           "Telepon", "Fax", "Email", "Kodepos"}));
    // Only columns 1 to 4 are visible: code, name, registration date and credit limit. The hidden
    // ones still carry their data, as the full row compared below shows.
    EXPECT_EQ(uji::kolomTersembunyi(w->flexgrid), (QList<int>{0, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(uji::barisGrid(w->flexgrid, 0),
              (QStringList{"Budi", "P01", "PT Sumber Rejeki", "02/01/2026", "2,500,000.00", "Jl. A 1", "Bandung", "0812",
                           "022-2", "a@b.c", "40111"}));
    // Only the amount column returns an alignment of its own; the date returns none and keeps the
    // view's default.
    EXPECT_TRUE(w->flexgrid->model()->index(0, 4).data(Qt::TextAlignmentRole).isValid());
    EXPECT_FALSE(w->flexgrid->model()->index(0, 3).data(Qt::TextAlignmentRole).isValid());
}

TEST_F(JendelaPemasok, PencarianDaftar)
{
    ui::PerekamPesan perekam;
    auto w = bukaDaftar();
    // With Option2 chosen the search goes by name and ignores case: "makmur" finds "CV Makmur".
    w->Option2->setChecked(true);
    w->Text1->setText(QStringLiteral("makmur"));
    EXPECT_TRUE(w->Command2->isEnabled());
    w->Command2->click();
    EXPECT_EQ(uji::kolomGrid(w->flexgrid, 1), QStringList{QStringLiteral("P02")});
    EXPECT_EQ(w->txtkota->text(), QStringLiteral("Cimahi"));

    // An inactive supplier is not found; the grid keeps what it had.
    w->Text1->setText(QStringLiteral("Lama"));
    // Return in the search box runs the same search as Command2.
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data Tidak Ditemukan!"));
    EXPECT_EQ(uji::kolomGrid(w->flexgrid, 1), QStringList{QStringLiteral("P02")});

    // Command3 undoes the search: both active suppliers return, the text is emptied, and with no
    // text left Command2 is disabled again.
    w->Command3->click();
    EXPECT_EQ(w->flexgrid->model()->rowCount(), 2);
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_FALSE(w->Command2->isEnabled());
}

TEST_F(JendelaPemasok, SimpanPemasokBaru)
{
    // Collects the text and title of every message the windows show, and answers their questions
    // with Yes unless jawabBerikut says otherwise.
    ui::PerekamPesan perekam;
    auto w = bukaDaftar();
    w->Command1->click();
    IsiPemasok* isi = w->isian();
    ASSERT_TRUE(isi);
    EXPECT_EQ(isi->windowTitle(), QStringLiteral("Isi Data Pemasok"));
    // The same window serves new and existing suppliers. For a new one the save button shows, and
    // the update button and Frame1 stay hidden.
    EXPECT_TRUE(isi->cmdsimpan->isVisibleTo(isi));
    EXPECT_FALSE(isi->cmdupdate->isVisibleTo(isi));
    EXPECT_FALSE(isi->Frame1->isVisibleTo(isi));
    // Text1 shows the code saved last: "-" while there is none, and P10 after the save further
    // down.
    EXPECT_EQ(isi->Text1->text(), QStringLiteral("-"));
    EXPECT_EQ(isi->txttanggal->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(isi->txtbataskredit->text(), QStringLiteral("0.00"));

    // The account comes from the account picker's HUTANG list.
    isi->Command1->click();
    // An ASSERT that fails inside a helper only leaves that helper. The wrapper stops this test
    // too, so it does not go on without a chosen account.
    ASSERT_NO_FATAL_FAILURE(uji::pilihAkunDiPemilih(QStringLiteral("02.111")));
    EXPECT_EQ(isi->txtperkiraan->text(), QStringLiteral("02.111"));
    EXPECT_EQ(isi->deskripsi->text(), QStringLiteral("Hutang Dagang"));

    isi->txtkode->setText(QStringLiteral("P10"));
    isi->txtnama->setText(QStringLiteral("PT Baru"));
    isi->txtfax->clear();
    // QApplication::focusWidget reports a widget only in the active window, so the entry window is
    // made active before the test asks where the focus went.
    QApplication::setActiveWindow(isi);
    isi->cmdsimpan->click();
    // Only the fax was emptied, and the other boxes have typed or default values, so there is
    // exactly one message and it names the fax. The count of 3 below confirms that nothing was
    // inserted.
    ASSERT_EQ(perekam.semua().size(), 1);
    // The message names the first empty box and the focus waits there.
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Data harus dilengkapi ! \nFax belum diisi."));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    EXPECT_EQ(QApplication::focusWidget(), isi->txtfax);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM pemasok")), QStringLiteral("3"));

    perekam.bersihkan();
    isi->txtfax->setText(QStringLiteral("-"));
    isi->txtbataskredit->setText(QStringLiteral("1500000"));
    // The amount is formatted when the box is left, not while typing: 1500000 becomes
    // 1,500,000.00.
    uji::tinggalkan(isi->txtbataskredit);
    EXPECT_EQ(isi->txtbataskredit->text(), QStringLiteral("1,500,000.00"));
    isi->txtalamat->setPlainText(QStringLiteral("Jl. Baru 5\n"));  // a line break left at the end is dropped
    isi->cmdsimpan->click();
    // The one save text of the program, under "Pesan".
    ASSERT_EQ(perekam.teks(), QStringList{QStringLiteral("Data sudah disimpan !")});
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    // The joined text reads in order: Status 'b', status2 'a', "Jl. Baru 5" without its line
    // break, 1500000.0 as SQLite writes a real number, and 2026-03-05. A new supplier therefore
    // starts unused and active, with its date stored in ISO form.
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status || status2 || alamat || batas_kredit || tgl_registrasi FROM pemasok "
                                   "WHERE kode = 'P10'")),
              QStringLiteral("baJl. Baru 51500000.02026-03-05"));
    // The saved code is also kept in the 'pm' row of tambahan.
    EXPECT_EQ(nilai(QStringLiteral("SELECT aplikasi FROM tambahan WHERE Status = 'pm'")), QStringLiteral("P10"));
    // A save marks the 'pemasok' setup step as done. That mark decides how the list closes during
    // setup, as the two TutupSaatSetup tests show.
    EXPECT_TRUE(setup_awal::selesai(d.db(), QStringLiteral("pemasok")));
    EXPECT_EQ(isi->focusWidget(), isi->txtkode);  // the next supplier's code goes where it is typed

    // Emptied for the next supplier; the list shows the new one.
    EXPECT_TRUE(isi->txtkode->text().isEmpty());
    EXPECT_TRUE(isi->txtperkiraan->text().isEmpty());
    EXPECT_EQ(isi->txtalamat->toPlainText(), QStringLiteral("-"));
    EXPECT_EQ(isi->txtbataskredit->text(), QStringLiteral("0.00"));
    EXPECT_EQ(isi->txttanggal->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(isi->Text1->text(), QStringLiteral("P10"));
    EXPECT_TRUE(uji::kolomGrid(w->flexgrid, 1).contains(QStringLiteral("P10")));
}

TEST_F(JendelaPemasok, KodeTerpakaiDitolakSaatKeluarKotakDanSaatSimpan)
{
    ui::PerekamPesan perekam;
    auto w = bukaDaftar();
    w->Command1->click();
    IsiPemasok* isi = w->isian();
    isi->txtkode->setText(QStringLiteral("p03"));  // an inactive supplier's code, other case
    // Leaving the box is enough to trigger the check on the code; no save is needed.
    uji::tinggalkan(isi->txtkode);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Kode tersebut sudah dipakai,\n     Cari kode yang lain! "));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("PESAN"));

    perekam.bersihkan();
    // Name and account are filled so that the save is stopped by the code and not by an empty box.
    isi->txtnama->setText(QStringLiteral("Lain"));
    isi->txtperkiraan->setText(QStringLiteral("02.111"));
    isi->cmdsimpan->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, kode::pesanDipakai());
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("PESAN"));
    // The refused save must not have overwritten the supplier that already owns the code.
    EXPECT_EQ(nilai(QStringLiteral("SELECT nama FROM pemasok WHERE kode = 'P03'")), QStringLiteral("UD Lama"));

    // In edit mode the code is locked and not tested. The supplier typed and not saved goes
    // only after the closing question's Yes.
    perekam.bersihkan();
    uji::pilihBaris(w->flexgrid, 0);
    // Correcting a supplier reuses the entry window that is already open, so what was typed there
    // would be lost. That is why the question comes first; the recorder answers Yes and the window
    // switches to P01.
    w->cmdkoreksi->click();
    EXPECT_EQ(perekam.teks(), QStringList{ui::teksBelumDisimpan()});
    EXPECT_EQ(w->isian(), isi);  // one entry window
    EXPECT_TRUE(isi->txtkode->isReadOnly());
    perekam.bersihkan();
    uji::tinggalkan(isi->txtkode);
    EXPECT_TRUE(perekam.semua().isEmpty());
}

TEST_F(JendelaPemasok, EditNonaktifDitolakSelamaAdaHutang)
{
    ui::PerekamPesan perekam;
    hutang(QStringLiteral("P01"), QStringLiteral("2026-03-01"), QStringLiteral("H1"), 1000);
    auto w = bukaDaftar();
    // A double click on a row opens that supplier for editing. Emitting the view's public signal
    // does this without mouse coordinates.
    emit w->flexgrid->doubleClicked(w->flexgrid->model()->index(0, 1));
    IsiPemasok* isi = w->isian();
    ASSERT_TRUE(isi);
    uji::harapModeEdit(isi);
    EXPECT_TRUE(isi->Option1->isChecked());
    EXPECT_EQ(isi->txtnama->text(), QStringLiteral("PT Sumber Rejeki"));
    EXPECT_EQ(isi->txtbataskredit->text(), QStringLiteral("2,500,000.00"));

    isi->txtnama->setText(QStringLiteral("Diubah"));
    ASSERT_NO_FATAL_FAILURE(uji::nonaktifDitolak(isi, perekam,
                                                 QStringLiteral(" Maaf Kita masih memiliki hutang di pemasok ini, Tidak bisa di Non Aktifkan... ")));
    // The refusal covers the whole update: the name typed in the same go is not stored either, so
    // the old name and the 'a' remain.
    EXPECT_EQ(nilai(QStringLiteral("SELECT nama || status2 FROM pemasok WHERE kode = 'P01'")),
              QStringLiteral("PT Sumber Rejekia"));
    EXPECT_EQ(w->isian(), isi);  // still open

    // Settled: the supplier goes inactive, leaves the list and the picker, shows in PMSTA.
    sql::jalankan(d.db(), QStringLiteral("UPDATE hutang SET status = 'l'"));
    perekam.bersihkan();
    // Nothing is entered again. The window still holds the new name and the inactive choice from
    // the refused attempt, and with the payable settled both are stored, giving "Diubah" followed
    // by "ta".
    isi->cmdupdate->click();
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_EQ(nilai(QStringLiteral("SELECT nama || status2 FROM pemasok WHERE kode = 'P01'")),
              QStringLiteral("Diubahta"));
    // The entry window is deleted through a deferred delete, so isian() can be expected to be
    // empty only after those deletes have run.
    uji::hapusTertunda();
    EXPECT_FALSE(w->isian());
    EXPECT_EQ(uji::kolomGrid(w->flexgrid, 1), QStringList{QStringLiteral("P02")});
    DPemasok2 pemilih(d.db());
    EXPECT_EQ(uji::kolomGrid(pemilih.flexgrid, 1), QStringList{QStringLiteral("P02")});

    // In the list this button opens the window of inactive suppliers; the list itself stays open
    // and is checked again below.
    w->cmdkeluar->click();
    PMSTA* ta = w->tidakAktif();
    ASSERT_TRUE(ta);
    EXPECT_EQ(ta->windowTitle(), QStringLiteral("Pemasok Tidak Aktif"));
    // In this window the code is in column 0, not in column 1 as in the list and the picker.
    EXPECT_EQ(uji::kolomGrid(ta->flexgrid, 0), (QStringList{QStringLiteral("P01"), QStringLiteral("P03")}));
    ta->Text3->setText(QStringLiteral("diubah"));
    ta->Command3->click();
    EXPECT_EQ(uji::kolomGrid(ta->flexgrid, 0), QStringList{QStringLiteral("P01")});
    // Reactivating P01 also ends the search for "diubah": the grid reloads with the remaining
    // inactive P03, and the open list takes P01 back.
    ta->Command1->click();  // "Aktifkan lagi", without asking
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_EQ(nilai(QStringLiteral("SELECT status2 FROM pemasok WHERE kode = 'P01'")), QStringLiteral("a"));
    EXPECT_EQ(uji::kolomGrid(ta->flexgrid, 0), QStringList{QStringLiteral("P03")});
    EXPECT_EQ(uji::kolomGrid(w->flexgrid, 1), (QStringList{QStringLiteral("P01"), QStringLiteral("P02")}));

    ta->Text3->setText(QStringLiteral("zzz"));
    QTest::keyClick(ta->Text3, Qt::Key_Return);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data Tidak Ditemukan!"));
    // The rows are changed behind the window's back, so isi_data has to reload it. With no
    // inactive supplier left, the button has nothing to act on and says so.
    sql::jalankan(d.db(), QStringLiteral("UPDATE pemasok SET status2 = 'a'"));
    ta->isi_data();
    perekam.bersihkan();
    ta->Command1->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Tidak ada data !")});
}

TEST_F(JendelaPemasok, HapusHanyaYangBelumDipakai)
{
    ui::PerekamPesan perekam;
    auto w = bukaDaftar();
    uji::pilihBaris(w->flexgrid, 1);  // P02, used
    // P02 has Status 'p', so its deletion is refused and all three rows remain.
    ASSERT_NO_FATAL_FAILURE(uji::hapusDitolak(w.get(), perekam));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM pemasok")), QStringLiteral("3"));

    // No keeps it; Yes deletes P01, and the supplier after it in the table becomes current.
    perekam.bersihkan();
    uji::pilihBaris(w->flexgrid, 0);
    // The No applies to the next question only. The first click therefore keeps P01, and the
    // second, answered Yes again, deletes it.
    perekam.jawabBerikut(false);
    w->cmdhapus->click();
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM pemasok")), QStringLiteral("3"));
    w->cmdhapus->click();
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE kode = 'P01'")), QStringLiteral("0"));
    EXPECT_EQ(uji::kolomGrid(w->flexgrid, 1), QStringList{QStringLiteral("P02")});
    // The current supplier and the boxes must move on with the grid, or the next action would
    // still work on the deleted P01.
    EXPECT_EQ(w->pemasokKini()->kode, QStringLiteral("P02"));
    EXPECT_EQ(w->txtkota->text(), QStringLiteral("Cimahi"));

    // The last active one gone: "Tidak ada data ! ".
    d.jalankan(QStringLiteral("UPDATE pemasok SET Status = 'b'"));
    perekam.bersihkan();
    // The update above cleared the used mark of P02, so it can now be deleted. P03 is still in the
    // table but inactive, so the grid ends up empty.
    w->cmdhapus->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Tidak ada data ! "));
    EXPECT_EQ(w->flexgrid->model()->rowCount(), 0);
    perekam.bersihkan();
    w->cmdhapus->click();  // nothing to delete, nothing asked
    EXPECT_TRUE(perekam.semua().isEmpty());
}

TEST_F(JendelaPemasok, EksporDenganJumlahHutangTerbuka)
{
    hutang(QStringLiteral("P01"), QStringLiteral("2026-03-03"), QStringLiteral("H1"), 1000);
    // The code is written in lower case on purpose: open payables are summed without regard to
    // case. For P01 that gives 1000 + 2500 = 3500, and H3 with its 900 is left out because status
    // 'l' means settled.
    hutang(QStringLiteral("p01"), QStringLiteral("2026-03-01"), QStringLiteral("H2"), 2500);
    hutang(QStringLiteral("P01"), QStringLiteral("2026-02-01"), QStringLiteral("H3"), 900, QStringLiteral("l"));
    auto w = bukaDaftar();
    // The sheet is built from plain data, without a window or a spreadsheet program. Rows and
    // columns count from 1: the title is in row 1, the headings in row 2, and suppliers start in
    // row 3, so P01 is row 3 and P02 row 4.
    const auto l = DPemasok::lembarEkspor({*pemasok::baca(d.db(), QStringLiteral("P01")),
                                           *pemasok::baca(d.db(), QStringLiteral("P02"))},
                                          pemasok::sisaHutangTerbuka(d.db()), true);
    EXPECT_EQ(l.nilai(1, 1).toString(), QStringLiteral("DAFTAR PEMASOK"));
    EXPECT_EQ(l.sel(1, 1).huruf, QStringLiteral("Verdana"));
    EXPECT_TRUE(l.sel(1, 1).tebal);
    QStringList judul;
    for (int k = 1; k <= 12; ++k)
        judul << l.nilai(2, k).toString();
    EXPECT_EQ(judul.join(QLatin1Char('|')),
              QStringLiteral("KODE|NAMA|TGL REG|BATAS KREDIT|ALAMAT|KOTA|TELEPON|FAX|EMAIL|KODEPOS|HUTANG|PENGHUBUNG"));
    EXPECT_EQ(l.nilai(3, 1), QVariant(QStringLiteral("P01")));
    EXPECT_EQ(l.nilai(3, 3), QVariant(QDate(2026, 1, 2)));
    EXPECT_DOUBLE_EQ(l.nilai(3, 4).toDouble(), 2500000);
    EXPECT_EQ(l.sel(3, 4).formatAngka, QStringLiteral("#,##0.00"));
    EXPECT_EQ(l.nilai(3, 7).typeId(), QMetaType::QString);  // "0812" stays text
    EXPECT_EQ(l.nilai(3, 7).toString(), QStringLiteral("0812"));
    EXPECT_DOUBLE_EQ(l.nilai(3, 11).toDouble(), 3500);
    // P02 has no payables, and the cell holds a formatted zero instead of staying empty.
    EXPECT_DOUBLE_EQ(l.nilai(4, 11).toDouble(), 0);
    EXPECT_EQ(l.sel(4, 11).formatAngka, QStringLiteral("#,##0.00"));
    EXPECT_EQ(l.nilai(3, 12).toString(), QStringLiteral("Hutang Dagang"));
    // The last argument switches the automatic format on. It reaches the last column of the last
    // supplier row but not the headings, and with false it is not set.
    EXPECT_TRUE(l.sel(4, 12).otomatis);
    EXPECT_FALSE(l.sel(2, 1).otomatis);
    EXPECT_FALSE(DPemasok::lembarEkspor({}, {}, false).sel(3, 1).otomatis);

    // The button asks twice and hands the workbook to the spreadsheet program.
    ui::PerekamPesan perekam;
    ASSERT_NO_FATAL_FAILURE(uji::eksporTanpaFormatOtomatis(w.get(), perekam, 2));

    perekam.bersihkan();
    // A No to the first question ends the export, so the second one is never asked and only one
    // message is recorded.
    perekam.jawabBerikut(false);
    w->Command10->click();
    EXPECT_EQ(perekam.semua().size(), 1);
}

TEST_F(JendelaPemasok, CekDataDouble)
{
    ui::PerekamPesan perekam;
    // This code differs from P01 only in case and a trailing space, and the check must still count
    // it as a double. The supplier is inactive, so inactive rows are compared too.
    d.jalankan(QStringLiteral("INSERT INTO pemasok (kode, nama, status2) VALUES ('p01 ', 'Ganda', 'ta')"));
    auto w = bukaDaftar();
    // The check is hidden until Label1 is double-clicked, and hides itself again once it has run.
    uji::klikGanda(w->Label1);
    EXPECT_TRUE(w->Command5->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Label10->isVisibleTo(w.get()));
    w->Command5->click();
    // The message gives the code as stored, including its trailing space.
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Cek Kode = p01 ")});
    EXPECT_FALSE(w->Command5->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Label10->isVisibleTo(w.get()));
}

TEST_F(JendelaPemasok, TutupSaatSetupTanpaPemasokBaru)
{
    // Must be set before the list opens and closes, since it tells the window that the setup
    // wizard is running.
    sesi.setup = true;
    auto w = bukaDaftar();
    w->Command6->show();
    QSignalSpy langkah(w.get(), &DPemasok::langkahSetupSelesai);
    w->close();
    EXPECT_FALSE(sesi.setup);
    // group_concat joins all marked names, so the plain "setup" proves that no other step was
    // marked. The suppliers of SetUp came in by SQL and not through the entry window, so the
    // 'pemasok' step is not done and no finished step is signalled.
    EXPECT_EQ(nilai(QStringLiteral("SELECT group_concat(nama) FROM ceksetup WHERE Status = 's'")), QStringLiteral("setup"));
    EXPECT_EQ(langkah.count(), 0);
}

TEST_F(JendelaPemasok, TutupSaatSetupSetelahPemasokDisimpan)
{
    int akhirDibuat = 0;
    // Replaces the wizard's closing window with an empty one and counts how often it is created.
    ui::daftarJendela(QStringLiteral("SETUP2"), [&](const ui::KonteksJendela&) -> QWidget* {
        ++akhirDibuat;
        return new QWidget;
    });
    QWidget dsales;
    // The salesman window is recognised by its object name, so a plain widget with that name can
    // stand in for it and show that it gets closed.
    dsales.setObjectName(QStringLiteral("Dsales"));
    dsales.show();
    sesi.setup = true;
    // Marks the step as a saved supplier would. This is what separates this test from the one
    // before: closing now also signals the step, closes Dsales and opens the last window.
    setup_awal::tandaiSelesai(d.db(), QStringLiteral("pemasok"));
    auto w = bukaDaftar();
    w->Command6->show();
    QSignalSpy langkah(w.get(), &DPemasok::langkahSetupSelesai);
    w->close();
    EXPECT_FALSE(sesi.setup);
    EXPECT_TRUE(setup_awal::selesai(d.db(), QStringLiteral("setup")));
    EXPECT_FALSE(setup_awal::selesai(d.db(), QStringLiteral("barang")));  // only 'setup' is marked
    EXPECT_FALSE(dsales.isVisible());
    EXPECT_EQ(akhirDibuat, 1);
    EXPECT_EQ(langkah.count(), 1);
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("SETUP2"))
            t->close();
    // The registry outlives this test, while the first factory holds a reference to the local
    // akhirDibuat. It is replaced so that a later opening cannot write to a variable that no
    // longer exists.
    ui::daftarJendela(QStringLiteral("SETUP2"), [](const ui::KonteksJendela&) -> QWidget* { return nullptr; });

    // Outside the wizard "Lanjut" only reports the step and closes.
    auto lagi = bukaDaftar();
    lagi->Command6->show();
    QSignalSpy lanjut(lagi.get(), &DPemasok::langkahSetupSelesai);
    lagi->Command6->click();
    EXPECT_GE(lanjut.count(), 1);
    EXPECT_FALSE(lagi->isVisible());
}

// ---- the picker ----

TEST_F(JendelaPemasok, PemilihMenyerahkanPilihanKePembukanyaSaja)
{
    QWidget pertama, kedua;
    QStringList diterima;
    // The purpose given here decides which pick button is shown: BarangBaru shows cmdSupplier, and
    // Job further down shows cmdCosting. The result goes to the callback, not to a global variable
    // or a named window.
    DPemasok2* p1 = DPemasok2::buka(&pertama, DPemasok2::Pilih::BarangBaru,
                                    [&](const DPemasok2::Terpilih& t) { diterima << QStringLiteral("1:") + t.kode; },
                                    sesi, d.db());
    EXPECT_EQ(p1->windowTitle(), QStringLiteral("Pilih Pemasok"));
    EXPECT_TRUE(p1->cmdSupplier->isVisibleTo(p1));
    EXPECT_FALSE(p1->cmdpilih->isVisibleTo(p1));
    EXPECT_EQ(uji::kolomGrid(p1->flexgrid, 1), (QStringList{QStringLiteral("P01"), QStringLiteral("P02")}));
    EXPECT_EQ(p1->Text1->text(), QStringLiteral("P01"));  // the first one, untouched

    // A second window takes the picker over; the first one's pick never arrives.
    QPointer<DPemasok2> lama(p1);
    DPemasok2* p2 = DPemasok2::buka(&kedua, DPemasok2::Pilih::Job, [&](const DPemasok2::Terpilih& t) {
        diterima << QStringLiteral("2:") + t.kode + QLatin1Char('/') + t.nama;
    }, sesi, d.db());
    uji::hapusTertunda();
    EXPECT_FALSE(lama);
    EXPECT_EQ(DPemasok2::aktif(), p2);
    EXPECT_TRUE(p2->cmdCosting->isVisibleTo(p2));
    EXPECT_FALSE(p2->cmdSupplier->isVisibleTo(p2));

    // Option1 searches by code, and a part is enough: "02" finds P02.
    p2->Option1->setChecked(true);
    p2->Text3->setText(QStringLiteral("02"));
    QTest::keyClick(p2->Text3, Qt::Key_Return);
    EXPECT_EQ(uji::kolomGrid(p2->flexgrid, 1), QStringList{QStringLiteral("P02")});
    // Return in the grid picks the current row. The list of received picks then holds only the
    // "2:" entry, so the first opener's callback was never called.
    QTest::keyClick(p2->flexgrid, Qt::Key_Return);
    EXPECT_EQ(diterima, QStringList{QStringLiteral("2:P02/CV Makmur")});
    uji::hapusTertunda();
    EXPECT_FALSE(DPemasok2::aktif());
}

TEST_F(JendelaPemasok, PemilihPencarianTanpaHasil)
{
    ui::PerekamPesan perekam;
    QWidget pemanggil;
    DPemasok2* p = DPemasok2::buka(&pemanggil, DPemasok2::Pilih::Pembelian, [](const DPemasok2::Terpilih&) {}, sesi, d.db());
    uji::pilihBaris(p->flexgrid, 1);
    EXPECT_EQ(p->Text2->text(), QStringLiteral("CV Makmur"));
    p->Text3->setText(QStringLiteral("Lama"));  // inactive
    p->Command3->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data Tidak Ditemukan!"));
    EXPECT_EQ(perekam.semua()[0].judul, ui::judulBawaan());
    // A search without a result changes neither the rows nor the selection: P02, chosen before, is
    // still the current supplier.
    EXPECT_EQ(p->flexgrid->model()->rowCount(), 2);
    EXPECT_EQ(p->Text1->text(), QStringLiteral("P02"));
    p->close();
}

namespace {

// Stands in for the payables window's payment page: fills its grid and boxes from the pick.
struct HalamanBayar : QWidget {
    // The seven columns are date, reference, description, rest, amount paid, amount left and
    // payable number. Row 0 stays free, so the payables begin in row 1.
    QTableWidget flexgrid{0, 7};
    QLineEdit txtkode, txtnama, txtket, thutang, tbayar, shutang;
    int jumlah_baris = 0, baris_aktif = 0;

    void terima(const DPemasok2::Tagihan& t)
    {
        // Room for row 0, the payables and ten empty rows below them: two payables give 2 + 11 =
        // 13 rows.
        flexgrid.setRowCount(int(t.hutang.size()) + 11);
        for (int i = 0; i < t.hutang.size(); ++i) {
            const auto& h = t.hutang[i];
            const QString sisa = angka::standar(h.sisa);
            // The order must match the grid's columns, and the count must match the 7 in the loop
            // below. The rest appears twice because nothing is paid yet, so the amount left equals
            // the whole rest.
            const QString isi[] = {h.tanggal.toString(QStringLiteral("dd/MM/yyyy")), h.noRef, h.keterangan, sisa,
                                   QStringLiteral("0"), sisa, h.nomor};
            for (int k = 0; k < 7; ++k)
                flexgrid.setItem(i + 1, k, new QTableWidgetItem(isi[k]));
        }
        txtkode.setText(t.kode);
        txtnama.setText(t.nama);
        txtket.setText(t.keterangan);
        thutang.setText(angka::standar(t.total));
        // With 0 paid, the total left starts equal to the total owed.
        shutang.setText(angka::standar(t.total));
        tbayar.setText(QStringLiteral("0"));
        jumlah_baris = int(t.hutang.size());
        baris_aktif = 1;
    }
};

}  // namespace

TEST_F(JendelaPemasok, PemilihPembayaranMengisiHalamanBayar)
{
    // H1 and H2 are open and add up to 3,500.00; H3 is settled and must not appear. H2 is entered
    // second but dated earlier, which is what tests the order.
    hutang(QStringLiteral("P01"), QStringLiteral("2026-03-03"), QStringLiteral("H1"), 1000);
    hutang(QStringLiteral("P01"), QStringLiteral("2026-03-01"), QStringLiteral("H2"), 2500);
    hutang(QStringLiteral("P01"), QStringLiteral("2026-02-01"), QStringLiteral("H3"), 400, QStringLiteral("l"));
    ui::PerekamPesan perekam;
    // The callback writes into this page and the counter by reference, so both are declared before
    // the picker and outlive it.
    HalamanBayar bayar;
    int diterima = 0;
    DPemasok2* p = DPemasok2::bukaBayar(&bayar, [&](const DPemasok2::Tagihan& t) {
        ++diterima;
        bayar.terima(t);
    }, sesi, d.db());
    EXPECT_TRUE(p->cmdpilih2->isVisibleTo(p));

    // A supplier without open payables: said so, nothing handed over, the picker stays.
    uji::pilihBaris(p->flexgrid, 1);
    emit p->flexgrid->doubleClicked(p->flexgrid->model()->index(1, 1));
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Tidak ada hutang pada pemasok tersebut!"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("PESAN"));
    EXPECT_EQ(diterima, 0);
    // Runs the pending deletes so that the checks below prove that the picker was really kept, not
    // merely still waiting to be deleted.
    uji::hapusTertunda();
    ASSERT_EQ(DPemasok2::aktif(), p);
    EXPECT_TRUE(p->isVisible());

    uji::pilihBaris(p->flexgrid, 0);
    p->cmdpilih2->click();
    EXPECT_EQ(diterima, 1);
    EXPECT_EQ(bayar.txtkode.text(), QStringLiteral("P01"));
    EXPECT_EQ(bayar.txtket.text(), QStringLiteral("Bayar ke PT Sumber Rejeki"));
    EXPECT_EQ(bayar.thutang.text(), QStringLiteral("3,500.00"));
    EXPECT_EQ(bayar.shutang.text(), QStringLiteral("3,500.00"));
    EXPECT_EQ(bayar.tbayar.text(), QStringLiteral("0"));
    EXPECT_EQ(bayar.jumlah_baris, 2);
    EXPECT_EQ(bayar.baris_aktif, 1);
    EXPECT_EQ(bayar.flexgrid.item(1, 3)->text(), QStringLiteral("2,500.00"));  // earliest first
    EXPECT_EQ(bayar.flexgrid.item(1, 6)->text(), QStringLiteral("H2"));
    EXPECT_EQ(bayar.flexgrid.item(2, 0)->text(), QStringLiteral("03/03/2026"));
    EXPECT_EQ(bayar.flexgrid.rowCount(), 13);
    uji::hapusTertunda();
    EXPECT_FALSE(DPemasok2::aktif());
}

TEST_F(JendelaPemasok, PemilihIsiBaruMenambahPemasokKeDaftarnya)
{
    ui::PerekamPesan perekam;
    QWidget pemanggil;
    DPemasok2* p = DPemasok2::buka(&pemanggil, DPemasok2::Pilih::Giro, [](const DPemasok2::Terpilih&) {}, sesi, d.db());
    p->Command8->click();
    IsiPemasok* isi = IsiPemasok::terbuka();
    ASSERT_TRUE(isi);
    EXPECT_FALSE(isi->modeEditAktif());
    // P00 sorts before P01, so finding it first shows both that the picker reloaded after the save
    // and that it keeps the order by code.
    isi->txtkode->setText(QStringLiteral("P00"));
    isi->txtnama->setText(QStringLiteral("Baru Lewat Pemilih"));
    isi->txtperkiraan->setText(QStringLiteral("02.111"));
    isi->deskripsi->setText(QStringLiteral("Hutang Dagang"));
    isi->cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(uji::kolomGrid(p->flexgrid, 1).first(), QStringLiteral("P00"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE kode = 'P00'")), QStringLiteral("1"));

    // The entry window saves as the opener's user: once the administrator cuts the purchase
    // right, or removes the user, the same entry saves nothing and says why.
    for (const QString& ubahPengguna :
         {QStringLiteral("UPDATE user1 SET Flag = substr(Flag, 1, 7) || '0' || substr(Flag, 9) WHERE user_id = '01'"),
          QStringLiteral("DELETE FROM user1 WHERE user_id = '01'")}) {
        // The first statement sets only the eighth character of Flag to '0', since substr counts
        // from 1, and keeps the rest. The second removes the user altogether. The entry window
        // stays open throughout, so the right must be checked at each save and not only on
        // opening.
        d.jalankan(ubahPengguna);
        isi->txtkode->setText(QStringLiteral("P0X"));
        isi->txtnama->setText(QStringLiteral("Tanpa Hak"));
        isi->txtperkiraan->setText(QStringLiteral("02.111"));
        isi->deskripsi->setText(QStringLiteral("Hutang Dagang"));
        // Taken after the user was changed and the boxes were filled, so that any difference
        // afterwards could come only from the save.
        const auto sebelum = uji::sidikBerkas(d.db());
        isi->cmdsimpan->click();
        EXPECT_TRUE(perekam.terakhir().contains(hak::pesanSimpanDitolak(hak::pembelian))) << perekam.terakhir().toStdString();
        EXPECT_EQ(uji::sidikBerkas(d.db()), sebelum);
    }
    isi->close();
    p->close();
}

TEST_F(JendelaPemasok, MenuUtamaMembukaDaftarPemasokDanSalesman)
{
    ui::PerekamPesan perekam;
    daftarJendelaMasterdata();
    // The registered windows use the program's shared connection.
    ASSERT_FALSE(database::bukaFile(d.path()));
    {
        // The inner block destroys the main window and its child windows before the shared
        // connection is closed below; they must not outlive the connection they use.
        MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
        uji::masukDenganSemuaHak(m);
        for (const char* nama : {"m43", "m24"})
            EXPECT_TRUE(m.item(QString::fromLatin1(nama))->isEnabled()) << nama;
        m.item(QStringLiteral("m43"))->trigger();
        auto* daftar = qobject_cast<DPemasok*>(m.mdiArea->activeSubWindow()->widget());
        ASSERT_TRUE(daftar);
        EXPECT_EQ(daftar->flexgrid->model()->rowCount(), 2);
        m.item(QStringLiteral("m24"))->trigger();
        QWidget* sales = m.mdiArea->activeSubWindow()->widget();
        ASSERT_EQ(sales->objectName(), QStringLiteral("Dsales"));
        // The window is known here only by its object name, so its button is looked up by name as
        // well.
        EXPECT_TRUE(sales->findChild<QWidget*>(QStringLiteral("Command3"))->isVisibleTo(sales));
        m.close();
    }
    database::tutup(QString::fromLatin1(QSqlDatabase::defaultConnection));
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
}

TEST_F(JendelaPemasok, EnterPindahKotakJugaDiAlamat)
{
    IsiPemasok isi(d.db(), sesi);
    isi.show();
    // Needed for the focus checks below, since focusWidget looks only at the active window.
    QApplication::setActiveWindow(&isi);
    // The registration date is skipped: Enter after the name reaches the credit limit.
    isi.txtnama->setFocus();
    QTest::keyClick(isi.txtnama, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), isi.txtbataskredit);
    isi.txtalamat->setFocus();
    // A plain text box would normally insert a line break on Enter. Here the key must move on to
    // the city and leave the address as it was.
    QTest::keyClick(isi.txtalamat, Qt::Key_Return);
    EXPECT_EQ(isi.txtalamat->toPlainText(), QStringLiteral("-"));  // no line break
    EXPECT_EQ(QApplication::focusWidget(), isi.txtkota);
    QTest::keyClick(isi.txtkota, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), isi.txtpropinsi);
    ui::PerekamPesan perekam;
    // Selecting everything first makes the typing replace the default 0.00. Of "12a.-500" the
    // letter and the minus are refused one by one, each with its own message in that order, which
    // leaves "12.500".
    isi.txtbataskredit->selectAll();
    QTest::keyClicks(isi.txtbataskredit, QStringLiteral("12a.-500"));
    EXPECT_EQ(isi.txtbataskredit->text(), QStringLiteral("12.500"));  // no letter, no sign
    EXPECT_EQ(perekam.teks(), (QStringList{ui::pesanJumlahTidakTerbaca(), ui::pesanTidakBolehNegatif()}));

    // Enter on the account lookup opens the account picker.
    isi.Command1->setFocus();
    QTest::keyClick(isi.Command1, Qt::Key_Return);
    ASSERT_TRUE(Dperkiraan_sok::aktif());
    // The account picker is reached through a shared aktif(), so it is closed here and not left
    // open for a later test.
    Dperkiraan_sok::aktif()->close();
}
