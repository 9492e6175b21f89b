#pragma once
// The sales chart's figures: the sales of one month day by day, or of one year month by month,
// for all sales, one customer or the sales entered by one user, in millions of rupiah, with the
// period's exact total. One grouped query per drawing; nothing is written.
#include <optional>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace selvantar::reports {

enum class RentangGrafik { Bulan, Tahun };              // "1 Bulan": 31 days; "1 Tahun": 12 months
enum class LingkupGrafik { Semua, Pelanggan, User };  // whose sales

struct PermintaanGrafik {
    RentangGrafik rentang = RentangGrafik::Bulan;
    QString bulan, tahun;  // as the lists have them (a blank before the number is fine)
    LingkupGrafik lingkup = LingkupGrafik::Semua;
    QString kode;          // the customer's code or the user's id
};

struct HasilGrafik {
    QList<double> nilai;  // per day 1..31 or month 1..12: the sales ÷ 1,000,000
    double total = 0;     // the period's sales in full
};

// Throws GalatData (pesanGrafikGagal) when the month or the year is not a number, before any
// query; GalatDatabase when the query fails. A month outside 1..12 has no sale.
HasilGrafik grafikPenjualan(const QSqlDatabase& db, const PermintaanGrafik& p);

// " sementara tidak bisa di tampilkan, restrat program Anda"
QString pesanGrafikGagal();

// The code of the first customer of that name (the user's id: idUser of reports/peringkat.h).
std::optional<QString> kodePelangganDariNama(const QSqlDatabase& db, const QString& nama);

}  // namespace selvantar::reports
