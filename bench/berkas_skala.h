#pragma once
// A company file of a busy shop over several years, made in a minute or two by bulk SQL rather
// than by saving each document: the rows have the shapes the saves write (a sale's header and
// lines, its journal of four lines, a stock-log row per line with the item's running balance, the
// receivable of a credit sale and its receipt a month later, purchases that restock the items,
// three cash expenses a day), dated day by day from 1 January 2022 with entry order following the
// dates. The running totals are then set by the program's own full recompute, and the file is
// checked as the program's books are: SQLite's quick check, every journal balanced, every
// account's totals equal to its lines, every item's stock equal to its last stock-log balance.
//
// Per day: 250 sales (200 invoices, 50 imported cashier sales; 1-6 lines; a quarter of the
// invoices on credit), 14 purchases of 8 lines, 3 expenses. Five years come to about 452,000
// sales, 2.1 million journal lines and 1.6 million stock-log rows.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace selvantar::bench {

// The first day of every scale file.
inline QDate awalSkala() { return QDate(2022, 1, 1); }

// Writes a fresh company file of `hari` days at `path` (replaced when it exists).
void buatBerkasSkala(const QString& path, int hari);

// The file's complaints against the checks above; empty when it passes them all.
QStringList periksaBerkasSkala(const QSqlDatabase& db);

}  // namespace selvantar::bench
