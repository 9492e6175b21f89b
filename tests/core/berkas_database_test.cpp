// Database files: typed names, checked copies, the new company database from the template and its
// fill by business type, switching the shared connection.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/berkas_database.h"
#include "core/database_baru.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/sql.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"

using namespace selvantar;
namespace bd = selvantar::berkas_database;

namespace {

QString isiFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

void tulisFile(const QString& path, const QByteArray& isi)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(isi);
}

// The rows of a query on a file, opened for the look only.
QStringList kolomFile(const QString& path, const QString& perintah)
{
    const QString nama = QStringLiteral("lihat_file");
    QStringList hasil;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama);
        db.setDatabaseName(path);
        if (db.open())
            hasil = uji::kolom(db, perintah);
    }
    database::tutup(nama);
    return hasil;
}

// Only the file names the test put there: no scratch file is left behind.
QStringList isiFolder(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

}  // namespace

TEST(BerkasDatabase, NamaDiketik)
{
    const struct {
        const char* nama;
        const char* harap;  // null: refused
    } kasus[] = {
        {"Selvantar", "/data/Selvantar.db"},
        {"toko.db", "/data/toko.db"},
        {"TOKO.DB", "/data/TOKO.DB"},
        {"  toko 2024  ", "/data/toko 2024.db"},
        {"toko.mdb", "/data/toko.mdb.db"},
        {"", nullptr},
        {"   ", nullptr},
        {"sub/toko", nullptr},
        {"sub\\toko", nullptr},
        {"..", nullptr},
        {"../toko", nullptr},
        {"/etc/toko", nullptr},
    };
    for (const auto& k : kasus) {
        if (k.harap) {
            EXPECT_EQ(bd::pathDariNama(QStringLiteral("/data"), QString::fromLatin1(k.nama)), QString::fromLatin1(k.harap))
                << k.nama;
        } else {
            EXPECT_THROW(bd::pathDariNama(QStringLiteral("/data"), QString::fromLatin1(k.nama)), GalatData) << k.nama;
        }
    }
    // A root folder gets one separator only.
    EXPECT_EQ(bd::pathDariNama(QStringLiteral("/"), QStringLiteral("a")), QStringLiteral("/a.db"));
}

TEST(BerkasDatabase, SalinanUtuhMenggantiFileLama)
{
    uji::DatabaseUji d;
    d.jalankan(QStringLiteral("INSERT INTO perusahaan (kode, nama) VALUES ('001', 'TOKO ASAL')"));
    QTemporaryDir tujuan;
    const QString path = tujuan.filePath(QStringLiteral("cadangan.db"));
    tulisFile(path, "file lama");

    qint64 terakhir = -1;
    qint64 total = 0;
    int langkah = 0;
    int memeriksa = 0;
    bd::salin(d.path(), path, [&](qint64 selesai, qint64 semua) {
        // The check comes once, after every page was copied.
        if (semua == bd::memeriksa) {
            ++memeriksa;
            return;
        }
        EXPECT_EQ(memeriksa, 0);
        EXPECT_GE(selesai, terakhir);
        terakhir = selesai;
        total = semua;
        ++langkah;
    });
    EXPECT_GT(langkah, 0);
    EXPECT_EQ(memeriksa, 1);
    EXPECT_EQ(terakhir, total);
    EXPECT_EQ(total, QFileInfo(d.path()).size());
    EXPECT_FALSE(bd::periksaUtuh(path).has_value());
    EXPECT_EQ(kolomFile(path, QStringLiteral("SELECT nama FROM perusahaan")), QStringList{"TOKO ASAL"});
    EXPECT_EQ(isiFolder(tujuan.path()), QStringList{"cadangan.db"});
}

