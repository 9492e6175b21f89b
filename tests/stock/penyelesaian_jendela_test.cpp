// The job finish from the job list, the material estimate window from the job window, and the
// list's and window's prints, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "core/sesi.h"
#include "core/simpan.h"
#include "masterdata/windows/Dbarang3.h"
#include "platform/report/pratinjau.h"
#include "stock/windows/DaftarPekerjaan.h"
#include "stock/windows/Estimasi.h"
#include "stock/windows/GridStok.h"
#include "stock/windows/isiJob1.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/stock/costing_uji.h"
#include "ui/pesan.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

class JendelaSelesai : public CostingUji {
protected:
    void SetUp() override
    {
        CostingUji::SetUp();
        mulaiHariUji(sesi);
        d.jalankan(QStringLiteral("UPDATE job SET realbahan = 100, nmpelanggan = 'Toko Maju', kdpelanggan = 'P01'"));
    }
    void TearDown() override
    {
        hapusTertunda();
        CostingUji::TearDown();
    }

    Sesi sesi;
    ui::PerekamPesan perekam;
};

}  // namespace

TEST_F(JendelaSelesai, SelesaiDariDaftarPekerjaan)
{
    DaftarPekerjaan l(d.db(), sesi);
    l.show();
    ASSERT_TRUE(l.cmdhapus->isEnabled());
    l.cmdhapus->click();
    isiJob1* w = l.jendelaJob();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->mode(), isiJob1::Mode::Selesai);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Penyelesaian Pekerjaan"));
    EXPECT_TRUE(w->frameHasil->isVisible());
    EXPECT_FALSE(w->cmdsimpan->isVisibleTo(w));
    EXPECT_FALSE(w->cmdupdate->isVisibleTo(w));
    EXPECT_FALSE(w->CmdCetak->isEnabled());
    EXPECT_TRUE(w->txtNama->isReadOnly());
    EXPECT_FALSE(w->Command1->isEnabled());
    // What the finish only shows (the job's own boxes, the finished item the picker fills) looks
    // so and is off the keyboard's way: the keyboard starts on the item's pick and Tab goes on to
    // its quantity, the one box typed into.
    for (QLineEdit* k : {w->txtNama, w->txtGroup, w->txtJawab, w->txtestbiaya, w->txtKodeBrg, w->lblNamaBrg,
                         w->txtSatuan, w->txtHPP}) {
        EXPECT_TRUE(k->isReadOnly()) << k->objectName().toStdString();
        EXPECT_EQ(k->focusPolicy(), Qt::NoFocus) << k->objectName().toStdString();
        EXPECT_NE(k->palette().color(QPalette::Base), w->lblQty->palette().color(QPalette::Base))
            << k->objectName().toStdString();
    }
    EXPECT_EQ(w->focusWidget(), w->Command3);
    QApplication::setActiveWindow(w);
    w->Command3->setFocus();
    QTest::keyClick(w->Command3, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->lblQty);

    w->cmdhapus->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Pilih hasil barang terlebih dahulu"));

    // The finished item from the picker; the quantity prices it.
    w->Command3->click();
    Dbarang3* p = Dbarang3::aktif();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Command1->isVisibleTo(p));  // "Isi Baru"
    p->Option1->setChecked(true);
    p->Text2->setText(QStringLiteral("B"));
    p->cari();
    p->cmdJobDone->click();  // the job's pick takes its own button only
    EXPECT_EQ(w->txtKodeBrg->text(), QStringLiteral("B"));
    EXPECT_EQ(w->lblQty->text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtHPP->text(), QStringLiteral("100.00"));
    w->lblQty->setText(QStringLiteral("3"));
    enter(w->lblQty);
    EXPECT_EQ(w->txtHPP->text(), QStringLiteral("33.33"));
    EXPECT_EQ(w->focusWidget(), w->lblQty);

    w->lblQty->setText(QStringLiteral("0"));
    perekam.bersihkan();
    w->cmdhapus->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Maaf Jumlah salah! ")});
    w->lblQty->setText(QStringLiteral("3"));

    // No: nothing written, the window closes.
    perekam.bersihkan();
    perekam.jawabBerikut(false);
    w->cmdhapus->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Project : Renovasi Toko Selesai ?")});
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM jobhis")), 0);
    hapusTertunda();
    ASSERT_FALSE(l.jendelaJob());

    l.cmdhapus->click();
    w = l.jendelaJob();
    ASSERT_TRUE(w);
    w->txtKodeBrg->setText(QStringLiteral("B"));
    w->lblQty->setText(QStringLiteral("3"));
    perekam.bersihkan();
    perekam.jawabBerikut(true);
    w->cmdhapus->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data berhasil disimpan"));
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM jobhis")), 1);
    EXPECT_EQ(angka(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'B'")), 8);
    EXPECT_TRUE(kolomGrid(l.flexgrid, 1).isEmpty());  // the active jobs again: none left
    EXPECT_TRUE(l.Option2->isChecked());
}

// The finish window offers today as its "Transaksi" date; another day typed there is the day the
// finish is booked on, and a day before the job's work is refused with the reason.
TEST_F(JendelaSelesai, TanggalTransaksiYangDiketikDipakai)
{
    d.jalankan(QStringLiteral(
        "UPDATE job SET tgltrans = '2026-02-27', tanggalmulai = '2026-03-01' WHERE kode = 'J-01';"
        "INSERT INTO jobcosting (tanggal, nomor, jenis, kode, noreff, total) VALUES"
        " ('2026-03-02', 'JC0326010001', 'CT', 'J-01', 'CT0326010001', 100)"));
    DaftarPekerjaan l(d.db(), sesi);
    l.show();
    l.cmdhapus->click();
    isiJob1* w = l.jendelaJob();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtTglTrans->text(), QStringLiteral("05/03/2026"));
    w->txtKodeBrg->setText(QStringLiteral("B"));
    w->lblQty->setText(QStringLiteral("1"));

    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const auto ketikTanggal = [&](const QString& teks) {
        w->DTPicker3->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w->DTPicker3, teks);
        enter(w->DTPicker3);
    };
    ketikTanggal(QStringLiteral("01032026"));
    perekam.jawabBerikut(true);
    w->cmdhapus->click();
    EXPECT_EQ(perekam.terakhir(),
              QStringLiteral("Tanggal transaksi tidak boleh sebelum 02/03/2026, tanggal pekerjaan job J-01 !"));
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM jobhis")), 0);

    ketikTanggal(QStringLiteral("03032026"));
    EXPECT_EQ(w->txtTglTrans->text(), QStringLiteral("03/03/2026"));
    perekam.jawabBerikut(true);
    w->cmdhapus->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data berhasil disimpan"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT tanggal FROM hjurnal WHERE no_ref = 'Job' UNION ALL"
                                           " SELECT tanggal FROM keluar_masuk2 WHERE nomor = 'J-01' UNION ALL"
                                           " SELECT tgltrans FROM jobhis")),
              QStringList(3, QStringLiteral("2026-03-03")));
}

