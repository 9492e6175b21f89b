#include "purchases/windows/TPembelian.h"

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
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/rantai_giro.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/pengaturan.h"
#include "core/windows/MDIForm1.h"
#include "masterdata/windows/DPemasok2.h"
#include "purchases/pembelian.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

const QString teksBeli = QStringLiteral("Transaksi Pembelian");
const QString teksOrder = QStringLiteral("Order Pembelian");
const QString teksRetur = QStringLiteral("Retur Pembelian");

// Windows of other folders this one opens by name.
const QString namaDaftarOrder = QStringLiteral("Hopembelian");
const QString namaDaftarPembelian = QStringLiteral("Htpembelian");
const QString namaDaftarPenjualan = QStringLiteral("Htpenjualan");

// Line rows of every grid; the row after the last would be the 200th line.
constexpr int barisMaks = 199;
// The editors move down to the top visible row + 5, then the grid scrolls under them.
constexpr int ambangEditor = 5;
// Twips per pixel for the widths of the grids.
constexpr int twipsPerPiksel = 15;

// Columns of the purchase grid (the order and return grids stop at KTotal).
enum Kolom { KNo, KKode, KNama, KJumlah, KSatuan, KHarga, KTotal, KDpp, KPpn };

QString pesanBarisPenuh() { return QStringLiteral("Jumlah baris transaksi sudah mencapai batas 199 baris !"); }

QLineEdit* kotakAngka(const QString& nama, QWidget* induk, ui::SaringAngka saring = ui::SaringAngka::TitikMinus)
{
    QLineEdit* k = ui::kotak(nama, induk);
    k->setAlignment(Qt::AlignRight);
    ui::pasangSaringAngka(k, saring);
    ui::pasangPilihSemua(k);
    return k;
}

QLineEdit* kotakTersembunyi(const QString& nama, QWidget* induk)
{
    QLineEdit* k = ui::kotak(nama, induk, true);
    k->hide();
    return k;
}

QRadioButton* opsi(const QString& nama, const QString& teks, QWidget* induk)
{
    auto* o = new QRadioButton(teks, induk);
    o->setObjectName(nama);
    return o;
}

QCheckBox* centang(const QString& nama, const QString& teks, QWidget* induk)
{
    auto* c = new QCheckBox(teks, induk);
    c->setObjectName(nama);
    return c;
}

// A hidden frame holding a page's three payment options: `Combo2` chooses among them.
QGroupBox* bingkaiCara(const QString& nama, QRadioButton* kas, QRadioButton* bank, QRadioButton* bg, QWidget* induk)
{
    auto* f = new QGroupBox(QStringLiteral("Cara Pembayaran"), induk);
    f->setObjectName(nama);
    auto* t = new QHBoxLayout(f);
    for (QRadioButton* o : {kas, bank, bg}) {
        o->setParent(f);
        t->addWidget(o);
    }
    f->hide();
    return f;
}

// A rights frame lying over the whole of its page while it is shown.
QGroupBox* bingkaiHak(const QString& nama, QGroupBox* halaman)
{
    auto* f = new QGroupBox(QStringLiteral("Pembatasan hak akses"), halaman);
    f->setObjectName(nama);
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}

// A label and its box side by side in a grid layout.
void baris(QGridLayout* t, int r, int k, const QString& label, QWidget* w, QWidget* induk, int lebar = 1)
{
    t->addWidget(ui::label(label, induk), r, k);
    t->addWidget(w, r, k + 1, 1, lebar);
}

QHBoxLayout* deret(std::initializer_list<QWidget*> w, bool renggang = false)
{
    auto* t = new QHBoxLayout;
    for (QWidget* x : w)
        t->addWidget(x);
    if (renggang)
        t->addStretch();
    return t;
}

}  // namespace

// ---- construction -------------------------------------------------------------------------------

TPembelian::TPembelian(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("TPembelian"));
    setWindowTitle(QStringLiteral("Transaksi Pembelian"));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Label48 = ui::label(QString(), this, QStringLiteral("Label48"));

    const FrameBank frameBank = buatFrameBank(this, QStringLiteral("Command3"));
    Frame12 = frameBank.Frame12;
    Text6 = frameBank.Text6;
    Command3 = frameBank.tombol;

    Frame19 = new QGroupBox(this);
    Frame19->setObjectName(QStringLiteral("Frame19"));
    Text9 = ui::kotak(QStringLiteral("Text9"), Frame19, true);
    Text13 = ui::kotak(QStringLiteral("Text13"), Frame19, true);
    auto* tataGiro = new QHBoxLayout(Frame19);
    tataGiro->addWidget(ui::label(QStringLiteral("Nilai BG"), Frame19));
    tataGiro->addWidget(Text9);
    tataGiro->addWidget(ui::label(QStringLiteral("Sisa"), Frame19));
    tataGiro->addWidget(Text13);
    Frame19->hide();

    optbaru = opsi(QStringLiteral("optbaru"), QString(), this);
    optbaru->setAutoExclusive(false);
    optbaru->hide();
    Text7 = kotakTersembunyi(QStringLiteral("Text7"), this);
    Check3 = centang(QStringLiteral("Check3"), QString(), this);
    Check3->hide();

    buatBeli();
    buatOrder();
    buatRetur();

    auto* atas = new QHBoxLayout;
    atas->addWidget(ui::label(QStringLiteral("Jenis Transaksi"), this));
    atas->addWidget(Combo1);
    atas->addWidget(ui::label(QStringLiteral("Cara Bayar"), this));
    atas->addWidget(Combo2);
    atas->addWidget(Frame12, 1);
    atas->addWidget(Frame19, 1);
    atas->addStretch();
    atas->addWidget(Label48);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    for (QGroupBox* f : {Frame1, Frame11, Frame111})
        tata->addWidget(f, 1);

    // ---- handlers shared by the frames ----
    ui::pasangEnterSebagaiTab(this, {txtref, tnama, tkode, txtjumlah, Text1, beli, tkode0, txtjumlah0, Text10, beli0,
                                     tkode1, txtjumlah1, Text11, beli1, diskon, txttotbeli});
    for (QWidget* w : {static_cast<QWidget*>(txtref), static_cast<QWidget*>(tnama), static_cast<QWidget*>(Command4)})
        w->installEventFilter(this);
    for (const Bingkai& b : b_) {
        b.kode->installEventFilter(this);
        b.harga->installEventFilter(this);
    }
    bank_ = std::make_unique<BankDokumen>(Frame12, Text6, Frame19);
    connect(Combo1, &QComboBox::activated, this, &TPembelian::gantiFrame);
    connect(Combo2, &QComboBox::activated, this, &TPembelian::pilihCara);
    connect(Command3, &QPushButton::clicked, this, [this] { bank_->pilih(this, Dbank::Pilih::Pembelian, db_); });
    for (int h = 0; h < 3; ++h) {
        const Halaman hal = Halaman(h);
        connect(b_[h].editor, &ui::EditorBaris::barisBerubah, this, [this, hal] { hitungTotal(hal); });
        connect(b_[h].kas, &QRadioButton::clicked, this, [this] {
            Combo2->setCurrentIndex(0);
            pilihCara(0);
        });
        connect(b_[h].bank, &QRadioButton::clicked, this, [this] {
            Combo2->setCurrentIndex(1);
            pilihBank();
        });
        connect(b_[h].bg, &QRadioButton::clicked, this, [this] {
            Combo2->setCurrentIndex(2);
            pilihGiro();
        });
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this,
            [this] { Label48->setText(jam::sekarang().time().toString(QStringLiteral("HH:mm:ss"))); });

    // ---- load ----
    const QDate hariIni = jam::hariIni();
    for (QDateEdit* p : {DTPicker10, DTPicker20, DTPicker11, DTPicker1, DTPicker2})
        p->setDate(hariIni);
    bacaPengaturan();
    terapkanHak();
    Combo1->addItems({teksBeli, teksOrder, teksRetur});
    Combo1->setCurrentIndex(HBeli);
    Combo2->addItems({QStringLiteral("Kas"), QStringLiteral("Bank"), QStringLiteral("BG")});
    Combo2->setCurrentIndex(0);
    optkas->setChecked(true);
    Frame1->show();
    Frame11->hide();
    Frame111->hide();
    Label48->setText(jam::sekarang().time().toString(QStringLiteral("HH:mm:ss")));
    Timer1->start();
    tampil0();
    tampil1();
    tampil();
    clear();
    laporNomor();
    resize(sizeHint().expandedTo(QSize(1000, 640)));
}

TPembelian::~TPembelian()
{
    // A giro dialog still open for this window gives it nothing later.
    akhiriRantaiGiro(this);
}

