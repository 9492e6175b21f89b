// "Transaksi Penjualan" offscreen: the numbers of the three pages, the rights, the totals and
// payment fields, the delete buttons, the pickers and " History Bayar".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QApplication>
#include <QTest>

#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/databg.h"
#include "core/angka.h"
#include "core/jam.h"
#include "core/pengaturan.h"
#include "core/sql.h"
#include "masterdata/windows/Dbarang3.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "platform/report/pratinjau.h"
#include "receivables/windows/Dpiutang.h"
#include "sales/windows/Tpenjualan.h"
#include "sales/windows/pilihdata.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/receivables/cetak_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/fokus_uji.h"
#include "tests/ui/tutup_uji.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

using namespace selvantar;
using namespace selvantar::uji;
using H = Tpenjualan::Halaman;

namespace {

void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

class JendelaTpenjualan : public ::testing::Test {
protected:
    void SetUp() override
    {
        mulaiHariUji(sesi);
        d.jalankan(QStringLiteral(
            "UPDATE hitung SET ST = 41, SO = 7, SR = 2 WHERE user_id = '01';"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, hpp, harga_jual, harga_jualBig, Status) VALUES "
            "('A1', 'Apel', 'PCS', 'DUS', 12, 600, 1000, 11000, 'Aktif'),"
            "('B2', 'Bayam', 'PCS', 'IKAT', 5, 200, 250, 1200, 'Aktif'),"
            "('C3', 'Cabai', 'KG', 'KARUNG', 10, 30000, 40000, 380000, 'Aktif');"
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko Sinar', '01.121', "
            "'Piutang Dagang'), ('C02', 'Toko Kosong', '01.121', 'Piutang Dagang');"
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES ('BCA', 'Bank BCA', '01.112', "
            "'Bank BCA', '0123')"));
    }
    void TearDown() override
    {
        w.reset();
        w2.reset();
        hapusTertunda();
        jam::setel({});
    }

    Tpenjualan& buka()
    {
        w = std::make_unique<Tpenjualan>(d.db(), sesi);
        w->show();
        return *w;
    }

    void setel(const char* kunci, const QString& isi, pengaturan::Bentuk bentuk = pengaturan::Bentuk::Nilai)
    {
        pengaturan::tulis(d.db(), bentuk, QString::fromLatin1(kunci), isi);
    }

    // A line of the page through its code box and the item picker, priced at Enter.
    void tambahBaris(QLineEdit* kode, QLineEdit* harga, const QString& kodeBarang)
    {
        kode->setFocus();
        enter(kode);
        Dbarang3* p = Dbarang3::aktif();
        ASSERT_TRUE(p);
        p->Option1->setChecked(true);
        p->Text2->setText(kodeBarang);
        p->cari();
        p->pilih();
        enter(harga);
    }

    void pilihHalaman(Tpenjualan& t, int i)
    {
        t.Combo1->setCurrentIndex(i);
        Q_EMIT t.Combo1->activated(i);
    }

    void pilihCara(Tpenjualan& t, int i)
    {
        t.Combo2->setCurrentIndex(i);
        Q_EMIT t.Combo2->activated(i);
    }

    DatabaseUji d;
    Sesi sesi;
    std::unique_ptr<Tpenjualan> w, w2;
    ui::PerekamPesan rekam;
};

TEST_F(JendelaTpenjualan, NomorTiapHalamanDanTransaksiBaru)
{
    Tpenjualan& t = buka();
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("ST0326010042"));
    EXPECT_EQ(t.txtnomor1->text(), QStringLiteral("SO0326010008"));
    EXPECT_EQ(t.txtnomorR->text(), QStringLiteral("SR0326010003"));
    EXPECT_TRUE(t.Optjual->isChecked());
    t.Option1->click();
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("SA0326010042"));
    // A direct sale keeps no order number or down payment of an earlier "Dari Order".
    t.Text5->setText(QStringLiteral("SO0326010001"));
    t.txtuangmuka->setText(QStringLiteral("400.00"));
    t.Optjual->click();
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("ST0326010042"));
    EXPECT_TRUE(t.Text5->text().isEmpty());
    EXPECT_EQ(t.txtuangmuka->text(), QStringLiteral("0.00"));
    EXPECT_EQ(t.txtsisa->text(), QStringLiteral("0.00"));

    // Order -> return -> order: the order lines are gone, its number is the same.
    pilihHalaman(t, 1);
    EXPECT_TRUE(t.Frame11->isVisible());
    EXPECT_FALSE(t.Frame1->isVisible());
    tambahBaris(t.tkode1, t.jual0, QStringLiteral("A1"));
    EXPECT_EQ(t.editor(H::Order)->aturan().jumlahBaris(), 1);
    EXPECT_EQ(t.txttotal1->text(), QStringLiteral("1,000.00"));
    // Leaving a page with a line not saved asks first (Yes here).
    rekam.bersihkan();
    pilihHalaman(t, 2);
    EXPECT_EQ(rekam.teks(), QStringList{ui::teksBelumDisimpan()});
    EXPECT_TRUE(t.Frame111->isVisible());
    pilihHalaman(t, 1);
    EXPECT_EQ(t.editor(H::Order)->aturan().jumlahBaris(), 0);
    EXPECT_TRUE(t.editor(H::Order)->teks(1, Tpenjualan::KKode).isEmpty());
    EXPECT_EQ(t.txtnomor1->text(), QStringLiteral("SO0326010008"));

    pilihHalaman(t, 0);
    tambahBaris(t.tkode, t.jual, QStringLiteral("A1"));
    rekam.bersihkan();
    rekam.jawabBerikut(true);
    t.cmdbaru->click();
    EXPECT_EQ(rekam.teks(), QStringList{ui::teksBelumDisimpan()});
    EXPECT_EQ(t.editor(H::Faktur)->aturan().jumlahBaris(), 0);
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("ST0326010042"));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT ST FROM hitung WHERE user_id = '01'")), QStringList{"41"});
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan")), QStringList{"0"});

    d.jalankan(QStringLiteral("UPDATE hitung SET ST = 9999 WHERE user_id = '01'"));
    // Pressed by the keyboard, it leaves the keyboard where the window starts: the customer's pick.
    ui::pasangEnterMenekanTombol();
    QApplication::setActiveWindow(&t);
    t.cmdbaru->setFocus();
    QTest::keyClick(t.cmdbaru, Qt::Key_Return);
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("ST0326010001"));
    EXPECT_EQ(t.focusWidget(), t.Command4);
    // So do the order's and the return's, each on its own page's pick.
    const struct {
        int halaman;
        QPushButton* baru;
        QPushButton* pilih;
    } halaman[] = {{1, t.cmdbaru1, t.Command41}, {2, t.cmdbaruR, t.Command4R}};
    for (const auto& h : halaman) {
        pilihHalaman(t, h.halaman);
        h.baru->setFocus();
        QTest::keyClick(h.baru, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), h.pilih) << h.halaman;
    }
}

// The order page's captions: "Tanggal Kirim" beside the delivery date, "hari" after the validity.
TEST_F(JendelaTpenjualan, KeteranganHalamanOrder)
{
    Tpenjualan& t = buka();
    t.resize(1300, 700);
    pilihHalaman(t, int(H::Order));
    QApplication::processEvents();
    QStringList label;
    QLabel* hari = nullptr;
    for (QLabel* l : t.Frame11->findChildren<QLabel*>()) {
        label << l->text();
        if (l->text() == QStringLiteral("hari"))
            hari = l;
    }
    EXPECT_TRUE(label.contains(QStringLiteral("Tanggal Kirim")));
    EXPECT_FALSE(label.contains(QStringLiteral("Tgl. Kirim")));
    ASSERT_TRUE(hari);
    EXPECT_TRUE(hari->isVisible());
    EXPECT_GE(hari->x(), t.Text61->geometry().right());
    EXPECT_NEAR(hari->geometry().center().y(), t.Text61->geometry().center().y(), 4);
}

