// Building a page of the cash-bank window: the description of each page (its names, captions and
// hover texts), its controls and layout, and its signals.
#include "cashbank/windows/Tkas.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "cashbank/windows/Tkas_bersama.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/tanya_tutup.h"

namespace selvantar {

using kasbank::Buku;
using namespace jendela_kas;

namespace {

// Names, captions and hover texts of one page: the two pages are built from these.
struct Uraian {
    // Both tables below fill these fields with designated initialisers, which C++ accepts only in
    // declaration order. A new field therefore goes at the same place here and in the two tables;
    // a text left out of a table compiles and becomes a null pointer.
    Buku buku;
    const char* frame;
    const char* judul;
    const char* nomor;
    const char* tanggal;
    const char* tipTanggal;
    const char* teksTanggal;
    const char* tipTeksTanggal;
    const char* ref;
    const char* tipRef;
    const char* ket;
    const char* tipKet;
    const char* frameArah;
    const char* masuk;
    const char* teksMasuk;
    const char* keluar;
    const char* teksKeluar;
    const char* tipArah;
    const char* grid;
    const char* kode;
    const char* tipKode;
    const char* jumlah;
    const char* tipJumlah;
    const char* hapus;
    const char* tipHapus;
    const char* total;
    const char* frameJob;
    const char* cekJob;
    const char* comboJob;
    const char* pilihJob;
    const char* kodeJob;
    const char* namaJob;
    const char* grupJob;
    const char* nomorJc;
    const char* pemanggilJob;  // the job picker's button for this page
    const char* simpan;
    const char* tipSimpan;
    const char* baru;
    const char* tipBaru;
    const char* cetak;
    const char* keluarTombol;
    const char* frameCetak;
    const char* validasi;
    const char* tandaTerima;
    const char* cetakFrame;
    const char* batal;
    int ambang;  // the editors go down to the top row + ambang, then the grid scrolls
};

// The strings reach the widgets exactly as written, leading and trailing blanks included. The
// short names become Qt object names, so changing one changes what a lookup by name or a style
// sheet finds.
const Uraian uraianKas{
    .buku = Buku::Kas,
    .frame = "Frame1",
    .judul = "Isi Transaksi Kas",
    .nomor = "txtnomor",
    .tanggal = "DTPicker1",
    .tipTanggal = " Pilih tanggal transaksi",
    .teksTanggal = "Text2",
    .tipTeksTanggal = " Pilih tanggal trnasaksi dengan menkan tombol sebelah kanan ",
    .ref = "txtref",
    .tipRef = " Tulis No referensi atau no KK/KM disini ",
    .ket = "txtket",
    .tipKet = " Tulis keterangan kas keluar / Masuk untuk apa atau dari mana ",
    .frameArah = "Frame2",
    .masuk = "Option1",
    .teksMasuk = "Kas Masuk",
    .keluar = "Option2",
    .teksKeluar = "Kas Keluar",
    .tipArah = " Pilih transaksi Kas Masuk atau Kas Keluar  ",
    .grid = "flexgrid",
    .kode = "tkode",
    .tipKode = " Tekan Enter untuk  memilih perkiraan ( Biaya atau pendapatan) ",
    .jumlah = "txtjumlah",
    .tipJumlah = " Tulis jumlah yang masuk/ yang keluar ",
    .hapus = "tombol",
    .tipHapus = " Tombol untuk menghapus satu baris",
    .total = "txttotal",
    .frameJob = "Frame3",
    .cekJob = "Check1",
    .comboJob = "Combo2",
    .pilihJob = "Command9",
    .kodeJob = "Text1",
    .namaJob = "txtKerja",
    .grupJob = "txtGroup",
    .nomorJc = "txtnomor1",
    .pemanggilJob = "CmdPilihKas",
    .simpan = "cmdsimpan",
    .tipSimpan = " Simpan Transaksi diatas",
    .baru = "Command2",
    .tipBaru = " Buat transaksi Kas masuk atau kas keluar baru ",
    .cetak = "Command1",
    .keluarTombol = "cmdkeluar",
    .frameCetak = "Frame5",
    .validasi = "Option4",
    .tandaTerima = "Option3",
    .cetakFrame = "Command5",
    .batal = "Command6",
    .ambang = 7,
};

// Same fields as the cash table, with names of their own so that both pages can live in one
// window. The boxes for the bank itself have no entry here: buatHalaman() names them directly,
// because the cash page has none.
const Uraian uraianBank{
    .buku = Buku::Bank,
    .frame = "Frame1b",
    .judul = "Isi Transaksi Bank",
    .nomor = "txtnomorb",
    .tanggal = "DTPicker1b",
    .tipTanggal = " Pilih tanggal transaksi ",
    .teksTanggal = "Text2b",
    .tipTeksTanggal = " Pilih tanggal transaksi dengan menekan tombol sebelah kanan ",
    .ref = "txtrefb",
    .tipRef = " Tulis no referensi disini (atau no BK/BM)",
    .ket = "txtketb",
    .tipKet = " Tulis keterangan keperluan dari Bank Masuk atau Bank keluar tersebut",
    .frameArah = "Frame2b",
    .masuk = "Optbank1",
    .teksMasuk = "Bank Masuk",
    .keluar = "Optbank2",
    .teksKeluar = "Bank Keluar",
    .tipArah = " Pilih Bank Masuk atau Bank keluar ",
    .grid = "flexgridb",
    .kode = "tkodeb",
    .tipKode = " Pilih nomer perkiraan lawan dari Bank ",
    .jumlah = "txtjumlahb",
    .tipJumlah = " Tulis Jumlah disini ",
    .hapus = "tombolb",
    .tipHapus = " Tombol untuk menghapus satu baris ",
    .total = "txttotalb",
    .frameJob = "Frame7",
    .cekJob = "Check2",
    .comboJob = "Combo3",
    .pilihJob = "Command10",
    .kodeJob = "Text3",
    .namaJob = "txtkerja1",
    .grupJob = "TxtGroup1",
    .nomorJc = "txtnomor2",
    .pemanggilJob = "CmdPilihBank",
    .simpan = "cmdsimpanb",
    .tipSimpan = " Simpan transaksi diatas ",
    .baru = "Command4",
    .tipBaru = " Buat transaksi Bank yang baru ",
    .cetak = "Command3",
    .keluarTombol = "cmdkeluarb",
    .frameCetak = "Frame6",
    .validasi = "Option5",
    .tandaTerima = "Option6",
    .cetakFrame = "Command8",
    .batal = "Command7",
    .ambang = 6,
};

// Hands back the pointer it was given in its own type, so a widget can be made, given its hover
// text and stored in its typed field in one expression without a cast.
template <typename W>
W* denganTip(W* w, const char* tip)
{
    w->setToolTip(QString::fromUtf8(tip));
    return w;
}

QString n(const char* nama) { return QString::fromUtf8(nama); }

// The direction ("Masuk" or "Keluar") comes before the reference, on the keyboard's way from the
// date (and the bank) to the lines. Tab and Enter land on the one chosen, also when the window
// chose it (a new document goes back to "Masuk"): Qt sends them to the one last in focus.
template <class Halaman>
void arahDiJalanKeyboard(Halaman& h)
{
    // While neither button is checked, as on a page just built, "Masuk" counts as the chosen one,
    // so the Tab chain has a stop here from the start.
    QRadioButton* dipilih = h.keluar->isChecked() ? h.keluar : h.masuk;
    QRadioButton* lain = dipilih == h.masuk ? h.keluar : h.masuk;
    // Only the Tab bit changes, so a mouse click still gives focus to the other button. With
    // "Keluar" checked and both at StrongFocus (11), "Keluar" stays at 11 and "Masuk" drops to 10.
    // Since the roles swap with every choice, the bit has to be set on one and cleared on the
    // other each time.
    dipilih->setFocusPolicy(Qt::FocusPolicy(dipilih->focusPolicy() | Qt::TabFocus));
    lain->setFocusPolicy(Qt::FocusPolicy(lain->focusPolicy() & ~Qt::TabFocus));
}

}  // namespace

// Makes the widgets first, then the layouts, then the tab order, and returns the page by value. No
// signal of the window is connected here, because the Halaman has not reached its final place yet;
// ikatHalaman() does that afterwards. The widgets hang under this window through their parents, so
// Qt deletes them with it.
Tkas::Halaman Tkas::buatHalaman(Buku buku)
{
    const Uraian& u = buku == Buku::Kas ? uraianKas : uraianBank;
    Halaman h;
    h.buku = buku;
    h.pemanggilJob = n(u.pemanggilJob);
    h.frame = new QGroupBox(n(u.judul), this);
    h.frame->setObjectName(n(u.frame));
    h.frame->setAutoFillBackground(true);
    QWidget* f = h.frame;

    h.nomor = ui::kotak(n(u.nomor), f, true);
    h.tanggal = denganTip(ui::pemilihTanggal(n(u.tanggal), f), u.tipTanggal);
    h.teksTanggal = denganTip(ui::kotak(n(u.teksTanggal), f, true), u.tipTeksTanggal);
    h.ref = denganTip(ui::kotak(n(u.ref), f), u.tipRef);
    h.ket = denganTip(ui::kotak(n(u.ket), f), u.tipKet);

    h.frameArah = new QGroupBox(QStringLiteral("Tipe Transaksi"), f);
    h.frameArah->setObjectName(n(u.frameArah));
    // The two buttons share the group box as parent, which is what makes Qt treat them as
    // exclusive. The print choice further down has its own parent, so picking a slip never changes
    // the direction.
    h.masuk = denganTip(new QRadioButton(n(u.teksMasuk), h.frameArah), u.tipArah);
    h.masuk->setObjectName(n(u.masuk));
    h.keluar = denganTip(new QRadioButton(n(u.teksKeluar), h.frameArah), u.tipArah);
    h.keluar->setObjectName(n(u.keluar));
    auto* arah = new QVBoxLayout(h.frameArah);
    arah->addWidget(h.masuk);
    arah->addWidget(h.keluar);

    // The grid gets its full number of rows at once. The same barisMaks goes to the line editor
    // below, and the two must stay equal or the editor and the grid would disagree about the last
    // row.
    h.grid = new QTableWidget(barisMaks, JumlahKolom, f);
    h.grid->setObjectName(n(u.grid));
    h.grid->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("No. Perkiraan"),
                                       QStringLiteral("Nama Perkiraan"), QStringLiteral("Jumlah")});
    h.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    h.grid->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab in a line box moves the focus on (and so leaves the box), never the grid's current cell.
    h.grid->setTabKeyNavigation(false);
    h.grid->verticalHeader()->hide();
    h.grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    h.grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every even line shaded in the button face colour.
    QPalette warnaGrid = h.grid->palette();
    // Alternating rows are painted with the AlternateBase colour, so that role is overwritten in a
    // copy of the grid's palette, which is then set back. Nothing outside the grid changes colour.
    warnaGrid.setColor(QPalette::AlternateBase, warnaGrid.color(QPalette::Button));
    h.grid->setPalette(warnaGrid);
    h.grid->setAlternatingRowColors(true);
    // Widths in twips, at 15 to the pixel for digits 6 pixels wide, grown with the font in use.
    const int lebar[] = {500, 1300, 3325, 1500};
    // The ten digits at 6 pixels each give 60 pixels and so a scale of 1. A font that needs 90
    // pixels gives 1.5, and a narrower font stays at 1, so the columns never shrink below their
    // base widths.
    const double skala = std::max(1.0, h.grid->fontMetrics().horizontalAdvance(QStringLiteral("0123456789")) / 60.0);
    int lebarGrid = 0;
    // The loop reads one width per column, so a column added to the enumeration needs its entry in
    // lebar as well, or the read runs past the array.
    for (int k = 0; k < JumlahKolom; ++k) {
        // The division by 15 is between integers and drops the rest before scaling: 500, 1300,
        // 3325 and 1500 become 33, 86, 221 and 100 pixels, 440 together. At a scale of 1.5 they
        // are 49, 129, 331 and 150, or 659 together.
        h.grid->setColumnWidth(k, static_cast<int>(lebar[k] / 15 * skala));
        lebarGrid += h.grid->columnWidth(k);
    }
    // Room for the vertical scroll bar is added even while it is hidden, so the columns still fit
    // side by side once it appears.
    h.grid->setMinimumWidth(lebarGrid + h.grid->verticalScrollBar()->sizeHint().width() + 4);
    // The shown numbers count from 1 while grid rows count from 0. The save's messages name a line
    // by the same count from 1.
    for (int r = 0; r < barisMaks; ++r)
        h.grid->setItem(r, KNo, new QTableWidgetItem(QString::number(r + 1)));

    // Cell positions are given in the viewport's coordinates, and a child is clipped to its
    // parent. Boxes parented to the grid itself would be off by the height of the header and could
    // be drawn over it.
    QWidget* layar = h.grid->viewport();
    h.kode = denganTip(ui::kotak(n(u.kode), layar), u.tipKode);
    h.jumlah = denganTip(ui::kotak(n(u.jumlah), layar), u.tipJumlah);
    h.jumlah->setAlignment(Qt::AlignRight);
    ui::pasangSaringAngka(h.jumlah, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
    h.hapus = denganTip(ui::tombol(n(u.hapus), QStringLiteral("X"), layar), u.tipHapus);
    // The editor is handed the grid, both boxes and the delete button, so these must exist before
    // it. Each box is paired with the column it edits; the account name column is among the data
    // columns but has no box, so it cannot be typed into here.
    h.editor = new ui::EditorBaris({.grid = h.grid,
                                    .kotak = {{h.kode, KPerkiraan, true}, {h.jumlah, KJumlah, true}},
                                    .tombolHapus = h.hapus,
                                    .kolomHapus = KNo,
                                    .kolomData = {KPerkiraan, KNama, KJumlah},
                                    .ambang = u.ambang,
                                    .barisMaks = barisMaks},
                                   this);

    h.total = ui::kotakJumlah(n(u.total), f);

    h.frameJob = new QGroupBox(QStringLiteral("Job Costing"), f);
    h.frameJob->setObjectName(n(u.frameJob));
    h.cekJob = new QCheckBox(QStringLiteral("Pilih Alokasi Biaya (Job Costing)"), h.frameJob);
    h.cekJob->setObjectName(n(u.cekJob));
    h.comboJob = new QComboBox(h.frameJob);
    h.comboJob->setObjectName(n(u.comboJob));
    h.pilihJob = ui::tombol(n(u.pilihJob), QStringLiteral("Pilih"), h.frameJob);
    h.kodeJob = ui::kotak(n(u.kodeJob), h.frameJob, true);
    h.namaJob = ui::kotak(n(u.namaJob), h.frameJob, true);
    h.grupJob = ui::kotak(n(u.grupJob), h.frameJob, true);
    // This box is placed in no layout. It holds its text out of sight, and if it were shown it
    // would sit at the frame's top left corner over the other controls.
    h.grupJob->hide();
    h.nomorJc = ui::kotak(n(u.nomorJc), h.frameJob, true);
    auto* job = new QGridLayout(h.frameJob);
    job->addWidget(h.cekJob, 0, 0, 1, 4);
    job->addWidget(h.comboJob, 1, 0);
    job->addWidget(h.pilihJob, 1, 1);
    job->addWidget(h.kodeJob, 1, 2);
    job->addWidget(h.namaJob, 1, 3);
    job->addWidget(h.nomorJc, 2, 0, 1, 2);
    // The fourth column, with the job's name, takes the spare width; the combo box, the button and
    // the code keep their natural size.
    job->setColumnStretch(3, 1);

    h.simpan = denganTip(ui::tombol(n(u.simpan), QStringLiteral("Simpan"), f), u.tipSimpan);
    h.baru = denganTip(ui::tombol(n(u.baru), QStringLiteral("Transaksi Baru"), f), u.tipBaru);
    h.cetak = denganTip(ui::tombol(n(u.cetak), QStringLiteral("Cetak"), f), " Cetak transaksi diatas ");
    h.cetak->setEnabled(false);  // until a save
    h.keluarTombol = ui::tombol(n(u.keluarTombol), QStringLiteral("Keluar"), f);

    h.frameCetak = new QGroupBox(QStringLiteral("Cetak "), f);
    h.frameCetak->setObjectName(n(u.frameCetak));
    // Neither form is checked at the start. cetak() tests this button alone and prints the receipt
    // in every other case, so an untouched choice still leads to a slip.
    h.validasi = new QRadioButton(QStringLiteral("Validasi"), h.frameCetak);
    h.validasi->setObjectName(n(u.validasi));
    h.tandaTerima = new QRadioButton(QStringLiteral("Tanda Terima"), h.frameCetak);
    h.tandaTerima->setObjectName(n(u.tandaTerima));
    h.cetakFrame = denganTip(ui::tombol(n(u.cetakFrame), QStringLiteral("Cetak"), h.frameCetak), " Cetak transaksi diatas ");
    h.batal = ui::tombol(n(u.batal), QStringLiteral("Batal"), h.frameCetak);
    auto* pilihanCetak = new QHBoxLayout(h.frameCetak);
    pilihanCetak->addWidget(h.validasi);
    pilihanCetak->addWidget(h.tandaTerima);
    pilihanCetak->addStretch();
    pilihanCetak->addWidget(h.cetakFrame);
    pilihanCetak->addWidget(h.batal);
    // tampilCetak() shows this frame. It goes away again after a slip was printed without an error
    // or when "Batal" is pressed; after a failed print it stays open for another try.
    h.frameCetak->hide();

    // ---- layout ----
    auto* kepala = new QGridLayout;
    kepala->addWidget(ui::label(QStringLiteral("Nomor"), f), 0, 0);
    kepala->addWidget(h.nomor, 0, 1);
    kepala->addWidget(ui::label(QStringLiteral("Tanggal"), f), 1, 0);
    auto* tanggal = new QHBoxLayout;
    tanggal->addWidget(h.teksTanggal, 1);
    tanggal->addWidget(h.tanggal);
    kepala->addLayout(tanggal, 1, 1);
    // The next free row of the heading, since rows 0 and 1 are taken. The reference and the
    // description bring it to 4 on the cash page; the bank and its account number come before them
    // on the bank page and bring it to 6.
    int baris = 2;
    // On the cash page these four fields are not assigned here. The tab order below tells the
    // pages apart by testing whether pilihBank is null, so the fields have to start out null in
    // Halaman.
    if (buku == Buku::Bank) {
        h.kodeBank = denganTip(ui::kotak(QStringLiteral("txtkodeb"), f),
                               " Pilih nama Bank dengan menekan tombol sebelah kanan ");
        h.namaBank = denganTip(ui::kotak(QStringLiteral("txtnamab"), f, true),
                               " Pilih nama Bank dengan menekan tombol sebelah kanan ");
        h.rekBank = denganTip(ui::kotak(QStringLiteral("txtrekb"), f, true), " No rek Bank diatas");
        h.pilihBank = denganTip(ui::tombol(QStringLiteral("Command3b"), QStringLiteral("q"), f), " Pilih nama Bank");
        kepala->addWidget(ui::label(QStringLiteral("Bank"), f), baris, 0);
        auto* bank = new QHBoxLayout;
        bank->addWidget(h.kodeBank);
        bank->addWidget(h.pilihBank);
        bank->addWidget(h.namaBank, 1);
        kepala->addLayout(bank, baris++, 1);
        kepala->addWidget(ui::label(QStringLiteral("No. Rekening"), f), baris, 0);
        kepala->addWidget(h.rekBank, baris++, 1);
        // Made after the buttons, the bank boxes still come after the date in the tab order.
        QWidget::setTabOrder(h.tanggal, h.kodeBank);
        // The name and the account number are left out of this chain, so the keyboard goes from
        // the bank's code to its picker button and on to the direction.
        QWidget::setTabOrder(h.kodeBank, h.pilihBank);
    }
    kepala->addWidget(ui::label(QStringLiteral("No Reff"), f), baris, 0);
    kepala->addWidget(h.ref, baris++, 1);
    kepala->addWidget(ui::label(QStringLiteral("Keterangan"), f), baris, 0);
    kepala->addWidget(h.ket, baris++, 1);
    // The direction box stands beside the whole heading, so it must be added after the last row is
    // counted: baris is then its height in rows, 4 for cash and 6 for bank.
    kepala->addWidget(h.frameArah, 0, 2, baris, 1);
    kepala->setColumnStretch(1, 1);

    auto* bawah = new QHBoxLayout;
    bawah->addWidget(h.frameJob, 1);
    auto* total = new QHBoxLayout;
    total->addWidget(ui::label(QStringLiteral("Total"), f));
    total->addWidget(h.total);
    bawah->addLayout(total);

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addWidget(h.simpan);
    tombolBawah->addWidget(h.baru);
    tombolBawah->addWidget(h.cetak);
    tombolBawah->addStretch();
    tombolBawah->addWidget(h.keluarTombol);

    auto* tata = new QVBoxLayout(f);
    tata->addLayout(kepala);
    // The grid is the one item with a stretch factor and so takes the spare height. A hidden
    // widget takes no room in a layout, so when the print frame appears below, the grid gives up
    // the space for it.
    tata->addWidget(h.grid, 1);
    tata->addLayout(bawah);
    tata->addWidget(h.frameCetak);
    tata->addLayout(tombolBawah);

    // Each call moves its second widget to directly after its first, so the chain has to be built
    // from front to back. On the bank page it runs date, bank code, picker, direction, reference,
    // description, account, amount; on the cash page the date leads straight to the direction. The
    // cast is needed because the two branches are pointers to different classes.
    setTabOrder(h.pilihBank ? static_cast<QWidget*>(h.pilihBank) : h.tanggal, h.masuk);
    setTabOrder(h.masuk, h.keluar);
    setTabOrder(h.keluar, h.ref);
    arahDiJalanKeyboard(h);
    setTabOrder(h.ref, h.ket);
    setTabOrder(h.ket, h.kode);
    setTabOrder(h.kode, h.jumlah);
    return h;
}

