/*
 * Lists jobs by status and by customer or group, totals their costs, opens the job window on them
 * and prints three reports. The radio buttons hold the state: `status` reads the status pair, and
 * the filter options decide which of the `isi_` methods runs. These meet in `isiDengan`, which
 * fills `daftar_`, the grid model and the totals together. Opening a job takes its code from
 * `daftar_`, while the reports read the grid model's text, so both must keep the same row order.
 * The two detail reports share one panel, in which a period can be chosen first.
 */
#include "stock/windows/DaftarPekerjaan.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "platform/report/pratinjau.h"
#include "stock/windows/isiJob1.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using kendali::opsi;
using ui::kotak;
using ui::tombol;

namespace {

// Rows past these are shown untinted, as the list always has.
constexpr int kBatasArsir = 1000;

// Puts the widgets into a titled frame, left to right in the order of `isi`. Making the frame
// their parent also matters for radio buttons: Qt makes those with the same parent exclusive, so
// each frame becomes its own group and a status and a filter can be checked together.
QGroupBox* bingkai(const QString& judul, QWidget* induk, const QList<QWidget*>& isi)
{
    auto* b = new QGroupBox(judul, induk);
    auto* t = new QHBoxLayout(b);
    for (QWidget* w : isi) {
        w->setParent(b);
        t->addWidget(w);
    }
    return b;
}

}  // namespace

