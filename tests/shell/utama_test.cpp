// The login, the splash, the main window and its launcher, driven offscreen through their named
// controls. Windows that other folders build are stood in for by plain test windows registered
// under their names.
#include <gtest/gtest.h>

#include <memory>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "core/database.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/login.h"
#include "core/sandi.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/RegionalSetting.h"
#include "shell/windows/Menu.h"
#include "shell/windows/daftar.h"
#include "shell/windows/frmSplash.h"
#include "shell/windows/frmuser.h"
#include "tests/shell/jeda_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/gaya_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/tanya_tutup.h"

using namespace selvantar;

namespace {

// What the stand-in windows were handed when they opened.
Sesi* sesiTerakhir = nullptr;

QWidget* jendelaUji(const ui::KonteksJendela& k, const QStringList& tombol = {})
{
    sesiTerakhir = k.sesi;
    auto* w = new QWidget(k.induk);
    for (const QString& nama : tombol) {
        auto* b = new QPushButton(nama, w);
        b->setObjectName(nama);
        b->setEnabled(false);
        b->setVisible(false);
    }
    return w;
}

void daftarJendelaUji()
{
    static bool sudah = false;
    if (sudah)
        return;
    sudah = true;
    daftarJendelaCore();
    for (const char* nama : {"Hjurnal", "Tpenjualan", "Hopembelian", "Hopenjualan", "Penyesuaian", "cekhpp", "Mutasi",
                             "SETUP"})
        ui::daftarJendela(QString::fromLatin1(nama), [](const ui::KonteksJendela& k) { return jendelaUji(k); });
    ui::daftarJendela(QStringLiteral("Htpembelian"), [](const ui::KonteksJendela& k) {
        return jendelaUji(k, {QStringLiteral("cmd_cek"), QStringLiteral("cmdEtalase")});
    });
    ui::daftarJendela(QStringLiteral("Dsales"),
                      [](const ui::KonteksJendela& k) { return jendelaUji(k, {QStringLiteral("Command3")}); });
    // A document window holding typed work that is not saved.
    ui::daftarJendela(QStringLiteral("UjiBelumDisimpan"), [](const ui::KonteksJendela& k) {
        QWidget* w = jendelaUji(k);
        ui::tanyaSebelumTutup(w, [] { return true; });
        return w;
    });
    // Windows that ask for a size of their own, one wider than any area.
    for (const auto& [nama, lebar] : {std::pair{"UjiUkuran", 700}, std::pair{"UjiLebar", 3000}})
        ui::daftarJendela(QString::fromLatin1(nama), [lebar](const ui::KonteksJendela& k) {
            QWidget* w = jendelaUji(k);
            auto* tata = new QVBoxLayout(w);
            tata->addWidget(new QLabel(QStringLiteral("JENIS LAPORAN"), w));
            w->resize(lebar, 460);
            return w;
        });
}

QString semuaSatu() { return QString(hak::jumlahPosisi, QLatin1Char('1')); }

QString flagDengan(std::initializer_list<std::pair<int, char>> ubah)
{
    QString flag = semuaSatu();
    for (const auto& [posisi, nilai] : ubah)
        flag[posisi - 1] = QLatin1Char(nilai);
    return flag;
}

class Utama : public ::testing::Test {
protected:
    void SetUp() override
    {
        daftarJendelaUji();
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(8, 0)));
        // Items belong to the item master; a stand-in table is enough for the stock count check.
        d.jalankan(QStringLiteral("CREATE TABLE IF NOT EXISTS barang (kode TEXT)"));
    }
    void TearDown() override { jam::setel({}); }

    void tambahUser(const QString& nama, const QString& id, const QString& sandiTeks, const QString& flag,
                    const QString& kelompok = QStringLiteral("a"))
    {
        const QString simpanan = kelompok == QLatin1String("a") ? sandi::hashPengguna(sandiTeks)
                                                                : *sandi::MixChars(sandiTeks);
        d.jalankan(QStringLiteral("INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) "
                                  "VALUES ('%1', '%2', '%3', '%4', '%5')")
                       .arg(nama, id, simpanan, flag, kelompok));
    }

    // Logs in through the login window; the main window it opens, or null.
    std::unique_ptr<MDIForm1> login(const QString& nama, const QString& sandiTeks)
    {
        frmuser f(d.db());
        f.txtuser->setText(nama);
        f.txtpassword->setText(sandiTeks);
        f.Command1->click();
        return std::unique_ptr<MDIForm1>(f.utama());
    }

    // The main window as the login leaves it for a user with these rights.
    std::unique_ptr<MDIForm1> utamaDengan(const QString& flag, bool kasir = false)
    {
        auto m = std::make_unique<MDIForm1>(d.db(), QStringLiteral("ADMIN"));
        m->sesi().userId = QStringLiteral("01");
        m->sesi().kasir = kasir;
        m->sesi().hak = flag;
        m->terapkanHak();
        m->show();
        return m;
    }

    static QWidget* kendali(QWidget* induk, const QString& nama) { return induk->findChild<QWidget*>(nama); }

    static QStringList jendelaMdi(const MDIForm1& m)
    {
        QStringList hasil;
        for (QMdiSubWindow* sub : m.mdiArea->subWindowList())
            hasil << sub->widget()->objectName();
        return hasil;
    }

    uji::DatabaseUji d;
    ui::PerekamPesan perekam;
    // The pause after a refused login is noted and over at once, unless a test holds it.
    uji::JedaUji jeda;
};

}  // namespace

TEST_F(Utama, LoginDitolakDenganPesannya)
{
    tambahUser(QStringLiteral("kasir1"), QStringLiteral("K1"), QStringLiteral("admin123"), QStringLiteral("1"),
               QStringLiteral("r"));
    frmuser f(d.db());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Login"));

    f.txtuser->setText(QStringLiteral("ADMIN"));
    f.Command1->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("User dan Password harus diisi !"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Informasi);
    EXPECT_EQ(perekam.jumlahBunyi(), 1);

    const struct {
        const char* nama;
        const char* sandi;
        const char* pesan;
    } kasus[] = {
        // A wrong name is answered as a wrong password: no one learns which names exist.
        {"BUDI", "admin123", "User atau Password salah ! "},
        {"   ", "admin123", "User atau Password salah ! "},
        {"kasir1", "admin123", "User atau Password salah ! "},
        {"ADMIN", "Admin123", "User atau Password salah ! "},
    };
    for (const auto& k : kasus) {
        perekam.bersihkan();
        f.txtuser->setText(QString::fromLatin1(k.nama));
        f.txtpassword->setText(QString::fromLatin1(k.sandi));
        // Enter in the password box runs the check.
        QTest::keyClick(f.txtpassword, Qt::Key_Return);
        EXPECT_EQ(perekam.terakhir(), QString::fromLatin1(k.pesan)) << k.nama;
        EXPECT_EQ(perekam.semua().value(0).judul, QStringLiteral("Pesan"));
        EXPECT_EQ(f.utama(), nullptr);
    }
    EXPECT_EQ(perekam.jumlahBunyi(), 1);
}

