// The output-VAT export service: the user's invoice list, the e-Faktur file's rows and bytes, the
// first serial's check and the two serial settings.
#include <gtest/gtest.h>

#include <cmath>

#include <QFile>

#include "core/hak.h"
#include "core/dokumen.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/pengaturan.h"
#include "core/sql.h"
#include "sales/efaktur.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;

namespace {

const QString kFk = QStringLiteral(
    "FK,KD_JENIS_TRANSAKSI,FG_PENGGANTI,NOMOR_FAKTUR,MASA_PAJAK,TAHUN_PAJAK,TANGGAL_FAKTUR,NPWP,NAMA,ALAMAT_LENGKAP,"
    "JUMLAH_DPP,JUMLAH_PPN,JUMLAH_PPNBM,ID_KETERANGAN_TAMBAHAN,FG_UANG_MUKA,UANG_MUKA_DPP,UANG_MUKA_PPN,"
    "UANG_MUKA_PPNBM,REFERENSI");
const QString kLt = QStringLiteral(
    "LT,NPWP,NAMA,JALAN,BLOK,NOMOR,RT,RW,KECAMATAN,KELURAHAN,KABUPATEN,PROPINSI,KODE_POS,NOMOR_TELEPON,,,,,");
const QString kOf = QStringLiteral(
    "OF,KODE_OBJEK,NAMA,HARGA_SATUAN,JUMLAH_BARANG,HARGA_TOTAL,DISKON,DPP,PPN,TARIF_PPNBM,PPNBM,,,,,,,,");

class EFaktur : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ST1: 5 January 2024, Disc and the lines' ppn NULL as the sales window leaves them, the
        // VAT of 1,000 on the header only.
        // ST2: a customer with a comma in the address, Disc and a line VAT from the cashier import.
        // ST3: its customer row is gone.
        uji::tulisBarisLama(d.db(), QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, alamat, npwp) VALUES "
            "('C01', 'Toko Sinar', '01.121', 'Piutang Dagang', 'Jl. Melati 1', '01.234.567.8-901.000'),"
            "('C02', 'BUDI', '01.121', 'Piutang Dagang', 'Jl. Mawar, 5', '02.000.000.0-000.000');"
            "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, totals, ppn, Disc, piutang, "
            "cara_bayar, keterangan) VALUES "
            "(1, 'ST1', '2024-01-05', 'C01', 'Toko Sinar', 11000, 1000, NULL, 0, 'Kas', '-'),"
            "(2, 'ST2', '2024-02-10 09:30:00', 'C02', 'BUDI', 2497.5, 227.5, 100, 2497.5, 'Kredit', 'Bon'),"
            "(3, 'ST3', '2024-02-11', 'C99', 'Hilang', 500, 0, 0, 0, 'Kas', '-');"
            "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, harga, total, ppn) VALUES "
            "(1, 'ST1', 'A1', 'Gula & Kopi', 9, 1000, 9000, NULL),"
            "(2, 'ST1', NULL, 'A &B', 1, 1000, 1000, NULL),"
            "(3, 'ST2', 'B2', 'Teh', 2.5, 1000.5, 2497.5, 227.5),"
            "(4, 'ST3', 'A1', 'Gula', 1, 500, 500, 0)"));
    }

    QVector<efaktur::Pilihan> daftar(std::initializer_list<std::pair<const char*, bool>> baris) const
    {
        QVector<efaktur::Pilihan> hasil;
        for (const auto& [nomor, centang] : baris)
            hasil.append({QString::fromLatin1(nomor), centang});
        return hasil;
    }

    // The file's rows, each without its CR LF; every row must end so.
    static QStringList baris(const efaktur::Ekspor& e)
    {
        QStringList hasil = QString::fromLatin1(efaktur::teks(e)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(hasil.takeLast(), QString());
        return hasil;
    }

    // Each row's cells (the file has no quoting: a comma always ends a cell).
    static QVector<QStringList> sel(const efaktur::Ekspor& e)
    {
        QVector<QStringList> hasil;
        for (const QString& b : baris(e))
            hasil << b.split(QLatin1Char(','));
        return hasil;
    }

    uji::DatabaseUji d;
};

