/*
 * Paints square pixmaps in code. simbol() scales a painter so that lukis() can draw in fixed 0 to
 * 100 coordinates, whatever the size asked for. ubin() and logo() work in real pixels instead:
 * they paint a background and lay a white simbol() on top. The small helpers share the painter's
 * pen and brush as state, so each shape depends on whether garis() (outline) or isi() (fill) was
 * called last.
 */
#include "shell/windows/lukisan.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace selvantar::lukisan {
namespace {

// Every symbol is drawn on a 100 x 100 grid; the painter is scaled to the pixmap.
void garis(QPainter& p, const QColor& warna, qreal tebal)
{
    // The width is in grid units and scales with the painter: 6 at a pixmap of 50 pixels gives a 3
    // pixel line.
    QPen pena(warna, tebal, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pena);
    p.setBrush(Qt::NoBrush);
}

void isi(QPainter& p, const QColor& warna)
{
    // Without NoPen the outline of an earlier garis() would still be drawn and make the filled
    // shape larger.
    p.setPen(Qt::NoPen);
    p.setBrush(warna);
}

// Draws the shaft, then a filled triangle with its tip at `ke`. It leaves the painter in fill
// mode, so an outline drawn afterwards needs its own garis() call.
void panah(QPainter& p, QPointF dari, QPointF ke, const QColor& warna, qreal tebal)
{
    garis(p, warna, tebal);
    p.drawLine(dari, ke);
    // The angle comes from the shaft, so the head follows any direction; the two back corners lie
    // 0.5 radian to either side of it.
    const qreal sudut = std::atan2(ke.y() - dari.y(), ke.x() - dari.x());
    // The head grows with the line: thickness 7 gives sides of 18.2 units.
    const qreal kepala = tebal * 2.6;
    QPolygonF ujung;
    ujung << ke << ke - QPointF(std::cos(sudut - 0.5) * kepala, std::sin(sudut - 0.5) * kepala)
          << ke - QPointF(std::cos(sudut + 0.5) * kepala, std::sin(sudut + 0.5) * kepala);
    isi(p, warna);
    p.drawPolygon(ujung);
}

// A head and shoulders scaled around `pusat`. At scale 1.2 around (50, 50) the figure runs from
// about y 12.8 to 88.4, so a larger scale soon leaves the grid.
void orang(QPainter& p, const QColor& warna, QPointF pusat, qreal skala)
{
    isi(p, warna);
    p.drawEllipse(pusat + QPointF(0, -18 * skala), 13 * skala, 13 * skala);
    QPainterPath badan;
    badan.moveTo(pusat + QPointF(-26 * skala, 32 * skala));
    // Both control points sit above the base corners, which rounds the shoulders; the curve peaks
    // 9.5 units below the centre at scale 1, clear of the head, which ends 5 above it.
    badan.cubicTo(pusat + QPointF(-26 * skala, 2 * skala), pusat + QPointF(26 * skala, 2 * skala),
                  pusat + QPointF(26 * skala, 32 * skala));
    badan.closeSubpath();
    p.drawPath(badan);
}

void dokumen(QPainter& p, const QColor& warna)
{
    garis(p, warna, 6);
    p.drawRoundedRect(QRectF(22, 12, 46, 70), 4, 4);
    garis(p, warna, 4);
    // Gives three text lines, at y 30, 42 and 54; the next step, 66, is past the limit.
    for (int y = 30; y <= 62; y += 12)
        p.drawLine(QPointF(32, y), QPointF(58, y));
}

// Expects a painter already scaled to the grid. There is no default branch, so a value of Simbol
// without a case here leaves the pixmap transparent.
void lukis(QPainter& p, Simbol s, const QColor& w)
{
    switch (s) {
    case Simbol::Buku:
        garis(p, w, 6);
        p.drawRoundedRect(QRectF(20, 12, 60, 76), 5, 5);
        p.drawLine(QPointF(32, 12), QPointF(32, 88));
        garis(p, w, 4);
        p.drawLine(QPointF(42, 34), QPointF(70, 34));
        p.drawLine(QPointF(42, 48), QPointF(70, 48));
        p.drawLine(QPointF(42, 62), QPointF(62, 62));
        break;
    case Simbol::Keranjang: {
        garis(p, w, 6);
        QPolygonF k;
        // An open line: handle, sloping back, bottom, front, then the rim back to x 28, close to
        // the back wall, which is at about x 26.7 at that height.
        k << QPointF(10, 20) << QPointF(24, 20) << QPointF(34, 64) << QPointF(80, 64) << QPointF(88, 32)
          << QPointF(28, 32);
        p.drawPolyline(k);
        isi(p, w);
        p.drawEllipse(QPointF(38, 80), 7, 7);
        p.drawEllipse(QPointF(74, 80), 7, 7);
        break;
    }
    case Simbol::Truk:
        isi(p, w);
        p.drawRoundedRect(QRectF(8, 26, 54, 40), 3, 3);
        p.drawPolygon(QPolygonF{QPointF(64, 38), QPointF(82, 38), QPointF(94, 52), QPointF(94, 66), QPointF(64, 66)});
        p.drawEllipse(QPointF(26, 74), 9, 9);
        p.drawEllipse(QPointF(78, 74), 9, 9);
        break;
    case Simbol::Uang:
        garis(p, w, 6);
        p.drawRoundedRect(QRectF(8, 26, 84, 48), 6, 6);
        p.drawEllipse(QPointF(50, 50), 12, 12);
        isi(p, w);
        p.drawEllipse(QPointF(22, 50), 4, 4);
        p.drawEllipse(QPointF(78, 50), 4, 4);
        break;
    case Simbol::Kotak:
        garis(p, w, 5);
        p.drawRect(QRectF(12, 50, 36, 36));
        p.drawRect(QRectF(52, 50, 36, 36));
        p.drawRect(QRectF(32, 12, 36, 36));
        p.drawLine(QPointF(30, 50), QPointF(30, 62));
        p.drawLine(QPointF(70, 50), QPointF(70, 62));
        p.drawLine(QPointF(50, 12), QPointF(50, 24));
        break;
    case Simbol::Keluar:
        dokumen(p, w);
        // The shaft starts on the page and points out of it; Masuk uses the same page with the
        // arrow coming in from the right.
        panah(p, QPointF(56, 72), QPointF(92, 72), w, 7);
        break;
    case Simbol::Masuk:
        dokumen(p, w);
        panah(p, QPointF(96, 72), QPointF(62, 72), w, 7);
        break;
    case Simbol::Orang:
        orang(p, w, QPointF(50, 50), 1.2);
        break;
    case Simbol::Pabrik:
        isi(p, w);
        p.drawPolygon(QPolygonF{QPointF(8, 88), QPointF(8, 46), QPointF(30, 60), QPointF(30, 46), QPointF(52, 60),
                                QPointF(52, 46), QPointF(74, 60), QPointF(74, 14), QPointF(90, 14), QPointF(90, 88)});
        break;
    case Simbol::Bank:
        isi(p, w);
        p.drawPolygon(QPolygonF{QPointF(50, 8), QPointF(92, 32), QPointF(8, 32)});
        p.drawRect(QRectF(10, 80, 80, 10));
        // Four columns, at x 18, 36, 54 and 72, standing between the roof and the base.
        for (int x = 18; x <= 74; x += 18)
            p.drawRect(QRectF(x, 38, 9, 38));
        break;
    case Simbol::Cek:
        garis(p, w, 6);
        p.drawRoundedRect(QRectF(8, 24, 84, 52), 5, 5);
        garis(p, w, 4);
        p.drawLine(QPointF(18, 62), QPointF(56, 62));
        p.drawLine(QPointF(18, 40), QPointF(40, 40));
        panah(p, QPointF(62, 58), QPointF(82, 38), w, 5);
        break;
    case Simbol::Neraca:
        garis(p, w, 6);
        p.drawLine(QPointF(50, 12), QPointF(50, 86));
        p.drawLine(QPointF(30, 86), QPointF(70, 86));
        p.drawLine(QPointF(14, 26), QPointF(86, 26));
        p.drawLine(QPointF(14, 26), QPointF(6, 56));
        p.drawLine(QPointF(14, 26), QPointF(24, 56));
        p.drawLine(QPointF(86, 26), QPointF(76, 56));
        p.drawLine(QPointF(86, 26), QPointF(96, 56));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right, so
        // starting at 180 and sweeping 180 draws the lower half: a hanging pan.
        p.drawArc(QRectF(4, 44, 22, 22), 180 * 16, 180 * 16);
        p.drawArc(QRectF(74, 44, 22, 22), 180 * 16, 180 * 16);
        break;
    case Simbol::Grafik:
        isi(p, w);
        // The bars differ in height but all end at y 88, the upper edge of the 4 unit base line
        // centred on 90.
        p.drawRect(QRectF(12, 56, 16, 32));
        p.drawRect(QRectF(36, 38, 16, 50));
        p.drawRect(QRectF(60, 20, 16, 68));
        garis(p, w, 4);
        p.drawLine(QPointF(6, 90), QPointF(94, 90));
        break;
    case Simbol::Kasir:
        garis(p, w, 6);
        p.drawRoundedRect(QRectF(10, 44, 80, 42), 4, 4);
        p.drawRect(QRectF(26, 14, 48, 22));
        isi(p, w);
        for (int x = 24; x <= 64; x += 20)
            p.drawRect(QRectF(x, 54, 12, 8));
        p.drawRect(QRectF(24, 70, 52, 8));
        break;
    case Simbol::Panah:
        panah(p, QPointF(12, 34), QPointF(86, 34), w, 7);
        panah(p, QPointF(88, 68), QPointF(14, 68), w, 7);
        break;
    case Simbol::Roda: {
        isi(p, w);
        QPainterPath gigi;
        for (int i = 0; i < 8; ++i) {
            // save() and restore() keep each turn separate; without them the shifts and rotations
            // would add up from tooth to tooth.
            p.save();
            p.translate(50, 50);
            p.rotate(i * 45.0);
            // The tooth reaches from radius 44 in to 28, under the ring's edge at 32, so no gap
            // shows. It is drawn apart from the path because odd-even filling would turn that
            // overlap into a hole.
            p.drawRect(QRectF(-7, -44, 14, 16));
            p.restore();
        }
        gigi.addEllipse(QPointF(50, 50), 32, 32);
        gigi.addEllipse(QPointF(50, 50), 12, 12);
        // Points inside both circles count as outside, which leaves the hub open.
        gigi.setFillRule(Qt::OddEvenFill);
        p.drawPath(gigi);
        break;
    }
    case Simbol::Kalkulator:
        garis(p, w, 6);
        p.drawRoundedRect(QRectF(20, 8, 60, 84), 6, 6);
        p.drawRect(QRectF(30, 18, 40, 16));
        isi(p, w);
        // Three rows of three keys: y 44, 60, 76 and x 30, 46, 62.
        for (int y = 44; y <= 76; y += 16)
            for (int x = 30; x <= 62; x += 16)
                p.drawRect(QRectF(x, y, 9, 9));
        break;
    case Simbol::Sales:
        orang(p, w, QPointF(42, 50), 1.1);
        // orang() ended in fill mode; the case beside the figure is an outline again.
        garis(p, w, 5);
        p.drawRoundedRect(QRectF(66, 58, 26, 22), 3, 3);
        p.drawLine(QPointF(73, 58), QPointF(73, 52));
        p.drawLine(QPointF(85, 58), QPointF(85, 52));
        break;
    }
}

}  // namespace

