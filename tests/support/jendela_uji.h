#pragma once
// How many windows of a title the program still holds, whether the user sees them or not.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QString>
#include <QWidget>

namespace selvantar::uji {

// The windows titled `judul` that still exist, shown or hidden: windows of their own and windows
// in a frame of the main window (the frame, which carries its window's title, counted once with
// it). Windows closed for deletion are deleted first.
inline int jendelaBerjudul(const QString& judul)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (w->windowTitle() == judul && !qobject_cast<QMdiSubWindow*>(w) &&
            (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())))
            ++n;
    return n;
}

}  // namespace selvantar::uji
