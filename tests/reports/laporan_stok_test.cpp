// The item, partner and stock reports on the real schema: the lists the report list prints at
// once, the transfer and re-stock reports of a period, the price lists of an item group and the
// item card printed over a period in entry order. Rows are checked against direct SQL and the
// laid-out page model.
#include <gtest/gtest.h>

#include <cmath>
#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/sql.h"
#include "masterdata/kartu_barang.h"
#include "platform/report/format.h"
#include "reports/bingkai.h"
#include "reports/laporan_stok.h"
#include "reports/peringkat.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
namespace lp = platform::laporan;
using reports::ArahMutasi;
using reports::DaftarHarga;
using reports::UrutHarga;

namespace {

// Reads one column from top to bottom as text, so a single comparison checks which rows are listed
// and in what order. A null value becomes an empty string.
QStringList kolom(const lp::DataLaporan& data, const QString& nama)
{
    QStringList hasil;
    for (int r = 0; r < data.jumlahBaris(); ++r)
        hasil << data.nilai(r, nama).toString();
    return hasil;
}

// Computes an expected figure by direct SQL. No row, or a SUM over no rows, gives 0 instead of a
// failure, so a condition that matches nothing would go unnoticed if the report is empty too.
double angkaSql(const QSqlDatabase& db, const QString& perintah)
{
    return sql::satuNilai(db, perintah).value_or(QVariant()).toDouble();
}

// The tests add their own items to emptied tables and then check a report twice: as rows, through
// baris() or the data of daftar(), and as printed text, through susun().
class LaporanStok : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Labels that print today's date are compared with this fixed day.
        jam::setel(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
        // The 'op' rows go as well, because the stock opname list prints a date taken from them
        // and one test needs to begin without any.
        d.jalankan(QStringLiteral("DELETE FROM barang; DELETE FROM pelanggan; DELETE FROM pemasok; DELETE FROM tambahan "
                                  "WHERE Status = 'op'"));
    }
    void TearDown() override { jam::setel({}); }

    // An item with its stock, cost and prices; the rest as the schema leaves it.
    void barang(const QString& kode, double gudang, double etalase, double hpp, const QString& lain = {})
    {
        // %1 stands twice in the text and one arg() fills both places, so item A is named 'Barang
        // A' and sorting by name equals sorting by code unless a test sets another name. Values go
        // into the SQL as they are, so a quote in them would break the statement.
        d.jalankan(QStringLiteral("INSERT INTO barang (kode, nama, jumlah_akhir, jumlah_etalase, hpp) VALUES ('%1', 'Barang %1', %2, %3, %4)")
                       .arg(kode).arg(gudang).arg(etalase).arg(hpp));
        // lain is a ready-made SET list. It runs after the insert, so it can also overwrite what
        // the insert wrote, such as the name.
        if (!lain.isEmpty())
            d.jalankan(QStringLiteral("UPDATE barang SET %1 WHERE kode = '%2'").arg(lain, kode));
    }
    // Runs the SQL of a report command together with its bound values; the layout is not involved.
    lp::DataLaporan baris(const reports::PerintahLaporan& p) const { return bingkai().baris(p.perintah, p.nilai); }
    // A new frame for each call, so nothing held by an earlier one can hide a change a test has
    // since made in the database.
    reports::BingkaiCetak bingkai() const { return reports::BingkaiCetak(d.db()); }
    lp::Laporan daftar(const QString& operasi) const
    {
        // The date comes from the fixed clock, so date labels are the same on every run.
        return reports::laporanDaftar(bingkai(), operasi, jam::hariIni());
    }

    uji::DatabaseUji d;
};

