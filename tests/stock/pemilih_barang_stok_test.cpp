// The item picker of every stock document, opened with the cashier add-on on: it shows the
// warehouse, shelf and total columns, and its "Isi Baru" opens the item window with the login.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/sesi.h"
#include "masterdata/windows/Dbarang3.h"
#include "masterdata/windows/model_barang.h"
#include "stock/windows/Costing.h"
#include "stock/windows/Estimasi.h"
#include "stock/windows/GridStok.h"
#include "stock/windows/Mutasi.h"
#include "stock/windows/Produksi.h"
#include "stock/windows/isiJob1.h"
#include "tests/stock/costing_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// deleteLater only takes effect once its event is delivered, and these tests run no event loop of
// their own. The null receiver means the pending deletions of all objects in this thread are
// carried out now.
void hapusTertunda() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The session gets its login and the cashier flag in SetUp, before any window is built on it. The
// test then compares what reaches the item window with these same values.
class PemilihBarangStok : public uji::CostingUji {
protected:
    void SetUp() override
    {
        CostingUji::SetUp();
        sesi.userId = QStringLiteral("01");
        sesi.namaUser = QStringLiteral("ADMIN");
        sesi.kasir = true;
    }
    void TearDown() override
    {
        // Pending widgets go first, while the base fixture they were built on is still set up. The
        // empty factory then takes the place of the test's own, which refers to a list local to
        // the test body and must not be called after it. This also runs when an ASSERT ended the
        // test early.
        hapusTertunda();
        ui::daftarJendela(QStringLiteral("Isibarang"), {});
        CostingUji::TearDown();
    }

    // Enter in the grid's empty code box.
    static Dbarang3* dariGrid(GridStok* g)
    {
        // The box is cleared so that Enter meets an empty code. keyClick returns once the key has
        // been handled, so the picker can be asked for on the next line; a null result is caught
        // by the caller's ASSERT_TRUE.
        g->tkode->clear();
        QTest::keyClick(g->tkode, Qt::Key_Return);
        return Dbarang3::aktif();
    }

    Sesi sesi;
    ui::PerekamPesan perekam;
};

TEST_F(PemilihBarangStok, KolomKasirDanIsiBaruMembawaLogin)
{
    // Holds pointers to the sessions and not copies, so they are read right after the click, while
    // the windows are still open.
    QList<const Sesi*> sesiIsiBaru;
    ui::daftarJendela(QStringLiteral("Isibarang"), [&](const ui::KonteksJendela& k) -> QWidget* {
        sesiIsiBaru << k.sesi;
        // The factory only records the session it was handed; no item window is created.
        return nullptr;
    });
    struct Kasus {
        const char* nama;
        // Opens one document, hands its ownership to the vector and returns the picker it brought
        // up, or null.
        std::function<Dbarang3*(std::vector<std::unique_ptr<QWidget>>&)> buka;
        bool isiBaru;
    };
    const Kasus kasus[] = {
        {"transfer",
         [&](auto& jendela) {
             // The raw pointer stays usable after the vector takes ownership, and is needed to
             // reach the window's own members.
             auto* m = new Mutasi(d.db(), sesi);
             jendela.emplace_back(m);
             m->show();
             return dariGrid(m->grid);
         },
         false},
        {"costing",
         [&](auto& jendela) {
             auto* c = new Costing(d.db(), sesi);
             jendela.emplace_back(c);
             c->show();
             return dariGrid(c->grid);
         },
         false},
        {"assembling product",
         [&](auto& jendela) {
             auto* p = new Produksi(d.db(), sesi);
             jendela.emplace_back(p);
             p->show();
             p->Command1->click();
             return Dbarang3::aktif();
         },
         false},
        {"estimate",
         [&](auto& jendela) {
             auto* j = new isiJob1(d.db(), sesi);
             jendela.emplace_back(j);
             // EXPECT and not ASSERT, because ASSERT needs a function returning void and this
             // lambda returns the picker.
             EXPECT_TRUE(j->modeEdit(QStringLiteral("J-01")));
             j->show();
             j->Command4->click();
             // The estimate window is looked up among the job window's children. If the button
             // opened none, null is returned and the case fails without a crash.
             auto* e = j->findChild<Estimasi*>();
             return e ? dariGrid(e->grid) : nullptr;
         },
         true},
        {"job finish",
         [&](auto& jendela) {
             auto* j = new isiJob1(d.db(), sesi);
             jendela.emplace_back(j);
             EXPECT_TRUE(j->modeSelesai(QStringLiteral("J-01")));
             j->show();
             // This button leads straight to the picker, with no grid in between.
             j->Command3->click();
             return Dbarang3::aktif();
         },
         true},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        // Lives for one case only, so each document window is destroyed before the next case opens
        // its own.
        std::vector<std::unique_ptr<QWidget>> jendela;
        Dbarang3* p = k.buka(jendela);
        ASSERT_TRUE(p);
        const auto judul = [&](int kolom) {
            return p->model()->headerData(kolom, Qt::Horizontal, Qt::DisplayRole).toString();
        };
        EXPECT_EQ(judul(3), QStringLiteral("Gudang"));
        EXPECT_FALSE(p->flexgrid->isColumnHidden(4));
        EXPECT_FALSE(p->flexgrid->isColumnHidden(5));
        // isVisibleTo asks whether the button itself is hidden within the picker, whatever the
        // state of the picker's own window.
        EXPECT_EQ(p->Command1->isVisibleTo(p), k.isiBaru);
        if (k.isiBaru) {
            // Emptied first, so the size of 1 below counts this click alone.
            sesiIsiBaru.clear();
            p->Command1->click();
            ASSERT_EQ(sesiIsiBaru.size(), 1);
            ASSERT_TRUE(sesiIsiBaru.first());
            EXPECT_TRUE(sesiIsiBaru.first()->kasir);
            EXPECT_EQ(sesiIsiBaru.first()->namaUser, QStringLiteral("ADMIN"));
        }
        // The picker is closed and pending deletions are delivered before the document window
        // goes, so the next case's aktif() should not meet this one.
        p->close();
        hapusTertunda();
    }
}

}  // namespace
