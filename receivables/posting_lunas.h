#pragma once
// Batch settlement of open receivables: the list a user ticks, the recap set, and the posting
// that pays every receivable of the recap in full by cash with one receipt each and books the
// money in one journal.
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

// Which open receivables the list shows.
enum class Saring { Semua, Pelanggan, Salesman, Dari };

struct Saringan {
    Saring jenis = Saring::Semua;
    QString nilai;  // the customer code or the salesman
    QDate dari, sampai;
};

// What the recap prints as the filter ("Semua", the salesman, the from-date, the customer code).
QString teksSaringan(const Saringan& s);

// Rebuilds the user's scratch rows (`temp_report` of `userId` only) from the open receivables
// the filter selects, one row per receivable. Returns how many.
int isiDaftar(const QSqlDatabase& db, const QString& userId, const Saringan& s);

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
};

struct HasilPosting {
    QStringList nomorBayar;  // one RY per receivable, in the recap's order
    QString nomorJurnal;
    double total = 0;
};

// The text of the refusal when a receivable changed after its recap was printed.
QString pesanRekapBerubah();

// In one save: per receivable an RY receipt "Kas", "Auto Posting" with one line settling its
// whole balance; then one journal 'pt' "Posting Pelunasan Piutang": the chosen account debited
// with the total, each customer receivable account credited with its own sum. Every
// receivable is read again first: when one is no longer open with the balance of the recap,
// nothing is written and GalatData(pesanRekapBerubah()) is thrown. `maju` is called after
// each receipt with how many are done.
HasilPosting posting(const QSqlDatabase& db, const QString& userId, const Posting& p,
                     const std::function<void(int)>& maju = {});

}  // namespace selvantar::posting_lunas
