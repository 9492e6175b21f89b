#pragma once
// Batch postings of open receivables: the list a user ticks, the recap set, and the posting
// that pays every receivable of the recap by cash with one receipt each and books the money in
// one journal. Two variants share all of it: the settlement pays each receivable's whole
// balance; the instalment posting collects one instalment of each (its `nilai_pot`).
//
//     posting_lunas::Saringan f{posting_lunas::Saring::Pelanggan, "C01"};
//     posting_lunas::isiDaftar(db, userId, f);                 // the user's temp_report rows
//     auto rekap = posting_lunas::tandaiPosting(db, userId, dicentang, tidakDicentang);
//     auto hasil = posting_lunas::posting(db, userId, {rekap, "01.111", "Kas", tanggal, nomorRy});
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace selvantar::posting_lunas {

enum class Varian {
    Pelunasan,  // every balance paid in full
    Angsuran,   // one instalment of each receivable
};

// Which open receivables the list shows. SalesmanDari: the salesman's within the date range;
// Tidak: none (a combination of filter ticks that selects nothing).
enum class Saring { Semua, Pelanggan, Salesman, Dari, SalesmanDari, Tidak };

struct Saringan {
    Saring jenis = Saring::Semua;
    QString nilai;  // the customer code or the salesman
    QDate dari, sampai;
};

// The instalment of a receivable, as an SQL expression over its columns `debet`, `angs` and
// `sisa` (for `angs` > 0): debet / angs rounded to cents, or the whole balance when that is less,
// or when what would be left is only the cents the rounding leaves over (at most angs x 0.01).
// So 1,000 in 3 gives 333.33, 333.33, 333.34, and 100 in 7 six of 14.29 and 14.26.
QString rumusAngsuran();

// What the recap prints as the filter ("Semua", the salesman, the from-date, the customer code).
QString teksSaringan(const Saringan& s);

// Rebuilds the user's scratch rows (`temp_report` of `userId` only) from the open receivables
// the filter selects, one row per receivable. Returns how many. The instalment variant first
// writes the instalment of every selected receivable with a plan (`angs` > 0) into its
// `nilai_pot`, in one save (throws KunciTerpakai when another save holds the lock); a
// receivable without a plan keeps its `nilai_pot` and lists an instalment of 0.
int isiDaftar(const QSqlDatabase& db, const QString& userId, const Saringan& s,
              Varian varian = Varian::Pelunasan);

// The term editor of the instalment posting: the open receivable `nomor` gets `angs` instalments,
// counter `angsKe`, and its instalment from the new term, in one save. Returns the new
// instalment. Throws GalatData when either number is not above 0, and refuses
// (dokumen::Ditolak naming it) when no open receivable has that number any more.
double ubahJangka(const QSqlDatabase& db, const QString& userId, const QString& nomor, int angs, int angsKe);

// The query that reads the list back: id, then the fourteen list columns in their order.
QString perintahDaftar();

// Every receivable of a customer, open or settled, takes the customer's salesman; one
// set-based update in one save. Throws KunciTerpakai when another save holds the lock.
void isi_sales_piutang(const QSqlDatabase& db, const QString& userId);

// The distinct customer codes and salesmen of the open receivables, for the filter boxes.
QStringList kodePelangganTerbuka(const QSqlDatabase& db);
QStringList salesTerbuka(const QSqlDatabase& db);

// A receivable of the recap set, with its values as they were read when the recap was made.
struct Piutang {
    QString nomor;
    QDate tanggal;
    QString noRef;
    QString kodePelanggan;
    QString namaPelanggan;
    QString keterangan;
    double debet = 0, kredit = 0, sisa = 0;
    int angs = 0, angsKe = 0;
    double nilaiPot = 0;

    // What the instalment posting collects: `nilai_pot`, or nothing without a plan.
    double angsuran() const { return angs > 0 && nilaiPot > 0 ? nilaiPot : 0.0; }
};

// Stores the ticks (`status2` 'y' for ticked, 'n' for the listed but unticked receivables)
// in one save and returns the recap set: the ticked receivables that are still open, in the
// order customer code, then date. Throws KunciTerpakai when another save holds the lock.
QVector<Piutang> tandai_posting(const QSqlDatabase& db, const QString& userId, const QStringList& dicentang,
                                const QStringList& tidakDicentang);

struct Posting {
    QVector<Piutang> rekap;
    QString perkiraan;       // the account that receives the money
    QString namaPerkiraan;
    QDate tanggal;           // the posting date
    QString nomorDiLayar;    // the next RY number shown; its month is kept
    Varian varian = Varian::Pelunasan;
};

struct HasilPosting {
    QStringList nomorBayar;  // one RY per receivable, in the recap's order
    QString nomorJurnal;
    double total = 0;
};

// The text of the refusal when the receivable `nomor` changed after its recap was printed.
QString pesanRekapBerubah(const QString& nomor);

// In one save: per receivable an RY receipt "Kas", "Auto Posting" with one line settling its
// whole balance (the instalment variant: its instalment, the counter `angs_ke` moving on by one;
// a receivable without an instalment is passed over); then one journal 'pt' "Posting Pelunasan
// Piutang" ("Posting Angsuran Piutang"): the chosen account debited with the total, each
// customer receivable account credited with its own sum. Every receivable is read again first:
// when one is no longer open with the balance of the recap (for instalments also with its
// counter and instalment), nothing is written and dokumen::Ditolak(pesanRekapBerubah(nomor)) is
// thrown (one settled meanwhile: pos_terbuka's refusal "... sudah lunas").
// `maju` is called after each receivable with how many are done.
HasilPosting posting(const QSqlDatabase& db, const QString& userId, const Posting& p,
                     const std::function<void(int)>& maju = {});

}  // namespace selvantar::posting_lunas
