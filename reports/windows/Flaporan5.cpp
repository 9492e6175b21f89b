/*
 * Shows three reports on one account over a period: a subsidiary ledger, a general ledger and a
 * flow report. pilihAkun fills the account boxes from a picker, and the reports read those boxes
 * and the two date pickers when clicked. Bbantu_Click has its own path, with an optional
 * recalculation that must finish before the rows are read. The other two differ only in the kind
 * they pass to tampilkanAkun. Dates for the computing come from the pickers, while the printed
 * period comes from the text boxes.
 */
#include "reports/windows/Flaporan5.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "core/angka.h"
#include "core/dibatalkan.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "ledger/buku_bantu.h"
#include "ledger/saldo.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "ledger/windows/alat.h"
#include "platform/report/pratinjau.h"
#include "reports/windows/Flaporan.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace lp = platform::laporan;

namespace {

// Shared by the recalculation and the display of Bbantu_Click, so the user reads the same words
// whichever step fails.
const QString kGagal = QStringLiteral(" Laporan tidak bisa di tampilkan");

}  // namespace

Flaporan5::Flaporan5(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : QWidget(induk), db_(db), userId_(userId), bingkai_(db)
{
    setObjectName(QStringLiteral("Flaporan5"));
    setWindowTitle(QStringLiteral("Laporan"));
    setFixedSize(420, 190);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(4, 2, 412, 48);
    Label3 = ui::label(QStringLiteral("Nomor Perkiraan"), Frame1, QStringLiteral("Label3"));
    // The caption shows whole in whatever font the desktop gives; the name box gives way.
    const int lebarLabel = std::max(90, Label3->sizeHint().width());
    Label3->setGeometry(8, 18, lebarLabel, 20);
    txtkode = ui::kotak(QStringLiteral("txtkode"), Frame1, true);
    txtkode->setGeometry(Label3->geometry().right() + 3, 16, 90, 22);
    txtnama = ui::kotak(QStringLiteral("txtnama"), Frame1, true);
    // The name box takes what the label leaves and ends at 379, just before the picker button at
    // 382. With a label of 90 the code box spans 100 to 189 and the name starts at 192 with width
    // 188; with a label of 120 the name starts at 222 with width 158.
    txtnama->setGeometry(txtkode->geometry().right() + 3, 16, 380 - txtkode->geometry().right() - 3, 22);
    Command1 = new QToolButton(Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setArrowType(Qt::DownArrow);
    Command1->setGeometry(382, 16, 22, 22);

    Frame2 = new QGroupBox(QStringLiteral("Kisaran Tanggal"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(4, 54, 412, 48);
    label1 = ui::label(QStringLiteral("Dari"), Frame2, QStringLiteral("label1"));
    label1->setGeometry(8, 20, 30, 20);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), Frame2);
    DTPicker1->setGeometry(162, 18, 20, 22);
    // The picker is made before its text box because the box is built on it.
    Text1 = ui::kotakTanggal(QStringLiteral("Text1"), DTPicker1, Frame2);
    Text1->setGeometry(40, 18, 120, 22);
    Label2 = ui::label(QStringLiteral("Sampai"), Frame2, QStringLiteral("Label2"));
    Label2->setGeometry(200, 20, 45, 20);  // up to the box: "Sampai" shows whole
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), Frame2);
    DTPicker2->setGeometry(370, 18, 20, 22);
    Text2 = ui::kotakTanggal(QStringLiteral("Text2"), DTPicker2, Frame2);
    Text2->setGeometry(246, 18, 120, 22);

    P1 = reports_ui::buatProgres(this, {4, 106, 412, 14});

    // The report buttons stand at one place; the dispatcher shows one of them.
    const QRect tempatOk(8, 128, 90, 50);
    Bbantu = reports_ui::buatTombolOk(this, QStringLiteral("Bbantu"), tempatOk);
    bbesar = reports_ui::buatTombolOk(this, QStringLiteral("bbesar"), tempatOk);
    aKas = reports_ui::buatTombolOk(this, QStringLiteral("aKas"), tempatOk);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);
    Command2->setGeometry(104, 128, 90, 50);

    // Both ends start at today, so an untouched window reports on a single day.
    const QDate hariIni = jam::hariIni();
    for (QDateEdit* p : {DTPicker1, DTPicker2})
        p->setDate(hariIni);
    Text1->setText(ui::teksTanggal(hariIni));
    Text2->setText(ui::teksTanggal(hariIni));

    connect(Command1, &QToolButton::clicked, this, &Flaporan5::pilihAkun);
    connect(Bbantu, &QPushButton::clicked, this, &Flaporan5::Bbantu_Click);
    connect(bbesar, &QPushButton::clicked, this, &Flaporan5::bbesar_Click);
    connect(aKas, &QPushButton::clicked, this, &Flaporan5::aKas_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    ui::batasiIsian(this);
    ui::pasangEnterSebagaiTab(this);
}

