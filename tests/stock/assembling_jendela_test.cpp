// "Proses Produksi", "Daftar Assembling Berulang" and the group windows offscreen: the finished
// item through the picker, material lines through the stock line grid with the assembling's
// refusals, the unit cost and "=", the save with its question and refusals, the note, the
// templates stored and taken back, and the groups kept, switched off and on again; and a quantity
// left by a click in the costing and the assembling, saved as shown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/angka.h"
#include "core/sesi.h"
#include "masterdata/windows/Dbarang3.h"
#include "masterdata/windows/model_barang.h"
#include "stock/windows/Costing.h"
#include "platform/report/pratinjau.h"
#include "stock/windows/GridStok.h"
#include "stock/windows/Isigroupassembling.h"
#include "stock/windows/Produksi.h"
#include "stock/windows/RAssembling.h"
#include "stock/windows/daftar.h"
#include "stock/windows/dassembling.h"
#include "stock/windows/groupAssTA.h"
#include "tests/ledger/akun_uji.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/stock/assembling_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

const QString pesanLebih = QStringLiteral("Jumlah pengambilan melebihi stok yang tersedia!");

class JendelaProduksi : public AssemblingUji {
protected:
    void SetUp() override
    {
        AssemblingUji::SetUp();
        mulaiHariUji(sesi);
    }
    void TearDown() override
    {
        w.reset();
        costing_.reset();
        hapusTertunda();
        AssemblingUji::TearDown();
    }

    Produksi& buka()
    {
        w = std::make_unique<Produksi>(d.db(), sesi);
        w->show();
        return *w;
    }

    void grup(const char* nama) const { assembling::tambahGrup(d.db(), sesi.userId, QString::fromLatin1(nama)); }

    // "Hasil": the item of that code picked from the picker.
    static void pilihHasil(Produksi& p, const QString& kode)
    {
        p.Command1->click();
        Dbarang3* pemilih = Dbarang3::aktif();
        ASSERT_NE(pemilih, nullptr);
        ASSERT_TRUE(pemilih->cmdProduksi2->isVisibleTo(pemilih));
        for (int r = 0; r < pemilih->model()->rowCount(); ++r)
            if (pemilih->model()->index(r, 1).data().toString() == kode)
                pemilih->flexgrid->setCurrentIndex(pemilih->model()->index(r, 1));
        pemilih->cmdProduksi2->click();
    }

    // A line as typed: the key and Enter, the quantity and Enter, the unit and Enter (the stock
    // check), then Enter on the price, which commits it.
    static void ketikBaris(Produksi& p, const QString& kunci, const QString& jumlah, const QString& satuan = {})
    {
        GridStok* g = p.grid;
        g->tkode->setText(kunci);
        enter(g->tkode);
        g->txtjumlah->setText(jumlah);
        enter(g->txtjumlah);
        if (!satuan.isEmpty())
            g->Text1->setText(satuan);
        enter(g->Text1);
        enter(g->jual);
    }

    // "Costing" with its expense account and description, ready for line A.
    void bukaCosting()
    {
        costing_ = std::make_unique<Costing>(d.db(), sesi);
        costing_->show();
        costing_->txtkode->setText(kBiayaPerlengkapan);
        costing_->txtnama->setText(QStringLiteral("Biaya Perlengkapan Kantor"));
        costing_->txtket->setText(QStringLiteral("Pemakaian kantor"));
    }

    // Item A by its code and Enter on line 1, the quantity box selected, in the active window
    // (focus changes reach the boxes of the active window only, as on a desktop).
    static void barisA(GridStok* g)
    {
        QApplication::setActiveWindow(g->window());
        g->tkode->setText(QStringLiteral("A"));
        enter(g->tkode);
        g->txtjumlah->selectAll();
    }

    Sesi sesi;
    ui::PerekamPesan perekam;
    std::unique_ptr<Produksi> w;
    std::unique_ptr<Costing> costing_;
};

}  // namespace

