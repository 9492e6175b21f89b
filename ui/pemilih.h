#pragma once
// A picker acts only for the window that opened it last. Each kind of picker keeps one open
// instance: opening it for another window first drops the earlier opening's receiver and closes
// it, so a late pick can never land in a window that has moved on.
//
//     auto* p = new Dbank(db, pemanggil);
//     ui::jadikanPemilihTunggal(p, [](Dbank& lama) { lama.penerima_ = nullptr; });
//     p->penerima_ = std::move(penerima);
#include <QPointer>
#include <QWidget>

namespace selvantar::ui {

// The picker of kind T that is open now (null when none).
template <class T>
QPointer<T>& pemilihTerbuka()
{
    static QPointer<T> p;
    return p;
}

// Closes the picker of kind T open now, after `lepas` has taken its receiver away, and makes
// `baru` the open one: a dialog of its opener, deleted when it closes.
template <class T, class Lepas>
void jadikanPemilihTunggal(T* baru, Lepas lepas)
{
    QPointer<T>& terbuka = pemilihTerbuka<T>();
    if (T* lama = terbuka.data(); lama && lama != baru) {
        lepas(*lama);
        lama->close();
    }
    baru->setWindowFlag(Qt::Dialog);
    baru->setAttribute(Qt::WA_DeleteOnClose);
    terbuka = baru;
}

}  // namespace selvantar::ui
