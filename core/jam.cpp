/*
 * The stored moment starts out invalid, so the system clock answers until setel gives it a valid
 * one.
 */
#include "core/jam.h"

namespace selvantar::jam {
namespace {
QDateTime& tetap()
{
    static QDateTime waktu;
    return waktu;
}
}  // namespace

QDateTime sekarang() { return tetap().isValid() ? tetap() : QDateTime::currentDateTime(); }
QDate hariIni() { return sekarang().date(); }
void setel(const QDateTime& waktu) { tetap() = waktu; }

}  // namespace selvantar::jam
