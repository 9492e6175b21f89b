/*
 * Shows stock transfers of a date range in an upper grid and the lines of the current one in a
 * lower grid. The base class creates the controls and the two models; the constructor here
 * arranges them, then connects the upper grid's current row to `tampilRincian` and loads the first
 * list. The transfer number in the first column of the upper grid is the key with which the lines
 * are read.
 */
#include "stock/windows/DMutasi.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "masterdata/mutasi.h"
#include "masterdata/windows/model_daftar.h"
#include "stock/windows/alat.h"
#include "ui/baris_aktif.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// The detail grid shows at least this many rows, more when a transfer has more lines.
constexpr int barisRincianMutasi = 100;

}  // namespace

DMutasi::DMutasi(const QSqlDatabase& db, QWidget* induk)
    : DaftarDokumenStok(db, QStringLiteral("DMutasi"), QStringLiteral("Daftar Mutasi"), QStringLiteral("Command1"),
                        {{QStringLiteral("No. Trans."), 1800},
                         {QStringLiteral("Tanggal"), 1400},
                         {QStringLiteral("No. Ref."), 1800},
                         {QStringLiteral("Keterangan"), 3500}},
                        {{QStringLiteral("Kode"), 1200},
                         {QStringLiteral("Nama Barang"), 3230},
                         {QStringLiteral("Jumlah"), 900, true},
                         {QStringLiteral("Satuan"), 1200}},
                        barisRincianMutasi, induk)
{
    // The same button the base class made and connected to `isi_data`; connecting it again here
    // would read the list twice for one click.
    Command1 = tombolTampilkan();
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* tengah = new QHBoxLayout;
    tengah->addWidget(stok_ui::bingkai(QStringLiteral("Header Mutasi"), ListView1, this), 1);
    tengah->addWidget(stok_ui::bingkai(QStringLiteral("Detail Mutasi"), flexgrid, this), 1);
    auto* bawah = new QHBoxLayout;
    bawah->addStretch();
    bawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(frameTanggal());
    tata->addLayout(tengah, 1);
    tata->addLayout(bawah);
    resize(1000, 560);

    ui::ikutiBarisAktif(ListView1, [this](int baris) { tampilRincian(baris); });
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // The first load belongs here and not in the base constructor, where `isi_data` is still pure
    // virtual.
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
    if (!adaBaris(baris))
        return;
    QVector<mutasi::Baris> daftarBaris;
    if (!ui::jalankanAtauLapor(this, [&] { daftarBaris = mutasi::rincian(db_, kepala_->baris(baris).value(0)); }))
        return;
    QVector<QStringList> isi;
    for (const mutasi::Baris& b : daftarBaris)
        isi.append({b.kode, b.nama, angka::kuantitas(b.jumlah), b.satuan});
    // Padding is left to the base class: 3 lines are followed by 97 empty rows, while 130 lines
    // are shown as they are.
    tampilkanRincian(std::move(isi));
}

}  // namespace selvantar
