#pragma once
// The purchase return: goods sent back to a supplier, who refunds their value (cash, bank or a
// giro received), sets the rest off against what the business owes him, or both. One return as
// the return frame of the purchase window holds it is saved in one `Simpanan`: its number, the
// supplier marked as used, the return journal "pb" (refund, rest on the supplier's account
// against the goods per inventory account, freight and VAT), the cash voucher of a cash refund,
// the giro's register row, the rest set off against the chosen payable or left as a negative
// payable, the header, and per line its row, the purchase line it came from (a whole return),
// its stock-log row and the item's quantities, purchase totals and average cost. A consignment
// return writes everything but the journal, the voucher, the giro and the payable.
//
//     pembelian::ReturPembelian r;  ... filled from the return frame ...
//     if (pembelian::perluTanyaSisa(r) && !konfirmasi(pertanyaanHutangNegatif())) return;
//     r.potong = PotongHutang::Negatif;   // after a Yes
//     const pembelian::ReturTersimpan t = pembelian::simpanRetur(db, sesi.userId, r);
//
// Errors: GalatData for input refused before anything is written (its text is the message);
// dokumen::Ditolak when, under the lock, a line of the purchase returned whole has less left to
// return than the return takes (or none of the item is left), the payable chosen for the rest
// no longer covers it, or, with "no negative stock", the lines of an item take more than the
// warehouse holds now (all read by the window before the lock), nothing kept; KunciTerpakai when another save holds the
// lock; GagalRetur for a failure after the lock, when everything the save had written (rows,
// counters, the lock) has been rolled back.
#include <optional>

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "masterdata/retur_baris.h"
#include "purchases/pembelian.h"
#include "receivables/pelunasan.h"

