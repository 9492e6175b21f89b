#pragma once
// A large page cache on a connection for the length of a long rewrite.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "core/sql.h"

namespace selvantar::ledger {

// A large page cache for the length of a long rewrite: a rebuild reads the lines of one account
// scattered over the whole journal, coming back to the same pages again and again; a purge deletes
// rows whose entries lie all over an index (the stock log's by item), and with the default cache
// each of its saves would write pages out and flush the journal many times before its commit. The
// connection's own size is set back afterwards and the memory given back.
class CacheBesar {
public:
    explicit CacheBesar(const QSqlDatabase& db) : db_(db)
    {
        lama_ = sql::satuNilai(db_, QStringLiteral("PRAGMA cache_size")).value_or(QVariant(-2000)).toLongLong();
        // PRAGMA takes no bound parameters; the values are our own numbers.
        sql::jalankan(db_, QStringLiteral("PRAGMA cache_size = %1").arg(kKib));
    }
    ~CacheBesar()
    {
        QSqlQuery q(db_);
        q.exec(QStringLiteral("PRAGMA cache_size = %1").arg(lama_));
        q.exec(QStringLiteral("PRAGMA shrink_memory"));
    }
    CacheBesar(const CacheBesar&) = delete;
    CacheBesar& operator=(const CacheBesar&) = delete;

    static constexpr qint64 kKib = -131072;  // 128 MiB

private:
    QSqlDatabase db_;
    qint64 lama_ = -2000;
};

}  // namespace selvantar::ledger
