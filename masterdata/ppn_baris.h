#pragma once
// The one rule for VAT on a document line. When a line is written it stores two facts, and every
// reader after that (returns, the purchase window's split, the tax export, the reports) reads them
// and decides nothing again:
//   `bkp`          'y' the line is taxed ("BKP"), 'n' it is not;
//   `ppn_terpisah` 'y' its VAT comes on top of its total, 'n' its VAT is inside its total;
// beside the line's own VAT `ppn`. An invoice, purchase or order line takes the first from its
// item's flag (an item never flagged counts as "BKP", as the item window shows it) and the second
// from the document's VAT mode as it is saved. A cashier line takes the first from the VAT the
// till gave it (a line sold without VAT is not taxed, whatever its item) and the second from the
// till's settings.
#include <QString>
#include <QStringList>
#include <QVector>

#include "masterdata/barang.h"

namespace selvantar::ppn_baris {

struct PpnBaris {
    bool kena = true;         // taxed ("BKP")
    bool dalamHarga = false;  // its VAT is inside its total (else on top of it)
};

// A line of an invoice, purchase or order of `item`, in a document whose prices hold their VAT
// (`dalamHarga`) or not.
PpnBaris dariBarang(const barang::Barang& item, bool dalamHarga);

// A cashier line that the till gave `ppn` of VAT, under a till whose prices hold their VAT.
PpnBaris dariKasir(double ppn, bool dalamHarga);

// The stored texts of the two facts.
inline QString teksKena(const PpnBaris& p) { return p.kena ? QStringLiteral("y") : QStringLiteral("n"); }
inline QString teksTerpisah(const PpnBaris& p) { return p.dalamHarga ? QStringLiteral("n") : QStringLiteral("y"); }

// For readers in SQL, on a line table aliased `d` ("d." or empty): whether the stored line is
// taxed, and the part of its VAT its total holds (0 when the VAT came on top).
QString sqlKena(const QString& d);
QString sqlPpnDalamTotal(const QString& d);

// For readers in SQL, on a sales or purchase line aliased `d`: whether its facts are still empty
// (an older program wrote it, and its document could not decide them: skema::putuskan); `bkp` is
// empty exactly then. No reader takes such a line as untaxed: it names its document and books nothing.
QString sqlBelumPasti(const QString& d);
// What a return, an export or a report says of the documents ("Penjualan ST0126010001") whose
// lines it met so.
QString pesanBelumPasti(const QStringList& dokumen);

// The document's VAT `ppn` shared over its lines of totals `total`, on whole cents: among the lines
// that are taxed (`kena`) by their totals, the last of them taking what the others leave, so the
// lines add up to the document; none on an untaxed line. A document whose VAT sits on no taxed
// line (VAT a supplier typed on VAT-free goods) shares it over all its lines alike.
QVector<double> bagiPpn(double ppn, const QVector<double>& total, const QVector<bool>& kena);

// What a part of a stored line carries of the line's own VAT `ppnBaris`: the line charged `nilai`
// in all, its earlier parts took `sebelum` of it, and this part takes `bagian`. Each part takes
// the difference of the shares before and after it, so the parts of a line add up to its VAT and
// the part that empties it takes exactly what it has left.
double ppnBagian(double ppnBaris, double nilai, double sebelum, double bagian);

}  // namespace selvantar::ppn_baris
