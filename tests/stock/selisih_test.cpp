// The recap of a stock count's differences, its posting and the stock sheet, on the template
// chart: inventory 01.131, income 04.212, expense 05.112 (HPP), the 'rl' account 03.122.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/barang.h"
#include "stock/opname.h"
#include "tests/ledger/akun_uji.h"
#include "tests/stock/restock_uji.h"
#include "tests/stock/selisih_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using opname::Lokasi;
using uji::isiBarang;
using uji::pilihanGrup;

namespace {

// Builds the posting request with the usual income and expense accounts, which a test can override
// to merge them or to name an account that does not exist. The time differs from the fixture's
// 10:00 on purpose: a log row showing 10:15:30 must have taken it from the request, not from the
// clock.
opname::PostingSelisih akunUji(Lokasi lokasi, const QString& pendapatan = uji::kPendapatanLain,
                               const QString& biaya = uji::kSelisihHpp)
{
    opname::PostingSelisih p;
    p.lokasi = lokasi;
    p.perkiraanPendapatan = pendapatan;
    p.namaPendapatan = QStringLiteral("Pendapatan Lain-lain");
    p.perkiraanBiaya = biaya;
    p.namaBiaya = QStringLiteral("Selisih Persediaan");
    p.waktu = QStringLiteral("10:15:30");
    return p;
}

// Runs one posting as a complete save: open the Simpanan, post, then finish it. An exception skips
// selesai(), so the save is dropped unfinished when s goes out of scope. An empty result means the
// user had no recap rows; the save is still finished in that case.
std::optional<opname::HasilPosting> posting(const QSqlDatabase& db, const opname::PostingSelisih& p,
                                            const QString& userId = QStringLiteral("01"))
{
    Simpanan s(db, userId);
    auto h = opname::postingSelisih(s, p);
    s.selesai();
    return h;
}

// Each test gets its own fixture object and so its own database. The helpers turn table rows into
// text with the columns joined by '|', so one comparison checks a whole row and a failure prints
// it readably.
class Selisih : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The date reaches the expected values: the journal number, the journal and log dates, and
        // the dates printed on both reports.
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        isiBarang(d);
        // A second user with the ADMIN's rights: the posting asks its right under the lock.
        d.jalankan(QStringLiteral("INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) "
                                  "SELECT 'GUDANG', '02', \"Password\", Flag, 'a' FROM user1 WHERE user_id = '01'"));
    }
    // The clock is set through a free function and outlives the fixture, so it has to be released
    // here or later tests would inherit it.
    void TearDown() override { jam::setel({}); }

    // Recap rows of one user in the order they were inserted. The column jumlah is the item's
    // total over both locations, not the recapped one: A01 shows 14, which is 10 in the warehouse
    // plus 4 on the shelf.
    QStringList rekapTeks(const QString& userId = QStringLiteral("01")) const
    {
        return uji::baris(d.db(),
                          QStringLiteral("SELECT kode, nama, satuan, komputer, manual, selisih, hpp, \"Group\", jumlah,"
                                         " debet, kredit FROM penyesuaian WHERE user_id = ? ORDER BY rowid"),
                          {userId});
    }
    // The item's stock columns as one string. The warehouse quantity comes first, and some tests
    // cut out just that field with section(0, 0), so the column order must stay.
    QStringList barang(const QString& kode) const
    {
        return uji::baris(d.db(),
                          QStringLiteral("SELECT jumlah_akhir, jumlah_etalase, manual, beda, manual_e, beda_e, masuk,"
                                         " keluar, hpp FROM barang WHERE kode = ?"),
                          {kode});
    }
    // Journal lines in insertion order, which makes the order of the lines part of what the tests
    // check. Amounts are formatted to two decimals so that the comparison does not depend on how
    // SQLite renders a number.
    QStringList barisJurnal() const
    {
        return uji::baris(d.db(), QStringLiteral("SELECT perkiraan, deskripsi, printf('%.2f', debet),"
                                                 " printf('%.2f', kredit), valid FROM djurnal ORDER BY id"));
    }
    // The stock log in insertion order. The column sisa is the quantity left over both locations
    // after the posting, for example 13 + 4 = 17 for A01.
    QStringList kartu() const
    {
        return uji::baris(d.db(), QStringLiteral("SELECT inv_code, tanggal, no_ref, nama, satuan, harga, masuk, keluar,"
                                                 " total, namaP, sisa, waktu FROM keluar_masuk2 ORDER BY id"));
    }

    uji::DatabaseUji d;
};

