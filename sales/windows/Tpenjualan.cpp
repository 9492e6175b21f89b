/*
 * Builds the sales window with its three pages, invoice, order and return, and wires their
 * controls to the handlers. The constructor first makes an empty record for each page, lets the
 * three build methods create the controls and fill those records, then installs the key handling,
 * loads company data, items and settings, and at the end applies the user's rights and the
 * settings to the finished controls. Shared code reaches a page through hal(h) and the pointers in
 * its record, while page-specific code uses the named members; both must point at the same
 * widgets. That order matters: a control can only be filtered, limited or covered after its page
 * has been built.
 */
#include "sales/windows/Tpenjualan.h"

#include <algorithm>
#include <ranges>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "masterdata/windows/Dbarang3.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "masterdata/windows/Dsales.h"
#include "platform/report/laporan.h"
#include "platform/report/pratinjau.h"
#include "receivables/pelunasan.h"
#include "receivables/windows/Dpiutang.h"
#include "sales/cetak_jual.h"
#include "sales/order_jual.h"
#include "sales/windows/Tpenjualan_bersama.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using namespace jendela_jual;
using setting_jual::TipeFaktur;

namespace {

// The editors walk down to the top visible row + 5, then the grid scrolls under them.
constexpr int ambangEditor = 5;

// A reference bound to ui::pilihan itself, so opsi(...) is the same call under a shorter name. It
// deduces its type from that one name, so giving ui::pilihan a second overload would stop this
// line from compiling.
constexpr auto& opsi = ui::pilihan;

// A page: its frame, the widget holding its controls, and "Pembatasan hak akses" laid over that
// widget in the same layout cell, hidden, so that shown it covers the page and no document can
// be entered there.
struct Bingkai {
    QGroupBox* frame;
    QGroupBox* penutup;
    // Parent for the page's controls and owner of their layout. The frame's own layout is taken by
    // the single cell that this widget shares with the cover, so a control added straight to the
    // frame would fall outside that cell and stay reachable when the page is closed.
    QWidget* isi;
};

// Puts two widgets into cell (0, 0) of one grid layout: the holder of the controls first and the
// cover second. Qt stacks a later sibling above an earlier one, so the order of creation is what
// puts the cover on top. The returned struct owns nothing; the widgets belong to the frame, and
// the frame to `induk`.
Bingkai bingkaiHalaman(const QString& nama, const QString& judul, const QString& namaPenutup, QWidget* induk)
{
    Bingkai b;
    b.frame = new QGroupBox(judul, induk);
    b.frame->setObjectName(nama);
    auto* lapis = new QGridLayout(b.frame);
    b.isi = new QWidget(b.frame);
    lapis->addWidget(b.isi, 0, 0);
    b.penutup = new QGroupBox(QStringLiteral("Pembatasan hak akses"), b.frame);
    b.penutup->setObjectName(namaPenutup);
    // A group box does not paint its own background by default, so without this the controls
    // underneath would show through the cover.
    b.penutup->setAutoFillBackground(true);
    auto* isi = new QVBoxLayout(b.penutup);
    isi->addStretch();
    isi->addWidget(ui::label(QStringLiteral("Pembatasan hak akses"), b.penutup), 0, Qt::AlignCenter);
    isi->addStretch();
    lapis->addWidget(b.penutup, 0, 0);
    // Hidden by default, so a page is open unless terapkanHak closes it. The cover stays in the
    // layout while hidden and needs no placing when it is shown.
    b.penutup->hide();
    return b;
}

// Two kinds of amount box: a read-only one comes ready from ui::kotakJumlah, and a typed one is a
// plain box aligned right that also gets the select-all behaviour. Which keys a typed box takes is
// not decided here; the constructor installs the number filters once the pages exist.
QLineEdit* angkaKotak(const QString& nama, QWidget* induk, bool bacaSaja = false)
{
    if (bacaSaja)
        return ui::kotakJumlah(nama, induk);
    QLineEdit* k = ui::kotak(nama, induk);
    k->setAlignment(Qt::AlignRight);
    ui::pasangPilihSemua(k);
    return k;
}

}  // namespace

