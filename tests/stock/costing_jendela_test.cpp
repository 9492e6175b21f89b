// "Costing" and "Daftar Costing" offscreen: lines typed through the stock line grid with Enter on
// the unit committing them, the stock check, the cost columns by 'hidehpp', the save in both
// modes with its refusals, the job picker, the copy of a purchase with "Cek Stock", and the
// costing list with its prints.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/database.h"
#include "core/pengaturan.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "shell/windows/MDIForm1.h"
#include "ledger/daftar_akun.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/windows/model_daftar.h"
#include "platform/report/pratinjau.h"
#include "stock/windows/Costing.h"
#include "stock/windows/DJob.h"
#include "stock/windows/GridStok.h"
#include "stock/windows/HCosting.h"
#include "masterdata/job.h"
#include "stock/penyelesaian.h"
#include "stock/windows/daftar.h"
#include "tests/masterdata/gerak_uji.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/stock/costing_uji.h"
#include "tests/support/dua_pengguna.h"
#include "tests/support/fokus_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/formulir.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

const QString pesanLebih = QStringLiteral("Jumlah pengambilan melebihi stok yang tersedia!");

class JendelaCosting : public CostingUji {
protected:
    void SetUp() override
    {
        CostingUji::SetUp();
        mulaiHariUji(sesi);
    }
    void TearDown() override
    {
        w.reset();
        hapusTertunda();
        CostingUji::TearDown();
    }

    Costing& buka()
    {
        w = std::make_unique<Costing>(d.db(), sesi);
        w->show();
        return *w;
    }

    void setel(const char* kunci, const char* nilai) const
    {
        pengaturan::ubah(d.db(), pengaturan::Bentuk::Saklar, QString::fromLatin1(kunci), QString::fromLatin1(nilai));
    }

    // A line as the user types it: the key and Enter, the quantity and Enter, the unit and Enter,
    // which checks the stock and commits the line.
    static void ketikBaris(Costing& c, const QString& kunci, const QString& jumlah, const QString& satuan = {})
    {
        GridStok* g = c.grid;
        g->tkode->setText(kunci);
        enter(g->tkode);
        g->txtjumlah->setText(jumlah);
        enter(g->txtjumlah);
        if (!satuan.isEmpty())
            g->Text1->setText(satuan);
        enter(g->Text1);
    }

    static void isiAkun(Costing& c)
    {
        c.txtkode->setText(kBiayaPerlengkapan);
        c.txtnama->setText(QStringLiteral("Biaya Perlengkapan Kantor"));
        c.txtket->setText(QStringLiteral("Pemakaian kantor"));
    }

    Sesi sesi;
    ui::PerekamPesan perekam;
    std::unique_ptr<Costing> w;
};

}  // namespace

TEST_F(JendelaCosting, TerbukaTanpaJobDenganKolomHarga)
{
    daftarJendelaStock();
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("Costing")));
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("HCosting")));

    Costing& c = buka();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Costing"));
    EXPECT_EQ(c.txtnomor->text(), QStringLiteral("CT0326010001"));
    EXPECT_EQ(c.txtnomor1->text(), QStringLiteral("JC0326010001"));
    EXPECT_EQ(c.txtref->text(), QStringLiteral("-"));
    EXPECT_EQ(c.txtket->text(), QStringLiteral("-"));
    EXPECT_EQ(c.txttotal->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(c.Frame2->isVisible());  // job costing is off
    EXPECT_TRUE(c.cmdsimpan->isEnabled());
    EXPECT_FALSE(c.CmdCetak->isEnabled());
    // Offered only with a purchase list to copy from.
    EXPECT_EQ(c.Command1->isEnabled(), ui::adaJendela(QStringLiteral("Htpembelian")));
    EXPECT_FALSE(c.cmd_cek->isVisible());
    EXPECT_FALSE(c.grid->flexgrid->isColumnHidden(GridStok::KHarga));
    EXPECT_FALSE(c.grid->flexgrid->isColumnHidden(GridStok::KTotal));

    // Any value but "n" hides the costs.
    for (const char* nilai : {"y", "x"}) {
        setel("hidehpp", nilai);
        Costing lain(d.db(), sesi);
        EXPECT_TRUE(lain.grid->flexgrid->isColumnHidden(GridStok::KHarga)) << nilai;
        EXPECT_TRUE(lain.grid->flexgrid->isColumnHidden(GridStok::KTotal)) << nilai;
    }
    EXPECT_TRUE(perekam.teks().isEmpty());
}