// Recaps by warehouse, by shelf and by attribute in turn for one user, then prints the last one.
// Each recap replaces the one before it, so the order of the calls decides what the report shows.
TEST_F(Selisih, RekapGudangHanyaBarangAktifDenganSelisihnya)
{
    EXPECT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("01"), pilihanGrup(), Lokasi::Gudang), 2);
    // The shelf difference of A03 and the inactive A04 stay out; surplus in debet, shortage in kredit.
    EXPECT_EQ(rekapTeks(), (QStringList{QStringLiteral("A01|Apel|KG|10|13|3|1000|Persediaan Barang Dagang|14|3000|0"),
                                        QStringLiteral("A02|Beras|KG|5|3|-2|500|Persediaan Barang Dagang|11|0|1000")}));
    // On the shelf: the shelf quantity, count and difference.
    EXPECT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("01"), pilihanGrup(), Lokasi::Etalase), 2);
    // Only shelf rows are left, so the warehouse rows of the first recap were replaced. A02 keeps
    // jumlah 11 (5 + 6) in both recaps because that column does not depend on the location.
    EXPECT_EQ(rekapTeks(), (QStringList{QStringLiteral("A02|Beras|KG|6|4|-2|500|Persediaan Barang Dagang|11|0|1000"),
                                        QStringLiteral("A03|Cabai|PCS|1|2|1|50|Persediaan Barang Dagang|3|50|0")}));

    // By attribute the group of each row is still its inventory account's description.
    opname::Pilihan atribut;
    // Selects on the second attribute having the value ATAS instead of on the inventory group.
    // Both A01 and A02 match, so the recap is again two rows.
    atribut.cara = opname::Pilihan::Cara::Keterangan;
    atribut.keterangan = 2;
    atribut.nilai = QStringLiteral("ATAS");
    EXPECT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("01"), atribut, Lokasi::Gudang), 2);
    EXPECT_EQ(rekapTeks().size(), 2);

    // The report: the group line, the values, the totals and "Mutasi" = 3,000 − 1,000.
    const auto dok = opname::laporanRekap(d.db(), QStringLiteral("01"), QStringLiteral("Letak Rak ATAS")).susun();
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    EXPECT_EQ(dok.judul, QStringLiteral("Stock Opname"));
    // The heading is the text handed to laporanRekap; the report does not work it out from the
    // recap rows.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label15")), QStringList{QStringLiteral("Letak Rak ATAS")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label9")), QStringList{QStringLiteral("05-Mar-2026")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKode")), (QStringList{QStringLiteral("A01"), QStringLiteral("A02")}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtDebet")), (QStringList{QStringLiteral("3,000.00"), QStringLiteral("0.00")}));
    // Function1 adds the debit column (3,000 + 0), Function2 the credit column (0 + 1,000), and
    // Function3 is the first less the second.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList{QStringLiteral("3,000.00")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function2")), QStringList{QStringLiteral("1,000.00")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function3")), QStringList{QStringLiteral("2,000.00")});
}

