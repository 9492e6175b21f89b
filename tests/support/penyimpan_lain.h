#pragma once
// A colleague who keeps saving while a test runs a long command on the same file.
#include <atomic>
#include <thread>
#include <QString>

namespace selvantar::uji {

// A colleague who keeps saving beside a long command: on a connection and a thread of its own,
// every `jedaMs` it takes the save lock and commits (what every save does first and last),
// with `tungguMs` of busy wait, timing each wait, until it is stopped or goes out of scope.
class PenyimpanLain {
public:
    PenyimpanLain(const QString& path, int jedaMs, int tungguMs);
    ~PenyimpanLain();
    PenyimpanLain(const PenyimpanLain&) = delete;
    PenyimpanLain& operator=(const PenyimpanLain&) = delete;

    // Returns once the first save went in.
    void tungguMulai() const;
    void berhenti();

    int disimpan() const { return disimpan_; }
    int ditolak() const { return ditolak_; }
    qint64 terlamaMs() const { return terlama_; }

private:
    std::atomic<bool> berhenti_{false};
    std::atomic<int> disimpan_{0};
    std::atomic<int> ditolak_{0};
    std::atomic<qint64> terlama_{0};
    std::thread kerja_;
};

}  // namespace selvantar::uji