TEST_F(JendelaCosting, EnterPadaSatuanMenerimaBarisLaluSimpanDanCetak)
{
    Costing& c = buka();
    GridStok* g = c.grid;
    // A key as long as the 'barcode' setting is a barcode.
    ketikBaris(c, QStringLiteral("8991234567890"), QStringLiteral("2"));
    EXPECT_EQ(g->sel(1, GridStok::KKode), QStringLiteral("A"));
    EXPECT_EQ(g->sel(1, GridStok::KTotal), QStringLiteral("2,000.00"));
    EXPECT_EQ(g->jumlahBaris(), 1);
    EXPECT_EQ(g->barisAktif(), 2);
    EXPECT_EQ(c.focusWidget(), g->tkode);
    ketikBaris(c, QStringLiteral("c"), QStringLiteral("1"), QStringLiteral("BOX"));
    EXPECT_EQ(g->sel(2, GridStok::KHarga), QStringLiteral("2,400.00"));
    ketikBaris(c, QStringLiteral("B"), QStringLiteral("3"));
    EXPECT_EQ(g->jumlahBaris(), 3);
    EXPECT_EQ(c.txttotal->text(), QStringLiteral("5,900.00"));
    EXPECT_TRUE(perekam.teks().isEmpty());

    // Without the account's name nothing is written.
    c.txtkode->setText(kBiayaPerlengkapan);
    c.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Masih ada data yang belum diisi!"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM hcosting")), 0);

    isiAkun(c);
    c.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nomor, totals, KodePerkiraan FROM hcosting")),
              QStringList{QStringLiteral("CT0326010001|5900|06.124")});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, jumlah, satuan, barcode FROM dcosting ORDER BY ID")),
              (QStringList{QStringLiteral("A|2|PCS|8991234567890"), QStringLiteral("C|1|BOX|-"),
                           QStringLiteral("B|3|PCS|-")}));
    EXPECT_EQ(angka(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'C'")), 18);
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT DISTINCT waktu FROM keluar_masuk2")).size(), 1);
    EXPECT_FALSE(c.cmdsimpan->isEnabled());
    EXPECT_FALSE(c.Command1->isEnabled());
    EXPECT_TRUE(c.CmdCetak->isEnabled());

    c.CmdCetak->click();
    platform::laporan::Pratinjau* p = platform::laporan::pratinjauTerbuka(QStringLiteral("CtkCosting"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("Label2")), QStringList{QStringLiteral("CT0326010001")});
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("txtTotals")), QStringList{QStringLiteral("5,900.00")});
    EXPECT_TRUE(p->dokumen().teksDari(QStringLiteral("lblUser")).isEmpty());
    delete p;

    // A new costing keeps the date and numbers on.
    c.cmdbaru->click();
    EXPECT_EQ(c.txtnomor->text(), QStringLiteral("CT0326010002"));
    // Its remark starts as the first one's did, so a costing without one saves as that did.
    EXPECT_EQ(c.txtket->text(), QStringLiteral("-"));
    EXPECT_TRUE(c.txtkode->text().isEmpty());
    EXPECT_EQ(g->jumlahBaris(), 0);
    EXPECT_TRUE(c.cmdsimpan->isEnabled());
    EXPECT_FALSE(c.CmdCetak->isEnabled());
}

