// The user windows driven offscreen through their named controls: "Tambah User", "Tambah User
// (kasir)", "Edit Hak Akses", "Daftar User (Selvantar Cashier)" and "Ubah Password", and their
// menu items in the main window.
#include <gtest/gtest.h>

#include <memory>
#include <QAction>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "core/hak.h"
#include "core/jam.h"
#include "core/login.h"
#include "core/sandi.h"
#include "core/sesi.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/UserList2.h"
#include "shell/windows/Userlist.h"
#include "shell/windows/daftar.h"
#include "shell/windows/frmtambah.h"
#include "shell/windows/frmtambah2.h"
#include "shell/windows/ganti.h"
#include "tests/shell/jeda_uji.h"
#include "tests/support/database_uji.h"
#include "tests/ui/tutup_uji.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

// Fixture for the five user windows: a fixed clock, one accounting user "ADMIN" from the prepared
// database and two cashier users added in `SetUp`. Rights are compared as strings with one
// character for each box, the same form as the `Flag` column.
class JendelaPengguna : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Refusal pauses are worked out from the clock. A fixed start lets UbahPassword move the
        // time by exact amounts and expect exact pauses.
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
        sesi.userId = QStringLiteral("01");
        sesi.namaUser = QStringLiteral("ADMIN");
        // 'Kasir1' gets eleven times "01" plus "1", 23 characters for the 23 cashier boxes, and a
        // password that can be checked. 'Kasir2' has just four characters, the short string that
        // DaftarUserKasir needs. The two-argument `arg` replaces both places in one pass, so a
        // "%2" inside the scrambled password would not be taken for a placeholder.
        d.jalankan(QStringLiteral("INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) VALUES "
                                  "('Kasir1', 'K1', '%1', '%2', 'r'), ('Kasir2', 'K2', 'x', '1101', 'r')")
                       .arg(*sandi::MixChars(QStringLiteral("kasir123")), QStringLiteral("01").repeated(11) + "1"));
    }

    // A column name cannot be bound as a parameter, so it is put into the SQL text, while the user
    // name is bound. Callers add the quotes themselves where a column needs them, as with
    // "\"Password\"". A missing user and an empty column both come back as an empty string.
    QString kolom(const QString& kolomNama, const QString& nama) const
    {
        const auto v =
            sql::satuNilai(d.db(), QStringLiteral("SELECT %1 FROM user1 WHERE \"User\" = ?").arg(kolomNama), {nama});
        return v ? v->toString() : QString();
    }

    // The clock belongs to the `jam` namespace and not to this object, so it has to be reset or
    // later tests would start with the time set here.
    void TearDown() override { jam::setel({}); }

    int jumlahUser() const { return sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM user1"))->toInt(); }

    // Takes the type that both adding windows share, so one helper fills `frmtambah` and
    // `frmtambah2`. All four boxes are set each time, because a refusal may have cleared some of
    // them.
    static void isiTambah(TambahUser& w, const QString& nama, const QString& id, const QString& s1, const QString& s2)
    {
        w.txtuser->setText(nama);
        w.txtid->setText(id);
        w.baru1->setText(s1);
        w.baru2->setText(s2);
    }

    // Leaving the id box for the next one.
    static void tinggalkan(QWidget* kotak)
    {
        // Sends the event straight to the box. The focus does not really move, so the check runs
        // even when the offscreen window is not the active one.
        QFocusEvent keluar(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(kotak, &keluar);
    }

    // Turns the boxes into a rights string: ticked is '1', greyed is '2', empty is '0'. Ticked,
    // greyed and empty in that order give "120", which can be compared directly with `Flag`.
    static QString nilaiKotak(const QList<QCheckBox*>& kotak)
    {
        QString s;
        for (QCheckBox* c : kotak)
            s += QChar(u'0' + (c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::PartiallyChecked ? 2 : 0));
        return s;
    }

    // Declared first and therefore destroyed last, after the session, the recorder and the pause
    // helper.
    uji::DatabaseUji d;
    Sesi sesi;
    ui::PerekamPesan perekam;
    uji::JedaUji jeda;  // the pause of "Ubah Password"
};

}  // namespace