TEST_F(LaporanStok, DaftarPersediaanMenyaringStokDanKonsinyasi)
{
    // Each item stands for one case: A has 7 against a minimum of 10, B exactly 10, C no stock, D
    // negative stock, E is consigned and F is inactive.
    barang(QStringLiteral("A"), 4, 3, 100, QStringLiteral("stok_min = 10, perkiraan_barang = '01.131', deskripsi_barang = 'Dagang'"));
    barang(QStringLiteral("B"), 6, 4, 20, QStringLiteral("stok_min = 10"));
    barang(QStringLiteral("C"), 0, 0, 70);
    barang(QStringLiteral("D"), -2, 0, 50);
    barang(QStringLiteral("E"), 5, 0, 30, QStringLiteral("konsinyasi = 'y', perkiraan_barang = '01.132', deskripsi_barang = 'Titipan'"));
    barang(QStringLiteral("F"), 1, 0, 10, QStringLiteral("Status = 'Tidak', stok_min = 10"));

    // b1 lists every item, b3 leaves out consignment and zero stock but lists negative stock.
    EXPECT_EQ(kolom(daftar(QStringLiteral("daftar_barang")).data(), QStringLiteral("kode")),
              QStringList({"A", "B", "C", "D", "E", "F"}));
    // Being inactive does not take an item out of this list: F stays, while C is dropped for zero
    // stock and E for consignment.
    const lp::Laporan b3 = daftar(QStringLiteral("persediaan_barang"));
    EXPECT_EQ(kolom(b3.data(), QStringLiteral("kode")), QStringList({"A", "B", "D", "F"}));
    const double total = angkaSql(d.db(), QStringLiteral(
        "SELECT SUM((jumlah_akhir + jumlah_etalase) * hpp) FROM barang WHERE jumlah_akhir + jumlah_etalase <> 0 "
        "AND konsinyasi = 'n'"));
    // A is 7 x 100, B is 10 x 20, D is -2 x 50 and F is 1 x 10, which makes 810. The negative
    // stock of D lowers the total.
    EXPECT_DOUBLE_EQ(total, 700 + 200 - 100 + 10);
    EXPECT_EQ(b3.susun().teksDari(QStringLiteral("Function1")), QStringList{lp::format(total, QStringLiteral("#,##0.00"))});

    // b5 lists consignment goods too, grouped by account or by the flag.
    for (const QString& operasi : {QStringLiteral("persediaan_per_perkiraan"), QStringLiteral("persediaan_konsinyasi")})
        EXPECT_EQ(kolom(daftar(operasi).data(), QStringLiteral("kode")), QStringList({"A", "B", "D", "E", "F"}))
            << operasi.toStdString();
    const lp::Dokumen konsi = daftar(QStringLiteral("persediaan_konsinyasi")).susun();
    // F comes after E in the rows, yet its 10 is part of the first sum: 700 + 200 - 100 + 10 =
    // 810. So rows are gathered by flag even when they are not adjacent, and the groups stand in
    // the order of their first row. The other group is E alone, 5 x 30 = 150.
    EXPECT_EQ(konsi.teksDari(QStringLiteral("Function2")), QStringList({"810.00", "150.00"}));

    // b7: active items below their minimum only (C and D below the default minimum of 1; B's
    // 10 is not below 10).
    const lp::Laporan b7 = daftar(QStringLiteral("stok_minimum"));
    // F is below its minimum too, with 1 against 10, and is missing only because it is inactive.
    EXPECT_EQ(kolom(b7.data(), QStringLiteral("kode")), QStringList({"A", "C", "D"}));
    EXPECT_DOUBLE_EQ(b7.data().nilai(0, QStringLiteral("jumlah")).toDouble(), 7);
    // The shortage is the minimum less the stock on hand, 10 - 7.
    EXPECT_DOUBLE_EQ(b7.data().nilai(0, QStringLiteral("selisih")).toDouble(), 3);
    EXPECT_EQ(b7.teks(QStringLiteral("Label16")), QStringLiteral("15/Maret/2025"));
}

