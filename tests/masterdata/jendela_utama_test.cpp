// The master-data lists inside the main window: the setup wizard's guided layout only where the
// wizard opens them, lists re-read when brought forward, the launcher staying behind when a
// window closes, and the account pickers of the item and partner entries offering their class.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "core/database.h"
#include "core/setup_awal.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/Menu.h"
#include "shell/windows/daftar.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/windows/DPemasok.h"
#include "masterdata/windows/Dbarang.h"
#include "masterdata/windows/Dpelanggan.h"
#include "masterdata/windows/IsiPemasok.h"
#include "masterdata/windows/Isibarang.h"
#include "masterdata/windows/Isibarang2.h"
#include "masterdata/windows/Isipelanggan.h"
#include "masterdata/windows/daftar.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

class JendelaUtamaMasterdata : public ::testing::Test {
protected:
    JendelaUtamaMasterdata()
    {
        daftarJendelaCore();
        daftarJendelaMasterdata();
        EXPECT_FALSE(database::bukaFile(d.path()));
        m = std::make_unique<MDIForm1>(database::koneksi(), QStringLiteral("ADMIN"));
        uji::masukDenganSemuaHak(*m);
        m->show();
    }
    ~JendelaUtamaMasterdata() override
    {
        m->close();
        m.reset();
        database::tutup({});
    }

    // The wizard running, its checklist open again.
    void mulaiWizard()
    {
        d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 'b'"));
        m->sesi().setup = true;
    }

    template <typename T>
    T* aktif() const
    {
        QMdiSubWindow* sub = m->mdiArea->activeSubWindow();
        return sub ? qobject_cast<T*>(sub->widget()) : nullptr;
    }

    template <typename T>
    T* bukaDariMenu(const char* item)
    {
        m->item(QString::fromLatin1(item))->trigger();
        return aktif<T>();
    }

    static void tutupTertunda()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // Opened from the menu while the wizard runs: the normal list with `tombol` enabled and no
    // continue button; its `keluar` closes it.
    template <typename T, typename Tombol>
    void harapDaftarBiasa(const char* item, Tombol tombol, QPushButton* T::*keluar)
    {
        mulaiWizard();
        T* w = bukaDariMenu<T>(item);
        ASSERT_TRUE(w) << item;
        EXPECT_TRUE(w->Command5->isHidden()) << item;
        for (QPushButton* b : tombol(w))
            EXPECT_TRUE(b->isEnabled()) << item << ' ' << b->text().toStdString();
        QPointer<T> ada(w);
        (w->*keluar)->click();
        tutupTertunda();
        EXPECT_FALSE(ada) << item;
    }

    // The account numbers the open account picker lists.
    static QStringList daftarAkun()
    {
        QStringList hasil;
        Dperkiraan_sok* p = Dperkiraan_sok::aktif();
        if (!p)
            return hasil;
        for (int r = 0; r < p->ListView1->model()->rowCount(); ++r)
            hasil << p->ListView1->model()->index(r, 0).data().toString();
        return hasil;
    }

    // What the account lookup of a partner list's new-partner entry offers.
    template <typename T>
    QStringList akunIsianMitra(const char* item)
    {
        T* daftar = bukaDariMenu<T>(item);
        if (!daftar)
            return {QStringLiteral("(no list)")};
        daftar->Command1->click();
        if (!daftar->isian())
            return {QStringLiteral("(no entry window)")};
        daftar->isian()->Command1->click();
        return daftarAkun();
    }

    QStringList akunKelas(const QString& syarat) const
    {
        return uji::kolom(d.db(), QStringLiteral("SELECT perkiraan FROM coa WHERE tingkat = 'D' AND ") + syarat +
                                      QStringLiteral(" ORDER BY perkiraan"));
    }

    uji::DatabaseUji d{uji::DatabaseUji::Isi::Sample};
    ui::PerekamPesan perekam;
    std::unique_ptr<MDIForm1> m;
};

}  // namespace

