// The first-time setup wizard: its start at login, the checklist, the step windows opened as
// wizard steps and the closing rules. The item, salesman, customer and supplier windows belong to
// another folder; stand-ins with their buttons and their side of the step contract take their
// names here.
#include <gtest/gtest.h>

#include <memory>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "core/database.h"
#include "core/galat.h"
#include "core/sesi.h"
#include "core/setup_awal.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/SETUP.h"
#include "shell/windows/SETUP1.h"
#include "shell/windows/daftar.h"
#include "shell/windows/frmuser.h"
#include "ui/langkah_setup.h"
#include "shell/windows/perusahaan.h"
#include "tests/support/database_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/tanya_tutup.h"

using namespace selvantar;

namespace {

// A list window of another folder as far as the wizard sees it: its continue button (hidden and
// disabled as designed, or enabled for the supplier list), its other buttons by caption, an
// entry window of its own, and the step contract's signal and closing rule.
class LangkahUji : public QWidget {
    Q_OBJECT
public:
    LangkahUji(Sesi& sesi, const QString& lanjut, bool lanjutAktif, const QStringList& tombol, bool pemasok,
               QWidget* induk)
        : QWidget(induk), sesi_(sesi), pemasok_(pemasok)
    {
        auto* tata = new QVBoxLayout(this);
        for (const QString& teks : tombol) {
            auto* b = new QPushButton(teks, this);
            b->setObjectName(teks);
            tata->addWidget(b);
        }
        lanjut_ = new QPushButton(QStringLiteral("Lanjut"), this);
        lanjut_->setObjectName(lanjut);
        lanjut_->setEnabled(lanjutAktif);
        lanjut_->hide();
        tata->addWidget(lanjut_);
        connect(lanjut_, &QPushButton::clicked, this, [this] {
            emit langkahSetupSelesai();
            close();
        });
        // An entry window it owns: not one of the list's own buttons.
        isian = new QWidget(this, Qt::Window);
        auto* keluar = new QPushButton(QStringLiteral("Keluar"), isian);
        keluar->setObjectName(QStringLiteral("keluarIsian"));
    }

    QPushButton* lanjut_;
    QWidget* isian;

signals:
    void langkahSetupSelesai();

protected:
    void closeEvent(QCloseEvent* event) override
    {
        const QSqlDatabase db = database::koneksi();
        if (pemasok_) {
            if (langkah_setup::tutupDaftarPemasok(this, db, sesi_) && !lanjut_->isHidden())
                emit langkahSetupSelesai();
        } else if (setup_awal::akhiriWizard(db, sesi_) && !lanjut_->isHidden()) {
            emit langkahSetupSelesai();
        }
        QWidget::closeEvent(event);
    }

private:
    Sesi& sesi_;
    bool pemasok_;
};

void daftarLangkahUji()
{
    static bool sudah = false;
    if (sudah)
        return;
    sudah = true;
    daftarJendelaCore();
    struct Uji {
        const char* nama;
        const char* lanjut;
        bool aktif;
        QStringList tombol;
        bool pemasok;
    };
    const Uji uji[] = {
        {"Dbarang", "Command5", false,
         {"Mulai Cari", "Cek HPP", "Refresh", "Edit Etalase", "(&H)apus", "(E)dit", "(K)artu", "Keluar", "&Isi Baru"}, false},
        {"Dsales", "Command5", false, {"Hapus", "Keluar", "Pilih"}, false},
        {"Dpelanggan", "Command5", false, {"Mulai cari", "Refresh", "Hapus", "Edit", " Pelanggan Tidak Aktif", "Isi baru"}, false},
        {"DPemasok", "Command6", true, {"Mulai cari", "Refresh", "Hapus", "Edit", "Isi baru", "Keluar"}, true},
    };
    for (const Uji& u : uji) {
        const QString lanjut = QString::fromLatin1(u.lanjut);
        const bool aktif = u.aktif;
        const QStringList tombol = u.tombol;
        const bool pemasok = u.pemasok;
        ui::daftarJendela(QString::fromLatin1(u.nama), [=](const ui::KonteksJendela& k) -> QWidget* {
            static Sesi cadangan;
            return new LangkahUji(k.sesi ? *k.sesi : cadangan, lanjut, aktif, tombol, pemasok, k.induk);
        });
    }
}

QWidget* tombolDi(QWidget* w, const QString& nama) { return w->findChild<QWidget*>(nama); }

void tutupTertunda()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

class Wizard : public ::testing::Test {
protected:
    Wizard()
    {
        daftarLangkahUji();
        EXPECT_FALSE(database::bukaFile(d.path()).has_value());
    }
    ~Wizard() override
    {
        m.reset();
        tutupTertunda();
        database::tutup({});
    }

