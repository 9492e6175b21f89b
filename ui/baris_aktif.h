#pragma once
// A list's highlighted row is the row its detail, its "Cetak" and its "Pilih" act on, however the
// row was reached: a click, the arrow keys, Home/End or Page Up/Down, or the code moving it.
// Following clicks alone would leave the detail (and whatever prints from it) on the row first
// clicked while the user moves on by keyboard.
//
//     ui::ikutiBarisAktif(ListView1, [this](int baris) { tampilDetail(baris); });
//
// Call it once the view has its model (a view given another model later needs a new call).
#include <functional>

class QAbstractItemView;

namespace selvantar::ui {

// `tampil(baris)` runs when `baris` becomes the highlighted current row (a row made current but
// not highlighted, as a list taking the focus does, is not shown), and on a click on the row that
// is already highlighted (which shows it again, say after the detail was emptied); once per move.
void ikutiBarisAktif(QAbstractItemView* daftar, std::function<void(int)> tampil);

}  // namespace selvantar::ui
