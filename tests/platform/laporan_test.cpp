#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QSqlQuery>

#include "core/jam.h"
#include "core/sql.h"
#include "platform/report/galat_laporan.h"
#include "platform/report/laporan.h"
#include "platform/report/lukis.h"
#include "tests/platform/alat_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"

using namespace selvantar;
using namespace selvantar::platform::laporan;

namespace {

const QString kPola = QStringLiteral("#,##0.00;(#,##0.00)");

class LaporanBergrup : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        uji::isiBarisContoh(d.db(), 250);
    }
    void TearDown() override { jam::setel({}); }

    Laporan laporan() const
    {
        Laporan r = Laporan::muat(QStringLiteral("contoh_grup"));
        r.setData(uji::dataContoh(d.db()));
        return r;
    }

    QStringList jumlahSql(const QString& perintah) const
    {
        QStringList hasil;
        QSqlQuery q = sql::jalankan(d.db(), perintah);
        while (q.next())
            hasil << format(q.value(0), kPola);
        return hasil;
    }

    // Where the first text of an element stands on the first page.
    static double atas(const Dokumen& dok, const QString& elemen)
    {
        for (const TeksHalaman& t : dok.halaman.first().teks)
            if (t.nama == elemen)
                return t.kotak.top();
        return -1;
    }

    uji::DatabaseUji d;
};

TEST_F(LaporanBergrup, JumlahGrupDanLaporanSamaDenganSql)
{
    const Dokumen dok = laporan().susun();

    EXPECT_EQ(dok.teksDari(QStringLiteral("sumKota")),
              jumlahSql(QStringLiteral("SELECT SUM(n1) FROM temp_report GROUP BY t1, t2 ORDER BY t1, t2")));
    EXPECT_EQ(dok.teksDari(QStringLiteral("sumWilayah")),
              jumlahSql(QStringLiteral("SELECT SUM(n1) FROM temp_report GROUP BY t1 ORDER BY t1")));
    EXPECT_EQ(dok.teksDari(QStringLiteral("sumSemua")), jumlahSql(QStringLiteral("SELECT SUM(n1) FROM temp_report")));
    EXPECT_EQ(dok.teksDari(QStringLiteral("cntWilayah")), (QStringList{"84", "83", "83"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKode")).size(), 250);
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtWilayah")), (QStringList{"Barat", "Tengah", "Timur"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKota")).size(), 9);

    // Losses print in parentheses, in the detail and in the sums.
    const QStringList kota = dok.teksDari(QStringLiteral("sumKota"));
    EXPECT_TRUE(kota.last().startsWith(QLatin1Char('(')) && kota.last().endsWith(QLatin1Char(')'))) << kota.last().toStdString();
    EXPECT_TRUE(dok.teksDari(QStringLiteral("txtJumlah")).contains(QStringLiteral("(100.00)")));
    EXPECT_TRUE(dok.teksDari(QStringLiteral("txtJumlah")).contains(QStringLiteral("237.01")));
}

TEST_F(LaporanBergrup, HalamanNDariN)
{
    const Dokumen dok = laporan().susun();
    ASSERT_EQ(dok.jumlahHalaman(), 7);
    EXPECT_EQ(dok.halaman[2].teksDari(QStringLiteral("lblHalaman")), QStringList{QStringLiteral("Halaman 3 dari 7")});
    for (int i = 0; i < dok.jumlahHalaman(); ++i) {
        EXPECT_TRUE(dok.halaman[i].ada(QStringLiteral("Halaman %1 dari 7").arg(i + 1))) << i;
        EXPECT_TRUE(dok.halaman[i].ada(QStringLiteral("Cetak Per Tanggal : 05/03/2026 09:30")));
        // The page footer's rule stands at the bottom of every page.
        ASSERT_EQ(dok.halaman[i].garis.size() >= 3, true);
    }
    // The report header only on the first page, the report footer only on the last.
    EXPECT_TRUE(dok.halaman.first().ada(QStringLiteral("LAPORAN CONTOH BERGRUP")));
    EXPECT_FALSE(dok.halaman[1].ada(QStringLiteral("LAPORAN CONTOH BERGRUP")));
    EXPECT_TRUE(dok.halaman.last().ada(QStringLiteral("Total Seluruhnya :")));
    EXPECT_EQ(dok.halaman.last().kotak.size(), 1);

    // Nothing lies below the page footer's top, and every detail line stays inside the paper.
    const double kaki = dok.ukuranHalaman().height() - 720 - 300;
    for (const Halaman& h : dok.halaman)
        for (const TeksHalaman& t : h.teks)
            EXPECT_LE(t.kotak.bottom(), kaki) << t.isi.toStdString();
}

TEST_F(LaporanBergrup, TeksDanTampilDiaturSaatJalan)
{
    Laporan r = laporan();
    r.setTeks(QStringLiteral("Label2"), QStringLiteral("PT Sumber Rejeki"));
    r.setTeks({{QStringLiteral("lbllt"), QStringLiteral("Dibuat oleh,")}});
    const Dokumen biasa = r.susun();
    for (const Halaman& h : biasa.halaman)
        EXPECT_EQ(h.teksDari(QStringLiteral("label2")), QStringList{QStringLiteral("PT Sumber Rejeki")});
    EXPECT_TRUE(biasa.halaman.last().ada(QStringLiteral("Dibuat oleh,")));
    EXPECT_EQ(r.teks(QStringLiteral("lblJudul")), QStringLiteral("LAPORAN CONTOH BERGRUP"));

    // A hidden section takes no space: the first line moves up by its height.
    r.setTampil(QStringLiteral("KepalaKota"), false);
    const Dokumen tanpa = r.susun();
    EXPECT_TRUE(tanpa.teksDari(QStringLiteral("txtKota")).isEmpty());
    EXPECT_DOUBLE_EQ(atas(biasa, QStringLiteral("txtKode")) - atas(tanpa, QStringLiteral("txtKode")), 260);
    EXPECT_EQ(tanpa.teksDari(QStringLiteral("sumKota")), biasa.teksDari(QStringLiteral("sumKota")));

    // A hidden element prints nothing and leaves the others where they were.
    r.setTampil(QStringLiteral("txtNama"), false);
    r.setTampil(QStringLiteral("Line2"), false);
    const Dokumen tanpaNama = r.susun();
    EXPECT_TRUE(tanpaNama.teksDari(QStringLiteral("txtNama")).isEmpty());
    EXPECT_EQ(tanpaNama.halaman.first().garis.size() + 1, tanpa.halaman.first().garis.size());
    EXPECT_DOUBLE_EQ(atas(tanpaNama, QStringLiteral("txtKode")), atas(tanpa, QStringLiteral("txtKode")));

    r.setLanskap(true);
    const Dokumen lanskap = r.susun();
    EXPECT_GT(lanskap.ukuranHalaman().width(), lanskap.ukuranHalaman().height());
    EXPECT_GT(lanskap.jumlahHalaman(), tanpaNama.jumlahHalaman());
}