TEST_F(EFaktur, BarisFakturDanBarangnya)
{
    const efaktur::Ekspor e = efaktur::susun(d.db(), daftar({{"ST1", true}, {"ST3", false}, {"ST2", true}}), 1000);
    EXPECT_EQ(baris(e),
              (QStringList{kFk, kLt, kOf,
                           "FK,01,0,0000000001000,01,2024,05/01/2024,012345678901000,Toko Sinar,Jl. Melati 1,"
                           "10000,1000,0,,0,0,0,0,",
                           // The header's VAT shared out by DPP: the lines add up to the FK row.
                           "OF,A1,Gula&Kopi,1000,9,9000,0,9000,900,0,0,,,,,,,,",
                           "OF,,A &B,1000,1,1000,0,1000,100,0,0,,,,,,,,",
                           // Position 3: serial 1002. DPP 2497.5 − 227.5, what the goods were
                           // charged; the VAT's half rupiah dropped.
                           "FK,01,0,0000000001002,02,2024,10/02/2024,020000000000000,BUDI,Jl. Mawar  5,"
                           "2270,227,0,,0,0,0,0,",
                           // The one line takes the whole of the FK row's DPP, its VAT left out of
                           // its unit price: sold for 2497.5 where 2.5 at 1000.5 make 2501.25, its
                           // own discount of 3.75 shows, less its VAT share, as 3.4.
                           "OF,B2,Teh,909.36,2.5,2273.4,3.4,2270,227,0,0,,,,,,,,"}));
    EXPECT_EQ(e.dibersihkan, QStringList{"ST2 ALAMAT_LENGKAP: Jl. Mawar, 5"});
    EXPECT_TRUE(e.dilewati.isEmpty());
    for (const QStringList& b : sel(e))
        EXPECT_EQ(b.size(), 19) << b.join(QLatin1Char(',')).toStdString();
}

// The import format's forms: the NPWP as 15 digits (zeros for a buyer without one; one that is
// neither is named), the date with its four-digit year, the VAT's half rupiah dropped, a decimal
// quantity and price as they are, and a line's own discount in DISKON with the price before it.
TEST_F(EFaktur, BentukFormatImpor)
{
    uji::tulisBarisLama(d.db(), QStringLiteral(
        "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, alamat, npwp) VALUES "
        "('C10', 'Warung', '01.121', 'Piutang Dagang', 'Jl. A', '-'),"
        "('C11', 'Toko', '01.121', 'Piutang Dagang', 'Jl. B', '01.234.567.8-423.000'),"
        "('C12', 'Salah', '01.121', 'Piutang Dagang', 'Jl. C', '1234-56'),"
        "('C13', 'Kosong', '01.121', 'Piutang Dagang', 'Jl. D', NULL),"
        "('C14', 'Baru', '01.121', 'Piutang Dagang', 'Jl. E', '0012 3456 7842 3000');"
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, total, ppn, totals) VALUES "
        "(20, 'SF1', '2026-12-17', 'C10', 'Warung', 140250, 15427.5, 155677.5),"
        "(21, 'SF2', '2026-12-17', 'C11', 'Toko', 0, 0, 0),"
        "(22, 'SF3', '2026-12-17', 'C12', 'Salah', 0, 0, 0),"
        "(23, 'SF4', '2026-12-17', 'C13', 'Kosong', 0, 0, 0),"
        "(24, 'SF5', '2026-12-17', 'C14', 'Baru', 0, 0, 0);"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, harga, total, Disc, hargaasli) VALUES "
        "(20, 'SF1', 'B003', 'Teh', 2.5, 6500, 16250, '', 6500),"
        "(21, 'SF1', 'B001', 'Gula', 3, 15333.33, 45999.99, '', 15333.33),"
        "(22, 'SF1', 'B004', 'Sabun', 10, 3600, 36000, '10', 4000),"
        "(23, 'SF1', 'B005', 'Semen', 1, 42000.01, 42000.01, '', 42000.01)"));
    const efaktur::Ekspor e =
        efaktur::susun(d.db(), daftar({{"SF1", true}, {"SF2", true}, {"SF3", true}, {"SF4", true}, {"SF5", true}}), 1);
    const QVector<QStringList> b = sel(e);
    ASSERT_EQ(b.size(), 3 + 5 + 4);
    const auto fk = [](const QStringList& r) { return r.mid(6, 2) + r.mid(10, 2); };
    // 140,250.00 of goods at 11 %: the VAT's half rupiah dropped.
    EXPECT_EQ(fk(b[3]), (QStringList{"17/12/2026", "000000000000000", "140250", "15427"}));
    EXPECT_EQ(b[8][7], QStringLiteral("012345678423000"));
    EXPECT_EQ(b[9][7], QStringLiteral("000000000000000"));
    EXPECT_EQ(b[10][7], QStringLiteral("000000000000000"));
    EXPECT_EQ(b[11][7], QStringLiteral("012345678423000"));  // 16 digits, a "0" before the 15
    EXPECT_EQ(e.npwpDiganti, QStringList{"SF3: 1234-56"});
    // HARGA_SATUAN, JUMLAH_BARANG, HARGA_TOTAL, DISKON, DPP: price × quantity − discount = DPP.
    QVector<QStringList> of;
    for (int i = 4; i < 8; ++i)
        of << b[i].mid(3, 5);
    EXPECT_EQ(of, (QVector<QStringList>{{"6500", "2.5", "16250", "0", "16250"},
                                       {"15333.33", "3", "45999.99", "0", "45999.99"},
                                       {"4000", "10", "40000", "4000", "36000"},
                                       {"42000.01", "1", "42000.01", "0", "42000.01"}}));
}

