// The purchase frame (`Frame1`) at work: the frame switch and resets, the document numbers, the
// kind of purchase and the lists it opens, the payment options, the save, the preview and prints.
#include "purchases/windows/TPembelian.h"

#include <algorithm>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/rantai_giro.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "platform/report/pratinjau.h"
#include "purchases/cetak_beli.h"
#include "ui/formulir.h"
#include "purchases/pembelian.h"
#include "purchases/windows/TPembelian_bersama.h"
#include "ui/editor_baris.h"
#include "ui/jendela_utama.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using namespace jendela_beli;

// ---- frames -------------------------------------------------------------------------------------

void TPembelian::kosongkanGrid(Halaman h)
{
    Bingkai& b = b_[h];
    b.editor->kosongkan();
    b.daftarSatuan->clear();
    b.daftarSatuan->hide();
    b.editor->tampilkan();
}

void TPembelian::tampil()
{
    clear();
    b_[HBeli].editor->kosongkan();
    Optbeli->setChecked(true);
    nomorAda_[HBeli] = nomor_beli();
    cmdCetak->setEnabled(false);
}

void TPembelian::clear()
{
    for (QLineEdit* k : {txtkode, txtnama, tkode, tnama, txtjumlah, beli, Text1, Text5, Text4})
        k->clear();
    for (QLineEdit* k : {txtket, txtref})
        k->setText(QStringLiteral("-"));
    nolkan({tjumlah, txtbiaya, txtsisa, txttotal, totals, txtuangmuka, TxtPPn});
    kenaPpn_ = QStringLiteral("0");
    Combo2->setCurrentIndex(0);
    optkas->setChecked(true);
    pilihKas();
    Optbeli->setChecked(true);
    pilihJenis(Optbeli, false);
    chkKonsi->setChecked(false);
    Check2->setChecked(false);
    nomorMutasi_.clear();
    Check3->setChecked(true);
    // The price editor's panels close with the document: a "d" or "t" of the next line opens
    // them again rather than closing a leftover one.
    for (QLineEdit* panel : {diskon, txttotbeli})
        if (!panel->isHidden())
            aturPanel(panel, false);
    Label47->clear();
    kosongkanGrid(HBeli);
    aturSimpan(HBeli);
}

// "Simpan" is on after a reset when the frame's number could be built and its save exists.
void TPembelian::aturSimpan(Halaman h)
{
    b_[h].simpan->setEnabled(nomorAda_[h]);
    b_[h].cetak->setEnabled(false);
}

// Lines in the frame shown that its "Cetak" has not yet followed with a save.
bool TPembelian::belumDisimpan() const
{
    const Bingkai& b = b_[halamanTampil()];
    return b.editor->aturan().jumlahBaris() > 0 && !b.cetak->isEnabled();
}

TPembelian::Halaman TPembelian::halamanTampil() const { return Halaman(JendelaDokumen::halamanTampil()); }

void TPembelian::gantiFrame()
{
    const QString teks = Combo1->currentText();
    akhiriRantaiGiro(this);
    if (teks == teksBeli) {
        Frame1->show();
        Frame11->hide();
        Frame111->hide();
        Combo2->setCurrentIndex(0);
        optkas->setChecked(true);
        clear();
    } else if (teks == teksOrder) {
        Frame11->show();
        Frame1->hide();
        Frame111->hide();
        Combo2->setCurrentIndex(0);
        optkas0->setChecked(true);
        clear0();
    } else if (teks == teksRetur) {
        Frame111->show();
        Frame1->hide();
        Frame11->hide();
        Combo2->setCurrentIndex(0);
        optkas1->setChecked(true);
        tutupiSimpan(Cekjumlah2);
        clear1();
    } else {
        return;
    }
    laporNomor();
}

// ---- numbers ------------------------------------------------------------------------------------

bool TPembelian::tulisNomor(QLineEdit* kotak, const QString& prefix)
{
    try {
        kotak->setText(nomor::berikut(db_, prefix, sesi_.userId, jam::hariIni()));
        return true;
    } catch (const Galat& g) {
        kotak->clear();
        galatNomor_ = g.pesan();
        return false;
    }
}

bool TPembelian::nomor_beli() { return tulisNomor(txtnomor, prefixBeli_); }

// Says once why a number could not be built, however many were tried.
void TPembelian::laporNomor()
{
    if (galatNomor_.isEmpty())
        return;
    const QString teks = galatNomor_;
    galatNomor_.clear();
    ui::pesan(this, teks, QStringLiteral("Pesan"));
}

// ---- kind of purchase ---------------------------------------------------------------------------

