#include "sales/order_jual.h"

#include "core/sql.h"

namespace selvantar::order_jual {

QSqlQuery riwayatBayar(const QSqlDatabase& db, const QString& kodePelanggan, const QString& kdOrder)
{
    return sql::jalankan(db,
                         QStringLiteral("SELECT no_so AS nomor, tanggal, keterangan, uang_muka2 AS debet, sisa2 AS sisa "
                                        "FROM horjual WHERE kode_pelanggan = ? AND kd_order = ? ORDER BY tanggal, no_so"),
                         {kodePelanggan, kdOrder});
}

}  // namespace selvantar::order_jual