DaftarPekerjaan::DaftarPekerjaan(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("job"));
    setWindowTitle(QStringLiteral("Daftar Pekerjaan"));
    // The positions are used as plain numbers elsewhere: `isiDengan` fills them in this order, and
    // the print methods read them with `value(n)`. The columns of width 0 carry data that is not
    // displayed: the id in 0, and in 9 to 11 the person in charge and the two estimates, which
    // `cetakBiaya` needs. A new column in between shifts all those numbers.
    model_ = new ModelDaftar({{QString(), 0},
                              {QStringLiteral("Kode "), 1200},
                              {QStringLiteral("Pekerjaan "), 2500},
                              {QStringLiteral("Group"), 1300},
                              {QStringLiteral("Pelanggan"), 1000},
                              {QStringLiteral("Mulai"), 1000},
                              {QStringLiteral("Selesai"), 1000},
                              {QStringLiteral("Bahan Terpakai"), 1500, true},
                              {QStringLiteral("Biaya Dikeluarkan"), 1500, true},
                              {QString(), 0},
                              {QString(), 0, true},
                              {QString(), 0, true}},
                             this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    model_->pasang(flexgrid);
    Text1 = kotak(QStringLiteral("Text1"), this, true);
    Text2 = kotak(QStringLiteral("Text2"), this, true);
    for (QLineEdit* k : {Text1, Text2}) {
        k->setAlignment(Qt::AlignRight);
        k->setText(angka::standar(0));
    }

    Option2 = opsi(QStringLiteral("Option2"), QStringLiteral("Aktif"), this);
    Option5 = opsi(QStringLiteral("Option5"), QStringLiteral("Selesai "), this);
    Option2->setChecked(true);
    // The status pair gets its frame before the filter options are created. If the pair were still
    // directly in the window, checking Option3 below could uncheck Option2.
    QGroupBox* status = bingkai(QStringLiteral("Status Pekerjaan : "), this, {Option2, Option5});
    Option3 = opsi(QStringLiteral("Option3"), QStringLiteral("Semua"), this);
    Option4 = opsi(QStringLiteral("Option4"), QStringLiteral("Kode Pelanggan"), this);
    Option1 = opsi(QStringLiteral("Option1"), QStringLiteral("Group"), this);
    Option3->setChecked(true);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo1->setEnabled(false);
    Combo2->setEnabled(false);
    QGroupBox* saring = bingkai(QStringLiteral("Tampilkan :"), this, {Option3, Option4, Combo1, Option1, Combo2});

    cmdisi = tombol(QStringLiteral("cmdisi"), QStringLiteral("Isi Baru"), this);
    cmdkoreksi = tombol(QStringLiteral("cmdkoreksi"), QStringLiteral("Edit"), this);
    cmdhapus = tombol(QStringLiteral("cmdhapus"), QStringLiteral("Selesai "), this);
    CmdCetak = tombol(QStringLiteral("CmdCetak"), QStringLiteral("Cetak Daftar"), this);
    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Cetak Detail"), this);
    CmdPakai1 = tombol(QStringLiteral("CmdPakai1"), QStringLiteral("Bahan Terpakai"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    frameDetail = new QGroupBox(QStringLiteral("Detail transaksi yang ingin ditampilkan :"), this);
    Option6 = opsi(QStringLiteral("Option6"), QStringLiteral("Semua "), frameDetail);
    Option7 = opsi(QStringLiteral("Option7"), QStringLiteral("Tanggal"), frameDetail);
    Option6->setChecked(true);
    frameTanggal = new QGroupBox(frameDetail);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), frameTanggal);
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), frameTanggal);
    Text3 = ui::kotakTanggal(QStringLiteral("Text3"), DTPicker1, frameTanggal);
    Text4 = ui::kotakTanggal(QStringLiteral("Text4"), DTPicker2, frameTanggal);
    auto* gTanggal = new QGridLayout(frameTanggal);
    gTanggal->addWidget(ui::label(QStringLiteral("Mulai"), frameTanggal), 0, 0);
    gTanggal->addWidget(DTPicker1, 0, 1);
    gTanggal->addWidget(Text3, 0, 2);
    gTanggal->addWidget(ui::label(QStringLiteral("Sampai"), frameTanggal), 1, 0);
    gTanggal->addWidget(DTPicker2, 1, 1);
    gTanggal->addWidget(Text4, 1, 2);
    // Set by hand because Option6 was checked before its `toggled` signal is connected further
    // down.
    frameTanggal->setEnabled(false);
    Command2 = tombol(QStringLiteral("Command2"), QStringLiteral("Tampilkan"), frameDetail);
    Command4 = tombol(QStringLiteral("Command4"), QStringLiteral("Tampilkan"), frameDetail);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("Batal"), frameDetail);
    Command2->hide();
    Command4->hide();
    auto* tDetail = new QGridLayout(frameDetail);
    tDetail->addWidget(Option6, 0, 0);
    tDetail->addWidget(Option7, 0, 1);
    tDetail->addWidget(frameTanggal, 1, 0, 1, 3);
    tDetail->addWidget(Command2, 2, 0);
    // Shares its cell with Command2, since `tampilkanDetail` shows just one of the two at a time.
    tDetail->addWidget(Command4, 2, 0);
    tDetail->addWidget(Command3, 2, 2);
    frameDetail->hide();
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();

    auto* atas = new QHBoxLayout;
    atas->addWidget(status);
    atas->addWidget(saring, 1);
    auto* jumlah = new QHBoxLayout;
    jumlah->addStretch(1);
    jumlah->addWidget(Text1);
    jumlah->addWidget(Text2);
    auto* tombolBawah = new QHBoxLayout;
    for (QPushButton* t : {cmdisi, cmdkoreksi, cmdhapus, CmdCetak, Command1, CmdPakai1})
        tombolBawah->addWidget(t);
    tombolBawah->addStretch(1);
    tombolBawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(kendali::judul(QStringLiteral("Daftar Pekerjaan (Job)"), this), 0, Qt::AlignLeft);
    tata->addLayout(atas);
    tata->addWidget(flexgrid, 1);
    tata->addLayout(jumlah);
    tata->addWidget(frameDetail);
    tata->addWidget(P1);
    tata->addLayout(tombolBawah);
    resize(900, 560);

    // ---- behaviour ----
    connect(Option2, &QRadioButton::clicked, this, &DaftarPekerjaan::pilihStatus);
    connect(Option5, &QRadioButton::clicked, this, &DaftarPekerjaan::pilihStatus);
    for (QRadioButton* o : {Option3, Option4, Option1})
        connect(o, &QRadioButton::clicked, this, &DaftarPekerjaan::pilihSaring);
    // `activated` is sent for a choice by the user only, so `isiPilihan` can clear and fill the
    // boxes without starting a load for each change.
    connect(Combo1, &QComboBox::activated, this, &DaftarPekerjaan::isi_dataa);
    connect(Combo2, &QComboBox::activated, this, &DaftarPekerjaan::isi_datab);
    connect(cmdisi, &QPushButton::clicked, this, &DaftarPekerjaan::isiBaru);
    connect(cmdkoreksi, &QPushButton::clicked, this, &DaftarPekerjaan::edit);
    connect(flexgrid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            Option5->isChecked() ? lihat() : edit();
    });
    connect(Command1, &QPushButton::clicked, this, [this] { tampilkanDetail(Command2); });
    connect(CmdPakai1, &QPushButton::clicked, this, [this] { tampilkanDetail(Command4); });
    // One connection covers both options: choosing Option7 unchecks Option6, which sends `toggled`
    // with false and enables the dates.
    connect(Option6, &QRadioButton::toggled, frameTanggal, [this](bool semua) { frameTanggal->setEnabled(!semua); });
    connect(Command3, &QPushButton::clicked, frameDetail, &QWidget::hide);
    connect(cmdhapus, &QPushButton::clicked, this, &DaftarPekerjaan::selesai);
    connect(CmdCetak, &QPushButton::clicked, this, &DaftarPekerjaan::cetakDaftar);
    connect(Command2, &QPushButton::clicked, this, &DaftarPekerjaan::cetakBiaya);
    connect(Command4, &QPushButton::clicked, this, &DaftarPekerjaan::cetakTerpakai);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // ---- opening ----
    for (QDateEdit* p : {DTPicker1, DTPicker2})
        p->setDate(jam::hariIni());
    Text3->setText(ui::teksTanggal(jam::hariIni()));
    Text4->setText(ui::teksTanggal(jam::hariIni()));
    isiPilihan();
    isi_data();
    ui::batasiIsian(this);
}

