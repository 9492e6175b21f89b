#pragma once
// The purchase save: one purchase as the purchase window holds it, written in one `Simpanan`:
// its number, the supplier marked as used, the purchase journal (items per inventory account,
// freight, VAT, against the payment and the supplier's payable), the payable with its line, the
// header, and per line its row, its stock-log row and the item's quantities, last price and
// moving-average cost. A consignment purchase writes everything but the journal and the payable.
//
//     pembelian::Pembelian p;  ... filled from the window ...
//     const pembelian::Tersimpan t = pembelian::simpan(db, sesi.userId, p);
//     if (t.nomor != p.nomor) txtnomor->setText(t.nomor);
//
// The receipt of an order ("Dari Order") also charges the order's down payment through the
// supplier-advance account 'umb' and the order's advance row, updates the order's lines and
// header, and makes its shortfall a payable "Dari Order" (order_beli holds the order's rules).
//
// Errors: GalatData for input refused before anything is written (its text is the message to
// show); dokumen::Ditolak naming the order when, under the lock, the order picked is no longer
// open, its down payment changed or a line asks for more than is left of it
// (order_beli::periksaTerbuka, terimaBaris), nothing kept; dokumen::Ditolak naming the sale when
// the transferred sale it receives is gone or was received by another purchase (terimaMutasi);
// KunciTerpakai when another save holds the lock; GagalProses
// for a failure after the lock, when everything the save had written (rows, counters, the lock)
// has been rolled back.
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

#include "cashbank/bayar_giro.h"
#include "cashbank/uang.h"
#include "core/galat.h"
#include "ledger/posting.h"
#include "masterdata/barang.h"
#include "masterdata/kartu_stok.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::pembelian {

// The kind of purchase ("Tipe Transaksi"): stored in `tipe` as "bl", "do" or "p".
enum class Jenis { BeliLangsung, DariOrder, Penyesuaian };

// How the amount paid with the purchase was paid; stored in `cara_bayar` ("Kas", "Bank", "BG"),
// nothing when none was chosen.
using uang::CaraBayar;

// `cara_bayar` as stored; nothing for BelumDipilih.
QVariant teksCaraBayar(CaraBayar cara);

// One grid line.
struct BarisPembelian {
    QString kode;
    QString nama;
    double jumlah = 0;  // in the line's unit; negative in a correction downwards
    QString satuan;     // the item's small unit `nunit` or big unit `bunit`
    double harga = 0;   // per unit of the line, after discounts
    double total = 0;
    // The VAT split of the line (DPP and PPN columns); empty when the line was not split. In
    // the VAT-inclusive mode every line needs its DPP, which is what it debits to inventory.
    std::optional<double> dpp;
    std::optional<double> ppn;
    // The small units in the item's big unit when the window priced the line; none when not
    // known. A line in the big unit is refused under the lock (dokumen::Ditolak naming the item)
    // when the item now holds another number: it would take that many in at the old box's price.
    std::optional<double> konversi;
};

// The purchase frame as it is when "Simpan" is pressed.
struct Pembelian : uang::Uang {
    QString nomor;        // the number shown (`txtnomor`), "PT…" or "PA…"
    QDate tanggal;        // `Text2`
    QString keterangan;   // remark `txtket`
    QString kodePemasok;  // `txtkode`
    QString namaPemasok;  // `txtnama`
    QString referensi;    // `txtref`: the supplier's reference of a direct purchase
    QString dariNomor;    // `Text4`: the purchase an adjustment refers to
    QString nomorOrder;   // `Text5`: the order being received
    // The sale from another warehouse this purchase receives (the sales list's "Pilih" in its
    // transfer mode); empty for any other purchase.
    QString nomorMutasi;
    QDate jatuhTempo;     // due date of the payable (`Text3`)
    Jenis jenis = Jenis::BeliLangsung;
    bool konsinyasi = false;  // `chkKonsi`
    double total = 0;          // goods total `txttotal`
    double biayaKirim = 0;     // freight `txtbiaya`
    double ppn = 0;            // VAT `TxtPPn`
    double totals = 0;         // grand total `totals`
    double bayar = 0;          // paid with the purchase `tjumlah`
    double uangMukaOrder = 0;  // an order's down payment `txtuangmuka`
    double sisa = 0;           // rest left owed `txtsisa`; negative when more was paid
    QVector<BarisPembelian> baris;
};

// What the save stored.
struct Tersimpan {
    QString nomor;        // the purchase's number (the window shows it when it differs)
    QString nomorJurnal;  // empty for a consignment
    QString nomorHutang;  // empty when nothing is left owed (or for a consignment)
    QString nomorGiro;    // the giro's register number when paid by giro
    // A receipt of an order: the payable "Dari Order" for what its down payment did not cover,
    // and its journal "Hutang dari Order"; empty when there is none.
    QString nomorHutangOrder;
    QString nomorJurnalOrder;
    // The receipt that completes an order: the supplier's credit of the down payment no receipt
    // used; empty when there is none.
    QString nomorKreditOrder;
};