// The steps below depend on each other: the page records come before the builds that fill them,
// the builds before the handlers that take the controls, and the settings before the labels and
// percentages that show them. Move a step only after checking which members it reads, because the
// control pointers are set nowhere earlier than in the build methods.
Tpenjualan::Tpenjualan(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : JendelaDokumen(db, sesi, QStringLiteral("Tpenjualan"), QStringLiteral("Transaksi Penjualan"),
                     {QStringLiteral("Frame20"), QStringLiteral("Text8"), QStringLiteral("Text9"), true}, induk)
{
    // hal(h) dereferences these pointers without a check, and each build method calls it, so the
    // records must exist before the first page is built.
    for (auto& h : halaman_)
        h = std::make_unique<Halamannya>();
    // The base class makes this frame and its two boxes, under the object names passed to it
    // above. These members only repeat its pointers, so the frame is a single one shared by the
    // three pages.
    Frame20 = frameGiro().frame;
    Text8 = frameGiro().nilai;
    Text9 = frameGiro().sisa;
    Label45 = ui::label(QString(), this, QStringLiteral("Label45"));

    bangunFaktur();
    bangunOrder();
    bangunRetur();
    // The braces copy the frame pointers at this moment, so the three builds must have run by now.
    susun(Label45, {Frame1, Frame11, Frame111});

    // ---- shared handlers ----
    QList<QWidget*> enterSendiri = {tkode, jual, diskon, txtjumlah, Text1, tnama, tkode1, txtjumlah1, Text11, jual0,
                                    tkodeR, txtjumlahR, Text1R, jualR, txtbiaya, TxtPPn, tjumlah, txtbiaya1,
                                    txtuangmuka1, txtbiayaR, txtppnR, tjumlahR, List1, List11, List1R,
                                    txtkode, txtkode1, txtkodeR};
    // The boxes in the list are passed as exceptions because Enter means something else in them
    // than a step to the next control. In a customer code, for example, it takes the customer that
    // was typed.
    ui::pasangEnterSebagaiTab(this, enterSendiri);
    // A customer's code typed on a page and confirmed with Enter takes that customer.
    for (Halaman h : {Halaman::Faktur, Halaman::Order, Halaman::Retur}) {
        QLineEdit* kode = h == Halaman::Faktur ? txtkode : h == Halaman::Order ? txtkode1 : txtkodeR;
        // `h` is captured by value, so each code box stays tied to its own page whichever page is
        // shown later. The typed code goes to the same method as the pick button, which calls it
        // without a code.
        ui::pasangKodeDiketik(kode, [this, h](const QString& k) { pilihPelanggan(h, k); });
    }
    // The last boxes of each page's header: Enter goes on to the page's first line (past the
    // whole-return box while no sales list can serve it).
    enterKeBaris({txtket}, hal(Halaman::Faktur));
    enterKeBaris({DTPicker21, Text61}, hal(Halaman::Order));
    enterKeBaris({txtketR, Check1}, hal(Halaman::Retur));
    // The window itself watches the keys of these footer amounts through its event filter. Qt
    // calls the filter installed last first, so a filter put on the same box further down sees an
    // event before the window does.
    for (QWidget* w : {txtbiaya, TxtPPn, tjumlah, txtbiaya1, txtuangmuka1, txtbiayaR, txtppnR, tjumlahR})
        w->installEventFilter(this);
    TxtSales->installEventFilter(this);
    using ui::BentukAngka;
    using ui::SaringAngka;
    for (QLineEdit* k : {TxtPPn, txtbiaya, txtbiaya1, txtbiayaR, txtppnR})
        ui::pasangSaringAngka(k, SaringAngka::Minus, BentukAngka::Standar);
    ui::pasangSaringAngka(Text61, SaringAngka::Minus, BentukAngka::Ringkas);
    for (QLineEdit* k : {tjumlah, txtuangmuka1, tjumlahR, jual, jual0, jualR})
        ui::pasangSaringAngka(k, SaringAngka::TitikMinus, BentukAngka::Standar);
    // A quantity is above 0; only an adjustment's line may lower what the earlier sale moved.
    for (QLineEdit* k : {txtjumlah, txtjumlah1, txtjumlahR})
        ui::pasangSaringAngka(k, SaringAngka::Titik, BentukAngka::Ringkas);
    // `toggled` also fires when the option is set by code and when another option takes over,
    // where `clicked` would not. So the quantity box gains the minus sign with the adjustment and
    // loses it again on the way back, however the type is changed.
    connect(Option1, &QRadioButton::toggled, this, [this](bool penyesuaian) {
        ui::gantiSaringAngka(txtjumlah, penyesuaian ? SaringAngka::TitikMinus : SaringAngka::Titik);
    });
    for (QLineEdit* k : {diskon, tBiaya, tppn})
        ui::pasangSaringAngka(k, SaringAngka::TitikMinus, BentukAngka::Ringkas);
    for (QLineEdit* k : {txtref, txtket, txtref1, txtket1, txtketR, tkode, tnama, txtjumlah, Text1, jual, diskon, tkode1, txtjumlah1, Text11,
                         jual0, tkodeR, txtjumlahR, Text1R, jualR})
        ui::pasangPilihSemua(k);
    // After the key filters: the line editors' own keys ("d" in the price) come first.
    pasangEditorBaris();

    // `activated` comes only from a user's choice, not from setting the index in code, so a
    // program change of the box does not run the check again. When the check refuses, the page is
    // not switched.
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (bolehGantiHalaman())
            gantiHalaman();
    });
    connect(Combo2, &QComboBox::activated, this, &Tpenjualan::pilihCara);
    // The bank button is shared by the pages, so the page is asked for at the click and not when
    // the connection is made.
    connect(Command3, &QPushButton::clicked, this, [this] { pilihBank(halaman()); });

    // ---- load ----
    ui::jalankanAtauLapor(this, [this] {
        // The three reads run as one step: if one throws, those after it are skipped and their
        // members keep the values they had. The constructor goes on afterwards, so the code below
        // must also work with settings that were not read.
        perusahaan_ = data_perusahaan::baca(db_);
        cache_ = CacheBarang::baca(db_);
        setting_ = setting_jual::baca(db_);
    });
    // Taken once, so the five pickers open on the same day even if midnight passes while the loop
    // runs.
    const QDate hariIni = jam::hariIni();
    for (QDateEdit* d : {DTPicker1R, DTPicker1, DTPicker2, DTPicker11, DTPicker21}) {
        d->setDate(hariIni);
        Q_EMIT d->dateChanged(hariIni);  // the text copies, also when the date was already today
    }
    // The pairs are tied after the loop has given the pickers their opening date, so the tie acts
    // on later changes and not on the opening one.
    ui::tanggalMengikuti(DTPicker1, DTPicker2);
    ui::tanggalMengikuti(DTPicker11, DTPicker21);
    terapkanHak();
    mulai({halamanFaktur, halamanOrder, halamanRetur}, Label45);
    // Cash is the opening way of payment of the invoice page, and that page is the one shown. The
    // other two frames are hidden here because the three share the same place in the window.
    optkas->setChecked(true);
    Frame1->show();
    Frame11->hide();
    Frame111->hide();
    // The build hides this frame, and only now are the settings known. The price basis options in
    // it keep their checked state when it stays hidden.
    Frame14->setVisible(setting_.gudang);
    // The captions given in the build methods are only starting values; the settings replace them
    // here. Three labels take the charge's name but two take the tax's, since the order page has
    // no tax box.
    for (QLabel* l : {Label7, Label34, Label26})
        l->setText(setting_.labelBiaya);
    for (QLabel* l : {Label37, Label38})
        l->setText(setting_.labelPpn);
    tBiaya->setText(setting_.persenBiaya);
    tppn->setText(setting_.persenPpn);
    // A percentage and its "%" sign are hidden together. The text set just above stays in the
    // hidden box, so code that reads the box still gets the percentage from the settings.
    const bool tanpaBiaya = setting_jual::persenTersembunyi(setting_.persenBiaya);
    const bool tanpaPpn = setting_jual::persenTersembunyi(setting_.persenPpn);
    tBiaya->setHidden(tanpaBiaya);
    Label52->setHidden(tanpaBiaya);
    tppn->setHidden(tanpaPpn);
    Label53->setHidden(tanpaPpn);
    tampilo();
    tampilr();
    tampil();
    ukuranAwal({FlexGrid, FlexGrid1, flexgridR});
    ui::batasiIsian(this, {{txtket, panjang::lain}, {txtref, panjang::pendek}, {txtket1, panjang::lain},
                           {txtref1, panjang::pendek}, {txtketR, panjang::lain}, {TxtSales, panjang::nama},
                           {Text61, panjang::pendek}, {txtnama, panjang::nama}, {txtnama1, panjang::nama},
                           {txtnamaR, panjang::nama}});
    // A new document starts with its partner, so the window opens on the partner's pick.
    Command4->setFocus();
}

// Defaulted here rather than in the header, because destroying the unique_ptrs needs Halamannya as
// a complete type, which it is in this place. The widgets are not deleted by it; they go with
// their Qt parents.
Tpenjualan::~Tpenjualan() = default;

// The enum's value is the index into the array, with no range check, so a new page needs both an
// enumerator and a place in the array. The method is const but returns a writable record, since
// constness does not pass through a unique_ptr; callers may change the page through it.
Tpenjualan::Halamannya& Tpenjualan::hal(Halaman h) const { return *halaman_[int(h)]; }

