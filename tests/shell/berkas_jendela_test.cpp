// The database file windows: a new company database from the template with its business-type
// picker, the relocation, the backup in its three modes and the way into compression.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include "core/berkas_database.h"
#include "core/cadangan.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/lokasi.h"
#include "core/sql.h"
#include "shell/windows/Form1.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/Menu.h"
#include "shell/windows/Optimasi.h"
#include "shell/windows/Optimasi2.h"
#include "shell/windows/daftar.h"
#include "ui/daftar_berkas.h"
#include "shell/windows/database.h"
#include "shell/windows/databasebaru.h"
#include "shell/windows/jenisusaha.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"
#include "tests/support/fokus_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

void daftarJendelaUji()
{
    static bool sudah = false;
    if (sudah)
        return;
    sudah = true;
    daftarJendelaCore();
    // The compression belongs to another issue; a stand-in takes its name.
    ui::daftarJendela(QStringLiteral("Optimasi3"), [](const ui::KonteksJendela& k) { return new QWidget(k.induk); });
    // A window the user works in beside the backup (a name no menu item opens).
    ui::daftarJendela(QStringLiteral("JendelaKerja"), [](const ui::KonteksJendela& k) {
        auto* w = new QWidget(k.induk);
        w->setObjectName(QStringLiteral("JendelaKerja"));
        auto* tata = new QVBoxLayout(w);
        tata->addWidget(new QLineEdit(w));
        return w;
    });
}

void tutupTertunda()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}


// The company name in a copy, read on a connection of its own.
QStringList namaPerusahaan(const QString& path)
{
    const QString nama = QStringLiteral("lihat");
    QStringList hasil;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama);
        db.setDatabaseName(path);
        if (db.open())
            hasil = uji::kolom(db, QStringLiteral("SELECT nama FROM perusahaan"));
    }
    database::tutup(nama);
    return hasil;
}

constexpr const char* jenisJasa =
    "INSERT INTO jenisusaha (kode, file, jenis, id, keterangan) VALUES ('0100', 'jasa', 'JASA', '2', 'Usaha jasa')";

// The program's folder with its template, the company database in use (the shared connection)
// and a folder for new files.
class BerkasJendela : public ::testing::Test {
protected:
    BerkasJendela()
    {
        daftarJendelaUji();
        lokasi::setelFolderProgram(program.path());
        // The template: the business type 'JASA' with a chart of its own.
        {
            uji::DatabaseUji t;
            t.jalankan(QString::fromLatin1(jenisJasa) +
                       QStringLiteral(";INSERT INTO coa_template (kodecoa, perkiraan, deskripsi, tingkat, grup, tahun) "
                                      "VALUES ('0100', '01.100', 'Kas', 'D', 'AKTIVA', '2026'),"
                                      "       ('0100', '04.100', 'Pendapatan Jasa', 'D', 'PENDAPATAN', '2026')"));
            QDir(program.path()).mkpath(QStringLiteral("New"));
            berkas_database::salin(t.path(), lokasi::pathTemplate());
        }
        d.jalankan(QString::fromLatin1(jenisJasa));
        d.jalankan(QStringLiteral("INSERT INTO perusahaan (kode, nama) VALUES ('001', 'TOKO LAMA')"));
        EXPECT_FALSE(database::bukaFile(d.path()).has_value());
        JendelaDatabase::setelKeluar([this] { ++keluar; });
    }
    ~BerkasJendela() override
    {
        m.reset();
        tutupTertunda();
        database::tutup({});
        lokasi::setelFolderProgram({});
        JendelaDatabase::setelKeluar({});
    }

    MDIForm1& utama()
    {
        m = std::make_unique<MDIForm1>(database::koneksi(), QStringLiteral("ADMIN"));
        m->sesi().userId = QStringLiteral("01");
        m->sesi().hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
        m->terapkanHak();
        m->show();
        return *m;
    }

    template <typename T>
    T* terbuka() const
    {
        T* w = m->findChild<T*>();
        return w && w->isVisible() ? w : nullptr;
    }

    QString lokasiTxt() const { return QString::fromLocal8Bit(uji::isiFile(QDir(program.path()).filePath("Lokasi.txt"))); }

    QTemporaryDir program;
    QTemporaryDir data;
    uji::DatabaseUji d;
    ui::PerekamPesan perekam;
    std::unique_ptr<MDIForm1> m;
    int keluar = 0;
};

}  // namespace

