// What the item windows write: a new item's save, shelf data, the item edit with its
// deactivation tests and logged quantity, the cost edit, deletion and reactivation.
#include <gtest/gtest.h>

#include <functional>
#include <QSqlQuery>

#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/barang_ubah.h"
#include "core/skema.h"
#include "masterdata/kartu_stok.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;

namespace {

// Runs each test against a database holding two items, A1 with stock and A2 without, under a
// pinned clock. Writes go through simpan, which opens a Simpanan, hands it to the writer under
// test and finishes it, or through tolakan, which turns a refusal into its text. Results are read
// back with nilai and kolom rather than from what the writers return. Edits also need the item as
// it stood when loaded: muat builds that picture with stock figures the test picks, and koreksiA1
// fills the form to save over it. The two tests with two users open their saves by hand, one on
// each connection.
class UbahBarang : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Log rows take their date from this clock: UpdateEtalaseMencatatKartu passes a time but
        // no date and expects 2026-03-05 in the row.
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        // A1: 10 in the warehouse and 2 on the shelf; A2: nothing in stock.
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, jumlah_etalase, hpp, harga_beli, "
            "harga_jual, stok_min, manual, Status, kd_pemasok, perkiraan_barang, deskripsi_barang, perkiraan_hpp, "
            "deskripsi_hpp) VALUES "
            "('A1', 'Gula', 'PCS', 'DUS', 12, 10, 2, 1500.456, 1400, 1800, 3, 4, 'Aktif', 'P01', '01.131', "
            "'Persediaan', '05.111', 'HPP'),"
            "('A2', 'Teh', 'PCS', 'PCS', 1, 0, 0, 700, 650, 900, 1, 0, 'Aktif', 'CASH', '', '', '', '')"));
    }
    // The pinned time is held outside the fixture, so it is cleared here; otherwise later tests in
    // the same process would still run on 5 March 2026.
    void TearDown() override { jam::setel({}); }

    QVariant nilai(const QString& perintah, const QVariantList& p = {}) const
    {
        // A query without a result becomes an invalid QVariant, which reads as 0 through toInt()
        // and as empty through toString(). Tests that must prove a row is absent therefore check
        // isValid() instead of comparing values.
        return sql::satuNilai(d.db(), perintah, p).value_or(QVariant());
    }
    QVariant kolom(const QString& kode, const QString& nama) const
    {
        // The column name comes from the test's own literals.
        return nilai(QStringLiteral("SELECT %1 FROM barang WHERE kode = ?").arg(nama), {kode});
    }
    // Counts the rows of all items together, so an expected 0 or 2 also shows that no other item
    // was logged by the save.
    int jumlahLog() const { return nilai(QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2")).toInt(); }
    QString setelan(const QString& kunci) const
    {
        return nilai(QStringLiteral("SELECT aplikasi FROM tambahan WHERE Status = ?"), {kunci}).toString();
    }

    void simpan(const std::function<void(Simpanan&)>& tulis)
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        tulis(s);
        // Reached only when the writer returned normally. If it throws, the Simpanan is destroyed
        // during unwinding without selesai(), and the tests of refusals rely on nothing of the
        // save being kept.
        s.selesai();
    }
    // The text of the refusal, or empty when the save went through.
    QString tolakan(const std::function<void(Simpanan&)>& tulis)
    {
        // GalatData, and whatever derives from it, is turned into text here. Other exceptions pass
        // through and fail the test, so a database error cannot be taken for a refusal.
        try {
            simpan(tulis);
        } catch (const GalatData& g) {
            return g.pesan();
        }
        return {};
    }

    // The item as a window loaded it, with the warehouse, shelf and cost it saw then.
    barang::Dimuat muat(const QString& kode, double gudang, double etalase, double hpp) const
    {
        // The code must exist, as the result is dereferenced unchecked. The other columns are read
        // at the moment of the call, so a test that calls this inside its save varies only the
        // warehouse, shelf and cost figures and cannot be refused over an older name or price.
        barang::Dimuat m = *barang::bacaData(d.db(), kode);
        m.jumlahAkhir = gudang;
        m.jumlahEtalase = etalase;
        m.hpp = hpp;
        return m;
    }

    barang::Koreksi koreksiA1(double jumlah) const
    {
        barang::Koreksi k;
        // The spaces are deliberate input: tests expect saves of this form to reach the row stored
        // as 'A1', so koreksi has to trim the code.
        k.kode = QStringLiteral(" A1 ");
        k.nama = QStringLiteral("Gula Pasir");
        k.hargaJual = 1900;
        k.hargaJualBig = 22000;
        k.kdPemasok = QStringLiteral("P02");
        // Units and conversion repeat what A1 already holds (PCS, DUS, 12), so the form by itself
        // changes none of them. The tests on waiting till sales then alter one at a time.
        k.nunit = QStringLiteral("PCS");
        k.bunit = QStringLiteral("DUS");
        k.konversi = 12;
        k.stokMin = 5;
        k.jumlah = jumlah;
        k.perkiraanBarang = QStringLiteral("01.131");
        k.deskripsiBarang = QStringLiteral("Persediaan");
        k.perkiraanHpp = QStringLiteral("05.111");
        k.deskripsiHpp = QStringLiteral("HPP");
        return k;
    }

    // A new item's three accounts, as the item window proposes them.
    static void denganAkun(barang::BarangBaru& b)
    {
        b.perkiraanBarang = QStringLiteral("01.131");
        b.perkiraanPendapatan = QStringLiteral("04.111");
        b.perkiraanHpp = QStringLiteral("05.111");
    }

    uji::DatabaseUji d;
};

