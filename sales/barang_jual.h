#pragma once
// What the sales saves (invoice, return) need of the items their lines name: units, average cost,
// warehouse quantity and the three accounts, each item read once however many lines name it; and
// the journal line on a link account.
#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include "ledger/posting.h"
#include "masterdata/barang.h"
#include "masterdata/mitra.h"

namespace selvantar::penjualan {

struct BarangJual {
    barang::Barang barang;
    mitra::AkunMitra pendapatan;
    mitra::AkunMitra hpp;
    mitra::AkunMitra persediaan;
};

class DaftarBarang {
public:
    explicit DaftarBarang(const QSqlDatabase& db) : db_(db) {}

    // The item of that code (letter case ignored). GalatData barang::pesanTidakAda when missing.
    const BarangJual& operator[](const QString& kode);

private:
    BarangJual baca(const QString& kode) const;

    QSqlDatabase db_;
    QHash<QString, BarangJual> isi_;
};

// A line of `jumlah` `satuan` at `harga` in small units. GalatData barang::pesanSatuanAsing when
// the unit is neither of the item's (the saves refuse that before the lock; this catches units
// changed meanwhile).
barang::JumlahKecil keKecil(const BarangJual& b, const QString& satuan, double jumlah, double harga);

// A line that posts the item's revenue (and, with `pokok`, its cost and inventory) needs those
// accounts: barang::periksaAkunTerisi naming the item and the first empty box.
void periksaAkun(const BarangJual& b, bool pokok = true);

// A line of debit d and credit c on the account of link `kode`. GalatData when not linked.
ledger::BarisJurnal barisPeran(const QSqlDatabase& db, const QString& kode, double d, double c);

}  // namespace selvantar::penjualan
