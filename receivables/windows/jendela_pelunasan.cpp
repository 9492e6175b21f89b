#include "receivables/windows/jendela_pelunasan.h"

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
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "cashbank/windows/Dbank.h"
#include "core/nomor_dokumen.h"
#include "receivables/cetak_pos.h"
#include "receivables/windows/cara_bayar.h"
#include "receivables/windows/cetakan.h"
#include "receivables/windows/halaman_manual.h"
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

// The page's grid rows when it is set up: the header and lines 1 to 199.
constexpr int barisHalaman = 199;

// The editor moves down to the top visible row + 5, then the grid scrolls under it.
constexpr int ambangEditorPelunasan = 5;

QString n(const char* teks) { return QString::fromUtf8(teks); }

// The operational reports window that shows a partner's history and ledger for a period.
const QString laporanMitra = QStringLiteral("Flaporan2");

}  // namespace

JendelaPelunasan::JendelaPelunasan(Sisi sisi, const Uraian& u, const QSqlDatabase& db, const Sesi& sesi,
                                   QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), sisi_(sisi), reminder_(n(u.reminder)), historiBayar_(n(u.historiBayar))
{
    std::copy(std::begin(u.lebar), std::end(u.lebar), lebar_);
    setObjectName(n(u.nama));
    setWindowTitle(n(u.judul));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({n(u.halamanManual), n(u.halamanBayar)});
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
    // ---- the settlement page ----
    Frame1 = new QGroupBox(n(u.judulHalaman), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QWidget* f = Frame1;
    txtnomor = ui::kotak(QStringLiteral("txtnomor"), f, true);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), f);
    Text5 = ui::kotak(QStringLiteral("Text5"), f, true);
    Text5->hide();
    txtkode = ui::kotak(QStringLiteral("txtkode"), f);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("q"), f);
    txtnama = ui::kotak(QStringLiteral("txtnama"), f);
    txtnama->setEnabled(false);
    txtket = ui::kotak(QStringLiteral("txtket"), f);
    ui::pasangPilihSemua(txtket);

    grid_ = new QTableWidget(barisHalaman, u.kolom, f);
    grid_->setObjectName(n(u.grid));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab in a line box moves the focus on (and so leaves the box), never the grid's current cell.
    grid_->setTabKeyNavigation(false);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    bayar = ui::kotak(QStringLiteral("bayar"), grid_->viewport());
    bayar->setAlignment(Qt::AlignRight);
    ui::pasangSaringAngka(bayar, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
    ui::pasangPilihSemua(bayar);
    editor_ = new ui::EditorBaris(
        {.grid = grid_, .kotak = {{bayar, KBayar, true}}, .kolomData = {KBayar}, .ambang = ambangEditorPelunasan}, this);
    // Only the items loaded are lines: a click below them stays on the last one.
    editor_->setBarisTetap(true);

    Frame3 = new QGroupBox(f);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    tJumlah_ = ui::kotakJumlah(n(u.total[0]), Frame3);
    tbayar = ui::kotakJumlah(QStringLiteral("tbayar"), Frame3);
    tSisa_ = ui::kotakJumlah(n(u.total[1]), Frame3);
    auto* tataTotal = new QGridLayout(Frame3);
    QLineEdit* total[] = {tJumlah_, tbayar, tSisa_};
    for (int k = 0; k < 3; ++k) {
        total[k]->setAlignment(Qt::AlignRight);
        tataTotal->addWidget(ui::label(n(u.labelTotal[k]), Frame3), 0, k);
        tataTotal->addWidget(total[k], 1, k);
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

    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), f);
    // After the last amount the keyboard lands here: Enter saves.
    cmdsimpan->setAutoDefault(true);
    Command5 = ui::tombol(QStringLiteral("Command5"), QStringLiteral("Transaksi Baru"), f);
    Command6 = ui::tombol(QStringLiteral("Command6"), QStringLiteral("Cetak"), f);
    bukuBantu_ = ui::tombol(n(u.bukuBantu), QStringLiteral("Buku Bantu"), f);
    Command10 = ui::tombol(QStringLiteral("Command10"), QStringLiteral("Histori Bayar"), f);
    Command13 = ui::tombol(QStringLiteral("Command13"), QStringLiteral("Reminder"), f);
    // "Cetak" waits for a save; the payment history needs the reports window.
    Command6->setEnabled(false);
    Command10->setEnabled(ui::adaJendela(laporanMitra));
    Command13->setEnabled(ui::adaJendela(reminder_));

    auto* kepala = new QGridLayout;
    kepala->addWidget(ui::label(QStringLiteral("Nomor"), f), 0, 0);
    kepala->addWidget(txtnomor, 0, 1);
    kepala->addWidget(ui::label(QStringLiteral("Tanggal"), f), 0, 2);
    kepala->addWidget(DTPicker1, 0, 3);
    kepala->addWidget(ui::label(n(u.labelMitra), f), 1, 0);
    auto* mitra = new QHBoxLayout;
    mitra->addWidget(txtkode);
    mitra->addWidget(Command2);
    mitra->addWidget(txtnama, 1);
    kepala->addLayout(mitra, 1, 1, 1, 3);
    kepala->addWidget(ui::label(QStringLiteral("Keterangan"), f), 2, 0);
    kepala->addWidget(txtket, 2, 1, 1, 3);
    kepala->setColumnStretch(1, 1);
    tombolBawah_ = new QHBoxLayout;
    for (QPushButton* t : {cmdsimpan, Command5, Command6, bukuBantu_, Command10, Command13})
        tombolBawah_->addWidget(t);
    tombolBawah_->addStretch();
    // "Keluar" last, after whatever a window adds.
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), f);
    tombolBawah_->addWidget(cmdkeluar);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    tataHalaman_ = new QVBoxLayout(f);
    tataHalaman_->addLayout(kepala);
    tataHalaman_->addWidget(ui::label(n(u.labelDaftar), f));
    tataHalaman_->addWidget(grid_, 1);
    tataHalaman_->addWidget(Frame3);
    tataHalaman_->addLayout(tombolBawah_);

    // ---- the way of payment and the page entered by hand ----
    cara_ = new CaraBayar({.jendela = this,
                           .Combo2 = Combo2,
                           .Frame12 = Frame12,
                           .Text6 = Text6,
                           .Command1 = Command1,
                           .optbaru = optbaru,
                           .Text7 = Text7,
                           .optkas = optkas,
                           .optbank = optbank,
                           .optbg = optbg,
                           .jenisBank = sisi == Sisi::Piutang ? Dbank::Pilih::Piutang : Dbank::Pilih::Hutang,
                           .jenisGiro = sisi == Sisi::Piutang ? PemanggilGiro::TerimaPiutang
                                                              : PemanggilGiro::BayarHutang,
                           .jumlahBayar =
                               [this] {
                                   hitungTotal();
                                   return angka::baca(tbayar->text());
                               },
                           .tanggal = DTPicker1,
                           .kodeMitra = txtkode,
                           .pesanTanpaMitra = sisi == Sisi::Piutang ? QStringLiteral("Pilih dulu kode pelanggan !")
                                                                    : QStringLiteral("Pilih dulu kode pemasok !"),
                           .db = db_,
                           .sesi = sesi_},
                          this);
    halamanManual = new HalamanManual(sisi, db_, sesi_, cara_->bankDokumen(), this);
    halamanManual->hide();
    cara_->setManual(halamanManual);

    auto* atas = new QHBoxLayout;
    atas->addWidget(ui::label(QStringLiteral("Jenis Transaksi"), this));
    atas->addWidget(Combo1);
    atas->addWidget(ui::label(QStringLiteral("Cara Bayar"), this));
    atas->addWidget(Combo2);
    atas->addWidget(Frame12, 1);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(Frame1, 1);
    tata->addWidget(halamanManual, 1);

    // ---- handlers ----
    setTabOrder(bayar, cmdsimpan);
    // The description ends the header: Enter goes on to the amount of the open item the editor is
    // over (the first, once the partner's items are listed).
    ui::pasangEnterKeBaris({txtket}, bayar);
    ui::batasiIsian(this, {{txtket, pos_terbuka::panjangKeterangan}});
    // Another partner, another page or "Transaksi Baru" replaces what the page holds: amounts
    // typed and not saved are asked about first, and a No keeps everything as it was.
    ui::pasangKodeDiketik(txtkode, [this](const QString& kode) {
        if (ui::bolehBuangIsian(this))
            pilihMitra(kode);
    });
    bayar->installEventFilter(this);
    grid_->installEventFilter(this);
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (ui::bolehBuangIsian(this))
            gantiHalaman();
        else
            Combo1->setCurrentIndex(halamanManual->isHidden() ? 1 : 0);
    });
    connect(DTPicker1, &QDateEdit::dateChanged, this,
            [this](const QDate& t) { Text5->setText(t.toString(ui::formatTanggal())); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (ui::bolehBuangIsian(this))
            pilihMitra();
    });
    connect(cmdsimpan, &QPushButton::clicked, this, &JendelaPelunasan::simpan);
    connect(Command5, &QPushButton::clicked, this, [this] {
        if (ui::bolehBuangIsian(this))
            bersihkan_bayar();
    });
    connect(Command13, &QPushButton::clicked, this, &JendelaPelunasan::bukaReminder);
    // The slip of the document the page shows: the stored one, its number as the save left it.
    connect(Command6, &QPushButton::clicked, this, [this] {
        tampilkanCetakan(this, db_, [this] { return cetak_pos::slipPelunasan(db_, sisi_, txtnomor->text()); });
    });
    connect(bukuBantu_, &QPushButton::clicked, this, [this] { bukaBukuBantu(); });
    connect(Command10, &QPushButton::clicked, this, [this] { serahkanKeLaporan(historiBayar_); });
    connect(halamanManual->keluar, &QPushButton::clicked, this, &QWidget::close);
    ui::tanyaSebelumTutup(this, [this] { return belumDisimpan(); });

    // ---- load (the window finishes it once its own controls exist) ----
    Combo1->setCurrentText(n(u.halamanBayar));
    Combo2->setCurrentIndex(0);
    optkas->setChecked(true);
}

