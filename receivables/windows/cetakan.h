#pragma once
// How the receivable and payable windows show a printout: the report built by a printout
// service (receivables/cetak_pos.h), the signature block from the company row, the preview.
#include <functional>
#include <QSqlDatabase>

#include "platform/report/laporan.h"

class QWidget;

namespace selvantar {

// Shows the report `buat` makes, signed. A failing query or layout is said with its reason
// (title "Pesan") and nothing is shown; false then.
bool tampilkanCetakan(QWidget* induk, const QSqlDatabase& db, const std::function<platform::laporan::Laporan()>& buat);

}  // namespace selvantar
