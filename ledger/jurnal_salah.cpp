/*
 * Searches stored journals for two kinds of error. One search sums the lines of each header in a
 * date range, keeps the journals past the limit and replaces the user's Jurnalsalah rows with
 * them, which a later call can read back without searching again. The other walks the lines for a
 * number that no header has, and writes nothing. Both report progress through the same helper.
 */
#include "ledger/jurnal_salah.h"

#include <QSet>
#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::ledger {
namespace {

// How often a long walk reports its progress.
constexpr int kLangkahKemajuan = 500;

void lapor(const KemajuanCek& kemajuan, int selesai, int semua)
{
    // For 1200 items the callback runs at 500, 1000 and 1200. An empty callback is skipped.
    if (kemajuan && (selesai % kLangkahKemajuan == 0 || selesai == semua))
        kemajuan(selesai, semua);
}

QDate tanggalDari(const QVariant& v) { return QDate::fromString(v.toString().left(10), Qt::ISODate); }

}  // namespace

HasilCekBalance cariJurnalTidakBalance(const QSqlDatabase& db, const QString& userId, const QDate& dari,
                                       const QDate& sampai, const KemajuanCek& kemajuan)
{
    // Dates are compared as text, and "2024-01-31 15:00" sorts after "2024-01-31". Ending before
    // 2024-02-01 keeps such a journal in the range.
    const QString awal = dari.toString(Qt::ISODate);
    const QString akhir = sampai.addDays(1).toString(Qt::ISODate);  // dates may carry a time

    // Sums in double precision: large amounts keep their cents.
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT h.nomor, h.tanggal, h.no_ref, h.keterangan, IFNULL(s.d, 0), IFNULL(s.k, 0) "
                       "FROM hjurnal h LEFT JOIN "
                       "(SELECT nomor, TOTAL(debet) AS d, TOTAL(kredit) AS k FROM djurnal "
                       " WHERE tanggal >= ? AND tanggal < ? GROUP BY nomor) s ON s.nomor = h.nomor "
                       "WHERE h.tanggal >= ? AND h.tanggal < ? ORDER BY h.nomor, h.rowid"),
        {awal, akhir, awal, akhir});
    struct Kepala {
        JurnalTidakBalance j;
        double debet, kredit;
    };
    // Collected in full first, because the progress reports need the total.
    QList<Kepala> kepala;
    while (sql::lanjut(q)) {
        kepala.append({{q.value(0).toString(), tanggalDari(q.value(1)), q.value(2).toString(), q.value(3).toString(), 0.0},
                       q.value(4).toDouble(),
                       q.value(5).toDouble()});
    }

    HasilCekBalance hasil;
    // Headers without lines in the range are counted too: the LEFT JOIN gives them two zero sums,
    // so they are never listed as unbalanced.
    hasil.jumlahJurnal = int(kepala.size());
    for (int i = 0; i < kepala.size(); ++i) {
        const double selisih = angka::bulat2(kepala[i].debet - kepala[i].kredit);
        // The limit itself still passes: a difference of 10.00 is accepted, 10.01 or -10.01 is
        // listed.
        if (selisih > batasSelisih || selisih < -batasSelisih) {
            JurnalTidakBalance j = kepala[i].j;
            j.selisih = selisih;
            hasil.tidakBalance << j;
        }
        lapor(kemajuan, i + 1, hasil.jumlahJurnal);
    }

    // Runs even when nothing was found, so a search without results clears the rows of the one
    // before.
    dalamTransaksi(db, [&] {
        sql::jalankan(db, QStringLiteral("DELETE FROM Jurnalsalah WHERE user_id = ?"), {userId});
        for (const JurnalTidakBalance& j : std::as_const(hasil.tidakBalance))
            sql::jalankan(db,
                          QStringLiteral("INSERT INTO Jurnalsalah (user_id, nomor, tanggal, no_ref, keterangan, selisih) "
                                         "VALUES (?, ?, ?, ?, ?, ?)"),
                          {userId, j.nomor, j.tanggal.toString(Qt::ISODate), j.noRef, j.keterangan, j.selisih});
    });
    return hasil;
}

QList<JurnalTidakBalance> bacaJurnalTidakBalance(const QSqlDatabase& db, const QString& userId)
{
    QList<JurnalTidakBalance> hasil;
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT nomor, tanggal, no_ref, keterangan, selisih FROM Jurnalsalah "
                                               "WHERE user_id = ? ORDER BY nomor, ID"),
                                {userId});
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), tanggalDari(q.value(1)), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toDouble()});
    return hasil;
}

std::optional<QString> cariBarisTanpaKepala(const QSqlDatabase& db, const KemajuanCek& kemajuan)
{
    // Numbers compare without regard to case, as the database compares them.
    QSet<QString> kepala;
    {
        // Headers with a NULL number are left out: they would read as empty text and vouch for a
        // line that has no number.
        QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT DISTINCT nomor FROM hjurnal WHERE nomor IS NOT NULL"));
        while (sql::lanjut(q))
            kepala.insert(q.value(0).toString().toUpper());
    }
    // COUNT(*) yields a row even for an empty table, so the result can be dereferenced.
    const int semua = sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM djurnal"))->toInt();
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT nomor FROM djurnal ORDER BY nomor, ID"));
    int selesai = 0;
    while (sql::lanjut(q)) {
        const QString nomor = q.value(0).toString();
        // A line without a number comes back as an empty string, which is still a find; callers
        // must test the optional, not the text. This return skips the closing progress report.
        if (!kepala.contains(nomor.toUpper()))
            return nomor;
        lapor(kemajuan, ++selesai, semua);
    }
    return std::nullopt;
}

}  // namespace selvantar::ledger