TEST_F(LaporanBergrup, TanpaBarisTetapAdaKepalaDanKaki)
{
    Laporan r = Laporan::muat(QStringLiteral("contoh_grup"));
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT t1 AS wilayah, t2 AS kota, t3 AS kode, t4 AS nama, "
                                                       "n1 AS jumlah FROM temp_report WHERE 0"));
    r.setData(DataLaporan::dariQuery(q));
    const Dokumen dok = r.susun();
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Halaman 1 dari 1")));
    EXPECT_EQ(dok.teksDari(QStringLiteral("sumSemua")), QStringList{QStringLiteral("0.00")});
    EXPECT_TRUE(dok.teksDari(QStringLiteral("txtKode")).isEmpty());
    EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Disiapkan,")));
}

TEST_F(LaporanBergrup, SepuluhRibuBarisCepat)
{
    d.jalankan(QStringLiteral("DELETE FROM temp_report"));
    uji::isiBarisContoh(d.db(), 10000);
    const Laporan r = laporan();
    QElapsedTimer waktu;
    waktu.start();
    int dilaporkan = 0;
    const Dokumen dok = r.susun([&](int selesai, int semua) {
        EXPECT_EQ(semua, 10000);
        EXPECT_LE(selesai, semua);
        ++dilaporkan;
    });
    uji::catatWaktu("LaporanBergrup: 10.000 baris disusun (ms)", waktu.elapsed(), 1000, "1 s");
    EXPECT_GT(dilaporkan, 10);
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKode")).size(), 10000);
    EXPECT_EQ(dok.teksDari(QStringLiteral("sumSemua")), jumlahSql(QStringLiteral("SELECT SUM(n1) FROM temp_report")));
}

TEST(Laporan, KolomHitunganDanGrupMenurutKemunculanPertama)
{
    // Rows not sorted by group: a group gathers all its rows where its value first occurs.
    DataLaporan data({QStringLiteral("wilayah"), QStringLiteral("kota"), QStringLiteral("kode"), QStringLiteral("nama"),
                      QStringLiteral("harga"), QStringLiteral("banyak")});
    data.tambah({QStringLiteral("Utara"), QStringLiteral("U1"), QStringLiteral("A"), QStringLiteral("satu"), 10.0, 2});
    data.tambah({QStringLiteral("Selatan"), QStringLiteral("S1"), QStringLiteral("B"), QStringLiteral("dua"), 5.5, 3});
    data.tambah({QStringLiteral("Utara"), QStringLiteral("U1"), QStringLiteral("C"), QStringLiteral("tiga"), 1.0, -40});
    Laporan r = Laporan::muat(QStringLiteral("contoh_grup"));
    r.setData(data);
    r.tambahKolom(QStringLiteral("jumlah"), [](const Baris& b) { return b.angka("harga") * b.angka("banyak"); });
    const Dokumen dok = r.susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKode")), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("sumWilayah")), (QStringList{"(20.00)", "16.50"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("sumSemua")), QStringList{QStringLiteral("(3.50)")});

    Laporan salah = Laporan::muat(QStringLiteral("contoh_grup"));
    salah.setData(data);
    salah.tambahKolom(QStringLiteral("jumlah"), [](const Baris& b) { return b.nilai("hraga"); });
    try {
        salah.susun();
        ADD_FAILURE() << "kolom salah tidak ditolak";
    } catch (const GalatLaporan& g) {
        EXPECT_TRUE(g.pesan().contains(QLatin1String("contoh_grup")) && g.pesan().contains(QLatin1String("hraga")))
            << g.pesan().toStdString();
    }
}

TEST(Laporan, JumlahKolomGrupDihitungSekaliPerGrup)
{
    // Document lines joined to their header: the report footer sums each document's total once.
    const QByteArray json = R"({
        "grup": [["nomor", "totalh"]],
        "bagian": [
          {"jenis": "kepala grup", "tinggi": 200, "isi": [{"field": "txtNomor", "kolom": "nomor"}]},
          {"jenis": "detail", "tinggi": 200, "isi": [{"field": "txtTotal", "kolom": "total", "format": "#,##0"}]},
          {"jenis": "kaki grup", "tinggi": 200, "isi": [
             {"field": "txtTotalh", "kolom": "totalh", "format": "#,##0"},
             {"jumlah": "sumBaris", "kolom": "total", "format": "#,##0"}]},
          {"jenis": "kaki laporan", "tinggi": 200, "isi": [
             {"jumlah": "sumDokumen", "kolom": "totalh", "format": "#,##0"},
             {"jumlah": "sumSemuaBaris", "kolom": "total", "format": "#,##0"},
             {"hitung": "cntDokumen", "kolom": "nomor"}]}
        ]})";
    Laporan r(TataLetak::baca(QStringLiteral("uji_dokumen"), json));
    r.setData(DataLaporan::dariPeta({
        {{"nomor", "J1"}, {"totalh", 300.0}, {"total", 100.0}},
        {{"nomor", "J1"}, {"totalh", 300.0}, {"total", 200.0}},
        {{"nomor", "J2"}, {"totalh", 50.0}, {"total", 50.0}},
    }));
    const Dokumen dok = r.susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtNomor")), (QStringList{"J1", "J2"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("sumBaris")), (QStringList{"300", "50"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("sumDokumen")), QStringList{QStringLiteral("350")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("sumSemuaBaris")), QStringList{QStringLiteral("350")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("cntDokumen")), QStringList{QStringLiteral("2")});
    // Defaults: A4 portrait, margins of half an inch, elements placed from the left margin.
    EXPECT_EQ(dok.ukuranHalaman(), QSizeF(11906, 16838));
    EXPECT_EQ(dok.halaman[0].teks[0].kotak.topLeft(), QPointF(720, 720));
}

