// The below-cost approval between a seller and a supervisor: the request and its protocol on one
// file shared by two connections, the seller's dialogs in the sales window and the approval
// window.
#include <gtest/gtest.h>

#include <thread>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/galat.h"
#include "core/pengaturan.h"
#include "core/sql.h"
#include "sales/konfirmasi_harga.h"
#include "sales/windows/Tpenjualan.h"
#include "sales/windows/konfirmasi_harga.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"


using namespace selvantar;
using namespace selvantar::uji;
namespace kh = selvantar::konfirmasi_harga;
using H = Tpenjualan::Halaman;

namespace {

// Stands for a user's Enter in a box: the box's own key handling runs, which setText() alone would
// not set off.
void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

// The tests share one item whose numbers recur in the expected rows: a PCS costs 1000 and a DUS is
// 12 PCS, so a DUS costs 12000. Selling 5 PCS at 900 therefore loses 100 each, 500 in all.
class KonfirmasiHarga : public ::testing::Test {
protected:
    void SetUp() override
    {
        mulaiHariUji(sesi);
        // One character for each right, "1" meaning granted. A test that needs a user without a
        // right clears a character in a copy of this session.
        sesi.hak = QString(59, QLatin1Char('1'));
        // The figures differ from each other, so a column or box filled from the wrong field shows
        // up: 950 is the purchase price, 1200 the selling price that a refused line gets back, 50
        // the stock.
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, hpp, harga_beli, harga_jual, harga_jualBig, "
            "jumlah_akhir, Status) VALUES ('A1', 'Apel', 'PCS', 'DUS', 12, 1000, 950, 1200, 14000, 50, 'Aktif')"));
        // Without this switch at "y" a price below cost is accepted with no request, as the test
        // that sets it to "n" shows.
        pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("cekharga"), QStringLiteral("y"));
    }
    void TearDown() override
    {
        // The windows go while the database and the session they were built on still exist, and
        // dialogs still open as their children go with them.
        jendela.clear();
        hapusTertunda();
        jam::setel({});
    }

    // Read from the database at each call and dereferenced unchecked, so the row 'A1' has to be
    // there.
    barang::Barang apel() const { return *barang::baca(d.db(), QStringLiteral("A1")); }

    // The request as seller '01' would file it for customer C1, built without a window. The
    // default quantity of 5 gives the loss of 500 the protocol test expects.
    kh::Permintaan minta(const QString& satuan, double harga, double jumlah = 5) const
    {
        return kh::permintaanDari(apel(), satuan, harga, jumlah, QStringLiteral("C1"), QStringLiteral("Toko Budi"),
                                  QStringLiteral("01"));
    }

    // The fixture owns the window. Since the vector holds pointers, opening a second window does
    // not move the first, and a reference returned earlier stays valid until TearDown().
    Tpenjualan& buka(const QSqlDatabase& db)
    {
        jendela.push_back(std::make_unique<Tpenjualan>(db, sesi));
        Tpenjualan& t = *jendela.back();
        t.show();
        t.txtkode->setText(QStringLiteral("C1"));
        t.txtnama->setText(QStringLiteral("Toko Budi"));
        return t;
    }

    // A line of Apel typed as far as the price's Enter.
    void ketikBaris(Tpenjualan& t, const QString& jumlah, const QString& harga, const QString& satuan = "PCS")
    {
        // The code comes first, as its Enter brings in the item, and the price last, as its Enter
        // either accepts the line or opens a dialog. Each box is set just before its own Enter, so
        // the test's value replaces what the item brought.
        t.tkode->setText(QStringLiteral("A1"));
        enter(t.tkode);
        t.txtjumlah->setText(jumlah);
        enter(t.txtjumlah);
        t.Text1->setText(satuan);
        enter(t.Text1);
        t.jual->setText(harga);
        enter(t.jual);
    }

    // The pending requests without their id, which the comparisons do not depend on. The last
    // column is the state: "k" waiting, "y" allowed, "n" refused.
    QStringList cekhppRows() const
    {
        return baris(d.db(), QStringLiteral("SELECT kode, nama, satuan, hpp, harga_jual, kode_pelanggan, pelanggan, "
                                            "jumlah, jumlah_gudang, beli, satuan_gudang, Status FROM cekhpp"));
    }

    // Declared first and so destroyed last: the connections outlive the windows that use them.
    DatabaseUji d;
    Sesi sesi;
    std::vector<std::unique_ptr<Tpenjualan>> jendela;
    ui::PerekamPesan rekam;
};

