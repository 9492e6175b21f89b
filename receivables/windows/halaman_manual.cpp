/*
 * Runs the page on which a receivable or payable is entered by hand, one class serving both sides
 * through a table of names. Lines are typed in two boxes laid over the grid, which the row editor
 * moves and reads; Enter in the amount accepts a line and the total is summed again from the rows.
 * A reset prepares the page, the save checks and gathers it into one transaction, and printing
 * opens after that. The way of payment is shared with CaraBayar: it calls in here when the choice
 * changes, and the keKas signal sends it back to cash.
 */
#include "receivables/windows/halaman_manual.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/rantai_giro.h"
#include "core/angka.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "masterdata/windows/DPemasok2.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "receivables/cetak_pos.h"
#include "receivables/windows/cetakan.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"
#include "ui/tanya_tutup.h"

namespace selvantar {

using pos_terbuka::Sisi;

namespace {

// The job picker is known only by this registered name; aturJob asks whether it exists before
// offering it, and bukaPemilihJob builds it.
const QString jendelaJob = QStringLiteral("DJob");

// Lines 1 to 99; the boxes move down to the top visible row + 8, then the grid scrolls.
constexpr int barisMaks = 99;
constexpr int ambangEditorManual = 8;

// The names of one side's page.
struct Nama {
    // Both tables below are filled by position and all fields have one type, so a field moved or
    // inserted here needs the same change in each table; the compiler would accept swapped names.
    const char* frame;
    const char* judul;
    const char* nomor;
    const char* tanggal;
    const char* teksTanggal;
    const char* kode;
    const char* nama;
    const char* pilihMitra;
    const char* ref;
    const char* keterangan;
    const char* grid;
    const char* ketEditor;
    const char* jumlahEditor;
    const char* hapus;
    const char* total;
    const char* frameCara;
    const char* optKas;
    const char* optBank;
    const char* optBg;
    const char* simpan;
    const char* keluar;
    const char* labelTotal;
};

const Nama namaPiutang{"Frame1p",   "Isi Transaksi Piutang", "txtnomorp", "DTPicker1p", "Text5p",   "txtkodep",
                       "txtnamap",  "Command1p",             "txtrefp",   "tketp",      "flexgridp", "txtketp",
                       "txtjumlahp", "tombolp",              "txttotalp", "Frame2p",    "optkasp",  "optbankp",
                       "optbgp",    "cmdsimpanp",            "Command4p", "Total "};
const Nama namaHutang{"Frame1h",   "Isi Transaksi Hutang", "txtnomorh", "DTPicker1h", "Text5h",    "txtkodeh",
                      "txtnamah",  "Command1h",            "txtrefh",   "tketh",      "flexgridh", "txtketh",
                      "txtjumlahh", "tombolh",             "txttotalh", "Frame2h",    "optkash",   "optbankh",
                      "optbgh",    "cmdsimpanh",           "cmdkeluarh", "Total"};

QString teksDari(const char* nama) { return QString::fromUtf8(nama); }

// A job field still empty or at its design text "-".
bool kosong(const QLineEdit* kotak) { return kotak->text().trimmed().isEmpty() || kotak->text().trimmed() == "-"; }

}  // namespace

// Builds the widgets and their wiring only. The dates, the document number and the column headings
// come from siapkan and bersihkan, so siapkan has to run before the page is used.
HalamanManual::HalamanManual(Sisi sisi, const QSqlDatabase& db, const Sesi& sesi, const BankDokumen& bank,
                             QWidget* induk)
    : QGroupBox(induk), sisi_(sisi), db_(db), sesi_(sesi), bank_(bank)
{
    const Nama& u = sisi == Sisi::Piutang ? namaPiutang : namaHutang;
    setObjectName(teksDari(u.frame));
    setTitle(teksDari(u.judul));
    QWidget* f = this;

    nomor = ui::kotak(teksDari(u.nomor), f, true);
    tanggal = ui::pemilihTanggal(teksDari(u.tanggal), f);
    teksTanggal = ui::kotak(teksDari(u.teksTanggal), f, true);
    jatuhTempo = ui::pemilihTanggal(QStringLiteral("DTPicker2"), f);
    teksJatuhTempo = ui::kotak(QStringLiteral("Text3"), f, true);
    teksJatuhTempo->hide();
    kode = ui::kotak(teksDari(u.kode), f);
    nama = ui::kotak(teksDari(u.nama), f);
    // The name is not typed: bukaPemilihMitra fills it together with the code, which keeps the two
    // from the same partner.
    nama->setEnabled(false);
    pilihMitra = ui::tombol(teksDari(u.pilihMitra), QStringLiteral("q"), f);
    ref = ui::kotak(teksDari(u.ref), f);
    ui::pasangPilihSemua(ref);
    keterangan = ui::kotak(teksDari(u.keterangan), f);

    grid = new QTableWidget(barisMaks, JumlahKolom, f);
    grid->setObjectName(teksDari(u.grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab in a line box moves the focus on (and so leaves the box), never the grid's current cell.
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every other line shaded in the button-face colour, from line 2.
    grid->setAlternatingRowColors(true);
    QPalette warna = grid->palette();
    warna.setColor(QPalette::AlternateBase, warna.color(QPalette::Button));
    grid->setPalette(warna);
    // Widths in twips, at 15 to the pixel; the last column holds "X".
    grid->setColumnWidth(KKeterangan, 4500 / 15);
    grid->setColumnWidth(KJumlah, 1500 / 15);
    grid->setColumnWidth(KHapus, 24);
    // Children of the viewport, not of the grid, so that their positions are in cell coordinates
    // and they are clipped with the cells when the grid scrolls.
    ketEditor = ui::kotak(teksDari(u.ketEditor), grid->viewport());
    jumlahEditor = ui::kotak(teksDari(u.jumlahEditor), grid->viewport());
    jumlahEditor->setAlignment(Qt::AlignRight);
    ui::pasangSaringAngka(jumlahEditor, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
    hapus = ui::tombol(teksDari(u.hapus), QStringLiteral("X"), grid->viewport());
    editor_ = new ui::EditorBaris({.grid = grid,
                                   .kotak = {{ketEditor, KKeterangan, true}, {jumlahEditor, KJumlah, true}},
                                   .tombolHapus = hapus,
                                   .kolomHapus = KHapus,
                                   .kolomData = {KKeterangan, KJumlah},
                                   .ambang = ambangEditorManual,
                                   .barisMaks = barisMaks},
                                  this);
    // Keeps the total in step with changed rows; an amount box merely left is handled in
    // eventFilter.
    connect(editor_, &ui::EditorBaris::barisBerubah, this, &HalamanManual::hitungTotal);

    total = ui::kotak(teksDari(u.total), f, true);
    total->setAlignment(Qt::AlignRight);

    frameCara = new QGroupBox(QStringLiteral("Metode Bayar"), f);
    frameCara->setObjectName(teksDari(u.frameCara));
    // The three options share one parent, which makes them exclude each other. The frame is hidden
    // and put in no layout here: the buttons hold the choice that CaraBayar sets and simpan reads.
    optKas = new QRadioButton(QStringLiteral("Kas"), frameCara);
    optKas->setObjectName(teksDari(u.optKas));
    optBank = new QRadioButton(QStringLiteral("Bank"), frameCara);
    optBank->setObjectName(teksDari(u.optBank));
    optBg = new QRadioButton(QStringLiteral("BG"), frameCara);
    optBg->setObjectName(teksDari(u.optBg));
    frameCara->hide();

    simpanTombol = ui::tombol(teksDari(u.simpan), QStringLiteral("Simpan"), f);
    cetak = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Cetak"), f);
    baruTombol = ui::tombol(QStringLiteral("Command4"), QStringLiteral("Transaksi Baru"), f);
    keluar = ui::tombol(teksDari(u.keluar), QStringLiteral("Keluar"), f);
    // "Cetak" waits for a save.
    cetak->setEnabled(false);

    auto* kepala = new QGridLayout;
    kepala->addWidget(ui::label(QStringLiteral("No. Transaksi"), f), 0, 0);
    kepala->addWidget(nomor, 0, 1);
    kepala->addWidget(ui::label(QStringLiteral("Tanggal"), f), 0, 2);
    kepala->addWidget(tanggal, 0, 3);
    kepala->addWidget(teksTanggal, 0, 4);
    kepala->addWidget(ui::label(sisi == Sisi::Piutang ? QStringLiteral("Pelanggan") : QStringLiteral("Pemasok"), f),
                      1, 0);
    auto* mitra = new QHBoxLayout;
    mitra->addWidget(kode);
    mitra->addWidget(pilihMitra);
    mitra->addWidget(nama, 1);
    kepala->addLayout(mitra, 1, 1);
    kepala->addWidget(ui::label(QStringLiteral("Jatuh Tempo"), f), 1, 2);
    kepala->addWidget(jatuhTempo, 1, 3);
    kepala->addWidget(ui::label(QStringLiteral("No. Ref."), f), 2, 0);
    kepala->addWidget(ref, 2, 1);
    kepala->addWidget(ui::label(QStringLiteral("Keterangan"), f), 3, 0);
    kepala->addWidget(keterangan, 3, 1, 1, 3);
    kepala->setColumnStretch(1, 1);
    teksTanggal->hide();

    auto* bawah = new QHBoxLayout;
    bawah->addStretch();
    bawah->addWidget(ui::label(teksDari(u.labelTotal), f));
    bawah->addWidget(total);
    auto* tombolBawah = new QHBoxLayout;
    for (QPushButton* t : {simpanTombol, cetak, baruTombol})
        tombolBawah->addWidget(t);
    tombolBawah->addStretch();
    tombolBawah->addWidget(keluar);
    auto* tata = new QVBoxLayout(f);
    tata->addLayout(kepala);
    tata->addWidget(grid, 1);
    tata->addLayout(bawah);

    // Only the payable page has the job box, which is why other methods test frameJob, nomorJc or
    // pilihJob before using them.
    if (sisi == Sisi::Hutang) {
        frameJob = new QGroupBox(QStringLiteral("Job Costing"), f);
        frameJob->setObjectName(QStringLiteral("FraJobCosting"));
        pilihAlokasi = new QCheckBox(QStringLiteral("Pilih Alokasi Biaya (Job Costing)"), frameJob);
        pilihAlokasi->setObjectName(QStringLiteral("chkPilihAlokasi1"));
        pilihJob = ui::tombol(QStringLiteral("cmdPilih"), QStringLiteral("Pilih"), frameJob);
        kodeJob = ui::kotak(QStringLiteral("txtKdJob"), frameJob, true);
        namaJob = ui::kotak(QStringLiteral("txtNamaJob"), frameJob, true);
        nomorJc = ui::kotak(QStringLiteral("txtnomor1"), frameJob, true);
        // The design text "-" counts as no job chosen: kosong treats it like an empty box.
        kodeJob->setText(QStringLiteral("-"));
        namaJob->setText(QStringLiteral("-"));
        auto* job = new QGridLayout(frameJob);
        job->addWidget(pilihAlokasi, 0, 0, 1, 2);
        job->addWidget(pilihJob, 0, 2);
        job->addWidget(nomorJc, 0, 3);
        job->addWidget(kodeJob, 1, 0);
        job->addWidget(namaJob, 1, 1, 1, 3);
        frameJob->hide();
        tata->addWidget(frameJob);
        connect(pilihAlokasi, &QCheckBox::toggled, this, &HalamanManual::aturJob);
        connect(pilihJob, &QPushButton::clicked, this, &HalamanManual::bukaPemilihJob);
        // The check box has not been toggled yet, so the button's first state is set here.
        aturJob();
    }
    tata->addLayout(tombolBawah);

    ui::batasiIsian(this, {{ref, pos_terbuka::panjangNoRef},
                           {keterangan, pos_terbuka::panjangKeterangan},
                           {ketEditor, pos_terbuka::panjangKeterangan}});
    ui::pasangKodeDiketik(kode, [this](const QString& k) { bukaPemilihMitra(k); });
    // The description ends the header: Enter goes on to the line's own description.
    ui::pasangEnterKeBaris({keterangan}, ketEditor);
    // Qt calls the filter installed last first, so Enter reaches this page's eventFilter before
    // any filter put on these boxes earlier.
    for (QLineEdit* kotak : {ketEditor, jumlahEditor})
        kotak->installEventFilter(this);
    connect(tanggal, &QDateEdit::dateChanged, this,
            [this](const QDate& t) { teksTanggal->setText(t.toString(ui::formatTanggal())); });
    connect(jatuhTempo, &QDateEdit::dateChanged, this,
            [this](const QDate& t) { teksJatuhTempo->setText(t.toString(ui::formatTanggal())); });
    connect(pilihMitra, &QPushButton::clicked, this, [this] { bukaPemilihMitra(); });
    connect(simpanTombol, &QPushButton::clicked, this, &HalamanManual::simpan);
    // Asked first while the page holds lines not saved (the question of the window it is in).
    connect(baruTombol, &QPushButton::clicked, this, [this] {
        if (ui::bolehBuangIsian(this))
            baru();
    });
    // The slip of the stored document, its number as the save left it on the page.
    connect(cetak, &QPushButton::clicked, this, [this] {
        // The slip is read from the database by this number, not from the widgets, so what is
        // typed after the save does not reach the paper.
        tampilkanCetakan(this, db_, [this] { return cetak_pos::slipManual(db_, sisi_, nomor->text()); });
    });
}

HalamanManual::~HalamanManual()
{
    // A giro dialog still open for this page gives it nothing later.
    akhiriRantaiGiro(this);
}

// Lines count from 1. The active row can be jumlahBaris() + 1, the row being typed after the last
// accepted line; simpan relies on that difference.
int HalamanManual::jumlahBaris() const { return editor_->aturan().jumlahBaris(); }
int HalamanManual::barisAktif() const { return editor_->aturan().barisAktif(); }

bool HalamanManual::belumDisimpan() const
{
    // The save button doubles as the "not saved" flag: bersihkan enables it and a successful save
    // disables it. An amount still in the box counts even before Enter, but a description typed
    // alone does not.
    return simpanTombol->isEnabled() &&
           (jumlahBaris() > 0 || angka::bulat2(angka::baca(jumlahEditor->text())) != 0.0);
}
QString HalamanManual::sel(int baris, int kolom) const { return editor_->teks(baris, kolom); }

// ---- page ---------------------------------------------------------------------------------------

void HalamanManual::nomorBaru()
{
    ui::jalankanAtauLapor(this, [this] {
        // Only a proposal: simpan sends it along and then shows the number the save returned. If
        // the lookup throws, setText is not reached and the box keeps its old text.
        nomor->setText(nomor::berikut(db_, pos_terbuka::prefixDokumen(sisi_), sesi_.userId, jam::hariIni()));
    });
}

void HalamanManual::nomorJcBaru()
{
    // No job box on the receivable page, so no job costing number to fetch.
    if (!nomorJc)
        return;
    ui::jalankanAtauLapor(this, [this] {
        nomorJc->setText(nomor::berikut(db_, QStringLiteral("JC"), sesi_.userId, jam::hariIni()));
    });
}

// Empties the page for another document but leaves both dates as they stand, so several documents
// of one day can follow each other; siapkan is what puts the dates on today.
void HalamanManual::bersihkan()
{
    editor_->kosongkan();
    grid->setHorizontalHeaderLabels({QStringLiteral("KETERANGAN"), QStringLiteral("JUMLAH"), QString()});
    optKas->setChecked(true);
    // Checking the option alone does not drop a giro kept from the previous document; this does,
    // and it ends the dialogs still open.
    pilihKasAtauBank();
    // CaraBayar answers by putting its combo box and its own page on cash, and calls
    // pilihKasAtauBank again. That method emits nothing, so the two do not call each other in a
    // circle.
    emit keKas();
    teksJatuhTempo->setText(jatuhTempo->date().toString(ui::formatTanggal()));
    nomorBaru();
    for (QLineEdit* kotak : {kode, nama, ketEditor, keterangan, jumlahEditor})
        kotak->clear();
    ref->setText(QStringLiteral("-"));
    // Only the starting text differs by side; hitungTotal later writes the standard form on both.
    total->setText(sisi_ == Sisi::Piutang ? QStringLiteral("0") : angka::standar(0));
    simpanTombol->setEnabled(true);
    cetak->setEnabled(false);
    editor_->tampilkan();
}

// First preparation of the page. The dates go first because bersihkan copies the due date into its
// text box.
void HalamanManual::siapkan()
{
    const QDate hariIni = jam::hariIni();
    tanggal->setDate(hariIni);
    jatuhTempo->setDate(hariIni);
    // Written directly, since dateChanged does not fire when the date box already stood on today.
    teksTanggal->setText(hariIni.toString(ui::formatTanggal()));
    bersihkan();
    nomorJcBaru();
}

// Unlike siapkan it keeps the dates, and on the payable page it also takes back the job choice, so
// that the next document is not charged to the previous job by oversight.
void HalamanManual::baru()
{
    bersihkan();
    if (!frameJob)
        return;
    nomorJcBaru();
    pilihAlokasi->setChecked(false);
    // Empty here and "-" at the start mean the same to kosong: no job chosen.
    kodeJob->clear();
    namaJob->clear();
    aturJob();
}

void HalamanManual::tampilkanJob(bool tampil)
{
    if (frameJob)
        frameJob->setVisible(tampil);
}

// ---- partner and job ------------------------------------------------------------------------------

void HalamanManual::bukaPemilihMitra(const QString& dicari)
{
    // The picker reports through a callback that may come when the page is gone; the guarded
    // pointer is then null and the answer is dropped.
    QPointer<HalamanManual> saya(this);
    // One receiver for both sides: the two pickers hand over different types, which the lambdas
    // below reduce to code and name.
    const auto isi = [saya](const QString& k, const QString& nm) {
        if (!saya)
            return;
        saya->kode->setText(k);
        saya->nama->setText(nm);
        // The description is the last header field, from which Enter goes on to the lines.
        saya->keterangan->setFocus();
    };
    PemilihMitra* pemilih = nullptr;
    if (sisi_ == Sisi::Piutang)
        pemilih = Dpelanggan2::buka(
            this, Dpelanggan2::Pilih::PiutangManual, [isi](const Dpelanggan2::Terpilih& p) { isi(p.kode, p.nama); },
            sesi_, db_);
    else
        pemilih = DPemasok2::buka(
            this, DPemasok2::Pilih::HutangManual, [isi](const DPemasok2::Terpilih& p) { isi(p.kode, p.nama); },
            sesi_, db_);
    // Passes on the text typed in the code box, so that the picker starts from it.
    pemilih->ambilKode(dicari);
}

// The pick button needs both the tick and a registered job window; with the box ticked but no such
// window it stays off, as there would be nothing to open.
void HalamanManual::aturJob()
{
    if (pilihJob)
        pilihJob->setEnabled(pilihAlokasi->isChecked() && ui::adaJendela(jendelaJob));
}

void HalamanManual::bukaPemilihJob()
{
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai.insert(QStringLiteral("tombol"), QStringLiteral("cmdPilihHtg"));
    QPointer<HalamanManual> saya(this);
    // A key absent from the map gives an empty text, which kosong then counts as no job, so simpan
    // asks for one.
    k.penerima = [saya](const QVariantMap& job) {
        if (!saya)
            return;
        saya->kodeJob->setText(job.value(QStringLiteral("kode")).toString());
        saya->namaJob->setText(job.value(QStringLiteral("nama")).toString());
    };
    QWidget* w = ui::buatJendela(jendelaJob, k);
    if (!w)
        return;
    // With a parent the widget would otherwise be drawn inside the page; the flag makes it a
    // window of its own and has to be set before show.
    w->setWindowFlag(Qt::Dialog);
    // No pointer to the window is kept here, so it frees itself when closed.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// ---- way of payment -------------------------------------------------------------------------------

void HalamanManual::pilihKasAtauBank()
{
    // Used for cash and bank alike, also by CaraBayar. The dialogs are ended as well as the giro
    // dropped, or one still open could hand over a giro after the way has changed.
    giro_.reset();
    akhiriRantaiGiro(this);
}

// Opens the giro dialogs for the page's total. False means the total was zero and the page went
// back to cash; true means only that the dialogs were asked for, as the giro itself arrives later
// through the callback.
bool HalamanManual::pilihGiro()
{
    // The amount is read back from the total box, so the box has to be brought up to date first.
    hitungTotal();
    const double jumlah = angka::baca(total->text());
    if (angka::bulat2(jumlah) == 0.0) {
        ui::pesan(this, QStringLiteral("Lakukan transaksi terlebih dahulu !"), QStringLiteral("Pesan"));
        optKas->setChecked(true);
        pilihKasAtauBank();
        // The option on this page is already back on cash; the signal brings CaraBayar's combo box
        // and the other page along.
        emit keKas();
        return false;
    }
    // Dropped before the dialogs open, so that giving up the new giro does not leave the old one
    // on the document.
    giro_.reset();
    QPointer<HalamanManual> saya(this);
    // A receivable's money goes out as a giro of ours or one passed on; a payable's comes in as a
    // new received giro.
    bukaGiro(this, sisi_ == Sisi::Piutang ? PemanggilGiro::PiutangManual : PemanggilGiro::HutangManual, jumlah,
             {[saya](const giro::BayarGiro& g) {
                  if (saya)
                      saya->giro_ = g;
              },
              {}},
             db_, tanggal->date(), sesi_);
    return true;
}

// ---- lines --------------------------------------------------------------------------------------

bool HalamanManual::eventFilter(QObject* objek, QEvent* peristiwa)
{
    // An amount left by Tab or a click counts in the total at once.
    if (objek == jumlahEditor && peristiwa->type() == QEvent::FocusOut)
        hitungTotal();
    // A lost focus is only watched: it goes on to the base class, and the box still handles it
    // itself.
    if (peristiwa->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(objek, peristiwa);
    const int kunci = static_cast<QKeyEvent*>(peristiwa)->key();
    if (kunci != Qt::Key_Return && kunci != Qt::Key_Enter)
        return QGroupBox::eventFilter(objek, peristiwa);
    // Enter walks from description to amount and then accepts the line. Returning true swallows
    // the key, so neither the box nor the window reacts to it again.
    if (objek == ketEditor) {
        jumlahEditor->setFocus();
        return true;
    }
    if (objek == jumlahEditor) {
        enterJumlah();
        return true;
    }
    return QGroupBox::eventFilter(objek, peristiwa);
}

// Turns what is typed in the two boxes into a line. A negative amount is accepted; only zero and
// unreadable text are refused, with the focus kept on the amount.
void HalamanManual::enterJumlah()
{
    bool ok = false;
    const double nilai = angka::baca(jumlahEditor->text(), &ok);
    // Empty, "0", or nothing that reads as an amount ("-", "."): no line.
    if (!ok || angka::bulat2(nilai) == 0.0) {
        ui::pesan(this, QStringLiteral("Jumlah harus diisi !"), QStringLiteral("Pesan"));
        jumlahEditor->setFocus();
        return;
    }
    // Read once, so that both cells go to the same row whatever the editor does with the active
    // row.
    const int r = barisAktif();
    editor_->tulis(r, KKeterangan, ketEditor->text());
    // Stored in the standard form, not as typed; hitungTotal and simpan read the number back from
    // this text.
    editor_->tulis(r, KJumlah, angka::standar(nilai));
    // Comes after both writes, so the row is complete when the editor accepts it.
    editor_->terima();
}

// Sums all lines afresh instead of adding differences, so a changed or deleted line needs no
// correction: lines of 1000 and -250 give 750. A row after the last accepted line is not counted.
void HalamanManual::hitungTotal()
{
    double jumlah = 0;
    for (int r = 1; r <= jumlahBaris(); ++r)
        jumlah += angka::baca(sel(r, KJumlah));
    total->setText(angka::standar(jumlah));
}

// ---- save ---------------------------------------------------------------------------------------

void HalamanManual::simpan()
{
    // The checks come first and each returns with the page untouched, so nothing reaches the
    // database until the whole entry has passed. A job is required only when its box is ticked.
    const bool denganJob = frameJob && pilihAlokasi->isChecked();
    if (denganJob && (kosong(kodeJob) || kosong(namaJob))) {
        ui::pesan(this, QStringLiteral("Silahkan pilih job terlebih dahulu"), ui::judulBawaan());
        pilihJob->setFocus();
        return;
    }
    // A line typed on the row after the last one and left without Enter shows on the page but
    // is no line yet.
    if (const int aktif = barisAktif();
        aktif > jumlahBaris() && !(ketEditor->text().trimmed().isEmpty() && jumlahEditor->text().trimmed().isEmpty())) {
        ui::pesan(this, QStringLiteral("Baris %1 belum dicatat: tekan Enter pada jumlahnya, atau kosongkan barisnya.")
                            .arg(aktif),
                  QStringLiteral("Pesan"));
        jumlahEditor->setFocus();
        return;
    }
    // The lines as they stand, also one changed without Enter; the total follows them.
    transaksi_manual::Transaksi t;
    for (int r = 1; r <= jumlahBaris(); ++r) {
        // Read through the editor and not from the total, since the sum cannot tell which row is
        // wrong.
        const QString teks = sel(r, KJumlah).trimmed();
        bool ok = false;
        const double nilai = angka::baca(teks, &ok);
        // Tested before the unreadable case so that the message fits: an empty cell or "0" is told
        // to be filled in, while "-" falls through to "bukan angka". Here a zero stops the whole
        // save, where enterJumlah refuses just the line.
        if (teks.isEmpty() || (ok && angka::sama(nilai, 0))) {
            ui::pesan(this, QStringLiteral("Jumlah pada baris %1 harus diisi.").arg(r), QStringLiteral("Pesan"));
            return;
        }
        if (!ok) {
            ui::pesan(this, QStringLiteral("Jumlah pada baris %1 bukan angka.").arg(r), QStringLiteral("Pesan"));
            return;
        }
        t.baris.append({sel(r, KKeterangan), nilai});
    }
    hitungTotal();
    // The number on the screen goes along as shown; the one finally stored comes back in
    // hasil.nomor.
    t.nomorDiLayar = nomor->text();
    t.tanggal = tanggal->date();
    t.jatuhTempo = jatuhTempo->date();
    t.kodeMitra = kode->text();
    t.namaMitra = nama->text();
    t.noRef = ref->text();
    t.keterangan = keterangan->text();
    // Anything other than BG or Bank is saved as cash, the same mapping as in CaraBayar::isiUang.
    t.caraBayar = optBg->isChecked() ? uang::CaraBayar::BG
                                : (optBank->isChecked() ? uang::CaraBayar::Bank : uang::CaraBayar::Kas);
    // The bank is the one CaraBayar keeps for both pages, whereas the giro is this page's own.
    // Both go along whichever option is checked, and the giro may be absent.
    t.bank = bank_.data();
    t.giro = giro_;
    // Without the tick the job fields stay unset, even if codes from an earlier pick still show in
    // the boxes.
    if (denganJob) {
        t.kodeJob = kodeJob->text();
        t.nomorJcDiLayar = nomorJc->text();
    }

    // Declared outside the lambda, which fills it by reference, and read only after success. On
    // failure the method returns with the lines and the save button as they were, so the user can
    // try again.
    transaksi_manual::Hasil hasil;
    if (!ui::jalankanSimpan(
            this, db_, sesi_.userId, [&](Simpanan& s) { hasil = transaksi_manual::simpan(s, sisi_, t); },
            QStringLiteral("Data sudah disimpan !"), transaksi_manual::pesanGagal()))
        return;
    ui::segarkanDaftarTerbuka(QStringLiteral("Hjurnal"));
    // The stored number can differ from the one proposed. It has to be on the page before "Cetak"
    // is enabled, because the slip is looked up by this box.
    nomor->setText(hasil.nomor);
    // Empty when the save gave no job costing number; the box then keeps what it showed. The test
    // also protects the receivable page, provided no such number comes back for it.
    if (!hasil.nomorJc.isEmpty())
        nomorJc->setText(hasil.nomorJc);
    // One document, one save: the button stays off until bersihkan starts another, and from here
    // belumDisimpan answers false although the lines are still on the page.
    simpanTombol->setEnabled(false);
    cetak->setEnabled(true);
}

}  // namespace selvantar
