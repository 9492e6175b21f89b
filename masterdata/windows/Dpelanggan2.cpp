/*
 * Lets another window pick a customer and hands the result to the receiver given at opening. Each
 * of the three opening methods stores its receiver in a member of its own, because an invoice, a
 * receipt and the other picks carry different data. Moving through the list copies the current
 * customer into `pilihan_`; `jalankan` starts from that copy, reads the receivables where the pick
 * needs them, and passes the result on. For receipts, `isiHalamanTerima` then lays the pick out on
 * the receiving page.
 */
#include "masterdata/windows/Dpelanggan2.h"

#include <utility>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "core/angka.h"
#include "core/jam.h"
#include "masterdata/windows/Isipelanggan.h"
#include "masterdata/windows/kendali.h"
#include "ui/baris_grid.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "ui/formulir.h"

namespace selvantar {
namespace {

// A number as stored, without a trailing ".0" (instalments and their numbers).
QString angkaPolos(const QVariant& v)
{
    // A numeric NULL would convert to 0 without an error, so it is caught first and gives an empty
    // cell instead of a "0".
    if (v.isNull())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? angka::kuantitas(d) : v.toString();
}

}  // namespace

Dpelanggan2* Dpelanggan2::aktif() { return terbukaDari<Dpelanggan2>(); }

// The kind travels as an int that `jalankan` turns back into `Pilih`. Invoice and receipt picks
// must use `bukaFaktur` and `bukaTerima`: for those kinds `jalankan` looks only at their own
// receivers and would not call this one.
Dpelanggan2* Dpelanggan2::buka(QWidget* pemanggil, Pilih jenis, Penerima penerima, const Sesi& sesi,
                               const QSqlDatabase& db)
{
    return bukaUntuk(pemanggil, int(jenis), sesi, db, &Dpelanggan2::penerima_, std::move(penerima));
}

Dpelanggan2* Dpelanggan2::bukaFaktur(QWidget* pemanggil, PenerimaFaktur penerima, const Sesi& sesi,
                                     const QSqlDatabase& db)
{
    return bukaUntuk(pemanggil, int(Pilih::Faktur), sesi, db, &Dpelanggan2::penerimaFaktur_, std::move(penerima));
}

Dpelanggan2* Dpelanggan2::bukaTerima(QWidget* pemanggil, PenerimaTerima penerima, const Sesi& sesi,
                                     const QSqlDatabase& db)
{
    return bukaUntuk(pemanggil, int(Pilih::Terima), sesi, db, &Dpelanggan2::penerimaTerima_, std::move(penerima));
}

// The column order must match `barisGrid`. Credit limit and sales name have width 0 and reach the
// caller through `pilihan_`, not through the grid.
Dpelanggan2::Dpelanggan2(const QSqlDatabase& db, QWidget* induk)
    : PemilihDaftar(db,
                   {{{QStringLiteral("Batas Kredit"), 0},
                     {QStringLiteral("Kode"), 1200},
                     {QStringLiteral("Nama Pelanggan"), 3180},
                     {QStringLiteral("Nama Sales"), 0}},
                    1,
                    {QStringLiteral("Command8")},
                    QStringLiteral("Command9"),
                    QStringLiteral("Berdasar Nama "),
                    QStringLiteral(" Tulis Nama pelanggan yang di cari ( atau tulis kode jika pencarian berdasarkan "
                                   "kode) kemudian tekan Enter atau klik tombol cari "),
                    QStringLiteral(" Tombol untuk memilih nama pelanggan yang di sorot di atas ")},
                   &pelanggan::daftar, induk)
{
    setObjectName(QStringLiteral("Dpelanggan2"));
    setWindowTitle(QStringLiteral("Pilih Pelanggan"));
    Text4 = ui::kotak(QStringLiteral("Text4"), this, true);
    Text4->hide();
    Command9 = tombolIsiBaru();
    Command8 = tombolPilih(Pilih::Job);
    // `Text4` has to exist before the list is loaded, because `pindahKe` and `kosongkanPilihan`
    // write to it.
    isi_data();
    ui::batasiIsian(this);
}

QStringList Dpelanggan2::barisGrid(const pelanggan::Pelanggan& p) const
{
    return {angka::standar(p.batasKredit), p.kode, p.nama, p.namaSales};
}

// `baris` must be a valid index of `daftar()`, as nothing is checked here. The values are copied,
// so the pick does not point into the list.
void Dpelanggan2::pindahKe(int baris)
{
    const pelanggan::Pelanggan& p = daftar()[baris];
    pilihan_ = {p.kode, p.nama, p.namaSales, p.batasKredit};
    Text1->setText(p.kode);
    Text2->setText(p.nama);
    Text4->setText(p.namaSales);
}

// Emptying `pilihan_` is what disarms the pick buttons: `jalankan` returns at once on an empty
// code.
void Dpelanggan2::kosongkanPilihan()
{
    pilihan_ = {};
    Text4->clear();
}

void Dpelanggan2::lepasPenerima()
{
    penerima_ = nullptr;
    penerimaFaktur_ = nullptr;
    penerimaTerima_ = nullptr;
}

void Dpelanggan2::jalankan(int tombol)
{
    if (pilihan_.kode.isEmpty())
        return;
    switch (Pilih(tombol)) {
    case Pilih::Faktur: {
        if (!penerimaFaktur_)
            return;
        Faktur f;
        // Copies only the part that `Faktur` shares with `Terpilih`; the two receivable sums are
        // filled in after the query.
        static_cast<Terpilih&>(f) = pilihan_;
        pelanggan::TotalPiutang total;
        // On failure the method returns before `serahkan`, so the receiver is not called with
        // incomplete sums. The same holds for the receipt below.
        if (!ui::jalankanAtauLapor(this, [&] { total = pelanggan::totalPiutang(db_, f.kode, jam::hariIni()); }))
            return;
        f.piutang = total.terbuka;
        f.piutangJatuhTempo = total.jatuhTempo;
        serahkan(penerimaFaktur_, f);
        return;
    }
    case Pilih::Terima: {
        if (!penerimaTerima_)
            return;
        // The total starts at 0 and adds rounded rests: 10.004 and 20.004 give 30.00, whereas
        // rounding their raw sum of 30.008 would give 30.01 and disagree with the lines shown.
        Tagihan t{pilihan_.kode, pilihan_.nama, QStringLiteral("Terima dari ") + pilihan_.nama, {}, 0};
        if (!ui::jalankanAtauLapor(this, [&] { t.piutang = pelanggan::piutangTerbuka(db_, t.kode); }))
            return;
        // This only informs. The customer is still handed over, and `isiHalamanTerima` then keeps
        // saving disabled.
        if (t.piutang.isEmpty())
            ui::pesan(this, QStringLiteral("Tidak ada piutang pada pelanggan tersebut!"), QStringLiteral("PESAN"));
        // The total of the rests as the grid shows them, each to two decimals.
        for (const pelanggan::PiutangTerbuka& p : t.piutang)
            t.total += angka::bulat2(p.sisa);
        serahkan(penerimaTerima_, t);
        return;
    }
    // The remaining kinds need nothing beyond the customer and share `penerima_`.
    default:
        break;
    }
    if (!penerima_)
        return;
    serahkan(penerima_, pilihan_);
}

void Dpelanggan2::isiHalamanTerima(const HalamanTerima& h, const Tagihan& t)
{
    const bool ada = !t.piutang.isEmpty();
    QTableWidget* g = h.flexgrid;
    // Clearing drops the headings as well as the cells, so the labels are set again below.
    // Changing the row count alone would leave old entries in the rows that remain.
    g->clear();
    g->setColumnCount(10);
    g->setHorizontalHeaderLabels({QStringLiteral("Tanggal"), QStringLiteral("No. Referensi"),
                                  QStringLiteral("Keterangan"), QStringLiteral("Jumlah Piutang"),
                                  QStringLiteral("Jumlah Bayar"), QStringLiteral("Sisa Piutang"), QStringLiteral("Nomor"),
                                  QStringLiteral("Waktu"), QStringLiteral("Angs Ke"), QStringLiteral("Potongan")});
    // A line per receivable and ten empty lines.
    g->setRowCount(int(t.piutang.size()) + 10);
    for (int i = 0; i < t.piutang.size(); ++i) {
        const pelanggan::PiutangTerbuka& p = t.piutang[i];
        // Used for both the amount due and the rest: with nothing paid yet, a receivable of 500
        // starts as 500, 0 and 500.
        const QString sisa = angka::standar(p.sisa);
        const QString isi[] = {p.tanggal.toString(ui::formatTanggal()),
                               p.noRef,
                               p.keterangan,
                               sisa,
                               angka::standar(0),
                               sisa,
                               p.nomor,
                               angkaPolos(p.angs),
                               angkaPolos(p.angsKe),
                               angka::standar(p.nilaiPot)};
        // The bound must equal the number of entries in `isi` and the column count set above.
        for (int k = 0; k < 10; ++k)
            g->setItem(i, k, new QTableWidgetItem(isi[k]));
    }
    h.txtkode->setText(t.kode);
    h.txtnama->setText(t.nama);
    h.txtket->setText(t.keterangan);
    h.tpiutang->setText(angka::standar(t.total));
    h.spiutang->setText(angka::standar(t.total));
    h.tbayar->setText(angka::standar(0));
    h.cmdsimpan->setEnabled(ada);
    // Counts the real receivables only, without the ten empty lines.
    h.baris->muat(int(t.piutang.size()));
    // Returning here also protects the code below, since without receivables row 0 has no item to
    // read the text from.
    if (!ada) {
        h.bayar->hide();
        return;
    }
    // Over the first line's amount paid now.
    const QRect sel = g->visualRect(g->model()->index(0, 4));
    // The cell's rectangle is relative to the grid's viewport but the box is placed relative to
    // its own parent, so the corner is converted by way of screen coordinates.
    if (QWidget* wadah = h.bayar->parentWidget()) {
        const QPoint kiriAtas = wadah->mapFromGlobal(g->viewport()->mapToGlobal(sel.topLeft()));
        h.bayar->setGeometry(QRect(kiriAtas, sel.size()));
    }
    h.bayar->setText(g->item(0, 4)->text());
    h.bayar->show();
    h.bayar->raise();
}

void Dpelanggan2::isiBaru() { isiBaruDengan(Isipelanggan::buka(db_, sesi_, pemilikIsian())); }

}  // namespace selvantar
