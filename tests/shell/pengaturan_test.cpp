// Settings rows, the application settings and their window, driven through its named controls.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/galat.h"
#include "core/database.h"
#include "core/hak.h"
#include "core/pengaturan.h"
#include "core/perusahaan.h"
#include "core/rahasia.h"
#include "core/setting_aplikasi.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/Retail.h"
#include "shell/windows/daftar.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using pengaturan::Bentuk;

namespace {

// Shared fixture for the `tambahan` table. The two kinds of row are mirror images: with
// `Bentuk::Saklar` the key stands in `aplikasi` and the value in `Status`, with `Bentuk::Nilai`
// the key stands in `Status` and the value in `aplikasi`. Reading a key with the wrong kind looks
// in the other column.
class Pengaturan : public ::testing::Test {
protected:
    // A missing row comes back as "<tidak ada>", so a comparison fails with readable text and
    // cannot be mistaken for a row holding an empty value.
    QString saklar(const QString& kunci)
    {
        return pengaturan::baca(d.db(), Bentuk::Saklar, kunci).value_or(QStringLiteral("<tidak ada>"));
    }
    QString nilai(const QString& kunci)
    {
        return pengaturan::baca(d.db(), Bentuk::Nilai, kunci).value_or(QStringLiteral("<tidak ada>"));
    }
    // Counts the key in both columns, so a row written in the wrong form is counted as well. COUNT
    // gives one row even on an empty table, which is why the result is dereferenced without a
    // check.
    int jumlah(const QString& kunci)
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM tambahan WHERE aplikasi = ? OR Status = ?"),
                              {kunci, kunci})
            ->toInt();
    }

    // googletest builds a new fixture object for each test, so rows written through `d` by one
    // test are not carried over by this object to the next.
    uji::DatabaseUji d;
};

}  // namespace

