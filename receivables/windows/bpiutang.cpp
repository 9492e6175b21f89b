/*
 * Works the receipt page for receivables on top of JendelaPelunasan, adding a search, a ledger
 * choice and an edit of the instalment term. A customer pick and a reload both fill the page
 * through Dpelanggan2::isiHalamanTerima and then pass the row count to muatDariPemilih. Each
 * recalculated line also gets its instalment number from the stored one. The term edit saves first
 * and then corrects just its own line in the grid, so amounts typed elsewhere stay.
 */
#include "receivables/windows/bpiutang.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "receivables/transaksi_manual.h"
#include "receivables/windows/halaman_manual.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using pos_terbuka::Sisi;

namespace {

// Six widths are listed for ten columns; those from KNomor on have none.
const JendelaPelunasan::Uraian uraianPiutang{
    .nama = "bpiutang",
    .judul = "Penerimaan Piutang",
    .halamanManual = "Transaksi Piutang",
    .halamanBayar = "Pembayaran Piutang",
    .judulHalaman = "Isi Penerimaan Piutang",
    .grid = "flexgrid",
    .kolom = bpiutang::JumlahKolom,
    .lebar = {1000, 1300, 4000, 1500, 1500, 1500},
    .total = {"tpiutang", "spiutang"},
    .labelTotal = {"Total Piutang ", "Jumlah Bayar", "Sisa Piutang"},
    .labelMitra = "Pelanggan",
    .labelDaftar = "Daftar Piutang",
    .reminder = "Bpiutang2",
    .bukuBantu = "Command9",
    .historiBayar = "byrpiutang1",
};

}  // namespace

