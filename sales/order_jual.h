#pragma once
// Sales orders: the save of a new order, of a further down payment on an open order and the
// rewrite of an order opened for editing, the advance of an order chain, and the reads of the
// order list and the order print.
//
// An order chain is the first order row and one more row per further down payment, all sharing
// the first row's number in `kd_order`; the newest row is open ("b"), the ones it continued are
// superseded ("p"). Each down payment is booked Dr cash, bank or giro / Cr 'umj' in a journal
// with no `kode`, and kept as an advance row in `jpiutang` (kredit = the down payment).
//
// A user the file refuses right 59 saves or rewrites an order only at the items' list prices of
// the lines' units (or, rewritten, at the prices the order already held): asked under the lock.
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVector>

#include "cashbank/bank.h"
#include "cashbank/bayar_giro.h"
#include "cashbank/uang.h"
#include "core/galat.h"
#include "masterdata/barang.h"
#include "sales/faktur.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::order_jual {

struct BarisOrder {
    QString kode;
    QString nama;
    double jumlah = 0;  // in `satuan`
    QString satuan;
    double harga = 0;
    double total = 0;
};

// The order page as it is when "Simpan" or "Update" is pressed.
struct Order : uang::Uang {
    QString nomor;     // the number shown (`txtnomor1`)
    QDate tanggal;     // `Text21`
    QDate tglKirim;    // `DTPicker21`
    QString kodePelanggan, namaPelanggan;
    QString referensi = QStringLiteral("-");
    QString keterangan = QStringLiteral("-");
    QString masa = QStringLiteral("1");  // validity in days, as typed (`Text61`)
    double total = 0;       // goods (`txttotal1`)
    double biayaKirim = 0;  // `txtbiaya1`
    double totals = 0;      // goods + freight (`totals1`); an order has no VAT
    double uangMuka = 0;    // the down payment received now (`txtuangmuka1`)
    // A further down payment: the open row continued (`Text10`) and what was paid on the order
    // before (`txtKurang`).
    QString lanjutan;
    double terbayar = 0;
    QVector<BarisOrder> baris;
};

struct Tersimpan {
    QString nomor;        // the order row's number (the window shows it when it differs)
    QString nomorJurnal;  // empty without a down payment
    QString nomorGiro;
};

// A failure after the lock: everything the save wrote is rolled back; its text is
// pesanGagal().
class GagalSimpan : public Galat {
public:
    explicit GagalSimpan(const QString& alasan);
};
QString pesanGagal();  // "Ada masalah dalam proses , coba periksa transaksi Anda dan ..."

// The expiry date: `tanggal` plus the validity's calendar days; none for a validity that is not
// a whole number of days.
std::optional<QDate> kadaluwarsa(const QDate& tanggal, const QString& masa);

// A down payment may not exceed what it pays for: the order's grand total (`sisa` = the total),
// or for a further one what the order still has to pay (`sisa`, of `totals`, checked under the
// lock). Above it, the refusal naming the limit, else empty: money paid beyond an order could
// never be used by its invoices.
QString keadaanUangMuka(double uangMuka, double sisa, std::optional<double> totals = std::nullopt);
// GalatData with keadaanUangMuka against the order's grand total.
void periksaUangMuka(double uangMuka, double totals);
QString pesanUangMukaLebih(double totals);  // "Uang muka tidak boleh lebih dari total seluruhnya order (…) !"
QString pesanUangMukaLebihSisa(double sisa, double totals);

// A new order (`cmdsimpan1`): the refusals (dokumen::pesanBelumLengkap, pesanPilihCaraBayar,
// periksaUangMuka),
// then in one save the "SO" number, the customer marked "p", with a down payment its journal and
// advance row, the `horjual` row and its lines.
Tersimpan simpan(const QSqlDatabase& db, const QString& userId, const Order& o);

// A further down payment (`cmdUpdateUM`) on the open row `o.lanjutan`: the same refusals, a down
// payment of 0 refused too; a new "SO" row continuing the chain (its `kd_order`, `tgl_order` and
// expiry), carrying the continued row's outstanding lines, and that row set "p". A row that is
// gone or no longer open (bacaTerbuka), or whose grand total is no longer `o.totals`, is refused
// under the lock.
Tersimpan simpanUangMuka(const QSqlDatabase& db, const QString& userId, const Order& o);

struct OrderDibaca;

