/*
 * Builds the seven-tab report list and keeps `kode_laporan`, the code "Tampilkan" runs, in step
 * with the chosen row. Choosing a tab refills its model from the database, sets the code to the
 * group's first one and selects its row; from then on a change of row reaches `pilihBaris`, which
 * copies the code out of the model. `Tampilkan` passes the window and that code to the dispatcher.
 * A tab's group, model and grid share one index, 0 to 6, so the three arrays must keep the same
 * order.
 */
#include "reports/windows/Laporan.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "core/sql.h"
#include "reports/daftar_laporan.h"
#include "reports/windows/pengirim.h"
#include "ui/baris_aktif.h"
#include "ui/kontrol.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {
const QString kJudulKolom = QStringLiteral("                                     JENIS LAPORAN");
const QString kLabelTab = QStringLiteral("                             Daftar Laporan");
}  // namespace

// The rows of one tab: the hidden code and the title; a code that would do nothing is greyed.
class Laporan::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void isi(const QSqlDatabase& db, const reports::Kelompok& k)
    {
        // A model reset makes the view forget its current row and selection, which is why
        // `pilihTab` selects a row only after the refill.
        beginResetModel();
        baris_.clear();
        QSqlQuery q = sql::jalankan(db, reports::perintahKelompok(k));
        while (sql::lanjut(q))
            baris_.append({q.value(0).toString(), q.value(1).toString()});
        endResetModel();
    }
    // A row outside the list, such as -1 or row 0 of an empty group, gives an empty code instead
    // of an out-of-range read.
    QString kode(int r) const { return r >= 0 && r < baris_.size() ? baris_[r].first : QString(); }
    // Gives the first row holding the code, should it occur twice, or -1, on which `pilihTab`
    // clears the selection.
    int cari(const QString& kode) const
    {
        for (int r = 0; r < baris_.size(); ++r)
            if (baris_[r].first == kode)
                return r;
        return -1;
    }

    // The table is flat: a valid parent is a cell, and cells have no children, so both counts are
    // 0 for it.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(baris_.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& i, int peran) const override
    {
        const auto& [kode, judul] = baris_[i.row()];
        if (peran == Qt::DisplayRole)
            return i.column() == 0 ? kode : judul;
        // Only the text colour changes: the row can still be selected, and its code still reaches
        // the dispatcher.
        if (peran == Qt::ForegroundRole && !reports_ui::bisaDikirim(kode))
            return QColor(Qt::gray);
        return {};
    }
    QVariant headerData(int bagian, Qt::Orientation arah, int peran) const override
    {
        if (arah == Qt::Horizontal && peran == Qt::DisplayRole)
            return bagian == 1 ? kJudulKolom : QString();
        return {};
    }

private:
    QList<QPair<QString, QString>> baris_;
};

Laporan::Laporan(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), utama_(ui::jendelaUtama(induk) ? induk : nullptr), bingkai_(db)
{
    setWindowTitle(QStringLiteral("Daftar Laporan"));
    auto* tata = new QVBoxLayout(this);
    Label8 = ui::label(QStringLiteral("Daftar Laporan"), this, QStringLiteral("Label8"));
    tata->addWidget(Label8);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    tata->addWidget(SSTab1);

    const auto& kelompok = reports::kelompokLaporan();
    for (int t = 0; t < 7; ++t) {
        auto* halaman = new QWidget(SSTab1);
        auto* isi = new QVBoxLayout(halaman);
        isi->addWidget(ui::label(kLabelTab, halaman));
        QTableView* g = new QTableView(halaman);
        g->setObjectName(kelompok[t].grid);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Tab leaves the list for "Tampilkan"; the arrows walk the reports.
        g->setTabKeyNavigation(false);
        g->verticalHeader()->hide();
        // The grid owns its model as Qt parent; `model_` only points to it, so it is valid as long
        // as the grid lives.
        model_[t] = new Model(g);
        g->setModel(model_[t]);
        g->setColumnHidden(0, true);
        g->setColumnWidth(1, 5000 / 15);  // twips at 15 to the pixel
        g->horizontalHeader()->setStretchLastSection(true);
        if (t == 1)
            g->setToolTip(QStringLiteral(" Pilih salah satu laporan berikut, kemudian tekan tombol TAMPILKAN"));
        ui::ikutiBarisAktif(g, [this, t](int baris) { pilihBaris(t, baris); });
        // The row is chosen again before the run, so the double-clicked report is the one that
        // opens, whatever row was current before.
        connect(g, &QTableView::doubleClicked, this, [this, t](const QModelIndex& i) {
            if (i.isValid())
                pilihBaris(t, i.row());
            Tampilkan();
        });
        // The disabled, greyed grid of a group the login does not grant; it is still filled.
        if (!reports::bolehKelompok(sesi_, kelompok[t])) {
            g->setEnabled(false);
            QPalette p = g->palette();
            // Without a colour group, `setColor` changes the active, inactive and disabled text
            // alike. Rows for which the model gives its own grey keep that.
            p.setColor(QPalette::Text, palette().color(QPalette::Inactive, QPalette::PlaceholderText));
            g->setPalette(p);
        }
        flexgrid[t] = g;
        isi->addWidget(g);
        SSTab1->addTab(halaman, kelompok[t].tab);
    }

    auto* bawah = new QHBoxLayout;
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Tampilkan"), this);
    Command1->setToolTip(QStringLiteral(" Tombol untuk menampilkan laporan"));
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->setValue(0);
    P1->hide();  // shown only while a report works with it (the receivable ageing)
    bawah->addWidget(Command1);
    bawah->addWidget(Command2);
    bawah->addWidget(P1, 1);
    tata->addLayout(bawah);
    resize(520, 460);

    connect(Command1, &QPushButton::clicked, this, &Laporan::Tampilkan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    // Adding the first page already made tab 0 current, so connecting earlier would have filled it
    // during construction and again here. Now tab 0 is filled once by hand, and the signal covers
    // later changes.
    pilihTab(0);
    connect(SSTab1, &QTabWidget::currentChanged, this, &Laporan::pilihTab);
}

void Laporan::isiGrid(int tab)
{
    ui::jalankanAtauLapor(this, [&] { model_[tab]->isi(db_, reports::kelompokLaporan()[tab]); });
    flexgrid[tab]->setColumnHidden(0, true);
}

void Laporan::pilihTab(int tab)
{
    // QTabWidget sends -1 when it has no current page, and that must not index the arrays.
    if (tab < 0 || tab >= 7)
        return;
    isiGrid(tab);
    const reports::Kelompok& k = reports::kelompokLaporan()[tab];
    // Set before the row is looked up: if the table has no such row, nothing is highlighted but
    // the code stays chosen.
    kode_laporan = k.kodeAwal;
    // The highlighted row is the one that runs: the tab's first code.
    const int r = model_[tab]->cari(k.kodeAwal);
    if (r >= 0)
        flexgrid[tab]->selectRow(r);
    else
        flexgrid[tab]->clearSelection();
}

void Laporan::pilihBaris(int tab, int baris) { kode_laporan = model_[tab]->kode(baris); }

void Laporan::Tampilkan() { reports_ui::kirimLaporan(*this, kode_laporan); }

}  // namespace selvantar
