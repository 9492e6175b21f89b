#pragma once
// The one clock of the program. Tests set it; everything that needs "today" or "now" asks here.
#include <QDateTime>

namespace selvantar::jam {

QDateTime sekarang();
QDate hariIni();

// Fixes the clock at the given moment (tests); an invalid value gives the real clock back.
void setel(const QDateTime& waktu);

}  // namespace selvantar::jam
