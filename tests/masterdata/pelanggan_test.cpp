// The customer rules against a real database: saving (with the salesman it needs), refusals,
// changes that keep the code, state, voucher and password, deactivation with open receivables,
// deletion of used customers, the receivable totals of the picker and the cashier password.
#include <gtest/gtest.h>

#include "core/angka.h"
#include "core/galat.h"
#include "core/setup_awal.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/kode.h"
#include "masterdata/pelanggan.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;

namespace {

// Builds a customer that tambah accepts as it stands, so a test spoils only the field it is about.
// Email, barcode, status and voucher keep the defaults of the struct. The salesman is just a code
// and a name here; the tests insert no salesman row.
pelanggan::Pelanggan contoh(const QString& kode, const QString& nama = QStringLiteral("Toko Contoh"))
{
    pelanggan::Pelanggan p;
    p.kode = kode;
    p.nama = nama;
    p.tglRegistrasi = QDate(2026, 3, 1);
    p.batasKredit = 2000000;
    p.perkiraan = QStringLiteral("01.121");
    p.deskripsi = QStringLiteral("Piutang Dagang");
    p.kodeSales = QStringLiteral("SL01");
    p.namaSales = QStringLiteral("Rudi");
    p.npwp = QStringLiteral("01.234");
    return p;
}

class Pelanggan : public ::testing::Test {
protected:
    // Runs tulis inside a single Simpanan. When tulis throws, selesai is not reached and the
    // exception passes on to the caller, which is what tolakan and EXPECT_THROW rely on.
    template <class F>
    void simpan(F tulis)
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        tulis(s);
        s.selesai();
    }
    // The message of the GalatData a save throws; empty when it saves.
    template <class F>
    QString tolakan(F tulis)
    {
        // Only GalatData counts as a refusal. Any other exception leaves this function and fails
        // the test, so a database error can't pass for a rule.
        try {
            simpan(tulis);
        } catch (const GalatData& g) {
            return g.pesan();
        }
        return {};
    }
    // Results are compared as text, so a number has to be written as the database prints it: a
    // voucher of 75000 reads "75000.0".
    QString nilai(const QString& perintah, const QVariantList& v = {}) const { return uji::nilai(d.db(), perintah, v); }
    // Status "b" makes the receivable open, "l" takes it out of the open ones. Mind the order of
    // the dates: the due date comes first here, while uji::tambahPiutang wants the document date
    // before it.
    void piutang(const QString& kode, const QString& jatuhTempo, const QString& nomor, double sisa,
                 const QString& status = QStringLiteral("b"), const QString& tanggal = QStringLiteral("2026-03-01"))
    {
        uji::tambahPiutang(d.db(), kode, tanggal, jatuhTempo, nomor, sisa, status);
    }

    // GoogleTest builds a new fixture object for each test, so each one starts with its own
    // DatabaseUji and no rows carry over.
    uji::DatabaseUji d;
};

}  // namespace

TEST_F(Pelanggan, SimpanMenulisPelangganBaruDanTandanya)
{
    // With no customer saved yet the last code is "-", so this has to be read before the first
    // tambah.
    EXPECT_EQ(pelanggan::kodeTerakhir(d.db()), QStringLiteral("-"));
    // The blanks around the code are cut off on saving, and baca below finds the row by "c01"
    // although it keeps the capital "C01".
    simpan([](Simpanan& s) { pelanggan::tambah(s, contoh(QStringLiteral(" C01 "))); });
    const auto p = pelanggan::baca(d.db(), QStringLiteral("c01"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->kode, QStringLiteral("C01"));
    EXPECT_EQ(p->namaSales, QStringLiteral("Rudi"));
    EXPECT_EQ(p->npwp, QStringLiteral("01.234"));
    EXPECT_EQ(p->barcode, QStringLiteral("-"));
    // Joins Status "b", status2 "a", voucher 0.0 and an empty pass; the brackets make the empty
    // text visible. In SQL a NULL in any of the four would turn the whole result into NULL, so
    // this also shows that none of them is.
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status || status2 || voucher || '[' || pass || ']' FROM pelanggan")),
              QStringLiteral("ba0.0[]"));
    EXPECT_EQ(pelanggan::kodeTerakhir(d.db()), QStringLiteral("C01"));
    // The first saved customer marks this setup step as done, and the step of the suppliers stays
    // open.
    EXPECT_TRUE(setup_awal::selesai(d.db(), QStringLiteral("pelanggan")));
    EXPECT_FALSE(setup_awal::selesai(d.db(), QStringLiteral("pemasok")));
}