QPixmap simbol(Simbol s, int ukuran, const QColor& warna)
{
    QPixmap hasil(ukuran, ukuran);
    // A new QPixmap holds undefined pixels, so it must be cleared before painting.
    hasil.fill(Qt::transparent);
    QPainter p(&hasil);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ukuran / 100.0, ukuran / 100.0);
    lukis(p, s, warna);
    return hasil;
}

QPixmap ubin(Simbol s, int ukuran, const QColor& warna)
{
    QPixmap hasil(ukuran, ukuran);
    hasil.fill(Qt::transparent);
    QPainter p(&hasil);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, ukuran);
    g.setColorAt(0, warna.lighter(135));
    g.setColorAt(1, warna.darker(115));
    p.setPen(QPen(warna.darker(160), 1));
    p.setBrush(g);
    // The half pixel inset centres the 1 pixel border on whole pixels and keeps it inside the
    // pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, ukuran - 1, ukuran - 1), ukuran / 6.0, ukuran / 6.0);
    // Whole-number division: size 32 gives a margin of 5 and a symbol of 22, painted at that size
    // rather than shrunk from a larger one.
    const int tepi = ukuran / 6;
    p.drawPixmap(tepi, tepi, simbol(s, ukuran - 2 * tepi, Qt::white));
    return hasil;
}

