#include "ui/editor_baris.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include "ui/formulir.h"

namespace selvantar::ui {
namespace {

// Rows a growing grid keeps ready below the lines.
constexpr int barisCadangan = 20;

}  // namespace

QTableWidget* gridBaris(const QString& nama, const QStringList& judul, const QList<int>& lebarTwip, int barisMaks,
                        QWidget* induk)
{
    auto* g = new QTableWidget(barisMaks, int(judul.size()), induk);
    g->setObjectName(nama);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->verticalHeader()->hide();
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A line is as tall as the boxes typed into it, no taller: a small screen shows more lines.
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 8);
    g->setHorizontalHeaderLabels(judul);
    // A column is never narrower than its heading ("Harga Satuan"), so every heading reads whole.
    for (int k = 0; k < lebarTwip.size(); ++k)
        g->setColumnWidth(k, std::max(lebarTwip[k] / 15, g->horizontalHeader()->sectionSizeHint(k)));
    g->setAlternatingRowColors(true);
    QPalette p = g->palette();
    p.setColor(QPalette::AlternateBase, p.color(QPalette::Button));
    g->setPalette(p);
    for (int r = 0; r < barisMaks; ++r) {
        auto* i = new QTableWidgetItem(QString::number(r + 1));
        i->setTextAlignment(Qt::AlignCenter);
        g->setItem(r, 0, i);
    }
    return g;
}

EditorBaris::EditorBaris(const Susunan& susunan, QObject* induk) : QObject(induk), s_(susunan)
{
    QTableWidget* g = s_.grid;
    // The grid scrolls only as the line rule says: one row per accepted line past the threshold,
    // or just enough to bring the current row into view. A row per scroll step makes the top
    // visible row exact.
    g->setAutoScroll(false);
    // Tab leaves a line box for the next field; the grid does not take it to walk its cells.
    g->setTabKeyNavigation(false);
    g->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    if (s_.barisMaks > 0)
        g->setRowCount(s_.barisMaks);
    else if (g->rowCount() < barisCadangan)
        g->setRowCount(barisCadangan);

    QWidget* layar = g->viewport();
    for (const Kotak& k : s_.kotak) {
        if (k.kotak->parentWidget() != layar)
            k.kotak->setParent(layar);
        k.kotak->hide();
        k.kotak->installEventFilter(this);
        asli_.insert(k.kotak, k.kotak->text());
        // A line's number takes what is typed whole, whichever way its box was reached.
        if (kotakAngkaTerpasang(k.kotak))
            pasangPilihSemua(k.kotak);
        if (!k.salinSaatKetik)
            continue;
        const int kolom = k.kolom;
        connect(k.kotak, &QLineEdit::textChanged, this, [this, kolom, kotak = k.kotak](const QString& teks) {
            if (!tampil_ || memuat_)
                return;
            if (const std::optional<QString> isi = teksUntukSel(kotak, teks))
                tulis(aturan_.barisAktif(), kolom, *isi);
        });
    }
    if (s_.tombolHapus) {
        if (s_.tombolHapus->parentWidget() != layar)
            s_.tombolHapus->setParent(layar);
        s_.tombolHapus->hide();
        s_.tombolHapus->setEnabled(false);
        connect(s_.tombolHapus, &QAbstractButton::clicked, this, &EditorBaris::hapusBaris);
    }

    // The rule first, so the boxes follow the row it settles on.
    ikatGrid(g, s_.tombolHapus, &aturan_);
    connect(g, &QTableWidget::currentCellChanged, this, [this](int baris) {
        if (baris >= 0)
            dipilihDiGrid();
    });
    // A click on the current row shows boxes hidden since the document was loaded.
    connect(g, &QTableWidget::cellClicked, this, &EditorBaris::dipilihDiGrid);

    connect(g->verticalScrollBar(), &QScrollBar::valueChanged, this, &EditorBaris::letakkan);
    connect(g->horizontalScrollBar(), &QScrollBar::valueChanged, this, &EditorBaris::letakkan);
    connect(g->horizontalHeader(), &QHeaderView::sectionResized, this, &EditorBaris::letakkan);
    connect(g->verticalHeader(), &QHeaderView::sectionResized, this, &EditorBaris::letakkan);
    layar->installEventFilter(this);
    g->installEventFilter(this);
}

bool EditorBaris::eventFilter(QObject* objek, QEvent* peristiwa)
{
    if (objek == s_.grid->viewport() && peristiwa->type() == QEvent::Resize)
        letakkan();
    if (objek == s_.grid && peristiwa->type() == QEvent::KeyPress && ketikanKeKotak(static_cast<QKeyEvent*>(peristiwa)))
        return true;
    if (auto* kotak = qobject_cast<QLineEdit*>(objek); kotak && asli_.contains(kotak)) {
        if (peristiwa->type() == QEvent::FocusIn) {
            // Entered from elsewhere in the window: what it holds now is what Esc goes back to. A
            // picker or message closing gives the focus back mid-typing, which is no new start.
            const Qt::FocusReason alasan = static_cast<QFocusEvent*>(peristiwa)->reason();
            if (alasan != Qt::ActiveWindowFocusReason && alasan != Qt::PopupFocusReason)
                asli_[kotak] = kotak->text();
        }
        if (peristiwa->type() == QEvent::KeyPress && batalkanKetikan(kotak, static_cast<QKeyEvent*>(peristiwa)))
            return true;
    }
    return QObject::eventFilter(objek, peristiwa);
}

