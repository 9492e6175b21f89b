/*
 * Builds the statements of the item, partner and stock reports and turns the fixed lists into
 * printable reports. The perintah functions just compose a PerintahLaporan, that is a layout, a
 * statement and the values to bind, and touch no database. baris then runs such a statement
 * through the frame and, for stock value lists, has isiNilaiStok compute each line's `total`.
 * laporanDaftar chains these steps for a named list and adds its dated labels. Column names cannot
 * be bound, so attribute columns pass through kolomAtributSah before they enter a statement, while
 * the values compared with them are bound.
 */
#include "reports/laporan_stok.h"

#include <QSqlQuery>

#include "core/galat.h"
#include "core/sql.h"
#include "masterdata/barang.h"
#include "platform/report/format.h"
#include "reports/bingkai.h"
#include "reports/peringkat.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

namespace {

// The item-line columns of the assembling and costing layouts in the order they print them, then
// the document's number, date and reference (`d` the lines, `h` the documents).
const QString kBarisDokumen = QStringLiteral(
    "SELECT d.kode AS kode, d.nama AS nama, d.jumlah AS jumlah, d.satuan AS satuan, d.harga AS harga, "
    "d.total AS total, d.barcode AS barcode, h.nomor AS nomor, h.tanggal AS tanggal, h.no_ref AS no_ref, ");

// The stock on hand of an item: warehouse plus display shelf.
const QString kStok = QStringLiteral("(jumlah_akhir + jumlah_etalase)");

// Active items whose quantity `jumlah` is below their minimum; `saring` adds to the WHERE.
QString minimum(const QString& jumlah, const QString& saring)
{
    // The comparison is strict and the shortfall is what is missing up to the minimum: with a
    // minimum of 10, an item with 7 is listed with `selisih` 3 and one with 10 is not. The
    // brackets in kStok matter here: for 4 in the warehouse and 3 on the shelf, 10 - (4 + 3) is 3,
    // but 10 - 4 + 3 would be 9. `saring` must be empty or end in a blank, because ORDER BY
    // follows it directly.
    return QStringLiteral("SELECT kode, nama, %1 AS jumlah, stok_min, stok_min - %1 AS selisih FROM barang "
                          "WHERE %1 < stok_min AND Status = 'Aktif' %2ORDER BY nama, kode")
        .arg(jumlah, saring);
}

// The count sheet of the active items; `saring` adds to the WHERE.
QString opname(const QString& saring)
{
    // `total` is a quantity here, not a value, so these statements leave `nilaiStok` false. `lain`
    // is what came in other than by purchase: `masuk` 12 with `jumlah_beli` 9 gives 3. As above,
    // `saring` needs its closing blank.
    return QStringLiteral("SELECT *, %1 AS total, masuk - jumlah_beli AS lain FROM barang WHERE Status = 'Aktif' %2"
                          "ORDER BY nama, kode")
        .arg(kStok, saring);
}

// The WHERE piece of an attribute value, its column checked.
QString saringAtribut(const QString& kolom) { return QStringLiteral("AND %1 = ? ").arg(kolomAtributSah(kolom)); }

struct Daftar {
    const char* operasi;
    const char* layout;
    QString perintah;
    bool nilaiStok = false;  // its rows value the stock (isiNilaiStok)
};

// Built on the first call and kept, so the statements are composed once and the references handed
// out stay valid.
const QList<Daftar>& semuaDaftar()
{
    // The stock value lists leave out items with nothing on hand (negative stock is listed); each
    // line's `total` is filled in by isiNilaiStok.
    static const QString nilaiStok =
        QStringLiteral("SELECT kode, nama, %1 AS jumlah_total, nunit, hpp, %2, NULL AS total FROM barang "
                       "WHERE %1 <> 0 %3 ORDER BY nama, kode");
    // The order of the entries is the order operasiDaftar returns. The three-argument arg() fills
    // all places in one pass, so kStok lands in both the column and the WHERE. The entries marked
    // true select `jumlah_total` and `hpp`, which isiNilaiStok requires.
    static const QList<Daftar> semua{
        {"daftar_barang", "dbarangr", QStringLiteral("SELECT * FROM barang ORDER BY nama")},
        {"daftar_pelanggan", "rpelanggan", QStringLiteral("SELECT * FROM pelanggan WHERE status2 = 'a' ORDER BY nama")},
        {"daftar_pemasok", "rpemasok", QStringLiteral("SELECT * FROM pemasok ORDER BY nama")},
        {"persediaan_barang", "pbarangr",
         nilaiStok.arg(kStok, QStringLiteral("konsinyasi"), QStringLiteral("AND konsinyasi = 'n'")), true},
        {"persediaan_per_perkiraan", "pbarangr2",
         nilaiStok.arg(kStok, QStringLiteral("perkiraan_barang, deskripsi_barang"), QString()), true},
        {"persediaan_konsinyasi", "pbarangkonsi", nilaiStok.arg(kStok, QStringLiteral("konsinyasi"), QString()), true},
        {"stok_minimum", "pBarangSM", minimum(kStok, QString())},
        {"cetak_stock_opname", "stockopname", opname(QString())},
    };
    return semua;
}

}  // namespace