void TPembelian::pilihJenis(QRadioButton* o, bool klik)
{
    const bool order = o == Optorder;
    const bool sesuai = o == Option1;
    prefixBeli_ = sesuai ? QStringLiteral("PA") : QStringLiteral("PT");
    ui::gantiSaringAngka(b_[HBeli].jumlah, sesuai ? ui::SaringAngka::TitikMinus : ui::SaringAngka::Titik);
    Command2->setEnabled(order && ui::adaJendela(namaDaftarOrder));
    Command1->setEnabled(sesuai && ui::adaJendela(namaDaftarPembelian));
    if (sesuai)
        tutupiSimpan(cekjumlah);
    else
        cekjumlah->hide();
    nomorAda_[HBeli] = nomor_beli();
    cmdsimpan->setEnabled(cmdsimpan->isEnabled() && nomorAda_[HBeli]);
    if (!klik)
        return;
    laporNomor();
    if (order)
        bukaOrder();
    else if (sesuai)
        bukaDaftarPembelian(QStringLiteral("cmdpilih2"));
}

// The purchase list with one of its pick buttons shown: `cmdpilih2` for an adjustment's earlier
// purchase, `cmdpilih` for a purchase returned whole. The pick comes back as named values.
void TPembelian::bukaDaftarPembelian(const QString& tombolPilih)
{
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai.insert(QStringLiteral("pilih"), tombolPilih);
    QPointer<TPembelian> saya(this);
    const bool sesuai = tombolPilih == QStringLiteral("cmdpilih2");
    k.penerima = [saya, sesuai](const QVariantMap& v) {
        if (!saya)
            return;
        if (sesuai) {
            saya->Text4->setText(v.value(QStringLiteral("nomor")).toString());
            saya->txtkode->setText(v.value(QStringLiteral("kode")).toString());
            saya->txtnama->setText(v.value(QStringLiteral("nama")).toString());
            saya->txtket->setText(QStringLiteral("Penyesuaian"));
            saya->tkode->setFocus();
        } else {
            saya->terimaReturPembelian(v.value(QStringLiteral("nomor")).toString());
        }
    };
    bukaDaftar(namaDaftarPembelian, k, [this](QWidget* w) { ui::JendelaUtama::aturDaftarPembelian(w, sesi_); });
}

void TPembelian::daftarTransaksi() { bukaDaftarPembelian(QString()); }

// The sales list in its warehouse-transfer mode; the sale it hands back becomes this purchase.
void TPembelian::ambilDariGudang()
{
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai.insert(QStringLiteral("mode"), QStringLiteral("mutasi"));
    QPointer<TPembelian> saya(this);
    k.penerima = [saya](const QVariantMap& v) {
        if (saya)
            saya->terimaMutasi(v);
    };
    bukaDaftar(namaDaftarPenjualan, k);
}

// Placed as the line entry places lines (the VAT split by the settings), the editors waiting
// below them, and the totals with freight and VAT; "Transfer" keeps the sender's prices.
void TPembelian::terimaMutasi(const QVariantMap& nilai)
{
    // The sale replaces the lines of the page: lines not saved are asked about first.
    if (!bolehMulaiBaru())
        return;
    const QVariantList daftar = nilai.value(QStringLiteral("baris")).toList();
    QVector<pembelian::BarisPembelian> baris;
    for (const QVariant& v : daftar) {
        const QVariantMap m = v.toMap();
        pembelian::BarisPembelian b;
        b.kode = m.value(QStringLiteral("kode")).toString();
        b.nama = m.value(QStringLiteral("nama")).toString();
        b.jumlah = m.value(QStringLiteral("jumlah")).toDouble();
        b.satuan = m.value(QStringLiteral("satuan")).toString();
        b.harga = m.value(QStringLiteral("harga")).toDouble();
        b.total = m.value(QStringLiteral("total")).toDouble();
        baris << b;
    }
    Check2->setChecked(true);
    nomorMutasi_ = nilai.value(QStringLiteral("nomor")).toString();
    muatBarisBeli(baris);
    if (daftar.size() > barisMaks)
        ui::pesan(this, pesanBarisPenuh(), QStringLiteral("Pesan"));
}

// ---- payment ------------------------------------------------------------------------------------

void TPembelian::pilihCara(int posisi)
{
    if (posisi == 0)
        pilihKas();
    else if (posisi == 1)
        pilihBank();
    else if (posisi == 2)
        pilihGiro();
}

// Cash or a bank is the way of the frame shown; the others keep theirs until they are reset.
void TPembelian::pilihKas()
{
    b_[halamanTampil()].kas->setChecked(true);
    giro_ = {};
    optbaru->setChecked(false);
    tutupBankGiro();
}

void TPembelian::pilihBank()
{
    b_[halamanTampil()].bank->setChecked(true);
    giro_ = {};
    optbaru->setChecked(false);
    akhiriRantaiGiro(this);
    bank_->pilih(this, Dbank::Pilih::Pembelian, db_, sesi_.userId);
}