bpiutang::bpiutang(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : JendelaPelunasan(Sisi::Piutang, uraianPiutang, db, sesi, induk)
{
    // Second names for controls the base has already built; both names point to the same widget.
    flexgrid = grid_;
    tpiutang = tJumlah_;
    spiutang = tSisa_;
    Command9 = bukuBantu_;
    Frame1p = halamanManual;
    QWidget* f = Frame1;

    Frame5 = new QGroupBox(QStringLiteral("Mencari data"), f);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    sKet = ui::kotak(QStringLiteral("sKet"), Frame5);
    Command7 = ui::tombol(QStringLiteral("Command7"), QStringLiteral("Mulai cari"), Frame5);
    Command8 = ui::tombol(QStringLiteral("Command8"), QStringLiteral("Refresh"), Frame5);
    auto* tataCari = new QHBoxLayout(Frame5);
    tataCari->addWidget(sKet, 1);
    tataCari->addWidget(Command7);
    tataCari->addWidget(Command8);

    // The instalment-term edit, over the grid until "Update" or "Keluar".
    FrameEditJK = new QGroupBox(f);
    FrameEditJK->setObjectName(QStringLiteral("FrameEditJK"));
    lblUbahJangka = ui::label(QStringLiteral("Ubah Jangka Waktu Angsuran"), FrameEditJK, QStringLiteral("lblUbahJangka"));
    lblJangkaWaktu = ui::label(QStringLiteral("Jangka Waktu"), FrameEditJK, QStringLiteral("lblJangkaWaktu"));
    txtJk = ui::kotak(QStringLiteral("txtJk"), FrameEditJK);
    lblNoJK = ui::label(QString(), FrameEditJK, QStringLiteral("lblNoJK"));
    // Carries the receivable's number from bukaJangka to simpanJangka, so the save does not depend
    // on the grid's current line.
    lblNoJK->hide();
    cmdUpdateJK = ui::tombol(QStringLiteral("cmdUpdateJK"), QStringLiteral("Update"), FrameEditJK);
    ComKeluar = ui::tombol(QStringLiteral("ComKeluar"), QStringLiteral("Keluar"), FrameEditJK);
    auto* tataJangka = new QGridLayout(FrameEditJK);
    tataJangka->addWidget(lblUbahJangka, 0, 0, 1, 3);
    tataJangka->addWidget(lblJangkaWaktu, 1, 0);
    tataJangka->addWidget(txtJk, 1, 1);
    tataJangka->addWidget(cmdUpdateJK, 2, 1);
    tataJangka->addWidget(ComKeluar, 2, 2);
    FrameEditJK->hide();

    // The ledger's choice, in the search frame's place while it is shown.
    Frame6 = new QGroupBox(QStringLiteral("Filter data Buku Bantu Piutang"), f);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    Option1 = new QRadioButton(QStringLiteral("Yang belum lunas saja"), Frame6);
    Option1->setObjectName(QStringLiteral("Option1"));
    // Radio buttons under one parent exclude each other, so exactly this one is on at the start.
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("Semua piutang"), Frame6);
    Option2->setObjectName(QStringLiteral("Option2"));
    // All receivables for a period are chosen in the reports window.
    Option2->setEnabled(ui::adaJendela(QStringLiteral("Flaporan2")));
    Command12 = ui::tombol(QStringLiteral("Command12"), QStringLiteral("Tampilkan"), Frame6);
    Command11 = ui::tombol(QStringLiteral("Command11"), QStringLiteral("Batal"), Frame6);
    auto* tataBantu = new QHBoxLayout(Frame6);
    tataBantu->addWidget(Option1);
    tataBantu->addWidget(Option2);
    tataBantu->addStretch();
    tataBantu->addWidget(Command12);
    tataBantu->addWidget(Command11);
    Frame6->hide();

    // The search above the list, the term edit under it.
    tataHalaman_->insertWidget(1, Frame5);
    tataHalaman_->insertWidget(2, Frame6);
    // The grid's position is looked up after the two inserts above, which have moved it down.
    tataHalaman_->insertWidget(tataHalaman_->indexOf(flexgrid) + 1, FrameEditJK, 0, Qt::AlignCenter);

    ui::pasangEnterSebagaiTab(this, {txtkode, bayar, sKet, txtJk, Frame1p->kode, Frame1p->ketEditor,
                                     Frame1p->jumlahEditor});
    ui::batasiIsian(this);
    ui::pasangSaringAngka(txtJk, ui::SaringAngka::Polos, ui::BentukAngka::Ringkas);
    // Qt asks the filter installed last first, so Enter in the search field reaches eventFilter
    // before any filter set on it earlier.
    sKet->installEventFilter(this);
    connect(Command8, &QPushButton::clicked, this, [this] { muatUlang(false); });
    connect(Command7, &QPushButton::clicked, this, [this] { muatUlang(true); });
    connect(flexgrid, &QTableWidget::cellDoubleClicked, this, [this](int baris) { bukaJangka(baris + 1); });
    connect(cmdUpdateJK, &QPushButton::clicked, this, &bpiutang::simpanJangka);
    connect(txtJk, &QLineEdit::returnPressed, this, &bpiutang::simpanJangka);
    // Leaving the edit only hides it: nothing is saved, and the next opening overwrites its
    // fields.
    connect(ComKeluar, &QPushButton::clicked, FrameEditJK, &QWidget::hide);
    connect(Command12, &QPushButton::clicked, this, &bpiutang::tampilkanBukuBantu);
    connect(Command11, &QPushButton::clicked, this, &bpiutang::tutupBukuBantu);

    // ---- load ----
    Frame1p->siapkan();
    siapkan_bayar();
    resize(sizeHint().expandedTo(QSize(900, 560)));
}

// Columns 1 and 6 change with the source of the rows, while the other headings are fixed. The
// order must follow enum Kolom.
void bpiutang::tulisJudul(bool dariPemilih)
{
    flexgrid->setHorizontalHeaderLabels(
        {QStringLiteral("Tanggal"), dariPemilih ? QStringLiteral("No. Referensi") : QStringLiteral("No. Transaksi"),
         QStringLiteral("Keterangan"), QStringLiteral("Jumlah Piutang"), QStringLiteral("Jumlah Bayar"),
         QStringLiteral("Sisa Piutang"), dariPemilih ? QStringLiteral("Nomor") : QString(), QStringLiteral("Waktu"),
         QStringLiteral("Angs Ke"), QStringLiteral("Potongan")});
}

