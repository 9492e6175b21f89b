// The line grid of each frame and its floating editors: the supplier and item pickers, the code,
// quantity, unit and price boxes, the discount and line-total panels, the stock check over
// "Simpan", the totals with freight and VAT, and the keys.
#include "purchases/windows/TPembelian.h"

#include <algorithm>
#include <utility>

#include <QCheckBox>
#include <QGroupBox>
#include <QApplication>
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
#include "core/dokumen.h"
#include "core/galat.h"
#include "masterdata/barang.h"
#include "masterdata/baris_barang.h"
#include "masterdata/windows/DPemasok2.h"
#include "purchases/baris_beli.h"
#include "purchases/pembelian.h"
#include "purchases/retur_beli.h"
#include "purchases/windows/TPembelian_bersama.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using namespace jendela_beli;

namespace {

// A box shows what the line's value holds: no typing to take back into the value.
void tampilDiKotak(QLineEdit* kotak, const QString& teks)
{
    const QSignalBlocker diam(kotak);
    kotak->setText(teks);
}

}  // namespace

// ---- pickers ------------------------------------------------------------------------------------

void TPembelian::pilihPemasok(Halaman h, const QString& kode)
{
    static const DPemasok2::Pilih jenis[] = {DPemasok2::Pilih::Pembelian, DPemasok2::Pilih::OrderBeli,
                                             DPemasok2::Pilih::ReturBeli};
    QPointer<TPembelian> saya(this);
    DPemasok2* pemilih = DPemasok2::buka(
        this, jenis[h],
        [saya, h](const DPemasok2::Terpilih& p) {
            if (!saya)
                return;
            QLineEdit* kode[] = {saya->txtkode, saya->txtkode0, saya->txtkode1};
            QLineEdit* nama[] = {saya->txtnama, saya->txtnama0, saya->txtnama1};
            QLineEdit* berikut[] = {saya->txtket, saya->txtket0, saya->txtket1};
            kode[h]->setText(p.kode);
            nama[h]->setText(p.nama);
            berikut[h]->setFocus();
        },
        sesi_, db_);
    pemilih->ambilKode(kode);
}

void TPembelian::bukaBarang(Halaman h, const QString& kode)
{
    QPointer<TPembelian> saya(this);
    Dbarang3* pemilih = Dbarang3::buka(
        this, b_[h].pilihBarang,
        [saya, h](const Dbarang3::Terpilih& t) {
            if (saya)
                saya->terimaBarang(h, t);
        },
        {&sesi_, true}, db_);
    pemilih->cariKode(kode);
}

void TPembelian::terimaBarang(Halaman h, const Dbarang3::Terpilih& t)
{
    Bingkai& b = b_[h];
    b.editor->tampilkan();
    Dbarang3::tulisBaris(t, {b.grid, &b.editor->aturan(), b.kode, b.nama, b.satuan, b.daftarSatuan, b.harga, b.jumlah,
                             {}, [this, h] { hitungTotal(h); }});
    // The picked item's line, at its last purchase price, as the code box's Enter makes it.
    baris_dokumen::Baris& v = nilai(h);
    v = baris_dokumen::dariBarang(t.barang, t.barang.nunit, t.barang.hargaBeli);
    tampilDiKotak(b.jumlah, teksJumlah(v.jumlah));
    tampilDiKotak(b.harga, teksHarga(v.harga));
    b.editor->tulis(barisAktif(h), KKode, v.kode);
    tampilkanNilai(h);
    hitungTotal(h);
}

// ---- lines --------------------------------------------------------------------------------------

