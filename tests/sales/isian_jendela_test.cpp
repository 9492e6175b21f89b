// "Transaksi Penjualan" typed as a user types it: values by keyboard, cells left by a click or
// Tab instead of Enter. What is saved (header, lines, journal) is what the window showed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QHeaderView>
#include <QTableWidget>

#include "core/angka.h"
#include "core/panjang.h"
#include "core/pengaturan.h"
#include "sales/konfirmasi_harga.h"
#include "sales/windows/Tpenjualan.h"
#include "sales/windows/konfirmasi_harga.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/sales/isian_uji.h"
#include "tests/support/database_uji.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

using namespace selvantar;
using namespace selvantar::uji;
using H = Tpenjualan::Halaman;

namespace {

using Kasus = KasusIsian;

class IsianDasar : public ::testing::Test {
protected:
    void SetUp() override
    {
        mulaiHariUji(sesi);
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, hpp, harga_jual, harga_jualBig, jumlah_akhir, "
            "perkiraan_pendapatan, perkiraan_hpp, perkiraan_barang, Status) VALUES "
            "('A1', 'Apel', 'PCS', 'DUS', 12, 600, 1000, 11000, 50, '04.111', '05.111', '01.131', 'Aktif');"
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko Sinar', '01.121', "
            "'Piutang Dagang')"));
        pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("barcode"), QStringLiteral("13"));
        w = std::make_unique<Tpenjualan>(d.db(), sesi);
        w->show();
        QApplication::setActiveWindow(w.get());
    }
    void TearDown() override
    {
        w.reset();
        hapusTertunda();
        jam::setel({});
    }

    QString sel(int kolom) const { return w->editor(H::Faktur)->teks(1, kolom); }

    // The window again with 'cekharga' on and every right: an invoice to C01 with 2 of A1 (cost
    // 600.00, price 1,000.00), its price box entered by a click and not yet left.
    Tpenjualan& bukaDenganCekHarga()
    {
        pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("cekharga"), QStringLiteral("y"));
        sesi.hak = QString(59, QLatin1Char('1'));
        w = std::make_unique<Tpenjualan>(d.db(), sesi);
        w->show();
        QApplication::setActiveWindow(w.get());
        Tpenjualan& t = *w;
        t.txtkode->setText(QStringLiteral("C01"));
        t.txtnama->setText(QStringLiteral("Toko Sinar"));
        ketik(t.txtket, QStringLiteral("harga pokok"));
        t.tkode->setFocus();
        t.tkode->setText(QStringLiteral("A1"));
        QTest::keyClick(t.tkode, Qt::Key_Return);
        ketik(t.txtjumlah, QStringLiteral("2"));
        klik(t.jual);
        return t;
    }

    Sesi sesi;
    DatabaseUji d;
    ui::PerekamPesan rekam;
    std::unique_ptr<Tpenjualan> w;
};

class IsianPenjualan : public IsianDasar, public ::testing::WithParamInterface<Kasus> {};

TEST_P(IsianPenjualan, TersimpanSepertiTampil)
{
    const Kasus& k = GetParam();
    Tpenjualan& t = *w;
    t.txtkode->setText(QStringLiteral("C01"));
    t.txtnama->setText(QStringLiteral("Toko Sinar"));
    ketik(t.txtket, k.keterangan);
    t.tkode->setFocus();
    t.tkode->setText(QStringLiteral("A1"));
    QTest::keyClick(t.tkode, Qt::Key_Return);
    ASSERT_EQ(sel(Tpenjualan::KKode), QStringLiteral("A1"));

    ketik(t.txtjumlah, k.jumlah);
    klik(t.jual);
    ketik(t.jual, k.harga);
    if (!k.diskon.isEmpty()) {
        QTest::keyClick(t.jual, Qt::Key_D);
        ketik(t.diskon, k.diskon);
        if (!k.diskonTanpaEnter) {
            QTest::keyClick(t.diskon, Qt::Key_Return);
            t.jual->setFocus();
        }
    }
    tinggalkanHarga(k, t.tjumlah, t.cmdSimpanPenj);
    ASSERT_TRUE(rekam.teks().isEmpty()) << rekam.teks().join(QLatin1Char('\n')).toStdString();
    // No percentage is left showing that the price does not hold.
    EXPECT_TRUE(t.diskon->isHidden() || angka::bulat2(angka::baca(t.diskon->text())) == 0.0) << t.diskon->text().toStdString();

    // What the window shows once the line is left.
    const QString tampilBaris = QStringList{sel(Tpenjualan::KKode), sel(Tpenjualan::KJumlah), sel(Tpenjualan::KSatuan),
                                            sel(Tpenjualan::KHarga), sel(Tpenjualan::KTotal)}
                                    .join(QLatin1Char('|'));
    EXPECT_EQ(t.jual->text(), sel(Tpenjualan::KHarga));
    EXPECT_EQ(angka::standar(angka::baca(sel(Tpenjualan::KJumlah)) * angka::baca(sel(Tpenjualan::KHarga))),
              sel(Tpenjualan::KTotal));
    EXPECT_EQ(t.txttotal->text(), sel(Tpenjualan::KTotal));
    const QString total = t.txttotal->text();

    simpanSetelah(k, t.cmdSimpanPenj);
    ASSERT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    const QStringList d1 = baris(d.db(), QStringLiteral("SELECT kode, jumlah, satuan, harga, total FROM dpenjualan"));
    ASSERT_EQ(d1.size(), 1);
    EXPECT_EQ(barisSepertiTampil(d1.first()), tampilBaris);
    EXPECT_EQ(standar(nilai(d.db(), QStringLiteral("SELECT total FROM hpenjualan"))), total);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT keterangan FROM hpenjualan")), t.txtket->text());
    EXPECT_EQ(standar(nilai(d.db(), QStringLiteral("SELECT SUM(kredit) FROM djurnal WHERE perkiraan = '04.111'"))),
              total);
}

