#pragma once
// The user stopped a long read or job with "Batal": there is nothing to report.
#include "core/galat.h"

namespace selvantar {

class Dibatalkan : public Galat {
public:
    Dibatalkan() : Galat(QStringLiteral("Dibatalkan.")) {}
};

}  // namespace selvantar
