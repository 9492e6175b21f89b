// "Order Pembelian" offscreen: the three tabs over a delivery-date range, today's deliveries
// painted, the buttons per tab and per order, the delete, and the two picks into the purchase
// window (the receipt "Pilih" and the "Edit" that "Update" writes back); the open list of 50,000
// orders fills without a pause.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/angka.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "platform/report/pratinjau.h"
#include "purchases/order_beli.h"
#include "purchases/windows/Hopembelian.h"
#include "purchases/windows/TPembelian.h"
#include "purchases/windows/daftar.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"
#include "tests/support/dua_pengguna.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

class DaftarOrderBeli : public ::testing::Test {
protected:
    void SetUp() override
    {
        mulaiHariUji(sesi);  // today 5 March 2026
        d.jalankan(QStringLiteral(
            "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'PT Sumber', '02.111', "
            "'Hutang Dagang');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, harga_beli, perkiraan_barang, deskripsi_barang, "
            "Status, ppn) VALUES ('A1', 'Gula', 'PCS', 'DUS', 12, 1000, '01.131', 'Persediaan Barang Dagang', "
            "'Aktif', 'y');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, harga_beli, perkiraan_barang, deskripsi_barang, "
            "Status, ppn) VALUES ('B1', 'Kopi', 'PCS', 'PCS', 1, 2000, '01.131', 'Persediaan Barang Dagang', "
            "'Aktif', 'n')"));
        // Open: one due today, one ordered years ago and due on the last day; received; expired.
        order("PO0326010001", "2026-03-01", "2026-03-05", "b", 100);
        order("PO0320010002", "2020-01-01", "2026-03-10", "b", 0);
        order("PO0326010003", "2026-03-01", "2026-03-06", "s", 0);
        order("PO0326010004", "2026-03-01", "2026-03-07", "k", 0);
        order("PO0326010005", "2026-03-01", "2026-03-11", "b", 0);  // after the range
    }
    void TearDown() override
    {
        w.reset();
        t.reset();
        hapusTertunda();
        jam::setel({});
    }

    void order(const char* no, const char* tanggal, const char* kirim, const char* status, double uangMuka) const
    {
        d.jalankan(QStringLiteral(
                       "INSERT INTO horbeli (no_po, tanggal, tgl_kirim, kadaluwarsa, status, kode_pemasok, nama_pemasok, "
                       "no_ref, keterangan, total, biaya_kirim, totals, masa, uang_muka, uang_muka2, sisa2) VALUES "
                       "('%1', '%2', '%3', '%3', '%4', 'S01', 'PT Sumber', 'R-1', 'Order %1', 2400, 0, 2400, 7, %5, "
                       "%5, 2400 - %5);"
                       "INSERT INTO dorbeli (ID, no_po, kode_barang, nama_barang, jumlah_order, jumlah_terima, sisa, "
                       "satuan1, satuan2, satuan3, harga, total) VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM "
                       "dorbeli), '%1', 'A1', 'Gula', 2, 0, 2, 'DUS', 'DUS', 'DUS', 1200, 2400)")
                       .arg(QLatin1String(no), QLatin1String(tanggal), QLatin1String(kirim), QLatin1String(status))
                       .arg(uangMuka));
    }

    Hopembelian& buka(TPembelian* pembelian = nullptr)
    {
        w = std::make_unique<Hopembelian>(d.db(), sesi, pembelian);
        w->DTPicker2->setDate(QDate(2026, 3, 10));
        w->show();
        return *w;
    }

    TPembelian& bukaPembelian()
    {
        t = std::make_unique<TPembelian>(d.db(), sesi);
        t->show();
        return *t;
    }

    static QStringList nomor(const QTableView* v) { return kolomGrid(v, 0); }

    Sesi sesi;
    DatabaseUji d;
    ui::PerekamPesan perekam;
    std::unique_ptr<TPembelian> t;
    std::unique_ptr<Hopembelian> w;
};

}  // namespace

// The list opens on every open order, the one due after the usual range too.
TEST_F(DaftarOrderBeli, TerbukaPadaSemuaOrderTerbuka)
{
    Hopembelian h(d.db(), sesi, nullptr);
    EXPECT_EQ(h.DTPicker1->date(), QDate(2026, 3, 5));
    EXPECT_EQ(h.DTPicker2->date(), QDate(2026, 3, 11));
    h.show();
    EXPECT_EQ(nomor(h.ListView1), (QStringList{"PO0326010001", "PO0320010002", "PO0326010005"}));
}

