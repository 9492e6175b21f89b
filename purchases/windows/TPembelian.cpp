#include "purchases/windows/TPembelian.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>

#include <QCheckBox>
#include <QCoreApplication>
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
#include "core/panjang.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/pengaturan.h"
#include "core/windows/MDIForm1.h"
#include "masterdata/windows/DPemasok2.h"
#include "purchases/baris_beli.h"
#include "platform/report/pratinjau.h"
#include "purchases/cetak_beli.h"
#include "purchases/daftar_beli.h"
#include "purchases/pembelian.h"
#include "purchases/retur_beli.h"
#include "receivables/windows/Dhutang.h"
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

QString judulProgram() { return QCoreApplication::applicationName(); }

QString pesanJumlahKosong() { return QStringLiteral("jumlah harus diisi ..."); }

bool tidakAktif(const barang::Barang& b) { return b.status.trimmed().compare(QLatin1String("Tidak Aktif"), Qt::CaseInsensitive) == 0; }

QString pesanBarisPenuh() { return QStringLiteral("Jumlah baris transaksi sudah mencapai batas 199 baris !"); }

// A numeric box: `bentuk` is how it shows what it read once left (amounts "Standard",
// quantities and percentages compact).
QLineEdit* kotakAngka(const QString& nama, QWidget* induk, ui::BentukAngka bentuk,
                      ui::SaringAngka saring = ui::SaringAngka::TitikMinus)
{
    QLineEdit* k = ui::kotak(nama, induk);
    k->setAlignment(Qt::AlignRight);
    ui::pasangSaringAngka(k, saring, bentuk);
    ui::pasangPilihSemua(k);
    return k;
}

QLineEdit* kotakTersembunyi(const QString& nama, QWidget* induk)
{
    QLineEdit* k = ui::kotak(nama, induk, true);
    k->hide();
    return k;
}

constexpr auto& opsi = ui::pilihan;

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
    for (const Bingkai& b : b_)
        for (QWidget* w : std::initializer_list<QWidget*>{b.kode, b.harga, b.jumlah, b.satuan, b.daftarSatuan})
            w->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{diskon, txttotbeli, txtbiaya, TxtPPn, tjumlah, txtbiaya0,
                                                      txtuangmuka0, txtbiaya1, txtppn1, tjumlahR})
        w->installEventFilter(this);
    // A quantity or price typed without Enter is the line's: its total follows at once, after
    // the boxes' own writes into their cells.
    for (Halaman h : {HBeli, HOrder, HRetur})
        for (QLineEdit* k : {b_[h].jumlah, b_[h].harga})
            connect(k, &QLineEdit::textChanged, this, [this, h] { totalBarisDariKetikan(h); });
    connect(txttotal, &QLineEdit::textChanged, this, &TPembelian::perubahanTotal);
    connect(List1, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0 && List1->isVisible())
            Text1->setText(List1->item(r)->text());
    });
    connect(cekjumlah, &QPushButton::clicked, this, [this] { cekStok(HBeli); });
    connect(Cekjumlah2, &QPushButton::clicked, this, [this] { cekStok(HRetur); });
    bank_ = std::make_unique<BankDokumen>(Frame12, Text6, Frame19);
    connect(Combo1, &QComboBox::activated, this, &TPembelian::gantiFrame);
    connect(Combo2, &QComboBox::activated, this, &TPembelian::pilihCara);
    connect(Command3, &QPushButton::clicked, this, [this] { bank_->pilih(this, Dbank::Pilih::Pembelian, db_); });
    for (int h = 0; h < 3; ++h) {
        const Halaman hal = Halaman(h);
        connect(b_[h].hapus, &QPushButton::clicked, this, [this, hal] { isi_satuan(hal); });
        connect(b_[h].editor, &ui::EditorBaris::barisBerubah, this, [this, hal] { hitungTotal(hal); });
        // After the editor has loaded the row: the unit list of its item.
        connect(b_[h].grid, &QTableWidget::cellClicked, this, [this, hal] { isi_satuan(hal); });
        connect(b_[h].daftarSatuan, &QListWidget::itemClicked, this, [this, hal] { pilihDariDaftar(hal, true); });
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
    // A grid column is never narrower than its title ("Harga Satuan"), so every heading reads whole.
    for (const Bingkai& b : b_)
        for (int k : std::views::iota(0, b.grid->columnCount()))
            b.grid->setColumnWidth(k, std::max(b.grid->columnWidth(k), b.grid->horizontalHeader()->sectionSizeHint(k)));
    ui::batasiIsian(this, {{txtket, panjang::lain}, {txtref, panjang::pendek}, {txtket0, panjang::lain},
                           {txtref0, panjang::pendek}, {txtket1, panjang::lain}, {Text60, panjang::pendek},
                           {txtnama, panjang::nama}, {txtnama0, panjang::nama}, {txtnama1, panjang::nama}});
}

TPembelian::~TPembelian()
{
    // A giro dialog still open for this window gives it nothing later.
    akhiriRantaiGiro(this);
}

// A frame's line grid with its floating editors, all named as the frame names them: 199 numbered
// lines, every even-numbered one in the button-face colour, the purchase grid with its DPP and PPN
// columns and its name editor.
void TPembelian::buatGrid(Halaman h, QGroupBox* frame)
{
    struct Nama {
        const char *grid, *kode, *jumlah, *satuan, *daftar, *harga, *tombol;
    };
    static const Nama nama[] = {{"FlexGrid", "tkode", "txtjumlah", "Text1", "List1", "beli", "tombol"},
                                {"flexgrid0", "tkode0", "txtjumlah0", "Text10", "List10", "beli0", "tombol0"},
                                {"FlexGrid1", "tkode1", "txtjumlah1", "Text11", "List11", "beli1", "tombol1"}};
    const Nama& n = nama[h];
    const bool beli = h == HBeli;
    QStringList judul = {QStringLiteral("No."),    QStringLiteral("Kode"),         QStringLiteral("Nama Barang"),
                         QStringLiteral("Jumlah"), QStringLiteral("Satuan"),       QStringLiteral("Harga Satuan"),
                         QStringLiteral("Total")};
    QList<int> lebar = {500, 900, 3500, 900, 1200, 1200, beli ? 1800 : 1700};
    if (beli) {
        judul << QStringLiteral("DPP") << QStringLiteral("PPN");
        lebar << 1200 << 1200;
    }

    QTableWidget* g = ui::gridBaris(QString::fromLatin1(n.grid), judul, lebar, barisMaks, frame);

    Bingkai& b = b_[h];
    b.frame = frame;
    b.grid = g;
    QWidget* layar = g->viewport();
    b.kode = ui::kotak(QString::fromLatin1(n.kode), layar);
    if (beli)
        b.nama = ui::kotak(QStringLiteral("tnama"), layar);
    b.jumlah = kotakAngka(QString::fromLatin1(n.jumlah), layar, ui::BentukAngka::Ringkas);
    b.satuan = ui::kotak(QString::fromLatin1(n.satuan), layar);
    b.daftarSatuan = new QListWidget(layar);
    b.daftarSatuan->setObjectName(QString::fromLatin1(n.daftar));
    b.daftarSatuan->hide();
    b.harga = kotakAngka(QString::fromLatin1(n.harga), layar, ui::BentukAngka::Standar);
    b.hapus = ui::tombol(QString::fromLatin1(n.tombol), QStringLiteral("X"), layar);
    for (QLineEdit* k : {b.kode, b.nama, b.satuan})
        if (k)
            ui::pasangPilihSemua(k);

    // On the purchase grid quantity, unit and price follow into their cells only on a line that
    // has its code; on the others every editor writes its cell.
    QList<ui::EditorBaris::Kotak> kotak = {{b.kode, KKode, true}};
    if (beli)
        kotak.append({b.nama, KNama, true});
    kotak.append({{b.jumlah, KJumlah, !beli}, {b.satuan, KSatuan, !beli}, {b.harga, KHarga, !beli}});
    QList<int> kolomData = {KKode, KNama, KJumlah, KSatuan, KHarga, KTotal};
    if (beli)
        kolomData << KDpp << KPpn;
    b.editor = new ui::EditorBaris({.grid = g,
                                    .kotak = kotak,
                                    .tombolHapus = b.hapus,
                                    .kolomHapus = KNo,
                                    .kolomData = kolomData,
                                    .ambang = ambangEditor,
                                    .barisMaks = barisMaks},
                                   this);
    if (!beli)
        return;
    const std::pair<QLineEdit*, int> ikut[] = {{b.jumlah, KJumlah}, {b.satuan, KSatuan}, {b.harga, KHarga}};
    for (const auto& [k, kolom] : ikut)
        connect(k, &QLineEdit::textChanged, this, [this, kolom = kolom](const QString& teks) {
            const int r = barisAktif(HBeli);
            if (b_[HBeli].editor->tampil() && !sel(HBeli, r, KKode).isEmpty() && sel(HBeli, r, kolom) != teks)
                b_[HBeli].editor->tulis(r, kolom, teks);
        });
}

