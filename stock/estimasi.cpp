/*
 * Keeps a job's priced material lines as one list that each save replaces whole. simpan compares
 * the stored lines with those the caller loaded, then deletes, reinserts and totals what it reads
 * back. It does not call periksa, so the caller runs that first.
 */
#include "stock/estimasi.h"

#include <algorithm>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "stock/costing.h"

namespace selvantar::estimasi {

double total(const QVector<Baris>& baris)
{
    // Lines are rounded before they are summed: three lines of 1 × 0.334 give 0.99, not 1.00.
    double t = 0;
    for (const Baris& b : baris)
        t += costing::nilaiBaris(b.jumlah, b.harga);
    return angka::bulat2(t);
}

QVector<Baris> baca(const QSqlDatabase& db, const QString& nomor)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT kode, nama, jumlah, satuan, harga FROM jobbahan WHERE nomor = ? ORDER BY rowid"),
        {nomor.trimmed()});
    QVector<Baris> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toString(),
                      q.value(4).toDouble()});
    return hasil;
}

void periksa(const QVector<Baris>& baris)
{
    // An empty list totals 0 and is refused as well.
    if (angka::sama(total(baris), 0))
        throw GalatData(QStringLiteral("Masih ada data yang belum diisi!"));
}

namespace {

bool samaIsi(const QVector<Baris>& a, const QVector<Baris>& b)
{
    // Lists of different length are unequal, and so are the same lines in another order.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Baris& x, const Baris& y) {
        return x.kode == y.kode && x.nama == y.nama && x.satuan == y.satuan && angka::sama(x.jumlah, y.jumlah) &&
               angka::sama(x.harga, y.harga);
    });
}

}  // namespace

double simpan(Simpanan& s, const QString& nomor, const QVector<Baris>& dibaca, const QVector<Baris>& baris)
{
    // A job's estimate is kept from the job list, in the stock menu.
    s.periksaHak({hak::persediaan});
    const QString kode = nomor.trimmed();
    // Has to come before the delete, while the stored lines are still there to compare. For a job
    // without an estimate both lists are empty and match.
    if (!samaIsi(baca(s.db(), kode), dibaca))
        throw dokumen::sudahBerubah(QStringLiteral("Estimasi bahan job %1 sudah berubah").arg(kode));
    sql::jalankan(s.db(), QStringLiteral("DELETE FROM jobbahan WHERE nomor = ?"), {kode});
    for (const Baris& b : baris)
        sql::jalankan(s.db(),
                      QStringLiteral("INSERT INTO jobbahan (nomor, kode, nama, jumlah, satuan, harga) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"),
                      {kode, b.kode, b.nama, b.jumlah, b.satuan, b.harga});
    return total(baca(s.db(), kode));
}

}  // namespace selvantar::estimasi
