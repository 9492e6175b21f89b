/*
 * Fills and works the payment page for payables on top of JendelaPelunasan. A supplier code goes
 * to the picker, whose answer comes back through a callback into isiHalamanBayar; that writes the
 * grid and totals and then hands the row count to the base. Paying all lines reuses the row and
 * total calculations of the base. Grid lines count from 1 in the editor.
 */
#include "receivables/windows/bhutang.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QHBoxLayout>

#include "core/angka.h"
#include "core/pengaturan.h"
#include "receivables/windows/halaman_manual.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"

namespace selvantar {

using pos_terbuka::Sisi;

namespace {

// Six widths are listed for the seven columns; KNomor, the last, has none.
const JendelaPelunasan::Uraian uraianHutang{
    .nama = "bhutang",
    .judul = "Pembayaran Hutang",
    .halamanManual = "Transaksi Hutang",
    .halamanBayar = "Pembayaran Hutang",
    .judulHalaman = "Isi Pembayaran Hutang",
    .grid = "FlexGrid",
    .kolom = bhutang::JumlahKolom,
    .lebar = {1300, 1300, 2500, 1500, 1500, 1500},
    .total = {"thutang", "shutang"},
    .labelTotal = {"Total Hutang", "Jumlah Bayar", "Sisa Hutang"},
    .labelMitra = "Pemasok",
    .labelDaftar = "Daftar Hutang",
    .reminder = "Bhutang2",
    .bukuBantu = "Command7",
    .historiBayar = "byrhutang",
};

// Empty lines kept below the payables loaded.
constexpr int barisKosong = 10;

}  // namespace

bhutang::bhutang(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : JendelaPelunasan(Sisi::Hutang, uraianHutang, db, sesi, induk)
{
    // These are second names for controls the base has already built, not new widgets.
    FlexGrid = grid_;
    thutang = tJumlah_;
    shutang = tSisa_;
    Command7 = bukuBantu_;
    Frame1h = halamanManual;

    cmdBayarSemua = ui::tombol(QStringLiteral("cmdBayarSemua"), QStringLiteral("Bayar Semua"), Frame1);
    cmdBuatTagihan = ui::tombol(QStringLiteral("cmdBuatTagihan"), QStringLiteral("Buat Tagihan"), Frame1);
    cmdBuatTagihan->hide();
    cmdBayarSemua->hide();  // until payables are loaded
    tombolBawah_->insertWidget(2, cmdBayarSemua);

    ui::pasangEnterSebagaiTab(this, {txtkode, bayar, Frame1h->kode, Frame1h->ketEditor, Frame1h->jumlahEditor});
    connect(cmdBayarSemua, &QPushButton::clicked, this, &bhutang::bayarSemua);

    // ---- load ----
    Frame1h->siapkan();
    siapkan_bayar();
    resize(sizeHint().expandedTo(QSize(900, 560)));
}

// Columns 1 and 6 depend on the source: after a pick they are headed as reference and number,
// otherwise column 1 is the transaction number and column 6 has no heading.
void bhutang::tulisJudul(bool dariPemilih)
{
    FlexGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Tanggal"), dariPemilih ? QStringLiteral("No. Referensi") : QStringLiteral("No. Transaksi"),
         QStringLiteral("Keterangan"), QStringLiteral("Jumlah Hutang"), QStringLiteral("Jumlah Bayar"),
         QStringLiteral("Sisa Hutang"), dariPemilih ? QStringLiteral("Nomor") : QString()});
}

void bhutang::bersihkan_bayar()
{
    JendelaPelunasan::bersihkan_bayar();
    cmdBayarSemua->hide();
}

void bhutang::halamanManualDibuka()
{
    // Stays false when the setting cannot be read, so the job fields are then not asked for.
    bool jobcosting = false;
    ui::jalankanAtauLapor(this, [&] { jobcosting = pengaturan::aktif(db_, QStringLiteral("jobcosting")); });
    Frame1h->tampilkanJob(jobcosting);
}

// ---- supplier and payables ----------------------------------------------------------------------

void bhutang::pilihMitra(const QString& kode)
{
    // A supplier without open payables is refused by the picker: this page stays as it is.
    QPointer<bhutang> saya(this);
    DPemasok2* pemilih = DPemasok2::bukaBayar(
        this,
        [saya](const DPemasok2::Tagihan& t) {
            // The window may be gone by the time the picker answers; the QPointer is then null and
            // the pick is dropped.
            if (saya)
                saya->isiHalamanBayar(t);
        },
        sesi_, db_);
    pemilih->ambilKode(kode);
}

void bhutang::isiHalamanBayar(const DPemasok2::Tagihan& t)
{
    FlexGrid->clearContents();
    // Three payables, for example, give 13 rows.
    FlexGrid->setRowCount(int(t.hutang.size()) + barisKosong);
    for (int i = 0; i < t.hutang.size(); ++i) {
        const pemasok::HutangTerbuka& h = t.hutang[i];
        const QString sisa = angka::standar(h.sisa);
        // The order must follow enum Kolom, since the loop uses the position as the column.
        // Nothing is paid yet, so the balance appears both as the amount due and as the rest.
        const QString isi[] = {h.tanggal.toString(ui::formatTanggal()), h.noRef, h.keterangan, sisa,
                               angka::standar(0), sisa, h.nomor};
        for (int k = 0; k < JumlahKolom; ++k)
            editor_->tulis(i + 1, k, isi[k]);
    }
    tulisJudul(true);
    txtkode->setText(t.kode);
    txtnama->setText(t.nama);
    txtket->setText(t.keterangan);
    thutang->setText(angka::standar(t.total));
    shutang->setText(angka::standar(t.total));
    tbayar->setText(angka::standar(0));
    cmdBayarSemua->show();
    cmdBuatTagihan->setEnabled(true);
    // Passes the number of payables without the empty lines, and comes last because the rows must
    // already be written.
    muatDariPemilih(int(t.hutang.size()));
}

// ---- amounts ------------------------------------------------------------------------------------

void bhutang::bayarSemua()
{
    // From the current line to the last every payable in full; the lines above keep their amounts.
    for (int r = std::max(barisAktif(), 1); r <= jumlahBaris(); ++r) {
        editor_->tulis(r, KBayar, angka::standar(angka::baca(sel(r, KHutang))));
        hitungBaris(r);
    }
    hitungTotal();
    // The editor lies over a cell whose amount has just changed beneath it, so it is taken away.
    editor_->sembunyikan();
}

}  // namespace selvantar
