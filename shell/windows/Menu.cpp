/*
 * Draws the launcher picture and turns clicks on its tiles into window openings. One constant
 * table numbers the areas from 5 and gives their window, caption, symbol and position; tiles,
 * highlights and arrow ends take their places from it. The constructor lays these out, then asks
 * the database for orders due today to decide which notices show. After that the event filter
 * moves the highlight with the pointer and passes clicks to the main window, which does the
 * opening.
 */
#include "shell/windows/Menu.h"

#include <cmath>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "core/galat.h"
#include "core/jam.h"
#include "core/menu_utama.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/lukisan.h"
#include "ui/pesan.h"
#include "ui/registri.h"

namespace selvantar {
namespace {

using lukisan::Simbol;

// Shared by the tiles and by the arrow ends, so both move together. The table's x positions count
// on this width: area 6 starts at 32 and ends at 32 + 140 = 172, leaving 14 pixels for the arrow
// to area 21 at 186.
constexpr int lebarArea = 140;
constexpr int tinggiArea = 54;

// `n` must rise by one per entry from 5, because definisi() and the Label and Image arrays find
// their element by n - 5: area 8 is entry 3. `x` and `y` are the tile's top left corner on
// Picture1.
struct DefinisiArea {
    int n;
    const char* jendela;
    const char* judul;
    Simbol simbol;
    int x;
    int y;
};

// The areas, where they sit on the picture and what they open.
constexpr DefinisiArea areaMenu[] = {
    {5, "Hjurnal", "Daftar Jurnal", Simbol::Buku, 574, 116},
    {6, "Tpenjualan", "Transaksi Penjualan", Simbol::Keranjang, 32, 108},
    {7, "TPembelian", "Transaksi Pembelian", Simbol::Truk, 32, 274},
    {8, "Tkas", "Transaksi Kas-Bank", Simbol::Uang, 372, 160},
    {9, "Dbarang", "Persediaan Barang", Simbol::Kotak, 32, 386},
    {10, "JRetail", "Import Jurnal dari Kasir", Simbol::Kasir, 574, 48},
    {11, "Dpelanggan", "Daftar Pelanggan", Simbol::Orang, 32, 48},
    {12, "DPemasok", "Daftar Pemasok", Simbol::Pabrik, 32, 214},
    {13, "Bank", "Daftar Bank", Simbol::Bank, 372, 48},
    {14, "HCosting", "Daftar Costing", Simbol::Kalkulator, 542, 386},
    {15, "DSaldo", "Daftar Saldo", Simbol::Neraca, 574, 184},
    {16, "Dsales", "Daftar Salesman", Simbol::Sales, 186, 48},
    {17, "bhutang", "Transaksi Hutang", Simbol::Keluar, 186, 274},
    {18, "BG", "Daftar BG", Simbol::Cek, 372, 274},
    {19, "Mutasi", "Mutasi Barang", Simbol::Panah, 202, 386},
    {20, "Konsolidasi", "Konsolidasi Neraca", Simbol::Grafik, 574, 252},
    {21, "bpiutang", "Transaksi Piutang", Simbol::Masuk, 186, 108},
    {22, "Produksi", "Assembling", Simbol::Roda, 372, 386},
};

// Listed in order, Label5 first.
const DefinisiArea& definisi(int n) { return areaMenu[n - 5]; }

// `kotak` serves twice: as the frame that is painted and as the test for which tiles take the
// section's colour.
struct Bagian {
    const char* judul;
    QRect kotak;
    QColor warna;
};

// The boxes must stay apart, since warnaArea() takes the first one that contains the tile's
// corner.
const Bagian bagianMenu[] = {
    {"Penjualan", QRect(16, 16, 326, 156), QColor(0x2e, 0x8b, 0x57)},
    {"Pembelian", QRect(16, 182, 326, 156), QColor(0xc0, 0x6a, 0x1e)},
    {"Kas - Bank - BG", QRect(356, 16, 172, 322), QColor(0x1f, 0x6f, 0xb2)},
    {"Jurnal", QRect(558, 16, 172, 322), QColor(0x6a, 0x3d, 0x9a)},
    {"Persediaan", QRect(16, 354, 714, 100), QColor(0x8b, 0x5a, 0x2b)},
};

// A tile has no colour of its own in the table; it takes that of the section it lies in, so moving
// it to another section recolours it.
QColor warnaArea(int n)
{
    // One pixel inside the corner. Area 8 at (372, 160) tests (373, 161), which falls in the box
    // from (356, 16) of size 172 x 322, "Kas - Bank - BG".
    const QPoint p(definisi(n).x + 1, definisi(n).y + 1);
    for (const Bagian& b : bagianMenu)
        if (b.kotak.contains(p))
            return b.warna;
    // Grey for a tile placed outside the sections; with the present positions no area gets here.
    return QColor(0x44, 0x44, 0x44);
}

// Midpoints of a tile's edges, where the arrows start and end. For area 6 at (32, 108), kanan()
// gives (32 + 140, 108 + 27) = (172, 135).
QPointF kiri(int n) { return {qreal(definisi(n).x), definisi(n).y + tinggiArea / 2.0}; }
QPointF kanan(int n) { return {qreal(definisi(n).x + lebarArea), definisi(n).y + tinggiArea / 2.0}; }
QPointF atas(int n) { return {definisi(n).x + lebarArea / 2.0, qreal(definisi(n).y)}; }
QPointF bawah(int n) { return {definisi(n).x + lebarArea / 2.0, qreal(definisi(n).y + tinggiArea)}; }

// The background: a soft backdrop, one framed section per group and the flow between areas.
class LatarMenu : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Paints from back to front: gradient, sections, arrows. The tiles are child widgets and are
    // painted after their parent, so they cover whatever runs beneath them.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient latar(0, 0, width(), height());
        latar.setColorAt(0, QColor(0xf4, 0xf8, 0xfc));
        latar.setColorAt(1, QColor(0xdc, 0xe8, 0xf4));
        p.fillRect(rect(), latar);

