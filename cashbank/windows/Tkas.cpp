// The cash-bank window itself: its two pages (one shown at a time, chosen in `Combo1`), a page's
// reset and numbers, its job and its bank. A page is built in Tkas_halaman.cpp, its keys and line
// editors run in Tkas_baris.cpp, its save and slips in Tkas_simpan.cpp.
#include "cashbank/windows/Tkas.h"

#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include "cashbank/bank.h"
#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/Tkas_bersama.h"
#include "core/angka.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/pengaturan.h"
#include "ledger/jurnal.h"
#include "masterdata/job.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"
#include "ui/tanya_tutup.h"

namespace selvantar {

using kasbank::Arah;
using kasbank::Buku;

using namespace jendela_kas;

QColor Tkas::warnaMasuk() { return QColor(223, 224, 192); }
QColor Tkas::warnaKeluar() { return QColor(192, 192, 255); }

Tkas::Tkas(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Tkas"));
    setWindowTitle(QStringLiteral("Transaksi Kas-Bank"));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(QStringLiteral(" Pilih jenis transaksi Kas atau Bank "));
    Combo1->addItems({QStringLiteral("Transaksi Kas"), QStringLiteral("Transaksi Bank")});

    kas_ = std::make_unique<Halaman>(buatHalaman(Buku::Kas));
    bank_ = std::make_unique<Halaman>(buatHalaman(Buku::Bank));

    Frame1 = kas_->frame;
    txtnomor = kas_->nomor;
    DTPicker1 = kas_->tanggal;
    Text2 = kas_->teksTanggal;
    txtref = kas_->ref;
    txtket = kas_->ket;
    Frame2 = kas_->frameArah;
    Option1 = kas_->masuk;
    Option2 = kas_->keluar;
    flexgrid = kas_->grid;
    tkode = kas_->kode;
    txtjumlah = kas_->jumlah;
    tombol = kas_->hapus;
    txttotal = kas_->total;
    Frame3 = kas_->frameJob;
    Check1 = kas_->cekJob;
    Combo2 = kas_->comboJob;
    Command9 = kas_->pilihJob;
    Text1 = kas_->kodeJob;
    txtKerja = kas_->namaJob;
    txtGroup = kas_->grupJob;
    txtnomor1 = kas_->nomorJc;
    cmdsimpan = kas_->simpan;
    Command2 = kas_->baru;
    Command1 = kas_->cetak;
    cmdkeluar = kas_->keluarTombol;
    Frame5 = kas_->frameCetak;
    Option4 = kas_->validasi;
    Option3 = kas_->tandaTerima;
    Command5 = kas_->cetakFrame;
    Command6 = kas_->batal;

    Frame1b = bank_->frame;
    txtnomorb = bank_->nomor;
    DTPicker1b = bank_->tanggal;
    Text2b = bank_->teksTanggal;
    txtrefb = bank_->ref;
    txtketb = bank_->ket;
    Frame2b = bank_->frameArah;
    Optbank1 = bank_->masuk;
    Optbank2 = bank_->keluar;
    txtkodeb = bank_->kodeBank;
    txtnamab = bank_->namaBank;
    txtrekb = bank_->rekBank;
    Command3b = bank_->pilihBank;
    flexgridb = bank_->grid;
    tkodeb = bank_->kode;
    txtjumlahb = bank_->jumlah;
    tombolb = bank_->hapus;
    txttotalb = bank_->total;
    Frame7 = bank_->frameJob;
    Check2 = bank_->cekJob;
    Combo3 = bank_->comboJob;
    Command10 = bank_->pilihJob;
    Text3 = bank_->kodeJob;
    txtkerja1 = bank_->namaJob;
    TxtGroup1 = bank_->grupJob;
    txtnomor2 = bank_->nomorJc;
    cmdsimpanb = bank_->simpan;
    Command4 = bank_->baru;
    Command3 = bank_->cetak;
    cmdkeluarb = bank_->keluarTombol;
    Frame6 = bank_->frameCetak;
    Option5 = bank_->validasi;
    Option6 = bank_->tandaTerima;
    Command8 = bank_->cetakFrame;
    Command7 = bank_->batal;

    auto* jenis = new QHBoxLayout;
    jenis->addWidget(ui::label(QStringLiteral("Jenis Transaksi"), this));
    jenis->addWidget(Combo1);
    jenis->addStretch();
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(jenis);
    tata->addWidget(Frame1, 1);
    tata->addWidget(Frame1b, 1);

    // Enter moves on in the header boxes; the line editors, the bank code and the print options
    // run their own.
    const QList<QWidget*> enterSendiri{tkode, txtjumlah, tkodeb, txtjumlahb, txtkodeb, Option4, Option3, Option5, Option6};
    ui::pasangEnterSebagaiTab(this, enterSendiri);
    ui::batasiIsian(this, {{txtref, ledger::panjangNoRef},
                           {txtket, ledger::panjangKeterangan},
                           {txtrefb, ledger::panjangNoRef},
                           {txtketb, ledger::panjangKeterangan}});
    for (QWidget* k : enterSendiri)
        k->installEventFilter(this);

    ikatHalaman(*kas_);
    ikatHalaman(*bank_);
    // Another page (or the same again) starts empty: the page shown is left, so its lines not
    // saved are asked about first, and a No shows it again as it was.
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (ui::bolehBuangIsian(this))
            pilihJenis();
        else
            Combo1->setCurrentIndex(Frame1b->isHidden() ? 0 : 1);
    });
    connect(Command3b, &QPushButton::clicked, this, &Tkas::pilihBank);

    // The job-costing switch (no row reads as off) and the job lists, first job chosen.
    ui::jalankanAtauLapor(this, [this] {
        jobcosting_ = pengaturan::aktif(db_, QStringLiteral("jobcosting"));
        const QStringList kodeJob = job::daftarKode(db_);
        for (Halaman* h : {kas_.get(), bank_.get()}) {
            h->comboJob->addItems(kodeJob);
            if (!kodeJob.isEmpty())
                isiJob(*h, kodeJob.first());
            aturJob(*h);
        }
    });

    const QDate hariIni = jam::hariIni();
    for (Halaman* h : {kas_.get(), bank_.get()}) {
        h->tanggal->setDate(hariIni);
        h->teksTanggal->setText(hariIni.toString(ui::formatTanggal()));
    }
    Combo1->setCurrentIndex(0);
    Frame1b->hide();
    siapkan_kas();  // builds the JC number too
    resize(sizeHint().expandedTo(QSize(760, 560)));
    // The page shown holds lines its "Cetak" has not yet followed with a save.
    ui::tanyaSebelumTutup(this, [this] {
        const Halaman& h = Frame1b->isHidden() ? *kas_ : *bank_;
        return h.editor->aturan().jumlahBaris() > 0 && !h.cetak->isEnabled();
    });
}

