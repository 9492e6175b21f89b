// The supplier and salesman rules against a real database: saving, the used-code refusal (also
// by the table itself), deactivation with open payables, deletion, reactivation, the lists and
// searches, repeated codes, and the payables the supplier windows read.
#include <gtest/gtest.h>

#include "core/setup_awal.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/kode.h"
#include "masterdata/pemasok.h"
#include "masterdata/salesman.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;

namespace {

// Exercises the supplier and salesman rules by saving records, changing them and reading back what
// is stored. contoh builds a supplier that passes each check, and a test alters the one field it
// is about. The fixture's tambah saves it through a Simpanan for user 01 that is completed with
// selesai, and the result is read through the masterdata functions or plain SQL. Raw statements on
// the fixture's database put rows into states the save does not produce, such as a used or
// inactive supplier. A refusal arrives as GalatData carrying the message, one from the table
// itself as GalatDatabase.
pemasok::Pemasok contoh(const QString& kode, const QString& nama = QStringLiteral("PT Contoh"))
{
    pemasok::Pemasok p;
    p.kode = kode;
    p.nama = nama;
    p.tglRegistrasi = QDate(2026, 3, 1);
    p.batasKredit = 1500000;
    p.perkiraan = QStringLiteral("02.111");
    p.deskripsi = QStringLiteral("Hutang Dagang");
    p.telepon = QStringLiteral("0812");
    return p;
}

// GoogleTest builds a new fixture object for each TEST_F, so each supplier test gets its own d and
// no rows carry over from another test.
class Pemasok : public ::testing::Test {
protected:
    // A refusal thrown by pemasok::tambah leaves before selesai is reached. The refusal tests
    // count on that: an abandoned Simpanan must leave no row and no new last code.
    void tambah(const pemasok::Pemasok& p)
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        pemasok::tambah(s, p);
        s.selesai();
    }
    // The value comes back as text, so counts are compared with strings such as "1".
    QString nilai(const QString& perintah, const QVariantList& v = {}) const { return uji::nilai(d.db(), perintah, v); }
    // A payable of a supplier: date, number, rest, status.
    void hutang(const QString& kode, const QString& tanggal, const QString& nomor, double sisa,
                const QString& status = QStringLiteral("b"))
    {
        uji::tambahHutang(d.db(), kode, tanggal, nomor, sisa, status);
    }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(Pemasok, SimpanMenulisPemasokBaruDanTandanya)
{
    // With no supplier saved yet the last code reads "-", not an empty string.
    EXPECT_EQ(pemasok::kodeTerakhir(d.db()), QStringLiteral("-"));
    // The blanks around the code are deliberate, and the lookup below uses "p01": the save trims
    // the code, and reading ignores case.
    tambah(contoh(QStringLiteral(" P01 ")));
    const auto p = pemasok::baca(d.db(), QStringLiteral("p01"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->kode, QStringLiteral("P01"));  // stored trimmed
    EXPECT_EQ(p->status, QStringLiteral("b"));
    EXPECT_EQ(p->status2, QStringLiteral("a"));
    EXPECT_EQ(p->tglRegistrasi, QDate(2026, 3, 1));
    EXPECT_DOUBLE_EQ(p->batasKredit, 1500000);
    // contoh never sets alamat, yet it reads back as "-". An emptied field is a different case:
    // the next test clears fax and is refused.
    EXPECT_EQ(p->alamat, QStringLiteral("-"));
    EXPECT_EQ(pemasok::kodeTerakhir(d.db()), QStringLiteral("P01"));
    // Saving a supplier marks only the supplier step of the setup as done; the customer step must
    // stay open.
    EXPECT_TRUE(setup_awal::selesai(d.db(), QStringLiteral("pemasok")));
    EXPECT_FALSE(setup_awal::selesai(d.db(), QStringLiteral("pelanggan")));

    // The setting row is kept, not added again.
    tambah(contoh(QStringLiteral("P02")));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM tambahan WHERE Status = 'pm'")), QStringLiteral("1"));
    EXPECT_EQ(pemasok::kodeTerakhir(d.db()), QStringLiteral("P02"));
}

TEST_F(Pemasok, SimpanMenolakIsianKosongDanKodeTerpakai)
{
    tambah(contoh(QStringLiteral("P01")));
    // Each case starts from a complete P09 and spoils a single field, so a refusal can only come
    // from that field. The parameter is a plain function pointer, so the lambdas passed in may not
    // capture anything.
    const auto tanpa = [](void (*ubah)(pemasok::Pemasok&)) {
        pemasok::Pemasok p = contoh(QStringLiteral("P09"));
        ubah(p);
        return p;
    };
    // A name of three blanks counts as empty, and so does an invalid date. Fax and keterangan are
    // required too: the values contoh leaves in them pass, but cleared ones do not.
    const pemasok::Pemasok tidakLengkap[] = {
        tanpa([](pemasok::Pemasok& p) { p.perkiraan.clear(); }),
        tanpa([](pemasok::Pemasok& p) { p.nama = QStringLiteral("   "); }),
        tanpa([](pemasok::Pemasok& p) { p.fax.clear(); }),
        tanpa([](pemasok::Pemasok& p) { p.keterangan.clear(); }),
        tanpa([](pemasok::Pemasok& p) { p.tglRegistrasi = QDate(); }),
        tanpa([](pemasok::Pemasok& p) { p.kode.clear(); }),
    };
    for (const pemasok::Pemasok& p : tidakLengkap) {
        // ADD_FAILURE neither throws nor returns, so the loop goes on to the remaining cases after
        // a wrong save. An exception other than GalatData is not caught here and fails the test.
        try {
            tambah(p);
            ADD_FAILURE() << "tersimpan tanpa isian lengkap";
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), QStringLiteral("Data harus dilengkapi ! "));
        }
    }
    try {
        // P01 is stored, so "p01" must count as the same code although its case differs.
        tambah(contoh(QStringLiteral("p01")));
        ADD_FAILURE() << "kode terpakai tersimpan";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), kode::pesanDipakai());
    }
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM pemasok")), QStringLiteral("1"));
    // The last code still reads P01: the refused attempts with P09 and p01 must not move it.
    EXPECT_EQ(pemasok::kodeTerakhir(d.db()), QStringLiteral("P01"));
}

