#pragma once
// Giro rows for the register's tests: one added as a writer would have left it, and rows read
// back as one text each.
#include <QSqlDatabase>
#include <QString>

#include "core/sql.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"

namespace selvantar::uji {

// A giro in state `status`, received 1 March 2026 from customer C, due 1 April, reference "REF".
inline void tambahGiro(const QSqlDatabase& db, const QString& nomor, const QString& noBg, const QString& status,
                       double jumlah, const QString& pemasok = {},
                       const QString& pelanggan = QStringLiteral("Pelanggan C"))
{
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO bg (nomor, no_bg, kode_pelanggan, pelanggan, pemasok, tgl_terima, "
                                 "tgl_cair, jumlah, no_ref, Status) VALUES (?, ?, 'C', ?, ?, '2026-03-01', "
                                 "'2026-04-01', ?, 'REF', ?)"),
                  {nomor, noBg, pelanggan, pemasok, jumlah, status});
}

// The giros the searches run over: received A, B, C, F ('mb', 1 + 2 + 4 + 32), issued D, G ('kb',
// 8 + 64) and a cleared E; the partner's name in both pairs.
inline void isiGiroCari(const QSqlDatabase& db)
{
    const struct {
        const char* nomor;
        const char* noBg;
        const char* status;
        const char* mitra;
        double jumlah;
    } giros[] = {{"A", "112", "mb", "O'Neil", 1}, {"B", "x12y", "mb", "Budi", 2}, {"C", "21", "mb", "Sari", 4},
                 {"D", "12", "kb", "O'Neil", 8},  {"E", "120", "ms", "Budi", 16}, {"F", "5%", "mb", "Tono", 32},
                 {"G", "99", "kb", "Budi", 64}};
    for (const auto& g : giros)
        tambahGiro(db, QLatin1String(g.nomor), QLatin1String(g.noBg), QLatin1String(g.status), g.jumlah,
                   QLatin1String(g.mitra), QLatin1String(g.mitra));
}

// Every column but `nomor` of the giro, joined by "|" (a missing value empty).
inline QString barisGiro(const QSqlDatabase& db, const QString& nomor)
{
    const auto v = sql::satuNilai(
        db,
        QStringLiteral("SELECT ifnull(no_bg,'') || '|' || ifnull(Bank,'') || '|' || ifnull(nama_bank,'') || '|' || "
                       "ifnull(kode_pelanggan,'') || '|' || ifnull(pelanggan,'') || '|' || ifnull(kode_pemasok,'') || "
                       "'|' || ifnull(pemasok,'') || '|' || ifnull(tgl_terima,'') || '|' || ifnull(tgl_cair,'') || "
                       "'|' || ifnull(tgl_dicairkan,'') || '|' || ifnull(jumlah,'') || '|' || ifnull(perkiraan,'') "
                       "|| '|' || ifnull(deskripsi,'') || '|' || ifnull(tipe,'') || '|' || ifnull(no_ref,'') || "
                       "'|' || ifnull(Status,'') FROM bg WHERE nomor = ?"),
        {nomor});
    return v ? v->toString() : QString();
}

// Every giro, `nomor` first, in the order written.
inline QString semuaGiro(const QSqlDatabase& db)
{
    QString hasil;
    for (const QString& nomor : kolom(db, QStringLiteral("SELECT nomor FROM bg ORDER BY rowid")))
        hasil += nomor + QLatin1Char('=') + barisGiro(db, nomor) + QLatin1Char('\n');
    return hasil;
}

// Everything a giro's clearing can write: the number of journal and book rows, user 01's GL, KM
// and BM counters, every giro and every account's totals. Equal before and after: nothing written.
inline QString semuaTertulis(const QSqlDatabase& db)
{
    const auto v = sql::satuNilai(
        db, QStringLiteral("SELECT (SELECT COUNT(*) FROM hjurnal) || ' ' || (SELECT COUNT(*) FROM djurnal) || ' ' || "
                           "(SELECT COUNT(*) FROM hkasbank) || ' ' || (SELECT COUNT(*) FROM hbank) || ' ' || "
                           "(SELECT COUNT(*) FROM dkasbank) || ' ' || (SELECT GL || ' ' || KM || ' ' || BM FROM hitung "
                           "WHERE user_id = '01')"));
    return v->toString() + QLatin1Char('\n') + semuaGiro(db) + semuaTotalTeks(db).join(QLatin1Char('\n'));
}

}  // namespace selvantar::uji
