// The return page: its number and reset, its save and print, the pick of a whole sale and the
// receivable a return is set against.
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
#include "receivables/pelunasan.h"
#include "receivables/windows/Dpiutang.h"
#include "sales/cetak_jual.h"
#include "sales/windows/Tpenjualan.h"
#include "sales/windows/Tpenjualan_bersama.h"
#include "ui/editor_baris.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using namespace jendela_jual;

// The number put in the box is a proposal: nomor::berikut works it out from the return prefix, the
// signed-in user and today's date, and simpanRetur replaces it when the save stores the return
// under another one. If the lookup fails, the error is reported and the box keeps the text it had.
void Tpenjualan::nomor_retur()
{
    ui::jalankanAtauLapor(this, [this] {
        txtnomorR->setText(nomor::berikut(db_, setting_jual::prefixRetur(), sesi_.userId, jam::hariIni()));
    });
}

void Tpenjualan::tampilr()
{
    clearR();
}

// Brings the page back to an empty return that can be typed and saved. Anything that a pick, a
// payment choice or a save changed on the page has to be undone here, because the next return uses
// the same widgets and the same payment record.
void Tpenjualan::clearR()
{
    auto& h = hal(Halaman::Retur);
    for (QLineEdit* k : {txtkodeR, txtnamaR, txtjumlahR, tkodeR, jualR, Text1R, txtpiutangR, Text5R})
        k->clear();
    // The remark starts as "-" and not empty; it is one of the texts simpanRetur hands to
    // periksaIsian before saving.
    txtketR->setText(QStringLiteral("-"));
    nolkan({txtbiayaR, totalsR, txttotalR, tjumlahR, txtsisaR, txtppnR});
    List1R->clear();
    List1R->hide();
    Combo2->setCurrentIndex(0);
    optkasR->setChecked(true);
    pilihKas(Halaman::Retur);
    // A new return never sets itself against the previous one's receivable or sale.
    h.bayar.nomorPiutang.clear();
    h.bayar.pNoref.clear();
    h.bayar.pSisa = 0;
    h.bayar.TglPiut = QDate();
    // returDiLayar takes a sale number only while Check1 is ticked, so removing the tick cuts the
    // link to the earlier sale. The button, box and label that go with it are disabled in the same
    // step.
    if (Check1->isChecked()) {
        Check1->setChecked(false);
        for (QWidget* w : std::initializer_list<QWidget*>{Command2R, Text5R, Label44})
            w->setEnabled(false);
    }
    Command7->hide();
    nomor_retur();
    // Lifts the lock pilihPenjualanRetur puts on the lines of a whole sale; left on, it would
    // carry over to the next return, whose lines are typed.
    h.editor->setBarisTetap(false);
    h.editor->kosongkan();
    h.editor->tampilkan();
    // Print stays off until simpanRetur has stored the return, since cetakRetur prints by number
    // from the database.
    cmdcetakR->setEnabled(false);
    cmdsimpanR->setEnabled(true);
    cmdpiutangR->setEnabled(true);
    Command6->hide();
}

// ---- return save, print and the pick of a whole sale ----------------------------------------------

