/*
 * Walks the user through sending one month's account movements from the database in use to another
 * one as a journal. Step 1 gives the date and description and step 2 the target file; hitungMutasi
 * prepares the month and sets mutasiSiap_, cekLink tests the account links against the target and
 * enables the last button, and konsolidasi posts the journal. The last step therefore needs both a
 * finished calculation and a passed link check, in either order. The database work runs inside
 * ui::jalankanSimpan, whose result decides whether the window moves on.
 */
#include "ledger/windows/Konsolidasi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/galat.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "ledger/konsolidasi.h"
#include "ui/baris_aktif.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

using ui::bingkai;
using ui::label;
using ui::tombol;

// The explanations are whole sentences; without word wrap each would ask for its full length on
// one line and widen the window.
QLabel* penjelasan(const QString& teks, QWidget* induk)
{
    QLabel* l = label(teks, induk);
    l->setWordWrap(true);
    return l;
}

}  // namespace

Konsolidasi::Konsolidasi(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), userId_(sesi.userId)
{
    setObjectName(QStringLiteral("Konsolidasi"));
    setWindowTitle(QStringLiteral("Konsolidasi"));

    auto* pengantar = penjelasan(
        QStringLiteral("Jika Anda memiliki lebih dari satu database (perusahaan), Anda dapat menggunakan menu "
                       "Konsolidasi ini untuk menggabungkan Neraca dan Rugi laba antara dua atau lebih data tersebut. "
                       "Proses ini adalah MENGIRIMKAN MUTASI PERKIRAAN YANG TERJADI SELAMA SATU BULAN,ke sebuah "
                       "database lain, yang akan menghasilkan sebuah jurnal di database tujuan tersebut."),
        this);

    // ---- step 1 ----
    Frame1 = bingkai(QStringLiteral("Frame1"), QStringLiteral("Langkah 1. Menentukan tanggal dan judul (header) jurnal"),
                     this);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), Frame1);
    Text1 = ui::kotak(QStringLiteral("Text1"), Frame1);
    txtket = ui::kotak(QStringLiteral("txtket"), Frame1);
    auto* l1 = new QGridLayout(Frame1);
    l1->addWidget(penjelasan(QStringLiteral("Tentukan tanggal dan keterangan jurnal yang akan dibuat di database "
                                            "tujuan, misalnya tanggal akhir bulan sebelumnya dan keterangan "
                                            "\"Konsolidasi bulan ...\"."),
                             Frame1),
                  0, 0, 1, 3);
    l1->addWidget(label(QStringLiteral("Tanggal"), Frame1), 1, 0);
    l1->addWidget(Text1, 1, 1);
    l1->addWidget(DTPicker1, 1, 2);
    l1->addWidget(label(QStringLiteral("Keterangan"), Frame1), 2, 0);
    l1->addWidget(txtket, 2, 1, 1, 2);

    // ---- step 2 ----
    Frame2 = bingkai(QStringLiteral("Frame2"), QStringLiteral("Langkah 2. Pilih database konsolidasi (tujuan)"), this);
    Text3 = ui::kotak(QStringLiteral("Text3"), Frame2, true);
    Command4 = tombol(QStringLiteral("Command4"), QStringLiteral("Pilih Database"), Frame2);
    auto* l2 = new QGridLayout(Frame2);
    l2->addWidget(penjelasan(QStringLiteral("Pilih file database perusahaan yang menerima jurnal konsolidasi."), Frame2),
                  0, 0, 1, 3);
    l2->addWidget(label(QStringLiteral("Lokasi Database :"), Frame2), 1, 0);
    l2->addWidget(Text3, 1, 1);
    l2->addWidget(Command4, 1, 2);

    // ---- step 3 ----
    Frame3 = bingkai(QStringLiteral("Frame3"), QStringLiteral("Langkah 3. Mempersiapkan data mutasi perkiraan"), this);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("Hitung Mutasi"), Frame3);
    Label15 = label(QStringLiteral("Data Bulan :"), Frame3, QStringLiteral("Label15"));
    Label13 = label(QString(), Frame3, QStringLiteral("Label13"));
    Label17 = label(QStringLiteral("Tahun"), Frame3, QStringLiteral("Label17"));
    Label14 = label(QString(), Frame3, QStringLiteral("Label14"));
    Label16 = label(QStringLiteral("Siap"), Frame3, QStringLiteral("Label16"));
    // Shown by hitungMutasi once a month has been calculated, so no captions stand beside an empty
    // month and year before that.
    for (QLabel* l : {Label15, Label13, Label17, Label14, Label16})
        l->hide();
    auto* l3 = new QGridLayout(Frame3);
    l3->addWidget(penjelasan(QStringLiteral("Hitung mutasi setiap perkiraan selama satu bulan yang akan dikirim."),
                             Frame3),
                  0, 0, 1, 6);
    l3->addWidget(Command3, 1, 0);
    l3->addWidget(Label15, 1, 1);
    l3->addWidget(Label13, 1, 2);
    l3->addWidget(Label17, 1, 3);
    l3->addWidget(Label14, 1, 4);
    l3->addWidget(Label16, 1, 5);
    l3->setColumnStretch(6, 1);

    // ---- step 4 ----
    Frame4 = bingkai(QStringLiteral("Frame4"), QStringLiteral("Langkah 4.  Memastikan Link Perkiraan"), this);
    Command2 = tombol(QStringLiteral("Command2"), QStringLiteral("Cek Link"), Frame4);
    auto* l4 = new QHBoxLayout(Frame4);
    l4->addWidget(penjelasan(QStringLiteral("Pastikan setiap perkiraan yang dikirim mempunyai perkiraan pasangannya "
                                            "(Link) di database tujuan."),
                             Frame4),
                  1);
    l4->addWidget(Command2);

    // ---- step 5 ----
    Frame5 = bingkai(QStringLiteral("Frame5"), QStringLiteral("Langkah 5. Lakukan Konsolidasi"), this);
    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Konsolidasi"), Frame5);
    // Stays off until cekLink succeeds; konsolidasi turns it off again after a posting.
    Command1->setEnabled(false);
    auto* l5 = new QHBoxLayout(Frame5);
    l5->addWidget(penjelasan(QStringLiteral("Kirim mutasi perkiraan sebagai satu jurnal ke database tujuan."), Frame5),
                  1);
    l5->addWidget(Command1);

    // ---- target chooser ----
    FrameDatabase = bingkai(QStringLiteral("FrameDatabase"), QString(), this);
    Drive1 = new QComboBox(FrameDatabase);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    for (const QFileInfo& d : QDir::drives())
        Drive1->addItem(QDir::toNativeSeparators(d.absoluteFilePath()), d.absoluteFilePath());
    folderModel_ = new QFileSystemModel(this);
    // Folders and drives are enough here, because the database files are listed in File1. The
    // empty root path below puts the model at the top of the file system, so that the other drives
    // can be reached too.
    folderModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folderModel_->setRootPath(QString());
    Dir1 = new QTreeView(FrameDatabase);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(folderModel_);
    // Column 0 is the name; size, type and date are hidden.
    for (int k = 1; k < folderModel_->columnCount(); ++k)
        Dir1->hideColumn(k);
    Dir1->header()->hide();
    File1 = new QListWidget(FrameDatabase);
    File1->setObjectName(QStringLiteral("File1"));
    Text2 = ui::kotak(QStringLiteral("Text2"), FrameDatabase);
    Command6 = tombol(QStringLiteral("Command6"), QStringLiteral("Simpan"), FrameDatabase);
    Command7 = tombol(QStringLiteral("Command7"), QStringLiteral("Keluar"), FrameDatabase);
    auto* lp = new QGridLayout(FrameDatabase);
    lp->addWidget(Drive1, 0, 0);
    lp->addWidget(Dir1, 1, 0);
    lp->addWidget(File1, 0, 1, 2, 1);
    lp->addWidget(label(QStringLiteral("Lokasi Database :"), FrameDatabase), 2, 0, 1, 2);
    lp->addWidget(Text2, 3, 0, 1, 2);
    auto* lpTombol = new QHBoxLayout;
    lpTombol->addStretch();
    lpTombol->addWidget(Command6);
    lpTombol->addWidget(Command7);
    lp->addLayout(lpTombol, 4, 0, 1, 2);
    // A hidden frame takes no room in the layout. pilihDatabase shows this one, and simpanPilihan
    // or Command7 hides it.
    FrameDatabase->hide();

    // ---- period ----
    FramePeriode = bingkai(QStringLiteral("FramePeriode"), QStringLiteral("Pilih Periode Fiskal"), this);
    Combo1 = new QComboBox(FramePeriode);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(FramePeriode);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Command5 = tombol(QStringLiteral("Command5"), QStringLiteral("OK"), FramePeriode);
    P1 = new QProgressBar(FramePeriode);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();
    auto* lperiode = new QGridLayout(FramePeriode);
    lperiode->addWidget(label(QStringLiteral("Bulan"), FramePeriode), 0, 0);
    lperiode->addWidget(Combo1, 0, 1);
    lperiode->addWidget(label(QStringLiteral("Tahun"), FramePeriode), 1, 0);
    lperiode->addWidget(Combo2, 1, 1);
    lperiode->addWidget(Command5, 2, 1);
    lperiode->addWidget(P1, 3, 0, 1, 2);
    FramePeriode->hide();

    auto* langkah = new QVBoxLayout;
    langkah->addWidget(pengantar);
    for (QGroupBox* f : {Frame1, Frame2, Frame3, Frame4, Frame5})
        langkah->addWidget(f);
    langkah->addStretch();
    auto* samping = new QVBoxLayout;
    samping->addWidget(FrameDatabase);
    samping->addWidget(FramePeriode);
    samping->addStretch();
    auto* tata = new QHBoxLayout(this);
    tata->addLayout(langkah, 3);
    tata->addLayout(samping, 2);
    resize(620, 560);

    ui::pasangEnterSebagaiTab(this);

    ui::batasiIsian(this);

    const QDate hariIni = jam::hariIni();
    // Set before the connection is made, so Text1 is filled separately. After that the date flows
    // one way, from the picker to Text1, and konsolidasi parses the text.
    DTPicker1->setDate(hariIni);
    Text1->setText(hariIni.toString(ui::formatTanggal()));
    connect(DTPicker1, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { Text1->setText(d.toString(ui::formatTanggal())); });

    connect(Command4, &QPushButton::clicked, this, &Konsolidasi::pilihDatabase);
    // activated also fires when the user picks the drive already shown, so choosing it again
    // returns to its root.
    connect(Drive1, &QComboBox::activated, this, &Konsolidasi::pilihDrive);
    connect(Dir1, &QTreeView::clicked, this, [this](const QModelIndex& i) { bukaFolder(folderModel_->filePath(i)); });
    ui::ikutiBarisAktif(File1, [this](int) { pilihFile(); });
    connect(Command6, &QPushButton::clicked, this, &Konsolidasi::simpanPilihan);
    connect(Command7, &QPushButton::clicked, FrameDatabase, &QWidget::hide);
    // Both lists are rebuilt at each click, so entries don't pile up and the current month and
    // year are preselected. Months count from 1 but indexes from 0: March is index 2. Years run
    // from 2005 to the current one, so in 2024 there are 20 entries and index 19 is chosen.
    connect(Command3, &QPushButton::clicked, this, [this] {
        Combo1->clear();
        for (int b = 1; b <= 12; ++b)
            Combo1->addItem(QString::number(b));
        const QDate hari = jam::hariIni();
        Combo1->setCurrentIndex(hari.month() - 1);
        Combo2->clear();
        for (int t = 2005; t <= hari.year(); ++t)
            Combo2->addItem(QString::number(t));
        Combo2->setCurrentIndex(Combo2->count() - 1);
        FramePeriode->show();
    });
    connect(Command5, &QPushButton::clicked, this, &Konsolidasi::hitungMutasi);
    connect(Command2, &QPushButton::clicked, this, &Konsolidasi::cekLink);
    connect(Command1, &QPushButton::clicked, this, &Konsolidasi::konsolidasi);

    // The chooser starts in the folder of the database in use.
    bukaFolder(QFileInfo(db_.databaseName()).absolutePath());
}

