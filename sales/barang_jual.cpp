/*
 * Reads items for the sales saves and turns what their lines need into checked values.
 * DaftarBarang queries an item on the first request and answers later ones from its hash; the
 * functions on a BarangJual then convert a line to small units or insist on its accounts. A
 * missing item or foreign unit ends in GalatData, so a caller that gets a result need not test it
 * again.
 */
#include "sales/barang_jual.h"

#include <QSqlQuery>

#include "core/galat.h"
#include "core/perintah.h"
#include "core/sql.h"
#include "ledger/penghubung.h"

namespace selvantar::penjualan {

const BarangJual& DaftarBarang::operator[](const QString& kode)
{
    // The key is upper-cased while the query gets the code as given, so "ab1" and "AB1" share one
    // entry. A failing read throws before the insert and leaves no entry. Do not hold the returned
    // reference across a lookup of another code, since an insert may rehash.
    const QString kunci = kode.toUpper();
    auto it = isi_.constFind(kunci);
    if (it == isi_.constEnd())
        it = isi_.insert(kunci, baca(kode));
    return *it;
}

BarangJual DaftarBarang::baca(const QString& kode) const
{
    sql::Perintah baca(
        db_,
        QStringLiteral("SELECT kode, nama, nunit, bunit, konversi, hpp, perkiraan_pendapatan, deskripsi_pendapatan, "
                       "perkiraan_hpp, deskripsi_hpp, perkiraan_barang, deskripsi_barang, jumlah_akhir, jumlah_etalase, "
                       "ppn FROM barang "
                       "WHERE kode = ?"));
    QSqlQuery& q = baca.jalankan({kode});
    if (!sql::lanjut(q))
        throw GalatData(barang::pesanTidakAda(kode));
    // The indexes follow the column list of the query, so a change there has to move them too.
    BarangJual b;
    b.barang.kode = q.value(0).toString();
    b.barang.nama = q.value(1).toString();
    b.barang.nunit = q.value(2).toString();
    b.barang.bunit = q.value(3).toString();
    b.barang.konversi = q.value(4).toDouble();
    b.barang.hpp = q.value(5).toDouble();
    b.pendapatan = {q.value(6).toString(), q.value(7).toString()};
    b.hpp = {q.value(8).toString(), q.value(9).toString()};
    b.persediaan = {q.value(10).toString(), q.value(11).toString()};
    b.barang.jumlahAkhir = q.value(12).toDouble();
    b.barang.jumlahEtalase = q.value(13).toDouble();
    b.barang.ppn = q.value(14).toString();
    return b;
}

barang::JumlahKecil keKecil(const BarangJual& b, const QString& satuan, double jumlah, double harga)
{
    const barang::JumlahKecil k = barang::keSatuanKecil(b.barang, satuan, jumlah, harga);
    if (!k.dikenal)
        throw GalatData(barang::pesanSatuanAsing(b.barang, satuan));
    return k;
}

void periksaAkun(const BarangJual& b, bool pokok)
{
    // The order decides which empty account is reported: revenue, then inventory, then cost.
    barang::periksaAkunTerisi(b.barang.kode, b.barang.nama, barang::AkunBarang::Pendapatan, b.pendapatan.perkiraan);
    if (!pokok)
        return;
    barang::periksaAkunTerisi(b.barang.kode, b.barang.nama, barang::AkunBarang::Persediaan, b.persediaan.perkiraan);
    barang::periksaAkunTerisi(b.barang.kode, b.barang.nama, barang::AkunBarang::Hpp, b.hpp.perkiraan);
}

ledger::BarisJurnal barisPeran(const QSqlDatabase& db, const QString& kode, double d, double c)
{
    const ledger::Peran p = ledger::peranWajib(db, kode);
    return {p.perkiraan, p.deskripsi, d, c};
}

}  // namespace selvantar::penjualan
