// The item windows offscreen: "Isi Data Barang", "Isi Barang untuk Etalase", "Koreksi Data
// Barang", "Cek HPP dan Harga Beli", "Barang Tidak Aktif" and the deletion from the item list,
// driven through their named controls.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "tests/support/fokus_uji.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "core/database.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "core/sql.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/kode.h"
#include "masterdata/windows/DBTA.h"
#include "masterdata/windows/DPemasok2.h"
#include "masterdata/windows/Isibarang.h"
#include "masterdata/windows/Isibarang2.h"
#include "masterdata/windows/Kbarang.h"
#include "ledger/daftar_akun.h"
#include "masterdata/windows/Kbarang2.h"
#include "masterdata/windows/ubahhargajual.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/daftar.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/ui/tutup_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// The caption expected on refusals shown under the program's own title, such as deactivating or
// deleting an item with stock left. Input errors use "Pesan" or "PESAN" instead, so the tests
// compare titles as well as texts.
const QString judulProgram() { return ui::judulBawaan(); }

// GoogleTest builds a new fixture for each test, so the session, the database and the two seeded
// items start afresh every time. Windows are locals of the test body and therefore go before the
// session and connection they were given.
class JendelaBarang : public ::testing::Test {
protected:
    void SetUp() override
    {
        uji::mulaiHariUji(sesi);
        // The two items are opposites on purpose of the checks. A1 has stock (10 in the store, 2
        // on the shelf, 12 on hand), a conversion of 12, a consignment flag and 'N' for VAT. A2
        // has no stock, a conversion of 1, a NULL VAT flag and no account. Group G3 has no
        // department, and G2 receives D2 before D1. Changing a value here changes expected results
        // throughout the tests.
        d.jalankan(QStringLiteral(
            "INSERT INTO pemasok (kode, nama, Status, status2) VALUES ('P01', 'PT Sumber Rejeki', 'b', 'a'),"
            "('CASH', 'CASH', 'b', 'a');"
            "INSERT INTO TBL_GROUP (KD_GROUP, NM_GROUP) VALUES ('G2', 'MINUMAN'), ('G3', 'KOSONG');"
            "INSERT INTO TBL_DEPT (CODE_DEPT, CODE_GROUP, NAMA_DEPT) VALUES ('D2', 'G2', 'SIRUP'), ('D1', 'G2', 'TEH');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, jumlah_etalase, hpp, harga_beli, "
            "harga_jual, harga_jualBig, harga_jual1, stok_min, Status, kd_pemasok, KD_GROUP, kd_dept, ppn, "
            "keterangan2, konsinyasi, perkiraan_barang, deskripsi_barang) VALUES "
            "('A1', 'Gula', 'PCS', 'DUS', 12, 10, 2, 1500, 1400, 1800, 21000, 1750, 3, 'Aktif', 'P01', 'G2', 'D1', "
            "'N', 'Rak 1', 'y', '01.131', 'Persediaan Barang Dagang'),"
            "('A2', 'Teh', 'PCS', 'PCS', 1, 0, 0, 700, 650, 900, 900, 0, 1, 'Aktif', 'CASH', '999', '999', NULL, "
            "'', 'n', '', '')"));
    }
    void TearDown() override
    {
        // The clock setting and the pickers reached through the static aktif() outlive a single
        // fixture. A picker left open by a failed assertion would otherwise be the one the next
        // test finds, so both pickers are closed here, where GoogleTest comes even after a failed
        // ASSERT.
        jam::setel({});
        if (Dperkiraan_sok* p = Dperkiraan_sok::aktif())
            p->close();
        if (DPemasok2* p = DPemasok2::aktif())
            p->close();
    }

