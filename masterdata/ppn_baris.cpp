/*
 * Decides whether a document line is taxed, builds the SQL fragments that read the stored facts
 * back, and splits VAT amounts without losing cents. Both splitting functions round to two
 * decimals and let the last share absorb the rounding difference.
 */
#include "masterdata/ppn_baris.h"

#include <algorithm>

#include "core/angka.h"

namespace selvantar::ppn_baris {

PpnBaris dariBarang(const barang::Barang& item, bool dalamHarga) { return {barang::kenaPpn(item), dalamHarga}; }

PpnBaris dariKasir(double ppn, bool dalamHarga) { return {!angka::nol(ppn), dalamHarga}; }

// NULL for a line whose `bkp` is empty, so neither this test nor its negation selects it;
// sqlBelumPasti finds those.
QString sqlKena(const QString& d) { return QStringLiteral("(%1bkp = 'y')").arg(d); }

QString sqlPpnDalamTotal(const QString& d)
{
    return QStringLiteral("(CASE WHEN %1ppn_terpisah = 'n' THEN IFNULL(%1ppn, 0) ELSE 0 END)").arg(d);
}

QString sqlBelumPasti(const QString& d)
{
    return QStringLiteral("(%1bkp IS NULL)").arg(d);
}

QString pesanBelumPasti(const QStringList& dokumen)
{
    return QStringLiteral("PPN baris %1 belum pasti: dokumen itu ditulis oleh program versi lama, dan isinya sendiri "
                          "tidak cukup untuk menentukan barang mana yang kena PPN. Program tidak menebaknya: dokumen "
                          "itu tidak dibukukan dan tidak dihitung. Hubungi tim support Selvantar untuk melengkapinya.")
        .arg(dokumen.join(QStringLiteral(", ")));
}

QVector<double> bagiPpn(double ppn, const QVector<double>& total, const QVector<bool>& kena)
{
    const bool adaKena = std::any_of(kena.begin(), kena.end(), [](bool k) { return k; });
    // `kena` is read only when some line is taxed, and must then be as long as `total`.
    const auto membawa = [&](qsizetype i) { return !adaKena || kena[i]; };
    double semua = 0;
    qsizetype terakhir = -1;
    for (qsizetype i = 0; i < total.size(); ++i)
        if (membawa(i)) {
            semua += total[i];
            terakhir = i;
        }
    QVector<double> hasil(total.size(), 0.0);
    double dibagi = 0;
    for (qsizetype i = 0; i < total.size(); ++i) {
        if (!membawa(i))
            continue;
        // The last carrying line takes the remainder: 10.00 over three equal taxed lines gives
        // 3.33, 3.33 and 3.34.
        hasil[i] = i == terakhir ? angka::bulat2(ppn - dibagi) : angka::bagian(ppn, total[i], semua);
        dibagi += hasil[i];
    }
    return hasil;
}

// Subtracts two cumulative shares instead of rounding each part alone. A line of 30.00 with VAT
// 1.00, taken in three parts of 10.00, has cumulative shares 0.33, 0.67 and 1.00, so the parts
// carry 0.33, 0.34 and 0.33.
double ppnBagian(double ppnBaris, double nilai, double sebelum, double bagian)
{
    if (angka::nol(ppnBaris) || angka::bulat2(nilai) <= 0)
        return 0;
    // Amounts at or past the line's value give its whole VAT, and negative ones count as 0.
    const auto sampai = [&](double diambil) {
        return diambil >= angka::bulat2(nilai) ? angka::bulat2(ppnBaris)
                                               : angka::bagian(ppnBaris, std::max(0.0, diambil), nilai);
    };
    return angka::bulat2(sampai(angka::bulat2(sebelum + bagian)) - sampai(angka::bulat2(sebelum)));
}

}  // namespace selvantar::ppn_baris
