#include "core/nomor_dokumen.h"

#include <array>
#include <utility>

#include "core/galat.h"
#include "core/sql.h"

namespace selvantar::nomor {
namespace {

struct Baris {
    Penghitung penghitung;
    const char* kolom;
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
    const QString teks = QStringLiteral("000") + QString::number(nilaiPenghitung + 1);
    const QString akhir = teks.right(4);
    return akhir == QLatin1String("0000") ? QStringLiteral("0001") : akhir;
}

QString bangun(const QString& prefix, const QDate& tanggal, const QString& userId, int nilaiPenghitung)
{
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

int naik(int nilaiPenghitung) { return nilaiPenghitung + 1 >= 10000 ? 1 : nilaiPenghitung + 1; }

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
