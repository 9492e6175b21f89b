#pragma once
// Accounts of the template chart the ledger tests post to, and their running totals.
#include <gtest/gtest.h>

#include <functional>

#include <QSqlQuery>
#include <QStringList>

#include "core/angka.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "ledger/saldo.h"
#include "tests/support/database_uji.h"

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
inline const QString kGiroMasuk = QStringLiteral("01.122");   // the 'bg' link
inline const QString kGiroKeluar = QStringLiteral("02.112");  // the 'hg' link
inline const QString kBiayaGiro = QStringLiteral("06.126");   // the 'ag' link

// Runs `tulis` in one save of the user on that connection: the shape of every two-user step.
inline void simpanSebagai(const QSqlDatabase& db, const QString& userId, const std::function<void(Simpanan&)>& tulis)
{
    Simpanan s(db, userId);
    tulis(s);
    s.selesai();
}

// A general journal ("um") of these lines on that day, saved as user "01"; its number.
inline QString tulisJurnal(const QSqlDatabase& db, const QDate& tanggal, QList<ledger::BarisJurnal> baris,
                           const QString& keterangan = {})
{
    ledger::Jurnal j;
    j.tanggal = tanggal;
    j.kode = QStringLiteral("um");
    j.keterangan = keterangan;
    j.baris = std::move(baris);
    Simpanan s(db, QStringLiteral("01"));
    const QString nomor = ledger::tulisJurnal(s, j);
    s.selesai();
    return nomor;
}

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

// Every account's totals, one "account debet1 kredit1 saldo1" text each, to two decimals.
inline QStringList semuaTotalTeks(const QSqlDatabase& db)
{
    QStringList hasil;
    QSqlQuery q =
        sql::jalankan(db, QStringLiteral("SELECT perkiraan, debet1, kredit1, saldo1 FROM coa ORDER BY perkiraan"));
    while (q.next())
        hasil << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), angka::standar(q.value(1).toDouble()),
                                                   angka::standar(q.value(2).toDouble()),
                                                   angka::standar(q.value(3).toDouble()));
    return hasil;
}

// The postings so far left every account where a full recompute from the journal puts it.
inline void harapHitungUlangTetap(const QSqlDatabase& db)
{
    const QStringList sebelum = semuaTotalTeks(db);
    Simpanan s(db, QStringLiteral("01"));
    ledger::hitungUlangPenuh(s);
    s.selesai();
    EXPECT_EQ(semuaTotalTeks(db), sebelum);
}

}  // namespace selvantar::uji