// A failure after the lock was taken; everything the save wrote is rolled back. Its text is the
// message to show (title "Pesan"): pesanGagalProses() and the reason on the next line.
class GagalProses : public Galat {
public:
    explicit GagalProses(const QString& alasan);
    const QString& alasan() const { return alasan_; }

protected:
    // A save of this window with its own wording of the failure.
    GagalProses(const QString& pesan, const QString& alasan);

private:
    QString alasan_;
};

// Messages of the save (title "Pesan").
QString pesanBelumLengkap();    // "Masih ada data yang belum diisi!"
QString pesanPilihCaraBayar();  // "Pilih Cara Pembayaran"
QString pesanGagalProses();     // "Ada masalah dalam proses , coba ..."

// The goods of a document line: its item and its value.
struct NilaiBarang {
    QString kode;
    double nilai = 0;
};

// The journal lines of a purchase document's goods, freight and VAT, in the order they are
// written: the goods one line per inventory account (in the order the accounts first appear),
// freight on the link 'bkb', VAT on 'pb' (each only when not 0). Debits for a purchase, credits
// (`kredit`) for its return. GalatData when an item or a link is missing.
// `daftar` holds the items as the save read them.
QList<ledger::BarisJurnal> barisBarang(const QSqlDatabase& db, const barang::DaftarBarang& daftar,
                                       const QVector<NilaiBarang>& barang, double biayaKirim, double ppn, bool kredit);

// What a purchase document's line moves in and out of inventory, its journal line and its item's
// average cost alike: the line total, or in the VAT-inclusive mode its DPP.
double nilaiPersediaan(const BarisPembelian& b, bool inklusif);

// The stock-log movement of a purchase document's line, in the item's small unit: into the
// warehouse for a purchase, out of it (`keluar`) for a return. GalatData for a unit that is
// neither of the item's.
kartu::Gerak gerakBaris(const barang::Barang& brg, const BarisPembelian& b, const QDate& tanggal, const QString& nomor,
                        const QString& namaPemasok, const QString& waktu, bool keluar);

// The VAT-inclusive mode of purchase prices: the setting 'includeppnbeli' is there and not "n".
bool termasukPpn(const QSqlDatabase& db);

// The VAT percent of that mode's split, the setting 'ppnbeli' (0 without it).
double persenPpn(const QSqlDatabase& db);

// The refusals before the lock (GalatData with the message): supplier code or name, remark or
// reference empty, or a goods total of 0; an amount paid without a way of paying, or through the
// bank without a bank chosen ("Pilih Cara Pembayaran"); by giro, no
// giro confirmed for the amount paid now (giro::periksaSimpan's message); a line whose
// unit is neither of its item's units; in the VAT-inclusive mode a line without its DPP, or a VAT
// that is not the lines' VAT; a goods total (in the VAT-inclusive mode the lines' DPP), grand
// total or rest that is not what the lines make (dokumen::periksaJumlah). An item
// that no longer exists is not refused here: the save fails on it.
void periksa(const QSqlDatabase& db, const Pembelian& p);

// The receipt mark of the transferred sale `nomor` (`hpenjualan2`), taken inside the purchase
// that receives it: read under the lock, refused (dokumen::Ditolak naming the sale) when it is
// gone or already received, else marked "Y" and its item snapshots (`barangmulti`) deleted. So
// one sale fills one purchase, however many windows picked it.
void terimaMutasi(Simpanan& s, const QString& nomor);

// Checks (periksa) and saves the purchase in one `Simpanan` of the user; see the top of this file.
Tersimpan simpan(const QSqlDatabase& db, const QString& userId, const Pembelian& p);

// ---- Giro payments of the purchase documents ----

// `bayarbg2`: the giro given to the supplier for the amount `jumlah` a purchase pays, or an
// order's down payment (`bayarbg3` is the same step with the order as the document): credits on
// 'bg' (a received giro passed on, 'mb' → 'mp') or 'hg' (a new "GK" row, 'kb'), the shortfall
// on the giro's rest account, the supplier in both partner pairs of a new row.
giro::GiroTercatat bayarbg2(Simpanan& s, const giro::BayarGiro& g, double jumlah, const giro::DokumenGiro& d);

// The credit lines of an amount paid now (uang::tulisUang): cash on 'kas', the chosen bank's
// account, or the giro given (`bayarbg2`), whose register number is returned.
QString tulisBayar(Simpanan& s, QList<ledger::BarisJurnal>& baris, const uang::Uang& u, double jumlah,
                   const giro::DokumenGiro& d);

// `bayarbg`: a purchase return's refund `jumlah` received from the supplier as a giro: debits on
// 'bg' for the value and on the rest account for the shortfall, and a new "GM" row, 'mb', with
// the supplier in both partner pairs and without the bank's name and account.
giro::GiroTercatat bayarbg(Simpanan& s, const giro::BayarGiro& g, double jumlah, const giro::DokumenGiro& d);

}  // namespace selvantar::pembelian