// An average cost with cents prints them, so each line's cost times its difference is the amount
// the line prints (2 x 3,250.50 = 6,501.00, not 2 x 3,251).
TEST_F(Selisih, RekapMencetakSenHpp)
{
    // Clearing the other differences leaves A02 as the only line, so every label below holds
    // exactly one value.
    d.jalankan(QStringLiteral("UPDATE barang SET hpp = 3250.5 WHERE kode = 'A02'; UPDATE barang SET beda = 0 WHERE kode <> 'A02'"));
    ASSERT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("01"), pilihanGrup(), Lokasi::Gudang), 1);
    const auto dok = opname::laporanRekap(d.db(), QStringLiteral("01"), QString()).susun();
    // The difference keeps its sign while the amount in the credit column is printed as a positive
    // number.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSelisih")), QStringList{QStringLiteral("-2")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtHpp")), QStringList{QStringLiteral("3,250.50")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKredit")), QStringList{QStringLiteral("6,501.00")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function2")), QStringList{QStringLiteral("6,501.00")});
}

// Recap rows belong to the user who ran the recap. Two users can hold a recap of the same items at
// once, and neither run may touch the other's rows.
TEST_F(Selisih, RekapMilikPenggunanyaDanKosongBilaTakAdaSelisih)
{
    EXPECT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("02"), pilihanGrup(), Lokasi::Gudang), 2);
    EXPECT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("01"), pilihanGrup(), Lokasi::Gudang), 2);
    // Running it again replaces the user's own rows only.
    EXPECT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("01"), pilihanGrup(), Lokasi::Gudang), 2);
    // Still 2 and not 4 after the second run: the old rows are deleted before the new ones are
    // inserted.
    EXPECT_EQ(opname::jumlahRekap(d.db(), QStringLiteral("01")), 2);
    EXPECT_EQ(opname::jumlahRekap(d.db(), QStringLiteral("02")), 2);

    // A group without differences leaves the user no rows.
    d.jalankan(QStringLiteral("UPDATE barang SET beda = 0"));
    EXPECT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("01"), pilihanGrup(), Lokasi::Gudang), 0);
    // An empty recap also has to remove the earlier rows; otherwise a later posting would book
    // differences that are gone.
    EXPECT_EQ(opname::jumlahRekap(d.db(), QStringLiteral("01")), 0);
    EXPECT_EQ(opname::jumlahRekap(d.db(), QStringLiteral("02")), 2);
}

// A surplus in the warehouse: A01 has 10 on record and 13 counted at a cost of 1,000, so 3,000 is
// debited to inventory and credited to income.
TEST_F(Selisih, PostingKelebihanDiGudang)
{
    d.jalankan(QStringLiteral("UPDATE barang SET beda = 0 WHERE kode <> 'A01'"));
    ASSERT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("01"), pilihanGrup(), Lokasi::Gudang), 1);
    // Account totals are read before the posting because the template chart may already carry
    // balances; the checks below compare against these starting values.
    const uji::Total persediaan = uji::total(d.db(), uji::kPersediaan);
    const uji::Total pendapatan = uji::total(d.db(), uji::kPendapatanLain);
    const uji::Total laba = uji::total(d.db(), uji::kLabaBerjalan);

    const auto h = posting(d.db(), akunUji(Lokasi::Gudang));
    ASSERT_TRUE(h.has_value());
    // The digits 03 and 26 match the month and year of the fixed clock, 01 the user, and 0001 the
    // user's GL counter, which is read back as 1 further down.
    EXPECT_EQ(h->nomor, QStringLiteral("GL0326010001"));
    EXPECT_EQ(h->baris, 1);
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT nomor, tanggal, kode, no_ref, keterangan, jumlah FROM hjurnal")),
              QStringList{QStringLiteral("GL0326010001|2026-03-05|py|-|Stock Opname|3000")});
    EXPECT_EQ(barisJurnal(), (QStringList{QStringLiteral("01.131|Persediaan Barang Dagang|3000.00|0.00|Belum"),
                                          QStringLiteral("04.212|Pendapatan Lain-lain|0.00|3000.00|Belum")}));
    // The three numbers are the moves of debit, credit and balance. Inventory rises with a debit
    // and income with a credit, so both balances go up by 3,000.
    uji::harapGeser(d.db(), uji::kPersediaan, persediaan, {3000, 0, 3000});
    uji::harapGeser(d.db(), uji::kPendapatanLain, pendapatan, {0, 3000, 3000});
    // The result account gets no journal line of its own, yet its balance follows the 3,000 of
    // income while its debit stays as it was.
    uji::harapTotal(d.db(), uji::kLabaBerjalan, {laba.debet1, laba.saldo1 + 3000, laba.saldo1 + 3000});

    // Warehouse 10 + 3, the difference cleared, the count kept, masuk + 3, the cost unchanged.
    EXPECT_EQ(barang(QStringLiteral("A01")), QStringList{QStringLiteral("13|4|13|0|4|0|4|1|1000")});
    EXPECT_EQ(kartu(), QStringList{QStringLiteral(
                           "A01|2026-03-05|StckOp|Apel|KG|1000|3|0|3000|Stock Opname|17|10:15:30")});
    // Posting consumes the recap, which is what keeps the same rows from being booked twice.
    EXPECT_EQ(opname::jumlahRekap(d.db(), QStringLiteral("01")), 0);
    EXPECT_EQ(nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::GL), 1);
    uji::harapHitungUlangTetap(d.db());
}

