// The transfer of sales offscreen: the database chooser `pilihdata` (path, buttons, refusals,
// push and pull with the price question) and the receipt of a pulled sale from the sales list's
// transfer mode into the purchase window that opened it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "core/database.h"
#include "core/pengaturan.h"
#include "purchases/windows/TPembelian.h"
#include "sales/transfer.h"
#include "sales/windows/Htpenjualan.h"
#include "sales/windows/daftar.h"
#include "sales/windows/pilihdata.h"
#include "ui/daftar_berkas.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;
using uji::nilai;

namespace {

class JendelaTransfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        uji::mulaiHariUji(sesi);
        toko.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, barcode, nunit, bunit, konversi, hpp, harga_beli, harga_jual, "
            "harga_jual1, "
            "harga_jual2, Status, perkiraan_barang) VALUES "
            "('A1', 'Apel', '8991', 'PCS', 'DUS', 12, 600, 650, 1000, 950, 900, 'Aktif', '01.131'),"
            "('X9', 'Xigua', '8999', 'BH', 'KRT', 6, 3000, 3200, 5000, 4800, 4600, 'Aktif', '01.131');"
            "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, total, tipe, cara_bayar) VALUES "
            "(1, 'ST0326010001', '2026-03-04', 'C01', 'Gudang B', 12000, 'jl', 'Kas'),"
            "(2, 'ST0326010002', '2026-03-05', 'C01', 'Gudang B', 1234567.89, 'jl', 'Kas');"
            "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, harga, total) VALUES "
            "(1, 'ST0326010001', 'A1', 'Apel', 2, 'DUS', 5000, 10000),"
            "(2, 'ST0326010001', 'X9', 'Xigua', 1, 'KRT', 2000, 2000),"
            "(3, 'ST0326010002', 'A1', 'Apel', 1, 'PCS', 1234567.89, 1234567.89)"));
        gudang.jalankan(
            QStringLiteral("INSERT INTO barang (kode, nama, barcode, nunit, bunit, konversi, harga_jual, harga_jual1, "
                           "harga_jual2, Status, "
                           "ppn) VALUES ('A1', 'Apel lama', '111', 'PCS', 'DUS', 12, 700, 690, 680, 'Aktif', 'y')"));
    }
    void TearDown() override
    {
        w.reset();
        beli.reset();
        uji::hapusTertunda();
        jam::setel({});
    }

    void kirim(const QString& nomor)
    {
        transfer::DatabaseLain lain(toko.db(), file.path());
        transfer::kirim(toko.db(), sesi.userId, lain.db(), nomor);
    }

    void ambil()
    {
        transfer::DatabaseLain lain(gudang.db(), file.path());
        ASSERT_GT(transfer::ambil(gudang.db(), sesi.userId, lain.db()), 0);
    }

    pilihdata& buka(const uji::DatabaseUji& d)
    {
        w = std::make_unique<pilihdata>(d.db(), sesi);
        w->show();
        return *w;
    }

    // The file clicked in the file list of its folder.
    static void pilihFile(pilihdata& p, const uji::DatabaseUji& d)
    {
        p.berkas->aturFolder(d.folder());
        const QList<QListWidgetItem*> ada = p.File1->findItems(QStringLiteral("uji.db"), Qt::MatchExactly);
        ASSERT_EQ(ada.size(), 1);
        p.File1->setCurrentItem(ada.first());
    }

    uji::DatabaseUji toko;
    uji::DatabaseUji file;
    uji::DatabaseUji gudang;
    Sesi sesi;
    std::unique_ptr<pilihdata> w;
    std::unique_ptr<TPembelian> beli;
    ui::PerekamPesan rekam;
};

TEST_F(JendelaTransfer, PilihFileDanPenolakan)
{
    pilihdata& p = buka(gudang);
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Lokasi Database"));
    EXPECT_EQ(p.Textdata->text(), QStringLiteral(" "));
    EXPECT_FALSE(p.Command1->isVisible());
    EXPECT_FALSE(p.Command3->isVisible());
    p.siapkanTransfer(QStringLiteral("ST0326010001"));
    EXPECT_TRUE(p.Command1->isVisible());
    EXPECT_FALSE(p.Command1->isEnabled());

    // A root folder gives one separator.
    p.berkas->aturFolder(QStringLiteral("/"));
    EXPECT_EQ(p.berkas->pathFile(QStringLiteral("data.db")), QStringLiteral("/data.db"));
    pilihFile(p, file);
    EXPECT_EQ(p.Textdata->text(), file.folder() + QStringLiteral("/uji.db"));
    EXPECT_TRUE(p.Command1->isEnabled());
    // "Ambil" is hidden: it stays disabled.
    EXPECT_FALSE(p.Command3->isEnabled());

    p.Textdata->setText(QStringLiteral("   "));
    p.Command1->click();
    ASSERT_EQ(rekam.semua().size(), 1);
    EXPECT_EQ(rekam.semua().last().teks, QStringLiteral("Database harus di pilih!"));
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("Pesan"));
    p.Textdata->setText(gudang.path());
    p.Command1->click();
    EXPECT_TRUE(rekam.terakhir().startsWith(QStringLiteral("Database yang sedang dipakai")));
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan2")), QStringLiteral("0"));

    pilihdata ambilan(gudang.db(), sesi);
    ambilan.siapkanAmbil();
    ambilan.show();
    pilihFile(ambilan, file);
    EXPECT_TRUE(ambilan.Command3->isEnabled());
}

