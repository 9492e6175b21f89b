#include "stock/windows/alat.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTimer>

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

namespace {

class Maksimal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override
    {
        if (peristiwa->type() != QEvent::Show)
            return false;
        auto* w = static_cast<QWidget*>(objek);
        QTimer::singleShot(0, w, [w] {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                sub->showMaximized();
            else if (w->isWindow())
                w->showMaximized();
        });
        // Only the first showing: the user may size it down afterwards.
        w->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

}  // namespace

void bukaMaksimal(QWidget* jendela) { jendela->installEventFilter(new Maksimal(jendela)); }

}  // namespace selvantar::stok_ui
