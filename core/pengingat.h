#pragma once
// The due-date reminder's question: is anything due on a day? The receivable and payable tables
// belong to the receivables folder; the reminder only reads their due dates.
#include <QDate>
#include <QSqlDatabase>

namespace selvantar::pengingat {

enum class Jenis {
    Piutang,  // receivables customers should pay (`piutang`)
    Hutang,   // payables the business should pay (`hutang`)
};

// An open document ('b') of that kind falls due on that very day.
bool adaJatuhTempo(const QSqlDatabase& db, Jenis jenis, const QDate& hari);

}  // namespace selvantar::pengingat
