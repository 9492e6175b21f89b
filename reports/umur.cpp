/*
 * Turns the open items (status 'b') of receivables and payables into report rows. Three kinds of
 * function work together: one runs the SQL, one names the layout, and one joins the two through
 * BingkaiCetak with a date text for Label6. Table and column names come from tabel() and are
 * placed into the SQL text, while the day and the salesman are bound as values. Nothing is kept
 * between calls but the constant names and SQL pieces.
 */
#include "reports/umur.h"

#include <QSqlQuery>

#include "core/sql.h"
#include "reports/bingkai.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

namespace {

// The table and column names of each side; fixed here, never typed.
struct Tabel {
    QString tabel;
    QString kode;
    QString nama;
    QString mitra;  // the partner table
};

// The two records are built on first use and live until the program ends, so callers may keep the
// reference. A new Mitra value would fall to the payables side here unless the choice is extended.
const Tabel& tabel(Mitra mitra)
{
    static const Tabel piutang{QStringLiteral("piutang"), QStringLiteral("kode_pelanggan"),
                               QStringLiteral("nama_pelanggan"), QStringLiteral("pelanggan")};
    static const Tabel hutang{QStringLiteral("hutang"), QStringLiteral("kode_pemasok"), QStringLiteral("nama_pemasok"),
                              QStringLiteral("pemasok")};
    return mitra == Mitra::Piutang ? piutang : hutang;
}

// The day is bound once, as the Julian day `h.j` of a one-row CTE; the age is the whole days from
// an item's due date to it, NULL without a (readable) due date.
const QString kHari = QStringLiteral("WITH h(j) AS (SELECT julianday(?)) ");
// date() drops a time of day from the due date, so the difference is whole days: due on the 1st
// and run for the 31st of the same month gives 30. The column name carries no table prefix, so
// this suits queries in which just one table has jatuh_tempo. The query must also start with
// kHari, whose placeholder takes the first bound value.
const QString kUmur = QStringLiteral("(h.j - julianday(date(jatuh_tempo)))");

// Gives the WHERE condition of one bucket; arg() fills both places of %1. Age 30 and age 60 both
// belong to bucket 2, so 61 is the first day of bucket 3. Items due after the day have a negative
// age and match none of the three, and a NULL age fails every comparison as well.
QString batasEmber(int ember)
{
    switch (ember) {
    case 1: return QStringLiteral("%1 >= 0 AND %1 < 30").arg(kUmur);
    case 2: return QStringLiteral("%1 >= 30 AND %1 <= 60").arg(kUmur);
    default: return QStringLiteral("%1 > 60").arg(kUmur);
    }
}

// The second key keeps partners that share the first one apart, so the rows of one partner stay
// together for grouping. The names are the aliases of the SELECT, not table columns.
QString urutan(bool urutNama) { return urutNama ? QStringLiteral("nama, kode") : QStringLiteral("kode, nama"); }


}  // namespace

lp::DataLaporan umurPerTanggal(const QSqlDatabase& db, Mitra mitra, int ember, const QDate& hari)
{
    const Tabel& t = tabel(mitra);
    // The arg() call applies to the second literal only, and kHari is put in front afterwards. All
    // four texts are filled in one pass, so the condition from batasEmber is not searched for
    // further markers. Joining with the one-row h adds the day to each item without multiplying
    // the items.
    return lp::DataLaporan::dariPerintah(db,
                kHari + QStringLiteral("SELECT nomor, tanggal, %1 AS nama, %2 AS kode, keterangan, sisa, jatuh_tempo, "
                                       "status FROM %3, h WHERE status = 'b' AND %4 "
                                       "ORDER BY kode, nama, jatuh_tempo, nomor")
                            .arg(t.nama, t.kode, t.tabel, batasEmber(ember)),
                {hari.toString(Qt::ISODate)});
}

QString layoutUmurPerTanggal(Mitra mitra, int ember)
{
    static const QStringList piutang{QStringLiteral("datareport7"), QStringLiteral("datareport71"),
                                     QStringLiteral("datareport72")};
    static const QStringList hutang{QStringLiteral("uhutang"), QStringLiteral("uhutangb"), QStringLiteral("uhutangc")};
    // The bucket is clamped before it becomes an index: 2 gives index 1 (datareport71), 0 is
    // raised to 1 and 7 lowered to 3, so the lookup stays inside the list.
    return (mitra == Mitra::Piutang ? piutang : hutang).value(qBound(1, ember, 3) - 1);
}

