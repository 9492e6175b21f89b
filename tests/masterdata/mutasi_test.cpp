// Transfers between the warehouse and the display shelf: the writer inside a save, the stock
// check's request rule, the refusals and the list's reads.
#include <gtest/gtest.h>

#include <QSqlRecord>

#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/mutasi.h"
#include "tests/masterdata/gerak_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;

namespace {

// gtest builds a new fixture object for each test, so each one starts from the two items seeded in
// SetUp, and the stock figures expected in the tests are counted from those rows.
class Mutasi_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A1 has two different units, 12 PCS to the DUS, with 100 PCS in the warehouse and 5 on
        // the shelf. B2 has PCS as both units and a factor of 1, so its quantities need no
        // conversion. Changing these numbers changes the expected sums in the tests below.
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, jumlah_etalase, hpp, barcode, Status)"
            " VALUES ('A1', 'Gula', 'PCS', 'DUS', 12, 100, 5, 1500, '8991234567890', 'Aktif'),"
            " ('B2', 'Teh', 'PCS', 'PCS', 1, 3, 0, 200, NULL, 'Aktif')"));
    }

    // The name on the line is deliberately not the item's own: a refusal that says "Teh" or "Gula"
    // can then only have taken the name from the table barang. The text is read as Latin-1, which
    // is enough for the plain ASCII codes used here.
    static mutasi::Baris baris(const char* kode, double jumlah, const char* satuan)
    {
        return {QString::fromLatin1(kode), QStringLiteral("nama"), jumlah, QString::fromLatin1(satuan),
                QStringLiteral("-")};
    }

    // Saved on `db`, else on the test's own connection.
    void simpan(mutasi::Arah arah, const QVector<mutasi::Baris>& b, QSqlDatabase db = {}) const
    {
        // The digits after the prefix are fixed, so two saves in the same direction would carry
        // the same number. A test that saves twice therefore changes the direction or empties
        // hmutasi and dmutasi in between.
        mutasi::Mutasi m;
        m.nomor = mutasi::prefix(arah) + QStringLiteral("1226010001");
        m.tanggal = QDate(2026, 12, 14);
        m.noRef = QStringLiteral("-");
        m.ket = QStringLiteral("Pindah rak");
        m.arah = arah;
        m.baris = b;
        Simpanan s(db.isValid() ? db : d.db(), QStringLiteral("01"));
        mutasi::tulis(s, m);
        // Reached only when tulis did not throw. On a refusal the Simpanan goes out of scope
        // without selesai, and the tests expect the tables to be as they were before.
        s.selesai();
    }

    // Gives the columns joined with '|' as warehouse|shelf|cost, so "100|5|1500" is A1 untouched.
    // For a code that is not in the table, value(0) gives an empty string instead of reading past
    // the end, and the comparison simply fails.
    QString stok(const char* kode) const
    {
        return uji::baris(d.db(), QStringLiteral("SELECT jumlah_akhir, jumlah_etalase, hpp FROM barang WHERE kode = ?"),
                          {QString::fromLatin1(kode)})
            .value(0);
    }

    // A table name cannot be bound as a parameter, so it is put into the text. COUNT(*) gives one
    // row even for an empty table, so the result can be dereferenced without a check.
    int hitung(const QString& tabel) const
    {
        // The table name comes from the test's own fixed list.
        return sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel))->toInt();
    }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(Mutasi_, DuaDusDariGudangKeEtalaseDanKembali)
{
    simpan(mutasi::Arah::GudangKeEtalase, {baris("A1", 2, "DUS")});
    EXPECT_EQ(stok("A1"), QStringLiteral("76|29|1500"));  // 24 small units moved, cost kept
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT nomor, tanggal, no_ref, ket FROM hmutasi")),
              QStringList{QStringLiteral("GE1226010001|2026-12-14|-|Pindah rak")});
    // The line keeps the quantity in the unit it was typed in, 2 DUS and not 24 PCS. The barcode
    // is the line's "-", not the 8991234567890 that barang holds for A1.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, jumlah, satuan, barcode FROM dmutasi")),
              QStringList{QStringLiteral("A1|2|DUS|-")});
    // A transfer is no movement in or out: no stock-log row, no journal.
    EXPECT_EQ(hitung(QStringLiteral("keluar_masuk2")), 0);
    EXPECT_EQ(hitung(QStringLiteral("djurnal")), 0);
    EXPECT_EQ(hitung(QStringLiteral("hjurnal")), 0);

    // Back again in the small unit, so nothing is multiplied: the warehouse goes from 76 to 81 and
    // the shelf from 29 to 24.
    simpan(mutasi::Arah::EtalaseKeGudang, {baris("A1", 5, "PCS")});
    EXPECT_EQ(stok("A1"), QStringLiteral("81|24|1500"));
}

