// Reports' rows read on a thread of their own while the window's thread waits (on the kept reading
// connection, sambungan_baca.h), or on the calling thread where no one waits.
#include "platform/report/data.h"

#include <atomic>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <QCoreApplication>
#include <QPromise>
#include <QThread>

#include <sqlite3.h>

#include "core/sql.h"
#include "platform/report/sambungan_baca.h"

namespace selvantar::platform::laporan {

namespace {

PenantiBaca& penantiTerpasang()
{
    static PenantiBaca penanti;
    return penanti;
}

// Notes a read of any schema but the file's own ("temp", an attached file) while a statement is
// prepared.
int catatSkemaLain(void* lain, int aksi, const char*, const char*, const char* skema, const char*)
{
    if (aksi == SQLITE_READ && skema && std::strcmp(skema, "main") != 0)
        *static_cast<bool*>(lain) = true;
    return SQLITE_OK;
}

// The file another connection can read the statement's rows from, or empty when the rows must be
// read on `h` itself: in a transaction, from memory, a statement that writes or reads TEMP tables
// (or does not prepare: read here, it fails as it always did).
QByteArray berkasUntukLatar(sqlite3* h, const QString& perintah)
{
    if (!h || sqlite3_get_autocommit(h) == 0)
        return {};
    const char* berkas = sqlite3_db_filename(h, "main");
    if (!berkas || !*berkas)
        return {};
    bool lain = false;
    sqlite3_stmt* st = nullptr;
    sqlite3_set_authorizer(h, catatSkemaLain, &lain);
    const int rc = sqlite3_prepare_v2(h, perintah.toUtf8().constData(), -1, &st, nullptr);
    sqlite3_set_authorizer(h, nullptr, nullptr);
    const bool bacaSaja = rc == SQLITE_OK && st && sqlite3_stmt_readonly(st);
    sqlite3_finalize(st);
    return bacaSaja && !lain ? QByteArray(berkas) : QByteArray();
}

// What the reading thread and the waiting one share: the reader's connection while it is open,
// so that "Batal" can interrupt its statement, and whether it was stopped.
struct KendaliBaca {
    std::mutex kunci;
    sqlite3* h = nullptr;
    std::atomic<bool> batal{false};
    std::atomic<int> dibaca{0};

    void hentikan()
    {
        batal = true;
        std::lock_guard<std::mutex> g(kunci);
        if (h)
            sqlite3_interrupt(h);
    }
};

}  // namespace

void setPenantiBaca(PenantiBaca penanti) { penantiTerpasang() = std::move(penanti); }

DataLaporan DataLaporan::bacaDiLatar(const QByteArray& berkas, const Pembaca& pembaca, const PenantiBaca& penanti)
{
    auto kendali = std::make_shared<KendaliBaca>();
    QPromise<void> janji;
    std::optional<DataLaporan> hasil;
    std::exception_ptr galat;
    std::thread pembacaLatar([&] {
        janji.start();
        SambunganBaca sambungan;
        sqlite3* h = nullptr;
        try {
            // Only reads: the file's own rules and schema are the window's connection's business.
            // Used by this thread alone (sqlite3_interrupt may come from another: it needs no
            // lock), so without the engine's lock around every call.
            sambungan = sambunganTersimpan().ambil(berkas);
            h = sambungan.h;
            {
                std::lock_guard<std::mutex> g(kendali->kunci);
                kendali->h = h;
            }
            if (kendali->batal)
                throw Dibatalkan();
            hasil = pembaca(h, [&kendali](int n) {
                kendali->dibaca = n;
                return !kendali->batal;
            });
        } catch (...) {
            galat = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> g(kendali->kunci);
            kendali->h = nullptr;
        }
        // A read stopped or failed may have left its connection mid-statement: only one that
        // ended well is kept.
        if (h && !galat && !kendali->batal && sqlite3_get_autocommit(h))
            sambunganTersimpan().simpan(std::move(sambungan));
        else
            sqlite3_close_v2(h);
        janji.finish();
    });
    const BacaanLatar bacaan{janji.future(), [kendali] { kendali->hentikan(); },
                             [kendali] { return kendali->dibaca.load(); }};
    try {
        penanti(bacaan);
    } catch (...) {
        kendali->hentikan();
        pembacaLatar.join();
        throw;
    }
    // The waiter may return early (the program ends): the read stops, its connection closed.
    if (!bacaan.selesai.isFinished())
        kendali->hentikan();
    pembacaLatar.join();
    if (kendali->batal)
        throw Dibatalkan();
    if (galat)
        std::rethrow_exception(galat);
    return std::move(*hasil);
}

DataLaporan DataLaporan::baca(const QSqlDatabase& db, const QString& perintah, const Pembaca& pembaca)
{
    const PenantiBaca& penanti = penantiTerpasang();
    const QCoreApplication* app = QCoreApplication::instance();
    if (penanti && app && QThread::currentThread() == app->thread()) {
        const QByteArray berkas = berkasUntukLatar(sql::mesin(db), perintah);
        if (!berkas.isEmpty())
            return bacaDiLatar(berkas, pembaca, penanti);
    }
    return pembaca(sql::mesin(db), {});
}

DataLaporan DataLaporan::dariPerintah(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai)
{
    return baca(db, perintah, [&](sqlite3* h, const Lanjut& lanjut) {
        sql::Pernyataan q(h, perintah);
        for (int i = 0; i < nilai.size(); ++i)
            q.ikat(i + 1, nilai[i]);
        DataLaporan d;
        bacaMesin(d, q, lanjut);
        return d;
    });
}

}  // namespace selvantar::platform::laporan
