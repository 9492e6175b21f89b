#include "masterdata/windows/kendali.h"

#include <algorithm>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "masterdata/kode.h"
#include "ui/kontrol.h"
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

QPushButton* tombolPilih(const QString& nama, QWidget* induk)
{
    QPushButton* t = ui::tombol(nama, QStringLiteral("Pilih"), induk);
    t->hide();
    return t;
}

PencarianPemilih susunPemilih(QWidget* pemilih, QTableView* grid, const QString& judul, const QString& namaTeks,
                              const QString& namaCari, QPushButton* kiri, const QList<QPushButton*>& pilihan,
                              QPushButton* keluar, const std::function<void(int)>& pindah,
                              const std::function<void()>& pilih)
{
    auto* bingkai = new QGroupBox(pemilih);
    PencarianPemilih c;
    c.teks = ui::kotak(namaTeks, bingkai);
    c.kode = opsi(QStringLiteral("Option1"), QStringLiteral("Berdasar Kode"), bingkai);
    c.nama = opsi(QStringLiteral("Option2"), QStringLiteral("Berdasar Nama"), bingkai);
    c.nama->setChecked(true);
    c.cari = ui::tombol(namaCari, QStringLiteral("Mulai cari"), bingkai);
    c.cari->setEnabled(false);

    auto* tataCari = new QVBoxLayout(bingkai);
    auto* barisTeks = new QHBoxLayout;
    barisTeks->addWidget(ui::label(judul, bingkai));
    barisTeks->addWidget(c.teks, 1);
    barisTeks->addWidget(c.cari);
    tataCari->addLayout(barisTeks);
    auto* barisCara = new QHBoxLayout;
    barisCara->addWidget(c.kode);
    barisCara->addWidget(c.nama);
    barisCara->addStretch(1);
    tataCari->addLayout(barisCara);

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addWidget(kiri);
    tombolBawah->addStretch(1);
    for (QPushButton* t : pilihan)
        tombolBawah->addWidget(t);
    tombolBawah->addWidget(keluar);

    auto* tata = new QVBoxLayout(pemilih);
    tata->addWidget(grid, 1);
    tata->addWidget(bingkai);
    tata->addLayout(tombolBawah);

    // Tab (and Space on the grid) goes from the list to the search, then to the buttons.
    QList<QWidget*> urutan = {grid, c.teks, c.cari, c.kode, c.nama, kiri};
    for (QPushButton* t : pilihan)
        urutan.append(t);
    urutan.append(keluar);
    for (int i = 1; i < urutan.size(); ++i)
        QWidget::setTabOrder(urutan[i - 1], urutan[i]);

    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, pemilih,
                     [pindah](const QModelIndex& kini) {
                         if (kini.isValid())
                             pindah(kini.row());
                     });
    QObject::connect(grid, &QAbstractItemView::doubleClicked, pemilih, [pilih](const QModelIndex& i) {
        if (i.isValid())
            pilih();
    });
    QPushButton* cari = c.cari;
    QObject::connect(c.teks, &QLineEdit::textChanged, cari, [cari](const QString& t) { cari->setEnabled(!t.isEmpty()); });
    return c;
}

}  // namespace selvantar::kendali