QStringList operasiDaftar()
{
    QStringList hasil;
    for (const Daftar& d : semuaDaftar())
        hasil << QLatin1String(d.operasi);
    return hasil;
}

PerintahLaporan perintahDaftar(const QString& operasi)
{
    // The name must match exactly, including case. These lists have no placeholders, so the values
    // to bind stay empty.
    for (const Daftar& d : semuaDaftar())
        if (operasi == QLatin1String(d.operasi))
            return {QLatin1String(d.layout), d.perintah, {}, d.nilaiStok};
    // The empty layout is the sign for an unknown name; laporanDaftar tests for it.
    return {};
}

lp::DataLaporan baris(const BingkaiCetak& bingkai, const PerintahLaporan& p)
{
    lp::DataLaporan data = bingkai.baris(p.perintah, p.nilai);
    // Valued after reading and not in SQL, so that the lines go through the same barang::nilaiStok
    // rounding as the books.
    if (p.nilaiStok)
        isiNilaiStok(data);
    return data;
}

void isiNilaiStok(lp::DataLaporan& data)
{
    const int jumlah = data.indeks(QStringLiteral("jumlah_total"));
    const int hpp = data.indeks(QStringLiteral("hpp"));
    const int total = data.tambahKolom(QStringLiteral("total"));
    // This looks at the columns, not the rows, so a statement without them fails even when it
    // returns nothing.
    if (jumlah < 0 || hpp < 0)
        throw GalatData(QStringLiteral("Baris nilai persediaan tanpa kolom jumlah_total dan hpp."));
    for (int r = 0; r < data.jumlahBaris(); ++r)
        data.setNilai(r, total, barang::nilaiStok(data.nilai(r, jumlah).toDouble(), data.nilai(r, hpp).toDouble()));
}

lp::Laporan laporanDaftar(const BingkaiCetak& bingkai, const QString& operasi, const QDate& hariIni)
{
    const PerintahLaporan p = perintahDaftar(operasi);
    // Checked before any query runs, as an unknown name has no statement to execute.
    if (p.layout.isEmpty())
        throw GalatData(QStringLiteral("Laporan \"%1\" tidak dikenal.").arg(operasi));
    // Stays empty for the lists that have no dated labels.
    QMap<QString, QString> teks;
    if (operasi == QLatin1String("stok_minimum"))
        teks = teksMinimum(hariIni);
    if (operasi == QLatin1String("cetak_stock_opname"))
        teks = teksOpname(bingkai.db(), hariIni);
    // The rows come from baris and not straight from the frame, otherwise the stock value lists
    // would print without their totals.
    return bingkai.siapkan(p.layout, baris(bingkai, p), teks);
}

