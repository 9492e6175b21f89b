#include "ui/formulir.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTabBar>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QFocusEvent>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QPointer>
#include <QTimer>

#include "core/angka.h"
#include "core/panjang.h"
#include "ui/pesan.h"

namespace selvantar::ui {
namespace {


// The focus moves on from `objek` as Tab moves it. A date or number spin box takes Tab as its next
// section (day, month, year), so the Tab goes to its parent, which moves the focus on.
void majuSepertiTab(QObject* objek)
{
    auto* w = qobject_cast<QWidget*>(objek);
    QObject* penerima = objek;
    if (w && qobject_cast<QAbstractSpinBox*>(w) && w->parentWidget())
        penerima = w->parentWidget();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(penerima, &tab);
}

class EnterSebagaiTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objek, QEvent* event) override
    {
        if (!tombolEnter(event))
            return false;
        majuSepertiTab(objek);
        return true;
    }
};

// A box that takes no typing stays off the Enter and Tab path, and a click still reaches it (to
// copy its text): its focus policy follows its read-only state, now and whenever it changes.
class KotakBacaSaja : public QObject {
public:
    explicit KotakBacaSaja(QLineEdit* kotak) : QObject(kotak), kotak_(kotak), biasa_(kotak->focusPolicy())
    {
        ikuti();
        kotak->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ReadOnlyChange)
            ikuti();
        return false;
    }

private:
    void ikuti() { kotak_->setFocusPolicy(kotak_->isReadOnly() ? Qt::ClickFocus : biasa_); }

    QLineEdit* kotak_;
    Qt::FocusPolicy biasa_;
};

// Marks a box whose focus policy follows its read-only state.
const char* const tandaBacaSaja = "selvantarBacaSaja";

// Marks a box given pasangEnterKeBaris: Enter-as-Tab, installed before or after, leaves it alone.
const char* const tandaEnterKeBaris = "selvantarEnterKeBaris";

// Enter in one of the last boxes of a header: to the next of them, and from the last to the box
// where the first line is typed, passing those that are not there to be typed in.
class EnterKeBaris : public QObject {
public:
    EnterKeBaris(const QList<QWidget*>& urutan, QObject* induk) : QObject(induk)
    {
        for (QWidget* w : urutan)
            urutan_.append(w);
    }

protected:
    bool eventFilter(QObject* objek, QEvent* event) override
    {
        if (ketikanKeBaris(objek, event))
            return true;
        if (!tombolEnter(event))
            return false;
        auto berikut = std::find(urutan_.cbegin(), urutan_.cend(), objek);
        if (berikut != urutan_.cend())
            ++berikut;
        berikut = std::find_if(berikut, urutan_.cend(),
                               [](const QPointer<QWidget>& w) { return w && w->isVisible() && w->isEnabled(); });
        if (berikut != urutan_.cend())
            (*berikut)->setFocus(Qt::TabFocusReason);
        else
            majuSepertiTab(objek);
        return true;
    }

private:
    // A character typed on a check box or option of the header, which takes none, or a letter on a
    // date box, is the start of the line's code typed after one Enter too few: it goes on to the
    // line's box. Posted, so that the box takes it after the selection its entering makes, as it
    // takes the next keys.
    bool ketikanKeBaris(QObject* objek, QEvent* event) const
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* kunci = static_cast<const QKeyEvent*>(event);
        const QString teks = kunci->text();
        if (teks.isEmpty() || !teks.front().isPrint() || teks.front().isSpace() ||
            (kunci->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
            return false;
        const auto* tombol = qobject_cast<QAbstractButton*>(objek);
        const bool tanpaKetikan = (tombol && tombol->isCheckable()) ||
                                  (qobject_cast<QDateTimeEdit*>(objek) && teks.front().isLetter());
        if (!tanpaKetikan)
            return false;
        QWidget* baris = urutan_.last();
        if (!baris || !baris->isVisible() || !baris->isEnabled())
            return false;
        baris->setFocus(Qt::TabFocusReason);
        QCoreApplication::postEvent(baris, new QKeyEvent(QEvent::KeyPress, kunci->key(), kunci->modifiers(), teks));
        return true;
    }

    QList<QPointer<QWidget>> urutan_;  // the header's last boxes in order, then the line's box
};

const char* const tandaKotakAngka = "selvantarKotakAngka";

// How a numeric box reads what it holds.
enum class Bacaan {
    Tetap,      // digit codes and numbers the window formats itself: angka::baca
    Jumlah,     // money: angka::bacaJumlah, "15.000" is fifteen thousand
    Kuantitas,  // quantities: angka::bacaKuantitas, in the style in use ("1.000" a thousand, "1,5")
};

Bacaan bacaanDari(BentukAngka bentuk)
{
    switch (bentuk) {
    case BentukAngka::Standar: return Bacaan::Jumlah;
    case BentukAngka::Ringkas: return Bacaan::Kuantitas;
    case BentukAngka::Tetap: break;
    }
    return Bacaan::Tetap;
}

bool bolehMinus(SaringAngka jenis) { return jenis == SaringAngka::TitikMinus || jenis == SaringAngka::Minus; }

// What a numeric box holds: a number it reads (within the amount ceiling), the start of one
// ("-", "12.", "Rp "), a number beyond the ceiling, or text that is no number at all.
enum class Isi { Terbaca, Awal, TerlaluBesar, Rusak };

class SaringKunci : public QObject {
public:
    SaringKunci(QLineEdit* kotak, SaringAngka jenis, BentukAngka bentuk)
        : QObject(kotak), kotak_(kotak), jenis_(jenis), bentuk_(bentuk), bacaan_(bacaanDari(bentuk)),
          terakhir_(kotak->text())
    {
        connect(kotak, &QLineEdit::textChanged, this, [this](const QString& teks) {
            const Isi sekarang = isi(teks);
            if (sekarang == Isi::Rusak || sekarang == Isi::TerlaluBesar)
                return;
            terakhir_ = teks;
            rusak_ = false;
        });
        connect(kotak, &QLineEdit::textEdited, this, [this](const QString& teks) { disunting(teks); });
    }