TEST_F(KonfirmasiHarga, UjiDibawahHpp)
{
    // Per unit of the line: the big unit's cost is hpp × konversi; an equal price passes.
    struct Kasus {
        const char* satuan;
        double harga;
        bool minta;
    } kasus[] = {{"PCS", 999.99, true}, {"PCS", 1000, false}, {"DUS", 11999, true}, {"DUS", 12000, false}};
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.satuan);
        // For a DUS the limit is 12 × 1000 = 12000, so 11999 asks and 12000 does not. Comparing
        // with the cost of one PCS would let both pass.
        EXPECT_EQ(baris_jual::dibawahHpp(apel(), QString::fromLatin1(k.satuan), k.harga), k.minta);
    }
    // The request carries the cost per unit of the line too, so the loss is worked out between two
    // prices of the same unit.
    EXPECT_DOUBLE_EQ(minta(QStringLiteral("DUS"), 11999).hpp, 12000);
}

TEST_F(KonfirmasiHarga, ProtokolDuaSambungan)
{
    QSqlDatabase penjual = d.db();
    // A connection of its own, so the supervisor sees only what the seller's side has committed.
    QSqlDatabase penyelia = d.sambungan(QStringLiteral("penyelia"));

    const auto id = kh::ajukan(penjual, minta(QStringLiteral("PCS"), 900));
    ASSERT_TRUE(id);
    EXPECT_EQ(cekhppRows(), QStringList{QStringLiteral("A1|Apel|PCS|1000|900|C1|Toko Budi|5|50|950|PCS|k")});
    // Only one request at a time.
    EXPECT_FALSE(kh::ajukan(penyelia, minta(QStringLiteral("PCS"), 800)));
    EXPECT_EQ(kh::jawaban(penjual, *id), kh::Jawaban::Menunggu);

    // A user without the right cannot decide.
    Sesi tanpaHak = sesi;
    // Rights are numbered from 1 and the string from 0, hence the - 1. The change is made in a
    // copy, as `sesi` must keep the right for the decisions below.
    tanpaHak.hak[kh::hakKonfirmasi - 1] = QLatin1Char('0');
    try {
        kh::putuskan(penyelia, tanpaHak, *id, true, QDate(2026, 3, 5));
        // Reached only when the decision went through without an exception. The try block, instead
        // of EXPECT_THROW, lets the message be compared as well.
        FAIL();
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), kh::pesanTanpaHak());
    }
    EXPECT_EQ(kh::jawaban(penjual, *id), kh::Jawaban::Menunggu);

    const auto p = kh::menunggu(penyelia);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->id, id->id);
    // 1000 - 900 = 100 for one PCS, and 100 × 5 = 500 for the line.
    EXPECT_DOUBLE_EQ(p->rugiBarang(), 100);
    EXPECT_DOUBLE_EQ(p->rugiSemua(), 500);
    kh::putuskan(penyelia, sesi, *id, true, QDate(2026, 3, 5));
    EXPECT_EQ(kh::jawaban(penjual, *id), kh::Jawaban::Boleh);
    // SELECT * ties the test to the table's column order: after date, code and name come quantity
    // 5, price 900, stock 50, cost 1000, purchase price 950, then the two losses and the customer.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT * FROM jualrugi")),
              QStringList{QStringLiteral("2026-03-05|A1|Apel|5|900|50|1000|950|100|500|C1|Toko Budi")});
    // A request already answered cannot be answered again.
    EXPECT_THROW(kh::putuskan(penyelia, sesi, *id, false, QDate(2026, 3, 5)), GalatData);
    // The answer does not remove the request. The seller's side does so after reading it, and that
    // also makes room for the next request.
    kh::tarik(penjual, *id);
    EXPECT_EQ(kh::jawaban(penjual, *id), kh::Jawaban::Hilang);

    // A refusal writes no log row; a decision on a request that is gone says so.
    const auto id2 = kh::ajukan(penjual, minta(QStringLiteral("PCS"), 900));
    ASSERT_TRUE(id2);
    kh::putuskan(penyelia, sesi, *id2, false, QDate(2026, 3, 5));
    EXPECT_EQ(kh::jawaban(penjual, *id2), kh::Jawaban::Ditolak);
    kh::hapusSemua(penyelia, sesi.userId);
    try {
        kh::putuskan(penyelia, sesi, *id2, true, QDate(2026, 3, 5));
        FAIL();
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), kh::pesanHilang());
    }
    // The one row is from the first approval: neither the refusal nor the decision on the vanished
    // request added another.
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT COUNT(*) FROM jualrugi")), QStringList{QStringLiteral("1")});
}

