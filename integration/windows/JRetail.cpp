/*
 * Shows the cashier's pending sales one day at a time and takes the chosen day through its two
 * preparations into the import. Choosing a day asks for both preparations again in `persiapan_`
 * and reloads the day grid together with `kodeHari_`, the sale codes in row order, by which a row
 * finds its lines and the import learns which sales were on view. `updateKartu` and `cekData` each
 * settle one preparation, and `imporJurnal` refuses to run until both are settled. These three go
 * through `jalankanPerintah`, which keeps a second command from starting meanwhile. After a
 * successful import `setelahImpor` empties the window and chooses the first day still listed.
 */
#include "integration/windows/JRetail.h"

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
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "ui/pembuka.h"
#include "integration/windows/model_kasir.h"
#include "masterdata/kartu_barang.h"
#include "masterdata/windows/kendali.h"
#include "platform/report/format.h"
#include "ui/baris_aktif.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

using ui::label;
using ui::tombol;

// Twips to pixels at the screen's usual 15 twips a pixel.
int piksel(int twip) { return twip / 15; }

QString teksHari(const QDate& hari) { return ui::teksTanggal(hari); }

// A stored sale date as the grid shows it: its day, or the text as stored when it is no date.
QString teksTanggalSimpan(const QVariant& nilai)
{
    // The first ten characters hold the ISO date, so "2025-03-01 10:00:00" is read as 1 March
    // 2025. A null value gives an empty text, which is no date, and the cell stays blank.
    const QDate hari = QDate::fromString(nilai.toString().left(10), Qt::ISODate);
    return hari.isValid() ? teksHari(hari) : nilai.toString();
}

// The titles stand in the order in which `tampil_hari` appends the values of a row; a column added
// or moved here has to be added or moved there and in `lebarHari` too.
const QStringList judulHari = {QStringLiteral("KD_COUNTER"), QStringLiteral("Kode Transaksi"),
                               QStringLiteral("Tanggal"),    QStringLiteral("kdPelanggan"),
                               QStringLiteral("Pelanggan"),  QStringLiteral("Total"),
                               QStringLiteral("Cara Bayar"), QStringLiteral("status"),
                               QStringLiteral("status2"),    QStringLiteral("kembalidisc"),
                               QStringLiteral("voucher")};
// Widths in twips by column position. There are seven for eleven columns: the zeros hide
// `KD_COUNTER` and `kdPelanggan`, while `status` and the columns after it are not touched by
// `aturLebar`.
const int lebarHari[] = {0, 1500, 1200, 0, 2250, 1400, 1000};

// The order matches the rows built in `tampilkanBaris`. The last two columns carry the same amount
// in two formats, first through `angka::standar`, then through `polos`.
const QStringList judulDetail = {QStringLiteral("id."),    QStringLiteral("Kode trans"), QStringLiteral("Kode"),
                                 QStringLiteral("Nama Barang"), QStringLiteral("Jumlah"), QStringLiteral("Satuan"),
                                 QStringLiteral("Harga"),  QStringLiteral("Total"),      QStringLiteral("total")};
// Eight widths for nine columns: the id and the sale code are hidden, and the closing `total`
// column is left as the grid has it.
const int lebarDetail[] = {0, 0, 1000, 2300, 700, 800, 1100, 1400};

QString polos(double v) { return angka::kuantitas(v); }

// The column widths of a grid, the first time only; a width of 0 hides its column.
template <std::size_t N>
void aturLebar(QTableView* grid, QCheckBox* sudah, const int (&lebar)[N])
{
    // The check box is the memory of having run, so widths changed after the first load are not
    // reset when the grid is filled again.
    if (sudah->isChecked())
        return;
    // N comes from the array itself, so the loop ends with the listed widths even where the grid
    // has more columns.
    for (std::size_t k = 0; k < N; ++k) {
        grid->setColumnHidden(static_cast<int>(k), lebar[k] == 0);
        if (lebar[k] > 0)
            grid->setColumnWidth(static_cast<int>(k), kendali::lebarTwip(grid, lebar[k]));
    }
    sudah->setChecked(true);
}

}  // namespace

