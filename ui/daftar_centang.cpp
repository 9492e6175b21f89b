/*
 * A table of tickable rows held in a QStandardItemModel, filled from a query and then sorted,
 * searched and totalled in memory. The cell texts are the data: totals, search and ticked rows all
 * read back what is shown, not the query's values. diam_ mutes centangBerubah during bulk changes,
 * and barisTerakhir_ with teksTerakhir_ carries a search from one call to the next, so whatever
 * reorders or replaces rows has to reset barisTerakhir_.
 */
#include "ui/daftar_centang.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/angka.h"
#include "core/sql.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"

namespace selvantar::ui {

DaftarCentang::DaftarCentang(const QStringList& judul, QWidget* induk) : QTableView(induk)
{
    model_.setHorizontalHeaderLabels(judul);
    setModel(&model_);
    // Headings and stored values read whole ("Nama Pelanggan", not cut to "Nama Pelanggar").
    kolomMengikutiIsi(this);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DaftarCentang::urutkan);
    // itemChanged also fires for text rewritten by setTeks, hence the test for the tick column.
    connect(&model_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (!diam_ && item->column() == 0)
            emit centangBerubah();
    });
}

void DaftarCentang::kosongkan()
{
    // Removes rows only; clearing the whole model would drop the headings too. arahUrut_ can stay
    // as it is, because with kolomUrut_ at -1 the next sort starts ascending.
    model_.removeRows(0, model_.rowCount());
    kolomUrut_ = -1;
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    barisTerakhir_ = -1;
    teksTerakhir_.clear();
}

void DaftarCentang::isi(QSqlQuery& q, const QSet<int>& kolomAngka)
{
    // Filling emits no centangBerubah, so a caller that shows totals has to refresh them
    // afterwards.
    diam_ = true;
    kosongkan();
    // Query columns beyond the headings are dropped. Headings beyond the query get no item, and
    // teks returns an empty string for them.
    const int kolom = qMin(q.record().count(), model_.columnCount());
    while (sql::lanjut(q)) {
        QList<QStandardItem*> baris;
        for (int k = 0; k < kolom; ++k) {
            const QVariant v = q.value(k);
            auto* item = new QStandardItem(kolomAngka.contains(k) ? angka::standar(v.toDouble())
                                           : v.isNull()          ? QString()
                                                                 : v.toString());
            if (kolomAngka.contains(k))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (k == 0) {
                item->setCheckable(true);
                item->setCheckState(Qt::Checked);
            }
            baris << item;
        }
        model_.appendRow(baris);
    }
    diam_ = false;
}

QString DaftarCentang::teks(int baris, int kolom) const
{
    const QStandardItem* item = model_.item(baris, kolom);
    return item ? item->text() : QString();
}

void DaftarCentang::setTeks(int baris, int kolom, const QString& teks)
{
    if (QStandardItem* item = model_.item(baris, kolom))
        item->setText(teks);
}

bool DaftarCentang::dicentang(int baris) const
{
    const QStandardItem* item = model_.item(baris, 0);
    return item && item->checkState() == Qt::Checked;
}

// Called on its own, a real change of state goes through itemChanged and so emits centangBerubah.
void DaftarCentang::setCentang(int baris, bool centang)
{
    if (QStandardItem* item = model_.item(baris, 0))
        item->setCheckState(centang ? Qt::Checked : Qt::Unchecked);
}

void DaftarCentang::setSemuaCentang(bool centang)
{
    // Muted so that listeners recompute once, by the emit at the end, and not once per row.
    diam_ = true;
    for (int b = 0; b < model_.rowCount(); ++b)
        setCentang(b, centang);
    diam_ = false;
    emit centangBerubah();
}

int DaftarCentang::jumlahDicentang() const
{
    int n = 0;
    for (int b = 0; b < model_.rowCount(); ++b)
        n += dicentang(b) ? 1 : 0;
    return n;
}

// Parses the displayed text, so a cell rewritten by setTeks counts with its new value.
double DaftarCentang::jumlahKolom(int kolom) const
{
    double total = 0;
    for (int b = 0; b < model_.rowCount(); ++b)
        if (dicentang(b))
            total += angka::baca(teks(b, kolom));
    return total;
}

QList<QStringList> DaftarCentang::barisDicentang() const
{
    QList<QStringList> hasil;
    for (int b = 0; b < model_.rowCount(); ++b) {
        if (!dicentang(b))
            continue;
        QStringList baris;
        for (int k = 0; k < model_.columnCount(); ++k)
            baris << teks(b, k);
        hasil << baris;
    }
    return hasil;
}

void DaftarCentang::urutkan(int kolom)
{
    // Clicking column 2 three times gives ascending, descending, ascending; moving to column 4
    // starts at ascending again.
    arahUrut_ = kolom == kolomUrut_ && arahUrut_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    kolomUrut_ = kolom;
    // Items compare by their shown text.
    model_.sort(kolom, arahUrut_);
    horizontalHeader()->setSortIndicator(kolom, arahUrut_);
    // Rows have moved, so the last hit's number no longer points at it; the next search starts at
    // the top.
    barisTerakhir_ = -1;
}

// With hits on rows 2 and 5, repeated calls give 2, then 5, then Habis, then 2 again. The column
// is not remembered: the same text with another column continues from the last hit. An empty text
// matches every row.
DaftarCentang::Cari DaftarCentang::cari(const QString& teks, int kolom)
{
    const bool lanjut = teks == teksTerakhir_ && barisTerakhir_ >= 0;
    teksTerakhir_ = teks;
    for (int b = lanjut ? barisTerakhir_ + 1 : 0; b < model_.rowCount(); ++b) {
        if (!this->teks(b, kolom).contains(teks, Qt::CaseInsensitive))
            continue;
        barisTerakhir_ = b;
        clearSelection();
        selectRow(b);
        scrollTo(model_.index(b, 0));
        setFocus();
        return Cari::Ketemu;
    }
    barisTerakhir_ = -1;
    return lanjut ? Cari::Habis : Cari::TidakAda;
}

void DaftarCentang::cariAtauLapor(const QString& teks, int kolom)
{
    if (jumlahBaris() == 0)
        return;
    // Habis and TidakAda get the same message; after Habis, another Enter wraps to the top.
    if (cari(teks, kolom) != Cari::Ketemu)
        pesan(this, QStringLiteral("Data tidak ditemukan"), judulBawaan());
}

// The layout is returned without a parent, so the caller must add it to one; induk is passed on to
// the label alone.
QHBoxLayout* barisPilihCari(QCheckBox* pilihSemua, QLineEdit* cari, QWidget* induk)
{
    auto* baris = new QHBoxLayout;
    baris->addWidget(pilihSemua);
    baris->addStretch();
    baris->addWidget(label(QStringLiteral("Cari Data :"), induk));
    baris->addWidget(cari);
    return baris;
}

}  // namespace selvantar::ui
