// The sales window's side of the below-cost approval: the invoice line whose price is below the
// item's cost is filed as a request, and completed or priced again by the supervisor's answer.
#include <QCheckBox>
#include <QLineEdit>

#include "core/angka.h"
#include "masterdata/barang.h"
#include "sales/konfirmasi_harga.h"
#include "sales/windows/Tpenjualan.h"
#include "sales/windows/konfirmasi_harga.h"
#include "ui/simpan_ui.h"

namespace selvantar {

// The price is held against the item's cost as the file holds it now (a purchase since the window
// opened may have raised it); the save compares that cost again under the lock.
bool Tpenjualan::perluKonfirmasiHarga()
{
    hppDiperiksa_.reset();
    if (!setting_.cekharga)
        return false;
    std::optional<barang::Barang> b;
    ui::jalankanAtauLapor(this, [&] { b = barang::baca(db_, tkode->text().trimmed()); });
    if (!b)
        return false;
    const QString satuan = Text1->text().trimmed();
    hppDiperiksa_ = baris_jual::hargaSatuan(*b, baris_jual::DasarHarga::Hpp, satuan);
    return baris_jual::dibawahHpp(*b, satuan, angka::baca(jual->text()));
}

bool Tpenjualan::ajukanKonfirmasiHarga()
{
    std::optional<barang::Barang> b;
    ui::jalankanAtauLapor(this, [&] { b = barang::baca(db_, tkode->text().trimmed()); });
    if (!b)
        return false;
    const auto p = konfirmasi_harga::permintaanDari(*b, Text1->text().trimmed(), angka::baca(jual->text()),
                                                    angka::baca(txtjumlah->text()), txtkode->text(),
                                                    txtnama->text(), sesi_.userId);
    std::optional<konfirmasi_harga::Permintaan> diajukan;
    if (!ui::jalankanAtauLapor(this, [&] { diajukan = konfirmasi_harga::ajukan(db_, p); }) || !diajukan)
        return false;
    // The approval is for the price against this cost.
    hppDiperiksa_ = p.hpp;
    Check2->setChecked(false);
    // After a retry the waiting dialog opens without its message.
    const bool pertama = !findChild<konfirmasi2*>();
    auto* d = new konfirmasi(db_, *diajukan, pertama, [this] { tulisHargaBaris(Halaman::Faktur); },
                             [this] { hargaKonfirmasiDitolak(); }, this);
    d->show();
    return true;
}

void Tpenjualan::mintaKonfirmasiHarga()
{
    if (ajukanKonfirmasiHarga())
        return;
    // Another request is pending (whoever filed it): this one waits for its turn.
    Check2->setChecked(true);
    auto* d = new konfirmasi2(db_, sesi_.userId, [this] { return ajukanKonfirmasiHarga(); },
                              [this] {
                                  if (Check2->isChecked())
                                      hargaKonfirmasiDitolak();
                              },
                              this);
    d->show();
}

void Tpenjualan::hargaKonfirmasiDitolak()
{
    // The item's selling price as the file holds it now; the seller must price the line again.
    std::optional<barang::Barang> b;
    ui::jalankanAtauLapor(this, [&] { b = barang::baca(db_, tkode->text().trimmed()); });
    if (b)
        jual->setText(angka::standar(b->hargaJual));
    jual->setFocus();
    jual->selectAll();
}

}  // namespace selvantar
