#pragma once
// Open items: receivables of customers and payables of suppliers, and the receipts and payments
// that settle them. The one place that writes these records; every caller runs it inside its own
// `Simpanan`, so a document, its lines, the items it settles and its counters are stored
// together or not at all.
//
//     Simpanan s(db, userId);
//     pos_terbuka::Pembayaran bayar{...};
//     bayar.baris << pos_terbuka::lunasi(s, pos_terbuka::Sisi::Piutang, nomorPiutang, 400);
//     const QString nomor = pos_terbuka::tulisPembayaran(s, pos_terbuka::Sisi::Piutang, bayar);
//     s.selesai();
//
// Rules the readers rely on: a new item has nothing settled and its whole amount outstanding;
// settling r adds r to the settled column and takes r off `sisa`; an item is 'l' from the
// settlement that leaves `sisa` at exactly 0 and is never reopened; a negative balance stays
// open; lines carry their document's number and add up to its amount.
#include <functional>

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVector>

#include "core/panjang.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::pos_terbuka {

// Lengths of the typed texts of a document, its lines and a receipt or payment: those of the
// journal that takes the same texts.
inline constexpr int panjangNoRef = panjang::pendek;
inline constexpr int panjangKeterangan = panjang::lain;

// Whose open items: customers' receivables (`piutang`, RN; receipts `bpiutang`, RY) or
// suppliers' payables (`hutang`, PN; payments `bhutang`, PY).
enum class Sisi { Piutang, Hutang };

// The right of the side's transaction window ("Membuat Transaksi Baru" of receivables or of
// payables): what the saves of its documents, receipts and terms ask.
int hakTransaksi(Sisi sisi);

// One line of a receivable or payable.
struct BarisDokumen {
    QString noRef;
    QString keterangan;
    double jumlah = 0;  // `debet` of a receivable's line, `kredit` of a payable's
};

// A receivable or payable document.
struct Dokumen {
    // The number the page shows (its month is kept), or empty: built from today's date.
    QString nomor;
    QDate tanggal;
    QDate jatuhTempo;
    QString kodeMitra;  // customer or supplier code
    QString namaMitra;  // its name, copied
    QString noRef;
    QString keterangan;
    // The amount (`debet` of a receivable, `kredit` of a payable), also its first `sisa`.
    // Negative for the credit a return leaves when it is set against no item.
    double jumlah = 0;
    // The lines' billing date (`tgl_tagih`); not written when invalid (sales, purchases).
    QDate tglTagih;
    // Receivables only: the salesman, the instalments, the instalment number and amount.
    QString sales;
    int angs = 0;
    int angsKe = 0;
    double nilaiPot = 0;
    // None at all for a return's credit; otherwise they add up to `jumlah`.
    QVector<BarisDokumen> baris;
};

// One item reduced by a receipt or payment (`dbpiutang`, `dbhutang`).
struct BarisPembayaran {
    QString noRef;
    QString keterangan;
    double jumlah = 0;
    double sebelumnya = 0;  // the item's balance before
    double sisa = 0;        // the item's balance after
    QDate tanggalItem;      // the item's date (`tanggal_st`, `tanggal_pt`)
};

// A receipt or payment document (`bpiutang`, `bhutang`); its `jumlah` is the sum of its lines.
struct Pembayaran {
    // The number the page shows (its month is kept), or empty: built from today's date.
    QString nomor;
    QDate tanggal;
    QString kodeMitra;
    QString namaMitra;
    QString caraBayar = QStringLiteral("Kas");  // "Kas", "Bank" or "BG"
    QString kodeBank;                           // with "Bank"
    QString noBg;                               // with "BG": the giro's own number
    QString keterangan;                         // stored up to its first 50 characters
    QVector<BarisPembayaran> baris;
};

// The prefix of the side's documents ("RN", "PN") and of its receipts or payments ("RY", "PY").
QString prefixDokumen(Sisi sisi);
QString prefixPembayaran(Sisi sisi);

