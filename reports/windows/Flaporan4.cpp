/*
 * Runs reports up to one chosen day from buttons stacked at one place. The daily balance sheet is
 * wired to a method here; the six other buttons take their handlers from a registry keyed by
 * button name. That registry is read once in the constructor, so handlers must be registered
 * before the window is made. DTPicker1 holds the day used for computing, and Text1 the wording
 * that is printed.
 */
#include "reports/windows/Flaporan4.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/jam.h"
#include "reports/neraca.h"
#include "reports/windows/Flaporan.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"

namespace selvantar {

namespace {

QHash<QString, Flaporan4::Pencetak>& pencetakFlaporan4()
{
    static QHash<QString, Flaporan4::Pencetak> semua;
    return semua;
}

}  // namespace

void Flaporan4::daftarLaporan(const QString& tombol, Pencetak cetak) { pencetakFlaporan4().insert(tombol, std::move(cetak)); }

// Positions in twips at 15 to the pixel: the frame 4035 x 2175 at the corner, the report buttons
// 975 x 855 at (240, 960), "Keluar" beside them at (1200, 960).
Flaporan4::Flaporan4(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), db_(db), bingkai_(db)
{
    setObjectName(QStringLiteral("Flaporan4"));
    setWindowTitle(QStringLiteral("Laporan"));
    setFixedSize(277, 153);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(0, 0, 269, 145);
    label1 = ui::label(QStringLiteral("Sampai Tanggal"), Frame1, QStringLiteral("label1"));
    label1->setGeometry(8, 24, 100, 19);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), Frame1);
    DTPicker1->setGeometry(218, 24, 20, 19);
    Text1 = ui::kotakTanggal(QStringLiteral("Text1"), DTPicker1, Frame1);
    Text1->setGeometry(112, 24, 105, 19);
    P1 = reports_ui::buatProgres(Frame1, {8, 126, 253, 12});

    const QRect tempatOk(16, 64, 65, 57);
    cmd_NeracaHarian = reports_ui::buatTombolOk(this, QStringLiteral("cmd_NeracaHarian"), tempatOk);
    // jalankanLaporan receives this list as the buttons to disable during a run, so a new report
    // button has to be added to it.
    tombolLaporan_ << cmd_NeracaHarian;
    // The two arrays run in step: the name at an index must belong to the field at the same index,
    // or a button would get another report's handler.
    QPushButton** umur[] = {&upiutang1, &upiutang2, &upiutang3, &uhutang1, &uhutang2, &uhutang3};
    const char* const namaUmur[] = {"upiutang1", "upiutang2", "upiutang3", "uhutang1", "uhutang2", "uhutang3"};
    for (int i = 0; i < 6; ++i) {
        // These are children of Frame1 while the balance sheet button is a child of the window.
        // The same rectangle fits both because the frame sits at (0, 0).
        QPushButton* t = reports_ui::buatTombolOk(Frame1, QLatin1String(namaUmur[i]), tempatOk);
        *umur[i] = t;
        tombolLaporan_ << t;
        const auto cetak = pencetakFlaporan4().constFind(t->objectName());
        t->setEnabled(cetak != pencetakFlaporan4().cend());
        if (cetak != pencetakFlaporan4().cend())
            connect(t, &QPushButton::clicked, this, [this, c = *cetak] { c(*this); });
    }
    // As a sibling of Frame1 it has to lie above the frame, or the frame would cover it and take
    // its clicks.
    cmd_NeracaHarian->raise();
    Command2 = new QPushButton(QStringLiteral("Keluar"), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(80, 64, 65, 57);

    const QDate hariIni = jam::hariIni();
    DTPicker1->setDate(hariIni);
    Text1->setText(ui::teksTanggal(hariIni));

    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(cmd_NeracaHarian, &QPushButton::clicked, this, &Flaporan4::cmd_NeracaHarian_Click);
    ui::batasiIsian(this);
    ui::pasangEnterSebagaiTab(this);
}

QDate Flaporan4::tanggal() const { return DTPicker1->date(); }

void Flaporan4::cmd_NeracaHarian_Click()
{
    // The day and its text are taken together before the run, so the figures and the printed date
    // come from the same moment.
    const QDate hari = tanggal();
    const QString teks = Text1->text();
    // The checking step is empty because a picker holds a valid date and there is no text to
    // parse.
    reports_ui::jalankanLaporan(this, P1, tombolLaporan_, [] {}, [&] {
        return reports::laporanNeracaHarian(bingkai_, reports::neracaHarian(db_, hari, jam::hariIni()), teks);
    });
}

}  // namespace selvantar