        for (const Bagian& b : bagianMenu) {
            QColor isi = b.warna;
            // About a ninth of full opacity, so the gradient shows through while the border keeps
            // the full colour.
            isi.setAlpha(28);
            p.setPen(QPen(b.warna, 1.5));
            p.setBrush(isi);
            p.drawRoundedRect(QRectF(b.kotak).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
            // Taken afresh from the widget for each section; enlarging the painter's current font
            // instead would make every title bigger than the one before.
            QFont f = font();
            f.setBold(true);
            f.setPointSize(f.pointSize() + 1);
            p.setFont(f);
            p.setPen(b.warna.darker(130));
            p.drawText(b.kotak.adjusted(12, 6, -12, 0), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromLatin1(b.judul));
        }

        // Sales and purchases flow into receivables and payables, those into cash and bank,
        // everything into the journal and on to the balances.
        const QColor alur(0x55, 0x66, 0x77);
        panah(p, {kanan(6), kiri(21)}, alur);
        panah(p, {kanan(7), kiri(17)}, alur);
        // Bends at x = 350, in the gap between the sections ending at 342 and beginning at 356. It
        // enters area 8 at y = 187 - 8 = 179, and the payables arrow below enters at 195, so the
        // two heads don't cover each other.
        panah(p, {kanan(21), QPointF(350, kanan(21).y()), QPointF(350, kiri(8).y() - 8), kiri(8) - QPointF(0, 8)},
              alur);
        panah(p, {kanan(17), QPointF(350, kanan(17).y()), QPointF(350, kiri(8).y() + 8), kiri(8) + QPointF(0, 8)},
              alur);
        // Same idea with x = 551, between the section ending at 528 and the one beginning at 558:
        // the line climbs from y = 187 to 143, the middle of area 5.
        panah(p, {kanan(8), QPointF(551, kanan(8).y()), QPointF(551, kiri(5).y()), kiri(5)}, alur);
        panah(p, {bawah(10), atas(5)}, alur);
        panah(p, {bawah(5), atas(15)}, alur);
        panah(p, {bawah(15), atas(20)}, alur);
        panah(p, {kanan(9), kiri(19)}, alur);
        panah(p, {kanan(19), kiri(22)}, alur);
        panah(p, {kanan(22), kiri(14)}, alur);
    }

private:
    // Draws a line through the points with a head on the last one. Needs at least two points, as
    // the head's direction comes from the last pair.
    static void panah(QPainter& p, const QList<QPointF>& titik, const QColor& warna)
    {
        p.setPen(QPen(warna, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Without this the brush left by a section or an earlier arrow head would fill the inside
        // of a bent path.
        p.setBrush(Qt::NoBrush);
        QPainterPath jalur(titik.first());
        for (qsizetype i = 1; i < titik.size(); ++i)
            jalur.lineTo(titik[i]);
        p.drawPath(jalur);
        const QPointF ujung = titik.last();
        const QPointF arah = ujung - titik[titik.size() - 2];
        const qreal panjang = std::hypot(arah.x(), arah.y());
        // Two equal end points give no direction and would divide by zero; the line then stays
        // without a head.
        if (panjang == 0)
            return;
        // `u` runs 9 pixels along the last leg and `tegak` 4.5 across it, so the head is 9 long
        // and 9 wide. From (172, 135) to (186, 135) its corners are (186, 135), (177, 139.5) and
        // (177, 130.5).
        const QPointF u = arah / panjang * 9;
        const QPointF tegak(-u.y() / 2, u.x() / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(warna);
        p.drawPolygon(QPolygonF{ujung, ujung - u + tegak, ujung - u - tegak});
    }
};

// One clickable area: a tile with its symbol and caption; greyed while its window is not there.
class AreaMenu : public QLabel {
public:
    AreaMenu(const DefinisiArea& d, QWidget* induk)
        : QLabel(QString::fromUtf8(d.judul), induk), warna_(warnaArea(d.n))
    {
        // Made once here, so a repaint just copies the pixmap.
        simbol_ = lukisan::ubin(d.simbol, 34, warna_);
        setCursor(Qt::PointingHandCursor);
        setToolTip(QString::fromUtf8(d.judul));
    }

protected:
    // Replaces QLabel's own painting; the label still holds the caption, which is read back
    // through text().
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (!isEnabled())
            p.setOpacity(0.45);
        p.setPen(QPen(warna_.darker(120), 1));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        p.drawPixmap(8, (height() - simbol_.height()) / 2, simbol_);
        p.setPen(QColor(0x22, 0x2b, 0x33));
        // The caption begins at x = 50, right of the symbol, and wraps within 140 - 56 = 84
        // pixels, leaving 6 free at the right edge.
        p.drawText(QRect(50, 2, width() - 56, height() - 4), Qt::AlignVCenter | Qt::TextWordWrap, text());
    }

private:
    QColor warna_;
    QPixmap simbol_;
};

QPixmap gambarSorotan(QSize ukuran)
{
    QPixmap hasil(ukuran);
    // A new pixmap has undefined content, so it must be cleared before the rounded shape is drawn;
    // the corners stay see-through.
    hasil.fill(Qt::transparent);
    QPainter p(&hasil);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xff, 0xb3, 0x00), 3));
    p.setBrush(QColor(0xff, 0xd5, 0x4f, 150));
    // Inset by half the 3-pixel pen, otherwise the outer half of the border would be cut off.
    p.drawRoundedRect(QRectF(1.5, 1.5, ukuran.width() - 3, ukuran.height() - 3), 10, 10);
    return hasil;
}

