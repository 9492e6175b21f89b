// "Transaksi Pembelian" offscreen: what the window shows when it opens, the rights frames, the
// settings, the payment choice, the kinds of purchase and their numbers, the line grid's delete
// and click, the frame switch, and a purchase entered through the pickers and saved.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QApplication>
#include <QTest>

#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/databg.h"
#include "cashbank/windows/pbg.h"
#include "core/angka.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "core/sql.h"
#include "masterdata/windows/DPemasok2.h"
#include "masterdata/windows/Dbarang3.h"
#include "masterdata/windows/model_barang.h"
#include "platform/report/pratinjau.h"
#include "purchases/retur_beli.h"
#include "purchases/windows/TPembelian.h"
#include "purchases/windows/daftar.h"
#include "receivables/windows/Dhutang.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/fokus_uji.h"
#include "tests/support/gaya_uji.h"
#include "tests/ui/tutup_uji.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/formulir.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

class JendelaPembelian : public ::testing::Test {
protected:
    void SetUp() override
    {
        mulaiHariUji(sesi);
        d.jalankan(QStringLiteral(
            "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'PT Sumber', '02.111', "
            "'Hutang Dagang');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, harga_beli, hpp, perkiraan_barang, "
            "deskripsi_barang, Status) VALUES ('A1', 'Gula', 'PCS', 'DUS', 12, 3, 1500, 1500, '01.131', "
            "'Persediaan Barang Dagang', 'Aktif');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, harga_beli, hpp, perkiraan_barang, "
            "deskripsi_barang, Status) VALUES ('B1', 'Kopi', 'PCS', 'PCS', 1, 0, 2000, 0, '01.131', "
            "'Persediaan Barang Dagang', 'Aktif');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, harga_beli, hpp, perkiraan_barang, "
            "deskripsi_barang, Status) VALUES ('C1', 'Teh', 'PCS', 'PAK', 10, 0, 500, 0, '01.131', "
            "'Persediaan Barang Dagang', 'Aktif')"));
    }
    void TearDown() override
    {
        w.reset();
        hapusTertunda();
        jam::setel({});
    }

    TPembelian& buka()
    {
        w = std::make_unique<TPembelian>(d.db(), sesi);
        w->show();
        return *w;
    }

    // The supplier through "q" and its picker.
    void pilihPemasok(TPembelian& t)
    {
        t.Command4->click();
        DPemasok2* p = DPemasok2::aktif();
        ASSERT_TRUE(p);
        pilihBaris(p->flexgrid, 0);
        p->cmdpilih->click();
        hapusTertunda();
    }

    // A line through the item picker (opened by Enter in the empty code box), then its price
    // confirmed with Enter. Items by name: 0 Gula, 1 Kopi, 2 Teh.
    void tambahBaris(TPembelian& t, int barisPemilih, const QString& jumlah = QStringLiteral("1"))
    {
        t.tkode->clear();
        enter(t.tkode);
        Dbarang3* p = Dbarang3::aktif();
        ASSERT_TRUE(p);
        pilihBaris(p->flexgrid, barisPemilih);
        p->tbeli->click();
        hapusTertunda();
        t.txtjumlah->setText(jumlah);
        enter(t.beli);
    }

    // The order frame filled: supplier S01, one line of 10 DUS of Gula at 150,000.00, a down
    // payment of `uangMuka`.
    void isiOrder(TPembelian& t, const QString& uangMuka)
    {
        t.Combo1->setCurrentIndex(TPembelian::HOrder);
        emit t.Combo1->activated(TPembelian::HOrder);
        t.txtkode0->setText(QStringLiteral("S01"));
        t.txtnama0->setText(QStringLiteral("PT Sumber"));
        t.txtket0->setText(QStringLiteral("Order gula"));
        t.Text60->setText(QStringLiteral("30"));
        ui::EditorBaris* e = t.editor(TPembelian::HOrder);
        baris_dokumen::Baris v;
        v.kode = QStringLiteral("A1");
        v.nama = QStringLiteral("Gula");
        v.jumlah = 10;
        v.satuan = QStringLiteral("DUS");
        v.hargaAwal = v.harga = 150000;
        t.isiBaris(TPembelian::HOrder, 1, v);
        e->muat(1);
        t.htotal0();
        t.txtuangmuka0->setText(uangMuka);
        enter(t.txtuangmuka0);
    }

    void klikBaris(TPembelian& t, int baris)
    {
        t.FlexGrid->setCurrentCell(baris - 1, 1);
        emit t.FlexGrid->cellClicked(baris - 1, 1);
    }

    QString satu(const QString& perintah) const { return nilai(d.db(), perintah); }

    Sesi sesi;
    DatabaseUji d;
    ui::PerekamPesan perekam;
    std::unique_ptr<TPembelian> w;
};

}  // namespace

TEST_F(JendelaPembelian, TerbukaPadaBeliLangsungKas)
{
    TPembelian& t = buka();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Transaksi Pembelian"));
    EXPECT_EQ(t.Combo1->currentText(), QStringLiteral("Transaksi Pembelian"));
    EXPECT_EQ(t.Combo1->count(), 3);
    EXPECT_TRUE(t.Optbeli->isChecked());
    EXPECT_EQ(t.Combo2->currentText(), QStringLiteral("Kas"));
    EXPECT_TRUE(t.optkas->isChecked());
    EXPECT_TRUE(t.Frame1->isVisible());
    EXPECT_FALSE(t.Frame11->isVisible());
    EXPECT_FALSE(t.Frame111->isVisible());
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("PT0326010001"));
    EXPECT_EQ(t.txtnomor0->text(), QStringLiteral("PO0326010001"));
    EXPECT_EQ(t.txtnomor1->text(), QStringLiteral("PR0326010001"));
    EXPECT_EQ(t.Label48->text(), QStringLiteral("10:00:00"));
    EXPECT_EQ(t.Text2->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(t.txtket->text(), QStringLiteral("-"));
    EXPECT_TRUE(perekam.teks().isEmpty());

    // Headers and widths (twips at 15 to the pixel), 199 numbered lines, striped.
    ASSERT_EQ(t.FlexGrid->columnCount(), 9);
    EXPECT_EQ(t.FlexGrid->horizontalHeaderItem(7)->text(), QStringLiteral("DPP"));
    EXPECT_EQ(t.FlexGrid->horizontalHeaderItem(8)->text(), QStringLiteral("PPN"));
    EXPECT_GE(t.FlexGrid->columnWidth(7), 1200 / 15);  // and wide enough for its amounts (KolomDppMemuatJumlah)
    EXPECT_GE(t.FlexGrid->columnWidth(8), 1200 / 15);
    EXPECT_EQ(t.FlexGrid->columnWidth(6), 1800 / 15);
    EXPECT_EQ(t.flexgrid0->columnCount(), 7);
    EXPECT_EQ(t.FlexGrid1->columnWidth(6), 1700 / 15);
    for (QTableWidget* g : {t.FlexGrid, t.flexgrid0, t.FlexGrid1}) {
        EXPECT_EQ(g->rowCount(), 199);
        EXPECT_EQ(g->item(198, 0)->text(), QStringLiteral("199"));
        EXPECT_TRUE(g->alternatingRowColors());
        EXPECT_EQ(g->palette().color(QPalette::AlternateBase), g->palette().color(QPalette::Button));
    }
    EXPECT_EQ(t.jumlahBaris(TPembelian::HBeli), 0);
    EXPECT_EQ(t.barisAktif(TPembelian::HBeli), 1);

    // What comes with later work is there and disabled; the other folders' lists while they are
    // not registered.
    for (QPushButton* b : {t.cmdCetak, t.cmdsimpan1, t.cmdhutangR, t.Command1, t.Command2, t.Command21})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // These check for themselves what they need.
    for (QPushButton* b : {t.Command6, t.Command7, t.Command8})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // "Update" is only for an order opened again from the order list.
    EXPECT_TRUE(t.cmdupdate->isHidden());
    EXPECT_EQ(t.Optorder->isEnabled(), ui::adaJendela(QStringLiteral("Hopembelian")));
    EXPECT_EQ(t.cmdDaftarTran->isEnabled(), ui::adaJendela(QStringLiteral("Htpembelian")));
    EXPECT_EQ(t.Command5->isEnabled(), ui::adaJendela(QStringLiteral("Htpenjualan")));
    EXPECT_TRUE(t.cmdsimpan->isEnabled());
    EXPECT_FALSE(t.cekjumlah->isVisible());
}

TEST_F(JendelaPembelian, HakMenutupHalaman)
{
    sesi.CTrBeli = false;
    sesi.CRtBeli = false;
    TPembelian& t = buka();
    EXPECT_TRUE(t.Frame16->isVisible());
    EXPECT_EQ(t.Frame16->title(), QStringLiteral("Pembatasan hak akses"));
    EXPECT_EQ(t.Frame16->geometry(), t.Frame1->rect());

    t.Combo1->setCurrentIndex(TPembelian::HOrder);
    emit t.Combo1->activated(TPembelian::HOrder);
    EXPECT_TRUE(t.Frame11->isVisible());
    EXPECT_FALSE(t.Frame17->isVisible());
    t.Combo1->setCurrentIndex(TPembelian::HRetur);
    emit t.Combo1->activated(TPembelian::HRetur);
    EXPECT_TRUE(t.Frame18->isVisible());
    t.Combo1->setCurrentIndex(TPembelian::HBeli);
    emit t.Combo1->activated(TPembelian::HBeli);
    EXPECT_TRUE(t.Frame16->isVisible());
}

// A covered page is closed to the keyboard too: Tab and Shift+Tab from the top bar go round the
// window without landing under the cover, and its "Simpan" saves nothing, by key or by click.
TEST_F(JendelaPembelian, HalamanTertutupTakTerjangkauKeyboard)
{
    sesi.CTrBeli = false;
    TPembelian& t = buka();
    for (const bool mundur : {false, true}) {
        const QList<QWidget*> jalur = uji::jalurFokus(t.Combo1, mundur);
        ASSERT_EQ(jalur.size(), 60);
        for (QWidget* fokus : jalur) {
            ASSERT_TRUE(fokus);
            EXPECT_FALSE(t.Frame1->isAncestorOf(fokus)) << fokus->objectName().toStdString();
        }
    }
    EXPECT_FALSE(t.cmdsimpan->isEnabled());
    QTest::keyClick(t.cmdsimpan, Qt::Key_Space);
    QTest::keyClick(t.cmdsimpan, Qt::Key_Return);
    t.cmdsimpan->click();
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT COUNT(*) FROM hpembelian")), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(perekam.semua().isEmpty());
    // The order page, granted, stays usable.
    EXPECT_TRUE(t.Frame11->isEnabled());
}