// A plain cast of the page number kept by the base class, so the enumerators must keep the same
// numbering as the base's pages. Reordering one side alone would make the shared code work on the
// wrong page.
Tpenjualan::Halaman Tpenjualan::halaman() const { return Halaman(halamanTampil()); }

// Lines on the page shown that its "Cetak" has not yet followed with a save.
bool Tpenjualan::belumDisimpan() const
{
    const Halaman h = halaman();
    const QPushButton* cetak = h == Halaman::Faktur ? cmdCetak : (h == Halaman::Order ? cmdcetak1 : cmdcetakR);
    // The state of the print button serves as the saved mark. With three lines and "Cetak" off the
    // answer is true; with three lines and "Cetak" on, or with no lines at all, it is false.
    // isEnabled() also answers false when a parent is disabled, so disabling a whole page makes
    // its lines count as not saved.
    return editor(h)->aturan().jumlahBaris() > 0 && !cetak->isEnabled();
}

const Tpenjualan::Pembayaran& Tpenjualan::pembayaran(Halaman h) const { return hal(h).bayar; }
// Set by the page's build method. Callers such as belumDisimpan dereference it without a check, so
// it may be used only after the pages are built.
ui::EditorBaris* Tpenjualan::editor(Halaman h) const { return hal(h).editor; }

TipeFaktur Tpenjualan::tipeFaktur() const
{
    // The adjustment is asked first, then the order, and what remains counts as a direct sale.
    // With none of the three options checked, as right after the build, the answer is therefore
    // JualLangsung.
    if (Option1->isChecked())
        return TipeFaktur::Penyesuaian;
    return Optorder->isChecked() ? TipeFaktur::DariOrder : TipeFaktur::JualLangsung;
}

// ---- building the pages -------------------------------------------------------------------------

