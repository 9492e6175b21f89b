// The count service: one typed count stored with its difference, the selection's items, the
// attribute a caption stands for, and the resets of a whole selection, all or nothing.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/galat.h"
#include "core/sql.h"
#include "masterdata/barang_ubah.h"
#include "stock/opname.h"
#include "tests/stock/stock_uji.h"

using namespace selvantar;
using opname::Lokasi;

namespace {

using HitunganOpname = uji::BarangOpname;

opname::Pilihan grup(const QString& nama) { return {opname::Pilihan::Cara::Perkiraan, nama, 1}; }

TEST_F(HitunganOpname, SatuHitunganMenulisJumlahDanSelisihnya)
{
    const struct {
        const char* teks;
        Lokasi lokasi;
        double hitungan, selisih;
    } kasus[] = {
        {"0", Lokasi::Gudang, 0, -5},       // 5 in the warehouse
        {"5", Lokasi::Gudang, 5, 0},        // as many as the computer holds
        {"7.3", Lokasi::Gudang, 7.3, 2.3},  // no single-precision residue
        {"2,5", Lokasi::Gudang, 2.5, -2.5}, // the comma as the decimal mark, as the list shows it
        {" 12 ", Lokasi::Gudang, 12, 7},
        {"3", Lokasi::Etalase, 3, 1},  // 2 on the shelf
        {"0.5", Lokasi::Etalase, 0.5, -1.5},
    };
    // A second user's connection sees each count at once.
    const QSqlDatabase lain = d.sambungan(QStringLiteral("lain"));
    const auto baca = [&](const QString& kolom) {
        return sql::satuNilai(lain, QStringLiteral("SELECT %1 FROM barang WHERE kode = 'B01'").arg(kolom))->toDouble();
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.teks);
        const bool gd = k.lokasi == Lokasi::Gudang;
        EXPECT_DOUBLE_EQ(opname::simpanHitungan(d.db(), QStringLiteral("01"), QStringLiteral("b01"), k.lokasi, QString::fromLatin1(k.teks)),
                         k.hitungan);
        EXPECT_NEAR(baca(gd ? QStringLiteral("manual") : QStringLiteral("manual_e")), k.hitungan, 1e-12);
        EXPECT_NEAR(baca(gd ? QStringLiteral("beda") : QStringLiteral("beda_e")), k.selisih, 1e-12);
    }
    // Each location keeps its own last count.
    EXPECT_DOUBLE_EQ(baca(QStringLiteral("manual")), 12);
    EXPECT_DOUBLE_EQ(baca(QStringLiteral("manual_e")), 0.5);
    const auto jenis = sql::satuNilai(d.db(), QStringLiteral("SELECT typeof(manual) FROM barang WHERE kode = 'B01'"));
    EXPECT_EQ(jenis->toString(), QStringLiteral("real"));
}

TEST_F(HitunganOpname, HitunganBukanAngkaAtauBarangHilangTidakMenulisApaPun)
{
    const QStringList sebelum = semuaHitungan();
    // A count below 0 is no count: it would post a loss of more than the stock holds.
    for (const char* teks : {"", " ", "-", ".", "1.2.3", "abc", "1,5.0", "-5", "-0.5"}) {
        SCOPED_TRACE(teks);
        EXPECT_THROW(opname::simpanHitungan(d.db(), QStringLiteral("01"), QStringLiteral("B01"), Lokasi::Gudang, QString::fromLatin1(teks)),
                     GalatData);
    }
    EXPECT_THROW(opname::simpanHitungan(d.db(), QStringLiteral("01"), QStringLiteral("TIDAKADA"), Lokasi::Gudang, QStringLiteral("3")),
                 GalatData);
    EXPECT_EQ(semuaHitungan(), sebelum);
}