void TPembelian::pilihGiro()
{
    const Halaman h = halamanTampil();
    // What must be there first: the amount paid now, the order's down payment, the return's goods.
    QLineEdit* jumlah = h == HBeli ? tjumlah : (h == HOrder ? txtuangmuka0 : txttotal1);
    const bool tanpaBarang = angka::bulat2(angka::baca(jumlah->text())) == 0.0;
    // A return's giro brings the refund, which must be there too.
    if (tanpaBarang || (h == HRetur && angka::bulat2(angka::baca(tjumlahR->text())) == 0.0)) {
        ui::pesan(this,
                  h == HRetur && tanpaBarang ? QStringLiteral("Lakukan transaksi terlebih dahulu !")
                                             : QStringLiteral("Isi dulu jumlah bayar !"),
                  QStringLiteral("Pesan"));
        Combo2->setCurrentIndex(0);
        pilihKas();
        return;
    }
    b_[h].bg->setChecked(true);
    optbaru->setChecked(false);
    Text7->clear();
    giro_[h].reset();
    static const PemanggilGiro jenis[] = {PemanggilGiro::Pembelian, PemanggilGiro::OrderPembelian,
                                          PemanggilGiro::ReturPembelian};
    // A return's giro brings the refund, which may be only part of the grand total.
    const double nilai = angka::baca((h == HRetur ? tjumlahR : jumlah)->text());
    QPointer<TPembelian> saya(this);
    const QDateEdit* tanggal[] = {DTPicker1, DTPicker10, DTPicker11};
    bukaGiroBayar(jenis[h], nilai, tanggal[h]->date(), [saya, h](const giro::BayarGiro& g) {
        if (!saya)
            return;
        saya->giro_[h] = g;
        // A received giro taken from the list is the one passed on.
        saya->optbaru->setChecked(g.diteruskan());
        saya->Text7->setText(g.nomorDiteruskan);
    });
}

bool TPembelian::giroSiap(Halaman h, double jumlah)
{
    if (!b_[h].bg->isChecked())
        return true;
    const QString pesan = giro::periksaSimpan(giro_[h], jumlah);
    if (pesan.isEmpty())
        return true;
    ui::pesan(this, pesan, QStringLiteral("Pesan"));
    pilihGiro();
    return false;
}

// ---- save ---------------------------------------------------------------------------------------

// The purchase frame as the save and the preview read it.
pembelian::Pembelian TPembelian::bacaPembelian() const
{
    pembelian::Pembelian p;
    p.nomor = txtnomor->text();
    p.tanggal = DTPicker1->date();
    p.keterangan = txtket->text();
    p.kodePemasok = txtkode->text();
    p.namaPemasok = txtnama->text();
    p.referensi = txtref->text();
    p.dariNomor = Text4->text();
    p.nomorOrder = Text5->text();
    p.nomorMutasi = nomorMutasi_;
    p.jatuhTempo = DTPicker2->date();
    p.jenis = Option1->isChecked()   ? pembelian::Jenis::Penyesuaian
              : Optorder->isChecked() ? pembelian::Jenis::DariOrder
                                      : pembelian::Jenis::BeliLangsung;
    p.konsinyasi = chkKonsi->isChecked();
    p.caraBayar = optbg->isChecked()     ? pembelian::CaraBayar::BG
                  : optbank->isChecked() ? pembelian::CaraBayar::Bank
                  : optkas->isChecked()  ? pembelian::CaraBayar::Kas
                                         : pembelian::CaraBayar::BelumDipilih;
    p.bank = bank_->data();
    p.giro = giro_[HBeli];
    p.total = angka::baca(txttotal->text());
    p.biayaKirim = angka::baca(txtbiaya->text());
    p.ppn = angka::baca(TxtPPn->text());
    p.totals = angka::baca(totals->text());
    p.bayar = angka::baca(tjumlah->text());
    p.uangMukaOrder = angka::baca(txtuangmuka->text());
    p.sisa = angka::baca(txtsisa->text());
    for (int r = 1; r <= jumlahBaris(HBeli); ++r) {
        pembelian::BarisPembelian l;
        const baris_dokumen::Baris& v = nilai(HBeli, r);
        l.kode = v.kode;
        l.nama = v.nama;
        l.jumlah = v.jumlah;
        l.satuan = v.satuan;
        l.harga = v.harga;
        l.total = baris_dokumen::total(v);
        l.konversi = baris_dokumen::konversiDikenal(v);
        const pembelian::Dpp d = pisahBaris(r);
        l.dpp = d.dpp;
        l.ppn = d.ppn;
        p.baris.append(l);
    }
    return p;
}

