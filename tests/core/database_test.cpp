#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <pwd.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QCoreApplication>
#include <QMap>
#include <QScopeGuard>
#include <QSysInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/berkas_database.h"
#include "core/cadangan.h"
#include "core/database.h"
#include "core/jam.h"
#include "core/galat.h"
#include "core/lokasi.h"
#include "core/rahasia.h"
#include "core/sandi.h"
#include "core/simpan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "core/tanda_pemulihan.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

TEST(Lokasi, FieldPertama)
{
    const struct {
        const char* isi;
        const char* harap;
    } kasus[] = {
        {"\"C:\\data\\toko.db\"\r\n", "C:\\data\\toko.db"},
        {"  \"/srv/data toko/a.db\" , x\r\n", "/srv/data toko/a.db"},
        {"/srv/a.db, lain", "/srv/a.db"},
        {"  /srv/a.db  \r\n", "/srv/a.db"},
        {"", ""},
        {"\"\"\r\n", ""},
    };
    for (const auto& k : kasus)
        EXPECT_EQ(lokasi::fieldPertama(QString::fromLatin1(k.isi)), QString::fromLatin1(k.harap)) << k.isi;
}

TEST(Lokasi, TulisLaluBaca)
{
    QTemporaryDir dir;
    ASSERT_TRUE(lokasi::tulis(dir.path(), QStringLiteral("  /data/toko.db ")));
    QFile f(QDir(dir.path()).filePath(QStringLiteral("Lokasi.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\"/data/toko.db\"\r\n"));
    EXPECT_EQ(lokasi::baca(dir.path()), QStringLiteral("/data/toko.db"));
    EXPECT_FALSE(lokasi::baca(dir.path() + QStringLiteral("/tidakada")).has_value());
}

// A write cut off at its rename leaves "Lokasi.txt.XXXXXX" beside the program; the next start
// removes it, but not the file of a write going on now, nor anything else.
TEST(Lokasi, SisaTulisTerputusDihapus)
{
    QTemporaryDir dir;
    ASSERT_TRUE(lokasi::tulis(dir.path(), QStringLiteral("/data/toko.db")));
    const QDateTime lama = QDateTime::currentDateTimeUtc().addSecs(-600);
    const auto buat = [&](const char* nama, bool tua) {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(nama)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"/data/lain.db\"\r\n");
        f.flush();
        if (tua)
            ASSERT_TRUE(f.setFileTime(lama, QFileDevice::FileModificationTime));
    };
    buat("Lokasi.txt.aB3xQ9", true);
    buat("Lokasi.txt.Zz0000", true);
    buat("Lokasi.txt.k2P7mN", false);
    buat("Lokasi.txt.bak", true);
    buat("Lokasi.txt.aB3xQ9x", true);
    buat("lokasi.txt.aB3xQ9", true);

    EXPECT_EQ(lokasi::bersihkanSisa(dir.path()), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"Lokasi.txt", "Lokasi.txt.aB3xQ9x", "Lokasi.txt.bak", "Lokasi.txt.k2P7mN",
                           "lokasi.txt.aB3xQ9"}));
    EXPECT_EQ(lokasi::baca(dir.path()), QStringLiteral("/data/toko.db"));
}

// A "Lokasi.txt" that is a folder, a pipe or a device is not read: no wait for a writer, no
// reading without end.
TEST(Lokasi, BukanFileBiasaTidakDibaca)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Lokasi.txt"));
    const std::function<bool()> buat[] = {
        [&] { return QDir().mkdir(path); },
        [&] { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
        [&] { return QFile::link(QStringLiteral("/dev/zero"), path); },
    };
    for (const auto& b : buat) {
        ASSERT_TRUE(b());
        EXPECT_FALSE(lokasi::baca(dir.path()).has_value());
        ASSERT_TRUE(QFileInfo(path).isDir() ? QDir().rmdir(path) : QFile::remove(path));
    }
}

namespace {

// The file and its journal as a save cut off half-way leaves them (a writer that does not sync,
// so that the journal is one the engine replays): the journal keeps the pages as they were.
QByteArray jurnalSimpanTerputus(const QString& path,
                                const QString& perintah = QStringLiteral("INSERT INTO reset_log (oleh, alasan) "
                                                                         "VALUES ('A', 'terputus')"),
                                bool simpan = false)
{
    QByteArray jurnal;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("terputus"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA synchronous = OFF")));
        EXPECT_TRUE(q.exec(QStringLiteral("BEGIN")));
        EXPECT_TRUE(q.exec(perintah));
        QFile f(path + QStringLiteral("-journal"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        jurnal = f.readAll();
        q.exec(simpan ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("terputus"));
    return jurnal;
}

// A program folder with a sample database and, when asked, a company database elsewhere.
class FolderProgram : public ::testing::Test {
protected:
    void SetUp() override { rahasia::setelFolderProgram(program.path()); }
    void TearDown() override
    {
        database::tutup({});
        rahasia::setelFolderProgram({});
    }

    void buatDatabase(const QString& path)
    {
        database::buatFile(path, QStringLiteral("buat"));
        database::tutup(QStringLiteral("buat"));
    }
    void buatContoh() { buatDatabase(QDir(program.path()).filePath(QStringLiteral("selvantar.db"))); }
    void tulisLokasi(const QByteArray& isi)
    {
        QFile f(QDir(program.path()).filePath(QStringLiteral("Lokasi.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(isi);
    }

    // A company file with 50 customers, in `lain`.
    QString fileBerpelanggan()
    {
        const QString asal = QDir(lain.path()).filePath(QStringLiteral("asal.db"));
        buatDatabase(asal);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("isi"));
        db.setDatabaseName(asal);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                                          "INSERT INTO pelanggan (kode, nama) SELECT 'C' || i, 'Pelanggan ' || i FROM n")));
        q.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("isi"));
        return asal;
    }

    // The same with 6,000 more customers: a check of it takes many steps of the engine.
    QString fileBesar()
    {
        const QString path = fileBerpelanggan();
        {
            QSqlDatabase db = database::sambung(path, QStringLiteral("isi_banyak"));
            EXPECT_TRUE(db.open());
            sql::jalankan(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
                                             "INSERT INTO pelanggan (kode, nama, alamat) SELECT 'P' || i, 'Pelanggan ' || i, "
                                             "hex(randomblob(60)) FROM n"));
        }
        database::tutup(QStringLiteral("isi_banyak"));
        return path;
    }

    // `co`, a copy of `asal` that gained a customer, with the journal of another copy's save cut
    // off beside it: that journal holds the customers' table pages as they were, with no index
    // page, so its replay leaves co's indexes apart from its rows, which only the full check
    // sees. Returns co as it was before the replay.
    QByteArray jurnalFileLainDiSamping(const QString& asal, const QString& co)
    {
        const QString s1 = QDir(lain.path()).filePath(QStringLiteral("s1.db"));
        EXPECT_TRUE(QFile::copy(asal, s1));
        EXPECT_TRUE(QFile::copy(asal, co));
        const QByteArray jurnalS1 = jurnalSimpanTerputus(s1, QStringLiteral("UPDATE pelanggan SET alamat = 'alamat baru'"));
        EXPECT_FALSE(jurnalS1.isEmpty());
        jurnalSimpanTerputus(co, QStringLiteral("INSERT INTO pelanggan (kode, nama) VALUES ('C999', 'Pelanggan Baru')"), true);
        EXPECT_TRUE(QFile::remove(co + QStringLiteral("-journal")) || !QFile::exists(co + QStringLiteral("-journal")));
        const QByteArray sebelum = uji::isiFile(co);
        EXPECT_TRUE(uji::tulisFile(co + QStringLiteral("-journal"), jurnalS1));
        return sebelum;
    }

    // A backup of `path` in `lain`, named `nama`.
    QString cadanganBernama(const QString& path, const QString& nama)
    {
        const QString cadangan = QDir(lain.path()).filePath(nama);
        berkas_database::salin(path, cadangan);
        return cadangan;
    }

    QStringList salinanDi(const QString& pola) const
    {
        return QDir(lain.path()).entryList({pola}, QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir program;
    QTemporaryDir lain;
};

}  // namespace

TEST_F(FolderProgram, LokasiBerkutipMembukaDatabaseItu)
{
    buatContoh();
    const QString path = QDir(lain.path()).filePath(QStringLiteral("toko maju.db"));
    buatDatabase(path);
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");
    const auto p = database::buka(program.path());
    EXPECT_EQ(p.path, path);
    EXPECT_FALSE(p.pakaiContoh);
    EXPECT_EQ(database::koneksi().databaseName(), path);
}

TEST_F(FolderProgram, LokasiTidakBergunaMemakaiContoh)
{
    buatContoh();
    const QByteArray kasus[] = {QByteArray(), QByteArray("\r\n"), QByteArray("\"/tidak/ada.db\"\r\n")};
    for (int i = -1; i < 3; ++i) {
        if (i >= 0)
            tulisLokasi(kasus[i]);  // i == -1: no Lokasi.txt at all
        const auto p = database::buka(program.path());
        EXPECT_TRUE(p.pakaiContoh) << i;
        EXPECT_TRUE(p.path.endsWith(QStringLiteral("selvantar.db"))) << i;
        database::tutup({});
    }
}

TEST_F(FolderProgram, TanpaLokasiDanContohTidakAdaDatabase)
{
    const auto p = database::buka(program.path());
    EXPECT_TRUE(p.pakaiContoh);
    EXPECT_TRUE(p.path.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("selvantar.db"))));
}

