#include "masterdata/windows/kendali.h"

#include <algorithm>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

#include "masterdata/kode.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar::kendali {

int lebarTwip(const QWidget* w, int twip)
{
    const double skala = std::max(1.0, w->fontMetrics().horizontalAdvance(QStringLiteral("0123456789")) / 60.0);
    return static_cast<int>(twip / 15 * skala);
}

void aturGrid(QTableView* grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

bool tombolEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<const QKeyEvent*>(event)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

bool meninggalkan(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason alasan = static_cast<const QFocusEvent*>(event)->reason();
    return alasan != Qt::ActiveWindowFocusReason && alasan != Qt::PopupFocusReason;
}

void tolakKode(QLineEdit* kotakKode)
{
    ui::pesan(kotakKode->window(), kode::pesanDipakai(), kode::judulDipakai());
    kotakKode->setFocus();
}

std::optional<QVector<pemasok::Pemasok>> cariPemasok(const QSqlDatabase& db, bool aktif, pemasok::Cari cara,
                                                     QLineEdit* teksCari)
{
    QVector<pemasok::Pemasok> hasil;
    if (!ui::jalankanAtauLapor(teksCari->window(),
                               [&] { hasil = pemasok::daftar(db, aktif, cara, teksCari->text()); }))
        return std::nullopt;
    if (hasil.isEmpty()) {
        ui::pesan(teksCari->window(), QStringLiteral("Data Tidak Ditemukan!"), QCoreApplication::applicationName());
        teksCari->selectAll();
        teksCari->setFocus();
        return std::nullopt;
    }
    return hasil;
}

}  // namespace selvantar::kendali