TEST_F(DaftarOrderBeli, TabRentangCatDanTombol)
{
    Hopembelian& h = buka();
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Order Pembelian"));
    EXPECT_EQ(nomor(h.ListView1), (QStringList{"PO0326010001", "PO0320010002"}));
    EXPECT_TRUE(h.dicatHariIni(0));
    EXPECT_FALSE(h.dicatHariIni(1));
    EXPECT_TRUE(h.cmdpilih->isEnabled());
    EXPECT_TRUE(h.cmdkoreksi->isEnabled());
    EXPECT_FALSE(h.cmdhapus->isEnabled());
    EXPECT_TRUE(h.cmd_cetak->isVisible());
    EXPECT_FALSE(h.cmd_cetak2->isVisible());

    // An order with something received keeps "Pilih" but not "Edit"; the detail shows it.
    d.jalankan(QStringLiteral("UPDATE dorbeli SET jumlah_terima = 1, sisa = 1 WHERE no_po = 'PO0326010001'"));
    pilihBaris(h.ListView1, 0);
    EXPECT_FALSE(h.cmdkoreksi->isEnabled());
    EXPECT_TRUE(h.cmdpilih->isEnabled());
    EXPECT_EQ(h.txtuangmuka->text(), QStringLiteral("100.00"));
    EXPECT_EQ(h.txtsisa->text(), QStringLiteral("2,300.00"));
    EXPECT_EQ(h.flexgrid->item(0, 1)->text(), QStringLiteral("A1"));
    EXPECT_EQ(h.flexgrid->item(0, 7)->text(), QStringLiteral("1"));
    EXPECT_TRUE(h.flexgrid->isColumnHidden(5));
    EXPECT_TRUE(h.flexgrid->isColumnHidden(6));

    // The other tabs: never painted, delete only there.
    h.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(nomor(h.ListView2), QStringList{"PO0326010003"});
    EXPECT_FALSE(h.cmdpilih->isEnabled());
    EXPECT_FALSE(h.cmdkoreksi->isEnabled());
    EXPECT_TRUE(h.cmdhapus->isEnabled());
    EXPECT_TRUE(h.cmd_cetak2->isVisible());
    EXPECT_TRUE(h.flexgrid->rowCount() == 0 && h.txttotal->text() == QStringLiteral("0.00"));
    h.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(nomor(h.ListView3), QStringList{"PO0326010004"});

    // "Hapus": asked first; "No" keeps it, "Yes" removes the order and its lines only.
    d.jalankan(QStringLiteral("INSERT INTO jhutang (no_ref, debet, sisa) VALUES ('PO0326010004', 5, 5)"));
    pilihBaris(h.ListView3, 0);
    perekam.jawabBerikut(false);
    h.cmdhapus->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Anda yakin ingin menghapus data ini?"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM horbeli WHERE no_po = 'PO0326010004'")), "1");
    perekam.jawabBerikut(true);
    h.cmdhapus->click();
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM horbeli WHERE no_po = 'PO0326010004'")), "0");
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM dorbeli WHERE no_po = 'PO0326010004'")), "0");
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM jhutang")), "1");
    EXPECT_TRUE(nomor(h.ListView3).isEmpty());
    EXPECT_FALSE(h.cmdhapus->isEnabled());

    // A range change with the open tab on show: its buttons again.
    h.SSTab1->setCurrentIndex(0);
    h.DTPicker1->setDate(QDate(2026, 3, 6));
    EXPECT_EQ(nomor(h.ListView1), QStringList{"PO0320010002"});
    EXPECT_TRUE(h.cmdpilih->isEnabled());
    EXPECT_FALSE(h.cmdhapus->isEnabled());
}

