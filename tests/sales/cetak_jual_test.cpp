// The invoice layout's four prints (preview, print, reprint, delivery note) as page models, the
// preview's scratch rows kept per user, the merge of lines, and what the sales list reads.
#include <gtest/gtest.h>

#include "core/galat.h"
#include "core/jam.h"
#include "core/pengaturan.h"
#include "core/sql.h"
#include "sales/cetak_jual.h"
#include "sales/daftar_jual.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using penjualan::BarisFaktur;
namespace lp = platform::laporan;

namespace {

// Seeds a test database with one customer and two stored invoices, then checks the printed pages,
// the preview and merge tables, and the sales list against it. Most checks go through the
// database: a call writes or reads rows, and the result is compared as text, either as rows joined
// with "|" or as the strings a page holds under a label name. Previews start from an invoice built
// in memory, which must be saved for a user before that user's page can be laid out. Stored
// invoices are printed straight from their number. GoogleTest builds a new fixture for each test,
// so rows or settings changed in one test do not reach the next.
class CetakJual : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The figures of invoice 1 agree with each other: 2,800 + 100 freight + 280 tax = 3,180,
        // less 1,000 and 500 paid leaves 1,680. Its line with ID 2 is inserted before ID 1, so a
        // reader that forgets to sort by ID shows B1 first. Invoice 2 names customer C99, which
        // has no row in pelanggan.
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, alamat, kota, telepon, fax) VALUES "
            "('C01', 'Toko Abadi', 'Jl. Mawar 1', 'Solo', '0271-1', '0271-2');"
            "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, keterangan, total, biaya_kirim, "
            "ppn, totals, uang_muka, uang_muka2, piutang, cara_bayar) VALUES "
            "(1, 'ST0124010001', '2024-01-05', 'C01', 'Toko Abadi', 'Kirim pagi', 2800, 100, 280, 3180, 1000, 500, "
            "1680, 'Kas'),"
            "(2, 'ST0124010002', '2024-01-06', 'C99', 'Toko Lama', '-', 100, 0, 0, 100, 100, 0, 0, 'Kas');"
            "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, harga, total, Disc, hargaasli) VALUES "
            "(2, 'ST0124010001', 'B1', 'Kopi', 1, 'PCS', 1000, 1000, '', 1000),"
            "(1, 'ST0124010001', 'A1', 'Gula', 2, 'PCS', 900, 1800, '10', 1000),"
            "(3, 'ST0124010002', 'A1', 'Gula', 1, 'PCS', 100, 100, '', 100)"));
    }

    // An invoice on screen with these lines.
    static penjualan::Faktur faktur(const QVector<BarisFaktur>& baris)
    {
        penjualan::Faktur f;
        // Each invoice built here has the same number, so previews of two users can be told apart
        // only by their user id.
        f.nomor = QStringLiteral("ST0324010009");
        f.tanggal = QDate(2024, 3, 4);
        f.kodePelanggan = QStringLiteral("C01");
        f.namaPelanggan = QStringLiteral("Toko Abadi");
        f.keterangan = QStringLiteral("-");
        f.baris = baris;
        for (const BarisFaktur& b : baris)
            f.total += b.total;
        // Nothing is paid yet, so the whole total is still owed; a test that wants a payment sets
        // it afterwards.
        f.totals = f.sisa = f.total;
        return f;
    }

    // Lays out the print and hands back its first page. The page count is a non-fatal check, and
    // value(0) yields an empty page if there is none, so the caller's label checks still run and
    // fail normally.
    lp::Halaman halaman(cetak_jual::CetakFaktur jenis, const QString& nomor, const QString& user = QStringLiteral("01"),
                        const cetak_jual::TeksFaktur& teks = {}) const
    {
        const lp::Dokumen dok = cetak_jual::cetakFaktur(d.db(), jenis, nomor, user, teks).susun();
        EXPECT_EQ(dok.jumlahHalaman(), 1);
        return dok.halaman.value(0);
    }

    // Runs a query and returns one string per row, its columns joined with "|"; a blank column
    // shows as nothing between two bars.
    QStringList baris(const QString& perintah) const { return uji::baris(d.db(), perintah); }

    uji::DatabaseUji d;
};

