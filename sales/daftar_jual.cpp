/*
 * Builds the SQL that reads stored sales: a date range, one sale with its lines, or just a sale's
 * number and customer. Where a source is taken, it picks the header and line tables, whose names
 * go into the SQL text while dates, numbers and customer codes are bound. The range is stepped row
 * by row, and the single sale is handed to dokumen::bacaDetail. No state is kept between calls.
 */
#include "sales/daftar_jual.h"

#include <QSqlQuery>

#include "core/sql.h"

namespace selvantar::daftar_jual {
namespace {

QString kepala(Sumber s) { return s == Sumber::Mutasi ? QStringLiteral("hpenjualan2") : QStringLiteral("hpenjualan"); }
QString baris(Sumber s) { return s == Sumber::Mutasi ? QStringLiteral("dpenjualan2") : QStringLiteral("dpenjualan"); }

}  // namespace

// The upper bound is exclusive: with `sampai` on the 31st the limit is the 1st, so a sale stored
// on the 31st at 15:20 is still listed.
QVector<Penjualan> daftar(const QSqlDatabase& db, const QDate& dari, const QDate& sampai, Sumber sumber,
                          const QString& kodePelanggan)
{
    const QString cek = sumber == Sumber::Mutasi ? QStringLiteral("cek") : QStringLiteral("NULL");
    const bool satuPelanggan = !kodePelanggan.trimmed().isEmpty();
    // Stored dates may carry a time: the end day counts whole.
    QVariantList nilai{dari.toString(Qt::ISODate), sampai.addDays(1).toString(Qt::ISODate)};
    // Must stay after the two dates: the customer's placeholder is the last one in the WHERE
    // clause.
    if (satuPelanggan)
        nilai << kodePelanggan.trimmed();
    // Straight from the engine: a whole span holds hundreds of thousands of sales.
    sql::Pernyataan q(db,
                      QStringLiteral("SELECT nomor, tanggal, no_so, kode_pelanggan, pelanggan, keterangan, cara_bayar, "
                                     "total, %1 FROM %2 WHERE tanggal >= ? AND tanggal < ?%3 ORDER BY tanggal, nomor")
                          .arg(cek, kepala(sumber),
                               satuPelanggan ? QStringLiteral(" AND kode_pelanggan = ?") : QString()),
                      nilai);
    QVector<Penjualan> hasil;
    while (q.langkah()) {
        Penjualan p;
        p.nomor = q.teks(0);
        p.tanggal = q.teks(1);
        p.noSo = q.teks(2);
        p.kodePelanggan = q.teks(3);
        p.pelanggan = q.teks(4);
        p.keterangan = q.teks(5);
        p.caraBayar = q.teks(6);
        p.total = q.angka(7);
        p.cek = q.teks(8);
        hasil << std::move(p);
    }
    return hasil;
}

std::optional<Detail> detail(const QSqlDatabase& db, const QString& nomor, Sumber sumber)
{
    // `ID IS NULL` sorts as 0 before 1, so lines without an ID come last, by rowid: IDs 2, NULL, 1
    // read as 1, 2, NULL.
    const QString urut = sumber == Sumber::Mutasi ? QStringLiteral("rowid") : QStringLiteral("ID IS NULL, ID, rowid");
    // A sale from an order used the order's down payment it was offered; a transfer has none.
    const QString uangMuka = sumber == Sumber::Mutasi ? QStringLiteral("0") : QStringLiteral("IFNULL(uang_muka2, 0)");
    return dokumen::bacaDetail(db, {kepala(sumber), baris(sumber), urut, uangMuka}, nomor);
}

std::optional<Asal> asal(const QSqlDatabase& db, const QString& nomor)
{
    // If several sales share the number, the one with the lowest rowid is taken.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT nomor, kode_pelanggan, pelanggan FROM hpenjualan WHERE nomor = ? ORDER BY rowid LIMIT 1"),
        {nomor});
    if (!sql::lanjut(q))
        return std::nullopt;
    return Asal{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

}  // namespace selvantar::daftar_jual