// ---- the subsidiary ledger ---------------------------------------------------------------------

void bpiutang::bukaBukuBantu()
{
    // Frame5 and Frame6 share one place on the page, so one is hidden whenever the other is shown.
    Frame5->hide();
    Frame6->show();
}

void bpiutang::tutupBukuBantu()
{
    Frame6->hide();
    Frame5->show();
}

void bpiutang::tampilkanBukuBantu()
{
    if (Option2->isChecked()) {
        // The choice closes only when the hand-over succeeds; otherwise it stays open for another
        // try. The printing below follows the same rule.
        if (serahkanKeLaporan(QStringLiteral("BantuPiutang")))
            tutupBukuBantu();
        return;
    }
    if (cetakBukuBantu())
        tutupBukuBantu();
}

// ---- customer and receivables -------------------------------------------------------------------

void bpiutang::pilihMitra(const QString& kode)
{
    // Cleared before the picker opens, so the previous customer's lines are gone even if no pick
    // comes back.
    bersihkan_bayar();
    QPointer<bpiutang> saya(this);
    Dpelanggan2* pemilih = Dpelanggan2::bukaTerima(
        this,
        [saya](const Dpelanggan2::Tagihan& t) {
            // The window may have been destroyed before the picker answers; the pick is then
            // dropped.
            if (!saya)
                return;
            Dpelanggan2::isiHalamanTerima({saya->flexgrid, saya->txtkode, saya->txtnama, saya->txtket, saya->tpiutang,
                                           saya->tbayar, saya->spiutang, saya->bayar, saya->cmdsimpan,
                                           &saya->editor_->aturan()},
                                          t);
            saya->muatDariPemilih(int(t.piutang.size()));
        },
        sesi_, db_);
    pemilih->ambilKode(kode);
}

// Reads the open receivables of the customer already on the page, either all of them or those
// matching the search text. Every check returns before the page is touched, so a refused or failed
// reload leaves the lines and typed amounts as they were.
void bpiutang::muatUlang(bool cari)
{
    if (txtkode->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Pilih dulu kode pelanggan !"), ui::judulBawaan());
        Command2->setFocus();
        return;
    }
    if (cari && sKet->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Kriteria pencarian data harus diisi !"), ui::judulBawaan());
        sKet->setFocus();
        return;
    }
    // Code, name and description are taken from the page so that refilling writes the same ones
    // back. The list starts empty and the total at 0, to be summed below.
    Dpelanggan2::Tagihan t{txtkode->text(), txtnama->text(), txtket->text(), {}, 0};
    if (!ui::jalankanAtauLapor(this, [&] {
            t.piutang = pelunasan::bacaTerbuka(db_, Sisi::Piutang, t.kode, cari ? sKet->text() : QString());
        }))
        return;
    // A search without a hit keeps the present list instead of emptying the page.
    if (t.piutang.isEmpty()) {
        ui::pesan(this, QStringLiteral("Data tidak ada !"), QStringLiteral("PESAN"));
        return;
    }
    // Column 1 shows each receivable's number; the open total is summed as stored.
    for (pelanggan::PiutangTerbuka& p : t.piutang) {
        p.noRef = p.nomor;
        t.total += p.sisa;
    }
    // The filling routine is handed the save button as well, so the button's state is remembered
    // here and put back afterwards; a reload by itself should not change it.
    const bool bolehSimpan = cmdsimpan->isEnabled();
    Dpelanggan2::isiHalamanTerima({flexgrid, txtkode, txtnama, txtket, tpiutang, tbayar, spiutang, bayar, cmdsimpan,
                                   &editor_->aturan()},
                                  t);
    cmdsimpan->setEnabled(bolehSimpan);
    siapkan_bayar();
    muatDariPemilih(int(t.piutang.size()));
}