// Each refused try at a name makes the next try at it wait a little longer, up to a few seconds;
// while it waits nothing is taken, not even the right password; then the owner logs in as ever.
// A name the file does not hold waits alike, by its own count.
TEST_F(Utama, LoginMenungguLebihLamaSetiapSalah)
{
    frmuser f(d.db());
    f.show();
    f.txtuser->setText(QStringLiteral("ADMIN"));
    for (int i = 0; i < 6; ++i) {
        f.txtpassword->setText(QStringLiteral("tebak%1").arg(i));
        QTest::keyClick(f.txtpassword, Qt::Key_Return);
    }
    EXPECT_EQ(jeda.jeda(), (QList<int>{1000, 2000, 3000, 4000, 5000, 5000}));

    jeda.tahan = true;
    f.txtuser->setText(QStringLiteral("TIDAKADA"));
    f.Command1->click();
    f.Command1->click();
    EXPECT_EQ(jeda.jeda().mid(6), (QList<int>{1000}));
    for (QWidget* w : std::initializer_list<QWidget*>{f.txtuser, f.txtpassword, f.Command1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    perekam.bersihkan();
    f.txtuser->setText(QStringLiteral("ADMIN"));
    f.txtpassword->setText(QStringLiteral("admin123"));
    f.Command1_Click();
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_EQ(f.utama(), nullptr);

    jeda.lepas();
    EXPECT_TRUE(f.Command1->isEnabled());
    f.Command1->click();
    ASSERT_NE(f.utama(), nullptr);
    delete f.utama();
}

// The pause is kept with the user in the company file: closing the login and starting again, or
// a second program on the same file, meets what is left of it before the next try is checked, and
// its refusals count on from the first program's. A good password clears the count.
TEST_F(Utama, LoginJedaBertahanSetelahDitutupDanDiProgramLain)
{
    const auto salahDiBerkas = [this] {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT COALESCE(MAX(kali), 0) FROM login_salah WHERE nama = 'ADMIN'"))
            ->toInt();
    };
    jeda.tahan = true;
    {
        frmuser pertama(d.db());
        pertama.txtuser->setText(QStringLiteral("ADMIN"));
        for (int i = 0; i < 3; ++i) {
            pertama.txtpassword->setText(QStringLiteral("tebak%1").arg(i));
            pertama.Command1->click();
            if (i < 2)
                jeda.lepas();
        }
        // Closed during the third pause.
    }
    EXPECT_EQ(jeda.jeda(), (QList<int>{1000, 2000, 3000}));
    EXPECT_EQ(salahDiBerkas(), 3);

    // Another program on the same file, a second later.
    jeda.lepas();
    jam::setel(jam::sekarang().addMSecs(-2000));
    const QSqlDatabase lain = d.sambungan(QStringLiteral("program_lain"));
    frmuser kedua(lain);
    kedua.txtuser->setText(QStringLiteral("admin"));
    kedua.txtpassword->setText(QStringLiteral("tebak9"));
    perekam.bersihkan();
    kedua.Command1->click();
    EXPECT_EQ(jeda.jeda().mid(3), (QList<int>{2000}));
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_FALSE(kedua.txtpassword->isEnabled());
    jeda.lepas();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("User atau Password salah ! ")});
    EXPECT_EQ(jeda.jeda().mid(4), (QList<int>{4000}));
    EXPECT_EQ(salahDiBerkas(), 4);

    jeda.lepas();
    kedua.txtpassword->setText(QStringLiteral("admin123"));
    kedua.Command1->click();
    ASSERT_NE(kedua.utama(), nullptr);
    delete kedua.utama();
    EXPECT_EQ(salahDiBerkas(), 0);
    EXPECT_EQ(login::sisaJeda(d.db(), QStringLiteral("ADMIN")).count(), 0);
}

// A wrong password typed on a machine whose clock runs five minutes ahead holds the name here
// for its pause, no longer. "Batal" stays usable during a pause without taking the focus (a key
// typed on cannot press it), and pressed then, it ends the login with the check never run.
TEST_F(Utama, LoginJedaDariJamLebihCepatDanBatalSelamaJeda)
{
    const auto salahDariJamDepan = [this] {
        sql::jalankan(d.db(), QStringLiteral("INSERT OR REPLACE INTO login_salah (nama, kali, terakhir) VALUES ('ADMIN', 1, ?)"),
                      {jam::sekarang().addSecs(300).toUTC().toString(Qt::ISODateWithMs)});
    };
    salahDariJamDepan();
    {
        frmuser f(d.db());
        f.txtuser->setText(QStringLiteral("ADMIN"));
        f.txtpassword->setText(QStringLiteral("admin123"));
        f.Command1->click();
        EXPECT_EQ(jeda.jeda(), (QList<int>{1000}));
        ASSERT_NE(f.utama(), nullptr);
        delete f.utama();
    }

    salahDariJamDepan();
    jeda.tahan = true;
    frmuser f(d.db());
    f.show();
    QApplication::setActiveWindow(&f);
    f.txtuser->setText(QStringLiteral("ADMIN"));
    f.txtpassword->setText(QStringLiteral("admin123"));
    f.txtpassword->setFocus();
    QTest::keyClick(f.txtpassword, Qt::Key_Return);
    ASSERT_TRUE(jeda.ditahan());
    EXPECT_FALSE(f.txtpassword->isEnabled());
    EXPECT_TRUE(f.Command2->isEnabled());
    if (QWidget* fokus = QApplication::focusWidget())
        QTest::keyClick(fokus, Qt::Key_Space);
    EXPECT_TRUE(f.isVisible()) << "a key typed on during the pause pressed nothing";

    QTest::mouseClick(f.Command2, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    jeda.lepas();
    EXPECT_EQ(f.utama(), nullptr);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT kali FROM login_salah WHERE nama = 'ADMIN'"))->toInt(), 1)
        << "the check never ran";
}

TEST_F(Utama, LoginFokusDanBatal)
{
    auto* f = new frmuser(d.db());
    f->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<frmuser> login = f;
    f->show();
    QApplication::setActiveWindow(f);
    QPointer<frmSplash> splash = f->splash();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());

    // Enter in the name box moves on; a box selects its text when it gets the focus.
    f->txtuser->setFocus();
    f->txtpassword->setText(QStringLiteral("salah"));
    QTest::keyClick(f->txtuser, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->focusWidget(), f->txtpassword);
    EXPECT_EQ(f->txtpassword->selectedText(), QStringLiteral("salah"));

    // A wrong password leaves the password box focused and selected for the next try.
    f->txtuser->setText(QStringLiteral("ADMIN"));
    f->txtuser->setFocus();
    f->Command1->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("User atau Password salah ! "));
    EXPECT_EQ(f->focusWidget(), f->txtpassword);
    EXPECT_EQ(f->txtpassword->selectedText(), QStringLiteral("salah"));

    // "Batal" ends it all: the login and its splash close, nothing else opens.
    f->Command2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(login.isNull());
    EXPECT_TRUE(splash.isNull());
}