// Three items of 1 at 10.004 are each worth 10.00 on the books and print 10.00: every stock
// value list prints 30.00 as their total (the sum of the products, 30.012, is a cent above the
// lines and the inventory account), in its groups and at its end.
TEST_F(LaporanStok, TotalNilaiStokAdalahJumlahBarisYangDicetak)
{
    // All three items share every attribute, so each list puts them in a single group and its
    // group sum must equal its final sum. The attribute and slow reports would not select them
    // without the last two columns.
    const QString lain = QStringLiteral("perkiraan_barang = '01.131', deskripsi_barang = 'Dagang', keterangan1 = 'Merah', "
                                        "slow = 'Y'");
    for (const char* kode : {"A", "B", "C"})
        barang(QString::fromLatin1(kode), 1, 0, 10.004, lain);
    // The reports are prepared while this table is being filled, so the items have to be inserted
    // before it.
    const struct {
        const char* nama;
        lp::Laporan laporan;
        QStringList jumlah;  // the sums the layout prints
    } kasus[] = {
        {"persediaan_barang", daftar(QStringLiteral("persediaan_barang")), {"Function1"}},
        {"persediaan_per_perkiraan", daftar(QStringLiteral("persediaan_per_perkiraan")), {"Function1", "Function2"}},
        {"persediaan_konsinyasi", daftar(QStringLiteral("persediaan_konsinyasi")), {"Function1", "Function2"}},
        {"atribut", bingkai().siapkan(QStringLiteral("pBarangOpt"),
                                      reports::baris(bingkai(), reports::perintahStokAtribut(QStringLiteral("keterangan1"),
                                                                                             QStringLiteral("Merah")))),
         {"Function1", "Function2"}},
        {"slow", bingkai().siapkan(QStringLiteral("pbarangr2"),
                                   reports::baris(bingkai(), {QStringLiteral("pbarangr2"), reports::perintahSlow(), {}, true})),
         {"Function1", "Function2"}},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        const lp::Dokumen dok = k.laporan.susun();
        // The lines are checked first, so that the sum below is known to be compared with three
        // printed amounts of 10.00.
        EXPECT_EQ(dok.teksDari(QStringLiteral("txttotal")), QStringList({"10.00", "10.00", "10.00"}));
        // A list with exactly one entry also proves that the layout printed one group and not one
        // for each item.
        for (const QString& jumlah : k.jumlah)
            EXPECT_EQ(dok.teksDari(jumlah), QStringList{"30.00"}) << jumlah.toStdString();
    }
}