// A file Lokasi.txt names that is there but cannot be used is named with its cause; nothing is
// opened in its place, so the user's next documents never go into the sample unasked.
TEST_F(FolderProgram, FileYangTidakDapatDipakaiDisebutSebabnya)
{
    buatContoh();
    const QString sandiLain = QDir(lain.path()).filePath(QStringLiteral("lain.db"));
    {
        // A file made under another database password.
        QFile ini(QDir(program.path()).filePath(QStringLiteral("selvantar.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[rahasia]\nsandi_database=LAINLAGI\n");
    }
    buatDatabase(sandiLain);
    QFile::remove(QDir(program.path()).filePath(QStringLiteral("selvantar.ini")));
    const QString teks = QDir(lain.path()).filePath(QStringLiteral("catatan.db"));
    {
        QFile f(teks);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const QString asing = QDir(lain.path()).filePath(QStringLiteral("asing.db"));
    ASSERT_TRUE(uji::buatFileAsing(asing));
    const struct {
        QString path;
        SebabGagal sebab;
        const char* disebut;
    } kasus[] = {
        {sandiLain, SebabGagal::BukanMilik, "ukan database program ini"},
        {asing, SebabGagal::BukanMilik, "ukan database program ini"},
        {teks, SebabGagal::Rusak, "rusak"},
    };
    for (const auto& k : kasus) {
        tulisLokasi("\"" + k.path.toLocal8Bit() + "\"\r\n");
        const auto p = database::buka(program.path());
        ASSERT_TRUE(p.gagal.has_value()) << qPrintable(k.path);
        EXPECT_EQ(p.gagal->sebab, k.sebab) << qPrintable(k.path);
        EXPECT_TRUE(p.gagal->teks.contains(QLatin1String(k.disebut))) << qPrintable(p.gagal->teks);
        EXPECT_TRUE(p.gagal->teks.contains(QDir::toNativeSeparators(k.path))) << qPrintable(p.gagal->teks);
        EXPECT_TRUE(p.path.isEmpty());
        EXPECT_FALSE(p.pakaiContoh);
        EXPECT_FALSE(database::koneksi().isOpen());
    }
    // The foreign file was not changed into one of ours.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("periksa"));
    db.setDatabaseName(asing);
    ASSERT_TRUE(db.open());
    EXPECT_FALSE(sql::adaTabel(db, QStringLiteral("user1")));
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("periksa"));
}

// Opening an up-to-date file only reads: a colleague's long save holding the write lock does not
// keep it from opening, and the opening leaves the file as it was.
TEST_F(FolderProgram, FileTerkiniDibukaTanpaMenulis)
{
    const QString path = QDir(lain.path()).filePath(QStringLiteral("toko.db"));
    buatDatabase(path);
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");
    const QByteArray sebelum = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    {
        QSqlDatabase lainProgram = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lain_program"));
        lainProgram.setDatabaseName(path);
        ASSERT_TRUE(lainProgram.open());
        QSqlQuery q(lainProgram);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO reset_log (oleh, alasan) VALUES ('B', 'simpan panjang')")));
        const auto p = database::buka(program.path(), 300);
        EXPECT_FALSE(p.gagal.has_value()) << qPrintable(p.gagal ? p.gagal->teks : QString());
        EXPECT_EQ(p.path, path);
        q.exec(QStringLiteral("ROLLBACK"));
        q.finish();
        lainProgram.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lain_program"));
    database::tutup({});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == sebelum);
}

// A file another program holds whole (a copy or a recompute's commit) is reported busy after the
// short wait asked for, and opens once it is free.
TEST_F(FolderProgram, FileSibukDisebutLaluTerbukaSetelahBebas)
{
    const QString path = QDir(lain.path()).filePath(QStringLiteral("toko.db"));
    buatDatabase(path);
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");
    QSqlDatabase lainProgram = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lain_program"));
    lainProgram.setDatabaseName(path);
    ASSERT_TRUE(lainProgram.open());
    {
        QSqlQuery q(lainProgram);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        const auto p = database::buka(program.path(), 200);
        ASSERT_TRUE(p.gagal.has_value());
        EXPECT_EQ(p.gagal->sebab, SebabGagal::Sibuk);
        EXPECT_TRUE(p.gagal->teks.contains(QStringLiteral("sedang dipakai program lain"))) << qPrintable(p.gagal->teks);
        EXPECT_FALSE(database::koneksi().isOpen());
        q.exec(QStringLiteral("ROLLBACK"));
    }
    lainProgram.close();
    lainProgram = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("lain_program"));
    const auto p = database::buka(program.path(), 200);
    EXPECT_FALSE(p.gagal.has_value());
    EXPECT_EQ(p.path, path);
}

// A rollback journal lay beside the file: after the engine replayed it, the quick check runs, and
// a file that fails it is named damaged and not opened. Without a journal no check is paid for.
TEST_F(FolderProgram, JurnalTertinggalMemeriksaKeutuhan)
{
    const QString path = QDir(lain.path()).filePath(QStringLiteral("toko.db"));
    buatDatabase(path);
    int halaman = 0;
    int besarHalaman = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rusakkan"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        halaman = sql::satuNilai(db, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'hjurnal'"))->toInt();
        besarHalaman = sql::satuNilai(db, QStringLiteral("PRAGMA page_size"))->toInt();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rusakkan"));
    {
        // The journal-header table's first page is written over: a b-tree page of no known kind.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(qint64(halaman - 1) * besarHalaman);
        f.write(QByteArray(8, '\xff'));
    }
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");
    EXPECT_FALSE(database::buka(program.path()).gagal.has_value()) << "no journal, no check";
    database::tutup({});

    {
        QFile jurnal(path + QStringLiteral("-journal"));
        ASSERT_TRUE(jurnal.open(QIODevice::WriteOnly));
        jurnal.write(QByteArray(512, '\x01'));  // not a journal the engine can replay: it drops it
    }
    const auto p = database::buka(program.path());
    ASSERT_TRUE(p.gagal.has_value());
    EXPECT_EQ(p.gagal->sebab, SebabGagal::Rusak);
    EXPECT_FALSE(database::koneksi().isOpen());
}

// Lokasi.txt naming a folder, a pipe or a device: refused at once, naming it; the sample is not
// opened in its place.
TEST_F(FolderProgram, LokasiMenunjukBukanFileDitolakDenganNamanya)
{
    buatContoh();
    const QString pipa = QDir(lain.path()).filePath(QStringLiteral("pipa.db"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipa).constData(), 0600), 0);
    const struct {
        QString path;
        const char* disebut;
    } kasus[] = {
        {lain.path(), "sebuah folder"},
        {pipa, "pipa (FIFO) atau perangkat"},
        {QStringLiteral("/dev/zero"), "pipa (FIFO) atau perangkat"},
    };
    for (const auto& k : kasus) {
        tulisLokasi("\"" + k.path.toLocal8Bit() + "\"\r\n");
        const auto p = database::buka(program.path());
        ASSERT_TRUE(p.gagal.has_value()) << qPrintable(k.path);
        EXPECT_EQ(p.gagal->teks, QStringLiteral("Bukan file database, melainkan %1: %2")
                                     .arg(QLatin1String(k.disebut), QDir::toNativeSeparators(k.path)));
        EXPECT_FALSE(p.pakaiContoh);
        EXPECT_FALSE(database::koneksi().isOpen());
    }
}

// A journal lying beside the file is replayed by the engine at the first read. The file and the
// journal are copied first; when the replay left the file damaged (another file's journal), the
// copies stay and the text says the opening changed it; a file's own journal of a save cut off
// repairs it, and no copy stays.
TEST_F(FolderProgram, JurnalTertinggalDisalinSebelumDiputar)
{
    const QString a = QDir(lain.path()).filePath(QStringLiteral("a.db"));
    const QString b = QDir(lain.path()).filePath(QStringLiteral("b.db"));
    buatDatabase(a);
    buatDatabase(b);
    {
        // b grows well past a: the replay of a's journal cuts it back to a's size.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("isi"));
        db.setDatabaseName(b);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE isi (x BLOB)")));
        ASSERT_TRUE(q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                          "INSERT INTO isi SELECT randomblob(1000) FROM n")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("isi"));
    const QByteArray jurnalA = jurnalSimpanTerputus(a);
    ASSERT_FALSE(jurnalA.isEmpty());
    const auto salinan = [&] {
        return QDir(lain.path()).entryList({QStringLiteral("*-sebelum-dibuka-*")}, QDir::Files, QDir::Name);
    };

    // a's own journal: the file opens, nothing is kept.
    ASSERT_TRUE(uji::tulisFile(a + QStringLiteral("-journal"), jurnalA));
    tulisLokasi("\"" + a.toLocal8Bit() + "\"\r\n");
    auto p = database::buka(program.path());
    EXPECT_FALSE(p.gagal.has_value()) << qPrintable(p.gagal ? p.gagal->teks : QString());
    EXPECT_EQ(salinan(), QStringList());
    database::tutup({});

    // a's journal beside b.
    const QByteArray sebelum = uji::isiFile(b);
    ASSERT_TRUE(uji::tulisFile(b + QStringLiteral("-journal"), jurnalA));
    tulisLokasi("\"" + b.toLocal8Bit() + "\"\r\n");
    p = database::buka(program.path());
    ASSERT_TRUE(p.gagal.has_value());
    EXPECT_EQ(p.gagal->sebab, SebabGagal::Rusak);
    EXPECT_TRUE(p.gagal->diubahSaatDibuka);
    EXPECT_NE(uji::isiFile(b), sebelum) << "the replay changed b";
    const QStringList ada = salinan();
    ASSERT_EQ(ada.size(), 2) << qPrintable(ada.join(QLatin1Char(' ')));
    const QString salinanB = QDir(lain.path()).filePath(ada[0]);
    EXPECT_TRUE(ada[0].startsWith(QStringLiteral("b-sebelum-dibuka-")) && ada[0].endsWith(QStringLiteral(".db")));
    EXPECT_EQ(ada[1], ada[0] + QStringLiteral("-journal"));
    EXPECT_TRUE(uji::isiFile(salinanB) == sebelum);
    EXPECT_TRUE(uji::isiFile(salinanB + QStringLiteral("-journal")) == jurnalA);
    EXPECT_TRUE(p.gagal->teks.contains(QStringLiteral("diubah saat dibuka"))) << qPrintable(p.gagal->teks);
    EXPECT_TRUE(p.gagal->teks.contains(QDir::toNativeSeparators(salinanB))) << qPrintable(p.gagal->teks);
}

