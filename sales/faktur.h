#pragma once
// The sales invoice save, and the payment records every sales document writes (invoice, order,
// return): the giro received or given with its register row, and the cash or bank refund entry.
//
// An invoice as the sales window holds it is saved in one `Simpanan`: its number, the customer
// marked as used, the receivable for what is left on credit, the sales journal "pj" (payment,
// receivable, freight, VAT, revenue per account), the giro row, the header, per line its row
// (with its share of the VAT by its total, the last line taking the rest, and its cost), its
// stock-log row and the item's issued and warehouse quantities, and the cost journal "hpp"
// (cost per account, then inventory per account) at the items' average cost.
//
// An invoice of a sales order ("Dari Order") takes the order's down payments as one advance: its
// debit side is the amount paid now and a line on 'umj' for the rest (T − J, charged to the order
// row's advance); each line is delivered on the order's line of its item before it is written;
// after the lines the order's remainder and status are set, and only what the chain's invoices
// billed beyond all its down payments becomes a receivable, with a journal of its own. Under the
// lock the order row must still be open with the unused down payment the page shows, and each
// line may deliver no more than its order line has left (another invoice of the order may have
// come first); else dokumen::Ditolak.
//
// Each line was priced with the item as the window read it. Under the lock the save refuses
// (dokumen::Ditolak naming the item) a line in the big unit whose item now holds another number of
// small units in it than the line was priced for (`konversi`): it would issue that many at the
// price of the old box. With 'cekharga' on (a price below cost needs a supervisor's approval) it
// also refuses a line whose price is now below the item's cost when that cost rose above the one
// the price was checked or approved against (`hpp`): the user asks for the approval again. A line
// with no such cost (its price box left without Enter) is refused when its price is below the
// item's cost (dokumen::Ditolak, pesanDibawahHpp): it has not been approved.
//
// A user the file refuses right 59 ("Boleh Merubah Harga Jual") saves no line at a price other
// than one of the price basis in its unit or, from an order, its order line's (hak_harga); the
// save asks it under the lock.
//
// With `jumlahakhir` "n" (lines may not take more than the warehouse holds) the save reads each
// item's warehouse quantity again under the lock, whatever the kind of invoice, and refuses
// (dokumen::Ditolak, pesanStokKurang) when the invoice's lines of the item take more.
//
//     penjualan::Faktur f;  ... filled from the invoice page ...
//     const penjualan::Tersimpan t = penjualan::simpan(db, sesi.userId, f, jam::sekarang());
//     if (t.nomor != f.nomor) txtnomor->setText(t.nomor);
//
// Errors: GalatData for input refused before anything is written (its text is the message to
// show, title "Pesan"), among them an order that is gone or an item not on the order; KunciTerpakai
// when another save holds the
// lock; GagalSimpan for a failure after the lock, when everything the save had written (rows,
// counters, the lock) has been rolled back.
#include <optional>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "cashbank/bank.h"
#include "cashbank/bayar_giro.h"
#include "cashbank/uang.h"
#include "core/galat.h"
#include "ledger/posting.h"
#include "masterdata/barang.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::penjualan {

// The kind of invoice ("Tipe Transaksi"): stored in `tipe` as "jl", "do" or "p".
enum class Jenis { JualLangsung, DariOrder, Penyesuaian };

// `tipe` as stored: "jl", "do", "p".
QString kodeJenis(Jenis jenis);

// The payment way chosen for the amount paid now.
using uang::CaraBayar;

// `cara_bayar` of a sales document: "Bank", "BG", or for cash (or no way chosen) "Kas" when
// something is paid and `tanpaBayar` when nothing is.
QString teksCaraBayar(CaraBayar cara, double bayar, const QString& tanpaBayar);

// One grid line.
struct BarisFaktur {
    QString kode;
    QString nama;
    double jumlah = 0;  // in the line's unit
    QString satuan;     // the item's small unit `nunit` or big unit `bunit`
    double harga = 0;   // per unit of the line, after its discounts
    double total = 0;
    QString diskon;          // the chain of discounts as shown ("10:5"), stored as text
    double hargaAsli = 0;    // the price before the discounts
    // What the window priced the line with, as it read the item then; none when not known. The
    // save compares them with the item under the lock (see the top of this file).
    std::optional<double> konversi;  // small units in the item's big unit
    std::optional<double> hpp;       // cost of one unit of the line that the price was held against
};

// The invoice page as it is when "Simpan" is pressed.
struct Faktur : uang::Uang {
    QString nomor;  // the number shown (`txtnomor`), "ST…" or "SA…"
    QDate tanggal;      // `Text2`
    QDate jatuhTempo;   // due date of the receivable (`Text3`)
    QString kodePelanggan;  // `txtkode`
    QString namaPelanggan;  // `txtnama`
    QString sales;          // `TxtSales`
    QString keterangan = QStringLiteral("-");  // `txtket`
    QString referensi = QStringLiteral("-");   // `txtref`: the reference of a direct sale
    QString dariNomor;   // `Text4`: the sale an adjustment refers to
    QString nomorOrder;  // `Text5`: the order being invoiced
    Jenis jenis = Jenis::JualLangsung;
    double total = 0;          // goods total `txttotal`
    double biayaKirim = 0;     // freight `txtbiaya`
    double ppn = 0;            // VAT `TxtPPn`
    double totals = 0;         // grand total `totals`
    double uangMukaOrder = 0;  // the order's down payments `txtuangmuka`
    double bayar = 0;          // paid now `tjumlah`
    double sisa = 0;           // left on credit `txtsisa`; negative when more was paid
    QVector<BarisFaktur> baris;
};