// "Tutup Order" on an expired order still holding its down payment: asked first, naming the
// credit; "Ya" closes it (on to the received tab) and the supplier gets the credit.
TEST_F(DaftarOrderBeli, TutupOrderKadaluwarsa)
{
    d.jalankan(QStringLiteral("UPDATE horbeli SET uang_muka = 300, uang_muka2 = 300 WHERE no_po = 'PO0326010004';"
                              "INSERT INTO jhutang (no_ref, kode_pemasok, debet, sisa) VALUES ('PO0326010004', 'S01', 300, 300)"));
    Hopembelian& h = buka();
    h.SSTab1->setCurrentIndex(2);
    ASSERT_TRUE(h.cmdtutup->isEnabled());
    pilihBaris(h.ListView3, 0);
    perekam.jawabBerikut(false);
    h.cmdtutup->click();
    EXPECT_EQ(perekam.terakhir(),
              QStringLiteral("Order PO0326010004 akan ditutup: sisa barang yang belum diterima tidak akan diterima lagi, "
                             "dan uang muka yang belum terpakai sebesar 300.00 menjadi kredit PT Sumber. Lanjutkan?"));
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT Status FROM horbeli WHERE no_po = 'PO0326010004'")), "k");
    perekam.jawabBerikut(true);
    h.cmdtutup->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_TRUE(nomor(h.ListView3).isEmpty());
    EXPECT_TRUE(nomor(h.ListView2).contains(QStringLiteral("PO0326010004")));
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT printf('%.2f', sisa) FROM hutang WHERE no_ref = 'PO0326010004'")),
              "-300.00");
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT printf('%.2f', uang_muka) FROM horbeli WHERE no_po = 'PO0326010004'")), "0.00");
}

// "Pilih": the order's rest into the purchase frame as a receipt, with VAT-inclusive lines split;
// the list closes.
TEST_F(DaftarOrderBeli, PilihMengisiPembelianDariOrder)
{
    d.jalankan(QStringLiteral("UPDATE tambahan SET Status = 'y' WHERE aplikasi = 'includeppnbeli';"
                              "UPDATE dorbeli SET jumlah_terima = 6, sisa = 18, satuan2 = 'PCS', satuan3 = 'PCS', "
                              "harga = 100 WHERE no_po = 'PO0326010001';"
                              "UPDATE horbeli SET uang_muka = 40 WHERE no_po = 'PO0326010001'"));
    TPembelian& p = bukaPembelian();
    Hopembelian& h = buka(&p);
    pilihBaris(h.ListView1, 0);
    h.cmdpilih->click();
    EXPECT_FALSE(h.isVisible());
    EXPECT_TRUE(p.Optorder->isChecked());
    EXPECT_EQ(p.Text5->text(), QStringLiteral("PO0326010001"));
    EXPECT_EQ(p.txtkode->text(), QStringLiteral("S01"));
    EXPECT_EQ(p.txtket->text(), QStringLiteral("Order PO0326010001"));
    EXPECT_EQ(p.txtuangmuka->text(), QStringLiteral("40.00"));  // not uang_muka2
    EXPECT_EQ(p.tjumlah->text(), QStringLiteral("0.00"));
    EXPECT_EQ(p.jumlahBaris(TPembelian::HBeli), 1);
    EXPECT_EQ((QStringList{p.sel(TPembelian::HBeli, 1, 3), p.sel(TPembelian::HBeli, 1, 4),
                           p.sel(TPembelian::HBeli, 1, 5), p.sel(TPembelian::HBeli, 1, 6)}),
              (QStringList{"18", "PCS", "100.00", "1,800.00"}));
    // The VAT contained in the line is split off; the grand total carries it.
    const double ppn = angka::baca(p.TxtPPn->text());
    EXPECT_GT(ppn, 0);
    EXPECT_NEAR(angka::baca(p.totals->text()), angka::baca(p.txttotal->text()) + angka::baca(p.txtbiaya->text()) + ppn, 0.005);
    EXPECT_NEAR(angka::baca(p.totals->text()), 1800 + angka::baca(p.txtbiaya->text()), 0.005);
    EXPECT_NEAR(angka::baca(p.txtsisa->text()), angka::baca(p.totals->text()) - 40, 0.005);
    EXPECT_FALSE(p.tkode->isVisible());
}