QMap<QString, QString> teksOpname(const QSqlDatabase& db, const QDate& hariIni)
{
    QMap<QString, QString> teks;
    // Without a stock close the count date stays as designed.
    if (const std::optional<QDate> tutup = barang::tanggalTutupStok(db))
        teks.insert(QStringLiteral("Label8"), lp::format(*tutup, QStringLiteral("DD-MMM-YYYY")));
    teks.insert(QStringLiteral("Label11"), lp::format(hariIni, QStringLiteral("DD/MMM/YYYY")));
    return teks;
}

QMap<QString, QString> teksMinimum(const QDate& hariIni)
{
    return {{QStringLiteral("Label16"), lp::format(hariIni, QStringLiteral("DD/MMMM/YYYY"))}};
}

PerintahLaporan perintahStokAtribut(const QString& kolom, const QString& nilai)
{
    // For keterangan2 the condition becomes "WHERE (jumlah_akhir + jumlah_etalase) <> 0 AND
    // keterangan2 = ? ORDER BY nama", with the trimmed value as its one bound value. The closing
    // true makes baris fill the `total` that is selected as NULL.
    return {QStringLiteral("pBarangOpt"),
            QStringLiteral("SELECT kode, nama, jumlah_akhir, jumlah_etalase, nunit, hpp, perkiraan_barang, deskripsi_barang, "
                           "NULL AS total, keterangan1, keterangan2, keterangan3, %1 AS jumlah_total FROM barang "
                           "WHERE %1 <> 0 %2ORDER BY nama")
                .arg(kStok, saringAtribut(kolom.trimmed())),
            {nilai.trimmed()},
            true};
}

PerintahLaporan perintahOpnameAtribut(const QString& kolom, const QString& nilai)
{
    // `nilaiStok` keeps its default false, since `total` on the count sheet is a quantity.
    return {QStringLiteral("stockopname"), opname(saringAtribut(kolom.trimmed())), {nilai.trimmed()}};
}

PerintahLaporan perintahMinimumAtribut(Lokasi lokasi, const QString& kolom, const QString& nilai)
{
    // The minimum is held against the stock of the chosen location alone. With 4 in the warehouse,
    // 8 on the shelf and a minimum of 10, Gudang lists the item 6 short and Etalase 2 short, while
    // Semua sees 12 and leaves it out.
    const QString jumlah = lokasi == Lokasi::Gudang    ? QStringLiteral("jumlah_akhir")
                           : lokasi == Lokasi::Etalase ? QStringLiteral("jumlah_etalase")
                                                       : kStok;
    // Column and value are used untrimmed here, unlike in the two functions above, so a blank
    // around the value takes part in the comparison.
    return {QStringLiteral("pBarangSM"), minimum(jumlah, saringAtribut(kolom)), {nilai}};
}

PerintahLaporan perintahMutasi(const QDate& mulai, const QDate& sampai, ArahMutasi arah)
{
    // The detail columns come first, in the order the layout prints them. LIKE compares the
    // prefix without regard to case, as the document numbers are compared everywhere.
    static const QString dasar = QStringLiteral(
        "SELECT d.kode AS kode, d.nama AS nama, d.jumlah AS jumlah, d.satuan AS satuan, d.barcode AS barcode, "
        "h.nomor AS nomor, h.tanggal AS tanggal, h.no_ref AS no_ref, h.ket AS ket "
        "FROM dmutasi d INNER JOIN hmutasi h ON d.nomor = h.nomor WHERE h.tanggal BETWEEN ? AND ? %1"
        "ORDER BY h.tanggal, h.nomor, d.ID");
    // Bound in the order of the placeholders: the two dates first, then the prefix if there is
    // one. BETWEEN includes both ends, so the last day is passed as it is.
    QVariantList nilai{sql::teksTanggal(mulai), sql::teksTanggal(sampai)};
    QString saring;
    // The condition and its value are added together, or the placeholders and bound values would
    // differ in number. The pattern's percent sign sits in the bound value, out of reach of arg()
    // on the statement.
    if (arah != ArahMutasi::Semua) {
        saring = QStringLiteral("AND h.nomor LIKE ? ");
        nilai << (arah == ArahMutasi::DariGudang ? QStringLiteral("GE%") : QStringLiteral("EG%"));
    }
    return {QStringLiteral("pMutasi"), dasar.arg(saring), nilai};
}