TEST(Laporan, GrupBanyakBarisTakBerurutan)
{
    // Enough rows for the grouping to be cut into stretches over threads: short runs of five
    // interleaved groups, and one long run of its own group across the middle, where a stretch
    // ends. The second column of the key changes only once.
    const QByteArray json = R"({
        "grup": [["kode", "sisi"]],
        "bagian": [
          {"jenis": "kepala grup", "tinggi": 200, "isi": [{"field": "txtKode", "kolom": "kode"}]},
          {"jenis": "kaki grup", "tinggi": 200, "isi": [
             {"jumlah": "sumNilai", "kolom": "nilai", "format": "0"},
             {"hitung": "cntBaris", "kolom": "nilai"}]}
        ]})";
    constexpr int kBaris = 60000;
    const auto kodeBaris = [](int i) {
        return i >= 25000 && i < 35000 ? QStringLiteral("P") : QStringLiteral("G%1").arg(i / 7 % 5);
    };
    Laporan r(TataLetak::baca(QStringLiteral("uji_grup_besar"), json));
    // The group keys, sums and counts, worked out here from each row's code.
    const auto periksa = [&](const DataLaporan& data, const std::function<QString(int)>& kode, const char* asal) {
        QMap<QString, QPair<qlonglong, int>> harap;  // group -> sum, rows
        QStringList urutan, jumlah, hitung;
        for (int i = 0; i < kBaris; ++i) {
            if (!harap.contains(kode(i)))
                urutan.append(kode(i));
            harap[kode(i)].first += i;
            ++harap[kode(i)].second;
        }
        for (const QString& k : std::as_const(urutan)) {
            jumlah.append(QString::number(harap[k].first));
            hitung.append(QString::number(harap[k].second));
        }
        r.setData(data);
        const Dokumen dok = r.susun();
        EXPECT_EQ(dok.teksDari(QStringLiteral("txtKode")), urutan) << asal;
        EXPECT_EQ(dok.teksDari(QStringLiteral("sumNilai")), jumlah) << asal;
        EXPECT_EQ(dok.teksDari(QStringLiteral("cntBaris")), hitung) << asal;
    };

    DataLaporan dibangun({QStringLiteral("kode"), QStringLiteral("nilai"), QStringLiteral("sisi")});
    for (int i = 0; i < kBaris; ++i)
        dibangun.tambah({kodeBaris(i), qlonglong(i), QStringLiteral("A")});
    periksa(dibangun, kodeBaris, "dibangun");

    uji::DatabaseUji d;
    const QString baris = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT %2 AS kode, i AS nilai, "
        "'A' AS sisi FROM n ORDER BY i");
    const auto dibaca = [&](const char* kode) {
        QSqlQuery q = sql::jalankan(d.db(), baris.arg(kBaris - 1).arg(QLatin1String(kode)));
        return DataLaporan::dariQuery(q);
    };
    DataLaporan kueri = dibaca("CASE WHEN i >= 25000 AND i < 35000 THEN 'P' ELSE 'G' || (i / 7 % 5) END");
    periksa(kueri, kodeBaris, "kueri");
    // A code changed after reading: into a group of its own, then into the group of the row above.
    kueri.setNilai(40000, 0, QStringLiteral("X"));
    periksa(kueri, [&](int i) { return i == 40000 ? QStringLiteral("X") : kodeBaris(i); }, "diubah");
    kueri.setNilai(40000, 0, kodeBaris(39999));
    periksa(kueri, [&](int i) { return i == 40000 ? kodeBaris(39999) : kodeBaris(i); }, "diubah lagi");

    // Values of other types that print alike group together, as their printed form says: 1, 1.0
    // and "1"; 2 and 2.0; 0 and 0.0. Read from a query, and built with -0 among them.
    const auto campuran = [](int i) {
        static const char* const cetak[] = {"1", "2", "1", "1", "0", "0", "2"};
        return QString::fromLatin1(cetak[i % 7]);
    };
    periksa(dibaca("CASE i % 7 WHEN 0 THEN 1 WHEN 1 THEN 2.0 WHEN 2 THEN 1.0 WHEN 3 THEN '1' WHEN 4 THEN 0.0 "
                   "WHEN 5 THEN 0 ELSE 2 END"),
            campuran, "kueri campuran");
    DataLaporan campur({QStringLiteral("kode"), QStringLiteral("nilai"), QStringLiteral("sisi")});
    for (const QVariant& kode : {QVariant(qlonglong(1)), QVariant(2.0), QVariant(1.0), QVariant(QStringLiteral("1")),
                                 QVariant(0.0), QVariant(-0.0), QVariant(qlonglong(2))})
        campur.tambah({kode, qlonglong(1), QStringLiteral("A")});
    r.setData(campur);
    const Dokumen kecil = r.susun();
    EXPECT_EQ(kecil.teksDari(QStringLiteral("txtKode")), (QStringList{"1", "2", "0"}));
    EXPECT_EQ(kecil.teksDari(QStringLiteral("cntBaris")), (QStringList{"3", "2", "2"}));
}

