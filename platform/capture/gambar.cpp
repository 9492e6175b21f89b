/*
 * Takes a picture of a window and prints it as large as the page allows without distorting it. The
 * placement is worked out separately from the drawing, in the units of the page size passed in;
 * cetak_gambar uses points for both.
 */
#include "platform/capture/gambar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace selvantar::platform {

// An 800 x 400 picture on a 500 x 800 page turns it to 800 x 500; ratio 2 exceeds 1.6, so the
// height is 400 and the top margin 50.
PenempatanCetak hitungPenempatan(const QSizeF& gambar, const QSizeF& halamanPotret)
{
    PenempatanCetak p;
    p.lanskap = gambar.width() > gambar.height();
    const double pendek = std::min(halamanPotret.width(), halamanPotret.height());
    const double panjang = std::max(halamanPotret.width(), halamanPotret.height());
    const double lebarHalaman = p.lanskap ? panjang : pendek;
    const double tinggiHalaman = p.lanskap ? pendek : panjang;
    // Avoids dividing by zero; the area stays empty.
    if (gambar.isEmpty() || tinggiHalaman <= 0)
        return p;
    const double g = gambar.width() / gambar.height();
    if (g >= lebarHalaman / tinggiHalaman) {
        const double tinggi = lebarHalaman / g;
        p.area = QRectF(0, (tinggiHalaman - tinggi) / 2, lebarHalaman, tinggi);
    } else {
        const double lebar = tinggiHalaman * g;
        p.area = QRectF((lebarHalaman - lebar) / 2, 0, lebar, tinggiHalaman);
    }
    return p;
}

QPixmap ambil_gambar_form(QWidget* jendela)
{
    QWidget* atas = jendela->window();
    // A window never shown may have no handle yet and is drawn by grab() instead.
    if (QWindow* w = atas->windowHandle(); w && w->screen() && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        const QRect bingkai = atas->frameGeometry();
        const QPixmap layar = w->screen()->grabWindow(0, bingkai.x(), bingkai.y(), bingkai.width(), bingkai.height());
        if (!layar.isNull())
            return layar;
    }
    return atas->grab();
}

void cetak_gambar(QPrinter& printer, const QPixmap& gambar)
{
    QSizeF potret = printer.pageLayout().paintRect(QPageLayout::Point).size();
    // A printer already set to landscape is turned back, since the orientation is chosen afresh
    // below.
    if (potret.width() > potret.height())
        potret.transpose();
    const PenempatanCetak p = hitungPenempatan(gambar.size(), potret);
    printer.setPageOrientation(p.lanskap ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter(&printer);
    // Logical units are points of the printable area, as the placement was computed in.
    painter.setWindow(QRectF(QPointF(0, 0), p.lanskap ? potret.transposed() : potret).toRect());
    painter.drawPixmap(p.area, gambar, QRectF(gambar.rect()));
}

}  // namespace selvantar::platform