// Creates the widgets, lays them out, loads the first data and connects the signals last. Each
// widget and model has a parent inside the window, so Qt deletes them along with it.
JRetail::JRetail(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk),
      db_(db),
      sesi_(sesi),
      modelHari_(new ModelKasir(judulHari, this)),
      modelDetail_(new ModelKasir(judulDetail, this))
{
    setObjectName(QStringLiteral("JRetail"));
    setWindowTitle(QStringLiteral("Transaksi Selvantar Cashier"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label3 = label(QStringLiteral("Import Jurnal dari Selvantar Cashier"), Frame1, QStringLiteral("Label3"));
    QFont besar = Label3->font();
    besar.setBold(true);
    besar.setPointSize(besar.pointSize() + 3);
    Label3->setFont(besar);

    Label1 = label(QStringLiteral("Header Jurnal :"), Frame1, QStringLiteral("Label1"));
    txtket = ui::kotak(QStringLiteral("txtket"), Frame1);

    Label13 = label(QStringLiteral("Tanggal hari ini :"), Frame1, QStringLiteral("Label13"));
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), Frame1);
    Text3 = ui::kotak(QStringLiteral("Text3"), Frame1, true);
    Label7 = label(QStringLiteral("Import terakhir tanggal :"), Frame1, QStringLiteral("Label7"));
    Label10 = label(QString(), Frame1, QStringLiteral("Label10"));

    Frame3 = new QGroupBox(QStringLiteral("Proses ini menghasilkan :"), Frame1);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Label4 = label(QStringLiteral("> Sebuah jurnal dari seluruh transaksi penjualan yang terjadi di dalam selvantar "
                                  "cashier selama sehari"),
                   Frame3, QStringLiteral("Label4"));
    Label6 = label(QStringLiteral("> Memindah laporan penjualan yang terdapat di dalam selvantar cashier di masukkan "
                                  "ke    dalam laporan penjualan selvantar accounting"),
                   Frame3, QStringLiteral("Label6"));
    Label12 = label(QStringLiteral("> Membuat Kartu Barang"), Frame3, QStringLiteral("Label12"));
    auto* tataFrame3 = new QVBoxLayout(Frame3);
    // Wrapping lets these long sentences break over lines instead of forcing the window to their
    // full width.
    for (QLabel* l : {Label4, Label6, Label12}) {
        l->setWordWrap(true);
        tataFrame3->addWidget(l);
    }

    Frame4 = new QGroupBox(Frame1);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* tataFrame4 = new QVBoxLayout(Frame4);
    const QStringList fase = {QStringLiteral("Update Kartu"),
                              QStringLiteral("Cek Penghubung"),
                              QStringLiteral("Import  Header Penjualan"),
                              QStringLiteral("Import Detail Penjualan"),
                              QStringLiteral("Header Jurnal"),
                              QStringLiteral("Detail Jurnal Pembayaran"),
                              QStringLiteral("Detail Jurnal Pendapatan"),
                              QStringLiteral("Detail Jurnal HPP"),
                              QStringLiteral("Detail Jurnal Persediaan"),
                              QStringLiteral("Pindah ke Histori")};
    // Addresses of the member pointers, in the order of `fase`, so that one loop creates each box
    // and stores it in its member. Index 1, for example, gives "Cek Penghubung", the object name
    // "Check2" and the member `Check2`. Both lists must stay equally long and in step, since
    // `imporJurnal` and `jalankanImpor` tick the boxes by member.
    QCheckBox** kotakFase[] = {&Check1, &Check2, &Check3, &Check4, &Check5,
                               &Check6, &Check7, &Check8, &Check9, &Check10};
    for (int i = 0; i < fase.size(); ++i) {
        auto* c = new QCheckBox(fase[i], Frame4);
        c->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        tataFrame4->addWidget(c);
        *kotakFase[i] = c;
    }
    // The phases are marked by the commands; the user cannot change them.
    Frame4->setEnabled(false);

    Frame2 = new QGroupBox(QStringLiteral("Pilih Tanggal Transaksi"), Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Combo1 = new QComboBox(Frame2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Label2 = label(QStringLiteral("Pilih Tanggal Transaksi dan keterangan nya"), Frame2, QStringLiteral("Label2"));
    Text1 = ui::kotak(QStringLiteral("Text1"), Frame2, true);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), Frame2);
    // Out of view: the chosen day as text, and the sale-date picker only the keyboard reaches.
    Text1->setFixedSize(0, 0);
    // A size of zero is used rather than hide(), because a hidden widget cannot take the keyboard
    // focus.
    DTPicker1->setFixedSize(0, 0);
    auto* tataFrame2 = new QHBoxLayout(Frame2);
    tataFrame2->addWidget(Combo1);
    tataFrame2->addWidget(Label2, 1);
    tataFrame2->addWidget(Text1);
    tataFrame2->addWidget(DTPicker1);

    P1 = new QProgressBar(Frame1);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();

    Label5 = label(QStringLiteral("Daftar Transaksi "), Frame1, QStringLiteral("Label5"));
    flexgrid = gridBaca(QStringLiteral("flexgrid"), modelHari_, Frame1);
    Label14 = label(QStringLiteral("0"), Frame1, QStringLiteral("Label14"));
    Label15 = label(QStringLiteral("0"), Frame1, QStringLiteral("Label15"));
    // Both stay hidden until `updateKartu` fills them with the number of sales without lines and
    // the sum of their totals.
    Label14->hide();
    Label15->hide();
    Label9 = label(QStringLiteral("Total :"), Frame1, QStringLiteral("Label9"));
    Text2 = ui::kotak(QStringLiteral("Text2"), Frame1, true);
    Text2->setAlignment(Qt::AlignRight);
    FlexGrid1 = gridBaca(QStringLiteral("FlexGrid1"), modelDetail_, Frame1);
    Label16 = label(QStringLiteral("Total :"), Frame1, QStringLiteral("Label16"));
    Text4 = ui::kotak(QStringLiteral("Text4"), Frame1, true);
    Text4->setAlignment(Qt::AlignRight);
    Label8 = label(QString(), Frame1, QStringLiteral("Label8"));
    Label11 = label(QString(), Frame1, QStringLiteral("Label11"));
    // Shown while a command runs: `Label8` names the step at hand and `Label11` the code being
    // worked on.
    Label8->hide();
    Label11->hide();

    Command2 = tombol(QStringLiteral("Command2"), QStringLiteral("Backup"), Frame1);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("Update Kartu"), Frame1);
    cmdCekData = tombol(QStringLiteral("cmdCekData"), QStringLiteral("Cek Data"), Frame1);
    cmdsimpan = tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Import Jurnal"), Frame1);
    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Keluar"), Frame1);

    // `Check11` and `Check12` are not meant for the user: hidden, they remember for `aturLebar`
    // that the day grid and the detail grid have had their widths set.
    Check11 = new QCheckBox(Frame1);
    Check11->setObjectName(QStringLiteral("Check11"));
    Check12 = new QCheckBox(Frame1);
    Check12->setObjectName(QStringLiteral("Check12"));
    Check11->hide();
    Check12->hide();

    // Layout: the dates, the explanation and the phases at the top, the day list and the
    // journal's description, the two grids with their totals, the commands along the bottom.
    auto* atas = new QGridLayout;
    atas->addWidget(Label13, 0, 0);
    atas->addWidget(Text3, 0, 1);
    atas->addWidget(DTPicker2, 0, 2);
    atas->addWidget(Label7, 1, 0);
    atas->addWidget(Label10, 1, 1, 1, 2);
    auto* kiri = new QVBoxLayout;
    kiri->addWidget(Label3);
    kiri->addLayout(atas);
    kiri->addWidget(Frame3);
    kiri->addWidget(Frame2);
    auto* kepala = new QHBoxLayout;
    kepala->addLayout(kiri, 1);
    kepala->addWidget(Frame4);

    auto* keterangan = new QHBoxLayout;
    keterangan->addWidget(Label1);
    keterangan->addWidget(txtket, 1);

    auto* jumlahHari = new QHBoxLayout;
    jumlahHari->addWidget(Label5);
    jumlahHari->addStretch();
    jumlahHari->addWidget(Label14);
    jumlahHari->addWidget(Label15);
    jumlahHari->addWidget(Label9);
    jumlahHari->addWidget(Text2);
    auto* jumlahDetail = new QHBoxLayout;
    jumlahDetail->addWidget(Label8);
    jumlahDetail->addWidget(Label11);
    jumlahDetail->addStretch();
    jumlahDetail->addWidget(Label16);
    jumlahDetail->addWidget(Text4);

    auto* bawah = new QHBoxLayout;
    for (QPushButton* b : {Command2, Command3, cmdCekData, cmdsimpan, Command1})
        bawah->addWidget(b);
    bawah->addWidget(Check11);
    bawah->addWidget(Check12);

    auto* tata1 = new QVBoxLayout(Frame1);
    tata1->addLayout(kepala);
    tata1->addLayout(keterangan);
    tata1->addWidget(P1);
    tata1->addLayout(jumlahHari);
    // The equal stretch factors divide the spare height evenly between the two grids, while the
    // rows around them keep their own height.
    tata1->addWidget(flexgrid, 2);
    tata1->addWidget(FlexGrid1, 2);
    tata1->addLayout(jumlahDetail);
    tata1->addLayout(bawah);
    auto* tata = new QVBoxLayout(this);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(Frame1);
    // The start size comes to 541 by 543 pixels: 8115 / 15 and 8145 / 15.
    resize(piksel(8115), piksel(8145));

    // The journal's description comes first: it has the focus when the window opens.
    setTabOrder(txtket, Combo1);
    txtket->setFocus();
    // A filter on the grid sees a key press before the grid does, which lets `eventFilter` replace
    // its handling of Up and Down.
    flexgrid->installEventFilter(this);

    ui::batasiIsian(this);
    // The loading comes before the connections below on purpose: `muat` sets both date pickers,
    // and with `DTPicker1` already connected this would choose a day in the middle of the start.
    muat();

    // `activated` is sent for the user's choice only, not for `setCurrentIndex`. That is why
    // `muat` and `setelahImpor` call `pilihHari` themselves after setting the index.
    connect(Combo1, &QComboBox::activated, this, [this](int i) { pilihHari(Combo1->itemData(i).toDate()); });
    connect(DTPicker2, &QDateEdit::dateChanged, this, [this](const QDate& d) { Text3->setText(teksHari(d)); });
    // `pilihHari` comes first because loading the day sets `adaPenjualan_`; the focus moves to the
    // description only for a day that has something to import.
    connect(DTPicker1, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        pilihHari(d);
        if (adaPenjualan_)
            txtket->setFocus();
    });
    ui::ikutiBarisAktif(flexgrid, [this](int baris) { tampilkanBaris(baris); });
    connect(Command3, &QPushButton::clicked, this, [this] { jalankanPerintah([this] { updateKartu(); }); });
    connect(cmdCekData, &QPushButton::clicked, this, [this] { jalankanPerintah([this] { cekData(); }); });
    connect(Command2, &QPushButton::clicked, this, &JRetail::backup);
    connect(cmdsimpan, &QPushButton::clicked, this, [this] { jalankanPerintah([this] { imporJurnal(); }); });
    // Enter does not pass through the button, so the button's state is asked here; otherwise Enter
    // would start an import for a day without sales.
    connect(txtket, &QLineEdit::returnPressed, this, [this] {
        if (cmdsimpan->isEnabled())
            jalankanPerintah([this] { imporJurnal(); });
    });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

