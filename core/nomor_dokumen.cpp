/*
 * Builds document numbers from per-user counters in `hitung` and checks whether a number is taken.
 * A prefix leads through penghitungUntuk to a counter, baca fetches its value, and bangun turns
 * that into text with urutan; berikut chains these without changing anything. tambahHitung moves
 * the counter on by way of naik and tulis. The stored value stands for the last sequence used, so
 * urutan adds one itself and must be given the value from before tambahHitung.
 */
#include "core/nomor_dokumen.h"

#include <array>
#include <utility>

#include "core/galat.h"
#include "core/sql.h"

namespace selvantar::nomor {
namespace {

struct Baris {
    // Must equal the row's index: kolom() indexes the table by enum value, so a row out of enum
    // order would read and write another counter's column.
    Penghitung penghitung;
    const char* kolom;
    // Unfilled places are null pointers, which penghitungUntuk skips.
    std::array<const char*, 3> prefix;
};

// Counter, its column, and the prefixes that draw on it.
constexpr std::array<Baris, 18> tabel{{
    {Penghitung::GL, "GL", {"GL"}},
    {Penghitung::ST, "ST", {"ST", "SA"}},
    {Penghitung::SO, "SO", {"SO"}},
    {Penghitung::SR, "SR", {"SR"}},
    {Penghitung::PT, "PT", {"PT", "PA"}},
    {Penghitung::PO, "PO", {"PO"}},
    {Penghitung::PR, "PR", {"PR"}},
    {Penghitung::RN, "RN", {"RN"}},
    {Penghitung::RY, "RY", {"RY"}},
    {Penghitung::PN, "PN", {"PN"}},
    {Penghitung::PY, "PY", {"PY"}},
    {Penghitung::KM, "KM", {"KM", "KK"}},
    {Penghitung::BM, "BM", {"BM", "BK"}},
    {Penghitung::GM, "GM", {"GM", "GK"}},
    {Penghitung::JC, "JC", {"JC"}},
    {Penghitung::CT, "ct", {"CT", "GE", "EG"}},
    {Penghitung::PP, "pp", {"PP"}},
    {Penghitung::RS, "rs", {"RS"}},
}};

// Where the documents of each prefix keep their number: header tables holding one row per
// document. A job's costs move to `jobcostinghis` when it is finished, numbers and all.
struct Tempat {
    const char* prefix;
    // A prefix with one table leaves the second pair null, and dipakai passes over it.
    std::array<std::pair<const char*, const char*>, 2> tabel;
};

constexpr std::array<Tempat, 25> tempatNomor{{
    {"GL", {{{"hjurnal", "nomor"}}}},
    {"ST", {{{"hpenjualan", "nomor"}}}},
    {"SA", {{{"hpenjualan", "nomor"}}}},
    {"SO", {{{"horjual", "no_so"}}}},
    {"SR", {{{"hrjual", "nomor"}}}},
    {"PT", {{{"hpembelian", "nomor"}}}},
    {"PA", {{{"hpembelian", "nomor"}}}},
    {"PO", {{{"horbeli", "no_po"}}}},
    {"PR", {{{"hrbeli", "nomor"}}}},
    {"RN", {{{"piutang", "nomor"}}}},
    {"RY", {{{"bpiutang", "nomor"}}}},
    {"PN", {{{"hutang", "nomor"}}}},
    {"PY", {{{"bhutang", "nomor"}}}},
    {"KM", {{{"hkasbank", "nomor"}}}},
    {"KK", {{{"hkasbank", "nomor"}}}},
    {"BM", {{{"hbank", "nomor"}}}},
    {"BK", {{{"hbank", "nomor"}}}},
    {"GM", {{{"bg", "nomor"}}}},
    {"GK", {{{"bg", "nomor"}}}},
    {"JC", {{{"jobcosting", "nomor"}, {"jobcostinghis", "nomor"}}}},
    {"CT", {{{"hcosting", "nomor"}}}},
    {"GE", {{{"hmutasi", "nomor"}}}},
    {"EG", {{{"hmutasi", "nomor"}}}},
    {"PP", {{{"hproduksi", "nomor"}}}},
    {"RS", {{{"hstock", "nomor"}}}},
}};

}  // namespace

QString kolom(Penghitung p)
{
    return QString::fromLatin1(tabel[static_cast<size_t>(p)].kolom);
}

Penghitung penghitungUntuk(const QString& prefix)
{
    for (const Baris& b : tabel)
        for (const char* p : b.prefix)
            if (p && prefix.compare(QLatin1String(p), Qt::CaseInsensitive) == 0)
                return b.penghitung;
    throw GalatData(QStringLiteral("Awalan nomor tidak dikenal: %1").arg(prefix));
}

QString urutan(int nilaiPenghitung)
{
    // Three zeros pad short values: counter 41 gives "00042", cut to "0042". Counter 9999 gives
    // "00010000", cut to "0000", which becomes "0001".
    const QString teks = QStringLiteral("000") + QString::number(nilaiPenghitung + 1);
    const QString akhir = teks.right(4);
    return akhir == QLatin1String("0000") ? QStringLiteral("0001") : akhir;
}

QString bangun(const QString& prefix, const QDate& tanggal, const QString& userId, int nilaiPenghitung)
{
    // ST, March 2025, user AB and counter 41 give "ST0325AB0042". The prefix and date must stay in
    // front, since dipakai and pesanHabis cut the number by position.
    return prefix + tanggal.toString(QStringLiteral("MMyy")) + userId + urutan(nilaiPenghitung);
}

int baca(const QSqlDatabase& db, const QString& userId, Penghitung p)
{
    // The column name comes from the fixed table above.
    const auto nilai = sql::satuNilai(
        db, QStringLiteral("SELECT \"%1\" FROM hitung WHERE user_id = ?").arg(kolom(p)), {userId});
    if (!nilai)
        throw GalatData(QStringLiteral("User ID %1 tidak mempunyai baris penghitung nomor.").arg(userId));
    return nilai->toInt();
}

QString berikut(const QSqlDatabase& db, const QString& prefix, const QString& userId, const QDate& tanggal)
{
    return bangun(prefix, tanggal, userId, baca(db, userId, penghitungUntuk(prefix)));
}

// 9999 goes to 1 and not 0, because urutan already gives 0001 for 9999; the next number is then
// 0002.
int naik(int nilaiPenghitung) { return nilaiPenghitung + 1 >= 10000 ? 1 : nilaiPenghitung + 1; }

bool dipakai(const QSqlDatabase& db, const QString& nomor)
{
    const QString prefix = nomor.left(2);
    for (const Tempat& t : tempatNomor) {
        if (prefix.compare(QLatin1String(t.prefix), Qt::CaseInsensitive) != 0)
            continue;
        for (const auto& [tabel, kolomNomor] : t.tabel) {
            // A database built with only some folders' schemas lacks the other folders' tables.
            if (!tabel || !sql::adaTabel(db, QLatin1String(tabel)))
                continue;
            // Table and column names come from the fixed table above.
            if (sql::satuNilai(db, QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"%2\" = ? LIMIT 1")
                                       .arg(QLatin1String(tabel), QLatin1String(kolomNomor)),
                               {nomor}))
                return true;
        }
        // Each prefix has a single row in tempatNomor, so no later row could match.
        return false;
    }
    // An unknown prefix counts as unused here, while penghitungUntuk throws for it.
    return false;
}

