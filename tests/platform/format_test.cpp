/*
 * Checks the report formatter through tables of value, pattern and expected text. Numbers come
 * first, then dates with Indonesian month names, then patterns that must be refused with a
 * GalatLaporan. The cases call format() directly, so they need no layout, rows or database.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "platform/report/format.h"
#include "platform/report/galat_laporan.h"

using namespace selvantar::platform::laporan;

TEST(Format, Angka)
{
    // Halves round away from zero (-1234.5 gives -1,235), and a value that rounds to zero loses
    // its minus sign. A second section after ";" formats negatives and brings its own sign marks,
    // a third formats zero. "#" alone prints nothing for zero where "0" prints a digit. Text that
    // is no number passes through unchanged.
    const struct {
        QVariant nilai;
        const char* pola;
        const char* harap;
    } kasus[] = {
        {1234567.891, "#,##0", "1,234,568"},
        {-1234.5, "#,##0", "-1,235"},
        {0.0, "#,##0", "0"},
        {0.0, "#,###", ""},
        {1234.5, "#,###", "1,235"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.005, "#,##0.00", "0.01"},
        {-0.004, "#,##0.00", "0.00"},
        {-1234.5, "#,##0.00;(#,##0.00)", "(1,234.50)"},
        {1234.5, "#,##0.00;(#,##0.00)", "1,234.50"},
        {0.0, "#,##0.00;(#,##0.00);\"-\"", "-"},
        {7.0, "000", "007"},
        {1500.0, "Rp #,##0", "Rp 1,500"},
        {-1234.5, "Standard", "-1,234.50"},
        {QStringLiteral("1,234.5"), "#,##0.00", "1,234.50"},  // "Standard" text read back
        {QStringLiteral("abc"), "#,##0.00", "abc"},
        {3.5, "Fixed", "3.50"},
        {QVariant(), "#,##0.00", ""},
        {QStringLiteral(""), "#,##0.00", ""},
    };
    for (const auto& k : kasus)
        EXPECT_EQ(format(k.nilai, QString::fromLatin1(k.pola)), QString::fromLatin1(k.harap))
            << k.pola << " " << k.nilai.toString().toStdString();
}

TEST(Format, TanggalDenganNamaBulanIndonesia)
{
    // Letter case does not matter in day, month and year codes. "mm" means minutes after "hh" but
    // month elsewhere: 2025-03-15 14:07:09 prints 03 for the month and 07 for the minutes.
    const QDate d(2025, 8, 5);
    const struct {
        QVariant nilai;
        const char* pola;
        const char* harap;
    } kasus[] = {
        {d, "DD-MMM-YYYY", "05-Agu-2025"},
        {d, "DD/MM/YY", "05/08/25"},
        {d, "DD/MMMM/YYYY", "05/Agustus/2025"},
        {QDate(2025, 5, 31), "dd-mmm-yyyy", "31-Mei-2025"},
        {QStringLiteral("2025-12-01"), "DD-MMM-YYYY", "01-Des-2025"},
        {QStringLiteral("2025-03-15 14:07:09"), "DD/MM/YYYY hh:mm:ss", "15/03/2025 14:07:09"},
        {QDateTime(d, QTime(9, 5)), "Short Time", "09:05"},
        {QStringLiteral("2025-03-15"), "Short Date", "15/03/2025"},
        {QStringLiteral("2025-03-15"), "MMYY", "0325"},
        {QStringLiteral("bukan tanggal"), "DD-MMM-YYYY", "bukan tanggal"},
        // Read as dates only when they are ones: no 30 February, no letters, no year 0.
        {QStringLiteral("2024-02-29"), "DD-MMM-YYYY", "29-Feb-2024"},
        {QStringLiteral("2023-02-29"), "DD-MMM-YYYY", "2023-02-29"},
        {QStringLiteral("2023-13-01"), "", "2023-13-01"},
        {QStringLiteral("2023-0a-01"), "", "2023-0a-01"},
        {QStringLiteral("0000-01-01"), "", "0000-01-01"},
        {QStringLiteral("0999-01-09"), "", "09/01/0999"},
        // No format: dates in the short form, whole numbers without decimals, text as it is.
        {QStringLiteral("2025-03-15"), "", "15/03/2025"},
        {12.0, "", "12"},
        {12.25, "", "12.25"},
        {QStringLiteral("007"), "", "007"},
    };
    for (const auto& k : kasus)
        EXPECT_EQ(format(k.nilai, QString::fromLatin1(k.pola)), QString::fromLatin1(k.harap)) << k.pola;
    // Months count from 1, so 2 is Februari and 10 is Okt.
    EXPECT_EQ(namaBulan(2), QStringLiteral("Februari"));
    EXPECT_EQ(namaBulanPendek(10), QStringLiteral("Okt"));
}

TEST(Format, PolaRusakDitolakDenganAlasan)
{
    // The value 1.0 is a valid number, so only the pattern can cause the refusal. Among the cases
    // are a three-letter year, number and date codes mixed, an unclosed quote, and four sections
    // where three are accepted above.
    for (const char* pola : {"#,##0.00 E+3", "DD-MMM-YYY", "#,##0 dd", "0.00%", "\"tanpa tutup", "xyz", "#;#;#;#"}) {
        try {
            format(1.0, QString::fromLatin1(pola));
            ADD_FAILURE() << "tidak ditolak: " << pola;
        } catch (const GalatLaporan& g) {
            // The message must quote the whole pattern, so that the faulty one can be found in a
            // layout.
            EXPECT_TRUE(g.pesan().contains(QString::fromLatin1(pola))) << g.pesan().toStdString();
        }
    }
}
