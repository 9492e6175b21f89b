#pragma once
// What the sales list reads: the sales of a date range (this database's, or the ones handed over
// from another database waiting to be received as purchases), the figures and lines of one sale,
// and the sale an adjustment refers to.
//
//     const auto daftar = daftar_jual::daftar(db, dari, sampai, daftar_jual::Sumber::Sendiri);
//     const auto d = daftar_jual::detail(db, daftar[0].nomor, daftar_jual::Sumber::Sendiri);
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "core/dokumen.h"

namespace selvantar::daftar_jual {

// `hpenjualan`/`dpenjualan`, or the handed-over copies `hpenjualan2`/`dpenjualan2`.
enum class Sumber { Sendiri, Mutasi };

struct Penjualan {
    QString nomor;
    QString tanggal;  // as stored
    QString noSo;
    QString kodePelanggan;
    QString pelanggan;
    QString keterangan;
    QString caraBayar;
    double total = 0;
    QString cek;  // handed-over sales: "Y" once received as a purchase
};

// The sales dated from `dari` to `sampai`, both days included, by date then number; one query.
// With `kodePelanggan`, only that customer's sales (a return's customer picks among its own).
QVector<Penjualan> daftar(const QSqlDatabase& db, const QDate& dari, const QDate& sampai, Sumber sumber,
                          const QString& kodePelanggan = {});

using BarisDetail = dokumen::BarisDetail;
using Detail = dokumen::Detail;

// The sale `nomor` with its lines in entry order; none when it is not stored.
std::optional<Detail> detail(const QSqlDatabase& db, const QString& nomor, Sumber sumber);

// The sale an adjustment refers to: its number and customer; none when it is not stored.
struct Asal {
    QString nomor;
    QString kodePelanggan;
    QString pelanggan;
};
std::optional<Asal> asal(const QSqlDatabase& db, const QString& nomor);

}  // namespace selvantar::daftar_jual
