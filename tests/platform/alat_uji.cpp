/*
 * Fills temp_report with rows computed only from their row number, reads them back as report data
 * for user '01', and runs outside programs for the report tests.
 */
#include "tests/platform/alat_uji.h"

#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>

#include "core/sql.h"

namespace selvantar::uji {

void isiBarisContoh(const QSqlDatabase& db, int jumlah)
{
    const QStringList wilayah{QStringLiteral("Barat"), QStringLiteral("Tengah"), QStringLiteral("Timur")};
    // The copy shares the connection but is not const, as transaction() needs; one transaction
    // spares a commit per row.
    QSqlDatabase(db).transaction();
    for (int i = 0; i < jumlah; ++i) {
        const QString w = wilayah[i % 3];
        const QString kota = QStringLiteral("%1 %2").arg(w).arg(QChar(u'A' + (i / 3) % 3));
        double n = 100 + (i * 137) % 900 + (i % 100) / 100.0;
        // Amounts start at 100, so a flipped one is always a loss: row 0 gives -100.00, row 1
        // stays 237.01, row 2 (Timur) gives -374.02.
        if (w == QLatin1String("Timur") || i % 11 == 0)
            n = -n;
        // Four-digit padding keeps the text order of the codes equal to their number order up to
        // K9999.
        sql::jalankan(db, QStringLiteral("INSERT INTO temp_report (user_id, t1, t2, t3, t4, n1) VALUES ('01', ?, ?, ?, ?, ?)"),
                      {w, kota, QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')),
                       QStringLiteral("Barang nomor %1").arg(i), n});
    }
    QSqlDatabase(db).commit();
}

platform::laporan::DataLaporan dataContoh(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT t1 AS wilayah, t2 AS kota, t3 AS kode, t4 AS nama, n1 AS jumlah "
                                                   "FROM temp_report WHERE user_id = '01' ORDER BY t1, t2, t3"));
    return platform::laporan::DataLaporan::dariQuery(q);
}

bool adaAlat(const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

bool jalankanAlat(const QString& program, const QStringList& argumen, QByteArray* keluaran)
{
    if (!adaAlat(program))
        return false;
    QProcess p;
    p.start(program, argumen);
    // The wait also returns false when the program could not start or runs past 60 seconds.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (keluaran)
        *keluaran = p.readAllStandardOutput();
    return true;
}

}  // namespace selvantar::uji