void TPembelian::buatGrid(Halaman h, QGroupBox* frame, const QStringList& judul, const QList<int>& lebar)
{
    auto* g = new QTableWidget(barisMaks, int(judul.size()), frame);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->verticalHeader()->hide();
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->setHorizontalHeaderLabels(judul);
    for (int k = 0; k < lebar.size(); ++k)
        g->setColumnWidth(k, lebar[k] / twipsPerPiksel);
    // Every even-numbered line in the button-face colour.
    g->setAlternatingRowColors(true);
    QPalette p = g->palette();
    p.setColor(QPalette::AlternateBase, p.color(QPalette::Button));
    g->setPalette(p);
    for (int r = 0; r < barisMaks; ++r) {
        auto* i = new QTableWidgetItem(QString::number(r + 1));
        i->setTextAlignment(Qt::AlignCenter);
        g->setItem(r, KNo, i);
    }
    b_[h].grid = g;
    b_[h].frame = frame;
}

void TPembelian::buatBeli()
{
    Frame1 = new QGroupBox(QStringLiteral("Isi Data Transaksi Pembelian"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QWidget* f = Frame1;
    Bingkai& b = b_[HBeli];

    txtnomor = ui::kotak(QStringLiteral("txtnomor"), f, true);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), f);
    Text2 = ui::kotakTanggal(QStringLiteral("Text2"), DTPicker1, f);
    Text2->hide();
    txtkode = ui::kotak(QStringLiteral("txtkode"), f, true);
    txtnama = ui::kotak(QStringLiteral("txtnama"), f, true);
    Command4 = ui::tombol(QStringLiteral("Command4"), QStringLiteral("q"), f);
    txtket = ui::kotak(QStringLiteral("txtket"), f);
    ui::pasangPilihSemua(txtket);

    Frame2 = new QGroupBox(QStringLiteral("Tipe Transaksi"), f);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Optbeli = opsi(QStringLiteral("Optbeli"), QStringLiteral("Beli Langsung"), Frame2);
    Optorder = opsi(QStringLiteral("Optorder"), QStringLiteral("Dari Order"), Frame2);
    Option1 = opsi(QStringLiteral("Option1"), QStringLiteral("Penyesuaian"), Frame2);
    auto* tataJenis = new QVBoxLayout(Frame2);
    for (QRadioButton* o : {Optbeli, Optorder, Option1})
        tataJenis->addWidget(o);

    auto* Frame5 = new QGroupBox(QStringLiteral("Referensi Beli Langsung"), f);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    txtref = ui::kotak(QStringLiteral("txtref"), Frame5);
    txtref->setText(QStringLiteral("-"));
    ui::pasangPilihSemua(txtref);
    (new QHBoxLayout(Frame5))->addWidget(txtref);
    auto* Frame6 = new QGroupBox(QStringLiteral("Nomor Order"), f);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    Text5 = ui::kotak(QStringLiteral("Text5"), Frame6, true);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("q"), Frame6);
    auto* tataOrder = new QHBoxLayout(Frame6);
    tataOrder->addWidget(Text5);
    tataOrder->addWidget(Command2);
    auto* Frame8 = new QGroupBox(QStringLiteral("Dari  No. Transaksi"), f);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    Text4 = ui::kotak(QStringLiteral("Text4"), Frame8, true);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("q"), Frame8);
    auto* tataDari = new QHBoxLayout(Frame8);
    tataDari->addWidget(Text4);
    tataDari->addWidget(Command1);

    chkKonsi = centang(QStringLiteral("chkKonsi"), QStringLiteral("Konsinyasi"), f);
    chkKonsi->setToolTip(QStringLiteral("(Centang Ini Jika Pembelian Konsinyasi)"));
    Check2 = centang(QStringLiteral("Check2"), QStringLiteral("Transfer"), f);
    Check2->setEnabled(false);  // ticked by a transfer only
    Frame14 = new QGroupBox(QStringLiteral("Multi Gudang"), f);
    Frame14->setObjectName(QStringLiteral("Frame14"));
    Command5 = ui::tombol(QStringLiteral("Command5"), QStringLiteral("Ambil dari gudang lain"), Frame14);
    (new QHBoxLayout(Frame14))->addWidget(Command5);
    Frame14->hide();
    auto* Frame7 = new QGroupBox(QStringLiteral("Hutang Jatuh Tempo"), f);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), Frame7);
    Text3 = ui::kotakTanggal(QStringLiteral("Text3"), DTPicker2, Frame7);
    Text3->hide();
    (new QHBoxLayout(Frame7))->addWidget(DTPicker2);

    optkas = opsi(QStringLiteral("optkas"), QStringLiteral("Kas"), f);
    optbank = opsi(QStringLiteral("optbank"), QStringLiteral("Bank"), f);
    optbg = opsi(QStringLiteral("optbg"), QStringLiteral("BG"), f);
    bingkaiCara(QStringLiteral("Frame4"), optkas, optbank, optbg, f);

    buatGrid(HBeli, Frame1,
             {QStringLiteral("No."), QStringLiteral("Kode"), QStringLiteral("Nama Barang"), QStringLiteral("Jumlah"),
              QStringLiteral("Satuan"), QStringLiteral("Harga Satuan"), QStringLiteral("Total"), QStringLiteral("DPP"),
              QStringLiteral("PPN")},
             {500, 900, 3500, 900, 1200, 1200, 1800, 1200, 1200});
    FlexGrid = b.grid;
    FlexGrid->setObjectName(QStringLiteral("FlexGrid"));
    QWidget* layar = FlexGrid->viewport();
    tkode = ui::kotak(QStringLiteral("tkode"), layar);
    tnama = ui::kotak(QStringLiteral("tnama"), layar);
    txtjumlah = kotakAngka(QStringLiteral("txtjumlah"), layar);
    Text1 = ui::kotak(QStringLiteral("Text1"), layar);
    List1 = new QListWidget(layar);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    beli = kotakAngka(QStringLiteral("beli"), layar);
    beli->setToolTip(
        QStringLiteral("Tulis Harga beli disini , tekan Huruf \"d\" jika ada diskon nya , tekan \"t\" untuk memasukkan "
                       "total pembelian (dibagi jumlah = harga)"));
    tombol = ui::tombol(QStringLiteral("tombol"), QStringLiteral("X"), layar);
    for (QLineEdit* k : {tkode, tnama, Text1})
        ui::pasangPilihSemua(k);

    const QString petunjukPanel =
        QStringLiteral("Tekan ENTER untuk mengkalkulasi, dan tekan ESC atau huruf \"d\" untuk mengakhiri");
    diskon = kotakAngka(QStringLiteral("diskon"), f);
    diskon->setText(QStringLiteral("0"));
    diskon->setToolTip(petunjukPanel);
    Label45 = ui::label(QStringLiteral("%"), f, QStringLiteral("Label45"));
    Label46 = ui::label(QStringLiteral("diskon :"), f, QStringLiteral("Label46"));
    Label47 = ui::label(QString(), f, QStringLiteral("Label47"));
    txttotbeli = kotakAngka(QStringLiteral("txttotbeli"), f);
    txttotbeli->setText(QStringLiteral("0"));
    txttotbeli->setToolTip(petunjukPanel);
    Label51 = ui::label(QStringLiteral("Total :"), f, QStringLiteral("Label51"));
    for (QWidget* w : std::initializer_list<QWidget*>{diskon, Label45, Label46, Label47, txttotbeli, Label51})
        w->hide();

    tjumlah = kotakAngka(QStringLiteral("tjumlah"), f);
    txtuangmuka = ui::kotak(QStringLiteral("txtuangmuka"), f, true);
    txtsisa = ui::kotak(QStringLiteral("txtsisa"), f, true);
    txttotal = ui::kotak(QStringLiteral("txttotal"), f, true);
    Label13 = ui::label(QStringLiteral("Biaya Kirim"), f, QStringLiteral("Label13"));
    txtbiaya = kotakAngka(QStringLiteral("txtbiaya"), f, ui::SaringAngka::Minus);
    tBiaya = kotakAngka(QStringLiteral("tBiaya"), f);
    tBiaya->setText(QStringLiteral("00"));
    Label52 = ui::label(QStringLiteral("%"), f, QStringLiteral("Label52"));
    Label40 = ui::label(QStringLiteral("PPN"), f, QStringLiteral("Label40"));
    TxtPPn = kotakAngka(QStringLiteral("TxtPPn"), f, ui::SaringAngka::Minus);
    tppn = kotakAngka(QStringLiteral("tppn"), f);
    tppn->setText(QStringLiteral("00"));
    Label53 = ui::label(QStringLiteral("%"), f, QStringLiteral("Label53"));
    totals = ui::kotak(QStringLiteral("totals"), f, true);
    for (QLineEdit* k : {txtuangmuka, txtsisa, txttotal, totals})
        k->setAlignment(Qt::AlignRight);

    cekjumlah = ui::tombol(QStringLiteral("cekjumlah"), QStringLiteral("Cek Jmlh Stok"), f);
    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), f);
    cmdCetak = ui::tombol(QStringLiteral("cmdCetak"), QStringLiteral("Cetak"), f);
    Command7 = ui::tombol(QStringLiteral("Command7"), QStringLiteral("Preview"), f);
    Command8 = ui::tombol(QStringLiteral("Command8"), QStringLiteral("..."), f);
    Command8->setToolTip(QStringLiteral(" Menggabungkan barang yang sama "));
    cmdbaru = ui::tombol(QStringLiteral("cmdbaru"), QStringLiteral("Transaksi Baru"), f);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), f);
    cmdDaftarTran = ui::tombol(QStringLiteral("cmdDaftarTran"), QStringLiteral("Daftar Transaksi"), f);
    // The prints and the stock check come with their own work.
    for (QPushButton* t : {cmdCetak, Command7, Command8, cekjumlah})
        t->setEnabled(false);
    cmdDaftarTran->setEnabled(ui::adaJendela(namaDaftarPembelian));
    Command5->setEnabled(ui::adaJendela(namaDaftarPenjualan));
    Optorder->setEnabled(ui::adaJendela(namaDaftarOrder));

    // ---- layout ----
    auto* kepala = new QGridLayout;
    baris(kepala, 0, 0, QStringLiteral("No. Transaksi"), txtnomor, f);
    baris(kepala, 0, 2, QStringLiteral("Tanggal"), DTPicker1, f);
    kepala->addWidget(ui::label(QStringLiteral("Pemasok"), f), 1, 0);
    kepala->addLayout(deret({txtkode, Command4, txtnama}), 1, 1, 1, 3);
    baris(kepala, 2, 0, QStringLiteral("Keterangan"), txtket, f, 3);
    kepala->setColumnStretch(1, 1);
    kepala->setColumnStretch(3, 1);
    auto* kanan = new QVBoxLayout;
    kanan->addWidget(Frame5);
    kanan->addWidget(Frame6);
    kanan->addWidget(Frame8);
    auto* sisi = new QVBoxLayout;
    sisi->addWidget(chkKonsi);
    sisi->addWidget(Check2);
    sisi->addWidget(Frame14);
    sisi->addWidget(Frame7);
    auto* atas = new QHBoxLayout;
    atas->addLayout(kepala, 3);
    atas->addWidget(Frame2);
    atas->addLayout(kanan, 1);
    atas->addLayout(sisi);

    auto* panel = deret({Label46, diskon, Label45, Label47, Label51, txttotbeli}, true);

    auto* Frame3 = new QGroupBox(QStringLiteral("Pembayaran"), f);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* tataBayar = new QGridLayout(Frame3);
    baris(tataBayar, 0, 0, QStringLiteral("        Jumlah"), tjumlah, Frame3);
    baris(tataBayar, 1, 0, QStringLiteral("Bayar Uang Muka"), txtuangmuka, Frame3);
    baris(tataBayar, 2, 0, QStringLiteral("          Sisa"), txtsisa, Frame3);
    auto* tataTotal = new QGridLayout;
    baris(tataTotal, 0, 0, QStringLiteral("Total "), txttotal, f);
    tataTotal->addWidget(Label13, 1, 0);
    tataTotal->addWidget(txtbiaya, 1, 1);
    tataTotal->addLayout(deret({tBiaya, Label52}), 1, 2);
    tataTotal->addWidget(Label40, 2, 0);
    tataTotal->addWidget(TxtPPn, 2, 1);
    tataTotal->addLayout(deret({tppn, Label53}), 2, 2);
    baris(tataTotal, 3, 0, QStringLiteral("Total Seluruhnya"), totals, f);
    tBiaya->setMaximumWidth(50);
    tppn->setMaximumWidth(50);

    auto* tombolBawah = new QGridLayout;
    tombolBawah->addWidget(cmdsimpan, 0, 0);
    tombolBawah->addWidget(cekjumlah, 0, 0);  // lies exactly over "Simpan"
    int k = 1;
    for (QPushButton* t : {cmdCetak, Command7, Command8, cmdbaru, cmdDaftarTran, cmdkeluar})
        tombolBawah->addWidget(t, 0, k++);
    tombolBawah->setColumnStretch(k, 1);

    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Frame3);
    bawah->addStretch();
    bawah->addLayout(tataTotal);

    auto* tataHalaman = new QVBoxLayout(Frame1);
    tataHalaman->addLayout(atas);
    tataHalaman->addWidget(FlexGrid, 1);
    tataHalaman->addLayout(panel);
    tataHalaman->addLayout(bawah);
    tataHalaman->addLayout(tombolBawah);
    Frame16 = bingkaiHak(QStringLiteral("Frame16"), Frame1);
    Frame1->installEventFilter(this);

    b.editor = new ui::EditorBaris({.grid = FlexGrid,
                                    .kotak = {{tkode, KKode, true},
                                              {tnama, KNama, true},
                                              {txtjumlah, KJumlah, false},
                                              {Text1, KSatuan, false},
                                              {beli, KHarga, false}},
                                    .tombolHapus = tombol,
                                    .kolomHapus = KNo,
                                    .kolomData = {KKode, KNama, KJumlah, KSatuan, KHarga, KTotal, KDpp, KPpn},
                                    .ambang = ambangEditor,
                                    .barisMaks = barisMaks},
                                   this);
    // Quantity, unit and price follow into their cells only on a line that has its code.
    const std::pair<QLineEdit*, int> ikut[] = {{txtjumlah, KJumlah}, {Text1, KSatuan}, {beli, KHarga}};
    for (const auto& [kotak, kolom] : ikut)
        connect(kotak, &QLineEdit::textChanged, this, [this, kolom = kolom](const QString& teks) {
            const int r = barisAktif(HBeli);
            if (b_[HBeli].editor->tampil() && !sel(HBeli, r, KKode).isEmpty() && sel(HBeli, r, kolom) != teks)
                b_[HBeli].editor->tulis(r, kolom, teks);
        });
    b.kode = tkode;
    b.nama = tnama;
    b.jumlah = txtjumlah;
    b.satuan = Text1;
    b.daftarSatuan = List1;
    b.harga = beli;
    b.nomor = txtnomor;
    b.kas = optkas;
    b.bank = optbank;
    b.bg = optbg;
    b.simpan = cmdsimpan;
    b.cetak = cmdCetak;
    b.pilihBarang = Dbarang3::Pilih::Beli;

    connect(Command4, &QPushButton::clicked, this, [this] { pilihPemasok(HBeli); });
    connect(Optbeli, &QRadioButton::clicked, this, [this] { pilihJenis(Optbeli, true); });
    connect(Optorder, &QRadioButton::clicked, this, [this] { pilihJenis(Optorder, true); });
    connect(Option1, &QRadioButton::clicked, this, [this] { pilihJenis(Option1, true); });
    connect(Command2, &QPushButton::clicked, this, &TPembelian::bukaOrder);
    connect(Command1, &QPushButton::clicked, this, [this] { bukaDaftarPembelian(QStringLiteral("cmdpilih2")); });
    connect(Command5, &QPushButton::clicked, this, &TPembelian::ambilDariGudang);
    connect(cmdDaftarTran, &QPushButton::clicked, this, &TPembelian::daftarTransaksi);
    connect(cmdsimpan, &QPushButton::clicked, this, &TPembelian::simpan);
    connect(cmdbaru, &QPushButton::clicked, this, &TPembelian::clear);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
}