// Typed by keyboard from a page's first header box after the supplier, Enter walks the header
// and ends in the first line's code box, never on a button; the return's check boxes on the
// road move on unticked.
TEST_F(JendelaPembelian, EnterDariKepalaSampaiKodeBarisPertama)
{
    TPembelian& t = buka();
    struct Kasus {
        TPembelian::Halaman halaman;
        QWidget* mulai;
        QLineEdit* kode;
    };
    const Kasus kasus[] = {{TPembelian::HBeli, t.txtket, t.tkode},
                           {TPembelian::HOrder, t.txtket0, t.tkode0},
                           {TPembelian::HRetur, t.txtket1, t.tkode1}};
    for (const Kasus& k : kasus) {
        t.Combo1->setCurrentIndex(k.halaman);
        emit t.Combo1->activated(k.halaman);
        EXPECT_TRUE(uji::enterSampai(k.mulai, k.kode));
    }
    EXPECT_FALSE(t.Check1->isChecked());
    EXPECT_FALSE(t.chkReturKonsi->isChecked());
    EXPECT_TRUE(perekam.semua().isEmpty());
}

// The purchase page is typed as the order and return pages are: from the remark straight to the
// line's code, and from the code to the quantity; what is typed lands where it is meant to.
TEST_F(JendelaPembelian, BeliLangsungSepertiHalamanOrder)
{
    TPembelian& t = buka();
    const QList<QWidget*> jalur = uji::jalurEnter(t.txtket, t.tkode);
    EXPECT_EQ(jalur, QList<QWidget*>{t.tkode}) << uji::namaJalur(jalur).toStdString();
    QTest::keyClicks(t.tkode, QStringLiteral("B1"));
    enter(t.tkode);
    ASSERT_EQ(QApplication::focusWidget(), t.txtjumlah);
    t.txtjumlah->selectAll();
    QTest::keyClicks(t.txtjumlah, QStringLiteral("2"));
    enter(t.txtjumlah);
    EXPECT_EQ(t.FlexGrid->item(0, 3)->text(), QStringLiteral("2"));  // "Jumlah"
    EXPECT_EQ(t.txtref->text(), QStringLiteral("-"));
    // A reference typed for one purchase is not left for the next.
    t.txtref->setText(QStringLiteral("INV-77"));
    perekam.jawabBerikut(true);
    ui::pasangEnterMenekanTombol();
    QApplication::setActiveWindow(&t);
    t.cmdbaru->setFocus();
    QTest::keyClick(t.cmdbaru, Qt::Key_Return);
    EXPECT_EQ(t.txtref->text(), QStringLiteral("-"));
    // The keyboard is where the window starts, as in the sales window: the supplier's pick.
    EXPECT_EQ(t.focusWidget(), t.Command4);
}

TEST_F(JendelaPembelian, PengaturanSaatDibuka)
{
    {
        // The template: freight and VAT percentages "0", no multi-warehouse.
        TPembelian& t = buka();
        EXPECT_FALSE(t.tBiaya->isVisible());
        EXPECT_FALSE(t.Label52->isVisible());
        EXPECT_FALSE(t.tppn->isVisible());
        EXPECT_FALSE(t.Frame14->isVisible());
        EXPECT_EQ(t.Label13->text(), QStringLiteral("Biaya Kirim"));
    }
    d.jalankan(QStringLiteral("UPDATE tambahan SET aplikasi = '2.5' WHERE Status = 'p2';"
                              "UPDATE tambahan SET aplikasi = 'Ongkos' WHERE Status = 'p1';"
                              "INSERT INTO tambahan (aplikasi, Status) VALUES ('gudang', 'y')"));
    {
        TPembelian& t = buka();
        EXPECT_TRUE(t.tBiaya->isVisible());
        EXPECT_EQ(t.tBiaya->text(), QStringLiteral("2.5"));
        EXPECT_TRUE(t.Frame14->isVisible());
        for (QLabel* l : {t.Label13, t.Label29, t.Label16})
            EXPECT_EQ(l->text(), QStringLiteral("Ongkos"));
    }
    // Missing rows read as their design defaults.
    d.jalankan(QStringLiteral("DELETE FROM tambahan WHERE Status IN ('p1', 'p2', 'p5', 'p6') OR aplikasi = 'gudang'"));
    TPembelian& t = buka();
    EXPECT_EQ(t.Label13->text(), QStringLiteral("Biaya Kirim"));
    EXPECT_EQ(t.Label40->text(), QStringLiteral("PPN"));
    EXPECT_FALSE(t.tBiaya->isVisible());
    EXPECT_FALSE(t.tppn->isVisible());
    EXPECT_FALSE(t.Frame14->isVisible());
}

TEST_F(JendelaPembelian, TanpaBarisHitungSimpanMati)
{
    d.jalankan(QStringLiteral("DELETE FROM hitung"));
    TPembelian& t = buka();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_FALSE(t.cmdsimpan->isEnabled());
    t.cmdbaru->click();
    EXPECT_FALSE(t.cmdsimpan->isEnabled());
}

TEST_F(JendelaPembelian, GiroTanpaJumlahKembaliKeKas)
{
    TPembelian& t = buka();
    t.Combo2->setCurrentIndex(2);
    emit t.Combo2->activated(2);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Isi dulu jumlah bayar !"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(t.Combo2->currentIndex(), 0);
    for (QRadioButton* o : {t.optkas, t.optkas0, t.optkas1})
        EXPECT_TRUE(o->isChecked()) << o->objectName().toStdString();
    EXPECT_FALSE(t.Frame19->isVisible());

    // With an amount paid the giro frame shows.
    t.tjumlah->setText(QStringLiteral("1000"));
    emit t.Combo2->activated(2);
    EXPECT_TRUE(t.optbg->isChecked());
    EXPECT_TRUE(t.Frame19->isVisible());
    EXPECT_FALSE(t.Frame12->isVisible());

    // The order frame asks for its down payment, the return frame for its lines.
    t.Combo1->setCurrentIndex(TPembelian::HOrder);
    emit t.Combo1->activated(TPembelian::HOrder);
    emit t.Combo2->activated(2);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Isi dulu jumlah bayar !"));
    t.Combo1->setCurrentIndex(TPembelian::HRetur);
    emit t.Combo1->activated(TPembelian::HRetur);
    emit t.Combo2->activated(2);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Lakukan transaksi terlebih dahulu !"));
    EXPECT_TRUE(t.optkas1->isChecked());
    EXPECT_EQ(t.Combo2->currentText(), QStringLiteral("Kas"));

    // With goods but no refund yet the return asks for the refund; the giro then brings the
    // refund, only part of the grand total here, the rest being set off.
    t.txttotal1->setText(QStringLiteral("1,000.00"));
    t.totals1->setText(QStringLiteral("1,110.00"));
    t.Combo2->setCurrentIndex(2);
    emit t.Combo2->activated(2);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Isi dulu jumlah bayar !"));
    EXPECT_TRUE(t.optkas1->isChecked());
    t.tjumlahR->setText(QStringLiteral("400.00"));
    t.Combo2->setCurrentIndex(2);
    emit t.Combo2->activated(2);
    EXPECT_TRUE(t.optbg1->isChecked());
    ASSERT_TRUE(databg::aktif());
    EXPECT_EQ(databg::aktif()->Text1->text(), QStringLiteral("400.00"));
    EXPECT_EQ(databg::aktif()->Text3->text(), QStringLiteral("400.00"));
    databg::aktif()->close();
    hapusTertunda();
}

TEST_F(JendelaPembelian, PenyesuaianDanNomor)
{
    d.jalankan(QStringLiteral("UPDATE hitung SET PT = 9999 WHERE user_id = '01'"));
    TPembelian& t = buka();
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("PT0326010001"));
    t.Option1->click();
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("PA0326010001"));
    EXPECT_TRUE(t.cekjumlah->isVisible());
    EXPECT_EQ(t.cekjumlah->geometry(), t.cmdsimpan->geometry());
    EXPECT_FALSE(t.Command2->isEnabled());
    t.Optbeli->click();
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("PT0326010001"));
    EXPECT_FALSE(t.cekjumlah->isVisible());
    EXPECT_TRUE(t.cmdsimpan->isVisible());
}

// The month of a number is that of the day it was shown, whatever the document's date; the save
// keeps it.
TEST_F(JendelaPembelian, BulanNomorDariHariDitampilkan)
{
    jam::setel(QDateTime(QDate(2024, 1, 31), QTime(16, 0)));
    TPembelian& t = buka();
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("PT0124010001"));
    jam::setel(QDateTime(QDate(2024, 2, 1), QTime(8, 0)));
    pilihPemasok(t);
    tambahBaris(t, 0);
    t.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor FROM hpembelian")), QStringLiteral("PT0124010001"));

    jam::setel(QDateTime(QDate(2026, 4, 2), QTime(9, 0)));
    t.cmdbaru->click();
    t.DTPicker1->setDate(QDate(2026, 3, 20));
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("PT0426010002"));
}

TEST_F(JendelaPembelian, HapusBarisMenggeserDppPpn)
{
    TPembelian& t = buka();
    tambahBaris(t, 0);
    tambahBaris(t, 1, QStringLiteral("2"));
    tambahBaris(t, 2, QStringLiteral("3"));
    ASSERT_EQ(t.jumlahBaris(TPembelian::HBeli), 3);
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("7,000.00"));
    const QStringList baris3 = [&] {
        QStringList s;
        for (int k = 1; k <= 8; ++k)
            s << t.sel(TPembelian::HBeli, 3, k);
        return s;
    }();
    EXPECT_EQ(baris3, (QStringList{"C1", "Teh", "3", "PCS", "500.00", "1,500.00", "1,500.00", "0.00"}));

    klikBaris(t, 2);
    EXPECT_TRUE(t.tombol->isEnabled());
    t.tombol->click();
    EXPECT_EQ(t.jumlahBaris(TPembelian::HBeli), 2);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(t.sel(TPembelian::HBeli, 2, k), baris3[k - 1]) << k;
        EXPECT_TRUE(t.sel(TPembelian::HBeli, 3, k).isEmpty()) << k;
    }
    EXPECT_EQ(t.tkode->text(), QStringLiteral("C1"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("3,000.00"));

    // A click below the last line lands on the first empty row, "X" off.
    klikBaris(t, 7);
    EXPECT_EQ(t.barisAktif(TPembelian::HBeli), 3);
    EXPECT_FALSE(t.tombol->isEnabled());
    EXPECT_TRUE(t.tkode->text().isEmpty());

    klikBaris(t, 2);
    t.tombol->click();
    klikBaris(t, 1);
    t.tombol->click();
    EXPECT_EQ(t.jumlahBaris(TPembelian::HBeli), 0);
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("0.00"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(t.tombol->isEnabled());
    EXPECT_TRUE(t.sel(TPembelian::HBeli, 1, 1).isEmpty());
}

TEST_F(JendelaPembelian, HakKesepuluhMenolakDaftarOrder)
{
    static int dibuka;
    dibuka = 0;
    ui::daftarJendela(QStringLiteral("Hopembelian"), [](const ui::KonteksJendela& k) -> QWidget* {
        ++dibuka;
        return new QWidget(k.induk);
    });
    sesi.hak = QStringLiteral("1111111110");
    TPembelian& t = buka();
    ASSERT_TRUE(t.Optorder->isEnabled());
    t.Optorder->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Maaf keterbatasan Hak Akses... "));
    EXPECT_EQ(dibuka, 0);
    EXPECT_TRUE(t.Command2->isEnabled());
    t.Command2->click();
    EXPECT_EQ(dibuka, 0);

    sesi.hak = QStringLiteral("1111111111");
    TPembelian& u = buka();
    u.Optorder->click();
    EXPECT_EQ(dibuka, 1);
    // The Down arrow in the reference chooses "Dari Order" as well.
    u.Optbeli->click();
    QTest::keyClick(u.txtref, Qt::Key_Down);
    EXPECT_TRUE(u.Optorder->isChecked());
    EXPECT_EQ(dibuka, 2);
}

TEST_F(JendelaPembelian, GantiFrameMengosongkanPembelian)
{
    TPembelian& t = buka();
    tambahBaris(t, 0);
    tambahBaris(t, 1);
    ASSERT_EQ(t.jumlahBaris(TPembelian::HBeli), 2);
    t.Combo1->setCurrentIndex(TPembelian::HOrder);
    emit t.Combo1->activated(TPembelian::HOrder);
    t.Combo1->setCurrentIndex(TPembelian::HBeli);
    emit t.Combo1->activated(TPembelian::HBeli);
    EXPECT_EQ(t.jumlahBaris(TPembelian::HBeli), 0);
    EXPECT_TRUE(t.sel(TPembelian::HBeli, 1, 1).isEmpty());
    EXPECT_TRUE(t.sel(TPembelian::HBeli, 2, 2).isEmpty());
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("0.00"));
}

