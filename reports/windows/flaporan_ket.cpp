/*
 * Builds the "Laporan per Option" window and runs its five item reports. Choosing a caption in
 * Combo1 makes pilihAtribut store the settings key in Text1, the item column in Text2 and the
 * chosen value in Text3; these hidden boxes are the state the commands read. muat has to fill the
 * lists first, because until then Combo1 is empty and every command stops in adaAtribut. Each
 * command then turns the column and value into a query and hands the result to the preview, with
 * the caption and value printed in two of the layout's labels.
 */
#include "reports/windows/flaporan_ket.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/dibatalkan.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/pengaturan.h"
#include "platform/report/pratinjau.h"
#include "reports/laporan_stok.h"
#include "reports/peringkat.h"
#include "reports/windows/Flaporan.h"
#include "reports/windows/daftar_stok.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// muat lists the captions in this order and pilihAtribut searches in it. A key without a setting
// adds no row, so a row of Combo1 does not give the key: with only k2 and k3 set, row 0 belongs to
// k2. That is why the key is looked up by caption.
const QStringList kKunci{QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3")};

// The object name matters as much as the place: the report list's dispatcher finds controls by
// name with findChild. The parent owns the box.
QComboBox* daftar(const QString& nama, QWidget* induk, const QRect& tempat)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(nama);
    c->setGeometry(tempat);
    return c;
}

// The frame must already have its layout, since the button is added through it. Radio buttons with
// the same parent exclude each other, so checking one unchecks the others.
QRadioButton* pilihan(const QString& nama, const QString& teks, QGroupBox* induk)
{
    auto* r = new QRadioButton(teks, induk);
    r->setObjectName(nama);
    induk->layout()->addWidget(r);
    return r;
}

}  // namespace