// The refusal, on three lines, of an open item chosen for a return's rest that is smaller than
// that rest: the choosers say it, and the return's save when the item has shrunk meanwhile.
QString pesanItemKecil(Sisi sisi);

// Writes the document, open ('b') with nothing settled, and its lines (its number, partner and
// date copied onto each). Returns the number stored, made under the save's lock (its counter is
// raised). Throws GalatData when the lines do not add up to the amount.
QString tulisDokumen(Simpanan& s, Sisi sisi, const Dokumen& d);

// Writes the receipt or payment and its lines. Returns the number stored, made under the save's
// lock (its counter is raised).
QString tulisPembayaran(Simpanan& s, Sisi sisi, const Pembayaran& p);

// Settles `jumlah` against the item numbered `nomor`, as it is stored now (not as a page loaded
// it): adds it to the settled column (`kredit` of a receivable, `debet` of a payable), takes it
// off the stored `sisa` (rounded to two decimals) and makes the item 'l' when that leaves 0; a
// settled item stays settled. Returns the settlement line: the amount, the balance before and
// after, and the item's reference, description and date. Throws GalatData when no item has the
// number, and refuses (dokumen::Ditolak, naming it) an item already settled: the lists offer
// open items only, so it was settled after its window read it. A receivable's instalment counter `angs_ke` moves by `langkahAngsKe` in the same
// update (a payable has none). `periksa`, when given, sees the settlement line before the item is
// written and may refuse it by throwing: a caller's own check then speaks before the file's rules.
BarisPembayaran lunasi(Simpanan& s, Sisi sisi, const QString& nomor, double jumlah, int langkahAngsKe = 0,
                       const std::function<void(const BarisPembayaran&)>& periksa = {});

// The same two writes for a save that settles many items (the batch postings): each statement
// is prepared once for the whole save instead of once per call. The rules are those above.
class Pelunasan {
public:
    Pelunasan(Simpanan& s, Sisi sisi) : s_(s), sisi_(sisi) {}
    Pelunasan(const Pelunasan&) = delete;
    Pelunasan& operator=(const Pelunasan&) = delete;

    BarisPembayaran lunasi(const QString& nomor, double jumlah, int langkahAngsKe = 0,
                           const std::function<void(const BarisPembayaran&)>& periksa = {});
    QString tulisPembayaran(const Pembayaran& p);

private:
    // The statement of that text, prepared on first use, run with these values.
    QSqlQuery& jalankan(const QString& perintah, const QVariantList& nilai);

    Simpanan& s_;
    Sisi sisi_;
    QHash<QString, QSqlQuery> siap_;
};

// ---- The rest of a return's value that was not refunded ----

// A return's rest set against the partner's open items: against one chosen item, through a
// receipt or payment of the rest whose one line names the item, the item settled by the rest;
// or, with no item chosen, as a new negative item of minus the rest, with no due date and no
// lines, which stays open until something is set against it.
struct SisaRetur {
    QString nomorItem;        // the chosen item; empty: a negative item
    QString noRefItem;        // the chosen item's reference as its chooser handed it over; empty:
                              // the reference the item holds
    QDate tanggal;            // the return's date
    QDate jatuhTempo;         // the negative item's due date; none when invalid
    QString kodeMitra;
    QString namaMitra;
    QString noRetur;          // the negative item's reference
    QString keterangan;       // the negative item's description (the return's remark)
    QString keteranganBayar;  // the receipt's or payment's description, also on its line
    QString caraBayar = QStringLiteral("Kas");
    QString kodeBank;
    QString noBg;
    double jumlah = 0;        // the rest, above 0
};

// Writes it inside the caller's save; returns the number of the receipt or payment, or of the
// negative item. GalatData when the chosen item is missing; dokumen::Ditolak when it is settled
// or with pesanItemKecil when its balance, as stored now, is smaller than the rest (another user
// settled part of it since it was chosen).
QString catatSisaRetur(Simpanan& s, Sisi sisi, const SisaRetur& r);

}  // namespace selvantar::pos_terbuka
