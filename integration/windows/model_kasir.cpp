/*
 * Serves a flat table of texts to a grid view, with one red flag per row kept beside the texts. A
 * fill swaps texts and flags together inside a model reset, and from then on the view asks back
 * for sizes, cells, colours and headers. Lookups past the end of a row or of the flags give an
 * empty text or false instead of failing.
 */
#include "integration/windows/model_kasir.h"

#include <QHeaderView>
#include <QTableView>

#include <QColor>

namespace selvantar {

ModelKasir::ModelKasir(QStringList judul, QObject* induk) : QAbstractTableModel(induk), judul_(std::move(judul)) {}

void ModelKasir::setel(QVector<QStringList> baris, QVector<bool> merah)
{
    // Both lists change between the two reset calls, so an attached view drops its old indexes and
    // never pairs new texts with old flags.
    beginResetModel();
    baris_ = std::move(baris);
    merah_ = std::move(merah);
    endResetModel();
}

// A valid parent would be a cell, and cells have no children: answering 0 keeps the table flat.
int ModelKasir::rowCount(const QModelIndex& induk) const { return induk.isValid() ? 0 : static_cast<int>(baris_.size()); }

int ModelKasir::columnCount(const QModelIndex& induk) const
{
    return induk.isValid() ? 0 : static_cast<int>(judul_.size());
}

QVariant ModelKasir::data(const QModelIndex& indeks, int peran) const
{
    if (!indeks.isValid())
        return {};
    if (peran == Qt::DisplayRole)
        return teks(indeks.row(), indeks.column());
    // The first column is the till, hidden: the paint starts at the sale code.
    if (peran == Qt::BackgroundRole && indeks.column() >= 1 && merah(indeks.row()))
        return QColor(255, 192, 192);
    return {};
}

QVariant ModelKasir::headerData(int bagian, Qt::Orientation arah, int peran) const
{
    if (peran != Qt::DisplayRole)
        return {};
    if (arah == Qt::Horizontal)
        return judul_.value(bagian);
    return {};
}

QTableView* gridBaca(const QString& nama, QAbstractItemModel* model, QWidget* induk)
{
    auto* g = new QTableView(induk);
    g->setObjectName(nama);
    // The view does not take ownership of the model, which must outlive its use here.
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

}  // namespace selvantar
