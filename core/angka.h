#pragma once
// The "Standard" number text: "," for thousands, "." for decimals, two decimals, whatever the
// machine's locale. Every amount shown or read back in a box goes through here.
#include <QString>
#include <QVariant>

namespace selvantar::angka {

QString standar(double nilai);

// Reads a number typed or shown in "Standard" form ("1,234.50", "-12", "" = 0).
// Sets ok to false (and returns 0) for text that is not a number.
double baca(const QString& teks, bool* ok = nullptr);

// Rounds to two decimals, the precision every balance check compares at.
double bulat2(double nilai);

// True when two amounts agree to two decimals.
bool sama(double a, double b);

// True for a value that holds a number (not text that looks like one).
bool adalahAngka(const QVariant& nilai);

}  // namespace selvantar::angka