// Keys are not unique in the table. These checks fix the rule that the first row by rowid is the
// one read and the one changed, while later rows with the same key stay as they are.
TEST_F(Pengaturan, BarisPertamaKunciDibacaDanDitulis)
{
    // Both duplicated keys get a second row that would give another answer: 'gudang' is 'Y' and
    // then 'y', 'h1' is 'Cover' and then 'Lain'. Reading the wrong row therefore shows at once.
    d.jalankan(QStringLiteral("INSERT INTO tambahan (aplikasi, Status) VALUES ('gudang', 'Y'), ('gudang', 'y'),"
                              "('Cover', 'h1'), ('Lain', 'h1')"));
    EXPECT_EQ(saklar(QStringLiteral("gudang")), QStringLiteral("Y"));
    // Only exactly "y" is on; a missing row is off.
    EXPECT_FALSE(pengaturan::aktif(d.db(), QStringLiteral("gudang")));
    EXPECT_FALSE(pengaturan::aktif(d.db(), QStringLiteral("tidakada")));
    // No statement in this test adds 'cetakharga', so it relies on the prepared database already
    // holding that row with "y".
    EXPECT_TRUE(pengaturan::aktif(d.db(), QStringLiteral("cetakharga")));
    EXPECT_EQ(nilai(QStringLiteral("h1")), QStringLiteral("Cover"));

    pengaturan::tulis(d.db(), Bentuk::Saklar, QStringLiteral("gudang"), QStringLiteral("n"));
    pengaturan::tulis(d.db(), Bentuk::Nilai, QStringLiteral("h1"), QStringLiteral("Harga Eceran"));
    // Ordering by rowid keeps the rows in insertion order: 'Y','y' has become "n","y", so only the
    // first was touched.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT Status FROM tambahan WHERE aplikasi = 'gudang' ORDER BY rowid")),
              (QStringList{"n", "y"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT aplikasi FROM tambahan WHERE Status = 'h1' ORDER BY rowid")),
              (QStringList{"Harga Eceran", "Lain"}));

    // A missing key: `ubah` writes nothing, `tulis` adds the row, `pastikan` adds it once.
    EXPECT_FALSE(pengaturan::ubah(d.db(), Bentuk::Nilai, QStringLiteral("k9"), QStringLiteral("x")));
    // The count separates "no row" from "a row with an empty value", which the returned false
    // alone would not do.
    EXPECT_EQ(jumlah(QStringLiteral("k9")), 0);
    pengaturan::tulis(d.db(), Bentuk::Nilai, QStringLiteral("k9"), QStringLiteral("x"));
    EXPECT_EQ(nilai(QStringLiteral("k9")), QStringLiteral("x"));
    EXPECT_TRUE(pengaturan::pastikan(d.db(), Bentuk::Saklar, QStringLiteral("qvx"), QStringLiteral("n")));
    // The second call passes "y" on purpose: it must return false and leave the "n" of the first
    // call, since `pastikan` supplies a default and never overwrites an existing value.
    EXPECT_FALSE(pengaturan::pastikan(d.db(), Bentuk::Saklar, QStringLiteral("qvx"), QStringLiteral("y")));
    EXPECT_EQ(saklar(QStringLiteral("qvx")), QStringLiteral("n"));
    EXPECT_EQ(jumlah(QStringLiteral("qvx")), 1);
}

// Opening the settings has a side effect: `buka` inserts the rows that are missing before it
// returns the values. The test checks the table and the returned struct separately, then opens
// again to show that the step can be repeated.
TEST_F(Pengaturan, BukaPertamaMembuatBarisDenganBawaan)
{
    const setting_aplikasi::Setting s = setting_aplikasi::buka(d.db());
    // `bentuk` decides which column holds the key. 'c2' is left out of the table because its
    // default is not a literal but comes from `rahasia::kunciBukuOnline()`.
    const struct {
        const char* kunci;
        Bentuk bentuk;
        QString isi;
    } kasus[] = {
        {"ubahharga", Bentuk::Saklar, QStringLiteral("y")},
        {"gudang", Bentuk::Saklar, QStringLiteral("y")},
        {"notakecil", Bentuk::Saklar, QStringLiteral("n")},
        {"jatuhtempo", Bentuk::Saklar, QStringLiteral("y")},
        {"pascas", Bentuk::Saklar, QStringLiteral("n")},
        {"qvx", Bentuk::Saklar, QStringLiteral("n")},
        {"c1", Bentuk::Nilai, QStringLiteral("selvantar")},
        {"h1", Bentuk::Nilai, QStringLiteral("Cover")},
        {"h2", Bentuk::Nilai, QStringLiteral("Harga Jual 1")},
        {"h3", Bentuk::Nilai, QStringLiteral("Harga Jual 2")},
        {"k1", Bentuk::Nilai, QStringLiteral("Kode Pemasok")},
        {"k2", Bentuk::Nilai, QStringLiteral("Kode Letak Rak")},
        {"k3", Bentuk::Nilai, QStringLiteral("Expired ")},
    };
    for (const auto& k : kasus) {
        const QString kunci = QString::fromLatin1(k.kunci);
        // `baca` returns an optional, and an empty optional is unequal to any string, so a row
        // that was not created fails here without being dereferenced.
        EXPECT_EQ(pengaturan::baca(d.db(), k.bentuk, kunci), k.isi) << k.kunci;
        EXPECT_EQ(jumlah(kunci), 1) << k.kunci;
    }
    // The key's default comes from the settings file.
    EXPECT_FALSE(rahasia::kunciBukuOnline().isEmpty());
    // The emptiness check above has to come first: without it, an empty key and an empty row would
    // be equal and this line would prove nothing.
    EXPECT_EQ(nilai(QStringLiteral("c2")), rahasia::kunciBukuOnline());

    // What was just created is what the window shows.
    EXPECT_TRUE(s.ubahharga);
    EXPECT_TRUE(s.gudang);
    EXPECT_FALSE(s.notakecil);
    EXPECT_EQ(s.c1, QStringLiteral("selvantar"));
    EXPECT_EQ(s.c2, rahasia::kunciBukuOnline());
    EXPECT_EQ(s.k3, QStringLiteral("Expired "));
    // This flag is the reverse of what `jumlahakhir.Status` holds: 'y' there allows selling at
    // zero stock and reads as false here.
    EXPECT_FALSE(s.stokNolDilarang);
    // No company row: the captions stay "-".
    EXPECT_EQ(s.footer.lt, QStringLiteral("-"));

    // A second opening keeps what is there and adds nothing.
    pengaturan::tulis(d.db(), Bentuk::Nilai, QStringLiteral("h1"), QStringLiteral("Eceran"));
    // "Eceran" instead of the default "Cover" shows that an existing value wins over the default.
    // The loop then checks that no second row was added for any key in the table.
    EXPECT_EQ(setting_aplikasi::buka(d.db()).h1, QStringLiteral("Eceran"));
    for (const auto& k : kasus)
        EXPECT_EQ(jumlah(QString::fromLatin1(k.kunci)), 1) << k.kunci;
}

// A new company whose data are not entered yet: the settings save (job costing can be switched on)
// while the report footer shows nothing typed; a footer typed is refused, saying what to enter
// first, and nothing is written.
TEST_F(Pengaturan, SimpanTanpaPerusahaan)
{
    // Must run before the save: it creates the rows that are later compared with their old values,
    // and supplies the other fields of `s` with what the table holds.
    setting_aplikasi::Setting s = setting_aplikasi::buka(d.db());
    s.retail = true;
    s.stokNolDilarang = true;
    s.c1 = QStringLiteral("lain");
    // One refused field is mixed with three acceptable changes, so a save that wrote some of them
    // before noticing the footer would show up in the checks after the catch.
    s.footer.ct = QStringLiteral("Mengetahui");
    // `Simpanan` lives inside the try block. When `simpan` throws, it is destroyed without
    // `selesai()`, and the checks below expect its writes undone and the lock released.
    try {
        Simpanan simpanan(d.db(), QStringLiteral("01"));
        setting_aplikasi::simpan(simpanan, s);
        simpanan.selesai();
        // Reached only if nothing was thrown. FAIL also returns from the test, so the later checks
        // do not run on a state that was saved by mistake.
        FAIL() << "tersimpan tanpa baris perusahaan";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), data_perusahaan::pesanFooterTanpaPerusahaan());
    }
    EXPECT_EQ(saklar(QStringLiteral("retail")), QStringLiteral("n"));
    EXPECT_EQ(nilai(QStringLiteral("c1")), QStringLiteral("selvantar"));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT Status FROM jumlahakhir")), QStringList{"y"});
    // The lock must be free after the refusal too, or the second save in this test could not
    // start.
    EXPECT_TRUE(kunciBebas(d.db()));

    // Only the footer is replaced. `retail`, `stokNolDilarang` and `c1` keep their changed values,
    // so the second attempt saves what the first one had to give up.
    s.footer = setting_aplikasi::buka(d.db()).footer;  // "-" in every box, as the window shows them
    {
        // The block ends the life of `simpanan` before the checks, so `kunciBebas` looks at the
        // lock after the save object is gone.
        Simpanan simpanan(d.db(), QStringLiteral("01"));
        setting_aplikasi::simpan(simpanan, s);
        simpanan.selesai();
    }
    EXPECT_EQ(saklar(QStringLiteral("retail")), QStringLiteral("y"));
    EXPECT_EQ(nilai(QStringLiteral("c1")), QStringLiteral("lain"));
    // Still zero rows: saving the settings does not create a company row as a by-product.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT COUNT(*) FROM perusahaan")), QStringList{"0"});
    EXPECT_TRUE(kunciBebas(d.db()));
}