    // A main window with the wizard running, as the login leaves it.
    MDIForm1& utama(bool wizard = true)
    {
        m = std::make_unique<MDIForm1>(database::koneksi(), QStringLiteral("ADMIN"));
        m->sesi().userId = QStringLiteral("01");
        m->sesi().setup = wizard;
        m->show();
        return *m;
    }

    SETUP1* daftarPeriksa() { return qobject_cast<SETUP1*>(m->bukaJendela(QStringLiteral("SETUP1"))); }

    QStringList jendelaMdi() const
    {
        QStringList nama;
        for (QMdiSubWindow* sub : m->mdiArea->subWindowList())
            if (sub->widget() && sub->widget()->objectName() != QLatin1String("Menu"))
                nama << sub->widget()->objectName();
        return nama;
    }

    QStringList ceksetup() const
    {
        return uji::kolom(d.db(), QStringLiteral("SELECT nama || '=' || Status FROM ceksetup ORDER BY rowid"));
    }

    static bool biru(const QLabel* l) { return l->palette().color(QPalette::WindowText) == QColor(Qt::blue); }

    uji::DatabaseUji d;
    ui::PerekamPesan perekam;
    std::unique_ptr<MDIForm1> m;
};

}  // namespace

TEST_F(Wizard, MulaiSetiapLoginSampaiLangkahDitutup)
{
    auto login = [this]() -> std::unique_ptr<MDIForm1> {
        frmuser f(database::koneksi());
        f.txtuser->setText(QStringLiteral("ADMIN"));
        f.txtpassword->setText(QStringLiteral("admin123"));
        f.Command1->click();
        return std::unique_ptr<MDIForm1>(f.utama());
    };
    auto terbuka = [](MDIForm1& u) {
        QStringList nama;
        for (QMdiSubWindow* sub : u.mdiArea->subWindowList())
            if (sub->widget() && sub->widget()->objectName() != QLatin1String("Menu"))
                nama << sub->widget()->objectName();
        return nama;
    };

    // Closing the welcome page or the checklist leaves the wizard to the next login.
    for (int i = 0; i < 2; ++i) {
        auto u = login();
        ASSERT_TRUE(u);
        EXPECT_TRUE(u->sesi().setup);
        EXPECT_TRUE(terbuka(*u).contains(QStringLiteral("SETUP")));
        u->findChild<SETUP*>()->close();
        tutupTertunda();
    }

    // Ending it: the welcome page leads to the checklist, the checklist to the company window,
    // whose closing ends the wizard for good.
    {
        auto u = login();
        ASSERT_TRUE(u);
        u->findChild<SETUP*>()->Command1->click();
        tutupTertunda();
        EXPECT_EQ(terbuka(*u), QStringList{"SETUP1"});
        auto* s1 = u->findChild<SETUP1*>();
        s1->tombol(QStringLiteral("perusahaan"))->click();
        auto* p = u->findChild<perusahaan*>();
        ASSERT_TRUE(p);
        p->close();
        EXPECT_FALSE(u->sesi().setup);
        // The wizard is over; no step's data was saved, so no step is marked done.
        EXPECT_EQ(ceksetup(), (QStringList{"setup=s", "perusahaan=b", "barang=b", "salesman=b", "pelanggan=b", "pemasok=b"}));
        tutupTertunda();
    }
    auto u = login();
    ASSERT_TRUE(u);
    EXPECT_FALSE(u->sesi().setup);
    EXPECT_FALSE(terbuka(*u).contains(QStringLiteral("SETUP")));
    EXPECT_TRUE(perekam.teks().isEmpty()) << perekam.terakhir().toStdString();
}

