/*
 * Shows the giro register as five lists, received and issued, and lets the user clear a giro or
 * set the bank of an issued one. The constructor makes one grid, model and total box per Status
 * and halaman sets them on their tabs. tampil reads a list from the register and cari a search
 * over an uncleared one; both hand the result to tunjukkan. The actions take the register number
 * from the current or clicked row, run their save and reload the lists concerned, so the screen
 * follows the register and is not patched by hand.
 */
#include "cashbank/windows/BG.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "cashbank/pencairan.h"
#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/bgcair.h"
#include "core/angka.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

using giro::Jenis;
using giro::Status;
using Kolom = ModelArsir::Kolom;

// The lists' shading reaches the first hundred grid rows, as the lists have always had it.
constexpr int barisArsir = 100;

// Captions and widths (twips, 0 hidden) of each state's list, column for column of its query
// (giro::kolomDaftar): the register number first and hidden, the amount right-aligned.
QVector<Kolom> tampilan(Status s)
{
    const Kolom nomor{QStringLiteral("Nomor"), 0};
    switch (s) {
    case Status::MasukBelumCair:
        return {nomor,       {"No. BG", 1200},     {"Nama Bank", 1350}, {"Pelanggan", 2100}, {"Kode ", 1200},
                {"Tgl.Terima", 1000}, {"Tgl.Cair", 1000}, {"Jumlah", 1600, true}};
    case Status::MasukSudahCair:
        return {nomor,     {"No. BG", 1200},    {"Nama Bank", 1200}, {"Pelanggan", 2300}, {"Kode", 1200},
                {"Tgl Cair", 1000}, {"Dicairkan", 1000}, {"Jumlah", 1550, true}};
    case Status::MasukDiteruskan:
        return {nomor,          {"No. BG", 1200},   {"Nama Bank", 1500},     {"Pelanggan", 2400},
                {"Kode Pelanggan", 1300}, {"Tgl Cair", 1200}, {"Jumlah", 1800, true}};
    case Status::KeluarBelumCair:
        // The last two columns are hidden by their width of 0 but still read: cairkanKeluar looks
        // in perkiraan to see whether the giro has a bank account.
        return {nomor,           {"No. BG", 1000},   {"Kode Bank", 1000},     {"Nama Bank", 1300},
                {"Pemasok", 2000},  {"Kode", 950},      {"Tgl Keluar", 900},     {"Tgl Cair", 900},
                {"Jumlah", 1400, true}, {"perkiraan", 0}, {"deskripsi", 0}};
    case Status::KeluarSudahCair:
        return {nomor,          {"No. BG", 1200},  {"Kode Bank", 1000}, {"Nama Bank", 1300}, {"Pemasok", 1800},
                {"Kode", 1000}, {"Tgl Cair", 900}, {"Dicairkan", 900},  {"Jumlah", 1300, true}};
    }
    return {};
}

Jenis sisi(Status s)
{
    // MasukDiteruskan counts as Masuk although its page stands among the issued lists.
    return s == Status::KeluarBelumCair || s == Status::KeluarSudahCair ? Jenis::Keluar : Jenis::Masuk;
}

}  // namespace

// One list: the giros as read, the amount shown in the "Standard" form and the dates as the
// windows show dates; the text is made only for the rows on screen.
class BG::Model : public ModelArsir {
public:
    Model(Status s, QObject* induk) : ModelArsir(tampilan(s), induk)
    {
        const QStringList kolom = giro::kolomDaftar(s);
        // One flag per column, by its name in the query; teks uses them to tell which cells to
        // show as dates. A date column under another prefix would appear as stored.
        for (const QString& k : kolom)
            tanggal_.append(k.startsWith(QLatin1String("tgl_")));
    }

    void setel(giro::Daftar d)
    {
        // The rows and the shading limit change between the two reset calls, so attached views
        // drop their old indexes and read the new row count.
        beginResetModel();
        daftar_ = std::move(d);
        setBatasArsir(barisArsir);
        endResetModel();
    }
    const giro::Daftar& daftar() const { return daftar_; }

    // A valid parent gives 0 rows because a table's cells have no children.
    int rowCount(const QModelIndex& induk = {}) const override { return induk.isValid() ? 0 : daftar_.jumlahBaris(); }

