#pragma once
// A clock for the pieces of long commands that a test moves by hand: each reading of it moves it
// on by `langkah` ms, so a piece (timed between two readings) seems to take `langkah` ms, without
// the test waiting that long.
#include <QtGlobal>

#include "core/bergiliran.h"

namespace selvantar::uji {

class JamPotonganUji {
public:
    JamPotonganUji()
    {
        setJamPotongan([this] { return sekarang_ += langkah; });
    }
    ~JamPotonganUji() { setJamPotongan({}); }
    JamPotonganUji(const JamPotonganUji&) = delete;
    JamPotonganUji& operator=(const JamPotonganUji&) = delete;

    qint64 langkah = 1;

private:
    qint64 sekarang_ = 0;
};

// A machine too busy for any long read: while it lives every statement of a long read that the
// engine asks about is past its bound and stopped (`bacaDalamBatas`). Counts the stops.
class SemuaBacaanLewatBatas {
public:
    SemuaBacaanLewatBatas()
    {
        setLewatBatasBaca([this] {
            ++dihentikan;
            return true;
        });
    }
    ~SemuaBacaanLewatBatas() { setLewatBatasBaca({}); }
    SemuaBacaanLewatBatas(const SemuaBacaanLewatBatas&) = delete;
    SemuaBacaanLewatBatas& operator=(const SemuaBacaanLewatBatas&) = delete;

    int dihentikan = 0;
};

}  // namespace selvantar::uji