// A quantity prints as stored, its decimals too (12.5 KG, not "13"), in every layout that printed
// quantities as whole numbers.
TEST_F(LaporanStok, KuantitasDicetakDenganDesimalnya)
{
    // Each row names a layout, the field that prints the quantity and the data column the field is
    // bound to.
    const struct {
        const char* layout;
        const char* field;
        const char* kolom;
    } kasus[] = {
        {"PAssembling", "txtjumlah", "jumlah"},     {"PAssembling", "txtjumlahjd", "jumlahjd"},
        {"PAssemblingOpt", "txtjumlah", "jumlah"},  {"PAssemblingOpt", "txtjumlahjd", "jumlahjd"},
        {"pMutasi", "txtjumlah", "jumlah"},         {"KMBarang4", "txtjual", "jual"},
        {"KMBarang4", "txttotals", "totals"},       {"KMBarang4", "txtetalase", "etalase"},
        {"KMBarang4", "txtbarcode", "barcode"},     {"dbarangr", "txtkonversi", "konversi"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(std::string(k.layout) + " " + k.field);
        // Two values, because rounding shows differently: as a whole number 0.75 would print as 1
        // and thus as more than is in stock.
        for (const double jumlah : {12.5, 0.75}) {
            // Every column the layouts bind, then the quantity.
            QVariantMap baris;
            // One row serves all the layouts, so every column gets a harmless 1. The loop variable
            // hides the member of the same name in k only within this loop.
            for (const char* kolom : {"nomor", "tanggal", "no_ref", "keterangan", "ket", "kodejd", "namajd", "satuanjd",
                                      "hppjd", "jumlahjd", "kode", "nama", "jumlah", "satuan", "harga", "total", "barcode",
                                      "jual", "totals", "etalase", "Nilai", "nunit", "bunit", "konversi", "harga_jual"})
                baris.insert(QString::fromLatin1(kolom), 1);
            // Has to follow the loop: inserting an existing key replaces its value, so the other
            // order would put the 1 back over the quantity.
            baris.insert(QString::fromLatin1(k.kolom), jumlah);
            const lp::Laporan r = bingkai().siapkan(QLatin1String(k.layout), lp::DataLaporan::dariPeta({baris}));
            // The field must match the program's own quantity format, so the expected text changes
            // along with angka::kuantitas.
            EXPECT_EQ(r.susun().teksDari(QLatin1String(k.field)), QStringList{angka::kuantitas(jumlah)});
        }
    }
}

TEST_F(LaporanStok, StockOpnameDanDaftarMitra)
{
    // Gives lain = 12 - 5 = 7, the goods that came in other than by purchase, and total = 2 + 1 =
    // 3. X has the same stock, so only its status can keep it off the list.
    barang(QStringLiteral("A"), 2, 1, 10, QStringLiteral("masuk = 12, jumlah_beli = 5"));
    barang(QStringLiteral("X"), 2, 1, 10, QStringLiteral("Status = 'Tidak'"));
    lp::Laporan b14 = daftar(QStringLiteral("cetak_stock_opname"));
    EXPECT_EQ(kolom(b14.data(), QStringLiteral("kode")), QStringList{"A"});
    EXPECT_DOUBLE_EQ(b14.data().nilai(0, QStringLiteral("lain")).toDouble(), 7);
    EXPECT_DOUBLE_EQ(b14.data().nilai(0, QStringLiteral("total")).toDouble(), 3);
    EXPECT_EQ(b14.teks(QStringLiteral("Label8")), QString());  // no stock close yet
    EXPECT_EQ(b14.teks(QStringLiteral("Label11")), QStringLiteral("15/Mar/2025"));
    // The date is stored as text in day/month/two-digit-year order, so '01/02/25' is 1 February,
    // not 2 January.
    d.jalankan(QStringLiteral("INSERT INTO tambahan (aplikasi, Status) VALUES ('01/02/25', 'op')"));
    // The report is prepared again, because b14 above was made before this row existed.
    EXPECT_EQ(daftar(QStringLiteral("cetak_stock_opname")).teks(QStringLiteral("Label8")), QStringLiteral("01-Feb-2025"));

    // The two lists treat status2 differently: customers with 'ta' are left out, while suppliers
    // with 'ta' are listed. Suppliers are sorted by name, so Eko (S2) comes before Sari (S1).
    d.jalankan(QStringLiteral("INSERT INTO pelanggan (kode, nama, status2) VALUES ('P1', 'Budi', 'a'), ('P2', 'Ani', 'ta');"
                              "INSERT INTO pemasok (kode, nama, status2) VALUES ('S1', 'Sari', 'a'), ('S2', 'Eko', 'ta')"));
    EXPECT_EQ(kolom(daftar(QStringLiteral("daftar_pelanggan")).data(), QStringLiteral("kode")), QStringList{"P1"});
    EXPECT_EQ(kolom(daftar(QStringLiteral("daftar_pemasok")).data(), QStringLiteral("kode")), QStringList({"S2", "S1"}));

    // Every list lays out with the company name of the company row.
    d.jalankan(QStringLiteral("DELETE FROM perusahaan; INSERT INTO perusahaan (kode, nama) VALUES ('01', 'PT Maju')"));
    const QString perusahaan = QStringLiteral("PT Maju");
    // Goes through the operations the program itself reports, so a list added there is covered
    // without a change here. value(0) gives an empty string when a layout has no Label2, which
    // fails the comparison instead of reading past the end.
    for (const QString& operasi : reports::operasiDaftar())
        EXPECT_EQ(daftar(operasi).susun().teksDari(QStringLiteral("Label2")).value(0), perusahaan) << operasi.toStdString();
}

TEST_F(LaporanStok, MutasiMenurutAwalanNomor)
{
    // Covers the prefixes GE, eg in lower case and XY, which belongs to neither direction, plus a
    // GE transfer one day after the period ends.
    d.jalankan(QStringLiteral(
        "INSERT INTO hmutasi (nomor, tanggal, no_ref, ket) VALUES ('GE03250001', '2025-03-02', '', 'ke etalase'), "
        "('eg03250001', '2025-03-03', '', 'ke gudang'), ('XY03250001', '2025-03-04', '', 'lain'), "
        "('GE03250002', '2025-04-01', '', 'di luar periode');"
        "INSERT INTO dmutasi (nomor, kode, nama, jumlah, satuan) VALUES ('GE03250001', 'A', 'Barang A', 2, 'PCS'), "
        "('GE03250001', 'B', 'Barang B', 1, 'PCS'), ('eg03250001', 'A', 'Barang A', 3, 'PCS'), "
        "('XY03250001', 'C', 'Barang C', 4, 'PCS'), ('GE03250002', 'A', 'Barang A', 9, 'PCS')"));
    const QDate mulai(2025, 3, 1), sampai(2025, 3, 31);
    // GE03250001 appears twice because the rows are detail lines and it has two. The lower-case eg
    // number must still be found as a transfer from the shelf, and XY is listed only when no
    // direction is asked for.
    const struct {
        ArahMutasi arah;
        QStringList nomor;
    } kasus[] = {{ArahMutasi::Semua, {"GE03250001", "GE03250001", "eg03250001", "XY03250001"}},
                 {ArahMutasi::DariGudang, {"GE03250001", "GE03250001"}},
                 {ArahMutasi::DariEtalase, {"eg03250001"}}};
    for (const auto& k : kasus)
        EXPECT_EQ(kolom(baris(reports::perintahMutasi(mulai, sampai, k.arah)), QStringLiteral("nomor")), k.nomor);

    // One group header per transfer, the detail columns in the layout's order.
    const reports::PerintahLaporan p = reports::perintahMutasi(mulai, sampai, ArahMutasi::Semua);
    const lp::Dokumen dok = bingkai().siapkan(p.layout, baris(p)).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList({"GE03250001", "eg03250001", "XY03250001"}));
    // Only the first five columns are compared; the header columns may follow in any order.
    EXPECT_EQ(baris(p).kolom().mid(0, 5), QStringList({"kode", "nama", "jumlah", "satuan", "barcode"}));
}