TEST_F(JendelaPengguna, TambahUserKotakDanHalaman)
{
    frmtambah w(d.db(), sesi);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tambah User"));
    // An ASSERT, because the loop below indexes up to 58 and must not run on a shorter list.
    ASSERT_EQ(w.Check1.size(), 59);
    for (int i = 0; i < 59; ++i) {
        // The number in the object name is the zero-based index, while positions in the rights
        // string are counted from 1 in the comments here: box 29 is position 30.
        EXPECT_EQ(w.Check1[i]->objectName(), QStringLiteral("Check1(%1)").arg(i));
        EXPECT_EQ(w.Check1[i]->text(), hak::akuntansi()[i].judul);
    }
    auto* tab = w.findChild<QTabWidget*>();
    ASSERT_TRUE(tab);
    QStringList halaman;
    for (int i = 0; i < tab->count(); ++i)
        halaman << tab->tabText(i);
    // Pages are compared as one list, so a missing page, an extra one or a changed order all fail
    // here.
    EXPECT_EQ(halaman, hak::halaman());
    // Box 29 (position 30, "Membuka Laporan") sits on the page "File".
    EXPECT_TRUE(tab->widget(0)->isAncestorOf(w.Check1[29]));
    EXPECT_EQ(w.baru1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.baru2->maxLength(), 12);
    EXPECT_EQ(w.txtid->maxLength(), 2);

    // "Bisa Semua" ticks everything and offers "Tidak bisa semua", which clears and hides itself.
    w.show();
    EXPECT_EQ(w.Command2->text(), QStringLiteral("Bisa Semua"));
    // Meaningful only after `show()`: in a window that is not shown, `isVisible()` is false for
    // each button anyway.
    EXPECT_FALSE(w.Command4->isVisible());
    w.Command2->click();
    EXPECT_EQ(nilaiKotak(w.Check1), QString(59, QLatin1Char('1')));
    EXPECT_EQ(w.Command2->text(), QStringLiteral("Tidak Bisa Semua"));
    EXPECT_TRUE(w.Command4->isVisible());
    w.Command4->click();
    EXPECT_EQ(nilaiKotak(w.Check1), QString(59, QLatin1Char('0')));
    EXPECT_EQ(w.Command2->text(), QStringLiteral("Bisa Semua"));
    EXPECT_FALSE(w.Command4->isVisible());
}

// "Tambah User" with a user typed and not added asks before it closes; no user is added.
TEST_F(JendelaPengguna, TambahUserTanyaSebelumTutup)
{
    const int sebelum = jumlahUser();
    // Declared outside the lambda so the window lives on after the lambda returns, while the
    // helper still works with the raw pointers it was given. Another call of the lambda would
    // replace the earlier window.
    std::unique_ptr<frmtambah> w;
    uji::ujiIsianTanyaTutup(
        [&] {
            w = std::make_unique<frmtambah>(d.db(), sesi);
            w->show();
            // Names the window, its closing button and the box to type into, which is what the
            // shared closing check needs to know about a window.
            return uji::IsianTutup{w.get(), w->Command3, w->txtuser};
        },
        QStringLiteral("SITI"), perekam);
    // The window is destroyed before the count, so an insert made while closing would be noticed
    // as well.
    w.reset();
    EXPECT_EQ(jumlahUser(), sebelum);
}

