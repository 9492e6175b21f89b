// The scale benchmark: skala_ukur FILE [FILE ...], over files made by skala_buat. For each file
// it times what a shop with years of books waits for, each beside the bare SQL that reads or
// writes the same rows on the same file:
// - the backup, against SQLite's online backup plus its quick check of the copy;
// - a past month's balance sheet (June of the last year) and the annual worksheet of that year,
//   against the grouped sums on the covering index by account and date;
// - the sales list over the whole span, against its query stepped through in the engine;
// - the long reports over the whole span (sales, daily journal, every account's ledger, the
//   journal recap, the account flow and ledger of Kas, two item rankings, profit per item and per
//   sale, the recaps per customer and per supplier), read as the program reads them (a thread and
//   connection of their own), alone and beside a saving colleague, against the query that reads
//   the same rows in one statement stepped through in the engine; first the colleague's waits
//   with no report beside it. `skala_ukur --laporan [TITLE] FILE ...` runs only these.
// - the full recompute in short saves, against one UPDATE of every line's running balance by a
//   window function, with the longest hold of the save lock and the longest piece as the command
//   timed it (a statement of its reading or a save of its writing);
// - the compression's sales and stock-log steps (cut-off 30 June of the year before the last, or
//   of the first year),
//   against the bare DELETEs, with the longest hold of the save lock;
// - the journal recap in short saves, against the same sums written in one bare transaction;
// - "Pakai Cadangan" of a fresh copy of the file from the file itself: how long the restore holds
//   the file (from the lock it takes to its end) against SQLite's online backup writing the same
//   pages into another copy in one step, and the whole restore: three rounds by turns on copies
//   made ready alike, each beside a saving colleague, the median of the rounds' ratios.
// `skala_ukur --tulis [TITLE] FILE ...` runs only the writes (recompute, compression steps, recap;
// only those whose title holds TITLE).
// Statements run warm (one unmeasured run first); the writes run on fresh copies of the file,
// the service on one and the bare SQL on another, in the same order. Never analysed: the file
// keeps no sqlite_stat1, as a shop's file does not.
//
// Beside the backup and each write of the service, a colleague saves: a second process of this
// program (`skala_ukur --penyimpan FILE`) takes the save lock and commits every 100 ms with the
// program's busy wait, and the line says how many of its saves went in, how many were refused,
// the longest wait and how many waited a second or more. Under a long write each wait of a second
// or more is then taken apart: when the save had the file ("masuk"), how long its commit slept
// waiting for another connection to let go of the file (the rest of the commit is its own
// writing and the disk's flush), the pieces of the command
// around it, and the command's statements of 50 ms or more during it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <thread>
#include <unordered_map>

#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "bench/berkas_jurnal.h"
#include "core/bergiliran.h"
#include "core/berkas_database.h"
#include "core/cadangan.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/perawatan.h"
#include "ledger/saldo.h"
#include "ledger/buku_bantu.h"
#include "platform/report/data.h"
#include "reports/bingkai.h"
#include "reports/buku_besar.h"
#include "reports/laba_jual.h"
#include "reports/peringkat.h"
#include "reports/laporan_jual.h"
#include "reports/neraca.h"
#include "sales/daftar_jual.h"

using namespace selvantar;

namespace {

using Jam = std::chrono::steady_clock;

double detikSejak(Jam::time_point t0) { return std::chrono::duration<double>(Jam::now() - t0).count(); }

double ukur(const std::function<void()>& f)
{
    const auto t0 = Jam::now();
    f();
    return detikSejak(t0);
}

// The longest gap between two reports of a command that saves in pieces: what one piece held.
class JedaTerlama {
public:
    void tanda()
    {
        const auto kini = Jam::now();
        if (ada_)
            terlama_ = std::max(terlama_, std::chrono::duration<double>(kini - akhir_).count());
        akhir_ = kini;
        ada_ = true;
    }
    // A report of work that holds no lock: the next piece starts from here.
    void mulai()
    {
        akhir_ = Jam::now();
        ada_ = true;
    }
    double detik() const { return terlama_; }

private:
    Jam::time_point akhir_;
    bool ada_ = false;
    double terlama_ = 0.0;
};

// The longest piece of a long command, as the command itself timed it (a statement of a read or
// a save of a write): the pieces' clock is read once as a piece starts and once as it ends, so
// every second reading closes a piece.
qint64 msKini() { return std::chrono::duration_cast<std::chrono::milliseconds>(Jam::now().time_since_epoch()).count(); }

// The phase of the long command the pieces belong to now ("baca", "tulis", ...), as its reports
// tell it: kept with each piece to say what held the file when a colleague waited long.
std::string faseKini;

struct Potongan {
    qint64 mulai;
    qint64 akhir;
    std::string fase;
};

class PotonganTerlama {
public:
    PotonganTerlama()
    {
        setJamPotongan([this] {
            const qint64 kini = msKini();
            if (buka_) {
                terlama_ = std::max(terlama_, kini - mulai_);
                semua_.push_back({mulai_, kini, faseKini});
            } else {
                mulai_ = kini;
            }
            buka_ = !buka_;
            return kini;
        });
    }
    const std::vector<Potongan>& semua() const { return semua_; }
    ~PotonganTerlama() { setJamPotongan({}); }
    PotonganTerlama(const PotonganTerlama&) = delete;
    PotonganTerlama& operator=(const PotonganTerlama&) = delete;
    // "potongan terlama X s".
    std::string teks() const
    {
        char t[64];
        std::snprintf(t, sizeof t, "potongan terlama %.2f s, ", terlama_ / 1000.0);
        return t;
    }

private:
    bool buka_ = false;
    qint64 mulai_ = 0;
    qint64 terlama_ = 0;
    std::vector<Potongan> semua_;
};

// The statements of the long command's connection that ran 50 ms or more (from their first step
// until they were reset: all that time they kept the file from a colleague's commit), each with
// what its thread did meanwhile: processor time, page faults (minor: memory touched the first
// time; major: read from the disk), blocks read, and how often it gave up the processor (waiting)
// or was made to (a busy core), and the engine's steps: a statement that runs long on few steps
// spent its time outside them, where the engine cannot stop it at its bound.
class PernyataanLama {
public:
    explicit PernyataanLama(const QSqlDatabase& db) : h_(sql::mesin(db))
    {
        sqlite3_trace_v2(h_, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &PernyataanLama::catat, this);
    }
    ~PernyataanLama() { sqlite3_trace_v2(h_, 0, nullptr, nullptr); }
    PernyataanLama(const PernyataanLama&) = delete;
    PernyataanLama& operator=(const PernyataanLama&) = delete;

