#include "receivables/windows/bpiutang.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/rantai_giro.h"
#include "core/angka.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using pos_terbuka::Sisi;

namespace {

const QString halamanPiutang = QStringLiteral("Transaksi Piutang");
const QString halamanBayar = QStringLiteral("Pembayaran Piutang");
const QString namaReminder = QStringLiteral("Bpiutang2");

// The page's grid rows when it is set up: the header and lines 1 to 199.
constexpr int barisHalaman = 199;

// The editor moves down to the top visible row + 5, then the grid scrolls under it.
constexpr int ambangEditor = 5;

QString judulProgram() { return QCoreApplication::applicationName(); }

}  // namespace

bpiutang::bpiutang(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("bpiutang"));
    setWindowTitle(QStringLiteral("Penerimaan Piutang"));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({halamanPiutang, halamanBayar});
    // The receivable page is not part of this window yet: its item cannot be chosen.
    if (auto* model = qobject_cast<QStandardItemModel*>(Combo1->model()))
        model->item(0)->setEnabled(false);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems({QStringLiteral("Kas"), QStringLiteral("Bank"), QStringLiteral("BG")});

    const FrameBank frameBank = buatFrameBank(this, QStringLiteral("Command1"));
    Frame12 = frameBank.Frame12;
    Text6 = frameBank.Text6;
    Command1 = frameBank.tombol;

    // Working fields that take no part in what the user sees.
    optbaru = new QRadioButton(this);
    optbaru->setObjectName(QStringLiteral("optbaru"));
    optbaru->setAutoExclusive(false);
    optbaru->hide();
    Text7 = ui::kotak(QStringLiteral("Text7"), this, true);
    Text7->hide();
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->hide();
    Check2 = new QCheckBox(this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->hide();
    // A box with no size: it holds the focus once the editor has left the grid.
    Text1 = ui::kotak(QStringLiteral("Text1"), this, true);
    Text1->setFixedSize(0, 0);

    // ---- the receipt page ----
    Frame1 = new QGroupBox(QStringLiteral("Isi Penerimaan Piutang"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QWidget* f = Frame1;
    txtnomor = ui::kotak(QStringLiteral("txtnomor"), f, true);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), f);
    Text5 = ui::kotak(QStringLiteral("Text5"), f, true);
    Text5->hide();
    txtkode = ui::kotak(QStringLiteral("txtkode"), f);
    txtkode->setContextMenuPolicy(Qt::NoContextMenu);  // filled by the picker only
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("q"), f);
    txtnama = ui::kotak(QStringLiteral("txtnama"), f);
    txtnama->setEnabled(false);
    txtket = ui::kotak(QStringLiteral("txtket"), f);
    ui::pasangPilihSemua(txtket);

    flexgrid = new QTableWidget(barisHalaman, JumlahKolom, f);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->setSelectionMode(QAbstractItemView::NoSelection);
    flexgrid->verticalHeader()->hide();
    flexgrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    bayar = ui::kotak(QStringLiteral("bayar"), flexgrid->viewport());
    bayar->setAlignment(Qt::AlignRight);
    ui::pasangSaringAngka(bayar, ui::SaringAngka::TitikMinus);
    ui::pasangPilihSemua(bayar);
    editor_ = new ui::EditorBaris({.grid = flexgrid,
                                   .kotak = {{bayar, KBayar, true}},
                                   .kolomData = {KBayar},
                                   .ambang = ambangEditor},
                                  this);
    // Only the receivables loaded are lines: a click below them stays on the last one.
    editor_->setBarisTetap(true);

    Frame3 = new QGroupBox(f);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    tpiutang = ui::kotak(QStringLiteral("tpiutang"), Frame3, true);
    tbayar = ui::kotak(QStringLiteral("tbayar"), Frame3, true);
    spiutang = ui::kotak(QStringLiteral("spiutang"), Frame3, true);
    auto* tataTotal = new QGridLayout(Frame3);
    const std::pair<const char*, QLineEdit*> total[] = {
        {"Total Piutang ", tpiutang}, {"Jumlah Bayar", tbayar}, {"Sisa Piutang", spiutang}};
    for (int k = 0; k < 3; ++k) {
        total[k].second->setAlignment(Qt::AlignRight);
        tataTotal->addWidget(ui::label(QString::fromUtf8(total[k].first), Frame3), 0, k);
        tataTotal->addWidget(total[k].second, 1, k);
    }

    Frame2 = new QGroupBox(QStringLiteral("Metode Bayar"), f);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    optkas = new QRadioButton(QStringLiteral("Kas"), Frame2);
    optkas->setObjectName(QStringLiteral("optkas"));
    optbank = new QRadioButton(QStringLiteral("Bank"), Frame2);
    optbank->setObjectName(QStringLiteral("optbank"));
    optbg = new QRadioButton(QStringLiteral("BG"), Frame2);
    optbg->setObjectName(QStringLiteral("optbg"));
    Frame2->hide();

    Frame5 = new QGroupBox(QStringLiteral("Mencari data"), f);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    sKet = ui::kotak(QStringLiteral("sKet"), Frame5);
    Command7 = ui::tombol(QStringLiteral("Command7"), QStringLiteral("Mulai cari"), Frame5);
    Command8 = ui::tombol(QStringLiteral("Command8"), QStringLiteral("Refresh"), Frame5);
    auto* tataCari = new QHBoxLayout(Frame5);
    tataCari->addWidget(sKet, 1);
    tataCari->addWidget(Command7);
    tataCari->addWidget(Command8);

    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), f);
    Command5 = ui::tombol(QStringLiteral("Command5"), QStringLiteral("Transaksi Baru"), f);
    Command6 = ui::tombol(QStringLiteral("Command6"), QStringLiteral("Cetak"), f);
    Command9 = ui::tombol(QStringLiteral("Command9"), QStringLiteral("Buku Bantu"), f);
    Command10 = ui::tombol(QStringLiteral("Command10"), QStringLiteral("Histori Bayar"), f);
    Command13 = ui::tombol(QStringLiteral("Command13"), QStringLiteral("Reminder"), f);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), f);
    // The printouts are not part of this window yet.
    for (QPushButton* t : {Command6, Command9, Command10})
        t->setEnabled(false);
    Command13->setEnabled(ui::adaJendela(namaReminder));

    // ---- layout ----
    auto* kepala = new QGridLayout;
    kepala->addWidget(ui::label(QStringLiteral("Nomor"), f), 0, 0);
    kepala->addWidget(txtnomor, 0, 1);
    kepala->addWidget(ui::label(QStringLiteral("Tanggal"), f), 0, 2);
    kepala->addWidget(DTPicker1, 0, 3);
    kepala->addWidget(ui::label(QStringLiteral("Pelanggan"), f), 1, 0);
    auto* pelanggan = new QHBoxLayout;
    pelanggan->addWidget(txtkode);
    pelanggan->addWidget(Command2);
    pelanggan->addWidget(txtnama, 1);
    kepala->addLayout(pelanggan, 1, 1, 1, 3);
    kepala->addWidget(ui::label(QStringLiteral("Keterangan"), f), 2, 0);
    kepala->addWidget(txtket, 2, 1, 1, 3);
    kepala->setColumnStretch(1, 1);
    auto* tombolBawah = new QHBoxLayout;
    for (QPushButton* t : {cmdsimpan, Command5, Command6, Command9, Command10, Command13})
        tombolBawah->addWidget(t);
    tombolBawah->addStretch();
    tombolBawah->addWidget(cmdkeluar);
    auto* tataHalaman = new QVBoxLayout(f);
    tataHalaman->addLayout(kepala);
    tataHalaman->addWidget(Frame5);
    tataHalaman->addWidget(ui::label(QStringLiteral("Daftar Piutang"), f));
    tataHalaman->addWidget(flexgrid, 1);
    tataHalaman->addWidget(Frame3);
    tataHalaman->addLayout(tombolBawah);

    auto* atas = new QHBoxLayout;
    atas->addWidget(ui::label(QStringLiteral("Jenis Transaksi"), this));
    atas->addWidget(Combo1);
    atas->addWidget(ui::label(QStringLiteral("Cara Bayar"), this));
    atas->addWidget(Combo2);
    atas->addWidget(Frame12, 1);
    atas->addWidget(Text1);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(Frame1, 1);

    // ---- handlers ----
    ui::pasangEnterSebagaiTab(this, {txtkode, bayar, sKet});
    for (QLineEdit* kotak : {txtkode, bayar, sKet})
        kotak->installEventFilter(this);
    bank_ = std::make_unique<BankDokumen>(Frame12, Text6);
    connect(Combo1, &QComboBox::activated, this, &bpiutang::gantiHalaman);
    connect(Combo2, &QComboBox::activated, this, &bpiutang::pilihCara);
    connect(Command1, &QPushButton::clicked, this, [this] { bank_->pilih(this, Dbank::Pilih::Piutang, db_); });
    connect(DTPicker1, &QDateEdit::dateChanged, this,
            [this](const QDate& t) { Text5->setText(t.toString(ui::formatTanggal())); });
    connect(Command2, &QPushButton::clicked, this, &bpiutang::pilihPelanggan);
    connect(Command8, &QPushButton::clicked, this, [this] { muatUlang(false); });
    connect(Command7, &QPushButton::clicked, this, [this] { muatUlang(true); });
    connect(cmdsimpan, &QPushButton::clicked, this, &bpiutang::simpan);
    connect(Command5, &QPushButton::clicked, this, &bpiutang::bersihkan_bayar);
    connect(Command13, &QPushButton::clicked, this, &bpiutang::bukaReminder);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // ---- load ----
    Combo1->setCurrentText(halamanBayar);
    Combo2->setCurrentIndex(0);
    optkas->setChecked(true);
    siapkan_bayar();
    resize(sizeHint().expandedTo(QSize(900, 560)));
}

