/*
 * Builds a bank table under the caller's headings and refills it from a list of banks, leaving the
 * cell texts to a function the caller passes.
 */
#include "cashbank/windows/grid_bank.h"

#include <QHeaderView>
#include <QTableWidget>

#include "masterdata/windows/kendali.h"
#include "ui/kontrol.h"

namespace selvantar::gridbank {

QTableWidget* buat(QWidget* induk, const QStringList& judul)
{
    auto* grid = new QTableWidget(0, int(judul.size()), induk);
    grid->setObjectName(QStringLiteral("ListView1"));
    grid->setHorizontalHeaderLabels(judul);
    kendali::aturGrid(grid);
    grid->horizontalHeader()->setStretchLastSection(true);
    ui::kolomMengikutiIsi(grid);
    return grid;
}

void isi(QTableWidget* grid, const QVector<bank::Bank>& daftar,
         const std::function<QStringList(const bank::Bank&)>& kolom)
{
    grid->clearContents();
    // The new row count drops the surplus rows of a longer earlier list; an empty list leaves the
    // headings alone.
    grid->setRowCount(int(daftar.size()));
    for (int r = 0; r < daftar.size(); ++r) {
        const QStringList teks = kolom(daftar[r]);
        for (int k = 0; k < teks.size(); ++k)
            grid->setItem(r, k, new QTableWidgetItem(teks[k]));
    }
}

}  // namespace selvantar::gridbank