// The order's reference typed right after the customer replaces its "-" as every header box's
// text is replaced ("-SO-BERKAH-1" was stored), and so does its remark.
TEST_F(JendelaTpenjualan, ReffOrderMenggantiStrip)
{
    Tpenjualan& t = buka();
    pilihHalaman(t, int(H::Order));
    QApplication::setActiveWindow(&t);
    ASSERT_EQ(t.txtref1->text(), QStringLiteral("-"));
    t.txtkode1->setFocus();
    QTest::keyClicks(t.txtkode1, QStringLiteral("c01"));
    QTest::keyClick(t.txtkode1, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(t.txtkode1->text(), QStringLiteral("C01"));
    ASSERT_EQ(t.focusWidget(), t.txtref1);
    QTest::keyClicks(t.txtref1, QStringLiteral("SO-BERKAH-1"));
    QTest::keyClick(t.txtref1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(t.txtref1->text(), QStringLiteral("SO-BERKAH-1"));
    ASSERT_EQ(t.focusWidget(), t.txtket1);
    QApplication::setActiveWindow(&t);  // offscreen, the closed customer picker leaves no window active
    QApplication::processEvents();      // the box selects its text once it has the focus
    QTest::keyClicks(t.txtket1, QStringLiteral("Kirim Sabtu"));
    EXPECT_EQ(t.txtket1->text(), QStringLiteral("Kirim Sabtu"));
}

TEST_F(JendelaTpenjualan, HakAkses)
{
    sesi.CTrJual = false;
    sesi.EditJual = false;
    Tpenjualan& tertutup = buka();
    EXPECT_TRUE(tertutup.Frame17->isVisible());
    EXPECT_EQ(tertutup.Frame17->title(), QStringLiteral("Pembatasan hak akses"));
    EXPECT_FALSE(tertutup.Frame1->isEnabled());
    EXPECT_FALSE(tertutup.Frame19->isVisibleTo(&tertutup));
    EXPECT_FALSE(tertutup.Frame18->isVisibleTo(&tertutup));
    EXPECT_TRUE(tertutup.Frame11->isEnabled());
    EXPECT_TRUE(tertutup.jual->isReadOnly());

    // "Dari Order" runs the order button at once; both order buttons check right 6.
    sesi.CTrJual = true;
    sesi.hak = QStringLiteral("11111011111");
    Tpenjualan& t = buka();
    t.Optorder->click();
    EXPECT_TRUE(t.Command2->isEnabled());
    t.Command2->click();
    pilihHalaman(t, 1);
    EXPECT_FALSE(t.Frame19->isVisible());
    t.cmdQ->click();
    ASSERT_EQ(rekam.semua().size(), 3);
    for (const auto& c : rekam.semua())
        EXPECT_EQ(c.teks, QStringLiteral(" Maaf keterbatasan Hak Akses... "));
}

// Under the covers the keyboard reaches nothing: Tab and Shift+Tab from the top bar go round the
// window without landing in a covered page, and the invoice's "Simpan" saves nothing.
TEST_F(JendelaTpenjualan, HalamanTertutupTakTerjangkauKeyboard)
{
    sesi.CTrJual = false;
    sesi.CRtJual = false;
    Tpenjualan& t = buka();
    for (const bool mundur : {false, true}) {
        const QList<QWidget*> jalur = uji::jalurFokus(t.Combo1, mundur);
        ASSERT_EQ(jalur.size(), 60);
        for (QWidget* fokus : jalur) {
            ASSERT_TRUE(fokus);
            EXPECT_FALSE(t.Frame1->isAncestorOf(fokus) || t.Frame111->isAncestorOf(fokus)) << fokus->objectName().toStdString();
        }
    }
    EXPECT_FALSE(t.cmdSimpanPenj->isEnabled());
    QTest::keyClick(t.cmdSimpanPenj, Qt::Key_Space);
    QTest::keyClick(t.cmdSimpanPenj, Qt::Key_Return);
    t.cmdSimpanPenj->click();
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan")), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(rekam.semua().isEmpty());
}

// Typed by keyboard from a page's first header box after the customer, Enter walks the header
// and ends in the first line's code box, never on a button; the whole-return check box on the
// return's road moves on unticked.
TEST_F(JendelaTpenjualan, EnterDariKepalaSampaiKodeBarisPertama)
{
    Tpenjualan& t = buka();
    struct Kasus {
        H halaman;
        QWidget* mulai;
        QLineEdit* kode;
    };
    const Kasus kasus[] = {{H::Faktur, t.txtref, t.tkode}, {H::Order, t.txtref1, t.tkode1}, {H::Retur, t.txtketR, t.tkodeR}};
    for (const Kasus& k : kasus) {
        pilihHalaman(t, int(k.halaman));
        EXPECT_TRUE(uji::enterSampai(k.mulai, k.kode));
    }
    // With a sales list to serve it, the whole-return box is on the road.
    t.Check1->setEnabled(true);
    const QList<QWidget*> jalur = uji::jalurEnter(t.txtketR, t.tkodeR);
    EXPECT_EQ(jalur, (QList<QWidget*>{t.Check1, t.tkodeR})) << uji::namaJalur(jalur).toStdString();
    EXPECT_FALSE(t.Check1->isChecked());
    // A code typed at once after the remark's Enter, with the box still ahead, reaches the code box.
    t.txtketR->setFocus();
    QTest::keyClick(t.txtketR, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), t.Check1);
    QTest::keyClick(t.Check1, 'A');
    QCoreApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    EXPECT_EQ(QApplication::focusWidget(), t.tkodeR);
    EXPECT_EQ(t.tkodeR->text(), QStringLiteral("A1"));
    EXPECT_FALSE(t.Check1->isChecked());
    EXPECT_TRUE(rekam.semua().isEmpty());
}

// After the payment, Enter goes on over the due date to "Simpan", past the boxes that only show.
TEST_F(JendelaTpenjualan, EnterDariBayarSampaiSimpan)
{
    Tpenjualan& t = buka();
    tambahBaris(t.tkode, t.jual, QStringLiteral("A1"));
    t.tjumlah->setFocus();
    t.tjumlah->setText(QStringLiteral("300"));
    const QList<QWidget*> jalur = uji::jalurEnter(t.tjumlah, t.cmdSimpanPenj);
    EXPECT_EQ(jalur, (QList<QWidget*>{t.DTPicker2, t.cmdSimpanPenj})) << uji::namaJalur(jalur).toStdString();
}

// Every figure of the order page reads as an amount from the start and after "Transaksi Baru".
TEST_F(JendelaTpenjualan, AngkaHalamanOrderSelaluBerbentuk)
{
    Tpenjualan& t = buka();
    pilihHalaman(t, int(H::Order));
    for (int putaran = 0; putaran < 2; ++putaran) {
        for (QLineEdit* k : {t.txttotal1, t.txtbiaya1, t.totals1, t.txtuangmuka1, t.txtsisa1})
            EXPECT_EQ(k->text(), QStringLiteral("0.00")) << k->objectName().toStdString() << " " << putaran;
        t.cmdbaru1->click();
    }
}

TEST_F(JendelaTpenjualan, TotalFakturPpnBiayaDanBayar)
{
    setel("p8", QStringLiteral("10"));
    setel("p4", QStringLiteral("2"));
    setel("p3", QStringLiteral("Ongkos Kirim"));
    Tpenjualan& t = buka();
    EXPECT_FALSE(t.Frame14->isVisible());
    EXPECT_EQ(t.Label7->text(), QStringLiteral("Ongkos Kirim"));
    EXPECT_EQ(t.Label34->text(), QStringLiteral("Ongkos Kirim"));
    EXPECT_TRUE(t.tBiaya->isVisible());
    tambahBaris(t.tkode, t.jual, QStringLiteral("A1"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(t.TxtPPn->text(), QStringLiteral("100.00"));
    EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("20.00"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("1,120.00"));
    t.tjumlah->setFocus();
    t.tjumlah->setText(QStringLiteral("300"));
    enter(t.tjumlah);
    EXPECT_EQ(t.txtsisa->text(), QStringLiteral("820.00"));

    t.TxtPPn->setText(QStringLiteral("55"));
    enter(t.TxtPPn);
    EXPECT_EQ(t.totals->text(), QStringLiteral("1,075.00"));
    EXPECT_EQ(t.txtsisa->text(), QStringLiteral("775.00"));
    tambahBaris(t.tkode, t.jual, QStringLiteral("B2"));
    EXPECT_EQ(t.TxtPPn->text(), QStringLiteral("125.00"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("1,400.00"));
}

// The VAT percentage charges the taxable goods only: a line of VAT-free goods adds to the goods
// total and to the freight's percentage, not to the VAT.
TEST_F(JendelaTpenjualan, PersenPpnHanyaAtasBarangKenaPpn)
{
    setel("p8", QStringLiteral("10"));
    setel("p4", QStringLiteral("2"));
    d.jalankan(QStringLiteral("UPDATE barang SET ppn = 'n' WHERE kode = 'B2'"));
    Tpenjualan& t = buka();
    tambahBaris(t.tkode, t.jual, QStringLiteral("A1"));
    tambahBaris(t.tkode, t.jual, QStringLiteral("B2"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("1,250.00"));
    EXPECT_EQ(t.TxtPPn->text(), QStringLiteral("100.00"));
    EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("25.00"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("1,375.00"));
}

TEST_F(JendelaTpenjualan, PersenNolDisembunyikan)
{
    setel("p4", QStringLiteral("0"));
    setel("gudang", QStringLiteral("n"), pengaturan::Bentuk::Saklar);
    Tpenjualan& t = buka();
    EXPECT_FALSE(t.tBiaya->isVisible());
    EXPECT_FALSE(t.Label52->isVisible());
    EXPECT_FALSE(t.tppn->isVisible());  // no 'p8' row: "0"
    EXPECT_FALSE(t.Frame14->isVisible());
    tambahBaris(t.tkode, t.jual, QStringLiteral("A1"));
    t.txtbiaya->setText(QStringLiteral("75"));
    enter(t.txtbiaya);
    EXPECT_EQ(t.totals->text(), QStringLiteral("1,075.00"));
    // Without a percentage the typed freight is the user's: a further line keeps it.
    tambahBaris(t.tkode, t.jual, QStringLiteral("B2"));
    EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("75.00"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("1,325.00"));
}

TEST_F(JendelaTpenjualan, BiayaDanPpnKetikanTersimpanSetelahBarisDitambah)
{
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.111', perkiraan_hpp = '05.111', "
                              "perkiraan_barang = '01.131'"));
    Tpenjualan& t = buka();  // no 'p4' or 'p8': freight and VAT are typed
    t.txtkode->setText(QStringLiteral("C01"));
    t.txtnama->setText(QStringLiteral("Toko Sinar"));
    t.txtbiaya->setText(QStringLiteral("75"));
    enter(t.txtbiaya);
    t.TxtPPn->setText(QStringLiteral("125"));
    enter(t.TxtPPn);
    tambahBaris(t.tkode, t.jual, QStringLiteral("A1"));
    tambahBaris(t.tkode, t.jual, QStringLiteral("B2"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("1,250.00"));
    EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("75.00"));
    EXPECT_EQ(t.TxtPPn->text(), QStringLiteral("125.00"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("1,450.00"));
    EXPECT_EQ(t.txtsisa->text(), QStringLiteral("1,450.00"));

    t.cmdSimpanPenj->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT total, biaya_kirim, ppn, totals, piutang FROM hpenjualan")),
              QStringList{QStringLiteral("1250|75|125|1450|1450")});
}

TEST_F(JendelaTpenjualan, SisaOrderDanRetur)
{
    Tpenjualan& t = buka();
    pilihHalaman(t, 1);
    tambahBaris(t.tkode1, t.jual0, QStringLiteral("A1"));
    t.FlexGrid1->setCurrentCell(0, 1);
    emit t.FlexGrid1->cellClicked(0, 1);
    t.txtjumlah1->setText(QStringLiteral("2"));
    enter(t.txtjumlah1);
    t.htotalo();
    t.txtKurang->setText(QStringLiteral("500.00"));
    t.txtKurang->show();
    t.txtuangmuka1->setFocus();
    t.txtuangmuka1->setText(QStringLiteral("300"));
    enter(t.txtuangmuka1);
    EXPECT_EQ(t.totals1->text(), QStringLiteral("2,000.00"));
    EXPECT_EQ(t.txtsisa1->text(), QStringLiteral("1,200.00"));
    t.txtKurang->hide();
    enter(t.txtuangmuka1);
    EXPECT_EQ(t.txtsisa1->text(), QStringLiteral("1,700.00"));

    pilihHalaman(t, 2);  // the order's line not saved is let go (the question's Yes)
    rekam.bersihkan();
    tambahBaris(t.tkodeR, t.jualR, QStringLiteral("A1"));
    EXPECT_EQ(t.totalsR->text(), QStringLiteral("1,000.00"));
    t.tjumlahR->setFocus();
    t.tjumlahR->setText(QStringLiteral("1200"));
    enter(t.tjumlahR);
    ASSERT_EQ(rekam.semua().size(), 1);
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Sisa tidak boleh negatif !"));
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("PESAN"));
    EXPECT_EQ(t.tjumlahR->text(), QStringLiteral("0"));
    EXPECT_EQ(t.txtsisaR->text(), QStringLiteral("1,000.00"));
    t.tjumlahR->setText(QStringLiteral("1000"));
    enter(t.tjumlahR);
    EXPECT_EQ(t.txtsisaR->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(t.cmdpiutangR->isEnabled());
    EXPECT_EQ(rekam.semua().size(), 1);
}

TEST_F(JendelaTpenjualan, GiroDanPotongPiutangDitolak)
{
    Tpenjualan& t = buka();
    pilihCara(t, 2);
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Isi dulu jumlah bayar !"));
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(t.Combo2->currentText(), QStringLiteral("Kas"));
    EXPECT_TRUE(t.optkas->isChecked());
    EXPECT_EQ(t.pembayaran(H::Faktur).caraBayar, uang::CaraBayar::Kas);

    pilihHalaman(t, 2);
    t.tjumlahR->setText(QStringLiteral("100"));
    pilihCara(t, 2);
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Lakukan transaksi terlebih dahulu !"));
    EXPECT_TRUE(t.optkasR->isChecked());

    t.cmdpiutangR->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Pilih pelanggan terlebih dahulu !"));
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("PESAN"));
    t.txtkodeR->setText(QStringLiteral("C02"));
    t.cmdpiutangR->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Lakukan transaksi terlebih dahulu !"));
    tambahBaris(t.tkodeR, t.jualR, QStringLiteral("A1"));
    t.cmdpiutangR->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Tidak ada piutang pada pelanggan tersebut !"));
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("PESAN"));
    EXPECT_EQ(t.txtpiutangR->text(), QStringLiteral("t"));
}

TEST_F(JendelaTpenjualan, HapusBaris)
{
    Tpenjualan& t = buka();
    for (const char* kode : {"A1", "B2", "C3"})
        tambahBaris(t.tkode, t.jual, QString::fromLatin1(kode));
    ui::EditorBaris* e = t.editor(H::Faktur);
    ASSERT_EQ(e->aturan().jumlahBaris(), 3);
    baris_dokumen::Baris cabai;
    cabai.kode = QStringLiteral("C3");
    cabai.nama = QStringLiteral("Cabai");
    cabai.jumlah = 1;
    cabai.satuan = QStringLiteral("KG");
    cabai.hargaAwal = 50000;
    cabai.harga = 40000;
    cabai.diskon = QStringLiteral("10:5");
    t.isiBaris(H::Faktur, 3, cabai);
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("41,250.00"));

    t.FlexGrid->setCurrentCell(1, 1);
    ASSERT_EQ(e->aturan().barisAktif(), 2);
    EXPECT_TRUE(t.tombol->isEnabled());
    t.tombol->click();
    EXPECT_EQ(e->aturan().jumlahBaris(), 2);
    EXPECT_EQ(e->teks(2, Tpenjualan::KKode), QStringLiteral("C3"));
    EXPECT_EQ(e->teks(2, Tpenjualan::KDiskon), QStringLiteral("10:5"));
    EXPECT_EQ(e->teks(2, Tpenjualan::KHargaAwal), QStringLiteral("50,000.00"));
    EXPECT_TRUE(e->teks(3, Tpenjualan::KKode).isEmpty());
    EXPECT_TRUE(e->teks(3, Tpenjualan::KHargaAwal).isEmpty());
    EXPECT_EQ(t.tkode->text(), QStringLiteral("C3"));
    EXPECT_EQ(t.List1->count(), 2);
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("41,000.00"));

    t.cmdbaru->click();
    tambahBaris(t.tkode, t.jual, QStringLiteral("A1"));
    t.FlexGrid->setCurrentCell(0, 1);
    t.tombol->click();
    EXPECT_EQ(e->aturan().jumlahBaris(), 0);
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("0.00"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(t.tombol->isEnabled());

    // The return's "Transaksi Baru": editors on line 1, rows numbered and shaded, no second
    // " Potong piutang".
    pilihHalaman(t, 2);
    tambahBaris(t.tkodeR, t.jualR, QStringLiteral("A1"));
    t.Command6->show();
    t.cmdbaruR->click();
    EXPECT_EQ(t.editor(H::Retur)->aturan().barisAktif(), 1);
    EXPECT_EQ(t.editor(H::Retur)->aturan().jumlahBaris(), 0);
    EXPECT_TRUE(t.tkodeR->isVisible());
    EXPECT_EQ(t.flexgridR->rowCount(), 199);
    EXPECT_EQ(t.flexgridR->item(198, 0)->text(), QStringLiteral("199"));
    EXPECT_TRUE(t.flexgridR->alternatingRowColors());
    EXPECT_FALSE(t.Command6->isVisible());
}