    // Gives the first value of a query as text, and an empty string when there is none. SQLite
    // writes a real number joined with || as "10.0", while a bare real column reaches QVariant as
    // a number and reads "10"; expected strings follow that difference. One NULL operand makes the
    // whole joined result NULL, which reads here as empty.
    QString nilai(const QString& perintah, const QVariantList& v = {}) const
    {
        const auto n = sql::satuNilai(d.db(), perintah, v);
        return n ? n->toString() : QString();
    }
    // Counts the rows of the stock card. Zero shows that a save, even one that set a quantity,
    // recorded no movement.
    int jumlahLog() const { return nilai(QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2")).toInt(); }
    void kunciSimpan() const
    {
        // Marks the 'simpan' lock as taken, as if another save were under way. A test frees it
        // again by setting Status to 'y' before it repeats the save.
        d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    }
    void ubahHargaTerkunci() const
    {
        // The row is written before the windows are made, because their quantity boxes are
        // expected to be disabled as soon as they are built or an item is loaded.
        d.jalankan(QStringLiteral("INSERT INTO tambahan (aplikasi, Status) VALUES ('ubahharga', 'y')"));
    }
    static void tinggalkan(QWidget* kotak)
    {
        // Delivers the focus-out event directly, so the box's leaving logic runs even in a window
        // that was not shown or activated. The real focus does not move. The Tab reason matters:
        // QLineEdit does not count a loss of focus to a popup or to another window as finished
        // editing.
        QFocusEvent keluar(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(kotak, &keluar);
    }
    // Deferred deletions wait for an event loop, and these tests run none of their own; a plain
    // processEvents() does not reliably carry them out. Sending the posted DeferredDelete events
    // for every receiver destroys closed windows now, after which pointers to them must not be
    // used.
    static void hapusYangDitutup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The windows made by name use the program's shared connection: here, to the test's file.
    struct KoneksiProgram {
        // bukaFile returns an optional that is filled on failure, so an empty one means the
        // connection is open. Tests assert ok before making a window. They also declare this
        // object ahead of the window, so that reverse destruction removes the window first and
        // closes the connection afterwards.
        explicit KoneksiProgram(const uji::DatabaseUji& d) { ok = !database::bukaFile(d.path()).has_value(); }
        ~KoneksiProgram() { database::tutup(QString::fromLatin1(QSqlDatabase::defaultConnection)); }
        bool ok = false;
    };
    // A window made by name, on the shared connection opened for it.
    template <typename T>
    std::unique_ptr<T> buat(const QString& nama, const QVariantMap& nilai)
    {
        // Registration is repeated on every call, so each test can ask for a window by name
        // without depending on another test having run first.
        daftarJendelaMasterdata();
        std::unique_ptr<QWidget> w(ui::buatJendela(nama, {&sesi, nullptr, nilai}));
        // Covers both a name that yields no window and one that yields another class: qobject_cast
        // gives null for each. A window of the wrong class is still owned by w and is deleted on
        // return; the caller sees null and stops at its ASSERT.
        if (!qobject_cast<T*>(w.get()))
            return nullptr;
        // The cast above has proved the class, so static_cast is enough. release() hands the
        // window to the new pointer without a moment in which two owners would delete it.
        return std::unique_ptr<T>(static_cast<T*>(w.release()));
    }

    Sesi sesi;
    uji::DatabaseUji d;
};

}  // namespace

TEST_F(JendelaBarang, TerdaftarDenganNama)
{
    daftarJendelaMasterdata();
    // Only the registration is checked, without building the windows, so no connection is needed
    // here. The name is streamed into the failure message to tell which of the five is absent.
    for (const char* nama : {"Isibarang", "Isibarang2", "Kbarang", "Kbarang2", "DBTA"})
        EXPECT_TRUE(ui::adaJendela(QString::fromLatin1(nama))) << nama;
}

TEST_F(JendelaBarang, IsiBarangBaru)
{
    // The recorder takes the messages in place of the user, so a click that raises one returns at
    // once and the test can read its text, title and icon afterwards. It is created before the
    // window so that it also catches anything said during construction.
    ui::PerekamPesan perekam;
    QSignalSpy berubah(BeritaBarang::ini(), &BeritaBarang::barangBerubah);
    Isibarang w(d.db(), sesi);
    QSignalSpy setup(&w, &Isibarang::langkahSetupSelesai);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Isi Data Barang"));
    // Text1 and the 'br' row of tambahan both hold the code stored last: "-" before the first save
    // and "B10" after it. The two are checked together at both points.
    EXPECT_EQ(w.Text1->text(), QStringLiteral("-"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT aplikasi FROM tambahan WHERE Status = 'br'")), QStringLiteral("-"));
    EXPECT_EQ(w.txtKdPemasok->text(), QStringLiteral("CASH"));
    EXPECT_EQ(w.txtbeli->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtstok->text(), QStringLiteral("1"));
    EXPECT_TRUE(w.txtjumlah->isEnabled());

    w.txtkode->setText(QStringLiteral("B10"));
    // The code is checked on leaving its box. B10 is free, so nothing may be said here.
    tinggalkan(w.txtkode);
    EXPECT_TRUE(perekam.semua().isEmpty());
    w.txtnama->setText(QStringLiteral("Kopi Bubuk"));
    w.big1->setText(QStringLiteral("DUS"));
    // The second unit label follows while the text changes; no leaving of the box is needed.
    EXPECT_EQ(w.big2->text(), QStringLiteral("DUS"));
    w.konversi->setText(QStringLiteral("12"));
    w.txtjumlah->setText(QStringLiteral("10"));
    w.txtbeli->setText(QStringLiteral("1500"));
    // Prices are formatted on leaving the box, not while typing: "1500" becomes "1,500.00". The
    // save below must therefore read a number with a thousands separator.
    tinggalkan(w.txtbeli);
    EXPECT_EQ(w.txtbeli->text(), QStringLiteral("1,500.00"));

    // The inventory account from the picker's AKTIVA list, the supplier from the supplier picker.
    w.Command2->click();
    // The click returns while the picker is still open, so the test can drive it through aktif().
    // The choice travels back into the entry's number and name boxes when pilih() runs.
    Dperkiraan_sok* akun = Dperkiraan_sok::aktif();
    ASSERT_TRUE(akun);
    akun->Option1->setChecked(true);
    akun->Text3->setText(QStringLiteral("01.131"));
    akun->cari();
    akun->pilih();
    EXPECT_EQ(w.pbarang->text(), QStringLiteral("01.131"));
    EXPECT_EQ(w.pb->text(), QStringLiteral("Persediaan Barang Dagang"));
    w.cmdPemasok->click();
    DPemasok2* pemasok = DPemasok2::aktif();
    ASSERT_TRUE(pemasok);
    EXPECT_TRUE(pemasok->cmdSupplier->isVisibleTo(pemasok));
    pemasok->Option1->setChecked(true);
    pemasok->Text3->setText(QStringLiteral("P01"));
    pemasok->cari1();
    pemasok->pilih();
    EXPECT_EQ(w.txtKdPemasok->text(), QStringLiteral("P01"));
    EXPECT_EQ(w.txtPemasok->text(), QStringLiteral("PT Sumber Rejeki"));
    w.chkChkKonsi->setChecked(true);

    w.cmdsimpan->click();
    // Without the cashier add-on the save says it stored the item.
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    // The opening quantity 10 goes into jumlah_awal, jumlah_akhir and jumlah_beli alike. The
    // purchase price 1500 also becomes the first hpp, and total_beli is 10 × 1500 = 15000.
    EXPECT_EQ(nilai(QStringLiteral("SELECT nama || '|' || bunit || '|' || konversi || '|' || jumlah_awal || '|' || "
                                   "jumlah_akhir || '|' || jumlah_beli || '|' || hpp || '|' || total_beli || '|' || "
                                   "perkiraan_barang || '|' || kd_pemasok || '|' || konsinyasi || '|' || Status "
                                   "FROM barang WHERE kode = 'B10'")),
              QStringLiteral("Kopi Bubuk|DUS|12.0|10.0|10.0|10.0|1500.0|15000.0|01.131|P01|y|Aktif"));
    // An opening quantity is part of the item row itself and adds nothing to the stock card.
    EXPECT_EQ(jumlahLog(), 0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT aplikasi FROM tambahan WHERE Status = 'br'")), QStringLiteral("B10"));
    // The 'barang' step is marked 's' by an ordinary save too. The signal that the wizard step is
    // finished stays silent, because this window was not opened with the "setup" value.
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM ceksetup WHERE nama = 'barang'")), QStringLiteral("s"));
    EXPECT_EQ(berubah.count(), 1);
    EXPECT_EQ(setup.count(), 0);

    // Ready for the next item, which starts as a new item does whatever this one was: the shop's
    // own stock from "CASH", on the accounts the items use.
    EXPECT_EQ(w.Text1->text(), QStringLiteral("B10"));
    EXPECT_TRUE(w.txtkode->text().isEmpty());
    EXPECT_EQ(w.big1->text(), QStringLiteral("PCS"));
    EXPECT_EQ(w.konversi->text(), QStringLiteral("1"));
    EXPECT_EQ(w.txtbeli->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtjumlah->text(), QStringLiteral("0"));
    EXPECT_EQ(w.pbarang->text(), QStringLiteral("01.131"));
    EXPECT_EQ(w.txtKdPemasok->text(), QStringLiteral("CASH"));
    EXPECT_FALSE(w.chkChkKonsi->isChecked());
}

// A new item opens on the accounts "Koreksi Data Barang"'s pickers propose, so that it is never
// stored without them; after a consignment item that is VAT-free, the next one typed with Enter
// only is the shop's own taxable stock from "CASH", and each account box reached by Enter takes
// the number typed over the one it shows.
TEST_F(JendelaBarang, BarangBerikutDimulaiBaruDenganEnter)
{
    ui::PerekamPesan perekam;
    Isibarang w(d.db(), sesi);
    w.show();
    // Focus reaches QApplication::focusWidget() only through an active window, and offscreen
    // nothing activates one by itself. Without this line the focus checks below would see null.
    QApplication::setActiveWindow(&w);
    // Number and name are joined so that one comparison covers both boxes; a right number beside a
    // stale name fails as well.
    EXPECT_EQ(w.pbarang->text() + w.pb->text(), QStringLiteral("01.131Persediaan Barang Dagang"));
    EXPECT_EQ(w.ppendapatan->text() + w.pp->text(), QStringLiteral("04.111Penjualan Barang Dagang"));
    EXPECT_EQ(w.phpp->text() + w.ph->text(), QStringLiteral("05.111Harga Pokok Penjualan"));
    EXPECT_EQ(w.txtKdPemasok->text() + w.txtPemasok->text(), QStringLiteral("CASHCASH"));

    // The first item is set to the opposite of each default: a supplier other than "CASH",
    // consignment ticked and NON-BKP. Any of these carried over into the second item would show in
    // its stored row.
    w.txtkode->setText(QStringLiteral("KSG01"));
    w.txtnama->setText(QStringLiteral("KERAMIK TITIPAN"));
    w.txtKdPemasok->setText(QStringLiteral("P01"));
    w.chkChkKonsi->setChecked(true);
    w.OptionNONBKP->setChecked(true);
    w.cmdsimpan->click();
    ASSERT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    perekam.bersihkan();

    w.txtkode->setFocus();
    // Types key by key into whatever has the focus, unlike setText, so the boxes' own key and
    // focus handling takes part. That is why setFocus() comes before each typing.
    uji::ketikPerTombol(QStringLiteral("PKU05"));
    w.txtnama->setFocus();
    uji::ketikPerTombol(QStringLiteral("PAKU 5CM"));
    w.txtjumlah->setFocus();
    QTest::keyClick(w.txtjumlah, Qt::Key_Return);
    for (QLineEdit* kotak : {w.pbarang, w.ppendapatan, w.phpp}) {
        ASSERT_EQ(QApplication::focusWidget(), kotak);
        // The shown number is copied first and then typed again over itself. If Enter did not
        // leave the box's content selected, the keys would be added to it and "01.131" would
        // become "01.13101.131".
        const QString ketik = kotak->text();
        uji::ketikPerTombol(ketik);
        EXPECT_EQ(kotak->text(), ketik);
        QTest::keyClick(kotak, Qt::Key_Return);
        // Enter may have opened and closed an account list. Its deletion is finished and pending
        // events are handled first, and only then is the entry made active again; otherwise the
        // next turn's focus check would not find the following box.
        hapusYangDitutup();
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&w);
    }
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_TRUE(uji::enterSampai(w.chkChkKonsi, w.OptionBKP));
    QTest::keyClick(w.OptionBKP, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w.cmdsimpan);
    w.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    // The second item must carry the defaults in every column, with all three accounts filled. The
    // query after it confirms that the first item kept its own consignment, supplier and VAT
    // values.
    EXPECT_EQ(nilai(QStringLiteral("SELECT konsinyasi || '|' || kd_pemasok || '|' || ppn || '|' || perkiraan_barang || "
                                   "'|' || perkiraan_pendapatan || '|' || perkiraan_hpp FROM barang WHERE kode = 'PKU05'")),
              QStringLiteral("n|CASH|y|01.131|04.111|05.111"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT konsinyasi || '|' || kd_pemasok || '|' || ppn FROM barang "
                                   "WHERE kode = 'KSG01'")),
              QStringLiteral("y|P01|n"));
}

// An account box emptied is refused at the save, naming it, and nothing is stored. A new company
// holds no supplier "CASH": its new items name no supplier rather than one the file lacks.
TEST_F(JendelaBarang, BarangBaruTanpaAkunDitolakPemasokYangAda)
{
    ui::PerekamPesan perekam;
    // The supplier is removed before the window is built, because the default supplier is already
    // in its box when construction ends.
    d.jalankan(QStringLiteral("DELETE FROM pemasok WHERE kode = 'CASH'"));
    Isibarang w(d.db(), sesi);
    w.show();
    EXPECT_TRUE(w.txtKdPemasok->text().isEmpty());
    EXPECT_TRUE(w.txtPemasok->text().isEmpty());
    w.txtkode->setText(QStringLiteral("B01"));
    w.txtnama->setText(QStringLiteral("Beras Pandan 5 kg"));
    w.phpp->clear();
    w.ph->clear();
    w.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data harus dilengkapi ! Perkiraan HPP belum diisi."});
    // The window's own focusWidget() names the child that would receive the focus, so this check
    // holds without activating the window.
    EXPECT_EQ(w.focusWidget(), w.phpp);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM barang WHERE kode = 'B01'")), QStringLiteral("0"));

    perekam.bersihkan();
    // Only the number is put back; its name box stays empty. The save accepts that, so the check
    // is on the account number and not on the name beside it.
    w.phpp->setText(QStringLiteral("05.111"));
    w.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    // The brackets tell an empty string from NULL. NULL would make the whole expression NULL and
    // read back as "", whereas a stored empty supplier gives "[]".
    EXPECT_EQ(nilai(QStringLiteral("SELECT '[' || kd_pemasok || ']' FROM barang WHERE kode = 'B01'")),
              QStringLiteral("[]"));
}

// By keyboard: Enter on the HPP account's "..." and Enter in its list take the account and leave
// the focus on "Konsinyasi", on the way to "PPN" and "Simpan", not back on the prices, where Enter
// would go round the boxes again.
TEST_F(JendelaBarang, SetelahAkunHppKeKonsinyasi)
{
    Isibarang w(d.db(), sesi);
    w.show();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(w.Command4, Qt::Key_Return);
    Dperkiraan_sok* akun = Dperkiraan_sok::aktif();
    ASSERT_TRUE(akun);
    // Enter in the list takes its current row, so no search is needed. The account goes into phpp
    // and the picker hands the focus back to the entry.
    QTest::keyClick(akun->ListView1, Qt::Key_Return);
    EXPECT_FALSE(w.phpp->text().isEmpty());
    EXPECT_EQ(w.focusWidget(), w.chkChkKonsi);
}

// A new item typed at the keyboard only: Enter from "Jumlah" goes into each account's number box
// (never onto a "..." button), takes the typed number and goes on to the next account, and after
// the HPP account through "Konsinyasi" and "PPN" to "Simpan". Tab stops in each number box, then
// on its "...", and goes on to the supplier, "Konsinyasi" and "PPN" before "Simpan"; in the item
// correction too.
TEST_F(JendelaBarang, AkunDenganEnterDanTab)
{
    ui::PerekamPesan perekam;
    Isibarang w(d.db(), sesi);
    w.show();
    QApplication::setActiveWindow(&w);
    w.txtjumlah->setFocus();
    QTest::keyClick(w.txtjumlah, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w.pbarang);
    // All tuples in the braced list must have one type for the loop to compile. The next widget is
    // a line edit twice and a check box once, hence the casts to QWidget*. Each row names the box,
    // the typed number and where the focus must go.
    for (const auto& [kotak, ketik, berikut] :
         {std::tuple{w.pbarang, "01.131", static_cast<QWidget*>(w.ppendapatan)},
          std::tuple{w.ppendapatan, "04.111", static_cast<QWidget*>(w.phpp)},
          std::tuple{w.phpp, "05.111", static_cast<QWidget*>(w.chkChkKonsi)}}) {
        uji::ketikPerTombol(QString::fromLatin1(ketik));
        QTest::keyClick(kotak, Qt::Key_Return);
        hapusYangDitutup();
        // The list closed; the window is active again, as it is for the user.
        QCoreApplication::processEvents();
        // Activation comes after the closed list is gone; the focus is then read through
        // QApplication, which reports only the active window's focus.
        QApplication::setActiveWindow(&w);
        EXPECT_EQ(kotak->text(), QString::fromLatin1(ketik));
        EXPECT_EQ(QApplication::focusWidget(), berikut) << ketik;
    }
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_TRUE(uji::enterSampai(w.chkChkKonsi, w.OptionBKP));
    QTest::keyClick(w.OptionBKP, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdsimpan);

    // Collects the eleven stops that follow "Jumlah", which is not itself in the list.
    // OptionNONBKP is absent because Tab enters a radio group at its checked button; the arrow
    // keys reach the other one.
    const QList<QWidget*> tab = uji::jalurFokus(w.txtjumlah, false, 11);
    EXPECT_EQ(tab, (QList<QWidget*>{w.pbarang, w.Command2, w.ppendapatan, w.Command3, w.phpp, w.Command4,
                                    w.cmdPemasok, w.chkChkKonsi, w.OptionBKP, w.cmdsimpan, w.cmdkeluar}))
        << uji::namaJalur(tab).toStdString();
    // The entry is closed so that the focus path of the correction window is walked without a
    // second window competing for activation.
    w.close();

    Kbarang k(d.db(), sesi);
    k.show();
    k.bukaBarang(QStringLiteral("A2"));
    // The same order of number box and "..." button is expected in the correction window, starting
    // from txtstok. Eight stops are enough to pass the accounts and the supplier and to arrive at
    // "Konsinyasi".
    const QList<QWidget*> tabKoreksi = uji::jalurFokus(k.txtstok, false, 8);
    EXPECT_EQ(tabKoreksi, (QList<QWidget*>{k.pbarang, k.Command2, k.ppendapatan, k.Command3, k.phpp, k.Command4,
                                           k.cmdpemasok, k.chkChkKonsi}))
        << uji::namaJalur(tabKoreksi).toStdString();
}

// The account boxes take a typed number: Enter takes that account, its name beside it, and goes on
// as a pick does; a number the box does not offer (the cash as revenue) is said and the box keeps
// the account it held.
TEST_F(JendelaBarang, AkunDiketik)
{
    ui::PerekamPesan perekam;
    Isibarang w(d.db(), sesi);
    w.show();
    QApplication::setActiveWindow(&w);
    // One row per typed number: the boxes, the text typed, the number and name expected
    // afterwards, and the next box. A null next box marks a refusal. The order counts: the last
    // row expects 04.111 to remain because the second row put it there.
    const struct {
        QLineEdit* nomor;
        QLineEdit* nama;
        const char* ketik;
        const char* jadi;
        const char* namaJadi;
        QWidget* berikut;
    } kasus[] = {
        {w.pbarang, w.pb, "01.131", "01.131", "Persediaan Barang Dagang", w.ppendapatan},
        {w.ppendapatan, w.pp, "04.111", "04.111", "Penjualan Barang Dagang", w.phpp},
        {w.phpp, w.ph, "05.111", "05.111", "Harga Pokok Penjualan", w.chkChkKonsi},
        {w.ppendapatan, w.pp, "01.111", "04.111", "Penjualan Barang Dagang", nullptr},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.ketik);
        perekam.bersihkan();
        QTest::mouseClick(k.nomor, Qt::LeftButton);
        // The click gives the box the focus as a user's would, and selecting everything makes the
        // typed number replace the old one wherever the click put the cursor.
        k.nomor->selectAll();
        QTest::keyClicks(k.nomor, QString::fromLatin1(k.ketik));
        QTest::keyClick(k.nomor, Qt::Key_Return);
        hapusYangDitutup();
        EXPECT_EQ(k.nomor->text(), QString::fromLatin1(k.jadi));
        EXPECT_EQ(k.nama->text(), QString::fromLatin1(k.namaJadi));
        if (k.berikut) {
            EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
            EXPECT_FALSE(Dperkiraan_sok::aktif());
            EXPECT_EQ(w.focusWidget(), k.berikut);
        } else {
            // Only the 01.111 row comes here, so the message is built for that number. The refusal
            // also opens the account list for a proper choice; the test closes it after finding it
            // open.
            EXPECT_EQ(perekam.teks(), QStringList{ledger::pesanAkunDiluarDaftar(QStringLiteral("01.111"))});
            ASSERT_TRUE(Dperkiraan_sok::aktif());
            Dperkiraan_sok::aktif()->close();
        }
    }
}

// "Ubah Harga Jual" and "Cek HPP dan Harga Beli" with a price typed and not saved ask before they
// close, as the other entry windows do; nothing is written either way.
TEST_F(JendelaBarang, UbahHargaDanCekHppTanyaSebelumTutup)
{
    ui::PerekamPesan perekam;
    // Set before either window is made; the session carries the right that goes with editing the
    // HPP.
    sesi.CEditHpp = true;
    std::unique_ptr<QWidget> w;
    {
        SCOPED_TRACE("Ubah Harga Jual");
        // The helper receives a function that opens the window and names its close button and the
        // box to type in. Each call puts the new window into w and so deletes the previous one,
        // which lets every round start with unsaved input of its own.
        uji::ujiIsianTanyaTutup(
            [&] {
                ubahhargajual* u = ubahhargajual::buka(d.db(), sesi, QStringLiteral("A1"), nullptr);
                w.reset(u);
                u->show();
                return uji::IsianTutup{u, u->cmdkeluar, u->Text6};
            },
            QStringLiteral("16500"), perekam);
    }
    {
        SCOPED_TRACE("Cek HPP");
        uji::ujiIsianTanyaTutup(
            [&] {
                auto* c = new Kbarang2(d.db(), sesi);
                w.reset(c);
                c->show();
                c->bukaBarang(QStringLiteral("A1"));
                return uji::IsianTutup{c, c->cmdkeluar, c->txtbeli};
            },
            QStringLiteral("12500"), perekam);
    }
    w.reset();
    // The seeded 1800 and 1400 must still be there, although 16500 and 12500 were typed. The last
    // window is deleted first, so that closing it cannot change the row after the check.
    EXPECT_EQ(nilai(QStringLiteral("SELECT harga_jual || '|' || harga_beli FROM barang WHERE kode = 'A1'")),
              QStringLiteral("1800.0|1400.0"));
}

// The inventory-account picker opens on the item's account, else on the one the items use most,
// never on the cash at the top of its list; an item kept on the cash is refused, naming it.
TEST_F(JendelaBarang, AkunPersediaanBukanKas)
{
    ui::PerekamPesan perekam;
    Isibarang w(d.db(), sesi);
    // Opens the picker, reads the row it stands on without taking it, and closes it so that the
    // next call opens it anew. When no picker appears the result is empty, and the comparison
    // fails instead of the test crashing.
    const auto dibukaPada = [&] {
        w.Command2->click();
        Dperkiraan_sok* akun = Dperkiraan_sok::aktif();
        const QString hasil = akun ? akun->pilihan().perkiraan : QString();
        if (akun)
            akun->close();
        return hasil;
    };
    // With the box empty the items decide: A1 uses 01.131 and A2 has no account, so 01.131 is the
    // one used most. With 01.121 in the box, that account wins over the items' habit.
    w.pbarang->clear();
    EXPECT_EQ(dibukaPada(), QStringLiteral("01.131"));
    w.pbarang->setText(QStringLiteral("01.121"));
    EXPECT_EQ(dibukaPada(), QStringLiteral("01.121"));

    w.txtkode->setText(QStringLiteral("B11"));
    w.txtnama->setText(QStringLiteral("Kopi"));
    // setText bypasses the check made when a number is typed and entered, so this reaches the
    // save's own check of the account.
    w.pbarang->setText(QStringLiteral("01.111"));
    w.cmdsimpan->click();
    EXPECT_TRUE(perekam.terakhir().contains(QStringLiteral("Perkiraan 01.111 Kas adalah perkiraan kas")))
        << perekam.terakhir().toStdString();
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM barang WHERE kode = 'B11'")), QStringLiteral("0"));
}

// A new company has no item yet: the picker opens on the chart's inventory account, not on the
// first asset after the cash (the receivable). The save refuses every account that holds money or
// what is owed, naming its kind; an inventory account goes through.
TEST_F(JendelaBarang, AkunPersediaanPerusahaanBaru)
{
    // Without items there is no most-used account to open on. The box is emptied as well, so the
    // picker has nothing but the chart to go by.
    d.jalankan(QStringLiteral("DELETE FROM barang"));
    ui::PerekamPesan perekam;
    Isibarang w(d.db(), sesi);
    w.pbarang->clear();
    w.Command2->click();
    Dperkiraan_sok* akun = Dperkiraan_sok::aktif();
    ASSERT_TRUE(akun);
    EXPECT_EQ(akun->pilihan().perkiraan, QStringLiteral("01.131"));
    akun->close();

    const struct {
        const char* perkiraan;
        const char* pesan;  // empty: saved
    } kasus[] = {
        {"01.121", "Perkiraan 01.121 Piutang Dagang adalah perkiraan piutang"},
        {"01.122", "Perkiraan 01.122 Giro Diterima adalah perkiraan piutang"},
        {"01.113", "Perkiraan 01.113 Bank Mandiri adalah perkiraan kas dan bank"},
        {"02.111", "Perkiraan 02.111 Hutang Dagang adalah perkiraan hutang"},
        {"01.131", ""},
    };
    int n = 0;
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.perkiraan);
        perekam.bersihkan();
        // Each case gets its own code, N1 to N5, so the count below speaks for that case alone. A
        // refused case leaves the window filled, and the next one simply overwrites the code, name
        // and account.
        const QString kode = QStringLiteral("N%1").arg(++n);
        w.txtkode->setText(kode);
        w.txtnama->setText(QStringLiteral("Kopi"));
        w.pbarang->setText(QString::fromLatin1(k.perkiraan));
        w.cmdsimpan->click();
        const QString simpan = nilai(QStringLiteral("SELECT COUNT(*) FROM barang WHERE kode = ?"), {kode});
        // Tests the first character, so an empty message means the account must be accepted. Only
        // 01.131 is such a case, and it comes last.
        if (*k.pesan) {
            EXPECT_TRUE(perekam.terakhir().startsWith(QString::fromLatin1(k.pesan) +
                                                      QStringLiteral(", tidak dapat dipakai sebagai perkiraan "
                                                                     "persediaan barang !")))
                << perekam.terakhir().toStdString();
            EXPECT_EQ(simpan, QStringLiteral("0"));
        } else {
            EXPECT_EQ(simpan, QStringLiteral("1")) << perekam.teks().join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST_F(JendelaBarang, IsiBarangMenolakKodeDanKonversi)
{
    ui::PerekamPesan perekam;
    Isibarang w(d.db(), sesi);
    // A used code, in any case, is said on leaving the box and again at the save.
    w.txtkode->setText(QStringLiteral("a1"));
    tinggalkan(w.txtkode);
    ASSERT_EQ(perekam.teks(), QStringList{kode::pesanDipakai()});
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("PESAN"));
    perekam.bersihkan();
    w.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{kode::pesanDipakai()});

    // The first row fails on a conversion below 1, although its units differ. In the second, the
    // conversion of 12 is valid but "pcs" and "PCS" count as the same unit, so the comparison
    // ignores case.
    const struct {
        const char* konversi;
        const char* nunit;
        const char* bunit;
        const char* pesan;
    } kasus[] = {
        {"0.5", "PCS", "DUS", "Konversi Minimal 1 "},
        {"12", "pcs", "PCS", "Satuan Normal Unit dan Big Unit tidak boleh sama "},
    };
    // The same code serves every case, since a refused save stores nothing and leaves it free. The
    // count of 2 afterwards covers the two seeded items only.
    w.txtkode->setText(QStringLiteral("B20"));
    for (const auto& k : kasus) {
        perekam.bersihkan();
        w.konversi->setText(QString::fromLatin1(k.konversi));
        w.normal1->setText(QString::fromLatin1(k.nunit));
        w.big1->setText(QString::fromLatin1(k.bunit));
        w.cmdsimpan->click();
        ASSERT_EQ(perekam.teks(), QStringList{QString::fromLatin1(k.pesan)});
        EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    }
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM barang")), QStringLiteral("2"));

    // Conversion 1 allows both units named alike.
    perekam.bersihkan();
    w.konversi->setText(QStringLiteral("1"));
    w.normal1->setText(QStringLiteral("PCS"));
    w.big1->setText(QStringLiteral("PCS"));
    w.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    EXPECT_EQ(nilai(QStringLiteral("SELECT bunit FROM barang WHERE kode = 'B20'")), QStringLiteral("PCS"));
}

TEST_F(JendelaBarang, IsiBarangLangkahSetup)
{
    // Resets every wizard step to unfinished, so that an 's' found later can only come from the
    // save in this test.
    d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 'b'"));
    ui::PerekamPesan perekam;
    KoneksiProgram program(d);
    ASSERT_TRUE(program.ok);
    // The "setup" value passed at opening makes this window a wizard step. Its save announces the
    // step once and marks 'barang' as 's', while the row for the whole 'setup' stays 'b'.
    auto w = buat<Isibarang>(QStringLiteral("Isibarang"), {{QStringLiteral("setup"), true}});
    ASSERT_TRUE(w);
    QSignalSpy setup(w.get(), &Isibarang::langkahSetupSelesai);
    w->txtkode->setText(QStringLiteral("B30"));
    w->cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    EXPECT_EQ(setup.count(), 1);
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM ceksetup WHERE nama = 'barang'")), QStringLiteral("s"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM ceksetup WHERE nama = 'setup'")), QStringLiteral("b"));

    // Opened by anything else while the wizard runs (a picker's "Isi Baru"): a plain entry, whose
    // save is no step of the wizard.
    sesi.setup = true;
    auto biasa = buat<Isibarang>(QStringLiteral("Isibarang"), {});
    ASSERT_TRUE(biasa);
    QSignalSpy tanpa(biasa.get(), &Isibarang::langkahSetupSelesai);
    biasa->txtkode->setText(QStringLiteral("B31"));
    biasa->cmdsimpan->click();
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM barang WHERE kode = 'B31'")), QStringLiteral("1"));
    EXPECT_EQ(tanpa.count(), 0);
}