TEST_F(Utama, LoginBerhasilMembukaJendelaUtama)
{
    d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 's'"));
    auto m = login(QStringLiteral("  ADMIN "), QStringLiteral("admin123"));
    ASSERT_TRUE(m);
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_EQ(m->Text2->text(), QStringLiteral("  ADMIN "));
    EXPECT_EQ(m->sesi().namaUser, QStringLiteral("  ADMIN "));
    EXPECT_EQ(m->sesi().userId, QStringLiteral("01"));
    EXPECT_EQ(m->sesi().hak, semuaSatu());
    EXPECT_FALSE(m->sesi().setup);
    EXPECT_FALSE(m->sesi().kasir);
    EXPECT_TRUE(m->isVisible());
    ASSERT_TRUE(m->launcher);
    EXPECT_EQ(jendelaMdi(*m), QStringList{QStringLiteral("Menu")});
}

TEST_F(Utama, SplashTutupSaatJendelaUtamaTampil)
{
    d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 's'"));
    auto* f = new frmuser(d.db());
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    QPointer<frmSplash> splash = f->splash();
    ASSERT_TRUE(splash);
    ASSERT_TRUE(splash->isVisible());
    f->txtuser->setText(QStringLiteral("ADMIN"));
    f->txtpassword->setText(QStringLiteral("admin123"));
    f->Command1->click();
    // The splash stays on top of every window: it must be gone the moment the main window is
    // up, not when its timer runs out, or it swallows the first clicks on the launcher.
    std::unique_ptr<MDIForm1> m(f->utama());
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(splash.isNull() || !splash->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

// The splash stands beside the login, not over its boxes, and leaves it the keyboard.
TEST_F(Utama, SplashTidakMenutupiLogin)
{
    auto* f = new frmuser(d.db());
    f->setAttribute(Qt::WA_DeleteOnClose);
    const QRect area = f->screen()->availableGeometry();
    f->move(area.topLeft());
    f->show();
    QPointer<frmSplash> splash = f->splash();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(splash->frameGeometry().intersects(f->frameGeometry()));
    EXPECT_TRUE(area.contains(splash->frameGeometry()));
    f->close();
    if (splash)
        splash->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Utama, SandiDuaBelasKarakter)
{
    tambahUser(QStringLiteral("Rina"), QStringLiteral("02"), QStringLiteral("Abcdefghij12"), semuaSatu());
    frmuser f(d.db());
    f.txtuser->setText(QStringLiteral("rina"));
    QTest::keyClicks(f.txtpassword, QStringLiteral("Abcdefghij12xyz"));
    EXPECT_EQ(f.txtpassword->text(), QStringLiteral("Abcdefghij12"));
    f.Command1->click();
    std::unique_ptr<MDIForm1> m(f.utama());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->sesi().userId, QStringLiteral("02"));
}

TEST_F(Utama, SetupBelumSelesaiMembukaWizard)
{
    auto m = login(QStringLiteral("ADMIN"), QStringLiteral("admin123"));
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->sesi().setup);
    EXPECT_TRUE(jendelaMdi(*m).contains(QStringLiteral("SETUP")));
    EXPECT_EQ(sesiTerakhir, &m->sesi());
}

TEST_F(Utama, HakPosisiMematikanMenuIkonArea)
{
    tambahUser(QStringLiteral("Budi"), QStringLiteral("02"), QStringLiteral("rahasia"), flagDengan({{2, '0'}}));
    auto m = login(QStringLiteral("budi"), QStringLiteral("rahasia"));
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->item(QStringLiteral("m11"))->isEnabled());
    EXPECT_FALSE(m->ikon[0]->isEnabled());
    EXPECT_TRUE(kendali(m->launcher, QStringLiteral("Label5"))->isHidden());
    // Neighbours whose window is there stay on.
    EXPECT_TRUE(m->item(QStringLiteral("m21"))->isEnabled());
    EXPECT_TRUE(m->ikon[1]->isEnabled());
    EXPECT_FALSE(kendali(m->launcher, QStringLiteral("Label6"))->isHidden());

    // A greyed box ("2") grants.
    auto dua = utamaDengan(flagDengan({{2, '2'}}));
    EXPECT_TRUE(dua->item(QStringLiteral("m11"))->isEnabled());
    EXPECT_TRUE(dua->ikon[0]->isEnabled());
    EXPECT_FALSE(kendali(dua->launcher, QStringLiteral("Label5"))->isHidden());
}