TEST_F(UbahBarang, BarangBaruSatuSimpanan)
{
    barang::pastikanKodeTerakhir(d.db());
    EXPECT_EQ(barang::kodeTerakhir(d.db()), QStringLiteral("-"));
    barang::BarangBaru baru;
    baru.kode = QStringLiteral("B10");
    baru.nama = QStringLiteral("Kopi");
    // 10 pieces at 1,500 each: the checks below expect the cost to start at the purchase price and
    // the purchase total at 10 × 1,500 = 15,000.
    baru.jumlah = 10;
    baru.hargaBeli = 1500;
    denganAkun(baru);
    simpan([&](Simpanan& s) { barang::simpanBaru(s, baru); });

    // The quantity of a new item counts as its opening stock, its present stock and its purchases
    // at once, so one input fills three columns.
    for (const char* k : {"jumlah_awal", "jumlah_akhir", "jumlah_beli"})
        EXPECT_DOUBLE_EQ(kolom(QStringLiteral("B10"), QString::fromLatin1(k)).toDouble(), 10) << k;
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("B10"), QStringLiteral("hpp")).toDouble(), 1500);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("B10"), QStringLiteral("total_beli")).toDouble(), 15000);
    // The opening quantity is kept in the item row alone; unlike a later quantity edit it adds no
    // stock log row.
    EXPECT_EQ(jumlahLog(), 0);
    EXPECT_EQ(barang::kodeTerakhir(d.db()), QStringLiteral("B10"));
    // Both pastikanKodeTerakhir and the save deal with the 'br' row. One row afterwards shows that
    // the save replaced the '-' and did not add a second last code.
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM tambahan WHERE Status = 'br'")).toInt(), 1);
    // The save turns the 'barang' mark to 's', while 'salesman' checked next must stay at 'b':
    // saving an item may not mark another part of the setup as done.
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM ceksetup WHERE nama = 'barang'")).toString(),
              QStringLiteral("s"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM ceksetup WHERE nama = 'salesman'")).toString(),
              QStringLiteral("b"));

    // A used code (any case) is refused at the save too, and leaves everything as it was.
    d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 'b'"));
    // Differs from the stored A1 in case alone, so the check for used codes has to ignore case.
    baru.kode = QStringLiteral("a1");
    EXPECT_EQ(tolakan([&](Simpanan& s) { barang::simpanBaru(s, baru); }), barang::pesanKodeDipakai());
    EXPECT_EQ(barang::kodeTerakhir(d.db()), QStringLiteral("B10"));
    // The mark was put back to 'b' before this attempt. Without that it would still read 's' from
    // the first save, and the check could not tell whether the refused save had touched it.
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM ceksetup WHERE nama = 'barang'")).toString(),
              QStringLiteral("b"));
}

TEST_F(UbahBarang, BarangBaruGagalTidakMeninggalkanApaPun)
{
    // The last-code row cannot be written: the item written before it goes too.
    sql::jalankan(d.db(), QStringLiteral("CREATE TRIGGER tolak_br BEFORE INSERT ON tambahan WHEN NEW.Status = 'br' "
                              "BEGIN SELECT RAISE(ABORT, 'ditolak'); END"));
    // pastikanKodeTerakhir is not called in this test, because the trigger fires on an insert; a
    // save that merely updated an existing 'br' row would get past it.
    barang::BarangBaru baru;
    baru.kode = QStringLiteral("B11");
    denganAkun(baru);
    // The failure comes from the database and not from a check on the input, hence GalatDatabase
    // and EXPECT_THROW in place of tolakan.
    EXPECT_THROW(simpan([&](Simpanan& s) { barang::simpanBaru(s, baru); }), GalatDatabase);
    // An invalid value means there is no row for B11 at all, not a row with an empty code.
    EXPECT_FALSE(kolom(QStringLiteral("B11"), QStringLiteral("kode")).isValid());
    // The marks in ceksetup and status lie in other tables than the item, so they are checked
    // separately: undoing the save has to cover every table it may have reached.
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM ceksetup WHERE nama = 'barang'")).toString(),
              QStringLiteral("b"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")).toString(),
              QStringLiteral("y"));
}

TEST_F(UbahBarang, EtalaseBaruTanpaLog)
{
    barang::Etalase e;
    e.kode = QStringLiteral("A2");
    e.barcode = QStringLiteral("8991234567890");
    // The shelf data carries codes alone. The names UMUM expected below for group and department
    // are looked up from 999 when bacaData reads the item back.
    e.kdGroup = QStringLiteral("999");
    e.kdDept = QStringLiteral("999");
    e.hargaJual1 = 850;
    e.hargaJual2 = 800;
    e.hargaJualBig2 = 9000;
    e.hargaJualBig3 = 8500;
    e.jumlah = 6;
    e.discount = 5;
    e.keterangan1 = QStringLiteral("P01");
    e.keterangan2 = QStringLiteral("Rak 3");
    e.keterangan3 = QStringLiteral("2027-01");
    e.ppn = true;
    // A2 starts with 0 on the shelf and gets 6 here. This first entry of shelf data writes no log
    // row, whereas perbaruiEtalase logs a changed quantity.
    simpan([&](Simpanan& s) { barang::simpanEtalase(s, e); });
    // Read back with a small 'a2', so the lookup is also shown to ignore case.
    const auto b = barang::bacaData(d.db(), QStringLiteral("a2"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->barcode, QStringLiteral("8991234567890"));
    EXPECT_DOUBLE_EQ(b->jumlahEtalase, 6);
    EXPECT_DOUBLE_EQ(b->hargaJual1, 850);
    EXPECT_DOUBLE_EQ(b->hargaJualBig3, 8500);
    EXPECT_DOUBLE_EQ(b->discount, 5);
    EXPECT_EQ(b->keterangan2, QStringLiteral("Rak 3"));
    // The boolean given to the save is stored as the letter 'y', and bkp() turns that letter back
    // into true.
    EXPECT_EQ(b->ppn, QStringLiteral("y"));
    EXPECT_TRUE(b->bkp());
    EXPECT_EQ(b->namaGroup, QStringLiteral("UMUM"));
    EXPECT_EQ(b->namaDept, QStringLiteral("UMUM"));
    EXPECT_EQ(jumlahLog(), 0);
}

TEST_F(UbahBarang, UpdateEtalaseMencatatKartu)
{
    // Both places hold stock, and in different amounts, so that a log balance counting just one of
    // them would show up as a wrong number.
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 16, jumlah_etalase = 4 WHERE kode = 'A1'"));
    const auto b = barang::bacaData(d.db(), QStringLiteral("A1"));
    ASSERT_TRUE(b);
    // Never given shelf data: no flag, counted as BKP.
    EXPECT_TRUE(b->ppn.isEmpty());
    EXPECT_TRUE(b->bkp());
    barang::Etalase e;
    e.kode = QStringLiteral("A1");
    e.kdGroup = e.kdDept = QStringLiteral("999");

    // Unchanged: no log row.
    e.jumlah = 4;
    // muat reads the row inside each save. That matters for the second one: the first save has
    // already written this form's shelf columns, and an older picture would no longer agree with
    // the row.
    simpan([&](Simpanan& s) { barang::perbaruiEtalase(s, e, muat(QStringLiteral("A1"), 16, 4, b->hpp), QStringLiteral("ADMIN"), QTime(9, 8, 7)); });
    EXPECT_EQ(jumlahLog(), 0);

    // The shelf goes from 4 to 9, which is 5 in. The balance in the log counts both places after
    // the change: 16 in the warehouse + 9 on the shelf = 25.
    e.jumlah = 9;
    simpan([&](Simpanan& s) { barang::perbaruiEtalase(s, e, muat(QStringLiteral("A1"), 16, 4, b->hpp), QStringLiteral("ADMIN"), QTime(9, 8, 7)); });
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT no_ref, namaP, masuk, keluar, sisa, harga, tanggal, "
                                                       "waktu, satuan, nama FROM keluar_masuk2"));
    ASSERT_TRUE(q.next());
    // Shelf and warehouse edits share this reference number; what tells them apart is the text in
    // namaP, "(Et)" for the shelf and "(Gd)" for the warehouse, followed by the user.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("000000"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Edit (Et) by: ADMIN"));
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 5);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 0);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 25);
    // The item's cost is 1,500.456; the log keeps it rounded to two decimals.
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 1500.46);
    // The date comes from the pinned clock, but the time is the one passed to the call, 09:08:07,
    // and not the clock's 10:00.
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("2026-03-05"));
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("09:08:07"));
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("PCS"));
    EXPECT_EQ(q.value(9).toString(), QStringLiteral("Gula"));
    // No second row: this also proves again that the earlier save with an unchanged quantity left
    // nothing in the log.
    EXPECT_FALSE(q.next());
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("jumlah_etalase")).toDouble(), 9);
    // The warehouse is not the shelf window's to change.
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("jumlah_akhir")).toDouble(), 16);
}

