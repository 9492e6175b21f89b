#include "masterdata/windows/DPemasok2.h"

#include <utility>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "core/angka.h"
#include "masterdata/windows/IsiPemasok.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

using ui::kotak;
using ui::tombol;

QPointer<DPemasok2>& terbuka()
{
    static QPointer<DPemasok2> p;
    return p;
}

constexpr DPemasok2::Pilih semuaJenis[] = {
    DPemasok2::Pilih::Pembelian,     DPemasok2::Pilih::Bayar,         DPemasok2::Pilih::OrderBeli,
    DPemasok2::Pilih::HutangManual,  DPemasok2::Pilih::ReturBeli,     DPemasok2::Pilih::Giro,
    DPemasok2::Pilih::LaporanHutang, DPemasok2::Pilih::LaporanSaring, DPemasok2::Pilih::BarangBaru,
    DPemasok2::Pilih::BarangEdit,    DPemasok2::Pilih::Job};

}  // namespace

DPemasok2* DPemasok2::aktif() { return terbuka().data(); }

DPemasok2* DPemasok2::bukaUntuk(QWidget* pemanggil, Pilih jenis, const QSqlDatabase& db)
{
    // The earlier opener loses its picker: its pick could otherwise land after it moved on.
    if (DPemasok2* lama = terbuka()) {
        lama->penerima_ = nullptr;
        lama->penerimaBayar_ = nullptr;
        lama->close();
    }
    auto* p = new DPemasok2(db, pemanggil);
    p->setWindowFlag(Qt::Dialog);
    p->setAttribute(Qt::WA_DeleteOnClose);
    p->tombolPilih(jenis)->show();
    terbuka() = p;
    p->show();
    p->raise();
    p->activateWindow();
    p->flexgrid->setFocus();
    return p;
}

DPemasok2* DPemasok2::buka(QWidget* pemanggil, Pilih jenis, Penerima penerima, const QSqlDatabase& db)
{
    DPemasok2* p = bukaUntuk(pemanggil, jenis, db);
    p->penerima_ = std::move(penerima);
    return p;
}

DPemasok2* DPemasok2::bukaBayar(QWidget* pemanggil, PenerimaBayar penerima, const QSqlDatabase& db)
{
    DPemasok2* p = bukaUntuk(pemanggil, Pilih::Bayar, db);
    p->penerimaBayar_ = std::move(penerima);
    return p;
}

