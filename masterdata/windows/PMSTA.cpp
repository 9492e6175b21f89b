/*
 * Lists inactive suppliers and makes the selected one active again. The full list and the search
 * both end in muat, which replaces the rows and selects the first, so the button has a row to act
 * on. Reactivating saves, reloads the full list and then emits diaktifkan for whoever shows the
 * active suppliers.
 */
#include "masterdata/windows/PMSTA.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/simpan.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using ui::kotak;
using ui::label;
using ui::tombol;

PMSTA::PMSTA(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : QWidget(induk), db_(db), userId_(userId)
{
    setObjectName(QStringLiteral("PMSTA"));
    setWindowTitle(QStringLiteral("Pemasok Tidak Aktif"));

    model_ = new ModelDaftar({{QStringLiteral("Kode"), 1200}, {QStringLiteral("Nama pemasok"), 3180}}, this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    model_->pasang(flexgrid);

    Text3 = kotak(QStringLiteral("Text3"), this);
    Option1 = kendali::opsi(QStringLiteral("Option1"), QStringLiteral("Berdasar Kode"), this);
    Option2 = kendali::opsi(QStringLiteral("Option2"), QStringLiteral("Berdasar Nama"), this);
    // Name search is the default; cari tests just Option1 and takes the other choice as a search
    // by name.
    Option2->setChecked(true);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("Mulai cari"), this);
    // The search box starts empty and textChanged does not fire until it changes, so the button's
    // first state is set by hand.
    Command3->setEnabled(false);
    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Aktifkan lagi"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* cari = new QGridLayout;
    cari->addWidget(label(QStringLiteral("Tulis yang dicari"), this), 0, 0);
    cari->addWidget(Text3, 0, 1, 1, 2);
    cari->addWidget(Option1, 1, 1);
    cari->addWidget(Option2, 1, 2);
    cari->addWidget(Command3, 0, 3);

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addWidget(Command1);
    tombolBawah->addStretch(1);
    tombolBawah->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(flexgrid, 1);
    tata->addLayout(cari);
    tata->addLayout(tombolBawah);
    resize(420, 420);

    Text3->installEventFilter(this);
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Command3->setEnabled(!t.isEmpty()); });
    connect(Command3, &QPushButton::clicked, this, &PMSTA::cari);
    connect(Command1, &QPushButton::clicked, this, &PMSTA::aktifkan);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // Comes last because filling the list needs the model and the grid to exist.
    isi_data();
}

// Row order follows the given list, with the code in column 0, where aktifkan reads it. An empty
// list selects nothing.
void PMSTA::muat(const QVector<pemasok::Pemasok>& daftar)
{
    QVector<QStringList> baris;
    baris.reserve(daftar.size());
    for (const pemasok::Pemasok& p : daftar)
        baris.append({p.kode, p.nama});
    model_->setel(std::move(baris));
    if (model_->rowCount() > 0)
        flexgrid->setCurrentIndex(model_->index(0, 0));
}

void PMSTA::isi_data()
{
    // The rows are replaced inside the guarded call, so a read that throws is reported and the
    // previous rows stay.
    ui::jalankanAtauLapor(this, [this] { muat(pemasok::daftar(db_, false)); });
}

void PMSTA::cari()
{
    const pemasok::Cari cara = Option1->isChecked() ? pemasok::Cari::Kode : pemasok::Cari::Nama;
    // Without a result the grid and the focus stay as they are; with one, focus moves to the grid
    // so the arrow keys work on the hits.
    if (auto hasil = kendali::cariPemasok(db_, false, cara, Text3)) {
        muat(*hasil);
        flexgrid->setFocus();
    }
}

void PMSTA::aktifkan()
{
    // With no current row the index is invalid and its row is -1, which the range test catches
    // together with an empty list.
    const int r = flexgrid->currentIndex().row();
    if (r < 0 || r >= model_->rowCount()) {
        ui::pesan(this, QStringLiteral("Tidak ada data !"), QCoreApplication::applicationName());
        return;
    }
    const QString kode = model_->teks(r, 0);
    if (!ui::jalankanSimpan(this, db_, userId_, [&](Simpanan& s) { pemasok::aktifkan(s, kode); }, QString()))
        return;
    // Reloads the full list even after a search, so the reactivated supplier drops out and the
    // search hits give way to all inactive ones.
    isi_data();
    emit diaktifkan();
}

// Enter in the search box starts the search. It is swallowed even when the box is empty, so it
// matches the disabled button and goes no further.
bool PMSTA::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == Text3 && kendali::tombolEnter(event)) {
        if (!Text3->text().isEmpty())
            cari();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