TEST_F(UbahBarang, SimpananDitolakBilaJumlahBerubahSejakDibuka)
{
    // Loaded: warehouse 10, shelf 2. Then a sale moves the warehouse, or a transfer the shelf.
    const barang::Dimuat dimuat = muat(QStringLiteral("A1"), 10, 2, 1500);
    barang::Etalase e;
    e.kode = QStringLiteral("A1");
    // Both forms ask for a quantity that differs from the stored one (5 for the shelf, 7 for the
    // warehouse), so a save let through would be seen in the stock and in the log.
    e.jumlah = 5;
    // Each statement leaves exactly one figure different from the loaded 10 and 2: first 9 and 2,
    // then 10 and 1, the second putting the warehouse back. Either edit must refuse either change,
    // even in the place it does not write, since the balance it would log adds up both.
    for (const char* geser : {"UPDATE barang SET jumlah_akhir = 9 WHERE kode = 'A1'",
                              "UPDATE barang SET jumlah_etalase = 1, jumlah_akhir = 10 WHERE kode = 'A1'"}) {
        SCOPED_TRACE(geser);
        d.jalankan(QString::fromLatin1(geser));
        // The figures are read after the change and before the attempts, so the checks below
        // compare with what the other movement left and not with the setup's 10 and 2.
        const double akhir = kolom(QStringLiteral("A1"), QStringLiteral("jumlah_akhir")).toDouble();
        const double rak = kolom(QStringLiteral("A1"), QStringLiteral("jumlah_etalase")).toDouble();
        EXPECT_EQ(tolakan([&](Simpanan& s) {
                      barang::koreksi(s, koreksiA1(7), dimuat, QStringLiteral("ADMIN"), QTime(9, 0));
                  }),
                  barang::pesanDataBerubah());
        EXPECT_EQ(tolakan([&](Simpanan& s) {
                      barang::perbaruiEtalase(s, e, dimuat, QStringLiteral("ADMIN"), QTime(9, 0));
                  }),
                  barang::pesanDataBerubah());
        EXPECT_EQ(jumlahLog(), 0);
        EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("jumlah_akhir")).toDouble(), akhir);
        EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("jumlah_etalase")).toDouble(), rak);
        // The form carried the name Gula Pasir; finding Gula shows that the refusal stopped the
        // whole edit and not the quantity alone.
        EXPECT_EQ(kolom(QStringLiteral("A1"), QStringLiteral("nama")).toString(), QStringLiteral("Gula"));
    }
}