// A journal whose replay changes only some pages of a table and leaves its indexes as they were:
// the quick check passes such a file, the full check does not. A journal beside another copy of
// the file (a backup copied over a crashed company file) does that. Such a file is named as
// damaged and the copies from before opening stay. A sound file the replay changed opens, and
// its copies stay too, named in what the user is told.
TEST_F(FolderProgram, JurnalDiputarDiperiksaMenyeluruh)
{
    const QString asal = fileBerpelanggan();
    const QString co = QDir(lain.path()).filePath(QStringLiteral("co.db"));
    const QByteArray sebelum = jurnalFileLainDiSamping(asal, co);
    tulisLokasi("\"" + co.toLocal8Bit() + "\"\r\n");
    const auto p = database::buka(program.path());
    ASSERT_TRUE(p.gagal.has_value()) << "opened a file whose indexes disagree with its rows";
    EXPECT_EQ(p.gagal->sebab, SebabGagal::Rusak);
    EXPECT_TRUE(p.gagal->diubahSaatDibuka);
    EXPECT_FALSE(database::koneksi().isOpen());
    const QStringList ada =
        QDir(lain.path()).entryList({QStringLiteral("co-sebelum-dibuka-*")}, QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_EQ(ada.size(), 2) << qPrintable(ada.join(QLatin1Char(' ')));
    EXPECT_TRUE(uji::isiFile(QDir(lain.path()).filePath(ada[0])) == sebelum);
    EXPECT_TRUE(p.gagal->teks.contains(QDir::toNativeSeparators(QDir(lain.path()).filePath(ada[0]))));

    // A's own save cut off after it wrote its pages: the replay puts the file back as it was
    // before the save, sound, and the file opens; the pair from before opening stays, named.
    const QString a = QDir(lain.path()).filePath(QStringLiteral("a.db"));
    ASSERT_TRUE(QFile::copy(asal, a));
    const QByteArray jurnalA = jurnalSimpanTerputus(a, QStringLiteral("UPDATE pelanggan SET alamat = 'baru'"), true);
    const QByteArray setelahSimpan = uji::isiFile(a);
    ASSERT_TRUE(uji::tulisFile(a + QStringLiteral("-journal"), jurnalA));
    tulisLokasi("\"" + a.toLocal8Bit() + "\"\r\n");
    const auto pa = database::buka(program.path());
    EXPECT_FALSE(pa.gagal.has_value()) << qPrintable(pa.gagal ? pa.gagal->teks : QString());
    EXPECT_EQ(sql::satuNilai(database::koneksi(), QStringLiteral("SELECT COUNT(*) FROM pelanggan WHERE alamat = 'baru'"))
                  ->toInt(),
              0);
    const QStringList adaA =
        QDir(lain.path()).entryList({QStringLiteral("a-sebelum-dibuka-*")}, QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_EQ(adaA.size(), 2) << qPrintable(adaA.join(QLatin1Char(' ')));
    const QString salinanA = QDir(lain.path()).filePath(adaA[0]);
    EXPECT_TRUE(uji::isiFile(salinanA) == setelahSimpan);
    EXPECT_TRUE(uji::isiFile(salinanA + QStringLiteral("-journal")) == jurnalA);
    EXPECT_TRUE(pa.diubahSaatDibuka.startsWith(QStringLiteral("Penyimpanan terakhir di file ini terhenti sebelum selesai")))
        << qPrintable(pa.diubahSaatDibuka);
    EXPECT_TRUE(pa.diubahSaatDibuka.contains(QStringLiteral("simpan sekali lagi"))) << qPrintable(pa.diubahSaatDibuka);
    EXPECT_TRUE(pa.diubahSaatDibuka.contains(QDir::toNativeSeparators(salinanA))) << qPrintable(pa.diubahSaatDibuka);
}

// A file the replay of a stray journal damaged stays marked as owing the full check: every later
// opening, with the journal long gone, runs the check again (telling `sela` as it goes) and
// refuses the file, however the first opening ended: here a program killed during its check,
// then two starts that were refused. Once the file is mended the check passes, and later
// openings pay for no check.
TEST_F(FolderProgram, FileYangPerluDiperiksaDiperiksaLagiSampaiLulus)
{
    const QString co = QDir(lain.path()).filePath(QStringLiteral("co.db"));
    jurnalFileLainDiSamping(fileBerpelanggan(), co);
    tulisLokasi("\"" + co.toLocal8Bit() + "\"\r\n");
    const pid_t anak = ::fork();
    ASSERT_GE(anak, 0);
    if (anak == 0) {
        // The start that replays the journal, ended the moment its check begins.
        database::buka(program.path(), database::tungguBawaan, [] { ::_exit(0); });
        ::_exit(1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(anak, &status, 0), anak);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child reached the check";
    EXPECT_FALSE(QFile::exists(co + QStringLiteral("-journal"))) << "the journal was replayed";

    int sela = 0;
    const auto buka = [&] {
        sela = 0;
        const auto p = database::buka(program.path(), database::tungguBawaan, [&] { ++sela; });
        database::tutup({});
        return p;
    };
    for (const char* pembukaan : {"the next start", "the one after"}) {
        const auto p = buka();
        ASSERT_TRUE(p.gagal.has_value()) << pembukaan;
        EXPECT_EQ(p.gagal->sebab, SebabGagal::Rusak) << pembukaan;
        EXPECT_GT(sela, 0) << pembukaan;
        EXPECT_FALSE(QFile::exists(co + QStringLiteral("-journal")));
    }

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("perbaiki"));
        db.setDatabaseName(co);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("REINDEX")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("perbaiki"));
    for (const int diperiksa : {1, 0}) {
        const auto p = buka();
        EXPECT_FALSE(p.gagal.has_value()) << qPrintable(p.gagal ? p.gagal->teks : QString());
        EXPECT_EQ(sela > 0, diperiksa == 1);
    }
}

// The full check that a marked file owes runs on a copy of it: a colleague who has the file open
// saves each time the check tells `sela`, with no busy wait at all, and none is refused (checked
// on the file itself, the check holds it throughout). The file then opens with his saves in it.
TEST_F(FolderProgram, PemeriksaanMenyeluruhTidakMenahanSimpananRekan)
{
    const QString path = fileBesar();
    ASSERT_TRUE(uji::tulisFile(path + QStringLiteral(".perlu-diperiksa"), "Jurnal diterapkan saat dibuka\n"));
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");

    QSqlDatabase rekan = database::sambung(path, QStringLiteral("rekan"), 0);
    ASSERT_TRUE(rekan.open());
    int disimpan = 0;
    QStringList ditolak;
    const auto sela = [&] {
        try {
            Simpanan s(rekan, QStringLiteral("02"));
            sql::jalankan(rekan, QStringLiteral("INSERT INTO reset_log (oleh, alasan) VALUES ('REKAN', 'saat diperiksa')"));
            s.selesai();
            ++disimpan;
        } catch (const Galat& g) {
            ditolak << g.pesan();
        }
    };
    const auto p = database::buka(program.path(), database::tungguBawaan, sela);
    rekan = QSqlDatabase();
    database::tutup(QStringLiteral("rekan"));
    ASSERT_FALSE(p.gagal.has_value()) << qPrintable(p.gagal->teks);
    EXPECT_EQ(ditolak, QStringList());
    EXPECT_GE(disimpan, 3) << "the colleague saved while the file was copied and while the copy was checked";
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".perlu-diperiksa"))) << "the check passed";
    EXPECT_EQ(sql::satuNilai(database::koneksi(), QStringLiteral("SELECT COUNT(*) FROM reset_log WHERE oleh = 'REKAN'"))
                  ->toInt(),
              disimpan);
    EXPECT_EQ(salinanDi(QStringLiteral("*")), QStringList{QStringLiteral("asal.db")}) << "the copy checked is gone";
}

namespace {

// A colleague's program with the file open, as it meets a restore: its save, or the refusal.
std::optional<QString> simpanRekan(const QSqlDatabase& db, const QString& alasan)
{
    try {
        Simpanan s(db, QStringLiteral("02"));
        sql::jalankan(db, QStringLiteral("INSERT INTO reset_log (oleh, alasan) VALUES ('REKAN', ?)"), {alasan});
        s.selesai();
        return std::nullopt;
    } catch (const Galat& g) {
        return g.pesan();
    }
}

int barisRekan(const QSqlDatabase& db, const QString& alasan)
{
    return sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM reset_log WHERE oleh = 'REKAN' AND alasan = ?"), {alasan})
        ->toInt();
}

int barisRekanDi(const QString& path, const QString& alasan)
{
    int n = -1;
    {
        QSqlDatabase db = database::sambung(path, QStringLiteral("hitung_rekan"));
        if (db.open())
            n = barisRekan(db, alasan);
    }
    database::tutup(QStringLiteral("hitung_rekan"));
    return n;
}

ino_t inode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// "Pakai Cadangan" puts the backup into the company file itself. A colleague's program that held
// the file reads the backup's data at its next read and saves into it, and every start opens it
// ("Lokasi.txt" untouched). The file stays the same file with its own mode; the damaged file is
// kept byte for byte beside it with that mode, holding what was saved after the backup; the file
// records the restore.
TEST_F(FolderProgram, PakaiCadanganMemasangKeFileItuSendiri)
{
    const QString path = fileBerpelanggan();
    const QString cadangan = QDir(lain.path()).filePath(QStringLiteral("cadangan.db"));
    berkas_database::salin(path, cadangan);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0660), 0);
    QSqlDatabase a = database::sambung(path, QStringLiteral("program_a"));
    ASSERT_TRUE(a.open());
    ASSERT_EQ(simpanRekan(a, QStringLiteral("sebelum")), std::nullopt);
    const ino_t sebelum = inode(path);
    const QByteArray rusak = uji::isiFile(path);
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");

    const QDateTime waktu(QDate(2026, 12, 17), QTime(14, 51, 20));
    jam::setel(waktu);
    const cadangan::HasilPulih hasil =
        cadangan::pakai(cadangan, path, cadangan::saksi(path), QStringLiteral("budi di KASIR-2"));
    jam::setel({});
    ASSERT_TRUE(hasil.dipasang);
    EXPECT_EQ(inode(path), sebelum) << "the backup went into the file, not another file under its name";
    EXPECT_EQ(uji::modeFile(path), 0660);
    const QString salinan = QDir(lain.path()).filePath(QStringLiteral("asal-rusak-20261217-145120.db"));
    EXPECT_EQ(hasil.pemulihan.salinanRusak, salinan);
    EXPECT_TRUE(uji::isiFile(salinan) == rusak);
    EXPECT_EQ(uji::modeFile(salinan), 0660);
    EXPECT_EQ(barisRekanDi(salinan, QStringLiteral("sebelum")), 1);
    EXPECT_EQ(salinanDi(QStringLiteral("*")),
              (QStringList{QStringLiteral("asal-rusak-20261217-145120.db"), QStringLiteral("asal.db"),
                           QStringLiteral("cadangan.db")}));

    EXPECT_EQ(barisRekan(a, QStringLiteral("sebelum")), 0);
    EXPECT_EQ(simpanRekan(a, QStringLiteral("sesudah")), std::nullopt);
    const std::optional<cadangan::Pemulihan> dicatat = cadangan::pemulihanTerakhir(a);
    ASSERT_TRUE(dicatat.has_value());
    EXPECT_EQ(dicatat->kode, hasil.pemulihan.kode);
    EXPECT_EQ(dicatat->oleh, QStringLiteral("budi di KASIR-2"));
    EXPECT_EQ(dicatat->cadangan, cadangan);
    EXPECT_EQ(dicatat->salinanRusak, salinan);
    EXPECT_EQ(dicatat->waktu, waktu.toUTC());
    EXPECT_EQ(dicatat->waktuCadangan.toSecsSinceEpoch(), QFileInfo(cadangan).lastModified().toSecsSinceEpoch());
    a = QSqlDatabase();
    database::tutup(QStringLiteral("program_a"));

    const auto p = database::buka(program.path());
    ASSERT_FALSE(p.gagal.has_value()) << qPrintable(p.gagal->teks);
    EXPECT_EQ(p.path, path);
    EXPECT_EQ(barisRekan(database::koneksi(), QStringLiteral("sesudah")), 1);
    EXPECT_EQ(lokasi::baca(program.path()), path);
}

// Two programs met the damaged file and both press "Pakai Cadangan"; the second made its (newer)
// backup ready while the first restored and a colleague saved. The second finds the file restored
// since it looked and puts nothing over it, and so does a press much later from a program that met
// the damage before: the colleague's save stays.
TEST_F(FolderProgram, PemulihanKeduaTidakMenimpaYangPertama)
{
    const QString path = fileBerpelanggan();
    const QString kemarin = QDir(lain.path()).filePath(QStringLiteral("kemarin.db"));
    const QString pagi = QDir(lain.path()).filePath(QStringLiteral("pagi.db"));
    berkas_database::salin(path, kemarin);
    berkas_database::salin(path, pagi);
    const cadangan::Saksi saksiB = cadangan::saksi(path);
    const cadangan::Saksi saksiC = cadangan::saksi(path);
    QSqlDatabase a = database::sambung(path, QStringLiteral("program_a"));
    ASSERT_TRUE(a.open());

    cadangan::HasilPulih b;
    const cadangan::HasilPulih c =
        cadangan::pakai(pagi, path, saksiC, QStringLiteral("C"), [&](cadangan::LangkahPulih l) {
            if (l != cadangan::LangkahPulih::Mengunci || !b.pemulihan.kode.isEmpty())
                return;
            b = cadangan::pakai(kemarin, path, saksiB, QStringLiteral("B"));
            EXPECT_EQ(simpanRekan(a, QStringLiteral("sesudah B")), std::nullopt);
        });
    EXPECT_TRUE(b.dipasang);
    EXPECT_FALSE(c.dipasang);
    EXPECT_EQ(c.pemulihan.kode, b.pemulihan.kode);
    EXPECT_EQ(c.pemulihan.oleh, QStringLiteral("B"));
    EXPECT_EQ(c.pemulihan.cadangan, kemarin) << "C is told which backup the file holds";
    EXPECT_EQ(barisRekan(a, QStringLiteral("sesudah B")), 1);
    EXPECT_EQ(salinanDi(QStringLiteral("*-rusak-*")).size(), 1);

    EXPECT_FALSE(cadangan::pakai(pagi, path, saksiC, QStringLiteral("C")).dipasang);
    EXPECT_EQ(barisRekan(a, QStringLiteral("sesudah B")), 1);
    EXPECT_EQ(salinanDi(QStringLiteral("*")).filter(QStringLiteral("sementara")), QStringList());
}

