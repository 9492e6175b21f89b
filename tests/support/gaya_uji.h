#pragma once
// Puts a number style in use for one test and the previous one back after it.
#include "core/angka.h"

namespace selvantar::uji {

class GayaUji {
public:
    explicit GayaUji(angka::GayaAngka gaya) : lama_(angka::gaya()) { angka::aturGaya(gaya); }
    ~GayaUji() { angka::aturGaya(lama_); }
    GayaUji(const GayaUji&) = delete;
    GayaUji& operator=(const GayaUji&) = delete;

private:
    angka::GayaAngka lama_;
};

}  // namespace selvantar::uji
