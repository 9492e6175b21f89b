// The quantity boxes of the stock documents offscreen: none takes a sign.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QLineEdit>
#include <QTest>

#include "core/sesi.h"
#include "stock/windows/Costing.h"
#include "stock/windows/Mutasi.h"
#include "stock/windows/Penyesuaian.h"
#include "stock/windows/Penyesuaian2.h"
#include "stock/windows/Produksi.h"
#include "stock/windows/isiJob1.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;

// A "-" typed into a quantity is refused aloud where it is typed, and the number stays as it was:
// a count, a transfer or a material issued below 0 never reaches the save.
TEST(KuantitasStok, MinusDitolakDiKotak)
{
    uji::DatabaseUji d;
    Sesi sesi;
    sesi.userId = QStringLiteral("01");
    using Buka = std::function<std::unique_ptr<QWidget>()>;
    const struct {
        const char* nama;
        Buka buka;
        QStringList kotak;
    } kasus[] = {
        {"costing", [&] { return std::unique_ptr<QWidget>(std::make_unique<Costing>(d.db(), sesi)); }, {"txtjumlah"}},
        {"transfer", [&] { return std::unique_ptr<QWidget>(std::make_unique<Mutasi>(d.db(), sesi)); }, {"txtjumlah"}},
        {"assembling",
         [&] { return std::unique_ptr<QWidget>(std::make_unique<Produksi>(d.db(), sesi)); },
         {"txtjumlah", "Text5"}},
        {"stock count",
         [&] { return std::unique_ptr<QWidget>(std::make_unique<Penyesuaian>(d.db(), sesi.userId)); },
         {"Text1"}},
        {"re-stock", [&] { return std::unique_ptr<QWidget>(std::make_unique<Penyesuaian2>(d.db(), sesi)); }, {"Text1"}},
        {"job result", [&] { return std::unique_ptr<QWidget>(std::make_unique<isiJob1>(d.db(), sesi)); }, {"lblQty"}},
    };
    ui::PerekamPesan perekam;
    for (const auto& k : kasus) {
        const std::unique_ptr<QWidget> w = k.buka();
        w->show();
        for (const QString& nama : k.kotak) {
            SCOPED_TRACE(std::string(k.nama) + " " + nama.toStdString());
            auto* kotak = w->findChild<QLineEdit*>(nama);
            ASSERT_TRUE(kotak);
            perekam.bersihkan();
            kotak->setText(QStringLiteral("2"));
            kotak->selectAll();
            QTest::keyClicks(kotak, QStringLiteral("-5"));
            EXPECT_EQ(kotak->text(), QStringLiteral("5"));
            EXPECT_EQ(perekam.semua().size(), 1);  // the stock counts keep their own "Harus angka!"
        }
    }
}
