#pragma once
// The sales return: goods taken back from a customer, their value refunded (cash, bank or a
// giro), set off against one of the customer's open receivables, or kept as a credit in the
// customer's favour (a negative receivable); and the pick of a whole earlier sale to return.
//
// The save runs in one `Simpanan`: the "SR" number, the customer marked as used, the header and
// its lines, per line the sale line's returned quantity (a whole-sale return), the stock log and
// the warehouse quantity; the sales journal "pj" (Dr revenue per account, Dr freight 'bkj', Dr
// VAT 'pj'; Cr the refund, Cr the customer's account for the rest) with the refund's book entry
// or giro row and the receivable change; then the cost journal "hpp" (Dr inventory per account,
// Cr cost of goods sold per account, at the items' average cost, which stays as it is), left
// unwritten when it would book nothing. A line of a cashier consignment sale undoes that sale's
// split: its supplier's share of the units returned is debited on the supplier's account (only
// the rest on revenue) and comes off the sale's open payable of that supplier, or, as far as it
// was paid, stays as a claim on the supplier (a negative payable); it carries no cost back.
//
//     penjualan::Retur r;  ... filled from the return page ...
//     if (penjualan::perluTanyaSisa(r) && !konfirmasi(pesanSisaNegatif())) return;
//     const penjualan::ReturTersimpan t = penjualan::simpanRetur(db, sesi.userId, r, jam::sekarang());
//
// A line of a return tied to a sale gives back at most what the sale charged for it
// (pesanMelebihiJual), whoever typed its price. A user the file refuses right 59 returns at the
// price the sale charged, or, by hand, at the item's list price of the unit (hak_harga).
//
// Errors: GalatData for input refused before anything is written (its text is the message,
// title "Pesan"); KunciTerpakai when another save holds the lock; GagalRetur for a failure after
// the lock, everything rolled back.
#include <optional>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "cashbank/bank.h"
#include "cashbank/bayar_giro.h"
#include "cashbank/uang.h"
#include "core/galat.h"
#include "masterdata/barang.h"
#include "masterdata/retur_baris.h"
#include "sales/faktur.h"

