/*
 * Offers the salesmen found on open receivables and previews the report of the chosen one. The
 * constructor only lays out the controls; isiSales has to be called afterwards to fill the list. A
 * click then passes the chosen text to the report code as the filter value.
 */
#include "reports/windows/FLaporan10.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/jam.h"
#include "platform/report/pratinjau.h"
#include "reports/umur.h"
#include "reports/windows/Flaporan.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

FLaporan10::FLaporan10(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), bingkai_(db)
{
    setObjectName(QStringLiteral("FLaporan10"));
    setWindowTitle(QStringLiteral("Pilih"));
    setFixedSize(300, 110);

    Label1 = ui::label(QStringLiteral("Pilih Sales :"), this, QStringLiteral("Label1"));
    Label1->setGeometry(12, 16, 80, 19);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(96, 14, 190, 22);
    // buatTombolOk returns the button hidden and nothing in this class shows it, so whoever opens
    // the window has to.
    Piutsales = reports_ui::buatTombolOk(this, QStringLiteral("Piutsales"), {96, 60, 90, 30});
    Command2 = new QPushButton(QStringLiteral("Keluar"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(196, 60, 90, 30);

    connect(Piutsales, &QPushButton::clicked, this, &FLaporan10::Piutsales_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    ui::pasangEnterSebagaiTab(this);
}

void FLaporan10::isiSales()
{
    Combo1->clear();
    QStringList sales;
    // A failed read ends here with the list already cleared, and does not go on to the message for
    // having no data.
    if (!ui::jalankanAtauLapor(this, [&] { sales = reports::salesPiutangTerbuka(bingkai_.db()); }))
        return;
    if (sales.isEmpty()) {
        ui::pesan(this, reports::pesanBelumAdaData());
        return;
    }
    Combo1->addItems(sales);
    Combo1->setCurrentIndex(0);
}

void FLaporan10::Piutsales_Click()
{
    // Query, layout and preview all run inside the wrapper, so an error in any of them is reported
    // in the same way.
    ui::jalankanAtauLapor(this, [&] {
        platform::laporan::tampilkan(this, reports::laporanPiutangPerSales(bingkai_, Combo1->currentText(),
                                                                           reports::tanggalTotalTerbuka(jam::hariIni())));
    });
}

}  // namespace selvantar