void Flaporan5::pilihAkun()
{
    // The picker's default list: this window sets no filter of its own.
    Dperkiraan_sok::buka(
        this, ledger::SaringAkun::KecualiLaba,
        [this](const ledger::Akun& a) {
            // Code and name are written together: the code selects the account, while the name is
            // only printed, so a mismatch would put a wrong title over right figures.
            txtkode->setText(a.perkiraan);
            txtnama->setText(a.deskripsi);
        },
        db_);
}

// Recalculates the chosen account within one save and tells the caller whether it went through.
// The bar starts from zero each time, as it may still hold the value of an earlier run.
bool Flaporan5::hitung_ulang_perkiraan()
{
    P1->setValue(0);
    P1->show();
    const QString perkiraan = txtkode->text();
    const bool jadi = ui::jalankanSimpanAtau(
        this,
        [&] {
            Simpanan s(db_, userId_);
            ledger::hitung_ulang_perkiraan(s, hak::bukaLaporan, perkiraan, ledger_ui::kemajuanDi(P1));
            // Comes last, so the save is completed only if the recalculation has not thrown.
            s.selesai();
        },
        kGagal);
    // Reached after success and failure alike, so the bar does not stay on screen.
    P1->hide();
    return jadi;
}

// The answer to the question decides two things: whether the account is recalculated first, and
// whether the layout is told to print a balance per row.
void Flaporan5::Bbantu_Click()
{
    const bool saldoPerBaris = ui::konfirmasi(this, ledger::tanyaSaldoPerBaris());
    if (txtkode->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Pilih perkiraan dulu !"));
        return;
    }
    // With the answer no, the recalculation is skipped and the stored data is read as it is. After
    // a failed recalculation nothing is shown.
    if (saldoPerBaris && !hitung_ulang_perkiraan())
        return;
    // Dibatalkan ends the run without a message. A Galat is reported with the fixed text, not its
    // own. Exceptions of other types go on to the caller.
    try {
        // The balances on the account's side: the opening one as shown, to two decimals.
        const ledger::BukuBantu buku =
            ledger::bacaBukuBantu(db_, txtkode->text(), DTPicker1->date(), DTPicker2->date());
        lp::tampilkan(this, ledger::laporanBukuBantu(db_, buku,
                                                     {Text1->text(), Text2->text(), txtnama->text(),
                                                      angka::standar(angka::bulat2(buku.awal)),
                                                      angka::standar(buku.akhir()), saldoPerBaris, true}));
    } catch (const Dibatalkan&) {
    } catch (const Galat&) {
        ui::pesan(this, kGagal, ui::judulBawaan());
    }
}

// The dates go in as values for the computing and teks as wording for the page. They are copied
// first, so a report is made from one consistent set of inputs.
void Flaporan5::tampilkanAkun(reports::LaporanAkun jenis)
{
    const QDate dari = DTPicker1->date();
    const QDate sampai = DTPicker2->date();
    const reports::TeksAkun teks{Text1->text(), Text2->text(), txtkode->text(), txtnama->text()};
    // Computing and showing share one guarded step: if laporanAkun throws, tampilkan is not
    // reached and no half-made report appears.
    ui::jalankanAtauLapor(this, [&] { lp::tampilkan(this, reports::laporanAkun(bingkai_, jenis, dari, sampai, teks)); });
}

void Flaporan5::bbesar_Click() { tampilkanAkun(reports::LaporanAkun::BukuBesar); }

void Flaporan5::aKas_Click() { tampilkanAkun(reports::LaporanAkun::Arus); }

}  // namespace selvantar
