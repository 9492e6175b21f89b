#pragma once
// One line of a document window (a sale, a purchase, their orders and returns) as the window
// holds it: exact values, edited through one rule that the sales and the purchase windows share.
// The grid only shows a line; nothing is read back from a cell's text.
//
//     baris_dokumen::Baris b = baris_dokumen::dariBarang(item, item.nunit, 16000);
//     baris_dokumen::gantiSatuan(b, item.bunit, 186000);       // the price list's box price
//     const double dasar = baris_dokumen::dasarDiskon(b, {});  // "d" starts from 186,000
//     baris_dokumen::aturHarga(b, 176700, "5");
//     baris_dokumen::gantiJumlah(b, 2);
//     baris_dokumen::total(b);                                  // 353,400.00
#include <optional>

#include <QString>

#include "masterdata/barang.h"
#include "masterdata/retur_baris.h"

namespace selvantar::baris_dokumen {

// Where a line came from: typed (or priced from the item's list), or a stored line or an order
// line, whose agreed price a change of quantity never replaces.
enum class Asal { Ketik, Baris, Order };

struct Baris {
    QString kode;
    QString nama;
    QString satuan;        // the unit shown: stays unless the user changes it
    QString nunit;         // the item's small unit
    QString bunit;         // the item's big unit
    double konversi = 1;   // small units in the big unit, the line's own
    double hargaAwal = 0;  // the price the line started from, per `satuan`
    double harga = 0;      // its price per `satuan`: typed, or `hargaAwal` less the discounts
    QString diskon;        // the chain of discounts ("10:5") that made `harga` of `hargaAwal`
    double jumlah = 0;     // in `satuan`
    Asal asal = Asal::Ketik;
    qint64 idAsal = 0;  // the stored or order line's `ID`; 0 for none or a line of an older file
    // A line returned against a stored line: that line's counts and its net price per its own
    // unit, by which the goods given back are valued (retur_baris::nilaiKembali).
    std::optional<retur_baris::SisaBaris> sisaAsal;
    double hargaBersih = 0;
    // A sales invoice line: the cost of one unit its price was held against, or approved at
    // below it; none while its price was not held against the cost (the save then asks).
    std::optional<double> hppDisetujui;
};

// A new line of `item` in `satuan` at `harga` (its price list's), quantity 1.
Baris dariBarang(const barang::Barang& item, const QString& satuan, double harga);

// The item's units as the line counts them (its own conversion).
barang::Barang satuanBaris(const Baris& b);

// The box size the line was priced with; none for a line whose item's units it does not know.
inline std::optional<double> konversiDikenal(const Baris& b)
{
    return b.nunit.isEmpty() ? std::nullopt : std::optional<double>(b.konversi);
}

// True when the line keeps the price it was agreed at (a stored line or an order line).
inline bool hargaTetap(const Baris& b) { return b.asal != Asal::Ketik; }

// The line's unit confirmed as `satuan`. A typed line is priced afresh from its price list
// (`hargaDaftar`, when the list has a price for that unit): the list's price is the price it
// starts from. A line with an agreed price (a stored or order line), or one with no list price,
// keeps its price: a change of unit converts the price it started from and its price by the
// line's conversion. False, the line unchanged, for a unit that is neither of the item's.
bool gantiSatuan(Baris& b, const QString& satuan, std::optional<double> hargaDaftar = std::nullopt);

// The price "d" (the discount) starts from: a price typed in the price box over the line's
// (`hargaDiketik`), else the price the line started from, in the line's own unit.
double dasarDiskon(const Baris& b, std::optional<double> hargaDiketik);

// The line's price set: `harga` per its unit, made of `dasar` by the discount chain `rantai`
// (empty: typed, and then the price the line starts from).
void aturHarga(Baris& b, double harga, const QString& rantai = {}, std::optional<double> dasar = std::nullopt);

// The quantity changed: the price stays (a change of quantity never re-prices a line).
inline void gantiJumlah(Baris& b, double jumlah) { b.jumlah = jumlah; }

// The line's total, to the cent: its quantity at its price; a line returned against a stored
// line at that line's net price gives what the rest rule gives (retur_baris::nilaiKembali).
double total(const Baris& b);

// A line with an agreed price (`asal` a stored line or an order line): `jumlah` of `satuan` at
// `harga`, counted with `item`'s units when the item is known.
Baris disepakati(const barang::Barang* item, const QString& kode, const QString& nama, const QString& satuan,
                 double jumlah, double harga, Asal asal);

// A line returned against the stored line `sisa` with net price `hargaBersih` (per the stored
// line's unit), offered as `jumlah` of `satuan`.
Baris dariSimpanan(const barang::Barang& item, const retur_baris::SisaBaris& sisa, double hargaBersih,
                   const QString& satuan, double jumlah, qint64 idAsal);

}  // namespace selvantar::baris_dokumen