// A supplier on the cash account would have its credit purchases credit the cash while the
// payable is listed; a bank's account likewise. Refused at "Simpan" and at "Update", naming it.
TEST_F(Pemasok, AkunKasAtauBankDitolak)
{
    // Puts a bank on 01.112 and points the "kas" link at 01.113. Account 01.111 is still expected
    // to be refused as cash, so the check cannot rest on that link alone.
    d.jalankan(QStringLiteral("INSERT INTO bank (kode, nama, perkiraan) VALUES ('BCA', 'Bank BCA', '01.112');"
                              "UPDATE penghubung1 SET nomor = '01.113' WHERE kode = 'kas'"));
    tambah(contoh(QStringLiteral("P01")));
    const struct {
        const char* perkiraan;
        const char* pesan;
    } kasus[] = {
        {"01.111", "Perkiraan 01.111 Kas adalah perkiraan kas, tidak dapat dipakai sebagai perkiraan hutang pemasok !"},
        {"01.113", "Perkiraan 01.113 Bank Mandiri adalah perkiraan kas, tidak dapat dipakai sebagai perkiraan hutang "
                   "pemasok !"},
        {"01.112", "Perkiraan 01.112 Bank BCA adalah perkiraan bank BCA, tidak dapat dipakai sebagai perkiraan hutang "
                   "pemasok !"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.perkiraan);
        pemasok::Pemasok p = contoh(QStringLiteral("P09"));
        p.perkiraan = QString::fromLatin1(k.perkiraan);
        uji::harusDitolak(d.db(), [&] { tambah(p); }, QString::fromLatin1(k.pesan));
        // P01 sits on the permitted account 02.111. Only the account differs between dimuat and
        // ubah, so the update can be refused for nothing else.
        const pemasok::Pemasok dimuat = *pemasok::baca(d.db(), QStringLiteral("P01"));
        pemasok::Pemasok ubah = dimuat;
        ubah.perkiraan = p.perkiraan;
        uji::harusDitolak(
            d.db(),
            [&] {
                Simpanan s(d.db(), QStringLiteral("01"));
                pemasok::ubah(s, ubah, dimuat);
                s.selesai();
            },
            QString::fromLatin1(k.pesan));
    }
}