// The opposite case at the other location: A02 has 6 on the shelf and 4 counted at a cost of 500,
// so 1,000 is debited to expense and credited to inventory.
TEST_F(Selisih, PostingKekuranganDiEtalase)
{
    // Only the shelf differences are cleared. A02 keeps its warehouse difference of -2, which the
    // shelf posting must leave alone, as the item check below shows.
    d.jalankan(QStringLiteral("UPDATE barang SET beda_e = 0 WHERE kode <> 'A02'"));
    ASSERT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("01"), pilihanGrup(), Lokasi::Etalase), 1);
    const uji::Total persediaan = uji::total(d.db(), uji::kPersediaan);
    const uji::Total biaya = uji::total(d.db(), uji::kSelisihHpp);
    const uji::Total laba = uji::total(d.db(), uji::kLabaBerjalan);

    ASSERT_TRUE(posting(d.db(), akunUji(Lokasi::Etalase)).has_value());
    EXPECT_EQ(barisJurnal(), (QStringList{QStringLiteral("05.112|Selisih Persediaan|1000.00|0.00|Belum"),
                                          QStringLiteral("01.131|Persediaan Barang Dagang|0.00|1000.00|Belum")}));
    uji::harapGeser(d.db(), uji::kSelisihHpp, biaya, {1000, 0, 1000});
    uji::harapGeser(d.db(), uji::kPersediaan, persediaan, {0, 1000, -1000});
    // An expense lowers the result account, here by the full 1,000.
    uji::harapTotal(d.db(), uji::kLabaBerjalan, {laba.debet1, laba.saldo1 - 1000, laba.saldo1 - 1000});
    // Shelf 6 − 2, its difference cleared, its count and the warehouse untouched, keluar + 2.
    EXPECT_EQ(barang(QStringLiteral("A02")), QStringList{QStringLiteral("5|4|3|-2|4|0|0|2|500")});
    // A shortage is logged as a positive keluar but a negative total. The remaining 9 is the 5 in
    // the warehouse plus the 4 now on the shelf.
    EXPECT_EQ(kartu(), QStringList{QStringLiteral("A02|2026-03-05|-|Beras|KG|500|0|2|-1000|Stock Opname|9|10:15:30")});
    uji::harapHitungUlangTetap(d.db());
}

