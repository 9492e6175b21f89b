#pragma once
// Measuring a text as it prints: one rule for where the page layout makes room for a growing
// field's lines (platform/report/laporan.cpp) and for where the painter breaks them
// (platform/report/lukis.cpp), so that a row is laid out as tall as it prints.
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include "platform/report/tata_letak.h"

namespace selvantar::platform::laporan {

// The font of a layout's text at its layout size.
QFont hurufCetak(const Huruf& huruf);

// The words of `teks` in lines no wider than `lebar`; a word wider than a line is broken where it
// must be.
QStringList bungkusKata(const QString& teks, double lebar, const QFontMetricsF& ukuran);

// How much taller than its one line `teks` prints in a growing box `lebar` twips wide, at its
// layout size: a line's spacing for each line it takes past the first (0 when it fits on one).
// Measured on a device of 1440 dots per inch; with no fonts to measure with (a program without a
// window system) every text takes one line.
double tambahanTumbuh(const QString& teks, const Huruf& huruf, double lebar);

}  // namespace selvantar::platform::laporan
