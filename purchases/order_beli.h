#pragma once
// Purchase orders: the save of a new order with its down payment, and the rewrite of an order
// opened again for editing. An order is the header `horbeli`, its lines `dorbeli` and, when a
// down payment was made, its advance row `jhutang` and the down-payment journal (Dr the
// supplier-advance account 'umb', Cr cash, the chosen bank or the giro given).
//
//     order_beli::OrderBeli o;  ... filled from the order frame ...
//     const order_beli::Tersimpan t = order_beli::simpan(db, sesi.userId, o);
//     if (t.nomor != o.nomor) txtnomor0->setText(t.nomor);
//
// Errors as the purchase save's: GalatData for input refused before anything is written,
// KunciTerpakai when another save holds the lock, pembelian::GagalProses for a failure after the
// lock (everything rolled back). The rewrite fails with GagalUpdate.
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "cashbank/bank.h"
#include "cashbank/bayar_giro.h"
#include "cashbank/uang.h"
#include "core/galat.h"
#include "masterdata/barang.h"
#include "purchases/pembelian.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::order_beli {

// One line of the order grid.
struct BarisOrder {
    QString kode;
    QString nama;
    double jumlah = 0;  // ordered, in the line's unit
    QString satuan;
    double harga = 0;   // per unit of the line
    double total = 0;
};

// The order frame as it is when "Simpan" or "Update" is pressed.
struct OrderBeli : uang::Uang {
    QString nomor;        // `txtnomor0`, "PO…"
    QDate tanggal;        // `Text20`
    QString kodePemasok;  // `txtkode0`
    QString namaPemasok;  // `txtnama0`
    QString referensi;    // `txtref0`
    QString keterangan;   // `txtket0`
    QDate tglKirim;       // `txtkirim0`
    QString masa;         // `Text60`: days of validity as typed
    double total = 0;     // `txttotal0`
    double biayaKirim = 0;  // `txtbiaya0`
    double totals = 0;      // `totals0`
    double uangMuka = 0;    // the down payment `txtuangmuka0`
    QVector<BarisOrder> baris;
};

struct Tersimpan {
    QString nomor;        // the order's number (the window shows it when it differs)
    QString nomorJurnal;  // the down payment's journal; empty without one
    QString nomorGiro;    // the giro's register number when the down payment was a giro
};

// A failure of the rewrite; its text is pesanUpdateGagal() and the reason on the next line.
class GagalUpdate : public Galat {
public:
    explicit GagalUpdate(const QString& alasan);
};

QString pesanUpdateGagal();  // "Proses update data tidak berhasil!"

// The validity typed in `Text60` as whole days; none when it is not a whole number.
std::optional<int> bacaMasa(const QString& teks);

// The expiry date: the order date plus the validity in calendar days.
QDate kadaluwarsa(const QDate& tanggal, int masa);

// The refusals before the lock, in this order: supplier code or name, reference, remark or
// validity empty (or not a whole number of days), or a goods total of 0 ("Masih ada data yang
// belum diisi!"); a down payment without a way of paying, or "Bank" without a bank ("Pilih Cara
// Pembayaran"); by giro, no giro confirmed for the down payment (giro::periksaSimpan); a line
// whose unit is neither of its item's.
void periksa(const QSqlDatabase& db, const OrderBeli& o);

// Checks and saves a new order in one `Simpanan` of the user: its number on the `PO` counter, the
// supplier marked as used, with a down payment D the journal (no kind, the order as reference,
// the grand total as amount) and the advance row (debet D, kredit 0, sisa D), the header ('b',
// uang_muka = uang_muka2 = D, sisa2 = grand total − D) and the lines (nothing received, all
// outstanding, three equal units).
Tersimpan simpan(const QSqlDatabase& db, const QString& userId, const OrderBeli& o);

// ---- The order as stored ----


// ---- The order list ----

// The list's tabs, by the orders' `Status`: open 'b', received 's', expired 'k'.
enum class Tab { BelumDikirim, SudahDikirim, Kadaluwarsa };
QString kodeStatus(Tab tab);

// One row of a tab's list.
struct RingkasOrder {
    QString noPo;
    QDate tanggal;
    QString namaPemasok;
    double totals = 0;
    double uangMuka2 = 0;
    QDate tglKirim;
    QString keterangan;
};

// The orders of a tab whose delivery date lies between `dari` and `sampai`, both included; one
// query on the index by status and delivery date, in the order the index gives.
QVector<RingkasOrder> daftar(const QSqlDatabase& db, Tab tab, const QDate& dari, const QDate& sampai);

// An order's header as stored.
struct KepalaOrder {
    QString noPo;
    QDate tanggal;
    QString kodePemasok;
    QString namaPemasok;
    QString noRef;
    QString keterangan;
    double total = 0;
    double biayaKirim = 0;
    double totals = 0;
    QDate tglKirim;
    int masa = 0;
    QString status;
    double uangMuka = 0;
    double uangMuka2 = 0;
};
std::optional<KepalaOrder> bacaKepala(const QSqlDatabase& db, const QString& noPo);

// An order's line as stored, in entry order.
struct BarisTersimpan {
    QString kode;
    QString nama;
    double jumlahOrder = 0;
    QString satuan1;
    double harga = 0;
    double total = 0;
    double jumlahTerima = 0;
    QString satuan2;
    double sisa = 0;
    QString satuan3;
};
QVector<BarisTersimpan> bacaBaris(const QSqlDatabase& db, const QString& noPo);
// The lines a receipt "Dari Order" is offered: those with something left to receive.
QVector<BarisTersimpan> bacaBarisBelumDiterima(const QSqlDatabase& db, const QString& noPo);
// The freight a receipt "Dari Order" is offered: the order's freight less what its earlier
// receipts charged (never below 0), so the order's freight is charged once over its deliveries.
double sisaBiayaKirim(const QSqlDatabase& db, const KepalaOrder& k);