void Tpenjualan::bangunFaktur()
{
    // The controls below take `f`, the inner widget, as parent and not the frame, so that Frame17
    // can cover them together.
    const Bingkai bingkai = bingkaiHalaman(QStringLiteral("Frame1"), QStringLiteral("Isi Data Transaksi Penjualan"),
                                           QStringLiteral("Frame17"), this);
    Frame1 = bingkai.frame;
    Frame17 = bingkai.penutup;
    QWidget* f = bingkai.isi;

    // The first list gives the object names, the second the members that the helper fills. Those
    // members hold nothing usable before this call, so code that needs the number, date or partner
    // boxes belongs after it.
    buatKepala({QStringLiteral("txtnomor"), QStringLiteral("DTPicker1"), QStringLiteral("Text2"),
                QStringLiteral("txtkode"), QStringLiteral("txtnama"), QStringLiteral("Command4")},
               {.nomor = txtnomor, .tanggal = DTPicker1, .teksTanggal = Text2,
                .kode = txtkode, .nama = txtnama, .pilih = Command4},
               f);
    TxtSales = ui::kotak(QStringLiteral("TxtSales"), f, true);
    txtref = ui::kotak(QStringLiteral("txtref"), f);
    txtref->setText(QStringLiteral("-"));
    txtket = ui::kotak(QStringLiteral("txtket"), f);

    // Radio buttons exclude one another within the same parent. This frame keeps the three
    // transaction types a group of their own, apart from the price basis options in Frame14 and
    // the payment options on the page.
    auto* frameTipe = new QGroupBox(QStringLiteral("Tipe Transaksi"), f);
    Optjual = opsi(QStringLiteral("Optjual"), QStringLiteral("Jual Langsung"), frameTipe);
    Optorder = opsi(QStringLiteral("Optorder"), QStringLiteral("Dari Order"), frameTipe);
    Option1 = opsi(QStringLiteral("Option1"), QStringLiteral("Penyesuaian"), frameTipe);
    auto* tataTipe = new QVBoxLayout(frameTipe);
    for (QRadioButton* o : {Optjual, Optorder, Option1})
        tataTipe->addWidget(o);
    auto* frameOrder = new QGroupBox(QStringLiteral("Nomor Order"), f);
    Text5 = ui::kotak(QStringLiteral("Text5"), frameOrder, true);
    lebarNomor(Text5);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("q"), frameOrder);
    auto* tataOrder = new QHBoxLayout(frameOrder);
    tataOrder->addWidget(Text5, 1);
    tataOrder->addWidget(Command2);
    auto* frameAsal = new QGroupBox(QStringLiteral("Dari  No. Transaksi"), f);
    Text4 = ui::kotak(QStringLiteral("Text4"), frameAsal, true);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("q"), frameAsal);
    auto* tataAsal = new QHBoxLayout(frameAsal);
    tataAsal->addWidget(Text4, 1);
    tataAsal->addWidget(Command1);

    Frame14 = new QGroupBox(QStringLiteral("Multi Gudang"), f);
    Frame14->setObjectName(QStringLiteral("Frame14"));
    Option2 = opsi(QStringLiteral("Option2"), QStringLiteral("HPP"), Frame14);
    Option3 = opsi(QStringLiteral("Option3"), QStringLiteral("Hrg Cover"), Frame14);
    Option4 = opsi(QStringLiteral("Option4"), QStringLiteral("H1"), Frame14);
    Option5 = opsi(QStringLiteral("Option5"), QStringLiteral("H2"), Frame14);
    Check3 = centang(QStringLiteral("Check3"), QStringLiteral("Pengiriman ke gudang lain"), Frame14);
    // One of the four is checked from the start, so code that asks for the price basis finds an
    // answer even when the settings keep the frame hidden.
    Option3->setChecked(true);
    auto* tataGudang = new QGridLayout(Frame14);
    tataGudang->addWidget(Option2, 0, 0);
    tataGudang->addWidget(Option3, 0, 1);
    tataGudang->addWidget(Option4, 1, 0);
    tataGudang->addWidget(Option5, 1, 1);
    tataGudang->addWidget(Check3, 2, 0, 1, 2);
    Frame14->hide();

    // The invoice grid is the common seven-column grid with two more at the end, nine in all: the
    // discount percentage and the price before it. Headings and widths are two separate lists
    // matched by position, so a column added to one must be added to the other in the same place.
    FlexGrid = ui::gridBaris(QStringLiteral("FlexGrid"),
                             judulBaris() << QStringLiteral("%") << QStringLiteral("Harga Awal"),
                             lebarBaris() << 700 << 1200, Tpenjualan::barisGrid, f);
    ui::kolomJumlahCukup(FlexGrid, {KHarga, KTotal, KHargaAwal});
    tkode = ui::kotak(QStringLiteral("tkode"), f);
    tnama = ui::kotak(QStringLiteral("tnama"), f);
    txtjumlah = angkaKotak(QStringLiteral("txtjumlah"), f);
    Text1 = ui::kotak(QStringLiteral("Text1"), f);
    jual = angkaKotak(QStringLiteral("jual"), f);
    tombol = ui::tombol(QStringLiteral("tombol"), QStringLiteral("X"), f);
    // The unit list is a child of the grid's viewport, so its position counts from the corner of
    // the cells and it is clipped to the grid. The line boxes are children of the page instead.
    // The grid must exist before this line.
    List1 = daftarSatuan(QStringLiteral("List1"), FlexGrid->viewport());
    // Ties each line box to the column it edits. The number column KNo carries the "X" button and
    // is therefore missing from the data columns, while KDiskon and KHargaAwal are listed because
    // only this page has them. The row limit is the same constant the grid was made with; keep the
    // two equal, or the editor and the grid disagree on the last row.
    hal(Halaman::Faktur).editor = new ui::EditorBaris({.grid = FlexGrid,
                                                       .kotak = {{tkode, KKode, false},
                                                                 {tnama, KNama, true},
                                                                 {txtjumlah, KJumlah, false},
                                                                 {Text1, KSatuan, false},
                                                                 {jual, KHarga, true}},
                                                       .tombolHapus = tombol,
                                                       .kolomHapus = KNo,
                                                       .kolomData = {KKode, KNama, KJumlah, KSatuan, KHarga, KTotal,
                                                                     KDiskon, KHargaAwal},
                                                       .ambang = ambangEditor,
                                                       .barisMaks = barisGrid},
                                                      this);
    diskon = angkaKotak(QStringLiteral("diskon"), f);
    Label49 = ui::label(QStringLiteral("diskon :"), f, QStringLiteral("Label49"));
    Label50 = ui::label(QStringLiteral("%"), f, QStringLiteral("Label50"));
    Label51 = ui::label(QString(), f, QStringLiteral("Label51"));
    // The element type is spelled out because the braces mix line edits and labels, from which a
    // range-for cannot deduce one common type. The discount row starts hidden and belongs to the
    // "d" key in the price box.
    for (QWidget* w : std::initializer_list<QWidget*>{diskon, Label49, Label50, Label51})
        w->hide();

    txttotal = angkaKotak(QStringLiteral("txttotal"), f, true);
    Label7 = ui::label(QStringLiteral("Biaya Kirim"), f, QStringLiteral("Label7"));
    txtbiaya = angkaKotak(QStringLiteral("txtbiaya"), f);
    tBiaya = angkaKotak(QStringLiteral("tBiaya"), f);
    Label52 = ui::label(QStringLiteral("%"), f, QStringLiteral("Label52"));
    Label37 = ui::label(QStringLiteral("PPN"), f, QStringLiteral("Label37"));
    TxtPPn = angkaKotak(QStringLiteral("TxtPPn"), f);
    tppn = angkaKotak(QStringLiteral("tppn"), f);
    Label53 = ui::label(QStringLiteral("%"), f, QStringLiteral("Label53"));
    totals = angkaKotak(QStringLiteral("totals"), f, true);
    auto* framePembayaran = new QGroupBox(QStringLiteral("Pembayaran"), f);
    tjumlah = angkaKotak(QStringLiteral("tjumlah"), framePembayaran);
    txtuangmuka = angkaKotak(QStringLiteral("txtuangmuka"), framePembayaran, true);
    txtsisa = angkaKotak(QStringLiteral("txtsisa"), framePembayaran, true);
    auto* tataBayar = new QGridLayout(framePembayaran);
    baris(tataBayar, 0, 0, QStringLiteral("Jumlah"), tjumlah, framePembayaran);
    baris(tataBayar, 1, 0, QStringLiteral("Terima Uang Muka"), txtuangmuka, framePembayaran);
    baris(tataBayar, 2, 0, QStringLiteral("Piutang"), txtsisa, framePembayaran);
    auto* frameJt = new QGroupBox(QStringLiteral("Piutang Jatuh Tempo"), f);
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), frameJt);
    // A copy of the due date as text, kept out of sight. It follows the picker's dateChanged
    // signal, which is why the constructor emits that signal itself after setting the opening
    // date.
    Text3 = ui::kotakTanggal(QStringLiteral("Text3"), DTPicker2, frameJt);
    Text3->hide();
    (new QHBoxLayout(frameJt))->addWidget(DTPicker2);
    auto* framePiutang = new QGroupBox(QStringLiteral("Piutang"), f);
    Bkredit = angkaKotak(QStringLiteral("Bkredit"), framePiutang, true);
    TPiutang = angkaKotak(QStringLiteral("TPiutang"), framePiutang, true);
    TPiutangJT = angkaKotak(QStringLiteral("TPiutangJT"), framePiutang, true);
    auto* tataPiutang = new QGridLayout(framePiutang);
    baris(tataPiutang, 0, 0, QStringLiteral("Limit"), Bkredit, framePiutang);
    baris(tataPiutang, 1, 0, QStringLiteral("Total"), TPiutang, framePiutang);
    baris(tataPiutang, 2, 0, QStringLiteral("Jt Tempo"), TPiutangJT, framePiutang);

    opsiBayar(Halaman::Faktur, {"optkas", "optbank", "optbg"}, f);
    // The named members are taken from the page record after opsiBayar has filled it, so both lead
    // to the same buttons. Before that call the record has no buttons to copy.
    optkas = hal(Halaman::Faktur).kas;
    optbank = hal(Halaman::Faktur).bank;
    optbg = hal(Halaman::Faktur).bg;
    Check4 = centang(QStringLiteral("Check4"), QString(), f);
    Check2 = centang(QStringLiteral("Check2"), QString(), f);
    Check4->hide();
    Check2->hide();
    // This page makes its own wider grid instead of using bangunGridHalaman, so its record is
    // filled by hand. Shared code sees the page only through these pointers: a box replaced above
    // but not here would leave that code working on the wrong widget.
    auto& h = hal(Halaman::Faktur);
    h.frame = Frame1;
    h.grid = FlexGrid;
    h.kode = tkode;
    h.nama = tnama;
    h.jumlah = txtjumlah;
    h.satuan = Text1;
    h.daftarSatuan = List1;
    h.harga = jual;
    h.hapus = tombol;

    cmdSimpanPenj = ui::tombol(QStringLiteral("cmdSimpanPenj"), QStringLiteral("Simpan"), f);
    cekjumlah = ui::tombol(QStringLiteral("cekjumlah"), QStringLiteral("Cek Jmlh Stok"), f);
    cekjumlah->hide();
    Command5 = ui::tombol(QStringLiteral("Command5"), QStringLiteral("Preview"), f);
    Command8 = ui::tombol(QStringLiteral("Command8"), QStringLiteral("..."), f);
    Command8->setToolTip(QStringLiteral(" Menggabungkan barang yang sama "));
    cmdCetak = ui::tombol(QStringLiteral("cmdCetak"), QStringLiteral("Cetak"), f);
    cmdbaru = ui::tombol(QStringLiteral("cmdbaru"), QStringLiteral("Transaksi Baru"), f);
    cmdDaftarTran = ui::tombol(QStringLiteral("cmdDaftarTran"), QStringLiteral("Daftar Transaksi"), f);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), f);

    // The helper lays out the number, the date and the partner in the rows above and returns the
    // grid, so the rows a page adds itself start at 2.
    QGridLayout* kepala = susunKepala(txtnomor, DTPicker1, QStringLiteral("No. Transaksi"), QStringLiteral("Pelanggan/Sales"),
                                      barisMitra({txtkode, Command4, txtnama, TxtSales}), f);
    baris(kepala, 2, 0, QStringLiteral("No. Reff"), txtref, f);
    baris(kepala, 2, 2, QStringLiteral("Keterangan"), txtket, f);
    // The header's boxes and its frames stand side by side, so the lines keep the height.
    auto* samping = new QHBoxLayout;
    samping->addLayout(kepala, 1);
    samping->addWidget(frameTipe);
    auto* nomorLain = new QVBoxLayout;
    nomorLain->addWidget(frameOrder);
    nomorLain->addWidget(frameAsal);
    samping->addLayout(nomorLain);
    samping->addWidget(Frame14);
    samping->addWidget(framePiutang);
    auto* jumlah = new QGridLayout;
    susunTotal(jumlah, {QStringLiteral("Total "), txttotal, Label7, txtbiaya, Label37, TxtPPn, totals}, f);
    // Row 1 holds the extra charge and row 2 the tax, so each percentage with its sign lands in
    // columns 2 and 3 beside its amount. A row added to the totals above them would shift the
    // amounts but not these four widgets.
    jumlah->addWidget(tBiaya, 1, 2);
    jumlah->addWidget(Label52, 1, 3);
    jumlah->addWidget(tppn, 2, 2);
    jumlah->addWidget(Label53, 2, 3);
    // The line boxes' own keys, said where the lines are typed.
    auto* tombolBaris = ui::label(QStringLiteral("\"/\" pada Kode: ke Jumlah Pembayaran    \"d\" pada Harga: Diskon"), f,
                                  QStringLiteral("lblTombol"));
    // Disabling a label only dims its text, which sets the key hint apart from the working
    // captions; it takes no input either way.
    tombolBaris->setEnabled(false);
    tkode->setToolTip(QStringLiteral("Ketik \"/\" untuk ke Jumlah Pembayaran"));
    jual->setToolTip(QStringLiteral("Ketik \"d\" untuk Diskon"));
    auto* diskonBaris = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label49, diskon, Label50, Label51})
        diskonBaris->addWidget(w);
    diskonBaris->addStretch();
    diskonBaris->addWidget(tombolBaris);
    auto* bawah = new QHBoxLayout;
    bawah->addLayout(jumlah);
    bawah->addWidget(framePembayaran);
    bawah->addWidget(frameJt);
    auto* tombolBawah = new QHBoxLayout;
    // "Cek Jmlh Stok" lies over "Simpan" while the stock check of an order's invoice has not passed.
    auto* tempatSimpan = new QGridLayout;
    tempatSimpan->setContentsMargins(0, 0, 0, 0);
    tumpukCekStok(tempatSimpan, cmdSimpanPenj, cekjumlah);
    tombolBawah->addLayout(tempatSimpan);
    for (QPushButton* t : {Command5, Command8, cmdCetak, cmdbaru, cmdDaftarTran})
        tombolBawah->addWidget(t);
    tombolBawah->addStretch();
    tombolBawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(f);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addLayout(samping);
    // The grid is the only item here with a stretch factor, so spare height goes to the lines and
    // the rows of boxes keep their own height.
    tata->addWidget(FlexGrid, 1);
    tata->addLayout(diskonBaris);
    tata->addLayout(bawah);
    tata->addLayout(tombolBawah);

    // There is no saved document yet to print. belumDisimpan reads this same state, so enabling
    // the button anywhere before a save would make typed lines look saved.
    cmdCetak->setEnabled(false);
    // This button picks the earlier sale that an adjustment refers to, so it starts off while no
    // adjustment has been chosen.
    Command1->setEnabled(false);
    // Asked once, while the page is built: if the list window is not registered at this moment,
    // the button stays off.
    cmdDaftarTran->setEnabled(ui::adaJendela(daftarJual));

    connect(Command4, &QPushButton::clicked, this, [this] { pilihPelanggan(Halaman::Faktur); });
    // `clicked` and not `toggled`: the handler runs when the user picks a type, not when code sets
    // one, and it runs once per pick rather than also for the option that is switched off.
    for (QRadioButton* o : {Optjual, Optorder, Option1})
        connect(o, &QRadioButton::clicked, this, &Tpenjualan::tipeFakturDipilih);
    // The flag tells the shared order list which page asks: false from the invoice, true from the
    // order page's own button.
    connect(Command2, &QPushButton::clicked, this, [this] { bukaDaftarOrder(false); });
    // The text names the button that the sales list is to show, one of the names
    // Htpenjualan::siapkan accepts. It is matched as a string, so the compiler does not notice a
    // misspelt one.
    connect(Command1, &QPushButton::clicked, this, [this] { bukaDaftarJual(QStringLiteral("cmdpilih2")); });
    connect(cmdDaftarTran, &QPushButton::clicked, this, [this] {
        // Right 7: "Daftar Trans. Penjualan", as the menu checks it.
        if (!sesi_.boleh(7)) {
            ui::pesan(this, teksHakTerbatas(), ui::judulBawaan());
            return;
        }
        bukaDaftarJual(QStringLiteral("Command4"));
    });
    connect(Check3, &QCheckBox::clicked, this, &Tpenjualan::gudangLain);
    connect(cmdSimpanPenj, &QPushButton::clicked, this, &Tpenjualan::simpanFaktur);
    connect(cekjumlah, &QPushButton::clicked, this, &Tpenjualan::cekJumlahStok);
    connect(Command5, &QPushButton::clicked, this, &Tpenjualan::pratinjau);
    connect(Command8, &QPushButton::clicked, this, &Tpenjualan::gabungBaris);
    connect(cmdCetak, &QPushButton::clicked, this, &Tpenjualan::cetakFaktur);
    connect(cmdbaru, &QPushButton::clicked, this, [this] {
        // Asked before clear(), so a refusal leaves the page exactly as it stands. The order and
        // return pages follow the same pattern with their own clearing methods.
        if (!bolehMulaiBaru())
            return;
        clear();
        // The next document starts where the window does: on the partner's pick.
        Command4->setFocus();
    });
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    // Besides the work shared by the pages, a change of the lines puts "Cek Jmlh Stok" back over
    // "Simpan", but only with "Dari Order" chosen and an order number in Text5. Deleting a line
    // from order 12's invoice therefore asks for the check again; a direct sale, or an order not
    // yet picked, leaves the save button alone.
    connect(hal(Halaman::Faktur).editor, &ui::EditorBaris::barisBerubah, this, [this] {
        hapusBarisSelesai(Halaman::Faktur);
        // The stock check of an order's invoice passed for the lines it saw.
        if (Optorder->isChecked() && !Text5->text().trimmed().isEmpty())
            tutupiSimpan(cekjumlah);
    });
}