TEST_F(BerkasJendela, DatabaseBaruDariMenu)
{
    utama().item(QStringLiteral("m"))->trigger();
    auto* f1 = terbuka<Form1>();
    ASSERT_TRUE(f1);
    EXPECT_EQ(f1->windowTitle(), QStringLiteral("Pesan"));
    EXPECT_EQ(f1->Command2->text(), QStringLiteral("Tidak "));
    f1->Command1->click();
    auto* w = terbuka<databasebaru>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Database Baru"));
    EXPECT_EQ(w->Text1->selectedText(), QStringLiteral("Selvantar"));
    tutupTertunda();
    EXPECT_FALSE(terbuka<Form1>());

    // The business type from the picker, which lists the types of the database in use.
    w->Command1->click();
    auto* pilih = w->findChild<jenisusaha*>();
    ASSERT_TRUE(pilih);
    EXPECT_EQ(pilih->windowTitle(), QStringLiteral("Pilih Jenis Usaha Anda"));
    ASSERT_EQ(pilih->ListView1->topLevelItemCount(), 2);
    // Every type and its description read whole in their columns.
    for (int k = 0; k < pilih->ListView1->columnCount(); ++k)
        for (int r = 0; r < 2; ++r) {
            const QString teks = pilih->ListView1->topLevelItem(r)->text(k);
            EXPECT_GE(pilih->ListView1->columnWidth(k), pilih->ListView1->fontMetrics().horizontalAdvance(teks))
                << teks.toStdString();
        }
    QTreeWidgetItem* jasa = pilih->ListView1->topLevelItem(1);
    EXPECT_EQ(jasa->text(0), QStringLiteral("0100"));
    EXPECT_EQ(jasa->text(4), QStringLiteral("Usaha jasa"));
    pilih->ListView1->setCurrentItem(jasa);
    emit pilih->ListView1->itemClicked(jasa, 0);
    EXPECT_EQ(pilih->Text1->text(), QStringLiteral("JASA"));
    EXPECT_EQ(pilih->Text2->text(), QStringLiteral("0100"));
    QPointer<jenisusaha> jagaPilih(pilih);
    pilih->Command1->click();
    tutupTertunda();
    EXPECT_TRUE(jagaPilih.isNull());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("0100"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("JASA"));
    // The pick done, Enter goes to "Simpan", not back into the picker.
    EXPECT_EQ(w->focusWidget(), w->cmdsimpan);

    w->berkas->aturFolder(data.path());
    w->Text1->setText(QStringLiteral("Toko Jasa"));
    w->cmdsimpan->click();
    tutupTertunda();

    const QString baru = QDir(data.path()).filePath(QStringLiteral("Toko Jasa.db"));
    EXPECT_EQ(perekam.teks(), QStringList{"Lokasi database baru sudah disimpan !"});
    // The caption names the new company at once, by its file until its company data is saved.
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Toko Jasa"));
    EXPECT_EQ(lokasiTxt(), QStringLiteral("\"%1\"\r\n").arg(baru));
    // The program works in the new file, filled for the chosen type, and the wizard starts.
    EXPECT_EQ(database::koneksi().databaseName(), baru);
    EXPECT_EQ(uji::kolom(database::koneksi(), QStringLiteral("SELECT perkiraan FROM coa ORDER BY rowid")),
              (QStringList{"01.100", "04.100"}));
    EXPECT_TRUE(uji::kolom(database::koneksi(), QStringLiteral("SELECT nama FROM perusahaan")).isEmpty());
    EXPECT_TRUE(m->sesi().setup);
    EXPECT_FALSE(terbuka<databasebaru>());
    ASSERT_TRUE(m->mdiArea->activeSubWindow());
    EXPECT_EQ(m->mdiArea->activeSubWindow()->widget()->objectName(), QStringLiteral("SETUP"));
    // The old database is as it was.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nama FROM perusahaan")), QStringList{"TOKO LAMA"});
    EXPECT_GT(uji::kolom(d.db(), QStringLiteral("SELECT perkiraan FROM coa")).size(), 2);
}

