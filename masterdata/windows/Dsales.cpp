/*
 * Shows the salesmen in a table, either as a list of its own or as a picker that hands one of them
 * to the window that opened it. Rows are loaded into `daftar_` and the model in the same order, so
 * one row number serves both. The current row is copied to the hidden `Text1` and `Text2`, and a
 * pick reads those boxes, not the table. At most one picker is registered in a shared pointer,
 * which `buka` reuses and closing clears. Saving or deleting a salesman reloads the rows.
 */
#include "masterdata/windows/Dsales.h"

#include <utility>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/simpan.h"
#include "masterdata/windows/Isisales.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "ui/formulir.h"

namespace selvantar {
namespace {

using ui::kotak;
using ui::label;
using ui::tombol;

// Returned by reference so that callers can replace the pointer as well as read it. As a QPointer
// it turns null by itself when the picker is destroyed along with its opener. Only `buka`
// registers a window here; one built directly through the constructor is not found by `pemilih`.
QPointer<Dsales>& pemilihTerbuka()
{
    static QPointer<Dsales> p;
    return p;
}

// The order counts: `pilih` runs the first button here that is not hidden. The constructor also
// hides, lays out and connects the pick buttons through this array, so a kind left out would have
// a button that does nothing.
constexpr Dsales::Pilih semuaJenis[] = {Dsales::Pilih::Pelanggan, Dsales::Pilih::Penjualan, Dsales::Pilih::Laporan};

}  // namespace

Dsales* Dsales::pemilih() { return pemilihTerbuka().data(); }

Dsales* Dsales::buka(QWidget* pemanggil, Pilih jenis, Penerima penerima, const QString& userId,
                     const QSqlDatabase& db)
{
    Dsales* p = pemilihTerbuka();
    // The flags are passed again because `setParent` with the parent alone would clear them and
    // embed the picker in the opener. Reparenting also hides the widget, which `show` below
    // undoes.
    if (p) {
        // Still loaded (hidden by a pick, or open for another window): shown as it is, and from
        // now on for this opener alone.
        if (p->parentWidget() != pemanggil)
            p->setParent(pemanggil, p->windowFlags());
    } else {
        // The null session is what marks a picker: `userId` then falls back to `userIdPembuka_`,
        // and `setelahSimpan` closes the entry after a save. The constructor loads the rows, so
        // only a new picker reads them here.
        p = new Dsales(db, nullptr, pemanggil);
        p->setWindowFlag(Qt::Dialog);
        p->setAttribute(Qt::WA_DeleteOnClose);
        pemilihTerbuka() = p;
    }
    for (Pilih j : semuaJenis)
        p->tombolPilih(j)->setVisible(j == jenis);
    // A customer or a sale that needs a salesman not yet entered gets one here, without leaving
    // what is typed; a report's filter only chooses among those there are.
    p->Command3->setVisible(jenis != Pilih::Laporan && !userId.isEmpty());
    // Replaces a receiver still waiting from an earlier opening, which will then get no pick.
    p->penerima_ = std::move(penerima);
    p->userIdPembuka_ = userId;
    p->show();
    p->raise();
    p->activateWindow();
    p->ListView1->setFocus();
    return p;
}

Dsales::Dsales(const QSqlDatabase& db, Sesi* sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Dsales"));
    setWindowTitle(QStringLiteral("Pilih Salesman"));

    Label1 = label(QStringLiteral("                          Daftar Salesman"), this, QStringLiteral("Label1"));
    QFont besar = Label1->font();
    besar.setPointSizeF(besar.pointSizeF() * 1.4);
    besar.setBold(true);
    Label1->setFont(besar);
    // The columns must stay in the order in which `isi_data` appends its values: code, name,
    // address.
    model_ = new ModelDaftar(
        {{QStringLiteral("Kode"), 1200}, {QStringLiteral("Nama"), 2400}, {QStringLiteral("Alamat"), 3000}}, this);
    ListView1 = new QTableView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    model_->pasang(ListView1);
    Text1 = kotak(QStringLiteral("Text1"), this, true);
    Text1->hide();
    Text2 = kotak(QStringLiteral("Text2"), this, true);
    Text2->hide();

    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("Isi baru"), this);
    Command3->hide();
    cmdhapus = tombol(QStringLiteral("cmdhapus"), QStringLiteral("Hapus"), this);
    Command2 = tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);
    Command5 = tombol(QStringLiteral("Command5"), QStringLiteral("Lanjutkan Proses Setup"), this);
    // Hidden and disabled are separate states: the opener shows the button, and `setelahSimpan`
    // enables it only if it finds it shown.
    Command5->hide();
    Command5->setEnabled(false);
    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Pilih"), this);
    Command4 = tombol(QStringLiteral("Command4"), QStringLiteral("Pilih"), this);
    Command6 = tombol(QStringLiteral("Command6"), QStringLiteral("Pilih"), this);
    for (Pilih j : semuaJenis)
        tombolPilih(j)->hide();

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addWidget(Command3);
    tombolBawah->addWidget(cmdhapus);
    tombolBawah->addStretch(1);
    for (Pilih j : semuaJenis)
        tombolBawah->addWidget(tombolPilih(j));
    tombolBawah->addWidget(Command5);
    tombolBawah->addWidget(Command2);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Label1);
    tata->addWidget(ListView1, 1);
    tata->addLayout(tombolBawah);
    resize(540, 400);

    ListView1->installEventFilter(this);
    // A view has no selection model until a model is set on it, so this must come after `pasang`.
    connect(ListView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& kini) {
                // The index is invalid when no row is current; its row of -1 must not reach
                // `pindahKe`, which does not check.
                if (kini.isValid())
                    pindahKe(kini.row());
            });
    connect(ListView1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            pilih();
    });
    for (Pilih j : semuaJenis)
        connect(tombolPilih(j), &QPushButton::clicked, this, [this, j] { jalankan(j); });
    connect(Command3, &QPushButton::clicked, this, &Dsales::isiBaru);
    connect(cmdhapus, &QPushButton::clicked, this, &Dsales::hapus);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command5, &QPushButton::clicked, this, [this] {
        emit langkahSetupSelesai();
        close();
    });

    isi_data();
    ui::batasiIsian(this);
}

