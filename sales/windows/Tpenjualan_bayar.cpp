// The totals of the three pages, the money boxes' Enter path, and how a page is paid: `Combo2`,
// the bank picked and the giro handed over by the giro dialogs.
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
#include "sales/total_jual.h"
#include "sales/windows/Tpenjualan.h"
#include "sales/windows/Tpenjualan_bersama.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using namespace jendela_jual;

// ---- totals -------------------------------------------------------------------------------------


total_jual::Faktur Tpenjualan::bacaFaktur() const
{
    // The values bind by position alone and nearly all are plain text, so a swapped pair would
    // compile unnoticed; keep this order in step with the fields of total_jual::Faktur.
    return {txttotal->text(), tBiaya->text(), txtbiaya->text(), tppn->text(), TxtPPn->text(),
            totals->text(),   txtuangmuka->text(), tjumlah->text(), txtsisa->text(), kenaPpn_};
}

// Puts back only what the arithmetic may change: tBiaya, tppn and txtuangmuka are read by
// bacaFaktur but not written here. kenaPpn_ has no box, so it is carried between calculations in
// the window itself.
void Tpenjualan::tulisFaktur(const total_jual::Faktur& f)
{
    txttotal->setText(f.total);
    txtbiaya->setText(f.biaya);
    TxtPPn->setText(f.ppn);
    totals->setText(f.totals);
    tjumlah->setText(f.bayar);
    txtsisa->setText(f.sisa);
    kenaPpn_ = f.kenaPpn;
}

total_jual::Order Tpenjualan::bacaOrder() const
{
    // isVisibleTo answers whether txtKurang would show once the window does, so the result is
    // right even while the window itself is still hidden; isVisible would say no then.
    return {txttotal1->text(),   txtbiaya1->text(), totals1->text(), txtuangmuka1->text(),
            txtKurang->text(), txtKurang->isVisibleTo(this), txtsisa1->text()};
}

void Tpenjualan::tulisOrder(const total_jual::Order& o)
{
    txttotal1->setText(o.total);
    txtbiaya1->setText(o.biaya);
    totals1->setText(o.totals);
    txtuangmuka1->setText(o.uangMuka);
    txtsisa1->setText(o.sisa);
}

total_jual::Retur Tpenjualan::bacaRetur() const
{
    return {txttotalR->text(), txtbiayaR->text(), txtppnR->text(), totalsR->text(), tjumlahR->text(), txtsisaR->text()};
}

void Tpenjualan::tulisRetur(const total_jual::Retur& r)
{
    txttotalR->setText(r.total);
    txtbiayaR->setText(r.biaya);
    txtppnR->setText(r.ppn);
    totalsR->setText(r.totals);
    tjumlahR->setText(r.bayar);
    txtsisaR->setText(r.sisa);
}

// Like its two siblings it works on a copy: the boxes are read into a struct, total_jual
// calculates on that, and the result is written back in one go. The goods are summed twice, once
// in full and once for the lines liable to VAT.
void Tpenjualan::htotal()
{
    total_jual::Faktur f = bacaFaktur();
    total_jual::htotal(f, jumlahBarang(Halaman::Faktur), jumlahBarangKenaPpn());
    tulisFaktur(f);
}

void Tpenjualan::htotalo()
{
    total_jual::Order o = bacaOrder();
    total_jual::htotalo(o, jumlahBarang(Halaman::Order));
    tulisOrder(o);
}

void Tpenjualan::htotalr()
{
    total_jual::Retur r = bacaRetur();
    const double barang = jumlahBarang(Halaman::Retur);
    // A whole-sale return carries the sale's freight and VAT back with its goods.
    const QString nomorJual = Check1->isChecked() ? Text5R->text().trimmed() : QString();
    // Without a sale number the freight and VAT already in the return's boxes are kept and go into
    // the total as they are.
    if (!nomorJual.isEmpty()) {
        retur_baris::Beban beban;
        const auto kembali = [&] { return penjualan::kembaliRetur(db_, nomorJual, returDiLayar().baris); };
        // kembali() is called inside the guarded lambda, so an error while it reads is reported
        // like one from bebanRetur. After a failure, or when no document is found, the boxes keep
        // their freight and VAT and the total below is still calculated.
        if (ui::jalankanAtauLapor(this, [&] { beban = penjualan::bebanRetur(db_, nomorJual, kembali()); }) &&
            beban.adaDokumen) {
            r.biaya = angka::standar(beban.biayaKirim);
            r.ppn = angka::standar(beban.ppn);
        }
    }
    total_jual::htotalr(r, barang);
    tulisRetur(r);
}

// Starts from the totals in the boxes; unlike htotal it does not sum the grid lines again.
void Tpenjualan::enterBiayaPpn()
{
    total_jual::Faktur f = bacaFaktur();
    total_jual::ketikBiayaPpn(f);
    tulisFaktur(f);
}

void Tpenjualan::enterBayar()
{
    total_jual::Faktur f = bacaFaktur();
    total_jual::ketikBayar(f);
    tulisFaktur(f);
}

void Tpenjualan::enterBiayaOrder()
{
    total_jual::Order o = bacaOrder();
    o.biaya = total_jual::rapikan(o.biaya);
    total_jual::hitungSisaOrder(o);
    tulisOrder(o);
}

