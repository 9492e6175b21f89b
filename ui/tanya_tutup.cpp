#include "ui/tanya_tutup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "ui/pesan.h"

namespace selvantar::ui {

namespace {

class PenjagaTutup : public QObject {
public:
    PenjagaTutup(QWidget* jendela, std::function<bool()> belumDisimpan)
        : QObject(jendela), jendela_(jendela), belumDisimpan_(std::move(belumDisimpan))
    {
        setObjectName(QString::fromLatin1(nama));
        jendela->installEventFilter(this);
    }

    static constexpr const char* nama = "selvantarPenjagaTutup";

    // Nothing unsaved, or the user let it go.
    bool bolehDibuang() const { return !belumDisimpan_() || konfirmasi(jendela_, teksBelumDisimpan()); }

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override
    {
        if (objek != jendela_)
            return false;
        // Esc that no field or open cell took for itself closes the window, by the same question.
        if (peristiwa->type() == QEvent::KeyPress) {
            const auto* tombol = static_cast<QKeyEvent*>(peristiwa);
            if (tombol->key() != Qt::Key_Escape || tombol->modifiers() != Qt::NoModifier)
                return false;
            jendela_->close();
            return true;
        }
        if (peristiwa->type() != QEvent::Close || bolehDibuang())
            return false;
        peristiwa->ignore();
        return true;
    }

private:
    QWidget* jendela_;
    std::function<bool()> belumDisimpan_;
};

// Esc that reached a picker or an entry dialog itself, taken by none of its fields, closes it
// without choosing, through its own closing (which asks first when something is unsaved).
class EscMenutupDialog : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override
    {
        if (peristiwa->type() != QEvent::KeyPress)
            return false;
        const auto* tombol = static_cast<QKeyEvent*>(peristiwa);
        if (tombol->key() != Qt::Key_Escape || tombol->modifiers() != Qt::NoModifier)
            return false;
        auto* w = qobject_cast<QWidget*>(objek);
        // A QDialog (message boxes, file dialogs) closes on Esc by itself.
        if (!w || !w->isWindow() || w->windowType() != Qt::Dialog || qobject_cast<QDialog*>(w))
            return false;
        w->close();
        return true;
    }
};

}  // namespace

void pasangEscMenutupDialog()
{
    static QPointer<EscMenutupDialog> penjaga;
    if (penjaga || !QCoreApplication::instance())
        return;
    penjaga = new EscMenutupDialog(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(penjaga);
}

QString teksBelumDisimpan() { return QStringLiteral("Data belum disimpan. Keluar tanpa menyimpan ?"); }

void tanyaSebelumTutup(QWidget* jendela, std::function<bool()> belumDisimpan)
{
    new PenjagaTutup(jendela, std::move(belumDisimpan));
}

bool bolehBuangIsian(QWidget* jendela)
{
    for (QWidget* w = jendela; w; w = w->parentWidget()) {
        for (QObject* anak : w->children())
            if (anak->objectName() == QLatin1String(PenjagaTutup::nama))
                if (auto* penjaga = dynamic_cast<PenjagaTutup*>(anak))
                    return penjaga->bolehDibuang();
        // A window of its own asks for itself only; the main window's area holds other windows.
        if (w->isWindow())
            break;
    }
    return true;
}

}  // namespace selvantar::ui