// The administrator changes a logged-in user's rights: a window opened afterwards follows the
// rights the file holds, both ways, not the copy the login took.
TEST_F(Utama, HakDibacaUlangDariFileSaatJendelaDibuka)
{
    tambahUser(QStringLiteral("Budi"), QStringLiteral("02"), QStringLiteral("rahasia"), flagDengan({{2, '0'}}));
    auto m = login(QStringLiteral("budi"), QStringLiteral("rahasia"));
    ASSERT_TRUE(m);
    const auto bolehBuka = [&](const char* nama) {
        return ui::bolehBuka(QString::fromLatin1(nama), {&m->sesi(), m.get(), {}});
    };
    EXPECT_FALSE(bolehBuka("Hjurnal"));
    EXPECT_TRUE(bolehBuka("Tkas"));

    sql::jalankan(d.db(), QStringLiteral("UPDATE user1 SET Flag = ? WHERE user_id = '02'"), {flagDengan({{20, '0'}})});
    perekam.bersihkan();
    EXPECT_TRUE(bolehBuka("Hjurnal"));
    EXPECT_FALSE(bolehBuka("Tkas"));
    EXPECT_EQ(perekam.teks(), QStringList{hak::pesanTanpaHak()});
    EXPECT_EQ(m->sesi().hak, flagDengan({{20, '0'}}));
}

TEST_F(Utama, HakLainnya)
{
    // The reset right covers both reset items; a refused group closes its whole sub-menu.
    auto m = utamaDengan(flagDengan({{40, '0'}, {1, '0'}, {59, '0'}, {12, '0'}}), true);
    EXPECT_FALSE(m->item(QStringLiteral("m87"))->isEnabled());
    EXPECT_FALSE(m->item(QStringLiteral("mrst"))->isEnabled());
    EXPECT_FALSE(m->item(QStringLiteral("mjurnal"))->isEnabled());
    EXPECT_FALSE(m->sesi().EditJual);
    EXPECT_FALSE(m->sesi().CEditHpp);
    EXPECT_TRUE(m->sesi().CEtalase);

    auto semua = utamaDengan(semuaSatu());
    EXPECT_TRUE(semua->item(QStringLiteral("m87"))->isEnabled());
    EXPECT_TRUE(semua->item(QStringLiteral("mrst"))->isEnabled());
    EXPECT_TRUE(semua->sesi().EditJual);

    // A rights string cut short refuses what it does not reach.
    auto pendek = utamaDengan(QString(20, QLatin1Char('1')));
    EXPECT_TRUE(pendek->item(QStringLiteral("m11"))->isEnabled());
    EXPECT_FALSE(pendek->item(QStringLiteral("m87"))->isEnabled());
    EXPECT_FALSE(pendek->item(QStringLiteral("mfile"))->isEnabled());
    EXPECT_FALSE(pendek->sesi().EditJual);
}

TEST_F(Utama, ModeKasirMenentukanMutasiDanPasswordKasir)
{
    auto tanpa = login(QStringLiteral("ADMIN"), QStringLiteral("admin123"));
    ASSERT_TRUE(tanpa);
    EXPECT_FALSE(tanpa->sesi().kasir);
    EXPECT_FALSE(tanpa->item(QStringLiteral("m75"))->isEnabled());
    EXPECT_FALSE(tanpa->item(QStringLiteral("mpr"))->isEnabled());
    EXPECT_TRUE(tanpa->item(QStringLiteral("mpass"))->isEnabled());
    // The launcher's "Mutasi Barang" keeps the menu's rule, and no other path opens it.
    const auto areaMutasi = [](MDIForm1& m) { return kendali(m.launcher, QStringLiteral("Label19")); };
    EXPECT_FALSE(areaMutasi(*tanpa)->isEnabled());
    EXPECT_EQ(tanpa->bukaJendela(QStringLiteral("Mutasi")), nullptr);

    d.jalankan(QStringLiteral("UPDATE tambahan SET Status = 'y' WHERE aplikasi = 'retail'"));
    auto dengan = login(QStringLiteral("ADMIN"), QStringLiteral("admin123"));
    ASSERT_TRUE(dengan);
    EXPECT_TRUE(dengan->sesi().kasir);
    EXPECT_TRUE(dengan->item(QStringLiteral("m75"))->isEnabled());
    EXPECT_TRUE(dengan->item(QStringLiteral("mpr"))->isEnabled());
    EXPECT_TRUE(areaMutasi(*dengan)->isEnabled());

    // The settings window switches it at run time, still within the rights.
    dengan->aturKasir(false);
    EXPECT_FALSE(dengan->item(QStringLiteral("m75"))->isEnabled());
    EXPECT_FALSE(areaMutasi(*dengan)->isEnabled());
    auto tanpaHak = utamaDengan(flagDengan({{39, '0'}}), true);
    EXPECT_FALSE(tanpaHak->item(QStringLiteral("m75"))->isEnabled());
    tanpaHak->aturKasir(true);
    EXPECT_FALSE(tanpaHak->item(QStringLiteral("m75"))->isEnabled());
    EXPECT_TRUE(tanpaHak->item(QStringLiteral("mpr"))->isEnabled());
}

TEST_F(Utama, JendelaBelumAdaTetapTampilTapiMati)
{
    auto m = utamaDengan(semuaSatu(), true);
    // "Isi Jurnal Baru" and the customer list have no window in this test program.
    QAction* m12 = m->item(QStringLiteral("m12"));
    ASSERT_TRUE(m12);
    EXPECT_EQ(m12->text(), QStringLiteral("&Isi Jurnal Baru"));
    EXPECT_TRUE(m12->isVisible());
    EXPECT_FALSE(m12->isEnabled());
    // The set-up wizard's tests register a stand-in customer list in this program: the launcher's
    // entry then follows it.
    QWidget* label11 = kendali(m->launcher, QStringLiteral("Label11"));
    EXPECT_FALSE(label11->isHidden());
    EXPECT_EQ(label11->isEnabled(), ui::adaJendela(QStringLiteral("Dpelanggan")));
    EXPECT_FALSE(m->ikon[2]->isEnabled());  // TPembelian
    // Commands of the main window itself are always there.
    for (const char* nama : {"mcal", "mkel", "m87a", "rol", "mnRs"})
        EXPECT_TRUE(m->item(QString::fromLatin1(nama))->isEnabled()) << nama;
}