TEST_F(Pelanggan, SimpanMenolakIsianKosongTanpaSalesmanDanKodeTerpakai)
{
    // Takes the code that the "kode terpakai" case below tries again as "c01".
    simpan([](Simpanan& s) { pelanggan::tambah(s, contoh(QStringLiteral("C01"))); });
    // One way to spoil the sample and the message it must bring; an empty pesan means the customer
    // has to be saved. ubah is a plain function pointer, so the lambdas can't capture anything.
    struct Kasus {
        const char* nama;
        void (*ubah)(pelanggan::Pelanggan&);
        QString pesan;
    };
    const Kasus kasus[] = {
        {"email kosong", [](pelanggan::Pelanggan& p) { p.email = QStringLiteral(" "); }, mitra::pesanTidakLengkap()},
        {"tanpa akun", [](pelanggan::Pelanggan& p) { p.perkiraan.clear(); }, mitra::pesanTidakLengkap()},
        {"tanpa tanggal", [](pelanggan::Pelanggan& p) { p.tglRegistrasi = {}; }, mitra::pesanTidakLengkap()},
        // Completeness first, then the salesman.
        {"kosong dan tanpa salesman",
         [](pelanggan::Pelanggan& p) {
             p.nama.clear();
             p.kodeSales.clear();
         },
         mitra::pesanTidakLengkap()},
        {"tanpa kode salesman", [](pelanggan::Pelanggan& p) { p.kodeSales.clear(); }, pelanggan::pesanTanpaSalesman()},
        {"tanpa nama salesman", [](pelanggan::Pelanggan& p) { p.namaSales = QStringLiteral("  "); },
         pelanggan::pesanTanpaSalesman()},
        {"kode terpakai", [](pelanggan::Pelanggan& p) { p.kode = QStringLiteral("c01"); }, kode::pesanDipakai()},
        // Barcode and tax number are not required.
        {"tanpa npwp dan barcode",
         [](pelanggan::Pelanggan& p) {
             p.npwp.clear();
             p.barcode.clear();
         },
         QString()},
    };
    for (const Kasus& k : kasus) {
        // Each case starts from a fresh sample with a free code, so a change made by one doesn't
        // reach the next.
        pelanggan::Pelanggan p = contoh(QStringLiteral("C02"));
        k.ubah(p);
        EXPECT_EQ(tolakan([&](Simpanan& s) { pelanggan::tambah(s, p); }), k.pesan) << k.nama;
        // Only a case that saves leaves a C02 behind. Without this line the count of 1 after the
        // loop would not hold.
        sql::jalankan(d.db(), QStringLiteral("DELETE FROM pelanggan WHERE kode = 'C02'"));
    }
    // The cases compare with what the function returns; this pins the wording itself, closing
    // blank included.
    EXPECT_EQ(pelanggan::pesanTanpaSalesman(), QStringLiteral("Data Salesman harus diisi / di pilih ! "));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM pelanggan")), QStringLiteral("1"));
    // The table itself refuses a second row of a code, whatever its case.
    EXPECT_THROW(d.jalankan(QStringLiteral("INSERT INTO pelanggan (kode) VALUES ('C01')")), GalatDatabase);
}

