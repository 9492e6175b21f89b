#include "platform/report/sambungan_baca.h"

#include <chrono>
#include <thread>

#include <sqlite3.h>

#ifdef __unix__
#include <sys/stat.h>
#endif

#include "core/database.h"
#include "core/sql.h"
#include "core/tanda_pemulihan.h"

namespace selvantar::platform::laporan {

namespace {

// The reading connection's busy wait: the program's, in steps of a millisecond, so that a piece
// starts as soon as a colleague's commit ends (the engine's own wait sleeps up to 100 ms a time,
// and a report of many pieces beside a colleague who saves often would sleep much of its time).
// Past that wait it goes on while a colleague's restore of the file runs, as the program's own
// connection does (database::tungguPemulihan), looking at the restore's mark now and then.
int tungguRapat(void* h, int kali)
{
    if (kali >= tanda_pemulihan::tungguMaksMs)
        return 0;
    if (kali >= database::tungguBawaan && kali % 100 == 0 &&
        !tanda_pemulihan::berjalan(QString::fromUtf8(sqlite3_db_filename(static_cast<sqlite3*>(h), "main"))))
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

// A reading connection to the file, opened as a report's read wants it: read only, used by one
// thread at a time, waiting for a colleague's commit in steps of a millisecond.
sqlite3* bukaSambunganBaca(const QByteArray& berkas)
{
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(berkas.constData(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        try {
            sql::gagalMesin(h);
        } catch (...) {
            sqlite3_close_v2(h);
            throw;
        }
    }
    sqlite3_busy_handler(h, &tungguRapat, h);
    return h;
}

}  // namespace

std::optional<IdentitasBerkas> identitasBerkas(const QByteArray& berkas)
{
#ifdef __unix__
    struct stat st {};
    if (::stat(berkas.constData(), &st) == 0)
        return IdentitasBerkas{quint64(st.st_dev), quint64(st.st_ino)};
#else
    Q_UNUSED(berkas);
#endif
    return std::nullopt;
}

SambunganTersimpan::~SambunganTersimpan() { sqlite3_close_v2(s_.h); }

SambunganBaca SambunganTersimpan::ambil(const QByteArray& berkas)
{
    std::unique_lock<std::mutex> g(kunci_);
    SambunganBaca s = std::exchange(s_, {});
    g.unlock();
    if (s.h && s.berkas == berkas && masihBerkasnya(s))
        return s;
    sqlite3_close_v2(s.h);
    // Known only when the name named one file before the opening and after it.
    const std::optional<IdentitasBerkas> sebelum = identitasBerkas(berkas);
    sqlite3* h = bukaSambunganBaca(berkas);
    const std::optional<IdentitasBerkas> sesudah = identitasBerkas(berkas);
    return {h, berkas, sebelum == sesudah ? sesudah : std::nullopt};
}

void SambunganTersimpan::simpan(SambunganBaca s)
{
    if (!masihBerkasnya(s)) {
        sqlite3_close_v2(s.h);
        return;
    }
    std::unique_lock<std::mutex> g(kunci_);
    std::swap(s_, s);
    g.unlock();
    sqlite3_close_v2(s.h);
}

bool SambunganTersimpan::masihBerkasnya(const SambunganBaca& s)
{
    return s.identitas && identitasBerkas(s.berkas) == s.identitas;
}

SambunganTersimpan& sambunganTersimpan()
{
    static SambunganTersimpan s;
    return s;
}

}  // namespace selvantar::platform::laporan
