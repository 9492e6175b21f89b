// The report list's rows in every company file, and the printing frame on the page model: rows
// grouped by the layout's group columns, the company heading and the signature block.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/database.h"
#include "core/perusahaan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "platform/report/pratinjau.h"
#include "platform/report/tata_letak.h"
#include "reports/bingkai.h"
#include "reports/daftar_laporan.h"
#include "reports/windows/cetak_ui.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;
namespace lp = platform::laporan;

namespace {

int jumlahBaris(const QSqlDatabase& db)
{
    return sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM laporan")).value_or(0).toInt();
}

// An older company file: the table as the program left it, its migrations not yet run.
void jadikanBerkasLama(const QSqlDatabase& db)
{
    sql::jalankan(db, QStringLiteral("DROP TABLE migrasi_terpasang"));
    sql::jalankan(db, QStringLiteral("PRAGMA user_version = 0"));
}

}  // namespace

TEST(DaftarLaporanMigrasi, BerkasBaruMemuatSetiapKodeSekaliSesuaiTabel)
{
    uji::DatabaseUji d;
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT kode FROM laporan GROUP BY kode HAVING COUNT(*) > 1")),
              QStringList());
    QStringList kodeTabel;
    for (const reports::EntriLaporan& e : reports::tabelLaporan())
        kodeTabel << e.kode;
    QStringList kodeBerkas = uji::kolom(d.db(), QStringLiteral("SELECT kode FROM laporan"));
    kodeTabel.sort();
    kodeBerkas.sort();
    EXPECT_EQ(kodeBerkas, kodeTabel);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT grup || ':' || COUNT(*) FROM laporan GROUP BY grup ORDER BY grup")),
              (QStringList{"a:26", "b:20", "c:10", "d:20", "e:11", "f:14", "g:7"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT laporan FROM laporan WHERE kode IN ('e11', 'f12') ORDER BY kode")),
              (QStringList{"Umur Hutang (AP Aging)", "Umur Piutang (AR Aging)"}));
}

TEST(DaftarLaporanMigrasi, BerkasLamaMendapatKodeYangKurangSekali)
{
    uji::DatabaseUji d;
    // Without rows: all 108 once, and opening it again adds nothing.
    d.jalankan(QStringLiteral("DELETE FROM laporan"));
    jadikanBerkasLama(d.db());
    skema::terapkan(d.db());
    EXPECT_EQ(jumlahBaris(d.db()), 108);
    skema::terapkan(d.db());
    jadikanBerkasLama(d.db());
    skema::terapkan(d.db());
    EXPECT_EQ(jumlahBaris(d.db()), 108);

    // With some rows, retitled by the company: they stay, the missing codes come.
    d.jalankan(QStringLiteral("DELETE FROM laporan WHERE kode NOT IN ('a1', 'b5');"
                              "UPDATE laporan SET laporan = 'Neraca Kami' WHERE kode = 'a1'"));
    jadikanBerkasLama(d.db());
    skema::terapkan(d.db());
    EXPECT_EQ(jumlahBaris(d.db()), 108);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT laporan FROM laporan WHERE kode = 'a1'")),
              QStringList{"Neraca Kami"});
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT COUNT(*) FROM laporan WHERE kode = 'b5'")), QStringList{"1"});
}

// Every report of the list whose print carries its own title: the title the list shows is the
// one the printed report carries (a leading "Laporan " aside), so choosing a report by its title
// prints that report. The open totals come in pairs with and without their documents.
TEST(DaftarLaporanMigrasi, JudulSamaDenganJudulTataLetaknya)
{
    const struct {
        const char* kode;
        const char* layout;
    } kasus[] = {{"a4", "rjurnal"},     {"a13", "rekapjurnal"}, {"e1", "rpemasok"},    {"e2", "rhutang"},
                 {"e3", "rbhutang"},    {"e7", "thutangr"},     {"e8", "thutangr2"},   {"e11", "CetakAPAge"},
                 {"f1", "rpelanggan"},  {"f2", "rpiutang"},     {"f3", "rbpiutang"},   {"f7", "tpiutangr"},
                 {"f8", "tpiutangr2"},  {"f12", "CetakARAge"},  {"f13", "kartuvoucher"}, {"g2", "kkeluarr"}};
    const auto tanpaAwalan = [](QString judul) {
        judul = judul.trimmed();
        if (judul.startsWith(QLatin1String("Laporan "), Qt::CaseInsensitive))
            judul = judul.mid(8);
        return judul.toLower();
    };
    uji::DatabaseUji d;
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kode);
        const QString judul =
            sql::satuNilai(d.db(), QStringLiteral("SELECT laporan FROM laporan WHERE kode = ?"), {QString::fromLatin1(k.kode)})
                .value_or(QString())
                .toString();
        EXPECT_EQ(tanpaAwalan(judul), tanpaAwalan(lp::TataLetak::muat(QString::fromLatin1(k.layout)).judul));
    }
}

