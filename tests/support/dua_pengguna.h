#pragma once
// Two users on one company file. The shape every "someone else saved first" test takes:
//
//     uji::DuaPengguna dua(d);
//     auto dilihatA = bacaSesuatu(dua.a);       // A opens the document, picks, reads
//     simpanSesuatu(dua.b, ...);               // B saves first
//     uji::harusDitolak(dua.a, [&] { simpanSesuatu(dua.a, dilihatA); }, QStringLiteral("SO1"));
//
// `harusDitolak` checks the three things a refused save owes the user: a Galat whose text says
// what happened, every row of the file exactly as it was, and the save lock free.
#include <functional>
#include <string>
#include <vector>
#include <QSqlDatabase>
#include <QString>

#include "tests/support/database_uji.h"

namespace selvantar::uji {

// The second user "02", an accounting user with ADMIN's rights, unless the file has one already:
// saves ask their user's rights in the file.
void pastikanPenggunaKedua(const QSqlDatabase& db);

struct DuaPengguna {
    explicit DuaPengguna(const DatabaseUji& d)
        : a(d.sambungan(QStringLiteral("pengguna_a"))), b(d.sambungan(QStringLiteral("pengguna_b")))
    {
        pastikanPenggunaKedua(a);
    }
    QSqlDatabase a;
    QSqlDatabase b;
};

// One line per table of the file, "name: rows, hash of every value in rowid order". Equal
// before and after means nothing was written; on a difference the test output names the table.
std::vector<std::string> sidikBerkas(const QSqlDatabase& db);

// Runs `simpan` expecting a refusal: it must throw a Galat whose text contains every one of
// `potongan` (the document's number, say), write nothing and leave the save lock free.
void harusDitolak(const QSqlDatabase& db, const std::function<void()>& simpan, const QStringList& potongan);
inline void harusDitolak(const QSqlDatabase& db, const std::function<void()>& simpan, const QString& potongan)
{
    harusDitolak(db, simpan, QStringList{potongan});
}

}  // namespace selvantar::uji
