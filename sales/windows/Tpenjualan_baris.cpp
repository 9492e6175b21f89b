// The line entry of the sales window's three grids: the code or barcode lookup, units and unit
// prices, the discount box, the stock and order checks, the commit of a line and the checks of a
// whole invoice or return, the customer picker and the keys of the window. The rules themselves are
// in sales/baris_jual.h.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QRadioButton>
#include <QTableWidget>

#include "core/angka.h"
#include "core/galat.h"
#include "sales/baris_jual.h"
#include "masterdata/baris_barang.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "masterdata/windows/Dsales.h"
#include "sales/windows/Tpenjualan.h"
#include "sales/windows/Tpenjualan_bersama.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using namespace jendela_jual;
using baris_jual::DasarHarga;
using setting_jual::TipeFaktur;

namespace {

bool tombolDiskon(const QKeyEvent* k) { return k->text() == QStringLiteral("d") || k->text() == QStringLiteral("D"); }

// A box shows what the line's value holds: no typing to take back into the value.
void tampilDiKotak(QLineEdit* kotak, const QString& teks)
{
    const QSignalBlocker diam(kotak);
    kotak->setText(teks);
}

}  // namespace

// ---- pickers and prices -------------------------------------------------------------------------

void Tpenjualan::pilihBarang(Halaman h, const QString& kode)
{
    static const Dbarang3::Pilih jenis[] = {Dbarang3::Pilih::Jual, Dbarang3::Pilih::OrderJual,
                                            Dbarang3::Pilih::ReturJual};
    QPointer<Tpenjualan> saya(this);
    Dbarang3* pemilih = Dbarang3::buka(
        this, jenis[int(h)],
        [saya, h](const Dbarang3::Terpilih& t) {
            if (!saya)
                return;
            Halamannya& p = saya->hal(h);
            std::function<Dbarang3::HargaFaktur()> opsiHarga;
            if (h == Halaman::Faktur)
                opsiHarga = [saya] { return saya->hargaFaktur(); };
            Dbarang3::tulisBaris(t, {p.grid, &p.editor->aturan(), p.kode, p.nama, p.satuan, p.daftarSatuan, p.harga,
                                     p.jumlah, opsiHarga, [saya, h] { saya->hitungTotal(h); }});
            baris_dokumen::Baris& v = saya->nilai(h);
            v = baris_dokumen::dariBarang(t.barang, t.barang.nunit,
                                          saya->hargaBaris(h, t.barang, t.barang.nunit).value_or(0));
            tampilDiKotak(p.jumlah, teksJumlah(v.jumlah));
            tampilDiKotak(p.harga, teksHarga(v.harga));
            saya->tampilkanNilai(h);
            saya->hitungTotal(h);
            p.editor->tampilkan();
        },
        {&sesi_, false}, db_);
    pemilih->cariKode(kode);
}

Dbarang3::HargaFaktur Tpenjualan::hargaFaktur() const
{
    if (Option2->isChecked())
        return Dbarang3::HargaFaktur::Hpp;
    if (Option4->isChecked())
        return Dbarang3::HargaFaktur::H1;
    if (Option5->isChecked())
        return Dbarang3::HargaFaktur::H2;
    return Option3->isChecked() ? Dbarang3::HargaFaktur::Cover : Dbarang3::HargaFaktur::Tidak;
}

std::optional<DasarHarga> Tpenjualan::dasarHarga() const
{
    switch (hargaFaktur()) {
    case Dbarang3::HargaFaktur::Hpp: return DasarHarga::Hpp;
    case Dbarang3::HargaFaktur::Cover: return DasarHarga::Cover;
    case Dbarang3::HargaFaktur::H1: return DasarHarga::H1;
    case Dbarang3::HargaFaktur::H2: return DasarHarga::H2;
    case Dbarang3::HargaFaktur::Tidak: break;
    }
    return std::nullopt;
}

// The unit price of a line in its unit: the invoice's by the price basis, the order's and
// return's `harga_jual` or `harga_jualBig`; none for another unit or without a basis.
std::optional<double> Tpenjualan::hargaBaris(Halaman h, const barang::Barang& b, const QString& satuan) const
{
    if (h != Halaman::Faktur)
        return baris_jual::hargaSatuanOrderRetur(b, satuan);
    const auto dasar = dasarHarga();
    return dasar ? baris_jual::hargaSatuan(b, *dasar, satuan) : std::nullopt;
}

// ---- lines --------------------------------------------------------------------------------------

double Tpenjualan::jumlahBarang(Halaman h) const
{
    const ui::EditorBaris* e = hal(h).editor;
    double jumlah = 0;
    for (int r = 1; r <= e->aturan().jumlahBaris(); ++r)
        jumlah += baris_dokumen::total(nilai(h, r));
    return angka::bulat2(jumlah);
}

