/*
 * Checks how document numbers are formed, counted per user and looked up again. A number is the
 * prefix, month, two-digit year, user id and a four-digit sequence one above the stored counter:
 * ST, 03, 26, 01 and 0042 for a counter of 41. Asking for the next number leaves the counter
 * alone; a separate call advances it, so two requests without that call between them give the same
 * number. Some prefixes share a counter, while the lookup goes by the full number.
 */
#include <gtest/gtest.h>

#include "core/galat.h"
#include "core/nomor_dokumen.h"
#include "core/sql.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using nomor::Penghitung;

// The sequence has no 0000: after 9999 it starts again at 0001. Counters 9999 and 10000 therefore
// both show 0001, and 10001 shows 0002.
TEST(NomorDokumen, Urutan)
{
    const struct {
        int penghitung;
        const char* harap;
    } kasus[] = {{0, "0001"}, {41, "0042"}, {998, "0999"}, {9998, "9999"}, {9999, "0001"}, {10000, "0001"}, {10001, "0002"}};
    for (const auto& k : kasus)
        EXPECT_EQ(nomor::urutan(k.penghitung), QLatin1String(k.harap)) << k.penghitung;
}

TEST(NomorDokumen, BentukNomor)
{
    EXPECT_EQ(nomor::bangun(QStringLiteral("ST"), QDate(2026, 3, 5), QStringLiteral("01"), 41),
              QStringLiteral("ST0326010042"));
    // The user id is not padded, so the length varies with it: 2 + 4 + 1 + 4 = 11 characters here,
    // against 12 for a two-character id.
    const QString satuHuruf = nomor::bangun(QStringLiteral("GL"), QDate(2026, 12, 1), QStringLiteral("7"), 0);
    EXPECT_EQ(satuHuruf, QStringLiteral("GL122670001"));
    EXPECT_EQ(satuHuruf.size(), 11);
}

TEST(NomorDokumen, AwalanBerbagiPenghitung)
{
    const struct {
        const char* prefix;
        Penghitung p;
    } kasus[] = {{"KM", Penghitung::KM}, {"KK", Penghitung::KM}, {"SA", Penghitung::ST}, {"PA", Penghitung::PT},
                 {"BK", Penghitung::BM}, {"GK", Penghitung::GM}, {"GE", Penghitung::CT}, {"EG", Penghitung::CT},
                 {"RS", Penghitung::RS}, {"PP", Penghitung::PP}};
    for (const auto& k : kasus)
        EXPECT_EQ(nomor::penghitungUntuk(QLatin1String(k.prefix)), k.p) << k.prefix;
    // A prefix without a counter is an error, not a fallback to some default counter.
    EXPECT_THROW(nomor::penghitungUntuk(QStringLiteral("XX")), GalatData);
    EXPECT_EQ(nomor::kolom(Penghitung::CT), QStringLiteral("ct"));
}

TEST(NomorDokumen, PenghitungDiDatabase)
{
    uji::DatabaseUji d;
    const QSqlDatabase db = d.db();
    const QString u = QStringLiteral("01");
    // Sets known starting points for user 01: an ordinary value, one shared by two prefixes, and
    // one at the wrap.
    d.jalankan(QStringLiteral("UPDATE hitung SET ST = 41, KM = 4, GL = 9999 WHERE user_id = '01'"));

    EXPECT_EQ(nomor::berikut(db, QStringLiteral("ST"), u, QDate(2026, 3, 5)), QStringLiteral("ST0326010042"));
    nomor::tambahHitung(db, u, Penghitung::ST);
    EXPECT_EQ(nomor::baca(db, u, Penghitung::ST), 42);

    // 9999 shows 0001, then wraps to 1 and the next shows 0002.
    EXPECT_EQ(nomor::berikut(db, QStringLiteral("GL"), u, QDate(2026, 3, 5)).right(4), QStringLiteral("0001"));
    nomor::tambahHitung(db, u, Penghitung::GL);
    EXPECT_EQ(nomor::baca(db, u, Penghitung::GL), 1);
    EXPECT_EQ(nomor::berikut(db, QStringLiteral("GL"), u, QDate(2026, 3, 5)).right(4), QStringLiteral("0002"));

    // A cash receipt KM...0005 then a cash payment KK...0006.
    EXPECT_EQ(nomor::berikut(db, QStringLiteral("KM"), u, QDate(2026, 3, 5)), QStringLiteral("KM0326010005"));
    nomor::tambahHitung(db, u, nomor::penghitungUntuk(QStringLiteral("KM")));
    EXPECT_EQ(nomor::berikut(db, QStringLiteral("KK"), u, QDate(2026, 3, 5)), QStringLiteral("KK0326010006"));

    // User 99 has no counters row. Neither reading nor advancing treats that as zero or creates
    // the row; both throw.
    EXPECT_THROW(nomor::berikut(db, QStringLiteral("ST"), QStringLiteral("99"), QDate(2026, 3, 5)), GalatData);
    EXPECT_THROW(nomor::tambahHitung(db, QStringLiteral("99"), Penghitung::ST), GalatData);
}

// A number counts as used when a document of its kind carries it, in whatever header table that
// kind keeps (letter case ignored, as the number columns compare); another kind's table does not.
TEST(NomorDokumen, NomorDipakaiDicariDiTabelJenisnya)
{
    uji::DatabaseUji d;
    const QSqlDatabase db = d.db();
    d.jalankan(QStringLiteral(
        "INSERT INTO hjurnal (nomor) VALUES ('GL0326010007');"
        "INSERT INTO hpenjualan (nomor) VALUES ('sa0326010007');"
        "INSERT INTO horjual (no_so) VALUES ('SO0326010007');"
        "INSERT INTO horbeli (no_po) VALUES ('PO0326010007');"
        "INSERT INTO bpiutang (nomor) VALUES ('RY0326010007');"
        "INSERT INTO hutang (nomor) VALUES ('PN0326010007');"
        "INSERT INTO jobcostinghis (nomor) VALUES ('JC0326010007');"
        "INSERT INTO hmutasi (nomor) VALUES ('EG0326010007')"));
    // SA0326010007 is found although its row is in lower case. ST0326010007 is free although ST
    // and SA share a counter, because the prefix is part of what is compared; EG and GE differ in
    // the same way.
    const struct {
        const char* nomor;
        bool dipakai;
    } kasus[] = {{"GL0326010007", true},  {"GL0326010008", false}, {"SA0326010007", true},
                 {"ST0326010007", false}, {"SO0326010007", true},  {"PO0326010007", true},
                 {"RY0326010007", true},  {"RN0326010007", false}, {"PN0326010007", true},
                 {"JC0326010007", true},  {"EG0326010007", true},  {"GE0326010007", false},
                 // cash entries live in a folder this test program does not link
                 {"KM0326010007", false}};
    for (const auto& k : kasus)
        EXPECT_EQ(nomor::dipakai(db, QLatin1String(k.nomor)), k.dipakai) << k.nomor;
}