    double baca(const QString& teks, bool* ok) const
    {
        const bool terbaca = isi(teks) == Isi::Terbaca;
        if (ok)
            *ok = terbaca;
        if (!terbaca)
            return 0.0;
        switch (bacaan_) {
        case Bacaan::Jumlah: return angka::bacaJumlah(teks);
        case Bacaan::Kuantitas: return angka::bacaKuantitas(teks);
        case Bacaan::Tetap: break;
        }
        return angka::baca(teks);
    }

    // A quantity's refusal names the text it could not read.
    QString pesanTakTerbaca(const QString& teks) const
    {
        switch (bacaan_) {
        case Bacaan::Jumlah: return pesanJumlahTidakTerbaca();
        case Bacaan::Kuantitas: return angka::pesanKuantitasTidakTerbaca(teks);
        case Bacaan::Tetap: break;
        }
        return pesanAngkaTidakTerbaca();
    }

    QString pesanUntuk(const QString& teks) const
    {
        return isi(teks) == Isi::TerlaluBesar ? angka::pesanTerlaluBesar() : pesanTakTerbaca(teks);
    }

    // Rewrites the box in the form it shows what it read ("15.000" as "15,000.00"); false, and
    // the text left as it is, when it reads as no number. An empty box stays empty.
    bool tampilkanBacaan()
    {
        const QString teks = kotak_->text();
        if (teks.trimmed().isEmpty())
            return true;
        bool terbaca = false;
        const double nilai = baca(teks, &terbaca);
        if (!terbaca)
            return false;
        QString tampil = teks;
        switch (bentuk_) {
        case BentukAngka::Tetap: return true;
        case BentukAngka::Standar: tampil = angka::standar(nilai); break;
        case BentukAngka::Ringkas: tampil = angka::ringkas(nilai); break;
        }
        if (tampil != teks)
            kotak_->setText(tampil);
        return true;
    }

    // The user left the box: it shows what it read, or says why not and takes the focus back.
    // A message box or a menu taking the focus is not leaving.
    void ditinggalkan(Qt::FocusReason alasan)
    {
        if (alasan == Qt::ActiveWindowFocusReason || alasan == Qt::PopupFocusReason || kotak_->isReadOnly())
            return;
        if (tampilkanBacaan())
            return;
        tegurNanti();
    }

    // The refusal once the click that left the box is over: a button pressed on the way out
    // ("Transaksi Baru") still gets its release, and what it did to the box is read again.
    void tegurNanti()
    {
        QTimer::singleShot(0, this, [this] {
            if (QGuiApplication::mouseButtons() != Qt::NoButton) {
                QTimer::singleShot(20, this, [this] { tegurNanti(); });
                return;
            }
            // Gone, already taken back by a save that refused it (periksaKotakAngka), or
            // emptied or mended meanwhile (a page reset).
            if (!kotak_->isVisible() || kotak_->hasFocus() || tampilkanBacaan())
                return;
            pesan(kotak_->window(), pesanUntuk(kotak_->text()), QStringLiteral("Pesan"), Ikon::Peringatan);
            kotak_->setFocus(Qt::OtherFocusReason);
            kotak_->selectAll();
        });
    }