double Tpenjualan::jumlahBarangKenaPpn()
{
    const ui::EditorBaris* e = hal(Halaman::Faktur).editor;
    QVector<QPair<QString, double>> baris;
    for (int r = 1; r <= e->aturan().jumlahBaris(); ++r) {
        const baris_dokumen::Baris& v = nilai(Halaman::Faktur, r);
        baris.append({v.kode, baris_dokumen::total(v)});
    }
    // Unread (the file busy), every line counts as taxable, as an unknown item does.
    double jumlah = jumlahBarang(Halaman::Faktur);
    ui::jalankanAtauLapor(this, [&] { jumlah = barang::nilaiKenaPpn(db_, baris); });
    return jumlah;
}

baris_dokumen::Baris& Tpenjualan::nilai(Halaman h, int baris) const
{
    Halamannya& p = hal(h);
    return nilaiBaris(p, baris > 0 ? baris : p.editor->aturan().barisAktif());
}

// The line's cells from its value, in the number style in use.
void Tpenjualan::tampilkanNilai(Halaman h, int baris)
{
    ui::EditorBaris* e = hal(h).editor;
    const int r = baris > 0 ? baris : e->aturan().barisAktif();
    const baris_dokumen::Baris& v = nilai(h, r);
    e->tulis(r, KJumlah, teksJumlah(v.jumlah));
    e->tulis(r, KSatuan, v.satuan);
    e->tulis(r, KHarga, teksHarga(v.harga));
    e->tulis(r, KTotal, teksHarga(baris_dokumen::total(v)));
    if (h == Halaman::Faktur) {
        e->tulis(r, KDiskon, v.diskon);
        e->tulis(r, KHargaAwal, teksHarga(v.hargaAwal));
    }
}

void Tpenjualan::isiBaris(Halaman h, int baris, const baris_dokumen::Baris& v)
{
    ui::EditorBaris* e = hal(h).editor;
    nilai(h, baris) = v;
    e->tulis(baris, KKode, v.kode);
    e->tulis(baris, KNama, v.nama);
    tampilkanNilai(h, baris);
}

void Tpenjualan::nilaiDariKotak(Halaman h)
{
    Halamannya& p = hal(h);
    baris_dokumen::Baris& v = nilai(h);
    jumlahDariKotak(v, p.jumlah->text());
    hargaDariKotak(v, p.harga->text());
}

void Tpenjualan::hitungTotal(Halaman h)
{
    if (h == Halaman::Faktur)
        htotal();
    else if (h == Halaman::Order)
        htotalo();
    else
        htotalr();
}

QVector<baris_jual::Baris> Tpenjualan::barisHalaman(Halaman h) const
{
    const ui::EditorBaris* e = hal(h).editor;
    QVector<baris_jual::Baris> baris;
    for (int r = 1; r <= e->aturan().jumlahBaris(); ++r) {
        const baris_dokumen::Baris& v = nilai(h, r);
        baris.append({v.kode, v.jumlah, v.satuan});
    }
    return baris;
}

void Tpenjualan::cariKode(Halaman h)
{
    Halamannya& p = hal(h);
    const QString teks = p.kode->text().trimmed();
    baris_jual::Kunci kunci = baris_jual::Kunci::Kode;
    if (h == Halaman::Faktur)
        kunci = baris_jual::kunciFaktur(teks, setting_.panjangBarcode);
    else if (h == Halaman::Retur)
        kunci = baris_jual::kunciRetur(teks);
    const barang::Barang* b = baris_jual::cari(cache_, teks, kunci);
    if (!b) {
        pilihBarang(h, teks);
        return;
    }
    // The return takes back what was sold, active or not; "Cek Barang" tells about it.
    if (h != Halaman::Retur && barang::tidakAktif(*b)) {
        ui::pesan(this, QStringLiteral("Status barang TIDAK AKTIF"), QStringLiteral("Pesan"));
        return;
    }
    ui::EditorBaris* e = p.editor;
    const int r = e->aturan().barisAktif();
    e->aturan().barisDitulis();
    // A scanned barcode becomes the item's code; the order keeps the code as typed.
    if (h != Halaman::Order) {
        e->tulis(r, KKode, b->kode);
        p.kode->setText(b->kode);
    }
    e->tulis(r, KNama, b->nama);
    if (p.nama)
        p.nama->setText(b->nama);
    baris_dokumen::Baris& v = nilai(h, r);
    v = baris_dokumen::dariBarang(*b, b->nunit, hargaBaris(h, *b, b->nunit).value_or(0));
    if (h == Halaman::Order)
        v.kode = teks;
    p.satuan->setText(v.satuan);
    p.daftarSatuan->clear();
    p.daftarSatuan->addItems({b->nunit, b->bunit});
    tampilDiKotak(p.harga, teksHarga(v.harga));
    tampilDiKotak(p.jumlah, teksJumlah(v.jumlah));
    tampilkanNilai(h, r);
    hitungTotal(h);
    namaDariKode_ = h == Halaman::Faktur;
    (h == Halaman::Faktur ? tnama : p.jumlah)->setFocus();
}

