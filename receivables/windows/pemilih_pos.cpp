/*
 * Fills a grid with a partner's open receivables or payables and hands one chosen row to a
 * callback. The rows are held twice in the same order, as records in daftar_ and as texts in the
 * model, so a view row number indexes both. The opener goes through gantikan, which silences and
 * closes the earlier chooser before it shows the new one. pilih checks the current row against the
 * return's rest, then gives up the receiver, closes and calls it, so a chooser delivers at most
 * one pick.
 */
#include "receivables/windows/pemilih_pos.h"

#include <utility>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/angka.h"
#include "masterdata/pelanggan.h"
#include "masterdata/pemasok.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

// The signals are connected before isi runs, so selecting the first row there already goes through
// pindahKe.
PemilihPos::PemilihPos(const QSqlDatabase& db, const Bentuk& bentuk, const QString& kodeMitra, double sisaRetur,
                       Penerima penerima, QWidget* induk)
    : QWidget(induk), bentuk_(bentuk), db_(db), sisaRetur_(sisaRetur), penerima_(std::move(penerima))
{
    setObjectName(bentuk_.nama);
    setWindowTitle(bentuk_.judul);

    QVector<ModelDaftar::Kolom> kolom{{QString(), 0},
                                      {QStringLiteral("Nomor"), bentuk_.lebarNomor},
                                      {QStringLiteral("Jumlah"), bentuk_.lebarJumlah, true},
                                      {QString(), 0},
                                      {QString(), 0}};
    if (bentuk_.keterangan)
        kolom.append({QString(), 1600});
    model_ = new ModelDaftar(std::move(kolom), this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    model_->pasang(flexgrid);

    QLineEdit** holder[] = {&Text1, &Text2, &Text3, &Text4};
    for (int i = 0; i < 4; ++i) {
        *holder[i] = ui::kotak(QStringLiteral("Text%1").arg(i + 1), this, true);
        (*holder[i])->hide();
    }
    cmdpilih = ui::tombol(QStringLiteral("cmdpilih"), QStringLiteral("Pilih"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addStretch(1);
    tombolBawah->addWidget(cmdpilih);
    tombolBawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(flexgrid, 1);
    tata->addLayout(tombolBawah);
    resize(bentuk_.keterangan ? 420 : 340, 300);

    flexgrid->installEventFilter(this);
    // The selection model comes with the model, so this connection has to follow pasang; a later
    // change of model would leave it on the old one.
    connect(flexgrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& kini) {
                if (kini.isValid())
                    pindahKe(kini.row());
            });
    connect(flexgrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            pilih();
    });
    connect(cmdpilih, &QPushButton::clicked, this, &PemilihPos::pilih);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    isi(kodeMitra);
}

void PemilihPos::gantikan(QPointer<PemilihPos>& terbuka, PemilihPos* baru)
{
    if (PemilihPos* lama = terbuka.data()) {
        // Without its receiver the earlier chooser can deliver nothing more. Its closeEvent
        // empties the slot, which is why baru is stored only afterwards.
        lama->penerima_ = nullptr;
        lama->close();
    }
    baru->setWindowFlag(Qt::Dialog);
    baru->setAttribute(Qt::WA_DeleteOnClose);
    baru->terbuka_ = &terbuka;
    terbuka = baru;
    baru->show();
    baru->raise();
    baru->activateWindow();
    baru->flexgrid->setFocus();
}

void PemilihPos::isi(const QString& kodeMitra)
{
    // The partner records read the open items, by date and then number, for both sides.
    const bool berhasil = ui::jalankanAtauLapor(this, [&] {
        if (bentuk_.sisi == pos_terbuka::Sisi::Piutang) {
            for (const pelanggan::PiutangTerbuka& p : pelanggan::piutangTerbuka(db_, kodeMitra))
                daftar_.append({p.nomor, p.tanggal, p.sisa, p.noRef, p.keterangan});
        } else {
            for (const pemasok::HutangTerbuka& h : pemasok::hutangTerbuka(db_, kodeMitra))
                daftar_.append({h.nomor, h.tanggal, h.sisa, h.noRef, h.keterangan});
        }
    });
    // A read that fails midway may have appended some rows already; a partial list is not offered.
    if (!berhasil)
        daftar_.clear();

    QVector<QStringList> baris;
    baris.reserve(daftar_.size());
    for (const Pos& p : daftar_) {
        QStringList b{QString(), p.nomor, angka::standar(p.sisa), p.tanggal.toString(ui::formatTanggal()), p.noRef};
        if (bentuk_.keterangan)
            b << p.keterangan;
        baris.append(std::move(b));
    }
    model_->setel(std::move(baris));
    if (!daftar_.isEmpty()) {
        flexgrid->setCurrentIndex(model_->index(0, 1));
        pindahKe(0);
    }
}

void PemilihPos::pindahKe(int baris)
{
    const Pos& p = daftar_[baris];
    Text1->setText(p.nomor);
    Text2->setText(p.tanggal.toString(ui::formatTanggal()));
    Text3->setText(angka::standar(p.sisa));
    Text4->setText(p.noRef);
}

int PemilihPos::barisKini() const
{
    // Without a current cell row() is -1 and the first row is taken; 0 is a usable index only
    // while daftar_ is not empty, which pilih checks first.
    const int r = flexgrid->currentIndex().row();
    return r >= 0 && r < daftar_.size() ? r : 0;
}

void PemilihPos::pilih()
{
    if (daftar_.isEmpty() || !penerima_)
        return;
    // The row checked is the row handed over.
    const Pos& p = daftar_[barisKini()];
    // Both sides are rounded so that a stray fraction does not refuse an equal amount: 150000.001
    // against 150000.004 compares as 150000.00 on both sides and passes.
    if (angka::bulat2(p.sisa) < angka::bulat2(sisaRetur_)) {
        ui::pesan(this, bentuk_.pesanKecil, ui::judulBawaan());
        return;
    }
    Terpilih dipilih{p.nomor, bentuk_.sisi == pos_terbuka::Sisi::Piutang ? p.tanggal : QDate(), p.sisa, p.noRef};
    // Taking the receiver out first makes a second Enter or double click end at the check above,
    // and closing before the call leaves the slot free if the receiver opens another chooser.
    const Penerima terima = std::exchange(penerima_, nullptr);
    close();
    terima(dipilih);
}

bool PemilihPos::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == flexgrid && kendali::tombolEnter(event)) {
        // Consumed, so the grid does not act on Enter as well.
        pilih();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

void PemilihPos::closeEvent(QCloseEvent* event)
{
    // A closed chooser is on its way out: the next opening makes a new one.
    if (terbuka_ && *terbuka_ == this)
        *terbuka_ = nullptr;
    QWidget::closeEvent(event);
}

}  // namespace selvantar
