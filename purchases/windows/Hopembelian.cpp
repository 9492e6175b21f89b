/*
 * Lists purchase orders in three tabs over a range of dates, shows the selected order's lines and
 * totals, and passes that order on to be picked, edited, deleted, closed or printed again. Each
 * tab has its own ModelOrderBeli, which isi() fills with one query and which holds the rows until
 * the next load. The tab on show and its current row are the shared state: terpilih() turns them
 * into an order number, and the actions start from it. A reload resets the model and with it the
 * current row, so the slots that reload also blank the detail.
 */
#include "purchases/windows/Hopembelian.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QColor>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "core/dokumen.h"
#include "core/jam.h"
#include "core/menu_utama.h"
#include "ui/jendela_utama.h"
#include "ui/pembuka.h"
#include "platform/report/pratinjau.h"
#include "purchases/cetak_beli.h"
#include "purchases/windows/TPembelian.h"
#include "ui/baris_aktif.h"
#include "ui/kontrol.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// Divides the column widths in tampil_detail(), which are in twips, by integer division: 1200
// gives 80 pixels, 400 gives 26.
constexpr int twipsPerPikselDaftar = 15;

QString teksTanggal(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

}  // namespace

// One tab's orders, read by one query; the open tab paints the orders due today.
class ModelOrderBeli : public QAbstractTableModel {
public:
    ModelOrderBeli(bool catHariIni, QObject* induk) : QAbstractTableModel(induk), catHariIni_(catHariIni) {}

    // Replaces all rows at once. The reset makes attached views drop their current row, so
    // terpilih() is empty until a row is chosen again. `hariIni` is kept with the rows: the
    // highlight follows the day of the last load, not the clock, and a window left open past
    // midnight changes colour only at the next reload.
    void setel(QVector<order_beli::RingkasOrder> baris, const QDate& hariIni)
    {
        beginResetModel();
        baris_ = std::move(baris);
        hariIni_ = hariIni;
        endResetModel();
    }
    // `r` must be an existing row; it is not checked here. terpilih() takes it from a valid index
    // of the view on this model.
    const order_beli::RingkasOrder& order(int r) const { return baris_[r]; }
    // True only in a model built with `catHariIni`, and only for a delivery date equal to the day
    // of the load; an overdue order is not painted.
    bool dicat(int r) const { return catHariIni_ && baris_[r].tglKirim == hariIni_; }

    // A table has no child rows, so a valid parent gets 0, as the Qt model contract asks; the same
    // holds for the columns.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(baris_.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 7; }

    QVariant data(const QModelIndex& i, int peran) const override
    {
        // The row is read before the role is looked at, so the index must be valid, as it is when
        // a view asks.
        const order_beli::RingkasOrder& o = baris_[i.row()];
        if (peran == Qt::BackgroundRole)
            return dicat(i.row()) ? QVariant(QColor(128, 255, 128)) : QVariant();
        // Columns 3 and 4 are the two amounts, Total and Uang Muka; the numbers here must move
        // along if the columns in the switch are reordered.
        if (peran == Qt::TextAlignmentRole && (i.column() == 3 || i.column() == 4))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (peran != Qt::DisplayRole)
            return {};
        switch (i.column()) {
        case 0: return o.noPo;
        case 1: return teksTanggal(o.tanggal);
        case 2: return o.namaPemasok;
        case 3: return angka::standar(o.totals);
        case 4: return angka::standar(o.uangMuka2);
        case 5: return teksTanggal(o.tglKirim);
        case 6: return o.keterangan;
        }
        return {};
    }

    QVariant headerData(int bagian, Qt::Orientation arah, int peran) const override
    {
        // Seven titles in the order of the switch in data(). A new column has to be added here, in
        // columnCount(), in the bound below and in that switch together.
        static const char* judul[] = {"No. Order", "Tanggal", "Nama Pemasok", "Total", "Uang Muka", "Tgl. Kirim",
                                      "Keterangan"};
        if (arah == Qt::Horizontal && peran == Qt::DisplayRole && bagian >= 0 && bagian < 7)
            return QString::fromLatin1(judul[bagian]);
        return QAbstractTableModel::headerData(bagian, arah, peran);
    }

private:
    bool catHariIni_;
    QVector<order_beli::RingkasOrder> baris_;
    QDate hariIni_;
};

