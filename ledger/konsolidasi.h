#pragma once
// Consolidation: one month's account movements of this database sent as one journal into
// another company database of this program (the target). Each account that takes part names
// its counterpart in the target's chart in its column `Link`.
//
//     hitungMutasi(simpanan, bulan, tahun);                 // month sums into debet2/kredit2/saldo2
//     DatabaseTujuan tujuan(sumber, path);                  // the target, on its own connection
//     cekLink(sumber, tujuan.db());                         // every counterpart is there
//     konsolidasi(sumber, userId, tujuan.db(), tanggal, keterangan);
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include "core/database.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::ledger {

// The refusal of a target that cannot be used.
QString pesanTujuanTidakDitemukan();

// The target database, open on a connection of its own while this object lives.
class DatabaseTujuan : public database::FileLain {
public:
    // Opens the file at `path` after checking it is a database of this program with the
    // database password. Throws GalatData (pesanTujuanTidakDitemukan) when it is not, when it
    // cannot be opened, or when it is the file `sumber` works on.
    DatabaseTujuan(const QSqlDatabase& sumber, const QString& path);
};

// The month's movement of every detail account: debet2 and kredit2 become the sums of the
// debits and credits of its lines dated in that month, saldo2 the balance by the class's
// normal side (accounts of an unknown class keep theirs). Lines on accounts of other levels
// are not counted. Runs inside the save `simpanan`.
void hitungMutasi(Simpanan& simpanan, int bulan, int tahun);

// An account that takes part: it has a `Link` and a month balance (saldo2) other than 0.
struct AkunKonsolidasi {
    QString perkiraan;
    QString deskripsi;
    QString link;
    double debet2 = 0.0;
    double kredit2 = 0.0;
    double saldo2 = 0.0;
};

// The accounts that take part, of any level, in table order.
QList<AkunKonsolidasi> akunKonsolidasi(const QSqlDatabase& sumber);

// Checks that accounts take part and every one of them has its counterpart in the target.
// Throws GalatData "Link perkiraan tujuan belum diisi !" when none takes part, or
// "Perkiraan tujuan untuk perkiraan <NAME> tidak ditemukan !" (the name in capitals) at the
// first one missing.
void cekLink(const QSqlDatabase& sumber, const QSqlDatabase& tujuan);

// Writes the consolidation journal into the target: header with a new "GL" number from the
// user's counter in the source, reference "Konsolidasi", status 'ko'; per account up to two
// lines, its month debits and its month credits, on its counterpart. The target's account
// totals are not moved. The source's save lock is held throughout and the target's journal is
// written in one transaction there, after every counterpart was found; nothing is written
// when one is missing. Throws GalatData for empty input, no account or a missing counterpart,
// KunciTerpakai when either database is saving. Returns the journal number.
QString konsolidasi(const QSqlDatabase& sumber, const QString& userId, const QSqlDatabase& tujuan,
                    const QDate& tanggal, const QString& keterangan);

}  // namespace selvantar::ledger