// Each attempt breaks one rule and keeps the others, so the message tells which check refused it.
// The window stays open throughout and the number of users must not change.
TEST_F(JendelaPengguna, TambahUserPesanPenolakan)
{
    frmtambah w(d.db(), sesi);
    w.show();

    w.Command1->click();
    // The number is asserted first, since the next lines read element 0 of the list.
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Data harus dilengkapi !"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Informasi);
    EXPECT_EQ(perekam.jumlahBunyi(), 1);

    isiTambah(w, QStringLiteral("Budi"), QStringLiteral("02"), QStringLiteral("abc"), QStringLiteral("abd"));
    w.Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Ulangi pengisian password !"));
    // Both password boxes are emptied after a mismatch, so neither half of a mistyped pair is left
    // to be reused.
    EXPECT_TRUE(w.baru1->text().isEmpty());
    EXPECT_TRUE(w.baru2->text().isEmpty());

    // The two entries are equal here. It is the leading space that is refused, with the same
    // message as a mismatch.
    isiTambah(w, QStringLiteral("Budi"), QStringLiteral("02"), QStringLiteral(" abc"), QStringLiteral(" abc"));
    w.Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Ulangi pengisian password !"));

    // The id "02" is free and the passwords match, so only the name is at fault: "aDMIN" counts as
    // the existing "ADMIN" whatever the case of its letters.
    isiTambah(w, QStringLiteral("aDMIN"), QStringLiteral("02"), QStringLiteral("abc"), QStringLiteral("abc"));
    w.Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("User tersebut sudah terdaftar. Cari yang lain ! "));

    // "k2" collides with the stored 'K2', so ids are compared without regard to case too.
    isiTambah(w, QStringLiteral("Budi"), QStringLiteral("k2"), QStringLiteral("abc"), QStringLiteral("abc"));
    w.Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("User ID sudah dipakai. Cari yang lain ! "));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));

    // Enter in the repetition compares the two passwords.
    w.baru1->setText(QStringLiteral("abc"));
    w.baru2->setText(QStringLiteral("abx"));
    // This comparison comes before `Command1` and is milder than the one there: only the
    // repetition is cleared and the first entry stays.
    QTest::keyClick(w.baru2, Qt::Key_Return);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Harus sama dengan password sebelumnya !"));
    EXPECT_TRUE(w.baru2->text().isEmpty());
    EXPECT_EQ(w.baru1->text(), QStringLiteral("abc"));

    EXPECT_TRUE(w.isVisible());
    // Three users: "ADMIN" from the prepared database and the two cashiers from `SetUp`. None of
    // the refused attempts has added a row.
    EXPECT_EQ(jumlahUser(), 3);
}

// The id "EX" is refused as soon as the box is left, not at saving. The rule looks at capitals
// only, so "ex" passes and is even used to add a user in TambahUserBerhasilLaluLogin.
TEST_F(JendelaPengguna, TambahUserIdEX)
{
    frmtambah w(d.db(), sesi);
    w.show();
    w.txtid->setText(QStringLiteral("EX"));
    tinggalkan(w.txtid);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Gunakan Kde yang lain..."));
    EXPECT_TRUE(w.txtid->text().isEmpty());

    perekam.bersihkan();
    w.txtid->setText(QStringLiteral("ex"));
    tinggalkan(w.txtid);
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_EQ(w.txtid->text(), QStringLiteral("ex"));

    // "Tambah User (kasir)" has no such rule.
    frmtambah2 k(d.db(), sesi);
    // The cashier window has to accept "EX", and TambahUserKasir later saves a user with it.
    // Moving the check into code shared by both windows would break this.
    k.show();
    k.txtid->setText(QStringLiteral("EX"));
    tinggalkan(k.txtid);
    EXPECT_TRUE(perekam.semua().isEmpty());
}

// Follows a new accounting user from the form to the table and on to a real login, so the stored
// password and rights are proved usable and not merely present.
TEST_F(JendelaPengguna, TambahUserBerhasilLaluLogin)
{
    frmtambah w(d.db(), sesi);
    w.show();
    isiTambah(w, QStringLiteral("Budi"), QStringLiteral("ex"), QStringLiteral("rahasia1"), QStringLiteral("rahasia1"));
    w.Command2->click();                 // all ticked
    w.Check1[11]->setChecked(false);     // 12: no purchase price
    w.Check1[58]->setChecked(false);     // 59: no price change
    w.Command1->click();
    // Success shows no message; the window just closes. The text after `<<` is evaluated only when
    // the check fails, so `terakhir()` is not called on an empty list.
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_FALSE(w.isVisible());

    // Built from the same indexes as the boxes: box 11 and box 58 are unticked, so characters 11
    // and 58 are '0' and the other 57 are '1'.
    QString harap(59, QLatin1Char('1'));
    harap[11] = QLatin1Char('0');
    harap[58] = QLatin1Char('0');
    EXPECT_EQ(kolom(QStringLiteral("Flag"), QStringLiteral("Budi")), harap);
    // The group separates the two kinds of user: 'a' for accounting here, 'r' for the cashier
    // users of `frmtambah2`. The two list windows each show only their own group.
    EXPECT_EQ(kolom(QStringLiteral("kelompok"), QStringLiteral("Budi")), QStringLiteral("a"));
    // Adding a user also has to create its row in `hitung`, with zero in both columns.
    EXPECT_TRUE(sql::satuNilai(d.db(), QStringLiteral("SELECT 1 FROM hitung WHERE user_id = 'ex' AND GL = 0 AND rs = 0"))
                    .has_value());
    // The name is given in small letters on purpose, since login must find "Budi" without regard
    // to case. The rights it returns must be the string that was saved.
    const login::Pemeriksaan p = login::periksa(d.db(), QStringLiteral("budi"), QStringLiteral("rahasia1"));
    EXPECT_EQ(p.hasil, login::Hasil::Berhasil);
    EXPECT_EQ(p.flag, harap);
}

