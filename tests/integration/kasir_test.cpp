/*
 * Checks the cashier tables and the functions that look through them before an import: open days,
 * daily totals, balance and code conflicts. Most tests use the fixture, fill its database with
 * tambahJual and tambahBaris, set switches, call one kasir function and compare its result or the
 * stored status2. The rows default to 2025-03-01, Status 'b' (pending) and closing 's' (closed),
 * so a test names mainly what it varies. The schema upgrade test instead builds its own SQLite
 * file with older tables.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/pengaturan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "integration/kasir.h"
#include "tests/integration/kasir_uji.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

QStringList kolomTabel(const QSqlDatabase& db, const QString& tabel)
{
    QStringList hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY name"), {tabel});
    while (q.next())
        hasil << q.value(0).toString().toLower();
    // Sorted again because SQLite's default order puts capitals before small letters, and
    // lower-casing the names changes which comes first.
    hasil.sort();
    return hasil;
}

// Brings an expected list into the form kolomTabel returns, lower case and sorted, so neither the
// spelling nor the order of the lists below matters. It works on its own copy.
QStringList urut(QStringList daftar)
{
    for (QString& s : daftar)
        s = s.toLower();
    daftar.sort();
    return daftar;
}

// Columns shared by the current and the history header table. The tests add the one that differs:
// closing for the current table, no_jurnal for the history.
const QStringList kolomKepala = {
    "KD_TRANSAKSI", "KD_COUNTER", "KD_KASIR", "KD_SALES", "TGL_TRANSAKSI", "waktu", "kd_pelanggan", "pelanggan",
    "total", "cara_bayar", "pembayaran", "Dibayar", "KEMBALI", "nilaidiscglobal", "kembalidisc", "voucher", "ppn",
    "hpp", "harian", "bulanan", "keterangan", "keterangan2", "Status", "status2"};
// Columns of a history line; the current line table has ID, waktu and sisa besides.
const QStringList kolomBarisHistori = {"KD_TRANSAKSI", "kode", "nama", "HARGA_BARANG", "discount", "JUMLAH_BARANG",
                                       "barcode", "harian", "bulanan", "retur", "satuan", "Status", "hpp", "ppn",
                                       "konsinyasi", "kd_pemasok"};

// GoogleTest builds a new fixture object for each test, so each gets its own DatabaseUji and no
// sales or switches carry over.
class Kasir : public ::testing::Test {
protected:
    QSqlDatabase db() const { return d.db(); }
    // The verdict cek_balance stored for one sale. The sale must exist, because the result is
    // dereferenced directly; a status2 that is NULL reads as empty text.
    QString status2(const QString& kode) const
    {
        return sql::satuNilai(db(), QStringLiteral("SELECT status2 FROM TBL_TRANSAKSI WHERE KD_TRANSAKSI = ?"), {kode})
            ->toString();
    }
    // Stores a switch under its key, with 'y' for on and 'n' for off in these tests.
    void saklar(const QString& kunci, const QString& isi) const
    {
        pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, kunci, isi);
    }
    DatabaseUji d;
};

}  // namespace

TEST_F(Kasir, TabelBaruPunyaKolomKontrak)
{
    // The lists must match exactly, so an extra column fails the test just as a missing one does.
    EXPECT_EQ(kolomTabel(db(), QStringLiteral("TBL_TRANSAKSI")), urut(kolomKepala + QStringList{"closing"}));
    EXPECT_EQ(kolomTabel(db(), QStringLiteral("TBL_TRANSAKSIHIS")), urut(kolomKepala + QStringList{"no_jurnal"}));
    EXPECT_EQ(kolomTabel(db(), QStringLiteral("TDL_DETAILTRANSAKSIHIS")), urut(kolomBarisHistori));
    EXPECT_EQ(kolomTabel(db(), QStringLiteral("TDL_DETAILTRANSAKSI")),
              urut(kolomBarisHistori + QStringList{"ID", "waktu", "sisa"}));
}

// A file made before the cashier tables had all their columns opens with its rows and the
// new amounts at 0.
TEST(KasirSkema, BerkasLamaMendapatKolomBaru)
{
    QTemporaryDir dir;
    const QString nama = QStringLiteral("kasir_lama");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama);
        db.setDatabaseName(dir.filePath(QStringLiteral("lama.db")));
        ASSERT_TRUE(db.open());
        // Older, narrower tables that already hold rows, so the upgrade has to add columns to
        // existing data and not just create tables.
        skema::jalankanSkrip(
            db, QStringLiteral(
                    "CREATE TABLE TBL_TRANSAKSI (KD_TRANSAKSI TEXT COLLATE NOCASE, TGL_TRANSAKSI TEXT, pelanggan TEXT, "
                    "Status TEXT COLLATE NOCASE DEFAULT 'b');"
                    "CREATE TABLE TDL_DETAILTRANSAKSI (ID INTEGER PRIMARY KEY AUTOINCREMENT, KD_TRANSAKSI TEXT, kode "
                    "TEXT, nama TEXT, satuan TEXT, waktu TEXT, JUMLAH_BARANG REAL DEFAULT 0, HARGA_BARANG REAL "
                    "DEFAULT 0, sisa REAL DEFAULT 0, Status TEXT DEFAULT 'b');"
                    "CREATE TABLE TBL_TRANSAKSIHIS (KD_TRANSAKSI TEXT, TGL_TRANSAKSI TEXT);"
                    "CREATE TABLE TDL_DETAILTRANSAKSIHIS (KD_TRANSAKSI TEXT, kode TEXT);"
                    "INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, TGL_TRANSAKSI, pelanggan) VALUES ('T1', '2025-03-01', "
                    "'UMUM');"
                    "INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, JUMLAH_BARANG, HARGA_BARANG) VALUES ('T1', "
                    "'B1', 2, 500);"
                    "INSERT INTO TBL_TRANSAKSIHIS VALUES ('H1', '2025-02-01');"
                    "INSERT INTO TDL_DETAILTRANSAKSIHIS VALUES ('H1', 'B1')"));
        skema::terapkan(db);
        EXPECT_EQ(kolomTabel(db, QStringLiteral("TBL_TRANSAKSI")), urut(kolomKepala + QStringList{"closing"}));
        EXPECT_EQ(kolomTabel(db, QStringLiteral("TDL_DETAILTRANSAKSIHIS")), urut(kolomBarisHistori));
        // T1 was stored without total, voucher or closing. After the upgrade the amounts read 0
        // and closing reads 'b', while Status keeps the 'b' the old table gave it.
        EXPECT_EQ(baris(db, QStringLiteral("SELECT KD_TRANSAKSI, pelanggan, total, voucher, Status, closing FROM "
                                           "TBL_TRANSAKSI")),
                  QStringList{"T1|UMUM|0|0|b|b"});
        EXPECT_EQ(baris(db, QStringLiteral("SELECT JUMLAH_BARANG, HARGA_BARANG, discount, hpp, Status FROM "
                                           "TDL_DETAILTRANSAKSI")),
                  QStringList{"2|500|0|0|b"});
        EXPECT_EQ(baris(db, QStringLiteral("SELECT KD_TRANSAKSI, total FROM TBL_TRANSAKSIHIS")), QStringList{"H1|0"});
        db.close();
    }
    QSqlDatabase::removeDatabase(nama);
}

TEST_F(Kasir, ImporTerakhirDariBarisIm)
{
    EXPECT_FALSE(kasir::imporTerakhir(db()).isValid());  // the template's empty row
    const struct {
        // Day, month and two-digit year: 25 is read as 2025 and 99 as 1999. Text that is no date
        // must give an invalid QDate, which compares equal to the empty one expected here.
        const char* teks;
        QDate hari;
    } kasus[] = {{"05/03/25", QDate(2025, 3, 5)}, {"31/12/99", QDate(1999, 12, 31)}, {"bukan", QDate()}};
    for (const auto& k : kasus) {
        pengaturan::tulis(db(), pengaturan::Bentuk::Nilai, QStringLiteral("im"), QString::fromLatin1(k.teks));
        EXPECT_EQ(kasir::imporTerakhir(db()), k.hari) << k.teks;
    }
}

TEST_F(Kasir, DaftarHariMengikutiAturanClosing)
{
    // B and C share a day but differ in cashier and closing. D is already imported (Status 's')
    // and must appear in no list, though its day is closed. E carries a time, which must not keep
    // its day from being found.
    tambahJual(db(), {.kode = "A", .tanggal = "2025-03-02", .closing = "b"});
    tambahJual(db(), {.kode = "B", .tanggal = "2025-03-01", .kasir = "K1", .closing = "s"});
    tambahJual(db(), {.kode = "C", .tanggal = "2025-03-01", .kasir = "K2", .closing = "b"});
    tambahJual(db(), {.kode = "D", .tanggal = "2025-03-03", .closing = "s", .status = "s"});
    tambahJual(db(), {.kode = "E", .tanggal = "2025-03-04 10:00:00", .closing = "s"});

    // With true, a day counts as soon as one pending sale on it is closed: 1 March is listed
    // through B although C is still open, and 2 March drops out because A is open.
    EXPECT_EQ(kasir::daftarHari(db(), true),
              (QVector<QDate>{QDate(2025, 3, 1), QDate(2025, 3, 4)}));
    EXPECT_EQ(kasir::daftarHari(db(), false),
              (QVector<QDate>{QDate(2025, 3, 1), QDate(2025, 3, 2), QDate(2025, 3, 4)}));
    // One entry per open day and cashier, in order of day: C gives 1 March with K2, and A gives 2
    // March with K1, the default cashier.
    const QVector<kasir::BelumTutup> belum = kasir::belumTutup(db());
    ASSERT_EQ(belum.size(), 2);
    EXPECT_EQ(belum[0].hari, QDate(2025, 3, 1));
    EXPECT_EQ(belum[0].kasir, QStringLiteral("K2"));
    EXPECT_EQ(belum[1].hari, QDate(2025, 3, 2));
    EXPECT_EQ(belum[1].kasir, QStringLiteral("K1"));

    // Without the settings row the rule is off.
    EXPECT_TRUE(kasir::aturanClosing(db()) == false);
    saklar(QStringLiteral("closing"), QStringLiteral("y"));
    EXPECT_TRUE(kasir::aturanClosing(db()));
    // Deletes the row instead of writing 'n', so a missing setting is tested after the rule was
    // on.
    sql::jalankan(db(), QStringLiteral("DELETE FROM tambahan WHERE aplikasi = 'closing'"));
    EXPECT_FALSE(kasir::aturanClosing(db()));
}

TEST_F(Kasir, PenjualanHariDenganJamDanJumlah)
{
    // Only T1 and T2 count for 1 March: T3 is already imported and T4 belongs to the next day.
    // Their sum is 1000 + 2500.5 = 3500.5.
    tambahJual(db(), {.kode = "T1", .tanggal = "2025-03-01", .total = 1000.0, .closing = "b"});
    tambahJual(db(), {.kode = "T2", .tanggal = "2025-03-01 10:00:00", .total = 2500.5});
    tambahJual(db(), {.kode = "T3", .tanggal = "2025-03-01", .total = 99.0, .status = "s"});
    tambahJual(db(), {.kode = "T4", .tanggal = "2025-03-02", .total = 7.0});

    const kasir::HariKasir h = kasir::penjualanHari(db(), QDate(2025, 3, 1));
    ASSERT_EQ(h.penjualan.size(), 2);
    EXPECT_EQ(h.penjualan[0].kdTransaksi, QStringLiteral("T1"));
    EXPECT_EQ(h.penjualan[1].kdTransaksi, QStringLiteral("T2"));
    EXPECT_DOUBLE_EQ(h.jumlah, 3500.5);
    // With true only closed sales remain, so T1, still open, drops out and T2 stays.
    EXPECT_EQ(kasir::penjualanHari(db(), QDate(2025, 3, 1), true).penjualan.size(), 1);
    EXPECT_TRUE(kasir::penjualanHari(db(), QDate(2025, 3, 5)).penjualan.isEmpty());
}

// `total` against the lines, one sale per case; the switches as the case sets them.
TEST_F(Kasir, CekBalanceTabelKasus)
{
    // The amounts are QVariant so that a case can store NULL, which a double could not express.
    struct Baris {
        QVariant jumlah, harga, diskon;
    };
    struct Kasus {
        const char* nama;
        QVariant total;
        QVector<Baris> baris;
        const char* statusppn;
        const char* includeppn;
        double ppn, kembalidisc, voucher;
        // The expected status2: "a" when total and lines agree, "t" when they do not.
        const char* hasil;
    };
    // Line discounts come off: 60 - 2 + 40 - 3 = 95. VAT on top of the price is taken off the
    // total, 110 - 10 = 100, but VAT already in the price is not, so 110 fails against 100. Change
    // given up and voucher lower the sum: 100 - 5 - 10 = 85. Three times 0.10 is not exactly 0.30
    // in doubles, yet must balance. 16777217 is the first whole number a 32-bit float cannot hold.
    // A NULL total or price does not balance.
    const Kasus kasus[] = {
        {"tanpa baris", 70.0, {}, "n", "n", 0, 0, 0, "t"},
        {"diskon baris", 95.0, {{1.0, 60.0, 2.0}, {1.0, 40.0, 3.0}}, "n", "n", 0, 0, 0, "a"},
        {"ppn di atas harga", 110.0, {{1.0, 100.0, 0.0}}, "y", "n", 10, 0, 0, "a"},
        {"ppn termasuk", 110.0, {{1.0, 100.0, 0.0}}, "y", "y", 10, 0, 0, "t"},
        {"pecahan", 0.30, {{1.0, 0.10, 0.0}, {1.0, 0.10, 0.0}, {1.0, 0.10, 0.0}}, "y", "y", 0, 0, 0, "a"},
        {"besar ganjil", 16777217.0, {{1.0, 16777217.0, 0.0}}, "y", "y", 0, 0, 0, "a"},
        {"kembali dan voucher", 85.0, {{1.0, 100.0, 0.0}}, "y", "y", 0, 5, 10, "a"},
        {"selisih", 99.0, {{1.0, 100.0, 0.0}}, "y", "y", 0, 0, 0, "t"},
        {"total kosong", QVariant(), {{1.0, 100.0, 0.0}}, "y", "y", 0, 0, 0, "t"},
        {"harga kosong", 100.0, {{1.0, QVariant(), 0.0}}, "y", "y", 0, 0, 0, "t"},
    };
    int i = 0;
    for (const Kasus& k : kasus) {
        // Each case gets its own code and its own day, from S1 on 2 March onwards, so cek_balance
        // meets just that sale. The increment here must come before the day is worked out from i.
        const QString kode = QStringLiteral("S%1").arg(++i);
        const QDate hari = QDate(2025, 3, 1).addDays(i);
        // Both switches are written for every case, because they stay in the database from one
        // case to the next.
        saklar(QStringLiteral("statusppn"), QString::fromLatin1(k.statusppn));
        saklar(QStringLiteral("includeppn"), QString::fromLatin1(k.includeppn));
        tambahJual(db(), {.kode = kode, .tanggal = hari.toString(Qt::ISODate), .total = k.total,
                          .kembalidisc = k.kembalidisc, .voucher = k.voucher, .ppn = k.ppn});
        for (const Baris& b : k.baris)
            tambahBaris(db(), kode, QStringLiteral("B1"), b.jumlah, b.harga, b.diskon);
        kasir::cek_balance(db(), hari);
        EXPECT_EQ(status2(kode), QString::fromLatin1(k.hasil)) << k.nama;
    }
}

TEST_F(Kasir, CekBalanceHanyaHariItuTermasukYangSudahDiimpor)
{
    // A balances with 2 x 50 = 100. B has no lines and so counts both as tanpaBaris and as not
    // balanced. C is checked although already imported, and fails with 50 against 40. D lies on
    // the next day and keeps an empty status2.
    tambahJual(db(), {.kode = "A", .total = 100.0});
    tambahJual(db(), {.kode = "B", .total = 250.0});
    tambahJual(db(), {.kode = "C", .total = 50.0, .status = "s"});
    tambahJual(db(), {.kode = "D", .tanggal = "2025-03-02", .total = 10.0});
    tambahBaris(db(), "A", "B1", 2.0, 50.0);
    tambahBaris(db(), "C", "B1", 1.0, 40.0);
    std::vector<std::pair<int, int>> langkah;
    const kasir::HasilBalance h =
        kasir::cek_balance(db(), QDate(2025, 3, 1), [&](int kini, int semua) { langkah.emplace_back(kini, semua); });
    EXPECT_EQ(h.diperiksa, 3);
    EXPECT_EQ(h.tanpaBaris, 1);
    EXPECT_DOUBLE_EQ(h.totalTanpaBaris, 250.0);
    EXPECT_EQ(h.tidakBalance, 2);
    // Only the last progress report is fixed: it must say that all three sales are done.
    EXPECT_EQ(langkah.back(), std::make_pair(3, 3));
    EXPECT_EQ(baris(db(), QStringLiteral("SELECT KD_TRANSAKSI, status2 FROM TBL_TRANSAKSI ORDER BY rowid")),
              (QStringList{"A|a", "B|t", "C|t", "D|"}));

    // Missing VAT switches: the VAT is not taken off.
    sql::jalankan(db(), QStringLiteral("DELETE FROM tambahan WHERE aplikasi IN ('statusppn', 'includeppn')"));
    EXPECT_EQ(kasir::ppnKasir(db()), kasir::PpnKasir::DalamHarga);
}

// A line knows its sale by the code alone: a pending code that another pending sale of any day,
// or an imported sale (history or sales document), carries is refused; an 's' twin still in the
// cashier table does not count, nor does another day's own repeat.
TEST_F(Kasir, KodeDoubleDiHariManapunDanYangSudahDiimpor)
{
    // T001 and t001 clash because case is ignored, and T003 clashes with and without a time of
    // day. T004 repeats across two days. T005 is found in the history and T006 in the sales
    // documents. T007 has no twin, and T002 and T008 have only an imported one in the cashier
    // table, so these three are not reported.
    tambahJual(db(), {.kode = "T001"});
    tambahJual(db(), {.kode = "t001"});
    tambahJual(db(), {.kode = "T002"});
    tambahJual(db(), {.kode = "T002", .status = "s"});
    tambahJual(db(), {.kode = "T003", .tanggal = "2025-03-01 09:00:00"});
    tambahJual(db(), {.kode = "T003"});
    tambahJual(db(), {.kode = "T004"});
    tambahJual(db(), {.kode = "T004", .tanggal = "2025-03-02"});
    tambahJual(db(), {.kode = "T005"});
    tambahJual(db(), {.kode = "T006"});
    tambahJual(db(), {.kode = "T007"});
    tambahJual(db(), {.kode = "T008", .tanggal = "2025-03-03"});
    tambahJual(db(), {.kode = "T008", .tanggal = "2025-03-03", .status = "s"});
    sql::jalankan(db(), QStringLiteral("INSERT INTO TBL_TRANSAKSIHIS (KD_TRANSAKSI, TGL_TRANSAKSI) VALUES "
                                       "('t005', '2025-02-01')"));
    sql::jalankan(db(), QStringLiteral("INSERT INTO hpenjualan (nomor, tanggal) VALUES ('T006', '2025-02-01')"));
    EXPECT_EQ(kasir::kodeDouble(db(), QDate(2025, 3, 1)), (QStringList{"T001", "T003", "T004", "T005", "T006"}));
    // T004 is reported from either of its days, while the clashes within 1 March do not show up
    // here.
    EXPECT_EQ(kasir::kodeDouble(db(), QDate(2025, 3, 2)), QStringList{"T004"});
    EXPECT_TRUE(kasir::kodeDouble(db(), QDate(2025, 3, 3)).isEmpty());
}

TEST_F(Kasir, CekDataMenyebutKodeDanPenjualanTanpaDetail)
{
    // Sales the import would take but for the findings: paid exactly for their lines of an item on file.
    d.jalankan(QStringLiteral("INSERT INTO barang (kode, nama, nunit, bunit, konversi, perkiraan_pendapatan, perkiraan_hpp, "
                              "perkiraan_barang) VALUES ('A', 'Apel', 'PCS', 'PCS', 1, '04.111', '05.111', '01.131')"));
    // T1 is the clean sale. T2 gets no line yet, and T3 shares its code with a sale of the next
    // day, so each finding has one cause.
    tambahJual(db(), {.kode = "T1", .total = 100.0, .pembayaran = 100.0, .dibayar = 100.0});
    tambahJual(db(), {.kode = "T2", .total = 10.0, .pembayaran = 10.0, .dibayar = 10.0});
    tambahJual(db(), {.kode = "T3", .total = 50.0, .pembayaran = 50.0, .dibayar = 50.0});
    tambahJual(db(), {.kode = "T3", .tanggal = "2025-03-02"});
    tambahBaris(db(), "T1", "A", 1.0, 100.0);
    // The line says t3 and the header T3; it must still count as that sale's detail, or T3 would
    // also be listed as having no lines.
    tambahBaris(db(), "t3", "A", 1.0, 50.0);
    const kasir::HasilCekData hasil = kasir::cekData(db(), QDate(2025, 3, 1));
    EXPECT_EQ(hasil.kodeDouble, QStringList{"T3"});
    EXPECT_EQ(hasil.tanpaBaris, QStringList{"T2"});
    EXPECT_FALSE(hasil.bersih());
    // One line per finding, codes first, with no line break at the end.
    EXPECT_EQ(hasil.uraian(), QStringLiteral("Kode transaksi yang sudah dipakai penjualan lain: T3\n"
                                             "Penjualan tanpa detail tidak dapat diimpor: T2"));
    tambahBaris(db(), "T2", "A", 1.0, 10.0);
    // The date picks out only the later T3; renaming it ends the clash, and the line just added to
    // T2 ends the other finding.
    sql::jalankan(db(), QStringLiteral("UPDATE TBL_TRANSAKSI SET KD_TRANSAKSI = 'T4' WHERE TGL_TRANSAKSI = '2025-03-02'"));
    EXPECT_TRUE(kasir::cekData(db(), QDate(2025, 3, 1)).bersih()) << kasir::cekData(db(), QDate(2025, 3, 1)).uraian().toStdString();
    EXPECT_TRUE(kasir::cekData(db(), QDate(2025, 3, 1)).uraian().isEmpty());
}
