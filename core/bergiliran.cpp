#include "core/bergiliran.h"

#include <chrono>
#include <thread>

namespace selvantar {

namespace {

// How long a reading goes on before it leaves the file free, in ms: about one piece of a write.
constexpr qint64 bacaSebelumJedaMs = 600;

}  // namespace

SimpananBergiliran::SimpananBergiliran(const QSqlDatabase& db, QString userId, Berhenti berhenti)
    : db_(db), userId_(std::move(userId)), berhenti_(std::move(berhenti))
{
}

qint64 SimpananBergiliran::potong(const std::function<void(Simpanan&)>& tulis)
{
    // Stopped here, what the earlier saves wrote stays and running the command again goes on.
    periksaBerhenti(berhenti_);
    QElapsedTimer jam;
    {
        Simpanan s(db_, userId_);
        jam.start();
        tulis(s);
        s.selesai();
    }
    ++selesai_;
    const qint64 ms = jam.elapsed();
    std::this_thread::sleep_for(std::chrono::milliseconds(jedaSerahMs));
    return ms;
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