// By keyboard alone: Enter from the file name reaches the business type's "Pilih" and presses it.
TEST_F(BerkasJendela, EnterDariNamaSampaiPilihJenis)
{
    ui::pasangEnterMenekanTombol();
    utama();
    auto* w = qobject_cast<databasebaru*>(m->bukaJendela(QStringLiteral("databasebaru")));
    ASSERT_TRUE(w);
    const QList<QWidget*> jalur = uji::jalurEnter(w->Text1, w->Command1);
    ASSERT_FALSE(jalur.isEmpty());
    EXPECT_EQ(jalur.last(), w->Command1) << uji::namaJalur(jalur).toStdString();
    QTest::keyClick(w->Command1, Qt::Key_Return);
    EXPECT_TRUE(w->findChild<jenisusaha*>());
}

TEST_F(BerkasJendela, PemilihJenisUsaha)
{
    QString kode;
    QString jenis;
    int dipilih = 0;
    auto terima = [&](const QString& k, const QString& j) {
        kode = k;
        jenis = j;
        ++dipilih;
    };
    // "Pilih" without a click: the design values.
    {
        auto* p = new jenisusaha(database::koneksi(), terima);
        p->Command1->click();
        EXPECT_EQ(dipilih, 1);
        EXPECT_EQ(kode, QStringLiteral("0000"));
        EXPECT_EQ(jenis, QStringLiteral("DAGANG-UMUM"));
    }
    // A double-click picks the row; "Keluar" hands nothing over.
    {
        auto* p = new jenisusaha(database::koneksi(), terima);
        QTreeWidgetItem* jasa = p->ListView1->topLevelItem(1);
        emit p->ListView1->itemDoubleClicked(jasa, 0);
        EXPECT_EQ(dipilih, 2);
        EXPECT_EQ(kode, QStringLiteral("0100"));
        EXPECT_EQ(jenis, QStringLiteral("JASA"));
    }
    {
        auto* p = new jenisusaha(database::koneksi(), terima);
        p->Command2->click();
        EXPECT_EQ(dipilih, 2);
    }
    // By keyboard: the row moved to with the arrows is taken by Enter.
    {
        auto* p = new jenisusaha(database::koneksi(), terima);
        p->show();
        QApplication::setActiveWindow(p);
        p->ListView1->setFocus();
        p->ListView1->setCurrentItem(p->ListView1->topLevelItem(0));
        QTest::keyClick(p->ListView1, Qt::Key_Down);
        EXPECT_EQ(p->Text1->text(), QStringLiteral("JASA"));
        QTest::keyClick(p->ListView1, Qt::Key_Return);
        EXPECT_EQ(dipilih, 3);
        EXPECT_EQ(kode, QStringLiteral("0100"));
        EXPECT_EQ(jenis, QStringLiteral("JASA"));
    }
    tutupTertunda();
}

TEST_F(BerkasJendela, DatabaseBaruDitolakAtauGagal)
{
    Sesi sesi;
    databasebaru w(database::koneksi(), sesi);
    w.berkas->aturFolder(data.path());
    const QString lama = QDir(data.path()).filePath(QStringLiteral("lama.db"));
    ASSERT_TRUE(uji::tulisFile(lama, "isi lama"));

    auto simpan = [&](const QString& nama) {
        perekam.bersihkan();
        w.Text1->setText(nama);
        w.cmdsimpan->click();
    };
    auto tidakBerubah = [&] {
        EXPECT_TRUE(lokasiTxt().isEmpty());
        EXPECT_EQ(database::koneksi().databaseName(), d.path());
        EXPECT_FALSE(sesi.setup);
        EXPECT_EQ(QDir(data.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lama.db"});
        EXPECT_EQ(uji::isiFile(lama), QByteArray("isi lama"));
    };

    simpan(QString());
    EXPECT_EQ(perekam.teks(), QStringList{"Nama file harus diisi !"});
    simpan(QStringLiteral("../luar"));
    EXPECT_EQ(perekam.teks(), QStringList{"Nama file tidak boleh berisi \"/\", \"\\\" atau \"..\" !"});
    tidakBerubah();

    // An existing file: asked first; No keeps it.
    perekam.jawabBerikut(false);
    simpan(QStringLiteral("lama"));
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.semua()[0].pertanyaan);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("File %1 sudah ada. Apakah Anda ingin menimpanya ?").arg(lama));
    tidakBerubah();

    // The database in use is never the target.
    w.berkas->aturFolder(d.folder());
    simpan(QStringLiteral("uji"));
    EXPECT_EQ(perekam.teks(), QStringList{"Database yang sedang dipakai tidak boleh ditimpa !"});
    w.berkas->aturFolder(data.path());

    // Without the template nothing is made and nothing switched.
    QFile::remove(lokasi::pathTemplate());
    simpan(QStringLiteral("lama"));
    ASSERT_EQ(perekam.semua().size(), 2);
    EXPECT_TRUE(perekam.semua()[1].teks.startsWith(QStringLiteral("Database baru gagal dibuat ! Database template tidak ditemukan")));
    tidakBerubah();
    EXPECT_FALSE(w.P1->isVisible());
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(BerkasJendela, DatabaseBaruMenimpaFileLamaSetelahDitanya)
{
    Sesi sesi;
    databasebaru w(database::koneksi(), sesi);
    w.berkas->aturFolder(data.path());
    const QString lama = QDir(data.path()).filePath(QStringLiteral("lama.db"));
    ASSERT_TRUE(uji::tulisFile(lama, "isi lama"));
    w.Text1->setText(QStringLiteral("lama.db"));
    w.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), (QStringList{QStringLiteral("File %1 sudah ada. Apakah Anda ingin menimpanya ?").arg(lama),
                                           QStringLiteral("Lokasi database baru sudah disimpan !")}));
    EXPECT_EQ(database::koneksi().databaseName(), lama);
    EXPECT_FALSE(berkas_database::periksaUtuh(lama).has_value());
    // No type was picked: the template file's own chart stays.
    EXPECT_GT(uji::kolom(database::koneksi(), QStringLiteral("SELECT perkiraan FROM coa")).size(), 2);
}

