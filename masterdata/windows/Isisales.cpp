/*
 * Takes in new salesmen one after another from a window that stays open. Saving gathers the boxes
 * into one record, refuses a code already in use, inserts the record, empties the boxes and
 * announces the code through disimpan. The same code check runs when the code box is left, and
 * both paths end in kendali::tolakKode. The snapshot in tercatat_ is taken anew at the end of
 * construction and after a save, so that only typing done since then counts as unsaved.
 */
#include "masterdata/windows/Isisales.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/simpan.h"
#include "masterdata/salesman.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using ui::kotak;
using ui::label;
using ui::tombol;

Isisales::Isisales(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : QWidget(induk), db_(db), userId_(userId)
{
    setObjectName(QStringLiteral("Isisales"));
    setWindowTitle(QStringLiteral("Data Salesman"));

    txtkode = kotak(QStringLiteral("txtkode"), this);
    txtkode->setMaxLength(salesman::panjangKode);
    txtnama = kotak(QStringLiteral("txtnama"), this);
    txtalamat = kotak(QStringLiteral("txtalamat"), this);
    txttelepon = kotak(QStringLiteral("txttelepon"), this);
    txtfax = kotak(QStringLiteral("txtfax"), this);
    for (QLineEdit* k : {txtalamat, txttelepon, txtfax}) {
        k->setText(QStringLiteral("-"));
        ui::pasangPilihSemua(k);
    }
    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Simpan"), this);
    Command2 = tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);

    auto* isian = new QGridLayout;
    const std::pair<const char*, QLineEdit*> baris[] = {{"Kode", txtkode},         {"Nama", txtnama},
                                                        {"Alamat", txtalamat},     {"Telepon", txttelepon},
                                                        {"Fax", txtfax}};
    int r = 0;
    // The label uses r before the box's r++ raises it, so both land in the same row.
    for (const auto& [teks, k] : baris) {
        isian->addWidget(label(QString::fromLatin1(teks), this), r, 0);
        isian->addWidget(k, r++, 1);
    }
    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addStretch(1);
    tombolBawah->addWidget(Command1);
    tombolBawah->addWidget(Command2);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(isian);
    tata->addLayout(tombolBawah);
    resize(380, 220);

    ui::pasangEnterSebagaiTab(this);
    ui::batasiIsian(this, {{txtnama, panjang::nama},
                           {txtalamat, panjang::alamat},
                           {txttelepon, panjang::pendek},
                           {txtfax, panjang::pendek}});
    txtkode->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &Isisales::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // Must follow the "-" texts set above, or an untouched window would count as changed.
    tercatat_.catat();
}

void Isisales::simpan()
{
    // The values are matched to the fields of Salesman by position, so their order here must
    // follow its declaration. The local copy also keeps the code for disimpan after the boxes are
    // cleared.
    const salesman::Salesman baru{txtkode->text().trimmed(), txtnama->text(), txtalamat->text(), txttelepon->text(),
                                  txtfax->text()};
    // A used code is refused here too, with the message of leaving the code box.
    bool dipakai = false;
    if (!ui::jalankanAtauLapor(this, [&] { dipakai = salesman::kodeDipakai(db_, baru.kodes); }))
        return;
    if (dipakai) {
        kendali::tolakKode(txtkode);
        return;
    }
    if (!ui::jalankanSimpan(this, db_, userId_, [&](Simpanan& s) { salesman::tambah(s, baru); }))
        return;
    for (QLineEdit* k : {txtkode, txtnama, txtalamat, txttelepon, txtfax})
        k->clear();
    txtkode->setFocus();
    // Taken before the signal, since directly connected slots run inside the emit and may already
    // close the window.
    tercatat_.catat();
    emit disimpan(baru.kodes);
}

bool Isisales::eventFilter(QObject* objek, QEvent* event)
{
    // A blank code passes, so an empty form can be left freely. The event itself goes on to the
    // base class even when the code is refused.
    if (objek == txtkode && kendali::meninggalkan(event) && !txtkode->text().trimmed().isEmpty()) {
        bool dipakai = false;
        if (ui::jalankanAtauLapor(this, [&] { dipakai = salesman::kodeDipakai(db_, txtkode->text()); }) && dipakai)
            kendali::tolakKode(txtkode);
    }
    return QWidget::eventFilter(objek, event);
}

void Isisales::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit ditutup();
}

}  // namespace selvantar