bpiutang::~bpiutang()
{
    // A giro dialog still open for this window gives it nothing later.
    akhiriRantaiGiro(this);
}

int bpiutang::jumlahBaris() const { return editor_->aturan().jumlahBaris(); }
int bpiutang::barisAktif() const { return editor_->aturan().barisAktif(); }
QString bpiutang::sel(int baris, int kolom) const { return editor_->teks(baris, kolom); }
const bank::Databank& bpiutang::bankDipilih() const { return bank_->data(); }

// ---- pages ------------------------------------------------------------------------------------

void bpiutang::gantiHalaman()
{
    if (Combo1->currentText() != halamanBayar)
        return;
    Frame1->show();
    bersihkan_bayar();
    siapkan_bayar();
}

void bpiutang::tulisJudul(bool dariPemilih)
{
    flexgrid->setHorizontalHeaderLabels(
        {QStringLiteral("Tanggal"), dariPemilih ? QStringLiteral("No. Referensi") : QStringLiteral("No. Transaksi"),
         QStringLiteral("Keterangan"), QStringLiteral("Jumlah Piutang"), QStringLiteral("Jumlah Bayar"),
         QStringLiteral("Sisa Piutang"), dariPemilih ? QStringLiteral("Nomor") : QString(), QStringLiteral("Waktu"),
         QStringLiteral("Angs Ke"), QStringLiteral("Potongan")});
}

