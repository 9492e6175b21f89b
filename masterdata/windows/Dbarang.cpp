/*
 * Shows the active list of items with filters, a search, row commands, printout and export, and
 * doubles as a step of the setup wizard. The filters come together in `saringPilihan`, which turns
 * `opsi_` and the combo boxes into one `Saringan`; list reads and searches then end in `muat`,
 * which sets the rows, the count and the cursor. `kasirTampil_` remembers which column layout the
 * grid has, and the printout follows it. Row commands take the item from the current grid row and
 * pass its code to another window. Open lists register themselves, so a save elsewhere can refresh
 * them through `setelahSimpan`.
 */
#include "masterdata/windows/Dbarang.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "core/perusahaan.h"
#include "core/sesi.h"
#include "core/setup_awal.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/Dbarang3.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_barang.h"
#include "platform/report/pratinjau.h"
#include "platform/spreadsheet/xlsx.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"
#include "ui/formulir.h"

namespace selvantar {
namespace {

using ui::kotak;
using ui::label;
using ui::tombol;
using daftar_barang::Baris;
using daftar_barang::Saring;

// Rows the list shades at most.
constexpr int batasArsir = 500;

// The register of open lists. Being a local static, it is created on first use and does not depend
// on the initialisation order of other files.
QList<QPointer<Dbarang>>& semuaDaftar()
{
    static QList<QPointer<Dbarang>> d;
    return d;
}

QString pesanGrup() { return QStringLiteral(" Belum ada data grup barang !"); }

// Both layouts have seven columns and begin with an empty one of width 0, so the code is in column
// 1 and the name in column 2 either way. The stock column is `jumlahAkhir` in both, headed
// "Gudang" for the cashier and "Jumlah" otherwise; only the cashier layout adds the shelf
// quantity.
QVector<ModelBarang::KolomBarang> kolomTata(bool kasir)
{
    using daftar_barang::teksJumlah;
    const auto kode = [](const Baris& b) { return b.kode; };
    const auto nama = [](const Baris& b) { return b.nama; };
    const auto gudang = [](const Baris& b) { return teksJumlah(b.jumlahAkhir); };
    const auto etalase = [](const Baris& b) { return teksJumlah(b.jumlahEtalase); };
    const auto satuan = [](const Baris& b) { return b.nunit; };
    const auto harga = [](const Baris& b) { return angka::standar(b.hargaJual); };
    if (kasir)
        return {{{QString(), 0}, {}},
                {{QStringLiteral("Kode Barang"), 1500}, kode},
                {{QStringLiteral("Nama Barang"), 4600}, nama},
                {{QStringLiteral("Gudang"), 750, true}, gudang},
                {{QStringLiteral("Etalase"), 750, true}, etalase},
                {{QStringLiteral("Satuan"), 1000}, satuan},
                {{QStringLiteral("Harga Jual"), 1400, true}, harga}};
    return {{{QString(), 0}, {}},
            {{QStringLiteral("Kode Barang"), 1500}, kode},
            {{QStringLiteral("Nama Barang"), 4600}, nama},
            {{QStringLiteral("Jumlah"), 1500, true}, gudang},
            {{QStringLiteral("Satuan"), 1000}, satuan},
            {{QStringLiteral("Harga Jual"), 1400, true}, harga},
            {{QString(), 0}, {}}};
}

QComboBox* pilihan(const QString& nama, QWidget* induk)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(nama);
    return c;
}

void isiPilihan(QComboBox* c, const QStringList& isi)
{
    // Without the blocker, `clear` and `addItems` would emit `currentIndexChanged` and start the
    // filter queries while the box is half filled. Callers therefore run the filter themselves
    // when they need it.
    const QSignalBlocker tahan(c);
    c->clear();
    c->addItems(isi);
    // An empty box gets index -1, which the department filter tests for.
    c->setCurrentIndex(isi.isEmpty() ? -1 : 0);
}

}  // namespace

