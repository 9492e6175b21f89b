#pragma once
// An order's down payment that no delivery will use any more, given to the partner as a credit:
// the order is delivered in full for less than it was paid down, or closed with its rest not to be
// delivered. The money leaves the down-payment account for the partner's account, where a
// negative open item carries it until a receipt or payment sets it off, so no rupiah stays on
// 'umj' or 'umb' with no document that can move it on.
#include <QDate>
#include <QString>

#include "receivables/pos_terbuka.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::kredit_uang_muka {

struct Kredit {
    QDate tanggal;
    QDate jatuhTempo;     // the item's due date; none when invalid
    QString kodeMitra;
    QString namaMitra;
    QString noRefItem;    // the item's reference
    QString noRefJurnal;  // the journal's reference: the order
    QString keterangan;
    QString sales;        // a customer's item only
    double jumlah = 0;    // above 0
};

struct Tercatat {
    QString nomorItem;
    QString nomorJurnal;
};

// Inside the caller's save: the negative item of minus `jumlah` (no lines, no instalments) on the
// side's partner, and its journal (no kind): Dr 'umj' / Cr the customer's account for
// pos_terbuka::Sisi::Piutang, Dr the supplier's account / Cr 'umb' for pos_terbuka::Sisi::Hutang.
Tercatat catat(Simpanan& s, pos_terbuka::Sisi sisi, const Kredit& k);

// "Sisa uang muka order <number>": the description of the credit an order's closing leaves.
QString keterangan(const QString& nomorOrder);

}  // namespace selvantar::kredit_uang_muka