TEST_F(UbahBarang, KoreksiMencatatJumlahGudang)
{
    // 10 → 7 with 12 on hand: 3 out, 9 left.
    simpan([&](Simpanan& s) {
        // The loaded quantities must equal the stored ones, 10 and 2, or the edit would be refused
        // as changed since it was opened.
        barang::koreksi(s, koreksiA1(7), muat(QStringLiteral("A1"), 10, 2, 1500.456), QStringLiteral("BUDI"), QTime(14, 5, 6));
    });
    QSqlQuery q = sql::jalankan(
        d.db(), QStringLiteral("SELECT no_ref, namaP, masuk, keluar, sisa, harga, waktu, nama FROM keluar_masuk2"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("000000"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Edit (Gd) by: BUDI"));
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 0);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 3);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 9);
    // The rounded cost is for the log row only. The journal below works from the full cost: 3 ×
    // 1,500.456 = 4,501.368, booked as 4,501.37, where 3 × 1,500.46 would give 4,501.38.
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 1500.46);
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("14:05:06"));
    // The log row already bears the new name typed in the same edit, not the name the item had
    // when it was opened.
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("Gula Pasir"));
    const auto b = barang::bacaData(d.db(), QStringLiteral("A1"));
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->jumlahAkhir, 7);
    EXPECT_EQ(b->nama, QStringLiteral("Gula Pasir"));
    EXPECT_DOUBLE_EQ(b->hargaJual, 1900);
    EXPECT_DOUBLE_EQ(b->hargaJualBig, 22000);
    EXPECT_DOUBLE_EQ(b->stokMin, 5);
    EXPECT_EQ(b->kdPemasok, QStringLiteral("P02"));
    EXPECT_FALSE(b->tidakAktif());
    // The setup stored 4 here; an item edit sets it to 0 whatever else it changes.
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("manual")).toDouble(), 0);
    // The 3 out move the books as a stock adjustment: 3 × 1,500.456 = 4,501.37 off the inventory.
    EXPECT_EQ(nilai(QStringLiteral("SELECT group_concat(baris, ', ') FROM (SELECT perkiraan || ' ' || debet || ' ' || "
                                   "kredit AS baris FROM djurnal ORDER BY perkiraan)"))
                  .toString(),
              QStringLiteral("01.131 0.0 4501.37, 05.111 4501.37 0.0"));

    // 7 → 10 with 9 on hand: 3 in, 12 left.
    simpan([&](Simpanan& s) {
        // The loaded cost is given as 1,500 although A1 was set up with 1,500.456, and the save
        // must still go through: a difference in cost is no reason to refuse an item edit.
        barang::koreksi(s, koreksiA1(10), muat(QStringLiteral("A1"), 7, 2, 1500), QStringLiteral("BUDI"), QTime(14, 6));
    });
    // Two rows are in the log by now, so the newest id is sorted first and only that row is read.
    q = sql::jalankan(d.db(), QStringLiteral("SELECT masuk, keluar, sisa FROM keluar_masuk2 ORDER BY id DESC"));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 3);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 0);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 12);

    // Unchanged quantity: no row, but `manual` is still reset.
    d.jalankan(QStringLiteral("UPDATE barang SET manual = 8 WHERE kode = 'A1'"));
    simpan([&](Simpanan& s) {
        barang::koreksi(s, koreksiA1(10), muat(QStringLiteral("A1"), 10, 2, 1500), QStringLiteral("BUDI"), QTime(14, 7));
    });
    EXPECT_EQ(jumlahLog(), 2);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("manual")).toDouble(), 0);

    // A conversion refused writes nothing.
    barang::Koreksi salah = koreksiA1(3);
    // Equal to the small unit PCS once case is ignored, which is refused with a conversion of 12.
    // The quantity 3 in the same form would otherwise have logged 7 out.
    salah.bunit = QStringLiteral("pcs");
    EXPECT_EQ(tolakan([&](Simpanan& s) {
                  barang::koreksi(s, salah, muat(QStringLiteral("A1"), 10, 2, 1500), QStringLiteral("BUDI"), QTime(14, 8));
              }),
              QStringLiteral("Satuan Normal Unit dan Big Unit tidak boleh sama "));
    EXPECT_EQ(jumlahLog(), 2);
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("jumlah_akhir")).toDouble(), 10);
}

// An item never flagged for VAT is shown as "BKP": saved so, it is stored as 'y', and "NON-BKP" as 'n'.
TEST_F(UbahBarang, KoreksiMenyimpanTandaPpnYangTampil)
{
    // The setup does not name this column, so it starts as NULL. The test depends on that: it has
    // to begin with an item that was never flagged.
    ASSERT_TRUE(kolom(QStringLiteral("A1"), QStringLiteral("ppn")).isNull());
    // The rounds build on each other: the first goes from NULL to 'y', the second from 'y' to 'n',
    // so the flag is shown to be replaced as well as filled in.
    for (const auto& [bkp, harap] : {std::pair{true, "y"}, std::pair{false, "n"}}) {
        barang::Koreksi k = koreksiA1(10);
        k.bkp = bkp;
        simpan([&](Simpanan& s) {
            // The picture is read anew in each round, so the 'y' saved by the first round is not
            // taken for another user's change in the second.
            barang::koreksi(s, k, muat(QStringLiteral("A1"), 10, 2, 1500.456), QStringLiteral("ADMIN"), QTime(9, 0));
        });
        EXPECT_EQ(kolom(QStringLiteral("A1"), QStringLiteral("ppn")).toString(), QLatin1String(harap));
    }
}