// In every menu Alt and a letter (or the letter in an open menu) reaches one item: no two items
// of one menu share their underlined letter.
TEST_F(Utama, HurufMenuSatuItem)
{
    auto m = utamaDengan(semuaSatu());
    const QList<QMenu*> menu = m->findChildren<QMenu*>();
    ASSERT_GT(menu.size(), 5);
    QStringList berbagi;
    for (const QMenu* u : menu) {
        QHash<QChar, QStringList> huruf;
        for (const QAction* a : u->actions()) {
            const QString t = a->text();
            const qsizetype i = t.indexOf(QLatin1Char('&'));
            if (!a->isSeparator() && i >= 0 && i + 1 < t.size())
                huruf[t.at(i + 1).toUpper()] << t;
        }
        for (auto it = huruf.cbegin(); it != huruf.cend(); ++it)
            if (it.value().size() > 1)
                berbagi << u->objectName() + QStringLiteral(": ") + it.value().join(QLatin1Char('|'));
    }
    EXPECT_TRUE(berbagi.isEmpty()) << berbagi.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Utama, StrukturMenu)
{
    auto m = utamaDengan(semuaSatu());
    const struct {
        const char* nama;
        const char* judul;
        const char* induk;
    } kasus[] = {
        {"mfile", "&File Data", "mnuMenu"},     {"m", "Membuat &Data Baru", "mfile"},
        {"oper", "&Operasional", "mnuMenu"},    {"m11", "Daftar J&urnal", "mjurnal"},
        {"m72", "Stock O&pname", "m7"},         {"mpr2", "&Edit Password ", "mpr"},
        {"m87", "Re&set (unlock saving)", "m8"}, {"mkel", "K&eluar", "oper"},
        {"m85", "&Daftar Laporan", "oper"},
    };
    for (const auto& k : kasus) {
        QAction* a = m->item(QString::fromLatin1(k.nama));
        ASSERT_TRUE(a) << k.nama;
        EXPECT_EQ(a->text(), QString::fromUtf8(k.judul));
        auto* menu = m->findChild<QMenu*>(QString::fromLatin1(k.induk));
        ASSERT_TRUE(menu) << k.induk;
        EXPECT_TRUE(menu->actions().contains(a)) << k.nama;
    }
    // Every control the rights table names exists in the window or the session.
    for (const hak::Kendali& k : hak::tabel()) {
        if (k.jenis == hak::Jenis::Menu)
            EXPECT_TRUE(m->item(k.nama)) << k.nama.toStdString();
        if (k.jenis == hak::Jenis::Ikon || k.jenis == hak::Jenis::Area || k.jenis == hak::Jenis::Pengingat)
            EXPECT_TRUE(m->findChild<QWidget*>(k.nama)) << k.nama.toStdString();
    }
    // Alt and a letter reaches one item: "Lain-Lain" and "Daftar Laporan" do not share theirs.
    QHash<QChar, QStringList> huruf;
    for (QAction* a : m->findChild<QMenu*>(QStringLiteral("oper"))->actions()) {
        const qsizetype i = a->text().indexOf(QLatin1Char('&'));
        if (i >= 0 && i + 1 < a->text().size())
            huruf[a->text().at(i + 1).toUpper()] << a->text();
    }
    EXPECT_EQ(huruf.value(QLatin1Char('L')), QStringList{QStringLiteral("&Lain-Lain")});
    EXPECT_EQ(huruf.value(QLatin1Char('D')), QStringList{QStringLiteral("&Daftar Laporan")});
    // Every item of "Penjualan" has its own underlined letter, the e-Faktur export too.
    QHash<QChar, QStringList> jual;
    for (QAction* a : m->findChild<QMenu*>(QStringLiteral("m2"))->actions()) {
        if (a->isSeparator())
            continue;
        const qsizetype i = a->text().indexOf(QLatin1Char('&'));
        ASSERT_TRUE(i >= 0 && i + 1 < a->text().size()) << a->text().toStdString();
        jual[a->text().at(i + 1).toUpper()] << a->text();
    }
    for (auto it = jual.cbegin(); it != jual.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.value().join(QLatin1Char('|')).toStdString();
    // Separators stand before the items that begin a group.
    const QList<QAction*> jurnal = m->findChild<QMenu*>(QStringLiteral("mjurnal"))->actions();
    const qsizetype i = jurnal.indexOf(m->item(QStringLiteral("m13")));
    ASSERT_GT(i, 0);
    EXPECT_TRUE(jurnal[i - 1]->isSeparator());
}

// A window opens in the main window at the size it asked for, and whole in sight: never
// beyond the area, however wide it asked to be or wherever the area would place it.
TEST_F(Utama, JendelaTerbukaUtuhDalamArea)
{
    auto m = utamaDengan(semuaSatu());
    m->resize(1366, 768);
    QApplication::processEvents();
    const QRect ruang = m->mdiArea->viewport()->rect();
    for (const char* nama : {"UjiUkuran", "UjiLebar", "UjiUkuran"}) {
        SCOPED_TRACE(nama);
        QWidget* w = m->bukaJendela(QString::fromLatin1(nama), {}, {{QStringLiteral("kode"), nama}});
        ASSERT_TRUE(w);
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_TRUE(sub);
        EXPECT_TRUE(ruang.contains(sub->geometry()));
        EXPECT_GE(w->height(), 460);
        EXPECT_GE(w->width(), std::min(700, ruang.width() - 40));
    }
}

TEST_F(Utama, JudulDanOrderSaatDimuat)
{
    // A company with no company data yet is named by its file.
    auto tanpa = utamaDengan(semuaSatu());
    EXPECT_EQ(tanpa->windowTitle(), QFileInfo(d.path()).completeBaseName());

    d.jalankan(QStringLiteral(
        "INSERT INTO perusahaan (kode, nama) VALUES ('001', 'TOKO SUMBER REJEKI');"
        "INSERT INTO horjual (no_so, tgl_kirim, kadaluwarsa, status) VALUES ('SO1', '2026-03-10', '2026-03-05', 'b');"
        "INSERT INTO horbeli (no_po, tgl_kirim, kadaluwarsa, status) VALUES ('PO1', '2026-03-05', '2026-03-01', 'b'),"
        "  ('PO2', '2026-03-05', '2026-03-20', 'b')"));
    auto m = login(QStringLiteral("ADMIN"), QStringLiteral("admin123"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("TOKO SUMBER REJEKI"));
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT status FROM horjual WHERE no_so = 'SO1'"))->toString(),
              QStringLiteral("k"));
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT status FROM horbeli WHERE no_po = 'PO1'"))->toString(),
              QStringLiteral("k"));
    // PO2 is still open and arrives today; no sales order leaves today.
    EXPECT_FALSE(m->launcher->Command3->isHidden());
    EXPECT_EQ(m->launcher->Command3->text(), QStringLiteral("Hari ini ada barang datang..."));
    EXPECT_TRUE(m->launcher->Command2->isHidden());
}

