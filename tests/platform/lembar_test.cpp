/*
 * Checks the in-memory sheet, its xlsx file and the export that hands that file to a spreadsheet
 * program. The tests start from one small balance list whose subtotals are already worked out, so
 * the row numbers they use are those after the total rows went in. The file's contents are checked
 * by unpacking it with the external unzip tool and searching the XML. The export tests swap the
 * real opener for a recording one, which must be in place before an export runs and is reset after
 * each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/spreadsheet/lembar.h"
#include "platform/spreadsheet/xlsx.h"
#include "ui/pesan.h"
#include "tests/platform/alat_uji.h"

using namespace selvantar;
using namespace selvantar::platform::lembar;

namespace {

// The balance list's export: a title, the headings, three accounts in two groups, subtotals
// by group summing the balance.
Lembar daftarSaldo()
{
    Lembar l;
    l.tulis(1, 1, QStringLiteral("DAFTAR SALDO"));
    l.setHuruf(1, 1, QStringLiteral("Verdana"), true);
    l.tulis(2, 2, QStringLiteral("NO.PERKIRAAN"));
    l.tulis(2, 3, QStringLiteral("DESKRIPSI"));
    l.tulis(2, 4, QStringLiteral("SALDO"));
    const struct {
        const char* grup;
        const char* nomor;
        const char* nama;
        double saldo;
    } baris[] = {{"AKTIVA", "01.1100", "Kas", 1500.25}, {"AKTIVA", "01.1200", "Bank", -250.0}, {"HUTANG", "02.1000", "Hutang Dagang", 300.5}};
    // Accounts start under the headings in row 2 and take rows 3 to 5 until the subtotals push
    // some of them down.
    int b = 3;
    for (const auto& r : baris) {
        l.tulis(b, 1, QString::fromLatin1(r.grup));
        l.tulis(b, 2, QString::fromLatin1(r.nomor));
        l.tulis(b, 3, QString::fromLatin1(r.nama));
        l.tulisAngka(b, 4, r.saldo);
        l.formatOtomatis(b, 2, b, 4);
        ++b;
    }
    // Row 2 holds the headings, column 1 the group key and column 4 the amounts to sum. Equal keys
    // already stand next to each other in the data.
    l.subtotal(2, 1, {4});
    return l;
}

// Stands in for the program that opens an exported file: it notes each path it is given and
// answers with `berhasil`, so no spreadsheet program starts.
class Pembuka : public ::testing::Test {
protected:
    void SetUp() override
    {
        setPembuka([this](const QString& berkas) {
            dibuka << berkas;
            return berhasil;
        });
    }
    void TearDown() override
    {
        // The installed lambda holds `this`, so it must be replaced before the fixture is
        // destroyed.
        setPembuka({});
        for (const QString& b : std::as_const(dibuka))
            QFile::remove(b);
    }
    QStringList dibuka;
    // Read at each call through `this`, so a test can change the answer between two exports.
    bool berhasil = true;
};

TEST(Lembar, SubtotalPerGrup)
{
    const Lembar l = daftarSaldo();
    // Two top rows, three accounts, two group totals and one grand total make 8.
    ASSERT_EQ(l.jumlahBaris(), 8);
    const struct {
        int baris;
        const char* grup;
        QVariant saldo;
        const char* rumus;
        // Outline depth: 2 for an account, 1 for a group total, 0 for the grand total.
        int tingkat;
    } harap[] = {
        {3, "AKTIVA", 1500.25, "", 2},
        {4, "AKTIVA", -250.0, "", 2},
        {5, "AKTIVA Total", 1250.25, "SUBTOTAL(9,D3:D4)", 1},
        {6, "HUTANG", 300.5, "", 2},
        {7, "HUTANG Total", 300.5, "SUBTOTAL(9,D6:D6)", 1},
        {8, "Grand Total", 1550.75, "SUBTOTAL(9,D3:D7)", 0},
    };
    // The grand total's range D3:D7 also spans the group totals in rows 5 and 7. SUBTOTAL skips
    // cells that are themselves SUBTOTAL, so the result is 1250.25 + 300.5 = 1550.75, with nothing
    // counted twice.
    for (const auto& h : harap) {
        EXPECT_EQ(l.nilai(h.baris, 1).toString(), QString::fromLatin1(h.grup)) << h.baris;
        EXPECT_DOUBLE_EQ(l.nilai(h.baris, 4).toDouble(), h.saldo.toDouble()) << h.baris;
        EXPECT_EQ(l.sel(h.baris, 4).rumus, QString::fromLatin1(h.rumus)) << h.baris;
        EXPECT_EQ(l.tingkatBaris(h.baris), h.tingkat) << h.baris;
    }
    // Title and headings stay where they were; the account rows keep their cells and format.
    EXPECT_EQ(l.nilai(1, 1).toString(), QStringLiteral("DAFTAR SALDO"));
    EXPECT_EQ(l.sel(1, 1).huruf, QStringLiteral("Verdana"));
    EXPECT_TRUE(l.sel(1, 1).tebal);
    EXPECT_FALSE(l.nilai(2, 1).isValid());
    EXPECT_EQ(l.nilai(2, 4).toString(), QStringLiteral("SALDO"));
    // This account was written in row 5; the AKTIVA total inserted above it moved its cells and
    // format to row 6.
    EXPECT_EQ(l.nilai(6, 3).toString(), QStringLiteral("Hutang Dagang"));
    EXPECT_TRUE(l.sel(6, 2).otomatis);
    EXPECT_TRUE(l.sel(5, 1).tebal);
    EXPECT_EQ(l.sel(8, 4).formatAngka, QStringLiteral("#,##0.00"));
    EXPECT_EQ(hurufKolom(1), QStringLiteral("A"));
    // 28 is 26 + 2: past Z the letters start again with a leading A, so AB.
    EXPECT_EQ(hurufKolom(28), QStringLiteral("AB"));
}

TEST(Lembar, XlsxSahDanTeksTetapTeks)
{
    Lembar l = daftarSaldo();
    // Digits given as a string must keep their leading zeros, which a numeric cell would drop.
    l.tulis(10, 1, QStringLiteral("0812"));
    l.tulis(10, 2, QStringLiteral("007"));
    l.setLebarKolom(1, 7);
    l.setWarnaIsi(10, 1, 10, 3, kWarnaJudul);
    l.tulis(11, 1, QDate(2025, 8, 5));
    // A number no cell can hold (a price taken from a damaged file) is left blank.
    l.tulis(12, 1, std::numeric_limits<double>::infinity());
    l.tulis(12, 2, std::numeric_limits<double>::quiet_NaN());
    QTemporaryDir dir;
    const QString berkas = dir.filePath(QStringLiteral("saldo.xlsx"));
    tulisXlsx(l, berkas);
    QFile f(berkas);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An xlsx file is a zip archive, and those begin with "PK".
    EXPECT_TRUE(f.read(2).startsWith("PK"));

    if (!uji::adaAlat(QStringLiteral("unzip")))
        GTEST_SKIP() << "unzip tidak terpasang";
    EXPECT_TRUE(uji::jalankanAlat(QStringLiteral("unzip"), {QStringLiteral("-tq"), berkas}));
    QByteArray lembar;
    QByteArray teks;
    QByteArray gaya;
    ASSERT_TRUE(uji::jalankanAlat(QStringLiteral("unzip"), {QStringLiteral("-p"), berkas, QStringLiteral("xl/worksheets/sheet1.xml")}, &lembar));
    ASSERT_TRUE(uji::jalankanAlat(QStringLiteral("unzip"), {QStringLiteral("-p"), berkas, QStringLiteral("xl/sharedStrings.xml")}, &teks));
    ASSERT_TRUE(uji::jalankanAlat(QStringLiteral("unzip"), {QStringLiteral("-p"), berkas, QStringLiteral("xl/styles.xml")}, &gaya));
    // The computed value is stored beside the formula, so a reader that doesn't recalculate still
    // has a figure to show.
    EXPECT_TRUE(lembar.contains("<f>SUBTOTAL(9,D3:D4)</f><v>1250.25</v>")) << lembar.constData();
    EXPECT_TRUE(lembar.contains("<c r=\"D3\" s=\"")) << "angka tetap angka";
    EXPECT_TRUE(lembar.contains("<c r=\"A10\" s=\"") && lembar.contains("t=\"s\"")) << "teks tetap teks";
    EXPECT_TRUE(lembar.contains("outlineLevel=\"2\""));
    EXPECT_TRUE(lembar.contains("width=\"7"));
    EXPECT_FALSE(lembar.contains("INF") || lembar.contains("NAN") || lembar.contains("inf<")) << lembar.constData();
    for (const char* s : {"<t>0812</t>", "<t>007</t>", "<t>DAFTAR SALDO</t>", "<t>AKTIVA Total</t>"})
        EXPECT_TRUE(teks.contains(s)) << s;
    for (const char* s : {"Verdana", "FFFFFF99", "thin", "#,##0.00", "dd/mm/yyyy"})
        EXPECT_TRUE(gaya.contains(s)) << s;
}

TEST_F(Pembuka, EksporMenulisKeFolderSementaraLaluMembuka)
{
    const HasilEkspor h = ekspor(daftarSaldo());
    // Stops here if the opener was not called, since `first()` needs a non-empty list.
    ASSERT_EQ(dibuka.size(), 1);
    EXPECT_TRUE(h.dibuka);
    EXPECT_EQ(h.berkas, dibuka.first());
    EXPECT_TRUE(h.berkas.endsWith(QLatin1String(".xlsx")));
    EXPECT_EQ(QFileInfo(h.berkas).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_GT(QFileInfo(h.berkas).size(), 1000);
    // The temporary folder can be shared with other users, so neither group nor others may read
    // the balances.
    EXPECT_EQ(QFileInfo(h.berkas).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    // Without a spreadsheet program the file goes where the user finds it, and the export says
    // where: the documents folder, not the temporary one.
    QStandardPaths::setTestModeEnabled(true);
    berhasil = false;
    const HasilEkspor tanpa = ekspor(daftarSaldo());
    // The opener is still tried first with the temporary file; only after it fails does the export
    // end up in the documents folder, leaving nothing at the temporary path.
    EXPECT_EQ(dibuka.size(), 2);
    EXPECT_FALSE(tanpa.dibuka);
    EXPECT_EQ(QFileInfo(tanpa.berkas).absolutePath(),
              QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath());
    EXPECT_GT(QFileInfo(tanpa.berkas).size(), 1000);
    EXPECT_FALSE(QFileInfo::exists(dibuka.last()));
    // TearDown removes only the paths the opener was given, and this one was not among them.
    QFile::remove(tanpa.berkas);
    QStandardPaths::setTestModeEnabled(false);
    ui::PerekamPesan rekam;
    ui::kabariEkspor(nullptr, tanpa.berkas, false);
    ASSERT_EQ(rekam.teks().size(), 1);
    EXPECT_TRUE(rekam.teks().first().endsWith(QDir::toNativeSeparators(tanpa.berkas)));
}

TEST(Lembar, BerkasTakBisaDitulisDilaporkan)
{
    // The parent folder is missing, so the file can't be created and the failure must reach the
    // caller as an exception.
    EXPECT_THROW(tulisXlsx(daftarSaldo(), QStringLiteral("/folder-yang-tidak-ada/x.xlsx")), GalatLembar);
}

}  // namespace
