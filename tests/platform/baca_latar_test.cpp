// Report rows read off the window's thread: the same rows and pages as a read on the window's
// thread, the event loop running meanwhile, "Batal" stopping the read and leaving nothing open,
// and the reads that must stay on the window's connection staying there.
#include <gtest/gtest.h>

#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QSqlQuery>
#include <QSqlError>
#include <QThread>

#include "core/sql.h"
#include "platform/report/data.h"
#include "platform/report/galat_laporan.h"
#include "platform/report/pratinjau.h"
#include "tests/platform/alat_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

using namespace selvantar;
using namespace selvantar::platform::laporan;

namespace {

// The sample layout's rows, as its report reads them.
const QString kContoh = QStringLiteral(
    "SELECT t1 AS wilayah, t2 AS kota, t3 AS kode, t4 AS nama, n1 AS jumlah, NULLIF(n1 > 0, 0) AS untung "
    "FROM temp_report WHERE user_id = ? ORDER BY t1, t2, t3");

// A statement that reads for a good while (several seconds) before its first row: its sort.
const QString kPanjang = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000000) "
    "SELECT i, 'Barang ' || (i % 97) AS nama FROM n ORDER BY i % 1000, i DESC");

class BacaDiLatar : public ::testing::Test {
protected:
    void SetUp() override { uji::isiBarisContoh(d.db(), 5000); }
    void TearDown() override { setPenantiBaca({}); }

    // Whether the file can be taken whole now: no other connection still reads it.
    bool fileBebas() const
    {
        QSqlDatabase db = d.db();
        QSqlQuery q(db);
        const bool ambil = q.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        if (ambil)
            q.exec(QStringLiteral("COMMIT"));
        return ambil;
    }

    uji::DatabaseUji d;
};

void harapSama(const DataLaporan& a, const DataLaporan& b)
{
    ASSERT_EQ(a.kolom(), b.kolom());
    ASSERT_EQ(a.jumlahBaris(), b.jumlahBaris());
    for (int r = 0; r < a.jumlahBaris(); ++r)
        for (int k = 0; k < a.kolom().size(); ++k)
            ASSERT_TRUE(samaNilai(a.nilai(r, k), b.nilai(r, k))) << "row " << r << " column " << k;
}

TEST_F(BacaDiLatar, BarisDanHalamanSamaDenganBacaLangsung)
{
    const DataLaporan langsung = DataLaporan::dariPerintah(d.db(), kContoh, {QStringLiteral("01")});

    pasangPenantiBaca();
    int tunggu = 0;
    setPenantiBaca([&tunggu](const BacaanLatar& b) {
        ++tunggu;
        QFuture<void>(b.selesai).waitForFinished();
    });
    const DataLaporan latar = DataLaporan::dariPerintah(d.db(), kContoh, {QStringLiteral("01")});
    EXPECT_EQ(tunggu, 1);
    harapSama(latar, langsung);

    // The pages laid out from either are the same.
    auto halaman = [](DataLaporan data) {
        Laporan r = Laporan::muat(QStringLiteral("contoh_grup"));
        r.setData(std::move(data));
        QList<QStringList> teks;
        for (const Halaman& h : r.susun().halaman)
            teks << h.semuaTeks();
        return teks;
    };
    EXPECT_EQ(halaman(latar), halaman(langsung));
    EXPECT_TRUE(fileBebas());
}

// While a long read runs the window's event loop runs (a timer fires), and the rows come whole.
TEST_F(BacaDiLatar, PutaranJalanSelamaMembaca)
{
    pasangPenantiBaca();
    int detak = 0;
    QTimer pewaktu;
    QObject::connect(&pewaktu, &QTimer::timeout, [&detak] { ++detak; });
    pewaktu.start(5);
    const QString perintah = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400000) "
        "SELECT i, 'Barang ' || (i % 97) AS nama FROM n ORDER BY i % 1000, i DESC");
    const DataLaporan data = DataLaporan::dariPerintah(d.db(), perintah);
    EXPECT_EQ(data.jumlahBaris(), 400000);
    EXPECT_EQ(data.nilai(0, 0).toLongLong(), 400000);
    EXPECT_GT(detak, 0);
}