TEST_F(JendelaProduksi, TerbukaDenganGrupAktif)
{
    daftarJendelaStock();
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("Produksi")));
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("dassembling")));

    // No active group: said, and the box shows "-".
    grup("Lama");
    assembling::ubahGrup(d.db(), sesi.userId, 1, QStringLiteral("Lama"), true);
    Produksi& p = buka();
    EXPECT_EQ(perekam.terakhir(), assembling::pesanTidakAdaGrupAktif());
    EXPECT_EQ(perekam.semua().value(0).judul, QStringLiteral("Pesan"));
    EXPECT_EQ(p.Combo2->currentText(), QStringLiteral("-"));
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Proses Produksi"));
    EXPECT_EQ(p.txtnomor->text(), QStringLiteral("PP0326010001"));
    EXPECT_EQ(p.txtket->text(), QStringLiteral("Assembling"));
    EXPECT_EQ(p.txtref->text(), QStringLiteral("-"));
    EXPECT_EQ(p.Text5->text(), QStringLiteral("1"));
    EXPECT_EQ(p.txttotal->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(p.Text8->isVisible());
    EXPECT_TRUE(p.cmdsimpan->isEnabled());
    EXPECT_FALSE(p.CmdCetak->isEnabled());
    EXPECT_TRUE(p.Command2->isEnabled());
    EXPECT_FALSE(p.Command3->isEnabled());

    grup("Roti");
    grup("Kue");
    perekam.bersihkan();
    Produksi& q = buka();
    EXPECT_TRUE(perekam.semua().isEmpty());
    ASSERT_EQ(q.Combo2->count(), 2);
    EXPECT_EQ(q.Combo2->currentText(), QStringLiteral("Roti"));
}

TEST_F(JendelaProduksi, BarisBahanDanHargaSatuan)
{
    grup("Roti");
    Produksi& p = buka();
    GridStok* g = p.grid;

    // A material before the finished item.
    g->tkode->setText(QStringLiteral("A"));
    enter(g->tkode);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Silahkan pilih Kode Barang yang dihasilkan terlebih dahulu ..."));
    EXPECT_EQ(g->jumlahBaris(), 0);

    pilihHasil(p, QStringLiteral("P"));
    EXPECT_EQ(p.Text3->text(), QStringLiteral("P"));
    EXPECT_EQ(p.Text4->text(), QStringLiteral("Parsel"));
    EXPECT_EQ(p.Text5->text(), QStringLiteral("1"));
    EXPECT_EQ(p.Text6->text(), QStringLiteral("PCS"));
    EXPECT_EQ(p.Text7->text(), QStringLiteral("10.00"));

    // The finished item as its own material, typed or picked.
    perekam.bersihkan();
    g->tkode->setText(QStringLiteral("p"));
    enter(g->tkode);
    EXPECT_EQ(perekam.terakhir(), Dbarang3::pesanSamaDenganProduk());
    EXPECT_EQ(g->jumlahBaris(), 0);
    g->tkode->clear();
    enter(g->tkode);
    Dbarang3* pemilih = Dbarang3::aktif();
    ASSERT_NE(pemilih, nullptr);
    EXPECT_TRUE(pemilih->cmdproduksi->isVisibleTo(pemilih));
    pemilih->close();

    // A holds 10 in the warehouse and 3 on the shelf: 11 is refused, the shelf does not count.
    perekam.bersihkan();
    g->tkode->setText(QStringLiteral("A"));
    enter(g->tkode);
    g->txtjumlah->setText(QStringLiteral("11"));
    enter(g->txtjumlah);
    enter(g->Text1);
    EXPECT_EQ(perekam.terakhir(), pesanLebih);
    EXPECT_EQ(g->txtjumlah->text(), QStringLiteral("1"));
    // The request is not rounded: 10.4 of the 10 there is short too, 10 is not.
    for (const char* jumlah : {"10.4", "10.0001"}) {
        perekam.bersihkan();
        g->txtjumlah->setText(QString::fromLatin1(jumlah));
        enter(g->txtjumlah);
        enter(g->Text1);
        EXPECT_EQ(perekam.terakhir(), pesanLebih) << jumlah;
    }
    perekam.bersihkan();
    g->txtjumlah->setText(QStringLiteral("10"));
    enter(g->txtjumlah);
    enter(g->Text1);
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    g->txtjumlah->setText(QStringLiteral("2"));
    enter(g->txtjumlah);
    enter(g->Text1);
    enter(g->jual);
    ketikBaris(p, QStringLiteral("B"), QStringLiteral("3"));
    EXPECT_EQ(g->jumlahBaris(), 2);
    EXPECT_EQ(p.txttotal->text(), QStringLiteral("3,500.00"));
    // The unit cost follows the total over the quantity shown (still 1).
    EXPECT_EQ(p.Text7->text(), QStringLiteral("3,500.00"));

    // "=": the quantity becomes the sum of the line quantities, 2 + 3.
    QTest::keyClick(p.Text5, Qt::Key_Equal);
    EXPECT_EQ(p.Text5->text(), QStringLiteral("5"));
    EXPECT_EQ(p.Text7->text(), QStringLiteral("700.00"));

    // Enter on 0: refused, the unit cost shows 0.00 (no division by 0).
    perekam.bersihkan();
    p.Text5->setText(QStringLiteral("0"));
    enter(p.Text5);
    EXPECT_EQ(perekam.terakhir(), assembling::pesanJumlahSalah());
    EXPECT_EQ(p.Text7->text(), QStringLiteral("0.00"));
    p.Text5->setText(QStringLiteral("3"));
    enter(p.Text5);
    EXPECT_EQ(p.Text7->text(), QStringLiteral("1,166.67"));
    // A quantity typed without Enter is priced as well: the save values the receipt at 3,500 ÷ 7.
    p.Text5->selectAll();
    QTest::keyClicks(p.Text5, QStringLiteral("7"));
    EXPECT_EQ(p.Text7->text(), QStringLiteral("500.00"));
}

