#pragma once
// A sales order as the order tests write it: customer C01 "Toko Abadi", validity 30 days, the
// goods and grand total from its lines, no freight.
#include <QDate>
#include <QString>
#include <QVector>

#include "sales/order_jual.h"

namespace selvantar::uji {

inline order_jual::Order contohOrder(const QString& nomor, const QDate& tanggal, const QDate& tglKirim,
                                     const QVector<order_jual::BarisOrder>& baris, double uangMuka = 0)
{
    order_jual::Order o;
    o.nomor = nomor;
    o.tanggal = tanggal;
    o.tglKirim = tglKirim;
    o.kodePelanggan = QStringLiteral("C01");
    o.namaPelanggan = QStringLiteral("Toko Abadi");
    o.keterangan = QStringLiteral("Pesan gula");
    o.masa = QStringLiteral("30");
    o.baris = baris;
    for (const order_jual::BarisOrder& b : baris)
        o.total += b.total;
    o.totals = o.total;
    o.uangMuka = uangMuka;
    return o;
}

// A further down payment of `uangMuka` on open row `lanjutan`, of an order of `totals`.
inline order_jual::Order contohUangMukaLagi(const QString& nomor, const QDate& tanggal, const QString& lanjutan,
                                           double totals, double uangMuka)
{
    order_jual::Order o = contohOrder(nomor, tanggal, tanggal, {}, uangMuka);
    o.total = o.totals = totals;
    o.lanjutan = lanjutan;
    return o;
}

}  // namespace selvantar::uji
