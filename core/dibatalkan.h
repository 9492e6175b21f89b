#pragma once
// The user stopped a long read or job with "Batal". A stopped read has nothing to report; a long
// command stopped between two of its saves says that what those saves wrote stays.
#include "core/galat.h"

namespace selvantar {

class Dibatalkan : public Galat {
public:
    explicit Dibatalkan(const QString& pesan = QStringLiteral("Dibatalkan.")) : Galat(pesan) {}
};

}  // namespace selvantar
