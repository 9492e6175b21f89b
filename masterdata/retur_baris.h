#pragma once
// What a stored sales or purchase line lets come back, and what of its document's freight and
// VAT comes back with it: one rule for both sides.
//
// A stored line keeps the unit conversion it was priced with (`konversi`) and its net unit price
// in its own unit (`harga_bersih`: after its own discounts and its share of the document's
// discount). Its unit price `harga` is never rewritten. What is left to return (`sisa`, in
// `satuan3`, which a small-unit return of a big-unit line turns into the small unit) is counted
// with the line's conversion, never the item's current one.
#include <optional>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVector>

#include "core/angka.h"
#include "masterdata/barang.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::retur_baris {

// The returnable counts of one stored line. `jmlKembali` and `sisa` are both in `satuan3`
// (`satuan2` always follows it).
struct SisaBaris {
    double jumlah = 0;  // sold or bought, in `satuan`
    QString satuan;
    QString satuan3;
    double jmlKembali = 0;
    double sisa = 0;
    double konversi = 1;  // the line's own: small units in one big unit when it was saved
    // What of the line's charge its returns and corrections took off so far (`nilai_kembali`);
    // none for a line nothing was taken off since it was kept, whose gone part is then valued
    // in proportion to its quantity.
    std::optional<double> nilaiKembali;
    // The line's own VAT where it comes on top of the net price (a sales line's, whose net price
    // holds none of it): a part then gives back its share of what was paid, net and VAT together,
    // rounded once (0: the part is valued at its net price alone).
    double ppnTambahan = 0;
};

// A stored line's counts from a query's columns `jumlah, satuan, satuan3, jml_kembali, sisa,
// konversi, nilai_kembali`, the first of them at `kolom`.
SisaBaris bacaSisa(const QSqlQuery& q, int kolom);

// The item as the line counts it: its units with the line's conversion.
barang::Barang denganKonversiBaris(const barang::Barang& item, double konversiBaris);

// Refuses (dokumen::sudahBerubah, barang::keadaanKonversi) a quantity in the big unit against a
// stored line whose box held another number of small units than the item's box holds now: it
// would move that many at the old box's price. A small-unit quantity counts with the line's own.
void periksaKonversiBaris(const barang::Barang& item, double konversiBaris, const QString& satuan);

// `jumlah` of `satuan` taken off the line's rest (and, when `kembali`, added to what came back):
// a small-unit quantity against counts kept in the big unit moves them to the small unit first.
// False, the line unchanged, for a unit that is neither of the item's. The rest may go below 0:
// the caller refuses that (a return) or keeps it at 0 (an adjustment).
bool kurangiSisa(SisaBaris& b, const barang::Barang& item, const QString& satuan, double jumlah, bool kembali);

// The line's net price for one unit of its rest (`satuan3`).
double hargaSisa(const SisaBaris& b, double hargaBersih);

// What the line charged: its quantity at its net price, to the cent.
double nilaiBaris(const SisaBaris& b, double hargaBersih);

// The goods value `jumlah` of `satuan` returned against the line gives back: the quantity at the
// line's exact net price in that unit, to the cent (two identical parts give back the same), never
// more than is left of the charge; the part that leaves nothing of the line takes exactly what is
// left of it (nilaiSisa), so the parts add up to what the line charged. A part of a line whose VAT
// comes on top (`ppnTambahan`) is rounded once with its VAT instead: it gives back its share of
// what was paid less that share of the VAT, so two identical parts may differ by the cent that
// keeps each at its price. For a unit that is neither of the item's, or a line that moved nothing,
// the quantity at the net price of that unit.
double nilaiKembali(const SisaBaris& b, double hargaBersih, const barang::Barang& item, const QString& satuan,
                    double jumlah);

// Takes `jumlah` of `satuan` off the line as kurangiSisa does, and what that part is worth
// (nilaiKembali) off what is left of its charge. False, the line unchanged, as kurangiSisa.
bool ambil(SisaBaris& b, double hargaBersih, const barang::Barang& item, const QString& satuan, double jumlah,
           bool kembali);

