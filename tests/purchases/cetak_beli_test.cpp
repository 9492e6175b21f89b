// The purchase window's prints and preview against a company file: the merge of equal lines,
// the preview's scratch rows per user and taking them back, and the page models of the purchase,
// preview and return slips.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/galat.h"
#include "core/simpan.h"
#include "platform/report/pratinjau.h"
#include "purchases/cetak_beli.h"
#include "purchases/retur_beli.h"
#include "tests/purchases/uji_beli.h"

using namespace selvantar;
using pembelian::BarisPembelian;
namespace lp = selvantar::platform::laporan;

namespace {

// Builds a line whose total agrees with quantity × price; a case that needs a wrong total has to
// overwrite it afterwards.
BarisPembelian brs(const char* kode, double jumlah, const char* satuan, double harga)
{
    BarisPembelian b;
    b.kode = QString::fromLatin1(kode);
    b.nama = QStringLiteral("Barang ") + b.kode;
    b.jumlah = jumlah;
    b.satuan = QString::fromLatin1(satuan);
    b.harga = harga;
    b.total = jumlah * harga;
    return b;
}

// Turns each line into "code quantity unit price total", so one comparison covers both the values
// and their order. The name is left out. QString::number keeps six significant digits, so amounts
// from 1,000,000 up would appear in exponent form.
QStringList teks(const QVector<BarisPembelian>& baris)
{
    QStringList hasil;
    for (const BarisPembelian& b : baris)
        hasil << QStringLiteral("%1 %2 %3 %4 %5").arg(b.kode, QString::number(b.jumlah), b.satuan,
                                                      QString::number(b.harga), QString::number(b.total));
    return hasil;
}

// The captions for freight and VAT are handed to the print functions, and the slips must show
// these texts: Label25 and Label33 on the purchase slip, Label16 on the return slip.
const pembelian::LabelBiaya kLabel{QStringLiteral("Ongkos Kirim"), QStringLiteral("PPN Masukan")};

// The slips read supplier and company data from the database, so these cases run on a file
// prepared by the base fixture and reached through d.
class CetakBeli : public uji::UjiBeli {
protected:
    void SetUp() override
    {
        // The base setup goes first, since the UPDATE below changes something only if supplier S01
        // is already there. On a missing row it would pass silently and the slips would fail later
        // on address and phone.
        UjiBeli::SetUp();
        // The company table is emptied before the insert so that PT Maju Jaya is the only company
        // a slip can print.
        d.jalankan(QStringLiteral(
            "UPDATE pemasok SET alamat = 'Jl. Mawar 1', telepon = '022-3', fax = '022-4' WHERE kode = 'S01';"
            "DELETE FROM perusahaan;"
            "INSERT INTO perusahaan (kode, nama, alamat) VALUES ('01', 'PT Maju Jaya', 'Jl. Kenanga 5')"));
    }

    // A purchase of two lines as the window hands it over.
    static pembelian::Pembelian pembelian()
    {
        pembelian::Pembelian p;
        p.nomor = QStringLiteral("PT0224010001");
        p.tanggal = QDate(2024, 2, 1);
        p.keterangan = QStringLiteral("Beli gula");
        p.kodePemasok = QStringLiteral("S01");
        p.namaPemasok = QStringLiteral("PT Sumber");
        p.referensi = QStringLiteral("INV-77");
        p.baris = {brs("A1", 2, "PCS", 1000), brs("B1", 1, "PCS", 500)};
        p.total = 2500;
        p.biayaKirim = 100;
        p.ppn = 250;
        p.totals = 2850;
        p.bayar = 850;
        p.sisa = 2000;
        return p;
    }
};

}  // namespace