// Enter in a code box: the item the key names, else the item picker.
void TPembelian::enterKode(Halaman h)
{
    Bingkai& b = b_[h];
    const QString kunci = b.kode->text().trimmed();
    if (kunci.isEmpty()) {
        bukaBarang(h);
        return;
    }
    std::optional<barang::Barang> brg;
    try {
        // The purchase frame follows the setting; the order and return frames a fixed length.
        brg = barang::cariKunci(db_, kunci,
                                h == HBeli ? barang::panjangBarcodeDari(barcode_) : barang::panjangBarcodeTetap);
    } catch (const Galat&) {
        ui::pesan(this, QStringLiteral(" Ada kesalahan Proses, Silahkan di ulangi "), ui::judulBawaan(), ui::Ikon::Kritis);
        return;
    }
    if (!brg) {
        bukaBarang(h, kunci);
        return;
    }
    if (h != HRetur && barang::tidakAktif(*brg)) {
        ui::pesan(this, QStringLiteral("Status barang TIDAK AKTIF"), QStringLiteral("Pesan"));
        b.kode->setFocus();
        return;
    }
    b.editor->aturan().barisDitulis();
    const int r = barisAktif(h);
    b.editor->tulis(r, KKode, brg->kode);
    b.kode->setText(brg->kode);  // a barcode typed gives way to the code
    b.editor->tulis(r, KNama, brg->nama);
    if (b.nama)
        b.nama->setText(brg->nama);
    // A transferred line keeps the price it came with.
    baris_dokumen::Baris& v = nilai(h, r);
    if (!(h == HBeli && Check2->isChecked())) {
        v = baris_dokumen::dariBarang(*brg, brg->nunit, brg->hargaBeli);
        b.satuan->setText(v.satuan);
        b.daftarSatuan->clear();
        b.daftarSatuan->addItems({brg->nunit, brg->bunit});
        tampilDiKotak(b.harga, teksHarga(v.harga));
        tampilDiKotak(b.jumlah, teksJumlah(v.jumlah));
        tampilkanNilai(h, r);
    } else {
        v.kode = brg->kode;
        v.nama = brg->nama;
        v.nunit = brg->nunit;
        v.bunit = brg->bunit;
        v.konversi = brg->konversi;
    }
    hitungTotal(h);
    // The quantity next on every page; the purchase's name stays a click away for a correction.
    b.jumlah->setFocus();
}

// The quantity box as a number; empty or not a number is said, and an empty box gets "0".
bool TPembelian::bacaJumlah(Halaman h, double& jumlah)
{
    QLineEdit* kotak = b_[h].jumlah;
    bool ok = false;
    angka::bacaKuantitas(kotak->text(), &ok);
    jumlah = dariKotak(kotak->text(), nilai(h).jumlah, teksJumlah(nilai(h).jumlah), angka::bacaKuantitas);
    if (ok && !kotak->text().trimmed().isEmpty()) {
        // A return line's quantity is taken only above 0 (a whole return's line may stay at 0).
        const int r = barisAktif(h);
        const QString pesan =
            h == HRetur ? barang::pesanJumlahRetur(sel(h, r, KKode), sel(h, r, KNama), jumlah, Check1->isChecked())
                        : QString();
        if (pesan.isEmpty())
            return true;
        ui::pesan(this, pesan, QStringLiteral("Pesan"));
        kotak->setFocus();
        kotak->selectAll();
        return false;
    }
    ui::pesan(this, pesanJumlahKosong(), ui::judulBawaan());
    if (kotak->text().trimmed().isEmpty())
        kotak->setText(QStringLiteral("0"));
    kotak->setFocus();
    kotak->selectAll();
    return false;
}

// A unit typed on a line is one of its item's (a transferred line keeps the unit it came with).
bool TPembelian::satuanBarisDiterima(Halaman h)
{
    Bingkai& b = b_[h];
    if (h == HBeli && Check2->isChecked())
        return true;
    std::optional<barang::Barang> brg;
    try {
        brg = barang::baca(db_, b.kode->text().trimmed());
    } catch (const Galat&) {
    }
    return !brg || satuanDiterima(*brg, b.satuan);
}

// Enter in a quantity or unit box: the line priced and totalled, then the next box. (A receipt
// from an order is held to the order's rest once the order list hands its lines over; until then
// its unit is priced as any other.)
void TPembelian::hargaLalu(Halaman h, QWidget* berikut)
{
    if (!harga_satuan(h))
        return;
    hitungTotal(h);
    if (berikut)
        berikut->setFocus();
}

// The unit price of the line's unit, the line total and, on the purchase grid, its VAT split.
bool TPembelian::harga_satuan(Halaman h)
{
    Bingkai& b = b_[h];
    const int r = barisAktif(h);
    if (sel(h, r, KKode).isEmpty())
        return false;
    double jumlah = 0;
    if (!bacaJumlah(h, jumlah))
        return false;
    std::optional<barang::Barang> brg;
    try {
        brg = barang::baca(db_, b.kode->text().trimmed());
    } catch (const Galat&) {
    }
    if (!brg) {
        if (h == HBeli)
            ui::pesan(this, QStringLiteral(" -2- Ada kesalahan proses, silahkan ulangi ..."), ui::judulBawaan());
        else if (h == HOrder)
            ui::pesan(this, QStringLiteral(" -5- Ada kesalahan proses, silahkan ulangi ... "), ui::judulBawaan());
        return false;
    }
    // The line's own rule: a typed line is priced from the last purchase price for its unit; a
    // line from a purchase or an order keeps the price it was agreed at, converted when its unit
    // changes; a transferred one keeps the price it came with.
    nilaiDariKotak(h);
    baris_dokumen::Baris& v = nilai(h);
    const QString satuan = b.satuan->text().trimmed();
    const bool pindahan = h == HBeli && Check2->isChecked();
    if (pindahan || !baris_dokumen::gantiSatuan(v, satuan, pembelian::hargaSatuan(*brg, satuan)))
        v.satuan = satuan;
    tampilDiKotak(b.harga, teksHarga(v.harga));
    tampilkanNilai(h, r);
    return true;
}

