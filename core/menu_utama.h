#pragma once
// What the main window and its launcher read when they load, and the checks of two menu items.
// The order tables belong to sales and purchases; the main window only reads their due dates and
// marks expired orders.
#include <optional>
#include <utility>
#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace selvantar::utama {

// The company's name from the first `perusahaan` row; empty optional when there is no row.
std::optional<QString> namaPerusahaan(const QSqlDatabase& db);

enum class Order {
    Jual,  // sales orders (`horjual`)
    Beli,  // purchase orders (`horbeli`)
};

// An open order ('b') is due for delivery on that day.
bool adaOrderDikirim(const QSqlDatabase& db, Order order, const QDate& hari);

// The delivery dates an order list opens on: from the earliest open order's ('b') to the latest's,
// taking in `hari` (today), so that every open order shows, overdue or due later.
std::pair<QDate, QDate> rentangKirimTerbuka(const QSqlDatabase& db, Order order, const QDate& hari);

// Marks every open order whose expiry date is that day or earlier as expired ('k'), so an order
// that expired while the program was not started does not stay open. Returns how many changed.
int tandaiKadaluwarsa(const QSqlDatabase& db, Order order, const QDate& hari);

// At least one item exists (the stock count needs one).
bool adaBarang(const QSqlDatabase& db);

// A below-cost sale waits for approval (`cekhpp` row with status 'k').
bool adaKonfirmasiHarga(const QSqlDatabase& db);

}  // namespace selvantar::utama
