/*
 * Lets two-user tests prove that a refused save left no trace. harusDitolak fingerprints the file
 * with sidikBerkas, runs the save, checks the text of the Galat it throws, then fingerprints the
 * file again and compares. The fingerprint is plain text per table, so a mismatch prints readable
 * lines, not just a failed hash.
 */
#include "tests/support/dua_pengguna.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/galat.h"
#include "core/simpan.h"

namespace selvantar::uji {

void pastikanPenggunaKedua(const QSqlDatabase& db)
{
    // A file without ADMIN (or without users at all) is left as it is.
    QSqlQuery(db).exec(QStringLiteral(
        "INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) "
        "SELECT 'PENGGUNA2', '02', \"Password\", Flag, 'a' FROM user1 WHERE user_id = '01' "
        "AND NOT EXISTS (SELECT 1 FROM user1 WHERE user_id = '02')"));
}

std::vector<std::string> sidikBerkas(const QSqlDatabase& db)
{
    std::vector<std::string> hasil;
    QSqlQuery tabel(db);
    tabel.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                              "ORDER BY name"));
    QStringList nama;
    while (tabel.next())
        nama << tabel.value(0).toString();
    for (const QString& t : nama) {
        // Names come from the file's own catalogue, quoted as identifiers.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // Ordering by rowid makes two readings of unchanged rows hash alike. A table without a
        // rowid refuses that query, so it is read again without the ordering.
        if (!q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QString(t).replace('"', "\"\""))))
            q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(QString(t).replace('"', "\"\"")));
        QCryptographicHash h(QCryptographicHash::Sha1);
        int n = 0;
        while (q.next()) {
            ++n;
            // A separator byte after each value and another after each row keep the boundaries in
            // the hash: "ab", "c" and "a", "bc" would otherwise give the same one.
            for (int i = 0; i < q.record().count(); ++i) {
                h.addData(q.value(i).toString().toUtf8());
                h.addData(QByteArrayView("\x1f", 1));
            }
            h.addData(QByteArrayView("\x1e", 1));
        }
        hasil.push_back(QStringLiteral("%1: %2 baris, %3").arg(t).arg(n).arg(QString::fromLatin1(h.result().toHex().left(12)))
                            .toStdString());
    }
    return hasil;
}

void harusDitolak(const QSqlDatabase& db, const std::function<void()>& simpan, const QStringList& potongan)
{
    // Must be taken before simpan() runs, as it is the only record of the earlier state.
    const std::vector<std::string> sebelum = sidikBerkas(db);
    try {
        simpan();
        ADD_FAILURE() << "the save was accepted; it should have been refused";
    } catch (const Galat& g) {
        // An exception other than Galat is not caught here: it leaves the function before the two
        // checks below.
        for (const QString& p : potongan)
            EXPECT_TRUE(g.pesan().contains(p)) << "message \"" << g.pesan().toStdString() << "\" lacks \""
                                               << p.toStdString() << "\"";
    }
    EXPECT_EQ(sidikBerkas(db), sebelum) << "a refused save wrote to the file";
    EXPECT_TRUE(kunciBebas(db)) << "a refused save left the save lock taken";
}

}  // namespace selvantar::uji
