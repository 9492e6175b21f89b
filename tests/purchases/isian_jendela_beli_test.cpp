// "Transaksi Pembelian" typed as a user types it: values by keyboard, cells left by a click
// instead of Enter. What is saved (header, lines, journal) is what the window showed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QHeaderView>
#include <QTableWidget>

#include "core/angka.h"
#include "core/panjang.h"
#include "purchases/windows/TPembelian.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/sales/isian_uji.h"
#include "tests/support/database_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

using Kasus = KasusIsian;

class IsianDasar : public ::testing::Test {
protected:
    void SetUp() override
    {
        mulaiHariUji(sesi);
        // One supplier and one item of 3 PCS at 1,500.00.
        d.jalankan(QStringLiteral(
            "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'PT Sumber', '02.111', 'Hutang');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, harga_beli, hpp, perkiraan_barang, "
            "Status) SELECT 'A1', 'Gula', 'PCS', 'DUS', 12, 3, 1500, 1500, '01.131', 'Aktif'"));
        w = std::make_unique<TPembelian>(d.db(), sesi);
        w->show();
        QApplication::setActiveWindow(w.get());
        w->txtkode->setText(QStringLiteral("S01"));
        w->txtnama->setText(QStringLiteral("PT Sumber"));
        w->tkode->setFocus();
        w->tkode->setText(QStringLiteral("A1"));
        QTest::keyClick(w->tkode, Qt::Key_Return);
    }
    void TearDown() override
    {
        w.reset();
        hapusTertunda();
        jam::setel({});
    }

    QString sel(int kolom) const { return w->sel(TPembelian::HBeli, 1, kolom); }

    Sesi sesi;
    DatabaseUji d;
    ui::PerekamPesan rekam;
    std::unique_ptr<TPembelian> w;
};

class IsianPembelian : public IsianDasar, public ::testing::WithParamInterface<Kasus> {};

// Columns of the purchase grid.
enum { KKode = 1, KJumlah = 3, KSatuan = 4, KHarga = 5, KTotal = 6 };

TEST_P(IsianPembelian, TersimpanSepertiTampil)
{
    const Kasus& k = GetParam();
    TPembelian& t = *w;
    ASSERT_EQ(sel(KKode), QStringLiteral("A1"));
    ketik(t.txtket, k.keterangan);
    ketik(t.txtjumlah, k.jumlah);
    klik(t.beli);
    ketik(t.beli, k.harga);
    if (!k.diskon.isEmpty()) {
        QTest::keyClick(t.beli, Qt::Key_D);
        ketik(t.diskon, k.diskon);
        if (!k.diskonTanpaEnter) {
            QTest::keyClick(t.diskon, Qt::Key_Return);
            t.beli->setFocus();
        }
    }
    tinggalkanHarga(k, t.tjumlah, t.cmdsimpan);
    ASSERT_TRUE(rekam.teks().isEmpty()) << rekam.teks().join(QLatin1Char('\n')).toStdString();
    // No percentage is left showing that the price does not hold.
    EXPECT_TRUE(t.diskon->isHidden() || angka::bulat2(angka::baca(t.diskon->text())) == 0.0) << t.diskon->text().toStdString();

    // What the window shows once the line is left.
    const QString tampilBaris =
        QStringList{sel(KKode), sel(KJumlah), sel(KSatuan), sel(KHarga), sel(KTotal)}.join(QLatin1Char('|'));
    EXPECT_EQ(t.beli->text(), sel(KHarga));
    EXPECT_EQ(angka::standar(angka::baca(sel(KJumlah)) * angka::baca(sel(KHarga))), sel(KTotal));
    EXPECT_EQ(t.txttotal->text(), sel(KTotal));
    const QString total = t.txttotal->text();

    simpanSetelah(k, t.cmdsimpan);
    ASSERT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    const QStringList d1 = baris(d.db(), QStringLiteral("SELECT kode, jumlah, satuan, harga, total FROM dpembelian"));
    ASSERT_EQ(d1.size(), 1);
    EXPECT_EQ(barisSepertiTampil(d1.first()), tampilBaris);
    EXPECT_EQ(standar(nilai(d.db(), QStringLiteral("SELECT total FROM hpembelian"))), total);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT keterangan FROM hpembelian")), t.txtket->text());
    EXPECT_EQ(standar(nilai(d.db(), QStringLiteral("SELECT SUM(debet) FROM djurnal WHERE perkiraan = '01.131'"))),
              total);
    EXPECT_EQ(standar(nilai(d.db(), QStringLiteral("SELECT harga_beli FROM barang WHERE kode = 'A1'"))),
              sel(KHarga));
}

