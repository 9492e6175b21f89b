/*
 * Runs the window in which materials are turned into a finished item. The controls hold the
 * working document: dokumen() collects them into one assembling::Produksi for saving or for a
 * template, and ambil writes a template back into them. Changes in the grid update the material
 * sum, while changes in the total or the quantity recompute the unit cost through signals. simpan
 * checks, asks and then stores, and its success makes "Simpan Recurring" available; baru returns
 * the window to the unsaved state. The grid, the number and the saving steps come from
 * JendelaDokumenStok.
 */
#include "stock/windows/Produksi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/simpan.h"
#include "masterdata/kartu_stok.h"
#include "masterdata/windows/Dbarang3.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/kendali.h"
#include "stock/windows/RAssembling.h"
#include "stock/windows/alat.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "ui/tanya_tutup.h"

namespace selvantar {

namespace {

QLineEdit* kotakKanan(const QString& nama, QWidget* induk, bool bacaSaja)
{
    QLineEdit* k = ui::kotak(nama, induk, bacaSaja);
    k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return k;
}

}  // namespace

Produksi::Produksi(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : JendelaDokumenStok(db, sesi, QStringLiteral("Produksi"), QStringLiteral("Proses Produksi"), induk)
{
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // Starting at rowCount() puts the group below the rows the header layout already has.
    kendali::BarisIsian{tataKepala(), this, tataKepala()->rowCount()}.tambah(QStringLiteral("Pilih Group"), Combo2);
    Label13 = ui::label(QString(), this, QStringLiteral("Label13"));
    // The clock label is also a data source: dokumen() takes the document's time from it.
    Timer1 = kendali::pasangJam(Label13, this);

    auto* hasil = new QGroupBox(QStringLiteral("Pilih nama barang yang akan dihasilkan beserta jumlahnya"), this);
    hasil->setObjectName(QStringLiteral("Frame2"));
    Text3 = ui::kotak(QStringLiteral("Text3"), hasil, true);
    Text4 = ui::kotak(QStringLiteral("Text4"), hasil, true);
    Text5 = kotakKanan(QStringLiteral("Text5"), hasil, false);
    Text6 = ui::kotak(QStringLiteral("Text6"), hasil, true);
    Text7 = kotakKanan(QStringLiteral("Text7"), hasil, true);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Hasil"), hasil);
    kendali::pasangEnterMengklik(Command1);
    auto* tataHasil = new QGridLayout(hasil);
    const QStringList judul{QStringLiteral("Kode"), QStringLiteral("Nama Barang"), QStringLiteral("Jumlah"),
                            QStringLiteral("Satuan"), QStringLiteral("Harga Satuan")};
    const QList<QLineEdit*> kotakHasil{Text3, Text4, Text5, Text6, Text7};
    for (int i = 0; i < kotakHasil.size(); ++i) {
        tataHasil->addWidget(ui::label(judul[i], hasil), 0, i);
        tataHasil->addWidget(kotakHasil[i], 1, i);
    }
    tataHasil->setColumnStretch(1, 3);
    tataHasil->addWidget(Command1, 1, kotakHasil.size());
    ui::pasangSaringAngka(Text5, ui::SaringAngka::Titik, ui::BentukAngka::Ringkas);
    // Installed after the number filter, so "=" reaches this window before the filter drops it.
    Text5->installEventFilter(this);
    for (QLineEdit* k : {Text5, txtref, txtket})
        ui::pasangPilihSemua(k);

    GridStok::Opsi opsi;
    opsi.pilih = Dbarang3::Pilih::Produksi;
    opsi.lokasiStok = []() -> std::optional<kartu::Lokasi> { return kartu::Lokasi::Gudang; };
    // The materials are checked against the warehouse as asked: 10.4 with 10 there is short.
    opsi.permintaan = mutasi::Permintaan::Tepat;
    // A function rather than a value, because the finished item is chosen later and can change;
    // each call reads the code Text3 holds at that moment.
    opsi.kodeProduk = [this] { return Text3->text(); };
    opsi.keluarHpp = true;
    pasangGrid(opsi);

    Text8 = ui::kotak(QStringLiteral("Text8"), this, true);
    Text8->hide();
    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Proses"), this);
    cmdbaru = ui::tombol(QStringLiteral("cmdbaru"), QStringLiteral("Transaksi Baru"), this);
    CmdCetak = ui::tombol(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Ambil Recurring"), this);
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Simpan Recurring"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    QGroupBox* bantuan = stok_ui::bantuan(QStringLiteral("Apa itu Assembling ? "),
                                          QStringLiteral("Assembling adalah proses membuat sebuah barang jadi yang "
                                                         "terdiri dari satu atau beberapa bahan baku"),
                                          this);
    bantuan->layout()->addWidget(Label13);

    auto* atas = new QHBoxLayout;
    atas->addLayout(tataKepala(), 3);
    atas->addWidget(bantuan, 2);
    QHBoxLayout* bawah =
        stok_ui::barisBawah(this, {Command2, Command3, cmdsimpan, cmdbaru, CmdCetak, cmdkeluar}, txttotal);
    QGroupBox* detail = stok_ui::bingkai(
        QStringLiteral("                                                                         Detail Bahan Baku"), grid,
        this);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(hasil);
    tata->addWidget(detail, 1);
    tata->addLayout(bawah);
    resize(1000, 700);

    ikat({Text5});

    connect(grid, &GridStok::totalBerubah, this, &Produksi::jumlahkanBahan);
    // The unit cost shown is the one the save values the receipt at: material total ÷ quantity,
    // kept current as either changes, Enter or not.
    connect(txttotal, &QLineEdit::textChanged, this, &Produksi::hitungHargaSatuan);
    connect(Text5, &QLineEdit::textChanged, this, &Produksi::hitungHargaSatuan);
    connect(Command1, &QPushButton::clicked, this, &Produksi::bukaHasil);
    connect(Command2, &QPushButton::clicked, this, &Produksi::bukaRecurring);
    connect(Command3, &QPushButton::clicked, this, &Produksi::simpanRecurring);

    // Comes after the controls and connections exist, because baru writes to them. The groups are
    // loaded here and not in baru, so a new transaction keeps the chosen group.
    baru();
    isiGrup();
}

void Produksi::isiGrup()
{
    QStringList nama;
    if (!ui::jalankanAtauLapor(this, [&] { nama = assembling::namaGrupAktif(db_); }))
        return;
    Combo2->clear();
    if (nama.isEmpty()) {
        // The combo gets an entry even without an active group, and dokumen() then reports "-" as
        // the group.
        Combo2->addItem(QStringLiteral("-"));
        ui::pesan(this, assembling::pesanTidakAdaGrupAktif(), QStringLiteral("Pesan"));
        return;
    }
    Combo2->addItems(nama);
    Combo2->setCurrentIndex(0);
}

void Produksi::baru()
{
    kosongkanDokumen();
    txtket->setText(QStringLiteral("Assembling"));
    Text8->setText(QStringLiteral("0"));
    for (QLineEdit* k : {Text3, Text4, Text6, Text7})
        k->clear();
    Text5->setText(QStringLiteral("1"));
    tulisNomor(assembling::kPrefix);
    // An unsaved document may take a template but cannot be kept as one; simpan reverses both
    // buttons after a successful save.
    Command2->setEnabled(true);
    Command3->setEnabled(false);
    siapDiisi();
}

// Grid rows count from 1 up to and including jumlahBaris(). Lines of 2, 3 and 0.5 sum to 5.5,
// which is formatted into Text8 for the "=" key.
void Produksi::jumlahkanBahan()
{
    double jumlah = 0;
    for (int r = 1; r <= grid->jumlahBaris(); ++r)
        jumlah += grid->jumlah(r);
    Text8->setText(angka::kuantitas(jumlah));
}

// Works from the texts on screen, so the total enters as displayed. A total of 30 with a quantity
// of 4 gives a unit cost of 7.5.
void Produksi::hitungHargaSatuan()
{
    Text7->setText(angka::standar(assembling::hargaSatuan(angka::baca(txttotal->text()), ui::bacaKotak(Text5))));
}

void Produksi::jumlahDariBahan()
{
    Text5->setText(Text8->text());
    // setText emits textChanged only when the text differs, so this call refreshes the cost even
    // if the quantity already equalled the sum.
    hitungHargaSatuan();
    focusNextChild();
}

// Enter accepts the quantity and moves on, except for 0, which cannot divide the material total:
// then the message shows, the box is reset to "0" and the focus stays in it.
void Produksi::enterJumlah()
{
    if (angka::sama(ui::bacaKotak(Text5), 0)) {
        ui::pesan(this, assembling::pesanJumlahSalah(), ui::judulBawaan());
        Text5->setText(QStringLiteral("0"));
        hitungHargaSatuan();
        Text5->setFocus();
        return;
    }
    hitungHargaSatuan();
    focusNextChild();
}

// Returning true consumes the key: "=" is never typed into the quantity, and Enter gets no further
// handling. The "=" is recognised by the character produced, not by a key code, so it works on any
// keyboard layout; Key_Enter is the one on the numeric keypad.
bool Produksi::eventFilter(QObject* objek, QEvent* peristiwa)
{
    if (objek == Text5 && peristiwa->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(peristiwa);
        if (k->text() == QLatin1String("=")) {
            jumlahDariBahan();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            enterJumlah();
            return true;
        }
    }
    return QWidget::eventFilter(objek, peristiwa);
}

void Produksi::bukaHasil()
{
    // The pick arrives later through the callback, when this window may already be gone; the
    // QPointer is null in that case and the pick is dropped.
    QPointer<Produksi> saya(this);
    Dbarang3::buka(
        this, Dbarang3::Pilih::Produksi2,
        [saya](const Dbarang3::Terpilih& t) {
            if (!saya)
                return;
            saya->Text3->setText(t.barang.kode);
            saya->Text4->setText(t.barang.nama);
            // Has to come before Text7 is written. Changing the quantity recomputes the unit cost,
            // which is 0 without materials and would overwrite the item's own cost. For the same
            // reason that cost lasts only until the quantity or the total changes.
            saya->Text5->setText(QStringLiteral("1"));
            saya->Text6->setText(t.barang.nunit);
            // Before any material the item's own cost stands in; with materials, their cost.
            if (saya->grid->jumlahBaris() == 0)
                saya->Text7->setText(angka::standar(t.barang.hpp));
            saya->Text5->setFocus();
        },
        {.sesi = &sesi_}, db_);
}

// The quantity is parsed into a number, while the unit cost is passed on as the text shown in
// Text7.
assembling::Produksi Produksi::dokumen() const
{
    assembling::Produksi p;
    p.nomor = txtnomor->text();
    p.tanggal = DTPicker1->date();
    p.noRef = txtref->text();
    p.keterangan = txtket->text();
    p.kode = Text3->text();
    p.nama = Text4->text();
    p.jumlah = ui::bacaKotak(Text5);
    p.satuan = Text6->text();
    p.teksHarga = Text7->text();
    p.grup = Combo2->currentText();
    p.waktu = kartu::teksWaktu(kendali::waktuJam(Label13));
    p.baris = grid->baris();
    return p;
}

void Produksi::simpan()
{
    if (!grid->angkaTerbaca())
        return;
    // Taken once, so the check, the question, the stock test and the save all work on the same
    // values, whatever the controls show in between.
    const assembling::Produksi p = dokumen();
    if (!ui::jalankanAtauLapor(this, [&] { assembling::periksa(db_, p); }))
        return;
    if (!ui::konfirmasi(this, assembling::tanyaProses(), QStringLiteral("PESAN")))
        return;
    // Two answers are kept apart: jalankanAtauLapor returns whether the reading worked, and nol
    // receives its result. Either a failed reading or a true nol ends the save before anything is
    // written.
    bool nol = false;
    if (!ui::jalankanAtauLapor(this, [&] { nol = assembling::stokAkhirNol(db_, p); }))
        return;
    if (nol) {
        ui::pesan(this, assembling::pesanStokAkhirNol(), ui::judulBawaan());
        return;
    }
    // The lambda returns the number the document was stored under, which may differ from the one
    // shown while typing. On failure the method leaves here, so the buttons stay as for an unsaved
    // document and "Proses" can be tried again.
    if (!simpanDokumen({}, [&](Simpanan& s) { return assembling::simpan(s, p).nomor; }))
        return;
    tampilkanBarisTersimpan(costing::TabelBaris::Produksi);
    Command2->setEnabled(false);
    Command3->setEnabled(true);
}

void Produksi::cetak()
{
    // The note is looked up in the database by the number in txtnomor; the other fields of the
    // window play no part in it.
    tampilkanNota([&] { return assembling::nota(db_, txtnomor->text()); });
}

void Produksi::simpanRecurring()
{
    if (!grid->angkaTerbaca())
        return;
    const assembling::Produksi p = dokumen();
    // The button is switched off only after a successful save, so a failed one can be repeated
    // while a stored template is not saved twice by a second click.
    if (jalankanSimpan([&] { assembling::simpanRecurring(db_, sesi_.userId, p); }))
        Command3->setEnabled(false);
}

void Produksi::bukaRecurring()
{
    QPointer<Produksi> saya(this);
    // The template list calls back when a template is taken. The guard drops the call if this
    // window no longer exists, and the list deletes itself when closed.
    auto* w = new RAssembling(db_, sesi_.userId, [saya](const assembling::Ambilan& a) {
        if (saya)
            saya->ambil(a);
    }, this);
    w->setWindowFlag(Qt::Dialog);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void Produksi::ambil(const assembling::Ambilan& a)
{
    // A recurring assembly replaces the materials: lines not saved are asked about first.
    if (!ui::bolehBuangIsian(this))
        return;
    // The reference belongs to a single document, so it is reset instead of being taken from the
    // template.
    txtref->setText(QStringLiteral("-"));
    txtket->setText(a.kepala.keterangan);
    Text3->setText(a.kepala.kode);
    Text4->setText(a.kepala.nama);
    // No unit cost is copied from the template. Text7 follows through the textChanged connections
    // of Text5 and txttotal as the quantity and the lines are filled in.
    Text5->setText(angka::kuantitas(a.kepala.jumlah));
    Text6->setText(a.kepala.satuan);
    // With a material missing, the header and the finished item stay filled in but the grid is
    // emptied, so no partial list of materials can be mistaken for the whole template.
    if (a.bahanHilang) {
        grid->baru();
        return;
    }
    grid->isi(a.baris);
}

}  // namespace selvantar