// "Batal" on the progress bar stops the read at once: nothing is said, no statement or connection
// is left reading the file.
TEST_F(BacaDiLatar, BatalMenghentikanBacaan)
{
    pasangPenantiBaca();
    ui::PerekamPesan perekam;
    bool terlihat = false;
    QTimer::singleShot(kTampilBacaMs + 200, [&terlihat] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = qobject_cast<QProgressDialog*>(w); dlg && dlg->objectName() == QLatin1String("dlgBacaLaporan")) {
                terlihat = dlg->isVisible() && dlg->labelText().startsWith(QStringLiteral("Membaca data laporan"));
                if (auto* batal = dlg->findChild<QPushButton*>(); batal && batal->text() == QStringLiteral("Batal"))
                    QTest::mouseClick(batal, Qt::LeftButton);
            }
    });
    QElapsedTimer waktu;
    waktu.start();
    bool dibatalkan = false;
    const bool jalan = ui::jalankanAtauLapor(nullptr, [&] {
        try {
            DataLaporan::dariPerintah(d.db(), kPanjang);
        } catch (const Dibatalkan&) {
            dibatalkan = true;
            throw;
        }
    });
    EXPECT_FALSE(jalan);
    EXPECT_TRUE(dibatalkan);
    EXPECT_TRUE(terlihat);
    uji::catatWaktu("BacaDiLatar: bacaan dibatalkan (ms)", waktu.elapsed(), 3000, "3 s");
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_TRUE(fileBebas());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("dlgBacaLaporan"));
}

// What another connection cannot see is read on the window's own: rows of its open transaction,
// its TEMP tables; and a statement that writes is run there too.
TEST_F(BacaDiLatar, TetapDiKoneksiSendiri)
{
    pasangPenantiBaca();
    int tunggu = 0;
    setPenantiBaca([&tunggu](const BacaanLatar& b) {
        ++tunggu;
        QFuture<void>(b.selesai).waitForFinished();
    });
    QSqlDatabase db = d.db();
    sql::jalankan(db, QStringLiteral("CREATE TEMP TABLE pilih (kode TEXT)"));
    sql::jalankan(db, QStringLiteral("INSERT INTO pilih VALUES ('K0001'), ('K0002')"));
    EXPECT_EQ(DataLaporan::dariPerintah(db, QStringLiteral("SELECT kode FROM pilih")).jumlahBaris(), 2);
    EXPECT_EQ(DataLaporan::dariPerintah(db, QStringLiteral("SELECT t3 FROM temp_report WHERE t3 IN (SELECT kode FROM pilih)"))
                  .jumlahBaris(),
              2);

    ASSERT_TRUE(db.transaction());
    sql::jalankan(db, QStringLiteral("DELETE FROM temp_report WHERE user_id = '01'"));
    EXPECT_EQ(DataLaporan::dariPerintah(db, kContoh, {QStringLiteral("01")}).jumlahBaris(), 0);
    ASSERT_TRUE(db.rollback());

    const DataLaporan ditulis = DataLaporan::dariPerintah(
        db, QStringLiteral("UPDATE temp_report SET n1 = 0 WHERE t3 = 'K0001' RETURNING t3"));
    EXPECT_EQ(ditulis.jumlahBaris(), 1);
    EXPECT_EQ(tunggu, 0);

    // The file's own tables, read on their own thread.
    EXPECT_EQ(DataLaporan::dariPerintah(db, kContoh, {QStringLiteral("01")}).jumlahBaris(), 5000);
    EXPECT_EQ(tunggu, 1);
}

