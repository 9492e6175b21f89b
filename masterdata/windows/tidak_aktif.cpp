/*
 * Window that lists the inactive records of one partner type and makes the current one active
 * again. The full load and the search both ask for inactive records only and hand them to muat,
 * which replaces the table's rows. A saved reactivation is followed by a fresh full load and then
 * by the diaktifkan signal. A failed read leaves the rows already on show.
 */
#include "masterdata/windows/tidak_aktif.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/simpan.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "ui/formulir.h"

namespace selvantar {

using ui::kotak;
using ui::label;
using ui::tombol;

DaftarTidakAktif::DaftarTidakAktif(const QSqlDatabase& db, const QString& userId, mitra::Jenis jenis,
                                   const QString& judulNama, QWidget* induk)
    : QWidget(induk), db_(db), userId_(userId), jenis_(jenis)
{
    model_ = new ModelDaftar({{QStringLiteral("Kode"), 1200}, {judulNama, 3180}}, this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    model_->pasang(flexgrid);

    Text3 = kotak(QStringLiteral("Text3"), this);
    Option1 = kendali::opsi(QStringLiteral("Option1"), QStringLiteral("Berdasar Kode"), this);
    Option2 = kendali::opsi(QStringLiteral("Option2"), QStringLiteral("Berdasar Nama"), this);
    // cari tests only Option1, so a search goes by name whenever that one is off, as it is at the
    // start.
    Option2->setChecked(true);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("Mulai cari"), this);
    // The box starts empty and textChanged fires only on a change, so the button's first state has
    // to be set by hand.
    Command3->setEnabled(false);
    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Aktifkan lagi"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* cari = new QGridLayout;
    cari->addWidget(label(QStringLiteral("Tulis yang dicari"), this), 0, 0);
    cari->addWidget(Text3, 0, 1, 1, 2);
    cari->addWidget(Option1, 1, 1);
    cari->addWidget(Option2, 1, 2);
    cari->addWidget(Command3, 0, 3);

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addWidget(Command1);
    tombolBawah->addStretch(1);
    tombolBawah->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(flexgrid, 1);
    tata->addLayout(cari);
    tata->addLayout(tombolBawah);
    resize(420, 420);

    Text3->installEventFilter(this);
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Command3->setEnabled(!t.isEmpty()); });
    connect(Command3, &QPushButton::clicked, this, &DaftarTidakAktif::cari);
    connect(Command1, &QPushButton::clicked, this, &DaftarTidakAktif::aktifkan);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    isi_data();
    ui::batasiIsian(this);
}

void DaftarTidakAktif::muat(const QVector<mitra::Mitra>& daftar)
{
    QVector<QStringList> baris;
    baris.reserve(daftar.size());
    // The code must stay in column 0: aktifkan reads it back from there as the key of the record
    // to change.
    for (const mitra::Mitra& m : daftar)
        baris.append({m.kode, m.nama});
    model_->setel(std::move(baris));
    // With the first row current, "Aktifkan lagi" works without a click in the table.
    if (model_->rowCount() > 0)
        flexgrid->setCurrentIndex(model_->index(0, 0));
}

void DaftarTidakAktif::isi_data()
{
    ui::jalankanAtauLapor(this, [this] { muat(mitra::daftar(db_, jenis_, false)); });
}

void DaftarTidakAktif::cari()
{
    const mitra::Cari cara = Option1->isChecked() ? mitra::Cari::Kode : mitra::Cari::Nama;
    if (auto hasil = kendali::cari(Text3, [&] { return mitra::daftar(db_, jenis_, false, cara, Text3->text()); })) {
        muat(*hasil);
        flexgrid->setFocus();
    }
}

void DaftarTidakAktif::aktifkan()
{
    const int r = flexgrid->currentIndex().row();
    // The row is -1 when the table has no current cell, for example when the list is empty.
    if (r < 0 || r >= model_->rowCount()) {
        ui::pesan(this, QStringLiteral("Tidak ada data !"), ui::judulBawaan());
        return;
    }
    const QString kode = model_->teks(r, 0);
    // A false result stops here, so the signal goes out only for a reactivation that was saved.
    if (!ui::jalankanSimpan(this, db_, userId_, [&](Simpanan& s) { mitra::aktifkan(s, jenis_, kode); }, QString()))
        return;
    // This reads all inactive records, so a search result gives way to the full list while the
    // search text stays in its box.
    isi_data();
    emit diaktifkan();
}

bool DaftarTidakAktif::eventFilter(QObject* objek, QEvent* event)
{
    // Enter is consumed even when the box is empty; it then does nothing, in line with the
    // disabled search button.
    if (objek == Text3 && kendali::tombolEnter(event)) {
        if (!Text3->text().isEmpty())
            cari();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
