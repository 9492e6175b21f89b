// The start-up choice of the company file, as the user meets it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

#include <unistd.h>

#include "core/berkas_database.h"
#include "core/cadangan.h"
#include "core/database.h"
#include "core/lokasi.h"
#include "core/rahasia.h"
#include "core/sql.h"
#include "shell/windows/buka_database.h"
#include "shell/windows/kabar_pemulihan.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

class MulaiProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        rahasia::setelFolderProgram(program.path());
        lokasi::setelFolderProgram(program.path());
        database::buatFile(pathContoh(), QStringLiteral("buat"));
        database::tutup(QStringLiteral("buat"));
    }
    void TearDown() override
    {
        database::tutup({});
        rahasia::setelFolderProgram({});
        lokasi::setelFolderProgram({});
    }

    QString pathContoh() const { return QDir(program.path()).filePath(QStringLiteral("selvantar.db")); }
    QString buatToko(const QString& nama = QStringLiteral("toko.db"))
    {
        const QString path = QDir(data.path()).filePath(nama);
        database::buatFile(path, QStringLiteral("buat"));
        database::tutup(QStringLiteral("buat"));
        lokasi::tulis(program.path(), path);
        return path;
    }
    // A file that reads as damaged: the first page of one table is written over.
    static void rusakkan(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(16 * 1024);
        f.write(QByteArray(4096, '\xff'));
        f.close();
        QFile jurnal(path + QStringLiteral("-journal"));
        ASSERT_TRUE(jurnal.open(QIODevice::WriteOnly));
        jurnal.write(QByteArray(512, '\x01'));
    }

    // The start meets `path` damaged and offers the backup remembered for it; while the user reads
    // the offer, a colleague ("C") restores the file from `cadanganRekan`; then the user presses
    // "Pakai Cadangan". The colleague's restore, and what the user is told last.
    std::pair<cadangan::HasilPulih, QString> pakaiSesudahRekan(const QString& path, const QString& cadanganRekan)
    {
        rusakkan(path);
        std::optional<cadangan::HasilPulih> rekan;
        rekam.saatPilihBerikut(
            [&] { rekan = cadangan::pakai(cadanganRekan, path, cadangan::saksi(path), QStringLiteral("C")); });
        rekam.pilihBerikut(0);  // "Pakai Cadangan"
        EXPECT_TRUE(buka_database());
        EXPECT_TRUE(rekan && rekan->dipasang);
        EXPECT_EQ(rekam.semua().size(), 2);
        return {rekan.value_or(cadangan::HasilPulih{}), rekam.terakhir()};
    }

    // A file whose customers' table holds a row its indexes do not, with a stray journal beside
    // it that the opening replays: only the full check finds it damaged.
    static void indeksTakSesuai(const QString& path)
    {
        uji::barisTanpaIndeks(path);
        QFile jurnal(path + QStringLiteral("-journal"));
        ASSERT_TRUE(jurnal.open(QIODevice::WriteOnly));
        jurnal.write(QByteArray(512, '\x01'));
    }

    QTemporaryDir program;
    QTemporaryDir data;
    ui::PerekamPesan rekam;
};

// The text of every progress window shown while it lives.
class JendelaKemajuan : public QObject {
public:
    JendelaKemajuan() { qApp->installEventFilter(this); }
    ~JendelaKemajuan() override { qApp->removeEventFilter(this); }
    QStringList teks;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* k = qobject_cast<QProgressDialog*>(o))
                teks << k->labelText();
        return false;
    }
};

}  // namespace

// Each choice the user has for a file that cannot be used, and what it leads to.
TEST_F(MulaiProgram, FileBukanMilikProgramMemberiPilihan)
{
    const QString asing = QDir(data.path()).filePath(QStringLiteral("asing.db"));
    ASSERT_TRUE(uji::buatFileAsing(asing));
    lokasi::tulis(program.path(), asing);

    // "Keluar": nothing is opened and the program ends.
    rekam.pilihBerikut(2);
    EXPECT_FALSE(buka_database());
    EXPECT_FALSE(database::koneksi().isOpen());
    ASSERT_EQ(rekam.semua().size(), 1);
    EXPECT_TRUE(rekam.terakhir().contains(QDir::toNativeSeparators(asing)));
    EXPECT_FALSE(rekam.terakhir().contains(QStringLiteral("Lokasi.txt tidak di temukan")));

    // "Data Contoh": the sample, chosen, with no message blaming Lokasi.txt.
    rekam.bersihkan();
    rekam.pilihBerikut(1);
    EXPECT_TRUE(buka_database());
    EXPECT_EQ(database::koneksi().databaseName(), pathContoh());
    EXPECT_TRUE(database::diContoh(program.path()));
    EXPECT_EQ(rekam.semua().size(), 1);
}