TEST_F(BerkasJendela, LokasiDatabase)
{
    ASSERT_TRUE(lokasi::tulis(program.path(), QStringLiteral("/lama/toko.db")));
    const QString pilihan = QDir(data.path()).filePath(QStringLiteral("cabang.db"));
    ASSERT_TRUE(uji::tulisFile(pilihan, "x"));
    ASSERT_TRUE(uji::tulisFile(QDir(data.path()).filePath(QStringLiteral("catatan.txt")), "x"));

    utama().item(QStringLiteral("m101"))->trigger();
    auto* w = terbuka<JendelaDatabase>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), QStringLiteral("database"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Lokasi Database"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("/lama/toko.db"));

    w->berkas->aturFolder(data.path());
    ASSERT_EQ(w->File1->count(), 1);  // database files only
    w->File1->setCurrentRow(0);
    EXPECT_EQ(w->Text1->text(), pilihan);

    // No: nothing happens.
    perekam.jawabBerikut(false);
    w->Command1->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks,
              QStringLiteral("Anda yakin ingin memakai database ini?, Pastikan Anda mengetahui password untuk Login nya"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("KONFIRMASI"));
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Tanya);
    EXPECT_EQ(lokasiTxt(), QStringLiteral("\"/lama/toko.db\"\r\n"));
    EXPECT_EQ(keluar, 0);

    // Yes: the quoted path, the message, the end of the program.
    perekam.bersihkan();
    w->Text1->setText(QStringLiteral("  ") + pilihan + QStringLiteral(" "));
    w->Command1->click();
    EXPECT_EQ(lokasiTxt(), QStringLiteral("\"%1\"\r\n").arg(pilihan));
    EXPECT_EQ(perekam.teks(), (QStringList{perekam.semua()[0].teks, QStringLiteral("Lokasi baru sudah disimpan ! ")}));
    EXPECT_EQ(keluar, 1);
    // The running program stays on its file until it ends.
    EXPECT_EQ(database::koneksi().databaseName(), d.path());
}