// Rows are kept by column: each value reads back as it was read or set, of the same type, empty
// values too, whatever mix of types a column holds, read through QtSql or from the engine itself;
// a text repeated anywhere in its column is kept once; a copy keeps its values when the rows it
// came from are changed.
TEST(Laporan, NilaiBarisTetapSepertiDibaca)
{
    uji::DatabaseUji d;
    const QString perintah = QStringLiteral(R"(
        WITH t(i, b, p, s, c, k) AS (VALUES
          (0, 7, 1.5, 'Toko A', 1, NULL),
          (1, NULL, -0.0, 'Toko B', 'satu', NULL),
          (2, -3, NULL, NULL, 2.5, NULL),
          (3, 9000000000, 2.0, 'Toko A', NULL, NULL),
          (4, 0, 0.0, '', 3, NULL),
          (5, 1, 1.0, 'Kopi ☕', 'satu', NULL),
          (6, 1, 1.0, 'Kopi ☕', 'satu', x'00ff'),
          (7, 1, 1.0, 'Kopi ☕!', 4, NULL))
        SELECT b, p, s, c, k FROM t ORDER BY i)");
    QSqlQuery q = sql::jalankan(d.db(), perintah);
    DataLaporan data = DataLaporan::dariQuery(q);
    sql::Pernyataan p(d.db(), perintah, {});
    const DataLaporan dariMesin = DataLaporan::dariMesin(p);
    for (const DataLaporan* dibaca : {static_cast<const DataLaporan*>(&data), &dariMesin}) {
        SCOPED_TRACE(dibaca == &data ? "QtSql" : "mesin");
        QSqlQuery lagi = sql::jalankan(d.db(), perintah);
        int r = 0;
        for (; lagi.next(); ++r) {
            for (int k = 0; k < 5; ++k) {
                const QVariant harap = lagi.value(k);
                const QVariant ada = dibaca->nilai(r, k);
                EXPECT_EQ(ada.typeId(), harap.typeId()) << r << "," << k;
                EXPECT_EQ(ada.isNull(), harap.isNull()) << r << "," << k;
                EXPECT_TRUE(samaNilai(ada, harap)) << r << "," << k << " " << ada.toString().toStdString();
                EXPECT_EQ(dibaca->jenis(r, k), harap.typeId()) << r << "," << k;
            }
        }
        EXPECT_EQ(dibaca->jumlahBaris(), r);
        EXPECT_EQ(dibaca->kolom(), (QStringList{QStringLiteral("b"), QStringLiteral("p"), QStringLiteral("s"),
                                                QStringLiteral("c"), QStringLiteral("k")}));
        EXPECT_TRUE(dibaca->sama(5, 6, 2));
        EXPECT_FALSE(dibaca->sama(6, 7, 2));
    }
    ASSERT_EQ(data.jumlahBaris(), 8);
    EXPECT_EQ(data.nilai(0, 2).toString().constData(), data.nilai(3, 2).toString().constData());
    EXPECT_FALSE(data.sama(0, 3, 0));
    EXPECT_TRUE(data.sama(0, 3, 2));
    EXPECT_FALSE(data.sama(1, 4, 1));  // -0 and 0 may print differently

    const DataLaporan salinan = data;
    data.setNilai(0, 0, QStringLiteral("tujuh"));  // a text in a column of whole numbers
    data.setNilai(1, 2, QStringLiteral("Toko A"));
    data.setNilai(2, 4, 12.5);                     // a column of empty values takes a number
    EXPECT_EQ(data.nilai(0, 0), QVariant(QStringLiteral("tujuh")));
    EXPECT_EQ(data.nilai(2, 0), QVariant(qlonglong(-3)));
    EXPECT_TRUE(data.nilai(1, 0).isNull());
    EXPECT_TRUE(data.sama(1, 3, 2));
    EXPECT_EQ(data.nilai(2, 4), QVariant(12.5));
    EXPECT_TRUE(data.nilai(3, 4).isNull());
    EXPECT_EQ(salinan.nilai(0, 0), QVariant(qlonglong(7)));
    EXPECT_EQ(salinan.nilai(1, 2), QVariant(QStringLiteral("Toko B")));
    EXPECT_TRUE(salinan.nilai(2, 4).isNull());

    // A column added after the rows is empty in each until set, whatever it is set to.
    for (const QVariant& isi : {QVariant(qlonglong(5)), QVariant(QStringLiteral("lima")), QVariant(QString())}) {
        const int baru = data.tambahKolom(QStringLiteral("laba%1").arg(isi.toString()));
        data.setNilai(4, baru, isi);
        data.setNilai(2, baru, isi);
        EXPECT_FALSE(data.nilai(0, baru).isValid());
        EXPECT_EQ(data.nilai(4, baru), isi);
        EXPECT_TRUE(data.sama(2, 4, baru));
        EXPECT_FALSE(data.sama(0, 4, baru));
    }
}

// Texts are held as the bytes the engine gives where those read back as the same text. Bytes
// that do not (not UTF-8, a byte-order mark at the start) still read as UTF-8 is read, and
// compare and hash by what they read as, in a column whose texts come again and in one whose
// texts seldom do.
TEST(Laporan, TeksAnehTetapSepertiDibaca)
{
    uji::DatabaseUji d;
    const char* const aneh[] = {"616263",          // abc
                                "",                // the empty text
                                "EFBBBF616263",    // a mark, then abc: reads as abc
                                "EFBBBFEFBBBF61",  // two marks: the second is kept
                                "61FF62",          // not UTF-8: reads as the next one
                                "61FE62",
                                "610062",          // a NUL inside
                                "636166C3A9",      // café
                                "F09F988061"};     // a character past 16 bits
    QStringList kasus;
    for (const char* hex : aneh)
        kasus << QStringLiteral("CAST(x'%1' AS TEXT)").arg(QLatin1String(hex));
    kasus << QStringLiteral("NULL");
    // Column `jarang` holds 5,000 different texts first, so that it drops its lookup table.
    const QString perintah =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 5999) "
                       "SELECT CASE WHEN i < 5000 THEN 'N' || i ELSE %1 END AS jarang, %1 AS sering FROM n ORDER BY i")
            .arg(QStringLiteral("CASE i % %1 %2 END")
                     .arg(kasus.size())
                     .arg([&] {
                         QString w;
                         for (int k = 0; k < kasus.size(); ++k)
                             w += QStringLiteral(" WHEN %1 THEN %2").arg(k).arg(kasus[k]);
                         return w;
                     }()));
    sql::Pernyataan p(d.db(), perintah, {});
    DataLaporan data = DataLaporan::dariMesin(p);
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT hex(jarang), hex(sering), jarang IS NULL, sering IS NULL "
                                                       "FROM (%1)").arg(perintah));
    QList<QVariantList> harap;
    // As the engine's text was read before: its bytes as UTF-8, a NULL as an empty text value.
    const auto teks = [&q](int k) {
        const QByteArray b = QByteArray::fromHex(q.value(k).toByteArray());
        return q.value(k + 2).toBool() ? QVariant(QMetaType::fromType<QString>())
                                       : QVariant(QString::fromUtf8(b.constData(), b.size()));
    };
    while (q.next())
        harap.append({teks(0), teks(1)});
    ASSERT_EQ(data.jumlahBaris(), harap.size());
    for (int r = 0; r < data.jumlahBaris(); ++r)
        for (int k = 0; k < 2; ++k) {
            const QVariant ada = data.nilai(r, k);
            const QVariant mesti = harap[r][k];
            ASSERT_EQ(ada.typeId(), mesti.typeId()) << r << "," << k;
            ASSERT_EQ(ada.toString(), mesti.toString()) << r << "," << k;
            ASSERT_EQ(ada.toString().isNull(), mesti.toString().isNull()) << r << "," << k;
        }
    // Rows that print alike are the same value and hash alike; others are not the same.
    for (const int k : {0, 1}) {
        for (int a = 5000; a < 5000 + int(kasus.size()); ++a)
            for (int b = a + 1; b < 5000 + 2 * int(kasus.size()); ++b) {
                const bool sama = samaNilai(harap[a][k], harap[b][k]);
                EXPECT_EQ(data.sama(a, b, k), sama) << a << "," << b << "," << k;
                if (sama)
                    EXPECT_EQ(data.sidik(a, k), data.sidik(b, k)) << a << "," << b << "," << k;
            }
    }
    // A text whose UTF-8 would read back as another is kept as it was set.
    const QString pengenal = QStringLiteral("\uFEFFabc");
    const QString separuh = QString(QChar(0xD800)) + QStringLiteral("x");
    data.setNilai(5001, 1, pengenal);
    data.setNilai(5002, 0, separuh);
    EXPECT_EQ(data.nilai(5001, 1).toString(), pengenal);
    EXPECT_EQ(data.nilai(5002, 0).toString(), separuh);
    EXPECT_EQ(data.nilai(5000, 1).toString(), QStringLiteral("abc"));
}

