#pragma once
// A statement kept prepared on its connection across saves. `sql::jalankan`, `sql::satuNilai` and
// `sql::jumlahBerubah` keep theirs by themselves; a statement run many times in one save, or a
// SELECT whose rows are read, takes its prepared statement for the span of a scope with
// `Perintah` instead of preparing it anew each time.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace selvantar::sql {

class Perintah {
public:
    // Takes the statement `teks` from the connection's store, or prepares it (throws when it does
    // not prepare).
    Perintah(const QSqlDatabase& db, const QString& teks);
    // Gives the statement back to the store, finished (reset), so it holds no rows and no lock.
    ~Perintah();
    Perintah(const Perintah&) = delete;
    Perintah& operator=(const Perintah&) = delete;

    // Runs it with these positional values; throws on failure. The rows are read from the query
    // returned, until the next run or the end of the scope.
    QSqlQuery& jalankan(const QVariantList& nilai = {});

private:
    QSqlDatabase db_;
    QString teks_;
    QSqlQuery q_;
    bool utuh_ = true;
};

}  // namespace selvantar::sql
