// Sales handed between company databases: the shop (`toko`) pushes invoices into a file
// (`file`), the warehouse (`gudang`) pulls them from it, takes the price list over and receives
// a sale as a purchase.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/rahasia.h"
#include "core/skema.h"
#include "core/sql.h"
#include "purchases/pembelian.h"
#include "sales/transfer.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using uji::baris;
using uji::nilai;

namespace {

// The user id that the operations run as. The rights test edits the Flag of this id in `user1`, so
// the fixture databases have to hold it; the same test uses "09" as an id that nobody has.
const QString user = QStringLiteral("01");

// The 29 item columns a snapshot keeps.
const QString kolomBarang = QStringLiteral(
    "harga_beli, harga_jual, hpp, nama, kode, perkiraan_hpp, deskripsi_hpp, deskripsi_pendapatan, deskripsi_barang, "
    "perkiraan_barang, perkiraan_pendapatan, stok_min, jumlah_awal, jumlah_akhir, jumlah_beli, total_beli, Status, "
    "nunit, bunit, konversi, KD_GROUP, kd_dept, barcode, harga_jual1, harga_jual2, keterangan1, keterangan2, "
    "keterangan3, tgl_beli");

// Every test starts with three separate databases of its own: the shop with three items and two
// sales, the file with no sales, and the warehouse with an older A1. A push goes from `toko` to
// `file` and a pull from `file` to `gudang`. The helpers open the file by its path for each call,
// while the assertions read it through the fixture's own connection.
class Transfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The three items separate the two lists a push writes. A1 is active and sold, so it lands
        // in both the snapshots and the price list. X9 is sold but inactive, so it gets a snapshot
        // only. C3 is active but on no invoice, so it appears in the price list only. Changing a
        // status or a line here shifts the expected counts in several tests.
        toko.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, barcode, nunit, bunit, konversi, jumlah_akhir, hpp, harga_beli, "
            "harga_jual, "
            "harga_jual1, harga_jual2, Status, perkiraan_barang, deskripsi_barang, KD_GROUP, tgl_beli, keterangan1) "
            "VALUES "
            "('A1', 'Apel', '8991', 'PCS', 'DUS', 12, 40, 600, 650, 1000, 950, 900, 'Aktif', '01.131', 'Persediaan', "
            "'G1', '2026-01-02', 'merah'),"
            "('X9', 'Xigua', '8999', 'BH', 'KRT', 6, 10, 3000, 3200, 5000, 4800, 4600, 'Tidak Aktif', '01.131', "
            "'Persediaan', 'G2', '2026-01-03', 'hijau'),"
            "('C3', 'Ceri', '8993', 'PCS', 'PCS', 1, 5, 100, 110, 200, 190, 180, 'Aktif', '01.131', 'Persediaan', "
            "'G1', "
            "NULL, '');"
            "INSERT INTO hpenjualan (ID, nomor, tanggal, keterangan, kode_pelanggan, pelanggan, biaya_kirim, ppn, "
            "total, "
            "uang_muka, totals, tipe, no_ref, cara_bayar, piutang) VALUES "
            "(1, 'ST0326010001', '2026-03-04', 'Kirim gudang', 'C01', 'Gudang B', 100, 200, 12000, 2000, 12300, 'jl', "
            "'R1', 'Kas', 10300),"
            "(2, 'ST0326010002', '2026-03-05', 'Kedua', 'C01', 'Gudang B', 0, 0, 1000, 1000, 1000, 'jl', 'R2', 'Kas', "
            "0);"
            "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, sisa) "
            "VALUES "
            "(1, 'ST0326010001', 'A1', 'Apel', 2, 'DUS', 'DUS', 'DUS', 5000, 10000, 2),"
            "(2, 'ST0326010001', 'X9', 'Xigua', 1, 'KRT', 'KRT', 'KRT', 2000, 2000, 1),"
            "(3, 'ST0326010002', 'A1', 'Apel', 1, 'PCS', 'PCS', 'PCS', 1000, 1000, 1)"));
        // A1 differs from the shop's A1 in name, barcode, cost and all three prices, so an
        // overwrite by the price list is visible. B2 is unknown to the shop and must stay
        // untouched. X9 is absent, which makes it the new item when a sale is received.
        gudang.jalankan(
            QStringLiteral("INSERT INTO barang (kode, nama, barcode, nunit, bunit, konversi, jumlah_akhir, hpp, "
                           "harga_jual, harga_jual1, "
                           "harga_jual2, Status) VALUES "
                           "('A1', 'Apel lama', '111', 'PCS', 'DUS', 12, 3, 500, 700, 690, 680, 'Aktif'),"
                           "('B2', 'Bayam', '222', 'IKT', 'IKT', 1, 0, 50, 80, 80, 80, 'Aktif')"));
    }

    // Pushes one sale with the shop as the user's own database. The other file is open only for
    // the length of the call, so tests may push and pull in turn, each time through a fresh
    // `DatabaseLain`.
    void kirim(const QString& nomor)
    {
        transfer::DatabaseLain lain(toko.db(), file.path());
        transfer::kirim(toko.db(), user, lain.db(), nomor);
    }

    // `sesudahDibuka` runs on the file's connection once it is open (a fault planted there).
    int ambil(const std::function<void(const QSqlDatabase&)>& sesudahDibuka = {})
    {
        // The warehouse is the user's own database here and the file is the source, which the pull
        // also empties. The result is the number of sales moved, not of their lines.
        transfer::DatabaseLain lain(gudang.db(), file.path());
        if (sesudahDibuka)
            sesudahDibuka(lain.db());
        return transfer::ambil(gudang.db(), user, lain.db());
    }

    // The sale pushed and pulled into the warehouse.
    void sampai(const QString& nomor)
    {
        // The pull takes everything waiting in the file, so the count of 1 holds only if no other
        // sale was pushed before. A failed ASSERT leaves this helper but not the calling test,
        // which goes on and fails later for lack of the sale.
        kirim(nomor);
        ASSERT_EQ(ambil(), 1);
    }

    // Reads the 'simpan' row of the `status` table. The tests expect "y" here after successful and
    // failed operations alike, in both files of a pull, so a run that stops halfway may not leave
    // the row changed.
    static QString kunci(const uji::DatabaseUji& d)
    {
        return nilai(d.db(), QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'"));
    }

    uji::DatabaseUji toko;
    uji::DatabaseUji file;
    uji::DatabaseUji gudang;
};