void Tpenjualan::hargaiSatuan(Halaman h)
{
    static const int pesanNomor[] = {2, 7, 9};
    Halamannya& p = hal(h);
    const barang::Barang* b = cache_.kode(p.kode->text().trimmed());
    if (!b) {
        ui::pesan(this, baris_jual::pesanGagal(pesanNomor[int(h)]), ui::judulBawaan());
        return;
    }
    // The line's own rule: a typed line is priced from the price basis for its unit; a line from
    // a sale or an order keeps the price it was agreed at, converted when its unit changes.
    nilaiDariKotak(h);
    baris_dokumen::Baris& v = nilai(h);
    const QString satuan = p.satuan->text().trimmed();
    if (!baris_dokumen::gantiSatuan(v, satuan, hargaBaris(h, *b, satuan)))
        v.satuan = satuan;  // neither of the item's units: the save names it
    tampilDiKotak(p.harga, teksHarga(v.harga));
    tampilkanNilai(h);
}

void Tpenjualan::tunit() { hargaiSatuan(Halaman::Faktur); }
void Tpenjualan::tunito() { hargaiSatuan(Halaman::Order); }
void Tpenjualan::tunitr() { hargaiSatuan(Halaman::Retur); }

// The line set back to `jumlah` of `satuan` by the line's rule; the quantity box takes the focus.
void Tpenjualan::setelUlangBaris(const barang::Barang& b, double jumlah, const QString& satuan)
{
    nilaiDariKotak(Halaman::Faktur);
    baris_dokumen::Baris& v = nilai(Halaman::Faktur);
    baris_dokumen::gantiJumlah(v, jumlah);
    if (!baris_dokumen::gantiSatuan(v, satuan, hargaBaris(Halaman::Faktur, b, satuan)))
        v.satuan = satuan;
    tampilDiKotak(txtjumlah, teksJumlah(v.jumlah));
    Text1->setText(v.satuan);
    tampilDiKotak(jual, teksHarga(v.harga));
    tampilkanNilai(Halaman::Faktur);
    htotal();
    txtjumlah->setFocus();
}

void Tpenjualan::cek_stok()
{
    std::optional<barang::Barang> b;
    if (!ui::jalankanAtauLapor(this, [&] { b = barang::baca(db_, tkode->text().trimmed()); }))
        return;
    if (!b) {
        ui::pesan(this, baris_jual::pesanGagal(3), ui::judulBawaan());
        return;
    }
    const int r = hal(Halaman::Faktur).editor->aturan().barisAktif();
    const QString satuan = hal(Halaman::Faktur).editor->teks(r, KSatuan);
    nilaiDariKotak(Halaman::Faktur);
    if (!baris_jual::melebihiStok(*b, satuan, nilai(Halaman::Faktur).jumlah)) {
        tunit();
        htotal();
        jual->setFocus();
        return;
    }
    ui::pesan(this, QStringLiteral("Jumlah pengambilan melebihi stok yang tersedia!"), QStringLiteral("Pesan"));
    setelUlangBaris(*b, 1, b->nunit);
}

void Tpenjualan::cek_order()
{
    const ui::EditorBaris* e = hal(Halaman::Faktur).editor;
    const int r = e->aturan().barisAktif();
    const QString kode = e->teks(r, KKode);
    std::optional<baris_jual::SisaOrder> sisa;
    const bool baca = ui::jalankanAtauLapor(this, [&] { sisa = baris_jual::sisaOrder(db_, Text5->text(), kode); });
    const barang::Barang* b = cache_.kode(kode.trimmed());
    if (!baca)
        return;
    if (!sisa || !b) {
        ui::pesan(this, baris_jual::pesanGagal(5), ui::judulBawaan());
        return;
    }
    nilaiDariKotak(Halaman::Faktur);
    if (!baris_jual::melebihiOrder(*b, *sisa, e->teks(r, KSatuan), nilai(Halaman::Faktur).jumlah)) {
        tunit();
        htotal();
        jual->setFocus();
        return;
    }
    ui::pesan(this, QStringLiteral("Jumlah pengambilan melebihi sisa jumlah pesanan!"), QStringLiteral("Pesan"));
    setelUlangBaris(*b, sisa->sisa, sisa->satuan);
}

// Enter on the invoice's unit: the stock or order check, or the price by the unit.
void Tpenjualan::langkahSatuan(Halaman h)
{
    if (const barang::Barang* b = cache_.kode(hal(h).kode->text().trimmed()); b && !satuanDiterima(*b, hal(h).satuan))
        return;
    if (h != Halaman::Faktur) {
        hargaiSatuan(h);
        hitungTotal(h);
        hal(h).harga->setFocus();
        return;
    }
    if (tipeFaktur() == TipeFaktur::DariOrder) {
        cek_order();
    } else if (setting_.cekStok) {
        cek_stok();
    } else {
        tunit();
        htotal();
        jual->setFocus();
    }
}

