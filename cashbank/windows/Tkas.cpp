#include "cashbank/windows/Tkas.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "cashbank/bank.h"
#include "cashbank/slip.h"
#include "cashbank/windows/Dbank.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "ledger/daftar_akun.h"
#include "ledger/jurnal.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/job.h"
#include "platform/report/pratinjau.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using kasbank::Arah;
using kasbank::Buku;

namespace {

enum Kolom { KNo, KPerkiraan, KNama, KJumlah, JumlahKolom };

// Line rows 1 to 199.
constexpr int barisMaks = 199;

const QString namaJob = QStringLiteral("DJob");

// Names, captions and hover texts of one page: the two pages are built from these.
struct Uraian {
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

template <typename W>
W* denganTip(W* w, const char* tip)
{
    w->setToolTip(QString::fromUtf8(tip));
    return w;
}

QString n(const char* nama) { return QString::fromUtf8(nama); }

}  // namespace

// One page's controls and its own line state.
struct Tkas::Halaman {
    Buku buku = Buku::Kas;
    QString pemanggilJob;
    QGroupBox* frame = nullptr;
    QLineEdit* nomor = nullptr;
    QDateEdit* tanggal = nullptr;
    QLineEdit* teksTanggal = nullptr;
    QLineEdit* ref = nullptr;
    QLineEdit* ket = nullptr;
    QGroupBox* frameArah = nullptr;
    QRadioButton* masuk = nullptr;
    QRadioButton* keluar = nullptr;
    QTableWidget* grid = nullptr;
    QLineEdit* kode = nullptr;
    QLineEdit* jumlah = nullptr;
    QPushButton* hapus = nullptr;
    QLineEdit* total = nullptr;
    QGroupBox* frameJob = nullptr;
    QCheckBox* cekJob = nullptr;
    QComboBox* comboJob = nullptr;
    QPushButton* pilihJob = nullptr;
    QLineEdit* kodeJob = nullptr;
    QLineEdit* namaJob = nullptr;
    QLineEdit* grupJob = nullptr;
    QLineEdit* nomorJc = nullptr;
    QPushButton* simpan = nullptr;
    QPushButton* baru = nullptr;
    QPushButton* cetak = nullptr;
    QPushButton* keluarTombol = nullptr;
    QGroupBox* frameCetak = nullptr;
    QRadioButton* validasi = nullptr;
    QRadioButton* tandaTerima = nullptr;
    QPushButton* cetakFrame = nullptr;
    QPushButton* batal = nullptr;
    // Bank page only.
    QLineEdit* kodeBank = nullptr;
    QLineEdit* namaBank = nullptr;
    QLineEdit* rekBank = nullptr;
    QPushButton* pilihBank = nullptr;
    ui::EditorBaris* editor = nullptr;

