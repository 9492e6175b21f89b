// The invoice page: its number, reset and type, the page switch, the order and sales lists it
// opens, its save, preview, merge of equal lines and print.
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

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "platform/report/pratinjau.h"
#include "sales/cetak_jual.h"
#include "sales/windows/Tpenjualan.h"
#include "sales/windows/konfirmasi_harga.h"
#include "sales/windows/Tpenjualan_bersama.h"
#include "sales/windows/pilihdata.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using namespace jendela_jual;
using setting_jual::TipeFaktur;

// ---- number, set-up and reset ----------------------------------------------------------------

void Tpenjualan::nomor_jual()
{
    // The number depends on the invoice type through its prefix, so the type has to be set before
    // this is called. If the lookup fails the error is reported and txtnomor keeps its old text.
    ui::jalankanAtauLapor(this, [this] {
        txtnomor->setText(
            nomor::berikut(db_, setting_jual::prefixFaktur(tipeFaktur()), sesi_.userId, jam::hariIni()));
    });
}

void Tpenjualan::tampil()
{
    clear();
    Optjual->setChecked(true);
    nomor_jual();
}

void Tpenjualan::clear()
{
    auto& h = hal(Halaman::Faktur);
    for (QLineEdit* k : {txtkode, txtnama, txtjumlah, tkode, tnama, TxtSales, jual, Text1, Text5, Text4})
        k->clear();
    txtket->setText(QStringLiteral("-"));
    nolkan({tjumlah, txtbiaya, TPiutang, TPiutangJT, Bkredit, txtsisa, txttotal, totals, txtuangmuka, TxtPPn});
    List1->clear();
    List1->hide();
    Label51->clear();
    diskon->setText(QStringLiteral("0"));
    for (QWidget* w : std::initializer_list<QWidget*>{diskon, Label49, Label50, Label51})
        w->hide();
    // Qt sends no change signal when the index is already 0, so the radio button and the stored
    // payment are reset explicitly instead of relying on the combo box.
    Combo2->setCurrentIndex(0);
    optkas->setChecked(true);
    pilihKas(Halaman::Faktur);
    // Has to come before nomor_jual, which takes the prefix from the type chosen; the other way
    // round a new direct sale could get the number of the previous type.
    Optjual->setChecked(true);
    Command2->setEnabled(false);
    Command1->setEnabled(false);
    nomor_jual();
    h.editor->kosongkan();
    h.editor->tampilkan();
    cmdUpdateUM->setEnabled(true);
    cmdSimpanPenj->setEnabled(true);
    // The preview serves the invoice being entered, the print the one saved.
    Command5->setEnabled(true);
    cmdCetak->setEnabled(false);
    Check4->setChecked(true);
    cekjumlah->hide();
    // Undoes the lock that simpanFaktur puts on the frame, under the same visibility condition.
    if (Frame14->isVisibleTo(this)) {
        Frame14->setEnabled(true);
        Check3->setChecked(false);
    }
}

void Tpenjualan::gantiHalaman()
{
    const QString pilih = Combo1->currentText();
    // Left unset on purpose of the chain below: each branch either assigns it or returns, so an
    // unknown text in Combo1 leaves the window as it is.
    Halaman h;
    if (pilih == halamanFaktur)
        h = Halaman::Faktur;
    else if (pilih == halamanOrder)
        h = Halaman::Order;
    else if (pilih == halamanRetur)
        h = Halaman::Retur;
    else
        return;
    // Exactly one of the three frames ends up visible. The pages left are only hidden, not
    // emptied.
    for (Halaman lain : {Halaman::Faktur, Halaman::Order, Halaman::Retur})
        hal(lain).frame->setVisible(lain == h);
    Combo2->setCurrentIndex(0);
    hal(h).kas->setChecked(true);
    // The page entered is reset, so lines typed there before a switch away are gone on return.
    if (h == Halaman::Faktur)
        clear();
    else if (h == Halaman::Order)
        clear1();
    else
        clearR();
}

// ---- invoice type and lists ----------------------------------------------------------------------