// A request given up frees its id for the next one filed: the supervisor's answer to the request
// shown, and the first seller's late clean-up, must not touch the second seller's request.
TEST_F(KonfirmasiHarga, PermintaanBaruDenganIdYangSama)
{
    uji::DuaPengguna dua(d);
    const auto pertama = kh::ajukan(dua.a, minta(QStringLiteral("PCS"), 900));
    ASSERT_TRUE(pertama);
    const auto dilihat = kh::menunggu(dua.b);
    ASSERT_TRUE(dilihat);
    kh::tarik(dua.a, *pertama);
    // Unit, price, quantity and user all differ from the first request, so the two can be told
    // apart although they get the same id.
    kh::Permintaan lain = minta(QStringLiteral("DUS"), 5000, 2);
    lain.userId = QStringLiteral("02");
    const auto kedua = kh::ajukan(d.sambungan(QStringLiteral("penjual_lain")), lain);
    ASSERT_TRUE(kedua);
    // An ASSERT, because the rest proves nothing unless the id really was used again.
    ASSERT_EQ(kedua->id, pertama->id);

    // The supervisor decides on the request as it was read, `dilihat`. Going by the id alone would
    // approve 2 DUS at 5000, which nobody had looked at.
    uji::harusDitolak(dua.b, [&] { kh::putuskan(dua.b, sesi, *dilihat, true, QDate(2026, 3, 5)); }, kh::pesanHilang());
    EXPECT_EQ(kh::jawaban(dua.a, *pertama), kh::Jawaban::Hilang);
    // The second withdrawal comes after the id has passed to the other seller. It must find
    // nothing of its own to delete, so `kedua` is still waiting below.
    kh::tarik(dua.a, *pertama);
    EXPECT_EQ(kh::jawaban(d.db(), *kedua), kh::Jawaban::Menunggu);
}

TEST_F(KonfirmasiHarga, DuaPenjualSerentakSatuPermintaan)
{
    QSqlDatabase a = d.sambungan(QStringLiteral("a"));
    QSqlDatabase b = d.sambungan(QStringLiteral("b"));
    const kh::Permintaan p = minta(QStringLiteral("PCS"), 900);
    // Each thread fills its own result, and both are read only after the joins, so no lock is
    // needed.
    std::optional<kh::Permintaan> ha, hb;
    std::thread ta([&] { ha = kh::ajukan(a, p); });
    std::thread tb([&] { hb = kh::ajukan(b, p); });
    ta.join();
    tb.join();
    // Exactly one of the two was filed: unequal truth values rule out both succeeding and both
    // failing.
    EXPECT_NE(bool(ha), bool(hb));
    EXPECT_EQ(cekhppRows().size(), 1);
}

TEST_F(KonfirmasiHarga, TanpaSettingAtauHargaCukupTidakMinta)
{
    Tpenjualan& t = buka(d.db());
    ketikBaris(t, QStringLiteral("5"), QStringLiteral("1000"));
    EXPECT_EQ(t.editor(H::Faktur)->aturan().jumlahBaris(), 1);
    ketikBaris(t, QStringLiteral("1"), QStringLiteral("12000"), QStringLiteral("DUS"));
    EXPECT_EQ(t.editor(H::Faktur)->aturan().jumlahBaris(), 2);
    EXPECT_TRUE(cekhppRows().isEmpty());

    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("cekharga"), QStringLiteral("n"));
    // A new window starts without lines, so the one row counted below is the one sold at 10
    // against a cost of 1000.
    Tpenjualan& lain = buka(d.db());
    ketikBaris(lain, QStringLiteral("5"), QStringLiteral("10"));
    EXPECT_EQ(lain.editor(H::Faktur)->aturan().jumlahBaris(), 1);
    EXPECT_TRUE(cekhppRows().isEmpty());
    EXPECT_EQ(lain.findChild<konfirmasi*>(), nullptr);
}