TEST_F(JendelaPengguna, TambahUserKasir)
{
    frmtambah2 w(d.db(), sesi);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tambah User (kasir)"));
    ASSERT_EQ(w.Check1.size(), 23);
    EXPECT_EQ(w.Check1[12]->text(), QStringLiteral("Mencetak Ulang Nota"));
    auto* frame = w.findChild<QGroupBox*>();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title(), QStringLiteral("Hak Akses"));

    EXPECT_EQ(w.Command2->text(), QStringLiteral("Cek Semua"));
    // In this window `Command2` ticks and unticks all boxes by itself and its caption names the
    // next action. In `frmtambah` the clearing is left to `Command4`.
    w.Command2->click();
    EXPECT_EQ(w.Command2->text(), QStringLiteral("Un-Cek Semua"));
    EXPECT_EQ(nilaiKotak(w.Check1), QString(23, QLatin1Char('1')));
    w.Command2->click();
    EXPECT_EQ(w.Command2->text(), QStringLiteral("Cek Semua"));
    EXPECT_EQ(nilaiKotak(w.Check1), QString(23, QLatin1Char('0')));

    // A character the cashier program's scrambling cannot carry.
    isiTambah(w, QStringLiteral("Sari"), QStringLiteral("EX"), QStringLiteral("la\u20ac"), QStringLiteral("la\u20ac"));
    // Both entries are equal and name and id are free, so the refusal is due to the euro sign
    // alone. The input is emptied, which is why the form is filled again below.
    w.Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Password mengandung karakter yang tidak dapat dipakai !"));
    EXPECT_TRUE(w.baru1->text().isEmpty());

    perekam.bersihkan();
    isiTambah(w, QStringLiteral("Sari"), QStringLiteral("EX"), QStringLiteral("laci9"), QStringLiteral("laci9"));
    w.Check1[0]->setChecked(true);
    w.Check1[19]->setChecked(true);
    w.Command1->click();
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_FALSE(w.isVisible());
    // 23 characters for 23 boxes: '1' at index 0 and index 19, the two ticked above, and '0'
    // elsewhere.
    EXPECT_EQ(kolom(QStringLiteral("Flag"), QStringLiteral("Sari")), QStringLiteral("10000000000000000001000"));
    EXPECT_EQ(kolom(QStringLiteral("kelompok"), QStringLiteral("Sari")), QStringLiteral("r"));
    EXPECT_EQ(kolom(QStringLiteral("user_id"), QStringLiteral("Sari")), QStringLiteral("EX"));
}

