/*
 * Builds the purchase window: a purchase page, an order page and a purchase return page stacked in
 * one place, with one of them on view. Each page is made by its own builder, which fills an entry
 * of b_ with the grid, the floating editors, the payment options and the buttons. The constructor
 * then loops over b_ to connect the behaviour the pages share, so the builders must run first.
 * Typed text goes from an editor box into its cell and into the line's values, and from there into
 * the page's total. Settings and access rights are applied last, just before the pages are emptied
 * for a new document.
 */
#include "purchases/windows/TPembelian.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/rantai_giro.h"
#include "core/angka.h"
#include "core/jam.h"
#include "core/panjang.h"
#include "core/pengaturan.h"
#include "purchases/cetak_beli.h"
#include "purchases/windows/TPembelian_bersama.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/registri.h"

namespace selvantar {

using namespace jendela_beli;

namespace {

// The editors move down to the top visible row + 5, then the grid scrolls under them.
constexpr int ambangEditorBeli = 5;

// These boxes are given no place in a layout, so they have to stay hidden: shown, one would lie
// over the top left corner of its parent.
QLineEdit* kotakTersembunyi(const QString& nama, QWidget* induk)
{
    QLineEdit* k = ui::kotak(nama, induk, true);
    k->hide();
    return k;
}

// A reference to the function, used as a short name. It binds to exactly one function, so adding
// an overload of ui::pilihan would stop this line from compiling.
constexpr auto& opsi = ui::pilihan;

// A rights frame lying over the whole of its page while it is shown.
QGroupBox* bingkaiHak(const QString& nama, QGroupBox* halaman)
{
    auto* f = new QGroupBox(QStringLiteral("Pembatasan hak akses"), halaman);
    f->setObjectName(nama);
    // A group box does not paint its background by itself; without this the covered page would
    // show through.
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}

QHBoxLayout* deret(std::initializer_list<QWidget*> w, bool renggang = false)
{
    // The layout is returned without a parent, and the caller's addLayout takes ownership. With
    // `renggang` the stretch at the end collects the spare width, so the widgets stay packed to
    // the left.
    auto* t = new QHBoxLayout;
    for (QWidget* x : w)
        t->addWidget(x);
    if (renggang)
        t->addStretch();
    return t;
}

}  // namespace

// ---- construction -------------------------------------------------------------------------------

TPembelian::TPembelian(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : JendelaDokumen(db, sesi, QStringLiteral("TPembelian"), QStringLiteral("Transaksi Pembelian"),
                     {QStringLiteral("Frame19"), QStringLiteral("Text9"), QStringLiteral("Text13"), false}, induk)
{
    Label48 = ui::label(QString(), this, QStringLiteral("Label48"));
    // These members point at widgets the base class has made under the names passed to it above;
    // no second set is created.
    Frame19 = frameGiro().frame;
    Text9 = frameGiro().nilai;
    Text13 = frameGiro().sisa;

    optbaru = opsi(QStringLiteral("optbaru"), QString(), this);
    // Qt does not let the checked button of an auto-exclusive set be unchecked, and radio buttons
    // with the same parent form such a set. With the flag off, this one can be set and cleared by
    // itself.
    optbaru->setAutoExclusive(false);
    optbaru->hide();
    Text7 = kotakTersembunyi(QStringLiteral("Text7"), this);
    Check3 = centang(QStringLiteral("Check3"), QString(), this);
    Check3->hide();

    // The three builders come before everything that follows, because the loops below dereference
    // the pointers they put into b_. They also connect the editors to their cells. Qt runs the
    // slots of a signal in the order they were connected, so the totals connected further down see
    // a cell that has already been written.
    buatBeli();
    buatOrder();
    buatRetur();

    // The three pages share one area under Label48; which of them is visible is decided at the end
    // of the constructor and later through Combo1.
    susun(Label48, {Frame1, Frame11, Frame111});

    // ---- handlers shared by the frames ----
    ui::pasangEnterSebagaiTab(this, {txtref, tnama, tkode, txtjumlah, Text1, beli, tkode0, txtjumlah0, Text10, beli0,
                                     tkode1, txtjumlah1, Text11, beli1, diskon, txttotbeli, txtkode, txtkode0,
                                     txtkode1});
    // A supplier's code typed on a page and confirmed with Enter takes that supplier.
    for (Halaman h : {HBeli, HOrder, HRetur}) {
        // The page is captured by value because the loop variable is gone by the time a code is
        // entered. The same holds for the other handlers made in loops here.
        QLineEdit* kode = h == HBeli ? txtkode : h == HOrder ? txtkode0 : txtkode1;
        ui::pasangKodeDiketik(kode, [this, h](const QString& k) { pilihPemasok(h, k); });
    }
    // The last box of each page's header: Enter goes on to the page's first line, as on the
    // sales pages (the purchase's type and reference stay a Tab or a click away); a code typed on
    // the order's delivery date goes to the first line too.
    enterKeBaris({txtket}, b_[HBeli]);
    enterKeBaris({DTPicker20, Text60}, b_[HOrder]);
    enterKeBaris({chkReturKonsi}, b_[HRetur]);
    // The casts give the list a single element type; line edits and a push button side by side in
    // plain braces would not compile.
    for (QWidget* w : {static_cast<QWidget*>(txtref), static_cast<QWidget*>(tnama), static_cast<QWidget*>(Command4)})
        w->installEventFilter(this);
    // An event filter sees an event before the widget does, so the window can act on a key in an
    // editor ahead of the editor's own handling. The loop covers the editors of all three grids;
    // the purchase grid's name editor was added just above, as the other grids have none.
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
            connect(k, &QLineEdit::textChanged, this, [this, h, k] {
                // Only the box that changed speaks for the line: while the editor loads a row, the
                // box not loaded yet still holds the previous row's text.
                if (!b_[h].editor->tampil() || sel(h, barisAktif(h), KKode).isEmpty())
                    return;
                // `v` refers to the stored values of the active line. The new number goes in
                // first, then the line is shown again, then the page is summed, so that both later
                // steps work with it. The text comes from the box that sent the signal, not from
                // the cell.
                baris_dokumen::Baris& v = nilai(h);
                if (k == b_[h].jumlah)
                    jumlahDariKotak(v, k->text());
                else
                    hargaDariKotak(v, k->text());
                tampilkanNilai(h);
                hitungTotal(h);
            });
    // Filling or clearing the list changes the current row as well, and clearing gives row -1,
    // which has no item. Taking the text only from a visible list keeps such changes from
    // overwriting the unit in the box.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0 && List1->isVisible())
            Text1->setText(List1->item(r)->text());
    });
    connect(cekjumlah, &QPushButton::clicked, this, [this] { cekStok(HBeli); });
    connect(Cekjumlah2, &QPushButton::clicked, this, [this] { cekStok(HRetur); });
    // The signal `activated` comes from a choice by the user, not from setCurrentIndex, so code
    // can move the combo box without raising the question whether the page may be left.
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (bolehGantiHalaman())
            gantiFrame();
    });
    connect(Combo2, &QComboBox::activated, this, &TPembelian::pilihCara);
    connect(Command3, &QPushButton::clicked, this, [this] { bank_->pilih(this, Dbank::Pilih::Pembelian, db_, sesi_.userId); });
    for (int h = 0; h < 3; ++h) {
        const Halaman hal = Halaman(h);
        // The editor was given this same button in buatGrid; here the unit list is brought in line
        // with whatever the row holds after the click.
        connect(b_[h].hapus, &QPushButton::clicked, this, [this, hal] { isi_satuan(hal); });
        connect(b_[h].editor, &ui::EditorBaris::barisBerubah, this, [this, hal] { hitungTotal(hal); });
        // A change in column 0 does not count as a change of the line's data.
        connect(b_[h].grid, &QTableWidget::itemChanged, this, [this, hal](QTableWidgetItem* i) {
            if (i->column() > 0)
                barisBerubah(hal);
        });
        // After the editor has loaded the row: the unit list of its item.
        connect(b_[h].grid, &QTableWidget::cellClicked, this, [this, hal] { isi_satuan(hal); });
        connect(b_[h].daftarSatuan, &QListWidget::itemClicked, this, [this, hal] { pilihDariDaftar(hal, true); });
        // The payment buttons of each page lead the shared Combo2: index 0 for cash, 1 for bank, 2
        // for giro. Setting the index from code does not emit `activated`, so the matching step is
        // called by hand right after it.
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

    // ---- load ----
    const QDate hariIni = jam::hariIni();
    // All dates get today before the pairs are linked below, so neither date of a pair is moved by
    // the other while the window opens.
    for (QDateEdit* p : {DTPicker10, DTPicker20, DTPicker11, DTPicker1, DTPicker2})
        p->setDate(hariIni);
    ui::tanggalMengikuti(DTPicker1, DTPicker2);
    ui::tanggalMengikuti(DTPicker10, DTPicker20);
    // Settings and rights come before the pages are prepared and cleared, so the first document
    // already starts with the configured captions, percentages and covers.
    bacaPengaturan();
    terapkanHak();
    mulai({teksBeli, teksOrder, teksRetur}, Label48);
    // setChecked does not emit `clicked`, so the steps connected to the payment button do not run
    // here.
    optkas->setChecked(true);
    // The window opens on the purchase page, so the other two must be hidden explicitly.
    Frame1->show();
    Frame11->hide();
    Frame111->hide();
    tampil0();
    tampil1();
    tampil();
    clear();
    laporNomor();
    ukuranAwal({FlexGrid, flexgrid0, FlexGrid1});
    // The boxes named here are paired with a length of their own. The call needs every one of them
    // to exist, which is why it stands at the end.
    ui::batasiIsian(this, {{txtket, panjang::lain}, {txtref, panjang::pendek}, {txtket0, panjang::lain},
                           {txtref0, panjang::pendek}, {txtket1, panjang::lain}, {Text60, panjang::pendek},
                           {txtnama, panjang::nama}, {txtnama0, panjang::nama}, {txtnama1, panjang::nama}});
    // A new document starts with its partner, so the window opens on the partner's pick.
    Command4->setFocus();
}