// The line grid of the order or return page: the seven columns, the editors over them, "X"
// and the unit list, all kept in the page's own place.
void Tpenjualan::bangunGridHalaman(Halaman h, const NamaGrid& n, QWidget* f)
{
    // Works on the page record alone and sets no named member, so the caller must copy the
    // pointers out afterwards with salinKotak.
    Halamannya& p = hal(h);
    // The names arrive as plain char pointers, which keeps the call sites short. They become the
    // object names of the controls.
    const auto nama = [](const char* teks) { return QString::fromLatin1(teks); };
    p.grid = ui::gridBaris(nama(n.grid), judulBaris(), lebarBaris(), Tpenjualan::barisGrid, f);
    p.kode = ui::kotak(nama(n.kode), f);
    p.jumlah = angkaKotak(nama(n.jumlah), f);
    p.satuan = ui::kotak(nama(n.satuan), f);
    p.harga = angkaKotak(nama(n.harga), f);
    p.hapus = ui::tombol(nama(n.hapus), QStringLiteral("X"), f);
    p.daftarSatuan = daftarSatuan(nama(n.daftar), p.grid->viewport());
    // Made last, because it takes the grid and the boxes created above. The six data columns are
    // the common seven without KNo, where the "X" button sits; unlike on the invoice there is no
    // discount column and no earlier price, and no separate box for the name.
    p.editor = new ui::EditorBaris({.grid = p.grid,
                                    .kotak = {{p.kode, KKode, true},
                                              {p.jumlah, KJumlah, true},
                                              {p.satuan, KSatuan, true},
                                              {p.harga, KHarga, true}},
                                    .tombolHapus = p.hapus,
                                    .kolomHapus = KNo,
                                    .kolomData = {KKode, KNama, KJumlah, KSatuan, KHarga, KTotal},
                                    .ambang = ambangEditor,
                                    .barisMaks = barisGrid},
                                   this);
}

