/*
 * Runs the window in which a job's material estimate is typed, loaded and stored. The line grid
 * holds the rows and reports each new total to the total box; saving reads the rows back, checks
 * them, stores them under the job's code and announces the total. The lines last read or saved are
 * kept beside the grid and handed to each save, so loading and saving must both keep them current.
 */
#include "stock/windows/Estimasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/simpan.h"
#include "stock/windows/GridStok.h"
#include "stock/windows/alat.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/simpan_ui.h"

namespace selvantar {

Estimasi::Estimasi(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Estimasi"));
    setWindowTitle(QStringLiteral("Estimasi Bahan"));

    txtnomor = ui::kotak(QStringLiteral("txtnomor"), this, true);
    GridStok::Opsi opsi;
    opsi.pilih = Dbarang3::Pilih::Estimasi;
    // The grid copies these options and uses the pointer after this constructor has ended, so it
    // has to point at the member, not at the parameter.
    opsi.sesi = &sesi_;
    opsi.isiBaruBilaKosong = true;
    grid = new GridStok(db_, opsi, this);
    txttotal = ui::kotak(QStringLiteral("txttotal"), this, true);
    txttotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    cmd_update = ui::tombol(QStringLiteral("cmd_update"), QStringLiteral("Update"), this);
    cmd_update->hide();
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Reset Daftar"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* atas = new QHBoxLayout;
    atas->addWidget(ui::label(QStringLiteral("Kode Pekerjaan"), this));
    atas->addWidget(txtnomor);
    atas->addStretch();
    QHBoxLayout* bawah = stok_ui::barisBawah(this, {cmdsimpan, cmd_update, Command1, cmdkeluar}, txttotal);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(grid, 1);
    tata->addLayout(bawah);
    resize(900, 560);

    ui::pasangEnterSebagaiTab(this, grid->kotakBaris());
    ui::batasiIsian(this);
    connect(grid, &GridStok::totalBerubah, txttotal, &QLineEdit::setText);
    connect(cmdsimpan, &QPushButton::clicked, this, &Estimasi::simpan);
    connect(cmd_update, &QPushButton::clicked, this, &Estimasi::update);
    connect(Command1, &QPushButton::clicked, this, &Estimasi::reset);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    reset();
}

void Estimasi::reset()
{
    // Only the rows go: dibaca_ stays, so a save after a reset still hands over the lines last
    // read or stored.
    grid->baru();
    txttotal->setText(QStringLiteral("0"));
    cmdsimpan->setEnabled(true);
}

void Estimasi::muat(const QString& kodeJob)
{
    txtnomor->setText(kodeJob.trimmed());
    QVector<estimasi::Baris> tersimpan;
    // A failed read and a job without lines end alike: grid, dibaca_ and buttons stay as they
    // were, which leaves a new window ready for a first save.
    if (!ui::jalankanAtauLapor(this, [&] { tersimpan = estimasi::baca(db_, kodeJob); }) || tersimpan.isEmpty())
        return;
    dibaca_ = tersimpan;
    QVector<QStringList> sel;
    // The line total is worked out here, quantity times price: 3 at 2500 gives 7500. The barcode
    // is left blank and no average cost is given.
    for (const estimasi::Baris& b : tersimpan)
        sel.append({b.kode, b.nama, angka::kuantitas(b.jumlah), b.satuan, angka::standar(b.harga),
                    angka::standar(b.jumlah * b.harga), QString()});
    grid->isi(sel);
    cmd_update->show();
    cmd_update->setEnabled(true);
    // Stored lines are replaced, never added to a second time.
    cmdsimpan->setEnabled(false);
}

QVector<estimasi::Baris> Estimasi::baris() const
{
    QVector<estimasi::Baris> hasil;
    for (int r = 1; r <= grid->jumlahBaris(); ++r)
        hasil.append({grid->sel(r, GridStok::KKode), grid->sel(r, GridStok::KNama),
                      grid->jumlah(r), grid->sel(r, GridStok::KSatuan),
                      angka::baca(grid->sel(r, GridStok::KHarga))});
    return hasil;
}

bool Estimasi::tulis()
{
    if (!grid->angkaTerbaca())
        return false;
    // Taken once, so that the lines checked, stored and then remembered in dibaca_ are the same.
    const QVector<estimasi::Baris> b = baris();
    double total = 0;
    const bool tersimpan = ui::jalankanSimpan(
        this,
        [&] {
            // The check runs before the Simpanan is created and selesai() after the store, so the
            // save is completed only when both have returned.
            estimasi::periksa(b);
            Simpanan s(db_, sesi_.userId);
            total = estimasi::simpan(s, txtnomor->text(), dibaca_, b);
            s.selesai();
        },
        QStringLiteral("Data sudah disimpan !"), {}, QStringLiteral("Tulis pesan dibawah ini !!"));
    if (!tersimpan)
        return false;
    // What is stored now, for the next save from this window; the job takes its total.
    dibaca_ = b;
    // The local bool of the same name hides the signal, hence this->.
    emit this->tersimpan(angka::standar(total));
    return true;
}

void Estimasi::simpan()
{
    if (tulis())
        cmdsimpan->setEnabled(false);
}

void Estimasi::update()
{
    if (tulis())
        cmd_update->setEnabled(false);
}

}  // namespace selvantar
