/*
 * Lists, adds and deletes rows of the salesman table. Reads take a plain database handle, while
 * both writes go through a Simpanan and check the sales right before touching the table. Codes are
 * trimmed on every write and lookup, so surrounding spaces never make a second code.
 */
#include "masterdata/salesman.h"

#include <QSqlQuery>

#include "core/hak.h"
#include "core/setup_awal.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/panjang.h"
#include "core/sql.h"
#include "masterdata/kode.h"

namespace selvantar::salesman {
namespace {
// Blank or whitespace-only text becomes "-"; anything else is kept as typed, outer spaces
// included.
QString atauMinus(const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral("-") : s; }
}  // namespace

QString pesanBelumDiisi() { return QStringLiteral("Masih ada data yang belum diisi!"); }

QVector<Salesman> daftar(const QSqlDatabase& db)
{
    // The column order must follow the field order of Salesman, which is filled by position below.
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT kodes, namas, alamats, telepons, faxs FROM salesman ORDER BY kodes"));
    QVector<Salesman> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toString()});
    return hasil;
}

bool kodeDipakai(const QSqlDatabase& db, const QString& kode)
{
    return sql::satuNilai(db, QStringLiteral("SELECT 1 FROM salesman WHERE kodes = ?"), {kode.trimmed()}).has_value();
}

void tambah(Simpanan& s, const Salesman& baru)
{
    // The salesman list sits in the sales menu, and answers to its right.
    s.periksaHak({hak::penjualan});
    const QString kode = baru.kodes.trimmed();
    // Only code and name are required; a name of "  " is refused, but " Budi" is stored with its
    // space.
    if (kode.isEmpty() || baru.namas.trimmed().isEmpty())
        throw GalatData(pesanBelumDiisi());
    panjang::periksa({{kode, panjangKode},
                      {baru.namas, panjang::nama},
                      {baru.alamats, panjang::alamat},
                      {baru.telepons, panjang::pendek},
                      {baru.faxs, panjang::pendek}});
    // Checked with the same trimmed code that is inserted, so " S1 " collides with a stored "S1".
    if (kodeDipakai(s.db(), kode))
        throw GalatData(kode::pesanDipakai());
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO salesman (kodes, namas, alamats, telepons, faxs) VALUES (?, ?, ?, ?, ?)"),
                  {kode, baru.namas, atauMinus(baru.alamats), atauMinus(baru.telepons), atauMinus(baru.faxs)});
    setup_awal::tandaiSelesai(s.db(), QStringLiteral("salesman"));
}

void hapus(Simpanan& s, const QString& kode)
{
    s.periksaHak({hak::penjualan});
    // A code that matches no row deletes nothing and raises no error here.
    sql::jalankan(s.db(), QStringLiteral("DELETE FROM salesman WHERE kodes = ?"), {kode.trimmed()});
}

}  // namespace selvantar::salesman
