/*
 * Climbs through a widget's parents to a main window and lets it open the named window, or else
 * shows one alone.
 */
#include "ui/pembuka.h"

#include <QWidget>

#include "ui/jendela_utama.h"
#include "ui/registri.h"

namespace selvantar {

ui::JendelaUtama* utamaDari(QWidget* jendela)
{
    for (QWidget* w = jendela; w; w = w->parentWidget())
        if (auto* utama = ui::jendelaUtama(w))
            return utama;
    return nullptr;
}

QWidget* bukaDari(QWidget* dari, const QString& nama, const std::function<void(QWidget*)>& atur)
{
    if (ui::JendelaUtama* utama = utamaDari(dari))
        return utama->bukaJendela(nama, atur);
    // The empty context carries no session, so bolehBuka passes it without checking rights.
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
