#include "masterdata/windows/DPemasok.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/setup_awal.h"
#include "core/simpan.h"
#include "masterdata/windows/IsiPemasok.h"
#include "masterdata/windows/PMSTA.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "platform/spreadsheet/xlsx.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

using ui::kotak;
using ui::label;
using ui::tombol;

enum Kolom { Kontak, Kode, Nama, TglReg, BatasKredit, Alamat, Kota, Telepon, Fax, Email, Kodepos };

QStringList barisGrid(const pemasok::Pemasok& p)
{
    return {p.kontak,
            p.kode,
            p.nama,
            p.tglRegistrasi.toString(QStringLiteral("dd/MM/yyyy")),
            angka::standar(p.batasKredit),
            p.alamat,
            p.kota,
            p.telepon,
            p.fax,
            p.email,
            p.kodepos};
}

// Brings a window forward, in the main window's area when it sits there.
void tampilkanJendela(QWidget* w)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        sub->show();
        if (sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
    }
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace

DPemasok::DPemasok(const QSqlDatabase& db, Sesi* sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), utama_(induk)
{
    setObjectName(QStringLiteral("DPemasok"));
    setWindowTitle(QStringLiteral("Daftar Pemasok"));

    Label1 = label(QStringLiteral("Daftar Pemasok"), this, QStringLiteral("Label1"));
    QFont besar = Label1->font();
    besar.setPointSizeF(besar.pointSizeF() * 1.6);
    besar.setBold(true);
    Label1->setFont(besar);

    model_ = new ModelDaftar({{QStringLiteral("Kontak"), 0},
                              {QStringLiteral("Kode Pemasok"), 1400},
                              {QStringLiteral("Nama Pemasok"), 5240},
                              {QStringLiteral("Tgl. Registrasi"), 1200},
                              {QStringLiteral("Batas Kredit"), 1200, true},
                              {QStringLiteral("Alamat"), 0},
                              {QStringLiteral("Kota"), 0},
                              {QStringLiteral("Telepon"), 0},
                              {QStringLiteral("Fax"), 0},
                              {QStringLiteral("Email"), 0},
                              {QStringLiteral("Kodepos"), 0}},
                             this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));

    Frame1 = new QGroupBox(QStringLiteral("Data Alamat "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtalamat = kotak(QStringLiteral("txtalamat"), Frame1, true);
    txtkota = kotak(QStringLiteral("txtkota"), Frame1, true);
    txttelepon = kotak(QStringLiteral("txttelepon"), Frame1, true);
    txtfax = kotak(QStringLiteral("txtfax"), Frame1, true);
    txtemail = kotak(QStringLiteral("txtemail"), Frame1, true);
    txtkodepos = kotak(QStringLiteral("txtkodepos"), Frame1, true);

    Frame2 = new QGroupBox(QStringLiteral("Pencarian Data"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Text1 = kotak(QStringLiteral("Text1"), Frame2);
    Option1 = kendali::opsi(QStringLiteral("Option1"), QStringLiteral("Berdasarkan Kode"), Frame2);
    Option2 = kendali::opsi(QStringLiteral("Option2"), QStringLiteral("Berdasarkan Nama"), Frame2);
    Option1->setChecked(true);
    Command2 = tombol(QStringLiteral("Command2"), QStringLiteral("Mulai cari"), Frame2);
    Command2->setEnabled(false);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("Refresh"), Frame2);

    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Isi baru"), this);
    cmdkoreksi = tombol(QStringLiteral("cmdkoreksi"), QStringLiteral("Edit"), this);
    cmdhapus = tombol(QStringLiteral("cmdhapus"), QStringLiteral("Hapus"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral(" Pemasok Tidak Aktif"), this);
    Command10 = tombol(QStringLiteral("Command10"), QStringLiteral("Export Ke Excel"), this);
    Command4 = tombol(QStringLiteral("Command4"), QStringLiteral("Keluar"), this);
    Command6 = tombol(QStringLiteral("Command6"), QStringLiteral("Lanjut"), this);
    Command6->hide();
    Command5 = tombol(QStringLiteral("Command5"), QStringLiteral("Cek Data Double"), this);
    Command5->hide();
    Label10 = label(QString(), this, QStringLiteral("Label10"));
    Label10->hide();

    // ---- layout ----
    auto* alamat = new QGridLayout(Frame1);
    const std::pair<const char*, QLineEdit*> isi[] = {{"Alamat", txtalamat}, {"Kota", txtkota},
                                                      {"Telepon", txttelepon}, {"Fax", txtfax},
                                                      {"Email", txtemail},     {"Kode Pos", txtkodepos}};
    int baris = 0;
    for (const auto& [teks, k] : isi) {
        alamat->addWidget(label(QString::fromLatin1(teks), Frame1), baris, 0);
        alamat->addWidget(k, baris++, 1);
    }

    auto* tataCari = new QGridLayout(Frame2);
    tataCari->addWidget(label(QStringLiteral("Tulis yang dicari"), Frame2), 0, 0);
    tataCari->addWidget(Text1, 0, 1, 1, 2);
    tataCari->addWidget(Option1, 1, 1);
    tataCari->addWidget(Option2, 1, 2);
    tataCari->addWidget(Command2, 2, 1);
    tataCari->addWidget(Command3, 2, 2);

    auto* kanan = new QVBoxLayout;
    kanan->addWidget(Frame1);
    kanan->addWidget(Frame2);
    kanan->addStretch(1);
    kanan->addWidget(Command5);
    kanan->addWidget(Label10);

    auto* tengah = new QHBoxLayout;
    tengah->addWidget(flexgrid, 1);
    tengah->addLayout(kanan);

    auto* tombolBawah = new QHBoxLayout;
    for (QPushButton* t : {Command1, cmdkoreksi, cmdhapus, cmdkeluar, Command10})
        tombolBawah->addWidget(t);
    tombolBawah->addStretch(1);
    tombolBawah->addWidget(Command6);
    tombolBawah->addWidget(Command4);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Label1, 0, Qt::AlignHCenter);
    tata->addLayout(tengah, 1);
    tata->addLayout(tombolBawah);
    resize(900, 520);

    tampil();
    Label1->installEventFilter(this);
    Text1->installEventFilter(this);
    flexgrid->installEventFilter(this);

    // ---- behaviour ----
    connect(flexgrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DPemasok::tampilkanAlamat);
    connect(flexgrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            koreksi();
    });
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { Command2->setEnabled(!t.isEmpty()); });
    connect(Command2, &QPushButton::clicked, this, [this] { Option1->isChecked() ? cari() : cari2(); });
    connect(Command3, &QPushButton::clicked, this, [this] {
        isi_data();
        Text1->clear();
        Command2->setEnabled(false);
    });
    connect(Command1, &QPushButton::clicked, this, &DPemasok::isiBaru);
    connect(cmdkoreksi, &QPushButton::clicked, this, &DPemasok::koreksi);
    connect(cmdhapus, &QPushButton::clicked, this, &DPemasok::hapus);
    connect(cmdkeluar, &QPushButton::clicked, this, &DPemasok::bukaTidakAktif);
    connect(Command10, &QPushButton::clicked, this, &DPemasok::ekspor);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    connect(Command5, &QPushButton::clicked, this, &DPemasok::cekDataDouble);
    connect(Command6, &QPushButton::clicked, this, [this] {
        emit langkahSetupSelesai();
        close();
    });

    isi_data();
}

