#include "receivables/windows/cara_bayar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "core/angka.h"
#include "receivables/windows/halaman_manual.h"
#include "ui/pesan.h"

namespace selvantar {

CaraBayar::CaraBayar(const Susunan& susunan, QObject* induk)
    : QObject(induk), s_(susunan), bank_(std::make_unique<BankDokumen>(susunan.Frame12, susunan.Text6))
{
    connect(s_.Combo2, &QComboBox::activated, this, &CaraBayar::pilih);
    connect(s_.Command1, &QPushButton::clicked, this,
            [this] { bank_->pilih(s_.jendela, s_.jenisBank, s_.db, s_.sesi.userId); });
}

CaraBayar::~CaraBayar()
{
    // A giro dialog still open for the window gives it nothing later.
    akhiriRantaiGiro(s_.jendela);
}

void CaraBayar::setManual(HalamanManual* halaman)
{
    manual_ = halaman;
    connect(halaman, &HalamanManual::keKas, this, &CaraBayar::keKas);
}

void CaraBayar::pilih(int posisi)
{
    if (posisi < 0 || posisi > 2)
        return;
    const bool manual = manual_ && !manual_->isHidden();
    QRadioButton* bayarOpsi[] = {s_.optkas, s_.optbank, s_.optbg};
    QRadioButton* manualOpsi[] = {manual_ ? manual_->optKas : nullptr, manual_ ? manual_->optBank : nullptr,
                                  manual_ ? manual_->optBg : nullptr};
    if ((manual ? manualOpsi : bayarOpsi)[posisi]->isChecked())
        return;
    if (posisi < 2 || !manual)
        bayarOpsi[posisi]->setChecked(true);
    if (manualOpsi[posisi] && (posisi < 2 || manual))
        manualOpsi[posisi]->setChecked(true);
    if (posisi == 0) {
        pilihKas();
    } else if (posisi == 1) {
        pilihBank();
    } else if (!manual) {
        pilihGiro();
    } else {
        s_.Frame12->hide();
        lepasGiro();
        manual_->pilihGiro();
    }
}

void CaraBayar::keKas()
{
    s_.Combo2->setCurrentIndex(0);
    s_.optkas->setChecked(true);
    if (manual_)
        manual_->optKas->setChecked(true);
    pilihKas();
}

void CaraBayar::lepasGiro()
{
    s_.optbaru->setChecked(false);
    s_.Text7->clear();
    giro_.reset();
    akhiriRantaiGiro(s_.jendela);
}

void CaraBayar::pilihKas()
{
    s_.Frame12->hide();
    lepasGiro();
    if (manual_)
        manual_->pilihKasAtauBank();
}

void CaraBayar::pilihBank()
{
    lepasGiro();
    if (manual_)
        manual_->pilihKasAtauBank();
    Dbank* p = bank_->pilih(s_.jendela, s_.jenisBank, s_.db, s_.sesi.userId);
    // Closed with no bank kept ("Keluar", Esc, or none in the file yet): the way of payment goes
    // back to cash, so "Cara Bayar" never reads "Bank" with no bank behind it.
    connect(p, &QObject::destroyed, this, [this] {
        if (bank_->data().kosong() && s_.optbank->isChecked())
            keKas();
    });
}

void CaraBayar::pilihGiro()
{
    // With no partner there is nothing to pay yet: ask for the partner, not for an amount.
    if (s_.kodeMitra && s_.kodeMitra->text().trimmed().isEmpty()) {
        ui::pesan(s_.jendela, s_.pesanTanpaMitra, QStringLiteral("Pesan"));
        keKas();
        s_.kodeMitra->setFocus();
        return;
    }
    const double jumlah = s_.jumlahBayar();
    if (angka::bulat2(jumlah) == 0.0) {
        ui::pesan(s_.jendela, QStringLiteral("Jumlah pembayaran tidak boleh nol !"), QStringLiteral("Pesan"));
        keKas();
        return;
    }
    s_.Frame12->hide();
    lepasGiro();
    const bool kembali = jumlah < 0;
    const PemanggilGiro jenis = jenisGiro(jumlah);
    QPointer<CaraBayar> saya(this);
    QWidget* dialog = bukaGiro(s_.jendela, jenis, kembali ? -jumlah : jumlah,
             {[saya](const giro::BayarGiro& g) {
                  if (!saya)
                      return;
                  saya->giro_ = g;
                  saya->s_.optbaru->setChecked(g.diteruskan());
                  saya->s_.Text7->setText(g.nomorDiteruskan);
              },
              {}},
             s_.db, s_.tanggal ? s_.tanggal->date() : QDate(), s_.sesi);
    // A giro received and given up in "Isi BG" ("Batal"): back to cash, as for a bank not picked.
    // Its "OK" hands the giro over and only hides the dialog. (A giro given goes through "BG"
    // first, which closes on the way to "Isi BG", so its closing says nothing.)
    if (dialog && !memberiGiro(jenis))
        connect(dialog, &QObject::destroyed, this, [this] {
            if (!giro_ && s_.optbg->isChecked())
                keKas();
        });
}

PemanggilGiro CaraBayar::jenisGiro(double jumlah) const
{
    // A page below 0 gives a credit back: the giro goes the other way, one of ours to a customer,
    // the supplier's to us, for the amount given back.
    if (angka::bulat2(jumlah) >= 0)
        return s_.jenisGiro;
    return s_.jenisGiro == PemanggilGiro::TerimaPiutang ? PemanggilGiro::PiutangManual : PemanggilGiro::HutangManual;
}

void CaraBayar::jumlahBerubah(double jumlah)
{
    // Nothing to pay says nothing of the way: the save refuses a giro that fits no amount.
    if (!giro_ || !s_.optbg->isChecked() || angka::bulat2(jumlah) == 0.0)
        return;
    const QString pesan = giro::pesanArahBerubah(*giro_, arahGiro(jenisGiro(jumlah)));
    if (pesan.isEmpty())
        return;
    // Dropped before the dialogs open again, which read the amount back through here.
    lepasGiro();
    ui::pesan(s_.jendela, pesan, QStringLiteral("Pesan"));
    pilihGiro();
}

bool CaraBayar::adaPilihan() const
{
    return s_.optkas->isChecked() || s_.optbank->isChecked() || s_.optbg->isChecked();
}

void CaraBayar::isiUang(pelunasan::Uang& u) const
{
    u.caraBayar = s_.optbg->isChecked() ? uang::CaraBayar::BG
                                   : (s_.optbank->isChecked() ? uang::CaraBayar::Bank : uang::CaraBayar::Kas);
    u.bank = bank_->data();
    u.giro = giro_;
}

}  // namespace selvantar
