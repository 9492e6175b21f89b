/*
 * Builds the parts shared by windows that list documents above and their lines below: the date
 * range, two grids and their models. It sets no layout and loads nothing itself; a derived class
 * places the widgets and supplies `isi_data`.
 */
#include "stock/windows/DaftarDokumenStok.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableView>

#include "stock/windows/alat.h"

namespace selvantar {

DaftarDokumenStok::DaftarDokumenStok(const QSqlDatabase& db, const QString& nama, const QString& judul,
                                     const QString& namaTombol, QVector<ModelDaftar::Kolom> kolomKepala,
                                     QVector<ModelDaftar::Kolom> kolomRincian, int barisRincian, QWidget* induk)
    : QWidget(induk), db_(db), barisRincian_(barisRincian)
{
    setObjectName(nama);
    setWindowTitle(judul);

    const stok_ui::KisaranTanggal kisaran = stok_ui::kisaranTanggal(this, namaTombol);
    DTPicker1 = kisaran.DTPicker1;
    DTPicker2 = kisaran.DTPicker2;
    Text1 = kisaran.Text1;
    Text2 = kisaran.Text2;
    tampilkan_ = kisaran.tampilkan;
    frameTanggal_ = kisaran.Frame1;

    ListView1 = new QTableView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    kepala_ = new ModelDaftar(std::move(kolomKepala), this);
    kepala_->pasang(ListView1);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    rincian_ = new ModelDaftar(std::move(kolomRincian), this);
    rincian_->pasang(flexgrid);
    rincian_->setel(QVector<QStringList>(barisRincian_));

    // The signal calls the virtual function, so a click runs the derived class's `isi_data`.
    connect(tampilkan_, &QPushButton::clicked, this, &DaftarDokumenStok::isi_data);
}

bool DaftarDokumenStok::adaBaris(int baris) const { return baris >= 0 && baris < kepala_->rowCount(); }

void DaftarDokumenStok::tampilkanRincian(QVector<QStringList> isi)
{
    // Short content is filled up to `barisRincian_` rows and longer content is never cut: with a
    // least number of 100, 3 rows become 100 and 130 stay 130.
    while (isi.size() < barisRincian_)
        isi.append(QStringList());
    rincian_->setel(std::move(isi));
}

}  // namespace selvantar