TEST_F(MulaiProgram, LokasiTanpaFileMemakaiContohDenganPesannya)
{
    lokasi::tulis(program.path(), QDir(data.path()).filePath(QStringLiteral("tidakada.db")));
    EXPECT_TRUE(buka_database());
    EXPECT_TRUE(database::diContoh(program.path()));
    EXPECT_EQ(rekam.teks(), QStringList{QStringLiteral("Database / file Lokasi.txt tidak di temukan, Anda memakai data contoh")});
}

// While another program holds the file the user is told so and may wait or leave; the sample is
// never opened in its place.
TEST_F(MulaiProgram, FileSibukDitungguBukanDigantiContoh)
{
    const QString path = buatToko();
    QSqlDatabase lain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lain_program"));
    lain.setDatabaseName(path);
    ASSERT_TRUE(lain.open());
    {
        QSqlQuery q(lain);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        // "Coba Lagi" while still held asks again; then "Keluar".
        rekam.pilihBerikut(0);
        rekam.pilihBerikut(1);
        EXPECT_FALSE(buka_database());
        ASSERT_EQ(rekam.semua().size(), 2);
        EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("sedang dipakai program lain")));
        EXPECT_FALSE(database::koneksi().isOpen());

        // The wait ends by itself once the file is free.
        rekam.bersihkan();
        q.exec(QStringLiteral("ROLLBACK"));
    }
    lain.close();
    lain = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("lain_program"));
    EXPECT_TRUE(buka_database());
    EXPECT_EQ(database::koneksi().databaseName(), path);
    EXPECT_TRUE(rekam.semua().isEmpty());
}

// A damaged file: the newest backup of it is offered and put into the file itself, which is then
// opened under its own name ("Lokasi.txt" unchanged); the damaged file is kept beside it as it was.
TEST_F(MulaiProgram, FileRusakMenawarkanCadanganTerakhir)
{
    const QString path = buatToko();
    const QString cadangan = QDir(data.path()).filePath(QStringLiteral("cadangan.db"));
    ASSERT_TRUE(QFile::copy(path, cadangan));
    cadangan::catat(program.path(), path, cadangan);
    rusakkan(path);
    const QByteArray rusak = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    rekam.pilihBerikut(0);  // "Pakai Cadangan"
    ASSERT_TRUE(buka_database());
    ASSERT_EQ(rekam.semua().size(), 2);
    EXPECT_TRUE(rekam.semua().first().teks.contains(QStringLiteral("rusak")));
    EXPECT_TRUE(rekam.semua().first().teks.contains(QDir::toNativeSeparators(cadangan)));
    // The engine dropped that journal without touching the file: so the text says.
    EXPECT_TRUE(rekam.semua().first().teks.contains(QStringLiteral("tidak dipakai dan tidak diubah")));
    EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("Cadangan dipasang ke dalam file database"))) << qPrintable(rekam.terakhir());
    EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("perlu dimasukkan lagi"))) << qPrintable(rekam.terakhir());
    EXPECT_EQ(database::koneksi().databaseName(), path);
    EXPECT_EQ(lokasi::baca(program.path()), path);
    const QStringList salinan = QDir(data.path()).entryList({QStringLiteral("toko-rusak-*.db")}, QDir::Files);
    ASSERT_EQ(salinan.size(), 1);
    QFile f(QDir(data.path()).filePath(salinan.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == rusak) << "the damaged file is kept for whoever examines it";
    EXPECT_TRUE(rekam.terakhir().contains(QDir::toNativeSeparators(f.fileName()))) << qPrintable(rekam.terakhir());
    EXPECT_EQ(QDir(data.path()).entryList({QStringLiteral("*-pulih-*"), QStringLiteral("*.diganti"), QStringLiteral("*.sementara")},
                                          QDir::Files | QDir::Hidden),
              QStringList());

    // The restorer's next start says nothing more of it.
    database::tutup({});
    rekam.bersihkan();
    ASSERT_TRUE(buka_database());
    EXPECT_EQ(database::koneksi().databaseName(), path);
    EXPECT_EQ(rekam.teks(), QStringList());
}