TEST_F(EFaktur, PpnFakturDibagiKeBarisnyaMenurutDpp)
{
    // Three lines of 1/3 each and a VAT of 100 that does not split evenly: each line its share to
    // the cent, and the rows add up.
    uji::tulisBarisLama(d.db(), QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, totals, ppn) VALUES "
        "(4, 'ST4', '2024-03-01', 'C01', 'Toko Sinar', 1100, 100);"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, harga, total) VALUES "
        "(5, 'ST4', 'A1', 'Gula', 1, 333, 333), (6, 'ST4', 'A2', 'Kopi', 1, 333, 333), "
        "(7, 'ST4', 'A3', 'Teh', 2, 167, 334)"));
    const QStringList b = baris(efaktur::susun(d.db(), daftar({{"ST4", true}}), 1));
    ASSERT_EQ(b.size(), 7);
    EXPECT_TRUE(b[3].contains(QStringLiteral(",1000,100,0,"))) << b[3].toStdString();
    EXPECT_EQ(b.mid(4), (QStringList{"OF,A1,Gula,333,1,333,0,333,33.3,0,0,,,,,,,,",
                                     "OF,A2,Kopi,333,1,333,0,333,33.3,0,0,,,,,,,,",
                                     "OF,A3,Teh,167,2,334,0,334,33.4,0,0,,,,,,,,"}));

    // The same invoice whose lines keep their VAT share on top of their totals, as the sales
    // window now stores them: the same rows.
    uji::tulisBarisLama(d.db(), QStringLiteral("UPDATE dpenjualan SET ppn_terpisah = 'y', ppn = CASE ID WHEN 7 THEN 33.34 ELSE 33.33 END "
                              "WHERE nomor = 'ST4'"));
    EXPECT_EQ(baris(efaktur::susun(d.db(), daftar({{"ST4", true}}), 1)), b);
}

