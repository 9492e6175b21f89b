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
#include "core/galat.h"
#include "purchases/pembelian.h"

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
struct OrderBeli {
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
    pembelian::CaraBayar caraBayar = pembelian::CaraBayar::Kas;
    std::optional<bank::Databank> bank;    // the bank chosen for "Bank"
    std::optional<giro::BayarGiro> giro;   // the giro kept from the dialog's "OK"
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

// "Update": the stored order `o.nomor` rewritten from the frame (header fields, 'b', expiry from
// its date, uang_muka = uang_muka2 = the down-payment box) and its lines replaced, in one
// transaction under the save lock; no counter, journal, advance row or supplier change. The same
// refusals as the save but for the payment way; an order that no longer exists fails.
void perbarui(const QSqlDatabase& db, const QString& userId, const OrderBeli& o);

}  // namespace selvantar::order_beli
