/*
 * Shows one item's stock log with its balances and totals, and prints it. tampilkanBarang fills in
 * the item and starts with today; Tampilkan then loads the chosen period by date and keeps the id
 * range of its rows in two hidden boxes. smartQuery loads the rows of that id range in entry
 * order, so its button appears only after such a display and goes away when the period changes.
 * urutan_ records which of the two orders applies and travels with the boxes' contents to the
 * print request. After carrying cashier sales into the log, the update runs the date display
 * again.
 */
#include "masterdata/windows/Kartubarang.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "masterdata/barang.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_kartu.h"
#include "platform/report/pratinjau.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

using ui::label;
using ui::pemilihTanggal;
using ui::tombol;

const QString formatTanggal = ui::formatTanggal();

// The card's boxes are filled by the program unless said otherwise.
QLineEdit* kotak(const QString& nama, QWidget* induk, bool bacaSaja = true) { return ui::kotak(nama, induk, bacaSaja); }

// Numbers in the card's boxes are plain, as the quantity is, not "Standard".
QString polos(double v) { return angka::kuantitas(v); }

// Tries the program's own date format first, then day/month/year without leading zeros, where
// 5/3/2024 is 5 March 2024. Text that fits neither gives an invalid QDate, which tampilTanggal
// tests before it queries.
QDate bacaTanggal(const QString& teks)
{
    for (const QString& format : {formatTanggal, QStringLiteral("d/M/yyyy")}) {
        const QDate d = QDate::fromString(teks.trimmed(), format);
        if (d.isValid())
            return d;
    }
    return {};
}


}  // namespace