TEST_F(CetakJual, PratinjauPerPenggunaDanLabelnya)
{
    // B1 comes before A1 on purpose: the page must keep the order of entry, not sort by item code.
    penjualan::Faktur f = faktur({{"B1", "Kopi", 2, "PCS", 1000, 2000, "", 1000}, {"A1", "Gula", 1, "PCS", 500, 500, "", 500}});
    f.jenis = penjualan::Jenis::DariOrder;
    f.nomorOrder = QStringLiteral("SO0224010001");
    // The two payments go to separate columns: the 300 paid now to uang_muka, the order's 700 to
    // uang_muka2. The page adds them up again as 1,000.00, below the invoice total of 2,500.
    f.uangMukaOrder = 700;
    f.bayar = 300;
    cetak_jual::simpanPratinjau(d.db(), QStringLiteral("01"), f);
    penjualan::Faktur lain = faktur({{"A1", "Gula", 9, "PCS", 100, 900, "", 100}});
    cetak_jual::simpanPratinjau(d.db(), QStringLiteral("02"), lain);
    EXPECT_EQ(baris(QStringLiteral("SELECT user_id, tipe, no_so, uang_muka, uang_muka2, cara_bayar FROM hpenjualan1 "
                                   "ORDER BY user_id")),
              (QStringList{"01|do|SO0224010001|300|700|Kas", "02|jl||0|0|Kas"}));
    // The save takes the lock through this row, so "y" afterwards shows that it was given back.
    EXPECT_EQ(baris(QStringLiteral("SELECT Status FROM status")), QStringList{"y"});

    cetak_jual::TeksFaktur teks;
    teks.notaMutasi = true;
    teks.ppnLayar = QStringLiteral("0.00");
    teks.jatuhTempo = QStringLiteral("04/04/2024");
    teks.namaUser = QStringLiteral("ADMIN");
    const lp::Halaman h = halaman(cetak_jual::CetakFaktur::Pratinjau, f.nomor, QStringLiteral("01"), teks);
    EXPECT_EQ(h.teksDari(QStringLiteral("Label20")), QStringList{"PREVIEW"});
    // A preview masks the invoice number, although f carries one.
    EXPECT_EQ(h.teksDari(QStringLiteral("Label2")), QStringList{"XXXXXXX"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Label7")), QStringList{"Nota Mutasi"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Text1")), (QStringList{"B1", "A1"}));
    // The invoice on screen holds only the customer's code and name; the address is looked up in
    // pelanggan.
    EXPECT_EQ(h.teksDari(QStringLiteral("Label23")), QStringList{"Jl. Mawar 1"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Label30")), QStringList{"1,000.00"});  // down payments + paid now
    // Counts lines, not pieces: 2 Kopi and 1 Gula make 3 pieces on 2 lines.
    EXPECT_EQ(h.teksDari(QStringLiteral("Label71")), QStringList{"2"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Label69")), QStringList{"ADMIN"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Label62")), QStringList{"04/04/2024"});
    // The other user's preview is theirs.
    EXPECT_EQ(halaman(cetak_jual::CetakFaktur::Pratinjau, lain.nomor, QStringLiteral("02")).teksDari(QStringLiteral("Text3")),
              QStringList{"9"});
    EXPECT_EQ(cetak_jual::ambilPratinjau(d.db(), QStringLiteral("02")).size(), 1);
    EXPECT_TRUE(cetak_jual::ambilPratinjau(d.db(), QStringLiteral("03")).isEmpty());

    // A new preview of one user replaces only that user's rows.
    cetak_jual::simpanPratinjau(d.db(), QStringLiteral("01"), faktur({{"A1", "Gula", 3, "PCS", 500, 1500, "5", 526.32}}));
    const QVector<BarisFaktur> kembali = cetak_jual::ambilPratinjau(d.db(), QStringLiteral("01"));
    // Fatal, because the checks below index the first row.
    ASSERT_EQ(kembali.size(), 1);
    EXPECT_DOUBLE_EQ(kembali[0].total, 1500);
    EXPECT_EQ(kembali[0].diskon, QStringLiteral("5"));
    EXPECT_EQ(baris(QStringLiteral("SELECT user_id, COUNT(*) FROM dpenjualan1 GROUP BY user_id")),
              (QStringList{"01|1", "02|1"}));

    // Another save holds the lock: nothing written.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n'"));
    EXPECT_THROW(cetak_jual::simpanPratinjau(d.db(), QStringLiteral("01"), f), KunciTerpakai);
    // f has two lines, so a size of 1 shows that the earlier one-line preview survived the refused
    // save.
    EXPECT_EQ(cetak_jual::ambilPratinjau(d.db(), QStringLiteral("01")).size(), 1);
}