void Tpenjualan::tipeFakturDipilih()
{
    const TipeFaktur tipe = tipeFaktur();
    // Each type has its own prefix, so a change of type needs a new number.
    nomor_jual();
    Command2->setEnabled(tipe == TipeFaktur::DariOrder);
    Command1->setEnabled(tipe == TipeFaktur::Penyesuaian && ui::adaJendela(daftarJual));
    // Direct sales and adjustments use no down payment and no order: what an earlier choice of
    // "Dari Order" left there is taken out of the totals.
    if (tipe != TipeFaktur::DariOrder) {
        // The order number has to go along with the down payment: fakturDiLayar reads both into
        // the invoice whatever its type. htotal then recalculates the rest without the down
        // payment.
        Text5->clear();
        nolkan({txtuangmuka});
        htotal();
    }
    if (tipe == TipeFaktur::DariOrder)
        bukaDaftarOrder(false);
    else if (tipe == TipeFaktur::Penyesuaian)
        bukaDaftarJual(QStringLiteral("cmdpilih2"));
}

void Tpenjualan::bukaDaftarOrder(bool pilihOrder)
{
    // Right 6: "Melihat Daftar Order".
    if (!sesi_.boleh(6)) {
        ui::pesan(this, teksHakTerbatas(), ui::judulBawaan());
        return;
    }
    // The context is how the list learns who opened it: session, parent window and, under "pilih",
    // the name of the button its choice is meant for. The same list thus serves both the invoice
    // and the order page.
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai.insert(QStringLiteral("pilih"), pilihOrder ? QStringLiteral("cmdPilihOrder") : QStringLiteral("cmdpilih"));
    bukaDaftar(daftarOrder, k);
}

// The button name tells the list which use it is opened for: "cmdpilih2" comes from an adjustment
// invoice, "cmdpilih" from a return, and only the latter passes a customer on.
void Tpenjualan::bukaDaftarJual(const QString& tombolPilih)
{
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai.insert(QStringLiteral("pilih"), tombolPilih);
    // A return whose customer is chosen is made against that customer's own sales.
    if (tombolPilih == QLatin1String("cmdpilih"))
        k.nilai.insert(QStringLiteral("pelanggan"), txtkodeR->text().trimmed());
    bukaDaftar(daftarJual, k);
}

void Tpenjualan::gudangLain(bool centang)
{
    if (centang)
        Option2->setChecked(true);
    // With lines already in the grid this only informs; the tick and Option2 stay as they were
    // set.
    if (hal(Halaman::Faktur).editor->aturan().jumlahBaris() > 0)
        ui::pesan(this, QStringLiteral(" Anda sudah melakukan transaksi, lakukan dari awal untuk merubah opsi ini... "),
                  ui::judulBawaan());
}

// ---- invoice save ------------------------------------------------------------------------------

void Tpenjualan::caraBayarDiLayar(Halaman h, uang::Uang& u) const
{
    const Halamannya& p = hal(h);
    // Copies the whole stored payment, bank and giro included; the radio buttons then decide the
    // way, over whatever caraBayar was stored. With none of the three checked it becomes
    // BelumDipilih, which pratinjau tests for.
    u = p.bayar;
    if (p.bg->isChecked())
        u.caraBayar = uang::CaraBayar::BG;
    else if (p.bank->isChecked())
        u.caraBayar = uang::CaraBayar::Bank;
    else if (!p.kas->isChecked())
        u.caraBayar = uang::CaraBayar::BelumDipilih;
    else
        u.caraBayar = uang::CaraBayar::Kas;
}