// Refuses (dokumen::sudahBerubah naming the item, `namaDokumen` and both values) a return line
// at the stored line's own net price whose total is not what nilaiKembali gives against the line
// as it is now: the window valued it before the lock, and another return may have taken a part
// since. A price typed over the line's is the user's and is not held to it.
template <class BarisRetur>
void periksaNilaiKembali(const SisaBaris& b, double hargaBersih, const barang::Barang& item, const BarisRetur& r,
                         const QString& namaDokumen)
{
    periksaNilaiKembali(b, hargaBersih, item, r.kode, r.satuan, r.jumlah, r.harga, r.total, namaDokumen);
}
void periksaNilaiKembali(const SisaBaris& b, double hargaBersih, const barang::Barang& item, const QString& kode,
                         const QString& satuan, double jumlah, double harga, double total, const QString& namaDokumen);

// What is left of the line's charge to give back: its charge less what its returns and
// corrections took off (nilaiKembali of all its rest).
double nilaiSisa(const SisaBaris& b, double hargaBersih);

// What the pick of a whole document offers of a stored line: its rest in `satuan3` at the net
// price of that unit; when the rest is still in the big unit and the item's box now holds another
// number of small units than the line's did, the rest in small units, which the line's own box
// size counts and prices.
struct Tawaran {
    double jumlah = 0;
    QString satuan;
    double harga = 0;
};
Tawaran tawaranSisa(const SisaBaris& b, double hargaBersih, const std::optional<barang::Barang>& item);

// A return line the pick of a whole document filled from a stored line keeps that line's net
// price: in the unit it was filled in, that price; in the item's other unit, that price by the
// line's own box size. None for a unit that is neither of the item's.
struct Dipilih {
    QString satuan;
    double harga = 0;
    double konversi = 1;
};
std::optional<double> hargaDipilih(const barang::Barang& item, const Dipilih& d, const QString& satuan);

// The goods of return lines as the freight and VAT rule weighs them: the sum of their totals, to
// the cent, as the page shows it.
template <class Baris>
double nilaiBarang(const QVector<Baris>& baris)
{
    double nilai = 0;
    for (const Baris& b : baris)
        nilai += b.total;
    return angka::bulat2(nilai);
}

// Which side's tables a document lives in.
enum class Sisi { Penjualan, Pembelian };

// A document as its returns see it, read from the file.
struct Dokumen {
    bool ada = false;
    double biayaKirim = 0;
    double ppn = 0;
    double nilaiBarang = 0;        // the goods it moved, at the lines' net prices
    double sisaBarang = 0;         // of which not yet returned
    double kembaliBiayaKirim = 0;  // freight its earlier returns gave back
    double kembaliPpn = 0;         // VAT its earlier returns gave back
};
Dokumen bacaDokumen(const QSqlDatabase& db, Sisi sisi, const QString& nomor);

// A stored line with its own VAT as it was written (masterdata/ppn_baris.h): what is left of it,
// its net price, its VAT and whether that VAT is inside its total.
struct PpnTersimpan {
    SisaBaris isi;
    double hargaBersih = 0;
    double ppn = 0;
    bool dalamHarga = false;
    bool belumPasti = false;  // its facts are still empty (ppn_baris::sqlBelumPasti)
};
// From a query's columns `jumlah, satuan, satuan3, jml_kembali, sisa, konversi, nilai_kembali,
// harga_bersih, ppn, ppn_terpisah` and ppn_baris::sqlBelumPasti, the first of them at `kolom`.
PpnTersimpan bacaPpnTersimpan(const QSqlQuery& q, int kolom);
// The stored line a return line comes back to: the document's line `idBaris`, or for 0 its first
// line of `kode`; none when there is none. Refused (dokumen::Ditolak naming the document) when its
// facts are still empty: its VAT would be a guess.
std::optional<PpnTersimpan> bacaPpnBaris(const QSqlDatabase& db, Sisi sisi, const QString& nomor, qint64 idBaris,
                                         const QString& kode);
