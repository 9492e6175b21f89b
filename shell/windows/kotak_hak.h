#pragma once
// The rights boxes of the user windows, built from the rights tables: `Check1(0)`... on the
// accounting tab strip, or in the cashier frame "Hak Akses". A box shows "0" unticked, "1"
// ticked and "2" greyed; a greyed box that is clicked becomes an ordinary box again.
#include <QList>

#include "core/pengguna.h"

class QCheckBox;
class QWidget;

namespace selvantar::kotakhak {

// The container (tab strip or frame) with one box per position, captions of the add-user window
// or of the rights editor; the boxes are appended to `kotak`, box 0 first.
QWidget* buat(QWidget* induk, pengguna::Kelompok k, bool editor, QList<QCheckBox*>& kotak);

void isi(const QList<QCheckBox*>& kotak, const QList<int>& nilai);
QList<int> nilai(const QList<QCheckBox*>& kotak);
void centangSemua(const QList<QCheckBox*>& kotak, bool centang);

}  // namespace selvantar::kotakhak