JendelaPelunasan::~JendelaPelunasan() = default;

int JendelaPelunasan::jumlahBaris() const { return editor_->aturan().jumlahBaris(); }
int JendelaPelunasan::barisAktif() const { return editor_->aturan().barisAktif(); }
QString JendelaPelunasan::sel(int baris, int kolom) const { return editor_->teks(baris, kolom); }
const bank::Databank& JendelaPelunasan::bankDipilih() const { return cara_->bank(); }

bool JendelaPelunasan::belumDisimpan() const
{
    // The page shown, not the one "Jenis Transaksi" names: a page just chosen is asked about
    // the page it leaves.
    if (!halamanManual->isHidden())
        return halamanManual->belumDisimpan();
    if (!cmdsimpan->isEnabled())
        return false;
    // The editor's box counts too: an amount typed and not yet taken into its line.
    if (angka::bulat2(angka::baca(bayar->text())) != 0.0)
        return true;
    for (int r = 1; r <= jumlahBaris(); ++r)
        if (angka::bulat2(angka::baca(sel(r, KBayar))) != 0.0)
            return true;
    return false;
}

// ---- pages ------------------------------------------------------------------------------------

void JendelaPelunasan::gantiHalaman()
{
    if (Combo1->currentIndex() == 0) {
        halamanManual->show();
        halamanManual->bersihkan();
        halamanManualDibuka();
        Frame1->hide();
        return;
    }
    if (Combo1->currentIndex() != 1)
        return;
    Frame1->show();
    bersihkan_bayar();
    siapkan_bayar();
    halamanManual->hide();
}