// Lines of one item add up: 4 + 3 = 7 PCS take A1 from 100 to 107 and its shelf from 5 to -2.
// KARTON is neither unit of B2, so those 9 move nothing, while "b2" with "pcs" still finds B2 and
// moves 1, giving 4 and -1.
TEST_F(Mutasi_, SatuanAsingTidakMemindahkanDanDuaBarisMemindahkanDuaKali)
{
    // With negative stock allowed nothing checks the stock at the save: the shelf goes negative.
    simpan(mutasi::Arah::EtalaseKeGudang,
           {baris("A1", 4, "PCS"), baris("A1", 3, "PCS"), baris("B2", 9, "KARTON"), baris("b2", 1, "pcs")});
    EXPECT_EQ(stok("A1"), QStringLiteral("107|-2|1500"));
    EXPECT_EQ(stok("B2"), QStringLiteral("4|-1|200"));
    // All four lines are stored as typed, including the KARTON line that moved no stock and the
    // lower-case code and unit.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, jumlah, satuan FROM dmutasi ORDER BY ID")),
              (QStringList{QStringLiteral("A1|4|PCS"), QStringLiteral("A1|3|PCS"), QStringLiteral("B2|9|KARTON"),
                           QStringLiteral("b2|1|pcs")}));
}

// With "no negative stock" (`jumlahakhir` other than 'y') a transfer to the shelf is judged
// under the lock against the warehouse as it is then, the lines of one item together in small
// units, and refused naming the item and what is left before anything is written; the file's own
// rule never speaks. The shelf's side is left to that rule.
TEST_F(Mutasi_, KeEtalaseTidakMelewatiStokGudang)
{
    // The third case needs the conversion and the sum: 8 DUS are 96 PCS and 5 more make 101, one
    // over the 100 in the warehouse, though either line alone would fit. Its setting "x" shows
    // that the check is on for values other than 'n' too.
    struct Kasus {
        const char* nama;
        const char* setelan;
        QVector<mutasi::Baris> baris;
        const char* pesan;  // empty: stored
    } kasus[] = {
        {"all that is left", "n", {baris("B2", 3, "PCS")}, ""},
        {"one more than is left", "n", {baris("B2", 4, "PCS")}, "Jumlah stok Teh di gudang tidak mencukupi, tinggal 3 PCS !"},
        {"two lines of one item together", "x", {baris("A1", 8, "DUS"), baris("a1", 5, "PCS")},
         "Jumlah stok Gula di gudang tidak mencukupi, tinggal 100 PCS !"},
        {"negative stock allowed", "y", {baris("B2", 4, "PCS")}, ""},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        // Puts both items back and empties the tables before each case, because a stored case has
        // moved stock and used up the fixed transfer number. Without it the second case would find
        // 0 PCS of B2 left instead of 3.
        d.jalankan(QStringLiteral("DELETE FROM hmutasi; DELETE FROM dmutasi; UPDATE barang SET jumlah_akhir = 100, "
                                  "jumlah_etalase = 5 WHERE kode = 'A1'; UPDATE barang SET jumlah_akhir = 3, "
                                  "jumlah_etalase = 0 WHERE kode = 'B2'"));
        sql::jalankan(d.db(), QStringLiteral("UPDATE jumlahakhir SET Status = ?"), {QString::fromLatin1(k.setelan)});
        // An empty message selects the branch that expects the transfer to be stored; the test is
        // on the first character, the terminating zero of "".
        if (!*k.pesan) {
            simpan(mutasi::Arah::GudangKeEtalase, k.baris);
            EXPECT_EQ(hitung(QStringLiteral("hmutasi")), 1);
            continue;
        }
        uji::harusDitolak(d.db(), [&] { simpan(mutasi::Arah::GudangKeEtalase, k.baris); },
                          QString::fromUtf8(k.pesan));
    }
}

