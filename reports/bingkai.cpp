/*
 * Binds report rows to a layout and fills in its labels. The constructor takes one snapshot of the
 * company texts and each `siapkan` call reuses it, so a later change to the company row shows only
 * in a newly built frame. The period helpers work without a frame and turn an inclusive last day
 * into an exclusive bound.
 */
#include "reports/bingkai.h"

#include <QSqlQuery>

#include "core/perusahaan.h"
#include "core/sql.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

namespace {
const QString kNama = QStringLiteral("nama");
}

BingkaiCetak::BingkaiCetak(const QSqlDatabase& db) : db_(db)
{
    tanda_ = data_perusahaan::teksLabel(db, kNama);
    // Tested before `take` removes the name: a row that gave only a name would otherwise look like
    // no row.
    adaPerusahaan_ = !tanda_.isEmpty();
    nama_ = tanda_.take(kNama);
}

QMap<QString, QString> BingkaiCetak::teksPerusahaan(const QString& labelNama) const
{
    QMap<QString, QString> teks = tanda_;
    if (adaPerusahaan_)
        teks.insert(labelNama, nama_);
    return teks;
}

lp::DataLaporan BingkaiCetak::baris(const QString& perintah, const QVariantList& nilai) const
{
    return lp::DataLaporan::dariPerintah(db_, perintah, nilai);
}

lp::Laporan BingkaiCetak::siapkan(lp::Laporan laporan, lp::DataLaporan data, const QMap<QString, QString>& teks,
                                  const QString& labelNama) const
{
    laporan.setData(std::move(data));
    const QMap<QString, QString> perusahaan = teksPerusahaan(labelNama);
    for (auto it = perusahaan.cbegin(); it != perusahaan.cend(); ++it) {
        // A layout without a signature block (or without the company label) prints without it.
        int bagian = -1;
        int elemen = -1;
        if (laporan.tataLetak().cari(it.key(), &bagian, &elemen) && elemen >= 0)
            laporan.setTeks(it.key(), it.value());
    }
    // Not looked up first, unlike the company labels, so a misspelt label fails here instead of
    // being skipped.
    laporan.setTeks(teks);
    return laporan;
}

lp::Laporan BingkaiCetak::siapkan(const QString& layout, lp::DataLaporan data, const QMap<QString, QString>& teks,
                                  const QString& labelNama) const
{
    return siapkan(lp::Laporan::muat(layout), std::move(data), teks, labelNama);
}

lp::DataLaporan barisPeriode(const QSqlDatabase& db, const QString& perintah, const QDate& dari, const QDate& sampai,
                             const std::optional<QString>& saring)
{
    QVariantList nilai;
    // Tests presence, not content: an empty text still fills the first placeholder.
    if (saring)
        nilai << *saring;
    // For 1 to 31 March 2024 this binds 2024-03-01 and 2024-04-01, so the query must compare with
    // >= and then <.
    nilai << dari.toString(Qt::ISODate) << sampai.addDays(1).toString(Qt::ISODate);
    return lp::DataLaporan::dariPerintah(db, perintah, nilai);
}

lp::DataLaporan barisPeriodeUrutTanggal(const QSqlDatabase& db, const QString& perintah, const QDate& dari,
                                        const QDate& sampai, const std::optional<QString>& saring)
{
    // The dates stay out of the value list because the call needs them to split the period itself.
    return lp::DataLaporan::dariPerintahPerPeriode(db, perintah, saring ? QVariantList{*saring} : QVariantList{}, dari,
                                                   sampai.addDays(1));
}

QMap<QString, QString> teksDariSampai(const QString& mulai, const QString& sampai)
{
    return {{QStringLiteral("Label6"), mulai}, {QStringLiteral("Label8"), sampai}};
}

}  // namespace selvantar::reports