IsiPemasok* DPemasok::isian() const { return isian_; }
PMSTA* DPemasok::tidakAktif() const { return tidakAktif_; }

void DPemasok::tampil() { model_->pasang(flexgrid); }

void DPemasok::isi_data()
{
    ui::jalankanAtauLapor(this, [this] { muat(pemasok::daftar(db_, true), 1000); });
}

void DPemasok::isi_data2() { isi_data(); }

void DPemasok::cari() { cariDengan(pemasok::Cari::Kode); }
void DPemasok::cari2() { cariDengan(pemasok::Cari::Nama); }

void DPemasok::cariDengan(pemasok::Cari cara)
{
    if (auto hasil = kendali::cariPemasok(db_, true, cara, Text1)) {
        muat(std::move(*hasil), 500);
        flexgrid->setFocus();
    }
}

void DPemasok::muat(QVector<pemasok::Pemasok> daftar, int batasArsir, int barisKini)
{
    daftar_ = std::move(daftar);
    QVector<QStringList> baris;
    baris.reserve(daftar_.size());
    for (const pemasok::Pemasok& p : daftar_)
        baris.append(barisGrid(p));
    model_->setel(std::move(baris), batasArsir);
    if (!daftar_.isEmpty())
        flexgrid->setCurrentIndex(model_->index(barisKini, Kode));
    tampilkanAlamat();
}

