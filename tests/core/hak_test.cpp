// The rights string, the cashier password scrambling and the login's checks, without windows.
#include <gtest/gtest.h>

#include <QSet>
#include <QSqlQuery>

#include "core/hak.h"
#include "core/jam.h"
#include "core/login.h"
#include "core/menu_utama.h"
#include "core/sandi.h"
#include "core/sesi.h"
#include "core/sql.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

// Mixing lowers the character code by one at odd positions and raises it by one at even ones,
// counting from 1; unmixing does the reverse. So "abc" (97, 98, 99) becomes 96, 99, 98.
TEST(MixChars, AcakDanKembali)
{
    // The literal is split because a hex escape swallows the hex digits that follow it, and c and
    // b are hex digits; in one piece it would no longer mean code 96 followed by "cb".
    EXPECT_EQ(sandi::MixChars(QStringLiteral("abc")), QString::fromLatin1("\x60" "cb"));
    EXPECT_EQ(sandi::UnmixChars(QString::fromLatin1("\x60" "cb")), QStringLiteral("abc"));
    EXPECT_EQ(sandi::MixChars(QString()), QString());
    EXPECT_EQ(sandi::UnmixChars(QString()), QString());
    for (const QString& teks : {QStringLiteral(" kasir 01 "), QStringLiteral("Zz9~!"), QString::fromLatin1("\xe9t\xe9")})
        EXPECT_EQ(sandi::UnmixChars(*sandi::MixChars(teks)), teks) << teks.toStdString();
}

TEST(MixChars, KarakterYangTidakBisaDiubah)
{
    // Code 0 at an odd position or 255 at an even one leaves the single-byte range; so does a
    // character that has no single-byte code at all.
    EXPECT_FALSE(sandi::MixChars(QString(QChar(0))).has_value());
    // 255 at position 2 would become 256. For unmixing the limits swap: 255 fails at position 1
    // and 0 at position 2.
    EXPECT_FALSE(sandi::MixChars(QStringLiteral("a") + QChar(255)).has_value());
    EXPECT_FALSE(sandi::MixChars(QStringLiteral("a\u20ac")).has_value());
    EXPECT_FALSE(sandi::UnmixChars(QString(QChar(255))).has_value());
    EXPECT_FALSE(sandi::UnmixChars(QStringLiteral("a") + QChar(0)).has_value());
    // The other positions are fine.
    EXPECT_TRUE(sandi::MixChars(QString(QChar(255))).has_value());
    EXPECT_TRUE(sandi::MixChars(QStringLiteral("a") + QChar(0)).has_value());
}

// Positions count from 1 and a digit above 0 grants, so "2" grants as "1" does, while a letter, a
// space or position 0 refuses. The free function and the session's method run through the same
// cases, so their answers must stay equal.
TEST(Hak, PosisiDibacaSebagaiAngka)
{
    const struct {
        const char* flag;
        int posisi;
        bool boleh;
    } kasus[] = {
        {"1", 1, true},  {"2", 1, true},  {"0", 1, false}, {"x", 1, false}, {" ", 1, false},
        {"11", 3, false},  // beyond the end counts as "0"
        {"10", 2, false}, {"", 1, false}, {"1", 0, false},
    };
    for (const auto& k : kasus) {
        EXPECT_EQ(hak::boleh(QString::fromLatin1(k.flag), k.posisi), k.boleh) << k.flag << " " << k.posisi;
        Sesi s;
        s.hak = QString::fromLatin1(k.flag);
        EXPECT_EQ(s.boleh(k.posisi), k.boleh);
    }
}

TEST(Hak, TabelMenutupSemuaPosisi)
{
    // Sets drop duplicates: the first size shows how many different positions the table reaches,
    // the second shows whether a control name occurs twice.
    QSet<int> posisi;
    QSet<QString> nama;
    for (const hak::Kendali& k : hak::tabel()) {
        posisi.insert(k.posisi);
        nama.insert(k.nama);
    }
    EXPECT_EQ(posisi.size(), hak::jumlahPosisi);
    // m72/MnP share 26, m82/mks share 28 and so on, but no control has two positions.
    EXPECT_EQ(nama.size(), hak::tabel().size());

    QString flag(hak::jumlahPosisi, QLatin1Char('1'));
    // The string is indexed from 0, so index 1 is position 2. That one right switches off a
    // control of each of the three kinds asked for here.
    flag[1] = QLatin1Char('0');
    EXPECT_EQ(hak::dimatikan(flag, hak::Jenis::Menu), QSet<QString>{QStringLiteral("m11")});
    EXPECT_EQ(hak::dimatikan(flag, hak::Jenis::Ikon), QSet<QString>{QStringLiteral("ikon1")});
    EXPECT_EQ(hak::dimatikan(flag, hak::Jenis::Area), QSet<QString>{QStringLiteral("Label5")});

    flag = QString(hak::jumlahPosisi, QLatin1Char('1'));
    // Index 39 is position 40, which two menu entries share, so both must go off together.
    flag[39] = QLatin1Char('0');
    EXPECT_EQ(hak::dimatikan(flag, hak::Jenis::Menu), (QSet<QString>{QStringLiteral("m87"), QStringLiteral("mrst")}));
}