TEST_F(JendelaTpenjualan, HistoryBayar)
{
    namespace lp = platform::laporan;
    d.jalankan(QStringLiteral(
        "INSERT INTO perusahaan (kode, nama) VALUES ('01', 'PT Maju Jaya');"
        "INSERT INTO horjual (no_so, tanggal, kode_pelanggan, keterangan, kd_order, uang_muka2, sisa2, status) VALUES "
        "('SO0326010001', '2026-03-01', 'C01', 'Pesan awal', 'SO0326010001', 300, 1700, 'p'),"
        "('SO0326010002', '2026-03-03', 'C01', 'Tambah DP', 'SO0326010001', 500, 1200, 'b'),"
        "('SO0326010009', '2026-03-03', 'C01', 'Lain', 'SO0326010009', 100, 900, 'b')"));
    Tpenjualan& t = buka();
    pilihHalaman(t, 1);
    t.cmdDaftarTransaksi->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Pilih pelanggan dulu !"));
    EXPECT_FALSE(lp::pratinjauTerbuka(QStringLiteral("HistoryBayar")));

    t.txtkode1->setText(QStringLiteral("C01"));
    t.txtnama1->setText(QStringLiteral("Toko Sinar"));
    t.txtKdOrder->setText(QStringLiteral("SO0326010001"));
    t.totals1->setText(QStringLiteral("2,000.00"));
    t.cmdDaftarTransaksi->click();
    lp::Pratinjau* p = lp::pratinjauTerbuka(QStringLiteral("HistoryBayar"));
    ASSERT_TRUE(p);
    const auto hal = p->dokumen().halaman.first();
    EXPECT_EQ(hal.teksDari(QStringLiteral("txtNomor")), (QStringList{"SO0326010001", "SO0326010002"}));
    EXPECT_EQ(hal.teksDari(QStringLiteral("txtKeterangan")), (QStringList{"Pesan awal", "Tambah DP"}));
    EXPECT_EQ(hal.teksDari(QStringLiteral("txtDebet")), (QStringList{"300.00", "500.00"}));
    EXPECT_EQ(hal.teksDari(QStringLiteral("txtSisa")), (QStringList{"1,700.00", "1,200.00"}));
    EXPECT_EQ(hal.teksDari(QStringLiteral("Label2")), QStringList{"PT Maju Jaya"});
    EXPECT_EQ(hal.teksDari(QStringLiteral("Label8")), QStringList{"Toko Sinar"});
    EXPECT_EQ(hal.teksDari(QStringLiteral("Label15")), QStringList{"2,000.00"});
    p->close();
    delete p;
}