    QString teks(int r, int k) const override
    {
        // Indexes outside the list give an empty text, so the list is not read past its end.
        if (r < 0 || r >= daftar_.jumlahBaris() || k < 0 || k >= daftar_.kolom().size())
            return {};
        // The amount is formatted from its number in the list, not from the cell's text.
        if (k == daftar_.kolomJumlah())
            return angka::standar(daftar_.jumlah(r));
        const QString t = daftar_.sel(r, k).toString();
        // The first ten characters drop a stored time. Text that is no ISO date, such as the empty
        // one of a giro without that date, is shown as stored.
        if (tanggal_.value(k)) {
            const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
            return d.isValid() ? d.toString(ui::formatTanggal()) : t;
        }
        return t;
    }

private:
    giro::Daftar daftar_;
    QVector<bool> tanggal_;
};

// dibuka_ is fixed when the window opens and is the date cairkanKeluar books with, also when the
// window stays open past midnight.
BG::BG(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : QWidget(induk), db_(db), userId_(userId), dibuka_(jam::hariIni())
{
    setObjectName(QStringLiteral("BG"));
    setWindowTitle(QStringLiteral("Daftar BG"));

    // Index i is cast to Status below, so these arrays must stay in the enum's order, which is why
    // flexgrid5 stands third. cairkanKeluar takes its row from flexgrid3 and its data from the
    // model of KeluarBelumCair; with the entries moved, the two would belong to different lists.
    QTableView** grids[] = {&flexgrid, &flexgrid2, &flexgrid5, &flexgrid3, &flexgrid4};
    const char* namaGrid[] = {"flexgrid", "flexgrid2", "flexgrid5", "flexgrid3", "flexgrid4"};
    QLineEdit** totals[] = {&Text1, &Text2, &Text5, &Text3, &Text4};
    const char* namaTotal[] = {"Text1", "Text2", "Text5", "Text3", "Text4"};
    for (int i = 0; i < 5; ++i) {
        *grids[i] = grid_[i] = new QTableView(this);
        grid_[i]->setObjectName(QString::fromLatin1(namaGrid[i]));
        auto* m = new Model(Status(i), grid_[i]);
        m->pasang(grid_[i]);
        *totals[i] = total_[i] = ui::kotak(QString::fromLatin1(namaTotal[i]), this, true);
        total_[i]->setAlignment(Qt::AlignRight);
    }
    Text6 = ui::kotak(QStringLiteral("Text6"), this, true);
    Text6->hide();
    // Both buttons must exist before the pages are built, because panelCari puts them into its
    // layout.
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Cairkan"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Cairkan"), this);

    const auto tab = [this](const QString& nama) {
        auto* t = new QTabWidget(this);
        t->setObjectName(nama);
        return t;
    };
    SSTab1 = tab(QStringLiteral("SSTab1"));
    SSTab2 = tab(QStringLiteral("SSTab2"));
    SSTab3 = tab(QStringLiteral("SSTab3"));
    const struct {
        QTabWidget* tab;
        Status status;
        const char* namaTab;
        const char* judul1;
        const char* judul2;
    } halamanDaftar[] = {
        {SSTab1, Status::MasukBelumCair, "BG Masuk - Belum Cair", "Daftar BG Masuk ", "Belum Cair (Aktiva)"},
        {SSTab1, Status::MasukSudahCair, "BG Masuk - Sudah Cair", "Daftar BG Masuk", "Sudah Cair"},
        {SSTab2, Status::KeluarBelumCair, "BG Keluar - Belum Cair", "Daftar BG Keluar ", "Belum Cair (Hutang)"},
        {SSTab2, Status::KeluarSudahCair, "BG Keluar - Sudah Cair", "Daftar BG Keluar", "Sudah Cair"},
        {SSTab2, Status::MasukDiteruskan, "BG Keluar - Dari BG Masuk", "Daftar BG Keluar", "Dari BG Masuk"},
    };
    // Tabs are added in table order, which puts the uncleared list at index 0 of both SSTab1 and
    // SSTab2; the handler that returns to index 0 relies on it.
    for (const auto& h : halamanDaftar)
        h.tab->addTab(halaman(h.status, QString::fromLatin1(h.judul1), QString::fromLatin1(h.judul2)),
                      QString::fromLatin1(h.namaTab));
    // The order counts: the handler below takes index 0 for the received side.
    SSTab3->addTab(SSTab1, QStringLiteral("BG Masuk"));
    SSTab3->addTab(SSTab2, QStringLiteral("BG Keluar"));
    // Each side opens on its uncleared list.
    connect(SSTab3, &QTabWidget::currentChanged, this,
            [this](int tab) { (tab == 0 ? SSTab1 : SSTab2)->setCurrentIndex(0); });

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(SSTab3);
    tata->addWidget(Text6);
    resize(900, 560);

    connect(flexgrid3, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { pilihBankGiro(i.row()); });
    connect(Command1, &QPushButton::clicked, this, &BG::cairkanMasuk);
    connect(Command2, &QPushButton::clicked, this, &BG::cairkanKeluar);

    Text6->setText(dibuka_.toString(QStringLiteral("dd/MM/yy")));
    // The lists load last, since filling them needs the grids, the total boxes and both "Cairkan"
    // buttons.
    segarkanDaftar();
}

