/*
 * Helpers shared by the ledger windows: opening, raising and growing a window, reporting balance
 * progress, and small text pieces. The window functions work both inside a QMdiArea, where the
 * frame around the window is what gets activated or resized, and for a window standing alone.
 */
#include "ledger/windows/alat.h"

#include <memory>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLayout>
#include <QProgressBar>
#include <QStyle>

#include "ui/formulir.h"
#include "ui/pesan.h"

namespace selvantar::ledger_ui {

// Climbs from the opener to the nearest QMdiArea and adds the window there. Without one, or with a
// null opener, it becomes a top-level window.
void tampilkanDiSamping(QWidget* pembuka, QWidget* jendela)
{
    jendela->setAttribute(Qt::WA_DeleteOnClose);
    for (QWidget* w = pembuka; w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QMdiArea*>(w)) {
            // The connection is queued so that the frame closes after the window's destructor has
            // finished, not in the middle of it.
            QMdiSubWindow* sub = area->addSubWindow(jendela);
            // The window closing itself takes its frame with it.
            QObject::connect(jendela, &QObject::destroyed, sub, &QWidget::close, Qt::QueuedConnection);
            sub->show();
            area->setActiveSubWindow(sub);
            return;
        }
    }
    // setParent hides a widget, so show() has to follow.
    jendela->setParent(pembuka ? pembuka->window() : nullptr, Qt::Window);
    jendela->show();
    jendela->raise();
    jendela->activateWindow();
}

void munculkan(QWidget* jendela)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(jendela->parentWidget())) {
        if (sub->isMinimized())
            sub->showNormal();
        jendela->show();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        return;
    }
    jendela->show();
    jendela->raise();
    jendela->activateWindow();
}

// Only ever enlarges. If the contents need 600x400 and the frame adds 8x32, a frame of 700x300
// becomes 700x432.
void tumbuhkanKeIsi(QWidget* jendela)
{
    // Brings a pending layout up to date before sizeHint() is read.
    if (QLayout* tata = jendela->layout())
        tata->activate();
    auto* sub = qobject_cast<QMdiSubWindow*>(jendela->parentWidget());
    QWidget* bingkai = sub ? static_cast<QWidget*>(sub) : jendela;
    // The frame and title a window of the work area has around its contents.
    QSize tambahan;
    if (sub) {
        const QStyle* gaya = sub->style();
        const int sisi = gaya->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        const int judul = gaya->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        tambahan = QSize(2 * sisi, 2 * sisi + judul);
    }
    const QSize perlu = jendela->sizeHint().expandedTo(jendela->minimumSize()).boundedTo(ui::ruangJendela(jendela));
    bingkai->resize(bingkai->size().expandedTo(perlu + tambahan));
}

ledger::KemajuanSaldo kemajuanDi(QProgressBar* bar, QLabel* nomor, QLabel* nama, QLabel* hitungan)
{
    // Shared, so that copies of the returned callback use one clock. The callback keeps plain
    // pointers: the widgets must outlive it, and only the labels may be null.
    auto jam = std::make_shared<QElapsedTimer>();
    jam->start();
    return [=](int selesai, int semua, const QString& perkiraan, const QString& deskripsi) {
        bar->setMaximum(semua);  // 0: busy until the amount of work is known
        bar->setValue(selesai);
        if (nomor)
            nomor->setText(perkiraan);
        if (nama)
            nama->setText(deskripsi);
        if (hitungan)
            hitungan->setText(semua > 0 ? QStringLiteral("%1 / %2").arg(selesai).arg(semua) : QString());
        // Repainting after every account would cost more than the accounts themselves.
        if (jam->elapsed() >= 40 || selesai == semua) {
            // Paints but leaves clicks and keys waiting, so nothing can be started in the middle
            // of the work.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            jam->restart();
        }
    };
}

QLabel* judulBesar(const QString& teks, QWidget* induk)
{
    auto* judul = new QLabel(teks, induk);
    QFont f = judul->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    judul->setFont(f);
    return judul;
}

// An invalid date gives an empty string.
QString teksTanggal(const QDate& tanggal) { return tanggal.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace selvantar::ledger_ui