// The importer takes an invoice only when its OF rows add up to its FK row, DPP and VAT alike,
// and each row adds up on its own: HARGA_TOTAL = HARGA_SATUAN × JUMLAH_BARANG, DPP = HARGA_TOTAL −
// DISKON, no discount below zero. Invoices as the sales window and the cashier import store them:
// odd cents, halves, line discounts, freight and a header discount. The FK row's rupiah drop their
// fraction.
TEST_F(EFaktur, BarisOfSelaluMenjumlahKeBarisFk)
{
    struct Kasus {
        const char* nama;
        double biayaKirim;
        double ppn;
        double disc;  // the header's discount, cashier import only
        std::vector<std::tuple<double, double, double>> baris;  // quantity, price, line VAT
        qint64 dpp;  // the FK row's
    };
    const Kasus kasus[] = {
        {"sen ganjil", 0, 682.44, 0, {{3, 1234.5, 0}, {2.5, 999.99, 0}, {1, 0.5, 0}}, 6203},
        {"sembilan setengah", 0, 0.5, 0, std::vector<std::tuple<double, double, double>>(9, {1, 0.5, 0}), 4},
        // 3 × 2,000 less 10 % then 5 %, and one line at 0.45 of a rupiah.
        {"diskon baris", 0, 564.35, 0, {{3, 1710, 0}, {1, 0.45, 0}}, 5130},
        {"biaya kirim", 1000, 1100, 0, {{10, 1000, 0}}, 10000},
        {"biaya kirim dan sen", 2500, 373.95, 0, {{1, 1133.33, 0}, {2, 1133.33, 0}, {0.5, 0.01, 0}}, 3400},
        {"kasir", 0, 227.55, 100, {{1, 1100.5, 109.1}, {2.5, 555.5, 118.4}, {1, 0.55, 0.05}}, 2162},
        // A discount on the whole sale, the VAT on what is left of the goods.
        {"diskon kasir", 0, 9900, 10000, {{10, 10000, 0}}, 90000},
        {"diskon kasir dan sen", 0, 111.08, 9.99, {{3, 0.5, 0}, {1, 1000.33, 0}, {2, 0.01, 0}}, 991},
        {"tiga setengah sen", 0, 0.17, 0, std::vector<std::tuple<double, double, double>>(3, {1, 0.5, 0}), 1},
    };
    int nomorBaris = 100;
    for (int k = 0; k < static_cast<int>(std::size(kasus)); ++k) {
        const Kasus& c = kasus[k];
        const QString nomor = QStringLiteral("SX%1").arg(k);
        double barang = 0, ppnBaris = 0;
        for (const auto& [jumlah, harga, ppn] : c.baris) {
            barang += angka::Round(jumlah * harga, 2);
            ppnBaris += ppn;
            d.jalankan(QStringLiteral("INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, harga, total, ppn) "
                                      "VALUES (%1, '%2', 'A1', 'Gula', %3, %4, %5, %6)")
                           .arg(++nomorBaris)
                           .arg(nomor)
                           .arg(jumlah)
                           .arg(harga)
                           .arg(angka::Round(jumlah * harga, 2))
                           .arg(ppn));
        }
        // The sales window's grand total holds goods, freight and VAT; the cashier's lines hold
        // their VAT already and its header adds the discount back.
        const double totals = barang + c.biayaKirim + c.ppn - ppnBaris - c.disc;
        uji::tulisBarisLama(d.db(), QStringLiteral("INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, total, "
                                  "biaya_kirim, ppn, totals, Disc) VALUES (%1, '%2', '2024-04-01', 'C01', 'Toko Sinar', "
                                  "%3, %4, %5, %6, %7)")
                       .arg(100 + k)
                       .arg(nomor)
                       .arg(barang)
                       .arg(c.biayaKirim)
                       .arg(c.ppn)
                       .arg(totals)
                       .arg(c.disc));
        const QVector<QStringList> b = sel(efaktur::susun(d.db(), {{nomor, true}}, 1));
        ASSERT_EQ(b.size(), 4 + static_cast<qsizetype>(c.baris.size())) << c.nama;
        const QStringList& fk = b[3];
        const auto sen = [](const QString& sel) { return std::llround(sel.toDouble() * 100); };
        EXPECT_EQ(fk[10].toLongLong(), c.dpp) << c.nama;
        EXPECT_EQ(fk[11].toLongLong(), static_cast<qint64>(std::floor(c.ppn))) << c.nama;
        qint64 dpp = 0, ppn = 0, hargaTotal = 0, diskon = 0;
        for (qsizetype i = 4; i < b.size(); ++i) {
            const QStringList& of = b[i];
            const std::string teks = of.join(QLatin1Char(',')).toStdString();
            for (const int kolom : {5, 6, 7, 8})
                EXPECT_GE(sen(of[kolom]), 0) << c.nama << " " << teks;
            EXPECT_EQ(sen(of[5]), std::llround(of[3].toDouble() * of[4].toDouble() * 100)) << c.nama << " " << teks;
            EXPECT_EQ(sen(of[7]), sen(of[5]) - sen(of[6])) << c.nama << " " << teks;
            hargaTotal += sen(of[5]);
            diskon += sen(of[6]);
            dpp += sen(of[7]);
            ppn += sen(of[8]);
        }
        EXPECT_EQ(dpp, fk[10].toLongLong() * 100) << c.nama;
        EXPECT_EQ(ppn, fk[11].toLongLong() * 100) << c.nama;
        // The discount is the goods' value less what they were charged.
        EXPECT_EQ(hargaTotal, std::llround((barang - ppnBaris) * 100)) << c.nama;
        EXPECT_EQ(diskon, hargaTotal - dpp) << c.nama;
    }
}

