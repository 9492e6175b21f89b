// The sales and purchase windows opened in the area a 1366x768 screen leaves them (the main
// window filling it): partner names and document numbers show whole.
#include <gtest/gtest.h>

#include <memory>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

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
    tampilkan(w, w->Combo1, int(Tpenjualan::Halaman::Faktur));
    EXPECT_TRUE(area.viewport()->rect().contains(sub->geometry()));
    muat(w->txtnama, namaPanjang);
    muat(w->Text5, nomor);
    tampilkan(w, w->Combo1, int(Tpenjualan::Halaman::Retur));
    muat(w->Text5R, nomor);
    muat(w->txtnamaR, namaPanjang);
}

TEST_F(UkuranDokumen, Pembelian)
{
    auto* w = new TPembelian(d.db(), sesi);
    tampilkan(w, w->Combo1, TPembelian::HBeli);
    EXPECT_TRUE(area.viewport()->rect().contains(sub->geometry()));
    muat(w->Text5, nomor);
    muat(w->Text4, nomor);
    tampilkan(w, w->Combo1, TPembelian::HOrder);
    muat(w->txtnama0, namaPanjang);
    tampilkan(w, w->Combo1, TPembelian::HRetur);
    muat(w->txtnama1, namaPanjang);
}

