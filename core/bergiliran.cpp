#include "core/bergiliran.h"

#include <algorithm>
#include <chrono>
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

qint64 ukuranBerikut(qint64 ukuran, qint64 dikerjakan, qint64 ms, qint64 kecil, qint64 besar)
{
    dikerjakan = std::max<qint64>(dikerjakan, 1);
    // A piece timed at 0 ms took under a millisecond.
    const double menurutLaju = double(dikerjakan) * double(tahanPotonganMs) / double(std::max<qint64>(ms, 1));
    const double paling = double(std::max(ukuran, 2 * dikerjakan));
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

void setJamPotongan(std::function<qint64()> jam) { jamUji() = std::move(jam); }

UkuranPotongan::UkuranPotongan(qint64 awal, qint64 besar)
    : ukuran_(std::clamp<qint64>(awal, 1, std::max<qint64>(besar, 1))), kecil_(std::max<qint64>(ukuran_ / 4, 1)),
      besar_(std::max<qint64>(besar, 1))
{
}

void UkuranPotongan::mulai() { mulai_ = waktuPotonganMs(); }

void UkuranPotongan::selesai(qint64 dikerjakan) { catat(waktuPotonganMs() - mulai_, dikerjakan); }

void UkuranPotongan::catat(qint64 ms, qint64 dikerjakan)
{
    ukuran_ = ukuranBerikut(ukuran_, dikerjakan, ms, kecil_, besar_);
}

bool UkuranPotongan::terhenti()
{
    const qint64 ms = waktuPotonganMs() - mulai_;
    const bool palingKecil = ukuran_ <= kecil_;
    ukuran_ = std::min(ukuranBerikut(ukuran_, ukuran_, ms, kecil_, besar_), std::max(ukuran_ / 2, kecil_));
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
    qint64 ms = 0;
    {
        Simpanan s(db_, userId_);
        const qint64 mulai = waktuPotonganMs();
        tulis(s);
        s.selesai();
        ms = waktuPotonganMs() - mulai;
    }
    ++selesai_;
    std::this_thread::sleep_for(std::chrono::milliseconds(jedaSerahMs));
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
        bool selesai = true;
        {
            Simpanan s(db_, userId_);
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
        std::this_thread::sleep_for(std::chrono::milliseconds(jedaSerahMs));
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