// A copy holds everything its source holds (password hashes, the online key): it is no more open
// than its source, nor than the user's umask allows, and an older file it replaces lends it
// nothing. A new company file from the template (0644, the program's) is as private as the umask
// asks.
TEST(BerkasDatabase, SalinanSeTertutupAsalnyaDanUmask)
{
    uji::DatabaseUji d;
    QTemporaryDir tujuan;
    const QString path = tujuan.filePath(QStringLiteral("cadangan.db"));
    const struct {
        int asal;
        mode_t umask;
        int salinan;
    } kasus[] = {
        {0600, 0, 0600}, {0640, 0, 0640}, {0644, 0, 0644},       // the source's
        {0644, 022, 0644}, {0644, 077, 0600}, {0664, 027, 0640},  // the umask's
        {0600, 022, 0600},                                        // the stricter of the two
    };
    for (const auto& k : kasus) {
        tulisFile(path, "file lama");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(d.path()).constData(), k.asal), 0);
        const uji::UmaskSementara umask(k.umask);
        bd::salin(d.path(), path);
        EXPECT_EQ(uji::modeFile(path), k.salinan) << std::oct << k.asal << " umask " << k.umask;
    }

    ASSERT_EQ(::chmod(QFile::encodeName(d.path()).constData(), 0644), 0);
    for (const auto& [umask, mode] : {std::pair{mode_t(077), 0600}, std::pair{mode_t(022), 0644}}) {
        const uji::UmaskSementara u(umask);
        const QString baru = tujuan.filePath(QStringLiteral("baru%1.db").arg(umask));
        database_baru::buatDariTemplate(d.path(), baru, QStringLiteral("0000"));
        EXPECT_EQ(uji::modeFile(baru), mode) << "umask " << std::oct << umask;
    }
}

TEST(BerkasDatabase, SalinanGagalTidakMengubahApaPun)
{
    uji::DatabaseUji d;
    QTemporaryDir tujuan;
    const QString path = tujuan.filePath(QStringLiteral("cadangan.db"));
    tulisFile(path, "file lama");

    // A source that is no database, a missing source, the source itself as target.
    const QString bukanDb = tujuan.filePath(QStringLiteral("bukan.db"));
    tulisFile(bukanDb, QByteArray(8192, 'x'));
    EXPECT_THROW(bd::salin(bukanDb, path), GalatDatabase);
    EXPECT_THROW(bd::salin(tujuan.filePath(QStringLiteral("tidakada.db")), path), GalatDatabase);
    EXPECT_THROW(bd::salin(d.path(), d.path()), GalatDatabase);
    EXPECT_EQ(isiFile(path), QStringLiteral("file lama"));
    EXPECT_EQ(isiFolder(tujuan.path()), (QStringList{"bukan.db", "cadangan.db"}));
    EXPECT_FALSE(bd::periksaUtuh(d.path()).has_value());

    // A folder that cannot be written.
    EXPECT_THROW(bd::salin(d.path(), QStringLiteral("/proc/tidak-bisa/cadangan.db")), GalatDatabase);
    EXPECT_TRUE(bd::periksaUtuh(bukanDb).has_value());
}

// A copy the system refuses to write says why and names the folder (here a file size limit, as a
// full disk gives "disk tujuan sudah penuh"), and leaves nothing there.
TEST(BerkasDatabase, SalinanGagalMenyebutSebabnya)
{
    uji::DatabaseUji d;
    QTemporaryDir tujuan;
    const QString path = tujuan.filePath(QStringLiteral("cadangan.db"));
    ASSERT_GT(QFileInfo(d.path()).size(), 16 * 1024);
    rlimit lama{};
    getrlimit(RLIMIT_FSIZE, &lama);
    rlimit kecil = lama;
    kecil.rlim_cur = 16 * 1024;
    const auto sinyalLama = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &kecil);
    QString pesan;
    try {
        bd::salin(d.path(), path);
    } catch (const GalatDatabase& g) {
        pesan = g.pesan();
    }
    setrlimit(RLIMIT_FSIZE, &lama);
    std::signal(SIGXFSZ, sinyalLama);
    EXPECT_TRUE(pesan.startsWith(QStringLiteral("Penyalinan gagal: kesalahan sistem: "))) << pesan.toStdString();
    EXPECT_TRUE(pesan.contains(QDir::toNativeSeparators(tujuan.path()))) << pesan.toStdString();
    EXPECT_EQ(isiFolder(tujuan.path()), QStringList{});
}

