/*
 * Shows the banks as a list and runs adding, editing and deleting from it. isi_data reads the
 * banks into daftar_ and fills the grid in the same order, so a grid row number is also an index
 * into daftar_; terpilih relies on that to turn the selection into a bank. Adding and editing
 * share one entry window, whose save signal leads back to isi_data, as a successful delete does.
 */
#include "cashbank/windows/Bank.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "cashbank/windows/Isibank.h"
#include "cashbank/windows/grid_bank.h"
#include "core/simpan.h"
#include "masterdata/windows/kendali.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

Bank::Bank(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Bank"));
    setWindowTitle(QStringLiteral("Daftar Bank"));

    ListView1 = gridbank::buat(this, {QStringLiteral("Kode Bank"), QStringLiteral("Nama Bank"), QStringLiteral("Perkiraan"),
                                      QStringLiteral("Nama Penabung"), QStringLiteral("Nomor Rekening")});

    auto* detail = new QGroupBox(QStringLiteral("Detail Bank"), this);
    txtalamat = ui::kotak(QStringLiteral("txtalamat"), detail, true);
    txttelepon = ui::kotak(QStringLiteral("txttelepon"), detail, true);
    txtfax = ui::kotak(QStringLiteral("txtfax"), detail, true);
    auto* tataDetail = new QGridLayout(detail);
    kendali::BarisIsian barisDetail{tataDetail, detail};
    barisDetail.tambah(QStringLiteral("Alamat"), txtalamat);
    barisDetail.tambah(QStringLiteral("Telepon"), txttelepon);
    barisDetail.tambah(QStringLiteral("Fax"), txtfax);

    cmdisi = ui::tombol(QStringLiteral("cmdisi"), QStringLiteral("Isi Baru"), this);
    cmdkoreksi = ui::tombol(QStringLiteral("cmdkoreksi"), QStringLiteral("Edit"), this);
    cmdhapus = ui::tombol(QStringLiteral("cmdhapus"), QStringLiteral("Hapus"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    auto* tombolBawah = new QHBoxLayout;
    for (QPushButton* t : {cmdisi, cmdkoreksi, cmdhapus, cmdkeluar}) {
        tombolBawah->addWidget(t);
        t->installEventFilter(this);
    }
    kendali::pasangEnterMengklik(cmdisi);
    kendali::pasangEnterMengklik(cmdkeluar);
    tombolBawah->addStretch(1);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(ListView1, 1);
    tata->addWidget(detail);
    tata->addLayout(tombolBawah);
    resize(640, 420);

    connect(ListView1, &QTableWidget::itemSelectionChanged, this, &Bank::tampilkanDetail);
    connect(cmdisi, &QPushButton::clicked, this, &Bank::isiBaru);
    connect(cmdkoreksi, &QPushButton::clicked, this, &Bank::edit);
    connect(cmdhapus, &QPushButton::clicked, this, &Bank::hapus);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    isi_data();
}

void Bank::isi_data()
{
    // Read into a local first, so a failed read leaves daftar_ and the grid as they were, still
    // matching row for row.
    QVector<bank::Bank> semua;
    if (!ui::jalankanAtauLapor(this, [&] { semua = bank::daftar(db_); }))
        return;
    daftar_ = semua;
    gridbank::isi(ListView1, daftar_,
                  [](const bank::Bank& b) { return QStringList{b.kode, b.nama, b.perkiraan, b.penabung, b.noRek}; });
    if (!daftar_.isEmpty())
        ListView1->selectRow(0);
    // Called directly as well, because selecting row 0 raises no selection change when it is
    // already selected.
    tampilkanDetail();
}

Isibank* Bank::isian() const { return isian_.data(); }

// The pointer leads into daftar_ and holds until isi_data next replaces the list. A row beyond
// daftar_ gives null.
const bank::Bank* Bank::terpilih() const
{
    const QList<QTableWidgetItem*> pilih = ListView1->selectedItems();
    if (pilih.isEmpty())
        return nullptr;
    const int r = pilih.first()->row();
    return r < daftar_.size() ? &daftar_[r] : nullptr;
}

void Bank::tampilkanDetail()
{
    // With no row selected the details stay as they were.
    if (const bank::Bank* b = terpilih()) {
        txtalamat->setText(b->alamat);
        txttelepon->setText(b->telepon);
        txtfax->setText(b->fax);
    }
}

// Inside an MDI area the parent is a QMdiSubWindow; hiding just this widget would leave its frame
// standing.
QWidget* Bank::bingkai()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

// isian_ is a QPointer, so it turns null by itself once the closed window is deleted, and the next
// call builds a fresh one. Until then both commands get the same window, its signals connected
// once.
Isibank* Bank::bukaIsian()
{
    if (!isian_) {
        isian_ = new Isibank(db_, sesi_.userId, this);
        // A top-level window, so that isiBaru can hide this list, its parent, without hiding the
        // entry too.
        isian_->setWindowFlag(Qt::Dialog);
        isian_->setAttribute(Qt::WA_DeleteOnClose);
        connect(isian_, &Isibank::disimpan, this, &Bank::isi_data);
        connect(isian_, &Isibank::keluar, this, [this] {
            kendali::tampilkanJendela(this);
            ListView1->setFocus();
        });
    }
    return isian_;
}

void Bank::isiBaru()
{
    Isibank* w = bukaIsian();
    if (!w->modeBaru()) {
        kendali::tampilkanJendela(w);  // its unsaved bank kept, in front
        return;
    }
    // Hidden once modeBaru has accepted, so a refusal leaves the list on screen; the entry's
    // keluar signal brings it back.
    bingkai()->hide();
    kendali::tampilkanJendela(w);
    w->kode->setFocus();
}

void Bank::edit()
{
    const bank::Bank* b = terpilih();
    if (!b)
        return;
    Isibank* w = bukaIsian();
    if (!w->modeEdit(*b)) {
        kendali::tampilkanJendela(w);
        return;
    }
    kendali::tampilkanJendela(w);
    w->nama->setFocus();
}

void Bank::hapus()
{
    const bank::Bank* b = terpilih();
    if (!b || !ui::konfirmasi(this, QStringLiteral("Anda yakin ingin menghapus data ini?")))
        return;
    // The delete gets its own copy of the bank as it was listed, not a pointer into daftar_, which
    // isi_data replaces after success.
    const bank::Bank dibaca = *b;
    if (ui::jalankanSimpan(this, db_, sesi_.userId, [&](Simpanan& s) { bank::hapus(s, dibaca); }, QString()))
        isi_data();
}

// Left and Right move the focus along the button row without wrapping. Right on cmdkoreksi (index
// 1) goes to cmdhapus (2); on cmdkeluar (3) the target 4 is out of range, so the focus stays. The
// key is consumed in both cases, which keeps Qt's own arrow-key navigation from moving the focus
// elsewhere.
bool Bank::eventFilter(QObject* objek, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        const QList<QPushButton*> urutan = {cmdisi, cmdkoreksi, cmdhapus, cmdkeluar};
        const int i = urutan.indexOf(static_cast<QPushButton*>(objek));
        if (i >= 0 && (k == Qt::Key_Right || k == Qt::Key_Left)) {
            const int ke = k == Qt::Key_Right ? i + 1 : i - 1;
            if (ke >= 0 && ke < urutan.size())
                urutan[ke]->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