INSTANTIATE_TEST_SUITE_P(
    Baris, IsianPenjualan,
    ::testing::Values(Kasus{"JumlahDanHargaKlik", QStringLiteral("3"), QStringLiteral("1500"), {}, Tinggalkan::Klik,
                            QStringLiteral("kirim besok")},
                      Kasus{"HargaTitikRibuanLangsungSimpan", QStringLiteral("2"), QStringLiteral("150.000"), {}, Tinggalkan::Simpan,
                            QStringLiteral("titik")},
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

// The header is stored as the window shows it: freight and VAT at their percentages of a goods
// total in cents, a part paid now and the rest on credit.
TEST_F(IsianDasar, KepalaTersimpanSepertiTampil)
{
    Tpenjualan& t = *w;
    t.txtkode->setText(QStringLiteral("C01"));
    t.txtnama->setText(QStringLiteral("Toko Sinar"));
    ketik(t.txtket, QStringLiteral("sebagian"));
    t.tkode->setFocus();
    t.tkode->setText(QStringLiteral("A1"));
    QTest::keyClick(t.tkode, Qt::Key_Return);
    ketikSebagian({t.tBiaya, t.tppn, t.txtjumlah, t.jual, t.tjumlah});
    const QStringList tampil = kepalaTampil({t.txttotal, t.txtbiaya, t.TxtPPn, t.totals, t.tjumlah, t.txtsisa});
    ASSERT_EQ(tampil, kepalaSebagian);

    klik(t.cmdSimpanPenj);
    ASSERT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !")) << rekam.teks().join('|').toStdString();
    EXPECT_EQ(kepalaTersimpan(d.db(), QStringLiteral("hpenjualan"), QStringLiteral("piutang")), tampil);
}

// With 'cekharga' on, a price below the cost left without Enter (by a click, Tab, or straight on
// "Simpan"; on a new line, or on a line recorded with Enter and retyped) is not saved: the save
// asks for the supervisor's approval as Enter does, and once approved the line is saved at it.
struct KasusDibawahHpp {
    const char* nama;
    Tinggalkan cara;
    bool barisTercatat;  // the line was first recorded with Enter at the item's price
};
void PrintTo(const KasusDibawahHpp& k, std::ostream* os) { *os << k.nama; }

class IsianDibawahHpp : public IsianDasar, public ::testing::WithParamInterface<KasusDibawahHpp> {};

TEST_P(IsianDibawahHpp, DisimpanSetelahDisetujui)
{
    const KasusDibawahHpp& k = GetParam();
    Tpenjualan& t = bukaDenganCekHarga();
    if (k.barisTercatat) {
        QTest::keyClick(t.jual, Qt::Key_Return);
        ASSERT_EQ(w->editor(H::Faktur)->aturan().jumlahBaris(), 1);
        t.FlexGrid->setCurrentCell(0, 1);
        emit t.FlexGrid->cellClicked(0, 1);
        ASSERT_EQ(t.jual->text(), QStringLiteral("1,000.00"));
    }
    ketik(t.jual, QStringLiteral("500"));  // the cost is 600.00
    tinggalkan(k.cara, t.tjumlah, t.cmdSimpanPenj);
    simpanSetelah(k.cara, t.cmdSimpanPenj);
    QApplication::processEvents();

    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM dpenjualan")), QStringLiteral("0"))
        << baris(d.db(), QStringLiteral("SELECT kode, jumlah, harga FROM dpenjualan")).join(' ').toStdString()
        << rekam.teks().join('|').toStdString();
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, harga_jual, Status FROM cekhpp")),
              QStringList{QStringLiteral("A1|500|k")});
    auto* tanya = t.findChild<konfirmasi*>();
    ASSERT_TRUE(tanya && tanya->isVisible());
    EXPECT_FALSE(rekam.teks().contains(QStringLiteral("Data sudah disimpan !")));

    const auto minta = konfirmasi_harga::menunggu(d.db());
    ASSERT_TRUE(minta);
    konfirmasi_harga::putuskan(d.db(), sesi, *minta, true, jam::hariIni());
    tanya->Command1->click();
    QApplication::processEvents();
    klik(t.cmdSimpanPenj);
    ASSERT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, jumlah, harga, total FROM dpenjualan")),
              QStringList{QStringLiteral("A1|2|500|1000")});
}

