// The return frame (`Frame111`): its reset, the pick of a purchase returned whole, the refund
// and its save.
#include "purchases/windows/TPembelian.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "cashbank/windows/Dbank.h"
#include "core/angka.h"
#include "core/galat.h"
#include "purchases/daftar_beli.h"
#include "purchases/pembelian.h"
#include "purchases/retur_beli.h"
#include "purchases/windows/TPembelian_bersama.h"
#include "receivables/windows/Dhutang.h"
#include "ui/editor_baris.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using namespace jendela_beli;

// ---- the return frame's reset and number --------------------------------------------------------

void TPembelian::tampil1()
{
    b_[HRetur].editor->kosongkan();
    nomorAda_[HRetur] = nomor_retur();
    // Printing stays off until `simpanRetur` has stored the return and turns it on.
    cmdcetak1->setEnabled(false);
}

void TPembelian::clear1()
{
    // Emptying `txthutangR` matters beyond the display: `simpanRetur` reads an empty field as no
    // payable decided, so the choice made for one return is not carried into the next.
    for (QLineEdit* k : {txtkode1, txtnama1, txtjumlah1, txtket1, tkode1, beli1, Text11, txthutangR, hNoref, hSisa})
        k->clear();
    nolkan({txtbiaya1, totals1, tjumlahR, txtsisaR, txttotal1});
    // A whole-purchase return starts unticked too: the next return must not write into the
    // previous purchase's lines.
    Check1->setChecked(false);
    // Called directly as well, because `setChecked` emits no signal when the box is already clear,
    // and the purchase number and its pick button must end up disabled either way.
    pilihReturSemua(false);
    for (QLineEdit* k : {Text51, Text8})
        k->clear();
    nolkan({txtppn1});
    chkReturKonsi->setChecked(false);
    Combo2->setCurrentIndex(0);
    optkas1->setChecked(true);
    pilihKas();
    // The callback in `potongHutang` hides this button once a payable is picked, so a new return
    // has to bring it back.
    Command6->show();
    // `enterRefund` decides from the refund whether this button may be used.
    cmdhutangR->setEnabled(false);
    Check3->setChecked(true);
    nomorAda_[HRetur] = nomor_retur();
    kosongkanGrid(HRetur);
    Command41->setFocus();
    aturSimpan(HRetur);
}
bool TPembelian::nomor_retur() { return tulisNomor(txtnomor1, QStringLiteral("PR")); }

// Reads the purchase and its remaining lines before changing any field, so each `false` return
// comes before this method has touched the frame. Only then are the lines replaced, the
// whole-return box ticked and the totals worked out.
bool TPembelian::terimaReturPembelian(const QString& nomor)
{
    std::optional<daftar_beli::Asal> a;
    QVector<daftar_beli::BarisSisa> sisa;
    try {
        a = daftar_beli::asal(db_, nomor);
        sisa = daftar_beli::barisSisa(db_, nomor);
    } catch (const Galat&) {
        // `asal` may already have filled `a` when `barisSisa` throws; emptying it sends both
        // failures to the one message below.
        a.reset();
    }
    // A purchase with more than `barisMaks` lines is refused whole instead of being cut short,
    // since the loop below gives each line its own row.
    if (!a || sisa.size() > barisMaks) {
        ui::pesan(this, QStringLiteral("Ada kesalahan proses, silahkan ulangi .. "), ui::judulBawaan());
        return false;
    }
    // The purchase replaces the lines of the page: lines not saved are asked about first.
    if (!bolehMulaiBaru())
        return false;
    for (QLineEdit* k : {txtkode1, txtnama1, txtbiaya1, totals1, txttotal1})
        k->clear();
    kosongkanGrid(HRetur);
    Text51->setText(a->nomor);
    txtnama1->setText(a->pemasok);
    txtkode1->setText(a->kodePemasok);
    ui::usulkanTeks(txtket1, QStringLiteral("Pengembalian barang"));
    chkReturKonsi->setChecked(a->konsinyasi);
    ui::EditorBaris* e = b_[HRetur].editor;
    int r = 0;
    for (const daftar_beli::BarisSisa& b : sisa) {
        // Rows count from 1, so after the loop `r` is also the number of lines: three lines fill
        // rows 1 to 3, and 3 goes to `muat` and `Text8`.
        ++r;
        // Each line keeps the purchase line it goes back to, whose net price and counts value it.
        baris_dokumen::Baris& v = nilai(HRetur, r);
        std::optional<barang::Barang> item;
        // If the read throws or finds nothing, `item` stays empty and the line is built from the
        // purchase's own code, name, unit and `harga`, so one missing item does not stop the
        // return.
        ui::jalankanAtauLapor(this, [&] { item = barang::baca(db_, b.kode); });
        v = item ? baris_dokumen::dariSimpanan(*item, b.sisaBeli, b.hargaBersih, b.satuan3, b.sisa, 0)
                 : baris_dokumen::disepakati(nullptr, b.kode, b.nama, b.satuan3, b.sisa, b.harga,
                                             baris_dokumen::Asal::Baris);
        // Has to follow the assignment above, which replaces the whole value; the line keeps the
        // name it has on the purchase.
        v.nama = b.nama;
        e->tulis(r, KKode, b.kode);
        e->tulis(r, KNama, b.nama);
        tampilkanNilai(HRetur, r);
    }
    e->muat(r);
    e->sembunyikan();
    // A whole return: freight and VAT go back with the goods (htotal1), the save takes the
    // purchase's lines.
    Check1->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Label44, Text51})
        w->setEnabled(true);
    htotal1();
    Text8->setText(QString::number(r));
    return true;
}