// The VAT split of a purchase line, from its value, by the settings as they are now.
pembelian::Dpp TPembelian::pisahBaris(int baris) const
{
    const baris_dokumen::Baris& v = nilai(HBeli, baris);
    std::optional<barang::Barang> brg;
    bool inklusif = false;
    double persen = 0;
    try {
        brg = barang::baca(db_, v.kode);
        inklusif = pembelian::termasukPpn(db_);
        persen = pembelian::persenPpn(db_);
    } catch (const Galat&) {
    }
    if (!brg)
        return pembelian::pisahPpn(v.jumlah, v.harga, persen, false, false);
    return pembelian::pisahBaris(v.jumlah, v.harga, persen, ppn_baris::dariBarang(*brg, inklusif));
}

// Columns 7 and 8 of a purchase line show its split.
void TPembelian::tulisPisah(int baris)
{
    const pembelian::Dpp d = pisahBaris(baris);
    b_[HBeli].editor->tulis(baris, KDpp, angka::standar(d.dpp));
    b_[HBeli].editor->tulis(baris, KPpn, angka::standar(d.ppn));
}

void TPembelian::tampilkanDaftarSatuan(Halaman h)
{
    Bingkai& b = b_[h];
    QListWidget* l = b.daftarSatuan;
    l->setGeometry(b.satuan->x(), b.satuan->y() + b.satuan->height(), std::max(b.satuan->width(), 900 / twipsPerPiksel),
                   b.satuan->height() * 2 + 4);
    l->show();
    l->raise();
    if (l->currentRow() < 0 && l->count() > 0)
        l->setCurrentRow(0);
    l->setFocus();
}

// The list's entry into the unit box; `hitung`: a click, which prices the line at once.
void TPembelian::pilihDariDaftar(Halaman h, bool hitung)
{
    Bingkai& b = b_[h];
    if (QListWidgetItem* i = b.daftarSatuan->currentItem())
        b.satuan->setText(i->text());
    b.daftarSatuan->hide();
    if (hitung)
        hargaLalu(h, b.harga);
}

// The unit list of the row's item, after a click or a delete.
void TPembelian::isi_satuan(Halaman h)
{
    Bingkai& b = b_[h];
    b.daftarSatuan->clear();
    b.daftarSatuan->hide();
    const QString kode = b.kode->text().trimmed();
    if (kode.isEmpty())
        return;
    std::optional<barang::Barang> brg;
    try {
        brg = barang::baca(db_, kode);
    } catch (const Galat&) {
        if (h == HOrder)
            ui::pesan(this, QStringLiteral(" -7- Ada kesalahan proses silahkan ulangi ... "), ui::judulBawaan());
        return;
    }
    if (brg) {
        b.daftarSatuan->addItems({brg->nunit, brg->bunit});
    } else if (h == HBeli) {
        ui::pesan(this, QStringLiteral(" kode barang salah ..."), ui::judulBawaan());
        tkode->clear();
    }
}

// Enter in a price box: the price confirmed, the line totalled (and split), the next row.
void TPembelian::enterHarga(Halaman h)
{
    Bingkai& b = b_[h];
    const int r = barisAktif(h);
    if (sel(h, r, KKode).isEmpty())
        return;
    double jumlah = 0;
    if (!bacaJumlah(h, jumlah))
        return;
    bool ok = false;
    const double harga = angka::baca(b.harga->text(), &ok);
    if (!ok || b.harga->text().trimmed().isEmpty()) {
        ui::pesan(this, pesanJumlahKosong(), ui::judulBawaan());
        b.harga->setFocus();
        return;
    }
    (void)harga;
    nilaiDariKotak(h);
    tampilDiKotak(b.harga, teksHarga(nilai(h).harga));
    tampilkanNilai(h, r);
    hitungTotal(h);
    barisBerikut(h);
}