// A file opened before the titles of the open totals were put right: the titles still as first
// seeded are swapped, one a company chose itself stays.
TEST(DaftarLaporanMigrasi, BerkasLamaJudulTotalTerbukaDibetulkan)
{
    uji::DatabaseUji d;
    d.jalankan(QStringLiteral("UPDATE laporan SET laporan = 'Total Hutang (Tanpa Detail)' WHERE kode = 'e7';"
                              "UPDATE laporan SET laporan = 'Total Hutang (Detail)' WHERE kode = 'e8';"
                              "UPDATE laporan SET laporan = 'Total Piutang (Tanpa Detail)' WHERE kode = 'f7';"
                              "UPDATE laporan SET laporan = 'Piutang Terbuka Ringkas' WHERE kode = 'f8';"
                              "DROP TABLE migrasi_terpasang; PRAGMA user_version = 1"));
    skema::terapkan(d.db());
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT laporan FROM laporan WHERE kode IN ('e7', 'e8', 'f7', 'f8') "
                                                "ORDER BY kode")),
              (QStringList{"Total Hutang (Detail)", "Total Hutang (Tanpa Detail)", "Total Piutang (Detail)",
                           "Piutang Terbuka Ringkas"}));
}

class Bingkai : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.jalankan(QStringLiteral("CREATE TABLE uji (k TEXT, n REAL);"
                                  "INSERT INTO uji VALUES ('A', 1), ('B', 2), ('A', 3)"));
    }

    // A layout grouped by `k`: the group's code in its header, its lines, its sum in its footer;
    // the company name in the page header and the signature block in the report footer.
    static lp::Laporan tataLetak()
    {
        QString tanda;
        const char* label[] = {"lbllt", "lbllb", "lblKetua", "lblNoKetua", "lblct", "lblcb", "lblBendahara",
                               "lblNoBendahara", "lblrt", "lblrb", "lblManajer", "lblNoManajer"};
        const char* desain[] = {"Disiapkan,", "", "(  )", "", "Diperiksa,", "", "(  )", "", "Disetujui,", "", "(  )", ""};
        for (int i = 0; i < 12; ++i)
            tanda += QStringLiteral(R"(,{"label": "%1", "teks": "%2", "x": %3, "y": %4, "lebar": 3000, "tinggi": 240})")
                         .arg(QLatin1String(label[i]), QLatin1String(desain[i]))
                         .arg((i / 4) * 3400)
                         .arg((i % 4) * 300);
        const QString json = QStringLiteral(R"({"grup": [["k"]], "bagian": [
            {"nama": "Section2", "jenis": "kepala halaman", "tinggi": 300, "isi": [
              {"label": "Label2", "teks": "Nama Perusahaan", "x": 0, "y": 0, "lebar": 5000, "tinggi": 240}]},
            {"nama": "Kepala", "jenis": "kepala grup", "tingkat": 1, "tinggi": 260, "isi": [
              {"field": "txtK", "kolom": "k", "x": 0, "y": 0, "lebar": 2000, "tinggi": 240}]},
            {"nama": "Section1", "jenis": "detail", "tinggi": 260, "isi": [
              {"field": "txtN", "kolom": "n", "format": "#,##0", "x": 0, "y": 0, "lebar": 2000, "tinggi": 240}]},
            {"nama": "Kaki", "jenis": "kaki grup", "tingkat": 1, "tinggi": 260, "isi": [
              {"jumlah": "sumN", "kolom": "n", "format": "#,##0", "x": 0, "y": 0, "lebar": 2000, "tinggi": 240}]},
            {"nama": "Section5", "jenis": "kaki laporan", "tinggi": 1300, "isi": [
              {"label": "", "teks": "", "x": 0, "y": 0, "lebar": 10, "tinggi": 10}%1]}]})")
                                 .arg(tanda);
        return lp::Laporan(lp::TataLetak::baca(QStringLiteral("uji_bingkai"), json.toUtf8()));
    }

    lp::Dokumen cetak(const reports::BingkaiCetak& b) const
    {
        return b.siapkan(tataLetak(), b.baris(QStringLiteral("SELECT k, n FROM uji ORDER BY rowid"))).susun();
    }

    uji::DatabaseUji d;
};