void TPembelian::pilihReturSemua(bool centang)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label44, Text51})
        w->setEnabled(centang);
    // The pick button works only while the box is ticked and the purchase list window is
    // registered; ticking then clicks it at once.
    Command21->setEnabled(centang && ui::adaJendela(namaDaftarPembelian));
    if (centang && Command21->isEnabled())
        Command21->click();
}

// ---- return ------------------------------------------------------------------------------------

// Enter in the refund: the rest of the grand total, refused when negative. False when refused.
bool TPembelian::enterRefund()
{
    const pembelian::Refund r = pembelian::hitungRefund(angka::baca(totals1->text()), angka::baca(tjumlahR->text()));
    if (r.ditolak) {
        ui::pesan(this, pembelian::pesanSisaNegatif(), QStringLiteral("PESAN"));
        // With a total of 100 and a refund of 120 the rest would be -20: the refund goes back to
        // zero, so the rest shown is the full 100 again.
        nolkan({tjumlahR});
        txtsisaR->setText(totals1->text());
        tjumlahR->setFocus();
        tjumlahR->selectAll();
        return false;
    }
    tjumlahR->setText(angka::standar(angka::baca(tjumlahR->text())));
    txtsisaR->setText(angka::standar(r.sisa));
    cmdhutangR->setEnabled(r.potongHutang);
    return true;
}

// "Potong Hutang": the rest becomes a negative payable unless a payable of the supplier is
// chosen to take it.
void TPembelian::potongHutang()
{
    QString pesan;
    if (!ui::jalankanAtauLapor(this, [&] {
            pesan = pembelian::periksaPotongHutang(db_, txtkode1->text(), angka::baca(txttotal1->text()));
        }))
        return;
    // Two separate refusals: a failed check ends above, while a check that ran and objects gives
    // its reason in `pesan`.
    if (!pesan.isEmpty()) {
        ui::pesan(this, pesan, QStringLiteral("PESAN"));
        return;
    }
    // `txthutangR` carries the decision to `simpanRetur`: empty for none, "t" for a negative
    // payable, anything else the number of the chosen payable. It is set before the list opens, so
    // "t" stands until the callback puts a number in its place.
    txthutangR->setText(QStringLiteral("t"));
    // The pointer turns null if this window is destroyed before a pick arrives, and the callback
    // then does nothing.
    QPointer<TPembelian> saya(this);
    Dhutang::buka(
        this, txtkode1->text().trimmed(), angka::baca(txtsisaR->text()),
        [saya](const PemilihPos::Terpilih& t) {
            if (!saya)
                return;
            saya->txthutangR->setText(t.nomor);
            saya->hSisa->setText(angka::standar(t.sisa));
            saya->hNoref->setText(t.noRef);
            saya->Command6->hide();
        },
        db_);
}