TEST_F(LaporanStok, RestockMenjumlahSetiapBaris)
{
    // RS1: gains 10,000 and 5,000; RS2: two gains of 10,000; RS3: a loss of 2,500; RS4 outside.
    d.jalankan(QStringLiteral(
        "INSERT INTO hstock (nomor, tanggal, posisi, lokasi) VALUES ('RS1', '2025-03-02', 'Laba', 'Gudang'), "
        "('RS2', '2025-03-05', 'Laba', 'Etalase'), ('RS3', '2025-03-09', 'Rugi', 'Gudang'), ('RS4', '2025-04-01', 'Laba', 'Gudang');"
        "INSERT INTO dstock (nomor, kode, jumlah, laba, rugi) VALUES ('RS1', 'A', 1, 10000, 0), ('RS1', 'B', 1, 5000, 0), "
        "('RS2', 'A', 1, 10000, 0), ('RS2', 'C', 1, 10000, 0), ('RS3', 'A', 1, 0, 2500), ('RS4', 'A', 1, 777, 0)"));
    const reports::PerintahLaporan p = reports::perintahRestock(QDate(2025, 3, 1), QDate(2025, 3, 31));
    const lp::Dokumen dok = bingkai().siapkan(p.layout, baris(p)).susun();

    // The expected sums come from a plain join over the same period, so they do not depend on the
    // query of the report.
    const QString dalam = QStringLiteral(" FROM dstock d JOIN hstock h ON d.nomor = h.nomor WHERE h.tanggal BETWEEN "
                                         "'2025-03-01' AND '2025-03-31'");
    const double laba = angkaSql(d.db(), QStringLiteral("SELECT SUM(d.laba)") + dalam);
    const double rugi = angkaSql(d.db(), QStringLiteral("SELECT SUM(d.rugi)") + dalam);
    // 10,000 + 5,000 + 10,000 + 10,000, with the 777 of RS4 outside the period. A sum that counted
    // equal gains once would come to only 15,000.
    EXPECT_DOUBLE_EQ(laba, 35000);
    const auto uang = [](double v) { return lp::format(v, QStringLiteral("#,##0.00")); };
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList{uang(laba)});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function2")), QStringList{uang(rugi)});
    // The last sum is the net result, 35,000 - 2,500 = 32,500.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function3")), QStringList{uang(laba - rugi)});
    // RS1 prints under two headers (its lines differ in gain), RS2 under one.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")).count(QStringLiteral("RS1")), 2);
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")).count(QStringLiteral("RS2")), 1);
}