TEST_F(Pemasok, TabelMenolakKodeGandaApapunHurufnya)
{
    // Plain INSERTs go round pemasok::tambah and its used-code check, so only the table itself can
    // refuse 'abc' after 'ABC'. That is why GalatDatabase is expected here and not GalatData.
    d.jalankan(QStringLiteral("INSERT INTO pemasok (kode, nama) VALUES ('ABC', 'Satu')"));
    EXPECT_THROW(d.jalankan(QStringLiteral("INSERT INTO pemasok (kode, nama) VALUES ('abc', 'Dua')")), GalatDatabase);
    d.jalankan(QStringLiteral("INSERT INTO salesman (kodes, namas) VALUES ('S1', 'Satu')"));
    EXPECT_THROW(d.jalankan(QStringLiteral("INSERT INTO salesman (kodes, namas) VALUES ('s1', 'Dua')")), GalatDatabase);
}

TEST_F(Pemasok, NonaktifDitolakSelamaMasihAdaHutangTerbuka)
{
    tambah(contoh(QStringLiteral("P01")));
    // The payable carries "p01" while the supplier is stored as "P01"; the check for open payables
    // must match them regardless of case.
    hutang(QStringLiteral("p01"), QStringLiteral("2026-03-01"), QStringLiteral("H1"), 1000);
    const pemasok::Pemasok dimuat = *pemasok::baca(d.db(), QStringLiteral("P01"));
    pemasok::Pemasok p = dimuat;
    // The name changes together with the deactivation, so the test can tell that a refusal drops
    // the whole update and not just the status2 part.
    p.nama = QStringLiteral("Nama Baru");
    p.status2 = QStringLiteral("ta");
    {
        // The block ends the Simpanan without selesai before the supplier is read again, so the
        // read below sees what an abandoned save leaves behind.
        Simpanan s(d.db(), QStringLiteral("01"));
        try {
            pemasok::ubah(s, p, dimuat);
            ADD_FAILURE() << "dinonaktifkan dengan hutang terbuka";
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), pemasok::pesanMasihBerhutang());
        }
    }
    EXPECT_EQ(pemasok::baca(d.db(), QStringLiteral("P01"))->nama, QStringLiteral("PT Contoh"));

    // Settled payables do not hold it back; code and Status stay as they were.
    sql::jalankan(d.db(), QStringLiteral("UPDATE hutang SET status = 'l', sisa = 0"));
    // Status is changed in the table after dimuat was read, so p and dimuat still hold "b". The
    // update must go through all the same and leave "p" in place, which shows that it does not
    // write back the Status it was handed.
    d.jalankan(QStringLiteral("UPDATE pemasok SET Status = 'p'"));
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        pemasok::ubah(s, p, dimuat);
        s.selesai();
    }
    const auto baru = pemasok::baca(d.db(), QStringLiteral("P01"));
    EXPECT_EQ(baru->nama, QStringLiteral("Nama Baru"));
    EXPECT_EQ(baru->status2, QStringLiteral("ta"));
    EXPECT_EQ(baru->status, QStringLiteral("p"));
    // The second argument picks the side: true lists active suppliers, false inactive ones. P01
    // has moved from the first list to the second.
    EXPECT_TRUE(pemasok::daftar(d.db(), true).isEmpty());
    ASSERT_EQ(pemasok::daftar(d.db(), false).size(), 1);

    {
        Simpanan s(d.db(), QStringLiteral("01"));
        pemasok::aktifkan(s, QStringLiteral("p01"));
        s.selesai();
    }
    EXPECT_EQ(pemasok::daftar(d.db(), true).size(), 1);
    EXPECT_TRUE(pemasok::daftar(d.db(), false).isEmpty());
}

TEST_F(Pemasok, HapusHanyaPemasokYangBelumDipakai)
{
    for (const char* k : {"P01", "P02", "P03"})
        tambah(contoh(QString::fromLatin1(k)));
    // Status "p" marks a supplier as used, and that alone makes pemasok::hapus refuse P02; no
    // payable or purchase is needed.
    d.jalankan(QStringLiteral("UPDATE pemasok SET Status = 'p' WHERE kode = 'P02'"));
    // The result is the code of a neighbouring supplier, or nothing when there was no such row to
    // delete.
    const auto hapus = [&](const QString& kode) {
        Simpanan s(d.db(), QStringLiteral("01"));
        auto hasil = pemasok::hapus(s, kode);
        s.selesai();
        return hasil;
    };
    try {
        hapus(QStringLiteral("P02"));
        ADD_FAILURE() << "pemasok terpakai terhapus";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral(" Tidak boleh dihapus"));
    }
    // The one that followed in the table; for the last one, the one before it.
    EXPECT_EQ(hapus(QStringLiteral("p01")), std::optional<QString>(QStringLiteral("P02")));
    EXPECT_EQ(hapus(QStringLiteral("P03")), std::optional<QString>(QStringLiteral("P02")));
    // An unknown code is no error: nothing is thrown, the result is empty and P02 stays.
    EXPECT_EQ(hapus(QStringLiteral("P09")), std::nullopt);
    EXPECT_EQ(nilai(QStringLiteral("SELECT group_concat(kode) FROM pemasok")), QStringLiteral("P02"));
}

