// The scale benchmark's generator, made small: the file passes its own checks, and a document it
// writes has the rows its save writes for the same input, column for column.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "bench/berkas_skala.h"
#include "cashbank/transaksi.h"
#include "core/database.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "purchases/pembelian.h"
#include "receivables/pelunasan.h"
#include "reports/laporan_jual.h"
#include "sales/faktur.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

// 32 days: the credit documents of the first two days are settled on the last two.
constexpr int kHari = 32;

// One generated file serves the whole suite, while each test opens a copy of its own. The tests
// save documents and use up numbers, so without the copy the result of one would depend on which
// others ran before it.
class BerkasSkala : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder is held by a pointer so that it can be deleted when the suite ends. Deleting
        // a QTemporaryDir also removes the directory with the generated file in it.
        folder_ = new QTemporaryDir;
        bench::buatBerkasSkala(berkas(), kHari);
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }
    // Static because SetUpTestSuite calls it before a fixture object exists. It dereferences
    // folder_, so it is valid only between the suite's set-up and tear-down.
    static QString berkas() { return folder_->filePath(QStringLiteral("skala.db")); }

    // The program's connection to a copy of the file, closed with the test.
    QSqlDatabase salinan()
    {
        // QFile::copy does not overwrite an existing file, so a test can call this function once.
        // A second call would fail the copy expectation.
        const QString path = salinan_.filePath(QStringLiteral("salinan.db"));
        EXPECT_TRUE(QFile::copy(berkas(), path));
        // A result that converts to true counts as a failure to open here.
        EXPECT_FALSE(database::bukaFile(path, kKoneksi));
        return QSqlDatabase::database(kKoneksi);
    }
    void TearDown() override
    {
        // The tests fix the clock at a moment inside the generated period. Handing it an empty
        // value here keeps that moment from carrying over to the next test.
        jam::setel({});
        // The connection name is the same in every test, so it has to be released before the next
        // one opens its copy. The check covers a test that ended without a connection. The
        // database handles and queries local to the test body are already destroyed at this point.
        if (QSqlDatabase::contains(kKoneksi))
            database::tutup(kKoneksi);
    }

    static inline QTemporaryDir* folder_ = nullptr;
    // A member of the fixture object, so its directory is removed after TearDown has closed the
    // database inside it.
    QTemporaryDir salinan_;
    const QString kKoneksi = QStringLiteral("skala_uji");
};

// The rows of `tabel` that `kondisi` picks, in entry order: every column but `kecuali` as its
// SQLite type and value.
QStringList bentuk(const QSqlDatabase& db, const QString& tabel, const QString& kondisi, const QVariantList& nilai,
                   const QStringList& kecuali)
{
    // Each column becomes an SQL expression that yields its name, storage type and value as text.
    // An integer 5000 gives harga=integer:5000 and a real one harga=real:5000.0, so a difference
    // in type alone fails the comparison. IFNULL is needed because joining text with NULL would
    // turn the whole expression into NULL.
    QStringList kolom;
    // The columns are read from the schema, so a column added to a table later is compared without
    // a change here, unless a caller excludes it.
    for (const QString& k : uji::baris(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabel}))
        if (!kecuali.contains(k, Qt::CaseInsensitive))
            kolom << QStringLiteral("'%1=' || typeof(\"%1\") || ':' || IFNULL(\"%1\", 'NULL')").arg(k);
    // Table and condition are pasted into the statement as text, because a table name cannot be
    // bound. Only the values in nilai are bound, so pass constants for the other two.
    return uji::baris(db,
                      QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid").arg(kolom.join(QStringLiteral(", ")), tabel, kondisi),
                      nilai);
}

QString teks(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai = {})
{
    // A missing value becomes an empty string, which is why callers check the result with isEmpty
    // before building on it.
    const auto v = sql::satuNilai(db, perintah, nilai);
    return v ? v->toString() : QString();
}

// The user of a document number: the two characters after prefix and month.
QString pengguna(const QString& nomor) { return nomor.mid(6, 2); }