// Esc in a box that was typed into gives the box (and a cell copied while typed) back what it
// held when it was entered, and stays there: the window only hears of an Esc in a box left as
// it was, so a correction begun is never taken as leaving the window.
bool EditorBaris::batalkanKetikan(QLineEdit* kotak, const QKeyEvent* tombol)
{
    if (tombol->key() != Qt::Key_Escape || tombol->modifiers() != Qt::NoModifier)
        return false;
    const QString semula = asli_.value(kotak);
    if (kotak->text() == semula)
        return false;
    kotak->setText(semula);
    kotak->selectAll();
    return true;
}

// A character typed on the grid itself (a cell was clicked) is the start of what the user types
// into the line's box under the clicked column, or its first box: it goes there. The grid would
// take it as a search of its rows and move the line to the one that matched.
bool EditorBaris::ketikanKeKotak(const QKeyEvent* tombol)
{
    const QString teks = tombol->text();
    if (!tampil_ || teks.isEmpty() || !teks.front().isPrint() ||
        (tombol->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    QLineEdit* tujuan = nullptr;
    for (const Kotak& k : s_.kotak) {
        const bool bisa = k.kotak->isVisible() && k.kotak->isEnabled() && !k.kotak->isReadOnly();
        if (bisa && (!tujuan || k.kolom == s_.grid->currentColumn()))
            tujuan = k.kotak;
    }
    if (!tujuan)
        return false;
    tujuan->setFocus(Qt::OtherFocusReason);
    tujuan->selectAll();
    QKeyEvent salinan(QEvent::KeyPress, tombol->key(), tombol->modifiers(), teks);
    QCoreApplication::sendEvent(tujuan, &salinan);
    return true;
}

// ---- cells ----------------------------------------------------------------------------------

QString EditorBaris::teks(int baris, int kolom) const
{
    const QTableWidgetItem* i = s_.grid->item(baris - 1, kolom);
    return i ? i->text() : QString();
}

void EditorBaris::tulis(int baris, int kolom, const QString& teks)
{
    pastikanBaris(baris);
    QTableWidgetItem* i = s_.grid->item(baris - 1, kolom);
    if (!i) {
        i = new QTableWidgetItem;
        for (const Kotak& k : s_.kotak)
            if (k.kolom == kolom && (k.kotak->alignment() & Qt::AlignRight))
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        s_.grid->setItem(baris - 1, kolom, i);
    }
    i->setText(teks);
}

void EditorBaris::pastikanBaris(int baris)
{
    if (s_.barisMaks == 0 && s_.grid->rowCount() < baris + 1)
        s_.grid->setRowCount(baris + barisCadangan);
}

// ---- document -------------------------------------------------------------------------------

void EditorBaris::kosongkan()
{
    QTableWidget* g = s_.grid;
    {
        const QSignalBlocker diam(g);
        for (int r = 0; r < g->rowCount(); ++r)
            for (int k : s_.kolomData)
                delete g->takeItem(r, k);
        if (s_.barisMaks == 0)
            g->setRowCount(barisCadangan);
    }
    aturan_.mulaiBaru();
    emit dikosongkan();
    if (s_.tombolHapus)
        s_.tombolHapus->setEnabled(false);
    pindahKe(1);
    g->scrollToTop();
    muatKotak();
    letakkan();
}

void EditorBaris::muat(int jumlah, int barisKini)
{
    aturan_.muat(jumlah);
    if (s_.tombolHapus)
        s_.tombolHapus->setEnabled(jumlah > 0);
    if (s_.barisMaks > 0)
        barisKini = std::min(barisKini, s_.barisMaks);
    pindahKe(barisKini);
    if (barisKini <= 1)
        s_.grid->scrollToTop();
    else
        lihatBaris();
    muatKotak();
    letakkan();
}

void EditorBaris::tampilkan()
{
    tampil_ = true;
    lihatBaris();
    letakkan();
}

void EditorBaris::sembunyikan()
{
    tampil_ = false;
    letakkan();
    fokusTertunda_ = nullptr;  // put away on purpose, not scrolled away
}

void EditorBaris::setBarisTetap(bool tetap)
{
    barisTetap_ = tetap;
    letakkan();
}

// ---- moving ---------------------------------------------------------------------------------

void EditorBaris::dipilihDiGrid()
{
    if (barisTetap_) {
        if (aturan_.jumlahBaris() == 0)
            return;
        if (aturan_.barisAktif() > aturan_.jumlahBaris())
            pindahKe(aturan_.jumlahBaris());
    }
    tampil_ = true;
    lihatBaris();
    muatKotak();
    letakkan();
}

void EditorBaris::pindahKe(int baris)
{
    aturan_.pilih(baris);
    pastikanBaris(baris);
    const QSignalBlocker diam(s_.grid);
    s_.grid->setCurrentCell(baris - 1, s_.kotak.isEmpty() ? 0 : s_.kotak.first().kolom);
}

int EditorBaris::barisAtas() const { return std::max(0, s_.grid->rowAt(0)) + 1; }

void EditorBaris::lihatBaris()
{
    QTableWidget* g = s_.grid;
    const int r = aturan_.barisAktif() - 1;
    const int atas = g->rowViewportPosition(r);
    const int bawah = atas + g->rowHeight(r);
    if (atas < 0 || bawah > g->viewport()->height())
        g->scrollTo(g->model()->index(r, g->currentColumn() < 0 ? 0 : g->currentColumn()));
}

void EditorBaris::muatKotak()
{
    memuat_ = true;
    for (const Kotak& k : s_.kotak) {
        k.kotak->setText(teks(aturan_.barisAktif(), k.kolom));
        asli_[k.kotak] = k.kotak->text();
    }
    memuat_ = false;
}

void EditorBaris::letakkan()
{
    QTableWidget* g = s_.grid;
    const int r = aturan_.barisAktif() - 1;
    const auto sel = [g, r](int kolom) { return g->visualRect(g->model()->index(r, kolom)); };
    // Before the grid is first shown its size means nothing yet: the row counts as in view.
    const bool barisTerlihat =
        r < g->rowCount() && (!g->isVisible() || sel(s_.kotak.isEmpty() ? s_.kolomHapus : s_.kotak.first().kolom)
                                                      .intersects(g->viewport()->rect()));
    const bool terlihat = tampil_ && barisTerlihat;

    QWidget* fokus = g->window()->focusWidget();
    QList<QWidget*> semua;
    for (const Kotak& k : s_.kotak) {
        k.kotak->setGeometry(sel(k.kolom));
        semua.append(k.kotak);
    }
    if (s_.tombolHapus) {
        s_.tombolHapus->setGeometry(sel(s_.kolomHapus));
        semua.append(s_.tombolHapus);
    }
    if (!terlihat && fokus && semua.contains(fokus)) {
        // Hidden with the focus in it, a box would hand the focus to whatever comes next in the
        // window; it waits on the grid instead, so nothing typed meanwhile lands elsewhere.
        fokusTertunda_ = fokus;
        g->setFocus();
    }
    for (const Kotak& k : s_.kotak)
        k.kotak->setVisible(terlihat);
    if (s_.tombolHapus)
        s_.tombolHapus->setVisible(terlihat && !barisTetap_);
    if (terlihat && fokusTertunda_) {
        if (g->window()->focusWidget() == g)
            fokusTertunda_->setFocus();
        fokusTertunda_ = nullptr;
    }
}

// ---- lines ----------------------------------------------------------------------------------

void EditorBaris::terima()
{
    const int r = aturan_.barisAktif();
    aturan_.barisDitulis();
    int berikut = r + 1;
    if (barisTetap_)
        berikut = std::min(berikut, aturan_.jumlahBaris());
    if (s_.barisMaks > 0)
        berikut = std::min(berikut, s_.barisMaks);
    pindahKe(berikut);
    if (s_.tombolHapus)
        s_.tombolHapus->setEnabled(aturan_.bolehHapus(berikut));
    // Down to the threshold the boxes move; past it the grid scrolls under them.
    if (berikut - barisAtas() > s_.ambang)
        s_.grid->verticalScrollBar()->setValue(berikut - s_.ambang - 1);
    tampil_ = true;
    lihatBaris();  // a grid showing fewer rows than the threshold
    muatKotak();
    letakkan();
    emit barisBerubah();
    if (!s_.kotak.isEmpty())
        s_.kotak.first().kotak->setFocus();
}

void EditorBaris::hapusBaris()
{
    const int n = aturan_.jumlahBaris();
    if (n == 0 || barisTetap_)
        return;
    // On the empty row below the lines the last line goes.
    const int hapus = std::min(aturan_.barisAktif(), n);
    for (int i = hapus; i < n; ++i)
        for (int k : s_.kolomData)
            tulis(i, k, teks(i + 1, k));
    for (int k : s_.kolomData)
        delete s_.grid->takeItem(n - 1, k);
    aturan_.barisDihapus();
    pindahKe(aturan_.barisAktif());
    if (s_.tombolHapus)
        s_.tombolHapus->setEnabled(aturan_.barisAktif() <= aturan_.jumlahBaris());
    lihatBaris();
    emit barisDihapus(hapus);
    muatKotak();
    letakkan();
    emit barisBerubah();
}

}  // namespace selvantar::ui
