#include "reports/laporan_order.h"

#include <QSqlQuery>

#include "core/sql.h"
#include "reports/bingkai.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

namespace {

// Order lines with their order's header, by date, number and line entry. `kolom` adds to the columns
// every order print has; `syarat` picks the orders.
lp::DataLaporan barisOrder(const QSqlDatabase& db, const char* kolom, const char* syarat, const QVariantList& nilai)
{
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT h.no_po AS no_po, h.tanggal AS tanggal, h.nama_pemasok AS pemasok, h.status AS status, "
                       "d.kode_barang AS kode_barang, d.nama_barang AS nama_barang, d.jumlah_order AS jumlah_order, "
                       "d.satuan1 AS satuan1, %1 FROM dorbeli d INNER JOIN horbeli h ON d.no_po = h.no_po "
                       "WHERE %2 ORDER BY h.tanggal, h.no_po, d.rowid")
            .arg(QLatin1String(kolom), QLatin1String(syarat)),
        nilai);
    return lp::DataLaporan::dariQuery(q);
}

// The order's totals and the line's price and total.
constexpr const char* kKolomHarga =
    "h.total AS totalh, h.biaya_kirim AS biaya_kirim, h.totals AS totals, d.harga AS harga, d.total AS total";

}  // namespace

lp::DataLaporan barisOrderBeli(const QSqlDatabase& db, StatusOrder status)
{
    return barisOrder(db, kKolomHarga, "h.status = ?",
                      {status == StatusOrder::Dikirim ? QStringLiteral("s") : QStringLiteral("k")});
}

lp::Laporan laporanOrderBeli(const BingkaiCetak& bingkai, StatusOrder status)
{
    return bingkai.siapkan(status == StatusOrder::Dikirim ? QStringLiteral("obelirs") : QStringLiteral("obelirk"),
                           barisOrderBeli(bingkai.db(), status));
}

lp::DataLaporan barisOrderBeliTerbuka(const QSqlDatabase& db, IsiOrder isi, const QDate& dari, const QDate& sampai)
{
    // The order's down payment (`uang_muka2`) and what is left of it (`sisa2`) print as the
    // order's "Uang Muka" and "Sisa"; the line's `sisa` is its remaining quantity.
    static const QByteArray harga =
        QByteArray(kKolomHarga) + ", h.masa AS masa, h.uang_muka2 AS uang_muka, h.sisa2 AS sisa";
    const char* kolom = isi == IsiOrder::Harga
                            ? harga.constData()
                            : "h.masa AS masa, d.jumlah_terima AS jumlah_terima, d.satuan2 AS satuan2, d.sisa AS sisa, "
                              "d.satuan3 AS satuan3";
    return barisOrder(db, kolom, "h.status = 'b' AND h.tanggal >= ? AND h.tanggal < ?",
                      {dari.toString(Qt::ISODate), sampai.addDays(1).toString(Qt::ISODate)});
}

}  // namespace selvantar::reports
