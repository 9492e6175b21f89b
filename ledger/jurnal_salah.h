#pragma once
// Checks of the journals: journals of a date range whose debit and credit totals differ by
// more than 10, kept as the user's scratch rows `Jurnalsalah` for the grid and the printout;
// and journal lines whose header is missing.
#include <functional>
#include <optional>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace selvantar::ledger {

struct JurnalTidakBalance {
    QString nomor;
    QDate tanggal;
    QString noRef;
    QString keterangan;
    double selisih = 0.0;  // debit total − credit total, to two decimals
};

// Called now and then during a long search: items done, items in all.
using KemajuanCek = std::function<void(int selesai, int semua)>;

// A difference larger than this (either way) makes a journal unbalanced.
inline constexpr double batasSelisih = 10.0;

struct HasilCekBalance {
    int jumlahJurnal = 0;                  // headers dated in the range
    QList<JurnalTidakBalance> tidakBalance;  // in journal number order
};

// Judges every header dated from `dari` to `sampai` inclusive on its lines dated in the same
// range (a line dated outside it is left out of the sums). Replaces the user's scratch rows by
// the journals found, in one transaction, and returns them.
HasilCekBalance cariJurnalTidakBalance(const QSqlDatabase& db, const QString& userId, const QDate& dari,
                                       const QDate& sampai, const KemajuanCek& kemajuan = {});

// The user's scratch rows of the last search, in journal number order.
QList<JurnalTidakBalance> bacaJurnalTidakBalance(const QSqlDatabase& db, const QString& userId);

// The first journal line, in journal number order, whose number has no header; none when every
// line has one.
std::optional<QString> cariBarisTanpaKepala(const QSqlDatabase& db, const KemajuanCek& kemajuan = {});

}  // namespace selvantar::ledger
