// The question before a window with lines not saved closes, through the close box of its frame in
// the main window's area and through the program closing them all.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include "ui/pesan.h"
#include "ui/tanya_tutup.h"

using namespace selvantar;

TEST(TanyaTutup, BingkaiJendelaDanProgramDitutup)
{
    ui::PerekamPesan rekam;
    QMdiArea area;
    area.show();
    bool adaBaris = true;
    auto* w = new QWidget;
    ui::tanyaSebelumTutup(w, [&] { return adaBaris; });
    QMdiSubWindow* bingkai = area.addSubWindow(w);
    bingkai->show();

    rekam.jawabBerikut(false);
    rekam.jawabBerikut(false);
    bingkai->close();
    area.closeAllSubWindows();
    EXPECT_EQ(rekam.teks(), QStringList(2, ui::teksBelumDisimpan()));
    EXPECT_TRUE(bingkai->isVisible());
    EXPECT_TRUE(w->isVisible());

    rekam.bersihkan();
    adaBaris = false;
    bingkai->close();
    EXPECT_TRUE(rekam.teks().isEmpty());
    EXPECT_FALSE(w->isVisible());
}
