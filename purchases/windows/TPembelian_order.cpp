// The order frame (`Frame11`): its reset, saves and print, and what the order list hands over to
// the purchase and order frames.
#include "purchases/windows/TPembelian.h"

#include <algorithm>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "cashbank/windows/Dbank.h"
#include "core/angka.h"
#include "core/galat.h"
#include "purchases/baris_beli.h"
#include "purchases/pembelian.h"
#include "purchases/windows/TPembelian_bersama.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using namespace jendela_beli;

// ---- the order frame's reset and number ---------------------------------------------------------

void TPembelian::tampil0()
{
    b_[HOrder].editor->kosongkan();
    nomorAda_[HOrder] = nomor_order();
    cmdcetak0->setEnabled(false);
}

void TPembelian::clear0()
{
    for (QLineEdit* k : {txtkode0, txtnama0, tkode0, txtjumlah0, beli0, Text10})
        k->clear();
    txtref0->setText(QStringLiteral("-"));
    txtket0->setText(QStringLiteral("-"));
    nolkan({txtbiaya0, txtsisa0, txttotal0, totals0, txtuangmuka0});
    Text60->setText(QStringLiteral("1"));
    // An order opened for editing is left: "Update" hidden, the down payment typed again.
    cmdupdate->hide();
    orderDiedit_.reset();
    txtuangmuka0->setReadOnly(false);
    Combo2->setCurrentIndex(0);
    optkas0->setChecked(true);
    pilihKas();
    nomorAda_[HOrder] = nomor_order();
    kosongkanGrid(HOrder);
    Command40->setFocus();
    aturSimpan(HOrder);
}
bool TPembelian::nomor_order() { return tulisNomor(txtnomor0, QStringLiteral("PO")); }

void TPembelian::bukaOrder()
{
    if (!sesi_.boleh(10)) {
        ui::pesan(this, QStringLiteral(" Maaf keterbatasan Hak Akses... "), QString());
        return;
    }
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai.insert(QStringLiteral("pilih"), QStringLiteral("pembelian"));
    bukaDaftar(namaDaftarOrder, k);
}

order_beli::OrderBeli TPembelian::bacaOrder() const
{
    order_beli::OrderBeli o;
    o.nomor = txtnomor0->text();
    o.tanggal = DTPicker10->date();
    o.kodePemasok = txtkode0->text();
    o.namaPemasok = txtnama0->text();
    o.referensi = txtref0->text();
    o.keterangan = txtket0->text();
    o.tglKirim = DTPicker20->date();
    o.masa = Text60->text();
    o.total = angka::baca(txttotal0->text());
    o.biayaKirim = angka::baca(txtbiaya0->text());
    o.totals = angka::baca(totals0->text());
    o.uangMuka = angka::baca(txtuangmuka0->text());
    o.caraBayar = optbg0->isChecked()     ? pembelian::CaraBayar::BG
                  : optbank0->isChecked() ? pembelian::CaraBayar::Bank
                  : optkas0->isChecked()  ? pembelian::CaraBayar::Kas
                                          : pembelian::CaraBayar::BelumDipilih;
    if (o.caraBayar == pembelian::CaraBayar::Bank)
        o.bank = bank_->data();
    o.giro = giro_[HOrder];
    for (int r = 1; r <= jumlahBaris(HOrder); ++r) {
        const baris_dokumen::Baris& v = nilai(HOrder, r);
        o.baris.append({v.kode, sel(HOrder, r, KNama), v.jumlah, v.satuan, v.harga, baris_dokumen::total(v)});
    }
    return o;
}

void TPembelian::simpan0()
{
    const order_beli::OrderBeli o = bacaOrder();
    if (!angka::sama(o.uangMuka, 0) && o.caraBayar == pembelian::CaraBayar::BG && !giroSiap(HOrder, o.uangMuka))
        return;
    order_beli::Tersimpan t;
    if (!ui::jalankanSimpan(this, [&] { t = order_beli::simpan(db_, sesi_.userId, o); }))
        return;
    ui::segarkanDaftarTerbuka(namaDaftarOrder);
    txtnomor0->setText(t.nomor);
    cmdsimpan0->setEnabled(false);
    cmdcetak0->setEnabled(true);
}

// "Update" of an order opened again from the order list: no message; the window goes away.
void TPembelian::update0()
{
    const order_beli::OrderBeli o = bacaOrder();
    if (!orderDiedit_)
        return;
    if (!ui::jalankanSimpan(this, [&] { order_beli::perbarui(db_, sesi_.userId, o, *orderDiedit_); }, QString()))
        return;
    ui::segarkanDaftarTerbuka(namaDaftarOrder);
    hide();
}

// ---- the order list's picks ---------------------------------------------------------------------