TEST(Laporan, KesalahanMenyebutLayoutDanElemen)
{
    const auto pesanGalat = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const GalatLaporan& g) {
            return g.pesan();
        }
        return QStringLiteral("(tidak ada galat)");
    };
    const auto baca = [](const char* json) { return TataLetak::baca(QStringLiteral("kmbarang"), QByteArray(json)); };
    const struct {
        const char* json;
        QStringList harus;
    } kasus[] = {
        {R"({"bagian": [{"jenis": "detail", "isi": [{"field": "Text3", "kolom": "harga", "format": "#,##0.00%"}]}]})",
         {"kmbarang", "Text3", "#,##0.00%"}},
        {R"({"bagian": [{"nama": "Section9", "jenis": "kepala kolom"}]})", {"kmbarang", "Section9", "kepala kolom"}},
        {R"({"bagian": [{"jenis": "detail", "isi": [{"label": "Label1", "teks": "x", "lebr": 10}]}]})",
         {"kmbarang", "Label1", "lebr"}},
        {R"({"bagian": [{"jenis": "detail", "isi": [{"gambar": "Image1"}]}]})", {"kmbarang", "tanpa jenis"}},
        {R"({"bagian": [{"jenis": "kepala grup", "tingkat": 2}]})", {"kmbarang", "tingkat grup 2"}},
        {R"({"bagian": [{"jenis": "detail", "isi": [{"label": "Label1"}, {"field": "label1", "kolom": "a"}]}]})",
         {"kmbarang", "label1", "dua kali"}},
        {R"({"bagian": [{"jenis": "detail", "isi": [{"jumlah": "Function1", "kolom": "a"}]}]})", {"(tidak ada galat)"}},
        {R"({"kertas": "A7"})", {"kmbarang", "A7"}},
        {R"({"bagian": [)", {"kmbarang", "JSON"}},
    };
    for (const auto& k : kasus) {
        const QString p = pesanGalat([&] { baca(k.json); });
        for (const QString& h : k.harus)
            EXPECT_TRUE(p.contains(h)) << k.json << " -> " << p.toStdString();
    }

    // Binding: a column the rows do not have, a sum in the detail, a label that does not exist.
    DataLaporan data({QStringLiteral("kode")});
    data.tambah({QStringLiteral("A")});
    Laporan kolomHilang(baca(R"({"bagian": [{"nama": "Section1", "jenis": "detail", "isi": [
        {"field": "Text1", "kolom": "kode"}, {"field": "Text6", "kolom": "jumlah_etalase"}]}]})"));
    kolomHilang.setData(data);
    QString p = pesanGalat([&] { kolomHilang.susun(); });
    for (const char* h : {"kmbarang", "Text6", "jumlah_etalase"})
        EXPECT_TRUE(p.contains(QLatin1String(h))) << p.toStdString();
    // Hiding the field, as a window does for one kind of list, binds without it.
    kolomHilang.setTampil(QStringLiteral("text6"), false);
    EXPECT_EQ(kolomHilang.susun().teksDari(QStringLiteral("Text1")), QStringList{QStringLiteral("A")});

    Laporan jumlahDiDetail(baca(R"({"bagian": [{"jenis": "detail", "isi": [{"jumlah": "Function1", "kolom": "kode"}]}]})"));
    jumlahDiDetail.setData(data);
    p = pesanGalat([&] { jumlahDiDetail.susun(); });
    EXPECT_TRUE(p.contains(QLatin1String("Function1"))) << p.toStdString();

    Laporan grupHilang(baca(R"({"grup": [["wilayah"]]})"));
    grupHilang.setData(data);
    p = pesanGalat([&] { grupHilang.susun(); });
    EXPECT_TRUE(p.contains(QLatin1String("wilayah"))) << p.toStdString();

    p = pesanGalat([&] { kolomHilang.setTeks(QStringLiteral("Label99"), QStringLiteral("x")); });
    EXPECT_TRUE(p.contains(QLatin1String("kmbarang")) && p.contains(QLatin1String("Label99"))) << p.toStdString();
    p = pesanGalat([&] { kolomHilang.setTeks(QStringLiteral("Text1"), QStringLiteral("x")); });
    EXPECT_TRUE(p.contains(QLatin1String("Text1"))) << p.toStdString();
    p = pesanGalat([&] { kolomHilang.setTampil(QStringLiteral("Section7"), false); });
    EXPECT_TRUE(p.contains(QLatin1String("Section7"))) << p.toStdString();
    p = pesanGalat([&] { Laporan::muat(QStringLiteral("tidak_ada")); });
    EXPECT_TRUE(p.contains(QLatin1String("tidak_ada"))) << p.toStdString();
}

