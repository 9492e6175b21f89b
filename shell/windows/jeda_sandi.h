#pragma once
// The pause of a window that checks a password ("Login", "Ubah Password"): while it runs, the
// window's boxes and buttons take nothing; then they are given back and the window goes on. How
// long it lasts is the rule of login::sisaJeda.
#include <chrono>
#include <functional>
#include <initializer_list>

class QWidget;

namespace selvantar::jedasandi {

// How a pause is waited: `lanjut` is called once it is over. A timer by default; tests install
// one that answers at once (moving the clock on) or when they say.
using Tunggu = std::function<void(std::chrono::milliseconds jeda, std::function<void()> lanjut)>;
void setTunggu(Tunggu tunggu);

// Greys `kendali` for `jeda`, then enables them again and calls `lanjut`; nothing happens after
// `jendela` has gone. A pause of zero goes on at once.
void tahan(QWidget* jendela, std::initializer_list<QWidget*> kendali, std::chrono::milliseconds jeda,
           std::function<void()> lanjut);

}  // namespace selvantar::jedasandi