// `cek_order`: a receipt line may take no more than is left of its order line; beyond that it is
// cut back to the order's rest, in the order's unit at the item's last price.
void TPembelian::cek_order(QWidget* berikut)
{
    const int r = barisAktif(HBeli);
    const QString kode = sel(HBeli, r, KKode);
    if (kode.isEmpty())
        return;
    double jumlah = 0;
    if (!bacaJumlah(HBeli, jumlah))
        return;
    std::optional<order_beli::BarisTersimpan> order;
    std::optional<barang::Barang> brg;
    try {
        order = order_beli::barisBarang(db_, Text5->text(), kode);
        brg = barang::baca(db_, kode);
    } catch (const Galat&) {
    }
    if (!order || !brg) {
        ui::pesan(this, QStringLiteral(" -3- ada kesalahan proses , silahkan di ulang ... "), ui::judulBawaan());
        return;
    }
    const pembelian::CekOrder c = pembelian::cekOrder(*brg, {order->sisa, order->satuan3}, jumlah, Text1->text());
    if (c.lolos) {
        hargaLalu(HBeli, berikut);
        return;
    }
    ui::pesan(this, QStringLiteral("Jumlah pengambilan melebihi sisa jumlah pesanan"), QStringLiteral("Pesan"));
    // Held to the order's rest, at the order's price in that unit.
    baris_dokumen::Baris& v = nilai(HBeli, r);
    baris_dokumen::gantiJumlah(v, c.jumlah);
    if (c.satuan.compare(v.satuan, Qt::CaseInsensitive) != 0 && !baris_dokumen::gantiSatuan(v, c.satuan))
        v.satuan = c.satuan;
    txtjumlah->setText(teksJumlah(v.jumlah));
    Text1->setText(v.satuan);
    beli->setText(teksHarga(v.harga));
    tampilkanNilai(HBeli, r);
    htotal();
    txtjumlah->setFocus();
}

// An order's outstanding lines into a frame's grid, its editors hidden: what is left to receive
// in its unit at the order's price. A receipt values it afresh and splits its VAT; an edited
// order keeps its stored line total.
void TPembelian::tulisBarisOrder(Halaman h, const QVector<order_beli::BarisTersimpan>& baris)
{
    ui::EditorBaris* e = b_[h].editor;
    const int n = std::min<int>(int(baris.size()), barisMaks);
    for (int r = 1; r <= n; ++r) {
        const order_beli::BarisTersimpan& b = baris[r - 1];
        // The line keeps the order's price: a change of its quantity never re-prices it.
        std::optional<barang::Barang> item;
        ui::jalankanAtauLapor(this, [&] { item = barang::baca(db_, b.kode); });
        nilai(h, r) = baris_dokumen::disepakati(item ? &*item : nullptr, b.kode, b.nama, b.satuan3, b.sisa, b.harga,
                                                baris_dokumen::Asal::Order);
        e->tulis(r, KKode, b.kode);
        e->tulis(r, KNama, b.nama);
        tampilkanNilai(h, r);
        if (h == HOrder)
            e->tulis(r, KTotal, angka::standar(b.total));
    }
    e->muat(n);
    e->sembunyikan();
}

bool TPembelian::terimaOrder(const QString& noPo)
{
    std::optional<order_beli::KepalaOrder> k;
    QVector<order_beli::BarisTersimpan> baris;
    double biayaKirim = 0;
    try {
        k = order_beli::bacaKepala(db_, noPo);
        baris = order_beli::bacaBarisBelumDiterima(db_, noPo);
        if (k)
            biayaKirim = order_beli::sisaBiayaKirim(db_, *k);
    } catch (const Galat&) {
        k.reset();
    }
    if (!k) {
        ui::pesan(this, QStringLiteral(" Ada kesalahan proses , Silahkan ulangi ! "), QString());
        clear();
        return false;
    }
    if (!bolehMulaiBaru())
        return false;
    if (!Frame1->isVisibleTo(this)) {
        Combo1->setCurrentIndex(HBeli);
        gantiFrame();
    }
    Optorder->setChecked(true);
    pilihJenis(Optorder, false);
    kosongkanGrid(HBeli);
    for (QLineEdit* kotak : {txtkode, txtnama, tjumlah, txtket, txtbiaya, totals, txtsisa, txttotal, txtuangmuka})
        kotak->clear();
    Text5->setText(k->noPo);
    txtnama->setText(k->namaPemasok);
    txtkode->setText(k->kodePemasok);
    // Only the freight earlier receipts of the order have not charged.
    txtbiaya->setText(angka::standar(biayaKirim));
    nolkan({tjumlah});
    txtket->setText(k->keterangan);
    txtuangmuka->setText(angka::standar(k->uangMuka));
    tulisBarisOrder(HBeli, baris);
    htotal();
    Command4->setFocus();
    return true;
}

bool TPembelian::muatOrder(const QString& noPo)
{
    std::optional<order_beli::OrderDibaca> dibaca;
    if (!ui::jalankanAtauLapor(this, [&] { dibaca = order_beli::bacaOrder(db_, noPo); }))
        return false;
    if (!dibaca) {
        ui::pesan(this, order_beli::pesanUpdateGagal(), QStringLiteral("Pesan"));
        return false;
    }
    if (!bolehMulaiBaru())
        return false;
    const order_beli::KepalaOrder& k = dibaca->kepala;
    const QVector<order_beli::BarisTersimpan>& baris = dibaca->baris;
    Combo1->setCurrentIndex(HOrder);
    gantiFrame();
    Combo2->setCurrentIndex(0);
    txtnomor0->setText(k.noPo);
    txtnama0->setText(k.namaPemasok);
    txtkode0->setText(k.kodePemasok);
    DTPicker10->setDate(k.tanggal);
    DTPicker20->setDate(k.tglKirim);
    txtref0->setText(k.noRef);
    Text60->setText(QString::number(k.masa));
    txtket0->setText(k.keterangan);
    tulisBarisOrder(HOrder, baris);
    txtbiaya0->setText(angka::standar(k.biayaKirim));
    txttotal0->setText(angka::standar(k.total));
    totals0->setText(angka::standar(k.totals));
    txtuangmuka0->setText(angka::standar(k.uangMuka));
    txtsisa0->setText(angka::standar(k.totals - k.uangMuka));
    txtuangmuka0->setReadOnly(true);
    orderDiedit_ = dibaca;
    cmdupdate->show();
    // Saving it again as a new order would pay its down payment a second time.
    cmdsimpan0->setEnabled(false);
    return true;
}

}  // namespace selvantar