// The warehouse a window saw is not the one at the save: another user sold 2 of the 3 meanwhile.
TEST_F(Mutasi_, StokTerjualSebelumDisimpan)
{
    d.jalankan(QStringLiteral("UPDATE jumlahakhir SET Status = 'n'"));
    uji::DuaPengguna dua(d);
    // The window's own check, made before the sale, lets the 3 PCS through because 3 are there.
    // The refusal further down can then only come from the stock read at the save.
    ASSERT_FALSE(mutasi::melebihiStok(barang::bacaWajib(dua.a, QStringLiteral("B2")), kartu::Lokasi::Gudang,
                                      QStringLiteral("PCS"), 3));
    uji::jualBarang(dua.b, QStringLiteral("B2"), 2, QDate(2026, 12, 14));
    // Saved on the first user's connection after the second user's sale: 3 - 2 leaves 1, and the
    // message must give this 1, not the 3 seen earlier.
    uji::harusDitolak(dua.a, [&] { simpan(mutasi::Arah::GudangKeEtalase, {baris("B2", 3, "PCS")}, dua.a); },
                      QStringLiteral("Jumlah stok Teh di gudang tidak mencukupi, tinggal 1 PCS !"));
    EXPECT_EQ(stok("B2"), QStringLiteral("1|0|200"));
}

// The valid line comes first on purpose, so the missing item ZZ is met in a transfer that also has
// a line that could be moved. The exception has to leave A1 at 100|5 and neither a header nor a
// line behind.
TEST_F(Mutasi_, BarangHilangMembatalkanSemuanya)
{
    EXPECT_THROW(simpan(mutasi::Arah::GudangKeEtalase, {baris("A1", 1, "PCS"), baris("ZZ", 1, "PCS")}), GalatData);
    EXPECT_EQ(stok("A1"), QStringLiteral("100|5|1500"));
    EXPECT_EQ(hitung(QStringLiteral("hmutasi")), 0);
    EXPECT_EQ(hitung(QStringLiteral("dmutasi")), 0);
    // Looked at after the exception, when the Simpanan inside simpan has already been destroyed.
    EXPECT_TRUE(kunciBebas(d.db()));
}

// periksa wants a description, a reference and a total that is not practically zero. 0.001 is
// refused and 0.01 passes, so the limit lies between them; -5 passes as well, so the rule is about
// zero and not about the sign.
TEST_F(Mutasi_, DataBelumDiisiDitolak)
{
    struct Kasus {
        const char* ket;
        const char* ref;
        double total;
        bool ditolak;
    } kasus[] = {{"", "-", 10, true}, {"Pindah", "", 10, true}, {"Pindah", "-", 0.001, true},
                 {"Pindah", "-", 0.01, false}, {"Pindah", "-", -5, false}};
    for (const Kasus& k : kasus) {
        mutasi::Mutasi m;
        m.ket = QString::fromLatin1(k.ket);
        m.noRef = QString::fromLatin1(k.ref);
        if (k.ditolak) {
            try {
                mutasi::periksa(m, k.total);
                // Reached only if periksa returned without throwing. ADD_FAILURE records that and
                // lets the loop go on, so one wrong case does not hide the others.
                ADD_FAILURE() << k.ket << "/" << k.ref << "/" << k.total;
            } catch (const GalatData& g) {
                EXPECT_EQ(g.pesan(), QStringLiteral("Masih ada data yang belum diisi!"));
            }
        } else {
            EXPECT_NO_THROW(mutasi::periksa(m, k.total)) << k.total;
        }
    }
}

TEST_F(Mutasi_, PermintaanMelawanStokSumber)
{
    // The warehouse holds 24 PCS, exactly 2 DUS, and the shelf 2 PCS, which puts the cases just
    // at, below or above the limit.
    barang::Barang b;
    b.nunit = QStringLiteral("PCS");
    b.bunit = QStringLiteral("DUS");
    b.konversi = 12;
    b.jumlahAkhir = 24;
    b.jumlahEtalase = 2;
    using mutasi::Permintaan;
    struct Kasus {
        kartu::Lokasi lokasi;
        const char* satuan;
        double jumlah;
        bool lebih;      // rounded to whole small units
        bool lebihTepat; // as asked
    } kasus[] = {
        {kartu::Lokasi::Gudang, "DUS", 2, false, false},     // exactly what is there
        {kartu::Lokasi::Gudang, "PCS", 25, true, true},      // one small unit more
        {kartu::Lokasi::Gudang, "DUS", 2.05, true, true},    // 24.6 rounds to 25
        {kartu::Lokasi::Gudang, "PCS", 24.4, false, true},   // rounds down to what is there
        {kartu::Lokasi::Etalase, "PCS", 2.5, false, true},   // a half goes to the even 2
        {kartu::Lokasi::Etalase, "PCS", 2.6, true, true},
        {kartu::Lokasi::Etalase, "PCS", 3.5, true, true},    // and to the even 4
        {kartu::Lokasi::Etalase, "PCS", -40, false, false},  // a negative request always passes
        {kartu::Lokasi::Etalase, "BAL", 2, false, false},    // neither unit: the quantity as it is
    };
    // Each request is judged twice, first with the default rounding and then with Tepat. For 24.4
    // PCS against 24 the first compares 24 with 24 and lets it pass, the second compares 24.4 with
    // 24 and reports too much.
    for (const Kasus& k : kasus) {
        const QString satuan = QString::fromLatin1(k.satuan);
        EXPECT_EQ(mutasi::melebihiStok(b, k.lokasi, satuan, k.jumlah), k.lebih) << k.satuan << " " << k.jumlah;
        EXPECT_EQ(mutasi::melebihiStok(b, k.lokasi, satuan, k.jumlah, Permintaan::Tepat), k.lebihTepat)
            << k.satuan << " " << k.jumlah << " tepat";
    }
}

