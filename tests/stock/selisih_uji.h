#pragma once
// The company of the stock-count recap and posting tests: one inventory-account group on the
// template's inventory account 01.131, user "01".
#include "stock/opname.h"
#include "tests/support/database_uji.h"

namespace selvantar::uji {

inline const QString kGrup = QStringLiteral("Persediaan Barang Dagang");

// Items of one inventory-account group: a warehouse surplus (3 at 1,000), a warehouse shortage
// and a shelf shortage (2 at 500 each), a shelf-only difference, an inactive item with a
// difference; attribute 2 'ATAS' on the first two.
inline void isiBarang(const uji::DatabaseUji& d)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO barang (kode, nama, nunit, perkiraan_barang, deskripsi_barang, jumlah_akhir, jumlah_etalase,"
        " manual, beda, manual_e, beda_e, masuk, keluar, hpp, keterangan2, Status) VALUES"
        " ('A01', 'Apel', 'KG', '01.131', 'Persediaan Barang Dagang', 10, 4, 13, 3, 4, 0, 1, 1, 1000, 'ATAS', 'Aktif'),"
        " ('A02', 'Beras', 'KG', '01.131', 'Persediaan Barang Dagang', 5, 6, 3, -2, 4, -2, 0, 0, 500, 'ATAS', 'Aktif'),"
        " ('A03', 'Cabai', 'PCS', '01.131', 'Persediaan Barang Dagang', 2, 1, 2, 0, 2, 1, 0, 0, 50, '', 'Aktif'),"
        " ('A04', 'Lama', 'PCS', '01.131', 'Persediaan Barang Dagang', 1, 0, 6, 5, 0, 0, 0, 0, 50, 'ATAS',"
        "  'Tidak Aktif')"));
}

inline opname::Pilihan pilihanGrup()
{
    opname::Pilihan p;
    p.nilai = kGrup;
    return p;
}

}  // namespace selvantar::uji