// The welcome page opens on its "OK": Enter goes on to the checklist.
TEST_F(Wizard, SambutanOkDenganEnter)
{
    ui::pasangEnterMenekanTombol();
    utama();
    auto* s = qobject_cast<SETUP*>(m->bukaJendela(QStringLiteral("SETUP")));
    ASSERT_TRUE(s);
    QApplication::setActiveWindow(m.get());
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), s->Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    tutupTertunda();
    EXPECT_TRUE(jendelaMdi().contains(QStringLiteral("SETUP1")));
}

TEST_F(Wizard, DaftarPeriksaMenunjukkanLangkahTersimpan)
{
    d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 's' WHERE nama IN ('perusahaan', 'pelanggan')"));
    utama();
    SETUP1* s1 = daftarPeriksa();
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->windowTitle(), QStringLiteral("Setup Awal"));
    const struct {
        const char* langkah;
        const char* label;
        bool sudah;
    } kasus[] = {
        {"perusahaan", "Label11", true}, {"barang", "Label12", false}, {"salesman", "Label13", false},
        {"pelanggan", "Label15", true},  {"pemasok", "Label14", false},
    };
    for (const auto& k : kasus) {
        auto* l = s1->findChild<QLabel*>(QString::fromLatin1(k.label));
        ASSERT_TRUE(l) << k.label;
        EXPECT_EQ(l, s1->label(QString::fromLatin1(k.langkah)));
        EXPECT_EQ(l->text(), k.sudah ? QStringLiteral("sudah") : QStringLiteral("belum")) << k.langkah;
        EXPECT_EQ(biru(l), k.sudah) << k.langkah;
        EXPECT_EQ(s1->tombol(QString::fromLatin1(k.langkah))->text(), QStringLiteral("Isi disini"));
    }
    s1->Command7->click();
    tutupTertunda();
    EXPECT_FALSE(jendelaMdi().contains(QStringLiteral("SETUP1")));
    // The checklist changes nothing itself.
    EXPECT_TRUE(m->sesi().setup);
}

// A step done outside the wizard (a salesman saved from the launcher's list, here written as its
// save writes it) shows as done as soon as the user comes back to the checklist, whichever way:
// the keyboard into it, a click on its text, its frame activated (its title bar clicked).
TEST_F(Wizard, DaftarPeriksaMengikutiLangkahDiLuarWizard)
{
    enum class Kembali { Fokus, KlikTeks, Bingkai };
    for (const Kembali cara : {Kembali::Fokus, Kembali::KlikTeks, Kembali::Bingkai}) {
        SCOPED_TRACE(int(cara));
        d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 'b' WHERE nama = 'salesman'"));
        utama();
        SETUP1* s1 = daftarPeriksa();
        ASSERT_TRUE(s1);
        QApplication::setActiveWindow(m.get());
        QCoreApplication::processEvents();
        // Another window of the area in front, holding the focus.
        auto* lain = new QLineEdit;
        QMdiSubWindow* bingkaiLain = m->mdiArea->addSubWindow(lain);
        bingkaiLain->show();
        m->mdiArea->setActiveSubWindow(bingkaiLain);
        lain->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(s1->label(QStringLiteral("salesman"))->text(), QStringLiteral("belum"));
        d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 's' WHERE nama = 'salesman'"));
        switch (cara) {
        case Kembali::Fokus: s1->Command7->setFocus(); break;
        case Kembali::KlikTeks: QTest::mouseClick(s1->label(QStringLiteral("barang")), Qt::LeftButton); break;
        case Kembali::Bingkai:
            m->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(s1->parentWidget()));
            break;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(s1->label(QStringLiteral("salesman"))->text(), QStringLiteral("sudah"));
        EXPECT_TRUE(biru(s1->label(QStringLiteral("salesman"))));
        EXPECT_EQ(s1->label(QStringLiteral("pelanggan"))->text(), QStringLiteral("belum"));
        m.reset();
        tutupTertunda();
    }
}