TEST_F(Mutasi_, DaftarTanggalDanRincian)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO hmutasi (nomor, tanggal, no_ref, ket) VALUES"
        " ('GE1226010001', '2026-12-01', '-', 'awal'), ('EG1226010002', '2026-12-14 16:30:00', 'R1', 'akhir'),"
        " ('GE1226010003', '2026-12-15', 'PT1226010009', 'Dari Transaksi Pembelian'),"
        " ('GE1126010004', '2026-11-30', '-', 'sebelum');"
        "INSERT INTO dmutasi (nomor, kode, nama, jumlah, satuan, barcode) VALUES"
        " ('EG1226010002', 'A1', 'Gula', 2, 'DUS', '899'), ('EG1226010002', 'B2', 'Teh', 1.5, 'PCS', '-'),"
        " ('GE1226010003', 'A1', 'Gula', 3, 'PCS', NULL)"));
    // Both ends of the range count, and the last day counts in full: the row of 14 December at
    // 16:30 is in. The result follows the date; sorted by number, EG would stand before GE.
    QStringList nomor;
    for (const auto& k : mutasi::daftar(d.db(), QDate(2026, 12, 1), QDate(2026, 12, 14)))
        nomor << k.nomor;
    EXPECT_EQ(nomor, (QStringList{QStringLiteral("GE1226010001"), QStringLiteral("EG1226010002")}));
    // A range whose start is after its end gives an empty list, not an error.
    EXPECT_TRUE(mutasi::daftar(d.db(), QDate(2026, 12, 15), QDate(2026, 12, 14)).isEmpty());
    const auto pembelian = mutasi::daftar(d.db(), QDate(2026, 12, 15), QDate(2026, 12, 15));
    ASSERT_EQ(pembelian.size(), 1);
    EXPECT_EQ(pembelian[0].ket, mutasi::ketDariPembelian());

    // The number is asked for in lower case and still finds its lines. They come in the order they
    // were entered, and the fractional quantity 1.5 is kept.
    const auto r = mutasi::rincian(d.db(), QStringLiteral("eg1226010002"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].satuan, QStringLiteral("DUS"));
    EXPECT_DOUBLE_EQ(r[1].jumlah, 1.5);
}

TEST_F(Mutasi_, NotaMembawaPerusahaanDanBaris)
{
    // Puts one company row with known values in place, so that the texts expected from the query
    // do not depend on what the table held before.
    d.jalankan(QStringLiteral("DELETE FROM perusahaan; INSERT INTO perusahaan (nama, alamat, telepon) VALUES "
                              "('Toko Maju', 'Jl. Mawar 1', '021-555')"));
    simpan(mutasi::Arah::GudangKeEtalase, {baris("A1", 2, "DUS"), baris("B2", 1, "PCS")});
    // The query gives one row for each line of the transfer and repeats the company data and the
    // header's reference on it, so two lines give two rows.
    QSqlQuery q = mutasi::bacaNota(d.db(), QStringLiteral("GE1226010001"));
    QStringList isi;
    while (q.next())
        isi << QStringList{q.value("cnama").toString(), q.value("calamat").toString(), q.value("ctelepon").toString(),
                           q.value("no_ref").toString(), q.value("kode").toString(), q.value("satuan").toString()}
                   .join(QLatin1Char('|'));
    EXPECT_EQ(isi, (QStringList{QStringLiteral("Toko Maju|Jl. Mawar 1|021-555|-|A1|DUS"),
                                QStringLiteral("Toko Maju|Jl. Mawar 1|021-555|-|B2|PCS")}));
}
