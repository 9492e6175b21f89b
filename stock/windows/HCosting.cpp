/*
 * Loads costings of a date range into a header list and, for the row made active, reads that
 * costing's header and lines again into the detail grid. The number of the last costing loaded is
 * kept in the hidden Text3, which is what the detail print works from, so a costing has to be
 * picked before its note can be printed. Database reads and prints run through
 * ui::jalankanAtauLapor, and a failed read leaves the screen as it was. A new costing goes through
 * the opener given by the main window or, without one, into a window tracked here.
 */
#include "stock/windows/HCosting.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "masterdata/windows/model_daftar.h"
#include "platform/report/pratinjau.h"
#include "stock/costing.h"
#include "stock/windows/Costing.h"
#include "stock/windows/alat.h"
#include "ui/baris_aktif.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// The detail grid shows at least this many rows, more when a costing has more lines.
constexpr int barisRincianCosting = 200;

}  // namespace

// The cells built in isi_data and pilihBaris follow the order of these two column lists. A column
// added or moved here needs the same change there, above all the number in column 0, which
// pilihBaris reads back.
HCosting::HCosting(const QSqlDatabase& db, const Sesi& sesi, PembukaJendela bukaJendela, QWidget* induk)
    : DaftarDokumenStok(db, QStringLiteral("HCosting"), QStringLiteral("Daftar Costing"), QStringLiteral("Command3"),
                        {{QStringLiteral("No. Trans."), 1800},
                         {QStringLiteral("Tanggal"), 1200},
                         {QStringLiteral("No. Perkiraan"), 1300},
                         {QStringLiteral("Nama Perkiraan"), 2500},
                         {QStringLiteral("No Reff"), 1500},
                         {QStringLiteral("Keterangan"), 3000},
                         {QStringLiteral("Total"), 1500, true}},
                        {{QStringLiteral("No."), 400},
                         {QStringLiteral("Kode"), 1200},
                         {QStringLiteral("Nama Barang"), 3400},
                         {QStringLiteral("Jumlah"), 900, true},
                         {QStringLiteral("Satuan"), 1200},
                         {QStringLiteral("Harga Satuan"), 1400, true},
                         {QStringLiteral("Total"), 1400, true}},
                        barisRincianCosting, induk),
      sesi_(sesi), bukaJendela_(std::move(bukaJendela))
{
    Command3 = tombolTampilkan();
    txttotal = ui::kotak(QStringLiteral("txttotal"), this, true);
    txttotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text3 = ui::kotak(QStringLiteral("Text3"), this, true);
    Text3->hide();
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Costing Baru"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Cetak Detail"), this);
    Command4 = ui::tombol(QStringLiteral("Command4"), QStringLiteral("Cetak Daftar"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* bawah = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command4})
        bawah->addWidget(b);
    bawah->addStretch();
    bawah->addWidget(ui::label(QStringLiteral("Total "), this));
    bawah->addWidget(txttotal);
    bawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(frameTanggal());
    tata->addWidget(stok_ui::bingkai(QStringLiteral("Header Transaksi"), ListView1, this), 1);
    tata->addWidget(stok_ui::bingkai(QStringLiteral("Detail Transaksi"), flexgrid, this), 1);
    tata->addLayout(bawah);
    resize(1000, 640);

    // Connected before the first isi_data below, so a row that becomes active while the list is
    // filled already reaches pilihBaris.
    ui::ikutiBarisAktif(ListView1, [this](int baris) { pilihBaris(baris); });
    connect(Command1, &QPushButton::clicked, this, &HCosting::costingBaru);
    connect(Command2, &QPushButton::clicked, this, &HCosting::cetakDetail);
    connect(Command4, &QPushButton::clicked, this, &HCosting::cetakDaftar);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // The constructor makes this call itself, so it runs this class's isi_data even though the
    // method is virtual; a subclass override would not be reached from here.
    isi_data();
    ui::batasiIsian(this);
}

