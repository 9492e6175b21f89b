// The order page's number and reset, its saves and print, " History Bayar", and what the order
// list's commands write into the window.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/angka.h"
#include "core/galat.h"
#include "platform/report/pratinjau.h"
#include "core/jam.h"
#include "masterdata/pelanggan.h"
#include "core/nomor_dokumen.h"
#include "sales/windows/Tpenjualan.h"
#include "sales/windows/Tpenjualan_bersama.h"
#include "sales/windows/cetak_order.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using namespace jendela_jual;

namespace {

QString standar(double nilai) { return angka::standar(nilai); }

}  // namespace

void Tpenjualan::pasangOrder()
{
    connect(cmdsimpan1, &QPushButton::clicked, this, [this] { simpanOrder(false); });
    connect(cmdUpdateUM, &QPushButton::clicked, this, [this] { simpanOrder(true); });
    connect(cmdupdate, &QPushButton::clicked, this, &Tpenjualan::ubahOrder);
    connect(cmdcetak1, &QPushButton::clicked, this, &Tpenjualan::cetakOrder);
}

order_jual::Order Tpenjualan::orderDiLayar() const
{
    order_jual::Order o;
    o.nomor = txtnomor1->text();
    o.tanggal = DTPicker11->date();
    o.tglKirim = DTPicker21->date();
    o.kodePelanggan = txtkode1->text();
    o.namaPelanggan = txtnama1->text();
    o.referensi = txtref1->text();
    o.keterangan = txtket1->text();
    o.masa = Text61->text();
    o.total = angka::baca(txttotal1->text());
    o.biayaKirim = angka::baca(txtbiaya1->text());
    o.totals = angka::baca(totals1->text());
    o.uangMuka = angka::baca(txtuangmuka1->text());
    caraBayarDiLayar(Halaman::Order, o);
    o.lanjutan = Text10->text();
    o.terbayar = angka::baca(txtKurang->text());
    const ui::EditorBaris* e = hal(Halaman::Order).editor;
    for (int r = 1; r <= e->aturan().jumlahBaris(); ++r) {
        const baris_dokumen::Baris& v = nilai(Halaman::Order, r);
        o.baris.append({v.kode, e->teks(r, KNama), v.jumlah, v.satuan, v.harga, baris_dokumen::total(v)});
    }
    return o;
}

void Tpenjualan::simpanOrder(bool uangMukaLanjutan)
{
    const order_jual::Order o = orderDiLayar();
    order_jual::Tersimpan t;
    if (!ui::jalankanSimpan(this, [&] {
            t = uangMukaLanjutan ? order_jual::simpanUangMuka(db_, sesi_.userId, o)
                                 : order_jual::simpan(db_, sesi_.userId, o);
        }))
        return;
    if (t.nomor != o.nomor)
        txtnomor1->setText(t.nomor);
    (uangMukaLanjutan ? cmdUpdateUM : cmdsimpan1)->setEnabled(false);
    cmdcetak1->setEnabled(true);
}

void Tpenjualan::ubahOrder()
{
    // No message on success: the window closes, as the order was written back.
    if (!orderDibaca_)
        return;
    if (!ui::jalankanSimpan(
            this, [&] { order_jual::ubah(db_, sesi_.userId, orderDiLayar(), *orderDibaca_); }, QString()))
        return;
    // Written back: the page's "Cetak" follows the save as after any other, so the close that
    // ends the edit does not ask about work that is stored.
    cmdcetak1->setEnabled(true);
    close();
}

void Tpenjualan::cetakOrder()
{
    cetak_order::Pilihan p;
    p.lanjutan = cmdUpdateUM->isVisibleTo(this);
    p.terbayar = angka::baca(txtKurang->text());
    p.labelBiaya = Label26->text();
    p.perusahaan = perusahaan_;
    ui::jalankanAtauLapor(this, [&] {
        platform::laporan::tampilkan(this, cetak_order::laporan(db_, txtnomor1->text(), p));
    });
}

// ---- the order list's commands -------------------------------------------------------------------

void Tpenjualan::tampilkanHalaman(Halaman h)
{
    // As if chosen in "Jenis Transaksi": the page is shown and reset.
    Combo1->setCurrentIndex(int(h));
    gantiHalaman();
}

ui::EditorBaris* Tpenjualan::isiGridOrder(Halaman h, const QVector<order_jual::BarisOrder>& baris)
{
    // The target grid is emptied first: nothing of an earlier document stays below the order's
    // lines. An invoice takes the outstanding quantity at the order's price (its total again, and
    // the price as the one before discounts); the order page keeps the line's total.
    ui::EditorBaris* e = hal(h).editor;
    e->kosongkan();
    // Each line keeps the order's price: a change of its quantity never re-prices it.
    for (int i = 0; i < baris.size(); ++i) {
        const order_jual::BarisOrder& b = baris.at(i);
        nilai(h, i + 1) = baris_dokumen::disepakati(cache_.kode(b.kode), b.kode, b.nama, b.satuan, b.jumlah, b.harga,
                                                    baris_dokumen::Asal::Order);
        e->tulis(i + 1, KKode, b.kode);
        e->tulis(i + 1, KNama, b.nama);
        tampilkanNilai(h, i + 1);
        if (h == Halaman::Order)
            e->tulis(i + 1, KTotal, standar(b.total));
    }
    e->muat(int(baris.size()));
    return e;
}