// The company step closed by its close box with the company typed and not saved: asked first; a
// Yes ends the wizard, stores nothing and marks no step done, and the checklist still says
// "belum" for the company.
TEST_F(Wizard, PerusahaanDitutupTanpaSimpan)
{
    utama();
    SETUP1* s1 = daftarPeriksa();
    s1->tombol(QStringLiteral("perusahaan"))->click();
    auto* p = qobject_cast<perusahaan*>(m->mdiArea->activeSubWindow()->widget());
    ASSERT_TRUE(p);
    QApplication::setActiveWindow(m.get());
    p->txtkode->setFocus();
    QTest::keyClicks(p->txtkode, QStringLiteral("SF"));
    QTest::keyClicks(p->txtnama, QStringLiteral("PBF SEHAT FARMA"));
    perekam.jawabBerikut(false);
    p->parentWidget()->close();
    EXPECT_EQ(perekam.teks(), QStringList{ui::teksBelumDisimpan()});
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(m->sesi().setup);

    perekam.bersihkan();
    perekam.jawabBerikut(true);
    p->parentWidget()->close();
    tutupTertunda();
    EXPECT_EQ(perekam.teks(), QStringList{ui::teksBelumDisimpan()});
    EXPECT_FALSE(m->sesi().setup);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nama FROM perusahaan")), QStringList{});
    EXPECT_EQ(ceksetup(), (QStringList{"setup=s", "perusahaan=b", "barang=b", "salesman=b", "pelanggan=b", "pemasok=b"}));
    for (const char* langkah : {"perusahaan", "barang", "salesman", "pelanggan", "pemasok"})
        EXPECT_EQ(s1->label(QString::fromLatin1(langkah))->text(), QStringLiteral("belum")) << langkah;
}

TEST_F(Wizard, IsiDisiniMembukaJendelaSebagaiLangkah)
{
    utama();
    SETUP1* s1 = daftarPeriksa();
    s1->tombol(QStringLiteral("barang"))->click();
    auto* w = qobject_cast<LangkahUji*>(m->mdiArea->activeSubWindow()->widget());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), QStringLiteral("Dbarang"));
    EXPECT_TRUE(w->lanjut_->isVisible());
    EXPECT_FALSE(w->lanjut_->isEnabled());  // until an item is saved
    for (const char* mati : {"Mulai Cari", "Cek HPP", "Refresh", "Edit Etalase", "(&H)apus", "(E)dit", "(K)artu", "Keluar"})
        EXPECT_FALSE(tombolDi(w, QString::fromLatin1(mati))->isEnabled()) << mati;
    EXPECT_TRUE(tombolDi(w, QStringLiteral("&Isi Baru"))->isEnabled());
    EXPECT_TRUE(tombolDi(w->isian, QStringLiteral("keluarIsian"))->isEnabled());

    // Opening it again while it is open: the same window, still one checklist connection.
    s1->tombol(QStringLiteral("barang"))->click();
    EXPECT_EQ(m->mdiArea->activeSubWindow()->widget(), w);

    // The entry window's save enables "Lanjutkan"; it turns the label to "sudah" and closes the
    // list, which ends the wizard.
    setup_awal::tandaiSelesai(database::koneksi(), QStringLiteral("barang"));
    w->lanjut_->setEnabled(true);
    QPointer<LangkahUji> jaga(w);
    w->lanjut_->click();
    EXPECT_EQ(s1->label(QStringLiteral("barang"))->text(), QStringLiteral("sudah"));
    EXPECT_TRUE(biru(s1->label(QStringLiteral("barang"))));
    EXPECT_EQ(s1->label(QStringLiteral("salesman"))->text(), QStringLiteral("belum"));
    EXPECT_FALSE(m->sesi().setup);
    EXPECT_EQ(ceksetup(), (QStringList{"setup=s", "perusahaan=b", "barang=s", "salesman=b", "pelanggan=b", "pemasok=b"}));
    tutupTertunda();
    EXPECT_TRUE(jaga.isNull());

    // The checklist still opens the steps, without touching the checklist rows any more.
    d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 'b' WHERE nama = 'salesman'"));
    s1->tombol(QStringLiteral("salesman"))->click();
    auto* sales = qobject_cast<LangkahUji*>(m->mdiArea->activeSubWindow()->widget());
    ASSERT_TRUE(sales);
    EXPECT_TRUE(tombolDi(sales, QStringLiteral("Command5"))->isVisible());
    EXPECT_FALSE(tombolDi(sales, QStringLiteral("Hapus"))->isEnabled());
    EXPECT_TRUE(tombolDi(sales, QStringLiteral("Pilih"))->isEnabled());
    sales->close();
    EXPECT_EQ(ceksetup().value(3), QStringLiteral("salesman=b"));
    EXPECT_EQ(s1->label(QStringLiteral("salesman"))->text(), QStringLiteral("belum"));
}

