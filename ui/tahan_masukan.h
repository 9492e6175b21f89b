#pragma once
// Long work that keeps the event loop turning (rows read on another thread, a copy, a long command
// between its saves) while the window that started it is still inside its handler: meanwhile the
// user's clicks, keys and window closes are held back from every window but `bebas` and what lies
// inside it (a progress bar's "Batal"), so nothing else starts and no window closes under the work,
// also through a shortcut that closes it in code. Painting and timers go on.
#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

namespace selvantar::ui {

class TahanMasukan : public QObject {
public:
    explicit TahanMasukan(const QWidget* bebas = nullptr);
    ~TahanMasukan() override;
    TahanMasukan(const TahanMasukan&) = delete;
    TahanMasukan& operator=(const TahanMasukan&) = delete;

protected:
    bool eventFilter(QObject* penerima, QEvent* peristiwa) override;

private:
    QPointer<const QWidget> bebas_;
};

}  // namespace selvantar::ui