TEST_F(Bingkai, BarisDikelompokkanSepertiGroupBySql)
{
    const lp::Dokumen doc = cetak(reports::BingkaiCetak(d.db()));
    EXPECT_EQ(doc.teksDari(QStringLiteral("txtK")), (QStringList{"A", "B"}));
    EXPECT_EQ(doc.teksDari(QStringLiteral("txtN")), (QStringList{"1", "3", "2"}));
    EXPECT_EQ(doc.teksDari(QStringLiteral("sumN")), (QStringList{"4", "2"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT SUM(n) FROM uji GROUP BY k ORDER BY MIN(rowid)")),
              (QStringList{"4", "2"}));
}

TEST_F(Bingkai, TandaTanganDariBarisPerusahaanSaatJendelaDibuka)
{
    d.jalankan(QStringLiteral("DELETE FROM perusahaan"));
    // No company row: the design captions print.
    lp::Dokumen doc = cetak(reports::BingkaiCetak(d.db()));
    EXPECT_EQ(doc.teksDari(QStringLiteral("lbllt")), QStringList{"Disiapkan,"});
    EXPECT_EQ(doc.teksDari(QStringLiteral("lblct")), QStringList{"Diperiksa,"});
    EXPECT_EQ(doc.teksDari(QStringLiteral("lblrt")), QStringList{"Disetujui,"});
    EXPECT_EQ(doc.teksDari(QStringLiteral("Label2")), QStringList{"Nama Perusahaan"});

    d.jalankan(QStringLiteral(
        "INSERT INTO perusahaan (kode, nama, lt, lb, ketua, no_ketua, ct, cb, bendahara, no_bendahara, rt, rb, "
        "manajer, no_manajer) VALUES ('P1', 'PT Maju', ' Dibuat,', 'Kasir', 'Ani', 'NIP 1', 'Dicek,', 'Akuntan', "
        "'Budi', 'NIP 2', 'Setuju,', 'Direktur', 'Cici  ', 'NIP 3')"));
    const reports::BingkaiCetak dibuka(d.db());
    doc = cetak(dibuka);
    EXPECT_EQ(doc.teksDari(QStringLiteral("Label2")), QStringList{"PT Maju"});
    const QStringList harap{" Dibuat,", "Kasir", "Ani", "NIP 1", "Dicek,", "Akuntan", "Budi", "NIP 2",
                            "Setuju,", "Direktur", "Cici  ", "NIP 3"};
    QStringList tercetak;
    for (const auto& [label, kolom] : data_perusahaan::labelTandaTangan())
        tercetak << doc.teksDari(label);
    EXPECT_EQ(tercetak, harap);

    // A change shows once the report window opens again.
    d.jalankan(QStringLiteral("UPDATE perusahaan SET nama = 'PT Baru', ketua = 'Dodi'"));
    doc = cetak(dibuka);
    EXPECT_EQ(doc.teksDari(QStringLiteral("Label2")), QStringList{"PT Maju"});
    EXPECT_EQ(doc.teksDari(QStringLiteral("lblKetua")), QStringList{"Ani"});
    doc = cetak(reports::BingkaiCetak(d.db()));
    EXPECT_EQ(doc.teksDari(QStringLiteral("Label2")), QStringList{"PT Baru"});
    EXPECT_EQ(doc.teksDari(QStringLiteral("lblKetua")), QStringList{"Dodi"});

    // The statement layouts take the name in Label4.
    EXPECT_EQ(dibuka.teksPerusahaan(QStringLiteral("Label4")).value(QStringLiteral("Label4")), QStringLiteral("PT Maju"));
}

TEST_F(Bingkai, QueryGagalDikatakanTanpaPratinjau)
{
    ui::PerekamPesan rekam;
    const reports::BingkaiCetak b(d.db());
    QWidget induk;
    EXPECT_FALSE(reports_ui::tampilkanLaporan(&induk, b, QStringLiteral("contoh_grup"),
                                              [&] { return b.baris(QStringLiteral("SELECT * FROM tidak_ada")); }));
    ASSERT_EQ(rekam.semua().size(), 1);
    // The engine's own text goes to the log; the user reads the plain failure.
    EXPECT_EQ(rekam.terakhir(), sql::pesanGagal());
    EXPECT_EQ(rekam.semua().first().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(lp::pratinjauTerbuka(QStringLiteral("contoh_grup")), nullptr);
}

// A file from before migrations were recorded by name counted them in `user_version`, in name
// order: at 4 it had run the report titles, their fix and both line conversions. Opening it runs
// only the two it had not (the line numbers) and records all six; the report titles a company
// deleted are not brought back by a second run of the first.
TEST(DaftarLaporanMigrasi, FileBerhitungLamaMenjalankanSisanyaSaja)
{
    uji::DatabaseUji d;
    d.jalankan(QStringLiteral("DELETE FROM laporan;"
                              "INSERT INTO dpembelian (nomor, ID) VALUES ('PT1', NULL);"
                              "INSERT INTO dpenjualan (nomor, ID) VALUES ('ST1', NULL);"
                              "DROP TABLE migrasi_terpasang; PRAGMA user_version = 4"));
    skema::terapkan(d.db());
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM laporan"))->toInt(), 0);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT ID FROM dpembelian UNION ALL SELECT ID FROM dpenjualan")),
              (QStringList{"1", "1"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nama || ' ' || (dipasang IS NULL) FROM migrasi_terpasang ORDER BY nama")),
              (QStringList{"20261214-laporan.sql 1", "20261216-judul-total-pos.sql 1", "20261216-konversi-baris-beli.sql 1",
                           "20261216-konversi-baris-jual.sql 1", "20261216-nomor-baris-beli.sql 0",
                           "20261216-nomor-baris-jual.sql 0", "20261217-ppn-hpp-baris-jual.sql 0",
                           "20261218-konversi-baris-kasir.sql 0", "20261218-konversi-tebakan-kasir.sql 0",
                           "20261218-ppn-baris-beli.sql 0", "20261218-ppn-baris-jual.sql 0",
                           "20261218-ppn-tanda-barang.sql 0", "20261218-total-baris-kasir.sql 0",
                           "20261219-ppn-baris-beli-dari-pembelian.sql 0", "20261219-ppn-baris-jual-dari-faktur.sql 0"}));
    EXPECT_EQ(skema::versi(d.db()), 15);
    EXPECT_TRUE(skema::terkini(d.db()));
}

// A company whose data are not entered prints "Nama Perusahaan :" with nothing after it on every
// report: the first report shown says so once, over its preview; once a name is stored, nothing.
TEST_F(Bingkai, PengingatDataPerusahaanSekaliSaatBelumDiisi)
{
    // The layouts' scratch table is none of the program's: a file holding it is not opened.
    d.jalankan(QStringLiteral("DROP TABLE uji"));
    ASSERT_FALSE(database::bukaFile(d.path()).has_value());
    const auto tampilkanDua = [&] {
        ui::PerekamPesan rekam;
        reports_ui::pasangPengingatPerusahaan();
        const reports::BingkaiCetak b(d.db());
        QWidget induk;
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(reports_ui::tampilkanLaporan(&induk, b, QStringLiteral("contoh_grup"), [&] {
                return b.baris(QStringLiteral("SELECT 'W1' AS wilayah, 'Kota' AS kota, 'C1' AS kode, 'Toko' AS nama, "
                                              "1 AS jumlah"));
            }));
        delete lp::pratinjauTerbuka(QStringLiteral("contoh_grup"));
        lp::pasangPengingat({});
        return rekam.teks();
    };
    d.jalankan(QStringLiteral("DELETE FROM perusahaan"));
    const auto pengingat = data_perusahaan::pengingatBelumDiisi(d.db());
    ASSERT_TRUE(pengingat.has_value());
    EXPECT_TRUE(pengingat->contains(QStringLiteral("Data Perusahaan")));
    EXPECT_EQ(tampilkanDua(), QStringList{*pengingat});

    d.jalankan(QStringLiteral("INSERT INTO perusahaan (kode, nama) VALUES ('P1', 'PT Maju')"));
    EXPECT_EQ(data_perusahaan::pengingatBelumDiisi(d.db()), std::nullopt);
    EXPECT_TRUE(tampilkanDua().isEmpty());
    database::tutup({});
}