// Opens or closes a panel of the price editor: the discount (`diskon`) or the line total
// (`txttotbeli`). Closed, its box reads "0" again and the price box has the focus.
void TPembelian::aturPanel(QLineEdit* kotak, bool buka)
{
    const QList<QWidget*> label =
        kotak == diskon ? QList<QWidget*>{Label45, Label46, Label47} : QList<QWidget*>{Label51};
    kotak->setVisible(buka);
    for (QWidget* w : label)
        w->setVisible(buka);
    if (buka) {
        kotak->setFocus();
        kotak->selectAll();
        return;
    }
    kotak->setText(QStringLiteral("0"));
    beli->setFocus();
}

// Each discount applies to the price the previous one left; the chain is shown, not stored.
void TPembelian::enterDiskon()
{
    bool ok = false;
    const double persen = angka::baca(diskon->text(), &ok);
    if (!ok)
        return;
    double harga = 0;
    try {
        nilaiDariKotak(HBeli);
        harga = pembelian::potongDiskon(nilai(HBeli).harga, persen);
    } catch (const GalatData& g) {
        // Refused where it was typed: the price stays, the box keeps the focus for a new percentage.
        ui::pesan(this, g.pesan());
        diskon->setFocus();
        diskon->selectAll();
        return;
    }
    beli->setText(angka::standar(harga));
    Label47->setText(Label47->text() + QStringLiteral(":") + diskon->text().trimmed());
    diskon->setText(QStringLiteral("0"));
    diskon->selectAll();
}

// The price from the line's total over its quantity, exact, so that the line is the total typed
// (100,000 over 3 is 33,333.33 shown, and the line 100,000.00). `lanjut`: Enter goes on to the
// next line; a box left by a click stays.
void TPembelian::enterTotalBeli(bool lanjut)
{
    const int r = barisAktif(HBeli);
    if (sel(HBeli, r, KKode).isEmpty())
        return;
    bool okJumlah = false;
    bool okTotal = false;
    const double jumlah = angka::baca(txtjumlah->text(), &okJumlah);
    const double total = angka::baca(txttotbeli->text(), &okTotal);
    if (!okJumlah || !okTotal || txtjumlah->text().trimmed().isEmpty() || angka::bulat2(jumlah) == 0.0) {
        ui::pesan(this, pesanJumlahKosong(), ui::judulBawaan());
        return;
    }
    nilaiDariKotak(HBeli);
    baris_dokumen::Baris& v = nilai(HBeli);
    baris_dokumen::aturHarga(v, total / v.jumlah);
    tampilDiKotak(beli, teksHarga(v.harga));
    tampilkanNilai(HBeli, r);
    htotal();
    if (!lanjut) {
        txttotbeli->setText(QStringLiteral("0"));
        return;
    }
    aturPanel(txttotbeli, false);
    barisBerikut(HBeli);
}

// The stock check of an adjustment (purchase frame) or a return: every line against the
// warehouse stock as it is now. "Simpan" is uncovered only when no line was short.
void TPembelian::cekStok(Halaman h)
{
    const pembelian::CekStok jenis = h == HBeli ? pembelian::CekStok::Penyesuaian : pembelian::CekStok::Retur;
    const QString penutup =
        h == HBeli ? QStringLiteral("Sebelum mengulang transaksi penyesuaian ini, Anda harus melakukan transaksi untuk "
                                    "menambah jumlah stok barang yang kurang ! ")
                   : QStringLiteral("Sebelum menyimpan, Anda harus melakukan transaksi untuk menambah jumlah stok barang "
                                    "yang kurang ! ");
    const int n = jumlahBaris(h);
    for (int i = 1; i <= n; ++i) {
        std::optional<barang::Barang> brg;
        if (!ui::jalankanAtauLapor(this, [&] { brg = barang::baca(db_, sel(h, i, KKode)); }))
            return;
        if (!brg || !pembelian::stokKurang(jenis, *brg, nilai(h, i).satuan, nilai(h, i).jumlah))
            continue;
        ui::pesan(this, QStringLiteral("Jumlah stok ") + sel(h, i, KNama) + QStringLiteral(" di gudang tidak mencukupi"),
                  ui::judulBawaan());
        if (i == n ||
            !ui::konfirmasi(this, QStringLiteral("Apakah Anda ingin melanjutkan dengan item barang berikutnya ?"),
                            QStringLiteral("Konfirmasi"))) {
            ui::pesan(this, penutup, QStringLiteral("Pesan"));
            return;
        }
        Check3->setChecked(false);
    }
    if (!Check3->isChecked())
        return;
    ui::pesan(this, QStringLiteral("Jumlah stok mencukupi, Anda bisa melanjutkan penyimpanan !"), ui::judulBawaan());
    (h == HBeli ? cekjumlah : Cekjumlah2)->hide();
}