// Page 1 is laid out on a thread of its own too: the preview shows it as before, and a layout error
// reaches the caller.
TEST_F(BacaDiLatar, HalamanPertamaDisusunDiLatar)
{
    pasangPenantiBaca();
    Laporan r = Laporan::muat(QStringLiteral("contoh_grup"));
    r.setData(DataLaporan::dariPerintah(d.db(), kContoh, {QStringLiteral("01")}));
    QWidget induk;
    Pratinjau* p = tampilkan(&induk, r);
    ASSERT_NE(p, nullptr);
    const QStringList pertama = r.susun().halaman.first().semuaTeks();
    EXPECT_EQ(p->dokumen().halaman.first().semuaTeks(), pertama);
    EXPECT_TRUE(p->lblHalaman->text().startsWith(QStringLiteral("Halaman 1 dari "))) << p->lblHalaman->text().toStdString();
    delete p;

    Laporan salah = Laporan::muat(QStringLiteral("contoh_grup"));
    salah.setData(DataLaporan::dariPerintah(d.db(), QStringLiteral("SELECT t1 AS wilayah FROM temp_report")));
    EXPECT_THROW(tampilkan(&induk, salah), GalatLaporan);
}

// A report of a long period read a stretch of days per statement: the same rows in the same order
// as one statement gives, and the file free between two stretches, so that a colleague's save
// gets in while the report still reads, and what it saved in a later stretch is shown.
class BacaPerPeriode : public BacaDiLatar {
protected:
    void SetUp() override
    {
        // A stretch is found by its dates, as every report's stretch is (each table a report reads
        // by periods has its date index): without one each stretch would scan every row.
        sql::jalankan(d.db(), QStringLiteral("CREATE INDEX ix_uji_tanggal ON temp_report (user_id, t1)"));
        // 1,500 days from 2022-01-01, 100 rows a day.
        sql::jalankan(d.db(), QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 149999) "
            "INSERT INTO temp_report (user_id, t1, t2, n1) "
            "SELECT '02', date('2022-01-01', '+' || (i / 100) || ' days'), printf('J%06d', 149999 - i), i % 1000 FROM n"));
    }

    const QString perintah = QStringLiteral(
        "SELECT t1 AS tanggal, t2 AS nomor, n1 AS jumlah FROM temp_report "
        "WHERE user_id = ? AND t1 >= ? AND t1 < ? ORDER BY t1, t2");
    const QDate dari{2022, 1, 1};
    const QDate sebelum{2026, 2, 9};  // the day after the last
};

TEST_F(BacaPerPeriode, BarisSamaDenganSatuPerintah)
{
    const DataLaporan satu = DataLaporan::dariPerintah(
        d.db(), perintah, {QStringLiteral("02"), dari.toString(Qt::ISODate), sebelum.toString(Qt::ISODate)});
    ASSERT_EQ(satu.jumlahBaris(), 150000);
    harapSama(DataLaporan::dariPerintahPerPeriode(d.db(), perintah, {QStringLiteral("02")}, dari, sebelum), satu);

    pasangPenantiBaca();
    setPenantiBaca([](const BacaanLatar& b) { QFuture<void>(b.selesai).waitForFinished(); });
    harapSama(DataLaporan::dariPerintahPerPeriode(d.db(), perintah, {QStringLiteral("02")}, dari, sebelum), satu);
    // An empty period still names its columns.
    const DataLaporan kosong =
        DataLaporan::dariPerintahPerPeriode(d.db(), perintah, {QStringLiteral("02")}, sebelum, sebelum);
    EXPECT_EQ(kosong.jumlahBaris(), 0);
    EXPECT_EQ(kosong.kolom(), satu.kolom());
}