TPembelian::~TPembelian() = default;

// A frame's line grid with its floating editors, all named as the frame names them: 199 numbered
// lines, every even-numbered one in the button-face colour, the purchase grid with its DPP and PPN
// columns and its name editor.
void TPembelian::buatGrid(Halaman h, QGroupBox* frame)
{
    // The object names of one page's grid and editors. They are plain character pointers to
    // literals, so the static table needs no QString built per entry.
    struct Nama {
        const char *grid, *kode, *jumlah, *satuan, *daftar, *harga, *tombol;
    };
    // The rows are indexed by Halaman, in the order HBeli, HOrder, HRetur: HOrder picks the second
    // row and gets "flexgrid0" with "tkode0" and so on. A page added to the enum needs its row at
    // the same position.
    static const Nama nama[] = {{"FlexGrid", "tkode", "txtjumlah", "Text1", "List1", "beli", "tombol"},
                                {"flexgrid0", "tkode0", "txtjumlah0", "Text10", "List10", "beli0", "tombol0"},
                                {"FlexGrid1", "tkode1", "txtjumlah1", "Text11", "List11", "beli1", "tombol1"}};
    const Nama& n = nama[h];
    const bool beli = h == HBeli;
    // Headings and widths are two parallel lists. A column added to one must be added to the
    // other, as is done below for the two extra columns of the purchase grid.
    QStringList judul = judulBaris();
    QList<int> lebar = lebarBaris(beli ? 1800 : 1700);
    if (beli) {
        judul << QStringLiteral("DPP") << QStringLiteral("PPN");
        lebar << 1200 << 1200;
    }

    QTableWidget* g = ui::gridBaris(QString::fromLatin1(n.grid), judul, lebar, barisMaks, frame);
    if (beli) {
        // The tax base and the tax of a line hold amounts as large as its total.
        ui::kolomJumlahCukup(g, {KDpp, KPpn});
    }

    Bingkai& b = b_[h];
    b.frame = frame;
    b.grid = g;
    // The editors are children of the viewport, not of the grid, so that they share the
    // coordinates of the cells they lie on and are clipped with them when the grid scrolls.
    QWidget* layar = g->viewport();
    b.kode = ui::kotak(QString::fromLatin1(n.kode), layar);
    if (beli)
        b.nama = ui::kotak(QStringLiteral("tnama"), layar);
    // A quantity is above 0; an adjustment's line may be below 0 (pilihJenis lets "-" in then).
    b.jumlah = ui::kotakAngka(QString::fromLatin1(n.jumlah), {}, layar, ui::BentukAngka::Ringkas, ui::SaringAngka::Titik);
    b.satuan = ui::kotak(QString::fromLatin1(n.satuan), layar);
    b.daftarSatuan = daftarSatuan(QString::fromLatin1(n.daftar), layar);
    b.harga = ui::kotakAngka(QString::fromLatin1(n.harga), {}, layar, ui::BentukAngka::Standar);
    b.hapus = ui::tombol(QString::fromLatin1(n.tombol), QStringLiteral("X"), layar);
    // The name editor is made for the purchase page alone; on the other two the pointer is null
    // and is skipped here.
    for (QLineEdit* k : {b.kode, b.nama, b.satuan})
        if (k)
            ui::pasangPilihSemua(k);

    // On the purchase grid quantity, unit and price follow into their cells only on a line that
    // has its code; on the others every editor writes its cell.
    QList<ui::EditorBaris::Kotak> kotak = {{b.kode, KKode, true}};
    // Only the purchase page lets the item name be edited in the line; order and return lines have
    // a name column without an editor.
    if (beli)
        kotak.append({b.nama, KNama, true});
    // The flag says whether the editor writes the cell by itself. It is false on the purchase page
    // for quantity, unit and price, and the connections at the end of this method do that writing
    // there. Changing one side without the other would leave a cell unwritten or written twice.
    kotak.append({{b.jumlah, KJumlah, !beli}, {b.satuan, KSatuan, !beli}, {b.harga, KHarga, !beli}});
    QList<int> kolomData = {KKode, KNama, KJumlah, KSatuan, KHarga, KTotal};
    // The two extra columns have to be named here as well as in the headings, or the editor would
    // not count them among the line's data.
    if (beli)
        kolomData << KDpp << KPpn;
    b.nilai.clear();
    // The window is the parent and deletes the editor; b_ keeps a plain pointer. The fields are
    // named initializers, which C++ requires in the order of their declaration.
    b.editor = new ui::EditorBaris({.grid = g,
                                    .kotak = kotak,
                                    .tombolHapus = b.hapus,
                                    .kolomHapus = KNo,
                                    .kolomData = kolomData,
                                    .ambang = ambangEditorBeli,
                                    .barisMaks = barisMaks},
                                   this);
    ikutiNilaiBaris(b);
    // The rest concerns the purchase page, whose three editors do not write their own cells.
    if (!beli)
        return;
    const std::pair<QLineEdit*, int> ikut[] = {{b.jumlah, KJumlah}, {b.satuan, KSatuan}, {b.harga, KHarga}};
    for (const auto& [k, kolom] : ikut)
        connect(k, &QLineEdit::textChanged, this, [this, kotak = k, kolom = kolom](const QString& teks) {
            // The row is looked up when the text changes, not when the connection is made, because
            // the same boxes travel from line to line.
            const int r = barisAktif(HBeli);
            // The result is empty when the text has no form fit for a cell, and the cell then
            // keeps what it had.
            const std::optional<QString> isi = ui::teksUntukSel(kotak, teks);
            // A line without a code gets nothing written, and neither does a grid whose editor is
            // not on show. The last comparison skips the write when the box merely repeats its
            // cell, as it does when a row has just been loaded into the editor.
            if (isi && b_[HBeli].editor->tampil() && !sel(HBeli, r, KKode).isEmpty() && sel(HBeli, r, kolom) != *isi)
                b_[HBeli].editor->tulis(r, kolom, *isi);
        });
}

