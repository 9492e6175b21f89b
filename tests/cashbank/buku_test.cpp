// The cash and bank books: what one entry writes, its numbers from the shared counters, the
// bank's copies, a failed save, and the schema brought up on an older file.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "cashbank/bank.h"
#include "cashbank/buku.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using kasbank::Arah;
using kasbank::Buku;

namespace {

// Each save in this file runs as this user, and the two counter helpers below name the same '01'
// in their SQL, so a change here has to be made there too.
const QString user = QStringLiteral("01");

// gtest builds a new fixture for each test, so each one starts from its own database with one bank
// added and its counters not yet moved by another test.
class BukuKasBank : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected numbers carry this month: KM0326010001 has the "0326" of March 2026.
        // Without a fixed clock they would change with the day the tests run.
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        d.jalankan(QStringLiteral(
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES "
            "('BCA', 'Bank BCA', '01.112', 'Bank BCA', '0123')"));
    }
    // The clock is set outside the fixture and would outlive it, so an empty time takes the fixed
    // day away before another test runs.
    void TearDown() override { jam::setel({}); }

    QVariant nilai(const QString& perintah, const QVariantList& p = {}) const
    {
        // A query that finds no row gives an empty QVariant, which reads as 0 or as empty text in
        // the comparisons.
        return sql::satuNilai(d.db(), perintah, p).value_or(QVariant());
    }
    void setelPenghitung(const QString& kolom, int n) const
    {
        // A column name cannot be bound as a parameter, so it goes into the SQL text; pass only
        // names written in the test.
        d.jalankan(QStringLiteral("UPDATE hitung SET %1 = %2 WHERE user_id = '01'").arg(kolom).arg(n));
    }
    int penghitung(const QString& kolom) const
    {
        return nilai(QStringLiteral("SELECT %1 FROM hitung WHERE user_id = '01'").arg(kolom)).toInt();
    }

    // The entry is dated 4 March, one day before the clock, so a stored date can be told from the
    // day of the save. An empty `jumlah` gives an entry without lines, which the refusal test
    // needs.
    static kasbank::Entri entri(Buku buku, Arah arah, QList<double> jumlah = {100})
    {
        kasbank::Entri e;
        e.buku = buku;
        e.arah = arah;
        e.tanggal = QDate(2026, 3, 4);
        e.noRef = QStringLiteral("REF-1");
        e.keterangan = QStringLiteral("Uji");
        // A cash entry leaves the bank unset; its head takes its account from `akunKas` or the
        // 'kas' link instead.
        if (buku == Buku::Bank)
            e.bank = bank::Databank{QStringLiteral("BCA"), QStringLiteral("Bank BCA"), QStringLiteral("0123"),
                                    QStringLiteral("01.112"), QStringLiteral("Bank BCA")};
        // The lines differ only in their amounts, so {100, 200, 300} gives three rows on 04.111
        // and a head of 600.
        for (double j : jumlah)
            e.baris.append({QStringLiteral("04.111"), QStringLiteral("Penjualan"), j});
        return e;
    }

    // If tulisBuku() throws, selesai() is never reached and the Simpanan goes out of scope
    // unfinished, which undoes its writes.
    QString tulis(const kasbank::Entri& e) const
    {
        Simpanan s(d.db(), user);
        const QString nomor = kasbank::tulisBuku(s, e);
        s.selesai();
        return nomor;
    }

    uji::DatabaseUji d;
};