bool Tpenjualan::pilihOrderFaktur(const QString& noSo)
{
    std::optional<order_jual::KepalaOrder> k;
    QVector<order_jual::BarisOrder> baris;
    double uangMuka = 0;
    double biayaKirim = 0;
    std::optional<pelanggan::Pelanggan> p;
    pelanggan::TotalPiutang piutang;
    if (!ui::jalankanAtauLapor(this, [&] {
            k = order_jual::bacaKepala(db_, noSo);
            if (!k)
                return;
            baris = order_jual::bacaBarisBelumDikirim(db_, noSo);
            uangMuka = order_jual::sisaUangMuka(db_, k->kdOrder.isEmpty() ? k->noSo : k->kdOrder);
            biayaKirim = order_jual::sisaBiayaKirim(db_, *k);
            p = pelanggan::baca(db_, k->kodePelanggan);
            piutang = pelanggan::totalPiutang(db_, k->kodePelanggan, jam::hariIni());
        }) ||
        !k)
        return false;
    if (!bolehMulaiBaru())
        return false;
    if (halaman() != Halaman::Faktur)
        tampilkanHalaman(Halaman::Faktur);
    if (tipeFaktur() != setting_jual::TipeFaktur::DariOrder) {
        Optorder->setChecked(true);
        nomor_jual();
        Command2->setEnabled(true);
        Command1->setEnabled(false);
    }
    // `bersihkan_jual`, then the order into the page.
    for (QLineEdit* kotak : {txtkode, txtnama, tjumlah, txtket, txtbiaya, totals, txtsisa, txttotal, txtuangmuka})
        kotak->clear();
    Text5->setText(k->noSo);
    txtnama->setText(k->namaPelanggan);
    txtkode->setText(k->kodePelanggan);
    // The customer as the picker would show it (an order's customer that is gone shows none).
    isiDataPelangganFaktur(p ? p->namaSales : QString(), p ? p->batasKredit : 0, piutang);
    // Only the freight earlier deliveries of the order have not charged.
    txtbiaya->setText(standar(biayaKirim));
    nolkan({tjumlah});
    txtket->setText(k->keterangan);
    ui::EditorBaris* e = isiGridOrder(Halaman::Faktur, baris);
    // The chain's advance not yet used by earlier invoices of the order.
    txtuangmuka->setText(standar(uangMuka));
    htotal();
    e->sembunyikan();
    tutupiSimpan(cekjumlah);
    return true;
}

bool Tpenjualan::pilihOrderUangMuka(const QString& noSo)
{
    std::optional<order_jual::KepalaOrder> k;
    QVector<order_jual::BarisOrder> baris;
    if (!ui::jalankanAtauLapor(this, [&] {
            k = order_jual::bacaKepala(db_, noSo);
            if (k)
                baris = order_jual::bacaBarisSisa(db_, noSo);
        }) ||
        !k)
        return false;
    if (!bolehMulaiBaru())
        return false;
    if (halaman() != Halaman::Order)
        tampilkanHalaman(Halaman::Order);
    for (QLineEdit* kotak : {txtkode, txtnama, tjumlah, txtket, txtbiaya, totals, txtsisa, txttotal, txtuangmuka})
        kotak->clear();
    Text10->setText(k->noSo);
    txtnama1->setText(k->namaPelanggan);
    txtkode1->setText(k->kodePelanggan);
    txtbiaya1->setText(standar(k->biayaKirim));
    txtref1->setText(k->referensi);
    Text61->setText(k->masa);
    DTPicker21->setDate(k->tglKirim);
    txtket1->setText(k->keterangan);
    txtKdOrder->setText(k->kdOrder);
    txtTglOrder->setText(k->tglOrder.toString(Qt::ISODate));
    ui::EditorBaris* e = isiGridOrder(Halaman::Order, baris);
    txttotal1->setText(standar(k->total));
    totals1->setText(standar(k->totals));
    txtsisa1->setText(standar(k->sisa2));
    txtKurang->setText(standar(k->totals - k->sisa2));
    txtuangmuka1->setText(standar(0));
    e->sembunyikan();
    List11->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{tkode1, jual0, txtjumlah1, Text11, List11, txtref1, Text61,
                                                      DTPicker21, txtkode1, txtnama1, Command41})
        w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{lblTerbayar, txtKurang, cmdUpdateUM, cmdDaftarTransaksi})
        w->show();
    cmdUpdateUM->setEnabled(true);
    cmdsimpan1->setEnabled(false);
    return true;
}

