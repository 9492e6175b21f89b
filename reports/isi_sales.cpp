#include "reports/isi_sales.h"

#include "core/simpan.h"
#include "core/hak.h"
#include "core/sql.h"

namespace selvantar::reports {

int isiSalesPenjualan(Simpanan& simpan)
{
    // Run from a report window.
    simpan.periksaHak({hak::bukaLaporan});
    // One pass over the sales, each customer found through its code index (codes compared
    // without regard to case, as the customer list does); rows that already agree are left
    // unwritten.
    return sql::jumlahBerubah(simpan.db(), QStringLiteral(
        "UPDATE hpenjualan SET sales = p.nama_sales FROM pelanggan AS p "
        "WHERE p.kode = hpenjualan.kode_pelanggan AND hpenjualan.kode_pelanggan <> '' "
        "AND hpenjualan.sales IS NOT p.nama_sales"));
}

}  // namespace selvantar::reports