// The connections keep a pointer to h, so call this once per page, when the Halaman is in its
// final place, and keep it there as long as the window lives. A page copied or moved later would
// leave them pointing at the old one, and a second call would run every handler twice.
void Tkas::ikatHalaman(Halaman& h)
{
    Halaman* p = &h;
    // Qt sends dateChanged only when the date differs from the one before. Setting the same date
    // again does not refresh the text box.
    connect(h.tanggal, &QDateEdit::dateChanged, this,
            [p](const QDate& d) { p->teksTanggal->setText(d.toString(ui::formatTanggal())); });
    // One connection serves both directions: once one button is checked, choosing the other flips
    // this one too. The toggled signal also comes when code sets the button, so the tab stop
    // follows a reset of the page.
    connect(h.masuk, &QRadioButton::toggled, this, [this, p] {
        aturArah(*p);
        arahDiJalanKeyboard(*p);
    });
    connect(h.cekJob, &QCheckBox::toggled, this, [this, p] { aturJob(*p); });
    // Qt sends activated when the user picks an entry, also the same one again, and not when code
    // changes the selection. Filling the list or restoring a job therefore does not run isiJob().
    connect(h.comboJob, &QComboBox::activated, this, [this, p] { isiJob(*p, p->comboJob->currentText()); });
    connect(h.pilihJob, &QPushButton::clicked, this, [this, p] { pilihJob(*p); });
    connect(h.editor, &ui::EditorBaris::barisBerubah, this, [this, p] { hitungTotal(*p); });
    connect(h.simpan, &QPushButton::clicked, this, [this, p] { simpan(*p); });
    connect(h.keluarTombol, &QPushButton::clicked, this, &QWidget::close);
    connect(h.cetak, &QPushButton::clicked, this, [this, p] { tampilCetak(*p); });
    connect(h.cetakFrame, &QPushButton::clicked, this, [this, p] { cetak(*p); });
    connect(h.batal, &QPushButton::clicked, h.frameCetak, &QWidget::hide);
    // "Transaksi Baru" asks first while the page holds lines not saved; a No keeps them.
    if (h.buku == Buku::Kas)
        connect(h.baru, &QPushButton::clicked, this, [this] {
            // The question comes before anything is cleared, so a refusal leaves the page exactly
            // as it was.
            if (!ui::bolehBuangIsian(this))
                return;
            bersihkan_kas();
            txtref->setFocus();
        });
    else
        connect(h.baru, &QPushButton::clicked, this, [this] {
            if (!ui::bolehBuangIsian(this))
                return;
            bersihkan_bank();
            // After the clearing the focus goes to the bank's picker button, as a bank voucher
            // begins with its bank; the cash page starts at the reference instead.
            Command3b->setFocus();
        });
}

}  // namespace selvantar
