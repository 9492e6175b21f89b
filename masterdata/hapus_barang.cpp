/*
 * Deletes one item row after three refusals tried in order; the first that holds throws before the
 * DELETE is reached, and an unknown code simply returns.
 */
#include "masterdata/hapus_barang.h"

#include "core/galat.h"
#include "core/sesi.h"
#include "core/sql.h"
#include "masterdata/barang.h"

namespace selvantar::barang {

void hapus(const QSqlDatabase& db, const QString& kode, const Sesi&)
{
    const auto b = baca(db, kode);
    if (!b)
        return;
    // Each quantity is tested alone: 5 in the warehouse and -5 on the shelf still refuse, though
    // they sum to 0.
    if (b->jumlahAkhir != 0 || b->jumlahEtalase != 0)
        throw GalatData(QStringLiteral("Tidak bisa dihapus. Persediaan barang di gudang / etalase masih ada !"));
    if (sql::satuNilai(db, QStringLiteral("SELECT 1 FROM TDL_DETAILTRANSAKSI WHERE Status = 'b' AND kode = ? LIMIT 1"),
                       {kode}))
        throw GalatData(QStringLiteral("Tidak bisa dihapus. Data jumlah barang masih belum di-Update ! "));
    // Looks at the sale's status, not the line's: a line already marked 's' still blocks while its
    // sale is 'b'.
    if (sql::satuNilai(db,
                       QStringLiteral("SELECT 1 FROM TBL_TRANSAKSI t JOIN TDL_DETAILTRANSAKSI d "
                                      "ON d.KD_TRANSAKSI = t.KD_TRANSAKSI WHERE t.Status = 'b' AND d.kode = ? LIMIT 1"),
                       {kode}))
        throw GalatData(QStringLiteral("Tidak bisa dihapus. Masih ada transaksi barang yang belum di-Import !"));
    sql::jalankan(db, QStringLiteral("DELETE FROM barang WHERE kode = ?"), {kode});
}

}  // namespace selvantar::barang