TEST(DaftarBerkas, FolderDanFile)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("b/c"));
    QDir(dir.path()).mkpath(QStringLiteral("a"));
    QFile(QDir(dir.path()).filePath(QStringLiteral("b/x.db"))).open(QIODevice::WriteOnly);
    QWidget induk;
    DaftarBerkas berkas(&induk, {QStringLiteral("*.db")});
    berkas.aturFolder(dir.path());
    // The path down to the folder, then its sub-folders.
    const int tingkat = berkas.Dir1->count() - 2;
    EXPECT_EQ(berkas.Dir1->item(tingkat - 1)->text().trimmed(), QDir(dir.path()).dirName());
    EXPECT_EQ(berkas.Dir1->item(tingkat)->text().trimmed(), QStringLiteral("a"));
    EXPECT_EQ(berkas.Dir1->item(tingkat + 1)->text().trimmed(), QStringLiteral("b"));
    EXPECT_EQ(berkas.File1->count(), 0);

    emit berkas.Dir1->itemActivated(berkas.Dir1->item(tingkat + 1));
    EXPECT_EQ(berkas.folder(), QDir(dir.path()).filePath(QStringLiteral("b")));
    ASSERT_EQ(berkas.File1->count(), 1);
    EXPECT_EQ(berkas.Dir1->item(berkas.Dir1->count() - 1)->text().trimmed(), QStringLiteral("c"));

    // A drive sets the folder to its root; a file there is joined with one separator.
    berkas.aturDrive(QDir::rootPath());
    EXPECT_EQ(berkas.folder(), QDir::rootPath());
    EXPECT_EQ(berkas.Drive1->currentText(), QDir::rootPath());
    EXPECT_EQ(berkas.pathFile(QStringLiteral("toko.db")), QStringLiteral("/toko.db"));
    EXPECT_EQ(berkas.Dir1->count() > 0, true);
    EXPECT_EQ(berkas.Dir1->item(0)->text(), QDir::rootPath());
}

TEST_F(BerkasJendela, BackupDariMenuLaluTutup)
{
    utama().item(QStringLiteral("MnBD"))->trigger();
    auto* w = terbuka<Optimasi2>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Meng-Copy Database"));
    EXPECT_TRUE(w->CmdSimpan3->isVisible());
    EXPECT_FALSE(w->cmdsimpan->isVisible());
    EXPECT_FALSE(w->CmdSimpan2->isVisible());
    EXPECT_TRUE(w->Command1->isVisible());
    EXPECT_EQ(w->Text1->selectedText(), QStringLiteral("Selvantar"));
    QSignalSpy tersalin(w, &Optimasi2::tersalin);
    QPointer<Optimasi2> jaga(w);

    w->berkas->aturFolder(data.path());
    w->Text1->setText(QStringLiteral("Januari_2026"));
    w->CmdSimpan3->click();
    tutupTertunda();
    const QString hasil = QDir(data.path()).filePath(QStringLiteral("Januari_2026.db"));
    EXPECT_EQ(perekam.teks(), QStringList{"Database sudah dicopy !"});
    EXPECT_EQ(tersalin.size(), 1);
    EXPECT_TRUE(jaga.isNull());
    EXPECT_FALSE(berkas_database::periksaUtuh(hasil).has_value());
    EXPECT_EQ(namaPerusahaan(hasil), QStringList{"TOKO LAMA"});
    // Remembered beside the program, to be offered should the company file be found damaged.
    EXPECT_EQ(cadangan::terakhir(lokasi::folderProgram(), database::koneksi().databaseName()), hasil);
    // Nothing else opened.
    EXPECT_FALSE(m->findChild<Optimasi*>());
}

// After a backup the window the user came from is in front again, not the launcher.
TEST_F(BerkasJendela, BackupMengembalikanJendelaYangDipakai)
{
    MDIForm1& u = utama();
    QWidget* kerja = u.bukaJendela(QStringLiteral("JendelaKerja"));
    ASSERT_TRUE(kerja);
    QApplication::setActiveWindow(&u);
    tutupTertunda();
    ASSERT_EQ(u.mdiArea->activeSubWindow()->widget(), kerja);
    u.item(QStringLiteral("MnBD"))->trigger();
    auto* w = terbuka<Optimasi2>();
    ASSERT_TRUE(w);
    tutupTertunda();
    w->berkas->aturFolder(data.path());
    w->Text1->setText(QStringLiteral("Januari_2026"));
    w->CmdSimpan3->click();
    // The backup window has closed itself, its frame not yet gone. Reactivated after the message
    // box with the keyboard nowhere, the platform gives it to the area's first window.
    auto* menu = qobject_cast<QMdiSubWindow*>(u.launcher->parentWidget());
    ASSERT_TRUE(menu);
    u.mdiArea->setActiveSubWindow(menu);
    tutupTertunda();
    EXPECT_EQ(perekam.teks(), QStringList{"Database sudah dicopy !"});
    ASSERT_TRUE(u.mdiArea->activeSubWindow());
    EXPECT_EQ(u.mdiArea->activeSubWindow()->widget(), kerja)
        << u.mdiArea->activeSubWindow()->widget()->objectName().toStdString();
}