// ---- amounts ------------------------------------------------------------------------------------

bool bpiutang::eventFilter(QObject* objek, QEvent* peristiwa)
{
    // Enter in the search field starts the search, from the main keyboard or the number pad.
    // Returning true consumes the key, so it does nothing further.
    if (objek == sKet && peristiwa->type() == QEvent::KeyPress) {
        const int kunci = static_cast<QKeyEvent*>(peristiwa)->key();
        if (kunci == Qt::Key_Return || kunci == Qt::Key_Enter) {
            muatUlang(true);
            return true;
        }
    }
    // Everything else goes to the base, which has its own events to filter.
    return JendelaPelunasan::eventFilter(objek, peristiwa);
}

void bpiutang::hitungBaris(int baris)
{
    // The base works out the line first; this override then adds the instalment number.
    JendelaPelunasan::hitungBaris(baris);
    int angsKe = 0;
    // Read from the database each time and not from the cell, so retyping an amount does not count
    // up: with 2 stored and a step of 1 the cell shows 3 however often the line is calculated. If
    // the read fails, the count starts from 0.
    ui::jalankanAtauLapor(this, [&] { angsKe = pelunasan::angsKeTersimpan(db_, Sisi::Piutang, sel(baris, KNomor)); });
    editor_->tulis(baris, KAngsKe, QString::number(angsKe + pelunasan::langkahAngsKe(angka::baca(sel(baris, KBayar)))));
}

// ---- instalment term ---------------------------------------------------------------------------

void bpiutang::bukaJangka(int baris)
{
    // A double click can also land on a row below the last receivable, which has no term to edit.
    if (baris < 1 || baris > jumlahBaris())
        return;
    // The line is kept for writing the result back to the grid, the hidden label for finding the
    // receivable in the save.
    barisJangka_ = baris;
    lblNoJK->setText(sel(baris, KNomor));
    txtJk->setText(sel(baris, KWaktu));
    FrameEditJK->show();
    FrameEditJK->raise();
    txtJk->setFocus();
    txtJk->selectAll();
}

// Goes in three steps: read the term, save it, then update the grid. Each failure returns before
// the frame is hidden, so the entry stays on screen and can be corrected.
void bpiutang::simpanJangka()
{
    int angs = 0;
    try {
        angs = transaksi_manual::bacaJangka(txtJk->text());
    } catch (const GalatData& g) {
        // An empty field and an unusable entry arrive as the same exception type, so the message
        // text decides which title the box gets.
        const bool kosong = g.pesan() == transaksi_manual::pesanBelumDiisi();
        ui::pesan(this, g.pesan(), kosong ? QStringLiteral("Pesan") : ui::judulBawaan());
        return;
    }
    // Declared outside the lambda because the grid needs the value after the save has ended.
    double nilai = 0;
    try {
        const bool selesai = ui::simpanMelewatiPemulihan(this, [&] {
            Simpanan s(db_, sesi_.userId);
            nilai = transaksi_manual::ubahJangka(s, lblNoJK->text(), angs);
            // Comes last, so an exception from ubahJangka skips it.
            s.selesai();
        });
        if (!selesai)
            return;
    } catch (const KunciTerpakai& k) {
        // This case shows the exception's own message with a warning icon, while another Galat
        // gets the general message below.
        ui::pesan(this, k.pesan(), QStringLiteral("Pesan"), ui::Ikon::Peringatan);
        return;
    } catch (const Galat&) {
        ui::pesan(this, transaksi_manual::pesanDataSalah(), ui::judulBawaan());
        return;
    }
    FrameEditJK->hide();
    // Reached only after a completed save. The two cells are written directly instead of
    // reloading, which would reset the amounts already typed.
    editor_->tulis(barisJangka_, KWaktu, QString::number(angs));
    editor_->tulis(barisJangka_, KPotongan, angka::standar(nilai));
}

}  // namespace selvantar