// Labour paid onto the job's work-in-progress account counts in the finished good's cost the
// window shows and the finish books; the part of the payment debited to an expense does not.
TEST_F(JendelaSelesai, BiayaDiPerkiraanProsesMasukHpp)
{
    d.jalankan(QStringLiteral(
        "UPDATE job SET realbiaya = 80 WHERE kode = 'J-01';"
        "INSERT INTO jobcosting (tanggal, nomor, jenis, kode, noreff, total) VALUES"
        " ('2026-03-05', 'JC0326010009', 'BL', 'J-01', 'KK0326010009', 80);"
        "INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, debet) VALUES"
        " ('KK0326010009', '2026-03-05', '01.133', 'Barang Dalam Proses', 50),"
        " ('KK0326010009', '2026-03-05', '06.124', 'Biaya Perlengkapan Kantor', 30)"));
    DaftarPekerjaan l(d.db(), sesi);
    l.show();
    l.cmdhapus->click();
    isiJob1* w = l.jendelaJob();
    ASSERT_TRUE(w);
    w->txtKodeBrg->setText(QStringLiteral("B"));
    w->lblQty->setText(QStringLiteral("3"));
    enter(w->lblQty);
    EXPECT_EQ(w->txtHPP->text(), QStringLiteral("50.00"));
    perekam.jawabBerikut(true);
    w->cmdhapus->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data berhasil disimpan"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT perkiraan, printf('%.2f', debet), printf('%.2f', kredit) FROM djurnal"
                                           " WHERE nomor IN (SELECT nomor FROM hjurnal WHERE no_ref = 'Job') ORDER BY rowid")),
              (QStringList{QStringLiteral("01.131|150.00|0.00"), QStringLiteral("01.133|0.00|150.00")}));
}