// A cashier sale of 100,000 with 10,000 off the whole sale: VAT 9,900 on the 90,000 charged. The
// discount goes to DISKON and the DPP is what was charged, on the FK row and on the OF row.
TEST_F(EFaktur, DiskonPenjualanMasukDiskonDanDppSetelahnya)
{
    uji::tulisBarisLama(d.db(), QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, total, Disc, ppn, totals) VALUES "
        "(9, 'SK1', '2024-03-01', 'C01', 'Toko Sinar', 100000, 10000, 9900, 99900);"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, harga, total, ppn) VALUES "
        "(9, 'SK1', 'A1', 'Gula', 10, 10000, 100000, 0)"));
    const QStringList b = baris(efaktur::susun(d.db(), daftar({{"SK1", true}}), 1));
    ASSERT_EQ(b.size(), 5);
    EXPECT_TRUE(b[3].contains(QStringLiteral(",90000,9900,0,"))) << b[3].toStdString();
    EXPECT_EQ(b[4], QStringLiteral("OF,A1,Gula,10000,10,100000,10000,90000,9900,0,0,,,,,,,,"));
}

// Cashier sales carry no BKP mark on their lines (their VAT inside their totals): a line is judged
// by its VAT or its item's flag, as the report "Penjualan BKP / Non BKP" judges it. A sale of
// VAT-free rice alone is no tax invoice; beside taxable tea, the rice stays off the FK row.
TEST_F(EFaktur, BarisKasirMenurutTandaBarangnya)
{
    uji::tulisBarisLama(d.db(), QStringLiteral(
        "INSERT INTO barang (kode, nama, ppn) VALUES ('R1', 'Beras', 'n'), ('T1', 'Teh', 'y');"
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, total, ppn, totals) VALUES "
        "(20, 'K1', '2024-03-02', 'C01', 'Toko Sinar', 50000, 0, 50000),"
        "(21, 'K2', '2024-03-02', 'C01', 'Toko Sinar', 60000, 1100, 61100);"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, harga, total, ppn) VALUES "
        "(20, 'K1', 'R1', 'Beras', 2, 25000, 50000, 0),"
        "(21, 'K2', 'R1', 'Beras', 2, 25000, 50000, 0),"
        "(22, 'K2', 'T1', 'Teh', 1, 11100, 11100, 1100)"));
    const efaktur::Ekspor e = efaktur::susun(d.db(), daftar({{"K1", true}, {"K2", true}}), 1);
    EXPECT_EQ(e.dilewati, QStringList{"K1: semua barangnya NON-BKP (tidak kena PPN)"});
    const QStringList b = baris(e);
    ASSERT_EQ(b.size(), 5);
    EXPECT_TRUE(b[3].startsWith(QStringLiteral("FK,01,0,0000000000002,"))) << b[3].toStdString();
    EXPECT_TRUE(b[3].contains(QStringLiteral(",10000,1100,0,"))) << b[3].toStdString();
    EXPECT_EQ(b[4], QStringLiteral("OF,T1,Teh,10000,1,10000,0,10000,1100,0,0,,,,,,,,"));
}

TEST_F(EFaktur, FakturTanpaPelangganTetapMemakaiNomorSerinya)
{
    uji::tulisBarisLama(d.db(), QStringLiteral("DELETE FROM dpenjualan WHERE nomor = 'ST1';"
                              "DELETE FROM hpenjualan WHERE nomor = 'ST1'"));
    const efaktur::Ekspor e =
        efaktur::susun(d.db(), daftar({{"ST3", true}, {"ST1", true}, {"ST2", true}}), 7);
    const QStringList b = baris(e);
    ASSERT_EQ(b.size(), 5);
    EXPECT_TRUE(b[3].startsWith(QStringLiteral("FK,01,0,0000000000009,02,2024,10/02/2024,"))) << b[3].toStdString();
    EXPECT_EQ(e.dilewati,
              (QStringList{"ST3: data pelanggan tidak ditemukan", "ST1: faktur tidak ditemukan"}));
}

TEST_F(EFaktur, TanpaCentangHanyaTigaJudul)
{
    const efaktur::Ekspor e = efaktur::susun(d.db(), daftar({{"ST1", false}, {"ST2", false}}), 0);
    EXPECT_EQ(baris(e), (QStringList{kFk, kLt, kOf}));
    EXPECT_EQ(efaktur::teks(e), (kFk + "\r\n" + kLt + "\r\n" + kOf + "\r\n").toLatin1());
}

