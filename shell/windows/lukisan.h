#pragma once
// The program's own pictures, painted rather than loaded: the symbols of the toolbar and the
// launcher, the logo of the login and splash windows.
#include <QColor>
#include <QPixmap>

namespace selvantar::lukisan {

enum class Simbol {
    Buku,        // journal
    Keranjang,   // sales
    Truk,        // purchases
    Uang,        // cash and bank
    Kotak,       // items
    Keluar,      // payables
    Masuk,       // receivables
    Orang,       // customers
    Pabrik,      // suppliers
    Bank,        // banks
    Cek,         // giro cheques
    Neraca,      // balances
    Grafik,      // consolidation
    Kasir,       // cashier import
    Panah,       // transfer between warehouse and shelf
    Roda,        // assembling
    Kalkulator,  // costing
    Sales,       // salesmen
};

// A symbol drawn in the given colour on a transparent square.
QPixmap simbol(Simbol s, int ukuran, const QColor& warna);

// A symbol in white on a rounded tile of the given colour (toolbar icons).
QPixmap ubin(Simbol s, int ukuran, const QColor& warna);

// The program's logo: a ledger book on a round badge.
QPixmap logo(int ukuran);

}  // namespace selvantar::lukisan
