/*
 * Lists sales invoices, lets the user tick some and writes them to a tax import file numbered from
 * a typed serial. `isi_faktur` fills `ListView1` for the chosen range, and each change of ticks
 * leads to `hitung_pilihan`, which refreshes the total and the count. `proses` then reads the
 * rows, their ticks and the serial box, builds the export in memory, asks for a file name and
 * writes. `simpan` stores the serial and its count separately; `proses` neither needs nor does
 * that save.
 */
#include "sales/windows/postingppnkeluaran.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "core/dokumen.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/sql.h"
#include "sales/efaktur.h"
#include "ui/daftar_centang.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

// List columns: the scratch row's id, then the invoice as listed.
enum Kolom { kId, kTanggal, kNomor, kKode, kNama, kTotal, kKredit, kPpn, kCaraBayar, kKeterangan };

}  // namespace

postingppnkeluaran::postingppnkeluaran(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : QWidget(induk, Qt::Window), db_(db), userId_(userId)
{
    setObjectName(QStringLiteral("postingppnkeluaran"));
    setWindowTitle(QStringLiteral("Export Faktur Pajak Keluaran"));
    // The window deletes itself once closed, so a pointer kept to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* frameRentang = new QGroupBox(this);
    Option1 = ui::pilihan(QStringLiteral("Option1"), QStringLiteral("Semua "), frameRentang);
    Option4 = ui::pilihan(QStringLiteral("Option4"), QStringLiteral("Dari"), frameRentang);
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), frameRentang);
    DTPicker3 = ui::pemilihTanggal(QStringLiteral("DTPicker3"), frameRentang);
    DTPicker2->setDate(jam::hariIni());
    DTPicker3->setDate(jam::hariIni());
    Command6 = ui::tombol(QStringLiteral("Command6"), QStringLiteral("Tampilkan"), frameRentang);
    auto* gr = new QHBoxLayout(frameRentang);
    gr->addWidget(Option1);
    gr->addWidget(Option4);
    gr->addWidget(DTPicker2);
    gr->addWidget(ui::label(QStringLiteral("Sampai"), frameRentang));
    gr->addWidget(DTPicker3);
    gr->addWidget(Command6);
    gr->addStretch();

    // The headings stand in the order of `Kolom`, ten of each, with the empty one over `kId`. A
    // column added or moved has to change in both, and in the order of the listing query, or
    // totals and search would read the wrong column.
    ListView1 = new ui::DaftarCentang({QString(), "Tanggal", "Nomor", "Kode Pelanggan", "Nama Pelanggan",
                                       "Total Penjualan", "Kredit", "PPN", "Cara Bayar", "Keterangan"},
                                      this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnWidth(kId, 20);
    Check1 = new QCheckBox(QStringLiteral("Pilih Semua"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    Text1 = ui::kotak(QStringLiteral("Text1"), this, true);
    Text3 = ui::kotak(QStringLiteral("Text3"), this, true);
    Text5 = ui::kotak(QStringLiteral("Text5"), this);
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();

    auto* frameSeri = new QGroupBox(this);
    txtNoSeri = ui::kotak(QStringLiteral("txtNoSeri"), frameSeri);
    txtNoSeri->setText(QStringLiteral("0"));
    txtNoSeri->setMaxLength(efaktur::digitSeri);
    txt_jml = ui::kotak(QStringLiteral("txt_jml"), frameSeri);
    txt_jml->setText(QStringLiteral("0"));
    txt_jml->setMaxLength(efaktur::digitSeri);
    cmd_simpan = ui::tombol(QStringLiteral("cmd_simpan"), QStringLiteral("Simpan"), frameSeri);
    auto* gs = new QGridLayout(frameSeri);
    gs->addWidget(ui::label(QStringLiteral("Nomor Seri Faktur Pajak"), frameSeri), 0, 0);
    gs->addWidget(txtNoSeri, 0, 1);
    gs->addWidget(ui::label(QStringLiteral("Jml NSFP"), frameSeri), 1, 0);
    gs->addWidget(txt_jml, 1, 1);
    gs->addWidget(cmd_simpan, 1, 2);

    Command9 = ui::tombol(QStringLiteral("Command9"), QStringLiteral("Proses"), this);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Keluar"), this);

    auto* utama = new QVBoxLayout(this);
    utama->addWidget(frameRentang);
    utama->addLayout(ui::barisPilihCari(Check1, Text5, this));
    utama->addWidget(ListView1, 1);
    auto* total = new QHBoxLayout;
    total->addWidget(P1, 1);
    total->addWidget(ui::label(QStringLiteral("Transaksi"), this));
    total->addWidget(Text3);
    total->addWidget(ui::label(QStringLiteral("Total :"), this));
    total->addWidget(Text1);
    utama->addLayout(total);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(frameSeri);
    bawah->addStretch();
    bawah->addWidget(Command9);
    bawah->addWidget(Command1);
    utama->addLayout(bawah);
    resize(1000, 650);

    // Serial numbers are whole numbers: the first is a code kept as typed, the other a count.
    ui::pasangSaringAngka(txtNoSeri, ui::SaringAngka::Polos, ui::BentukAngka::Tetap);
    ui::pasangSaringAngka(txt_jml, ui::SaringAngka::Polos, ui::BentukAngka::Ringkas);
    ui::pasangPilihSemua(txtNoSeri);
    ui::pasangPilihSemua(txt_jml);

    pilihBerkas = [this] {
        return ui::simpanSebagai(this, windowTitle(), QDir::homePath(),
                                 QStringLiteral("CSV Files (*.csv);;All Files (*.*)"));
    };

    // Both radio buttons share one parent and so exclude each other: choosing `Option4` switches
    // `Option1` off, which also fires `toggled`. One connection therefore covers both choices.
    connect(Option1, &QRadioButton::toggled, this, &postingppnkeluaran::aturRentang);
    connect(Command6, &QPushButton::clicked, this, &postingppnkeluaran::isi_faktur);
    connect(ListView1, &ui::DaftarCentang::centangBerubah, this, &postingppnkeluaran::hitung_pilihan);
    // `clicked` comes from the user only, unlike `toggled`, so the `setChecked` in `isi_faktur`
    // does not pass through here and leaves the rows' ticks alone.
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) { ListView1->setSemuaCentang(on); });
    connect(Text5, &QLineEdit::returnPressed, this, &postingppnkeluaran::cariData);
    connect(cmd_simpan, &QPushButton::clicked, this, &postingppnkeluaran::simpan);
    connect(Command9, &QPushButton::clicked, this, &postingppnkeluaran::proses);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    // The connections are already in place, so this check may run `aturRentang` by signal; the
    // direct call after it sets the date boxes even if no signal came.
    Option1->setChecked(true);
    aturRentang();
    hitung_pilihan();
    ui::batasiIsian(this);
}

