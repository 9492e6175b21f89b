#pragma once
// The amount fields of the three pages of the sales window, as their boxes show them: goods
// total, freight and VAT, grand total, what is paid now and the rest. Every rule reads the texts
// back as numbers and writes "Standard" texts, so a window copies its boxes in, calls a rule
// and copies them out again; nothing here needs a widget.
#include <QString>
#include <QStringList>

namespace selvantar::total_jual {

// The sum of a grid column's texts ("Standard" or as typed; an empty or unreadable text counts 0).
double jumlahKolom(const QStringList& teks);

// A box's amount rewritten in "Standard" form; an emptied box shows "0".
QString rapikan(const QString& teks);

// The invoice page.
struct Faktur {
    QString total = QStringLiteral("0");        // `txttotal`: the lines' column 6
    QString persenBiaya = QStringLiteral("0");  // `tBiaya`
    QString biaya = QStringLiteral("0");        // `txtbiaya`
    QString persenPpn = QStringLiteral("0");    // `tppn`
    QString ppn = QStringLiteral("0");          // `TxtPPn`
    QString totals = QStringLiteral("0");       // "Total Seluruhnya"
    QString uangMuka = QStringLiteral("0");     // `txtuangmuka`
    QString bayar = QStringLiteral("0");        // `tjumlah`
    QString sisa = QStringLiteral("0");         // `txtsisa`, left on credit
    QString kenaPpn = QStringLiteral("0");      // the taxable goods the VAT was last put at (no box)
};

// `htotal`: the goods total from the lines (`barang`, of which `barangKenaPpn` taxable goods).
// Only when that changes the text of the goods total does the freight go back to its percentage
// of all goods, and the VAT to its percentage of the taxable goods when either changes (a line's
// item, and with it whether it is taxable, can be known after its value), so an amount typed by
// hand lasts until then; an amount without a percentage (none set) keeps what was typed whatever
// the goods total does. The grand total is the sum of the three formatted amounts; the rest is
// grand total − down payment − paid.
void htotal(Faktur& f, double barang, double barangKenaPpn);
// Enter in the VAT or freight box: both shown formatted, the grand total and the rest again.
void ketikBiayaPpn(Faktur& f);
// Enter in, or leaving, the amount paid: shown formatted, the rest again.
void ketikBayar(Faktur& f);

// The order page.
struct Order {
    QString total = QStringLiteral("0");     // `txttotal1`
    QString biaya = QStringLiteral("0");     // `txtbiaya1`
    QString totals;                          // `totals1`
    QString uangMuka = QStringLiteral("0");  // `txtuangmuka1`, the down payment taken now
    QString kurang = QStringLiteral("0");    // `txtKurang`, paid earlier on the order
    bool kurangTampil = false;               // `txtKurang` is shown (a further down payment)
    QString sisa = QStringLiteral("0");      // `txtsisa1`
};

// `htotalo`: the goods total from the lines, then the grand total and the rest.
void htotalo(Order& o, double barang);
// Grand total = goods + freight; rest = grand total − earlier down payments (while shown) − now.
void hitungSisaOrder(Order& o);

// The return page; its freight and VAT are typed, never a percentage.
struct Retur {
    QString total = QStringLiteral("0");   // `txttotalR`
    QString biaya = QStringLiteral("0");   // `txtbiayaR`
    QString ppn = QStringLiteral("0");     // `txtppnR`
    QString totals = QStringLiteral("0");  // `totalsR`
    QString bayar = QStringLiteral("0");   // `tjumlahR`, refunded now
    QString sisa = QStringLiteral("0");    // `txtsisaR`, set against a receivable
};

// `htotalr`: the goods total from the lines, the grand total and the rest.
void htotalr(Retur& r, double barang);
// Enter in the return's freight or VAT: both shown formatted, grand total and rest again.
void ketikBiayaPpnRetur(Retur& r);
// Enter in, or leaving, the refund: shown formatted and the rest again. A refund above the
// grand total is refused (false): the refund goes back to "0" and the rest to the grand total.
bool ketikBayarRetur(Retur& r);
// " Potong Piutang?" is offered while the rest is not 0.
bool adaSisaRetur(const Retur& r);

}  // namespace selvantar::total_jual