// `selisih` is negative for a loss: `laba` 0 and `rugi` 50 give -50. Both bounds are included, and
// sorting by date, number and line keeps each document's lines together for the grouping.
PerintahLaporan perintahRestock(const QDate& mulai, const QDate& sampai)
{
    // `laba`, `rugi` and `selisih` take part in the grouping; the *_baris copies are what the
    // report totals add, once per line.
    return {QStringLiteral("laprestock"),
            QStringLiteral(
                "SELECT h.nomor AS nomor, h.tanggal AS tanggal, h.perkiraan_no AS perkiraan_no, "
                "h.perkiraan_desc AS perkiraan_desc, h.keterangan AS keterangan, h.lokasi AS lokasi, h.posisi AS posisi, "
                "d.kode AS kode, d.nama AS nama, d.jumlah AS jumlah, d.satuan AS satuan, d.harga AS harga, d.total AS total, "
                "d.laba AS laba, d.rugi AS rugi, d.laba - d.rugi AS selisih, "
                "d.laba AS laba_baris, d.rugi AS rugi_baris, d.laba - d.rugi AS selisih_baris "
                "FROM dstock d INNER JOIN hstock h ON d.nomor = h.nomor WHERE h.tanggal BETWEEN ? AND ? "
                "ORDER BY h.tanggal, h.nomor, d.ID"),
            {sql::teksTanggal(mulai), sql::teksTanggal(sampai)}};
}

PerintahLaporan perintahAssembling(const QDate& mulai, const QDate& sampai, const std::optional<QString>& grup)
{
    // The component columns first, in the order the layout prints them, then the document and
    // its product, which head each group.
    static const QString dasar = kBarisDokumen + QStringLiteral(
        "h.ket AS keterangan, h.kode AS kodejd, h.nama AS namajd, h.jumlah AS jumlahjd, h.satuan AS satuanjd, "
        "h.hpp AS hppjd FROM dproduksi d INNER JOIN hproduksi h ON d.nomor = h.nomor WHERE h.tanggal BETWEEN ? AND ? %1"
        "ORDER BY h.tanggal, h.nomor, d.rowid");
    // No group at all means every document of the period. An empty string is not the same: it goes
    // on to the filter below and selects documents whose group is empty.
    if (!grup)
        return {QStringLiteral("PAssembling"), dasar.arg(QString()), {sql::teksTanggal(mulai), sql::teksTanggal(sampai)}};
    // `group` is an SQL keyword, hence the quotes around the column. Its placeholder comes after
    // those of the dates, so its value is bound last.
    return {QStringLiteral("PAssemblingOpt"), dasar.arg(QStringLiteral("AND h.\"group\" = ? ")),
            {sql::teksTanggal(mulai), sql::teksTanggal(sampai), *grup}};
}

PerintahLaporan perintahCosting(const QDate& mulai, const QDate& sampai)
{
    // `total` belongs to the line, while `totals` belongs to the document and is repeated on each
    // of its lines, so it counts once per group. kBarisDokumen ends in a comma, so a column has to
    // follow it directly.
    return {QStringLiteral("pCosting"),
            kBarisDokumen + QStringLiteral(
                "h.keterangan AS keterangan, h.totals AS totals, h.KodePerkiraan AS kodeperkiraan, h.perkiraan AS perkiraan "
                "FROM dcosting d INNER JOIN hcosting h ON d.nomor = h.nomor WHERE h.tanggal BETWEEN ? AND ? "
                "ORDER BY h.tanggal, h.nomor, d.rowid"),
            {sql::teksTanggal(mulai), sql::teksTanggal(sampai)}};
}