void postingppnkeluaran::aturRentang()
{
    const bool semua = Option1->isChecked();
    DTPicker2->setEnabled(!semua);
    DTPicker3->setEnabled(!semua);
}

void postingppnkeluaran::isi_faktur()
{
    Text5->clear();
    // `nullopt` means no date limit. With "Dari" chosen, the two dates go along as they stand;
    // their order is not checked here.
    const std::optional<efaktur::Rentang> rentang =
        Option4->isChecked() ? std::optional(efaktur::Rentang{DTPicker2->date(), DTPicker3->date()}) : std::nullopt;
    // A range of 0 to 0 turns the bar into a busy indicator, as no row count is known yet.
    P1->setRange(0, 0);
    P1->show();
    // The order matters: `isiDaftar` prepares the rows under this user's id, and the query then
    // reads them back with the same id. An error in either step is reported and makes `berhasil`
    // false.
    const bool berhasil = ui::jalankanAtauLapor(this, [&] {
        efaktur::isiDaftar(db_, userId_, rentang);
        QSqlQuery q = sql::jalankan(db_, efaktur::perintahDaftar(), {userId_});
        ListView1->isi(q, {kTotal, kKredit, kPpn});
    });
    P1->hide();
    // A failed step leaves no list that could pass for a complete one.
    if (!berhasil)
        ListView1->kosongkan();
    Check1->setChecked(true);
    // Run after a filled and after an emptied list alike, so the figures match what is shown.
    hitung_pilihan();
}