TEST_F(JendelaPembelian, PembelianLewatPemilihTersimpan)
{
    TPembelian& t = buka();
    pilihPemasok(t);
    EXPECT_EQ(t.txtkode->text(), QStringLiteral("S01"));
    EXPECT_EQ(t.txtnama->text(), QStringLiteral("PT Sumber"));
    EXPECT_EQ(t.focusWidget(), t.txtket);
    t.txtket->setText(QStringLiteral("Beli gula dan kopi"));
    t.txtref->setText(QStringLiteral("INV-9"));
    tambahBaris(t, 0, QStringLiteral("10"));
    tambahBaris(t, 1, QStringLiteral("5"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("25,000.00"));
    EXPECT_EQ(t.txtsisa->text(), QStringLiteral("25,000.00"));
    t.tjumlah->setText(QStringLiteral("5000"));
    t.htotal();
    EXPECT_EQ(t.txtsisa->text(), QStringLiteral("20,000.00"));

    t.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_FALSE(t.cmdsimpan->isEnabled());
    ASSERT_TRUE(t.cmdCetak->isEnabled());
    perekam.bersihkan();
    t.cmdCetak->click();
    EXPECT_TRUE(perekam.teks().isEmpty());
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nomor, kode_pemasok, keterangan, total, cara_bayar FROM hpembelian")),
              QStringList{"PT0326010001|S01|Beli gula dan kopi|25000|Kas"});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, jumlah, satuan, harga FROM dpembelian ORDER BY rowid")),
              (QStringList{"A1|10|PCS|1500", "B1|5|PCS|2000"}));
    EXPECT_EQ(satu(QStringLiteral("SELECT sisa FROM hutang")), QStringLiteral("20000"));
    EXPECT_EQ(satu(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'A1'")), QStringLiteral("13"));

    // A new purchase: a fresh number, "Simpan" on again.
    t.cmdbaru->click();
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("PT0326010002"));
    EXPECT_TRUE(t.cmdsimpan->isEnabled());
}

TEST_F(JendelaPembelian, TerdaftarDenganNamanya)
{
    daftarJendelaPurchases();
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("TPembelian")));
    // The registered windows open on the program's own connection, which these tests do not
    // open: the later tests' buttons open none of them.
    for (const char* nama : {"TPembelian", "Hopembelian", "Htpembelian"})
        ui::daftarJendela(QString::fromLatin1(nama), [](const ui::KonteksJendela&) -> QWidget* { return nullptr; });
}

// "Bank" pays through the bank picked; the save books it on that bank's account.
TEST_F(JendelaPembelian, BankDipilihDipakaiSimpan)
{
    d.jalankan(QStringLiteral("INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES ('BCA', 'Bank BCA', "
                              "'01.112', 'Bank BCA', '0123')"));
    TPembelian& t = buka();
    pilihPemasok(t);
    tambahBaris(t, 1);
    t.tjumlah->setText(QStringLiteral("2000"));
    t.htotal();
    t.Combo2->setCurrentIndex(1);
    emit t.Combo2->activated(1);
    Dbank* p = Dbank::aktif();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Command3->isVisibleTo(p));
    p->Command3->click();
    hapusTertunda();
    EXPECT_TRUE(t.optbank->isChecked());
    EXPECT_TRUE(t.Frame12->isVisible());
    EXPECT_EQ(t.Text6->text(), QStringLiteral("Bank BCA"));
    t.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(satu(QStringLiteral("SELECT kredit FROM djurnal WHERE perkiraan = '01.112'")), QStringLiteral("2000"));
}

// Cash after another way in the same window: a bank purchase saved, "Transaksi Baru", "BG" chosen
// and left, then "Kas": the purchase is paid from cash. "Bank" on the order frame leaves the
// purchase frame's way alone.
TEST_F(JendelaPembelian, KasSetelahBankDanGiro)
{
    d.jalankan(QStringLiteral("INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES ('BCA', 'Bank BCA', "
                              "'01.112', 'Bank BCA', '0123')"));
    TPembelian& t = buka();
    const auto isi = [&] {
        pilihPemasok(t);
        tambahBaris(t, 1);
        t.tjumlah->setText(QStringLiteral("2000"));
        t.htotal();
    };
    const auto cara = [&](int i) {
        t.Combo2->setCurrentIndex(i);
        emit t.Combo2->activated(i);
    };
    isi();
    cara(1);
    ASSERT_TRUE(Dbank::aktif());
    Dbank::aktif()->Command3->click();
    hapusTertunda();
    t.cmdsimpan->click();
    ASSERT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));

    t.cmdbaru->click();
    isi();
    cara(2);
    ASSERT_TRUE(pbg::aktif());
    pbg::aktif()->close();
    hapusTertunda();
    cara(0);
    perekam.bersihkan();
    t.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Data sudah disimpan !")});
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT cara_bayar FROM hpembelian ORDER BY nomor")),
              (QStringList{QStringLiteral("Bank"), QStringLiteral("Kas")}));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || kredit FROM djurnal "
                                           "WHERE kredit <> 0 AND perkiraan LIKE '01.11%' ORDER BY ID")),
              (QStringList{QStringLiteral("01.112 2000.0"), QStringLiteral("01.111 2000.0")}));

    t.Combo1->setCurrentIndex(TPembelian::HOrder);
    emit t.Combo1->activated(TPembelian::HOrder);
    cara(1);
    ASSERT_TRUE(Dbank::aktif());
    Dbank::aktif()->close();
    hapusTertunda();
    EXPECT_TRUE(t.optbank0->isChecked());
    EXPECT_TRUE(t.optkas->isChecked());
    EXPECT_FALSE(t.optbank->isChecked());
    EXPECT_TRUE(t.optkas1->isChecked());
}

// Closing with a purchase entered and not saved asks first (tests/ui/tutup_uji.h).
// The window opens on the supplier's pick: a key typed there opens the picker, a modifier
// alone, a shortcut or Esc does not.
TEST_F(JendelaPembelian, TombolPemasokMembukaPemilih)
{
    struct Kasus {
        Qt::Key kunci;
        Qt::KeyboardModifiers pengubah;
        bool dibuka;
    };
    for (const Kasus& k : {Kasus{Qt::Key_Shift, Qt::ShiftModifier, false}, Kasus{Qt::Key_S, Qt::AltModifier, false},
                           Kasus{Qt::Key_Escape, Qt::NoModifier, false}, Kasus{Qt::Key_A, Qt::NoModifier, true}}) {
        SCOPED_TRACE(k.kunci);
        TPembelian& t = buka();
        ASSERT_EQ(t.focusWidget(), t.Command4);
        QTest::keyClick(t.Command4, k.kunci, k.pengubah);
        EXPECT_EQ(DPemasok2::aktif() != nullptr, k.dibuka);
        if (DPemasok2* p = DPemasok2::aktif())
            p->close();
        hapusTertunda();
    }
}

// Codes typed by keyboard: a supplier's code and Enter take that supplier; an item's code that
// names no item opens the item picker searched by code on what was typed.
TEST_F(JendelaPembelian, KodeDiketik)
{
    TPembelian& t = buka();
    QApplication::setActiveWindow(&t);
    t.txtkode->setFocus();
    QTest::keyClicks(t.txtkode, QStringLiteral("s01"));
    enter(t.txtkode);
    hapusTertunda();
    EXPECT_FALSE(DPemasok2::aktif());
    EXPECT_EQ(t.txtkode->text(), QStringLiteral("S01"));
    EXPECT_EQ(t.txtnama->text(), QStringLiteral("PT Sumber"));
    EXPECT_EQ(t.focusWidget(), t.txtket);

    t.tkode->setFocus();
    QTest::keyClicks(t.tkode, QStringLiteral("a"));
    enter(t.tkode);
    Dbarang3* p = Dbarang3::aktif();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Text2->text(), QStringLiteral("a"));
    EXPECT_TRUE(p->Option1->isChecked());
    ASSERT_EQ(p->flexgrid->model()->rowCount(), 1);
    EXPECT_EQ(p->Text1->text(), QStringLiteral("A1"));
    p->close();
}

// On the order page the supplier's typed code takes the supplier and the remark takes what is typed
// next ("Keterangan"), then Enter goes on to "No.Reff"; the note once landed in "No.Reff".
TEST_F(JendelaPembelian, KeteranganOrderSetelahPemasok)
{
    TPembelian& t = buka();
    QApplication::setActiveWindow(&t);
    t.Combo1->setCurrentIndex(TPembelian::HOrder);
    emit t.Combo1->activated(TPembelian::HOrder);
    const QString ref = t.txtref0->text();
    t.txtkode0->setFocus();
    QTest::keyClicks(t.txtkode0, QStringLiteral("s01"));
    enter(t.txtkode0);
    hapusTertunda();
    QApplication::processEvents();
    EXPECT_EQ(t.txtkode0->text(), QStringLiteral("S01"));
    ASSERT_EQ(t.focusWidget(), t.txtket0);
    QTest::keyClicks(t.txtket0, QStringLiteral("Order beras 10 sak"));
    enter(t.txtket0);
    EXPECT_EQ(t.txtket0->text(), QStringLiteral("Order beras 10 sak"));
    EXPECT_EQ(t.txtref0->text(), ref);
    EXPECT_EQ(t.focusWidget(), t.txtref0);
}

