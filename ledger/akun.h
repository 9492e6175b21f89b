#pragma once
// The six account classes and the two "sides" of an account: the class's normal side, which
// the posting rule and the full recompute use, and the side read from the number's prefix,
// which running line balances and ledgers use.
#include <QList>
#include <QString>

namespace selvantar::akun {

struct Kelas {
    QString grup;       // class name stored in coa.grup
    QString prefix;     // first three characters of the account number
    QString kode;       // "n" balance sheet, "r" profit and loss
    QString kode2;      // statement order code of its accounts
    QString label;      // caption of the class in the windows
    bool debetNormal;   // grows with debits
};

// AKTIVA, HUTANG, MODAL, PENDAPATAN, HPP, BIAYA, in that order.
const QList<Kelas>& semuaKelas();

// The class of a `grup` value, compared exactly (case-sensitive); nullptr for any other value.
const Kelas* kelasDari(const QString& grup);

// True for PENDAPATAN, HPP and BIAYA (exact): lines on them move the current-year profit.
bool labaRugi(const QString& grup);

// How much a line moves `saldo1` of an account of this class: debit − credit on a
// debit-normal class, credit − debit on a credit-normal one, 0 for an unknown class.
double geserSaldo(const QString& grup, double debet, double kredit);

// Side by number: accounts beginning "01", "05" or "06" are debit-side, all others credit-side.
bool debetMenurutNomor(const QString& perkiraan);

// The key an account number is looked up by in the program's own tables: numbers compare without
// regard to case, as the database compares them.
inline QString kunciPerkiraan(const QString& perkiraan) { return perkiraan.toUpper(); }

// The current-year-profit account's `kode2`.
inline QString kode2LabaBerjalan() { return QStringLiteral("d"); }

}  // namespace selvantar::akun