void JendelaPelunasan::nomorBaru()
{
    ui::jalankanAtauLapor(this, [this] {
        txtnomor->setText(nomor::berikut(db_, pos_terbuka::prefixPembayaran(sisi_), sesi_.userId, jam::hariIni()));
    });
}

void JendelaPelunasan::siapkan_bayar()
{
    const QDate hariIni = jam::hariIni();
    DTPicker1->setDate(hariIni);
    Text5->setText(hariIni.toString(ui::formatTanggal()));
    nomorBaru();
    if (!Check2->isChecked()) {
        Check2->setChecked(true);
    }
    tulisJudul(false);
    lebarkanKolom();
    grid_->setRowCount(std::max(grid_->rowCount(), barisHalaman));
    editor_->muat(0);
    Command6->setEnabled(false);
}

void JendelaPelunasan::bersihkan_bayar()
{
    grid_->clearContents();
    grid_->setRowCount(barisHalaman);
    editor_->muat(0);
    editor_->sembunyikan();
    cara_->keKas();
    nomorBaru();
    tulisJudul(false);
    bayar->clear();
    for (QLineEdit* kotak : {txtkode, txtnama, txtket})
        kotak->clear();
    for (QLineEdit* kotak : {tJumlah_, tbayar, tSisa_})
        kotak->setText(angka::standar(0));
    cmdsimpan->setEnabled(true);
    Command6->setEnabled(false);
    txtkode->setFocus();
}

void JendelaPelunasan::muatDariPemilih(int jumlah)
{
    editor_->muat(jumlah);
    lebarkanKolom();
    if (jumlah == 0)
        return;
    editor_->tampilkan();
    // The header's description comes before the lines, as in the other documents: its proposed
    // text selected, to be kept by Enter (which goes on to the first amount) or typed over.
    txtket->setFocus();
    txtket->selectAll();
}