TEST_F(Wizard, PerusahaanSebagaiLangkahPertama)
{
    utama();
    SETUP1* s1 = daftarPeriksa();
    s1->tombol(QStringLiteral("perusahaan"))->click();
    auto* p = qobject_cast<perusahaan*>(m->mdiArea->activeSubWindow()->widget());
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Command4->isVisible());
    EXPECT_FALSE(p->Command4->isEnabled());
    EXPECT_FALSE(p->Command2->isEnabled());
    EXPECT_FALSE(p->txtkode->isReadOnly());
    p->txtkode->setText(QStringLiteral("001"));
    p->txtnama->setText(QStringLiteral("TOKO BARU"));
    p->txtalamat->setText(QStringLiteral("Jl. Baru"));
    p->txttelepon->setText(QStringLiteral("1"));
    p->txtfax->setText(QStringLiteral("CV"));
    p->Command1->click();
    ASSERT_TRUE(p->Command4->isEnabled());
    EXPECT_EQ(ceksetup().value(1), QStringLiteral("perusahaan=s"));
    EXPECT_TRUE(m->sesi().setup);
    p->Command4->click();
    EXPECT_EQ(s1->label(QStringLiteral("perusahaan"))->text(), QStringLiteral("sudah"));
    EXPECT_FALSE(m->sesi().setup);
    EXPECT_EQ(ceksetup().value(0), QStringLiteral("setup=s"));
}

TEST_F(Wizard, DaftarPemasokTanpaPemasokTersimpan)
{
    utama();
    SETUP1* s1 = daftarPeriksa();
    s1->tombol(QStringLiteral("pemasok"))->click();
    auto* w = qobject_cast<LangkahUji*>(m->mdiArea->activeSubWindow()->widget());
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->lanjut_->isVisible());
    EXPECT_TRUE(w->lanjut_->isEnabled());
    EXPECT_FALSE(tombolDi(w, QStringLiteral("Edit"))->isEnabled());
    EXPECT_TRUE(tombolDi(w, QStringLiteral("Keluar"))->isEnabled());

    w->close();
    tutupTertunda();
    EXPECT_FALSE(m->sesi().setup);
    EXPECT_EQ(ceksetup(), (QStringList{"setup=s", "perusahaan=b", "barang=b", "salesman=b", "pelanggan=b", "pemasok=b"}));
    EXPECT_FALSE(jendelaMdi().contains(QStringLiteral("SETUP2")));
    EXPECT_EQ(s1->label(QStringLiteral("pemasok"))->text(), QStringLiteral("belum"));
}