TEST_F(UbahBarang, NonaktifDanHapusDitolakDalamUrutan)
{
    // Each case: the setup, then the deactivation and deletion messages expected.
    const struct {
        // The setups add up, since all cases run on one database: shelf stock of 2; then a pending
        // line besides it; then the stock gone and the line still pending; then the line logged
        // but its sale waiting. Reordering the cases would change which refusal comes first.
        const char* keadaan;
        const char* nonaktif;
        const char* hapus;
    } kasus[] = {
        {"UPDATE barang SET jumlah_akhir = 0, jumlah_etalase = 2 WHERE kode = 'A2'",
         "Tidak bisa dinon-aktifkan. Persediaan barang di gudang / etalase masih ada !",
         "Tidak bisa dihapus. Persediaan barang di gudang / etalase masih ada !"},
        // Stock and a pending line at once: the stock is said first.
        {"INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, Status) VALUES ('K1', 'a2', 'b')",
         "Tidak bisa dinon-aktifkan. Persediaan barang di gudang / etalase masih ada !",
         "Tidak bisa dihapus. Persediaan barang di gudang / etalase masih ada !"},
        {"UPDATE barang SET jumlah_etalase = 0 WHERE kode = 'A2'",
         "Tidak bisa dinon-aktifkan. Data jumlah barang masih belum di-Update ! ",
         "Tidak bisa dihapus. Data jumlah barang masih belum di-Update ! "},
        // The line is in the log, but its sale is not yet imported.
        {"UPDATE TDL_DETAILTRANSAKSI SET Status = 's'; "
         "INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, Status) VALUES ('K1', 'b')",
         "Tidak bisa dinon-aktifkan. Masih ada transaksi barang yang belum di-Import !",
         "Tidak bisa dihapus. Masih ada transaksi barang yang belum di-Import !"},
    };
    barang::Koreksi k;
    k.kode = QStringLiteral("A2");
    k.nama = QStringLiteral("Teh");
    k.nunit = k.bunit = QStringLiteral("PCS");
    // The same form with this tick serves all the cases and the successful deactivation after
    // them; it is cleared only to make the item active again.
    k.tidakAktif = true;
    for (const auto& c : kasus) {
        SCOPED_TRACE(c.keadaan);
        d.jalankan(QString::fromLatin1(c.keadaan));
        // Stock is read after the setup and used for both the form and the loaded picture. The
        // edit then changes no quantity and meets no difference, which leaves the deactivation
        // test as the reason for the refusal.
        const auto b = barang::baca(d.db(), QStringLiteral("A2"));
        k.jumlah = b->jumlahAkhir;
        const barang::Dimuat dimuat = muat(QStringLiteral("A2"), b->jumlahAkhir, b->jumlahEtalase, b->hpp);
        // Caught here by hand instead of through tolakan because the type matters too: the refusal
        // has to be a BarangDitolak. ADD_FAILURE is reached when the save wrongly succeeds.
        try {
            simpan([&](Simpanan& s) { barang::koreksi(s, k, dimuat, QStringLiteral("ADMIN"), QTime(9, 0)); });
            ADD_FAILURE() << "deactivated";
        } catch (const barang::BarangDitolak& t) {
            EXPECT_EQ(t.pesan(), QString::fromUtf8(c.nonaktif));
        }
        try {
            simpan([&](Simpanan& s) { barang::hapus(s, QStringLiteral("A2")); });
            ADD_FAILURE() << "deleted";
        } catch (const barang::BarangDitolak& t) {
            EXPECT_EQ(t.pesan(), QString::fromUtf8(c.hapus));
        }
        // One check covers both attempts: the item is still there, so it was not deleted, and it
        // is still active.
        EXPECT_EQ(kolom(QStringLiteral("A2"), QStringLiteral("Status")).toString(), QStringLiteral("Aktif"));
    }

    // The sale imported: now it may be deactivated and made active again.
    d.jalankan(QStringLiteral("UPDATE TBL_TRANSAKSI SET Status = 's';"
                              "INSERT INTO keluar_masuk2 (inv_code, no_ref) VALUES ('A2', 'K1')"));
    // With no stock, the line logged, the sale imported and a log row under K1, none of the
    // refusals above applies any longer.
    simpan([&](Simpanan& s) { barang::koreksi(s, k, muat(QStringLiteral("A2"), 0, 0, 700), QStringLiteral("ADMIN"), QTime(9, 0)); });
    EXPECT_EQ(kolom(QStringLiteral("A2"), QStringLiteral("Status")).toString(), QStringLiteral("Tidak Aktif"));
    k.tidakAktif = false;
    simpan([&](Simpanan& s) { barang::koreksi(s, k, muat(QStringLiteral("A2"), 0, 0, 700), QStringLiteral("ADMIN"), QTime(9, 0)); });
    EXPECT_EQ(kolom(QStringLiteral("A2"), QStringLiteral("Status")).toString(), QStringLiteral("Aktif"));
    // Its cashier line and stock-log row still name it, so the file keeps it, and the log with it.
    EXPECT_EQ(tolakan([&](Simpanan& s) { barang::hapus(s, QStringLiteral("a2")); }),
              QStringLiteral("Barang A2: Barang ini sudah dipakai di transaksi, tidak dapat dihapus !\n"
                             "Data tidak disimpan."));
    EXPECT_EQ(kolom(QStringLiteral("A2"), QStringLiteral("kode")).toString(), QStringLiteral("A2"));
    // The one row is the one inserted by hand above. Switching the item off and on changed no
    // quantity and so logged nothing, and the refused deletion did not take the row away.
    EXPECT_EQ(jumlahLog(), 1);

    // An item that nothing names goes, whatever the case its code is typed in.
    d.jalankan(QStringLiteral("INSERT INTO barang (kode, nama, nunit, bunit, konversi, Status) "
                              "VALUES ('A3', 'Kopi', 'PCS', 'PCS', 1, 'Aktif')"));
    simpan([&](Simpanan& s) { barang::hapus(s, QStringLiteral("a3")); });
    EXPECT_FALSE(kolom(QStringLiteral("A3"), QStringLiteral("kode")).isValid());
    // A1 and A2 remain, so the item file still counts as filled after the deletion.
    EXPECT_TRUE(barang::adaBarang(d.db()));
}

// A till sale of A1 waits to be imported (one line already on the card, in DUS): the box size and
// the unit names stay as the till counted with them, the message naming the first waiting day;
// the rest of the edit, and the same names typed in another case, still save. Once the days are
// imported the box may change.
TEST_F(UbahBarang, SatuanDanKonversiTetapSelamaPenjualanKasirMenunggu)
{
    // K7 and K6 wait, K1 is imported. K6 is the earlier waiting day though it is inserted second,
    // so the message must say 12 December: neither the 14th, nor the 1st of the imported sale. Its
    // line is already 's' and written 'a1', so what counts is the status of the sale, and the code
    // is matched in any case.
    d.jalankan(QStringLiteral(
        "INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, TGL_TRANSAKSI, Status) VALUES "
        "('K7', '2026-12-14 09:00:00', 'b'), ('K6', '2026-12-12 10:00:00', 'b'), ('K1', '2026-12-01', 's');"
        "INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, satuan, JUMLAH_BARANG, Status) VALUES "
        "('K7', 'A1', 'PCS', 1, 'b'), ('K6', 'a1', 'DUS', 1, 's'), ('K1', 'A1', 'DUS', 1, 's')"));
    const QString ditolak = QStringLiteral("Satuan dan konversi barang A1 tidak bisa diubah. Masih ada penjualan "
                                           "kasir tanggal 12-12-2026 yang belum di-Import !");
    // Quantity and loaded figures match the stored ones, so a refusal can come only from what the
    // caller changed in the form. An empty text means the edit was saved.
    const auto koreksi = [&](const barang::Koreksi& k) {
        return tolakan([&](Simpanan& s) {
            barang::koreksi(s, k, muat(QStringLiteral("A1"), 10, 2, 1500.456), QStringLiteral("ADMIN"), QTime(9, 0));
        });
    };
    const struct {
        const char* nama;
        std::function<void(barang::Koreksi&)> ubah;
    } kasus[] = {
        {"box size", [](barang::Koreksi& k) { k.konversi = 10; }},
        {"big unit", [](barang::Koreksi& k) { k.bunit = QStringLiteral("KARTON"); }},
        {"small unit", [](barang::Koreksi& k) { k.nunit = QStringLiteral("BKS"); }},
    };
    for (const auto& c : kasus) {
        SCOPED_TRACE(c.nama);
        // A new form for every case, so each attempt differs from the stored item in a single
        // field.
        barang::Koreksi k = koreksiA1(10);
        c.ubah(k);
        EXPECT_EQ(koreksi(k), ditolak);
        // All three fields are compared in one text. The conversion is stored as a real number,
        // which is why it reads 12.0 when joined into it.
        EXPECT_EQ(kolom(QStringLiteral("A1"), QStringLiteral("nunit || '/' || bunit || '/' || konversi")).toString(),
                  QStringLiteral("PCS/DUS/12.0"));
    }
    barang::Koreksi k = koreksiA1(10);
    // DUS in another case is the same unit, so the lock does not apply and the rest of the edit,
    // such as the new name, is saved.
    k.bunit = QStringLiteral("dus");
    EXPECT_EQ(koreksi(k), QString());
    EXPECT_EQ(kolom(QStringLiteral("A1"), QStringLiteral("nama")).toString(), QStringLiteral("Gula Pasir"));

    d.jalankan(QStringLiteral("UPDATE TBL_TRANSAKSI SET Status = 's'"));
    // The same change from 12 to 10 that was refused above; the only thing that differs now is
    // that the sales are imported.
    k.konversi = 10;
    EXPECT_EQ(koreksi(k), QString());
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("konversi")).toDouble(), 10);
}

