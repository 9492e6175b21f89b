#pragma once
// The program's application object. Qt hands every event to its handler through `notify`; an
// error that a handler lets escape (a read of a file another program holds, say) stops there:
// it is logged and shown, and the program goes on, with every window's typed work, instead of
// ending.
#include <exception>
#include <QApplication>

namespace selvantar::ui {

class Aplikasi : public QApplication {
public:
    Aplikasi(int& argc, char** argv);
    bool notify(QObject* penerima, QEvent* peristiwa) override;
};

// What escaped an event's handler: written to the program's log and shown over the active
// window (the text of one of the program's own errors, else that something failed and where the
// details are). A stop by the user ("Batal") says nothing. While such a message is up, or off the
// window thread, an error is only logged, so a handler that fails at every event cannot pile up
// messages.
void laporLolos(std::exception_ptr galat);

// Runs `antar` (the delivery of one event); what escapes it goes to laporLolos, and the event
// counts as not handled.
template <typename Antar>
bool antarTerjaga(Antar&& antar)
{
    try {
        return antar();
    } catch (...) {
        laporLolos(std::current_exception());
        return false;
    }
}

}  // namespace selvantar::ui
