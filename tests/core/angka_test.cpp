#include <gtest/gtest.h>

#include <limits>

#include <QCoreApplication>
#include <QSettings>

#include "core/angka.h"
#include "core/galat.h"
#include "core/panjang.h"
#include "tests/support/gaya_uji.h"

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

// Amounts round half a cent away from zero on the decimal value they stand for, as SQL's ROUND
// does; a share of an amount is worked out on whole cents, so a share on a half cent is the same
// figure however its inputs were summed.
TEST(Angka, BulatSetengahSenMenjauhiNol)
{
    const struct {
        double nilai;
        double harap;
    } kasus[] = {{0.145, 0.15},   {-0.145, -0.15},   {1.005, 1.01},       {2.675, 2.68},     {156.815, 156.82},
                 {0.144999, 0.14}, {10000, 10000},   {-0.004, 0},         {123456789012.345, 123456789012.35},
                 {1e-7, 0},       {0.1 + 0.2, 0.3},  {1e-300, 0},        {-1e-80, 0},       {0.1 + 0.2 - 0.3, 0}};
    for (const auto& k : kasus) {
        EXPECT_DOUBLE_EQ(angka::bulat2(k.nilai), k.harap) << k.nilai;
        EXPECT_TRUE(angka::sama(k.nilai, k.harap)) << k.nilai;
    }
    EXPECT_EQ(angka::standar(0.145), QLatin1String("0.15"));
    EXPECT_EQ(angka::sen(-1234.565), -123457);

    // 960.90 × 6.60 / 15.84 = 400.375 exactly; in binary the quotient first lies below it.
    EXPECT_DOUBLE_EQ(angka::bagian(960.9, 6.6, 15.84), 400.38);
    EXPECT_DOUBLE_EQ(angka::bagian(960.9, 6.6 + 1e-12, 15.84), 400.38);
    EXPECT_DOUBLE_EQ(angka::bagian(348.7, 40.46, 177.52), 79.48);
    EXPECT_DOUBLE_EQ(angka::bagian(10, 15.25, 20), 7.63);
    EXPECT_DOUBLE_EQ(angka::bagian(-10, 15.25, 20), -7.63);
    EXPECT_DOUBLE_EQ(angka::bagian(12000, 31000, 285500), 1302.98);
    EXPECT_DOUBLE_EQ(angka::bagian(999999999999.99, 999999999999.99, 999999999999.99), 999999999999.99);
    EXPECT_DOUBLE_EQ(angka::bagian(10, 5, 0), 0);
}

// An amount typed the way an Indonesian writes it, or in the program's own form: a dot or comma
// before exactly three digits groups thousands, before one or two digits marks the decimals.
TEST(Angka, BacaJumlah)
{
    const struct {
        const char* teks;
        bool terbaca;
        double nilai;
        bool awal;  // may stand in a money box while it is typed
    } kasus[] = {
        {"15.000", true, 15000, true},          {"18.500", true, 18500, true},
        {"1.065", true, 1065, true},            {"1.500.000", true, 1500000, true},
        {"10.000.000", true, 10000000, true},   {"15.000,50", true, 15000.5, true},
        {"1,500,000.50", true, 1500000.5, true}, {"1500000.50", true, 1500000.5, true},
        {"15.5", true, 15.5, true},             {"15,50", true, 15.5, true},
        {"1,500", true, 1500, true},            {"1100.50", true, 1100.5, true},
        {"Rp 5.000", true, 5000, true},         {"rp5.000", true, 5000, true},
        {"RP 1,500,000.50", true, 1500000.5, true}, {"-Rp 5.000", true, -5000, true},
        {"Rp -5.000", true, -5000, true},       {"-2.5", true, -2.5, true},
        {"0.00", true, 0, true},                {"", true, 0, true},
        {" 7 ", true, 7, true},
        // Starts of an amount, not yet one.
        {"-", false, 0, true},                  {"Rp ", false, 0, true},
        {"R", false, 0, true},                  {"1.500.", false, 0, true},
        {"1.500.00", false, 0, true},           {"15.000,", false, 0, true},
        {"15.", false, 0, true},                {"1,500,", false, 0, true},
        // Neither.
        {"1.5000", false, 0, false},            {"16.000.00.", false, 0, false},
        {"1,500.000", false, 0, false},         {"1.500,000", false, 0, false},
        {"01.500", false, 0, false},            {"1e5", false, 0, false},
        {"0x10", false, 0, false},              {"12-5", false, 0, false},
        {"-Rp -5", false, 0, false},            {"5.000 Rp", false, 0, false},
        {"1,50,000", false, 0, false},          {",5", false, 0, false},
    };
    for (const auto& k : kasus) {
        bool ok = !k.terbaca;
        EXPECT_DOUBLE_EQ(angka::bacaJumlah(QString::fromLatin1(k.teks), &ok), k.nilai) << k.teks;
        EXPECT_EQ(ok, k.terbaca) << k.teks;
        EXPECT_EQ(angka::awalJumlah(QString::fromLatin1(k.teks)), k.awal) << k.teks;
    }
    // Whatever "Standard" shows, it reads back.
    for (const double n : {0.0, 0.5, 12.34, 1065.0, -1500000.5, angka::batasJumlah})
        EXPECT_DOUBLE_EQ(angka::bacaJumlah(angka::standar(n)), angka::bulat2(n)) << n;
}