// Reminders are stricter than the other rights: at positions 57 and 58 nothing but "1" keeps them
// on. A "2", which grants elsewhere, switches a reminder off just as "0" does, and so does a
// position the string is too short to hold.
TEST(Hak, PengingatPerluTepatSatu)
{
    QString flag(hak::jumlahPosisi, QLatin1Char('1'));
    EXPECT_TRUE(hak::dimatikan(flag, hak::Jenis::Pengingat).isEmpty());
    flag[56] = QLatin1Char('2');
    flag[57] = QLatin1Char('0');
    EXPECT_EQ(hak::dimatikan(flag, hak::Jenis::Pengingat),
              (QSet<QString>{QStringLiteral("Command3"), QStringLiteral("Command2")}));
    EXPECT_EQ(hak::dimatikan(QStringLiteral("1"), hak::Jenis::Pengingat).size(), 2);
}

TEST(Hak, KotakSesi)
{
    Sesi s;
    s.hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
    s.hak[11] = QLatin1Char('0');  // 12: purchase price and cost
    s.hak[45] = QLatin1Char('0');  // 46: report group 3
    s.hak[58] = QLatin1Char('0');  // 59: change the selling price
    s.hak[38] = QLatin1Char('2');  // 39: a greyed box still grants
    // The boolean fields are worked out from the rights string at this call, so the string has to
    // be complete before it.
    hak::terapkanKotak(s);
    EXPECT_FALSE(s.CEditHpp);
    EXPECT_FALSE(s.CCommand3);
    EXPECT_FALSE(s.EditJual);
    EXPECT_TRUE(s.CEtalase);
    EXPECT_TRUE(s.CCommand2);
    EXPECT_TRUE(s.CTrJual);

    // A rights string shorter than the positions refuses the missing ones.
    Sesi pendek;
    // Forty characters cover positions 1 to 40. The selling price right sits at 59, so it is
    // refused although the string holds nothing but ones.
    pendek.hak = QString(40, QLatin1Char('1'));
    hak::terapkanKotak(pendek);
    EXPECT_TRUE(pendek.CEtalase);
    EXPECT_FALSE(pendek.CCommand1);
    EXPECT_FALSE(pendek.CRtBeli);
    EXPECT_FALSE(pendek.EditJual);
}

namespace {

// Puts a cashier user beside the ADMIN (id 01) that the test database already has, so that the
// login can be shown to tell the two groups apart.
class LayananLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scrambled password goes into the SQL text itself: "admin123" becomes "`eljm214",
        // which has no quote. A password with "(" at an odd position or "&" at an even one would
        // scramble to an apostrophe and end the literal early.
        d.jalankan(QStringLiteral("INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) VALUES "
                                  "('kasir1', 'K1', '%1', '1', 'r')")
                       .arg(*sandi::MixChars(QStringLiteral("admin123"))));
    }
    uji::DatabaseUji d;
};

}  // namespace

// A name is compared trimmed and without regard to case, a password trimmed but with its case.
// Emptiness is judged before trimming, which is why three spaces count as an unknown name and not
// as a missing one.
TEST_F(LayananLogin, Periksa)
{
    using login::Hasil;
    const struct {
        const char* nama;
        const char* sandi;
        Hasil hasil;
    } kasus[] = {
        {"", "admin123", Hasil::Kosong},
        {"ADMIN", "", Hasil::Kosong},
        {"   ", "admin123", Hasil::TidakTerdaftar},
        {"BUDI", "admin123", Hasil::TidakTerdaftar},
        {"AD'MIN", "admin123", Hasil::TidakTerdaftar},
        {"kasir1", "admin123", Hasil::TidakTerdaftar},  // cashier users log in elsewhere
        {"ADMIN", "ADMIN123", Hasil::SandiSalah},
        {"ADMIN", "admin12", Hasil::SandiSalah},
        {"  admin ", " admin123  ", Hasil::Berhasil},
    };
    // Each try after the pause of the one before at the same name.
    QDateTime saat(QDate(2026, 3, 5), QTime(9, 0));
    for (const auto& k : kasus) {
        // The clock moves from 9:00:10 to 9:01:30 over the nine cases. Without the steps the
        // second wrong password for ADMIN would be told to wait instead of being checked.
        jam::setel(saat = saat.addSecs(10));
        const login::Pemeriksaan p = login::periksa(d.db(), QString::fromLatin1(k.nama), QString::fromLatin1(k.sandi));
        EXPECT_EQ(p.hasil, k.hasil) << k.nama << " / " << k.sandi;
        // The id and rights string are compared for the successful case alone; ADMIN's string has
        // "1" at all positions.
        if (p.hasil == Hasil::Berhasil) {
            EXPECT_EQ(p.userId, QStringLiteral("01"));
            EXPECT_EQ(p.flag, QString(hak::jumlahPosisi, QLatin1Char('1')));
        }
    }
    // The set time would outlast this test, so it is cleared for those that run after it.
    jam::setel({});
}