void Tpenjualan::isiSatuan(Halaman h)
{
    Halamannya& p = hal(h);
    const QString kode = p.kode->text().trimmed();
    if (kode.isEmpty())
        return;
    p.daftarSatuan->clear();
    if (const barang::Barang* b = cache_.kode(kode)) {
        p.daftarSatuan->addItems({b->nunit, b->bunit});
    } else if (h == Halaman::Faktur) {
        ui::pesan(this, QStringLiteral(" kode barang salah ..."), ui::judulBawaan());
        p.kode->clear();
    } else {
        ui::pesan(this, baris_jual::pesanGagal(8), ui::judulBawaan());
    }
}

void Tpenjualan::tampilkanDaftarSatuan(Halaman h)
{
    Halamannya& p = hal(h);
    // A line taken from an order, or clicked where the editors already stood, has no units
    // listed yet: its item's, before the list shows.
    if (p.daftarSatuan->count() == 0)
        if (const barang::Barang* b = cache_.kode(p.kode->text().trimmed()))
            p.daftarSatuan->addItems({b->nunit, b->bunit});
    const QRect kotak = p.satuan->geometry();
    p.daftarSatuan->setGeometry(kotak.x(), kotak.bottom() + 1, kotak.width(), kotak.height() * 3);
    p.daftarSatuan->show();
    p.daftarSatuan->raise();
    if (p.daftarSatuan->currentRow() < 0 && p.daftarSatuan->count() > 0)
        p.daftarSatuan->setCurrentRow(0);
    p.daftarSatuan->setFocus();
}

// The unit chosen in the list: copied into the unit box (the invoice from an order keeps the
// box on Enter), then priced; the list hides.
void Tpenjualan::pilihDariDaftar(Halaman h, bool enter)
{
    Halamannya& p = hal(h);
    QListWidgetItem* i = p.daftarSatuan->currentItem();
    const bool salin = !(enter && h == Halaman::Faktur && tipeFaktur() == TipeFaktur::DariOrder);
    if (i && salin)
        p.satuan->setText(i->text());
    if (enter) {
        p.daftarSatuan->hide();
        langkahSatuan(h);
        return;
    }
    hargaiSatuan(h);
    hitungTotal(h);
    p.daftarSatuan->hide();
}

// ---- the price and its discounts ----------------------------------------------------------------

void Tpenjualan::panelDiskon(bool buka)
{
    for (QWidget* w : std::initializer_list<QWidget*>{diskon, Label49, Label50, Label51})
        w->setVisible(buka);
    diskon->setText(QStringLiteral("0"));
    if (!buka) {
        jual->setFocus();
        return;
    }
    // The discount starts from the price the line started from in its own unit, or from one
    // typed over the line's price.
    nilaiDariKotak(Halaman::Faktur);
    dasarDiskon_ = baris_dokumen::dasarDiskon(nilai(Halaman::Faktur), std::nullopt);
    tampilDiKotak(jual, teksHarga(dasarDiskon_));
    baris_dokumen::aturHarga(nilai(Halaman::Faktur), dasarDiskon_);
    tampilkanNilai(Halaman::Faktur);
    Label51->clear();
    diskon->setFocus();
    diskon->selectAll();
}

void Tpenjualan::enterDiskon()
{
    // Enter on "0" (nothing more to take off) ends the discounts: the panel closes and the price
    // is taken as its own Enter takes it, so the keyboard goes on to the next line.
    if (angka::bulat2(angka::baca(diskon->text())) == 0.0) {
        panelDiskon(false);
        terimaHarga(Halaman::Faktur);
        return;
    }
    terapkanDiskon();
}

void Tpenjualan::terapkanDiskon()
{
    if (angka::bulat2(angka::baca(diskon->text())) == 0.0)
        return;
    nilaiDariKotak(Halaman::Faktur);
    baris_dokumen::Baris& v = nilai(Halaman::Faktur);
    baris_jual::Diskon d;
    try {
        d = baris_jual::tambahDiskon({v.harga, Label51->text()}, diskon->text());
    } catch (const GalatData& g) {
        // Refused where it was typed: the price stays, the box keeps the focus for a new percentage.
        ui::pesan(this, g.pesan());
        diskon->setFocus();
        diskon->selectAll();
        return;
    }
    tampilDiKotak(jual, teksHarga(d.harga));
    Label51->setText(d.rantai);
    baris_dokumen::aturHarga(v, d.harga, d.rantai, dasarDiskon_);
    tampilkanNilai(Halaman::Faktur);
    diskon->setText(QStringLiteral("0"));
    diskon->selectAll();
}