void BG::segarkanDaftar()
{
    for (Status s : {Status::MasukBelumCair, Status::MasukSudahCair, Status::KeluarBelumCair, Status::KeluarSudahCair,
                     Status::MasukDiteruskan})
        tampil(s);
}

QWidget* BG::halaman(Status status, const QString& judul1, const QString& judul2)
{
    auto* h = new QWidget(this);
    auto* tata = new QVBoxLayout(h);
    auto* judul = new QHBoxLayout;
    judul->addWidget(kendali::judul(judul1, h, 1.3));
    judul->addWidget(kendali::judul(judul2, h, 1.3));
    judul->addStretch(1);
    tata->addLayout(judul);
    if (status == Status::KeluarBelumCair)
        tata->addWidget(ui::label(QStringLiteral("Klik 2 X di data BG untuk merubah nama Bank nya"), h));
    // Adding the grid moves it from the window to this page, and the stretch of 1 gives it the
    // spare height. The total box and the button change parent in the same way.
    tata->addWidget(grid(status), 1);
    auto* bawahTata = new QHBoxLayout;
    // The uncleared lists have their "Cairkan" and search.
    if (status == Status::MasukBelumCair || status == Status::KeluarBelumCair)
        bawahTata->addWidget(panelCari(sisi(status)));
    bawahTata->addStretch(1);
    bawahTata->addWidget(ui::label(QStringLiteral("Jumlah"), h));
    bawahTata->addWidget(kotakTotal(status));
    tata->addLayout(bawahTata);
    return h;
}

// Builds one side's "Cairkan" button and search box. Both sides share this code and differ in
// object names, the members filled and the status that Refresh reloads.
QWidget* BG::panelCari(Jenis jenis)
{
    const bool masuk = jenis == Jenis::Masuk;
    auto* panel = new QWidget(this);
    auto* bingkai = new QGroupBox(QStringLiteral("Pencarian"), panel);
    QLineEdit* teks = ui::kotak(masuk ? QStringLiteral("Text7") : QStringLiteral("Text8"), bingkai);
    QRadioButton* noBg = kendali::opsi(masuk ? QStringLiteral("Option1") : QStringLiteral("Option4"),
                                       QStringLiteral("No. BG"), bingkai);
    QRadioButton* nama =
        kendali::opsi(masuk ? QStringLiteral("Option2") : QStringLiteral("Option3"), QStringLiteral("Nama"), bingkai);
    QPushButton* cariT =
        ui::tombol(masuk ? QStringLiteral("Command3") : QStringLiteral("Command4"), QStringLiteral("Cari"), bingkai);
    QPushButton* segar =
        ui::tombol(masuk ? QStringLiteral("Command6") : QStringLiteral("Command5"), QStringLiteral("Refresh"), bingkai);
    noBg->setChecked(true);
    auto* isi = new QHBoxLayout(bingkai);
    isi->addWidget(teks, 1);
    isi->addWidget(noBg);
    isi->addWidget(nama);
    isi->addWidget(cariT);
    isi->addWidget(segar);

    auto* tata = new QHBoxLayout(panel);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(masuk ? Command1 : Command2);
    tata->addWidget(bingkai, 1);

    // cari and eventFilter reach the controls through these members, so they are set before the
    // filter is installed. The numbers run in reverse on the issued side: Option4 searches by giro
    // number and Option3 by name, against Option1 and Option2.
    if (masuk) {
        Text7 = teks, Option1 = noBg, Option2 = nama, Command3 = cariT, Command6 = segar;
    } else {
        Text8 = teks, Option4 = noBg, Option3 = nama, Command4 = cariT, Command5 = segar;
    }
    ui::pasangPilihSemua(teks);
    // Lets eventFilter see the box's keys, so that Enter starts the search.
    teks->installEventFilter(this);
    // Choosing an option returns the focus to the text, ready for typing and Enter. clicked does
    // not fire for the setChecked above, so building the panel moves no focus.
    for (QRadioButton* o : {noBg, nama})
        connect(o, &QRadioButton::clicked, teks, [teks] { teks->setFocus(); });
    connect(cariT, &QPushButton::clicked, this, [this, jenis] { cari(jenis); });
    const Status belumCair = masuk ? Status::MasukBelumCair : Status::KeluarBelumCair;
    // Refresh reads the whole uncleared list again, which ends a search and sets "Cairkan" by what
    // is found.
    connect(segar, &QPushButton::clicked, this, [this, belumCair] { tampil(belumCair); });
    return panel;
}

