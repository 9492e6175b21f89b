#include "core/bergiliran.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <thread>

#include <QScopeGuard>

#include <sqlite3.h>

#include "core/sql.h"

namespace selvantar {

namespace {

// How long a reading goes on before it leaves the file free, in ms: a few statements.
constexpr qint64 bacaSebelumJedaMs = 600;

std::function<qint64()>& jamUji()
{
    static std::function<qint64()> jam;
    return jam;
}

std::function<void(qint64)>& jedaSerahUji()
{
    static std::function<void(qint64)> jeda;
    return jeda;
}

// The file as the pieces of this program's long commands left it: when the last one let it go,
// what of the hand-over that piece owes, and how long pieces have held the file since a whole
// hand-over was last left.
struct Serahan {
    std::mutex kunci;
    qint64 dilepas = std::numeric_limits<qint64>::min();  // none yet
    qint64 terutang = 0;
    qint64 ditahan = 0;
};

Serahan& serahan()
{
    static Serahan s;
    return s;
}

// The hand-over after a piece that held the file `tahanMs`. A save that came to the file while
// the piece held it has waited no longer than the piece, and the engine's busy wait sleeps at
// most about as long as it has waited before trying again (1, 2, 5, 10 ms... to 100 ms), so after
// a quick piece it tries again within that time: the hand-over need be no longer, and a quick
// command pays the whole one only for the many. A save that was waiting already when the piece
// began (behind a colleague's save) may be sleeping the longest, so once the pieces since the
// last whole hand-over have held the file for `tahanPotonganMs` the next one is whole.
void catatDilepas(qint64 tahanMs)
{
    Serahan& s = serahan();
    const std::lock_guard<std::mutex> kunci(s.kunci);
    s.dilepas = waktuPotonganMs();
    s.ditahan += std::max<qint64>(tahanMs, 0);
    s.terutang = s.ditahan >= tahanPotonganMs ? jedaSerahMs : std::min<qint64>(jedaSerahMs, tahanMs + 20);
}

// Leaves the file free for what is owed of the last hand-over: what the command did meanwhile
// without holding the lock (its reading) counts.
void serahkanSisa()
{
    qint64 sisa = 0;
    {
        Serahan& s = serahan();
        const std::lock_guard<std::mutex> kunci(s.kunci);
        if (s.dilepas == std::numeric_limits<qint64>::min())
            return;
        const qint64 sudah = std::max<qint64>(waktuPotonganMs() - s.dilepas, 0);
        sisa = s.terutang - sudah;
        // A whole hand-over (or as long without holding the file) starts the count again.
        if (s.terutang >= jedaSerahMs || sudah >= jedaSerahMs)
            s.ditahan = 0;
    }
    if (sisa <= 0)
        return;
    if (const auto& uji = jedaSerahUji())
        uji(sisa);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(sisa));
}

std::function<bool()>& lewatBatasUji()
{
    static std::function<bool()> lewat;
    return lewat;
}

// The statements of `bacaDalamBatas` or of a piece of `potongDalamBatas` while they run: asked by
// the engine every hundred steps.
struct BatasBaca {
    QElapsedTimer jam;
    bool lewat = false;

    static int periksa(void* p)
    {
        auto* b = static_cast<BatasBaca*>(p);
        const auto& uji = lewatBatasUji();
        b->lewat = uji ? uji() : b->jam.elapsed() > batasBacaMs;
        return b->lewat ? 1 : 0;
    }
};

}  // namespace

qint64 ukuranBerikut(qint64 ukuran, qint64 dikerjakan, qint64 ms, qint64 kecil, qint64 besar, qint64 tumbuh)
{
    dikerjakan = std::max<qint64>(dikerjakan, 1);
    // A piece timed at 0 ms took under a millisecond.
    const double menurutLaju = double(dikerjakan) * double(tahanPotonganMs) / double(std::max<qint64>(ms, 1));
    const double paling = double(std::max(ukuran, std::max<qint64>(tumbuh, 1) * dikerjakan));
    const double hasil = std::min(menurutLaju, paling);
    return std::clamp(qint64(hasil), kecil, std::max(kecil, besar));
}