TEST_F(JendelaUtamaMasterdata, ModeSetupHanyaDariWizard)
{
    // From the menu while the wizard runs: the normal lists, every button on ("Mulai cari" waits
    // for a search text, as in any list), and "Keluar" closes them.
    harapDaftarBiasa<Dbarang>("m71", [](Dbarang* w) {
        return QList<QPushButton*>{w->cmdedit, w->cmdhapus, w->cmdkartu, w->cmdhpp, w->cmdrefresh, w->cmdkeluar};
    }, &Dbarang::cmdkeluar);
    harapDaftarBiasa<Dpelanggan>("m23", [](Dpelanggan* w) {
        return QList<QPushButton*>{w->Command3, w->cmdhapus, w->cmdkoreksi, w->cmdkeluar, w->Command4};
    }, &Dpelanggan::Command4);

    // From the wizard's "Isi disini": the guided layout, also for a list the menu opened first.
    mulaiWizard();
    Dpelanggan* pelanggan = bukaDariMenu<Dpelanggan>("m23");
    ASSERT_TRUE(pelanggan);
    QWidget* wizard = m->bukaJendela(QStringLiteral("SETUP1"));
    ASSERT_TRUE(wizard);
    qobject_cast<QPushButton*>(wizard->findChild<QWidget*>(QStringLiteral("Command2")))->click();
    Dbarang* barang = aktif<Dbarang>();
    ASSERT_TRUE(barang);
    EXPECT_FALSE(barang->Command5->isHidden());
    for (QPushButton* b : {barang->cmdedit, barang->cmdhapus, barang->cmdkartu, barang->cmdrefresh, barang->cmdkeluar})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(barang->cmdisi->isEnabled());

    qobject_cast<QPushButton*>(wizard->findChild<QWidget*>(QStringLiteral("Command4")))->click();
    EXPECT_EQ(aktif<Dpelanggan>(), pelanggan);
    EXPECT_FALSE(pelanggan->Command5->isHidden());
    for (QPushButton* b : {pelanggan->Command2, pelanggan->Command3, pelanggan->cmdhapus, pelanggan->cmdkoreksi,
                           pelanggan->cmdkeluar})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    wizard->close();
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
}

TEST_F(JendelaUtamaMasterdata, DaftarDibacaUlangSaatDimajukan)
{
    auto* pelanggan = bukaDariMenu<Dpelanggan>("m23");
    ASSERT_TRUE(pelanggan);
    auto* pemasok = bukaDariMenu<DPemasok>("m43");
    ASSERT_TRUE(pemasok);
    const int awalPelanggan = pelanggan->flexgrid->model()->rowCount();
    const int awalPemasok = pemasok->flexgrid->model()->rowCount();

    // Another user adds one of each on a connection of their own.
    const QSqlDatabase lain = d.sambungan(QStringLiteral("lain"));
    sql::jalankan(lain, QStringLiteral("INSERT INTO pelanggan (kode, nama) VALUES ('CBARU', 'Pelanggan Baru')"));
    sql::jalankan(lain, QStringLiteral("INSERT INTO pemasok (kode, nama) VALUES ('PBARU', 'Pemasok Baru')"));
    EXPECT_EQ(pelanggan->flexgrid->model()->rowCount(), awalPelanggan);

    // The launcher brings the customer list forward, the menu the supplier list.
    QTest::mouseClick(m->launcher->area(11), Qt::LeftButton);
    EXPECT_EQ(aktif<Dpelanggan>(), pelanggan);
    EXPECT_EQ(pelanggan->flexgrid->model()->rowCount(), awalPelanggan + 1);
    m->item(QStringLiteral("m43"))->trigger();
    EXPECT_EQ(aktif<DPemasok>(), pemasok);
    EXPECT_EQ(pemasok->flexgrid->model()->rowCount(), awalPemasok + 1);
}

