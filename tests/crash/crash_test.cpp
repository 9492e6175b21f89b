// Saves killed half-way leave nothing half-written, and two writers share one file. The writer
// (penggerak) saves in a loop through the services the windows call and kills itself when a
// statement chosen from the seed starts; after every kill the file is checked on a fresh
// connection, with no reset or repair in between:
//   - SQLite's integrity check, the save lock given back, the file's journal settings;
//   - every number the writer printed is stored; nothing else is (a kill inside a save leaves no
//     trace of it), and no number is stored twice;
//   - each counter rose by exactly the numbers stored under it (so no number was used up by a
//     killed save, and the next number any counter gives is free);
//   - no line without its header, every journal balanced, the running totals equal to the
//     journal and to a full recompute on a copy, each item's stock log equal to its stock.
// Every fifth kill comes from outside at a random moment instead. CRASH_KILLS sets the number of
// kills (bench/crash_long.sh runs 1,000); CRASH_SEED the first seed.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "core/berkas_database.h"
#include "core/cadangan.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/lokasi.h"
#include "core/simpan.h"
#include "core/jam.h"
#include "core/sql.h"
#include "tests/scenario/buku_uji.h"
#include "tests/scenario/perusahaan_uji.h"

using namespace selvantar;

namespace {

const QString kPenggerak = QStringLiteral(PENGGERAK_PATH);

// What one run of the writer said.
struct Jalan {
    QStringList keluaran;   // stdout lines
    QString bunuh;          // the kill line from stderr; empty when it was not killed by itself
    bool dibunuh = false;   // ended by a signal
    int kode = 0;           // exit code otherwise
    QStringList tersimpan;  // every number printed after a commit
    QString jenisTerakhir;  // the kind of the last save begun

    int jumlahSimpan() const { return keluaran.filter(QRegularExpression(QStringLiteral("^simpan "))).size(); }
};

Jalan baca(QProcess& p)
{
    Jalan j;
    j.dibunuh = p.exitStatus() == QProcess::CrashExit;
    j.kode = p.exitCode();
    j.keluaran = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList galat = QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& g : galat) {
        if (g.startsWith(QLatin1String("bunuh ")))
            j.bunuh = g;
    }
    for (const QString& baris : std::as_const(j.keluaran)) {
        const QStringList kata = baris.split(QLatin1Char(' '));
        if (kata[0] == QLatin1String("mulai"))
            j.jenisTerakhir = kata.value(1);
        else if (kata[0] == QLatin1String("simpan"))
            j.tersimpan << kata.mid(3);
    }
    return j;
}

void mulai(QProcess& p, const QString& path, const QString& userId, quint32 seed, const QString& bunuh, int batas,
           int jeda = 0, const QString& jenis = {})
{
    p.start(kPenggerak,
            {path, userId, QString::number(seed), bunuh, QString::number(batas), QString::number(jeda), jenis});
    ASSERT_TRUE(p.waitForStarted(60000));
}