void bpiutang::nomor_ry()
{
    ui::jalankanAtauLapor(this, [this] {
        txtnomor->setText(nomor::berikut(db_, pos_terbuka::prefixPembayaran(Sisi::Piutang), sesi_.userId, jam::hariIni()));
    });
}

void bpiutang::siapkan_bayar()
{
    const QDate hariIni = jam::hariIni();
    DTPicker1->setDate(hariIni);
    Text5->setText(hariIni.toString(ui::formatTanggal()));
    nomor_ry();
    if (!Check2->isChecked()) {
        // Widths in twips, at 15 to the pixel.
        const int lebar[] = {1000, 1300, 4000, 1500, 1500, 1500};
        for (int k = 0; k < 6; ++k)
            flexgrid->setColumnWidth(k, lebar[k] / 15);
        Check2->setChecked(true);
    }
    tulisJudul(false);
    flexgrid->setRowCount(std::max(flexgrid->rowCount(), barisHalaman));
    editor_->muat(0);
    Command6->setEnabled(false);
}

void bpiutang::bersihkan_bayar()
{
    flexgrid->clearContents();
    flexgrid->setRowCount(barisHalaman);
    editor_->muat(0);
    editor_->sembunyikan();
    Combo2->setCurrentIndex(0);
    optkas->setChecked(true);
    pilihKas();
    nomor_ry();
    tulisJudul(false);
    bayar->clear();
    for (QLineEdit* kotak : {txtkode, txtnama, txtket})
        kotak->clear();
    for (QLineEdit* kotak : {tpiutang, tbayar, spiutang})
        kotak->setText(QStringLiteral("0"));
    cmdsimpan->setEnabled(true);
    Command6->setEnabled(false);
    txtkode->setFocus();
}

// ---- way of payment -----------------------------------------------------------------------------

