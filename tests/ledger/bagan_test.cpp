/*
 * Checks the sample chart of accounts in a test database against the class list from akun, the
 * linked accounts and the '0000' template, then the helpers that decide an account's side. Each
 * chart test constructs its own DatabaseUji, so the accounts that two of them insert stay out of
 * the others. Several checks select the rows that break a rule and expect an empty list or a count
 * of 0, so a guard on names or counts is needed wherever an empty table would also pass.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/sql.h"
#include "ledger/akun.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

using uji::baris;

// The query must return a row, since the result is dereferenced unchecked. COUNT(*) does so even
// when nothing matches.
int satu(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai = {})
{
    return sql::satuNilai(db, perintah, nilai)->toInt();
}

}  // namespace

// The class check lets kode2 'd' through beside the class's own value, because the current-year
// profit account carries that mark. It compares sak with IS NOT, so a NULL on one side only counts
// as a difference.
TEST(Bagan, KelasTingkatDanKodeBaganContoh)
{
    uji::DatabaseUji d;
    const QSqlDatabase db = d.db();
    for (const akun::Kelas& k : akun::semuaKelas()) {
        SCOPED_TRACE(k.grup.toStdString());
        // A D row names its G row in grup2 and its SG row in grup3, so a class lacking one of the
        // levels could not hold a complete branch.
        for (const char* tingkat : {"G", "SG", "D"}) {
            EXPECT_GT(satu(db, QStringLiteral("SELECT COUNT(*) FROM coa WHERE grup = ? AND tingkat = ?"),
                           {k.grup, QString::fromLatin1(tingkat)}),
                      0)
                << tingkat;
        }
        // Number prefix, codes and display name follow the class.
        EXPECT_EQ(satu(db, QStringLiteral("SELECT COUNT(*) FROM coa WHERE grup = ? AND (substr(perkiraan, 1, 3) <> ? "
                                          "OR kode <> ? OR (kode2 <> ? AND kode2 <> 'd') "
                                          "OR sak IS NOT (SELECT sak FROM psak WHERE grup = ?))"),
                       {k.grup, k.prefix, k.kode, k.kode2, k.grup}),
                  0);
        // Exactly one row: 0 means the class has no group entry with a matching psak row, 2 that
        // the join finds it twice.
        EXPECT_EQ(baris(db, QStringLiteral("SELECT c.sak, c.kode FROM coakelompok c JOIN psak p ON p.sak = c.sak "
                                           "WHERE c.kelompok = ?"),
                        {k.grup})
                      .size(),
                  1);
    }
    // Parents are named by their names, within the class.
    EXPECT_EQ(baris(db, QStringLiteral(
                            "SELECT perkiraan FROM coa a WHERE "
                            "(tingkat IN ('SG', 'D') AND NOT EXISTS (SELECT 1 FROM coa g WHERE g.tingkat = 'G' "
                            "  AND g.grup = a.grup AND g.deskripsi = a.grup2)) OR "
                            "(tingkat = 'D' AND NOT EXISTS (SELECT 1 FROM coa s WHERE s.tingkat = 'SG' "
                            "  AND s.grup = a.grup AND s.deskripsi = a.grup3))")),
              QStringList());
    // A new account starts at 0 everywhere.
    d.jalankan(QStringLiteral("INSERT INTO coa (perkiraan, deskripsi, tingkat, grup) VALUES ('06.999', 'Baru', 'D', 'BIAYA')"));
    // The insert names four columns only, so the amounts read here come from the table's defaults.
    // SELECT * lets the loop find them by name.
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT * FROM coa WHERE perkiraan = '06.999'"));
    ASSERT_TRUE(q.next());
    int angkaNol = 0;
    for (int i = 0; i < q.record().count(); ++i) {
        const QString nama = q.record().fieldName(i);
        // The pattern is anchored at both ends: b1 and b12 match, a longer name that merely starts
        // with b does not.
        if (nama.startsWith(QLatin1String("debet")) || nama.startsWith(QLatin1String("kredit")) ||
            nama.startsWith(QLatin1String("saldo")) || QRegularExpression(QStringLiteral("^b\\d+$")).match(nama).hasMatch()) {
            // NULL also converts to 0.0, so it has to be ruled out separately.
            EXPECT_TRUE(!q.value(i).isNull() && q.value(i).toDouble() == 0.0) << nama.toStdString();
            ++angkaNol;
        }
    }
    // Without this count a renamed column would drop out of the loop and the test would still
    // pass.
    EXPECT_EQ(angkaNol, 12 + 12);
}

// The last check compares two queries, which would also agree if both were empty. The checks
// before it rule that out: 'rl' is in the list of codes, and its account exists in coa.
TEST(Bagan, PenghubungSemuaPeranMenunjukAkunDetail)
{
    uji::DatabaseUji d;
    const QSqlDatabase db = d.db();
    // The full lists are compared, so an extra code fails as well as a missing one.
    EXPECT_EQ(baris(db, QStringLiteral("SELECT kode FROM penghubung ORDER BY kode")),
              (QStringList{"ag", "bg", "bkb", "bkj", "hg", "kas", "pb", "pj", "rl", "umb", "umj"}));
    EXPECT_EQ(baris(db, QStringLiteral("SELECT kode FROM penghubung1 ORDER BY kode")),
              (QStringList{"bvc", "dbt", "dsk", "kas", "krd", "lln", "ppn", "vch"}));
    // Number, level and description must all match one coa row, so renaming an account without its
    // link is caught. penghubung1 keeps the account number in nomor, not perkiraan.
    EXPECT_EQ(baris(db, QStringLiteral(
                            "SELECT kode FROM penghubung p WHERE NOT EXISTS (SELECT 1 FROM coa c WHERE c.perkiraan = "
                            "p.perkiraan AND c.tingkat = 'D' AND c.deskripsi = p.deskripsi) UNION ALL "
                            "SELECT kode FROM penghubung1 p WHERE NOT EXISTS (SELECT 1 FROM coa c WHERE c.perkiraan = "
                            "p.nomor AND c.tingkat = 'D' AND c.deskripsi = p.deskripsi)")),
              QStringList());
    // The one current-year profit account: a MODAL detail account, marked "d", named by 'rl'.
    EXPECT_EQ(baris(db, QStringLiteral("SELECT perkiraan, grup, tingkat FROM coa WHERE kode2 = 'd'")),
              baris(db, QStringLiteral("SELECT c.perkiraan, 'MODAL', 'D' FROM penghubung p JOIN coa c "
                                       "ON c.perkiraan = p.perkiraan WHERE p.kode = 'rl'")));
}

TEST(Bagan, TemplateJenisUsaha0000SamaDenganBagan)
{
    uji::DatabaseUji d;
    const QSqlDatabase db = d.db();
    // One list serves both queries, so the columns and their order cannot drift apart. A column
    // added to both tables is compared only once it is named here.
    const QString kolomCoa =
        QStringLiteral("perkiraan, deskripsi, tingkat, grup, grup2, grup3, saldo, kode, kode2, tahun, Link, sak");
    // Two empty tables would compare equal, so the template must first be shown to hold accounts.
    EXPECT_GT(satu(db, QStringLiteral("SELECT COUNT(*) FROM coa_template WHERE kodecoa = '0000'")), 50);
    // The lists are compared position by position, hence the same ORDER BY on both sides.
    EXPECT_EQ(baris(db, QStringLiteral("SELECT %1 FROM coa_template WHERE kodecoa = '0000' ORDER BY perkiraan").arg(kolomCoa)),
              baris(db, QStringLiteral("SELECT %1 FROM coa ORDER BY perkiraan").arg(kolomCoa)));
    EXPECT_EQ(baris(db, QStringLiteral("SELECT kode, perkiraan, deskripsi FROM penghubung_template "
                                       "WHERE kodecoa = '0000' ORDER BY kode")),
              baris(db, QStringLiteral("SELECT kode, perkiraan, deskripsi FROM penghubung ORDER BY kode")));
    EXPECT_EQ(baris(db, QStringLiteral("SELECT kode, nomor, deskripsi FROM penghubung1_template "
                                       "WHERE kodecoa = '0000' ORDER BY kode")),
              baris(db, QStringLiteral("SELECT kode, nomor, deskripsi FROM penghubung1 ORDER BY kode")));
}

TEST(Bagan, TingkatDetailTanpaMembedakanHuruf)
{
    uji::DatabaseUji d;
    const QSqlDatabase db = d.db();
    // An account entered with a lower-case level is still a detail account.
    d.jalankan(QStringLiteral("INSERT INTO coa (perkiraan, deskripsi, tingkat, grup) VALUES ('06.998', 'Kecil', 'd', 'BIAYA')"));
    const QString perintah = QStringLiteral("SELECT perkiraan FROM coa WHERE tingkat = ? ORDER BY perkiraan");
    const QStringList besar = baris(db, perintah, {QStringLiteral("D")});
    // Works in both directions: 'D' must find the row stored as 'd', and 'd' the rows stored as
    // 'D'.
    EXPECT_EQ(besar, baris(db, perintah, {QStringLiteral("d")}));
    EXPECT_TRUE(besar.contains(QStringLiteral("06.998")));
    // The inserted row alone would satisfy the two checks above. The size shows that the
    // upper-case rows are found too.
    EXPECT_GT(besar.size(), 40);
}

// The side follows from the leading number or from the class name. Unlike tingkat in the chart,
// class names are matched with their case.
TEST(Akun, SisiMenurutNomorDanKelas)
{
    EXPECT_TRUE(akun::debetMenurutNomor(QStringLiteral("01.111")));
    EXPECT_TRUE(akun::debetMenurutNomor(QStringLiteral("05.1")));
    EXPECT_TRUE(akun::debetMenurutNomor(QStringLiteral("06.1")));
    EXPECT_FALSE(akun::debetMenurutNomor(QStringLiteral("02.1")));
    EXPECT_FALSE(akun::debetMenurutNomor(QStringLiteral("04.1")));
    // An empty number counts as not debit rather than as an error.
    EXPECT_FALSE(akun::debetMenurutNomor(QString()));
    // A debit class moves by debit minus credit, 10 - 4 = 6, and a credit class by the reverse, 4
    // - 10 = -6. A name that is not a class, such as 'hpp', moves by 0.
    EXPECT_DOUBLE_EQ(akun::geserSaldo(QStringLiteral("HPP"), 10, 4), 6);
    EXPECT_DOUBLE_EQ(akun::geserSaldo(QStringLiteral("MODAL"), 10, 4), -6);
    EXPECT_DOUBLE_EQ(akun::geserSaldo(QStringLiteral("hpp"), 10, 4), 0);
    EXPECT_TRUE(akun::labaRugi(QStringLiteral("BIAYA")));
    EXPECT_FALSE(akun::labaRugi(QStringLiteral("Biaya")));
    EXPECT_FALSE(akun::labaRugi(QStringLiteral("MODAL")));
}