void postingppnkeluaran::hitung_pilihan()
{
    Text1->setText(angka::standar(ListView1->jumlahKolom(kTotal)));
    Text3->setText(QString::number(ListView1->jumlahDicentang()));
}

void postingppnkeluaran::cariData() { ListView1->cariAtauLapor(Text5->text(), kNama); }

// A `Ditolak` is shown in its own words, while a `Galat` gets the fixed text of
// `pesanSimpanGagal`. Both return early, so the success message appears only when `simpanSeri`
// threw neither.
void postingppnkeluaran::simpan()
{
    try {
        efaktur::simpanSeri(db_, userId_, txtNoSeri->text(), txt_jml->text());
    } catch (const dokumen::Ditolak& d) {
        // The right cut since the window opened: said as every refused save says it.
        ui::pesan(this, d.pesan(), QStringLiteral("Pesan"));
        return;
    } catch (const Galat&) {
        ui::pesan(this, efaktur::pesanSimpanGagal(), QStringLiteral("Pesan"));
        return;
    }
    ui::pesan(this, QStringLiteral(" Berhasil di simpan ... "), ui::judulBawaan());
}

// The checks run from cheap to costly: rows present, serial readable, export built, file name
// given, file written. Each failure ends the run there, and the window stays open with its ticks
// and serial for another try.
void postingppnkeluaran::proses()
{
    if (ListView1->jumlahBaris() == 0) {
        ui::pesan(this, QStringLiteral(" Tidak ada data...."), ui::judulBawaan());
        return;
    }
    // Read from the box, not from what `simpan` stored, so an unsaved serial counts too.
    const std::optional<qint64> seri = efaktur::bacaSeri(txtNoSeri->text());
    if (!seri) {
        ui::pesan(this, efaktur::pesanSeriSalah(), QStringLiteral("Pesan"));
        txtNoSeri->setFocus();
        return;
    }
    QVector<efaktur::Pilihan> daftar;
    // Every row goes along with its tick, not just the ticked ones. With three rows and the second
    // unticked, `daftar` has three entries whose flags are true, false, true, and it is left to
    // `susun` to use them.
    for (int b = 0; b < ListView1->jumlahBaris(); ++b)
        daftar.append({ListView1->teks(b, kNomor), ListView1->dicentang(b)});
    efaktur::Ekspor ekspor;
    // Built before the file dialog opens, so a failure here is reported without asking for a name
    // first. `*seri` is valid because an empty value has returned above.
    if (!ui::jalankanAtauLapor(this, [&] { ekspor = efaktur::susun(db_, daftar, *seri); }))
        return;
    const QString berkas = pilihBerkas();
    // An empty name is a cancelled dialog: it ends quietly and no file is written.
    if (berkas.isEmpty())
        return;
    if (!ui::jalankanAtauLapor(this, [&] { efaktur::tulis(berkas, ekspor); }))
        return;
    // Gathered only after the file is written. Each non-empty group adds its heading and then its
    // entries, and all go into one message; if only `npwpDiganti` has content, only that heading
    // appears. With all three empty, the run ends without a message.
    QStringList catatan;
    if (!ekspor.dibersihkan.isEmpty())
        catatan << QStringLiteral(
                       "Koma, tanda kutip atau ganti baris di dalam isian ini ditulis sebagai spasi, huruf yang tidak "
                       "dapat ditulis di file ini sebagai \"?\":")
                << ekspor.dibersihkan;
    if (!ekspor.npwpDiganti.isEmpty())
        catatan << QStringLiteral("NPWP pelanggan ini bukan 15 angka, ditulis 000000000000000:")
                << ekspor.npwpDiganti;
    if (!ekspor.dilewati.isEmpty())
        catatan << QStringLiteral("Faktur ini tidak ditulis:") << ekspor.dilewati;
    if (!catatan.isEmpty())
        ui::pesan(this, catatan.join(QLatin1Char('\n')), ui::judulBawaan());
}

}  // namespace selvantar