// What is left to receive of the order's line of that item (the first in entry order); none
// when the order has no such line.
std::optional<BarisTersimpan> barisBarang(const QSqlDatabase& db, const QString& noPo, const QString& kode);

// An order can be opened for editing while nothing of it was received.
bool bolehEdit(const QVector<BarisTersimpan>& baris);

// An order as "Edit" loads it into the order frame.
struct OrderDibaca {
    KepalaOrder kepala;
    QVector<BarisTersimpan> baris;
};
// None when the order is not stored.
std::optional<OrderDibaca> bacaOrder(const QSqlDatabase& db, const QString& noPo);

// "Update": the stored order `o.nomor` rewritten from the frame (header fields, 'b', expiry from
// its date, uang_muka = uang_muka2 = the down-payment box) and its lines replaced, in one
// transaction under the save lock; no counter, journal, advance row or supplier change. The same
// refusals as the save but for the payment way. Under the lock the order must still be as "Edit"
// loaded it (`dibaca`) with nothing received; else dokumen::Ditolak naming it (deleted,
// received, or changed by another user). Its expiry alone is no change: the rewrite dates the
// order again.
void perbarui(const QSqlDatabase& db, const QString& userId, const OrderBeli& o, const OrderDibaca& dibaca);

// "Hapus" on the tab `tab`: the order's lines and header, under the save lock of user `userId`; its
// journal, advance row and payables stay. Refused (dokumen::Ditolak naming the order, nothing
// deleted) when, read under the lock, the order is gone or no longer has the tab's status
// (reopened by an "Update"), or still holds a down payment no receipt has used
// (dokumen::pesanUangMukaTersisa): with the order gone it could be neither used nor refunded.
QString pesanHapus();  // "Anda yakin ingin menghapus data ini?"
void hapus(const QSqlDatabase& db, const QString& userId, const QString& noPo, Tab tab);

// "Tutup Order": an order whose rest will not be received (cancelled, or expired) is closed under
// the save lock of user `userId`: its unused down payment becomes the supplier's credit
// (kreditkanUangMuka, dated `tanggal`, under the order's number) and the order is 's', its lines
// as they are. Refused (dokumen::Ditolak, nothing written) when the order is gone or no longer has
// the tab's status, a received order with no unused down payment (pesanTidakPerluDitutup), and an
// unused down payment other than `kreditDitanya`, the one the question named
// (dokumen::periksaUangMukaDitanya).
// Returns the credit (0 and no numbers without one).
struct Ditutup {
    double kredit = 0;
    QString nomorItem;
    QString nomorJurnal;
};
Ditutup tutup(const QSqlDatabase& db, const QString& userId, const QString& noPo, Tab tab, double kreditDitanya,
              const QDate& tanggal);

// ---- The receipt of an order by a purchase, inside the purchase's save ----

// The order read again under the lock, before a receipt writes anything: refused
// (dokumen::Ditolak naming the order) when it is gone, no longer open ('b'), or its down payment
// not yet used is no longer the one the purchase window picked. Returns that down payment.
double periksaTerbuka(Simpanan& s, const QString& noPo, double uangMukaDipilih);

// Under the lock, before a receipt of order `noPo` writes: its freight `biayaKirim` is within what
// the order allows (dokumen::periksaBiayaKirimOrder with sisaBiayaKirim, the order's freight not
// yet charged by its receipts; none bound for an order without freight).
void periksaBiayaKirimTerkunci(const QSqlDatabase& db, const QString& noPo, double biayaKirim);

// The advance row of the order: `debet` and `kredit` added and `sisa` := kredit − debet. Without
// a row, one is added, unless the order has a down payment (`adaUangMuka`), whose row its save
// wrote: then GalatData naming the order.
void catatJhutang(Simpanan& s, const QString& noPo, const QString& kodePemasok, double debet, double kredit,
                  bool adaUangMuka = false);

// One order line after a receipt of `jumlah` in `satuan` of item `b` (the unit rule below).
struct TerimaBaris {
    double jumlahTerima = 0;
    double sisa = 0;
    QString satuan2;
    QString satuan3;
    double harga = 0;
};
// An order placed in the big unit and received in the small one is carried on in small units
// from then on (received, outstanding and price); `jumlah_order` keeps the ordered quantity. A
// unit that is neither of the item's leaves the line as it was.
TerimaBaris terimaSatuan(const barang::Barang& b, const BarisTersimpan& order, const QString& satuan, double jumlah);

// The line of the item received, read under the lock: refused (dokumen::Ditolak naming the order)
// when the receipt asks for more than is left of it, by the line entry's own rule
// (pembelian::cekOrder); else updated by terimaSatuan. Returns its new outstanding quantity.
// GalatData when the order has no line of that item.
double terimaBaris(Simpanan& s, const QString& noPo, const barang::Barang& b, const QString& satuan, double jumlah);

// The header after the receipt: `sisa` what every line of the order still has to receive
// (dokumen::sisaOrder; 's' only when nothing is left) and, when given, `uang_muka` the down
// payment left for the next receipt. True when the order is now received in full.
bool tutupPenerimaan(Simpanan& s, const QString& noPo, std::optional<double> uangMuka);

// The order's down payment that no receipt will use (`uang_muka`, of an order received in full or
// closed) given to the supplier as a credit (kredit_uang_muka::catat: the item under `noRefItem`,
// the journal under the order, both dated `tanggal`), taken as used in the order's advance row and
// off the order. Nothing when none is left.
Ditutup kreditkanUangMuka(Simpanan& s, const QString& noPo, const QDate& tanggal, const QString& noRefItem);

}  // namespace selvantar::order_beli