const pemasok::Pemasok* DPemasok::pemasokKini() const
{
    const int r = flexgrid->currentIndex().row();
    return r >= 0 && r < daftar_.size() ? &daftar_[r] : nullptr;
}

void DPemasok::tampilkanAlamat()
{
    const pemasok::Pemasok* p = pemasokKini();
    if (!p)
        return;
    txtalamat->setText(p->alamat);
    txtkota->setText(p->kota);
    txttelepon->setText(p->telepon);
    txtfax->setText(p->fax);
    txtemail->setText(p->email);
    txtkodepos->setText(p->kodepos);
}

IsiPemasok* DPemasok::bukaIsian()
{
    IsiPemasok* w = IsiPemasok::buka(db_, sesi_ ? *sesi_ : Sesi{}, this);
    connect(w, &IsiPemasok::disimpan, this, &DPemasok::isi_data, Qt::UniqueConnection);
    connect(w, &IsiPemasok::diubah, this, &DPemasok::isi_data2, Qt::UniqueConnection);
    connect(w, &IsiPemasok::ditutup, this, &DPemasok::tampilkanDiri, Qt::UniqueConnection);
    isian_ = w;
    return w;
}

void DPemasok::tampilkanDiri() { tampilkanJendela(this); }

void DPemasok::isiBaru() { bukaIsian()->modeBaru(); }

void DPemasok::koreksi()
{
    const pemasok::Pemasok* kini = pemasokKini();
    if (!kini)
        return;
    std::optional<pemasok::Pemasok> p;
    if (ui::jalankanAtauLapor(this, [&] { p = pemasok::baca(db_, kini->kode); }) && p)
        bukaIsian()->modeEdit(*p);
}

void DPemasok::hapus()
{
    const pemasok::Pemasok* kini = pemasokKini();
    if (!kini)
        return;
    if (!ui::konfirmasi(this, QStringLiteral("Anda yakin ingin menghapus data ini?"), QStringLiteral("Konfirmasi"),
                        ui::Ikon::Tanya))
        return;
    const QString kode = kini->kode;
    std::optional<QString> tetangga;
    if (!ui::jalankanSimpan(
            this, db_, sesi_ ? sesi_->userId : QString(),
            [&](Simpanan& s) { tetangga = pemasok::hapus(s, kode); }, QString()))
        return;
    QVector<pemasok::Pemasok> sisa;
    if (!ui::jalankanAtauLapor(this, [&] { sisa = pemasok::daftar(db_, true); }))
        return;
    // The supplier that followed the deleted one becomes current when it is listed.
    int barisKini = 0;
    for (int r = 0; tetangga && r < sisa.size(); ++r)
        if (sisa[r].kode == *tetangga)
            barisKini = r;
    muat(std::move(sisa), 1000, barisKini);
    if (daftar_.isEmpty())
        ui::pesan(this, QStringLiteral("Tidak ada data ! "), QStringLiteral("Pesan"));
}

void DPemasok::bukaTidakAktif()
{
    if (!tidakAktif_) {
        tidakAktif_ = new PMSTA(db_, sesi_ ? sesi_->userId : QString(), this);
        tidakAktif_->setWindowFlag(Qt::Dialog);
        tidakAktif_->setAttribute(Qt::WA_DeleteOnClose);
        connect(tidakAktif_, &PMSTA::diaktifkan, this, &DPemasok::isi_data);
    }
    tampilkanJendela(tidakAktif_);
}

