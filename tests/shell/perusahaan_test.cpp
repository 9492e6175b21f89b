// The company row and its window, opened from the menu and as the setup wizard's first step.
#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QFile>
#include <QTest>

#include "core/database.h"
#include "core/hak.h"
#include "core/lokasi.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/daftar.h"
#include "ui/langkah_setup.h"
#include "shell/windows/perusahaan.h"
#include "tests/support/database_uji.h"
#include "tests/ui/tutup_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

// What the wizard's "Isi disini" does to the window.
void jadikanLangkahPerusahaan(QWidget* w)
{
    // cari's result is dereferenced at once, so the name given has to be a known step. The same
    // word names the step's row in ceksetup.
    langkah_setup::jadikanLangkah(w, *langkah_setup::cari(QStringLiteral("perusahaan")));
}

// Each test gets a fresh database file, a session and a message recorder. The file is reachable
// two ways, through d.db() and through the shared connection, so a row written by a window on
// either one shows up in the queries below.
class JendelaPerusahaan : public ::testing::Test {
protected:
    // The members are built before this body runs, so d.path() already names a file. bukaFile
    // returns a value only on failure. EXPECT is used because gtest's ASSERT macros cannot return
    // from a constructor.
    JendelaPerusahaan()
    {
        daftarJendelaCore();
        // Windows opened from the menu work on the program's shared connection: this file.
        EXPECT_FALSE(database::bukaFile(d.path()).has_value());
        sesi.userId = QStringLiteral("01");
    }
    // This body runs before the members are destroyed, so the shared connection lets go of the
    // file while d still exists.
    ~JendelaPerusahaan() override { database::tutup({}); }

    // Fills just the five mandatory fields. txtKetua and txtNoManajer keep what the window put
    // there, which the expected rows below rely on.
    static void isiSemua(perusahaan& w)
    {
        w.txtkode->setText(QStringLiteral("001"));
        w.txtnama->setText(QStringLiteral("TOKO BARU"));
        w.txtalamat->setText(QStringLiteral("Jl. Asia Afrika 1"));
        w.txttelepon->setText(QStringLiteral("022-123"));
        w.txtfax->setText(QStringLiteral("CV"));
    }

    // Gives one string per row, with the columns joined by bars, so a single comparison covers the
    // whole row and an empty list means nothing was stored. In SQL a NULL in one column would make
    // the whole joined string NULL.
    QStringList perusahaanTersimpan()
    {
        return uji::kolom(d.db(), QStringLiteral("SELECT kode || '|' || nama || '|' || alamat || '|' || telepon || '|' || fax "
                                            "|| '|' || ketua || '|' || no_manajer FROM perusahaan"));
    }

    // Ordering by rowid fixes the positions: value(0) is the "setup" row and value(1) the
    // company's. value() gives an empty string when out of range, so a missing row fails the
    // comparison instead of crashing.
    QStringList ceksetup()
    {
        return uji::kolom(d.db(), QStringLiteral("SELECT nama || '=' || Status FROM ceksetup ORDER BY rowid"));
    }