TEST_F(JendelaUtamaMasterdata, MenutupJendelaTidakMemajukanLauncher)
{
    auto* pelanggan = bukaDariMenu<Dpelanggan>("m23");
    ASSERT_TRUE(pelanggan);
    auto* pemasok = bukaDariMenu<DPemasok>("m43");
    ASSERT_TRUE(pemasok);
    pemasok->Command4->click();
    tutupTertunda();
    ASSERT_TRUE(m->mdiArea->activeSubWindow());
    EXPECT_EQ(aktif<Dpelanggan>(), pelanggan);
    // The launcher stays below the list that is left.
    const QList<QMdiSubWindow*> urutan = m->mdiArea->subWindowList(QMdiArea::StackingOrder);
    ASSERT_FALSE(urutan.isEmpty());
    EXPECT_EQ(urutan.last()->widget(), pelanggan);
}

// A partner's entry window (a window of its own over the program) closed with Esc: once the main
// window has the keyboard back, the list the user came from is in front again, where the platform
// gave the keyboard to the launcher at once or only a moment later. After the user's own click on
// the launcher, the launcher stays.
TEST_F(JendelaUtamaMasterdata, MenutupIsianMitraKembaliKeDaftar)
{
    auto* pelanggan = bukaDariMenu<Dpelanggan>("m23");
    auto* pemasok = bukaDariMenu<DPemasok>("m43");
    ASSERT_TRUE(pelanggan && pemasok);
    auto* menu = qobject_cast<QMdiSubWindow*>(m->launcher->parentWidget());
    ASSERT_TRUE(menu);
    const auto tutupIsian = [&](QWidget* daftar, QPushButton* isiBaru, const std::function<QWidget*()>& isian,
                                bool launcherSesudahnya) {
        m->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(daftar->parentWidget()));
        isiBaru->click();
        QWidget* w = isian();
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->isWindow());
        QTest::keyClick(w, Qt::Key_Escape);
        QApplication::setActiveWindow(m.get());
        if (launcherSesudahnya)
            tutupTertunda();
        m->mdiArea->setActiveSubWindow(menu);
        tutupTertunda();
        ASSERT_TRUE(m->mdiArea->activeSubWindow());
        EXPECT_EQ(m->mdiArea->activeSubWindow()->widget(), daftar)
            << m->mdiArea->activeSubWindow()->widget()->objectName().toStdString();
    };
    tutupIsian(pelanggan, pelanggan->Command1, [&]() -> QWidget* { return pelanggan->isian(); }, false);
    tutupIsian(pemasok, pemasok->Command1, [&]() -> QWidget* { return pemasok->isian(); }, true);
    QTest::mouseClick(m->launcher, Qt::LeftButton);
    m->mdiArea->setActiveSubWindow(menu);
    tutupTertunda();
    EXPECT_EQ(m->mdiArea->activeSubWindow(), menu);
}

TEST_F(JendelaUtamaMasterdata, PemilihAkunMenurutKelas)
{
    const QStringList aktiva = akunKelas(QStringLiteral("grup = 'AKTIVA'"));
    const QStringList pendapatan = akunKelas(QStringLiteral("grup = 'PENDAPATAN'"));
    const QStringList hpp = akunKelas(QStringLiteral("grup = 'HPP'"));
    const QStringList hutang = akunKelas(QStringLiteral("grup = 'HUTANG'"));
    ASSERT_FALSE(pendapatan.isEmpty());

    QWidget* dibuat = m->bukaJendela(QStringLiteral("Isibarang"));
    auto* barang = qobject_cast<Isibarang*>(dibuat);
    ASSERT_TRUE(barang);
    const struct {
        QPushButton* tombol;
        QStringList akun;
    } kasus[] = {{barang->Command2, aktiva}, {barang->Command3, pendapatan}, {barang->Command4, hpp}};
    for (const auto& k : kasus) {
        k.tombol->click();
        EXPECT_EQ(daftarAkun(), k.akun) << k.tombol->objectName().toStdString();
    }
    barang->close();

    EXPECT_EQ(akunIsianMitra<Dpelanggan>("m23"), aktiva);
    EXPECT_EQ(akunIsianMitra<DPemasok>("m43"), hutang);
}
