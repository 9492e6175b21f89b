/*
 * Answers a view's questions about headings, alignment, shading and cell text in ModelArsir, which
 * leaves the text itself and the row count to its subclass; ModelDaftar supplies both from stored
 * lists of strings. setel swaps rows and shading limit inside one model reset, so a view does not
 * see new rows with the old limit. pasang applies widths and hidden columns to a grid and has to
 * run again before a changed width shows.
 */
#include "masterdata/windows/model_daftar.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QTableView>

#include "masterdata/windows/kendali.h"
#include "ui/kontrol.h"

namespace selvantar {

ModelArsir::ModelArsir(QVector<Kolom> kolom, QObject* induk) : QAbstractTableModel(induk), kolom_(std::move(kolom)) {}

void ModelArsir::pasang(QTableView* grid)
{
    // pasang may be repeated on the same grid: a later call redoes the widths and hidden columns,
    // while setting the model, aturGrid and kolomMengikutiIsi are left to the first call.
    const bool baru = grid->model() != this;
    if (baru) {
        grid->setModel(this);
        kendali::aturGrid(grid);
    }
    for (int k = 0; k < kolom_.size(); ++k) {
        grid->setColumnHidden(k, kolom_[k].lebarTwip == 0);
        if (kolom_[k].lebarTwip > 0)
            // Never narrower than its heading ("Tgl. Registrasi"), so every heading reads whole.
            grid->setColumnWidth(k, std::max(kendali::lebarTwip(grid, kolom_[k].lebarTwip),
                                             grid->horizontalHeader()->sectionSizeHint(k)));
    }
    // Nor narrower than the names and numbers it holds.
    if (baru)
        ui::kolomMengikutiIsi(grid);
}

// A table's cells have no children, so a valid parent gets 0.
int ModelArsir::columnCount(const QModelIndex& induk) const { return induk.isValid() ? 0 : int(kolom_.size()); }

QVariant ModelArsir::data(const QModelIndex& indeks, int peran) const
{
    if (!indeks.isValid())
        return {};
    switch (peran) {
    case Qt::DisplayRole:
        return teks(indeks.row(), indeks.column());
    case Qt::TextAlignmentRole:
        return kolom_[indeks.column()].kanan ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    // With a limit of 5, rows 1 and 3 counted from 0 are shaded, and row 5 is past the limit.
    case Qt::BackgroundRole:
        // The system's information background, as tool tips use.
        return diarsir(indeks.row()) ? QVariant(QApplication::palette().brush(QPalette::ToolTipBase)) : QVariant();
    default:
        return {};
    }
}

QVariant ModelArsir::headerData(int bagian, Qt::Orientation arah, int peran) const
{
    if (arah == Qt::Horizontal && peran == Qt::DisplayRole && bagian >= 0 && bagian < kolom_.size())
        return kolom_[bagian].judul;
    return QAbstractTableModel::headerData(bagian, arah, peran);
}

ModelDaftar::ModelDaftar(QVector<Kolom> kolom, QObject* induk) : ModelArsir(std::move(kolom), induk) {}

void ModelDaftar::setel(QVector<QStringList> baris, int batasArsir)
{
    beginResetModel();
    baris_ = std::move(baris);
    setBatasArsir(batasArsir);
    endResetModel();
}

int ModelDaftar::rowCount(const QModelIndex& induk) const { return induk.isValid() ? 0 : int(baris_.size()); }

}  // namespace selvantar
