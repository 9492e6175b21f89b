#include "ui/formulir.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace selvantar::ui {
namespace {

// Enter (or the keypad's Enter) on a push or tool button that holds the focus presses it, as
// Space does: a keyboard user who reaches "Simpan" or "Ya" by Enter presses it by Enter too. Qt
// gives that only to the buttons of a QDialog; the program's small windows are plain widgets.
// Check boxes and options keep Enter for moving on.
class EnterMenekanTombol : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override
    {
        if (!tombolEnter(peristiwa))
            return false;
        auto* tombol = qobject_cast<QAbstractButton*>(objek);
        if (!tombol || tombol->isCheckable() || !tombol->isEnabled() || !tombol->hasFocus())
            return false;
        if (!static_cast<QKeyEvent*>(peristiwa)->isAutoRepeat())  // a held key presses once
            tombol->click();
        return true;
    }
};

// Enter in a picker's list takes its highlighted row.
class EnterMemilih : public QObject {
public:
    EnterMemilih(QObject* daftar, std::function<void()> pilih) : QObject(daftar), pilih_(std::move(pilih)) {}

protected:
    bool eventFilter(QObject*, QEvent* peristiwa) override
    {
        if (!tombolEnter(peristiwa))
            return false;
        pilih_();
        return true;
    }

private:
    std::function<void()> pilih_;
};

class KodeDiketik : public QObject {
public:
    KodeDiketik(QLineEdit* kotak, std::function<void(const QString&)> cari)
        : QObject(kotak), kotak_(kotak), cari_(std::move(cari)), diterima_(kotak->text())
    {
        // Every change the user did not type is the code the window holds (a pick, a reset).
        connect(kotak, &QLineEdit::textChanged, this, [this](const QString& teks) {
            if (!diketik_)
                diterima_ = teks;
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* peristiwa) override
    {
        if (peristiwa->type() == QEvent::FocusOut) {
            const Qt::FocusReason alasan = static_cast<QFocusEvent*>(peristiwa)->reason();
            if (alasan != Qt::ActiveWindowFocusReason && alasan != Qt::PopupFocusReason)
                cariSaatDitinggal();
            return false;
        }
        if (peristiwa->type() != QEvent::KeyPress)
            return false;
        if (tombolEnter(peristiwa)) {
            const QString kode = kotak_->text().trimmed();
            kembalikan();
            cari_(kode);
            return true;
        }
        const int kunci = static_cast<QKeyEvent*>(peristiwa)->key();
        if (kunci != Qt::Key_Tab && kunci != Qt::Key_Backtab && kunci != Qt::Key_Escape)
            diketik_ = true;  // before the box takes the key and changes its text
        return false;
    }

private:
    // A code typed and left without Enter is looked up as Enter would (once the focus has moved),
    // not dropped; a box emptied by the typing gets its code back.
    void cariSaatDitinggal()
    {
        const QString kode = kotak_->text().trimmed();
        const bool cari = diketik_ && !kode.isEmpty() && kode != diterima_;
        kembalikan();
        // Not for a window closed meanwhile (left by its closing).
        if (cari)
            QTimer::singleShot(0, this, [this, kode] {
                if (kotak_->isVisible())
                    cari_(kode);
            });
    }

    void kembalikan()
    {
        if (!diketik_)
            return;
        diketik_ = false;
        kotak_->setText(diterima_);
    }

    QLineEdit* kotak_;
    std::function<void(const QString&)> cari_;
    QString diterima_;  // the code as the window last set it
    bool diketik_ = false;
};

}  // namespace

void pasangKodeDiketik(QLineEdit* kotak, std::function<void(const QString& kode)> cari)
{
    kotak->setReadOnly(false);
    kotak->setProperty(tandaKodeDiketik, true);
    // Text dropped or pasted by the mouse would bypass the keys watched here.
    kotak->setContextMenuPolicy(Qt::NoContextMenu);
    kotak->setAcceptDrops(false);
    kotak->installEventFilter(new KodeDiketik(kotak, std::move(cari)));
}

bool tombolEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* tombol = static_cast<const QKeyEvent*>(event);
    if (tombol->key() != Qt::Key_Return && tombol->key() != Qt::Key_Enter)
        return false;
    return !(tombol->modifiers() & ~Qt::KeypadModifier);
}

void pasangEnterMemilih(QWidget* daftar, std::function<void()> pilih)
{
    daftar->installEventFilter(new EnterMemilih(daftar, std::move(pilih)));
}

void pasangEnterMenekanTombol()
{
    static QPointer<EnterMenekanTombol> penjaga;
    if (penjaga || !QCoreApplication::instance())
        return;
    penjaga = new EnterMenekanTombol(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(penjaga);
}

}  // namespace selvantar::ui