    void gantiJenis(SaringAngka jenis) { jenis_ = jenis; }

    Bacaan bacaan() const { return bacaan_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* tombol = static_cast<QKeyEvent*>(event);
        if (tombol->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;  // shortcuts such as copy and paste
        const QString teks = tombol->text();
        if (teks.isEmpty() || !teks.at(0).isPrint())
            return false;  // Enter, Backspace, arrows
        for (const QChar c : teks) {
            if (diterima(c))
                continue;
            // A money or quantity box says why the key did not go in, so that a number typed on
            // after it ("1e5") is not taken for what was meant without a word.
            if (bacaan_ != Bacaan::Tetap)
                pesan(kotak_->window(),
                      c == QLatin1Char('-') ? pesanTidakBolehNegatif() : pesanTakTerbaca(kotak_->text() + c),
                      QStringLiteral("Pesan"), Ikon::Peringatan);
            return true;
        }
        return false;
    }

private:
    bool diterima(QChar c) const
    {
        // A quantity takes the comma as its decimal mark wherever it takes the dot.
        if (bacaan_ == Bacaan::Kuantitas && c == QLatin1Char(','))
            return karakterDiterima(QLatin1Char('.'), jenis_);
        if (bacaan_ != Bacaan::Jumlah)
            return karakterDiterima(c, jenis_);
        // A money box takes both separators and a leading "Rp" whatever its filter; the filter
        // says whether it takes a sign.
        if (c == QLatin1Char('-'))
            return bolehMinus(jenis_);
        static const QString lain = QStringLiteral(".,RrPp ");
        return karakterDiterima(c, SaringAngka::Polos) || lain.contains(c);
    }

    Isi isi(const QString& teks) const
    {
        if (bacaan_ == Bacaan::Jumlah) {
            bool terbaca = false;
            const double nilai = angka::bacaJumlah(teks, &terbaca);
            if (terbaca)
                return angka::dalamBatas(nilai) ? Isi::Terbaca : Isi::TerlaluBesar;
            return angka::awalJumlah(teks) ? Isi::Awal : Isi::Rusak;
        }
        const bool kuantitas = bacaan_ == Bacaan::Kuantitas;
        if (!(kuantitas ? angka::awalKuantitas(teks) : awalAngkaStandar(teks)))
            return Isi::Rusak;
        bool terbaca = false;
        const double nilai = kuantitas ? angka::bacaKuantitas(teks, &terbaca) : angka::baca(teks, &terbaca);
        if (!terbaca)
            return Isi::Awal;
        return angka::dalamBatas(nilai) ? Isi::Terbaca : Isi::TerlaluBesar;
    }

    // An edit, typed or pasted. A box for digit codes takes back an edit it would not read and
    // keeps the last text it could. A money or quantity box keeps what was typed, so that no
    // shorter number is left behind ("1.000.5" in a quantity never ends as 1000): it says once
    // that the text reads as no number, and neither leaving it nor a save passes it.
    void disunting(const QString& teks)
    {
        const Isi sekarang = isi(teks);
        if (sekarang == Isi::Terbaca || sekarang == Isi::Awal)
            return;
        if (bacaan_ == Bacaan::Tetap) {
            const QString alasan = pesanUntuk(teks);
            const int kursor = kotak_->cursorPosition() - int(teks.size() - terakhir_.size());
            kotak_->setText(terakhir_);
            kotak_->setCursorPosition(std::max(0, kursor));
            pesan(kotak_->window(), alasan, QStringLiteral("Pesan"), Ikon::Peringatan);
            return;
        }
        if (rusak_)
            return;
        rusak_ = true;
        pesan(kotak_->window(), pesanUntuk(teks), QStringLiteral("Pesan"), Ikon::Peringatan);
    }

    QLineEdit* kotak_;
    SaringAngka jenis_;
    BentukAngka bentuk_;
    Bacaan bacaan_;
    QString terakhir_;
    bool rusak_ = false;
};

SaringKunci* saringDari(const QObject* kotak)
{
    if (!kotak || !kotak->property(tandaKotakAngka).toBool())
        return nullptr;
    for (QObject* anak : kotak->children())  // no meta-object of its own: findChild would take any child
        if (auto* saring = dynamic_cast<SaringKunci*>(anak))
            return saring;
    return nullptr;
}

// Watches every numeric box from the application, so that it acts before the window's own
// handlers of the same events: a box left, or Enter or Tab pressed in it, first shows what it
// read, and the window then reads that. Enter in a money box that reads as no number goes no
// further than the message.
class PenjagaKotak : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objek, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t != QEvent::FocusOut && t != QEvent::KeyPress)
            return false;
        SaringKunci* saring = saringDari(objek);
        if (!saring)
            return false;
        if (t == QEvent::FocusOut) {
            saring->ditinggalkan(static_cast<QFocusEvent*>(event)->reason());
            return false;
        }
        auto* tombol = static_cast<QKeyEvent*>(event);
        const int kunci = tombol->key();
        if (kunci != Qt::Key_Return && kunci != Qt::Key_Enter && kunci != Qt::Key_Tab && kunci != Qt::Key_Backtab)
            return false;
        auto* kotak = static_cast<QLineEdit*>(objek);
        if (kotak->isReadOnly() || saring->tampilkanBacaan() || saring->bacaan() != Bacaan::Jumlah ||
            kunci == Qt::Key_Tab || kunci == Qt::Key_Backtab)
            return false;
        pesan(kotak->window(), saring->pesanUntuk(kotak->text()), QStringLiteral("Pesan"), Ikon::Peringatan);
        kotak->selectAll();
        return true;
    }
};