// A journal's header and lines, found by the document it books (or by its own number).
void samaJurnal(const QSqlDatabase& db, const QString& kolom, const QString& dibuat, const QString& disimpan)
{
    // Two separately booked journals have different numbers and refer to different documents, so
    // these two columns must differ even when everything else agrees.
    const QStringList kecuali{QStringLiteral("nomor"), QStringLiteral("no_ref")};
    EXPECT_EQ(bentuk(db, QStringLiteral("hjurnal"), kolom + QStringLiteral(" = ?"), {dibuat}, kecuali),
              bentuk(db, QStringLiteral("hjurnal"), kolom + QStringLiteral(" = ?"), {disimpan}, kecuali));
    // The lines are reached through their header, so the same condition works whether kolom is the
    // reference or the journal's own number.
    const QString baris = QStringLiteral("nomor IN (SELECT nomor FROM hjurnal WHERE %1 = ?)").arg(kolom);
    // saldo is not compared, so a difference in that column does not show up here.
    const QStringList kecualiBaris{QStringLiteral("ID"), QStringLiteral("nomor"), QStringLiteral("saldo")};
    const QStringList a = bentuk(db, QStringLiteral("djurnal"), baris, {dibuat}, kecualiBaris);
    // Two empty lists are equal, so without this check a document with no journal lines on either
    // side would pass.
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(a, bentuk(db, QStringLiteral("djurnal"), baris, {disimpan}, kecualiBaris));
}

// The tables of one side of the open items: the items, their lines, the settlements and theirs.
struct TabelPos {
    // The tables are linked by number: an item's no_ref holds the document it was booked for, a
    // settlement line's no_ref holds the item it pays, and lines share nomor with their header.
    pos_terbuka::Sisi sisi;
    QString prefix;  // of a settlement's number
    QString item, baris, lunas, barisLunas;
};
const TabelPos kPiutang{pos_terbuka::Sisi::Piutang, QStringLiteral("RY"), QStringLiteral("piutang"),
                        QStringLiteral("dtrpiutang"), QStringLiteral("bpiutang"), QStringLiteral("dbpiutang")};
const TabelPos kHutang{pos_terbuka::Sisi::Hutang, QStringLiteral("PY"), QStringLiteral("hutang"),
                       QStringLiteral("dtrhutang"), QStringLiteral("bhutang"), QStringLiteral("dbhutang")};

// The generated item booked for document `dibuat` was settled by a generated settlement; the
// item just saved for `disimpan` (of the same partner and amount) is settled the same day by the
// same user in cash through the service. Then the two items, their settlements, the cash-book
// entries and the journals must have the same rows but for their numbers.
void lunasiDanBandingkan(const QSqlDatabase& db, const TabelPos& t, const QString& dibuat, const QString& disimpan,
                         const QString& kodeMitra, const QString& namaMitra, double jumlah)
{
    // Follows the links from document to item to settlement. The new document must already be
    // saved, since its item is looked up here too.
    const QString item = teks(db, QStringLiteral("SELECT nomor FROM %1 WHERE no_ref = ?").arg(t.item), {dibuat});
    const QString itemBaru = teks(db, QStringLiteral("SELECT nomor FROM %1 WHERE no_ref = ?").arg(t.item), {disimpan});
    const QString lunas = teks(db, QStringLiteral("SELECT nomor FROM %1 WHERE no_ref = ?").arg(t.barisLunas), {item});
    // A fatal assertion leaves only this function, not the test that called it.
    ASSERT_FALSE(lunas.isEmpty());
    const QDate tanggal =
        QDate::fromString(teks(db, QStringLiteral("SELECT tanggal FROM %1 WHERE nomor = ?").arg(t.lunas), {lunas}), Qt::ISODate);
    // The clock still stands on the day of the invoice or purchase, so it is moved to the
    // settlement's day before saving.
    jam::setel(QDateTime(tanggal, QTime(10, 0)));
    pelunasan::Pelunasan p;
    // This is the number proposed on screen. The comparisons use the number that the save returns.
    p.nomorDiLayar = nomor::berikut(db, t.prefix, pengguna(lunas), tanggal);
    p.tanggal = tanggal;
    p.kodeMitra = kodeMitra;
    p.namaMitra = namaMitra;
    p.keterangan = QStringLiteral("-");
    // One line pays the item in full, so the line comparison below also requires the generated
    // settlement to pay a single item.
    p.baris = {{itemBaru, itemBaru, QStringLiteral("-"), jumlah, jumlah}};
    Simpanan s(db, pengguna(lunas));
    const QString lunasBaru = pelunasan::simpan(s, t.sisi, p).nomor;
    s.selesai();

    // For the items and their lines the description is left out as well as the numbers. In the
    // settlement and cash-book tables it is compared.
    const QStringList pos{QStringLiteral("nomor"), QStringLiteral("no_ref"), QStringLiteral("keterangan")};
    const QStringList nomorSaja{QStringLiteral("nomor")};
    const QStringList nomorRef{QStringLiteral("nomor"), QStringLiteral("no_ref")};
    // The cash-book lines are found through their header's reference to the settlement. The equals
    // sign takes one header number, so this counts on one cash-book entry per settlement.
    const QString dariBuku = QStringLiteral("nomor = (SELECT nomor FROM hkasbank WHERE no_ref = ?)");
    const struct {
        QString tabel, kondisi;
        QStringList kecuali;
        QString a, b;
    } banding[] = {{t.item, QStringLiteral("nomor = ?"), pos, item, itemBaru},
                   {t.baris, QStringLiteral("nomor = ?"), pos, item, itemBaru},
                   {t.lunas, QStringLiteral("nomor = ?"), nomorSaja, lunas, lunasBaru},
                   {t.barisLunas, QStringLiteral("nomor = ?"), nomorRef, lunas, lunasBaru},
                   {QStringLiteral("hkasbank"), QStringLiteral("no_ref = ?"), nomorRef, lunas, lunasBaru},
                   {QStringLiteral("dkasbank"), dariBuku, nomorSaja, lunas, lunasBaru}};
    // All tables share these two expectations, so the table name is added to the message to show
    // which one failed.
    for (const auto& b : banding) {
        const QStringList dibuatBaris = bentuk(db, b.tabel, b.kondisi, {b.a}, b.kecuali);
        EXPECT_FALSE(dibuatBaris.isEmpty()) << b.tabel.toStdString();
        EXPECT_EQ(dibuatBaris, bentuk(db, b.tabel, b.kondisi, {b.b}, b.kecuali)) << b.tabel.toStdString();
    }
    samaJurnal(db, QStringLiteral("no_ref"), lunas, lunasBaru);
}

