#pragma once
// The "Standard" number text: thousands grouped, two decimals, in the number style the shop
// chose (Indonesian "1.234.567,50" unless it chose "1,234,567.50"), whatever the machine's
// locale. Every amount shown or read back in a box, grid, list or report goes through here;
// text that another program reads (the tax export, stored settings) does not.
#include <initializer_list>
#include <QString>
#include <QVariant>

namespace selvantar::angka {

// How numbers are shown to people.
enum class GayaAngka {
    Indonesia,  // "1.234.567,50", quantities "2,5"
    Inggris,    // "1,234,567.50", quantities "2.5"
};

// The style in use, for the whole program; Indonesia until set.
GayaAngka gaya();
void aturGaya(GayaAngka gaya);

// The style this machine's user chose, kept in the user's settings (Indonesia when none was
// chosen), and keeping a new choice there. simpanGaya also puts it in use.
GayaAngka gayaTersimpan();
void simpanGaya(GayaAngka gaya);

// The decimal mark and the thousands separator of the style in use.
QChar tandaDesimal();
QChar tandaRibuan();

// Rewrites a number written with "." for decimals and "," for thousands (as the program builds
// it) in the style in use.
QString keGaya(QString teks);

QString standar(double nilai);

// Reads a number as it is shown: in the style in use ("1.234,50"), or else in the other one
// (a text shown before the style changed), or plain ("1234.5", "-12"); "" reads as 0. In the
// Indonesian style "1.500" is fifteen hundred, in the other one and a half.
// Sets ok to false (and returns 0) for text that is not a number.
double baca(const QString& teks, bool* ok = nullptr);

// Reads a quantity as a quantity box takes it, in the style in use: in the Indonesian style
// "1.000" is a thousand, "1,250" one and a quarter and "1.000,5" a thousand and a half; in the
// English style "1.250" is one and a quarter and "1,000" a thousand. A text only the other style
// reads is read that way ("2.5" in the Indonesian style, where a dot before anything but three
// digits groups nothing); a grouped number starts with 1 to 9, so "0.125" is a decimal either way.
// "" reads as 0, "2," as 2. Anything else ("1.000.5", "1,000.000,5", "1e5") sets ok to false and
// returns 0.
double bacaKuantitas(const QString& teks, bool* ok = nullptr);

// True when `teks` is a quantity bacaKuantitas reads or the start of one ("", "-", "2,", "1.00").
bool awalKuantitas(const QString& teks);

// The refusal of a quantity bacaKuantitas does not read: it names the text and shows the forms
// of the style in use.
QString pesanKuantitasTidakTerbaca(const QString& teks);

// Reads an amount as a money box takes it, whether typed the Indonesian way or in "Standard"
// form. A dot followed by exactly three digits groups thousands, and so does a comma: "15.000",
// "1.500.000", "15.000,50" (the comma then marks the decimals), "1,500,000.50". A dot or comma
// followed by one or two digits marks the decimals: "15.5", "15,50", "1500000.50". A leading
// "Rp" (any case, a space after it or not) is dropped, and a "-" may stand before or after it.
// "" reads as 0. Anything else ("1.5000", "1.500.00", "1,500.000", "01.500", "15.") sets ok to
// false and returns 0.
double bacaJumlah(const QString& teks, bool* ok = nullptr);

// True when `teks` is an amount bacaJumlah reads or the start of one ("", "-", "Rp ", "1.500.",
// "15.000,"): the text a money box may hold while it is being typed.
bool awalJumlah(const QString& teks);

// A quantity as it is shown: the number rounded to `desimal` decimals, without thousands
// separators or trailing zeros ("5", "2,5", "-0,125" in the Indonesian style), and "0" rather
// than "-0".
QString ringkas(double nilai, int desimal = 6);

// A quantity as it is shown at full precision: `digit` significant digits, no thousands
// separators, in the style in use ("2,5", "0,0416666666666667").
QString kuantitas(double nilai, int digit = 15);

// The same number as plain text for code to read, "." its decimal point whatever the style.
QString polos(double nilai, int desimal = 6);

// Rounds to two decimals, the precision every balance check compares at: half a cent away from
// zero on the decimal value the double stands for (0.145 → 0.15, −0.145 → −0.15, as SQL's
// ROUND does), not on the binary value a little below it. A product or quotient is taken as the
// double it came out as: when that lies a hair off the half cent, it rounds the way it lies, so
// a share of an amount is worked out on whole cents (bagian) rather than rounded afterwards.
double bulat2(double nilai);

// The same amount in whole cents, by the same rule.
long long sen(double nilai);

// `nilai` × `dari` / `semua`, each first taken to the cent, the quotient rounded to the cent,
// half away from zero, worked out exactly on whole cents: the share of an amount that part of a
// whole carries, the same figure wherever it is asked for. 0 when `semua` is 0.
double bagian(double nilai, double dari, double semua);

// Rounds to `digit` decimals, halves up towards plus infinity: the next lower whole number of
// nilai × 10^digit + 0.5, over 10^digit (2.5 → 3, −2.5 → −2). The tax export rounds this way.
double Round(double nilai, int digit);

// True when two amounts agree to two decimals.
bool sama(double a, double b);

// True for an amount that is 0 to two decimals.
inline bool nol(double nilai) { return sama(nilai, 0); }

// True for a value that holds a number (not text that looks like one).
bool adalahAngka(const QVariant& nilai);

// The largest amount, in either sign, that a box takes and a service stores. Beyond it a double
// no longer keeps every cent of a running total that such amounts are added to and taken from.
inline constexpr double batasJumlah = 999999999999.99;

// True for a finite amount within the ceiling (compared at cents).
bool dalamBatas(double nilai);

// The message for an amount above the ceiling.
QString pesanTerlaluBesar();

// Throws GalatData with `pesanTerlaluBesar()` unless every amount is within the ceiling. The
// services call it on what they are about to store, whatever a window let through.
void periksaBatas(std::initializer_list<double> nilai);

}  // namespace selvantar::angka
