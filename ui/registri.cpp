#include "ui/registri.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include "core/hak.h"
#include "core/sesi.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar::ui {
namespace {
QHash<QString, PembuatJendela>& daftar()
{
    static QHash<QString, PembuatJendela> semua;
    return semua;
}
// A box the user types into: shown, usable and reached by Tab.
bool kotakKetik(const QWidget* w, const QWidget* jendela)
{
    if (!w->isEnabled() || !w->isVisibleTo(jendela) || !(w->focusPolicy() & Qt::TabFocus))
        return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return !s->isReadOnly();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->isEditable();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->isReadOnly();
    return false;
}

// As a window is shown with no control of its own chosen for the focus, the first box in its
// tab order that the user types into takes it, so typing goes somewhere at once. A window that
// chose its own (in its constructor or as it is shown) keeps it.
class FokusAwal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objek, QEvent* e) override
    {
        auto* jendela = static_cast<QWidget*>(objek);
        if (e->type() != QEvent::Show || jendela->focusWidget())
            return false;
        for (QWidget* w = jendela->nextInFocusChain(); w && w != jendela; w = w->nextInFocusChain()) {
            if (!jendela->isAncestorOf(w))
                break;
            if (kotakKetik(w, jendela)) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
        return false;
    }
};

}  // namespace

void daftarJendela(const QString& nama, PembuatJendela pembuat) { daftar().insert(nama, std::move(pembuat)); }

bool adaJendela(const QString& nama) { return daftar().contains(nama); }

QStringList namaJendela()
{
    QStringList hasil = daftar().keys();
    hasil.sort();
    return hasil;
}

QWidget* buatJendela(const QString& nama, const KonteksJendela& konteks)
{
    const auto it = daftar().constFind(nama);
    if (it == daftar().constEnd() || !bolehBuka(nama, konteks))
        return nullptr;
    // A window that reads the file as it opens and meets it busy or failing opens nothing; the
    // user is told why, and the program goes on.
    QWidget* w = nullptr;
    if (!jalankanAtauLapor(konteks.induk, [&] { w = (*it)(konteks); }))
        return nullptr;
    if (w) {
        w->setObjectName(nama);
        w->installEventFilter(new FokusAwal(w));
    }
    return w;
}

bool bolehBuka(const QString& nama, const KonteksJendela& konteks)
{
    return bolehDenganHak(konteks.sesi, konteks.induk, hak::posisiJendela(nama, konteks.nilai));
}

bool bolehDenganHak(Sesi* sesi, QWidget* induk, const QList<int>& posisi)
{
    if (!sesi || !sesi->hakBerlaku)
        return true;
    // The rights as the file holds them now: the administrator may have changed them since the
    // login. A file another program holds past the wait (or one that cannot be read) opens
    // nothing: the user is told, and may try again once it is free.
    if (!jalankanAtauLapor(induk, [&] { sesi->segarkanHak(); }))
        return false;
    for (int p : posisi)
        if (!sesi->boleh(p)) {
            pesan(induk, hak::pesanTanpaHak());
            return false;
        }
    return true;
}

void segarkanBilaDaftar(QWidget* jendela)
{
    // A list that meets the file busy keeps the rows it has, and says so.
    if (auto* daftar = dynamic_cast<DaftarSegar*>(jendela))
        jalankanAtauLapor(jendela, [&] { daftar->segarkanDaftar(); });
}

void segarkanDaftarTerbuka(const QString& nama)
{
    // Gathered first: a list that re-reads may open or close widgets of its own.
    QList<QPointer<QWidget>> daftar;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == nama && dynamic_cast<DaftarSegar*>(w))
            daftar << w;
    for (const QPointer<QWidget>& w : daftar)
        if (w)
            segarkanBilaDaftar(w);
}

}  // namespace selvantar::ui