// Each style shows amounts and quantities its own way, and reads back what either style shows,
// so that a text shown before the style changed still reads as the same number.
TEST(Angka, GayaTampilDanBacaKembali)
{
    using angka::GayaAngka;
    const struct {
        GayaAngka gaya;
        double nilai;
        const char* standar;
        const char* ringkas;
    } kasus[] = {
        {GayaAngka::Indonesia, 1234567.5, "1.234.567,50", "1234567,5"},
        {GayaAngka::Indonesia, -1059217.5, "-1.059.217,50", "-1059217,5"},
        {GayaAngka::Indonesia, 2.5, "2,50", "2,5"},
        {GayaAngka::Indonesia, 1.125, "1,13", "1,125"},
        {GayaAngka::Indonesia, 0, "0,00", "0"},
        {GayaAngka::Inggris, 1234567.5, "1,234,567.50", "1234567.5"},
        {GayaAngka::Inggris, 1.125, "1.13", "1.125"},
    };
    for (const auto& k : kasus) {
        uji::GayaUji gaya(k.gaya);
        EXPECT_EQ(angka::standar(k.nilai), QLatin1String(k.standar)) << k.nilai;
        EXPECT_EQ(angka::ringkas(k.nilai), QLatin1String(k.ringkas)) << k.nilai;
        EXPECT_EQ(angka::kuantitas(k.nilai), QLatin1String(k.ringkas)) << k.nilai;
        EXPECT_EQ(angka::polos(k.nilai), QString::number(k.nilai, 'g', 15)) << k.nilai;
        for (const GayaAngka baca : {GayaAngka::Indonesia, GayaAngka::Inggris}) {
            uji::GayaUji lain(baca);
            bool ok = false;
            EXPECT_DOUBLE_EQ(angka::baca(QLatin1String(k.standar), &ok), angka::bulat2(k.nilai)) << k.standar;
            EXPECT_TRUE(ok);
            EXPECT_DOUBLE_EQ(angka::bacaJumlah(QLatin1String(k.standar)), angka::bulat2(k.nilai)) << k.standar;
        }
        // A quantity reads back as it is shown, in the style it is shown in.
        EXPECT_DOUBLE_EQ(angka::bacaKuantitas(QLatin1String(k.ringkas)), k.nilai) << k.ringkas;
    }
    // A dot before three digits: thousands in the Indonesian style, decimals in the other.
    {
        uji::GayaUji gaya(GayaAngka::Indonesia);
        EXPECT_DOUBLE_EQ(angka::baca(QStringLiteral("1.500")), 1500);
        EXPECT_DOUBLE_EQ(angka::baca(QStringLiteral("15.5")), 15.5);
    }
    uji::GayaUji gaya(GayaAngka::Inggris);
    EXPECT_DOUBLE_EQ(angka::baca(QStringLiteral("1.500")), 1.5);
    EXPECT_DOUBLE_EQ(angka::baca(QStringLiteral("1,500")), 1500);
}