TEST_F(EFaktur, NomorSeri)
{
    const struct {
        const char* teks;
        qint64 harap;  // -1: refused
    } kasus[] = {{"1000", 1000},     {"0", 0},       {" 42 ", 42},  {"9999999999999", 9999999999999LL},
                 {"10000000000000", -1}, {"", -1}, {"12a", -1}, {"-5", -1}, {"1.5", -1}, {"1e3", -1}};
    for (const auto& k : kasus) {
        const auto s = efaktur::bacaSeri(QString::fromLatin1(k.teks));
        EXPECT_EQ(s.value_or(-1), k.harap) << k.teks;
    }
    // The last serial handed out may not pass 13 digits either; unticked rows after it do not count.
    EXPECT_NO_THROW(efaktur::susun(d.db(), daftar({{"ST1", true}, {"ST2", false}}), 9999999999999LL));
    EXPECT_THROW(efaktur::susun(d.db(), daftar({{"ST1", false}, {"ST2", true}}), 9999999999999LL), GalatData);
}

TEST_F(EFaktur, BerkasCrLfDelapanBitDanMenggantiYangLama)
{
    uji::tulisBarisLama(d.db(), QStringLiteral("UPDATE pelanggan SET alamat = 'Jl. Cempaka' || char(13, 10) || 'No. 2' "
                              "WHERE kode = 'C01';"
                              "UPDATE hpenjualan SET pelanggan = 'Café Ümmü' WHERE nomor = 'ST1'"));
    const efaktur::Ekspor e = efaktur::susun(d.db(), daftar({{"ST1", true}}), 1);
    const QString berkas = d.folder() + QStringLiteral("/pajak.csv");
    {
        QFile lama(berkas);
        ASSERT_TRUE(lama.open(QIODevice::WriteOnly));
        lama.write(QByteArray(5000, 'x'));
    }
    QFile::setPermissions(berkas, QFileDevice::Permissions(0x6666));
    efaktur::tulis(berkas, e);
    QFile f(berkas);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    const QByteArray isi = f.readAll();
    EXPECT_EQ(isi, efaktur::teks(e));
    const QList<QByteArray> baris = isi.split('\n');
    ASSERT_EQ(baris.size(), 7);  // six lines and the empty rest after the last LF
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(baris[i].endsWith('\r')) << i;
        EXPECT_EQ(baris[i].count(','), 18) << i;
    }
    EXPECT_TRUE(baris[3].contains("Caf\xE9 \xDCmm\xFC,Jl. Cempaka  No. 2,"));
    EXPECT_EQ(e.dibersihkan, QStringList{"ST1 ALAMAT_LENGKAP: Jl. Cempaka  No. 2"});
    EXPECT_THROW(efaktur::tulis(d.folder() + QStringLiteral("/tidak/ada/pajak.csv"), e), Galat);
}

// The records a CSV reader finds in the file, each as its cells: a cell that begins with a double
// quote runs to the next lone double quote, across commas and line ends.
QList<QStringList> bacaCsv(const QByteArray& isi)
{
    QList<QStringList> rekaman;
    QStringList sel{QString()};
    bool dalamKutip = false;
    bool awalSel = true;
    for (qsizetype i = 0; i < isi.size(); ++i) {
        const char c = isi[i];
        if (dalamKutip) {
            if (c == '"' && i + 1 < isi.size() && isi[i + 1] == '"')
                sel.last() += QLatin1Char(isi[++i]);
            else if (c == '"')
                dalamKutip = false;
            else
                sel.last() += QLatin1Char(c);
        } else if (c == '"' && awalSel) {
            dalamKutip = true;
        } else if (c == ',') {
            sel << QString();
            awalSel = true;
            continue;
        } else if (c == '\n') {
            rekaman << sel;
            sel = QStringList{QString()};
            awalSel = true;
            continue;
        } else if (c != '\r') {
            sel.last() += QLatin1Char(c);
        }
        awalSel = false;
    }
    return rekaman;
}