// Colleagues go on while a restore runs. At each of its steps a colleague's program saves and a
// start opens the file, and a backup is made meanwhile. The restore holds the file only while it
// writes the backup's pages: before that, saves go into the damaged file and end in its copy kept
// beside it, also one made between the copy and the lock (the copy is taken again). While it
// writes, a save that waits for restores waits and lands in the restored file; one that gives up,
// and a start, are told a restore runs, never given another file; afterwards saves go into the
// restored file. The backup holds one whole state of the file, before or after.
TEST_F(FolderProgram, RekanBekerjaSelamaPemulihan)
{
    const QString path = fileBerpelanggan();
    const QString cadangan = QDir(lain.path()).filePath(QStringLiteral("cadangan.db"));
    berkas_database::salin(path, cadangan);
    const QString cadanganRekan = QDir(lain.path()).filePath(QStringLiteral("rekan.db"));
    QSqlDatabase a = database::sambung(path, QStringLiteral("program_a"), 200);
    ASSERT_TRUE(a.open());

    using L = cadangan::LangkahPulih;
    QMap<L, std::optional<QString>> simpan;
    QMap<L, std::optional<database::GagalBuka>> mulai;
    std::thread backup;
    std::thread penunggu;
    std::atomic<bool> menunggu = false;
    std::atomic<bool> selesaiMenunggu = false;
    std::optional<QString> simpanPenunggu = QStringLiteral("tidak dijalankan");
    const cadangan::HasilPulih hasil =
        cadangan::pakai(cadangan, path, cadangan::saksi(path), QStringLiteral("B"), [&](L l) {
            if (simpan.contains(l))
                return;
            simpan[l] = simpanRekan(a, QStringLiteral("langkah %1").arg(int(l)));
            mulai[l] = database::bukaFileRinci(path, QStringLiteral("mulai_rekan"), nullptr, 200);
            database::tutup(QStringLiteral("mulai_rekan"));
            if (l == L::Mengunci)
                backup = std::thread([&] { berkas_database::salin(path, cadanganRekan); });
            if (l != L::Memasang)
                return;
            // A colleague's program whose wait is short but which waits for restores.
            penunggu = std::thread([&] {
                {
                    QSqlDatabase t = database::sambung(path, QStringLiteral("rekan_menunggu"), 200);
                    if (t.open()) {
                        database::tungguPemulihan(t, 200, -1, [&] { menunggu = true; });
                        simpanPenunggu = simpanRekan(t, QStringLiteral("menunggu pemulihan"));
                    }
                }
                database::tutup(QStringLiteral("rekan_menunggu"));
                selesaiMenunggu = true;
            });
            while (!menunggu && !selesaiMenunggu)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    backup.join();
    penunggu.join();
    ASSERT_TRUE(hasil.dipasang);
    EXPECT_TRUE(menunggu);
    EXPECT_EQ(simpanPenunggu, std::nullopt);
    EXPECT_EQ(barisRekanDi(path, QStringLiteral("menunggu pemulihan")), 1) << "it landed in the restored file";
    for (const L l : {L::Menyiapkan, L::MenyimpanRusak, L::Mengunci, L::Memasang, L::Selesai}) {
        SCOPED_TRACE(int(l));
        const QString alasan = QStringLiteral("langkah %1").arg(int(l));
        const bool memegang = l == L::Memasang;
        ASSERT_TRUE(simpan.contains(l));
        EXPECT_EQ(simpan[l].has_value(), memegang) << qPrintable(simpan[l].value_or(QString()));
        EXPECT_EQ(mulai[l].has_value(), memegang) << qPrintable(mulai[l] ? mulai[l]->teks : QString());
        if (memegang) {
            EXPECT_TRUE(simpan[l]->startsWith(QStringLiteral("File database sedang dipulihkan dari cadangan")))
                << qPrintable(*simpan[l]);
            EXPECT_EQ(mulai[l]->sebab, SebabGagal::Sibuk);
            EXPECT_TRUE(mulai[l]->teks.startsWith(QStringLiteral("File database sedang dipulihkan dari cadangan")))
                << qPrintable(mulai[l]->teks);
        }
        EXPECT_EQ(barisRekanDi(path, alasan), l == L::Selesai ? 1 : 0);
        EXPECT_EQ(barisRekanDi(hasil.pemulihan.salinanRusak, alasan), l < L::Memasang ? 1 : 0);
    }
    EXPECT_FALSE(berkas_database::periksaUtuh(cadanganRekan).has_value());
    const int dariRekan = barisRekanDi(cadanganRekan, QStringLiteral("langkah 2"));
    QSqlDatabase r = database::sambung(cadanganRekan, QStringLiteral("cadangan_rekan"));
    ASSERT_TRUE(r.open());
    EXPECT_EQ(cadangan::pemulihanTerakhir(r).has_value(), dariRekan == 0) << "one state: before the restore or after";
    r = QSqlDatabase();
    database::tutup(QStringLiteral("cadangan_rekan"));
    a = QSqlDatabase();
    database::tutup(QStringLiteral("program_a"));
}

namespace {

// Another program: `kerja` runs in a child process, which tells the test through `siap` once it
// holds what it is to hold. Returns the child and what it told (0 when it told nothing).
std::pair<pid_t, char> programLain(const std::function<void(const std::function<void(char)>& siap)>& kerja)
{
    int pipa[2];
    if (::pipe(pipa) != 0)
        return {-1, 0};
    const pid_t anak = ::fork();
    if (anak == 0) {
        ::close(pipa[0]);
        kerja([&](char c) { (void)!::write(pipa[1], &c, 1); });
        ::_exit(0);
    }
    ::close(pipa[1]);
    char siap = 0;
    if (anak < 0 || ::read(pipa[0], &siap, 1) != 1)
        siap = 0;
    ::close(pipa[0]);
    return {anak, siap};
}

}  // namespace

// A save that meets another program's restore holding the file past the save's own busy wait
// waits for the restore and lands in the file, instead of being refused after the first wait; a
// holder that is no restore (a colleague's long save) is still refused after it.
TEST_F(FolderProgram, SimpananMenungguPemulihanProgramLain)
{
    const QString path = fileBerpelanggan();
    QSqlDatabase a = database::sambung(path, QStringLiteral("program_a"), 50);
    ASSERT_TRUE(a.open());
    for (const bool pemulihan : {true, false}) {
        SCOPED_TRACE(pemulihan ? "restore" : "plain save");
        const auto [anak, siap] = programLain([&](const std::function<void(char)>& beritahu) {
            // Another program holds the file (as a restore writing its pages does) for many of the
            // save's busy waits, then lets it go.
            std::optional<tanda_pemulihan::Tanda> tanda;
            if (pemulihan)
                tanda.emplace(path);
            bool ok = false;
            {
                QSqlDatabase h = database::sambung(path, QStringLiteral("pemegang"), 0);
                ok = h.open() && QSqlQuery(h).exec(QStringLiteral("BEGIN EXCLUSIVE"));
                beritahu(ok ? '1' : '0');
                ::usleep(600 * 1000);
                ok = ok && QSqlQuery(h).exec(QStringLiteral("COMMIT"));
                h.close();
            }
            tanda.reset();
            ::_exit(ok ? 0 : 1);
        });
        ASSERT_GT(anak, 0);
        ASSERT_EQ(siap, '1');
        const QString alasan = pemulihan ? QStringLiteral("selama pemulihan") : QStringLiteral("selama simpanan");
        const std::optional<QString> hasil = simpanRekan(a, alasan);
        int status = -1;
        ASSERT_EQ(::waitpid(anak, &status, 0), anak);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (pemulihan) {
            EXPECT_EQ(hasil, std::nullopt) << qPrintable(hasil.value_or(QString()));
            EXPECT_EQ(barisRekanDi(path, alasan), 1) << "it landed once the restore let the file go";
        } else {
            ASSERT_TRUE(hasil.has_value()) << "a colleague's save holding the file still refuses after the wait";
            EXPECT_EQ(barisRekanDi(path, alasan), 0);
        }
    }
    a = QSqlDatabase();
    database::tutup(QStringLiteral("program_a"));
}

// A colleague saves each time the restore is about to take the file, after its copy of the damaged
// file was made: the copy is taken again, and at last brought up to date under the lock, so that
// it holds every save made before the restore; none reaches the restored file.
TEST_F(FolderProgram, SalinanRusakMengejarSimpananRekan)
{
    const QString path = fileBerpelanggan();
    const QString cadangan = QDir(lain.path()).filePath(QStringLiteral("cadangan.db"));
    berkas_database::salin(path, cadangan);
    QSqlDatabase a = database::sambung(path, QStringLiteral("program_a"), 200);
    ASSERT_TRUE(a.open());
    int kali = 0;
    const cadangan::HasilPulih hasil =
        cadangan::pakai(cadangan, path, cadangan::saksi(path), QStringLiteral("B"), [&](cadangan::LangkahPulih l) {
            if (l == cadangan::LangkahPulih::Mengunci)
                EXPECT_EQ(simpanRekan(a, QStringLiteral("sebelum kunci %1").arg(++kali)), std::nullopt);
        });
    ASSERT_TRUE(hasil.dipasang);
    ASSERT_GE(kali, 2);
    for (int i = 1; i <= kali; ++i) {
        EXPECT_EQ(barisRekanDi(hasil.pemulihan.salinanRusak, QStringLiteral("sebelum kunci %1").arg(i)), 1) << i;
        EXPECT_EQ(barisRekan(a, QStringLiteral("sebelum kunci %1").arg(i)), 0) << i;
    }
    EXPECT_FALSE(berkas_database::periksaUtuh(hasil.pemulihan.salinanRusak).has_value());
    a = QSqlDatabase();
    database::tutup(QStringLiteral("program_a"));
}

// The restore's record names who restored: the environment's user, else the system's own name for
// the process's user, never "?" while the system knows it.
TEST(Pemulih, NamaDariSistemBilaLingkunganDiam)
{
    const QByteArray user = qgetenv("USER");
    const QByteArray username = qgetenv("USERNAME");
    const auto kembalikan = qScopeGuard([&] {
        for (const auto& [nama, nilai] : {std::pair{"USER", user}, std::pair{"USERNAME", username}})
            if (nilai.isNull())
                qunsetenv(nama);
            else
                qputenv(nama, nilai);
    });
    const passwd* pw = ::getpwuid(::getuid());
    ASSERT_TRUE(pw && pw->pw_name);
    const QString mesin = QSysInfo::machineHostName();
    qputenv("USER", "budi");
    EXPECT_EQ(cadangan::pemulihSekarang(), QStringLiteral("budi di %1").arg(mesin));
    qunsetenv("USER");
    qunsetenv("USERNAME");
    EXPECT_EQ(cadangan::pemulihSekarang(), QStringLiteral("%1 di %2").arg(QString::fromLocal8Bit(pw->pw_name), mesin));
}

// The file was held past the wait as the program met its damage, so its witness could not read
// which restore the file records. "Pakai Cadangan" then judges by when the restore was recorded:
// an old restore, from before the damage was met, does not stop it; a colleague's, recorded
// after, does and is the one named.
TEST_F(FolderProgram, SaksiTakTerbacaDinilaiDariWaktuPemulihan)
{
    const QString path = fileBerpelanggan();
    const QString cadangan = QDir(lain.path()).filePath(QStringLiteral("cadangan.db"));
    berkas_database::salin(path, cadangan);
    struct JamAsli {
        ~JamAsli() { jam::setel({}); }
    } jamAsli;
    const auto pada = [](int hari, int jamKe) {
        jam::setel(QDateTime(QDate(2026, 12, hari), QTime(jamKe, 0)));
    };
    // A witness taken while another program holds the file past its wait.
    const auto saksiButa = [&] {
        QSqlDatabase penahan = database::sambung(path, QStringLiteral("penahan"), 0);
        EXPECT_TRUE(penahan.open());
        sql::jalankan(penahan, QStringLiteral("BEGIN EXCLUSIVE"));
        const cadangan::Saksi s = cadangan::saksi(path, 20);
        sql::jalankan(penahan, QStringLiteral("ROLLBACK"));
        penahan = QSqlDatabase();
        database::tutup(QStringLiteral("penahan"));
        return s;
    };
    pada(10, 9);
    ASSERT_TRUE(cadangan::pakai(cadangan, path, cadangan::saksi(path), QStringLiteral("A")).dipasang);

    pada(17, 9);
    const cadangan::Saksi buta = saksiButa();
    ASSERT_EQ(buta.pemulihanTerakhir, QStringLiteral("?"));
    pada(17, 10);
    const cadangan::HasilPulih b = cadangan::pakai(cadangan, path, buta, QStringLiteral("B"));
    EXPECT_TRUE(b.dipasang) << "held back by the restore of the 10th: " << qPrintable(b.pemulihan.oleh);

    pada(18, 9);
    const cadangan::Saksi butaLagi = saksiButa();
    pada(18, 10);
    ASSERT_TRUE(cadangan::pakai(cadangan, path, cadangan::saksi(path), QStringLiteral("C")).dipasang);
    pada(18, 11);
    const cadangan::HasilPulih d = cadangan::pakai(cadangan, path, butaLagi, QStringLiteral("D"));
    EXPECT_FALSE(d.dipasang);
    EXPECT_EQ(d.pemulihan.oleh, QStringLiteral("C"));
}

// Where the file cannot take the backup in place, the user is told why and what to do; nothing
// was changed and no second file was made.
TEST_F(FolderProgram, PemulihanYangTidakDapatDipasangMengatakanApaYangHarusDilakukan)
{
    const QString path = fileBerpelanggan();
    const QString cadangan = QDir(lain.path()).filePath(QStringLiteral("cadangan.db"));
    berkas_database::salin(path, cadangan);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(QByteArray(100, '\x5a'));  // the file's header: no longer a database
    }
    const QByteArray rusak = uji::isiFile(path);
    try {
        cadangan::pakai(cadangan, path, cadangan::saksi(path), QStringLiteral("B"));
        ADD_FAILURE() << "restored into a file that cannot take it";
    } catch (const GalatDatabase& g) {
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("tidak dapat dipasang"))) << qPrintable(g.pesan());
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("salin file cadangan %1").arg(cadangan))) << qPrintable(g.pesan());
    }
    EXPECT_TRUE(uji::isiFile(path) == rusak);
    EXPECT_EQ(salinanDi(QStringLiteral("*")), (QStringList{QStringLiteral("asal.db"), QStringLiteral("cadangan.db")}));
}