void Tpenjualan::terimaHarga(Halaman h)
{
    Halamannya& p = hal(h);
    ui::EditorBaris* e = p.editor;
    const int r = e->aturan().barisAktif();
    if (e->teks(r, KKode).isEmpty() && p.kode->text().trimmed().isEmpty())
        return;
    // A price below cost with 'cekharga' on waits for a supervisor's approval: the line is
    // completed only once it is allowed.
    if (h == Halaman::Faktur && perluKonfirmasiHarga()) {
        mintaKonfirmasiHarga();
        return;
    }
    tulisHargaBaris(h);
}

// The price into the active line, with its total and the discount chain that made it; the
// document's totals follow.
void Tpenjualan::tulisHargaDiBaris(Halaman h, double harga)
{
    Halamannya& p = hal(h);
    baris_dokumen::Baris& v = nilai(h);
    if (!(harga == v.harga))
        baris_dokumen::aturHarga(v, harga);
    tampilDiKotak(p.harga, teksHarga(v.harga));
    hitungTotalBaris(h);
}

// The active line's total from the quantity and price it shows, and the document's totals.
void Tpenjualan::hitungTotalBaris(Halaman h)
{
    Halamannya& p = hal(h);
    ui::EditorBaris* e = p.editor;
    const int r = e->aturan().barisAktif();
    if (e->teks(r, KKode).isEmpty())
        return;
    nilaiDariKotak(h);
    tampilkanNilai(h, r);
    hitungTotal(h);
}

// A price left by a click or Tab is the line's price as Enter would make it: formatted, with the
// discount chain that made it. The discount box opened with "d" is no leaving.
void Tpenjualan::hargaDitinggalkan(Halaman h)
{
    Halamannya& p = hal(h);
    const ui::EditorBaris* e = p.editor;
    if (!e->tampil() || e->teks(e->aturan().barisAktif(), KKode).isEmpty() || QApplication::focusWidget() == diskon)
        return;
    bool terbaca = false;
    angka::baca(p.harga->text(), &terbaca);
    if (!terbaca)
        return;
    const double harga = dariKotak(p.harga->text(), nilai(h).harga, teksHarga(nilai(h).harga), angka::bacaJumlah);
    const int r = e->aturan().barisAktif();
    // The cell follows the box as it is typed: the change is counted from the box's text when it
    // took the focus.
    const bool berubah = !angka::sama(harga, angka::baca(hargaMasuk_));
    tulisHargaDiBaris(h, harga);
    // A changed price is held against the cost as Enter holds it; one below the cost keeps no
    // cost, so the save asks for the supervisor's approval before it stores the line.
    if (h == Halaman::Faktur && berubah)
        nilai(h, r).hppDisetujui = perluKonfirmasiHarga() ? std::nullopt : hppDiperiksa_;
}

void Tpenjualan::tulisHargaBaris(Halaman h)
{
    Halamannya& p = hal(h);
    ui::EditorBaris* e = p.editor;
    const int r = e->aturan().barisAktif();
    // A unit typed and not yet taken is the line's before its price is.
    if (p.satuan->text().trimmed().compare(nilai(h).satuan, Qt::CaseInsensitive) != 0)
        hargaiSatuan(h);
    tulisHargaDiBaris(h, dariKotak(p.harga->text(), nilai(h).harga, teksHarga(nilai(h).harga), angka::bacaJumlah));
    if (h == Halaman::Faktur) {
        Label51->clear();
        panelDiskon(false);
        // The cost its price was held against.
        nilai(h, r).hppDisetujui = hppDiperiksa_;
    }
    // `posisi`: the line into the row, then the next row.
    baris_dokumen::Baris& v = nilai(h, r);
    if (h == Halaman::Order)
        v.kode = p.kode->text();
    e->tulis(r, KKode, v.kode);
    if (p.nama)
        v.nama = p.nama->text();
    e->tulis(r, KNama, v.nama);
    tampilkanNilai(h, r);
    p.daftarSatuan->clear();
    p.daftarSatuan->hide();
    e->terima();
    if (r == barisGrid)
        ui::pesan(this,
                  QStringLiteral("Satu transaksi paling banyak %1 baris. Baris terakhir dapat diubah, tidak dapat "
                                 "ditambah.")
                      .arg(barisGrid),
                  QStringLiteral("Pesan"));
}

// ---- whole-document checks ----------------------------------------------------------------------

void Tpenjualan::cekJumlahStok()
{
    const QVector<baris_jual::Baris> baris = barisHalaman(Halaman::Faktur);
    baris_jual::HasilStok h;
    if (!ui::jalankanAtauLapor(this, [&] { h = baris_jual::cekStokFaktur(db_, baris); }))
        return;
    const QString berhenti = QStringLiteral(
        "Sebelum menyimpan, Anda harus melakukan transaksi untuk menambah jumlah stok barang yang kurang ! ");
    for (int k = 0; k < h.kurang.size(); ++k) {
        ui::pesan(this, QStringLiteral("Jumlah stok %1 di gudang tidak mencukupi").arg(h.namaKurang.at(k)),
                  ui::judulBawaan());
        if (h.kurang.at(k) == baris.size() - 1 ||
            !ui::konfirmasi(this, QStringLiteral("Apakah Anda ingin melanjutkan dengan item barang berikutnya ?"),
                            QStringLiteral("Konfirmasi"))) {
            ui::pesan(this, berhenti, QStringLiteral("Pesan"));
            return;
        }
        Check4->setChecked(false);
    }
    if (!h.hilang.isEmpty()) {
        ui::pesan(this, baris_jual::pesanBarangHilang(h.hilang), QStringLiteral("Pesan"));
        return;
    }
    ui::pesan(this, QStringLiteral("Jumlah stok mencukupi, Anda bisa melanjutkan penyimpanan !"), ui::judulBawaan());
    if (Check4->isChecked())
        cekjumlah->hide();
}