// After the lines, "/" in the empty code box goes on to "Simpan" (as in the sales window), and
// Enter there saves.
TEST_F(JendelaCosting, GarisMiringSetelahBarisLaluEnterMenyimpan)
{
    ui::pasangEnterMenekanTombol();
    Costing& c = buka();
    isiAkun(c);
    GridStok* g = c.grid;
    ketikBaris(c, QStringLiteral("B"), QStringLiteral("3"));
    ASSERT_EQ(g->jumlahBaris(), 1);
    QApplication::setActiveWindow(&c);
    g->tkode->setFocus();
    QTest::keyClicks(g->tkode, QStringLiteral("/"));
    EXPECT_TRUE(g->tkode->text().isEmpty());
    ASSERT_EQ(QApplication::focusWidget(), c.cmdsimpan);
    QTest::keyClick(c.cmdsimpan, Qt::Key_Return);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM dcosting")), 1);
}

TEST_F(JendelaCosting, CekStokGudangDibulatkanDanBarisDitolakTetapDiEditor)
{
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 2, jumlah_etalase = 50 WHERE kode = 'B'"));
    Costing& c = buka();
    GridStok* g = c.grid;
    ketikBaris(c, QStringLiteral("B"), QStringLiteral("2.4"));
    EXPECT_TRUE(perekam.teks().isEmpty());
    EXPECT_EQ(g->jumlahBaris(), 1);

    // 2.6 rounds to 3: more than the warehouse holds; the shelf does not count.
    ketikBaris(c, QStringLiteral("B"), QStringLiteral("2.6"));
    EXPECT_EQ(perekam.terakhir(), pesanLebih);
    // The line counts from its code on, but the editors stay on it for another quantity.
    EXPECT_EQ(g->jumlahBaris(), 2);
    EXPECT_EQ(g->barisAktif(), 2);
    EXPECT_EQ(g->txtjumlah->text(), QStringLiteral("1"));
    EXPECT_EQ(g->Text1->text(), QStringLiteral("PCS"));
    EXPECT_EQ(g->sel(2, GridStok::KTotal), QStringLiteral("500.00"));
    EXPECT_EQ(c.focusWidget(), g->txtjumlah);

    // Inactive items are refused.
    g->tkode->setText(QStringLiteral("Z"));
    enter(g->tkode);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Status barang TIDAK AKTIF"));
}

// Each line keeps the average cost it was priced from, also once a line above it is removed. A
// purchase saved on another computer since moves B's cost: "Simpan" refuses naming B and writes
// nothing; B entered again takes the new cost and the costing is stored.
TEST_F(JendelaCosting, HppBerubahSejakBarisDiisiDitolak)
{
    Costing& c = buka();
    GridStok* g = c.grid;
    ketikBaris(c, QStringLiteral("A"), QStringLiteral("2"));
    ketikBaris(c, QStringLiteral("B"), QStringLiteral("3"));
    g->flexgrid->setCurrentCell(0, GridStok::KKode);
    emit g->flexgrid->cellClicked(0, GridStok::KKode);
    g->tombol->click();
    ASSERT_EQ(g->jumlahBaris(), 1);
    EXPECT_EQ(g->sel(1, GridStok::KKode), QStringLiteral("B"));
    isiAkun(c);

    uji::DuaPengguna dua(d);
    beliBarang(dua.b, QStringLiteral("B"), 5, 700, QDate(2026, 3, 5));
    const auto sebelum = uji::sidikBerkas(d.db());
    c.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), costing::pesanHppBerubah(QStringLiteral("B")));
    EXPECT_EQ(uji::sidikBerkas(d.db()), sebelum);
    EXPECT_TRUE(c.cmdsimpan->isEnabled());

    // The user looks again: the line removed and typed anew shows (and saves) 600.
    g->flexgrid->setCurrentCell(0, GridStok::KKode);
    emit g->flexgrid->cellClicked(0, GridStok::KKode);
    g->tombol->click();
    ketikBaris(c, QStringLiteral("B"), QStringLiteral("3"));
    EXPECT_EQ(g->sel(1, GridStok::KHarga), QStringLiteral("600.00"));
    c.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, harga, total FROM dcosting")),
              QStringList{QStringLiteral("B|600|1800")});
}