    struct Lama {
        qint64 mulai;
        qint64 akhir;
        std::string teks;
    };
    const std::vector<Lama>& semua() const { return semua_; }

private:
    static rusage pakaiKini()
    {
        rusage r{};
        getrusage(RUSAGE_THREAD, &r);
        return r;
    }
    static qint64 cpuMs(const rusage& r)
    {
        return (qint64(r.ru_utime.tv_sec) + r.ru_stime.tv_sec) * 1000 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000;
    }

    static int catat(unsigned jenis, void* diri, void* p, void* x)
    {
        auto* self = static_cast<PernyataanLama*>(diri);
        auto* stmt = static_cast<sqlite3_stmt*>(p);
        if (jenis == SQLITE_TRACE_STMT) {
            // Its first step (a trigger's program reports here too, once for each row it fires
            // on: the first report counts, and the others cost no clock reading, which at a system
            // call each would weigh on a statement's every row as the bare one never is).
            if (self->awal_.find(stmt) == self->awal_.end())
                self->awal_.emplace(stmt, pakaiKini());
            return 0;
        }
        const auto it = self->awal_.find(stmt);
        const rusage a = it == self->awal_.end() ? pakaiKini() : it->second;
        if (it != self->awal_.end())
            self->awal_.erase(it);
        const qint64 ms = *static_cast<sqlite3_int64*>(x) / 1000000;
        if (ms < 50)
            return 0;
        const rusage b = pakaiKini();
        const qint64 akhir = msKini();
        std::string teks = sqlite3_sql(stmt);
        if (teks.size() > 90)
            teks = teks.substr(0, 90);
        char t[200];
        std::snprintf(t, sizeof t, " [cpu %lld ms, minflt %ld, majflt %ld, inblock %ld, nvcsw %ld, nivcsw %ld, langkah %d]",
                      static_cast<long long>(cpuMs(b) - cpuMs(a)), b.ru_minflt - a.ru_minflt, b.ru_majflt - a.ru_majflt,
                      b.ru_inblock - a.ru_inblock, b.ru_nvcsw - a.ru_nvcsw, b.ru_nivcsw - a.ru_nivcsw,
                      sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 0));
        self->semua_.push_back({akhir - ms, akhir, teks + t});
        return 0;
    }
    sqlite3* h_;
    std::unordered_map<sqlite3_stmt*, rusage> awal_;
    std::vector<Lama> semua_;
};

QString berkasBerhenti(const QString& path) { return path + QStringLiteral(".berhenti"); }

// The colleague's busy wait, as the engine's own busy timeout waits (the same sleeps, the same
// limit), adding up the time it slept: what of a save's commit was waiting for another
// connection to let go of the file, and what was the commit's own writing.
struct TungguSibuk {
    qint64 tidurMs = 0;

    static int tunggu(void* p, int kali)
    {
        static constexpr int jeda[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
        static constexpr int jumlah[] = {0, 1, 3, 8, 18, 33, 53, 78, 103, 128, 178, 228};
        constexpr int n = int(sizeof jeda / sizeof jeda[0]);
        const int ms = kali < n ? jeda[kali] : jeda[n - 1];
        const int sudah = kali < n ? jumlah[kali] : jumlah[n - 1] + ms * (kali - (n - 1));
        if (sudah + ms > database::tungguBawaan)
            return 0;
        auto* t = static_cast<TungguSibuk*>(p);
        const qint64 mulai = msKini();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        t->tidurMs += msKini() - mulai;
        return 1;
    }
};

// The colleague's side: saves every 100 ms on the file until it is ended, one line each:
// "ok|tolak <ms waited> <start> <ms till it had the file> <ms its commit slept waiting for the file>".
int jalankanPenyimpan(const QString& path)
{
    const QString nama = QStringLiteral("penyimpan");
    if (const auto alasan = database::bukaFile(path, nama)) {
        std::fprintf(stderr, "%s\n", qPrintable(*alasan));
        return 1;
    }
    const QSqlDatabase db = QSqlDatabase::database(nama);
    TungguSibuk sibuk;
    sqlite3_busy_handler(sql::mesin(db), &TungguSibuk::tunggu, &sibuk);
    std::printf("siap\n");
    std::fflush(stdout);
    for (;;) {
        const qint64 mulai = msKini();
        QElapsedTimer tunggu;
        tunggu.start();
        const char* hasil = "ok";
        qint64 masuk = -1;  // when the save had the file
        qint64 tidurSelesai = 0;  // the commit's sleeps waiting for the file
        try {
            Simpanan s(db, QStringLiteral("02"));
            masuk = tunggu.elapsed();
            const qint64 tidur = sibuk.tidurMs;
            s.selesai();
            tidurSelesai = sibuk.tidurMs - tidur;
        } catch (const Galat&) {
            hasil = "tolak";
        }
        std::printf("%s %lld %lld %lld %lld\n", hasil, static_cast<long long>(tunggu.elapsed()),
                    static_cast<long long>(mulai), static_cast<long long>(masuk), static_cast<long long>(tidurSelesai));
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Stopped between saves, never in one: a save cut off would leave a journal for the
        // next opening of the file to replay and check.
        if (QFile::exists(berkasBerhenti(path)))
            return 0;
    }
}

// A colleague saving on the file while it lives (a second process of this program); `hasil`
// ends it and sums up its saves.
class Penyimpan {
public:
    explicit Penyimpan(const QString& path) : path_(path)
    {
        QFile::remove(berkasBerhenti(path_));
        proses_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--penyimpan"), path});
        proses_.waitForStarted();
        proses_.waitForReadyRead(30000);
    }
    ~Penyimpan() { akhiri(); }
    Penyimpan(const Penyimpan&) = delete;
    Penyimpan& operator=(const Penyimpan&) = delete;

    // "simpan N, ditolak M, tunggu terlama X s".
    std::string hasil()
    {
        akhiri();
        int ok = 0;
        int tolak = 0;
        int lewatSedetik = 0;
        qint64 terlama = 0;
        for (const QByteArray& b : proses_.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> kata = b.split(' ');
            if (kata.size() != 5)
                continue;
            (kata[0] == "ok" ? ok : tolak) += 1;
            terlama = std::max(terlama, kata[1].toLongLong());
            if (kata[1].toLongLong() >= 1000) {
                ++lewatSedetik;
                lama_.push_back({kata[2].toLongLong(), kata[1].toLongLong(), kata[3].toLongLong(), kata[4].toLongLong()});
            }
        }
        char teks[160];
        std::snprintf(teks, sizeof teks, "simpan lain %d, ditolak %d, tunggu terlama %.2f s, %d lewat 1 s", ok, tolak,
                      terlama / 1000.0, lewatSedetik);
        return teks;
    }