TEST_F(BerkasSkala, LulusPemeriksaannyaSendiri)
{
    const QSqlDatabase db = salinan();
    // Comparing with an empty list, rather than testing for emptiness, lets a failure print the
    // entries the check returned.
    EXPECT_EQ(bench::periksaBerkasSkala(db), QStringList());
    // The numbers come from the users' counters: each user's next number is still free.
    const QDate akhir = bench::awalSkala().addDays(kHari - 1);
    // Had the generator written numbers without moving the counters along, the next number
    // proposed for some user and prefix would already be taken.
    for (const QString& user : uji::kolom(db, QStringLiteral("SELECT user_id FROM hitung")))
        for (const char* prefix : {"ST", "PT", "RY", "PY", "KK", "GL", "RN", "PN"})
            EXPECT_FALSE(nomor::dipakai(db, nomor::berikut(db, QLatin1String(prefix), user, akhir))) << prefix << user.toStdString();
    // The generator writes 250 invoices a day, so 32 days give 8000.
    EXPECT_EQ(teks(db, QStringLiteral("SELECT COUNT(*) FROM hpenjualan")), QString::number(250 * kHari));
    // The direct sales report reads every invoice's lines.
    EXPECT_EQ(reports::barisLaporanJual(db, reports::LaporanJual::Langsung, bench::awalSkala(), akhir).jumlahBaris(),
              teks(db, QStringLiteral("SELECT COUNT(*) FROM dpenjualan")).toInt());
}