// A unit typed on a line of any page that the item does not have ("10" after one Enter too many on
// the order page) is refused where it was typed, naming the item's units; its own unit goes on.
TEST_F(JendelaPembelian, SatuanBukanMilikBarangDitolak)
{
    TPembelian& t = buka();
    QApplication::setActiveWindow(&t);
    const struct {
        TPembelian::Halaman halaman;
        QLineEdit *kode, *jumlah, *satuan, *harga;
    } kasus[] = {{TPembelian::HOrder, t.tkode0, t.txtjumlah0, t.Text10, t.beli0},
                 {TPembelian::HBeli, t.tkode, t.txtjumlah, t.Text1, t.beli}};
    for (const auto& k : kasus) {
        t.Combo1->setCurrentIndex(k.halaman);
        emit t.Combo1->activated(k.halaman);
        k.kode->setFocus();
        QTest::keyClicks(k.kode, QStringLiteral("A1"));
        enter(k.kode);
        ASSERT_EQ(t.focusWidget(), k.jumlah);
        enter(k.jumlah);
        ASSERT_EQ(t.focusWidget(), k.satuan);
        k.satuan->selectAll();
        QTest::keyClicks(k.satuan, QStringLiteral("10"));
        perekam.bersihkan();
        enter(k.satuan);
        EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Satuan \"10\" bukan satuan barang A1 - Gula (PCS atau DUS) !")});
        EXPECT_EQ(t.focusWidget(), k.satuan);
        EXPECT_EQ(k.satuan->selectedText(), QStringLiteral("10"));
        QTest::keyClicks(k.satuan, QStringLiteral("DUS"));
        enter(k.satuan);
        EXPECT_EQ(t.focusWidget(), k.harga);
    }
}

TEST_F(JendelaPembelian, TanyaSebelumTutup)
{
    ujiTanyaTutup({[&] {
                       TPembelian& t = buka();
                       return std::pair<QWidget*, QPushButton*>{&t, t.cmdkeluar};
                   },
                   [&] {
                       pilihPemasok(*w);
                       tambahBaris(*w, 1);
                   },
                   [&] { w->cmdsimpan->click(); }, [&] { return w->jumlahBaris(TPembelian::HBeli); }},
                  perekam);
}

// "Transaksi Baru" with a line typed and not saved asks what "Keluar" asks: No keeps the line, Yes
// starts afresh with its amounts shown as every amount is ("0.00"); an empty page asks nothing.
TEST_F(JendelaPembelian, TransaksiBaruMenanyaDulu)
{
    TPembelian& t = buka();
    perekam.bersihkan();
    t.cmdbaru->click();
    EXPECT_TRUE(perekam.teks().isEmpty());
    pilihPemasok(t);
    tambahBaris(t, 1);
    for (const bool jawab : {false, true}) {
        perekam.bersihkan();
        perekam.jawabBerikut(jawab);
        t.cmdbaru->click();
        EXPECT_EQ(perekam.teks(), QStringList{ui::teksBelumDisimpan()});
        EXPECT_EQ(t.jumlahBaris(TPembelian::HBeli), jawab ? 0 : 1);
    }
    for (const QLineEdit* k : {t.txtbiaya, t.tjumlah, t.txttotal, t.totals, t.txtsisa, t.txtuangmuka})
        EXPECT_EQ(k->text(), angka::standar(0)) << k->objectName().toStdString();
}

// The tax base and tax columns hold an amount of tens of millions whole, in either number style.
TEST_F(JendelaPembelian, KolomDppMemuatJumlah)
{
    for (const angka::GayaAngka g : {angka::GayaAngka::Indonesia, angka::GayaAngka::Inggris}) {
        uji::GayaUji gaya(g);
        TPembelian& t = buka();
        const int perlu = t.FlexGrid->fontMetrics().horizontalAdvance(angka::standar(99999999.99)) + 8;
        for (int k : {7, 8})  // "DPP", "PPN"
            EXPECT_GE(t.FlexGrid->columnWidth(k), perlu) << t.FlexGrid->horizontalHeaderItem(k)->text().toStdString();
    }
}

// A sale handed over by the transfer fills the grid, ticks "Transfer" and is totalled; more
// lines than the grid holds are refused past line 199.
TEST_F(JendelaPembelian, MutasiMengisiGrid)
{
    TPembelian& t = buka();
    QVariantList daftar;
    for (int i = 0; i < 200; ++i)
        daftar.append(QVariantMap{{"kode", "A1"}, {"nama", "Gula"}, {"jumlah", "2"}, {"satuan", "PCS"},
                                  {"harga", 1000.0}, {"total", 2000.0}});
    t.terimaMutasi({{"baris", daftar.mid(0, 2)}});
    EXPECT_TRUE(t.Check2->isChecked());
    EXPECT_EQ(t.jumlahBaris(TPembelian::HBeli), 2);
    EXPECT_EQ(t.sel(TPembelian::HBeli, 2, 5), QStringLiteral("1,000.00"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("4,000.00"));
    EXPECT_TRUE(perekam.teks().isEmpty());

    t.terimaMutasi({{"baris", daftar}});
    EXPECT_EQ(t.jumlahBaris(TPembelian::HBeli), 199);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Jumlah baris transaksi sudah mencapai batas 199 baris !"));
    t.cmdbaru->click();
    EXPECT_FALSE(t.Check2->isChecked());
}

// ---- line entry ----------------------------------------------------------------------------------

namespace {

// A code typed into a frame's code box, with Enter.
void ketikKode(QLineEdit* kotak, const QString& kode)
{
    kotak->setText(kode);
    enter(kotak);
}

void keFrame(TPembelian& t, TPembelian::Halaman h)
{
    t.Combo1->setCurrentIndex(h);
    emit t.Combo1->activated(h);
}

}  // namespace

TEST_F(JendelaPembelian, KodeAtauBarcode)
{
    d.jalankan(QStringLiteral("UPDATE barang SET barcode = '8991234567890' WHERE kode = 'A1';"
                              "INSERT INTO barang (kode, nama, nunit, bunit, konversi, harga_beli, Status) VALUES "
                              "('O''NEIL', 'Kaos', 'PCS', 'PCS', 1, 100, 'Aktif')"));
    TPembelian& t = buka();
    ketikKode(t.tkode, QStringLiteral("8991234567890"));
    EXPECT_EQ(t.tkode->text(), QStringLiteral("A1"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 1), QStringLiteral("A1"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 2), QStringLiteral("Gula"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 5), QStringLiteral("1,500.00"));
    EXPECT_EQ(t.txtjumlah->text(), QStringLiteral("1"));
    EXPECT_EQ(t.Text1->text(), QStringLiteral("PCS"));
    EXPECT_EQ(t.List1->count(), 2);
    EXPECT_EQ(t.jumlahBaris(TPembelian::HBeli), 1);
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("1,500.00"));
    enter(t.beli);
    ketikKode(t.tkode, QStringLiteral("O'NEIL"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 2, 2), QStringLiteral("Kaos"));
    EXPECT_EQ(Dbarang3::aktif(), nullptr);
    // Six characters are a code: a barcode that long is not looked at.
    d.jalankan(QStringLiteral("UPDATE barang SET barcode = 'B1B1B1' WHERE kode = 'B1'"));
    enter(t.beli);
    ketikKode(t.tkode, QStringLiteral("B1B1B1"));
    ASSERT_NE(Dbarang3::aktif(), nullptr);  // not found: the picker
    Dbarang3::aktif()->close();
    hapusTertunda();

    // The order and return frames look a 13-digit key up as a barcode whatever the setting.
    d.jalankan(QStringLiteral("UPDATE tambahan SET Status = '20' WHERE aplikasi = 'barcode'"));
    TPembelian& u = buka();
    ketikKode(u.tkode, QStringLiteral("8991234567890"));
    ASSERT_NE(Dbarang3::aktif(), nullptr);
    Dbarang3::aktif()->close();
    hapusTertunda();
    keFrame(u, TPembelian::HOrder);
    ketikKode(u.tkode0, QStringLiteral("8991234567890"));
    EXPECT_EQ(u.sel(TPembelian::HOrder, 1, 1), QStringLiteral("A1"));
    EXPECT_EQ(u.tkode0->text(), QStringLiteral("A1"));
    keFrame(u, TPembelian::HRetur);
    ketikKode(u.tkode1, QStringLiteral("8991234567890"));
    EXPECT_EQ(u.sel(TPembelian::HRetur, 1, 6), QStringLiteral("1,500.00"));
}

TEST_F(JendelaPembelian, BarangTidakAktifDitolak)
{
    d.jalankan(QStringLiteral("UPDATE barang SET Status = 'Tidak Aktif' WHERE kode = 'B1'"));
    TPembelian& t = buka();
    ketikKode(t.tkode, QStringLiteral("B1"));
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Status barang TIDAK AKTIF"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(t.jumlahBaris(TPembelian::HBeli), 0);
    EXPECT_TRUE(t.sel(TPembelian::HBeli, 1, 2).isEmpty());
    // The return frame takes it.
    keFrame(t, TPembelian::HRetur);
    ketikKode(t.tkode1, QStringLiteral("B1"));
    EXPECT_EQ(t.sel(TPembelian::HRetur, 1, 2), QStringLiteral("Kopi"));
}

TEST_F(JendelaPembelian, PemisahanPpn)
{
    d.jalankan(QStringLiteral("UPDATE tambahan SET aplikasi = '10' WHERE Status = 'p6';"
                              "UPDATE barang SET harga_beli = 111000, ppn = 'y' WHERE kode = 'A1';"
                              "UPDATE barang SET harga_beli = 37000, ppn = 'y' WHERE kode = 'B1';"
                              "UPDATE barang SET harga_beli = 50000, ppn = 'n' WHERE kode = 'C1'"));
    const auto baris = [this](TPembelian& t, const QString& kode, const QString& jumlah) {
        ketikKode(t.tkode, kode);
        t.txtjumlah->setText(jumlah);
        enter(t.txtjumlah);
        enter(t.beli);
    };
    {
        // Prices without VAT: the whole line is DPP, VAT the percentage of the goods total.
        TPembelian& t = buka();
        baris(t, QStringLiteral("A1"), QStringLiteral("1"));
        EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 7), QStringLiteral("111,000.00"));
        EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 8), QStringLiteral("0.00"));
        EXPECT_EQ(t.TxtPPn->text(), QStringLiteral("11,100.00"));
        EXPECT_EQ(t.totals->text(), QStringLiteral("122,100.00"));
    }
    d.jalankan(QStringLiteral("UPDATE tambahan SET Status = 'y' WHERE aplikasi = 'includeppnbeli'"));
    TPembelian& t = buka();
    const struct {
        const char* kode;
        const char* jumlah;
        const char* dpp;
        const char* ppn;
    } kasus[] = {{"A1", "1", "100,000.00", "11,000.00"},
                 {"B1", "3", "100,000.00", "11,000.00"},
                 {"C1", "2", "100,000.00", "0.00"}};
    int r = 0;
    for (const auto& k : kasus) {
        ++r;
        baris(t, QString::fromLatin1(k.kode), QString::fromLatin1(k.jumlah));
        EXPECT_EQ(t.sel(TPembelian::HBeli, r, 7), QString::fromLatin1(k.dpp)) << k.kode;
        EXPECT_EQ(t.sel(TPembelian::HBeli, r, 8), QString::fromLatin1(k.ppn)) << k.kode;
    }
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("300,000.00"));
    EXPECT_EQ(t.TxtPPn->text(), QStringLiteral("22,000.00"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("322,000.00"));
    // It saves: every line carries its DPP.
    pilihPemasok(t);
    t.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
}

