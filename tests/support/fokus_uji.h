#pragma once
// The keyboard's way round a window: where Tab or Shift+Tab takes the focus, step by step.
#include <QApplication>
#include <QList>
#include <QTest>
#include <QWidget>

namespace selvantar::uji {

// From `mulai`, `langkah` presses of Tab (or Shift+Tab when `mundur`) in its window, made active:
// every widget the focus lands on, in order (null where nothing holds it).
inline QList<QWidget*> jalurFokus(QWidget* mulai, bool mundur, int langkah = 60)
{
    QApplication::setActiveWindow(mulai->window());
    mulai->setFocus();
    QList<QWidget*> jalur;
    for (int i = 0; i < langkah; ++i) {
        QWidget* fokus = QApplication::focusWidget();
        if (!fokus)
            break;
        QTest::keyClick(fokus, mundur ? Qt::Key_Backtab : Qt::Key_Tab, mundur ? Qt::ShiftModifier : Qt::NoModifier);
        jalur << QApplication::focusWidget();
    }
    return jalur;
}

}  // namespace selvantar::uji