    Arah arah() const { return keluar->isChecked() ? Arah::Keluar : Arah::Masuk; }
};

QColor Tkas::warnaMasuk() { return QColor(223, 224, 192); }
QColor Tkas::warnaKeluar() { return QColor(192, 192, 255); }

Tkas::Tkas(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Tkas"));
    setWindowTitle(QStringLiteral("Transaksi Kas-Bank"));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(QStringLiteral(" Pilih jenis transaksi Kas atau Bank "));
    Combo1->addItems({QStringLiteral("Transaksi Kas"), QStringLiteral("Transaksi Bank")});

    kas_ = std::make_unique<Halaman>(buatHalaman(Buku::Kas));
    bank_ = std::make_unique<Halaman>(buatHalaman(Buku::Bank));

    Frame1 = kas_->frame;
    txtnomor = kas_->nomor;
    DTPicker1 = kas_->tanggal;
    Text2 = kas_->teksTanggal;
    txtref = kas_->ref;
    txtket = kas_->ket;
    Frame2 = kas_->frameArah;
    Option1 = kas_->masuk;
    Option2 = kas_->keluar;
    flexgrid = kas_->grid;
    tkode = kas_->kode;
    txtjumlah = kas_->jumlah;
    tombol = kas_->hapus;
    txttotal = kas_->total;
    Frame3 = kas_->frameJob;
    Check1 = kas_->cekJob;
    Combo2 = kas_->comboJob;
    Command9 = kas_->pilihJob;
    Text1 = kas_->kodeJob;
    txtKerja = kas_->namaJob;
    txtGroup = kas_->grupJob;
    txtnomor1 = kas_->nomorJc;
    cmdsimpan = kas_->simpan;
    Command2 = kas_->baru;
    Command1 = kas_->cetak;
    cmdkeluar = kas_->keluarTombol;
    Frame5 = kas_->frameCetak;
    Option4 = kas_->validasi;
    Option3 = kas_->tandaTerima;
    Command5 = kas_->cetakFrame;
    Command6 = kas_->batal;

    Frame1b = bank_->frame;
    txtnomorb = bank_->nomor;
    DTPicker1b = bank_->tanggal;
    Text2b = bank_->teksTanggal;
    txtrefb = bank_->ref;
    txtketb = bank_->ket;
    Frame2b = bank_->frameArah;
    Optbank1 = bank_->masuk;
    Optbank2 = bank_->keluar;
    txtkodeb = bank_->kodeBank;
    txtnamab = bank_->namaBank;
    txtrekb = bank_->rekBank;
    Command3b = bank_->pilihBank;
    flexgridb = bank_->grid;
    tkodeb = bank_->kode;
    txtjumlahb = bank_->jumlah;
    tombolb = bank_->hapus;
    txttotalb = bank_->total;
    Frame7 = bank_->frameJob;
    Check2 = bank_->cekJob;
    Combo3 = bank_->comboJob;
    Command10 = bank_->pilihJob;
    Text3 = bank_->kodeJob;
    txtkerja1 = bank_->namaJob;
    TxtGroup1 = bank_->grupJob;
    txtnomor2 = bank_->nomorJc;
    cmdsimpanb = bank_->simpan;
    Command4 = bank_->baru;
    Command3 = bank_->cetak;
    cmdkeluarb = bank_->keluarTombol;
    Frame6 = bank_->frameCetak;
    Option5 = bank_->validasi;
    Option6 = bank_->tandaTerima;
    Command8 = bank_->cetakFrame;
    Command7 = bank_->batal;

    auto* jenis = new QHBoxLayout;
    jenis->addWidget(ui::label(QStringLiteral("Jenis Transaksi"), this));
    jenis->addWidget(Combo1);
    jenis->addStretch();
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(jenis);
    tata->addWidget(Frame1, 1);
    tata->addWidget(Frame1b, 1);

    // Enter moves on in the header boxes; the line editors, the bank code and the print options
    // run their own.
    const QList<QWidget*> enterSendiri{tkode, txtjumlah, tkodeb, txtjumlahb, txtkodeb, Option4, Option3, Option5, Option6};
    ui::pasangEnterSebagaiTab(this, enterSendiri);
    ui::batasiIsian(this, {{txtref, ledger::panjangNoRef},
                           {txtket, ledger::panjangKeterangan},
                           {txtrefb, ledger::panjangNoRef},
                           {txtketb, ledger::panjangKeterangan}});
    for (QWidget* k : enterSendiri)
        k->installEventFilter(this);

    ikatHalaman(*kas_);
    ikatHalaman(*bank_);
    connect(Combo1, &QComboBox::activated, this, [this] { pilihJenis(); });
    connect(Command3b, &QPushButton::clicked, this, &Tkas::pilihBank);

    // The job-costing switch (no row reads as off) and the job lists, first job chosen.
    ui::jalankanAtauLapor(this, [this] {
        jobcosting_ = pengaturan::aktif(db_, QStringLiteral("jobcosting"));
        const QStringList kodeJob = job::daftarKode(db_);
        for (Halaman* h : {kas_.get(), bank_.get()}) {
            h->comboJob->addItems(kodeJob);
            if (!kodeJob.isEmpty())
                isiJob(*h, kodeJob.first());
            aturJob(*h);
        }
    });

    const QDate hariIni = jam::hariIni();
    for (Halaman* h : {kas_.get(), bank_.get()}) {
        h->tanggal->setDate(hariIni);
        h->teksTanggal->setText(hariIni.toString(ui::formatTanggal()));
    }
    Combo1->setCurrentIndex(0);
    Frame1b->hide();
    siapkan_kas();  // builds the JC number too
    resize(sizeHint().expandedTo(QSize(760, 560)));
}

Tkas::~Tkas() = default;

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
    h.masuk = denganTip(new QRadioButton(n(u.teksMasuk), h.frameArah), u.tipArah);
    h.masuk->setObjectName(n(u.masuk));
    h.keluar = denganTip(new QRadioButton(n(u.teksKeluar), h.frameArah), u.tipArah);
    h.keluar->setObjectName(n(u.keluar));
    auto* arah = new QVBoxLayout(h.frameArah);
    arah->addWidget(h.masuk);
    arah->addWidget(h.keluar);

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
    warnaGrid.setColor(QPalette::AlternateBase, warnaGrid.color(QPalette::Button));
    h.grid->setPalette(warnaGrid);
    h.grid->setAlternatingRowColors(true);
    // Widths in twips, at 15 to the pixel for digits 6 pixels wide, grown with the font in use.
    const int lebar[] = {500, 1300, 3325, 1500};
    const double skala = std::max(1.0, h.grid->fontMetrics().horizontalAdvance(QStringLiteral("0123456789")) / 60.0);
    int lebarGrid = 0;
    for (int k = 0; k < JumlahKolom; ++k) {
        h.grid->setColumnWidth(k, static_cast<int>(lebar[k] / 15 * skala));
        lebarGrid += h.grid->columnWidth(k);
    }
    h.grid->setMinimumWidth(lebarGrid + h.grid->verticalScrollBar()->sizeHint().width() + 4);
    for (int r = 0; r < barisMaks; ++r)
        h.grid->setItem(r, KNo, new QTableWidgetItem(QString::number(r + 1)));

