/*
 * Holds the supplier queries and the refusal message that the header does not define inline. A
 * supplier has no columns beyond the common partner ones, so mitra's row reader is used as it is,
 * while open payables are read directly from `hutang`.
 */
#include "masterdata/pemasok.h"

#include <QSqlQuery>

#include "core/sql.h"

namespace selvantar::pemasok {

QString pesanMasihBerhutang()
{
    return QStringLiteral(" Maaf Kita masih memiliki hutang di pemasok ini, Tidak bisa di Non Aktifkan... ");
}

std::optional<Pemasok> baca(const QSqlDatabase& db, const QString& kode)
{
    QSqlQuery q = mitra::pilihKode(db, mitra::Jenis::Pemasok, kode);
    if (!sql::lanjut(q))
        return std::nullopt;
    return mitra::dariBaris(q);
}

QVector<HutangTerbuka> hutangTerbuka(const QSqlDatabase& db, const QString& kode)
{
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT tanggal, nomor, keterangan, no_ref, sisa FROM hutang "
                                               "WHERE kode_pemasok = ? AND status = 'b' ORDER BY tanggal, nomor"),
                                {kode.trimmed()});
    QVector<HutangTerbuka> hasil;
    // Ten characters are the date part, so a stored time is dropped before parsing.
    while (sql::lanjut(q))
        hasil.append({QDate::fromString(q.value(0).toString().left(10), QStringLiteral("yyyy-MM-dd")),
                      q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toDouble()});
    return hasil;
}

}  // namespace selvantar::pemasok