QPushButton* buatPengingat(const QString& teks, const QString& nama, int y, QWidget* induk)
{
    auto* tombol = new QPushButton(teks, induk);
    tombol->setObjectName(nama);
    tombol->setStyleSheet(QStringLiteral("QPushButton { background: #d84315; color: white; font-weight: bold; "
                                         "border: 1px solid #8c2b0d; border-radius: 6px; padding: 8px; }"
                                         "QPushButton:hover { background: #ef6c00; }"));
    // Stands in the free column right of the sections, which end at x = 730. At y = 48 and 108 the
    // two notices leave 16 pixels between them.
    tombol->setGeometry(746, y, 200, 44);
    tombol->hide();
    return tombol;
}

}  // namespace

QString Menu::target(int n) { return QString::fromLatin1(definisi(n).jendela); }

Menu::Menu(const QSqlDatabase& db, MDIForm1* utama) : QWidget(utama), db_(db), utama_(utama)
{
    setObjectName(QStringLiteral("Menu"));
    setWindowTitle(QStringLiteral("Menu"));

    Picture1 = new LatarMenu(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(962, 470);
    // Without tracking, Qt reports moves only while a button is held, and a highlight would stay
    // on after the pointer had left its tile.
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);
    setFixedSize(Picture1->size());

    for (const DefinisiArea& d : areaMenu) {
        const int i = d.n - 5;
        const QRect kotak(d.x, d.y, lebarArea, tinggiArea);
        // The highlight is created before its tile because later siblings are stacked on top; the
        // other way round it would cover the caption and take the mouse.
        Image[i] = new QLabel(Picture1);
        Image[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        // Six pixels wider on each side, so a rim shows around the tile: 140 x 54 becomes 152 x
        // 66.
        const QRect luas = kotak.adjusted(-6, -6, 6, 6);
        Image[i]->setGeometry(luas);
        Image[i]->setPixmap(gambarSorotan(luas.size()));
        Image[i]->hide();

        Label[i] = new AreaMenu(d, Picture1);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(d.n));
        Label[i]->setGeometry(kotak);
        Label[i]->installEventFilter(this);
    }

    Command3 = buatPengingat(QStringLiteral("Hari ini ada barang datang..."), QStringLiteral("Command3"), 48, Picture1);
    Command2 = buatPengingat(QStringLiteral("Hari ini ada barang harus dikirim..."), QStringLiteral("Command2"), 108,
                             Picture1);
    connect(Command3, &QPushButton::clicked, this,
            [this] { pengingat(Command3, QStringLiteral("Hopembelian"), 10); });
    connect(Command2, &QPushButton::clicked, this,
            [this] { pengingat(Command2, QStringLiteral("Hopenjualan"), 6); });

    // The load: orders that arrive or leave today show their notice.
    try {
        // Read once, so both questions concern the same day even around midnight.
        const QDate hariIni = jam::hariIni();
        Command3->setVisible(utama::adaOrderDikirim(db_, utama::Order::Beli, hariIni));
        Command2->setVisible(utama::adaOrderDikirim(db_, utama::Order::Jual, hariIni));
    } catch (const Galat& g) {
        // A failed query is reported but doesn't stop the launcher; a notice whose query didn't
        // finish stays hidden, as it was built.
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
    aturArea({});
}

// Sets both states anew for all areas: a tile can be shown but greyed when its window isn't
// available, or hidden when `mati` holds its object name, such as "Label19" for "Mutasi". A later
// call with a smaller set brings tiles back.
void Menu::aturArea(const QSet<QString>& mati)
{
    for (const DefinisiArea& d : areaMenu) {
        QLabel* l = Label[d.n - 5];
        l->setEnabled(utama_ ? utama_->jendelaTersedia(QString::fromLatin1(d.jendela))
                             : ui::adaJendela(QString::fromLatin1(d.jendela)));
        l->setVisible(!mati.contains(l->objectName()));
    }
}

void Menu::sorot(int n)
{
    // One pass sets all eighteen, so at most one is left showing. For n = 0 the comparison is with
    // -5, which no index matches. A greyed area gets no highlight.
    for (int i = 0; i < 18; ++i)
        Image[i]->setVisible(i == n - 5 && Label[i]->isEnabled());
}

void Menu::buka(int n)
{
    if (n == 16) {
        // The salesman list opened from here offers its "Isi baru" button.
        utama_->bukaJendela(target(n), [](QWidget* w) {
            // This "Command3" belongs to the salesman window, not to the notice of the same name
            // here. If it isn't found, the window opens without it.
            if (auto* tombol = w->findChild<QWidget*>(QStringLiteral("Command3")))
                tombol->setVisible(true);
        });
        return;
    }
    utama_->bukaJendela(target(n));
}

// A notice hides itself and opens its order list, for a user allowed to see that list.
void Menu::pengingat(QPushButton* tombol, const QString& jendela, int posisi)
{
    // Hidden before the rights check, so the notice goes away for a refused user too.
    tombol->hide();
    if (!utama_->sesi().boleh(posisi)) {
        ui::pesan(this, QStringLiteral(" Maaf keterbatasan Hak Akses... "));
        return;
    }
    utama_->bukaJendela(jendela);
}

bool Menu::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == Picture1) {
        if (event->type() == QEvent::MouseMove) {
            // The pointer is on the bare picture, so both the tile highlight and the toolbar's
            // highlight lines go out.
            sorot(0);
            utama_->Sembunyi();
        }
        return QWidget::eventFilter(objek, event);
    }
    // A tile leaving isn't handled: its highlight lasts until the next tile is entered or the
    // picture sees a move.
    for (int i = 0; i < 18; ++i) {
        if (objek != Label[i])
            continue;
        if (event->type() == QEvent::Enter) {
            sorot(i + 5);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Qt sends the release to the widget that got the press, so the position must be
            // checked: dragging off the tile before letting go cancels the click.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && Label[i]->rect().contains(mouse->position().toPoint()))
                buka(i + 5);
        }
    }
    return QWidget::eventFilter(objek, event);
}

// With no callback set the close goes ahead; a refusal ignores the event and the launcher stays
// open.
void Menu::closeEvent(QCloseEvent* event)
{
    if (bolehTutup_ && !bolehTutup_()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace selvantar