// What the save stored.
struct Tersimpan {
    QString nomor;          // the invoice's number (the window shows it when it differs)
    QString nomorJurnal;    // the sales journal
    QString nomorJurnalHpp; // the cost journal
    QString nomorPiutang;   // empty when nothing is left on credit
    QString nomorJurnalOrder;  // an order's invoice: the journal of what exceeds its down payments
    QString nomorGiro;      // empty unless paid by giro
    double hpp = 0;         // cost of the goods sold
};

// A failure after the lock was taken; everything the save wrote is rolled back. Its text is the
// error's description, shown with the title judulGagal().
class GagalSimpan : public Galat {
public:
    using Galat::Galat;
};

// Messages of the save; the first refusals' are dokumen::pesanBelumLengkap and pesanPilihCaraBayar.
QString pesanJatuhTempo();      // "Maaf penyimpanan gagal , Pelanggan ... jatuh tempo, !"
QString pesanUangMukaTanpaOrder();
// VAT typed on an invoice whose goods are all VAT-free ("NON-BKP"): it has nothing to be charged on.
QString pesanPpnTanpaBkp();
// "Jumlah stok <name> di gudang tidak mencukupi, tinggal <warehouse> <small unit> !"
QString pesanStokKurang(const barang::Barang& item);
// "Harga pokok barang <code> sudah naik menjadi <cost> per <unit>, harga jual <price> perlu
// dikonfirmasi lagi"
QString keadaanHargaPokok(const barang::Barang& item, const QString& satuan, double hpp, double harga);
// A line priced below the cost with no approval, at the save.
QString pesanDibawahHpp(const barang::Barang& item, const QString& satuan, double hpp, double harga);
QString judulGagal();           // "Tulis pesan dibawah ini !!kemudian periksa transaksi Anda"

// A sale on "Kas" with nothing paid whose rest would be left on credit: the cashier meant cash,
// so the window asks tanyaSisaJadiPiutang before saving it as a receivable.
bool sisaKasJadiPiutang(const Faktur& f);
// "Sisa Rp <rest> dijadikan piutang <customer's name>?"
QString tanyaSisaJadiPiutang(const Faktur& f);

// The refusals before the lock (GalatData with the message, in this order): customer code or
// name, remark or reference empty, or a goods total of 0; an amount paid without a way of paying,
// or "Bank" without a bank; an order's down payment on an invoice not made from an order; a line
// whose unit is neither of its item's units; a goods total, grand total or rest that is not what
// the lines make (dokumen::periksaJumlah); with the 'jatuhtempo' switch on, a rest left on
// credit by a customer with receivables due on or before `hariIni`; by giro, no giro kept or one
// that no longer fits the amount paid now (the giro dialog's messages).
void periksa(const QSqlDatabase& db, const Faktur& f, const QDate& hariIni);

// Checks (periksa) and saves the invoice in one `Simpanan` of the user; `jam` is the window's
// clock: its time goes into the stock log, its date decides what is overdue. See the top. The
// user must hold the sales rights 5 and 51 (Simpanan::periksaHak), as returns 53 and orders 52.
Tersimpan simpan(const QSqlDatabase& db, const QString& userId, const Faktur& f, const QDateTime& jam);

// ---- Payment records of the sales documents ----

// The sales document a payment record belongs to: the invoice, order or return.
struct DokumenJual {
    QString nomor;
    QDate tanggal;
    QString kodePelanggan;
    QString namaPelanggan;
    QString keterangan;
};

using giro::GiroTercatat;

// `bayarbg` (invoice) and `bayarbg2` (an order's down payment): the giro received for the
// amount `jumlah` paid now. Dr 'bg' the giro's value, Dr the giro's rest account the shortfall
// `jumlah` − value; and its register row (`tulis_bg_masuk`, `tulis_bg_masuk1`): a new "GM" row,
// 'mb', with the customer, the document's number and date. GalatData when the giro no longer fits
// the amount or the 'bg' link is missing.
GiroTercatat bayarbg(Simpanan& s, const giro::BayarGiro& g, double jumlah, const DokumenJual& d);

// The debit lines of an amount received now (uang::tulisUang): cash on 'kas', the chosen bank's
// account, or the giro's lines with its register row (`bayarbg`), whose number is returned.
QString tulisBayar(Simpanan& s, QList<ledger::BarisJurnal>& baris, const uang::Uang& u, double jumlah,
                   const DokumenJual& d);

// `bayarbg3` (a return's refund): the giro given for `jumlah`. A received giro passed on credits
// 'bg' and only moves its register row from 'mb' to 'mp' (refused when it is no longer 'mb'); a
// new giro of the company's bank credits 'hg' and gets a new "GK" row, 'kb', with the customer in
// both the customer and the supplier columns (`tulis_bg_keluar`). The shortfall is credited to
// the giro's rest account.
GiroTercatat bayarbg3(Simpanan& s, const giro::BayarGiro& g, double jumlah, const DokumenJual& d);

// `tulis_kas_keluar`: a return's refund paid in cash, a "KK" cash-book entry on the 'kas' link
// account with one line on the customer's receivable account, both for the refund `jumlah`.
// Returns its number.
QString tulis_kas_keluar(Simpanan& s, const DokumenJual& d, double jumlah);

// `tulis_bank_keluar`: the same refund paid through the bank `b`, a "BK" bank-book entry.
QString tulis_bank_keluar(Simpanan& s, const DokumenJual& d, const bank::Databank& b, double jumlah);

}  // namespace selvantar::penjualan