TEST_F(JendelaPengguna, EditHakAkses)
{
    // The first right is '2', which the window shows as a greyed box. The value must survive
    // loading and saving, so the test needs a user that has one.
    d.jalankan(QStringLiteral("INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) VALUES "
                              "('Budi', '02', 'x', '%1', 'a')")
                   .arg(QStringLiteral("2") + QString(58, QLatin1Char('0'))));
    Userlist w(d.db(), sesi);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit Hak Akses"));
    // The table holds four users by now, but the two cashiers are left out, so only "ADMIN" and
    // "Budi" remain.
    ASSERT_EQ(w.flexgrid->rowCount(), 2);  // accounting users only
    EXPECT_EQ(w.flexgrid->columnCount(), 2);
    EXPECT_EQ(w.flexgrid->horizontalHeaderItem(1)->text(), QStringLiteral(" Nama User"));
    EXPECT_EQ(w.flexgrid->item(1, 0)->text(), QStringLiteral("2"));
    // The first row is loaded on opening, without a click in the grid.
    EXPECT_EQ(w.txtuser->text(), QStringLiteral("ADMIN"));
    EXPECT_EQ(nilaiKotak(w.Check1), QString(59, QLatin1Char('1')));
    EXPECT_EQ(w.Check1[24]->text(), QStringLiteral("Melihat Daftar  Barang"));
    // No password is read into the window.
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        EXPECT_NE(e->echoMode(), QLineEdit::Password) << e->objectName().toStdString();

    // Changing the current cell is what loads a user: name and boxes on the right follow the row.
    w.flexgrid->setCurrentCell(1, 1);
    EXPECT_EQ(w.txtuser->text(), QStringLiteral("Budi"));
    EXPECT_EQ(w.Check1[0]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(nilaiKotak(w.Check1), QStringLiteral("2") + QString(58, QLatin1Char('0')));
    // Only box 1 is changed. After the save the string starts with "21", which shows that the
    // greyed '2' beside it was written back unchanged.
    w.Check1[1]->setChecked(true);
    w.Command1->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Data sudah disimpan !")});
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    // Unlike the adding windows, this one stays open after a save so that further users can be
    // edited.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(kolom(QStringLiteral("Flag"), QStringLiteral("Budi")), QStringLiteral("21") + QString(57, QLatin1Char('0')));

    // Back and forth shows what was saved; a greyed box clicked becomes an ordinary box.
    w.flexgrid->setCurrentCell(0, 1);
    // Going to row 0 and back makes the window load "Budi" again, so the tick checked next does
    // not simply come from the boxes as they were left.
    w.flexgrid->setCurrentCell(1, 1);
    EXPECT_EQ(w.Check1[1]->checkState(), Qt::Checked);
    w.Check1[0]->click();
    EXPECT_EQ(w.Check1[0]->checkState(), Qt::Checked);
    w.Check1[0]->click();
    EXPECT_EQ(w.Check1[0]->checkState(), Qt::Unchecked);

    // An accounting string written elsewhere, cut short: said, and the missing boxes unticked.
    d.jalankan(QStringLiteral("UPDATE user1 SET Flag = '111' WHERE \"User\" = 'ADMIN'"));
    perekam.bersihkan();
    // A second window is built because the rights are read while loading. "ADMIN" is its first
    // row, so the message comes during construction, before any `show()`.
    Userlist pendek(d.db(), sesi);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Data Hak Akses untuk nama ini kurang lengkap "));
    // The three known characters are kept and the other 56 boxes are unticked, 59 in all, so a
    // right missing from the string counts as not granted.
    EXPECT_EQ(nilaiKotak(pendek.Check1), QStringLiteral("111") + QString(56, QLatin1Char('0')));
}

TEST_F(JendelaPengguna, DaftarUserKasir)
{
    UserList2 w(d.db(), sesi);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Daftar User (Selvantar Cashier)"));
    ASSERT_EQ(w.flexgrid->rowCount(), 2);
    ASSERT_EQ(w.Check1.size(), 23);
    EXPECT_EQ(w.Check1[22]->text(), QStringLiteral("Tidak boleh Menonaktif Fast Key"));
    EXPECT_EQ(w.txtuser->text(), QStringLiteral("Kasir1"));
    // Eleven times "01" and a final "1" fill all 23 boxes, so opening on 'Kasir1' gives no
    // warning.
    EXPECT_EQ(nilaiKotak(w.Check1), QStringLiteral("01").repeated(11) + "1");
    EXPECT_TRUE(perekam.semua().isEmpty());

    // A string too short for the 23 boxes.
    w.flexgrid->setCurrentCell(1, 1);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Data Hak Akses untuk nama ini kurang lengkap "));
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Kritis);
    // "1101" covers the first four boxes and the other 19 are unticked. The warning does not stop
    // the row from being loaded.
    EXPECT_EQ(nilaiKotak(w.Check1), QStringLiteral("1101") + QString(19, QLatin1Char('0')));

    // Saving it completes the string.
    perekam.bersihkan();
    w.Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    // The save writes one character for each box and not just the old length, so the string grows
    // from 4 to 23 characters and is complete at the next load.
    EXPECT_EQ(kolom(QStringLiteral("Flag"), QStringLiteral("Kasir2")), QStringLiteral("1101") + QString(19, QLatin1Char('0')));
}

