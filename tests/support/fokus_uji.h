#pragma once
// The keyboard's way round a window: where Tab, Shift+Tab or Enter takes the focus, step by step.
#include <algorithm>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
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

// From `mulai`, Enter pressed in its window, made active, until the focus reaches `tujuan` or
// `langkah` presses were made: every widget the focus lands on, in order (null where nothing
// holds it).
inline QList<QWidget*> jalurEnter(QWidget* mulai, QWidget* tujuan, int langkah = 10)
{
    QApplication::setActiveWindow(mulai->window());
    mulai->setFocus();
    QList<QWidget*> jalur;
    for (int i = 0; i < langkah && QApplication::focusWidget() != tujuan; ++i) {
        QWidget* fokus = QApplication::focusWidget();
        if (!fokus)
            break;
        QTest::keyClick(fokus, Qt::Key_Return);
        jalur << QApplication::focusWidget();
    }
    return jalur;
}

// The names of `jalur`'s widgets, to show where a road went.
inline QString namaJalur(const QList<QWidget*>& jalur)
{
    QStringList nama;
    for (const QWidget* w : jalur)
        nama << (w ? w->objectName() : QStringLiteral("(none)"));
    return nama.join(QStringLiteral(" -> "));
}

// Enter pressed from `mulai` (jalurEnter) reaches `tujuan` and lands on no button on the way,
// where Enter would run a command; otherwise says where the road went.
inline ::testing::AssertionResult enterSampai(QWidget* mulai, QWidget* tujuan, int langkah = 10)
{
    const QList<QWidget*> jalur = jalurEnter(mulai, tujuan, langkah);
    const bool lewatTombol = std::any_of(jalur.cbegin(), jalur.cend(), [](QWidget* w) {
        const auto* tombol = qobject_cast<QAbstractButton*>(w);
        return tombol && !tombol->isCheckable();
    });
    if (!jalur.isEmpty() && jalur.last() == tujuan && !lewatTombol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << mulai->objectName().toStdString() << " -> "
                                         << namaJalur(jalur).toStdString();
}

// `teks` typed key by key into whatever holds the focus, as a person types: the program's queued
// work (a selection made once a box has the focus) runs between two keys.
inline void ketikPerTombol(const QString& teks)
{
    for (const QChar c : teks) {
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_TRUE(fokus) << "nothing holds the focus for " << QString(c).toStdString();
        QTest::keyClick(fokus, c.toLatin1());
        QCoreApplication::processEvents();
    }
}

}  // namespace selvantar::uji