penjualan::Retur Tpenjualan::returDiLayar() const
{
    // A snapshot of the page: amounts are parsed from the boxes' text, while bank, giro and
    // receivable number come from the page's payment record. Later changes to the widgets do not
    // reach it.
    penjualan::Retur r;
    r.nomor = txtnomorR->text();
    r.tanggal = DTPicker1R->date();
    r.kodePelanggan = txtkodeR->text();
    r.namaPelanggan = txtnamaR->text();
    r.keterangan = txtketR->text();
    if (Check1->isChecked())
        r.nomorJual = Text5R->text().trimmed();
    const Pembayaran& bayar = pembayaran(Halaman::Retur);
    // Cash has no branch: when neither button is chosen, caraBayar keeps the default
    // penjualan::Retur gives it.
    if (optbgR->isChecked())
        r.caraBayar = penjualan::CaraBayar::BG;
    else if (optbankR->isChecked())
        r.caraBayar = penjualan::CaraBayar::Bank;
    r.bank = bayar.bank;
    r.giro = bayar.giro;
    r.nomorPiutang = bayar.nomorPiutang;
    r.total = angka::baca(txttotalR->text());
    r.biayaKirim = angka::baca(txtbiayaR->text());
    r.ppn = angka::baca(txtppnR->text());
    r.totals = angka::baca(totalsR->text());
    r.bayar = angka::baca(tjumlahR->text());
    r.sisa = angka::baca(txtsisaR->text());
    const ui::EditorBaris* e = hal(Halaman::Retur).editor;
    // Grid rows count from 1. The loop filters nothing, so a row without an item is appended like
    // the others.
    for (int b = 1; b <= e->aturan().jumlahBaris(); ++b) {
        const baris_dokumen::Baris& v = nilai(Halaman::Retur, b);
        // The name is read from the grid cell, the other values from the row's record, and the
        // total is computed again from that record. A row without sisaAsal has no source counts to
        // read, so its conversion goes in as 0.
        r.baris.append({v.kode, e->teks(b, KNama), v.jumlah, v.satuan, v.harga, baris_dokumen::total(v), v.idAsal,
                        v.sisaAsal ? v.sisaAsal->konversi : 0, v.sisaAsal, v.hargaBersih});
    }
    return r;
}

void Tpenjualan::simpanRetur()
{
    penjualan::Retur r = returDiLayar();
    // The first check comes before the question about the rest, the others with the save.
    if (!ui::jalankanAtauLapor(this, [&] {
            dokumen::periksaIsian({r.kodePelanggan, r.namaPelanggan, r.keterangan}, r.total);
        }))
        return;
    // Answering no leaves the page as it was, with nothing written, so the user can correct the
    // amounts and save again.
    if (penjualan::perluTanyaSisa(r)) {
        if (!ui::konfirmasi(this, penjualan::pesanSisaNegatif(), QStringLiteral("PESAN")))
            return;
        // The mark goes to three places: into r, which was copied before the question; into the
        // payment record, so returDiLayar finds it again if this save fails and is retried; and
        // into the box the user sees.
        r.nomorPiutang = QStringLiteral("t");
        hal(Halaman::Retur).bayar.nomorPiutang = r.nomorPiutang;
        txtpiutangR->setText(r.nomorPiutang);
    }
    const bool tersimpan = ui::jalankanSimpan(
        this,
        [&] {
            // Only GagalRetur is reworded; an exception of another type leaves the lambda
            // unchanged.
            try {
                const penjualan::ReturTersimpan t = penjualan::simpanRetur(db_, sesi_.userId, r, jam::sekarang());
                // The box must hold the number really stored, because cetakRetur looks the return
                // up by this text.
                if (t.nomor != r.nomor)
                    txtnomorR->setText(t.nomor);
            } catch (const penjualan::GagalRetur&) {
                // Whatever went wrong after the lock, the user is told one thing.
                throw penjualan::GagalRetur(penjualan::pesanGagalRetur());
            }
        },
        QStringLiteral("Data sudah disimpan !"), {}, QStringLiteral("Pesan"));
    if (!tersimpan)
        return;
    // Saved once: "Transaksi Baru" starts the next return.
    cmdsimpanR->setEnabled(false);
    cmdcetakR->setEnabled(true);
}

void Tpenjualan::cetakRetur()
{
    ui::jalankanAtauLapor(this, [this] {
        lp::tampilkan(this, cetak_jual::cetakRetur(db_, txtnomorR->text(), setting_.labelBiaya, setting_.labelPpn));
    });
}