// What the shared steps need of a frame besides its grid.
void TPembelian::lengkapi(Halaman h, QLineEdit* nomor, const std::array<QRadioButton*, 3>& cara, QPushButton* simpan,
                          QPushButton* cetak, Dbarang3::Pilih pilihBarang)
{
    // This copies pointers, so each builder calls it near its end: a widget created afterwards
    // would not be found through b_.
    Bingkai& b = b_[h];
    b.nomor = nomor;
    // The order of the array is cash, bank, giro, the same as indexes 0, 1 and 2 of Combo2. It is
    // not checked anywhere, and swapped entries would connect a button to the wrong payment step.
    b.kas = cara[0];
    b.bank = cara[1];
    b.bg = cara[2];
    b.simpan = simpan;
    b.cetak = cetak;
    b.pilihBarang = pilihBarang;
}

// The builder makes the widgets first, arranges them second and connects them last. Every widget
// gets its parent when it is created, so the layouts merely place it. Qt's default Tab order
// follows the order of creation, so moving a line in the first part can change the way the Tab key
// runs through the page.
void TPembelian::buatBeli()
{
    Frame1 = new QGroupBox(QStringLiteral("Isi Data Transaksi Pembelian"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QWidget* f = Frame1;
    Bingkai& b = b_[HBeli];

    // The first list gives the object names and the second the members that receive the widgets,
    // in the same order: number, date, date text, code, name, pick button. Those members can be
    // used only after this call.
    buatKepala({QStringLiteral("txtnomor"), QStringLiteral("DTPicker1"), QStringLiteral("Text2"),
                QStringLiteral("txtkode"), QStringLiteral("txtnama"), QStringLiteral("Command4")},
               {.nomor = txtnomor, .tanggal = DTPicker1, .teksTanggal = Text2,
                .kode = txtkode, .nama = txtnama, .pilih = Command4},
               f);
    txtket = ui::kotak(QStringLiteral("txtket"), f);
    ui::pasangPilihSemua(txtket);

    // The three type buttons have this box as their parent, which makes them exclusive among
    // themselves and keeps them independent of the payment buttons.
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
    lebarNomor(Text5);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("q"), Frame6);
    auto* tataOrder = new QHBoxLayout(Frame6);
    tataOrder->addWidget(Text5);
    tataOrder->addWidget(Command2);
    auto* Frame8 = new QGroupBox(QStringLiteral("Dari  No. Transaksi"), f);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    Text4 = ui::kotak(QStringLiteral("Text4"), Frame8, true);
    lebarNomor(Text4);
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
    // Hidden until bacaPengaturan finds the warehouse setting switched on.
    Frame14->hide();
    auto* Frame7 = new QGroupBox(QStringLiteral("Hutang Jatuh Tempo"), f);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), Frame7);
    // The text box accompanies the date picker and is hidden; the picker alone goes into the
    // layout.
    Text3 = ui::kotakTanggal(QStringLiteral("Text3"), DTPicker2, Frame7);
    Text3->hide();
    (new QHBoxLayout(Frame7))->addWidget(DTPicker2);

    const OpsiCara cara = opsiCara(
        {QStringLiteral("Frame4"), QStringLiteral("optkas"), QStringLiteral("optbank"), QStringLiteral("optbg")}, f);
    optkas = cara.kas;
    optbank = cara.bank;
    optbg = cara.bg;

    buatGrid(HBeli, Frame1);
    // Copies the editors from b_ into the members named after the page, so both lead to the same
    // widgets. It needs buatGrid to have run. The name editor is not among the fields given here
    // and is copied separately on the next statement.
    salinKotak(b, {.grid = FlexGrid, .kode = tkode, .jumlah = txtjumlah, .satuan = Text1,
                   .daftarSatuan = List1, .harga = beli, .hapus = tombol});
    tnama = b.nama;
    beli->setToolTip(
        QStringLiteral("Tulis Harga beli disini , tekan Huruf \"d\" jika ada diskon nya , tekan \"t\" untuk memasukkan "
                       "total pembelian (dibagi jumlah = harga)"));

    const QString petunjukPanel =
        QStringLiteral("Tekan ENTER untuk mengkalkulasi, dan tekan ESC atau huruf \"d\" untuk mengakhiri");
    diskon = ui::kotakAngka(QStringLiteral("diskon"), {}, f, ui::BentukAngka::Ringkas);
    diskon->setText(QStringLiteral("0"));
    diskon->setToolTip(petunjukPanel);
    Label45 = ui::label(QStringLiteral("%"), f, QStringLiteral("Label45"));
    Label46 = ui::label(QStringLiteral("diskon :"), f, QStringLiteral("Label46"));
    Label47 = ui::label(QString(), f, QStringLiteral("Label47"));
    txttotbeli = ui::kotakAngka(QStringLiteral("txttotbeli"), {}, f, ui::BentukAngka::Standar);
    txttotbeli->setText(QStringLiteral("0"));
    txttotbeli->setToolTip(petunjukPanel);
    Label51 = ui::label(QStringLiteral("Total :"), f, QStringLiteral("Label51"));
    // The discount and total boxes start out of sight, and hidden widgets take no room in their
    // row. The tooltip of the price box tells the user which keys bring them up.
    for (QWidget* w : std::initializer_list<QWidget*>{diskon, Label45, Label46, Label47, txttotbeli, Label51})
        w->hide();

    tjumlah = ui::kotakAngka(QStringLiteral("tjumlah"), {}, f, ui::BentukAngka::Standar);
    txtuangmuka = ui::kotak(QStringLiteral("txtuangmuka"), f, true);
    txtsisa = ui::kotak(QStringLiteral("txtsisa"), f, true);
    txttotal = ui::kotak(QStringLiteral("txttotal"), f, true);
    Label13 = ui::label(QStringLiteral("Biaya Kirim"), f, QStringLiteral("Label13"));
    txtbiaya = ui::kotakAngka(QStringLiteral("txtbiaya"), {}, f, ui::BentukAngka::Standar, ui::SaringAngka::Minus);
    tBiaya = ui::kotakAngka(QStringLiteral("tBiaya"), {}, f, ui::BentukAngka::Ringkas);
    // Placeholder text, as in `tppn`: bacaPengaturan overwrites both before it decides whether a
    // percentage is shown.
    tBiaya->setText(QStringLiteral("00"));
    Label52 = ui::label(QStringLiteral("%"), f, QStringLiteral("Label52"));
    Label40 = ui::label(QStringLiteral("PPN"), f, QStringLiteral("Label40"));
    TxtPPn = ui::kotakAngka(QStringLiteral("TxtPPn"), {}, f, ui::BentukAngka::Standar, ui::SaringAngka::Minus);
    tppn = ui::kotakAngka(QStringLiteral("tppn"), {}, f, ui::BentukAngka::Ringkas);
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
    // A button or option that leads to another window is enabled only when that window is
    // registered, so it cannot be clicked with nothing to open.
    cmdDaftarTran->setEnabled(ui::adaJendela(namaDaftarPembelian));
    Command5->setEnabled(ui::adaJendela(namaDaftarPenjualan));
    Optorder->setEnabled(ui::adaJendela(namaDaftarOrder));

    // ---- layout ----
    QGridLayout* kepala = susunKepala(txtnomor, DTPicker1, QStringLiteral("No. Transaksi"), QStringLiteral("Pemasok"),
                                      barisMitra({txtkode, Command4, txtnama}), f);
    baris(kepala, 2, 0, QStringLiteral("Keterangan"), txtket, f, 3);
    // The two field columns share the spare width equally, while the caption columns keep their
    // natural size.
    kepala->setColumnStretch(1, 1);
    kepala->setColumnStretch(3, 1);
    // The number frames two by two, so the header stays low and the lines keep the height.
    auto* kanan = new QGridLayout;
    kanan->addWidget(Frame5, 0, 0);
    kanan->addWidget(Frame6, 0, 1);
    kanan->addWidget(Frame8, 1, 0);
    kanan->addWidget(Frame7, 1, 1);
    auto* sisi = new QVBoxLayout;
    sisi->addWidget(chkKonsi);
    sisi->addWidget(Check2);
    sisi->addWidget(Frame14);
    sisi->addStretch();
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
    susunTotal(tataTotal, {QStringLiteral("Total "), txttotal, Label13, txtbiaya, Label40, TxtPPn, totals}, f);
    // The percentages go into column 2, beside the shipping cost in row 1 and the tax in row 2.
    // Each lies in a row layout with its own "%" label, and bacaPengaturan hides box and label
    // together.
    tataTotal->addLayout(deret({tBiaya, Label52}), 1, 2);
    tataTotal->addLayout(deret({tppn, Label53}), 2, 2);
    tBiaya->setMaximumWidth(50);
    tppn->setMaximumWidth(50);

    auto* tombolBawah = new QGridLayout;
    // The save and stock check buttons are stacked in column 0, so the others start at column 1.
    // Six buttons fill columns 1 to 6, k ends at 7, and that empty column takes the stretch and
    // keeps the buttons to the left.
    tumpukCekStok(tombolBawah, cmdsimpan, cekjumlah);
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
    // The grid is the one entry with a stretch factor, so extra window height goes to the lines.
    tataHalaman->addWidget(FlexGrid, 1);
    tataHalaman->addLayout(panel);
    tataHalaman->addLayout(bawah);
    tataHalaman->addLayout(tombolBawah);
    // Created after the other widgets of the page, because Qt stacks later children above earlier
    // ones and this frame has to cover them. It belongs to no layout, so nothing in this method
    // gives it a size. A widget added to the page below this line would lie on top of the cover.
    Frame16 = bingkaiHak(QStringLiteral("Frame16"), Frame1);
    Frame1->installEventFilter(this);

    lengkapi(HBeli, txtnomor, {optkas, optbank, optbg}, cmdsimpan, cmdCetak, Dbarang3::Pilih::Beli);

    // Called without a code, unlike the handler for a typed code in the constructor, which passes
    // the text that was entered.
    connect(Command4, &QPushButton::clicked, this, [this] { pilihPemasok(HBeli); });
    // The signal `clicked` comes from the user's click and not from setChecked, so code can mark a
    // type without running pilihJenis through this connection.
    connect(Optbeli, &QRadioButton::clicked, this, [this] { pilihJenis(Optbeli, true); });
    connect(Optorder, &QRadioButton::clicked, this, [this] { pilihJenis(Optorder, true); });
    connect(Option1, &QRadioButton::clicked, this, [this] { pilihJenis(Option1, true); });
    connect(Command2, &QPushButton::clicked, this, &TPembelian::bukaOrder);
    // The text is the object name of a pick button in the purchase list. This one hands back the
    // number together with the supplier's code and name, which an adjustment takes over; the
    // return page asks for "cmdpilih", which gives the number alone.
    connect(Command1, &QPushButton::clicked, this, [this] { bukaDaftarPembelian(QStringLiteral("cmdpilih2")); });
    connect(Command5, &QPushButton::clicked, this, &TPembelian::ambilDariGudang);
    connect(cmdDaftarTran, &QPushButton::clicked, this, &TPembelian::daftarTransaksi);
    connect(cmdsimpan, &QPushButton::clicked, this, &TPembelian::simpan);
    connect(Command7, &QPushButton::clicked, this, &TPembelian::preview);
    connect(Command8, &QPushButton::clicked, this, &TPembelian::gabungBarang);
    // The report is wrapped in a function, so number and captions are read at the moment of
    // printing and not when the page is built.
    connect(cmdCetak, &QPushButton::clicked, this, [this] {
        cetak([this] { return pembelian::cetakPembelian(db_, txtnomor->text(), labelBiaya(HBeli)); });
    });
    // The question comes first: on a refusal the document on the page stays untouched.
    connect(cmdbaru, &QPushButton::clicked, this, [this] {
        if (!bolehMulaiBaru())
            return;
        clear();
        // The next document starts where the window does: on the partner's pick.
        Command4->setFocus();
    });
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
}

