#pragma once
// A document paid or received by giro: the giro as the giro dialogs hand it to the window that
// opened them ("OK"), which keeps this copy and saves from it. The dialogs write nothing; the
// document's save checks the giro again against the amount it pays at that moment, writes the
// giro's journal lines and the giro's row in the register.
//
//     // inside the document's save, `g` being the copy kept from "OK":
//     Simpanan s(db, userId);
//     auto baris = giro::barisJurnal(s.db(), giro::Jenis::Keluar, g, jumlahBayarSekarang);  // refused: GalatData
//     baris.prepend({akunHutang, namaHutang, jumlahBayarSekarang, 0});
//     ... ledger::tulisJurnal(s, jurnal with `baris`) ...
//     giro::GiroBaru baru = giro::giroBaru(g);
//     baru.kodePemasok = kode;  baru.pemasok = nama;  baru.tglTerima = tanggal;  baru.noRef = nomor;
//     giro::catatRegister(s, giro::Jenis::Keluar, g, baru);   // 'mb' → 'mp', or a new 'kb' row
//     s.selesai();
#include <optional>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include "cashbank/bank.h"
#include "cashbank/giro.h"
#include "ledger/posting.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::giro {

struct BayarGiro {
    QString noBg;       // the number printed on the cheque
    QString bank;       // received: the drawer's bank as typed; a new issued giro: the bank's code
    QString namaBank;   // the chosen bank's name
    QString perkiraan;  // the chosen bank's ledger account (a new issued giro is drawn on it)
    QString deskripsi;  // and that account's name
    QDate tglCair;      // due date
    std::optional<double> nilai;        // the giro's value; none when empty or not a number
    std::optional<double> jumlahBayar;  // the amount due the dialog was filled with
    // The account that takes the rest when the giro is worth less than the amount due; empty
    // when it was worth the whole amount.
    QString akunSisa;
    QString namaAkunSisa;
    // "Passed on": the register number of a received giro taken from the list to pay with;
    // empty for a new giro.
    QString nomorDiteruskan;
    // The way the giro was filled in for: received from the partner (Masuk) or given to it
    // (Keluar), as the dialogs were opened. None from a caller that fills the giro itself.
    std::optional<Jenis> arah;

    bool diteruskan() const { return !nomorDiteruskan.isEmpty(); }
};

// The way a giro was filled in for: a giro taken from the list is always one given; otherwise
// what the dialogs recorded (none when nobody did).
std::optional<Jenis> arahDipilih(const BayarGiro& g);

// Why a giro filled in for one way cannot go the way `arah` the document's money goes now (the
// page's total turned over since): names the giro and says to fill it in again. Empty when it can.
QString pesanArahBerubah(const BayarGiro& g, Jenis arah);

// The messages of the checks (title "Pesan").
QString pesanDataKurang();       // " Data harus dilengkapi!"
QString pesanPerkiraanKosong();  // " Perkiraan harus diisi"
QString pesanMelebihi();         // " Nilai BG Tidak boleh melebihi Jumlah Bayar "
QString pesanBankTidakAda(const QString& kode);  // "Bank <kode> tidak ada dalam Daftar Bank, ..."

// The bank of that code (trimmed, letter case ignored) a new giro of the company's is drawn on,
// with its account's name from the chart; none when the bank list has no such bank.
std::optional<bank::Databank> bankGiro(const QSqlDatabase& db, const QString& kode);

// The giro's value read from its box: none when the text is empty or not a number ("-", ".").
std::optional<double> bacaNilai(const QString& teks);

// A giro worth `nilai` leaves a rest of `jumlah` to another account (compared at two decimals).
bool adaSisa(double nilai, double jumlah);

// The checks of the giro against the amount `jumlah` the document pays or receives: "OK" runs
// them with the amount due it shows, the document's save with its amount at that moment. Empty
// when the giro fits; otherwise the message, in this order: a number, bank, due date, value or
// amount missing; a value that is not above 0 (pesanNilaiKosong, as the register refuses it); a
// rest without an account; a value above the amount.
QString periksa(const BayarGiro& g, std::optional<double> jumlah);

// The link account of the giro's journal line: 'bg' (received giros) for a received giro and
// for one passed on, 'hg' (issued giros) for a new giro the company gives.
QString kodePenghubung(Jenis arah, const BayarGiro& g);

// The giro's lines of the document's journal for the amount `jumlah` it pays (Keluar, credits)
// or receives (Masuk, debits) now: the value on the link account, and the rest `jumlah` − value
// on the giro's rest account when there is one, so the journal balances against `jumlah`.
// Refused with GalatData and the check's message when the giro no longer fits the amount or the
// way the money goes (pesanArahBerubah), or when the link account is not set.
QList<ledger::BarisJurnal> barisJurnal(const QSqlDatabase& db, Jenis arah, const BayarGiro& g, double jumlah);

// The giro's columns of a new register row (number, bank, bank name, account, due date, value);
// the document adds its own (partner, date, reference).
GiroBaru giroBaru(const BayarGiro& g);

// The giro's row in the register, inside the document's save: a giro given that was passed on
// moves from 'mb' to 'mp' (refused when another user moved it first, or when the user may not
// pass giros on: giro::teruskan); any other becomes the new row `baru` of kind `arah`. A giro
// filled in for the other way (one taken from the list is never received again) is refused with
// GalatData pesanArahBerubah, before anything is written. A new giro given takes its bank's name
// and account from the bank of its code at the save (bankGiro); a code the bank list does not
// hold is refused with dokumen::Ditolak pesanBankTidakAda. Returns the giro's register number.
QString catatRegister(Simpanan& simpanan, Jenis arah, const BayarGiro& g, const GiroBaru& baru);

// ---- A document paid or refunded by giro ----

// The document a giro pays or is received for, as its register row names it.
struct DokumenGiro {
    QString nomor;      // `no_ref`
    QDate tanggal;      // `tgl_terima`
    QString kodeMitra;  // the partner the giro goes to or comes from
    QString namaMitra;
};

// A giro's lines of the document's journal and its number in the register.
struct GiroTercatat {
    QList<ledger::BarisJurnal> baris;
    QString nomor;
};

// The check of a document's save: the giro kept from "OK" must be there and must have been
// confirmed for the amount `jumlah` the document pays now (a changed amount needs the dialog
// again); otherwise pesanDataKurang. Then the checks of periksa. Empty when it fits.
QString periksaSimpan(const std::optional<BayarGiro>& g, double jumlah);

// The giro of a document's save: its lines of the journal for `jumlah` (barisJurnal) and its row
// in the register (catatRegister), `baru` holding the document's columns of a new row.
GiroTercatat catatGiro(Simpanan& simpanan, Jenis arah, const BayarGiro& g, double jumlah, const GiroBaru& baru);

// A giro given for a document (a purchase, a purchase order's down payment, a sales return's
// refund): credits of the value on 'bg' (passed on) or 'hg' (new) and of the shortfall on the
// rest account; the received giro passed on moves 'mb' → 'mp', a new one gets a "GK" row, 'kb',
// with the partner in both the customer and the supplier columns.
GiroTercatat beriGiro(Simpanan& simpanan, const BayarGiro& g, double jumlah, const DokumenGiro& d);

}  // namespace selvantar::giro