// The window's start: today in both dates, the last import, the warnings of the closing rule,
// then the day list with its first day chosen. Without a pending day the checks stand for today.
void JRetail::muat()
{
    const QDate hariIni = jam::hariIni();
    DTPicker1->setDate(hariIni);
    DTPicker2->setDate(hariIni);
    Text1->setText(teksHari(hariIni));
    Text3->setText(teksHari(hariIni));
    txtket->setText(QStringLiteral("Penjualan "));
    // Gives `persiapan_` a valid day before anything is read, so the commands have one to work on
    // even when the day list turns out empty.
    persiapan_.pilihHari(hariIni);

    // One wrapper covers the whole block: the first failing query is reported and the steps after
    // it are skipped, yet the day list below is still tried.
    ui::jalankanAtauLapor(this, [&] {
        tampilImporTerakhir();
        const bool aturan = kasir::aturanClosing(db_);
        // Today's sales as the rule offers them, for the import's state while no day is chosen.
        const kasir::HariKasir hari = kasir::penjualanHari(db_, hariIni, aturan);
        // Holds only while no day is chosen; when the list has a first day, `tampil_hari` sets
        // this flag and the total anew.
        adaPenjualan_ = !hari.penjualan.isEmpty();
        Text2->setText(angka::standar(hari.jumlah));

        if (aturan)
            for (const kasir::BelumTutup& b : kasir::belumTutup(db_))
                ui::pesan(this, teksHari(b.hari), QStringLiteral("Kasir : %1 belum tutup penjualan").arg(b.kasir),
                          ui::Ikon::Peringatan);
    });
    isiDaftarHari();
    // Needed for an empty list, where `pilihHari` and its own call of `aturTombol` are not
    // reached.
    aturTombol();
    if (Combo1->count() > 0) {
        Combo1->setCurrentIndex(0);
        pilihHari(Combo1->itemData(0).toDate());
    }
}

