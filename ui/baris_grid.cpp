/*
 * Keeps a table's current cell within the filled lines and the first empty one, by asking
 * AturanBaris about each move.
 */
#include "ui/baris_grid.h"

#include <QAbstractButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace selvantar::ui {

void ikatGrid(QTableWidget* grid, QAbstractButton* tombolHapus, AturanBaris* aturan)
{
    // The lambda keeps raw pointers: aturan and tombolHapus must live as long as the grid can
    // emit.
    QObject::connect(grid, &QTableWidget::currentCellChanged, grid,
                     [grid, tombolHapus, aturan](int baris, int kolom, int, int) {
                         if (baris < 0)
                             return;
                         const AturanBaris::Pilihan p = aturan->pilih(baris + 1);
                         if (tombolHapus)
                             tombolHapus->setEnabled(p.bolehHapus);
                         if (p.baris != baris + 1) {
                             // Blocked so the correction does not re-enter this handler. With 3
                             // lines, grid row 6 asks pilih(7), gets 4 and lands on row 3.
                             const QSignalBlocker diam(grid);
                             grid->setCurrentCell(p.baris - 1, kolom);
                         }
                     });
}

}  // namespace selvantar::ui
