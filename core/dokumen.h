#pragma once
// What the saves of the trading documents (sales and purchases: invoices, orders, returns) share:
// their first refusals, and the run of a document's writes in one `Simpanan` that turns any
// failure after the lock into the document's own error.
#include <initializer_list>
#include <optional>
#include <utility>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVector>

#include "core/galat.h"
#include "core/simpan.h"

namespace selvantar::dokumen {

QString pesanBelumLengkap();    // "Masih ada data yang belum diisi!"
QString pesanPilihCaraBayar();  // "Pilih Cara Pembayaran"

// GalatData(pesanBelumLengkap) when one of the texts is blank or the goods total is 0.
void periksaIsian(std::initializer_list<QString> wajib, double total);

// GalatData(pesanPilihCaraBayar) when something is paid and no way of paying was chosen.
void periksaCaraBayar(double bayar, bool caraDipilih);

// The amounts of an invoice's or a purchase's header, as its window shows them.
struct JumlahDokumen {
    double total = 0;       // goods
    double biayaKirim = 0;  // freight
    double ppn = 0;         // VAT
    double totals = 0;      // grand total
    double uangMuka = 0;    // the order's down payment taken into it
    double bayar = 0;       // paid now
    double sisa = 0;        // the rest
};

// The header is stored as given, so it has to be what its lines make: the goods total the sum
// of the lines (`barisBarang`, as the goods total counts them), the grand total goods + freight
// + VAT, the rest the grand total less the down payment and what is paid now (sisaSetelahUangMuka),
// each to the cent.
// Else GalatData naming the figure and what it should be (nothing is written).
void periksaJumlah(const JumlahDokumen& j, double barisBarang);

// A refusal met under the lock (a record the window read has changed since): the save rolls back
// and the refusal passes as it is, its text the message to show.
class Ditolak : public GalatData {
public:
    using GalatData::GalatData;
};

// The refusal of a save that found, under the lock, that what the window had read is no longer so
// (another user saved first, or another window of this user). `keadaan` says what the save found
// and names the document ("Order SO0126-01-0001 sudah dikirim seluruhnya").
Ditolak sudahBerubah(const QString& keadaan);

// An order's freight is charged once over its deliveries: a document from order `nomorOrder`, whose
// own freight is `biayaKirimOrder`, may charge at most `sisa`, what the order's earlier deliveries
// left uncharged as read under the lock (compared at cents). Beyond it: Ditolak (shown as it is)
// naming the order, its freight, what it still allows and what was typed (a user may type it, or
// another user's delivery may have charged it meanwhile: either way the freight box is what to
// change). An order saved without freight bounds nothing: each delivery charges what its own trip
// cost.
void periksaBiayaKirimOrder(const QString& nomorOrder, double biayaKirimOrder, double sisa, double biayaKirim);

// What order `nomor` still has to deliver or receive: the outstanding quantities (`sisa`) of every
// line of the order, a line whose rest is below half a hundredth (or below 0, through a rounded-
// down fraction) counting as done. `tabel` is the lines' table and `kolom` their order-number
// column, fixed names chosen by the caller. The order is complete when this is 0: a document that
// delivers some of its lines leaves the others' rests open, however much of its own lines it took.
double sisaOrder(const QSqlDatabase& db, const QString& tabel, const QString& kolom, const QString& nomor);

// What sudahBerubah says of a document another user removed meanwhile (a compression purges old
// sales and purchases): "Penjualan ST0124010001 sudah tidak ada lagi: sudah dihapus, ...".
QString teksTidakAdaLagi(const QString& jenis, const QString& nomor);

// What a window loaded of a stored document, value by value, for its save to compare under the
// lock: the header's values and each line's, lines in entry order.
struct Terbaca {
    QVariantList kepala;
    QVector<QVariantList> baris;
};

// The same values in the same places: amounts and quantities (doubles) to the cent, every other
// value (text, date, whole number) equal.
bool samaTerbaca(const Terbaca& a, const Terbaca& b);

// The re-check of an order's "Update" after "Edit" (sales and purchase orders alike): the order
// read under the lock (`kini`) must still be what the window loaded (`dibaca`); else Ditolak
// "Order <nomor> sudah diubah oleh pengguna lain".
void periksaOrderTidakBerubah(const QString& nomor, const Terbaca& dibaca, const Terbaca& kini);

// An order (sales or purchase) that still holds a down payment not used: deleting it would strand
// the advance. "Order … masih memiliki uang muka yang belum terpakai sebesar …, tidak dapat dihapus !"
// and, on a second line, the way on: "Tutup Order" turns it into the partner's credit.
QString pesanUangMukaTersisa(const QString& nomorOrder, double uangMuka);

// The order lists' question before "Tutup Order": the order's rest will not be delivered
// (`kataKirim`: "dikirim" for a sales order, "diterima" for a purchase order) and its unused down
// payment, when there is one, becomes the credit of `namaMitra`.
QString tanyaTutupOrder(const QString& nomorOrder, const QString& kataKirim, double uangMuka, const QString& namaMitra);
// The rest a sale or purchase leaves on credit: its grand total less what was paid with it and the
// order's unused down payment offered to it. A down payment pays at most the whole: with one, the
// rest is never below 0, and what the document did not use stays on the order for the next
// delivery or the partner's credit.
double sisaSetelahUangMuka(double totals, double bayar, double uangMuka);

// How a sale or purchase was paid, as every list, print and report shows it: what was paid with
// it, what it used of the order's down payment offered to it, and the rest (sisaSetelahUangMuka),
// so that paid + down payment used + rest is always its grand total.
struct Bayaran {
    double bayar = 0;
    double uangMuka = 0;
    double sisa = 0;
};
Bayaran bayaranDokumen(double totals, double bayar, double uangMukaDitawarkan);
// bayaranDokumen's down payment used, as SQL over a sale's or purchase's header (`h`: its alias
// with its dot, or empty) whose down payment offered is the SQL `uangMukaDitawarkan`.
QString sqlUangMukaTerpakai(const QString& h, const QString& uangMukaDitawarkan);

// The freight and VAT boxes of a sale's or purchase's page ("Standard" texts): the freight its
// percentage of all goods, the VAT its percentage of the taxable goods (lines of items not marked
// VAT-free). Each goes back to its percentage only when its base changed since it was last put (a
// line's item, and with it whether it is taxable, can be known after its value), so an amount
// typed by hand lasts until then; with no percentage set (0, or not a number) the typed amount
// stays whatever the goods do.
struct BiayaPpn {
    QString total = QStringLiteral("0");    // the goods total shown
    QString kenaPpn = QStringLiteral("0");  // the taxable goods the VAT was last put at (no box)
    QString persenBiaya = QStringLiteral("0");
    QString biaya = QStringLiteral("0");
    QString persenPpn = QStringLiteral("0");
    QString ppn = QStringLiteral("0");
};
// The goods changed to `barang`, of which `barangKenaPpn` taxable: the goods total shown, and the
// freight and VAT put again by the rule above.
void ikutBarang(BiayaPpn& b, double barang, double barangKenaPpn);

// sisaSetelahUangMuka as SQL over a sale's or purchase's header (`h`: the table's alias with its
// dot, or empty) and its stored rest `kolom` ("piutang" or "hutang"), the down payment offered
// being `uang_muka2`. Files saved before kept a delivery's rest below 0 when a larger down payment
// paid it (the part it did not use, which stayed on the order); it reads as 0, and the file keeps
// what it recorded. Any other rest reads as stored.
QString sqlSisaTerhutang(const QString& h, const QString& kolom);

// Under the lock of "Tutup Order": the unused down payment `kini` read now must be the one its
// question named (`ditanya`, compared at cents); otherwise another user's delivery or receipt
// changed it after the question and the close is refused (sudahBerubah naming both amounts), so
// the partner's credit is never another amount than the user agreed to.
void periksaUangMukaDitanya(const QString& nomorOrder, double kini, double ditanya);
// A delivered order with no unused down payment has nothing to close.
QString pesanTidakPerluDitutup(const QString& nomorOrder);

// Runs `tulis(Simpanan&)` in one save of the user and returns what it returns. A failure after
// the lock leaves the save rolled back (rows, counters, the lock) and is thrown as `Gagal` with
// its text; KunciTerpakai, a step not built yet (BelumTersedia) and a refusal (Ditolak) pass as
// they are.
template <typename Gagal, typename Tulis>
auto simpan(const QSqlDatabase& db, const QString& userId, Tulis&& tulis)
{
    Simpanan s(db, userId);
    try {
        auto hasil = std::forward<Tulis>(tulis)(s);
        s.selesai();
        return hasil;
    } catch (const BelumTersedia&) {
        throw;
    } catch (const Ditolak&) {
        throw;
    } catch (const Galat& g) {
        // Leaving this scope rolls the save back.
        throw Gagal(g.pesan());
    }
}

// ---- What the document lists show of one document ----

struct BarisDetail {
    QString kode;
    QString nama;
    double jumlah = 0;
    QString satuan;
    double harga = 0;
    double total = 0;
};

struct Detail {
    double total = 0;
    double biayaKirim = 0;
    double ppn = 0;
    double totals = 0;
    double uangMuka = 0;          // paid with the document
    double uangMukaDipakai = 0;   // what it used of the order's down payment (bayaranDokumen)
    double sisa = 0;              // the rest (bayaranDokumen)
    QVector<BarisDetail> baris;
};

// Where a list reads its documents: the header and line tables (fixed names chosen by the
// caller, never typed text) and the order of the lines.
struct TabelDetail {
    QString kepala;
    QString baris;
    QString urut;
    // The header's down payment offered to the document, as SQL over its columns (a fixed text
    // of the caller); "0" for a table that has none.
    QString uangMukaDitawarkan = QStringLiteral("0");
};

// The header figures of document `nomor` (its first header row) with its lines; none when it is
// not stored.
std::optional<Detail> bacaDetail(const QSqlDatabase& db, const TabelDetail& tabel, const QString& nomor);

}  // namespace selvantar::dokumen
