/*
 * Shows a frameless start window that stays on top and closes by itself after a number of timer
 * ticks, or at once when the logo is clicked. The constructor builds the labels and starts the
 * timer; `Timer1_Timer` counts in `hitungan_`, and the hidden `Label3` can hold that count. Both
 * ways out go through `close()`, which also deletes the object.
 */
#include "shell/windows/frmSplash.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/windows/lukisan.h"
#include "ui/formulir.h"

namespace selvantar {
namespace {
// `font()` gives the label's current font; the copy changes size and weight only, so the family
// stays the inherited one.
QLabel* teks(const QString& isi, int ukuranHuruf, bool tebal, QWidget* induk)
{
    auto* l = new QLabel(isi, induk);
    QFont f = l->font();
    f.setPointSize(ukuranHuruf);
    f.setBold(tebal);
    l->setFont(f);
    return l;
}
}  // namespace

frmSplash::frmSplash(QWidget* induk)
    : QWidget(induk, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // The style sheet's `#frmSplash` selector matches this object name; with another name the
    // gradient and border are lost.
    setObjectName(QStringLiteral("frmSplash"));
    // The window must be created with `new`, and no pointer to it may be used once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("#frmSplash { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                 "stop:0 #123f7a, stop:1 #2f7fc4); border: 1px solid #0b2a52; } "
                                 "QLabel { color: white; }"));
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(lukisan::logo(128));
    Image1->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so its mouse events are caught in `eventFilter`.
    Image1->installEventFilter(this);

    auto* produk = teks(QStringLiteral("Selvantar"), 26, true, this);
    auto* edisi = teks(QStringLiteral("Akuntansi & Persediaan"), 12, false, this);
    auto* versi = teks(QStringLiteral("Versi %1").arg(QStringLiteral(SELVANTAR_VERSI)), 10, false, this);
    versi->setObjectName(QStringLiteral("lblVersi"));
    // `__DATE__` has the form "Mmm dd yyyy", so the last four characters are the year of
    // compilation.
    auto* tahun = teks(QStringLiteral(__DATE__).right(4), 10, false, this);
    tahun->setObjectName(QStringLiteral("lblTahun"));

    Label3 = new QLabel(QStringLiteral("0"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->hide();

    auto* kanan = new QVBoxLayout;
    kanan->addStretch();
    kanan->addWidget(produk);
    kanan->addWidget(edisi);
    kanan->addSpacing(18);
    kanan->addWidget(versi);
    kanan->addWidget(tahun);
    kanan->addStretch();
    auto* tata = new QHBoxLayout(this);
    tata->setContentsMargins(28, 24, 36, 24);
    tata->setSpacing(24);
    tata->addWidget(Image1);
    tata->addLayout(kanan);

    ui::tengahkanDiLayar(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(150);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1->start();
}

void frmSplash::Timer1_Timer()
{
    // While the label reads "1" ticks are ignored and the count stands still; a click on the logo
    // still closes the window.
    if (Label3->text() == QLatin1String("1"))
        return;
    // Counting from 0, fifteen ticks raise the count to 15 and the sixteenth closes: 16 × 150 ms,
    // about 2.4 seconds.
    if (hitungan_ > 14)
        close();
    else
        ++hitungan_;
}

bool frmSplash::eventFilter(QObject* objek, QEvent* event)
{
    // Any mouse button counts, on release. Deletion after `close()` is deferred to the event loop,
    // so the object still exists when the filter returns.
    if (objek == Image1 && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
