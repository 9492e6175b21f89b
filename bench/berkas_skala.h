#pragma once
// A company file of a busy shop over several years, made in a minute or two by bulk SQL rather
// than by saving each document. The shop's own records (company, bank, 2,000 items with 200 on
// hand, 1,001 customers, 10 suppliers, users 01 to 08, the opening journals) are entered through
// the services; every document after them is written as its save writes it: the same tables,
// columns, texts and numbers from the users' counters (sales invoices of type 'jl' with their
// lines, stock-log rows, sales and cost journals and the receivables of credit sales; purchases
// with their lines, stock-log rows, journal and payables; receipts and supplier payments with
// their settlement lines, cash-book entries and journals; cash expenses), each journal line
// described by its account's name. Entry order follows the dates. The running totals are then set
// by the program's own full recompute, and the file is checked: SQLite's quick check, every
// journal balanced, every account's totals equal to its lines, every item's stock equal to its
// last stock-log balance, the receivable, payable and inventory accounts equal to the open items
// and the stock, and rows present for every report and step the scale benchmark measures.
//
// Per day: 250 invoices (1-6 lines; 60 % cash, 15 % bank, 25 % on credit, each settled by a
// receipt 30 days later), 14 purchases of 8 lines, each restocking what its item sold since its last purchase (half on credit, paid 30 days later), 3 cash
// expenses. A file needs 31 days or more, so that it holds receipts and payments.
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
