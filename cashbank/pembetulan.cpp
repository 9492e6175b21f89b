/*
 * Rewrites bank book rows whose stored date is only a time of day, copying the values from a
 * related table. Both repairs collect the damaged rows first, then update them by rowid and count
 * those that found a source. Headers must be repaired before lines: a line copies its header's
 * date as it stands, and once its `nomor` is replaced, the reference that led to the header is
 * gone.
 */
#include "cashbank/pembetulan.h"

#include <QList>
#include <QPair>
#include <QSqlQuery>
#include <QVariant>

#include "core/simpan.h"
#include "core/hak.h"
#include "core/sql.h"

namespace selvantar::kasbank {

namespace {

// The rowid and the reference (`kolom`) of every damaged row of `tabel`, in stored order, read
// before anything is rewritten.
QList<QPair<QVariant, QVariant>> barisRusak(const QSqlDatabase& db, const QString& tabel, const QString& kolom)
{
    // Identifiers cannot be bound, so both names go into the SQL text and callers pass fixed ones.
    // "10:15:00" matches on its third character; "2026-03-01" does not.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE substr(CAST(tanggal AS TEXT), 3, 1) = ':' ORDER BY rowid")
                .arg(kolom, tabel));
    QList<QPair<QVariant, QVariant>> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0), q.value(1)});
    return hasil;
}

}  // namespace

int betulkanKepalaBank(Simpanan& s)
{
    s.periksaHak({hak::jurnal});
    const QSqlDatabase& db = s.db();
    int dibetulkan = 0;
    for (const auto& [rowid, noRef] : barisRusak(db, QStringLiteral("hbank"), QStringLiteral("no_ref"))) {
        const auto tanggal = sql::satuNilai(
            db, QStringLiteral("SELECT tanggal FROM hjurnal WHERE no_ref = ? ORDER BY rowid LIMIT 1"), {noRef});
        if (!tanggal)
            continue;
        sql::jalankan(db, QStringLiteral("UPDATE hbank SET tanggal = ? WHERE rowid = ?"), {*tanggal, rowid});
        ++dibetulkan;
    }
    return dibetulkan;
}

int betulkanBarisBank(Simpanan& s)
{
    s.periksaHak({hak::jurnal});
    const QSqlDatabase& db = s.db();
    int dibetulkan = 0;
    for (const auto& [rowid, noRef] : barisRusak(db, QStringLiteral("dkasbank"), QStringLiteral("nomor"))) {
        QSqlQuery bank = sql::jalankan(
            db, QStringLiteral("SELECT nomor, tanggal FROM hbank WHERE no_ref = ? ORDER BY rowid LIMIT 1"), {noRef});
        if (!sql::lanjut(bank))
            continue;
        sql::jalankan(db, QStringLiteral("UPDATE dkasbank SET nomor = ?, tanggal = ? WHERE rowid = ?"),
                      {bank.value(0), bank.value(1), rowid});
        ++dibetulkan;
    }
    return dibetulkan;
}

}  // namespace selvantar::kasbank