TEST_F(Utama, PengingatMengikutiHak)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO horjual (no_so, tgl_kirim, status) VALUES ('SO1', '2026-03-05', 'b');"
        "INSERT INTO horbeli (no_po, tgl_kirim, status) VALUES ('PO1', '2026-03-05', 'b')"));
    // 57 and 58 need exactly "1".
    auto m = utamaDengan(flagDengan({{57, '2'}, {58, '0'}}));
    EXPECT_TRUE(m->launcher->Command3->isHidden());
    EXPECT_TRUE(m->launcher->Command2->isHidden());

    // Clicking a notice hides it and opens the order list, for a user who may see it.
    auto boleh = utamaDengan(semuaSatu());
    ASSERT_FALSE(boleh->launcher->Command3->isHidden());
    boleh->launcher->Command3->click();
    EXPECT_TRUE(boleh->launcher->Command3->isHidden());
    EXPECT_TRUE(jendelaMdi(*boleh).contains(QStringLiteral("Hopembelian")));

    auto tidak = utamaDengan(flagDengan({{6, '0'}}));
    ASSERT_FALSE(tidak->launcher->Command2->isHidden());
    tidak->launcher->Command2->click();
    EXPECT_TRUE(tidak->launcher->Command2->isHidden());
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Maaf keterbatasan Hak Akses... "));
    EXPECT_FALSE(jendelaMdi(*tidak).contains(QStringLiteral("Hopenjualan")));
}

namespace {

// Every window open in or over the main window, by name.
QStringList terbuka(const MDIForm1& m)
{
    QStringList hasil;
    for (QMdiSubWindow* sub : m.mdiArea->subWindowList())
        if (sub->widget() && sub->widget()->objectName() != QLatin1String("Menu"))
            hasil << sub->widget()->objectName();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->parentWidget() == &m)
            hasil << w->objectName();
    return hasil;
}

// A click sent to the control itself: a greyed icon or a hidden area still gets it.
void klikLangsung(QWidget* w)
{
    const QPointF titik(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent tekan(QEvent::MouseButtonPress, titik, w->mapToGlobal(titik), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent lepas(QEvent::MouseButtonRelease, titik, w->mapToGlobal(titik), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &tekan);
    QCoreApplication::sendEvent(w, &lepas);
}

}  // namespace

// Every position that governs a window, through every way the main window has into it: its menu
// item (triggered although greyed), its toolbar icon (clicked although disabled) and its launcher
// area (clicked although hidden). Refused, nothing opens and the user is told; granted, the same
// way opens the window.
TEST_F(Utama, HakDitolakMenutupSetiapJalanMasuk)
{
    for (const QString& nama : hak::jendelaBerhak())
        if (!ui::adaJendela(nama))
            ui::daftarJendela(nama, [](const ui::KonteksJendela& k) { return jendelaUji(k); });
    d.jalankan(QStringLiteral("INSERT INTO barang (kode) VALUES ('B001')"));
    // The program's own windows of this folder open on the program's connection.
    ASSERT_FALSE(database::bukaFile(d.path()));
    int jalan = 0;
    for (const hak::Kendali& k : hak::tabel()) {
        // The price confirmation window asks its right itself, with its own text (sales tests).
        if (k.posisi == 31 || k.jenis == hak::Jenis::Kotak || k.jenis == hak::Jenis::Pengingat)
            continue;
        for (const bool boleh : {false, true}) {
            auto m = utamaDengan(flagDengan({{k.posisi, boleh ? '1' : '0'}}), true);
            perekam.bersihkan();
            bool adaJendela = true;
            switch (k.jenis) {
            case hak::Jenis::Menu: {
                QAction* aksi = m->item(k.nama);
                ASSERT_TRUE(aksi) << k.nama.toStdString();
                adaJendela = !aksi->menu();  // a sub-menu opens no window itself
                Q_EMIT aksi->triggered(false);
                break;
            }
            case hak::Jenis::Ikon:
                klikLangsung(kendali(m.get(), k.nama));
                break;
            default:
                klikLangsung(kendali(m->launcher, k.nama));
                break;
            }
            const QString jalanMasuk = QStringLiteral("%1 posisi %2 %3").arg(k.nama).arg(k.posisi).arg(boleh);
            if (boleh) {
                EXPECT_EQ(terbuka(*m).size(), adaJendela ? 1 : 0) << jalanMasuk.toStdString();
            } else {
                EXPECT_TRUE(terbuka(*m).isEmpty()) << jalanMasuk.toStdString() << " " << terbuka(*m).join(u',').toStdString();
                // A disabled icon does nothing at all; the other ways are told.
                if (k.jenis == hak::Jenis::Ikon)
                    EXPECT_TRUE(perekam.semua().isEmpty()) << jalanMasuk.toStdString();
                else if (adaJendela)
                    EXPECT_EQ(perekam.teks(), QStringList{hak::pesanTanpaHak()}) << jalanMasuk.toStdString();
            }
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->parentWidget() == m.get())
                    w->close();
            ++jalan;
        }
    }
    EXPECT_GT(jalan, 100);
    database::tutup({});
}