// "Pilih" opens the purchase window only for a user who may make purchases (right 9): the list
// itself needs no more than right 10.
TEST_F(DaftarOrderBeli, PilihMenanyakanHakTransaksiPembelian)
{
    static int dibuka;
    dibuka = 0;
    ui::daftarJendela(QStringLiteral("TPembelian"), [](const ui::KonteksJendela& k) -> QWidget* {
        ++dibuka;
        return new QWidget(k.induk);
    });
    sesi.hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
    sesi.hak[hak::transaksiBeli - 1] = QLatin1Char('0');
    sesi.hakBerlaku = true;
    Hopembelian& h = buka();
    pilihBaris(h.ListView1, 0);
    h.cmdpilih->click();
    EXPECT_EQ(dibuka, 0);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Maaf keterbatasan Hak Akses... "));
    h.cmdkoreksi->click();
    EXPECT_EQ(dibuka, 0);

    sesi.hak[hak::transaksiBeli - 1] = QLatin1Char('1');
    Hopembelian& boleh = buka();
    pilihBaris(boleh.ListView1, 0);
    boleh.cmdpilih->click();
    EXPECT_EQ(dibuka, 1);
    daftarJendelaPurchases();
}

TEST_F(DaftarOrderBeli, PilihOrderYangTerhapus)
{
    TPembelian& p = bukaPembelian();
    Hopembelian& h = buka(&p);
    pilihBaris(h.ListView1, 1);
    d.jalankan(QStringLiteral("DELETE FROM horbeli WHERE no_po = 'PO0320010002'"));
    h.cmdpilih->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Ada kesalahan proses , Silahkan ulangi ! "));
    EXPECT_TRUE(h.isVisible());
    EXPECT_TRUE(p.Text5->text().isEmpty());
    EXPECT_EQ(p.jumlahBaris(TPembelian::HBeli), 0);
}

// "Edit": the order frame from the order with its dates, the down payment locked, "Update" shown;
// "Update" writes it back.
TEST_F(DaftarOrderBeli, EditLaluUpdate)
{
    TPembelian& p = bukaPembelian();
    Hopembelian& h = buka(&p);
    pilihBaris(h.ListView1, 1);
    h.cmdkoreksi->click();
    EXPECT_FALSE(h.isVisible());
    EXPECT_TRUE(p.Frame11->isVisible());
    EXPECT_EQ(p.txtnomor0->text(), QStringLiteral("PO0320010002"));
    EXPECT_EQ(p.DTPicker10->date(), QDate(2020, 1, 1));
    EXPECT_EQ(p.DTPicker20->date(), QDate(2026, 3, 10));
    EXPECT_EQ(p.Text60->text(), QStringLiteral("7"));
    EXPECT_TRUE(p.txtuangmuka0->isReadOnly());
    EXPECT_TRUE(p.cmdupdate->isVisible());
    EXPECT_FALSE(p.cmdsimpan0->isEnabled());
    EXPECT_EQ(p.sel(TPembelian::HOrder, 1, 3), QStringLiteral("2"));
    p.txtket0->setText(QStringLiteral("Diubah"));
    p.cmdupdate->click();
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT keterangan || ' ' || tanggal || ' ' || kadaluwarsa FROM horbeli "
                                           "WHERE no_po = 'PO0320010002'")),
              QStringLiteral("Diubah 2020-01-01 2020-01-08"));
}

// Two programs on one file pick the same order "Dari Order" and press "Simpan": the first is
// saved, the second is told the order was received meanwhile and writes nothing.
TEST_F(DaftarOrderBeli, DuaJendelaMenerimaOrderYangSama)
{
    uji::DuaPengguna dua(d);
    const auto pilihDi = [&](const QSqlDatabase& db) {
        auto p = std::make_unique<TPembelian>(db, sesi);
        p->show();
        Hopembelian h(db, sesi, p.get());
        h.DTPicker2->setDate(QDate(2026, 3, 10));
        h.show();
        pilihBaris(h.ListView1, 1);  // PO0320010002, no down payment
        h.cmdpilih->click();
        EXPECT_EQ(p->Text5->text(), QStringLiteral("PO0320010002"));
        return p;
    };
    const std::unique_ptr<TPembelian> a = pilihDi(dua.a);
    const std::unique_ptr<TPembelian> b = pilihDi(dua.b);
    a->cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    const std::vector<std::string> sesudahA = sidikBerkas(d.db());
    b->cmdsimpan->click();
    EXPECT_TRUE(perekam.terakhir().contains(QStringLiteral("Order PO0320010002 sudah diterima seluruhnya")))
        << perekam.terakhir().toStdString();
    EXPECT_TRUE(b->cmdsimpan->isEnabled());
    EXPECT_EQ(sidikBerkas(d.db()), sesudahA);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT status || ' ' || sisa FROM horbeli WHERE no_po = 'PO0320010002'")),
              QStringLiteral("s 0.0"));
}