// The proposed VAT is the percentage of the taxable goods only, as on the sales page: rice marked
// VAT-free beside taxable water on one purchase, typed line by line; what is saved is the VAT of
// the water alone.
TEST_F(JendelaPembelian, PpnDiusulkanAtasBarangKenaPpnSaja)
{
    d.jalankan(QStringLiteral("UPDATE tambahan SET aplikasi = '11' WHERE Status = 'p6';"
                              "UPDATE barang SET harga_beli = 300000, ppn = 'n' WHERE kode = 'A1';"
                              "UPDATE barang SET harga_beli = 84000, ppn = 'y' WHERE kode = 'B1'"));
    TPembelian& t = buka();
    const auto ketikBaris = [&t](const QString& kode, const QString& jumlah) {
        ketikKode(t.tkode, kode);
        t.txtjumlah->setText(jumlah);
        enter(t.txtjumlah);
        enter(t.beli);
    };
    ketikBaris(QStringLiteral("A1"), QStringLiteral("10"));
    EXPECT_EQ(t.TxtPPn->text(), QStringLiteral("0.00"));
    ketikBaris(QStringLiteral("B1"), QStringLiteral("20"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("4,680,000.00"));
    EXPECT_EQ(t.TxtPPn->text(), QStringLiteral("184,800.00"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("4,864,800.00"));
    pilihPemasok(t);
    t.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT total, ppn, totals FROM hpembelian")),
              QStringList{"4680000|184800|4864800"});
}

// At VAT-inclusive prices an item never flagged is "BKP", as the item window shows it: typed beside
// a flagged one at the same price, both lines split alike, the VAT box is both lines' VAT, and the
// save keeps each line's VAT inside its price.
TEST_F(JendelaPembelian, BarangTanpaTandaDipisahSepertiBkp)
{
    d.jalankan(QStringLiteral("UPDATE tambahan SET aplikasi = '11' WHERE Status = 'p6';"
                              "UPDATE tambahan SET Status = 'y' WHERE aplikasi = 'includeppnbeli';"
                              "UPDATE barang SET harga_beli = 222000, ppn = 'y' WHERE kode = 'A1';"
                              "UPDATE barang SET harga_beli = 222000, ppn = NULL WHERE kode = 'B1'"));
    TPembelian& t = buka();
    for (const QString& kode : {QStringLiteral("A1"), QStringLiteral("B1")}) {
        ketikKode(t.tkode, kode);
        t.txtjumlah->setText(QStringLiteral("1"));
        enter(t.txtjumlah);
        enter(t.beli);
    }
    for (int r : {1, 2}) {
        EXPECT_EQ(t.sel(TPembelian::HBeli, r, 7), QStringLiteral("200,000.00")) << r;
        EXPECT_EQ(t.sel(TPembelian::HBeli, r, 8), QStringLiteral("22,000.00")) << r;
    }
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("400,000.00"));
    EXPECT_EQ(t.TxtPPn->text(), QStringLiteral("44,000.00"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("444,000.00"));
    pilihPemasok(t);
    t.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, bkp, ppn, ppn_terpisah FROM dpembelian ORDER BY id")),
              (QStringList{"A1|y|22000|n", "B1|y|22000|n"}));
}

TEST_F(JendelaPembelian, SatuanBesarDanDaftarSatuan)
{
    TPembelian& t = buka();
    ketikKode(t.tkode, QStringLiteral("A1"));
    t.txtjumlah->setText(QStringLiteral("2"));
    enter(t.txtjumlah);
    QTest::keyClick(t.Text1, Qt::Key_Down);
    ASSERT_TRUE(t.List1->isVisible());
    t.List1->setCurrentRow(1);
    EXPECT_EQ(t.Text1->text(), QStringLiteral("DUS"));
    enter(t.List1);
    EXPECT_FALSE(t.List1->isVisible());
    // Columns: 4 the unit, 5 the price, 6 the total.
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 4), QStringLiteral("DUS"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 5), QStringLiteral("18,000.00"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 6), QStringLiteral("36,000.00"));
    EXPECT_EQ(t.beli->text(), QStringLiteral("18,000.00"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("36,000.00"));

    // The order frame prices its unit the same way.
    keFrame(t, TPembelian::HOrder);
    ketikKode(t.tkode0, QStringLiteral("A1"));
    t.Text10->setText(QStringLiteral("DUS"));
    enter(t.Text10);
    EXPECT_EQ(t.sel(TPembelian::HOrder, 1, 5), QStringLiteral("18,000.00"));
    enter(t.beli0);
    EXPECT_EQ(t.txttotal0->text(), QStringLiteral("18,000.00"));
    EXPECT_EQ(t.barisAktif(TPembelian::HOrder), 2);
}

// 150 typed for 15: refused in the box, the price and the chain as they were, the box ready again.
TEST_F(JendelaPembelian, DiskonLebihDariSeratusDitolak)
{
    TPembelian& t = buka();
    ketikKode(t.tkode, QStringLiteral("A1"));
    t.beli->setText(QStringLiteral("7500"));
    QTest::keyClick(t.beli, Qt::Key_D);
    ASSERT_TRUE(t.diskon->isVisible());
    QTest::keyClicks(t.diskon, QStringLiteral("150"));
    enter(t.diskon);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Diskon harus antara 0 dan 100 % !"));
    EXPECT_EQ(t.beli->text(), QStringLiteral("7500"));
    EXPECT_TRUE(t.Label47->text().isEmpty());
    EXPECT_EQ(t.focusWidget(), t.diskon);
    EXPECT_EQ(t.diskon->selectedText(), t.diskon->text());
    QTest::keyClicks(t.diskon, QStringLiteral("15"));
    enter(t.diskon);
    EXPECT_EQ(t.beli->text(), QStringLiteral("6,375.00"));
    EXPECT_EQ(t.Label47->text(), QStringLiteral(":15"));
}

// By keyboard as on the sales invoice: "d", a percentage and Enter price the line and offer "0";
// Enter on that "0" ends the discounts, takes the price and goes on to the next line.
TEST_F(JendelaPembelian, DiskonNolDenganEnterSelesai)
{
    TPembelian& t = buka();
    ketikKode(t.tkode, QStringLiteral("A1"));
    t.txtjumlah->setText(QStringLiteral("5"));
    t.beli->setText(QStringLiteral("85000"));
    t.beli->setFocus();
    QTest::keyClick(t.beli, Qt::Key_D);
    ASSERT_TRUE(t.diskon->isVisible());
    QTest::keyClicks(t.diskon, QStringLiteral("10"));
    enter(t.diskon);
    EXPECT_EQ(t.beli->text(), QStringLiteral("76,500.00"));
    EXPECT_EQ(t.diskon->text(), QStringLiteral("0"));
    enter(t.diskon);
    EXPECT_FALSE(t.diskon->isVisible());
    EXPECT_EQ(t.Label47->text(), QStringLiteral(":10"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 6), QStringLiteral("382,500.00"));
    EXPECT_EQ(t.barisAktif(TPembelian::HBeli), 2);
    EXPECT_EQ(t.focusWidget(), t.tkode);
}

TEST_F(JendelaPembelian, DiskonBerantaiDanTotalBaris)
{
    TPembelian& t = buka();
    ketikKode(t.tkode, QStringLiteral("A1"));
    t.beli->setText(QStringLiteral("100000"));
    QTest::keyClick(t.beli, Qt::Key_D);
    ASSERT_TRUE(t.diskon->isVisible());
    t.diskon->setText(QStringLiteral("10"));
    enter(t.diskon);
    EXPECT_EQ(t.beli->text(), QStringLiteral("90,000.00"));
    t.diskon->setText(QStringLiteral("5"));
    enter(t.diskon);
    EXPECT_EQ(t.beli->text(), QStringLiteral("85,500.00"));
    EXPECT_EQ(t.Label47->text(), QStringLiteral(":10:5"));
    EXPECT_EQ(t.diskon->text(), QStringLiteral("0"));
    // "d" from the price box closes the panel and keeps the chain; from its own box clears it.
    QTest::keyClick(t.beli, Qt::Key_D);
    EXPECT_FALSE(t.diskon->isVisible());
    EXPECT_EQ(t.Label47->text(), QStringLiteral(":10:5"));
    enter(t.beli);
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 6), QStringLiteral("85,500.00"));

    ketikKode(t.tkode, QStringLiteral("B1"));
    t.txtjumlah->setText(QStringLiteral("3"));
    QTest::keyClick(t.beli, Qt::Key_T);
    ASSERT_TRUE(t.txttotbeli->isVisible());
    t.txttotbeli->setText(QStringLiteral("100"));
    enter(t.txttotbeli);
    // The line is the total typed; the price shown is its exact price to the cent.
    EXPECT_EQ(t.sel(TPembelian::HBeli, 2, 5), QStringLiteral("33.33"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 2, 6), QStringLiteral("100.00"));
    EXPECT_FALSE(t.txttotbeli->isVisible());
    EXPECT_EQ(t.barisAktif(TPembelian::HBeli), 3);

    // A line total over no quantity changes nothing.
    ketikKode(t.tkode, QStringLiteral("C1"));
    t.txtjumlah->setText(QStringLiteral("0"));
    QTest::keyClick(t.beli, Qt::Key_T);
    t.txttotbeli->setText(QStringLiteral("100"));
    enter(t.txttotbeli);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("jumlah harus diisi ..."));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 3, 5), QStringLiteral("500.00"));
    EXPECT_EQ(t.barisAktif(TPembelian::HBeli), 3);
}

