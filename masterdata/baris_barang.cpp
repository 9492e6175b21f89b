/*
 * Checks the item lines of a save before anything is written. Each line goes through tambah, which
 * sums the small units per item, and periksa then holds those sums against the warehouse
 * quantities. For line quantities, each rule sits in one function that returns a text, empty when
 * the quantity is taken, and its partner throws that text as GalatData.
 */
#include "masterdata/baris_barang.h"

#include <cmath>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/sql.h"

namespace selvantar::barang {

bool stokMinusDilarang(const QSqlDatabase& db)
{
    // COALESCE turns a NULL Status into '', which differs from "y" and so forbids negative stock.
    // The comparison heeds letter case, so "Y" forbids it too.
    const auto status =
        sql::satuNilai(db, QStringLiteral("SELECT COALESCE(Status, '') FROM jumlahakhir ORDER BY rowid LIMIT 1"));
    return status && status->toString() != QStringLiteral("y");
}

QString pesanStokKurang(const Barang& b)
{
    // All three values go into one arg call, so a "%2" inside an item's name is not taken for a
    // placeholder.
    return QStringLiteral("Jumlah stok %1 di gudang tidak mencukupi, tinggal %2 %3 !")
        .arg(b.nama, angka::kuantitas(b.jumlahAkhir), b.nunit);
}

void AmbilGudang::tambah(const Barang& b, double jumlahKecil)
{
    // Codes match whatever their letter case, and the item as first added supplies the quantity to
    // compare with. With 5 in the warehouse, lines of 3 and 4 would each pass alone but count as 7
    // here.
    for (Ambil& a : ambil_)
        if (a.barang.kode.compare(b.kode, Qt::CaseInsensitive) == 0) {
            a.jumlah += jumlahKecil;
            return;
        }
    ambil_.append({b, jumlahKecil});
}

void AmbilGudang::periksa(const QSqlDatabase& db) const
{
    if (ambil_.isEmpty() || !stokMinusDilarang(db))
        return;
    // A sum that angka::sama finds equal to the stock passes, because binary sums such as 0.1 +
    // 0.2 land just above 0.3.
    for (const Ambil& a : ambil_)
        if (a.jumlah > a.barang.jumlahAkhir && !angka::sama(a.jumlah, a.barang.jumlahAkhir))
            throw dokumen::Ditolak(pesanStokKurang(a.barang));
}

QString pesanJumlahRetur(const QString& kode, const QString& nama, double jumlah, bool returSemua)
{
    // Written so that a quantity that is no number (NaN) is refused too.
    if (returSemua ? jumlah >= 0 : jumlah > 0)
        return {};
    const QString barang = kode.trimmed() + QStringLiteral(" - ") + nama.trimmed();
    return returSemua ? QStringLiteral("Jumlah retur barang %1 tidak boleh kurang dari 0 !").arg(barang)
                      : QStringLiteral("Jumlah retur barang %1 harus lebih dari 0 !").arg(barang);
}

void periksaJumlahRetur(const QString& kode, const QString& nama, double jumlah, bool returSemua)
{
    if (const QString pesan = pesanJumlahRetur(kode, nama, jumlah, returSemua); !pesan.isEmpty())
        throw GalatData(pesan);
}

QString pesanJumlahBaris(const QString& kode, const QString& nama, double jumlah, bool koreksi)
{
    // Quantities have three decimals: anything within a millionth of 0 is none. Written so that
    // a quantity that is no number (NaN) is refused too.
    const bool ada = std::isfinite(jumlah) && std::abs(jumlah) >= 0.000001;
    // So -2 passes only with koreksi, while 0.0000005 is refused either way.
    if (ada && (koreksi || jumlah > 0))
        return {};
    const QString barang = kode.trimmed() + QStringLiteral(" - ") + nama.trimmed();
    return koreksi ? QStringLiteral("Jumlah barang %1 tidak boleh 0 !").arg(barang)
                   : QStringLiteral("Jumlah barang %1 harus lebih dari 0 !").arg(barang);
}

void periksaJumlahBaris(const QString& kode, const QString& nama, double jumlah, bool koreksi)
{
    if (const QString pesan = pesanJumlahBaris(kode, nama, jumlah, koreksi); !pesan.isEmpty())
        throw GalatData(pesan);
}

}  // namespace selvantar::barang