// The one place every opener goes through: each window the table governs, refused each of its
// positions alone, is not made; a pick from a document window, the journal window to edit, and a
// session the login did not apply rights to open as before.
TEST_F(Utama, RegistriMenanyakanHakSetiapJendela)
{
    for (const QString& nama : hak::jendelaBerhak())
        if (!ui::adaJendela(nama))
            ui::daftarJendela(nama, [](const ui::KonteksJendela& k) { return jendelaUji(k); });
    Sesi sesi;
    sesi.hakBerlaku = true;
    int diuji = 0;
    for (const QString& nama : hak::jendelaBerhak()) {
        const QList<int> posisi = hak::posisiJendela(nama);
        ASSERT_FALSE(posisi.isEmpty()) << nama.toStdString();
        for (int p : posisi) {
            sesi.hak = flagDengan({{p, '0'}});
            perekam.bersihkan();
            EXPECT_FALSE(ui::bolehBuka(nama, {&sesi, nullptr, {}})) << nama.toStdString() << " " << p;
            EXPECT_EQ(perekam.teks(), QStringList{hak::pesanTanpaHak()});
            EXPECT_EQ(ui::buatJendela(nama, {&sesi, nullptr, {}}), nullptr) << nama.toStdString();
            ++diuji;
        }
    }
    EXPECT_EQ(diuji, 41);

    const auto buka = [&](const QString& nama, const QVariantMap& nilai) {
        std::unique_ptr<QWidget> w(ui::buatJendela(nama, {&sesi, nullptr, nilai}));
        return w != nullptr;
    };
    sesi.hak = flagDengan({{3, '0'}, {7, '0'}, {11, '0'}});
    EXPECT_TRUE(buka(QStringLiteral("Htpenjualan"), {{QStringLiteral("pilih"), QStringLiteral("cmdpilih")}}));
    EXPECT_TRUE(buka(QStringLiteral("Htpenjualan"), {{QStringLiteral("mode"), QStringLiteral("mutasi")}}));
    EXPECT_FALSE(buka(QStringLiteral("Htpenjualan"), {{QStringLiteral("pilih"), QStringLiteral("Command4")}}));
    EXPECT_TRUE(buka(QStringLiteral("Htpembelian"), {{QStringLiteral("pilih"), QStringLiteral("Cmd_Costing")}}));
    EXPECT_FALSE(buka(QStringLiteral("Htpembelian"), {}));
    EXPECT_TRUE(buka(QStringLiteral("Isijurnal"), {{QStringLiteral("mode"), QStringLiteral("edit")}}));
    EXPECT_FALSE(buka(QStringLiteral("Isijurnal"), {}));
    sesi.hakBerlaku = false;
    EXPECT_TRUE(buka(QStringLiteral("Isijurnal"), {}));
    EXPECT_TRUE(ui::bolehBuka(QStringLiteral("Hjurnal"), {}));
}

// "Cek Regional Setting" opens the program's own choice of number style; the choice is kept for
// the next start and in use at once.
TEST_F(Utama, RegionalSettingMemilihGayaAngka)
{
    uji::GayaUji pulihkan(angka::GayaAngka::Indonesia);
    auto m = utamaDengan(semuaSatu());
    m->item(QStringLiteral("mnRs"))->trigger();
    ASSERT_TRUE(jendelaMdi(*m).contains(QStringLiteral("RegionalSetting")));
    auto* w = qobject_cast<RegionalSetting*>(m->mdiArea->activeSubWindow()->widget());
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->optIndonesia->isChecked());
    w->optInggris->setFocus();
    w->optInggris->click();
    w->cmdsimpan->setFocus();
    QTest::keyClick(w->cmdsimpan, Qt::Key_Space);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(angka::gaya(), angka::GayaAngka::Inggris);
    EXPECT_EQ(angka::gayaTersimpan(), angka::GayaAngka::Inggris);
    EXPECT_EQ(angka::standar(1065000), QStringLiteral("1,065,000.00"));
    angka::simpanGaya(angka::GayaAngka::Indonesia);
}

TEST_F(Utama, StockOpnameDanKonfirmasiHarga)
{
    auto m = utamaDengan(semuaSatu());
    m->item(QStringLiteral("m72"))->trigger();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data Barang Belum Ada !"));
    EXPECT_FALSE(jendelaMdi(*m).contains(QStringLiteral("Penyesuaian")));
    m->item(QStringLiteral("m86"))->trigger();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Belum ada konfirmasi harga !"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));

    perekam.bersihkan();
    d.jalankan(QStringLiteral("INSERT INTO barang (kode) VALUES ('B001');"
                              "INSERT INTO cekhpp (kode, nama, Status) VALUES ('B001', 'Gula', 'y'), ('B001', 'Gula', 'k')"));
    m->item(QStringLiteral("m72"))->trigger();
    m->item(QStringLiteral("m86"))->trigger();
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_TRUE(jendelaMdi(*m).contains(QStringLiteral("Penyesuaian")));
    EXPECT_TRUE(jendelaMdi(*m).contains(QStringLiteral("cekhpp")));
}

TEST_F(Utama, JendelaYangSudahTerbukaDimajukan)
{
    auto m = utamaDengan(semuaSatu());
    m->item(QStringLiteral("m11"))->trigger();
    QWidget* pertama = m->mdiArea->activeSubWindow()->widget();
    EXPECT_EQ(pertama->objectName(), QStringLiteral("Hjurnal"));
    EXPECT_EQ(sesiTerakhir, &m->sesi());

    m->item(QStringLiteral("m21"))->trigger();
    EXPECT_EQ(m->mdiArea->activeSubWindow()->widget()->objectName(), QStringLiteral("Tpenjualan"));
    // The toolbar icon and the launcher area open the same journal list, not a second one.
    QTest::mouseClick(m->ikon[0], Qt::LeftButton);
    EXPECT_EQ(m->mdiArea->activeSubWindow()->widget(), pertama);
    QTest::mouseClick(kendali(m->launcher, QStringLiteral("Label5")), Qt::LeftButton);
    EXPECT_EQ(jendelaMdi(*m).count(QStringLiteral("Hjurnal")), 1);

    // A window that closes itself takes its frame with it.
    QPointer<QWidget> w = pertama;
    pertama->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_FALSE(jendelaMdi(*m).contains(QStringLiteral("Hjurnal")));
}

TEST_F(Utama, TombolJendelaYangDibuka)
{
    auto kasir = utamaDengan(semuaSatu(), true);
    kasir->item(QStringLiteral("m44"))->trigger();
    QWidget* daftar = kasir->mdiArea->activeSubWindow()->widget();
    EXPECT_TRUE(kendali(daftar, QStringLiteral("cmd_cek"))->isEnabled());
    EXPECT_FALSE(kendali(daftar, QStringLiteral("cmdEtalase"))->isHidden());
    EXPECT_FALSE(kendali(daftar, QStringLiteral("cmdEtalase"))->isEnabled());

    auto biasa = utamaDengan(flagDengan({{12, '0'}}), false);
    biasa->item(QStringLiteral("m44"))->trigger();
    daftar = biasa->mdiArea->activeSubWindow()->widget();
    EXPECT_FALSE(kendali(daftar, QStringLiteral("cmd_cek"))->isEnabled());
    EXPECT_TRUE(kendali(daftar, QStringLiteral("cmdEtalase"))->isHidden());

    // The salesman list from the launcher offers "Isi baru".
    QTest::mouseClick(kendali(biasa->launcher, QStringLiteral("Label16")), Qt::LeftButton);
    daftar = biasa->mdiArea->activeSubWindow()->widget();
    EXPECT_EQ(daftar->objectName(), QStringLiteral("Dsales"));
    EXPECT_FALSE(kendali(daftar, QStringLiteral("Command3"))->isHidden());
}