TEST_F(JendelaTpenjualan, BankTiapJendelaDanGudangLain)
{
    setel("gudang", QStringLiteral("y"), pengaturan::Bentuk::Saklar);
    Tpenjualan& t = buka();
    w2 = std::make_unique<Tpenjualan>(d.db(), sesi);
    w2->show();
    pilihCara(t, 1);
    ASSERT_TRUE(Dbank::aktif());
    pilihCara(*w2, 1);
    Dbank* b = Dbank::aktif();
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->Command4->isHidden());
    b->Command4->click();
    hapusTertunda();
    EXPECT_EQ(w2->pembayaran(H::Faktur).bank.value_or(bank::Databank{}).kode, QStringLiteral("BCA"));
    EXPECT_EQ(w2->Text6->text(), QStringLiteral("Bank BCA"));
    EXPECT_TRUE(t.pembayaran(H::Faktur).bank.value_or(bank::Databank{}).kode.isEmpty());
    EXPECT_TRUE(t.Text6->text().isEmpty());

    ASSERT_TRUE(t.Frame14->isVisible());
    EXPECT_TRUE(t.Option3->isChecked());
    t.Check3->click();
    EXPECT_TRUE(t.Option2->isChecked());
    EXPECT_TRUE(rekam.semua().isEmpty());
    t.Check3->click();
    tambahBaris(t.tkode, t.jual, QStringLiteral("A1"));
    EXPECT_EQ(t.editor(H::Faktur)->teks(1, Tpenjualan::KHarga), QStringLiteral("600.00"));
    t.Check3->click();
    EXPECT_EQ(rekam.terakhir(),
              QStringLiteral(" Anda sudah melakukan transaksi, lakukan dari awal untuk merubah opsi ini... "));
    EXPECT_TRUE(t.Check3->isChecked());
}

