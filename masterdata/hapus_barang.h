#pragma once
// Deleting an item from the item list.
#include <QSqlDatabase>
#include <QString>

namespace selvantar {
struct Sesi;
}

namespace selvantar::barang {

// Deletes the item with that code. Refused, with the reason as a GalatData, while it has stock
// in the warehouse or on the shelf, or while the cashier program has a line of it not yet on
// the stock card or a sale of it not yet imported. Its stock-log rows and document lines stay.
void hapus(const QSqlDatabase& db, const QString& kode, const Sesi& sesi);

}  // namespace selvantar::barang