// The rewrite of an order opened for editing (`cmdupdate`): header and lines of row `o.nomor`
// rewritten, `kd_order` and `tgl_order` kept; under the lock, with no counter and no journal.
// Refused (dokumen::Ditolak naming the order) unless the row, read under the lock, is still open
// with nothing delivered, and its header and lines are still what "Edit" loaded (`dibaca`; the
// purchase order's rule, dokumen::periksaOrderTidakBerubah): another user's "Update" is not
// overwritten.
void ubah(const QSqlDatabase& db, const QString& userId, const Order& o, const OrderDibaca& dibaca);

// B of the chain `kdOrder`: over the advance rows of every row of the chain, Σdebet − Σkredit −
// Σpiutang. Negative while part of the down payments is unused.
double saldoUangMuka(const QSqlDatabase& db, const QString& kdOrder);
// The chain's unused advance: max(0, −B).
double sisaUangMuka(const QSqlDatabase& db, const QString& kdOrder);
struct KepalaOrder;
// The same for the chain of order row `k`.
double sisaUangMuka(const QSqlDatabase& db, const KepalaOrder& k);

// ---- Invoicing an order ----
// An invoice "Dari Order" uses the chain's down payments as one advance: what it bills beyond what
// is paid with it is charged to the invoiced row's advance row, and only what then exceeds every
// down payment of the chain (B > 0) becomes a receivable.

// The refusals before the lock of an invoice of order row `noSo`: the row must exist and every item
// of the invoice must be on it (GalatData naming the order or the item).
void periksaFaktur(const QSqlDatabase& db, const QString& noSo, const QStringList& kodeBarang);

// Under the lock, before an invoice of order row `noSo` writes: the row is still open
// (bacaTerbuka), its chain's unused advance is still `uangMukaDilihat`, what the pick showed and
// the invoice's amounts were worked out from (else dokumen::Ditolak naming the order), and its
// freight `biayaKirim` within what the order allows (dokumen::periksaBiayaKirimOrder with
// sisaBiayaKirim: the order's freight not yet charged by its chain's invoices, the chain named by
// its first number; none bound for an order without freight).
void periksaFakturTerkunci(const QSqlDatabase& db, const QString& noSo, double uangMukaDilihat, double biayaKirim);

// The advance row of order row `noSo`: `debet` += debet, `piutang` += piutang, `sisa` = `debet` −
// `kredit`; made (with `kredit` 0) when the row has none.
void ubahUangMuka(Simpanan& s, const QString& noSo, const QString& kodePelanggan, double debet, double piutang);

// An order line as a delivery changes it.
struct BarisKirim {
    double jumlahOrder = 0;  // in satuan1
    double jumlahKirim = 0;  // in satuan2
    double sisa = 0;         // in satuan3, the unit of harga
    QString satuan1, satuan2, satuan3;
    double harga = 0;
};

// The delivery of `jumlah` in unit `satuan` (the item's small or big unit) on the line. A line
// ordered in the big unit and delivered in the small one is turned once into small units (its
// delivered and remaining quantities and its price) and stays so; any other unit changes nothing.
void kirim(BarisKirim& b, const barang::Barang& item, const QString& satuan, double jumlah);

// The invoice line delivered on this order's first line of the item that has something left to
// deliver (else its first line); the line's remaining quantity afterwards. GalatData when the
// order has no line of the item; dokumen::Ditolak when the line has less left than `jumlah`.
double kirimBaris(Simpanan& s, const QString& noSo, const barang::Barang& item, const QString& satuan,
                  double jumlah);

// After the lines: the row's `sisa` = what every line of the order still has to deliver
// (dokumen::sisaOrder), "s" only when that is 0, `uang_muka` = the chain's unused advance while
// something is left to deliver, else 0 (the caller turns an unused advance of a delivered order
// into the customer's credit). Returns B of the chain and whether the order is now delivered.
struct SelesaiFaktur {
    double saldoUangMuka = 0;  // B
    bool terkirim = false;
};
SelesaiFaktur selesaikanFaktur(Simpanan& s, const QString& noSo);

