#pragma once
// The bank grid of the list window and of the picker: read-only, whole rows chosen one at a
// time, a row per bank with the columns each window shows.
#include <functional>
#include <QStringList>
#include <QVector>

#include "cashbank/bank.h"

class QTableWidget;
class QWidget;

namespace selvantar::gridbank {

QTableWidget* buat(QWidget* induk, const QStringList& judul);

// Replaces the rows: one per bank, its texts as `kolom` gives them.
void isi(QTableWidget* grid, const QVector<bank::Bank>& daftar,
         const std::function<QStringList(const bank::Bank&)>& kolom);

}  // namespace selvantar::gridbank