TEST_F(CetakJual, GabungHanyaBarangSatuanDanHargaSama)
{
    // Another user's preview is in place first, to show that merging for user 01 leaves it alone.
    cetak_jual::simpanPratinjau(d.db(), QStringLiteral("02"), faktur({{"A1", "Gula", 9, "PCS", 100, 900, "", 100}}));
    const penjualan::Faktur f = faktur({{"A1", "Gula", 2, "PCS", 1000, 2000, "10", 1111.11},
                                        {"B1", "Kopi", 1, "PCS", 500, 500, "", 500},
                                        {"A1", "Gula", 3, "PCS", 1000, 3000, "", 1000},
                                        {"A1", "Gula", 3, "PCS", 900, 2700, "", 900},
                                        {"A1", "Gula", 1, "DUS", 1000, 1000, "", 1000}});
    const QVector<BarisFaktur> g = cetak_jual::gabung(d.db(), QStringLiteral("01"), f);
    ASSERT_EQ(g.size(), 4);
    EXPECT_EQ(g[0].kode + g[0].satuan, QStringLiteral("A1PCS"));
    EXPECT_DOUBLE_EQ(g[0].jumlah, 5);
    EXPECT_DOUBLE_EQ(g[0].total, 5000);
    // The two merged lines had different discounts, "10" and none, so no single one fits. The
    // discount is dropped and the price before discount becomes the selling price, 1,000 instead
    // of 1,111.11.
    EXPECT_TRUE(g[0].diskon.isEmpty());
    EXPECT_DOUBLE_EQ(g[0].hargaAsli, 1000);
    EXPECT_DOUBLE_EQ(g[2].harga, 900);
    EXPECT_EQ(g[3].satuan, QStringLiteral("DUS"));
    double total = 0;
    for (const BarisFaktur& b : g)
        total += b.total;
    // Merging must not move money: both sides come to 9,200.
    EXPECT_DOUBLE_EQ(total, f.total);
    EXPECT_EQ(baris(QStringLiteral("SELECT user_id, COUNT(*) FROM dpenjualan_gab GROUP BY user_id")), QStringList{"01|4"});
    // The merge also stores the five unmerged lines as user 01's preview, next to the four merged
    // rows in dpenjualan_gab.
    EXPECT_EQ(baris(QStringLiteral("SELECT user_id, COUNT(*) FROM dpenjualan1 GROUP BY user_id")),
              (QStringList{"01|5", "02|1"}));
}

