/*
 * Previews the open items of one partner, either a customer (Piutang) or a supplier (Hutang). Both
 * sides share the code and name boxes: whichever picker is used writes them through one helper,
 * and the OK button pressed decides the side passed to reports::laporanBukuBantuMitra. The pickers
 * and OK buttons of the two sides lie on top of each other, so the form is usable only after its
 * opener has shown one matching pair.
 */
#include "reports/windows/Flaporan7.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "masterdata/windows/DPemasok2.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "platform/report/pratinjau.h"
#include "reports/laporan_pos.h"
#include "reports/windows/Flaporan.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// Starts hidden because both pickers occupy this one spot. The name box ends at 166 + 204 = 370,
// which leaves two pixels before the button at 372.
QToolButton* tombolPemilih(const QString& nama, QWidget* induk)
{
    auto* t = new QToolButton(induk);
    t->setObjectName(nama);
    t->setArrowType(Qt::DownArrow);
    t->setGeometry(372, 18, 22, 22);
    t->hide();
    return t;
}

}  // namespace

Flaporan7::Flaporan7(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), bingkai_(db)
{
    setObjectName(QStringLiteral("Flaporan7"));
    setWindowTitle(QStringLiteral("Laporan"));
    setFixedSize(410, 120);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(4, 2, 402, 52);
    Label3 = ui::label(QStringLiteral("Pelanggan"), Frame1, QStringLiteral("Label3"));
    Label3->setGeometry(8, 20, 64, 20);
    txtkode = ui::kotak(QStringLiteral("txtkode"), Frame1, true);
    txtkode->setGeometry(74, 18, 90, 22);
    txtnama = ui::kotak(QStringLiteral("txtnama"), Frame1, true);
    txtnama->setGeometry(166, 18, 204, 22);
    Command2 = tombolPemilih(QStringLiteral("Command2"), Frame1);
    Command1 = tombolPemilih(QStringLiteral("Command1"), Frame1);

    const QRect tempatOk(8, 62, 90, 50);
    LPiutang = reports_ui::buatTombolOk(this, QStringLiteral("LPiutang"), tempatOk);
    LHutang = reports_ui::buatTombolOk(this, QStringLiteral("LHutang"), tempatOk);
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Keluar"), this);
    Command3->setGeometry(104, 62, 90, 50);

    // The click handlers take this helper by value: they run after the constructor has returned,
    // when a reference to the local would dangle. They use the session and database from the
    // form's own members for the same reason.
    const auto tulis = [this](const QString& kode, const QString& nama) {
        txtkode->setText(kode);
        txtnama->setText(nama);
    };
    connect(Command2, &QToolButton::clicked, this, [this, tulis] {
        Dpelanggan2::buka(this, Dpelanggan2::Pilih::LaporanPiutang,
                          [tulis](const Dpelanggan2::Terpilih& p) { tulis(p.kode, p.nama); },
                          sesi_, db_);
    });
    connect(Command1, &QToolButton::clicked, this, [this, tulis] {
        DPemasok2::buka(this, DPemasok2::Pilih::LaporanHutang,
                        [tulis](const DPemasok2::Terpilih& p) { tulis(p.kode, p.nama); },
                        sesi_, db_);
    });
    connect(LPiutang, &QPushButton::clicked, this, &Flaporan7::LPiutang_Click);
    connect(LHutang, &QPushButton::clicked, this, &Flaporan7::LHutang_Click);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    ui::batasiIsian(this);
    ui::pasangEnterSebagaiTab(this);
}

void Flaporan7::LPiutang_Click()
{
    ui::jalankanAtauLapor(this, [&] {
        platform::laporan::tampilkan(
            this, reports::laporanBukuBantuMitra(bingkai_, pos_terbuka::Sisi::Piutang, txtkode->text(), QString()));
    });
}

// The side comes from the button and the code from the box both pickers write, so the visible
// picker and button must belong to the same pair. The last argument stays an empty string on
// either side.
void Flaporan7::LHutang_Click()
{
    ui::jalankanAtauLapor(this, [&] {
        platform::laporan::tampilkan(
            this, reports::laporanBukuBantuMitra(bingkai_, pos_terbuka::Sisi::Hutang, txtkode->text(), QString()));
    });
}

}  // namespace selvantar