// A box changed under a waiting till line by a version that did not refuse it (12 → 10 here) can
// be put back to the box the line was written with: the one the file noted with the line, or, for
// a line written before the file noted boxes, the one the opening decided from its cost (1 DUS
// costed at 12 × the average noted with it). Any other box, or a line that tells nothing, keeps
// the lock.
TEST_F(UbahBarang, KonversiDapatDikembalikanKeYangDipakaiPenjualanKasir)
{
    // The order counts: the lines go in while A1 still holds 12 to the box, so 12 is noted with
    // them, and only then is the item set to 10 directly. The costs fit 12 as well: 12 × 1,500.456
    // = 18,005.47 for the DUS line and 2 × 1,500.456 = 3,000.91 for the PCS line.
    d.jalankan(QStringLiteral(
        "INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, TGL_TRANSAKSI, Status) VALUES ('K6', '2026-12-12 10:00:00', 'b');"
        "INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, satuan, JUMLAH_BARANG, hpp, Status) VALUES "
        "('K6', 'A1', 'DUS', 1, 18005.47, 's'), ('K6', 'A1', 'PCS', 2, 3000.91, 's');"
        "UPDATE barang SET konversi = 10 WHERE kode = 'A1'"));
    const auto koreksi = [&](double konversi) {
        barang::Koreksi k = koreksiA1(10);
        k.konversi = konversi;
        return tolakan([&](Simpanan& s) {
            barang::koreksi(s, k, muat(QStringLiteral("A1"), 10, 2, 1500.456), QStringLiteral("ADMIN"), QTime(9, 0));
        });
    };
    const QString ditolak = QStringLiteral("Satuan dan konversi barang A1 tidak bisa diubah. Masih ada penjualan "
                                           "kasir tanggal 12-12-2026 yang belum di-Import !");
    // The cases run in order on one database. The first is refused and leaves 10, the second saves
    // 12, so the later two set the item back to 10 themselves. In the last one the DUS line costs
    // 15,004.56 = 10 × 1,500.456, which tells a box of 10, and 12 is refused.
    const struct {
        const char* nama;
        const char* berkas;  // the file as an older version left it
        double konversi;
        QString tolakan;
    } kasus[] = {
        {"another box", "SELECT 1", 11, ditolak},
        {"the box noted with the lines", "SELECT 1", 12, QString()},
        {"lines of before, the big-unit line's cost tells 12",
         "UPDATE hpp_baris_kasir SET konversi = NULL; UPDATE barang SET konversi = 10;"
         "UPDATE TDL_DETAILTRANSAKSI SET Status = 'b'", 12, QString()},
        {"lines of before whose cost tells another box",
         "UPDATE hpp_baris_kasir SET konversi = NULL; UPDATE barang SET konversi = 10; "
         "UPDATE TDL_DETAILTRANSAKSI SET hpp = 15004.56 WHERE satuan = 'DUS'",
         12, ditolak},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        // Clearing the noted boxes has to come before the step below, which fills in those that
        // are empty from the cost of the lines.
        d.jalankan(QString::fromLatin1(k.berkas));
        // Opened again: the boxes the file did not note are decided.
        skema::putuskan(d.db(), QStringLiteral("konversi-baris-kasir.sql"));
        EXPECT_EQ(koreksi(k.konversi), k.tolakan);
        // A refused case must leave the 10 it started from; an accepted one must have stored the
        // conversion asked for.
        EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("konversi")).toDouble(),
                         k.tolakan.isEmpty() ? k.konversi : 10);
    }
}

TEST_F(UbahBarang, NonaktifSambilMengnolkanJumlahDitolak)
{
    // Ticked inactive and 0 typed in one update: the stored 10 decides.
    barang::Koreksi k = koreksiA1(0);
    k.tidakAktif = true;
    // The shelf is emptied so that the 10 in the warehouse is the only stock left to refuse the
    // edit.
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_etalase = 0 WHERE kode = 'A1'"));
    EXPECT_EQ(tolakan([&](Simpanan& s) {
                  barang::koreksi(s, k, muat(QStringLiteral("A1"), 10, 0, 1500), QStringLiteral("ADMIN"), QTime(9, 0));
              }),
              QStringLiteral("Tidak bisa dinon-aktifkan. Persediaan barang di gudang / etalase masih ada !"));
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("jumlah_akhir")).toDouble(), 10);
    // The name and the typed 0 came in the same form as the tick; none of them may be saved when
    // the deactivation is refused.
    EXPECT_EQ(kolom(QStringLiteral("A1"), QStringLiteral("nama")).toString(), QStringLiteral("Gula"));
    EXPECT_EQ(jumlahLog(), 0);
}

