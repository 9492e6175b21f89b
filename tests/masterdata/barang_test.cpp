/*
 * Tests the item and stock rules in two layers: AturanBarang cases call the pure rules on Barang
 * values held in memory, while BarangDb cases run saves and lookups against the fixture's
 * database. In the database cases, rows are inserted or saved first, writes go through a Simpanan
 * closed with selesai(), and the result is read back with plain SQL so that a check doesn't lean
 * on the code under test. The two layers meet in the purchase test, where a line is converted to
 * small units by keSatuanKecil before catatPembelian stores it. Dates come from a clock the
 * fixture pins, so a case gives the same result on whatever day it runs.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/barang.h"
#include "masterdata/kartu_stok.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

QVariant nilai(const QSqlDatabase& db, const QString& perintah, const QVariantList& p = {})
{
    return sql::satuNilai(db, perintah, p).value_or(QVariant());
}

// Only the code, the units and the conversion are set here; a test that needs stock, cost or
// selling prices fills them in on the returned copy.
barang::Barang barangUji(const QString& nunit, const QString& bunit, double konversi)
{
    barang::Barang b;
    b.kode = QStringLiteral("A1");
    b.nunit = nunit;
    b.bunit = bunit;
    b.konversi = konversi;
    return b;
}

}  // namespace

TEST(AturanBarang, HppRataRata)
{
    // stokSetelah already includes the purchased q, so the old stock is stokSetelah - q. First
    // row: (20 - 10) × 800 + 10,000 = 18,000, and 18,000 / 20 gives 900. In the last row the old
    // stock is 5 - 5 = 0, so the old cost carries no weight and 10,000 / 5 gives 2000.
    const struct {
        double hpp, stokSetelah, q, nilai, harap;
    } kasus[] = {
        {800, 20, 10, 10000, 900},  // 10 on hand at 800, 10 bought for 10,000
        {800, 0, 10, 10000, 800},   // the purchase leaves nothing on hand: cost kept
        {800, -5, 10, 10000, 800},  // nor when stock stays negative
        {0, 5, 5, 10000, 2000},     // first purchase of an empty item
    };
    for (const auto& k : kasus)
        EXPECT_DOUBLE_EQ(barang::hppRataRata(k.hpp, k.stokSetelah, k.q, k.nilai), k.harap)
            << k.hpp << " " << k.stokSetelah << " " << k.q << " " << k.nilai;
}

// Goods leaving at an average cost of more decimals than money are booked as the change of the
// item's stock value, so however they are split, the moves add up to the stock value they took.
TEST(AturanBarang, PokokKeluarMengikutiNilaiStok)
{
    // The starting stock is jumlahAkhir + jumlahEtalase, 2 + 1 = 3. Each move is worth the rounded
    // stock value before it less the rounded value after it. Taking one at a time, the value goes
    // 3002.00, 2001.33, 1000.67, 0, so the moves are 1000.67, 1000.66 and 1000.67, which add up to
    // 3002 exactly. Pricing each unit alone at 1000.67 would give 3002.01.
    barang::Barang b = barangUji(QStringLiteral("KG"), QStringLiteral("SAK"), 50);
    b.jumlahAkhir = 2;
    b.jumlahEtalase = 1;
    b.hpp = 3002.0 / 3;  // 1,000.666…: 3 KG worth 3,002.00
    // The same differences hold for the other rows. In "keluar lalu kembali" the return lifts the
    // stock from 1 to 2 and gives back 2001.33 - 1000.67 = 1000.66. In "melewati nol" the stock
    // falls to -1, worth -1000.67, so the first move costs 3002 + 1000.67 = 4002.67 and the return
    // to 0 undoes the 1000.67.
    const struct {
        const char* nama;
        std::vector<double> gerak;  // small units out, below 0 back in
        std::vector<double> harap;
    } kasus[] = {
        {"satu per satu sampai habis", {1, 1, 1}, {1000.67, 1000.66, 1000.67}},
        {"sekaligus", {3}, {3002}},
        {"keluar lalu kembali", {2, -1, 2}, {2001.33, -1000.66, 2001.33}},
        {"pecahan", {0.5, 2.5}, {500.33, 2501.67}},
        {"melewati nol", {4, -1}, {4002.67, -1000.67}},
    };
    for (const auto& k : kasus) {
        // PokokKeluar remembers what has already left between calls to keluar, while b keeps its
        // starting stock. Each case needs a new one, or it would start from the stock the previous
        // case left behind.
        barang::PokokKeluar pokok;
        for (size_t i = 0; i < k.gerak.size(); ++i)
            EXPECT_DOUBLE_EQ(pokok.keluar(b, k.gerak[i]), k.harap[i]) << k.nama << " gerak " << i;
    }
    // Priced at the average cost as shown (to the cent) it is the same rule; at another price the
    // price's own value.
    barang::PokokKeluar pokok;
    // The second call repeats the first with the same arguments yet yields a cent less, which
    // shows that a price equal to the rounded cost still follows the running stock value. A price
    // of 900 differs from that cost, so the result is simply 1 × 900.
    EXPECT_DOUBLE_EQ(pokok.keluar(b, 1, 1000.67), 1000.67);
    EXPECT_DOUBLE_EQ(pokok.keluar(b, 1, 1000.67), 1000.66);
    EXPECT_DOUBLE_EQ(pokok.keluar(b, 1, 900), 900);
}

TEST(AturanBarang, SatuanBarisDanHarga)
{
    barang::Barang b = barangUji(QStringLiteral("PCS"), QStringLiteral("DUS"), 12);
    // The price passed in is per unit of the line, not the line's total: 2 DUS become 2 × 12 = 24
    // PCS and 24,000 per DUS becomes 24,000 / 12 = 2000 per PCS. The unit matches in any letter
    // case.
    const auto besar = barang::keSatuanKecil(b, QStringLiteral("dus"), 2, 24000);
    EXPECT_TRUE(besar.dikenal);
    EXPECT_DOUBLE_EQ(besar.jumlah, 24);
    EXPECT_DOUBLE_EQ(besar.harga, 2000);
    const auto kecil = barang::keSatuanKecil(b, QStringLiteral("PCS"), 3, 2100);
    EXPECT_DOUBLE_EQ(kecil.jumlah, 3);
    EXPECT_DOUBLE_EQ(kecil.harga, 2100);
    // An unknown unit gives zeros instead of throwing, so a caller has to look at dikenal before
    // using the quantity or the price.
    const auto asing = barang::keSatuanKecil(b, QStringLiteral("KG"), 3, 2100);
    EXPECT_FALSE(asing.dikenal);
    EXPECT_DOUBLE_EQ(asing.jumlah, 0);
    EXPECT_DOUBLE_EQ(asing.harga, 0);
    // Both units named alike (konversi 1): the small unit wins.
    EXPECT_EQ(barang::jenisSatuan(barangUji(QStringLiteral("PCS"), QStringLiteral("PCS"), 1), QStringLiteral("PCS")),
              barang::Satuan::Kecil);

    // Distinct values show which field each price level picks. The numbering differs between the
    // two sets: small-unit levels 1, 2, 3 read hargaJual, hargaJual1, hargaJual2, while big-unit
    // levels read hargaJualBig, hargaJualBig2, hargaJualBig3.
    b.hargaJual = 1;
    b.hargaJual1 = 2;
    b.hargaJual2 = 3;
    b.hargaJualBig = 10;
    b.hargaJualBig2 = 20;
    b.hargaJualBig3 = 30;
    EXPECT_DOUBLE_EQ(barang::hargaJual(b, 1, false), 1);
    EXPECT_DOUBLE_EQ(barang::hargaJual(b, 2, false), 2);
    EXPECT_DOUBLE_EQ(barang::hargaJual(b, 3, false), 3);
    EXPECT_DOUBLE_EQ(barang::hargaJual(b, 1, true), 10);
    EXPECT_DOUBLE_EQ(barang::hargaJual(b, 2, true), 20);
    EXPECT_DOUBLE_EQ(barang::hargaJual(b, 3, true), 30);
}

TEST(AturanBarang, Markup)
{
    // The percentage is taken on the cost, not on the selling price: (1250 - 1000) / 1000 = 25 %,
    // and (1000 - 1500) / 1500 = -33.33 % for a sale below cost. The text keeps at most the
    // decimals it needs, so 10.5 is not shown as 10.50.
    EXPECT_EQ(barang::teksMarkup(barang::markup(1250, 1000)), QStringLiteral("25"));
    EXPECT_EQ(barang::teksMarkup(barang::markup(1000, 800)), QStringLiteral("25"));
    EXPECT_EQ(barang::teksMarkup(barang::markup(1000, 1500)), QStringLiteral("-33.33"));
    EXPECT_EQ(barang::teksMarkup(barang::markup(1105, 1000)), QStringLiteral("10.5"));
    // A big-unit price against the cost of a big unit: 12 × 1,000.
    EXPECT_EQ(barang::teksMarkup(barang::markupBesar(15000, 1000, 12)), QStringLiteral("25"));
    // No cost yet: nothing to show rather than a division by zero.
    EXPECT_FALSE(barang::markup(1000, 0).has_value());
    EXPECT_EQ(barang::teksMarkup(std::nullopt), QString());
}

TEST(AturanBarang, PeriksaKonversi)
{
    using barang::CekKonversi;
    // The minimum is tested before the units: 0 with PCS/PCS breaks both rules but reports
    // KurangDariSatu. Equal units, compared without regard to case, are refused at 12 and accepted
    // at 1, where big and small unit are the same quantity.
    const struct {
        double konversi;
        const char* nunit;
        const char* bunit;
        CekKonversi harap;
    } kasus[] = {
        {0.5, "PCS", "DUS", CekKonversi::KurangDariSatu}, {0, "PCS", "PCS", CekKonversi::KurangDariSatu},
        {12, "pcs", "PCS", CekKonversi::SatuanSama},      {1, "PCS", "PCS", CekKonversi::Baik},
        {12, "PCS", "DUS", CekKonversi::Baik},            {1, "PCS", "DUS", CekKonversi::Baik},
    };
    for (const auto& k : kasus)
        EXPECT_EQ(barang::periksaKonversi(k.konversi, QString::fromLatin1(k.nunit), QString::fromLatin1(k.bunit)),
                  k.harap)
            << k.konversi << " " << k.nunit << "/" << k.bunit;
    EXPECT_EQ(barang::pesanKonversi(CekKonversi::KurangDariSatu), QStringLiteral("Konversi Minimal 1 "));
    EXPECT_EQ(barang::pesanKonversi(CekKonversi::SatuanSama),
              QStringLiteral("Satuan Normal Unit dan Big Unit tidak boleh sama "));
}

class BarangDb : public ::testing::Test {
protected:
    // The clock is set through a free function, so its value outlives the fixture object. TearDown
    // clears it to keep the fixed time from reaching tests that run afterwards.
    void SetUp() override { jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0))); }
    void TearDown() override { jam::setel({}); }

    // The name is spliced into the statement because a placeholder can stand for a value but not
    // for a column; the code is bound as usual.
    QVariant kolom(const QString& kode, const QString& nama) const
    {
        // The column name comes from the test's own literals.
        return nilai(d.db(), QStringLiteral("SELECT %1 FROM barang WHERE kode = ?").arg(nama), {kode});
    }
    // Counts the rows of the stock movement log, letting a test tell a logged move from a change
    // made to the item row alone.
    int jumlahLog() const { return nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2")).toInt(); }

    // GoogleTest constructs a new fixture for each test, so rows inserted through d by one test
    // are not counted on by another.
    uji::DatabaseUji d;
};

TEST_F(BarangDb, BarangBaru)
{
    barang::BarangBaru baru;
    baru.kode = QStringLiteral("A1");
    baru.nama = QStringLiteral("Gula");
    baru.jumlah = 5;
    baru.hargaBeli = 2000;
    baru.perkiraanBarang = QStringLiteral("01.131");
    baru.perkiraanPendapatan = QStringLiteral("04.111");
    baru.perkiraanHpp = QStringLiteral("05.111");
    {
        // The block ends the Simpanan before the checks below read the saved row and before the
        // loop further down opens its own.
        Simpanan s(d.db(), QStringLiteral("01"));
        barang::tambah(s, baru);
        s.selesai();
    }
    // The starting quantity of 5 is recorded as opening stock, as stock on hand and as a purchase,
    // which makes total_beli 5 × 2000 = 10,000 and the cost 2000. None of it goes to
    // jumlah_etalase, and no movement is logged for it.
    for (const char* k : {"jumlah_awal", "jumlah_akhir", "jumlah_beli"})
        EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QString::fromLatin1(k)).toDouble(), 5) << k;
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("total_beli")).toDouble(), 10000);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("hpp")).toDouble(), 2000);
    EXPECT_EQ(kolom(QStringLiteral("A1"), QStringLiteral("Status")).toString(), QStringLiteral("Aktif"));
    EXPECT_EQ(kolom(QStringLiteral("A1"), QStringLiteral("KD_GROUP")).toString(), QStringLiteral("999"));
    EXPECT_EQ(kolom(QStringLiteral("A1"), QStringLiteral("kd_dept")).toString(), QStringLiteral("999"));
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("jumlah_etalase")).toDouble(), 0);
    EXPECT_EQ(jumlahLog(), 0);
    // The template holds the group and department new items start in.
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT NAMA_DEPT FROM TBL_DEPT WHERE CODE_DEPT = '999' AND CODE_GROUP = '999'"))
                  .toString(),
              QStringLiteral("UMUM"));

    // A code already present in any letter case, a bad conversion, and an account left empty
    // (which its first purchase or sale would meet) are refused unsaved, the empty box named.
    const struct {
        const char* kode;
        double konversi;
        const char* bunit;
        const char* kosong;  // the account left empty
        QString pesan;
    } tolak[] = {
        {"a1", 1, "PCS", "", barang::pesanKodeDipakai()},
        {"A2", 0.5, "DUS", "", QStringLiteral("Konversi Minimal 1 ")},
        {"A2", 12, "pcs", "", QStringLiteral("Satuan Normal Unit dan Big Unit tidak boleh sama ")},
        {"A2", 1, "PCS", "01.131", QStringLiteral("Data harus dilengkapi ! Perkiraan Persediaan belum diisi.")},
        {"A2", 1, "PCS", "04.111", QStringLiteral("Data harus dilengkapi ! Perkiraan Pendapatan belum diisi.")},
        {"A2", 1, "PCS", "05.111", QStringLiteral("Data harus dilengkapi ! Perkiraan HPP belum diisi.")},
    };
    for (const auto& t : tolak) {
        barang::BarangBaru b;
        b.kode = QString::fromLatin1(t.kode);
        b.konversi = t.konversi;
        b.bunit = QString::fromLatin1(t.bunit);
        b.perkiraanBarang = baru.perkiraanBarang;
        b.perkiraanPendapatan = baru.perkiraanPendapatan;
        b.perkiraanHpp = baru.perkiraanHpp;
        // The loop walks pointers to b's own fields, so clear() empties the account in b whose
        // code matches the row, while baru keeps its accounts for the next round.
        for (QString* akun : {&b.perkiraanBarang, &b.perkiraanPendapatan, &b.perkiraanHpp})
            if (*akun == QLatin1String(t.kosong))
                akun->clear();
        // selesai() is not called on any path here, and the Simpanan ends with each round, so a
        // refused item leaves nothing behind for the next row or for the count after the loop.
        Simpanan s(d.db(), QStringLiteral("01"));
        try {
            barang::tambah(s, b);
            ADD_FAILURE() << t.kode;
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), t.pesan);
        }
    }
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM barang")).toInt(), 1);
    // The database itself refuses a second code differing only in case.
    EXPECT_THROW(d.jalankan(QStringLiteral("INSERT INTO barang (kode) VALUES ('a1')")), GalatDatabase);
}

TEST_F(BarangDb, PembelianMenghitungHppRataRata)
{
    // A1 holds its stock in two places, 6 + 4 = 10, to show that the average cost weighs both and
    // not jumlah_akhir alone. A2 starts far enough below 0 that a purchase of 10 cannot bring it
    // above 0.
    d.jalankan(QStringLiteral(
        "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, jumlah_etalase, hpp, jumlah_beli, "
        "total_beli) VALUES ('A1', 'Gula', 'PCS', 'DUS', 12, 6, 4, 800, 0, 0);"
        "INSERT INTO barang (kode, nama, jumlah_akhir, hpp) VALUES ('A2', 'Teh', -15, 700)"));
    kartu::Gerak g;
    g.kode = QStringLiteral("A1");
    g.tanggal = QDate(2026, 3, 5);
    g.noRef = QStringLiteral("PT0326010001");
    g.namaP = QStringLiteral("PT Sumber");
    g.satuan = QStringLiteral("PCS");
    g.masuk = 10;
    g.harga = 1000;
    Simpanan s(d.db(), QStringLiteral("01"));
    // The last argument is the value of the whole line, 10 × 1000. The balance returned is 6 + 4 +
    // 10 = 20 and the cost (10 × 800 + 10,000) / 20 = 900. The goods enter jumlah_akhir only,
    // which goes from 6 to 16, while jumlah_etalase keeps its 4.
    const kartu::Tercatat t = kartu::catatPembelian(s, g, 10000);
    EXPECT_DOUBLE_EQ(t.sisa, 20);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("hpp")).toDouble(), 900);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("jumlah_akhir")).toDouble(), 16);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("jumlah_beli")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("total_beli")).toDouble(), 10000);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("masuk")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("harga_beli")).toDouble(), 1000);
    EXPECT_EQ(kolom(QStringLiteral("A1"), QStringLiteral("tgl_beli")).toString(), QStringLiteral("2026-03-05"));

    // A big-unit line: 2 DUS at 24,000 moves 24 PCS at 2,000 each.
    barang::Barang b = *barang::baca(d.db(), QStringLiteral("A1"));
    const auto k = barang::keSatuanKecil(b, QStringLiteral("DUS"), 2, 24000);
    // The movement keeps DUS as the unit of the line, but masuk and harga must already be in small
    // units, since catatPembelian adds masuk to the stock as it stands. Passing 2 and 24,000 would
    // add 2 PCS instead of 24.
    g.satuan = QStringLiteral("DUS");
    g.masuk = k.jumlah;
    g.harga = k.harga;
    kartu::catatPembelian(s, g, 48000);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("jumlah_akhir")).toDouble(), 40);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("harga_beli")).toDouble(), 2000);
    // The 20 on hand at 900 are worth 18,000; adding 48,000 for 24 more gives 66,000 / 44 = 1500.
    // harga_beli, by contrast, simply takes the latest price of 2000.
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("hpp")).toDouble(), (20 * 900 + 48000) / 44.0);
    // With the ids in descending order, the single value read comes from the newest log row. It
    // confirms that the log holds the price per small unit, not the 24,000 per DUS.
    EXPECT_DOUBLE_EQ(nilai(d.db(), QStringLiteral("SELECT harga FROM keluar_masuk2 ORDER BY id DESC")).toDouble(), 2000);

    // Stock on hand still at or below 0 after the purchase: the cost stays.
    g.kode = QStringLiteral("A2");
    // g is reused from the A1 lines, so the unit is cleared to keep DUS from being carried over to
    // A2. The stock goes from -15 to -5, and the cost of 700 stays although the goods were bought
    // at 5000.
    g.satuan.clear();
    g.masuk = 10;
    g.harga = 5000;
    kartu::catatPembelian(s, g, 50000);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A2"), QStringLiteral("hpp")).toDouble(), 700);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A2"), QStringLiteral("jumlah_akhir")).toDouble(), -5);
    s.selesai();
}

TEST_F(BarangDb, PembelianBarangTanpaStokTercatat)
{
    // Quantities left NULL count as 0, in the logged balance and the average cost alike.
    d.jalankan(QStringLiteral("INSERT INTO barang (kode, nama, nunit, jumlah_akhir, jumlah_etalase, hpp) "
                              "VALUES ('A1', 'Gula', 'PCS', NULL, NULL, NULL)"));
    kartu::Gerak g;
    // The lower-case code must still find the item stored as A1. Name and unit are left unset in g
    // on purpose, for the log check below.
    g.kode = QStringLiteral("a1");
    g.tanggal = QDate(2026, 3, 5);
    g.noRef = QStringLiteral("PT0326010001");
    g.masuk = 5;
    g.harga = 200;
    Simpanan s(d.db(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(kartu::catatPembelian(s, g, 1000).sisa, 5);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("hpp")).toDouble(), 200);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("jumlah_akhir")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(nilai(d.db(), QStringLiteral("SELECT sisa FROM keluar_masuk2")).toDouble(), 5);
    // The log takes the name and unit from the item when the movement gives none. Joining with ||
    // yields NULL if either part is NULL, so one comparison covers both columns.
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT nama || '/' || satuan FROM keluar_masuk2")).toString(),
              QStringLiteral("Gula/PCS"));
    s.selesai();
}

TEST_F(BarangDb, DaftarBarangDibacaSekaligus)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO barang (kode, nama, nunit, bunit, konversi, perkiraan_barang, deskripsi_barang) VALUES "
        "('GULA01', 'Gula', 'PCS', 'DUS', 12, '01.131', 'Persediaan'), ('\u00c9S', 'Es', 'KG', 'KG', 1, '', '')"));
    // The list repeats one item in two letter cases and includes a code with no row, so loading
    // has to cope with both. A code not found is no error at this point; it shows only when it is
    // looked up.
    const barang::DaftarBarang daftar(
        d.db(), {QStringLiteral("gula01"), QStringLiteral("GULA01"), QStringLiteral("\u00e9s"), QStringLiteral("X")});
    // Codes compare as the database compares them: ASCII letters in any case, other letters exactly.
    ASSERT_NE(daftar.cari(QStringLiteral("Gula01")), nullptr);
    EXPECT_EQ(daftar.wajib(QStringLiteral("gula01")).perkiraanBarang, QStringLiteral("01.131"));
    EXPECT_DOUBLE_EQ(daftar.wajib(QStringLiteral("gula01")).konversi, 12);
    EXPECT_EQ(daftar.cari(QStringLiteral("\u00e9s")), nullptr);
    EXPECT_EQ(daftar.cari(QStringLiteral("X")), nullptr);
    try {
        daftar.wajib(QStringLiteral("x"));
        ADD_FAILURE();
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), barang::pesanTidakAda(QStringLiteral("x")));
    }
    // The unit check of a line: a unit of neither kind is refused, a missing item is left to the save.
    EXPECT_NO_THROW(daftar.periksaSatuan(QStringLiteral("gula01"), QStringLiteral("dus")));
    EXPECT_NO_THROW(daftar.periksaSatuan(QStringLiteral("X"), QStringLiteral("KG")));
    try {
        // KG is a unit of the other item in the list, which shows that the check looks at the
        // units of the given item and not at those known to the list as a whole.
        daftar.periksaSatuan(QStringLiteral("GULA01"), QStringLiteral("KG"));
        ADD_FAILURE();
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), barang::pesanSatuanAsing(daftar.wajib(QStringLiteral("GULA01")), QStringLiteral("KG")));
    }
}

TEST_F(BarangDb, TutupStok)
{
    // A1 has stock in both places and an old opening quantity of 1, so a correct close must
    // replace it with 7 + 3 = 10. A2 shows that a negative balance is carried over as -2 and not
    // raised to 0.
    d.jalankan(QStringLiteral(
        "INSERT INTO barang (kode, jumlah_akhir, jumlah_etalase, jumlah_awal, jumlah_beli, total_beli, masuk, keluar) "
        "VALUES ('A1', 7, 3, 1, 9, 900, 9, 4), ('A2', -2, 0, 5, 0, 0, 0, 7)"));
    EXPECT_FALSE(barang::tanggalTutupStok(d.db()).has_value());
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        barang::tutupStok(s);
        s.selesai();
    }
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("jumlah_awal")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A2"), QStringLiteral("jumlah_awal")).toDouble(), -2);
    // Summing absolute values keeps a negative leftover from cancelling a positive one, so a total
    // of 0 means the purchase and movement counters of both items were reset.
    EXPECT_DOUBLE_EQ(nilai(d.db(), QStringLiteral("SELECT SUM(ABS(jumlah_beli) + ABS(total_beli) + ABS(masuk) + "
                                                  "ABS(keluar)) FROM barang"))
                         .toDouble(),
                     0);
    // The closing date is taken from the pinned clock and stored as day/month/two-digit year.
    // Reading it back must put the year in the right century: 05/03/26 is 5 March 2026.
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT aplikasi FROM tambahan WHERE Status = 'op'")).toString(),
              QStringLiteral("05/03/26"));
    EXPECT_EQ(barang::tanggalTutupStok(d.db()), QDate(2026, 3, 5));

    // A second close updates the one row.
    jam::setel(QDateTime(QDate(2026, 4, 1), QTime(8, 0)));
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        barang::tutupStok(s);
        s.selesai();
    }
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM tambahan WHERE Status = 'op'")).toInt(), 1);
    EXPECT_EQ(barang::tanggalTutupStok(d.db()), QDate(2026, 4, 1));
}

// A key shorter than the barcode length is a code, one as long or longer a barcode; the key is
// bound, so quotes and wildcards are found as typed.
TEST_F(BarangDb, CariKunciKodeAtauBarcode)
{
    // The last two codes hold wildcard characters as ordinary text. Used as a LIKE pattern, A_%
    // would match AB% too, and A% would match both, which is what the lookups below tell apart.
    d.jalankan(QStringLiteral(
        "INSERT INTO barang (kode, nama, barcode) VALUES ('GULA01', 'Gula', '8991234567890');"
        "INSERT INTO barang (kode, nama, barcode) VALUES ('O''NEIL', 'Kaos', '');"
        "INSERT INTO barang (kode, nama, barcode) VALUES ('A_%', 'Aneh', '');"
        "INSERT INTO barang (kode, nama, barcode) VALUES ('AB%', 'Lain', '')"));
    // The length alone decides which column is searched. GULA01 has 6 characters: with a limit of
    // 13 it is looked up as a code and found, with a limit of 6 it counts as a barcode and finds
    // nothing. The 13-digit barcode fails the other way at a limit of 14. Spaces around the key
    // are dropped.
    const struct {
        const char* kunci;
        int panjang;
        const char* harap;  // the code found, "" for none
    } kasus[] = {
        {" GULA01 ", 13, "GULA01"},  {"8991234567890", 13, "GULA01"}, {"8991234567890", 14, ""},
        {"GULA01", 6, ""},           {"gula01", 13, "GULA01"}, {"O'NEIL", 13, "O'NEIL"},
        {"A_%", 13, "A_%"},          {"A%", 13, ""},                   {"", 13, ""},
    };
    for (const auto& k : kasus) {
        const auto b = barang::cariKunci(d.db(), QString::fromUtf8(k.kunci), k.panjang);
        EXPECT_EQ(b ? b->kode : QString(), QString::fromUtf8(k.harap)) << k.kunci << " " << k.panjang;
    }
    EXPECT_EQ(barang::cariKunci(d.db(), QStringLiteral("GULA01"), 13)->barcode, QStringLiteral("8991234567890"));

    // The setting is read from its leading digits after any spaces, so " 8x" gives 8; text that
    // does not start with a number gives 0 rather than an error.
    EXPECT_EQ(barang::panjangBarcodeDari(QStringLiteral("13")), 13);
    EXPECT_EQ(barang::panjangBarcodeDari(QStringLiteral(" 8x")), 8);
    EXPECT_EQ(barang::panjangBarcodeDari(QStringLiteral("abc")), 0);
    EXPECT_EQ(barang::panjangBarcodeDari(QString()), 0);
}
