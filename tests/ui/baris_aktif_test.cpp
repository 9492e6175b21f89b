// A list's detail follows its highlighted row however the row was reached, once per move.
#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "ui/baris_aktif.h"

using namespace selvantar;

// Checks the full list of reported rows, not just the last one, so a row shown twice for one move
// fails as surely as a row missed.
TEST(BarisAktif, MengikutiKlikDanPanahSekaliSetiapGerak)
{
    QStandardItemModel model(4, 1);
    for (int r = 0; r < 4; ++r)
        model.setItem(r, 0, new QStandardItem(QStringLiteral("baris %1").arg(r)));
    QTableView daftar;
    daftar.setModel(&model);
    daftar.setSelectionBehavior(QAbstractItemView::SelectRows);
    daftar.setSelectionMode(QAbstractItemView::SingleSelection);
    QList<int> tampil;
    ui::ikutiBarisAktif(&daftar, [&](int baris) { tampil << baris; });
    daftar.show();
    const auto klik = [&](int baris) {
        // The click goes to the viewport, since visualRect gives positions in its coordinates.
        QTest::mouseClick(daftar.viewport(), Qt::LeftButton, {}, daftar.visualRect(model.index(baris, 0)).center());
    };

    klik(1);
    EXPECT_EQ(tampil, QList<int>{1}) << "a click that moves the row shows it once";
    QTest::keyClick(&daftar, Qt::Key_Down);
    QTest::keyClick(&daftar, Qt::Key_Down);
    QTest::keyClick(&daftar, Qt::Key_Up);
    // From row 1: down to 2, down to 3 (the last of four), up to 2, with one report per key.
    EXPECT_EQ(tampil, (QList<int>{1, 2, 3, 2}));
    // Row 2 is already current, so nothing moves here and the click alone must cause the report.
    klik(2);
    EXPECT_EQ(tampil, (QList<int>{1, 2, 3, 2, 2})) << "a click on the row already highlighted shows it again";
    // No mouse or key is involved, so this covers moves made by the program.
    daftar.setCurrentIndex(model.index(0, 0));
    EXPECT_EQ(tampil.last(), 0) << "a row the code moves to is shown too";
}