TEST_F(JendelaBarang, UbahHargaMenguncikanJumlah)
{
    ubahHargaTerkunci();
    ui::PerekamPesan perekam;
    Isibarang baru(d.db(), sesi);
    EXPECT_FALSE(baru.txtjumlah->isEnabled());
    baru.txtkode->setText(QStringLiteral("B40"));
    // setText works on a disabled box too, so 10 really stands there at the save. The row must
    // still show zero quantities, and a total of 0 rather than 10 × 100 = 1000: the save follows
    // the lock and not the box.
    baru.txtjumlah->setText(QStringLiteral("10"));
    baru.txtbeli->setText(QStringLiteral("100"));
    baru.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    perekam.bersihkan();
    EXPECT_EQ(nilai(QStringLiteral("SELECT jumlah_awal || '/' || jumlah_akhir || '/' || total_beli FROM barang "
                                   "WHERE kode = 'B40'")),
              QStringLiteral("0.0/0.0/0.0"));

    Isibarang2 etalase(d.db(), sesi);
    EXPECT_FALSE(etalase.txtjumlah->isEnabled());

    // The edit still saves its other fields.
    Kbarang edit(d.db(), sesi);
    edit.bukaBarang(QStringLiteral("A1"));
    EXPECT_FALSE(edit.txtjumlah->isEnabled());
    edit.txtnama->setText(QStringLiteral("Gula Pasir"));
    edit.cmdupdate->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    // The new name is stored and the quantity stays 10, so the lock concerns the quantity alone.
    EXPECT_EQ(nilai(QStringLiteral("SELECT nama || '/' || jumlah_akhir FROM barang WHERE kode = 'A1'")),
              QStringLiteral("Gula Pasir/10.0"));
    EXPECT_EQ(jumlahLog(), 0);
}