Dbarang::Dbarang(const QSqlDatabase& db, Sesi* sesi, PembukaJendela buka, bool setup, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), buka_(std::move(buka)), setup_(setup)
{
    setObjectName(QStringLiteral("Dbarang"));
    setWindowTitle(QStringLiteral("Daftar Barang"));
    semuaDaftar().append(this);

    Label1 = label(QStringLiteral("Daftar Barang"), this, QStringLiteral("Label1"));
    QFont besar = Label1->font();
    besar.setPointSizeF(besar.pointSizeF() * 1.6);
    besar.setBold(true);
    Label1->setFont(besar);

    model_ = new ModelBarang(this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    Text2 = kotak(QStringLiteral("Text2"), this, true);
    Text2->setAlignment(Qt::AlignRight);
    Text2->setMaximumWidth(90);

    // ---- filters ----
    Frame1 = new QGroupBox(QStringLiteral("Tampilkan"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = kendali::opsi(QStringLiteral("Option1"), QStringLiteral("Semua"), Frame1);
    Option2 = kendali::opsi(QStringLiteral("Option2"), QStringLiteral("Konsinyasi"), Frame1);
    Option3 = kendali::opsi(QStringLiteral("Option3"), QStringLiteral("Perkiraan "), Frame1);
    Combo1 = pilihan(QStringLiteral("Combo1"), Frame1);
    Option4 = kendali::opsi(QStringLiteral("Option4"), QStringLiteral("Pemasok "), Frame1);
    ComboPemasok = pilihan(QStringLiteral("ComboPemasok"), Frame1);
    Frame4 = new QGroupBox(QStringLiteral("Option"), Frame1);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Option5 = kendali::opsi(QStringLiteral("Option5"), QString(), Frame4);
    Combo2 = pilihan(QStringLiteral("Combo2"), Frame4);
    Combo3 = pilihan(QStringLiteral("Combo3"), Frame4);
    Frame5 = new QGroupBox(QStringLiteral("Group - Departmen"), Frame1);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    OptionGroup = kendali::opsi(QStringLiteral("OptionGroup"), QString(), Frame5);
    ComboGroup = pilihan(QStringLiteral("ComboGroup"), Frame5);
    ComboDept = pilihan(QStringLiteral("ComboDept"), Frame5);
    Frame6 = new QFrame(Frame1);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    // Shares its grid cells with `Frame4` and `Frame5`; `muatAwal` shows either this frame or
    // those two.
    Frame6->hide();
    // Checked before the `toggled` connections exist, so it does not start a fill. The first fill
    // is left to `muatAwal`.
    Option1->setChecked(true);
    for (QComboBox* c : {Combo1, ComboPemasok, Combo2, Combo3, ComboGroup, ComboDept})
        c->setEnabled(false);

    // ---- search ----
    Frame2 = new QGroupBox(QStringLiteral("Mencari Data"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Text1 = kotak(QStringLiteral("Text1"), Frame2);
    Frame3 = new QGroupBox(QStringLiteral("Metode Pencarian"), Frame2);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Option6 = kendali::opsi(QStringLiteral("Option6"), QStringLiteral("Berdasarkan Kode"), Frame3);
    Option7 = kendali::opsi(QStringLiteral("Option7"), QStringLiteral("Berdasarkan Nama"), Frame3);
    Option7->setChecked(true);
    cmdcari = tombol(QStringLiteral("cmdcari"), QStringLiteral("Mulai Cari"), Frame2);
    cmdcari->setEnabled(false);
    cmdrefresh = tombol(QStringLiteral("cmdrefresh"), QStringLiteral("Refresh"), Frame2);

    // ---- commands ----
    cmdisi = tombol(QStringLiteral("cmdisi"), QStringLiteral("(I)si Baru"), this);
    cmdedit = tombol(QStringLiteral("cmdedit"), QStringLiteral("(E)dit"), this);
    cmdhapus = tombol(QStringLiteral("cmdhapus"), QStringLiteral("(H)apus"), this);
    cmdkartu = tombol(QStringLiteral("cmdkartu"), QStringLiteral("(K)artu"), this);
    cmdhpp = tombol(QStringLiteral("cmdhpp"), QStringLiteral("Cek HPP"), this);
    cmdhargajual = tombol(QStringLiteral("cmdhargajual"), QStringLiteral("Edit Hrg Jual"), this);
    cmdetalase = tombol(QStringLiteral("cmdetalase"), QStringLiteral("Edit Etalase"), this);
    cmdtidakaktif = tombol(QStringLiteral("cmdtidakaktif"), QStringLiteral("Brg tdk Aktif"), this);
    cmdcetak = tombol(QStringLiteral("cmdcetak"), QStringLiteral("Cetak"), this);
    cmdexcel = tombol(QStringLiteral("cmdexcel"), QStringLiteral("Export Ke Excel"), this);
    cmdcekkode = tombol(QStringLiteral("cmdcekkode"), QStringLiteral("Cek Kode Double"), this);
    // Stays out of sight until the heading is double-clicked, see `eventFilter`.
    cmdcekkode->hide();
    Label4 = label(QString(), this, QStringLiteral("Label4"));
    Label4->hide();
    Command5 = tombol(QStringLiteral("Command5"), QStringLiteral("Lanjutkan"), this);
    Command5->hide();
    // Starts disabled even when the wizard shows it; `barangBaruDisimpan` enables it once a new
    // item has been saved.
    Command5->setEnabled(false);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();

    // ---- layout ----
    auto* tataKet = new QGridLayout(Frame4);
    tataKet->addWidget(Option5, 0, 0);
    tataKet->addWidget(Combo2, 0, 1);
    tataKet->addWidget(Combo3, 1, 1);
    auto* tataGrup = new QGridLayout(Frame5);
    tataGrup->addWidget(OptionGroup, 0, 0);
    tataGrup->addWidget(ComboGroup, 0, 1);
    tataGrup->addWidget(ComboDept, 1, 1);
    auto* tataSaring = new QGridLayout(Frame1);
    tataSaring->addWidget(Option1, 0, 0);
    tataSaring->addWidget(Option2, 0, 1);
    tataSaring->addWidget(Option3, 1, 0);
    tataSaring->addWidget(Combo1, 1, 1);
    tataSaring->addWidget(Option4, 2, 0);
    tataSaring->addWidget(ComboPemasok, 2, 1);
    tataSaring->addWidget(Frame4, 3, 0, 1, 2);
    tataSaring->addWidget(Frame5, 4, 0, 1, 2);
    tataSaring->addWidget(Frame6, 3, 0, 2, 2);

    auto* tataCara = new QHBoxLayout(Frame3);
    tataCara->addWidget(Option6);
    tataCara->addWidget(Option7);
    auto* tataCari = new QGridLayout(Frame2);
    tataCari->addWidget(label(QStringLiteral("Tulis yang dicari   :"), Frame2), 0, 0);
    tataCari->addWidget(Text1, 0, 1, 1, 2);
    tataCari->addWidget(Frame3, 1, 0, 1, 3);
    tataCari->addWidget(cmdcari, 2, 1);
    tataCari->addWidget(cmdrefresh, 2, 2);

    auto* jumlah = new QHBoxLayout;
    jumlah->addWidget(label(QStringLiteral("Jumlah :"), this));
    jumlah->addWidget(Text2);
    jumlah->addWidget(label(QStringLiteral("Item"), this));
    jumlah->addStretch(1);

    auto* kanan = new QVBoxLayout;
    kanan->addWidget(Frame1);
    kanan->addWidget(Frame2);
    kanan->addLayout(jumlah);
    kanan->addStretch(1);
    kanan->addWidget(cmdcekkode);
    kanan->addWidget(Label4);
    kanan->addWidget(P1);

    auto* tengah = new QHBoxLayout;
    tengah->addWidget(flexgrid, 1);
    tengah->addLayout(kanan);

    auto* tombolBawah = new QGridLayout;
    const QList<QPushButton*> atas = {cmdisi, cmdedit, cmdhapus, cmdkartu, cmdhpp, cmdhargajual};
    const QList<QPushButton*> bawah = {cmdetalase, cmdtidakaktif, cmdcetak, cmdexcel, Command5, cmdkeluar};
    // One index runs through both rows of buttons, so `atas` and `bawah` must keep the same length
    // (six now).
    for (int i = 0; i < atas.size(); ++i) {
        tombolBawah->addWidget(atas[i], 0, i);
        tombolBawah->addWidget(bawah[i], 1, i);
    }

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Label1, 0, Qt::AlignHCenter);
    tata->addLayout(tengah, 1);
    tata->addLayout(tombolBawah);
    resize(1080, 600);

    Label1->installEventFilter(this);
    Text1->installEventFilter(this);
    flexgrid->installEventFilter(this);
    Option6->installEventFilter(this);
    Option7->installEventFilter(this);

    // ---- behaviour ----
    const auto saatDipilih = [this](QRadioButton* o, Opsi opsi) {
        // Switching options toggles two buttons, the old one off and the new one on. Reacting only
        // to the one turned on gives one fill per switch.
        connect(o, &QRadioButton::toggled, this, [this, opsi](bool aktif) {
            if (aktif)
                pilihOpsi(opsi);
        });
    };
    saatDipilih(Option1, Opsi::Semua);
    saatDipilih(Option2, Opsi::Konsinyasi);
    saatDipilih(Option3, Opsi::Perkiraan);
    saatDipilih(Option4, Opsi::Pemasok);
    saatDipilih(Option5, Opsi::Keterangan);
    saatDipilih(OptionGroup, Opsi::Group);
    // The options sit in different frames; one group keeps exactly one of them chosen.
    auto* grupOpsi = new QButtonGroup(this);
    for (QRadioButton* o : {Option1, Option2, Option3, Option4, Option5, OptionGroup})
        grupOpsi->addButton(o);
    // `Combo2` and `ComboGroup` are connected separately because each must refill its dependent
    // box before the filter can run.
    for (QComboBox* c : {Combo1, ComboPemasok, Combo3, ComboDept})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { saringPilihan(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, &Dbarang::gantiKeterangan);
    connect(ComboGroup, &QComboBox::currentIndexChanged, this, &Dbarang::gantiGrup);

    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { cmdcari->setEnabled(!setup_ && !t.isEmpty()); });
    connect(cmdcari, &QPushButton::clicked, this, [this] { Option6->isChecked() ? cari() : cari2(); });
    // When "Semua" is already checked, `setChecked(true)` changes nothing and emits no signal, so
    // the fill is called directly. Otherwise checking it leads to `pilihOpsi` through `toggled`.
    connect(cmdrefresh, &QPushButton::clicked, this, [this] {
        Text1->clear();
        cmdcari->setEnabled(false);
        if (Option1->isChecked())
            pilihOpsi(Opsi::Semua);
        else
            Option1->setChecked(true);
    });
    // Goes through the button, so a double-click is refused in the same cases as the card command
    // itself.
    connect(flexgrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && cmdkartu->isEnabled())
            cmdkartu->click();
    });
    connect(cmdisi, &QPushButton::clicked, this, &Dbarang::isiBaru);
    // Alt and a command's letter presses it wherever the keyboard is (the search box included,
    // which would otherwise take the letter as typed).
    for (const auto& [huruf, tombol] : perintahHuruf()) {
        auto* pintas = new QShortcut(QKeySequence(Qt::ALT | huruf), this);
        pintas->setContext(Qt::WidgetWithChildrenShortcut);
        // The init capture makes an ordinary variable of the structured binding, which could not
        // be captured by name before C++20. Using the button as context object ends the connection
        // with it.
        connect(pintas, &QShortcut::activated, tombol, [t = tombol] {
            if (t->isEnabled() && t->isVisible())
                t->click();
        });
    }
    connect(cmdedit, &QPushButton::clicked, this, [this] { bukaUntukBarang(QStringLiteral("Kbarang")); });
    connect(cmdhapus, &QPushButton::clicked, this, &Dbarang::hapus);
    connect(cmdkartu, &QPushButton::clicked, this, [this] { bukaUntukBarang(QStringLiteral("Kartubarang")); });
    connect(cmdhpp, &QPushButton::clicked, this, [this] { bukaUntukBarang(QStringLiteral("Kbarang2")); });
    connect(cmdhargajual, &QPushButton::clicked, this,
            [this] { bukaUntukBarang(QStringLiteral("ubahhargajual")); });
    // The shelf-data window edits the item it is given (it is for a new item only when told so).
    connect(cmdetalase, &QPushButton::clicked, this, [this] { bukaUntukBarang(QStringLiteral("Isibarang2")); });
    connect(cmdtidakaktif, &QPushButton::clicked, this, [this] { bukaJendela(QStringLiteral("DBTA")); });
    connect(cmdcetak, &QPushButton::clicked, this, &Dbarang::cetak);
    connect(cmdexcel, &QPushButton::clicked, this, &Dbarang::ekspor);
    connect(cmdcekkode, &QPushButton::clicked, this, &Dbarang::cekKodeDouble);
    connect(Command5, &QPushButton::clicked, this, &Dbarang::lanjutkan);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    // The item windows say when an item changed, and when the list should come forward again.
    connect(BeritaBarang::ini(), &BeritaBarang::barangBerubah, this, &Dbarang::segarkan);
    // With `this` as context object the lambda is disconnected when the list is destroyed.
    connect(BeritaBarang::ini(), &BeritaBarang::tampilkanDaftar, this, [this] {
        raise();
        activateWindow();
    });

    // Comes after the connections and the widgets because it fills the boxes, sets the buttons and
    // may show messages over the window.
    muatAwal();
    ui::batasiIsian(this);
}

// Removal happens in the destructor body, while the stored `QPointer` still holds this address and
// can be matched.
Dbarang::~Dbarang() { semuaDaftar().removeAll(this); }

void Dbarang::setelahSimpan(bool barangBaru)
{
    // Runs over a copy of the register, because a refresh can show a message and a list may be
    // closed meanwhile, which changes the register. An entry whose window is gone reads as null
    // and is skipped.
    for (const QPointer<Dbarang>& d : QList<QPointer<Dbarang>>(semuaDaftar())) {
        if (!d)
            continue;
        d->segarkan();
        if (barangBaru)
            d->barangBaruDisimpan();
    }
    // The item picker is not in the register, so it is refreshed separately when one is open.
    if (Dbarang3* p = Dbarang3::aktif())
        p->isi_data();
}

// No session means not a cashier. `aturTombol` treats a missing session the other way round for
// the price rights and grants them.
bool Dbarang::kasir() const { return sesi_ && sesi_->kasir; }

// ---- opening ----

void Dbarang::muatAwal()
{
    // The layout and the rights hold whatever the data lets the opening do.
    setelTata(kasir());
    // The cashier gets the two extra filter frames; the others see the empty frame in the same
    // place.
    Frame6->setVisible(!kasir());
    Frame4->setVisible(kasir());
    Frame5->setVisible(kasir());
    aturTombol();
    if (setup_)
        Command5->show();

    // Returns false when the opening should stop without a list. That is kept apart from an
    // exception, which `ui::jalankanAtauLapor` handles; either way the count below becomes 0.
    const auto langkah = [this]() -> bool {
        // With no item at all (a new company) the empty list says all there is to say: nothing is
        // wrong, so no message.
        if (!daftar_barang::adaBarang(db_))
            return false;
        // `isiPilihan` blocks the signals, so filling the boxes here does not query the list once
        // per box.
        isiPilihan(Combo1, daftar_barang::deskripsi(db_));
        isiPilihan(ComboPemasok, daftar_barang::namaPemasok(db_));
        if (ComboPemasok->count() == 0) {
            ui::pesan(this, QStringLiteral(" Belum ada data pemasok !"));
            return false;
        }
        // A missing group or department ends the opening even when items exist: the message is
        // shown, the count is 0 and `segarkan` is not reached.
        const QStringList grup = daftar_barang::grupDipakai(db_);
        if (grup.isEmpty() || !daftar_barang::adaDeptDipakai(db_)) {
            ui::pesan(this, pesanGrup());
            return false;
        }
        isiPilihan(ComboGroup, grup);
        // The departments of the group shown, as choosing it lists them.
        const auto kode = daftar_barang::kodeGrup(db_, grup.first());
        // A group name without a code gives no departments, which leaves `ComboDept` empty with
        // index -1.
        dept_ = kode ? daftar_barang::deptGrup(db_, *kode) : QVector<daftar_barang::Dept>{};
        QStringList namaDept;
        for (const daftar_barang::Dept& d : dept_)
            namaDept.append(d.nama);
        isiPilihan(ComboDept, namaDept);
        isiPilihan(Combo2, daftar_barang::judulKeterangan(db_));
        // The 1 belongs to the first title of `Combo2`: the numbers start at 1 and the box index
        // at 0, so the rest of the class uses index + 1.
        isiPilihan(Combo3, daftar_barang::nilaiKeterangan(db_, 1));
        return true;
    };
    bool lanjut = false;
    // `lanjut` is set inside the lambda, so both the outcome of the run and the answer of
    // `langkah` have to be tested.
    if (!ui::jalankanAtauLapor(this, [&] { lanjut = langkah(); }) || !lanjut) {
        Text2->setText(QStringLiteral("0"));
        return;
    }
    segarkan();
}

void Dbarang::aturTombol()
{
    // A window that is not there yet leaves its button disabled.
    const auto ada = [](const char* nama) { return ui::adaJendela(QString::fromLatin1(nama)); };
    // This right governs both the cost check and the price edit; the price edit needs `EditJual`
    // as well.
    const bool hpp = !sesi_ || sesi_->CEditHpp;
    cmdisi->setEnabled(ada("Isibarang"));
    cmdedit->setEnabled(!setup_ && ada("Kbarang"));
    cmdhapus->setEnabled(!setup_);
    cmdkartu->setEnabled(!setup_ && ada("Kartubarang"));
    cmdhpp->setEnabled(!setup_ && hpp && ada("Kbarang2"));
    // Unlike edit, delete and card, this command does not depend on `setup_`, so it can stay
    // enabled during the wizard.
    cmdhargajual->setEnabled(hpp && (!sesi_ || sesi_->EditJual) && ada("ubahhargajual"));
    cmdetalase->setEnabled(!setup_ && kasir() && ada("Isibarang2"));
    cmdtidakaktif->setEnabled(ada("DBTA"));
    cmdrefresh->setEnabled(!setup_);
    // During the wizard "Lanjutkan" takes the place of this button. The window frame can still
    // close the list, which `closeEvent` allows for.
    cmdkeluar->setEnabled(!setup_);
    cmdcari->setEnabled(!setup_ && !Text1->text().isEmpty());
}

// ---- fills ----

void Dbarang::setelTata(bool kasir)
{
    // `muat` compares against this to avoid rebuilding the columns, and the printout uses it to
    // match what the grid shows.
    kasirTampil_ = kasir;
    model_->setKolom(kolomTata(kasir));
    model_->pasang(flexgrid);
}

void Dbarang::muat(QVector<Baris> baris, bool kasir, bool arsir)
{
    // Counted before `baris` is moved into the model, since the vector must not be relied on
    // afterwards.
    const int n = int(baris.size());
    // The second test covers a model that has no columns yet, when the remembered layout says
    // nothing.
    if (kasir != kasirTampil_ || model_->columnCount() == 0)
        setelTata(kasir);
    // With shading the limit is a row index: 700 rows give min(700, 500) - 1 = 499, 3 rows give 2
    // and an empty list gives -1. Without shading 0 is passed.
    model_->setel(std::move(baris), arsir ? std::min(n, batasArsir) - 1 : 0);
    Text2->setText(QString::number(n));
    // Column 1 is the code; column 0 has no width. An empty list gets no cursor, so `barangKini`
    // finds nothing.
    if (n > 0)
        flexgrid->setCurrentIndex(model_->index(0, 1));
}

void Dbarang::isiDengan(const daftar_barang::Saringan& s, bool kasir)
{
    // Read into a local first, so a failed read leaves the present rows and count as they are.
    QVector<Baris> baris;
    if (ui::jalankanAtauLapor(this, [&] { baris = daftar_barang::daftar(db_, s); }))
        muat(std::move(baris), kasir, true);
}

void Dbarang::isi_data() { isiDengan({}, false); }
void Dbarang::isi_data1() { isiDengan({}, true); }
void Dbarang::isi_datakonsi() { isiDengan({Saring::Konsinyasi}, false); }
void Dbarang::isi_data1konsi() { isiDengan({Saring::Konsinyasi}, true); }
// Reads without a filter whatever `opsi_` holds, in the layout that fits the session. It is the
// refresh used after a saved or changed item.
void Dbarang::segarkan() { isiDengan({}, kasir()); }

// These four change the columns only; the rows are not read again.
void Dbarang::tampil() { setelTata(false); }
void Dbarang::tampil1() { setelTata(true); }
void Dbarang::tampilhd() { setelTata(false); }
void Dbarang::tampilhd1() { setelTata(true); }

// The pointer leads into the model's own rows and holds only until they are replaced. Copy what is
// needed before anything that refills the list.
const Baris* Dbarang::barangKini() const
{
    const int r = flexgrid->currentIndex().row();
    return r >= 0 && r < model_->rowCount() ? &model_->baris(r) : nullptr;
}

// ---- filters ----

void Dbarang::pilihOpsi(Opsi opsi)
{
    // Set first, because `saringPilihan` below decides by it.
    opsi_ = opsi;
    // Just the boxes of the chosen option are enabled, so a change in a box normally concerns the
    // filter in force.
    Combo1->setEnabled(opsi == Opsi::Perkiraan);
    ComboPemasok->setEnabled(opsi == Opsi::Pemasok);
    Combo2->setEnabled(opsi == Opsi::Keterangan);
    Combo3->setEnabled(opsi == Opsi::Keterangan);
    ComboGroup->setEnabled(opsi == Opsi::Group);
    ComboDept->setEnabled(opsi == Opsi::Group);
    switch (opsi) {
    case Opsi::Semua:
        // Clearing the search text comes with showing the whole list, as the text no longer
        // describes the rows.
        segarkan();
        Text1->clear();
        cmdcari->setEnabled(false);
        break;
    case Opsi::Konsinyasi:
        // Needs no box, so it fills directly; `saringPilihan` does nothing for this option.
        isiDengan({Saring::Konsinyasi}, kasir());
        cmdcari->setEnabled(false);
        break;
    default:
        saringPilihan();
        break;
    }
}

void Dbarang::saringPilihan()
{
    daftar_barang::Saringan s;
    switch (opsi_) {
    // Neither option depends on a box, and `pilihOpsi` has already filled the list for them.
    case Opsi::Semua:
    case Opsi::Konsinyasi:
        return;
    case Opsi::Perkiraan:
        s = {Saring::Perkiraan, Combo1->currentText()};
        break;
    case Opsi::Pemasok: {
        // Separates three outcomes: a failed lookup returns and keeps the rows, a name without a
        // code empties the list, and a code goes into the filter.
        std::optional<QString> kode;
        if (!ui::jalankanAtauLapor(this, [&] { kode = daftar_barang::kodePemasok(db_, ComboPemasok->currentText()); }))
            return;
        // A name no supplier has any more lists nothing.
        if (!kode) {
            muat({}, kasir(), true);
            return;
        }
        s = {Saring::Pemasok, *kode};
        break;
    }
    case Opsi::Keterangan:
        if (Combo3->count() == 0) {
            ui::pesan(this, pesanGrup());
            return;
        }
        // Box index 0 stands for the first description field, number 1, so choosing the third
        // title filters on field 3.
        s = {Saring::Keterangan, Combo3->currentText(), Combo2->currentIndex() + 1};
        break;
    case Opsi::Group: {
        // `dept_` runs parallel to `ComboDept`: entry i of the box is `dept_[i]`. The names alone
        // are in the box, and the code needed for the filter comes from here. The range check also
        // catches an empty box with index -1.
        const int i = ComboDept->currentIndex();
        if (i < 0 || i >= dept_.size()) {
            ui::pesan(this, pesanGrup());
            return;
        }
        std::optional<QString> grup;
        if (!ui::jalankanAtauLapor(this, [&] { grup = daftar_barang::kodeGrup(db_, ComboGroup->currentText()); }))
            return;
        // The members are filled by position, so the third one, used by the description filter,
        // has to be given a value to reach the group code in fourth place. A group without a code
        // is passed as an empty string.
        s = {Saring::Dept, dept_[i].kode, 1, grup.value_or(QString())};
        break;
    }
    }
    isiDengan(s, kasir());
}

void Dbarang::gantiKeterangan()
{
    QStringList nilai;
    if (!ui::jalankanAtauLapor(this, [&] { nilai = daftar_barang::nilaiKeterangan(db_, Combo2->currentIndex() + 1); }))
        return;
    // The refill is silent, so the filter runs once, from the end of this method, and not a second
    // time through the signal of `Combo3`.
    isiPilihan(Combo3, nilai);
    if (nilai.isEmpty()) {
        ui::pesan(this, pesanGrup());
        return;
    }
    // The signal can also arrive under another option; the values are then refreshed but the list
    // is left alone.
    if (opsi_ == Opsi::Keterangan)
        saringPilihan();
}

void Dbarang::gantiGrup()
{
    std::optional<QString> kode;
    // Gathered in a local and copied to `dept_` only after the read has succeeded. A failure thus
    // leaves `dept_` and `ComboDept` still matching each other.
    QVector<daftar_barang::Dept> dept;
    if (!ui::jalankanAtauLapor(this, [&] {
            kode = daftar_barang::kodeGrup(db_, ComboGroup->currentText());
            if (kode)
                dept = daftar_barang::deptGrup(db_, *kode);
        }))
        return;
    dept_ = dept;
    QStringList nama;
    for (const daftar_barang::Dept& d : dept_)
        nama.append(d.nama);
    isiPilihan(ComboDept, nama);
    // Reached both for a group without departments and for a group name that has no code.
    if (dept_.isEmpty()) {
        ui::pesan(this, pesanGrup());
        return;
    }
    if (opsi_ == Opsi::Group)
        saringPilihan();
}

// ---- search ----

void Dbarang::cari() { cariDengan(daftar_barang::Cari::Kode); }
void Dbarang::cari2() { cariDengan(daftar_barang::Cari::Nama); }

// Searches without regard to the chosen filter, since `opsi_` is not passed on. The option buttons
// keep their state while the grid shows the search result.
void Dbarang::cariDengan(daftar_barang::Cari cara)
{
    QVector<Baris> baris;
    if (!ui::jalankanAtauLapor(this, [&] { baris = daftar_barang::cari(db_, cara, Text1->text()); }))
        return;
    if (baris.isEmpty()) {
        // The rows found so far stay; the count says none was found.
        Text2->setText(QStringLiteral("0"));
        ui::pesan(this, QStringLiteral("Data Tidak Ditemukan!"), ui::judulBawaan());
        Text1->setFocus();
        Text1->selectAll();
        return;
    }
    // The rows are shaded for a search by code and not for one by name. The focus then moves to
    // the grid, where the letter commands work on the item found.
    muat(std::move(baris), kasir(), cara == daftar_barang::Cari::Kode);
    flexgrid->setFocus();
}

// ---- row actions ----

QWidget* Dbarang::bukaJendela(const QString& nama, const QVariantMap& nilai)
{
    // An opener given to the constructor takes the whole job; the code below is the fallback
    // through the window registry.
    if (buka_)
        return buka_(nama, nilai);
    QWidget* w = ui::buatJendela(nama, {sesi_, this, nilai});
    // The registry may have no window to give, so callers must expect null.
    if (!w)
        return nullptr;
    // The window deletes itself on closing, so the returned pointer must not be kept beyond that.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Makes it a window of its own although it has this list as parent. It is set before `show`,
    // because changing window flags hides a widget that is already shown.
    w->setWindowFlag(Qt::Dialog);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void Dbarang::bukaUntukBarang(const QString& nama)
{
    // Nothing to act on while the list holds no item.
    const Baris* b = barangKini();
    if (!b || b->kode.isEmpty())
        return;
    // The code is copied into the map, so a later refill of the list does not affect the window
    // that was opened.
    bukaJendela(nama, {{QStringLiteral("kode"), b->kode}});
}

// In the wizard the entry window is told so through the value `setup`, and its signal is wired to
// `barangBaruDisimpan`. The signal is looked up in the meta-object first, because a connection by
// name is checked at run time only. The unique connection prevents a second one if the opener
// returns the same window again.
void Dbarang::isiBaru()
{
    QVariantMap nilai;
    if (setup_)
        nilai.insert(QStringLiteral("setup"), true);
    QWidget* w = bukaJendela(QStringLiteral("Isibarang"), nilai);
    // The entry window is of another part of this folder: it is reached by its signal's name.
    if (setup_ && w && w->metaObject()->indexOfSignal("langkahSetupSelesai()") >= 0)
        connect(w, SIGNAL(langkahSetupSelesai()), this, SLOT(barangBaruDisimpan()), Qt::UniqueConnection);
}

void Dbarang::barangBaruDisimpan()
{
    // `isHidden` asks whether the button itself was hidden, so the test also holds while the list
    // is not on screen. Outside the wizard the button stays disabled.
    if (!Command5->isHidden())
        Command5->setEnabled(true);
}

void Dbarang::hapus()
{
    const Baris* b = barangKini();
    if (!b)
        return;
    // The question, the three refusals and the delete itself are the item rules' own.
    if (!kendali::hapusBarang(this, db_, sesi_ ? sesi_->userId : QString(), b->kode))
        return;
    // The item rules announced the change, which refilled the list; an empty one is cleared.
    if (!daftar_barang::adaBarang(db_)) {
        // Covers the deletion of the last item: rows and count are emptied here directly, without
        // another read.
        model_->setel({});
        Text2->setText(QStringLiteral("0"));
    }
}

// ---- printout and export ----

QString Dbarang::teksSaringan() const
{
    // Describes the filter for the printout's heading, for example "Group - A & Dept - B" when the
    // boxes show A and B. It follows `opsi_`, not a search.
    switch (opsi_) {
    case Opsi::Semua: return QStringLiteral("Semua");
    case Opsi::Konsinyasi: return QStringLiteral("Konsinyasi");
    case Opsi::Pemasok: return ComboPemasok->currentText();
    case Opsi::Perkiraan: return Combo1->currentText();
    case Opsi::Group:
        return QStringLiteral("Group") + QStringLiteral(" - ") + ComboGroup->currentText() + QStringLiteral(" & Dept") +
               QStringLiteral(" - ") + ComboDept->currentText();
    case Opsi::Keterangan: return Combo2->currentText() + QStringLiteral(" ") + Combo3->currentText();
    }
    return {};
}

platform::laporan::Laporan Dbarang::laporanCetak()
{
    namespace lp = platform::laporan;
    const auto perusahaan = data_perusahaan::baca(db_);
    QVector<daftar_barang::BarisCetak> baris;
    baris.reserve(model_->rowCount());
    // Prints the rows the grid holds now, search results included, and does not read the items
    // again. The shelf quantity is taken over only in the cashier layout and is 0 otherwise.
    for (const Baris& b : model_->semua())
        baris.append({b.nama, b.kode, b.nunit, daftar_barang::bulatGenap2(b.jumlahAkhir),
                      kasirTampil_ ? daftar_barang::bulatGenap2(b.jumlahEtalase) : 0.0, angka::bulat2(b.hargaJual)});
    const QString userId = sesi_ ? sesi_->userId : QString();
    // The upper bound is at least 1, because a `QProgressBar` with the range 0 to 0 shows a busy
    // animation instead of progress.
    P1->setRange(0, std::max(1, int(baris.size())));
    P1->setValue(0);
    P1->show();
    // The bar has to disappear on failure too. The exception is passed on so that `cetak` can show
    // its message.
    try {
        daftar_barang::tulisCetak(db_, userId, baris, [this](int selesai, int) { P1->setValue(selesai); });
    } catch (...) {
        P1->hide();
        throw;
    }
    P1->hide();
    // The rows just written are read back under the same user id, so both calls must be given the
    // same one.
    QSqlQuery q = daftar_barang::bacaCetak(db_, userId);
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("barang"));
    r.setData(lp::DataLaporan::dariQuery(q));
    // Uses the layout on screen, not the session, so the printout agrees with the grid and with
    // the quantities gathered above.
    r.setTampil(QStringLiteral("Text6"), kasirTampil_);
    r.setTeks(QStringLiteral("Label10"), teksSaringan());
    r.setTeks(QStringLiteral("Label2"), perusahaan ? perusahaan->nama : QString());
    return r;
}

void Dbarang::cetak()
{
    // One message stands for a failure at any stage that throws a `std::exception`: gathering the
    // rows, writing them, loading the report or showing it.
    try {
        platform::laporan::tampilkan(this, laporanCetak());
    } catch (const std::exception&) {
        ui::pesan(this, QStringLiteral(" Preview gagal, Kode : Temporary Report "), ui::judulBawaan());
    }
}

platform::lembar::Lembar Dbarang::lembarEkspor(const QVector<Baris>& baris)
{
    namespace lb = platform::lembar;
    lb::Lembar l;
    const double lebar[] = {7, 15, 15, 20, 35};
    // Columns 1 to 5 take their widths from the table, 6 to 14 get 15 and the last gets 25. For k
    // = 4 that is `lebar[3]`, 20.
    for (int k = 1; k <= 15; ++k)
        l.setLebarKolom(k, k <= 5 ? lebar[k - 1] : k <= 14 ? 15 : 25);
    const char* judul[] = {"NO",           "KODE",         "BARCODE",  "NAMA",   "HARGA JUAL1",
                           "HARGA JUAL2",  "HARGA JUAL3",  "TERBAYAR", "SISA PIUTANG", "POTONGAN",
                           "JANGKA WAKTU", "ANGS KE",      "JATUH TEMPO", "NOMOR", "BAGIAN"};
    // The array counts from 0 and the sheet from 1, hence `k + 1`: "KODE", index 1, lands in
    // column 2.
    for (int k = 0; k < 15; ++k)
        l.tulis(1, k + 1, QString::fromLatin1(judul[k]));
    l.setTebal(1, 1, 1, 15);
    l.setWarnaIsi(1, 1, 1, 15, lb::kWarnaJudul);
    // The item's own values; the columns of payment terms have nothing of an item to show.
    int r = 2;
    for (const Baris& b : baris) {
        // The heading takes row 1 and items begin in row 2, so `r - 1` numbers them from 1.
        l.tulisAngka(r, 1, r - 1, QStringLiteral("0"));
        l.tulis(r, 2, b.kode);
        l.tulis(r, 3, b.barcode);
        l.tulis(r, 4, b.nama);
        // The headings count from 1 while the fields begin without a number: "HARGA JUAL1" holds
        // `hargaJual`, "HARGA JUAL2" holds `hargaJual1` and "HARGA JUAL3" holds `hargaJual2`.
        l.tulisAngka(r, 5, b.hargaJual);
        l.tulisAngka(r, 6, b.hargaJual1);
        l.tulisAngka(r, 7, b.hargaJual2);
        ++r;
    }
    return l;
}

void Dbarang::ekspor()
{
    // Exports what the model holds, so an active filter or search limits the sheet as well.
    const platform::lembar::HasilEkspor hasil = platform::lembar::ekspor(lembarEkspor(model_->semua()));
    ui::kabariEkspor(this, hasil.berkas, hasil.dibuka);
}

void Dbarang::cekKodeDouble()
{
    QVector<daftar_barang::KodeUrut> kode;
    // The result is not tested: when the read fails `kode` stays empty, the loop does nothing and
    // the controls are still hidden again.
    ui::jalankanAtauLapor(this, [&] { kode = daftar_barang::periksaKodeGanda(db_); });
    for (const daftar_barang::KodeUrut& k : kode) {
        Label4->setText(k.kode);
        if (k.ganda)
            ui::pesan(this, QStringLiteral("Cek Kode = ") + k.kode, ui::judulBawaan());
    }
    // The check puts itself away after a run; another double-click on the heading brings it back.
    cmdcekkode->hide();
    Label4->hide();
}

// ---- the setup wizard ----

void Dbarang::modeSetup()
{
    // Must precede `aturTombol`, which reads it to switch off the commands not meant for the
    // wizard.
    setup_ = true;
    Command5->show();
    aturTombol();
}

void Dbarang::lanjutkan()
{
    // The step is reported and the window closed whatever this call returns.
    ui::jalankanAtauLapor(this, [this] { setup_awal::tandaiSelesai(db_, QStringLiteral("barang")); });
    // Set before `close`, because `closeEvent` would otherwise emit the signal a second time.
    langkahDilaporkan_ = true;
    emit langkahSetupSelesai();
    close();
}

void Dbarang::closeEvent(QCloseEvent* event)
{
    kendali::akhiriSetup(this, db_, sesi_);
    // Reports the step when the list is closed in the wizard without "Lanjutkan". The button being
    // shown is the sign of the wizard, and the flag keeps it to one report per window.
    if (!Command5->isHidden() && !langkahDilaporkan_) {
        langkahDilaporkan_ = true;
        emit langkahSetupSelesai();
    }
    QWidget::closeEvent(event);
}

// One table serves both the Alt shortcuts and the plain letters in the grid, so a new letter works
// in both. The buttons must exist before it is called.
QList<std::pair<Qt::Key, QPushButton*>> Dbarang::perintahHuruf() const
{
    return {{Qt::Key_I, cmdisi}, {Qt::Key_H, cmdhapus}, {Qt::Key_E, cmdedit}, {Qt::Key_K, cmdkartu},
            {Qt::Key_T, cmdtidakaktif}};
}

bool Dbarang::eventFilter(QObject* objek, QEvent* event)
{
    // The event is not consumed here; it goes on to the base at the end.
    if (objek == Label1 && event->type() == QEvent::MouseButtonDblClick) {
        cmdcekkode->show();
        Label4->show();
    } else if (objek == Text1 && kendali::tombolEnter(event)) {
        // Enter searches whatever the state of "Mulai Cari".
        Option6->isChecked() ? cari() : cari2();
        // Consumed, so Enter in the search box does nothing beyond the search.
        return true;
    } else if (event->type() == QEvent::KeyPress && (objek == Option6 || objek == Option7) &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // Checking the option here and moving to the search box lets the user type at once. No
        // search is started.
        static_cast<QRadioButton*>(objek)->setChecked(true);
        Text1->setFocus();
        return true;
    } else if (objek == flexgrid && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // Space leaves the grid for the next widget instead of acting on the current cell.
        if (k->key() == Qt::Key_Space) {
            focusNextChild();
            return true;
        }
        // The row commands by their underlined letters, as their buttons allow.
        QPushButton* perintah = nullptr;
        for (const auto& [huruf, tombol] : perintahHuruf())
            if (k->key() == huruf)
                perintah = tombol;
        // Ctrl and Alt combinations are left to others, Alt with these letters being the shortcuts
        // set up in the constructor. Shift is not excluded, so a capital letter works too.
        if (perintah && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // The letter is consumed even when its button is disabled, so the grid does not take
            // it as typed text for its own keyboard search.
            if (perintah->isEnabled())
                perintah->click();
            return true;
        }
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
