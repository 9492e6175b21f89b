// The giro register service: adding received and issued giros inside a save, the state changes
// that refuse a row another user has moved on, and the five lists with their totals and searches.
#include <gtest/gtest.h>

#include <functional>

#include "cashbank/giro.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "tests/cashbank/giro_uji.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using giro::Jenis;
using giro::Status;

namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with its own `d` and a
// counter that no other test has moved. The exact numbers expected below depend on that.
class RegisterGiro : public ::testing::Test {
protected:
    // The fixed clock supplies the month inside new numbers: 5 March 2026 gives the 0326 in
    // GM0326010001. A test that ran on the real date would fail as soon as the month changed.
    void SetUp() override { jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0))); }
    // Clears the fixed time, so tests of other fixtures in the same binary do not inherit March
    // 2026.
    void TearDown() override { jam::setel({}); }

    // Runs `tulis` in one save as user 01.
    void simpan(const std::function<void(Simpanan&)>& tulis)
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        tulis(s);
        // Reached when `tulis` returns normally. An exception leaves the function before this
        // line, and the tests rely on the unfinished save then being undone.
        s.selesai();
    }
    QString baris(const QString& nomor) const { return uji::barisGiro(d.db(), nomor); }

    uji::DatabaseUji d;
};

TEST_F(RegisterGiro, CatatMasukDanKeluarBerbagiPenghitungGM)
{
    giro::GiroBaru g;
    g.noBg = QStringLiteral("AB-1");
    g.bank = QStringLiteral("Bank Jaya");
    g.kodePelanggan = QStringLiteral("C01");
    g.pelanggan = QStringLiteral("Toko Satu");
    g.tglTerima = QDate(2026, 3, 1);
    // On a new giro this date lands in the ninth field of the row text; the tenth stays empty
    // until `cairkan` writes the real clearing date there.
    g.tglCair = QDate(2026, 4, 1);
    g.jumlah = 123456789.01;  // kept exactly, not through single precision
    g.noRef = QStringLiteral("PJ0326010001");
    QString masuk, keluar, bulanLalu;
    simpan([&](Simpanan& s) { masuk = giro::catat(s, Jenis::Masuk, g); });
    EXPECT_EQ(masuk, QStringLiteral("GM0326010001"));
    EXPECT_EQ(baris(masuk), QStringLiteral("AB-1|Bank Jaya||C01|Toko Satu|||2026-03-01|2026-04-01||123456789.01|||"
                                           "|PJ0326010001|mb"));
    // Reads the value back as a number as well as text. Single precision would have turned it into
    // 123456792.
    EXPECT_DOUBLE_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT jumlah FROM bg"))->toDouble(), 123456789.01);

    giro::GiroBaru k;
    k.bank = QStringLiteral("BCA");
    k.namaBank = QStringLiteral("Bank BCA");
    k.perkiraan = QStringLiteral("01.112");
    k.deskripsi = QStringLiteral("Bank BCA");
    k.kodePemasok = k.kodePelanggan = QStringLiteral("S01");
    k.pemasok = k.pelanggan = QStringLiteral("Pemasok Satu");
    // As a double this sum is 0.30000000000000004; the row below is expected to read 0.3.
    k.jumlah = 0.1 + 0.2;
    // The month of a number shown earlier is kept; the prefix follows the kind.
    k.nomorDiLayar = QStringLiteral("GM0226010007");
    giro::GiroBaru polos;  // nothing but its value
    polos.jumlah = 1;
    simpan([&](Simpanan& s) {
        // The order of these two calls matters: both draw on the counter the received giro has
        // already moved to 1, so `polos` gets 0002 and `k` gets 0003.
        keluar = giro::catat(s, Jenis::Keluar, polos);
        bulanLalu = giro::catat(s, Jenis::Keluar, k);
    });
    EXPECT_EQ(keluar, QStringLiteral("GK0326010002"));
    // The running number of the earlier display is dropped: GM0226010007 gives its month 0226,
    // while 0003 comes from the counter.
    EXPECT_EQ(bulanLalu, QStringLiteral("GK0226010003"));
    // Text and dates that were not set come out as empty fields, and the state still follows from
    // the kind.
    EXPECT_EQ(baris(keluar), QStringLiteral("||||||||||1.0|||||kb"));
    EXPECT_EQ(baris(bulanLalu),
              QStringLiteral("|BCA|Bank BCA|S01|Pemasok Satu|S01|Pemasok Satu||||0.3|01.112|Bank BCA|||kb"));
    // One GM and two GK numbers leave the single GM counter at 3; the issued kind has no count of
    // its own here.
    EXPECT_EQ(uji::nilai(d.db(), QStringLiteral("SELECT GM FROM hitung WHERE user_id = '01'")), QStringLiteral("3"));
    // Recording a giro writes no journal header.
    EXPECT_EQ(uji::nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")), QStringLiteral("0"));

    // A giro of 0.00 (or less, or beyond the ceiling) is refused, whatever window let it through.
    for (const double nilai : {0.0, 0.004, -5.0, angka::batasJumlah * 10}) {
        // Copies a giro that was accepted above, so the value is the one thing that can cause the
        // refusal. 0.004 belongs with the zeros because it is 0.00 at two decimals.
        giro::GiroBaru nol = k;
        nol.jumlah = nilai;
        EXPECT_THROW(simpan([&](Simpanan& s) { giro::catat(s, Jenis::Masuk, nol); }), GalatData) << nilai;
    }

    // A failure later in the same save takes the giro and its number back.
    EXPECT_THROW(simpan([&](Simpanan& s) {
                     // This call succeeds and takes the next number before the throw, so the row
                     // and the counter step both have to be undone together.
                     giro::catat(s, Jenis::Masuk, g);
                     throw GalatData(QStringLiteral("gagal"));
                 }),
                 GalatData);
    EXPECT_EQ(uji::nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM bg")), QStringLiteral("3"));
    // Still 3 after four refused values and one abandoned save, so none of those attempts used up
    // a number.
    EXPECT_EQ(uji::nilai(d.db(), QStringLiteral("SELECT GM FROM hitung WHERE user_id = '01'")), QStringLiteral("3"));
}

// Each state change is tried against a row in each of the five states plus a missing row. It must
// succeed from its one start state and be refused from the rest with the table untouched.
TEST_F(RegisterGiro, PerubahanStatusHanyaDariStatusAwalnya)
{
    const char* status[] = {"mb", "ms", "mp", "kb", "ks"};
    // The third value, 111, appears nowhere in the expected row of "setel bank"; the code, the
    // name and the last two values do.
    const bank::Databank bca{QStringLiteral("BCA"), QStringLiteral("Bank BCA"), QStringLiteral("111"),
                             QStringLiteral("01.112"), QStringLiteral("Bank BCA")};

    struct Ubah {
        const char* nama;
        const char* dari;
        // A std::function lets the lambda that captures `bca` sit in the same table as those that
        // capture nothing.
        std::function<void(Simpanan&, const QString&)> jalankan;
        const char* hasil;  // the row of the start state afterwards
    };
    // The last field of `hasil` shows the move: mb becomes mp or ms, and kb becomes ks. Setting
    // the bank keeps kb, so it can be repeated. Clearing also fills the tenth field with the date
    // passed in, 2026-03-05.
    const Ubah semua[] = {
        {"teruskan", "mb", [](Simpanan& s, const QString& n) { giro::teruskan(s, n, 100); },
         "NO-mb|||C|Pelanggan C|||2026-03-01|2026-04-01||100.0||||REF|mp"},
        {"cairkan masuk", "mb",
         [](Simpanan& s, const QString& n) { giro::cairkan(s, Jenis::Masuk, n, QDate(2026, 3, 5)); },
         "NO-mb|||C|Pelanggan C|||2026-03-01|2026-04-01|2026-03-05|100.0||||REF|ms"},
        {"cairkan keluar", "kb",
         [](Simpanan& s, const QString& n) { giro::cairkan(s, Jenis::Keluar, n, QDate(2026, 3, 5)); },
         "NO-kb|||C|Pelanggan C|||2026-03-01|2026-04-01|2026-03-05|100.0||||REF|ks"},
        {"setel bank", "kb", [&](Simpanan& s, const QString& n) { giro::setelBank(s, n, bca); },
         "NO-kb|BCA|Bank BCA|C|Pelanggan C|||2026-03-01|2026-04-01||100.0|01.112|Bank BCA||REF|kb"},
    };
    for (const Ubah& u : semua) {
        SCOPED_TRACE(u.nama);
        // A new database for each change, because the successful run at the end moves a row out of
        // its start state and would spoil the next case.
        uji::DatabaseUji lain;
        for (const char* s : status)
            uji::tambahGiro(lain.db(), QStringLiteral("G-") + QLatin1String(s), QStringLiteral("NO-") + QLatin1String(s),
                            QLatin1String(s), 100);
        // The fixture's `simpan` is tied to `d`, so saves on `lain` need their own helper. A
        // refusal leaves before `selesai`, as it does there.
        const auto jalankan = [&](const QString& nomor) {
            Simpanan s(lain.db(), QStringLiteral("01"));
            u.jalankan(s, nomor);
            s.selesai();
        };
        // Every other state, and a row that is not there, is refused and nothing changes.
        const QString sebelum = uji::semuaGiro(lain.db());
        for (const char* s : status) {
            // The start state is left for last, after the comparison that proves the refusals
            // changed nothing.
            if (QLatin1String(s) == QLatin1String(u.dari))
                continue;
            try {
                jalankan(QStringLiteral("G-") + QLatin1String(s));
                // ADD_FAILURE records the failure without throwing, so the catch below does not
                // swallow it and the remaining states are still tried.
                ADD_FAILURE() << "not refused from " << s;
            } catch (const GalatData& g) {
                // The message names the cheque number (NO-ms), not the register number (G-ms). The
                // check stops at the opening quote, so the wording of the state itself is not
                // pinned.
                EXPECT_TRUE(g.pesan().startsWith(QStringLiteral("BG No : NO-") + QLatin1String(s) +
                                                 QStringLiteral(" sekarang berstatus \"")))
                    << g.pesan().toStdString();
            }
        }
        try {
            jalankan(QStringLiteral("G-xx"));
            ADD_FAILURE() << "a missing row not refused";
        } catch (const GalatData& g) {
            // With no row there is no cheque number to quote, so this message falls back on the
            // register number that was asked for.
            EXPECT_EQ(g.pesan(), QStringLiteral("Data BG nomor G-xx tidak ditemukan!"));
        }
        // One snapshot of the whole table covers the four refused states and the missing row
        // together.
        EXPECT_EQ(uji::semuaGiro(lain.db()), sebelum);
        // From its own state it goes through, and only that row changes.
        jalankan(QStringLiteral("G-") + QLatin1String(u.dari));
        EXPECT_EQ(uji::barisGiro(lain.db(), QStringLiteral("G-") + QLatin1String(u.dari)), QLatin1String(u.hasil));
        // All five seeded rows must still be there with their reference intact after the change.
        EXPECT_EQ(uji::nilai(lain.db(), QStringLiteral("SELECT COUNT(*) FROM bg WHERE no_ref = 'REF'")),
                  QStringLiteral("5"));
    }
}

// Setting the bank leaves the giro in kb, which is also the state it requires, so a second choice
// replaces the first.
TEST_F(RegisterGiro, BankGiroKeluarDapatDiubahBerkali)
{
    uji::tambahGiro(d.db(), QStringLiteral("GK1"), QStringLiteral("K-1"), QStringLiteral("kb"), 50);
    const bank::Databank bca{"BCA", "Bank BCA", "111", "01.112", "Bank BCA"};
    const bank::Databank mdr{"MDR", "Bank Mandiri", "222", "01.113", "Bank Mandiri"};
    simpan([&](Simpanan& s) { giro::setelBank(s, QStringLiteral("GK1"), bca); });
    // The number is given in lower case on purpose: gk1 must find the row stored as GK1.
    simpan([&](Simpanan& s) { giro::setelBank(s, QStringLiteral("gk1"), mdr); });
    EXPECT_EQ(uji::nilai(d.db(), QStringLiteral("SELECT Bank || '|' || nama_bank || '|' || perkiraan || '|' || "
                                                "deskripsi FROM bg")),
              QStringLiteral("MDR|Bank Mandiri|01.113|Bank Mandiri"));
}

TEST_F(RegisterGiro, DaftarHanyaStatusnyaDenganTotal)
{
    uji::tambahGiro(d.db(), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("mb"), 10.10);
    // The state is stored in capitals here and must still be listed with the mb rows, giving 10.10
    // + 20.20 = 30.30.
    uji::tambahGiro(d.db(), QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("MB"), 20.20);
    uji::tambahGiro(d.db(), QStringLiteral("C"), QStringLiteral("3"), QStringLiteral("ms"), 5);
    uji::tambahGiro(d.db(), QStringLiteral("D"), QStringLiteral("4"), QStringLiteral("kb"), 7, QStringLiteral("S9"));
    uji::tambahGiro(d.db(), QStringLiteral("E"), QStringLiteral("5"), QStringLiteral("mp"), 9);

    struct Kasus {
        Status status;
        QStringList nomor;
        double total;
        int kolom;
    };
    // The lists differ in width, from 7 to 11 columns. The KeluarSudahCair case has no rows and
    // must give an empty list with total 0, not an error.
    for (const Kasus& k : {Kasus{Status::MasukBelumCair, {"A", "B"}, 30.30, 8}, Kasus{Status::MasukSudahCair, {"C"}, 5, 8},
                           Kasus{Status::KeluarBelumCair, {"D"}, 7, 11}, Kasus{Status::KeluarSudahCair, {}, 0, 9},
                           Kasus{Status::MasukDiteruskan, {"E"}, 9, 7}}) {
        SCOPED_TRACE(giro::kode(k.status).toStdString());
        const giro::Daftar daftar = giro::daftar(d.db(), k.status);
        EXPECT_EQ(daftar.kolom(), giro::kolomDaftar(k.status));
        EXPECT_EQ(daftar.kolom().size(), k.kolom);
        QStringList nomor;
        double jumlah = 0;
        for (int r = 0; r < daftar.jumlahBaris(); ++r) {
            nomor << daftar.sel(r, 0).toString();
            jumlah += daftar.jumlah(r);
        }
        // QStringList comparison includes the order, so A has to come before B.
        EXPECT_EQ(nomor, k.nomor);
        EXPECT_DOUBLE_EQ(daftar.total(), k.total);
        // Ties the total to the rows shown. EXPECT_DOUBLE_EQ allows the tiny rounding difference
        // that adding decimals as doubles can leave.
        EXPECT_DOUBLE_EQ(daftar.total(), jumlah);
    }
    // The passed-on list shows who gave the giro.
    const giro::Daftar mp = giro::daftar(d.db(), Status::MasukDiteruskan);
    EXPECT_EQ(mp.sel(0, 3).toString(), QStringLiteral("Pelanggan C"));
    // The issued list carries the bank account in its last columns.
    EXPECT_EQ(giro::kolomDaftar(Status::KeluarBelumCair).mid(9), (QStringList{"perkiraan", "deskripsi"}));
}

TEST_F(RegisterGiro, CariNomorAtauNama)
{
    uji::isiGiroCari(d.db());
    struct Kasus {
        Jenis jenis;
        giro::CariMenurut menurut;
        const char* teks;
        QStringList nomor;
        double total;
    };
    using giro::CariMenurut;
    // The expected totals give A the value 1, B 2, D 8 and F 32, so a total tells which rows were
    // added. The search ignores case (o'neil), copes with the quote, and takes % as an ordinary
    // character, finding F alone. The same name finds A among received giros and D among issued
    // ones, so the kinds do not mix.
    for (const Kasus& k : {Kasus{Jenis::Masuk, CariMenurut::NoBg, "12", {"A", "B"}, 3},
                           Kasus{Jenis::Masuk, CariMenurut::Nama, "o'neil", {"A"}, 1},
                           Kasus{Jenis::Masuk, CariMenurut::NoBg, "%", {"F"}, 32},
                           Kasus{Jenis::Masuk, CariMenurut::NoBg, "zz", {}, 0},
                           Kasus{Jenis::Keluar, CariMenurut::Nama, "O'Neil", {"D"}, 8},
                           Kasus{Jenis::Keluar, CariMenurut::NoBg, "12 ", {}, 0}}) {
        SCOPED_TRACE(k.teks);
        const giro::Daftar daftar = giro::cari(d.db(), k.jenis, k.menurut, QString::fromUtf8(k.teks));
        QStringList nomor;
        for (int r = 0; r < daftar.jumlahBaris(); ++r)
            nomor << daftar.sel(r, 0).toString();
        EXPECT_EQ(nomor, k.nomor);
        EXPECT_DOUBLE_EQ(daftar.total(), k.total);
    }
}

}  // namespace

// A cheque number, reference or bank longer than its column is refused; nothing is written and
// the counter stays.
TEST_F(RegisterGiro, TeksLebihPanjangDitolak)
{
    giro::GiroBaru noBg, noRef, bank;
    noBg.noBg = QString(31, QLatin1Char('n'));
    noRef.noRef = QString(31, QLatin1Char('r'));
    bank.bank = QString(51, QLatin1Char('b'));
    for (const giro::GiroBaru* g : {&noBg, &noRef, &bank})
        EXPECT_THROW(simpan([&](Simpanan& s) { giro::catat(s, Jenis::Masuk, *g); }), GalatData);
    // Counts the whole table once after all three attempts, so a row left by any one of them would
    // show.
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM bg"))->toInt(), 0);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT GM FROM hitung WHERE user_id = '01'"))->toInt(), 0);
}