class Crash : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(kPenggerak)) << kPenggerak.toStdString();
        jam::setel(uji::kJamUsaha);
        path = dir.filePath(QStringLiteral("toko.db"));
        buatBerkas();
    }
    // The company file the writers start from, made again from the template.
    void buatBerkas()
    {
        QFile::remove(path);
        uji::buatPerusahaan(path);
        buka();
        uji::isiDataAwal(db, QStringLiteral("01"));
        uji::setorModal(db, QStringLiteral("01"), 100000000);
        sql::jalankan(db, QStringLiteral("INSERT INTO hitung (user_id) VALUES ('02')"));
        for (const QString& u : {QStringLiteral("01"), QStringLiteral("02")}) {
            hitungAwal[u] = uji::hitungPengguna(db, u);
            nomorAwal[u] = uji::nomorTersimpan(db, u);
        }
        tutup();
    }
    void TearDown() override
    {
        tutup();
        jam::setel({});
    }

    void buka()
    {
        const std::optional<QString> gagal = database::bukaFile(path, kKoneksi);
        ASSERT_FALSE(gagal) << gagal->toStdString();
        db = QSqlDatabase::database(kKoneksi);
    }
    void tutup()
    {
        db = {};
        database::tutup(kKoneksi);
    }

    // The backup "pagi.db" of the file made larger by `jumlah` rows (so that a restore reports its
    // progress more than once), then a save after it ("sesudah cadangan"); `sesudah` runs before
    // that save. Returns the backup's path.
    QString cadanganBesar(int jumlah, const std::function<void()>& sesudah = {});

    Jalan jalankan(const QString& userId, quint32 seed, const QString& bunuh, int batas = 1000,
                   const QString& jenis = {})
    {
        QProcess p;
        mulai(p, path, userId, seed, bunuh, batas, 0, jenis);
        EXPECT_TRUE(p.waitForFinished(300000));
        return baca(p);
    }

    // The checks after a kill. `tercetak` holds every number printed under the user so far. A kill
    // at a statement inside a save (`terbang` empty) leaves nothing unprinted stored; a kill from
    // outside may have come between a commit and its line, so at most the one save of the kind
    // `terbang` that was in flight is stored unprinted. Returns those numbers.
    QSet<QString> periksa(const QString& userId, const QSet<QString>& tercetak, const QString& terbang,
                          const std::string& konteks)
    {
        SCOPED_TRACE(konteks);
        // Opened as the program opens it: the first reader rolls back what a killed save left.
        buka();
        EXPECT_EQ(sql::satuNilai(db, QStringLiteral("PRAGMA integrity_check"))->toString(), QStringLiteral("ok"));
        EXPECT_EQ(sql::satuNilai(db, QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'"))->toString(),
                  QStringLiteral("y"));
        const QSet<QString> tersimpan = uji::nomorTersimpan(db, userId) - nomorAwal[userId];
        QSet<QString> lebih = tersimpan;
        for (const QString& n : tercetak) {
            EXPECT_TRUE(tersimpan.contains(n.toUpper())) << "hilang: " << n.toStdString();
            lebih.remove(n.toUpper());
        }
        const std::string teksLebih = QStringList(lebih.values()).join(QLatin1Char(' ')).toStdString();
        if (terbang.isEmpty()) {
            EXPECT_TRUE(lebih.isEmpty()) << "tersimpan tanpa dicetak: " << teksLebih;
        } else if (!lebih.isEmpty()) {
            // One save: its own numbers of its kind (a cashier import has two journals), the rest
            // its journals and open items.
            static const QHash<QString, std::pair<QString, int>> milik = {
                {QStringLiteral("jurnal"), {QStringLiteral("GL"), 1}}, {QStringLiteral("beli"), {QStringLiteral("PT"), 1}},
                {QStringLiteral("jual"), {QStringLiteral("ST"), 1}},   {QStringLiteral("terima"), {QStringLiteral("RY"), 1}},
                {QStringLiteral("bayar"), {QStringLiteral("PY"), 1}},  {QStringLiteral("kas"), {QStringLiteral("KK"), 1}},
                {QStringLiteral("mutasi"), {QStringLiteral("GE"), 1}}, {QStringLiteral("kasir"), {QStringLiteral("GL"), 2}},
                {QStringLiteral("online"), {QStringLiteral("GL"), 1}}};
            const auto [prefix, jumlah] = milik.value(terbang);
            int milikJenis = 0;
            for (const QString& n : std::as_const(lebih))
                milikJenis += n.startsWith(prefix) ? 1 : 0;
            EXPECT_EQ(milikJenis, jumlah) << terbang.toStdString() << " tersimpan tanpa dicetak: " << teksLebih;
            EXPECT_LE(lebih.size(), 5) << teksLebih;
        }
        uji::harapHitungSesuaiNomor(db, userId, hitungAwal[userId], nomorAwal[userId]);
        uji::harapBukuBenar(db, path, dir.filePath(QStringLiteral("salinan.db")));
        tutup();
        return lebih;
    }

    static constexpr const char* kKoneksi = "periksa_crash";
    QTemporaryDir dir;
    QString path;
    QSqlDatabase db;
    QHash<QString, QHash<QString, int>> hitungAwal;
    QHash<QString, QSet<QString>> nomorAwal;
};