TEST_F(JendelaPembelian, OngkirDanJumlahKosong)
{
    d.jalankan(QStringLiteral("UPDATE tambahan SET aplikasi = '10' WHERE Status = 'p2'"));
    TPembelian& t = buka();
    ketikKode(t.tkode, QStringLiteral("A1"));
    enter(t.beli);
    EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("150.00"));
    // A typed freight stays while the goods total does not change...
    t.txtbiaya->setText(QStringLiteral("400"));
    enter(t.txtbiaya);
    EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("400.00"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("1,900.00"));
    t.htotal();
    EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("400.00"));
    // ...and gives way to the percentage when it does.
    ketikKode(t.tkode, QStringLiteral("B1"));
    EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("350.00"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("3,850.00"));

    t.txtjumlah->clear();
    enter(t.txtjumlah);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("jumlah harus diisi ..."));
    EXPECT_EQ(t.txtjumlah->text(), QStringLiteral("0"));
    // The line shows no quantity now: its total and the freight's percentage follow it.
    EXPECT_EQ(t.totals->text(), QStringLiteral("1,650.00"));
    // "/" in the code box goes to the amount paid.
    QTest::keyClick(t.tkode, Qt::Key_Slash);
    EXPECT_EQ(t.focusWidget(), t.tjumlah);
    EXPECT_EQ(t.tkode->text(), QStringLiteral("B1"));
    enter(t.tjumlah);
    t.tjumlah->setText(QStringLiteral("1000"));
    enter(t.tjumlah);
    EXPECT_EQ(t.tjumlah->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(t.txtsisa->text(), QStringLiteral("650.00"));
}

TEST_F(JendelaPembelian, OngkirDanPpnKetikanTersimpanSetelahBarisDitambah)
{
    TPembelian& t = buka();  // the template's percentages are "0": freight and VAT are typed
    pilihPemasok(t);
    t.txtbiaya->setText(QStringLiteral("400"));
    enter(t.txtbiaya);
    t.TxtPPn->setText(QStringLiteral("250"));
    enter(t.TxtPPn);
    tambahBaris(t, 0, QStringLiteral("10"));
    tambahBaris(t, 1, QStringLiteral("5"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("25,000.00"));
    EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("400.00"));
    EXPECT_EQ(t.TxtPPn->text(), QStringLiteral("250.00"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("25,650.00"));
    EXPECT_EQ(t.txtsisa->text(), QStringLiteral("25,650.00"));

    t.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT total, biaya_kirim, ppn, totals, hutang FROM hpembelian")),
              QStringList{"25000|400|250|25650|25650"});
}

TEST_F(JendelaPembelian, CekStokPenyesuaian)
{
    TPembelian& t = buka();
    t.Option1->click();
    ASSERT_TRUE(t.cekjumlah->isEnabled());
    ketikKode(t.tkode, QStringLiteral("A1"));  // 3 in the warehouse
    t.txtjumlah->setText(QStringLiteral("-5"));
    enter(t.txtjumlah);
    enter(t.beli);
    perekam.bersihkan();
    t.cekjumlah->click();
    EXPECT_EQ(perekam.teks(),
              (QStringList{"Jumlah stok Gula di gudang tidak mencukupi",
                           "Sebelum mengulang transaksi penyesuaian ini, Anda harus melakukan transaksi untuk menambah "
                           "jumlah stok barang yang kurang ! "}));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_TRUE(t.cekjumlah->isVisible());

    // Lowered to what is there, and a line adding stock: enough.
    klikBaris(t, 1);
    t.txtjumlah->setText(QStringLiteral("-3"));
    enter(t.beli);
    ketikKode(t.tkode, QStringLiteral("B1"));
    t.txtjumlah->setText(QStringLiteral("5"));
    enter(t.beli);
    perekam.bersihkan();
    t.cekjumlah->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Jumlah stok mencukupi, Anda bisa melanjutkan penyimpanan !"});
    EXPECT_FALSE(t.cekjumlah->isVisible());
    EXPECT_TRUE(t.cmdsimpan->isVisible());
}

// Where a stock check must pass first it covers "Simpan" for the mouse: a click on that place
// runs the check, and once it has passed the same click reaches "Simpan".
TEST_F(JendelaPembelian, CekStokMenutupiSimpanUntukMouse)
{
    TPembelian& t = buka();
    const auto klikDiSimpan = [](QPushButton* simpan) {
        QWidget* induk = simpan->parentWidget();
        induk->layout()->activate();
        const QPoint titik = simpan->geometry().center();
        QWidget* kena = induk->childAt(titik);
        if (kena)
            QTest::mouseClick(kena, Qt::LeftButton, {}, kena->mapFrom(induk, titik));
        return kena;
    };
    t.Option1->click();  // an adjustment
    hapusTertunda();
    t.activateWindow();
    EXPECT_EQ(klikDiSimpan(t.cmdsimpan), t.cekjumlah);
    EXPECT_TRUE(t.cekjumlah->isHidden());  // nothing short: passed
    EXPECT_EQ(klikDiSimpan(t.cmdsimpan)->objectName(), QStringLiteral("cmdsimpan"));

    keFrame(t, TPembelian::HRetur);
    EXPECT_EQ(klikDiSimpan(t.cmdsimpan1), t.Cekjumlah2);
    EXPECT_TRUE(t.Cekjumlah2->isHidden());
    EXPECT_EQ(klikDiSimpan(t.cmdsimpan1)->objectName(), QStringLiteral("cmdsimpan1"));
    // "Transaksi Baru" lays the check over "Simpan" again.
    t.cmdbaru1->click();
    EXPECT_EQ(klikDiSimpan(t.cmdsimpan1), t.Cekjumlah2);
}

TEST_F(JendelaPembelian, CekStokReturMelewatiBarisKurang)
{
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 20 WHERE kode = 'A1';"
                              "UPDATE barang SET jumlah_akhir = 9 WHERE kode = 'B1'"));
    TPembelian& t = buka();
    keFrame(t, TPembelian::HRetur);
    ketikKode(t.tkode1, QStringLiteral("A1"));
    t.txtjumlah1->setText(QStringLiteral("2"));
    t.Text11->setText(QStringLiteral("DUS"));
    enter(t.Text11);
    enter(t.beli1);
    ketikKode(t.tkode1, QStringLiteral("B1"));
    enter(t.beli1);
    EXPECT_EQ(t.txttotal1->text(), QStringLiteral("38,000.00"));
    perekam.bersihkan();
    perekam.jawabBerikut(true);
    t.Cekjumlah2->click();
    ASSERT_EQ(perekam.teks().size(), 2);
    EXPECT_EQ(perekam.semua()[1].judul, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(perekam.semua()[1].teks, QStringLiteral("Apakah Anda ingin melanjutkan dengan item barang berikutnya ?"));
    EXPECT_FALSE(t.Check3->isChecked());
    EXPECT_TRUE(t.Cekjumlah2->isVisible());
    // Checked again: still covered, until the return is started anew.
    t.Cekjumlah2->click();
    EXPECT_TRUE(t.Cekjumlah2->isVisible());
    t.cmdbaru1->click();
    EXPECT_TRUE(t.Check3->isChecked());
    EXPECT_TRUE(t.Cekjumlah2->isVisible());
    EXPECT_EQ(t.jumlahBaris(TPembelian::HRetur), 0);
}

// ---- return ---------------------------------------------------------------------------------------

namespace {

// The return frame with its supplier, remark and one line of 2 PCS of Gula at 1,500.00.
void isiRetur(TPembelian& t)
{
    keFrame(t, TPembelian::HRetur);
    t.txtkode1->setText(QStringLiteral("S01"));
    t.txtnama1->setText(QStringLiteral("PT Sumber"));
    t.txtket1->setText(QStringLiteral("Rusak"));
    ketikKode(t.tkode1, QStringLiteral("A1"));
    t.txtjumlah1->setText(QStringLiteral("2"));
    enter(t.beli1);
}

}  // namespace

// A refund left by a click, Tab or a click straight on "Simpan" sets "Sisa" as its Enter does,
// and the return is saved with it.
TEST_F(JendelaPembelian, ReturRefundDitinggalkanTanpaEnter)
{
    enum class Cara { Klik, Tab, Simpan };
    for (Cara cara : {Cara::Klik, Cara::Tab, Cara::Simpan}) {
        SCOPED_TRACE(int(cara));
        d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 50"));  // the last return took some
        TPembelian& t = buka();
        t.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        isiRetur(t);
        ASSERT_EQ(t.totals1->text(), QStringLiteral("3,000.00"));
        t.Cekjumlah2->click();
        t.tjumlahR->setFocus();
        t.tjumlahR->selectAll();
        QTest::keyClicks(t.tjumlahR, QStringLiteral("1000"));
        perekam.bersihkan();
        if (cara == Cara::Klik)
            QTest::mouseClick(t.txtket1, Qt::LeftButton);
        else if (cara == Cara::Tab)
            QTest::keyClick(t.tjumlahR, Qt::Key_Tab);
        else
            QTest::mousePress(t.cmdsimpan1, Qt::LeftButton);
        EXPECT_EQ(t.txtsisaR->text(), QStringLiteral("2,000.00"));
        if (cara == Cara::Simpan)
            QTest::mouseRelease(t.cmdsimpan1, Qt::LeftButton);
        else
            QTest::mouseClick(t.cmdsimpan1, Qt::LeftButton);
        EXPECT_TRUE(perekam.teks().contains(QStringLiteral("Data sudah disimpan !")))
            << perekam.teks().join('|').toStdString();
    }
}