// Takes rows 1 to `jumlahBaris`; the name comes from the grid cell, the amounts from the value
// kept for the row and not from displayed text.
QVector<pembelian::BarisPembelian> TPembelian::barisRetur() const
{
    QVector<pembelian::BarisPembelian> baris;
    for (int i = 1; i <= jumlahBaris(HRetur); ++i) {
        const baris_dokumen::Baris& v = nilai(HRetur, i);
        baris.append({v.kode, sel(HRetur, i, KNama), v.jumlah, v.satuan, v.harga, baris_dokumen::total(v), {}, {}});
    }
    return baris;
}

// Gathers the frame into one record and passes it through the checks in turn: stock, contents,
// giro, then the question about the rest. The save comes last, so a refusal at any of them stores
// no return.
void TPembelian::simpanRetur()
{
    // The stock check lies over "Simpan" until it passes.
    if (cekBelumLolos(Cekjumlah2, pesanCekStokDulu()))
        return;
    pembelian::ReturPembelian r;
    r.nomor = txtnomor1->text();
    r.tanggal = DTPicker11->date();
    r.keterangan = txtket1->text();
    r.kodePemasok = txtkode1->text();
    r.namaPemasok = txtnama1->text();
    // Without the tick the purchase number is left out, even if `Text51` still holds text.
    if (Check1->isChecked())
        r.dariPembelian = Text51->text();
    r.konsinyasi = chkReturKonsi->isChecked();
    // Cash is the fallback when neither of the other two buttons is chosen.
    r.caraBayar = optbg1->isChecked() ? uang::CaraBayar::BG
             : Optbank1->isChecked() ? uang::CaraBayar::Bank
                                     : uang::CaraBayar::Kas;
    r.bank = bank_->data();
    r.giro = giro_[HRetur];
    r.total = angka::baca(txttotal1->text());
    r.biayaKirim = angka::baca(txtbiaya1->text());
    r.ppn = angka::baca(txtppn1->text());
    r.totals = angka::baca(totals1->text());
    r.refund = angka::baca(tjumlahR->text());
    r.sisa = angka::baca(txtsisaR->text());
    const QString hutang = txthutangR->text().trimmed();
    r.potong = hutang.isEmpty() ? pembelian::PotongHutang::Belum
               : hutang == QStringLiteral("t") ? pembelian::PotongHutang::Negatif
                                               : pembelian::PotongHutang::Pilihan;
    if (r.potong == pembelian::PotongHutang::Pilihan) {
        r.nomorHutang = hutang;
        r.noRefHutang = hNoref->text();
    }
    r.baris = barisRetur();

    if (!ui::jalankanAtauLapor(this, [&] { pembelian::periksaIsiRetur(r); }))
        return;
    if (r.caraBayar == uang::CaraBayar::BG && !giroSiap(HRetur, r.refund))
        return;
    if (pembelian::perluTanyaSisa(r)) {
        if (!ui::konfirmasi(this, pembelian::pertanyaanHutangNegatif(), QStringLiteral("PESAN")))
            return;
        // Written to the field as well as the record, so after a failed save the next attempt
        // reads the answer back as `Negatif`.
        txthutangR->setText(QStringLiteral("t"));
        r.potong = pembelian::PotongHutang::Negatif;
    }
    pembelian::ReturTersimpan t;
    // A failed save returns here with `cmdsimpan1` untouched, so the user can try again.
    if (!ui::jalankanSimpan(this, [&] { t = pembelian::simpanRetur(db_, sesi_.userId, r); }))
        return;
    ui::segarkanDaftarTerbuka(namaDaftarPembelian);
    // The number returned by the save replaces the one shown, so the window names the document
    // actually stored.
    txtnomor1->setText(t.nomor);
    cmdsimpan1->setEnabled(false);
    cmdcetak1->setEnabled(true);
}

}  // namespace selvantar