// While the user reads the offer, a colleague restores the file from an older backup. "Pakai
// Cadangan" then puts nothing over it: the user is told who restored it from which backup, and that
// the user's own backup is newer and its data is not in the file; the program opens the file as
// restored.
TEST_F(MulaiProgram, PakaiCadanganSesudahRekanMemulihkanTidakMenimpa)
{
    const QString path = buatToko();
    const QString kemarin = QDir(data.path()).filePath(QStringLiteral("kemarin.db"));
    ASSERT_TRUE(QFile::copy(path, kemarin));
    {
        QFile f(kemarin);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }
    const QString pagi = QDir(data.path()).filePath(QStringLiteral("pagi.db"));
    ASSERT_TRUE(QFile::copy(path, pagi));
    cadangan::catat(program.path(), path, pagi);

    const auto [rekan, teks] = pakaiSesudahRekan(path, kemarin);
    EXPECT_TRUE(teks.contains(QStringLiteral("Cadangan Anda tidak dipasang"))) << qPrintable(teks);
    EXPECT_TRUE(teks.contains(QStringLiteral("oleh C"))) << qPrintable(teks);
    EXPECT_TRUE(teks.contains(QDir::toNativeSeparators(kemarin))) << qPrintable(teks);
    EXPECT_TRUE(teks.contains(QStringLiteral("Cadangan Anda (%1").arg(QDir::toNativeSeparators(pagi)))) << qPrintable(teks);
    EXPECT_TRUE(teks.contains(QStringLiteral("lebih baru dari yang dipakai"))) << qPrintable(teks);
    EXPECT_EQ(database::koneksi().databaseName(), path);
    EXPECT_EQ(cadangan::pemulihanTerakhir(database::koneksi()).value_or(cadangan::Pemulihan{}).kode, rekan.pemulihan.kode);
    EXPECT_EQ(QDir(data.path()).entryList({QStringLiteral("toko-rusak-*")}, QDir::Files).size(), 1);
}

// A colleague restored the file from "pagi.db" first. The user's own backup is said to be newer
// only when it is another file made later: not the very same file reached by another path (a
// second mount of the backup folder; here a hard link), nor a copy with the same time, whose
// milliseconds the record does not keep.
TEST_F(MulaiProgram, CadanganSendiriLebihBaruHanyaBilaMemangLebihBaru)
{
    const QDateTime waktuPagi = QDateTime::currentDateTime().addSecs(-3600);
    const QDateTime pagiDenganMs = waktuPagi.addMSecs(235 - waktuPagi.time().msec());
    const auto setelWaktu = [](const QString& path, const QDateTime& waktu) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(waktu, QFileDevice::FileModificationTime));
    };
    const struct {
        const char* nama;
        bool tautanKeras;        // the same file as "pagi.db", reached by another path
        qint64 lebihBaruMs;      // a copy of "pagi.db" made later by so much
        bool disebutLebihBaru;
    } kasus[] = {
        {"file yang sama lewat jalan lain", true, 0, false},
        {"salinan dengan waktu yang sama", false, 0, false},
        {"salinan semenit lebih baru", false, 60000, true},
    };
    int n = 0;
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        const QString path = buatToko(QStringLiteral("toko%1.db").arg(++n));
        const QDir folder(data.filePath(QStringLiteral("kasus%1").arg(n)));
        ASSERT_TRUE(folder.mkpath(QStringLiteral("lain")));
        const QString pagi = folder.filePath(QStringLiteral("pagi.db"));
        ASSERT_TRUE(QFile::copy(path, pagi));
        setelWaktu(pagi, pagiDenganMs);
        const QString sendiri = folder.filePath(QStringLiteral("lain/pagi.db"));
        if (k.tautanKeras) {
            ASSERT_EQ(::link(QFile::encodeName(pagi).constData(), QFile::encodeName(sendiri).constData()), 0);
        } else {
            ASSERT_TRUE(QFile::copy(pagi, sendiri));
            setelWaktu(sendiri, pagiDenganMs.addMSecs(k.lebihBaruMs));
        }
        cadangan::catat(program.path(), path, sendiri);

        rekam.bersihkan();
        const QString teks = pakaiSesudahRekan(path, pagi).second;
        EXPECT_TRUE(teks.contains(QStringLiteral("Cadangan Anda tidak dipasang"))) << qPrintable(teks);
        EXPECT_EQ(teks.contains(QStringLiteral("lebih baru dari yang dipakai")), k.disebutLebihBaru) << qPrintable(teks);
        database::tutup({});
    }
}