TEST_F(JendelaPembelian, ReturDenganPotongHutang)
{
    d.jalankan(QStringLiteral("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, kredit, debet, "
                              "sisa, status) VALUES ('PN0126010001', '2026-01-10', 'S01', 'PT Sumber', 'INV-9', 5000, 0, "
                              "5000, 'b')"));
    TPembelian& t = buka();
    isiRetur(t);
    EXPECT_EQ(t.totals1->text(), QStringLiteral("3,000.00"));
    EXPECT_TRUE(t.cmdsimpan1->isEnabled());

    // A refund above the grand total is taken back.
    t.tjumlahR->setText(QStringLiteral("4000"));
    enter(t.tjumlahR);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Sisa tidak boleh negatif !"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("PESAN"));
    EXPECT_EQ(t.tjumlahR->text(), QStringLiteral("0.00"));
    EXPECT_EQ(t.txtsisaR->text(), QStringLiteral("3,000.00"));
    EXPECT_FALSE(t.cmdhutangR->isEnabled());
    t.tjumlahR->setText(QStringLiteral("1000"));
    enter(t.tjumlahR);
    EXPECT_EQ(t.tjumlahR->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(t.txtsisaR->text(), QStringLiteral("2,000.00"));
    EXPECT_TRUE(t.cmdhutangR->isEnabled());

    // The chooser of the supplier's payables; its pick lands here.
    t.cmdhutangR->click();
    EXPECT_EQ(t.txthutangR->text(), QStringLiteral("t"));
    Dhutang* h = Dhutang::aktif();
    ASSERT_TRUE(h);
    h->cmdpilih->click();
    hapusTertunda();
    EXPECT_EQ(t.txthutangR->text(), QStringLiteral("PN0126010001"));
    EXPECT_EQ(t.hNoref->text(), QStringLiteral("INV-9"));
    EXPECT_FALSE(t.Command6->isVisible());

    // "Simpan" lies under the stock check until it passes; pressed anyway (by keyboard) it says so
    // and saves nothing.
    perekam.bersihkan();
    t.cmdsimpan1->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Tekan \"Cek Jmlh Stok\" terlebih dahulu !"});
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM hrbeli")), QStringLiteral("0"));
    t.Cekjumlah2->click();
    EXPECT_FALSE(t.Cekjumlah2->isVisible());
    t.cmdsimpan1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_FALSE(t.cmdsimpan1->isEnabled());
    ASSERT_TRUE(t.cmdcetak1->isEnabled());
    perekam.bersihkan();
    t.cmdcetak1->click();
    EXPECT_TRUE(perekam.teks().isEmpty());
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || ' ' || totals || ' ' || cara_bayar FROM hrbeli")),
              QStringLiteral("PR0326010001 3000.0 Kas"));
    EXPECT_EQ(satu(QStringLiteral("SELECT sisa || ' ' || status FROM hutang")), QStringLiteral("3000.0 b"));
    EXPECT_EQ(satu(QStringLiteral("SELECT jumlah || '' FROM bhutang")), QStringLiteral("2000.0"));
    EXPECT_EQ(satu(QStringLiteral("SELECT debet || '' FROM hkasbank")), QStringLiteral("1000.0"));
    EXPECT_EQ(satu(QStringLiteral("SELECT jumlah_akhir || '' FROM barang WHERE kode = 'A1'")), QStringLiteral("1.0"));

    t.cmdbaru1->click();
    EXPECT_TRUE(t.Command6->isVisible());
    EXPECT_TRUE(t.cmdsimpan1->isEnabled());
    EXPECT_TRUE(t.txthutangR->text().isEmpty());
    EXPECT_EQ(t.txtnomor1->text(), QStringLiteral("PR0326010002"));
}

TEST_F(JendelaPembelian, ReturSisaTanpaHutangDitanya)
{
    TPembelian& t = buka();
    keFrame(t, TPembelian::HRetur);
    t.Command6->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Pilih pemasok terlebih dahulu !"));
    isiRetur(t);
    t.Command6->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Tidak ada hutang pada pemasok tersebut !"));
    t.Cekjumlah2->click();

    // No: nothing is saved. Yes: the rest becomes a negative payable.
    perekam.bersihkan();
    perekam.jawabBerikut(false);
    t.cmdsimpan1->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.semua().first().pertanyaan);
    EXPECT_EQ(perekam.semua().first().teks, pembelian::pertanyaanHutangNegatif());
    EXPECT_EQ(perekam.semua().first().judul, QStringLiteral("PESAN"));
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM hrbeli")), QStringLiteral("0"));
    perekam.jawabBerikut(true);
    t.cmdsimpan1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(t.txthutangR->text(), QStringLiteral("t"));
    EXPECT_EQ(satu(QStringLiteral("SELECT kredit || ' ' || sisa || ' ' || status FROM hutang")),
              QStringLiteral("-3000.0 -3000.0 b"));
}

// The stock check passed for the lines it saw. A line raised afterwards, with Enter or only typed
// and left, lays the check over "Simpan" again, which then asks for it; and with "no negative
// stock" the save reads the warehouse again, so goods another user took after the check are
// refused, naming the item and what is left, with nothing written. The adjustment page alike.
TEST_F(JendelaPembelian, CekStokDiulangSetelahBarisBerubah)
{
    d.jalankan(QStringLiteral("DELETE FROM jumlahakhir; INSERT INTO jumlahakhir (Status) VALUES ('n')"));
    TPembelian& t = buka();
    isiRetur(t);  // 2 PCS of Gula, 3 in the warehouse
    t.Cekjumlah2->click();
    ASSERT_TRUE(t.Cekjumlah2->isHidden());
    t.FlexGrid1->setCurrentCell(0, 1);
    emit t.FlexGrid1->cellClicked(0, 1);
    t.txtjumlah1->setText(QStringLiteral("50"));
    enter(t.txtjumlah1);
    EXPECT_FALSE(t.Cekjumlah2->isHidden());
    perekam.bersihkan();
    t.cmdsimpan1->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Tekan \"Cek Jmlh Stok\" terlebih dahulu !"});
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM hrbeli")), QStringLiteral("0"));

    t.txtjumlah1->setText(QStringLiteral("2"));
    t.Cekjumlah2->click();
    ASSERT_TRUE(t.Cekjumlah2->isHidden());
    t.txtjumlah1->setText(QStringLiteral("3"));  // typed, not confirmed
    EXPECT_FALSE(t.Cekjumlah2->isHidden());
    t.Cekjumlah2->click();
    ASSERT_TRUE(t.Cekjumlah2->isHidden());

    // Another user sells 2 of the 3 before "Simpan".
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 1 WHERE kode = 'A1'"));
    t.tjumlahR->setText(t.totals1->text());
    enter(t.tjumlahR);
    perekam.bersihkan();
    t.cmdsimpan1->click();
    ASSERT_EQ(perekam.teks().size(), 1);
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("Jumlah stok Gula di gudang tidak mencukupi, tinggal 1 PCS !")))
        << perekam.terakhir().toStdString();
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM hrbeli")), QStringLiteral("0"));
    EXPECT_EQ(satu(QStringLiteral("SELECT jumlah_akhir || '' FROM barang WHERE kode = 'A1'")), QStringLiteral("1.0"));
    EXPECT_EQ(satu(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")), QStringLiteral("y"));
    EXPECT_TRUE(t.cmdsimpan1->isEnabled());

    keFrame(t, TPembelian::HBeli);
    t.Option1->click();
    ketikKode(t.tkode, QStringLiteral("A1"));
    t.txtjumlah->setText(QStringLiteral("-1"));
    enter(t.txtjumlah);
    enter(t.beli);
    t.cekjumlah->click();
    ASSERT_TRUE(t.cekjumlah->isHidden());
    klikBaris(t, 1);
    t.txtjumlah->setText(QStringLiteral("-5"));
    enter(t.txtjumlah);
    EXPECT_FALSE(t.cekjumlah->isHidden());
}

// A return line's quantity is refused where it is typed unless it is above 0: neither its Enter
// nor the price's takes the line. A whole return's line may be set to 0.
TEST_F(JendelaPembelian, JumlahReturDiAtasNol)
{
    TPembelian& t = buka();
    keFrame(t, TPembelian::HRetur);
    ketikKode(t.tkode1, QStringLiteral("A1"));
    for (const char* jumlah : {"-5", "0"}) {
        SCOPED_TRACE(jumlah);
        t.txtjumlah1->setText(QString::fromLatin1(jumlah));
        perekam.bersihkan();
        enter(t.txtjumlah1);
        enter(t.beli1);
        EXPECT_EQ(perekam.teks(), (QStringList{"Jumlah retur barang A1 - Gula harus lebih dari 0 !",
                                              "Jumlah retur barang A1 - Gula harus lebih dari 0 !"}));
        EXPECT_EQ(t.barisAktif(TPembelian::HRetur), 1);
    }
    t.Check1->setChecked(true);
    perekam.bersihkan();
    enter(t.beli1);
    EXPECT_TRUE(perekam.teks().isEmpty());
    EXPECT_EQ(t.barisAktif(TPembelian::HRetur), 2);
}

// ---- preview, merge, prints ----------------------------------------------------------------------

TEST_F(JendelaPembelian, PreviewGabungDanAmbilKembali)
{
    TPembelian& t = buka();
    // The merge with no line.
    t.Command8->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Tidak ada data yang di refresh .... "));

    pilihPemasok(t);
    t.txtref->setText(QStringLiteral("INV-1"));
    ketikKode(t.tkode, QStringLiteral("A1"));
    t.txtjumlah->setText(QStringLiteral("2"));
    enter(t.beli);
    ketikKode(t.tkode, QStringLiteral("B1"));
    enter(t.beli);
    ketikKode(t.tkode, QStringLiteral("A1"));
    t.txtjumlah->setText(QStringLiteral("3"));
    enter(t.beli);
    ASSERT_EQ(t.jumlahBaris(TPembelian::HBeli), 3);
    t.Command8->click();
    EXPECT_EQ(t.jumlahBaris(TPembelian::HBeli), 2);
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 1), QStringLiteral("A1"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 3), QStringLiteral("5"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 6), QStringLiteral("7,500.00"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("9,500.00"));

    // The preview shows the frame's purchase under "Preview".
    perekam.bersihkan();
    t.Command7->click();
    EXPECT_TRUE(perekam.teks().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM dpembelian1 WHERE user_id = '01'")), QStringLiteral("2"));

    // An empty frame takes the last preview back: No, then Yes.
    t.cmdbaru->click();
    pilihPemasok(t);
    t.txtref->setText(QStringLiteral("INV-1"));
    perekam.bersihkan();
    perekam.jawabBerikut(false);
    t.Command7->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Belum ada transaksi... "));
    perekam.jawabBerikut(true);
    t.Command7->click();
    EXPECT_EQ(perekam.semua().at(2).teks, QStringLiteral("Apakah Anda ingin mengambil data dari preview terakhir?"));
    EXPECT_EQ(perekam.semua().at(2).judul, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(t.jumlahBaris(TPembelian::HBeli), 2);
    EXPECT_EQ(t.barisAktif(TPembelian::HBeli), 3);
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("9,500.00"));
}

TEST_F(JendelaPembelian, PreviewTanpaPemasokDanTanpaSimpananDitolak)
{
    TPembelian& t = buka();
    t.Command7->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Pilih dulu nama pemasok dan isi kolom keterangan !"));
    pilihPemasok(t);
    t.txtref->setText(QStringLiteral("INV-1"));
    perekam.jawabBerikut(true);
    t.Command7->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Tidak ada data preview yang disimpan ..."));
}

TEST_F(JendelaPembelian, OrderTersimpanDenganUangMukaTunai)
{
    TPembelian& t = buka();
    isiOrder(t, QStringLiteral("500000"));
    EXPECT_EQ(t.txtsisa0->text(), QStringLiteral("1,000,000.00"));
    ASSERT_TRUE(t.cmdsimpan0->isEnabled());
    t.cmdsimpan0->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_FALSE(t.cmdsimpan0->isEnabled());
    EXPECT_EQ(satu(QStringLiteral("SELECT no_po || ' ' || totals || ' ' || uang_muka2 || ' ' || kadaluwarsa FROM "
                                  "horbeli")),
              t.txtnomor0->text() + QStringLiteral(" 1500000.0 500000.0 2026-04-04"));
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM dorbeli")), QStringLiteral("1"));
    EXPECT_EQ(satu(QStringLiteral("SELECT debet || '' FROM jhutang")), QStringLiteral("500000.0"));

    // "Cetak" waits for the save: the saved order's slip with the frame's freight caption.
    ASSERT_TRUE(t.cmdcetak0->isEnabled());
    t.Label29->setText(QStringLiteral("Ongkos Angkut"));
    perekam.bersihkan();
    t.cmdcetak0->click();
    EXPECT_TRUE(perekam.teks().isEmpty());
    platform::laporan::Pratinjau* p = platform::laporan::pratinjauTerbuka(QStringLiteral("obelireport"));
    ASSERT_TRUE(p);
    const platform::laporan::Dokumen dok = p->dokumen();
    delete p;
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label2")), QStringList{t.txtnomor0->text()});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label27")), QStringList{"Ongkos Angkut"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label32")), QStringList{"500,000.00"});
    t.cmdbaru0->click();
    EXPECT_FALSE(t.cmdcetak0->isEnabled());
}