TEST_F(Transfer, FileLainDitolakDenganPesan)
{
    const uji::DatabaseUji asing(uji::DatabaseUji::Isi::Kosong);
    ASSERT_TRUE(uji::buatFileAsing(asing.folder() + QStringLiteral("/lain.db")));
    // This database is marked, but with a different phrase from the program's. It is expected to
    // be refused just like the file that `buatFileAsing` made, so the presence of a mark alone
    // does not open a file.
    skema::tandaiMilikProgram(asing.db(), QStringLiteral("sandi lain"));
    const QString hilang = file.folder() + QStringLiteral("/tidak_ada.db");

    // Only the start of each message is compared, since the rest may vary. The shop's path with
    // spaces around it must still be recognised as the database in use, which shows that the path
    // is trimmed before it is compared.
    const struct {
        QString path;
        QString awalPesan;
    } kasus[] = {
        {QStringLiteral("   "), QStringLiteral("Database harus di pilih!")},
        {QString(), QStringLiteral("Database harus di pilih!")},
        {toko.path(), QStringLiteral("Database yang sedang dipakai")},
        {QStringLiteral("  ") + toko.path() + QStringLiteral(" "), QStringLiteral("Database yang sedang dipakai")},
        {hilang, QStringLiteral("File database tidak ada")},
        {asing.folder() + QStringLiteral("/lain.db"), QStringLiteral("Bukan database program ini")},
        {asing.path(), QStringLiteral("Bukan database program ini")},
    };
    for (const auto& k : kasus) {
        // A plain try block instead of EXPECT_THROW, because the message has to be checked too.
        // Reaching the line after the constructor means the file was opened, and the failure then
        // names the path.
        try {
            transfer::DatabaseLain lain(toko.db(), k.path);
            ADD_FAILURE() << k.path.toStdString() << " dibuka";
        } catch (const GalatData& g) {
            EXPECT_TRUE(g.pesan().startsWith(k.awalPesan)) << g.pesan().toStdString();
        }
    }
    // SQLite creates a missing file when it opens one, so a mistyped path could leave an empty
    // database behind. The refusal has to come before the open.
    EXPECT_FALSE(QFile::exists(hilang));
}

