// The master-data lists inside the main window: the setup wizard's guided layout only where the
// wizard opens them, lists re-read when brought forward, the launcher staying behind when a
// window closes, and the account pickers of the item and partner entries offering their class.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "core/database.h"
#include "core/hak.h"
#include "core/setup_awal.h"
#include "core/sql.h"
#include "core/windows/MDIForm1.h"
#include "core/windows/Menu.h"
#include "core/windows/daftar.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/windows/DPemasok.h"
#include "masterdata/windows/Dbarang.h"
#include "masterdata/windows/Dpelanggan.h"
#include "masterdata/windows/IsiPemasok.h"
#include "masterdata/windows/Isibarang.h"
#include "masterdata/windows/Isibarang2.h"
#include "masterdata/windows/Isipelanggan.h"
#include "masterdata/windows/daftar.h"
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
        m->sesi().userId = QStringLiteral("01");
        m->sesi().hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
        m->terapkanHak();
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
    // From the menu while the wizard runs: the normal lists, and "Keluar" closes them.
    mulaiWizard();
    Dbarang* barang = bukaDariMenu<Dbarang>("m71");
    ASSERT_TRUE(barang);
    EXPECT_TRUE(barang->Command5->isHidden());
    for (QPushButton* b : {barang->cmdedit, barang->cmdhapus, barang->cmdkartu, barang->cmdhpp, barang->cmdrefresh,
                           barang->cmdkeluar})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    QPointer<Dbarang> barangAda(barang);
    barang->cmdkeluar->click();
    tutupTertunda();
    EXPECT_FALSE(barangAda);

    mulaiWizard();
    Dpelanggan* pelanggan = bukaDariMenu<Dpelanggan>("m23");
    ASSERT_TRUE(pelanggan);
    EXPECT_TRUE(pelanggan->Command5->isHidden());
    // "Mulai cari" waits for a search text, as in any normal list.
    for (QPushButton* b : {pelanggan->Command3, pelanggan->cmdhapus, pelanggan->cmdkoreksi, pelanggan->cmdkeluar,
                           pelanggan->Command4})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    QPointer<Dpelanggan> pelangganAda(pelanggan);
    pelanggan->Command4->click();
    tutupTertunda();
    EXPECT_FALSE(pelangganAda);

    // From the wizard's "Isi disini": the guided layout, also for a list the menu opened first.
    mulaiWizard();
    pelanggan = bukaDariMenu<Dpelanggan>("m23");
    ASSERT_TRUE(pelanggan);
    QWidget* wizard = m->bukaJendela(QStringLiteral("SETUP1"));
    ASSERT_TRUE(wizard);
    qobject_cast<QPushButton*>(wizard->findChild<QWidget*>(QStringLiteral("Command2")))->click();
    barang = aktif<Dbarang>();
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

    auto* pelanggan = bukaDariMenu<Dpelanggan>("m23");
    ASSERT_TRUE(pelanggan);
    pelanggan->Command1->click();
    ASSERT_TRUE(pelanggan->isian());
    pelanggan->isian()->Command1->click();
    EXPECT_EQ(daftarAkun(), aktiva);

    auto* pemasok = bukaDariMenu<DPemasok>("m43");
    ASSERT_TRUE(pemasok);
    pemasok->Command1->click();
    ASSERT_TRUE(pemasok->isian());
    pemasok->isian()->Command1->click();
    EXPECT_EQ(daftarAkun(), hutang);
}
