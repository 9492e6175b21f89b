/*
 * Lists purchase or sales orders of one status, one row per order line. The rows come from a
 * single query with the status bound to it, and the layout is picked by the same kind and status.
 * No period applies, so orders of every date are read, but one without lines drops out in the
 * join.
 */
#include "reports/laporan_order.h"

#include <QSqlQuery>

#include "core/sql.h"
#include "reports/bingkai.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

namespace {

// Both kinds read the same columns of their own tables; only the order number and the partner
// differ.
QString perintahOrder(JenisOrder jenis)
{
    const bool beli = jenis == JenisOrder::Beli;
    // The markers are filled by argument position: %4 is the header table and %5 the line table,
    // though %5 comes first in the text.
    return QStringLiteral("SELECT h.%1 AS %1, h.tanggal AS tanggal, h.%2 AS %3, h.total AS totalh, "
                          "h.biaya_kirim AS biaya_kirim, h.totals AS totals, h.status AS status, "
                          "d.kode_barang AS kode_barang, d.nama_barang AS nama_barang, d.jumlah_order AS jumlah_order, "
                          "d.satuan1 AS satuan1, d.harga AS harga, d.total AS total "
                          "FROM %5 d INNER JOIN %4 h ON d.%1 = h.%1 "
                          "WHERE h.status = ? ORDER BY h.tanggal, h.%1, d.rowid")
        .arg(beli ? QStringLiteral("no_po") : QStringLiteral("no_so"),
             beli ? QStringLiteral("nama_pemasok") : QStringLiteral("nama_pelanggan"),
             beli ? QStringLiteral("pemasok") : QStringLiteral("pelanggan"),
             beli ? QStringLiteral("horbeli") : QStringLiteral("horjual"),
             beli ? QStringLiteral("dorbeli") : QStringLiteral("dorjual"));
}

}  // namespace

lp::DataLaporan barisOrder(const QSqlDatabase& db, JenisOrder jenis, StatusOrder status)
{
    // Every status other than Dikirim reads 'k'.
    return lp::DataLaporan::dariPerintah(db, perintahOrder(jenis),
                                         {status == StatusOrder::Dikirim ? QStringLiteral("s") : QStringLiteral("k")});
}

lp::Laporan laporanOrder(const BingkaiCetak& bingkai, JenisOrder jenis, StatusOrder status)
{
    // Indexed by the enumerators' numeric values, so reordering either enum would pair rows with
    // the wrong layout; [1][0] gives "ojualrs".
    static const char* const layout[2][2] = {{"obelirs", "obelirk"}, {"ojualrs", "ojualrk"}};
    return bingkai.siapkan(QLatin1String(layout[int(jenis)][int(status)]), barisOrder(bingkai.db(), jenis, status));
}

}  // namespace selvantar::reports