TEST_F(LaporanStok, DaftarHargaDanMargin)
{
    // Shared by K1 to K5, so they differ only in the prices, names and status added to it.
    const QString g = QStringLiteral("perkiraan_barang = '01.131', deskripsi_barang = 'Dagang'");
    // The items cover a gain (K1), a sale price below cost (K2), no cost (K3), no purchase price
    // (K4), an inactive item (K5) and another group (L1). The names are chosen so that sorting by
    // name differs from sorting by code.
    barang(QStringLiteral("K1"), 5, 2, 1000, g + QStringLiteral(", nama = 'Kopi', harga_beli = 900, harga_jual = 1250"));
    barang(QStringLiteral("K2"), 1, 0, 2000, g + QStringLiteral(", nama = 'Teh', harga_beli = 1900, harga_jual = 1500"));
    barang(QStringLiteral("K3"), 1, 0, 0, g + QStringLiteral(", nama = 'Air', harga_beli = 300, harga_jual = 500"));
    barang(QStringLiteral("K4"), 1, 0, 100, g + QStringLiteral(", nama = 'Gula', harga_beli = 0, harga_jual = 150"));
    barang(QStringLiteral("K5"), 1, 0, 100, g + QStringLiteral(", nama = 'Susu', harga_beli = 90, Status = 'Tidak'"));
    barang(QStringLiteral("L1"), 1, 0, 100, QStringLiteral("deskripsi_barang = 'Lain', harga_beli = 90"));

    // The purchase price list goes by code and keeps K4 although its price is 0; K5 is left out as
    // inactive.
    EXPECT_EQ(kolom(baris(reports::perintahHarga(DaftarHarga::HargaBeli, QStringLiteral("Dagang"))), QStringLiteral("kode")),
              QStringList({"K1", "K2", "K3", "K4"}));
    const lp::DataLaporan jual = baris(reports::perintahHarga(DaftarHarga::HargaJual, QStringLiteral("Dagang")));
    // The sale price list goes by name instead: Air, Gula, Kopi, Teh.
    EXPECT_EQ(kolom(jual, QStringLiteral("kode")), QStringList({"K3", "K4", "K1", "K2"}));
    EXPECT_EQ(kolom(jual, QStringLiteral("jumlah_akhir")).value(2), QStringLiteral("5"));  // warehouse only

    const lp::DataLaporan nama = baris(reports::perintahHarga(DaftarHarga::Perbandingan, QStringLiteral("Dagang")));
    // The comparison is by name as well, but drops K4, which has no purchase price to compare
    // with.
    EXPECT_EQ(kolom(nama, QStringLiteral("kode")), QStringList({"K3", "K1", "K2"}));
    // The margin is taken on hpp, (1250 - 1000) / 1000 = 25%; on the purchase price of 900 it
    // would be close to 39%.
    EXPECT_DOUBLE_EQ(nama.nilai(1, QStringLiteral("margin")).toDouble(), 25);
    EXPECT_DOUBLE_EQ(nama.nilai(1, QStringLiteral("jumlah_total")).toDouble(), 7);  // warehouse + shelf
    // K3 has an hpp of 0, so there is nothing to divide by, and the margin stays null instead of
    // becoming 0 or an error.
    EXPECT_TRUE(nama.nilai(0, QStringLiteral("margin")).isNull());
    const lp::DataLaporan margin =
        baris(reports::perintahHarga(DaftarHarga::Perbandingan, QStringLiteral("Dagang"), UrutHarga::Margin));
    // Ascending, with -25 before 25; the item without a margin comes last.
    EXPECT_EQ(kolom(margin, QStringLiteral("kode")), QStringList({"K2", "K1", "K3"}));

    // Laid out: the group under its label, the margin whole, a blank margin blank.
    const reports::PerintahLaporan p = reports::perintahHarga(DaftarHarga::Perbandingan, QStringLiteral("Dagang"));
    // The group name is not read from the rows: the caller hands it over as the text of Label12.
    const lp::Dokumen dok = bingkai().siapkan(p.layout, baris(p), {{QStringLiteral("Label12"), QStringLiteral("Dagang")}}).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label12")), QStringList{"Dagang"});
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("25")));
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("-25")));

    // A group no item has gives an empty list; the group list holds each description once.
    EXPECT_EQ(baris(reports::perintahHarga(DaftarHarga::HargaBeli, QStringLiteral("x' OR '1'='1"))).jumlahBaris(), 0);
    QStringList grup = reports::grupBarang(d.db());
    // Sorted here because the order in which grupBarang returns the groups is not what is being
    // checked.
    grup.sort();
    EXPECT_EQ(grup, QStringList({"Dagang", "Lain"}));
}

// The costing and below-cost tables as their documents write them; a file that has them already
// keeps its own. The assembling tables come from the real schema.
const char* const kTabelDokumen = R"(
    CREATE TABLE IF NOT EXISTS hcosting (nomor TEXT, tanggal TEXT, no_ref TEXT, keterangan TEXT, KodePerkiraan TEXT,
                                         perkiraan TEXT, totals REAL);
    CREATE TABLE IF NOT EXISTS dcosting (nomor TEXT, kode TEXT, nama TEXT, jumlah REAL, satuan TEXT, harga REAL,
                                         total REAL, barcode TEXT);
    CREATE TABLE IF NOT EXISTS jualrugi (tanggal TEXT, kode TEXT, nama TEXT, jumlah REAL, harga REAL, hpp REAL,
                                         rugisemua REAL))";