int dariLingkungan(const char* nama, int bawaan)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(nama, &ok);
    return ok && n > 0 ? n : bawaan;
}

TEST_F(Crash, DibunuhDiTengahSimpanTidakMeninggalkanSisa)
{
    const int kali = dariLingkungan("CRASH_KILLS", 50);
    const quint32 seedAwal = static_cast<quint32>(dariLingkungan("CRASH_SEED", 20250315));
    std::mt19937 acak(seedAwal);
    QSet<QString> tercetak;
    QElapsedTimer waktu;
    waktu.start();
    for (int i = 0; i < kali; ++i) {
        // A document number repeats once a user's counter passes 9,999 numbers in one month, which
        // the long run would reach: it starts a fresh file every 100 kills.
        if (i > 0 && i % 100 == 0) {
            buatBerkas();
            tercetak.clear();
        }
        const quint32 seed = seedAwal + i;
        Jalan j;
        std::string konteks = "seed " + std::to_string(seed);
        // Every fifth kill comes from outside at a random moment, the others at a statement.
        const bool dariLuar = i % 5 == 4;
        if (dariLuar) {
            const int ms = std::uniform_int_distribution<int>(300, 1500)(acak);
            QProcess p;
            mulai(p, path, QStringLiteral("01"), seed, QStringLiteral("0"), 100000);
            // The moment counts from the writer's first line: a loaded machine may be slow to start it.
            EXPECT_TRUE(p.waitForReadyRead(300000));
            QThread::msleep(ms);
            p.kill();
            ASSERT_TRUE(p.waitForFinished(300000));
            j = baca(p);
            konteks += " dibunuh dari luar setelah " + std::to_string(ms) + " ms";
        } else {
            const int ke = std::uniform_int_distribution<int>(1, 400)(acak);
            j = jalankan(QStringLiteral("01"), seed, QString::number(ke));
            konteks += " bunuh " + std::to_string(ke) + ": " + j.bunuh.left(120).toStdString();
        }
        ASSERT_TRUE(j.dibunuh) << konteks << " kode " << j.kode << " " << j.keluaran.join('\n').toStdString();
        ASSERT_TRUE(j.keluaran.filter(QStringLiteral("gagal")).isEmpty()) << konteks;
        ASSERT_EQ(j.keluaran.value(0), QStringLiteral("pragma delete 2 10000")) << konteks;
        for (const QString& n : j.tersimpan)
            tercetak.insert(n);
        tercetak |= periksa(QStringLiteral("01"), tercetak, dariLuar ? j.jenisTerakhir : QString(), konteks);
        if (HasFailure())
            break;
    }
    std::printf("%d kali dibunuh, %lld ms\n", kali, static_cast<long long>(waktu.elapsed()));
}

// A sale killed after its header and before its lines: no trace and no number used.
TEST_F(Crash, PenjualanDibunuhSetelahKepalaSebelumBaris)
{
    // The invoice's own line statement (the cashier import writes its lines otherwise).
    const Jalan j = jalankan(QStringLiteral("01"), 7, QStringLiteral("sql:INSERT INTO dpenjualan (ID, nomor"));
    ASSERT_TRUE(j.dibunuh);
    EXPECT_EQ(j.jenisTerakhir, QStringLiteral("jual"));
    ASSERT_TRUE(j.bunuh.contains(QLatin1String("INSERT INTO dpenjualan"))) << j.bunuh.toStdString();
    periksa(QStringLiteral("01"), QSet<QString>(j.tersimpan.cbegin(), j.tersimpan.cend()), {}, "dpenjualan");
    buka();
    EXPECT_EQ(sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM hpenjualan WHERE nomor NOT LIKE 'KASIR%'"))
                  ->toInt(),
              j.keluaran.filter(QRegularExpression(QStringLiteral("^simpan jual "))).size());
}