TEST_F(JendelaCosting, ModeJobDenganPemilihJob)
{
    setel("jobcosting", "y");
    d.jalankan(QStringLiteral("INSERT INTO job (kode, nama, grup, kdperkiraan, nmperkiraan) VALUES"
                              " ('J-02', 'Pagar', 'LAIN', '01.133', 'Barang Dalam Proses')"));
    Costing& c = buka();
    EXPECT_TRUE(c.Frame2->isVisible());
    EXPECT_EQ(c.Text4->text(), QStringLiteral("J-01"));
    EXPECT_EQ(c.txtKerja->text(), QStringLiteral("Renovasi Toko"));
    EXPECT_FALSE(c.Command2->isEnabled());
    c.Check1->click();
    EXPECT_TRUE(c.Command2->isEnabled());
    EXPECT_FALSE(c.txtkode->isEnabled());
    EXPECT_FALSE(c.Command3->isEnabled());

    // A job made after the window opened is picked too.
    d.jalankan(QStringLiteral("INSERT INTO job (kode, nama, grup, kdperkiraan, nmperkiraan) VALUES"
                              " ('J-03', 'Atap', 'SIPIL', '01.133', 'Barang Dalam Proses')"));
    c.Command2->click();
    DJob* p = DJob::aktif();
    ASSERT_TRUE(p);
    p->Text2->setText(QStringLiteral("Atap"));
    p->cari2();
    p->CmdPilihCos->click();
    EXPECT_EQ(c.Text4->text(), QStringLiteral("J-03"));
    EXPECT_EQ(c.txtKerja->text(), QStringLiteral("Atap"));
    EXPECT_EQ(c.Combo1->currentText(), QStringLiteral("J-03"));

    ketikBaris(c, QStringLiteral("A"), QStringLiteral("1"));
    c.txtket->setText(QStringLiteral("Bahan atap"));
    c.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nomor, kode, jenis, total FROM jobcosting")),
              QStringList{QStringLiteral("JC0326010001|J-03|CT|1000")});

    // The mode and the job stay for the next costing, which gets a new job-cost number.
    c.cmdbaru->click();
    EXPECT_TRUE(c.Check1->isChecked());
    EXPECT_EQ(c.Text4->text(), QStringLiteral("J-03"));
    EXPECT_EQ(c.txtnomor1->text(), QStringLiteral("JC0326010002"));
}

// The job the window shows is finished meanwhile: the save says so, not that a field is empty,
// and writes nothing.
TEST_F(JendelaCosting, JobSelesaiSementaraDitolakDenganNamanya)
{
    setel("jobcosting", "y");
    Costing& c = buka();
    c.Check1->click();
    ASSERT_EQ(c.Text4->text(), QStringLiteral("J-01"));
    // Another window finishes the job: it leaves the active jobs.
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        penyelesaian::selesaikan(s, {QStringLiteral("J-01"), QStringLiteral("A"), 1, QStringLiteral("10:00:00"), 0, jam::hariIni()});
        s.selesai();
    }
    ASSERT_FALSE(job::baca(d.db(), QStringLiteral("J-01")));
    ketikBaris(c, QStringLiteral("A"), QStringLiteral("1"));
    c.txtket->setText(QStringLiteral("Bahan tambahan"));
    perekam.bersihkan();
    c.cmdsimpan->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("Job J-01 sudah diselesaikan atau dihapus")))
        << perekam.terakhir().toStdString();
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT COUNT(*) FROM hcosting")), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(c.cmdsimpan->isEnabled());
}

