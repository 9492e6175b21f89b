#include "stock/windows/Mutasi.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/panjang.h"
#include "core/simpan.h"
#include "masterdata/windows/kendali.h"
#include "platform/report/pratinjau.h"
#include "stock/windows/GridStok.h"
#include "stock/windows/alat.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace lp = platform::laporan;

lp::Laporan notaMutasi(const QSqlDatabase& db, const QString& nomor)
{
    QSqlQuery q = mutasi::bacaNota(db, nomor);
    lp::DataLaporan data = lp::DataLaporan::dariQuery(q);
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("CtkMutasi"));
    const auto kepala = [&](const char* kolom) {
        return data.jumlahBaris() > 0 ? data.nilai(0, QString::fromLatin1(kolom)).toString() : QString();
    };
    const QDate tanggal = QDate::fromString(kepala("tanggal").left(10), Qt::ISODate);
    r.setTeks({{QStringLiteral("Label2"), kepala("nomor")},
               {QStringLiteral("Label4"), tanggal.toString(ui::formatTanggal())},
               {QStringLiteral("Label20"), kepala("cnama")},
               {QStringLiteral("Label36"), kepala("no_ref")},
               {QStringLiteral("Label21"), kepala("calamat")},
               {QStringLiteral("Label48"), kepala("ket")},
               {QStringLiteral("Label56"), kepala("ctelepon")}});
    r.setData(std::move(data));
    return r;
}

Mutasi::Mutasi(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Mutasi"));
    setWindowTitle(QStringLiteral("Mutasi Barang"));
    stok_ui::bukaMaksimal(this);

    const stok_ui::KepalaDokumen kepala = stok_ui::kepalaDokumen(this);
    txtnomor = kepala.txtnomor;
    DTPicker1 = kepala.DTPicker1;
    Text2 = kepala.Text2;
    txtref = kepala.txtref;
    txtket = kepala.txtket;
    auto* Frame1 = new QGroupBox(QStringLiteral("Jenis Mutasi"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = kendali::opsi(QStringLiteral("Option1"), QStringLiteral("Dari Gudang Ke Etalase"), Frame1);
    Option2 = kendali::opsi(QStringLiteral("Option2"), QStringLiteral("Dari Etalase Ke Gudang"), Frame1);
    auto* tataArah = new QVBoxLayout(Frame1);
    tataArah->addWidget(Option1);
    tataArah->addWidget(Option2);

    GridStok::Opsi opsi;
    opsi.pilih = Dbarang3::Pilih::Mutasi;
    opsi.lokasiStok = [this]() -> std::optional<kartu::Lokasi> { return mutasi::sumber(arah()); };
    grid = new GridStok(db_, opsi, this);

    txttotal = ui::kotak(QStringLiteral("txttotal"), this, true);
    txttotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    CmdCetak = ui::tombol(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), this);
    cmdbaru = ui::tombol(QStringLiteral("cmdbaru"), QStringLiteral("Transaksi Baru"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* atas = new QHBoxLayout;
    atas->addLayout(kepala.tata, 1);
    atas->addWidget(Frame1);
    QHBoxLayout* bawah = stok_ui::barisBawah(this, {cmdsimpan, CmdCetak, cmdbaru, cmdkeluar}, txttotal);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(grid, 1);
    tata->addLayout(bawah);
    resize(1000, 640);

    ui::pasangEnterSebagaiTab(this, grid->kotakBaris());
    ui::batasiIsian(this, {{txtref, panjang::pendek}});
    for (QRadioButton* o : {Option1, Option2})
        o->installEventFilter(this);

    connect(grid, &GridStok::totalBerubah, txttotal, &QLineEdit::setText);
    connect(Option1, &QRadioButton::clicked, this, &Mutasi::tulisNomor);
    connect(Option2, &QRadioButton::clicked, this, &Mutasi::tulisNomor);
    connect(cmdsimpan, &QPushButton::clicked, this, &Mutasi::simpan);
    connect(CmdCetak, &QPushButton::clicked, this, &Mutasi::cetak);
    connect(cmdbaru, &QPushButton::clicked, this, &Mutasi::baru);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    Option1->setChecked(true);
    baru();
}

mutasi::Arah Mutasi::arah() const
{
    return Option2->isChecked() ? mutasi::Arah::EtalaseKeGudang : mutasi::Arah::GudangKeEtalase;
}

void Mutasi::tulisNomor()
{
    QString nomor;
    // A user without a counter row is told so; the save then draws the number itself.
    ui::jalankanAtauLapor(
        this, [&] { nomor = nomor::berikut(db_, mutasi::prefix(arah()), sesi_.userId, jam::hariIni()); });
    txtnomor->setText(nomor);
}

void Mutasi::baru()
{
    grid->baru();
    txtket->clear();
    txtref->setText(QStringLiteral("-"));
    txttotal->setText(QStringLiteral("0"));
    tulisNomor();
    cmdsimpan->setEnabled(true);
    CmdCetak->setEnabled(false);
    txtref->setFocus();
}

void Mutasi::simpan()
{
    if (!grid->angkaTerbaca())
        return;
    mutasi::Mutasi m;
    m.tanggal = DTPicker1->date();
    m.noRef = txtref->text();
    m.ket = txtket->text();
    m.arah = arah();
    for (int r = 1; r <= grid->jumlahBaris(); ++r)
        m.baris.append({grid->sel(r, GridStok::KKode), grid->sel(r, GridStok::KNama),
                        angka::baca(grid->sel(r, GridStok::KJumlah)), grid->sel(r, GridStok::KSatuan),
                        grid->sel(r, GridStok::KBarcode)});
    const bool tersimpan = ui::jalankanSimpan(
        this,
        [&] {
            mutasi::periksa(m, angka::baca(txttotal->text()));
            Simpanan s(db_, sesi_.userId);
            // The shown prefix and month stay; the sequence is the counter's at the save.
            m.nomor = txtnomor->text().isEmpty() ? s.ambilNomor(mutasi::prefix(m.arah), jam::hariIni())
                                                 : s.ambilNomor(txtnomor->text());
            mutasi::tulis(s, m);
            s.selesai();
        },
        QStringLiteral("Data sudah disimpan !"), {}, QStringLiteral("Tulis pesan dibawah ini !!"));
    if (!tersimpan)
        return;
    ui::segarkanDaftarTerbuka(QStringLiteral("DMutasi"));
    txtnomor->setText(m.nomor);
    cmdsimpan->setEnabled(false);
    CmdCetak->setEnabled(true);
}

void Mutasi::cetak()
{
    ui::jalankanAtauLapor(this, [&] { lp::tampilkan(this, notaMutasi(db_, txtnomor->text())); });
}

bool Mutasi::eventFilter(QObject* objek, QEvent* peristiwa)
{
    if ((objek == Option1 || objek == Option2) && kendali::tombolEnter(peristiwa)) {
        txtref->setFocus();
        return true;
    }
    return QWidget::eventFilter(objek, peristiwa);
}

}  // namespace selvantar