INSTANTIATE_TEST_SUITE_P(Baris, IsianDibawahHpp,
                         ::testing::Values(KasusDibawahHpp{"Klik", Tinggalkan::Klik, false},
                                           KasusDibawahHpp{"Tab", Tinggalkan::Tab, false},
                                           KasusDibawahHpp{"LangsungSimpan", Tinggalkan::Simpan, false},
                                           KasusDibawahHpp{"BarisTercatatDiketikUlangLangsungSimpan",
                                                           Tinggalkan::Simpan, true}),
                         [](const auto& info) { return std::string(info.param.nama); });

// A line recorded at an approved price and then given another item by its code does not keep the
// first item's cost: the other item's price below its cost asks for the supervisor's approval.
TEST_F(IsianDasar, BarangDigantiTidakMembawaHppLama)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO barang (kode, nama, nunit, bunit, konversi, hpp, harga_jual, harga_jualBig, jumlah_akhir, "
        "perkiraan_pendapatan, perkiraan_hpp, perkiraan_barang, Status) VALUES "
        "('B1', 'Beras', 'PCS', 'DUS', 12, 2000, 1500, 18000, 50, '04.111', '05.111', '01.131', 'Aktif')"));
    Tpenjualan& t = bukaDenganCekHarga();
    QTest::keyClick(t.jual, Qt::Key_Return);  // 1,000.00 over a cost of 600.00
    ASSERT_EQ(w->editor(H::Faktur)->aturan().jumlahBaris(), 1);

    t.FlexGrid->setCurrentCell(0, 1);
    emit t.FlexGrid->cellClicked(0, 1);
    ketik(t.tkode, QStringLiteral("B1"));
    QTest::keyClick(t.tkode, Qt::Key_Return);
    ASSERT_EQ(t.jual->text(), QStringLiteral("1,500.00"));  // below its cost of 2,000.00
    klik(t.cmdSimpanPenj);
    QApplication::processEvents();

    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM dpenjualan")), QStringLiteral("0"));
    auto* tanya = t.findChild<konfirmasi*>();
    EXPECT_TRUE(tanya && tanya->isVisible()) << rekam.teks().join('|').toStdString();
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, harga_jual, Status FROM cekhpp")),
              QStringList{QStringLiteral("B1|1500|k")});
}

// A unit retyped and left by a click, or by a press straight on "Simpan", prices the line by it
// as Enter does: 2 DUS are not sold at the price of a PCS.
TEST_F(IsianDasar, SatuanDiketikUlangTanpaEnter)
{
    for (Tinggalkan cara : {Tinggalkan::Klik, Tinggalkan::Simpan}) {
        SCOPED_TRACE(int(cara));
        w = std::make_unique<Tpenjualan>(d.db(), sesi);
        w->show();
        QApplication::setActiveWindow(w.get());
        Tpenjualan& t = *w;
        t.tkode->setFocus();
        t.tkode->setText(QStringLiteral("A1"));
        QTest::keyClick(t.tkode, Qt::Key_Return);
        ketik(t.txtjumlah, QStringLiteral("2"));
        ketik(t.Text1, QStringLiteral("DUS"));
        tinggalkan(cara, t.jual, t.cmdSimpanPenj);
        EXPECT_EQ(sel(Tpenjualan::KSatuan), QStringLiteral("DUS"));
        EXPECT_EQ(sel(Tpenjualan::KHarga), QStringLiteral("11,000.00"));
        EXPECT_EQ(sel(Tpenjualan::KTotal), QStringLiteral("22,000.00"));
        EXPECT_EQ(t.txttotal->text(), QStringLiteral("22,000.00"));
        if (cara == Tinggalkan::Simpan)
            QTest::mouseRelease(t.cmdSimpanPenj, Qt::LeftButton, {}, QPoint(4, 4));
    }
}