TEST_F(Pelanggan, UbahTidakMenyentuhKodeStatusVoucherDanPassword)
{
    simpan([](Simpanan& s) { pelanggan::tambah(s, contoh(QStringLiteral("C01"))); });
    // These values differ both from those of a new customer and from the ones set on p below, so a
    // column that ubah wrote would show.
    d.jalankan(QStringLiteral("UPDATE pelanggan SET Status = 'p', voucher = 75000, pass = 'rahasia'"));
    // Loaded after the UPDATE, so the copy that ubah gets beside the edited one agrees with the
    // row in the table.
    const pelanggan::Pelanggan dimuat = *pelanggan::baca(d.db(), QStringLiteral("C01"));
    pelanggan::Pelanggan p = dimuat;
    p.kode = QStringLiteral("c01 ");  // the code stays as it was
    p.nama = QStringLiteral("");      // no completeness test on a change
    p.kodeSales = QStringLiteral("SL02");
    p.namaSales = QStringLiteral("Siti");
    p.barcode = QStringLiteral("899");
    p.status = QStringLiteral("b");
    p.voucher = 1;
    simpan([&](Simpanan& s) { pelanggan::ubah(s, p, dimuat); });
    // Name, salesman and barcode are the new ones, with nothing between the first two bars for the
    // emptied name. Code, "p", 75000 and "rahasia" are still the old ones, although p held "c01 ",
    // "b" and 1.
    EXPECT_EQ(nilai(QStringLiteral("SELECT kode || '|' || nama || '|' || kode_sales || nama_sales || barcode || '|' || "
                                   "Status || voucher || pass FROM pelanggan")),
              QStringLiteral("C01||SL02Siti899|p75000.0rahasia"));
}

TEST_F(Pelanggan, NonaktifDitolakSelamaAdaPiutangTerbuka)
{
    simpan([](Simpanan& s) { pelanggan::tambah(s, contoh(QStringLiteral("C01"))); });
    // Written under "c01" while the customer is "C01": the search for open receivables must ignore
    // case.
    piutang(QStringLiteral("c01"), QStringLiteral("2026-04-01"), QStringLiteral("J1"), 500);
    const pelanggan::Pelanggan dimuat = *pelanggan::baca(d.db(), QStringLiteral("C01"));
    pelanggan::Pelanggan p = dimuat;
    // "ta" is the inactive state, "a" the active one.
    p.status2 = QStringLiteral("ta");
    EXPECT_EQ(tolakan([&](Simpanan& s) { pelanggan::ubah(s, p, dimuat); }), pelanggan::pesanMasihBerpiutang());
    EXPECT_EQ(nilai(QStringLiteral("SELECT status2 FROM pelanggan")), QStringLiteral("a"));

    // No receivable is open any more. The same p and dimuat can be used again because the refused
    // save left the row as it was.
    d.jalankan(QStringLiteral("UPDATE piutang SET status = 'l'"));
    simpan([&](Simpanan& s) { pelanggan::ubah(s, p, dimuat); });
    // With true the list holds active customers only, with false the inactive ones as well.
    EXPECT_TRUE(pelanggan::daftar(d.db(), true).isEmpty());
    ASSERT_EQ(pelanggan::daftar(d.db(), false).size(), 1);
    simpan([](Simpanan& s) { pelanggan::aktifkan(s, QStringLiteral("C01")); });
    EXPECT_EQ(pelanggan::daftar(d.db(), true).size(), 1);
}

TEST_F(Pelanggan, HapusHanyaYangBelumDipakai)
{
    for (const char* k : {"C01", "C02", "C03"})
        simpan([&](Simpanan& s) { pelanggan::tambah(s, contoh(QString::fromLatin1(k))); });
    // Status "p" marks a customer as used. No document is created for C02, so this column alone
    // brings the refusal.
    d.jalankan(QStringLiteral("UPDATE pelanggan SET Status = 'p' WHERE kode = 'C02'"));
    EXPECT_EQ(tolakan([](Simpanan& s) { pelanggan::hapus(s, QStringLiteral("C02")); }),
              QStringLiteral(" Tidak boleh dihapus"));
    std::optional<QString> berikut;
    simpan([&](Simpanan& s) { berikut = pelanggan::hapus(s, QStringLiteral("C01")); });
    // hapus returns the code next to the deleted one: after C01 goes, that is C02.
    EXPECT_EQ(berikut, QStringLiteral("C02"));
    simpan([&](Simpanan& s) { berikut = pelanggan::hapus(s, QStringLiteral("C03")); });
    EXPECT_EQ(berikut, QStringLiteral("C02"));  // the last one: the one before it
    EXPECT_EQ(nilai(QStringLiteral("SELECT group_concat(kode) FROM pelanggan")), QStringLiteral("C02"));
}