TEST_F(Transfer, KirimMenulisFileSaja)
{
    kirim(QStringLiteral("ST0326010001"));
    // `cek IS NULL` gives 1: a pushed sale has no receipt mark while it is in the file. The pull
    // sets it to 'N' and the save of a purchase to 'Y'.
    EXPECT_EQ(
        baris(file.db(), QStringLiteral("SELECT nomor, tanggal, keterangan, kode_pelanggan, pelanggan, biaya_kirim, "
                                        "ppn, total, uang_muka, tipe, no_ref, cara_bayar, piutang, cek IS NULL "
                                        "FROM hpenjualan2")),
        QStringList{"ST0326010001|2026-03-04|Kirim gudang|C01|Gudang B|100|200|12000|2000|jl|R1|Kas|10300|1"});
    EXPECT_EQ(baris(file.db(), QStringLiteral("SELECT nomor, kode, jumlah, satuan, harga, total, sisa, jml_kembali "
                                              "FROM dpenjualan2 ORDER BY rowid")),
              (QStringList{"ST0326010001|A1|2|DUS|5000|10000|2|0", "ST0326010001|X9|1|KRT|2000|2000|1|0"}));
    // One snapshot per line, the inactive item's too, with all 29 columns as the shop holds them.
    EXPECT_EQ(baris(file.db(), QStringLiteral("SELECT nomor, %1 FROM barangmulti ORDER BY rowid").arg(kolomBarang)),
              baris(toko.db(), QStringLiteral("SELECT 'ST0326010001', %1 FROM barang WHERE kode IN ('A1', 'X9') "
                                              "ORDER BY kode")
                                   .arg(kolomBarang)));
    // The price list: the shop's active items.
    EXPECT_EQ(baris(file.db(), QStringLiteral("SELECT kode, nama, barcode, harga_jual, harga_jual1, harga_jual2 "
                                              "FROM barangsync ORDER BY kode")),
              (QStringList{"A1|Apel|8991|1000|950|900", "C3|Ceri|8993|200|190|180"}));
    EXPECT_EQ(kunci(file), QStringLiteral("y"));
    // Nothing written in the shop.
    for (const char* t : {"hpenjualan2", "dpenjualan2", "barangmulti", "barangsync"})
        EXPECT_EQ(nilai(toko.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))),
                  QStringLiteral("0"));

    // Pushed again: a second copy; the price list replaced, not added to, its progress reported.
    QList<std::pair<qint64, qint64>> kemajuan;
    transfer::DatabaseLain lain(toko.db(), file.path());
    transfer::kirim(toko.db(), user, lain.db(), QStringLiteral("ST0326010001"), [&](qint64 selesai, qint64 semua) {
        kemajuan.append({selesai, semua});
    });
    // The last progress report is (2, 2), since the price list has two rows, the active items A1
    // and C3. The sale's own lines do not count towards it.
    EXPECT_EQ(kemajuan.last(), (std::pair<qint64, qint64>(2, 2)));
    // Sales are appended without a check for duplicates: the two pushes give 2 headers and 2 x 2 =
    // 4 lines. The price list is the exception and stays at 2 rows, as each push rewrites it in
    // full.
    EXPECT_EQ(nilai(file.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan2")), QStringLiteral("2"));
    EXPECT_EQ(nilai(file.db(), QStringLiteral("SELECT COUNT(*) FROM dpenjualan2")), QStringLiteral("4"));
    EXPECT_EQ(nilai(file.db(), QStringLiteral("SELECT COUNT(*) FROM barangsync")), QStringLiteral("2"));

    // A sale number that the shop does not hold is an error, not a push of nothing.
    EXPECT_THROW(kirim(QStringLiteral("ST9999")), GalatData);
}

TEST_F(Transfer, AmbilMemindahkanSemuaYangMenunggu)
{
    kirim(QStringLiteral("ST0326010001"));
    kirim(QStringLiteral("ST0326010002"));
    // Two sales with three lines between them: the count returned is 2.
    EXPECT_EQ(ambil(), 2);
    EXPECT_EQ(baris(gudang.db(), QStringLiteral("SELECT nomor, tipe, cek, total FROM hpenjualan2 ORDER BY rowid")),
              (QStringList{"ST0326010001|jl|N|12000", "ST0326010002|jl|N|1000"}));
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT COUNT(*) FROM dpenjualan2 WHERE jml_kembali = 0")),
              QStringLiteral("3"));
    // The column list is plain text, so the query has to qualify it: "b.%1" covers the first
    // column and the replacement of ", " by ", b." covers the rest. Without it `kode` and `nama`
    // would be ambiguous, as both joined tables have them. Ordering by `d.ID` matches the order in
    // which the snapshots were written, one per line, so A1 comes twice.
    EXPECT_EQ(baris(gudang.db(), QStringLiteral("SELECT nomor, %1 FROM barangmulti ORDER BY rowid").arg(kolomBarang)),
              baris(toko.db(), QStringLiteral("SELECT d.nomor, b.%1 FROM dpenjualan d JOIN barang b ON b.kode = d.kode "
                                              "ORDER BY d.ID")
                                   .arg(QString(kolomBarang).replace(QStringLiteral(", "), QStringLiteral(", b.")))));
    for (const char* t : {"hpenjualan2", "dpenjualan2", "barangmulti"})
        EXPECT_EQ(nilai(file.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))),
                  QStringLiteral("0"));
    // The pull clears the sales and snapshots but leaves the price list, because `sinkronHarga`
    // reads it from the same file after the pull.
    EXPECT_EQ(nilai(file.db(), QStringLiteral("SELECT COUNT(*) FROM barangsync")), QStringLiteral("2"));
    EXPECT_EQ(kunci(file), QStringLiteral("y"));
    EXPECT_EQ(kunci(gudang), QStringLiteral("y"));

    EXPECT_EQ(ambil(), 0);
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan2")), QStringLiteral("2"));
}