job::Status DaftarPekerjaan::status() const
{
    return Option5->isChecked() ? job::Status::Selesai : job::Status::Aktif;
}

void DaftarPekerjaan::isi_data() { isiDengan(job::Saring::Semua, {}); }
void DaftarPekerjaan::isi_dataa() { isiDengan(job::Saring::Pelanggan, Combo1->currentText()); }
void DaftarPekerjaan::isi_datab() { isiDengan(job::Saring::Grup, Combo2->currentText()); }

// Reads the list again under the filter now checked, so a refresh from elsewhere keeps the user's
// view. The boxes are not refilled, which keeps the chosen value too.
void DaftarPekerjaan::segarkanDaftar()
{
    if (Option4->isChecked())
        isi_dataa();
    else if (Option1->isChecked())
        isi_datab();
    else
        isi_data();
}

void DaftarPekerjaan::isiDengan(job::Saring saring, const QString& nilai)
{
    QVector<job::Job> hasil;
    // The result goes into a local first. When the query fails, `daftar_`, the grid and the totals
    // still belong together and show the previous list.
    if (!ui::jalankanAtauLapor(this, [&] { hasil = job::daftar(db_, status(), saring, nilai); }))
        return;
    daftar_ = std::move(hasil);
    double bahan = 0;
    double biaya = 0;
    QVector<QStringList> baris;
    baris.reserve(daftar_.size());
    for (const job::Job& j : daftar_) {
        baris.append({QString::number(j.id), j.kode, j.nama, j.grup, j.kdpelanggan, ui::teksTanggal(j.tanggalmulai),
                      ui::teksTanggal(j.tanggalsampai), angka::standar(j.realbahan), angka::standar(j.realbiaya), j.tjawab,
                      angka::standar(j.estbahan), angka::standar(j.estbiaya)});
        bahan += j.realbahan;
        biaya += j.realbiaya;
    }
    // The second argument is the last row to tint, counted from 0: 3 jobs give 2, 1500 jobs give
    // 999, and an empty list gives -1.
    model_->setel(std::move(baris), std::min(int(daftar_.size()), kBatasArsir) - 1);
    Text1->setText(angka::standar(bahan));
    Text2->setText(angka::standar(biaya));
    // Makes the first job current, so that the buttons have a row to work on at once. Column 1 is
    // used because column 0 has no width.
    if (!daftar_.isEmpty())
        flexgrid->setCurrentIndex(model_->index(0, 1));
}