platform::lembar::Lembar DPemasok::lembarEkspor(const QVector<pemasok::Pemasok>& daftar,
                                                const QHash<QString, double>& sisaHutang, bool formatOtomatis)
{
    platform::lembar::Lembar l;
    l.tulis(1, 1, QStringLiteral("DAFTAR PEMASOK"));
    l.setHuruf(1, 1, QStringLiteral("Verdana"), true);
    const char* judul[] = {"KODE",   "NAMA", "TGL REG", "BATAS KREDIT", "ALAMAT", "KOTA",
                           "TELEPON", "FAX",  "EMAIL",   "KODEPOS",      "HUTANG", "PENGHUBUNG"};
    for (int k = 0; k < 12; ++k)
        l.tulis(2, k + 1, QString::fromLatin1(judul[k]));
    int baris = 3;
    for (const pemasok::Pemasok& p : daftar) {
        // Codes and telephone numbers are written as text, so "0812" keeps its zero.
        l.tulis(baris, 1, p.kode);
        l.tulis(baris, 2, p.nama);
        l.tulis(baris, 3, p.tglRegistrasi.isValid() ? QVariant(p.tglRegistrasi) : QVariant(QString()));
        l.tulisAngka(baris, 4, p.batasKredit);
        l.tulis(baris, 5, p.alamat);
        l.tulis(baris, 6, p.kota);
        l.tulis(baris, 7, p.telepon);
        l.tulis(baris, 8, p.fax);
        l.tulis(baris, 9, p.email);
        l.tulis(baris, 10, p.kodepos);
        l.tulisAngka(baris, 11, angka::bulat2(sisaHutang.value(p.kode, 0.0)));
        l.tulis(baris, 12, p.deskripsi);
        if (formatOtomatis)
            l.formatOtomatis(baris, 1, baris, 12);
        ++baris;
    }
    return l;
}

void DPemasok::ekspor()
{
    if (!ui::konfirmasi(this,
                        QStringLiteral("Anda yakin ingin mengimport ") + QString::number(daftar_.size()) +
                            QStringLiteral(" baris data ke excel? "),
                        QStringLiteral("Konfirmasi")))
        return;
    const bool otomatis =
        ui::konfirmasi(this, QStringLiteral("Apakah ingin menggunakan auto format cell? "), QStringLiteral("Konfirmasi"));
    QHash<QString, double> sisa;
    if (!ui::jalankanAtauLapor(this, [&] { sisa = pemasok::sisaHutangTerbuka(db_); }))
        return;
    // The spreadsheet program's failures are not reported.
    platform::lembar::ekspor(lembarEkspor(daftar_, sisa, otomatis));
}

void DPemasok::cekDataDouble()
{
    QVector<pemasok::KodeUrut> kode;
    ui::jalankanAtauLapor(this, [&] { kode = pemasok::periksaKodeGanda(db_); });
    for (const pemasok::KodeUrut& k : kode) {
        Label10->setText(k.kode);
        if (k.ganda)
            ui::pesan(this, QStringLiteral("Cek Kode = ") + k.kode, QCoreApplication::applicationName());
    }
    Command5->hide();
    Label10->hide();
}

void DPemasok::aturanSetupSaatTutup()
{
    if (sesi_ && sesi_->setup) {
        bool adaPemasok = true;
        ui::jalankanAtauLapor(this, [&] {
            adaPemasok = setup_awal::selesai(db_, QStringLiteral("pemasok"));
            if (adaPemasok)
                setup_awal::tandaiSelesai(db_, QStringLiteral("setup"));
            else
                setup_awal::selesaikanSemua(db_);
        });
        sesi_->setup = false;
        // Left before any supplier was saved: the wizard ends, without its closing page.
        if (!adaPemasok)
            return;
        // The other step windows close without touching the checklist any more.
        static const QStringList langkah = {QStringLiteral("perusahaan"), QStringLiteral("Dbarang"),
                                            QStringLiteral("Dsales"), QStringLiteral("Dpelanggan")};
        QList<QPointer<QWidget>> tutup;
        for (QWidget* w : QApplication::allWidgets())
            if (w != this && langkah.contains(w->objectName()) &&
                (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())))
                tutup.append(w);
        for (const QPointer<QWidget>& w : tutup)
            if (w)
                w->close();
        if (QWidget* akhir = ui::buatJendela(QStringLiteral("SETUP2"), {sesi_, utama_})) {
            akhir->setAttribute(Qt::WA_DeleteOnClose);
            if (!akhir->isWindow())
                akhir->setWindowFlag(Qt::Dialog);
            akhir->show();
        }
    }
    if (!Command6->isHidden())
        emit langkahSetupSelesai();
}

bool DPemasok::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == Label1 && event->type() == QEvent::MouseButtonDblClick) {
        Command5->show();
        Label10->show();
    } else if (objek == Text1 && kendali::tombolEnter(event)) {
        Option1->isChecked() ? cari() : cari2();
        return true;
    } else if (objek == flexgrid && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

void DPemasok::closeEvent(QCloseEvent* event)
{
    aturanSetupSaatTutup();
    QWidget::closeEvent(event);
}

}  // namespace selvantar
