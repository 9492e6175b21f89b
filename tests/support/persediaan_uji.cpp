/*
 * Compares two independent figures per inventory account: the stock value summed from barang and
 * the balance stored in coa. It collects all differing accounts before failing, so one run shows
 * the whole picture. Accounts that no item names are not looked at.
 */
#include "tests/support/persediaan_uji.h"

#include <QMap>
#include <QSqlQuery>
#include <QString>

#include "core/angka.h"
#include "core/sql.h"

namespace selvantar::uji {

::testing::AssertionResult persediaanSamaNilaiStok(const QSqlDatabase& db)
{
    // Per account: the stock value, then the account's running balance.
    QMap<QString, double> nilai;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan_barang, IFNULL(jumlah_akhir, 0) + "
                                                   "IFNULL(jumlah_etalase, 0), IFNULL(hpp, 0) FROM barang "
                                                   "WHERE IFNULL(perkiraan_barang, '') <> ''"));
    // Each item is rounded before it is added: two items worth 10.004 each give 20.00, not 20.01.
    // Upper-casing the key puts different spellings of an account into one sum.
    while (q.next())
        nilai[q.value(0).toString().toUpper()] += angka::bulat2(q.value(1).toDouble() * q.value(2).toDouble());
    QString beda;
    for (auto it = nilai.cbegin(); it != nilai.cend(); ++it) {
        QSqlQuery s = sql::jalankan(db, QStringLiteral("SELECT IFNULL(saldo1, 0) FROM coa WHERE perkiraan = ?"), {it.key()});
        // An account missing from coa counts as balance 0, so it is reported only if its stock has
        // a value.
        const double saldo = s.next() ? s.value(0).toDouble() : 0.0;
        if (!angka::sama(saldo, it.value()))
            beda += QStringLiteral("\n  perkiraan %1: saldo %2, nilai stok %3")
                        .arg(it.key(), QString::number(saldo, 'f', 4), QString::number(it.value(), 'f', 4));
    }
    if (beda.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "persediaan tidak sama dengan nilai stok:" << beda.toStdString();
}

}  // namespace selvantar::uji