lp::Laporan laporanUmurPerTanggal(const BingkaiCetak& bingkai, Mitra mitra, int ember, const QDate& hari,
                                  const QString& teksHari)
{
    // The same mitra and ember go to both the layout and the query, which keeps the heading of the
    // layout and its rows on the same bucket.
    return bingkai.siapkan(layoutUmurPerTanggal(mitra, ember), umurPerTanggal(bingkai.db(), mitra, ember, hari),
                           {{QStringLiteral("Label6"), teksHari}});
}

// Starts from the partner table, so an active partner without open items still gets a row of
// zeros. For that the status test on the items has to stay in the ON clause; in WHERE it would
// drop those partners. Grouping by rowid keeps two partners of the same name as two rows.
QList<BarisUmur> umurMitra(const QSqlDatabase& db, Mitra mitra, const QDate& hariIni)
{
    const Tabel& t = tabel(mitra);
    // d < 1 also holds the items due later; no due date (d NULL) falls to the last column.
    const QString kolom = QStringLiteral("TOTAL(CASE WHEN %1 THEN i.sisa END)");
    // The same age as kUmur, but read through the alias i that the joined query gives the items.
    const QString umur = QStringLiteral("(h.j - julianday(date(i.jatuh_tempo)))");
    // The five conditions cover every age once, so the columns add up to the total. An item 45
    // days late counts in the third column, one of 60 days in the fourth; age 0 goes to the first,
    // unlike in batasEmber. A partner without items meets the IS NULL test of the last column, but
    // its sisa is NULL too, and TOTAL skips that and yields 0.
    const QString perintah = kHari +
        QStringLiteral("SELECT m.kode, m.nama, %1, %2, %3, %4, %5, TOTAL(i.sisa) FROM %6 m CROSS JOIN h "
                       "LEFT JOIN %7 i ON i.%8 = m.kode AND i.status = 'b' "
                       "WHERE m.status2 = 'a' GROUP BY m.rowid ORDER BY m.nama, m.rowid")
            .arg(kolom.arg(umur + QStringLiteral(" < 1")),
                 kolom.arg(umur + QStringLiteral(" >= 1 AND ") + umur + QStringLiteral(" < 30")),
                 kolom.arg(umur + QStringLiteral(" >= 30 AND ") + umur + QStringLiteral(" < 60")),
                 kolom.arg(umur + QStringLiteral(" >= 60 AND ") + umur + QStringLiteral(" < 90")),
                 kolom.arg(umur + QStringLiteral(" >= 90 OR ") + umur + QStringLiteral(" IS NULL")), t.mitra, t.tabel,
                 t.kode);
    QSqlQuery q = sql::jalankan(db, perintah, {hariIni.toString(Qt::ISODate)});
    QList<BarisUmur> hasil;
    while (sql::lanjut(q)) {
        BarisUmur b;
        b.kode = q.value(0).toString();
        b.nama = q.value(1).toString();
        // Result columns 2 to 6 are the five sums in the order of the SELECT, and 7 is the total;
        // reordering the SELECT means changing these positions.
        for (int i = 0; i < 5; ++i)
            b.kolom[i] = q.value(2 + i).toDouble();
        b.total = q.value(7).toDouble();
        hasil << b;
    }
    return hasil;
}

lp::DataLaporan barisUmurMitra(const QList<BarisUmur>& umur)
{
    lp::DataLaporan data({QStringLiteral("c1"), QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("n1"),
                          QStringLiteral("n2"), QStringLiteral("n3"), QStringLiteral("n4"), QStringLiteral("n5"),
                          QStringLiteral("c2")});
    qint64 urut = 0;
    // Values are matched to the names above by position, so both lists must change together. The
    // counter is raised before use, which numbers the first row 1.
    for (const BarisUmur& b : umur)
        data.tambah({++urut, b.kode, b.nama, b.kolom[0], b.kolom[1], b.kolom[2], b.kolom[3], b.kolom[4], b.total});
    return data;
}

QString layoutUmurMitra(Mitra mitra)
{
    return mitra == Mitra::Piutang ? QStringLiteral("CetakARAge") : QStringLiteral("CetakAPAge");
}

QString pesanTidakAdaData() { return QStringLiteral(" Tidak ada data"); }

// Takes rows that were already read, so a caller can check them for being empty before it builds
// the report.
lp::Laporan laporanUmurMitra(const BingkaiCetak& bingkai, Mitra mitra, const QList<BarisUmur>& umur,
                             const QString& teksTanggal)
{
    return bingkai.siapkan(layoutUmurMitra(mitra), barisUmurMitra(umur), {{QStringLiteral("Label6"), teksTanggal}});
}