// An invoice for another warehouse is offered for transfer once saved: Yes opens the database
// chooser with "Transfer" for the stored number; No opens nothing.
TEST_F(JendelaTpenjualan, SimpanFakturGudangLainMenawarkanTransfer)
{
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.111', perkiraan_hpp = '05.111', "
                              "perkiraan_barang = '01.131'"));
    for (const bool ya : {false, true}) {
        Tpenjualan& t = buka();
        t.Check3->click();
        t.txtkode->setText(QStringLiteral("C01"));
        t.txtnama->setText(QStringLiteral("Toko Sinar"));
        tambahBaris(t.tkode, t.jual, QStringLiteral("A1"));
        t.tjumlah->setFocus();
        t.tjumlah->setText(QStringLiteral("1000"));
        enter(t.tjumlah);
        rekam.bersihkan();
        rekam.jawabBerikut(ya);
        t.cmdSimpanPenj->click();
        ASSERT_EQ(rekam.teks(), (QStringList{"Data sudah disimpan !", " Transfer ke database lain ?"}));
        EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("Konfirmasi"));
        pilihdata* p = t.findChild<pilihdata*>();
        ASSERT_EQ(p != nullptr, ya);
        if (!p)
            continue;
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->tnomor->text(), t.txtnomor->text());
        EXPECT_TRUE(p->Command1->isVisible());
        EXPECT_FALSE(p->Command1->isEnabled());
        EXPECT_FALSE(p->Command3->isVisible());
    }
}

// "Simpan" of the invoice: a refusal or a failure keeps "Simpan" for another try and leaves
// nothing; a saved invoice cannot be saved again and shows the number it was stored under.
TEST_F(JendelaTpenjualan, SimpanFaktur)
{
    Tpenjualan& t = buka();
    t.cmdSimpanPenj->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Masih ada data yang belum diisi!"));

    t.txtkode->setText(QStringLiteral("C01"));
    t.txtnama->setText(QStringLiteral("Toko Sinar"));
    tambahBaris(t.tkode, t.jual, QStringLiteral("A1"));
    t.tjumlah->setFocus();
    t.tjumlah->setText(QStringLiteral("400"));
    enter(t.tjumlah);
    // The item has no revenue account yet: the save is refused naming the item and the box to
    // fill, asks for no restart, and keeps nothing.
    t.cmdSimpanPenj->click();
    ASSERT_FALSE(rekam.semua().isEmpty());
    EXPECT_TRUE(rekam.terakhir().startsWith(QStringLiteral("Barang A1 ")) &&
                rekam.terakhir().contains(QStringLiteral("belum mempunyai perkiraan Pendapatan")) &&
                !rekam.terakhir().contains(QStringLiteral("restart")))
        << rekam.terakhir().toStdString();
    EXPECT_TRUE(t.cmdSimpanPenj->isEnabled());
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal"))->toInt(), 0);

    // An amount box that reads as no number is refused before anything is written, as by every
    // other save, never taken as another amount.
    t.tjumlah->setText(QStringLiteral("1.500.00"));
    rekam.bersihkan();
    t.cmdSimpanPenj->click();
    EXPECT_EQ(rekam.teks(), QStringList{ui::pesanJumlahTidakTerbaca()});
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan"))->toInt(), 0);
    t.tjumlah->setText(QStringLiteral("400"));
    enter(t.tjumlah);

    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.111', perkiraan_hpp = '05.111', "
                              "perkiraan_barang = '01.131';"
                              "UPDATE hitung SET ST = 42 WHERE user_id = '01'"));  // the number shown is taken
    t.cmdSimpanPenj->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_FALSE(t.cmdSimpanPenj->isEnabled());
    EXPECT_FALSE(t.Command5->isEnabled());
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("ST0326010043"));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT nomor, kode_pelanggan, total, uang_muka, piutang, cara_bayar "
                                                "FROM hpenjualan")),
              QStringList{QStringLiteral("ST0326010043|C01|1000|400|600|Kas")});
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, jumlah, satuan, harga, total FROM dpenjualan")),
              QStringList{QStringLiteral("A1|1|PCS|1000|1000")});
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM piutang WHERE sisa = 600"))->toInt(), 1);
}

// A cash sale with no amount typed: before the rest goes on credit the save asks; "Tidak" keeps
// the window as it is and writes nothing, "Ya" saves the receivable. The customer is typed by code.
TEST_F(JendelaTpenjualan, KasTanpaJumlahDitanyaSebelumJadiPiutang)
{
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.111', perkiraan_hpp = '05.111', "
                              "perkiraan_barang = '01.131'"));
    Tpenjualan& t = buka();
    QApplication::setActiveWindow(&t);
    t.txtkode->setFocus();
    QTest::keyClicks(t.txtkode, QStringLiteral("c01"));
    enter(t.txtkode);
    hapusTertunda();
    EXPECT_FALSE(Dpelanggan2::aktif());
    EXPECT_EQ(t.txtkode->text(), QStringLiteral("C01"));
    EXPECT_EQ(t.txtnama->text(), QStringLiteral("Toko Sinar"));
    EXPECT_EQ(t.focusWidget(), t.txtket);
    tambahBaris(t.tkode, t.jual, QStringLiteral("A1"));
    ASSERT_EQ(t.Combo2->currentText(), QStringLiteral("Kas"));

    const QString tanya = QStringLiteral("Sisa Rp %1 dijadikan piutang Toko Sinar?").arg(angka::standar(1000));
    rekam.bersihkan();
    rekam.jawabBerikut(false);
    t.cmdSimpanPenj->click();
    ASSERT_EQ(rekam.semua().size(), 1);
    EXPECT_TRUE(rekam.semua()[0].pertanyaan);
    EXPECT_EQ(rekam.semua()[0].teks, tanya);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan"))->toInt(), 0);
    EXPECT_TRUE(t.cmdSimpanPenj->isEnabled());
    EXPECT_EQ(t.editor(H::Faktur)->aturan().jumlahBaris(), 1);

    // "Ya": saved with the rest on credit.
    rekam.bersihkan();
    t.cmdSimpanPenj->click();
    EXPECT_EQ(rekam.teks(), (QStringList{tanya, QStringLiteral("Data sudah disimpan !")}));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT piutang FROM hpenjualan")), QStringList{"1000"});
}

// Cash after another way in the same window: a bank invoice saved, "Transaksi Baru", then "BG"
// chosen and left, then "Kas". The cash invoice is saved and booked to cash, as the screen says.
TEST_F(JendelaTpenjualan, KasSetelahBankDanGiro)
{
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.111', perkiraan_hpp = '05.111', "
                              "perkiraan_barang = '01.131'"));
    Tpenjualan& t = buka();
    const auto isiFaktur = [&] {
        t.txtkode->setText(QStringLiteral("C01"));
        t.txtnama->setText(QStringLiteral("Toko Sinar"));
        tambahBaris(t.tkode, t.jual, QStringLiteral("A1"));
        t.tjumlah->setFocus();
        t.tjumlah->setText(QStringLiteral("1000"));
        enter(t.tjumlah);
    };
    isiFaktur();
    pilihCara(t, 1);
    ASSERT_TRUE(Dbank::aktif());
    Dbank::aktif()->Command4->click();
    hapusTertunda();
    t.cmdSimpanPenj->click();
    ASSERT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));

    t.cmdbaru->click();
    EXPECT_EQ(t.Combo2->currentText(), QStringLiteral("Kas"));
    isiFaktur();
    pilihCara(t, 2);
    ASSERT_TRUE(databg::aktif());
    databg::aktif()->close();
    hapusTertunda();
    pilihCara(t, 0);
    rekam.bersihkan();
    t.cmdSimpanPenj->click();
    EXPECT_EQ(rekam.teks(), QStringList{QStringLiteral("Data sudah disimpan !")});
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT cara_bayar FROM hpenjualan ORDER BY nomor")),
              (QStringList{QStringLiteral("Bank"), QStringLiteral("Kas")}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet FROM djurnal "
                                                "WHERE debet <> 0 AND perkiraan LIKE '01.11%' ORDER BY ID")),
              (QStringList{QStringLiteral("01.112 1000.0"), QStringLiteral("01.111 1000.0")}));
}