TEST_F(BerkasSkala, PenjualanKreditDanPelunasannyaSepertiSimpanan)
{
    const QSqlDatabase db = salinan();
    // The second day, index 1. Its due date 30 days later is index 31, the last day of the file,
    // so a settlement for it is present.
    const QDate hari = bench::awalSkala().addDays(1);
    const QString st = teks(db, QStringLiteral("SELECT nomor FROM hpenjualan WHERE tanggal = ? AND cara_bayar = 'Hutang' "
                                               "ORDER BY ID DESC LIMIT 1"), {hari.toString(Qt::ISODate)});
    ASSERT_FALSE(st.isEmpty());
    // The new invoice is saved under the same user as the generated one, because columns that
    // record the user are compared too.
    const QString user = pengguna(st);
    jam::setel(QDateTime(hari, QTime(10, 0)));
    penjualan::Faktur f;
    f.nomor = nomor::berikut(db, QStringLiteral("ST"), user, hari);
    f.tanggal = hari;
    f.jatuhTempo = hari.addDays(30);
    f.kodePelanggan = teks(db, QStringLiteral("SELECT kode_pelanggan FROM hpenjualan WHERE nomor = ?"), {st});
    f.namaPelanggan = teks(db, QStringLiteral("SELECT pelanggan FROM hpenjualan WHERE nomor = ?"), {st});
    // The lines are read in entry order because bentuk compares them by position. Only these four
    // columns are taken over; the others have to come out the same through the save.
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT kode, nama, jumlah, harga FROM dpenjualan WHERE nomor = ? ORDER BY ID"), {st});
    while (q.next()) {
        const double jumlah = q.value(2).toDouble(), harga = q.value(3).toDouble();
        f.baris.append({q.value(0).toString(), q.value(1).toString(), jumlah, QStringLiteral("PCS"), harga, jumlah * harga, {}, harga});
        f.total += jumlah * harga;
    }
    // With nothing paid, the whole total stays outstanding, which makes this a credit sale like
    // the generated one.
    f.totals = f.sisa = f.total;
    const penjualan::Tersimpan jual = penjualan::simpan(db, user, f, QDateTime(hari, QTime(10, 0)));

    const QStringList nomorSaja{QStringLiteral("nomor"), QStringLiteral("ID")};
    EXPECT_EQ(bentuk(db, QStringLiteral("hpenjualan"), QStringLiteral("nomor = ?"), {st}, nomorSaja),
              bentuk(db, QStringLiteral("hpenjualan"), QStringLiteral("nomor = ?"), {jual.nomor}, nomorSaja));
    EXPECT_EQ(bentuk(db, QStringLiteral("dpenjualan"), QStringLiteral("nomor = ?"), {st}, nomorSaja),
              bentuk(db, QStringLiteral("dpenjualan"), QStringLiteral("nomor = ?"), {jual.nomor}, nomorSaja));
    // Stock movements are matched by the document they refer to. The remaining quantity and the
    // time are left out, so this comparison says nothing about them.
    const QStringList gerak{QStringLiteral("id"), QStringLiteral("no_ref"), QStringLiteral("sisa"), QStringLiteral("waktu")};
    EXPECT_EQ(bentuk(db, QStringLiteral("keluar_masuk2"), QStringLiteral("no_ref = ?"), {st}, gerak),
              bentuk(db, QStringLiteral("keluar_masuk2"), QStringLiteral("no_ref = ?"), {jual.nomor}, gerak));
    samaJurnal(db, QStringLiteral("no_ref"), st, jual.nomor);

    // This comes last because it looks up the item that the save above booked for the new invoice.
    lunasiDanBandingkan(db, kPiutang, st, jual.nomor, f.kodePelanggan, f.namaPelanggan, f.totals);
}