TEST(GabungBaris, BarangSamaSatuanDanHargaSamaDigabung)
{
    // Code and unit are compared without regard to case. The merged line keeps the place and
    // spelling of the first one: 2 + 3 = 5 pieces at 1000 make 5000, and B stays second although
    // the other A line came after it.
    EXPECT_EQ(teks(pembelian::gabungBaris({brs("A", 2, "pcs", 1000), brs("B", 1, "pcs", 500),
                                           brs("a", 3, "PCS", 1000)})),
              (QStringList{"A 5 pcs 1000 5000", "B 1 pcs 500 500"}));
    // Another unit or another price stays apart.
    EXPECT_EQ(pembelian::gabungBaris({brs("A", 2, "pcs", 1000), brs("A", 1, "box", 1000)}).size(), 2);
    // The price is part of the key because one line can carry only one price; merging 1000 with
    // 900 would lose one of them.
    EXPECT_EQ(pembelian::gabungBaris({brs("A", 2, "pcs", 1000), brs("A", 1, "pcs", 900)}).size(), 2);
    EXPECT_TRUE(pembelian::gabungBaris({}).isEmpty());
}

// The scratch rows belong to a user code: saving, reading back and replacing for one user must
// leave the other's preview as it was.
TEST_F(CetakBeli, PreviewDanAmbilKembaliPerPengguna)
{
    // A user who has saved no preview gets an empty result, not an error.
    EXPECT_FALSE(pembelian::ambilPreview(d.db(), QStringLiteral("01")));
    pembelian::Pembelian p = pembelian();
    p.konsinyasi = true;
    p.baris[0].total = 1;  // a total typed by hand is recomputed when taken back
    pembelian::simpanPreview(d.db(), QStringLiteral("01"), p);
    pembelian::Pembelian lain = pembelian();
    lain.nomor = QStringLiteral("PT0224020001");
    lain.baris = {brs("C1", 7, "DUS", 10)};
    // User 02 saves after user 01 and before 01 reads back, so a save that cleared the whole
    // scratch table would show in the next check.
    pembelian::simpanPreview(d.db(), QStringLiteral("02"), lain);

    const auto saya = pembelian::ambilPreview(d.db(), QStringLiteral("01"));
    ASSERT_TRUE(saya);
    EXPECT_TRUE(saya->konsinyasi);
    // The typed total of 1 is back at 2 × 1000 = 2000, which shows that quantity and price are
    // what counts on reading.
    EXPECT_EQ(teks(saya->baris), (QStringList{"A1 2 PCS 1000 2000", "B1 1 PCS 500 500"}));
    const auto dia = pembelian::ambilPreview(d.db(), QStringLiteral("02"));
    ASSERT_TRUE(dia);
    // The consignment flag is kept per user as well: it was set for 01 only.
    EXPECT_FALSE(dia->konsinyasi);
    EXPECT_EQ(teks(dia->baris), QStringList{"C1 7 DUS 10 70"});

    // The merge's copy of the grid replaces this user's lines only.
    pembelian::simpanSalinanGrid(d.db(), QStringLiteral("01"), p.nomor, {brs("Z9", 1, "PCS", 5)});
    // The new grid copy replaces both old lines of user 01 instead of adding to them, and the
    // preview can still be read back afterwards.
    EXPECT_EQ(teks(pembelian::ambilPreview(d.db(), QStringLiteral("01"))->baris), QStringList{"Z9 1 PCS 5 5"});
    EXPECT_EQ(teks(pembelian::ambilPreview(d.db(), QStringLiteral("02"))->baris), QStringList{"C1 7 DUS 10 70"});
}