void TPembelian::buatOrder()
{
    Frame11 = new QGroupBox(QStringLiteral("Isi Data Order Pembelian"), this);
    Frame11->setObjectName(QStringLiteral("Frame11"));
    QWidget* f = Frame11;
    Bingkai& b = b_[HOrder];

    txtnomor0 = ui::kotak(QStringLiteral("txtnomor0"), f, true);
    DTPicker10 = ui::pemilihTanggal(QStringLiteral("DTPicker10"), f);
    Text20 = ui::kotakTanggal(QStringLiteral("Text20"), DTPicker10, f);
    Text20->hide();
    txtkode0 = ui::kotak(QStringLiteral("txtkode0"), f, true);
    txtnama0 = ui::kotak(QStringLiteral("txtnama0"), f, true);
    Command40 = ui::tombol(QStringLiteral("Command40"), QStringLiteral("q"), f);
    txtket0 = ui::kotak(QStringLiteral("txtket0"), f);
    auto* Frame15 = new QGroupBox(QStringLiteral("Keterangan"), f);
    Frame15->setObjectName(QStringLiteral("Frame15"));
    txtref0 = ui::kotak(QStringLiteral("txtref0"), Frame15);
    auto* tataRef = new QHBoxLayout(Frame15);
    tataRef->addWidget(ui::label(QStringLiteral("No.Reff"), Frame15));
    tataRef->addWidget(txtref0);
    DTPicker20 = ui::pemilihTanggal(QStringLiteral("DTPicker20"), f);
    txtkirim0 = ui::kotakTanggal(QStringLiteral("txtkirim0"), DTPicker20, f);
    txtkirim0->hide();
    Text60 = ui::kotak(QStringLiteral("Text60"), f);
    ui::pasangSaringAngka(Text60, ui::SaringAngka::Minus);
    for (QLineEdit* k : {txtket0, txtref0, Text60})
        ui::pasangPilihSemua(k);

    optkas0 = opsi(QStringLiteral("optkas0"), QStringLiteral("Kas"), f);
    optbank0 = opsi(QStringLiteral("optbank0"), QStringLiteral("Bank"), f);
    optbg0 = opsi(QStringLiteral("optbg0"), QStringLiteral("BG"), f);
    bingkaiCara(QStringLiteral("Frame40"), optkas0, optbank0, optbg0, f);

    buatGrid(HOrder, Frame11,
             {QStringLiteral("No."), QStringLiteral("Kode"), QStringLiteral("Nama Barang"), QStringLiteral("Jumlah"),
              QStringLiteral("Satuan"), QStringLiteral("Harga Satuan"), QStringLiteral("Total")},
             {500, 900, 3500, 900, 1200, 1200, 1700});
    flexgrid0 = b.grid;
    flexgrid0->setObjectName(QStringLiteral("flexgrid0"));
    QWidget* layar = flexgrid0->viewport();
    tkode0 = ui::kotak(QStringLiteral("tkode0"), layar);
    txtjumlah0 = kotakAngka(QStringLiteral("txtjumlah0"), layar);
    Text10 = ui::kotak(QStringLiteral("Text10"), layar);
    List10 = new QListWidget(layar);
    List10->setObjectName(QStringLiteral("List10"));
    List10->hide();
    beli0 = kotakAngka(QStringLiteral("beli0"), layar);
    tombol0 = ui::tombol(QStringLiteral("tombol0"), QStringLiteral("X"), layar);
    for (QLineEdit* k : {tkode0, Text10})
        ui::pasangPilihSemua(k);

    auto* Frame30 = new QGroupBox(QStringLiteral("Bayar di Muka"), f);
    Frame30->setObjectName(QStringLiteral("Frame30"));
    txtuangmuka0 = kotakAngka(QStringLiteral("txtuangmuka0"), Frame30);
    txtsisa0 = ui::kotak(QStringLiteral("txtsisa0"), Frame30, true);
    txtsisa0->setToolTip(QStringLiteral(" Sisa yang belum terbayar (tidak masuk hutang) "));
    auto* tataMuka = new QGridLayout(Frame30);
    baris(tataMuka, 0, 0, QStringLiteral("        Jumlah"), txtuangmuka0, Frame30);
    baris(tataMuka, 1, 0, QStringLiteral("         Sisa"), txtsisa0, Frame30);
    txttotal0 = ui::kotak(QStringLiteral("txttotal0"), f, true);
    Label29 = ui::label(QStringLiteral("Biaya Kirim"), f, QStringLiteral("Label29"));
    txtbiaya0 = kotakAngka(QStringLiteral("txtbiaya0"), f, ui::SaringAngka::Minus);
    totals0 = ui::kotak(QStringLiteral("totals0"), f, true);
    for (QLineEdit* k : {txtsisa0, txttotal0, totals0})
        k->setAlignment(Qt::AlignRight);

    cmdsimpan0 = ui::tombol(QStringLiteral("cmdsimpan0"), QStringLiteral("Simpan"), f);
    cmdupdate = ui::tombol(QStringLiteral("cmdupdate"), QStringLiteral("Update"), f);
    cmdcetak0 = ui::tombol(QStringLiteral("cmdcetak0"), QStringLiteral("Cetak"), f);
    cmdbaru0 = ui::tombol(QStringLiteral("cmdbaru0"), QStringLiteral("Transaksi Baru"), f);
    cmdkeluar0 = ui::tombol(QStringLiteral("cmdkeluar0"), QStringLiteral("Keluar"), f);
    // The order save and its print come with their own work.
    for (QPushButton* t : {cmdsimpan0, cmdupdate, cmdcetak0})
        t->setEnabled(false);

    auto* kepala = new QGridLayout;
    baris(kepala, 0, 0, QStringLiteral("No. Order"), txtnomor0, f);
    baris(kepala, 0, 2, QStringLiteral("Tanggal"), DTPicker10, f);
    kepala->addWidget(ui::label(QStringLiteral("Pemasok"), f), 1, 0);
    kepala->addLayout(deret({txtkode0, Command40, txtnama0}), 1, 1, 1, 3);
    baris(kepala, 2, 0, QStringLiteral("Keterangan"), txtket0, f, 3);
    baris(kepala, 3, 0, QStringLiteral("Tanggal Kirim"), DTPicker20, f);
    kepala->addWidget(ui::label(QStringLiteral("Masa Berlaku"), f), 3, 2);
    kepala->addLayout(deret({Text60, ui::label(QStringLiteral("hari"), f)}, true), 3, 3);
    auto* atas = new QHBoxLayout;
    atas->addLayout(kepala, 3);
    atas->addWidget(Frame15, 1);
    auto* tataTotal = new QGridLayout;
    baris(tataTotal, 0, 0, QStringLiteral("Total"), txttotal0, f);
    tataTotal->addWidget(Label29, 1, 0);
    tataTotal->addWidget(txtbiaya0, 1, 1);
    baris(tataTotal, 2, 0, QStringLiteral("Total Seluruhnya"), totals0, f);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Frame30);
    bawah->addStretch();
    bawah->addLayout(tataTotal);
    auto* tataHalaman = new QVBoxLayout(Frame11);
    tataHalaman->addLayout(atas);
    tataHalaman->addWidget(flexgrid0, 1);
    tataHalaman->addLayout(bawah);
    tataHalaman->addLayout(deret({cmdsimpan0, cmdupdate, cmdcetak0, cmdbaru0, cmdkeluar0}, true));
    Frame17 = bingkaiHak(QStringLiteral("Frame17"), Frame11);
    Frame11->installEventFilter(this);

    b.editor = new ui::EditorBaris({.grid = flexgrid0,
                                    .kotak = {{tkode0, KKode, true},
                                              {txtjumlah0, KJumlah, true},
                                              {Text10, KSatuan, true},
                                              {beli0, KHarga, true}},
                                    .tombolHapus = tombol0,
                                    .kolomHapus = KNo,
                                    .kolomData = {KKode, KNama, KJumlah, KSatuan, KHarga, KTotal},
                                    .ambang = ambangEditor,
                                    .barisMaks = barisMaks},
                                   this);
    b.kode = tkode0;
    b.jumlah = txtjumlah0;
    b.satuan = Text10;
    b.daftarSatuan = List10;
    b.harga = beli0;
    b.nomor = txtnomor0;
    b.kas = optkas0;
    b.bank = optbank0;
    b.bg = optbg0;
    b.simpan = cmdsimpan0;
    b.cetak = cmdcetak0;
    b.pilihBarang = Dbarang3::Pilih::OrderBeli;

    connect(Command40, &QPushButton::clicked, this, [this] { pilihPemasok(HOrder); });
    connect(cmdbaru0, &QPushButton::clicked, this, &TPembelian::clear0);
    connect(cmdkeluar0, &QPushButton::clicked, this, &QWidget::close);
}