// The header is stored as the window shows it: freight and VAT at their percentages of a goods
// total in cents, a part paid now and the rest payable.
TEST_F(IsianDasar, KepalaTersimpanSepertiTampil)
{
    TPembelian& t = *w;
    ketik(t.txtket, QStringLiteral("sebagian"));
    ketikSebagian({t.tBiaya, t.tppn, t.txtjumlah, t.beli, t.tjumlah});
    const QStringList tampil = kepalaTampil({t.txttotal, t.txtbiaya, t.TxtPPn, t.totals, t.tjumlah, t.txtsisa});
    ASSERT_EQ(tampil, kepalaSebagian);

    klik(t.cmdsimpan);
    ASSERT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !")) << rekam.teks().join('|').toStdString();
    EXPECT_EQ(kepalaTersimpan(d.db(), QStringLiteral("hpembelian"), QStringLiteral("hutang")), tampil);
}

INSTANTIATE_TEST_SUITE_P(
    Baris, IsianPembelian,
    ::testing::Values(Kasus{"JumlahDanHargaKlik", QStringLiteral("3"), QStringLiteral("1750"), {}, Tinggalkan::Klik,
                            QStringLiteral("gula pasir")},
                      Kasus{"HargaTitikRibuanLangsungSimpan", QStringLiteral("2"), QStringLiteral("150.000"), {},
                            Tinggalkan::Simpan, QStringLiteral("titik")},
                      Kasus{"DiskonLaluKlik", QStringLiteral("4"), QStringLiteral("2000"), QStringLiteral("10"),
                            Tinggalkan::Klik, QStringLiteral("diskon")},
                      Kasus{"DiskonTanpaEnterKlik", QStringLiteral("4"), QStringLiteral("2000"), QStringLiteral("10"),
                            Tinggalkan::Klik, QStringLiteral("diskon klik"), true},
                      Kasus{"DiskonTanpaEnterTab", QStringLiteral("4"), QStringLiteral("2000"), QStringLiteral("10"),
                            Tinggalkan::Tab, QStringLiteral("diskon tab"), true},
                      Kasus{"DiskonTanpaEnterLangsungSimpan", QStringLiteral("4"), QStringLiteral("2000"),
                            QStringLiteral("10"), Tinggalkan::Simpan, QStringLiteral("diskon simpan"), true},
                      Kasus{"PecahanKlik", QStringLiteral("2.5"), QStringLiteral("999.99"), {}, Tinggalkan::Klik,
                            QStringLiteral("pecahan")}),
    [](const auto& info) { return std::string(info.param.nama); });

// "Transaksi Baru" closes the discount panel left open: the next line's "d" opens it, and the
// percentage discounts the price rather than landing in it.
TEST_F(IsianDasar, TransaksiBaruMenutupPanelDiskon)
{
    TPembelian& t = *w;
    ketik(t.beli, QStringLiteral("15000"));
    QTest::keyClick(t.beli, Qt::Key_D);
    ketik(t.diskon, QStringLiteral("10"));
    klik(t.cmdbaru);
    EXPECT_TRUE(t.diskon->isHidden());

    t.txtkode->setText(QStringLiteral("S01"));
    t.txtnama->setText(QStringLiteral("PT Sumber"));
    t.tkode->setFocus();
    t.tkode->setText(QStringLiteral("A1"));
    QTest::keyClick(t.tkode, Qt::Key_Return);
    ketik(t.txtjumlah, QStringLiteral("2"));
    klik(t.beli);
    ketik(t.beli, QStringLiteral("15000"));
    QTest::keyClick(t.beli, Qt::Key_D);
    ASSERT_FALSE(t.diskon->isHidden());
    QTest::keyClicks(t.diskon, QStringLiteral("15"));
    QTest::keyClick(t.diskon, Qt::Key_Return);
    EXPECT_EQ(t.beli->text(), QStringLiteral("12,750.00"));
}