TEST_F(JendelaBarang, AddOnKasirLanjutKeEtalase)
{
    // Set before the entry is built. With the cashier add-on a save ends in a question about the
    // shelf data instead of the plain "stored" message.
    sesi.kasir = true;
    ui::PerekamPesan perekam;
    QSignalSpy berubah(BeritaBarang::ini(), &BeritaBarang::barangBerubah);
    Isibarang w(d.db(), sesi);
    w.show();

    // No: the window empties for the next item, nothing more.
    perekam.jawabBerikut(false);
    w.txtkode->setText(QStringLiteral("B50"));
    w.cmdsimpan->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Data barang sudah disimpan.\nApakah Anda ingin melanjutkan \n"
                                                      "proses penyimpanan untuk etalase ?"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Konfirmasi"));
    EXPECT_TRUE(perekam.semua()[0].pertanyaan);
    EXPECT_FALSE(w.etalase());
    EXPECT_TRUE(w.txtkode->text().isEmpty());

    // Yes: the shelf window opens for the item; this one empties, "Konsinyasi" unticked.
    perekam.bersihkan();
    w.txtkode->setText(QStringLiteral("B51"));
    w.txtnama->setText(QStringLiteral("Sirup"));
    w.normal1->setText(QStringLiteral("BTL"));
    w.big1->setText(QStringLiteral("DUS"));
    w.konversi->setText(QStringLiteral("6"));
    w.chkChkKonsi->setChecked(true);
    w.cmdsimpan->click();
    // The entry gives access to the shelf window it opened. This pointer is good only until that
    // window's deferred deletion is carried out near the end of the test.
    Isibarang2* e = w.etalase();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(e->modeEdit());
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Isi Barang untuk Etalase"));
    EXPECT_EQ(e->txtkode->text(), QStringLiteral("B51"));
    EXPECT_EQ(e->txtnama->text(), QStringLiteral("Sirup"));
    EXPECT_EQ(e->LabelKonversi->text(), QStringLiteral("6"));
    EXPECT_EQ(e->Labelnunit->text(), QStringLiteral("BTL"));
    // The shelf window has two save buttons: cmdsimpan for a new item's data and Command1 for an
    // edit. Exactly one shows, according to modeEdit(); the edit test expects the reverse.
    EXPECT_TRUE(e->cmdsimpan->isVisibleTo(e));
    EXPECT_FALSE(e->Command1->isVisibleTo(e));
    EXPECT_TRUE(w.txtkode->text().isEmpty());
    EXPECT_FALSE(w.chkChkKonsi->isChecked());

    // Defaults of a new item's shelf data; the captions from the settings rows it adds.
    EXPECT_EQ(e->txtbarcode->text(), QStringLiteral("-"));
    EXPECT_EQ(e->namagrup->currentText(), QStringLiteral("UMUM"));
    EXPECT_EQ(e->txtgrup->text(), QStringLiteral("999"));
    EXPECT_EQ(e->txtdept->text(), QStringLiteral("999"));
    EXPECT_EQ(e->Label5->text(), QStringLiteral("Harga Jual 1"));
    EXPECT_EQ(e->LabelHargaJualB2->text(), QStringLiteral("Harga Jual 2"));
    EXPECT_EQ(e->txtket2->text(), QStringLiteral("Letak Rak"));
    EXPECT_EQ(e->Combo1->currentText(), QStringLiteral("-"));
    // The rack list offers the racks already used by items, here A1's "Rak 1", although the box
    // itself shows "-".
    EXPECT_EQ(e->Combo1->findText(QStringLiteral("Rak 1")), 0);
    // The item entry's "BKP" / "NON-BKP" choice carries over.
    EXPECT_TRUE(e->OptionBKP->isChecked());

    // A box left empty is refused.
    perekam.bersihkan();
    e->txtbarcode->clear();
    e->cmdsimpan->click();
    ASSERT_EQ(perekam.teks(), QStringList{QStringLiteral("Data harus dilengkapi !")});

    // Saved, then No to another new item: both windows close.
    perekam.bersihkan();
    e->txtbarcode->setText(QStringLiteral("899100"));
    e->namagrup->setCurrentIndex(1);  // MINUMAN: its first department
    EXPECT_EQ(e->txtgrup->text(), QStringLiteral("G2"));
    EXPECT_EQ(e->txtdept->text(), QStringLiteral("D2"));
    // The department list is not in code order: its first entry is D2 (SIRUP) and its second D1
    // (TEH). The code box must follow the chosen entry.
    e->namadept->setCurrentIndex(1);
    EXPECT_EQ(e->txtdept->text(), QStringLiteral("D1"));
    e->txtjumlah->setText(QStringLiteral("5"));
    // A rack not yet in the list can be typed; it is stored as it stands.
    e->Combo1->setEditText(QStringLiteral("Rak 9"));
    e->OptionBKP->setChecked(true);
    // The item saves above have already announced changes, so the shelf save is measured against
    // the count reached here and not against zero.
    const int sebelum = berubah.count();
    perekam.jawabBerikut(false);
    e->cmdsimpan->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks,
              QStringLiteral("Data barang untuk etalase sudah disimpan.\nApakah Anda ingin menyimpan barang baru ?"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT barcode || '|' || KD_GROUP || '|' || kd_dept || '|' || jumlah_etalase || "
                                   "'|' || keterangan2 || '|' || ppn FROM barang WHERE kode = 'B51'")),
              QStringLiteral("899100|G2|D1|5.0|Rak 9|y"));
    // The first shelf quantity of 5 adds no stock card row; an edit of the same quantity does.
    EXPECT_EQ(jumlahLog(), 0);
    EXPECT_GT(berubah.count(), sebelum);
    EXPECT_FALSE(w.isVisible());
    // Closing only schedules the shelf window's deletion. Once that is carried out, etalase() must
    // give null and e is no longer valid.
    hapusYangDitutup();
    EXPECT_FALSE(w.etalase());
}

