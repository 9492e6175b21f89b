/*
 * Greys a window's controls for a time and then resumes it through a callback, waiting by timer or
 * by an installed replacement.
 */
#include "shell/windows/jeda_sandi.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace selvantar::jedasandi {
namespace {

Tunggu& tungguSekarang()
{
    static Tunggu tunggu;
    return tunggu;
}

}  // namespace

void setTunggu(Tunggu tunggu) { tungguSekarang() = std::move(tunggu); }

void tahan(QWidget* jendela, std::initializer_list<QWidget*> kendali, std::chrono::milliseconds jeda,
           std::function<void()> lanjut)
{
    if (jeda.count() <= 0) {
        // Runs inside this call, with nothing greyed, so the caller must be ready for `lanjut`
        // before tahan() returns.
        lanjut();
        return;
    }
    QList<QPointer<QWidget>> ditahan;
    for (QWidget* w : kendali) {
        w->setEnabled(false);
        ditahan.append(w);
    }
    const QPointer<QWidget> masih(jendela);
    auto selesai = [masih, ditahan, lanjut = std::move(lanjut)] {
        if (!masih)
            return;
        // Enabled before `lanjut` runs, which may want to put the focus in one of them; a widget
        // deleted meanwhile reads as null and is skipped.
        for (const QPointer<QWidget>& w : ditahan)
            if (w)
                w->setEnabled(true);
        lanjut();
    };
    if (const Tunggu& tunggu = tungguSekarang())
        tunggu(jeda, std::move(selesai));
    else
        QTimer::singleShot(jeda, jendela, std::move(selesai));
}

}  // namespace selvantar::jedasandi