// A costing charged to the job after the finish window showed its material cost: the finish is
// refused with the reason and nothing moves.
TEST_F(JendelaSelesai, BiayaBahanBerubahSejakDitampilkanDitolak)
{
    DaftarPekerjaan l(d.db(), sesi);
    l.show();
    l.cmdhapus->click();
    isiJob1* w = l.jendelaJob();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtRealbahan->text(), QStringLiteral("100.00"));
    w->txtKodeBrg->setText(QStringLiteral("B"));
    w->lblQty->setText(QStringLiteral("3"));
    d.jalankan(QStringLiteral("UPDATE job SET realbahan = 150 WHERE kode = 'J-01'"));
    perekam.bersihkan();
    perekam.jawabBerikut(true);
    w->cmdhapus->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Nilai job J-01 sudah berubah (100.00, sekarang 150.00).\n"
                                                 "Data tidak disimpan: buka kembali datanya dan periksa lagi !"));
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM jobhis")), 0);
    EXPECT_EQ(angka(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'B'")), 5);
    EXPECT_TRUE(kunciBebas(d.db()));
}

TEST_F(JendelaSelesai, EstimasiDariJendelaJobDanCetakSpk)
{
    isiJob1 j(d.db(), sesi);
    ASSERT_TRUE(j.modeEdit(QStringLiteral("J-01")));
    j.show();
    j.Command4->click();
    auto* e = j.findChild<Estimasi*>();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Estimasi Bahan"));
    EXPECT_EQ(e->txtnomor->text(), QStringLiteral("J-01"));
    EXPECT_FALSE(e->cmd_update->isVisibleTo(e));

    // A picked item is priced at its selling price until Enter on the quantity prices it at cost.
    d.jalankan(QStringLiteral("UPDATE barang SET harga_jual = 900 WHERE kode = 'B'"));
    GridStok* g = e->grid;
    // An unknown code opens the picker without "Isi Baru"; an empty code box offers it.
    g->tkode->setText(QStringLiteral("TIDAK-ADA"));
    enter(g->tkode);
    Dbarang3* p = Dbarang3::aktif();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->Command1->isVisibleTo(p));
    p->close();
    hapusTertunda();
    g->tkode->clear();
    enter(g->tkode);
    p = Dbarang3::aktif();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Command1->isVisibleTo(p));
    p->Option1->setChecked(true);
    p->Text2->setText(QStringLiteral("B"));
    p->cari();
    p->pilih();
    EXPECT_EQ(g->sel(1, GridStok::KHarga), QStringLiteral("900.00"));
    g->txtjumlah->setText(QStringLiteral("2"));
    enter(g->txtjumlah);
    EXPECT_EQ(g->sel(1, GridStok::KHarga), QStringLiteral("500.00"));
    enter(g->Text1);  // no stock check: on to the price
    EXPECT_TRUE(perekam.teks().isEmpty());
    enter(g->jual);
    EXPECT_EQ(e->txttotal->text(), QStringLiteral("1,000.00"));

    e->cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nomor, kode, jumlah, satuan, harga FROM jobbahan")),
              QStringList{QStringLiteral("J-01|B|2|PCS|500")});
    EXPECT_EQ(j.txtestbahan->text(), QStringLiteral("1,000.00"));
    EXPECT_FALSE(e->cmdsimpan->isEnabled());
    e->close();
    hapusTertunda();

    // Opened again: the stored lines, "Update" instead of "Simpan"; a refused update keeps them.
    j.Command4->click();
    e = j.findChild<Estimasi*>();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->cmd_update->isVisibleTo(e));
    EXPECT_FALSE(e->cmdsimpan->isEnabled());
    EXPECT_EQ(e->grid->jumlahBaris(), 1);
    EXPECT_EQ(e->txttotal->text(), QStringLiteral("1,000.00"));
    e->Command1->click();  // "Reset Daftar"
    e->cmd_update->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Masih ada data yang belum diisi!"));
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM jobbahan")), 1);

    // After "Reset Daftar" a new list saved with "Simpan" is the job's estimate, in place of the
    // stored one: its lines and the job window's total agree.
    g = e->grid;
    ASSERT_TRUE(e->cmdsimpan->isEnabled());
    g->tkode->setText(QStringLiteral("C"));
    enter(g->tkode);
    g->txtjumlah->setText(QStringLiteral("3"));
    enter(g->txtjumlah);
    enter(g->Text1);
    enter(g->jual);
    EXPECT_EQ(e->txttotal->text(), QStringLiteral("600.00"));
    e->cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nomor, kode, jumlah, satuan, harga FROM jobbahan")),
              QStringList{QStringLiteral("J-01|C|3|PCS|200")});
    EXPECT_EQ(j.txtestbahan->text(), QStringLiteral("600.00"));
    // Another list over it with "Update" replaces it again.
    e->Command1->click();
    g->tkode->setText(QStringLiteral("B"));
    enter(g->tkode);
    enter(g->txtjumlah);
    enter(g->Text1);
    enter(g->jual);
    e->cmd_update->click();
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nomor, kode, jumlah, satuan, harga FROM jobbahan")),
              QStringList{QStringLiteral("J-01|B|1|PCS|500")});
    EXPECT_EQ(j.txtestbahan->text(), QStringLiteral("500.00"));

    j.CmdCetak->click();
    platform::laporan::Pratinjau* spk = platform::laporan::pratinjauTerbuka(QStringLiteral("CtkSPKJob"));
    ASSERT_NE(spk, nullptr);
    EXPECT_EQ(spk->dokumen().teksDari(QStringLiteral("txtKode")), QStringList{QStringLiteral("B")});
    delete spk;
}

