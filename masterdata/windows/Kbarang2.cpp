/*
 * Edits one item's name, last purchase price and average cost. bukaBarang reads the item, keeps it
 * as the loaded copy and fills the boxes; perbarui turns the boxes back into values and saves them
 * together with that copy. Both mark the box contents as recorded, which is what the question on
 * closing compares against. After a save the window closes and the news object tells an open item
 * list to refill.
 */
#include "masterdata/windows/Kbarang2.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/simpan.h"
#include "masterdata/barang_ubah.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "masterdata/barang.h"

namespace selvantar {

using ui::kotak;
using ui::label;
using ui::tombol;

Kbarang2::Kbarang2(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Kbarang2"));
    setWindowTitle(QStringLiteral("Cek HPP dan Harga Beli"));

    Label1 = kendali::judul(QStringLiteral("Edit Harga Beli dan Cek HPP"), this, 1.4);
    txtkode = kotak(QStringLiteral("txtkode"), this, true);
    // Click focus keeps the code out of the Tab chain while it can still be clicked.
    txtkode->setFocusPolicy(Qt::ClickFocus);
    txtnama = kotak(QStringLiteral("txtnama"), this);
    txtbeli = kotak(QStringLiteral("txtbeli"), this);
    txtHPP = kotak(QStringLiteral("txtHPP"), this);
    txtHPP->setToolTip(QStringLiteral(
        " Edit harga rata-rata disini, jika system sudah berjalan sebaiknya harga rata-rata tidak diedit "));
    for (QLineEdit* k : {txtbeli, txtHPP})
        k->setAlignment(Qt::AlignRight);
    cmdupdate = tombol(QStringLiteral("cmdupdate"), QStringLiteral("Update"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* isian = new QGridLayout;
    isian->addWidget(label(QStringLiteral("Kode Barang"), this), 0, 0);
    isian->addWidget(txtkode, 0, 1);
    isian->addWidget(label(QStringLiteral("Nama Barang"), this), 1, 0);
    isian->addWidget(txtnama, 1, 1);
    isian->addWidget(label(QStringLiteral("Harga Beli Terakhir"), this), 2, 0);
    isian->addWidget(txtbeli, 2, 1);
    isian->addWidget(label(QStringLiteral("HPP"), this), 3, 0);
    isian->addWidget(txtHPP, 3, 1);
    isian->setColumnStretch(1, 1);
    auto* bawah = new QHBoxLayout;
    bawah->addStretch(1);
    bawah->addWidget(cmdupdate);
    bawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Label1);
    tata->addLayout(isian);
    tata->addLayout(bawah);
    resize(420, 220);

    setTabOrder(txtnama, txtbeli);
    setTabOrder(txtbeli, txtHPP);
    setTabOrder(txtHPP, cmdupdate);
    setTabOrder(cmdupdate, cmdkeluar);

    // Enter follows the tab order set just above, so a new box has to be put into that chain too.
    ui::pasangEnterSebagaiTab(this);
    ui::batasiIsian(this, {{txtnama, barang::panjangNama}});
    for (QLineEdit* k : {txtbeli, txtHPP}) {
        ui::pasangSaringAngka(k, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
        ui::pasangPilihSemua(k);
    }
    connect(cmdupdate, &QPushButton::clicked, this, &Kbarang2::perbarui);
    // close() returns false when the user chooses to stay, and then the list must not come forward
    // over the window.
    connect(cmdkeluar, &QPushButton::clicked, this, [this] {
        if (close())
            BeritaBarang::mintaDaftar();
    });
    // Records the empty boxes, so that closing before an item is opened has nothing to ask about.
    tercatat_.catat();
}

// A failed read or a missing item has been reported by the time the helper returns none; the early
// return then leaves the boxes and the loaded copy as they were.
void Kbarang2::bukaBarang(const QString& kode)
{
    const auto b = kendali::bacaBarangDibuka(this, [&] { return barang::baca(db_, kode); });
    if (!b)
        return;
    dimuat_ = *b;
    txtkode->setText(b->kode);
    txtnama->setText(b->nama);
    txtbeli->setText(angka::standar(b->hargaBeli));
    txtHPP->setText(angka::standar(b->hpp));
    // Has to follow the setText calls: recorded earlier, the freshly loaded values would count as
    // unsaved typing.
    tercatat_.catat();
    txtnama->setFocus();
}

// Does nothing while no item is loaded or a price box does not hold a readable number. When the
// save is refused or fails, the window stays open with the typed values still unrecorded, so
// closing it asks.
void Kbarang2::perbarui()
{
    if (dimuat_.kode.isEmpty() || !kendali::angkaTerbaca({txtbeli, txtHPP}))
        return;
    const QString nama = txtnama->text();
    const double beli = angka::baca(txtbeli->text());
    const double hpp = angka::baca(txtHPP->text());
    if (!kendali::simpanBarang(this, db_, sesi_.userId,
                               [&](Simpanan& s) { barang::ubahHpp(s, dimuat_, nama, beli, hpp); },
                               QStringLiteral("Proses penyimpanan gagal!")))
        return;
    // Recorded before close(), otherwise the values just saved would bring up the question about
    // unsaved typing.
    tercatat_.catat();
    ui::pesan(this, ui::teksSudahDisimpan());
    close();
    BeritaBarang::berubah();
}

}  // namespace selvantar
