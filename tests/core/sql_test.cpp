#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

#include "core/galat.h"
#include "core/sql.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

// How many times the connection's live statements whose text begins with `awalan` have run; 0
// when none is alive. (The driver stores "?" as ":0", ":1", ...)
int kaliJalan(const QSqlDatabase& db, const char* awalan)
{
    sqlite3* h = sql::mesin(db);
    int kali = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(h, nullptr); s; s = sqlite3_next_stmt(h, s)) {
        if (QByteArray(sqlite3_sql(s)).startsWith(awalan))
            kali += sqlite3_stmt_status(s, SQLITE_STMTSTATUS_RUN, 0);
    }
    return kali;
}

class SqlTersimpan : public ::testing::Test {
protected:
    SqlTersimpan()
    {
        d.jalankan(QStringLiteral("CREATE TABLE t (a INTEGER, b TEXT); INSERT INTO t VALUES (1, 'x'); "
                                  "INSERT INTO t VALUES (2, 'y'); INSERT INTO t VALUES (3, 'z')"));
    }
    uji::DatabaseUji d{uji::DatabaseUji::Isi::Kosong};
    QSqlDatabase db = d.db();
};

}  // namespace

TEST_F(SqlTersimpan, PerintahYangSamaDisiapkanSekali)
{
    const QString baca = QStringLiteral("SELECT b FROM t WHERE a = ?");
    const QString ubah = QStringLiteral("UPDATE t SET b = ? WHERE a = ?");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sql::satuNilai(db, baca, {i + 1})->toString(), QStringList({"x", "y", "z"})[i]);
        EXPECT_EQ(sql::jumlahBerubah(db, ubah, {QStringLiteral("u%1").arg(i), i + 1}), 1);
        // What the caller of `jalankan` asks after the statement is the statement's own.
        EXPECT_EQ(sql::jalankan(db, QStringLiteral("DELETE FROM t WHERE a = ?"), {i + 10}).numRowsAffected(), 0);
    }
    EXPECT_EQ(kaliJalan(db, "SELECT b FROM t WHERE a ="), 3);
    EXPECT_EQ(kaliJalan(db, "UPDATE t SET b ="), 3);
    EXPECT_EQ(sql::satuNilai(db, QStringLiteral("SELECT group_concat(b) FROM t"))->toString(), "u0,u1,u2");
    EXPECT_FALSE(sql::satuNilai(db, baca, {9}).has_value());
    // A SELECT whose rows the caller reads stays the caller's own: running it again inside its
    // loop does not move the outer one.
    QSqlQuery luar = sql::jalankan(db, QStringLiteral("SELECT a FROM t ORDER BY a"));
    QStringList urut;
    while (luar.next()) {
        urut << luar.value(0).toString();
        sql::jalankan(db, QStringLiteral("SELECT a FROM t ORDER BY a")).next();
    }
    EXPECT_EQ(urut, QStringList({"1", "2", "3"}));
}

TEST_F(SqlTersimpan, TidakMenahanBacaanAtauNilaiLama)
{
    // The kept statement read only the first of three rows; it must not keep the file locked
    // against another user's write, nor show this connection an old picture of the file.
    sql::satuNilai(db, QStringLiteral("SELECT a FROM t ORDER BY a"));
    QSqlDatabase lain = d.sambungan(QStringLiteral("lain"), 200);
    EXPECT_NO_THROW(sql::jalankan(lain, QStringLiteral("INSERT INTO t VALUES (4, 'w')")));
    EXPECT_EQ(sql::satuNilai(db, QStringLiteral("SELECT a FROM t ORDER BY a DESC"))->toInt(), 4);
    EXPECT_EQ(sql::satuNilai(db, QStringLiteral("SELECT a FROM t ORDER BY a"))->toInt(), 1);
    // A call with fewer values than the statement wants fails as it always did, never with the
    // values of the call before.
    EXPECT_THROW(sql::satuNilai(db, QStringLiteral("SELECT b FROM t WHERE a = ?"), {}), GalatDatabase);
    EXPECT_EQ(sql::satuNilai(db, QStringLiteral("SELECT b FROM t WHERE a = ?"), {2})->toString(), "y");
    EXPECT_THROW(sql::satuNilai(db, QStringLiteral("SELECT b FROM t WHERE a = ?"), {}), GalatDatabase);
}