Kartubarang::Kartubarang(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), model_(new ModelKartu(this))
{
    setObjectName(QStringLiteral("Kartubarang"));
    setWindowTitle(QStringLiteral("Kartu Barang"));

    Text2 = kotak(QStringLiteral("Text2"), this);
    Text4 = kotak(QStringLiteral("Text4"), this);
    Text8 = kotak(QStringLiteral("Text8"), this);
    Label15 = label(QString(), this, QStringLiteral("Label15"));

    Frame1 = new QGroupBox(QStringLiteral("Stock Opname Terakhir"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Text6 = kotak(QStringLiteral("Text6"), Frame1);
    Text7 = kotak(QStringLiteral("Text7"), Frame1);
    Label14 = label(QString(), Frame1, QStringLiteral("Label14"));

    Txttgl1 = kotak(QStringLiteral("Txttgl1"), this, false);
    DTPicker1 = pemilihTanggal(QStringLiteral("DTPicker1"), this);
    Txttgl2 = kotak(QStringLiteral("Txttgl2"), this, false);
    DTPicker2 = pemilihTanggal(QStringLiteral("DTPicker2"), this);

    Frame2 = new QGroupBox(QStringLiteral("Informasi Mutasi"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Label7 = label(QStringLiteral("Mutasi"), Frame2, QStringLiteral("Label7"));
    Text12 = kotak(QStringLiteral("Text12"), Frame2);
    txtkeluar = kotak(QStringLiteral("txtkeluar"), Frame2);
    txtmasuk = kotak(QStringLiteral("txtmasuk"), Frame2);
    Txtmutasi = kotak(QStringLiteral("Txtmutasi"), Frame2);
    Text13 = kotak(QStringLiteral("Text13"), Frame2);
    // These two boxes are never shown; they carry the id range as text from tampilTanggal to
    // smartQuery and permintaanCetak.
    Text14 = kotak(QStringLiteral("Text14"), this);
    Text15 = kotak(QStringLiteral("Text15"), this);
    Text14->hide();
    Text15->hide();

    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setModel(model_);
    kendali::aturGrid(flexgrid);
    flexgrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    flexgrid->setColumnHidden(ModelKartu::Id, true);
    // Widths of the card's columns in twips.
    const int lebar[] = {0, 1000, 1300, 700, 700, 1100, 2000, 800, 1000};
    // The width array is indexed by column number; its first entry only stands in for the hidden
    // id column. A column added to ModelKartu needs a width there too, or this loop reads past the
    // end of the array.
    for (int k = 1; k < ModelKartu::JumlahKolom; ++k)
        flexgrid->setColumnWidth(k, kendali::lebarTwip(flexgrid, lebar[k]));

    txtkeluar1 = kotak(QStringLiteral("txtkeluar1"), this);
    txtmasuk1 = kotak(QStringLiteral("txtmasuk1"), this);
    Label22 = label(QString(), this, QStringLiteral("Label22"));

    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Tampilkan"), this);
    Command6 = tombol(QStringLiteral("Command6"), QStringLiteral("Smart Query "), this);
    Command2 = tombol(QStringLiteral("Command2"), QStringLiteral("Cetak"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("Update Kartu Penjualan Cashier"), this);
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();
    Command6->hide();

    // ---- layout ----
    auto* barang = new QGridLayout;
    barang->addWidget(label(QStringLiteral("Kode "), this), 0, 0);
    barang->addWidget(Text2, 0, 1);
    barang->addWidget(label(QStringLiteral("Nama "), this), 1, 0);
    barang->addWidget(Text4, 1, 1, 1, 2);
    barang->addWidget(label(QStringLiteral("Jumlah saat ini"), this), 2, 0);
    barang->addWidget(Text8, 2, 1);
    barang->addWidget(Label15, 2, 2);

    auto* opname = new QGridLayout(Frame1);
    opname->addWidget(label(QStringLiteral("Tanggal"), Frame1), 0, 0);
    opname->addWidget(Text6, 0, 1, 1, 2);
    opname->addWidget(label(QStringLiteral("Jumlah"), Frame1), 1, 0);
    opname->addWidget(Text7, 1, 1);
    opname->addWidget(Label14, 1, 2);

    auto* atas = new QHBoxLayout;
    atas->addLayout(barang, 1);
    atas->addWidget(Frame1);

    auto* periode = new QGridLayout;
    periode->addWidget(label(QStringLiteral("Mulai     :"), this), 0, 0);
    periode->addWidget(Txttgl1, 0, 1);
    periode->addWidget(DTPicker1, 0, 2);
    periode->addWidget(label(QStringLiteral("Sampai  :"), this), 1, 0);
    periode->addWidget(Txttgl2, 1, 1);
    periode->addWidget(DTPicker2, 1, 2);
    periode->addWidget(Command1, 0, 3);
    periode->addWidget(Command6, 1, 3);

    auto* mutasi = new QGridLayout(Frame2);
    mutasi->addWidget(Label7, 0, 0, 1, 2, Qt::AlignHCenter);
    const std::pair<const char*, QLineEdit*> isi[] = {
        {"Jml awal", Text12}, {"Keluar", txtkeluar}, {"Masuk", txtmasuk}, {"Mutasi", Txtmutasi}, {"Jml akhir", Text13}};
    // Row 0 is taken by the "Mutasi" heading, so the boxes start at row 1.
    int baris = 1;
    for (const auto& [teks, k] : isi) {
        mutasi->addWidget(label(QString::fromLatin1(teks), Frame2), baris, 0);
        mutasi->addWidget(k, baris++, 1);
    }

    periode->setRowStretch(2, 1);
    auto* tengah = new QHBoxLayout;
    tengah->addLayout(periode, 1);
    tengah->addWidget(Frame2);

    auto* total = new QHBoxLayout;
    total->addWidget(label(QStringLiteral("Transaksi"), this));
    total->addWidget(Label22);
    total->addStretch(1);
    total->addWidget(label(QStringLiteral("Total :"), this));
    total->addWidget(txtkeluar1);
    total->addWidget(txtmasuk1);

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addWidget(Command3);
    tombolBawah->addWidget(P1, 1);
    tombolBawah->addStretch(1);
    tombolBawah->addWidget(Command2);
    tombolBawah->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addLayout(tengah);
    tata->addWidget(flexgrid, 1);
    tata->addLayout(total);
    tata->addLayout(tombolBawah);
    tata->addWidget(Text14);
    tata->addWidget(Text15);
    resize(760, 560);

    ui::pasangEnterSebagaiTab(this);

    ui::batasiIsian(this);
    // A QLabel has no double-click signal, so the event is caught by a filter on it.
    Label7->installEventFilter(this);

    // ---- behaviour ----
    connect(DTPicker1, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { Txttgl1->setText(d.toString(formatTanggal)); });
    // The link runs one way: a picked date is written to the text box, while a typed date leaves
    // the picker as it was. The queries read the text boxes, not the pickers.
    connect(DTPicker2, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { Txttgl2->setText(d.toString(formatTanggal)); });
    // Another period voids the entry range until the next date-order display.
    connect(Txttgl1, &QLineEdit::textChanged, Command6, &QWidget::hide);
    connect(Txttgl2, &QLineEdit::textChanged, Command6, &QWidget::hide);
    connect(Command1, &QPushButton::clicked, this, &Kartubarang::tampilkan);
    connect(Command6, &QPushButton::clicked, this, &Kartubarang::smartQuery);
    connect(Command2, &QPushButton::clicked, this, &Kartubarang::cetak);
    connect(Command3, &QPushButton::clicked, this, &Kartubarang::updateKasir);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    Command3->setVisible(sesi_.kasir);
}

// Brings up the cashier update for a session that is not a cashier's. It stays visible until
// tampilkanBarang sets the button by sesi_.kasir again.
bool Kartubarang::eventFilter(QObject* objek, QEvent* peristiwa)
{
    if (objek == Label7 && peristiwa->type() == QEvent::MouseButtonDblClick)
        Command3->show();
    return QWidget::eventFilter(objek, peristiwa);
}

// Loads an item into the card. If the code is not found, the code passed in is still shown and the
// item's other boxes are left blank.
void Kartubarang::tampilkanBarang(const QString& kode)
{
    const auto b = barang::baca(db_, kode);
    const auto tutup = barang::tanggalTutupStok(db_);
    Text6->setText(tutup ? QLocale(QLocale::Indonesian).toString(*tutup, QStringLiteral("dd-MMM-yyyy")) : QString());
    Text2->setText(b ? b->kode : kode);
    Text4->setText(b ? b->nama : QString());
    Text7->setText(b ? polos(b->jumlahAwal) : QString());
    Text8->setText(b ? polos(b->stokDiTangan()) : QString());
    Label14->setText(b ? b->nunit : QString());
    Label15->setText(b ? b->nunit : QString());
    const QDate hariIni = jam::hariIni();
    DTPicker1->setDate(hariIni);
    DTPicker2->setDate(hariIni);
    // Setting the pickers alone is not enough: dateChanged is not sent when a picker already
    // stands on today, and an older typed date would then stay in the box.
    Txttgl1->setText(hariIni.toString(formatTanggal));
    Txttgl2->setText(hariIni.toString(formatTanggal));
    // Today's rows, totals as summed; no entry range yet, so "Smart Query " stays hidden.
    Command6->hide();
    tampilTanggal(false, false);
    Command3->setVisible(sesi_.kasir);
}

void Kartubarang::tampilkan() { tampilTanggal(true, true); }

// Loads the period by date. totalBulat rounds the totals; ambilRentang stores the id range and
// offers "Smart Query ". With bad dates, a failed query or no rows, the grid and the information
// boxes end up empty together, so figures of an earlier period never stand beside them.
void Kartubarang::tampilTanggal(bool totalBulat, bool ambilRentang)
{
    urutan_ = kartu::Urutan::Tanggal;
    Text12->setText(QStringLiteral("-"));
    const QDate mulai = bacaTanggal(Txttgl1->text());
    const QDate sampai = bacaTanggal(Txttgl2->text());
    if (!mulai.isValid() || !sampai.isValid()) {
        model_->kosongkan();
        kosongkanInformasi();
        ui::pesan(this, QStringLiteral("Tanggal tidak valid !"));
        return;
    }
    kartu::Tampilan t;
    try {
        t = kartu::urutTanggal(db_, Text2->text(), mulai, sampai);
    } catch (const Galat& g) {
        model_->kosongkan();
        kosongkanInformasi();
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return;
    }
    // The rows are moved out of t here, so from this point the row count has to come from the
    // model; the totals, balances and ids in t are still read below.
    model_->setel(std::move(t.baris));
    if (model_->rowCount() == 0) {
        Command6->hide();
        kosongkanInformasi();
        return;
    }
    // The range is replaced only when there are rows, so the button never appears with ids from an
    // empty result.
    if (ambilRentang) {
        Text14->setText(QString::number(t.idMin));
        Text15->setText(QString::number(t.idMax));
        Command6->show();
    }
    isiInformasi(t, totalBulat);
}

// Writes the balances and totals of a loaded display. The model must already hold the rows,
// because the count is taken from it. Only the totals go through the rounding; the opening and
// closing balances are shown as they come, or as "-" when there is none.
void Kartubarang::isiInformasi(const kartu::Tampilan& t, bool totalBulat)
{
    const auto teksTotal = [totalBulat](double v) { return polos(totalBulat ? angka::bulat2(v) : v); };
    Text12->setText(t.awal ? polos(*t.awal) : QStringLiteral("-"));
    txtkeluar->setText(teksTotal(t.totalKeluar));
    // The total under the grid copies the text of the upper box, so the two cannot differ.
    txtkeluar1->setText(txtkeluar->text());
    txtmasuk->setText(teksTotal(t.totalMasuk));
    txtmasuk1->setText(txtmasuk->text());
    // The movement is rounded from its own value, not worked out from the totals already rounded
    // above.
    Txtmutasi->setText(teksTotal(t.mutasi()));
    Text13->setText(t.akhir ? polos(*t.akhir) : QStringLiteral("-"));
    Label22->setText(QString::number(model_->rowCount()));
}

// Sets the state of a card without rows: "-" for a balance that is not known, 0 for sums and
// count. It leaves the grid alone; callers empty that themselves.
void Kartubarang::kosongkanInformasi()
{
    Text12->setText(QStringLiteral("-"));
    for (QLineEdit* k : {txtkeluar, txtkeluar1, txtmasuk, txtmasuk1, Txtmutasi})
        k->setText(QStringLiteral("0"));
    Text13->setText(QStringLiteral("-"));
    Label22->setText(QStringLiteral("0"));
}

// Reloads the rows by the stored id range, in the order they were entered. If the user declines or
// the query fails, the grid, the totals and urutan_ stay as they were, since nothing is changed
// before the query has returned.
void Kartubarang::smartQuery()
{
    if (!ui::konfirmasi(this, QStringLiteral("Data kartu Anda terdapat transaksi yang tidak urut masuknya.\n"
                                             "Apakah Anda ingin mengurutkan berdasakan masuknya transaksi (bukan "
                                             "tanggal)?")))
        return;
    kartu::Tampilan t;
    try {
        t = kartu::urutMasuk(db_, Text2->text(), Text14->text().toLongLong(), Text15->text().toLongLong(),
                             sesi_.userId);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return;
    }
    urutan_ = kartu::Urutan::Masuk;
    // An id range can take in rows dated outside the period: if 1 to 5 March covers ids 40 to 52,
    // a row entered as 45 but dated 28 February lies inside it. The model is therefore handed both
    // dates along with the rows.
    model_->setel(std::move(t.baris), true, bacaTanggal(Txttgl1->text()), bacaTanggal(Txttgl2->text()));
    if (model_->rowCount() == 0) {
        kosongkanInformasi();
        return;
    }
    isiInformasi(t, true);
}

// Collects the print request from the boxes as they stand at the time of the call. The dates go
// both parsed and as typed text, and the id range is included for either order, with urutan_
// telling which one applies.
kartu::PermintaanCetak Kartubarang::permintaanCetak() const
{
    kartu::PermintaanCetak p;
    p.kode = Text2->text();
    p.nama = Text4->text();
    p.urutan = urutan_;
    p.mulai = bacaTanggal(Txttgl1->text());
    p.sampai = bacaTanggal(Txttgl2->text());
    p.idMin = Text14->text().toLongLong();
    p.idMax = Text15->text().toLongLong();
    p.teksMulai = Txttgl1->text();
    p.teksSampai = Txttgl2->text();
    p.jumlahAwal = Text12->text();
    p.jumlahAkhir = Text13->text();
    return p;
}

// Needs no window, only the prepared data. Each row's values are matched to the column names by
// position, so the list in tambah must keep the order of the names given to DataLaporan.
platform::laporan::Laporan Kartubarang::laporanCetak(const kartu::LaporanKartu& l)
{
    namespace lp = platform::laporan;
    lp::DataLaporan data({QStringLiteral("tanggal"), QStringLiteral("no_ref"), QStringLiteral("masuk"),
                          QStringLiteral("keluar"), QStringLiteral("nunit"), QStringLiteral("namaP"),
                          QStringLiteral("sisa"), QStringLiteral("waktu")});
    for (const kartu::BarisCetak& b : l.baris)
        data.tambah({b.tanggal, b.noRef, b.masuk, b.keluar, b.nunit, b.namaP, b.sisa, b.waktu});
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("kmbarang"));
    r.setData(std::move(data));
    r.setTeks({{QStringLiteral("Label2"), l.namaPerusahaan},
               {QStringLiteral("Label4"), l.namaLaporan},
               {QStringLiteral("Label6"), l.periodeMulai},
               {QStringLiteral("Label8"), l.periodeSampai},
               {QStringLiteral("Label16"), l.kode},
               {QStringLiteral("Label19"), l.nama},
               {QStringLiteral("Label28"), l.jumlahAwal},
               {QStringLiteral("Label29"), l.jumlahAkhir}});
    return r;
}

void Kartubarang::cetak()
{
    // Preparing the data and opening the preview share one try block, so a failure in either ends
    // in a message. Handlers are tried from the top: GalatData gets the plain box, and the
    // critical one takes the other Galat errors.
    try {
        platform::laporan::tampilkan(this, laporanCetak(kartu::siapkanCetak(db_, permintaanCetak())));
    } catch (const GalatData& g) {
        ui::pesan(this, g.pesan());
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

void Kartubarang::updateKasir()
{
    // Declared outside the lambda because the counts and messages are read after the save has
    // ended.
    kartu::HasilUpdateKasir hasil;
    P1->setValue(0);
    P1->show();
    // The progress callback below processes events while the update runs, so the button is
    // disabled to keep a second update from starting inside the first.
    Command3->setEnabled(false);
    const bool selesai = ui::jalankanSimpan(
        this,
        [&] {
            Simpanan s(db_, sesi_.userId);
            hasil = kartu::updateKartuKasir(s, hak::daftarBarang, [this](int kini, int semua) {
                // The maximum goes first, because QProgressBar ignores a value outside its range:
                // with the default maximum of 100, step 150 of 400 would not register.
                P1->setMaximum(semua);
                P1->setValue(kini);
                // Lets the bar repaint during the long loop, while mouse and keyboard input is
                // held back until the update is over.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
            // Reached only when the update has returned without throwing.
            s.selesai();
        },
        QString());
    // Done before the result is looked at, so the bar and the button are restored after a failure
    // as well.
    P1->hide();
    Command3->setEnabled(true);
    if (!selesai)
        return;
    if (hasil.jumlahBaris == 0) {
        ui::pesan(this, QStringLiteral("Semua data sudah di-Update!"));
        return;
    }
    for (const QString& p : std::as_const(hasil.pesan))
        ui::pesan(this, p);
    ui::pesan(this, QStringLiteral("Proses Update Selesai !"));
    // Shows the period again, so that rows just carried over appear if they fall within it.
    tampilkan();
}

}  // namespace selvantar