// A failure while copying leaves the warehouse as it was and the sales in the file; a failure
// while deleting them from the file after the copy was committed leaves them to be pulled again.
TEST_F(Transfer, AmbilGagalTidakMenghilangkanPenjualan)
{
    kirim(QStringLiteral("ST0326010001"));
    kirim(QStringLiteral("ST0326010002"));
    // A trigger's body holds ";", which a fixture script would split.
    ASSERT_TRUE(QSqlQuery(gudang.db())
                    .exec(QStringLiteral(
                        "CREATE TRIGGER gagal BEFORE INSERT ON barangmulti BEGIN SELECT RAISE(ABORT, 'x'); END")));
    // The trigger aborts the pull at the snapshots. Headers and lines are counted as well, because
    // any row of theirs written before that point has to be rolled back with it.
    EXPECT_THROW(ambil(), GalatDatabase);
    for (const char* t : {"hpenjualan2", "dpenjualan2", "barangmulti"})
        EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))),
                  QStringLiteral("0"));
    EXPECT_EQ(nilai(file.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan2")), QStringLiteral("2"));
    EXPECT_EQ(nilai(file.db(), QStringLiteral("SELECT COUNT(*) FROM barangmulti")), QStringLiteral("3"));
    EXPECT_EQ(kunci(gudang), QStringLiteral("y"));
    EXPECT_EQ(kunci(file), QStringLiteral("y"));

    // With the trigger gone the copy into the warehouse can be committed, so the next failure
    // falls in the second half, the deletion from the file.
    gudang.jalankan(QStringLiteral("DROP TRIGGER gagal"));
    // On the opened file's own connection: a file holding a trigger of another program is not opened.
    EXPECT_THROW(ambil([](const QSqlDatabase& lain) {
                     // A TEMP trigger belongs to the connection that creates it and is never
                     // stored in the file, which is why it is planted through the hook, after the
                     // file has been opened. The `main.` prefix ties it to the file's real table.
                     ASSERT_TRUE(QSqlQuery(lain).exec(QStringLiteral(
                         "CREATE TEMP TRIGGER gagal BEFORE DELETE ON main.barangmulti BEGIN SELECT RAISE(ABORT, 'x'); END")));
                 }),
                 GalatDatabase);
    // Both databases now hold the two sales. Copying first and deleting afterwards means that a
    // failure between the two can cause a second copy on the next pull, but never a lost sale.
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan2")), QStringLiteral("2"));
    EXPECT_EQ(nilai(file.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan2")), QStringLiteral("2"));
    EXPECT_EQ(kunci(file), QStringLiteral("y"));
}

TEST_F(Transfer, SinkronHargaMenimpaKodeYangAda)
{
    kirim(QStringLiteral("ST0326010001"));
    transfer::DatabaseLain lain(gudang.db(), file.path());
    // C3 is not held here: skipped.
    EXPECT_EQ(transfer::sinkronHarga(gudang.db(), user, lain.db()).berubah, 1);
    // A1 takes the name, barcode and three prices from the list, while its cost of 500 and stock
    // of 3 remain the warehouse's own. B2 is not in the list and keeps everything.
    EXPECT_EQ(
        baris(gudang.db(), QStringLiteral("SELECT kode, nama, barcode, harga_jual, harga_jual1, harga_jual2, hpp, "
                                          "jumlah_akhir FROM barang ORDER BY kode")),
        (QStringList{"A1|Apel|8991|1000|950|900|500|3", "B2|Bayam|222|80|80|80|50|0"}));
    EXPECT_EQ(kunci(gudang), QStringLiteral("y"));
}

// The other file's price list is input: an item whose name or a price could not be stored keeps
// its own and is named; the good rows are taken.
TEST_F(Transfer, SinkronHargaMelewatiNilaiYangTidakSah)
{
    kirim(QStringLiteral("ST0326010001"));
    // Each item has its own price, 10 to 60, so a row that should have been skipped is recognised
    // by its old value.
    gudang.jalankan(QStringLiteral(
        "INSERT INTO barang (kode, nama, barcode, harga_jual, harga_jual1, harga_jual2) VALUES "
        "('D1', 'Durian', '41', 10, 10, 10), ('D2', 'Duku', '42', 20, 20, 20), ('D3', 'Delima', '43', 30, 30, 30), "
        "('D4', 'Dewa', '44', 40, 40, 40), ('D5', 'Dodol', '45', 50, 50, 50), ('D6', 'Dadar', '46', 60, 60, 60)"));
    // One case per row: text as a price, a number too large for a double (SQLite reads 1e999 as
    // infinity), a negative price, a missing name, a good row, and a blank name together with a
    // huge price. X9 has bad values as well, but the warehouse does not hold it.
    file.jalankan(QStringLiteral(
        "DELETE FROM barangsync;"
        "INSERT INTO barangsync (kode, nama, barcode, harga_jual, harga_jual1, harga_jual2) VALUES "
        "('D1', 'Durian', '41', 'abc', 1, 1), ('D2', 'Duku', '42', 1e999, 1, 1), ('D3', 'Delima', '43', 1, -5, 1), "
        "('D4', NULL, NULL, NULL, NULL, NULL), ('D5', 'Dodol Baru', '55', 0, 7, 8.5), "
        "('D6', '  ', '46', 1, 1, 1e13), ('X9', NULL, NULL, 'abc', 1, 1)"));
    transfer::DatabaseLain lain(gudang.db(), file.path());
    const transfer::HasilSinkron h = transfer::sinkronHarga(gudang.db(), user, lain.db());
    EXPECT_EQ(h.berubah, 1);
    // Each skipped item is named once, with one reason: D6 reports its blank name and says nothing
    // of its price of 1e13. X9 is not listed at all, because codes unknown here are passed over
    // before their values matter.
    EXPECT_EQ(h.dilewati, (QStringList{"D1: Harga Jual \"abc\" bukan harga yang sah",
                                       "D2: Harga Jual \"Inf\" bukan harga yang sah",
                                       "D3: Harga Jual 1 \"-5.0\" bukan harga yang sah", "D4: nama barang kosong",
                                       "D6: nama barang kosong"}));
    // D5 shows that zero and fractions are valid prices. In the skipped rows nothing is taken, not
    // even the good values: D1 keeps 10 for the second and third price though the list offers 1.
    EXPECT_EQ(baris(gudang.db(), QStringLiteral("SELECT kode, nama, barcode, harga_jual, harga_jual1, harga_jual2 "
                                                "FROM barang WHERE kode LIKE 'D%' ORDER BY kode")),
              (QStringList{"D1|Durian|41|10|10|10", "D2|Duku|42|20|20|20", "D3|Delima|43|30|30|30",
                           "D4|Dewa|44|40|40|40", "D5|Dodol Baru|55|0|7|8.5", "D6|Dadar|46|60|60|60"}));
    EXPECT_EQ(kunci(gudang), QStringLiteral("y"));
}

TEST_F(Transfer, TerimaMembuatBarangBaru)
{
    sampai(QStringLiteral("ST0326010001"));
    const QString nomor = QStringLiteral("ST0326010001");
    const transfer::Penerimaan cek = transfer::periksa(gudang.db(), nomor);
    EXPECT_FALSE(cek.sudahDiproses);
    // Only X9 is new. A1 exists in the warehouse, and its different name and barcode do not make
    // it a new item.
    ASSERT_EQ(cek.barangBaru.size(), 1);
    EXPECT_EQ(transfer::pesanBarangBaru(cek.barangBaru[0]),
              QStringLiteral("Kode Barang baru  : 'X9' : 'Xigua' \nakan ditambahkan di data barang..."));
    // Checking writes nothing.
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT COUNT(*) FROM barang")), QStringLiteral("2"));

    // The earlier check is handed back in, so that `terima` can tell whether the sale's state has
    // changed since the user saw it.
    const transfer::Penerimaan p = transfer::terima(gudang.db(), user, nomor, cek);
    ASSERT_EQ(p.baris.size(), 2);
    EXPECT_EQ(p.baris[1].kode, QStringLiteral("X9"));
    EXPECT_EQ(p.baris[1].satuan, QStringLiteral("KRT"));
    EXPECT_DOUBLE_EQ(p.baris[0].total, 10000);
    // The new item from its snapshot, with no stock and no cost.
    EXPECT_EQ(
        baris(gudang.db(), QStringLiteral("SELECT kode, nama, barcode, nunit, bunit, konversi, harga_beli, harga_jual, "
                                          "harga_jual1, harga_jual2, Status, KD_GROUP, perkiraan_barang, tgl_beli, "
                                          "keterangan1, hpp, jumlah_awal, jumlah_akhir, jumlah_beli, total_beli "
                                          "FROM barang WHERE kode = 'X9'")),
        QStringList{"X9|Xigua|8999|BH|KRT|6|3200|5000|4800|4600|Tidak Aktif|G2|01.131|2026-01-03|hijau|0|0|0|0|0"});
    // Received only by the purchase's save: until then the sale waits.
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT cek FROM hpenjualan2")), QStringLiteral("N"));
    EXPECT_EQ(kunci(gudang), QStringLiteral("y"));
}

// Two users pick the same pulled sale. The purchase saved first marks it received and drops its
// snapshots; a purchase filled from it in another window is refused naming the sale, whether that
// window picked it before (both were told it was waiting) or after the other's save (warned, and
// still handed the lines).
TEST_F(Transfer, PembelianDariMutasiSekaliSaja)
{
    sampai(QStringLiteral("ST0326010001"));
    const QString nomor = QStringLiteral("ST0326010001");
    // A1 was seeded here without an inventory account, while X9 brings one in its snapshot. The
    // purchases saved below also need a supplier to refer to.
    gudang.jalankan(QStringLiteral(
        "UPDATE barang SET perkiraan_barang = '01.131' WHERE kode = 'A1';"
        "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'Toko Pusat', '02.111', 'Hutang')"));
    // Turns the received lines into a purchase paid in full: with no VAT or other costs, total,
    // totals and payment are all 10,000 + 2,000 = 12,000. `nomorMutasi` carries the number of the
    // sale that the purchase comes from.
    const auto beli = [&](const transfer::Penerimaan& p) {
        pembelian::Pembelian b;
        b.nomor = QStringLiteral("PT0326010001");
        b.tanggal = b.jatuhTempo = QDate(2026, 3, 6);
        b.keterangan = QStringLiteral("Mutasi");
        b.kodePemasok = QStringLiteral("S01");
        b.namaPemasok = QStringLiteral("Toko Pusat");
        b.referensi = nomor;
        b.nomorMutasi = nomor;
        for (const auto& l : p.baris) {
            b.baris.append({l.kode, l.nama, l.jumlah, l.satuan, l.harga, l.total, {}, {}});
            b.total += l.total;
        }
        b.totals = b.bayar = b.total;
        return b;
    };
    uji::DuaPengguna dua(gudang);
    // This check result is kept on purpose. It says the sale is waiting, and it is used again
    // further down when that is no longer true.
    const transfer::Penerimaan dilihatA = transfer::periksa(dua.a, nomor);
    const transfer::Penerimaan diambilA = transfer::terima(dua.a, user, nomor, dilihatA);
    // A's pick already succeeded, and B's succeeds too, since picking does not reserve the sale.
    // B's check runs after A's pick, so X9 already exists by then and is not created twice.
    const transfer::Penerimaan diambilB = transfer::terima(dua.b, user, nomor, transfer::periksa(dua.b, nomor));
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT cek FROM hpenjualan2")), QStringLiteral("N"));

    pembelian::simpan(dua.b, user, beli(diambilB));
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT cek FROM hpenjualan2")), QStringLiteral("Y"));
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT COUNT(*) FROM barangmulti")), QStringLiteral("0"));
    // The warehouse had 3 of A1 and receives 2 DUS of 12 each: 3 + 24 = 27. Had both purchases
    // been saved, it would be 51.
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'A1'")),
              QStringLiteral("27"));

    uji::harusDitolak(dua.a, [&] { pembelian::simpan(dua.a, user, beli(diambilA)); },
                      {nomor, QStringLiteral("sudah pernah di proses")});
    // A window told "waiting" before the other purchase was saved is refused at the pick as well.
    uji::harusDitolak(dua.a, [&] { transfer::terima(dua.a, user, nomor, dilihatA); },
                      {nomor, QStringLiteral("sudah diproses")});
    // Picked after the warning: the lines are handed over, the purchase is refused.
    const transfer::Penerimaan lagi = transfer::terima(dua.a, user, nomor, transfer::periksa(dua.a, nomor));
    EXPECT_TRUE(lagi.sudahDiproses);
    // The lines can still be handed over although the snapshots are gone, because X9 now exists as
    // an item and no longer needs one.
    EXPECT_EQ(lagi.baris.size(), 2);
    uji::harusDitolak(dua.a, [&] { pembelian::simpan(dua.a, user, beli(lagi)); },
                      {nomor, QStringLiteral("sudah pernah di proses")});
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT COUNT(*) FROM hpembelian")), QStringLiteral("1"));
}

// A receipt that cannot be completed stops before any item is created or the sale is marked.
TEST_F(Transfer, TerimaBerhentiTanpaMenulis)
{
    sampai(QStringLiteral("ST0326010001"));
    const QString nomor = QStringLiteral("ST0326010001");
    // Each case is undone by its `pulihkan`, except the last two, which only narrow the file.
    const struct {
        const char* persiapan;
        const char* pulihkan;
        QString pesan;
    } kasus[] = {
        {"UPDATE dpenjualan2 SET satuan = 'KG' WHERE kode = 'A1'",
         "UPDATE dpenjualan2 SET satuan = 'DUS' WHERE kode = 'A1'", QStringLiteral("Satuan Salah, Kode : 'A1'")},
        // A unit that the new item's snapshot lacks: the item is not created either.
        {"UPDATE dpenjualan2 SET satuan = 'KG' WHERE kode = 'X9'",
         "UPDATE dpenjualan2 SET satuan = 'KRT' WHERE kode = 'X9'", QStringLiteral("Satuan Salah, Kode : 'X9'")},
        {"DELETE FROM barangmulti WHERE kode = 'X9'", "",
         QStringLiteral("Kode Barang : 'X9' tidak ada di data barang maupun di data transfer, proses dibatalkan.")},
        {"DELETE FROM barang", "",
         QStringLiteral(" daftar barang Anda kosong, isi data Anda, minimal 1 jenis barang.. ")},
    };
    // The order of the cases matters. The third removes the snapshot of X9 for good, and the
    // fourth then empties the item list; its message shows that an empty list is reported ahead of
    // any single missing item.
    for (const auto& k : kasus) {
        gudang.jalankan(QString::fromLatin1(k.persiapan));
        // Read after the preparation, because the last case itself deletes the items. What is
        // compared is the effect of `terima` alone.
        const QStringList barangSebelum = baris(gudang.db(), QStringLiteral("SELECT kode FROM barang ORDER BY kode"));
        try {
            transfer::terima(gudang.db(), user, nomor, {});
            ADD_FAILURE() << k.persiapan;
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), k.pesan);
        }
        EXPECT_EQ(baris(gudang.db(), QStringLiteral("SELECT kode FROM barang ORDER BY kode")), barangSebelum);
        EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT cek FROM hpenjualan2")), QStringLiteral("N"));
        if (*k.pulihkan)
            gudang.jalankan(QString::fromLatin1(k.pulihkan));
    }
}

}  // namespace