TEST_F(BerkasSkala, PembelianKreditDanPembayarannyaSepertiSimpanan)
{
    const QSqlDatabase db = salinan();
    const QDate hari = bench::awalSkala().addDays(1);
    // A credit purchase is recognised by its open amount, not by a payment method as in the sales
    // test.
    const QString pt = teks(db, QStringLiteral("SELECT nomor FROM hpembelian WHERE tanggal = ? AND hutang > 0 "
                                               "ORDER BY rowid DESC LIMIT 1"), {hari.toString(Qt::ISODate)});
    ASSERT_FALSE(pt.isEmpty());
    const QString user = pengguna(pt);
    jam::setel(QDateTime(hari, QTime(10, 0)));
    pembelian::Pembelian b;
    b.nomor = nomor::berikut(db, QStringLiteral("PT"), user, hari);
    b.tanggal = hari;
    b.jatuhTempo = hari.addDays(30);
    b.keterangan = b.referensi = QStringLiteral("-");
    b.kodePemasok = teks(db, QStringLiteral("SELECT kode_pemasok FROM hpembelian WHERE nomor = ?"), {pt});
    b.namaPemasok = teks(db, QStringLiteral("SELECT pemasok FROM hpembelian WHERE nomor = ?"), {pt});
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT kode, nama, jumlah, harga FROM dpembelian WHERE nomor = ? ORDER BY id"), {pt});
    while (q.next()) {
        const double jumlah = q.value(2).toDouble(), harga = q.value(3).toDouble();
        b.baris.append({q.value(0).toString(), q.value(1).toString(), jumlah, QStringLiteral("PCS"), harga, jumlah * harga, {}, {}});
        b.total += jumlah * harga;
    }
    // Generated purchases have eight lines. This also stops the test if the query returned none or
    // broke off early.
    ASSERT_EQ(b.baris.size(), 8);
    b.totals = b.sisa = b.total;
    // No time is passed here, unlike in the sales save, so the clock set above is the one moment
    // the test supplies.
    const pembelian::Tersimpan beli = pembelian::simpan(db, user, b);

    const QStringList nomorSaja{QStringLiteral("nomor"), QStringLiteral("id")};
    EXPECT_EQ(bentuk(db, QStringLiteral("hpembelian"), QStringLiteral("nomor = ?"), {pt}, nomorSaja),
              bentuk(db, QStringLiteral("hpembelian"), QStringLiteral("nomor = ?"), {beli.nomor}, nomorSaja));
    EXPECT_EQ(bentuk(db, QStringLiteral("dpembelian"), QStringLiteral("nomor = ?"), {pt}, nomorSaja),
              bentuk(db, QStringLiteral("dpembelian"), QStringLiteral("nomor = ?"), {beli.nomor}, nomorSaja));
    const QStringList gerak{QStringLiteral("id"), QStringLiteral("no_ref"), QStringLiteral("sisa"), QStringLiteral("waktu")};
    EXPECT_EQ(bentuk(db, QStringLiteral("keluar_masuk2"), QStringLiteral("no_ref = ?"), {pt}, gerak),
              bentuk(db, QStringLiteral("keluar_masuk2"), QStringLiteral("no_ref = ?"), {beli.nomor}, gerak));
    samaJurnal(db, QStringLiteral("no_ref"), pt, beli.nomor);

    lunasiDanBandingkan(db, kHutang, pt, beli.nomor, b.kodePemasok, b.namaPemasok, b.totals);
}

TEST_F(BerkasSkala, BiayaSepertiSimpanan)
{
    const QSqlDatabase db = salinan();
    const QDate hari = bench::awalSkala().addDays(kHari - 1);
    const QString tanggal = hari.toString(Qt::ISODate);
    // The cash-book entry and its journal have separate numbers, so each is found by the day and
    // the expense account.
    const QString gl = teks(db, QStringLiteral("SELECT nomor FROM djurnal WHERE tanggal = ? AND perkiraan = '06.122'"), {tanggal});
    const QString kk = teks(db, QStringLiteral("SELECT nomor FROM dkasbank WHERE tanggal = ? AND perkiraan = '06.122'"), {tanggal});
    ASSERT_FALSE(gl.isEmpty());
    ASSERT_FALSE(kk.isEmpty());
    jam::setel(QDateTime(hari, QTime(10, 0)));
    kasbank::Transaksi t;
    t.buku = kasbank::Buku::Kas;
    t.arah = kasbank::Arah::Keluar;
    t.nomorDiLayar = nomor::berikut(db, QStringLiteral("KK"), pengguna(kk), hari);
    t.tanggal = hari;
    t.keterangan = QStringLiteral("Biaya harian");
    // The amount is read from the credit side of the generated cash-book header, since money going
    // out is booked there.
    t.baris = {{QStringLiteral("06.122"), QStringLiteral("-"),
                teks(db, QStringLiteral("SELECT kredit FROM hkasbank WHERE nomor = ?"), {kk}).toDouble()}};
    Simpanan s(db, pengguna(kk));
    const kasbank::HasilTransaksi h = kasbank::simpanTransaksi(s, t);
    s.selesai();

    // Only the number is excluded, so unlike in the settlement comparison the reference has to
    // match as well.
    for (const char* tabel : {"hkasbank", "dkasbank"})
        EXPECT_EQ(bentuk(db, QLatin1String(tabel), QStringLiteral("nomor = ?"), {kk}, {QStringLiteral("nomor")}),
                  bentuk(db, QLatin1String(tabel), QStringLiteral("nomor = ?"), {h.nomor}, {QStringLiteral("nomor")}))
            << tabel;
    // Here the journal is found by its own number, which the save returns beside the cash-book
    // number.
    samaJurnal(db, QStringLiteral("nomor"), gl, h.nomorJurnal);
}

}  // namespace
