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
#include "stock/windows/alat.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// The detail grid shows at least this many rows, more when a transfer has more lines.
constexpr int barisRincian = 100;

}  // namespace

DMutasi::DMutasi(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), db_(db)
{
    setObjectName(QStringLiteral("DMutasi"));
    setWindowTitle(QStringLiteral("Daftar Mutasi"));

    const stok_ui::KisaranTanggal kisaran = stok_ui::kisaranTanggal(this, QStringLiteral("Command1"));
    DTPicker1 = kisaran.DTPicker1;
    DTPicker2 = kisaran.DTPicker2;
    Text1 = kisaran.Text1;
    Text2 = kisaran.Text2;
    Command1 = kisaran.tampilkan;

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
    tengah->addWidget(stok_ui::bingkai(QStringLiteral("Header Mutasi"), ListView1, this), 1);
    tengah->addWidget(stok_ui::bingkai(QStringLiteral("Detail Mutasi"), flexgrid, this), 1);
    auto* bawah = new QHBoxLayout;
    bawah->addStretch();
    bawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(kisaran.Frame1);
    tata->addLayout(tengah, 1);
    tata->addLayout(bawah);
    resize(1000, 560);

    connect(Command1, &QPushButton::clicked, this, &DMutasi::isi_data);
    connect(ListView1, &QTableView::clicked, this, [this](const QModelIndex& i) { tampilRincian(i.row()); });
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    isi_data();
    ui::batasiIsian(this);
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
