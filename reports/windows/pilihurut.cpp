/*
 * Lets the user choose a sort order and shows one of four reports of open totals. The constructor
 * stacks the report buttons at one place and ties each to its own report value; a click goes to
 * tampilkan, which reads the order from the radio buttons at that moment. The print frame built
 * from the connection lives as long as the window and serves each click.
 */
#include "reports/windows/pilihurut.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/jam.h"
#include "platform/report/pratinjau.h"
#include "reports/windows/Flaporan.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/simpan_ui.h"

namespace selvantar {

pilihurut::pilihurut(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), bingkai_(db)
{
    setObjectName(QStringLiteral("pilihurut"));
    setWindowTitle(QStringLiteral("Pilih urutan"));
    setFixedSize(260, 130);

    Label1 = ui::label(QStringLiteral("Tampilan di urutkan berdasarkan"), this, QStringLiteral("Label1"));
    Label1->setGeometry(12, 10, 236, 19);
    Option1 = new QRadioButton(QStringLiteral("Kode "), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(24, 36, 100, 20);
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("Nama"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(24, 60, 100, 20);

    // The report buttons all take this rectangle, so no more than one of them may be shown at a
    // time.
    const QRect tempat(24, 90, 100, 30);
    const struct {
        QPushButton** tombol;
        const char* nama;
        reports::TotalTerbuka laporan;
    } tombol[] = {
        {&Command1, "Command1", reports::TotalTerbuka::HutangDetail},
        {&Command3, "Command3", reports::TotalTerbuka::HutangRingkas},
        {&Command2, "Command2", reports::TotalTerbuka::PiutangDetail},
        {&Command4, "Command4", reports::TotalTerbuka::PiutangRingkas},
    };
    for (const auto& t : tombol) {
        *t.tombol = reports_ui::buatTombolOk(this, QLatin1String(t.nama), tempat);
        (*t.tombol)->setText(QStringLiteral("Tampilkan"));
        // The report value is copied into the handler, because t and the table it walks are gone
        // by the time of a click.
        connect(*t.tombol, &QPushButton::clicked, this, [this, l = t.laporan] { tampilkan(l); });
    }
    Command5 = ui::tombol(QStringLiteral("Command5"), QStringLiteral("Keluar"), this);
    Command5->setGeometry(136, 90, 100, 30);
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    // Enter on the order goes on to the report's "Tampilkan", which Enter then presses.
    ui::pasangEnterSebagaiTab(this);
}

void pilihurut::tampilkan(reports::TotalTerbuka laporan)
{
    // The radio buttons share a parent and so exclude each other, which lets Option2 alone decide
    // the order. The date is worked out on each click, so a window left open past midnight uses
    // the new day.
    ui::jalankanAtauLapor(this, [&] {
        platform::laporan::tampilkan(this, reports::laporanTotalTerbuka(bingkai_, laporan, Option2->isChecked(),
                                                                        reports::tanggalTotalTerbuka(jam::hariIni())));
    });
}

}  // namespace selvantar