void bpiutang::pilihCara(int posisi)
{
    QRadioButton* opsi[] = {optkas, optbank, optbg};
    if (posisi < 0 || posisi > 2 || opsi[posisi]->isChecked())
        return;
    opsi[posisi]->setChecked(true);
    if (posisi == 0)
        pilihKas();
    else if (posisi == 1)
        pilihBank();
    else
        pilihGiro();
}

void bpiutang::pilihKas()
{
    Frame12->hide();
    optbaru->setChecked(false);
    giro_.reset();
    akhiriRantaiGiro(this);
}

void bpiutang::pilihBank()
{
    optbaru->setChecked(false);
    giro_.reset();
    akhiriRantaiGiro(this);
    bank_->pilih(this, Dbank::Pilih::Piutang, db_);
}

void bpiutang::pilihGiro()
{
    hitungTotal();
    const double jumlah = angka::baca(tbayar->text());
    if (angka::bulat2(jumlah) == 0.0) {
        ui::pesan(this, QStringLiteral("Jumlah pembayaran tidak boleh nol !"), QStringLiteral("Pesan"));
        Combo2->setCurrentIndex(0);
        optkas->setChecked(true);
        pilihKas();
        return;
    }
    Frame12->hide();
    optbaru->setChecked(false);
    giro_.reset();
    QPointer<bpiutang> saya(this);
    bukaGiro(this, PemanggilGiro::TerimaPiutang, jumlah,
             {[saya](const giro::BayarGiro& g) {
                  if (saya)
                      saya->giro_ = g;
              },
              {}},
             db_);
}

// ---- customer and receivables -------------------------------------------------------------------

void bpiutang::pilihPelanggan()
{
    bersihkan_bayar();
    QPointer<bpiutang> saya(this);
    Dpelanggan2::bukaTerima(
        this,
        [saya](const Dpelanggan2::Tagihan& t) {
            if (!saya)
                return;
            Dpelanggan2::isiHalamanTerima({saya->flexgrid, saya->txtkode, saya->txtnama, saya->txtket, saya->tpiutang,
                                           saya->tbayar, saya->spiutang, saya->bayar, saya->cmdsimpan,
                                           &saya->editor_->aturan()},
                                          t);
            saya->editor_->muat(int(t.piutang.size()));
            if (t.piutang.isEmpty())
                return;
            saya->editor_->tampilkan();
            saya->bayar->setFocus();
        },
        db_);
}

void bpiutang::muatUlang(bool cari)
{
    if (txtkode->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Pilih dulu kode pelanggan !"), judulProgram());
        Command2->setFocus();
        return;
    }
    if (cari && sKet->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Kriteria pencarian data harus diisi !"), judulProgram());
        sKet->setFocus();
        return;
    }
    Dpelanggan2::Tagihan t{txtkode->text(), txtnama->text(), txtket->text(), {}, 0};
    if (!ui::jalankanAtauLapor(this, [&] {
            t.piutang = pelunasan::bacaTerbuka(db_, Sisi::Piutang, t.kode, cari ? sKet->text() : QString());
        }))
        return;
    if (t.piutang.isEmpty()) {
        ui::pesan(this, QStringLiteral("Data tidak ada !"), QStringLiteral("PESAN"));
        return;
    }
    // Column 1 shows each receivable's number; the open total is summed as stored.
    for (pelanggan::PiutangTerbuka& p : t.piutang) {
        p.noRef = p.nomor;
        t.total += p.sisa;
    }
    const bool bolehSimpan = cmdsimpan->isEnabled();
    Dpelanggan2::isiHalamanTerima({flexgrid, txtkode, txtnama, txtket, tpiutang, tbayar, spiutang, bayar, cmdsimpan,
                                   &editor_->aturan()},
                                  t);
    cmdsimpan->setEnabled(bolehSimpan);
    siapkan_bayar();
    editor_->muat(int(t.piutang.size()));
    editor_->tampilkan();
    bayar->setFocus();
}

// ---- amounts ------------------------------------------------------------------------------------

bool bpiutang::eventFilter(QObject* objek, QEvent* peristiwa)
{
    if (peristiwa->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objek, peristiwa);
    const int kunci = static_cast<QKeyEvent*>(peristiwa)->key();
    const bool enter = kunci == Qt::Key_Return || kunci == Qt::Key_Enter;
    if (objek == txtkode) {
        // The code comes from the picker only; Tab still moves on.
        if (enter)
            pilihPelanggan();
        return kunci != Qt::Key_Tab && kunci != Qt::Key_Backtab;
    }
    if (!enter)
        return QWidget::eventFilter(objek, peristiwa);
    if (objek == sKet) {
        muatUlang(true);
        return true;
    }
    if (objek == bayar) {
        enterBayar();
        return true;
    }
    return QWidget::eventFilter(objek, peristiwa);
}