// `Label10`: the last imported day, "DD-MMM-YYYY".
void JRetail::tampilImporTerakhir()
{
    // An invalid date, which stands for no known import, leaves the label empty.
    const QDate terakhir = kasir::imporTerakhir(db_);
    Label10->setText(terakhir.isValid() ? platform::laporan::format(terakhir, QStringLiteral("DD-MMM-YYYY")) : QString());
}

// Each entry shows the day as text and carries the QDate as its data, so a choice is read back
// without parsing. The list is emptied first and the query finishes before the first entry is
// added, so a failure leaves it empty and the callers, which test the count, choose no day.
void JRetail::isiDaftarHari()
{
    Combo1->clear();
    ui::jalankanAtauLapor(this, [&] {
        for (const QDate& d : kasir::daftarHari(db_, kasir::aturanClosing(db_)))
            Combo1->addItem(teksHari(d), d);
    });
}

// A day chosen in the list or in the sale-date picker: both preparations are asked again.
void JRetail::pilihHari(const QDate& hari)
{
    // An invalid date is ignored and the day chosen before stays in force.
    if (!hari.isValid())
        return;
    // The order matters: `tampil_hari` reads the day from `persiapan_`, and `aturTombol` needs
    // both the reset preparations and the `adaPenjualan_` of the new day.
    persiapan_.pilihHari(hari);
    tampil_hari();
    aturTombol();
}