    // processEvents alone does not carry out deleteLater, so those events are sent explicitly. The
    // second round catches deletions that the first one queued.
    static void tutupTertunda()
    {
        for (int i = 0; i < 2; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    uji::DatabaseUji d;
    Sesi sesi;
    ui::PerekamPesan perekam;
};

}  // namespace

// Opened from the menu with the company typed and not saved, "Keluar", the close box and Esc ask
// first; nothing is stored either way.
TEST_F(JendelaPerusahaan, TanyaSebelumTutup)
{
    // Declared outside the lambda so that the window outlives the call that builds it. A further
    // call would replace the window and destroy the one before.
    std::unique_ptr<perusahaan> w;
    uji::ujiIsianTanyaTutup(
        [&] {
            w = std::make_unique<perusahaan>(d.db(), sesi);
            w->show();
            return uji::IsianTutup{w.get(), w->Command2, w->txtnama};
        },
        QStringLiteral("PBF SEHAT FARMA"), perekam);
    w.reset();
    EXPECT_TRUE(perusahaanTersimpan().isEmpty());
}

TEST_F(JendelaPerusahaan, KolomWajibHarusDiisi)
{
    perusahaan w(d.db(), sesi);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Data Perusahaan"));
    // An empty table: the code is open for the first row.
    EXPECT_FALSE(w.txtkode->isReadOnly());
    EXPECT_EQ(w.txtKetua->text(), QStringLiteral("-"));
    EXPECT_TRUE(w.Command4->isHidden());

    // Each pass refills all five fields and blanks one, so the message can only come from that
    // one; in the second pass only the name is empty. Clearing the recorder first makes the count
    // of 1 belong to this click alone.
    for (QLineEdit* kosong : {w.txtkode, w.txtnama, w.txtalamat, w.txttelepon, w.txtfax}) {
        perekam.bersihkan();
        isiSemua(w);
        kosong->clear();
        w.Command1->click();
        ASSERT_EQ(perekam.semua().size(), 1) << kosong->objectName().toStdString();
        EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Data harus dilengkapi !"));
        EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    }
    EXPECT_TRUE(perusahaanTersimpan().isEmpty());
    EXPECT_EQ(ceksetup().value(1), QStringLiteral("perusahaan=b"));
}

TEST_F(JendelaPerusahaan, SimpanPertamaDariMenu)
{
    // Every position of the rights string is set to '1' before terapkanHak applies it, so no
    // missing right keeps the menu entry from opening the window.
    auto m = std::make_unique<MDIForm1>(d.db(), QStringLiteral("ADMIN"));
    m->sesi().userId = QStringLiteral("01");
    m->sesi().hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
    m->terapkanHak();
    m->show();
    m->item(QStringLiteral("m84"))->trigger();
    auto* w = qobject_cast<perusahaan*>(m->mdiArea->activeSubWindow()->widget());
    ASSERT_NE(w, nullptr);
    // Becomes null when the window is deleted, so the end of the test can check that without
    // touching the dangling w.
    QPointer<perusahaan> jaga(w);

    isiSemua(*w);
    w->txtKetua->clear();  // signatories may be empty
    // "Simpan" pressed by Enter, as a keyboard user reaches it.
    ui::pasangEnterMenekanTombol();
    QApplication::setActiveWindow(m.get());
    w->Command1->setFocus();
    QTest::keyClick(w->Command1, Qt::Key_Return);

    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    // The cleared txtKetua gives the empty part between the last two bars, while the untouched
    // txtNoManajer is stored with its default "-".
    EXPECT_EQ(perusahaanTersimpan(), QStringList{"001|TOKO BARU|Jl. Asia Afrika 1|022-123|CV||-"});
    EXPECT_EQ(ceksetup().value(1), QStringLiteral("perusahaan=s"));
    EXPECT_EQ(ceksetup().value(0), QStringLiteral("setup=b"));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("TOKO BARU"));
    // From the menu the window closes after its save.
    tutupTertunda();
    EXPECT_TRUE(jaga.isNull());
    EXPECT_TRUE(kunciBebas(d.db()));
}

// While the program works on the sample, its title says so, also after the company data is saved.
TEST_F(JendelaPerusahaan, JudulTetapMenandaiDataContoh)
{
    QTemporaryDir program;
    // The copy lies at the path pathContoh derives from the folder later passed to
    // setelFolderProgram, so the open file and the program folder agree before the main window is
    // built.
    const QString contoh = database::pathContoh(program.path());
    database::tutup({});
    ASSERT_TRUE(QFile::copy(d.path(), contoh));
    ASSERT_FALSE(database::bukaFile(contoh).has_value());
    lokasi::setelFolderProgram(program.path());
    {
        // Uses koneksi() because d.db() still points at the original file, not at the copy.
        auto m = std::make_unique<MDIForm1>(database::koneksi(), QStringLiteral("ADMIN"));
        m->sesi().userId = QStringLiteral("01");
        m->sesi().hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
        m->terapkanHak();
        m->show();
        m->tampilkanJudul();
        EXPECT_EQ(m->windowTitle(), QStringLiteral("selvantar - DATA CONTOH"));
        m->item(QStringLiteral("m84"))->trigger();
        auto* w = qobject_cast<perusahaan*>(m->mdiArea->activeSubWindow()->widget());
        ASSERT_NE(w, nullptr);
        isiSemua(*w);
        w->Command1->click();
        EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
        EXPECT_EQ(m->windowTitle(), QStringLiteral("TOKO BARU - DATA CONTOH"));
        tutupTertunda();
    }
    // The folder setting outlives the test, so it is put back once the main window is gone.
    lokasi::setelFolderProgram({});
}

TEST_F(JendelaPerusahaan, SimpanBerikutnyaTidakMengubahKode)
{
    d.jalankan(QStringLiteral("INSERT INTO perusahaan (kode, nama, alamat, telepon, fax, ketua) "
                              "VALUES ('001', 'TOKO LAMA', 'Jl. Lama', '1', 'PT', 'Budi')"));
    perusahaan w(d.db(), sesi);
    EXPECT_TRUE(w.txtkode->isReadOnly());
    EXPECT_EQ(w.txtnama->text(), QStringLiteral("TOKO LAMA"));
    EXPECT_EQ(w.txtKetua->text(), QStringLiteral("Budi"));
    w.txtnama->setText(QStringLiteral("TOKO BARU"));
    w.txtNoManajer->setText(QStringLiteral("M-1"));
    w.Command1->click();
    EXPECT_EQ(perusahaanTersimpan(), QStringList{"001|TOKO BARU|Jl. Lama|1|PT|Budi|M-1"});

    // A code that names no row writes nothing.
    perusahaan lain(d.db(), sesi);
    jadikanLangkahPerusahaan(&lain);
    lain.txtkode->setText(QStringLiteral("002"));
    lain.txtnama->setText(QStringLiteral("SALAH"));
    lain.Command1->click();
    // Only '001' exists, so saving '002' fails with this message. The row stays as it was, and the
    // button and the lock are free for another try.
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("isian terlalu panjang!"));
    EXPECT_EQ(perusahaanTersimpan(), QStringList{"001|TOKO BARU|Jl. Lama|1|PT|Budi|M-1"});
    EXPECT_TRUE(lain.Command1->isEnabled());
    EXPECT_TRUE(kunciBebas(d.db()));
}

