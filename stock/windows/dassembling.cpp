/*
 * Lists the active assembling groups and opens the windows that add, edit or switch groups back
 * on. The grid helpers here also serve groupAssTA, which shows the inactive groups in the same
 * form. The grid itself holds the link to the data: hidden column 0 keeps a group's `ID`, written
 * by isi() and read back by idTerpilih(). After a change, segarkanDaftar() makes both lists read
 * again.
 */
#include "stock/windows/dassembling.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/galat.h"
#include "masterdata/windows/kendali.h"
#include "stock/windows/Isigroupassembling.h"
#include "stock/windows/alat.h"
#include "stock/windows/groupAssTA.h"
#include "ui/kontrol.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace grup_assembling {

QTableWidget* grid(int lebarNama, QWidget* induk)
{
    QTableWidget* g = stok_ui::gridDaftar(QStringLiteral("flexgrid"),
                                          {QString(), QStringLiteral("No"), QStringLiteral("Nama Group")},
                                          {0, 800, lebarNama}, induk);
    return g;
}

bool isi(QTableWidget* grid, const QSqlDatabase& db, bool aktif)
{
    QVector<assembling::Grup> daftar;
    // On a failed read the grid is left as it was, with its earlier rows.
    if (!ui::jalankanAtauLapor(grid->window(), [&] { daftar = assembling::daftarGrup(db, aktif); }))
        return false;
    QVector<QStringList> baris;
    // "No" is the position in the list, not the `ID`: groups with `ID` 3 and 7 are numbered 1 and
    // 2.
    for (int i = 0; i < daftar.size(); ++i)
        baris.append({QString::number(daftar[i].id), QString::number(i + 1), daftar[i].nama});
    stok_ui::isiGrid(grid, baris);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->item(r, 1)->setTextAlignment(Qt::AlignCenter);
    // The first row becomes current, so "Edit" has a group without a click. Column 1 is used
    // because column 0 is hidden.
    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, 1);
    return true;
}

qint64 idTerpilih(const QTableWidget* grid)
{
    const int r = grid->currentRow();
    // Zero stands for "no row", so callers must not take it for a group's `ID`.
    if (r < 0 || !grid->item(r, 0))
        return 0;
    return grid->item(r, 0)->text().toLongLong();
}

void segarkanDaftar()
{
    // The lists are found by window name; renaming either window means changing its text here too.
    ui::segarkanDaftarTerbuka(QStringLiteral("dassembling"));
    ui::segarkanDaftarTerbuka(QStringLiteral("groupAssTA"));
}

}  // namespace grup_assembling

dassembling::dassembling(const QSqlDatabase& db, QString userId, QWidget* induk)
    : QWidget(induk), db_(db), userId_(std::move(userId))
{
    setObjectName(QStringLiteral("dassembling"));
    setWindowTitle(QStringLiteral("Daftar Group Assembling"));
    flexgrid = grup_assembling::grid(5950, this);
    cmdbaru = ui::tombol(QStringLiteral("cmdbaru"), QStringLiteral("Isi Baru"), this);
    cmdedit = ui::tombol(QStringLiteral("cmdedit"), QStringLiteral("Edit"), this);
    cmdta = ui::tombol(QStringLiteral("cmdta"), QStringLiteral("Tidak Aktif"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* tombol = new QHBoxLayout;
    for (QPushButton* t : {cmdbaru, cmdedit, cmdta})
        tombol->addWidget(t);
    tombol->addStretch();
    tombol->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(kendali::judul(QStringLiteral("DAFTAR GROUP ASSEMBLING"), this));
    tata->addWidget(flexgrid, 1);
    tata->addLayout(tombol);
    resize(560, 460);

    connect(cmdbaru, &QPushButton::clicked, this, &dassembling::isiBaru);
    connect(cmdedit, &QPushButton::clicked, this, &dassembling::edit);
    connect(cmdta, &QPushButton::clicked, this, &dassembling::tidakAktif);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    isi_data();
}

void dassembling::isi_data() { grup_assembling::isi(flexgrid, db_, true); }

namespace {

// Returns the window in its own type, so that the caller can go on with modeBaru() or modeEdit().
// These windows have a parent, and without the Qt::Dialog flag they would be drawn inside it. The
// flag is set before show() because changing window flags hides a widget. Closing the window
// deletes it.
template <class Jendela>
Jendela* bukaDialog(Jendela* w)
{
    w->setWindowFlag(Qt::Dialog);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

}  // namespace

void dassembling::isiBaru() { bukaDialog(new Isigroupassembling(db_, userId_, this))->modeBaru(); }

void dassembling::edit()
{
    // A row that is gone (or none chosen) opens nothing.
    std::optional<assembling::Grup> g;
    try {
        // The group is read again by its `ID` instead of being taken from the grid's texts, so the
        // entry window starts from what is stored now. A failed read also opens nothing.
        g = assembling::bacaGrup(db_, grup_assembling::idTerpilih(flexgrid));
    } catch (const Galat&) {
        return;
    }
    if (g)
        bukaDialog(new Isigroupassembling(db_, userId_, this))->modeEdit(*g);
}

// No mode call follows: groupAssTA loads its list in its constructor.
void dassembling::tidakAktif() { bukaDialog(new groupAssTA(db_, userId_, this)); }

}  // namespace selvantar
