#pragma once
// Paints the laid-out pages: one painter routine for the preview, the printer and the PDF.
#include <QImage>
#include <QString>

#include "platform/report/halaman.h"

class QPainter;
class QPrinter;

namespace selvantar::platform::laporan {

// Paints one page; `skala` is device units per twip. Fonts follow the device's resolution.
void lukisHalaman(QPainter& painter, const Halaman& halaman, double skala);

// One page as a picture on white paper at `dpi` dots per inch (the preview).
QImage gambarHalaman(const Dokumen& dokumen, int halaman, double dpi);

// Sets the printer's paper and orientation to the report's and prints every page.
// Throws GalatLaporan when the printer cannot be used.
void cetak(const Dokumen& dokumen, QPrinter& printer);

// Writes the report as a PDF file (replacing it only once it is complete).
// Throws GalatLaporan when the file cannot be written.
void simpanPdf(const Dokumen& dokumen, const QString& berkas);

}  // namespace selvantar::platform::laporan
