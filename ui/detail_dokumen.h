#pragma once
// What the lists of saved documents (sales, purchases) show of the document clicked: its header
// figures beside the frame "Pembayaran", and its lines in the grid "flexgrid".
#include <QString>

#include "core/dokumen.h"

class QHBoxLayout;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace selvantar::ui {

struct KotakDetail {
    QLineEdit* txttotal;
    QLineEdit* txtbiaya;
    QLineEdit* ppn;  // named and captioned by the list
    QLineEdit* totals;
    QLineEdit* txtuangmuka;
    QLineEdit* txtsisa;
    QHBoxLayout* tata;
};

// The read-only figure boxes in their layout.
KotakDetail kotakDetail(QWidget* induk, const QString& namaPpn, const QString& judulPpn);

// The lines grid: "No.", "Kode", "Nama Barang", "Jumlah", "Satuan", "Harga Satuan", "Total".
QTableWidget* gridDetail(QWidget* induk);

// Empties the grid's line cells.
void kosongkanDetail(QTableWidget* grid);

// The document's figures ("Standard") and its lines, as many as the grid holds.
void tampilkanDetail(const KotakDetail& kotak, QTableWidget* grid, const dokumen::Detail& d);

}  // namespace selvantar::ui