namespace selvantar::pembelian {

// One grid line of the return: a quantity of 0 moves nothing but is still logged. In the
// VAT-inclusive mode the save splits it as a purchase line (jumlahRetur): its DPP leaves
// inventory and the item's average cost, its VAT goes back to the VAT account.
using BarisRetur = BarisPembelian;

// What becomes of the rest that was not refunded (`txthutangR`).
enum class PotongHutang {
    Belum,    // nothing decided yet (empty)
    Negatif,  // a new negative payable ("t")
    Pilihan,  // the chosen payable is reduced (its number)
};

// The return frame as it is when "Simpan" is pressed. The refund's way (`cara`), bank and giro
// come from the inherited Uang.
struct ReturPembelian : pelunasan::Uang {
    QString nomor;        // the number shown (`txtnomor1`), "PR…"
    QDate tanggal;        // `DTPicker11`
    QString keterangan;   // `txtket1`
    QString kodePemasok;  // `txtkode1`
    QString namaPemasok;  // `txtnama1`
    // The purchase returned whole (`Text51` with `Check1` ticked); empty for lines entered by
    // hand, which touch no purchase line.
    QString dariPembelian;
    bool konsinyasi = false;  // `chkReturKonsi`
    double total = 0;         // goods total `txttotal1`
    double biayaKirim = 0;    // freight `txtbiaya1`
    double ppn = 0;           // VAT `txtppn1`
    double totals = 0;        // grand total `totals1`
    double refund = 0;        // refunded `tjumlahR`
    double sisa = 0;          // the rest `txtsisaR`, set off or left as a negative payable
    PotongHutang potong = PotongHutang::Belum;
    QString nomorHutang;  // with Pilihan: the payable chosen
    QString noRefHutang;  // and its reference (`hNoref`)
    QVector<BarisRetur> baris;
};

// What the save stored.
struct ReturTersimpan {
    QString nomor;         // the return's number (the window shows it when it differs)
    QString nomorJurnal;   // empty for a consignment
    QString nomorKas;      // the cash voucher of a cash refund, else empty
    QString nomorGiro;     // the giro received, else empty
    QString nomorHutang;   // the payment "PY…" or the negative payable "PN…", else empty
};

// A failure after the lock: pesanGagalRetur() and the reason on the next line (title "Pesan").
class GagalRetur : public GagalProses {
public:
    explicit GagalRetur(const QString& alasan);
};

// Messages of the return frame (title "PESAN" unless said).
QString pesanSisaNegatif();          // "Sisa tidak boleh negatif !"
QString pesanPilihPemasok();         // "Pilih pemasok terlebih dahulu !"
QString pesanTransaksiDulu();        // "Lakukan transaksi terlebih dahulu !"
QString pesanTidakAdaHutang();       // "Tidak ada hutang pada pemasok tersebut !"
QString pertanyaanHutangNegatif();   // the two lines of the question on an unplaced rest
QString pesanGagalRetur();           // "Ada masalah dalam proses , ... Anda !!" (title "Pesan")
QString pesanTotalBerubah();         // the figures do not add up to the lines (title "Pesan")

// The goods total and VAT of a return's lines, as the save stores them. A return from a purchase
// (`dariPembelian`) follows the purchase as it was saved, whatever the setting is now: each line
// carries its share of its purchase line's own VAT (retur_baris::ppnBagianBaris; the parts of a
// line add up to its VAT and the part that empties it takes what it has left), out of its value
// where the purchase's prices held the VAT, on top of it otherwise; the lines' VAT is held by
// bebanRetur to what the purchase has left, the last line carrying VAT taking any difference.
// Lines typed by hand follow the setting now: at VAT-inclusive prices (termasukPpn) each is split
// as a purchase line is (pisahBaris, the rate 'ppnbeli' now); otherwise `ppn` is empty (the VAT
// is typed). Fills each line's dpp and ppn where they are worked out; `total` is the goods, the
// lines' DPP.
struct JumlahRetur {
    double total = 0;
    std::optional<double> ppn;
};
JumlahRetur jumlahRetur(const QSqlDatabase& db, QVector<BarisRetur>& baris, const QString& dariPembelian = {});

// The freight and VAT a return carries back from the purchase `nomorBeli` with goods `kembali`
// (the lines' quantity × price, and the VAT they carry of their purchase lines' own), by the rule
// both sides share (retur_baris::bagiBeban).
using BebanRetur = retur_baris::Beban;
BebanRetur bebanRetur(const QSqlDatabase& db, const QString& nomorBeli, const retur_baris::Kembali& kembali);

// The goods of return lines as bebanRetur weighs them: the sum of their totals.
double nilaiBarangRetur(const QVector<BarisRetur>& baris);
// The same, and the VAT they carry of their purchase lines' own (each line comes back to the
// purchase line the save takes for it: the first of its item no earlier line took).
retur_baris::Kembali kembaliRetur(const QSqlDatabase& db, const QString& nomorBeli, const QVector<BarisRetur>& baris);

// The refund typed against the grand total: the rest, refused when negative; "Potong Hutang"
// is offered while the rest is not 0.
struct Refund {
    bool ditolak = false;
    double sisa = 0;
    bool potongHutang = false;
};
Refund hitungRefund(double totals, double refund);

// "Potong Hutang": the refusal to show (a supplier first, a return with goods, a supplier with
// open payables), or empty when the chooser of the supplier's open payables may open.
QString periksaPotongHutang(const QSqlDatabase& db, const QString& kodePemasok, double total);

// The question on the rest is asked before the save: a rest, nothing decided, not consignment.
bool perluTanyaSisa(const ReturPembelian& r);

// The first refusals, before the question on the rest: supplier code or name or remark empty, or
// a goods total of 0 (GalatData "Masih ada data yang belum diisi!"); a line whose quantity is not
// above 0 (barang::periksaJumlahRetur; a whole return's line may stay at 0, not go below it).
void periksaIsiRetur(const ReturPembelian& r);

// The refusals before the lock (GalatData with the message): periksaIsiRetur; a negative rest; a
// rest whose fate is not decided; a bank refund without a bank; a giro refund without a giro that
// fits the refund; a line whose unit is neither of its item's units.
void periksaRetur(const QSqlDatabase& db, const ReturPembelian& r);

// Checks (periksaRetur), refuses figures that do not add up to the lines (jumlahRetur, and the
// grand total = goods + freight + VAT; GalatData pesanTotalBerubah) and saves the return in one
// `Simpanan` of the user; see the top. A whole return's freight and VAT are read again under the
// lock (bebanRetur; another return of the purchase may have taken its part since) and refused,
// naming the purchase and the figures, when they are not what the goods carry back.
ReturTersimpan simpanRetur(const QSqlDatabase& db, const QString& userId, const ReturPembelian& r);

}  // namespace selvantar::pembelian
