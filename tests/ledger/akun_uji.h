#pragma once
// Accounts of the template chart the ledger tests post to, and their running totals.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>

#include "core/angka.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/saldo.h"

namespace selvantar::uji {

inline const QString kKas = QStringLiteral("01.111");
inline const QString kBank = QStringLiteral("01.112");
inline const QString kPiutang = QStringLiteral("01.121");
inline const QString kHutang = QStringLiteral("02.111");
inline const QString kModal = QStringLiteral("03.111");
inline const QString kLaba = QStringLiteral("03.122");  // named by the 'rl' link
inline const QString kPenjualan = QStringLiteral("04.111");
inline const QString kHpp = QStringLiteral("05.111");
inline const QString kGaji = QStringLiteral("06.121");

struct Total {
    double debet1 = 0, kredit1 = 0, saldo1 = 0;
};

inline Total total(const QSqlDatabase& db, const QString& perkiraan)
{
    QSqlQuery q =
        sql::jalankan(db, QStringLiteral("SELECT debet1, kredit1, saldo1 FROM coa WHERE perkiraan = ?"), {perkiraan});
    if (!q.next())
        ADD_FAILURE() << "no account " << perkiraan.toStdString();
    return {q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble()};
}

inline void harapTotal(const QSqlDatabase& db, const QString& perkiraan, Total harap)
{
    const Total t = total(db, perkiraan);
    EXPECT_TRUE(angka::sama(t.debet1, harap.debet1)) << perkiraan.toStdString() << " debet1 " << t.debet1;
    EXPECT_TRUE(angka::sama(t.kredit1, harap.kredit1)) << perkiraan.toStdString() << " kredit1 " << t.kredit1;
    EXPECT_TRUE(angka::sama(t.saldo1, harap.saldo1)) << perkiraan.toStdString() << " saldo1 " << t.saldo1;
}

// The account's totals moved from `sebelum` by `geser`.
inline void harapGeser(const QSqlDatabase& db, const QString& perkiraan, const Total& sebelum, Total geser)
{
    harapTotal(db, perkiraan,
               {sebelum.debet1 + geser.debet1, sebelum.kredit1 + geser.kredit1, sebelum.saldo1 + geser.saldo1});
}

// Every account's running totals as one text each, in account order.
inline QStringList semuaTotal(const QSqlDatabase& db)
{
    QStringList hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan || printf(' %.2f %.2f %.2f', debet1, kredit1, "
                                                   "saldo1) FROM coa ORDER BY perkiraan"));
    while (q.next())
        hasil << q.value(0).toString();
    return hasil;
}

// The end of a posting test: a full recompute changes no account's totals.
inline void harapHitungUlangSama(const QSqlDatabase& db, const QString& userId)
{
    const QStringList sebelum = semuaTotal(db);
    Simpanan s(db, userId);
    ledger::hitungUlangPenuh(s);
    s.selesai();
    EXPECT_EQ(semuaTotal(db), sebelum);
}

}  // namespace selvantar::uji
