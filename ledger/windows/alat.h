#pragma once
// Small pieces the ledger's list windows share: opening a window beside the one that asked for
// it, the spreadsheet export's two questions, and a progress bar fed by a long service.
#include <utility>
#include <QDate>
#include <QString>

#include "ledger/saldo.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace selvantar::ledger_ui {

// A control named as the window's code and its tests find it: buat<QPushButton>("cmdsimpan",
// "Simpan", this).
template <typename W, typename... Argumen>
W* buat(const QString& nama, Argumen&&... argumen)
{
    auto* w = new W(std::forward<Argumen>(argumen)...);
    w->setObjectName(nama);
    return w;
}

// The large bold heading of a window.
QLabel* judulBesar(const QString& teks, QWidget* induk);

// Shows `jendela` where `pembuka` lives: as another window of the main window's work area when
// the opener is one, otherwise as a window of its own owned by the opener. The window is
// deleted when it is closed.
void tampilkanDiSamping(QWidget* pembuka, QWidget* jendela);

// Brings a window already shown to the front, inside the work area or on its own.
void munculkan(QWidget* jendela);

// Grows a shown window (with its frame in the work area) to what its contents ask for now, within
// the room it has: a part just shown (more lists, and the buttons below them) is never left past
// its edge. It never shrinks a window the user made larger.
void tumbuhkanKeIsi(QWidget* jendela);

// Reports of a long service moved onto a progress bar and up to three labels (account number,
// name, count), repainting the window now and then but taking no input meanwhile.
ledger::KemajuanSaldo kemajuanDi(QProgressBar* bar, QLabel* nomor = nullptr, QLabel* nama = nullptr,
                                 QLabel* hitungan = nullptr);

// The date text the ledger windows show and read back ("dd/MM/yyyy").
QString teksTanggal(const QDate& tanggal);

}  // namespace selvantar::ledger_ui