// A cashier import killed inside its move to history: the day's sales stay pending whole.
TEST_F(Crash, ImporKasirDibunuhSaatPindahHistori)
{
    const Jalan j = jalankan(QStringLiteral("01"), 11, QStringLiteral("sql:INSERT INTO TDL_DETAILTRANSAKSIHIS"));
    ASSERT_TRUE(j.dibunuh);
    EXPECT_EQ(j.jenisTerakhir, QStringLiteral("kasir"));
    ASSERT_TRUE(j.bunuh.contains(QLatin1String("TDL_DETAILTRANSAKSIHIS"))) << j.bunuh.toStdString();
    periksa(QStringLiteral("01"), QSet<QString>(j.tersimpan.cbegin(), j.tersimpan.cend()), {}, "pindah histori");
    buka();
    EXPECT_GT(sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM TBL_TRANSAKSI"))->toInt(), 0);
    EXPECT_EQ(sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM TBL_TRANSAKSIHIS"))->toInt(),
              sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM hpenjualan WHERE nomor LIKE 'KASIR%'"))->toInt());
}

// An online entry killed between its journal and its first receivable: no trace, no number used.
TEST_F(Crash, EntriOnlineDibunuhSebelumPiutangPertama)
{
    const Jalan j = jalankan(QStringLiteral("01"), 13, QStringLiteral("sql:INSERT INTO piutang"), 1000,
                             QStringLiteral("jurnal,online"));
    ASSERT_TRUE(j.dibunuh);
    EXPECT_EQ(j.jenisTerakhir, QStringLiteral("online"));
    periksa(QStringLiteral("01"), QSet<QString>(j.tersimpan.cbegin(), j.tersimpan.cend()), {}, "entri online");
    buka();
    EXPECT_EQ(sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM hjurnal WHERE no_ref = 'E1'"))->toInt(), 0);
}

// A program holding the company file: one save, or the refusal's text.
std::optional<QString> simpanDi(const QSqlDatabase& db, const QString& alasan)
{
    try {
        Simpanan s(db, QStringLiteral("02"));
        sql::jalankan(db, QStringLiteral("INSERT INTO reset_log (oleh, alasan) VALUES ('UJI', ?)"), {alasan});
        s.selesai();
        return std::nullopt;
    } catch (const Galat& g) {
        return g.pesan();
    }
}

QString Crash::cadanganBesar(int jumlah, const std::function<void()>& sesudah)
{
    const QString pagi = dir.filePath(QStringLiteral("pagi.db"));
    buka();
    sql::jalankan(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                     "INSERT INTO reset_log (oleh, alasan) SELECT 'ISI', hex(randomblob(100)) FROM n"),
                  {jumlah});
    tutup();
    berkas_database::salin(path, pagi);
    buka();
    if (sesudah)
        sesudah();
    EXPECT_EQ(simpanDi(db, QStringLiteral("sesudah cadangan")), std::nullopt);
    tutup();
    return pagi;
}

int baris(const QString& path, const QString& alasan)
{
    const QString nama = QStringLiteral("hitung_baris");
    int n = -1;
    {
        QSqlDatabase db = database::sambung(path, nama);
        if (db.open())
            n = sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM reset_log WHERE oleh = 'UJI' AND alasan = ?"),
                               {alasan})
                    ->toInt();
    }
    database::tutup(nama);
    return n;
}

// A program's start as the program makes it: the file opened (and closed again), then what a restore
// cut off left beside it tidied (nothing left to name) and the scratch files of copies cut off
// removed. Returns the file it works in.
QString mulaiProgram(const QString& folder)
{
    const database::PilihanDatabase p = database::buka(folder);
    EXPECT_FALSE(p.gagal.has_value()) << (p.gagal ? p.gagal->teks.toStdString() : std::string());
    database::tutup({});
    EXPECT_EQ(cadangan::rapikanTerputus(p.path), QStringList());
    berkas_database::bersihkanSementara(QFileInfo(p.path).absolutePath());
    return QFileInfo(p.path).canonicalFilePath();
}

// "Pakai Cadangan" killed as each of its steps begins (twice while the backup is made ready, while
// the damaged file is copied and while the backup is written into the file: before each and
// half-way). Whatever the point, the file is either as it was or restored whole: the colleague who
// held it saves once more and that save is acknowledged, and the restorer's start, the colleague's
// and that of a third program reaching the shared folder by another path all open that one file,
// which holds the save. Nothing unfinished and no large copy stays after a start: the damaged file's
// copy only when the restore got in, and no copy from before opening of the file and the restore's
// journal. The restore run again ends as one uninterrupted run.
TEST_F(Crash, PakaiCadanganDibunuhDiSetiapLangkah)
{
    const QString pagi = cadanganBesar(20000);
    using L = cadangan::LangkahPulih;
    const struct {
        int langkah;
        int kali;
    } kasus[] = {{int(L::Menyiapkan), 1},     {int(L::Menyiapkan), 2}, {int(L::MenyimpanRusak), 1},
                 {int(L::MenyimpanRusak), 2}, {int(L::Mengunci), 1},   {int(L::Memasang), 1},
                 {int(L::Memasang), 2},       {int(L::Selesai), 1},    {-1, 1}};
    for (const auto& k : kasus) {
        SCOPED_TRACE("langkah " + std::to_string(k.langkah) + " kali " + std::to_string(k.kali));
        QTemporaryDir tempat;
        const QString share = QDir(tempat.path()).filePath(QStringLiteral("share"));
        ASSERT_TRUE(QDir().mkpath(share));
        const QString toko = QDir(share).filePath(QStringLiteral("toko.db"));
        ASSERT_TRUE(QFile::copy(path, toko));
        // The third program's machine reaches the shared folder by a path of its own.
        const QString mount = QDir(tempat.path()).filePath(QStringLiteral("mntE"));
        ASSERT_TRUE(QFile::link(share, mount));
        QHash<QString, QString> program;
        for (const QString& siapa : {QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("E")}) {
            program[siapa] = QDir(tempat.path()).filePath(siapa);
            ASSERT_TRUE(QDir().mkpath(program[siapa]));
            ASSERT_TRUE(lokasi::tulis(program[siapa], siapa == QLatin1String("E") ? QDir(mount).filePath(QStringLiteral("toko.db"))
                                                                                  : toko));
        }
        const QString namaA = QStringLiteral("program_a");
        QSqlDatabase a = database::sambung(toko, namaA);
        ASSERT_TRUE(a.open());

        QProcess p;
        p.start(kPenggerak, {toko, QStringLiteral("pulih"), pagi, QString::number(k.langkah), QString::number(k.kali)});
        ASSERT_TRUE(p.waitForStarted(60000));
        ASSERT_TRUE(p.waitForFinished(300000));
        const Jalan j = baca(p);
        ASSERT_EQ(j.dibunuh, k.langkah >= 0) << j.keluaran.join('\n').toStdString();
        if (j.dibunuh)
            ASSERT_EQ(j.bunuh, QStringLiteral("bunuh langkah %1").arg(k.langkah));
        const bool dipulihkan = k.langkah == int(L::Selesai) || k.langkah < 0;

        // The colleague who held the file saves once more before any start.
        EXPECT_EQ(simpanDi(a, QStringLiteral("A sesudah")), std::nullopt);
        a = QSqlDatabase();
        database::tutup(namaA);
        const QString file = QFileInfo(toko).canonicalFilePath();
        for (const QString& siapa : {QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("E")})
            EXPECT_EQ(mulaiProgram(program[siapa]), file) << siapa.toStdString();
        EXPECT_EQ(baris(toko, QStringLiteral("A sesudah")), 1);
        EXPECT_EQ(baris(toko, QStringLiteral("sesudah cadangan")), dipulihkan ? 0 : 1);
        EXPECT_FALSE(berkas_database::periksaUtuh(toko).has_value());
        EXPECT_EQ(QDir(share).entryList({QStringLiteral("*.sementara*"), QStringLiteral("toko.db-journal*")},
                                        QDir::Files | QDir::Hidden),
                  QStringList());
        EXPECT_EQ(QDir(share).entryList({QStringLiteral("*-rusak-*")}, QDir::Files).size(), dipulihkan ? 1 : 0);
        EXPECT_EQ(QDir(share).entryList({QStringLiteral("*-sebelum-dibuka-*"), QStringLiteral("*.kunci"),
                                         QStringLiteral("*.sedang-dipulihkan")},
                                        QDir::Files | QDir::Hidden),
                  QStringList());

        // The restore run again: the file holds the backup, which every start opens.
        QProcess lagi;
        lagi.start(kPenggerak, {toko, QStringLiteral("pulih"), pagi});
        ASSERT_TRUE(lagi.waitForStarted(60000));
        ASSERT_TRUE(lagi.waitForFinished(300000));
        const Jalan l = baca(lagi);
        ASSERT_EQ(l.kode, 0) << l.keluaran.join('\n').toStdString();
        EXPECT_TRUE(l.keluaran.value(0).startsWith(QStringLiteral("pulih 1 "))) << l.keluaran.join('\n').toStdString();
        for (const QString& siapa : {QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("E")})
            EXPECT_EQ(mulaiProgram(program[siapa]), file) << siapa.toStdString();
        EXPECT_EQ(baris(toko, QStringLiteral("sesudah cadangan")), 0);
        EXPECT_EQ(baris(toko, QStringLiteral("A sesudah")), 0);
        if (HasFailure())
            break;
    }
}

// "Pakai Cadangan" killed while it writes the backup into the file, with no other program on the
// file: the next start meets the restore's own journal. It rolls the file back to what it was,
// without keeping a copy of the file and that journal from before opening (they would hold nothing
// more than the file, at twice its size), tidies the copy of the damaged file that the restore
// left and what else it left, and opens the file as it was.
TEST_F(Crash, PemulihanTerputusTidakMeninggalkanSalinanBesar)
{
    // The file differs from the backup in many pages, so the restore's journal holds them.
    const QString pagi =
        cadanganBesar(40000, [&] { sql::jalankan(db, QStringLiteral("DELETE FROM reset_log WHERE oleh = 'ISI'")); });
    const QString program = dir.filePath(QStringLiteral("B"));
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(lokasi::tulis(program, path));

    QProcess p;
    p.start(kPenggerak, {path, QStringLiteral("pulih"), pagi, QString::number(int(cadangan::LangkahPulih::Memasang)),
                         QStringLiteral("6")});
    ASSERT_TRUE(p.waitForStarted(60000));
    ASSERT_TRUE(p.waitForFinished(300000));
    ASSERT_TRUE(baca(p).dibunuh);
    ASSERT_GT(QFileInfo(path + QStringLiteral("-journal")).size(), 0) << "the restore's journal is left";

    EXPECT_EQ(mulaiProgram(program), QFileInfo(path).canonicalFilePath());
    EXPECT_EQ(baris(path, QStringLiteral("sesudah cadangan")), 1) << "the file is as it was";
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*-rusak-*"), QStringLiteral("*-sebelum-dibuka-*"),
                                          QStringLiteral("*.kunci"), QStringLiteral("*.sedang-dipulihkan"),
                                          QStringLiteral("*-journal*"), QStringLiteral("*.sementara")},
                                         QDir::Files | QDir::Hidden),
              QStringList());
}