TEST_F(JendelaProduksi, ProsesCetakDanRecurring)
{
    grup("Roti");
    Produksi& p = buka();
    // No lines: refused before the question.
    pilihHasil(p, QStringLiteral("P"));
    p.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{assembling::pesanBelumLengkap()});

    ketikBaris(p, QStringLiteral("A"), QStringLiteral("2"));
    ketikBaris(p, QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("BOX"));
    p.Text5->setText(QStringLiteral("4"));
    enter(p.Text5);
    EXPECT_EQ(p.txttotal->text(), QStringLiteral("4,400.00"));
    EXPECT_EQ(p.Text7->text(), QStringLiteral("1,100.00"));

    // Answered No: nothing written.
    perekam.bersihkan();
    perekam.jawabBerikut(false);
    p.cmdsimpan->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, assembling::tanyaProses());
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("PESAN"));
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM hproduksi")), 0);

    perekam.bersihkan();
    p.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nomor, kode, jumlah, hpp, \"Group\" FROM hproduksi")),
              QStringList{QStringLiteral("PP0326010001|P|4|1100|Roti")});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, jumlah, satuan, harga, total, barcode FROM dproduksi ORDER BY ID")),
              (QStringList{QStringLiteral("A|2|PCS|1000|2000|8991234567890"), QStringLiteral("C|1|BOX|2400|2400|-")}));
    EXPECT_EQ(stok("P").section(QLatin1Char('|'), 0, 1), QStringLiteral("19|5"));
    EXPECT_FALSE(p.cmdsimpan->isEnabled());
    EXPECT_TRUE(p.CmdCetak->isEnabled());
    EXPECT_FALSE(p.Command2->isEnabled());
    EXPECT_TRUE(p.Command3->isEnabled());

    p.CmdCetak->click();
    platform::laporan::Pratinjau* nota = platform::laporan::pratinjauTerbuka(QStringLiteral("CtkProduksi"));
    ASSERT_NE(nota, nullptr);
    EXPECT_EQ(nota->dokumen().teksDari(QStringLiteral("lblNomor")), QStringList{QStringLiteral("PP0326010001")});
    EXPECT_EQ(nota->dokumen().teksDari(QStringLiteral("txtTotals")), QStringList{QStringLiteral("4,400.00")});
    delete nota;

    perekam.bersihkan();
    p.Command3->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_FALSE(p.Command3->isEnabled());
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nomor, keterangan, kode, jumlah, total FROM hrassembling")),
              QStringList{QStringLiteral("PP0326010001|Assembling|P|4|4400")});

    // A new document, then the template taken back at today's cost of A.
    p.cmdbaru->click();
    EXPECT_EQ(p.txtnomor->text(), QStringLiteral("PP0326010002"));
    EXPECT_EQ(p.grid->jumlahBaris(), 0);
    EXPECT_TRUE(p.Text3->text().isEmpty());
    d.jalankan(QStringLiteral("UPDATE barang SET hpp = 1200 WHERE kode = 'A'"));
    p.Command2->click();
    auto* daftar = p.findChild<RAssembling*>();
    ASSERT_NE(daftar, nullptr);
    EXPECT_EQ(daftar->windowTitle(), QStringLiteral("Daftar Assembling Berulang"));
    ASSERT_EQ(daftar->ListView1->rowCount(), 1);
    perekam.bersihkan();
    daftar->cmdambil->click();
    EXPECT_EQ(perekam.terakhir(), assembling::pesanPilihDulu());
    daftar->klik(0);
    EXPECT_EQ(daftar->txttotal->text(), QStringLiteral("4,400.00"));
    ASSERT_EQ(daftar->flexgrid->rowCount(), 2);
    EXPECT_EQ(daftar->flexgrid->item(1, 6)->text(), QStringLiteral("2,400.00"));
    daftar->cmdambil->click();
    hapusTertunda();
    EXPECT_EQ(p.findChild<RAssembling*>(), nullptr);
    EXPECT_EQ(p.Text3->text(), QStringLiteral("P"));
    EXPECT_EQ(p.Text5->text(), QStringLiteral("4"));
    EXPECT_EQ(p.grid->jumlahBaris(), 2);
    EXPECT_EQ(p.grid->sel(1, GridStok::KHarga), QStringLiteral("1,200.00"));
    EXPECT_EQ(p.grid->sel(2, GridStok::KHarga), QStringLiteral("2,400.00"));
    EXPECT_EQ(p.txttotal->text(), QStringLiteral("4,800.00"));
    EXPECT_EQ(p.Text7->text(), QStringLiteral("1,200.00"));

    // A material gone: said, no line counted, the list stays open.
    p.Command2->click();
    daftar = p.findChild<RAssembling*>();
    ASSERT_NE(daftar, nullptr);
    // The saved assembling names C, so the file keeps its row; the row takes another code instead.
    d.jalankan(QStringLiteral("UPDATE barang SET kode = 'C-LAMA' WHERE kode = 'C'"));
    daftar->klik(0);
    perekam.bersihkan();
    daftar->cmdambil->click();
    EXPECT_EQ(perekam.terakhir(), assembling::pesanBahanTidakAda(QStringLiteral("C")));
    EXPECT_EQ(p.grid->jumlahBaris(), 0);
    EXPECT_EQ(p.grid->barisAktif(), 1);

    // "Hapus ": asked, then gone; with no template left both buttons are off.
    perekam.bersihkan();
    daftar->cmdhapus->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Anda Ingin Menghapus data Recurring ini ?"));
    EXPECT_EQ(daftar->ListView1->rowCount(), 0);
    EXPECT_FALSE(daftar->cmdambil->isEnabled());
    EXPECT_FALSE(daftar->cmdhapus->isEnabled());
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM drassembling")), 0);
}