TEST_F(EFaktur, KutipDanHurufDiLuarLatin1TidakMerusakBarisDanDisebut)
{
    uji::tulisBarisLama(d.db(), QStringLiteral("UPDATE hpenjualan SET pelanggan = '\"Toko Kutip' WHERE nomor = 'ST1';"
                              "UPDATE dpenjualan SET nama = '\"Kutip, koma\"' WHERE ID = 1;"
                              "UPDATE hpenjualan SET pelanggan = '+62 812-€-Łódź 😀' WHERE nomor = 'ST2'"));
    const efaktur::Ekspor e = efaktur::susun(d.db(), daftar({{"ST1", true}, {"ST2", true}}), 1);
    const QList<QStringList> rekaman = bacaCsv(efaktur::teks(e));
    ASSERT_EQ(rekaman.size(), 3 + 2 + 1 + 2);
    for (const QStringList& r : rekaman)
        EXPECT_EQ(r.size(), 19) << r.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rekaman[3][8], QStringLiteral(" Toko Kutip"));
    EXPECT_EQ(rekaman[4][2], QStringLiteral(" Kutip  koma "));
    EXPECT_EQ(rekaman[6][8], QStringLiteral("+62 812-?-?ód? ?"));
    EXPECT_EQ(e.dibersihkan, (QStringList{"ST1 NAMA: \"Toko Kutip", "ST1 NAMA: \"Kutip, koma\"",
                                          "ST2 NAMA: +62 812-€-Łódź 😀 (ditulis \"?\": € Ł ź 😀)",
                                          "ST2 ALAMAT_LENGKAP: Jl. Mawar, 5"}));
}

TEST_F(EFaktur, DaftarPerUserDanRentangTanggal)
{
    uji::tulisBarisLama(d.db(), 
        QStringLiteral("INSERT INTO temp_report (user_id, t1) VALUES ('02', 'milik user lain'), ('01', 'lama')"));
    EXPECT_EQ(efaktur::isiDaftar(d.db(), QStringLiteral("01"), std::nullopt), 3);
    EXPECT_EQ(uji::baris(d.db(), efaktur::perintahDaftar(), {QStringLiteral("01")}).size(), 3);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT t1 FROM temp_report WHERE user_id = '02'")),
              QStringList{"milik user lain"});
    // The end day counts whole, a stored time included.
    EXPECT_EQ(efaktur::isiDaftar(d.db(), QStringLiteral("01"), efaktur::Rentang{QDate(2024, 2, 1), QDate(2024, 2, 10)}),
              1);
    const QStringList b = uji::baris(d.db(), efaktur::perintahDaftar(), {QStringLiteral("01")});
    ASSERT_EQ(b.size(), 1);
    EXPECT_TRUE(b[0].endsWith(QStringLiteral("|2024-02-10 09:30:00|ST2|C02|BUDI|2497.5|2497.5|227.5|Kredit|Bon")))
        << b[0].toStdString();
}

TEST_F(EFaktur, SimpanSeriSebagaiDigitnya)
{
    using pengaturan::Bentuk;
    efaktur::simpanSeri(d.db(), QStringLiteral("01"), QStringLiteral("0123456789123"), QStringLiteral("250"));
    EXPECT_EQ(pengaturan::baca(d.db(), Bentuk::Saklar, QStringLiteral("nonsfp")), QStringLiteral("0123456789123"));
    EXPECT_EQ(pengaturan::baca(d.db(), Bentuk::Saklar, QStringLiteral("jmlnsfp")), QStringLiteral("250"));

    // A missing row or a value that is no whole number: neither setting changes.
    EXPECT_THROW(efaktur::simpanSeri(d.db(), QStringLiteral("01"), QStringLiteral("12x"), QStringLiteral("1")), GalatData);
    d.jalankan(QStringLiteral("DELETE FROM tambahan WHERE aplikasi = 'jmlnsfp'"));
    try {
        efaktur::simpanSeri(d.db(), QStringLiteral("01"), QStringLiteral("5"), QStringLiteral("6"));
        FAIL();
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Update data tidak berhasil!"));
    }
    EXPECT_EQ(pengaturan::baca(d.db(), Bentuk::Saklar, QStringLiteral("nonsfp")), QStringLiteral("0123456789123"));
}