// The head and its lines stand on opposite sides: the cash account is debited 100 + 200 + 300 =
// 600 and each line is credited with its own amount.
TEST_F(BukuKasBank, PenerimaanKasMenulisKepalaDanBarisDiSisiKreditBaris)
{
    const QString nomor = tulis(entri(Buku::Kas, Arah::Masuk, {100, 200, 300}));
    EXPECT_EQ(nomor, QStringLiteral("KM0326010001"));

    QSqlQuery h = sql::jalankan(d.db(), QStringLiteral(
        "SELECT nomor, tanggal, no_ref, keterangan, debet, kredit, tipe, perkiraan, deskripsi FROM hkasbank"));
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString(), nomor);
    EXPECT_EQ(h.value(1).toString(), QStringLiteral("2026-03-04"));
    EXPECT_EQ(h.value(2).toString(), QStringLiteral("REF-1"));
    EXPECT_EQ(h.value(3).toString(), QStringLiteral("Uji"));
    EXPECT_DOUBLE_EQ(h.value(4).toDouble(), 600);
    EXPECT_DOUBLE_EQ(h.value(5).toDouble(), 0);
    EXPECT_EQ(h.value(6).toString(), QStringLiteral("i"));
    // The 'kas' link of the template.
    EXPECT_EQ(h.value(7).toString(), QStringLiteral("01.111"));
    EXPECT_EQ(h.value(8).toString(), QStringLiteral("Kas"));
    EXPECT_FALSE(h.next());

    // SQLite writes a REAL as "100.0" when it joins it to text, so this also checks that the
    // amounts are stored as REAL. The rowid order shows the lines were written in the order given.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nomor || ' ' || tanggal || ' ' || perkiraan || ' ' || debet || "
                                                "' ' || kredit FROM dkasbank ORDER BY rowid")),
              (QStringList{nomor + " 2026-03-04 04.111 0.0 100.0", nomor + " 2026-03-04 04.111 0.0 200.0",
                           nomor + " 2026-03-04 04.111 0.0 300.0"}));
    // Only the heads are split by book; the lines of both books go to dkasbank.
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM hbank")).toInt(), 0);
}

// The reverse of a receipt, for both books: the head is credited 250 + 50 = 300, the lines are
// debited the same total, and the type is 'o' instead of 'i'.
TEST_F(BukuKasBank, PembayaranMenulisKreditKepalaDanDebetBaris)
{
    for (Buku buku : {Buku::Kas, Buku::Bank}) {
        const QString tabel = buku == Buku::Kas ? QStringLiteral("hkasbank") : QStringLiteral("hbank");
        const QString nomor = tulis(entri(buku, Arah::Keluar, {250, 50}));
        SCOPED_TRACE(nomor.toStdString());
        EXPECT_EQ(nilai(QStringLiteral("SELECT tipe || ' ' || debet || ' ' || kredit FROM %1 WHERE nomor = ?").arg(tabel),
                        {nomor})
                      .toString(),
                  QStringLiteral("o 0.0 300.0"));
        EXPECT_EQ(nilai(QStringLiteral("SELECT SUM(debet) || ' ' || SUM(kredit) FROM dkasbank WHERE nomor = ?"), {nomor})
                      .toString(),
                  QStringLiteral("300.0 0.0"));
    }
}

TEST_F(BukuKasBank, NomorDariPenghitungBersama)
{
    struct Kasus {
        const char* nama;
        const char* kolom;
        // The counter holds the last sequence used, so a start of 6 makes the next number end in
        // 0007.
        int awal;
        QList<std::pair<Buku, Arah>> entri;
        QStringList nomor;
        // One step per entry saved: 6 and two entries give 8, while 9999 wraps to 1 and the second
        // entry leaves 2.
        int akhir;
    };
    const Kasus kasus[] = {
        {"KM dan KK berbagi KM", "KM", 6, {{Buku::Kas, Arah::Masuk}, {Buku::Kas, Arah::Keluar}},
         {"KM0326010007", "KK0326010008"}, 8},
        {"BM dan BK berbagi BM", "BM", 41, {{Buku::Bank, Arah::Keluar}, {Buku::Bank, Arah::Masuk}},
         {"BK0326010042", "BM0326010043"}, 43},
        {"9999 kembali ke 0001", "KM", 9999, {{Buku::Kas, Arah::Masuk}, {Buku::Kas, Arah::Masuk}},
         {"KM0326010001", "KM0326010002"}, 2},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        // Set again for each case, because the cases share one database: the first leaves KM at 8
        // and the third needs 9999.
        setelPenghitung(QString::fromLatin1(k.kolom), k.awal);
        QStringList nomor;
        for (const auto& [buku, arah] : k.entri)
            nomor << tulis(entri(buku, arah));
        EXPECT_EQ(nomor, k.nomor);
        EXPECT_EQ(penghitung(QString::fromLatin1(k.kolom)), k.akhir);
    }
    // The other counter never moves.
    EXPECT_EQ(penghitung(QStringLiteral("GL")), 0);
}