TEST_F(JendelaProduksi, StokAkhirNolDitolakSetelahPertanyaan)
{
    grup("Roti");
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = -3, jumlah_etalase = 0 WHERE kode = 'P'"));
    Produksi& p = buka();
    pilihHasil(p, QStringLiteral("P"));
    ketikBaris(p, QStringLiteral("B"), QStringLiteral("2"));
    p.Text5->setText(QStringLiteral("3"));
    enter(p.Text5);
    perekam.bersihkan();
    p.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), (QStringList{assembling::tanyaProses(), assembling::pesanStokAkhirNol()}));
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM hproduksi")), 0);
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2")), 0);
    EXPECT_TRUE(p.cmdsimpan->isEnabled());
}

TEST_F(JendelaProduksi, GrupDisimpanDimatikanDanDiaktifkan)
{
    dassembling daftar(d.db(), sesi.userId);
    daftar.show();
    EXPECT_EQ(daftar.flexgrid->rowCount(), 0);
    daftar.cmdbaru->click();
    auto* isi = daftar.findChild<Isigroupassembling*>();
    ASSERT_NE(isi, nullptr);
    EXPECT_EQ(isi->Label1->text(), QStringLiteral("ISI DATA GROUP ASSEMBLING"));
    EXPECT_FALSE(isi->cmdupdate->isVisible());
    EXPECT_FALSE(isi->Check1->isVisible());

    isi->cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), assembling::pesanGrupKosong());
    for (const char* nama : {"Roti", "Kue"}) {
        isi->Text1->setText(QString::fromLatin1(nama));
        isi->cmdsimpan->click();
        EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data berhasil disimpan!"));
        EXPECT_TRUE(isi->Text1->text().isEmpty());
    }
    // At once at the end of the list, numbered after the others.
    ASSERT_EQ(daftar.flexgrid->rowCount(), 2);
    EXPECT_EQ(daftar.flexgrid->item(1, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(daftar.flexgrid->item(1, 2)->text(), QStringLiteral("Kue"));
    isi->close();
    hapusTertunda();

    // "Edit" of Roti with " Tidak Aktif": off the active list, onto the inactive one.
    daftar.flexgrid->setCurrentCell(0, 1);
    daftar.cmdedit->click();
    isi = daftar.findChild<Isigroupassembling*>();
    ASSERT_NE(isi, nullptr);
    EXPECT_EQ(isi->Label1->text(), QStringLiteral("EDIT DATA GROUP ASSEMBLING"));
    EXPECT_EQ(isi->Text1->text(), QStringLiteral("Roti"));
    EXPECT_TRUE(isi->cmdupdate->isVisible());
    EXPECT_FALSE(isi->cmdsimpan->isVisible());
    daftar.cmdta->click();
    auto* ta = daftar.findChild<groupAssTA*>();
    ASSERT_NE(ta, nullptr);
    EXPECT_EQ(ta->flexgrid->rowCount(), 0);
    isi->Check1->setChecked(true);
    isi->cmdupdate->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Update data berhasil!"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nama, Status FROM gassembling ORDER BY ID")),
              (QStringList{"Roti|t", "Kue|a"}));
    ASSERT_EQ(daftar.flexgrid->rowCount(), 1);
    ASSERT_EQ(ta->flexgrid->rowCount(), 1);
    EXPECT_EQ(ta->flexgrid->item(0, 2)->text(), QStringLiteral("Roti"));

    // Switched on again: back in its place on the active list.
    ta->cmdaktif->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data berhasil diaktifkan !"));
    EXPECT_EQ(ta->flexgrid->rowCount(), 0);
    ASSERT_EQ(daftar.flexgrid->rowCount(), 2);
    EXPECT_EQ(daftar.flexgrid->item(0, 2)->text(), QStringLiteral("Roti"));
    ta->cmdaktif->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Tidak ada data !"));
}