void TPembelian::simpan()
{
    // An adjustment's stock check lies over "Simpan" until it passes.
    if (cekBelumLolos(cekjumlah, pesanCekStokDulu()))
        return;
    const pembelian::Pembelian p = bacaPembelian();
    if (p.caraBayar == pembelian::CaraBayar::BG && !giroSiap(HBeli, p.bayar))
        return;
    pembelian::Tersimpan t;
    if (!ui::jalankanSimpan(this, [&] { t = pembelian::simpan(db_, sesi_.userId, p); }))
        return;
    ui::segarkanDaftarTerbuka(namaDaftarPembelian);
    if (p.jenis == pembelian::Jenis::DariOrder)
        ui::segarkanDaftarTerbuka(namaDaftarOrder);
    txtnomor->setText(t.nomor);
    cmdsimpan->setEnabled(false);
    cmdCetak->setEnabled(true);
}

// ---- preview and prints ------------------------------------------------------------------------

pembelian::LabelBiaya TPembelian::labelBiaya(Halaman h) const
{
    if (h == HRetur)
        return {Label16->text(), Label41->text()};
    return {Label13->text(), Label40->text()};
}

void TPembelian::cetak(const std::function<platform::laporan::Laporan()>& buat)
{
    std::optional<platform::laporan::Laporan> r;
    if (!ui::jalankanAtauLapor(this, [&] { r = buat(); }))
        return;
    platform::laporan::tampilkan(this, *r);
}

// The purchase frame's lines replaced by these, priced and split again, and its totals.
void TPembelian::muatBarisBeli(const QVector<pembelian::BarisPembelian>& baris)
{
    kosongkanGrid(HBeli);
    ui::EditorBaris* e = b_[HBeli].editor;
    const int n = std::min<int>(int(baris.size()), barisMaks);
    for (int r = 1; r <= n; ++r) {
        const pembelian::BarisPembelian& b = baris[r - 1];
        baris_dokumen::Baris& v = nilai(HBeli, r);
        v = {};
        v.kode = b.kode;
        v.nama = b.nama;
        v.satuan = b.satuan;
        v.jumlah = b.jumlah;
        v.hargaAwal = v.harga = b.harga;
        std::optional<barang::Barang> item;
        ui::jalankanAtauLapor(this, [&] { item = barang::baca(db_, b.kode); });
        if (item) {
            v.nunit = item->nunit;
            v.bunit = item->bunit;
            v.konversi = b.konversi.value_or(item->konversi);
        }
        e->tulis(r, KKode, b.kode);
        e->tulis(r, KNama, b.nama);
        tampilkanNilai(HBeli, r);
    }
    // The editors wait below the loaded lines for the next one.
    e->muat(n, n + 1);
    htotal();
}

// "Preview": the purchase as entered through the user's scratch rows; with no goods, the offer
// to take the user's last preview back.
void TPembelian::preview()
{
    pembelian::Pembelian p = bacaPembelian();
    if (!ui::jalankanAtauLapor(this, [&] { pembelian::periksaPreview(p); }))
        return;
    if (angka::bulat2(p.total) == 0.0) {
        if (!ui::konfirmasi(this, pembelian::pertanyaanAmbilPreview(), QStringLiteral("Konfirmasi"))) {
            ui::pesan(this, pembelian::pesanBelumAdaTransaksi(), QStringLiteral("Pesan"));
            return;
        }
        std::optional<pembelian::PreviewTersimpan> lalu;
        if (!ui::jalankanAtauLapor(this, [&] { lalu = pembelian::ambilPreview(db_, sesi_.userId); }))
            return;
        if (!lalu) {
            ui::pesan(this, pembelian::pesanTidakAdaPreview(), QStringLiteral("Pesan"));
            return;
        }
        chkKonsi->setChecked(lalu->konsinyasi);
        muatBarisBeli(lalu->baris);
        p = bacaPembelian();
    }
    if (!ui::jalankanSimpan(this, [&] { pembelian::simpanPreview(db_, sesi_.userId, p); }, QString()))
        return;
    cetak([&] { return pembelian::cetakPreview(db_, sesi_.userId, p.nomor, labelBiaya(HBeli)); });
}

// "...": lines of one item at one unit and price merged; the grid's copy kept as the user's
// previewed lines.
void TPembelian::gabungBarang()
{
    const pembelian::Pembelian p = bacaPembelian();
    if (p.baris.isEmpty()) {
        ui::pesan(this, pembelian::pesanTidakAdaGabung(), QStringLiteral("Pesan"));
        return;
    }
    if (!ui::jalankanAtauLapor(this, [&] { pembelian::simpanSalinanGrid(db_, sesi_.userId, p.nomor, p.baris); }))
        return;
    muatBarisBeli(pembelian::gabungBaris(p.baris));
}

}  // namespace selvantar
