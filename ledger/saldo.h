#pragma once
// Account balances: the running totals as they stand, the balances at the end of a past month,
// and the commands that rebuild the running totals from the journal lines.
//
// Everything here works account by account over the journal lines (sums and window functions
// on the index by account), never line by line, and tells the caller how far it has got so a
// window can move its progress bar between accounts. The rebuilds change the books: they run
// inside a save (`Simpanan`), so they hold the save lock and are all or nothing; the full recompute
// also comes in pieces of short saves, for a large file others keep saving in.
#include <functional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "core/bergiliran.h"

namespace selvantar::ledger {

// Told between accounts: accounts done, accounts in all, and the account just done (number and
// name) for the window's labels. `semua` is 0 while the amount of work is not known yet.
using KemajuanSaldo =
    std::function<void(int selesai, int semua, const QString& perkiraan, const QString& deskripsi)>;

struct SaldoAkun {
    QString perkiraan;
    QString deskripsi;
    QString tingkat;
    QString grup;
    double saldo = 0.0;
};

// A month is the current period when it is today's month of today's year.
bool periodeBerjalan(int bulan, int tahun, const QDate& hariIni);

// Detail accounts with their running balance `saldo1`, by number.
QVector<SaldoAkun> saldoBerjalan(const QSqlDatabase& db);

// Detail accounts with their balance at the end of month `bulan` of `tahun`: every journal line
// dated up to then, earlier years included, summed on the side of the account's class (debits −
// credits for AKTIVA, HPP, BIAYA; credits − debits for HUTANG, MODAL, PENDAPATAN; 0 for any other
// class). The current-year-profit account gets only the lines posted to it. Computed for the
// caller alone: nothing is written, so no other user's figures change.
QVector<SaldoAkun> saldoPeriode(const QSqlDatabase& db, int bulan, int tahun, const KemajuanSaldo& kemajuan = {});

// The quick recompute: for every account that has journal lines, `debet1` and `kredit1` become
// the sums of its lines and `saldo1` their difference on the side of the number's prefix ("01",
// "05", "06" debit, others credit), rounded to two decimals; the current-year-profit account
// (link 'rl') then gets the rounded cost balances ("05", "06") in `debet1`, the revenue balances
// ("04") in `kredit1` and revenue − costs in `saldo1`. Accounts without lines keep their totals
// and `djurnal.saldo` is left alone. False, with nothing changed, when there is no journal line.
// Throws GalatData when the 'rl' link names no account. First asks, under the lock, the right
// `hakJendela` of the window it runs from (the balances 29, the compression 41): refused,
// dokumen::Ditolak and nothing changed.
bool hitung_ulang_total(Simpanan& simpanan, int hakJendela, const KemajuanSaldo& kemajuan = {});

// The full recompute: the running totals of every account become exactly what posting all the
// journal lines through the posting rule, in the order they were stored, would give from zero
// (accounts without lines 0, the class side for `saldo1`, an account of no known class keeping
// its `saldo1`, and the current-year-profit account its own lines plus the profit, with its
// `kredit1` as the posting rule leaves it); every line's `djurnal.saldo` becomes the running
// balance of its account in date and entry order, on the side of the number's prefix. Throws
// GalatData when revenue, cost or expense lines exist and the 'rl' link names no account.
void hitungUlangPenuh(Simpanan& simpanan, const KemajuanSaldo& kemajuan = {});

// The same full recompute for a file others keep saving in: the line balances are read account
// by account, in statements of at most `barisPerBaca` lines each, each sized by the time the last
// one took (a stop there writes nothing), then written a range of lines at a time, each range
// sized by how long the last save held the lock; then the running totals from the lines as they
// then stand: every account but the current-year-profit account a few at a time, each from its
// own lines at its save, and last, in one save, the current-year-profit account, its profit taken
// from the totals those saves wrote. Each range and each group of totals is a save of its own
// (`userId`'s), so the save lock is held for one piece at a time and others' saves go in between;
// their postings keep right the totals they move, those rebuilt already included. The saves go
// through `SimpananBergiliran`: the lock is handed to a waiting save after each. A line saved or changed
// meanwhile keeps the balance its own save gave it. Throws KunciTerpakai when another save keeps
// the lock past the busy wait, or Dibatalkan when `berhenti` stops it between pieces; the blocks
// already written stay, as they hold only balances the next recompute would write again. Run
// from the balances window: every piece asks its right "Melihat Saldo Perkiraan" under the lock
// (dokumen::Ditolak), so a user cut meanwhile is stopped at the next piece.
void hitungUlangPenuhBertahap(const QSqlDatabase& db, const QString& userId, const KemajuanSaldo& kemajuan = {},
                              const Berhenti& berhenti = {}, qint64 barisPerBaca = barisPerBacaBergiliran);

// The full recompute for one account (the ledger's "Cetak" with running balances): its running
// totals and the running balances of its lines, as `hitungUlangPenuh` leaves them. Throws
// GalatData when the number names no account. First asks, under the lock, the right `hakJendela`
// of the window it runs from (the sub-ledger 34, the report window 30): refused,
// dokumen::Ditolak and nothing changed.
void hitung_ulang_perkiraan(Simpanan& simpanan, int hakJendela, const QString& perkiraan,
                            const KemajuanSaldo& kemajuan = {});

}  // namespace selvantar::ledger