TEST_F(UbahBarang, UbahHppHanyaTigaKolom)
{
    const auto sebelum = barang::bacaData(d.db(), QStringLiteral("A1"));
    // The item as read goes in first, as what the window loaded; after it come the new name, the
    // last purchase price and the cost.
    simpan([&](Simpanan& s) { barang::ubahHpp(s, *sebelum, QStringLiteral("Gula Lokal"), 1450, 1475); });
    const auto sesudah = barang::bacaData(d.db(), QStringLiteral("A1"));
    ASSERT_TRUE(sebelum && sesudah);
    EXPECT_EQ(sesudah->nama, QStringLiteral("Gula Lokal"));
    EXPECT_DOUBLE_EQ(sesudah->hargaBeli, 1450);
    EXPECT_DOUBLE_EQ(sesudah->hpp, 1475);
    EXPECT_DOUBLE_EQ(sesudah->jumlahAkhir, sebelum->jumlahAkhir);
    EXPECT_DOUBLE_EQ(sesudah->hargaJual, sebelum->hargaJual);
    EXPECT_DOUBLE_EQ(sesudah->stokMin, sebelum->stokMin);
    // Unlike the item edit, which resets this column to 0, the cost edit leaves the setup's 4
    // alone.
    EXPECT_DOUBLE_EQ(kolom(QStringLiteral("A1"), QStringLiteral("manual")).toDouble(), 4);
    EXPECT_EQ(jumlahLog(), 0);
}

// The item edit and the shelf data write back every column they show: when another user changed
// one of those since they were loaded, A's save is refused, naming the item.
TEST_F(UbahBarang, KoreksiDanEtalaseDitolakBilaKolomnyaDiubahPenggunaLain)
{
    uji::DuaPengguna dua(d);
    // The quantity 10 is what A1 holds, so in these cases a difference in stock cannot be what
    // gets A's edit refused.
    const auto koreksiA = [this](Simpanan& s, const barang::Dimuat& m) {
        barang::koreksi(s, koreksiA1(10), m, QStringLiteral("ADMIN"), QTime(9, 0));
    };
    const auto etalaseA = [](Simpanan& s, const barang::Dimuat& m) {
        barang::Etalase e;
        e.kode = m.kode;
        // The loaded shelf quantity is given back unchanged, which leaves the columns changed by B
        // as the reason for the refusal.
        e.jumlah = m.jumlahEtalase;
        barang::perbaruiEtalase(s, e, m, QStringLiteral("ADMIN"), QTime(9, 0));
    };
    const auto hargaB = [](Simpanan& s) {
        const barang::Barang b = *barang::baca(s.db(), QStringLiteral("A1"));
        // The new prices are the stored ones plus 10, not fixed amounts, because this runs in two
        // cases: fixed prices would change nothing the second time, and A's save would rightly go
        // through.
        barang::ubahHargaJual(s, b, {b.hargaJual + 10, b.hargaJual1 + 10, b.hargaJual2 + 10, 0, 0, 0});
    };
    const auto namaB = [this](Simpanan& s) {
        barang::Koreksi k = koreksiA1(10);
        k.nama = QStringLiteral("Gula Aren");
        // B reads the item inside its own save, so its picture is current and the edit succeeds
        // even after the earlier cases have changed the item.
        barang::koreksi(s, k, *barang::bacaData(s.db(), QStringLiteral("A1")), QStringLiteral("BUDI"), QTime(9, 0));
    };
    const auto barcodeB = [](Simpanan& s) {
        const barang::Dimuat m = *barang::bacaData(s.db(), QStringLiteral("A1"));
        barang::Etalase e;
        e.kode = m.kode;
        e.jumlah = m.jumlahEtalase;
        e.barcode = QStringLiteral("899123");
        barang::perbaruiEtalase(s, e, m, QStringLiteral("BUDI"), QTime(9, 0));
    };
    struct Kasus {
        const char* nama;
        // A's writer is handed the picture loaded before B saved, while B's takes no such argument
        // and reads the item for itself.
        std::function<void(Simpanan&, const barang::Dimuat&)> simpanA;
        std::function<void(Simpanan&)> olehB;
    };
    const Kasus kasus[] = {{"item edit after a rename", koreksiA, namaB},
                           {"item edit after new prices", koreksiA, hargaB},
                           {"shelf data after new prices", etalaseA, hargaB},
                           {"shelf data after a new barcode", etalaseA, barcodeB}};
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        // A loads anew in every case, before B writes, so what refuses A is the change made in
        // this case and not one left over from an earlier case.
        const barang::Dimuat dimuatA = *barang::bacaData(dua.a, QStringLiteral("A1"));
        Simpanan b(dua.b, QStringLiteral("01"));
        k.olehB(b);
        // B has to be finished before A opens its save; A must meet a stored change, not a save
        // that is still open on the other connection.
        b.selesai();
        uji::harusDitolak(
            dua.a,
            [&] {
                // The opening, the edit and the finish all lie inside the action, so the refusal
                // is caught at whichever step it is raised.
                Simpanan a(dua.a, QStringLiteral("01"));
                k.simpanA(a, dimuatA);
                a.selesai();
            },
            QStringLiteral("A1"));
    }
}

// The cost edit and the price window show what they loaded (the cost edit its name, last purchase
// price and cost; the price window the six prices with their margins over the cost): when another
// edit or a purchase moved those since, A's save of what it showed is refused.
TEST_F(UbahBarang, UbahHppDanHargaDitolakBilaBerubahSejakDimuat)
{
    uji::DuaPengguna dua(d);
    const std::pair<const char*, std::function<void(Simpanan&, const barang::Barang&)>> simpanA[] = {
        {"cost edit", [](Simpanan& s, const barang::Barang& b) { barang::ubahHpp(s, b, QStringLiteral("Gula Lokal"), 1450, 1475); }},
        {"price window", [](Simpanan& s, const barang::Barang& b) { barang::ubahHargaJual(s, b, {2000, 2100, 2200, 0, 0, 0}); }},
    };
    // All four pairs run on one database, so each of B's writers runs twice. The purchase between
    // the two cost edits moves the cost away from 1,600; without it, the second edit to 1,600
    // would change nothing and A would have nothing to be refused for.
    const std::pair<const char*, std::function<void(Simpanan&)>> olehB[] = {
        {"another cost edit",
         [](Simpanan& s) { barang::ubahHpp(s, *barang::baca(s.db(), QStringLiteral("A1")), QStringLiteral("Gula"), 1400, 1600); }},
        {"a purchase",
         [](Simpanan& s) {
             // 12 pieces at 1,700 with a total of 12 × 1,700 = 20,400: the item's cost and last
             // purchase price move without anyone having opened an edit window.
             kartu::catatPembelian(s, {.kode = QStringLiteral("A1"), .tanggal = QDate(2026, 3, 5), .noRef = QStringLiteral("PT1"),
                                       .masuk = 12, .harga = 1700},
                                   12 * 1700);
         }},
    };
    // The name simpan bound here is A's writer from the table and hides the fixture's method, so
    // the saves below are opened and finished by hand on their own connections.
    for (const auto& [namaA, simpan] : simpanA)
        for (const auto& [namaB, ubah] : olehB) {
            SCOPED_TRACE(std::string(namaA) + " after " + namaB);
            const barang::Barang dimuatA = *barang::baca(dua.a, QStringLiteral("A1"));
            Simpanan b(dua.b, QStringLiteral("01"));
            ubah(b);
            b.selesai();
            uji::harusDitolak(
                dua.a,
                [&] {
                    Simpanan a(dua.a, QStringLiteral("01"));
                    simpan(a, dimuatA);
                    a.selesai();
                },
                QStringLiteral("A1"));
        }
}