// Loads a stored sale as the lines of the return. The sale is read before the question about
// unsaved lines, so a failed read or an unknown number leaves the page untouched.
void Tpenjualan::pilihPenjualanRetur(const QString& nomor)
{
    std::optional<penjualan::PenjualanRetur> jual;
    if (!ui::jalankanAtauLapor(this, [&] { jual = penjualan::bacaPenjualanRetur(db_, nomor); }) || !jual)
        return;
    // The sale replaces the lines of the page: lines not saved are asked about first.
    if (!bolehMulaiBaru())
        return;
    auto& h = hal(Halaman::Retur);
    for (QLineEdit* k : {txtkodeR, txtnamaR, txtbiayaR, totalsR, txttotalR})
        k->clear();
    Text5R->setText(jual->nomor);
    txtnamaR->setText(jual->pelanggan);
    txtkodeR->setText(jual->kodePelanggan);
    txtbiayaR->setText(angka::standar(jual->biayaKirim));
    txtppnR->setText(angka::standar(jual->ppn));
    ui::usulkanTeks(txtketR, QStringLiteral("Pengembalian barang"));
    // The sale's lines only; each remembers the sale line it came back to.
    h.editor->kosongkan();
    int b = 0;
    for (const penjualan::BarisRetur& baris : jual->baris) {
        // Raised before use, so the first sale line lands in row 1 and b ends as the number of
        // lines: a sale of three lines fills rows 1 to 3 and calls muat(3).
        ++b;
        // Each line keeps the sale line it came back to, whose net price and counts value it.
        baris_dokumen::Baris& v = nilai(Halaman::Retur, b);
        const barang::Barang* item = cache_.kode(baris.kode);
        // dariSimpanan needs both the item and the sale's remaining counts, and both are
        // dereferenced. If either is absent, the line is built from the sale's own price and
        // texts, and item may then be null.
        v = item && baris.sisaJual
                ? baris_dokumen::dariSimpanan(*item, *baris.sisaJual, baris.hargaBersih, baris.satuan, baris.jumlah,
                                              baris.idJual)
                : baris_dokumen::disepakati(item, baris.kode, baris.nama, baris.satuan, baris.jumlah, baris.harga,
                                            baris_dokumen::Asal::Baris);
        // dariSimpanan is not given the sale's name, so it is set here for both branches.
        v.nama = baris.nama;
        h.editor->tulis(b, KKode, baris.kode);
        h.editor->tulis(b, KNama, baris.nama);
        tampilkanNilai(Halaman::Retur, b);
    }
    h.editor->muat(b);
    // Whole lines come back as the sale left them: no typing over them, no line removed.
    h.editor->sembunyikan();
    h.editor->setBarisTetap(true);
    htotalr();
    Command7->show();
}

void Tpenjualan::potongPiutang()
{
    if (txtkodeR->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Pilih pelanggan terlebih dahulu !"), QStringLiteral("PESAN"));
        return;
    }
    // Rounded to two decimals before the comparison, so a leftover such as 0.004 counts as no
    // transaction.
    if (angka::bulat2(angka::baca(txttotalR->text())) == 0.0) {
        ui::pesan(this, QStringLiteral("Lakukan transaksi terlebih dahulu !"), QStringLiteral("PESAN"));
        return;
    }
    txtpiutangR->setText(QStringLiteral("t"));
    auto& p = hal(Halaman::Retur).bayar;
    p.nomorPiutang = QStringLiteral("t");
    bool ada = false;
    if (!ui::jalankanAtauLapor(this, [&] {
            ada = !pelunasan::bacaTerbuka(db_, pos_terbuka::Sisi::Piutang, txtkodeR->text()).isEmpty();
        }))
        return;
    if (!ada) {
        ui::pesan(this, QStringLiteral("Tidak ada piutang pada pelanggan tersebut !"), QStringLiteral("PESAN"));
        return;
    }
    // The callback may run after this page has been destroyed; the QPointer is null by then, where
    // a captured this would dangle.
    QPointer<Tpenjualan> saya(this);
    Dpiutang::buka(
        this, txtkodeR->text(), angka::baca(txtsisaR->text()),
        [saya](const PemilihPos::Terpilih& t) {
            if (!saya)
                return;
            // Number, date, remainder and reference describe one receivable and are replaced
            // together, as clearR empties them together. returDiLayar later takes the number from
            // here.
            auto& b = saya->hal(Halaman::Retur).bayar;
            b.nomorPiutang = t.nomor;
            b.TglPiut = t.tanggal;
            b.pSisa = t.sisa;
            b.pNoref = t.noRef;
            saya->txtpiutangR->setText(t.nomor);
            saya->Command6->show();
        },
        db_);
}

}  // namespace selvantar