void Tpenjualan::cekBarangRetur()
{
    baris_jual::HasilStatus h;
    if (!ui::jalankanAtauLapor(this, [&] { h = baris_jual::cekStatusRetur(db_, barisHalaman(Halaman::Retur)); }))
        return;
    if (!h.kodeTidakAktif.isEmpty()) {
        ui::pesan(this,
                  QStringLiteral("Barang %1 Kode : %2 sudah tidak aktif, aktifkan terlebih dahulu")
                      .arg(h.namaTidakAktif, h.kodeTidakAktif),
                  ui::judulBawaan());
        return;
    }
    if (!h.hilang.isEmpty()) {
        ui::pesan(this, baris_jual::pesanBarangHilang(h.hilang), QStringLiteral("Pesan"));
        return;
    }
    ui::pesan(this, QStringLiteral("Data barang siap silahkan melakukan retur !"), ui::judulBawaan());
    Command7->hide();
}

// ---- keys of the line editors -------------------------------------------------------------------

void Tpenjualan::pasangEditorBaris()
{
    for (Halaman h : {Halaman::Faktur, Halaman::Order, Halaman::Retur}) {
        Halamannya& p = hal(h);
        ikutiNilaiBaris(p);
        for (QWidget* w : std::initializer_list<QWidget*>{p.kode, p.jumlah, p.satuan, p.daftarSatuan, p.harga})
            w->installEventFilter(this);
        connect(p.daftarSatuan, &QListWidget::itemClicked, this, [this, h] { pilihDariDaftar(h, false); });
        // A row chosen by click or key: the unit list of the item found there.
        connect(p.grid, &QTableWidget::currentCellChanged, this, [this, h](int baris) {
            if (baris >= 0)
                isiSatuan(h);
        });
    }
    // A quantity or price typed without Enter is the line's: its total and the document's follow
    // at once, so that no total on screen is older than the quantity beside it. After the boxes'
    // own writes into their cells, connected below and in the editors.
    auto ikutiJumlah = [this](Halaman h) {
        // Only the box that changed speaks for the line: while the editor loads a row, the box
        // not loaded yet still holds the previous row's text.
        for (QLineEdit* kotak : {hal(h).jumlah, hal(h).harga})
            connect(kotak, &QLineEdit::textChanged, this, [this, h, kotak] {
                Halamannya& p = hal(h);
                ui::EditorBaris* e = p.editor;
                if (!e->tampil() || e->teks(e->aturan().barisAktif(), KKode).isEmpty())
                    return;
                baris_dokumen::Baris& v = nilai(h);
                if (kotak == p.jumlah)
                    jumlahDariKotak(v, kotak->text());
                else
                    hargaDariKotak(v, kotak->text());
                tampilkanNilai(h);
                hitungTotal(h);
            });
    };
    diskon->installEventFilter(this);
    tnama->installEventFilter(this);
    connect(tnama, &QLineEdit::textEdited, this, [this] { namaDariKode_ = false; });
    // The invoice's code, quantity and unit reach their cells only on a line that has an item:
    // a code being typed on a new line writes nothing until it is found.
    const std::pair<QLineEdit*, int> cermin[] = {{tkode, KKode}, {txtjumlah, KJumlah}, {Text1, KSatuan}};
    for (const auto& [kotak, kolom] : cermin) {
        connect(kotak, &QLineEdit::textChanged, this, [this, kolom = kolom](const QString& teks) {
            ui::EditorBaris* e = hal(Halaman::Faktur).editor;
            const int r = e->aturan().barisAktif();
            if (e->tampil() && !e->teks(r, KKode).isEmpty())
                e->tulis(r, kolom, teks);
        });
    }
    for (Halaman h : {Halaman::Faktur, Halaman::Order, Halaman::Retur})
        ikutiJumlah(h);
}

