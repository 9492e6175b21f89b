#include "masterdata/windows/pemilih_mitra.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "masterdata/windows/kendali.h"
#include "ui/kontrol.h"

namespace selvantar {

using ui::kotak;
using ui::label;
using ui::tombol;

PemilihMitra::PemilihMitra(const QSqlDatabase& db, const Bentuk& bentuk, QWidget* induk)
    : QWidget(induk), db_(db), bentuk_(bentuk)
{
    model_ = new ModelDaftar(bentuk_.kolom, this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    Text1 = kotak(QStringLiteral("Text1"), this, true);
    Text1->hide();
    Text2 = kotak(QStringLiteral("Text2"), this, true);
    Text2->hide();

    auto* bingkai = new QGroupBox(this);
    Text3 = kotak(QStringLiteral("Text3"), bingkai);
    Text3->setToolTip(bentuk_.tipCari);
    Option1 = kendali::opsi(QStringLiteral("Option1"), QStringLiteral("Berdasar Kode"), bingkai);
    Option2 = kendali::opsi(QStringLiteral("Option2"), bentuk_.teksNama, bingkai);
    Option2->setChecked(true);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("Mulai cari"), bingkai);
    Command3->setEnabled(false);

    isiBaru_ = tombol(bentuk_.tombolIsiBaru, QStringLiteral("Isi baru"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    for (const QString& nama : bentuk_.tombolPilih) {
        QPushButton* t = tombol(nama, QStringLiteral("Pilih"), this);
        if (!bentuk_.tipPilih.isEmpty())
            t->setToolTip(bentuk_.tipPilih);
        t->hide();
        tombol_.append(t);
    }

    // ---- layout ----
    auto* cari = new QVBoxLayout(bingkai);
    auto* barisTeks = new QHBoxLayout;
    barisTeks->addWidget(label(QStringLiteral("Tulis yang dicari"), bingkai));
    barisTeks->addWidget(Text3, 1);
    barisTeks->addWidget(Command3);
    cari->addLayout(barisTeks);
    auto* barisCara = new QHBoxLayout;
    barisCara->addWidget(Option1);
    barisCara->addWidget(Option2);
    barisCara->addStretch(1);
    cari->addLayout(barisCara);

    // Every pick button stands in the same place; only one is ever shown.
    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addWidget(isiBaru_);
    tombolBawah->addStretch(1);
    for (QPushButton* t : tombol_)
        tombolBawah->addWidget(t);
    tombolBawah->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(flexgrid, 1);
    tata->addWidget(bingkai);
    tata->addLayout(tombolBawah);
    resize(460, 440);

    model_->pasang(flexgrid);
    flexgrid->installEventFilter(this);
    Text3->installEventFilter(this);
    Option1->installEventFilter(this);
    Option2->installEventFilter(this);

    // ---- behaviour ----
    connect(flexgrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& kini) {
                if (kini.isValid())
                    pindahKe(kini.row());
            });
    connect(flexgrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            pilih();
    });
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Command3->setEnabled(!t.isEmpty()); });
    connect(Command3, &QPushButton::clicked, this, [this] { Option1->isChecked() ? cari1() : cari2(); });
    connect(isiBaru_, &QPushButton::clicked, this, [this] { isiBaru(); });
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    for (int i = 0; i < tombol_.size(); ++i)
        connect(tombol_[i], &QPushButton::clicked, this, [this, i] { jalankan(i); });
}

void PemilihMitra::tampilkan(int jenis)
{
    tombol_[jenis]->show();
    show();
    raise();
    activateWindow();
    flexgrid->setFocus();
}

void PemilihMitra::cari1() { cariDengan(mitra::Cari::Kode); }
void PemilihMitra::cari2() { cariDengan(mitra::Cari::Nama); }

void PemilihMitra::tampilkanBaris(QVector<QStringList> baris)
{
    const bool kosong = baris.isEmpty();
    model_->setel(std::move(baris));
    if (kosong) {
        Text1->clear();
        Text2->clear();
        kosongkanPilihan();
        return;
    }
    flexgrid->setCurrentIndex(model_->index(0, bentuk_.kolomKode));
    pindahKe(0);
}

void PemilihMitra::fokusGrid() { flexgrid->setFocus(); }

void PemilihMitra::pilih()
{
    for (int i = 0; i < tombol_.size(); ++i)
        if (!tombol_[i]->isHidden()) {
            jalankan(i);
            return;
        }
}

void PemilihMitra::closeEvent(QCloseEvent* event)
{
    // A closed picker is on its way out: the next opening makes a new one.
    if (terbuka_ && *terbuka_ == this)
        *terbuka_ = nullptr;
    QWidget::closeEvent(event);
}

bool PemilihMitra::eventFilter(QObject* objek, QEvent* event)
{
    if (kendali::tombolEnter(event)) {
        if (objek == flexgrid) {
            pilih();
            return true;
        }
        if (objek == Text3) {
            Option1->isChecked() ? cari1() : cari2();
            return true;
        }
        if (objek == Option1 || objek == Option2) {
            Text3->setFocus();
            return true;
        }
    } else if (objek == flexgrid && kendali::tombolSpasi(event)) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