TEST_F(Pelanggan, TotalPiutangTerbukaDanJatuhTempo)
{
    // The day is passed in, so the result doesn't depend on the clock of the machine.
    const QDate hariIni(2026, 3, 5);
    piutang(QStringLiteral("C01"), QStringLiteral("2026-03-04"), QStringLiteral("J1"), 100000);   // yesterday
    piutang(QStringLiteral("C01"), QStringLiteral("2026-04-05"), QStringLiteral("J2"), 50000);    // next month
    piutang(QStringLiteral("C01"), QStringLiteral("2026-03-05 00:00:00"), QStringLiteral("J3"), 7);  // today
    piutang(QStringLiteral("C01"), QStringLiteral("2026-01-05"), QStringLiteral("J4"), 900, QStringLiteral("l"));
    piutang(QStringLiteral("C02"), QStringLiteral("2026-01-05"), QStringLiteral("J5"), 300);
    // Open are J1, J2 and J3: 100000 + 50000 + 7 = 150007. Due are J1 and J3, 100007, since a
    // receivable due today counts, even when its date is stored with a time. J4 is left out for
    // its status "l", J5 belongs to another customer.
    const auto t = pelanggan::totalPiutang(d.db(), QStringLiteral("c01"), hariIni);
    EXPECT_DOUBLE_EQ(t.terbuka, 150007);
    EXPECT_DOUBLE_EQ(t.jatuhTempo, 100007);
    EXPECT_EQ(pelanggan::jumlahPiutangTerbuka(d.db(), QStringLiteral("C01")), 3);

    // A code without receivables gives zeros, not an error.
    const auto kosong = pelanggan::totalPiutang(d.db(), QStringLiteral("C09"), hariIni);
    EXPECT_DOUBLE_EQ(kosong.terbuka, 0);
    EXPECT_DOUBLE_EQ(kosong.jatuhTempo, 0);

    // The sum is 123456789.50. Both amounts end in .25, which a double holds exactly, so the
    // formatted text must match to the last digit.
    piutang(QStringLiteral("C03"), QStringLiteral("2026-03-01"), QStringLiteral("B1"), 100000000.25);
    piutang(QStringLiteral("C03"), QStringLiteral("2026-05-01"), QStringLiteral("B2"), 23456789.25);
    EXPECT_EQ(angka::standar(pelanggan::totalPiutang(d.db(), QStringLiteral("C03"), hariIni).terbuka),
              QStringLiteral("123,456,789.50"));
}

TEST_F(Pelanggan, PiutangTerbukaUrutTanggalLaluNomor)
{
    // Inserted as J3, J2, J1, so the order of insertion can't pass for the sorted one. J1 has the
    // lowest open number but the later date and must come last; J0 is the earliest of all and
    // drops out with status "l".
    piutang(QStringLiteral("C01"), QStringLiteral("2026-04-01"), QStringLiteral("J3"), 30, QStringLiteral("b"),
            QStringLiteral("2026-03-02"));
    piutang(QStringLiteral("C01"), QStringLiteral("2026-04-01"), QStringLiteral("J2"), 20, QStringLiteral("b"),
            QStringLiteral("2026-03-02"));
    piutang(QStringLiteral("C01"), QStringLiteral("2026-04-01"), QStringLiteral("J1"), 10, QStringLiteral("b"),
            QStringLiteral("2026-03-03"));
    piutang(QStringLiteral("C01"), QStringLiteral("2026-04-01"), QStringLiteral("J0"), 5, QStringLiteral("l"),
            QStringLiteral("2026-01-01"));
    d.jalankan(QStringLiteral("UPDATE piutang SET angs = 3, angs_ke = 1, nilai_pot = 2.5 WHERE nomor = 'J1'"));
    const auto p = pelanggan::piutangTerbuka(d.db(), QStringLiteral("C01"));
    // Stops the test here when the count is wrong, before the indexes below reach past the end.
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].nomor, QStringLiteral("J2"));
    EXPECT_EQ(p[1].nomor, QStringLiteral("J3"));
    EXPECT_EQ(p[2].nomor, QStringLiteral("J1"));
    EXPECT_EQ(p[2].tanggal, QDate(2026, 3, 3));
    EXPECT_EQ(p[2].noRef, QStringLiteral("REF-J1"));
    EXPECT_EQ(p[2].angs.toInt(), 3);
    EXPECT_DOUBLE_EQ(p[2].nilaiPot, 2.5);
}