// Follows the plan of buatBeli, but an order has a delivery date, a validity in days and a
// prepayment box. It has no tax boxes, no item name editor and no stock check.
void TPembelian::buatOrder()
{
    Frame11 = new QGroupBox(QStringLiteral("Isi Data Order Pembelian"), this);
    Frame11->setObjectName(QStringLiteral("Frame11"));
    QWidget* f = Frame11;
    Bingkai& b = b_[HOrder];

    // Fills the header members of this page in the same way as on the purchase page; the names end
    // in 0 here and in 1 on the return page.
    buatKepala({QStringLiteral("txtnomor0"), QStringLiteral("DTPicker10"), QStringLiteral("Text20"),
                QStringLiteral("txtkode0"), QStringLiteral("txtnama0"), QStringLiteral("Command40")},
               {.nomor = txtnomor0, .tanggal = DTPicker10, .teksTanggal = Text20,
                .kode = txtkode0, .nama = txtnama0, .pilih = Command40},
               f);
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

    const OpsiCara cara = opsiCara(
        {QStringLiteral("Frame40"), QStringLiteral("optkas0"), QStringLiteral("optbank0"), QStringLiteral("optbg0")}, f);
    optkas0 = cara.kas;
    optbank0 = cara.bank;
    optbg0 = cara.bg;

    buatGrid(HOrder, Frame11);
    salinKotak(b, {.grid = flexgrid0, .kode = tkode0, .jumlah = txtjumlah0, .satuan = Text10,
                   .daftarSatuan = List10, .harga = beli0, .hapus = tombol0});

    auto* Frame30 = new QGroupBox(QStringLiteral("Bayar di Muka"), f);
    Frame30->setObjectName(QStringLiteral("Frame30"));
    txtuangmuka0 = ui::kotakAngka(QStringLiteral("txtuangmuka0"), {}, Frame30, ui::BentukAngka::Standar);
    txtsisa0 = ui::kotak(QStringLiteral("txtsisa0"), Frame30, true);
    txtsisa0->setToolTip(QStringLiteral(" Sisa yang belum terbayar (tidak masuk hutang) "));
    auto* tataMuka = new QGridLayout(Frame30);
    baris(tataMuka, 0, 0, QStringLiteral("        Jumlah"), txtuangmuka0, Frame30);
    baris(tataMuka, 1, 0, QStringLiteral("         Sisa"), txtsisa0, Frame30);
    txttotal0 = ui::kotak(QStringLiteral("txttotal0"), f, true);
    Label29 = ui::label(QStringLiteral("Biaya Kirim"), f, QStringLiteral("Label29"));
    txtbiaya0 = ui::kotakAngka(QStringLiteral("txtbiaya0"), {}, f, ui::BentukAngka::Standar, ui::SaringAngka::Minus);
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

    QGridLayout* kepala = susunKepala(txtnomor0, DTPicker10, QStringLiteral("No. Order"), QStringLiteral("Pemasok"),
                                      barisMitra({txtkode0, Command40, txtnama0}), f);
    baris(kepala, 2, 0, QStringLiteral("Keterangan"), txtket0, f, 3);
    baris(kepala, 3, 0, QStringLiteral("Tanggal Kirim"), DTPicker20, f);
    kepala->addWidget(ui::label(QStringLiteral("Masa Berlaku"), f), 3, 2);
    kepala->addLayout(deret({Text60, ui::label(QStringLiteral("hari"), f)}, true), 3, 3);
    auto* atas = new QHBoxLayout;
    atas->addLayout(kepala, 3);
    atas->addWidget(Frame15, 1);
    auto* tataTotal = new QGridLayout;
    // The two null pointers stand where the other pages pass the tax caption and the tax box, so
    // the totals here are the sum, the shipping cost and the final amount.
    susunTotal(tataTotal, {QStringLiteral("Total"), txttotal0, Label29, txtbiaya0, nullptr, nullptr, totals0}, f);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Frame30);
    bawah->addStretch();
    bawah->addLayout(tataTotal);
    auto* tataHalaman = new QVBoxLayout(Frame11);
    tataHalaman->addLayout(atas);
    tataHalaman->addWidget(flexgrid0, 1);
    tataHalaman->addLayout(bawah);
    tataHalaman->addLayout(deret({cmdsimpan0, cmdupdate, cmdcetak0, cmdbaru0, cmdkeluar0}, true));
    // The same cover as on the purchase page, and for the same stacking reason made after the
    // page's other widgets.
    Frame17 = bingkaiHak(QStringLiteral("Frame17"), Frame11);
    Frame11->installEventFilter(this);

    lengkapi(HOrder, txtnomor0, {optkas0, optbank0, optbg0}, cmdsimpan0, cmdcetak0, Dbarang3::Pilih::OrderBeli);

    connect(Command40, &QPushButton::clicked, this, [this] { pilihPemasok(HOrder); });
    connect(cmdsimpan0, &QPushButton::clicked, this, &TPembelian::simpan0);
    connect(cmdupdate, &QPushButton::clicked, this, &TPembelian::update0);
    connect(cmdcetak0, &QPushButton::clicked, this, [this] {
        // The print takes a single caption, the shipping cost, because an order shows no tax.
        cetak([this] { return pembelian::cetakOrder(db_, txtnomor0->text(), Label29->text()); });
    });
    // Clears without moving the focus to the supplier button, which the purchase page does after
    // its own clearing.
    connect(cmdbaru0, &QPushButton::clicked, this, [this] {
        if (bolehMulaiBaru())
            clear0();
    });
    connect(cmdkeluar0, &QPushButton::clicked, this, &QWidget::close);
}