// All four kinds fetch one row per open document; the SQL sums nothing, even for the two Ringkas
// kinds. They differ in the side, the extra columns and, through layoutTotalTerbuka, the layout.
lp::DataLaporan totalTerbuka(const QSqlDatabase& db, TotalTerbuka laporan, bool urutNama)
{
    const bool hutang = laporan == TotalTerbuka::HutangDetail || laporan == TotalTerbuka::HutangRingkas;
    const Tabel& t = tabel(hutang ? Mitra::Hutang : Mitra::Piutang);
    // Each filled value ends with a comma and a space because it is set directly before the next
    // column. PiutangDetail gives "tanggal, no_ref, nama_pelanggan AS nama"; left empty, the list
    // simply closes up.
    QString tambahan;
    if (laporan == TotalTerbuka::HutangRingkas)
        tambahan = QStringLiteral("debet, kredit, ");
    else if (laporan == TotalTerbuka::PiutangDetail)
        tambahan = QStringLiteral("no_ref, ");
    return lp::DataLaporan::dariPerintah(db, QStringLiteral("SELECT nomor, tanggal, %1%2 AS nama, %3 AS kode, keterangan, sisa, jatuh_tempo, "
                                   "status FROM %4 WHERE status = 'b' ORDER BY %5, tanggal, nomor")
                        .arg(tambahan, t.nama, t.kode, t.tabel, urutan(urutNama)));
}

QString layoutTotalTerbuka(TotalTerbuka laporan)
{
    switch (laporan) {
    case TotalTerbuka::HutangDetail: return QStringLiteral("thutangr");
    case TotalTerbuka::HutangRingkas: return QStringLiteral("thutangr2");
    case TotalTerbuka::PiutangDetail: return QStringLiteral("tpiutangr");
    case TotalTerbuka::PiutangRingkas: break;
    }
    return QStringLiteral("tpiutangr2");
}

lp::Laporan laporanTotalTerbuka(const BingkaiCetak& bingkai, TotalTerbuka laporan, bool urutNama,
                                const QString& teksTanggal)
{
    return bingkai.siapkan(layoutTotalTerbuka(laporan), totalTerbuka(bingkai.db(), laporan, urutNama),
                           {{QStringLiteral("Label6"), teksTanggal}});
}

// NULL is replaced by the same text here as in the WHERE clause of piutangPerSales, so choosing
// that entry finds those items again. DISTINCT works after the replacement.
QStringList salesPiutangTerbuka(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT DISTINCT COALESCE(sales, '') AS s FROM piutang WHERE status = 'b' ORDER BY s"));
    QStringList sales;
    while (sql::lanjut(q))
        sales << q.value(0).toString();
    return sales;
}

QString pesanBelumAdaData() { return QStringLiteral(" Belum ada data !"); }

// Two different salesmen are involved: the filter uses the one written on the item, while the
// output and the sort use the customer's present one. An item written for A whose customer has
// moved to B is found under A and printed under B. The inner join leaves out items whose customer
// code has no match.
lp::DataLaporan piutangPerSales(const QSqlDatabase& db, const QString& sales)
{
    return lp::DataLaporan::dariPerintah(db,
                QStringLiteral("SELECT piutang.nomor AS nomor, piutang.tanggal AS tanggal, piutang.nama_pelanggan AS nama, "
                               "piutang.kode_pelanggan AS kode, piutang.keterangan AS keterangan, piutang.sisa AS sisa, "
                               "piutang.jatuh_tempo AS jatuh_tempo, piutang.status AS status, pelanggan.nama_sales AS sales "
                               "FROM pelanggan INNER JOIN piutang ON pelanggan.kode = piutang.kode_pelanggan "
                               "WHERE piutang.status = 'b' AND COALESCE(piutang.sales, '') = ? "
                               "ORDER BY sales, kode, nama, tanggal, nomor"),
                {sales});
}

lp::Laporan laporanPiutangPerSales(const BingkaiCetak& bingkai, const QString& sales, const QString& teksTanggal)
{
    return bingkai.siapkan(QStringLiteral("tpiutangR6"), piutangPerSales(bingkai.db(), sales),
                           {{QStringLiteral("Label6"), teksTanggal}});
}

QString tanggalTotalTerbuka(const QDate& hariIni) { return hariIni.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace selvantar::reports
