/*
 * Shows the recurring assembling templates in a header grid and the clicked one's stored lines in
 * a detail grid, then hands the chosen template to the receiver callback or deletes it. isi()
 * reads the list into daftar_ and fills ListView1 in the same order, so a grid row number is also
 * an index into daftar_. klik() turns a row into the choice by putting the template's number in
 * the hidden Text2. ambil() and hapus() work from Text2, not from the grid, and an empty Text2
 * means nothing is chosen. Each reload empties it again.
 */
#include "stock/windows/RAssembling.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "stock/windows/alat.h"
#include "ui/baris_aktif.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

QString teksAngka(double nilai) { return angka::kuantitas(nilai); }

}  // namespace

RAssembling::RAssembling(const QSqlDatabase& db, QString userId, Penerima penerima, QWidget* induk)
    : QWidget(induk), db_(db), userId_(std::move(userId)), penerima_(std::move(penerima))
{
    setObjectName(QStringLiteral("RAssembling"));
    setWindowTitle(QStringLiteral("Daftar Assembling Berulang"));

    ListView1 = stok_ui::gridDaftar(QStringLiteral("ListView1"),
                                    {QStringLiteral("Nomor"), QStringLiteral("Keterangan"), QStringLiteral("Kode"),
                                     QStringLiteral("Hasil"), QStringLiteral("Jumlah"), QStringLiteral("Satuan")},
                                    {1800, 3000, 1200, 3000, 900, 900}, this);
    // Width 0 hides "No." and "Nomor"; klik() still fills both, so its rows must keep all eight
    // texts in this order.
    flexgrid = stok_ui::gridDaftar(QStringLiteral("flexgrid"),
                                   {QStringLiteral("No."), QStringLiteral("Nomor"), QStringLiteral("Kode"),
                                    QStringLiteral("Nama Barang "), QStringLiteral("Jumlah"), QStringLiteral("Satuan "),
                                    QStringLiteral("Harga"), QStringLiteral("Total")},
                                   {0, 0, 1650, 3500, 900, 1200, 1500, 1600}, this);
    Text1 = ui::kotak(QStringLiteral("Text1"), this);
    Text1->installEventFilter(this);
    // Carries the choice from klik() to ambil() and hapus(). It is hidden and put in no layout.
    Text2 = ui::kotak(QStringLiteral("Text2"), this, true);
    Text2->hide();
    txttotal = ui::kotak(QStringLiteral("txttotal"), this, true);
    txttotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdambil = ui::tombol(QStringLiteral("cmdambil"), QStringLiteral("Ambil"), this);
    cmdhapus = ui::tombol(QStringLiteral("cmdhapus"), QStringLiteral("Hapus "), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* cari = new QGroupBox(QStringLiteral("Pencarian Data"), this);
    auto* tataCari = new QHBoxLayout(cari);
    tataCari->addWidget(ui::label(QStringLiteral("Keterangan"), cari));
    tataCari->addWidget(Text1, 1);
    QHBoxLayout* bawah = stok_ui::barisBawah(this, {cmdambil, cmdhapus, cmdkeluar}, txttotal);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(stok_ui::bingkai(QStringLiteral("Header"), ListView1, this), 1);
    tata->addWidget(stok_ui::bingkai(QStringLiteral("Detail"), flexgrid, this), 1);
    tata->addWidget(cari);
    tata->addLayout(bawah);
    resize(900, 600);

    ui::ikutiBarisAktif(ListView1, [this](int baris) { klik(baris); });
    connect(cmdambil, &QPushButton::clicked, this, &RAssembling::ambil);
    connect(cmdhapus, &QPushButton::clicked, this, &RAssembling::hapus);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // The first load writes to both grids, the boxes and two buttons, so it has to come after they
    // are created.
    isi();
    ui::batasiIsian(this);
}

void RAssembling::isi(const std::optional<QString>& cari)
{
    // Emptied before the read: if the read fails, the window shows an empty list with its buttons
    // off instead of rows that may be out of date.
    daftar_.clear();
    ui::jalankanAtauLapor(this, [&] { daftar_ = assembling::daftarRecurring(db_, cari); });
    QVector<QStringList> baris;
    // The unit is shown for the full list; under a search that column stays blank.
    for (const assembling::Template& t : daftar_)
        baris.append({t.nomor, t.keterangan, t.kode, t.nama, teksAngka(t.jumlah), cari ? QString() : t.satuan});
    stok_ui::isiGrid(ListView1, baris);
    // The details, number and total are cleared after the list is refilled, so a row change during
    // the refill cannot leave a choice behind.
    stok_ui::isiGrid(flexgrid, {});
    Text2->clear();
    txttotal->clear();
    // With rows present the buttons are on even before a click, which is why ambil() and hapus()
    // check Text2 themselves.
    cmdambil->setEnabled(!daftar_.isEmpty());
    cmdhapus->setEnabled(!daftar_.isEmpty());
}

void RAssembling::klik(int baris)
{
    // A grid without a current row gives -1, and daftar_ may already be shorter than the row asked
    // for; either would index outside the list.
    if (baris < 0 || baris >= daftar_.size())
        return;
    const assembling::Template& t = daftar_[baris];
    ListView1->selectRow(baris);
    txttotal->setText(angka::standar(t.total));
    // Set before the lines are read: if that read fails, the template is still the chosen one,
    // shown with an empty detail grid.
    Text2->setText(t.nomor);
    QVector<assembling::Baris> rincian;
    ui::jalankanAtauLapor(this, [&] { rincian = assembling::rincianRecurring(db_, t.nomor); });
    QVector<QStringList> sel;
    for (int i = 0; i < rincian.size(); ++i) {
        const assembling::Baris& b = rincian[i];
        sel.append({QString::number(i + 1), t.nomor, b.kode, b.nama, teksAngka(b.jumlah), b.satuan,
                    angka::standar(b.harga), angka::standar(b.total)});
    }
    stok_ui::isiGrid(flexgrid, sel);
}

void RAssembling::ambil()
{
    if (Text2->text().isEmpty()) {
        ui::pesan(this, assembling::pesanPilihDulu(), ui::judulBawaan());
        return;
    }
    assembling::Ambilan a;
    // Caught here rather than through jalankanAtauLapor, so that an error of this kind gives one
    // fixed message. The window stays open with its choice, ready for another try.
    try {
        a = assembling::ambilRecurring(db_, Text2->text());
    } catch (const Galat&) {
        ui::pesan(this, QStringLiteral(" Ada Kesalahan Proses Silahkan di ulangi"), ui::judulBawaan(),
                  ui::Ikon::Kritis);
        return;
    }
    // The receiver gets the result before the missing material is looked at, so it is filled in
    // that case too. The window then stays open behind the warning; it closes by itself when no
    // material is missing.
    if (penerima_)
        penerima_(a);
    if (a.bahanHilang) {
        ui::pesan(this, assembling::pesanBahanTidakAda(*a.bahanHilang), ui::judulBawaan());
        return;
    }
    close();
}

void RAssembling::hapus()
{
    if (Text2->text().isEmpty()) {
        ui::pesan(this, assembling::pesanPilihDulu(), ui::judulBawaan());
        return;
    }
    if (!ui::konfirmasi(this, QStringLiteral("Anda Ingin Menghapus data Recurring ini ?")))
        return;
    ui::jalankanAtauLapor(this, [&] { assembling::hapusRecurring(db_, userId_, Text2->text()); });
    // Reloaded whether or not the delete went through, so the list shows what is stored. isi()
    // also empties Text2, so a second delete needs a new click.
    isi();
}

bool RAssembling::eventFilter(QObject* objek, QEvent* peristiwa)
{
    if (objek == Text1 && peristiwa->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(peristiwa);
        // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The search text is read before the box is emptied for the next search. Returning
            // true keeps the key from going any further.
            isi(Text1->text());
            Text1->clear();
            return true;
        }
    }
    return QWidget::eventFilter(objek, peristiwa);
}

}  // namespace selvantar