// A price that is no number: refused where it is typed and where it is left, and the line never
// reads it as 0.00.
TEST_F(IsianDasar, HargaTakTerbacaDitolak)
{
    Tpenjualan& t = *w;
    t.txtkode->setText(QStringLiteral("C01"));
    t.txtnama->setText(QStringLiteral("Toko Sinar"));
    t.tkode->setFocus();
    t.tkode->setText(QStringLiteral("A1"));
    QTest::keyClick(t.tkode, Qt::Key_Return);
    ketik(t.jual, QStringLiteral("16.0.0"));
    EXPECT_EQ(rekam.terakhir(), ui::pesanJumlahTidakTerbaca());
    EXPECT_EQ(t.jual->text(), QStringLiteral("16.0.0"));  // kept: no shorter number left behind
    klik(t.tjumlah);
    EXPECT_EQ(rekam.terakhir(), ui::pesanJumlahTidakTerbaca());
    EXPECT_EQ(t.focusWidget(), t.jual);
    EXPECT_NE(t.txttotal->text(), QStringLiteral("0.00"));  // never read as 0.00
    // Mended, the Indonesian way: the dot groups thousands.
    ketik(t.jual, QStringLiteral("16.000"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("16,000.00"));  // counted as it is typed
    klik(t.tjumlah);
    EXPECT_EQ(t.jual->text(), QStringLiteral("16,000.00"));
    EXPECT_EQ(sel(Tpenjualan::KHarga), QStringLiteral("16,000.00"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("16,000.00"));
}

// A quantity takes no sign on an invoice, an order or a return: a "-" typed is refused aloud and
// the number stays as it was. Only an adjustment's line may go below 0.
TEST_F(IsianDasar, JumlahTanpaMinusKecualiPenyesuaian)
{
    Tpenjualan& t = *w;
    ujiJumlahTanpaMinus({t.txtjumlah, t.txtjumlah1, t.txtjumlahR}, t.Option1, rekam);
}

// Tab leaves a line box for the next field: the grid does not keep it walking its cells.
TEST_F(IsianDasar, TabMeninggalkanKotakBaris)
{
    w->tkode->setFocus();
    w->tkode->setText(QStringLiteral("A1"));
    QTest::keyClick(w->tkode, Qt::Key_Return);
    w->txtjumlah->setFocus();
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), w->txtjumlah);
}

// Enter through the header (its boxes and choices) lands in the first line's code box.
TEST_F(IsianDasar, EnterDariKepalaKeKodeBaris)
{
    w->txtref->setFocus();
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

// A line priced and left by a click (not accepted by Enter on its price), then the code cell of
// the row below clicked: the code typed there is the next line's, not a search of the grid that
// sends the boxes back up; the first line keeps its values.
TEST_F(IsianDasar, KodeDiBarisBawahBarisBelumDiterima)
{
    Tpenjualan& t = *w;
    t.txtkode->setText(QStringLiteral("C01"));
    t.txtnama->setText(QStringLiteral("Toko Sinar"));
    t.tkode->setFocus();
    QTest::keyClicks(t.tkode, QStringLiteral("A1"));
    QTest::keyClick(t.tkode, Qt::Key_Return);
    ketik(t.txtjumlah, QStringLiteral("2"));
    QTest::keyClick(t.txtjumlah, Qt::Key_Return);
    ketik(t.Text1, QStringLiteral("DUS"));
    klik(t.txtket);
    const ui::EditorBaris* e = w->editor(H::Faktur);
    const QRect kodeBaris2 = t.FlexGrid->visualRect(t.FlexGrid->model()->index(1, Tpenjualan::KKode));
    QTest::mouseClick(t.FlexGrid->viewport(), Qt::LeftButton, {}, kodeBaris2.center());
    QApplication::processEvents();
    ASSERT_EQ(e->aturan().barisAktif(), 2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    EXPECT_EQ(e->aturan().barisAktif(), 2);
    EXPECT_EQ(QApplication::focusWidget(), t.tkode);
    EXPECT_EQ(t.tkode->text(), QStringLiteral("A1"));
    EXPECT_EQ(sel(Tpenjualan::KSatuan), QStringLiteral("DUS"));
    EXPECT_EQ(sel(Tpenjualan::KJumlah), QStringLiteral("2"));
}