void TPembelian::buatRetur()
{
    Frame111 = new QGroupBox(QStringLiteral("Isi Data Retur Pembelian"), this);
    Frame111->setObjectName(QStringLiteral("Frame111"));
    QWidget* f = Frame111;
    Bingkai& b = b_[HRetur];

    txtnomor1 = ui::kotak(QStringLiteral("txtnomor1"), f, true);
    DTPicker11 = ui::pemilihTanggal(QStringLiteral("DTPicker11"), f);
    Text21 = ui::kotakTanggal(QStringLiteral("Text21"), DTPicker11, f);
    Text21->hide();
    txtkode1 = ui::kotak(QStringLiteral("txtkode1"), f, true);
    txtnama1 = ui::kotak(QStringLiteral("txtnama1"), f, true);
    Command41 = ui::tombol(QStringLiteral("Command41"), QStringLiteral("q"), f);
    txtket1 = ui::kotak(QStringLiteral("txtket1"), f);
    ui::pasangPilihSemua(txtket1);
    Check1 = centang(QStringLiteral("Check1"), QStringLiteral("Retur semua barang dari sebuah transaksi pembelian yang lalu"),
                     f);
    Label44 = ui::label(QStringLiteral("Pilih transaksi pembeliannya"), f, QStringLiteral("Label44"));
    Text51 = ui::kotak(QStringLiteral("Text51"), f, true);
    Command21 = ui::tombol(QStringLiteral("Command21"), QStringLiteral("q"), f);
    Text8 = kotakTersembunyi(QStringLiteral("Text8"), f);
    for (QWidget* w : std::initializer_list<QWidget*>{Label44, Text51, Command21})
        w->setEnabled(false);
    chkReturKonsi = centang(QStringLiteral("chkReturKonsi"), QStringLiteral("Konsinyasi"), f);
    chkReturKonsi->setToolTip(QStringLiteral("(Centang Ini Jika Retur Pembelian Konsinyasi)"));

    optkas1 = opsi(QStringLiteral("optkas1"), QStringLiteral("Kas"), f);
    Optbank1 = opsi(QStringLiteral("Optbank1"), QStringLiteral("Bank"), f);
    optbg1 = opsi(QStringLiteral("optbg1"), QStringLiteral("BG"), f);
    bingkaiCara(QStringLiteral("Frame31"), optkas1, Optbank1, optbg1, f);

    buatGrid(HRetur, Frame111,
             {QStringLiteral("No."), QStringLiteral("Kode"), QStringLiteral("Nama Barang"), QStringLiteral("Jumlah"),
              QStringLiteral("Satuan"), QStringLiteral("Harga Satuan"), QStringLiteral("Total")},
             {500, 900, 3500, 900, 1200, 1200, 1700});
    FlexGrid1 = b.grid;
    FlexGrid1->setObjectName(QStringLiteral("FlexGrid1"));
    QWidget* layar = FlexGrid1->viewport();
    tkode1 = ui::kotak(QStringLiteral("tkode1"), layar);
    txtjumlah1 = kotakAngka(QStringLiteral("txtjumlah1"), layar);
    Text11 = ui::kotak(QStringLiteral("Text11"), layar);
    List11 = new QListWidget(layar);
    List11->setObjectName(QStringLiteral("List11"));
    List11->hide();
    beli1 = kotakAngka(QStringLiteral("beli1"), layar);
    tombol1 = ui::tombol(QStringLiteral("tombol1"), QStringLiteral("X"), layar);
    for (QLineEdit* k : {tkode1, Text11})
        ui::pasangPilihSemua(k);

    auto* Frame13 = new QGroupBox(QStringLiteral("Pembayaran"), f);
    Frame13->setObjectName(QStringLiteral("Frame13"));
    tjumlahR = kotakAngka(QStringLiteral("tjumlahR"), Frame13);
    txtsisaR = ui::kotak(QStringLiteral("txtsisaR"), Frame13, true);
    txtsisaR->setAlignment(Qt::AlignRight);
    Command6 = ui::tombol(QStringLiteral("Command6"), QStringLiteral(" Potong Hutang?"), Frame13);
    cmdhutangR = ui::tombol(QStringLiteral("cmdhutangR"), QStringLiteral("Potong Hutang"), Frame13);
    auto* tataBayar = new QGridLayout(Frame13);
    baris(tataBayar, 0, 0, QStringLiteral("        Jumlah"), tjumlahR, Frame13);
    baris(tataBayar, 1, 0, QStringLiteral("          Sisa"), txtsisaR, Frame13);
    tataBayar->addLayout(deret({Command6, cmdhutangR}), 2, 0, 1, 2);
    txthutangR = kotakTersembunyi(QStringLiteral("txthutangR"), f);
    hNoref = kotakTersembunyi(QStringLiteral("hNoref"), f);
    hSisa = kotakTersembunyi(QStringLiteral("hSisa"), f);
    TxtNomorBh = kotakTersembunyi(QStringLiteral("TxtNomorBh"), f);

    txttotal1 = ui::kotak(QStringLiteral("txttotal1"), f, true);
    Label16 = ui::label(QStringLiteral("Biaya Kirim"), f, QStringLiteral("Label16"));
    txtbiaya1 = kotakAngka(QStringLiteral("txtbiaya1"), f, ui::SaringAngka::Minus);
    Label41 = ui::label(QStringLiteral("PPN"), f, QStringLiteral("Label41"));
    txtppn1 = kotakAngka(QStringLiteral("txtppn1"), f, ui::SaringAngka::Minus);
    totals1 = ui::kotak(QStringLiteral("totals1"), f, true);
    for (QLineEdit* k : {txttotal1, totals1})
        k->setAlignment(Qt::AlignRight);

    Cekjumlah2 = ui::tombol(QStringLiteral("Cekjumlah2"), QStringLiteral("Cek Jmlh Stok"), f);
    cmdsimpan1 = ui::tombol(QStringLiteral("cmdsimpan1"), QStringLiteral("Simpan"), f);
    cmdcetak1 = ui::tombol(QStringLiteral("cmdcetak1"), QStringLiteral("Cetak"), f);
    cmdbaru1 = ui::tombol(QStringLiteral("cmdbaru1"), QStringLiteral("Transaksi Baru"), f);
    cmdkeluar1 = ui::tombol(QStringLiteral("cmdkeluar1"), QStringLiteral("Keluar"), f);
    // The return save, its print, its deduction and its stock check come with their own work.
    for (QPushButton* t : {cmdsimpan1, cmdcetak1, Command6, cmdhutangR, Cekjumlah2})
        t->setEnabled(false);

    auto* kepala = new QGridLayout;
    baris(kepala, 0, 0, QStringLiteral("No. Retur"), txtnomor1, f);
    baris(kepala, 0, 2, QStringLiteral("Tanggal"), DTPicker11, f);
    kepala->addWidget(ui::label(QStringLiteral("Pemasok"), f), 1, 0);
    kepala->addLayout(deret({txtkode1, Command41, txtnama1}), 1, 1, 1, 3);
    baris(kepala, 2, 0, QStringLiteral("Keterangan"), txtket1, f, 3);
    auto* semua = new QVBoxLayout;
    semua->addWidget(Check1);
    semua->addLayout(deret({Label44, Text51, Command21}));
    semua->addWidget(chkReturKonsi);
    auto* atas = new QHBoxLayout;
    atas->addLayout(kepala, 3);
    atas->addLayout(semua, 2);
    auto* tataTotal = new QGridLayout;
    baris(tataTotal, 0, 0, QStringLiteral("Total"), txttotal1, f);
    tataTotal->addWidget(Label16, 1, 0);
    tataTotal->addWidget(txtbiaya1, 1, 1);
    tataTotal->addWidget(Label41, 2, 0);
    tataTotal->addWidget(txtppn1, 2, 1);
    baris(tataTotal, 3, 0, QStringLiteral("Total Seluruhnya"), totals1, f);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Frame13);
    bawah->addStretch();
    bawah->addLayout(tataTotal);
    auto* tombolBawah = new QGridLayout;
    tombolBawah->addWidget(cmdsimpan1, 0, 0);
    tombolBawah->addWidget(Cekjumlah2, 0, 0);  // lies exactly over "Simpan"
    int k = 1;
    for (QPushButton* t : {cmdcetak1, cmdbaru1, cmdkeluar1})
        tombolBawah->addWidget(t, 0, k++);
    tombolBawah->setColumnStretch(k, 1);
    auto* tataHalaman = new QVBoxLayout(Frame111);
    tataHalaman->addLayout(atas);
    tataHalaman->addWidget(FlexGrid1, 1);
    tataHalaman->addLayout(bawah);
    tataHalaman->addLayout(tombolBawah);
    Frame18 = bingkaiHak(QStringLiteral("Frame18"), Frame111);
    Frame111->installEventFilter(this);

    b.editor = new ui::EditorBaris({.grid = FlexGrid1,
                                    .kotak = {{tkode1, KKode, true},
                                              {txtjumlah1, KJumlah, true},
                                              {Text11, KSatuan, true},
                                              {beli1, KHarga, true}},
                                    .tombolHapus = tombol1,
                                    .kolomHapus = KNo,
                                    .kolomData = {KKode, KNama, KJumlah, KSatuan, KHarga, KTotal},
                                    .ambang = ambangEditor,
                                    .barisMaks = barisMaks},
                                   this);
    b.kode = tkode1;
    b.jumlah = txtjumlah1;
    b.satuan = Text11;
    b.daftarSatuan = List11;
    b.harga = beli1;
    b.nomor = txtnomor1;
    b.kas = optkas1;
    b.bank = Optbank1;
    b.bg = optbg1;
    b.simpan = cmdsimpan1;
    b.cetak = cmdcetak1;
    b.pilihBarang = Dbarang3::Pilih::ReturBeli;

    connect(Command41, &QPushButton::clicked, this, [this] { pilihPemasok(HRetur); });
    connect(Check1, &QCheckBox::clicked, this, &TPembelian::pilihReturSemua);
    connect(Command21, &QPushButton::clicked, this, [this] { bukaDaftarPembelian(QStringLiteral("cmdpilih")); });
    connect(cmdbaru1, &QPushButton::clicked, this, [this] {
        clear1();
        Cekjumlah2->show();
    });
    connect(cmdkeluar1, &QPushButton::clicked, this, &QWidget::close);
}

