/*
 * Turns a chart request into one bar value per day or month plus the period's total. The month and
 * year texts are parsed first, then become a half-open date range, and one query grouped by day or
 * month fills a list of zeros, so periods without sales stay at 0.
 */
#include "reports/grafik_jual.h"

#include <QSqlQuery>

#include "core/galat.h"
#include "core/sql.h"
#include "reports/laba_jual.h"

namespace selvantar::reports {

namespace {

int bacaBilangan(const QString& teks)
{
    // Empty text fails the conversion too, and so throws.
    bool ok = false;
    const int n = teks.trimmed().toInt(&ok);
    if (!ok)
        throw GalatData(pesanGrafikGagal());
    return n;
}

QString awalBulan(int tahun, int bulan)
{
    // Zero padding makes text order equal date order: "2025-03-01" sorts before "2025-10-01".
    return QStringLiteral("%1-%2-01").arg(tahun, 4, 10, QLatin1Char('0')).arg(bulan, 2, 10, QLatin1Char('0'));
}

}  // namespace

HasilGrafik grafikPenjualan(const QSqlDatabase& db, const PermintaanGrafik& p)
{
    const bool perHari = p.rentang == RentangGrafik::Bulan;
    // A year's chart does not read p.bulan, so it may be blank.
    const int bulan = perHari ? bacaBilangan(p.bulan) : 1;
    const int tahun = bacaBilangan(p.tahun);
    HasilGrafik h;
    h.nilai = QList<double>(perHari ? 31 : 12, 0.0);
    // Stopping at 9998 keeps the following year at four digits.
    if (bulan < 1 || bulan > 12 || tahun < 1 || tahun > 9998)
        return h;

    // The period as a range of the stored dates, which the date index serves.
    const QString dari = awalBulan(tahun, bulan);
    // The end is excluded: December 2025 runs up to "2026-01-01".
    const QString sampai = perHari ? (bulan == 12 ? awalBulan(tahun + 1, 1) : awalBulan(tahun, bulan + 1))
                                   : awalBulan(tahun + 1, 1);
    QVariantList nilai{dari, sampai};
    QString saring;
    if (p.lingkup == LingkupGrafik::Pelanggan) {
        saring = QStringLiteral(" AND h.kode_pelanggan = ?");
        nilai << p.kode;
    } else if (p.lingkup == LingkupGrafik::User) {
        saring = QStringLiteral(" AND %1 = ? COLLATE NOCASE").arg(sqlUserNomor(QStringLiteral("h.nomor")));
        nilai << p.kode;
    }
    // In yyyy-MM-dd the day starts at character 9 and the month at 6.
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT CAST(substr(h.tanggal, %1, 2) AS INTEGER) AS k, SUM(h.total) "
                                               "FROM hpenjualan h WHERE h.tanggal >= ? AND h.tanggal < ?%2 GROUP BY k")
                                    .arg(perHari ? 9 : 6)
                                    .arg(saring),
                                nilai);
    while (sql::lanjut(q)) {
        const int k = q.value(0).toInt();
        const double jumlah = q.value(1).toDouble();
        h.total += jumlah;
        // A sum of 2,500,000 on day 5 puts 2.5 in nilai[4]. A key out of range still counts in the
        // total.
        if (k >= 1 && k <= h.nilai.size())
            h.nilai[k - 1] += jumlah / 1000000.0;
    }
    return h;
}

QString pesanGrafikGagal() { return QStringLiteral(" sementara tidak bisa di tampilkan, restrat program Anda"); }

std::optional<QString> kodePelangganDariNama(const QSqlDatabase& db, const QString& nama)
{
    const auto kode = sql::satuNilai(
        db, QStringLiteral("SELECT kode FROM pelanggan WHERE nama = ? ORDER BY rowid LIMIT 1"), {nama});
    if (!kode)
        return std::nullopt;
    return kode->toString();
}

}  // namespace selvantar::reports