TEST_F(Utama, SorotanIkon)
{
    auto m = utamaDengan(semuaSatu());
    auto garisTampil = [&] {
        QStringList hasil;
        for (const auto& baris : m->grs)
            for (QFrame* g : baris)
                if (!g->isHidden())
                    hasil << g->objectName();
        return hasil;
    };
    EXPECT_TRUE(garisTampil().isEmpty());
    QEvent masuk(QEvent::Enter);
    QCoreApplication::sendEvent(m->ikon[1], &masuk);
    EXPECT_EQ(garisTampil(), (QStringList{QStringLiteral("grs2a"), QStringLiteral("grs2b"), QStringLiteral("grs2c"),
                                          QStringLiteral("grs2d")}));
    QMouseEvent gerak(QEvent::MouseMove, QPointF(600, 10), QPointF(600, 10), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(m->Picture1, &gerak);
    EXPECT_TRUE(garisTampil().isEmpty());

    // A click opens the window and leaves no highlight.
    QTest::mouseClick(m->ikon[1], Qt::LeftButton);
    EXPECT_TRUE(garisTampil().isEmpty());
    EXPECT_EQ(m->mdiArea->activeSubWindow()->widget()->objectName(), QStringLiteral("Tpenjualan"));

    // In the launcher, an area shows its own highlight picture.
    QCoreApplication::sendEvent(kendali(m->launcher, QStringLiteral("Label6")), &masuk);
    EXPECT_FALSE(kendali(m->launcher, QStringLiteral("Image2"))->isHidden());
    EXPECT_TRUE(kendali(m->launcher, QStringLiteral("Image1"))->isHidden());
}

TEST_F(Utama, MenutupLauncherMenutupProgram)
{
    auto m = utamaDengan(semuaSatu());
    m->show();
    m->item(QStringLiteral("m11"))->trigger();
    m->launcher->parentWidget()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(m->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m->mdiArea->subWindowList().isEmpty());
}

// A window activated beside a maximized one keeps its own size (a click into the report list
// lands on the row under the mouse).
TEST_F(Utama, JendelaDiaktifkanTidakIkutMaksimal)
{
    auto m = utamaDengan(semuaSatu());
    QWidget* daftar = m->bukaJendela(QStringLiteral("UjiUkuran"));
    QWidget* laporan = m->bukaJendela(QStringLiteral("Hjurnal"));
    ASSERT_TRUE(daftar && laporan);
    auto* subDaftar = qobject_cast<QMdiSubWindow*>(daftar->parentWidget());
    const QSize ukuran = subDaftar->size();
    qobject_cast<QMdiSubWindow*>(laporan->parentWidget())->showMaximized();
    m->mdiArea->setActiveSubWindow(subDaftar);
    QApplication::processEvents();
    EXPECT_FALSE(subDaftar->isMaximized());
    EXPECT_EQ(subDaftar->size(), ukuran);
}

// Closing the program by the main window's close box or the launcher's asks the window with
// unsaved work; "Tidak" keeps everything open, "Ya" closes it all.
TEST_F(Utama, MenutupProgramMenanyaJendelaBelumDisimpan)
{
    for (const bool lewatLauncher : {false, true}) {
        SCOPED_TRACE(lewatLauncher ? "launcher" : "main window");
        auto m = utamaDengan(semuaSatu());
        QPointer<QWidget> dokumen = m->bukaJendela(QStringLiteral("UjiBelumDisimpan"));
        ASSERT_TRUE(dokumen);
        const auto tutup = [&] {
            if (lewatLauncher)
                m->launcher->parentWidget()->close();
            else
                m->close();
            QCoreApplication::processEvents();
        };
        perekam.bersihkan();
        perekam.jawabBerikut(false);
        tutup();
        ASSERT_EQ(perekam.semua().size(), 1);
        EXPECT_EQ(perekam.semua().front().teks, ui::teksBelumDisimpan());
        EXPECT_TRUE(m->isVisible());
        EXPECT_TRUE(dokumen && dokumen->isVisible());
        ASSERT_TRUE(m->launcher);
        EXPECT_TRUE(m->launcher->isVisible());

        perekam.jawabBerikut(true);
        tutup();
        EXPECT_FALSE(m->isVisible());
    }
}

// On a small screen the main window first fills it; after that it opens at the size and place the
// user left it at.
TEST_F(Utama, JendelaUtamaMengisiLayarLaluIngatUkurannya)
{
    QSettings(QStringLiteral("Selvantar"), QCoreApplication::applicationName()).clear();
    QRect ditinggal;
    {
        auto m = utamaDengan(semuaSatu());
        QApplication::processEvents();
        EXPECT_TRUE(m->isMaximized());
        // The whole screen but for the window's own frame.
        const QSize layar = m->screen()->availableGeometry().size();
        EXPECT_GE(m->width(), layar.width() - 16);
        EXPECT_GE(m->height(), layar.height() - 40);
        m->showNormal();
        m->setGeometry(40, 30, 620, 450);
        ditinggal = m->geometry();
        m->close();
    }
    auto m = utamaDengan(semuaSatu());
    EXPECT_FALSE(m->isMaximized());
    EXPECT_EQ(m->geometry(), ditinggal);
    // Left maximized, it opens maximized again.
    m->showMaximized();
    m->close();
    EXPECT_TRUE(utamaDengan(semuaSatu())->isMaximized());
}

TEST(Splash, TutupPadaDetakKeEnambelas)
{
    QPointer<frmSplash> s = new frmSplash;
    s->show();
    EXPECT_EQ(s->Timer1->interval(), 150);
    for (int i = 0; i < 15; ++i)
        s->Timer1_Timer();
    EXPECT_TRUE(s->isVisible());
    s->Timer1_Timer();
    EXPECT_FALSE(s->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
}

TEST(Splash, InfoVersiTetapSampaiGambarDiklik)
{
    uji::DatabaseUji d;
    MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
    m.item(QStringLiteral("m87a"))->trigger();
    QPointer<frmSplash> s = m.findChild<frmSplash*>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Label3->text(), QStringLiteral("1"));
    for (int i = 0; i < 40; ++i)
        s->Timer1_Timer();
    EXPECT_TRUE(s->isVisible());
    QTest::mouseClick(s->Image1, Qt::LeftButton);
    EXPECT_FALSE(s->isVisible());
}
