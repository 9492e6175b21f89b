/*
 * Supplies the parts that stock windows are put together from: input filtering, a floating cell
 * editor, opening maximized, document headers, date ranges and list grids. The builders give their
 * widgets a Qt parent, so the window owns them and the returned structs are plain sets of pointers
 * that must not outlive it. The layouts handed back have no parent yet; the caller has to place
 * them. For lists, gridDaftar() fixes the columns once and isiGrid() replaces the rows on each
 * load.
 */
#include "stock/windows/alat.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QMdiSubWindow>
#include <QTimer>

#include "core/jam.h"
#include "masterdata/windows/kendali.h"
#include "platform/report/format.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"

namespace selvantar::stok_ui {

bool tolakBukanAngka(QWidget* induk, const QKeyEvent* tombol)
{
    // Tested before the text, so that shortcuts such as Ctrl+C are not taken for a typed letter.
    if (tombol->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString teks = tombol->text();
    if (teks.isEmpty() || !teks.at(0).isPrint())
        return false;  // Backspace, Delete, the moving keys
    // One key event can carry several characters, and the first bad one drops the whole event with
    // a single message. "5" passes the first test, "," passes by the second, and "x" fails both
    // and returns true.
    for (const QChar c : teks) {
        // The comma marks the decimals as the dot does ("2,5").
        if (!ui::karakterDiterima(c, ui::SaringAngka::Titik) && c != QLatin1Char(',')) {
            ui::pesan(induk, QStringLiteral("Harus angka!"), QStringLiteral("pesan"));
            return true;
        }
    }
    return false;
}

void muatKotak(QLineEdit* kotak, const QString& teks, bool& memuat)
{
    // setText() emits textChanged before it returns, so the flag has to surround just this call.
    // Typing after it counts as the user's again.
    memuat = true;
    kotak->setText(teks);
    memuat = false;
    kotak->show();
    kotak->setFocus();
    // With the whole text selected, the first typed character replaces the old value.
    kotak->selectAll();
}

namespace {

// A one-time event filter that waits for the window's first Show event and then removes itself.
class Maksimal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override
    {
        if (peristiwa->type() != QEvent::Show)
            return false;
        auto* w = static_cast<QWidget*>(objek);
        // Run from the event loop, after the present Show event has been handled. Passing `w` as
        // the context cancels the call if the window is destroyed first.
        QTimer::singleShot(0, w, [w] {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                sub->showMaximized();
            else if (w->isWindow())
                w->showMaximized();
        });
        // Only the first showing: the user may size it down afterwards.
        w->removeEventFilter(this);
        // Deleted later, not at once, because this object's own eventFilter() is still running.
        deleteLater();
        // False lets the window handle its Show event as usual.
        return false;
    }
};

}  // namespace

// Call it before the window is first shown, or the filter waits for the next showing. The window
// is the filter's parent and so frees it even if it is never shown.
void bukaMaksimal(QWidget* jendela) { jendela->installEventFilter(new Maksimal(jendela)); }

KepalaDokumen kepalaDokumen(QWidget* jendela)
{
    KepalaDokumen k;
    k.txtnomor = ui::kotak(QStringLiteral("txtnomor"), jendela, true);
    k.DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), jendela);
    k.Text2 = ui::kotakTanggal(QStringLiteral("Text2"), k.DTPicker1, jendela);
    // Set once Text2 is tied to the picker, so that the change of date can reach the box.
    k.DTPicker1->setDate(jam::hariIni());
    k.txtref = ui::kotak(QStringLiteral("txtref"), jendela);
    k.txtket = ui::kotak(QStringLiteral("txtket"), jendela);
    k.tata = new QGridLayout;
    kendali::BarisIsian baris{k.tata, jendela};
    baris.tambah(QStringLiteral("No. Transaksi"), k.txtnomor);
    baris.tambah(QStringLiteral("Tanggal"), k.Text2, k.DTPicker1);
    baris.tambah(QStringLiteral("No. Ref."), k.txtref);
    baris.tambah(QStringLiteral("Keterangan"), k.txtket);
    return k;
}