void bpiutang::hitungBaris(int baris)
{
    const double jumlah = angka::baca(sel(baris, KBayar));
    editor_->tulis(baris, KSisa, angka::standar(angka::baca(sel(baris, KPiutang)) - jumlah));
    int angsKe = 0;
    ui::jalankanAtauLapor(this, [&] { angsKe = pelunasan::angsKeTersimpan(db_, Sisi::Piutang, sel(baris, KNomor)); });
    editor_->tulis(baris, KAngsKe, QString::number(angsKe + pelunasan::langkahAngsKe(jumlah)));
}

void bpiutang::hitungTotal()
{
    double jumlah = 0;
    for (int r = 1; r <= jumlahBaris(); ++r)
        jumlah += angka::baca(sel(r, KBayar));
    tbayar->setText(angka::standar(jumlah));
    spiutang->setText(angka::standar(angka::baca(tpiutang->text()) - jumlah));
}

void bpiutang::enterBayar()
{
    const int r = barisAktif();
    if (r < 1 || r > jumlahBaris())
        return;
    if (bayar->text().isEmpty())
        bayar->setText(QStringLiteral("0"));
    editor_->tulis(r, KBayar, angka::standar(angka::baca(bayar->text())));
    hitungBaris(r);
    hitungTotal();
    if (r < jumlahBaris()) {
        editor_->terima();
        bayar->selectAll();
        return;
    }
    // Past the last receivable the editor leaves the grid.
    editor_->sembunyikan();
    Text1->setFocus();
}

// ---- other windows ------------------------------------------------------------------------------

void bpiutang::bukaReminder()
{
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    QWidget* w = ui::buatJendela(namaReminder, k);
    if (!w)
        return;
    w->setWindowFlag(Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// ---- save ---------------------------------------------------------------------------------------

void bpiutang::simpan()
{
    if (txtkode->text().isEmpty() || txtket->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Masih ada data yang belum diisi!"), QStringLiteral("Pesan"));
        return;
    }
    // Each row's balance, counter and the total from the amounts as they stand, also one typed
    // without Enter.
    for (int r = 1; r <= jumlahBaris(); ++r) {
        bool ok = false;
        angka::baca(sel(r, KBayar), &ok);
        if (!ok) {
            ui::pesan(this, QStringLiteral("Jumlah bayar pada baris %1 bukan angka.").arg(r), QStringLiteral("Pesan"));
            return;
        }
        hitungBaris(r);
    }
    hitungTotal();
    pelunasan::Pelunasan p;
    p.nomorDiLayar = txtnomor->text();
    p.tanggal = DTPicker1->date();
    p.kodeMitra = txtkode->text();
    p.namaMitra = txtnama->text();
    p.keterangan = txtket->text();
    for (int r = 1; r <= jumlahBaris(); ++r)
        p.baris.append({sel(r, KNomor), sel(r, KRef), sel(r, KKet), angka::baca(sel(r, KBayar))});
    const bool adaUang = angka::bulat2(pelunasan::jumlah(p)) != 0.0;
    if (adaUang && !optkas->isChecked() && !optbank->isChecked() && !optbg->isChecked()) {
        ui::pesan(this, QStringLiteral("Pilih Cara Pembayaran"), judulProgram());
        return;
    }
    p.cara = optbg->isChecked() ? pelunasan::Cara::Giro
                                : (optbank->isChecked() ? pelunasan::Cara::Bank : pelunasan::Cara::Kas);
    p.bank = bank_->data();
    p.giro = giro_;

    pelunasan::Hasil hasil;
    if (!ui::jalankanSimpan(
            this, db_, sesi_.userId, [&](Simpanan& s) { hasil = pelunasan::simpan(s, Sisi::Piutang, p); },
            QStringLiteral("Data sudah disimpan !"),
            QStringLiteral("Penyimpanan gagal atau Masih ada data yang belum diisi!")))
        return;
    ui::segarkanDaftarTerbuka(QStringLiteral("Hjurnal"));
    txtnomor->setText(hasil.nomor);
    cmdsimpan->setEnabled(false);
}

}  // namespace selvantar