TEST_F(UbahBarang, BarangTidakAktifDicariDanDiaktifkan)
{
    // C2 goes in before C1 and its name sorts first too, so the list expected below, C1 then C2,
    // can only come from sorting by code.
    d.jalankan(QStringLiteral("INSERT INTO barang (kode, nama, Status) VALUES "
                              "('C2', 'Kecap Manis', 'Tidak Aktif'), ('C1', 'Saus 50%', 'Tidak Aktif')"));
    const auto kode = [](const QVector<barang::BarisBarang>& v) {
        QStringList k;
        for (const auto& b : v)
            k << b.kode;
        return k;
    };
    EXPECT_EQ(kode(barang::daftarTidakAktif(d.db())), (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}));
    EXPECT_EQ(barang::daftarTidakAktif(d.db()).first().status, QStringLiteral("Tidak Aktif"));
    // Spaces around the text are dropped, case is ignored, and the match may lie in the middle of
    // the name: " manis " finds Kecap Manis.
    EXPECT_EQ(kode(barang::cariTidakAktif(d.db(), barang::CariBarang::Nama, QStringLiteral(" manis "))),
              QStringList{QStringLiteral("C2")});
    // A percent sign in the search text must still find the name that contains one.
    EXPECT_EQ(kode(barang::cariTidakAktif(d.db(), barang::CariBarang::Nama, QStringLiteral("50%"))),
              QStringList{QStringLiteral("C1")});
    EXPECT_EQ(kode(barang::cariTidakAktif(d.db(), barang::CariBarang::Kode, QStringLiteral("c2"))),
              QStringList{QStringLiteral("C2")});
    // Searching by code does not look at names, and the item called Gula is active anyway, so
    // nothing is found.
    EXPECT_TRUE(barang::cariTidakAktif(d.db(), barang::CariBarang::Kode, QStringLiteral("Gula")).isEmpty());
    simpan([&](Simpanan& s) { barang::aktifkan(s, QStringLiteral("C2")); });
    // Once active, the item has to leave this list as well as have its Status changed.
    EXPECT_EQ(kode(barang::daftarTidakAktif(d.db())), QStringList{QStringLiteral("C1")});
    EXPECT_EQ(kolom(QStringLiteral("C2"), QStringLiteral("Status")).toString(), QStringLiteral("Aktif"));
}

TEST_F(UbahBarang, JudulGroupDanKeterangan)
{
    // 'k1' stored by the settings window stays; the missing ones take the shelf window's defaults.
    d.jalankan(QStringLiteral("INSERT INTO tambahan (aplikasi, Status) VALUES ('Kode Pemasok', 'k1');"
                              "INSERT INTO TBL_GROUP (KD_GROUP, NM_GROUP) VALUES ('G2', 'MINUMAN');"
                              "INSERT INTO TBL_DEPT (CODE_DEPT, CODE_GROUP, NAMA_DEPT) VALUES "
                              "('D2', 'G2', 'SIRUP'), ('D1', 'G2', 'TEH'), ('D9', '999', 'LAIN');"
                              "UPDATE barang SET keterangan2 = 'Rak 1'; "
                              "INSERT INTO barang (kode, keterangan2) VALUES ('A3', 'Rak 0')"));
    const barang::JudulEtalase j = barang::judulEtalase(d.db());
    EXPECT_EQ(j.h1, QStringLiteral("Cover"));
    EXPECT_EQ(j.h2, QStringLiteral("Harga Jual 1"));
    EXPECT_EQ(j.h3, QStringLiteral("Harga Jual 2"));
    EXPECT_EQ(j.k1, QStringLiteral("Kode Pemasok"));
    EXPECT_EQ(j.k2, QStringLiteral("Letak Rak"));
    EXPECT_EQ(j.k3, QStringLiteral("Expired"));
    // A second call finds all six titles stored. The count after it must still be 6, one row per
    // key, so the defaults are not inserted again.
    barang::judulEtalase(d.db());
    EXPECT_EQ(
        nilai(QStringLiteral("SELECT COUNT(*) FROM tambahan WHERE Status IN ('h1','h2','h3','k1','k2','k3')")).toInt(),
        6);

    const auto g = barang::daftarGroup(d.db());
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].kode, QStringLiteral("999"));
    EXPECT_EQ(g[1].nama, QStringLiteral("MINUMAN"));
    // Filtered by group with case ignored: 'g2' gives D2 and D1, and leaves out D9, which belongs
    // to 999.
    const auto dept = barang::daftarDept(d.db(), QStringLiteral("g2"));
    ASSERT_EQ(dept.size(), 2);
    EXPECT_EQ(dept[0].kode, QStringLiteral("D2"));  // table order
    EXPECT_EQ(dept[1].nama, QStringLiteral("TEH"));
    // A1 and A2 both hold 'Rak 1', yet it is listed once, and 'Rak 0' comes first though its item
    // was added last: the values are distinct and sorted.
    EXPECT_EQ(barang::nilaiKeterangan(d.db(), 2), (QStringList{QStringLiteral("Rak 0"), QStringLiteral("Rak 1")}));
    // No item has anything in the third column, and empty values are not offered as a choice.
    EXPECT_TRUE(barang::nilaiKeterangan(d.db(), 3).isEmpty());
    // The columns are numbered 1 to 3; a number outside them gives an empty list and not an error.
    EXPECT_TRUE(barang::nilaiKeterangan(d.db(), 4).isEmpty());
}

}  // namespace
