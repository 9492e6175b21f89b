#pragma once
// What the lists of receivables and payables read, and the two changes they make: the documents
// of a date range (open or settled) with their lines, the deletion of a settled document, the
// open items due on a day and the move of one item's due date.
//
//     auto d = daftar_pos::dokumen(db, Sisi::Piutang, false, dari, sampai);   // open ones
//     auto r = daftar_pos::detail(db, Sisi::Piutang, d.baris[0].nomor);
//     auto j = daftar_pos::jatuhTempo(db, Sisi::Hutang, hariIni);
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "receivables/pos_terbuka.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::daftar_pos {

using pos_terbuka::Sisi;

// A receivable or payable as the lists show it. `jumlah` is its amount (`debet` of a receivable,
// `kredit` of a payable), `bayar` what was settled so far.
struct Dokumen {
    QString nomor;
    QString tanggal;  // as stored
    QString kodeMitra;
    QString namaMitra;
    QString keterangan;
    double jumlah = 0;
    double bayar = 0;
    double sisa = 0;
    QString jatuhTempo;  // as stored
};

struct DaftarDokumen {
    QVector<Dokumen> baris;
    double total = 0;  // open: the sum of the balances; settled: of the amounts
};

// The open ('b') or settled ('l') documents dated from `dari` to `sampai`, both days included,
// in the order they were written. One query, on the index of (status, tanggal).
DaftarDokumen dokumen(const QSqlDatabase& db, Sisi sisi, bool lunas, const QDate& dari, const QDate& sampai);

// True for a due date on or before `hariIni` (a date with a time counts by its day): the open
// list draws such a document red. An empty due date is never due.
bool jatuhTempoLewat(const QString& jatuhTempo, const QDate& hariIni);

struct BarisDetail {
    QString noRef;
    QString keterangan;
    double jumlah = 0;
};

struct Detail {
    QVector<BarisDetail> baris;
    double total = 0;
};

// The lines of the document numbered `nomor`, in the order they were added.
Detail detail(const QSqlDatabase& db, Sisi sisi, const QString& nomor);

// Deletes the settled document numbered `nomor` and its lines, nothing else: its receipts or
// payments, book entries, journals and account totals stay. Lines are kept while another
// document still carries the number. Refused (dokumen::Ditolak naming it) when no settled
// document has it any more.
void hapusLunas(Simpanan& s, Sisi sisi, const QString& nomor);

// An open item due on the reminder's day. `bayar` is what was settled so far.
struct Tagihan {
    QString tanggal;
    QString nomor;
    QString nama;
    QString keterangan;
    double bayar = 0;
    double sisa = 0;
    QString jatuhTempo;
};

struct DaftarTagihan {
    QVector<Tagihan> baris;
    double total = 0;  // the sum of the balances
};

// The open items due on `hari` (a stored due date may carry a time), in the order written.
DaftarTagihan jatuhTempo(const QSqlDatabase& db, Sisi sisi, const QDate& hari);

// Moves the due date of the open item `nomor` to `baru`; nothing else changes (not the lines'
// billing dates). Throws GalatData when the date is not valid, and refuses (dokumen::Ditolak
// naming it) when no open item has that number any more, or when the user lacks the side's
// transaction right (pos_terbuka::hakTransaksi).
void ubahJatuhTempo(Simpanan& s, Sisi sisi, const QString& nomor, const QDate& baru);

}  // namespace selvantar::daftar_pos
