/*
 * Holds the helpers shared by the report windows and the window for statements of a single fiscal
 * period. A click handler gives jalankan a function that computes the figures and builds the
 * report from the month and year texts. jalankan reads those texts and passes on to
 * reports_ui::jalankanLaporan, which checks the input, locks the buttons, builds and previews.
 * Handlers that differ only in one setting share jalankanLajur or jalankanAnggaran.
 */
#include "reports/windows/Flaporan.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "core/galat.h"
#include "core/jam.h"
#include "platform/report/pratinjau.h"
#include "reports/neraca.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace lp = platform::laporan;

namespace reports_ui {

// Each text starts with a space, " 1" to " 12", so code that compares or parses the chosen text
// has to allow for it.
void isiBulan(QComboBox* daftar)
{
    for (int b = 1; b <= 12; ++b)
        daftar->addItem(QStringLiteral(" %1").arg(b));
}

// Both ends are included: 2005 to 2007 gives three entries. If dari lies after sampai, nothing is
// added.
void isiTahun(QComboBox* daftar, int dari, int sampai)
{
    for (int t = dari; t <= sampai; ++t)
        daftar->addItem(QStringLiteral(" %1").arg(t));
}

// The frame needs its final geometry before this call, since the list is sized once from its width
// and does not follow later changes. NoInsert keeps a typed period from being added to the entries
// when Enter is pressed.
QComboBox* buatDaftarPeriode(QGroupBox* bingkai, const QString& nama)
{
    auto* daftar = new QComboBox(bingkai);
    daftar->setObjectName(nama);
    daftar->setEditable(true);
    daftar->setInsertPolicy(QComboBox::NoInsert);
    // Leaves 8 pixels free on both sides: a frame 90 wide gives a list of 74.
    daftar->setGeometry(8, 20, bingkai->width() - 16, 24);
    return daftar;
}

QProgressBar* buatProgres(QWidget* induk, const QRect& tempat)
{
    auto* p1 = new QProgressBar(induk);
    p1->setObjectName(QStringLiteral("P1"));
    p1->setGeometry(tempat);
    p1->setTextVisible(false);
    p1->hide();
    return p1;
}

// The button starts hidden because windows stack several of these in one place and have just the
// wanted one shown.
QPushButton* buatTombolOk(QWidget* induk, const QString& nama, const QRect& tempat)
{
    auto* tombol = new QPushButton(QStringLiteral("OK"), induk);
    tombol->setObjectName(nama);
    tombol->setGeometry(tempat);
    tombol->hide();
    return tombol;
}

// Runs one report from check to preview. Both functions are called before this returns, so they
// may capture the caller's locals by reference. The check comes first, while nothing in the window
// has changed yet, so its early return has nothing to restore. Only GalatData is caught there; any
// other exception from periksa goes on to the caller.
void jalankanLaporan(QWidget* jendela, QProgressBar* p1, const QList<QPushButton*>& tombol,
                     const std::function<void()>& periksa, const std::function<lp::Laporan()>& laporan)
{
    try {
        periksa();
    } catch (const GalatData& g) {
        ui::pesan(jendela, g.pesan());
        return;
    }
    // With the buttons disabled, a second click cannot start another report while this one is
    // being built.
    for (QPushButton* t : tombol)
        t->setEnabled(false);
    // A range of 0 to 0 makes Qt draw a busy bar without a percentage, as the length of the work
    // is not known.
    p1->setRange(0, 0);
    p1->show();
    // The bar would otherwise not be painted, since the work below holds the event loop. User
    // input is excluded, so no click or key is handled in the middle of the run; such events stay
    // queued.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ui::jalankanAtauLapor(jendela, [&] {
        const lp::Laporan siap = laporan();
        // Hidden before the preview opens, so the window does not look busy while the finished
        // report is being shown.
        p1->hide();
        lp::tampilkan(jendela, siap);
    });
    // Needed again for a failed run: an exception in laporan() skips the hide inside the function
    // above. The buttons are enabled after success and failure alike.
    p1->hide();
    for (QPushButton* t : tombol)
        t->setEnabled(true);
}

}  // namespace reports_ui

namespace {

// Sets the geometry at once, so the frame can be given to buatDaftarPeriode, which reads its
// width.
QGroupBox* bingkai(QWidget* induk, const QString& nama, const QString& judul, const QRect& tempat)
{
    auto* b = new QGroupBox(judul, induk);
    b->setObjectName(nama);
    b->setGeometry(tempat);
    return b;
}

}  // namespace