// The steps build on each other: each refusal for "ADMIN" raises the next pause by 1000 ms, so
// adding, removing or reordering an attempt changes the pauses expected further down.
TEST_F(JendelaPengguna, UbahPassword)
{
    ganti w(d.db(), sesi);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ubah Password"));
    // Fills all four boxes before an attempt, because a refusal may have emptied some. Setting
    // text from code also works on disabled boxes, which the step during the pause relies on.
    const auto isi = [&w](const char* nama, const char* lama, const char* b1, const char* b2) {
        w.txtuser->setText(QString::fromUtf8(nama));
        w.txtPassword->setText(QString::fromUtf8(lama));
        w.baru1->setText(QString::fromUtf8(b1));
        w.baru2->setText(QString::fromUtf8(b2));
    };

    isi("ADMIN", "", "baru1", "baru1");
    w.Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("User dan Password harus diisi !"));
    EXPECT_EQ(perekam.semua().last().ikon, ui::Ikon::Informasi);
    EXPECT_EQ(perekam.jumlahBunyi(), 1);

    // The old password is right here, so the answer concerns only the new pair, and both of its
    // boxes are cleared.
    isi("ADMIN", "admin123", "baru1", "baru2");
    w.Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Ulangi pengisian password baru !"));
    EXPECT_TRUE(w.baru1->text().isEmpty());
    EXPECT_TRUE(w.baru2->text().isEmpty());

    // A wrong old password and an unknown name get the one answer of "Login" and its pause,
    // which grows per name with the refusals "Login" counted too.
    ASSERT_EQ(login::periksa(d.db(), QStringLiteral("ADMIN"), QStringLiteral("tebak")).hasil,
              login::Hasil::SandiSalah);
    // The refusal counted by `login::periksa` brought a pause of 1000 ms. Without this step its
    // remainder would run first, and the pauses recorded below would differ.
    jam::setel(jam::sekarang().addSecs(1));  // that refusal's pause is over
    // Holds each pause open until `lepas()`, so the locked window can be examined without real
    // waiting.
    jeda.tahan = true;
    isi("ADMIN", "salah", "baru1", "baru1");
    perekam.bersihkan();
    w.Command1->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("User atau Password salah ! ")});
    // Second refusal for "ADMIN": one from `login::periksa` plus this one gives 2000 ms, which
    // proves that both places share one count.
    EXPECT_EQ(jeda.jeda(), (QList<int>{2000}));
    // Nothing is taken while the pause runs, not even the right old password.
    for (QWidget* k : std::initializer_list<QWidget*>{w.txtuser, w.txtPassword, w.baru1, w.baru2, w.Command1})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    isi("ADMIN", "admin123", "baru1", "baru1");
    // Called directly because `click()` on a disabled button does nothing. The handler itself must
    // refuse to run during the pause, and the number of messages stays at 1.
    w.Command1_Click();
    EXPECT_EQ(perekam.semua().size(), 1);
    jeda.lepas();
    EXPECT_TRUE(w.Command1->isEnabled());
    // After the pause the focus is on the old password, ready for the next try.
    EXPECT_EQ(w.focusWidget(), w.txtPassword);

    isi("Nobody", "admin123", "baru1", "baru1");
    w.Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("User atau Password salah ! "));
    // "Nobody" starts at 1000 ms although "ADMIN" already stands at 2000: the count goes by name,
    // and an unknown name is paused like a known one.
    EXPECT_EQ(jeda.jeda(), (QList<int>{2000, 1000}));
    jeda.lepas();
    EXPECT_TRUE(w.isVisible());

    // Closed during a pause and opened again: what is left of it runs before the next check.
    isi("ADMIN", "salah2", "baru1", "baru1");
    w.Command1->click();
    // The third refusal for "ADMIN" gives 3000 ms; the one for "Nobody" in between did not count
    // towards it.
    EXPECT_EQ(jeda.jeda().last(), 3000);
    jeda.lepas();
    // At this point the clock stands 3000 ms after the refusal. Going back 2000 leaves 1000
    // elapsed, so 3000 - 1000 = 2000 ms of the pause are still to run.
    jam::setel(jam::sekarang().addMSecs(-2000));  // a second after that refusal
    {
        ganti lagi(d.db(), sesi);
        lagi.txtuser->setText(QStringLiteral("ADMIN"));
        lagi.txtPassword->setText(QStringLiteral("salah3"));
        lagi.baru1->setText(QStringLiteral("x1"));
        lagi.baru2->setText(QStringLiteral("x1"));
        perekam.bersihkan();
        // The new window first waits out the remaining 2000 ms. Until then the password has not
        // been judged, so there is no message yet while the input is already locked.
        lagi.Command1->click();
        EXPECT_EQ(jeda.jeda().last(), 2000);
        EXPECT_TRUE(perekam.semua().isEmpty());
        EXPECT_FALSE(lagi.Command1->isEnabled());
    }
    // `lagi` was destroyed while its pause was still held. Releasing it now must not reach into
    // the window that is gone.
    jeda.lepas();
    // Pauses are no longer held from here on, so the successful changes below finish within their
    // click.
    jeda.tahan = false;

    perekam.bersihkan();
    // "admin" in small letters must find the same user, and the login below, under "ADMIN", must
    // accept the new password.
    isi("admin", "admin123", "Baru-77", "Baru-77");
    w.Command1->click();
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(login::periksa(d.db(), QStringLiteral("ADMIN"), QStringLiteral("Baru-77")).hasil, login::Hasil::Berhasil);

    // The same window for a cashier user.
    ganti k(d.db(), sesi);
    k.show();
    k.txtuser->setText(QStringLiteral("Kasir1"));
    k.txtPassword->setText(QStringLiteral("kasir123"));
    k.baru1->setText(QStringLiteral("Laci9"));
    k.baru2->setText(QStringLiteral("Laci9"));
    k.Command1->click();
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_FALSE(k.isVisible());
    // For a cashier user the stored text itself is compared: it has to be what `MixChars` makes of
    // the new password, the same form in which `SetUp` stored the old one.
    EXPECT_EQ(kolom(QStringLiteral("\"Password\""), QStringLiteral("Kasir1")), *sandi::MixChars(QStringLiteral("Laci9")));
}