TEST_F(JendelaCosting, PemilihAkunMengisiAkunBiaya)
{
    Costing& c = buka();
    c.Command3->click();
    Dperkiraan_sok* p = Dperkiraan_sok::aktif();
    ASSERT_TRUE(p);
    const ledger::Akun akun = p->pilihan();
    EXPECT_TRUE(akun.perkiraan.startsWith(QStringLiteral("05")) || akun.perkiraan.startsWith(QStringLiteral("06")));
    p->pilih();
    EXPECT_EQ(c.txtkode->text(), akun.perkiraan);
    EXPECT_EQ(c.txtnama->text(), akun.deskripsi);
    EXPECT_EQ(c.focusWidget(), c.grid->tkode);
}

// The expense account typed at the keyboard: Tab from "Keterangan" into "Perkiraan", the number
// and Enter take the account with its name and move on to the first line's code, where the item
// typed next goes (the reference keeps what was typed); a number the expense list does not hold
// (the cash) is said, and the box keeps no account.
TEST_F(JendelaCosting, AkunBiayaDiketik)
{
    Costing& c = buka();
    c.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    perekam.bersihkan();
    c.txtket->setFocus();
    QTest::keyClick(c.txtket, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), c.txtkode);
    uji::ketikPerTombol(QStringLiteral("01.111"));
    QTest::keyClick(c.txtkode, Qt::Key_Return);
    EXPECT_EQ(perekam.teks(), QStringList{ledger::pesanAkunDiluarDaftar(QStringLiteral("01.111"))});
    EXPECT_TRUE(c.txtkode->text().isEmpty());
    ASSERT_TRUE(Dperkiraan_sok::aktif());
    Dperkiraan_sok::aktif()->close();
    hapusTertunda();

    c.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    c.txtkode->setFocus();
    uji::ketikPerTombol(kBiayaPerlengkapan);
    QTest::keyClick(c.txtkode, Qt::Key_Return);
    hapusTertunda();
    EXPECT_EQ(c.txtkode->text(), kBiayaPerlengkapan);
    EXPECT_EQ(c.txtnama->text(), QStringLiteral("Biaya Perlengkapan Kantor"));
    ASSERT_EQ(c.focusWidget(), c.grid->tkode);
    const QString ref = c.txtref->text();
    uji::ketikPerTombol(QStringLiteral("C"));
    QTest::keyClick(c.grid->tkode, Qt::Key_Return);
    EXPECT_EQ(c.txtref->text(), ref);
    EXPECT_EQ(c.grid->sel(1, GridStok::KNama), QStringLiteral("Map"));
}

// The unit typed where the cursor stands: letters in "Satuan" choose the item's unit they begin
// (as the list would), never go into the line's code.
TEST_F(JendelaCosting, SatuanDiketikDiKotakSatuan)
{
    Costing& c = buka();
    c.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    GridStok* g = c.grid;
    g->tkode->setFocus();
    uji::ketikPerTombol(QStringLiteral("C"));
    enter(g->tkode);
    ASSERT_EQ(QApplication::focusWidget(), g->txtjumlah);
    g->txtjumlah->setText(QStringLiteral("1"));
    enter(g->txtjumlah);
    ASSERT_EQ(QApplication::focusWidget(), g->Text1);
    uji::ketikPerTombol(QStringLiteral("box"));
    EXPECT_EQ(g->Text1->text(), QStringLiteral("BOX"));
    EXPECT_EQ(g->tkode->text(), QStringLiteral("C"));
    enter(g->Text1);
    EXPECT_EQ(g->sel(1, GridStok::KKode), QStringLiteral("C"));
    EXPECT_EQ(g->sel(1, GridStok::KSatuan), QStringLiteral("BOX"));
    EXPECT_EQ(g->sel(1, GridStok::KHarga), QStringLiteral("2,400.00"));
    EXPECT_TRUE(perekam.teks().isEmpty()) << perekam.terakhir().toStdString();
}