// Built like the purchase page, with a way to return a whole earlier purchase and with the means
// to set the return off against a debt.
void TPembelian::buatRetur()
{
    Frame111 = new QGroupBox(QStringLiteral("Isi Data Retur Pembelian"), this);
    Frame111->setObjectName(QStringLiteral("Frame111"));
    QWidget* f = Frame111;
    Bingkai& b = b_[HRetur];

    buatKepala({QStringLiteral("txtnomor1"), QStringLiteral("DTPicker11"), QStringLiteral("Text21"),
                QStringLiteral("txtkode1"), QStringLiteral("txtnama1"), QStringLiteral("Command41")},
               {.nomor = txtnomor1, .tanggal = DTPicker11, .teksTanggal = Text21,
                .kode = txtkode1, .nama = txtnama1, .pilih = Command41},
               f);
    txtket1 = ui::kotak(QStringLiteral("txtket1"), f);
    ui::pasangPilihSemua(txtket1);
    Check1 = centang(QStringLiteral("Check1"), QStringLiteral("Retur semua barang dari sebuah transaksi pembelian yang lalu"),
                     f);
    Label44 = ui::label(QStringLiteral("Pilih transaksi pembeliannya"), f, QStringLiteral("Label44"));
    Text51 = ui::kotak(QStringLiteral("Text51"), f, true);
    Command21 = ui::tombol(QStringLiteral("Command21"), QStringLiteral("q"), f);
    Text8 = kotakTersembunyi(QStringLiteral("Text8"), f);
    // The source purchase matters only for returning a whole purchase, so its caption, number and
    // pick button start disabled while Check1 is not ticked.
    for (QWidget* w : std::initializer_list<QWidget*>{Label44, Text51, Command21})
        w->setEnabled(false);
    chkReturKonsi = centang(QStringLiteral("chkReturKonsi"), QStringLiteral("Konsinyasi"), f);
    chkReturKonsi->setToolTip(QStringLiteral("(Centang Ini Jika Retur Pembelian Konsinyasi)"));

    const OpsiCara cara = opsiCara(
        {QStringLiteral("Frame31"), QStringLiteral("optkas1"), QStringLiteral("Optbank1"), QStringLiteral("optbg1")}, f);
    optkas1 = cara.kas;
    Optbank1 = cara.bank;
    optbg1 = cara.bg;

    buatGrid(HRetur, Frame111);
    salinKotak(b, {.grid = FlexGrid1, .kode = tkode1, .jumlah = txtjumlah1, .satuan = Text11,
                   .daftarSatuan = List11, .harga = beli1, .hapus = tombol1});

    auto* Frame13 = new QGroupBox(QStringLiteral("Pembayaran"), f);
    Frame13->setObjectName(QStringLiteral("Frame13"));
    tjumlahR = ui::kotakAngka(QStringLiteral("tjumlahR"), {}, Frame13, ui::BentukAngka::Standar);
    txtsisaR = ui::kotak(QStringLiteral("txtsisaR"), Frame13, true);
    txtsisaR->setAlignment(Qt::AlignRight);
    Command6 = ui::tombol(QStringLiteral("Command6"), QStringLiteral(" Potong Hutang?"), Frame13);
    cmdhutangR = ui::tombol(QStringLiteral("cmdhutangR"), QStringLiteral("Potong Hutang"), Frame13);
    auto* tataBayar = new QGridLayout(Frame13);
    baris(tataBayar, 0, 0, QStringLiteral("        Jumlah"), tjumlahR, Frame13);
    baris(tataBayar, 1, 0, QStringLiteral("          Sisa"), txtsisaR, Frame13);
    tataBayar->addLayout(deret({Command6, cmdhutangR}), 2, 0, 1, 2);
    // These four boxes are hidden and appear in no layout of this page.
    txthutangR = kotakTersembunyi(QStringLiteral("txthutangR"), f);
    hNoref = kotakTersembunyi(QStringLiteral("hNoref"), f);
    hSisa = kotakTersembunyi(QStringLiteral("hSisa"), f);
    TxtNomorBh = kotakTersembunyi(QStringLiteral("TxtNomorBh"), f);

    txttotal1 = ui::kotak(QStringLiteral("txttotal1"), f, true);
    Label16 = ui::label(QStringLiteral("Biaya Kirim"), f, QStringLiteral("Label16"));
    txtbiaya1 = ui::kotakAngka(QStringLiteral("txtbiaya1"), {}, f, ui::BentukAngka::Standar, ui::SaringAngka::Minus);
    Label41 = ui::label(QStringLiteral("PPN"), f, QStringLiteral("Label41"));
    txtppn1 = ui::kotakAngka(QStringLiteral("txtppn1"), {}, f, ui::BentukAngka::Standar, ui::SaringAngka::Minus);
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

    QGridLayout* kepala = susunKepala(txtnomor1, DTPicker11, QStringLiteral("No. Retur"), QStringLiteral("Pemasok"),
                                      barisMitra({txtkode1, Command41, txtnama1}), f);
    baris(kepala, 2, 0, QStringLiteral("Keterangan"), txtket1, f, 3);
    auto* semua = new QVBoxLayout;
    semua->addWidget(Check1);
    semua->addLayout(deret({Label44, Text51, Command21}));
    semua->addWidget(chkReturKonsi);
    auto* atas = new QHBoxLayout;
    atas->addLayout(kepala, 3);
    atas->addLayout(semua, 2);
    auto* tataTotal = new QGridLayout;
    susunTotal(tataTotal, {QStringLiteral("Total"), txttotal1, Label16, txtbiaya1, Label41, txtppn1, totals1}, f);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Frame13);
    bawah->addStretch();
    bawah->addLayout(tataTotal);
    auto* tombolBawah = new QGridLayout;
    // Same stacking in column 0 as on the purchase page. The three buttons that follow take
    // columns 1 to 3, and column 4 gets the stretch.
    tumpukCekStok(tombolBawah, cmdsimpan1, Cekjumlah2);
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
    // Both debt buttons lead to the same step; they differ in that Command6 is enabled from the
    // start and cmdhutangR is not.
    for (QPushButton* t : {Command6, cmdhutangR})
        connect(t, &QPushButton::clicked, this, &TPembelian::potongHutang);
    connect(cmdsimpan1, &QPushButton::clicked, this, &TPembelian::simpanRetur);
    connect(cmdcetak1, &QPushButton::clicked, this, [this] {
        cetak([this] { return pembelian::cetakRetur(db_, txtnomor1->text(), labelBiaya(HRetur)); });
    });
    connect(Check1, &QCheckBox::clicked, this, &TPembelian::pilihReturSemua);
    // Asks the purchase list for its "cmdpilih" button, whose pick consists of the purchase number
    // alone.
    connect(Command21, &QPushButton::clicked, this, [this] { bukaDaftarPembelian(QStringLiteral("cmdpilih")); });
    connect(cmdbaru1, &QPushButton::clicked, this, [this] {
        if (!bolehMulaiBaru())
            return;
        // After the clearing, the stock check is put back over the save button it shares a cell
        // with, so a new return begins with the check again.
        clear1();
        tutupiSimpan(Cekjumlah2);
    });
    connect(cmdkeluar1, &QPushButton::clicked, this, &QWidget::close);
}