TEST_F(HitunganOpname, PilihanHanyaBarangAktifUrutNama)
{
    EXPECT_EQ(opname::daftarGrup(d.db()),
              (QStringList{QStringLiteral("Persediaan"), QStringLiteral("Persediaan O'Neil")}));

    const auto kode = [&](const opname::Pilihan& p) {
        QStringList k;
        for (const auto& b : opname::daftarBarang(d.db(), p))
            k << b.kode;
        return k;
    };
    // B03 is inactive; names in order: Beras, Gula.
    EXPECT_EQ(kode(grup(QStringLiteral("Persediaan"))), (QStringList{QStringLiteral("B02"), QStringLiteral("B01")}));
    // A group name with an apostrophe is a value like any other.
    EXPECT_EQ(kode(grup(QStringLiteral("Persediaan O'Neil"))), QStringList{QStringLiteral("B04")});
    EXPECT_TRUE(kode(grup(QStringLiteral("x' OR '1'='1"))).isEmpty());
    const auto atribut = [](int nomor, const char* nilai) {
        return opname::Pilihan{opname::Pilihan::Cara::Keterangan, QString::fromLatin1(nilai), nomor};
    };
    EXPECT_EQ(kode(atribut(1, "RAK1")), (QStringList{QStringLiteral("B01"), QStringLiteral("B04")}));
    EXPECT_EQ(kode(atribut(2, "ATAS")), (QStringList{QStringLiteral("B02"), QStringLiteral("B01")}));
    EXPECT_EQ(kode(atribut(3, "2028")), QStringList{QStringLiteral("B04")});

    const auto gula = opname::daftarBarang(d.db(), grup(QStringLiteral("Persediaan"))).at(1);
    EXPECT_DOUBLE_EQ(gula.selisih(Lokasi::Gudang), 1 - 5);
    EXPECT_DOUBLE_EQ(gula.selisih(Lokasi::Etalase), 1 - 2);
}

TEST(NomorKeterangan, CaptionMenentukanKolomAtribut)
{
    const barang::JudulEtalase beda{
        .k1 = QStringLiteral("Supplier"), .k2 = QStringLiteral("Letak Rak"), .k3 = QStringLiteral("Expired")};
    const barang::JudulEtalase sama{.k1 = QStringLiteral("Rak"), .k2 = QStringLiteral("Rak"), .k3 = QStringLiteral("Expired")};
    const struct {
        const barang::JudulEtalase* judul;
        const char* caption;
        int nomor;
    } kasus[] = {
        {&beda, "Supplier", 1}, {&beda, "Letak Rak", 2}, {&beda, "Expired", 3}, {&beda, "Lain", 3},
        {&beda, "supplier", 3},  // captions compare exactly
        {&sama, "Rak", 1},       {&sama, "Expired", 3},
    };
    for (const auto& k : kasus)
        EXPECT_EQ(opname::nomorKeterangan(*k.judul, QString::fromLatin1(k.caption)), k.nomor) << k.caption;
}

TEST_F(HitunganOpname, ResetMenulisSemuaBarangAktifPilihan)
{
    // Gula: 5 in the warehouse (mobile 4), 2 on the shelf (mobile 3); Beras: 10 (mobile 12), 0.
    const struct {
        const char* nama;
        Lokasi lokasi;
        opname::Reset cara;
        double gulaHitung, gulaBeda, berasHitung, berasBeda;
    } kasus[] = {
        {"gudang = 0", Lokasi::Gudang, opname::Reset::Nol, 0, -5, 0, -10},
        {"gudang = jumlah", Lokasi::Gudang, opname::Reset::Jumlah, 5, 0, 10, 0},
        {"gudang = mobile", Lokasi::Gudang, opname::Reset::Mobile, 4, -1, 12, 2},
        {"etalase = 0", Lokasi::Etalase, opname::Reset::Nol, 0, -2, 0, 0},
        {"etalase = jumlah", Lokasi::Etalase, opname::Reset::Jumlah, 2, 0, 0, 0},
        {"etalase = mobile", Lokasi::Etalase, opname::Reset::Mobile, 3, 1, 0, 0},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        d.jalankan(QStringLiteral("UPDATE barang SET manual = 1, manual_e = 1, beda = -4, beda_e = -1,"
                                  " stock_mobile = CASE kode WHEN 'B01' THEN 4 WHEN 'B02' THEN 12 ELSE 6 END,"
                                  " stock_mobile_e = CASE kode WHEN 'B01' THEN 3 WHEN 'B02' THEN 0 ELSE 6 END"));
        // The inactive item of the group and the item of the other group.
        const auto lainnya = [&] { return semuaHitungan().filter(QRegularExpression(QStringLiteral("^B0[34]:"))); };
        const QStringList sebelum = lainnya();
        QList<int> kemajuan;
        EXPECT_EQ(opname::reset(d.db(), QStringLiteral("01"), grup(QStringLiteral("Persediaan")), k.lokasi, k.cara,
                                [&](int selesai, int semua) {
                                    EXPECT_EQ(semua, 2);
                                    kemajuan << selesai;
                                }),
                  2);
        EXPECT_EQ(kemajuan, (QList<int>{0, 1, 2}));
        const bool gd = k.lokasi == Lokasi::Gudang;
        const QString hitung = gd ? QStringLiteral("manual") : QStringLiteral("manual_e");
        const QString beda = gd ? QStringLiteral("beda") : QStringLiteral("beda_e");
        const QString mobile = gd ? QStringLiteral("stock_mobile") : QStringLiteral("stock_mobile_e");
        EXPECT_DOUBLE_EQ(angka(QStringLiteral("B01"), hitung), k.gulaHitung);
        EXPECT_DOUBLE_EQ(angka(QStringLiteral("B01"), beda), k.gulaBeda);
        EXPECT_DOUBLE_EQ(angka(QStringLiteral("B02"), hitung), k.berasHitung);
        EXPECT_DOUBLE_EQ(angka(QStringLiteral("B02"), beda), k.berasBeda);
        // Only "= Mobile" clears the mobile counts; the other location is left alone.
        if (k.cara == opname::Reset::Mobile)
            EXPECT_DOUBLE_EQ(angka(QStringLiteral("B01"), mobile) + angka(QStringLiteral("B02"), mobile), 0);
        else
            EXPECT_GT(angka(QStringLiteral("B01"), mobile), 0);
        EXPECT_DOUBLE_EQ(angka(QStringLiteral("B01"), gd ? QStringLiteral("manual_e") : QStringLiteral("manual")), 1);
        EXPECT_EQ(lainnya(), sebelum);
        EXPECT_EQ(sebelum.size(), 2);
    }
}