TEST_F(Wizard, DaftarPemasokSetelahPemasokTersimpanMenutupWizard)
{
    utama();
    SETUP1* s1 = daftarPeriksa();
    for (const char* langkah : {"perusahaan", "barang", "salesman", "pelanggan"})
        s1->tombol(QString::fromLatin1(langkah))->click();
    s1->tombol(QStringLiteral("pemasok"))->click();
    auto* w = qobject_cast<LangkahUji*>(m->mdiArea->activeSubWindow()->widget());
    ASSERT_TRUE(w);
    EXPECT_EQ(jendelaMdi(), (QStringList{"SETUP1", "perusahaan", "Dbarang", "Dsales", "Dpelanggan", "DPemasok"}));

    // A supplier saved in the wizard; the item step was never done.
    setup_awal::tandaiSelesai(database::koneksi(), QStringLiteral("pemasok"));
    w->close();
    tutupTertunda();
    EXPECT_FALSE(m->sesi().setup);
    EXPECT_EQ(ceksetup(), (QStringList{"setup=s", "perusahaan=b", "barang=b", "salesman=b", "pelanggan=b", "pemasok=s"}));
    EXPECT_EQ(jendelaMdi(), (QStringList{"SETUP1", "SETUP2"}));
    EXPECT_EQ(s1->label(QStringLiteral("pemasok"))->text(), QStringLiteral("sudah"));
    // The other steps closed after the wizard had ended: only their own label rule applied.
    EXPECT_EQ(s1->label(QStringLiteral("barang"))->text(), QStringLiteral("belum"));

    // The closing page.
    auto* akhir = m->mdiArea->activeSubWindow()->widget();
    EXPECT_EQ(akhir->windowTitle(), QStringLiteral("Setup Awal Selesai"));
    QStringList teks;
    for (QLabel* l : akhir->findChildren<QLabel*>())
        teks << l->text();
    EXPECT_EQ(teks, (QStringList{"SELAMAT !!!  Proses setup awal sudah selesai. Untuk setup-setup tambahan seperti :",
                                 "- mengisi data bank ", "- mengisi data BG ", "- menambah user / mengatur hak akses",
                                 "bisa Anda kerjakan sendiri sewaktu - waktu."}));
    static_cast<QPushButton*>(tombolDi(akhir, QStringLiteral("Command1")))->click();
    tutupTertunda();
    EXPECT_EQ(jendelaMdi(), QStringList{"SETUP1"});

    // Outside the wizard the supplier list only sets its label.
    d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 'b' WHERE nama = 'setup'"));
    s1->label(QStringLiteral("pemasok"))->setText(QStringLiteral("belum"));
    s1->tombol(QStringLiteral("pemasok"))->click();
    m->mdiArea->activeSubWindow()->widget()->close();
    tutupTertunda();
    EXPECT_EQ(ceksetup().value(0), QStringLiteral("setup=b"));
    EXPECT_EQ(s1->label(QStringLiteral("pemasok"))->text(), QStringLiteral("sudah"));
    EXPECT_EQ(jendelaMdi(), QStringList{"SETUP1"});
}

#include "setup_awal_test.moc"

// "OK, Saya ingin memulai" ends the checklist with a step window still open: the buttons the
// step had switched off work again, so the salesman list can be closed by its "Keluar".
TEST_F(Wizard, LangkahTerbukaBisaDitutupSetelahWizard)
{
    utama();
    SETUP1* s1 = daftarPeriksa();
    s1->tombol(QStringLiteral("salesman"))->click();
    auto* sales = qobject_cast<LangkahUji*>(m->mdiArea->activeSubWindow()->widget());
    ASSERT_TRUE(sales);
    QWidget* keluar = tombolDi(sales, QStringLiteral("Keluar"));
    ASSERT_FALSE(keluar->isEnabled());
    ASSERT_FALSE(sales->lanjut_->isEnabled());

    s1->Command7->click();
    tutupTertunda();
    EXPECT_FALSE(jendelaMdi().contains(QStringLiteral("SETUP1")));
    EXPECT_TRUE(keluar->isEnabled());
    EXPECT_TRUE(tombolDi(sales, QStringLiteral("Hapus"))->isEnabled());
    // A button the window keeps off for itself stays off.
    EXPECT_FALSE(sales->lanjut_->isEnabled());
}