TEST_F(LaporanStok, AssemblingCostingDanJualRugi)
{
    // Must run before the inserts below, which write to hcosting, dcosting and jualrugi.
    d.jalankan(QLatin1String(kTabelDokumen));
    // group is a reserved word in SQL, hence the quotes around the column. The components of PR1
    // add up to 11,000 while its stored cost is 45,000, so the check on the header cost can tell
    // the stored value from a sum of the lines.
    d.jalankan(QStringLiteral(
        "INSERT INTO hproduksi (nomor, tanggal, ket, kode, nama, jumlah, satuan, hpp, \"group\") VALUES "
        "('PR1', '2025-03-02', 'paket', 'P', 'Parsel', 2, 'PCS', 45000, 'Parsel'), "
        "('PR2', '2025-03-04', 'lain', 'Q', 'Kado', 1, 'PCS', 9000, 'Kado');"
        "INSERT INTO dproduksi (nomor, kode, nama, jumlah, satuan, harga, total) VALUES "
        "('PR1', 'A', 'Kopi', 2, 'PCS', 1000, 2000), ('PR1', 'B', 'Teh', 1, 'PCS', 3000, 3000), "
        "('PR1', 'C', 'Gula', 4, 'PCS', 500, 2000), ('PR1', 'D', 'Susu', 2, 'PCS', 2000, 4000), "
        "('PR2', 'A', 'Kopi', 1, 'PCS', 1000, 1000);"
        "INSERT INTO hcosting (nomor, tanggal, totals) VALUES ('CS1', '2025-03-03', 500);"
        "INSERT INTO dcosting (nomor, kode, nama, jumlah, total) VALUES ('CS1', 'A', 'Kopi', 1, 500);"
        "INSERT INTO jualrugi (tanggal, kode, nama, jumlah, harga, hpp, rugisemua) VALUES "
        "('2025-03-09', 'A', 'Kopi', 1, 900, 1000, 100), ('2025-03-01', 'B', 'Teh', 2, 1800, 2000, 400), "
        "('2025-02-01', 'C', 'Gula', 1, 400, 500, 100)"));
    d.jalankan(QStringLiteral("DELETE FROM perusahaan; INSERT INTO perusahaan (kode, nama) VALUES ('01', 'PT Maju')"));
    const QDate mulai(2025, 3, 1), sampai(2025, 3, 31);
    // Label texts are passed to siapkan() by field name; the period is given here by hand in the
    // form it should print.
    const QMap<QString, QString> periode{{QStringLiteral("Label6"), QStringLiteral("01/03/2025")},
                                         {QStringLiteral("Label8"), QStringLiteral("31/03/2025")}};

    // Four components print under one header with the product, its quantity and its cost.
    reports::PerintahLaporan p = reports::perintahAssembling(mulai, sampai);
    lp::Dokumen dok = bingkai().siapkan(p.layout, baris(p), periode).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList({"PR1", "PR2"}));
    // These are the stored costs of the two products, printed once for each header and not once
    // for each component.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txthppjd")), QStringList({"45,000", "9,000"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtkode")), QStringList({"A", "B", "C", "D", "A"}));

    // Naming a group leaves only PR2. Its name then has to be passed as Label31, just as the
    // period was passed before.
    p = reports::perintahAssembling(mulai, sampai, QStringLiteral("Kado"));
    dok = bingkai().siapkan(p.layout, baris(p), {{QStringLiteral("Label31"), QStringLiteral("Kado")}}).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"PR2"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label31")), QStringList{"Kado"});

    const lp::DataLaporan costing = baris(reports::perintahCosting(mulai, sampai));
    // Checks the position of the detail columns, which come before those of the header.
    EXPECT_EQ(costing.kolom().mid(0, 7), QStringList({"kode", "nama", "jumlah", "satuan", "harga", "total", "barcode"}));
    EXPECT_EQ(kolom(costing, QStringLiteral("nomor")), QStringList{"CS1"});

    // The below-cost log in entry order, with the company name and no period.
    p = reports::perintahJualRugi(mulai, sampai);
    dok = bingkai().siapkan(p.layout, baris(p)).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtkode")), QStringList({"A", "B"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label2")), QStringList{"PT Maju"});
    // The period limits the rows but is not printed, so even the heading for it must be absent.
    EXPECT_FALSE(dok.halaman[0].ada(QStringLiteral("Periode                  :")));
}

