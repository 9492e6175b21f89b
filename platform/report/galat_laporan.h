#pragma once
// The error of the report engine: a layout that cannot be read or bound (a missing column, a
// bad format, an unknown section or element), always naming the layout and the element.
#include "core/galat.h"

namespace selvantar::platform::laporan {

class GalatLaporan : public Galat {
public:
    using Galat::Galat;
};

}  // namespace selvantar::platform::laporan