// Reads the page as it stands and checks nothing, so that save, preview and merge all work from
// the same picture of the screen; each caller makes its own checks.
penjualan::Faktur Tpenjualan::fakturDiLayar() const
{
    penjualan::Faktur f;
    f.nomor = txtnomor->text();
    f.tanggal = DTPicker1->date();
    f.jatuhTempo = DTPicker2->date();
    f.kodePelanggan = txtkode->text();
    f.namaPelanggan = txtnama->text();
    f.sales = TxtSales->text();
    f.keterangan = txtket->text();
    f.referensi = txtref->text();
    f.dariNomor = Text4->text();
    f.nomorOrder = Text5->text();
    switch (tipeFaktur()) {
    case setting_jual::TipeFaktur::DariOrder:
        f.jenis = penjualan::Jenis::DariOrder;
        break;
    case setting_jual::TipeFaktur::Penyesuaian:
        f.jenis = penjualan::Jenis::Penyesuaian;
        break;
    // A direct sale keeps the type a new Faktur starts with.
    case setting_jual::TipeFaktur::JualLangsung:
        break;
    }
    // Assigns the payment part of f as a whole, so it comes before the amounts below are filled
    // in; called after them it could overwrite those held in that part.
    caraBayarDiLayar(Halaman::Faktur, f);
    f.total = angka::baca(txttotal->text());
    f.biayaKirim = angka::baca(txtbiaya->text());
    f.ppn = angka::baca(TxtPPn->text());
    f.totals = angka::baca(totals->text());
    f.uangMukaOrder = angka::baca(txtuangmuka->text());
    f.bayar = angka::baca(tjumlah->text());
    f.sisa = angka::baca(txtsisa->text());
    // Grid rows count from 1 and the last one is included: with three lines r runs 1, 2, 3.
    for (int r = 1; r <= hal(Halaman::Faktur).editor->aturan().jumlahBaris(); ++r) {
        const baris_dokumen::Baris& v = nilai(Halaman::Faktur, r);
        // Filled by position, so the order must follow the fields of BarisFaktur. The line total
        // is calculated from the line's values, not read from the grid. hargaAwal and hppDisetujui
        // come back in isiGridFaktur as hargaAsli and hpp.
        f.baris.append({v.kode, v.nama, v.jumlah, v.satuan, v.harga, baris_dokumen::total(v), v.diskon, v.hargaAwal,
                        v.konversi, v.hppDisetujui});
    }
    return f;
}

void Tpenjualan::simpanFaktur()
{
    // Reached by the keyboard under the check laid over it: the check has to pass first.
    if (cekBelumLolos(cekjumlah, QStringLiteral("Lakukan \"Cek Jmlh Stok\" terlebih dahulu sebelum menyimpan !")))
        return;
    // The line in the boxes priced below the cost and left without Enter asks for the approval
    // as Enter does; a request already open is waited for. Other such lines the save refuses.
    if (setting_.cekharga) {
        const ui::EditorBaris* e = hal(Halaman::Faktur).editor;
        const int r = e->aturan().barisAktif();
        // findChild also finds a dialog that is hidden but not yet deleted, so visibility is
        // tested as well; otherwise a finished request could block the save.
        const auto terbuka = [](QWidget* d) { return d && d->isVisible(); };
        if (terbuka(findChild<konfirmasi*>()) || terbuka(findChild<konfirmasi2*>()))
            return;
        const baris_dokumen::Baris& v = nilai(Halaman::Faktur, r);
        // The price check stands last because it reads the item from the database and resets
        // hppDiperiksa_; an empty or already approved line, or a hidden editor, never gets that
        // far.
        if (e->tampil() && !v.kode.isEmpty() && !v.hppDisetujui && perluKonfirmasiHarga()) {
            // The request opens its dialog with show() and returns at once, before any answer is
            // known, so this save has to end here.
            mintaKonfirmasiHarga();
            return;
        }
    }
    const penjualan::Faktur f = fakturDiLayar();
    bool ditunda = false;  // "Tidak" to the rest on credit: nothing saved, nothing said
    const bool tersimpan = ui::jalankanSimpan(
        this,
        [&] {
            // The price-basis frame is locked from the first check passed on, whatever follows.
            dokumen::periksaIsian({f.kodePelanggan, f.namaPelanggan, f.keterangan, f.referensi}, f.total);
            // "Tidak" leaves the window as it is, for the amount paid to be typed.
            if (penjualan::sisaKasJadiPiutang(f) && !ui::konfirmasi(this, penjualan::tanyaSisaJadiPiutang(f))) {
                // Leaving the lambda early is not an error, so jalankanSimpan alone could not tell
                // this from a real save; the flag keeps the success message and the button changes
                // below from running.
                ditunda = true;
                return;
            }
            // Comes after the question and before the save: "Tidak" leaves the frame open, while a
            // failed save leaves it locked until clear() opens it again.
            if (Frame14->isVisibleTo(this))
                Frame14->setEnabled(false);
            const penjualan::Tersimpan t = penjualan::simpan(db_, sesi_.userId, f, jam::sekarang());
            // The save may return another number than the one shown. The box must take it over,
            // since both the transfer below and cetakFaktur read the number from txtnomor.
            if (t.nomor != f.nomor)
                txtnomor->setText(t.nomor);
        },
        QString(), QString(), penjualan::judulGagal());
    if (!tersimpan || ditunda)
        return;
    ui::pesan(this, ui::teksSudahDisimpan());
    // The order list shows what the invoice delivered.
    if (f.jenis == penjualan::Jenis::DariOrder)
        ui::segarkanDaftarTerbuka(daftarOrder);
    // Saved once: only "Transaksi Baru" enables the save again.
    cmdSimpanPenj->setEnabled(false);
    Command5->setEnabled(false);
    cmdCetak->setEnabled(true);
    // An invoice for another warehouse is offered for transfer into that warehouse's database.
    if (Check3->isChecked() &&
        ui::konfirmasi(this, QStringLiteral(" Transfer ke database lain ?"), QStringLiteral("Konfirmasi"), ui::Ikon::Tanya)) {
        // Shown without waiting, so it outlives this method; WA_DeleteOnClose frees it when it is
        // closed, and this window as parent frees it otherwise.
        auto* w = new pilihdata(db_, sesi_, this);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->siapkanTransfer(txtnomor->text());
        w->show();
    }
}