// With enter false the amount is tidied and the rest recalculated, but the focus stays where the
// user put it.
void Tpenjualan::enterUangMuka(bool enter)
{
    total_jual::Order o = bacaOrder();
    o.uangMuka = total_jual::rapikan(o.uangMuka);
    total_jual::hitungSisaOrder(o);
    tulisOrder(o);
    if (!enter)
        return;
    if (txtKurang->isVisibleTo(this))
        cmdUpdateUM->setFocus();
    else
        focusNextChild();
}

void Tpenjualan::enterBiayaPpnRetur()
{
    total_jual::Retur r = bacaRetur();
    total_jual::ketikBiayaPpnRetur(r);
    tulisRetur(r);
}

// Returns false when the amount is refused. The box is then focused with its text selected, so
// typing replaces the amount, and cmdpiutangR keeps the state it had before.
bool Tpenjualan::enterBayarRetur(bool enter)
{
    total_jual::Retur r = bacaRetur();
    const bool baik = total_jual::ketikBayarRetur(r);
    tulisRetur(r);
    if (!baik) {
        ui::pesan(this, QStringLiteral("Sisa tidak boleh negatif !"), QStringLiteral("PESAN"));
        tjumlahR->setFocus();
        tjumlahR->selectAll();
        return false;
    }
    cmdpiutangR->setEnabled(total_jual::adaSisaRetur(r));
    if (enter)
        focusNextChild();
    return true;
}

// ---- payment ------------------------------------------------------------------------------------

// "Kas", "Bank" or "BG" in `Combo2`: the way of the page shown. The other pages keep theirs; each
// is set back to cash when it is shown again or reset.
void Tpenjualan::pilihCara(int posisi)
{
    // A position other than 0, 1 or 2, such as the -1 of a combo box with nothing selected,
    // changes nothing.
    const Halaman kini = halaman();
    if (posisi == 0) {
        // Both the radio button and the stored way have to change: caraBayarDiLayar goes by the
        // button when the document is read, while bank and giro come from the stored payment.
        hal(kini).kas->setChecked(true);
        pilihKas(kini);
    } else if (posisi == 1) {
        hal(kini).bank->setChecked(true);
        pilihBank(kini);
    } else if (posisi == 2) {
        hal(kini).bg->setChecked(true);
        pilihGiro(kini);
    }
}

void Tpenjualan::pilihKas(Halaman h)
{
    auto& p = hal(h);
    p.bayar.caraBayar = uang::CaraBayar::Kas;
    p.bayar.giro.reset();
    // For a page that is not on view only its stored payment is reset; closing bank and giro here
    // would disturb the choice being made on the page shown.
    if (h != halaman())
        return;
    tutupBankGiro();
}

void Tpenjualan::pilihBank(Halaman h)
{
    auto& p = hal(h);
    p.bayar.caraBayar = uang::CaraBayar::Bank;
    p.bayar.giro.reset();
    // The giro chain is ended before the bank list opens, so that the two ways of paying are not
    // being filled in at the same time.
    akhiriRantaiGiro(this);
    // The answer comes through a callback, possibly after this window is gone; QPointer turns null
    // when the window is destroyed. The page is captured too, so the bank goes to the page that
    // asked even if another is shown by then.
    QPointer<Tpenjualan> saya(this);
    Dbank::buka(
        this, Dbank::Pilih::Penjualan,
        [saya, h](const bank::Databank& b) {
            if (!saya)
                return;
            saya->hal(h).bayar.bank = b;
            saya->bank_->setel(b);
        },
        db_)
        ->bolehIsiBaru(sesi_.userId);
}

void Tpenjualan::pilihGiro(Halaman h)
{
    auto kembaliKeKas = [this, h](const QString& teks) {
        ui::pesan(this, teks, QStringLiteral("Pesan"));
        // The way back to cash must reach the combo box, the radio button and the stored payment,
        // or the page would show one way and save another.
        Combo2->setCurrentIndex(0);
        hal(h).kas->setChecked(true);
        pilihKas(h);
    };
    double jumlah = 0;
    PemanggilGiro jenis = PemanggilGiro::Penjualan;
    if (h == Halaman::Faktur) {
        jumlah = angka::baca(tjumlah->text());
    } else if (h == Halaman::Order) {
        jumlah = angka::baca(txtuangmuka1->text());
        jenis = PemanggilGiro::OrderPenjualan;
    } else {
        jumlah = angka::baca(tjumlahR->text());
        jenis = PemanggilGiro::ReturPenjualan;
    }
    // An amount that rounds to zero counts as none. The giro dialogs are opened with this amount,
    // so it has to be typed before the giro is chosen.
    if (angka::bulat2(jumlah) == 0.0) {
        kembaliKeKas(QStringLiteral("Isi dulu jumlah bayar !"));
        return;
    }
    if (h == Halaman::Retur && angka::bulat2(angka::baca(txttotalR->text())) == 0.0) {
        kembaliKeKas(QStringLiteral("Lakukan transaksi terlebih dahulu !"));
        return;
    }
    auto& p = hal(h);
    // The way is BG from here on, but the giro stays empty until the dialogs hand one over; an
    // earlier giro is dropped first so that it cannot pass for the new one.
    p.bayar.caraBayar = uang::CaraBayar::BG;
    p.bayar.giro.reset();
    QPointer<Tpenjualan> saya(this);
    const QDateEdit* tanggal = h == Halaman::Faktur ? DTPicker1 : h == Halaman::Order ? DTPicker11 : DTPicker1R;
    bukaGiroBayar(jenis, jumlah, tanggal->date(), [saya, h](const giro::BayarGiro& g) {
        if (saya)
            saya->hal(h).bayar.giro = g;
    });
}

}  // namespace selvantar