TEST_F(JendelaProduksi, JumlahDitinggalTanpaEnterDisimpanSepertiTampil)
{
    // Item A (1 PCS at 1,000.00) by its code and Enter, then 5 typed over the quantity and the
    // cell left by a click on the save button: the line, the total and the save all take 5.
    grup("Roti");
    std::unique_ptr<Costing> costing;
    struct Kasus {
        const char* dokumen;
        std::function<QWidget*()> buka;  // the window, ready for line A
        std::function<GridStok*()> grid;
        std::function<QLineEdit*()> total;
        std::function<QPushButton*()> simpan;
        QString baris;  // the stored line A
        QString jurnal;  // the journal's reference
    };
    const QVector<Kasus> kasus = {
        {"costing",
         [&]() -> QWidget* {
             costing = std::make_unique<Costing>(d.db(), sesi);
             costing->show();
             costing->txtkode->setText(kBiayaPerlengkapan);
             costing->txtnama->setText(QStringLiteral("Biaya Perlengkapan Kantor"));
             costing->txtket->setText(QStringLiteral("Pemakaian kantor"));
             return costing.get();
         },
         [&] { return costing->grid; }, [&] { return costing->txttotal; }, [&] { return costing->cmdsimpan; },
         QStringLiteral("SELECT kode, jumlah, harga, total FROM dcosting"), QStringLiteral("CT0326010001")},
        {"assembling",
         [&]() -> QWidget* {
             Produksi& p = buka();
             pilihHasil(p, QStringLiteral("P"));
             return &p;
         },
         [&] { return w->grid; }, [&] { return w->txttotal; }, [&] { return w->cmdsimpan; },
         QStringLiteral("SELECT kode, jumlah, harga, total FROM dproduksi"), QStringLiteral("PP0326010001")},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.dokumen);
        k.buka();
        GridStok* g = k.grid();
        g->tkode->setText(QStringLiteral("A"));
        enter(g->tkode);
        ASSERT_EQ(g->sel(1, GridStok::KTotal), QStringLiteral("1,000.00"));
        g->txtjumlah->selectAll();
        QTest::keyClicks(g->txtjumlah, QStringLiteral("5"));
        EXPECT_EQ(g->sel(1, GridStok::KTotal), QStringLiteral("5,000.00"));
        EXPECT_EQ(k.total()->text(), QStringLiteral("5,000.00"));

        perekam.bersihkan();
        QTest::mouseClick(k.simpan(), Qt::LeftButton);
        EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
        EXPECT_EQ(baris(d.db(), k.baris), QStringList{QStringLiteral("A|5|1000|5000")});
        EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT printf('%.2f', d.kredit) FROM djurnal d JOIN hjurnal h "
                                               "ON h.nomor = d.nomor WHERE h.no_ref = ? AND d.perkiraan = ?"),
                        {k.jurnal, kPersediaanA}),
                  QStringList{QStringLiteral("5000.00")});
    }
    EXPECT_EQ(w->Text7->text(), QStringLiteral("5,000.00"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT hpp FROM hproduksi")), QStringList{QStringLiteral("5000")});
    // (20 × 10 + 5,000) ÷ 21, not the stale (20 × 10 + 1,000) ÷ 21 = 57.14.
    EXPECT_NEAR(hpp("P"), 247.62, 0.005);
    EXPECT_EQ(angka(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'A'")), 0);
}

TEST_F(JendelaProduksi, DiketikLaluDitinggalDenganTabAtauKlikDisimpanSepertiTampil)
{
    // Item A by its code and Enter, its quantity typed in a local habit ("2.500") and left by
    // Tab, its cost typed and left by a click on the save button (the assembling's produced
    // quantity too): each box shows what it read, and the header, the line, the stock log and
    // the journal hold what the window showed. A cost typed over the average cost is refused by
    // the save, naming the item, and nothing is stored: the goods leave at their average cost.
    grup("Roti");
    struct Kasus {
        const char* dokumen;
        std::function<void()> buka;  // the window, ready for line A
        std::function<GridStok*()> grid;
        std::function<QLineEdit*()> total;
        std::function<QLineEdit*()> jumlahHasil;  // the produced quantity, assembling only
        std::function<QPushButton*()> simpan;
        QString nomor;
        QString kepala;  // the stored header's total or unit cost
        QString baris;   // the stored line A
    };
    const QVector<Kasus> kasus = {
        {"costing", [&] { bukaCosting(); }, [&] { return costing_->grid; }, [&] { return costing_->txttotal; },
         [] { return nullptr; }, [&] { return costing_->cmdsimpan; }, QStringLiteral("CT0326010001"),
         QStringLiteral("SELECT printf('%.2f', totals) FROM hcosting"),
         QStringLiteral("SELECT kode, jumlah, harga, total FROM dcosting")},
        {"assembling",
         [&] {
             Produksi& p = buka();
             pilihHasil(p, QStringLiteral("P"));
         },
         [&] { return w->grid; }, [&] { return w->txttotal; }, [&] { return w->Text5; },
         [&] { return w->cmdsimpan; }, QStringLiteral("PP0326010001"),
         QStringLiteral("SELECT printf('%.2f', jumlah * hpp) FROM hproduksi"),
         QStringLiteral("SELECT kode, jumlah, harga, total FROM dproduksi")},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.dokumen);
        k.buka();
        GridStok* g = k.grid();
        barisA(g);
        QTest::keyClicks(g->txtjumlah, QStringLiteral("2.500"));
        QTest::keyClick(g->txtjumlah, Qt::Key_Tab);
        EXPECT_EQ(g->txtjumlah->text(), QStringLiteral("2.5"));
        const auto ketikHarga = [&](const QString& teks) {
            QTest::mouseClick(g->jual, Qt::LeftButton);
            g->jual->selectAll();
            QTest::keyClicks(g->jual, teks);
        };
        ketikHarga(QStringLiteral("1200"));
        if (QLineEdit* hasil = k.jumlahHasil()) {
            QTest::mouseClick(hasil, Qt::LeftButton);
            hasil->selectAll();
            QTest::keyClicks(hasil, QStringLiteral("5"));
        }
        perekam.bersihkan();
        QTest::mouseClick(k.simpan(), Qt::LeftButton);
        EXPECT_EQ(perekam.terakhir(), costing::pesanHargaBukanHpp(QStringLiteral("A")));
        EXPECT_EQ(baris(d.db(), k.kepala), QStringList{});
        EXPECT_TRUE(k.simpan()->isEnabled());

        // Enter on it: said at once, and the line back at the average cost.
        perekam.bersihkan();
        enter(g->jual);
        EXPECT_EQ(perekam.teks(), QStringList{costing::pesanHargaBukanHpp(QStringLiteral("A"))});
        EXPECT_EQ(g->jual->text(), QStringLiteral("1,000.00"));
        perekam.bersihkan();
        QTest::mouseClick(k.simpan(), Qt::LeftButton);
        EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));

        // What the window showed once the boxes were left.
        EXPECT_EQ(g->jual->text(), QStringLiteral("1,000.00"));
        EXPECT_EQ(g->sel(1, GridStok::KJumlah), QStringLiteral("2.5"));
        EXPECT_EQ(g->sel(1, GridStok::KHarga), QStringLiteral("1,000.00"));
        EXPECT_EQ(g->sel(1, GridStok::KTotal), QStringLiteral("2,500.00"));
        EXPECT_EQ(k.total()->text(), QStringLiteral("2,500.00"));
        // What was stored.
        EXPECT_EQ(baris(d.db(), k.kepala), QStringList{QStringLiteral("2500.00")});
        EXPECT_EQ(baris(d.db(), k.baris), QStringList{QStringLiteral("A|2.5|1000|2500")});
        EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT keluar FROM keluar_masuk2 WHERE inv_code = 'A' AND no_ref = ?"),
                        {k.nomor}),
                  QStringList{QStringLiteral("2.5")});
        EXPECT_EQ(baris(d.db(),
                        QStringLiteral("SELECT printf('%.2f', SUM(d.debet)), printf('%.2f', SUM(d.kredit)) "
                                       "FROM djurnal d JOIN hjurnal h ON h.nomor = d.nomor WHERE h.no_ref = ?"),
                        {k.nomor}),
                  QStringList{QStringLiteral("2500.00|2500.00")});
    }
    // The finished item: 5 received at 500.00 each.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT jumlah, hpp FROM hproduksi")),
              QStringList{QStringLiteral("5|500")});
    EXPECT_EQ(w->Text7->text(), QStringLiteral("500.00"));
}