// ---- load ---------------------------------------------------------------------------------------

void TPembelian::bacaPengaturan()
{
    using pengaturan::Bentuk;
    Frame14->setVisible(pengaturan::aktif(db_, QStringLiteral("gudang")));
    // A missing setting becomes an empty string, so the member always has a usable value.
    barcode_ = pengaturan::baca(db_, Bentuk::Saklar, QStringLiteral("barcode")).value_or(QString());
    const pembelian::LabelBiaya label = pembelian::bacaLabelBiaya(db_);
    // One shipping cost caption serves all three pages. The tax caption below goes to two labels
    // because the order page has none.
    for (QLabel* l : {Label13, Label29, Label16})
        l->setText(label.biaya);
    for (QLabel* l : {Label40, Label41})
        l->setText(label.ppn);
    // A missing percentage is treated as "0", which also hides its box further down. The text must
    // be set before that comparison, or the placeholder from the builder would be tested instead.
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
    // The last argument means closed, hence the negation of each right. The pages are judged
    // separately: a user holding just COrBeli finds the order page open and the purchase and
    // return pages covered. This runs once, while the window is being built.
    tutupHalaman(Frame1, Frame16, !sesi_.CTrBeli);
    tutupHalaman(Frame11, Frame17, !sesi_.COrBeli);
    tutupHalaman(Frame111, Frame18, !sesi_.CRtBeli);
}

}  // namespace selvantar