TEST_F(JendelaSelesai, CetakanDaftarPekerjaan)
{
    d.jalankan(QStringLiteral("INSERT INTO jobcosting (tanggal, nomor, jenis, kode, noreff, total) VALUES"
                              " ('2026-03-05', 'JC0326010001', 'BL', 'J-01', 'KK0326010001', 75)"));
    DaftarPekerjaan l(d.db(), sesi);
    l.show();
    l.CmdCetak->click();
    platform::laporan::Pratinjau* p = platform::laporan::pratinjauTerbuka(QStringLiteral("ctkJobList"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("txtt1")), QStringList{QStringLiteral("J-01")});
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("Label11")), QStringList{QStringLiteral("Semua")});
    delete p;

    l.Command1->click();
    ASSERT_TRUE(l.Command2->isVisibleTo(&l));
    l.Command2->click();
    EXPECT_FALSE(l.frameDetail->isVisible());
    p = platform::laporan::pratinjauTerbuka(QStringLiteral("CtkDetailJob"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("txtnomor")), QStringList{QStringLiteral("JC0326010001")});
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("Label38")), QStringList{QStringLiteral("100.00")});
    delete p;

    // No material line: said, nothing shown.
    l.CmdPakai1->click();
    l.Command4->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("nomor : J-01 Belum ada data"));
    EXPECT_EQ(platform::laporan::pratinjauTerbuka(QStringLiteral("CtkTerpakaiJob")), nullptr);
}