TEST_F(JendelaBarang, EtalaseLanjutBarangBaru)
{
    sesi.kasir = true;
    ui::PerekamPesan perekam;
    Isibarang w(d.db(), sesi);
    w.show();
    w.txtkode->setText(QStringLiteral("B60"));
    // No answer is prepared in this test, so both questions get yes: this save opens the shelf
    // window, and the shelf save returns to the entry for another item.
    w.cmdsimpan->click();
    ASSERT_TRUE(w.etalase());
    // Yes to another new item: the shelf window closes, the entry stays open and empty.
    w.etalase()->cmdsimpan->click();
    EXPECT_TRUE(w.isVisible());
    hapusYangDitutup();
    EXPECT_FALSE(w.etalase());
    EXPECT_EQ(nilai(QStringLiteral("SELECT barcode FROM barang WHERE kode = 'B60'")), QStringLiteral("-"));
}

TEST_F(JendelaBarang, EtalaseGroupTanpaDepartemen)
{
    ui::PerekamPesan perekam;
    Isibarang2 e(d.db(), sesi);
    e.bukaBaru(QStringLiteral("A2"));
    EXPECT_EQ(e.txtnama->text(), QStringLiteral("Teh"));
    // The third entry is G3, seeded without departments. Choosing it warns at once and empties the
    // department code, and that empty box is what makes the save below refuse.
    e.namagrup->setCurrentIndex(2);  // KOSONG
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Peringatan);
    EXPECT_TRUE(e.txtdept->text().isEmpty());
    perekam.bersihkan();
    e.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Data harus dilengkapi !")});
}