TEST_F(CetakBeli, PreviewMenungguKunciDanMemeriksaIsian)
{
    pembelian::Pembelian p = pembelian();
    // Only the reference is emptied; supplier and remark stay filled, so the refusal comes from
    // this one field.
    p.referensi.clear();
    try {
        pembelian::periksaPreview(p);
        // Reached only if the check lets the purchase through. The try block is used instead of
        // EXPECT_THROW because the message shown to the user is compared too.
        FAIL();
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Pilih dulu nama pemasok dan isi kolom keterangan !"));
    }
    // Starts again from a complete purchase, so the missing payment method is the only reason left
    // for the refusal.
    p = pembelian();
    p.caraBayar = pembelian::CaraBayar::BelumDipilih;
    EXPECT_THROW(pembelian::periksaPreview(p), GalatData);

    // Another save holds the lock: nothing is written.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    // A held lock raises its own exception type, apart from the GalatData of bad input. The empty
    // read after it shows that not even part of the preview was stored.
    EXPECT_THROW(pembelian::simpanPreview(d.db(), QStringLiteral("01"), pembelian()), KunciTerpakai);
    EXPECT_FALSE(pembelian::ambilPreview(d.db(), QStringLiteral("01")));
}

TEST_F(CetakBeli, SlipPreviewDariOrder)
{
    pembelian::Pembelian p = pembelian();
    // Being from an order adds two things to the slip: the order number in Label43 and Label44,
    // and the order's down payment in the amount paid.
    p.jenis = pembelian::Jenis::DariOrder;
    p.nomorOrder = QStringLiteral("PO0124010003");
    p.uangMukaOrder = 500;
    pembelian::simpanPreview(d.db(), QStringLiteral("01"), p);
    const lp::Laporan r = pembelian::cetakPreview(d.db(), QStringLiteral("01"), p.nomor, kLabel);
    EXPECT_EQ(r.nama(), QStringLiteral("DataReport3"));
    EXPECT_EQ(r.judul(), QStringLiteral("Slip Transaksi Pembelian"));
    const lp::Dokumen dok = r.susun();
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    // Label30 is the 850 paid plus the down payment of 500 = 1,350, and Label32 is 2,850 − 1,350 =
    // 1,500, not the 2000 held in p.sisa. Label20 reads "Preview" where a saved purchase prints
    // the company name. Addresses and phone numbers are not part of the purchase; they come from
    // the supplier and company rows.
    const std::pair<const char*, const char*> label[] = {
        {"Label20", "Preview"},        {"Label21", "Jl. Kenanga 5"}, {"Label2", "PT0224010001"},
        {"Label4", "01/02/2024"},      {"Label6", "PT Sumber"},      {"Label23", "Jl. Mawar 1"},
        {"Label10", "022-3"},          {"Label19", "022-4"},         {"Label36", "Beli gula"},
        {"Label17", "2,500.00"},       {"Label25", "Ongkos Kirim"},  {"Label26", "100.00"},
        {"Label33", "PPN Masukan"},    {"Label34", "250.00"},        {"Label27", "2,850.00"},
        {"Label30", "1,350.00"},       {"Label32", "1,500.00"},      {"Label46", "2"},
        {"Label43", "Nomor Order  :"}, {"Label44", "PO0124010003"},  {"Label38", "Faktur Pembelian"}};
    // Comparing with a list of one text also requires that the label is printed exactly once in
    // the document.
    for (const auto& [nama, isi] : label)
        EXPECT_EQ(dok.teksDari(QString::fromLatin1(nama)), QStringList{QString::fromLatin1(isi)}) << nama;
    // A detail field gives one text per line, in print order, so its list shows both the number of
    // lines and their sequence.
    EXPECT_EQ(dok.teksDari(QStringLiteral("kode")), (QStringList{"A1", "B1"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("harga")), (QStringList{"1,000.00", "500.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("total")), (QStringList{"2,000.00", "500.00"}));
}

TEST_F(CetakBeli, SlipPembelianTersimpanDanPemasokHilang)
{
    // The rows are written directly, without a save, so the slip is tested on known columns alone.
    // B1 with id 2 is inserted before A1 with id 1; a slip that followed the insertion order would
    // list B1 first.
    d.jalankan(QStringLiteral(
        "INSERT INTO hpembelian (nomor, tanggal, keterangan, kode_pemasok, pemasok, total, biaya_kirim, ppn, totals, "
        "uang_muka, uang_muka2, hutang) VALUES ('PT0224010001', '2024-02-01', 'Beli', 'S01', 'PT Sumber', 1500, 0, 0, "
        "1500, 1000, 0, 500);"
        "INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, harga, total) VALUES "
        "(2, 'PT0224010001', 'B1', 'Kopi', 1, 'PCS', 500, 500), (1, 'PT0224010001', 'A1', 'Gula', 1, 'PCS', 1000, 1000)"));
    const lp::Dokumen dok = pembelian::cetakPembelian(d.db(), QStringLiteral("PT0224010001"), kLabel).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label20")), QStringList{"PT Maju Jaya"});
    // With no order down payment, the amount paid is the uang_muka column and the rest is hutang:
    // 1,000 + 500 = 1,500.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label30")), QStringList{"1,000.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label32")), QStringList{"500.00"});
    EXPECT_TRUE(dok.teksDari(QStringLiteral("Label43")).isEmpty());  // not from an order
    EXPECT_EQ(dok.teksDari(QStringLiteral("kode")), (QStringList{"A1", "B1"}));  // entry order
    // The signature captions are looked up among all texts of the page rather than by label name.
    // The list's contains compares whole strings, so each caption must match to the comma.
    for (const char* ttd : {"Diterima Oleh,", "Diperiksa Oleh,", "Mengetahui,"})
        EXPECT_TRUE(dok.halaman.first().semuaTeks().contains(QString::fromLatin1(ttd))) << ttd;

    // Only checks that the export runs through; the file's content is not read. The temporary
    // directory is removed with its contents when the case ends.
    QTemporaryDir dir;
    ASSERT_NO_THROW(lp::simpanPdf(pembelian::cetakPembelian(d.db(), QStringLiteral("PT0224010001"), kLabel),
                                  dir.filePath(QStringLiteral("beli.pdf"))));

    // The supplier's row no longer answers to the code the document holds (the file keeps a
    // supplier that documents name from being deleted, so its code is changed instead).
    d.jalankan(QStringLiteral("UPDATE pemasok SET kode = kode || '-LAMA'"));
    try {
        // The error must come from building the report: nothing is laid out here, so a slip
        // without its supplier never reaches susun.
        pembelian::cetakPembelian(d.db(), QStringLiteral("PT0224010001"), kLabel);
        FAIL();
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Data Tidak Ditemukan!"));
    }
}

TEST_F(CetakBeli, SlipRetur)
{
    // Unlike the purchase slip, this one prints a return stored by the real save, which needs the
    // item's row with its unit and stock. 10 PCS in stock cover the 2 returned.
    d.jalankan(QStringLiteral(
        "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, perkiraan_barang, deskripsi_barang) "
        "VALUES ('A1', 'Gula', 'PCS', 'DUS', 12, 10, '01.131', 'Persediaan Barang Dagang')"));
    pembelian::ReturPembelian r;
    r.nomor = QStringLiteral("PR0224010001");
    r.tanggal = QDate(2024, 2, 1);
    r.keterangan = QStringLiteral("Rusak");
    r.kodePemasok = QStringLiteral("S01");
    r.namaPemasok = QStringLiteral("PT Sumber");
    r.baris = {brs("A1", 2, "PCS", 100)};
    r.total = 200;
    r.ppn = 20;
    // 200 + 20 VAT = 220, refunded in full, so nothing is left to set off against a payable.
    r.totals = r.refund = 220;
    // The slip is printed by the number the save returns, not by the one asked for; Label2 below
    // then checks that the two are the same.
    const QString nomor = pembelian::simpanRetur(d.db(), uji::kUserBeli, r).nomor;
    const lp::Laporan l = pembelian::cetakRetur(d.db(), nomor, kLabel);
    EXPECT_EQ(l.judul(), QStringLiteral("Slip Retur Pembelian"));
    const lp::Dokumen dok = l.susun();
    // The return slip has its own label numbering: Label26 is the company here but the freight
    // amount on the purchase slip, so expectations cannot be copied from one to the other. The
    // padding inside the Label5 caption is part of the compared text.
    const std::pair<const char*, const char*> label[] = {
        {"Label26", "PT Maju Jaya"}, {"Label2", "PR0224010001"}, {"Label6", "-"},
        {"Label5", "Nomor Ref.            :     "}, {"Label8", "PT Sumber"}, {"Label34", "Rusak"},
        {"Label17", "200.00"},      {"Label16", "PPN Masukan"},  {"Label32", "20.00"},
        {"Label14", "220.00"},      {"Label35", "Retur Pembelian"}};
    for (const auto& [nama, isi] : label)
        EXPECT_EQ(dok.teksDari(QString::fromLatin1(nama)), QStringList{QString::fromLatin1(isi)}) << nama;
    for (const char* ttd : {"Disiapkan,", "Diperiksa,", "Disetujui,"})
        EXPECT_TRUE(dok.halaman.first().semuaTeks().contains(QString::fromLatin1(ttd))) << ttd;
    // Quantities print without decimals, while amounts always carry two.
    EXPECT_EQ(dok.teksDari(QStringLiteral("jumlah")), QStringList{"2"});

    QTemporaryDir dir;
    // The report that was already laid out by susun is exported again here, so laying out must not
    // use up its data.
    ASSERT_NO_THROW(lp::simpanPdf(l, dir.filePath(QStringLiteral("retur.pdf"))));
}

// The saved order's slip: its header and supplier, its totals in "Standard", its lines in entry
// order; gone with its supplier.
TEST_F(CetakBeli, SlipOrder)
{
    // As in the purchase case, the lines are inserted with the higher ID first. The header amounts
    // agree: 2500 + 100 = 2600, less the down payment of 600 = 2000.
    d.jalankan(QStringLiteral(
        "INSERT INTO horbeli (no_po, tanggal, tgl_kirim, status, kode_pemasok, nama_pemasok, no_ref, keterangan, total, "
        "biaya_kirim, totals, uang_muka2, sisa2) VALUES ('PO0224010001', '2024-02-01', '2024-02-08', 'b', 'S01', "
        "'PT Sumber', 'REF-7', 'Stok', 2500, 100, 2600, 600, 2000);"
        "INSERT INTO dorbeli (ID, no_po, kode_barang, nama_barang, jumlah_order, satuan1, harga, total) VALUES "
        "(2, 'PO0224010001', 'B1', 'Kopi', 1, 'PCS', 500, 500), (1, 'PO0224010001', 'A1', 'Gula', 2, 'DUS', 1000, 2000)"));
    // The number is passed with a trailing blank and must still find the order. The last argument
    // is the freight caption, printed in Label27.
    const lp::Dokumen dok = pembelian::cetakOrder(d.db(), QStringLiteral("PO0224010001 "), QStringLiteral("Ongkir")).susun();
    // Label4 is the order date and Label10 the delivery date, a week apart so that a mix-up shows.
    // Dates print day first: 08/02/2024 is 8 February.
    const std::pair<const char*, const char*> label[] = {
        {"Label20", "PT Maju Jaya"}, {"Label21", "Jl. Kenanga 5"}, {"Label2", "PO0224010001"}, {"Label38", "REF-7"},
        {"Label4", "01/02/2024"},    {"Label10", "08/02/2024"},    {"Label6", "PT Sumber"},     {"Label24", "Jl. Mawar 1"},
        {"Label7", "022-3"},         {"Label19", "022-4"},         {"Label36", "Stok"},         {"Label25", "2,500.00"},
        {"Label27", "Ongkir"},       {"Label28", "100.00"},        {"Label29", "2,600.00"},     {"Label32", "600.00"},
        {"Label34", "2,000.00"}};
    for (const auto& [nama, isi] : label)
        EXPECT_EQ(dok.teksDari(QString::fromLatin1(nama)), QStringList{QString::fromLatin1(isi)}) << nama;
    EXPECT_EQ(dok.teksDari(QStringLiteral("kode")), (QStringList{"A1", "B1"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("total")), (QStringList{"2,000.00", "500.00"}));

    // The supplier's row no longer answers to the code the document holds (the file keeps a
    // supplier that documents name from being deleted, so its code is changed instead).
    d.jalankan(QStringLiteral("UPDATE pemasok SET kode = kode || '-LAMA'"));
    try {
        // The same rule as for the purchase slip: a missing supplier stops the print with a
        // message instead of leaving the supplier part blank.
        pembelian::cetakOrder(d.db(), QStringLiteral("PO0224010001"), QString());
        FAIL();
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Data Tidak Ditemukan!"));
    }
}

// The order slip's layout, its detail bound to the six columns every purchase slip prints.
TEST(LayoutOrderBeli, KolomDanKeteranganTetap)
{
    // Loads the layout by name and fills it by hand, without a company file, so a failure here
    // points to the layout and not to the queries.
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("obelireport"));
    EXPECT_EQ(r.judul(), QStringLiteral("Slip Order Pembelian"));
    // The keys must be spelled like the detail fields of the layout, since that is how a value
    // finds its column. The amounts are passed as numbers and the layout formats them: 2000.0
    // becomes "2,000.00".
    r.setData(lp::DataLaporan::dariPeta({{{"kode", "A1"}, {"nama", "Gula"}, {"jumlah", 2}, {"satuan", "PCS"},
                                          {"harga", 1000.0}, {"total", 2000.0}}}));
    // Label texts are set ready formatted and printed as given, unlike the detail values.
    r.setTeks({{QStringLiteral("Label32"), QStringLiteral("500.00")}, {QStringLiteral("Label34"), QStringLiteral("1,500.00")}});
    const lp::Dokumen dok = r.susun();
    const QStringList semua = dok.halaman.first().semuaTeks();
    // These captions are fixed in the layout, as none of them is set above. Whole strings are
    // compared, so the blanks before the colon count.
    for (const char* teks : {"Order Pembelian", "Kode Barang", "Nama Barang", "Jumlah", "Satuan", "Hrg Satuan", "Total",
                             "Uang Muka", "Sisa", "Total Seluruhnya", "Tanggal Kirim                 :",
                             "Diterima Oleh,", "Diperiksa Oleh,", "Mengetahui,"})
        EXPECT_TRUE(semua.contains(QString::fromLatin1(teks))) << teks;
    EXPECT_EQ(dok.teksDari(QStringLiteral("total")), QStringList{"2,000.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label34")), QStringList{"1,500.00"});
}

// A purchase of 50,000 received from a down payment of 60,000: "Jumlah Bayar" is the part of the
// down payment it used, so Total − Jumlah Bayar = Sisa.
TEST_F(CetakBeli, JumlahBayarAdalahUangMukaTerpakai)
{
    // Nothing was paid directly (uang_muka 0), the order's down payment is in uang_muka2, and
    // hutang is 50000 − 60000 = −10000, the part not used.
    d.jalankan(QStringLiteral(
        "INSERT INTO hpembelian (nomor, tanggal, keterangan, kode_pemasok, pemasok, total, biaya_kirim, ppn, totals, "
        "uang_muka, uang_muka2, hutang) VALUES ('PT0224010005', '2024-02-01', 'Beli', 'S01', 'PT Sumber', 50000, 0, 0, "
        "50000, 0, 60000, -10000);"
        "INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, harga, total) VALUES "
        "(5, 'PT0224010005', 'A1', 'Gula', 10, 'PCS', 5000, 50000)"));
    const lp::Dokumen dok = pembelian::cetakPembelian(d.db(), QStringLiteral("PT0224010005"), kLabel).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label27")), QStringList{"50,000.00"});
    // 60,000 less the unused 10,000 gives 50,000. Printing the columns as stored would show 60,000
    // paid and a rest of −10,000 on a purchase of 50,000.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label30")), QStringList{"50,000.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label32")), QStringList{"0.00"});
}