// The check passed for the lines it saw: a line typed, changed, picked or removed since has not
// been checked, so "Simpan" is covered until the check passes again. Only an adjustment and a
// return are checked.
void TPembelian::barisBerubah(Halaman h)
{
    if (h == HRetur)
        tutupiSimpan(Cekjumlah2);
    else if (h == HBeli && Option1->isChecked())
        tutupiSimpan(cekjumlah);
}

void TPembelian::baris_berikut() { barisBerikut(HBeli); }
void TPembelian::baris_berikut0() { barisBerikut(HOrder); }
void TPembelian::baris_berikut1() { barisBerikut(HRetur); }

void TPembelian::barisBerikut(Halaman h)
{
    Bingkai& b = b_[h];
    const int r = b.editor->aturan().barisAktif();
    b.daftarSatuan->clear();
    b.daftarSatuan->hide();
    baris_dokumen::Baris& v = nilai(h, r);
    nilaiDariKotak(h);
    b.editor->tulis(r, KKode, v.kode);
    if (b.nama)
        v.nama = b.nama->text();
    b.editor->tulis(r, KNama, v.nama);
    tampilkanNilai(h, r);
    // The grids hold 199 lines: the last row stays the current one.
    const bool penuh = r >= barisMaks;
    b.editor->terima();
    if (penuh)
        ui::pesan(this, pesanBarisPenuh(), QStringLiteral("Pesan"));
}

// The active line's total (and VAT split) from the quantity and price its cells hold, and the
// frame's totals.
void TPembelian::totalBarisDariKetikan(Halaman h)
{
    const int r = barisAktif(h);
    if (!b_[h].editor->tampil() || sel(h, r, KKode).isEmpty())
        return;
    nilaiDariKotak(h);
    tampilkanNilai(h, r);
    hitungTotal(h);
}

int TPembelian::jumlahBaris(Halaman h) const { return b_[h].editor->aturan().jumlahBaris(); }
int TPembelian::barisAktif(Halaman h) const { return b_[h].editor->aturan().barisAktif(); }
QString TPembelian::sel(Halaman h, int baris, int kolom) const { return b_[h].editor->teks(baris, kolom); }
ui::EditorBaris* TPembelian::editor(Halaman h) const { return b_[h].editor; }

baris_dokumen::Baris& TPembelian::nilai(Halaman h, int baris)
{
    return nilaiBaris(b_[h], baris > 0 ? baris : barisAktif(h));
}

const baris_dokumen::Baris& TPembelian::nilai(Halaman h, int baris) const
{
    static const baris_dokumen::Baris kosong;
    const int r = baris > 0 ? baris : barisAktif(h);
    return r <= b_[h].nilai.size() ? b_[h].nilai[r - 1] : kosong;
}

// The line's cells from its value, in the number style in use; a purchase line's VAT split too.
void TPembelian::tampilkanNilai(Halaman h, int baris)
{
    const int r = baris > 0 ? baris : barisAktif(h);
    const baris_dokumen::Baris& v = nilai(h, r);
    ui::EditorBaris* e = b_[h].editor;
    e->tulis(r, KJumlah, teksJumlah(v.jumlah));
    e->tulis(r, KSatuan, v.satuan);
    e->tulis(r, KHarga, teksHarga(v.harga));
    e->tulis(r, KTotal, teksHarga(baris_dokumen::total(v)));
    if (h == HBeli)
        tulisPisah(r);
}

void TPembelian::isiBaris(Halaman h, int baris, const baris_dokumen::Baris& v)
{
    ui::EditorBaris* e = b_[h].editor;
    nilai(h, baris) = v;
    e->tulis(baris, KKode, v.kode);
    e->tulis(baris, KNama, v.nama);
    tampilkanNilai(h, baris);
}

void TPembelian::nilaiDariKotak(Halaman h)
{
    Bingkai& b = b_[h];
    baris_dokumen::Baris& v = nilai(h);
    jumlahDariKotak(v, b.jumlah->text());
    hargaDariKotak(v, b.harga->text());
}

