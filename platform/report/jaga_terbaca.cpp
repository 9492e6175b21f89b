/*
 * Tells whether another connection's save changed days already read. The constructor collects the
 * tables the report's statements read and builds one query over their marks. For each piece
 * bacaTanda fetches the totals, then berubahSejak compares them with the previous piece's and
 * keeps the new total, so the two go in that order.
 */
#include "platform/report/jaga_terbaca.h"

#include <cstring>
#include <utility>

#include <QSet>

#include <sqlite3.h>

#include "core/sql.h"

namespace selvantar::platform::laporan {

namespace {

// Notes each table of the file's own that a statement reads while it is prepared.
int catatTabelDibaca(void* tabel, int aksi, const char* nama, const char*, const char* skema, const char*)
{
    if (aksi == SQLITE_READ && nama && skema && std::strcmp(skema, "main") == 0)
        static_cast<QSet<QString>*>(tabel)->insert(QString::fromUtf8(nama).toLower());
    return SQLITE_OK;
}

}  // namespace

qint64 versiData(sqlite3* h)
{
    sql::Pernyataan q(h, QStringLiteral("PRAGMA data_version"));
    return q.langkah() ? sqlite3_column_int64(q.p(), 0) : 0;
}

JagaTerbaca::JagaTerbaca(sqlite3* h, const QStringList& perintah, QString bawah) : bawah_(std::move(bawah))
{
    QSet<QString> tabel;
    // Preparing is enough to make SQLite report the tables; the statements are never stepped.
    sqlite3_set_authorizer(h, catatTabelDibaca, &tabel);
    for (const QString& p : perintah) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, p.toUtf8().constData(), -1, &st, nullptr);
        sqlite3_finalize(st);
    }
    // The callback holds a pointer to the local `tabel`, so it must be removed before the
    // constructor returns.
    sqlite3_set_authorizer(h, nullptr, nullptr);
    tabel_ = tabel.values();
    QStringList tanya;
    for (qsizetype i = 0; i < tabel_.size(); ++i)
        tanya << QStringLiteral("?");
    // TOTAL gives 0 rather than NULL when no mark matches.
    perintah_ = QStringLiteral("SELECT TOTAL(CASE WHEN tanggal < ? THEN kali END), TOTAL(kali) FROM tanggal_berubah "
                               "WHERE tanggal >= ? AND tanggal < ? AND tabel IN (%1)")
                    .arg(tanya.join(QLatin1Char(',')));
    sqlite3_stmt* st = nullptr;
    ada_ = !tabel_.isEmpty() && sqlite3_prepare_v2(h, perintah_.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK;
    sqlite3_finalize(st);
}

void JagaTerbaca::bacaTanda(sqlite3* h, const QDate& awal, const QDate& akhir)
{
    if (!ada_)
        return;
    sql::Pernyataan q(h, perintah_);
    q.ikat(1, awal.toString(Qt::ISODate));
    q.ikat(2, bawah_);
    q.ikat(3, akhir.toString(Qt::ISODate));
    for (qsizetype i = 0; i < tabel_.size(); ++i)
        q.ikat(int(i) + 4, tabel_[i]);
    if (q.langkah())
        tanda_ = {sqlite3_column_double(q.p(), 0), sqlite3_column_double(q.p(), 1)};
}

bool JagaTerbaca::berubahSejak(qint64 versi)
{
    const bool pertama = !versi_;
    const bool lain = versi_ && *versi_ != versi;
    versi_ = versi;
    // Kept before the early returns, so each piece becomes the next one's baseline. If days 1 to
    // 10 totalled 5 and the next piece finds 6 over them, they changed.
    const double sebelumnya = tandaTerbaca_;
    tandaTerbaca_ = tanda_.semua;
    if (pertama || !lain)
        return false;
    return !ada_ || tanda_.terbaca != sebelumnya;
}

}  // namespace selvantar::platform::laporan
