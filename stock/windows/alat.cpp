#include "stock/windows/alat.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "ui/formulir.h"
#include "ui/pesan.h"

namespace selvantar::stok_ui {

bool tolakBukanAngka(QWidget* induk, const QKeyEvent* tombol)
{
    if (tombol->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString teks = tombol->text();
    if (teks.isEmpty() || !teks.at(0).isPrint())
        return false;  // Backspace, Delete, the moving keys
    for (const QChar c : teks) {
        if (!ui::karakterDiterima(c, ui::SaringAngka::TitikMinus)) {
            ui::pesan(induk, QStringLiteral("Harus angka!"), QStringLiteral("pesan"));
            return true;
        }
    }
    return false;
}

void muatKotak(QLineEdit* kotak, const QString& teks, bool& memuat)
{
    memuat = true;
    kotak->setText(teks);
    memuat = false;
    kotak->show();
    kotak->setFocus();
    kotak->selectAll();
}

}  // namespace selvantar::stok_ui