// ---- preview, merge and print of the invoice ------------------------------------------------------

cetak_jual::TeksFaktur Tpenjualan::teksFaktur() const
{
    // Preview and print both take these texts from here, so the labels and the VAT on paper match
    // the screen in either case.
    cetak_jual::TeksFaktur t;
    t.notaMutasi = Check3->isChecked();
    t.labelBiaya = Label7->text();
    t.labelPpn = Label37->text();
    t.ppnLayar = TxtPPn->text();
    t.jatuhTempo = Text3->text();
    t.namaUser = sesi_.namaUser;
    return t;
}

void Tpenjualan::pratinjau()
{
    const penjualan::Faktur f = fakturDiLayar();
    if (f.kodePelanggan.isEmpty() || f.namaPelanggan.isEmpty() || f.keterangan.isEmpty() || f.referensi.isEmpty()) {
        ui::pesan(this, QStringLiteral(" Pilih dulu nama pelanggan dan isi kolom keterangan!"), QStringLiteral("Pesan"));
        return;
    }
    // The way of paying is only required once something is paid: an amount of 0 with no button
    // checked goes on to the preview.
    if (!angka::sama(f.bayar, 0) && f.caraBayar == penjualan::CaraBayar::BelumDipilih) {
        ui::pesan(this, dokumen::pesanPilihCaraBayar(), QStringLiteral("Pesan"));
        return;
    }
    // On "yes" ambil_preview fills the grid from the stored preview and calls this method again;
    // that second pass finds lines, so it goes past this block instead of asking once more.
    if (f.baris.isEmpty()) {
        if (ui::konfirmasi(this, QStringLiteral("Apakah Anda ingin mengambil data dari preview terakhir?"),
                           QStringLiteral("Konfirmasi"), ui::Ikon::Tanya))
            ambil_preview();
        else
            ui::pesan(this, QStringLiteral("Belum ada transaksi... "), ui::judulBawaan());
        return;
    }
    // The lines must be stored first: cetakFaktur receives only the number and the user, not the
    // invoice. If storing fails nothing is shown, as an older preview might appear instead.
    if (!ui::jalankanSimpan(this, [&] { cetak_jual::simpanPratinjau(db_, sesi_.userId, f); }, QString()))
        return;
    ui::jalankanAtauLapor(this, [&] {
        lp::tampilkan(this, cetak_jual::cetakFaktur(db_, cetak_jual::CetakFaktur::Pratinjau, f.nomor, sesi_.userId,
                                                    teksFaktur()));
    });
}