TEST_F(SqlTersimpan, SkemaBerubahDanKoneksiDitutup)
{
    const QString isi = QStringLiteral("INSERT INTO t (a, b) VALUES (?, ?)");
    const QString baca = QStringLiteral("SELECT * FROM t WHERE a = ?");
    sql::jalankan(db, isi, {5, QStringLiteral("v")});
    EXPECT_EQ(sql::satuNilai(db, baca, {5})->toInt(), 5);
    // A table made again with other columns, as an upgrade does.
    sql::jalankan(db, QStringLiteral("ALTER TABLE t RENAME TO t_lama"));
    sql::jalankan(db, QStringLiteral("CREATE TABLE t (c TEXT DEFAULT 'baru', a INTEGER, b TEXT)"));
    sql::jalankan(db, isi, {6, QStringLiteral("w")});
    EXPECT_EQ(sql::satuNilai(db, baca, {6})->toString(), "baru");

    // The same connection closed and opened again, as a change of company file does: its close
    // ends every statement kept on it.
    sql::jalankan(db, isi, {7, QStringLiteral("x")});
    db.close();
    ASSERT_TRUE(db.open());
    EXPECT_EQ(sql::satuNilai(db, baca, {7})->toString(), "baru");
    EXPECT_EQ(sql::jumlahBerubah(db, QStringLiteral("UPDATE t SET b = ? WHERE a = ?"), {QStringLiteral("y"), 7}), 1);
}

// A CHECK that another program wrote into a table (the program's schema declares none) refuses a
// save naming the rule and what to do, not with the engine's text in the log alone.
TEST(SqlGagal, AturanCheckAsingDisebut)
{
    uji::DatabaseUji d{uji::DatabaseUji::Isi::Kosong};
    d.jalankan(QStringLiteral("CREATE TABLE catatan_toko (nomor TEXT, total REAL DEFAULT 0, CHECK (total < 1))"));
    try {
        sql::jalankan(d.db(), QStringLiteral("INSERT INTO catatan_toko (nomor, total) VALUES (?, ?)"),
                      {QStringLiteral("FJ1226010001"), 16000.0});
        ADD_FAILURE() << "saved against the rule";
    } catch (const GalatDatabase& g) {
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("aturan yang tidak dibuat oleh program ini (CHECK constraint failed: total < 1)")))
            << qPrintable(g.pesan());
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("pakai cadangan yang baik atau hubungi tim support"))) << qPrintable(g.pesan());
    }
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM catatan_toko"))->toInt(), 0);
}

// Every walk over a query's rows in the program's code goes through sql::lanjut: QSqlQuery's own
// next() answers false alike at the end of the rows and on a step that failed, so a loop over it
// takes damage past the first rows for the end of a list. The only other next() calls are on
// iterators named here.
TEST(SqlLanjut, TidakAdaLangkahBarisDiLuarLanjut)
{
    const QDir akar(QStringLiteral(SELVANTAR_DATA_DIR "/.."));
    // The tests and benchmarks read rows of their own making; a build folder holds generated code.
    const QStringList bukanKode{QStringLiteral("tests"), QStringLiteral("bench")};
    const QSet<QString> iterator{QStringLiteral("it"), QStringLiteral("cocok")};
    static const QRegularExpression langkah(QStringLiteral(R"((\w*)\s*(?:\.|->)\s*next\s*\(\s*\))"));
    QStringList lolos;
    int dibaca = 0;
    int diLanjut = 0;
    for (const QString& folder : akar.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (bukanKode.contains(folder) || folder.startsWith(QLatin1String("build")) || folder.startsWith(QLatin1Char('.')))
            continue;
        QDirIterator it(akar.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
            ++dibaca;
            int nomor = 0;
            for (const QByteArray& baris : f.readAll().split('\n')) {
                ++nomor;
                for (auto m = langkah.globalMatch(QString::fromUtf8(baris)); m.hasNext();) {
                    const auto c = m.next();
                    const QString tempat = akar.relativeFilePath(path);
                    if (tempat == QLatin1String("core/sql.cpp") && c.captured(0) == QLatin1String("q.next()"))
                        ++diLanjut;  // the helper itself
                    else if (!iterator.contains(c.captured(1)))
                        lolos << QStringLiteral("%1:%2: %3").arg(tempat).arg(nomor).arg(c.captured(0));
                }
            }
        }
    }
    EXPECT_GT(dibaca, 100) << "the program's sources were not found";
    EXPECT_EQ(diLanjut, 1);
    EXPECT_EQ(lolos, QStringList()) << "walk rows with sql::lanjut(q); name any other iterator above";
}