Tkas::~Tkas() = default;

const ui::AturanBaris& Tkas::aturanKas() const { return kas_->editor->aturan(); }
const ui::AturanBaris& Tkas::aturanBank() const { return bank_->editor->aturan(); }

QString Tkas::sel(const QTableWidget* grid, int baris, int kolom) const
{
    const QTableWidgetItem* i = grid->item(baris - 1, kolom);
    return i ? i->text() : QString();
}

// ---- pages ----------------------------------------------------------------------------------

void Tkas::pilihJenis()
{
    const bool kas = Combo1->currentIndex() == 0;
    Frame1->setVisible(kas);
    Frame1b->setVisible(!kas);
    if (kas)
        siapkan_kas();
    else
        siapkan_bank();
}

void Tkas::bersihkan(Halaman& h)
{
    h.editor->kosongkan();
    // Selecting "Masuk" runs its handler (prefix, colour, number); run it also when it already was.
    const bool sudahMasuk = h.masuk->isChecked();
    h.masuk->setChecked(true);
    if (sudahMasuk)
        aturArah(h);
    isi_nomor_jc();
    // A new payment starts without a job: a tick left from the last would charge it to that job.
    h.cekJob->setChecked(false);
    h.ref->setText(QStringLiteral("-"));
    for (QLineEdit* k : {h.ket, h.jumlah, h.kode})
        k->clear();
    h.total->setText(angka::standar(0));
    h.adaBarisDicatat = false;
    h.simpan->setEnabled(true);
    h.cetak->setEnabled(false);
    h.frameCetak->hide();
    h.editor->tampilkan();
}

void Tkas::bersihkan_kas() { bersihkan(*kas_); }

void Tkas::siapkan_kas()
{
    bersihkan_kas();
    Text2->setText(DTPicker1->date().toString(ui::formatTanggal()));
}

void Tkas::bersihkan_bank()
{
    for (QLineEdit* k : {txtnamab, txtkodeb, txtrekb})
        k->clear();
    bersihkan(*bank_);
    txtnamab->setFocus();
}