TEST_F(Pemasok, DaftarDanPencarian)
{
    // The codes and names hold "%" and "_", which SQL LIKE treats as wildcards, and the rows go in
    // out of code order so that the sorting shows.
    tambah(contoh(QStringLiteral("B-20"), QStringLiteral("Toko 100% Jaya")));
    tambah(contoh(QStringLiteral("A-10"), QStringLiteral("CV Abadi")));
    tambah(contoh(QStringLiteral("C_30"), QStringLiteral("PT Citra")));
    tambah(contoh(QStringLiteral("D-40"), QStringLiteral("Abadi Tidak Aktif")));
    d.jalankan(QStringLiteral("UPDATE pemasok SET status2 = 'ta' WHERE kode = 'D-40'"));

    // Joining the codes into one string checks in a single comparison which suppliers are listed
    // and in what order.
    const auto kode = [](const QVector<pemasok::Pemasok>& v) {
        QStringList k;
        for (const auto& p : v)
            k << p.kode;
        return k.join(QLatin1Char(','));
    };
    using pemasok::Cari;
    // Searching names for "%" must give B-20 alone; as a wildcard it would match all three active
    // suppliers. "A-" among the inactive ones gives nothing, because A-10 is active.
    const struct {
        bool aktif;
        Cari cara;
        const char* teks;
        const char* harap;
    } kasus[] = {
        {true, Cari::Semua, "", "A-10,B-20,C_30"},
        {true, Cari::Nama, "  abadi ", "A-10"},  // trimmed, case ignored, inactive left out
        {true, Cari::Kode, "-", "A-10,B-20"},
        {true, Cari::Kode, "_", "C_30"},         // "_" matches itself only
        {true, Cari::Nama, "100%", "B-20"},
        {true, Cari::Nama, "%", "B-20"},
        {true, Cari::Nama, "tidak ada", ""},
        {false, Cari::Semua, "", "D-40"},
        {false, Cari::Nama, "ABADI", "D-40"},
        {false, Cari::Kode, "A-", ""},
    };
    for (const auto& k : kasus)
        EXPECT_EQ(kode(pemasok::daftar(d.db(), k.aktif, k.cara, QString::fromUtf8(k.teks))), QLatin1String(k.harap))
            << k.teks;
}

TEST_F(Pemasok, HutangTerbukaPerTanggalDanJumlahnya)
{
    tambah(contoh(QStringLiteral("P01")));
    tambah(contoh(QStringLiteral("P02")));
    // For P01 the open rows are H1 with 1000 and H2 with 2500, so H2 comes first by date and the
    // total is 3500. H3 is the oldest but settled; counting its 700 would give 4200 and three
    // rows.
    hutang(QStringLiteral("P01"), QStringLiteral("2026-03-03"), QStringLiteral("H1"), 1000);
    hutang(QStringLiteral("p01"), QStringLiteral("2026-03-01"), QStringLiteral("H2"), 2500);
    hutang(QStringLiteral("P01"), QStringLiteral("2026-02-01"), QStringLiteral("H3"), 700, QStringLiteral("l"));
    hutang(QStringLiteral("P02"), QStringLiteral("2026-02-01"), QStringLiteral("H4"), 0.5);

    const auto rows = pemasok::hutangTerbuka(d.db(), QStringLiteral("P01"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].nomor, QStringLiteral("H2"));
    EXPECT_EQ(rows[0].tanggal, QDate(2026, 3, 1));
    // hutang passes no reference or description, so both expected texts come from what
    // uji::tambahHutang writes for number H2.
    EXPECT_EQ(rows[0].noRef, QStringLiteral("REF-H2"));
    EXPECT_EQ(rows[0].keterangan, QStringLiteral("Faktur H2"));
    EXPECT_DOUBLE_EQ(rows[0].sisa, 2500);
    EXPECT_EQ(rows[1].nomor, QStringLiteral("H1"));
    EXPECT_EQ(pemasok::jumlahHutangTerbuka(d.db(), QStringLiteral("P01")), 2);

    // The totals are keyed by supplier code, and the payable entered under "p01" adds to the key
    // "P01". A rest of 0.5 still counts, while a code without payables has no key at all rather
    // than a zero.
    const auto sisa = pemasok::sisaHutangTerbuka(d.db());
    EXPECT_DOUBLE_EQ(sisa.value(QStringLiteral("P01")), 3500);
    EXPECT_DOUBLE_EQ(sisa.value(QStringLiteral("P02")), 0.5);
    EXPECT_FALSE(sisa.contains(QStringLiteral("P03")));
}