QString pesanHabis(const QString& nomor, const QString& userId)
{
    // Positions follow bangun: "ST0325AB0042" yields ST, 03 and 25, shown as 03/2025. One arg call
    // fills all places at once, so a percent sign in the user id is not taken for a place marker.
    return QStringLiteral("Nomor %1 bulan %2/20%3 untuk User ID %4 sudah habis:\n"
                          "nomor %5 sudah dipakai. Data tidak disimpan.")
        .arg(nomor.left(2), nomor.mid(2, 2), nomor.mid(4, 2), userId, nomor);
}

// An UPDATE that matches no row is not an SQL error, so the count of changed rows is what reveals
// a missing user.
void tulis(const QSqlDatabase& db, const QString& userId, Penghitung p, int nilaiPenghitung)
{
    // The column name comes from the fixed table above.
    if (sql::jumlahBerubah(db, QStringLiteral("UPDATE hitung SET \"%1\" = ? WHERE user_id = ?").arg(kolom(p)),
                           {nilaiPenghitung, userId}) != 1)
        throw GalatData(QStringLiteral("User ID %1 tidak mempunyai baris penghitung nomor.").arg(userId));
}

int tambahHitung(const QSqlDatabase& db, const QString& userId, Penghitung p)
{
    const int baru = naik(baca(db, userId, p));
    tulis(db, userId, p, baru);
    return baru;
}

}  // namespace selvantar::nomor