// A way chosen on the order or return page is that page's: the invoice page keeps "Kas".
TEST_F(JendelaTpenjualan, CaraBayarTiapHalaman)
{
    Tpenjualan& t = buka();
    pilihHalaman(t, 1);
    pilihCara(t, 1);
    ASSERT_TRUE(Dbank::aktif());
    Dbank::aktif()->close();
    hapusTertunda();
    EXPECT_TRUE(t.Optbank1->isChecked());
    pilihHalaman(t, 2);
    pilihCara(t, 1);
    ASSERT_TRUE(Dbank::aktif());
    Dbank::aktif()->close();
    hapusTertunda();
    EXPECT_TRUE(t.optbankR->isChecked());
    EXPECT_FALSE(t.optkasR->isChecked());
    EXPECT_TRUE(t.optkas->isChecked());
    EXPECT_FALSE(t.optbank->isChecked());
    EXPECT_FALSE(t.optbg->isChecked());
    EXPECT_EQ(t.pembayaran(H::Faktur).caraBayar, uang::CaraBayar::Kas);
}

// Closing with an invoice entered and not saved asks first (tests/ui/tutup_uji.h).
TEST_F(JendelaTpenjualan, TanyaSebelumTutup)
{
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.111', perkiraan_hpp = '05.111', "
                              "perkiraan_barang = '01.131'"));
    ujiTanyaTutup({[&] {
                       Tpenjualan& t = buka();
                       return std::pair<QWidget*, QPushButton*>{&t, t.cmdkeluar};
                   },
                   [&] {
                       w->txtkode->setText(QStringLiteral("C01"));
                       w->txtnama->setText(QStringLiteral("Toko Sinar"));
                       tambahBaris(w->tkode, w->jual, QStringLiteral("A1"));
                   },
                   [&] { w->cmdSimpanPenj->click(); }, [&] { return w->editor(H::Faktur)->aturan().jumlahBaris(); }},
                  rekam);
}

// "Transaksi Baru" with a line typed and not saved asks what "Keluar" asks: No keeps the line, Yes
// starts afresh with its amounts shown as every amount is ("0.00"); an empty page asks nothing.
TEST_F(JendelaTpenjualan, TransaksiBaruMenanyaDulu)
{
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.111', perkiraan_hpp = '05.111', "
                              "perkiraan_barang = '01.131'"));
    Tpenjualan& t = buka();
    rekam.bersihkan();
    t.cmdbaru->click();
    EXPECT_TRUE(rekam.teks().isEmpty());
    t.txtkode->setText(QStringLiteral("C01"));
    t.txtnama->setText(QStringLiteral("Toko Sinar"));
    tambahBaris(t.tkode, t.jual, QStringLiteral("A1"));
    for (const bool jawab : {false, true}) {
        rekam.bersihkan();
        rekam.jawabBerikut(jawab);
        t.cmdbaru->click();
        EXPECT_EQ(rekam.teks(), QStringList{ui::teksBelumDisimpan()});
        EXPECT_EQ(t.editor(H::Faktur)->aturan().jumlahBaris(), jawab ? 0 : 1);
    }
    for (const QLineEdit* k : {t.txtbiaya, t.tjumlah, t.txttotal, t.totals, t.txtsisa, t.txtuangmuka, t.TxtPPn})
        EXPECT_EQ(k->text(), angka::standar(0)) << k->objectName().toStdString();
}

// The return page's save: the question for a rest, the failure message, the buttons after a save
// and the print; the pick of a whole sale.
class JendelaRetur : public JendelaTpenjualan {
protected:
    void SetUp() override
    {
        JendelaTpenjualan::SetUp();
        d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.111', perkiraan_hpp = '05.111', "
                                  "perkiraan_barang = '01.131'"));
    }

    // The return page with one line of A1 for customer C01, nothing refunded.
    Tpenjualan& bukaRetur()
    {
        Tpenjualan& t = buka();
        pilihHalaman(t, 2);
        t.txtkodeR->setText(QStringLiteral("C01"));
        t.txtnamaR->setText(QStringLiteral("Toko Sinar"));
        tambahBaris(t.tkodeR, t.jualR, QStringLiteral("A1"));
        rekam.bersihkan();
        return t;
    }

    int jumlah(const char* tabel) const
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabel)))->toInt();
    }
};

TEST_F(JendelaRetur, SisaDitanyaLaluPiutangNegatifDanCetak)
{
    Tpenjualan& t = bukaRetur();
    EXPECT_FALSE(t.cmdcetakR->isEnabled());
    rekam.jawabBerikut(false);
    t.cmdsimpanR->click();
    ASSERT_EQ(rekam.semua().size(), 1);
    EXPECT_EQ(rekam.terakhir(), penjualan::pesanSisaNegatif());
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("PESAN"));
    EXPECT_EQ(jumlah("hrjual"), 0);
    EXPECT_TRUE(t.txtpiutangR->text().isEmpty());

    rekam.jawabBerikut(true);
    t.cmdsimpanR->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(t.txtpiutangR->text(), QStringLiteral("t"));
    EXPECT_FALSE(t.cmdsimpanR->isEnabled());
    EXPECT_TRUE(t.cmdcetakR->isEnabled());
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT nomor, no_trans, cara_bayar, totals FROM hrjual")),
              QStringList{"SR0326010003|-|Potong Piutang|1000"});
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT debet, sisa, status FROM piutang")),
              QStringList{"-1000|-1000|b"});

    t.cmdcetakR->click();
    const platform::laporan::Dokumen dok = uji::pratinjau(QStringLiteral("rjualreport"));
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label2")), QStringList{"SR0326010003"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"-"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label14")), QStringList{"1,000.00"});

    // "Transaksi Baru" takes the next return.
    t.cmdbaruR->click();
    EXPECT_TRUE(t.cmdsimpanR->isEnabled());
    EXPECT_FALSE(t.cmdcetakR->isEnabled());
    EXPECT_EQ(t.txtnomorR->text(), QStringLiteral("SR0326010004"));
}

// A consignment item typed on a return not tied to its sale is refused at "Simpan", saying to
// return it through its sale, or, when no sale on file has any of it left to return, saying so;
// nothing is written and the page stays to be put right.
TEST_F(JendelaRetur, BarangKonsinyasiTanpaPenjualanDitolak)
{
    d.jalankan(QStringLiteral("UPDATE barang SET konsinyasi = 'y', kd_pemasok = 'S01' WHERE kode = 'A1'"));
    Tpenjualan& t = bukaRetur();
    rekam.jawabBerikut(true);
    t.cmdsimpanR->click();
    EXPECT_TRUE(rekam.terakhir().startsWith(QStringLiteral("Barang A1 "))) << rekam.terakhir().toStdString();
    EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("adalah barang konsinyasi pemasok S01")));
    EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("Tidak ada penjualan barang ini yang masih dapat diretur")));
    d.jalankan(QStringLiteral("INSERT INTO dpenjualan (ID, nomor, kode, jumlah, sisa, satuan, satuan3, konsinyasi) "
                              "VALUES (1, 'KS-1', 'A1', 2, 2, 'PCS', 'PCS', 'y');"
        "UPDATE dpenjualan SET bkp = CASE WHEN IFNULL(ppn, 0) <> 0 THEN 'y' ELSE 'n' END WHERE bkp IS NULL"));
    rekam.jawabBerikut(true);
    t.cmdsimpanR->click();
    EXPECT_TRUE(rekam.terakhir().contains(penjualan::teksReturSemua())) << rekam.terakhir().toStdString();
    EXPECT_EQ(jumlah("hrjual"), 0);
    EXPECT_EQ(jumlah("djurnal"), 0);
    EXPECT_TRUE(t.cmdsimpanR->isEnabled());
}

