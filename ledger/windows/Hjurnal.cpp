/*
 * Shows the journal headers of one fiscal month in eight tabs, with the lines and totals of the
 * selected journal below. Period and tab changes reload the visible list through isi_data; a row
 * change leads to pilihJurnal, which fills the grid. Rows of the first tab also set pilihan_ and
 * barisPilihan_, on which edit and hapus work, and decide which buttons are usable. Other windows
 * are opened through buka, either by the opener handed to the constructor or directly. Deleting a
 * journal continues into the journal window, so that its header can be entered again.
 */
#include "ledger/windows/Hjurnal.h"

#include <algorithm>
#include <numeric>

#include <QAbstractTableModel>
#include <QBrush>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "ledger/windows/Isijurnal.h"
#include "ui/baris_aktif.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"
#include "ui/tanya_tutup.h"

namespace selvantar {
namespace {

// Rows the detail grid shows at least, lines or not.
constexpr int barisDetail = 12;

// Returns the same button, so that creating it and giving it a tip fit in one expression.
QPushButton* denganTip(QPushButton* t, const QString& tip)
{
    t->setToolTip(tip);
    return t;
}

QLineEdit* kotakTotal(const QString& nama, QWidget* induk)
{
    return ui::kotakJumlah(nama, induk);
}

}  // namespace

// The journal headers of one list; "Semua" has the status column and shows journals entered
// by hand in red.
class Hjurnal::Model : public QAbstractTableModel {
public:
    // semua is true for the first tab's model alone; it adds the fifth column and the red rows.
    Model(bool semua, QObject* induk) : QAbstractTableModel(induk), semua_(semua) {}

    void setel(QVector<ledger::KepalaJurnal> kepala)
    {
        beginResetModel();
        kepala_ = std::move(kepala);
        endResetModel();
    }
    const ledger::KepalaJurnal& kepala(int baris) const { return kepala_[baris]; }

    int rowCount(const QModelIndex& induk = {}) const override { return induk.isValid() ? 0 : int(kepala_.size()); }
    int columnCount(const QModelIndex& induk = {}) const override { return induk.isValid() ? 0 : (semua_ ? 5 : 4); }

    // Shared by data and sort, so the order follows exactly the text on screen. The default case
    // is the status column, which exists just when semua_ is set.
    QString teks(int baris, int kolom) const
    {
        const ledger::KepalaJurnal& k = kepala_[baris];
        switch (kolom) {
        case 0: return k.nomor;
        case 1: return k.tanggal.toString(ui::formatTanggal());
        case 2: return k.noRef;
        case 3: return k.keterangan;
        default: return k.status;
        }
    }

    QVariant data(const QModelIndex& i, int peran) const override
    {
        if (!i.isValid())
            return {};
        if (peran == Qt::DisplayRole)
            return teks(i.row(), i.column());
        if (peran == Qt::ForegroundRole && semua_ && olehTangan(kepala_[i.row()]))
            return QBrush(Qt::red);
        return {};
    }

    QVariant headerData(int bagian, Qt::Orientation arah, int peran) const override
    {
        // Tells the header that the first click on a column sorts ascending.
        if (arah == Qt::Horizontal && peran == Qt::InitialSortOrderRole)
            return int(Qt::AscendingOrder);
        if (arah != Qt::Horizontal || peran != Qt::DisplayRole)
            return QAbstractTableModel::headerData(bagian, arah, peran);
        static const char* judul[] = {"Nomor Jurnal", "Tanggal", "Referensi", "Keterangan", "Status"};
        return QString::fromLatin1(judul[bagian]);
    }

    // By the column's text, as the list shows it.
    void sort(int kolom, Qt::SortOrder urutan) override
    {
        // A cleared sort indicator stands for column -1; rejecting it here leaves the rows in the
        // order of their query.
        if (kolom < 0 || kolom >= columnCount())
            return;
        // Each row's text is built once, before sorting, so that comparisons need not format dates
        // again and again.
        QVector<QString> kunci(kepala_.size());
        for (int r = 0; r < kepala_.size(); ++r)
            kunci[r] = teks(r, kolom);
        // Row numbers are sorted instead of the records. With the keys C, A, B in ascending order,
        // urut goes from 0, 1, 2 to 1, 2, 0: old row 1 comes first.
        QVector<int> urut(kepala_.size());
        std::iota(urut.begin(), urut.end(), 0);
        // Descending order swaps the operands and does not negate the result, so equal keys still
        // compare as equal and keep their relative order.
        std::stable_sort(urut.begin(), urut.end(), [&](int a, int b) {
            return urutan == Qt::AscendingOrder ? kunci[a] < kunci[b] : kunci[b] < kunci[a];
        });
        emit layoutAboutToBeChanged();
        QVector<ledger::KepalaJurnal> baru;
        baru.reserve(kepala_.size());
        // Each row number occurs once in urut, so no header is moved from twice. The keys had to
        // be read earlier, as moved headers may be left empty.
        for (int r : urut)
            baru.append(std::move(kepala_[r]));
        kepala_ = std::move(baru);
        emit layoutChanged();
    }