TEST_F(BukuKasBank, NomorMemakaiBulanHariIniAtauBulanNomorDiLayar)
{
    // Dated last month but made today: today's "MMYY".
    kasbank::Entri lalu = entri(Buku::Kas, Arah::Masuk);
    // If the number followed the entry's date, it would carry "0226" here.
    lalu.tanggal = QDate(2026, 2, 27);
    EXPECT_EQ(tulis(lalu), QStringLiteral("KM0326010001"));

    // The cash and bank window's shown number keeps its month; the prefix follows the direction
    // and the sequence the counter at the save.
    kasbank::Entri layar = entri(Buku::Bank, Arah::Keluar);
    // Only the "0226" of this number survives. Its BM becomes BK because the entry is a payment,
    // and its 0001 gives way to 0005, the one after the counter's 4.
    layar.nomorDiLayar = QStringLiteral("BM0226010001");
    setelPenghitung(QStringLiteral("BM"), 4);
    EXPECT_EQ(tulis(layar), QStringLiteral("BK0226010005"));
}

// A bank entry keeps the bank as it was at the save, so renaming or deleting the bank later leaves
// the book's old rows unchanged.
TEST_F(BukuKasBank, EntriBankMenyimpanSalinanBank)
{
    const QString nomor = tulis(entri(Buku::Bank, Arah::Masuk, {75}));
    {
        // Each save has a block of its own, so its Simpanan is gone before the next one starts.
        Simpanan s(d.db(), user);
        // The code is given in lower case, yet the row is still found as 'BCA' below. The last
        // argument is the bank as read before the change; taking it with `*` needs the row to
        // exist.
        bank::ubah(s, {QStringLiteral("bca"), QStringLiteral("BCA Baru"), QStringLiteral("01.113"),
                       QStringLiteral("Bank Mandiri")},
                   *bank::baca(d.db(), QStringLiteral("BCA")));
        s.selesai();
    }
    const QString salinan = QStringLiteral(
        "SELECT kode_bank || '|' || nama_bank || '|' || perkiraan || '|' || deskripsi FROM hbank WHERE nomor = ?");
    EXPECT_EQ(nilai(salinan, {nomor}).toString(), QStringLiteral("BCA|Bank BCA|01.112|Bank BCA"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT nama FROM bank WHERE kode = 'BCA'")).toString(), QStringLiteral("BCA Baru"));
    {
        Simpanan s(d.db(), user);
        bank::hapus(s, *bank::baca(d.db(), QStringLiteral("BCA")));
        s.selesai();
    }
    EXPECT_EQ(nilai(salinan, {nomor}).toString(), QStringLiteral("BCA|Bank BCA|01.112|Bank BCA"));
}

TEST_F(BukuKasBank, AkunKasDariPemanggilDanPenolakan)
{
    // The cashier import gives its own cash account.
    kasbank::Entri e = entri(Buku::Kas, Arah::Masuk);
    // An account given by the caller wins over the 'kas' link, so the head shows 01.119 and not
    // 01.111.
    e.akunKas = kasbank::AkunKas{QStringLiteral("01.119"), QStringLiteral("Kas Kasir")};
    const QString nomor = tulis(e);
    EXPECT_EQ(nilai(QStringLiteral("SELECT perkiraan || ' ' || deskripsi FROM hkasbank WHERE nomor = ?"), {nomor})
                  .toString(),
              QStringLiteral("01.119 Kas Kasir"));

    // Refused before anything is written or numbered: no line, a bank entry without a bank, no
    // 'kas' link.
    kasbank::Entri tanpaBaris = entri(Buku::Kas, Arah::Masuk, {});
    kasbank::Entri tanpaBank = entri(Buku::Bank, Arah::Masuk);
    tanpaBank.bank.reset();
    // With no `akunKas` this entry depends on the link that the next line deletes.
    kasbank::Entri tanpaKas = entri(Buku::Kas, Arah::Keluar);
    d.jalankan(QStringLiteral("DELETE FROM penghubung WHERE kode = 'kas'"));
    for (const kasbank::Entri* x : {&tanpaBaris, &tanpaBank, &tanpaKas})
        EXPECT_THROW(tulis(*x), GalatData);
    // The 1 comes from the accepted entry above; the refused ones used no number.
    EXPECT_EQ(penghitung(QStringLiteral("KM")), 1);
    EXPECT_EQ(penghitung(QStringLiteral("BM")), 0);
}

TEST_F(BukuKasBank, SimpanGagalSetelahKepalaTidakMeninggalkanApaPun)
{
    setelPenghitung(QStringLiteral("BM"), 6);
    // The failing INSERT throws before selesai(), after the head, the lines and the number were
    // written. All of them have to go back together.
    EXPECT_THROW(
        {
            Simpanan s(d.db(), user);
            kasbank::tulisBuku(s, entri(Buku::Bank, Arah::Masuk, {10, 20}));
            // The caller's journal fails after the entry was written.
            sql::jalankan(d.db(), QStringLiteral("INSERT INTO tabel_tidak_ada VALUES (1)"));
            s.selesai();
        },
        GalatDatabase);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM hbank")).toInt(), 0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM dkasbank")).toInt(), 0);
    EXPECT_EQ(penghitung(QStringLiteral("BM")), 6);
    // A lock left behind by the failed save would block the save that follows.
    EXPECT_TRUE(kunciBebas(d.db()));
    // The next entry takes the number the failed one would have had.
    EXPECT_EQ(tulis(entri(Buku::Bank, Arah::Masuk)), QStringLiteral("BM0326010007"));
}