TEST_F(JendelaCosting, SalinanPembelianDanCekStock)
{
    // A purchase list stands in for the real one: its costing pick hands over the lines.
    static QVariantMap pick;
    ui::daftarJendela(QStringLiteral("Htpembelian"), [](const ui::KonteksJendela& k) -> QWidget* {
        EXPECT_EQ(k.nilai.value(QStringLiteral("pilih")).toString(), QStringLiteral("Cmd_Costing"));
        k.penerima(pick);
        return nullptr;
    });
    d.jalankan(QStringLiteral("UPDATE barang SET hpp = 1500 WHERE kode = 'A'"));
    Costing& c = buka();
    ASSERT_TRUE(c.Command1->isEnabled());
    ketikBaris(c, QStringLiteral("B"), QStringLiteral("1"));
    ketikBaris(c, QStringLiteral("B"), QStringLiteral("1"));
    ketikBaris(c, QStringLiteral("B"), QStringLiteral("1"));

    auto baris = [](const char* kode, double sisa, const char* satuan) {
        return QVariantMap{{QStringLiteral("kode"), QString::fromLatin1(kode)},
                           {QStringLiteral("nama"), QString::fromLatin1(kode)},
                           {QStringLiteral("sisa"), sisa},
                           {QStringLiteral("satuan3"), QString::fromLatin1(satuan)}};
    };
    // The middle line is short: 2 BOX of C are 24 with 20 in the warehouse.
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 20 WHERE kode = 'C'"));
    pick = {{QStringLiteral("nomor"), QStringLiteral("PA0326010007")},
            {QStringLiteral("baris"), QVariantList{baris("A", 3, "PCS"), baris("C", 2, "BOX"), baris("B", 1, "PCS")}}};
    c.Command1->click();
    GridStok* g = c.grid;
    EXPECT_EQ(c.txtket->text(), QStringLiteral(" Dari: PA0326010007"));
    EXPECT_EQ(g->jumlahBaris(), 3);
    EXPECT_EQ(g->sel(1, GridStok::KTotal), QStringLiteral("4,500.00"));
    EXPECT_EQ(g->sel(2, GridStok::KHarga), QStringLiteral("2,400.00"));
    EXPECT_EQ(g->sel(2, GridStok::KTotal), QStringLiteral("4,800.00"));
    EXPECT_EQ(c.txttotal->text(), QStringLiteral("9,800.00"));
    EXPECT_EQ(c.Text3->text(), QStringLiteral("3"));
    EXPECT_FALSE(g->tkode->isVisible());
    ASSERT_TRUE(c.cmd_cek->isVisible());
    EXPECT_TRUE(perekam.teks().isEmpty());

    // A short middle line asks; Yes goes on to the end.
    perekam.jawabBerikut(true);
    c.cmd_cek->click();
    EXPECT_EQ(perekam.teks(),
              (QStringList{QStringLiteral("Jumlah stok Map di gudang tidak mencukupi"),
                           QStringLiteral("Apakah Anda ingin melanjutkan dengan item barang berikutnya ?"),
                           QStringLiteral("Jumlah stok mencukupi, Anda bisa melanjutkan penyimpanan !")}));
    EXPECT_FALSE(c.cmd_cek->isVisible());

    // A short last line stops the check and keeps the button.
    perekam.bersihkan();
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 0 WHERE kode = 'B'"));
    c.Command1->click();
    c.cmd_cek->click();
    EXPECT_EQ(perekam.teks().value(0), QStringLiteral("Jumlah stok Map di gudang tidak mencukupi"));
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Sebelum menyimpan, Anda harus melakukan transaksi untuk menambah "
                                                 "jumlah stok barang yang kurang ! "));
    EXPECT_TRUE(c.cmd_cek->isVisible());

    // More lines than the grid holds: said, nothing copied.
    perekam.bersihkan();
    pick[QStringLiteral("baris")] = QVariantList(200, baris("A", 1, "PCS"));
    pick[QStringLiteral("nomor")] = QStringLiteral("PA0326010008");
    c.Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Ada kesalahan proses, silahkan ulangi .. "));
    EXPECT_EQ(c.txtket->text(), QStringLiteral(" Dari: PA0326010007"));
    EXPECT_EQ(g->jumlahBaris(), 3);
}