TEST(Laporan, SemuaLayoutProgramDapatDibaca)
{
    const QStringList nama = TataLetak::semuaNama();
    EXPECT_TRUE(nama.contains(QStringLiteral("contoh_grup")));
    for (const QString& n : nama)
        EXPECT_NO_THROW(TataLetak::muat(n)) << n.toStdString();
    // Layout names are found whatever their case.
    EXPECT_EQ(TataLetak::muat(QStringLiteral("CONTOH_GRUP")).nama, QStringLiteral("contoh_grup"));
}

// Two pages are the same page: every text where it stands, with its font and alignment, and every
// line and box.
void samaHalaman(const Halaman& a, const Halaman& b, int nomor)
{
    ASSERT_EQ(a.teks.size(), b.teks.size()) << "halaman " << nomor;
    for (int i = 0; i < a.teks.size(); ++i) {
        const TeksHalaman& x = a.teks[i];
        const TeksHalaman& y = b.teks[i];
        EXPECT_EQ(x.isi, y.isi) << "halaman " << nomor << " teks " << i;
        EXPECT_EQ(x.kotak, y.kotak) << "halaman " << nomor << " " << x.isi.toStdString();
        EXPECT_EQ(x.nama, y.nama);
        EXPECT_EQ(x.rata, y.rata);
        EXPECT_EQ(x.huruf.ukuran, y.huruf.ukuran);
        EXPECT_EQ(x.huruf.tebal, y.huruf.tebal);
    }
    ASSERT_EQ(a.garis.size(), b.garis.size()) << "halaman " << nomor;
    for (int i = 0; i < a.garis.size(); ++i)
        EXPECT_TRUE(a.garis[i].garis == b.garis[i].garis && a.garis[i].tebal == b.garis[i].tebal) << nomor;
    ASSERT_EQ(a.kotak.size(), b.kotak.size()) << "halaman " << nomor;
    for (int i = 0; i < a.kotak.size(); ++i)
        EXPECT_TRUE(a.kotak[i].kotak == b.kotak[i].kotak && a.kotak[i].tebal == b.kotak[i].tebal) << nomor;
}

// Rows of the sample layout in memory, `jumlah` of them, the regions' rows interleaved so that
// every group runs over many pages.
DataLaporan dataBesar(int jumlah)
{
    DataLaporan data({QStringLiteral("wilayah"), QStringLiteral("kota"), QStringLiteral("kode"), QStringLiteral("nama"),
                      QStringLiteral("jumlah")});
    const QStringList wilayah{QStringLiteral("Barat"), QStringLiteral("Tengah"), QStringLiteral("Timur")};
    for (int i = 0; i < jumlah; ++i) {
        const QString w = wilayah[i % 3];
        data.tambah({w, QStringLiteral("%1 %2").arg(w).arg(QChar(u'A' + (i / 3) % 4)), QStringLiteral("K%1").arg(i),
                     QStringLiteral("Barang nomor %1").arg(i), (i % 7 == 0 ? -1 : 1) * (100 + (i * 137) % 900 + i % 100 / 100.0)});
    }
    return data;
}

// The preview lays a report out page by page: page 1 at once, the others as they are asked for in
// any order, and each is the page of the whole layout (group headers and footers across pages, the
// report footer's total, "Halaman n dari N").
TEST_F(LaporanBergrup, SusunanBertahapSamaDenganSusunanPenuh)
{
    struct Kasus {
        const char* apa;
        int baris;  // 0: the 250 rows of the database
        bool jumlahLangsung;
    };
    for (const Kasus& k : {Kasus{"250 baris", 0, true}, Kasus{"25.000 baris", 25000, false}}) {
        SCOPED_TRACE(k.apa);
        Laporan r = laporan();
        if (k.baris > 0)
            r.setData(dataBesar(k.baris));
        r.setTeks(QStringLiteral("Label2"), QStringLiteral("PT Sumber Rejeki"));
        const Dokumen penuh = r.susun();
        ASSERT_GT(penuh.jumlahHalaman(), 5);

        SusunanBertahap s = r.susunBertahap();
        EXPECT_EQ(s.halamanTersusun(), 1);  // page 1 only, before anything else is laid out
        EXPECT_EQ(s.jumlahHalaman(), k.jumlahLangsung ? penuh.jumlahHalaman() : -1);
        const QString dari = k.jumlahLangsung ? QString::number(penuh.jumlahHalaman()) : QStringLiteral("\u2026");
        EXPECT_EQ(s.halaman(0).teksDari(QStringLiteral("lblHalaman")),
                  QStringList{QStringLiteral("Halaman 1 dari %1").arg(dari)});
        EXPECT_EQ(s.halaman(4).teksDari(QStringLiteral("lblHalaman")),
                  QStringList{QStringLiteral("Halaman 5 dari %1").arg(dari)});
        EXPECT_EQ(s.halamanTersusun(), 2);

        if (!k.jumlahLangsung) {
            // The count, as another thread works it out, then handed back.
            const auto tugas = s.tugasHitung();
            s.terimaHitungan(tugas());
        }
        ASSERT_EQ(s.jumlahHalaman(), penuh.jumlahHalaman());
        EXPECT_FALSE(s.ada(penuh.jumlahHalaman()));
        for (int i = penuh.jumlahHalaman() - 1; i >= 0; --i)
            samaHalaman(s.halaman(i), penuh.halaman[i], i);
        // Turning through every page keeps only the last few laid out.
        EXPECT_LE(s.halamanTersusun(), SusunanBertahap::kSimpanHalaman);
        samaHalaman(s.halaman(penuh.jumlahHalaman() - 1), penuh.halaman.last(), penuh.jumlahHalaman() - 1);
        const Dokumen semua = s.semua();
        ASSERT_EQ(semua.jumlahHalaman(), penuh.jumlahHalaman());
        for (int i = 0; i < penuh.jumlahHalaman(); ++i)
            samaHalaman(semua.halaman[i], penuh.halaman[i], i);
        EXPECT_EQ(penuh.halaman.last().teksDari(QStringLiteral("sumSemua")).size(), 1);
    }

    // Counted here when every page is asked for before the count came back.
    Laporan r = laporan();
    r.setData(dataBesar(25000));
    SusunanBertahap s = r.susunBertahap();
    const Dokumen penuh = r.susun();
    const Dokumen semua = s.semua();
    ASSERT_EQ(semua.jumlahHalaman(), penuh.jumlahHalaman());
    for (int i : {0, 1, penuh.jumlahHalaman() - 1})
        samaHalaman(semua.halaman[i], penuh.halaman[i], i);
    s.terimaHitungan(s.tugasHitung()());
    EXPECT_EQ(s.jumlahHalaman(), penuh.jumlahHalaman());
}