// Lines on the same account are merged, except that inventory keeps its debit and credit on
// separate lines. The table covers two surpluses, a surplus with a shortage, one account serving
// as both income and expense, and items without cost.
TEST_F(Selisih, BarisJurnalDigabungMenurutAturannya)
{
    struct Kasus {
        const char* nama;
        const char* ubah;  // the items' differences and costs for the case
        QString pendapatan, biaya;
        QStringList baris;
        // Given as debit, credit and balance. On a shared account the surplus credits 3,000 and
        // the shortage debits 1,000, so the balance moves by -2,000. An empty value means the
        // account does not move.
        uji::Total geserBiaya;  // the move of 05.112
        QString gudangA02;      // A02's warehouse after the posting
    };
    // In the first case A01 gives 3 x 1,000 and A02 gives 2 x 250, which makes the single
    // inventory debit of 3,500 and takes A02 from 5 to 7. In the last case every amount is 0, but
    // the lines are still written.
    const Kasus kasus[] = {
        {"two surpluses: one debit line", "UPDATE barang SET manual = 7, beda = 2, hpp = 250 WHERE kode = 'A02'",
         uji::kPendapatanLain, uji::kSelisihHpp,
         {QStringLiteral("01.131|3500.00|0.00"), QStringLiteral("04.212|0.00|3500.00")}, {}, QStringLiteral("7")},
        {"a surplus and a shortage: a debit and a credit line", "", uji::kPendapatanLain, uji::kSelisihHpp,
         {QStringLiteral("01.131|3000.00|0.00"), QStringLiteral("04.212|0.00|3000.00"),
          QStringLiteral("05.112|1000.00|0.00"), QStringLiteral("01.131|0.00|1000.00")},
         {1000, 0, 1000}, QStringLiteral("3")},
        {"income and expense on one account: one line with both sides", "", uji::kSelisihHpp, uji::kSelisihHpp,
         {QStringLiteral("01.131|3000.00|0.00"), QStringLiteral("05.112|1000.00|3000.00"),
          QStringLiteral("01.131|0.00|1000.00")},
         {1000, 3000, -2000}, QStringLiteral("3")},
        {"no cost: lines of 0", "UPDATE barang SET hpp = 0", uji::kPendapatanLain, uji::kSelisihHpp,
         {QStringLiteral("01.131|0.00|0.00"), QStringLiteral("04.212|0.00|0.00"), QStringLiteral("05.112|0.00|0.00"),
          QStringLiteral("01.131|0.00|0.00")},
         {}, QStringLiteral("3")},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        // A new database per case instead of the fixture's d, since a posting changes stock,
        // balances and the journal and would spoil the next case. The fixture's helpers read d, so
        // the queries are written out here.
        uji::DatabaseUji db;
        isiBarang(db);
        if (*k.ubah)
            db.jalankan(QString::fromLatin1(k.ubah));
        // Two rows even when the cost is 0: the recap selects on the difference in quantity, not
        // on the amount.
        ASSERT_EQ(opname::rekapSelisih(db.db(), QStringLiteral("01"), pilihanGrup(), Lokasi::Gudang), 2);
        const uji::Total biaya = uji::total(db.db(), uji::kSelisihHpp);
        // Read before posting, because only the movement is checked. With a surplus of 3,000 and a
        // shortage of 1,000 it is 2,000, whether or not income and expense share an account.
        const uji::Total laba = uji::total(db.db(), uji::kLabaBerjalan);
        ASSERT_TRUE(posting(db.db(), akunUji(Lokasi::Gudang, k.pendapatan, k.biaya)).has_value());
        EXPECT_EQ(uji::baris(db.db(), QStringLiteral("SELECT perkiraan, printf('%.2f', debet), printf('%.2f', kredit) "
                                                     "FROM djurnal ORDER BY id")),
                  k.baris);
        uji::harapGeser(db.db(), uji::kSelisihHpp, biaya, k.geserBiaya);
        // The 'rl' account moves by credit − debit of the lines on revenue and cost accounts, which
        // in a balanced journal is debit − credit of the inventory lines.
        EXPECT_TRUE(angka::sama(uji::total(db.db(), uji::kLabaBerjalan).saldo1 - laba.saldo1,
                                sql::satuNilai(db.db(), QStringLiteral("SELECT SUM(debet) - SUM(kredit) FROM djurnal "
                                                                       "WHERE perkiraan = '01.131'"))
                                    ->toDouble()));
        // Quantities and the log move whatever the cost.
        EXPECT_EQ(uji::kolom(db.db(), QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode IN ('A01', 'A02') "
                                                     "ORDER BY kode")),
                  (QStringList{QStringLiteral("13"), k.gudangA02}));
        // The log is not merged like the journal: it holds one row for each item.
        EXPECT_EQ(sql::satuNilai(db.db(), QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2"))->toInt(), 2);
        uji::harapHitungUlangTetap(db.db());
    }
}

// Having nothing to post is an empty result, not an error, and it must leave no trace.
TEST_F(Selisih, TanpaRekapTidakMenulisDanRekapLainTidakDibukukan)
{
    // Another user's recap is neither posted nor deleted by this user's posting.
    d.jalankan(QStringLiteral("INSERT INTO hitung (user_id) VALUES ('02')"));
    ASSERT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("02"), pilihanGrup(), Lokasi::Gudang), 2);
    EXPECT_FALSE(posting(d.db(), akunUji(Lokasi::Gudang)).has_value());
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal"))->toInt(), 0);
    // The counter is still 0, so an empty posting does not use up a journal number.
    EXPECT_EQ(nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::GL), 0);
    EXPECT_EQ(opname::jumlahRekap(d.db(), QStringLiteral("02")), 2);

    // Posted once: the rows are gone, so a second posting and a new recap find nothing.
    ASSERT_TRUE(posting(d.db(), akunUji(Lokasi::Gudang), QStringLiteral("02")).has_value());
    // The first posting removed the recap rows, so this one stops early. The recap after it finds
    // nothing either, because posting also set the items' differences to 0.
    EXPECT_FALSE(posting(d.db(), akunUji(Lokasi::Gudang), QStringLiteral("02")).has_value());
    EXPECT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("02"), pilihanGrup(), Lokasi::Gudang), 0);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal"))->toInt(), 1);
}

