#include "ui/tanya_tutup.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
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
        // The window that opened this one (a list opening its entry) closing takes this one with
        // it: this one is asked first, and its "Tidak" keeps both open.
        if (objek == pembuka_) {
            if (peristiwa->type() != QEvent::Close || !jendela_->isVisible() || jendela_->close())
                return false;
            peristiwa->ignore();
            return true;
        }
        if (objek != jendela_)
            return false;
        if (peristiwa->type() == QEvent::Show)
            awasiPembuka();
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
    // A window of its own inside another (made a dialog once built) watches that other's close.
    void awasiPembuka()
    {
        QWidget* induk = jendela_->isWindow() ? jendela_->parentWidget() : nullptr;
        if (induk == pembuka_)
            return;
        if (pembuka_)
            pembuka_->removeEventFilter(this);
        pembuka_ = induk;
        if (pembuka_)
            pembuka_->installEventFilter(this);
    }

    QWidget* jendela_;
    std::function<bool()> belumDisimpan_;
    QPointer<QWidget> pembuka_;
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

IsianTercatat::IsianTercatat(QWidget* jendela) : jendela_(jendela)
{
    tanyaSebelumTutup(jendela, [this] { return berubah(); });
}

void IsianTercatat::catat() { tercatat_ = isian(); }

bool IsianTercatat::berubah() const { return tercatat_ && isian() != *tercatat_; }

QStringList IsianTercatat::isian() const
{
    QStringList hasil;
    for (QWidget* w : jendela_->findChildren<QWidget*>()) {
        // A picker or another entry it opened keeps its own boxes; a spin box's own line edit
        // is read through the spin box.
        if (w->window() != jendela_->window() || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            hasil << e->text();
        else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
            hasil << t->toPlainText();
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            hasil << t->toPlainText();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            hasil << c->currentText();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            hasil << s->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            hasil << QString::number(b->isChecked());
    }
    return hasil;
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