// Two password windows on one customer: A checked the old password (or saw none), B changed it
// meanwhile; A's new password is refused, naming the customer.
TEST_F(Pelanggan, SandiYangDigantiPenggunaLainDitolak)
{
    simpan([](Simpanan& s) { pelanggan::tambah(s, contoh(QStringLiteral("C01"))); });
    uji::DuaPengguna dua(d);
    // The second round builds on the first. B goes from no password to "B1" while A still believes
    // there is none; then B goes from "B1" to "B2" while A still holds "B1". A must be refused
    // both times, or "B1" would not be there for round two.
    for (const QString& lamaA : {QString(), QStringLiteral("B1")}) {
        SCOPED_TRACE(lamaA.toStdString());
        // What B changes is what A checked a moment ago.
        Simpanan b(dua.b, QStringLiteral("01"));
        pelanggan::gantiSandi(b, QStringLiteral("C01"), lamaA, lamaA.isEmpty() ? QStringLiteral("B1") : QStringLiteral("B2"));
        // B finishes before A begins, so A meets a password already changed, not a save still
        // under way.
        b.selesai();
        uji::harusDitolak(
            dua.a,
            [&] {
                Simpanan a(dua.a, QStringLiteral("01"));
                pelanggan::gantiSandi(a, QStringLiteral("C01"), lamaA, QStringLiteral("A1"));
                a.selesai();
            },
            QStringLiteral("C01"));
    }
}

TEST_F(Pelanggan, SandiKasir)
{
    simpan([](Simpanan& s) { pelanggan::tambah(s, contoh(QStringLiteral("C01"))); });
    // C01 has an empty password from tambah, C02 a NULL one; both count as having none.
    d.jalankan(QStringLiteral("INSERT INTO pelanggan (kode, nama, pass) VALUES ('C02', 'Tanpa', NULL)"));
    EXPECT_FALSE(pelanggan::punyaSandi(d.db(), QStringLiteral("C01")));
    EXPECT_FALSE(pelanggan::punyaSandi(d.db(), QStringLiteral("C02")));
    // The blanks are trimmed to nothing, which equals the empty password stored for C01.
    EXPECT_TRUE(pelanggan::sandiCocok(d.db(), QStringLiteral("C01"), QStringLiteral("  ")));

    // The typed old password is trimmed, the stored one compared as it is.
    simpan([](Simpanan& s) { pelanggan::gantiSandi(s, QStringLiteral("c01"), QString(), QStringLiteral("Ab1")); });
    EXPECT_TRUE(pelanggan::punyaSandi(d.db(), QStringLiteral("C01")));
    EXPECT_TRUE(pelanggan::sandiCocok(d.db(), QStringLiteral("C01"), QStringLiteral("  Ab1 ")));
    // Upper and lower case differ in a password, unlike in a customer code.
    EXPECT_FALSE(pelanggan::sandiCocok(d.db(), QStringLiteral("C01"), QStringLiteral("ab1")));
    // Stored as typed, blanks and all, in the form the cashier program reads.
    simpan([](Simpanan& s) {
        pelanggan::gantiSandi(s, QStringLiteral("C01"), QStringLiteral("Ab1"), QStringLiteral(" Ab1 "));
    });
    EXPECT_EQ(nilai(QStringLiteral("SELECT pass FROM pelanggan WHERE kode = 'C01'")), QStringLiteral(" Ab1 "));
    // The entry is trimmed to "Ab1" and then compared with the stored " Ab1 ", so even the very
    // same text does not match.
    EXPECT_FALSE(pelanggan::sandiCocok(d.db(), QStringLiteral("C01"), QStringLiteral(" Ab1 ")));
    // An unknown customer never matches, not even with the empty entry that fits an existing
    // customer without a password.
    EXPECT_FALSE(pelanggan::sandiCocok(d.db(), QStringLiteral("C99"), QString()));
    EXPECT_THROW(simpan([](Simpanan& s) { pelanggan::gantiSandi(s, QStringLiteral("C99"), QString(), QStringLiteral("x")); }),
                 Galat);
}
