/*
 * Shows one customer's voucher movements between two dates and prints them as a report. The
 * constructor copies the code, name and date it is handed into the boxes, and from then on those
 * boxes are the only input for both actions. Showing reads the movements into the grid and derives
 * the three totals below it. Printing goes back to the database with the same boxes instead of
 * reusing the grid, so it needs no earlier showing and follows a date changed since. Both actions
 * run inside the shared wrapper that reports a failure.
 */
#include "cashbank/windows/KartuV.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include "cashbank/voucher.h"
#include "cashbank/windows/tanda_tangan.h"
#include "core/angka.h"
#include "masterdata/windows/kendali.h"
#include "platform/report/pratinjau.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace lp = platform::laporan;

// Takes the period both as dates and as text, so the printed labels use the same date format as
// the grid. The signature block goes in last, because it is filled into the finished report.
lp::Laporan kartuVoucher(const QSqlDatabase& db, const QString& kode, const QString& nama, const QDate& dari,
                         const QDate& sampai)
{
    lp::Laporan l = voucher::laporanKartu(db, kode, nama, dari, sampai, ui::teksTanggal(dari), ui::teksTanggal(sampai));
    isiTandaTangan(l, db);
    return l;
}

// Qt::Window keeps this a separate window even when a parent is given; the parent still owns it.
KartuV::KartuV(const QSqlDatabase& db, const QVariantMap& nilai, QWidget* induk)
    : QWidget(induk, Qt::Window), db_(db)
{
    setObjectName(QStringLiteral("KartuV"));
    setWindowTitle(QStringLiteral("KartuVoucher"));
    Text1 = ui::kotak(QStringLiteral("Text1"), this, true);
    Text2 = ui::kotak(QStringLiteral("Text2"), this, true);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), this);
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), this);
    ComButtonEx1 = ui::tombol(QStringLiteral("ComButtonEx1"), QStringLiteral("Tampilkan"), this);
    cmdCetak = ui::tombol(QStringLiteral("cmdCetak"), QStringLiteral("Cetak"), this);
    // The exit picture: a flat button showing only its icon.
    cmdExit = ui::tombol(QStringLiteral("cmdExit"), QString(), this);
    cmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdExit->setFlat(true);
    // Column 0 stays hidden with a blank heading, so the visible columns are 1 to 5 and tampilkan
    // must supply six cells per row in this order.
    flexgrid = new QTableWidget(0, 6, this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setHorizontalHeaderLabels({QString(), "Tanggal", "Nomor", "Keterangan", "Mutasi", "Sisa"});
    flexgrid->setColumnHidden(0, true);
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->verticalHeader()->hide();
    // Dividing by 15 turns twips into pixels at 96 dpi, in whole numbers: 1450 gives 96 and 5000
    // gives 333.
    const int lebar[] = {0, 1450, 1950, 5000, 2300, 2300};  // twips
    for (int k = 1; k < 6; ++k)
        flexgrid->setColumnWidth(k, lebar[k] / 15);
    Text3 = ui::kotak(QStringLiteral("Text3"), this, true);
    Text4 = ui::kotak(QStringLiteral("Text4"), this, true);
    Text5 = ui::kotak(QStringLiteral("Text5"), this, true);

    Text1->setText(nilai.value(QStringLiteral("kode")).toString());
    Text2->setText(nilai.value(QStringLiteral("nama")).toString());
    const QDate hari = nilai.value(QStringLiteral("tanggal")).toDate();
    // The period starts as a single day. QDateEdit ignores an invalid date, so a missing "tanggal"
    // leaves the pickers at their own default.
    DTPicker1->setDate(hari);
    DTPicker2->setDate(hari);

    auto* g = new QGridLayout(this);
    g->addWidget(kendali::judul(QStringLiteral("KARTU VOUCHER PELANGGAN"), this), 0, 0, 1, 5);
    g->addWidget(cmdExit, 0, 5);
    g->addWidget(ui::label(QStringLiteral("Kode Pelanggan"), this), 1, 0);
    g->addWidget(Text1, 1, 1);
    g->addWidget(ui::label(QStringLiteral("Dari"), this), 1, 2);
    g->addWidget(DTPicker1, 1, 3);
    g->addWidget(ComButtonEx1, 1, 4);
    g->addWidget(ui::label(QStringLiteral("Nama Pelanggan"), this), 2, 0);
    g->addWidget(Text2, 2, 1);
    g->addWidget(ui::label(QStringLiteral("Sampai"), this), 2, 2);
    g->addWidget(DTPicker2, 2, 3);
    g->addWidget(cmdCetak, 2, 4);
    g->addWidget(flexgrid, 3, 0, 1, 6);
    g->addWidget(ui::label(QStringLiteral("Saldo Awal"), this), 4, 0);
    g->addWidget(Text3, 4, 1);
    g->addWidget(ui::label(QStringLiteral("Mutasi"), this), 4, 2);
    g->addWidget(Text4, 4, 3);
    g->addWidget(ui::label(QStringLiteral("Saldo Akhir"), this), 5, 2);
    g->addWidget(Text5, 5, 3);
    resize(900, 500);

    connect(ComButtonEx1, &QPushButton::clicked, this, &KartuV::tampilkan);
    connect(cmdCetak, &QPushButton::clicked, this, &KartuV::cetak);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void KartuV::tampilkan()
{
    QVector<voucher::Gerak> gerak;
    // On a failed read the grid and totals are not touched.
    if (!ui::jalankanAtauLapor(
            this, [&] { gerak = voucher::kartu(db_, Text1->text(), DTPicker1->date(), DTPicker2->date()); }))
        return;
    if (gerak.isEmpty()) {
        ui::pesan(this, QStringLiteral("Tidak ada kartu voucher pada pelanggan ini!"), QStringLiteral("PESAN"));
        return;
    }
    flexgrid->clearContents();
    flexgrid->setRowCount(int(gerak.size()));
    double mutasi = 0;
    for (int b = 0; b < gerak.size(); ++b) {
        const voucher::Gerak& x = gerak[b];
        const QStringList sel{QString(), ui::teksTanggal(x.tanggal), x.nomor, x.ket, angka::standar(x.mutasi),
                              angka::standar(x.sisa)};
        // The grid takes ownership of each item, and clearContents above has already deleted those
        // of the previous showing. Columns 4 and 5 hold amounts and are aligned right.
        for (int k = 0; k < sel.size(); ++k) {
            auto* item = new QTableWidgetItem(sel[k]);
            if (k >= 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            flexgrid->setItem(b, k, item);
        }
        mutasi += x.mutasi;
    }
    // The opening balance is derived from the movements, which the check above guarantees are not
    // empty. The closing one is computed, not read from the last row: opening 100 with movements
    // +50 and -20 gives 30 and 130.
    const double awal = voucher::saldoAwal(gerak);
    Text3->setText(angka::standar(awal));
    Text4->setText(angka::standar(mutasi));
    Text5->setText(angka::standar(awal + mutasi));
}

void KartuV::cetak()
{
    // Building the report and opening the preview share one wrapper, so a failure in either is
    // reported.
    ui::jalankanAtauLapor(this, [this] {
        lp::tampilkan(this, kartuVoucher(db_, Text1->text(), Text2->text(), DTPicker1->date(), DTPicker2->date()));
    });
}

}  // namespace selvantar
