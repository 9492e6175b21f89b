#include "reports/laporan_order.h"

#include <QSqlQuery>

#include "core/sql.h"
#include "reports/bingkai.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

lp::DataLaporan barisOrderBeli(const QSqlDatabase& db, StatusOrder status)
{
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT h.no_po AS no_po, h.tanggal AS tanggal, h.nama_pemasok AS pemasok, h.total AS totalh, "
                       "h.biaya_kirim AS biaya_kirim, h.totals AS totals, h.status AS status, "
                       "d.kode_barang AS kode_barang, d.nama_barang AS nama_barang, d.jumlah_order AS jumlah_order, "
                       "d.satuan1 AS satuan1, d.harga AS harga, d.total AS total "
                       "FROM dorbeli d INNER JOIN horbeli h ON d.no_po = h.no_po "
                       "WHERE h.status = ? ORDER BY h.tanggal, h.no_po, d.rowid"),
        {status == StatusOrder::Dikirim ? QStringLiteral("s") : QStringLiteral("k")});
    return lp::DataLaporan::dariQuery(q);
}

lp::Laporan laporanOrderBeli(const BingkaiCetak& bingkai, StatusOrder status)
{
    return bingkai.siapkan(status == StatusOrder::Dikirim ? QStringLiteral("obelirs") : QStringLiteral("obelirk"),
                           barisOrderBeli(bingkai.db(), status));
}

}  // namespace selvantar::reports