// The page's payment options: hidden, `Combo2` chooses them and the save reads them.
void Tpenjualan::opsiBayar(Halaman h, const NamaOpsi& n, QWidget* f)
{
    // Each page gets buttons of its own, so the way of payment chosen on one page does not change
    // the choice on another. The shared Combo2 therefore has to act on the buttons of the page
    // that is shown.
    Halamannya& p = hal(h);
    const OpsiCara c =
        opsiCara({QString(), QString::fromLatin1(n.kas), QString::fromLatin1(n.bank), QString::fromLatin1(n.bg)}, f);
    p.kas = c.kas;
    p.bank = c.bank;
    p.bg = c.bg;
}

void Tpenjualan::bangunOrder()
{
    const Bingkai bingkai = bingkaiHalaman(QStringLiteral("Frame11"), QStringLiteral("Isi Data Order Penjualan"),
                                           QStringLiteral("Frame19"), this);
    Frame11 = bingkai.frame;
    Frame19 = bingkai.penutup;
    QWidget* f = bingkai.isi;

    buatKepala({QStringLiteral("txtnomor1"), QStringLiteral("DTPicker11"), QStringLiteral("Text21"),
                QStringLiteral("txtkode1"), QStringLiteral("txtnama1"), QStringLiteral("Command41")},
               {.nomor = txtnomor1, .tanggal = DTPicker11, .teksTanggal = Text21,
                .kode = txtkode1, .nama = txtnama1, .pilih = Command41},
               f);
    txtref1 = ui::kotak(QStringLiteral("txtref1"), f);
    txtket1 = ui::kotak(QStringLiteral("txtket1"), f);
    DTPicker21 = ui::pemilihTanggal(QStringLiteral("DTPicker21"), f);
    txtkirim1 = ui::kotakTanggal(QStringLiteral("txtkirim1"), DTPicker21, f);
    txtkirim1->hide();
    Text61 = ui::kotak(QStringLiteral("Text61"), f);
    Text10 = ui::kotak(QStringLiteral("Text10"), f, true);
    cmdQ = ui::tombol(QStringLiteral("cmdQ"), QStringLiteral("q"), f);
    txtKdOrder = ui::kotak(QStringLiteral("txtKdOrder"), f, true);
    txtTglOrder = ui::kotak(QStringLiteral("txtTglOrder"), f, true);
    txtKdOrder->hide();
    txtTglOrder->hide();

    // The names are matched by position: grid, code, quantity, unit, unit list, price and delete
    // button. Since they are all plain strings, two swapped names would still compile and give the
    // controls each other's object names.
    bangunGridHalaman(Halaman::Order, {"FlexGrid1", "tkode1", "txtjumlah1", "Text11", "List11", "jual0", "tombol1"}, f);
    // The reverse of the invoice page: there the members are made first and copied into the
    // record, here the record is filled first and the members take their pointers from it. Until
    // this call FlexGrid1, tkode1 and the others are not set, so nothing above it may use them.
    salinKotak(hal(Halaman::Order), {.grid = FlexGrid1, .kode = tkode1, .jumlah = txtjumlah1, .satuan = Text11,
                     .daftarSatuan = List11, .harga = jual0, .hapus = tombol1});

    auto* frameBayar = new QGroupBox(QStringLiteral("Bayar di Muka"), f);
    txttotal1 = angkaKotak(QStringLiteral("txttotal1"), frameBayar, true);
    Label26 = ui::label(QStringLiteral("Biaya Kirim"), frameBayar, QStringLiteral("Label26"));
    txtbiaya1 = angkaKotak(QStringLiteral("txtbiaya1"), frameBayar);
    totals1 = angkaKotak(QStringLiteral("totals1"), frameBayar, true);
    txtuangmuka1 = angkaKotak(QStringLiteral("txtuangmuka1"), frameBayar);
    lblTerbayar = ui::label(QStringLiteral("DP Terbayar"), frameBayar, QStringLiteral("lblTerbayar"));
    txtKurang = angkaKotak(QStringLiteral("txtKurang"), frameBayar, true);
    txtsisa1 = angkaKotak(QStringLiteral("txtsisa1"), frameBayar, true);
    auto* tataBayar = new QGridLayout(frameBayar);
    // The order page has no tax label and no tax box, so their two places are passed as null; the
    // total below them then covers the goods and the extra charge.
    susunTotal(tataBayar, {QStringLiteral("Total "), txttotal1, Label26, txtbiaya1, nullptr, nullptr, totals1}, frameBayar);
    tataBayar->addWidget(lblTerbayar, 0, 2);
    tataBayar->addWidget(txtKurang, 0, 3);
    baris(tataBayar, 1, 2, QStringLiteral("Jumlah"), txtuangmuka1, frameBayar);
    baris(tataBayar, 2, 2, QStringLiteral("Sisa"), txtsisa1, frameBayar);

    opsiBayar(Halaman::Order, {"optkas1", "Optbank1", "optbg1"}, f);
    optkas1 = hal(Halaman::Order).kas;
    Optbank1 = hal(Halaman::Order).bank;
    optbg1 = hal(Halaman::Order).bg;
    hal(Halaman::Order).frame = Frame11;

    cmdsimpan1 = ui::tombol(QStringLiteral("cmdsimpan1"), QStringLiteral("Simpan"), f);
    cmdUpdateUM = ui::tombol(QStringLiteral("cmdUpdateUM"), QStringLiteral("Update"), f);
    // Two buttons with the same caption "Update" stand side by side in the layout. They are told
    // apart by their object names, and this one starts hidden.
    cmdupdate = ui::tombol(QStringLiteral("cmdupdate"), QStringLiteral("Update"), f);
    cmdupdate->hide();
    cmdcetak1 = ui::tombol(QStringLiteral("cmdcetak1"), QStringLiteral("Cetak"), f);
    cmdbaru1 = ui::tombol(QStringLiteral("cmdbaru1"), QStringLiteral("Transaksi Baru"), f);
    cmdDaftarTransaksi = ui::tombol(QStringLiteral("cmdDaftarTransaksi"), QStringLiteral(" History Bayar"), f);
    cmdkeluar1 = ui::tombol(QStringLiteral("cmdkeluar1"), QStringLiteral("Keluar"), f);

    QGridLayout* kepala = susunKepala(txtnomor1, DTPicker11, QStringLiteral("No. Order"), QStringLiteral("Pelanggan"),
                                      barisMitra({txtkode1, Command41, txtnama1}), f);
    baris(kepala, 2, 0, QStringLiteral("No. Reff"), txtref1, f);
    baris(kepala, 2, 2, QStringLiteral("Tanggal Kirim"), DTPicker21, f);
    baris(kepala, 3, 0, QStringLiteral("Keterangan"), txtket1, f);
    // The validity in days: "hari" after the box.
    auto* masa = new QHBoxLayout;
    masa->addWidget(Text61);
    masa->addWidget(ui::label(QStringLiteral("hari"), f));
    masa->addStretch();
    kepala->addWidget(ui::label(QStringLiteral("Masa Berlaku"), f), 3, 2);
    kepala->addLayout(masa, 3, 3);
    auto* daftar = new QHBoxLayout;
    daftar->addWidget(Text10, 1);
    daftar->addWidget(cmdQ);
    kepala->addWidget(ui::label(QStringLiteral("Daftar Order"), f), 4, 0);
    kepala->addLayout(daftar, 4, 1);
    auto* tombolBawah = new QHBoxLayout;
    for (QPushButton* t : {cmdsimpan1, cmdUpdateUM, cmdupdate, cmdcetak1, cmdbaru1, cmdDaftarTransaksi})
        tombolBawah->addWidget(t);
    tombolBawah->addStretch();
    tombolBawah->addWidget(cmdkeluar1);
    auto* tata = new QVBoxLayout(f);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addLayout(kepala);
    tata->addWidget(FlexGrid1, 1);
    tata->addWidget(frameBayar);
    tata->addLayout(tombolBawah);

    connect(Command41, &QPushButton::clicked, this, [this] { pilihPelanggan(Halaman::Order); });
    connect(cmdQ, &QPushButton::clicked, this, [this] { bukaDaftarOrder(true); });
    connect(cmdDaftarTransaksi, &QPushButton::clicked, this, &Tpenjualan::riwayatBayar);
    // A day picked in the calendar goes on to the note; a date typed stays in its box to the end.
    connect(DTPicker21->calendarWidget(), &QCalendarWidget::clicked, txtket1, [this] { txtket1->setFocus(); },
            Qt::QueuedConnection);
    connect(cmdbaru1, &QPushButton::clicked, this, [this] {
        if (!bolehMulaiBaru())
            return;
        clear1();
        Command41->setFocus();
    });
    connect(cmdkeluar1, &QPushButton::clicked, this, &QWidget::close);
    connect(hal(Halaman::Order).editor, &ui::EditorBaris::barisBerubah, this,
            [this] { hapusBarisSelesai(Halaman::Order); });
    // The save, update and print buttons get no connection in this method. This call stands at the
    // end so that the controls of the page exist when it runs.
    pasangOrder();
}

