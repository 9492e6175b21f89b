// The sales and purchase windows opened in the area a 1366x768 screen leaves them (the main
// window filling it): partner names and document numbers show whole, every page's line grid shows
// its columns unscrolled and enough lines to work in, and the partner's pick has the focus.
#include <gtest/gtest.h>

#include <memory>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "core/jam.h"
#include "purchases/windows/TPembelian.h"
#include "sales/windows/Tpenjualan.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

class UkuranDokumen : public ::testing::Test {
protected:
    void SetUp() override
    {
        uji::mulaiHariUji(sesi);
        area.resize(1366, 590);
        area.show();
    }
    void TearDown() override { jam::setel({}); }

    // The window shown in the area on page `halaman` (its Combo1 item).
    void tampilkan(QWidget* w, QComboBox* halaman, int i)
    {
        if (!sub) {
            sub = area.addSubWindow(w);
            sub->show();
        }
        halaman->setCurrentIndex(i);
        Q_EMIT halaman->activated(i);
        QApplication::processEvents();
    }

    // The box is wide enough for `teks` as it stands.
    static void muat(const QLineEdit* kotak, const QString& teks)
    {
        const int perlu = kotak->fontMetrics().horizontalAdvance(teks);
        EXPECT_GE(kotak->contentsRect().width() - 4, perlu) << kotak->objectName().toStdString();
    }

    // Every column in sight from "No." on, and at least six whole lines.
    static void gridLapang(const QTableWidget* g)
    {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width());
        EXPECT_EQ(g->horizontalScrollBar()->value(), 0);
        EXPECT_GE(g->viewport()->height() / g->rowHeight(0), 6);
    }

    uji::DatabaseUji d;
    Sesi sesi;
    ui::PerekamPesan rekam;
    QMdiArea area;
    QMdiSubWindow* sub = nullptr;
};

const QString namaPanjang = QStringLiteral("PT Sumber Pangan Sejahtera");
const QString nomor = QStringLiteral("PO1226010001");

}  // namespace

TEST_F(UkuranDokumen, Penjualan)
{
    auto* w = new Tpenjualan(d.db(), sesi);
    EXPECT_EQ(w->focusWidget(), w->Command4);
    tampilkan(w, w->Combo1, int(Tpenjualan::Halaman::Faktur));
    EXPECT_TRUE(area.viewport()->rect().contains(sub->geometry()));
    muat(w->txtnama, namaPanjang);
    muat(w->txtkode, QStringLiteral("C001"));
    muat(w->TxtSales, QStringLiteral("Sutrisno"));
    muat(w->Text5, nomor);
    gridLapang(w->FlexGrid);
    // The line boxes' keys ("/" to the payment, "d" for a discount) are said beside the lines.
    const auto* tombol = w->findChild<QLabel*>(QStringLiteral("lblTombol"));
    ASSERT_TRUE(tombol && tombol->isVisible());
    EXPECT_GE(tombol->width(), tombol->sizeHint().width());
    tampilkan(w, w->Combo1, int(Tpenjualan::Halaman::Order));
    gridLapang(w->FlexGrid1);
    muat(w->txtnama1, namaPanjang);
    muat(w->txtkode1, QStringLiteral("C001"));
    tampilkan(w, w->Combo1, int(Tpenjualan::Halaman::Retur));
    gridLapang(w->flexgridR);
    muat(w->Text5R, nomor);
    muat(w->txtnamaR, namaPanjang);
}

TEST_F(UkuranDokumen, Pembelian)
{
    auto* w = new TPembelian(d.db(), sesi);
    EXPECT_EQ(w->focusWidget(), w->Command4);
    tampilkan(w, w->Combo1, TPembelian::HBeli);
    EXPECT_TRUE(area.viewport()->rect().contains(sub->geometry()));
    muat(w->txtnama, namaPanjang);
    muat(w->txtkode, QStringLiteral("S001"));
    muat(w->Text5, nomor);
    muat(w->Text4, nomor);
    gridLapang(w->FlexGrid);
    tampilkan(w, w->Combo1, TPembelian::HOrder);
    muat(w->txtnama0, namaPanjang);
    gridLapang(w->flexgrid0);
    tampilkan(w, w->Combo1, TPembelian::HRetur);
    muat(w->txtnama1, namaPanjang);
    gridLapang(w->FlexGrid1);
}