// ---- amounts ------------------------------------------------------------------------------------

// Each column at least its preset width (twips, 15 to the pixel, grown with the font) and as
// wide as its heading and, but for the description, every cell it holds, so that numbers and
// dates show whole.
void JendelaPelunasan::lebarkanKolom()
{
    const double skala = std::max(1.0, grid_->fontMetrics().horizontalAdvance(QStringLiteral("0123456789")) / 60.0);
    const int sela = 2 * grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 8;
    for (int k = 0; k < grid_->columnCount(); ++k) {
        int lebar = k < 6 ? static_cast<int>(lebar_[k] / 15 * skala) : grid_->columnWidth(k);
        if (const QTableWidgetItem* judul = grid_->horizontalHeaderItem(k))
            lebar = std::max(lebar, grid_->horizontalHeader()->fontMetrics().horizontalAdvance(judul->text()) + sela);
        // A description keeps its width; what does not fit shows when the row is pointed at.
        for (int r = 0; k != KKet && r < grid_->rowCount(); ++r)
            if (const QTableWidgetItem* i = grid_->item(r, k); i && !i->text().isEmpty())
                lebar = std::max(lebar, grid_->fontMetrics().horizontalAdvance(i->text()) + sela);
        grid_->setColumnWidth(k, lebar);
    }
}

QSize JendelaPelunasan::sizeHint() const
{
    QSize ukuran = QWidget::sizeHint();
    const int bingkai = 2 * grid_->frameWidth();
    const QSize isi(grid_->horizontalHeader()->length() + bingkai + grid_->verticalScrollBar()->sizeHint().width(),
                    grid_->horizontalHeader()->sizeHint().height() + 10 * grid_->verticalHeader()->defaultSectionSize() +
                        bingkai + grid_->horizontalScrollBar()->sizeHint().height());
    const QSize kini = grid_->sizeHint();
    ukuran += QSize(std::max(0, isi.width() - kini.width()), std::max(0, isi.height() - kini.height()));
    return ukuran.boundedTo(ui::ruangJendela(this));
}

bool JendelaPelunasan::eventFilter(QObject* objek, QEvent* peristiwa)
{
    // The keyboard coming back into the list (Shift+Tab from "Simpan", Tab from the header) after
    // the editor left it: the amount box opens again on the current line, to take typing and Enter.
    if (objek == grid_ && peristiwa->type() == QEvent::FocusIn && !editor_->tampil() && jumlahBaris() > 0) {
        const Qt::FocusReason alasan = static_cast<QFocusEvent*>(peristiwa)->reason();
        if (alasan == Qt::TabFocusReason || alasan == Qt::BacktabFocusReason) {
            editor_->tampilkan();
            bayar->setFocus(alasan);
            bayar->selectAll();
            return false;
        }
    }
    // An amount left by Tab or a click counts at once in its line's rest and in the totals.
    if (objek == bayar && peristiwa->type() == QEvent::FocusOut) {
        if (const int r = barisAktif(); r >= 1 && r <= jumlahBaris()) {
            hitungBaris(r);
            hitungTotal();
        }
        return false;
    }
    if (objek == bayar && peristiwa->type() == QEvent::KeyPress) {
        const int kunci = static_cast<QKeyEvent*>(peristiwa)->key();
        if (kunci == Qt::Key_Return || kunci == Qt::Key_Enter) {
            enterBayar();
            return true;
        }
    }
    return QWidget::eventFilter(objek, peristiwa);
}

bool JendelaPelunasan::bolehBayar(int baris, double jumlah)
{
    // The save's own rule, against the balance the line shows.
    const QString pesan = pelunasan::pesanTolakBayar(sisi_, sel(baris, KNomor), angka::baca(sel(baris, KJumlahItem)), jumlah);
    if (pesan.isEmpty())
        return true;
    ui::pesan(this, pesan, ui::judulBawaan());
    return false;
}

void JendelaPelunasan::hitungBaris(int baris)
{
    const double jumlah = angka::baca(sel(baris, KBayar));
    editor_->tulis(baris, KSisa, angka::standar(angka::baca(sel(baris, KJumlahItem)) - jumlah));
}

void JendelaPelunasan::hitungTotal()
{
    double jumlah = 0;
    for (int r = 1; r <= jumlahBaris(); ++r)
        jumlah += angka::baca(sel(r, KBayar));
    tbayar->setText(angka::standar(jumlah));
    tSisa_->setText(angka::standar(angka::baca(tJumlah_->text()) - jumlah));
    if (cara_)
        cara_->jumlahBerubah(jumlah);
}