// What the shared steps need of a frame besides its grid.
void TPembelian::lengkapi(Halaman h, QLineEdit* nomor, const std::array<QRadioButton*, 3>& cara, QPushButton* simpan,
                          QPushButton* cetak, Dbarang3::Pilih pilihBarang)
{
    Bingkai& b = b_[h];
    b.nomor = nomor;
    b.kas = cara[0];
    b.bank = cara[1];
    b.bg = cara[2];
    b.simpan = simpan;
    b.cetak = cetak;
    b.pilihBarang = pilihBarang;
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

    buatGrid(HBeli, Frame1);
    FlexGrid = b.grid;
    tkode = b.kode;
    tnama = b.nama;
    txtjumlah = b.jumlah;
    Text1 = b.satuan;
    List1 = b.daftarSatuan;
    beli = b.harga;
    tombol = b.hapus;
    beli->setToolTip(
        QStringLiteral("Tulis Harga beli disini , tekan Huruf \"d\" jika ada diskon nya , tekan \"t\" untuk memasukkan "
                       "total pembelian (dibagi jumlah = harga)"));

    const QString petunjukPanel =
        QStringLiteral("Tekan ENTER untuk mengkalkulasi, dan tekan ESC atau huruf \"d\" untuk mengakhiri");
    diskon = kotakAngka(QStringLiteral("diskon"), f, ui::BentukAngka::Ringkas);
    diskon->setText(QStringLiteral("0"));
    diskon->setToolTip(petunjukPanel);
    Label45 = ui::label(QStringLiteral("%"), f, QStringLiteral("Label45"));
    Label46 = ui::label(QStringLiteral("diskon :"), f, QStringLiteral("Label46"));
    Label47 = ui::label(QString(), f, QStringLiteral("Label47"));
    txttotbeli = kotakAngka(QStringLiteral("txttotbeli"), f, ui::BentukAngka::Standar);
    txttotbeli->setText(QStringLiteral("0"));
    txttotbeli->setToolTip(petunjukPanel);
    Label51 = ui::label(QStringLiteral("Total :"), f, QStringLiteral("Label51"));
    for (QWidget* w : std::initializer_list<QWidget*>{diskon, Label45, Label46, Label47, txttotbeli, Label51})
        w->hide();

    tjumlah = kotakAngka(QStringLiteral("tjumlah"), f, ui::BentukAngka::Standar);
    txtuangmuka = ui::kotak(QStringLiteral("txtuangmuka"), f, true);
    txtsisa = ui::kotak(QStringLiteral("txtsisa"), f, true);
    txttotal = ui::kotak(QStringLiteral("txttotal"), f, true);
    Label13 = ui::label(QStringLiteral("Biaya Kirim"), f, QStringLiteral("Label13"));
    txtbiaya = kotakAngka(QStringLiteral("txtbiaya"), f, ui::BentukAngka::Standar, ui::SaringAngka::Minus);
    tBiaya = kotakAngka(QStringLiteral("tBiaya"), f, ui::BentukAngka::Ringkas);
    tBiaya->setText(QStringLiteral("00"));
    Label52 = ui::label(QStringLiteral("%"), f, QStringLiteral("Label52"));
    Label40 = ui::label(QStringLiteral("PPN"), f, QStringLiteral("Label40"));
    TxtPPn = kotakAngka(QStringLiteral("TxtPPn"), f, ui::BentukAngka::Standar, ui::SaringAngka::Minus);
    tppn = kotakAngka(QStringLiteral("tppn"), f, ui::BentukAngka::Ringkas);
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
    // "Cetak" waits for the save.
    cmdCetak->setEnabled(false);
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

    lengkapi(HBeli, txtnomor, {optkas, optbank, optbg}, cmdsimpan, cmdCetak, Dbarang3::Pilih::Beli);

    connect(Command4, &QPushButton::clicked, this, [this] { pilihPemasok(HBeli); });
    connect(Optbeli, &QRadioButton::clicked, this, [this] { pilihJenis(Optbeli, true); });
    connect(Optorder, &QRadioButton::clicked, this, [this] { pilihJenis(Optorder, true); });
    connect(Option1, &QRadioButton::clicked, this, [this] { pilihJenis(Option1, true); });
    connect(Command2, &QPushButton::clicked, this, &TPembelian::bukaOrder);
    connect(Command1, &QPushButton::clicked, this, [this] { bukaDaftarPembelian(QStringLiteral("cmdpilih2")); });
    connect(Command5, &QPushButton::clicked, this, &TPembelian::ambilDariGudang);
    connect(cmdDaftarTran, &QPushButton::clicked, this, &TPembelian::daftarTransaksi);
    connect(cmdsimpan, &QPushButton::clicked, this, &TPembelian::simpan);
    connect(Command7, &QPushButton::clicked, this, &TPembelian::preview);
    connect(Command8, &QPushButton::clicked, this, &TPembelian::gabungBarang);
    connect(cmdCetak, &QPushButton::clicked, this, [this] {
        cetak([this] { return pembelian::cetakPembelian(db_, txtnomor->text(), labelBiaya(HBeli)); });
    });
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
    ui::pasangSaringAngka(Text60, ui::SaringAngka::Minus, ui::BentukAngka::Ringkas);
    for (QLineEdit* k : {txtket0, txtref0, Text60})
        ui::pasangPilihSemua(k);

    optkas0 = opsi(QStringLiteral("optkas0"), QStringLiteral("Kas"), f);
    optbank0 = opsi(QStringLiteral("optbank0"), QStringLiteral("Bank"), f);
    optbg0 = opsi(QStringLiteral("optbg0"), QStringLiteral("BG"), f);
    bingkaiCara(QStringLiteral("Frame40"), optkas0, optbank0, optbg0, f);

    buatGrid(HOrder, Frame11);
    flexgrid0 = b.grid;
    tkode0 = b.kode;
    txtjumlah0 = b.jumlah;
    Text10 = b.satuan;
    List10 = b.daftarSatuan;
    beli0 = b.harga;
    tombol0 = b.hapus;

    auto* Frame30 = new QGroupBox(QStringLiteral("Bayar di Muka"), f);
    Frame30->setObjectName(QStringLiteral("Frame30"));
    txtuangmuka0 = kotakAngka(QStringLiteral("txtuangmuka0"), Frame30, ui::BentukAngka::Standar);
    txtsisa0 = ui::kotak(QStringLiteral("txtsisa0"), Frame30, true);
    txtsisa0->setToolTip(QStringLiteral(" Sisa yang belum terbayar (tidak masuk hutang) "));
    auto* tataMuka = new QGridLayout(Frame30);
    baris(tataMuka, 0, 0, QStringLiteral("        Jumlah"), txtuangmuka0, Frame30);
    baris(tataMuka, 1, 0, QStringLiteral("         Sisa"), txtsisa0, Frame30);
    txttotal0 = ui::kotak(QStringLiteral("txttotal0"), f, true);
    Label29 = ui::label(QStringLiteral("Biaya Kirim"), f, QStringLiteral("Label29"));
    txtbiaya0 = kotakAngka(QStringLiteral("txtbiaya0"), f, ui::BentukAngka::Standar, ui::SaringAngka::Minus);
    totals0 = ui::kotak(QStringLiteral("totals0"), f, true);
    for (QLineEdit* k : {txtsisa0, txttotal0, totals0})
        k->setAlignment(Qt::AlignRight);

    cmdsimpan0 = ui::tombol(QStringLiteral("cmdsimpan0"), QStringLiteral("Simpan"), f);
    cmdupdate = ui::tombol(QStringLiteral("cmdupdate"), QStringLiteral("Update"), f);
    cmdcetak0 = ui::tombol(QStringLiteral("cmdcetak0"), QStringLiteral("Cetak"), f);
    cmdbaru0 = ui::tombol(QStringLiteral("cmdbaru0"), QStringLiteral("Transaksi Baru"), f);
    cmdkeluar0 = ui::tombol(QStringLiteral("cmdkeluar0"), QStringLiteral("Keluar"), f);
    // "Cetak" waits for the order's save; "Update" is shown only for an order opened again from
    // the order list.
    cmdcetak0->setEnabled(false);
    cmdupdate->hide();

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

    lengkapi(HOrder, txtnomor0, {optkas0, optbank0, optbg0}, cmdsimpan0, cmdcetak0, Dbarang3::Pilih::OrderBeli);

    connect(Command40, &QPushButton::clicked, this, [this] { pilihPemasok(HOrder); });
    connect(cmdsimpan0, &QPushButton::clicked, this, &TPembelian::simpan0);
    connect(cmdupdate, &QPushButton::clicked, this, &TPembelian::update0);
    connect(cmdcetak0, &QPushButton::clicked, this, [this] {
        cetak([this] { return pembelian::cetakOrder(db_, txtnomor0->text(), Label29->text()); });
    });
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

    buatGrid(HRetur, Frame111);
    FlexGrid1 = b.grid;
    tkode1 = b.kode;
    txtjumlah1 = b.jumlah;
    Text11 = b.satuan;
    List11 = b.daftarSatuan;
    beli1 = b.harga;
    tombol1 = b.hapus;

    auto* Frame13 = new QGroupBox(QStringLiteral("Pembayaran"), f);
    Frame13->setObjectName(QStringLiteral("Frame13"));
    tjumlahR = kotakAngka(QStringLiteral("tjumlahR"), Frame13, ui::BentukAngka::Standar);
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
    txtbiaya1 = kotakAngka(QStringLiteral("txtbiaya1"), f, ui::BentukAngka::Standar, ui::SaringAngka::Minus);
    Label41 = ui::label(QStringLiteral("PPN"), f, QStringLiteral("Label41"));
    txtppn1 = kotakAngka(QStringLiteral("txtppn1"), f, ui::BentukAngka::Standar, ui::SaringAngka::Minus);
    totals1 = ui::kotak(QStringLiteral("totals1"), f, true);
    for (QLineEdit* k : {txttotal1, totals1})
        k->setAlignment(Qt::AlignRight);

    Cekjumlah2 = ui::tombol(QStringLiteral("Cekjumlah2"), QStringLiteral("Cek Jmlh Stok"), f);
    cmdsimpan1 = ui::tombol(QStringLiteral("cmdsimpan1"), QStringLiteral("Simpan"), f);
    cmdcetak1 = ui::tombol(QStringLiteral("cmdcetak1"), QStringLiteral("Cetak"), f);
    cmdbaru1 = ui::tombol(QStringLiteral("cmdbaru1"), QStringLiteral("Transaksi Baru"), f);
    cmdkeluar1 = ui::tombol(QStringLiteral("cmdkeluar1"), QStringLiteral("Keluar"), f);
    // "Potong Hutang" waits for a rest, "Cetak" for the save.
    for (QPushButton* t : {cmdsimpan1, cmdcetak1, cmdhutangR})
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

    lengkapi(HRetur, txtnomor1, {optkas1, Optbank1, optbg1}, cmdsimpan1, cmdcetak1, Dbarang3::Pilih::ReturBeli);

    connect(Command41, &QPushButton::clicked, this, [this] { pilihPemasok(HRetur); });
    for (QPushButton* t : {Command6, cmdhutangR})
        connect(t, &QPushButton::clicked, this, &TPembelian::potongHutang);
    connect(cmdsimpan1, &QPushButton::clicked, this, &TPembelian::simpanRetur);
    connect(cmdcetak1, &QPushButton::clicked, this, [this] {
        cetak([this] { return pembelian::cetakRetur(db_, txtnomor1->text(), labelBiaya(HRetur)); });
    });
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
    const pembelian::LabelBiaya label = pembelian::bacaLabelBiaya(db_);
    for (QLabel* l : {Label13, Label29, Label16})
        l->setText(label.biaya);
    for (QLabel* l : {Label40, Label41})
        l->setText(label.ppn);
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
    // An order opened for editing is left: "Update" hidden, the down payment typed again.
    cmdupdate->hide();
    orderDiedit_.reset();
    txtuangmuka0->setReadOnly(false);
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
    cmdhutangR->setEnabled(false);
    Check3->setChecked(true);
    nomorAda_[HRetur] = nomor_retur();
    kosongkanGrid(HRetur);
    Command41->setFocus();
    aturSimpan(HRetur);
}