TEST_F(JendelaBarang, EditEtalaseMencatatKartu)
{
    // Raises the stock to 16 in the store and 4 on the shelf, 20 on hand, so that the balance on
    // the card can be told apart from either quantity alone.
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 16, jumlah_etalase = 4 WHERE kode = 'A1'"));
    ui::PerekamPesan perekam;
    QSignalSpy berubah(BeritaBarang::ini(), &BeritaBarang::barangBerubah);
    KoneksiProgram program(d);
    ASSERT_TRUE(program.ok);
    // Passing "kode" opens the window in edit mode with the item loaded; the entry's way to it, in
    // contrast, starts with new shelf data.
    auto e = buat<Isibarang2>(QStringLiteral("Isibarang2"), {{QStringLiteral("kode"), QStringLiteral("A1")}});
    ASSERT_TRUE(e);
    e->show();
    EXPECT_TRUE(e->modeEdit());
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Edit Barang untuk Etalase"));
    EXPECT_EQ(e->Frame1->title(), QStringLiteral("Edit Data Barang"));
    EXPECT_TRUE(e->Command1->isVisible());
    EXPECT_FALSE(e->cmdsimpan->isVisible());
    EXPECT_EQ(e->namagrup->currentText(), QStringLiteral("MINUMAN"));
    EXPECT_EQ(e->namadept->currentText(), QStringLiteral("TEH"));
    EXPECT_EQ(e->txtgrup->text(), QStringLiteral("G2"));
    EXPECT_EQ(e->txtdept->text(), QStringLiteral("D1"));
    EXPECT_TRUE(e->OptionNONBKP->isChecked());  // 'N'
    EXPECT_EQ(e->txtjual1->text(), QStringLiteral("1,750.00"));
    EXPECT_EQ(e->txtjumlah->text(), QStringLiteral("4"));
    // Text1 shows the shelf quantity as loaded and Text3 the quantity on hand, 16 + 4 = 20. The
    // save logs the difference between the typed and the loaded shelf quantity and adds it to the
    // 20.
    EXPECT_EQ(e->Text1->text(), QStringLiteral("4"));
    EXPECT_EQ(e->Text3->text(), QStringLiteral("20"));
    EXPECT_EQ(e->Text4->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(e->Combo1->currentText(), QStringLiteral("Rak 1"));
    EXPECT_FALSE(e->Label3->text().isEmpty());

    // The lock taken: nothing written, the window stays.
    kunciSimpan();
    e->txtjumlah->setText(QStringLiteral("9"));
    e->Command1->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Peringatan);
    EXPECT_EQ(jumlahLog(), 0);
    // The quantity was read bare, so it is "4"; in the joined query further down the same column
    // reads "9.0".
    EXPECT_EQ(nilai(QStringLiteral("SELECT jumlah_etalase FROM barang WHERE kode = 'A1'")), QStringLiteral("4"));
    EXPECT_TRUE(e->isVisible());

    // Free again: 4 → 9 with 20 on hand logs 5 in, 25 left; no message, no list refill.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'y'"));
    perekam.bersihkan();
    e->Command1->click();
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_EQ(nilai(QStringLiteral("SELECT no_ref || '|' || namaP || '|' || masuk || '|' || keluar || '|' || sisa "
                                   "FROM keluar_masuk2")),
              QStringLiteral("000000|Edit (Et) by: ADMIN|5.0|0.0|25.0"));
    // The VAT flag was loaded from an upper-case 'N' and is written back as 'n'.
    EXPECT_EQ(nilai(QStringLiteral("SELECT jumlah_etalase || '|' || ppn FROM barang WHERE kode = 'A1'")),
              QStringLiteral("9.0|n"));
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(berubah.count(), 0);
}