namespace {

// Builds a bare window with the named buttons for the registry. They start disabled and hidden, so
// a test can see when the program shows one. Qt ownership does the cleanup: the buttons belong to
// `w`, and `w` belongs to `k.induk`.
QWidget* jendelaUji(const ui::KonteksJendela& k, const QStringList& tombol)
{
    auto* w = new QWidget(k.induk);
    for (const QString& nama : tombol) {
        auto* b = new QPushButton(nama, w);
        // `findChild` looks buttons up by object name, not by caption, so the name must be set
        // here.
        b->setObjectName(nama);
        b->setEnabled(false);
        // An explicit hide survives the parent's `show()`. Without it the button would appear
        // together with its window.
        b->setVisible(false);
    }
    return w;
}

// Adds what the settings window needs around the bare table: registered windows, the shared
// connection, a company row with footer captions, a session and a message recorder.
class JendelaRetail : public Pengaturan {
protected:
    JendelaRetail()
    {
        // Registration has to be done before a menu item is triggered, because the tests reach
        // their windows through the main window's menu.
        daftarJendelaCore();
        // Windows opened from the menu work on the program's shared connection: this file.
        EXPECT_FALSE(database::bukaFile(d.path()).has_value());
        // ModeKasirBerlakuSeketika looks for "cmdEtalase" in the window that menu item "m44"
        // opens, so the name here and the one in that test must stay the same.
        ui::daftarJendela(QStringLiteral("Htpembelian"), [](const ui::KonteksJendela& k) {
            return jendelaUji(k, {QStringLiteral("cmd_cek"), QStringLiteral("cmdEtalase")});
        });
        ui::daftarJendela(QStringLiteral("Mutasi"), [](const ui::KonteksJendela& k) { return jendelaUji(k, {}); });
        // With this row a typed footer can be saved. SimpanTanpaDataPerusahaan deletes it again to
        // reach the refusal.
        d.jalankan(QStringLiteral(
            "INSERT INTO perusahaan (kode, nama, lt, lb, ct, cb, rt, rb) "
            "VALUES ('001', 'TOKO', 'Dibuat,', '(A)', 'Diperiksa,', '(B)', 'Disetujui,', '(C)')"));
        sesi.userId = QStringLiteral("01");
    }
    // A derived destructor runs before the base members are destroyed, so the shared connection is
    // closed while `d` and its file still exist.
    ~JendelaRetail() override { database::tutup({}); }