Isisales* Dsales::isian() const { return isian_; }

QPushButton* Dsales::tombolPilih(Pilih jenis) const
{
    switch (jenis) {
    case Pilih::Pelanggan: return Command1;
    case Pilih::Penjualan: return Command4;
    case Pilih::Laporan: return Command6;
    }
    // Reached only by a value outside the enum, since each kind returns above.
    return Command1;
}

void Dsales::isi_data()
{
    // If the load fails, the table and the hidden boxes keep what they had.
    if (!ui::jalankanAtauLapor(this, [this] { daftar_ = salesman::daftar(db_); }))
        return;
    QVector<QStringList> baris;
    baris.reserve(daftar_.size());
    for (const salesman::Salesman& s : daftar_)
        baris.append({s.kodes, s.namas, s.alamats});
    model_->setel(std::move(baris));
    // With no salesmen the boxes stay empty, which `jalankan` takes as nothing to pick.
    Text1->clear();
    Text2->clear();
    if (!daftar_.isEmpty()) {
        ListView1->setCurrentIndex(model_->index(0, 0));
        // Called directly as well, because the view signals only a change of row and the boxes
        // have just been cleared.
        pindahKe(0);
    }
}

// `baris` must be a valid index of `daftar_`.
void Dsales::pindahKe(int baris)
{
    Text1->setText(daftar_[baris].kodes);
    Text2->setText(daftar_[baris].namas);
}