    // After `hasil`: each wait of a second or more.
    struct Tunggu {
        qint64 mulai;  // on `msKini`
        qint64 ms;     // till the save ended
        qint64 masuk;  // till the save had the file (-1: refused)
        qint64 sibuk;  // of its commit, slept waiting for another connection to let go of the file
    };
    const std::vector<Tunggu>& tungguLama() const { return lama_; }

private:
    void akhiri()
    {
        if (proses_.state() == QProcess::NotRunning)
            return;
        QFile berhenti(berkasBerhenti(path_));
        berhenti.open(QIODevice::WriteOnly);
        berhenti.close();
        if (!proses_.waitForFinished(60000))
            proses_.kill();
        QFile::remove(berkasBerhenti(path_));
    }
    QString path_;
    QProcess proses_;
    std::vector<Tunggu> lama_;
};

// What held the file while a colleague waited a second or more: the pieces timed by the
// command that overlap the wait (phase, how long each held, the free time before it).
void uraikanTunggu(const Penyimpan& lain, const PotonganTerlama& potongan, const PernyataanLama* pernyataan = nullptr)
{
    const std::vector<Potongan>& semua = potongan.semua();
    const qint64 awal = semua.empty() ? 0 : semua.front().mulai;
    const auto tulis = [&](const Potongan& p, qint64 akhirSebelum) {
        std::printf(" [%s @%lld +%lld ms, bebas %lld ms]", p.fase.c_str(), static_cast<long long>(p.mulai - awal),
                    static_cast<long long>(p.akhir - p.mulai),
                    static_cast<long long>(akhirSebelum < 0 ? -1 : p.mulai - akhirSebelum));
    };
    for (const auto& [mulai, tunggu, masuk, sibuk] : lain.tungguLama()) {
        std::printf("    tunggu %lld ms (masuk %lld ms, commit menunggu %lld ms) @%lld:", static_cast<long long>(tunggu),
                    static_cast<long long>(masuk), static_cast<long long>(sibuk), static_cast<long long>(mulai - awal));
        // The piece before the wait, those during it, and the one after it.
        for (size_t i = 0; i < semua.size(); ++i) {
            const Potongan& p = semua[i];
            const bool sebelum = p.akhir < mulai && (i + 1 == semua.size() || semua[i + 1].akhir >= mulai);
            const bool sesudah = p.mulai > mulai + tunggu && (i == 0 || semua[i - 1].mulai <= mulai + tunggu);
            if (sebelum || sesudah || (p.akhir >= mulai && p.mulai <= mulai + tunggu))
                tulis(p, i == 0 ? -1 : semua[i - 1].akhir);
            if (i + 1 == semua.size() && (sebelum || sesudah || (p.akhir >= mulai && p.mulai <= mulai + tunggu)))
                std::printf(" (terakhir)");
        }
        std::printf("\n");
        if (!pernyataan)
            continue;
        for (const auto& l : pernyataan->semua()) {
            if (l.akhir >= mulai && l.mulai <= mulai + tunggu)
                std::printf("      @%lld +%lld ms: %s\n", static_cast<long long>(l.mulai - awal),
                            static_cast<long long>(l.akhir - l.mulai), l.teks.c_str());
        }
    }
    std::fflush(stdout);
}

// One figure: the program's time against the bare SQL's, with its target where it has one (a ratio
// above it is marked), the longest hold of the save lock where timed, and what else it notes.
void baris(const char* nama, double layanan, double polos, double kunci = -1.0, const std::string& lain = {},
           double target = 0.0)
{
    std::printf("  %-44s %8.2f s  polos %8.2f s  %5.2fx", nama, layanan, polos, layanan / polos);
    if (target > 0)
        std::printf(" (target %.1f%s)", target, layanan / polos > target ? ", DI ATAS TARGET" : "");
    if (kunci >= 0)
        std::printf("  kunci terlama %.2f s", kunci);
    if (!lain.empty())
        std::printf("  %s", lain.c_str());
    std::printf("\n");
    std::fflush(stdout);
}

void jalankanSql(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai = {})
{
    QSqlQuery q = sql::jalankan(db, perintah, nilai);
    while (q.next()) {
    }
}

// Every row of a query, stepped through in the engine with each column read as text.
void langkahSql(const QSqlDatabase& db, const QString& perintah, const QStringList& nilai)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray teks = perintah.toUtf8();
    if (sqlite3_prepare_v2(sql::mesin(db), teks.constData(), -1, &st, nullptr) != SQLITE_OK)
        throw Galat(QString::fromUtf8(sqlite3_errmsg(sql::mesin(db))));
    QList<QByteArray> terikat;
    for (int i = 0; i < nilai.size(); ++i) {
        terikat << nilai[i].toUtf8();
        sqlite3_bind_text(st, i + 1, terikat.last().constData(), -1, SQLITE_STATIC);
    }
    qint64 panjang = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            panjang += sqlite3_column_bytes(st, c) + (sqlite3_column_text(st, c) ? 1 : 0);
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(panjang);
}