void Tpenjualan::ambil_preview()
{
    QVector<penjualan::BarisFaktur> baris;
    // A failed read has already been reported here, so it ends without the message below, which is
    // for a user who has no stored preview.
    if (!ui::jalankanAtauLapor(this, [&] { baris = cetak_jual::ambilPratinjau(db_, sesi_.userId); }))
        return;
    if (baris.isEmpty()) {
        ui::pesan(this, QStringLiteral(" Tidak ada data preview yang disimpan ..."), ui::judulBawaan());
        return;
    }
    isiGridFaktur(baris);
    hal(Halaman::Faktur).editor->sembunyikan();
    pratinjau();
}

// The invoice grid holds these lines and nothing else; the totals follow.
void Tpenjualan::isiGridFaktur(const QVector<penjualan::BarisFaktur>& baris)
{
    ui::EditorBaris* e = hal(Halaman::Faktur).editor;
    // The grid is emptied before anything is filled in, so callers have to hold the new lines
    // already.
    e->kosongkan();
    int r = 0;
    for (const penjualan::BarisFaktur& b : baris) {
        ++r;
        // A reference into the row's stored values: assigning to v changes the line itself, while
        // the grid cells are written separately below.
        baris_dokumen::Baris& v = nilai(Halaman::Faktur, r);
        // item is null when the code is not in the cache. The line then starts blank and lives on
        // what was stored with it, so it is kept rather than dropped.
        const barang::Barang* item = cache_.kode(b.kode);
        v = item ? baris_dokumen::dariBarang(*item, b.satuan, b.hargaAsli) : baris_dokumen::Baris{};
        // From here the stored values replace those of the item, so a name or price changed in the
        // item file since does not alter the line.
        v.kode = b.kode;
        v.nama = b.nama;
        v.satuan = b.satuan;
        // The conversion is optional: when none was stored, the one the line got from the item, or
        // the blank line's default, stays.
        if (b.konversi)
            v.konversi = *b.konversi;
        v.jumlah = b.jumlah;
        v.hargaAwal = b.hargaAsli;
        v.harga = b.harga;
        v.diskon = b.diskon;
        e->tulis(r, KKode, v.kode);
        e->tulis(r, KNama, v.nama);
        tampilkanNilai(Halaman::Faktur, r);
        // Restores the cost approved earlier, so simpanFaktur does not ask for approval of this
        // line again.
        v.hppDisetujui = b.hpp;
    }
    // r is now the last row filled: four lines give 4. Rows are loaded into the editor only after
    // all are in place, and htotal follows because it sums the finished grid.
    e->muat(r);
    htotal();
}

void Tpenjualan::gabungBaris()
{
    const penjualan::Faktur f = fakturDiLayar();
    if (f.baris.isEmpty()) {
        ui::pesan(this, QStringLiteral(" Tidak ada data yang di refresh .... "), ui::judulBawaan());
        return;
    }
    QVector<penjualan::BarisFaktur> gabungan;
    // The grid is replaced only after the merge succeeded; on an error the lines on screen stay as
    // they were.
    if (ui::jalankanAtauLapor(this, [&] { gabungan = cetak_jual::gabung(db_, sesi_.userId, f); }))
        isiGridFaktur(gabungan);
}

// Prints by the number in the box instead of from the screen's lines, which is why clear()
// disables the button and only a completed save enables it.
void Tpenjualan::cetakFaktur()
{
    ui::jalankanAtauLapor(this, [this] {
        lp::tampilkan(this, cetak_jual::cetakFaktur(db_, cetak_jual::CetakFaktur::Cetak, txtnomor->text(),
                                                    sesi_.userId, teksFaktur()));
    });
}

}  // namespace selvantar