flaporan_ket::flaporan_ket(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), bingkai_(db)
{
    setObjectName(QStringLiteral("flaporan_ket"));
    setWindowTitle(QStringLiteral("Laporan"));
    setFixedSize(340, 250);

    auto* judul = ui::label(QStringLiteral("Laporan per Option"), this);
    judul->setGeometry(8, 6, 320, 20);
    Label1 = ui::label(QStringLiteral("Option"), this, QStringLiteral("Label1"));
    Label1->setGeometry(8, 34, 60, 20);
    Combo1 = daftar(QStringLiteral("Combo1"), this, {70, 32, 260, 22});
    Label2 = ui::label(QStringLiteral("Pilihan"), this, QStringLiteral("Label2"));
    Label2->setGeometry(8, 62, 60, 20);
    // The three value lists lie on the same rectangle and only one is meant to be seen. Combo2
    // holds the values of keterangan1, Combo3 of keterangan2 and Combo4 of keterangan3;
    // pilihAtribut switches between them.
    Combo2 = daftar(QStringLiteral("Combo2"), this, {70, 60, 260, 22});
    Combo3 = daftar(QStringLiteral("Combo3"), this, {70, 60, 260, 22});
    Combo4 = daftar(QStringLiteral("Combo4"), this, {70, 60, 260, 22});
    for (QComboBox* c : {Combo3, Combo4})
        c->hide();
    // Never shown: they carry the chosen key, column and value from pilihAtribut to the commands.
    Text1 = ui::kotak(QStringLiteral("Text1"), this);
    Text2 = ui::kotak(QStringLiteral("Text2"), this);
    Text3 = ui::kotak(QStringLiteral("Text3"), this);
    for (QLineEdit* t : {Text1, Text2, Text3})
        t->hide();

    // The location frame and the period frame share this place and both start hidden, so a report
    // should show at most one of them.
    const QRect baris(8, 90, 322, 80);
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(baris);
    // Constructing the layout with the frame installs it there, which pilihan relies on in the
    // next lines.
    new QHBoxLayout(Frame2);
    Option1 = pilihan(QStringLiteral("Option1"), QStringLiteral("Semua"), Frame2);
    Option2 = pilihan(QStringLiteral("Option2"), QStringLiteral("Gudang"), Frame2);
    Option3 = pilihan(QStringLiteral("Option3"), QStringLiteral("Etalase"), Frame2);
    Option1->setChecked(true);
    Frame2->hide();

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(baris);
    const QDate hariIni = jam::hariIni();
    // The members are held by reference to the pointers, so the loop below sets DTPicker1, Text4,
    // DTPicker2 and Text5 themselves. Each row's label sits 2 pixels under its y: 16 for "Dari"
    // and 46 for "Sampai".
    const struct {
        const char* judul;
        QDateEdit*& pemilih;
        const char* namaPemilih;
        QLineEdit*& teks;
        const char* namaTeks;
        int y;
    } ujung[] = {{"Dari", DTPicker1, "DTPicker1", Text4, "Text4", 14}, {"Sampai", DTPicker2, "DTPicker2", Text5, "Text5", 44}};
    for (const auto& u : ujung) {
        ui::label(QLatin1String(u.judul), Frame3)->setGeometry(8, u.y + 2, 46, 20);
        u.pemilih = ui::pemilihTanggal(QLatin1String(u.namaPemilih), Frame3);
        u.pemilih->setGeometry(208, u.y, 20, 22);
        u.teks = ui::kotakTanggal(QLatin1String(u.namaTeks), u.pemilih, Frame3);
        u.teks->setGeometry(56, u.y, 150, 22);
        // The ranking commands query with the picker's date but print the box's text, so both have
        // to start on the same day.
        u.pemilih->setDate(hariIni);
        u.teks->setText(ui::teksTanggal(hariIni));
    }
    Frame3->hide();

    P1 = reports_ui::buatProgres(this, {8, 176, 322, 14});
    // The five report buttons share one place and one caption. Only their object names and
    // handlers tell them apart, so one should be visible at a time.
    const QRect tempat(8, 204, 100, 30);
    Command1 = reports_ui::buatTombolOk(this, QStringLiteral("Command1"), tempat);
    Command2 = reports_ui::buatTombolOk(this, QStringLiteral("Command2"), tempat);
    cmd_minimum = reports_ui::buatTombolOk(this, QStringLiteral("cmd_minimum"), tempat);
    Command4 = reports_ui::buatTombolOk(this, QStringLiteral("Command4"), tempat);
    Command3 = reports_ui::buatTombolOk(this, QStringLiteral("Command3"), tempat);
    for (QPushButton* b : {Command1, Command2, cmd_minimum, Command4, Command3})
        b->setText(QStringLiteral("Tampilkan"));
    cmd_keluar = ui::tombol(QStringLiteral("cmd_keluar"), QStringLiteral("Keluar"), this);
    cmd_keluar->setGeometry(230, 204, 100, 30);

    // Connected before muat runs, so filling Combo1 there already triggers pilihAtribut for the
    // first caption.
    connect(Combo1, &QComboBox::currentTextChanged, this, &flaporan_ket::pilihAtribut);
    for (QComboBox* c : {Combo2, Combo3, Combo4})
        connect(c, &QComboBox::currentTextChanged, this, [this, c](const QString& teks) {
            // A change in a list that is not the shown one must not overwrite the value the
            // commands will use.
            if (c == daftarTampil())
                Text3->setText(teks);
        });
    connect(Command1, &QPushButton::clicked, this, &flaporan_ket::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &flaporan_ket::Command2_Click);
    connect(cmd_minimum, &QPushButton::clicked, this, &flaporan_ket::cmd_minimum_Click);
    connect(Command4, &QPushButton::clicked, this, &flaporan_ket::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &flaporan_ket::Command3_Click);
    connect(cmd_keluar, &QPushButton::clicked, this, &QWidget::close);
    ui::batasiIsian(this);
    ui::pasangEnterSebagaiTab(this);
}