KisaranTanggal kisaranTanggal(QWidget* jendela, const QString& namaTombol)
{
    KisaranTanggal k;
    k.Frame1 = new QGroupBox(QStringLiteral("Kisaran Tanggal"), jendela);
    k.Frame1->setObjectName(QStringLiteral("Frame1"));
    k.DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), k.Frame1);
    k.DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), k.Frame1);
    // The text copies belong to the window, not to Frame1, and are hidden below; the pickers are
    // what the user sees.
    k.Text1 = ui::kotakTanggal(QStringLiteral("Text1"), k.DTPicker1, jendela);
    k.Text2 = ui::kotakTanggal(QStringLiteral("Text2"), k.DTPicker2, jendela);
    const QDate hariIni = jam::hariIni();
    k.DTPicker1->setDate(hariIni);
    k.DTPicker2->setDate(hariIni);
    k.Text1->hide();
    k.Text2->hide();
    k.tampilkan = ui::tombol(namaTombol, QStringLiteral("Tampilkan"), k.Frame1);
    auto* tata = new QHBoxLayout(k.Frame1);
    tata->addWidget(ui::label(QStringLiteral("Dari"), k.Frame1));
    tata->addWidget(k.DTPicker1);
    tata->addWidget(ui::label(QStringLiteral("Sampai"), k.Frame1));
    tata->addWidget(k.DTPicker2);
    tata->addWidget(k.tampilkan);
    tata->addStretch();
    return k;
}

QString angkaPolos(double nilai) { return platform::laporan::format(QVariant(nilai), QString()); }

QHBoxLayout* barisBawah(QWidget* jendela, std::initializer_list<QPushButton*> tombol, QLineEdit* total)
{
    auto* bawah = new QHBoxLayout;
    for (QPushButton* t : tombol)
        bawah->addWidget(t);
    // The stretch keeps the buttons at the left and pushes the total to the right edge.
    bawah->addStretch();
    bawah->addWidget(ui::label(QStringLiteral("Total "), jendela));
    bawah->addWidget(total);
    return bawah;
}

QGroupBox* bantuan(const QString& judul, const QString& teks, QWidget* induk)
{
    auto* b = new QGroupBox(judul, induk);
    QLabel* l = ui::label(teks, b);
    l->setWordWrap(true);
    auto* tata = new QVBoxLayout(b);
    tata->addWidget(l);
    return b;
}

QGroupBox* bingkai(const QString& judul, QWidget* isi, QWidget* induk)
{
    auto* b = new QGroupBox(judul, induk);
    auto* tata = new QVBoxLayout(b);
    tata->addWidget(isi);
    return b;
}

QTableWidget* gridDaftar(const QString& nama, const QStringList& judul, const QList<int>& lebarTwip, QWidget* induk)
{
    auto* g = new QTableWidget(0, int(judul.size()), induk);
    g->setObjectName(nama);
    g->setHorizontalHeaderLabels(judul);
    kendali::aturGrid(g);
    // Stops at the shorter of the two lists; a heading without a width keeps the grid's default.
    // With widths {0, 800, 5950} column 0 is hidden and the other two are converted from twips.
    for (int k = 0; k < lebarTwip.size() && k < judul.size(); ++k) {
        if (lebarTwip[k] == 0)
            g->setColumnHidden(k, true);
        else
            g->setColumnWidth(k, kendali::lebarTwip(g, lebarTwip[k]));
    }
    return g;
}

void isiGrid(QTableWidget* grid, const QVector<QStringList>& baris)
{
    grid->clearContents();
    grid->setRowCount(int(baris.size()));
    // Every cell gets an item, because value(k) gives an empty text when a row has fewer texts
    // than the grid has columns. Callers can therefore use item(r, k) on a filled row without a
    // null check. The grid owns the items.
    for (int r = 0; r < baris.size(); ++r)
        for (int k = 0; k < grid->columnCount(); ++k)
            grid->setItem(r, k, new QTableWidgetItem(baris[r].value(k)));
}

}  // namespace selvantar::stok_ui
