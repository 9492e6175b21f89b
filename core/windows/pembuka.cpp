/*
 * Opens a registry window by name for any widget: the main window found up the parent chain opens
 * it; without one, the window is built alone, adjusted by `atur` before it shows, and deleted on
 * close.
 */
#include "core/windows/pembuka.h"

#include <QWidget>

#include "core/windows/MDIForm1.h"
#include "ui/registri.h"

namespace selvantar {

MDIForm1* utamaDari(QWidget* jendela)
{
    for (QWidget* w = jendela; w; w = w->parentWidget())
        if (auto* utama = qobject_cast<MDIForm1*>(w))
            return utama;
    return nullptr;
}

QWidget* bukaDari(QWidget* dari, const QString& nama, const std::function<void(QWidget*)>& atur)
{
    if (MDIForm1* utama = utamaDari(dari))
        return utama->bukaJendela(nama, atur);
    QWidget* w = ui::buatJendela(nama, {});
    if (!w)
        return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (atur)
        atur(w);
    w->show();
    return w;
}

}  // namespace selvantar