// A backup is a full copy of the books and the password hashes: without the right "Melakukan
// BackUp/Compres" the menu item is off, and a right taken away while the window is open stops the
// copy itself.
TEST_F(BerkasJendela, BackupMenanyakanHakBackup)
{
    MDIForm1& u = utama();
    u.sesi().hak[hak::kompresi - 1] = QLatin1Char('0');
    u.terapkanHak();
    EXPECT_FALSE(u.item(QStringLiteral("MnBD"))->isEnabled());

    u.sesi().hak[hak::kompresi - 1] = QLatin1Char('1');
    u.terapkanHak();
    u.item(QStringLiteral("MnBD"))->trigger();
    auto* w = terbuka<Optimasi2>();
    ASSERT_TRUE(w);
    u.sesi().hak[hak::kompresi - 1] = QLatin1Char('0');
    w->berkas->aturFolder(data.path());
    w->CmdSimpan3->click();
    EXPECT_EQ(perekam.teks(), QStringList{hak::pesanTanpaHak()});
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// "BackUp Database" over yesterday's backup while a colleague's restore ends during the copy: the
// old backup gives way only to a whole new one (of the file as restored), and "Cadangan.txt"
// names it.
TEST_F(BerkasJendela, BackupKeNamaLamaSaatPemulihanRekan)
{
    const QString dipakai = database::koneksi().databaseName();
    const QString pagi = QDir(data.path()).filePath(QStringLiteral("pagi.db"));
    berkas_database::salin(dipakai, pagi);
    const QString harian = QDir(data.path()).filePath(QStringLiteral("harian.db"));
    berkas_database::salin(dipakai, harian);
    // Large enough for the copy to take a moment.
    sql::jalankan(database::koneksi(), QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                      "WHERE i < 4000) INSERT INTO reset_log (oleh, alasan) SELECT 'ISI', "
                                                      "hex(randomblob(4000)) FROM n"));
    std::atomic<bool> dipulihkan = false;
    std::thread rekan([&] {
        QElapsedTimer jam;
        jam.start();
        while (QDir(data.path()).entryList({QStringLiteral(".harian.db.*.sementara")}, QDir::Files | QDir::Hidden).isEmpty())
            if (jam.elapsed() > 60000)
                return;
        dipulihkan = cadangan::pakai(pagi, dipakai, cadangan::saksi(dipakai), QStringLiteral("B")).dipasang;
    });

    Optimasi2 w(database::koneksi());
    w.CmdSimpan3->show();
    w.show();
    w.berkas->aturFolder(data.path());
    w.Text1->setText(QStringLiteral("harian"));
    perekam.jawabBerikut(true);
    w.CmdSimpan3->click();
    rekan.join();
    EXPECT_TRUE(dipulihkan);
    EXPECT_EQ(perekam.teks().last(), QStringLiteral("Database sudah dicopy !"));
    EXPECT_FALSE(berkas_database::periksaUtuh(harian).has_value());
    EXPECT_EQ(cadangan::terakhir(lokasi::folderProgram(), dipakai), harian);
    EXPECT_EQ(QDir(data.path()).entryList({QStringLiteral("*.sementara")}, QDir::Files | QDir::Hidden), QStringList());
}

// Enter after the backup's name goes on to the save the window shows, whoever opened it.
TEST_F(BerkasJendela, EnterDiNamaBackupKeSimpan)
{
    for (const bool dariHapusJurnal : {false, true}) {
        Optimasi2 w(database::koneksi());
        if (dariHapusJurnal)
            w.CmdSimpan2->show();
        w.show();
        QApplication::setActiveWindow(&w);
        w.Text1->setFocus();
        QTest::keyClick(w.Text1, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dariHapusJurnal ? w.CmdSimpan2 : w.cmdsimpan) << dariHapusJurnal;
        EXPECT_TRUE(perekam.semua().isEmpty());
    }
}