namespace {

TEST_F(RegisterGiro, GiroDariPemasokMenyebutPemasoknya)
{
    // A payable entered by hand paid with a giro: the supplier gave it, no customer is named.
    sql::jalankan(d.db(), QStringLiteral("INSERT INTO bg (nomor, no_bg, kode_pemasok, pemasok, jumlah, Status) "
                                         "VALUES ('P', '77', 'S01', 'Pemasok Tujuh', 5, 'mb')"));
    uji::tambahGiro(d.db(), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("mb"), 1, QStringLiteral("X"));
    const giro::Daftar daftar = giro::daftar(d.db(), Status::MasukBelumCair);
    // ASSERT stops the test here, since the cells read below exist only when both rows are
    // present.
    ASSERT_EQ(daftar.jumlahBaris(), 2);
    // P is expected ahead of A, so the list is not sorted by register number.
    EXPECT_EQ(daftar.sel(0, 3).toString(), QStringLiteral("Pemasok Tujuh"));
    EXPECT_EQ(daftar.sel(0, 4).toString(), QStringLiteral("S01"));
    EXPECT_EQ(daftar.sel(1, 3).toString(), QStringLiteral("Pelanggan C"));  // the customer when there is one
    // The name search must look at the supplier too, and match part of a name in any case: "tujuh"
    // finds Pemasok Tujuh.
    const giro::Daftar cari = giro::cari(d.db(), Jenis::Masuk, giro::CariMenurut::Nama, QStringLiteral("tujuh"));
    ASSERT_EQ(cari.jumlahBaris(), 1);
    EXPECT_EQ(cari.sel(0, 0).toString(), QStringLiteral("P"));
}

TEST_F(RegisterGiro, FileDipegangProgramLainTanpaTeksMesin)
{
    // Two separate connections to one database play the two programs: `lain` holds the file and
    // `kita` tries to read it.
    QSqlDatabase lain = d.sambungan(QStringLiteral("lain"));
    QSqlDatabase kita = d.sambungan(QStringLiteral("kita"), 50);
    // Set before the transaction begins. In SQLite's WAL mode BEGIN EXCLUSIVE alone still lets
    // other connections read; exclusive locking mode keeps them out.
    sql::jalankan(lain, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    sql::jalankan(lain, QStringLiteral("BEGIN EXCLUSIVE"));
    // Writes a column back to itself, so the holder has a real write pending without altering any
    // value.
    sql::jalankan(lain, QStringLiteral("UPDATE hitung SET GL = GL"));
    try {
        giro::daftar(kita, Status::MasukBelumCair);
        ADD_FAILURE() << "read a file another program holds";
    } catch (const Galat& g) {
        const QString teks = QString::fromUtf8(g.what());
        // SQLite's own text for this case is "database is locked", and Qt's driver speaks of
        // failing to fetch a row. Neither word may reach the user, in any case of letters.
        EXPECT_FALSE(teks.contains(QStringLiteral("locked"), Qt::CaseInsensitive)) << teks.toStdString();
        EXPECT_FALSE(teks.contains(QStringLiteral("fetch"), Qt::CaseInsensitive)) << teks.toStdString();
    }
    // Ends the holder's transaction and drops its pending write before the connections go away.
    sql::jalankan(lain, QStringLiteral("ROLLBACK"));
}

}  // namespace
