/*
 * Lets the user choose an item and a period, then previews that item's stock card. The constructor
 * lays out the form with today in both dates, Command1_Click fills the item boxes from a picker,
 * and barang_Click gathers boxes and pickers into one request. Printing has two stages:
 * kartu::siapkanCetak prepares the card and may refuse, then Kartubarang::laporanCetak turns it
 * into the report that bingkai_ completes for the preview. Picker and printing share the database
 * handle held by bingkai_, as the form keeps none of its own.
 */
#include "reports/windows/Flaporan6.h"

#include <algorithm>

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/dibatalkan.h"
#include "core/galat.h"
#include "core/jam.h"
#include "masterdata/kartu_barang.h"
#include "masterdata/windows/Dbarang3.h"
#include "masterdata/windows/Kartubarang.h"
#include "platform/report/pratinjau.h"
#include "reports/windows/cetak_ui.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

Flaporan6::Flaporan6(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), bingkai_(db)
{
    setObjectName(QStringLiteral("Flaporan6"));
    setWindowTitle(QStringLiteral("Laporan Keluar Masuk Barang"));
    setFixedSize(420, 190);

    Label3 = ui::label(QStringLiteral(" Nama Barang"), this, QStringLiteral("Label3"));
    // The caption shows whole in whatever font the desktop gives; the boxes give way.
    const int kiriKotak = 8 + std::max(80, Label3->sizeHint().width()) + 2;
    // With a hint of 120, kiriKotak is 8 + 120 + 2 = 130, so the label gets 120 and the name box
    // 360 - 130 = 230. The box thus ends at 360 whatever the font, clear of the picker button at
    // 362.
    Label3->setGeometry(8, 12, kiriKotak - 10, 20);
    txtnama = ui::kotak(QStringLiteral("txtnama"), this, true);
    txtnama->setGeometry(kiriKotak, 10, 360 - kiriKotak, 22);
    Command1 = new QToolButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setArrowType(Qt::DownArrow);
    Command1->setGeometry(362, 10, 22, 22);
    txtkode = ui::kotak(QStringLiteral("txtkode"), this, true);
    txtkode->setGeometry(kiriKotak, 36, 150, 22);

    Frame2 = new QGroupBox(QStringLiteral("Kisaran Tanggal"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(8, 64, 404, 80);
    // Must run before the pickers and date texts are touched below, because the constructor does
    // not create them itself.
    reports_ui::buatPeriode(*this, Frame2, 20, 48);
    const QDate hariIni = jam::hariIni();
    for (QDateEdit* d : {DTPicker1, DTPicker2})
        d->setDate(hariIni);
    Text1->setText(ui::teksTanggal(hariIni));
    Text2->setText(ui::teksTanggal(hariIni));

    barang = ui::tombol(QStringLiteral("barang"), QStringLiteral("OK"), this);
    barang->setGeometry(8, 152, 90, 28);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);
    Command2->setGeometry(322, 152, 90, 28);

    connect(Command1, &QToolButton::clicked, this, &Flaporan6::Command1_Click);
    connect(barang, &QPushButton::clicked, this, &Flaporan6::barang_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    ui::batasiIsian(this);
    ui::pasangEnterSebagaiTab(this);
}

void Flaporan6::Command1_Click()
{
    Dbarang3::buka(this, Dbarang3::Pilih::Laporan, [this](const Dbarang3::Terpilih& t) {
        txtkode->setText(t.barang.kode);
        txtnama->setText(t.barang.nama);
    }, {}, bingkai_.db());
}

void Flaporan6::barang_Click()
{
    kartu::PermintaanCetak p;
    p.kode = txtkode->text();
    p.nama = txtnama->text();
    p.urutan = kartu::Urutan::Periode;
    // The period travels twice, as dates and as the texts shown, so each box must stay in step
    // with its picker.
    p.mulai = DTPicker1->date();
    p.sampai = DTPicker2->date();
    p.teksMulai = Text1->text();
    p.teksSampai = Text2->text();
    kartu::LaporanKartu kartu;
    try {
        kartu = kartu::siapkanCetak(bingkai_.db(), p);
    } catch (const GalatData& g) {
        ui::pesan(this, g.pesan());  // no item chosen
        return;
    } catch (const Dibatalkan&) {
        return;
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return;
    }
    ui::jalankanAtauLapor(this, [&] {
        platform::laporan::Laporan r = Kartubarang::laporanCetak(kartu);
        // Taken out before r is moved in the next statement; a moved-from report could not be
        // relied on to supply it.
        platform::laporan::DataLaporan data = r.data();
        platform::laporan::tampilkan(this, bingkai_.siapkan(std::move(r), std::move(data)));
    });
}

}  // namespace selvantar