void Tpenjualan::bangunRetur()
{
    const Bingkai bingkai = bingkaiHalaman(QStringLiteral("Frame111"), QStringLiteral("Isi Data Retur Penjualan"),
                                           QStringLiteral("Frame18"), this);
    Frame111 = bingkai.frame;
    Frame18 = bingkai.penutup;
    QWidget* f = bingkai.isi;

    buatKepala({QStringLiteral("txtnomorR"), QStringLiteral("DTPicker1R"), QStringLiteral("Text2R"),
                QStringLiteral("txtkodeR"), QStringLiteral("txtnamaR"), QStringLiteral("Command4R")},
               {.nomor = txtnomorR, .tanggal = DTPicker1R, .teksTanggal = Text2R,
                .kode = txtkodeR, .nama = txtnamaR, .pilih = Command4R},
               f);
    txtketR = ui::kotak(QStringLiteral("txtketR"), f);
    Check1 = centang(QStringLiteral("Check1"), penjualan::teksReturSemua(), f);
    Label44 = ui::label(QStringLiteral("Pilih Transaksi penjualannya"), f, QStringLiteral("Label44"));
    Text5R = ui::kotak(QStringLiteral("Text5R"), f, true);
    lebarNomor(Text5R);
    Command2R = ui::tombol(QStringLiteral("Command2R"), QStringLiteral("q"), f);
    Command7 = ui::tombol(QStringLiteral("Command7"), QStringLiteral("Cek Barang"), f);
    Command7->hide();
    // The origin of a whole return stays off until Check1 is ticked. The handler of Check1 below
    // switches the same three widgets; keep the two lists equal, or one of them stays disabled
    // after the tick.
    for (QWidget* w : std::initializer_list<QWidget*>{Label44, Text5R, Command2R})
        w->setEnabled(false);

    bangunGridHalaman(Halaman::Retur, {"flexgridR", "tkodeR", "txtjumlahR", "Text1R", "List1R", "jualR", "tombolR"}, f);
    salinKotak(hal(Halaman::Retur), {.grid = flexgridR, .kode = tkodeR, .jumlah = txtjumlahR, .satuan = Text1R,
                     .daftarSatuan = List1R, .harga = jualR, .hapus = tombolR});

    auto* frameBayar = new QGroupBox(QStringLiteral("Pembayaran"), f);
    txttotalR = angkaKotak(QStringLiteral("txttotalR"), frameBayar, true);
    Label34 = ui::label(QStringLiteral("Biaya Kirim"), frameBayar, QStringLiteral("Label34"));
    txtbiayaR = angkaKotak(QStringLiteral("txtbiayaR"), frameBayar);
    Label38 = ui::label(QStringLiteral("PPN"), frameBayar, QStringLiteral("Label38"));
    txtppnR = angkaKotak(QStringLiteral("txtppnR"), frameBayar);
    totalsR = angkaKotak(QStringLiteral("totalsR"), frameBayar, true);
    tjumlahR = angkaKotak(QStringLiteral("tjumlahR"), frameBayar);
    txtsisaR = angkaKotak(QStringLiteral("txtsisaR"), frameBayar, true);
    txtpiutangR = ui::kotak(QStringLiteral("txtpiutangR"), frameBayar, true);
    txtpiutangR->hide();
    cmdpiutangR = ui::tombol(QStringLiteral("cmdpiutangR"), QStringLiteral(" Potong Piutang?"), frameBayar);
    Command6 = ui::tombol(QStringLiteral("Command6"), QStringLiteral(" Potong piutang"), frameBayar);
    Command6->hide();
    auto* tataBayar = new QGridLayout(frameBayar);
    susunTotal(tataBayar, {QStringLiteral("Total "), txttotalR, Label34, txtbiayaR, Label38, txtppnR, totalsR}, frameBayar);
    baris(tataBayar, 0, 2, QStringLiteral("Jumlah"), tjumlahR, frameBayar);
    baris(tataBayar, 1, 2, QStringLiteral("Sisa"), txtsisaR, frameBayar);
    tataBayar->addWidget(cmdpiutangR, 2, 3);
    tataBayar->addWidget(Command6, 3, 3);

    opsiBayar(Halaman::Retur, {"optkasR", "optbankR", "optbgR"}, f);
    optkasR = hal(Halaman::Retur).kas;
    optbankR = hal(Halaman::Retur).bank;
    optbgR = hal(Halaman::Retur).bg;
    hal(Halaman::Retur).frame = Frame111;

    cmdsimpanR = ui::tombol(QStringLiteral("cmdsimpanR"), QStringLiteral("Simpan"), f);
    cmdcetakR = ui::tombol(QStringLiteral("cmdcetakR"), QStringLiteral("Cetak"), f);
    cmdbaruR = ui::tombol(QStringLiteral("cmdbaruR"), QStringLiteral("Transaksi Baru"), f);
    cmdkeluarR = ui::tombol(QStringLiteral("cmdkeluarR"), QStringLiteral("Keluar"), f);

    QGridLayout* kepala = susunKepala(txtnomorR, DTPicker1R, QStringLiteral("No. Retur"), QStringLiteral("Pelanggan"),
                                      barisMitra({txtkodeR, Command4R, txtnamaR}), f);
    baris(kepala, 2, 0, QStringLiteral("Keterangan"), txtketR, f, 3);
    kepala->addWidget(Check1, 3, 0, 1, 2);
    auto* asal = new QHBoxLayout;
    asal->addWidget(Label44);
    asal->addWidget(Text5R, 1);
    asal->addWidget(Command2R);
    asal->addWidget(Command7);
    kepala->addLayout(asal, 3, 2, 1, 2);
    auto* tombolBawah = new QHBoxLayout;
    for (QPushButton* t : {cmdsimpanR, cmdcetakR, cmdbaruR})
        tombolBawah->addWidget(t);
    tombolBawah->addStretch();
    tombolBawah->addWidget(cmdkeluarR);
    auto* tata = new QVBoxLayout(f);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addLayout(kepala);
    tata->addWidget(flexgridR, 1);
    tata->addWidget(frameBayar);
    tata->addLayout(tombolBawah);

    // The sales list picks a whole earlier sale once it is part of the program.
    Check1->setEnabled(ui::adaJendela(daftarJual));

    connect(Command4R, &QPushButton::clicked, this, [this] { pilihPelanggan(Halaman::Retur); });
    // Ticking the box enables the origin and opens the sales list at once; unticking only disables
    // the three widgets and leaves the number in Text5R as it is. If the list is closed without a
    // pick the box stays ticked, and Command2R can open the list again. A tick set by code does
    // not come here, since that emits no `clicked`.
    connect(Check1, &QCheckBox::clicked, this, [this](bool ya) {
        for (QWidget* w : std::initializer_list<QWidget*>{Command2R, Text5R, Label44})
            w->setEnabled(ya);
        if (ya)
            bukaDaftarJual(QStringLiteral("cmdpilih"));
    });
    connect(Command2R, &QPushButton::clicked, this, [this] { bukaDaftarJual(QStringLiteral("cmdpilih")); });
    connect(Command7, &QPushButton::clicked, this, &Tpenjualan::cekBarangRetur);
    // Both buttons lead to the same method. Command6 starts hidden, so at first only this one can
    // be pressed.
    connect(cmdpiutangR, &QPushButton::clicked, this, &Tpenjualan::potongPiutang);
    connect(Command6, &QPushButton::clicked, this, &Tpenjualan::potongPiutang);
    connect(cmdsimpanR, &QPushButton::clicked, this, &Tpenjualan::simpanRetur);
    connect(cmdcetakR, &QPushButton::clicked, this, &Tpenjualan::cetakRetur);
    connect(cmdbaruR, &QPushButton::clicked, this, [this] {
        if (!bolehMulaiBaru())
            return;
        clearR();
        Command4R->setFocus();
    });
    connect(cmdkeluarR, &QPushButton::clicked, this, &QWidget::close);
    connect(hal(Halaman::Retur).editor, &ui::EditorBaris::barisBerubah, this,
            [this] { hapusBarisSelesai(Halaman::Retur); });
}

// Needs the covers and the price boxes, so it runs after the three builds. The rights are
// independent of each other: a user may have the invoice page open and the return page closed.
void Tpenjualan::terapkanHak()
{
    // The last argument says whether to close the page, hence the negation: CTrJual false gives
    // true, and Frame17 is laid over the invoice page. Dropping the "!" would close the page to
    // exactly the users who hold the right.
    tutupHalaman(Frame1, Frame17, !sesi_.CTrJual);
    tutupHalaman(Frame11, Frame19, !sesi_.COrJual);
    tutupHalaman(Frame111, Frame18, !sesi_.CRtJual);
    // Without the right a price follows the price basis and the unit only, on every page: the
    // order and the return book or pay out a selling price as the invoice does.
    for (QLineEdit* harga : {jual, jual0, jualR})
        harga->setReadOnly(!sesi_.EditJual);
}

}  // namespace selvantar
