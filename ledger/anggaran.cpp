/*
 * Reads and writes the twelve monthly amounts and their year in an account's own row. Both
 * directions build their column names from the same helper, so index 0 is b1 and index 11 is b12
 * whichever way the amounts travel.
 */
#include "ledger/anggaran.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::ledger {
namespace {

// b1 ... b12 as a column list, from the fixed count of months.
QStringList kolomBulan()
{
    QStringList kolom;
    for (int i = 1; i <= 12; ++i)
        kolom << QStringLiteral("b%1").arg(i);
    return kolom;
}

}  // namespace

std::optional<Anggaran> bacaAnggaran(const QSqlDatabase& db, const QString& perkiraan, const QString& tahun)
{
    // The year is part of the condition, so an account holding 2023 yields no row when asked for
    // 2024, rather than the wrong year's amounts.
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT %1 FROM coa WHERE perkiraan = ? AND tahun = ? LIMIT 1")
                                    .arg(kolomBulan().join(QStringLiteral(", "))),
                                {perkiraan, tahun.trimmed()});
    if (!sql::lanjut(q))
        return std::nullopt;
    Anggaran a{};
    for (int i = 0; i < 12; ++i)
        a[i] = q.value(i).toDouble();
    return a;
}

void simpanAnggaran(Simpanan& simpanan, const QString& perkiraan, const QString& tahun, const Anggaran& jumlah)
{
    // Budgets are kept from the balance list, and answer to its right.
    simpanan.periksaHak({hak::saldoPerkiraan});
    static const QRegularExpression empatAngka(QStringLiteral("^\\d{4}$"));
    // The checks run before any SQL, so a refused call leaves the row as it was.
    if (perkiraan.trimmed().isEmpty())
        throw GalatData(QStringLiteral("Proses penyimpanan gagal!"));
    if (!empatAngka.match(tahun.trimmed()).hasMatch())
        throw GalatData(QStringLiteral("Masih ada data yang belum diisi!"));
    QStringList set;
    QVariantList nilai;
    const QStringList kolom = kolomBulan();
    for (int i = 0; i < 12; ++i) {
        // Names and values grow in step: twelve amounts, then the year, then the account number
        // for the WHERE, fourteen values for fourteen placeholders.
        set << kolom[i] + QStringLiteral(" = ?");
        nilai << jumlah[i];
    }
    set << QStringLiteral("tahun = ?");
    nilai << tahun.trimmed() << perkiraan;
    const int berubah = sql::jumlahBerubah(
        simpanan.db(), QStringLiteral("UPDATE coa SET %1 WHERE perkiraan = ?").arg(set.join(QStringLiteral(", "))), nilai);
    // The update never inserts, so zero rows means that no account has this number.
    if (berubah == 0)
        throw GalatData(QStringLiteral("Proses penyimpanan gagal!"));
}

}  // namespace selvantar::ledger