// The same index as in the constructor's loop: the Status value itself.
QTableView* BG::grid(Status status) const { return grid_[int(status)]; }

QLineEdit* BG::kotakTotal(Status status) const { return total_[int(status)]; }

// The static cast holds as long as each grid keeps the BG::Model given to it in the constructor; a
// proxy model put in between would make it invalid.
BG::Model* BG::model(Status status) const { return static_cast<Model*>(grid(status)->model()); }

void BG::tunjukkan(Status status, const giro::Daftar& d)
{
    // The model reset drops the grid's current row, so the first row can be chosen only after it.
    model(status)->setel(d);
    kotakTotal(status)->setText(angka::standar(d.total()));
    // The list always has a current row, so "Cairkan" acts on the first giro until another is
    // clicked.
    if (d.jumlahBaris() > 0)
        grid(status)->setCurrentIndex(model(status)->index(0, 0));
}

void BG::aturCairkan(Jenis jenis, bool adaGiro)
{
    (jenis == Jenis::Masuk ? Command1 : Command2)->setEnabled(adaGiro);
}

void BG::tampil(Status status)
{
    giro::Daftar d;
    // A list that cannot be read says why and stays empty; the others still load.
    ui::jalankanAtauLapor(this, [&] { d = giro::daftar(db_, status); });
    // After a failed read d is still empty, so the old rows go, the total is that of an empty list
    // and an uncleared list's "Cairkan" is disabled.
    tunjukkan(status, d);
    if (status == Status::MasukBelumCair || status == Status::KeluarBelumCair)
        aturCairkan(sisi(status), d.jumlahBaris() > 0);
}

void BG::cari(Jenis jenis)
{
    const bool masuk = jenis == Jenis::Masuk;
    const QString teks = masuk ? Text7->text().trimmed() : Text8->text();
    const bool noBg = masuk ? Option1->isChecked() : Option4->isChecked();
    giro::Daftar d;
    // A search that fails leaves the list and its button as they were, unlike tampil, which then
    // empties the list.
    if (!ui::jalankanAtauLapor(
            this, [&] { d = giro::cari(db_, jenis, noBg ? giro::CariMenurut::NoBg : giro::CariMenurut::Nama, teks); }))
        return;
    tunjukkan(masuk ? Status::MasukBelumCair : Status::KeluarBelumCair, d);
    // A search never enables "Cairkan"; one that finds nothing disables it until the next Refresh.
    if (d.jumlahBaris() == 0)
        aturCairkan(jenis, false);
}