// An average cost of more decimals than money: two lines of Tinta leave at the change of its
// stock value (77,507.69 and 58,130.77), not at quantity × the cost shown (968.85). The costing
// and the assembling show those values on each line and in the total before the save, keep them
// after it, and the stored lines, the header, the journal and the note carry the same figures.
TEST_F(JendelaProduksi, NilaiBarisDanTotalDiLayarYangDibukukan)
{
    grup("Roti");
    d.jalankan(QStringLiteral("UPDATE barang SET hpp = 12595.0 / 13, jumlah_akhir = 220, jumlah_etalase = 0 "
                              "WHERE kode = 'B'"));
    struct Kasus {
        const char* dokumen;
        std::function<JendelaDokumenStok*()> buka;
        QString kepala;  // the stored header's total
        QString baris;   // the stored lines' totals
        QString nota;    // the note's preview
    };
    const QVector<Kasus> kasus = {
        {"costing",
         [&]() -> JendelaDokumenStok* {
             bukaCosting();
             return costing_.get();
         },
         QStringLiteral("SELECT printf('%.2f', totals) FROM hcosting"),
         QStringLiteral("SELECT printf('%.2f', total) FROM dcosting ORDER BY ID"), QStringLiteral("CtkCosting")},
        {"assembling",
         [&]() -> JendelaDokumenStok* {
             Produksi& p = buka();
             pilihHasil(p, QStringLiteral("P"));
             return &p;
         },
         QStringLiteral("SELECT printf('%.2f', SUM(total)) FROM dproduksi"),
         QStringLiteral("SELECT printf('%.2f', total) FROM dproduksi ORDER BY ID"), QStringLiteral("CtkProduksi")},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.dokumen);
        d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 220 WHERE kode = 'B'"));
        JendelaDokumenStok* w = k.buka();
        GridStok* g = w->grid;
        for (const char* jumlah : {"80", "60"}) {
            g->tkode->setText(QStringLiteral("B"));
            enter(g->tkode);
            g->txtjumlah->setText(QString::fromLatin1(jumlah));
            enter(g->txtjumlah);
            enter(g->Text1);
            enter(g->jual);  // the costing committed the line on its unit: nothing more
        }
        ASSERT_EQ(g->jumlahBaris(), 2);
        const QStringList tampil{QStringLiteral("968.85"), QStringLiteral("77,507.69"), QStringLiteral("968.85"),
                                 QStringLiteral("58,130.77"), QStringLiteral("135,638.46")};
        const auto diLayar = [&] {
            return QStringList{g->sel(1, GridStok::KHarga), g->sel(1, GridStok::KTotal), g->sel(2, GridStok::KHarga),
                               g->sel(2, GridStok::KTotal), w->txttotal->text()};
        };
        EXPECT_EQ(diLayar(), tampil);
        perekam.bersihkan();
        w->cmdsimpan->click();
        EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
        EXPECT_EQ(diLayar(), tampil);
        EXPECT_EQ(baris(d.db(), k.kepala), QStringList{QStringLiteral("135638.46")});
        EXPECT_EQ(baris(d.db(), k.baris), (QStringList{QStringLiteral("77507.69"), QStringLiteral("58130.77")}));
        EXPECT_EQ(baris(d.db(),
                        QStringLiteral("SELECT printf('%.2f', SUM(d.kredit)) FROM djurnal d JOIN hjurnal h "
                                       "ON h.nomor = d.nomor WHERE h.no_ref = ?"),
                        {w->txtnomor->text()}),
                  QStringList{QStringLiteral("135638.46")});
        w->CmdCetak->click();
        platform::laporan::Pratinjau* nota = platform::laporan::pratinjauTerbuka(k.nota);
        ASSERT_NE(nota, nullptr);
        EXPECT_EQ(nota->dokumen().teksDari(QStringLiteral("txtTotals")), QStringList{QStringLiteral("135,638.46")});
        delete nota;
    }
    harapHitungUlangTetap(d.db());
}

