/*
 * Draws sales as a line or bar chart, for the days of a month or the months of a year, and prints
 * the window as a picture. buat_grafik collects the period, scope and hidden code boxes into a
 * request, stores the answer in nilai_ and calls gambar, which builds a fresh chart from nilai_
 * and the shape option alone. Choosing a customer or user only updates the hidden code, so the
 * chart follows at the next refresh or change of range or shape. cetak captures the window first
 * and then asks for the printer.
 */
#include "reports/windows/GrafikJual.h"

#include <algorithm>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "platform/capture/gambar.h"
#include "reports/grafik_jual.h"
#include "reports/peringkat.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// Made under its name and placed.
template <typename Kendali>
Kendali* diletakkan(Kendali* k, const QRect& letak)
{
    k->setGeometry(letak);
    // Handed back with its concrete type, so a control can be made, placed and assigned to its
    // member in one expression.
    return k;
}

QGroupBox* bingkai(const QString& nama, const QString& judul, QWidget* induk, const QRect& letak)
{
    return diletakkan(ui::bingkai(nama, judul, induk), letak);
}

QRadioButton* pilihan(const QString& nama, const QString& teks, QWidget* induk, const QRect& letak)
{
    return diletakkan(ui::pilihan(nama, teks, induk), letak);
}

QComboBox* daftar(const QString& nama, QWidget* induk, const QRect& letak, bool bisaDiketik)
{
    return diletakkan(ui::daftarPilihan(nama, induk, bisaDiketik), letak);
}

// Runs `aksi` when the option becomes the chosen one.
template <typename Aksi>
void saatDipilih(QRadioButton* r, QObject* penerima, Aksi aksi)
{
    // A switch within a group emits toggled twice, once for the option losing the mark and once
    // for the one gaining it. Going from Option1 to Option2 thus redraws once, not twice.
    QObject::connect(r, &QRadioButton::toggled, penerima, [aksi](bool dipilih) {
        if (dipilih)
            aksi();
    });
}

}  // namespace

GrafikJual::GrafikJual(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), db_(db)
{
    setObjectName(QStringLiteral("GrafikJual"));
    setWindowTitle(QStringLiteral("Grafik Penjualan"));
    resize(820, 516);
    // Must come first: the combos filled below and the chart view used by gambar are created here.
    buatKendali();

    // The month and year lists, a blank before each number; their texts today's month and year.
    const QDate hariIni = jam::hariIni();
    for (int b = 1; b <= 12; ++b)
        Combo1->addItem(QStringLiteral(" %1").arg(b));
    for (int t = 2005; t <= hariIni.year(); ++t)
        Combo2->addItem(QStringLiteral(" %1").arg(t));
    // The edit text has no blank while a listed entry has one, so July reaches the request as "7"
    // at opening but as " 7" when picked. Whatever reads the month and year must accept both.
    Combo1->setEditText(QString::number(hariIni.month()));
    Combo2->setEditText(QString::number(hariIni.year()));
    // Stands for an empty month, matching the default Option1. The window opens with a flat chart
    // and no sales query; the first real figures come with buat_grafik.
    nilai_ = QList<double>(31, 0.0);
    gambar();
    ui::batasiIsian(this);
}