    // The main window as the login leaves it, every right granted.
    std::unique_ptr<MDIForm1> utama(bool kasir)
    {
        auto m = std::make_unique<MDIForm1>(d.db(), QStringLiteral("ADMIN"));
        m->sesi().userId = QStringLiteral("01");
        m->sesi().kasir = kasir;
        // One '1' for each position, built from `jumlahPosisi`, so the string keeps its full
        // length when positions are added.
        m->sesi().hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
        // Called after user, mode and rights are set, so that the menu is set up from the finished
        // session. A later change to those fields would need another call.
        m->terapkanHak();
        m->show();
        return m;
    }

    // Windows closed with delete-on-close are gone, frames and all.
    static void tutupTertunda()
    {
        // Deferred deletes are sent explicitly because `processEvents` does not deliver them
        // outside a running event loop. The second round catches deletions that were posted while
        // the first one ran.
        for (int i = 0; i < 2; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // Handed to `Retail` directly. Tests that go through the menu use the session of `MDIForm1`
    // instead, so a change to this one has no bearing there.
    Sesi sesi;
    // Collects the messages the windows show, so the tests can check text, title, icon and number
    // after a click.
    ui::PerekamPesan perekam;
};

}  // namespace

TEST_F(JendelaRetail, MemuatDariTabelDanSesi)
{
    // These rows are set before the window is built, because `Retail` fills its controls on
    // construction; the checks below run without `show()`. UPDATE changes only existing rows, so
    // the keys must already be in the prepared database.
    d.jalankan(QStringLiteral("UPDATE tambahan SET Status = 'y' WHERE aplikasi IN ('cekharga', 'persenjual', 'hidehpp');"
                              "UPDATE tambahan SET Status = '12.5' WHERE aplikasi = 'nilaipersenjual';"
                              "UPDATE tambahan SET Status = 'n' WHERE aplikasi = 'cetakharga';"
                              "UPDATE jumlahakhir SET Status = 'x'"));
    Retail w(d.db(), sesi, nullptr);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Setting Aplikasi"));
    EXPECT_TRUE(w.Check2->isChecked());
    EXPECT_TRUE(w.Check12->isChecked());
    EXPECT_TRUE(w.Check10->isChecked());
    EXPECT_FALSE(w.Check3->isChecked());
    EXPECT_FALSE(w.Check9->isChecked());
    // The percentage is carried as text from the row to the box, without conversion to a number.
    EXPECT_EQ(w.persenHarga->text(), QStringLiteral("12.5"));
    // Anything but 'y' forbids selling at zero stock.
    EXPECT_TRUE(w.Check4->isChecked());
    EXPECT_EQ(w.txtKiriAtas->text(), QStringLiteral("Dibuat,"));
    EXPECT_EQ(w.txtKananBawah->text(), QStringLiteral("(C)"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("Cover"));
    EXPECT_EQ(w.txtket3->text(), QStringLiteral("Expired "));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("selvantar"));

    // Cashier mode comes from the running program, not the table; the frames follow it.
    EXPECT_FALSE(w.Check1->isChecked());
    for (QGroupBox* f : {w.Frame4, w.Frame5, w.Frame6})
        EXPECT_FALSE(f->isEnabled());
    // `click()` goes through the button's own signals as a user's click does, and the frames must
    // follow before anything is saved.
    w.Check1->click();
    for (QGroupBox* f : {w.Frame4, w.Frame5, w.Frame6})
        EXPECT_TRUE(f->isEnabled());
    sesi.kasir = true;
    // Nothing has been saved in this test, so the tick in this second window can only come from
    // `sesi.kasir`.
    Retail kasir(d.db(), sesi, nullptr);
    EXPECT_TRUE(kasir.Check1->isChecked());
    EXPECT_TRUE(kasir.Frame6->isEnabled());
}

TEST_F(JendelaRetail, KunciOnlineTersamar)
{
    Retail w(d.db(), sesi, nullptr);
    EXPECT_EQ(w.Text5->text(), rahasia::kunciBukuOnline());
    EXPECT_EQ(w.Text5->echoMode(), QLineEdit::Password);
    // Masking affects only the display: `text()` still returns the key, while `displayText()` has
    // one '*' for each character. Qt takes the mask character from the widget style, so another
    // style could change this line's result.
    EXPECT_EQ(w.Text5->displayText(), QString(w.Text5->text().size(), QLatin1Char('*')));
    w.cmdLihat->click();
    EXPECT_EQ(w.Text5->echoMode(), QLineEdit::Normal);
    w.cmdLihat->click();
    EXPECT_EQ(w.Text5->echoMode(), QLineEdit::Password);
}

// Runs through a save by mouse and then reads the tables directly, so a control tied to the wrong
// key is noticed. The second part unticks one box in a new window, which must have loaded the
// saved state.
TEST_F(JendelaRetail, SimpanMenulisSemuaDanMenutup)
{
    {
        Retail w(d.db(), sesi, nullptr);
        w.show();
        // Saved in the same opening that created them, the new defaults are kept.
        w.Check4->setChecked(true);
        // These two ticks turn up below as 'notakecil' and 'qvx', both "n" by default. The keys
        // that were not touched must keep their values through the same save.
        w.Check7->setChecked(true);
        w.Check13->setChecked(true);
        // Stored exactly as typed, "abc": the save makes no check that the percentage is a number.
        w.persenHarga->setText(QStringLiteral("abc"));
        w.txtTengahBawah->clear();
        w.Text2->setText(QStringLiteral("Harga Eceran"));  // cashier mode off: not saved
        QTest::mouseClick(w.cmdpilih, Qt::LeftButton);
        EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
        EXPECT_FALSE(w.isVisible());
    }
    // The tick is stored the other way round: a ticked `Check4` forbids selling at zero stock and
    // writes 'n', an unticked one writes 'y'.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT Status FROM jumlahakhir")), QStringList{"n"});
    EXPECT_EQ(saklar(QStringLiteral("notakecil")), QStringLiteral("y"));
    EXPECT_EQ(saklar(QStringLiteral("qvx")), QStringLiteral("y"));
    EXPECT_EQ(saklar(QStringLiteral("ubahharga")), QStringLiteral("y"));
    EXPECT_EQ(saklar(QStringLiteral("gudang")), QStringLiteral("y"));
    EXPECT_EQ(saklar(QStringLiteral("cetakharga")), QStringLiteral("y"));
    EXPECT_EQ(saklar(QStringLiteral("retail")), QStringLiteral("n"));
    EXPECT_EQ(saklar(QStringLiteral("nilaipersenjual")), QStringLiteral("abc"));
    EXPECT_EQ(nilai(QStringLiteral("c1")), QStringLiteral("selvantar"));
    EXPECT_EQ(nilai(QStringLiteral("c2")), rahasia::kunciBukuOnline());
    EXPECT_EQ(nilai(QStringLiteral("h1")), QStringLiteral("Cover"));
    // In SQL, joining NULL to a text gives NULL. The result "Dibuat,|" therefore proves that the
    // cleared box was saved as an empty string and that its neighbour kept its caption.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT lt || '|' || cb FROM perusahaan")), QStringList{"Dibuat,|"});
    EXPECT_TRUE(kunciBebas(d.db()));

    // Unticked again: selling at zero stock allowed.
    perekam.bersihkan();
    Retail w(d.db(), sesi, nullptr);
    EXPECT_TRUE(w.Check4->isChecked());
    w.Check4->setChecked(false);
    w.cmdpilih->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT Status FROM jumlahakhir")), QStringList{"y"});
}

// A new company whose "Data Perusahaan" is not entered yet: job costing ticked and "Simpan" saves,
// as before the company row exists; a footer typed then says what to enter first.
TEST_F(JendelaRetail, SimpanTanpaDataPerusahaan)
{
    // Takes away the row that the fixture's constructor inserted, before the window is built and
    // reads it.
    d.jalankan(QStringLiteral("DELETE FROM perusahaan"));
    {
        Retail w(d.db(), sesi, nullptr);
        w.show();
        w.Check9->setChecked(true);
        w.txtTengahAtas->setText(QStringLiteral("Mengetahui"));
        QTest::mouseClick(w.cmdpilih, Qt::LeftButton);
        ASSERT_EQ(perekam.semua().size(), 1);
        // `contains` leaves room for other words around the refusal; only the sentence from
        // `data_perusahaan` is fixed here.
        EXPECT_TRUE(perekam.terakhir().contains(data_perusahaan::pesanFooterTanpaPerusahaan()))
            << perekam.terakhir().toStdString();
        EXPECT_TRUE(w.isVisible());
        // `Check9` was ticked in the same attempt, so "n" shows that the refusal held back the
        // whole save and not just the footer.
        EXPECT_EQ(saklar(QStringLiteral("jobcosting")), QStringLiteral("n"));
        // "-" counts as nothing typed, so putting it back is enough for the second click to save.
        // The tick from the first attempt is still in the window.
        w.txtTengahAtas->setText(QStringLiteral("-"));
        perekam.bersihkan();
        QTest::mouseClick(w.cmdpilih, Qt::LeftButton);
        EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(saklar(QStringLiteral("jobcosting")), QStringLiteral("y"));
}

TEST_F(JendelaRetail, KunciTerpakaiTidakMenulis)
{
    Retail w(d.db(), sesi, nullptr);
    w.show();
    // Marks the save lock as taken, the state another user's running save would leave in the
    // table. It is done after opening, so only the click meets the lock.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    w.Check4->setChecked(true);
    w.cmdpilih->click();
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("User lain sedang melakukan penyimpanan.")));
    EXPECT_TRUE(w.isVisible());
    // Still 'y' although `Check4` is ticked: without the lock nothing is written, and the open
    // window keeps the user's input for another try.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT Status FROM jumlahakhir")), QStringList{"y"});
}

// Follows one main window through cashier mode off, on and off again. Session, menu and a window
// that is already open must all change with the save, without a new login or reopening.
TEST_F(JendelaRetail, ModeKasirBerlakuSeketika)
{
    auto m = utama(false);
    // Every right is granted in `utama`, so these items are disabled by the mode alone.
    EXPECT_FALSE(m->item(QStringLiteral("m75"))->isEnabled());
    EXPECT_FALSE(m->item(QStringLiteral("mpr"))->isEnabled());
    m->item(QStringLiteral("m44"))->trigger();
    QWidget* daftar = m->mdiArea->activeSubWindow()->widget();
    // The pointer is kept through the whole test. That works because its window stays open while
    // the settings window comes and goes.
    QWidget* etalase = daftar->findChild<QWidget*>(QStringLiteral("cmdEtalase"));
    EXPECT_TRUE(etalase->isHidden());

    // Opened from the menu, the settings window works on the main window's session.
    m->item(QStringLiteral("m89"))->trigger();
    // The cast gives null if another window is active, and the ASSERT then stops the test before
    // `w` is used.
    auto* w = qobject_cast<Retail*>(m->mdiArea->activeSubWindow()->widget());
    ASSERT_NE(w, nullptr);
    // Must come before the save: with cashier mode off the captions typed below would not be
    // stored, as SimpanMenulisSemuaDanMenutup shows for 'h1'.
    w->Check1->click();
    w->Text2->setText(QStringLiteral("Harga Eceran"));
    w->txtket1->setText(QStringLiteral("Supplier"));
    w->cmdpilih->click();

    EXPECT_TRUE(m->sesi().kasir);
    EXPECT_TRUE(m->item(QStringLiteral("m75"))->isEnabled());
    EXPECT_TRUE(m->item(QStringLiteral("mpr"))->isEnabled());
    EXPECT_FALSE(etalase->isHidden());
    EXPECT_EQ(saklar(QStringLiteral("retail")), QStringLiteral("y"));
    EXPECT_EQ(nilai(QStringLiteral("h1")), QStringLiteral("Harga Eceran"));
    EXPECT_EQ(nilai(QStringLiteral("k1")), QStringLiteral("Supplier"));

    // And off again.
    tutupTertunda();
    // The window saved above is closed but is deleted only when its deferred delete is delivered.
    // Once that has been done the old `w` is dangling, so it is fetched anew before use.
    m->item(QStringLiteral("m89"))->trigger();
    w = qobject_cast<Retail*>(m->mdiArea->activeSubWindow()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Check1->isChecked());
    w->Check1->click();
    w->cmdpilih->click();
    EXPECT_FALSE(m->sesi().kasir);
    EXPECT_FALSE(m->item(QStringLiteral("m75"))->isEnabled());
    EXPECT_FALSE(m->item(QStringLiteral("mpr"))->isEnabled());
    EXPECT_TRUE(etalase->isHidden());
}