namespace selvantar::penjualan {

// One line of the return grid.
struct BarisRetur {
    QString kode;
    QString nama;
    double jumlah = 0;  // in `satuan`
    QString satuan;     // the item's small unit `nunit` or big unit `bunit`
    double harga = 0;   // per `satuan`
    double total = 0;
    // The sale line (`dpenjualan.ID`) the pick of a whole sale filled it from; 0 for a line typed in.
    qint64 idJual = 0;
    // For a line the pick filled: the sale line's own box size, with which a change of unit
    // converts the price it was filled with (retur_baris::hargaDipilih).
    double konversi = 0;
    // For a line the pick filled: the sale line's counts and net price per its own unit, by
    // which its goods are valued (retur_baris::nilaiKembali); also for a sale line with no `ID`.
    std::optional<retur_baris::SisaBaris> sisaJual;
    double hargaBersih = 0;
};

// The return page as it is when "Simpan" is pressed.
struct Retur : uang::Uang {
    QString nomor;  // `txtnomorR`, "SR…"
    QDate tanggal;  // `Text2R`
    QString kodePelanggan;
    QString namaPelanggan;
    QString keterangan = QStringLiteral("-");
    // The sale returned (`Text5R`) when "Retur semua barang …" is ticked; empty otherwise.
    QString nomorJual;
    // How the refund goes; BelumDipilih is not offered by the page and counts as cash.
    double total = 0;       // goods T
    double biayaKirim = 0;  // freight F
    double ppn = 0;         // VAT V
    double totals = 0;      // grand total G = T + F + V
    double bayar = 0;       // refund R
    double sisa = 0;        // rest S = G − R
    // What becomes of the rest: empty (not decided: the window asks), "t" (kept as a negative
    // receivable) or the number of the open receivable it reduces.
    QString nomorPiutang;
    QVector<BarisRetur> baris;
};

struct ReturTersimpan {
    QString nomor;
    QString nomorJurnal;     // "pj"
    QString nomorJurnalHpp;  // "hpp"; empty when the goods carried no cost back
    QString nomorBuku;       // the refund's "KK" or "BK" entry
    QString nomorGiro;       // the giro given
    QString nomorBayar;      // the "RY" receipt that reduced the chosen receivable
    QString nomorPiutang;    // the "RN" negative receivable
    double hpp = 0;          // cost of the goods taken back
};

class GagalRetur : public Galat {
public:
    using Galat::Galat;
};

// "Ada masalah dalam proses , coba periksa transaksi Anda dan Anda restart program Anda!!",
// title "Pesan": what a failure after the lock says.
QString pesanGagalRetur();
// The two lines asked (title "PESAN") when a rest is left and nothing was decided for it.
QString pesanSisaNegatif();

// "Barang <kode> pada penjualan <nomor>: <jumlah> <satuan> kembali senilai <total>, lebih dari harga
// jualnya <dijual>. ...": a line of a return tied to a sale giving back more than the sale charged.
QString pesanMelebihiJual(const BarisRetur& b, const QString& nomorJual, double dijual);
// `hrjual.cara_bayar`.
QString teksCaraBayarRetur(const Retur& r);

// True when the rest is not 0 and nothing was decided for it: the window asks pesanSisaNegatif
// and, on Yes, sets `nomorPiutang` to "t".
bool perluTanyaSisa(const Retur& r);

// The way of payment (`bhutang.cara_bayar`) of the "PY" with which a consignment return takes
// the supplier's share off the payable: "Retur", not a cash payment.
QString caraSetoffRetur();
// The caption of the page's tick that ties a return to an earlier sale ("Retur semua barang …").
QString teksReturSemua();
// A line of a return not tied to a sale whose item is a consignment item: GalatData naming the
// item and its supplier and saying to return it through its sale (the tick, then the sale), or,
// when no sale on file has any of it left to return, saying so.
void periksaKonsinyasiTanpaJual(const QSqlDatabase& db, const BarisRetur& baris);

// The refusals before the lock (GalatData with the message, in this order): customer code or
// name or remark empty, or a goods total of 0; a refund by bank without a bank, by giro without a
// giro or with one that no longer fits the refund; a line whose quantity is not above 0
// (barang::periksaJumlahRetur; a whole-sale return's line may stay at 0) or whose unit is
// neither of its item's, or, on a return not tied to a sale, of a consignment item
// (periksaKonsinyasiTanpaJual);
// a chosen receivable that is not open or no longer covers the rest (naming the receivable).
void periksaRetur(const QSqlDatabase& db, const Retur& r);

// Checks (periksaRetur) and saves the return in one `Simpanan` of the user; `jam` is the
// window's clock (the stock log's time). See the top. Under the lock a line of a whole-sale
// return may take back no more than its sale line has left to return (counted in the sale line's
// units and box size; a big-unit line whose item's box changed since comes back in small units),
// its freight and VAT must be what its goods carry back (bebanRetur), and the chosen receivable
// must still cover the rest; else dokumen::Ditolak naming the item and the sale, the figures, or
// the receivable. The sale line itself keeps its price: only its returned and returnable counts
// move.
ReturTersimpan simpanRetur(const QSqlDatabase& db, const QString& userId, const Retur& r, const QDateTime& jam);

// A sale picked for a whole return: its customer, a line per sale line with what is not yet
// returned at the line's net price (retur_baris::tawaranSisa), and the freight and VAT those goods
// carry back (bebanRetur: all that is left of them).
struct PenjualanRetur {
    QString nomor;
    QString kodePelanggan;
    QString pelanggan;
    double biayaKirim = 0;
    double ppn = 0;
    QVector<BarisRetur> baris;
};

// The sale `nomor` as stored, lines in entry order; none when there is no such sale.
std::optional<PenjualanRetur> bacaPenjualanRetur(const QSqlDatabase& db, const QString& nomor);

// The freight and VAT a return of goods `kembali` (the lines' quantity × net price) carries back
// from the sale `nomorJual` (retur_baris::bebanRetur).
retur_baris::Beban bebanRetur(const QSqlDatabase& db, const QString& nomorJual, const retur_baris::Kembali& kembali);

// The goods of return lines as bebanRetur weighs them: the sum of their totals.
double nilaiBarangRetur(const QVector<BarisRetur>& baris);
// The same, and of them the goods of sale lines that carried VAT: each line comes back to the sale
// line it was filled from, or a line typed in to the sale's first line of its item.
retur_baris::Kembali kembaliRetur(const QSqlDatabase& db, const QString& nomorJual, const QVector<BarisRetur>& baris);

}  // namespace selvantar::penjualan