// Creates and places the controls, sets their defaults and connects the signals last. With that
// order, checking the default options does not start buat_grafik while controls are still missing.
void GrafikJual::buatKendali()
{
    Frame1 = bingkai(QStringLiteral("Frame1"), QStringLiteral("Periode"), this, {8, 4, 250, 84});
    ui::label(QStringLiteral("Bulan"), Frame1)->setGeometry(10, 24, 45, 20);
    Combo1 = daftar(QStringLiteral("Combo1"), Frame1, {58, 22, 80, 22}, true);
    ui::label(QStringLiteral("Tahun"), Frame1)->setGeometry(10, 52, 45, 20);
    Combo2 = daftar(QStringLiteral("Combo2"), Frame1, {58, 50, 80, 22}, true);
    CmdRefresh = ui::tombol(QStringLiteral("CmdRefresh"), QStringLiteral("Refresh"), Frame1);
    CmdRefresh->setGeometry(152, 34, 86, 28);

    Frame2 = bingkai(QStringLiteral("Frame2"), QStringLiteral("Perhitungan"), this, {266, 4, 140, 84});
    Option1 = pilihan(QStringLiteral("Option1"), QStringLiteral("1 Bulan"), Frame2, {10, 24, 120, 20});
    Option2 = pilihan(QStringLiteral("Option2"), QStringLiteral("1 Tahun"), Frame2, {10, 52, 120, 20});
    Frame3 = bingkai(QStringLiteral("Frame3"), QStringLiteral("Bentuk"), this, {414, 4, 120, 84});
    Option4 = pilihan(QStringLiteral("Option4"), QStringLiteral("Garis"), Frame3, {10, 24, 100, 20});
    Option5 = pilihan(QStringLiteral("Option5"), QStringLiteral("Batang"), Frame3, {10, 52, 100, 20});
    Frame4 = bingkai(QStringLiteral("Frame4"), {}, this, {542, 4, 270, 84});
    OptSemua = pilihan(QStringLiteral("OptSemua"), QStringLiteral("Semua"), Frame4, {10, 8, 100, 20});
    OptPelanggan = pilihan(QStringLiteral("OptPelanggan"), QStringLiteral("Pelanggan"), Frame4, {10, 32, 100, 20});
    OptUser = pilihan(QStringLiteral("OptUser"), QStringLiteral("User"), Frame4, {10, 56, 100, 20});
    Combo3 = daftar(QStringLiteral("Combo3"), Frame4, {110, 31, 152, 22}, false);
    Combo4 = daftar(QStringLiteral("Combo4"), Frame4, {110, 55, 152, 22}, false);
    // Radio buttons exclude each other within one parent, so each of the three frames keeps its
    // own choice and needs its own default.
    for (QRadioButton* r : {Option1, Option4, OptSemua})
        r->setChecked(true);
    for (QComboBox* c : {Combo3, Combo4})
        c->setEnabled(false);
    // Never shown: they hold the codes looked up from the names in Combo3 and Combo4, and
    // buat_grafik reads them as the scope's key.
    txtkodepel = ui::kotak(QStringLiteral("txtkodepel"), this);
    txtkodeuser = ui::kotak(QStringLiteral("txtkodeuser"), this);
    txtkodepel->hide();
    txtkodeuser->hide();

    Label4 = ui::label(QStringLiteral("Grafik Penjualan"), this, QStringLiteral("Label4"));
    Label4->setGeometry(8, 94, 400, 22);
    QFont tebal = Label4->font();
    tebal.setBold(true);
    tebal.setPointSizeF(tebal.pointSizeF() * 1.3);
    Label4->setFont(tebal);
    Label6 = ui::label(QStringLiteral("dalam satuan  Rp 1.000.000,-"), this, QStringLiteral("Label6"));
    Label6->setGeometry(8, 116, 400, 18);
    MSChart1 = new QChartView(this);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setRenderHint(QPainter::Antialiasing);
    MSChart1->setGeometry(8, 136, 804, 336);

    ui::label(QStringLiteral("Total : Rp"), this)->setGeometry(8, 484, 70, 20);
    txttotal = ui::kotak(QStringLiteral("txttotal"), this, true);
    txttotal->setGeometry(80, 482, 170, 22);
    txttotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txttotal->setText(angka::standar(0));
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->setGeometry(260, 484, 300, 18);
    P1->hide();
    Picture1 = ui::label({}, this, QStringLiteral("Picture1"));
    Picture1->hide();
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Cetak"), this);
    Command1->setGeometry(640, 480, 80, 28);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);
    Command2->setGeometry(730, 480, 80, 28);

    connect(CmdRefresh, &QPushButton::clicked, this, &GrafikJual::buat_grafik);
    for (QRadioButton* r : {Option1, Option2, Option4, Option5})
        saatDipilih(r, this, [this] { buat_grafik(); });
    // Whose sales: the list of the scope chosen is enabled; nothing is redrawn.
    saatDipilih(OptSemua, this, [this] {
        Combo3->setEnabled(false);
        Combo4->setEnabled(false);
    });
    saatDipilih(OptPelanggan, this, [this] {
        Combo3->setEnabled(true);
        Combo4->setEnabled(false);
    });
    saatDipilih(OptUser, this, [this] {
        Combo3->setEnabled(false);
        Combo4->setEnabled(true);
    });
    // An unknown name or a failed lookup empties the code box, so the code of the previously
    // chosen customer cannot remain beside a new name. The user list below works the same way.
    connect(Combo3, &QComboBox::currentTextChanged, this, [this](const QString& nama) {
        std::optional<QString> kode;
        ui::jalankanAtauLapor(this, [&] { kode = reports::kodePelangganDariNama(db_, nama); });
        txtkodepel->setText(kode.value_or(QString()));
    });
    connect(Combo4, &QComboBox::currentTextChanged, this, [this](const QString& nama) {
        std::optional<QString> id;
        ui::jalankanAtauLapor(this, [&] { id = reports::idUser(db_, nama); });
        txtkodeuser->setText(id.value_or(QString()));
    });
    connect(Command1, &QPushButton::clicked, this, &GrafikJual::cetak);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

// Filling an emptied list makes its first entry current, which fires currentTextChanged and looks
// up that entry's code. The hidden boxes are therefore set without the user choosing anything,
// even while OptSemua keeps both lists disabled.
void GrafikJual::isiDaftar(const QStringList& pelanggan, const QStringList& user)
{
    Combo3->clear();
    Combo4->clear();
    Combo3->addItems(pelanggan);
    Combo4->addItems(user);
}