Hopembelian::Hopembelian(const QSqlDatabase& db, const Sesi& sesi, TPembelian* pembelian, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), pembelian_(pembelian)
{
    setObjectName(QStringLiteral("Hopembelian"));
    setWindowTitle(QStringLiteral("Order Pembelian"));

    auto* Frame1 = new QGroupBox(QStringLiteral("Kisaran Tanggal Kirim"), this);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), Frame1);
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), Frame1);
    Text1 = ui::kotakTanggal(QStringLiteral("Text1"), DTPicker1, Frame1);
    Text2 = ui::kotakTanggal(QStringLiteral("Text2"), DTPicker2, Frame1);
    // The two text boxes stay hidden and out of the layout; the range for the queries is read from
    // the pickers.
    Text1->hide();
    Text2->hide();
    auto* tataTanggal = new QHBoxLayout(Frame1);
    tataTanggal->addWidget(ui::label(QStringLiteral("Dari"), Frame1));
    tataTanggal->addWidget(DTPicker1);
    tataTanggal->addWidget(ui::label(QStringLiteral("Sampai"), Frame1));
    tataTanggal->addWidget(DTPicker2);
    tataTanggal->addStretch();

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Addresses of the members, so that the loop can store each view it makes. The position in
    // these arrays is at once the tab index, the index in `model_` and the value of
    // order_beli::Tab, so the three arrays must keep the enum's order.
    QTableView** list[] = {&ListView1, &ListView2, &ListView3};
    const char* nama[] = {"ListView1", "ListView2", "ListView3"};
    const char* judul[] = {"Belum Dikirim", "Sudah Dikirim", "Kadaluwarsa"};
    for (int i = 0; i < 3; ++i) {
        auto* v = new QTableView(SSTab1);
        v->setObjectName(QString::fromLatin1(nama[i]));
        // Only the first tab's model paints today's orders. The models belong to this window, not
        // to their views, and are freed with it.
        model_[i] = new ModelOrderBeli(i == 0, this);
        v->setModel(model_[i]);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->verticalHeader()->hide();
        v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 6);
        v->horizontalHeader()->setStretchLastSection(true);
        ui::kolomMengikutiIsi(v);
        SSTab1->addTab(v, QString::fromLatin1(judul[i]));
        *list[i] = v;
        // The row passed in is ignored: tampilkanOrder() asks terpilih() for the current row of
        // the tab on show.
        ui::ikutiBarisAktif(v, [this](int) { tampilkanOrder(); });
    }

    flexgrid = new QTableWidget(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->verticalHeader()->hide();

    txttotal = ui::kotakJumlah(QStringLiteral("txttotal"), this);
    txtbiaya = ui::kotakJumlah(QStringLiteral("txtbiaya"), this);
    totals = ui::kotakJumlah(QStringLiteral("totals"), this);
    auto* Frame3 = new QGroupBox(QStringLiteral("Bayar di Muka"), this);
    txtuangmuka = ui::kotakJumlah(QStringLiteral("txtuangmuka"), Frame3);
    txtsisa = ui::kotakJumlah(QStringLiteral("txtsisa"), Frame3);
    auto* tataMuka = new QGridLayout(Frame3);
    tataMuka->addWidget(ui::label(QStringLiteral("Uang Muka"), Frame3), 0, 0);
    tataMuka->addWidget(txtuangmuka, 0, 1);
    tataMuka->addWidget(ui::label(QStringLiteral("Sisa"), Frame3), 1, 0);
    tataMuka->addWidget(txtsisa, 1, 1);
    auto* tataTotal = new QGridLayout;
    tataTotal->addWidget(ui::label(QStringLiteral("Total "), this), 0, 0);
    tataTotal->addWidget(txttotal, 0, 1);
    tataTotal->addWidget(ui::label(QStringLiteral("Biaya Kirim"), this), 1, 0);
    tataTotal->addWidget(txtbiaya, 1, 1);
    tataTotal->addWidget(ui::label(QStringLiteral("Total Seluruhnya"), this), 2, 0);
    tataTotal->addWidget(totals, 2, 1);

    cmdpilih = ui::tombol(QStringLiteral("cmdpilih"), QStringLiteral("Pilih"), this);
    cmdkoreksi = ui::tombol(QStringLiteral("cmdkoreksi"), QStringLiteral("Edit"), this);
    cmdhapus = ui::tombol(QStringLiteral("cmdhapus"), QStringLiteral("Hapus"), this);
    cmdtutup = ui::tombol(QStringLiteral("cmdtutup"), QStringLiteral("Tutup Order"), this);
    cmd_cetak = ui::tombol(QStringLiteral("cmd_cetak"), QStringLiteral("Cetak Ulang"), this);
    cmd_cetak2 = ui::tombol(QStringLiteral("cmd_cetak2"), QStringLiteral("Cetak Ulang"), this);
    cmd_cetak3 = ui::tombol(QStringLiteral("cmd_cetak3"), QStringLiteral("Cetak Ulang"), this);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Keluar"), this);
    // The first tab is on show at the start and gantiTab() is not connected yet, so the print
    // buttons of the other two tabs are hidden by hand here.
    cmd_cetak2->hide();
    cmd_cetak3->hide();

    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Frame3);
    bawah->addStretch();
    bawah->addLayout(tataTotal);
    auto* tombolBawah = new QHBoxLayout;
    for (QPushButton* t : {cmdpilih, cmdkoreksi, cmdhapus, cmdtutup, cmd_cetak, cmd_cetak2, cmd_cetak3})
        tombolBawah->addWidget(t);
    tombolBawah->addStretch();
    tombolBawah->addWidget(Command1);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Frame1);
    tata->addWidget(SSTab1, 2);
    tata->addWidget(flexgrid, 1);
    tata->addLayout(bawah);
    tata->addLayout(tombolBawah);

    // Every open order shows as the list opens, overdue or due later.
    std::pair<QDate, QDate> rentang{jam::hariIni(), jam::hariIni()};
    ui::jalankanAtauLapor(this, [&] { rentang = utama::rentangKirimTerbuka(db_, utama::Order::Beli, jam::hariIni()); });
    // The dates are set before the signals are connected; otherwise each setDate that changes a
    // date would run gantiTanggal() and read all three lists.
    DTPicker1->setDate(rentang.first);
    DTPicker2->setDate(rentang.second);
    connect(DTPicker1, &QDateEdit::dateChanged, this, &Hopembelian::gantiTanggal);
    connect(DTPicker2, &QDateEdit::dateChanged, this, &Hopembelian::gantiTanggal);
    connect(SSTab1, &QTabWidget::currentChanged, this, &Hopembelian::gantiTab);
    connect(cmdpilih, &QPushButton::clicked, this, &Hopembelian::pilih);
    connect(cmdkoreksi, &QPushButton::clicked, this, &Hopembelian::koreksi);
    connect(cmdhapus, &QPushButton::clicked, this, &Hopembelian::hapusOrder);
    connect(cmdtutup, &QPushButton::clicked, this, &Hopembelian::tutupOrder);
    for (QPushButton* t : {cmd_cetak, cmd_cetak2, cmd_cetak3})
        connect(t, &QPushButton::clicked, this, &Hopembelian::cetakUlang);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    // Only the open tab is filled now; gantiTab() reads each of the others when it is brought up.
    isi_data();
    tampil_detail();
    kosongkanDetail();
    resize(900, 600);
    ui::batasiIsian(this);
}