TEST_F(CetakJual, CetakCetakUlangDanSuratJalan)
{
    const QString nomor = QStringLiteral("ST0124010001");
    cetak_jual::TeksFaktur teks;
    teks.labelBiaya = QStringLiteral("Ongkos");
    const lp::Halaman cetak = halaman(cetak_jual::CetakFaktur::Cetak, nomor, QStringLiteral("01"), teks);
    EXPECT_EQ(cetak.teksDari(QStringLiteral("Label7")), QStringList{"Faktur Penjualan"});
    EXPECT_EQ(cetak.teksDari(QStringLiteral("Label2")), QStringList{nomor});
    EXPECT_EQ(cetak.teksDari(QStringLiteral("Text1")), (QStringList{"A1", "B1"}));  // by ID
    // A1 sells at 900 after its 10% discount, yet the price column shows hargaasli, 1,000.
    EXPECT_EQ(cetak.teksDari(QStringLiteral("Text5")), (QStringList{"1,000.00", "1,000.00"}));  // before discounts
    EXPECT_EQ(cetak.teksDari(QStringLiteral("Label25")), QStringList{"Ongkos"});
    EXPECT_EQ(cetak.teksDari(QStringLiteral("Label65")), QStringList{"280.00"});
    // Both down payment columns together, 1,000 + 500.
    EXPECT_EQ(cetak.teksDari(QStringLiteral("Label30")), QStringList{"1,500.00"});
    EXPECT_EQ(cetak.teksDari(QStringLiteral("Label36")), QStringList{"Solo"});

    const lp::Halaman ulang = halaman(cetak_jual::CetakFaktur::CetakUlang, nomor);
    EXPECT_EQ(ulang.teksDari(QStringLiteral("Label7")), QStringList{"Cetak Ulang Penjualan"});
    // The same price as the first print: before discounts, with the "%" beside it.
    EXPECT_EQ(ulang.teksDari(QStringLiteral("Text5")), (QStringList{"1,000.00", "1,000.00"}));
    // A line without a discount still gives an empty entry, so the column stays aligned with the
    // lines.
    EXPECT_EQ(ulang.teksDari(QStringLiteral("Text7")), (QStringList{"10", ""}));
    EXPECT_EQ(ulang.teksDari(QStringLiteral("Text6")), (QStringList{"1,800.00", "1,000.00"}));
    // No label was passed this time, so the default text appears.
    EXPECT_EQ(ulang.teksDari(QStringLiteral("Label25")), QStringList{"Biaya Kirim"});
    EXPECT_TRUE(ulang.teksDari(QStringLiteral("Label62")).isEmpty());

    const lp::Halaman jalan = halaman(cetak_jual::CetakFaktur::SuratJalan, nomor);
    EXPECT_EQ(jalan.teksDari(QStringLiteral("Label7")), QStringList{"Surat Jalan"});
    EXPECT_EQ(jalan.teksDari(QStringLiteral("Text3")), (QStringList{"2", "1"}));
    EXPECT_EQ(jalan.teksDari(QStringLiteral("Text4")), (QStringList{"PCS", "PCS"}));
    // An empty list means the field is not on the page at all, unlike a field printed with blank
    // text, which gives one empty string.
    for (const char* nama : {"Text5", "Text6", "Text7", "Label15", "Label27", "Label30", "Label28", "Label62"})
        EXPECT_TRUE(jalan.teksDari(QString::fromLatin1(nama)).isEmpty()) << nama;
    EXPECT_EQ(jalan.teksDari(QStringLiteral("Label71")), QStringList{"2"});

    // Prices and line totals follow 'cetakharga' on the print only; the footer stays.
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("cetakharga"), QStringLiteral("n"));
    const lp::Halaman tanpa = halaman(cetak_jual::CetakFaktur::Cetak, nomor);
    for (const char* nama : {"Label15", "Label16", "Text5", "Text6"})
        EXPECT_TRUE(tanpa.teksDari(QString::fromLatin1(nama)).isEmpty()) << nama;
    EXPECT_EQ(tanpa.teksDari(QStringLiteral("Label27")), QStringList{"3,180.00"});
    // The reprint keeps both prices while the switch is off.
    EXPECT_EQ(halaman(cetak_jual::CetakFaktur::CetakUlang, nomor).teksDari(QStringLiteral("Text5")).size(), 2);

    // A customer whose row is gone prints with an empty address; no invoice, no print.
    const lp::Halaman lama = halaman(cetak_jual::CetakFaktur::CetakUlang, QStringLiteral("ST0124010002"));
    // The name comes from the invoice's own row, so it outlives the customer's.
    EXPECT_EQ(lama.teksDari(QStringLiteral("Label6")), QStringList{"Toko Lama"});
    EXPECT_EQ(lama.teksDari(QStringLiteral("Label23")), QStringList{""});
    // EXPECT_THROW would check only the type; catching by hand lets the message be compared too.
    // ADD_FAILURE reports the case where nothing is thrown.
    try {
        cetak_jual::cetakFaktur(d.db(), cetak_jual::CetakFaktur::CetakUlang, QString(), QString(), {});
        ADD_FAILURE() << "printed nothing";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral(" ada kesalahan proses , silahkan di ulangi ... "));
    }
}