// A shop's full name reads whole in "Nama Usaha", in the wizard's window as from the menu.
TEST_F(JendelaPerusahaan, NamaUsahaTerbacaUtuh)
{
    sesi.setup = true;
    perusahaan w(d.db(), sesi);
    jadikanLangkahPerusahaan(&w);
    w.show();
    const QString nama = QStringLiteral("TOKO BANGUNAN SENTOSA ABADI JAYA");
    w.txtnama->setText(nama);
    // The text must be narrower than the field by more than 8 pixels: a field 200 wide needs a
    // text below 192.
    EXPECT_LT(w.txtnama->fontMetrics().horizontalAdvance(nama), w.txtnama->width() - 8);
}

TEST_F(JendelaPerusahaan, LangkahWizard)
{
    sesi.setup = true;
    // Created with new because WA_DeleteOnClose makes closing delete it; on the stack it would be
    // destroyed twice.
    auto* w = new perusahaan(d.db(), sesi);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<perusahaan> jaga(w);
    // Both spies are attached before anything is clicked, so their counts cover every emission
    // from the save and the close.
    QSignalSpy langkah(w, &perusahaan::langkahSetupSelesai);
    QSignalSpy nama(w, &perusahaan::namaTersimpan);
    jadikanLangkahPerusahaan(w);
    w->show();
    EXPECT_TRUE(w->Command4->isVisible());
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_FALSE(w->txtkode->isReadOnly());

    isiSemua(*w);
    w->Command1->click();
    // The wizard's window stays open for "Lanjutkan".
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_EQ(nama.size(), 1);
    EXPECT_EQ(nama[0][0].toString(), QStringLiteral("TOKO BARU"));
    EXPECT_EQ(ceksetup(), (QStringList{"setup=b", "perusahaan=s", "barang=b", "salesman=b", "pelanggan=b", "pemasok=b"}));

    w->Command4->click();
    // One click both finishes the step and closes the window, yet the signal must come once only.
    EXPECT_EQ(langkah.size(), 1);
    // The window works on the fixture's own session, not a copy, so the end of the wizard is
    // visible here.
    EXPECT_FALSE(sesi.setup);
    // Closing during the wizard ends it for good; the steps not done stay open.
    EXPECT_EQ(ceksetup(), (QStringList{"setup=s", "perusahaan=s", "barang=b", "salesman=b", "pelanggan=b", "pemasok=b"}));
    tutupTertunda();
    EXPECT_TRUE(jaga.isNull());
}

TEST_F(JendelaPerusahaan, DitutupDiTengahWizardTanpaSimpan)
{
    sesi.setup = true;
    {
        perusahaan w(d.db(), sesi);
        QSignalSpy langkah(&w, &perusahaan::langkahSetupSelesai);
        jadikanLangkahPerusahaan(&w);
        w.show();
        w.close();
        // The step signal comes even though nothing was saved, so it tells that the step window is
        // finished with, not that its data exists.
        EXPECT_EQ(langkah.size(), 1);
    }
    // The wizard ends; no step is marked done, the company's least.
    EXPECT_FALSE(sesi.setup);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nama FROM ceksetup WHERE Status = 's'")), QStringList{"setup"});
    EXPECT_TRUE(perusahaanTersimpan().isEmpty());

    // Outside the wizard closing changes nothing.
    perusahaan w(d.db(), sesi);
    w.show();
    w.close();
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nama FROM ceksetup WHERE Status = 's'")), QStringList{"setup"});
}

TEST_F(JendelaPerusahaan, KunciTerpakaiTidakMenulis)
{
    // 'n' in the "simpan" row marks the save lock as taken, as if another user were saving. It has
    // to be set before the click.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    perusahaan w(d.db(), sesi);
    isiSemua(w);
    w.Command1->click();
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("User lain sedang melakukan penyimpanan.")));
    EXPECT_TRUE(perusahaanTersimpan().isEmpty());
    EXPECT_EQ(ceksetup().value(1), QStringLiteral("perusahaan=b"));
    // The refused save leaves the button on, so the user can try again once the lock is free.
    EXPECT_TRUE(w.Command1->isEnabled());
}
