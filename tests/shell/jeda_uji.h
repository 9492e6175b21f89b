#pragma once
// The pause of the password windows in a test: each pause asked for is noted in ms; it is over
// at once, the clock (core/jam.h) moved on by it, unless the test holds it; a held one ends when
// the test lets it go. Nothing sleeps. The test fixes the clock itself.
#include <chrono>
#include <functional>
#include <utility>

#include <QList>

#include "core/jam.h"
#include "shell/windows/jeda_sandi.h"

namespace selvantar::uji {

class JedaUji {
public:
    JedaUji()
    {
        jedasandi::setTunggu([this](std::chrono::milliseconds jeda, std::function<void()> lanjut) {
            jeda_ << int(jeda.count());
            auto habis = [jeda, lanjut = std::move(lanjut)] {
                jam::setel(jam::sekarang().addMSecs(jeda.count()));
                lanjut();
            };
            if (tahan)
                tertahan_ = std::move(habis);
            else
                habis();
        });
    }
    ~JedaUji() { jedasandi::setTunggu({}); }
    JedaUji(const JedaUji&) = delete;
    JedaUji& operator=(const JedaUji&) = delete;

    const QList<int>& jeda() const { return jeda_; }
    bool ditahan() const { return bool(tertahan_); }
    // Ends the pause held, as its time running out would.
    void lepas()
    {
        auto habis = std::exchange(tertahan_, {});
        if (habis)
            habis();
    }

    bool tahan = false;  // pauses from now on wait for lepas()

private:
    QList<int> jeda_;
    std::function<void()> tertahan_;
};

}  // namespace selvantar::uji
