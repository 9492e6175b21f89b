#pragma once
// Paints the laid-out pages: one painter routine for the preview, the printer and the PDF.
#include <QFont>
#include <QImage>
#include <QString>

#include <functional>

#include "platform/report/halaman.h"
#include "platform/report/laporan.h"

class QPaintDevice;
class QPainter;
class QPrinter;

namespace selvantar::platform::laporan {

// The smallest size a text of `ukuran` points is shrunk to when it is wider than its box: three
// quarters of it, never below 7 points (the smallest type that reads on paper), nor above the
// size itself.
double ukuranTerkecil(double ukuran);

// Whether a text is a figure alone ("-1.234.567,89", "(12,50)", "7"): one that is never cut.
bool angkaSaja(const QString& teks);

// How a text is printed in a box `lebar` device units wide, measured on `perangkat`: its font at
// the layout's size when it fits; shrunk to fit, down to ukuranTerkecil(); and at that size, when
// even so it is too wide, cut with "…", or for a figure (angkaSaja) a row of "#" no wider than the
// box, as spreadsheets mark a figure too wide for its cell. Never wider than the box.
// A text that is not a figure, too wide for one line of a box `tinggi` device units tall that
// holds two lines or more at the layout's size, wraps at its words instead: `isi` then holds its
// lines separated by "\n", shrunk (down to the floor) until they fit the box's height, and only
// past that the last line is cut with "…". A `tinggi` of 0 measures one line.
struct TeksTercetak {
    QFont huruf;
    QString isi;
};
TeksTercetak teksDalamKotak(const TeksHalaman& teks, double lebar, const QPaintDevice* perangkat, double tinggi = 0);

// Paints one page; `skala` is device units per twip. Fonts follow the device's resolution.
void lukisHalaman(QPainter& painter, const Halaman& halaman, double skala);

// One page as a picture on white paper at `dpi` dots per inch (the preview).
QImage gambarHalaman(const Dokumen& dokumen, int halaman, double dpi);

// Told after each page painted: pages done, pages in all. Returning false stops the painting.
using LanjutCetak = std::function<bool(int selesai, int semua)>;

// Sets the printer's paper and orientation to the report's and prints every page, each laid out
// just before it is painted. False when `lanjut` stopped it (the print job is then abandoned).
// Throws GalatLaporan when the printer cannot be used.
bool cetak(const SumberHalaman& sumber, QPrinter& printer, const LanjutCetak& lanjut = {});
void cetak(const Dokumen& dokumen, QPrinter& printer);

// Writes the report as a PDF file page by page, replacing the file only once it is complete.
// False when `lanjut` stopped it (the file is then left as it was).
// Throws GalatLaporan when the file cannot be written.
bool simpanPdf(const SumberHalaman& sumber, const QString& berkas, const LanjutCetak& lanjut = {});
void simpanPdf(const Dokumen& dokumen, const QString& berkas);

}  // namespace selvantar::platform::laporan