TEST_F(JendelaBarang, KoreksiBarang)
{
    ui::PerekamPesan perekam;
    QSignalSpy berubah(BeritaBarang::ini(), &BeritaBarang::barangBerubah);
    // Two different signals: barangBerubah tells that item data changed, tampilkanDaftar asks for
    // the list to be shown. A save sends the first only, and leaving with Esc sends the second.
    QSignalSpy daftar(BeritaBarang::ini(), &BeritaBarang::tampilkanDaftar);
    KoneksiProgram program(d);
    ASSERT_TRUE(program.ok);
    auto w = buat<Kbarang>(QStringLiteral("Kbarang"), {{QStringLiteral("kode"), QStringLiteral("A1")}});
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Koreksi Data Barang"));
    EXPECT_EQ(w->txtkode->text(), QStringLiteral("A1"));
    EXPECT_TRUE(w->txtkode->isReadOnly());
    EXPECT_EQ(w->txtjual->text(), QStringLiteral("1,800.00"));
    EXPECT_EQ(w->txtjualBig->text(), QStringLiteral("21,000.00"));
    EXPECT_EQ(w->txtpemasok->text(), QStringLiteral("PT Sumber Rejeki"));
    EXPECT_EQ(w->pb->text(), QStringLiteral("Persediaan Barang Dagang"));
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_TRUE(w->chkChkKonsi->isChecked());
    EXPECT_FALSE(w->normal1->isEnabled());
    EXPECT_EQ(w->normal2->text(), QStringLiteral("PCS"));
    EXPECT_EQ(w->big2->text(), QStringLiteral("DUS"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("0.83"));  // 10 ÷ 12
    EXPECT_EQ(w->Label14->text(), QStringLiteral("PCS"));
    EXPECT_EQ(w->Label15->text(), QStringLiteral("DUS"));
    EXPECT_EQ(w->txtjumlah->text(), QStringLiteral("10"));
    // Text2 is the quantity on hand, 10 in the store + 2 on the shelf = 12, while txtjumlah is the
    // store alone. The balance logged at the end starts from the 12.
    EXPECT_EQ(w->Text2->text(), QStringLiteral("12"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("1,500.00"));

    // Enter on an account button opens the picker's list of its class (here HPP).
    QTest::keyClick(w->Command4, Qt::Key_Return);
    Dperkiraan_sok* akun = Dperkiraan_sok::aktif();
    ASSERT_TRUE(akun);
    ASSERT_GT(akun->ListView1->model()->rowCount(), 0);
    // Takes the row the picker opened on. The "05." prefix shows that the list was limited to the
    // HPP class, whichever of its accounts was first.
    akun->pilih();
    EXPECT_TRUE(w->phpp->text().startsWith(QStringLiteral("05.")));
    EXPECT_FALSE(w->ph->text().isEmpty());

    // Deactivation refused while stock is left: said under the program's title, nothing saved.
    w->Check1->setChecked(true);
    w->txtnama->setText(QStringLiteral("Gula Pasir"));
    w->cmdupdate->click();
    ASSERT_EQ(perekam.teks(), QStringList{QStringLiteral(
                                  "Tidak bisa dinon-aktifkan. Persediaan barang di gudang / etalase masih ada !")});
    EXPECT_EQ(perekam.semua()[0].judul, judulProgram());
    // The name was changed along with the tick. The old name in the row shows that a refused
    // deactivation holds back the entire edit, not just the status.
    EXPECT_EQ(nilai(QStringLiteral("SELECT nama || '|' || Status FROM barang WHERE kode = 'A1'")),
              QStringLiteral("Gula|Aktif"));
    EXPECT_TRUE(w->isVisible());

    // A conversion below 1.
    perekam.bersihkan();
    w->Check1->setChecked(false);
    w->konversi->setText(QStringLiteral("0.5"));
    w->cmdupdate->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Konversi Minimal 1 ")});

    // The lock taken: the lock's message, nothing written.
    perekam.bersihkan();
    w->konversi->setText(QStringLiteral("12"));
    w->txtjumlah->setText(QStringLiteral("7"));
    kunciSimpan();
    w->cmdupdate->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Peringatan);
    EXPECT_EQ(jumlahLog(), 0);

    // 10 → 7 with 12 on hand: 3 out, 9 left; said stored, the window closes and the list refills.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'y'"));
    perekam.bersihkan();
    w->txtjual->setText(QStringLiteral("1950"));
    // The price is typed plain and formatted on leaving, "1950" to "1,950.00"; the save reads it
    // back as 1950.
    tinggalkan(w->txtjual);
    EXPECT_EQ(w->txtjual->text(), QStringLiteral("1,950.00"));
    w->cmdupdate->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    EXPECT_EQ(nilai(QStringLiteral("SELECT no_ref || '|' || namaP || '|' || masuk || '|' || keluar || '|' || sisa "
                                   "FROM keluar_masuk2")),
              QStringLiteral("000000|Edit (Gd) by: ADMIN|0.0|3.0|9.0"));
    // "Gula Pasir" was typed before the first refusal and is stored only now, so the refused saves
    // kept the window's input.
    EXPECT_EQ(nilai(QStringLiteral("SELECT nama || '|' || jumlah_akhir || '|' || harga_jual FROM barang "
                                   "WHERE kode = 'A1'")),
              QStringLiteral("Gula Pasir|7.0|1950.0"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(berubah.count(), 1);
    EXPECT_EQ(daftar.count(), 0);
}

// "BKP" / "NON-BKP" by keyboard in the item entry and the item's edit: Enter from "Konsinyasi"
// reaches the choice, an arrow key changes it, and the save stores the item's flag.
TEST_F(JendelaBarang, TandaBkpDenganKeyboard)
{
    ui::PerekamPesan perekam;
    Isibarang baru(d.db(), sesi);
    baru.show();
    QApplication::setActiveWindow(&baru);
    EXPECT_TRUE(baru.OptionBKP->isChecked());
    baru.txtkode->setText(QStringLiteral("B20"));
    baru.txtnama->setText(QStringLiteral("Beras"));
    baru.chkChkKonsi->setFocus();
    QTest::keyClick(baru.chkChkKonsi, Qt::Key_Return);
    // Enter goes to the checked button of the pair; the right arrow then moves to the other one
    // and checks it in the same step, as Qt does within a radio group.
    EXPECT_EQ(baru.focusWidget(), baru.OptionBKP);
    QTest::keyClick(baru.OptionBKP, Qt::Key_Right);
    EXPECT_TRUE(baru.OptionNONBKP->isChecked());
    baru.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    EXPECT_EQ(nilai(QStringLiteral("SELECT ppn FROM barang WHERE kode = 'B20'")), QStringLiteral("n"));
    // The emptied window starts the next item as "BKP": one typed with Enter only is stored taxable.
    EXPECT_TRUE(baru.OptionBKP->isChecked());
    perekam.bersihkan();
    baru.txtkode->setText(QStringLiteral("B21"));
    QTest::keyClick(baru.txtkode, Qt::Key_Return);
    baru.txtnama->setText(QStringLiteral("Air Mineral"));
    QTest::keyClick(baru.txtnama, Qt::Key_Return);
    baru.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    EXPECT_EQ(nilai(QStringLiteral("SELECT ppn FROM barang WHERE kode = 'B21'")), QStringLiteral("y"));
    baru.close();

    // A2 never got the flag: "BKP"; A1's 'N': "NON-BKP". Each turned the other way.
    for (const auto& [kode, bkpSemula, disimpan] :
         {std::tuple{"A2", true, "n"}, std::tuple{"A1", false, "y"}}) {
        perekam.bersihkan();
        Kbarang w(d.db(), sesi);
        w.show();
        QApplication::setActiveWindow(&w);
        w.bukaBarang(QString::fromLatin1(kode));
        EXPECT_EQ(w.OptionBKP->isChecked(), bkpSemula) << kode;
        QRadioButton* dipilih = bkpSemula ? w.OptionBKP : w.OptionNONBKP;
        w.chkChkKonsi->setFocus();
        QTest::keyClick(w.chkChkKonsi, Qt::Key_Return);
        EXPECT_EQ(w.focusWidget(), dipilih) << kode;
        // The direction depends on the starting button: right from BKP, left from NON-BKP, so each
        // press lands on the other of the two.
        QTest::keyClick(dipilih, bkpSemula ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_NE(w.OptionBKP->isChecked(), bkpSemula) << kode;
        w.cmdupdate->click();
        EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"}) << kode;
        EXPECT_EQ(nilai(QStringLiteral("SELECT ppn FROM barang WHERE kode = ?"), {QString::fromLatin1(kode)}),
                  QString::fromLatin1(disimpan));
    }
}

TEST_F(JendelaBarang, KoreksiKeluarDenganEsc)
{
    QSignalSpy daftar(BeritaBarang::ini(), &BeritaBarang::tampilkanDaftar);
    Kbarang w(d.db(), sesi);
    w.show();
    w.bukaBarang(QStringLiteral("A2"));
    // Esc in any box is meant to leave the window; here it is pressed in the name box. The list is
    // asked for once and the stock card stays empty.
    QTest::keyClick(w.txtnama, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(daftar.count(), 1);
    EXPECT_EQ(jumlahLog(), 0);
}

TEST_F(JendelaBarang, CekHpp)
{
    ui::PerekamPesan perekam;
    QSignalSpy berubah(BeritaBarang::ini(), &BeritaBarang::barangBerubah);
    Kbarang2 w(d.db(), sesi);
    w.show();
    w.bukaBarang(QStringLiteral("A1"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Cek HPP dan Harga Beli"));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Edit Harga Beli dan Cek HPP"));
    EXPECT_EQ(w.txtbeli->text(), QStringLiteral("1,400.00"));
    EXPECT_EQ(w.txtHPP->text(), QStringLiteral("1,500.00"));
    w.txtnama->setText(QStringLiteral("Gula Lokal"));
    w.txtbeli->setText(QStringLiteral("1450"));
    // One price is typed plain and the other with a thousands separator, and both must be read:
    // 1450 and 1475.5. Quantity and selling price are in the same query to show that this window
    // leaves them alone.
    w.txtHPP->setText(QStringLiteral("1,475.50"));
    w.cmdupdate->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    EXPECT_EQ(nilai(QStringLiteral("SELECT nama || '|' || harga_beli || '|' || hpp || '|' || jumlah_akhir || '|' || "
                                   "harga_jual FROM barang WHERE kode = 'A1'")),
              QStringLiteral("Gula Lokal|1450.0|1475.5|10.0|1800.0"));
    EXPECT_EQ(jumlahLog(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(berubah.count(), 1);
}

TEST_F(JendelaBarang, BarangTidakAktif)
{
    d.jalankan(QStringLiteral("UPDATE barang SET Status = 'Tidak Aktif' WHERE kode = 'A2'"));
    ui::PerekamPesan perekam;
    QSignalSpy berubah(BeritaBarang::ini(), &BeritaBarang::barangBerubah);
    DBTA w(d.db(), sesi);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Barang Tidak Aktif"));
    EXPECT_TRUE(w.Option2->isChecked());
    // Column 0 is hidden, so the code is found in column 1 and the name in column 2.
    EXPECT_TRUE(w.flexgrid->isColumnHidden(0));
    ASSERT_EQ(w.flexgrid->model()->rowCount(), 1);
    EXPECT_EQ(w.flexgrid->model()->index(0, 1).data().toString(), QStringLiteral("A2"));
    EXPECT_EQ(w.flexgrid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Nama Barang"));
    // The search button is enabled only once something is typed in Text2.
    EXPECT_FALSE(w.Command3->isEnabled());

    w.Text2->setText(QStringLiteral("kopi"));
    EXPECT_TRUE(w.Command3->isEnabled());
    w.Command3->click();
    ASSERT_EQ(perekam.teks(), QStringList{QStringLiteral("Data Tidak Ditemukan!")});
    EXPECT_EQ(perekam.semua()[0].judul, judulProgram());
    // A search without a match says so and leaves the earlier rows in place, so the list is not
    // emptied by a mistyped word.
    EXPECT_EQ(w.flexgrid->model()->rowCount(), 1);

    perekam.bersihkan();
    // Part of a name in lower case finds "Teh". Enter in the box starts the search just as the
    // button does.
    w.Text2->setText(QStringLiteral("te"));
    QTest::keyClick(w.Text2, Qt::Key_Return);
    ASSERT_EQ(w.flexgrid->model()->rowCount(), 1);
    // Sets the listed item back to 'Aktif' without a question. It leaves the list, and the change
    // is announced once; the next click finds an empty list and only says so.
    w.Command1->click();
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM barang WHERE kode = 'A2'")), QStringLiteral("Aktif"));
    EXPECT_EQ(w.flexgrid->model()->rowCount(), 0);
    EXPECT_EQ(berubah.count(), 1);

    w.Command1->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Tidak ada data !")});
}

TEST_F(JendelaBarang, HapusDariDaftar)
{
    ui::PerekamPesan perekam;
    QSignalSpy berubah(BeritaBarang::ini(), &BeritaBarang::barangBerubah);
    // A plain widget stands in for the list window as the parent of the messages. The function
    // reports through its return value whether the item was deleted.
    QWidget daftar;

    // No: nothing happens.
    perekam.jawabBerikut(false);
    EXPECT_FALSE(kendali::hapusBarang(&daftar, d.db(), sesi.userId, QStringLiteral("A2")));
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Anda yakin ingin menghapus data ini?"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Tanya);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM barang")), QStringLiteral("2"));

    // Stock left: refused under the program's title.
    perekam.bersihkan();
    // The question comes before the checks, so a refused deletion records two messages: the
    // confirmation at index 0 and the reason at index 1. A1 is refused for its 10 + 2 in stock.
    EXPECT_FALSE(kendali::hapusBarang(&daftar, d.db(), sesi.userId, QStringLiteral("A1")));
    ASSERT_EQ(perekam.semua().size(), 2);
    EXPECT_EQ(perekam.semua()[1].teks,
              QStringLiteral("Tidak bisa dihapus. Persediaan barang di gudang / etalase masih ada !"));
    EXPECT_EQ(perekam.semua()[1].judul, judulProgram());
    EXPECT_EQ(berubah.count(), 0);

    // A pending cashier line.
    perekam.bersihkan();
    // A2 has no stock, so this unfinished cashier line is the single thing standing in the way of
    // its deletion.
    d.jalankan(QStringLiteral("INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, Status) VALUES ('K1', 'A2', 'b')"));
    EXPECT_FALSE(kendali::hapusBarang(&daftar, d.db(), sesi.userId, QStringLiteral("A2")));
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Tidak bisa dihapus. Data jumlah barang masih belum di-Update ! "));

    // Free of all three: deleted, the list refills.
    perekam.bersihkan();
    d.jalankan(QStringLiteral("DELETE FROM TDL_DETAILTRANSAKSI"));
    EXPECT_TRUE(kendali::hapusBarang(&daftar, d.db(), sesi.userId, QStringLiteral("A2")));
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Anda yakin ingin menghapus data ini?")});
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM barang WHERE kode = 'A2'")), QStringLiteral("0"));
    EXPECT_EQ(berubah.count(), 1);

    // The last item gone: "Tidak ada data ! ".
    perekam.bersihkan();
    // A1 is the last item and is held back by its stock alone; clearing both quantities lets it
    // go. The message that no data is left then follows the confirmation.
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 0, jumlah_etalase = 0"));
    EXPECT_TRUE(kendali::hapusBarang(&daftar, d.db(), sesi.userId, QStringLiteral("A1")));
    ASSERT_EQ(perekam.semua().size(), 2);
    EXPECT_EQ(perekam.semua()[1].teks, QStringLiteral("Tidak ada data ! "));
    EXPECT_EQ(perekam.semua()[1].judul, QStringLiteral("Pesan"));
}

namespace {

// A user refused the price window's rights (12, 59) and the stock adjustment's (26) finds the
// item's selling prices and quantity locked in both item edits: typed keys change nothing. A new
// item's shelf data stays open.
TEST_F(JendelaBarang, EditBarangTanpaHakHargaDanJumlah)
{
    // One character per right, '1' for granted. Positions are counted from 1 and the string from
    // 0, so position p is at flag[p - 1]: right 12 is at index 11.
    QString flag(hak::jumlahPosisi, QLatin1Char('1'));
    for (int p : {hak::editHpp, hak::stockOpname, hak::ubahHargaJual})
        flag[p - 1] = QLatin1Char('0');
    sesi.hak = flag;
    // Both fields are set before the windows are made. hakBerlaku puts the flags in force, and the
    // locks must be in place when the item is loaded.
    sesi.hakBerlaku = true;
    Kbarang k(d.db(), sesi);
    k.show();
    k.bukaBarang(QStringLiteral("A1"));
    for (QLineEdit* kotak : {k.txtjual, k.txtjualBig, k.txtjumlah}) {
        SCOPED_TRACE(kotak->objectName().toStdString());
        const QString sebelum = kotak->text();
        kotak->setFocus();
        kotak->selectAll();
        // Real key presses are used because setText would change even a read-only box. Everything
        // is selected first, so an open box would end up with "9000" and fail the comparison.
        QTest::keyClicks(kotak, QStringLiteral("9000"));
        EXPECT_EQ(kotak->text(), sebelum);
    }
    Isibarang2 e(d.db(), sesi);
    e.bukaEdit(QStringLiteral("A1"));
    for (QLineEdit* kotak : {e.txtjual1, e.txtjual, e.txtjual1BU, e.txtjual2BU, e.txtjumlah})
        EXPECT_TRUE(kotak->isReadOnly()) << kotak->objectName().toStdString();
    // The same window is switched from edit to new data. The boxes locked by bukaEdit must open
    // again, so bukaBaru has to lift the locks and not merely leave them unset.
    e.bukaBaru(QStringLiteral("A1"));
    for (QLineEdit* kotak : {e.txtjual1, e.txtjual, e.txtjual1BU, e.txtjual2BU, e.txtjumlah})
        EXPECT_FALSE(kotak->isReadOnly()) << kotak->objectName().toStdString();
}

}  // namespace