TEST_F(JendelaTransfer, TransferLaluAmbilDenganPertanyaanHarga)
{
    pilihdata& p = buka(toko);
    p.siapkanTransfer(QStringLiteral("ST0326010001"));
    pilihFile(p, file);
    p.Command1->click();
    EXPECT_EQ(rekam.teks(), QStringList{" Proses Transfer Selesai"});
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(nilai(file.db(), QStringLiteral("SELECT nomor FROM hpenjualan2")), QStringLiteral("ST0326010001"));
    kirim(QStringLiteral("ST0326010002"));

    // Two waiting; the prices not taken over.
    for (const bool ya : {false, true}) {
        rekam.bersihkan();
        pilihdata& a = buka(gudang);
        a.siapkanAmbil();
        pilihFile(a, file);
        rekam.jawabBerikut(ya);
        a.Command3->click();
        EXPECT_EQ(rekam.teks(),
                  (QStringList{ya ? "1 data" : "2 data", " Syncronisasi Harga Jual ? ", " Proses Ambil Selesai "}));
        EXPECT_EQ(rekam.semua()[1].judul, QStringLiteral("PESAN"));
        EXPECT_FALSE(a.isVisible());
        EXPECT_EQ(uji::baris(gudang.db(), QStringLiteral("SELECT nama, barcode, harga_jual, harga_jual1, harga_jual2 "
                                                         "FROM barang")),
                  QStringList{ya ? "Apel|8991|1000|950|900" : "Apel lama|111|700|690|680"});
        kirim(QStringLiteral("ST0326010001"));
    }
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan2 WHERE cek = 'N'")),
              QStringLiteral("3"));

    // Nothing waiting: said, the window stays.
    transfer::DatabaseLain lain(gudang.db(), file.path());
    transfer::ambil(gudang.db(), sesi.userId, lain.db());
    rekam.bersihkan();
    pilihdata& a = buka(gudang);
    a.siapkanAmbil();
    pilihFile(a, file);
    a.Command3->click();
    EXPECT_EQ(rekam.teks(), QStringList{" Tidak ada data...."});
    EXPECT_TRUE(a.isVisible());
}

// A price the other file holds that could not be stored is named after the pull; the item keeps
// its own.
TEST_F(JendelaTransfer, HargaTidakSahDisebut)
{
    kirim(QStringLiteral("ST0326010001"));
    file.jalankan(QStringLiteral("UPDATE barangsync SET harga_jual = 'abc'"));
    pilihdata& a = buka(gudang);
    a.siapkanAmbil();
    pilihFile(a, file);
    rekam.jawabBerikut(true);
    a.Command3->click();
    EXPECT_EQ(rekam.teks(), (QStringList{"1 data", " Syncronisasi Harga Jual ? ",
                                         "Harga barang ini tidak diambil, nilainya di database lain tidak sah:\n"
                                         "A1: Harga Jual \"abc\" bukan harga yang sah",
                                         " Proses Ambil Selesai "}));
    EXPECT_EQ(uji::baris(gudang.db(), QStringLiteral("SELECT nama, harga_jual FROM barang")),
              QStringList{"Apel lama|700"});
}