TEST_F(JendelaCosting, DaftarCostingDanCetakannya)
{
    Costing& c = buka();
    ketikBaris(c, QStringLiteral("A"), QStringLiteral("2"));
    isiAkun(c);
    c.cmdsimpan->click();
    HCosting l(d.db(), sesi);
    l.show();
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Daftar Costing"));
    ASSERT_EQ(l.modelKepala()->rowCount(), 1);

    // A save elsewhere has the open list re-read.
    c.cmdbaru->click();
    c.DTPicker1->setDate(QDate(2026, 3, 6));
    ketikBaris(c, QStringLiteral("B"), QStringLiteral("1"));
    isiAkun(c);
    c.cmdsimpan->click();
    EXPECT_EQ(l.modelKepala()->rowCount(), 1);  // the range is still today only
    l.DTPicker2->setDate(QDate(2026, 3, 6));
    l.Command3->click();
    ASSERT_EQ(l.modelKepala()->rowCount(), 2);
    EXPECT_EQ(l.modelKepala()->baris(1).value(0), QStringLiteral("CT0326010002"));

    perekam.bersihkan();
    l.Command2->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Pilih Transaksi terlebih dahulu.. "));

    l.pilihBaris(0);
    EXPECT_EQ(l.Text3->text(), QStringLiteral("CT0326010001"));
    EXPECT_EQ(l.txttotal->text(), QStringLiteral("2,000.00"));
    EXPECT_EQ(l.modelRincian()->baris(0).value(1), QStringLiteral("A"));
    EXPECT_EQ(l.modelRincian()->baris(0).value(5), QStringLiteral("1,000.00"));

    // The chosen costing stays chosen when the list is re-read for another range.
    l.DTPicker1->setDate(QDate(2026, 3, 6));
    l.Command3->click();
    l.Command2->click();
    platform::laporan::Pratinjau* p = platform::laporan::pratinjauTerbuka(QStringLiteral("CtkCosting"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("Label2")), QStringList{QStringLiteral("CT0326010001")});
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("lblUser")), QStringList{QStringLiteral("ADMIN")});
    delete p;

    l.Command4->click();
    p = platform::laporan::pratinjauTerbuka(QStringLiteral("pCosting"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("txtNomor")), QStringList{QStringLiteral("CT0326010002")});
    // The period under "Periode :" from its start to its end, the page number beside "Halaman :".
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("Label6")), QStringList{QStringLiteral("06/03/2026")});
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("Label8")), QStringList{QStringLiteral("06/03/2026")});
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("Label26")), QStringList{QStringLiteral("Halaman :")});
    delete p;
}

TEST_F(JendelaCosting, CostingBaruSatuJendelaDiJendelaUtama)
{
    daftarJendelaStock();
    ASSERT_FALSE(database::bukaFile(d.path()));
    const auto jumlahCosting = [] {
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            n += qobject_cast<Costing*>(w) ? 1 : 0;
        return n;
    };
    {
        MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
        auto* daftar = qobject_cast<HCosting*>(m.bukaJendela(QStringLiteral("HCosting")));
        ASSERT_TRUE(daftar);
        // Opened from the menu, then "Costing Baru" twice: still the one window, inside the main window.
        m.bukaJendela(QStringLiteral("Costing"));
        daftar->Command1->click();
        daftar->Command1->click();
        EXPECT_EQ(jumlahCosting(), 1);
    }
    hapusTertunda();
    // On its own, "Costing Baru" reuses the costing window it opened.
    HCosting l(d.db(), sesi);
    l.Command1->click();
    l.Command1->click();
    EXPECT_EQ(jumlahCosting(), 1);
    for (QWidget* w : QApplication::allWidgets())
        if (auto* c = qobject_cast<Costing*>(w))
            c->close();
    hapusTertunda();
}