// SQLite's own backup of a file in one step, then its quick check of the copy.
void cadanganPolos(const QString& asal, const QString& tujuan)
{
    sqlite3* a = nullptr;
    sqlite3* b = nullptr;
    sqlite3_open_v2(asal.toUtf8().constData(), &a, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(tujuan.toUtf8().constData(), &b, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_backup* k = sqlite3_backup_init(b, "main", a, "main");
    sqlite3_backup_step(k, -1);
    sqlite3_backup_finish(k);
    sqlite3_exec(b, "PRAGMA quick_check", nullptr, nullptr, nullptr);
    sqlite3_close(b);
    sqlite3_close(a);
}

QString iso(const QDate& d) { return d.toString(Qt::ISODate); }

// SQLite's online backup of `asal` written into the file `tujuan` in one step: the pages a restore
// writes, with nothing around them. A colleague saving on `tujuan` is waited for, as the restore
// waits for its lock.
void tulisHalamanPolos(const QString& asal, const QString& tujuan)
{
    sqlite3* a = nullptr;
    sqlite3* b = nullptr;
    sqlite3_open_v2(asal.toUtf8().constData(), &a, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(tujuan.toUtf8().constData(), &b, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(b, database::tungguBawaan);
    sqlite3_backup* k = sqlite3_backup_init(b, "main", a, "main");
    int rc = SQLITE_OK;
    do {
        rc = sqlite3_backup_step(k, -1);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    sqlite3_backup_finish(k);
    if (rc != SQLITE_DONE)
        throw Galat(QStringLiteral("Tulis halaman polos gagal: %1").arg(QString::fromUtf8(sqlite3_errstr(rc))));
    sqlite3_close(b);
    sqlite3_close(a);
}

// The full check "Pakai Cadangan" gives a backup before it installs it (each index matched against
// its table too), as the program runs it, against the bare pragma on the same file; the quick check
// (what a backup's own check is) beside it, for what the full one adds.
void ukurPeriksaMenyeluruh(const QString& path)
{
    const auto polos = [&](const char* pragma) {
        return ukur([&] {
            sqlite3* h = nullptr;
            sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_exec(h, pragma, nullptr, nullptr, nullptr);
            sqlite3_close(h);
        });
    };
    const double cepat = polos("PRAGMA quick_check");
    const double p = polos("PRAGMA integrity_check(1)");
    const double l = ukur([&] {
        if (const std::optional<QString> keluhan = berkas_database::periksaUtuh(path, true))
            throw Galat(QStringLiteral("File skala tidak utuh: %1").arg(*keluhan));
    });
    char teks[80];
    std::snprintf(teks, sizeof teks, "quick_check polos %.2f s", cepat);
    baris("periksa cadangan menyeluruh / integrity_check", l, p, -1.0, teks);
}

// A fresh copy of `asal` at `tujuan`, on the disk and read once: the state the restore's own
// destination is in when it takes the lock (its copy step has just read it whole). A copy just
// written would make the next commit's sync flush it too, and a cold one read it from the disk.
void salinanSiap(const QString& asal, const QString& tujuan)
{
    QFile::remove(tujuan);
    QFile f(tujuan);
    if (!QFile::copy(asal, tujuan) || !f.open(QIODevice::ReadOnly))
        throw Galat(QStringLiteral("Salinan untuk pemulihan tidak dapat dibuat: %1").arg(tujuan));
    ::fsync(f.handle());
    while (!f.read(1 << 20).isEmpty()) {
    }
}

// The median of the rounds' values.
double tengah(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// "Pakai Cadangan" of a copy of the file from the file itself, against the bare page write (see the
// top), like for like: three rounds, each on two fresh copies made ready alike (salinanSiap), the
// bare write and the restore by turns (the first of the two alternating from round to round), each
// beside a colleague saving on its own copy. The hold is timed from the step that takes the lock to
// the restore's end (which adds the removal of its scratch copy of the backup); the line gives the
// median of the rounds' ratios, the median hold and bare write, and the colleague beside the
// restores (its longest wait is what a colleague feels of the hold).
void ukurPulih(const QString& path)
{
    QTemporaryDir dir(QFileInfo(path).absoluteDir().filePath(QStringLiteral("pulih-XXXXXX")));
    const QString toko = dir.filePath(QStringLiteral("toko.db"));
    const QString polos = dir.filePath(QStringLiteral("polos.db"));
    std::vector<double> rasio, tahanKali, polosKali, semuaKali, siapkanKali;
    std::string rekan;
    int salinUlang = 0;
    for (int putaran = 0; putaran < 3; ++putaran) {
        salinanSiap(path, toko);
        salinanSiap(path, polos);
        double p = 0;
        double tahan = 0;
        const auto tulisPolos = [&] {
            Penyimpan lain(polos);
            p = ukur([&] { tulisHalamanPolos(path, polos); });
        };
        const auto pulih = [&] {
            Penyimpan lain(toko);
            const Jam::time_point mulai = Jam::now();
            Jam::time_point kunci = mulai;
            double siapkan = -1;
            semuaKali.push_back(ukur([&] {
                cadangan::pakai(path, toko, cadangan::saksi(toko), QStringLiteral("skala_ukur"),
                                [&](cadangan::LangkahPulih l) {
                                    // The backup copied, given the full check and made ready, before
                                    // the damaged file's copy.
                                    if (l == cadangan::LangkahPulih::MenyimpanRusak && siapkan < 0)
                                        siapkan = detikSejak(mulai);
                                    if (l == cadangan::LangkahPulih::Mengunci) {
                                        kunci = Jam::now();
                                        ++salinUlang;
                                    }
                                    if (l == cadangan::LangkahPulih::Selesai)
                                        tahan = detikSejak(kunci);
                                });
            }));
            siapkanKali.push_back(siapkan);
            rekan += (rekan.empty() ? "" : "; ") + lain.hasil();
        };
        if (putaran % 2 == 0) {
            tulisPolos();
            pulih();
        } else {
            pulih();
            tulisPolos();
        }
        rasio.push_back(tahan / p);
        tahanKali.push_back(tahan);
        polosKali.push_back(p);
        for (const QString& f : {toko, polos})
            QFile::remove(f);
    }
    std::printf("  %-44s %8.2f s  polos %8.2f s  %5.2fx (median rasio 3 putaran: %.2f, %.2f, %.2f)  semua %.2f s "
                "(cadangan disalin dan diperiksa %.2f s), salinan rusak diambil ulang %d kali, rekan: %s\n",
                "pakai cadangan: file ditahan / tulis halaman polos", tengah(tahanKali), tengah(polosKali), tengah(rasio),
                rasio[0], rasio[1], rasio[2], tengah(semuaKali), tengah(siapkanKali), salinUlang - 3, rekan.c_str());
    std::fflush(stdout);
}

// `--laporan [TEXT]`: only the long reports (those whose title holds TEXT).
bool hanyaLaporan = false;
// `--tulis`: only the long writes.
bool hanyaTulis = false;
// The title filter of `--laporan` or `--tulis`.
QString saringLaporan;

bool dipilih(const char* judul) { return saringLaporan.isEmpty() || QString::fromLatin1(judul).contains(saringLaporan); }

// Each compression step and the journal recap against their bare statements.
constexpr double kTargetKompresi = 4.0;
// A long report's first page (its rows read and page 1 laid out) against its bare query.
constexpr double kTargetHalamanPertama = 1.2;

// The colleague's waits with nothing beside it: what its own saves take on this machine now.
void ukurRekanSaja(const QString& pathKerja)
{
    Penyimpan lain(pathKerja);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    std::printf("  %-44s %s\n", "rekan saja, 5 s tanpa laporan", lain.hasil().c_str());
    std::fflush(stdout);
}

// The long reports of the whole span beside the colleague, each against its query in one
// statement stepped through in the engine on a copy of its own: the colleague's longest wait is
// what one piece of the read held the file. "berubah" marks a read that a colleague's save
// came between (the report then says so on its first page).
void ukurLaporan(const QString& path, const QSqlDatabase& dbPolos, const QSqlDatabase& db, const QDate& akhir)
{
    const QString pathKerja = db.databaseName();
    // As the program reads them: on a thread and connection of their own while this one waits.
    platform::laporan::setPenantiBaca([](const platform::laporan::BacaanLatar& b) { QFuture<void>(b.selesai).waitForFinished(); });
    const QDate awal(2022, 1, 1);
    const QStringList periode{iso(awal), iso(akhir.addDays(1))};
    const QString kas = QStringLiteral("01.111");
    bool berubah = false;
    const auto catat = [&berubah](const platform::laporan::DataLaporan& d) {
        berubah = d.berubahSaatDibaca();
        benchmark::DoNotOptimize(d.jumlahBaris());
    };
    const auto peringkat = [&](reports::JenisPeringkat jenis) {
        reports::PermintaanPeringkat p;
        p.jenis = jenis;
        p.mulai = awal;
        p.sampai = akhir;
        const reports::HasilPeringkat h = reports::peringkat(db, p);
        berubah = h.berubahSaatDibaca;
        benchmark::DoNotOptimize(h.baris.size());
    };
    const QString peringkatPolos = QStringLiteral(
        "SELECT k.inv_code, k.nama, k.masuk, k.keluar, k.satuan, k.harga%1 WHERE %2 k.tanggal BETWEEN ? AND ? "
        "ORDER BY k.inv_code, k.id");
    const QString jual = QStringLiteral("(k.no_ref LIKE 'ST%' OR length(k.no_ref) = 10) AND");
    struct Laporan {
        const char* judul;
        std::function<void()> layanan;
        QStringList polos;  // statements run one after another; the period bound to each, Kas before it where asked
        bool denganKas = false;
    };
    const Laporan laporan[] = {
        {"laporan penjualan seluruh masa + rekan",
         [&] { catat(reports::barisLaporanJual(db, reports::LaporanJual::Langsung, awal, akhir)); },
         {QStringLiteral(
             "SELECT h.nomor, h.tanggal, h.no_ref, h.keterangan, h.cara_bayar, h.total, h.biaya_kirim, h.ppn, "
             "h.totals, h.uang_muka, h.piutang, h.pelanggan, d.kode, d.nama, d.jumlah, d.satuan, d.harga, d.total, "
             "h.tipe FROM dpenjualan d INNER JOIN hpenjualan h ON d.nomor = h.nomor WHERE h.tipe = 'jl' AND "
             "h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid")}},
        {"jurnal harian seluruh masa + rekan",
         [&] { catat(reports::barisLaporanJurnal(db, reports::LaporanJurnal::Harian, awal, akhir)); },
         {QStringLiteral("SELECT j.nomor, j.tanggal, j.perkiraan, j.deskripsi, j.debet, j.kredit, h.keterangan, "
                         "h.no_ref FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                         "WHERE j.tanggal >= ? AND j.tanggal < ? ORDER BY j.tanggal, j.nomor, j.ID")}},
        {"buku bantu seluruh masa + rekan",
         [&] { catat(reports::barisLaporanJurnal(db, reports::LaporanJurnal::BukuBantu, awal, akhir)); },
         {QStringLiteral("SELECT j.nomor, j.tanggal, j.perkiraan, j.deskripsi, j.debet, j.kredit, j.debet - j.kredit, "
                         "j.saldo, h.keterangan, h.kode, h.no_ref FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                         "WHERE j.tanggal >= ? AND j.tanggal < ? ORDER BY j.perkiraan, j.deskripsi, j.tanggal, j.nomor, j.ID")}},
        {"rekap jurnal seluruh masa + rekan",
         [&] { catat(reports::barisLaporanJurnal(db, reports::LaporanJurnal::Rekap, awal, akhir)); },
         {QStringLiteral("SELECT perkiraan, deskripsi, TOTAL(debet), TOTAL(kredit), TOTAL(debet - kredit) FROM djurnal "
                         "WHERE tanggal >= ? AND tanggal < ? GROUP BY perkiraan, deskripsi ORDER BY perkiraan, deskripsi")}},
        {"arus perkiraan Kas + rekan",
         [&] { catat(reports::barisLaporanAkun(db, reports::LaporanAkun::Arus, kas, awal, akhir)); },
         {QStringLiteral("SELECT l.tanggal, l.nomor, l.perkiraan, l.deskripsi, l.debet, l.kredit, l.kredit - l.debet "
                         "FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                         "INNER JOIN djurnal l ON l.nomor = j.nomor AND l.perkiraan <> j.perkiraan "
                         "WHERE j.perkiraan = ? AND j.tanggal >= ? AND j.tanggal < ? "
                         "ORDER BY l.perkiraan, j.tanggal, j.nomor, j.ID, l.ID")},
         true},
        {"detail buku bantu Kas + rekan",
         [&] {
             const ledger::BukuBantu b = ledger::bacaBukuBantu(db, kas, awal, akhir);
             berubah = b.berubahSaatDibaca;
             benchmark::DoNotOptimize(b.jumlahBaris());
         },
         {QStringLiteral("SELECT j.ID, j.nomor, j.tanggal, h.no_ref, h.keterangan, h.kode, j.deskripsi, j.debet, "
                         "j.kredit, j.saldo FROM djurnal j JOIN hjurnal h ON h.rowid = "
                         "(SELECT rowid FROM hjurnal WHERE nomor = j.nomor ORDER BY rowid LIMIT 1) "
                         "WHERE j.perkiraan = ? AND j.tanggal >= ? AND j.tanggal < ? ORDER BY j.tanggal, j.ID")},
         true},
        {"peringkat best buy + rekan", [&] { peringkat(reports::JenisPeringkat::BestBuy); },
         {peringkatPolos.arg(QStringLiteral(", b.jumlah_akhir, b.jumlah_etalase FROM barang b INNER JOIN keluar_masuk2 k "
                                            "ON b.kode = k.inv_code"),
                             jual)}},
        {"peringkat nominal + rekan", [&] { peringkat(reports::JenisPeringkat::Nominal); },
         {peringkatPolos.arg(QStringLiteral(" FROM keluar_masuk2 k"), QString())}},
        {"laba per barang + rekan",
         [&] { catat(reports::barisLabaBarang(db, reports::JenisBkp::Semua, awal, akhir)); },
         {QStringLiteral("SELECT d.kode, d.nama, SUM(d.jumlah * CASE WHEN d.satuan = b.bunit AND NOT d.satuan = "
                         "IFNULL(b.nunit, '') THEN CASE WHEN d.konversi > 0 THEN d.konversi ELSE MAX(b.konversi, 1) END "
                         "ELSE 1 END), SUM(d.ppn), SUM(d.hpp), SUM(d.total), "
                         "SUM(d.total - d.hpp - CASE WHEN d.ppn_terpisah = 'y' THEN 0 ELSE d.ppn END - CASE WHEN d.harga_bersih <> 0 "
                         "AND d.total - CASE WHEN d.ppn_terpisah = 'y' THEN 0 ELSE d.ppn END - d.harga_bersih * d.jumlah >= 0.005 "
                         "THEN d.total - CASE WHEN d.ppn_terpisah = 'y' THEN 0 ELSE d.ppn END - d.harga_bersih * d.jumlah ELSE 0 END) "
                         "FROM dpenjualan d INNER JOIN hpenjualan h ON d.nomor = h.nomor LEFT JOIN barang b ON b.kode = d.kode "
                         "WHERE h.tanggal >= ? AND h.tanggal < ? GROUP BY d.kode, d.nama ORDER BY d.kode, d.nama")}},
        {"laba penjualan + rekan",
         [&] { catat(reports::barisLabaJual(db, reports::LabaJual::Semua, awal, akhir, QString())); },
         {QStringLiteral("SELECT h.nomor, h.tanggal, h.pelanggan, h.total - IFNULL(h.Disc, 0), h.hpp, "
                         "h.total - IFNULL(h.Disc, 0) - h.hpp FROM hpenjualan h "
                         "WHERE h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal")}},
        {"rekap penjualan per pelanggan + rekan",
         [&] { catat(reports::barisRekap(db, reports::Rekap::Penjualan, awal, akhir)); },
         {QStringLiteral("SELECT kode_pelanggan, pelanggan, SUM(total), SUM(biaya_kirim), SUM(totals), SUM(uang_muka), "
                         "SUM(piutang), SUM(ppn), SUM(voucher), SUM(Disc), MIN(tanggal || char(1) || nomor) "
                         "FROM hpenjualan WHERE tanggal >= ? AND tanggal < ? GROUP BY kode_pelanggan ORDER BY kode_pelanggan")}},
        {"rekap pembelian per pemasok + rekan",
         [&] { catat(reports::barisRekap(db, reports::Rekap::Pembelian, awal, akhir)); },
         {QStringLiteral("SELECT kode_pemasok, pemasok, SUM(total), SUM(biaya_kirim), SUM(totals), SUM(uang_muka), "
                         "SUM(hutang), SUM(ppn), MIN(tanggal || char(1) || nomor) "
                         "FROM hpembelian WHERE tanggal >= ? AND tanggal < ? GROUP BY kode_pemasok ORDER BY kode_pemasok")}},
    };
    ukurRekanSaja(pathKerja);
    for (const Laporan& l : laporan) {
        if (!dipilih(l.judul))
            continue;
        const QStringList nilai = l.denganKas ? QStringList{kas} + periode : periode;
        const auto polos = [&] {
            for (const QString& perintah : l.polos)
                langkahSql(dbPolos, perintah, perintah.count(QLatin1Char('?')) == 2 ? periode : nilai);
        };
        // Alone: three rounds (ULANG_SKALA), the bare query and the report by turns on the same
        // file, the median of the rounds' ratios in wall and in processor time; then once beside
        // the colleague, against the median bare query.
        std::vector<bench::Waktu> polosKali, sendiriKali;
        std::vector<double> rasioDinding, rasioCpu;
        bool adaUlang = false;
        const int ulang = qEnvironmentVariableIntValue("ULANG_SKALA", &adaUlang);
        for (int i = 0; i < (adaUlang ? std::max(1, ulang) : 3); ++i) {
            polosKali.push_back(bench::ukur(polos));
            sendiriKali.push_back(bench::ukur(l.layanan));
            rasioDinding.push_back(sendiriKali.back().dinding / polosKali.back().dinding);
            rasioCpu.push_back(sendiriKali.back().cpu / polosKali.back().cpu);
        }
        const bench::Waktu sendiri = bench::median(sendiriKali);
        const double p = bench::median(polosKali).dinding;
        berubah = false;
        Penyimpan lain(pathKerja);
        const double s = ukur(l.layanan);
        char teks[96];
        std::snprintf(teks, sizeof teks, "sendiri %.2f s (%.2fx, prosesor %.2fx), ", sendiri.dinding,
                      tengah(rasioDinding), tengah(rasioCpu));
        baris(l.judul, s, p, -1.0, teks + lain.hasil() + (berubah ? ", berubah" : ""));
    }

    // The first page as the preview shows it (the rows read, the report bound and page 1 laid
    // out), over the whole span and over its last full year, against the same bare query: the
    // two by turns, three rounds (ULANG_SKALA), the median of the rounds' ratios.
    const reports::BingkaiCetak bingkai(db);
    const auto teks = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    const struct {
        const char* judul;
        const char* polos;  // the title of the report above whose bare query it is held to
        std::function<platform::laporan::Laporan(const QDate&, const QDate&)> susun;
    } pertama[] = {
        {"halaman pertama jurnal harian", "jurnal harian",
         [&](const QDate& dari, const QDate& sampai) {
             return reports::laporanJurnal(bingkai, reports::LaporanJurnal::Harian, dari, sampai, teks(dari), teks(sampai));
         }},
        {"halaman pertama laba per barang", "laba per barang",
         [&](const QDate& dari, const QDate& sampai) {
             return reports::laporanLabaBarang(bingkai, reports::barisLabaBarang(db, reports::JenisBkp::Semua, dari, sampai),
                                               reports::JenisBkp::Semua, teks(dari), teks(sampai));
         }},
        {"halaman pertama rekap per pelanggan", "rekap penjualan per pelanggan",
         [&](const QDate& dari, const QDate& sampai) {
             return reports::laporanRekap(bingkai, reports::Rekap::Penjualan,
                                          reports::barisRekap(db, reports::Rekap::Penjualan, dari, sampai), teks(dari),
                                          teks(sampai));
         }},
    };
    const QDate awalTahun(akhir.year() - 1, 1, 1);
    for (const auto& h : pertama) {
        if (!dipilih(h.judul))
            continue;
        const Laporan* sumber = std::find_if(std::begin(laporan), std::end(laporan), [&](const Laporan& l) {
            return QString::fromLatin1(l.judul).startsWith(QLatin1String(h.polos));
        });
        for (const auto& [dari, sampai] : {std::pair{awal, akhir}, std::pair{awalTahun, QDate(awalTahun.year(), 12, 31)}}) {
            // A file of one year has no full year before its last.
            if (dari < awal)
                continue;
            const QStringList nilai{iso(dari), iso(sampai.addDays(1))};
            std::vector<double> rasio, polosKali, halamanKali, tataKali;
            bool adaUlang = false;
            const int ulang = qEnvironmentVariableIntValue("ULANG_SKALA", &adaUlang);
            for (int i = 0; i < (adaUlang ? std::max(1, ulang) : 3); ++i) {
                polosKali.push_back(ukur([&] {
                    for (const QString& perintah : sumber->polos)
                        langkahSql(dbPolos, perintah, nilai);
                }));
                double tata = 0;
                halamanKali.push_back(ukur([&] {
                    const platform::laporan::Laporan l = h.susun(dari, sampai);
                    tata = ukur([&] { benchmark::DoNotOptimize(l.susunBertahap().jumlahHalaman()); });
                }));
                tataKali.push_back(tata);
                rasio.push_back(halamanKali.back() / polosKali.back());
            }
            char judul[96];
            std::snprintf(judul, sizeof judul, "%s %d-%d", h.judul, dari.year(), sampai.year());
            char catatan[128];
            std::snprintf(catatan, sizeof catatan, "median rasio %zu putaran %.2fx (%.2f-%.2f), halaman 1 ditata %.3f s",
                          rasio.size(), tengah(rasio), *std::min_element(rasio.begin(), rasio.end()),
                          *std::max_element(rasio.begin(), rasio.end()), tengah(tataKali));
            // The line's ratio is the median of the rounds'; its times are the medians of each side.
            const double p = tengah(polosKali);
            baris(judul, tengah(rasio) * p, p, -1.0, catatan, kTargetHalamanPertama);
        }
    }
    platform::laporan::setPenantiBaca({});
    (void)path;
}

void ukurBerkas(const QString& path)
{
    const QString nama = QStringLiteral("skala");
    if (const auto alasan = database::bukaFile(path, nama))
        throw Galat(*alasan);
    QDate akhir;
    {
        const QSqlDatabase db = QSqlDatabase::database(nama);
        akhir = QDate::fromString(sql::satuNilai(db, QStringLiteral("SELECT MAX(tanggal) FROM djurnal"))->toString(),
                                  Qt::ISODate);
        std::printf("%s: sampai %s, %d penjualan, %d baris jurnal, %d baris kartu stok, %.0f MB\n", qPrintable(path),
                    qPrintable(iso(akhir)), sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM hpenjualan"))->toInt(),
                    sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM djurnal"))->toInt(),
                    sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2"))->toInt(),
                    QFileInfo(path).size() / 1e6);
        std::fflush(stdout);

        // Statements and the sales list, warm.
        const int tahun = akhir.year();
        const reports::Periode juni{6, tahun};
        const QString bareSampai = QStringLiteral(
            "SELECT perkiraan, TOTAL(debet), TOTAL(kredit) FROM djurnal INDEXED BY ix_djurnal_saldo "
            "WHERE tanggal >= ? AND tanggal < ? GROUP BY perkiraan");
        const auto neraca = [&] { benchmark::DoNotOptimize(reports::neraca(db, juni, akhir)); };
        const auto neracaPolos = [&] { jalankanSql(db, bareSampai, {QStringLiteral("0000"), QStringLiteral("%1-07-01").arg(tahun)}); };
        const auto lajur = [&] {
            benchmark::DoNotOptimize(reports::neracaLajur(db, reports::Lajur::MutasiTahunan, juni, akhir));
        };
        const auto lajurPolos = [&] {
            jalankanSql(db, bareSampai, {QStringLiteral("0000"), QStringLiteral("%1-01-01").arg(tahun + 1)});
            jalankanSql(db, bareSampai, {QStringLiteral("%1-01-01").arg(tahun), QStringLiteral("%1-01-01").arg(tahun + 1)});
        };
        const QDate awal(2022, 1, 1);
        const auto daftar = [&] {
            benchmark::DoNotOptimize(daftar_jual::daftar(db, awal, akhir, daftar_jual::Sumber::Sendiri));
        };
        const auto daftarPolos = [&] {
            langkahSql(db,
                       QStringLiteral("SELECT nomor, tanggal, no_so, kode_pelanggan, pelanggan, keterangan, cara_bayar, "
                                      "total, NULL FROM hpenjualan WHERE tanggal >= ? AND tanggal < ? ORDER BY tanggal, nomor"),
                       {iso(awal), iso(akhir.addDays(1))});
        };
        struct Ukuran {
            const char* judul;
            std::function<void()> layanan;
            std::function<void()> polos;
        };
        const std::vector<Ukuran> ukuran = {{"neraca Juni (bulan lalu)", neraca, neracaPolos},
                                            {"neraca lajur tahunan", lajur, lajurPolos},
                                            {"daftar penjualan seluruh masa", daftar, daftarPolos}};
        for (const auto& [judul, layanan, polos] : ukuran) {
            if (hanyaLaporan || hanyaTulis)
                break;
            layanan();
            polos();
            double l = 1e9, p = 1e9;
            for (int i = 0; i < 3; ++i) {
                p = std::min(p, ukur(polos));
                l = std::min(l, ukur(layanan));
            }
            baris(judul, l, p);
        }
    }
    database::tutup(nama);

    // The writes, on two fresh copies in the same order.
    // As a shop compresses: half a year into the file at one year, the books up to a year and a
    // half back at five.
    const QDate batas = std::max(QDate(akhir.year() - 1, 6, 30), QDate(2022, 6, 30));
    const QString sampai = iso(batas.addDays(1));
    const QString user = QStringLiteral("01");
    bench::Salinan salinanPolos(path);
    bench::Salinan salinan(path);
    const QSqlDatabase dbPolos = salinanPolos.db();
    const QSqlDatabase db = salinan.db();
    const QString pathKerja = db.databaseName();
    JedaTerlama jeda;

    // The backup of the working copy, beside the colleague.
    if (!hanyaLaporan && !hanyaTulis) {
        QTemporaryDir dir;
        const QString hasil = dir.filePath(QStringLiteral("cadangan.db"));
        const double p = ukur([&] { cadanganPolos(path, dir.filePath(QStringLiteral("polos.db"))); });
        QFile::remove(dir.filePath(QStringLiteral("polos.db")));
        Penyimpan lain(pathKerja);
        const double l = ukur([&] { berkas_database::salin(pathKerja, hasil); });
        baris("backup (salin) / .backup + quick_check", l, p, -1.0, lain.hasil());
    }

    if (hanyaTulis)
        ukurRekanSaja(pathKerja);
    else
        ukurLaporan(path, dbPolos, db, akhir);
    if (hanyaLaporan)
        return;

    if (dipilih("pakai cadangan") || dipilih("periksa cadangan")) {
        ukurPeriksaMenyeluruh(path);
        ukurPulih(path);
    }

    if (dipilih("hitung ulang penuh / UPDATE jendela")) {
        const double hitungPolos = ukur([&] {
            sql::jalankan(dbPolos, QStringLiteral("BEGIN IMMEDIATE"));
            sql::jalankan(dbPolos, QStringLiteral("UPDATE djurnal SET saldo = w.s FROM (SELECT ID, SUM(debet - kredit) OVER "
                                                  "(PARTITION BY perkiraan ORDER BY tanggal, ID) AS s FROM djurnal) w "
                                                  "WHERE djurnal.ID = w.ID"));
            sql::jalankan(dbPolos, QStringLiteral("COMMIT"));
        });
        Penyimpan lainHitung(pathKerja);
        PotonganTerlama potonganHitung;
        PernyataanLama pernyataanHitung(db);
        faseKini = "baca";
        const double hitung = ukur([&] {
            ledger::hitungUlangPenuhBertahap(db, user, [&](int selesai, int semua, const QString& perkiraan, const QString&) {
                // Reports with an account come from the reading, not from a save.
                if (perkiraan.isEmpty()) {
                    jeda.tanda();
                    if (semua > 0)
                    faseKini = selesai + 1 >= semua ? "total" : "tulis";
                } else {
                    jeda.mulai();
                }
            });
        });
        baris("hitung ulang penuh / UPDATE jendela", hitung, hitungPolos, jeda.detik(),
              potonganHitung.teks() + lainHitung.hasil());
        uraikanTunggu(lainHitung, potonganHitung, &pernyataanHitung);
    }

    // Each step against its bare DELETEs, target 4: the step reads its due documents a range at a
    // time, keeps those its rules keep, and deletes them in short saves beside the colleague.
    const auto langkah = [&](const char* judul, ledger::LangkahKompresi l, const QStringList& polos) {
        if (!dipilih(judul))
            return;
        const double p = ukur([&] {
            sql::jalankan(dbPolos, QStringLiteral("BEGIN IMMEDIATE"));
            for (const QString& perintah : polos)
                sql::jalankan(dbPolos, perintah, {sampai});
            sql::jalankan(dbPolos, QStringLiteral("COMMIT"));
        });
        JedaTerlama j;
        Penyimpan lain(pathKerja);
        PotonganTerlama potongan;
        PernyataanLama pernyataan(db);
        // From the first block's report on: the time before it is the selection, a read.
        faseKini = "pilih";
        const double s = ukur([&] {
            ledger::hapusLangkahBertahap(db, user, l, batas, [&](const ledger::KemajuanHapus& k) {
                j.tanda();
                faseKini = "hapus " + k.judul.toStdString();
            });
        });
        baris(judul, s, p, j.detik(), potongan.teks() + lain.hasil(), kTargetKompresi);
        uraikanTunggu(lain, potongan, &pernyataan);
    };
    // A header table's due rows and their lines, bare: `syarat` is the step's own condition.
    const auto hapusPolos = [](const char* kepala, const char* kunci, const char* baris, const char* kunciBaris,
                               const char* syarat = "") {
        QStringList perintah;
        if (baris)
            perintah << QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT %3 FROM %4 WHERE tanggal < ?%5)")
                            .arg(QLatin1String(baris), QLatin1String(kunciBaris), QLatin1String(kunci),
                                 QLatin1String(kepala), QLatin1String(syarat));
        perintah << QStringLiteral("DELETE FROM %1 WHERE tanggal < ?%2").arg(QLatin1String(kepala), QLatin1String(syarat));
        return perintah;
    };
    // The steps a shop's file has documents for, in the order the compression window runs them
    // (orders, returns and the cashier's tables stay empty in the scale files).
    using L = ledger::LangkahKompresi;
    const struct {
        const char* judul;
        L langkah;
        QStringList polos;
    } semuaLangkah[] = {
        {"kompresi: penjualan / DELETE", L::Penjualan, hapusPolos("hpenjualan", "nomor", "dpenjualan", "nomor")},
        {"kompresi: pembayaran piutang / DELETE", L::PembayaranPiutang, hapusPolos("bpiutang", "nomor", "dbpiutang", "nomor")},
        {"kompresi: piutang lunas / DELETE", L::PiutangLunas,
         hapusPolos("piutang", "nomor", "dtrpiutang", "nomor", " AND status = 'l'")},
        {"kompresi: pembelian / DELETE", L::Pembelian, hapusPolos("hpembelian", "nomor", "dpembelian", "nomor")},
        {"kompresi: pembayaran hutang / DELETE", L::PembayaranHutang, hapusPolos("bhutang", "nomor", "dbhutang", "nomor")},
        {"kompresi: hutang lunas / DELETE", L::HutangLunas,
         hapusPolos("hutang", "nomor", "dtrhutang", "nomor", " AND status = 'l'")},
        {"kompresi: kartu stok / DELETE", L::KartuPersediaan, hapusPolos("keluar_masuk2", "inv_code", nullptr, nullptr)},
        {"kompresi: kas bank / DELETE", L::KasBank,
         hapusPolos("hkasbank", "nomor", nullptr, nullptr) + hapusPolos("hbank", "nomor", nullptr, nullptr) +
             hapusPolos("dkasbank", "nomor", nullptr, nullptr)},
    };
    for (const auto& l : semuaLangkah)
        langkah(l.judul, l.langkah, l.polos);

    if (!dipilih("kompresi: rekap jurnal / INSERT + DELETE"))
        return;
    // The recap against the same sums written and the lines and headers deleted in one bare
    // transaction.
    const double rekapPolos = ukur([&] {
        sql::jalankan(dbPolos, QStringLiteral("BEGIN IMMEDIATE"));
        sql::jalankan(dbPolos,
                      QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid) "
                                     "SELECT 'GLPOLOS', ?, perkiraan, MIN(deskripsi), TOTAL(debet), TOTAL(kredit), 'Valid' "
                                     "FROM djurnal WHERE tanggal < ? GROUP BY perkiraan"),
                      {iso(batas), sampai});
        sql::jalankan(dbPolos, QStringLiteral("DELETE FROM djurnal WHERE tanggal < ? AND nomor <> 'GLPOLOS'"), {sampai});
        sql::jalankan(dbPolos, QStringLiteral("DELETE FROM hjurnal WHERE tanggal < ?"), {sampai});
        sql::jalankan(dbPolos, QStringLiteral("COMMIT"));
    });
    JedaTerlama jedaRekap;
    Penyimpan lainRekap(pathKerja);
    PotonganTerlama potonganRekap;
    PernyataanLama pernyataanRekap(db);
    faseKini = "rekap 0";
    const double rekap = ukur([&] {
        ledger::rekapJurnalBertahap(db, user, batas, QString(), [&](int selesai, int semua) {
            jedaRekap.tanda();
            faseKini = "rekap " + std::to_string(selesai) + "/" + std::to_string(semua);
        });
    });
    baris("kompresi: rekap jurnal / INSERT + DELETE", rekap, rekapPolos, jedaRekap.detik(),
          potonganRekap.teks() + lainRekap.hasil(), kTargetKompresi);
    uraikanTunggu(lainRekap, potonganRekap, &pernyataanRekap);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--penyimpan") == 0)
        return jalankanPenyimpan(QString::fromLocal8Bit(argv[2]));
    int pertama = 1;
    if (argc > 2 && (qstrcmp(argv[1], "--tulis") == 0 || qstrcmp(argv[1], "--laporan") == 0)) {
        (qstrcmp(argv[1], "--tulis") == 0 ? hanyaTulis : hanyaLaporan) = true;
        pertama = 2;
        if (argc > 3 && !QString::fromLocal8Bit(argv[2]).endsWith(QLatin1String(".db"))) {
            saringLaporan = QString::fromLocal8Bit(argv[2]);
            pertama = 3;
        }
    }
    if (argc <= pertama) {
        std::fprintf(stderr, "pakai: skala_ukur [--laporan [JUDUL] | --tulis [JUDUL]] BERKAS.db [BERKAS.db ...]\n");
        return 2;
    }
    try {
        for (int i = pertama; i < argc; ++i)
            ukurBerkas(QString::fromLocal8Bit(argv[i]));
    } catch (const Galat& g) {
        std::fprintf(stderr, "%s\n", qPrintable(g.pesan()));
        return 1;
    }
    return 0;
}
