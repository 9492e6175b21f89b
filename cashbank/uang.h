#pragma once
// How the money of a document moves: the one payment shape of sales, purchases, their orders and
// returns, and of the receipts and payments of open items. A document holds the way chosen
// ("Kas", "Bank" or "BG"), the bank its window picked and the giro its dialog handed over; the
// save checks them against the amount paid now and writes the money's journal line(s) through
// barisUang, so the bank rule (the bank as it is at the save) holds in one place.
//
//     uang::periksa(f, f.bayar);                                   // before the lock
//     j.baris << uang::barisUang(s.db(), kasbank::Arah::Masuk, f, f.bayar);  // inside the save
#include <functional>
#include <optional>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include "cashbank/bank.h"
#include "cashbank/bayar_giro.h"
#include "cashbank/buku.h"
#include "ledger/posting.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::uang {

// The way chosen for the amount paid now; BelumDipilih when the window has none selected.
enum class CaraBayar { BelumDipilih, Kas, Bank, BG };

// `cara_bayar` as stored: "Kas", "Bank", "BG" (and "Kas" for no way chosen).
QString teksCara(CaraBayar cara);

struct Uang {
    CaraBayar caraBayar = CaraBayar::Kas;
    std::optional<bank::Databank> bank;   // the bank chosen for "Bank"
    std::optional<giro::BayarGiro> giro;  // the giro kept from the dialog's "OK"; none after "Batal"
};

// How the giro kept from the dialog's "OK" is held against the amount paid now: a sale keeps it
// when the amount was raised since (the shortfall goes to the giro's rest account); a purchase
// asks for the dialog again (giro::periksaSimpan).
enum class GiroDialog { BolehBerubah, HarusSama };

// The checks before the lock of the amount `jumlah` paid now, in this order: an amount without a
// way chosen, or "Bank" without a bank ("Pilih Cara Pembayaran"); "BG" without a giro (or, with
// HarusSama, one confirmed for another amount), or one that does not fit the amount. Nothing paid
// needs no way. Refused with GalatData.
void periksa(const Uang& u, double jumlah, GiroDialog giroDialog);

// The money's lines of the document's journal for `jumlah`: Masuk debits it (a sale, a refund
// received), Keluar credits it (a purchase, a refund given). Cash goes to the link account 'kas';
// the bank to the account its bank names at the save (bank::kini: another user may have moved
// it since it was picked); a giro to its own lines (giro::barisJurnal). The giro's register row
// is the document's to write.
QList<ledger::BarisJurnal> barisUang(const QSqlDatabase& db, kasbank::Arah arah, const Uang& u, double jumlah);

// The document's giro step: the giro's lines for the amount and its register row, which name the
// document and its partner (a giro received from a customer, one given to a supplier...).
using CatatGiro = std::function<giro::GiroTercatat(Simpanan&, const giro::BayarGiro&, double jumlah)>;

// The money of a document inside its save: the lines of barisUang appended to `baris`, or for a
// giro the lines and register row of `catatGiro`, whose register number is returned (empty
// otherwise).
QString tulisUang(Simpanan& s, QList<ledger::BarisJurnal>& baris, kasbank::Arah arah, const Uang& u, double jumlah,
                  const CatatGiro& catatGiro);

}  // namespace selvantar::uang