// One order row as the list and the picks read it.
struct KepalaOrder {
    QString noSo, kdOrder, kodePelanggan, namaPelanggan, referensi, keterangan, masa, status;
    QDate tanggal, tglKirim, tglOrder;
    double total = 0, biayaKirim = 0, totals = 0, uangMuka = 0, uangMuka2 = 0, sisa2 = 0;
};
std::optional<KepalaOrder> bacaKepala(const QSqlDatabase& db, const QString& noSo);
// An order row as "Edit" loads it into the order page: its header and its lines (bacaBarisSisa).
struct OrderDibaca {
    KepalaOrder kepala;
    QVector<BarisOrder> baris;
};
// None when the row is not stored.
std::optional<OrderDibaca> bacaOrder(const QSqlDatabase& db, const QString& noSo);
// The row as a save reads it under the lock: open ("b"), else dokumen::Ditolak naming the order
// and what became of it (gone, continued by a further down payment, delivered, expired).
KepalaOrder bacaTerbuka(const QSqlDatabase& db, const QString& noSo);
// The row's lines in entry order; `jumlah` and `satuan` are the outstanding quantity and its
// unit (`sisa`, `satuan3`).
QVector<BarisOrder> bacaBarisSisa(const QSqlDatabase& db, const QString& noSo);
// The lines an invoice "Dari Order" is offered: those of bacaBarisSisa with something left to
// deliver.
QVector<BarisOrder> bacaBarisBelumDikirim(const QSqlDatabase& db, const QString& noSo);
// The freight an invoice "Dari Order" of the row is offered: the order's freight less what the
// invoices of its chain charged already (never below 0), so the order's freight is charged once
// over its deliveries.
double sisaBiayaKirim(const QSqlDatabase& db, const KepalaOrder& k);
// The down payments the order received: `uang_muka2` summed over the rows of its chain, as its
// slip counts them.
double uangMukaTerbayar(const QSqlDatabase& db, const KepalaOrder& k);
// The row's lines as the order list's detail shows them: kode_barang, nama_barang, jumlah_order,
// satuan1, harga, total, jumlah_kirim, satuan2, sisa, satuan3, in entry order.
QSqlQuery barisDetail(const QSqlDatabase& db, const QString& noSo);

// True when a line of the row has a delivered quantity.
bool adaTerkirim(const QSqlDatabase& db, const QString& noSo);

// The rows of one tab of the order list: status "b", "s" or "k" with `tgl_kirim` from `dari` to
// `sampai`, both ends included; columns no_so, tanggal, nama_pelanggan, totals, the order's down
// payments (uangMukaTerbayar, what the list's boxes show), tgl_kirim, keterangan.
QSqlQuery daftar(const QSqlDatabase& db, const QString& status, const QDate& dari, const QDate& sampai);

// The rows of the order print: the row's header (no_so, tanggal, nama_pelanggan, tgl_kirim,
// keterangan, htotal, biaya_kirim, totals, uang_muka2, sisa2), the customer's alamat, telepon and
// fax, and per line kode, nama, jumlah, satuan, harga, total in entry order. An order whose
// customer is gone still prints, without the address.
QSqlQuery barisCetak(const QSqlDatabase& db, const QString& noSo);

// Deletes the order row and its lines, under the save lock of user `userId`, with the rows of its
// chain it superseded ('p') and theirs; the journals and advance rows stay. Refused (dokumen::Ditolak, nothing deleted) when the row is
// gone or its status is no longer `statusDilihat`, the tab the list showed it in, and when its
// chain still holds a down payment no invoice has used (dokumen::pesanUangMukaTersisa).
void hapus(const QSqlDatabase& db, const QString& userId, const QString& noSo, const QString& statusDilihat);

// "Tutup Order": an order whose rest will not be delivered (the customer cancelled it, or it
// expired) is closed under the save lock of user `userId`. Its chain's unused down payment becomes
// the customer's credit (kredit_uang_muka::catat, dated `tanggal`, the item and the journal under
// the row's number), the advance row takes it as used, and the row is "s" with no down payment
// left on it, its lines as they are. Refused (dokumen::Ditolak, nothing written) when the row is
// gone or no longer has `statusDilihat`, the status of the tab that listed it, or is a superseded
// row; a delivered row with no unused down payment (pesanTidakPerluDitutup); and an unused down
// payment other than `kreditDitanya`, the one the question named (dokumen::periksaUangMukaDitanya).
// Returns the credit
// (0 and no numbers without one).
struct Ditutup {
    double kredit = 0;
    QString nomorItem;
    QString nomorJurnal;
};
Ditutup tutup(const QSqlDatabase& db, const QString& userId, const QString& noSo, const QString& statusDilihat,
              double kreditDitanya, const QDate& tanggal);

// " History Bayar": every row of one customer's order chain (the first order and each further
// down payment) by number, with its date, remark, down payment (`debet`) and rest (`sisa`).
QSqlQuery riwayatBayar(const QSqlDatabase& db, const QString& kodePelanggan, const QString& kdOrder);

}  // namespace selvantar::order_jual