// Two colleagues met the damaged file and press "Pakai Cadangan" in the same second, in two programs
// that reach the same step together (their copies of the damaged file named by then). One restores;
// the other is told the file was restored first. Both name one copy of the damaged file, the one
// the file's record names: it is there, after every start too, and holds what was saved after the
// backup.
TEST_F(Crash, DuaPemulihBersamaanTidakKehilanganSalinanRusak)
{
    const QString pagi = cadanganBesar(2000);
    const QString program = dir.filePath(QStringLiteral("B"));
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(lokasi::tulis(program, path));
    const QString tahan = QString::number(int(cadangan::LangkahPulih::MenyimpanRusak));
    QProcess b, c;
    for (QProcess* p : {&b, &c}) {
        p->start(kPenggerak, {path, QStringLiteral("pulih"), pagi, QStringLiteral("-1"), QStringLiteral("1"), tahan});
        ASSERT_TRUE(p->waitForStarted(60000));
    }
    for (QProcess* p : {&b, &c}) {
        while (!p->canReadLine())
            ASSERT_TRUE(p->waitForReadyRead(300000));
        ASSERT_EQ(p->readLine().trimmed(), QByteArray("tahan"));
    }
    for (QProcess* p : {&b, &c}) {
        p->write("\n");
        p->closeWriteChannel();
    }
    QStringList pulih;
    for (QProcess* p : {&b, &c}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        const Jalan j = baca(*p);
        ASSERT_EQ(j.kode, 0) << j.keluaran.join('\n').toStdString();
        pulih << j.keluaran.value(0);
    }
    const QStringList kataB = pulih[0].split(QLatin1Char(' '));
    const QStringList kataC = pulih[1].split(QLatin1Char(' '));
    ASSERT_EQ(kataB.size(), 4) << pulih.join('\n').toStdString();
    ASSERT_EQ(kataC.size(), 4) << pulih.join('\n').toStdString();
    EXPECT_EQ(kataB[1].toInt() + kataC[1].toInt(), 1) << "one restored, the other was told";
    EXPECT_EQ(kataB[2], kataC[2]) << "both name the one restore";
    EXPECT_EQ(kataB[3], kataC[3]) << "both name the one copy";
    const QString salinan = kataB[3];
    ASSERT_TRUE(QFileInfo::exists(salinan)) << qPrintable(salinan);
    EXPECT_EQ(baris(salinan, QStringLiteral("sesudah cadangan")), 1) << "the copy holds the save after the backup";
    EXPECT_EQ(mulaiProgram(program), QFileInfo(path).canonicalFilePath());
    EXPECT_EQ(baris(path, QStringLiteral("sesudah cadangan")), 0);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*-rusak-*")}, QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(salinan).fileName()});
    EXPECT_EQ(baris(salinan, QStringLiteral("sesudah cadangan")), 1);
}