double TPembelian::totalNilai(Halaman h) const
{
    double jumlah = 0;
    for (int r = 1; r <= jumlahBaris(h); ++r)
        jumlah += baris_dokumen::total(nilai(h, r));
    return angka::bulat2(jumlah);
}

double TPembelian::totalKenaPpn()
{
    QVector<QPair<QString, double>> baris;
    for (int r = 1; r <= jumlahBaris(HBeli); ++r) {
        const baris_dokumen::Baris& v = nilai(HBeli, r);
        baris.append({v.kode, baris_dokumen::total(v)});
    }
    double jumlah = totalNilai(HBeli);
    ui::jalankanAtauLapor(this, [&] { jumlah = barang::nilaiKenaPpn(db_, baris); });
    return jumlah;
}

pembelian::Dpp TPembelian::jumlahPisah() const
{
    pembelian::Dpp jumlah{0, 0};
    for (int r = 1; r <= jumlahBaris(HBeli); ++r) {
        const pembelian::Dpp d = pisahBaris(r);
        jumlah.dpp += d.dpp;
        jumlah.ppn += d.ppn;
    }
    return {angka::bulat2(jumlah.dpp), angka::bulat2(jumlah.ppn)};
}

void TPembelian::hitungTotal(Halaman h)
{
    if (h == HBeli)
        htotal();
    else if (h == HOrder)
        htotal0();
    else
        htotal1();
}

void TPembelian::htotal()
{
    const bool inklusif = pembelian::termasukPpn(db_);
    const pembelian::Dpp pisah = jumlahPisah();
    // Freight and VAT follow the goods by their percentages, the VAT on the taxable goods only,
    // as the sales page proposes it.
    dokumen::BiayaPpn b{txttotal->text(), kenaPpn_, tBiaya->text(), txtbiaya->text(), tppn->text(), TxtPPn->text()};
    dokumen::ikutBarang(b, inklusif ? pisah.dpp : totalNilai(HBeli), inklusif ? pisah.dpp : totalKenaPpn());
    txttotal->setText(b.total);
    txtbiaya->setText(b.biaya);
    // VAT-inclusive prices carry their own VAT, line by line.
    TxtPPn->setText(inklusif ? angka::standar(pisah.ppn) : b.ppn);
    kenaPpn_ = b.kenaPpn;
    const double semua = angka::baca(txttotal->text()) + angka::baca(txtbiaya->text()) + angka::baca(TxtPPn->text());
    totals->setText(angka::standar(semua));
    hitungSisa();
}

// What the purchase leaves owed, by the save's rule.
void TPembelian::hitungSisa()
{
    txtsisa->setText(angka::standar(dokumen::sisaSetelahUangMuka(
        angka::baca(totals->text()), angka::baca(tjumlah->text()), angka::baca(txtuangmuka->text()))));
}

// Enter in an amount box: the box in "Standard" form and its frame's totals recomputed; the
// focus then moves on. False for a box that is not one of them.
bool TPembelian::enterUang(QObject* kotak)
{
    auto* k = qobject_cast<QLineEdit*>(kotak);
    const QList<QLineEdit*> beli = {txtbiaya, TxtPPn, tjumlah};
    const QList<QLineEdit*> order = {txtbiaya0, txtuangmuka0};
    const QList<QLineEdit*> retur = {txtbiaya1, txtppn1};
    if (!k || !(beli.contains(k) || order.contains(k) || retur.contains(k)))
        return false;
    k->setText(angka::standar(angka::baca(k->text())));
    if (beli.contains(k)) {
        const double semua = angka::baca(txttotal->text()) + angka::baca(txtbiaya->text()) + angka::baca(TxtPPn->text());
        if (k != tjumlah)
            totals->setText(angka::standar(semua));
        hitungSisa();
    } else if (order.contains(k)) {
        if (k == txtbiaya0)
            totals0->setText(angka::standar(angka::baca(txttotal0->text()) + angka::baca(txtbiaya0->text())));
        txtsisa0->setText(angka::standar(angka::baca(totals0->text()) - angka::baca(txtuangmuka0->text())));
    } else {
        htotal1();
    }
    return true;
}

void TPembelian::htotal0()
{
    const double total = totalNilai(HOrder);
    txttotal0->setText(angka::standar(total));
    const double semua = total + angka::baca(txtbiaya0->text());
    totals0->setText(angka::standar(semua));
    txtsisa0->setText(angka::standar(semua - angka::baca(txtuangmuka0->text())));
}