TEST_F(BerkasJendela, BackupGagalDikatakanDanTidakMembukaLanjutan)
{
    Optimasi2 w(database::koneksi());
    QSignalSpy tersalin(&w, &Optimasi2::tersalin);
    // Opened by the menu, then by the delete-all-journals window: the last opener's button only,
    // without the advice.
    w.CmdSimpan3->show();
    w.CmdSimpan2->show();
    w.show();
    EXPECT_FALSE(w.cmdsimpan->isVisible());
    EXPECT_FALSE(w.CmdSimpan3->isVisible());
    EXPECT_TRUE(w.CmdSimpan2->isVisible());
    EXPECT_FALSE(w.Command1->isVisible());
    w.berkas->aturFolder(data.path());

    // A folder stands where the file would go: asked, then the copy cannot take its place.
    QDir(data.path()).mkdir(QStringLiteral("isi.db"));
    w.Text1->setText(QStringLiteral("isi"));
    w.CmdSimpan2->click();
    ASSERT_EQ(perekam.semua().size(), 2);
    EXPECT_TRUE(perekam.semua()[0].pertanyaan);
    EXPECT_TRUE(perekam.semua()[1].teks.startsWith(QStringLiteral("Database gagal dicopy ! ")));
    EXPECT_EQ(perekam.semua()[1].ikon, ui::Ikon::Kritis);
    EXPECT_EQ(tersalin.size(), 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(QDir(data.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"isi.db"});

    // The database in use is never the target.
    perekam.bersihkan();
    w.berkas->aturFolder(d.folder());
    w.Text1->setText(QStringLiteral("uji.db"));
    w.CmdSimpan2->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Database yang sedang dipakai tidak boleh ditimpa !"});

    // The advice frame.
    EXPECT_FALSE(w.Frame4->isVisible());
    w.Command1->show();
    w.Command1->click();
    EXPECT_TRUE(w.Frame4->isVisible());
    w.Command2->click();
    EXPECT_FALSE(w.Frame4->isVisible());
    EXPECT_EQ(w.Text1->selectedText(), QStringLiteral("uji.db"));

    // A good copy in this mode says so and tells the opener.
    perekam.bersihkan();
    w.berkas->aturFolder(data.path());
    w.Text1->setText(QStringLiteral("cadangan"));
    w.CmdSimpan2->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Database sudah dicopy !"});
    EXPECT_EQ(tersalin.size(), 1);
}

// The backup runs on a thread of its own. Here another program holds the company file, so the
// copy waits for it: meanwhile the window's timers run, the bar shows, the window refuses to close
// and a second click starts nothing. Once the file is free the copy ends whole.
TEST_F(BerkasJendela, BackupTidakMembekukanJendela)
{
    utama().item(QStringLiteral("MnBD"))->trigger();
    auto* w = terbuka<Optimasi2>();
    ASSERT_TRUE(w);
    w->berkas->aturFolder(data.path());
    w->Text1->setText(QStringLiteral("cadangan"));

    const QString penahan = QStringLiteral("penahan");
    {
        QSqlDatabase lain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), penahan);
        lain.setDatabaseName(d.path());
        ASSERT_TRUE(lain.open());
        ASSERT_TRUE(QSqlQuery(lain).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(QSqlQuery(lain).exec(QStringLiteral("UPDATE perusahaan SET nama = 'TOKO BARU'")));
    }
    bool berdetak = false;
    bool barTampil = false;
    bool tertutup = true;
    QTimer::singleShot(300, w, [&] {
        berdetak = true;
        barTampil = w->P1->isVisible();
        tertutup = w->close() || w->parentWidget()->close();
        QTest::mouseClick(w->CmdSimpan3, Qt::LeftButton);
        QTest::keyClick(w, Qt::Key_Escape);
        // The other program's write goes in before the copy reads.
        QSqlQuery(QSqlDatabase::database(penahan)).exec(QStringLiteral("COMMIT"));
    });
    QElapsedTimer lama;
    lama.start();
    QPointer<Optimasi2> jaga(w);
    w->CmdSimpan3->click();
    database::tutup(penahan);
    uji::catatWaktu("Optimasi2: salinan di samping berkas yang ditahan (ms)", lama.elapsed(), 30000, "30 s");
    EXPECT_TRUE(berdetak);
    EXPECT_TRUE(barTampil);
    EXPECT_FALSE(tertutup);
    tutupTertunda();
    // One copy, told once, then the window closed as in this mode.
    EXPECT_EQ(perekam.teks(), QStringList{"Database sudah dicopy !"});
    EXPECT_TRUE(jaga.isNull());
    const QString hasil = QDir(data.path()).filePath(QStringLiteral("cadangan.db"));
    EXPECT_FALSE(berkas_database::periksaUtuh(hasil).has_value());
    EXPECT_EQ(namaPerusahaan(hasil), QStringList{"TOKO BARU"});
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cadangan.db"});
}

