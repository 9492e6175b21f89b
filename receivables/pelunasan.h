#pragma once
// The settlement page of a partner's open items: a customer's receipt ("Pembayaran Piutang") or a
// supplier's payment, the open items it is loaded with, the amounts typed against them and the
// one save that stores it all. The page window gathers the rows and the way of payment; the
// rules live here, by side, so the receipt and the payment windows share them.
//
//     Simpanan s(db, userId);
//     pelunasan::Pelunasan p;             // the page as it stands
//     p.nomorDiLayar = txtnomor->text(); ...
//     p.baris << pelunasan::Baris{nomorPiutang, kolom1, kolom2, jumlahDiKolom4};
//     const pelunasan::Hasil h = pelunasan::simpan(s, pos_terbuka::Sisi::Piutang, p);
//     s.selesai();
//
// One save writes, all or nothing: the receipt or payment with a line per row paid, each paid
// item settled from its stored balance (its instalment counter moved by one step), and when the
// amount is not 0 the journal ("pt" or "ht") whose every line goes through the posting rule,
// and the cash-book or bank-book entry or the giro's register row.
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "cashbank/bank.h"
#include "cashbank/bayar_giro.h"
#include "cashbank/buku.h"
#include "cashbank/uang.h"
#include "masterdata/pelanggan.h"
#include "receivables/pos_terbuka.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::pelunasan {

using pos_terbuka::Sisi;

// The way of payment and the money of a page: the one payment shape of every document.
using uang::CaraBayar;
using uang::Uang;

// The journal kind of the side: "pt" for receipts, "ht" for payments.
QString kodeJurnal(Sisi sisi);

// The partner's open items ('b') by date, as "Refresh" lists them; with `cari` not empty, only
// those whose description contains it (matched literally, "%" and "_" included).
QVector<pelanggan::PiutangTerbuka> bacaTerbuka(const QSqlDatabase& db, Sisi sisi, const QString& kodeMitra,
                                               const QString& cari = {});

// The instalment counter a receivable holds now (0 for a payable or a missing item).
int angsKeTersimpan(const QSqlDatabase& db, Sisi sisi, const QString& nomor);

// The step an amount moves the counter by: +1 received, −1 given back, 0 nothing (at two
// decimals).
int langkahAngsKe(double jumlah);

// One row of the page: the item it names and the amount typed against it.
struct Baris {
    QString nomor;       // the item's number (the key the save settles by)
    QString noRef;       // column 1 as shown: the item's reference, or its number after "Refresh"
    QString keterangan;  // column 2
    double jumlah = 0;   // column 4, the amount received or paid now
    // Column 3: the item's balance as the page loaded it (what the amount was typed against);
    // none when the caller showed none.
    std::optional<double> sisaDimuat;
};

struct Pelunasan : Uang {
    QString nomorDiLayar;  // the RY or PY number shown: its month is kept
    QDate tanggal;
    QString kodeMitra;
    QString namaMitra;
    QString keterangan;
    QVector<Baris> baris;  // every row loaded, paid or not
};

// The amount of the page: the sum of its rows' amounts.
double jumlah(const Pelunasan& p);

// True when some row pays an amount other than 0. A page that pays nothing is refused
// ("Masih ada data yang belum diisi!") before a number is taken.
bool adaYangDibayar(const Pelunasan& p);

// Which way the page's money goes and how much of it: a receipt in and a payment out, each by
// its amount; a page whose amounts add up below 0 (a credit given back) the other
// way by the amount given back, so the journal and the cash or bank book carry it as money out of
// a receipt (a payment to the customer) or into a payment (a refund from the supplier), by giro
// too: a giro the shop issues to the customer, one it receives from the supplier.
struct Arus {
    kasbank::Arah arah = kasbank::Arah::Masuk;
    double jumlah = 0;
};
Arus arusUang(Sisi sisi, const Pelunasan& p);

struct Hasil {
    QString nomor;        // the stored RY/PY number
    QString nomorJurnal;  // GL; empty when nothing was received
    QString nomorBuku;    // KM/BM (KK/BK); empty for a giro or nothing received
    QString nomorGiro;    // GM (GK); empty unless by giro
};

// Whether `jumlah` may be set against an item whose balance is `sisa`. A receipt may take a
// receivable past 0 (the customer paid more than it owed). A payment never takes a payable past 0:
// at most what a bill still owes. A partner's credit (a negative item), on either side, is given
// back or used in any part up to the whole, never past it: the rest stays the partner's credit.
bool bolehDibayar(Sisi sisi, double sisa, double jumlah);

// Why `jumlah` may not be set against item `nomor` whose balance is `sisa` (bolehDibayar); empty
// when it may: a credit given back past its whole names the credit and the amount
// (pesanKembaliLebih), a payment past a bill says pesanBayarLebih.
QString pesanTolakBayar(Sisi sisi, const QString& nomor, double sisa, double jumlah);

// Said when a payment takes a payable past 0.
QString pesanBayarLebih();  // "Jumlah bayar lebih besar, silahkan di rubah"
// Said when more than a partner's credit `sisa` (below 0) would be given back of it.
QString pesanKembaliLebih(const QString& nomor, double sisa, double jumlah);

// The save, inside the caller's Simpanan (see above). Rows with nothing received are left
// untouched. Refused with GalatData (nothing written) when the partner has no account, a bank
// is not chosen, the giro no longer fits the amount, a row pays more than its payable's balance
// (pesanBayarLebih), or a row gives back more than a partner's credit (pesanKembaliLebih). Each
// paid item is read again under the lock: one settled meanwhile, or one whose balance changed
// since the page loaded it (`sisaDimuat`), whatever the amount, is refused with dokumen::Ditolak
// naming the item. (A receipt may take a receivable beyond 0, as the page allows, only while the
// item still has the balance the page showed; a row without a loaded balance is refused only when
// its amount passes the balance stored now.) A page below 0 gives a credit back, by cash, bank or
// giro alike (arusUang): a giro issued to the customer, or received from the supplier.
Hasil simpan(Simpanan& s, Sisi sisi, const Pelunasan& p);

// ---- What every document that moves a partner's money shares (receipts, payments and the
// receivables and payables entered by hand) ----

// The partner's receivable or payable account, as its row names it. GalatData when the partner
// has none.
kasbank::AkunKas akunMitra(const QSqlDatabase& db, Sisi sisi, const QString& kode);

// The journal lines of the money: uang::barisUang.
using uang::barisUang;

// What the book entry or the giro row of a document copies.
struct CatatanUang {
    Sisi sisi = Sisi::Piutang;  // whose partner
    QDate tanggal;
    QString noRef;          // the document's stored number
    QString keterangan;     // of a bank entry
    QString keteranganKas;  // of a cash entry
    kasbank::AkunKas mitra;  // the partner's account: the entry's one line
    QString kodeMitra;
    QString namaMitra;
    double jumlah = 0;
};

// The money's record besides the journal, inside the save: the cash or bank entry of `jumlah`
// in that direction, or the giro's row in the register (a received giro with the partner who
// gave it; an issued one with the partner in both the customer and the supplier columns; a
// received giro passed on moved to 'mp'). Sets `nomorBuku` or `nomorGiro` of `hasil`.
void catatUang(Simpanan& s, kasbank::Arah arah, const Uang& u, const CatatanUang& c, Hasil& hasil);

}  // namespace selvantar::pelunasan