// Everything is read before any list is touched, so a failed read leaves the window as it was.
void flaporan_ket::muat()
{
    QStringList judul;
    QStringList nilai[3];
    const bool terbaca = ui::jalankanAtauLapor(this, [&] {
        for (const QString& k : kKunci)
            if (const auto teks = pengaturan::baca(bingkai_.db(), pengaturan::Bentuk::Nilai, k))
                judul << *teks;
        // The index plus one gives the column: i = 0 reads keterangan1 and i = 2 reads
        // keterangan3.
        for (int i = 0; i < 3; ++i)
            nilai[i] = reports::nilaiAtribut(bingkai_.db(), QStringLiteral("keterangan%1").arg(i + 1));
    });
    if (!terbaca)
        return;
    // The order must match daftarTampil, or the values of one attribute would be offered under
    // another.
    QComboBox* daftarNilai[3] = {Combo2, Combo3, Combo4};
    for (int i = 0; i < 3; ++i) {
        // Silenced while filling, so that Text3 does not follow a half-filled list; pilihAtribut
        // sets it afterwards.
        const QSignalBlocker diam(daftarNilai[i]);
        daftarNilai[i]->clear();
        daftarNilai[i]->addItems(nilai[i]);
    }
    // Filled last, because the first caption added makes pilihAtribut read the value list that
    // belongs to it, and that list must be complete by then.
    Combo1->clear();
    Combo1->addItems(judul);
    if (judul.isEmpty())
        ui::pesan(this, QStringLiteral("Setting keterangan barang belum ada !"));
}

void flaporan_ket::pilihAtribut()
{
    // The first settings key whose caption is the chosen one.
    QString kunci;
    // The key stays empty when the read fails or no caption matches. An empty Combo1 text equals
    // the default of a missing setting, so a key may be found even without captions; adaAtribut
    // therefore checks Combo1's count as well.
    ui::jalankanAtauLapor(this, [&] {
        for (const QString& k : kKunci)
            if (pengaturan::baca(bingkai_.db(), pengaturan::Bentuk::Nilai, k).value_or(QString()) == Combo1->currentText().trimmed()) {
                kunci = k;
                break;
            }
    });
    Text1->setText(kunci);
    // Must be set before daftarTampil is asked, which decides by this box alone.
    Text2->setText(reports::kolomAtribut(kunci));
    QComboBox* tampil = daftarTampil();
    for (QComboBox* c : {Combo2, Combo3, Combo4})
        c->setVisible(c == tampil);
    // Switching lists does not change the text inside the list, so no signal would bring its value
    // here.
    Text3->setText(tampil->currentText());
}

// Maps the column in Text2 to its value list. Combo4 stands for all that is not keterangan1 or
// keterangan2, even an empty column, so the result is never null once the window is built.
QComboBox* flaporan_ket::daftarTampil() const
{
    if (Text2->text() == QLatin1String("keterangan1"))
        return Combo2;
    return Text2->text() == QLatin1String("keterangan2") ? Combo3 : Combo4;
}

bool flaporan_ket::adaAtribut()
{
    if (!Text2->text().isEmpty() && Combo1->count() > 0)
        return true;
    ui::pesan(this, QStringLiteral("Setting keterangan barang belum ada !"));
    return false;
}

// Unlike the other commands this one catches for itself: Dibatalkan ends the report without a
// message, and Galat gets one fixed text whatever its cause.
void flaporan_ket::Command1_Click()
{
    if (!adaAtribut())
        return;
    // Any failure here is said in this report's own words.
    try {
        const reports::PerintahLaporan p = reports::perintahStokAtribut(Text2->text(), Text3->text());
        platform::laporan::tampilkan(
            this, bingkai_.siapkan(p.layout, reports::baris(bingkai_, p),
                                   {{QStringLiteral("Label16"), Combo1->currentText()}, {QStringLiteral("Label18"), Text3->text()}}));
    } catch (const Dibatalkan&) {
    } catch (const Galat&) {
        ui::pesan(this, QStringLiteral("Tidak bisa ditampilkan atau tidak ada data"), ui::judulBawaan());
    }
}