bool Tpenjualan::kunciBaris(QObject* objek, QEvent* peristiwa)
{
    Halaman h = Halaman::Faktur;
    bool ketemu = false;
    for (Halaman c : {Halaman::Faktur, Halaman::Order, Halaman::Retur}) {
        const Halamannya& p = hal(c);
        if (objek == p.kode || objek == p.jumlah || objek == p.satuan || objek == p.daftarSatuan || objek == p.harga) {
            h = c;
            ketemu = true;
        }
    }
    if (objek == diskon || objek == tnama)
        ketemu = true;
    if (!ketemu)
        return false;
    Halamannya& p = hal(h);

    if (peristiwa->type() == QEvent::FocusIn && objek == p.satuan)
        satuanMasuk_ = p.satuan->text();
    if (peristiwa->type() == QEvent::FocusIn && objek == p.harga)
        hargaMasuk_ = p.harga->text();
    if (peristiwa->type() == QEvent::FocusOut && objek == tnama)
        namaDariKode_ = false;
    if (peristiwa->type() == QEvent::FocusOut) {
        const auto alasan = static_cast<QFocusEvent*>(peristiwa)->reason();
        const bool ditinggalkan = alasan != Qt::ActiveWindowFocusReason && alasan != Qt::PopupFocusReason;
        // A unit retyped and left by a click or Tab prices the line by it as its Enter does.
        if (objek == p.satuan && ditinggalkan && QApplication::focusWidget() != p.daftarSatuan &&
            p.satuan->text().trimmed().compare(satuanMasuk_.trimmed(), Qt::CaseInsensitive) != 0 &&
            p.editor->tampil() && !p.editor->teks(p.editor->aturan().barisAktif(), KKode).isEmpty()) {
            satuanMasuk_ = p.satuan->text();
            hargaiSatuan(h);
            hitungTotal(h);
        }
        if (objek == p.harga && ditinggalkan)
            hargaDitinggalkan(h);
        // A percentage left by a click or Tab (not back into the price) counts as its Enter, and
        // the price it makes is the line's.
        if (objek == diskon && ditinggalkan && !diskon->isHidden() && QApplication::focusWidget() != jual) {
            terapkanDiskon();
            hargaDitinggalkan(Halaman::Faktur);
        }
        if (objek == p.daftarSatuan) {
            p.daftarSatuan->hide();
        } else if (objek == txtjumlah && txtjumlah->text().isEmpty() && !tkode->text().isEmpty() &&
                   hal(Halaman::Faktur).editor->tampil()) {
            ui::pesan(this, QStringLiteral("jumlah harus diisi ..."), ui::judulBawaan());
            txtjumlah->setText(QStringLiteral("0"));
            txtjumlah->setFocus();
            txtjumlah->selectAll();
        }
        return false;
    }
    if (peristiwa->type() == QEvent::KeyRelease && objek == List1) {
        if (QListWidgetItem* i = List1->currentItem())
            Text1->setText(i->text());
        return false;
    }
    if (peristiwa->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(peristiwa);

    // A number typed into an empty quantity, price or discount replaces a "0".
    auto* kotak = qobject_cast<QLineEdit*>(objek);
    if (kotak && (objek == p.jumlah || objek == p.harga || objek == diskon) && kotak->text().isEmpty() &&
        !k->text().isEmpty() && ui::karakterDiterima(k->text().at(0), ui::SaringAngka::TitikMinus) &&
        k->key() != Qt::Key_Backspace) {
        kotak->setText(QStringLiteral("0"));
        kotak->selectAll();
    }

    // The name box, reached by Enter on the code, still holds the item's own name: a number typed
    // at once is the line's quantity, as on a purchase, never the name. Typing a letter or
    // clicking into the box edits the name as before.
    if (objek == tnama && namaDariKode_ && !k->text().isEmpty() && k->text().at(0).isDigit()) {
        namaDariKode_ = false;
        txtjumlah->setFocus();
        txtjumlah->selectAll();
        QKeyEvent salinan(k->type(), k->key(), k->modifiers(), k->text());
        QCoreApplication::sendEvent(txtjumlah, &salinan);
        return true;
    }
    if (objek == tkode && k->text() == QStringLiteral("/")) {
        tjumlah->setFocus();
        return true;
    }
    if ((objek == jual || objek == diskon) && tombolDiskon(k)) {
        if (objek == diskon || !jual->isReadOnly())
            panelDiskon(!diskon->isVisible());
        return true;
    }
    if (objek == diskon && k->key() == Qt::Key_Escape) {
        panelDiskon(false);
        return true;
    }
    if (objek == p.satuan && k->key() == Qt::Key_Down) {
        tampilkanDaftarSatuan(h);
        return true;
    }
    if (!adalahEnter(k))
        return false;
    // A return line's quantity is taken only above 0 (a whole return's line may stay at 0): it
    // is refused where it was typed, before the line moves on.
    if (h == Halaman::Retur && (objek == p.jumlah || objek == p.harga)) {
        bool terbaca = false;
        const double jumlah = angka::baca(p.jumlah->text(), &terbaca);
        const int r = p.editor->aturan().barisAktif();
        const QString pesan = terbaca ? barang::pesanJumlahRetur(p.kode->text(), p.editor->teks(r, KNama), jumlah,
                                                                  Check1->isChecked())
                                      : QString();
        if (!pesan.isEmpty() && !p.kode->text().trimmed().isEmpty()) {
            ui::pesan(this, pesan, QStringLiteral("Pesan"));
            p.jumlah->setFocus();
            p.jumlah->selectAll();
            return true;
        }
    }
    if (objek == tnama)
        txtjumlah->setFocus();
    else if (objek == diskon)
        enterDiskon();
    else if (objek == p.kode)
        cariKode(h);
    else if (objek == p.jumlah) {
        hargaiSatuan(h);
        hitungTotal(h);
        p.satuan->setFocus();
    } else if (objek == p.satuan)
        langkahSatuan(h);
    else if (objek == p.daftarSatuan)
        pilihDariDaftar(h, true);
    else if (objek == p.harga)
        terimaHarga(h);
    return true;
}

// ---- the customer picker ------------------------------------------------------------------------

void Tpenjualan::isiDataPelangganFaktur(const QString& namaSales, double batasKredit,
                                        const pelanggan::TotalPiutang& piutang)
{
    TxtSales->setText(namaSales);
    Bkredit->setText(angka::standar(batasKredit));
    TPiutang->setText(angka::standar(piutang.terbuka));
    TPiutangJT->setText(angka::standar(piutang.jatuhTempo));
}

void Tpenjualan::pilihPelanggan(Halaman h, const QString& kode)
{
    QPointer<Tpenjualan> saya(this);
    if (h == Halaman::Faktur) {
        Dpelanggan2* pemilih = Dpelanggan2::bukaFaktur(
            this,
            [saya](const Dpelanggan2::Faktur& p) {
                if (!saya)
                    return;
                saya->txtkode->setText(p.kode);
                saya->txtnama->setText(p.nama);
                saya->isiDataPelangganFaktur(p.namaSales, p.batasKredit, {p.piutang, p.piutangJatuhTempo});
                saya->txtket->setFocus();
            },
            sesi_, db_);
        pemilih->ambilKode(kode);
        return;
    }
    const bool order = h == Halaman::Order;
    Dpelanggan2* pemilih = Dpelanggan2::buka(
        this, order ? Dpelanggan2::Pilih::Order : Dpelanggan2::Pilih::Retur,
        [saya, order](const Dpelanggan2::Terpilih& p) {
            if (!saya)
                return;
            (order ? saya->txtkode1 : saya->txtkodeR)->setText(p.kode);
            (order ? saya->txtnama1 : saya->txtnamaR)->setText(p.nama);
            (order ? saya->txtref1 : saya->txtketR)->setFocus();
        },
        sesi_, db_);
    pemilih->ambilKode(kode);
}

void Tpenjualan::hapusBarisSelesai(Halaman h)
{
    hitungTotal(h);
    isiSatuan(h);
}

// ---- keys ---------------------------------------------------------------------------------------

bool Tpenjualan::eventFilter(QObject* objek, QEvent* peristiwa)
{
    if (objek == TxtSales && peristiwa->type() == QEvent::MouseButtonDblClick) {
        QPointer<Tpenjualan> saya(this);
        Dsales::buka(
            this, Dsales::Pilih::Penjualan,
            [saya](const Dsales::Terpilih& s) {
                if (saya)
                    saya->TxtSales->setText(s.namas);
            },
            sesi_.userId, db_);
        return true;
    }
    if (kunciBaris(objek, peristiwa))
        return true;
    if (peristiwa->type() == QEvent::FocusOut) {
        // A box left by a click counts as Enter: the totals beside it follow what it shows.
        if (objek == txtbiaya || objek == TxtPPn)
            enterBiayaPpn();
        else if (objek == txtbiaya1)
            enterBiayaOrder();
        else if (objek == txtbiayaR || objek == txtppnR)
            enterBiayaPpnRetur();
        else if (objek == tjumlah)
            enterBayar();
        else if (objek == txtuangmuka1)
            enterUangMuka(false);
        else if (objek == tjumlahR)
            enterBayarRetur(false);
        return QWidget::eventFilter(objek, peristiwa);
    }
    if (peristiwa->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objek, peristiwa);
    const auto* k = static_cast<QKeyEvent*>(peristiwa);
    if (!adalahEnter(k))
        return QWidget::eventFilter(objek, peristiwa);
    if (objek == txtbiaya || objek == TxtPPn) {
        enterBiayaPpn();
        focusNextChild();
    } else if (objek == tjumlah) {
        enterBayar();
        focusNextChild();
    } else if (objek == txtbiaya1) {
        enterBiayaOrder();
        focusNextChild();
    } else if (objek == txtuangmuka1) {
        enterUangMuka(true);
    } else if (objek == txtbiayaR || objek == txtppnR) {
        enterBiayaPpnRetur();
        focusNextChild();
    } else if (objek == tjumlahR) {
        enterBayarRetur(true);
    } else {
        return QWidget::eventFilter(objek, peristiwa);
    }
    return true;
}

}  // namespace selvantar