// Opens the clearing window for the current received giro and returns it, or nullptr when no row
// is current. The window deletes itself on closing, so the pointer must not be kept beyond that.
bgcair* BG::cairkanMasuk()
{
    // A reference into the model, good until the next reload; the values are handed to the new
    // window before its signal can cause one.
    const giro::Daftar& d = model(Status::MasukBelumCair)->daftar();
    const int baris = flexgrid->currentIndex().row();
    if (baris < 0 || baris >= d.jumlahBaris())
        return nullptr;
    auto* w = new bgcair(db_, userId_, this);
    w->setWindowFlag(Qt::Dialog);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Columns 0 and 1 are the hidden register number and the giro number in all five lists.
    w->isiGiro(d.sel(baris, 0).toString(), d.sel(baris, 1).toString(), d.jumlah(baris));
    w->Command2->show();
    // A cleared giro leaves one list and joins the other, so both are read again.
    connect(w, &bgcair::dicairkan, this, [this] {
        tampil(Status::MasukBelumCair);
        tampil(Status::MasukSudahCair);
    });
    kendali::tampilkanJendela(w);
    return w;
}

// Clears the current issued giro after a confirmation. Unlike a received giro it needs no further
// window: the register number and the window's opening day are all the save is given.
void BG::cairkanKeluar()
{
    const giro::Daftar& d = model(Status::KeluarBelumCair)->daftar();
    const int baris = flexgrid3->currentIndex().row();
    if (baris < 0 || baris >= d.jumlahBaris())
        return;
    // Kept as a copy because the reloads below replace the data d refers to.
    const QString nomor = d.sel(baris, 0).toString();
    if (!ui::konfirmasi(this,
                        QStringLiteral("BG No : ") + d.sel(baris, 1).toString() + QStringLiteral(" senilai : ") +
                            angka::standar(d.jumlah(baris)) + QStringLiteral(" dicairkan?"),
                        QStringLiteral("KONFIRMASI")))
        return;
    const QString tanpaJudul = ui::judulBawaan();
    // The account is found by column name in the hidden part of the list. A giro without one is
    // turned away before a save starts; double-clicking its row opens the bank choice.
    if (d.sel(baris, int(d.kolom().indexOf(QStringLiteral("perkiraan")))).toString().isEmpty()) {
        ui::pesan(this, giro::pesanBankGiroKosong(), tanpaJudul);
        return;
    }
    const bool tersimpan = ui::jalankanSimpan(
        this, db_, userId_, [&](Simpanan& s) { giro::cairkanKeluar(s, nomor, dibuka_); }, QString());
    // Refused or not, both issued lists show the register as it is now.
    tampil(Status::KeluarBelumCair);
    tampil(Status::KeluarSudahCair);
    // The success message waits until both lists are reloaded, so they already show the giro as
    // cleared behind it.
    if (tersimpan)
        ui::pesan(this, QStringLiteral(" Bg Sudah dicairkan."), tanpaJudul);
}

// Lets the user set the bank of an issued giro. The row comes from the double-click, and the save
// runs in the callback once a bank has been picked.
void BG::pilihBankGiro(int baris)
{
    const giro::Daftar& d = model(Status::KeluarBelumCair)->daftar();
    if (baris < 0 || baris >= d.jumlahBaris())
        return;
    // The callback captures this copy by value, since it may run after this function has returned,
    // when d and baris are gone.
    const QString nomor = d.sel(baris, 0).toString();
    if (!ui::konfirmasi(this, QStringLiteral("BG No : ") + d.sel(baris, 1).toString() +
                                  QStringLiteral(" Isi / Edit Nama Bank nya?"),
                        QStringLiteral("KONFIRMASI")))
        return;
    Dbank* p = Dbank::buka(
        this, Dbank::Pilih::BankGiroKeluar,
        [this, nomor](const bank::Databank& b) {
            ui::jalankanSimpan(
                this, db_, userId_, [&](Simpanan& s) { giro::setelBank(s, nomor, b); }, QString());
            // Refused or not, the list shows the register as it is now.
            tampil(Status::KeluarBelumCair);
        },
        db_);
    p->Text6->setText(nomor);
}

bool BG::eventFilter(QObject* objek, QEvent* event)
{
    // Returning true consumes the Enter, so it goes no further than the search; other events pass
    // to QWidget. The box that sent it decides which side is searched.
    if (kendali::tombolEnter(event) && (objek == Text7 || objek == Text8)) {
        cari(objek == Text7 ? Jenis::Masuk : Jenis::Keluar);
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