// A backup cut off half-way leaves its hidden scratch file (and maybe its SQLite journal and its
// lock file). The next backup into that folder, or the program's start, removes what such a copy
// left; a copy still writing there, and every other file, stay.
TEST(BerkasDatabase, SisaSalinanTerputusDihapus)
{
    uji::DatabaseUji d;
    QTemporaryDir tujuan;
    const auto di = [&tujuan](const char* nama) { return tujuan.filePath(QString::fromLatin1(nama)); };
    // Left by a killed copy without a lock file (as older builds made them).
    tulisFile(di(".cadangan.db.k3j2a.sementara"), QByteArray(4096, 'x'));
    tulisFile(di(".cadangan.db.k3j2a.sementara-journal"), "j");
    // Left by a killed copy of this machine: its lock names a process that is gone.
    tulisFile(di(".lain.db.zz9.sementara"), "x");
    {
        QLockFile contoh(di("contoh.kunci"));
        ASSERT_TRUE(contoh.tryLock(0));
        QFile f(di("contoh.kunci"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray isi = f.readAll();
        isi.replace(0, isi.indexOf('\n'), "999999999");
        tulisFile(di(".lain.db.zz9.sementara.kunci"), isi);
    }
    // A copy that is still writing, and files that are not ours.
    tulisFile(di(".jalan.db.ab1.sementara"), "x");
    QLockFile jalan(di(".jalan.db.ab1.sementara.kunci"));
    ASSERT_TRUE(jalan.tryLock(0));
    for (const char* lain : {"catatan.sementara", ".cadangan.db.sementara", ".profil", "data.db"})
        tulisFile(di(lain), "milik orang lain");
    const QStringList tetap = {".cadangan.db.sementara", ".jalan.db.ab1.sementara", ".jalan.db.ab1.sementara.kunci",
                               ".profil", "cadangan.db", "catatan.sementara", "data.db"};

    bd::salin(d.path(), di("cadangan.db"));
    EXPECT_EQ(isiFolder(tujuan.path()), tetap);
    EXPECT_FALSE(bd::periksaUtuh(di("cadangan.db")).has_value());

    // At start: one more left behind goes, the running copy's file stays.
    tulisFile(di(".cadangan.db.q7.sementara"), "x");
    EXPECT_EQ(bd::bersihkanSementara(tujuan.path()), 1);
    EXPECT_EQ(isiFolder(tujuan.path()), tetap);
    jalan.unlock();
    EXPECT_EQ(bd::bersihkanSementara(tujuan.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(di(".jalan.db.ab1.sementara")));
}

// What a lock file beside a scratch file tells: a copy of another machine sharing the folder is
// cut off once its lock has not been touched for an hour (a running copy touches it as it goes);
// a copy of another program running on this machine keeps its file; one whose process number now
// belongs to another program is cut off.
TEST(BerkasDatabase, KunciSalinanLainDibaca)
{
    QTemporaryDir tujuan;
    const auto di = [&tujuan](const QString& nama) { return tujuan.filePath(nama); };
    // The lines a lock file of this machine holds: process, program, machine and the rest.
    QList<QByteArray> baris;
    {
        QLockFile contoh(di(QStringLiteral("contoh.kunci")));
        ASSERT_TRUE(contoh.tryLock(0));
        QFile f(di(QStringLiteral("contoh.kunci")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        baris = f.readAll().split('\n');
        ASSERT_GE(baris.size(), 3);
    }
    // Another program of this machine, running now.
    QProcess lain;
    lain.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(lain.waitForStarted());
    const QByteArray pidLain = QByteArray::number(lain.processId());

    struct Kasus {
        const char* nama;
        QByteArray pid, program;
        bool mesinIni;
        int menit;  // since the lock was last touched
        bool tetap;
    };
    const Kasus kasus[] = {
        {"mesin lain, lama", "4242", "selvantar", false, 61, false},
        {"mesin lain, baru disentuh", "4242", "selvantar", false, 5, true},
        {"program lain di mesin ini", pidLain, "sleep", true, 30, true},
        {"nomor proses dipakai program lain", pidLain, "selvantar", true, 0, false},
    };
    for (int i = 0; i < int(std::size(kasus)); ++i) {
        const Kasus& k = kasus[i];
        const QString sementara = di(QStringLiteral(".cadangan.db.k%1.sementara").arg(i));
        tulisFile(sementara, "x");
        QList<QByteArray> isi = baris;
        isi[0] = k.pid;
        isi[1] = k.program;
        // Another machine: its name, and after it (where the lock holds them) its id and boot.
        if (!k.mesinIni)
            for (int j = 2; j < isi.size(); ++j)
                if (!isi[j].isEmpty())
                    isi[j] = "kasir-2-" + QByteArray::number(j);
        tulisFile(sementara + QStringLiteral(".kunci"), isi.join('\n'));
        QFile f(sementara + QStringLiteral(".kunci"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * k.menit), QFileDevice::FileModificationTime));
    }
    QFile::remove(di(QStringLiteral("contoh.kunci")));

    uji::DatabaseUji d;
    bd::salin(d.path(), di(QStringLiteral("cadangan.db")));
    for (int i = 0; i < int(std::size(kasus)); ++i) {
        const QString sementara = di(QStringLiteral(".cadangan.db.k%1.sementara").arg(i));
        EXPECT_EQ(QFileInfo::exists(sementara), kasus[i].tetap) << kasus[i].nama;
        EXPECT_EQ(QFileInfo::exists(sementara + QStringLiteral(".kunci")), kasus[i].tetap) << kasus[i].nama;
    }
    lain.kill();
    lain.waitForFinished();
}

namespace {

// A template whose second business type 'JASA' has its own chart, links and item groups, but no
// cashier links.
class Template : public ::testing::Test {
protected:
    Template()
    {
        d.jalankan(QStringLiteral(
            "INSERT INTO jenisusaha (kode, file, jenis, id, keterangan) VALUES ('0100', NULL, 'JASA', '2', NULL);"
            "INSERT INTO coa_template (kodecoa, perkiraan, deskripsi, tingkat, grup, grup2, grup3, saldo, kode, kode2, "
            "  tahun, Link, sak) VALUES "
            "  ('0100', '04.100', 'Pendapatan Jasa', 'D', 'PENDAPATAN', 'P', 'P', 0, 'l', '', '2026', '', 'PENDAPATAN'),"
            "  ('0100', '01.100', 'Kas', 'D', 'AKTIVA', 'A', 'A', 1500, 'n', '', '2026', 'y', 'AKTIVA'),"
            "  ('0100', '03.200', 'Laba Tahun Berjalan', 'D', 'MODAL', 'M', 'M', 0, 'n', 'd', '2026', '', 'MODAL');"
            "INSERT INTO penghubung_template (kodecoa, kode, perkiraan, deskripsi) VALUES "
            "  ('0100', 'rl', '03.200', 'Laba Tahun Berjalan'), ('0100', 'kas', '01.100', 'Kas');"
            "INSERT INTO TBL_GROUP_template (kodecoa, KD_GROUP, NM_GROUP, JUMLAH_DEPT, JUMLAH_BARANG) VALUES "
            "  ('0100', 'J1', 'JASA', 1, 0);"
            "INSERT INTO TBL_DEPT_template (kodecoa, CODE_DEPT, CODE_GROUP, NAMA_DEPT, JUMLAH_BARANG) VALUES "
            "  ('0100', 'D2', 'J1', 'SERVIS', 0), ('0100', 'D1', 'J1', 'KONSULTASI', 0);"
            // Totals in the live chart that a fill must not carry over.
            "UPDATE coa SET debet1 = 10, kredit1 = 5, saldo1 = 5, b3 = 7"));
    }

    QStringList coa(const QSqlDatabase& db) const
    {
        return uji::kolom(db, QStringLiteral("SELECT perkiraan || '|' || saldo || '|' || tahun || '|' || kode2 || '|' || "
                                             "(debet + kredit + saldo1 + saldo2 + saldo3 + debet1 + kredit1 + debet2 + "
                                             "kredit2 + debet3 + kredit3 + b1 + b2 + b3 + b4 + b5 + b6 + b7 + b8 + b9 + "
                                             "b10 + b11 + b12) FROM coa ORDER BY rowid"));
    }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(Template, IsiMenggantiTabelYangAdaBarisnya)
{
    ASSERT_FALSE(uji::kolom(d.db(), QStringLiteral("SELECT kode || nomor FROM penghubung1")).isEmpty());

    database_baru::isiTemplate(d.db(), QStringLiteral("0100"));

    // Template order, copied columns kept, every total 0.
    EXPECT_EQ(coa(d.db()), (QStringList{"01.100|1500.0|2026||0.0", "03.200|0.0|2026|d|0.0", "04.100|0.0|2026||0.0"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT kode || '=' || perkiraan FROM penghubung ORDER BY rowid")),
              (QStringList{"kas=01.100", "rl=03.200"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT CODE_DEPT || CODE_GROUP || NAMA_DEPT FROM TBL_DEPT ORDER BY rowid")),
              (QStringList{"D1J1KONSULTASI", "D2J1SERVIS"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT KD_GROUP || NM_GROUP || JUMLAH_DEPT FROM TBL_GROUP")),
              QStringList{"J1JASA1.0"});
    // No cashier links for this type, but the file's rows named accounts of the replaced chart:
    // the table is emptied rather than left pointing at accounts that may be gone.
    EXPECT_TRUE(uji::kolom(d.db(), QStringLiteral("SELECT kode || nomor FROM penghubung1")).isEmpty());

    // A type without any template rows changes nothing.
    const QStringList sebelum = coa(d.db());
    database_baru::isiTemplate(d.db(), QStringLiteral("9999"));
    EXPECT_EQ(coa(d.db()), sebelum);
}

TEST_F(Template, IsiGagalDiTengahTidakMenulisApaPun)
{
    // Two template accounts of one number cannot both go into the chart.
    d.jalankan(QStringLiteral("INSERT INTO coa_template (kodecoa, perkiraan, deskripsi, tingkat, grup) "
                              "VALUES ('0100', '01.100', 'Kas Lagi', 'D', 'AKTIVA')"));
    const QStringList sebelum = coa(d.db());
    const QStringList dept = uji::kolom(d.db(), QStringLiteral("SELECT CODE_DEPT FROM TBL_DEPT"));
    EXPECT_THROW(database_baru::isiTemplate(d.db(), QStringLiteral("0100")), GalatDatabase);
    EXPECT_EQ(coa(d.db()), sebelum);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT CODE_DEPT FROM TBL_DEPT")), dept);
}

TEST_F(Template, DatabaseBaruDariTemplate)
{
    QTemporaryDir folder;
    const QString tujuan = folder.filePath(QStringLiteral("baru.db"));
    bool adaKemajuan = false;
    database_baru::buatDariTemplate(d.path(), tujuan, QStringLiteral("0100"), [&](qint64, qint64) { adaKemajuan = true; });
    EXPECT_TRUE(adaKemajuan);
    EXPECT_EQ(kolomFile(tujuan, QStringLiteral("SELECT perkiraan FROM coa ORDER BY rowid")),
              (QStringList{"01.100", "03.200", "04.100"}));
    // The template file itself is untouched; the copy is a company database of this program.
    EXPECT_GT(uji::kolom(d.db(), QStringLiteral("SELECT perkiraan FROM coa")).size(), 3);
    EXPECT_FALSE(database::bukaFile(tujuan, QStringLiteral("periksa")).has_value());
    database::tutup(QStringLiteral("periksa"));
    EXPECT_EQ(isiFolder(folder.path()), QStringList{"baru.db"});

    // A fill that fails leaves no file, and an existing file of that name as it was.
    d.jalankan(QStringLiteral("INSERT INTO coa_template (kodecoa, perkiraan, deskripsi) VALUES ('0100', '01.100', 'x')"));
    const QString lain = folder.filePath(QStringLiteral("lain.db"));
    EXPECT_THROW(database_baru::buatDariTemplate(d.path(), lain, QStringLiteral("0100")), GalatDatabase);
    EXPECT_THROW(database_baru::buatDariTemplate(d.path(), tujuan, QStringLiteral("0100")), GalatDatabase);
    EXPECT_EQ(kolomFile(tujuan, QStringLiteral("SELECT perkiraan FROM coa ORDER BY rowid")),
              (QStringList{"01.100", "03.200", "04.100"}));
    EXPECT_THROW(database_baru::buatDariTemplate(folder.filePath(QStringLiteral("tidakada.db")), lain, QStringLiteral("0000")),
                 GalatDatabase);
    EXPECT_EQ(isiFolder(folder.path()), QStringList{"baru.db"});
}

TEST_F(Template, JenisUsaha)
{
    const auto semua = database_baru::daftarJenisUsaha(d.db());
    ASSERT_EQ(semua.size(), 2);
    EXPECT_EQ(semua[0].kode, QStringLiteral("0000"));
    EXPECT_EQ(semua[0].jenis, QStringLiteral("DAGANG-UMUM"));
    EXPECT_EQ(semua[1].kode, QStringLiteral("0100"));
    EXPECT_TRUE(semua[1].file.isEmpty());
    EXPECT_EQ(database_baru::jenisUsaha(d.db(), QStringLiteral("0100"))->jenis, QStringLiteral("JASA"));
    EXPECT_FALSE(database_baru::jenisUsaha(d.db(), QStringLiteral("7777")).has_value());
}

TEST(BerkasDatabase, GantiKoneksiBersama)
{
    uji::DatabaseUji a;
    uji::DatabaseUji b;
    a.jalankan(QStringLiteral("INSERT INTO perusahaan (nama) VALUES ('A')"));
    b.jalankan(QStringLiteral("INSERT INTO perusahaan (nama) VALUES ('B')"));
    ASSERT_FALSE(database::bukaFile(a.path()).has_value());
    {
        // A handle taken before the switch follows it.
        const QSqlDatabase dipegang = database::koneksi();
        EXPECT_EQ(uji::kolom(dipegang, QStringLiteral("SELECT nama FROM perusahaan")), QStringList{"A"});
        EXPECT_FALSE(database::ganti(b.path()).has_value());
        EXPECT_EQ(uji::kolom(dipegang, QStringLiteral("SELECT nama FROM perusahaan")), QStringList{"B"});
    }

    // A file that is no database of this program: the connection stays where it was.
    QTemporaryDir folder;
    const QString bukan = folder.filePath(QStringLiteral("bukan.db"));
    tulisFile(bukan, QByteArray(4096, 'x'));
    EXPECT_TRUE(database::ganti(bukan).has_value());
    EXPECT_TRUE(database::ganti(folder.filePath(QStringLiteral("tidakada.db"))).has_value());
    EXPECT_EQ(uji::kolom(database::koneksi(), QStringLiteral("SELECT nama FROM perusahaan")), QStringList{"B"});
    database::tutup({});
}

// A large file copied while another connection keeps writing: the copy opens, passes the
// integrity check and holds whole transactions only (rows are written in pairs); the writer
// meanwhile waits instead of failing.
TEST(BerkasDatabase, SalinanBesarSaatAdaYangMenulis)
{
    uji::DatabaseUji d(uji::DatabaseUji::Isi::Kosong);
    constexpr int mb = 200;
    d.jalankan(QStringLiteral("PRAGMA cache_size = -20000;"
                              "CREATE TABLE isi (id INTEGER PRIMARY KEY, data BLOB);"
                              "CREATE TABLE tulis (id INTEGER PRIMARY KEY, pasangan INTEGER, teks TEXT);"
                              "CREATE INDEX ix_tulis ON tulis (pasangan);"
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO isi (data) SELECT randomblob(1000) FROM n")
                   .arg(mb * 1000));
    ASSERT_GT(QFileInfo(d.path()).size(), qint64(mb) * 1000 * 1000);

    std::atomic<bool> berhenti{false};
    std::atomic<bool> mulai{false};
    std::atomic<int> pasangan{0};
    std::atomic<int> gagal{0};
    std::atomic<qint64> terlama{0};
    std::thread penulis([&] {
        const QString nama = QStringLiteral("penulis_besar");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama);
            db.setDatabaseName(d.path());
            // The program's own wait for a busy file.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
            db.open();
            QSqlQuery q(db);
            QElapsedTimer tunggu;
            while (!berhenti) {
                tunggu.start();
                const int n = pasangan + 1;
                bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
                for (int k = 0; ok && k < 2; ++k)
                    ok = q.exec(QStringLiteral("INSERT INTO tulis (pasangan, teks) VALUES (%1, hex(randomblob(200)))").arg(n));
                ok = ok && q.exec(QStringLiteral("COMMIT"));
                if (!ok) {
                    q.exec(QStringLiteral("ROLLBACK"));
                    ++gagal;
                } else {
                    pasangan = n;
                }
                terlama = std::max<qint64>(terlama, tunggu.elapsed());
                mulai = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        QSqlDatabase::removeDatabase(nama);
    });
    while (!mulai)
        std::this_thread::yield();

    QTemporaryDir tujuan;
    const QString path = tujuan.filePath(QStringLiteral("besar.db"));
    const int sebelum = pasangan;
    const std::clock_t awal = std::clock();
    QElapsedTimer jam;
    jam.start();
    EXPECT_NO_THROW(bd::salin(d.path(), path));
    const double detik = double(std::clock() - awal) / CLOCKS_PER_SEC;
    const double detikDinding = jam.elapsed() / 1000.0;
    // Let the writer go on a little after the copy, then stop it.
    const int sesudah = pasangan;
    while (pasangan < sesudah + 5)
        std::this_thread::yield();
    berhenti = true;
    penulis.join();

    EXPECT_EQ(gagal, 0);
    EXPECT_GT(sebelum, 0);
    EXPECT_FALSE(bd::periksaUtuh(path).has_value());
    const QStringList jumlah = kolomFile(
        path, QStringLiteral("SELECT (SELECT COUNT(*) FROM isi) || '|' || COUNT(*) || '|' || COALESCE(MAX(pasangan), 0) || '|' || "
                             "(SELECT COUNT(*) FROM (SELECT pasangan FROM tulis GROUP BY pasangan HAVING COUNT(*) <> 2)) "
                             "FROM tulis"));
    ASSERT_EQ(jumlah.size(), 1);
    const QStringList bagian = jumlah[0].split(QLatin1Char('|'));
    EXPECT_EQ(bagian[0].toInt(), mb * 1000);
    EXPECT_EQ(bagian[1].toInt(), 2 * bagian[2].toInt());
    EXPECT_GE(bagian[2].toInt(), sebelum);
    EXPECT_EQ(bagian[3], QStringLiteral("0"));
    // The copy holds the file only in short rounds: the writer never waits long.
    uji::catatWaktu("BerkasDatabase: penulis menunggu di samping salinan (ms)", terlama, 2500, "2,5 s");
    std::printf("salinan %d MB: %.2f s prosesor, %.2f s berjalan; penulis menunggu paling lama %lld ms\n", mb, detik,
                detikDinding, static_cast<long long>(terlama.load()));
}