Hopembelian::~Hopembelian() = default;

// A plain cast of the tab's position, valid as long as the tabs are added in the order of the
// enum's values.
order_beli::Tab Hopembelian::tab() const { return order_beli::Tab(SSTab1->currentIndex()); }

QTableView* Hopembelian::list(order_beli::Tab t) const
{
    QTableView* v[] = {ListView1, ListView2, ListView3};
    return v[int(t)];
}

// Loads one tab for the range in the pickers. When the read fails, `baris` is still empty and the
// tab is emptied rather than left with rows of an earlier range. The buttons are then set for the
// tab on show, which need not be `t`.
void Hopembelian::isi(order_beli::Tab t)
{
    QVector<order_beli::RingkasOrder> baris;
    ui::jalankanAtauLapor(this, [&] { baris = order_beli::daftar(db_, t, DTPicker1->date(), DTPicker2->date()); });
    model_[int(t)]->setel(std::move(baris), jam::hariIni());
    aturTombol();
}

void Hopembelian::isi_data() { isi(order_beli::Tab::BelumDikirim); }
void Hopembelian::isi_data2() { isi(order_beli::Tab::SudahDikirim); }
void Hopembelian::isi_data3() { isi(order_beli::Tab::Kadaluwarsa); }

// Each call also sets the buttons, some of them while the tab on show may still hold its old rows;
// the last call comes after all three loads, so its result is the one that stands.
void Hopembelian::segarkanDaftar()
{
    isi_data();
    isi_data2();
    isi_data3();
}

// The buttons of the tab on show: picks on the open tab while it holds orders, delete on the
// other two, closing on every tab (a received order may still hold a down payment from before
// receipts gave it to the supplier).
void Hopembelian::aturTombol()
{
    const order_beli::Tab t = tab();
    // Rows in the list are enough, a selected one is not needed: the action slots themselves
    // return when terpilih() is empty.
    const bool ada = model_[int(t)]->rowCount() > 0;
    const bool terbuka = t == order_beli::Tab::BelumDikirim;
    cmdpilih->setEnabled(terbuka && ada);
    cmdkoreksi->setEnabled(terbuka && ada);
    cmdhapus->setEnabled(!terbuka && ada);
    cmdtutup->setEnabled(ada);
}