    // Status "e", in either case, marks a journal entered by hand.
    static bool olehTangan(const ledger::KepalaJurnal& k)
    {
        return k.status.compare(QLatin1String("e"), Qt::CaseInsensitive) == 0;
    }

private:
    bool semua_;
    QVector<ledger::KepalaJurnal> kepala_;
};

Hjurnal::Hjurnal(const QSqlDatabase& db, const Sesi& sesi, PembukaJendela bukaJendela, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), bukaJendela_(std::move(bukaJendela))
{
    setObjectName(QStringLiteral("Hjurnal"));
    setWindowTitle(QStringLiteral("Jurnal"));

    auto* kondisi = new QGroupBox(QStringLiteral("Kondisi Fiskal"), this);
    Combo2 = new QComboBox(kondisi);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setToolTip(QStringLiteral("Pilih bulan fiskal"));
    Combo3 = new QComboBox(kondisi);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setToolTip(QStringLiteral("Pilih tahun fiskal"));
    const QDate hariIni = jam::hariIni();
    for (int b = 1; b <= 12; ++b)
        Combo2->addItem(QString::number(b));
    // The current year and the five before it: in 2024 the box runs from 2019 to 2024.
    for (int t = hariIni.year() - 5; t <= hariIni.year(); ++t)
        Combo3->addItem(QString::number(t));
    // Set before the boxes are connected, so choosing today's period here triggers no reading of
    // lists.
    Combo2->setCurrentText(QString::number(hariIni.month()));
    Combo3->setCurrentText(QString::number(hariIni.year()));
    auto* periode = new QHBoxLayout(kondisi);
    periode->addWidget(ui::label(QStringLiteral("Bulan"), kondisi));
    periode->addWidget(Combo2);
    periode->addWidget(ui::label(QStringLiteral("Tahun"), kondisi));
    periode->addWidget(Combo3);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const char* judulTab[] = {"Semua", "Kas", "Pembelian", "Penjualan", "Hutang", "Piutang", "HPP", "Umum"};
    // The loop index is the tab number used everywhere else: in ListView, in model() and, by cast,
    // as the TabJurnal of the query. The order of these titles must therefore match that enum.
    for (int t = 0; t < 8; ++t) {
        auto* v = new QTableView(SSTab1);
        v->setObjectName(QStringLiteral("ListView%1").arg(t + 1));
        v->setModel(new Model(t == 0, v));
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->verticalHeader()->hide();
        v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        v->horizontalHeader()->setStretchLastSection(true);
        // Must precede setSortingEnabled, which sorts at once by the column the indicator names;
        // -1 means none.
        v->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        v->setSortingEnabled(true);
        v->setColumnWidth(0, 110);
        v->setColumnWidth(1, 80);
        v->setColumnWidth(2, 100);
        v->setColumnWidth(3, 260);
        SSTab1->addTab(v, QString::fromLatin1(judulTab[t]));
        ListView[t] = v;
        // t is captured by value, so each list reports its own tab number.
        ui::ikutiBarisAktif(v, [this, t](int baris) { pilihJurnal(t, baris); });
    }

    flexgrid = new QTableWidget(barisDetail, 4, this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setHorizontalHeaderLabels({QStringLiteral("No.Perkiraan"), QStringLiteral("Nama Perkiraan"),
                                         QStringLiteral("Debet"), QStringLiteral("Kredit")});
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->verticalHeader()->hide();
    flexgrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int lebar[] = {1400, 4300, 1700, 1700};
    // Widens the columns with the font, never below the base size. Ten digits measuring 90 pixels
    // give 1.5; the first column is then 1400 / 15 = 93 in whole numbers, times 1.5, cut to 139.
    const double skala = std::max(1.0, flexgrid->fontMetrics().horizontalAdvance(QStringLiteral("0123456789")) / 60.0);
    for (int k = 0; k < 4; ++k)
        flexgrid->setColumnWidth(k, static_cast<int>(lebar[k] / 15 * skala));

    txtdebet = kotakTotal(QStringLiteral("txtdebet"), this);
    txtkredit = kotakTotal(QStringLiteral("txtkredit"), this);
    Label3 = ui::label(angka::standar(0), this, QStringLiteral("Label3"));
    Label3->setStyleSheet(QStringLiteral("color: red;"));
    Text1 = ui::kotak(QStringLiteral("Text1"), this);

    Command1 = denganTip(ui::tombol(QStringLiteral("Command1"), QStringLiteral("Isi Jurnal"), this),
                         QStringLiteral(" Membuat Jurnal baru (manual) "));
    cmdedit = denganTip(ui::tombol(QStringLiteral("cmdedit"), QStringLiteral("Edit Jurnal"), this),
                        QStringLiteral(" Mengedit jurnal manual "));
    Command2 = denganTip(ui::tombol(QStringLiteral("Command2"), QStringLiteral("Hapus Jurnal"), this),
                         QStringLiteral("Mengahpus jurnal yang tidak balance"));
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Hapus Semua Jurnal"), this);
    Command4 = ui::tombol(QStringLiteral("Command4"), QStringLiteral("Import QVX"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    cmdedit->setEnabled(false);
    Command2->setEnabled(false);
    // Both buttons start hidden. Space in txtdebet reveals Command3, and the qvx setting, read at
    // the end of the constructor, decides on Command4.
    Command3->hide();
    Command4->hide();
    // Windows of later parts of the program: present, usable once they are registered.
    Command3->setEnabled(ui::adaJendela(QStringLiteral("HapusJurnal")));
    Command4->setEnabled(ui::adaJendela(QStringLiteral("SimpleClientMain")));

    // ---- layout ----
    auto* atas = new QHBoxLayout;
    atas->addWidget(kondisi);
    atas->addStretch();
    atas->addWidget(ui::label(QStringLiteral("Pencarian Jurnal :"), this));
    atas->addWidget(Text1);

    auto* total = new QHBoxLayout;
    total->addWidget(Label3);
    total->addStretch();
    total->addWidget(ui::label(QStringLiteral("Total"), this));
    total->addWidget(txtdebet);
    total->addWidget(txtkredit);

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addWidget(Command1);
    tombolBawah->addWidget(cmdedit);
    tombolBawah->addWidget(Command2);
    tombolBawah->addWidget(Command3);
    tombolBawah->addWidget(Command4);
    tombolBawah->addStretch();
    tombolBawah->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(SSTab1, 3);
    tata->addWidget(flexgrid, 2);
    tata->addLayout(total);
    tata->addLayout(tombolBawah);
    resize(820, 640);

    ui::pasangEnterSebagaiTab(this, {Text1});

    ui::batasiIsian(this);
    // A key press in this box has to reach eventFilter, which reveals Command3.
    txtdebet->installEventFilter(this);

    // ---- behaviour ----
    connect(Combo2, &QComboBox::currentIndexChanged, this, &Hjurnal::isiSemua);
    connect(Combo3, &QComboBox::currentIndexChanged, this, &Hjurnal::isiSemua);
    connect(SSTab1, &QTabWidget::currentChanged, this, &Hjurnal::gantiTab);
    connect(Text1, &QLineEdit::returnPressed, this, [this] {
        const QString teks = Text1->text();
        Text1->clear();
        cari(teks);
    });
    connect(Command1, &QPushButton::clicked, this,
            [this] { jurnal_ = qobject_cast<Isijurnal*>(buka(QStringLiteral("Isijurnal"))); });
    connect(cmdedit, &QPushButton::clicked, this, &Hjurnal::edit);
    connect(Command2, &QPushButton::clicked, this, &Hjurnal::hapus);
    // The register closes itself once the other window has opened; when buka returns null it
    // stays.
    connect(Command3, &QPushButton::clicked, this, [this] {
        if (buka(QStringLiteral("HapusJurnal")))
            close();
    });
    connect(Command4, &QPushButton::clicked, this, [this] { buka(QStringLiteral("SimpleClientMain")); });
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // The tabs were added before currentChanged was connected, so the first list has to be loaded
    // explicitly.
    isi_data(0);
    try {
        Command4->setVisible(pengaturan::aktif(db_, QStringLiteral("qvx")));
    } catch (const Galat&) {
        // the setting cannot be read: the button stays hidden
    }
}

// The cast holds because the constructor gives each of the eight views a Model; tab must be 0 to
// 7.
Hjurnal::Model* Hjurnal::model(int tab) const { return static_cast<Model*>(ListView[tab]->model()); }

// Reads one tab's list for the chosen month and year. After a failed query kepala is still empty,
// so the message is followed by an empty list and not by rows of another period.
void Hjurnal::isi_data(int tab)
{
    QVector<ledger::KepalaJurnal> kepala;
    try {
        kepala = ledger::daftarJurnal(db_, Combo2->currentText().toInt(), Combo3->currentText().toInt(),
                                      static_cast<ledger::TabJurnal>(tab));
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
    // A refilled list is in the order of its query until a heading is clicked again.
    ListView[tab]->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    model(tab)->setel(std::move(kepala));
}

void Hjurnal::isiSemua()
{
    // Every list follows the period; a hidden tab's list is refilled anyway when it is shown,
    // so only the one in view is read now.
    isi_data(SSTab1->currentIndex());
}

void Hjurnal::segarkanDaftar()
{
    const int tab = SSTab1->currentIndex();
    const QModelIndex kini = ListView[tab]->currentIndex();
    // The journal is remembered by number, not by row, since rows can shift on a reload: one that
    // was in row 3 may come back in row 5. The number is copied because isi_data replaces the
    // record it comes from.
    const QString nomor = kini.isValid() ? model(tab)->kepala(kini.row()).nomor : QString();
    isi_data(tab);
    for (int r = 0; !nomor.isEmpty() && r < model(tab)->rowCount(); ++r)
        if (model(tab)->kepala(r).nomor == nomor) {
            // The list shows the row it is moved to.
            ListView[tab]->setCurrentIndex(model(tab)->index(r, 0));
            return;
        }
    // Reached when nothing was selected or the journal is no longer in the list; the grid must not
    // go on showing its lines.
    kosongkanDetail();
}

void Hjurnal::gantiTab(int tab)
{
    isi_data(tab);
    kosongkanDetail();
}

void Hjurnal::kosongkanDetail()
{
    flexgrid->clearContents();
    // Shrinks the grid again after a long journal had stretched it.
    flexgrid->setRowCount(barisDetail);
    txtdebet->setText(angka::standar(0));
    txtkredit->setText(angka::standar(0));
}

// Fills the grid with the lines of one journal and adds up its totals. The range test also turns
// away -1, the row number of an invalid index.
void Hjurnal::pilihJurnal(int tab, int baris)
{
    if (tab < 0 || tab >= 8 || baris < 0 || baris >= model(tab)->rowCount())
        return;
    const ledger::KepalaJurnal kepala = model(tab)->kepala(baris);
    QList<ledger::BarisJurnal> garis;
    try {
        garis = ledger::barisJurnal(db_, kepala.nomor);
    } catch (const Galat&) {
        return;
    }
    flexgrid->clearContents();
    // Leaves at least four blank rows below the lines: 5 lines give 12 rows, 10 lines give 14.
    flexgrid->setRowCount(std::max<int>(barisDetail, int(garis.size()) + 4));
    double debet = 0;
    double kredit = 0;
    for (int r = 0; r < garis.size(); ++r) {
        const ledger::BarisJurnal& b = garis[r];
        const QString isi[] = {b.perkiraan, b.deskripsi, angka::standar(b.debet), angka::standar(b.kredit)};
        for (int k = 0; k < 4; ++k) {
            auto* item = new QTableWidgetItem(isi[k]);
            if (k >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item; clearContents deletes it at the next
            // selection.
            flexgrid->setItem(r, k, item);
        }
        // The totals add the amounts as shown.
        debet += angka::bulat2(b.debet);
        // The same rounded sums go to gerbangJurnal below, so the balance is judged on the figures
        // the user sees.
        kredit += angka::bulat2(b.kredit);
    }
    txtdebet->setText(angka::standar(debet));
    txtkredit->setText(angka::standar(kredit));
    // The other tabs just display a journal; edit and hapus work on the one last selected in the
    // first tab.
    if (tab != 0)
        return;

    pilihan_ = kepala.nomor;
    // The lines as read here are kept, because hapus passes them on to hapusBarisJurnal together
    // with the number.
    barisPilihan_ = garis;
    // Sums and status together decide whether the journal may be edited or deleted; Label3 shows
    // the difference when the two sides do not balance.
    const ledger::Gerbang g = ledger::gerbangJurnal(debet, kredit, kepala.status);
    cmdedit->setEnabled(g.edit);
    Command2->setEnabled(g.hapus);
    Label3->setVisible(g.tidakSeimbang);
    if (g.tidakSeimbang)
        Label3->setText(angka::standar(g.selisih));
}

void Hjurnal::cari(const QString& teks)
{
    // Has to come first: leaving another tab triggers gantiTab, which loads the period's list into
    // the first tab. Done after the search, it would overwrite the results.
    SSTab1->setCurrentIndex(0);
    QVector<ledger::KepalaJurnal> kepala;
    try {
        kepala = ledger::cariJurnal(db_, teks);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
    ListView[0]->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Replaces the period's list with the hits; a failed search leaves it empty.
    model(0)->setel(std::move(kepala));
}

// Space in the debit total reveals Command3. The key is not swallowed but goes on to the box.
bool Hjurnal::eventFilter(QObject* objek, QEvent* peristiwa)
{
    if (objek == txtdebet && peristiwa->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(peristiwa)->key() == Qt::Key_Space)
        Command3->show();
    return QWidget::eventFilter(objek, peristiwa);
}

// Opens a window by name and returns it, or null when it was refused or could not be built. An
// opener given to the constructor takes over the whole job, including atur and nilai.
QWidget* Hjurnal::buka(const QString& nama, const std::function<void(QWidget*)>& atur, const QVariantMap& nilai)
{
    if (bukaJendela_)
        return bukaJendela_(nama, atur, nilai);
    // On its own: the journal window it opened is brought forward while it is open.
    if (!ui::bolehBuka(nama, {&sesi_, this, nilai}))
        return nullptr;
    const bool jurnal = nama == QLatin1String("Isijurnal");
    QWidget* w = jurnal ? static_cast<QWidget*>(jurnal_.data()) : nullptr;
    if (!w) {
        // Created without a parent, so the window stands by itself; WA_DeleteOnClose below is what
        // frees it.
        w = jurnal ? new Isijurnal(db_, sesi_) : ui::buatJendela(nama, {&sesi_, nullptr, nilai});
        if (!w)
            return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Runs before show, so the window appears with its content in place; a journal window already
    // open is set up again the same way.
    if (atur)
        atur(w);
    w->show();
    w->raise();
    if (jurnal)
        jurnal_ = qobject_cast<Isijurnal*>(w);
    return w;
}

void Hjurnal::edit()
{
    if (pilihan_.isEmpty())
        return;
    ledger::JurnalEdit jurnal;
    try {
        // The journal is read from the database again, not taken from the grid; if that fails, no
        // window opens.
        jurnal = ledger::muatEdit(db_, sesi_.userId, pilihan_);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return;
    }
    // The lambda refers to the local jurnal, so it has to run before edit returns, as it does in
    // buka's own branch.
    bukaJurnal(QStringLiteral("edit"), [&jurnal](Isijurnal& j) { j.mulaiEdit(jurnal); });
}

// The journal window to edit or re-enter a journal: it serves the register's right, not the
// right to make a new journal.
void Hjurnal::bukaJurnal(const QString& mode, const std::function<void(Isijurnal&)>& mulai)
{
    // When the user refuses to discard unsaved lines, mulai is skipped and the window comes
    // forward with its old content.
    jurnal_ = qobject_cast<Isijurnal*>(buka(
        QStringLiteral("Isijurnal"),
        [&mulai](QWidget* w) {
            // An open journal window with lines not saved asks before they are replaced.
            if (auto* j = qobject_cast<Isijurnal*>(w); j && ui::bolehBuangIsian(j))
                mulai(*j);
        },
        {{QStringLiteral("mode"), mode}}));
}

void Hjurnal::hapus()
{
    if (pilihan_.isEmpty())
        return;
    if (!ui::konfirmasi(this,
                        QStringLiteral(" Setelah jurnal dihapus, Anda dianjurkan untuk mengisi kembali\n"
                                       " dengan jurnal yang Anda anggap benar. Apakah ingin dilanjutkan ? "),
                        QStringLiteral("PESAN"))) {
        // Declining switches the button off until a row selected in the first tab enables it
        // again.
        Command2->setEnabled(false);
        return;
    }
    // Declared outside the save step because the header is needed after it, to start the re-entry.
    ledger::KepalaJurnal kepala;
    const bool terhapus = ui::jalankanSimpan(
        this,
        [&] {
            Simpanan s(db_, sesi_.userId);
            kepala = ledger::hapusBarisJurnal(s, pilihan_, barisPilihan_);
            // Reached only when the deletion did not throw.
            s.selesai();
        },
        QString());
    if (!terhapus)
        return;
    // Opens the journal window with the header of the journal just deleted, for its lines to be
    // entered anew.
    bukaJurnal(QStringLiteral("isiulang"), [&kepala](Isijurnal& j) { j.mulaiIsiUlang(kepala); });
}

}  // namespace selvantar