Flaporan::Flaporan(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), db_(db), bingkai_(db)
{
    setObjectName(QStringLiteral("Flaporan"));
    setWindowTitle(QStringLiteral("Laporan"));
    setFixedSize(360, 200);

    Frame1 = bingkai(this, QStringLiteral("Frame1"), QStringLiteral("Pilih Periode Fiskal"), {8, 8, 344, 110});
    Label1 = new QLabel(QStringLiteral("Periode Fiskal"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 44, 90, 20);
    // The year frame moves to the month frame's place (1560 twips) when a report hides the month.
    Frame2 = bingkai(Frame1, QStringLiteral("Frame2"), QStringLiteral("Bulan"), {104, 24, 90, 56});
    Frame3 = bingkai(Frame1, QStringLiteral("Frame3"), QStringLiteral("Tahun"), {204, 24, 110, 56});
    Combo1 = reports_ui::buatDaftarPeriode(Frame2, QStringLiteral("Combo1"));
    Combo2 = reports_ui::buatDaftarPeriode(Frame3, QStringLiteral("Combo2"));

    P1 = reports_ui::buatProgres(this, {8, 124, 344, 16});

    const QRect tempatOk(176, 150, 84, 30);
    // Makes a hidden button at the shared place and enters it in tombolLaporan_. A report button
    // made without this would stay enabled while a report is running.
    const auto ok = [&](const char* nama) {
        QPushButton* t = reports_ui::buatTombolOk(this, QLatin1String(nama), tempatOk);
        tombolLaporan_.append(t);
        return t;
    };
    Command3 = ok("Command3");
    btnneracasubgrup = ok("btnneracasubgrup");
    Command5 = ok("Command5");
    Command4 = ok("Command4");
    btnrlsubgrup = ok("btnrlsubgrup");
    Command1 = ok("Command1");
    Command6 = ok("Command6");
    btnperubahanmodal = ok("btnperubahanmodal");
    btnmutasitahunan = ok("btnmutasitahunan");
    btnanggaranNeraca = ok("btnanggaranNeraca");
    btnanggaranRL = ok("btnanggaranRL");

    Command2 = new QPushButton(QStringLiteral("Keluar"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(268, 150, 84, 30);

    const QDate hariIni = jam::hariIni();
    reports_ui::isiBulan(Combo1);
    // Five years are offered, from three back to one ahead: in 2010 the list runs from 2007 to
    // 2011. The list is editable, so another year can be typed.
    reports_ui::isiTahun(Combo2, hariIni.year() - 3, hariIni.year() + 1);
    // Adding items must not replace the texts the window opens with.
    Combo1->setEditText(QStringLiteral(" %1").arg(hariIni.month()));
    Combo2->setEditText(QString::number(hariIni.year()));

    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command3, &QPushButton::clicked, this, &Flaporan::Command3_Click);
    connect(btnneracasubgrup, &QPushButton::clicked, this, &Flaporan::btnneracasubgrup_Click);
    connect(Command5, &QPushButton::clicked, this, &Flaporan::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &Flaporan::Command4_Click);
    connect(btnrlsubgrup, &QPushButton::clicked, this, &Flaporan::btnrlsubgrup_Click);
    connect(Command1, &QPushButton::clicked, this, &Flaporan::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &Flaporan::Command6_Click);
    connect(btnmutasitahunan, &QPushButton::clicked, this, &Flaporan::btnmutasitahunan_Click);
    connect(btnperubahanmodal, &QPushButton::clicked, this, &Flaporan::btnperubahanmodal_Click);
    connect(btnanggaranRL, &QPushButton::clicked, this, &Flaporan::btnanggaranRL_Click);
    connect(btnanggaranNeraca, &QPushButton::clicked, this, &Flaporan::btnanggaranNeraca_Click);
    ui::batasiIsian(this);
    // Enter moves on to the shown "OK", which Enter then presses: a report by keyboard alone.
    ui::pasangEnterSebagaiTab(this);
}

// The texts are read once and used for both the check and the report. baca runs here only to
// reject bad input and its result is dropped, so laporan has to parse the texts again. It should
// do so with the same reader; otherwise a text could pass the check and fail later.
void Flaporan::jalankan(const std::function<lp::Laporan(const QString&, const QString&)>& laporan, BacaPeriode baca)
{
    const QString bulan = Combo1->currentText();
    const QString tahun = Combo2->currentText();
    reports_ui::jalankanLaporan(
        this, P1, tombolLaporan_, [&] { baca(bulan, tahun); }, [&] { return laporan(bulan, tahun); });
}

void Flaporan::jalankanLajur(reports::Lajur lajur)
{
    // The annual statements choose only a year; the hidden month still decides the current-period
    // test, as the window opened with today's month.
    const BacaPeriode baca = lajur == reports::Lajur::Bulanan ? reports::bacaPeriode : reports::bacaTahun;
    // The chosen reader goes to both the check and the computation, so an annual statement is not
    // checked by one rule and computed by another. lajur and baca are captured by value.
    jalankan(
        [this, lajur, baca](const QString& bulan, const QString& tahun) {
            const reports::Periode periode = baca(bulan, tahun);
            // Today is taken once for both the figures and the label, so the two agree even when
            // the run passes midnight.
            const QDate hariIni = jam::hariIni();
            return reports::laporanNeracaLajur(bingkai_, lajur, reports::neracaLajur(db_, lajur, periode, hariIni),
                                               reports::labelLajur(lajur, periode, hariIni), tahun);
        },
        baca);
}

// Both budget reports read the same figures; neraca only reaches laporanAnggaran, which builds the
// one or the other.
void Flaporan::jalankanAnggaran(bool neraca)
{
    jalankan([this, neraca](const QString& bulan, const QString& tahun) {
        return reports::laporanAnggaran(bingkai_, neraca, reports::anggaran(db_, reports::bacaPeriode(bulan, tahun)), bulan,
                                        tahun);
    });
}

// The only one of the three worksheet handlers whose period is read with bacaPeriode; the next two
// use bacaTahun.
void Flaporan::Command6_Click() { jalankanLajur(reports::Lajur::Bulanan); }

void Flaporan::btnmutasitahunan_Click() { jalankanLajur(reports::Lajur::MutasiTahunan); }

void Flaporan::btnperubahanmodal_Click() { jalankanLajur(reports::Lajur::PerubahanModal); }

void Flaporan::btnanggaranRL_Click() { jalankanAnggaran(false); }

void Flaporan::btnanggaranNeraca_Click() { jalankanAnggaran(true); }

void Flaporan::Command3_Click()
{
    jalankan([this](const QString& bulan, const QString& tahun) {
        const auto akun = reports::neraca(db_, reports::bacaPeriode(bulan, tahun), jam::hariIni());
        return reports::laporanNeraca(bingkai_, akun, bulan, tahun);
    });
}

// Differs from Command3_Click in the last argument to neraca as well as in the report builder, so
// a change to one handler does not carry over to the other.
void Flaporan::btnneracasubgrup_Click()
{
    jalankan([this](const QString& bulan, const QString& tahun) {
        const auto akun = reports::neraca(db_, reports::bacaPeriode(bulan, tahun), jam::hariIni(), false);
        return reports::laporanNeracaGrup(bingkai_, akun, bulan, tahun);
    });
}

void Flaporan::Command5_Click()
{
    jalankan([this](const QString& bulan, const QString& tahun) {
        const auto akun = reports::neracaPercobaan(db_, reports::bacaPeriode(bulan, tahun), jam::hariIni());
        return reports::laporanNeracaPercobaan(bingkai_, akun, bulan, tahun);
    });
}

void Flaporan::Command4_Click()
{
    jalankan([this](const QString& bulan, const QString& tahun) {
        return reports::laporanRugiLaba(bingkai_, reports::rugiLabaBulan(db_, reports::bacaPeriode(bulan, tahun)), bulan,
                                        tahun);
    });
}

// Reads the same figures as Command4_Click and differs only in the builder, so a change in
// rugiLabaBulan shows in both reports.
void Flaporan::btnrlsubgrup_Click()
{
    jalankan([this](const QString& bulan, const QString& tahun) {
        return reports::laporanRugiLabaGrup(bingkai_, reports::rugiLabaBulan(db_, reports::bacaPeriode(bulan, tahun)),
                                            bulan, tahun);
    });
}

void Flaporan::Command1_Click()
{
    jalankan([this](const QString& bulan, const QString& tahun) {
        const reports::Periode periode = reports::bacaPeriode(bulan, tahun);
        // One value of today serves the accumulated figures and the "as of" label, which takes the
        // place of the month text in the heading.
        const QDate hariIni = jam::hariIni();
        return reports::laporanRugiLabaAkumulasi(bingkai_, reports::rugiLabaAkumulasi(db_, periode, hariIni),
                                                 reports::labelPerTanggal(periode, hariIni), tahun);
    });
}

}  // namespace selvantar
