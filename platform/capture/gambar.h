#pragma once
// A window's picture and its printing fitted to the page.
#include <QPixmap>
#include <QRectF>
#include <QSizeF>

class QPrinter;
class QWidget;

namespace selvantar::platform {

struct PenempatanCetak {
    bool lanskap = false;  // landscape when the picture is wider than high
    QRectF area;           // where the picture goes on the page, in the page's units
};

// Orientation and placement of a picture on a page whose portrait size is `halamanPotret`:
// the full width centred up and down when the picture is at least as wide (relative to its
// height) as the page, else the full height centred across.
PenempatanCetak hitungPenempatan(const QSizeF& gambar, const QSizeF& halamanPotret);

// `ambil_gambar_form`: the whole window, title bar and frame included where the platform
// lets us see them (the window's own contents otherwise).
QPixmap ambil_gambar_form(QWidget* jendela);

// `cetak_gambar`: sets the orientation and paints the picture fitted to the printable area.
// Starting and ending the print job is the caller's.
void cetak_gambar(QPrinter& printer, const QPixmap& gambar);

}  // namespace selvantar::platform