void JendelaPelunasan::enterBayar()
{
    const int r = barisAktif();
    if (r < 1 || r > jumlahBaris())
        return;
    if (!bolehBayar(r, angka::baca(bayar->text()))) {
        bayar->setFocus();
        return;
    }
    if (bayar->text().isEmpty())
        bayar->setText(angka::standar(0));
    editor_->tulis(r, KBayar, angka::standar(angka::baca(bayar->text())));
    hitungBaris(r);
    hitungTotal();
    if (r < jumlahBaris()) {
        editor_->terima();
        bayar->selectAll();
        return;
    }
    // Nothing paid on any line: there is nothing to save yet, so the keyboard goes back to the
    // first line's amount, where the payment is typed.
    if (angka::nol(angka::baca(tbayar->text()))) {
        editor_->muat(jumlahBaris());
        editor_->tampilkan();
        bayar->setFocus();
        bayar->selectAll();
        return;
    }
    // Past the last item the editor leaves the grid and the keyboard goes on to "Simpan".
    editor_->sembunyikan();
    cmdsimpan->setFocus();
}

// ---- other windows ------------------------------------------------------------------------------

void JendelaPelunasan::bukaReminder()
{
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    QWidget* w = ui::buatJendela(reminder_, k);
    if (!w)
        return;
    w->setWindowFlag(Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

bool JendelaPelunasan::adaMitra()
{
    if (!txtkode->text().trimmed().isEmpty())
        return true;
    ui::pesan(this, cetak_pos::pesanMitraBelumDipilih(sisi_), ui::judulBawaan());
    return false;
}

bool JendelaPelunasan::cetakBukuBantu()
{
    return adaMitra() && tampilkanCetakan(this, db_, [this] {
               return cetak_pos::bukuBantu(db_, sisi_, txtkode->text(), txtnama->text());
           });
}

bool JendelaPelunasan::serahkanKeLaporan(const QString& tombol)
{
    if (!adaMitra())
        return false;
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai = {{QStringLiteral("tombol"), tombol},
               {QStringLiteral("kode"), txtkode->text().trimmed()},
               {QStringLiteral("nama"), txtnama->text()}};
    QWidget* w = ui::buatJendela(laporanMitra, k);
    if (!w)
        return false;
    w->setWindowFlag(Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return true;
}

// ---- save ---------------------------------------------------------------------------------------

void JendelaPelunasan::simpan()
{
    if (txtkode->text().isEmpty() || txtket->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Masih ada data yang belum diisi!"), QStringLiteral("Pesan"));
        return;
    }
    // Each row and the total from the amounts as they stand, also one typed without Enter.
    for (int r = 1; r <= jumlahBaris(); ++r) {
        bool ok = false;
        const double jumlah = angka::baca(sel(r, KBayar), &ok);
        if (!ok) {
            ui::pesan(this, QStringLiteral("Jumlah bayar pada baris %1 bukan angka.").arg(r), QStringLiteral("Pesan"));
            return;
        }
        if (!bolehBayar(r, jumlah))
            return;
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
        p.baris.append({sel(r, KNomor), sel(r, KRef), sel(r, KKet), angka::baca(sel(r, KBayar)),
                        angka::baca(sel(r, KJumlahItem))});
    if (!pelunasan::adaYangDibayar(p)) {
        ui::pesan(this, QStringLiteral("Masih ada data yang belum diisi!"), QStringLiteral("Pesan"));
        return;
    }
    const bool adaUang = angka::bulat2(pelunasan::jumlah(p)) != 0.0;
    if (adaUang && !cara_->adaPilihan()) {
        ui::pesan(this, QStringLiteral("Pilih Cara Pembayaran"), ui::judulBawaan());
        return;
    }
    cara_->isiUang(p);

    pelunasan::Hasil hasil;
    if (!ui::jalankanSimpan(
            this, db_, sesi_.userId, [&](Simpanan& s) { hasil = pelunasan::simpan(s, sisi_, p); },
            QStringLiteral("Data sudah disimpan !"),
            QStringLiteral("Penyimpanan gagal atau Masih ada data yang belum diisi!")))
        return;
    ui::segarkanDaftarTerbuka(QStringLiteral("Hjurnal"));
    txtnomor->setText(hasil.nomor);
    cmdsimpan->setEnabled(false);
    Command6->setEnabled(true);
}

}  // namespace selvantar