// A read leaves its connection for the next read of the file, but only while the file's name
// still names the file it was opened on: once another file is put under the name (a backup
// restored), between two reads or while one reads, the next read reads that file.
TEST_F(BacaPerPeriode, BerkasBaruDiNamaYangSamaYangDibaca)
{
    setPenantiBaca([](const BacaanLatar& b) { QFuture<void>(b.selesai).waitForFinished(); });
    const auto lepas = qScopeGuard([] { setSelaPotongan({}); });
    const QString hitung = QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'");
    const auto dibaca = [&] { return DataLaporan::dariPerintah(d.db(), hitung).nilai(0, 0).toLongLong(); };
    // A copy of the file this test began with, less every n-th row, and how many rows it holds.
    struct Pengganti {
        QString path;
        qlonglong baris = 0;
    };
    const auto buatPengganti = [&](int n) {
        Pengganti p{d.path() + QStringLiteral(".pengganti%1").arg(n)};
        sql::jalankan(d.db(), QStringLiteral("VACUUM INTO ?"), {p.path});
        const QString nama = QStringLiteral("pengganti");
        {
            QSqlDatabase lain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama);
            lain.setDatabaseName(p.path);
            EXPECT_TRUE(lain.open());
            sql::jalankan(lain, QStringLiteral("DELETE FROM temp_report WHERE rowid % ? = 0"), {n});
            p.baris = sql::satuNilai(lain, hitung)->toLongLong();
            lain.close();
        }
        QSqlDatabase::removeDatabase(nama);
        return p;
    };
    // Put under the file's name in one step, as a restore does; no connection of the test's on
    // the reading thread's way.
    const auto pasang = [&](const Pengganti& p) {
        return std::rename(QFile::encodeName(p.path).constData(), QFile::encodeName(d.path()).constData()) == 0;
    };
    const Pengganti separuh = buatPengganti(2);
    const Pengganti duaPertiga = buatPengganti(3);
    ASSERT_EQ(separuh.baris, 75000);
    ASSERT_EQ(duaPertiga.baris, 100000);

    ASSERT_EQ(dibaca(), 150000);
    ASSERT_TRUE(pasang(separuh));
    EXPECT_EQ(dibaca(), separuh.baris);

    bool dipasang = false;
    setSelaPotongan([&](int) {
        if (!dipasang)
            dipasang = pasang(duaPertiga);
    });
    DataLaporan::dariPerintahPerPeriode(d.db(), perintah, {QStringLiteral("02")}, dari, sebelum);
    setSelaPotongan({});
    ASSERT_TRUE(dipasang);
    EXPECT_EQ(dibaca(), duaPertiga.baris);
}

TEST_F(BacaPerPeriode, SimpananRekanMasukSelamaLaporanDibaca)
{
    pasangPenantiBaca();
    bool masihMembaca = false;
    setPenantiBaca([&](const BacaanLatar& b) {
        // The colleague saves once the report has read its first stretch.
        while (b.dibaca() == 0 && !b.selesai.isFinished())
            QThread::msleep(1);
        QSqlQuery q(d.db());
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE"))) << q.lastError().text().toStdString();
        masihMembaca = !b.selesai.isFinished();
        sql::jalankan(d.db(), QStringLiteral("INSERT INTO temp_report (user_id, t1, t2, n1) "
                                             "VALUES ('02', '2026-02-08', 'Z-BARU', 5000)"));
        ASSERT_TRUE(q.exec(QStringLiteral("COMMIT")));
        QFuture<void>(b.selesai).waitForFinished();
    });
    const DataLaporan data = DataLaporan::dariPerintahPerPeriode(d.db(), perintah, {QStringLiteral("02")}, dari, sebelum);
    EXPECT_TRUE(masihMembaca);
    ASSERT_EQ(data.jumlahBaris(), 150001);
    EXPECT_EQ(data.nilai(150000, 1).toString(), QStringLiteral("Z-BARU"));
}