// A detail band whose name box grows: a line under the row and a frame line down its side show
// what moves and what stretches; a footer at the page's bottom.
const QByteArray kLayoutTumbuh = R"({
    "bagian": [
      {"jenis": "kepala halaman", "tinggi": 600, "isi": [{"label": "lblJudul", "teks": "Daftar"}]},
      {"jenis": "detail", "tinggi": 270, "isi": [
        {"field": "txtKode", "kolom": "kode", "x": 0, "y": 15, "lebar": 1000, "tinggi": 240},
        {"field": "txtNama", "kolom": "nama", "x": 1050, "y": 15, "lebar": 2900, "tinggi": 240, "tumbuh": true},
        {"field": "txtSaldo", "kolom": "saldo", "x": 4000, "y": 15, "lebar": 1400, "tinggi": 240, "format": "#,##0"},
        {"garis": "garisBawah", "x1": 0, "y1": 265, "x2": 5400, "y2": 265},
        {"garis": "garisSisi", "x1": 5450, "y1": 0, "x2": 5450, "y2": 270}]},
      {"jenis": "kaki halaman", "tinggi": 400, "isi": [{"label": "lblKaki", "teks": "Halaman %p", "y": 100}]}
    ]})";

// A 50-character name, as long as the master windows take.
const QString kNamaPanjang = QStringLiteral("CV Sumber Rejeki Abadi Jaya Makmur Sentosa Bogor A");

DataLaporan dataNama(const QStringList& nama)
{
    QList<QVariantMap> baris;
    for (const QString& n : nama)
        baris.append({{"kode", QStringLiteral("K%1").arg(baris.size())}, {"nama", n}, {"saldo", 1000.0}});
    return DataLaporan::dariPeta(baris, {QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("saldo")});
}

QList<TeksHalaman> teksElemen(const Halaman& h, const QString& elemen)
{
    QList<TeksHalaman> hasil;
    for (const TeksHalaman& t : h.teks)
        if (t.nama == elemen)
            hasil.append(t);
    return hasil;
}

TEST(LaporanTumbuh, NamaPanjangMenambahSatuBarisHanyaPadaBarisnya)
{
    Laporan r(TataLetak::baca(QStringLiteral("uji_tumbuh"), kLayoutTumbuh));
    r.setData(dataNama({QStringLiteral("Toko Maju"), kNamaPanjang, QStringLiteral("Toko Jaya")}));
    const Halaman h = r.susun().halaman.first();
    const QList<TeksHalaman> nama = teksElemen(h, QStringLiteral("txtNama"));
    const QList<TeksHalaman> kode = teksElemen(h, QStringLiteral("txtKode"));
    ASSERT_EQ(nama.size(), 3);

    // A short name keeps the band's height: the next row starts one band lower.
    EXPECT_EQ(nama[0].kotak.height(), 240);
    EXPECT_EQ(nama[1].kotak.top() - nama[0].kotak.top(), 270);
    // The long one takes a second line, no more, and prints whole on its two lines.
    const double lebih = nama[1].kotak.height() - 240;
    EXPECT_GT(lebih, 100);
    EXPECT_LT(lebih, 240);
    QImage twip(1, 1, QImage::Format_RGB32);
    twip.setDotsPerMeterX(int(1440 / 0.0254 + 0.5));
    twip.setDotsPerMeterY(int(1440 / 0.0254 + 0.5));
    const QStringList baris =
        teksDalamKotak(nama[1], nama[1].kotak.width(), &twip, nama[1].kotak.height()).isi.split(pemisahBaris);
    EXPECT_EQ(baris.size(), 2);
    EXPECT_EQ(baris.join(QLatin1Char(' ')), kNamaPanjang);
    // ... and pushes the next row down by the extra line; the code beside it stays one line high.
    EXPECT_DOUBLE_EQ(nama[2].kotak.top() - nama[1].kotak.top(), 270 + lebih);
    EXPECT_EQ(nama[2].kotak.height(), 240);
    EXPECT_EQ(kode[1].kotak.height(), 240);
    EXPECT_EQ(kode[1].kotak.top(), nama[1].kotak.top());
    // The line under the row moves down with it, the frame line down its side stretches.
    ASSERT_EQ(h.garis.size(), 6);
    const double atas = nama[1].kotak.top() - 15;
    EXPECT_EQ(h.garis[2].garis, QLineF(720, atas + 265 + lebih, 720 + 5400, atas + 265 + lebih));
    EXPECT_EQ(h.garis[3].garis, QLineF(720 + 5450, atas, 720 + 5450, atas + 270 + lebih));
    EXPECT_DOUBLE_EQ(h.garis[5].garis.y1(), h.garis[3].garis.y2());  // the next row's frame starts under it
}