    QWidget* layar = h.grid->viewport();
    h.kode = denganTip(ui::kotak(n(u.kode), layar), u.tipKode);
    h.jumlah = denganTip(ui::kotak(n(u.jumlah), layar), u.tipJumlah);
    h.jumlah->setAlignment(Qt::AlignRight);
    ui::pasangSaringAngka(h.jumlah, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
    h.hapus = denganTip(ui::tombol(n(u.hapus), QStringLiteral("X"), layar), u.tipHapus);
    h.editor = new ui::EditorBaris({.grid = h.grid,
                                    .kotak = {{h.kode, KPerkiraan, true}, {h.jumlah, KJumlah, true}},
                                    .tombolHapus = h.hapus,
                                    .kolomHapus = KNo,
                                    .kolomData = {KPerkiraan, KNama, KJumlah},
                                    .ambang = u.ambang,
                                    .barisMaks = barisMaks},
                                   this);

    h.total = ui::kotak(n(u.total), f, true);
    h.total->setAlignment(Qt::AlignRight);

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
    h.grupJob->hide();
    h.nomorJc = ui::kotak(n(u.nomorJc), h.frameJob, true);
    auto* job = new QGridLayout(h.frameJob);
    job->addWidget(h.cekJob, 0, 0, 1, 4);
    job->addWidget(h.comboJob, 1, 0);
    job->addWidget(h.pilihJob, 1, 1);
    job->addWidget(h.kodeJob, 1, 2);
    job->addWidget(h.namaJob, 1, 3);
    job->addWidget(h.nomorJc, 2, 0, 1, 2);
    job->setColumnStretch(3, 1);

    h.simpan = denganTip(ui::tombol(n(u.simpan), QStringLiteral("Simpan"), f), u.tipSimpan);
    h.baru = denganTip(ui::tombol(n(u.baru), QStringLiteral("Transaksi Baru"), f), u.tipBaru);
    h.cetak = denganTip(ui::tombol(n(u.cetak), QStringLiteral("Cetak"), f), " Cetak transaksi diatas ");
    h.cetak->setEnabled(false);  // until a save
    h.keluarTombol = ui::tombol(n(u.keluarTombol), QStringLiteral("Keluar"), f);

    h.frameCetak = new QGroupBox(QStringLiteral("Cetak "), f);
    h.frameCetak->setObjectName(n(u.frameCetak));
    h.validasi = new QRadioButton(QStringLiteral("Validasi"), h.frameCetak);
    h.validasi->setObjectName(n(u.validasi));
    h.tandaTerima = new QRadioButton(QStringLiteral("Tanda Terima"), h.frameCetak);
    h.tandaTerima->setObjectName(n(u.tandaTerima));
    h.cetakFrame = ui::tombol(n(u.cetakFrame), QStringLiteral("Cetak"), h.frameCetak);
    h.batal = ui::tombol(n(u.batal), QStringLiteral("Batal"), h.frameCetak);
    auto* pilihanCetak = new QHBoxLayout(h.frameCetak);
    pilihanCetak->addWidget(h.validasi);
    pilihanCetak->addWidget(h.tandaTerima);
    pilihanCetak->addStretch();
    pilihanCetak->addWidget(h.cetakFrame);
    pilihanCetak->addWidget(h.batal);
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
    int baris = 2;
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
    }
    kepala->addWidget(ui::label(QStringLiteral("No Reff"), f), baris, 0);
    kepala->addWidget(h.ref, baris++, 1);
    kepala->addWidget(ui::label(QStringLiteral("Keterangan"), f), baris, 0);
    kepala->addWidget(h.ket, baris++, 1);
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
    tata->addWidget(h.grid, 1);
    tata->addLayout(bawah);
    tata->addWidget(h.frameCetak);
    tata->addLayout(tombolBawah);

