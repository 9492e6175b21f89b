/*
 * Lists an account's unreconciled journal lines and marks the ticked ones as reconciled. The rows
 * returned by the listing come back to the marking step, where their id finds the line and their
 * amounts prove it is still what the user saw. Only `djurnal.valid` changes; account totals stay
 * as they are.
 */
#include "ledger/rekonsiliasi.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::ledger {

QList<BarisRekonsiliasi> barisBelumRekonsiliasi(const QSqlDatabase& db, const QString& perkiraan,
                                                const QDate& dari, const QDate& sampai)
{
    QList<BarisRekonsiliasi> hasil;
    // Incomplete input returns an empty list without touching the database.
    if (perkiraan.trimmed().isEmpty() || !dari.isValid() || !sampai.isValid())
        return hasil;
    // Dates are ISO text, possibly with a time: "before the next day" keeps the whole last day.
    // A number shared by two headers takes the first one, so each line is listed once.
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT d.ID, d.tanggal, d.nomor, h.no_ref, h.keterangan, d.debet, d.kredit "
                       "FROM djurnal d JOIN hjurnal h "
                       "ON h.rowid = (SELECT MIN(rowid) FROM hjurnal WHERE nomor = d.nomor) "
                       "WHERE d.perkiraan = ? AND d.valid = 'Belum' AND d.tanggal >= ? AND d.tanggal < ? "
                       "ORDER BY d.tanggal, d.ID"),
        {perkiraan, dari.toString(Qt::ISODate), sampai.addDays(1).toString(Qt::ISODate)});
    while (sql::lanjut(q)) {
        BarisRekonsiliasi b;
        b.id = q.value(0).toLongLong();
        // Drops a time after the ten characters of the date.
        b.tanggal = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
        b.nomor = q.value(2).toString();
        b.noRef = q.value(3).toString();
        b.keterangan = q.value(4).toString();
        // Kept as QVariant so that a NULL amount stays distinct from zero for the caller.
        b.debet = q.value(5);
        b.kredit = q.value(6);
        hasil << b;
    }
    return hasil;
}

int tandaiRekonsiliasi(Simpanan& simpanan, const QString& perkiraan, const QList<BarisRekonsiliasi>& dicentang)
{
    simpanan.periksaHak({hak::rekonsiliasi});
    const QSqlDatabase& db = simpanan.db();
    int jumlah = 0;
    // Lines are checked and marked one at a time, so a refusal on the third leaves two marked
    // until the caller abandons the save.
    for (const BarisRekonsiliasi& b : dicentang) {
        QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT debet, kredit, valid FROM djurnal WHERE ID = ? AND perkiraan = ?"),
                                    {b.id, perkiraan});
        // NULL converts to 0.0 on both sides, so an empty amount matches itself.
        if (!sql::lanjut(q) || !angka::sama(q.value(0).toDouble(), b.debet.toDouble()) ||
            !angka::sama(q.value(1).toDouble(), b.kredit.toDouble()))
            throw dokumen::sudahBerubah(QStringLiteral("Jurnal %1 sudah berubah sejak dibuka").arg(b.nomor));
        // Comes after the amount check, so a changed line is refused even if already marked. An id
        // ticked twice is skipped the second time and counted once.
        if (q.value(2).toString().compare(QLatin1String("Belum"), Qt::CaseInsensitive) != 0)
            continue;
        sql::jalankan(db, QStringLiteral("UPDATE djurnal SET valid = 'Sudah' WHERE ID = ?"), {b.id});
        ++jumlah;
    }
    return jumlah;
}

}  // namespace selvantar::ledger