// "BG" without a giro confirmed for the down payment as it is now: refused, the giro dialogs
// again, nothing written.
TEST_F(JendelaPembelian, OrderGiroTanpaKonfirmasiDitolak)
{
    // The company's own giro is drawn on a bank of its list.
    d.jalankan(QStringLiteral("INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES "
                              "('BCA', 'Bank BCA', '01.112', 'Bank BCA')"));
    TPembelian& t = buka();
    isiOrder(t, QStringLiteral("500000"));
    t.Combo2->setCurrentIndex(2);
    emit t.Combo2->activated(2);
    ASSERT_TRUE(pbg::aktif());
    EXPECT_TRUE(pbg::aktif()->Command8->isVisible());  // the order's "Buat BG Baru"
    pbg::aktif()->close();
    hapusTertunda();
    ASSERT_FALSE(pbg::aktif());
    t.cmdsimpan0->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Data harus dilengkapi!"));
    EXPECT_TRUE(pbg::aktif());
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM horbeli")), QStringLiteral("0"));

    // A new giro made for the down payment and confirmed: saved, 'hg' credited.
    pbg::aktif()->Command8->click();
    hapusTertunda();
    databg* g = databg::aktif();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Text1->text(), QStringLiteral("500,000.00"));
    g->txtnomor->setText(QStringLiteral("CK-9"));
    g->txtbank->setText(QStringLiteral("BCA"));
    g->txtperkiraan->setText(QStringLiteral("01.112"));
    g->Command1->click();
    ASSERT_TRUE(t.giro(TPembelian::HOrder));
    EXPECT_EQ(t.Text9->text(), QStringLiteral("500,000.00"));
    t.cmdsimpan0->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(satu(QStringLiteral("SELECT no_bg || ' ' || Status || ' ' || kode_pemasok FROM bg")),
              QStringLiteral("CK-9 kb S01"));
    EXPECT_EQ(satu(QStringLiteral("SELECT perkiraan || ' ' || kredit FROM djurnal WHERE kredit <> 0")),
              QStringLiteral("02.112 500000.0"));
}

// "Update" rewrites the order opened for editing and the window goes away, without a message.
TEST_F(JendelaPembelian, UpdateOrderMenyembunyikanJendela)
{
    TPembelian& t = buka();
    isiOrder(t, QStringLiteral("0"));
    t.cmdsimpan0->click();
    ASSERT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    perekam.bersihkan();
    ASSERT_TRUE(t.muatOrder(t.txtnomor0->text()));  // as the order list's "Edit" opens it
    t.txtket0->setText(QStringLiteral("Diubah"));
    t.cmdupdate->click();
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(satu(QStringLiteral("SELECT keterangan FROM horbeli")), QStringLiteral("Diubah"));
}

namespace {

// A receipt "Dari Order" keeps the order's agreed price when its quantity is confirmed: 1 DUS at
// 150,000.00 as ordered, not the item's last purchase price (12 × 1,500.00 = 18,000.00 a DUS).
TEST_F(JendelaPembelian, TerimaDariOrderTetapHargaOrder)
{
    TPembelian& t = buka();
    isiOrder(t, QStringLiteral("0"));
    t.cmdsimpan0->click();
    ASSERT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    const QString noPo = t.txtnomor0->text();
    t.Combo1->setCurrentIndex(TPembelian::HBeli);
    emit t.Combo1->activated(TPembelian::HBeli);
    t.Optorder->setChecked(true);
    ASSERT_TRUE(t.terimaOrder(noPo));
    klikBaris(t, 1);
    t.txtjumlah->setText(QStringLiteral("1"));
    enter(t.txtjumlah);
    enter(t.Text1);
    // Columns: 4 the unit, 5 the price, 6 the total.
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 4), QStringLiteral("DUS"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 5), QStringLiteral("150,000.00"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 6), QStringLiteral("150,000.00"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("150,000.00"));
}

// The same receipt's unit retyped to PCS and left by a click on the price: the line is 10 PCS at
// the order's 12,500.00 a piece, as the unit's Enter makes it, not 10 DUS beside a box that says PCS.
TEST_F(JendelaPembelian, TerimaDariOrderSatuanDitinggalkanKlik)
{
    TPembelian& t = buka();
    isiOrder(t, QStringLiteral("0"));
    t.cmdsimpan0->click();
    ASSERT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    const QString noPo = t.txtnomor0->text();
    t.Combo1->setCurrentIndex(TPembelian::HBeli);
    emit t.Combo1->activated(TPembelian::HBeli);
    t.Optorder->setChecked(true);
    ASSERT_TRUE(t.terimaOrder(noPo));
    QApplication::setActiveWindow(&t);
    klikBaris(t, 1);
    t.Text1->setFocus();
    t.Text1->setText(QStringLiteral("PCS"));
    t.beli->setFocus(Qt::MouseFocusReason);
    enter(t.beli);
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 4), QStringLiteral("PCS"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 5), QStringLiteral("12,500.00"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 6), QStringLiteral("125,000.00"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("125,000.00"));
}

// A later receipt of an order offers only what is left of it: the lines with something left to
// receive, and the freight the earlier receipts did not charge.
TEST_F(JendelaPembelian, TerimaDariOrderLagiHanyaSisa)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO horbeli (no_po, tanggal, tgl_kirim, kadaluwarsa, status, kode_pemasok, nama_pemasok, no_ref, "
        "keterangan, total, biaya_kirim, totals, masa, uang_muka, uang_muka2, sisa2) VALUES ('PO0326010001', "
        "'2026-03-05', '2026-03-05', '2026-04-04', 'b', 'S01', 'PT Sumber', '-', 'Order', 350000, 6000, 356000, 30, "
        "0, 0, 356000);"
        "INSERT INTO dorbeli (ID, no_po, kode_barang, nama_barang, jumlah_order, jumlah_terima, sisa, satuan1, "
        "satuan2, satuan3, harga, total) VALUES (1, 'PO0326010001', 'A1', 'Gula', 2, 1, 1, 'DUS', 'DUS', 'DUS', "
        "150000, 300000), (2, 'PO0326010001', 'B1', 'Kopi', 10, 10, 0, 'PCS', 'PCS', 'PCS', 5000, 50000);"
        "INSERT INTO hpembelian (nomor, tanggal, kode_pemasok, pemasok, total, biaya_kirim, totals, tipe, no_po) "
        "VALUES ('PT0326010001', '2026-03-05', 'S01', 'PT Sumber', 200000, 6000, 206000, 'do', 'PO0326010001')"));
    TPembelian& t = buka();
    t.Combo1->setCurrentIndex(TPembelian::HBeli);
    emit t.Combo1->activated(TPembelian::HBeli);
    ASSERT_TRUE(t.terimaOrder(QStringLiteral("PO0326010001")));
    EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("0.00"));
    EXPECT_EQ(t.sel(TPembelian::HBeli, 1, 1), QStringLiteral("A1"));
    EXPECT_TRUE(t.sel(TPembelian::HBeli, 2, 1).isEmpty());
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("150,000.00"));
    // Freight charged in part: the rest is offered.
    d.jalankan(QStringLiteral("UPDATE hpembelian SET biaya_kirim = 2000"));
    ASSERT_TRUE(t.terimaOrder(QStringLiteral("PO0326010001")));
    EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("4,000.00"));
}

// A purchase line of 2 DUS at 170,000 returned in three parts, 1 + 1 + 22 PCS: 14,166.67 each
// piece and the rest 311,666.66, exactly what it cost; the stock value and the payable meet.
TEST_F(JendelaPembelian, ReturTigaBagianMengambilSisa)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO hpembelian (nomor, tanggal, kode_pemasok, pemasok, total, totals) VALUES "
        "('PT0226010001', '2026-02-20', 'S01', 'PT Sumber', 340000, 340000);"
        "INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa, konversi, harga_bersih, bkp, ppn, ppn_terpisah) VALUES (1, 'PT0226010001', 'A1', 'Gula', 2, 'DUS', 'DUS', "
        "'DUS', 170000, 340000, 0, 2, 12, 170000, 'y', 0, 'y');"
        "UPDATE barang SET jumlah_akhir = 27 WHERE kode = 'A1'"));
    TPembelian& t = buka();
    t.Combo1->setCurrentIndex(TPembelian::HRetur);
    emit t.Combo1->activated(TPembelian::HRetur);
    const auto bagian = [&](const QString& jumlah, const QString& satuan, const QString& harap) {
        t.txtkode1->setText(QStringLiteral("S01"));
        t.txtnama1->setText(QStringLiteral("PT Sumber"));
        ASSERT_TRUE(t.terimaReturPembelian(QStringLiteral("PT0226010001")));
        if (!jumlah.isEmpty()) {
            t.FlexGrid1->setCurrentCell(0, 1);
            emit t.FlexGrid1->cellClicked(0, 1);
            t.txtjumlah1->setText(jumlah);
            enter(t.txtjumlah1);
            t.Text11->setText(satuan);
            enter(t.Text11);
        }
        EXPECT_EQ(t.sel(TPembelian::HRetur, 1, 6), harap);
        t.tjumlahR->setText(t.totals1->text());
        enter(t.tjumlahR);
        t.Cekjumlah2->click();
        t.cmdsimpan1->click();
        EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
        t.cmdbaru1->click();
    };
    bagian(QStringLiteral("1"), QStringLiteral("PCS"), QStringLiteral("14,166.67"));
    bagian(QStringLiteral("1"), QStringLiteral("PCS"), QStringLiteral("14,166.67"));
    bagian({}, {}, QStringLiteral("311,666.66"));
    EXPECT_EQ(satu(QStringLiteral("SELECT ROUND(SUM(total), 2) || '' FROM drbeli")), QStringLiteral("340000.0"));
    EXPECT_EQ(satu(QStringLiteral("SELECT sisa || '' FROM dpembelian")), QStringLiteral("0.0"));
    EXPECT_EQ(satu(QStringLiteral("SELECT jumlah_akhir || '' FROM barang WHERE kode = 'A1'")), QStringLiteral("3.0"));
}

}  // namespace