void GrafikJual::buat_grafik()
{
    reports::PermintaanGrafik p;
    p.rentang = Option2->isChecked() ? reports::RentangGrafik::Tahun : reports::RentangGrafik::Bulan;
    p.bulan = Combo1->currentText();
    p.tahun = Combo2->currentText();
    // For OptSemua neither branch runs, and the request keeps its default scope and code.
    if (OptPelanggan->isChecked()) {
        p.lingkup = reports::LingkupGrafik::Pelanggan;
        p.kode = txtkodepel->text();
    } else if (OptUser->isChecked()) {
        p.lingkup = reports::LingkupGrafik::User;
        p.kode = txtkodeuser->text();
    }
    P1->setRange(0, 0);  // one grouped query: busy, with no steps to count
    P1->show();
    // Painted at once because the query below blocks the event loop; an ordinary update would wait
    // until the bar is hidden again.
    P1->repaint();
    reports::HasilGrafik h;
    // The failure is only noted here, so that the bar is hidden on both paths before the message
    // opens. After a failure nilai_, the total and the chart keep their previous contents.
    bool terbaca = true;
    try {
        h = reports::grafikPenjualan(db_, p);
    } catch (const Galat&) {
        terbaca = false;
    }
    P1->hide();
    if (!terbaca) {
        ui::pesan(this, reports::pesanGrafikGagal(), ui::judulBawaan());
        return;
    }
    nilai_ = h.nilai;
    txttotal->setText(angka::standar(h.total));
    gambar();
}

void GrafikJual::gambar()
{
    auto* chart = new QChart;
    chart->legend()->hide();
    // The value axis groups and marks decimals the way the rest of the program shows amounts.
    if (angka::gaya() == angka::GayaAngka::Indonesia) {
        chart->setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        chart->setLocalizeNumbers(true);
    }
    auto* sumbuX = new QBarCategoryAxis;
    for (int i = 1; i <= nilai_.size(); ++i)
        sumbuX->append(QString::number(i));
    // A month's 31 days leave each day about 23 pixels of the chart's width, too narrow for "10" to
    // "31" in the usual label font, which the chart would cut to "...". A small font set in pixels,
    // so that a larger desktop font cannot widen the numbers past their room, and the chart's outer
    // margins given to the plot; a year's 12 months fit as they are.
    if (nilai_.size() > 12) {
        QFont kecil = sumbuX->labelsFont();
        kecil.setPixelSize(9);
        sumbuX->setLabelsFont(kecil);
        chart->setMargins({});
    }
    auto* sumbuY = new QValueAxis;
    // For an empty list both iterators are the end, which must not be dereferenced; hence the
    // isEmpty tests below.
    const auto [terkecil, terbesar] = std::minmax_element(nilai_.cbegin(), nilai_.cend());
    // Zero always lies within the range: values 4 to 9 give 0 to 9, and -3 to 5 stays -3 to 5. The
    // two limits meet only when there is nothing but zeros or no value, and the axis then runs
    // from 0 to 1, not over an empty span.
    const double bawah = std::min(0.0, nilai_.isEmpty() ? 0.0 : *terkecil);
    const double atas = std::max(0.0, nilai_.isEmpty() ? 0.0 : *terbesar);
    sumbuY->setRange(bawah, atas > bawah ? atas : bawah + 1);
    sumbuY->applyNiceNumbers();
    chart->addAxis(sumbuX, Qt::AlignBottom);
    chart->addAxis(sumbuY, Qt::AlignLeft);

    QAbstractSeries* seri = nullptr;
    if (Option5->isChecked()) {
        auto* set = new QBarSet(QStringLiteral("Penjualan"));
        for (double v : std::as_const(nilai_))
            *set << v;
        auto* batang = new QBarSeries;
        batang->append(set);
        seri = batang;
    } else {
        auto* garis = new QLineSeries;
        // Points count from 0 because a category axis centres its first label at x = 0. Day 1 is
        // at x = 0 and day 31 at x = 30, under the same labels as the bars.
        for (int i = 0; i < nilai_.size(); ++i)
            garis->append(i, nilai_[i]);
        seri = garis;
    }
    // The series must belong to the chart before its axes are attached, and both axes were added
    // above for the same reason. Without attaching, the series would not be scaled to them.
    chart->addSeries(seri);
    seri->attachAxis(sumbuX);
    seri->attachAxis(sumbuY);

    // The view takes ownership of the new chart and releases the old one, which must then be
    // deleted here together with its series and axes. Deleting it after the swap keeps the view
    // from showing a destroyed chart.
    QChart* lama = MSChart1->chart();
    MSChart1->setChart(chart);
    delete lama;
}

// An empty pilihPrinter means no question: the picture goes straight to the printer given. If the
// choice is declined nothing is printed, though Picture1 already holds the new capture.
void GrafikJual::cetakKe(QPrinter& printer, const std::function<bool()>& pilihPrinter)
{
    // The window as it stands, before any dialog covers it: nothing is redrawn first.
    Picture1->setPixmap(platform::ambil_gambar_form(this));
    if (pilihPrinter && !pilihPrinter())
        return;
    platform::cetak_gambar(printer, Picture1->pixmap());
}

void GrafikJual::cetak()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    // The dialog works on the same printer object that cetakKe prints to, so the user's settings
    // apply. Capturing by reference is sound because the callback is used only during this call,
    // while printer still exists.
    cetakKe(printer, [&] {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    });
}

}  // namespace selvantar
