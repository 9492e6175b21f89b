#pragma once
// Sales orders as the sales window reads them.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace selvantar::order_jual {

// " History Bayar": every row of one customer's order chain (the first order and each further
// down payment) by number, with its date, remark, down payment (`debet`) and rest (`sisa`).
QSqlQuery riwayatBayar(const QSqlDatabase& db, const QString& kodePelanggan, const QString& kdOrder);

}  // namespace selvantar::order_jual
