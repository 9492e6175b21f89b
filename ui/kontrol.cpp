/*
 * Builds named Qt controls and wires the behaviour between them. The small makers give a control
 * its object name and parent, and the date and list helpers build on them. Behaviour is attached
 * through signals and an event filter: a date picker drives its read-only text copy, one date
 * pulls another along, and a model's changes set off a column measure. Helper objects are children
 * of the widgets they serve, so they are deleted with them.
 */
#include "ui/kontrol.h"

#include <algorithm>
#include <memory>

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include "core/angka.h"
#include "core/panjang.h"

#include "ui/pesan.h"

namespace selvantar::ui {

QPushButton* tombol(const QString& nama, const QString& teks, QWidget* induk)
{
    auto* t = new QPushButton(teks, induk);
    t->setObjectName(nama);
    return t;
}

QLabel* label(const QString& teks, QWidget* induk, const QString& nama)
{
    auto* l = new QLabel(teks, induk);
    if (!nama.isEmpty())
        l->setObjectName(nama);
    return l;
}

QGroupBox* bingkai(const QString& nama, const QString& judul, QWidget* induk)
{
    auto* g = new QGroupBox(judul, induk);
    g->setObjectName(nama);
    return g;
}

QRadioButton* pilihan(const QString& nama, const QString& teks, QWidget* induk)
{
    auto* r = new QRadioButton(teks, induk);
    r->setObjectName(nama);
    return r;
}

QComboBox* daftarPilihan(const QString& nama, QWidget* induk, bool bisaDiketik)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(nama);
    c->setEditable(bisaDiketik);
    return c;
}

QLineEdit* kotak(const QString& nama, QWidget* induk, bool bacaSaja)
{
    auto* k = new QLineEdit(induk);
    k->setObjectName(nama);
    k->setReadOnly(bacaSaja);
    return k;
}

void kotakTampil(QLineEdit* kotak)
{
    kotak->setReadOnly(true);
    kotak->setFocusPolicy(Qt::NoFocus);
    QPalette warna = kotak->palette();
    warna.setColor(QPalette::Base, warna.color(QPalette::Window));
    kotak->setPalette(warna);
}

void kotakTampil(QLineEdit* kotak, bool tampilSaja)
{
    if (tampilSaja) {
        kotakTampil(kotak);
        return;
    }
    kotak->setReadOnly(false);
    kotak->setFocusPolicy(Qt::StrongFocus);
    // An empty palette drops the box's own colours, so it takes the inherited ones again instead
    // of a copy that would miss later theme changes.
    kotak->setPalette(QPalette());
}

namespace {

// Hands a click on a date's text to its picker, which takes the typing.
class KlikKePemilih : public QObject {
public:
    // The text box is the parent and deletes the filter; the picker is held weakly, since it may
    // go first.
    KlikKePemilih(QLineEdit* kotak, QDateEdit* pemilih) : QObject(kotak), pemilih_(pemilih) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress || !pemilih_ || !pemilih_->isEnabled())
            return false;
        pemilih_->setFocus(Qt::MouseFocusReason);
        pemilih_->setSelectedSection(QDateTimeEdit::DaySection);
        return true;
    }

private:
    QPointer<QDateEdit> pemilih_;
};

}  // namespace

void usulkanTeks(QLineEdit* kotak, const QString& usulan)
{
    // setText clears the modified flag, so only typing since the last proposal counts; a box the
    // user emptied or left with blanks takes the proposal.
    if (kotak->isModified() && !kotak->text().trimmed().isEmpty())
        return;
    kotak->setText(usulan);
}

QDateEdit* pemilihTanggal(const QString& nama, QWidget* induk)
{
    auto* p = new QDateEdit(induk);
    p->setObjectName(nama);
    p->setCalendarPopup(true);
    p->setDisplayFormat(formatTanggal());
    return p;
}

QString teksTanggal(const QDate& tanggal) { return tanggal.isValid() ? tanggal.toString(formatTanggal()) : QString(); }

QLineEdit* kotakTanggal(const QString& nama, QDateEdit* pemilih, QWidget* induk)
{
    QLineEdit* k = kotak(nama, induk, true);
    // The picker beside it takes the typing; the copy would take the focus and drop the keys.
    kotakTampil(k);
    k->installEventFilter(new KlikKePemilih(k, pemilih));
    // Filled by hand once, because dateChanged tells only of later changes.
    k->setText(teksTanggal(pemilih->date()));
    QObject::connect(pemilih, &QDateEdit::dateChanged, k, [k](const QDate& d) { k->setText(teksTanggal(d)); });
    return k;
}

void tanggalMengikuti(QDateEdit* tanggal, QDateEdit* ikut)
{
    // The signal carries only the new date, so the old one is kept between calls; the shared
    // pointer lives as long as the connection's lambda.
    auto sebelum = std::make_shared<QDate>(tanggal->date());
    QObject::connect(tanggal, &QDateEdit::dateChanged, ikut, [ikut, sebelum](const QDate& baru) {
        // Both dates on the 10th: moving the first to the 12th takes the second along. Set to the
        // 20th by the user, the second stays when the first goes to the 15th, but moves when it
        // goes to the 25th, and follows again from there.
        const bool belumDiatur = ikut->date() == *sebelum;
        *sebelum = baru;
        if (belumDiatur || ikut->date() < baru)
            ikut->setDate(baru);
    });
    // Checked as the box is left, not as it is typed: "05012027" passes through 05/12/2026.
    QObject::connect(ikut, &QDateEdit::editingFinished, ikut, [tanggal, ikut] {
        if (ikut->date() >= tanggal->date())
            return;
        // Put right before the message shows, so a further editingFinished as the focus moves
        // finds a valid date and stays silent.
        ikut->setDate(tanggal->date());
        pesan(ikut->window(), QStringLiteral("Tanggal tidak boleh sebelum tanggal transaksi !"));
    });
}