// A posting that fails on one account or one item must not leave the other, valid part booked.
// Both failures are tried on the same recap, which also shows that the first one did not consume
// it.
TEST_F(Selisih, BarangAtauAkunHilangTidakMenulisApaPun)
{
    ASSERT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("01"), pilihanGrup(), Lokasi::Gudang), 2);
    const QStringList sebelum = barang(QStringLiteral("A01")) + barang(QStringLiteral("A02"));
    // The Simpanan lives inside the lambda and selesai() is never called, so each failed save is
    // closed before the next statement runs.
    const auto gagal = [&](const opname::PostingSelisih& p) {
        Simpanan s(d.db(), QStringLiteral("01"));
        EXPECT_THROW(opname::postingSelisih(s, p), GalatData);
    };
    // First failure: the income account is not in the chart.
    gagal(akunUji(Lokasi::Gudang, QStringLiteral("09.999")));
    // Second failure: renaming the item leaves a recap row whose code matches no item. The name is
    // put back afterwards so that the comparison with the earlier state can find A02 again.
    d.jalankan(QStringLiteral("UPDATE barang SET kode = 'X02' WHERE kode = 'A02'"));
    gagal(akunUji(Lokasi::Gudang));
    d.jalankan(QStringLiteral("UPDATE barang SET kode = 'A02' WHERE kode = 'X02'"));
    EXPECT_EQ(barang(QStringLiteral("A01")) + barang(QStringLiteral("A02")), sebelum);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal"))->toInt(), 0);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2"))->toInt(), 0);
    // The recap survives a failed posting, so the user can correct the cause and post again.
    EXPECT_EQ(opname::jumlahRekap(d.db(), QStringLiteral("01")), 2);
    EXPECT_TRUE(kunciBebas(d.db()));
}

