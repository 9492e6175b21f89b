#include "ui/formulir.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QFocusEvent>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include "core/angka.h"
#include "core/panjang.h"
#include "ui/pesan.h"

namespace selvantar::ui {
namespace {

class EnterSebagaiTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objek, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* tombol = static_cast<QKeyEvent*>(event);
        if (tombol->key() != Qt::Key_Return && tombol->key() != Qt::Key_Enter)
            return false;
        if (tombol->modifiers() & ~Qt::KeypadModifier)
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(objek, &tab);
        return true;
    }
};

class KodeDariPemilih : public QObject {
public:
    KodeDariPemilih(QLineEdit* kotak, std::function<void()> buka) : QObject(kotak), buka_(std::move(buka)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int kunci = static_cast<QKeyEvent*>(event)->key();
        if (kunci == Qt::Key_Return || kunci == Qt::Key_Enter)
            buka_();
        return kunci != Qt::Key_Tab && kunci != Qt::Key_Backtab;
    }

private:
    std::function<void()> buka_;
};

class SaringKunci : public QObject {
public:
    SaringKunci(QLineEdit* kotak, SaringAngka jenis, BentukAngka bentuk)
        : QObject(kotak), kotak_(kotak), jenis_(jenis), bentuk_(bentuk), terakhir_(kotak->text())
    {
        connect(kotak, &QLineEdit::textChanged, this, [this](const QString& teks) {
            if (diterima(teks))
                terakhir_ = teks;
        });
        // An edit (typed or pasted) that the box would not read as what it shows is taken back
        // and the box keeps the last text it could read.
        connect(kotak, &QLineEdit::textEdited, this, [this](const QString& teks) {
            if (diterima(teks))
                return;
            const QString alasan = awalAngkaStandar(teks) ? angka::pesanTerlaluBesar() : pesanAngkaTidakTerbaca();
            const int kursor = kotak_->cursorPosition() - int(teks.size() - terakhir_.size());
            kotak_->setText(terakhir_);
            kotak_->setCursorPosition(std::max(0, kursor));
            pesan(kotak_->window(), alasan, QStringLiteral("Pesan"), Ikon::Peringatan);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            ditinggalkan(static_cast<QFocusEvent*>(event)->reason());
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* tombol = static_cast<QKeyEvent*>(event);
        if (tombol->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;  // shortcuts such as copy and paste
        const QString teks = tombol->text();
        if (teks.isEmpty() || !teks.at(0).isPrint())
            return false;  // Enter, Backspace, arrows
        for (const QChar c : teks)
            if (!karakterDiterima(c, jenis_))
                return true;
        return false;
    }

public:
    void gantiJenis(SaringAngka jenis) { jenis_ = jenis; }

private:
    static bool diterima(const QString& teks) { return awalAngkaStandar(teks) && angka::dalamBatas(angka::baca(teks)); }

    // The user left the box: it shows what it read, or takes the focus back for text that is
    // only the start of a number. A message box or a menu taking the focus is not leaving.
    void ditinggalkan(Qt::FocusReason alasan)
    {
        if (alasan == Qt::ActiveWindowFocusReason || alasan == Qt::PopupFocusReason || kotak_->isReadOnly())
            return;
        const QString teks = kotak_->text().trimmed();
        if (teks.isEmpty())
            return;
        bool terbaca = false;
        const double nilai = angka::baca(teks, &terbaca);
        if (!terbaca) {
            tegurNanti(kotak_);
            return;
        }
        QString tampil = kotak_->text();
        switch (bentuk_) {
        case BentukAngka::Tetap: return;
        case BentukAngka::Standar: tampil = angka::standar(nilai); break;
        case BentukAngka::Ringkas: tampil = angka::ringkas(nilai); break;
        }
        if (tampil != kotak_->text())
            kotak_->setText(tampil);
    }

    // The refusal once the click that left the box is over: a button pressed on the way out
    // ("Transaksi Baru") still gets its release, and what it did to the box is read again.
    static void tegurNanti(QLineEdit* kotak)
    {
        QTimer::singleShot(0, kotak, [k = kotak] {
            if (QGuiApplication::mouseButtons() != Qt::NoButton) {
                QTimer::singleShot(20, k, [k] { tegurNanti(k); });
                return;
            }
            // Gone, already taken back by a save that refused it (periksaKotakAngka), or
            // emptied or mended meanwhile (a page reset).
            if (!k->isVisible() || k->hasFocus())
                return;
            const QString teks = k->text().trimmed();
            bool terbaca = false;
            angka::baca(teks, &terbaca);
            if (teks.isEmpty() || terbaca)
                return;
            pesan(k->window(), pesanAngkaTidakTerbaca(), QStringLiteral("Pesan"), Ikon::Peringatan);
            k->setFocus(Qt::OtherFocusReason);
            k->selectAll();
        });
    }

    QLineEdit* kotak_;
    SaringAngka jenis_;
    BentukAngka bentuk_;
    QString terakhir_;
};

class PilihSemua : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objek, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        // After the mouse press has placed the cursor, or the selection would be lost.
        QTimer::singleShot(0, objek, [objek] {
            if (auto* baris = qobject_cast<QLineEdit*>(objek))
                baris->selectAll();
            else if (auto* teks = qobject_cast<QPlainTextEdit*>(objek))
                teks->selectAll();
        });
        return false;
    }
};

bool kotakMasukan(QWidget* w)
{
    if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        return false;  // boxes of several lines keep their Enter
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           (qobject_cast<QAbstractButton*>(w) && qobject_cast<QAbstractButton*>(w)->isCheckable());
}

}  // namespace