// ---- load ---------------------------------------------------------------------------------------

void TPembelian::bacaPengaturan()
{
    using pengaturan::Bentuk;
    Frame14->setVisible(pengaturan::aktif(db_, QStringLiteral("gudang")));
    barcode_ = pengaturan::baca(db_, Bentuk::Saklar, QStringLiteral("barcode")).value_or(QString());
    const QString biaya = pengaturan::baca(db_, Bentuk::Nilai, QStringLiteral("p1")).value_or(QStringLiteral("Biaya Kirim"));
    for (QLabel* l : {Label13, Label29, Label16})
        l->setText(biaya);
    const QString ppn = pengaturan::baca(db_, Bentuk::Nilai, QStringLiteral("p5")).value_or(QStringLiteral("PPN"));
    for (QLabel* l : {Label40, Label41})
        l->setText(ppn);
    tBiaya->setText(pengaturan::baca(db_, Bentuk::Nilai, QStringLiteral("p2")).value_or(QStringLiteral("0")));
    tppn->setText(pengaturan::baca(db_, Bentuk::Nilai, QStringLiteral("p6")).value_or(QStringLiteral("0")));
    // A percentage of "0" is not offered at all.
    const bool adaBiaya = tBiaya->text().trimmed() != QStringLiteral("0");
    tBiaya->setVisible(adaBiaya);
    Label52->setVisible(adaBiaya);
    const bool adaPpn = tppn->text().trimmed() != QStringLiteral("0");
    tppn->setVisible(adaPpn);
    Label53->setVisible(adaPpn);
}