// Two users recap the same selection and both post: the second posting finds the items' differences
// already booked (warehouse 10 counted 13 ends at 13, one "py" journal) and is refused, naming them.
TEST_F(Selisih, DuaRekapSamaHanyaSatuYangDibukukan)
{
    uji::DuaPengguna dua(d);
    d.jalankan(QStringLiteral("INSERT INTO hitung (user_id) VALUES ('02')"));
    // Both recaps must be taken before either posting. Taken afterwards, the second one would find
    // no differences and the conflict would not arise.
    ASSERT_EQ(opname::rekapSelisih(dua.a, QStringLiteral("01"), pilihanGrup(), Lokasi::Gudang), 2);
    ASSERT_EQ(opname::rekapSelisih(dua.b, QStringLiteral("02"), pilihanGrup(), Lokasi::Gudang), 2);

    const auto h = posting(dua.b, akunUji(Lokasi::Gudang), QStringLiteral("02"));
    ASSERT_TRUE(h.has_value());
    EXPECT_TRUE(h->dilewati.isEmpty());
    // With every row outdated nothing is left to book, so the posting throws instead of returning
    // a list of skipped items. The message has to contain both texts.
    uji::harusDitolak(dua.a, [&] { posting(dua.a, akunUji(Lokasi::Gudang)); },
                      QStringList{QStringLiteral("A01, A02"), QStringLiteral("sudah berubah")});

    // Booking the surplus twice would have given 10 + 3 + 3 = 16.
    EXPECT_EQ(barang(QStringLiteral("A01")).first().section(QLatin1Char('|'), 0, 0), QStringLiteral("13"));
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal WHERE kode = 'py'"))->toInt(), 1);
}

// A recap of which part was posted meanwhile (or counted again): the rest is posted, the changed
// items are left out and named.
TEST_F(Selisih, BarisYangSudahBerubahDilewatiDanDisebut)
{
    uji::DuaPengguna dua(d);
    // The recap stores A02 with 5 on record and 3 counted. The new count of 4 that follows makes
    // the item's difference -1, which no longer matches the stored -2.
    ASSERT_EQ(opname::rekapSelisih(dua.a, QStringLiteral("01"), pilihanGrup(), Lokasi::Gudang), 2);
    // Meanwhile A02 is counted again (3 → 4): its recapped difference of −2 no longer holds.
    opname::simpanHitungan(dua.b, QStringLiteral("02"), QStringLiteral("A02"), Lokasi::Gudang, QStringLiteral("4"));

    const auto h = posting(dua.a, akunUji(Lokasi::Gudang));
    ASSERT_TRUE(h.has_value());
    // Only booked rows are counted here and only their amounts are summed: A01 with 3 x 1,000.
    // Skipped items are reported separately in dilewati.
    EXPECT_EQ(h->baris, 1);
    EXPECT_EQ(h->dilewati, QStringList{QStringLiteral("A02")});
    EXPECT_DOUBLE_EQ(h->jumlah, 3000);
    EXPECT_EQ(barisJurnal(), (QStringList{QStringLiteral("01.131|Persediaan Barang Dagang|3000.00|0.00|Belum"),
                                          QStringLiteral("04.212|Pendapatan Lain-lain|0.00|3000.00|Belum")}));
    // A02 keeps its warehouse and its new count; every recap row of the user is gone.
    EXPECT_EQ(barang(QStringLiteral("A02")), QStringList{QStringLiteral("5|6|4|-1|4|-2|0|0|500")});
    EXPECT_EQ(kartu().size(), 1);
    // The skipped row is deleted along with the booked one, so A02 needs a new recap before its
    // difference of -1 can be posted.
    EXPECT_EQ(opname::jumlahRekap(d.db(), QStringLiteral("01")), 0);
    uji::harapHitungUlangTetap(d.db());
}