// Ties each menu item to the window it opens. "ganti" appears twice because the accounting menu
// and the cashier menu both lead to it.
TEST_F(JendelaPengguna, MenuMembukaJendelaPengguna)
{
    daftarJendelaCore();
    MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
    m.sesi().userId = QStringLiteral("01");
    // The "mpr" items need cashier mode as well as the rights; ModeKasirBerlakuSeketika shows them
    // disabled without it. Mode and rights are set before `terapkanHak()`.
    m.sesi().kasir = true;
    m.sesi().hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
    m.terapkanHak();
    m.show();
    const struct {
        const char* item;
        const char* jendela;
    } kasus[] = {
        {"m9", "frmtambah"}, {"m91", "ganti"},      {"m92", "Userlist"},
        {"mpr1", "frmtambah2"}, {"mpr2", "ganti"}, {"mpr3", "UserList2"},
    };
    for (const auto& k : kasus) {
        QAction* a = m.item(QString::fromLatin1(k.item));
        ASSERT_TRUE(a) << k.item;
        EXPECT_TRUE(a->isEnabled()) << k.item;
        a->trigger();
        // Windows from earlier rounds are not closed, so the item must also bring its window to
        // the front. At "mpr2" the active window is still "frmtambah2", and "ganti" has to replace
        // it.
        QMdiSubWindow* aktif = m.mdiArea->activeSubWindow();
        ASSERT_TRUE(aktif && aktif->widget()) << k.item;
        EXPECT_EQ(aktif->widget()->objectName(), QString::fromLatin1(k.jendela)) << k.item;
    }
}