// The rows are built in full before the model gets them. If the read fails, the method returns
// before setel and the earlier list stays on screen.
void HCosting::isi_data()
{
    QVector<costing::Kepala> daftar;
    if (!ui::jalankanAtauLapor(this, [&] { daftar = costing::daftar(db_, DTPicker1->date(), DTPicker2->date()); }))
        return;
    QVector<QStringList> baris;
    baris.reserve(daftar.size());
    // Only the first ten characters of the stored date are parsed, the yyyy-MM-dd part, so a time
    // of day after it does not spoil the ISO parse.
    for (const costing::Kepala& k : daftar)
        baris.append({k.nomor, ui::teksTanggal(QDate::fromString(k.tanggal.left(10), Qt::ISODate)), k.kodePerkiraan,
                      k.perkiraan, k.noRef, k.keterangan, angka::standar(k.totals)});
    kepala_->setel(std::move(baris));
}

// Reads both parts of the costing before touching a widget. If either read fails, Text3, the total
// and the detail grid all still belong to the costing chosen before, and never to two different
// ones.
void HCosting::pilihBaris(int baris)
{
    // Stops a row index outside the list, such as the -1 Qt uses for no current row, before it is
    // used to fetch a number.
    if (!adaBaris(baris))
        return;
    const QString nomor = kepala_->baris(baris).value(0);
    std::optional<costing::Kepala> kepala;
    QVector<costing::Baris> daftarBaris;
    if (!ui::jalankanAtauLapor(this, [&] {
            kepala = costing::bacaKepala(db_, nomor);
            daftarBaris = costing::rincian(db_, nomor);
        }))
        return;
    Text3->setText(nomor);
    // A costing whose header is not found shows a total of 0 instead of keeping the previous
    // costing's total.
    txttotal->setText(angka::standar(kepala ? kepala->totals : 0));
    QVector<QStringList> isi;
    // The line number is the count of rows so far plus one: with isi empty the first line gets 1,
    // the next 2.
    for (const costing::Baris& b : daftarBaris)
        isi.append({QString::number(isi.size() + 1), b.kode, b.nama, angka::kuantitas(b.jumlah), b.satuan,
                    angka::standar(b.harga), angka::standar(b.total)});
    tampilkanRincian(std::move(isi));
}

void HCosting::cetakDetail()
{
    if (Text3->text().isEmpty()) {
        ui::pesan(this, QStringLiteral(" Pilih Transaksi terlebih dahulu.. "), ui::judulBawaan());
        return;
    }
    // The note is built from the database by the number in Text3, not from the grid's cells. The
    // setting that leaves prices out is read at each print, so a change to it counts from the next
    // note.
    ui::jalankanAtauLapor(this, [&] {
        platform::laporan::tampilkan(
            this, costing::nota(db_, Text3->text(), costing::notaTanpaHarga(db_), sesi_.namaUser));
    });
}

// The range comes from the date boxes as they stand at the click, not from the rows loaded, so
// dates changed since the last isi_data print a different range than the list shows.
void HCosting::cetakDaftar()
{
    ui::jalankanAtauLapor(this, [&] {
        platform::laporan::tampilkan(this, costing::laporanHarian(db_, DTPicker1->date(), DTPicker2->date(),
                                                                  Text1->text(), Text2->text()));
    });
}

void HCosting::costingBaru()
{
    // One costing window at a time: the main window brings an open one forward, as its menu does.
    if (bukaJendela_) {
        bukaJendela_(QStringLiteral("Costing"));
        return;
    }
    // costing_ is a QPointer, so it becomes null by itself once the window is deleted, and the
    // next click builds a new one. While the window lives, this block is skipped and the same
    // window is brought forward.
    if (!costing_) {
        costing_ = ui::buatJendela(QStringLiteral("Costing"), {&sesi_, nullptr, {}});
        if (!costing_)
            return;
        // Closing must delete the window, not just hide it; otherwise costing_ would stay set and
        // the next click would show the old window with its old contents.
        costing_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Serves both a window just made and one already open: show alone would not lift an open
    // window from behind others, nor give it the keyboard.
    costing_->show();
    costing_->raise();
    costing_->activateWindow();
}

}  // namespace selvantar