// "Simpan" is on after a reset when the frame's number could be built and its save exists.
void TPembelian::aturSimpan(Halaman h)
{
    b_[h].simpan->setEnabled(nomorAda_[h]);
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
            saya->terimaReturPembelian(v.value(QStringLiteral("nomor")).toString());
        }
    };
    if (QWidget* w = ui::buatJendela(namaDaftarPembelian, k)) {
        MDIForm1::aturDaftarPembelian(w, sesi_);
        w->setWindowFlag(Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
}

bool TPembelian::terimaReturPembelian(const QString& nomor)
{
    std::optional<daftar_beli::Asal> a;
    QVector<daftar_beli::BarisSisa> sisa;
    try {
        a = daftar_beli::asal(db_, nomor);
        sisa = daftar_beli::barisSisa(db_, nomor);
    } catch (const Galat&) {
        a.reset();
    }
    if (!a || sisa.size() > barisMaks) {
        ui::pesan(this, QStringLiteral("Ada kesalahan proses, silahkan ulangi .. "), QCoreApplication::applicationName());
        return false;
    }
    for (QLineEdit* k : {txtkode1, txtnama1, txtket1, txtbiaya1, totals1, txttotal1})
        k->clear();
    kosongkanGrid(HRetur);
    Text51->setText(a->nomor);
    txtnama1->setText(a->pemasok);
    txtkode1->setText(a->kodePemasok);
    txtbiaya1->setText(angka::standar(a->biayaKirim));
    txtppn1->setText(angka::standar(a->ppn));
    txtket1->setText(QStringLiteral("Pengembalian barang"));
    chkReturKonsi->setChecked(a->konsinyasi);
    ui::EditorBaris* e = b_[HRetur].editor;
    double total = 0;
    int r = 0;
    for (const daftar_beli::BarisSisa& b : sisa) {
        ++r;
        const double nilai = b.harga * b.sisa;
        total += nilai;
        e->tulis(r, KKode, b.kode);
        e->tulis(r, KNama, b.nama);
        e->tulis(r, KJumlah, QString::number(b.sisa, 'g', 12));
        e->tulis(r, KSatuan, b.satuan3);
        e->tulis(r, KHarga, angka::standar(b.harga));
        e->tulis(r, KTotal, angka::standar(nilai));
    }
    e->muat(r);
    e->sembunyikan();
    txttotal1->setText(angka::standar(total));
    // The purchase's own grand total is what the return starts from.
    totals1->setText(angka::standar(a->totals));
    txtsisaR->setText(angka::standar(a->totals));
    Text8->setText(QString::number(r));
    return true;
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

// Placed as the line entry places lines (the VAT split by the settings), the editors waiting
// below them, and the totals with freight and VAT; "Transfer" keeps the sender's prices.
void TPembelian::terimaMutasi(const QVariantMap& nilai)
{
    const QVariantList daftar = nilai.value(QStringLiteral("baris")).toList();
    QVector<pembelian::BarisPembelian> baris;
    for (const QVariant& v : daftar) {
        const QVariantMap m = v.toMap();
        pembelian::BarisPembelian b;
        b.kode = m.value(QStringLiteral("kode")).toString();
        b.nama = m.value(QStringLiteral("nama")).toString();
        b.jumlah = m.value(QStringLiteral("jumlah")).toDouble();
        b.satuan = m.value(QStringLiteral("satuan")).toString();
        b.harga = m.value(QStringLiteral("harga")).toDouble();
        b.total = m.value(QStringLiteral("total")).toDouble();
        baris << b;
    }
    Check2->setChecked(true);
    muatBarisBeli(baris);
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
    giro_ = {};
    Frame12->hide();
    Frame19->hide();
    optbaru->setChecked(false);
    akhiriRantaiGiro(this);
}

void TPembelian::pilihBank()
{
    for (const Bingkai& b : b_)
        b.bank->setChecked(true);
    giro_ = {};
    optbaru->setChecked(false);
    akhiriRantaiGiro(this);
    bank_->pilih(this, Dbank::Pilih::Pembelian, db_);
}

void TPembelian::pilihGiro()
{
    const Halaman h = halamanTampil();
    // What must be there first: the amount paid now, the order's down payment, the return's goods.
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
    Text9->clear();
    Text13->clear();
    optbaru->setChecked(false);
    Text7->clear();
    giro_[h].reset();
    static const PemanggilGiro jenis[] = {PemanggilGiro::Pembelian, PemanggilGiro::OrderPembelian,
                                          PemanggilGiro::ReturPembelian};
    // A return's giro refunds the grand total (freight and VAT with the goods), the amount its
    // save checks the refund against.
    const double nilai = angka::baca((h == HRetur ? totals1 : jumlah)->text());
    QPointer<TPembelian> saya(this);
    bukaGiro(this, jenis[h], nilai,
             {[saya, h](const giro::BayarGiro& g) {
                  if (!saya)
                      return;
                  saya->giro_[h] = g;
                  // A received giro taken from the list is the one passed on.
                  saya->optbaru->setChecked(g.diteruskan());
                  saya->Text7->setText(g.nomorDiteruskan);
              },
              [saya](double nilai, double sisa) {
                  if (!saya)
                      return;
                  saya->Text9->setText(angka::standar(nilai));
                  saya->Text13->setText(angka::standar(sisa));
              }},
             db_);
}

bool TPembelian::giroSiap(Halaman h, double jumlah)
{
    if (!b_[h].bg->isChecked())
        return true;
    const QString pesan = giro::periksaSimpan(giro_[h], jumlah);
    if (pesan.isEmpty())
        return true;
    ui::pesan(this, pesan, QStringLiteral("Pesan"));
    pilihGiro();
    return false;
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

// Enter in a code box: the item the key names, else the item picker.
void TPembelian::enterKode(Halaman h)
{
    Bingkai& b = b_[h];
    const QString kunci = b.kode->text().trimmed();
    if (kunci.isEmpty()) {
        bukaBarang(h);
        return;
    }
    std::optional<barang::Barang> brg;
    try {
        // The purchase frame follows the setting; the order and return frames a fixed length.
        brg = barang::cariKunci(db_, kunci,
                                h == HBeli ? barang::panjangBarcodeDari(barcode_) : barang::panjangBarcodeTetap);
    } catch (const Galat&) {
        ui::pesan(this, QStringLiteral(" Ada kesalahan Proses, Silahkan di ulangi "), judulProgram(), ui::Ikon::Kritis);
        return;
    }
    if (!brg) {
        bukaBarang(h);
        return;
    }
    if (h != HRetur && tidakAktif(*brg)) {
        ui::pesan(this, QStringLiteral("Status barang TIDAK AKTIF"), QStringLiteral("Pesan"));
        b.kode->setFocus();
        return;
    }
    b.editor->aturan().barisDitulis();
    const int r = barisAktif(h);
    b.editor->tulis(r, KKode, brg->kode);
    b.kode->setText(brg->kode);  // a barcode typed gives way to the code
    b.editor->tulis(r, KNama, brg->nama);
    if (b.nama)
        b.nama->setText(brg->nama);
    // A transferred line keeps the price it came with.
    if (!(h == HBeli && Check2->isChecked())) {
        const QString harga = angka::standar(brg->hargaBeli);
        b.editor->tulis(r, KHarga, harga);
        b.satuan->setText(brg->nunit);
        b.daftarSatuan->clear();
        b.daftarSatuan->addItems({brg->nunit, brg->bunit});
        b.harga->setText(harga);
        b.jumlah->setText(QStringLiteral("1"));
        b.editor->tulis(r, KTotal, harga);
    }
    hitungTotal(h);
    (h == HBeli ? tnama : b.jumlah)->setFocus();
}

// The quantity box as a number; empty or not a number is said, and an empty box gets "0".
bool TPembelian::bacaJumlah(Halaman h, double& jumlah)
{
    QLineEdit* kotak = b_[h].jumlah;
    bool ok = false;
    jumlah = angka::baca(kotak->text(), &ok);
    if (ok && !kotak->text().trimmed().isEmpty())
        return true;
    ui::pesan(this, pesanJumlahKosong(), judulProgram());
    if (kotak->text().trimmed().isEmpty())
        kotak->setText(QStringLiteral("0"));
    kotak->setFocus();
    kotak->selectAll();
    return false;
}

// Enter in a quantity or unit box: the line priced and totalled, then the next box. (A receipt
// from an order is held to the order's rest once the order list hands its lines over; until then
// its unit is priced as any other.)
void TPembelian::hargaLalu(Halaman h, QWidget* berikut)
{
    if (!harga_satuan(h))
        return;
    hitungTotal(h);
    berikut->setFocus();
}

// The unit price of the line's unit, the line total and, on the purchase grid, its VAT split.
bool TPembelian::harga_satuan(Halaman h)
{
    Bingkai& b = b_[h];
    const int r = barisAktif(h);
    if (sel(h, r, KKode).isEmpty())
        return false;
    double jumlah = 0;
    if (!bacaJumlah(h, jumlah))
        return false;
    std::optional<barang::Barang> brg;
    try {
        brg = barang::baca(db_, b.kode->text().trimmed());
    } catch (const Galat&) {
    }
    if (!brg) {
        if (h == HBeli)
            ui::pesan(this, QStringLiteral(" -2- Ada kesalahan proses, silahkan ulangi ..."), judulProgram());
        else if (h == HOrder)
            ui::pesan(this, QStringLiteral(" -5- Ada kesalahan proses, silahkan ulangi ... "), judulProgram());
        return false;
    }
    if (!(h == HBeli && Check2->isChecked()))
        if (const auto harga = pembelian::hargaSatuan(*brg, b.satuan->text())) {
            b.editor->tulis(r, KHarga, angka::standar(*harga));
            b.harga->setText(sel(h, r, KHarga));
        }
    const double harga = angka::baca(sel(h, r, KHarga));
    b.editor->tulis(r, KTotal, angka::standar(jumlah * harga));
    if (h == HBeli)
        tulisPisah(r, jumlah, harga);
    return true;
}

// Columns 7 and 8 of a purchase line, by the settings as they are now.
void TPembelian::tulisPisah(int baris, double jumlah, double harga)
{
    std::optional<barang::Barang> brg;
    bool inklusif = false;
    double persen = 0;
    try {
        brg = barang::baca(db_, sel(HBeli, baris, KKode));
        inklusif = pembelian::termasukPpn(db_);
        persen = pembelian::persenPpn(db_);
    } catch (const Galat&) {
    }
    const bool barangPpn = brg && brg->ppn.trimmed().compare(QLatin1String("y"), Qt::CaseInsensitive) == 0;
    const pembelian::Dpp d = pembelian::pisahPpn(jumlah, harga, persen, inklusif, barangPpn);
    b_[HBeli].editor->tulis(baris, KDpp, angka::standar(d.dpp));
    b_[HBeli].editor->tulis(baris, KPpn, angka::standar(d.ppn));
}

void TPembelian::tampilkanDaftarSatuan(Halaman h)
{
    Bingkai& b = b_[h];
    QListWidget* l = b.daftarSatuan;
    l->setGeometry(b.satuan->x(), b.satuan->y() + b.satuan->height(), std::max(b.satuan->width(), 900 / twipsPerPiksel),
                   b.satuan->height() * 2 + 4);
    l->show();
    l->raise();
    if (l->currentRow() < 0 && l->count() > 0)
        l->setCurrentRow(0);
    l->setFocus();
}

// The list's entry into the unit box; `hitung`: a click, which prices the line at once.
void TPembelian::pilihDariDaftar(Halaman h, bool hitung)
{
    Bingkai& b = b_[h];
    if (QListWidgetItem* i = b.daftarSatuan->currentItem())
        b.satuan->setText(i->text());
    b.daftarSatuan->hide();
    if (hitung)
        hargaLalu(h, b.harga);
}

// The unit list of the row's item, after a click or a delete.
void TPembelian::isi_satuan(Halaman h)
{
    Bingkai& b = b_[h];
    b.daftarSatuan->clear();
    b.daftarSatuan->hide();
    const QString kode = b.kode->text().trimmed();
    if (kode.isEmpty())
        return;
    std::optional<barang::Barang> brg;
    try {
        brg = barang::baca(db_, kode);
    } catch (const Galat&) {
        if (h == HOrder)
            ui::pesan(this, QStringLiteral(" -7- Ada kesalahan proses silahkan ulangi ... "), judulProgram());
        return;
    }
    if (brg) {
        b.daftarSatuan->addItems({brg->nunit, brg->bunit});
    } else if (h == HBeli) {
        ui::pesan(this, QStringLiteral(" kode barang salah ..."), judulProgram());
        tkode->clear();
    }
}

// Enter in a price box: the price confirmed, the line totalled (and split), the next row.
void TPembelian::enterHarga(Halaman h)
{
    Bingkai& b = b_[h];
    const int r = barisAktif(h);
    if (sel(h, r, KKode).isEmpty())
        return;
    double jumlah = 0;
    if (!bacaJumlah(h, jumlah))
        return;
    bool ok = false;
    const double harga = angka::baca(b.harga->text(), &ok);
    if (!ok || b.harga->text().trimmed().isEmpty()) {
        ui::pesan(this, pesanJumlahKosong(), judulProgram());
        b.harga->setFocus();
        return;
    }
    b.harga->setText(angka::standar(harga));
    const double dibulatkan = angka::baca(b.harga->text());
    b.editor->tulis(r, KHarga, b.harga->text());
    b.editor->tulis(r, KTotal, angka::standar(jumlah * dibulatkan));
    if (h == HBeli)
        tulisPisah(r, jumlah, dibulatkan);
    hitungTotal(h);
    barisBerikut(h);
}

// Opens or closes a panel of the price editor: the discount (`diskon`) or the line total
// (`txttotbeli`). Closed, its box reads "0" again and the price box has the focus.
void TPembelian::aturPanel(QLineEdit* kotak, bool buka)
{
    const QList<QWidget*> label =
        kotak == diskon ? QList<QWidget*>{Label45, Label46, Label47} : QList<QWidget*>{Label51};
    kotak->setVisible(buka);
    for (QWidget* w : label)
        w->setVisible(buka);
    if (buka) {
        kotak->setFocus();
        kotak->selectAll();
        return;
    }
    kotak->setText(QStringLiteral("0"));
    beli->setFocus();
}

// Each discount applies to the price the previous one left; the chain is shown, not stored.
void TPembelian::enterDiskon()
{
    bool ok = false;
    const double persen = angka::baca(diskon->text(), &ok);
    if (!ok)
        return;
    double harga = 0;
    try {
        harga = pembelian::potongDiskon(angka::baca(beli->text()), persen);
    } catch (const GalatData& g) {
        // Refused where it was typed: the price stays, the box keeps the focus for a new percentage.
        ui::pesan(this, g.pesan());
        diskon->setFocus();
        diskon->selectAll();
        return;
    }
    beli->setText(angka::standar(harga));
    Label47->setText(Label47->text() + QStringLiteral(":") + diskon->text().trimmed());
    diskon->setText(QStringLiteral("0"));
    diskon->selectAll();
}

// The price from the line's total over its quantity; the line is then the rounded price times
// the quantity.
void TPembelian::enterTotalBeli()
{
    const int r = barisAktif(HBeli);
    if (sel(HBeli, r, KKode).isEmpty())
        return;
    bool okJumlah = false;
    bool okTotal = false;
    const double jumlah = angka::baca(txtjumlah->text(), &okJumlah);
    const double total = angka::baca(txttotbeli->text(), &okTotal);
    if (!okJumlah || !okTotal || txtjumlah->text().trimmed().isEmpty() || angka::bulat2(jumlah) == 0.0) {
        ui::pesan(this, pesanJumlahKosong(), judulProgram());
        return;
    }
    beli->setText(angka::standar(total / jumlah));
    const double harga = angka::baca(beli->text());
    b_[HBeli].editor->tulis(r, KHarga, beli->text());
    b_[HBeli].editor->tulis(r, KTotal, angka::standar(jumlah * harga));
    tulisPisah(r, jumlah, harga);
    htotal();
    aturPanel(txttotbeli, false);
    barisBerikut(HBeli);
}

// The stock check of an adjustment (purchase frame) or a return: every line against the
// warehouse stock as it is now. "Simpan" is uncovered only when no line was short.
void TPembelian::cekStok(Halaman h)
{
    const pembelian::CekStok jenis = h == HBeli ? pembelian::CekStok::Penyesuaian : pembelian::CekStok::Retur;
    const QString penutup =
        h == HBeli ? QStringLiteral("Sebelum mengulang transaksi penyesuaian ini, Anda harus melakukan transaksi untuk "
                                    "menambah jumlah stok barang yang kurang ! ")
                   : QStringLiteral("Sebelum menyimpan, Anda harus melakukan transaksi untuk menambah jumlah stok barang "
                                    "yang kurang ! ");
    const int n = jumlahBaris(h);
    for (int i = 1; i <= n; ++i) {
        std::optional<barang::Barang> brg;
        if (!ui::jalankanAtauLapor(this, [&] { brg = barang::baca(db_, sel(h, i, KKode)); }))
            return;
        if (!brg || !pembelian::stokKurang(jenis, *brg, sel(h, i, KSatuan), angka::baca(sel(h, i, KJumlah))))
            continue;
        ui::pesan(this, QStringLiteral("Jumlah stok ") + sel(h, i, KNama) + QStringLiteral(" di gudang tidak mencukupi"),
                  judulProgram());
        if (i == n ||
            !ui::konfirmasi(this, QStringLiteral("Apakah Anda ingin melanjutkan dengan item barang berikutnya ?"),
                            QStringLiteral("Konfirmasi"))) {
            ui::pesan(this, penutup, QStringLiteral("Pesan"));
            return;
        }
        Check3->setChecked(false);
    }
    if (!Check3->isChecked())
        return;
    ui::pesan(this, QStringLiteral("Jumlah stok mencukupi, Anda bisa melanjutkan penyimpanan !"), judulProgram());
    (h == HBeli ? cekjumlah : Cekjumlah2)->hide();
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

// The active line's total (and VAT split) from the quantity and price its cells hold, and the
// frame's totals.
void TPembelian::totalBarisDariKetikan(Halaman h)
{
    const int r = barisAktif(h);
    if (!b_[h].editor->tampil() || sel(h, r, KKode).isEmpty())
        return;
    bool jumlahTerbaca = false;
    bool hargaTerbaca = false;
    const double jumlah = angka::baca(sel(h, r, KJumlah), &jumlahTerbaca);
    const double harga = angka::bulat2(angka::baca(sel(h, r, KHarga), &hargaTerbaca));
    if (!jumlahTerbaca || !hargaTerbaca)
        return;
    b_[h].editor->tulis(r, KTotal, angka::standar(jumlah * harga));
    if (h == HBeli)
        tulisPisah(r, jumlah, harga);
    hitungTotal(h);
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
    const bool inklusif = pembelian::termasukPpn(db_);
    // The goods total's change handler puts freight and VAT by their percentages.
    txttotal->setText(angka::standar(inklusif ? jumlahKolom(HBeli, KDpp) : jumlahKolom(HBeli, KTotal)));
    // VAT-inclusive prices carry their own VAT, line by line.
    if (inklusif)
        TxtPPn->setText(angka::standar(jumlahKolom(HBeli, KPpn)));
    const double semua = angka::baca(txttotal->text()) + angka::baca(txtbiaya->text()) + angka::baca(TxtPPn->text());
    totals->setText(angka::standar(semua));
    txtsisa->setText(angka::standar(semua - angka::baca(txtuangmuka->text()) - angka::baca(tjumlah->text())));
}

// A change of the goods total puts freight and VAT at their percentages of it. A box whose
// percentage is not set (0, or not a number) keeps the amount the user typed.
void TPembelian::perubahanTotal()
{
    const double total = angka::baca(txttotal->text());
    for (const auto& [jumlah, persen] : {std::pair{TxtPPn, tppn}, std::pair{txtbiaya, tBiaya}}) {
        bool ok = false;
        const double p = angka::baca(persen->text(), &ok);
        if (ok && !angka::sama(p, 0))
            jumlah->setText(angka::standar(total * p / 100.0));
    }
    totals->setText(angka::standar(total + angka::baca(TxtPPn->text()) + angka::baca(txtbiaya->text())));
}

// Enter in an amount box: the box in "Standard" form and its frame's totals recomputed; the
// focus then moves on. False for a box that is not one of them.
bool TPembelian::enterUang(QObject* kotak)
{
    auto* k = qobject_cast<QLineEdit*>(kotak);
    const QList<QLineEdit*> beli = {txtbiaya, TxtPPn, tjumlah};
    const QList<QLineEdit*> order = {txtbiaya0, txtuangmuka0};
    const QList<QLineEdit*> retur = {txtbiaya1, txtppn1};
    if (!k || !(beli.contains(k) || order.contains(k) || retur.contains(k)))
        return false;
    k->setText(angka::standar(angka::baca(k->text())));
    if (beli.contains(k)) {
        const double semua = angka::baca(txttotal->text()) + angka::baca(txtbiaya->text()) + angka::baca(TxtPPn->text());
        if (k != tjumlah)
            totals->setText(angka::standar(semua));
        txtsisa->setText(angka::standar(angka::baca(totals->text()) - angka::baca(txtuangmuka->text()) -
                                        angka::baca(tjumlah->text())));
    } else if (order.contains(k)) {
        if (k == txtbiaya0)
            totals0->setText(angka::standar(angka::baca(txttotal0->text()) + angka::baca(txtbiaya0->text())));
        txtsisa0->setText(angka::standar(angka::baca(totals0->text()) - angka::baca(txtuangmuka0->text())));
    } else {
        htotal1();
    }
    return true;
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
    if (peristiwa->type() == QEvent::FocusOut) {
        for (const Bingkai& b : b_)
            if (objek == b.daftarSatuan)
                b.daftarSatuan->hide();
        if (objek == tjumlah && tjumlah->text().trimmed().isEmpty())
            tjumlah->setText(QStringLiteral("0"));
        // An amount left by a click counts as Enter: the totals follow what the box shows. Text
        // that is no number stays for the box's own refusal.
        if (auto* k = qobject_cast<QLineEdit*>(objek)) {
            bool terbaca = false;
            angka::baca(k->text(), &terbaca);
            if (terbaca)
                enterUang(k);
        }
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
        // The reference ends the header: Enter goes on to the first line's code.
        if (enter) {
            (tkode->isVisible() ? static_cast<QWidget*>(tkode) : Command4)->setFocus();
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
    if (objek == tkode && tekan->text() == QStringLiteral("/")) {
        tjumlah->setFocus();
        return true;
    }
    if (objek == beli || objek == diskon || objek == txttotbeli) {
        const QString huruf = tekan->text().toLower();
        const bool esc = kunci == Qt::Key_Escape;
        if (objek == beli && huruf == QStringLiteral("d")) {
            aturPanel(diskon, diskon->isHidden());
            return true;
        }
        if (objek == beli && huruf == QStringLiteral("t")) {
            aturPanel(txttotbeli, txttotbeli->isHidden());
            return true;
        }
        if (objek == diskon && (huruf == QStringLiteral("d") || esc)) {
            Label47->clear();
            aturPanel(diskon, false);
            return true;
        }
        if (objek == diskon && enter) {
            enterDiskon();
            return true;
        }
        if (objek == txttotbeli && esc) {
            aturPanel(txttotbeli, false);
            return true;
        }
        if (objek == txttotbeli && enter) {
            enterTotalBeli();
            return true;
        }
    }
    if (objek == tjumlahR && enter)
        return !enterRefund();  // a refused refund keeps the focus
    if (enter && enterUang(objek))
        return false;  // Enter goes on to move the focus
    for (int h = 0; h < 3; ++h) {
        const Halaman hal = Halaman(h);
        const Bingkai& b = b_[h];
        if (objek == b.kode && enter) {
            enterKode(hal);
            return true;
        }
        if (objek == b.harga && enter) {
            enterHarga(hal);
            return true;
        }
        if (objek == b.jumlah && enter) {
            hargaLalu(hal, b.satuan);
            return true;
        }
        if (objek == b.satuan && kunci == Qt::Key_Down) {
            tampilkanDaftarSatuan(hal);
            return true;
        }
        // A receipt of an order checks the line against what is left of the order instead.
        const bool dariOrder = hal == HBeli && Optorder->isChecked();
        if (objek == b.satuan && enter) {
            if (dariOrder)
                cek_order();
            else
                hargaLalu(hal, b.harga);
            return true;
        }
        if (objek == b.daftarSatuan && enter) {
            pilihDariDaftar(hal, false);
            if (dariOrder)
                cek_order();
            else
                hargaLalu(hal, b.harga);
            return true;
        }
    }
    return QWidget::eventFilter(objek, peristiwa);
}

// ---- save ---------------------------------------------------------------------------------------

// The purchase frame as the save and the preview read it.
pembelian::Pembelian TPembelian::bacaPembelian() const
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
    p.giro = giro_[HBeli];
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
    return p;
}

void TPembelian::simpan()
{
    // An adjustment's stock check lies over "Simpan" until it passes.
    if (!cekjumlah->isHidden())
        return;
    const pembelian::Pembelian p = bacaPembelian();
    if (p.caraBayar == pembelian::CaraBayar::BG && !giroSiap(HBeli, p.bayar))
        return;
    pembelian::Tersimpan t;
    if (!ui::jalankanSimpan(this, [&] { t = pembelian::simpan(db_, sesi_.userId, p); }))
        return;
    ui::segarkanDaftarTerbuka(namaDaftarPembelian);
    if (p.jenis == pembelian::Jenis::DariOrder)
        ui::segarkanDaftarTerbuka(namaDaftarOrder);
    txtnomor->setText(t.nomor);
    cmdsimpan->setEnabled(false);
    cmdCetak->setEnabled(true);
}

// ---- return ------------------------------------------------------------------------------------

// Enter in the refund: the rest of the grand total, refused when negative. False when refused.
bool TPembelian::enterRefund()
{
    const pembelian::Refund r = pembelian::hitungRefund(angka::baca(totals1->text()), angka::baca(tjumlahR->text()));
    if (r.ditolak) {
        ui::pesan(this, pembelian::pesanSisaNegatif(), QStringLiteral("PESAN"));
        tjumlahR->setText(QStringLiteral("0"));
        txtsisaR->setText(totals1->text());
        tjumlahR->setFocus();
        tjumlahR->selectAll();
        return false;
    }
    tjumlahR->setText(angka::standar(angka::baca(tjumlahR->text())));
    txtsisaR->setText(angka::standar(r.sisa));
    cmdhutangR->setEnabled(r.potongHutang);
    return true;
}

// "Potong Hutang": the rest becomes a negative payable unless a payable of the supplier is
// chosen to take it.
void TPembelian::potongHutang()
{
    QString pesan;
    if (!ui::jalankanAtauLapor(this, [&] {
            pesan = pembelian::periksaPotongHutang(db_, txtkode1->text(), angka::baca(txttotal1->text()));
        }))
        return;
    if (!pesan.isEmpty()) {
        ui::pesan(this, pesan, QStringLiteral("PESAN"));
        return;
    }
    txthutangR->setText(QStringLiteral("t"));
    QPointer<TPembelian> saya(this);
    Dhutang::buka(
        this, txtkode1->text().trimmed(), angka::baca(txtsisaR->text()),
        [saya](const PemilihPos::Terpilih& t) {
            if (!saya)
                return;
            saya->txthutangR->setText(t.nomor);
            saya->hSisa->setText(angka::standar(t.sisa));
            saya->hNoref->setText(t.noRef);
            saya->Command6->hide();
        },
        db_);
}

void TPembelian::simpanRetur()
{
    // The stock check lies over "Simpan" until it passes.
    if (!Cekjumlah2->isHidden())
        return;
    pembelian::ReturPembelian r;
    r.nomor = txtnomor1->text();
    r.tanggal = DTPicker11->date();
    r.keterangan = txtket1->text();
    r.kodePemasok = txtkode1->text();
    r.namaPemasok = txtnama1->text();
    if (Check1->isChecked())
        r.dariPembelian = Text51->text();
    r.konsinyasi = chkReturKonsi->isChecked();
    r.cara = optbg1->isChecked() ? pelunasan::Cara::Giro
             : Optbank1->isChecked() ? pelunasan::Cara::Bank
                                     : pelunasan::Cara::Kas;
    r.bank = bank_->data();
    r.giro = giro_[HRetur];
    r.total = angka::baca(txttotal1->text());
    r.biayaKirim = angka::baca(txtbiaya1->text());
    r.ppn = angka::baca(txtppn1->text());
    r.totals = angka::baca(totals1->text());
    r.refund = angka::baca(tjumlahR->text());
    r.sisa = angka::baca(txtsisaR->text());
    const QString hutang = txthutangR->text().trimmed();
    r.potong = hutang.isEmpty() ? pembelian::PotongHutang::Belum
               : hutang == QStringLiteral("t") ? pembelian::PotongHutang::Negatif
                                               : pembelian::PotongHutang::Pilihan;
    if (r.potong == pembelian::PotongHutang::Pilihan) {
        r.nomorHutang = hutang;
        r.noRefHutang = hNoref->text();
    }
    r.waktu = Label48->text();
    for (int i = 1; i <= jumlahBaris(HRetur); ++i)
        r.baris.append({sel(HRetur, i, KKode), sel(HRetur, i, KNama), angka::baca(sel(HRetur, i, KJumlah)),
                        sel(HRetur, i, KSatuan), angka::baca(sel(HRetur, i, KHarga)),
                        angka::baca(sel(HRetur, i, KTotal))});

    if (!ui::jalankanAtauLapor(this, [&] { pembelian::periksaIsiRetur(r); }))
        return;
    if (r.cara == pelunasan::Cara::Giro && !giroSiap(HRetur, r.refund))
        return;
    if (pembelian::perluTanyaSisa(r)) {
        if (!ui::konfirmasi(this, pembelian::pertanyaanHutangNegatif(), QStringLiteral("PESAN")))
            return;
        txthutangR->setText(QStringLiteral("t"));
        r.potong = pembelian::PotongHutang::Negatif;
    }
    pembelian::ReturTersimpan t;
    if (!ui::jalankanSimpan(this, [&] { t = pembelian::simpanRetur(db_, sesi_.userId, r); }))
        return;
    ui::segarkanDaftarTerbuka(namaDaftarPembelian);
    txtnomor1->setText(t.nomor);
    cmdsimpan1->setEnabled(false);
    cmdcetak1->setEnabled(true);
}

// ---- preview and prints ------------------------------------------------------------------------

pembelian::LabelBiaya TPembelian::labelBiaya(Halaman h) const
{
    if (h == HRetur)
        return {Label16->text(), Label41->text()};
    return {Label13->text(), Label40->text()};
}

void TPembelian::cetak(const std::function<platform::laporan::Laporan()>& buat)
{
    std::optional<platform::laporan::Laporan> r;
    if (!ui::jalankanAtauLapor(this, [&] { r = buat(); }))
        return;
    platform::laporan::tampilkan(this, *r);
}

// The purchase frame's lines replaced by these, priced and split again, and its totals.
void TPembelian::muatBarisBeli(const QVector<pembelian::BarisPembelian>& baris)
{
    kosongkanGrid(HBeli);
    ui::EditorBaris* e = b_[HBeli].editor;
    const int n = std::min<int>(int(baris.size()), barisMaks);
    for (int r = 1; r <= n; ++r) {
        const pembelian::BarisPembelian& b = baris[r - 1];
        e->tulis(r, KKode, b.kode);
        e->tulis(r, KNama, b.nama);
        e->tulis(r, KJumlah, QString::number(b.jumlah));
        e->tulis(r, KSatuan, b.satuan);
        e->tulis(r, KHarga, angka::standar(b.harga));
        e->tulis(r, KTotal, angka::standar(b.total));
        tulisPisah(r, b.jumlah, b.harga);
    }
    // The editors wait below the loaded lines for the next one.
    e->muat(n, n + 1);
    htotal();
}

// "Preview": the purchase as entered through the user's scratch rows; with no goods, the offer
// to take the user's last preview back.
void TPembelian::preview()
{
    pembelian::Pembelian p = bacaPembelian();
    if (!ui::jalankanAtauLapor(this, [&] { pembelian::periksaPreview(p); }))
        return;
    if (angka::bulat2(p.total) == 0.0) {
        if (!ui::konfirmasi(this, pembelian::pertanyaanAmbilPreview(), QStringLiteral("Konfirmasi"))) {
            ui::pesan(this, pembelian::pesanBelumAdaTransaksi(), QStringLiteral("Pesan"));
            return;
        }
        std::optional<pembelian::PreviewTersimpan> lalu;
        if (!ui::jalankanAtauLapor(this, [&] { lalu = pembelian::ambilPreview(db_, sesi_.userId); }))
            return;
        if (!lalu) {
            ui::pesan(this, pembelian::pesanTidakAdaPreview(), QStringLiteral("Pesan"));
            return;
        }
        chkKonsi->setChecked(lalu->konsinyasi);
        muatBarisBeli(lalu->baris);
        p = bacaPembelian();
    }
    if (!ui::jalankanSimpan(this, [&] { pembelian::simpanPreview(db_, sesi_.userId, p); }, QString()))
        return;
    cetak([&] { return pembelian::cetakPreview(db_, sesi_.userId, p.nomor, labelBiaya(HBeli)); });
}

// "...": lines of one item at one unit and price merged; the grid's copy kept as the user's
// previewed lines.
void TPembelian::gabungBarang()
{
    const pembelian::Pembelian p = bacaPembelian();
    if (p.baris.isEmpty()) {
        ui::pesan(this, pembelian::pesanTidakAdaGabung(), QStringLiteral("Pesan"));
        return;
    }
    if (!ui::jalankanAtauLapor(this, [&] { pembelian::simpanSalinanGrid(db_, sesi_.userId, p.nomor, p.baris); }))
        return;
    muatBarisBeli(pembelian::gabungBaris(p.baris));
}

order_beli::OrderBeli TPembelian::bacaOrder() const
{
    order_beli::OrderBeli o;
    o.nomor = txtnomor0->text();
    o.tanggal = DTPicker10->date();
    o.kodePemasok = txtkode0->text();
    o.namaPemasok = txtnama0->text();
    o.referensi = txtref0->text();
    o.keterangan = txtket0->text();
    o.tglKirim = DTPicker20->date();
    o.masa = Text60->text();
    o.total = angka::baca(txttotal0->text());
    o.biayaKirim = angka::baca(txtbiaya0->text());
    o.totals = angka::baca(totals0->text());
    o.uangMuka = angka::baca(txtuangmuka0->text());
    o.caraBayar = optbg0->isChecked()     ? pembelian::CaraBayar::BG
                  : optbank0->isChecked() ? pembelian::CaraBayar::Bank
                  : optkas0->isChecked()  ? pembelian::CaraBayar::Kas
                                          : pembelian::CaraBayar::BelumDipilih;
    if (o.caraBayar == pembelian::CaraBayar::Bank)
        o.bank = bank_->data();
    o.giro = giro_[HOrder];
    for (int r = 1; r <= jumlahBaris(HOrder); ++r)
        o.baris.append({sel(HOrder, r, KKode), sel(HOrder, r, KNama), angka::baca(sel(HOrder, r, KJumlah)),
                        sel(HOrder, r, KSatuan), angka::baca(sel(HOrder, r, KHarga)),
                        angka::baca(sel(HOrder, r, KTotal))});
    return o;
}

void TPembelian::simpan0()
{
    const order_beli::OrderBeli o = bacaOrder();
    if (!angka::sama(o.uangMuka, 0) && o.caraBayar == pembelian::CaraBayar::BG && !giroSiap(HOrder, o.uangMuka))
        return;
    order_beli::Tersimpan t;
    if (!ui::jalankanSimpan(this, [&] { t = order_beli::simpan(db_, sesi_.userId, o); }))
        return;
    ui::segarkanDaftarTerbuka(namaDaftarOrder);
    txtnomor0->setText(t.nomor);
    cmdsimpan0->setEnabled(false);
    cmdcetak0->setEnabled(true);
}

// "Update" of an order opened again from the order list: no message; the window goes away.
void TPembelian::update0()
{
    const order_beli::OrderBeli o = bacaOrder();
    if (!orderDiedit_)
        return;
    if (!ui::jalankanSimpan(this, [&] { order_beli::perbarui(db_, sesi_.userId, o, *orderDiedit_); }, QString()))
        return;
    ui::segarkanDaftarTerbuka(namaDaftarOrder);
    hide();
}

// ---- the order list's picks ---------------------------------------------------------------------

// `cek_order`: a receipt line may take no more than is left of its order line; beyond that it is
// cut back to the order's rest, in the order's unit at the item's last price.
void TPembelian::cek_order()
{
    const int r = barisAktif(HBeli);
    const QString kode = sel(HBeli, r, KKode);
    if (kode.isEmpty())
        return;
    double jumlah = 0;
    if (!bacaJumlah(HBeli, jumlah))
        return;
    std::optional<order_beli::BarisTersimpan> order;
    std::optional<barang::Barang> brg;
    try {
        order = order_beli::barisBarang(db_, Text5->text(), kode);
        brg = barang::baca(db_, kode);
    } catch (const Galat&) {
    }
    if (!order || !brg) {
        ui::pesan(this, QStringLiteral(" -3- ada kesalahan proses , silahkan di ulang ... "), judulProgram());
        return;
    }
    const pembelian::CekOrder c = pembelian::cekOrder(*brg, {order->sisa, order->satuan3}, jumlah, Text1->text());
    if (c.lolos) {
        hargaLalu(HBeli, beli);
        return;
    }
    ui::pesan(this, QStringLiteral("Jumlah pengambilan melebihi sisa jumlah pesanan"), QStringLiteral("Pesan"));
    ui::EditorBaris* e = b_[HBeli].editor;
    txtjumlah->setText(QString::number(c.jumlah));
    Text1->setText(c.satuan);
    e->tulis(r, KJumlah, txtjumlah->text());
    e->tulis(r, KSatuan, c.satuan);
    e->tulis(r, KHarga, angka::standar(c.harga));
    e->tulis(r, KTotal, angka::standar(c.jumlah * angka::baca(sel(HBeli, r, KHarga))));
    htotal();
    txtjumlah->setFocus();
}

// An order's outstanding lines into a frame's grid, its editors hidden: what is left to receive
// in its unit at the order's price. A receipt values it afresh and splits its VAT; an edited
// order keeps its stored line total.
void TPembelian::tulisBarisOrder(Halaman h, const QVector<order_beli::BarisTersimpan>& baris)
{
    ui::EditorBaris* e = b_[h].editor;
    const int n = std::min<int>(int(baris.size()), barisMaks);
    for (int r = 1; r <= n; ++r) {
        const order_beli::BarisTersimpan& b = baris[r - 1];
        e->tulis(r, KKode, b.kode);
        e->tulis(r, KNama, b.nama);
        e->tulis(r, KJumlah, QString::number(b.sisa));
        e->tulis(r, KSatuan, b.satuan3);
        e->tulis(r, KHarga, angka::standar(b.harga));
        e->tulis(r, KTotal, angka::standar(h == HBeli ? b.harga * b.sisa : b.total));
        if (h == HBeli)
            tulisPisah(r, b.sisa, angka::baca(sel(h, r, KHarga)));
    }
    e->muat(n);
    e->sembunyikan();
}

bool TPembelian::terimaOrder(const QString& noPo)
{
    std::optional<order_beli::KepalaOrder> k;
    QVector<order_beli::BarisTersimpan> baris;
    try {
        k = order_beli::bacaKepala(db_, noPo);
        baris = order_beli::bacaBaris(db_, noPo);
    } catch (const Galat&) {
        k.reset();
    }
    if (!k) {
        ui::pesan(this, QStringLiteral(" Ada kesalahan proses , Silahkan ulangi ! "), QString());
        clear();
        return false;
    }
    if (!Frame1->isVisibleTo(this)) {
        Combo1->setCurrentIndex(HBeli);
        gantiFrame();
    }
    Optorder->setChecked(true);
    pilihJenis(Optorder, false);
    kosongkanGrid(HBeli);
    for (QLineEdit* kotak : {txtkode, txtnama, tjumlah, txtket, txtbiaya, totals, txtsisa, txttotal, txtuangmuka})
        kotak->clear();
    Text5->setText(k->noPo);
    txtnama->setText(k->namaPemasok);
    txtkode->setText(k->kodePemasok);
    txtbiaya->setText(angka::standar(k->biayaKirim));
    tjumlah->setText(QStringLiteral("0"));
    txtket->setText(k->keterangan);
    txtuangmuka->setText(angka::standar(k->uangMuka));
    tulisBarisOrder(HBeli, baris);
    htotal();
    Command4->setFocus();
    return true;
}

bool TPembelian::muatOrder(const QString& noPo)
{
    std::optional<order_beli::OrderDibaca> dibaca;
    if (!ui::jalankanAtauLapor(this, [&] { dibaca = order_beli::bacaOrder(db_, noPo); }))
        return false;
    if (!dibaca) {
        ui::pesan(this, order_beli::pesanUpdateGagal(), QStringLiteral("Pesan"));
        return false;
    }
    const order_beli::KepalaOrder& k = dibaca->kepala;
    const QVector<order_beli::BarisTersimpan>& baris = dibaca->baris;
    Combo1->setCurrentIndex(HOrder);
    gantiFrame();
    Combo2->setCurrentIndex(0);
    txtnomor0->setText(k.noPo);
    txtnama0->setText(k.namaPemasok);
    txtkode0->setText(k.kodePemasok);
    DTPicker10->setDate(k.tanggal);
    DTPicker20->setDate(k.tglKirim);
    txtref0->setText(k.noRef);
    Text60->setText(QString::number(k.masa));
    txtket0->setText(k.keterangan);
    tulisBarisOrder(HOrder, baris);
    txtbiaya0->setText(angka::standar(k.biayaKirim));
    txttotal0->setText(angka::standar(k.total));
    totals0->setText(angka::standar(k.totals));
    txtuangmuka0->setText(angka::standar(k.uangMuka));
    txtsisa0->setText(angka::standar(k.totals - k.uangMuka));
    txtuangmuka0->setReadOnly(true);
    orderDiedit_ = dibaca;
    cmdupdate->show();
    // Saving it again as a new order would pay its down payment a second time.
    cmdsimpan0->setEnabled(false);
    return true;
}

}  // namespace selvantar