// What a part worth `nilai` returned against the line carries of the line's own VAT, after what
// its earlier parts took (ppn_baris::ppnBagian). A part of a line whose VAT comes on top of its
// net price (`ppnTambahan`) valued at the line's own price (`persis`: its quantity × that price,
// unrounded, and `nilai` what nilaiKembali gave it) carries its share of the VAT by the same
// share that gave its goods, so that goods and VAT add up to its share of what was paid.
double ppnBagianBaris(const PpnTersimpan& baris, double nilai, std::optional<double> persis = std::nullopt);
// Refuses (dokumen::Ditolak naming `namaDokumen`, "Penjualan ST…") a stored line whose facts are
// still empty.
void tolakBelumPasti(const PpnTersimpan& baris, const QString& namaDokumen);

// Writes a stored line's counts and what was taken off its charge back to its row `rowid` of
// `tabelBaris` ("dpenjualan" or "dpembelian", never typed text).
void tulisSisa(Simpanan& s, const QString& tabelBaris, const SisaBaris& b, const QVariant& rowid);

// An adjustment that lowers what the document `nomor` moved lowers what can still be returned of
// it: its lines of the item, those with something left first, take `jumlah` (above 0) of
// `satuan` off their rests, each no further than 0, so a later return of the whole document
// offers what it finally moved. Refused (dokumen::Ditolak naming the item, the document and what
// is left) when its lines have less left than that: the rest came back by returns already.
void kurangiSisaDokumen(Simpanan& s, Sisi sisi, const QString& nomor, const barang::Barang& item,
                        const QString& satuan, double jumlah);

// The goods a return gives back, at the lines' net prices, and the VAT its lines carry of their
// stored lines' own (none: not known, the document's VAT in proportion to the goods).
struct Kembali {
    double barang = 0;
    std::optional<double> ppn;
    Kembali(double barang, std::optional<double> ppn = std::nullopt) : barang(barang), ppn(ppn) {}
};

// The freight and VAT a return of goods `k` carries back: the document's freight in the
// proportion of those goods to all it moved, the VAT its lines carry of their stored lines' own
// (a line that carried none gives none back); never more than its earlier returns left
// (`sisaBiayaKirim`, `sisaPpn`); everything left when these goods are all that is left of it, so
// the last part takes exactly the rest.
struct Beban {
    bool adaDokumen = false;  // the document is stored and moved goods
    double biayaKirim = 0;
    double ppn = 0;
    double sisaBiayaKirim = 0;
    double sisaPpn = 0;
};
Beban bagiBeban(const Dokumen& d, const Kembali& k);

// The goods of return lines against the document `nomor` (the sum of their totals), and the VAT
// they carry back: each its stored line's own VAT in the proportion of the part returned
// (ppnBagianBaris; `idBaris(b)` the stored line a return line was filled from, 0 for none).
template <class Baris, class IdBaris>
Kembali kembaliKe(const QSqlDatabase& db, Sisi sisi, const QString& nomor, const QVector<Baris>& baris, IdBaris idBaris)
{
    double ppn = 0;
    for (const Baris& b : baris)
        if (!angka::nol(b.total))
            if (const std::optional<PpnTersimpan> asal = bacaPpnBaris(db, sisi, nomor, idBaris(b), b.kode))
                ppn += ppnBagianBaris(*asal, b.total, b.jumlah * b.harga);
    return {nilaiBarang(baris), angka::bulat2(ppn)};
}
Beban bebanRetur(const QSqlDatabase& db, Sisi sisi, const QString& nomor, const Kembali& k);

// Refuses (dokumen::sudahBerubah naming `namaDokumen`, "Penjualan ST…" or "Pembelian PT…", and both
// pairs of figures) a return's freight and VAT other than `beban`'s: the page worked them out
// before the lock, and another return of the document may have taken its part since.
void periksaBeban(const Beban& beban, double biayaKirim, double ppn, const QString& namaDokumen);

}  // namespace selvantar::retur_baris