TEST_F(DaftarOrderBeli, LimaPuluhRibuOrderCepat)
{
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
        "INSERT INTO horbeli (no_po, tanggal, tgl_kirim, status, nama_pemasok, totals, uang_muka2, keterangan) "
        "SELECT 'PX' || i, '2026-01-01', '2026-03-08', 'b', 'PT Sumber', i, 0, 'Order' FROM n"));
    Hopembelian& h = buka();
    QElapsedTimer jam;
    jam.start();
    h.isi_data();
    uji::catatWaktu("DaftarOrderBeli: 50.000 order dibaca (ms)", jam.elapsed(), 1500, "1,5 s");
    EXPECT_EQ(h.ListView1->model()->rowCount(), 50002);
}

// A receipt line asking for more than is left of its order line is cut back to the rest.
TEST_F(DaftarOrderBeli, CekOrderMemotongKeSisaOrder)
{
    TPembelian& p = bukaPembelian();
    Hopembelian& h = buka(&p);
    pilihBaris(h.ListView1, 0);
    h.cmdpilih->click();
    ASSERT_EQ(p.jumlahBaris(TPembelian::HBeli), 1);
    p.FlexGrid->setCurrentCell(0, 1);
    emit p.FlexGrid->cellClicked(0, 1);
    p.txtjumlah->setText(QStringLiteral("3"));
    p.Text1->setText(QStringLiteral("DUS"));
    QTest::keyClick(p.Text1, Qt::Key_Return);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Jumlah pengambilan melebihi sisa jumlah pesanan"));
    EXPECT_EQ(p.sel(TPembelian::HBeli, 1, 3), QStringLiteral("2"));
    EXPECT_EQ(p.sel(TPembelian::HBeli, 1, 4), QStringLiteral("DUS"));
    // Held to the rest at the order's own price: 12 × 100.00 a piece, not the item's last price.
    EXPECT_EQ(p.sel(TPembelian::HBeli, 1, 5), QStringLiteral("1,200.00"));

    // Within the rest: priced, no message.
    perekam.bersihkan();
    p.txtjumlah->setText(QStringLiteral("24"));
    p.Text1->setText(QStringLiteral("PCS"));
    QTest::keyClick(p.Text1, Qt::Key_Return);
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_EQ(p.sel(TPembelian::HBeli, 1, 3), QStringLiteral("24"));
}

// "Cetak Ulang" of each tab prints the order selected in its own list; with none selected the
// slip is not found.
TEST_F(DaftarOrderBeli, CetakUlangOrderTerpilihTiapTab)
{
    Hopembelian& h = buka();
    const auto cetak = [&](QPushButton* tombol) {
        perekam.bersihkan();
        tombol->click();
        platform::laporan::Pratinjau* p = platform::laporan::pratinjauTerbuka(QStringLiteral("obelireport"));
        if (!p)
            return QStringList();
        const QStringList nomor = p->dokumen().teksDari(QStringLiteral("Label2"));
        delete p;
        return nomor;
    };
    EXPECT_TRUE(h.cmd_cetak->isEnabled());
    EXPECT_EQ(cetak(h.cmd_cetak), QStringList());
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data Tidak Ditemukan!"));

    pilihBaris(h.ListView1, 1);
    EXPECT_EQ(cetak(h.cmd_cetak), QStringList{"PO0320010002"});
    EXPECT_TRUE(perekam.teks().isEmpty());
    h.SSTab1->setCurrentIndex(1);
    pilihBaris(h.ListView2, 0);
    EXPECT_EQ(cetak(h.cmd_cetak2), QStringList{"PO0326010003"});
    h.SSTab1->setCurrentIndex(2);
    pilihBaris(h.ListView3, 0);
    EXPECT_EQ(cetak(h.cmd_cetak3), QStringList{"PO0326010004"});
    EXPECT_TRUE(perekam.teks().isEmpty());
}
