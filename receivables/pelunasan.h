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
#include "masterdata/pelanggan.h"
#include "receivables/pos_terbuka.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::pelunasan {

using pos_terbuka::Sisi;

// The way of payment, in the order of the page's "Cara Bayar" list.
enum class Cara { Kas, Bank, Giro };

// `cara_bayar` as stored: "Kas", "Bank", "BG".
QString teksCara(Cara c);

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
};

struct Pelunasan {
    QString nomorDiLayar;  // the RY or PY number shown: its month is kept
    QDate tanggal;
    QString kodeMitra;
    QString namaMitra;
    QString keterangan;
    Cara cara = Cara::Kas;
    bank::Databank bank;                  // with Bank: the bank the page keeps
    std::optional<giro::BayarGiro> giro;  // with Giro: the giro as its dialog handed it over
    QVector<Baris> baris;                 // every row loaded, paid or not
};

// The amount of the page: the sum of its rows' amounts.
double jumlah(const Pelunasan& p);

struct Hasil {
    QString nomor;        // the stored RY/PY number
    QString nomorJurnal;  // GL; empty when nothing was received
    QString nomorBuku;    // KM/BM (KK/BK); empty for a giro or nothing received
    QString nomorGiro;    // GM (GK); empty unless by giro
};

// The save, inside the caller's Simpanan (see above). Rows with nothing received are left
// untouched. Refused with GalatData (nothing written) when the partner has no account, a bank
// is not chosen, or the giro no longer fits the amount.
Hasil simpan(Simpanan& s, Sisi sisi, const Pelunasan& p);

}  // namespace selvantar::pelunasan