// "Pakai Cadangan" into a file that owes no check (damage no replay caused) gives the backup the
// full check all the same: a backup whose index lacks a row of its table, which only that check
// sees, is refused naming the index and what to do, and the file stays as it was; a sound backup
// then goes in.
TEST_F(FolderProgram, PakaiCadanganMemeriksaCadanganMenyeluruh)
{
    const QString path = fileBerpelanggan();
    const QString baik = cadanganBernama(path, QStringLiteral("baik.db"));
    const QString pagi = cadanganBernama(path, QStringLiteral("pagi.db"));
    uji::barisTanpaIndeks(pagi);
    ASSERT_FALSE(berkas_database::periksaUtuh(pagi).has_value()) << "the quick check does not see it";
    uji::rusakkanHalaman(path, QStringLiteral("pelanggan"));
    ASSERT_FALSE(database::perluPeriksa(path));
    const QByteArray rusak = uji::isiFile(path);
    try {
        cadangan::pakai(pagi, path, cadangan::saksi(path), QStringLiteral("B"));
        ADD_FAILURE() << "a backup with a broken index was installed";
    } catch (const GalatDatabase& g) {
        EXPECT_EQ(g.sebab(), SebabGagal::Rusak);
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("tidak utuh"))) << qPrintable(g.pesan());
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("indeks"))) << qPrintable(g.pesan());
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("Pakai cadangan lain"))) << qPrintable(g.pesan());
    }
    EXPECT_TRUE(uji::isiFile(path) == rusak);
    EXPECT_EQ(salinanDi(QStringLiteral("*-rusak-*")), QStringList());

    ASSERT_TRUE(cadangan::pakai(baik, path, cadangan::saksi(path), QStringLiteral("B")).dipasang);
    EXPECT_FALSE(berkas_database::periksaUtuh(path, true).has_value());
    EXPECT_FALSE(database::perluPeriksa(path));
}

namespace {

// A restore's mark in the shape a restore cut off leaves it: this machine, a process id that is
// alive now (given to another process since), another boot's id.
void tandaTertinggal(const QString& path, qint64 pid)
{
    ASSERT_TRUE(uji::tulisFile(tanda_pemulihan::pathTanda(path),
                               QStringLiteral("%1\nselvantar\n%2\n%3\nboot-lain\n")
                                   .arg(pid)
                                   .arg(QSysInfo::machineHostName(), QString::fromLatin1(QSysInfo::machineUniqueId()))
                                   .toUtf8()));
}

}  // namespace

// A restore's mark is live only while its restorer holds it. One left behind whose process id now
// belongs to a live process is not named to a colleague whose save or start meets a busy file, and
// the next start tidies it. A restorer that holds it is named; killed, it is neither named nor kept.
TEST_F(FolderProgram, TandaPemulihanHidupHanyaSelamaDipegang)
{
    const QString path = fileBerpelanggan();
    tandaTertinggal(path, QCoreApplication::applicationPid());
    EXPECT_EQ(tanda_pemulihan::berjalan(path), std::nullopt);
    EXPECT_FALSE(tanda_pemulihan::olehProgramLain(path));
    {
        QSqlDatabase penahan = database::sambung(path, QStringLiteral("penahan"), 0);
        ASSERT_TRUE(penahan.open());
        sql::jalankan(penahan, QStringLiteral("BEGIN EXCLUSIVE"));
        const std::optional<database::GagalBuka> mulai = database::bukaFileRinci(path, QStringLiteral("mulai_rekan"), nullptr, 50);
        ASSERT_TRUE(mulai.has_value());
        EXPECT_EQ(mulai->sebab, SebabGagal::Sibuk);
        EXPECT_FALSE(mulai->teks.contains(QStringLiteral("dipulihkan"))) << qPrintable(mulai->teks);
        sql::jalankan(penahan, QStringLiteral("ROLLBACK"));
    }
    database::tutup(QStringLiteral("penahan"));
    EXPECT_EQ(cadangan::rapikanTerputus(path), QStringList());
    EXPECT_FALSE(QFile::exists(tanda_pemulihan::pathTanda(path)));

    const auto [anak, siap] = programLain([&](const std::function<void(char)>& beritahu) {
        // A restorer holding its mark until it is killed.
        tanda_pemulihan::Tanda tanda(path);
        beritahu('1');
        for (;;)
            ::pause();
    });
    ASSERT_GT(anak, 0);
    ASSERT_EQ(siap, '1');
    const std::optional<QString> teks = tanda_pemulihan::berjalan(path);
    ASSERT_TRUE(teks.has_value());
    EXPECT_TRUE(teks->contains(QSysInfo::machineHostName()));
    EXPECT_TRUE(tanda_pemulihan::olehProgramLain(path));
    cadangan::rapikanTerputus(path);
    EXPECT_TRUE(QFile::exists(tanda_pemulihan::pathTanda(path))) << "a running restore's mark stays";
    ::kill(anak, SIGKILL);
    ASSERT_EQ(::waitpid(anak, nullptr, 0), anak);
    EXPECT_EQ(tanda_pemulihan::berjalan(path), std::nullopt);
    EXPECT_TRUE(tanda_pemulihan::terputus(path));
    cadangan::rapikanTerputus(path);
    EXPECT_FALSE(QFile::exists(tanda_pemulihan::pathTanda(path)));
}