    setTabOrder(h.ref, h.ket);
    setTabOrder(h.ket, h.kode);
    setTabOrder(h.kode, h.jumlah);
    return h;
}

void Tkas::ikatHalaman(Halaman& h)
{
    Halaman* p = &h;
    connect(h.tanggal, &QDateEdit::dateChanged, this,
            [p](const QDate& d) { p->teksTanggal->setText(d.toString(ui::formatTanggal())); });
    connect(h.masuk, &QRadioButton::toggled, this, [this, p] { aturArah(*p); });
    connect(h.cekJob, &QCheckBox::toggled, this, [this, p] { aturJob(*p); });
    connect(h.comboJob, &QComboBox::activated, this, [this, p] { isiJob(*p, p->comboJob->currentText()); });
    connect(h.pilihJob, &QPushButton::clicked, this, [this, p] { pilihJob(*p); });
    connect(h.editor, &ui::EditorBaris::barisBerubah, this, [this, p] { hitungTotal(*p); });
    connect(h.simpan, &QPushButton::clicked, this, [this, p] { simpan(*p); });
    connect(h.keluarTombol, &QPushButton::clicked, this, &QWidget::close);
    connect(h.cetak, &QPushButton::clicked, this, [this, p] { tampilCetak(*p); });
    connect(h.cetakFrame, &QPushButton::clicked, this, [this, p] { cetak(*p); });
    connect(h.batal, &QPushButton::clicked, h.frameCetak, &QWidget::hide);
    if (h.buku == Buku::Kas)
        connect(h.baru, &QPushButton::clicked, this, [this] {
            bersihkan_kas();
            txtref->setFocus();
        });
    else
        connect(h.baru, &QPushButton::clicked, this, [this] {
            bersihkan_bank();
            Command3b->setFocus();
        });
}

const ui::AturanBaris& Tkas::aturanKas() const { return kas_->editor->aturan(); }
const ui::AturanBaris& Tkas::aturanBank() const { return bank_->editor->aturan(); }

QString Tkas::sel(const QTableWidget* grid, int baris, int kolom) const
{
    const QTableWidgetItem* i = grid->item(baris - 1, kolom);
    return i ? i->text() : QString();
}

// ---- pages ----------------------------------------------------------------------------------

void Tkas::pilihJenis()
{
    const bool kas = Combo1->currentIndex() == 0;
    Frame1->setVisible(kas);
    Frame1b->setVisible(!kas);
    if (kas)
        siapkan_kas();
    else
        siapkan_bank();
}

void Tkas::bersihkan(Halaman& h)
{
    h.editor->kosongkan();
    // Selecting "Masuk" runs its handler (prefix, colour, number); run it also when it already was.
    const bool sudahMasuk = h.masuk->isChecked();
    h.masuk->setChecked(true);
    if (sudahMasuk)
        aturArah(h);
    isi_nomor_jc();
    h.ref->setText(QStringLiteral("-"));
    for (QLineEdit* k : {h.ket, h.total, h.jumlah, h.kode})
        k->clear();
    h.simpan->setEnabled(true);
    h.cetak->setEnabled(false);
    h.frameCetak->hide();
    h.editor->tampilkan();
}

void Tkas::bersihkan_kas() { bersihkan(*kas_); }

void Tkas::siapkan_kas()
{
    bersihkan_kas();
    Text2->setText(DTPicker1->date().toString(ui::formatTanggal()));
}