// Reloads the day held in `persiapan_` without asking for the preparations again, so `updateKartu`
// can call it after settling its own. Each load also puts the description back to the day's
// default text.
void JRetail::tampil_hari()
{
    const QDate hari = persiapan_.hari();
    Text1->setText(teksHari(hari));
    txtket->setText(QStringLiteral("Penjualan ") + teksHari(hari));
    // The rows and their codes are cleared together before the query, so a failed read leaves an
    // empty grid and not the sales of another day under the new date.
    modelHari_->kosongkan();
    kodeHari_.clear();
    ui::jalankanAtauLapor(this, [&] {
        // Called without the third argument, this takes closed and unclosed pending sales alike;
        // here the closing rule decides only which days the list offers.
        const kasir::HariKasir h = kasir::penjualanHari(db_, hari);
        QVector<QStringList> baris;
        QVector<bool> merah;
        baris.reserve(h.penjualan.size());
        merah.reserve(h.penjualan.size());
        for (const kasir::Penjualan& p : h.penjualan) {
            baris.append({p.kdCounter, p.kdTransaksi, teksTanggalSimpan(p.tanggal), p.kdPelanggan, p.pelanggan,
                          angka::standar(p.total), p.caraBayar, p.status, p.status2, p.kembalidisc.toString(),
                          p.voucher.toString()});
            // `cek_balance` writes this mark. Trimming makes a value padded with spaces count as
            // well.
            merah.append(p.status2.trimmed() == QLatin1String("t"));
            // Position i here is row i of the grid. The codes are complete before `setel` hands
            // over the rows, so a row that becomes current finds its code.
            kodeHari_.append(p.kdTransaksi);
        }
        adaPenjualan_ = !h.penjualan.isEmpty();
        modelHari_->setel(std::move(baris), std::move(merah));
        Text2->setText(angka::standar(h.jumlah));
    });
    // The lines on view belonged to a sale of the previous load, so they and their total go as
    // well.
    modelDetail_->kosongkan();
    Text4->setText(angka::standar(0));
    tampil();
    tampil_detail();
}

void JRetail::tampil() { aturLebar(flexgrid, Check11, lebarHari); }

void JRetail::tampil_detail() { aturLebar(FlexGrid1, Check12, lebarDetail); }

// The lines of the sale on a row of the day grid, by entry.
void JRetail::tampilkanBaris(int baris)
{
    // A row of -1, meaning no current row, or one beyond the known codes has no sale to look up.
    // With `kodeHari_` cleared, as after an import, no row passes.
    if (baris < 0 || baris >= kodeHari_.size())
        return;
    // Emptied ahead of the query, so a failure or a sale without lines does not leave the previous
    // sale's lines and total standing.
    modelDetail_->kosongkan();
    Text4->setText(angka::standar(0));
    ui::jalankanAtauLapor(this, [&] {
        const QVector<kasir::BarisPenjualan> semua = kasir::barisPenjualan(db_, kodeHari_[baris]);
        if (semua.isEmpty()) {
            ui::pesan(this, QStringLiteral(" Tidak ada detail penjualan ... "));
            // Leaves only the lambda; the detail grid stays empty and its total at zero.
            return;
        }
        QVector<QStringList> isi;
        isi.reserve(semua.size());
        double jumlah = 0;
        for (const kasir::BarisPenjualan& b : semua) {
            isi.append({QString::number(b.id), b.kdTransaksi, b.kode, b.nama, polos(b.jumlah), b.satuan,
                        angka::standar(b.harga), angka::standar(b.total), polos(b.total)});
            // Adds the numeric totals and not the formatted cells, so the formatting of a line has
            // no effect on the sum.
            jumlah += b.total;
        }
        modelDetail_->setel(std::move(isi));
        Text4->setText(angka::standar(jumlah));
        tampil_detail();
    });
}

// Up and Down in the day grid move to the next row; the grid shows the lines of the row it moves
// to (ui::ikutiBarisAktif).
bool JRetail::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == flexgrid && event->type() == QEvent::KeyPress) {
        const int tombolKunci = static_cast<QKeyEvent*>(event)->key();
        if (tombolKunci == Qt::Key_Up || tombolKunci == Qt::Key_Down) {
            const int jumlah = modelHari_->rowCount();
            // With no rows the upper bound below would be -1, and std::clamp is undefined when
            // that bound is less than the lower one.
            if (jumlah == 0)
                return true;
            const int kini = flexgrid->currentIndex().isValid() ? flexgrid->currentIndex().row() : -1;
            // Without a current row `kini` is -1, so both keys lead to row 0: Down gives 0, and Up
            // gives -2, raised to 0. With five rows, Down on row 4 gives 5, which is cut back to
            // 4.
            const int baru = std::clamp(kini + (tombolKunci == Qt::Key_Up ? -1 : 1), 0, jumlah - 1);
            // Column 1 is the first visible one, as `lebarHari` hides column 0.
            flexgrid->setCurrentIndex(modelHari_->index(baru, 1));
            // The key is reported as handled, or the grid would move a second time by itself.
            return true;
        }
    }
    return QWidget::eventFilter(objek, event);
}