TEST_F(HitunganOpname, MobileDuaKaliMenjadikanHitunganNol)
{
    const auto p = grup(QStringLiteral("Persediaan"));
    opname::reset(d.db(), QStringLiteral("01"), p, Lokasi::Gudang, opname::Reset::Mobile);
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("B02"), QStringLiteral("manual")), 12);
    opname::reset(d.db(), QStringLiteral("01"), p, Lokasi::Gudang, opname::Reset::Mobile);
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("B02"), QStringLiteral("manual")), 0);
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("B02"), QStringLiteral("beda")), -10);
}

TEST_F(HitunganOpname, ResetGagalDiTengahTidakMengubahSatuBarangPun)
{
    tambahBanyak(QStringLiteral("Persediaan"), 20);
    // The tenth item in the order the reset walks them fails its update. The failure comes while
    // the statement runs (a column that takes no NULL), not when it is prepared, so the nine
    // items before it are written first.
    const QString kesepuluh =
        uji::kolom(d.db(), QStringLiteral("SELECT kode FROM barang WHERE deskripsi_barang = 'Persediaan'"
                                          " AND Status = 'Aktif' ORDER BY nama"))
            .at(9);
    sql::jalankan(d.db(), QStringLiteral("CREATE TABLE gagal_uji (isi NOT NULL)"));
    sql::jalankan(d.db(), QStringLiteral("CREATE TRIGGER tolak BEFORE UPDATE ON barang WHEN OLD.kode = '%1' "
                              "BEGIN INSERT INTO gagal_uji VALUES (NULL); END")
                   .arg(kesepuluh));
    const QStringList sebelum = semuaHitungan();
    int terakhir = 0;
    try {
        opname::reset(d.db(), QStringLiteral("01"), grup(QStringLiteral("Persediaan")), Lokasi::Gudang, opname::Reset::Mobile,
                      [&](int selesai, int) { terakhir = selesai; });
        ADD_FAILURE() << "the reset went through";
    } catch (const GalatDatabase& g) {
        // The engine's own text goes to the log; the user reads the program's.
        EXPECT_EQ(g.pesan(), sql::pesanGagal());
    }
    EXPECT_EQ(terakhir, 9);
    EXPECT_EQ(semuaHitungan(), sebelum);
    // Nothing is left half-open: the next write goes through.
    EXPECT_NO_THROW(opname::simpanHitungan(d.db(), QStringLiteral("01"), QStringLiteral("B01"), Lokasi::Gudang, QStringLiteral("2")));
}

}  // namespace