void TPembelian::terapkanHak()
{
    Frame16->setVisible(!sesi_.CTrBeli);
    Frame17->setVisible(!sesi_.COrBeli);
    Frame18->setVisible(!sesi_.CRtBeli);
    for (QGroupBox* f : {Frame16, Frame17, Frame18})
        f->raise();
}

// ---- frames -------------------------------------------------------------------------------------

void TPembelian::kosongkanGrid(Halaman h)
{
    Bingkai& b = b_[h];
    b.editor->kosongkan();
    b.daftarSatuan->clear();
    b.daftarSatuan->hide();
    b.editor->tampilkan();
}

void TPembelian::tampil()
{
    clear();
    b_[HBeli].editor->kosongkan();
    Optbeli->setChecked(true);
    nomorAda_[HBeli] = nomor_beli();
    cmdCetak->setEnabled(false);
}

void TPembelian::tampil0()
{
    b_[HOrder].editor->kosongkan();
    nomorAda_[HOrder] = nomor_order();
    cmdcetak0->setEnabled(false);
}

void TPembelian::tampil1()
{
    b_[HRetur].editor->kosongkan();
    nomorAda_[HRetur] = nomor_retur();
    cmdcetak1->setEnabled(false);
}

void TPembelian::clear()
{
    for (QLineEdit* k : {txtkode, txtnama, tkode, tnama, txtjumlah, beli, Text1, Text5, Text4})
        k->clear();
    txtket->setText(QStringLiteral("-"));
    for (QLineEdit* k : {tjumlah, txtbiaya, txtsisa, txttotal, totals, txtuangmuka})
        k->setText(QStringLiteral("0"));
    TxtPPn->setText(QStringLiteral("0.00"));
    Combo2->setCurrentIndex(0);
    optkas->setChecked(true);
    pilihKas();
    Optbeli->setChecked(true);
    pilihJenis(Optbeli, false);
    chkKonsi->setChecked(false);
    Check2->setChecked(false);
    Check3->setChecked(true);
    kosongkanGrid(HBeli);
    aturSimpan(HBeli);
}

void TPembelian::clear0()
{
    for (QLineEdit* k : {txtkode0, txtnama0, tkode0, txtjumlah0, beli0, Text10})
        k->clear();
    txtref0->setText(QStringLiteral("-"));
    txtket0->setText(QStringLiteral("-"));
    for (QLineEdit* k : {txtbiaya0, txtsisa0, txttotal0, totals0, txtuangmuka0})
        k->setText(QStringLiteral("0"));
    Text60->setText(QStringLiteral("1"));
    Combo2->setCurrentIndex(0);
    optkas0->setChecked(true);
    pilihKas();
    nomorAda_[HOrder] = nomor_order();
    kosongkanGrid(HOrder);
    Command40->setFocus();
    aturSimpan(HOrder);
}

void TPembelian::clear1()
{
    for (QLineEdit* k : {txtkode1, txtnama1, txtjumlah1, txtket1, tkode1, beli1, Text11, txthutangR, hNoref, hSisa})
        k->clear();
    for (QLineEdit* k : {txtbiaya1, totals1, tjumlahR, txtsisaR, txttotal1})
        k->setText(QStringLiteral("0"));
    // A whole-purchase return starts unticked too: the next return must not write into the
    // previous purchase's lines.
    Check1->setChecked(false);
    pilihReturSemua(false);
    for (QLineEdit* k : {Text51, Text8})
        k->clear();
    txtppn1->setText(QStringLiteral("0"));
    chkReturKonsi->setChecked(false);
    Combo2->setCurrentIndex(0);
    optkas1->setChecked(true);
    pilihKas();
    Command6->show();
    Check3->setChecked(true);
    nomorAda_[HRetur] = nomor_retur();
    kosongkanGrid(HRetur);
    Command41->setFocus();
    aturSimpan(HRetur);
}

// "Simpan" is on after a reset when the frame's number could be built and its save exists.
void TPembelian::aturSimpan(Halaman h)
{
    b_[h].simpan->setEnabled(h == HBeli && nomorAda_[h]);
    b_[h].cetak->setEnabled(false);
}

TPembelian::Halaman TPembelian::halamanTampil() const
{
    if (Frame11->isVisibleTo(this))
        return HOrder;
    if (Frame111->isVisibleTo(this))
        return HRetur;
    return HBeli;
}

void TPembelian::gantiFrame()
{
    const QString teks = Combo1->currentText();
    akhiriRantaiGiro(this);
    if (teks == teksBeli) {
        Frame1->show();
        Frame11->hide();
        Frame111->hide();
        Combo2->setCurrentIndex(0);
        optkas->setChecked(true);
        clear();
    } else if (teks == teksOrder) {
        Frame11->show();
        Frame1->hide();
        Frame111->hide();
        Combo2->setCurrentIndex(0);
        optkas0->setChecked(true);
        clear0();
    } else if (teks == teksRetur) {
        Frame111->show();
        Frame1->hide();
        Frame11->hide();
        Combo2->setCurrentIndex(0);
        optkas1->setChecked(true);
        Cekjumlah2->show();
        clear1();
    } else {
        return;
    }
    laporNomor();
}

// ---- numbers ------------------------------------------------------------------------------------

bool TPembelian::tulisNomor(QLineEdit* kotak, const QString& prefix)
{
    try {
        kotak->setText(nomor::berikut(db_, prefix, sesi_.userId, jam::hariIni()));
        return true;
    } catch (const Galat& g) {
        kotak->clear();
        galatNomor_ = g.pesan();
        return false;
    }
}

bool TPembelian::nomor_beli() { return tulisNomor(txtnomor, prefixBeli_); }
bool TPembelian::nomor_order() { return tulisNomor(txtnomor0, QStringLiteral("PO")); }
bool TPembelian::nomor_retur() { return tulisNomor(txtnomor1, QStringLiteral("PR")); }