// A program that worked in the file is told of a colleague's restore once: while it runs, at its
// next look, or at its next start; never again after that.
TEST_F(MulaiProgram, PemulihanRekanDikatakanSekali)
{
    const QString path = buatToko();
    ASSERT_TRUE(buka_database());
    EXPECT_EQ(rekam.teks(), QStringList());
    const QString cadangan = QDir(data.path()).filePath(QStringLiteral("pagi.db"));
    berkas_database::salin(path, cadangan);
    kabar_pemulihan::periksa(nullptr, database::koneksi());
    EXPECT_EQ(rekam.teks(), QStringList()) << "no restore, nothing to say";

    cadangan::pakai(cadangan, path, cadangan::saksi(path), QStringLiteral("budi di KASIR-2"));
    kabar_pemulihan::periksa(nullptr, database::koneksi());
    ASSERT_EQ(rekam.semua().size(), 1);
    EXPECT_EQ(rekam.semua().first().ikon, ui::Ikon::Peringatan);
    EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("dipulihkan dari cadangan (\"Pakai Cadangan\") oleh budi di KASIR-2")))
        << qPrintable(rekam.terakhir());
    EXPECT_TRUE(rekam.terakhir().contains(QDir::toNativeSeparators(cadangan))) << qPrintable(rekam.terakhir());
    EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("perlu dimasukkan lagi"))) << qPrintable(rekam.terakhir());
    kabar_pemulihan::periksa(nullptr, database::koneksi());
    database::tutup({});
    ASSERT_TRUE(buka_database());
    EXPECT_EQ(rekam.semua().size(), 1);

    // Restored again while this program was closed: its next start says so.
    database::tutup({});
    cadangan::pakai(cadangan, path, cadangan::saksi(path), QStringLiteral("ani di KASIR-1"));
    ASSERT_TRUE(buka_database());
    ASSERT_EQ(rekam.semua().size(), 2);
    EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("oleh ani di KASIR-1"))) << qPrintable(rekam.terakhir());
}

// An opening cut off (a crash during the replay of a journal or the upgrade after it) leaves its
// copies from before opening with their lock. The next start keeps the oldest whole pair of each
// file, which holds it as it was before any replay, says where, and removes the others; copies an
// opening kept on purpose, and those of an opening still running, stay.
TEST_F(MulaiProgram, SalinanPembukaanTerputusDirapikan)
{
    const QString path = buatToko();
    const auto di = [&](const QString& nama) { return QDir(data.path()).filePath(nama); };
    const auto tulis = [](const QString& f, const QByteArray& isi) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(isi);
    };
    // A lock whose process is gone, as a killed program leaves it.
    const QByteArray kunciMati = [&] {
        QLockFile contoh(di(QStringLiteral("contoh.kunci")));
        contoh.tryLock(0);
        QFile f(di(QStringLiteral("contoh.kunci")));
        f.open(QIODevice::ReadOnly);
        QByteArray isi = f.readAll();
        return isi.replace(0, isi.indexOf('\n'), "999999999");
    }();
    for (const char* waktu : {"20261216-100000", "20261216-100100"}) {
        const QString s = di(QStringLiteral("toko-sebelum-dibuka-%1.db").arg(QLatin1String(waktu)));
        tulis(s, QByteArray(8192, 'a'));
        tulis(s + QStringLiteral("-journal"), "j");
        tulis(s + QStringLiteral(".kunci"), kunciMati);
    }
    // Killed while copying the file: no journal copy yet.
    const QString potongan = di(QStringLiteral("toko-sebelum-dibuka-20261216-095900.db"));
    tulis(potongan, "setengah");
    tulis(potongan + QStringLiteral(".kunci"), kunciMati);
    // Kept on purpose by an earlier opening; and one of an opening running now.
    const QString disimpan = di(QStringLiteral("toko-sebelum-dibuka-20261215-090000.db"));
    tulis(disimpan, "lama");
    tulis(disimpan + QStringLiteral("-journal"), "j");
    const QString berjalan = di(QStringLiteral("lain-sebelum-dibuka-20261216-100000.db"));
    tulis(berjalan, "x");
    QLockFile kunci(berjalan + QStringLiteral(".kunci"));
    ASSERT_TRUE(kunci.tryLock(0));

    ASSERT_TRUE(buka_database());
    EXPECT_EQ(database::koneksi().databaseName(), path);
    const QString tetap = di(QStringLiteral("toko-sebelum-dibuka-20261216-100000.db"));
    EXPECT_EQ(rekam.teks(), QStringList{database::pesanSalinanTerputus({tetap})});
    EXPECT_TRUE(rekam.terakhir().contains(QDir::toNativeSeparators(tetap)));
    EXPECT_EQ(QDir(data.path()).entryList({QStringLiteral("*-sebelum-dibuka-*")}, QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"lain-sebelum-dibuka-20261216-100000.db", "lain-sebelum-dibuka-20261216-100000.db.kunci",
                           "toko-sebelum-dibuka-20261215-090000.db", "toko-sebelum-dibuka-20261215-090000.db-journal",
                           "toko-sebelum-dibuka-20261216-100000.db", "toko-sebelum-dibuka-20261216-100000.db-journal"}));

    // Said once: the next start finds nothing to tidy.
    database::tutup({});
    rekam.bersihkan();
    ASSERT_TRUE(buka_database());
    EXPECT_TRUE(rekam.semua().isEmpty());
}