TEST_F(CetakJual, DaftarDanDetailPenjualan)
{
    // ST0124010000 has the lowest number but a time of day on 5 January, and ST0124010003 falls
    // one day after the range asked for below.
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (nomor, tanggal, pelanggan, total) VALUES ('ST0124010000', '2024-01-05 08:00:00', 'X', 5),"
        "('ST0124010003', '2024-01-07', 'Y', 7);"
        "INSERT INTO hpenjualan2 (nomor, tanggal, pelanggan, total, cek) VALUES ('ST0924010001', '2024-01-06', 'Z', 9, 'Y')"));
    const auto daftar = daftar_jual::daftar(d.db(), QDate(2024, 1, 5), QDate(2024, 1, 6), daftar_jual::Sumber::Sendiri);
    QStringList nomor;
    for (const daftar_jual::Penjualan& p : daftar)
        nomor << p.nomor;
    // Both end dates count, and the order follows the date: sorting by number would put
    // ST0124010000 first.
    EXPECT_EQ(nomor, (QStringList{"ST0124010001", "ST0124010000", "ST0124010002"}));
    // The wide range also covers the four rows of hpenjualan, so a single result shows that this
    // source reads hpenjualan2 alone.
    const auto mutasi = daftar_jual::daftar(d.db(), QDate(2024, 1, 1), QDate(2024, 1, 31), daftar_jual::Sumber::Mutasi);
    ASSERT_EQ(mutasi.size(), 1);
    EXPECT_EQ(mutasi[0].cek, QStringLiteral("Y"));

    const auto detail = daftar_jual::detail(d.db(), QStringLiteral("ST0124010001"), daftar_jual::Sumber::Sendiri);
    ASSERT_TRUE(detail);
    // 3,180 less 1,000 paid at the sale and the 500 of the order's down payment it used.
    EXPECT_DOUBLE_EQ(detail->uangMukaDipakai, 500);
    EXPECT_DOUBLE_EQ(detail->sisa, 1680);
    ASSERT_EQ(detail->baris.size(), 2);
    EXPECT_EQ(detail->baris[0].kode, QStringLiteral("A1"));
    // The number exists only in hpenjualan, so the other source gives an empty result.
    EXPECT_FALSE(daftar_jual::detail(d.db(), QStringLiteral("ST0124010001"), daftar_jual::Sumber::Mutasi));
    EXPECT_EQ(daftar_jual::asal(d.db(), QStringLiteral("ST0124010002"))->pelanggan, QStringLiteral("Toko Lama"));
}

}  // namespace

// An invoice of 39,000 paid from a down payment of 100,000 (an older file kept its rest below 0):
// "Jumlah Bayar" is the part of the down payment it used, so Total − Jumlah Bayar = Sisa.
TEST_F(CetakJual, JumlahBayarAdalahUangMukaTerpakai)
{
    // The stored row keeps the full advance of 100,000 and a rest of 39,000 − 100,000 = −61,000,
    // so the page cannot simply print these columns.
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, keterangan, total, biaya_kirim, "
        "ppn, totals, uang_muka, uang_muka2, piutang, cara_bayar) VALUES "
        "(4, 'ST0124010004', '2024-01-07', 'C01', 'Toko Abadi', '-', 39000, 0, 0, 39000, 0, 100000, -61000, 'Kas');"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, harga, total, Disc, hargaasli) VALUES "
        "(4, 'ST0124010004', 'A1', 'Gula', 6, 'PCS', 6500, 39000, '', 6500)"));
    const lp::Halaman ulang = halaman(cetak_jual::CetakFaktur::CetakUlang, QStringLiteral("ST0124010004"));
    EXPECT_EQ(ulang.teksDari(QStringLiteral("Label27")), QStringList{"39,000.00"});
    // The advance is capped at what the invoice needed: 39,000 of the 100,000, with nothing paid
    // in cash. The rest then shows as 0.00 rather than the stored −61,000.
    EXPECT_EQ(ulang.teksDari(QStringLiteral("Label30")), QStringList{"39,000.00"});
    EXPECT_EQ(ulang.teksDari(QStringLiteral("Label32")), QStringList{"0.00"});
}