// The rights are asked in the file the user is logged in to, under its lock: the push as the sales
// window (the other file's user ids are its own people), the pull, the price list and the pick as
// the purchase window. Cut, or the user gone, nothing is written in any of the three files.
TEST_F(Transfer, HakDitanyaDiFileSendiri)
{
    struct Kasus {
        const char* nama;
        uji::DatabaseUji* masuk;  // the file the user is logged in to
        // Positions in the user's Flag string, counted from 1. Each of them is required on its
        // own, so each is cut in a separate round.
        QList<int> posisi;
        std::function<void()> siapkan;
        std::function<void(const QString& userId)> jalankan;
    };
    const QString nomor = QStringLiteral("ST0326010001");
    const auto kirimSebagai = [&](const QString& u) {
        transfer::DatabaseLain lain(toko.db(), file.path());
        transfer::kirim(toko.db(), u, lain.db(), nomor);
    };
    // Pushes a sale only if none is waiting, so the pull and the price list have data to work on
    // without piling up copies. It needs the shop's rights intact, which the "kirim" case restores
    // before it ends.
    const auto menunggu = [&] {
        if (nilai(file.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan2")) == QStringLiteral("0"))
            kirim(nomor);
    };
    const QList<Kasus> kasus = {
        {"kirim", &toko, {hak::transaksiJual, hak::fakturJual}, [] {}, kirimSebagai},
        {"ambil", &gudang, {hak::transaksiBeli, hak::fakturBeli}, menunggu,
         [&](const QString& u) {
             transfer::DatabaseLain lain(gudang.db(), file.path());
             transfer::ambil(gudang.db(), u, lain.db());
         }},
        {"sinkron harga", &gudang, {hak::transaksiBeli, hak::fakturBeli}, menunggu,
         [&](const QString& u) {
             transfer::DatabaseLain lain(gudang.db(), file.path());
             transfer::sinkronHarga(gudang.db(), u, lain.db());
         }},
        {"terima", &gudang, {hak::transaksiBeli, hak::fakturBeli},
         [&] {
             // The "ambil" case has put the sale in the warehouse by now, so the condition is
             // normally false. That order has to stay: this step runs after a right was cut in
             // `gudang`, and a pull made then would be refused.
             if (nilai(gudang.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan2")) == QStringLiteral("0"))
                 sampai(nomor);
         },
         [&](const QString& u) { transfer::terima(gudang.db(), u, nomor, transfer::periksa(gudang.db(), nomor)); }},
    };
    const QString semua(hak::jumlahPosisi, QLatin1Char('1'));
    const auto aturHak = [](uji::DatabaseUji& d, const QString& flag) {
        sql::jalankan(d.db(), QStringLiteral("UPDATE user1 SET Flag = ? WHERE user_id = ?"), {flag, user});
    };
    for (const Kasus& k : kasus) {
        // The user has no rights at all in `file` during every case. The successful run at the end
        // of each case therefore proves that the rights there are not consulted.
        SCOPED_TRACE(k.nama);
        // Another file's rights for the same user id do not count.
        aturHak(file, QString(hak::jumlahPosisi, QLatin1Char('0')));
        // Covers all three databases, not only the one written to. It is taken after `siapkan`,
        // whose own writes would otherwise count as a change.
        const auto sidik = [&] {
            return std::vector{uji::sidikBerkas(toko.db()), uji::sidikBerkas(file.db()), uji::sidikBerkas(gudang.db())};
        };
        for (int p : k.posisi) {
            // All rights but one. With p = 3, for example, index 2 of the string becomes '0'.
            QString flag = semua;
            flag[p - 1] = QLatin1Char('0');
            aturHak(*k.masuk, flag);
            k.siapkan();
            const auto sebelum = sidik();
            try {
                k.jalankan(user);
                ADD_FAILURE() << "tanpa hak " << p;
            } catch (const dokumen::Ditolak& e) {
                // The message has to be the one for the position that was cut, so a refusal for
                // some other reason does not pass.
                EXPECT_EQ(e.pesan(), hak::pesanSimpanDitolak(p));
            }
            EXPECT_TRUE(sidik() == sebelum) << "menulis tanpa hak " << p;
        }
        // The loop leaves its last position cut, so the full rights are put back before the
        // remaining checks.
        aturHak(*k.masuk, semua);
        k.siapkan();
        const auto sebelum = sidik();
        EXPECT_THROW(k.jalankan(QStringLiteral("09")), dokumen::Ditolak);
        EXPECT_TRUE(sidik() == sebelum) << "menulis untuk pengguna yang tidak ada";
        // The same call with full rights goes through, which shows that the refusals above came
        // from the rights and not from a faulty setup.
        EXPECT_NO_THROW(k.jalankan(user));
        for (const uji::DatabaseUji* d : {&toko, &file, &gudang})
            EXPECT_EQ(kunci(*d), QStringLiteral("y"));
    }
    // X9 was created by the one permitted `terima`; the refused attempts added nothing.
    EXPECT_EQ(nilai(gudang.db(), QStringLiteral("SELECT COUNT(*) FROM barang WHERE kode = 'X9'")), QStringLiteral("1"));
}