TEST(SkemaKasBank, BerkasLamaMendapatKolomBaru)
{
    // An empty database is enough, as the test builds its old tables itself and needs neither the
    // fixture's bank nor its clock.
    uji::DatabaseUji d(uji::DatabaseUji::Isi::Kosong);
    // A file from before the books had their amounts.
    d.jalankan(QStringLiteral("DROP TABLE hkasbank; DROP TABLE hbank; DROP TABLE dkasbank; DROP TABLE bank;"
                              "CREATE TABLE hkasbank (nomor TEXT, tanggal TEXT);"
                              "CREATE TABLE hbank (nomor TEXT, tanggal TEXT);"
                              "CREATE TABLE dkasbank (nomor TEXT, tanggal TEXT);"
                              "INSERT INTO hkasbank VALUES ('KM0126010001', '2026-01-02');"));
    skema::terapkan(d.db());
    // The columns come back in table order, so the two old ones stay first and the new ones follow
    // them.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT name FROM pragma_table_info('hbank')")),
              (QStringList{"nomor", "tanggal", "no_ref", "keterangan", "debet", "kredit", "tipe", "kode_bank",
                           "nama_bank", "perkiraan", "deskripsi"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT name FROM pragma_table_info('dkasbank')")).size(), 6);
    // The old row must read 0.0 and not NULL, since one NULL would turn the whole joined text into
    // NULL.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nomor || ' ' || debet || ' ' || kredit FROM hkasbank")),
              QStringList{"KM0126010001 0.0 0.0"});
    // The bank table was dropped above and not made again, so here the schema had to create a
    // table, not extend one.
    EXPECT_TRUE(sql::adaTabel(d.db(), QStringLiteral("bank")));
}

}  // namespace