// The goods total from the lines as the save counts them; in the VAT-inclusive mode the lines'
// DPP, with their VAT in the VAT box.
void TPembelian::htotal1()
{
    QVector<pembelian::BarisPembelian> baris = barisRetur();
    // A whole return carries the purchase's freight and VAT back with its goods.
    const QString dariPembelian = Check1->isChecked() ? Text51->text().trimmed() : QString();
    pembelian::JumlahRetur j;
    std::optional<pembelian::BebanRetur> beban;
    if (!ui::jalankanAtauLapor(this, [&] {
            j = pembelian::jumlahRetur(db_, baris, dariPembelian);
            if (!dariPembelian.isEmpty())
                beban = pembelian::bebanRetur(db_, dariPembelian, pembelian::kembaliRetur(db_, dariPembelian, baris));
        }))
        j.total = totalNilai(HRetur);
    const double total = j.total;
    txttotal1->setText(angka::standar(total));
    if (beban)
        txtbiaya1->setText(angka::standar(beban->biayaKirim));
    if (j.ppn)
        txtppn1->setText(angka::standar(*j.ppn));
    else if (beban)
        txtppn1->setText(angka::standar(beban->ppn));
    const double semua = total + angka::baca(txtbiaya1->text()) + angka::baca(txtppn1->text());
    totals1->setText(angka::standar(semua));
    txtsisaR->setText(angka::standar(semua - angka::baca(tjumlahR->text())));
}

// ---- keys ---------------------------------------------------------------------------------------