// A file the replay of a stray journal damaged, answered "Keluar" and then "Data Contoh": each
// later start checks it again, in a window that says so, and refuses it again; it never opens to
// "Login" unchecked.
TEST_F(MulaiProgram, FileRusakDiperiksaLagiDiSetiapStart)
{
    const QString path = buatToko();
    indeksTakSesuai(path);
    for (const int jawab : {1, 0, 1}) {  // "Keluar", "Data Contoh", "Keluar"
        JendelaKemajuan kemajuan;
        rekam.bersihkan();
        rekam.pilihBerikut(jawab);
        EXPECT_EQ(buka_database(), jawab == 0);
        ASSERT_FALSE(rekam.semua().isEmpty());
        EXPECT_TRUE(rekam.semua().first().teks.startsWith(QStringLiteral("File database rusak")))
            << qPrintable(rekam.semua().first().teks);
        ASSERT_EQ(kemajuan.teks.size(), 1);
        EXPECT_TRUE(kemajuan.teks[0].startsWith(QStringLiteral("Memeriksa keutuhan file database")));
        EXPECT_TRUE(kemajuan.teks[0].contains(QDir::toNativeSeparators(path)));
        EXPECT_NE(database::koneksi().databaseName(), path);
        database::tutup({});
    }
}

// A start found the file damaged where only the full check sees it, and the user left. A
// colleague's program opened before takes "BackUp Database" over the shop's good backup: refused,
// saying why and what to do, and the good backup stays. "Pakai Cadangan" from a backup carrying the
// same damage is refused too, leaving the file as it was; from the good backup it restores, and the
// next start opens the file without another check or offer: no loop.
TEST_F(MulaiProgram, FileBelumLulusPemeriksaanTidakMenjadiCadangan)
{
    const QString path = buatToko();
    const QString harian = QDir(data.path()).filePath(QStringLiteral("harian.db"));
    berkas_database::salin(path, harian);
    const QByteArray baik = uji::isiFile(harian);
    indeksTakSesuai(path);
    const QString rusakJuga = QDir(data.path()).filePath(QStringLiteral("rusak-juga.db"));
    ASSERT_TRUE(QFile::copy(path, rusakJuga));
    rekam.pilihBerikut(2);  // "Keluar"
    cadangan::catat(program.path(), path, harian);
    ASSERT_FALSE(buka_database());
    ASSERT_TRUE(database::perluPeriksa(path));

    try {
        berkas_database::salin(path, harian);
        ADD_FAILURE() << "a backup of a file that owes its check replaced the good one";
    } catch (const GalatDatabase& g) {
        EXPECT_EQ(g.sebab(), SebabGagal::Rusak);
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("belum lulus pemeriksaan keutuhan"))) << qPrintable(g.pesan());
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("Tutup program lalu buka lagi"))) << qPrintable(g.pesan());
    }
    EXPECT_TRUE(uji::isiFile(harian) == baik);

    const QByteArray rusak = uji::isiFile(path);
    cadangan::catat(program.path(), path, rusakJuga);
    rekam.bersihkan();
    rekam.pilihBerikut(0);  // "Pakai Cadangan"
    EXPECT_FALSE(buka_database());
    ASSERT_EQ(rekam.semua().size(), 2);
    EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("tidak utuh"))) << qPrintable(rekam.terakhir());
    EXPECT_FALSE(rekam.terakhir().contains(QStringLiteral("dipasang ke dalam"))) << qPrintable(rekam.terakhir());
    EXPECT_TRUE(uji::isiFile(path) == rusak);
    EXPECT_TRUE(database::perluPeriksa(path));
    EXPECT_EQ(QDir(data.path()).entryList({QStringLiteral("toko-rusak-*")}, QDir::Files), QStringList());

    cadangan::catat(program.path(), path, harian);
    rekam.bersihkan();
    rekam.pilihBerikut(0);  // "Pakai Cadangan"
    ASSERT_TRUE(buka_database());
    EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("Cadangan dipasang ke dalam file database"))) << qPrintable(rekam.terakhir());
    EXPECT_FALSE(database::perluPeriksa(path));
    database::tutup({});
    rekam.bersihkan();
    JendelaKemajuan kemajuan;
    ASSERT_TRUE(buka_database());
    EXPECT_EQ(database::koneksi().databaseName(), path);
    EXPECT_EQ(rekam.teks(), QStringList());
    EXPECT_EQ(kemajuan.teks, QStringList()) << "the file passed its check with the restore";
    EXPECT_FALSE(berkas_database::periksaUtuh(path, true).has_value());
}

