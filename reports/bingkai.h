#pragma once
// The printing frame every report of the report list and its parameter windows goes through: the
// report's rows (a query on the shared connection or rows built in memory) bound to its layout,
// the company name and the twelve signature labels written from the company row as it was when
// the report window opened, and the report's own label texts. Group headers and footers come
// from the layout's group columns, so a report query only orders its rows.
#include <optional>
#include <QDate>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include "platform/report/data.h"
#include "platform/report/laporan.h"

namespace selvantar::reports {

// The rows of a report of a period: the placeholders of `perintah` are `saring` when there is one,
// then the period as [first day, day after the last), so a date stored with its time is in its
// day. Throws GalatDatabase.
platform::laporan::DataLaporan barisPeriode(const QSqlDatabase& db, const QString& perintah, const QDate& dari,
                                            const QDate& sampai, const std::optional<QString>& saring = std::nullopt);

// The same for a report whose query orders its rows by date first: the period is read a stretch
// of days per statement (DataLaporan::dariPerintahPerPeriode), so that a report of years never
// holds the file from a colleague's save.
platform::laporan::DataLaporan barisPeriodeUrutTanggal(const QSqlDatabase& db, const QString& perintah,
                                                       const QDate& dari, const QDate& sampai,
                                                       const std::optional<QString>& saring = std::nullopt);

// The period's two texts as a period report's header shows them (`Label6` from, `Label8` to).
QMap<QString, QString> teksDariSampai(const QString& mulai, const QString& sampai);

class BingkaiCetak {
public:
    // Reads the company row now: a report window makes one when it opens.
    explicit BingkaiCetak(const QSqlDatabase& db);

    const QSqlDatabase& db() const { return db_; }
    // Label texts of the company row; empty without a row (the design captions print).
    QMap<QString, QString> teksPerusahaan(const QString& labelNama = QStringLiteral("Label2")) const;

    // The rows of a query on the connection, values bound. Throws GalatDatabase.
    platform::laporan::DataLaporan baris(const QString& perintah, const QVariantList& nilai = {}) const;

    // The report ready to show: the layout with its rows, the company name under `labelNama`
    // (Label4 in the statement layouts) and the signature labels the layout has, then `teks`.
    // Throws GalatLaporan for a layout that cannot be read or a label of `teks` it lacks.
    platform::laporan::Laporan siapkan(platform::laporan::Laporan laporan, platform::laporan::DataLaporan data,
                                       const QMap<QString, QString>& teks = {},
                                       const QString& labelNama = QStringLiteral("Label2")) const;
    platform::laporan::Laporan siapkan(const QString& layout, platform::laporan::DataLaporan data,
                                       const QMap<QString, QString>& teks = {},
                                       const QString& labelNama = QStringLiteral("Label2")) const;

private:
    QSqlDatabase db_;
    QMap<QString, QString> tanda_;  // signature label -> text
    bool adaPerusahaan_ = false;
    QString nama_;
};

}  // namespace selvantar::reports
