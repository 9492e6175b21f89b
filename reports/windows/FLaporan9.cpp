/*
 * Lets the user choose two fiscal periods and previews a comparative statement of them. The
 * constructor builds two month and year pairs and several hidden "OK" buttons on the same spot;
 * the caller shows the one it needs. The click handlers differ only in the Komparasi value they
 * give to jalankan, which hands the checking and the building to reports_ui::jalankanLaporan.
 */
#include "reports/windows/FLaporan9.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "core/jam.h"
#include "reports/windows/Flaporan.h"
#include "ui/formulir.h"

namespace selvantar {

namespace {

// The first year the comparative statements offer.
constexpr int kTahunAwal = 2005;

// Returns the list and hands the frame back through the last parameter, so the caller can store
// both in its members. The frame must have its geometry before the list is made, because
// buatDaftarPeriode takes the width from it: a frame 70 wide gives a list of 54.
QComboBox* daftarDalamBingkai(QWidget* induk, const QString& namaBingkai, const QString& judul, const QRect& tempat,
                              const QString& namaDaftar, QGroupBox** bingkai)
{
    *bingkai = new QGroupBox(judul, induk);
    (*bingkai)->setObjectName(namaBingkai);
    (*bingkai)->setGeometry(tempat);
    return reports_ui::buatDaftarPeriode(*bingkai, namaDaftar);
}

}  // namespace

FLaporan9::FLaporan9(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), db_(db), bingkai_(db)
{
    setObjectName(QStringLiteral("FLaporan9"));
    setWindowTitle(QStringLiteral("Pilih Periode Fiskal"));
    setFixedSize(460, 200);

    Frame1 = new QGroupBox(QStringLiteral("Pilih Periode Fiskal"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 8, 444, 110);
    Label1 = new QLabel(QStringLiteral("Periode Fiskal"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 44, 90, 20);
    Combo1 = daftarDalamBingkai(Frame1, QStringLiteral("Frame2"), QStringLiteral("Bulan"), {104, 24, 70, 56},
                                QStringLiteral("Combo1"), &Frame2);
    Combo2 = daftarDalamBingkai(Frame1, QStringLiteral("Frame3"), QStringLiteral("Tahun"), {178, 24, 84, 56},
                                QStringLiteral("Combo2"), &Frame3);
    // Combo3 and Combo4 are the second period. The frame numbers run the other way here: Frame5
    // holds the month and Frame4 the year.
    Combo3 = daftarDalamBingkai(Frame1, QStringLiteral("Frame5"), QStringLiteral("Bulan"), {272, 24, 70, 56},
                                QStringLiteral("Combo3"), &Frame5);
    Combo4 = daftarDalamBingkai(Frame1, QStringLiteral("Frame4"), QStringLiteral("Tahun"), {346, 24, 84, 56},
                                QStringLiteral("Combo4"), &Frame4);

    P1 = reports_ui::buatProgres(this, {8, 124, 444, 16});

    // One rectangle serves all four buttons, so only one should be visible at a time; otherwise
    // the upper one covers the rest.
    const QRect tempatOk(276, 150, 84, 30);
    Command1 = reports_ui::buatTombolOk(this, QStringLiteral("Command1"), tempatOk);
    Command4 = reports_ui::buatTombolOk(this, QStringLiteral("Command4"), tempatOk);
    Command5 = reports_ui::buatTombolOk(this, QStringLiteral("Command5"), tempatOk);
    Command3 = reports_ui::buatTombolOk(this, QStringLiteral("Command3"), tempatOk);
    // jalankanLaporan disables and enables the buttons in this list, so a further report button
    // has to be added here as well. "Keluar" is left out and stays enabled.
    tombolLaporan_ = {Command1, Command4, Command5, Command3};

    Command2 = new QPushButton(QStringLiteral("Keluar"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(368, 150, 84, 30);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &FLaporan9::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &FLaporan9::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &FLaporan9::Command5_Click);

    const QDate hariIni = jam::hariIni();
    for (QComboBox* bulan : {Combo1, Combo3})
        reports_ui::isiBulan(bulan);
    for (QComboBox* tahun : {Combo2, Combo4})
        reports_ui::isiTahun(tahun, kTahunAwal, hariIni.year());
    // The texts are set after the lists are filled, because the first item added to an empty combo
    // box becomes its current text. setEditText changes only the text, not the selected entry.
    for (QComboBox* bulan : {Combo1, Combo3})
        bulan->setEditText(QStringLiteral(" %1").arg(hariIni.month()));
    for (QComboBox* tahun : {Combo2, Combo4})
        tahun->setEditText(QString::number(hariIni.year()));
    ui::pasangEnterSebagaiTab(this);
}

void FLaporan9::jalankan(reports::Komparasi jenis)
{
    // The four texts are copied once, so the check, the figures and the headings all work from the
    // same input.
    const reports::TeksKomparatif teks{Combo1->currentText(), Combo2->currentText(), Combo3->currentText(),
                                       Combo4->currentText()};
    reports_ui::jalankanLaporan(
        this, P1, tombolLaporan_,
        [&] {
            // The results are dropped; the calls are made only for the GalatData a bad text
            // raises. It is reported before any button is disabled. The first period is read
            // first, so its error is the one shown when both are wrong.
            reports::bacaPeriode(teks.bulan1, teks.tahun1);
            reports::bacaPeriode(teks.bulan2, teks.tahun2);
        },
        [&] {
            const auto hasil = reports::komparatif(db_, jenis, reports::bacaPeriode(teks.bulan1, teks.tahun1),
                                                   reports::bacaPeriode(teks.bulan2, teks.tahun2));
            return reports::laporanKomparatif(bingkai_, jenis, hasil, teks);
        });
}

void FLaporan9::Command1_Click() { jalankan(reports::Komparasi::Neraca); }
void FLaporan9::Command4_Click() { jalankan(reports::Komparasi::RugiLabaBulanan); }
void FLaporan9::Command5_Click() { jalankan(reports::Komparasi::RugiLabaTahunan); }

}  // namespace selvantar