QPixmap logo(int ukuran)
{
    QPixmap hasil(ukuran, ukuran);
    hasil.fill(Qt::transparent);
    QPainter p(&hasil);
    p.setRenderHint(QPainter::Antialiasing);
    // The light centre lies up and left of the middle, which makes the badge look round.
    QRadialGradient g(ukuran * 0.35, ukuran * 0.3, ukuran * 0.8);
    g.setColorAt(0, QColor(0x4f, 0x9d, 0xe0));
    g.setColorAt(1, QColor(0x12, 0x3f, 0x7a));
    p.setPen(QPen(QColor(0x0b, 0x2a, 0x52), ukuran / 40.0));
    p.setBrush(g);
    // The 3 % inset leaves room for the outer half of the pen, which is 1.25 % of the size.
    p.drawEllipse(QRectF(ukuran * 0.03, ukuran * 0.03, ukuran * 0.94, ukuran * 0.94));
    // The fraction is cut off: size 90 gives 50, placed at (90 - 50) / 2 = 20 on both axes.
    const int dalam = ukuran * 0.56;
    p.drawPixmap((ukuran - dalam) / 2, (ukuran - dalam) / 2, simbol(Simbol::Buku, dalam, Qt::white));
    return hasil;
}

}  // namespace selvantar::lukisan
