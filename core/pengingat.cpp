#include "core/pengingat.h"

#include "core/sql.h"

namespace selvantar::pengingat {

// Dates are ISO text, with or without a time: "that day" is from the day's start to the next's.
bool adaJatuhTempo(const QSqlDatabase& db, Jenis jenis, const QDate& hari)
{
    const QString tabel = jenis == Jenis::Piutang ? QStringLiteral("piutang") : QStringLiteral("hutang");
    return sql::satuNilai(db,
                          QStringLiteral("SELECT 1 FROM %1 WHERE jatuh_tempo >= ? AND jatuh_tempo < ? "
                                         "AND status = 'b' LIMIT 1")
                              .arg(tabel),
                          {hari.toString(Qt::ISODate), hari.addDays(1).toString(Qt::ISODate)})
        .has_value();
}

}  // namespace selvantar::pengingat