// A unit retyped and left by a click, or by a press straight on "Simpan", prices the line by it
// as Enter does: 2 DUS are not bought at the price of a PCS (which would drag the average cost
// down), and back to PCS the line is a PCS's price again.
TEST_F(IsianDasar, SatuanDiketikUlangTanpaEnter)
{
    for (Tinggalkan cara : {Tinggalkan::Klik, Tinggalkan::Simpan}) {
        SCOPED_TRACE(int(cara));
        TPembelian& t = *w;
        const bool dus = cara == Tinggalkan::Klik;
        ketik(t.txtjumlah, QStringLiteral("2"));
        ketik(t.Text1, QString::fromLatin1(dus ? "DUS" : "PCS"));
        tinggalkan(cara, t.beli, t.cmdsimpan);
        const QString harga = dus ? QStringLiteral("18,000.00") : QStringLiteral("1,500.00");
        EXPECT_EQ(sel(KSatuan), dus ? QStringLiteral("DUS") : QStringLiteral("PCS"));
        EXPECT_EQ(sel(KHarga), harga);
        EXPECT_EQ(sel(KTotal), angka::standar(2 * angka::baca(harga)));
        if (!dus)
            QTest::mouseRelease(t.cmdsimpan, Qt::LeftButton, {}, QPoint(4, 4));
    }
}

// A price that is no number: refused where it is typed and where it is left, and the line never
// reads it as 0.00.
TEST_F(IsianDasar, HargaTakTerbacaDitolak)
{
    TPembelian& t = *w;
    ketik(t.beli, QStringLiteral("16.0.0"));
    EXPECT_EQ(rekam.terakhir(), ui::pesanJumlahTidakTerbaca());
    EXPECT_EQ(t.beli->text(), QStringLiteral("16.0.0"));  // kept: no shorter number left behind
    klik(t.tjumlah);
    EXPECT_EQ(rekam.terakhir(), ui::pesanJumlahTidakTerbaca());
    EXPECT_EQ(t.focusWidget(), t.beli);
    EXPECT_NE(t.txttotal->text(), QStringLiteral("0.00"));  // never read as 0.00
    // Mended, the Indonesian way: the dot groups thousands.
    ketik(t.beli, QStringLiteral("16.000"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("16,000.00"));  // counted as it is typed
    klik(t.tjumlah);
    EXPECT_EQ(t.beli->text(), QStringLiteral("16,000.00"));
    EXPECT_EQ(sel(KHarga), QStringLiteral("16,000.00"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("16,000.00"));
}

// A quantity takes no sign on an invoice, an order or a return: a "-" typed is refused aloud and
// the number stays as it was. Only an adjustment's line may go below 0.
TEST_F(IsianDasar, JumlahTanpaMinusKecualiPenyesuaian)
{
    TPembelian& t = *w;
    QList<QLineEdit*> jumlah;
    for (const char* nama : {"txtjumlah", "txtjumlah0", "txtjumlah1"})
        jumlah << t.findChild<QLineEdit*>(QString::fromLatin1(nama));
    ujiJumlahTanpaMinus(jumlah, t.Option1, rekam);
}

// Tab leaves a line box for the next field: the grid does not keep it walking its cells.
TEST_F(IsianDasar, TabMeninggalkanKotakBaris)
{
    w->txtjumlah->setFocus();
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), w->txtjumlah);
}

// Enter through the header (its boxes and choices) lands in the first line's code box.
TEST_F(IsianDasar, EnterDariKepalaKeKodeBaris)
{
    w->txtket->setFocus();
    for (int i = 0; i < 4 && QApplication::focusWidget() != w->tkode; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->tkode);
}

// At the default size every line-grid heading reads whole ("Harga Satuan").
TEST_F(IsianDasar, GridTerbacaPadaUkuranAwal)
{
    QTableWidget* g = w->FlexGrid;
    for (int k = 0; k < g->columnCount(); ++k)
        EXPECT_GE(g->columnWidth(k), g->horizontalHeader()->sectionSizeHint(k)) << k;
}

// Typed text stops at its column's length.
TEST_F(IsianDasar, TeksSepanjangKolomnya)
{
    ketik(w->txtket, QString(150, QLatin1Char('k')));
    EXPECT_EQ(w->txtket->text().size(), panjang::lain);
    ketik(w->txtref, QString(40, QLatin1Char('r')));
    EXPECT_EQ(w->txtref->text().size(), panjang::pendek);
}

}  // namespace