DPemasok2::DPemasok2(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), db_(db)
{
    setObjectName(QStringLiteral("DPemasok2"));
    setWindowTitle(QStringLiteral("Pilih Pemasok"));

    model_ = new ModelDaftar(
        {{QStringLiteral("Batas Kredit"), 0}, {QStringLiteral("Kode"), 1200}, {QStringLiteral("Nama Pemasok"), 3180}},
        this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    Text1 = kotak(QStringLiteral("Text1"), this, true);
    Text1->hide();
    Text2 = kotak(QStringLiteral("Text2"), this, true);
    Text2->hide();

    Command8 = tombol(QStringLiteral("Command8"), QStringLiteral("Isi baru"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    const auto pilihan = [this](const char* nama) { return kendali::tombolPilih(QString::fromLatin1(nama), this); };
    cmdpilih = pilihan("cmdpilih");
    cmdpilih2 = pilihan("cmdpilih2");
    Command1 = pilihan("Command1");
    command2 = pilihan("command2");
    Command4 = pilihan("Command4");
    Command5 = pilihan("Command5");
    Command6 = pilihan("Command6");
    Command7 = pilihan("Command7");
    cmdSupplier = pilihan("cmdSupplier");
    cmdPemasok = pilihan("cmdPemasok");
    cmdCosting = pilihan("cmdCosting");

    tampil2();
    QList<QPushButton*> semuaPilih;
    for (Pilih j : semuaJenis)
        semuaPilih.append(tombolPilih(j));
    const kendali::PencarianPemilih c = kendali::susunPemilih(
        this, flexgrid, QStringLiteral("Tulis yang dicari"), QStringLiteral("Text3"), QStringLiteral("Command3"),
        Command8, semuaPilih, cmdkeluar, [this](int r) { pindahKe(r); }, [this] { pilih(); });
    Text3 = c.teks;
    Option1 = c.kode;
    Option2 = c.nama;
    Command3 = c.cari;
    Text3->setToolTip(QStringLiteral(" Tulis Nama pemasok yang di cari ( atau tulis kode jika pencarian berdasarkan "
                                     "kode) kemudian tekan Enter atau klik tombol cari "));
    resize(460, 440);

    flexgrid->installEventFilter(this);
    Text3->installEventFilter(this);
    Option1->installEventFilter(this);
    Option2->installEventFilter(this);

    // ---- behaviour ----
    connect(Command3, &QPushButton::clicked, this, [this] { Option1->isChecked() ? cari1() : cari2(); });
    connect(Command8, &QPushButton::clicked, this, &DPemasok2::isiBaru);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    for (Pilih j : semuaJenis)
        connect(tombolPilih(j), &QPushButton::clicked, this, [this, j] { jalankan(j); });

    isi_data();
}

QPushButton* DPemasok2::tombolPilih(Pilih jenis) const
{
    switch (jenis) {
    case Pilih::Pembelian: return cmdpilih;
    case Pilih::Bayar: return cmdpilih2;
    case Pilih::OrderBeli: return Command1;
    case Pilih::HutangManual: return command2;
    case Pilih::ReturBeli: return Command4;
    case Pilih::Giro: return Command5;
    case Pilih::LaporanHutang: return Command6;
    case Pilih::LaporanSaring: return Command7;
    case Pilih::BarangBaru: return cmdSupplier;
    case Pilih::BarangEdit: return cmdPemasok;
    case Pilih::Job: return cmdCosting;
    }
    return cmdpilih;
}

void DPemasok2::tampil2() { model_->pasang(flexgrid); }

void DPemasok2::isi_data()
{
    ui::jalankanAtauLapor(this, [this] { muat(pemasok::daftar(db_, true)); });
}

void DPemasok2::cari1() { cariDengan(pemasok::Cari::Kode); }
void DPemasok2::cari2() { cariDengan(pemasok::Cari::Nama); }

void DPemasok2::cariDengan(pemasok::Cari cara)
{
    // Nothing found: the list and the choice stay as they were.
    if (auto hasil = kendali::cariPemasok(db_, true, cara, Text3)) {
        muat(*hasil);
        flexgrid->setFocus();
    }
}

void DPemasok2::muat(const QVector<pemasok::Pemasok>& daftar)
{
    daftar_ = daftar;
    QVector<QStringList> baris;
    baris.reserve(daftar_.size());
    for (const pemasok::Pemasok& p : daftar_)
        baris.append({angka::standar(p.batasKredit), p.kode, p.nama});
    model_->setel(std::move(baris));
    if (daftar_.isEmpty()) {
        pilihan_ = {};
        Text1->clear();
        Text2->clear();
        return;
    }
    flexgrid->setCurrentIndex(model_->index(0, 1));
    pindahKe(0);
}

void DPemasok2::pindahKe(int baris)
{
    const pemasok::Pemasok& p = daftar_[baris];
    pilihan_ = {p.kode, p.nama, p.batasKredit};
    Text1->setText(p.kode);
    Text2->setText(p.nama);
}

void DPemasok2::pilih()
{
    for (Pilih j : semuaJenis)
        if (!tombolPilih(j)->isHidden()) {
            jalankan(j);
            return;
        }
}

void DPemasok2::jalankan(Pilih jenis)
{
    if (pilihan_.kode.isEmpty())
        return;
    if (jenis == Pilih::Bayar) {
        if (!penerimaBayar_)
            return;
        Tagihan t{pilihan_.kode, pilihan_.nama, {}, 0, QStringLiteral("Bayar ke ") + pilihan_.nama};
        if (!ui::jalankanAtauLapor(this, [&] { t.hutang = pemasok::hutangTerbuka(db_, pilihan_.kode); }))
            return;
        if (t.hutang.isEmpty()) {
            ui::pesan(this, QStringLiteral("Tidak ada hutang pada pemasok tersebut!"), QStringLiteral("PESAN"));
            return;
        }
        // The total of the rests as the grid shows them, each to two decimals.
        for (const pemasok::HutangTerbuka& h : t.hutang)
            t.total += angka::bulat2(h.sisa);
        const PenerimaBayar terima = std::exchange(penerimaBayar_, nullptr);
        close();
        terima(t);
        return;
    }
    if (!penerima_)
        return;
    const Terpilih dipilih = pilihan_;
    const Penerima terima = std::exchange(penerima_, nullptr);
    // Closed first, so the focus the receiver gives its own box stays there.
    close();
    terima(dipilih);
}

void DPemasok2::isiBaru()
{
    // A supplier added here is saved into the supplier records and shows in this list at once.
    QWidget* pemilik = parentWidget() ? parentWidget() : this;
    IsiPemasok* w = IsiPemasok::buka(db_, Sesi{}, pemilik);
    connect(w, &IsiPemasok::disimpan, this, &DPemasok2::isi_data, Qt::UniqueConnection);
    w->modeBaru();
}

void DPemasok2::closeEvent(QCloseEvent* event)
{
    if (terbuka() == this)
        terbuka() = nullptr;
    QWidget::closeEvent(event);
}

bool DPemasok2::eventFilter(QObject* objek, QEvent* event)
{
    if (kendali::tombolEnter(event)) {
        if (objek == flexgrid) {
            pilih();
            return true;
        }
        if (objek == Text3) {
            Option1->isChecked() ? cari1() : cari2();
            return true;
        }
        if (objek == Option1 || objek == Option2) {
            Text3->setFocus();
            return true;
        }
    } else if (objek == flexgrid && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