// Sorted by entry and not by date, so a line logged late with an earlier date stays where it was
// entered.
PerintahLaporan perintahJualRugi(const QDate& mulai, const QDate& sampai)
{
    // The log's entry order is its row order.
    return {QStringLiteral("dbarangrg"),
            QStringLiteral("SELECT * FROM jualrugi WHERE tanggal BETWEEN ? AND ? ORDER BY rowid"),
            {sql::teksTanggal(mulai), sql::teksTanggal(sampai)}};
}

PerintahLaporan perintahHarga(DaftarHarga daftar, const QString& grup, UrutHarga urut)
{
    // The first two lists have a fixed order and ignore `urut`. They also show `jumlah_akhir`, the
    // warehouse stock alone, whereas the comparison shows warehouse and shelf together.
    switch (daftar) {
    case DaftarHarga::HargaBeli:
        return {QStringLiteral("pbarangr3"),
                QStringLiteral("SELECT kode, nama, jumlah_akhir, nunit, harga_beli, perkiraan_barang, deskripsi_barang "
                               "FROM barang WHERE deskripsi_barang = ? AND Status = 'Aktif' ORDER BY kode"),
                {grup}};
    case DaftarHarga::HargaJual:
        return {QStringLiteral("pbarangr4"),
                QStringLiteral("SELECT kode, nama, jumlah_akhir, nunit, harga_jual, perkiraan_barang, deskripsi_barang "
                               "FROM barang WHERE deskripsi_barang = ? AND Status = 'Aktif' ORDER BY nama"),
                {grup}};
    // Leaves the switch, because its statement depends on `urut` and is composed below.
    case DaftarHarga::Perbandingan:
        break;
    }
    // A margin over an average cost of 0 has no meaning: it stays blank and sorts last.
    const QString urutan = urut == UrutHarga::Margin ? QStringLiteral("margin IS NULL, margin, nama")
                                                     : QStringLiteral("nama, kode");
    // A selling price of 125 over a cost of 120 gives 125 * 100.0 / 120 - 100, about 4.17; the
    // decimal 100.0 keeps whole-number columns from being divided as integers, which would give 4.
    // "margin IS NULL" is 0 for a known margin and 1 for a blank one, which puts the blank ones
    // last.
    return {QStringLiteral("Perbandinganharga"),
            QStringLiteral("SELECT kode, nama, %1 AS jumlah_total, hpp, harga_beli, harga_jual, "
                           "CASE WHEN hpp = 0 THEN NULL ELSE harga_jual * 100.0 / hpp - 100 END AS margin, "
                           "perkiraan_barang, deskripsi_barang, tgl_beli FROM barang "
                           "WHERE deskripsi_barang = ? AND Status = 'Aktif' AND harga_beli <> 0 ORDER BY %2")
                .arg(kStok, urutan),
            {grup}};
}

namespace {

// Reads the whole item table, inactive items included.
QStringList nilaiBeda(const QSqlDatabase& db, const QString& kolom)
{
    // `kolom` is one of the fixed columns of the callers.
    QStringList hasil;
    // The column name becomes part of the statement text, so it must be a checked or constant name
    // and never raw input. There is no ORDER BY, so callers cannot count on a sorted list.
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT DISTINCT %1 FROM barang").arg(kolom));
    while (sql::lanjut(q))
        hasil << q.value(0).toString();
    // A null in the column comes out as an empty string.
    return hasil;
}

}  // namespace

QStringList grupBarang(const QSqlDatabase& db) { return nilaiBeda(db, QStringLiteral("deskripsi_barang")); }

// The check comes first, so another column name ends in GalatData before a statement is built.
QStringList nilaiAtribut(const QSqlDatabase& db, const QString& kolom) { return nilaiBeda(db, kolomAtributSah(kolom)); }

}  // namespace selvantar::reports
