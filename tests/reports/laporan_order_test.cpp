// The report list's purchase order status prints on the real schema: which orders each lists, one
// group per order with its totals once, and the print from the report list.
#include <gtest/gtest.h>

#include "core/database.h"
#include "core/jam.h"
#include "shell/windows/MDIForm1.h"
#include "reports/bingkai.h"
#include "reports/laporan_order.h"
#include "reports/windows/daftar.h"
#include "reports/windows/pengirim.h"
#include "tests/reports/jendela_uji.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
namespace lp = platform::laporan;
using reports::JenisOrder;
using reports::StatusOrder;

namespace {

// Seeds four purchase orders before each test. One test composes the document directly with
// laporanOrder and susun; the other sends report codes from the report list and reads the
// resulting print by window name. Both lean on the same rows, so a change to the seed moves the
// expected values of both.
class OrderBeli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The deletes come first so that only these rows can be listed. PO1's lines add up to its
        // header: 100 + 300 + 200 = 600, plus 25 shipping gives 625. PO4 shares PO1's status 's'
        // but has no lines, and PO3 has lines but status 'b'.
        d.jalankan(QStringLiteral(
            "DELETE FROM horbeli; DELETE FROM dorbeli;"
            "INSERT INTO horbeli (no_po, tanggal, nama_pemasok, total, biaya_kirim, totals, status) VALUES "
            "('PO1', '2020-01-05', 'Abadi', 600, 25, 625, 's'), ('PO2', '2024-03-01', 'Jaya', 40, 0, 40, 'k'),"
            "('PO3', '2024-03-02', 'Abadi', 10, 0, 10, 'b'), ('PO4', '2024-03-03', 'Abadi', 99, 0, 99, 's');"
            "INSERT INTO dorbeli (no_po, kode_barang, nama_barang, jumlah_order, satuan1, harga, total) VALUES "
            "('PO1', 'A', 'Apel', 1, 'kg', 100, 100), ('PO1', 'B', 'Beras', 2, 'kg', 150, 300),"
            "('PO1', 'C', 'Cabai', 4, 'kg', 50, 200), ('PO2', 'A', 'Apel', 1, 'kg', 40, 40), ('PO3', 'A', 'Apel', 1, 'kg', 10, 10)"));
    }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(OrderBeli, SatuGrupPerOrderMenurutStatus)
{
    const reports::BingkaiCetak bingkai(d.db());
    lp::Dokumen dok = reports::laporanOrder(bingkai, JenisOrder::Beli, StatusOrder::Dikirim).susun();
    // Whatever its date; an order without lines and the open ones are not printed.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"PO1"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKode")), (QStringList{"A", "B", "C"}));
    // One value, although PO1 has three lines: the header total must not repeat or add up per
    // line, which would give 1800.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTotalh")), QStringList{"600.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtBiayaKirim")), QStringList{"25.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtTotals")), QStringList{"625.00"});
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Tgl:")));
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Pemasok :")));

    dok = reports::laporanOrder(bingkai, JenisOrder::Beli, StatusOrder::Kadaluwarsa).susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), QStringList{"PO2"});
    // The blanks before the colon are part of the match. This status prints the supplier caption
    // differently from the shipped one above, "Pemasok :".
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Pemasok          :")));
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Laporan Harian Order Pembelian ( Status : Kadaluwarsa )")));

    // No order in the status: headers and signatures only.
    d.jalankan(QStringLiteral("DELETE FROM horbeli WHERE status = 'k'"));
    // The header row alone was deleted, so PO2's line is still in dorbeli and must not bring the
    // order back.
    dok = reports::laporanOrder(bingkai, JenisOrder::Beli, StatusOrder::Kadaluwarsa).susun();
    EXPECT_TRUE(dok.teksDari(QStringLiteral("txtNomor")).isEmpty());
    EXPECT_EQ(dok.jumlahHalaman(), 1);
}

TEST_F(OrderBeli, DicetakDariDaftarLaporan)
{
    daftarJendelaReports();
    // A true result from bukaFile ends the test here, before the main form is built on the data.
    ASSERT_FALSE(database::bukaFile(d.path()));
    MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
    Laporan* daftar = uji_laporan::bukaDaftarLaporan(m);
    ASSERT_NE(daftar, nullptr);
    for (const char* kode : {"c5", "c6"})
        EXPECT_TRUE(reports_ui::bisaDikirim(QLatin1String(kode))) << kode;
    reports_ui::kirimLaporan(*daftar, QStringLiteral("c5"));
    // The window name tells the two prints apart: c5 ends in obelirs with the 's' order, c6 in
    // obelirk with the 'k' order.
    EXPECT_EQ(uji_laporan::tertutup(QStringLiteral("obelirs")).teksDari(QStringLiteral("txtNomor")), QStringList{"PO1"});
    reports_ui::kirimLaporan(*daftar, QStringLiteral("c6"));
    EXPECT_EQ(uji_laporan::tertutup(QStringLiteral("obelirk")).teksDari(QStringLiteral("txtNomor")), QStringList{"PO2"});
}