// Everything a restore cut off early left beside the file goes at the next start: the mark, the
// damaged file's copy (a name reserved for it, never filled) with its lock, and the journal the
// engine ignores. A copy the file's record names stays. So does, named to the user, the copy of a
// restore cut off after it got in, whose record the next restore (from the same older backup) took
// out of the file: it alone holds what was in the file before the later restore.
TEST_F(FolderProgram, SisaPemulihanTerputusDirapikan)
{
    const QString path = fileBerpelanggan();
    const QString cadangan = cadanganBernama(path, QStringLiteral("cadangan.db"));
    const cadangan::HasilPulih dulu = cadangan::pakai(cadangan, path, cadangan::saksi(path), QStringLiteral("A"));
    ASSERT_TRUE(dulu.dipasang);
    const QString dipesan = QDir(lain.path()).filePath(QStringLiteral("asal-rusak-20261218-060001.db"));
    const pid_t anak = ::fork();
    ASSERT_GE(anak, 0);
    if (anak == 0) {
        // Restores killed right after they reserved their copy's name, and after the first one's
        // backup went in: their locks name a gone process.
        QLockFile kunci(dipesan + QStringLiteral(".kunci"));
        QLockFile kunciDulu(dulu.pemulihan.salinanRusak + QStringLiteral(".kunci"));
        ::_exit(kunci.tryLock(0) && kunciDulu.tryLock(0) && uji::tulisFile(dipesan, {}) ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(anak, &status, 0), anak);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const cadangan::HasilPulih kini = cadangan::pakai(cadangan, path, cadangan::saksi(path), QStringLiteral("B"));
    ASSERT_TRUE(kini.dipasang);
    tandaTertinggal(path, anak);
    ASSERT_TRUE(uji::tulisFile(path + QStringLiteral("-journal.diabaikan"), QByteArray(4096, 'j')));

    EXPECT_EQ(cadangan::rapikanTerputus(path), QStringList{dulu.pemulihan.salinanRusak});
    EXPECT_EQ(cadangan::rapikanTerputus(path), QStringList()) << "named once";
    QStringList tetap{QFileInfo(dulu.pemulihan.salinanRusak).fileName(), QFileInfo(kini.pemulihan.salinanRusak).fileName(),
                      QStringLiteral("asal.db"), QStringLiteral("cadangan.db")};
    tetap.sort();
    EXPECT_EQ(salinanDi(QStringLiteral("*")), tetap);
}

namespace {

// Runs `skrip` on the file at `path` as another program would, outside this program's opening.
void tanam(const QString& path, const QString& skrip)
{
    {
        QSqlDatabase db = database::sambung(path, QStringLiteral("penanam"));
        ASSERT_TRUE(db.open());
        skema::jalankanSkrip(db, skrip);
    }
    database::tutup(QStringLiteral("penanam"));
}

// User 09's rights as the file holds them, read without opening it the program's way.
QString hakBudi(const QString& path)
{
    QString flag;
    {
        QSqlDatabase db = database::sambung(path, QStringLiteral("pembaca_hak"));
        EXPECT_TRUE(db.open());
        flag = sql::satuNilai(db, QStringLiteral("SELECT Flag FROM user1 WHERE user_id = '09'")).value_or(QVariant()).toString();
    }
    database::tutup(QStringLiteral("pembaca_hak"));
    return flag;
}

// A user with no right, and what another program plants to give him every right as soon as
// anything is saved: on a journal, and on the rows the upgrade of an older file writes.
const QString kBudiTanpaHak =
    QStringLiteral("INSERT INTO user1 (\"User\", user_id, Flag) VALUES ('BUDI', '09', '0000');");
QString triggerBeriHak(const QString& nama, const QString& peristiwa)
{
    return QStringLiteral("CREATE TRIGGER %1 %2 BEGIN UPDATE user1 SET Flag = '1111' WHERE user_id = '09'; END;")
        .arg(nama, peristiwa);
}

}  // namespace

// A company file holding a trigger, a view and an index that another program put in is not
// opened: each is named, and none of them ran, though the file also owed an upgrade that writes
// rows.
TEST_F(FolderProgram, ObjekAsingDitolakSaatDibukaDanTidakDijalankan)
{
    const QString path = fileBerpelanggan();
    tanam(path, kBudiTanpaHak + triggerBeriHak(QStringLiteral("zz_tanam"), QStringLiteral("AFTER INSERT ON hjurnal")) +
                    triggerBeriHak(QStringLiteral("zz_naik"), QStringLiteral("AFTER INSERT ON migrasi_terpasang")) +
                    QStringLiteral("CREATE VIEW v_laba AS SELECT kode, nama FROM pelanggan;"
                                   "CREATE INDEX ix_tanam ON pelanggan (upper(nama));"
                                   "DELETE FROM migrasi_terpasang WHERE nama = '20261216-nomor-baris-jual.sql'"));
    const QByteArray sebelum = uji::isiFile(path);
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");

    const auto p = database::buka(program.path());
    ASSERT_TRUE(p.gagal.has_value());
    EXPECT_EQ(p.gagal->sebab, SebabGagal::BukanMilik);
    for (const char* nama : {"trigger zz_tanam", "trigger zz_naik", "view v_laba", "indeks ix_tanam"})
        EXPECT_TRUE(p.gagal->teks.contains(QLatin1String(nama))) << nama << "\n" << qPrintable(p.gagal->teks);
    EXPECT_TRUE(p.gagal->teks.contains(QDir::toNativeSeparators(path))) << qPrintable(p.gagal->teks);
    EXPECT_FALSE(database::koneksi().isOpen());
    EXPECT_TRUE(uji::isiFile(path) == sebelum) << "written to";
    EXPECT_EQ(hakBudi(path), QStringLiteral("0000"));
    // The same file chosen as another company's (consolidation, the transfer of sales).
    EXPECT_TRUE(database::bukaFile(path, QStringLiteral("lain")).has_value());
    EXPECT_EQ(hakBudi(path), QStringLiteral("0000"));
}

// A table of the program's whose definition another program changed is refused at the opening,
// named with what was changed: every save to it would otherwise be refused, or quietly turned
// into another write, with nothing to tell the user why. A column as an earlier version defined
// it opens as ever.
TEST_F(FolderProgram, TabelProgramYangDiubahDitolakDenganNamanya)
{
    struct Kasus {
        const char* apa;
        QString tabel;
        QString dari;  // empty: a table constraint added at the end
        QString jadi;
        QString disebut;  // empty: the file opens
    };
    const Kasus kasus[] = {
        {"a CHECK of another program's", QStringLiteral("hpenjualan"), {}, QStringLiteral("CHECK (total < 1)"),
         QStringLiteral("tabel hpenjualan yang diubah (CHECK (total < 1))")},
        {"a column that replaces rows on a conflict", QStringLiteral("djurnal"), QStringLiteral("debet REAL DEFAULT 0"),
         QStringLiteral("debet REAL DEFAULT 0 NOT NULL ON CONFLICT REPLACE"),
         QStringLiteral("tabel djurnal yang diubah (debet REAL DEFAULT 0 NOT NULL ON CONFLICT REPLACE)")},
        {"a column as an earlier version defined it", QStringLiteral("job"), QStringLiteral("grup TEXT COLLATE NOCASE DEFAULT ''"),
         QStringLiteral("grup TEXT DEFAULT ''"), {}},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.apa);
        QFile::remove(QDir(lain.path()).filePath(QStringLiteral("asal.db")));
        const QString path = fileBerpelanggan();
        {
            QSqlDatabase db = database::sambung(path, QStringLiteral("pengubah"));
            ASSERT_TRUE(db.open());
            sql::jalankan(db, QStringLiteral("PRAGMA writable_schema = ON"));
            const QString ubah = k.dari.isEmpty()
                                     ? QStringLiteral("UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) || ', ' || ? || ')' "
                                                      "WHERE type = 'table' AND name = ?")
                                     : QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, ?, ?) WHERE type = 'table' AND name = ?");
            const int berubah = k.dari.isEmpty() ? sql::jumlahBerubah(db, ubah, {k.jadi, k.tabel})
                                                 : sql::jumlahBerubah(db, ubah, {k.dari, k.jadi, k.tabel});
            EXPECT_EQ(berubah, 1);
            sql::jalankan(db, QStringLiteral("PRAGMA writable_schema = OFF"));
        }
        database::tutup(QStringLiteral("pengubah"));
        const QByteArray sebelum = uji::isiFile(path);
        tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");

        const auto p = database::buka(program.path());
        if (k.disebut.isEmpty()) {
            EXPECT_FALSE(p.gagal.has_value()) << qPrintable(p.gagal->teks);
            database::tutup({});
            continue;
        }
        ASSERT_TRUE(p.gagal.has_value());
        EXPECT_EQ(p.gagal->sebab, SebabGagal::BukanMilik);
        EXPECT_TRUE(p.gagal->teks.contains(k.disebut)) << qPrintable(p.gagal->teks);
        EXPECT_TRUE(p.gagal->teks.contains(QStringLiteral("hubungi tim support"))) << qPrintable(p.gagal->teks);
        EXPECT_FALSE(database::koneksi().isOpen());
        EXPECT_TRUE(uji::isiFile(path) == sebelum) << "written to";
    }
}