void pasangPenjaga()
{
    static QPointer<PenjagaKotak> penjaga;
    if (penjaga || !QCoreApplication::instance())
        return;
    penjaga = new PenjagaKotak(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(penjaga);
}

// Marks a box given pasangPilihSemua, so that a second call adds nothing.
const char* const tandaPilihSemua = "selvantarPilihSemua";

class PilihSemua : public QObject {
public:
    explicit PilihSemua(QWidget* kotak) : QObject(kotak)
    {
        if (auto* baris = qobject_cast<QLineEdit*>(kotak))
            connect(baris, &QLineEdit::textEdited, this, [this] { utuh_ = false; });
    }

protected:
    bool eventFilter(QObject* objek, QEvent* event) override
    {
        // A key that reaches the box before the selection was made (a key typed on a grid cell is
        // handed on to the cell's box together with the focus) starts the typing: selecting
        // afterwards would let the next key replace what that one typed.
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty()) {
            tertunda_ = false;
            return false;
        }
        // A double click has selected the word under the pointer ("00" of "0,00") by its release;
        // that selection is the box's own, not the user's drag.
        if (event->type() == QEvent::MouseButtonDblClick) {
            dobel_ = true;
            return false;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            klikPadaAngkaUtuh(objek, static_cast<QMouseEvent*>(event), std::exchange(dobel_, false));
            return false;
        }
        if (event->type() != QEvent::FocusIn)
            return false;
        utuh_ = true;
        // After the mouse press has placed the cursor, or the selection would be lost.
        tertunda_ = true;
        QTimer::singleShot(0, objek, [this, objek] {
            if (!tertunda_)
                return;
            tertunda_ = false;
            if (auto* baris = qobject_cast<QLineEdit*>(objek))
                baris->selectAll();
            else if (auto* teks = qobject_cast<QPlainTextEdit*>(objek))
                teks->selectAll();
        });
        return false;
    }

private:
    // A click into a number box that already has the focus (reached by Enter or Tab, or clicked
    // once before) would put the cursor beside the number it shows, so that "100000" typed
    // before "0,00" reads as a million. While nothing has been typed into it since it was
    // entered, or since the window last set its number, the click keeps the whole number
    // selected: what is typed next replaces it. A double click selects the whole number too, never
    // the part under the pointer, so that 25 typed over the decimals of "0,00" is not 0,25. A drag
    // that selects part of it is left alone, and once typing has begun a click places the cursor
    // as usual.
    void klikPadaAngkaUtuh(QObject* objek, const QMouseEvent* klik, bool dobel)
    {
        auto* baris = qobject_cast<QLineEdit*>(objek);
        if (!baris || klik->button() != Qt::LeftButton || !baris->property(tandaKotakAngka).toBool() ||
            !baris->hasFocus() || baris->isReadOnly() || (baris->hasSelectedText() && !dobel))
            return;
        if (utuh_ || !baris->isModified())
            baris->selectAll();
    }

    bool tertunda_ = false;
    bool dobel_ = false;  // the release to come ends a double click
    bool utuh_ = true;  // nothing typed since the box was entered
};