// Fills both boxes with the customers and groups that occur among jobs of the current status. They
// are cleared first, so after a failed query, or when either list is empty, both boxes are empty
// and hold no values of the other status. A refill puts each box back on its first entry.
void DaftarPekerjaan::isiPilihan()
{
    Combo1->clear();
    Combo2->clear();
    job::Pilihan p;
    if (!ui::jalankanAtauLapor(this, [&] { p = job::pilihan(db_, status()); }))
        return;
    // No job of the status yet: the empty list says so itself, as every list does.
    if (p.pelanggan.isEmpty() || p.grup.isEmpty())
        return;
    Combo1->addItems(p.pelanggan);
    Combo2->addItems(p.grup);
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
}

// Changing the status goes back to the unfiltered list. The boxes still hold values of the former
// status, which is harmless while they are disabled: `pilihSaring` refills them before a filter is
// used again. Editing and finishing are offered for active jobs alone.
void DaftarPekerjaan::pilihStatus()
{
    const bool aktif = Option2->isChecked();
    cmdkoreksi->setEnabled(aktif);
    // A finished job is finished once.
    cmdhapus->setEnabled(aktif);
    Option3->setChecked(true);
    Combo1->setEnabled(false);
    Combo2->setEnabled(false);
    isi_data();
}

void DaftarPekerjaan::pilihSaring()
{
    Combo1->setEnabled(Option4->isChecked());
    Combo2->setEnabled(Option1->isChecked());
    if (Option3->isChecked()) {
        isi_data();
        return;
    }
    // Must come before the load, which takes its filter value from the current text of a box.
    isiPilihan();
    Option4->isChecked() ? isi_dataa() : isi_datab();
}

// Opens the shared panel for one of two reports. `tampilkan` is the button that will start it,
// Command2 for the costs or Command4 for the materials used; the other is hidden, so pressing the
// other report's button while the panel is open simply switches it.
void DaftarPekerjaan::tampilkanDetail(QPushButton* tampilkan)
{
    Command2->setVisible(tampilkan == Command2);
    Command4->setVisible(tampilkan == Command4);
    frameDetail->show();
}

QString DaftarPekerjaan::kodeBaris() const
{
    // Without a current cell the index is invalid and its row is -1, so the result is an empty
    // string, which `bukaJob` takes as nothing to open.
    const int r = flexgrid->currentIndex().row();
    return r >= 0 && r < daftar_.size() ? daftar_[r].kode : QString();
}

isiJob1* DaftarPekerjaan::bukaJendela()
{
    // One job window: each opening sets its mode afresh.
    if (!jendela_) {
        jendela_ = new isiJob1(db_, sesi_, this);
        // With this flag the widget is a window of its own, although this list stays its parent
        // and deletes it when the list itself goes.
        jendela_->setWindowFlag(Qt::Window);
        // Closing deletes the window, so `jendela_` has to read as null afterwards for the next
        // opening to build a new one. Callers should fetch the pointer through this method each
        // time.
        jendela_->setAttribute(Qt::WA_DeleteOnClose);
        // An update shows every active job again, whatever the list showed before.
        connect(jendela_, &isiJob1::diubah, this, [this] {
            // `setChecked` sends no `clicked`, hence the direct call of `pilihStatus`, which also
            // resets the filter and reloads.
            Option2->setChecked(true);
            pilihStatus();
        });
    }
    return jendela_;
}

void DaftarPekerjaan::isiBaru()
{
    isiJob1* w = bukaJendela();
    // The mode is set before the window is shown, so it does not appear with the fields of an
    // earlier job. The focus is set last, once the window is up.
    w->modeBaru();
    kendali::tampilkanJendela(w);
    w->txtkode->setFocus();
}

void DaftarPekerjaan::edit() { bukaJob(isiJob1::Mode::Edit); }
void DaftarPekerjaan::selesai() { bukaJob(isiJob1::Mode::Selesai); }
void DaftarPekerjaan::lihat() { bukaJob(isiJob1::Mode::Lihat); }