// The serials are kept by a user who holds the sales menu's right as the file holds it now: cut
// since the login, or the user gone, nothing changes.
TEST_F(EFaktur, SimpanSeriMenanyakanHak)
{
    for (const QString& ubahPengguna :
         {QStringLiteral("UPDATE user1 SET Flag = substr(Flag, 1, 3) || '0' || substr(Flag, 5) WHERE user_id = '01'"),
          QStringLiteral("DELETE FROM user1 WHERE user_id = '01'")}) {
        d.jalankan(ubahPengguna);
        const auto sebelum = uji::sidikBerkas(d.db());
        try {
            efaktur::simpanSeri(d.db(), QStringLiteral("01"), QStringLiteral("7"), QStringLiteral("8"));
            ADD_FAILURE() << "tersimpan tanpa hak";
        } catch (const dokumen::Ditolak& e) {
            EXPECT_EQ(e.pesan(), hak::pesanSimpanDitolak(hak::penjualan));
        }
        EXPECT_EQ(uji::sidikBerkas(d.db()), sebelum);
    }
}

// The whole file, byte for byte, for invoices with awkward cells: the tax office's importer reads
// exactly these columns, separators, encoding and line ends.
TEST_F(EFaktur, BerkasPersisSampaiByteTerakhir)
{
    uji::tulisBarisLama(d.db(), QStringLiteral(
        "UPDATE pelanggan SET alamat = '', npwp = NULL WHERE kode = 'C01';"
        "UPDATE hpenjualan SET pelanggan = 'Caf\u00e9 \"Sinar\" \u20ac' WHERE nomor = 'ST1';"
        "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, alamat, npwp) VALUES "
        "('C03', 'Angka', '01.121', 'Piutang Dagang', 100.0, 12345);"
        // A return-like invoice: negative amounts, a zero price, a date that does not read.
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, totals, ppn, Disc) VALUES "
        "(5, 'ST5', 'kemarin', 'C03', 2.5, -1100, -100, 0);"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, harga, total, ppn) VALUES "
        "(5, 'ST5', 'K\u00d1', 'Gula, Pasir', -2, 500, -1000, NULL),"
        "(6, 'ST5', X'4B4F', 'Bonus & Hadiah', 1, 0, 0, NULL);"
        "UPDATE dpenjualan SET nama = 'Teh & Kopi \u00d1' WHERE ID = 3"));
    const efaktur::Ekspor e =
        efaktur::susun(d.db(), daftar({{"ST1", true}, {"ST2", true}, {"ST3", false}, {"ST5", true}}), 42);
    EXPECT_EQ(efaktur::teks(e),
              (kFk + "\r\n" + kLt + "\r\n" + kOf + "\r\n").toLatin1() +
                  "FK,01,0,0000000000042,01,2024,05/01/2024,000000000000000,Caf\xE9  Sinar  ?,,10000,1000,0,,0,0,0,0,"
                  "\r\n"
                  "OF,A1,Gula&Kopi,1000,9,9000,0,9000,900,0,0,,,,,,,,\r\n"
                  "OF,,A &B,1000,1,1000,0,1000,100,0,0,,,,,,,,\r\n"
                  "FK,01,0,0000000000043,02,2024,10/02/2024,020000000000000,BUDI,Jl. Mawar  5,2270,227,0,,0,0,0,0,\r\n"
                  "OF,B2,Teh&Kopi \xD1,909.36,2.5,2273.4,3.4,2270,227,0,0,,,,,,,,\r\n"
                  // Serial 42 + 3: the unticked ST3 keeps its place. A date that does not read
                  // leaves its three cells empty; a code stored as bytes is written as their text;
                  // an NPWP that is no 15 digits is written as zeros and named.
                  "FK,01,0,0000000000045,,,,000000000000000,2.5,100.0,-1000,-100,0,,0,0,0,0,\r\n"
                  "OF,K\xD1,Gula  Pasir,500,-2,-1000,0,-1000,-100,0,0,,,,,,,,\r\n"
                  "OF,KO,Bonus&Hadiah,0,1,0,0,0,0,0,0,,,,,,,,\r\n");
    EXPECT_EQ(e.dibersihkan, (QStringList{"ST1 NAMA: Caf\u00e9 \"Sinar\" \u20ac (ditulis \"?\": \u20ac)",
                                          "ST2 ALAMAT_LENGKAP: Jl. Mawar, 5", "ST5 NAMA: Gula, Pasir"}));
    EXPECT_EQ(e.npwpDiganti, QStringList{"ST5: 12345"});
}

}  // namespace
