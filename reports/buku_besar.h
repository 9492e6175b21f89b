#pragma once
// The ledger reports over a date range (both days included): of one account, the general ledger
// by day and the flow to its counter accounts; of every account, the journal, the journal recap
// and the ledgers with each line's running balance. They only read the journal: each is one
// query whose rows the layout groups, computed per run so that no user's report touches another's.
#include <QDate>
#include <QMap>
#include <QSqlDatabase>
#include <QString>

#include "platform/report/laporan.h"

namespace selvantar::reports {

class BingkaiCetak;

enum class LaporanAkun {
    BukuBesar,  // `rdbesar`: the account's lines with a journal header, summed per date; the
                // movement is debit − credit whatever the account
    Arus,       // `ArusKas`: for each of the account's lines with a header, the other lines of
                // its journal (any date), per counter account and description
};

enum class LaporanJurnal {
    Harian,     // `rjurnal`: every line with a header, grouped per journal
    Rekap,      // `rekapjurnal`: the lines summed per account and line description
    BukuBantu,  // `rbbantu`: every line with a header under its account and description, by
                // date and journal number, with the account's balance carried down them
};

// The rows the layout binds. Throws GalatDatabase.
platform::laporan::DataLaporan barisLaporanAkun(const QSqlDatabase& db, LaporanAkun jenis, const QString& perkiraan,
                                                const QDate& dari, const QDate& sampai);
platform::laporan::DataLaporan barisLaporanJurnal(const QSqlDatabase& db, LaporanJurnal jenis, const QDate& dari,
                                                  const QDate& sampai);

// The texts of a one-account report's page header, as the window shows them.
struct TeksAkun {
    QString mulai, sampai;  // the range
    QString perkiraan, nama;
};

// The reports ready to show, with the range as the window shows it.
platform::laporan::Laporan laporanAkun(const BingkaiCetak& bingkai, LaporanAkun jenis, const QDate& dari,
                                       const QDate& sampai, const TeksAkun& teks);
platform::laporan::Laporan laporanJurnal(const BingkaiCetak& bingkai, LaporanJurnal jenis, const QDate& dari,
                                         const QDate& sampai, const QString& teksMulai, const QString& teksSampai);

}  // namespace selvantar::reports
