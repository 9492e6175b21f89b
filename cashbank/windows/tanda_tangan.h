#pragma once
// The signature block that every printed layout of cash and bank and of receivables and
// payables ends with: three columns (left, centre, right), each with two caption lines
// (`lbllt`/`lbllb`, `lblct`/`lblcb`, `lblrt`/`lblrb`), a signatory's name (`lblKetua`,
// `lblBendahara`, `lblManajer`) and the line under it (`lblNoKetua`, `lblNoBendahara`,
// `lblNoManajer`). One function fills them from the company row, so every slip, recap and list
// signs the same way:
//
//     laporan::Laporan r = laporan::Laporan::muat("PostingLunas");
//     isiTandaTangan(r, db);
#include <QSqlDatabase>

#include "platform/report/laporan.h"

namespace selvantar {

// Sets the twelve signature labels of `laporan` from the company row, each column's text
// unchanged. While the company table is empty the layout's design captions stay. Throws
// GalatLaporan when the layout lacks one of the labels.
void isiTandaTangan(platform::laporan::Laporan& laporan, const QSqlDatabase& db);

}  // namespace selvantar