TEST(LaporanTumbuh, BarisTumbuhTakMelewatiKakiHalaman)
{
    Laporan pendek(TataLetak::baca(QStringLiteral("uji_tumbuh"), kLayoutTumbuh));
    pendek.setData(dataNama(QStringList(200, QStringLiteral("Toko Maju"))));
    const int halamanPendek = pendek.susun().jumlahHalaman();
    // A text longer than a page holds grows no further than a page of its own.
    QStringList kata;
    for (int i = 0; i < 1500; ++i)
        kata << QStringLiteral("kata%1").arg(i);
    struct Kasus {
        const char* apa;
        QStringList nama;
    };
    for (const Kasus& k : {Kasus{"200 nama panjang", QStringList(200, kNamaPanjang)},
                           Kasus{"teks sepanjang halaman", {QStringLiteral("Toko Maju"), kata.join(' '), kNamaPanjang}}}) {
        SCOPED_TRACE(k.apa);
        Laporan r(TataLetak::baca(QStringLiteral("uji_tumbuh"), kLayoutTumbuh));
        r.setData(dataNama(k.nama));
        const Dokumen dok = r.susun();
        EXPECT_EQ(dok.teksDari(QStringLiteral("txtNama")).size(), k.nama.size());
        for (int i = 0; i < dok.jumlahHalaman(); ++i) {
            SCOPED_TRACE(i);
            const Halaman& h = dok.halaman[i];
            const double kaki = teksElemen(h, QStringLiteral("lblKaki")).first().kotak.top() - 100;
            double bawah = 0;
            for (const TeksHalaman& t : teksElemen(h, QStringLiteral("txtNama")))
                bawah = std::max(bawah, t.kotak.bottom());
            for (const GarisHalaman& g : h.garis)
                bawah = std::max(bawah, std::max(g.garis.y1(), g.garis.y2()));
            EXPECT_LE(bawah, kaki);
            // A page holds as many rows as fit: the next page's first would have crossed into the footer.
            if (i + 1 < dok.jumlahHalaman())
                EXPECT_GT(bawah + teksElemen(dok.halaman[i + 1], QStringLiteral("txtNama")).first().kotak.height() + 30,
                          kaki);
        }
        if (k.nama.size() == 200)  // grown rows fill pages sooner
            EXPECT_GT(dok.jumlahHalaman(), halamanPendek);
        else
            EXPECT_EQ(dok.jumlahHalaman(), 3);
    }
}

// The sales report of short names prints as many pages as its one-line rows always did: its
// detail band keeps its layout's height wherever a name fits on one line.
TEST(LaporanTumbuh, NamaPendekTakMenambahHalaman)
{
    QList<QVariantMap> baris;
    for (int i = 0; i < 400; ++i)
        baris.append({{"nomor", QStringLiteral("J%1").arg(i)}, {"tanggal", QDate(2026, 3, 5)},
                      {"pelanggan", QStringLiteral("Toko Sinar %1").arg(i)}, {"total", 1000.0}, {"hpp", 800.0},
                      {"laba", 200.0}});
    const DataLaporan data = DataLaporan::dariPeta(baris, {"nomor", "tanggal", "pelanggan", "total", "hpp", "laba"});
    Laporan r = Laporan::muat(QStringLiteral("DataReport81"));
    r.setData(data);
    TataLetak satuBaris = TataLetak::muat(QStringLiteral("DataReport81"));
    const int detail = satuBaris.cariBagian(JenisBagian::Detail);
    ASSERT_GE(detail, 0);
    ASSERT_EQ(satuBaris.bagian[detail].tinggi, 270);  // the layout's one-line band
    for (Elemen& e : satuBaris.bagian[detail].isi)
        e.tumbuh = false;
    Laporan tetap(satuBaris);
    tetap.setData(data);
    EXPECT_EQ(r.susun().jumlahHalaman(), tetap.susun().jumlahHalaman());
}

// Rows in the order of the layout's groups (the regions one after another, the same city letters
// in each region) are placed as their pages are found: page 1 is laid out from the first rows,
// before the last row is placed, and each page is the page of the whole layout, the group sums
// those of the rows worked out here. Rows out of that order (the regions interleaved) are all
// gathered into their groups before page 1, as before.
TEST_F(LaporanBergrup, HalamanPertamaDariBarisPertama)
{
    constexpr int kBaris = 30000;
    const QStringList wilayah{QStringLiteral("Barat"), QStringLiteral("Tengah"), QStringLiteral("Timur")};
    DataLaporan berurutan({QStringLiteral("wilayah"), QStringLiteral("kota"), QStringLiteral("kode"),
                           QStringLiteral("nama"), QStringLiteral("jumlah")});
    QMap<QString, double> jumlahKota;
    QStringList urutanKota;
    for (int i = 0; i < kBaris; ++i) {
        const QString w = wilayah[i * 3 / kBaris];
        const QString kota = QString(QChar(u'A' + (i * 12 / kBaris) % 4));
        const double jumlah = (i % 7 == 0 ? -1 : 1) * (100 + (i * 137) % 900);
        berurutan.tambah({w, kota, QStringLiteral("K%1").arg(i), QStringLiteral("Barang nomor %1").arg(i), jumlah});
        if (!jumlahKota.contains(w + kota))
            urutanKota << w + kota;
        jumlahKota[w + kota] += jumlah;
    }
    QStringList harapKota;
    for (const QString& k : std::as_const(urutanKota))
        harapKota << format(jumlahKota[k], kPola);

    struct Kasus {
        const char* apa;
        DataLaporan data;
        bool dariBarisPertama;
    };
    for (const Kasus& k : {Kasus{"berurutan", berurutan, true}, Kasus{"berselang", dataBesar(kBaris), false}}) {
        SCOPED_TRACE(k.apa);
        Laporan r = laporan();
        r.setData(k.data);
        const Dokumen penuh = r.susun();

        SusunanBertahap s = r.susunBertahap();
        ASSERT_EQ(s.halamanTersusun(), 1);  // page 1 is laid out ...
        if (k.dariBarisPertama) {
            // ... with only its own rows placed, and the next ones as the next page is found.
            EXPECT_GT(s.barisDitempatkan(), 0);
            EXPECT_LT(s.barisDitempatkan(), 100);
            const int sebelum = s.barisDitempatkan();
            s.halaman(1);
            EXPECT_GT(s.barisDitempatkan(), sebelum);
            EXPECT_LT(s.barisDitempatkan(), kBaris);
        } else {
            EXPECT_EQ(s.barisDitempatkan(), kBaris);
        }
        s.terimaHitungan(s.tugasHitung()());
        EXPECT_EQ(s.barisDitempatkan(), kBaris);
        ASSERT_EQ(s.jumlahHalaman(), penuh.jumlahHalaman());
        for (int i = 0; i < penuh.jumlahHalaman(); ++i)
            samaHalaman(s.halaman(i), penuh.halaman[i], i);
        if (k.dariBarisPertama)
            EXPECT_EQ(penuh.teksDari(QStringLiteral("sumKota")), harapKota);
    }
}

}  // namespace