// Tests `isHidden`, the button's own state, not `isVisible`, which also depends on the window
// being shown. In a plain list all three are hidden, so a double-click does nothing.
void Dsales::pilih()
{
    for (Pilih j : semuaJenis)
        if (!tombolPilih(j)->isHidden()) {
            jalankan(j);
            return;
        }
}

void Dsales::jalankan(Pilih jenis)
{
    // With no salesman listed there is nothing to hand over.
    if (!penerima_ || Text1->text().isEmpty())
        return;
    const Terpilih dipilih{Text1->text(), Text2->text()};
    // Taken out before the call, so a second click finds no receiver, and a receiver that opens
    // the picker again does not have its new one wiped. Both the receiver and the pick are locals,
    // so nothing of this window is needed once it has been closed.
    const Penerima terima = std::exchange(penerima_, nullptr);
    if (jenis == Pilih::Laporan)
        close();
    else
        hide();
    terima(dipilih);
}

void Dsales::isiBaru()
{
    // An entry still open is brought forward with what is typed in it. The signals are connected
    // only on creation, so pressing the button again does not double them.
    if (!isian_) {
        isian_ = new Isisales(db_, userId(), this);
        isian_->setWindowFlag(Qt::Dialog);
        isian_->setAttribute(Qt::WA_DeleteOnClose);
        connect(isian_, &Isisales::disimpan, this, &Dsales::setelahSimpan);
        connect(isian_, &Isisales::ditutup, this, [this] {
            show();
            raise();
        });
    }
    isian_->show();
    isian_->raise();
    isian_->activateWindow();
    isian_->txtkode->setFocus();
}

void Dsales::setelahSimpan(const QString& kode)
{
    if (!Command5->isHidden())
        Command5->setEnabled(true);
    // Must precede the search below, which needs the new salesman in `daftar_`. It selects row 0,
    // and that stands if the code is not found.
    isi_data();
    if (sesi_)
        return;  // the list: its entry stays open for the next salesman
    // The picker: the salesman saved is the one it was opened for, so it stands chosen and the
    // entry closes.
    for (int r = 0; r < daftar_.size(); ++r)
        if (daftar_[r].kodes.compare(kode, Qt::CaseInsensitive) == 0) {
            // Case is ignored, so a reported "s01" still finds a row holding "S01".
            ListView1->setCurrentIndex(model_->index(r, 0));
            pindahKe(r);
        }
    // The pointer is emptied before closing, so a later "Isi baru" makes a new window and does not
    // reuse one about to be deleted.
    if (isian_)
        std::exchange(isian_, nullptr)->close();
    ListView1->setFocus();
}

void Dsales::hapus()
{
    // The row is -1 when nothing is current, as in an empty list.
    const int r = ListView1->currentIndex().row();
    if (r < 0 || r >= daftar_.size())
        return;
    if (!ui::konfirmasi(this, QStringLiteral("Anda yakin ingin menghapus data ini?"), QStringLiteral("Konfirmasi"),
                        ui::Ikon::Tanya))
        return;
    const QString kode = daftar_[r].kodes;
    if (ui::jalankanSimpan(this, db_, userId(),
                           [&](Simpanan& s) { salesman::hapus(s, kode); }, QString()))
        isi_data();
}

bool Dsales::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == ListView1 && kendali::tombolEnter(event)) {
        // Enter picks for the customer entry only, as the list always did.
        if (!Command1->isHidden())
            jalankan(Pilih::Pelanggan);
        // Consumed even when nothing is picked, so Enter does not reach the table.
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

// Hiding after a pick does not come through here, so a hidden picker stays registered for the next
// `buka`.
void Dsales::closeEvent(QCloseEvent* event)
{
    // A closed picker is on its way out: the next opening makes a new one.
    if (pemilihTerbuka() == this)
        pemilihTerbuka() = nullptr;
    kendali::akhiriSetup(this, db_, sesi_);
    if (!Command5->isHidden())
        emit langkahSetupSelesai();
    QWidget::closeEvent(event);
}

}  // namespace selvantar
