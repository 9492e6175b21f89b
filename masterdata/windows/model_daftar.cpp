#include "masterdata/windows/model_daftar.h"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QTableView>

#include "masterdata/windows/kendali.h"

namespace selvantar {

ModelDaftar::ModelDaftar(QVector<Kolom> kolom, QObject* induk) : QAbstractTableModel(induk), kolom_(std::move(kolom)) {}

void ModelDaftar::setel(QVector<QStringList> baris, int batasArsir)
{
    beginResetModel();
    baris_ = std::move(baris);
    batasArsir_ = batasArsir;
    endResetModel();
}

void ModelDaftar::pasang(QTableView* grid)
{
    grid->setModel(this);
    kendali::aturGrid(grid);
    for (int k = 0; k < kolom_.size(); ++k) {
        grid->setColumnHidden(k, kolom_[k].lebarTwip == 0);
        if (kolom_[k].lebarTwip > 0)
            grid->setColumnWidth(k, kendali::lebarTwip(grid, kolom_[k].lebarTwip));
    }
}

int ModelDaftar::rowCount(const QModelIndex& induk) const { return induk.isValid() ? 0 : int(baris_.size()); }

int ModelDaftar::columnCount(const QModelIndex& induk) const { return induk.isValid() ? 0 : int(kolom_.size()); }

QVariant ModelDaftar::data(const QModelIndex& indeks, int peran) const
{
    if (!indeks.isValid())
        return {};
    switch (peran) {
    case Qt::DisplayRole:
        return teks(indeks.row(), indeks.column());
    case Qt::TextAlignmentRole:
        return kolom_[indeks.column()].kanan ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::BackgroundRole:
        // The system's information background, as tool tips use.
        return diarsir(indeks.row()) ? QVariant(QApplication::palette().brush(QPalette::ToolTipBase)) : QVariant();
    default:
        return {};
    }
}

QVariant ModelDaftar::headerData(int bagian, Qt::Orientation arah, int peran) const
{
    if (arah == Qt::Horizontal && peran == Qt::DisplayRole && bagian >= 0 && bagian < kolom_.size())
        return kolom_[bagian].judul;
    return QAbstractTableModel::headerData(bagian, arah, peran);
}

}  // namespace selvantar