// A single day cannot be read in a shorter stretch: when it reads past the bound it is stopped
// once, so that a colleague's save waiting for the file gets in, and then read whole, with what
// the colleague saved into that day.
TEST_F(BacaPerPeriode, SatuHariPanjangMemberiJalanSimpananRekan)
{
    const QString lama = QStringLiteral(
        "SELECT t1 AS tanggal, t2 AS nomor, n1 AS jumlah FROM temp_report WHERE user_id = ? AND t1 >= ? AND t1 < ? "
        "AND (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000000) "
        "SELECT count(*) FROM n) > 0 ORDER BY t1, t2");
    const QDate hari{2026, 2, 8};
    pasangPenantiBaca();
    setPenantiBaca([&](const BacaanLatar& b) {
        // Once the report holds the file, the colleague saves into the day it reads.
        sql::jalankan(d.db(), QStringLiteral("PRAGMA busy_timeout = 0"));
        QSqlQuery q(d.db());
        while (q.exec(QStringLiteral("BEGIN EXCLUSIVE")) && !b.selesai.isFinished()) {
            q.exec(QStringLiteral("COMMIT"));
            QThread::msleep(1);
        }
        sql::jalankan(d.db(), QStringLiteral("PRAGMA busy_timeout = 10000"));
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE"))) << q.lastError().text().toStdString();
        sql::jalankan(d.db(), QStringLiteral("INSERT INTO temp_report (user_id, t1, t2, n1) "
                                             "VALUES ('02', '2026-02-08', 'Z-REKAN', 1)"));
        ASSERT_TRUE(q.exec(QStringLiteral("COMMIT"))) << q.lastError().text().toStdString();
        QFuture<void>(b.selesai).waitForFinished();
    });
    const DataLaporan data = DataLaporan::dariPerintahPerPeriode(d.db(), lama, {QStringLiteral("02")}, hari, hari.addDays(1));
    ASSERT_EQ(data.jumlahBaris(), 101);
    EXPECT_EQ(data.nilai(100, 1).toString(), QStringLiteral("Z-REKAN"));
}

// Rows ordered and summed in memory as the engine orders and groups them: empty values first,
// then numbers, then texts by their UTF-8 bytes, ASCII letters folded for NOCASE; equal keys keep
// their order; whole-number sums stay whole, empty values are left out of a sum.
TEST_F(BacaDiLatar, UrutDanLipatSepertiMesin)
{
    sql::jalankan(d.db(), QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 399) "
        "INSERT INTO temp_report (user_id, t1, t2, n1) SELECT '09', "
        "CASE i % 9 WHEN 0 THEN 'b' WHEN 1 THEN 'B' WHEN 2 THEN 'a' WHEN 3 THEN 'A' WHEN 4 THEN char(233) "
        "WHEN 5 THEN 'Z' WHEN 6 THEN NULL WHEN 7 THEN '10' ELSE 'a' || char(65536) END, "
        "CASE i % 4 WHEN 0 THEN 'x' WHEN 1 THEN 'X' WHEN 2 THEN NULL ELSE 'y' END, i FROM n"));
    const QString pilih = QStringLiteral("SELECT t1, t2, CAST(n1 AS INTEGER) AS n1, id FROM temp_report WHERE user_id = '09'");
    DataLaporan urut = DataLaporan::dariPerintah(d.db(), pilih + QStringLiteral(" ORDER BY n1 DESC"));
    urut.urutkan({{0, true}, {1, false}});
    harapSama(urut, DataLaporan::dariPerintah(
                        d.db(), pilih + QStringLiteral(" ORDER BY t1 COLLATE NOCASE, t2, n1 DESC")));

    urut.lipatJumlah({{0, true}, {1, false}}, {2});
    const DataLaporan grup = DataLaporan::dariPerintah(
        d.db(), QStringLiteral("SELECT lower(t1), t2, SUM(CAST(n1 AS INTEGER)) FROM temp_report WHERE user_id = '09' "
                               "GROUP BY t1 COLLATE NOCASE, t2 ORDER BY t1 COLLATE NOCASE, t2"));
    ASSERT_EQ(urut.jumlahBaris(), grup.jumlahBaris());
    for (int r = 0; r < grup.jumlahBaris(); ++r) {
        EXPECT_EQ(urut.nilai(r, 0).toString().toLower(), grup.nilai(r, 0).toString()) << r;
        EXPECT_TRUE(samaNilai(urut.nilai(r, 1), grup.nilai(r, 1))) << r;
        EXPECT_TRUE(samaNilai(urut.nilai(r, 2), grup.nilai(r, 2))) << r;
    }
}

