#include "ui/tahan_masukan.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace selvantar::ui {

TahanMasukan::TahanMasukan(const QWidget* bebas) : bebas_(bebas)
{
    qApp->installEventFilter(this);
}

TahanMasukan::~TahanMasukan()
{
    qApp->removeEventFilter(this);
}

bool TahanMasukan::eventFilter(QObject* penerima, QEvent* peristiwa)
{
    switch (peristiwa->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::Close:
        break;
    default:
        return false;
    }
    // The window system's windows hand such events on to the widget under the mouse or in focus,
    // which is judged then.
    const auto* w = qobject_cast<const QWidget*>(penerima);
    if (!w || (bebas_ && (w == bebas_ || bebas_->isAncestorOf(w))))
        return false;
    // A close that is not accepted keeps the window open.
    peristiwa->ignore();
    return true;
}

}  // namespace selvantar::ui