void Tkas::siapkan_bank()
{
    bersihkan_bank();
    Text2b->setText(DTPicker1b->date().toString(ui::formatTanggal()));
    Command3b->setFocus();
}

void Tkas::aturArah(Halaman& h)
{
    const bool masuk = h.arah() == Arah::Masuk;
    QPalette warna = h.frame->palette();
    warna.setColor(QPalette::Window, masuk ? warnaMasuk() : warnaKeluar());
    h.frame->setPalette(warna);
    isiNomor(h);
    // A payment may be charged to a job when the switch is on.
    h.frameJob->setVisible(!masuk && jobcosting_);
    h.nomorJc->setVisible(!masuk && h.cekJob->isChecked());
}

void Tkas::isiNomor(Halaman& h)
{
    const QString prefix = kasbank::prefix(h.buku, h.arah());
    ui::jalankanAtauLapor(
        this, [&] { h.nomor->setText(nomor::berikut(db_, prefix, sesi_.userId, jam::hariIni())); });
}

void Tkas::isi_nomor_jc()
{
    ui::jalankanAtauLapor(this, [this] {
        tulisNomorJc(nomor::berikut(db_, QStringLiteral("JC"), sesi_.userId, jam::hariIni()));
    });
}

// One JC number serves both pages.
void Tkas::tulisNomorJc(const QString& jc)
{
    txtnomor1->setText(jc);
    txtnomor2->setText(jc);
}

// ---- jobs -----------------------------------------------------------------------------------

void Tkas::aturJob(Halaman& h)
{
    const bool pilih = h.cekJob->isChecked();
    h.comboJob->setVisible(pilih);
    // The job picker is a window of its own; until it exists the list is the way to choose.
    h.pilihJob->setEnabled(pilih && ui::adaJendela(namaJob));
    h.namaJob->setEnabled(pilih);
    h.kodeJob->setEnabled(pilih);
    h.nomorJc->setVisible(pilih);
}

void Tkas::isiJob(Halaman& h, const QString& kode)
{
    ui::jalankanAtauLapor(this, [&] {
        const auto j = job::baca(db_, kode);
        if (j)
            tampilkanJob(h, j->kode, j->nama, j->grup);
    });
}

// A picked job that joined after the page was opened joins the list.
void Tkas::tampilkanJob(Halaman& h, const QString& kode, const QString& nama, const QString& grup)
{
    if (h.comboJob->findText(kode) < 0)
        h.comboJob->addItem(kode);
    h.comboJob->setCurrentText(kode);
    h.kodeJob->setText(kode);
    h.namaJob->setText(nama);
    h.grupJob->setText(grup);
}

void Tkas::pilihJob(Halaman& h)
{
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai.insert(QStringLiteral("tombol"), h.pemanggilJob);
    QPointer<Tkas> saya(this);
    Halaman* p = &h;
    k.penerima = [saya, p](const QVariantMap& job) {
        if (saya)
            saya->tampilkanJob(*p, job.value(QStringLiteral("kode")).toString(),
                               job.value(QStringLiteral("nama")).toString(),
                               job.value(QStringLiteral("grup")).toString());
    };
    QWidget* w = ui::buatJendela(namaJob, k);
    if (!w)
        return;
    w->setWindowFlag(Qt::Dialog);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// ---- banks ----------------------------------------------------------------------------------

void Tkas::pilihBank()
{
    QPointer<Tkas> saya(this);
    Dbank::buka(
        this, Dbank::Pilih::Kas,
        [saya](const bank::Databank& b) {
            if (!saya)
                return;
            saya->tampilkanBank(b.kode, b.nama, b.noRek);
            saya->txtrefb->setFocus();
        },
        db_);
}

void Tkas::cari_bank()
{
    std::optional<bank::Bank> b;
    if (!ui::jalankanAtauLapor(this, [&] { b = bank::baca(db_, txtkodeb->text()); }))
        return;
    if (!b) {
        txtkodeb->clear();
        txtnamab->clear();
        pilihBank();
        return;
    }
    tampilkanBank(b->kode, b->nama, b->noRek);
    txtrefb->setFocus();
}

void Tkas::tampilkanBank(const QString& kode, const QString& nama, const QString& noRek)
{
    txtkodeb->setText(kode);
    txtnamab->setText(nama);
    txtrekb->setText(noRek);
}

}  // namespace selvantar