void Tkas::bersihkan_bank()
{
    for (QLineEdit* k : {txtnamab, txtkodeb, txtrekb})
        k->clear();
    bersihkan(*bank_);
    txtnamab->setFocus();
}

void Tkas::siapkan_bank()
{
    bersihkan_bank();
    Text2b->setText(DTPicker1b->date().toString(ui::formatTanggal()));
    Command3b->setFocus();
}

void Tkas::aturArah(Halaman& h)
{
    const bool masuk = h.arah() == Arah::Masuk;
    QPalette warna = h.frame->palette();
    warna.setColor(QPalette::Window, masuk ? warnaMasuk() : warnaKeluar());
    h.frame->setPalette(warna);
    isiNomor(h);
    // A payment may be charged to a job when the switch is on.
    h.frameJob->setVisible(!masuk && jobcosting_);
    h.nomorJc->setVisible(!masuk && h.cekJob->isChecked());
}

void Tkas::isiNomor(Halaman& h)
{
    const QString prefix = kasbank::prefix(h.buku, h.arah());
    ui::jalankanAtauLapor(
        this, [&] { h.nomor->setText(nomor::berikut(db_, prefix, sesi_.userId, jam::hariIni())); });
}

void Tkas::isi_nomor_jc()
{
    ui::jalankanAtauLapor(this, [this] {
        const QString jc = nomor::berikut(db_, QStringLiteral("JC"), sesi_.userId, jam::hariIni());
        txtnomor1->setText(jc);
        txtnomor2->setText(jc);
    });
}

// ---- jobs -----------------------------------------------------------------------------------

void Tkas::aturJob(Halaman& h)
{
    const bool pilih = h.cekJob->isChecked();
    h.comboJob->setVisible(pilih);
    // The job picker is a window of its own; until it exists the list is the way to choose.
    h.pilihJob->setEnabled(pilih && ui::adaJendela(namaJob));
    h.namaJob->setEnabled(pilih);
    h.kodeJob->setEnabled(pilih);
    h.nomorJc->setVisible(pilih);
}

void Tkas::isiJob(Halaman& h, const QString& kode)
{
    ui::jalankanAtauLapor(this, [&] {
        const auto j = job::baca(db_, kode);
        if (!j)
            return;
        h.comboJob->setCurrentText(j->kode);
        h.namaJob->setText(j->nama);
        h.kodeJob->setText(j->kode);
        h.grupJob->setText(j->grup);
    });
}

