/*
 * Lists the inactive items in a grid, narrows them by code or name, and makes the current one
 * active again. Both the full list and a search result pass through `muat`, which replaces the
 * model's rows and puts the cursor on the first. `aktifkan` takes the item's code from that model
 * row, then rereads the list and announces the change through `BeritaBarang`. Database steps run
 * inside `ui::jalankanAtauLapor` or `kendali::simpanBarang`, and a false result ends the action
 * before it touches the grid.
 */
#include "masterdata/windows/DBTA.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/simpan.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "ui/formulir.h"

namespace selvantar {

using ui::kotak;
using ui::label;
using ui::tombol;

DBTA::DBTA(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("DBTA"));
    setWindowTitle(QStringLiteral("Barang Tidak Aktif"));

    Label1 = label(QStringLiteral("Daftar Barang Tidak Aktif"), this, QStringLiteral("Label1"));
    QFont besar = Label1->font();
    besar.setPointSizeF(besar.pointSizeF() * 1.4);
    besar.setBold(true);
    Label1->setFont(besar);

    // The column order is shared knowledge: `muat` fills status, code, name in this order and
    // `aktifkan` reads the code from column 1. Status has width 0.
    model_ = new ModelDaftar(
        {{QStringLiteral("Status"), 0}, {QStringLiteral("Kode"), 1250}, {QStringLiteral("Nama Barang"), 3300}}, this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    model_->pasang(flexgrid);

    auto* frameCari = new QGroupBox(QStringLiteral("Mencari Data"), this);
    Text2 = kotak(QStringLiteral("Text2"), frameCari);
    auto* frameMetode = new QGroupBox(QStringLiteral("Metode Pencarian"), frameCari);
    Option1 = kendali::opsi(QStringLiteral("Option1"), QStringLiteral("Berdasarkan Kode"), frameMetode);
    Option2 = kendali::opsi(QStringLiteral("Option2"), QStringLiteral("Berdasarkan Nama"), frameMetode);
    // Name search is the default. `cari` tests `Option1` alone, so whatever is not a code search
    // is a name search.
    Option2->setChecked(true);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("Mulai cari"), frameCari);
    // `Text2` starts empty, and `textChanged` does not fire until the text changes, so the button
    // has to start disabled here.
    Command3->setEnabled(false);
    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Aktifkan lagi"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* metode = new QHBoxLayout(frameMetode);
    metode->addWidget(Option1);
    metode->addWidget(Option2);
    auto* cari = new QGridLayout(frameCari);
    cari->addWidget(label(QStringLiteral("Tulis yang dicari"), frameCari), 0, 0);
    cari->addWidget(Text2, 0, 1);
    cari->addWidget(Command3, 0, 2);
    cari->addWidget(frameMetode, 1, 0, 1, 3);

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addWidget(Command1);
    tombolBawah->addStretch(1);
    tombolBawah->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Label1);
    tata->addWidget(flexgrid, 1);
    tata->addWidget(frameCari);
    tata->addLayout(tombolBawah);
    resize(460, 460);

    // The filter handles keys for these four widgets only. The casts give the braced list one
    // element type.
    for (QObject* o : {static_cast<QObject*>(Text2), static_cast<QObject*>(flexgrid),
                       static_cast<QObject*>(Option1), static_cast<QObject*>(Option2)})
        o->installEventFilter(this);
    // The text is not trimmed, so a single blank already enables the button. Enter in `Text2`
    // calls `cari` directly and does not depend on this state.
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& t) { Command3->setEnabled(!t.isEmpty()); });
    connect(Command3, &QPushButton::clicked, this, &DBTA::cari);
    connect(Command1, &QPushButton::clicked, this, &DBTA::aktifkan);
    connect(flexgrid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            aktifkan();
    });
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // The first fill needs the model, the grid and the connections, so it comes after them.
    isi_data();
    ui::batasiIsian(this);
}

void DBTA::muat(const QVector<barang::BarisBarang>& daftar)
{
    QVector<QStringList> baris;
    baris.reserve(daftar.size());
    for (const barang::BarisBarang& b : daftar)
        baris.append({b.status, b.kode, b.nama});
    model_->setel(std::move(baris));
    // The cursor goes to the code column because the status column has no width. With no rows it
    // is not set, and `aktifkan` checks the row itself.
    if (model_->rowCount() > 0)
        flexgrid->setCurrentIndex(model_->index(0, 1));
}

void DBTA::isi_data()
{
    // The read is evaluated before `muat` is entered, so when it throws the rows already shown
    // stay.
    ui::jalankanAtauLapor(this, [this] { muat(barang::daftarTidakAktif(db_)); });
}

void DBTA::cari()
{
    const barang::CariBarang cara = Option1->isChecked() ? barang::CariBarang::Kode : barang::CariBarang::Nama;
    // Filled inside the lambda and examined after it, which keeps a failed read (return at once)
    // apart from a search that found nothing (message below).
    QVector<barang::BarisBarang> hasil;
    if (!ui::jalankanAtauLapor(this, [&] { hasil = barang::cariTidakAktif(db_, cara, Text2->text()); }))
        return;
    // The earlier rows stay in the grid. The search text is selected so that the next typing
    // replaces it.
    if (hasil.isEmpty()) {
        ui::pesan(this, QStringLiteral("Data Tidak Ditemukan!"), ui::judulBawaan());
        Text2->setFocus();
        Text2->selectAll();
        return;
    }
    muat(hasil);
    // With the focus on the list, Enter now activates the item found instead of searching again.
    flexgrid->setFocus();
}

void DBTA::aktifkan()
{
    // Without a current cell the index is invalid and its row is -1, which the check below turns
    // into the message.
    const int r = flexgrid->currentIndex().row();
    if (r < 0 || r >= model_->rowCount()) {
        ui::pesan(this, QStringLiteral("Tidak ada data !"), ui::judulBawaan());
        return;
    }
    // Copied before the save, because `isi_data` replaces the rows it came from.
    const QString kode = model_->teks(r, 1);
    if (!kendali::simpanBarang(this, db_, sesi_.userId, [&](Simpanan& s) { barang::aktifkan(s, kode); }))
        return;
    // Reads the whole inactive list again, so a search result is replaced by the full list. The
    // announcement follows, for other windows that show items.
    isi_data();
    BeritaBarang::berubah();
}

bool DBTA::eventFilter(QObject* objek, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes the key, so the widget does not act on it as well.
        if (objek == Text2 && kendali::tombolEnter(event)) {
            cari();
            return true;
        }
        if (objek == flexgrid && kendali::tombolEnter(event)) {
            aktifkan();
            return true;
        }
        // Escape in the grid asks for the item list to come forward before this window closes.
        // Escape in the other widgets is passed on.
        if (objek == flexgrid && k == Qt::Key_Escape) {
            BeritaBarang::mintaDaftar();
            close();
            return true;
        }
        // Space picks the search method and takes the user straight back to the search box to
        // type.
        if ((objek == Option1 || objek == Option2) && k == Qt::Key_Space) {
            static_cast<QRadioButton*>(objek)->setChecked(true);
            Text2->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