// From the purchase window's "Ambil dari gudang lain": the list in its transfer mode, "Pilih" on
// a pulled sale creates the missing item and fills the purchase, whose save marks the sale
// received; a sale received before is filled after the warning, and its purchase refused.
TEST_F(JendelaTransfer, TerimaMengisiPembelian)
{
    daftarJendelaSales();
    // The windows opened by name work on the program's connection.
    const uji::KoneksiProgram program(gudang.path());
    ASSERT_TRUE(program.terbuka());
    kirim(QStringLiteral("ST0326010001"));
    kirim(QStringLiteral("ST0326010002"));
    ambil();
    // Purchase prices here include VAT: the lines are split as the line entry splits them.
    pengaturan::tulis(gudang.db(), pengaturan::Bentuk::Saklar, QStringLiteral("includeppnbeli"), QStringLiteral("y"));
    pengaturan::tulis(gudang.db(), pengaturan::Bentuk::Saklar, QStringLiteral("ppnbeli"), QStringLiteral("10"));

    beli = std::make_unique<TPembelian>(gudang.db(), sesi);
    beli->show();
    TPembelian& t = *beli;
    ASSERT_TRUE(t.Command5->isEnabled());
    t.Command5->click();
    Htpenjualan* h = t.findChild<Htpenjualan*>();
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->Command2->isEnabled());
    h->DTPicker1->setDate(QDate(2026, 3, 1));
    h->Command1->click();
    EXPECT_TRUE(h->Command2->isEnabled());
    EXPECT_TRUE(h->Command3->isEnabled());
    ASSERT_EQ(h->ListView1->model()->rowCount(), 2);

    // "Ambil Data" opens the chooser with "Ambil".
    h->Command3->click();
    pilihdata* p = h->findChild<pilihdata*>();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Command3->isVisible());
    EXPECT_FALSE(p->Command1->isVisible());
    p->close();

    h->ListView1->selectRow(0);
    h->Command2->click();
    EXPECT_EQ(rekam.teks(), (QStringList{"Kode Barang baru  : 'X9' : 'Xigua' \nakan ditambahkan di data barang...",
                                         " data barang lengkap, siap untuk Proses Transfer"}));
    uji::hapusTertunda();
    EXPECT_FALSE(t.findChild<Htpenjualan*>());
    // Picked, not yet received: the purchase's save marks it.
    const QString cek1 = QStringLiteral("SELECT cek FROM hpenjualan2 WHERE nomor = 'ST0326010001'");
    EXPECT_EQ(nilai(gudang.db(), cek1), QStringLiteral("N"));
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT hpp FROM barang WHERE kode = 'X9'")), QStringLiteral("0"));
    EXPECT_TRUE(t.Check2->isChecked());
    EXPECT_EQ(t.jumlahBaris(TPembelian::HBeli), 2);
    EXPECT_EQ(t.barisAktif(TPembelian::HBeli), 3);
    const QStringList baris1 = {"A1", "Apel", "2", "DUS", "5,000.00", "10,000.00", "9,090.91", "909.09"};
    for (int k = 0; k < baris1.size(); ++k)
        EXPECT_EQ(t.sel(TPembelian::HBeli, 1, k + 1), baris1[k]) << k;
    // X9 carries no VAT mark here: it counts as "BKP", as the item window shows it, and is split too.
    EXPECT_EQ(t.sel(TPembelian::HBeli, 2, 7), QStringLiteral("1,818.18"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("10,909.09"));
    EXPECT_EQ(t.TxtPPn->text(), QStringLiteral("1,090.91"));
    EXPECT_EQ(t.totals->text(), QStringLiteral("12,000.00"));
    EXPECT_EQ(t.txtsisa->text(), QStringLiteral("12,000.00"));

    gudang.jalankan(QStringLiteral(
        "UPDATE barang SET perkiraan_barang = '01.131' WHERE kode = 'A1';"
        "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'Toko Pusat', '02.111', 'Hutang')"));
    const auto simpanBeli = [&] {
        t.txtkode->setText(QStringLiteral("S01"));
        t.txtnama->setText(QStringLiteral("Toko Pusat"));
        t.txtref->setText(QStringLiteral("SJ-1"));
        rekam.bersihkan();
        t.cmdsimpan->click();
    };
    simpanBeli();
    EXPECT_EQ(rekam.teks(), QStringList{"Data sudah disimpan !"});
    EXPECT_EQ(nilai(gudang.db(), cek1), QStringLiteral("Y"));
    t.cmdbaru->click();

    // A sale received before still fills the purchase, after the warning; one line of
    // 1,234,567.89 totals exactly that.
    pengaturan::tulis(gudang.db(), pengaturan::Bentuk::Saklar, QStringLiteral("includeppnbeli"), QStringLiteral("n"));
    gudang.jalankan(QStringLiteral("UPDATE hpenjualan2 SET cek = 'Y' WHERE nomor = 'ST0326010002'"));
    rekam.bersihkan();
    t.Command5->click();
    h = t.findChild<Htpenjualan*>();
    ASSERT_TRUE(h);
    h->DTPicker1->setDate(QDate(2026, 3, 1));
    h->Command1->click();
    h->ListView1->selectRow(1);
    h->Command2->click();
    EXPECT_EQ(rekam.teks(), QStringList{" Transaksi ini sudah pernah di proses..."});
    EXPECT_EQ(t.jumlahBaris(TPembelian::HBeli), 1);
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("1,234,567.89"));
    // ... but its purchase is refused, naming it: it was received before.
    simpanBeli();
    ASSERT_EQ(rekam.teks().size(), 1);
    EXPECT_TRUE(rekam.teks()[0].contains(QStringLiteral("Transaksi ST0326010002 sudah pernah di proses")))
        << rekam.teks()[0].toStdString();
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT COUNT(*) FROM hpembelian")), QStringLiteral("1"));
}

}  // namespace