void Tkas::pilihJob(Halaman& h)
{
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai.insert(QStringLiteral("tombol"), h.pemanggilJob);
    QPointer<Tkas> saya(this);
    Halaman* p = &h;
    k.penerima = [saya, p](const QVariantMap& job) {
        if (!saya)
            return;
        const QString kode = job.value(QStringLiteral("kode")).toString();
        if (p->comboJob->findText(kode) < 0)
            p->comboJob->addItem(kode);
        p->comboJob->setCurrentText(kode);
        p->kodeJob->setText(kode);
        p->namaJob->setText(job.value(QStringLiteral("nama")).toString());
        p->grupJob->setText(job.value(QStringLiteral("grup")).toString());
    };
    QWidget* w = ui::buatJendela(namaJob, k);
    if (!w)
        return;
    w->setWindowFlag(Qt::Dialog);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// ---- banks ----------------------------------------------------------------------------------

void Tkas::pilihBank()
{
    QPointer<Tkas> saya(this);
    Dbank::buka(
        this, Dbank::Pilih::Kas,
        [saya](const bank::Databank& b) {
            if (!saya)
                return;
            saya->txtkodeb->setText(b.kode);
            saya->txtnamab->setText(b.nama);
            saya->txtrekb->setText(b.noRek);
            saya->txtrefb->setFocus();
        },
        db_);
}

void Tkas::cari_bank()
{
    std::optional<bank::Bank> b;
    if (!ui::jalankanAtauLapor(this, [&] { b = bank::baca(db_, txtkodeb->text()); }))
        return;
    if (!b) {
        txtkodeb->clear();
        txtnamab->clear();
        pilihBank();
        return;
    }
    txtkodeb->setText(b->kode);
    txtnamab->setText(b->nama);
    txtrekb->setText(b->noRek);
    txtrefb->setFocus();
}

// ---- line editors ---------------------------------------------------------------------------

bool Tkas::eventFilter(QObject* objek, QEvent* peristiwa)
{
    // An amount left by Tab or a click counts in the total at once.
    if (peristiwa->type() == QEvent::FocusOut) {
        for (Halaman* h : {kas_.get(), bank_.get()})
            if (objek == h->jumlah)
                hitungTotal(*h);
        return QWidget::eventFilter(objek, peristiwa);
    }
    if (peristiwa->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objek, peristiwa);
    const int kunci = static_cast<QKeyEvent*>(peristiwa)->key();
    if (kunci != Qt::Key_Return && kunci != Qt::Key_Enter)
        return QWidget::eventFilter(objek, peristiwa);
    if (objek == txtkodeb) {
        if (txtkodeb->text().isEmpty())
            pilihBank();
        else
            cari_bank();
        return true;
    }
    for (Halaman* h : {kas_.get(), bank_.get()}) {
        if (objek == h->kode) {
            enterAkun(*h);
            return true;
        }
        if (objek == h->jumlah) {
            enterJumlah(*h);
            return true;
        }
        if (objek == h->validasi || objek == h->tandaTerima) {
            cetak(*h);
            return true;
        }
    }
    return QWidget::eventFilter(objek, peristiwa);
}

void Tkas::enterAkun(Halaman& h)
{
    const QString nomor = h.kode->text().trimmed();
    std::optional<ledger::Akun> akun;
    if (!nomor.isEmpty() && !ui::jalankanAtauLapor(this, [&] { akun = ledger::akunDetail(db_, nomor); }))
        return;
    if (akun) {
        h.editor->tulis(h.editor->aturan().barisAktif(), KNama, akun->deskripsi);
        h.jumlah->setFocus();
        return;
    }
    QPointer<Tkas> saya(this);
    Halaman* p = &h;
    Dperkiraan_sok::buka(
        this, ledger::SaringAkun::KecualiLaba,
        [saya, p](const ledger::Akun& a) {
            if (saya)
                saya->akunDipilih(*p, a.perkiraan, a.deskripsi);
        },
        db_);
}

void Tkas::akunDipilih(Halaman& h, const QString& perkiraan, const QString& nama)
{
    h.kode->setText(perkiraan);
    h.editor->tulis(h.editor->aturan().barisAktif(), KNama, nama);
    h.jumlah->setFocus();
}

void Tkas::enterJumlah(Halaman& h)
{
    const QString teks = h.jumlah->text().trimmed();
    bool terbaca = false;
    const double nilai = angka::baca(teks, &terbaca);
    if (teks.isEmpty() || (terbaca && angka::sama(nilai, 0))) {
        ui::pesan(this, QStringLiteral("Jumlah harus diisi !"));
        h.jumlah->setFocus();
        return;
    }
    if (!terbaca) {
        ui::pesan(this, ui::pesanAngkaTidakTerbaca());
        h.jumlah->setFocus();
        return;
    }
    if (h.kode->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Kode harus diisi !"));
        h.kode->setFocus();
        return;
    }
    const int r = h.editor->aturan().barisAktif();
    h.editor->tulis(r, KPerkiraan, h.kode->text());
    h.editor->tulis(r, KJumlah, angka::standar(nilai));
    h.editor->terima();
}

void Tkas::hitungTotal(Halaman& h)
{
    double total = 0;
    for (int r = 1; r <= h.editor->aturan().jumlahBaris(); ++r)
        total += angka::baca(h.editor->teks(r, KJumlah));
    h.total->setText(angka::standar(total));
}

// ---- save -----------------------------------------------------------------------------------

void Tkas::simpan(Halaman& h)
{
    const auto gagal = [this](const QString& alasan) {
        ui::pesan(this, kasbank::pesanGagalSimpan() + QLatin1Char('\n') + alasan, QStringLiteral("Pesan"),
                  ui::Ikon::Kritis);
    };
    // A line typed on the row after the last one and left without Enter shows on the page but
    // is no line yet.
    const int aktif = h.editor->aturan().barisAktif();
    if (aktif > h.editor->aturan().jumlahBaris() &&
        !(h.kode->text().trimmed().isEmpty() && h.jumlah->text().trimmed().isEmpty())) {
        gagal(QStringLiteral("Baris %1 belum dicatat: tekan Enter pada jumlahnya, atau kosongkan barisnya.")
                  .arg(aktif));
        h.jumlah->setFocus();
        return;
    }
    // No line was ever confirmed on this page.
    if (h.total->text().isEmpty()) {
        gagal(QStringLiteral("Belum ada baris transaksi yang diisi."));
        return;
    }
    kasbank::Transaksi t;
    t.buku = h.buku;
    t.arah = h.arah();
    t.nomorDiLayar = h.nomor->text();
    t.tanggal = h.tanggal->date();
    t.noRef = h.ref->text();
    t.keterangan = h.ket->text();
    if (h.buku == Buku::Bank)
        t.kodeBank = txtkodeb->text();
    // The lines as they stand, also an amount changed without Enter.
    for (int r = 1; r <= h.editor->aturan().jumlahBaris(); ++r) {
        const QString teks = h.editor->teks(r, KJumlah).trimmed();
        bool ok = false;
        const double jumlah = angka::baca(teks, &ok);
        if (teks.isEmpty() || (ok && angka::sama(jumlah, 0))) {
            gagal(QStringLiteral("Jumlah pada baris %1 harus diisi.").arg(r));
            return;
        }
        if (!ok) {
            gagal(QStringLiteral("Jumlah pada baris %1 bukan angka.").arg(r));
            return;
        }
        t.baris.append({h.editor->teks(r, KPerkiraan).trimmed(), h.editor->teks(r, KNama), jumlah});
    }
    if (h.cekJob->isChecked() && jobcosting_) {
        t.kodeJob = h.comboJob->currentText();
        t.nomorJcDiLayar = h.nomorJc->text();
    }
    hitungTotal(h);

    kasbank::HasilTransaksi hasil;
    const bool tersimpan = ui::jalankanSimpan(
        this,
        [&] {
            Simpanan s(db_, sesi_.userId);
            try {
                hasil = kasbank::simpanTransaksi(s, t);
            } catch (const GalatData& g) {
                throw Galat(g.pesan());  // said after the save's own failure text
            }
            s.selesai();
        },
        QStringLiteral("Data sudah disimpan !"), kasbank::pesanGagalSimpan());
    if (!tersimpan)
        return;
    // An open journal register lists the voucher's journal at once.
    ui::segarkanDaftarTerbuka(QStringLiteral("Hjurnal"));
    tampilkanTersimpan(h, hasil);
    if (!hasil.nomorJc.isEmpty()) {
        txtnomor1->setText(hasil.nomorJc);
        txtnomor2->setText(hasil.nomorJc);
    }
    h.simpan->setEnabled(false);
    h.cetak->setEnabled(true);
}

// The page shows the voucher as stored: the bank and the account names come from their lists at
// the save, whatever the page showed before.
void Tkas::tampilkanTersimpan(Halaman& h, const kasbank::HasilTransaksi& hasil)
{
    h.nomor->setText(hasil.nomor);
    if (hasil.bank) {
        txtkodeb->setText(hasil.bank->kode);
        txtnamab->setText(hasil.bank->nama);
        txtrekb->setText(hasil.bank->noRek);
    }
    for (int i = 0; i < hasil.baris.size(); ++i)
        h.editor->tulis(i + 1, KNama, hasil.baris[i].deskripsi);
}

// ---- slips ----------------------------------------------------------------------------------

void Tkas::tampilCetak(Halaman& h)
{
    h.frameCetak->show();
    h.tandaTerima->setFocus();
}

void Tkas::cetak(Halaman& h)
{
    namespace lp = platform::laporan;
    const bool dicetak = ui::jalankanAtauLapor(this, [&] {
        if (h.validasi->isChecked()) {
            lp::tampilkan(this, kasbank::slipValidasi(db_, h.buku, h.arah(), h.nomor->text()));
            return;
        }
        // The receipt, also when neither form was chosen: its heading as the page shows it.
        kasbank::KepalaSlip k;
        k.nomor = h.nomor->text();
        k.tanggal = h.teksTanggal->text();
        k.noRef = h.ref->text();
        k.keterangan = h.ket->text();
        k.total = h.total->text();
        if (h.buku == Buku::Bank) {
            k.kodeBank = txtkodeb->text();
            k.namaBank = txtnamab->text();
        }
        k.namaUser = sesi_.namaUser;
        lp::tampilkan(this, kasbank::slipTandaTerima(db_, h.buku, h.arah(), k));
    });
    if (dicetak)
        h.frameCetak->hide();
}

}  // namespace selvantar