bool TPembelian::eventFilter(QObject* objek, QEvent* peristiwa)
{
    // A rights frame covers the whole of its page.
    if (peristiwa->type() == QEvent::Resize || peristiwa->type() == QEvent::Show) {
        const std::pair<QGroupBox*, QGroupBox*> hak[] = {{Frame1, Frame16}, {Frame11, Frame17}, {Frame111, Frame18}};
        for (const auto& [halaman, tutup] : hak)
            if (objek == halaman)
                tutup->setGeometry(halaman->rect());
        return QWidget::eventFilter(objek, peristiwa);
    }
    if (peristiwa->type() == QEvent::FocusIn) {
        for (const Bingkai& b : b_)
            if (objek == b.satuan)
                satuanMasuk_ = b.satuan->text();
        return QWidget::eventFilter(objek, peristiwa);
    }
    if (peristiwa->type() == QEvent::FocusOut) {
        // A unit retyped and left by a click or Tab prices the line by it as its Enter does (a
        // receipt of an order held to the order's rest, as its Enter holds it); the focus goes
        // where the user put it.
        const auto alasanSatuan = static_cast<QFocusEvent*>(peristiwa)->reason();
        for (int h = 0; h < 3; ++h) {
            const Bingkai& b = b_[h];
            if (objek != b.satuan || alasanSatuan == Qt::ActiveWindowFocusReason ||
                alasanSatuan == Qt::PopupFocusReason || QApplication::focusWidget() == b.daftarSatuan ||
                b.satuan->text().trimmed().compare(satuanMasuk_.trimmed(), Qt::CaseInsensitive) == 0)
                continue;
            satuanMasuk_ = b.satuan->text();
            if (Halaman(h) == HBeli && Optorder->isChecked())
                cek_order(nullptr);
            else if (harga_satuan(Halaman(h)))
                hitungTotal(Halaman(h));
        }
        // A discount or line total left by a click or Tab (not back into the price) counts as its
        // Enter: the price follows what the box shows.
        const auto alasanPanel = static_cast<QFocusEvent*>(peristiwa)->reason();
        if ((objek == diskon || objek == txttotbeli) && !static_cast<QWidget*>(objek)->isHidden() &&
            alasanPanel != Qt::ActiveWindowFocusReason && alasanPanel != Qt::PopupFocusReason &&
            QApplication::focusWidget() != beli) {
            bool terbaca = false;
            const double nilai = angka::baca(static_cast<QLineEdit*>(objek)->text(), &terbaca);
            if (terbaca && angka::bulat2(nilai) != 0.0) {
                if (objek == diskon)
                    enterDiskon();
                else
                    enterTotalBeli(false);
            }
        }
        for (const Bingkai& b : b_)
            if (objek == b.daftarSatuan)
                b.daftarSatuan->hide();
        if (objek == tjumlah && tjumlah->text().trimmed().isEmpty())
            tjumlah->setText(QStringLiteral("0"));
        // An amount left by a click counts as Enter: the totals follow what the box shows. Text
        // that is no number stays for the box's own refusal.
        if (auto* k = qobject_cast<QLineEdit*>(objek)) {
            bool terbaca = false;
            angka::baca(k->text(), &terbaca);
            const auto alasan = static_cast<QFocusEvent*>(peristiwa)->reason();
            const bool ditinggalkan = alasan != Qt::ActiveWindowFocusReason && alasan != Qt::PopupFocusReason;
            // The refund left by a click sets the rest as its Enter does (or is refused there).
            if (terbaca && k == tjumlahR) {
                if (ditinggalkan)
                    enterRefund();
            } else if (terbaca) {
                enterUang(k);
            }
        }
        return QWidget::eventFilter(objek, peristiwa);
    }
    if (peristiwa->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objek, peristiwa);
    auto* tekan = static_cast<QKeyEvent*>(peristiwa);
    const int kunci = tekan->key();
    const bool enter = kunci == Qt::Key_Return || kunci == Qt::Key_Enter;
    if (objek == Command4) {
        // Any key typed on the supplier button opens the picker; Tab still moves on, Esc still
        // closes the window, and a modifier alone or a shortcut (Shift of Shift+Tab, Alt+letter)
        // opens nothing.
        if (kunci == Qt::Key_Tab || kunci == Qt::Key_Backtab || kunci == Qt::Key_Escape || tekan->text().isEmpty() ||
            (tekan->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        pilihPemasok(HBeli);
        return true;
    }
    if (objek == txtref) {
        // The reference ends the header: Enter goes on to the first line's code.
        if (enter) {
            (tkode->isVisible() ? static_cast<QWidget*>(tkode) : Command4)->setFocus();
            return true;
        }
        if (kunci == Qt::Key_Down && Optorder->isEnabled()) {
            Optorder->setChecked(true);
            pilihJenis(Optorder, true);
            Command2->setFocus();
            return true;
        }
        return false;
    }
    if (objek == tnama && enter) {
        txtjumlah->setFocus();
        return true;
    }
    if (objek == tkode && tekan->text() == QStringLiteral("/")) {
        tjumlah->setFocus();
        return true;
    }
    if (objek == beli || objek == diskon || objek == txttotbeli) {
        const QString huruf = tekan->text().toLower();
        const bool esc = kunci == Qt::Key_Escape;
        if (objek == beli && huruf == QStringLiteral("d")) {
            aturPanel(diskon, diskon->isHidden());
            return true;
        }
        if (objek == beli && huruf == QStringLiteral("t")) {
            aturPanel(txttotbeli, txttotbeli->isHidden());
            return true;
        }
        if (objek == diskon && (huruf == QStringLiteral("d") || esc)) {
            Label47->clear();
            aturPanel(diskon, false);
            return true;
        }
        if (objek == diskon && enter) {
            enterDiskon();
            return true;
        }
        if (objek == txttotbeli && esc) {
            aturPanel(txttotbeli, false);
            return true;
        }
        if (objek == txttotbeli && enter) {
            enterTotalBeli();
            return true;
        }
    }
    if (objek == tjumlahR && enter)
        return !enterRefund();  // a refused refund keeps the focus
    if (enter && enterUang(objek))
        return false;  // Enter goes on to move the focus
    for (int h = 0; h < 3; ++h) {
        const Halaman hal = Halaman(h);
        const Bingkai& b = b_[h];
        if (objek == b.kode && enter) {
            enterKode(hal);
            return true;
        }
        if (objek == b.harga && enter) {
            enterHarga(hal);
            return true;
        }
        if (objek == b.jumlah && enter) {
            hargaLalu(hal, b.satuan);
            return true;
        }
        if (objek == b.satuan && kunci == Qt::Key_Down) {
            tampilkanDaftarSatuan(hal);
            return true;
        }
        // A receipt of an order checks the line against what is left of the order instead.
        const bool dariOrder = hal == HBeli && Optorder->isChecked();
        if (objek == b.satuan && enter) {
            if (!satuanBarisDiterima(hal))
                return true;
            if (dariOrder)
                cek_order(beli);
            else
                hargaLalu(hal, b.harga);
            return true;
        }
        if (objek == b.daftarSatuan && enter) {
            pilihDariDaftar(hal, false);
            if (dariOrder)
                cek_order(beli);
            else
                hargaLalu(hal, b.harga);
            return true;
        }
    }
    return QWidget::eventFilter(objek, peristiwa);
}

}  // namespace selvantar