// A page of the file is damaged under the running program (no replayed journal, nothing marked).
// Whatever statement meets it, a save's or a report's read, tells the user to close the program and
// start again; the next start checks the file, finds it damaged and offers the remembered backup,
// which "Pakai Cadangan" puts in, and the file then opens and reads.
TEST_F(MulaiProgram, KerusakanSaatBerjalanMembawaKeCadangan)
{
    const QString path = buatToko();
    {
        QSqlDatabase db = database::sambung(path, QStringLiteral("isi"));
        ASSERT_TRUE(db.open());
        sql::jalankan(db, QStringLiteral("INSERT INTO reset_log (oleh, alasan) VALUES ('A', 'sebelum cadangan')"));
    }
    database::tutup(QStringLiteral("isi"));
    const QString cadangan = QDir(data.path()).filePath(QStringLiteral("cadangan.db"));
    berkas_database::salin(path, cadangan);
    cadangan::catat(program.path(), path, cadangan);
    ASSERT_TRUE(buka_database());
    uji::rusakkanHalaman(path, QStringLiteral("reset_log"));

    const QString baca = QStringLiteral("SELECT MAX(alasan) FROM reset_log");
    const std::pair<const char*, std::function<void()>> perintah[] = {
        {"a save's statement",
         [] { sql::jalankan(database::koneksi(), QStringLiteral("UPDATE reset_log SET alasan = 'x' WHERE oleh = 'A'")); }},
        {"a report's read on the engine", [&] { sql::Pernyataan(database::koneksi(), baca, {}).langkah(); }},
    };
    for (const auto& [apa, jalankan] : perintah) {
        SCOPED_TRACE(apa);
        QFile::remove(path + QStringLiteral(".perlu-diperiksa"));
        try {
            jalankan();
            ADD_FAILURE() << "the damage went unseen";
        } catch (const GalatDatabase& g) {
            EXPECT_EQ(g.sebab(), SebabGagal::Rusak);
            EXPECT_TRUE(g.pesan().contains(QStringLiteral("Tutup program ini lalu buka lagi"))) << qPrintable(g.pesan());
        }
        EXPECT_TRUE(database::perluPeriksa(path));
    }
    database::tutup({});

    JendelaKemajuan kemajuan;
    rekam.pilihBerikut(0);  // "Pakai Cadangan"
    ASSERT_TRUE(buka_database());
    ASSERT_EQ(kemajuan.teks.size(), 2) << qPrintable(kemajuan.teks.join('\n'));
    EXPECT_TRUE(kemajuan.teks[0].startsWith(QStringLiteral("Memeriksa keutuhan file database")));
    EXPECT_TRUE(kemajuan.teks[1].contains(QStringLiteral("Memeriksa keutuhan cadangan (pemeriksaan menyeluruh")))
        << qPrintable(kemajuan.teks[1]);
    ASSERT_EQ(rekam.semua().size(), 2);
    EXPECT_TRUE(rekam.semua().first().teks.startsWith(QStringLiteral("File database rusak"))) << qPrintable(rekam.semua().first().teks);
    EXPECT_TRUE(rekam.semua().first().teks.contains(QDir::toNativeSeparators(cadangan)));
    EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("Cadangan dipasang ke dalam file database"))) << qPrintable(rekam.terakhir());
    EXPECT_EQ(database::koneksi().databaseName(), path);
    EXPECT_EQ(sql::satuNilai(database::koneksi(), baca)->toString(), QStringLiteral("sebelum cadangan"));
    EXPECT_FALSE(database::perluPeriksa(path));
}