TEST_F(JendelaRetur, PotongPiutangDitutupTanpaPilihanDanGagal)
{
    uji::tambahPiutang(d.db(), QStringLiteral("C01"), QStringLiteral("2026-02-01"), QStringLiteral("2026-03-01"),
                       QStringLiteral("RN0226010001"), 300);
    Tpenjualan& t = bukaRetur();
    // The only receivable is smaller than the rest: closed without a pick, the rest stays a credit.
    t.cmdpiutangR->click();
    ASSERT_TRUE(Dpiutang::aktif());
    Dpiutang::aktif()->close();
    hapusTertunda();
    EXPECT_EQ(t.txtpiutangR->text(), QStringLiteral("t"));

    // A failure after the lock says so and leaves "Simpan" to try again.
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '09.999'"));
    t.cmdsimpanR->click();
    EXPECT_EQ(rekam.teks(), QStringList{penjualan::pesanGagalRetur()});
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_TRUE(t.cmdsimpanR->isEnabled());
    EXPECT_EQ(jumlah("hrjual"), 0);

    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.111'"));
    t.cmdsimpanR->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(rekam.semua().size(), 2);  // no question
    EXPECT_EQ(jumlah("piutang WHERE sisa = -1000"), 1);
}

TEST_F(JendelaRetur, PilihSeluruhPenjualan)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, biaya_kirim, ppn, totals) "
        "VALUES (1, 'ST0226010007', '2026-02-20', 'C01', 'Toko Sinar', 500, 1000, 99999);"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa) VALUES (1, 'ST0226010007', 'A1', 'Apel', 2, 'DUS', 'PCS', 'PCS', 12000, 24000, 3, 21),"
        "(2, 'ST0226010007', 'B2', 'Bayam', 4, 'PCS', 'PCS', 'PCS', 250, 1000, 0, 4);"
        "UPDATE dpenjualan SET bkp = 'n';"
        "UPDATE dpenjualan SET bkp = CASE WHEN IFNULL(ppn, 0) <> 0 THEN 'y' ELSE 'n' END WHERE bkp IS NULL"));
    Tpenjualan& t = buka();
    pilihHalaman(t, 2);
    t.Check1->setChecked(true);
    t.pilihPenjualanRetur(QStringLiteral("ST0226010007"));
    EXPECT_EQ(t.Text5R->text(), QStringLiteral("ST0226010007"));
    EXPECT_EQ(t.txtkodeR->text() + t.txtnamaR->text(), QStringLiteral("C01Toko Sinar"));
    EXPECT_EQ(t.txtketR->text(), QStringLiteral("Pengembalian barang"));
    // A remark typed before the pick is the bookkeeper's own: picking the sale again keeps it.
    t.txtketR->selectAll();
    QTest::keyClicks(t.txtketR, QStringLiteral("Retur apel busuk"));
    t.pilihPenjualanRetur(QStringLiteral("ST0226010007"));
    EXPECT_EQ(t.txtketR->text(), QStringLiteral("Retur apel busuk"));
    EXPECT_EQ(t.editor(H::Retur)->aturan().jumlahBaris(), 2);
    EXPECT_EQ(t.editor(H::Retur)->teks(1, Tpenjualan::KJumlah), QStringLiteral("21"));
    EXPECT_EQ(t.editor(H::Retur)->teks(1, Tpenjualan::KSatuan), QStringLiteral("PCS"));
    EXPECT_EQ(t.editor(H::Retur)->teks(1, Tpenjualan::KTotal), QStringLiteral("21,000.00"));
    // From the lines left, not the sale's stored total.
    EXPECT_EQ(t.txttotalR->text(), QStringLiteral("22,000.00"));
    EXPECT_EQ(t.totalsR->text(), QStringLiteral("23,500.00"));
    EXPECT_EQ(t.txtsisaR->text(), QStringLiteral("23,500.00"));
    EXPECT_FALSE(t.tkodeR->isVisible());
    EXPECT_TRUE(t.Command7->isVisible());

    t.tjumlahR->setText(QStringLiteral("23,500.00"));
    enter(t.tjumlahR);
    t.cmdsimpanR->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT jml_kembali, sisa FROM dpenjualan ORDER BY ID")),
              (QStringList{"24|0", "4|0"}));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT no_trans, totals FROM hrjual")),
              QStringList{"ST0226010007|23500"});

    // A new return starts with its editors back.
    t.cmdbaruR->click();
    EXPECT_TRUE(t.tkodeR->isVisible());
    EXPECT_FALSE(t.Command7->isVisible());
}

// A picked line keeps the price it was sold at when its quantity or unit is changed, whatever
// the item's price is now; freight and VAT follow the goods.
TEST_F(JendelaRetur, BarisPilihanTetapHargaJualnya)
{
    // B2 sold at 225.00 (250.00 less 10 %), freight 400.00, VAT 99.00.
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, total, biaya_kirim, ppn, totals) "
        "VALUES (1, 'ST0226010008', '2026-02-20', 'C01', 'Toko Sinar', 900, 400, 99, 1399);"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa, ppn, ppn_terpisah, bkp) VALUES (1, 'ST0226010008', 'B2', 'Bayam', 4, 'PCS', 'PCS', 'PCS', 225, 900, 0, 4, "
        "99, 'y', 'y');"
        "UPDATE dpenjualan SET bkp = CASE WHEN IFNULL(ppn, 0) <> 0 THEN 'y' ELSE 'n' END WHERE bkp IS NULL"));
    Tpenjualan& t = buka();
    pilihHalaman(t, 2);
    t.Check1->setChecked(true);
    t.pilihPenjualanRetur(QStringLiteral("ST0226010008"));
    t.flexgridR->setCurrentCell(0, 1);
    emit t.flexgridR->cellClicked(0, 1);
    t.txtjumlahR->setText(QStringLiteral("2"));
    enter(t.txtjumlahR);
    enter(t.Text1R);
    const auto angkaSel = [&](int kolom) { return angka::baca(t.editor(H::Retur)->teks(1, kolom)); };
    EXPECT_DOUBLE_EQ(angkaSel(Tpenjualan::KHarga), 225);
    EXPECT_DOUBLE_EQ(angkaSel(Tpenjualan::KTotal), 450);
    EXPECT_DOUBLE_EQ(angka::baca(t.txtbiayaR->text()), 200);
    EXPECT_DOUBLE_EQ(angka::baca(t.txtppnR->text()), 49.5);
    // In the big unit, by the line's own box of 5.
    t.Text1R->setText(QStringLiteral("IKAT"));
    t.txtjumlahR->setText(QStringLiteral("0"));
    enter(t.Text1R);
    EXPECT_DOUBLE_EQ(angkaSel(Tpenjualan::KHarga), 1125);
}

}  // namespace