// The same seed and kill point, run again on the same file, stop at the same statement after the
// same saves.
TEST_F(Crash, SeedYangSamaBerhentiDiTempatYangSama)
{
    const QString salinan = dir.filePath(QStringLiteral("awal.db"));
    ASSERT_TRUE(QFile::copy(path, salinan));
    const Jalan pertama = jalankan(QStringLiteral("01"), 99, QStringLiteral("157"));
    ASSERT_TRUE(QFile::remove(path));
    QFile::remove(path + QStringLiteral("-journal"));
    ASSERT_TRUE(QFile::copy(salinan, path));
    const Jalan kedua = jalankan(QStringLiteral("01"), 99, QStringLiteral("157"));
    ASSERT_TRUE(pertama.dibunuh && kedua.dibunuh);
    EXPECT_EQ(pertama.bunuh, kedua.bunuh);
    EXPECT_EQ(pertama.keluaran, kedua.keluaran);
    EXPECT_GT(pertama.jumlahSimpan(), 0);
}

// Two writers on one file: one saves on while the other is killed again and again, once as two
// users and once both as "01" (one login on two machines). The survivor never fails a save nor
// meets the lock taken; no number is stored twice and each counter ends equal to its numbers.
TEST_F(Crash, DuaPenulisSatuDibunuhBerulang)
{
    QHash<QString, QSet<QString>> tercetak;
    int putaran = 0;
    for (const QString& userKedua : {QStringLiteral("02"), QStringLiteral("01")}) {
        // Seeds of their own per round: a seed names its cashier sales.
        const quint32 dasar = 1000 * ++putaran;
        SCOPED_TRACE("penulis kedua " + userKedua.toStdString());
        const int batas = 200;
        QElapsedTimer waktu;
        waktu.start();
        QProcess tetap;
        // The writer that stays pauses between saves as a person does, so the other gets its turns.
        mulai(tetap, path, QStringLiteral("01"), dasar + 500, QStringLiteral("0"), batas, 20);
        // The cashier program keeps writing today's sales beside them, also into the day an import
        // has just checked.
        QProcess kasir;
        mulai(kasir, path, QStringLiteral("kasir"), dasar + 900, QStringLiteral("0"), 100000, 50);
        std::mt19937 acak(77);
        QSet<QString> tercetakKedua;
        int bunuh = 0;
        // A process's end is noticed only while waiting on it: look without waiting.
        const auto tetapJalan = [&] {
            tetap.waitForFinished(0);
            return tetap.state() != QProcess::NotRunning;
        };
        while (tetapJalan() || bunuh < 3) {
            const int ke = std::uniform_int_distribution<int>(1, 150)(acak);
            const Jalan j = jalankan(userKedua, dasar + bunuh, QString::number(ke));
            ++bunuh;
            EXPECT_TRUE(j.dibunuh) << j.keluaran.join('\n').toStdString();
            EXPECT_TRUE(j.keluaran.filter(QStringLiteral("gagal")).isEmpty()) << j.keluaran.join('\n').toStdString();
            for (const QString& n : j.tersimpan)
                tercetakKedua.insert(n);
            if (bunuh > 200)
                break;
        }
        if (tetap.state() != QProcess::NotRunning)
            ASSERT_TRUE(tetap.waitForFinished(600000));
        kasir.terminate();
        ASSERT_TRUE(kasir.waitForFinished(300000));
        const Jalan k = baca(kasir);
        EXPECT_GT(k.keluaran.filter(QRegularExpression(QStringLiteral("^kasir "))).size(), 0);
        EXPECT_TRUE(k.keluaran.filter(QStringLiteral("gagal")).isEmpty()) << k.keluaran.join('\n').toStdString();
        const Jalan t = baca(tetap);
        std::printf("penulis kedua %s: %d kali dibunuh, %lld ms\n", qPrintable(userKedua), bunuh,
                    static_cast<long long>(waktu.elapsed()));
        EXPECT_FALSE(t.dibunuh);
        EXPECT_EQ(t.kode, 0) << t.keluaran.join('\n').toStdString();
        EXPECT_TRUE(t.keluaran.filter(QStringLiteral("gagal")).isEmpty());
        EXPECT_EQ(t.jumlahSimpan() + t.keluaran.filter(QRegularExpression(QStringLiteral("^(lewat|tolak) "))).size(),
                  batas);
        EXPECT_GE(bunuh, 5);

        const QSet<QString> tercetakTetap(t.tersimpan.cbegin(), t.tersimpan.cend());
        EXPECT_EQ(tercetakTetap.size(), t.tersimpan.size()) << "nomor ganda";
        EXPECT_TRUE((tercetakTetap & tercetakKedua).isEmpty()) << "satu nomor dipakai dua penulis";
        tercetak[QStringLiteral("01")] |= tercetakTetap;
        tercetak[userKedua] |= tercetakKedua;
        periksa(QStringLiteral("01"), tercetak[QStringLiteral("01")], {}, "penulis 01");
        if (userKedua != QLatin1String("01"))
            periksa(userKedua, tercetak[userKedua], {}, "penulis " + userKedua.toStdString());
    }
}

}  // namespace