// A sale after the recap moves A02's warehouse quantity (5 → 3) but not its stored difference:
// the recapped −2 would take the item to 1 while 3 were counted, so the row is left out and named.
TEST_F(Selisih, BarisYangStoknyaBerubahOlehTransaksiLainDilewati)
{
    uji::DuaPengguna dua(d);
    ASSERT_EQ(opname::rekapSelisih(dua.a, QStringLiteral("01"), pilihanGrup(), Lokasi::Gudang), 2);
    // Written directly to the item through the second connection, leaving beda at -2. The
    // difference therefore still equals the recapped one, and only comparing the stock quantity as
    // well can reveal the change.
    sql::jalankan(dua.b, QStringLiteral("UPDATE barang SET jumlah_akhir = jumlah_akhir - 2, keluar = keluar + 2 "
                                        "WHERE kode = 'A02'"));

    const auto h = posting(dua.a, akunUji(Lokasi::Gudang));
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->dilewati, QStringList{QStringLiteral("A02")});
    // The sale's result stands: 5 - 2 = 3, with no further deduction from the recap.
    EXPECT_EQ(barang(QStringLiteral("A02")).first().section(QLatin1Char('|'), 0, 0), QStringLiteral("3"));
}

// The stock sheet splits what came in into purchases and other causes, so the test needs an item
// with both: 10 bought and 4 found by the count.
TEST_F(Selisih, LembarStokPerGrupDenganBeliDanLain)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO perusahaan (kode, nama, alamat, telepon, fax, lt) VALUES ('P', 'TOKO UJI', 'Jl', '1', '-', 'Dibuat');"
        "UPDATE barang SET beda = 0, masuk = 0, keluar = 0, jumlah_awal = 0;"
        // 10 bought in the period, then a count surplus of 4.
        "UPDATE barang SET jumlah_akhir = 10, jumlah_beli = 10, masuk = 10, manual = 14, beda = 4 WHERE kode = 'A01';"
        "INSERT INTO barang (kode, nama, nunit, perkiraan_barang, deskripsi_barang, jumlah_akhir, Status) VALUES"
        " ('K01', 'Kopi', 'PCS', '01.132', 'Persediaan Bahan', 2, 'Aktif');"
        "INSERT INTO tambahan (aplikasi, Status) VALUES ('01/02/26', 'op')"));
    ASSERT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("01"), pilihanGrup(), Lokasi::Gudang), 1);
    // The surplus must be posted before the sheet is built, because it is the posting that raises
    // A01's warehouse quantity and its masuk from 10 to 14.
    ASSERT_TRUE(posting(d.db(), akunUji(Lokasi::Gudang)).has_value());

    const auto dok = opname::lembarStok(d.db()).susun();
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label2")), QStringList{QStringLiteral("TOKO UJI")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lbllt")), QStringList{QStringLiteral("Dibuat")});
    // The period starts at the last stock close, read from the 'op' row. Its date is stored day
    // first, so 01/02/26 is 1 February; the end date comes from the fixed clock.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label8")), QStringList{QStringLiteral("01-Feb-2026")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label11")), QStringList{QStringLiteral("05/Mar/2026")});
    // Each inventory account under its own "GRUP :" line; the inactive item is not listed.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtGrup")),
              (QStringList{QStringLiteral("Persediaan Barang Dagang"), QStringLiteral("Persediaan Bahan")}));
    // Groups follow the account number, 01.131 before 01.132, not the alphabet, which would put
    // Persediaan Bahan first.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKode")),
              (QStringList{QStringLiteral("A01"), QStringLiteral("A02"), QStringLiteral("A03"), QStringLiteral("K01")}));
    // The first value of each column belongs to A01. Of the 14 that came in, 10 were bought, which
    // leaves 4 as other. The total of 18 is 14 in the warehouse plus 4 on the shelf.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtBeli")).first(), QStringLiteral("10"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtLain")).first(), QStringLiteral("4"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtMasuk")).first(), QStringLiteral("14"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTotal")).first(), QStringLiteral("18"));
}

}  // namespace