TEST_F(Pemasok, KodeGandaDitandai)
{
    // Codes that differ only by blanks escape the table's index; the check still finds them.
    d.jalankan(QStringLiteral("INSERT INTO pemasok (kode, nama) VALUES ('A1', 'x'), ('B2', 'y'), ('a1 ', 'z')"));
    // All rows come back, not just the repeated ones. "a1 " stands next to A1 although B2 was
    // inserted between them, and only the later row of the pair is flagged.
    const auto k = pemasok::periksaKodeGanda(d.db());
    ASSERT_EQ(k.size(), 3);
    EXPECT_EQ(k[0].kode, QStringLiteral("A1"));
    EXPECT_FALSE(k[0].ganda);
    EXPECT_EQ(k[1].kode, QStringLiteral("a1 "));
    EXPECT_TRUE(k[1].ganda);
    EXPECT_FALSE(k[2].ganda);
}

TEST(Salesman, SimpanIsiMinusDanTolakKodeTerpakai)
{
    uji::DatabaseUji d;
    const auto tambah = [&](const salesman::Salesman& s) {
        Simpanan simpan(d.db(), QStringLiteral("01"));
        salesman::tambah(simpan, s);
        simpan.selesai();
    };
    // Unlike a supplier, a salesman may lack address, phone and fax: null or blank values are
    // stored as "-". The code is trimmed here too.
    tambah({QStringLiteral(" S2 "), QStringLiteral("Budi"), QString(), QStringLiteral("  "), QString()});
    tambah({QStringLiteral("S1"), QStringLiteral("Ani"), QStringLiteral("Jl. Mawar"), QStringLiteral("0812"),
            QStringLiteral("021")});
    const auto daftar = salesman::daftar(d.db());
    ASSERT_EQ(daftar.size(), 2);
    // S1 was saved second but is listed first, so the list is ordered by code.
    EXPECT_EQ(daftar[0].kodes, QStringLiteral("S1"));
    EXPECT_EQ(daftar[0].telepons, QStringLiteral("0812"));
    EXPECT_EQ(daftar[1].kodes, QStringLiteral("S2"));
    EXPECT_EQ(daftar[1].alamats, QStringLiteral("-"));
    EXPECT_EQ(daftar[1].telepons, QStringLiteral("-"));
    EXPECT_EQ(daftar[1].faxs, QStringLiteral("-"));
    EXPECT_TRUE(setup_awal::selesai(d.db(), QStringLiteral("salesman")));

    // The fields left out of these records stay empty, which the first save has shown to be
    // allowed. Each refusal therefore comes from the code or the name.
    const struct {
        salesman::Salesman s;
        QString pesan;
    } tolak[] = {
        {{QStringLiteral("s1"), QStringLiteral("Lain")}, kode::pesanDipakai()},
        {{QString(), QStringLiteral("Tanpa Kode")}, salesman::pesanBelumDiisi()},
        {{QStringLiteral("S3"), QStringLiteral(" ")}, salesman::pesanBelumDiisi()},
    };
    for (const auto& t : tolak) {
        try {
            tambah(t.s);
            ADD_FAILURE() << "tersimpan: " << t.s.kodes.toStdString();
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), t.pesan);
        }
    }

    Simpanan s(d.db(), QStringLiteral("01"));
    salesman::hapus(s, QStringLiteral("s2"));
    s.selesai();
    ASSERT_EQ(salesman::daftar(d.db()).size(), 1);
    // S1 counts as in use merely because a row holds it, and S2 is free again once deleted, even
    // though the deletion named it "s2".
    EXPECT_TRUE(salesman::kodeDipakai(d.db(), QStringLiteral("S1")));
    EXPECT_FALSE(salesman::kodeDipakai(d.db(), QStringLiteral("S2")));
}