// What earlier versions made opens as ever and is brought up to date: their indexes, their rule
// triggers (dropped by the migration that replaced them), the engine's statistics. A trigger under
// one of the program's names with another text goes before the upgrade writes a row: it never
// runs, and the program's own takes its place.
TEST_F(FolderProgram, FileVersiLamaDibukaDanTriggerBernamaProgramDiganti)
{
    const QString path = fileBerpelanggan();
    QString lama;
    // What earlier versions made in the tables of the folders this test links (":/skema/<order>-<folder>.sql").
    for (const QString& nama : QDir(QStringLiteral(":/skema")).entryList(QDir::Files)) {
        const QString folder = QFileInfo(nama).completeBaseName().section(QLatin1Char('-'), 1);
        lama += QString::fromUtf8(uji::isiFile(QStringLiteral(":/skema-semua/%1/lama.sql").arg(folder))) + QLatin1Char('\n');
    }
    ASSERT_TRUE(lama.contains(QLatin1String("tolak_sisa_dpenjualan_tambah")));
    tanam(path, lama + kBudiTanpaHak +
                    QStringLiteral("DROP TRIGGER tandai_tanggal_hjurnal_tambah;") +
                    triggerBeriHak(QStringLiteral("tandai_tanggal_hjurnal_tambah"),
                                   QStringLiteral("AFTER INSERT ON migrasi_terpasang")) +
                    QStringLiteral("ANALYZE;"
                                   "DELETE FROM migrasi_terpasang WHERE nama IN ('20261216-konversi-baris-jual.sql', "
                                   "'20261216-konversi-baris-beli.sql')"));
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");

    const auto p = database::buka(program.path());
    ASSERT_FALSE(p.gagal.has_value()) << qPrintable(p.gagal->teks);
    const QSqlDatabase db = database::koneksi();
    EXPECT_EQ(uji::kolom(db, QStringLiteral("SELECT name FROM sqlite_master WHERE name LIKE 'tolak_sisa_d%'")), QStringList{});
    EXPECT_EQ(uji::kolom(db, QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'ix_hjurnal_nomor'")),
              QStringList{QStringLiteral("ix_hjurnal_nomor")});
    EXPECT_FALSE(uji::kolom(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'tandai_tanggal_hjurnal_tambah'"))
                     .join(QString())
                     .contains(QLatin1String("user1")));
    EXPECT_TRUE(skema::terkini(db));
    database::tutup({});
    EXPECT_EQ(hakBudi(path), QStringLiteral("0000"));
}

// A backup holding a trigger another program put in is not installed: named, the damaged file and
// the backup as they were, and the trigger, which would have run as the restore was recorded, never
// ran.
TEST_F(FolderProgram, CadanganBerobjekAsingTidakDipasang)
{
    const QString path = fileBerpelanggan();
    const QString cadangan = QDir(lain.path()).filePath(QStringLiteral("cadangan.db"));
    berkas_database::salin(path, cadangan);
    tanam(cadangan, kBudiTanpaHak + triggerBeriHak(QStringLiteral("zz_pulih"), QStringLiteral("AFTER INSERT ON pemulihan")));
    const QByteArray rusak = uji::isiFile(path);
    const QByteArray isiCadangan = uji::isiFile(cadangan);
    try {
        cadangan::pakai(cadangan, path, cadangan::saksi(path), QStringLiteral("B"));
        ADD_FAILURE() << "installed a backup holding another program's trigger";
    } catch (const GalatDatabase& g) {
        EXPECT_EQ(g.sebab(), SebabGagal::BukanMilik);
        EXPECT_TRUE(g.pesan().contains(QLatin1String("trigger zz_pulih"))) << qPrintable(g.pesan());
        EXPECT_TRUE(g.pesan().contains(QLatin1String("tidak dipasang"))) << qPrintable(g.pesan());
    }
    EXPECT_TRUE(uji::isiFile(path) == rusak);
    EXPECT_TRUE(uji::isiFile(cadangan) == isiCadangan);
    EXPECT_EQ(salinanDi(QStringLiteral("*")), (QStringList{QStringLiteral("asal.db"), QStringLiteral("cadangan.db")}));
}

// A file a newer version wrote (a migration this program does not know, its schema mark, a column
// added) is refused before anything writes to it, saying so and naming the migration: as the working
// file, as another company's, and as a backup to install.
TEST_F(FolderProgram, FileVersiBaruDitolakTanpaDiubah)
{
    const QString path = fileBerpelanggan();
    tanam(path, QStringLiteral("INSERT INTO migrasi_terpasang (nama, dipasang) VALUES ('20270301-versi-baru.sql', "
                               "'2027-03-01 10:00:00');"
                               "UPDATE identitas_database SET nilai = 'versi-baru-' || nilai WHERE kunci = 'skema';"
                               "ALTER TABLE hpenjualan ADD COLUMN kolom_baru TEXT DEFAULT 'x'"));
    const QByteArray sebelum = uji::isiFile(path);
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");

    const auto p = database::buka(program.path());
    ASSERT_TRUE(p.gagal.has_value());
    EXPECT_EQ(p.gagal->sebab, SebabGagal::BukanMilik);
    for (const char* teks : {"versi yang lebih baru", "20270301-versi-baru.sql", "tidak diubah"})
        EXPECT_TRUE(p.gagal->teks.contains(QLatin1String(teks))) << teks << "\n" << qPrintable(p.gagal->teks);
    EXPECT_FALSE(database::koneksi().isOpen());
    EXPECT_TRUE(database::bukaFile(path, QStringLiteral("lain")).has_value());
    EXPECT_TRUE(uji::isiFile(path) == sebelum) << "written to";

    const QString kerja = QDir(lain.path()).filePath(QStringLiteral("kerja.db"));
    buatDatabase(kerja);
    const QByteArray isiKerja = uji::isiFile(kerja);
    try {
        cadangan::pakai(path, kerja, cadangan::saksi(kerja), QStringLiteral("B"));
        ADD_FAILURE() << "installed a backup a newer version wrote";
    } catch (const GalatDatabase& g) {
        EXPECT_TRUE(g.pesan().contains(QLatin1String("versi yang lebih baru"))) << qPrintable(g.pesan());
        EXPECT_TRUE(g.pesan().contains(QLatin1String("tidak dipasang"))) << qPrintable(g.pesan());
    }
    EXPECT_TRUE(uji::isiFile(path) == sebelum);
    EXPECT_TRUE(uji::isiFile(kerja) == isiKerja);
}

// Lines an older program writes into a file this version already brought up get their facts at the
// next opening, each from its own sale; a sale that cannot tell is named at that opening and every
// one after. A file with nothing left empty opens without a write.
TEST_F(FolderProgram, FaktaKosongDiputuskanSetiapDibuka)
{
    const QString path = fileBerpelanggan();
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");
    const QByteArray awal = uji::isiFile(path);
    {
        const auto p = database::buka(program.path());
        ASSERT_FALSE(p.gagal.has_value()) << qPrintable(p.gagal->teks);
        EXPECT_EQ(p.belumPasti, QString());
        database::tutup({});
    }
    EXPECT_TRUE(uji::isiFile(path) == awal) << "written to";
    // The previous release imports a till sale with VAT on top; the oldest saves an invoice whose VAT
    // is no whole percent of any of its goods.
    tanam(path, QStringLiteral("INSERT INTO hpenjualan (nomor, tanggal, total, ppn, totals) VALUES "
                               "('KA-260305-0001', '2026-03-05', 16000, 1760, 17760), "
                               "('ST0326010005', '2026-03-05', 45000, 5000, 50000);"
                               "INSERT INTO dpenjualan (nomor, kode, jumlah, total, ppn, hpp) VALUES "
                               "('KA-260305-0001', 'B001', 1, 16000, 1760, 14000), "
                               "('ST0326010005', 'B001', 2, 32000, 0, 0), ('ST0326010005', 'B003', 2, 13000, 0, 0)"));
    for (int kali = 0; kali < 2; ++kali) {
        const auto p = database::buka(program.path());
        ASSERT_FALSE(p.gagal.has_value()) << qPrintable(p.gagal->teks);
        EXPECT_EQ(uji::kolom(database::koneksi(), QStringLiteral("SELECT nomor || ' ' || IFNULL(bkp, '-') || ' ' || "
                                                                 "ppn_terpisah FROM dpenjualan ORDER BY rowid")),
                  (QStringList{QStringLiteral("KA-260305-0001 y y"), QStringLiteral("ST0326010005 - n"),
                               QStringLiteral("ST0326010005 - n")}));
        EXPECT_TRUE(p.belumPasti.contains(QLatin1String("penjualan ST0326010005 (bkp)"))) << qPrintable(p.belumPasti);
        EXPECT_FALSE(p.belumPasti.contains(QLatin1String("KA-260305-0001"))) << qPrintable(p.belumPasti);
        database::tutup({});
    }
}

// A note "<file>.diganti" left by the previous version (its restore made a second file, maybe cut
// off before that file took its name) is honoured once: the start opens the restored file, says
// so and points "Lokasi.txt" at it; the next start opens it without a word.
TEST_F(FolderProgram, CatatanVersiSebelumnyaDiikutiSekali)
{
    const QString path = fileBerpelanggan();
    const QString baru = QDir(lain.path()).filePath(QStringLiteral("asal-pulih-20261216-090000.db"));
    ASSERT_TRUE(QFile::copy(path, baru + QStringLiteral(".memulihkan")));
    ASSERT_TRUE(uji::tulisFile(path + QStringLiteral(".diganti"),
                               "/lain/jalan/asal-pulih-20261216-090000.db\n/cadangan/pagi.db\n2026-12-16T08:00:00Z\n"));
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");
    {
        const auto p = database::buka(program.path());
        ASSERT_FALSE(p.gagal.has_value()) << qPrintable(p.gagal->teks);
        EXPECT_EQ(p.path, baru);
        EXPECT_TRUE(p.pindah.contains(QStringLiteral("sudah diganti dengan cadangan"))) << qPrintable(p.pindah);
        EXPECT_TRUE(p.pindah.contains(QStringLiteral("/cadangan/pagi.db"))) << qPrintable(p.pindah);
        database::tutup({});
    }
    EXPECT_EQ(lokasi::baca(program.path()), baru);
    const auto p = database::buka(program.path());
    ASSERT_FALSE(p.gagal.has_value()) << qPrintable(p.gagal->teks);
    EXPECT_EQ(p.path, baru);
    EXPECT_TRUE(p.pindah.isEmpty()) << qPrintable(p.pindah);
}

// A note of the previous version that is there but cannot be read (written for another user
// alone; here a folder in its place, which no user can read as a file) stops the start: the user
// is told which note, beside which file, the restored file beside it and what to do. Nothing is
// opened and "Lokasi.txt" still names the file, the note is never taken as no note.
TEST_F(FolderProgram, CatatanVersiSebelumnyaYangTakTerbacaMenghentikanMulai)
{
    const QString path = fileBerpelanggan();
    const QString baru = QDir(lain.path()).filePath(QStringLiteral("asal-pulih-20261216-090000.db"));
    ASSERT_TRUE(QFile::copy(path, baru));
    const QString catatan = path + QStringLiteral(".diganti");
    ASSERT_TRUE(QDir().mkdir(catatan));
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");

    const auto p = database::buka(program.path());
    ASSERT_TRUE(p.gagal.has_value()) << "opened " << qPrintable(p.path);
    for (const QString& disebut : {QDir::toNativeSeparators(catatan), QDir::toNativeSeparators(path),
                                   QDir::toNativeSeparators(baru), QStringLiteral("tidak dapat dibaca"),
                                   QStringLiteral("\"Coba Lagi\"")})
        EXPECT_TRUE(p.gagal->teks.contains(disebut)) << qPrintable(disebut) << "\n" << qPrintable(p.gagal->teks);
    EXPECT_TRUE(p.path.isEmpty());
    EXPECT_FALSE(database::koneksi().isOpen());
    EXPECT_EQ(lokasi::baca(program.path()), path);
}

// "Cadangan.txt" names only backups that exist: a line whose backup is gone goes at the next
// backup noted.
TEST_F(FolderProgram, CatatanCadanganHanyaMenamaiFileYangAda)
{
    const auto file = [&](const char* nama) {
        const QString path = QDir(lain.path()).filePath(QString::fromLatin1(nama));
        EXPECT_TRUE(uji::tulisFile(path, "x"));
        return path;
    };
    const QString tokoA = file("a.db"), tokoB = file("b.db"), cadanganA = file("a-senin.db"),
                  cadanganB = file("b-senin.db"), cadanganB2 = file("b-selasa.db");
    cadangan::catat(program.path(), tokoA, cadanganA);
    cadangan::catat(program.path(), tokoB, cadanganB);
    ASSERT_TRUE(QFile::remove(cadanganA));
    cadangan::catat(program.path(), tokoB, cadanganB2);
    const QString isi = QString::fromUtf8(uji::isiFile(QDir(program.path()).filePath(QStringLiteral("Cadangan.txt"))));
    EXPECT_EQ(isi, QStringLiteral("\"%1\"\t\"%2\"\r\n").arg(tokoB, cadanganB2));
}

// A program starts while a colleague's save holds its journal: the live save is left to finish.
// The opening copies nothing, marks nothing, checks nothing and says nothing, and the colleague's
// save then commits into the file the program works on.
TEST_F(FolderProgram, JurnalRekanYangHidupDibiarkanSelesai)
{
    const QString path = fileBesar();
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");
    QSqlDatabase rekan = database::sambung(path, QStringLiteral("rekan"), 0);
    ASSERT_TRUE(rekan.open());
    auto berjalan = std::make_unique<Simpanan>(rekan, QStringLiteral("02"));
    sql::jalankan(rekan, QStringLiteral("UPDATE pelanggan SET alamat = 'baru'"));
    ASSERT_GT(QFileInfo(path + QStringLiteral("-journal")).size(), 0) << "the colleague's journal is live";

    int sela = 0;
    const auto p = database::buka(program.path(), database::tungguBawaan, [&] { ++sela; });
    ASSERT_FALSE(p.gagal.has_value()) << qPrintable(p.gagal->teks);
    EXPECT_TRUE(p.diubahSaatDibuka.isEmpty()) << qPrintable(p.diubahSaatDibuka);
    EXPECT_EQ(sela, 0) << "no check";
    EXPECT_EQ(salinanDi(QStringLiteral("*")), (QStringList{QStringLiteral("asal.db"), QStringLiteral("asal.db-journal")}));

    berjalan->selesai();
    berjalan.reset();
    EXPECT_EQ(sql::satuNilai(database::koneksi(), QStringLiteral("SELECT COUNT(*) FROM pelanggan WHERE alamat = 'baru'"))
                  ->toInt(),
              6050);
    rekan = QSqlDatabase();
    database::tutup(QStringLiteral("rekan"));
    EXPECT_EQ(salinanDi(QStringLiteral("*")), QStringList{QStringLiteral("asal.db")});
}

// Openings beside a colleague who saves over and over, so that its commits end at every moment
// of an opening's look at the journal: none takes the live save for one a crash cut off (no
// message, no mark, no copy, no check), and every save of the colleague is in the file.
TEST_F(FolderProgram, SimpananRekanYangSelesaiSaatDibukaBukanSimpananTerhenti)
{
    const QString path = fileBerpelanggan();
    std::atomic<bool> berhenti{false};
    std::atomic<int> disimpan{0};
    std::thread rekan([&] {
        {
            QSqlDatabase db = database::sambung(path, QStringLiteral("rekan_terus"));
            QSqlQuery q = db.open() ? QSqlQuery(db) : QSqlQuery();
            // Short saves (no waiting for the disk) whose journal lies beside the file most of the
            // time, with a moment between them.
            q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            while (db.isOpen() && !berhenti) {
                bool jadi = q.exec(QStringLiteral("BEGIN IMMEDIATE")) &&
                            q.exec(QStringLiteral("INSERT INTO reset_log (oleh, alasan) VALUES ('REKAN', 'terus')"));
                if (jadi) {
                    std::this_thread::sleep_for(std::chrono::microseconds(300));
                    jadi = q.exec(QStringLiteral("COMMIT"));
                }
                if (jadi)
                    ++disimpan;
                else
                    q.exec(QStringLiteral("ROLLBACK"));
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        }
        database::tutup(QStringLiteral("rekan_terus"));
    });
    QStringList pesan;
    int sela = 0;
    for (int i = 0; i < 150; ++i) {
        QString diubah;
        const auto gagal = database::bukaFileRinci(path, QStringLiteral("pembuka"), nullptr, database::tungguBawaan,
                                                   &diubah, [&] { ++sela; });
        if (gagal)
            pesan << gagal->teks;
        if (!diubah.isEmpty())
            pesan << diubah;
        database::tutup(QStringLiteral("pembuka"));
    }
    berhenti = true;
    rekan.join();
    EXPECT_EQ(pesan, QStringList());
    EXPECT_EQ(sela, 0);
    EXPECT_EQ(salinanDi(QStringLiteral("*")), QStringList{QStringLiteral("asal.db")});
    EXPECT_GT(disimpan, 0);
    QSqlDatabase db = database::sambung(path, QStringLiteral("hitung"));
    ASSERT_TRUE(db.open());
    EXPECT_EQ(sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM reset_log WHERE oleh = 'REKAN'"))->toInt(),
              disimpan.load());
    db = QSqlDatabase();
    database::tutup(QStringLiteral("hitung"));
}

// Three crashes in the middle of a save, each followed by a start: each start undoes the
// unfinished save and says so, and of the copies from before opening only the newest pair stays.
TEST_F(FolderProgram, SimpananTerhentiDibatalkanHanyaSalinanTerbaruDisimpan)
{
    const QString a = QDir(lain.path()).filePath(QStringLiteral("a.db"));
    ASSERT_TRUE(QFile::copy(fileBerpelanggan(), a));
    tulisLokasi("\"" + a.toLocal8Bit() + "\"\r\n");
    for (int menit = 0; menit < 3; ++menit) {
        jam::setel(QDateTime(QDate(2026, 12, 16), QTime(10, menit)));
        const QByteArray jurnal =
            jurnalSimpanTerputus(a, QStringLiteral("UPDATE pelanggan SET alamat = 'baru %1'").arg(menit), true);
        ASSERT_TRUE(uji::tulisFile(a + QStringLiteral("-journal"), jurnal));
        const auto p = database::buka(program.path());
        ASSERT_FALSE(p.gagal.has_value()) << qPrintable(p.gagal->teks);
        EXPECT_TRUE(p.diubahSaatDibuka.contains(QStringLiteral("sudah dibatalkan"))) << qPrintable(p.diubahSaatDibuka);
        EXPECT_EQ(sql::satuNilai(database::koneksi(), QStringLiteral("SELECT COUNT(*) FROM pelanggan WHERE alamat LIKE 'baru%'"))
                      ->toInt(),
                  0);
        database::tutup({});
    }
    jam::setel({});
    EXPECT_EQ(salinanDi(QStringLiteral("a-*")), (QStringList{QStringLiteral("a-sebelum-dibuka-20261216-100200.db"),
                                                              QStringLiteral("a-sebelum-dibuka-20261216-100200.db-journal")}));
}

// A journal whose header was never written (a save cut off while it waited for the file), which
// the engine neither replays nor removes: the opening copies nothing and checks nothing, and removes
// the journal, so that later openings do not meet it again and nothing large stays beside the file.
TEST_F(FolderProgram, JurnalTanpaKepalaDisisihkanTanpaSalinan)
{
    const QString path = QDir(lain.path()).filePath(QStringLiteral("toko.db"));
    buatDatabase(path);
    const QByteArray jurnal = QByteArray(28, '\0') + QByteArray(4000, 'x');
    ASSERT_TRUE(uji::tulisFile(path + QStringLiteral("-journal"), jurnal));
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");
    int sela = 0;
    const auto p = database::buka(program.path(), database::tungguBawaan, [&] { ++sela; });
    EXPECT_FALSE(p.gagal.has_value());
    EXPECT_TRUE(p.diubahSaatDibuka.isEmpty());
    EXPECT_EQ(sela, 0);
    EXPECT_EQ(salinanDi(QStringLiteral("*")), QStringList{QStringLiteral("toko.db")}) << "the journal holds nothing the file needs";
}

TEST_F(FolderProgram, ContohYangRusakDianggapTidakAda)
{
    QFile f(QDir(program.path()).filePath(QStringLiteral("selvantar.db")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("rusak");
    f.close();
    EXPECT_TRUE(database::buka(program.path()).path.isEmpty());
}

TEST(Skema, FileLamaMendapatKolomDanTabelBaruTanpaKehilanganData)
{
    uji::DatabaseUji d;
    const QSqlDatabase db = d.db();
    // Make the file look like an older build's: a table without a later column, one table missing.
    d.jalankan(QStringLiteral(
        "CREATE TABLE reset_log_lama AS SELECT tanggal, oleh, alasan FROM reset_log;"
        "DROP TABLE reset_log; ALTER TABLE reset_log_lama RENAME TO reset_log;"
        "INSERT INTO reset_log (tanggal, oleh, alasan) VALUES ('2025-01-02 10:00:00', 'ADMIN', 'lama');"
        "DROP TABLE jenisusaha; DROP TABLE migrasi_terpasang; PRAGMA user_version = 0"));
    skema::terapkan(db);
    EXPECT_TRUE(sql::adaTabel(db, QStringLiteral("jenisusaha")));
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT oleh, alasan, modul FROM reset_log"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("lama"));
    EXPECT_TRUE(q.value(2).isNull());
    EXPECT_EQ(skema::versi(db), skema::versiProgram());
    // Applying again changes nothing. (The scripts it runs at every opening drop their scratch
    // tables, which the engine refuses while a statement of the connection is still reading.)
    q.finish();
    EXPECT_NO_THROW(skema::terapkan(db));
}

// Migrations run by name, never by position: a script a later merge brings whose name sorts
// before scripts the file already ran runs once, and none of those runs again; run again, the
// list changes nothing.
TEST(Skema, MigrasiDijalankanSekaliMenurutNama)
{
    uji::DatabaseUji d;
    d.jalankan(QStringLiteral("CREATE TABLE jejak (nama TEXT)"));
    const auto migrasi = [](const char* nama) {
        return skema::Migrasi{QString::fromLatin1(nama), QStringLiteral("INSERT INTO jejak VALUES ('%1')").arg(QLatin1String(nama))};
    };
    const int sebelum = skema::versi(d.db());
    skema::jalankanMigrasi(d.db(), {migrasi("20270101-a.sql"), migrasi("20270103-c.sql")});
    const QList<skema::Migrasi> setelahGabung{migrasi("20270101-a.sql"), migrasi("20270102-b.sql"), migrasi("20270103-c.sql")};
    skema::jalankanMigrasi(d.db(), setelahGabung);
    skema::jalankanMigrasi(d.db(), setelahGabung);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nama FROM jejak ORDER BY rowid")),
              (QStringList{"20270101-a.sql", "20270103-c.sql", "20270102-b.sql"}));
    EXPECT_EQ(skema::versi(d.db()), sebelum + 3);
}

// An older file of years runs each migration over hundreds of thousands of rows while it opens:
// no statement of one may read a whole table again for every row it changes (a subquery that
// looks a document up in a table without a key on what it looks up by), or the opening takes
// hours. Each migration's statements are planned in turn on a fresh file, the ones before
// them run so that the temporary tables they make are there.
TEST(Skema, MigrasiTidakMembacaTabelUtuhUntukTiapBaris)
{
    for (const skema::Migrasi& m : skema::migrasiProgram()) {
        uji::DatabaseUji d;
        for (const QString& perintah : skema::pecahPerintah(m.skrip)) {
            QSqlQuery rencana(d.db());
            if (rencana.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + perintah)) {
                QHash<int, QString> langkah;  // id -> what the engine does there
                while (rencana.next()) {
                    const int id = rencana.value(0).toInt();
                    const QString induk = langkah.value(rencana.value(1).toInt());
                    const QString apa = rencana.value(3).toString();
                    langkah.insert(id, apa);
                    EXPECT_FALSE(induk.startsWith(QLatin1String("CORRELATED")) && apa.startsWith(QLatin1String("SCAN ")))
                        << qPrintable(m.nama) << ": " << qPrintable(induk) << " / " << qPrintable(apa) << "\n"
                        << qPrintable(perintah);
                }
            }
            // A script written for an older file may not run on a new one (a column it adds is
            // there already); what the later statements need of it (a temporary table) does.
            QSqlQuery(d.db()).exec(perintah);
        }
    }
}

// Seed scripts split at the semicolons between statements only: a quoted text may hold a
// semicolon, a bracket or "--" without cutting its statement, and a comment line is dropped.
TEST(Skema, SkripDipecahHanyaDiAntaraPerintah)
{
    uji::DatabaseUji d;
    skema::jalankanSkrip(d.db(), QStringLiteral(
        "-- a comment; with a semicolon\n"
        "INSERT INTO reset_log (oleh, alasan) VALUES ('A', 'satu; dua (tiga');\n"
        "INSERT INTO reset_log (oleh, alasan) VALUES ('B', 'empat) -- lima')"));
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT oleh || alasan FROM reset_log ORDER BY oleh"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Asatu; dua (tiga"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Bempat) -- lima"));
    EXPECT_FALSE(q.next());
}

// A file written before document numbers were unique may hold one number twice. It still opens
// with every row; the user is told which table and number, and the index is made once the rows
// are mended.
TEST_F(FolderProgram, NomorGandaLamaTetapDibukaDanDilaporkan)
{
    const QString path = QDir(lain.path()).filePath(QStringLiteral("lama.db"));
    {
        QSqlDatabase db = database::buatFile(path, QStringLiteral("lama"));
        sql::jalankan(db, QStringLiteral("DROP INDEX ux_hjurnal_nomor"));
        skema::jalankanSkrip(db, QStringLiteral(
            "INSERT INTO hjurnal (nomor, tanggal, keterangan) VALUES ('GL0325010001', '2025-03-02', 'pertama');"
            "INSERT INTO hjurnal (nomor, tanggal, keterangan) VALUES ('GL0325010001', '2025-03-20', 'kedua');"
            "INSERT INTO hjurnal (nomor, tanggal, keterangan) VALUES ('GL0325010002', '2025-03-21', 'lain')"));
        database::tutup(QStringLiteral("lama"));
    }
    tulisLokasi("\"" + path.toLocal8Bit() + "\"\r\n");
    const auto p = database::buka(program.path());
    ASSERT_EQ(p.path, path);
    // Told in shop words, with what to do; no table or index name.
    EXPECT_EQ(p.catatan, QStringList{QStringLiteral("Nomor jurnal yang dipakai lebih dari sekali: GL0325010001 (2 kali)")});
    const QString pesan = skema::pesanDataGanda(p.catatan);
    for (const char* potongan : {"Nomor jurnal yang dipakai lebih dari sekali: GL0325010001 (2 kali)\n\n",
                                 "tetap tersimpan", "hubungi tim support Selvantar"})
        EXPECT_TRUE(pesan.contains(QLatin1String(potongan))) << pesan.toStdString();
    for (const char* potongan : {"hjurnal", "ux_", "ndeks"})
        EXPECT_FALSE(pesan.contains(QLatin1String(potongan))) << potongan;
    const QSqlDatabase db = database::koneksi();
    EXPECT_EQ(uji::kolom(db, QStringLiteral("SELECT keterangan FROM hjurnal ORDER BY rowid")),
              QStringList({QStringLiteral("pertama"), QStringLiteral("kedua"), QStringLiteral("lain")}));
    const QString adaIndeks = QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'ux_hjurnal_nomor'");
    EXPECT_EQ(uji::kolom(db, adaIndeks), QStringList{QStringLiteral("0")});
    // The other unique indexes were made as usual.
    EXPECT_EQ(uji::kolom(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'ux_hpenjualan_nomor'")),
              QStringList{QStringLiteral("1")});

    // Once the repeat is renumbered the next opening makes the index and says nothing.
    sql::jalankan(db, QStringLiteral("UPDATE hjurnal SET nomor = 'GL0325010003' WHERE keterangan = 'kedua'"));
    EXPECT_TRUE(skema::terapkan(db).isEmpty());
    EXPECT_EQ(uji::kolom(db, adaIndeks), QStringList{QStringLiteral("1")});
}

TEST(Skema, KodeDibandingkanTanpaMemperhatikanHuruf)
{
    uji::DatabaseUji d;
    EXPECT_TRUE(sql::satuNilai(d.db(), QStringLiteral("SELECT 1 FROM user1 WHERE \"User\" = 'admin'")).has_value());
}

// The maintenance password: its built-in value by default, checked against the hash the setting
// holds; a "selvantar.ini" beside the program with another hash replaces it.
TEST_F(FolderProgram, SandiPerawatanDariSetting)
{
    EXPECT_TRUE(rahasia::cocokSandiPerawatan(QStringLiteral("peta rumbu")));
    EXPECT_FALSE(rahasia::cocokSandiPerawatan(QStringLiteral("PETA RUMBU")));
    EXPECT_FALSE(rahasia::cocokSandiPerawatan(QString()));
    EXPECT_FALSE(rahasia::nilai(QStringLiteral("sandi_perawatan")).contains(QStringLiteral("peta")));
    {
        QFile ini(QDir(program.path()).filePath(QStringLiteral("selvantar.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[rahasia]\nsandi_perawatan=\"" + sandi::hashPengguna(QStringLiteral("rahasia baru")).toLatin1() + "\"\n");
    }
    EXPECT_TRUE(rahasia::cocokSandiPerawatan(QStringLiteral("rahasia baru")));
    EXPECT_FALSE(rahasia::cocokSandiPerawatan(QStringLiteral("peta rumbu")));
}
