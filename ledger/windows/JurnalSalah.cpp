/*
 * Builds the window that lists the unbalanced journals of a date range and drives its searches and
 * printout. The pickers copy their dates into two hidden text boxes; a search parses those boxes,
 * asks the ledger for the range under the session's user id, fills the grid and enables printing
 * when rows were found. Printing reads the rows from the database again under the same user id. A
 * second search, for lines without a header, shares the progress bar, and a Galat thrown by the
 * ledger calls ends in a message box.
 */
#include "ledger/windows/JurnalSalah.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "platform/report/pratinjau.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"

namespace selvantar {
namespace {

using ui::pemilihTanggal;
using ui::tombol;

QLineEdit* kotakTanggal(const QString& nama, QWidget* induk) { return ui::kotak(nama, induk, true); }

}  // namespace

JurnalSalah::JurnalSalah(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), userId_(sesi.userId)
{
    setObjectName(QStringLiteral("JurnalSalah"));
    setWindowTitle(QStringLiteral("Jurnal Tidak Balance"));

    Frame1 = new QGroupBox(QStringLiteral("Kisaran Tanggal"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    DTPicker1 = pemilihTanggal(QStringLiteral("DTPicker1"), Frame1);
    DTPicker2 = pemilihTanggal(QStringLiteral("DTPicker2"), Frame1);
    Txttgl1 = kotakTanggal(QStringLiteral("Txttgl1"), Frame1);
    Txttgl2 = kotakTanggal(QStringLiteral("Txttgl2"), Frame1);
    // Hidden but in use: tampilkan reads the range from these two boxes, not from the pickers.
    Txttgl1->hide();
    Txttgl2->hide();

    Label3 = new QLabel(QStringLiteral(" Daftar Jurnal Tidak Balance"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // QLabel has no double-click signal, so the window watches the label's events and eventFilter
    // picks out the double click.
    Label3->installEventFilter(this);

    flexgrid = new QTableWidget(0, 5, this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setHorizontalHeaderLabels({QStringLiteral("Nomor"), QStringLiteral("Tanggal"), QStringLiteral("No.Reff"),
                                         QStringLiteral("Keterangan"), QStringLiteral("Selisih")});
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexgrid->verticalHeader()->hide();
    // Widths in twips, at 15 to the pixel.
    const int lebar[] = {1300, 900, 900, 2500, 1200};
    // Integer division first, then 10 pixels of room: 1300 / 15 + 10 gives 96, and 2500 / 15 + 10
    // gives 176, the fraction of 166.67 being dropped.
    for (int k = 0; k < 5; ++k)
        flexgrid->setColumnWidth(k, lebar[k] / 15 + 10);

    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();

    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Tampilkan"), this);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("Cetak"), this);
    Command2 = tombol(QStringLiteral("Command2"), QStringLiteral("Djurnal tanpa Hjurnal"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    // Nothing to print yet; tampilkan turns this on when a search finds rows and off again when it
    // finds none.
    Command3->setEnabled(false);
    Command2->hide();

    auto* tanggal = new QGridLayout(Frame1);
    tanggal->addWidget(new QLabel(QStringLiteral("Dari"), Frame1), 0, 0);
    tanggal->addWidget(DTPicker1, 0, 1);
    tanggal->addWidget(Txttgl1, 0, 2);
    tanggal->addWidget(new QLabel(QStringLiteral("Sampai"), Frame1), 0, 3);
    tanggal->addWidget(DTPicker2, 0, 4);
    tanggal->addWidget(Txttgl2, 0, 5);
    tanggal->setColumnStretch(6, 1);

    auto* atas = new QHBoxLayout;
    atas->addWidget(Frame1, 1);
    atas->addWidget(Command1);

    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Command2);
    bawah->addWidget(P1, 1);
    bawah->addStretch();
    bawah->addWidget(Command3);
    bawah->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(Label3);
    tata->addWidget(flexgrid, 1);
    tata->addLayout(bawah);
    resize(520, 420);

    ui::pasangEnterSebagaiTab(this);

    ui::batasiIsian(this);

    const QDate hariIni = jam::hariIni();
    // Set before the signals are connected, so the handlers below don't run for these first dates
    // and the text boxes have to be filled separately.
    DTPicker1->setDate(hariIni);
    DTPicker2->setDate(hariIni);
    Txttgl1->setText(hariIni.toString(ui::formatTanggal()));
    Txttgl2->setText(hariIni.toString(ui::formatTanggal()));
    connect(DTPicker1, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { Txttgl1->setText(d.toString(ui::formatTanggal())); });
    connect(DTPicker2, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { Txttgl2->setText(d.toString(ui::formatTanggal())); });
    connect(Command1, &QPushButton::clicked, this, &JurnalSalah::tampilkan);
    connect(Command3, &QPushButton::clicked, this, &JurnalSalah::cetak);
    connect(Command2, &QPushButton::clicked, this, &JurnalSalah::cariTanpaKepala);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
}

bool JurnalSalah::eventFilter(QObject* objek, QEvent* peristiwa)
{
    if (objek == Label3 && peristiwa->type() == QEvent::MouseButtonDblClick)
        Command2->show();
    return QWidget::eventFilter(objek, peristiwa);
}

// Returns the callback that both searches receive, taking the steps done and the total. It
// captures this, so it must not outlive the window. User input is held back while it processes
// events, so a click can't start a second search inside the running one.
ledger::KemajuanCek JurnalSalah::kemajuan()
{
    return [this](int selesai, int semua) {
        // A maximum of 0 would turn the bar into a busy indicator, so an empty search uses 1. The
        // maximum goes first because QProgressBar ignores a value outside its range; with 7 done
        // of 5 the bar shows 5.
        P1->setMaximum(std::max(semua, 1));
        P1->setValue(std::min(selesai, P1->maximum()));
        // Keeps the window painted while a long search runs.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

// A failed search returns before the grid and the print button are touched, so both keep the state
// of the previous search.
void JurnalSalah::tampilkan()
{
    const QDate dari = QDate::fromString(Txttgl1->text(), ui::formatTanggal());
    const QDate sampai = QDate::fromString(Txttgl2->text(), ui::formatTanggal());
    P1->setValue(0);
    P1->show();
    ledger::HasilCekBalance hasil;
    try {
        hasil = ledger::cariJurnalTidakBalance(db_, userId_, dari, sampai, kemajuan());
    } catch (const Galat& g) {
        P1->hide();
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return;
    }
    P1->setValue(P1->maximum());
    P1->hide();
    isiGrid(hasil.tidakBalance);
    Command3->setEnabled(!hasil.tidakBalance.isEmpty());
    // A range without journals ends quietly.
    if (hasil.jumlahJurnal > 0 && hasil.tidakBalance.isEmpty())
        ui::pesan(this, QStringLiteral("Tidak ada jurnal yang tidak balance !"), ui::judulBawaan());
}

void JurnalSalah::isiGrid(const QList<ledger::JurnalTidakBalance>& baris)
{
    // Going to zero rows first deletes the items of the previous search. The table owns the items
    // given to setItem, so nothing is freed by hand.
    flexgrid->setRowCount(0);
    flexgrid->setRowCount(int(baris.size()));
    for (int r = 0; r < baris.size(); ++r) {
        const ledger::JurnalTidakBalance& j = baris[r];
        const QStringList isi{j.nomor, j.tanggal.toString(ui::formatTanggal()), j.noRef, j.keterangan,
                              angka::standar(j.selisih)};
        for (int k = 0; k < isi.size(); ++k) {
            auto* sel = new QTableWidgetItem(isi[k]);
            if (k == 4)
                sel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            flexgrid->setItem(r, k, sel);
        }
    }
}

platform::laporan::Laporan JurnalSalah::laporanCetak(const QList<ledger::JurnalTidakBalance>& baris)
{
    namespace lp = platform::laporan;
    lp::DataLaporan data({QStringLiteral("nomor"), QStringLiteral("tanggal"), QStringLiteral("no_ref"),
                          QStringLiteral("keterangan"), QStringLiteral("selisih")});
    // Values are matched to the column names above by position. Date and amount go in as values,
    // not as the formatted text the grid shows.
    for (const ledger::JurnalTidakBalance& j : baris)
        data.tambah({j.nomor, j.tanggal, j.noRef, j.keterangan, j.selisih});
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("CetakJsalah"));
    r.setData(std::move(data));
    return r;
}

void JurnalSalah::cetak()
{
    try {
        // No dates are passed: the rows are the ones read back for this user id, not those of the
        // grid or the pickers.
        platform::laporan::tampilkan(this, laporanCetak(ledger::bacaJurnalTidakBalance(db_, userId_)));
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

// Takes no date range, so the chosen dates don't limit it. A hit is reported by its text and
// leaves the button visible for another run; a search without a hit hides the button until the
// title is double-clicked again.
void JurnalSalah::cariTanpaKepala()
{
    P1->setValue(0);
    P1->show();
    std::optional<QString> yatim;
    try {
        yatim = ledger::cariBarisTanpaKepala(db_, kemajuan());
    } catch (const Galat& g) {
        P1->hide();
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return;
    }
    P1->hide();
    if (yatim) {
        ui::pesan(this, *yatim + QStringLiteral(" Forever Alone "), ui::judulBawaan());
        return;
    }
    ui::pesan(this, QStringLiteral("tidak ada djurnal yang Forever Alone"), ui::judulBawaan());
    Command2->hide();
}

}  // namespace selvantar