bool karakterDiterima(QChar c, SaringAngka jenis)
{
    if (c.isDigit() && c.unicode() < 128)
        return true;
    switch (jenis) {
    case SaringAngka::TitikMinus: return c == QLatin1Char('.') || c == QLatin1Char('-');
    case SaringAngka::Minus: return c == QLatin1Char('-');
    case SaringAngka::Titik: return c == QLatin1Char('.');
    case SaringAngka::Polos: break;
    }
    return false;
}

void pasangEnterSebagaiTab(QWidget* jendela, const QList<QWidget*>& kecuali)
{
    auto* saring = new EnterSebagaiTab(jendela);
    const QList<QWidget*> anak = jendela->findChildren<QWidget*>();
    for (QWidget* w : anak) {
        if (!kotakMasukan(w) || kecuali.contains(w))
            continue;
        // The line edit inside a combo box or spin box receives the keys itself.
        if (qobject_cast<QLineEdit*>(w) && w->parentWidget() &&
            (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            continue;
        w->installEventFilter(saring);
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(saring);
    }
}

void pasangKodeDariPemilih(QLineEdit* kotak, std::function<void()> bukaPemilih)
{
    kotak->setContextMenuPolicy(Qt::NoContextMenu);
    kotak->installEventFilter(new KodeDariPemilih(kotak, std::move(bukaPemilih)));
}

bool awalAngkaStandar(const QString& teks)
{
    static const QRegularExpression pola(QStringLiteral("^-?[0-9,]*(\\.[0-9]*)?$"));
    return pola.match(teks.trimmed()).hasMatch();
}

QLineEdit* kotakAngka(const QString& nama, const QString& teks, QWidget* induk, BentukAngka bentuk,
                      SaringAngka saring)
{
    auto* k = new QLineEdit(teks, induk);
    k->setObjectName(nama);
    k->setAlignment(Qt::AlignRight);
    pasangSaringAngka(k, saring, bentuk);
    pasangPilihSemua(k);
    return k;
}

QLineEdit* kotakJumlah(const QString& nama, QWidget* induk)
{
    auto* k = new QLineEdit(angka::standar(0), induk);
    k->setObjectName(nama);
    k->setReadOnly(true);
    k->setAlignment(Qt::AlignRight);
    return k;
}

QString pesanAngkaTidakTerbaca()
{
    return QStringLiteral("Angka tidak dapat dibaca !\nKetik angka dengan titik sebagai tanda desimal, tanpa titik "
                          "ribuan, misalnya 1500000.50.");
}

namespace {
const char* const tandaKotakAngka = "selvantarKotakAngka";
}

void pasangSaringAngka(QLineEdit* kotak, SaringAngka jenis, BentukAngka bentuk)
{
    kotak->installEventFilter(new SaringKunci(kotak, jenis, bentuk));
    kotak->setProperty(tandaKotakAngka, true);
}

void gantiSaringAngka(QLineEdit* kotak, SaringAngka jenis)
{
    for (QObject* anak : kotak->children())
        if (auto* s = dynamic_cast<SaringKunci*>(anak))
            s->gantiJenis(jenis);
}

bool periksaKotakAngka(QWidget* jendela)
{
    if (!jendela)
        return true;
    for (QLineEdit* k : jendela->findChildren<QLineEdit*>()) {
        if (!k->property(tandaKotakAngka).toBool() || k->isReadOnly() || !k->isVisibleTo(jendela))
            continue;
        bool terbaca = false;
        angka::baca(k->text(), &terbaca);
        if (terbaca)
            continue;
        pesan(jendela, pesanAngkaTidakTerbaca(), QStringLiteral("Pesan"), Ikon::Peringatan);
        k->setFocus(Qt::OtherFocusReason);
        k->selectAll();
        return false;
    }
    return true;
}

void batasiIsian(QWidget* jendela, std::initializer_list<std::pair<QWidget*, int>> panjang)
{
    for (const auto& [w, n] : panjang) {
        if (auto* baris = qobject_cast<QLineEdit*>(w)) {
            baris->setMaxLength(n);
        } else if (auto* teks = qobject_cast<QPlainTextEdit*>(w)) {
            const int batas = n;
            // Cutting it changes the text once more; then it fits.
            QObject::connect(teks, &QPlainTextEdit::textChanged, teks, [teks, batas] {
                if (teks->toPlainText().size() <= batas)
                    return;
                teks->setPlainText(teks->toPlainText().left(batas));
                teks->moveCursor(QTextCursor::End);
            });
        } else if (auto* pilihan = qobject_cast<QComboBox*>(w); pilihan && pilihan->lineEdit()) {
            pilihan->lineEdit()->setMaxLength(n);
        }
    }
    constexpr int tanpaBatas = 32767;  // a line edit's own maximum
    for (QLineEdit* k : jendela->findChildren<QLineEdit*>()) {
        // The boxes inside date and number spin boxes are the spin box's own.
        if (k->isReadOnly() || k->maxLength() != tanpaBatas || qobject_cast<QAbstractSpinBox*>(k->parentWidget()))
            continue;
        k->setMaxLength(panjang::lain);
    }
    for (QComboBox* c : jendela->findChildren<QComboBox*>()) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        if (c->minimumContentsLength() == 0)
            c->setMinimumContentsLength(lebarCombo);
    }
}

void pasangPilihSemua(QWidget* kotak) { kotak->installEventFilter(new PilihSemua(kotak)); }

void tengahkanDiLayar(QWidget* jendela)
{
    QScreen* layar = jendela->screen() ? jendela->screen() : QGuiApplication::primaryScreen();
    if (!layar)
        return;
    const QSize ukuran = jendela->testAttribute(Qt::WA_Resized) ? jendela->size() : jendela->sizeHint();
    const QRect area = layar->availableGeometry();
    jendela->move(area.center() - QPoint(ukuran.width() / 2, ukuran.height() / 2));
}

}  // namespace selvantar::ui
