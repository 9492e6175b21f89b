/*
 * Prints one of three price lists for an item group. The constructor builds the form without
 * reading any groups; isiGrup fills the combo afterwards and must be called separately. Each of
 * the three buttons calls cetak with its own DaftarHarga value, and cetak turns that, the combo
 * text and the sort option into a layout, a query and its values for the shared report display.
 */
#include "reports/windows/Flaporan8.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "reports/windows/Flaporan.h"
#include "reports/windows/cetak_ui.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

Flaporan8::Flaporan8(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), bingkai_(db)
{
    setObjectName(QStringLiteral("Flaporan8"));
    setWindowTitle(QStringLiteral("Laporan"));
    setFixedSize(330, 170);

    Frame1 = new QGroupBox(QStringLiteral("Pilih Grup Barang"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(6, 4, 318, 110);
    Label3 = ui::label(QStringLiteral(" Grup Barang"), Frame1, QStringLiteral("Label3"));
    Label3->setGeometry(8, 24, 80, 20);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);  // a typed group that no item has gives an empty list
    Combo1->setGeometry(90, 22, 218, 22);

    Frame2 = new QGroupBox(QStringLiteral("Urut"), Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(8, 52, 300, 48);
    auto* baris = new QHBoxLayout(Frame2);
    Option1 = new QRadioButton(QStringLiteral("Kode"), Frame2);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Nama"), Frame2);
    Option2->setObjectName(QStringLiteral("Option2"));
    baris->addWidget(Option1);
    baris->addWidget(Option2);
    Option1->setChecked(true);
    // Option1 stays checked while the frame is hidden, and cetak reads the options for every list,
    // so a list without a visible sort choice is asked for with UrutHarga::Nama.
    Frame2->hide();

    const QRect tempat(6, 126, 90, 30);
    CmdBeli = reports_ui::buatTombolOk(this, QStringLiteral("CmdBeli"), tempat);
    CmdJual = reports_ui::buatTombolOk(this, QStringLiteral("CmdJual"), tempat);
    Cmdbanding = reports_ui::buatTombolOk(this, QStringLiteral("Cmdbanding"), tempat);
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Keluar"), this);
    Command3->setGeometry(234, 126, 90, 30);

    using reports::DaftarHarga;
    connect(CmdBeli, &QPushButton::clicked, this, [this] { cetak(DaftarHarga::HargaBeli); });
    connect(CmdJual, &QPushButton::clicked, this, [this] { cetak(DaftarHarga::HargaJual); });
    connect(Cmdbanding, &QPushButton::clicked, this, [this] { cetak(DaftarHarga::Perbandingan); });
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    ui::batasiIsian(this);
    ui::pasangEnterSebagaiTab(this);
}

void Flaporan8::isiGrup()
{
    // Cleared before the read, so a failed or empty read leaves no groups from an earlier call.
    // The result goes into a local list first, and the combo is filled only once the read has
    // succeeded.
    Combo1->clear();
    QStringList grup;
    if (!ui::jalankanAtauLapor(this, [&] { grup = reports::grupBarang(bingkai_.db()); }))
        return;
    if (grup.isEmpty()) {
        ui::pesan(this, QStringLiteral(" Belum ada data grup barang !"));
        return;
    }
    Combo1->addItems(grup);
    Combo1->setCurrentIndex(0);
}

void Flaporan8::cetak(reports::DaftarHarga daftar)
{
    // The comparison's first option sorts by name, the second by margin (their captions as the
    // dispatcher sets them).
    const reports::PerintahLaporan p = reports::perintahHarga(
        daftar, Combo1->currentText(), Option2->isChecked() ? reports::UrutHarga::Margin : reports::UrutHarga::Nama);
    // The rows are fetched through a callback handed to the display helper, not read beforehand.
    // The callback refers to the local p, so it has to run before cetak returns. The group text,
    // typed or picked, also goes to Label12.
    reports_ui::tampilkanLaporan(this, bingkai_, p.layout, [&] { return bingkai_.baris(p.perintah, p.nilai); },
                                 {{QStringLiteral("Label12"), Combo1->currentText()}});
}

}  // namespace selvantar