bool kotakMasukan(QWidget* w)
{
    if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        return false;  // boxes of several lines keep their Enter
    // A page's tabs are a choice like an option: Enter moves on into the page.
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QTabBar*>(w) ||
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
        if (!kotakMasukan(w))
            continue;
        // The line edit inside a combo box or spin box receives the keys itself.
        if (qobject_cast<QLineEdit*>(w) && w->parentWidget() &&
            (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            continue;
        if (auto* baris = qobject_cast<QLineEdit*>(w); baris && baris->focusPolicy() != Qt::NoFocus &&
                                                     !baris->property(tandaBacaSaja).toBool()) {
            baris->setProperty(tandaBacaSaja, true);
            new KotakBacaSaja(baris);
        }
        if (kecuali.contains(w) || w->property(tandaEnterKeBaris).toBool() || w->property(tandaKodeDiketik).toBool())
            continue;
        w->installEventFilter(saring);
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(saring);
    }
}

void pasangEnterKeBaris(const QList<QWidget*>& akhir, QWidget* baris)
{
    if (akhir.isEmpty())
        return;
    auto* saring = new EnterKeBaris(akhir + QList<QWidget*>{baris}, akhir.first());
    for (QWidget* w : akhir) {
        w->setProperty(tandaEnterKeBaris, true);
        w->installEventFilter(saring);
    }
}

bool awalAngkaStandar(const QString& teks)
{
    // Either style: a number shown before the style changed still reads.
    static const QRegularExpression pola[] = {QRegularExpression(QStringLiteral("^-?[0-9,]*(\\.[0-9]*)?$")),
                                               QRegularExpression(QStringLiteral("^-?[0-9.]*(,[0-9]*)?$"))};
    const QString t = teks.trimmed();
    return pola[0].match(t).hasMatch() || pola[1].match(t).hasMatch();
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

QString pesanJumlahTidakTerbaca()
{
    return QStringLiteral("Angka tidak dapat dibaca !\nKetik jumlah misalnya 1500000.50, 1.500.000,50, 1,500,000.50 "
                          "atau Rp 1.500.000.");
}

QString pesanTidakBolehNegatif() { return QStringLiteral("Jumlah tidak boleh negatif !"); }

QString pesanAngkaTidakTerbaca()
{
    return QStringLiteral("Angka tidak dapat dibaca !\nKetik angka tanpa titik ribuan, dengan koma atau titik sebagai "
                          "tanda desimal, misalnya 2,5 atau 1500000.50.");
}

void pasangSaringAngka(QLineEdit* kotak, SaringAngka jenis, BentukAngka bentuk)
{
    kotak->installEventFilter(new SaringKunci(kotak, jenis, bentuk));
    kotak->setProperty(tandaKotakAngka, true);
    pasangPenjaga();
}

double bacaKotak(const QLineEdit* kotak, bool* ok)
{
    if (const SaringKunci* saring = saringDari(kotak))
        return saring->baca(kotak->text(), ok);
    return angka::baca(kotak->text(), ok);
}

std::optional<QString> teksUntukSel(const QLineEdit* kotak, const QString& teks)
{
    const SaringKunci* saring = saringDari(kotak);
    if (!saring || saring->bacaan() != Bacaan::Jumlah || teks.trimmed().isEmpty())
        return teks;
    bool terbaca = false;
    const double nilai = saring->baca(teks, &terbaca);
    if (!terbaca)
        return std::nullopt;
    return angka::standar(nilai);
}

QString pesanKotakTidakTerbaca(const QLineEdit* kotak)
{
    if (const SaringKunci* saring = saringDari(kotak))
        return saring->pesanUntuk(kotak->text());
    return pesanAngkaTidakTerbaca();
}

void gantiSaringAngka(QLineEdit* kotak, SaringAngka jenis)
{
    if (SaringKunci* saring = saringDari(kotak))
        saring->gantiJenis(jenis);
}

bool periksaKotakAngka(QWidget* jendela)
{
    if (!jendela)
        return true;
    for (QLineEdit* k : jendela->findChildren<QLineEdit*>()) {
        if (!k->property(tandaKotakAngka).toBool() || k->isReadOnly() || !k->isVisibleTo(jendela))
            continue;
        // Read as the box reads it, whatever holds the focus: the save then reads what it shows.
        if (SaringKunci* saring = saringDari(k); !saring || saring->tampilkanBacaan())
            continue;
        pesan(jendela, pesanKotakTidakTerbaca(k), QStringLiteral("Pesan"), Ikon::Peringatan);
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

void pasangPilihSemua(QWidget* kotak)
{
    if (kotak->property(tandaPilihSemua).toBool())
        return;
    kotak->setProperty(tandaPilihSemua, true);
    kotak->installEventFilter(new PilihSemua(kotak));
}

bool kotakAngkaTerpasang(const QWidget* kotak) { return kotak && kotak->property(tandaKotakAngka).toBool(); }

bool akhirBaris(const QLineEdit* kotak, const QKeyEvent* tombol)
{
    if (tombol->text() != QStringLiteral("/") || (tombol->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    return kotak->text().isEmpty() || kotak->selectedText() == kotak->text();
}

namespace {

// The room the screen a window lies on leaves free (the primary screen's for a window not yet
// placed); empty without a screen.
QRect layarBebas(const QWidget* jendela)
{
    const QScreen* layar = jendela->screen() ? jendela->screen() : QGuiApplication::primaryScreen();
    return layar ? layar->availableGeometry() : QRect();
}

}  // namespace

void tengahkanDiLayar(QWidget* jendela)
{
    const QRect area = layarBebas(jendela);
    if (area.isEmpty())
        return;
    const QSize ukuran = jendela->testAttribute(Qt::WA_Resized) ? jendela->size() : jendela->sizeHint();
    jendela->move(area.center() - QPoint(ukuran.width() / 2, ukuran.height() / 2));
}

namespace {

// The room of a window of the program's area (in its area's coordinates) or of a window of its
// own (in the screen's); empty for one with no such room.
QRect ruangUntuk(const QWidget* jendela)
{
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(jendela))
        return sub->mdiArea() ? sub->mdiArea()->viewport()->rect() : QRect();
    if (!jendela->isWindow())
        return {};
    return layarBebas(jendela);
}

class JagaDiLayar : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override
    {
        if (peristiwa->type() != QEvent::Show && peristiwa->type() != QEvent::Resize)
            return false;
        auto* w = qobject_cast<QWidget*>(objek);
        // A resize before the window shows is followed by its showing.
        if (!w || !(w->isVisible() || peristiwa->type() == QEvent::Show) ||
            !(w->isWindow() || qobject_cast<QMdiSubWindow*>(w)))
            return false;
        masukkanKeLayar(w);
        // A window's frame is known only once the window system has shown it: looked at again then.
        if (peristiwa->type() == QEvent::Show && w->isWindow())
            QTimer::singleShot(0, w, [w] { masukkanKeLayar(w); });
        return false;
    }
};

}  // namespace

void masukkanKeLayar(QWidget* jendela)
{
    const Qt::WindowType jenis = jendela->windowType();
    if (jendela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized) ||
        jenis == Qt::Popup || jenis == Qt::ToolTip || jenis == Qt::SplashScreen)
        return;
    const QRect ruang = ruangUntuk(jendela);
    if (ruang.isEmpty())
        return;
    // A window's position is its frame's; the frame is what must stay in sight.
    const QRect bingkai = jendela->isWindow() ? jendela->frameGeometry() : jendela->geometry();
    const int x = std::max(ruang.left(), std::min(bingkai.left(), ruang.right() + 1 - bingkai.width()));
    const int y = std::max(ruang.top(), std::min(bingkai.top(), ruang.bottom() + 1 - bingkai.height()));
    if (x != bingkai.left() || y != bingkai.top())
        jendela->move(jendela->pos() + QPoint(x - bingkai.left(), y - bingkai.top()));
}

void pasangJagaDiLayar()
{
    static QPointer<JagaDiLayar> penjaga;
    if (penjaga || !QCoreApplication::instance())
        return;
    penjaga = new JagaDiLayar(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(penjaga);
}

}  // namespace selvantar::ui

namespace selvantar::ui {

QSize ruangJendela(const QWidget* jendela)
{
    for (const QWidget* p = jendela->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<const QMdiArea*>(p)) {
            const QStyle* gaya = area->style();
            const int sisi = gaya->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, area);
            const int judul = gaya->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, area);
            return area->viewport()->size() - QSize(2 * sisi, 2 * sisi + judul);
        }
    const QRect layar = layarBebas(jendela);
    return layar.isEmpty() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : layar.size();
}

}  // namespace selvantar::ui