namespace {

// A sale line of 2 DUS at 95,000 returned in three parts through the page, 1 + 1 + 22 PCS: each
// part is its quantity at the line's exact price to the cent (both pieces 7,916.67) and the last
// takes exactly the rest, so the three give back exactly what was sold. A line retyped keeps its unit and its sold price.
TEST_F(JendelaRetur, BagianReturMengambilSisaBarang)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, total, biaya_kirim, ppn, totals) "
        "VALUES (1, 'ST0226010009', '2026-02-20', 'C01', 'Toko Sinar', 196000, 0, 0, 196000);"
        "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa, konversi, harga_bersih) VALUES "
        "('ST0226010009', 'A1', 'Apel', 2, 'DUS', 'DUS', 'DUS', 95000, 190000, 0, 2, 12, 95000),"
        "('ST0226010009', 'B2', 'Bayam', 1, 'IKAT', 'IKAT', 'IKAT', 6000, 6000, 0, 1, 5, 6000);"
        "UPDATE dpenjualan SET bkp = CASE WHEN IFNULL(ppn, 0) <> 0 THEN 'y' ELSE 'n' END WHERE bkp IS NULL"));
    Tpenjualan& t = buka();
    pilihHalaman(t, 2);
    const auto sel = [&](int baris, int kolom) { return t.editor(H::Retur)->teks(baris, kolom); };
    const auto ubahBaris = [&](int baris, const QString& jumlah, const QString& satuan) {
        t.flexgridR->setCurrentCell(baris - 1, 1);
        emit t.flexgridR->cellClicked(baris - 1, 1);
        t.txtjumlahR->setText(jumlah);
        enter(t.txtjumlahR);
        if (!satuan.isEmpty())
            t.Text1R->setText(satuan);
        enter(t.Text1R);
    };
    const auto simpan = [&] {
        t.tjumlahR->setText(t.totalsR->text());
        enter(t.tjumlahR);
        t.Command7->click();
        t.cmdsimpanR->click();
        EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
        t.cmdbaruR->click();
    };
    const auto pilih = [&] {
        t.Check1->setChecked(true);
        t.pilihPenjualanRetur(QStringLiteral("ST0226010009"));
    };

    pilih();
    // The whole-return "1 IKAT" line retyped stays IKAT at its sold price.
    ubahBaris(2, QStringLiteral("1"), {});
    EXPECT_EQ(sel(2, Tpenjualan::KSatuan), QStringLiteral("IKAT"));
    EXPECT_EQ(sel(2, Tpenjualan::KTotal), QStringLiteral("6,000.00"));
    ubahBaris(2, QStringLiteral("0"), {});
    ubahBaris(1, QStringLiteral("1"), QStringLiteral("PCS"));
    EXPECT_EQ(sel(1, Tpenjualan::KTotal), QStringLiteral("7,916.67"));
    simpan();

    pilih();
    EXPECT_EQ(sel(1, Tpenjualan::KJumlah), QStringLiteral("23"));
    EXPECT_EQ(sel(1, Tpenjualan::KTotal), QStringLiteral("182,083.33"));
    ubahBaris(1, QStringLiteral("1"), {});
    ubahBaris(2, QStringLiteral("0"), {});
    // The second piece goes back at what the first did: 1 × 7,916.666… to the cent.
    EXPECT_EQ(sel(1, Tpenjualan::KTotal), QStringLiteral("7,916.67"));
    simpan();

    pilih();
    EXPECT_EQ(sel(1, Tpenjualan::KTotal), QStringLiteral("174,166.66"));
    EXPECT_EQ(t.txttotalR->text(), QStringLiteral("180,166.66"));
    simpan();
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT ROUND(SUM(total), 2) FROM drjual")), QStringList{"196000"});
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT ROUND(SUM(totals), 2) FROM hrjual")), QStringList{"196000"});
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT sisa FROM dpenjualan ORDER BY rowid")),
              (QStringList{"0", "0"}));
}

// A sale line with no line id (a cashier sale imported by an older program) picked for a return
// keeps its net price when its quantity changes: 3,866.666… a piece, not the item's 1,000.00.
TEST_F(JendelaRetur, BarisKasirTanpaIdTetapHarganya)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, total, biaya_kirim, ppn, totals) "
        "VALUES (1, 'K1-260121-0001', '2026-02-20', 'C01', 'Toko Sinar', 7733.33, 0, 0, 7733.33);"
        "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa, konversi, harga_bersih) VALUES "
        "('K1-260121-0001', 'A1', 'Apel', 2, 'PCS', 'PCS', 'PCS', 4000, 8000, 0, 2, 12, 3866.666666666667);"
        "UPDATE dpenjualan SET bkp = CASE WHEN IFNULL(ppn, 0) <> 0 THEN 'y' ELSE 'n' END WHERE bkp IS NULL"));
    Tpenjualan& t = buka();
    pilihHalaman(t, 2);
    t.Check1->setChecked(true);
    t.pilihPenjualanRetur(QStringLiteral("K1-260121-0001"));
    EXPECT_EQ(t.txttotalR->text(), QStringLiteral("7,733.33"));
    t.flexgridR->setCurrentCell(0, 1);
    emit t.flexgridR->cellClicked(0, 1);
    t.txtjumlahR->setText(QStringLiteral("1"));
    enter(t.txtjumlahR);
    enter(t.Text1R);
    EXPECT_EQ(t.editor(H::Retur)->teks(1, Tpenjualan::KHarga), QStringLiteral("3,866.67"));
    EXPECT_EQ(t.txttotalR->text(), QStringLiteral("3,866.67"));
}

}  // namespace

namespace {

// The freight a part carries back is worked out from the same goods value on the page and under
// the save's lock: 0.10 + 0.20 of goods (0.30000000000000004 when added up as they come) of a
// sale of 0.60 with 0.29 freight is 0.145, a half cent, which gives 0.15 on both, so the return
// is saved, not refused.
TEST_F(JendelaRetur, BebanBagianSamaDiLayarDanSaatSimpan)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, total, biaya_kirim, ppn, totals) "
        "VALUES (1, 'ST0226010010', '2026-02-20', 'C01', 'Toko Sinar', 0.6, 0.29, 0, 0.89);"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa, konversi, harga_bersih) VALUES "
        "(1, 'ST0226010010', 'A1', 'Apel', 1, 'PCS', 'PCS', 'PCS', 0.1, 0.1, 0, 1, 12, 0.1),"
        "(2, 'ST0226010010', 'B2', 'Bayam', 1, 'PCS', 'PCS', 'PCS', 0.2, 0.2, 0, 1, 5, 0.2),"
        "(3, 'ST0226010010', 'C3', 'Cabai', 1, 'KG', 'KG', 'KG', 0.3, 0.3, 0, 1, 10, 0.3);"
        "UPDATE dpenjualan SET bkp = CASE WHEN IFNULL(ppn, 0) <> 0 THEN 'y' ELSE 'n' END WHERE bkp IS NULL"));
    Tpenjualan& t = buka();
    pilihHalaman(t, 2);
    t.Check1->setChecked(true);
    t.pilihPenjualanRetur(QStringLiteral("ST0226010010"));
    t.flexgridR->setCurrentCell(2, 1);
    emit t.flexgridR->cellClicked(2, 1);
    t.txtjumlahR->setText(QStringLiteral("0"));
    enter(t.txtjumlahR);
    enter(t.Text1R);
    EXPECT_EQ(t.txttotalR->text(), QStringLiteral("0.30"));
    EXPECT_EQ(t.txtbiayaR->text(), QStringLiteral("0.15"));
    t.tjumlahR->setText(t.totalsR->text());
    enter(t.tjumlahR);
    t.Command7->click();
    rekam.bersihkan();
    t.cmdsimpanR->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT total, biaya_kirim, totals FROM hrjual")),
              QStringList{"0.3|0.15|0.45"});
}

}  // namespace