// Shows a step of a long run and lets the window repaint, since the work holds up the event loop.
// User input is kept out and waits in the queue, so no click or key is acted on in the middle of a
// save.
void JRetail::kemajuan(int kini, int semua)
{
    // The maximum goes first because QProgressBar ignores a value outside its current range.
    P1->setMaximum(semua);
    P1->setValue(kini);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// "Update Kartu": every pending line of any day onto the stock card, then the chosen day's
// balance check, in one save. A taken lock leaves everything as it was.
void JRetail::updateKartu()
{
    // Both results are declared outside the save because they are read only after it has
    // succeeded.
    kartu::HasilUpdateKasir hasil;
    kasir::HasilBalance balance;
    const QDate hari = persiapan_.hari();
    Label8->setText(QStringLiteral("Update Kartu"));
    Label8->show();
    P1->setValue(0);
    P1->show();
    const bool selesai = ui::jalankanSimpan(
        this, db_, sesi_.userId,
        [&](Simpanan& s) {
            hasil = kartu::updateKartuKasir(
                s, hak::imporKasir, [this](int kini, int semua) { kemajuan(kini, semua); },
                [this](const QString& kode) {
                    Label11->setText(kode);
                    Label11->show();
                });
            // Uses the save's own connection, `s.db()`, since the check has to run inside its
            // transaction; card and marks are then kept or dropped together.
            balance = kasir::cek_balance(s.db(), hari, [this](int kini, int semua) { kemajuan(kini, semua); });
        },
        QString());
    Label8->hide();
    Label11->hide();
    P1->hide();
    // Without a completed save the card still counts as needed, so the button is offered again and
    // the import stays barred.
    if (!selesai)
        return;
    Check1->setChecked(true);
    persiapan_.kartuDiupdate();
    Label14->setText(QString::number(balance.tanpaBaris));
    Label15->setText(angka::standar(balance.totalTanpaBaris));
    Label14->show();
    Label15->show();
    // Reloads because the balance check may have changed `status2`, which decides the red rows.
    // `JRetail::pilihHari` would not do here: it would ask again for the card update just done.
    tampil_hari();
    // A sale held because its VAT disagrees with the till's settings is named with the setting.
    for (const QString& p : std::as_const(balance.ppnTidakSesuai))
        ui::pesan(this, p);
    // No line was left to put on the card, but the step counts as done all the same and the day's
    // balance marks have been renewed.
    if (hasil.jumlahBaris == 0) {
        ui::pesan(this, QStringLiteral("Semua data sudah di-Update!"));
        return;
    }
    for (const QString& p : std::as_const(hasil.pesan))
        ui::pesan(this, p);
    ui::pesan(this, QStringLiteral("Proses Update Selesai !"));
}

// "Cek Data": no pending sale of the day may carry a code another sale carries, come without
// lines, or be one the import would refuse.
void JRetail::cekData()
{
    Label8->setText(QStringLiteral("Cek data penjualan double .... "));
    Label8->show();
    ui::jalankanAtauLapor(this, [&] {
        const kasir::HasilCekData hasil = kasir::cekData(db_, persiapan_.hari());
        if (!hasil.bersih()) {
            // Stays visible after the command, so the last sale found can still be read once the
            // message is closed.
            Label11->setText(hasil.kodeTerakhir());
            Label11->show();
            // The notice about double transactions is put in front only when codes are repeated;
            // other findings are told by their own lines alone.
            const QString awal =
                hasil.kodeDouble.isEmpty()
                    ? QString()
                    : QStringLiteral("Ada masalah data transaksi double, silahkan kontak tim support Selvantar\n");
            ui::pesan(this, awal + hasil.uraian());
        } else {
            ui::pesan(this, QStringLiteral("Data sudah benar. Proses import bisa dilanjutkan"));
            // Only a clean result settles this preparation. After a finding or a failed query the
            // button is offered again and the import stays barred.
            persiapan_.dataBersih();
        }
    });
    Label8->hide();
}

// "Backup": the backup window, saving with its plain copy button as the menu's backup does.
void JRetail::backup()
{
    // The button is found by its object name, so the name here must match the one in that window;
    // if it is not found, the step is skipped.
    bukaDari(this, QStringLiteral("Optimasi2"), [](QWidget* w) {
        if (auto* simpan = w->findChild<QWidget*>(QStringLiteral("CmdSimpan3")))
            simpan->setVisible(true);
    });
}

// Runs one command at a time. The flag is needed besides the disabled buttons because a long
// command processes events through `kemajuan`, and Enter in the description leads here without a
// button. `kerja` has to return normally, as the lines after it release the flag and the buttons.
void JRetail::jalankanPerintah(const std::function<void()>& kerja)
{
    if (sibuk_)
        return;
    sibuk_ = true;
    for (QPushButton* b : {Command2, Command3, cmdCekData, cmdsimpan, Command1})
        b->setEnabled(false);
    kerja();
    sibuk_ = false;
    // Sets the buttons from the state the command left behind rather than restoring their earlier
    // state, so a settled preparation stays switched off.
    aturTombol();
}

// The buttons mirror the chosen day: "Import Jurnal" while it has pending sales.
void JRetail::aturTombol()
{
    Command2->setEnabled(true);
    Command1->setEnabled(true);
    Command3->setEnabled(persiapan_.perluUpdateKartu());
    cmdCekData->setEnabled(persiapan_.perluCekData());
    // Open even while preparations are missing; `imporJurnal` then tells which one is needed
    // first.
    cmdsimpan->setEnabled(adaPenjualan_);
}

// "Import Jurnal" (or Enter in the description): the link check, the guards and the lock, read
// only; the question about unbalanced sales; then the whole import in one save.
void JRetail::imporJurnal()
{
    // Clears the ticks of an earlier run. `Check1` is left alone because it belongs to
    // `updateKartu`, not to the import.
    for (QCheckBox* c : {Check2, Check3, Check4, Check5, Check6, Check7, Check8, Check9, Check10})
        c->setChecked(false);
    kasir::CekPenghubung cek;
    if (!ui::jalankanAtauLapor(this, [&] { cek = kasir::cekPenghubungKasir(db_); }))
        return;
    if (cek.kosong) {
        ui::pesan(this, kasir::pesanPenghubungKosong());
        return;
    }
    // A missing link account is only told: the run fails later if a posting needs it.
    if (!cek.pesan.isEmpty())
        ui::pesan(this, cek.pesan);
    Check2->setChecked(true);

    // Each guard ends the command at the first thing missing. For a freshly chosen day that is the
    // card update; once it is done, the next attempt names the data check.
    if (persiapan_.perluUpdateKartu()) {
        ui::pesan(this, kasir::pesanBelumUpdateKartu());
        return;
    }
    if (persiapan_.perluCekData()) {
        ui::pesan(this, kasir::pesanBelumCekData());
        return;
    }
    if (txtket->text().trimmed().isEmpty()) {
        ui::pesan(this, QStringLiteral("Keterangan harus diisi!"));
        txtket->setFocus();
        return;
    }
    // Asked ahead of the question about unbalanced sales, so a taken lock ends the command before
    // the user has to decide anything.
    if (!kunciBebas(db_)) {
        ui::pesan(this, KunciTerpakai().pesan(), QStringLiteral("Pesan"), ui::Ikon::Peringatan);
        return;
    }

    kasir::PermintaanImpor permintaan;
    // Two separate dates: `hari` is the day whose sales are taken, while `tanggalJurnal` comes
    // from the visible picker and may be another day.
    permintaan.hari = persiapan_.hari();
    permintaan.tanggalJurnal = DTPicker2->date();
    permintaan.keterangan = txtket->text();
    // The codes from the last load of the grid and not from a new query, so the import is told
    // what the user had on view.
    permintaan.dilihat = kodeHari_;
    bool masalah = false;
    kasir::SelisihSemua selisih;
    // The question names the unbalanced sales that stay pending whichever the answer.
    if (!ui::jalankanAtauLapor(this, [&] {
            masalah = kasir::adaMasalah(db_, permintaan.hari);
            if (masalah)
                selisih = kasir::selisihJikaSemua(db_, permintaan.hari);
        }))
        return;
    // Answering no does not cancel: `pilihan` then keeps its default and the import runs all the
    // same.
    if (masalah &&
        ui::konfirmasi(this,
                       QStringLiteral(" Ditemukan data tanpa detail atau data tidak balance... , Apakah Anda ingin "
                                      "mengimport data yang BENAR saja ?  \n") +
                           selisih.uraian(),
                       QStringLiteral("PESAN")))
        permintaan.pilihan = kasir::Pilihan::HanyaBalance;
    // An empty result means the failure has already been shown, so nothing is left to do here.
    if (const std::optional<kasir::HasilImpor> hasil = jalankanImpor(permintaan))
        setelahImpor(*hasil);
}

// Runs the import and returns its result, or tells the user why it failed and returns nothing. The
// texts in the table must equal the phase names that `imporHari` reports, spaces and dots
// included. A phase's start ticks the boxes of the work before it: " Detail Jurnal HPP ... " ticks
// `Check7`, "Detail Jurnal Pendapatan". `Check10` is left to `setelahImpor`, which follows a
// successful run.
std::optional<kasir::HasilImpor> JRetail::jalankanImpor(const kasir::PermintaanImpor& permintaan)
{
    // The phase boxes a phase's start shows done.
    const QHash<QString, QList<QCheckBox*>> selesaiSebelum = {
        {QStringLiteral("Membuat Jurnal"), {Check3, Check4, Check5}},
        {QStringLiteral(" Detail Jurnal Pendapatan .. "), {Check6}},
        {QStringLiteral(" Detail Jurnal HPP ... "), {Check7}},
        {QStringLiteral(" Detail Jurnal Persediaan ... "), {Check8}},
        {QStringLiteral(" Memindah data penjualan ke History..."), {Check9}},
    };
    const auto lapor = [&](const QString& fase, const QString& kode, int langkah, int semua) {
        Label8->setText(fase);
        Label8->show();
        Label11->setText(kode);
        Label11->setVisible(!kode.isEmpty());
        // A phase that is not in the table yields an empty list and ticks nothing.
        for (QCheckBox* c : selesaiSebelum.value(fase))
            c->setChecked(true);
        P1->show();
        // At least 1, because a QProgressBar whose range is 0 to 0 turns into a busy indicator and
        // shows no progress.
        kemajuan(langkah, std::max(semua, 1));
    };
    // Also serves as the outcome: if it is still empty after the try block, the run succeeded.
    QString gagal;
    ui::Ikon ikon = ui::Ikon::Peringatan;
    QString judul = QStringLiteral("Pesan");
    bool berubah = false;
    kasir::HasilImpor hasil;
    try {
        hasil = kasir::imporHari(db_, sesi_.userId, permintaan, lapor);
    } catch (const kasir::BelumSiap& b) {
        // The catch clauses are tried in order, so the particular refusals have to stay ahead of
        // the general `Galat`. This one resets `persiapan_` directly and leaves the grid as it is;
        // `jalankanPerintah` updates the buttons at the end.
        gagal = b.pesan();
        ikon = ui::Ikon::Tidak;
        // The day changed after its checks: both are needed again.
        persiapan_.pilihHari(persiapan_.hari());
    } catch (const dokumen::Ditolak& t) {
        gagal = t.pesan();
        // Show the day as it is now, for the user to look at before importing it.
        berubah = true;
    } catch (const kasir::TidakAdaPenjualan& t) {
        gagal = t.pesan();
        ikon = ui::Ikon::Tidak;
        if (permintaan.pilihan == kasir::Pilihan::HanyaBalance)
            judul = ui::judulBawaan();
    } catch (const Galat& g) {
        gagal = g.pesan();
    }
    P1->hide();
    Label11->hide();
    if (gagal.isEmpty())
        return hasil;
    // Nothing of the run was kept: no phase is done.
    for (QCheckBox* c : {Check3, Check4, Check5, Check6, Check7, Check8, Check9, Check10})
        c->setChecked(false);
    Label8->hide();
    ui::pesan(this, gagal, judul, ikon);
    // Reloaded after the message is shown; this also renews `kodeHari_`, so the next attempt sends
    // the codes of the day as it now stands.
    if (berubah)
        tampil_hari();
    return std::nullopt;
}

// After the commit: the grids and the description emptied, the success told, the last import
// shown and the day list refilled with its first day chosen.
void JRetail::setelahImpor(const kasir::HasilImpor& hasil)
{
    // Ticks the last phase, which has no later phase to mark it done. The boxes are cleared only
    // after the success message, so the finished list stays visible until then.
    Check10->setChecked(true);
    modelHari_->kosongkan();
    modelDetail_->kosongkan();
    kodeHari_.clear();
    tampil();
    tampil_detail();
    txtket->clear();
    flexgrid->setFocus();
    Label8->setText(QStringLiteral(" Import Sukses ... "));
    Label8->show();
    // Unbalanced sales were left pending: the user finds them by their codes.
    const QString tertunda = kasir::pesanTertunda(hasil.tertunda);
    // Without sales left pending the message is the success line alone; otherwise their text
    // follows on a second line.
    ui::pesan(this, QStringLiteral("Proses import selesai !") +
                        (tertunda.isEmpty() ? QString() : QLatin1Char('\n') + tertunda));
    // Keeps the import closed when no day is left: `aturTombol` reads this flag once the command
    // ends. If a day is chosen below, its load sets the flag again.
    adaPenjualan_ = false;
    cmdsimpan->setEnabled(false);
    for (QCheckBox* c : {Check2, Check3, Check4, Check5, Check6, Check7, Check8, Check9, Check10})
        c->setChecked(false);
    // The import is already committed, so a failure here is only reported and undoes nothing.
    ui::jalankanAtauLapor(this, [&] { tampilImporTerakhir(); });
    // Paints the new date at once instead of waiting for the event loop, ahead of the queries that
    // refill the list.
    Label10->repaint();
    isiDaftarHari();
    // The imported day can be listed again if some of its sales stayed pending. Whichever day
    // comes first, `pilihHari` asks for both preparations anew.
    if (Combo1->count() > 0) {
        Combo1->setCurrentIndex(0);
        pilihHari(Combo1->itemData(0).toDate());
    }
}

}  // namespace selvantar