// The copy's check has no measure: the bar says "memeriksa" and keeps moving while the window's
// events run; a failure on the copy's thread is said as the window's failure.
TEST(SalinDiLatar, MemeriksaLaluHasil)
{
    ui::PerekamPesan perekam;
    QWidget w;
    auto* bar = new QProgressBar(&w);
    bar->hide();
    w.show();
    std::atomic<bool> detak{false};
    QString format;
    int maksimum = -1;
    // The window's events keep running: a timer of the window sees the bar reach the check.
    QTimer detik;
    QObject::connect(&detik, &QTimer::timeout, &w, [&] {
        if (bar->format() != QLatin1String("memeriksa"))
            return;
        format = bar->format();
        maksimum = bar->maximum();
        detak = true;
    });
    detik.start(10);
    const auto tungguDetak = [&] {
        QElapsedTimer t;
        t.start();
        // A guard against a hang, not a bound on speed: a busy machine may take long.
        while (!detak && t.elapsed() < 120000)
            QThread::msleep(5);
    };
    EXPECT_TRUE(salinDiLatarAtauLapor(&w, bar, QStringLiteral("Gagal ! "), [&](const berkas_database::Kemajuan& k) {
        k(10, 100);
        k(0, berkas_database::memeriksa);
        tungguDetak();
    }));
    EXPECT_TRUE(detak);
    EXPECT_EQ(format, QStringLiteral("memeriksa"));
    EXPECT_EQ(maksimum, 0);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(perekam.semua().isEmpty());

    EXPECT_FALSE(salinDiLatarAtauLapor(&w, bar, QStringLiteral("Gagal ! "), [](const berkas_database::Kemajuan&) {
        throw GalatDatabase(QStringLiteral("Hasil copy tidak utuh: isi file rusak"));
    }));
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Gagal ! Hasil copy tidak utuh: isi file rusak"));
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Kritis);
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(BerkasJendela, KompresLewatBackupAtauLangsung)
{
    // "Lanjutkan": the backup window as designed, then the compression; also when the window was
    // open from the menu.
    MDIForm1& u = utama();
    u.item(QStringLiteral("MnBD"))->trigger();
    u.item(QStringLiteral("m99"))->trigger();
    auto* intro = terbuka<Optimasi>();
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->windowTitle(), QStringLiteral("BackUp / Compress Database"));
    intro->Command2->click();
    tutupTertunda();
    EXPECT_FALSE(terbuka<Optimasi>());
    auto* w = terbuka<Optimasi2>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->cmdsimpan->isVisible());
    EXPECT_FALSE(w->CmdSimpan3->isVisible());
    w->berkas->aturFolder(data.path());
    w->cmdsimpan->click();
    tutupTertunda();
    EXPECT_EQ(perekam.teks(), QStringList{"Database sudah dicopy !"});
    EXPECT_FALSE(terbuka<Optimasi2>());
    ASSERT_TRUE(m->mdiArea->activeSubWindow());
    EXPECT_EQ(m->mdiArea->activeSubWindow()->widget()->objectName(), QStringLiteral("Optimasi3"));
    m->mdiArea->activeSubWindow()->widget()->close();
    tutupTertunda();

    // "Batal" only closes; the space bar on it goes to the compression without a backup.
    m->item(QStringLiteral("m99"))->trigger();
    terbuka<Optimasi>()->Command1->click();
    tutupTertunda();
    EXPECT_FALSE(terbuka<Optimasi>());
    EXPECT_FALSE(m->findChild<QWidget*>(QStringLiteral("Optimasi3")));

    m->item(QStringLiteral("m99"))->trigger();
    intro = terbuka<Optimasi>();
    QTest::keyClick(intro->Command1, Qt::Key_Space);
    tutupTertunda();
    EXPECT_FALSE(terbuka<Optimasi>());
    EXPECT_FALSE(terbuka<Optimasi2>());
    EXPECT_TRUE(m->findChild<QWidget*>(QStringLiteral("Optimasi3")));
}
