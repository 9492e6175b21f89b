#include <gtest/gtest.h>

#include <limits>

#include "core/angka.h"
#include "core/galat.h"
#include "core/panjang.h"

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

TEST(Angka, RoundSetengahKeAtas)
{
    const struct {
        double nilai;
        int digit;
        double harap;
    } kasus[] = {{2.5, 0, 3},       {-2.5, 0, -2},    {1234.4999, 0, 1234}, {1234.5, 0, 1235},
                 {1234.49, 0, 1234}, {-2.6, 0, -3},    {0, 0, 0},            {1.245, 1, 1.2},
                 {1.25, 1, 1.3},     {-0.4, 0, 0}};
    for (const auto& k : kasus)
        EXPECT_DOUBLE_EQ(angka::Round(k.nilai, k.digit), k.harap) << k.nilai << " " << k.digit;
}

TEST(Angka, BatasJumlah)
{
    const struct {
        double nilai;
        bool diterima;
    } kasus[] = {{0, true},
                 {999999999999.99, true},
                 {-999999999999.99, true},
                 {999999999999.994, true},  // 999,999,999,999.99 at the cent
                 {999999999999.996, false},
                 {1000000000000.00, false},
                 {-1000000000000.00, false},
                 {4111111111111111.0, false},
                 {1e20, false},
                 {std::numeric_limits<double>::infinity(), false},
                 {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const auto& k : kasus) {
        EXPECT_EQ(angka::dalamBatas(k.nilai), k.diterima) << k.nilai;
        if (k.diterima)
            EXPECT_NO_THROW(angka::periksaBatas({0, k.nilai}));
        else
            EXPECT_THROW(angka::periksaBatas({0, k.nilai}), GalatData);
    }
}

TEST(Panjang, TeksMelebihiKolomnyaDitolak)
{
    const QString lima = QStringLiteral("abcde");
    EXPECT_TRUE(panjang::muat({{lima, 5}, {QString(), 0}}));
    EXPECT_FALSE(panjang::muat({{lima, 5}, {lima, 4}}));
    EXPECT_NO_THROW(panjang::periksa({{lima, 5}}));
    try {
        panjang::periksa({{lima, 5}, {QString(9400, QLatin1Char('x')), panjang::nama}});
        ADD_FAILURE() << "accepted";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Data terlalu panjang !\nPaling banyak 50 karakter."));
    }
}