// Adds one item with a stock card to the emptied tables and prints that card over a period, by
// default March 2025.
class KartuPeriode : public LaporanStok {
protected:
    void SetUp() override
    {
        // Has to come first, because it empties the item table; called later it would delete item
        // A again.
        LaporanStok::SetUp();
        // The card is listed only for a code that has an item row. Its own stock of 0 matches none
        // of the balances below, so these can only come from the movements.
        barang(QStringLiteral("A"), 0, 0, 0);
        // Written out of date order: the 10th before the 5th. Item Z has no item row.
        d.jalankan(QStringLiteral(
            "INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, masuk, keluar, sisa, waktu) VALUES "
            "('A', '2025-02-20', 'PT1', 10, 0, 10, '08:00'), ('A', '2025-03-10', 'PT2', 5, 0, 15, '09:00'), "
            "('A', '2025-03-05', 'ST1', 0, 4, 11, '10:00'), ('Z', '2025-03-06', 'ST2', 0, 1, 3, '10:00'), "
            "('A', '2025-03-12', 'ST3', 0, 2, 9, '11:00'), ('A', '2025-04-01', 'ST4', 0, 1, 8, '11:00')"));
    }
    // Builds the request for a card over a period. An unknown code gives a report without rows, an
    // empty code throws.
    kartu::LaporanKartu cetak(const QString& kode, const QDate& mulai = {2025, 3, 1}, const QDate& sampai = {2025, 3, 31})
    {
        kartu::PermintaanCetak p;
        p.kode = kode;
        // Fields not set here keep the defaults of the request.
        p.urutan = kartu::Urutan::Periode;
        p.mulai = mulai;
        p.sampai = sampai;
        return kartu::siapkanCetak(d.db(), p);
    }
};

TEST_F(KartuPeriode, UrutMasukDenganSaldoAwalDanAkhir)
{
    const kartu::LaporanKartu l = cetak(QStringLiteral("A"));
    QStringList ref;
    // Collects the references in print order, since they identify the movements.
    for (const kartu::BarisCetak& b : l.baris)
        ref << b.noRef;
    // PT1 in February and ST4 in April are outside the period. PT2 of the 10th stays ahead of ST1
    // of the 5th, because the rows follow entry order.
    EXPECT_EQ(ref, QStringList({"PT2", "ST1", "ST3"}));
    EXPECT_EQ(l.jumlahAwal, angka::standar(10));  // 15 + 0 - 5
    // The balance stored with ST3, the last row printed; the April movement that lowers it to 8
    // does not count.
    EXPECT_EQ(l.jumlahAkhir, angka::standar(9));
    const QString dalam = QStringLiteral(" FROM keluar_masuk2 WHERE inv_code = 'A' AND tanggal BETWEEN '2025-03-01' AND '2025-03-31'");
    // Only the movements of the period are summed: 5 in, and 4 + 2 = 6 out.
    EXPECT_DOUBLE_EQ(l.totalMasuk, angkaSql(d.db(), QStringLiteral("SELECT SUM(masuk)") + dalam));
    EXPECT_DOUBLE_EQ(l.totalKeluar, angkaSql(d.db(), QStringLiteral("SELECT SUM(keluar)") + dalam));

    // January lies before the first movement. With no row to take a balance from, both ends print
    // a dash, not a zero that could pass for a real stock figure.
    const kartu::LaporanKartu kosong = cetak(QStringLiteral("A"), {2025, 1, 1}, {2025, 1, 31});
    EXPECT_TRUE(kosong.baris.isEmpty());
    EXPECT_EQ(kosong.jumlahAwal, QStringLiteral("-"));
    EXPECT_EQ(kosong.jumlahAkhir, QStringLiteral("-"));
    EXPECT_TRUE(cetak(QStringLiteral("Z")).baris.isEmpty());  // no item row: not listed
    // An empty code is refused with an exception, unlike a code that merely has no item row, which
    // gives an empty card.
    EXPECT_THROW(cetak(QString()), GalatData);
}

}  // namespace