// The reload drops the current row in every list, so the detail of the order shown before has to
// go too.
void Hopembelian::gantiTanggal()
{
    segarkanDaftar();
    kosongkanDetail();
}

void Hopembelian::gantiTab()
{
    // Read again at every change of tab: the list may never have been filled, or may be older than
    // a deletion made on another tab, which reloads only its own.
    isi(tab());
    cmd_cetak->setVisible(tab() == order_beli::Tab::BelumDikirim);
    cmd_cetak2->setVisible(tab() == order_beli::Tab::SudahDikirim);
    cmd_cetak3->setVisible(tab() == order_beli::Tab::Kadaluwarsa);
    kosongkanDetail();
}

// Sets titles and widths of the detail grid. It may be called repeatedly, since the table deletes
// the header item it replaces. A width of 0 hides a column: unit price and line total (5 and 6)
// are hidden but still filled by tampilkanOrder(), so the positions of the later columns hold.
void Hopembelian::tampil_detail()
{
    static const char* judul[] = {"No.",   "Kode",      "Nama Barang", "Jml Order", "Satuan", "Harga Satuan",
                                  "Total", "Jml Kirim", "Satuan",      "Sisa",      "Satuan"};
    static const int lebar[] = {400, 1200, 1500, 900, 1200, 0, 0, 900, 1200, 900, 1200};
    flexgrid->setColumnCount(11);
    for (int k = 0; k < 11; ++k) {
        flexgrid->setHorizontalHeaderItem(k, new QTableWidgetItem(QString::fromLatin1(judul[k])));
        flexgrid->setColumnHidden(k, lebar[k] == 0);
        if (lebar[k] > 0)
            flexgrid->setColumnWidth(k, lebar[k] / twipsPerPikselDaftar);
    }
}

void Hopembelian::kosongkanDetail()
{
    flexgrid->clearContents();
    flexgrid->setRowCount(0);
    tampil_detail();
    for (QLineEdit* k : {txtuangmuka, txtsisa, txtbiaya, txttotal, totals})
        k->setText(angka::standar(0));
}

// The order number in the current row of the tab on show, or an empty string when there is none,
// as after a reload.
QString Hopembelian::terpilih() const
{
    QTableView* v = list(tab());
    const QModelIndex i = v->currentIndex();
    if (!i.isValid())
        return {};
    return model_[int(tab())]->order(i.row()).noPo;
}

// Asks the open tab's model whatever tab is on show; `baris` must be one of its rows.
bool Hopembelian::dicatHariIni(int baris) const { return model_[0]->dicat(baris); }

// Shows the current order below the lists. Header and lines are both read before any field is
// touched, so a failure of the second read cannot leave one order's totals above another's lines.
// With no current row, or an order that no longer exists, the display also stays as it was.
void Hopembelian::tampilkanOrder()
{
    const QString noPo = terpilih();
    if (noPo.isEmpty())
        return;
    std::optional<order_beli::KepalaOrder> k;
    QVector<order_beli::BarisTersimpan> baris;
    try {
        k = order_beli::bacaKepala(db_, noPo);
        baris = order_beli::bacaBaris(db_, noPo);
    } catch (const Galat&) {
        return;  // a failed read keeps what is shown
    }
    if (!k)
        return;
    txttotal->setText(angka::standar(k->total));
    txtbiaya->setText(angka::standar(k->biayaKirim));
    totals->setText(angka::standar(k->totals));
    txtuangmuka->setText(angka::standar(k->uangMuka2));
    // What is left after the down payment: totals of 1,000,000 with uangMuka2 of 250,000 show
    // 750,000.
    txtsisa->setText(angka::standar(k->totals - k->uangMuka2));
    flexgrid->clearContents();
    flexgrid->setRowCount(int(baris.size()));
    tampil_detail();
    for (int r = 0; r < baris.size(); ++r) {
        const order_beli::BarisTersimpan& b = baris[r];
        // Eleven cells in the order of the titles in tampil_detail(), hidden ones included.
        const QStringList sel = {QString::number(r + 1),        b.kode,
                                 b.nama,                        angka::kuantitas(b.jumlahOrder, 6),
                                 b.satuan1,                     angka::standar(b.harga),
                                 angka::standar(b.total),       angka::kuantitas(b.jumlahTerima, 6),
                                 b.satuan2,                     QString::number(b.sisa),
                                 b.satuan3};
        for (int c = 0; c < sel.size(); ++c)
            flexgrid->setItem(r, c, new QTableWidgetItem(sel[c]));
    }
    // Narrows what aturTombol() allowed by row count alone: whether this order may be edited
    // depends on its lines. The test on the tab keeps the button disabled on the other two, where
    // editing is not offered.
    if (tab() == order_beli::Tab::BelumDikirim)
        cmdkoreksi->setEnabled(order_beli::bolehEdit(baris));
}

