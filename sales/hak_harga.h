#pragma once
// Right 59 "Boleh Merubah Harga Jual" at the save. A user the file refuses it keeps every selling
// price a sales document books or pays out at a price the program offered for the line (the
// price basis and the unit, the order line it comes from, the sale it returns); the page locks
// the price box for such a user, and the save asks again, under the lock and from the file, so
// no other page or caller gets round it.
//
//     const hak_harga::HakHarga hakHarga(s);   // inside the save, after its own rights
//     hakHarga.periksa(b.kode, b.satuan, b.harga, {baris_jual::hargaSatuanOrderRetur(item, b.satuan)});
#include <optional>
#include <QList>
#include <QString>

namespace selvantar {
class Simpanan;
}

namespace selvantar::hak_harga {

class HakHarga {
public:
    // Reads the saving user's right 59 from the file, under the save's lock.
    explicit HakHarga(Simpanan& s);

    bool boleh() const { return boleh_; }

    // For a user refused the right: refuses (dokumen::Ditolak, pesanHargaDiubah naming the first
    // price offered) a line priced `harga` per `satuan` that is none of `ditawarkan` to the cent
    // (a price not known offers nothing). A user holding the right types any price.
    void periksa(const QString& kode, const QString& satuan, double harga,
                 const QList<std::optional<double>>& ditawarkan) const;

private:
    bool boleh_ = false;
};

// "Harga jual barang <kode> per <satuan> <harga> bukan harga yang ditawarkan (<tawaran>).\n"
// followed by the refusal of right 59 (hak::pesanSimpanDitolak).
QString pesanHargaDiubah(const QString& kode, const QString& satuan, double harga, std::optional<double> tawaran);

}  // namespace selvantar::hak_harga
