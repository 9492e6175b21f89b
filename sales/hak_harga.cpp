/*
 * Holds a user without the right to change selling prices to the prices offered for a line: the
 * right is read once, when the object is built inside the running save, and a price that matches
 * no known offer ends that save with an exception.
 */
#include "sales/hak_harga.h"

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/hak.h"
#include "core/simpan.h"

namespace selvantar::hak_harga {

HakHarga::HakHarga(Simpanan& s) : boleh_(s.punyaHak(hak::ubahHargaJual)) {}

void HakHarga::periksa(const QString& kode, const QString& satuan, double harga,
                       const QList<std::optional<double>>& ditawarkan) const
{
    if (boleh_)
        return;
    std::optional<double> pertama;
    for (const std::optional<double>& t : ditawarkan) {
        if (!t)
            continue;
        // Rounded on both sides, so an offer of 3333.333 accepts a typed 3333.33.
        if (angka::bulat2(*t) == angka::bulat2(harga))
            return;
        if (!pertama)
            pertama = t;
    }
    // Also reached when no offer is known; `pertama` is then empty and the message shows "-".
    throw dokumen::Ditolak(pesanHargaDiubah(kode, satuan, harga, pertama));
}

QString pesanHargaDiubah(const QString& kode, const QString& satuan, double harga, std::optional<double> tawaran)
{
    const QString ditawarkan = tawaran ? angka::standar(*tawaran) : QStringLiteral("-");
    return QStringLiteral("Harga jual barang %1 per %2 %3 bukan harga yang ditawarkan (%4).\n%5")
        .arg(kode.trimmed(), satuan.trimmed(), angka::standar(harga), ditawarkan,
             hak::pesanSimpanDitolak(hak::ubahHargaJual));
}

}  // namespace selvantar::hak_harga