TEST_F(KonfirmasiHarga, BolehMelengkapiBaris)
{
    Tpenjualan& t = buka(d.db());
    ketikBaris(t, QStringLiteral("5"), QStringLiteral("900"));
    EXPECT_EQ(cekhppRows(), QStringList{QStringLiteral("A1|Apel|PCS|1000|900|C1|Toko Budi|5|50|950|PCS|k")});
    auto* k = t.findChild<konfirmasi*>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->windowTitle(), QStringLiteral("Konfirmasi"));
    EXPECT_TRUE(k->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(k->Label1->text(),
              QStringLiteral("Harga tersebut dibawah harga rata-rata.        Konfirmasikan terlebih dahulu !! "));
    EXPECT_FALSE(k->Label1->isHidden());
    EXPECT_EQ(t.editor(H::Faktur)->aturan().barisAktif(), 1);  // the line is not accepted

    // OK before the answer changes nothing.
    k->Command1->click();
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(cekhppRows().size(), 1);

    // The supervisor's window on its own connection.
    QSqlDatabase penyelia = d.sambungan(QStringLiteral("penyelia"));
    // Opened after the request was filed, because its grid and boxes are compared at once, with no
    // refresh in between.
    auto* c = new cekhpp(penyelia, sesi);
    c->show();
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Konfirmasi Penjualan dibawah HPP"));
    QStringList kepala;
    for (int i = 0; i < 5; ++i)
        kepala << c->FlexGrid->horizontalHeaderItem(i)->text();
    EXPECT_EQ(kepala, (QStringList{"Kode Barang", "Nama Barang", "Satuan", "HPP", "Harga Jual"}));
    EXPECT_EQ(c->FlexGrid->item(0, 3)->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(c->FlexGrid->item(0, 4)->text(), QStringLiteral("900.00"));
    EXPECT_EQ(c->Text1->text(), QStringLiteral("Toko Budi"));
    EXPECT_EQ(c->Text5->text(), QStringLiteral("900.00"));
    EXPECT_EQ(c->Text6->text(), QStringLiteral("5"));
    EXPECT_EQ(c->Label8->text(), QStringLiteral("PCS"));
    EXPECT_EQ(c->Text7->text(), QStringLiteral("50"));
    EXPECT_EQ(c->Text8->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(c->Text9->text(), QStringLiteral("950.00"));
    EXPECT_EQ(c->Text10->text(), QStringLiteral("100.00"));
    EXPECT_EQ(c->Text11->text(), QStringLiteral("500.00"));
    // The approval sets the state to "y" and writes the log, but the request stays in cekhpp until
    // the seller presses OK.
    c->Command1->click();
    hapusTertunda();
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT Status FROM cekhpp")), QStringList{QStringLiteral("y")});
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT rugisemua FROM jualrugi")), QStringList{QStringLiteral("500")});

    // The same button that did nothing before the answer now picks it up: the request is deleted,
    // the dialog goes, and the line is accepted at 900, giving 5 × 900 = 4500.
    k->Command1->click();
    hapusTertunda();
    EXPECT_TRUE(cekhppRows().isEmpty());
    EXPECT_EQ(t.findChild<konfirmasi*>(), nullptr);
    ui::EditorBaris* e = t.editor(H::Faktur);
    EXPECT_EQ(e->aturan().jumlahBaris(), 1);
    EXPECT_EQ(e->aturan().barisAktif(), 2);
    EXPECT_EQ(e->teks(1, Tpenjualan::KHarga), QStringLiteral("900.00"));
    EXPECT_EQ(e->teks(1, Tpenjualan::KHargaAwal), QStringLiteral("900.00"));
    EXPECT_EQ(e->teks(1, Tpenjualan::KTotal), QStringLiteral("4,500.00"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("4,500.00"));
}

TEST_F(KonfirmasiHarga, TidakBolehAtauMenyerahMengembalikanHarga)
{
    Tpenjualan& t = buka(d.db());
    ketikBaris(t, QStringLiteral("5"), QStringLiteral("900"));
    QSqlDatabase penyelia = d.sambungan(QStringLiteral("penyelia"));
    auto* c = new cekhpp(penyelia, sesi);
    c->cmdbatal->click();
    hapusTertunda();
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT Status FROM cekhpp")), QStringList{QStringLiteral("n")});
    EXPECT_TRUE(kolom(d.db(), QStringLiteral("SELECT * FROM jualrugi")).isEmpty());
    t.findChild<konfirmasi*>()->Command1->click();
    hapusTertunda();
    EXPECT_TRUE(cekhppRows().isEmpty());
    // The box returns to the item's selling price, not to the refused 900, and the line stays open
    // for another price.
    EXPECT_EQ(t.jual->text(), QStringLiteral("1,200.00"));
    EXPECT_EQ(t.editor(H::Faktur)->aturan().barisAktif(), 1);  // the line is not accepted

    // Closing the waiting dialog gives the request up; the supervisor then finds nothing and a
    // window opened before answers with the message.
    t.jual->setText(QStringLiteral("900"));
    enter(t.jual);
    // Opened while the request is still pending, so that it shows one that is gone by the time its
    // button is clicked.
    auto* terbuka = new cekhpp(penyelia, sesi);
    t.findChild<konfirmasi*>()->close();
    hapusTertunda();
    EXPECT_TRUE(cekhppRows().isEmpty());
    EXPECT_EQ(t.jual->text(), QStringLiteral("1,200.00"));
    EXPECT_EQ(t.editor(H::Faktur)->aturan().barisAktif(), 1);  // the line is not accepted
    EXPECT_FALSE(kh::menunggu(penyelia));
    // Emptied so that the message read below can come only from the click that follows.
    rekam.bersihkan();
    terbuka->Command1->click();
    EXPECT_EQ(rekam.terakhir(), kh::pesanHilang());
    hapusTertunda();
    EXPECT_TRUE(kolom(d.db(), QStringLiteral("SELECT * FROM jualrugi")).isEmpty());
}

TEST_F(KonfirmasiHarga, PenjualKeduaMenunggu)
{
    Tpenjualan& a = buka(d.db());
    ketikBaris(a, QStringLiteral("5"), QStringLiteral("900"));
    Tpenjualan& b = buka(d.sambungan(QStringLiteral("kedua")));
    ketikBaris(b, QStringLiteral("2"), QStringLiteral("800"));
    auto* k2 = b.findChild<konfirmasi2*>();
    ASSERT_NE(k2, nullptr);
    EXPECT_EQ(k2->windowTitle(), QStringLiteral("Pesan"));
    // The box is ticked while this window waits its turn and cleared once its own request has been
    // filed.
    EXPECT_TRUE(b.Check2->isChecked());
    EXPECT_EQ(cekhppRows().size(), 1);

    // Still pending: the retry keeps the dialog.
    k2->Command1->click();
    EXPECT_TRUE(k2->isVisible());

    // The first request settled: the retry files this one and opens the waiting dialog
    // without its message.
    a.findChild<konfirmasi*>()->close();
    k2->Command1->click();
    hapusTertunda();
    EXPECT_EQ(b.findChild<konfirmasi2*>(), nullptr);
    EXPECT_FALSE(b.Check2->isChecked());
    auto* k = b.findChild<konfirmasi*>();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->Label1->isHidden());
    EXPECT_EQ(cekhppRows(), QStringList{QStringLiteral("A1|Apel|PCS|1000|800|C1|Toko Budi|2|50|950|PCS|k")});
    EXPECT_EQ(b.jual->text(), QStringLiteral("800.00"));

    // Seller a meets the pending request and gives up: the price back.
    a.jual->setText(QStringLiteral("900"));
    enter(a.jual);
    auto* lain = a.findChild<konfirmasi2*>();
    ASSERT_NE(lain, nullptr);
    lain->close();
    hapusTertunda();
    EXPECT_EQ(a.jual->text(), QStringLiteral("1,200.00"));
    // Giving up the wait leaves the other seller's request alone: the one row left is the one
    // filed from `b`.
    EXPECT_EQ(cekhppRows().size(), 1);
}

TEST_F(KonfirmasiHarga, SpasiMembukaHapusSemua)
{
    // Filed directly, with no window behind it: there is no dialog whose closing would withdraw
    // it, so clearing all requests is the way left to go on.
    kh::ajukan(d.sambungan(QStringLiteral("lain")), minta(QStringLiteral("PCS"), 500));
    Tpenjualan& t = buka(d.db());
    ketikBaris(t, QStringLiteral("5"), QStringLiteral("900"));
    auto* k2 = t.findChild<konfirmasi2*>();
    ASSERT_NE(k2, nullptr);
    EXPECT_TRUE(k2->Command2->isHidden());
    // Space on the retry button brings out the hidden second button, and the dialog stays open for
    // it.
    QTest::keyClick(k2->Command1, Qt::Key_Space);
    EXPECT_FALSE(k2->Command2->isHidden());
    k2->Command2->click();
    EXPECT_TRUE(cekhppRows().isEmpty());
    EXPECT_TRUE(k2->Command2->isHidden());
    // Clearing the table files nothing by itself. The retry does, so the single row counted below
    // is this window's own request.
    k2->Command1->click();
    hapusTertunda();
    EXPECT_EQ(cekhppRows().size(), 1);
    EXPECT_NE(t.findChild<konfirmasi*>(), nullptr);
}

}  // namespace
