/*
 * Runs a worker thread that takes and releases the save lock in a loop, counting successes and
 * refusals in atomics the test reads meanwhile. The destructor stops and joins it, so the thread
 * never outlives the members it uses.
 */
#include "tests/support/penyimpan_lain.h"

#include <algorithm>
#include <chrono>

#include <QElapsedTimer>
#include <QSqlDatabase>

#include "core/database.h"
#include "core/galat.h"
#include "core/simpan.h"

namespace selvantar::uji {

PenyimpanLain::PenyimpanLain(const QString& path, int jedaMs, int tungguMs)
{
    // Qt connection names are shared by the whole process, so each instance needs its own.
    static std::atomic<int> nomor{0};
    const QString nama = QStringLiteral("penyimpan_lain_%1").arg(++nomor);
    kerja_ = std::thread([this, path, nama, jedaMs, tungguMs] {
        {
            // Opened inside the thread, as Qt allows a connection to be used only in the thread
            // that created it.
            QSqlDatabase db = database::sambung(path, nama, tungguMs);
            if (db.open()) {
                QElapsedTimer tunggu;
                while (!berhenti_) {
                    tunggu.start();
                    try {
                        Simpanan s(db, QStringLiteral("02"));
                        terlama_ = std::max<qint64>(terlama_, tunggu.elapsed());
                        s.selesai();
                        ++disimpan_;
                    } catch (const Galat&) {
                        // A refused wait counts towards the longest too.
                        terlama_ = std::max<qint64>(terlama_, tunggu.elapsed());
                        ++ditolak_;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(jedaMs));
                }
            } else {
                ++ditolak_;
            }
        }
        // After the inner scope, so that db is gone before its connection is closed by name.
        database::tutup(nama);
    });
}

PenyimpanLain::~PenyimpanLain() { berhenti(); }

void PenyimpanLain::tungguMulai() const
{
    // A refusal also ends the wait, and a failed open counts as one, so this cannot hang on a file
    // that won't open.
    while (disimpan_ == 0 && ditolak_ == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void PenyimpanLain::berhenti()
{
    berhenti_ = true;
    if (kerja_.joinable())
        kerja_.join();
}

}  // namespace selvantar::uji