void Konsolidasi::pilihDatabase()
{
    FrameDatabase->show();
}

void Konsolidasi::pilihDrive(int indeks)
{
    bukaFolder(Drive1->itemData(indeks).toString());
}

// Shared by the start folder, the drive list and the tree. folder_ has to follow each change of
// folder, since File1 holds bare file names and pilihFile joins them to it.
void Konsolidasi::bukaFolder(const QString& folder)
{
    folder_ = QDir(folder).absolutePath();
    const QModelIndex i = folderModel_->index(folder_);
    // A path the model can't resolve leaves the tree where it was; the file list is still
    // refilled, and comes out empty for a folder that doesn't exist.
    if (i.isValid()) {
        Dir1->setCurrentIndex(i);
        Dir1->scrollTo(i);
    }
    File1->clear();
    File1->addItems(QDir(folder_).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void Konsolidasi::pilihFile()
{
    // There is no current item after the list is cleared; Text2 then keeps the path it had. With
    // folder_ D:/data and the file toko.db, Text2 gets D:\data\toko.db on Windows.
    if (QListWidgetItem* i = File1->currentItem())
        Text2->setText(QDir::toNativeSeparators(QDir(folder_).filePath(i->text())));
}

void Konsolidasi::simpanPilihan()
{
    // Text3 shows the choice in step 2; cekLink and konsolidasi read the path from Text2.
    Text3->setText(Text2->text());
    FrameDatabase->hide();
}

// Works on the month picked in FramePeriode. When the run fails, the method returns before
// mutasiSiap_ and the labels are touched, and the frame stays open for another try.
void Konsolidasi::hitungMutasi()
{
    const int bulan = Combo1->currentText().toInt();
    const int tahun = Combo2->currentText().toInt();
    // The sums run in the database; the bar only shows that work is going on.
    P1->setRange(0, 0);
    P1->show();
    const bool jadi = ui::jalankanSimpan(
        this,
        [&] {
            Simpanan s(db_, userId_);
            ledger::hitungMutasi(s, bulan, tahun);
            // An exception from hitungMutasi skips this call, so s is destroyed without being told
            // that the work is finished.
            s.selesai();
        },
        QString());
    // Done on both outcomes: a range of 0 to 0 is Qt's busy mode, and 0 to 100 takes the bar out
    // of it.
    P1->hide();
    P1->setRange(0, 100);
    if (!jadi)
        return;
    mutasiSiap_ = true;
    Label13->setText(QString::number(bulan));
    Label14->setText(QString::number(tahun));
    for (QLabel* l : {Label15, Label13, Label17, Label14, Label16})
        l->show();
    ui::pesan(this, QStringLiteral("Proses Hitung Saldo selesai !"));
    FramePeriode->hide();
}

// Stops on an empty or blank path before a database is opened. Surrounding spaces are trimmed here
// and in konsolidasi, so the same text leads both to the same file.
void Konsolidasi::cekLink()
{
    if (Text2->text().trimmed().isEmpty()) {
        ui::pesan(this, QStringLiteral("Pilih dulu database tujuan !"));
        return;
    }
    // Writes nothing; run like a save only for the way its refusals are told.
    const bool jadi = ui::jalankanSimpan(
        this,
        [&] {
            // Lives only inside the lambda, also when cekLink throws; konsolidasi opens the target
            // anew.
            ledger::DatabaseTujuan tujuan(db_, Text2->text().trimmed());
            ledger::cekLink(db_, tujuan.db());
        },
        QStringLiteral("Proses selesai. Anda bisa melanjutkan proses konsolidasi ! "));
    if (jadi)
        Command1->setEnabled(true);
}

void Konsolidasi::konsolidasi()
{
    // The button is enabled by the link check alone, so the finished calculation has to be tested
    // here.
    if (!mutasiSiap_) {
        ui::pesan(this, QStringLiteral("Jalankan dulu Langkah 3 (Hitung Mutasi) !"));
        return;
    }
    const bool jadi = ui::jalankanSimpan(
        this,
        [&] {
            ledger::DatabaseTujuan tujuan(db_, Text2->text().trimmed());
            // Text1 must hold the form that ui::formatTanggal() gives, as the picker writes it;
            // other text parses to an invalid date. The description is passed untrimmed.
            ledger::konsolidasi(db_, userId_, tujuan.db(), QDate::fromString(Text1->text().trimmed(), ui::formatTanggal()),
                                txtket->text());
        },
        QStringLiteral("Proses selesai !"));
    if (!jadi)
        return;
    // A further posting needs a new Cek Link first. After a failure the method has already
    // returned, so the window stays open with the button on and the run can be repeated.
    Command1->setEnabled(false);
    close();
}

}  // namespace selvantar