TEST_F(JendelaProduksi, JumlahTidakTerbacaDitolakSaatSimpan)
{
    // A quantity left as "-" or emptied by a click on the save button is no 0: the save is
    // refused with a message and writes nothing.
    grup("Roti");
    struct Kasus {
        const char* dokumen;
        const char* ketik;
        std::function<void()> buka;
        std::function<GridStok*()> grid;
        std::function<QPushButton*()> simpan;
        const char* tabel;
    };
    const auto bukaProduksi = [&] {
        Produksi& p = buka();
        pilihHasil(p, QStringLiteral("P"));
        p.Text5->setText(QStringLiteral("2"));
    };
    const QVector<Kasus> kasus = {
        {"costing", "-", [&] { bukaCosting(); }, [&] { return costing_->grid; }, [&] { return costing_->cmdsimpan; },
         "dcosting"},
        {"costing", "", [&] { bukaCosting(); }, [&] { return costing_->grid; }, [&] { return costing_->cmdsimpan; },
         "dcosting"},
        {"assembling", "-", bukaProduksi, [&] { return w->grid; }, [&] { return w->cmdsimpan; }, "dproduksi"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(std::string(k.dokumen) + " '" + k.ketik + "'");
        k.buka();
        GridStok* g = k.grid();
        barisA(g);
        QTest::keyClick(g->txtjumlah, Qt::Key_Backspace);
        QTest::keyClicks(g->txtjumlah, QString::fromLatin1(k.ketik));
        perekam.bersihkan();
        QTest::mouseClick(k.simpan(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // The line's quantity cell holds nothing that reads: the check of the lines says so.
        EXPECT_TRUE(perekam.teks().contains(angka::pesanKuantitasTidakTerbaca({})))
            << perekam.teks().join('|').toStdString();
        EXPECT_FALSE(perekam.teks().contains(QStringLiteral("Data sudah disimpan !")));
        EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(k.tabel))), 0);
    }
}
