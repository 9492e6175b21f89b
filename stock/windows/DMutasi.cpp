#include "stock/windows/DMutasi.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/jam.h"
#include "masterdata/mutasi.h"
#include "masterdata/windows/model_daftar.h"
#include "ui/kontrol.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// The detail grid shows at least this many rows, more when a transfer has more lines.
constexpr int barisRincian = 100;

QGroupBox* bingkai(const QString& judul, QWidget* isi, QWidget* induk)
{
    auto* b = new QGroupBox(judul, induk);
    auto* tata = new QVBoxLayout(b);
    tata->addWidget(isi);
    return b;
}

}  // namespace

DMutasi::DMutasi(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), db_(db)
{
    setObjectName(QStringLiteral("DMutasi"));
    setWindowTitle(QStringLiteral("Daftar Mutasi"));

    auto* Frame1 = new QGroupBox(QStringLiteral("Kisaran Tanggal"), this);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), Frame1);
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), Frame1);
    Text1 = ui::kotakTanggal(QStringLiteral("Text1"), DTPicker1, this);
    Text2 = ui::kotakTanggal(QStringLiteral("Text2"), DTPicker2, this);
    const QDate hariIni = jam::hariIni();
    DTPicker1->setDate(hariIni);
    DTPicker2->setDate(hariIni);
    Text1->hide();
    Text2->hide();
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Tampilkan"), Frame1);
    auto* tataTanggal = new QHBoxLayout(Frame1);
    tataTanggal->addWidget(ui::label(QStringLiteral("Dari"), Frame1));
    tataTanggal->addWidget(DTPicker1);
    tataTanggal->addWidget(ui::label(QStringLiteral("Sampai"), Frame1));
    tataTanggal->addWidget(DTPicker2);
    tataTanggal->addWidget(Command1);
    tataTanggal->addStretch();

    ListView1 = new QTableView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    kepala_ = new ModelDaftar({{QStringLiteral("No. Trans."), 1800},
                               {QStringLiteral("Tanggal"), 1400},
                               {QStringLiteral("No. Ref."), 1800},
                               {QStringLiteral("Keterangan"), 3500}},
                              this);
    kepala_->pasang(ListView1);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    rincian_ = new ModelDaftar({{QStringLiteral("Kode"), 1200},
                                {QStringLiteral("Nama Barang"), 3230},
                                {QStringLiteral("Jumlah"), 900, true},
                                {QStringLiteral("Satuan"), 1200}},
                               this);
    rincian_->pasang(flexgrid);
    rincian_->setel(QVector<QStringList>(barisRincian));
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* tengah = new QHBoxLayout;
    tengah->addWidget(bingkai(QStringLiteral("Header Mutasi"), ListView1, this), 1);
    tengah->addWidget(bingkai(QStringLiteral("Detail Mutasi"), flexgrid, this), 1);
    auto* bawah = new QHBoxLayout;
    bawah->addStretch();
    bawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Frame1);
    tata->addLayout(tengah, 1);
    tata->addLayout(bawah);
    resize(1000, 560);

    connect(Command1, &QPushButton::clicked, this, &DMutasi::isi_data);
    connect(ListView1, &QTableView::clicked, this, [this](const QModelIndex& i) { tampilRincian(i.row()); });
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    isi_data();
}

void DMutasi::isi_data()
{
    QVector<mutasi::Kepala> daftar;
    if (!ui::jalankanAtauLapor(this, [&] { daftar = mutasi::daftar(db_, DTPicker1->date(), DTPicker2->date()); }))
        return;
    QVector<QStringList> baris;
    baris.reserve(daftar.size());
    for (const mutasi::Kepala& k : daftar)
        baris.append({k.nomor, ui::teksTanggal(QDate::fromString(k.tanggal.left(10), Qt::ISODate)), k.noRef, k.ket});
    kepala_->setel(std::move(baris));
}

void DMutasi::tampilRincian(int baris)
{
    if (baris < 0 || baris >= kepala_->rowCount())
        return;
    QVector<mutasi::Baris> daftarBaris;
    if (!ui::jalankanAtauLapor(this, [&] { daftarBaris = mutasi::rincian(db_, kepala_->baris(baris).value(0)); }))
        return;
    QVector<QStringList> isi;
    for (const mutasi::Baris& b : daftarBaris)
        isi.append({b.kode, b.nama, QString::number(b.jumlah, 'g', 15), b.satuan});
    while (isi.size() < barisRincian)
        isi.append(QStringList());
    rincian_->setel(std::move(isi));
}

}  // namespace selvantar