// A quantity is read in the style in use: where both styles would read a text, the style decides
// ("1.000" is a thousand in the Indonesian style, one in the English one); a text only one style
// reads means what it can only mean; anything else is refused, and the refusal names it.
TEST(Angka, BacaKuantitas)
{
    using angka::GayaAngka;
    constexpr double tolak = -999;  // not read
    const struct {
        const char* teks;
        double indonesia;
        double inggris;
        bool awal;  // the start of a quantity, whichever style
    } kasus[] = {
        {"1.000", 1000, 1, true},
        {"1,250", 1.25, 1250, true},
        {"1.250", 1250, 1.25, true},
        {"1,000", 1, 1000, true},
        {"1.000,5", 1000.5, 1000.5, true},
        {"1,000.5", 1000.5, 1000.5, true},
        {"1.000.000", 1000000, 1000000, true},
        {"1,000,000", 1000000, 1000000, true},
        {"2,5", 2.5, 2.5, true},
        {"2.5", 2.5, 2.5, true},
        {"12.50", 12.5, 12.5, true},
        {"0.125", 0.125, 0.125, true},
        {"0,125", 0.125, 0.125, true},
        {"-0,125", -0.125, -0.125, true},
        {"48", 48, 48, true},
        {"", 0, 0, true},
        {"2,", 2, 2, true},
        {"-", tolak, tolak, true},
        {",", tolak, tolak, true},
        {"1.00", 1, 1, true},  // and the start of "1.000"
        {"1.000.5", tolak, tolak, true},  // the start of "1.000.500"
        {"1,000.000,5", tolak, tolak, false},
        {"16.000.00", tolak, tolak, true},  // the start of "16.000.000"
        {"1e5", tolak, tolak, false},
        {"2a", tolak, tolak, false},
        {"+5", tolak, tolak, false},
    };
    for (const auto& k : kasus) {
        for (const GayaAngka g : {GayaAngka::Indonesia, GayaAngka::Inggris}) {
            uji::GayaUji gaya(g);
            const double harap = g == GayaAngka::Indonesia ? k.indonesia : k.inggris;
            const char* nama = g == GayaAngka::Indonesia ? "Indonesia" : "Inggris";
            bool ok = harap == tolak;
            const double nilai = angka::bacaKuantitas(QString::fromLatin1(k.teks), &ok);
            EXPECT_EQ(ok, harap != tolak) << k.teks << " " << nama;
            EXPECT_DOUBLE_EQ(nilai, harap == tolak ? 0 : harap) << k.teks << " " << nama;
            EXPECT_EQ(angka::awalKuantitas(QString::fromLatin1(k.teks)), k.awal) << k.teks << " " << nama;
        }
    }
    uji::GayaUji indonesia(GayaAngka::Indonesia);
    EXPECT_EQ(angka::pesanKuantitasTidakTerbaca(QStringLiteral(" 1.000.5 ")),
              QStringLiteral("Jumlah \"1.000.5\" tidak dapat dibaca !\nKetik jumlah dengan titik sebagai pemisah "
                             "ribuan dan koma sebagai tanda desimal, misalnya 1.000 atau 2,5."));
    EXPECT_TRUE(angka::pesanKuantitasTidakTerbaca(QString()).startsWith(QStringLiteral("Jumlah belum diisi !\n")));
    uji::GayaUji inggris(GayaAngka::Inggris);
    EXPECT_TRUE(angka::pesanKuantitasTidakTerbaca(QStringLiteral("x")).endsWith(QStringLiteral("misalnya 1,000 atau 2.5.")));
}

// Without a choice the user's settings give the Indonesian style; a choice is kept and in use.
TEST(Angka, GayaTersimpan)
{
    uji::GayaUji pulihkan(angka::gaya());
    QSettings(QStringLiteral("Selvantar"), QCoreApplication::applicationName()).remove(QStringLiteral("Angka"));
    EXPECT_EQ(angka::gayaTersimpan(), angka::GayaAngka::Indonesia);
    angka::simpanGaya(angka::GayaAngka::Inggris);
    EXPECT_EQ(angka::gaya(), angka::GayaAngka::Inggris);
    EXPECT_EQ(angka::gayaTersimpan(), angka::GayaAngka::Inggris);
    angka::simpanGaya(angka::GayaAngka::Indonesia);
    EXPECT_EQ(angka::gayaTersimpan(), angka::GayaAngka::Indonesia);
    EXPECT_EQ(angka::standar(1065000), QStringLiteral("1.065.000,00"));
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
