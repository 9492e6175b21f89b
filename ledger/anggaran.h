#pragma once
// Budgets: twelve monthly amounts of one account for one year, kept in the account's own row
// (`b1` ... `b12` for January to December, `tahun` the year as four-digit text). An account
// holds one year at a time: saving another year replaces it.
#include <array>
#include <optional>
#include <QSqlDatabase>
#include <QString>

namespace selvantar {
class Simpanan;
}

namespace selvantar::ledger {

using Anggaran = std::array<double, 12>;

// The amounts of the account for that year; empty when the account holds no budget of that year
// (or does not exist).
std::optional<Anggaran> bacaAnggaran(const QSqlDatabase& db, const QString& perkiraan, const QString& tahun);

// Stores the twelve amounts and the year in the account's row, whatever year it held. Throws
// GalatData "Proses penyimpanan gagal!" when no account is chosen or the number names none, and
// "Masih ada data yang belum diisi!" when the year is not four digits.
void simpanAnggaran(Simpanan& simpanan, const QString& perkiraan, const QString& tahun, const Anggaran& jumlah);

}  // namespace selvantar::ledger