// Both switches are read from table rows: "s" ends the setup state and "y" on the retail row turns
// cashier mode on. A missing row reads as false for both, and an empty user table refuses the
// login as an unknown name.
TEST_F(LayananLogin, SaklarDenganDanTanpaBaris)
{
    EXPECT_TRUE(login::setupBelumSelesai(d.db()));
    EXPECT_FALSE(login::modeKasir(d.db()));
    d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 's'; UPDATE tambahan SET Status = 'y' WHERE aplikasi = 'retail'"));
    EXPECT_FALSE(login::setupBelumSelesai(d.db()));
    EXPECT_TRUE(login::modeKasir(d.db()));
    d.jalankan(QStringLiteral("DELETE FROM ceksetup; DELETE FROM tambahan; DELETE FROM user1"));
    EXPECT_FALSE(login::setupBelumSelesai(d.db()));
    EXPECT_FALSE(login::modeKasir(d.db()));
    EXPECT_EQ(login::periksa(d.db(), QStringLiteral("ADMIN"), QStringLiteral("admin123")).hasil,
              login::Hasil::TidakTerdaftar);
}

// An order still at status b turns to k once its expiry date is today or earlier. Blank and NULL
// dates never expire, and a time after the date does not postpone it: SO7 expires today despite
// its 17:00.
TEST(MenuUtama, OrderKadaluwarsaDanDikirim)
{
    uji::DatabaseUji d;
    const QDate hari(2026, 3, 5);
    d.jalankan(QStringLiteral(
        "INSERT INTO horjual (no_so, tgl_kirim, kadaluwarsa, status) VALUES "
        "('SO1', '2026-03-09', '2026-03-05', 'b'),"   // expires today
        "('SO2', '2026-03-09', '2026-02-27', 'b'),"   // expired while the program was not started
        "('SO3', '2026-03-09', '2026-03-06', 'b'),"   // tomorrow
        "('SO4', '2026-03-09', '2026-03-01', 's'),"   // delivered: stays
        "('SO5', '2026-03-09', '', 'b'),"             // no expiry date
        "('SO6', '2026-03-09', NULL, 'b'),"
        "('SO7', '2026-03-09', '2026-03-05 17:00:00', 'b')"));
    // The result is the number of orders changed, here SO1, SO2 and SO7.
    EXPECT_EQ(utama::tandaiKadaluwarsa(d.db(), utama::Order::Jual, hari), 3);
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT no_so, status FROM horjual ORDER BY no_so"));
    QStringList hasil;
    while (q.next())
        hasil << q.value(0).toString() + q.value(1).toString();
    EXPECT_EQ(hasil.join(QLatin1Char(' ')), QStringLiteral("SO1k SO2k SO3b SO4s SO5b SO6b SO7k"));
    // The purchase side works on horbeli, where nothing has been inserted yet.
    EXPECT_EQ(utama::tandaiKadaluwarsa(d.db(), utama::Order::Beli, hari), 0);

    EXPECT_FALSE(utama::adaOrderDikirim(d.db(), utama::Order::Beli, hari));
    // A delivery due today is reported just while its order has status b, so PO1 with s does not
    // count and PO2 does, its time of day ignored.
    d.jalankan(QStringLiteral("INSERT INTO horbeli (no_po, tgl_kirim, status) VALUES ('PO1', '2026-03-05', 's')"));
    EXPECT_FALSE(utama::adaOrderDikirim(d.db(), utama::Order::Beli, hari));
    d.jalankan(QStringLiteral("INSERT INTO horbeli (no_po, tgl_kirim, status) VALUES ('PO2', '2026-03-05 08:00:00', 'b')"));
    EXPECT_TRUE(utama::adaOrderDikirim(d.db(), utama::Order::Beli, hari));
    // The day must match: an order due the day before is not reported.
    EXPECT_FALSE(utama::adaOrderDikirim(d.db(), utama::Order::Beli, hari.addDays(1)));
}
