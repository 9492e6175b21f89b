#pragma once
// Reconciliation: an account's journal lines not yet reconciled ('Belum') in a date range,
// and marking the ones the user ticked as reconciled ('Sudah').
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace selvantar {
class Simpanan;
}

namespace selvantar::ledger {

struct BarisRekonsiliasi {
    qint64 id = 0;         // djurnal.ID: the line itself
    QDate tanggal;         // the line's date
    QString nomor;         // journal number
    QString noRef;         // header reference
    QString keterangan;    // header description
    QVariant debet;        // empty when the line holds none
    QVariant kredit;
};

// The account's 'Belum' lines dated from `dari` to `sampai` inclusive, with their header's
// reference and description, by date and entry order. Lines whose journal has no header are
// not listed. An empty account number gives no rows.
QList<BarisRekonsiliasi> barisBelumRekonsiliasi(const QSqlDatabase& db, const QString& perkiraan,
                                                const QDate& dari, const QDate& sampai);

// Marks the ticked lines (by djurnal.ID) of the account 'Sudah', in the order given; a line that
// is no longer 'Belum' (another user marked it meanwhile) is skipped. A line that is gone from
// the account or whose amounts are no longer those listed (its journal was edited, or deleted
// and entered again) refuses the whole save (dokumen::Ditolak naming the journal): the user
// ticked it against those amounts. Returns how many were marked.
int tandaiRekonsiliasi(Simpanan& simpanan, const QString& perkiraan, const QList<BarisRekonsiliasi>& dicentang);

}  // namespace selvantar::ledger