// The purchase window the picks fill: the opener, an open one, or a new one shown now.
TPembelian* Hopembelian::jendelaPembelian()
{
    if (pembelian_)
        return pembelian_;
    // Inside the main window: its purchase window, opened there as its menu opens it when there
    // is none, never as a window of its own behind it.
    if (ui::JendelaUtama* utama = utamaDari(this))
        return pembelian_ = qobject_cast<TPembelian*>(utama->bukaJendela(QStringLiteral("TPembelian")));
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<TPembelian*>(w)) {
            pembelian_ = t;
            return t;
        }
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    if (QWidget* w = ui::buatJendela(QStringLiteral("TPembelian"), k)) {
        // This window has no main window to manage it, so it deletes itself when closed.
        w->setAttribute(Qt::WA_DeleteOnClose);
        pembelian_ = qobject_cast<TPembelian*>(w);
    }
    return pembelian_;
}

// Hands the selected order to the purchase window, shown first; `langkah` is the pick.
bool Hopembelian::serahkan(bool (TPembelian::*langkah)(const QString&))
{
    const QString noPo = terpilih();
    if (noPo.isEmpty())
        return false;
    TPembelian* t = jendelaPembelian();
    if (!t)
        return false;
    t->show();
    t->raise();
    return (t->*langkah)(noPo);
}

void Hopembelian::pilih()
{
    if (serahkan(&TPembelian::terimaOrder))
        close();
}

void Hopembelian::koreksi()
{
    if (serahkan(&TPembelian::muatOrder))
        close();
}

void Hopembelian::hapusOrder()
{
    // Taken before the question, so the order confirmed is the order deleted.
    const QString noPo = terpilih();
    if (noPo.isEmpty())
        return;
    if (!ui::konfirmasi(this, order_beli::pesanHapus(), QStringLiteral("Konfirmasi")))
        return;
    // On failure the list and detail stay as they are; only a completed deletion clears the detail
    // and reloads this tab.
    if (!ui::jalankanAtauLapor(this, [&] { order_beli::hapus(db_, sesi_.userId, noPo, tab()); }))
        return;
    kosongkanDetail();
    isi(tab());
}

// "Tutup Order": the selected order's rest will not be received; its unused down payment becomes
// the supplier's credit, which "Pembayaran Hutang" sets off.
void Hopembelian::tutupOrder()
{
    const QString noPo = terpilih();
    if (noPo.isEmpty())
        return;
    std::optional<order_beli::KepalaOrder> k;
    // The header is read afresh for the question; a failed read or an order that is gone ends
    // here, before anything is asked.
    if (!ui::jalankanAtauLapor(this, [&] { k = order_beli::bacaKepala(db_, noPo); }) || !k)
        return;
    if (!ui::konfirmasi(this, dokumen::tanyaTutupOrder(noPo, QStringLiteral("diterima"), k->uangMuka, k->namaPemasok),
                        QStringLiteral("Konfirmasi")))
        return;
    // Passes on the same `uangMuka` the question named, so the save works with the amount the user
    // agreed to, not with one read later.
    if (!ui::jalankanSimpan(
            this, [&] { order_beli::tutup(db_, sesi_.userId, noPo, tab(), k->uangMuka, jam::hariIni()); }))
        return;
    kosongkanDetail();
    // All three lists are read again, unlike after a deletion, which touches only the tab on show.
    segarkanDaftar();
}

// "Cetak Ulang" of the tab on show: the selected order's slip; with none selected, as with an
// order that is gone, "Data Tidak Ditemukan!".
void Hopembelian::cetakUlang()
{
    ui::jalankanAtauLapor(this, [&] {
        // The slip is built before the preview is called, so when building it fails no preview
        // opens and the error is handled by the wrapper.
        platform::laporan::tampilkan(this, pembelian::cetakOrder(db_, terpilih(), pembelian::bacaLabelBiaya(db_).biaya));
    });
}

}  // namespace selvantar
