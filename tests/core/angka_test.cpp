#include <gtest/gtest.h>

#include "core/angka.h"

using namespace selvantar;

TEST(Angka, Standar)
{
    const struct {
        double nilai;
        const char* harap;
    } kasus[] = {{0, "0.00"}, {1234.5, "1,234.50"}, {-1234567.891, "-1,234,567.89"}, {0.005, "0.01"}, {-0.001, "0.00"}};
    for (const auto& k : kasus)
        EXPECT_EQ(angka::standar(k.nilai), QLatin1String(k.harap)) << k.nilai;
}

TEST(Angka, Baca)
{
    bool ok = false;
    EXPECT_DOUBLE_EQ(angka::baca(QStringLiteral("1,234.50"), &ok), 1234.5);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(angka::baca(QStringLiteral(" -12 "), &ok), -12);
    EXPECT_DOUBLE_EQ(angka::baca(QString(), &ok), 0);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(angka::baca(QStringLiteral("12a"), &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(angka::sama(0.1 + 0.2, 0.3));
    EXPECT_FALSE(angka::sama(1000.00, 1000.01));
}
