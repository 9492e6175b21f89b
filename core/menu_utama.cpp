/*
 * Answers yes-or-no and range questions about orders, items and approvals, each with one SQL
 * statement, and keeps no state between calls. The order functions share tabel() and treat status
 * 'b' as open. Only tandaiKadaluwarsa writes: orders it moves to 'k' no longer count in
 * adaOrderDikirim or rentangKirimTerbuka, so calling it first changes their answers.
 */
#include "core/menu_utama.h"

#include <algorithm>

#include <QSqlQuery>

#include "core/sql.h"

namespace selvantar::utama {
namespace {

// SQL cannot bind a table name, so it goes into the text from these two literals.
QString tabel(Order order) { return order == Order::Jual ? QStringLiteral("horjual") : QStringLiteral("horbeli"); }

QString iso(const QDate& hari) { return hari.toString(Qt::ISODate); }

}  // namespace

std::optional<QString> namaPerusahaan(const QSqlDatabase& db)
{
    const auto nama = sql::satuNilai(db, QStringLiteral("SELECT nama FROM perusahaan ORDER BY rowid LIMIT 1"));
    if (!nama)
        return std::nullopt;
    return nama->toString();
}

// Dates are ISO text, with or without a time: "that day" is from the day's start to the next's.
bool adaOrderDikirim(const QSqlDatabase& db, Order order, const QDate& hari)
{
    return sql::satuNilai(db,
                          QStringLiteral("SELECT 1 FROM %1 WHERE status = 'b' AND tgl_kirim >= ? AND tgl_kirim < ? "
                                         "LIMIT 1")
                              .arg(tabel(order)),
                          {iso(hari), iso(hari.addDays(1))})
        .has_value();
}

std::pair<QDate, QDate> rentangKirimTerbuka(const QSqlDatabase& db, Order order, const QDate& hari)
{
    // Cutting to ten characters drops any time of day, so MIN and MAX compare plain days.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT MIN(substr(tgl_kirim, 1, 10)), MAX(substr(tgl_kirim, 1, 10)) FROM %1 "
                           "WHERE status = 'b' AND tgl_kirim IS NOT NULL AND tgl_kirim <> ''")
                .arg(tabel(order)));
    // Both ends start at hari and only widen: with hari the 10th and open orders from the 3rd to
    // the 7th, the result is the 3rd to the 10th. Without open orders both values are NULL, parse
    // as invalid dates, and hari stays.
    std::pair<QDate, QDate> rentang{hari, hari};
    if (sql::lanjut(q)) {
        const QDate awal = QDate::fromString(q.value(0).toString(), Qt::ISODate);
        const QDate akhir = QDate::fromString(q.value(1).toString(), Qt::ISODate);
        if (awal.isValid())
            rentang.first = std::min(awal, hari);
        if (akhir.isValid())
            rentang.second = std::max(akhir, hari);
    }
    return rentang;
}

int tandaiKadaluwarsa(const QSqlDatabase& db, Order order, const QDate& hari)
{
    // Empty text sorts before every date, so without the <> '' test an order with no expiry would
    // be marked.
    return sql::jumlahBerubah(db,
                              QStringLiteral("UPDATE %1 SET status = 'k' WHERE status = 'b' "
                                             "AND kadaluwarsa IS NOT NULL AND kadaluwarsa <> '' AND kadaluwarsa < ?")
                                  .arg(tabel(order)),
                              {iso(hari.addDays(1))});
}

bool adaBarang(const QSqlDatabase& db)
{
    return sql::satuNilai(db, QStringLiteral("SELECT 1 FROM barang LIMIT 1")).has_value();
}

bool adaKonfirmasiHarga(const QSqlDatabase& db)
{
    return sql::satuNilai(db, QStringLiteral("SELECT 1 FROM cekhpp WHERE Status = 'k' LIMIT 1")).has_value();
}

}  // namespace selvantar::utama
