#pragma once
// Stock moved on a connection as another user's save moves it: a purchase (quantity and average
// cost) or goods going out (a sale's quantity), each in its own save.
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include "core/simpan.h"
#include "masterdata/kartu_stok.h"

namespace selvantar::uji {

// `jumlah` small units of the item bought at `harga` each (its average cost moves), or going out
// of the warehouse when `harga` is not given.
inline void gerakkanBarang(const QSqlDatabase& db, const QString& kode, double jumlah, std::optional<double> harga,
                           const QDate& tanggal)
{
    Simpanan s(db, QStringLiteral("01"));
    kartu::Gerak g;
    g.kode = kode;
    g.tanggal = tanggal;
    g.noRef = harga ? QStringLiteral("PN-LAIN") : QStringLiteral("RN-LAIN");
    if (harga) {
        g.masuk = jumlah;
        g.harga = *harga;
        kartu::catatPembelian(s, g, jumlah * *harga);
    } else {
        g.keluar = jumlah;
        kartu::catatGerak(s, g);
    }
    s.selesai();
}

inline void beliBarang(const QSqlDatabase& db, const QString& kode, double jumlah, double harga, const QDate& tanggal)
{
    gerakkanBarang(db, kode, jumlah, harga, tanggal);
}

inline void jualBarang(const QSqlDatabase& db, const QString& kode, double jumlah, const QDate& tanggal)
{
    gerakkanBarang(db, kode, jumlah, std::nullopt, tanggal);
}

}  // namespace selvantar::uji