KisaranTanggal kisaranTanggal(QWidget* induk)
{
    KisaranTanggal k;
    k.frame = new QGroupBox(QStringLiteral("Kisaran Tanggal"), induk);
    k.DTPicker1 = pemilihTanggal(QStringLiteral("DTPicker1"), k.frame);
    k.DTPicker2 = pemilihTanggal(QStringLiteral("DTPicker2"), k.frame);
    k.Text1 = kotakTanggal(QStringLiteral("Text1"), k.DTPicker1, k.frame);
    k.Text2 = kotakTanggal(QStringLiteral("Text2"), k.DTPicker2, k.frame);
    k.Text1->hide();
    k.Text2->hide();
    k.tata = new QHBoxLayout(k.frame);
    k.tata->addWidget(label(QStringLiteral("Dari"), k.frame));
    k.tata->addWidget(k.DTPicker1);
    k.tata->addWidget(label(QStringLiteral("Sampai"), k.frame));
    k.tata->addWidget(k.DTPicker2);
    return k;
}

QTableView* daftarBaris(const QString& nama, QAbstractItemModel* model, QWidget* induk)
{
    auto* v = new QTableView(induk);
    v->setObjectName(nama);
    // The view does not own the model; whoever passes it must keep it alive.
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    return v;
}

namespace {

// The room a cell's text takes besides its characters: the item's margins on both sides.
int tepiSel(const QTableView* grid)
{
    // With a style margin of 2 this gives 2 * (2 + 1) + 4 = 10 pixels.
    return 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 4;
}

// Only the first rows are measured, so that a list of a hundred thousand rows opens as fast.
constexpr int barisDiukur = 500;

void lebarkanSesuaiIsi(QTableView* grid)
{
    const QAbstractItemModel* m = grid->model();
    if (!m)
        return;
    const QFontMetrics ukuran(grid->font());
    const int batas = ukuran.averageCharWidth() * panjang::nama + tepiSel(grid);
    const int baris = std::min(m->rowCount(), barisDiukur);
    for (int k = 0; k < m->columnCount(); ++k) {
        // A stretched last column takes the room that is left, whatever it is given.
        const bool direntang = grid->horizontalHeader()->stretchLastSection() && k == m->columnCount() - 1;
        // A hidden column reports width 0, so the never-narrow test below could not protect its
        // stored width.
        if (grid->isColumnHidden(k) || direntang)
            continue;
        int lebar = 0;
        for (int r = 0; r < baris; ++r)
            lebar = std::max(lebar, ukuran.horizontalAdvance(m->index(r, k).data().toString()));
        // With sides of 10 and a cap of 250, a text of 300 gives 250; a heading that needs 270
        // still gets its 270, as it is applied after the cap.
        lebar = std::min(lebar + tepiSel(grid), batas);
        // The heading reads whole however short the values under it are.
        lebar = std::max(lebar, grid->horizontalHeader()->sectionSizeHint(k));
        if (lebar > grid->columnWidth(k))
            grid->setColumnWidth(k, lebar);
    }
}

}  // namespace

void kolomJumlahCukup(QTableView* grid, std::initializer_list<int> kolom)
{
    // Measured on the formatted text in the grid's own font, with 16 pixels to spare; a larger
    // amount may need more.
    const int lebar = grid->fontMetrics().horizontalAdvance(angka::standar(99999999.99)) + 16;
    for (int k : kolom)
        grid->setColumnWidth(k, std::max(grid->columnWidth(k), lebar));
}

void kolomMengikutiIsi(QTableView* grid)
{
    // Only this model is watched: the connections below belong to it, not to the grid, so a model
    // set later needs another call.
    QAbstractItemModel* m = grid->model();
    if (!m)
        return;
    // Changes come in bursts (a grid filled cell by cell): one measure after the burst.
    auto* tunda = new QTimer(grid);
    tunda->setSingleShot(true);
    tunda->setInterval(0);
    QObject::connect(tunda, &QTimer::timeout, grid, [grid] { lebarkanSesuaiIsi(grid); });
    const auto ukurNanti = [tunda] { tunda->start(); };
    QObject::connect(m, &QAbstractItemModel::modelReset, tunda, ukurNanti);
    QObject::connect(m, &QAbstractItemModel::rowsInserted, tunda, ukurNanti);
    QObject::connect(m, &QAbstractItemModel::dataChanged, tunda, ukurNanti);
    QObject::connect(m, &QAbstractItemModel::layoutChanged, tunda, ukurNanti);
    // Measured at once too, for a model that was filled before the call.
    lebarkanSesuaiIsi(grid);
}

}  // namespace selvantar::ui