// Opens the current row's job in the given mode. The mode methods return whether the job was
// found, and the window is shown only after that answer.
void DaftarPekerjaan::bukaJob(isiJob1::Mode mode)
{
    const QString kode = kodeBaris();
    if (kode.isEmpty())
        return;
    isiJob1* w = bukaJendela();
    const bool ada = mode == isiJob1::Mode::Edit      ? w->modeEdit(kode)
                     : mode == isiJob1::Mode::Selesai ? w->modeSelesai(kode)
                                                      : w->modeLihat(kode);
    // A window that is not on screen was probably just created for this call, so it is closed,
    // which also deletes it. One already on screen is left open for the user.
    if (!ada) {
        // A job gone since the list was filled: nothing opens.
        if (!w->isVisible())
            w->close();
        return;
    }
    kendali::tampilkanJendela(w);
    if (mode == isiJob1::Mode::Edit)
        w->txtNama->setFocus();
    else if (mode == isiJob1::Mode::Selesai)
        w->Command3->setFocus();  // the finish starts with picking the finished item
}

// No value means no limit on dates, which is the choice with Option6; otherwise the two dates are
// passed on as picked.
std::optional<cetak_job::Periode> DaftarPekerjaan::periode() const
{
    if (!Option7->isChecked())
        return std::nullopt;
    return cetak_job::Periode{DTPicker1->date(), DTPicker2->date()};
}

// Prints the list as it stands in the grid, without reading the jobs again: columns 1 to 8 of each
// row, and the totals from the text boxes. Paper and screen therefore agree even if a job has
// changed since the list was loaded.
void DaftarPekerjaan::cetakDaftar()
{
    QVector<cetak_job::BarisDaftar> baris;
    for (int r = 0; r < model_->rowCount(); ++r) {
        const QStringList& b = model_->baris(r);
        baris.append({b.value(1), b.value(2), b.value(3), b.value(4), b.value(5), b.value(6), b.value(7), b.value(8)});
    }
    // The filter line: the option shown and its value.
    QString saring = QStringLiteral("Semua");
    QString nilai = QStringLiteral("Data");
    if (Option4->isChecked()) {
        saring = QStringLiteral("Pelanggan");
        nilai = Combo1->currentText();
    } else if (Option1->isChecked()) {
        saring = QStringLiteral("Group");
        nilai = Combo2->currentText();
    }
    ui::jalankanAtauLapor(this, [&] {
        platform::laporan::tampilkan(
            this, cetak_job::daftarPekerjaan(db_, sesi_.userId, baris, saring, nilai, Text1->text(), Text2->text()));
    });
}

void DaftarPekerjaan::cetakBiaya()
{
    const int r = flexgrid->currentIndex().row();
    if (r < 0 || r >= model_->rowCount())
        return;
    const QStringList& b = model_->baris(r);
    // Column 3, the group, is left out, so the numbers go from 2 to 4. The fields are filled by
    // position, and a change of their order would go unnoticed by the compiler wherever they are
    // of the same type.
    const cetak_job::KepalaJob kepala{b.value(1), b.value(2), b.value(4),  b.value(5),  b.value(6),
                                      b.value(7), b.value(8), b.value(9), b.value(10), b.value(11)};
    Command2->hide();
    frameDetail->hide();
    ui::jalankanAtauLapor(this, [&] {
        platform::laporan::tampilkan(this, cetak_job::biayaJob(db_, status(), kepala, periode()));
    });
}

void DaftarPekerjaan::cetakTerpakai()
{
    const int r = flexgrid->currentIndex().row();
    if (r < 0 || r >= model_->rowCount())
        return;
    const QString kode = model_->baris(r).value(1);
    const QString nama = model_->baris(r).value(2);
    cetak_job::HasilTerpakai hasil;
    // The data is gathered before the panel is hidden, so after a failure the panel is still there
    // with its dates for another try.
    if (!ui::jalankanAtauLapor(this, [&] { hasil = cetak_job::bahanTerpakai(db_, status(), kode, periode()); }))
        return;
    // The messages come first and do not stop the report, which is built from the same `hasil`
    // afterwards.
    for (const QString& pesan : hasil.kosong)
        ui::pesan(this, pesan, ui::judulBawaan());
    Command4->hide();
    frameDetail->hide();
    ui::jalankanAtauLapor(this, [&] {
        platform::laporan::tampilkan(this, cetak_job::laporanTerpakai(db_, hasil, nama));
    });
}

}  // namespace selvantar