// Says once why a number could not be built, however many were tried.
void TPembelian::laporNomor()
{
    if (galatNomor_.isEmpty())
        return;
    const QString teks = galatNomor_;
    galatNomor_.clear();
    ui::pesan(this, teks, QStringLiteral("Pesan"));
}

// ---- kind of purchase ---------------------------------------------------------------------------

void TPembelian::pilihJenis(QRadioButton* o, bool klik)
{
    const bool order = o == Optorder;
    const bool sesuai = o == Option1;
    prefixBeli_ = sesuai ? QStringLiteral("PA") : QStringLiteral("PT");
    Command2->setEnabled(order && ui::adaJendela(namaDaftarOrder));
    Command1->setEnabled(sesuai && ui::adaJendela(namaDaftarPembelian));
    cekjumlah->setVisible(sesuai);
    if (sesuai)
        cekjumlah->raise();
    nomorAda_[HBeli] = nomor_beli();
    cmdsimpan->setEnabled(cmdsimpan->isEnabled() && nomorAda_[HBeli]);
    if (!klik)
        return;
    laporNomor();
    if (order)
        bukaOrder();
    else if (sesuai)
        bukaDaftarPembelian(QStringLiteral("cmdpilih2"));
}

void TPembelian::bukaOrder()
{
    if (!sesi_.boleh(10)) {
        ui::pesan(this, QStringLiteral(" Maaf keterbatasan Hak Akses... "), QString());
        return;
    }
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai.insert(QStringLiteral("pilih"), QStringLiteral("pembelian"));
    if (QWidget* w = ui::buatJendela(namaDaftarOrder, k)) {
        w->setWindowFlag(Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
}

// The purchase list with one of its pick buttons shown: `cmdpilih2` for an adjustment's earlier
// purchase, `cmdpilih` for a purchase returned whole. The pick comes back as named values.
void TPembelian::bukaDaftarPembelian(const QString& tombolPilih)
{
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai.insert(QStringLiteral("pilih"), tombolPilih);
    QPointer<TPembelian> saya(this);
    const bool sesuai = tombolPilih == QStringLiteral("cmdpilih2");
    k.penerima = [saya, sesuai](const QVariantMap& v) {
        if (!saya)
            return;
        if (sesuai) {
            saya->Text4->setText(v.value(QStringLiteral("nomor")).toString());
            saya->txtkode->setText(v.value(QStringLiteral("kode")).toString());
            saya->txtnama->setText(v.value(QStringLiteral("nama")).toString());
            saya->txtket->setText(QStringLiteral("Penyesuaian"));
            saya->tkode->setFocus();
        } else {
            saya->Text51->setText(v.value(QStringLiteral("nomor")).toString());
            saya->Text8->setText(v.value(QStringLiteral("jumlah_baris")).toString());
        }
    };
    if (QWidget* w = ui::buatJendela(namaDaftarPembelian, k)) {
        MDIForm1::aturDaftarPembelian(w, sesi_);
        w->setWindowFlag(Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
}

void TPembelian::daftarTransaksi() { bukaDaftarPembelian(QString()); }

void TPembelian::pilihReturSemua(bool centang)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label44, Text51})
        w->setEnabled(centang);
    Command21->setEnabled(centang && ui::adaJendela(namaDaftarPembelian));
    if (centang && Command21->isEnabled())
        Command21->click();
}

// The sales list in its warehouse-transfer mode; the sale it hands back becomes this purchase.
void TPembelian::ambilDariGudang()
{
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai.insert(QStringLiteral("mode"), QStringLiteral("mutasi"));
    QPointer<TPembelian> saya(this);
    k.penerima = [saya](const QVariantMap& v) {
        if (saya)
            saya->terimaMutasi(v);
    };
    if (QWidget* w = ui::buatJendela(namaDaftarPenjualan, k)) {
        w->setWindowFlag(Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
}

void TPembelian::terimaMutasi(const QVariantMap& nilai)
{
    const QVariantList daftar = nilai.value(QStringLiteral("baris")).toList();
    kosongkanGrid(HBeli);
    ui::EditorBaris* e = b_[HBeli].editor;
    const int n = std::min<int>(int(daftar.size()), barisMaks);
    for (int r = 1; r <= n; ++r) {
        const QVariantMap m = daftar[r - 1].toMap();
        e->tulis(r, KKode, m.value(QStringLiteral("kode")).toString());
        e->tulis(r, KNama, m.value(QStringLiteral("nama")).toString());
        e->tulis(r, KJumlah, m.value(QStringLiteral("jumlah")).toString());
        e->tulis(r, KSatuan, m.value(QStringLiteral("satuan")).toString());
        e->tulis(r, KHarga, angka::standar(m.value(QStringLiteral("harga")).toDouble()));
        e->tulis(r, KTotal, angka::standar(m.value(QStringLiteral("total")).toDouble()));
    }
    e->muat(n);
    Check2->setChecked(true);
    htotal();
    if (daftar.size() > barisMaks)
        ui::pesan(this, pesanBarisPenuh(), QStringLiteral("Pesan"));
}

// ---- payment ------------------------------------------------------------------------------------

void TPembelian::pilihCara(int posisi)
{
    if (posisi == 0)
        pilihKas();
    else if (posisi == 1)
        pilihBank();
    else if (posisi == 2)
        pilihGiro();
}

void TPembelian::pilihKas()
{
    for (const Bingkai& b : b_)
        b.kas->setChecked(true);
    Frame12->hide();
    Frame19->hide();
    optbaru->setChecked(false);
    akhiriRantaiGiro(this);
}

void TPembelian::pilihBank()
{
    for (const Bingkai& b : b_)
        b.bank->setChecked(true);
    optbaru->setChecked(false);
    akhiriRantaiGiro(this);
    bank_->pilih(this, Dbank::Pilih::Pembelian, db_);
}

void TPembelian::pilihGiro()
{
    const Halaman h = halamanTampil();
    // What the giro pays: the amount paid now, the order's down payment, the return's total.
    QLineEdit* jumlah = h == HBeli ? tjumlah : (h == HOrder ? txtuangmuka0 : txttotal1);
    if (angka::bulat2(angka::baca(jumlah->text())) == 0.0) {
        ui::pesan(this,
                  h == HRetur ? QStringLiteral("Lakukan transaksi terlebih dahulu !")
                              : QStringLiteral("Isi dulu jumlah bayar !"),
                  QStringLiteral("Pesan"));
        Combo2->setCurrentIndex(0);
        pilihKas();
        return;
    }
    b_[h].bg->setChecked(true);
    Frame12->hide();
    Frame19->show();
    optbaru->setChecked(false);
}

// ---- pickers ------------------------------------------------------------------------------------

void TPembelian::pilihPemasok(Halaman h)
{
    static const DPemasok2::Pilih jenis[] = {DPemasok2::Pilih::Pembelian, DPemasok2::Pilih::OrderBeli,
                                             DPemasok2::Pilih::ReturBeli};
    QPointer<TPembelian> saya(this);
    DPemasok2::buka(
        this, jenis[h],
        [saya, h](const DPemasok2::Terpilih& p) {
            if (!saya)
                return;
            QLineEdit* kode[] = {saya->txtkode, saya->txtkode0, saya->txtkode1};
            QLineEdit* nama[] = {saya->txtnama, saya->txtnama0, saya->txtnama1};
            QLineEdit* berikut[] = {saya->txtket, saya->txtref0, saya->txtket1};
            kode[h]->setText(p.kode);
            nama[h]->setText(p.nama);
            berikut[h]->setFocus();
        },
        db_);
}

void TPembelian::bukaBarang(Halaman h)
{
    QPointer<TPembelian> saya(this);
    Dbarang3::buka(
        this, b_[h].pilihBarang,
        [saya, h](const Dbarang3::Terpilih& t) {
            if (saya)
                saya->terimaBarang(h, t);
        },
        {&sesi_, true}, db_);
}

void TPembelian::terimaBarang(Halaman h, const Dbarang3::Terpilih& t)
{
    Bingkai& b = b_[h];
    b.editor->tampilkan();
    Dbarang3::tulisBaris(t, {b.grid, &b.editor->aturan(), b.kode, b.nama, b.satuan, b.daftarSatuan, b.harga, b.jumlah,
                             {}, [this, h] { hitungTotal(h); }});
}

// ---- lines --------------------------------------------------------------------------------------

void TPembelian::enterKode(Halaman h)
{
    if (b_[h].kode->text().trimmed().isEmpty())
        bukaBarang(h);
}

void TPembelian::enterHarga(Halaman h)
{
    Bingkai& b = b_[h];
    const int r = b.editor->aturan().barisAktif();
    if (sel(h, r, KKode).isEmpty())
        return;
    const double harga = angka::baca(b.harga->text());
    b.harga->setText(angka::standar(harga));
    const double total = angka::baca(b.jumlah->text()) * angka::baca(b.harga->text());
    b.editor->tulis(r, KTotal, angka::standar(total));
    if (h == HBeli) {
        b.editor->tulis(r, KDpp, angka::standar(total));
        b.editor->tulis(r, KPpn, angka::standar(0));
    }
    hitungTotal(h);
    barisBerikut(h);
}

void TPembelian::baris_berikut() { barisBerikut(HBeli); }
void TPembelian::baris_berikut0() { barisBerikut(HOrder); }
void TPembelian::baris_berikut1() { barisBerikut(HRetur); }

void TPembelian::barisBerikut(Halaman h)
{
    Bingkai& b = b_[h];
    const int r = b.editor->aturan().barisAktif();
    b.daftarSatuan->clear();
    b.daftarSatuan->hide();
    b.editor->tulis(r, KKode, b.kode->text());
    if (b.nama)
        b.editor->tulis(r, KNama, b.nama->text());
    b.editor->tulis(r, KHarga, angka::standar(angka::baca(b.harga->text())));
    b.editor->tulis(r, KJumlah, b.jumlah->text());
    b.editor->tulis(r, KSatuan, b.satuan->text());
    // The grids hold 199 lines: the last row stays the current one.
    const bool penuh = r >= barisMaks;
    b.editor->terima();
    if (penuh)
        ui::pesan(this, pesanBarisPenuh(), QStringLiteral("Pesan"));
}

int TPembelian::jumlahBaris(Halaman h) const { return b_[h].editor->aturan().jumlahBaris(); }
int TPembelian::barisAktif(Halaman h) const { return b_[h].editor->aturan().barisAktif(); }
QString TPembelian::sel(Halaman h, int baris, int kolom) const { return b_[h].editor->teks(baris, kolom); }
ui::EditorBaris* TPembelian::editor(Halaman h) const { return b_[h].editor; }

double TPembelian::jumlahKolom(Halaman h, int kolom) const
{
    double jumlah = 0;
    for (int r = 1; r <= jumlahBaris(h); ++r)
        jumlah += angka::baca(sel(h, r, kolom));
    return jumlah;
}

void TPembelian::hitungTotal(Halaman h)
{
    if (h == HBeli)
        htotal();
    else if (h == HOrder)
        htotal0();
    else
        htotal1();
}

void TPembelian::htotal()
{
    const double total = pembelian::termasukPpn(db_) ? jumlahKolom(HBeli, KDpp) : jumlahKolom(HBeli, KTotal);
    txttotal->setText(angka::standar(total));
    const double biaya = total * angka::baca(tBiaya->text()) / 100.0;
    double ppn = total * angka::baca(tppn->text()) / 100.0;
    if (pembelian::termasukPpn(db_))
        ppn = jumlahKolom(HBeli, KPpn);
    txtbiaya->setText(angka::standar(biaya));
    TxtPPn->setText(angka::standar(ppn));
    const double semua = total + biaya + ppn;
    totals->setText(angka::standar(semua));
    txtsisa->setText(angka::standar(semua - angka::baca(txtuangmuka->text()) - angka::baca(tjumlah->text())));
}

void TPembelian::htotal0()
{
    const double total = jumlahKolom(HOrder, KTotal);
    txttotal0->setText(angka::standar(total));
    const double semua = total + angka::baca(txtbiaya0->text());
    totals0->setText(angka::standar(semua));
    txtsisa0->setText(angka::standar(semua - angka::baca(txtuangmuka0->text())));
}

void TPembelian::htotal1()
{
    const double total = jumlahKolom(HRetur, KTotal);
    txttotal1->setText(angka::standar(total));
    const double semua = total + angka::baca(txtbiaya1->text()) + angka::baca(txtppn1->text());
    totals1->setText(angka::standar(semua));
    txtsisaR->setText(angka::standar(semua - angka::baca(tjumlahR->text())));
}

// ---- keys ---------------------------------------------------------------------------------------

bool TPembelian::eventFilter(QObject* objek, QEvent* peristiwa)
{
    // A rights frame covers the whole of its page.
    if (peristiwa->type() == QEvent::Resize || peristiwa->type() == QEvent::Show) {
        const std::pair<QGroupBox*, QGroupBox*> hak[] = {{Frame1, Frame16}, {Frame11, Frame17}, {Frame111, Frame18}};
        for (const auto& [halaman, tutup] : hak)
            if (objek == halaman)
                tutup->setGeometry(halaman->rect());
        return QWidget::eventFilter(objek, peristiwa);
    }
    if (peristiwa->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objek, peristiwa);
    auto* tekan = static_cast<QKeyEvent*>(peristiwa);
    const int kunci = tekan->key();
    const bool enter = kunci == Qt::Key_Return || kunci == Qt::Key_Enter;
    if (objek == Command4) {
        // Any key on the supplier button opens the picker; Tab still moves on.
        if (kunci == Qt::Key_Tab || kunci == Qt::Key_Backtab)
            return false;
        pilihPemasok(HBeli);
        return true;
    }
    if (objek == txtref) {
        if (enter) {
            Command4->setFocus();
            return true;
        }
        if (kunci == Qt::Key_Down && Optorder->isEnabled()) {
            Optorder->setChecked(true);
            pilihJenis(Optorder, true);
            Command2->setFocus();
            return true;
        }
        return false;
    }
    if (objek == tnama && enter) {
        txtjumlah->setFocus();
        return true;
    }
    for (int h = 0; h < 3; ++h) {
        if (objek == b_[h].kode && enter) {
            enterKode(Halaman(h));
            return true;
        }
        if (objek == b_[h].harga && enter) {
            enterHarga(Halaman(h));
            return true;
        }
    }
    return QWidget::eventFilter(objek, peristiwa);
}

// ---- save ---------------------------------------------------------------------------------------

void TPembelian::simpan()
{
    pembelian::Pembelian p;
    p.nomor = txtnomor->text();
    p.tanggal = DTPicker1->date();
    p.keterangan = txtket->text();
    p.kodePemasok = txtkode->text();
    p.namaPemasok = txtnama->text();
    p.referensi = txtref->text();
    p.dariNomor = Text4->text();
    p.nomorOrder = Text5->text();
    p.jatuhTempo = DTPicker2->date();
    p.jenis = Option1->isChecked()   ? pembelian::Jenis::Penyesuaian
              : Optorder->isChecked() ? pembelian::Jenis::DariOrder
                                      : pembelian::Jenis::BeliLangsung;
    p.konsinyasi = chkKonsi->isChecked();
    p.caraBayar = optbg->isChecked()     ? pembelian::CaraBayar::BG
                  : optbank->isChecked() ? pembelian::CaraBayar::Bank
                  : optkas->isChecked()  ? pembelian::CaraBayar::Kas
                                         : pembelian::CaraBayar::BelumDipilih;
    p.perkiraanBank = bank_->data().perkiraan;
    p.deskripsiBank = bank_->data().deskripsi;
    p.total = angka::baca(txttotal->text());
    p.biayaKirim = angka::baca(txtbiaya->text());
    p.ppn = angka::baca(TxtPPn->text());
    p.totals = angka::baca(totals->text());
    p.bayar = angka::baca(tjumlah->text());
    p.uangMukaOrder = angka::baca(txtuangmuka->text());
    p.sisa = angka::baca(txtsisa->text());
    p.waktu = Label48->text();
    for (int r = 1; r <= jumlahBaris(HBeli); ++r) {
        pembelian::BarisPembelian l;
        l.kode = sel(HBeli, r, KKode);
        l.nama = sel(HBeli, r, KNama);
        l.jumlah = angka::baca(sel(HBeli, r, KJumlah));
        l.satuan = sel(HBeli, r, KSatuan);
        l.harga = angka::baca(sel(HBeli, r, KHarga));
        l.total = angka::baca(sel(HBeli, r, KTotal));
        if (!sel(HBeli, r, KDpp).isEmpty()) {
            l.dpp = angka::baca(sel(HBeli, r, KDpp));
            l.ppn = angka::baca(sel(HBeli, r, KPpn));
        }
        p.baris.append(l);
    }

    pembelian::Tersimpan t;
    if (!ui::jalankanSimpan(this, [&] { t = pembelian::simpan(db_, sesi_.userId, p); }))
        return;
    ui::segarkanDaftarTerbuka(namaDaftarPembelian);
    txtnomor->setText(t.nomor);
    cmdsimpan->setEnabled(false);
}

}  // namespace selvantar