qint64 waktuPotonganMs()
{
    if (const auto& jam = jamUji())
        return jam();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void setJamPotongan(std::function<qint64()> jam)
{
    jamUji() = std::move(jam);
    // A release timed on the other clock says nothing on this one.
    Serahan& s = serahan();
    const std::lock_guard<std::mutex> kunci(s.kunci);
    s.dilepas = std::numeric_limits<qint64>::min();
    s.ditahan = 0;
}

void setJedaSerah(std::function<void(qint64)> jeda) { jedaSerahUji() = std::move(jeda); }

UkuranPotongan::UkuranPotongan(qint64 awal, qint64 besar, qint64 tumbuh)
    : ukuran_(std::clamp<qint64>(awal, 1, std::max<qint64>(besar, 1))), kecil_(std::max<qint64>(ukuran_ / 4, 1)),
      besar_(std::max<qint64>(besar, 1)), tumbuh_(tumbuh)
{
}

void UkuranPotongan::mulai() { mulai_ = waktuPotonganMs(); }

void UkuranPotongan::selesai(qint64 dikerjakan) { catat(waktuPotonganMs() - mulai_, dikerjakan); }

void UkuranPotongan::catat(qint64 ms, qint64 dikerjakan)
{
    ukuran_ = ukuranBerikut(ukuran_, dikerjakan, ms, kecil_, besar_, tumbuh_);
}

bool UkuranPotongan::terhenti()
{
    const qint64 ms = waktuPotonganMs() - mulai_;
    const bool palingKecil = ukuran_ <= kecil_;
    ukuran_ = std::min(ukuranBerikut(ukuran_, ukuran_, ms, kecil_, besar_, tumbuh_), std::max(ukuran_ / 2, kecil_));
    return palingKecil;
}

namespace {

// Runs `kerja` with its statements stopped past the bound; false when one was.
bool dalamBatas(sqlite3* h, const std::function<void()>& kerja)
{
    BatasBaca batas;
    batas.jam.start();
    // Asked often: a clock reading costs far less than the hundred steps between two. Taken off
    // however `kerja` ends: left on, it would point the connection's next statements at `batas`
    // gone.
    sqlite3_progress_handler(h, 100, &BatasBaca::periksa, &batas);
    const auto lepas = qScopeGuard([h] { sqlite3_progress_handler(h, 0, nullptr, nullptr); });
    try {
        kerja();
    } catch (const Galat&) {
        if (batas.lewat)
            return false;
        throw;
    }
    return true;
}

}  // namespace

bool bacaDalamBatas(const QSqlDatabase& db, const std::function<void()>& baca)
{
    sqlite3* h = sql::mesin(db);
    if (!h || !sqlite3_get_autocommit(h)) {
        baca();
        return true;
    }
    return dalamBatas(h, baca);
}

void setLewatBatasBaca(std::function<bool()> lewat) { lewatBatasUji() = std::move(lewat); }

SimpananBergiliran::SimpananBergiliran(const QSqlDatabase& db, QString userId, Berhenti berhenti)
    : db_(db), userId_(std::move(userId)), berhenti_(std::move(berhenti))
{
}

qint64 SimpananBergiliran::potong(const std::function<void(Simpanan&)>& tulis)
{
    // Stopped here, what the earlier saves wrote stays and running the command again goes on.
    periksaBerhenti(berhenti_);
    serahkanSisa();
    qint64 ms = 0;
    {
        // From the lock taken to the file let go, however the save ends.
        qint64 diambil = -1;
        const auto lepas = qScopeGuard([&] { catatDilepas(diambil < 0 ? 0 : waktuPotonganMs() - diambil); });
        Simpanan s(db_, userId_);
        diambil = waktuPotonganMs();
        tulis(s);
        s.selesai();
        ms = waktuPotonganMs() - diambil;
    }
    ++selesai_;
    return ms;
}

void SimpananBergiliran::potong(UkuranPotongan& ukuran, const std::function<qint64(Simpanan&, qint64)>& tulis)
{
    qint64 dikerjakan = 0;
    const qint64 ms = potong([&](Simpanan& s) { dikerjakan = tulis(s, ukuran.ukuran()); });
    ukuran.catat(ms, dikerjakan);
}

void SimpananBergiliran::potongDalamBatas(UkuranPotongan& ukuran, const std::function<qint64(Simpanan&, qint64)>& tulis)
{
    bool utuh = false;  // the last try was stopped at the least size
    for (;;) {
        periksaBerhenti(berhenti_);
        serahkanSisa();
        bool selesai = true;
        {
            qint64 diambil = -1;
            const auto lepas = qScopeGuard([&] { catatDilepas(diambil < 0 ? 0 : waktuPotonganMs() - diambil); });
            Simpanan s(db_, userId_);
            diambil = waktuPotonganMs();
            ukuran.mulai();
            qint64 dikerjakan = 0;
            const auto kerja = [&] { dikerjakan = tulis(s, ukuran.ukuran()); };
            sqlite3* h = sql::mesin(db_);
            if (utuh || !h)
                kerja();
            else
                selesai = dalamBatas(h, kerja);
            if (selesai) {
                s.selesai();
                ukuran.selesai(dikerjakan);
                ++selesai_;
            } else {
                utuh = ukuran.terhenti();
            }
            // A stopped save is rolled back here, whole.
        }
        if (selesai)
            return;
    }
}

void SimpananBergiliran::periksaHak(Simpanan& s, std::initializer_list<int> posisi) const
{
    selvantar::periksaHak(s.db(), userId_, posisi, selesai_ > 0);
}

void periksaBerhenti(const Berhenti& berhenti)
{
    if (berhenti && berhenti())
        throw Dibatalkan(QStringLiteral("Proses dihentikan. Data yang sudah diproses tetap tersimpan; "
                                        "jalankan lagi untuk melanjutkan."));
}

BacaBergiliran::BacaBergiliran(Berhenti berhenti) : berhenti_(std::move(berhenti)) { jam_.start(); }

void BacaBergiliran::setelahBaca()
{
    periksaBerhenti(berhenti_);
    if (jam_.elapsed() < bacaSebelumJedaMs)
        return;
    std::this_thread::sleep_for(std::chrono::milliseconds(jedaSerahMs));
    jam_.restart();
}

}  // namespace selvantar