void flaporan_ket::Command2_Click()
{
    if (!adaAtribut())
        return;
    reports::PerintahLaporan p;
    platform::laporan::DataLaporan data;
    QMap<QString, QString> teks;
    // Query, rows and label texts are made under one guard, so a failure in any of them gives one
    // message and no preview.
    if (!ui::jalankanAtauLapor(this, [&] {
            p = reports::perintahOpnameAtribut(Text2->text(), Text3->text());
            data = bingkai_.baris(p.perintah, p.nilai);
            teks = reports::teksOpname(bingkai_.db(), jam::hariIni());
        }))
        return;
    teks.insert(QStringLiteral("Label31"), Combo1->currentText());
    teks.insert(QStringLiteral("Label32"), Text3->text());
    tampilkanDengan(this, bingkai_, p.layout, std::move(data), teks, {QStringLiteral("Label31"), QStringLiteral("Label32")});
}

void flaporan_ket::cmd_minimum_Click()
{
    if (!adaAtribut())
        return;
    // Option3 is asked first, then Option2; otherwise all locations are taken.
    const reports::Lokasi lokasi = Option3->isChecked()   ? reports::Lokasi::Etalase
                                   : Option2->isChecked() ? reports::Lokasi::Gudang
                                                          : reports::Lokasi::Semua;
    platform::laporan::DataLaporan data;
    reports::PerintahLaporan p;
    if (!ui::jalankanAtauLapor(this, [&] {
            // The column is worked out again from the key in Text1. pilihAtribut fills Text2 with
            // the same call, so the two agree.
            p = reports::perintahMinimumAtribut(lokasi, reports::kolomAtribut(Text1->text()), Text3->text());
            data = bingkai_.baris(p.perintah, p.nilai);
        }))
        return;
    QMap<QString, QString> teks = reports::teksMinimum(jam::hariIni());
    teks.insert(QStringLiteral("Label8"), Combo1->currentText());
    teks.insert(QStringLiteral("Label11"), Text3->text());
    tampilkanDengan(this, bingkai_, p.layout, std::move(data), teks, {QStringLiteral("Label8"), QStringLiteral("Label11")});
}

// Column and value both come from the value list on show instead of the hidden boxes, so they
// belong together by construction. The pickers bound the query, while Text4 and Text5 are only
// printed.
void flaporan_ket::Command4_Click()
{
    if (!adaAtribut())
        return;
    QComboBox* daftarNilai = daftarTampil();
    reports::PermintaanPeringkat p;
    p.jenis = reports::JenisPeringkat::Kuantitas;
    p.mulai = DTPicker1->date();
    p.sampai = DTPicker2->date();
    p.kolom = daftarNilai == Combo2 ? QStringLiteral("keterangan1")
              : daftarNilai == Combo3 ? QStringLiteral("keterangan2")
                                      : QStringLiteral("keterangan3");
    p.nilai = daftarNilai->currentText();
    tampilkanPeringkat(this, bingkai_, P1, p,
                       {{QStringLiteral("Label6"), Text4->text()}, {QStringLiteral("Label8"), Text5->text()},
                        {QStringLiteral("Label26"), Combo1->currentText()}, {QStringLiteral("Label27"), p.nilai}},
                       {QStringLiteral("Label26"), QStringLiteral("Label27")});
}

// Works like Command4_Click, but takes column and value from Text2 and Text3 and asks for the
// attribute ranking.
void flaporan_ket::Command3_Click()
{
    if (!adaAtribut())
        return;
    reports::PermintaanPeringkat p;
    p.jenis = reports::JenisPeringkat::Atribut;
    p.mulai = DTPicker1->date();
    p.sampai = DTPicker2->date();
    p.kolom = Text2->text().trimmed();
    p.nilai = Text3->text();
    tampilkanPeringkat(this, bingkai_, P1, p,
                       {{QStringLiteral("Label6"), Text4->text()}, {QStringLiteral("Label8"), Text5->text()},
                        {QStringLiteral("Label26"), Combo1->currentText()}, {QStringLiteral("Label27"), Text3->text()}},
                       {QStringLiteral("Label26"), QStringLiteral("Label27")});
}

}  // namespace selvantar