// Fractions, empty values and a column mixing whole numbers and fractions fold as SUM does:
// a run of empty values stays empty, a whole number added to a fraction gives a fraction.
TEST_F(BacaDiLatar, LipatPecahanKosongCampur)
{
    sql::jalankan(d.db(), QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
        "INSERT INTO temp_report (user_id, t1, n1) SELECT '07', 'K' || (i % 7), i FROM n"));
    const QString kolom = QStringLiteral(
        "t1, %1(CASE WHEN t1 = 'K3' OR n1 % 5 = 0 THEN NULL ELSE n1 * 0.25 END) AS p, "
        "%1(CASE WHEN n1 % 3 = 0 THEN CAST(n1 AS INTEGER) ELSE n1 + 0.5 END) AS c "
        "FROM temp_report WHERE user_id = '07'");
    DataLaporan data = DataLaporan::dariPerintah(
        d.db(), QStringLiteral("SELECT ") + kolom.arg(QString()) + QStringLiteral(" ORDER BY n1 DESC"));
    data.urutkan({{0, false}});
    data.lipatJumlah({{0, false}}, {1, 2});
    harapSama(data, DataLaporan::dariPerintah(d.db(), QStringLiteral("SELECT ") + kolom.arg(QStringLiteral("SUM")) +
                                                          QStringLiteral(" GROUP BY t1 ORDER BY t1")));
}

// A column of texts that seldom come again (document numbers) is held without its lookup table
// once that stops paying: a text met again later is then held twice, and still compares, orders
// and groups as one text.
TEST_F(BacaDiLatar, TeksJarangBerulangTetapSatuNilai)
{
    sql::jalankan(d.db(), QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 11999) "
        "INSERT INTO temp_report (user_id, t1, t2, n1) SELECT '08', 'N' || (i % 6000), 'x', i FROM n"));
    const QString pilih = QStringLiteral("SELECT t1, CAST(n1 AS INTEGER) AS n1 FROM temp_report WHERE user_id = '08'");
    DataLaporan data = DataLaporan::dariPerintah(d.db(), pilih + QStringLiteral(" ORDER BY n1"));
    ASSERT_EQ(data.jumlahBaris(), 12000);
    // Rows 5 and 6005 hold one text read twice.
    EXPECT_TRUE(data.sama(5, 6005, 0));
    EXPECT_FALSE(data.sama(5, 6006, 0));
    EXPECT_EQ(data.sidik(5, 0), data.sidik(6005, 0));

    data.urutkan({{0, false}});
    data.lipatJumlah({{0, false}}, {1});
    const DataLaporan grup = DataLaporan::dariPerintah(
        d.db(), QStringLiteral("SELECT t1, SUM(CAST(n1 AS INTEGER)) AS n1 FROM temp_report WHERE user_id = '08' "
                               "GROUP BY t1 ORDER BY t1"));
    harapSama(data, grup);
}

// A statement the engine fails while reading on the other thread fails here, as it did before.
TEST_F(BacaDiLatar, GalatSampaiKePemanggil)
{
    pasangPenantiBaca();
    EXPECT_THROW(DataLaporan::dariPerintah(d.db(), QStringLiteral("SELECT abs(-9223372036854775807 - 1) FROM temp_report")),
                 GalatDatabase);
    EXPECT_TRUE(fileBebas());
}

}  // namespace
