/*
 * Sends a window that gives a giro to `pbg` and one that receives a giro to `databg`, once the
 * chain still open for whichever window has been ended.
 */
#include "cashbank/windows/rantai_giro.h"

#include "cashbank/windows/Dbg.h"
#include "cashbank/windows/databg.h"
#include "cashbank/windows/pbg.h"

namespace selvantar {

// Rests on the order of the enumerators: PiutangManual is the last giving kind, so a new giving
// kind must stand before it and a new receiving kind after it.
bool memberiGiro(PemanggilGiro p) { return int(p) <= int(PemanggilGiro::PiutangManual); }

giro::Jenis arahGiro(PemanggilGiro p) { return memberiGiro(p) ? giro::Jenis::Keluar : giro::Jenis::Masuk; }

void akhiriRantaiGiro(const QWidget* pemanggil)
{
    const auto melayani = [pemanggil](const auto* dialog) {
        return dialog && (!pemanggil || dialog->pemanggil() == pemanggil);
    };
    if (pbg* p = pbg::aktif(); melayani(p))
        p->close();
    if (Dbg* d = Dbg::aktif(); melayani(d))
        d->close();
    if (databg* d = databg::aktif(); melayani(d) && d->isVisible())
        d->lepas();
}

QWidget* bukaGiro(QWidget* pemanggil, PemanggilGiro jenis, double jumlahBayar, PenerimaGiro penerima,
                  const QSqlDatabase& db, const QDate& tanggal, const Sesi& sesi)
{
    akhiriRantaiGiro();
    const RantaiGiro rantai{pemanggil, jenis, jumlahBayar, std::move(penerima), db, tanggal, sesi};
    if (memberiGiro(jenis))
        return pbg::buka(rantai);
    return databg::bukaTerima(rantai);
}

}  // namespace selvantar