bool Tpenjualan::editOrder(const QString& noSo)
{
    std::optional<order_jual::OrderDibaca> dibaca;
    if (!ui::jalankanSimpanAtau(
            this, [&] { dibaca = order_jual::bacaOrder(db_, noSo); },
            QStringLiteral("Ada kesalahan proses, silahkan di ulangi")) ||
        !dibaca)
        return false;
    if (!bolehMulaiBaru())
        return false;
    const std::optional<order_jual::KepalaOrder> k = dibaca->kepala;
    const QVector<order_jual::BarisOrder>& baris = dibaca->baris;
    tampilkanHalaman(Halaman::Order);
    Combo2->setCurrentIndex(0);
    cmdsimpan1->hide();
    cmdupdate->show();
    txtnomor1->setText(k->noSo);
    txtnama1->setText(k->namaPelanggan);
    txtkode1->setText(k->kodePelanggan);
    totals1->setText(standar(k->totals));
    txtbiaya1->setText(standar(k->biayaKirim));
    Text61->setText(k->masa);
    txtref1->setText(k->referensi);
    txttotal1->setText(standar(k->total));
    txtket1->setText(k->keterangan);
    txtuangmuka1->setText(standar(k->uangMuka));
    txtsisa1->setText(standar(k->totals - k->uangMuka));
    // The order keeps its dates; the page shows them.
    DTPicker11->setDate(k->tanggal);
    DTPicker21->setDate(k->tglKirim);
    ui::EditorBaris* e = isiGridOrder(Halaman::Order, baris);
    e->sembunyikan();
    txtuangmuka1->setReadOnly(true);
    // After the page's reset, which forgets any order loaded before.
    orderDibaca_ = std::move(dibaca);
    return true;
}

// ---- number and reset -----------------------------------------------------------------------------

void Tpenjualan::nomor_order()
{
    ui::jalankanAtauLapor(this, [this] {
        txtnomor1->setText(nomor::berikut(db_, setting_jual::prefixOrder(), sesi_.userId, jam::hariIni()));
    });
}

void Tpenjualan::tampilo()
{
    clear1();
}

void Tpenjualan::clear1()
{
    auto& h = hal(Halaman::Order);
    for (QLineEdit* k : {txtkode1, txtnama1, txtjumlah1, Text10, tkode1, jual0, txtKdOrder, txtTglOrder, Text11})
        k->clear();
    txtket1->setText(QStringLiteral("-"));
    txtref1->setText(QStringLiteral("-"));
    nolkan({txtbiaya1, txtsisa1, txttotal1, totals1, txtuangmuka1, txtKurang});
    List11->clear();
    List11->hide();
    // Whatever the last command left (a further down payment's pick locks the customer and the
    // line; an order opened for editing swaps "Simpan" for "Update"), a new order is typed afresh.
    for (QWidget* w : std::initializer_list<QWidget*>{txtkode1, txtnama1, txtref1, Text61, DTPicker21, Command41,
                                                      tkode1, jual0, txtjumlah1, Text11, List11})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{txtKurang, lblTerbayar, cmdUpdateUM, cmdDaftarTransaksi, cmdupdate})
        w->hide();
    cmdsimpan1->show();
    txtuangmuka1->setReadOnly(false);
    Combo2->setCurrentIndex(0);
    optkas1->setChecked(true);
    pilihKas(Halaman::Order);
    Text61->setText(QStringLiteral("1"));
    orderDibaca_.reset();
    nomor_order();
    h.editor->kosongkan();
    h.editor->tampilkan();
    cmdsimpan1->setEnabled(true);
    cmdcetak1->setEnabled(false);
}

// ---- " History Bayar" ---------------------------------------------------------------------------

void Tpenjualan::riwayatBayar()
{
    if (txtkode1->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Pilih pelanggan dulu !"), ui::judulBawaan());
        return;
    }
    ui::jalankanAtauLapor(this, [this] {
        lp::Laporan r = lp::Laporan::muat(layoutRiwayat);
        QSqlQuery q = order_jual::riwayatBayar(db_, txtkode1->text(), txtKdOrder->text());
        r.setData(lp::DataLaporan::dariQuery(q));
        r.setTeks(QStringLiteral("Label2"), perusahaan_ ? perusahaan_->nama : QString());
        r.setTeks(QStringLiteral("Label6"), txtkode1->text());
        r.setTeks(QStringLiteral("Label8"), txtnama1->text());
        r.setTeks(QStringLiteral("Label15"), angka::standar(angka::baca(totals1->text())));
        lp::tampilkan(this, r);
    });
}

}  // namespace selvantar
